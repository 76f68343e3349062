#include "core/replay_play.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <random>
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

std::string playReplay(Game& game, const Replay& replay, const ReplayGoOn& goOn,
                       const std::function<void(std::size_t)>& beforeInput) {
    game.beginFrom(replay.start);
    const int64_t start = game.now();
    // Runs the clock to `t` ms after the start, a second of game time at a time when asked to
    // stop on the way (the same game whatever the steps).
    auto runTo = [&](int64_t t) {
        if (!goOn) {
            game.advance(start + t - game.now());
            return true;
        }
        while (game.now() < start + t) {
            game.advance(std::min<int64_t>(1000, start + t - game.now()));
            if (!goOn()) return false;
        }
        return true;
    };
    for (std::size_t i = 0; i < replay.inputs.size(); ++i) {
        const ReplayInput& input = replay.inputs[i];
        if (!runTo(input.time)) return std::string(ReplayStoppedText);
        if (goOn && i % 256 == 255 && !goOn()) return std::string(ReplayStoppedText);
        if (beforeInput) beforeInput(i);
        if (!game.applyInput(input))
            return "input " + std::to_string(i + 1) + " (" + std::string(kindName(input.kind)) +
                   ") refused at " + std::to_string(input.time) + " ms";
    }
    if (!runTo(replay.length)) return std::string(ReplayStoppedText);
    return {};
}

std::vector<ReplayPosition> replayPositions(const Replay& replay, std::string* why,
                                            const ReplayGoOn& goOn) {
    // A replay ends as its game's new game begins: played up to a moment before, so the last
    // position is the ended game's, not the new one's.
    Replay untilEnd = replay;
    if (untilEnd.length > 0) {
        untilEnd.length -= 1;
        while (!untilEnd.inputs.empty() && untilEnd.inputs.back().time > untilEnd.length)
            untilEnd.inputs.pop_back();
    }
    HeadlessGame headless;
    Game& game = headless.game();
    const GameState& s = game.state();
    std::vector<ReplayPosition> positions;
    int64_t start = 0;
    auto take = [&] {
        ReplayPosition p;
        p.time = game.now() - start;
        for (int k = 1; k <= CellTotal; ++k)
            p.cells[static_cast<std::size_t>(k - 1)] =
                static_cast<uint8_t>(std::clamp(s.board.BoardCells[k].Colour, 0, 8));
        p.preview = {static_cast<uint8_t>(std::clamp(s.KNew1.Tag, 0, 8)),
                     static_cast<uint8_t>(std::clamp(s.KNew2.Tag, 0, 8)),
                     static_cast<uint8_t>(std::clamp(s.KNew3.Tag, 0, 8))};
        p.score = game.score();
        p.bombPoints = s.BonusBomba.Tag;
        for (const ButtonModel* b : {&s.Bonus1, &s.Bonus2, &s.Bonus3, &s.Bonus9, &s.Bonus7,
                                     &s.Bonus5, &s.Bonus4, &s.Bonus6, &s.Bonus8, &s.SuperBonus})
            if (b->Enabled) p.held.emplace_back(b->name);
        // A click that changed nothing seen (a ball chosen, a refused move) adds no position.
        const bool same = !positions.empty() && positions.back().cells == p.cells &&
                          positions.back().preview == p.preview &&
                          positions.back().score == p.score && positions.back().held == p.held &&
                          positions.back().bombPoints == p.bombPoints;
        if (!same) positions.push_back(std::move(p));
    };
    bool started = false;
    const std::string played = playReplay(game, untilEnd, goOn, [&](std::size_t i) {
        if (!started) {
            started = true;
            start = game.now() - untilEnd.inputs[i].time;
            take();
        }
        if (untilEnd.inputs[i].kind == ReplayInput::Kind::Click) take();
    });
    if (!played.empty()) {
        if (why) *why = played;
        return {};
    }
    if (!started) {
        start = game.now() - untilEnd.length;
        take();
    }
    take();
    return positions;
}

RandomGame playRandomGame(int level, uint32_t seed, int moves) {
    for (uint32_t attempt = seed;; attempt += 1000) {
        HeadlessGame headless(attempt);
        Game& game = headless.game();
        game.startUp();
        game.advance(200);
        game.pressButton(replayButtonNames()[static_cast<std::size_t>(12 + level)]);
        std::mt19937 pick(attempt);
        for (int move = 0; move < moves; ++move) {
            std::vector<int> balls, free;
            for (int k = 1; k <= CellTotal; ++k)
                (game.state().board.BoardCells[k].Colour ? balls : free).push_back(k);
            if (balls.empty() || free.empty()) break;
            const int from = balls[pick() % balls.size()], to = free[pick() % free.size()];
            game.clickCell(cellX(from), cellY(from));
            game.advance(100);
            game.clickCell(cellX(to), cellY(to));
            game.advance(1500);
        }
        if (game.score() == 0) continue;
        game.pressButton("BtnRestart");
        if (!game.finishedReplay().empty()) return {game.finishedScore(), game.finishedReplay()};
    }
}

