// One turn from the click to the drop-in, refused moves, the drop-in itself, the preview refill,
// game over and the new game.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/game_test_access.h"
#include "fixtures.h"

namespace marblix::testing {
namespace {

constexpr Picture Empty = {
    ".........", ".........", ".........", ".........", ".........",
    ".........", ".........", ".........", ".........",
};

// A full board on which no two neighbours in any direction share a colour, so nothing on it
// makes a line. Cells listed in `holes` are left empty.
Picture patternBoard(std::initializer_list<std::pair<int, int>> holes,
                     std::array<std::array<char, 10>, 9>& storage) {
    // The returned rows point into `storage`, so the caller must keep `storage` alive as long as
    // the picture. Passing it in from outside is what lets a test build the picture here and use
    // it after the call.
    Picture rows{};
    // The colour is (x + 2y) mod 7 plus 1, so it runs from 1 to 7 and is never black (8). A step
    // to the side changes the sum by 1, a step down by 2, a diagonal step by 3 or 1; none of these
    // is a multiple of 7, so neighbours differ. Row 1 comes out as 456712345: at (1, 1) the sum is
    // 3, which gives '4'.
    for (int y = 1; y <= 9; ++y) {
        for (int x = 1; x <= 9; ++x)
            storage[y - 1][x - 1] = static_cast<char>('1' + (x + 2 * y) % 7);
        // The tenth character ends the row, so that it can be read as a plain C string of nine
        // cells.
        storage[y - 1][9] = '\0';
        rows[y - 1] = storage[y - 1].data();
    }
    // The holes are cut after the rows were taken; they still show in the result because the rows
    // refer to the same characters.
    for (auto [x, y] : holes)
        storage[y - 1][x - 1] = '.';
    return rows;
}

// Cells are numbered from 1 to 81, so the loop starts at 1. A ball that is still vanishing keeps
// its colour and is counted too.
int ballsOnBoard(const Board& board) {
    int n = 0;
    for (int k = 1; k <= 81; ++k)
        n += board.BoardCells[k].Colour != 0;
    return n;
}

// The tests share one vocabulary: cells are given as column, then row; `random.script` lists the
// draws to hand out and `random.asked` records the upper limit of each draw requested, so a test
// can check the order and the range of the game's random choices. `sounds()` returns the sounds
// played since its last call and forgets them, which is why a bare call is used to drop what the
// preparation played.
class TurnFlow : public GameTest {};

// ---- A whole turn ----

TEST_F(TurnFlow, MoveWithoutALineDropsThePreviewAndRefillsIt) {
    setBoard({
        "1........",
        ".........",
        ".........",
        ".........",
        "....2....",
        ".........",
        ".........",
        ".........",
        ".........",
    });
    setPreview(3, 4, 5);
    // A score other than zero, so that both the undo snapshot's copy and the unchanged score at
    // the end can be told from a cleared one.
    game.setScore(12);
    startFrames();

    // The first click only selects: the ball stays on its cell, and the animated ball's Tag takes
    // the cell's number, 1 for (1, 1).
    click(1, 1);
    EXPECT_TRUE(game.state().KulkaAnim.Visible);
    EXPECT_EQ(game.state().KulkaAnim.Tag, 1);
    EXPECT_EQ(game.state().SelectedIndex, 1);
    EXPECT_TRUE(cell(1, 1).Selected);

    click(1, 9);
    // Input goes off with the click that starts the move and comes back when the turn is over, so
    // no second move can begin while the ball travels.
    EXPECT_FALSE(game.state().InputEnabled);
    EXPECT_TRUE(game.state().TimerRuch.Enabled);
    // The path lists the ball's own cell first, so the move timer's Tag begins at 2, the first
    // entry the ball has to travel to.
    EXPECT_EQ(game.state().TimerRuch.Tag, 2);
    EXPECT_FALSE(cell(1, 9).Selected);
    EXPECT_EQ(pathText(game.state().lastPath), "1,1 1,9");
    // The undo snapshot holds the position before the move.
    EXPECT_EQ(game.state().UndoSnapshot[0], 1);
    // The snapshot counts from 0 while cells count from 1, hence the minus one: (5, 5) is cell 41
    // and sits in slot 40. Slots 81 to 83, after the 81 cells, hold the three preview colours.
    EXPECT_EQ(game.state().UndoSnapshot[cellIndex(5, 5) - 1], 2);
    EXPECT_EQ(game.state().UndoSnapshot[cellIndex(1, 9) - 1], 0);
    EXPECT_EQ(game.state().UndoSnapshot[81], 3);
    EXPECT_EQ(game.state().UndoSnapshot[82], 4);
    EXPECT_EQ(game.state().UndoSnapshot[83], 5);
    EXPECT_EQ(game.state().UndoScore, 12);

    // Drop-in: the first empty cell (the one the ball left), the last one, the 11th one; then
    // the new preview 6, 1, 7.
    random.script = {0, 77, 10, 5, 0, 6};
    settle();

    EXPECT_EQ(board(), pictureText({
                           "3........",
                           "..5......",
                           ".........",
                           ".........",
                           "....2....",
                           ".........",
                           ".........",
                           ".........",
                           "1.......4",
                       }));
    // With two balls on the board 79 cells are free, and each dropped ball takes one away: 79, 78,
    // 77. Free cells are counted row by row, so draw 10 is the 11th: eight are left in row 1 after
    // (1, 1) is filled, then come (1, 2), (2, 2) and (3, 2), where the 5 lands. The three draws
    // out of 7 are the new preview, each colour being the draw plus one, so 5, 0, 6 give 6, 1, 7.
    EXPECT_EQ(random.asked, (std::vector<uint32_t>{79, 78, 77, 7, 7, 7}));
    EXPECT_EQ(preview(), (std::array<int, 3>{6, 1, 7}));
    EXPECT_EQ(game.state().KNew1.Glyph, 6);
    EXPECT_EQ(game.state().KNew3.Glyph, 7);
    EXPECT_TRUE(game.state().InputEnabled);
    EXPECT_FALSE(game.state().KulkaAnim.Visible);
    // No line was made, so the turn gives no points and plays nothing.
    EXPECT_EQ(game.score(), 12);
    EXPECT_TRUE(sounds().empty());
}

TEST_F(TurnFlow, BallSlidesSegmentBySegment) {
    setBoard({
        "1........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
    });
    startFrames();
    click(1, 1);
    click(9, 9);
    // The path holds just the ends of the straight runs, not each cell passed: one run down column
    // 1, one along row 9. Each run is one slide in the steps below.
    ASSERT_EQ(pathText(game.state().lastPath), "1,1 1,9 9,9");

    timers.advance(60); // the move timer's first tick starts the slide down
    EXPECT_EQ(cell(1, 1).Colour, 0);
    EXPECT_FALSE(cell(1, 1).Moving);
    // The colour changes cells as the slide begins, not when it ends. The destination cell owns
    // the ball from here on and only its drawing position lags behind.
    EXPECT_EQ(cell(1, 9).Colour, 1);
    EXPECT_TRUE(cell(1, 9).Moving);
    EXPECT_EQ(cell(1, 9).StepX, 0);
    // 11 is the step that belongs to slider position 7, as the slider test below shows. Cells are
    // 56 apart with an offset of 12, so the ninth row is drawn at 8 * 56 + 12 = 460.
    EXPECT_EQ(cell(1, 9).StepY, 11);
    EXPECT_EQ(cell(1, 9).TargetX, 12);
    EXPECT_EQ(cell(1, 9).TargetY, 8 * 56 + 12);
    EXPECT_EQ(cell(1, 9).DrawY, 12); // starts where it was drawn
    EXPECT_EQ(game.state().board.BallX, 1);
    EXPECT_EQ(game.state().board.BallY, 9);
    // The move timer rests during a slide, so the next path entry cannot be taken before the ball
    // has arrived; the arrival switches it on again.
    EXPECT_FALSE(game.state().TimerRuch.Enabled);
    EXPECT_FALSE(game.state().KulkaAnim.Visible);

    timers.advance(20); // one frame event slides it all the way
    EXPECT_FALSE(cell(1, 9).Moving);
    // The way is 448 long, which is not a multiple of 11: forty steps cover 440 and the last one
    // must stop at the target. The check for exactly 460 catches a ball that overshoots.
    EXPECT_EQ(cell(1, 9).DrawY, 8 * 56 + 12);
    EXPECT_TRUE(game.state().TimerRuch.Enabled);
    EXPECT_FALSE(game.state().InputEnabled);

    timers.advance(60); // next path entry: the slide to the right
    EXPECT_EQ(cell(1, 9).Colour, 0);
    EXPECT_TRUE(cell(9, 9).Moving);
    EXPECT_EQ(cell(9, 9).StepX, 11);
    EXPECT_EQ(cell(9, 9).StepY, 0);
    EXPECT_EQ(cell(9, 9).TargetX, 8 * 56 + 12);

    timers.advance(20);
    EXPECT_FALSE(cell(9, 9).Moving);
    random.script = {0, 0, 0};
    timers.advance(60); // past the last entry: the move ends
    // After two slides the third tick finds no entry left. It closes the move, and the ball's
    // colour is now entered in the occupancy table at its new cell.
    EXPECT_TRUE(game.state().InputEnabled);
    EXPECT_FALSE(game.state().TimerRuch.Enabled);
    EXPECT_EQ(game.state().board.Occupancy[9][9], 1);
    EXPECT_EQ(cell(9, 9).Colour, 1);
}

// The step is given without its sign; the direction of the slide decides whether it counts up or
// down.
struct SpeedCase {
    int slider, step;
};

TEST_F(TurnFlow, SlideSpeedFollowsTheSlider) {
    const SpeedCase cases[] = {{0, 4}, {7, 11}, {10, 28}};
    for (const SpeedCase& c : cases) {
        setBoard(Empty);
        cell(5, 5).Colour = 2;
        // The slider, the ball's colour and its position are written straight into the state,
        // because kulka_do is told just the destination: it takes the start from BallX and BallY,
        // which must name the cell holding the ball.
        testState(game).SliderBallSpeed = c.slider;
        testState(game).board.BallX = 5;
        testState(game).board.BallY = 5;
        rules(game).kulka_do(3, 5);
        // From column 5 to column 3 the ball goes left, so the step is negative and the row's step
        // is zero. The target is the third column, 2 * 56 + 12 = 124.
        EXPECT_EQ(cell(3, 5).StepX, -c.step) << c.slider;
        EXPECT_EQ(cell(3, 5).StepY, 0) << c.slider;
        EXPECT_EQ(cell(3, 5).TargetX, 2 * 56 + 12);
        EXPECT_EQ(cell(3, 5).TargetY, 4 * 56 + 12);
        EXPECT_EQ(cell(5, 5).Colour, 0);
        // Column 3 is set as the start of the second slide, which goes up from (3, 5) to (3, 2):
        // now the row's step is the negative one.
        testState(game).board.BallX = 3;
        rules(game).kulka_do(3, 2);
        EXPECT_EQ(cell(3, 2).StepX, 0) << c.slider;
        EXPECT_EQ(cell(3, 2).StepY, -c.step) << c.slider;
    }
}

TEST_F(TurnFlow, MoveThatMakesALineDropsNothing) {
    setBoard({
        "....1....",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        "1111.....",
    });
    setPreview(2, 3, 4);
    // The ball falls down the empty fifth column and completes 1111. in row 9 to five.
    click(5, 1);
    click(5, 9);
    settle();
    EXPECT_EQ(board(), pictureText(Empty));
    // Five balls at 2 points each. The six-ball line below shows 12 and the ten balls of the
    // black-ball test give 20, at the same rate.
    EXPECT_EQ(game.score(), 10);
    EXPECT_EQ(preview(), (std::array<int, 3>{2, 3, 4}));
    // No draw at all: a turn with a line neither drops the preview nor refills it, so the same
    // three colours wait for the next turn.
    EXPECT_TRUE(random.asked.empty());
    EXPECT_EQ(sounds(), std::vector<std::string>{"SoundZnik"});
    EXPECT_TRUE(game.state().InputEnabled);
}

// ---- Clicks that do not move ----

constexpr Picture Enclosed = {
    "1........", ".........", ".........", "....3....", "...3.3...",
    "....3....", ".........", ".........", "........2",
};

TEST_F(TurnFlow, RefusedMoveKeepsEverythingAndComplains) {
    setBoard(Enclosed);
    // 0xEE is no colour and -5 no score the game would reach here, so a snapshot written by
    // mistake would show at once.
    testState(game).UndoSnapshot.fill(0xEE);
    testState(game).UndoScore = -5;
    click(1, 1);
    EXPECT_TRUE(sounds().empty());

    // (5, 5) is empty but has a 3 above, below, left and right of it. Balls travel along rows and
    // columns, so the open diagonals do not help.
    click(5, 5);
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sounderror"});
    EXPECT_EQ(board(), pictureText(Enclosed));
    EXPECT_TRUE(game.state().board.MoveRefused);
    // The ball stays selected after a refusal, so the player can pick another target without
    // clicking the ball again.
    EXPECT_TRUE(cell(1, 1).Selected);
    EXPECT_TRUE(game.state().KulkaAnim.Visible);
    EXPECT_EQ(game.state().KulkaAnim.Tag, 1);
    EXPECT_EQ(game.state().board.Occupancy[1][1], 1);
    EXPECT_TRUE(game.state().InputEnabled);
    EXPECT_FALSE(game.state().TimerRuch.Enabled);
    EXPECT_EQ(game.state().UndoSnapshot[0], 0xEE); // no snapshot for a refused move
    EXPECT_EQ(game.state().UndoScore, -5);

    // Until the next move attempt, every selection complains as well.
    click(9, 9);
    // MoveRefused is still set from the click on (5, 5), so this selection sounds the error
    // although it succeeds: the selection passes from cell 1 to cell 81.
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sounderror"});
    EXPECT_FALSE(cell(1, 1).Selected);
    EXPECT_TRUE(cell(9, 9).Selected);
    EXPECT_EQ(game.state().KulkaAnim.Tag, 81);
    click(9, 9);
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sounderror"});

    // A move attempt that succeeds clears it.
    click(9, 8);
    EXPECT_FALSE(game.state().board.MoveRefused);
    EXPECT_TRUE(sounds().empty());
    EXPECT_TRUE(game.state().TimerRuch.Enabled);
}

TEST_F(TurnFlow, EmptyCellWithNothingSelected) {
    setBoard(Enclosed);
    click(3, 3);
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sounderror"});
    EXPECT_FALSE(game.state().KulkaAnim.Visible);
    EXPECT_FALSE(cell(3, 3).Selected);
    EXPECT_EQ(board(), pictureText(Enclosed));
}

// The refusal is only forgotten by a move attempt: a new game does not clear it, so an empty
// cell clicked with nothing selected complains twice.
TEST_F(TurnFlow, RefusalOutlivesANewGame) {
    setBoard(Enclosed);
    click(1, 1);
    click(5, 5);
    sounds();
    // Keeps the restart from treating the score as one for the table, with its congratulation.
    testState(game).ScoreQualifies = false;
    game.Restart();
    sounds();
    // Where the new game's balls land depends on the draws, so the test looks for the first free
    // cell. The search ends early, since a new game starts with three balls.
    int k = 1;
    while (game.state().board.BoardCells[k].Colour != 0)
        ++k;
    click(cellX(k), cellY(k));
    // One sound comes from the refusal left over from the old game, the other from clicking an
    // empty cell with no ball selected. Without the leftover there would be one, as in the test
    // before.
    EXPECT_EQ(sounds(), (std::vector<std::string>{"Sounderror", "Sounderror"}));
}

// Every refused click is marked on the board, with the sound on or off: the clicked cell, and
// the ball that could not go there; the mark fades within a moment and a good move leaves none.
TEST_F(TurnFlow, RefusedClicksAreMarkedOnTheBoard) {
    // `cell` and `ball` are the cell numbers expected in the mark, with 0 for none. The ball is
    // named only when a selected ball had no way to go; a plain click on an empty cell, or a
    // selection that complains after a refusal, marks the clicked cell alone.
    const struct {
        const char* what;
        bool sound;
        std::vector<std::pair<int, int>> clicks;
        int cell, ball;
    } cases[] = {
        {"an empty cell, nothing selected", true, {{3, 3}}, cellIndex(3, 3), 0},
        {"no way to the cell", true, {{1, 1}, {5, 5}}, cellIndex(5, 5), cellIndex(1, 1)},
        {"no way, the sound off", false, {{1, 1}, {5, 5}}, cellIndex(5, 5), cellIndex(1, 1)},
        {"a ball after a refusal", true, {{1, 1}, {5, 5}, {9, 9}}, cellIndex(9, 9), 0},
        {"a move that goes", true, {{1, 1}, {2, 1}}, 0, 0},
    };
    for (const auto& c : cases) {
        setBoard(Enclosed);
        // All cases run on one game and a refusal lasts until the next move attempt, so it is
        // cleared by hand along with the mark. Otherwise one case would colour the result of the
        // next.
        testState(game).board.MoveRefused = false;
        testState(game).RefusalPeriods = 0;
        testState(game).RefusedCell = testState(game).RefusedBall = 0;
        game.setSoundOn(c.sound);
        for (auto [x, y] : c.clicks)
            click(x, y);
        EXPECT_EQ(game.state().RefusedCell, c.cell) << c.what;
        EXPECT_EQ(game.state().RefusedBall, c.ball) << c.what;
        EXPECT_EQ(game.state().RefusalPeriods > 0, c.cell != 0) << c.what;
        if (c.cell == 0) continue;
        // The frame event is called directly, without the clock. After one event the mark must be
        // visible in the frame handed to the drawing; RefusalMoment further events must bring its
        // strength down to zero.
        rules(game).DXTimerTimer();
        EXPECT_EQ(game.frame().refusal.cell, c.cell) << c.what;
        EXPECT_GT(game.frame().refusal.strength, 0) << c.what;
        for (int i = 0; i < Game::RefusalMoment; ++i)
            rules(game).DXTimerTimer();
        EXPECT_EQ(game.frame().refusal.strength, 0) << c.what << ": the mark stays";
    }
    game.setSoundOn(true);
}

TEST_F(TurnFlow, BlackBallRefusedNextToAnotherBlack) {
    const Picture rows = {
        "8........", ".........", ".........", ".........", ".........",
        ".....8...", ".........", ".........", ".........",
    };
    setBoard(rows);
    click(1, 1);
    // The way to (5, 5) is open; the move is refused because the black ball at (6, 6) touches that
    // cell diagonally.
    click(5, 5);
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sounderror"});
    EXPECT_EQ(board(), pictureText(rows));
    EXPECT_EQ(game.state().board.Occupancy[1][1], 8);
    // One cell further away it may go.
    click(5, 4);
    EXPECT_TRUE(sounds().empty());
    EXPECT_TRUE(game.state().TimerRuch.Enabled);
}

TEST_F(TurnFlow, NoClickWhileInputIsOff) {
    setBoard(Enclosed);
    // With input off both kinds of click, on a ball and on an empty cell, are ignored without even
    // the error sound.
    testState(game).InputEnabled = false;
    click(1, 1);
    click(3, 3);
    EXPECT_FALSE(game.state().KulkaAnim.Visible);
    EXPECT_FALSE(cell(1, 1).Selected);
    EXPECT_TRUE(sounds().empty());
}

// A ball a line, the bomb or a bonus has taken is still drawn while it vanishes, but a click on
// it is refused and leaves the selection as it was.
TEST_F(TurnFlow, AVanishingBallCannotBeSelected) {
    struct Case {
        const char* what;
        bool hit;
        int vanishSize;
    };
    // Either sign alone is enough to refuse the ball: a hit that has not begun to shrink, or a
    // vanish size without a hit.
    for (const Case& c : {Case{"taken by a line, before it shrinks", true, 0},
                          Case{"taken by a line, shrinking", true, 40},
                          Case{"spinning away after the bomb", false, 50}}) {
        SCOPED_TRACE(c.what);
        setBoard(Enclosed);
        click(1, 1);
        sounds();
        // The marks are set after (1, 1) was selected, so the test can see that the refused click
        // leaves that selection alone.
        cell(9, 9).Hit = c.hit;
        cell(9, 9).VanishSize = c.vanishSize;
        click(9, 9);
        EXPECT_EQ(sounds(), std::vector<std::string>{"Sounderror"});
        EXPECT_EQ(game.state().KulkaAnim.Tag, 1);
        EXPECT_TRUE(game.state().KulkaAnim.Visible);
        EXPECT_TRUE(cell(1, 1).Selected);
        EXPECT_FALSE(cell(9, 9).Selected);
    }
}

// The player clicks one of the balls of a line just made, before it has vanished, and then an
// empty cell: nothing travels and the next turn can be played.
TEST_F(TurnFlow, ClickingALineBeforeItVanishesKeepsTheGamePlayable) {
    setBoard({
        "1111.....",
        ".........",
        "....1....",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        "2........",
    });
    setPreview(3, 3, 3);
    startFrames();
    click(5, 3);
    click(5, 1);
    // Waits for the line in steps of one frame, at most 2000 ms, so that a game which never makes
    // the line fails on the assertion below instead of looping forever.
    for (int i = 0; i < 100 && !cell(1, 1).Hit; ++i)
        timers.advance(20);
    ASSERT_TRUE(cell(1, 1).Hit) << board();
    timers.advance(300); // the line is shrinking away
    // Both conditions must hold for the clicks below to mean anything: the ball still has its
    // colour, so it could be mistaken for one to select, and it is already shrinking.
    ASSERT_NE(cell(1, 1).Colour, 0);
    ASSERT_GT(cell(1, 1).VanishSize, 0);
    sounds();
    click(1, 1);
    click(9, 5);
    EXPECT_FALSE(game.state().TimerRuch.Enabled);
    EXPECT_TRUE(game.state().InputEnabled);
    settle();
    // The proof that the game goes on: an ordinary move of the 2 along row 9. That row is clear
    // because the turn with the line dropped no balls.
    click(1, 9);
    click(5, 9);
    settle();
    EXPECT_EQ(cell(5, 9).Colour, 2) << board();
    EXPECT_TRUE(game.state().InputEnabled);
}

// ---- The drop-in ----

struct DropCase {
    // Colours in slot order, with 0 for a slot that holds no ball.
    std::array<int, 3> preview;
    int balls; // how many balls come from the preview
};

TEST_F(TurnFlow, EmptySlotsAtTheEndAddNoBall) {
    const DropCase cases[] = {{{3, 0, 0}, 1}, {{3, 4, 0}, 2}, {{3, 4, 5}, 3}};
    for (const DropCase& c : cases) {
        setBoard(Empty);
        setPreview(c.preview[0], c.preview[1], c.preview[2]);
        // The record of draws grows from call to call, so it is emptied for each case.
        random.asked.clear();
        // Draw 0 means the first free cell, so the balls line up from (1, 1) to the right.
        random.script = {0, 0, 0};
        rules(game).Nowe();
        EXPECT_EQ(ballsOnBoard(game.state().board), c.balls);
        for (int i = 0; i < c.balls; ++i)
            EXPECT_EQ(cell(i + 1, 1).Colour, c.preview[i]);
        // One draw for each real ball, over a shrinking number of free cells, then three for the
        // new preview. With the preview 3, 4, 0 that is 81, 80, 7, 7, 7: the empty slot at the end
        // asks for nothing.
        std::vector<uint32_t> draws;
        for (int i = 0; i < c.balls; ++i)
            draws.push_back(81 - i);
        draws.insert(draws.end(), {7, 7, 7});
        EXPECT_EQ(random.asked, draws);
    }
}

// A second slot without a ball still takes a turn when the third holds one: it writes nothing,
// its line test reports a line and the score is put back.
TEST_F(TurnFlow, EmptyMiddleSlotWithAFullThirdSlot) {
    setBoard(Empty);
    setPreview(3, 0, 5);
    game.setScore(50);
    // A selection is shown beforehand so that the check below can see it hidden by the drop-in.
    testState(game).KulkaAnim = {true, 40};
    random.script = {0, 0, 0};
    rules(game).Nowe();
    EXPECT_EQ(board(), pictureText({
                           "35.......",
                           ".........",
                           ".........",
                           ".........",
                           ".........",
                           ".........",
                           ".........",
                           ".........",
                           ".........",
                       }));
    // The middle slot draws a cell out of 80 but puts nothing there, so 80 cells are still free
    // when the third slot draws. Both draws are 0, and the 5 lands on (2, 1), right beside the 3.
    EXPECT_EQ(random.asked, (std::vector<uint32_t>{81, 80, 80, 7, 7, 7}));
    EXPECT_EQ(game.score(), 50);
    EXPECT_FALSE(game.state().KulkaAnim.Visible);
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sounderror"});
}

TEST_F(TurnFlow, BlackBallLooksForACellWithoutBlackNeighboursWrappingAt81) {
    setBoard({
        ".........",
        ".8.......",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        "........8",
        ".........",
    });
    setPreview(8, 0, 0);
    random.script = {78}; // the 79th empty cell: (9, 9), next to the black at (9, 8)
    rules(game).Nowe();
    // From (9, 9) the search passes cell 81 and starts again at cell 1. (1, 1), (2, 1) and (3, 1)
    // all touch the black at (2, 2); (4, 1) is the first free cell with no black around it.
    EXPECT_EQ(board(), pictureText({
                           "...8.....",
                           ".8.......",
                           ".........",
                           ".........",
                           ".........",
                           ".........",
                           ".........",
                           "........8",
                           ".........",
                       }));
    EXPECT_EQ(random.asked.front(), 79u);
}

TEST_F(TurnFlow, BlackBallStaysWhereItWasPutWhenNoCellQualifies) {
    std::array<std::array<char, 10>, 9> storage{};
    Picture rows = patternBoard({{5, 5}, {7, 7}}, storage);
    // Changing `storage` after the picture was made still changes the picture, as its rows refer
    // to it; this must happen before setBoard reads them. The two blacks stand right above the two
    // holes, so each free cell has a black neighbour.
    storage[3][4] = '8'; // (5, 4)
    storage[5][6] = '8'; // (7, 6)
    setBoard(rows);
    setPreview(8, 0, 0);
    random.script = {1, 0}; // the second empty cell, (7, 7); then the preview draw
    rules(game).Nowe();
    EXPECT_EQ(cell(7, 7).Colour, 8);
    EXPECT_EQ(cell(5, 5).Colour, 0);
    // Two cells were free for the ball and one is left after it, so the refill draws a single
    // colour: draw 0 gives colour 1, and the other two slots are emptied.
    EXPECT_EQ(random.asked, (std::vector<uint32_t>{2, 7}));
    EXPECT_EQ(preview(), (std::array<int, 3>{1, 0, 0}));
    EXPECT_EQ(game.state().KNew2.Glyph, 0);
}

TEST_F(TurnFlow, LineMadeByADroppedBallVanishesButScoresNothing) {
    setBoard({
        "222.22...",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
    });
    setPreview(2, 0, 0);
    game.setScore(30);
    random.script = {0}; // the first empty cell, (4, 1)
    rules(game).Nowe();
    // The dropped 2 closes the gap between three and two others, and all six are taken, not just
    // five.
    EXPECT_EQ(maskText(game.state().board, [](const TBoardCell& c, int, int) { return c.Hit; }),
              pictureText({
                  "xxxxxx...",
                  ".........",
                  ".........",
                  ".........",
                  ".........",
                  ".........",
                  ".........",
                  ".........",
                  ".........",
              }));
    // The line is worth 6 * 2 = 12, and that number still floats over the board, but the score and
    // its caption are put back to 30. Bonuses earned by such a line are kept.
    EXPECT_EQ(game.score(), 30);
    EXPECT_EQ(game.state().Punkty.Caption, "30");
    EXPECT_EQ(game.state().FloatText, "12");
    EXPECT_TRUE(game.state().Bonus1.Enabled); // six balls: the random bonus stays
    EXPECT_TRUE(game.state().TimerZnik.Enabled);
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sounderror"});
}

TEST_F(TurnFlow, NoLineTestWhileCheckNewBallsIsOff) {
    setBoard({
        "2222.....",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
    });
    setPreview(2, 0, 0);
    testState(game).CheckNewBalls = false;
    random.script = {0};
    rules(game).Nowe();
    // Five 2s now stand in a row and remain there, since the test for lines after a drop is
    // switched off.
    EXPECT_EQ(cell(5, 1).Colour, 2);
    EXPECT_FALSE(cell(1, 1).Hit);
    EXPECT_FALSE(game.state().TimerZnik.Enabled);
}

TEST_F(TurnFlow, TwoMovesSkipTwoDropIns) {
    setBoard(Empty);
    setPreview(1, 2, 3);
    // The Tag works as a count of nines: 99 stands for two drop-ins to skip, and each skipped one
    // takes a nine off, 99 to 9 to 0. The preview waits unchanged, and the third call drops it as
    // usual.
    testState(game).Bonus3.Tag = 99;
    rules(game).Nowe();
    EXPECT_EQ(game.state().Bonus3.Tag, 9);
    rules(game).Nowe();
    EXPECT_EQ(game.state().Bonus3.Tag, 0);
    EXPECT_EQ(ballsOnBoard(game.state().board), 0);
    EXPECT_EQ(preview(), (std::array<int, 3>{1, 2, 3}));
    EXPECT_TRUE(random.asked.empty());
    rules(game).Nowe();
    EXPECT_EQ(ballsOnBoard(game.state().board), 3);
}

// ---- The preview refill and game over ----

struct RefillCase {
    // `holes` is the number of free cells, `draws` the limits the refill should ask for and
    // `preview` the colours it should leave.
    int holes;
    std::vector<uint32_t> draws;
    std::array<int, 3> preview;
};

TEST_F(TurnFlow, RefillFillsOnlyAsManySlotsAsCellsAreFree) {
    // The draws 4, 5, 6 become the colours 5, 6, 7. With 1 or 2 free cells the remaining slots are
    // 0; beyond three cells nothing more is drawn, as 20 holes show.
    const RefillCase cases[] = {
        {1, {7}, {5, 0, 0}},
        {2, {7, 7}, {5, 6, 0}},
        {3, {7, 7, 7}, {5, 6, 7}},
        {20, {7, 7, 7}, {5, 6, 7}},
    };
    for (const RefillCase& c : cases) {
        std::array<std::array<char, 10>, 9> storage{};
        setBoard(patternBoard({}, storage));
        for (int k = 1; k <= c.holes; ++k)
            testState(game).board.BoardCells[k].Colour = 0;
        // Each slot starts with a ball, so a slot the refill should empty but leaves alone would
        // show as a 1.
        setPreview(1, 1, 1);
        random.asked.clear();
        random.script = {4, 5, 6};
        rules(game).Nastepne();
        EXPECT_EQ(random.asked, c.draws) << c.holes;
        EXPECT_EQ(preview(), c.preview) << c.holes;
        EXPECT_EQ(game.state().KNew2.Glyph, c.preview[1]) << c.holes;
        EXPECT_EQ(game.state().KNew3.Glyph, c.preview[2]) << c.holes;
        random.script.clear();
    }
}

// The last free cell filled: the game is over, and the full board stays with the result over it,
// nothing moving, until a click, a panel button or the moment's four seconds; then, once, a
// new game.
TEST_F(TurnFlow, GameOverHoldsTheFullBoardUntilThePlayerMovesOn) {
    enum class End { Click, PanelButton, NewGameButton, Time };
    const struct {
        const char* what;
        End end;
    } cases[] = {
        {"a click on the board", End::Click},
        {"a panel button", End::PanelButton},
        {"the new-game button", End::NewGameButton},
        {"the moment passing", End::Time},
    };
    for (const auto& c : cases) {
        std::array<std::array<char, 10>, 9> storage{};
        // One hole is left at (9, 9), and the single preview ball must fall into it. The pattern
        // makes no line, so the board really fills up.
        setBoard(patternBoard({{9, 9}}, storage));
        setPreview(1, 0, 0);
        game.setScore(120);
        testState(game).ScoreQualifies = false;
        // The training clock is set running so that its stop at the end of the game can be seen.
        marblix::GameTestAccess::setTimer(game, testState(game).TimerTrening, true);
        startFrames();
        rules(game).Nowe();
        EXPECT_TRUE(game.state().GameOver) << c.what;
        EXPECT_EQ(ballsOnBoard(game.state().board), 81) << c.what;
        EXPECT_EQ(game.score(), 120) << c.what;
        EXPECT_EQ(game.state().FloatText, "Koniec gry\nWynik: 120") << c.what;
        EXPECT_FALSE(game.state().TimerTrening.Enabled) << c.what;
        // Moves and the panel are closed: only the moment's end is left to do.
        EXPECT_FALSE(game.state().InputEnabled) << c.what;
        // 200 ms short of the four seconds. The time case below then advances exactly the missing
        // 200.
        timers.advance(3800);
        ASSERT_TRUE(game.state().GameOver) << c.what << ": the moment ended early";
        EXPECT_EQ(game.frame().floating.text, "Koniec gry\nWynik: 120") << c.what;
        EXPECT_TRUE(game.frame().floating.held) << c.what;

        switch (c.end) {
        case End::Click:
            click(1, 1);
            break;
        case End::PanelButton:
            game.pressButton("Bonus9");
            break;
        case End::NewGameButton:
            game.pressButton("BtnRestart");
            break;
        case End::Time:
            timers.advance(200);
            break;
        }
        EXPECT_FALSE(game.state().GameOver) << c.what;
        // Three balls mean that one new game has dropped its first preview. The click or press
        // that ends the moment is spent on that: it selects no ball and uses no bonus.
        EXPECT_EQ(ballsOnBoard(game.state().board), 3) << c.what;
        EXPECT_EQ(game.score(), 0) << c.what;
        EXPECT_EQ(game.state().FloatText, "RESTART") << c.what;
        EXPECT_TRUE(game.state().InputEnabled) << c.what;
    }
}

// A result that enters the table does so once, at the end of the game, and the message tells
// its place; the new game afterwards does not enter it again.
TEST_F(TurnFlow, GameOverTellsThePlaceTheResultTook) {
    struct PlaceCase {
        int score;
        int place;
        const char* text;
    };
    // The emptied table starts with 450 and 400. 5000 goes above both and is a record; 425 fits
    // between them and takes the second place.
    const PlaceCase cases[] = {
        {5000, 1, "Gratulacje!\nWynik: 5000\nNowy rekord!"},
        {425, 2, "Gratulacje!\nWynik: 425\n2. miejsce w tabeli"},
    };
    for (const PlaceCase& c : cases) {
        testState(game).scores.emptyRows(); // 450, 400, … 0
        std::array<std::array<char, 10>, 9> storage{};
        setBoard(patternBoard({{9, 9}}, storage));
        setPreview(1, 0, 0);
        game.setScore(c.score);
        // Works out whether the current score enters the table, so it has to come after the score
        // is set.
        rules(game).Kursor_Na_Wynik();
        ASSERT_TRUE(game.state().ScoreQualifies) << c.score;
        sounds();
        rules(game).Nowe();
        EXPECT_EQ(game.state().GameOverPlace, c.place) << c.score;
        EXPECT_EQ(game.state().FloatText, c.text) << c.score;
        EXPECT_EQ(game.state().scores.gridPoints(c.place - 1), c.score) << c.score;
        EXPECT_EQ(game.state().FinalScore, c.score) << c.score;
        game.endGameOver();
        // Nothing has emptied the sounds since before the drop-in, so this covers the end of the
        // game and the start of the next one together: one clap for both.
        const std::vector<std::string> played = sounds();
        EXPECT_EQ(std::count(played.begin(), played.end(), "SoundClap"), 1) << c.score;
        // Neither score occurs in the emptied table, so the row count is exactly the number of
        // times the result was entered.
        int rows = 0;
        for (int r = 0; r < ScoreList::Rows; ++r)
            rows += game.state().scores.gridPoints(r) == c.score;
        EXPECT_EQ(rows, 1) << c.score << ": the result entered the table more than once";
        EXPECT_EQ(game.score(), 0);
    }
}

// What a slip of the hand would lose: points, bomb points, a bonus in hand or running.
TEST_F(TurnFlow, AGameWithPointsOrBonusesIsWorthKeeping) {
    enum class Setup { Fresh, Points, BombPoints, HeldBonus, RunningTripler, Training, Over };
    const struct {
        const char* what;
        Setup setup;
        bool keep;
    } cases[] = {
        {"a fresh game", Setup::Fresh, false},
        {"points", Setup::Points, true},
        {"bomb points", Setup::BombPoints, true},
        {"an undo in hand", Setup::HeldBonus, true},
        {"the tripler running", Setup::RunningTripler, true},
        {"a fresh training game", Setup::Training, false},
        {"a game that is over", Setup::Over, false},
    };
    for (const auto& c : cases) {
        testState(game).ScoreQualifies = false;
        // Puts each case on a fresh game of its level, so nothing earned in the case before
        // remains. The fresh training game has its random bonus on from the start, and that alone
        // must not count as worth keeping.
        game.setLevel(c.setup == Setup::Training ? 1 : 0, true);
        switch (c.setup) {
        case Setup::Fresh:
        case Setup::Training:
            break;
        case Setup::Points:
            game.setScore(10);
            break;
        case Setup::BombPoints:
            rules(game).ZmienBonusBomba(1);
            break;
        case Setup::HeldBonus:
            rules(game).grantUndo();
            break;
        case Setup::RunningTripler:
            rules(game).grantTriple();
            break;
        case Setup::Over: {
            std::array<std::array<char, 10>, 9> storage{};
            // With no free cell the refill ends the game. The 10 points set before it show that a
            // finished game is not worth keeping whatever its score.
            setBoard(patternBoard({}, storage));
            game.setScore(10);
            rules(game).Nastepne();
            break;
        }
        }
        EXPECT_EQ(game.worthKeeping(), c.keep) << c.what;
    }
}

// ---- The new game ----

TEST_F(TurnFlow, RestartResetsTheGame) {
    setBoard(Enclosed);
    // Everything from here to the bonuses is left in the middle of a turn, with a selection, input
    // off and the move timer running, so each reset checked below has something to undo.
    cell(1, 1).Selected = true;
    testState(game).KulkaAnim = {true, 1};
    testState(game).InputEnabled = false;
    marblix::GameTestAccess::setTimer(game, testState(game).TimerRuch, true);
    rules(game).ZmienBonusBomba(7);
    testState(game).Bonus1.Enabled = true;
    testState(game).Bonus1.Caption = "???";
    rules(game).grantOtherColours();
    rules(game).grantTwoMoves();
    testState(game).Bonus3.Tag = 99;
    rules(game).grantUndo();
    rules(game).grantRemoveColour();
    rules(game).grantDeleteOne();
    rules(game).grantTriple();
    rules(game).grantFour();
    rules(game).grantBlack();
    rules(game).grantSuper();
    game.setScore(0);
    testState(game).ScoreQualifies = false;
    random.asked.clear();
    // In the order they are used: three colours for the first preview (1, 2, 3), three cells for
    // dropping it, the first free one each time, then three colours for the next preview (4, 5,
    // 6).
    random.script = {0, 1, 2, 0, 0, 0, 3, 4, 5};

    game.Restart();

    EXPECT_EQ(board(), pictureText({
                           "123......",
                           ".........",
                           ".........",
                           ".........",
                           ".........",
                           ".........",
                           ".........",
                           ".........",
                           ".........",
                       }));
    // The new game fills the preview, drops it and refills it, so the place draws over 81, 80 and
    // 79 cells stand between two sets of colour draws.
    EXPECT_EQ(random.asked, (std::vector<uint32_t>{7, 7, 7, 81, 80, 79, 7, 7, 7}));
    EXPECT_EQ(preview(), (std::array<int, 3>{4, 5, 6}));
    for (int k = 1; k <= 81; ++k) {
        EXPECT_FALSE(game.state().board.BoardCells[k].Selected) << k;
        EXPECT_FALSE(game.state().board.BoardCells[k].Moving) << k;
    }
    EXPECT_EQ(game.state().FloatText, "RESTART");
    EXPECT_EQ(game.state().FloatFrames, 50);
    EXPECT_EQ(game.state().FloatSize, 10);
    EXPECT_EQ(game.state().FloatX, 260);
    EXPECT_EQ(game.state().FloatY, 260);
    EXPECT_EQ(game.score(), 0);
    EXPECT_EQ(game.state().Punkty.Caption, "0");
    EXPECT_EQ(game.state().ColourCount, 7);
    EXPECT_TRUE(game.state().InputEnabled);
    EXPECT_TRUE(game.state().CheckNewBalls);
    EXPECT_FALSE(game.state().KulkaAnim.Visible);
    EXPECT_FALSE(game.state().TimerRuch.Enabled);
    EXPECT_FALSE(game.state().TimerTrening.Enabled);
    EXPECT_TRUE(game.mainEnabled());

    // The bonus panel is empty again.
    EXPECT_FALSE(game.state().BonusBomba.Enabled);
    EXPECT_EQ(game.state().BonusBomba.Tag, 0);
    EXPECT_EQ(game.state().BonusBomba.Caption, "0");
    EXPECT_FALSE(game.state().Bonus1.Enabled);
    EXPECT_EQ(game.state().Bonus1.Caption, "?");
    // These buttons have just their enabled state checked; the bonuses further down also carry a
    // count, a label, an image or a timer that has to be reset with them.
    for (ButtonModel* b :
         {&testState(game).Bonus2, &testState(game).Bonus9, &testState(game).Bonus4,
          &testState(game).Bonus6, &testState(game).Bonus8, &testState(game).SuperBonus})
        EXPECT_FALSE(b->Enabled) << b->name;
    EXPECT_FALSE(game.state().Bonus3.Enabled);
    EXPECT_EQ(game.state().Bonus3.Tag, 0);
    EXPECT_FALSE(game.state().Bonus5.Enabled);
    EXPECT_EQ(game.state().Bonus5.Tag, 0);
    EXPECT_FALSE(game.state().LBonus5.Visible);
    EXPECT_FALSE(game.state().Bonus7.Enabled);
    EXPECT_EQ(game.state().Bonus7.Tag, 0);
    EXPECT_FALSE(game.state().ImageBonus7.Visible);
    EXPECT_FALSE(game.state().TimerBonusX3.Enabled);
    EXPECT_EQ(game.state().TimerBonusX3.Tag, 0);
    EXPECT_FALSE(game.state().LBonus4.Visible);
    EXPECT_FALSE(game.state().TimerBonusOOOO.Enabled);
    EXPECT_EQ(game.state().TimerBonusOOOO.Tag, 0);
    EXPECT_FALSE(game.state().LBonus6.Visible);
    EXPECT_FALSE(game.state().TimerBonusBlack.Enabled);
    EXPECT_FALSE(game.state().LBonus8.Visible);
    EXPECT_TRUE(sounds().empty());
}

struct LevelRestartCase {
    int level;
    uint32_t colours;
    bool clock;
};

TEST_F(TurnFlow, RestartUsesTheLevelsColoursAndClock) {
    // The normal game has seven colours, the training game five and the clock, the third level
    // three.
    const LevelRestartCase cases[] = {{0, 7, false}, {1, 5, true}, {2, 3, false}};
    for (const LevelRestartCase& c : cases) {
        testState(game).Level = c.level;
        testState(game).ScoreQualifies = false;
        random.asked.clear();
        game.Restart();
        EXPECT_EQ(game.state().ColourCount, static_cast<int>(c.colours)) << c.level;
        // The colour draws follow the level's number of colours, while the place draws depend on
        // the free cells and are the same at each level.
        const std::vector<uint32_t> draws = {c.colours, c.colours, c.colours, 81,       80,
                                             79,        c.colours, c.colours, c.colours};
        EXPECT_EQ(random.asked, draws) << c.level;
        EXPECT_EQ(game.state().TimerTrening.Enabled, c.clock) << c.level;
        EXPECT_EQ(game.state().TimerTrening.Tag, c.clock ? 600 : 0) << c.level;
        EXPECT_EQ(game.state().Bonus1.Enabled, c.clock) << c.level;
        for (int k = 1; k <= 81; ++k)
            EXPECT_LE(game.state().board.BoardCells[k].Colour, static_cast<int>(c.colours));
    }
}

TEST_F(TurnFlow, RestartWithAQualifyingScoreCongratulates) {
    setBoard(Enclosed);
    game.setScore(500);
    testState(game).ScoreQualifies = true;
    game.Restart();
    const std::vector<std::string> played = sounds();
    EXPECT_NE(std::find(played.begin(), played.end(), "SoundClap"), played.end());
    EXPECT_EQ(game.state().FloatText, "Gratulacje!");
    // The result must be kept aside before the score is cleared: FinalScore still says 500 when
    // the new game already stands at 0.
    EXPECT_EQ(game.state().FinalScore, 500);
    EXPECT_EQ(game.score(), 0);
    EXPECT_TRUE(game.mainEnabled());
}

TEST_F(TurnFlow, FormCreateFillsThePreviewOnly) {
    // A second game with its own host, clock and random source, so the draws and state seen here
    // come from FormCreate alone. They are declared before the game that is built on them and so
    // outlive it.
    RecordingHost otherHost;
    VirtualTimerService otherTimers;
    ScriptedRandom otherRandom;
    otherRandom.script = {0, 3, 6};
    Game fresh(otherHost, otherTimers, otherRandom);
    fresh.FormCreate();
    // Three colour draws and none for a cell: the preview is ready, but no ball is dropped until a
    // game begins.
    EXPECT_EQ(otherRandom.asked, (std::vector<uint32_t>{7, 7, 7}));
    EXPECT_EQ(fresh.state().KNew1.Tag, 1);
    EXPECT_EQ(fresh.state().KNew2.Tag, 4);
    EXPECT_EQ(fresh.state().KNew3.Tag, 7);
    EXPECT_EQ(ballsOnBoard(fresh.state().board), 0);
    EXPECT_TRUE(fresh.state().InputEnabled);
    EXPECT_TRUE(fresh.state().CheckNewBalls);
    EXPECT_EQ(fresh.state().CellSize, 56);
    EXPECT_EQ(fresh.score(), 0);
}

// A black ball moved between a run of four reds and four blues completes both; it stays.
TEST_F(TurnFlow, MovedBlackBallCompletesTwoColours) {
    setBoard({
        "....8....",
        ".........",
        ".........",
        ".........",
        "1111.2222",
        ".........",
        ".........",
        ".........",
        ".........",
    });
    setPreview(3, 4, 5);
    click(5, 1);
    click(5, 5);
    random.script = {0}; // the colour of the remove-colour bonus that 10 balls grant
    settle();
    EXPECT_EQ(board(), pictureText({
                           ".........",
                           ".........",
                           ".........",
                           ".........",
                           "....8....",
                           ".........",
                           ".........",
                           ".........",
                           ".........",
                       }));
    // The black ball counts in both lines: five balls of each colour make ten, at 2 points each.
    // It was counted twice, yet it is the one ball left on the board.
    EXPECT_EQ(game.score(), 20);
    EXPECT_TRUE(game.state().Bonus7.Enabled);
    EXPECT_EQ(preview(), (std::array<int, 3>{3, 4, 5}));
    const std::vector<std::string> played = sounds();
    EXPECT_EQ(std::count(played.begin(), played.end(), "SoundClap"), 0);
}

// A ball may be selected while it is still vanishing; once it is gone, a click on an empty cell
// must not start a move of nothing (which would never arrive and lock the board).
// A ball taken after it was selected (the end of the black bonus, the deletion) moves nothing,
// whether it is still vanishing or already gone.
TEST_F(TurnFlow, SelectedBallThatVanishedMovesNothing) {
    for (const bool gone : {false, true}) {
        SCOPED_TRACE(gone ? "already gone" : "still vanishing");
        setBoard(Empty);
        cell(5, 5).Colour = 3;
        testState(game).board.Uzup_Tab();
        click(5, 5);
        EXPECT_TRUE(game.state().KulkaAnim.Visible);
        // Both ways of losing the ball come after its selection, so the animated ball still shows
        // a ball that can no longer move.
        if (gone) {
            cell(5, 5) = TBoardCell{};
        } else {
            cell(5, 5).Hit = true;
            cell(5, 5).VanishSize = 40;
        }
        testState(game).board.Uzup_Tab();
        sounds();
        click(1, 1);
        EXPECT_EQ(sounds(), std::vector<std::string>{"Sounderror"});
        // Unlike a move refused for want of a way, this one drops the selection, since there is no
        // ball left to send elsewhere. Input stays on and the move timer off, so the next click
        // works.
        EXPECT_FALSE(game.state().KulkaAnim.Visible);
        EXPECT_TRUE(game.state().InputEnabled);
        EXPECT_FALSE(game.state().TimerRuch.Enabled);
    }
}

} // namespace
} // namespace marblix::testing
