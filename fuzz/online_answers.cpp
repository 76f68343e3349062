// The score server's answers as the game reads them: the list for the Online view and the
// answer to an upload. The first four bytes are the current score, the rest the answer.
#include <cstring>
#include <memory>
#include <string>

#include "core/score_list.h"
#include "fuzz_check.h"
#include "core/players/online_list.h"
#include "core/skins/skin_file.h"

namespace {

bool countShown(const std::string& online) {
    if (online == "???") return true;
    if (online.empty() || online.size() > 9) return false;
    for (char c : online)
        if (c < '0' || c > '9') return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    int32_t score = 0;
    if (size >= 4) {
        std::memcpy(&score, data, 4);
        data += 4;
        size -= 4;
    }
    const std::string_view answer = fuzzText(data, size);

    // On the heap: clang 14 crashes on this aggregate as a local variable.
    const auto owned = std::make_unique<marblix::ScoreList>();
    marblix::ScoreList& list = *owned;
    list.reset();
    std::string online;
    const bool filled = marblix::readOnlineWindow(answer, score, list, online);
    FUZZ_CHECK(countShown(online));
    if (filled) {
        // Ten rows came from the answer, and the count line is not one of them.
        const std::size_t lines = marblix::skin::decodeLines(answer).size();
        FUZZ_CHECK(lines >= 11);
    }

    const marblix::UploadAnswer upload = marblix::readUploadAnswer(answer);
    if (!upload.refused()) FUZZ_CHECK(upload.reason.empty());
    FUZZ_CHECK(upload.reason.size() <= 4 * marblix::MaxReasonCharacters);
    return 0;
}