std::optional<ReplayStart> rebuiltStart(const Replay& replay) {
    if (replay.version < 2) return std::nullopt;
    const ReplayStart& s = replay.start;
    // A game that has run no game before: the routine clears the old board anyway, and what
    // else it leaves behind is taken from the replay below.
    HeadlessGame headless;
    Game& game = headless.game();
    game.setLevel(s.level, false);
    game.random().seed(replay.newGameRandom);
    game.Restart();
    const ReplayRead made = readReplay(game.replayText());
    if (!made.replay) return std::nullopt;
    ReplayStart rebuilt = made.replay->start;
    // The window's values: each is what an input at the start could set as well.
    rebuilt.cellSize = s.cellSize;
    rebuilt.ballSpeed = s.ballSpeed;
    rebuilt.showFps = s.showFps;
    rebuilt.inactive = s.inactive;
    rebuilt.slowRate = s.slowRate;
    rebuilt.inputHeld = s.inputHeld;
    // Whether the window has shown the board yet: its showing (a Shown input) starts it.
    rebuilt.startUpWaits = s.startUpWaits;
    // Clocks paused while the player reads the rules: a ClocksPaused input does the same.
    rebuilt.clocksPaused = s.clocksPaused;
    // The old game's selection: no ball is selected when a game begins, so it only decides
    // which cell a refused click lights.
    rebuilt.selectedIndex = s.selectedIndex;
    rebuilt.markerTag = s.markerTag;
    rebuilt.moveRefused = s.moveRefused;
    // Where the old game's last ball went: every move sets them before any rule reads them,
    // and no ball moves when a game begins (its timer is off).
    rebuilt.ballX = s.ballX;
    rebuilt.ballY = s.ballY;
    rebuilt.movingColour = s.movingColour;
    // The window's own timers: the frames (on once the window has built its board, which a
    // Surface input at the start does as well; the first frame within the slowest pace of
    // four periods) and the start-up timer that builds the board (on only in the window's
    // first moments; its first run within its interval).
    auto windowTimer = [&](TimerId id, int64_t maxDue) {
        const ReplayTimer& t = s.timers[static_cast<std::size_t>(id)];
        if (!t.on || (t.dueIn <= maxDue && t.tag == 0))
            rebuilt.timers[static_cast<std::size_t>(id)] = t;
    };
    // A timer that is off holds the old game's last count: each sets its count when it starts.
    for (std::size_t i = 0; i < rebuilt.timers.size(); ++i)
        if (!s.timers[i].on && !rebuilt.timers[i].on) rebuilt.timers[i].tag = s.timers[i].tag;
    windowTimer(TimerId::DXTimer, 4 * 20);
    windowTimer(TimerId::ZmienGraf, 1000);
    return rebuilt;
}

std::string firstDifference(const ReplayStart& a, const ReplayStart& b) {
    if (a.randomState != b.randomState) return "the random state";
    if (a.level != b.level) return "the level";
    if (a.colourCount != b.colourCount) return "the colour count";
    if (a.cells != b.cells) return "the board";
    if (a.preview != b.preview) return "the preview";
    if (a.bonus1Enabled != b.bonus1Enabled) return "the bonus panel";
    if (a.floatFrames != b.floatFrames) return "the message";
    if (a.undo != b.undo || a.undoScore != b.undoScore) return "the undo snapshot";
    for (std::size_t i = 0; i < a.timers.size(); ++i)
        if (a.timers[i] != b.timers[i])
            return "the timer " + std::string(timerName(static_cast<TimerId>(i)));
    if (a != b) return "the window's values";
    return {};
}

RecordVerdict verifyRecord(std::string_view record, const ReplayGoOn& goOn) {
    RecordVerdict verdict;
    using Fault = RecordVerdict::Fault;
    Fault fault = Fault::Record;
    auto fail = [&verdict, &fault](std::string why) {
        verdict.ok = false;
        verdict.fault = fault;
        verdict.stopped = fault == Fault::Stopped;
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
    fault = Fault::NoReplay;
    if (fields[9].empty()) return fail("the record holds no replay");
    fault = Fault::Broken;
    const ReplayRead read = readReplay(fields[9]);
    if (!read.replay) return fail(read.error);
    Replay replay = *read.replay;
    const std::optional<ReplayStart> rebuilt = rebuiltStart(replay);
    if (!rebuilt) return fail("the replay does not tell how its game began");
    // The undo snapshot the old game left is no part of the new one: the game is played with
    // the new game's own, so an undo before the first move cannot bring the old score back.
    replay.start.undo = rebuilt->undo;
    replay.start.undoScore = rebuilt->undoScore;
    fault = Fault::NotNewGame;
    const std::string differs = firstDifference(replay.start, *rebuilt);
    if (!differs.empty()) return fail("the replay does not start as a new game: " + differs);

    HeadlessGame headless;
    Game& game = headless.game();
    const int endedBefore = game.gamesEnded();
    const std::string played = playReplay(game, replay, goOn);
    fault = played == ReplayStoppedText ? Fault::Stopped : Fault::Refused;
    if (!played.empty()) return fail(played);
    // A game that ended (a new game began) must have ended at the very end of its replay;
    // one that goes on is taken at its score now.
    const int64_t end = game.now();
    int reached = game.score();
    fault = Fault::NotEnded;
    if (game.gamesEnded() != endedBefore) {
        if (game.gamesEnded() != endedBefore + 1)
            return fail("the replay holds more than one game");
        if (game.endedAt() != end) return fail("the game ended before the replay's end");
        reached = game.finishedScore();
    }
    fault = Fault::Score;
    if (reached != score)
        return fail("the replay scores " + std::to_string(reached) + ", not " +
                    std::to_string(score));
    // The level the game has at the end is the level its record names (a level button ends a
    // game with the new level's number, as the record always did).
    fault = Fault::Level;
    if (game.state().Level != level) return fail("the replay ends at another level");
    verdict.ok = true;
    verdict.score = score;
    return verdict;
}

} // namespace marblix
