// The line test: which runs count, which balls are taken, the points and their multipliers.
#include <gtest/gtest.h>

#include <algorithm>

#include "fixtures.h"

namespace marblix::testing {
namespace {

constexpr Picture None = {
    ".........", ".........", ".........", ".........", ".........",
    ".........", ".........", ".........", ".........",
};

struct LineCase {
    const char* name;
    Picture rows;
    int x, y, code;
    bool four, triple;
    int gain; // score added; 0 = no line
    bool clap;
    Picture taken; // 'x' where a ball is taken off
};

class Lines : public GameTest {
  protected:
    void runCase(const LineCase& c) {
        SCOPED_TRACE(c.name);
        setBoard(c.rows);
        game.setTimer(game.TimerBonusOOOO, c.four);
        game.setTimer(game.TimerBonusX3, c.triple);
        game.setTimer(game.TimerZnik, false);
        game.setScore(100);
        game.FloatText = "before";
        sounds();

        const bool line = game.Trafiony(c.x, c.y, c.code);

        EXPECT_EQ(line, c.gain != 0);
        EXPECT_EQ(game.score(), 100 + c.gain);
        EXPECT_EQ(game.Punkty.Caption, std::to_string(100 + c.gain));
        EXPECT_EQ(maskText(game.board, [](const TBoardCell& cell, int, int) { return cell.Hit; }),
                  pictureText(c.taken));
        // Taken balls leave the grid but keep their colour until they have vanished.
        EXPECT_EQ(board(), pictureText(c.rows));
        for (int x = 1; x <= 9; ++x)
            for (int y = 1; y <= 9; ++y) {
                const int expected = cell(x, y).Hit ? 0 : codeOf(c.rows[y - 1][x - 1]);
                EXPECT_EQ(game.board.Occupancy[x][y], expected) << x << "," << y;
            }
        EXPECT_EQ(game.TimerZnik.Enabled, c.gain != 0);
        const std::vector<std::string> played = sounds();
        EXPECT_EQ(std::count(played.begin(), played.end(), "SoundClap"), c.clap ? 1 : 0);
        if (c.gain != 0) {
            EXPECT_EQ(game.FloatText, std::to_string(c.gain));
            EXPECT_EQ(game.FloatSize, 15);
            EXPECT_EQ(game.FloatFrames, 15);
            EXPECT_EQ(game.FloatX, (c.x - 1) * 56 + 28 + 8);
            EXPECT_EQ(game.FloatY, (c.y - 1) * 56 + 28 + 8);
        } else {
            EXPECT_EQ(game.FloatText, "before");
        }
    }
};

TEST_F(Lines, Table) {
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

TEST_F(Lines, CodeZeroHidesTheSelectionAndReportsALine) {
    setBoard({".........", ".........", ".........", ".........", "..1111...", ".........",
              ".........", ".........", "........."});
    game.KulkaAnim = {true, 23};
    game.setScore(40);
    EXPECT_TRUE(game.Trafiony(7, 5, 0));
    EXPECT_FALSE(game.KulkaAnim.Visible);
    EXPECT_EQ(game.score(), 40);
    EXPECT_FALSE(game.TimerZnik.Enabled);
    EXPECT_EQ(maskText(game.board, [](const TBoardCell& c, int, int) { return c.Hit; }),
              pictureText(None));
}

TEST_F(Lines, TakingABallOff) {
    setBoard({"2.......8", ".........", ".........", ".........", ".........", ".........",
              ".........", ".........", "........."});
    game.Kulka_Trafiona(1, 1);
    EXPECT_EQ(game.board.Occupancy[1][1], 0);
    EXPECT_TRUE(cell(1, 1).Hit);
    EXPECT_EQ(cell(1, 1).Colour, 2);
    game.Kulka_Trafiona(9, 1);
    EXPECT_EQ(game.board.Occupancy[9][1], 8);
    EXPECT_FALSE(cell(9, 1).Hit);
}

// The count goes to the line-bonus rule: six balls give the random bonus, except on the
// children's level.
TEST_F(Lines, TheCountFeedsTheLineBonusRule) {
    const Picture six = {".........", ".........", ".........", ".........", "...111111",
                         ".........", ".........", ".........", "........."};
    setBoard(six);
    EXPECT_TRUE(game.Trafiony(9, 5, 1));
    EXPECT_TRUE(game.Bonus1.Enabled);

    game.resetBonusPanel();
    game.ColourCount = 3;
    setBoard(six);
    EXPECT_TRUE(game.Trafiony(9, 5, 1));
    EXPECT_FALSE(game.Bonus1.Enabled);
}

} // namespace
} // namespace marblix::testing
