// The random bonus: what a draw costs, the chance levels and the 37 outcomes.
#include <gtest/gtest.h>

#include "bonus_fixture.h"
#include "core/game_test_access.h"

namespace marblix::testing {
namespace {

class Draw : public BonusTest {
  protected:
    Draw() {
        setBoard({"1...2...3", ".........", "....4....", ".........", "5.......6", ".........",
                  "..7......", ".........", "1.......2"});
        setPreview(2, 3, 4);
    }

    // Draws outcome v: "???" takes the first draw as it is (0 … 26); the values above come
    // through "??" (10 + a second draw in 0 … 26).
    void drawOutcome(int v, std::initializer_list<uint32_t> then = {}) {
        testState(game).Bonus1.Enabled = true;
        if (v <= 26) {
            testState(game).Bonus1.Caption = "???";
            script({uint32_t(v)});
        } else {
            testState(game).Bonus1.Caption = "??";
            script({5, uint32_t(v - 10)});
        }
        script(then);
        sounds();
        rules(game).Bonus1Click();
    }
};

struct ScoreCase {
    int v;
    int extra; // the draw of r for 17 and 36, −1 for none
    const char* text;
    int scoreAfter; // from 1000
};

const ScoreCase ScoreCases[] = {
    {0, -1, "", 1000},       {10, -1, "100", 1100}, {11, -1, "150", 1150}, {12, -1, "200", 1200},
    {13, -1, "250", 1250},   {14, -1, "300", 1300}, {15, -1, "500", 1500}, {16, -1, "x2", 2000},
    {17, 357, "+357", 1357}, {22, -1, "-100", 900}, {23, -1, "-150", 850}, {24, -1, "-200", 800},
    {25, -1, "-250", 750},   {26, -1, "-300", 700}, {27, -1, "-500", 500}, {28, -1, "x/2", 500},
    {29, -1, "->0", 0},      {36, 57, "-57", 943},
};

TEST_F(Draw, OutcomesThatChangeTheScore) {
    for (const ScoreCase& c : ScoreCases) {
        game.setScore(1000);
        if (c.extra >= 0)
            drawOutcome(c.v, {uint32_t(c.extra)});
        else
            drawOutcome(c.v);
        if (c.extra >= 0) {
            EXPECT_EQ(random.asked.back(), 1000u) << c.v;
        }
        EXPECT_EQ(game.state().FloatText, c.text) << c.v;
        EXPECT_EQ(game.score(), c.scoreAfter) << c.v;
        const std::vector<std::string> s = sounds();
        ASSERT_FALSE(s.empty());
        EXPECT_EQ(s.front(), c.v < 22 ? "SoundClap" : "Sounderror") << c.v;
        EXPECT_FALSE(game.state().Bonus1.Enabled) << c.v;
        EXPECT_EQ(game.state().Bonus1.Caption, "?") << c.v;
        EXPECT_TRUE(game.mainEnabled());
    }
}

TEST_F(Draw, TheScoreCounterLimitsAChangeTo5000) {
    game.setScore(7000);
    drawOutcome(16);
    EXPECT_EQ(game.score(), 12000);
}

// With a score of 0 the draws of r are Random(0), which is 0.
TEST_F(Draw, RandomAmountsWithAScoreOfZero) {
    drawOutcome(17, {0});
    EXPECT_EQ(random.asked.back(), 0u);
    EXPECT_EQ(game.state().FloatText, "+0");
    drawOutcome(36, {0});
    EXPECT_EQ(random.asked.back(), 0u);
    EXPECT_EQ(game.state().FloatText, "0");
    EXPECT_EQ(game.score(), 0);
}

TEST_F(Draw, TheFloatingMessageIsCentredAndGrowsFromTen) {
    drawOutcome(7);
    EXPECT_EQ(game.state().FloatText, "x3");
    EXPECT_EQ(game.state().FloatSize, 10);
    EXPECT_EQ(game.state().FloatFrames, Game::DrawMessageFrames);
    EXPECT_EQ(game.state().FloatX, game.surfaceWidth() / 2);
    EXPECT_EQ(game.state().FloatY, game.surfaceHeight() / 2);
}

// The drawn word shows with what it means under it, long enough to be read, and stops growing
// at a size that keeps it whole; a later message does not take the explanation along.
TEST_F(Draw, TheOutcomeSaysWhatItMeans) {
    const struct {
        int v;
        const char* shown;
    } cases[] = {
        {33, "Czas\nKoniec gry za 3:00"},
        {7, "x3\nPunkty razy 3 przez 3:00"},
        {8, "OOOO\n4 kulki wystarczą przez 0:30"},
        {29, "->0\nWynik wyzerowany"},
    };
    for (const auto& c : cases) {
        drawOutcome(c.v);
        int frames = 0;
        int largest = 0;
        while (game.state().FloatFrames > 0) {
            rules(game).DXTimerTimer();
            if (!game.frame().floating.text.empty()) {
                ASSERT_EQ(game.frame().floating.text, c.shown) << c.v;
                largest = std::max(largest, game.frame().floating.size);
                ++frames;
            }
        }
        EXPECT_GE(frames, 100) << c.v << ": two seconds at the least";
        EXPECT_LE(largest, 33) << c.v;
    }
    testState(game).ScoreQualifies = false;
    drawOutcome(7);
    game.Restart();
    rules(game).DXTimerTimer();
    EXPECT_EQ(game.frame().floating.text, "RESTART");
}

struct GrantCase {
    int v;
    const char* text;
    const char* held; // what the panel holds afterwards
};

const GrantCase GrantCases[] = {
    {2, "Inne Kolory", "O"}, {3, "Dwa Ruchy", "T"}, {4, "Cofnij Ruch", "U"}, {5, "Usuń", "C"},
    {6, "+3", "D"},          {7, "x3", "X"},        {8, "OOOO", "F"},        {9, "", "B"},
};

TEST_F(Draw, OutcomesThatGrantABonus) {
    for (const GrantCase& c : GrantCases) {
        rules(game).resetBonusPanel();
        drawOutcome(c.v);
        EXPECT_EQ(game.state().FloatText, c.text) << c.v;
        EXPECT_EQ(held(), c.held) << c.v;
        EXPECT_EQ(sounds().front(), "SoundClap");
    }
    EXPECT_EQ(preview()[0], 8); // the black grant, last
}

TEST_F(Draw, OutcomeOneGivesAnotherDrawAtTheBestOdds) {
    drawOutcome(1);
    EXPECT_EQ(game.state().FloatText, "???");
    EXPECT_TRUE(game.state().Bonus1.Enabled);
    EXPECT_EQ(game.state().Bonus1.Caption, "???");
    random.asked.clear();
    script({4});
    rules(game).Bonus1Click();
    EXPECT_EQ(random.asked, std::vector<uint32_t>{27});
    EXPECT_EQ(game.state().FloatText, "Cofnij Ruch");
}

// Outcome 9 while the black bonus runs: three more minutes, the count hidden, the balls stay.
TEST_F(Draw, OutcomeNineWhileTheBlackBonusRuns) {
    rules(game).grantBlack();
    timers.advance(100000);
    setPreview(8, 2, 3);
    drawOutcome(9);
    EXPECT_EQ(game.state().FloatText, "Black End");
    EXPECT_TRUE(game.state().TimerBonusBlack.Enabled);
    EXPECT_EQ(game.state().TimerBonusBlack.Tag, 180);
    EXPECT_FALSE(game.state().LBonus8.Visible);
    EXPECT_TRUE(game.state().Bonus8.Enabled);
    EXPECT_EQ(preview(), (std::array<int, 3>{8, 2, 3}));
    timers.advance(179000);
    EXPECT_TRUE(game.state().TimerBonusBlack.Enabled);
    timers.advance(1000);
    EXPECT_FALSE(game.state().TimerBonusBlack.Enabled);
}

struct ChanceCase {
    const char* caption;
    std::vector<uint32_t> draws;
    std::vector<uint32_t> asked;
    const char* text; // identifies the outcome
};

// "?" draws 18 … 36, "??" 10 … 36, "???" and a clock text 0 … 26; the ends of each range.
TEST_F(Draw, TheChanceLevelChoosesTheRange) {
    const ChanceCase cases[] = {
        {"?", {1, 4}, {27, 19}, "-100"},   // 22
        {"?", {1, 18}, {27, 19, 0}, "0"},  // 36, score 0
        {"??", {1, 0}, {27, 27}, "100"},   // 10
        {"??", {1, 26}, {27, 27, 0}, "0"}, // 36
        {"???", {26}, {27}, "-300"},       // 26
        {"???", {10}, {27}, "100"},        // 10
        {"2:59", {12}, {27}, "200"},       // a clock text counts as "???"
    };
    for (const ChanceCase& c : cases) {
        game.setScore(0);
        testState(game).Bonus1.Enabled = true;
        testState(game).Bonus1.Caption = c.caption;
        for (uint32_t d : c.draws)
            random.script.push_back(d);
        random.asked.clear();
        rules(game).Bonus1Click();
        EXPECT_EQ(random.asked, c.asked) << c.caption << " " << c.draws.back();
        EXPECT_EQ(game.state().FloatText, c.text) << c.caption << " " << c.draws.back();
    }
}

TEST_F(Draw, EachDrawCostsTheBombThreePointsOrWhatIsLeft) {
    const struct { int before, after; } cases[] = {{10, 7}, {4, 1}, {3, 0}, {1, 0}, {0, 0}};
    for (const auto& c : cases) {
        rules(game).ZmienBonusBomba(c.before - game.state().BonusBomba.Tag);
        drawOutcome(0);
        EXPECT_EQ(game.state().BonusBomba.Tag, c.after) << c.before;
        EXPECT_EQ(game.state().BonusBomba.Caption, std::to_string(c.after));
        EXPECT_EQ(game.state().BonusBomba.Enabled, c.after != 0);
    }
}

TEST_F(Draw, ADrawIsRefusedWhileTheBombIsArmed) {
    rules(game).ZmienBonusBomba(8);
    testState(game).panel.bombArmed = true;
    testState(game).Bonus1.Enabled = true;
    testState(game).Bonus1.Caption = "??";
    random.asked.clear();
    rules(game).Bonus1Click();
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sounderror"});
    EXPECT_TRUE(random.asked.empty());
    EXPECT_EQ(game.state().BonusBomba.Tag, 8);
    EXPECT_TRUE(game.state().Bonus1.Enabled);
    EXPECT_EQ(game.state().Bonus1.Caption, "??");
}

// Clear columns: from a first column s every second one up to a last one e, each visited from
// the top down with a long spin; no points; then a new set of balls.
TEST_F(Draw, ClearColumns) {
    game.setScore(300);
    const int before = balls();
    // Outcome 18; s = 2 + 1 = 3, e = 3 + 4 = 7.
    drawOutcome(18, {2, 4});
    EXPECT_EQ(std::vector<uint32_t>(random.asked.begin() + 1, random.asked.begin() + 3),
              (std::vector<uint32_t>{9, 6}));
    // One of the three new balls lands on (5, 4), still spinning away: it takes the cell.
    EXPECT_EQ(vanishing(), "..x.x.x..\n"
                           "..x.x.x..\n"
                           "..x.x.x..\n"
                           "..x...x..\n"
                           "..x.x.x..\n"
                           "..x.x.x..\n"
                           "..x.x.x..\n"
                           "..x.x.x..\n"
                           "..x.x.x..\n");
    // The last cell visited has spun for one frame, the first for 27.
    EXPECT_EQ(cell(7, 9).TargetX, 990);
    EXPECT_EQ(cell(3, 1).TargetX, 1000 - 270);
    EXPECT_EQ(cell(3, 1).VanishSize, 50);
    EXPECT_EQ(game.state().FloatText, "");
    EXPECT_EQ(game.score(), 300);
    EXPECT_EQ(balls(), before + 3); // the cleared balls keep their colour until they vanish

    std::vector<std::string> expected = {"SoundClap", "SoundClick"};
    for (int x : {3, 5, 7})
        for (int y = 1; y <= 9; ++y) {
            const bool ball = (x == 5 && (y == 1 || y == 3)) || (x == 3 && y == 7);
            expected.push_back(ball ? "SoundGunShot" : "SoundClick");
        }
    EXPECT_EQ(soundsWithoutTicks(), expected);
    EXPECT_EQ(host.enabledChanges.front(), false);
    EXPECT_TRUE(game.mainEnabled());

    settle();
    EXPECT_EQ(cell(5, 1).Colour, 0);
    EXPECT_EQ(cell(5, 3).Colour, 0);
    EXPECT_NE(cell(5, 4).Colour, 0);
    EXPECT_EQ(cell(3, 7).Colour, 0);
}

TEST_F(Draw, ClearRowsFromTheLastRowOnly) {
    // Outcome 20; s = 8 + 1 = 9, so e = 9 (a draw from Random(0)).
    drawOutcome(20, {8, 0});
    EXPECT_EQ(std::vector<uint32_t>(random.asked.begin() + 1, random.asked.begin() + 3),
              (std::vector<uint32_t>{9, 0}));
    EXPECT_EQ(vanishing(), ".........\n"
                           ".........\n"
                           ".........\n"
                           ".........\n"
                           ".........\n"
                           ".........\n"
                           ".........\n"
                           ".........\n"
                           "xxxxxxxxx\n");
    EXPECT_EQ(cell(1, 9).TargetX, 1000 - 90); // visited first, from the left
}

// A selected ball that a draw clears takes the selection with it.
TEST_F(Draw, ClearingTheSelectedBallEndsTheSelection) {
    click(5, 3);
    ASSERT_TRUE(game.state().KulkaAnim.Visible);
    drawOutcome(21, {2, 0}); // row 3 only
    EXPECT_FALSE(game.state().KulkaAnim.Visible);
    EXPECT_FALSE(cell(5, 3).Selected);
}

TEST_F(Draw, OutcomeThirtyStartsANewGame) {
    game.setScore(500);
    rules(game).grantOtherColours();
    drawOutcome(30);
    EXPECT_EQ(game.state().FloatText, "RESTART");
    EXPECT_EQ(game.score(), 0);
    EXPECT_EQ(balls(), 3);
    EXPECT_EQ(held(), "");
}

TEST_F(Draw, OutcomeThirtyOneEndsAllBonuses) {
    setBoard({"8........", ".........", "....8....", ".........", ".........", ".........",
              ".........", ".........", "........1"});
    rules(game).SuperBonusClick();
    rules(game).ZmienBonusBomba(5 - game.state().BonusBomba.Tag);
    drawOutcome(31);
    EXPECT_EQ(game.state().FloatText, "END ALL BONUS");
    EXPECT_EQ(held(), "");
    EXPECT_EQ(game.state().Bonus3.Tag, 0);
    EXPECT_EQ(game.state().Bonus5.Tag, 0);
    EXPECT_EQ(game.state().Bonus7.Tag, 0);
    EXPECT_FALSE(game.state().ImageBonus7.Visible);
    for (const LabelModel* l : {&testState(game).LBonus4, &testState(game).LBonus5,
                                &testState(game).LBonus6, &testState(game).LBonus8})
        EXPECT_FALSE(l->Visible) << l->name;
    EXPECT_FALSE(game.state().TimerBonusX3.Enabled);
    EXPECT_EQ(game.state().TimerBonusX3.Tag, 0);
    EXPECT_FALSE(game.state().TimerBonusOOOO.Enabled);
    EXPECT_EQ(game.state().TimerBonusOOOO.Tag, 0);
    // The black bonus ends through its own tick: its balls vanish.
    EXPECT_FALSE(game.state().TimerBonusBlack.Enabled);
    EXPECT_TRUE(cell(1, 1).Hit && cell(5, 3).Hit);
    EXPECT_EQ(preview()[0], 1);
    // The bomb keeps its points (5 less the draw's 3).
    EXPECT_EQ(game.state().BonusBomba.Tag, 2);
    settle();
    EXPECT_EQ(balls(), 1);
}

TEST_F(Draw, EndAllBonusesAlsoDisarmsADeletion) {
    rules(game).grantDeleteOne();
    rules(game).Bonus5Click();
    ASSERT_EQ(game.state().Bonus5.Style, ButtonStyle::btFlat);
    drawOutcome(31);
    EXPECT_EQ(game.state().Bonus5.Style, ButtonStyle::btNormal);
    EXPECT_EQ(game.state().boardCursor, CursorKind::Hand);
    click(1, 1);
    EXPECT_FALSE(cell(1, 1).Hit);
}

TEST_F(Draw, OutcomeThirtyTwoPlacesANewPreviewAtOnce) {
    const int before = balls();
    drawOutcome(32);
    EXPECT_EQ(game.state().FloatText, "+3");
    EXPECT_EQ(balls(), before + 3);
}

// The two moves bonus skips placements whatever asks for them, the draw included; the preview
// is still drawn anew.
TEST_F(Draw, OutcomeThirtyTwoIsSkippedByTwoMoves) {
    testState(game).Bonus3.Tag = 99;
    const int before = balls();
    drawOutcome(32, {0, 0, 0});
    EXPECT_EQ(balls(), before);
    EXPECT_EQ(game.state().Bonus3.Tag, 9);
    EXPECT_EQ(preview(), (std::array<int, 3>{1, 1, 1}));
}

TEST_F(Draw, OutcomesThirtyThreeAndThirtyFourStartTheClock) {
    for (int v : {33, 34}) {
        drawOutcome(v);
        EXPECT_EQ(game.state().FloatText, "Czas");
        EXPECT_EQ(sounds().front(), "Sounderror");
        EXPECT_TRUE(game.state().TimerTrening.Enabled);
        EXPECT_EQ(game.state().TimerTrening.Tag, 180);
        timers.advance(1000);
        EXPECT_EQ(game.state().Bonus1.Caption, "2:59");
        // The next draw stops it.
        drawOutcome(0);
        EXPECT_FALSE(game.state().TimerTrening.Enabled);
        EXPECT_EQ(game.state().TimerTrening.Tag, 0);
    }
}

TEST_F(Draw, OutcomeThirtyFiveFillsTheBoard) {
    emptyBoard();
    // 81 empty cells: Random(40) = 7, 7 / 3 = 2, so three rounds of three balls.
    drawOutcome(35, {7});
    EXPECT_EQ(random.asked[2], 40u);
    EXPECT_EQ(balls(), 9);
    EXPECT_EQ(game.state().FloatText, "");
    EXPECT_EQ(soundsWithoutTicks(),
              (std::vector<std::string>{"Sounderror", "SoundClick", "SoundClick", "SoundClick",
                                        "SoundClick", "SoundClick", "SoundClick"}));
    EXPECT_TRUE(game.mainEnabled());
}

TEST_F(Draw, OutcomeThirtyFiveWithFourEmptyCellsPlacesNothing) {
    setBoard({"123456712", "345671234", "567123456", "712345671", "234567123", "456712345",
              "671234567", "123456712", "34567...."});
    drawOutcome(35);
    EXPECT_EQ(random.asked.size(), 2u); // the outcome's own draws only
    EXPECT_EQ(balls(), 77);
}

// The training level's button is the clock: a click costs bomb points and draws nothing.
TEST_F(Draw, TheTrainingClockButtonTakesPointsWithoutADraw) {
    rules(game).BtnLevel2Click(true);
    rules(game).ZmienBonusBomba(5);
    timers.advance(1000);
    random.asked.clear();
    sounds();
    rules(game).Bonus1Click();
    EXPECT_TRUE(random.asked.empty());
    EXPECT_EQ(game.state().BonusBomba.Tag, 2);
    EXPECT_TRUE(game.state().Bonus1.Enabled);
    EXPECT_EQ(game.state().Bonus1.Caption, "9:59");
    EXPECT_TRUE(game.state().TimerTrening.Enabled);
}

} // namespace
} // namespace marblix::testing
