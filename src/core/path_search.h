#pragma once
#include "core/board.h"

namespace marblix {

// The ball's route finder. It is not a shortest-path search: it aims at waypoints on the
// straight L-shaped route to the target, walks greedily towards each and falls back to a
// right-hand wall walk with a bounded number of turns. A move is allowed exactly when this
// walk reaches the target. Works on Occupancy and the path buffers only.

// The search proper. Expects Uzup_Tab to have run, the cursor (WalkX, WalkY) on the start
// cell and MovingColour set. Leaves MoveRefused set or Path filled with the raw walk.
void searchPath(Board& board, int sx, int sy, int tx, int ty);

// A move attempt's search from a fresh start: clears the refusal, puts the cursor on the start
// cell, rebuilds the grid (Uzup_Tab), takes the moving ball's code and runs searchPath.
void searchMove(Board& board, int sx, int sy, int tx, int ty);

// One leg: walks the cursor until it stands on a waypoint from WaypointIndex on, or gives up.
void idz_do(Board& board, int tx, int ty);

// True when (x, y) is one of Waypoints[WaypointIndex … 18]; that index becomes WaypointIndex.
bool doszedl(Board& board, int x, int y);

// Appends (x, y) to Path. A full Path refuses the move instead of writing past its end.
void virtualkulka_do(Board& board, int x, int y);

// Smooths Path in place: drops loops, takes straight shortcuts along rows and columns and
// keeps only the start, the corners and the target.
void Sortuj_Droge(Board& board);

} // namespace marblix
