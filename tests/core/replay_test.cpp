// Every game is a replay: its text form and its bounds, the same game whatever the steps of the
// clock, refused inputs, and checking a best-result record by its replay.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

#include "core/replay.h"
#include "core/replay_play.h"
#include "core/score_record.h"

namespace marblix {
namespace {

// What a player sees and the saved game keeps, as one text, so that a difference shows where.
std::string picture(const Game& game) {
    const GameState& s = game.state();
    std::ostringstream out;
    for (int k = 1; k <= CellTotal; ++k)
        out << s.board.BoardCells[k].Colour;
    out << " preview " << s.KNew1.Tag << s.KNew2.Tag << s.KNew3.Tag << " score " << game.score()
        << " level " << s.Level << " input " << s.InputEnabled << " selected "
        << s.KulkaAnim.Visible << ":" << s.KulkaAnim.Tag << " float " << s.FloatFrames << "\n";
    for (const ButtonModel* b : game.bonusAndLevelButtons())
        if (!b->name.starts_with("BtnList"))
            out << b->name << " " << b->Enabled << " " << b->Tag << " " << b->Caption << " "
                << b->Down << "\n";
    for (const TimerModel* t : game.allTimers())
        out << timerName(t->id) << " " << t->Enabled << " " << t->Tag << "\n";
    for (const LabelModel* l : {&s.LBonus4, &s.LBonus5, &s.LBonus6, &s.LBonus8})
        out << l->name << " " << l->Visible << " " << l->Caption << "\n";
    for (int k = 1; k <= CellTotal; ++k) {
        const TBoardCell& c = s.board.BoardCells[k];
        if (c.Hit || c.Moving || c.VanishSize > 0)
            out << "cell " << k << " " << c.Hit << c.Moving << c.VanishSize << " " << c.DrawX << ","
                << c.DrawY << "\n";
    }
    return out.str();
}

// A player who clicks balls and empty cells, presses buttons, switches the frame rate and the
// ball speed and lets the application go inactive, at random moments.
class RandomPlayer {
  public:
    explicit RandomPlayer(uint32_t seed) : rng_(seed) {}
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    void act(Game& game) {
        const int what = pick(100);
        if (what < 80) {
            std::vector<int> balls, empty;
            for (int k = 1; k <= CellTotal; ++k)
                (game.state().board.BoardCells[k].Colour ? balls : empty).push_back(k);
            const std::vector<int>& from =
                (what % 2 == 0 && !balls.empty()) || empty.empty() ? balls : empty;
            if (from.empty()) return;
            const int k = from[pick(static_cast<int>(from.size()))];
            game.clickCell(cellX(k), cellY(k));
        } else if (what < 92) {
            const auto& names = replayButtonNames();
            // The buttons that start a new game rarely, so games get going.
            const int n = pick(8) == 0 ? static_cast<int>(names.size()) : 12;
            game.pressButton(names[pick(n)]);
        } else if (what < 94) {
            game.FormKeyPress(U'F');
        } else if (what < 96) {
            game.setBallSpeed(pick(11));
        } else if (what < 98) {
            game.setApplicationActive(pick(3) != 0);
        } else {
            game.setFrameRate(pick(4) == 0 ? 5 : 50);
        }
    }
    int pause() { return pick(3) == 0 ? pick(900) : pick(60); }

