#include "core/replay_play.h"

#include <charconv>
#include <vector>

namespace marblix {

HeadlessGame::HeadlessGame(uint32_t seed) : game_(host_, clock_, random_) {
    host_.clock = &clock_;
    random_.seed(seed);
    game_.FormCreate();
}

namespace {

std::string_view kindName(ReplayInput::Kind kind) {
    static constexpr std::string_view names[] = {
        "click",   "press",        "key",     "activation", "rate", "ball speed", "input hold",
        "surface", "playing area", "showing", "save",       "load", "resume"};
    return names[static_cast<int>(kind)];
}

} // namespace

std::string playReplay(Game& game, const Replay& replay) {
    game.beginFrom(replay.start);
    const int64_t start = game.now();
    for (std::size_t i = 0; i < replay.inputs.size(); ++i) {
        const ReplayInput& input = replay.inputs[i];
        game.advance(start + input.time - game.now());
        if (!game.applyInput(input))
            return "input " + std::to_string(i + 1) + " (" + std::string(kindName(input.kind)) +
                   ") refused at " + std::to_string(input.time) + " ms";
    }
    game.advance(start + replay.length - game.now());
    return {};
}

RecordVerdict verifyRecord(std::string_view record) {
    RecordVerdict verdict;
    auto fail = [&verdict](std::string why) {
        verdict.ok = false;
        verdict.error = std::move(why);
        return verdict;
    };
    std::vector<std::string_view> fields;
    for (std::size_t from = 0;;) {
        const std::size_t bar = record.find('|', from);
        fields.push_back(record.substr(from, bar == std::string_view::npos ? bar : bar - from));
        if (bar == std::string_view::npos) break;
        from = bar + 1;
        if (fields.size() > 11) break;
    }
    if (fields.size() != 11) return fail("the record has not eleven fields");
    int32_t score = 0;
    int level = 0;
    {
        const std::string_view s = fields[0], l = fields[1];
        auto [p, e] = std::from_chars(s.data(), s.data() + s.size(), score);
        if (e != std::errc() || p != s.data() + s.size() || score < 0 || s.empty())
            return fail("the score is no number");
        auto [q, f] = std::from_chars(l.data(), l.data() + l.size(), level);
        if (f != std::errc() || q != l.data() + l.size() || level < 0 || level > 2)
            return fail("the level is not 0, 1 or 2");
    }
    if (fields[9].empty()) return fail("the record holds no replay");
    const ReplayRead read = readReplay(fields[9]);
    if (!read.replay) return fail(read.error);

    HeadlessGame headless;
    Game& game = headless.game();
    const int endedBefore = game.gamesEnded();
    const std::string played = playReplay(game, *read.replay);
    if (!played.empty()) return fail(played);
    // A game that ended (a new game began) must have ended at the very end of its replay;
    // one that goes on is taken at its score now.
    const int64_t end = game.now();
    int reached = game.score();
    if (game.gamesEnded() != endedBefore) {
        if (game.gamesEnded() != endedBefore + 1)
            return fail("the replay holds more than one game");
        if (game.endedAt() != end) return fail("the game ended before the replay's end");
        reached = game.finishedScore();
    }
    if (reached != score)
        return fail("the replay scores " + std::to_string(reached) + ", not " +
                    std::to_string(score));
    if (game.state().Level != level) return fail("the replay ends at another level");
    verdict.ok = true;
    verdict.score = score;
    return verdict;
}

} // namespace marblix
