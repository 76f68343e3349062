// The route finder: waypoints, the greedy walk, the right-hand wall walk with its four
// attempts, the black-ball rule and the smoothing of the walk into straight segments.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "core/game_test_access.h"
#include "core/path_search.h"
#include "fixtures.h"

namespace marblix::testing {
namespace {

// ---------------------------------------------------------------------------------------------
// A second, independent walker written from the game's rules, used as the oracle of the sweep
// below. It keeps the raw walk in a vector, so it can also say when a walk would outgrow the
// game's fixed buffer.

struct RefCell {
    // x 0 marks an unused or removed entry, which works because board cells count from 1.
    int x = 0, y = 0;
    bool operator==(const RefCell&) const = default;
};

// One object serves one search: refused, raw and waypoints are only added to and never cleared, so
// the sweep builds a new walker for each board. It shares no search code with the game, and a
// mistake in one is therefore unlikely to be repeated in the other.
class ReferenceWalker {
  public:
    // Takes a copy of the colours, so search can empty the start cell without touching the game's
    // board.
    explicit ReferenceWalker(const Board& board) {
        for (int x = 1; x <= 9; ++x)
            for (int y = 1; y <= 9; ++y)
                occ_[x][y] = board.cell(x, y).Colour;
    }

    bool refused = false;
    std::vector<RefCell> raw;      // the walk, start first
    std::vector<RefCell> smoothed; // after smoothing (accepted walks only)
    std::vector<RefCell> waypoints;

    // Plans waypoints along the straight route, walks from one to the next with leg(), and smooths
    // the walk if no leg gave up. The target has to be an empty cell, since nothing here tests it.
    void search(int sx, int sy, int tx, int ty) {
        const int moving = occ_[sx][sy];
        if (moving == 8) {
            // The moving ball is lifted before its target's neighbours are examined; otherwise a
            // black ball going from 5,5 to 6,5 would be refused because of itself. Neighbours
            // beyond the edge count as not black.
            occ_[sx][sy] = 0;
            const int n[8][2] = {{1, 0},   {-1, 0}, {0, -1}, {0, 1},
                                 {-1, -1}, {1, 1},  {1, -1}, {-1, 1}};
            for (auto& d : n)
                if (black(tx + d[0], ty + d[1])) {
                    refused = true;
                    return;
                }
        }
        // Balls of other colours are lifted here. The start must be free during the walk, because
        // a detour may lead back across it.
        occ_[sx][sy] = 0;
        wp_.fill({});
        // Slots count from 1. The longest route, corner to corner, has 16 steps and so 17 cells,
        // which leaves slot 18 at 0,0 as the end mark.
        int px = sx, py = sy, n = 1;
        while (px != tx || py != ty) {
            // The route runs first along the column, then along the row. Taken cells are left out
            // of the list but not avoided in planning: getting round them is the job of leg().
            if (free(px, py)) wp_[n++] = {px, py};
            if (ty < py)
                --py;
            else if (ty > py)
                ++py;
            else if (tx < px)
                --px;
            else
                ++px;
        }
        // The target is added outside the loop, so it is the last waypoint even when cells before
        // it were skipped.
        wp_[n] = {tx, ty};
        for (int i = 1; i <= 18 && wp_[i].x != 0; ++i)
            waypoints.push_back(wp_[i]);
        cx_ = sx;
        cy_ = sy;
        wi_ = 1;
        // leg() may move wi_ forward itself when it meets a later waypoint, and the increment then
        // goes on from there. A leg that gives up does not end the loop: the remaining legs still
        // lengthen raw, while refused stays set.
        while (wi_ <= 18 && wp_[wi_].x != 0) {
            leg(wp_[wi_].x, wp_[wi_].y);
            ++wi_;
        }
        if (!refused) smooth();
    }

  private:
    enum Heading { None, Up, Right, Down, Left };

    int occ_[11][11]{};
    std::array<RefCell, 19> wp_{};
    int wi_ = 1, cx_ = 0, cy_ = 0;