  private:
    std::mt19937 rng_;
};

// A game played from the program's start: the start-up, a new game, then `inputs` random
// inputs at random moments.
struct PlayedGame {
    HeadlessGame headless;
    explicit PlayedGame(uint32_t seed, int inputs, int level = 2) : headless(seed) {
        Game& game = headless.game();
        game.startUp();
        game.advance(100);
        game.pressButton(replayButtonNames()[12 + level]); // BtnLevel1 … BtnLevel3
        RandomPlayer player(seed);
        for (int i = 0; i < inputs; ++i) {
            player.act(game);
            game.advance(player.pause());
        }
    }
    Game& game() { return headless.game(); }
};

// Plays a replay advancing the clock in steps of `step` ms: the inputs come at their times
// whatever the steps.
void playInSteps(Game& game, const Replay& replay, int64_t step) {
    game.beginFrom(replay.start);
    const int64_t start = game.now();
    auto runTo = [&](int64_t t) {
        while (game.now() < start + t)
            game.advance(std::min(step, start + t - game.now()));
    };
    for (const ReplayInput& input : replay.inputs) {
        runTo(input.time);
        ASSERT_TRUE(game.applyInput(input)) << "at " << input.time;
    }
    runTo(replay.length);
}

TEST(Replay, TheSameInputsGiveTheSameGameWhateverTheSteps) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        PlayedGame played(seed, 150, static_cast<int>(seed % 3));
        const std::string text = played.game().replayText();
        ASSERT_FALSE(text.empty());
        const ReplayRead read = readReplay(text);
        ASSERT_TRUE(read.replay) << read.error;
        EXPECT_EQ(writeReplay(*read.replay), text);
        for (const int64_t step : {1, 20, 100, 5000}) {
            HeadlessGame again(99); // a generator in another state: the replay seeds it
            playInSteps(again.game(), *read.replay, step);
            ASSERT_EQ(picture(again.game()), picture(played.game())) << "steps of " << step;
        }
        HeadlessGame direct;
        EXPECT_EQ(playReplay(direct.game(), *read.replay), "");
        EXPECT_EQ(picture(direct.game()), picture(played.game()));
    }
}

// A saved game's replay goes on after the game is restored, and the whole of it, before and
// after, plays to the same game.
TEST(Replay, AReplayGoesOnAfterARestore) {
    PlayedGame played(7, 60, 0);
    Game& game = played.game();
    const std::string before = game.replayText();
    game.continueReplay(before); // as a restored game does with its SaveR
    RandomPlayer player(8);
    for (int i = 0; i < 60; ++i) {
        player.act(game);
        game.advance(player.pause());
    }
    const ReplayRead read = readReplay(game.replayText());
    ASSERT_TRUE(read.replay);
    ASSERT_GT(read.replay->inputs.size(), readReplay(before).replay->inputs.size());
    HeadlessGame again;
    ASSERT_EQ(playReplay(again.game(), *read.replay), "");
    EXPECT_EQ(picture(again.game()), picture(game));

    game.continueReplay(""); // a saved game without a replay
    EXPECT_EQ(game.replayText(), "");
    game.clickCell(1, 1);
    EXPECT_EQ(game.replayText(), "") << "no replay until the next game begins";
}

TEST(Replay, AnInputTheGameWouldRefuseMakesTheReplayInvalid) {
    struct Case {
        const char* what;
        ReplayInput input;
        bool held;
    };
    for (const Case& c : {
             Case{"a click while the player window holds input off",
                  {0, ReplayInput::Kind::Click, 41},
                  true},
             Case{"a press of a disabled bonus", {0, ReplayInput::Kind::Press, 3}, false},
         }) {
        SCOPED_TRACE(c.what);
        Replay r;
        r.start.colourCount = 7;
        r.start.inputHeld = c.held;
        r.length = 10;
        r.inputs = {c.input};
        const ReplayRead read = readReplay(writeReplay(r));
        ASSERT_TRUE(read.replay) << read.error;
        HeadlessGame headless;
        EXPECT_EQ(playReplay(headless.game(), *read.replay).rfind("input 1 (", 0), 0u);
    }
}

TEST(ReplayText, BrokenOrOversizedTextsAreNoReplays) {
    Replay r;
    r.length = 1000;
    r.inputs = {{5, ReplayInput::Kind::Click, 40}, {900, ReplayInput::Kind::Press, 0}};
    const std::string good = writeReplay(r);
    ASSERT_TRUE(readReplay(good).replay);

    Replay many;
    many.length = MaxReplayMs;
    many.inputs.assign(MaxReplayInputs + 1, {0, ReplayInput::Kind::Key, 'F'});
    Replay late = r;
    late.inputs.back().time = 2000;
    Replay badKind = r;
    badKind.inputs.back().kind = static_cast<ReplayInput::Kind>(15);
    Replay badCell = r;
    badCell.inputs.front().value = 82;

    struct Case {
        const char* what;
        std::string text;
    };
    for (const Case& c : {
             Case{"empty", ""},
             Case{"another version", "MR3." + good.substr(4)},
             Case{"not base64url", good + "*"},
             Case{"cut inside the start", good.substr(0, 40)},
             Case{"cut inside an input", good.substr(0, good.size() - 1)},
             Case{"over 256 KB", "MR1." + std::string(MaxReplayText, 'A')},
             Case{"more than 100000 inputs", writeReplay(many)},
             Case{"an input after the end", writeReplay(late)},
             Case{"an unknown input", writeReplay(badKind)},
             Case{"a cell off the board", writeReplay(badCell)},
         }) {
        SCOPED_TRACE(c.what);
        const ReplayRead read = readReplay(c.text);
        EXPECT_FALSE(read.replay);
        EXPECT_FALSE(read.error.empty());
    }
}

