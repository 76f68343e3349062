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

// The player's own ten-row table (the grid behind the score picture), the rows of the shown
// view and the cursor that marks where the current score would go.
struct ScoreList {
    static constexpr int Rows = 10;
    // Lista[column][row]: place, date, points, colour count.
    std::array<std::array<std::string, Rows>, 4> Lista{};
    std::array<TScore, Rows + 1> ScoreRows{}; // 1 … 10
    int Row = 9;                              // the cursor row of the grid
    ScoreView view = ScoreView::One;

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
    bool placeCursor(int p);
};

} // namespace marblix