    // Cells outside 1 to 9 are not free, so the walker treats the edge of the board like a wall.
    // The range is tested before the array is read.
    bool free(int x, int y) const { return x >= 1 && x <= 9 && y >= 1 && y <= 9 && !occ_[x][y]; }
    bool black(int x, int y) const {
        return x >= 1 && x <= 9 && y >= 1 && y <= 9 && occ_[x][y] == 8;
    }
    // Looks from the current waypoint to the end of the list, so meeting a later one counts as
    // arrival. If waypoint 3 is wanted and the walker stands on waypoint 5, wi_ becomes 5 and the
    // search goes on with 6. Unused slots hold 0,0, where the walker never stands.
    bool arrived() {
        for (int i = wi_; i <= 18; ++i)
            if (wp_[i] == RefCell{cx_, cy_}) {
                wi_ = i;
                return true;
            }
        return false;
    }
    // Records the position before testing it, so the arrival cell is in the walk too. As the next
    // leg starts by recording the same cell again, raw holds repeats that smooth() has to remove.
    bool put() {
        raw.push_back({cx_, cy_});
        return arrived();
    }

    // Walks to one waypoint in two stages. The greedy stage takes only steps that bring it nearer,
    // vertical ones first, so it cannot run for ever. When no such step is free, the wall walk
    // takes over from that cell.
    void leg(int tx, int ty) {
        for (;;) {
            if (put()) return;
            if (cy_ > ty && free(cx_, cy_ - 1))
                --cy_;
            else if (cy_ < ty && free(cx_, cy_ + 1))
                ++cy_;
            else if (cx_ > tx && free(cx_ - 1, cy_))
                --cx_;
            else if (cx_ < tx && free(cx_ + 1, cy_))
                ++cx_;
            else
                break;
        }
        // Position and length of the walk are remembered here, so that a failed attempt can be
        // undone completely. The cell the greedy stage stopped on is already in raw and stays
        // there.
        Heading heading = Left;
        int attempt = 1, turns = 0;
        const int rx = cx_, ry = cy_;
        const size_t rlen = raw.size();
        while (heading != None) {
            // Counts passes of this loop, not cells; one pass may follow a wall over several
            // cells. The first attempt gets 50 passes. The later ones get 51, because the pass
            // that sets the count back to 0 also walks.
            if (++turns > 50) {
                turns = 0;
                // The fifth attempt is never walked. The return comes before the position and
                // length are restored, so the cells of the fourth attempt stay in raw.
                if (++attempt == 5) {
                    refused = true;
                    return;
                }
                // The attempts start heading left, down, right and up. A different first heading
                // can put the walker on another wall, which is why a later attempt may succeed
                // from the same cell.
                heading = attempt == 2 ? Down : attempt == 3 ? Right : Up;
                cx_ = rx;
                cy_ = ry;
                raw.resize(rlen);
            }
            if (put()) return;
            // In all four cases the walker goes ahead while the way is free and the cell on its
            // right hand is taken. Then it turns right if it can, else left, else back. Right is x
            // + 1 when heading up, y + 1 when heading right, x - 1 when heading down and y - 1
            // when heading left.
            switch (heading) {
            case Up:
                while (free(cx_, cy_ - 1) && !free(cx_ + 1, cy_)) {
                    --cy_;
                    if (put()) return;
                }
                // A turn includes one step, and the new cell is recorded by put() at the top of
                // the next pass. In the open the right side is free each time, so the walker turns
                // on every pass and circles through four cells until the pass limit ends the
                // attempt.
                if (free(cx_ + 1, cy_))
                    heading = Right, ++cx_;
                else if (free(cx_ - 1, cy_))
                    heading = Left, --cx_;
                else
                    heading = Down;
                // When neither side is free only the heading changes. The next pass then records
                // the same cell once more, another source of repeats in raw.
                break;
            case Right:
                while (free(cx_ + 1, cy_) && !free(cx_, cy_ + 1)) {
                    ++cx_;
                    if (put()) return;
                }
                if (free(cx_, cy_ + 1))
                    heading = Down, ++cy_;
                else if (free(cx_, cy_ - 1))
                    heading = Up, --cy_;
                else
                    heading = Left;
                break;
            case Down:
                while (free(cx_, cy_ + 1) && !free(cx_ - 1, cy_)) {
                    ++cy_;
                    if (put()) return;
                }
                if (free(cx_ - 1, cy_))
                    heading = Left, --cx_;
                else if (free(cx_ + 1, cy_))
                    heading = Right, ++cx_;
                else
                    heading = Up;
                break;
            case Left:
                while (free(cx_ - 1, cy_) && !free(cx_, cy_ - 1)) {
                    --cx_;
                    if (put()) return;
                }
                if (free(cx_, cy_ - 1))
                    heading = Up, --cy_;
                else if (free(cx_, cy_ + 1))
                    heading = Down, ++cy_;
                else
                    heading = Right;
                break;
            case None:
                break;
            }
        }
    }

