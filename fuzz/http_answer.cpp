// The online list's reader of the score server's HTTP answers: any bytes, delivered in pieces
// of any size and then closed, as a list (1 MB) or an upload's answer (64 KB). Nothing held
// ever passes the limits, and only a whole answer has a status and a body.
#include <algorithm>
#include <string_view>

#include "fuzz_check.h"
#include "players/http_answer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    // The first byte picks the limit, the second the size of the pieces.
    const std::uint64_t limit = (data[0] & 1) ? 64 * 1024 : (data[0] & 2) ? 1024 * 1024 : 16;
    const std::size_t piece = 1 + data[1] % 64;
    std::string_view rest = fuzzText(data + 2, size - 2);

    HttpAnswerReader reader(limit);
    HttpAnswerReader::State state = HttpAnswerReader::State::Reading;
    while (!rest.empty()) {
        const std::string_view next = rest.substr(0, piece);
        rest.remove_prefix(next.size());
        state = reader.feed(next);
        FUZZ_CHECK(reader.heldBytes() <= limit + HttpAnswerReader::MaxUnparsedBytes +
                                             HttpAnswerReader::MaxHeadBytes + piece);
        if (state != HttpAnswerReader::State::Reading) break;
    }
    if (state == HttpAnswerReader::State::Reading) state = reader.close();
    FUZZ_CHECK(state != HttpAnswerReader::State::Reading);
    // Once decided, nothing changes it.
    FUZZ_CHECK(reader.feed("HTTP/1.1 200 OK\r\n\r\n") == state);
    FUZZ_CHECK(reader.close() == state);
    if (state == HttpAnswerReader::State::Whole) {
        FUZZ_CHECK(reader.status() >= 100 && reader.status() <= 599);
        FUZZ_CHECK(reader.body().size() <= limit);
    } else {
        FUZZ_CHECK(reader.status() == 0);
        FUZZ_CHECK(reader.body().empty());
        FUZZ_CHECK(reader.location().empty());
    }
    return 0;
}
