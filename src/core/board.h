#pragma once
#include <array>
#include <cstdint>

namespace marblix {

inline constexpr int BoardSide = 9;
inline constexpr int CellTotal = 81;
inline constexpr int WaypointSlots = 18;
inline constexpr int PathCapacity = 1000;
inline constexpr uint8_t BlackBall = 8;

// Cell index k = (y − 1) · 9 + x, both 1-based.
constexpr int cellIndex(int x, int y) {
    return (y - 1) * BoardSide + x;
}
constexpr int cellX(int k) {
    return k - BoardSide * ((k - 1) / BoardSide);
}
constexpr int cellY(int k) {
    return (k - 1) / BoardSide + 1;
}

// One cell's ball and its sprite state. The record travels with its ball during a move.
struct TBoardCell {
    int32_t DrawX = 0;
    int32_t DrawY = 0;
    int32_t StepX = 0;
    int32_t StepY = 0;
    int32_t TargetX = 0; // also the spin counter while the ball vanishes
    int32_t TargetY = 0;
    int32_t Colour = 0;
    bool Selected = false;
    bool Hit = false;
    bool Moving = false;
    int32_t VanishSize = 0;

    // A line, the bomb or a bonus has taken the ball: it is still drawn while it vanishes, but
    // it is no longer in play.
    bool taken() const { return Colour != 0 && (Hit || VanishSize > 0); }
};

struct PathCell {
    uint8_t x = 0;
    uint8_t y = 0;
    friend bool operator==(PathCell, PathCell) = default;
};

// The board and the scratch state of a move: the working grid and the path buffers. All of it
// is fixed-size, so a path search allocates nothing.
struct Board {
    std::array<TBoardCell, CellTotal + 1> BoardCells{}; // 1 … 81
    uint8_t Occupancy[BoardSide + 1][BoardSide + 1]{};  // [x][y], 1 … 9

    uint8_t BallX = 0;
    uint8_t BallY = 0;
    uint8_t MovingColour = 0;
    bool MoveRefused = false;
    uint8_t WalkX = 0;
    uint8_t WalkY = 0;
    std::array<PathCell, WaypointSlots + 1> Waypoints{}; // 1 … 18
    uint8_t WaypointIndex = 0;
    std::array<PathCell, PathCapacity + 1> Path{}; // 1 … 1000
    uint16_t PathLength = 1;
    bool PathOverflow = false; // a search ran out of Path entries; the move is refused

    TBoardCell& cell(int x, int y) { return BoardCells[cellIndex(x, y)]; }
    const TBoardCell& cell(int x, int y) const { return BoardCells[cellIndex(x, y)]; }

    // Rebuilds Occupancy from the cell records and empties the path.
    void Uzup_Tab();
    bool Sprawdz_poz(int x, int y) const {
        return x >= 1 && x <= BoardSide && y >= 1 && y <= BoardSide && Occupancy[x][y] == 0;
    }
    bool Jest_Czarna(int x, int y) const {
        return x >= 1 && x <= BoardSide && y >= 1 && y <= BoardSide && Occupancy[x][y] == BlackBall;
    }
    // True when one of the 8 neighbours of (x, y) holds a black ball, tested in the game's order.
    bool blackNeighbour(int x, int y) const;
    int emptyCells(int limit = CellTotal) const;
};

} // namespace marblix