    // Entries with x = 0 are removed ones.
    static void compact(std::vector<RefCell>& p) {
        std::erase_if(p, [](const RefCell& c) { return c.x == 0; });
    }

    // For each cell, finds the last later cell of the same row (or column) with nothing but free
    // cells between, and replaces the detour by the straight line. Two things must hold on entry:
    // no cell occurs twice, because equal ends would make the stepping loops miss their end, and
    // neighbouring entries are one step apart, so the straight line fits into the slots it
    // replaces.
    void shortcuts(std::vector<RefCell>& p, bool rows) {
        const int n = static_cast<int>(p.size());
        for (int i = 0; i < n; ++i) {
            if (p[i].x == 0) continue;
            // Searching from the end finds the longest shortcut first, and a blocked one falls
            // through to the next nearer cell. Direct neighbours are left out, as there is nothing
            // between them.
            for (int j = n - 1; j >= i + 2; --j) {
                if (p[j].x == 0) continue;
                const bool same = rows ? p[j].y == p[i].y : p[j].x == p[i].x;
                if (!same) continue;
                const int a = rows ? p[i].x : p[i].y;
                const int b = rows ? p[j].x : p[j].y;
                const int step = b > a ? 1 : -1;
                bool clear = true;
                for (int v = a + step; v != b; v += step)
                    clear = clear && (rows ? free(v, p[i].y) : free(p[i].x, v));
                if (!clear) continue;
                // For 1,1 1,2 2,2 3,2 3,1 4,1 5,1 the first and last cells share row 1. Slots 1 to
                // 3 become 2,1 3,1 4,1, the two slots left before 5,1 are blanked, and the walk is
                // straight.
                int k = i + 1;
                for (int v = a + step; v != b; v += step)
                    p[k++] = rows ? RefCell{v, p[i].y} : RefCell{p[i].x, v};
                for (; k < j; ++k)
                    p[k] = {};
                break;
            }
        }
        compact(p);
    }

    // Drops the inner cells of straight runs in one direction and keeps the turning points. In 1,1
    // 2,1 3,1 3,2 the cell 2,1 goes because 3,1 lies further right; 3,1 stays because the next
    // cell does not.
    static void runs(std::vector<RefCell>& p, int dx, int dy) {
        const int n = static_cast<int>(p.size());
        auto further = [&](const RefCell& a, const RefCell& b) {
            return dx > 0 ? a.x > b.x : dx < 0 ? a.x < b.x : dy > 0 ? a.y > b.y : a.y < b.y;
        };
        for (int o = 0; o < n; ++o) {
            if (p[o].x == 0) continue;
            // Stops one short of the end, since the test looks at the following entry. This also
            // keeps the target in the path.
            for (int e = o + 1; e < n - 1; ++e) {
                const bool inLine = dx != 0 ? p[e].y == p[o].y : p[e].x == p[o].x;
                if (!(further(p[e], p[o]) && further(p[e + 1], p[e]) && inLine)) break;
                p[e] = {};
            }
        }
        compact(p);
    }

