/*
 * Rebuilds the working grid from the cell records and answers questions about the board.
 * blackNeighbour reads that grid, so it sees colours as of the last rebuild, while emptyCells
 * reads the records directly.
 */
#include "core/board.h"

namespace marblix {

void Board::Uzup_Tab() {
    for (auto& column : Occupancy)
        for (auto& code : column)
            code = 0;
    for (int k = 1; k <= CellTotal; ++k) {
        const int32_t colour = BoardCells[k].Colour;
        // Cell 12, for example, lands in [3][2].
        if (colour > 0) Occupancy[cellX(k)][cellY(k)] = static_cast<uint8_t>(colour);
    }
    PathLength = 1;
    Path.fill(PathCell{});
    PathOverflow = false;
}

bool Board::blackNeighbour(int x, int y) const {
    return Jest_Czarna(x + 1, y) || Jest_Czarna(x - 1, y) || Jest_Czarna(x, y - 1) ||
           Jest_Czarna(x, y + 1) || Jest_Czarna(x - 1, y - 1) || Jest_Czarna(x + 1, y + 1) ||
           Jest_Czarna(x + 1, y - 1) || Jest_Czarna(x - 1, y + 1);
}

int Board::emptyCells(int limit) const {
    int count = 0;
    for (int k = 1; k <= CellTotal && count < limit; ++k)
        if (BoardCells[k].Colour == 0) ++count;
    // A result equal to a positive `limit` means at least that many.
    return count;
}

} // namespace marblix
