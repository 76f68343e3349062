// The score list's cursor: the row the current score would take, and whether it would enter
// the player's own table at all. Equal points stay above the new score.
#include <gtest/gtest.h>

#include "core/score_list.h"

namespace marblix {
namespace {

// The player's table holds 700, 500, 450, 400, … 100; its entries mirror it in the One view.
ScoreList ownTable() {
    ScoreList list;
    list.reset();
    list.insert(500, "01-01-2026", 7);
    list.insert(700, "02-01-2026", 7);
    list.buildOneView();
    return list;
}

TEST(ScoreCursor, GoesToTheHighestRowBelowTheScore) {
    const struct {
        ScoreView view;
        int score;
        int row;
        bool qualifies;
    } cases[] = {
        {ScoreView::One, 701, 0, true},
        {ScoreView::One, 700, 1, true}, // a tie with the best row
        {ScoreView::One, 699, 1, true},
        {ScoreView::One, 500, 2, true},
        {ScoreView::One, 450, 3, true},
        {ScoreView::One, 101, 9, true},
        {ScoreView::One, 100, 9, false}, // a tie with the last row does not enter the table
        {ScoreView::One, 0, 9, false},
        // The entries of other views ahead of the player's table: the cursor follows them,
        // the table decides whether the score enters.
        {ScoreView::All, 1001, 0, true},
        {ScoreView::All, 900, 2, true},
        {ScoreView::All, 850, 2, true},
        {ScoreView::All, 50, 9, false},
        {ScoreView::Online, 1000, 1, true},
        {ScoreView::Online, 100, 9, false},
    };
    for (const auto& c : cases) {
        ScoreList list = ownTable();
        list.view = c.view;
        if (c.view != ScoreView::One) {
            // 1000, 900, 800, … 100.
            for (int i = 1; i <= ScoreList::Rows; ++i)
                list.ScoreRows[static_cast<std::size_t>(i)].field[2] = formatPoints(1100 - 100 * i);
        }
        list.Row = 5; // wherever an earlier score left it
        const bool qualifies = list.placeCursor(c.score);
        const std::string what = std::string(c.view == ScoreView::One   ? "One"
                                             : c.view == ScoreView::All ? "ALL"
                                                                        : "Online") +
                                 " view, score " + std::to_string(c.score);
        EXPECT_EQ(list.Row, c.row) << what;
        EXPECT_EQ(qualifies, c.qualifies) << what;
    }
}

} // namespace
} // namespace marblix