// A game longer than a day, or with more inputs than a replay holds, records none: a replay
// that stopped short would not reach the game's score.
TEST(Replay, AGamePastTheBoundsRecordsNoReplay) {
    PlayedGame played(3, 0);
    Game& game = played.game();
    ASSERT_FALSE(game.replayText().empty());
    game.advance(MaxReplayMs + 1);
    EXPECT_EQ(game.replayText(), "");
}

// A best-result record is checked by playing its replay: the very game that ended with its
// score, ended at the replay's end.
TEST(VerifyRecord, TheRecordsReplayMustReachItsScoreAndLevel) {
    // Play until a game ends with points.
    uint32_t seed = 1;
    std::string replay;
    int score = 0, level = 0;
    for (; seed < 200 && score == 0; ++seed) {
        PlayedGame played(seed, 200, 2);
        Game& game = played.game();
        if (game.score() == 0) continue;
        level = game.state().Level;
        ASSERT_TRUE(game.pressButton("BtnRestart"));
        score = game.finishedScore();
        replay = game.finishedReplay();
    }
    ASSERT_GT(score, 0) << "no game scored";
    ScoreRecord r;
    r.score = score;
    r.level = level;
    r.countryName = "Poland";
    r.countryCode = "pl";
    r.name = "Ala";
    r.photo = {0xFF, 0xD8};
    r.replay = replay;
    const RecordVerdict good = verifyRecord(buildScoreRecord(r));
    EXPECT_TRUE(good.ok) << good.error;
    EXPECT_EQ(good.score, score);
    const RecordCheck check = parseScoreRecord(buildScoreRecord(r), colourCountOfLevel(level));
    ASSERT_TRUE(check.ok()) << "the server takes the record: " << recordErrorText(check.error);
    EXPECT_EQ(check.record.replay, replay);

    ScoreRecord more = r;
    more.score = score + 2;
    ScoreRecord otherLevel = r;
    otherLevel.level = (level + 1) % 3;
    ScoreRecord none = r;
    none.replay.clear();
    // Cut before the press that ended the game, the replay holds a game still going on, at
    // the same score.
    ScoreRecord cut = r;
    const Replay whole = *readReplay(replay).replay;
    Replay shorter = whole;
    shorter.length = whole.inputs.back().time;
    shorter.inputs.pop_back();
    cut.replay = writeReplay(shorter);
    const RecordVerdict goingOn = verifyRecord(buildScoreRecord(cut));
    EXPECT_TRUE(goingOn.ok) << goingOn.error;
    // Longer than the game, it holds the next one too.
    ScoreRecord longer = r;
    Replay more2 = whole;
    more2.length += 5000;
    longer.replay = writeReplay(more2);
    using Fault = RecordVerdict::Fault;
    struct Case {
        const char* what;
        std::string record;
        Fault fault;
    };
    for (const Case& c :
         {Case{"a score the game did not reach", buildScoreRecord(more), Fault::Score},
          Case{"another level", buildScoreRecord(otherLevel), Fault::Level},
          Case{"no replay", buildScoreRecord(none), Fault::NoReplay},
          Case{"a game that ended before the replay's end", buildScoreRecord(longer),
               Fault::NotEnded},
          Case{"a broken record", "12|0|5.0", Fault::Record}}) {
        SCOPED_TRACE(c.what);
        const RecordVerdict v = verifyRecord(c.record);
        EXPECT_FALSE(v.ok);
        EXPECT_EQ(v.fault, c.fault) << v.error;
        EXPECT_FALSE(v.error.empty());
    }
}

ScoreRecord recordOf(int score, int level, std::string replay) {
    ScoreRecord r;
    r.score = score;
    r.level = level;
    r.countryName = "Poland";
    r.countryCode = "pl";
    r.name = "Ala";
    r.replay = std::move(replay);
    return r;
}