    // The order matters. Loops go first because shortcuts() needs unique cells, and the runs are
    // thinned last because shortcuts() works on a walk with all its cells.
    void smooth() {
        std::vector<RefCell> p = raw;
        const int n = static_cast<int>(p.size());
        for (int f = 0; f < n; ++f) {
            if (p[f].x == 0) continue;
            // Finds the last return to this cell and cuts out everything up to and including it.
            // In 1,5 2,5 2,4 3,4 3,5 2,5 2,6 2,7 the walk comes back to 2,5, so the four entries
            // after the first 2,5 go and 2,6 follows directly.
            int last = -1;
            for (int j = f + 1; j < n; ++j)
                if (p[j] == p[f]) last = j;
            for (int j = f + 1; j <= last; ++j)
                p[j].x = 0;
        }
        compact(p);
        shortcuts(p, true);
        shortcuts(p, false);
        runs(p, 1, 0);
        runs(p, 0, 1);
        runs(p, -1, 0);
        runs(p, 0, -1);
        smoothed = p;
    }
};

// Must give the same layout as pathText, because the sweep compares the two strings.
std::string refText(const std::vector<RefCell>& path) {
    std::string text;
    for (const RefCell& c : path) {
        if (!text.empty()) text += ' ';
        text += std::to_string(c.x) + "," + std::to_string(c.y);
    }
    return text;
}

// ---------------------------------------------------------------------------------------------

constexpr Picture Empty = {
    ".........", ".........", ".........", ".........", ".........",
    ".........", ".........", ".........", ".........",
};

// Draws the picture and puts a ball of colour 1 on the start cell when it is empty.
Board boardWith(const Picture& rows, int sx, int sy) {
    Board board;
    drawBoard(board, rows);
    if (board.cell(sx, sy).Colour == 0) board.cell(sx, sy).Colour = 1;
    return board;
}

// The search as the move attempt runs it, on a scratch board; the raw walk stays in Path.
Board searched(const Picture& rows, int sx, int sy, int tx, int ty) {
    Board board = boardWith(rows, sx, sy);
    // boardWith sets the start ball by its Colour alone, while MovingColour is read from Occupancy
    // below, so the occupancy has to be filled first.
    board.Uzup_Tab();
    board.MoveRefused = false;
    board.WalkX = static_cast<uint8_t>(sx);
    board.WalkY = static_cast<uint8_t>(sy);
    board.MovingColour = board.Occupancy[sx][sy];
    searchPath(board, sx, sy, tx, ty);
    return board;
}

std::vector<PathCell> rawPath(const Board& board) {
    // Path is filled from slot 1 and PathLength is the next free slot, so the cells are 1 to
    // PathLength - 1. A length of 1 means an empty walk; the length must not be less than that.
    return {board.Path.begin() + 1, board.Path.begin() + board.PathLength};
}

std::vector<PathCell> waypointList(const Board& board) {
    std::vector<PathCell> list;
    // The list ends at the first slot with x 0, or after the last slot if all are filled.
    for (int i = 1; i <= WaypointSlots && board.Waypoints[i].x != 0; ++i)
        list.push_back(board.Waypoints[i]);
    return list;
}

class PathSearch : public GameTest {
  protected:
    // Runs tryPath on the game's own board and returns the turning points as text. The board is
    // compared before and after, because asking for a path must not move the ball or leave the
    // start cell empty.
    std::string route(const Picture& rows, int sx, int sy, int tx, int ty) {
        drawBoard(testState(game).board, rows, game.state().CellSize);
        if (cell(sx, sy).Colour == 0) cell(sx, sy).Colour = 1;
        const std::string before = board();
        const std::string text = pathText(game.tryPath(sx, sy, tx, ty));
        EXPECT_EQ(board(), before) << "tryPath changed the board";
        return text.empty() ? "refused" : text;
    }
};

struct RouteCase {
    const char* name;
    Picture rows;
    int sx, sy, tx, ty;
    const char* path;
};

TEST_F(PathSearch, RouteTable) {
    // In the wall case the waypoints are 5,5 5,4 5,2 5,1, as 5,3 is taken. From 5,4 the walker
    // heads left with the wall on its right hand, turns up at 3,4 and right at 3,2, and meets the
    // waypoint 5,2. Only the turning points are left in the expected text.
    const RouteCase cases[] = {
        {"neighbour", Empty, 5, 5, 6, 5, "5,5 6,5"},
        {"straight row", Empty, 2, 5, 8, 5, "2,5 8,5"},
        {"straight column", Empty, 7, 9, 7, 1, "7,9 7,1"},
        {"corner to corner, vertical part first", Empty, 1, 1, 9, 9, "1,1 1,9 9,9"},
        {"up and left", Empty, 8, 8, 2, 3, "8,8 8,3 2,3"},
        // The corner cell of the straight route is taken: the greedy walk steps round it.
        {"greedy round a taken corner",
         {
             ".........",
             ".........",
             "1........",
             ".........",
             ".........",
             ".........",
             ".........",
             ".........",
             ".........",
         },
         1,
         1,
         3,
         3,
         "1,1 1,2 2,2 2,3 3,3"},
        // A wall across the column: the right-hand walk goes round its left end.
        {"wall walk round a wall",
         {
             ".........",
             ".........",
             "...111...",
             ".........",
             ".........",
             ".........",
             ".........",
             ".........",
             ".........",
         },
         5,
         5,
         5,
         1,
         "5,5 5,4 3,4 3,2 5,2 5,1"},
        // Heading left and heading down only circle in the open; heading right reaches it.
        {"third attempt after two failed ones",
         {
             ".........",
             ".........",
             ".........",
             ".........",
             "....1....",
             "....2....",
             ".........",
             ".........",
             ".........",
         },
         5,
         5,
         5,
         7,
         "5,5 6,5 6,7 5,7"},
        {"enclosed target",
         {
             ".........",
             ".........",
             ".........",
             "....3....",
             "...3.3...",
             "....3....",
             ".........",
             ".........",
             ".........",
         },
         1,
         1,
         5,
         5,
         "refused"},
        // Reachable (round the right-hand side), but every attempt of the wall walk circles
        // and gives up: the move is refused.
        {"reachable but given up",
         {
             "..1......",
             "....6..4.",
             ".4..3.2.3",
             "2...13...",
             "4.7.7....",
             "..4.....4",
             ".4....213",
             "3........",
             ".....1...",
         },
         5,
         4,
         5,
         6,
         "refused"},
        {"enclosed start",
         {
             "13.......",
             "3........",
             ".........",
             ".........",
             ".........",
             ".........",
             ".........",
             ".........",
             ".........",
         },
         1,
         1,
         9,
         9,
         "refused"},
    };
    for (const RouteCase& c : cases)
        EXPECT_EQ(route(c.rows, c.sx, c.sy, c.tx, c.ty), c.path) << c.name;
}

TEST(Waypoints, CornerToCornerOnAnEmptyBoardHoldsSeventeen) {
    // Eight steps down, eight across and the start make 17 cells. This is the longest list a board
    // can give, so the check on slot 18 shows that the end mark always has room.
    const Board board = searched(Empty, 1, 1, 9, 9);
    EXPECT_FALSE(board.MoveRefused);
    const std::vector<PathCell> expected = {
        {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8}, {1, 9},
        {2, 9}, {3, 9}, {4, 9}, {5, 9}, {6, 9}, {7, 9}, {8, 9}, {9, 9},
    };
    EXPECT_EQ(pathText(waypointList(board)), pathText(expected));
    EXPECT_EQ(board.Waypoints[18], (PathCell{0, 0}));
}

TEST(Waypoints, TakenCellsOnTheRouteAreSkipped) {
    // The straight route has 17 cells, of which 9,5 and 6,9 are taken, so 15 waypoints remain.
    const Board board = searched(
        {
            ".........",
            ".........",
            ".........",
            ".........",
            "........4",
            ".........",
            ".........",
            ".........",
            ".....2...",
        },
        9, 1, 1, 9);
    EXPECT_EQ(pathText(waypointList(board)),
              "9,1 9,2 9,3 9,4 9,6 9,7 9,8 9,9 8,9 7,9 5,9 4,9 3,9 2,9 1,9");
}

// The abandoned attempts give their Path entries back: the walk holds the first leg, the start
// of the second leg and then only the third attempt.
TEST(WallWalk, AbandonedAttemptsAreDropped) {
    const Board board = searched(
        {
            ".........",
            ".........",
            ".........",
            ".........",
            "....1....",
            "....2....",
            ".........",
            ".........",
            ".........",
        },
        5, 5, 5, 7);
    EXPECT_FALSE(board.MoveRefused);
    // The three 5,5 entries come from the arrival at the first waypoint, the start of the second
    // leg, and the first record of the third attempt. Circling cells such as 5,4 or 4,5 would show
    // here if a failed attempt had not been taken back.
    EXPECT_EQ(pathText(rawPath(board)), "5,5 5,5 5,5 6,5 6,6 6,7 5,7");
    EXPECT_EQ(board.WalkX, 5);
    EXPECT_EQ(board.WalkY, 7);
}

TEST(WallWalk, EnclosedTargetIsRefusedAndTheRawWalkStaysInsideTheBuffer) {
    const Board board = searched(
        {
            ".........",
            ".........",
            ".........",
            "....3....",
            "...3.3...",
            "....3....",
            ".........",
            ".........",
            ".........",
        },
        1, 1, 5, 5);
    EXPECT_TRUE(board.MoveRefused);
    // PathLength is one past the last used slot, so a full buffer of PathCapacity cells gives
    // PathCapacity + 1.
    EXPECT_LE(board.PathLength, PathCapacity + 1);
}

// ---- The black-ball rule ----

struct Offset {
    int dx, dy;
};

TEST_F(PathSearch, BlackBallNeverEndsNextToABlackBall) {
    // All eight neighbours are tried, diagonal ones included.
    const Offset around[] = {{1, 0}, {-1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, 1}, {1, -1}, {-1, 1}};
    for (const Offset& o : around) {
        // Clears the board, so only one black ball lies near the target in each round.
        drawBoard(testState(game).board, Empty, game.state().CellSize);
        cell(1, 9).Colour = 8;
        cell(5 + o.dx, 5 + o.dy).Colour = 8;
        EXPECT_TRUE(game.tryPath(1, 9, 5, 5).empty()) << "black at offset " << o.dx << "," << o.dy;
        // Another colour may go there.
        cell(1, 9).Colour = 4;
        EXPECT_FALSE(game.tryPath(1, 9, 5, 5).empty())
            << "colour 4, offset " << o.dx << "," << o.dy;
    }
}

TEST_F(PathSearch, BlackBallMayLeaveItsOwnNeighbourhood) {
    const Picture lone = {
        ".........", ".........", ".........", ".........", "....8....",
        ".........", ".........", ".........", ".........",
    };
    // Both targets touch the start cell. They are allowed only because the moving ball is not
    // counted as its own black neighbour.
    EXPECT_EQ(route(lone, 5, 5, 6, 5), "5,5 6,5");
    EXPECT_EQ(route(lone, 5, 5, 6, 6), "5,5 5,6 6,6");
    // Two cells away from another black ball is fine.
    EXPECT_EQ(route(
                  {
                      ".........",
                      ".........",
                      ".........",
                      ".........",
                      "....8....",
                      ".........",
                      "......8..",
                      ".........",
                      ".........",
                  },
                  5, 5, 5, 7),
              "5,5 5,7");
}

// ---- Smoothing ----

Board withPath(const Picture& rows, const std::vector<PathCell>& path) {
    Board board;
    drawBoard(board, rows);
    board.Uzup_Tab();
    // The cells are added in walking order to a fresh board, so rawPath can read them back from
    // slot 1 after smoothing.
    for (const PathCell& c : path)
        virtualkulka_do(board, c.x, c.y);
    return board;
}

struct SmoothCase {
    const char* name;
    Picture rows;
    // Has to be a walk as the search would leave it, with neighbouring entries equal or one step
    // apart.
    std::vector<PathCell> walk;
    const char* smoothed;
};

TEST(Sortuj_Droge, SmoothingTable) {
    // The shortcut cases come in pairs with the same walk, once on an empty board and once with a
    // ball on the direct line. With 2,1 taken, the row shortcut from 1,1 to 5,1 is not allowed,
    // and only the straight runs within the detour are shortened.
    const SmoothCase cases[] = {
        {"repeated cells", Empty, {{3, 3}, {3, 3}, {3, 4}, {3, 4}, {3, 4}, {4, 4}}, "3,3 3,4 4,4"},
        {"loop",
         Empty,
         {{1, 5}, {2, 5}, {2, 4}, {3, 4}, {3, 5}, {2, 5}, {2, 6}, {2, 7}},
         "1,5 2,5 2,7"},
        {"row shortcut",
         Empty,
         {{1, 1}, {1, 2}, {2, 2}, {3, 2}, {3, 1}, {4, 1}, {5, 1}},
         "1,1 5,1"},
        {"row shortcut blocked",
         {
             ".1.......",
             ".........",
             ".........",
             ".........",
             ".........",
             ".........",
             ".........",
             ".........",
             ".........",
         },
         {{1, 1}, {1, 2}, {2, 2}, {3, 2}, {3, 1}, {4, 1}, {5, 1}},
         "1,1 1,2 3,2 3,1 5,1"},
        {"column shortcut",
         Empty,
         {{7, 2}, {8, 2}, {8, 3}, {8, 4}, {7, 4}, {7, 5}, {7, 6}},
         "7,2 7,6"},
        {"column shortcut blocked",
         {
             ".........",
             ".........",
             "......1..",
             ".........",
             ".........",
             ".........",
             ".........",
             ".........",
             ".........",
         },
         {{7, 2}, {8, 2}, {8, 3}, {8, 4}, {7, 4}, {7, 5}, {7, 6}},
         "7,2 8,2 8,4 7,4 7,6"},
        {"rightwards run", Empty, {{1, 1}, {2, 1}, {3, 1}, {3, 2}}, "1,1 3,1 3,2"},
        {"downwards run", Empty, {{1, 1}, {1, 2}, {1, 3}, {2, 3}}, "1,1 1,3 2,3"},
        {"leftwards run", Empty, {{5, 5}, {4, 5}, {3, 5}, {3, 6}}, "5,5 3,5 3,6"},
        {"upwards run", Empty, {{5, 9}, {5, 8}, {5, 7}, {6, 7}}, "5,9 5,7 6,7"},
        // Balls in the way keep the row and column shortcuts from cutting the turns.
        {"runs between balls",
         {
             ".........",
             "11.......",
             ".........",
             ".1.......",
             ".........",
             ".........",
             ".........",
             ".........",
             ".........",
         },
         {{1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}, {2, 3}, {1, 3}, {1, 4}, {1, 5}, {2, 5}},
         "1,1 3,1 3,3 1,3 1,5 2,5"},
        {"target stays last", Empty, {{4, 4}, {4, 5}, {4, 6}}, "4,4 4,6"},
    };
    for (const SmoothCase& c : cases) {
        Board board = withPath(c.rows, c.walk);
        // Smoothing works in place: the shortened path replaces the walk in Path and PathLength
        // shrinks with it, so the same reader serves before and after.
        Sortuj_Droge(board);
        EXPECT_EQ(pathText(rawPath(board)), c.smoothed) << c.name;
    }
}

// ---- The sweep: many seeded random boards ----

// Cells a path passes through after its start, segment by segment.
bool segmentsFree(const Board& board, const std::vector<PathCell>& path, std::string& why) {
    for (size_t i = 1; i < path.size(); ++i) {
        const PathCell a = path[i - 1], b = path[i];
        // Tested before any stepping, because a slanted pair would send the loop below past its
        // end cell without meeting it.
        if (a.x != b.x && a.y != b.y) {
            why = "entries " + std::to_string(i - 1) + " and " + std::to_string(i) +
                  " share no row or column";
            return false;
        }
        if (a == b) {
            why = "repeated entry " + std::to_string(i);
            return false;
        }
        // Each difference gives -1, 0 or 1, the step from one cell to the next. From 5,5 to 3,5 it
        // is -1, 0.
        const int dx = (b.x > a.x) - (b.x < a.x), dy = (b.y > a.y) - (b.y < a.y);
        // Starts one cell after the segment's first, as the moving ball still lies on the start
        // and later first cells were tested as the end of the segment before. The end cell is
        // tested before the loop breaks, so the target must be empty as well.
        for (int x = a.x + dx, y = a.y + dy;; x += dx, y += dy) {
            if (board.cell(x, y).Colour != 0) {
                why = "passes through a ball at " + std::to_string(x) + "," + std::to_string(y);
                return false;
            }
            if (x == b.x && y == b.y) break;
        }
    }
    return true;
}

TEST_F(PathSearch, RandomBoardsGiveStraightFreeSegmentsAndMatchTheRules) {
    // A fixed seed gives the same boards on each run, so a failure can be repeated. The numbers
    // are reduced with % rather than a standard distribution, whose results may differ between
    // libraries.
    std::mt19937 rng(20240611);
    int accepted = 0, refused = 0, compared = 0;
    for (int trial = 0; trial < 3000; ++trial) {
        // Between 5 and 64 percent, chosen anew for each board, so both open boards and crowded
        // ones with long wall walks turn up.
        const int density = 5 + static_cast<int>(rng() % 60); // percent of taken cells
        Board& b = testState(game).board;
        drawBoard(b, Empty, game.state().CellSize);
        for (int k = 1; k <= 81; ++k)
            if (static_cast<int>(rng() % 100) < density) {
                const int r = static_cast<int>(rng() % 20);
                // One ball in twenty is black on average; the others get 1 to 7, for example 7
                // gives 1 + 0 = 1 and 19 gives 1 + 5 = 6.
                b.BoardCells[k].Colour = r == 0 ? 8 : 1 + r % 7;
            }
        std::vector<int> balls, holes;
        for (int k = 1; k <= 81; ++k)
            (b.BoardCells[k].Colour ? balls : holes).push_back(k);
        // A move needs a ball to start from and a hole to go to. Leaving here also avoids a
        // remainder by zero in the two draws below.
        if (balls.empty() || holes.empty()) continue;
        const int from = balls[rng() % balls.size()];
        const int to = holes[rng() % holes.size()];
        const int sx = cellX(from), sy = cellY(from), tx = cellX(to), ty = cellY(to);

        // The game searches first and the walker then copies the same board, so the comparison
        // relies on tryPath leaving the board as it was.
        const std::vector<PathCell> path = game.tryPath(sx, sy, tx, ty);
        ReferenceWalker ref(b);
        ref.search(sx, sy, tx, ty);
        const std::string where = boardText(b) + "from " + std::to_string(sx) + "," +
                                  std::to_string(sy) + " to " + std::to_string(tx) + "," +
                                  std::to_string(ty);

        // These checks need no oracle. They hold for any accepted path, including those from
        // trials that are skipped for the comparison further down.
        if (!path.empty()) {
            ++accepted;
            ASSERT_GE(path.size(), 2u) << where;
            EXPECT_EQ(path.front(), (PathCell{static_cast<uint8_t>(sx), static_cast<uint8_t>(sy)}))
                << where;
            EXPECT_EQ(path.back(), (PathCell{static_cast<uint8_t>(tx), static_cast<uint8_t>(ty)}))
                << where;
            std::string why;
            EXPECT_TRUE(segmentsFree(b, path, why)) << why << "\n" << where;
        } else {
            ++refused;
        }
        // The oracle keeps its whole walk; the game may refuse a walk that outgrows its buffer.
        if (ref.raw.size() >= PathCapacity) continue;
        ++compared;
        // First both must agree on whether the move is possible, then on the exact turning points.
        // Comparing the points catches a path that is valid but not the one the rules lead to.
        EXPECT_EQ(path.empty(), ref.refused) << where;
        if (!ref.refused) {
            EXPECT_EQ(pathText(path), refText(ref.smoothed)) << where;
        }
        // Ends the sweep at the first bad board, whose picture is in the message, instead of
        // printing many more. The totals below can then fall short as well, so the first failure
        // is the one to read.
        if (::testing::Test::HasFailure()) break;
    }
    // Both outcomes occur, so the sweep exercises both.
    EXPECT_GT(accepted, 500);
    EXPECT_GT(refused, 50);
    // Guards the skip above: if too many walks were left out as too long, the sweep would pass
    // while comparing almost nothing.
    EXPECT_GT(compared, 2500);
}

} // namespace
} // namespace marblix::testing
