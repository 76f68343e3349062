// Levels and the training clock; the undo snapshot taken before every accepted move.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/game_test_access.h"
#include "fixtures.h"

namespace marblix::testing {
namespace {

// Six balls, each with its own code and one of them black (8). A new game leaves three, so a count
// of three after drawing this board shows that it was replaced. The 7 in the corner (9, 9) is
// record 81, the last one.
constexpr Picture Some = {
    "1........", ".2.......", "..3......", ".........", "....8....",
    ".........", "......5..", ".........", "........7",
};

// Counts the records with a colour code other than 0, so black balls count too.
int ballsOnBoard(const Board& board) {
    int n = 0;
    // The records are numbered from 1, row by row: cell (x, y) is record (y - 1) * 9 + x.
    for (int k = 1; k <= 81; ++k)
        n += board.BoardCells[k].Colour != 0;
    return n;
}

class ClockAndLevel : public GameTest {};

// One level as passed to setLevel and what must follow. The clock flag stands for three things at
// once: the training timer running, its Tag at 600, and Bonus1 enabled.
struct LevelCase {
    int level, colours;
    bool clock;
};

// The cases run on one game, so each starts from the state the previous one left.
TEST_F(ClockAndLevel, ChoosingALevel) {
    // Level 1 comes first and last: the step to level 2 has a running clock to stop, and the final
    // step must start it again at 600 after two levels without one.
    const LevelCase cases[] = {{1, 5, true}, {2, 3, false}, {0, 7, false}, {1, 5, true}};
    for (const LevelCase& c : cases) {
        setBoard(Some);
        testState(game).ScoreQualifies = false;
        // A leftover clock text, planted so that the "?" expected below for levels without a clock
        // must have been written by setLevel.
        testState(game).Bonus1.Caption = "2:13";
        game.setLevel(c.level, true);
        EXPECT_EQ(game.state().Level, c.level);
        EXPECT_EQ(game.state().ColourCount, c.colours);
        EXPECT_EQ(ballsOnBoard(game.state().board), 3) << "a click starts a new game";
        EXPECT_EQ(game.state().TimerTrening.Enabled, c.clock) << c.level;
        EXPECT_EQ(game.state().TimerTrening.Tag, c.clock ? 600 : 0) << c.level;
        EXPECT_EQ(game.state().Bonus1.Enabled, c.clock) << c.level;
        if (!c.clock) {
            EXPECT_EQ(game.state().Bonus1.Caption, "?") << c.level;
        }
        // The buttons are numbered one higher than the levels: level 0 belongs to BtnLevel1.
        EXPECT_EQ(game.state().BtnLevel1.Down, c.level == 0);
        EXPECT_EQ(game.state().BtnLevel2.Down, c.level == 1);
        EXPECT_EQ(game.state().BtnLevel3.Down, c.level == 2);
    }
}

// With false as the second argument the balls stay where they are, but the colour count, the
// pressed button and the clock still follow the new level.
TEST_F(ClockAndLevel, WithoutAClickTheGameGoesOn) {
    setBoard(Some);
    game.setLevel(2, false);
    EXPECT_EQ(board(), pictureText(Some));
    EXPECT_EQ(game.state().ColourCount, 3);
    EXPECT_TRUE(game.state().BtnLevel3.Down);
    // Level 2 has no clock, so the full 600 seconds found below were started by this change, in
    // the middle of a game.
    game.setLevel(1, false);
    EXPECT_EQ(board(), pictureText(Some));
    EXPECT_TRUE(game.state().TimerTrening.Enabled);
    EXPECT_EQ(game.state().TimerTrening.Tag, 600);
    EXPECT_TRUE(game.state().Bonus1.Enabled);
}

// Ten minutes: 9:59 after the first second, a beep for each of the last ten, and a new game
// at 0:00 whose clock starts again.
TEST_F(ClockAndLevel, TrainingClock) {
    testState(game).ScoreQualifies = false;
    game.setLevel(1, true);
    // Reading the clips also empties the list. This drops those of the new game, so that the check
    // for silence further down covers the clock's ticks and nothing else.
    sounds();
    timers.advance(1000);
    EXPECT_EQ(game.state().Bonus1.Caption, "9:59");
    EXPECT_EQ(game.state().TimerTrening.Tag, 599);
    timers.advance(9000);
    EXPECT_EQ(game.state().Bonus1.Caption, "9:50");
    timers.advance(50000);
    EXPECT_EQ(game.state().Bonus1.Caption, "9:00");
    // 1 + 9 + 50 + 529 = 589 ticks are gone, which leaves 600 - 589 = 11 seconds: the last moment
    // before the beeps begin.
    timers.advance(529000);
    EXPECT_EQ(game.state().Bonus1.Caption, "0:11");
    EXPECT_TRUE(sounds().empty());

    timers.advance(1000);
    EXPECT_EQ(game.state().Bonus1.Caption, "0:10");
    EXPECT_EQ(sounds(), std::vector<std::string>{"SoundBeep"});
    // Nine more ticks, from 0:09 down to 0:01, each with its own beep. With the one at 0:10 that
    // makes ten.
    timers.advance(9000);
    EXPECT_EQ(game.state().Bonus1.Caption, "0:01");
    const std::vector<std::string> beeps = sounds();
    EXPECT_EQ(beeps, std::vector<std::string>(9, "SoundBeep"));

    // Six balls again, so that the three counted after the end can't be balls of the old game.
    setBoard(Some);
    testState(game).ScoreQualifies = false;
    timers.advance(1000); // the 600th tick
    const std::vector<std::string> end = sounds();
    EXPECT_EQ(std::count(end.begin(), end.end(), "SoundBeep"), 0);
    EXPECT_EQ(std::count(end.begin(), end.end(), "Sounderror"), 1);
    EXPECT_TRUE(game.state().GameOver);
    // The last tick leaves the game in its GameOver state. The new board, the RESTART text and the
    // refilled clock are looked for after this call has closed that state.
    game.endGameOver();
    EXPECT_EQ(game.state().Bonus1.Caption, "?");
    EXPECT_EQ(ballsOnBoard(game.state().board), 3) << "a new game";
    EXPECT_EQ(game.state().FloatText, "RESTART");
    EXPECT_TRUE(game.state().TimerTrening.Enabled);
    EXPECT_EQ(game.state().TimerTrening.Tag, 600);
    // One more second shows that the new clock really ticks and isn't just enabled.
    timers.advance(1000);
    EXPECT_EQ(game.state().Bonus1.Caption, "9:59");
}

// The clock started by a draw in the normal level ends the game without starting again.
TEST_F(ClockAndLevel, ThreeMinuteClockInTheNormalLevel) {
    testState(game).ScoreQualifies = false;
    // Tag holds the seconds left, so a value of 3 brings the end after three ticks without running
    // the whole time. It is set before the timer is switched on.
    testState(game).TimerTrening.Tag = 3;
    marblix::GameTestAccess::setTimer(game, testState(game).TimerTrening, true);
    timers.advance(1000);
    EXPECT_EQ(game.state().Bonus1.Caption, "0:02");
    timers.advance(1000);
    EXPECT_EQ(game.state().Bonus1.Caption, "0:01");
    sounds();
    timers.advance(1000);
    EXPECT_TRUE(game.state().GameOver);
    game.endGameOver();
    EXPECT_EQ(game.state().Bonus1.Caption, "?");
    // Unlike in level 1, the game that follows has no clock: the timer is off and its Tag is back
    // at 0.
    EXPECT_FALSE(game.state().TimerTrening.Enabled);
    EXPECT_EQ(game.state().TimerTrening.Tag, 0);
    EXPECT_EQ(ballsOnBoard(game.state().board), 3);
}

// ---- The countdowns of the timed bonuses ----

struct CountdownCase {
    // Counted from the grant, not from the previous case, so the cases must be in ascending order.
    int seconds; // after this many ticks
    const char* triple;
    // Null once the thirty seconds of this bonus are over; its label is then not compared.
    const char* four;
};

// The labels read minutes and two-digit seconds; four suffice too.
TEST_F(ClockAndLevel, CountdownTexts) {
    // All three are granted at the same virtual time, so they tick together. Triple points and the
    // black ball both last 180 seconds and share one expected text: after 15 ticks 165 seconds are
    // left, "(2:45)", while the bonus of 30 seconds shows "(0:15)".
    rules(game).grantTriple();
    rules(game).grantFour();
    rules(game).grantBlack();
    const CountdownCase cases[] = {
        {1, "(2:59)", "(0:29)"},  {15, "(2:45)", "(0:15)"}, {21, "(2:39)", "(0:09)"},
        {29, "(2:31)", "(0:01)"}, {60, "(2:00)", nullptr},  {121, "(0:59)", nullptr},
        {179, "(0:01)", nullptr},
    };
    int elapsed = 0;
    for (const CountdownCase& c : cases) {
        // Advances by the difference to the previous case: from 29 to 60 that is 31 seconds.
        timers.advance(int64_t(c.seconds - elapsed) * 1000);
        elapsed = c.seconds;
        EXPECT_EQ(game.state().LBonus4.Caption, c.triple) << c.seconds;
        EXPECT_EQ(game.state().LBonus8.Caption, c.triple) << c.seconds;
        if (c.four) {
            EXPECT_EQ(game.state().LBonus6.Caption, c.four) << c.seconds;
        }
        EXPECT_EQ(game.state().TimerBonusOOOO.Enabled, c.seconds < 30) << c.seconds;
        EXPECT_EQ(game.state().Bonus6.Enabled, c.seconds < 30) << c.seconds;
        EXPECT_TRUE(game.state().TimerBonusX3.Enabled) << c.seconds;
    }
    timers.advance(1000); // the 180th tick ends both three-minute bonuses
    EXPECT_FALSE(game.state().TimerBonusX3.Enabled);
    EXPECT_FALSE(game.state().Bonus4.Enabled);
    EXPECT_FALSE(game.state().LBonus4.Visible);
    // The text stops at the last second shown: the final tick hides the label and doesn't write
    // "(0:00)".
    EXPECT_EQ(game.state().LBonus4.Caption, "(0:01)");
    EXPECT_FALSE(game.state().TimerBonusBlack.Enabled);
    EXPECT_FALSE(game.state().Bonus8.Enabled);
    EXPECT_FALSE(game.state().LBonus8.Visible);
}

// While the rules are read the training clock and the timed bonuses stand still, also across a
// new game started meanwhile, and go on afterwards from where they stood.
TEST_F(ClockAndLevel, ClocksStandStillWhileTheGameIsPaused) {
    game.setLevel(1, true);
    rules(game).grantTriple();
    rules(game).grantFour();
    timers.advance(1000);
    EXPECT_EQ(game.state().Bonus1.Caption, "9:59");
    EXPECT_EQ(game.state().LBonus4.Caption, "(2:59)");

    game.pauseClocks(true);
    // As long as the whole training clock and longer than either bonus, so a clock that kept
    // running would have ended by now.
    timers.advance(600000);
    EXPECT_EQ(game.state().Bonus1.Caption, "9:59");
    EXPECT_EQ(game.state().TimerTrening.Tag, 599);
    EXPECT_EQ(game.state().LBonus4.Caption, "(2:59)");
    EXPECT_TRUE(game.state().TimerBonusX3.Enabled) << "held, not ended";
    EXPECT_TRUE(game.state().TimerBonusOOOO.Enabled);
    EXPECT_TRUE(sounds().empty()) << "no beeps, no end";

    game.pauseClocks(false);
    // One second after the pause each clock has lost exactly one second; the ten minutes in
    // between don't count.
    timers.advance(1000);
    EXPECT_EQ(game.state().Bonus1.Caption, "9:58");
    EXPECT_EQ(game.state().LBonus4.Caption, "(2:58)");

    // A new game while paused: its clock waits too.
    game.pauseClocks(true);
    testState(game).ScoreQualifies = false;
    game.Restart();
    timers.advance(5000);
    // Restart refills the clock to 600, but five seconds of pause take nothing from it.
    EXPECT_EQ(game.state().TimerTrening.Tag, 600);
    game.pauseClocks(false);
    timers.advance(1000);
    EXPECT_EQ(game.state().TimerTrening.Tag, 599);
}

// ---- The undo snapshot ----

class UndoBytes : public GameTest {};

TEST_F(UndoBytes, HoldsBoardPreviewAndScore) {
    setBoard(Some);
    setPreview(4, 0, 8);
    game.setScore(1234);
    // A filler that matches no expected value, so a byte that ZapiszCofnij fails to write shows
    // up, also where 0 is expected.
    testState(game).UndoSnapshot.fill(0xEE);
    rules(game).ZapiszCofnij();
    for (int k = 1; k <= 81; ++k)
        EXPECT_EQ(game.state().UndoSnapshot[k - 1], game.state().board.BoardCells[k].Colour) << k;
    EXPECT_EQ(game.state().UndoSnapshot[81], 4);
    EXPECT_EQ(game.state().UndoSnapshot[82], 0);
    EXPECT_EQ(game.state().UndoSnapshot[83], 8);
    EXPECT_EQ(game.state().UndoScore, 1234);
    for (int i = 84; i < 94; ++i)
        EXPECT_EQ(game.state().UndoSnapshot[i], 0) << i;
}

// One panel state and the single snapshot byte it may set. The setter is a plain function pointer,
// so its lambdas can't capture and get the game as an argument. A byte of -1 matches no index: all
// ten panel bytes must then be 0.
struct PanelByteCase {
    const char* name;
    void (*set)(Game&);
    int byte, value;
};

TEST_F(UndoBytes, PanelBytes) {
    const PanelByteCase cases[] = {
        {"random held", [](Game& g) { testState(g).Bonus1.Enabled = true; }, 84, 1},
        {"random chance level is not kept",
         [](Game& g) {
             testState(g).Bonus1.Enabled = true;
             testState(g).Bonus1.Caption = "???";
         },
         84, 1},
        {"other colours", [](Game& g) { testState(g).Bonus2.Enabled = true; }, 85, 1},
        {"two moves held", [](Game& g) { rules(g).grantTwoMoves(); }, 86, 1},
        {"two moves in use (button off)",
         [](Game& g) {
             // A bonus of two moves in use has its button off and Tag at 99. The byte follows the
             // button, so it stays 0.
             testState(g).Bonus3.Enabled = false;
             testState(g).Bonus3.Tag = 99;
         },
         86, 0},
        {"undo", [](Game& g) { testState(g).Bonus9.Enabled = true; }, 87, 1},
        {"remove colour",
         [](Game& g) {
             testState(g).Bonus7.Enabled = true;
             testState(g).Bonus7.Tag = 4;
         },
         88, 4},
        {"remove colour not held", [](Game& g) { testState(g).Bonus7.Tag = 4; }, 88, 0},
        {"deletions",
         [](Game& g) {
             testState(g).Bonus5.Enabled = true;
             testState(g).Bonus5.Tag = 6;
         },
         89, 6},
        {"deletion armed",
         [](Game& g) {
             // An armed deletion also has its button off, but the armed flag still gets its count
             // recorded. The next row has neither the button nor the flag and records 0.
             testState(g).Bonus5.Enabled = false;
             testState(g).panel.deletionArmed = true;
             testState(g).Bonus5.Tag = 2;
         },
         89, 2},
        {"deletions not held", [](Game& g) { testState(g).Bonus5.Tag = 2; }, 89, 0},
        {"triple points",
         [](Game& g) {
             testState(g).Bonus4.Enabled = true;
             testState(g).TimerBonusX3.Tag = 97;
         },
         90, 97},
        {"triple points, low byte",
         [](Game& g) {
             // The Tag is stored in one byte: 300 - 256 = 44.
             testState(g).Bonus4.Enabled = true;
             testState(g).TimerBonusX3.Tag = 300;
         },
         90, 44},
        {"triple points button off", [](Game& g) { testState(g).TimerBonusX3.Tag = 97; }, 90, 0},
        {"four suffice",
         [](Game& g) {
             testState(g).Bonus6.Enabled = true;
             testState(g).TimerBonusOOOO.Tag = 17;
         },
         91, 17},
        {"black ball",
         [](Game& g) {
             testState(g).Bonus8.Enabled = true;
             testState(g).TimerBonusBlack.Tag = 180;
         },
         92, 180},
        {"super bonus", [](Game& g) { testState(g).SuperBonus.Enabled = true; }, 93, 1},
        {"bomb points are not kept", [](Game& g) { rules(g).ZmienBonusBomba(9); }, -1, 0},
    };
    for (const PanelByteCase& c : cases) {
        // Clears what the previous row set, so that each row is judged alone. The armed flag is
        // cleared as well, or the row that arms the deletion could affect those after it.
        rules(game).resetBonusPanel();
        testState(game).panel.deletionArmed = false;
        c.set(game);
        testState(game).UndoSnapshot.fill(0xEE);
        rules(game).ZapiszCofnij();
        // Checks the whole panel part, not just the byte of the row, so a state that spills into a
        // neighbouring byte fails too.
        for (int i = 84; i < 94; ++i)
            EXPECT_EQ(game.state().UndoSnapshot[i], i == c.byte ? c.value : 0)
                << c.name << ", byte " << i;
    }
}

// Taken by the accepted move only, before the ball leaves.
TEST_F(UndoBytes, TakenByAnAcceptedMoveOnly) {
    setBoard(Some);
    setPreview(1, 2, 3);
    game.setScore(70);
    // Gives the panel part something to record: byte 93 must be 1 in the snapshot taken by the
    // move.
    rules(game).grantSuper();
    // Moves the 7 from (9, 9), record 81 and byte 80, up to (9, 8), record 72 and byte 71. Byte 80
    // still holding 7 and byte 71 holding 0 show that the snapshot was taken before the ball left.
    click(9, 9);
    click(9, 8);
    EXPECT_EQ(game.state().UndoSnapshot[80], 7);
    EXPECT_EQ(game.state().UndoSnapshot[71], 0);
    EXPECT_EQ(game.state().UndoSnapshot[93], 1);
    EXPECT_EQ(game.state().UndoScore, 70);
    settle();
    EXPECT_EQ(game.state().UndoSnapshot[80], 7) << "the snapshot stays after the move";

    // Neither a drop-in nor a new game touches it.
    const auto before = game.state().UndoSnapshot;
    // Both calls change the board, but neither is a move by the player, so the bytes and the score
    // must stay as the move left them.
    rules(game).Nowe();
    testState(game).ScoreQualifies = false;
    game.Restart();
    EXPECT_EQ(game.state().UndoSnapshot, before);
    EXPECT_EQ(game.state().UndoScore, 70);
}

} // namespace
} // namespace marblix::testing