// Every game a player ends, the first of the program's run or a later one, at each level, by
// the restart button, a full board or the training clock, checks out: the checker rebuilds the
// very start the game began from.
TEST(VerifyRecord, EveryGameAPlayerEndsChecksOut) {
    int checked = 0;
    for (uint32_t seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        PlayedGame played(seed, 0, static_cast<int>(seed % 3));
        Game& game = played.game();
        RandomPlayer player(seed * 7);
        int begun = game.gamesEnded();
        for (int i = 0; i < 600; ++i) {
            player.act(game);
            // Now and then a long pause, so the training clock runs out.
            game.advance(player.pick(40) == 0 ? 70'000 : player.pause());
            if (game.gamesEnded() == begun) continue;
            begun = game.gamesEnded();
            const std::string& replay = game.finishedReplay();
            if (replay.empty()) continue;
            // The record names the level the game has now (a level button has switched it).
            const RecordVerdict v = verifyRecord(
                buildScoreRecord(recordOf(game.finishedScore(), game.state().Level, replay)));
            EXPECT_TRUE(v.ok) << v.error << " (game " << begun << ", input " << i << ")";
            ++checked;
        }
    }
    EXPECT_GT(checked, 50);
}

// A replay whose start was made by hand, not by the new-game routine, is refused whatever its
// inputs: a board full of near-lines, a longer training clock, points at the start, bonuses on.
TEST(VerifyRecord, AStartTheNewGameRoutineDidNotMakeIsRefused) {
    PlayedGame played(5, 0, 1); // a training game, just begun
    Game& game = played.game();
    game.advance(1000);
    ASSERT_TRUE(game.pressButton("BtnRestart"));
    const Replay genuine = *readReplay(game.finishedReplay()).replay;
    ASSERT_EQ(genuine.start.level, 1);
    ASSERT_TRUE(verifyRecord(buildScoreRecord(recordOf(0, 1, writeReplay(genuine)))).ok);

    auto forged = [&](auto change) {
        Replay r = genuine;
        change(r);
        return writeReplay(r);
    };
    // Some starts no new game can leave at all, which the reader refuses (Broken); the others
    // only the rebuilt start tells apart (NotNewGame).
    using Fault = RecordVerdict::Fault;
    struct Case {
        const char* what;
        std::string replay;
        Fault fault;
        const char* reason; // part of the reason given
    };
    for (const Case& c : {
             Case{"a board of near-lines", forged([](Replay& r) {
                      for (int k = 0; k < 81; ++k)
                          r.start.cells[static_cast<std::size_t>(k)] =
                              k % 9 < 4 ? static_cast<uint8_t>(k / 9 % 5 + 1) : 0;
                  }),
                  Fault::NotNewGame, "the board"},
             Case{"another preview", forged([](Replay& r) {
                      r.start.preview = {1, 1, 1};
                  }),
                  Fault::NotNewGame, "the preview"},
             Case{"a longer clock", forged([](Replay& r) {
                      r.start.timers[static_cast<std::size_t>(TimerId::TimerTrening)].tag = 6000;
                  }),
                  Fault::Broken, "timer"},
             Case{"the clock's second later", forged([](Replay& r) {
                      r.start.timers[static_cast<std::size_t>(TimerId::TimerTrening)].dueIn += 500;
                  }),
                  Fault::Broken, "timer"},
             Case{"the clock off", forged([](Replay& r) {
                      r.start.timers[static_cast<std::size_t>(TimerId::TimerTrening)] = {};
                  }),
                  Fault::NotNewGame, "TimerTrening"},
             Case{"a shorter clock", forged([](Replay& r) {
                      r.start.timers[static_cast<std::size_t>(TimerId::TimerTrening)].tag = 300;
                  }),
                  Fault::NotNewGame, "TimerTrening"},
             Case{"another random state", forged([](Replay& r) { ++r.start.randomState; }),
                  Fault::NotNewGame, "the random state"},
             Case{"another state before the routine", forged([](Replay& r) { ++r.newGameRandom; }),
                  Fault::NotNewGame, "the "},
             Case{"more colours", forged([](Replay& r) { r.start.colourCount = 3; }), Fault::Broken,
                  "colour count"},
             Case{"a ball on its way", forged([](Replay& r) {
                      r.start.timers[static_cast<std::size_t>(TimerId::TimerRuch)] = {true, 20, 2};
                  }),
                  Fault::Broken, "timer"},
             Case{"no version-2 header", forged([](Replay& r) { r.version = 1; }), Fault::Broken,
                  "how its game began"},
         }) {
        SCOPED_TRACE(c.what);
        const RecordVerdict v = verifyRecord(buildScoreRecord(recordOf(0, 1, c.replay)));
        EXPECT_FALSE(v.ok);
        EXPECT_EQ(v.fault, c.fault) << v.error;
        EXPECT_NE(v.error.find(c.reason), std::string::npos) << v.error;
    }

    // Bonuses and points at the start: a normal game's start with the training game's panel,
    // and an undo snapshot full of points, which the checker replaces by the new game's own.
    Replay normal = genuine;
    normal.start.level = 0;
    normal.start.colourCount = 7;
    EXPECT_NE(verifyRecord(buildScoreRecord(recordOf(0, 0, writeReplay(normal))))
                  .error.find("does not start as a new game"),
              std::string::npos);
    Replay points = genuine;
    points.start.undoScore = 100000;
    points.start.undo.fill(0);
    const RecordVerdict v = verifyRecord(buildScoreRecord(recordOf(0, 1, writeReplay(points))));
    EXPECT_TRUE(v.ok) << "the old undo is not the game's: " << v.error;
}

TEST(VerifyRecord, TheCheckerStopsWhenItsBudgetIsSpent) {
    PlayedGame played(9, 150, 2);
    Game& game = played.game();
    ASSERT_TRUE(game.pressButton("BtnRestart"));
    const std::string record =
        buildScoreRecord(recordOf(game.finishedScore(), 2, game.finishedReplay()));
    int asked = 0;
    const RecordVerdict stopped = verifyRecord(record, [&] { return ++asked < 3; });
    EXPECT_FALSE(stopped.ok);
    EXPECT_TRUE(stopped.stopped);
    EXPECT_EQ(asked, 3);
    const RecordVerdict whole = verifyRecord(record, [] { return true; });
    EXPECT_TRUE(whole.ok) << whole.error;
    EXPECT_FALSE(whole.stopped);
}

} // namespace
} // namespace marblix

