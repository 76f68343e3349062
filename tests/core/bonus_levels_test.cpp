// The three levels and the clock.
#include <gtest/gtest.h>

#include <algorithm>

#include "bonus_fixture.h"
#include "core/game_test_access.h"

namespace marblix::testing {
namespace {

// Starts from five balls and 300 points, while a new game has three balls and 0 points. That
// difference is how the tests tell a restarted game from one that was kept.
class Levels : public BonusTest {
  protected:
    Levels() {
        setBoard({"1........", ".2.......", "..3......", ".........", ".........", ".........",
                  ".........", ".........", "4.......5"});
        game.setScore(300);
    }

    // Levels 0, 1 and 2 belong to buttons 1, 2 and 3. The flag is handed on as the sender: true
    // acts as a player's click and starts a new game, false only switches the level.
    void chooseLevel(int level, bool fromClick) {
        switch (level) {
        case 0:
            rules(game).BtnLevel1Click(fromClick);
            break;
        case 1:
            rules(game).BtnLevel2Click(fromClick);
            break;
        default:
            rules(game).BtnLevel3Click(fromClick);
            break;
        }
    }

    // Takes a list already fetched, because sounds() empties the recording: a second call would
    // not return the same clips again.
    int beeps(const std::vector<std::string>& s) {
        return static_cast<int>(std::count(s.begin(), s.end(), "SoundBeep"));
    }
};

struct LevelCase {
    int level;
    int colours;
    // True for the training level, whose clock starts at 600 seconds and shows on the random bonus
    // button.
    bool clock;
};

const LevelCase LevelCases[] = {{0, 7, false}, {1, 5, true}, {2, 3, false}};

TEST_F(Levels, AClickOnALevelButtonSetsTheLevelAndStartsANewGame) {
    // The order matters: the last case leaves the training level, so its tag of 0 shows that a
    // running clock is reset, not merely that none was started.
    for (const LevelCase& c : LevelCases) {
        // The restart in the previous round set the score to 0; without new points the check for 0
        // would prove nothing.
        game.setScore(300);
        chooseLevel(c.level, true);
        EXPECT_EQ(game.state().Level, c.level);
        EXPECT_EQ(game.state().ColourCount, c.colours);
        EXPECT_EQ(game.score(), 0) << c.level;
        EXPECT_EQ(balls(), 3);
        EXPECT_EQ(game.state().FloatText, "RESTART");
        for (int code : preview())
            EXPECT_TRUE(code >= 1 && code <= c.colours) << code;
        EXPECT_EQ(game.state().TimerTrening.Enabled, c.clock) << c.level;
        EXPECT_EQ(game.state().TimerTrening.Tag, c.clock ? 600 : 0);
        EXPECT_EQ(game.state().Bonus1.Enabled, c.clock);
        // The clock's text is written by its ticks, so even the training level shows "?" until the
        // first second has passed.
        EXPECT_EQ(game.state().Bonus1.Caption, "?");
        EXPECT_EQ(game.state().BtnLevel1.Down, c.level == 0);
        EXPECT_EQ(game.state().BtnLevel2.Down, c.level == 1);
        EXPECT_EQ(game.state().BtnLevel3.Down, c.level == 2);
    }
}

// Without a sender (the player form, a loaded game) the game in progress stays.
TEST_F(Levels, WithoutASenderTheGameInProgressStays) {
    for (const LevelCase& c : LevelCases) {
        const std::string before = board();
        chooseLevel(c.level, false);
        EXPECT_EQ(game.state().Level, c.level);
        EXPECT_EQ(game.state().ColourCount, c.colours);
        EXPECT_EQ(board(), before);
        EXPECT_EQ(game.score(), 300);
        EXPECT_EQ(game.state().TimerTrening.Enabled, c.clock) << c.level;
        EXPECT_EQ(game.state().TimerTrening.Tag, c.clock ? 600 : 0);
        // In the training level the button must be enabled because it carries the clock. For the
        // other two levels only the reset caption is checked here.
        if (c.clock) {
            EXPECT_TRUE(game.state().Bonus1.Enabled);
        } else {
            EXPECT_EQ(game.state().Bonus1.Caption, "?");
        }
        EXPECT_EQ(game.state().BtnLevel2.Down, c.level == 1);
    }
}

// The game begins in level 0, so this button is already down; the press must still count as a
// click and not be dropped as no change.
TEST_F(Levels, TheCurrentLevelsButtonStillStartsANewGame) {
    ASSERT_EQ(game.state().Level, 0);
    press("BtnLevel1");
    EXPECT_EQ(game.score(), 0);
    EXPECT_EQ(balls(), 3);
    EXPECT_TRUE(game.state().BtnLevel1.Down);
}

TEST_F(Levels, LeavingTheTrainingLevelStopsTheClock) {
    rules(game).BtnLevel2Click(true);
    // 600 - 5 = 595 seconds, shown as 9:55. The level is then left without a sender, so the clock
    // has to stop even though no new game begins.
    timers.advance(5000);
    EXPECT_EQ(game.state().Bonus1.Caption, "9:55");
    rules(game).BtnLevel1Click(false);
    EXPECT_FALSE(game.state().TimerTrening.Enabled);
    EXPECT_EQ(game.state().TimerTrening.Tag, 0);
    EXPECT_EQ(game.state().Bonus1.Caption, "?");
}

// Ten minutes: 9:59 after a second, a beep for each of the last ten seconds, then a new game
// with a new clock.
TEST_F(Levels, TheTrainingClock) {
    rules(game).BtnLevel2Click(true);
    sounds();
    timers.advance(1000);
    EXPECT_EQ(game.state().Bonus1.Caption, "9:59");
    EXPECT_EQ(game.state().TimerTrening.Tag, 599);
    // Now 589 seconds have passed and 11 are left, the last value without a beep. The next tick
    // beeps at 10, and the nine after it at 9 down to 1.
    timers.advance(588000);
    EXPECT_EQ(game.state().Bonus1.Caption, "0:11");
    EXPECT_EQ(beeps(sounds()), 0);
    timers.advance(1000);
    EXPECT_EQ(game.state().Bonus1.Caption, "0:10");
    EXPECT_EQ(sounds(), std::vector<std::string>{"SoundBeep"});
    timers.advance(9000);
    EXPECT_EQ(game.state().Bonus1.Caption, "0:01");
    EXPECT_EQ(beeps(sounds()), 9);

    // A score of 80 and a single ball make the ended game recognisable, both while it stays in
    // view and after it gives way to a new one.
    game.setScore(80);
    setBoard({"1........", ".........", ".........", ".........", ".........", ".........",
              ".........", ".........", "........."});
    timers.advance(1000); // the 600th second
    const std::vector<std::string> s = sounds();
    EXPECT_EQ(beeps(s), 0);
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(s.front(), "Sounderror");
    // The ended game stays in view with its score and a stopped clock until the player moves on.
    EXPECT_TRUE(game.state().GameOver);
    EXPECT_EQ(game.score(), 80);
    EXPECT_EQ(game.state().Bonus1.Caption, "0:00");
    EXPECT_FALSE(game.state().TimerTrening.Enabled);
    // More time must change nothing here: a clock still running would go below zero or end the
    // game a second time.
    timers.advance(5000);
    EXPECT_EQ(game.state().Bonus1.Caption, "0:00");
    game.endGameOver();
    EXPECT_EQ(game.score(), 0);
    EXPECT_EQ(balls(), 3);
    EXPECT_EQ(game.state().Bonus1.Caption, "?");
    EXPECT_TRUE(game.state().Bonus1.Enabled);
    EXPECT_TRUE(game.state().TimerTrening.Enabled);
    EXPECT_EQ(game.state().TimerTrening.Tag, 600);
    timers.advance(1000);
    EXPECT_EQ(game.state().Bonus1.Caption, "9:59");
}

// The clock a draw starts in the normal level ends the game once and then stays stopped.
TEST_F(Levels, TheNormalLevelClockEndsTheGameOnce) {
    // Three seconds are enough to see the end: beeps at 2 and 1, then the game over on the third
    // tick without waiting ten minutes.
    testState(game).TimerTrening.Tag = 3;
    marblix::GameTestAccess::setTimer(game, testState(game).TimerTrening, true);
    timers.advance(2000);
    EXPECT_EQ(game.state().Bonus1.Caption, "0:01");
    EXPECT_EQ(beeps(sounds()), 2);
    timers.advance(1000);
    EXPECT_TRUE(game.state().GameOver);
    game.endGameOver();
    EXPECT_EQ(game.score(), 0);
    EXPECT_EQ(balls(), 3);
    EXPECT_EQ(game.state().Bonus1.Caption, "?");
    // Unlike in the training level, the new game gets no new clock, and the button that showed it
    // is disabled again.
    EXPECT_FALSE(game.state().Bonus1.Enabled);
    EXPECT_FALSE(game.state().TimerTrening.Enabled);
    timers.advance(10000);
    EXPECT_EQ(game.state().Bonus1.Caption, "?");
}

// A training game saved at 0 seconds goes on from 0: the first tick ends it.
TEST_F(Levels, AClockResumedAtZeroEndsAtOnce) {
    rules(game).BtnLevel2Click(false);
    // Choosing the level has just set the tag to 600, so the 0 must be written afterwards.
    // Counting down from 0 gives -1, so a test for exactly 0 after the step would miss the end.
    testState(game).TimerTrening.Tag = 0;
    sounds();
    timers.advance(1000);
    EXPECT_EQ(sounds().front(), "Sounderror");
    EXPECT_TRUE(game.state().GameOver);
    game.endGameOver();
    EXPECT_EQ(game.score(), 0);
    EXPECT_EQ(game.state().TimerTrening.Tag, 600);
}

TEST_F(Levels, TheChildrensLevelHasNoRandomBonus) {
    rules(game).BtnLevel3Click(true);
    // Six balls would grant the random bonus and nineteen the super bonus in the normal level;
    // here both calls must leave the panel and the clock alone.
    rules(game).lineBonus(6);
    rules(game).lineBonus(19);
    EXPECT_FALSE(game.state().Bonus1.Enabled);
    EXPECT_FALSE(game.state().SuperBonus.Enabled);
    EXPECT_FALSE(game.state().TimerTrening.Enabled);
}

} // namespace
} // namespace marblix::testing
