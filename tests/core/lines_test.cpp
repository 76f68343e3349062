// The line test: which runs count, which balls are taken, the points and their multipliers.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/game_test_access.h"
#include "fixtures.h"

namespace marblix::testing {
namespace {

// Drives Trafiony over small text boards and compares the score, the balls marked as hit, the
// occupancy grid, the sounds and the floating text with what each board should give. It then calls
// lineBonus directly with removed-ball counts and reads which bonuses were switched on. The two
// halves meet in the number of balls counted: it sets the points, and the same number, not the
// points, picks the bonus. Rows of a table share one game, so whatever a row depends on has to be
// set again before its call. That includes emptying the sound record, which sounds() does by
// handing it over.
constexpr Picture None = {
    ".........", ".........", ".........", ".........", ".........",
    ".........", ".........", ".........", ".........",
};

// One board, one call of Trafiony and what must come of it. The expected gain is the count, × 3
// with triple, × 2 with four, kept in 8 bits, then × 2. Four balls with both bonuses give 4 × 3 ×
// 2 = 24, so 48 points.
struct LineCase {
    const char* name;
    Picture rows;
    // Column and row count from 1, starting at the top left of the picture. The code is the colour
    // to search for; it is given separately because it may differ from the ball standing on that
    // cell.
    int x, y, code;
    // Which bonus timers run during the call. The first lets a run of four count and also doubles
    // the points of longer runs; the second triples them.
    bool four, triple;
    int gain; // score added; 0 = no line
    // The clap goes by the balls counted, not by the points: 10 balls for 20 points and 5 balls
    // for 60 points stay silent, while 11 balls for 22 points clap.
    bool clap;
    // Can hold fewer marks than the count behind the gain: black balls are counted but stay, and a
    // ball shared by two runs is counted twice but marked once.
    Picture taken; // 'x' where a ball is taken off
};

class Lines : public GameTest {
  protected:
    // Sets up the board and timers, makes a single call and compares every visible result. The
    // score starts at 100 rather than 0, so that points added can be told from a score
    // overwritten.
    void runCase(const LineCase& c) {
        SCOPED_TRACE(c.name);
        setBoard(c.rows);
        // Both bonus timers are set even when the row wants them off, since the game still carries
        // the state of the row before and a running timer would multiply the points.
        marblix::GameTestAccess::setTimer(game, testState(game).TimerBonusOOOO, c.four);
        marblix::GameTestAccess::setTimer(game, testState(game).TimerBonusX3, c.triple);
        // Switched off first, so that finding it enabled afterwards proves this call started it.
        marblix::GameTestAccess::setTimer(game, testState(game).TimerZnik, false);
        game.setScore(100);
        // A marker text: if it is still there after the call, no points text was written.
        testState(game).FloatText = "before";
        // Throws away sounds recorded so far, so that the clap counted below belongs to this call.
        sounds();

        const bool line = rules(game).Trafiony(c.x, c.y, c.code);

        EXPECT_EQ(line, c.gain != 0);
        EXPECT_EQ(game.score(), 100 + c.gain);
        EXPECT_EQ(game.state().Punkty.Caption, std::to_string(100 + c.gain));
        // Compares the Hit flags only; colours and occupancy are checked separately, because a
        // ball taken off changes the first and the last but not the colour.
        EXPECT_EQ(
            maskText(game.state().board, [](const TBoardCell& cell, int, int) { return cell.Hit; }),
            pictureText(c.taken));
        // Taken balls leave the grid but keep their colour until they have vanished.
        EXPECT_EQ(board(), pictureText(c.rows));
        // Board cells are numbered from 1 and picture rows and columns from 0, hence the shift by
        // one, with the row index first in the picture.
        for (int x = 1; x <= 9; ++x)
            for (int y = 1; y <= 9; ++y) {
                // A hit ball has to be gone from the occupancy grid at once, and every other cell
                // must still match the picture. This also catches balls cleared without being
                // marked.
                const int expected = cell(x, y).Hit ? 0 : codeOf(c.rows[y - 1][x - 1]);
                EXPECT_EQ(game.state().board.Occupancy[x][y], expected) << x << "," << y;
            }
        // The timer starts for any scoring line, even for the all-black rows where no ball is
        // taken.
        EXPECT_EQ(game.state().TimerZnik.Enabled, c.gain != 0);
        const std::vector<std::string> played = sounds();
        // Only the clap is counted, so other sounds may be played by the same call without failing
        // the row.
        EXPECT_EQ(std::count(played.begin(), played.end(), "SoundClap"), c.clap ? 1 : 0);
        if (c.gain != 0) {
            EXPECT_EQ(game.state().FloatText, std::to_string(c.gain));
            EXPECT_EQ(game.state().FloatSize, 15);
            EXPECT_EQ(game.state().FloatFrames, 15);
            // The text sits at the tested ball, not at the middle of the run: cells are 56 wide,
            // so column 5 gives 4 × 56 + 28 + 8 = 260.
            EXPECT_EQ(game.state().FloatX, (c.x - 1) * 56 + 28 + 8);
            EXPECT_EQ(game.state().FloatY, (c.y - 1) * 56 + 28 + 8);
        } else {
            EXPECT_EQ(game.state().FloatText, "before");
        }
    }
};

TEST_F(Lines, Table) {
    // A run is found from whichever of its balls is tested, at an end or inside. In 111182222 the
    // black ball belongs to both runs: 5 + 5 = 10 counted, 20 points, but only the 8 coloured
    // balls are taken. In the cross the shared ball also counts twice, 5 + 6 = 11, though 10 balls
    // leave the board.
    const LineCase cases[] = {
        {"horizontal five",
         {".........", ".........", ".........", ".........", "..11111..", ".........", ".........",
          ".........", "........."},
         5,
         5,
         1,
         false,
         false,
         10,
         false,
         {".........", ".........", ".........", ".........", "..xxxxx..", ".........", ".........",
          ".........", "........."}},
        {"vertical five from the top edge",
         {".2.......", ".2.......", ".2.......", ".2.......", ".2.......", ".3.......", ".........",
          ".........", "........."},
         2,
         1,
         2,
         false,
         false,
         10,
         false,
         {".x.......", ".x.......", ".x.......", ".x.......", ".x.......", ".........", ".........",
          ".........", "........."}},
        {"diagonal down to the right",
         {".........", ".........", "..3......", "...3.....", "....3....", ".....3...", "......3..",
          ".........", "........."},
         7,
         7,
         3,
         false,
         false,
         10,
         false,
         {".........", ".........", "..x......", "...x.....", "....x....", ".....x...", "......x..",
          ".........", "........."}},
        {"diagonal down to the left",
         {"........4", ".......4.", "......4..", ".....4...", "....4....", ".........", ".........",
          ".........", "........."},
         7,
         3,
         4,
         false,
         false,
         10,
         false,
         {"........x", ".......x.", "......x..", ".....x...", "....x....", ".........", ".........",
          ".........", "........."}},
        {"a whole row of nine",
         {"555555555", ".........", ".........", ".........", ".........", ".........", ".........",
          ".........", "........."},
         9,
         1,
         5,
         false,
         false,
         18,
         false,
         {"xxxxxxxxx", ".........", ".........", ".........", ".........", ".........", ".........",
          ".........", "........."}},
        {"four in a row is no line",
         {".........", ".........", ".........", ".........", ".........", ".........", ".........",
          ".........", "1111....."},
         1,
         9,
         1,
         false,
         false,
         0,
         false,
         None},
        {"four in a row while four suffice",
         {".........", ".........", ".........", ".........", ".........", ".........", ".........",
          ".........", "1111....."},
         1,
         9,
         1,
         true,
         false,
         16,
         false,
         {".........", ".........", ".........", ".........", ".........", ".........", ".........",
          ".........", "xxxx....."}},
        {"a run broken by another colour",
         {".........", ".........", "11112111.", ".........", ".........", ".........", ".........",
          ".........", "........."},
         2,
         3,
         1,
         false,
         false,
         0,
         false,
         None},
        {"a black ball inside the run",
         {".........", ".........", ".........", "11811....", ".........", ".........", ".........",
          ".........", "........."},
         1,
         4,
         1,
         false,
         false,
         10,
         false,
         {".........", ".........", ".........", "xx.xx....", ".........", ".........", ".........",
          ".........", "........."}},
        {"black ball joins a red and a blue run",
         {".........", ".........", ".........", ".........", "111182222", ".........", ".........",
          ".........", "........."},
         5,
         5,
         8,
         false,
         false,
         20,
         false,
         {".........", ".........", ".........", ".........", "xxxx.xxxx", ".........", ".........",
          ".........", "........."}},
        {"five and six through one ball",
         {".........", "....1....", "....1....", "....1....", "..11111..", "....1....", "....1....",
          ".........", "........."},
         5,
         5,
         1,
         false,
         false,
         22,
         true,
         {".........", "....x....", "....x....", "....x....", "..xxxxx..", "....x....", "....x....",
          ".........", "........."}},
        {"a short run beside a line is left",
         {".........", "....1....", "....1....", "....1....", "..11111..", ".........", ".........",
          ".........", "........."},
         5,
         5,
         1,
         false,
         false,
         10,
         false,
         {".........", ".........", ".........", ".........", "..xxxxx..", ".........", ".........",
          ".........", "........."}},
        {"the tested ball's own code is not looked at",
         {".........", ".........", ".........", ".........", ".........", "11211....", ".........",
          ".........", "........."},
         3,
         6,
         1,
         false,
         false,
         10,
         false,
         {".........", ".........", ".........", ".........", ".........", "xxxxx....", ".........",
          ".........", "........."}},
        {"triple points",
         {".........", ".........", ".........", ".........", "..66666..", ".........", ".........",
          ".........", "........."},
         3,
         5,
         6,
         false,
         true,
         30,
         false,
         {".........", ".........", ".........", ".........", "..xxxxx..", ".........", ".........",
          ".........", "........."}},
        {"four suffice doubles a five",
         {".........", ".........", ".........", ".........", "..66666..", ".........", ".........",
          ".........", "........."},
         3,
         5,
         6,
         true,
         false,
         20,
         false,
         {".........", ".........", ".........", ".........", "..xxxxx..", ".........", ".........",
          ".........", "........."}},
        {"both bonuses: times six",
         {".........", ".........", ".........", ".........", "..66666..", ".........", ".........",
          ".........", "........."},
         3,
         5,
         6,
         true,
         true,
         60,
         false,
         {".........", ".........", ".........", ".........", "..xxxxx..", ".........", ".........",
          ".........", "........."}},
        {"four with both bonuses",
         {".........", ".........", ".........", ".........", ".........", ".........", ".........",
          ".........", "1111....."},
         4,
         9,
         1,
         true,
         true,
         48,
         false,
         {".........", ".........", ".........", ".........", ".........", ".........", ".........",
          ".........", "xxxx....."}},
        // Every colour finds the whole black row: 7 × 9 = 63 balls, none of them taken.
        {"a black row counts for all seven colours",
         {".........", ".........", ".........", ".........", "888888888", ".........", ".........",
          ".........", "........."},
         5,
         5,
         8,
         false,
         false,
         126,
         true,
         None},
        // 63 × 3 = 189, × 2 = 378, kept in 8 bits: 122, so the score grows by 244.
        {"the points base wraps in 8 bits",
         {".........", ".........", ".........", ".........", "888888888", ".........", ".........",
          ".........", "........."},
         5,
         5,
         8,
         true,
         true,
         244,
         true,
         None},
    };
    for (const LineCase& c : cases)
        runCase(c);
}

// Code 0 is a case of its own: the result is true although nothing is scored, taken or started. A
// caller therefore can't read true as proof that points were added.
TEST_F(Lines, CodeZeroHidesTheSelectionAndReportsALine) {
    // The run covers columns 3 to 6 and the call tests column 7, where code 1 would complete a
    // five. So it is the code, not a lack of balls, that keeps the score at 40.
    setBoard({".........", ".........", ".........", ".........", "..1111...", ".........",
              ".........", ".........", "........."});
    testState(game).KulkaAnim = {true, 23};
    game.setScore(40);
    EXPECT_TRUE(rules(game).Trafiony(7, 5, 0));
    EXPECT_FALSE(game.state().KulkaAnim.Visible);
    EXPECT_EQ(game.score(), 40);
    EXPECT_FALSE(game.state().TimerZnik.Enabled);
    EXPECT_EQ(maskText(game.state().board, [](const TBoardCell& c, int, int) { return c.Hit; }),
              pictureText(None));
}

// Shows the step that clears a single ball: the occupancy drops to 0 and Hit is set, while Colour
// stays at 2 so the ball can still be drawn as it vanishes.
TEST_F(Lines, TakingABallOff) {
    setBoard({"2.......8", ".........", ".........", ".........", ".........", ".........",
              ".........", ".........", "........."});
    rules(game).Kulka_Trafiona(1, 1);
    EXPECT_EQ(game.state().board.Occupancy[1][1], 0);
    EXPECT_TRUE(cell(1, 1).Hit);
    EXPECT_EQ(cell(1, 1).Colour, 2);
    // A black ball ignores the same call, which is why the table above has black balls that score
    // but are not taken.
    rules(game).Kulka_Trafiona(9, 1);
    EXPECT_EQ(game.state().board.Occupancy[9][1], 8);
    EXPECT_FALSE(cell(9, 1).Hit);
}

// The count goes to the line-bonus rule: six balls give the random bonus, except on the
// children's level.
TEST_F(Lines, TheCountFeedsTheLineBonusRule) {
    // Six balls are worth 12 points, and a count of 12 would grant triple points instead. Bonus1
    // coming on thus shows that the count is passed on, not the score.
    const Picture six = {".........", ".........", ".........", ".........", "...111111",
                         ".........", ".........", ".........", "........."};
    setBoard(six);
    EXPECT_TRUE(rules(game).Trafiony(9, 5, 1));
    EXPECT_TRUE(game.state().Bonus1.Enabled);

    // Without this reset Bonus1 would still be on from the first half and the last check would
    // fail.
    rules(game).resetBonusPanel();
    testState(game).ColourCount = 3;
    // The first call took the six balls off, so the board has to be laid again.
    setBoard(six);
    EXPECT_TRUE(rules(game).Trafiony(9, 5, 1));
    EXPECT_FALSE(game.state().Bonus1.Enabled);
}

// What one removed-ball count grants on a level with seven colours: R random, O other colours,
// T two moves, U undo, C remove colour, D delete one ball, X triple points, F four suffice,
// B black ball, S super bonus.
struct GrantCase {
    int removed;
    // Letters must stand in the order in which granted() tests the bonuses, R O T U C D X F B S,
    // because the two strings are compared as they are.
    const char* grants;
};

class LineBonusRule : public GameTest {
  protected:
    // Turns the enabled bonuses into letters and, on the way, checks the tag, caption and
    // visibility that belong to each. These values hold only right after a fresh grant with the
    // preview at 1, 2, 3 and, for a colour bonus, a scripted draw of 4, so callers have to prepare
    // both.
    std::string granted() {
        std::string s;
        if (game.state().Bonus1.Enabled) s += 'R';
        if (game.state().Bonus2.Enabled) s += 'O';
        if (game.state().Bonus3.Enabled) {
            s += 'T';
            EXPECT_EQ(game.state().Bonus3.Tag, 1);
        }
        if (game.state().Bonus9.Enabled) s += 'U';
        if (game.state().Bonus7.Enabled) {
            s += 'C';
            EXPECT_EQ(game.state().Bonus7.Tag, 5); // the scripted draw 4, plus 1
            EXPECT_EQ(game.state().ImageBonus7.Code, 5);
            EXPECT_TRUE(game.state().ImageBonus7.Visible);
        }
        if (game.state().Bonus5.Enabled) {
            s += 'D';
            EXPECT_EQ(game.state().Bonus5.Tag, 3);
            EXPECT_EQ(game.state().LBonus5.Caption, "x3");
            EXPECT_TRUE(game.state().LBonus5.Visible);
        }
        if (game.state().Bonus4.Enabled) {
            s += 'X';
            EXPECT_TRUE(game.state().TimerBonusX3.Enabled);
            // The tag holds the seconds left, and the caption shows the same time as minutes and
            // seconds: 180 is 3:00.
            EXPECT_EQ(game.state().TimerBonusX3.Tag, 180);
            EXPECT_EQ(game.state().LBonus4.Caption, "(3:00)");
            EXPECT_TRUE(game.state().LBonus4.Visible);
        }
        if (game.state().Bonus6.Enabled) {
            s += 'F';
            EXPECT_TRUE(game.state().TimerBonusOOOO.Enabled);
            EXPECT_EQ(game.state().TimerBonusOOOO.Tag, 30);
            EXPECT_EQ(game.state().LBonus6.Caption, "(0:30)");
            EXPECT_TRUE(game.state().LBonus6.Visible);
        }
        if (game.state().Bonus8.Enabled) {
            s += 'B';
            EXPECT_TRUE(game.state().TimerBonusBlack.Enabled);
            EXPECT_EQ(game.state().TimerBonusBlack.Tag, 180);
            EXPECT_TRUE(game.state().LBonus8.Visible);
            // Only the outer two preview balls turn black; the middle one keeps its 2. The glyphs
            // on the form have to follow the preview.
            EXPECT_EQ(preview(), (std::array<int, 3>{8, 2, 8}));
            EXPECT_EQ(game.state().KNew1.Glyph, 8);
            EXPECT_EQ(game.state().KNew3.Glyph, 8);
        } else {
            // Every other grant must leave the preview alone, which is why it is set to 1, 2, 3
            // before each call.
            EXPECT_EQ(preview(), (std::array<int, 3>{1, 2, 3}));
        }
        if (game.state().SuperBonus.Enabled) s += 'S';
        return s;
    }
};

TEST_F(LineBonusRule, GrantsByRemovedCount) {
    // Counts 6 to 14 grant one bonus each, and 15 to 18 a growing set that never includes F. From
    // 19 on the super bonus stands alone instead of being added to the others.
    const GrantCase cases[] = {
        {0, ""},          {1, ""},   {5, ""},     {6, "R"},       {7, "O"},
        {8, "T"},         {9, "U"},  {10, "C"},   {11, "D"},      {12, "X"},
        {13, "F"},        {14, "B"}, {15, "ROB"}, {16, "ROTUCB"}, {17, "ROTUCDB"},
        {18, "ROTUCDXB"}, {19, "S"}, {20, "S"},   {63, "S"},
    };
    // Two colour counts show that the grants stay the same while the range of the colour draw
    // follows the level. The draw of 4 is below both, so code 5 comes out each time.
    for (int colours : {7, 5}) {
        for (const GrantCase& c : cases) {
            // Grants stay on until the panel is reset; without this the letters of earlier rows
            // would pile up.
            rules(game).resetBonusPanel();
            testState(game).ColourCount = colours;
            setPreview(1, 2, 3);
            random.asked.clear();
            random.script = {4};
            sounds();
            rules(game).lineBonus(c.removed);
            EXPECT_EQ(granted(), c.grants) << colours << " colours, removed " << c.removed;
            // A random number may be asked for only when a colour has to be chosen, at 10, 16, 17
            // and 18. One extra draw elsewhere would shift the numbers that later draws get.
            const bool colourDrawn = std::string(c.grants).find('C') != std::string::npos;
            EXPECT_EQ(random.asked, colourDrawn
                                        ? std::vector<uint32_t>{static_cast<uint32_t>(colours)}
                                        : std::vector<uint32_t>{})
                << "removed " << c.removed;
            // Only the super bonus has a sound here; the smaller grants are silent.
            EXPECT_EQ(sounds(), c.removed >= 19 ? std::vector<std::string>{"SoundBonus"}
                                                : std::vector<std::string>{})
                << "removed " << c.removed;
            random.script.clear();
        }
    }
}

TEST_F(LineBonusRule, NothingWithThreeColours) {
    // Goes well past 19 to show that even the super bonus is withheld.
    for (int removed = 0; removed <= 40; ++removed) {
        rules(game).resetBonusPanel();
        testState(game).ColourCount = 3;
        setPreview(1, 2, 3);
        rules(game).lineBonus(removed);
        EXPECT_EQ(granted(), "") << removed;
        EXPECT_TRUE(sounds().empty()) << removed;
    }
}

// Held already, the random bonus raises its chance level and pays a bomb point instead.
TEST_F(LineBonusRule, RandomBonusGrantedWhileHeld) {
    const char* captions[] = {"?", "??", "???", "???", "???"};
    // The panel is not reset between rounds, as the repeated grant is the point. The first only
    // switches the bonus on; each later one adds a bomb point, and the caption stops growing at
    // three marks while the points go on to 4.
    for (int i = 0; i < 5; ++i) {
        rules(game).lineBonus(6);
        EXPECT_TRUE(game.state().Bonus1.Enabled);
        EXPECT_EQ(game.state().Bonus1.Caption, captions[i]) << i;
        EXPECT_EQ(game.state().BonusBomba.Tag, i) << i;
        EXPECT_EQ(game.state().BonusBomba.Caption, std::to_string(i)) << i;
        EXPECT_EQ(game.state().BonusBomba.Enabled, i > 0) << i;
    }
}

// A running black bonus only has its countdown set back: the preview keeps its colours.
TEST_F(LineBonusRule, BlackGrantedWhileRunning) {
    rules(game).lineBonus(14);
    // Five seconds take the tag from 180 to 175, so a countdown set back can be told from one left
    // alone.
    timers.advance(5000);
    EXPECT_EQ(game.state().TimerBonusBlack.Tag, 175);
    // The first grant blackened the outer balls. Plain colours are put back so that a second
    // blackening would show up as 8, 2, 8.
    setPreview(1, 2, 3);
    rules(game).lineBonus(14);
    EXPECT_EQ(game.state().TimerBonusBlack.Tag, 180);
    EXPECT_EQ(game.state().LBonus8.Caption, "(3:00)");
    EXPECT_EQ(preview(), (std::array<int, 3>{1, 2, 3}));
}

} // namespace
} // namespace marblix::testing