namespace marblix {
namespace {

// What a watcher of a finished game sees: it starts from the game's start and ends at its last
// position (the ended game's board and score, not the new game's), changing only when something
// seen changes.
TEST(ReplayPositions, AGameIsWatchedFromItsStartToItsLastPosition) {
    int watched = 0;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        PlayedGame played(seed, 0, static_cast<int>(seed % 3));
        Game& game = played.game();
        RandomPlayer player(seed * 11);
        const int ended = game.gamesEnded();
        GameState before = game.state();
        for (int i = 0; i < 400 && game.gamesEnded() == ended; ++i) {
            before = game.state();
            player.act(game);
            game.advance(player.pause());
        }
        if (game.gamesEnded() == ended || game.finishedReplay().empty()) continue;
        const ReplayRead read = readReplay(game.finishedReplay());
        ASSERT_TRUE(read.replay) << read.error;
        std::string why;
        const std::vector<ReplayPosition> positions = replayPositions(*read.replay, &why);
        ASSERT_FALSE(positions.empty()) << why;
        EXPECT_EQ(positions.back().score, game.finishedScore());
        const ReplayStart& start = read.replay->start;
        EXPECT_TRUE(
            std::equal(start.cells.begin(), start.cells.end(), positions.front().cells.begin()));
        EXPECT_EQ(positions.front().score, 0);
        for (std::size_t i = 1; i < positions.size(); ++i) {
            EXPECT_LE(positions[i - 1].time, positions[i].time);
            EXPECT_NE(positions[i - 1], positions[i]) << "position " << i << " shows nothing new";
        }
        ++watched;
    }
    EXPECT_GT(watched, 3);
}

TEST(ReplayPositions, AReplayThatDoesNotPlayThroughHasNone) {
    PlayedGame played(5, 40, 0);
    const ReplayRead read = readReplay(played.game().replayText());
    ASSERT_TRUE(read.replay);
    Replay broken = *read.replay;
    broken.inputs.push_back({broken.length, ReplayInput::Kind::Press, 9999});
    broken.length += 1;
    std::string why;
    EXPECT_TRUE(replayPositions(broken, &why).empty());
    EXPECT_FALSE(why.empty());
}

} // namespace
} // namespace marblix
