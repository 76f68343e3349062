/*
 * Keeps the player's ten-row result table as text in Lista and the shown view's rows in ScoreRows,
 * turning points into numbers whenever rows are compared. Lista counts rows from 0 and ScoreRows
 * from 1, so entry i shows row i - 1. insert and clearColours change only Lista, so the One view
 * needs buildOneView afterwards, while clearEntries prepares the rows that mergeEntry fills.
 * placeCursor reads both tables and so belongs after the view's rows are filled.
 */
#include "core/score_list.h"

#include <cstdio>

namespace marblix {

std::string formatPoints(int points) {
    char text[16];
    // The longest int, -2147483648, takes 11 characters, which fit with the terminator.
    std::snprintf(text, sizeof text, "%7d", points);
    return text;
}

std::optional<int> parsePoints(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    if (i == text.size()) return std::nullopt;
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
        // Tested after each digit, so value cannot overflow; -2147483648 is refused too, as the
        // limit ignores the sign.
        if (value > 2147483647LL) return std::nullopt;
    }
    return static_cast<int>(negative ? -value : value);
}

void ScoreList::reset() {
    for (int r = 0; r < Rows; ++r) {
        Lista[0][r] = " " + std::to_string(r + 1) + ".";
        Lista[1][r] = "------";
        Lista[2][r] = formatPoints((9 - r) * 50);
        Lista[3][r] = " ";
    }
    for (int i = 1; i <= Rows; ++i) {
        ScoreRows[i] = TScore{};
        ScoreRows[i].field[0] = std::to_string(i);
        ScoreRows[i].field[1] = "------";
        ScoreRows[i].field[2] = formatPoints((10 - i) * 50);
        ScoreRows[i].field[7] = "-";
    }
    Row = 9;
    view = ScoreView::One;
}

int ScoreList::insert(int score, const std::string& date, int colourCount) {
    for (int r = 0; r < Rows; ++r) {
        // On a fresh table 420 passes 450 and takes row 1 from 400, while 0 beats no row and gives
        // -1.
        if (gridPoints(r) >= score) continue;
        // From the bottom up, so each row is copied before it is overwritten; the last drops out
        // and column 0 keeps its place texts.
        for (int m = Rows - 1; m > r; --m)
            for (int c = 1; c <= 3; ++c)
                Lista[c][m] = Lista[c][m - 1];
        Lista[1][r] = " " + date;
        Lista[2][r] = formatPoints(score);
        Lista[3][r] = std::to_string(colourCount);
        return r;
    }
    return -1;
}

void ScoreList::buildOneView() {
    for (int i = 1; i <= Rows; ++i) {
        ScoreRows[i].field[1] = Lista[1][i - 1];
        ScoreRows[i].field[2] = Lista[2][i - 1];
        ScoreRows[i].field[7] = Lista[3][i - 1];
    }
}

void ScoreList::clearEntries() {
    for (int i = 1; i <= Rows; ++i) {
        ScoreRows[i].field[1] = "------";
        ScoreRows[i].field[2] = formatPoints((10 - i) * 50);
        ScoreRows[i].field[7] = "-";
    }
}

void ScoreList::mergeEntry(const std::string& name, int q, const std::string& colours) {
    int place = 0;
    // Finds the border between a higher entry and one not above q: among 450, 400, 350, a q of 400
    // gives place 2. The top entry has no neighbour above, so it is tested separately.
    for (int k = Rows; k >= 2; --k) {
        if (entryPoints(k) <= q && entryPoints(k - 1) > q) {
            place = k;
            break;
        }
    }
    if (place == 0 && entryPoints(1) <= q) place = 1;
    if (place == 0) return;
    for (int m = Rows; m > place; --m)
        ScoreRows[m] = ScoreRows[m - 1];
    ScoreRows[place].field[1] = name;
    ScoreRows[place].field[2] = formatPoints(q);
    ScoreRows[place].field[7] = colours;
}

void ScoreList::emptyRows() {
    for (int r = 0; r < Rows; ++r) {
        Lista[1][r] = "------";
        Lista[2][r] = formatPoints((9 - r) * 50);
        Lista[3][r] = " ";
    }
}

void ScoreList::clearAll() {
    emptyRows();
}

void ScoreList::clearColours(int colourCount) {
    const std::string c = std::to_string(colourCount);
    auto gone = [&](int row) { return Lista[3][row] == c || Lista[3][row] == "-"; };
    // Each row to clear takes the next kept row below it, whose place is marked "-".
    for (int j = 0; j < Rows; ++j) {
        // Clearing 7 from the counts 7, 5, 3: row 0 takes the 5, then row 1, now marked, takes the
        // 3.
        if (!gone(j)) continue;
        for (int k = j; k < Rows; ++k) {
            if (gone(k)) continue;
            for (int col = 1; col <= 3; ++col)
                Lista[col][j] = Lista[col][k];
            Lista[3][k] = "-";
            break;
        }
    }
    for (int r = 0; r < Rows; ++r) {
        if (!gone(r)) continue;
        Lista[1][r] = "------";
        Lista[2][r] = formatPoints(0);
        Lista[3][r] = " ";
    }
}

bool ScoreList::placeCursor(int p) {
    if (view != ScoreView::One) Row = Rows - 1;
    // Runs on to the top, so the highest entry below p sets the cursor.
    for (int i = Rows; i >= 1; --i)
        if (entryPoints(i) < p) Row = i - 1;
    bool qualifies = false;
    // The own grid decides the result, whichever view is shown.
    for (int r = 0; r < Rows; ++r)
        qualifies = qualifies || gridPoints(r) < p;
    if (!qualifies && view != ScoreView::Online) Row = Rows - 1;
    // The world list ends above the score: none of its rows is the player's place.
    if (view == ScoreView::Online && onlineBelowAll && entryPoints(Rows) >= p) Row = NoRow;
    return qualifies;
}

} // namespace marblix
