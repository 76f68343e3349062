// The game's replay: the reader on any text, and the player on any replay it accepts. A
// replay the reader accepts writes back to one that reads the same; a short one plays to its
// end without a crash or a hang, and a record around it is judged, never trusted blindly.
#include <string>

#include "core/replay.h"
#include "core/replay_play.h"
#include "core/score_record.h"
#include "fuzz_check.h"

namespace {

// Raw bytes as the base64url body of a replay, so that the fuzzer reaches the fields behind
// the text layer.
std::string asReplayText(const uint8_t* data, std::size_t size) {
    return std::string(marblix::ReplayTag) + marblix::base64url({data, data + size});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string text = data[0] % 2 == 0 ? std::string(fuzzText(data + 1, size - 1))
                                              : asReplayText(data + 1, size - 1);
    const marblix::ReplayRead read = marblix::readReplay(text);
    FUZZ_CHECK(read.replay.has_value() != !read.error.empty());
    if (!read.replay) return 0;

    const std::string again = marblix::writeReplay(*read.replay);
    const marblix::ReplayRead second = marblix::readReplay(again);
    FUZZ_CHECK(second.replay && *second.replay == *read.replay);

    // Playing is bounded by the replay's own bounds; the fuzzer keeps to short games.
    if (read.replay->length > 120'000 || read.replay->inputs.size() > 2000) return 0;
    marblix::HeadlessGame headless;
    const std::string played = marblix::playReplay(headless.game(), *read.replay);
    (void)played;

    marblix::ScoreRecord record;
    record.score = headless.game().score();
    record.level = headless.game().state().Level;
    record.countryName = "Poland";
    record.countryCode = "pl";
    record.name = "Fuzz";
    record.replay = again;
    const marblix::RecordVerdict verdict = marblix::verifyRecord(marblix::buildScoreRecord(record));
    FUZZ_CHECK(verdict.ok != !verdict.error.empty());
    return 0;
}
