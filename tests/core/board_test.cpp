// The board model: cell indices, the bounds of the grid tests and the grid rebuild.
#include <gtest/gtest.h>

#include "fixtures.h"

namespace marblix::testing {
namespace {

struct IndexCase {
    int k, x, y;
};

// Indices run row by row from 1, k = (y - 1) * 9 + x. For example, (5, 5) gives 4 * 9 + 5 = 41,
// and (9, 2) gives 18, the last cell of its row.
TEST(CellIndex, MapsBothWays) {
    const IndexCase cases[] = {
        {1, 1, 1}, {9, 9, 1}, {10, 1, 2}, {18, 9, 2}, {41, 5, 5}, {73, 1, 9}, {81, 9, 9},
    };
    for (const IndexCase& c : cases) {
        EXPECT_EQ(cellIndex(c.x, c.y), c.k) << c.x << "," << c.y;
        EXPECT_EQ(cellX(c.k), c.x) << c.k;
        EXPECT_EQ(cellY(c.k), c.y) << c.k;
    }
    // The round trip covers the row ends too, where k is a multiple of 9 and a plain k % 9 would
    // give column 0 instead of 9.
    for (int k = 1; k <= 81; ++k)
        EXPECT_EQ(cellIndex(cellX(k), cellY(k)), k);
}

TEST(CellIndex, BoardCellAccessorUsesTheIndex) {
    Board board;
    // (3, 2) is index 1 * 9 + 3 = 12, so the write through the accessor must show up in
    // BoardCells[12].
    board.cell(3, 2).Colour = 5;
    EXPECT_EQ(board.BoardCells[12].Colour, 5);
}

struct BoundsCase {
    int x, y;
};

// Coordinates outside 1..9, including the 8-bit wrap of 0 − 1, are never free and never black.
TEST(GridTests, OutsideTheBoardIsNeitherFreeNorBlack) {
    Board board;
    // Zero is the code of a free cell. With the whole array zeroed, border included, a false from
    // Sprawdz_poz below can't be blamed on an occupied entry.
    for (auto& column : board.Occupancy)
        for (auto& c : column)
            c = 0;
    const BoundsCase outside[] = {{0, 5},   {10, 5}, {255, 5}, {5, 0}, {5, 10},
                                  {5, 255}, {0, 0},  {10, 10}, {-1, 5}};
    for (const BoundsCase& c : outside) {
        EXPECT_FALSE(board.Sprawdz_poz(c.x, c.y)) << c.x << "," << c.y;
        EXPECT_FALSE(board.Jest_Czarna(c.x, c.y)) << c.x << "," << c.y;
    }
    // Even when the scratch border of the array holds a black code.
    board.Occupancy[0][5] = 8;
    board.Occupancy[5][0] = 8;
    EXPECT_FALSE(board.Jest_Czarna(0, 5));
    EXPECT_FALSE(board.Jest_Czarna(5, 0));
}

TEST(GridTests, FreeAndBlackInsideTheBoard) {
    Board board;
    // Each string is a row, y = 1 at the top, and each character a column; a digit is the ball's
    // colour and a dot an empty cell. The two 8s, the black code, therefore lie at (9, 1) and (1,
    // 9).
    drawBoard(board, {
                         "1.......8",
                         ".........",
                         ".........",
                         ".........",
                         "....7....",
                         ".........",
                         ".........",
                         ".........",
                         "8.......3",
                     });
    board.Uzup_Tab();
    EXPECT_FALSE(board.Sprawdz_poz(1, 1));
    EXPECT_TRUE(board.Sprawdz_poz(2, 1));
    EXPECT_FALSE(board.Sprawdz_poz(9, 1));
    EXPECT_FALSE(board.Sprawdz_poz(5, 5));
    EXPECT_TRUE(board.Sprawdz_poz(9, 8));
    EXPECT_FALSE(board.Jest_Czarna(1, 1));
    EXPECT_TRUE(board.Jest_Czarna(9, 1));
    EXPECT_TRUE(board.Jest_Czarna(1, 9));
    EXPECT_FALSE(board.Jest_Czarna(9, 9));
    EXPECT_FALSE(board.Jest_Czarna(2, 2));
}

TEST(Uzup_Tab, RebuildsTheGridAndEmptiesThePath) {
    Board board;
    drawBoard(board, {
                         "12.......",
                         ".........",
                         ".........",
                         ".........",
                         "....8....",
                         ".........",
                         ".........",
                         ".........",
                         "........7",
                     });
    // Stale scratch state from an earlier move.
    board.Occupancy[3][3] = 4;
    // The stale entries are wrong in both directions: a 4 on an empty cell and a 0 under the ball
    // at (1, 1). The rebuild has to clear as well as fill.
    board.Occupancy[1][1] = 0;
    board.PathLength = 17;
    // Path is used from index 1, so these two entries mark both ends of the range checked below.
    board.Path[1] = {2, 2};
    board.Path[1000] = {9, 9};

    board.Uzup_Tab();

    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y)
            EXPECT_EQ(board.Occupancy[x][y], board.cell(x, y).Colour) << x << "," << y;
    // An emptied path has length 1, not 0.
    EXPECT_EQ(board.PathLength, 1);
    for (int i = 1; i <= 1000; ++i)
        ASSERT_EQ(board.Path[i], (PathCell{0, 0})) << i;
}

// A ball taken by a line keeps its colour until it has vanished, so a rebuild counts it again.
TEST(Uzup_Tab, AVanishingBallCountsAsOccupied) {
    Board board;
    drawBoard(board, {
                         ".........",
                         ".........",
                         ".........",
                         ".........",
                         "...3.....",
                         ".........",
                         ".........",
                         ".........",
                         ".........",
                     });
    board.cell(4, 5).Hit = true;
    board.cell(4, 5).VanishSize = 40;
    // Zeroing the entry means the 3 expected below can only come from the cell's Colour during the
    // rebuild, despite Hit and VanishSize being set.
    board.Occupancy[4][5] = 0;
    board.Uzup_Tab();
    EXPECT_EQ(board.Occupancy[4][5], 3);
    EXPECT_FALSE(board.Sprawdz_poz(4, 5));
}

} // namespace
} // namespace marblix::testing
