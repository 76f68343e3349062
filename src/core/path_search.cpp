/*
 * Finds a walk for a ball over the free cells of a board and then reduces it to its corners.
 * searchMove prepares the board and calls searchPath, which lays waypoints and has idz_do walk to
 * them leg by leg; doszedl ends a leg and virtualkulka_do records each cell. The state lives in
 * the Board: path entries count from 1, PathLength is the index just past the last one, and x = 0
 * marks an empty or dropped entry. Failure travels through MoveRefused, to be checked before
 * Sortuj_Droge smooths the path.
 */
#include "core/path_search.h"

#include <cstdlib>

namespace marblix {

namespace {

enum Heading { Up, Right, Down, Left };

constexpr int TurnsPerAttempt = 50;
constexpr int Attempts = 4;

// Closes the gaps left by dropped entries; write never passes read, so this works in place and
// keeps the order. With entries 1 to 5 and entry 3 dropped, 4 and 5 move down, slot 5 is emptied
// and PathLength goes from 6 to 5.
void compact(Board& b) {
    int write = 1;
    for (int read = 1; read < b.PathLength; ++read) {
        if (b.Path[read].x != 0) b.Path[write++] = b.Path[read];
    }
    for (int i = write; i < b.PathLength; ++i)
        b.Path[i] = PathCell{};
    b.PathLength = static_cast<uint16_t>(write);
}

// Shortcuts along a row (horizontal) or a column: the farthest later entry on the same line
// with only free cells in between replaces the detour by the straight cells.
void shortcuts(Board& b, bool horizontal) {
    const int last = b.PathLength - 1;
    for (int i = 1; i <= last; ++i) {
        const PathCell from = b.Path[i];
        if (from.x == 0) continue;
        for (int j = last; j >= i + 2; --j) {
            const PathCell to = b.Path[j];
            if (to.x == 0) continue;
            const bool sameLine = horizontal ? to.y == from.y : to.x == from.x;
            if (!sameLine) continue;
            const int a = horizontal ? from.x : from.y;
            const int z = horizontal ? to.x : to.y;
            const int dir = z > a ? 1 : -1;
            bool free = true;
            for (int v = a + dir; v != z && free; v += dir)
                free = horizontal ? b.Sprawdz_poz(v, from.y) : b.Sprawdz_poz(from.x, v);
            if (!free) continue;
            // The straight cells fit into the detour's slots because a walk in single steps needs
            // at least as many. From x = 2 at entry 1 to x = 5 at entry 6, cells 3 and 4 go into
            // entries 2 and 3, and entries 4 and 5 are dropped.
            int e = i + 1;
            for (int v = a + dir; v != z; v += dir, ++e) {
                b.Path[e] = horizontal ? PathCell{static_cast<uint8_t>(v), from.y}
                                       : PathCell{from.x, static_cast<uint8_t>(v)};
            }
            for (; e <= j - 1; ++e)
                b.Path[e] = PathCell{};
            break; // nearer entries would rewrite the same cells
        }
    }
    compact(b);
}

// Drops the middle entries of straight runs in one direction (dx, dy).
void straightRuns(Board& b, int dx, int dy) {
    const int L = b.PathLength;
    auto further = [dx, dy](PathCell a, PathCell c) {
        return dx != 0 ? (c.x - a.x) * dx > 0 : (c.y - a.y) * dy > 0;
    };
    for (int o = 1; o < L; ++o) {
        const PathCell origin = b.Path[o];
        if (origin.x == 0) continue;
        for (int e = o + 1; e < L - 1; ++e) {
            const PathCell p = b.Path[e];
            const bool inLine = dx != 0 ? p.y == origin.y : p.x == origin.x;
            // An entry goes only when its successor lies further the same way, so corners stay,
            // and the bound L - 1 keeps the target. For x = 2, 3, 4, 5 in one row with dx = 1, the
            // cells 3 and 4 go.
            if (!(further(origin, p) && further(p, b.Path[e + 1]) && inLine)) break;
            b.Path[e] = PathCell{};
        }
    }
    compact(b);
}

} // namespace

void virtualkulka_do(Board& b, int x, int y) {
    if (b.PathLength > PathCapacity) {
        b.PathOverflow = true;
        b.MoveRefused = true;
        return;
    }
    b.Path[b.PathLength] = PathCell{static_cast<uint8_t>(x), static_cast<uint8_t>(y)};
    ++b.PathLength;
}

// Later waypoints count too, so a walk that comes upon one skips those in between: with
// WaypointIndex 2 and the cursor on waypoint 5, the index becomes 5 and searchPath goes on with 6.
bool doszedl(Board& b, int x, int y) {
    for (int i = b.WaypointIndex; i <= WaypointSlots; ++i) {
        if (b.Waypoints[i].x == x && b.Waypoints[i].y == y) {
            b.WaypointIndex = static_cast<uint8_t>(i);
            return true;
        }
    }
    return false;
}

void idz_do(Board& b, int tx, int ty) {
    int x = b.WalkX;
    int y = b.WalkY;
    auto finish = [&](bool reached) {
        b.WalkX = static_cast<uint8_t>(x);
        b.WalkY = static_cast<uint8_t>(y);
        return reached;
    };
    // Appends the cursor and tells whether the leg is over (a waypoint or a full Path).
    auto visit = [&]() {
        virtualkulka_do(b, x, y);
        return b.PathOverflow || doszedl(b, x, y);
    };

    // Greedy phase: every step brings the cursor closer, so it ends by itself.
    for (;;) {
        if (visit()) return (void)finish(true);
        if (y > ty && b.Sprawdz_poz(x, y - 1))
            --y;
        else if (y < ty && b.Sprawdz_poz(x, y + 1))
            ++y;
        else if (x > tx && b.Sprawdz_poz(x - 1, y))
            --x;
        else if (x < tx && b.Sprawdz_poz(x + 1, y))
            ++x;
        else
            break;
    }

    // Right-hand wall walk: four start headings, 50 turns each.
    Heading heading = Left;
    int attempt = 1;
    int turns = 0;
    // Where the greedy phase got stuck. Each new attempt starts here with the path cut back to
    // this length, so the cells of a failed attempt do not stay in it.
    const int savedX = x, savedY = y;
    const uint16_t savedLength = b.PathLength;
    for (;;) {
        if (++turns > TurnsPerAttempt) {
            turns = 0;
            if (++attempt > Attempts) {
                b.MoveRefused = true;
                return (void)finish(false);
            }
            static constexpr Heading starts[] = {Left, Down, Right, Up};
            heading = starts[attempt - 1];
            x = savedX;
            y = savedY;
            b.PathLength = savedLength;
        }
        if (visit()) return (void)finish(true);
        switch (heading) {
        case Up:
            // y grows downwards, so the right hand is x + 1 here. The walk goes straight while
            // that side is closed and the way ahead free, then turns right if it can, else left,
            // else round on the spot. The other cases are the same rule rotated.
            while (b.Sprawdz_poz(x, y - 1) && !b.Sprawdz_poz(x + 1, y)) {
                --y;
                if (visit()) return (void)finish(true);
            }
            if (b.Sprawdz_poz(x + 1, y))
                heading = Right, ++x;
            else if (b.Sprawdz_poz(x - 1, y))
                heading = Left, --x;
            else
                heading = Down;
            break;
        case Right:
            while (b.Sprawdz_poz(x + 1, y) && !b.Sprawdz_poz(x, y + 1)) {
                ++x;
                if (visit()) return (void)finish(true);
            }
            if (b.Sprawdz_poz(x, y + 1))
                heading = Down, ++y;
            else if (b.Sprawdz_poz(x, y - 1))
                heading = Up, --y;
            else
                heading = Left;
            break;
        case Down:
            while (b.Sprawdz_poz(x, y + 1) && !b.Sprawdz_poz(x - 1, y)) {
                ++y;
                if (visit()) return (void)finish(true);
            }
            if (b.Sprawdz_poz(x - 1, y))
                heading = Left, --x;
            else if (b.Sprawdz_poz(x + 1, y))
                heading = Right, ++x;
            else
                heading = Up;
            break;
        case Left:
            while (b.Sprawdz_poz(x - 1, y) && !b.Sprawdz_poz(x, y - 1)) {
                --x;
                if (visit()) return (void)finish(true);
            }
            if (b.Sprawdz_poz(x, y - 1))
                heading = Up, --y;
            else if (b.Sprawdz_poz(x, y + 1))
                heading = Down, ++y;
            else
                heading = Right;
            break;
        }
    }
}

void searchPath(Board& b, int sx, int sy, int tx, int ty) {
    if (b.MovingColour == BlackBall) {
        // Emptied before the test, so the moving ball is off the grid when the target's neighbours
        // are judged.
        b.Occupancy[sx][sy] = 0;
        if (b.blackNeighbour(tx, ty)) {
            b.MoveRefused = true;
            return;
        }
    }
    b.Occupancy[sx][sy] = 0;

    // Waypoints along the L-shaped route, vertical part first; occupied cells are skipped.
    b.Waypoints.fill(PathCell{});
    int count = 0;
    int px = sx, py = sy;
    // From (2, 2) to (4, 4) over free cells this gives (2, 2), (2, 3), (2, 4), (3, 4) and, added
    // untested after the loop, the target: five waypoints from slot 1 on.
    while (px != tx || py != ty) {
        if (b.Sprawdz_poz(px, py))
            b.Waypoints[++count] = PathCell{static_cast<uint8_t>(px), static_cast<uint8_t>(py)};
        if (ty < py)
            --py;
        else if (ty > py)
            ++py;
        else if (tx < px)
            --px;
        else
            ++px;
    }
    b.Waypoints[++count] = PathCell{static_cast<uint8_t>(tx), static_cast<uint8_t>(ty)};

    b.WalkX = static_cast<uint8_t>(sx);
    b.WalkY = static_cast<uint8_t>(sy);
    b.WaypointIndex = 1;
    // Once a leg has failed the attempt is refused whatever the later legs do, so they are not
    // walked.
    while (b.WaypointIndex <= WaypointSlots && b.Waypoints[b.WaypointIndex].x != 0 &&
           !b.MoveRefused) {
        const PathCell aim = b.Waypoints[b.WaypointIndex];
        idz_do(b, aim.x, aim.y);
        // idz_do leaves the index on the waypoint it reached; after the target this steps to an
        // empty slot or past the last one, which ends the loop.
        ++b.WaypointIndex;
    }
}

void searchMove(Board& b, int sx, int sy, int tx, int ty) {
    b.MoveRefused = false;
    b.WalkX = static_cast<uint8_t>(sx);
    b.WalkY = static_cast<uint8_t>(sy);
    b.Uzup_Tab();
    // Read after Uzup_Tab has rebuilt the grid and before searchPath empties the start cell.
    b.MovingColour = b.Occupancy[sx][sy];
    searchPath(b, sx, sy, tx, ty);
}

void Sortuj_Droge(Board& b) {
    // Loops: keep the first visit of a cell, drop everything up to its last visit.
    const int L = b.PathLength;
    for (int f = 1; f < L; ++f) {
        const PathCell cell = b.Path[f];
        if (cell.x == 0) continue;
        int last = 0;
        for (int j = L - 1; j > f; --j) {
            if (b.Path[j] == cell) {
                last = j;
                break;
            }
        }
        // Clearing x alone is enough, as a dropped entry can no longer equal a cell whose x is not
        // 0. A B C B D becomes A B D; without a repeat last is 0 and nothing is cleared.
        for (int j = f + 1; j <= last; ++j)
            b.Path[j].x = 0;
    }
    compact(b);
    // Shortcuts come before the runs are thinned, since they need the slots of the single steps to
    // write into.
    shortcuts(b, true);
    shortcuts(b, false);
    straightRuns(b, 1, 0);
    straightRuns(b, 0, 1);
    straightRuns(b, -1, 0);
    straightRuns(b, 0, -1);
}

} // namespace marblix
