// The best-result record: the server's checker on any text, and the game's builder on any
// name and year. A record the checker accepts builds back to itself; a record the builder
// makes from what a player may type is one the checker accepts.
#include <string>

#include "core/countries.h"
#include "core/score_record.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int colours = 7 - 2 * (data[0] % 3);
    const std::string_view text = fuzzText(data + 1, size - 1);

    const marblix::RecordCheck check = marblix::parseScoreRecord(text, colours);
    if (check.ok()) {
        FUZZ_CHECK(marblix::playerNameAcceptable(check.record.name));
        FUZZ_CHECK(marblix::playerYearAcceptable(check.record.year));
        const std::string again = marblix::buildScoreRecord(check.record);
        const marblix::RecordCheck second = marblix::parseScoreRecord(again, colours);
        FUZZ_CHECK(second.ok());
        FUZZ_CHECK(second.record.name == check.record.name);
        FUZZ_CHECK(second.record.score == check.record.score);
        FUZZ_CHECK(second.record.photo == check.record.photo);
    }

    // The builder: name, year and score from the text, split at the first two line feeds.
    const std::size_t a = text.find('\n');
    const std::size_t b = a == std::string_view::npos ? a : text.find('\n', a + 1);
    marblix::ScoreRecord r;
    r.name = std::string(text.substr(0, a));
    r.year = a == std::string_view::npos ? "" : std::string(text.substr(a + 1, b - a - 1));
    r.score = static_cast<int32_t>(size * 7919u % 2000000000u);
    r.level = marblix::levelOfColourCount(colours);
    const int country = static_cast<int>(data[0] % marblix::CountryCount);
    r.countryName = marblix::Countries()[static_cast<std::size_t>(country)].name;
    r.countryCode = marblix::countryFlagCode(country);
    r.photo = {0xFF, 0xD8, 0xFF, 0xD9};
    const std::string built = marblix::buildScoreRecord(r);
    const marblix::RecordCheck made = marblix::parseScoreRecord(built, colours);
    FUZZ_CHECK(made.ok());
    return 0;
}
