// The bonus panel: the line-bonus rule, the grants, the three countdowns and the buttons'
// entry points for the window.
#include <gtest/gtest.h>

#include "bonus_fixture.h"
#include "core/game_test_access.h"

namespace marblix::testing {
namespace {

using Panel = BonusTest;

// One row of the line-bonus rule: a count of removed balls and the bonuses it grants in the normal
// level. The other two levels reuse the rows, deriving their own expectation or ignoring the
// letters.
struct LineCase {
    int removed;
    // The letters must stand in the order in which held() appends them, since the strings are
    // compared whole.
    const char* grants; // letters as BonusTest::held() writes them
};

// Every removed-ball count the rule distinguishes, and a little beyond.
const LineCase LineCases[] = {
    {0, ""},        {1, ""},         {4, ""},          {5, ""},   {6, "R"},  {7, "O"},  {8, "T"},
    {9, "U"},       {10, "C"},       {11, "D"},        {12, "X"}, {13, "F"}, {14, "B"}, {15, "ROB"},
    {16, "ROTUCB"}, {17, "ROTUCDB"}, {18, "ROTUCDXB"}, {19, "S"}, {20, "S"},
};

TEST_F(Panel, LineBonusGrantsByRemovedCountInTheNormalLevel) {
    for (const LineCase& c : LineCases) {
        rules(game).resetBonusPanel();
        setPreview(2, 3, 4);
        sounds();
        rules(game).lineBonus(c.removed);
        EXPECT_EQ(held(), c.grants) << "removed " << c.removed;
        // From 19 balls on, the super bonus is only put on offer: it is the one grant that sounds
        // here, and the others follow when its button is clicked. The preview therefore stays 2,
        // 3, 4 even though the super bonus includes black.
        const bool super = c.removed >= 19;
        EXPECT_EQ(sounds(),
                  super ? std::vector<std::string>{"SoundBonus"} : std::vector<std::string>{})
            << "removed " << c.removed;
        // A first random bonus costs nothing and shows "?".
        EXPECT_EQ(game.state().BonusBomba.Tag, 0) << "removed " << c.removed;
        EXPECT_EQ(game.state().Bonus1.Caption, "?");
        const bool black = std::string(c.grants).find('B') != std::string::npos;
        // Black replaces the first and third preview balls at the moment of the grant, so 14 to 18
        // removed balls turn 2, 3, 4 into 8, 3, 8.
        EXPECT_EQ(preview(), black ? (std::array<int, 3>{8, 3, 8}) : (std::array<int, 3>{2, 3, 4}))
            << "removed " << c.removed;
    }
}

// In the training level the random bonus is the clock, already enabled: a line that would grant
// it pays a bomb point and appends a "?" to the clock text instead.
TEST_F(Panel, LineBonusInTheTrainingLevelPaysBombPointsForTheRandomBonus) {
    for (const LineCase& c : LineCases) {
        rules(game).resetBonusPanel();
        // The training state is written by hand after the reset, because the reset disables the
        // random bonus button that stands for the clock here.
        testState(game).Level = 1;
        testState(game).ColourCount = 5;
        testState(game).Bonus1.Enabled = true;
        testState(game).Bonus1.Caption = "9:41";
        rules(game).lineBonus(c.removed);
        const bool random = std::string(c.grants).find('R') != std::string::npos;
        // held() reports R in every case, since the clock keeps the button enabled. Rows without
        // an R get one in front: 7 balls give "RO", while 15 stay "ROB".
        EXPECT_EQ(held(), random ? std::string(c.grants) : "R" + std::string(c.grants))
            << "removed " << c.removed;
        EXPECT_EQ(game.state().BonusBomba.Tag, random ? 1 : 0) << "removed " << c.removed;
        EXPECT_EQ(game.state().BonusBomba.Enabled, random);
        EXPECT_EQ(game.state().Bonus1.Caption, random ? "9:41?" : "9:41");
    }
}

// Runs through every count from 0 to 30, not just the table's, so that no threshold of the normal
// level can slip through.
TEST_F(Panel, LineBonusInTheChildrensLevelGrantsNothing) {
    for (int removed = 0; removed <= 30; ++removed) {
        rules(game).resetBonusPanel();
        testState(game).Level = 2;
        testState(game).ColourCount = 3;
        sounds();
        rules(game).lineBonus(removed);
        EXPECT_EQ(held(), "") << "removed " << removed;
        EXPECT_TRUE(sounds().empty()) << "removed " << removed;
    }
}

// A line found by the line test reaches the rule: a row of six grants the random bonus.
TEST_F(Panel, ALineOfSixFromTheLineTestGrantsTheRandomBonus) {
    setBoard({".........", ".........", ".........", ".........", "222222...", ".........",
              ".........", ".........", "........."});
    // Column 6, row 5 is the right end of the row of six, and 2 is its colour. The test calls the
    // line test directly, without a move.
    EXPECT_TRUE(rules(game).Trafiony(6, 5, 2));
    EXPECT_EQ(held(), "R");
}

TEST_F(Panel, TheChanceLevelRisesWithEachRandomGrantWhileHeld) {
    const char* captions[] = {"?", "??", "???", "???", "???"};
    for (int i = 0; i < 5; ++i) {
        rules(game).grantRandom();
        EXPECT_TRUE(game.state().Bonus1.Enabled);
        EXPECT_EQ(game.state().Bonus1.Caption, captions[i]) << "grant " << i + 1;
        EXPECT_EQ(game.state().BonusBomba.Tag, i) << "grant " << i + 1;
        EXPECT_EQ(game.state().BonusBomba.Caption, std::to_string(i));
    }
}

TEST_F(Panel, GrantsSetTheirButtonsLabelsAndTimers) {
    // Deletions add up: two grants of three make six. The colour to remove, further down, is
    // replaced instead.
    rules(game).grantDeleteOne();
    rules(game).grantDeleteOne();
    EXPECT_EQ(game.state().Bonus5.Tag, 6);
    EXPECT_EQ(game.state().LBonus5.Caption, "x6");
    EXPECT_TRUE(game.state().LBonus5.Visible);

    script({3});
    rules(game).grantRemoveColour();
    // The draw is asked for one of 7 values, the colours of the normal level; the scripted 3
    // becomes colour 4, in the tag as well as in the picture.
    EXPECT_EQ(random.asked.back(), 7u);
    EXPECT_EQ(game.state().Bonus7.Tag, 4);
    EXPECT_EQ(game.state().ImageBonus7.Code, 4);
    EXPECT_TRUE(game.state().ImageBonus7.Visible);
    script({0});
    rules(game).grantRemoveColour(); // a held one gets a new colour
    EXPECT_EQ(game.state().Bonus7.Tag, 1);

    rules(game).grantTriple();
    rules(game).grantFour();
    // The tags count seconds: 180 is shown as 3:00 and 30 as 0:30, at once and not only after the
    // first tick.
    EXPECT_EQ(game.state().TimerBonusX3.Tag, 180);
    EXPECT_EQ(game.state().LBonus4.Caption, "(3:00)");
    EXPECT_EQ(game.state().TimerBonusOOOO.Tag, 30);
    EXPECT_EQ(game.state().LBonus6.Caption, "(0:30)");
    // Asks the timers themselves, not the state: a bonus with its tag and label set but no running
    // timer would last for ever.
    EXPECT_TRUE(timers.isOn(TimerId::TimerBonusX3));
    EXPECT_TRUE(timers.isOn(TimerId::TimerBonusOOOO));
    EXPECT_TRUE(game.state().LBonus4.Visible && game.state().LBonus6.Visible);
}

TEST_F(Panel, BombPointsShowInTheCaptionAndEnableTheButton) {
    rules(game).ZmienBonusBomba(4);
    EXPECT_TRUE(game.state().BonusBomba.Enabled);
    EXPECT_EQ(game.state().BonusBomba.Caption, "4");
    rules(game).ZmienBonusBomba(-4);
    EXPECT_FALSE(game.state().BonusBomba.Enabled);
    EXPECT_EQ(game.state().BonusBomba.Caption, "0");
    // Taking 2 from 0 must leave 0; the points do not go negative.
    rules(game).ZmienBonusBomba(-2);
    EXPECT_EQ(game.state().BonusBomba.Tag, 0);
}

// ---- Countdowns ----

struct CountdownCase {
    // Pointers to members let one test body run all three timed bonuses: the grant to call and the
    // timer, button and label in the state that belong to it.
    void (GameCore::*grant)();
    TimerModel GameState::*timer;
    ButtonModel GameState::*button;
    LabelModel GameState::*label;
    // In seconds, equal to the timer's tag right after the grant.
    int length;
    // After 1 s, after (length − 10) s and after (length − 1) s.
    const char* first;
    const char* tenLeft;
    const char* lastSecond;
};

const CountdownCase Countdowns[] = {
    {&GameCore::grantTriple, &GameState::TimerBonusX3, &GameState::Bonus4, &GameState::LBonus4, 180,
     "(2:59)", "(0:10)", "(0:01)"},
    {&GameCore::grantFour, &GameState::TimerBonusOOOO, &GameState::Bonus6, &GameState::LBonus6, 30,
     "(0:29)", "(0:10)", "(0:01)"},
    {&GameCore::grantBlack, &GameState::TimerBonusBlack, &GameState::Bonus8, &GameState::LBonus8,
     180, "(2:59)", "(0:10)", "(0:01)"},
};

TEST_F(Panel, CountdownsTickOncePerSecondAndEndOnTheLastTick) {
    for (const CountdownCase& c : Countdowns) {
        rules(game).resetBonusPanel();
        const int64_t start = timers.now();
        (rules(game).*c.grant)();
        // These references are bound to the game's own state, so the checks after each advance
        // read the current values.
        const TimerModel& timer = game.state().*c.timer;
        const ButtonModel& button = game.state().*c.button;
        const LabelModel& label = game.state().*c.label;
        timers.advance(1000);
        EXPECT_EQ((game.state().*c.label).Caption, c.first) << c.length;
        EXPECT_EQ(timer.Tag, c.length - 1);
        // One second has passed already, so length - 11 more leave ten: for 180 that is 1 + 169 =
        // 170, for 30 it is 1 + 19 = 20.
        timers.advance(int64_t(c.length - 11) * 1000);
        EXPECT_EQ(label.Caption, c.tenLeft);
        timers.advance(9000);
        EXPECT_EQ(label.Caption, c.lastSecond);
        EXPECT_TRUE(timer.Enabled && button.Enabled && label.Visible);
        EXPECT_EQ(timers.now() - start, int64_t(c.length - 1) * 1000);
        timers.advance(1000);
        EXPECT_FALSE(timer.Enabled) << c.length;
        EXPECT_FALSE(button.Enabled);
        EXPECT_FALSE(label.Visible);
        // The last tick hides the label without writing 0:00, so the text of the second before
        // stays in it.
        EXPECT_EQ(label.Caption, c.lastSecond);
    }
}

TEST_F(Panel, FourSufficeShowsSecondsBelowTenWithALeadingZero) {
    rules(game).grantFour();
    // 30 - 21 = 9 seconds left.
    timers.advance(21000);
    EXPECT_EQ(game.state().LBonus6.Caption, "(0:09)");
}

// A second grant while the bonus runs starts the count again from the full length.
TEST_F(Panel, ASecondGrantRestartsTheCountdown) {
    for (const CountdownCase& c : Countdowns) {
        rules(game).resetBonusPanel();
        (rules(game).*c.grant)();
        timers.advance(int64_t(c.length - 10) * 1000);
        EXPECT_EQ((game.state().*c.label).Caption, c.tenLeft);
        // The first black grant has already put 8s into the preview. Overwriting them shows
        // whether the second grant touches the preview again.
        setPreview(2, 3, 4);
        (rules(game).*c.grant)();
        EXPECT_EQ((game.state().*c.timer).Tag, c.length);
        EXPECT_EQ((game.state().*c.label).Caption, c.length == 30 ? "(0:30)" : "(3:00)");
        // The black bonus changes nothing else when it is already running.
        EXPECT_EQ(preview(), (std::array<int, 3>{2, 3, 4}));
        // The new count must last its full length, not the ten seconds the old one had left: one
        // second before the end it still runs, and the next tick stops it.
        timers.advance(int64_t(c.length - 1) * 1000);
        EXPECT_TRUE((game.state().*c.timer).Enabled) << c.length;
        timers.advance(1000);
        EXPECT_FALSE((game.state().*c.timer).Enabled) << c.length;
    }
}

TEST_F(Panel, TheBlackBonusPutsBlackBallsIntoTheFirstAndThirdPreviewSlots) {
    setPreview(2, 3, 4);
    rules(game).grantBlack();
    EXPECT_EQ(preview(), (std::array<int, 3>{8, 3, 8}));
    // The preview codes and the glyphs on their buttons are separate values, so both have to
    // change; the middle slot keeps its ball.
    EXPECT_EQ(game.state().KNew1.Glyph, 8);
    EXPECT_EQ(game.state().KNew3.Glyph, 8);
}

TEST_F(Panel, TheEndOfTheBlackBonusTakesTheBlackBallsAway) {
    setBoard({"8...3....", ".........", "..8......", ".........", "....8....", ".........",
              ".1.......", ".........", "........8"});
    rules(game).grantBlack();
    setPreview(8, 5, 8);
    click(5, 5); // the black ball in the middle is selected
    ASSERT_TRUE(game.state().KulkaAnim.Visible);
    // With one second left, the next tick is the last, which saves running through the whole three
    // minutes.
    testState(game).TimerBonusBlack.Tag = 1;
    timers.advance(1000);

    EXPECT_FALSE(game.state().TimerBonusBlack.Enabled);
    EXPECT_FALSE(game.state().Bonus8.Enabled);
    EXPECT_FALSE(game.state().LBonus8.Visible);
    EXPECT_FALSE(game.state().KulkaAnim.Visible);
    EXPECT_FALSE(cell(5, 5).Selected);
    // All four black balls are hit by the same tick, while colours 3 and 1 stay. Hit only marks
    // them: they leave the board when the animation is done.
    EXPECT_EQ(maskText(game.state().board, [](const TBoardCell& c, int, int) { return c.Hit; }),
              "x........\n"
              ".........\n"
              "..x......\n"
              ".........\n"
              "....x....\n"
              ".........\n"
              ".........\n"
              ".........\n"
              "........x\n");
    // The outer slots fall back to colour 1 without a draw; the 5 in the middle is kept.
    EXPECT_EQ(preview(), (std::array<int, 3>{1, 5, 1}));
    EXPECT_TRUE(game.state().TimerZnik.Enabled);

    // They vanish without points.
    settle();
    EXPECT_EQ(board(), "....3....\n"
                       ".........\n"
                       ".........\n"
                       ".........\n"
                       ".........\n"
                       ".........\n"
                       ".1.......\n"
                       ".........\n"
                       ".........\n");
    EXPECT_EQ(game.score(), 0);
}

TEST_F(Panel, TheEndOfTheBlackBonusSetsColourOneEvenWithoutBlackPreviewBalls) {
    rules(game).grantBlack();
    // None of the slots holds black now, and two are empty. The end writes 1 into the first and
    // third whatever they hold, so 2, 0, 0 becomes 1, 0, 1.
    setPreview(2, 0, 0);
    testState(game).TimerBonusBlack.Tag = 1;
    timers.advance(1000);
    EXPECT_EQ(preview(), (std::array<int, 3>{1, 0, 1}));
}

// A black ball on its way would start vanishing in mid-slide and never arrive; the end waits
// for the next tick after its arrival.
TEST_F(Panel, TheBlackBonusEndsAfterATravellingBlackBallArrives) {
    setBoard({"8........", ".........", ".........", ".........", ".........", ".........",
              ".........", ".........", "........."});
    rules(game).grantBlack();
    testState(game).TimerBonusBlack.Tag = 1;
    click(1, 1);
    click(4, 1);
    timers.advance(60); // the first slide starts; no frames run yet
    ASSERT_TRUE(rules(game).moveInProgress());
    // The count would run out in this second, but the ball is still on its way, as no frames have
    // run. The bonus has to stay enabled and neither the start nor the target cell may be hit.
    timers.advance(1000);
    EXPECT_TRUE(game.state().TimerBonusBlack.Enabled);
    EXPECT_FALSE(cell(1, 1).Hit || cell(4, 1).Hit);

    // Lets the slide finish, so the ball lies at (4,1), still black. The tick after that ends the
    // bonus and hits it there.
    settle();
    EXPECT_EQ(cell(4, 1).Colour, 8);
    timers.advance(1000);
    EXPECT_FALSE(game.state().TimerBonusBlack.Enabled);
    EXPECT_TRUE(cell(4, 1).Hit);
}

// ---- The window's entry points ----

TEST_F(Panel, PressSoundsOfTheBonusButtons) {
    const struct {
        const char* name;
        // The three timed bonuses run by themselves once granted, so their buttons have no press
        // sound.
        const char* sound; // nullptr: none
    } cases[] = {
        {"Bonus1", "SoundClickBonus"}, {"BonusBomba", "SoundClickBonus"},
        {"Bonus2", "SoundClickBonus"}, {"Bonus3", "SoundClickBonus"},
        {"Bonus9", "SoundClickBonus"}, {"Bonus7", "SoundClickBonus"},
        {"Bonus5", "SoundClickBonus"}, {"SuperBonus", "SoundBonus"},
        {"Bonus4", nullptr},           {"Bonus6", nullptr},
        {"Bonus8", nullptr},
    };
    for (const auto& c : cases) {
        ButtonModel* b = marblix::GameTestAccess::button(game, c.name);
        // Stops the test on a name the lookup does not know, before the pointer is used.
        ASSERT_NE(b, nullptr) << c.name;
        // The flag is set directly, without a grant, so the same button is tried both ways and the
        // sound depends on nothing else.
        b->Enabled = false;
        sounds();
        game.mouseDownButton(c.name);
        EXPECT_TRUE(sounds().empty()) << c.name << " disabled";
        b->Enabled = true;
        game.mouseDownButton(c.name);
        EXPECT_EQ(sounds(),
                  c.sound ? std::vector<std::string>{c.sound} : std::vector<std::string>{})
            << c.name;
    }
}

TEST_F(Panel, ADisabledButtonOrADisabledMainFormIgnoresTheClick) {
    setPreview(2, 3, 4);
    testState(game).Bonus3.Enabled = false;
    // Tag 1 is the state of an offered two-moves bonus, so a press accepted by mistake would show
    // as 99.
    testState(game).Bonus3.Tag = 1;
    press("Bonus3");
    EXPECT_EQ(game.state().Bonus3.Tag, 1);

    testState(game).Bonus3.Enabled = true;
    // The button itself is enabled now; the disabled main form alone must block both the
    // mouse-down sound and the click.
    rules(game).setMainEnabled(false);
    press("Bonus3");
    EXPECT_EQ(game.state().Bonus3.Tag, 1);
    EXPECT_TRUE(sounds().empty());

    rules(game).setMainEnabled(true);
    press("Bonus3");
    EXPECT_EQ(game.state().Bonus3.Tag, 99);
    EXPECT_EQ(sounds(), std::vector<std::string>{"SoundClickBonus"});
}

TEST_F(Panel, PressingRoutesEachButtonToItsHandler) {
    // The result tells whether the name is known, not whether the press did anything: KNew1 gives
    // true although it has no action.
    EXPECT_FALSE(game.pressButton("NoSuchButton"));
    EXPECT_TRUE(game.pressButton("KNew1")); // a button without an action

    setBoard({"1........", ".........", ".........", ".........", ".........", ".........",
              ".........", ".........", "........."});
    game.setScore(70);
    EXPECT_TRUE(game.pressButton("BtnLevel3"));
    EXPECT_EQ(game.state().Level, 2);
    EXPECT_EQ(game.score(), 0); // a click on a level button starts a new game
    EXPECT_EQ(balls(), 3);

    // The level change has just cleared the score, so new points are needed to see that the
    // restart button clears it as well.
    game.setScore(70);
    EXPECT_TRUE(game.pressButton("BtnRestart"));
    EXPECT_EQ(game.score(), 0);

    rules(game).grantOtherColours();
    // Black is not among the colours a redraw can give, so any new preview differs from 8, 8, 8
    // and no scripted draws are needed.
    setPreview(8, 8, 8);
    press("Bonus2");
    EXPECT_FALSE(game.state().Bonus2.Enabled);
    EXPECT_NE(preview(), (std::array<int, 3>{8, 8, 8}));
}

// While a ball travels, the bonuses could change the board under it; the panel waits.
TEST_F(Panel, TheBonusButtonsIgnorePressesWhileABallTravels) {
    setBoard({"1........", ".........", ".........", ".........", ".........", ".........",
              ".........", ".........", "........."});
    // Both bonuses are granted before the move, so that their buttons are enabled while the ball
    // travels and only the move can block them.
    rules(game).grantOtherColours();
    rules(game).grantUndo();
    click(1, 1);
    click(5, 1);
    // The second click alone starts the move; no time has to pass before the panel is blocked.
    ASSERT_TRUE(rules(game).moveInProgress());
    sounds();
    press("Bonus2");
    press("Bonus9");
    EXPECT_TRUE(game.state().Bonus2.Enabled);
    EXPECT_TRUE(game.state().Bonus9.Enabled);
    EXPECT_TRUE(sounds().empty());

    settle();
    EXPECT_FALSE(rules(game).moveInProgress());
    // After the arrival the same press works, and the undo brings the ball back from (5,1) to
    // (1,1). The presses ignored earlier have used nothing up.
    press("Bonus9");
    EXPECT_FALSE(game.state().Bonus9.Enabled);
    EXPECT_EQ(cell(1, 1).Colour, 1);
}

} // namespace
} // namespace marblix::testing
