#pragma once
#include <array>
#include <optional>
#include <string>

namespace marblix {

// "%7.0d": the number right-aligned in seven characters.
std::string formatPoints(int points);
// Points text read back as an integer; leading spaces allowed. Empty when not a number.
std::optional<int> parsePoints(const std::string& text);

struct TScore {
    std::array<std::string, 8> field{};
};

enum class ScoreView : uint8_t { Online = 1, All = 2, One = 3 };

struct ScoreList;

// Where the ALL and Online views find their rows (the stored tables of every player slot on
// this computer, and the score server) and where the player's results go. Without one, the
// ALL view shows its empty rows, the Online view falls back to ALL and results stay in the
// table in memory.
class ScoreSource {
  public:
    virtual ~ScoreSource() = default;
    // Merges the stored results of every player slot into the ALL view's entries.
    virtual void mergeStoredResults(ScoreList& list) = 0;
    // Fetches the Online window for the current score into the entries; false when it failed.
    virtual bool ScoreFromNet(ScoreList& list, int score) = 0;
    // A result entered the player's own table at `row` as a game ended (the board full, the
    // clock out or a new game); it is written together with the game that follows, once that
    // has begun (restartFinished).
    virtual void storeRestartResult(int score, int row) {
        (void)score;
        (void)row;
    }
    // The new game that followed a result is on the board.
    virtual void restartFinished() {}
};

// The player's own ten-row table (the grid behind the score picture), the rows of the shown
// view and the cursor that marks where the current score would go.
struct ScoreList {
    static constexpr int Rows = 10;
    // Lista[column][row]: place, date, points, colour count.
    std::array<std::array<std::string, Rows>, 4> Lista{};
    std::array<TScore, Rows + 1> ScoreRows{}; // 1 … 10
    int Row = 9;                              // the cursor row of the grid
    static constexpr int NoRow = -1;          // a score below the whole world list marks none
    // The Online window shown is the world list's end, and the score beat none of its rows.
    bool onlineBelowAll = false;
    ScoreView view = ScoreView::One;
    ScoreSource* source = nullptr;

    // The start-up state: place texts, an empty own table, default view rows.
    void reset();
    int gridPoints(int row) const { return parsePoints(Lista[2][row]).value_or(0); }
    int entryPoints(int entry) const { return parsePoints(ScoreRows[entry].field[2]).value_or(0); }
    // Enters a result into the own table below rows with equal points; the row it took, or -1.
    int insert(int score, const std::string& date, int colourCount);
    // Rebuilds the One view from the grid.
    void buildOneView();
    // Empty rows 450, 400, … 0 for the ALL view before results are merged in.
    void clearEntries();
    // Merges one stored result into the ALL view above entries with equal points.
    void mergeEntry(const std::string& name, int points, const std::string& colours);
    // Places the cursor for the current score p and tells whether p beats a row of the grid.
    // In the Online view a score below the world list's last row marks no row.
    bool placeCursor(int p);

    // Columns 1 … 3 of the own table as ten empty rows 450, 400, … 0; the cursor stays.
    void emptyRows();
    // Clearing all results: ten empty rows 450 … 0.
    void clearAll();
    // Clearing one level: the rows of games with this colour count go, the others move up
    // in their order, and the table is filled up with empty rows of 0 points.
    void clearColours(int colourCount);
};

} // namespace marblix
