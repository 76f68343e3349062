// Keyboard play and the game's shortcuts on the offscreen platform: the focus frame over the
// board, Space and Enter as board clicks, and Ctrl+N, Ctrl+Q and F11 in the main and settings
// windows.
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "components/end_game_question.h"
#include "components/qvpngbutton.h"
#include "core/board.h"
#include "core/game_test_access.h"
#include "render/board_widget.h"
#include "shell/settings_window.h"
#include "shell/window_group.h"
#include "test_pictures.h"

namespace {

class KeyboardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        form = std::make_unique<TForm1>(testPictures());
        form->FormCreate();
        game().random().seed(42);
        testState(game()).SoundOn = false;
        testState(game()).SliderBallSpeed = 10; // short slides
        game().Restart();
        form->show();
        form->startUp();
        rules(game()).onTimer(marblix::TimerId::ZmienGraf);
    }
    marblix::Game& game() { return form->game(); }
    BoardWidget* board() { return form->board(); }

    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(form.get(), k, modifiers);
    }
    // Takes the shown frame to `cell` with the arrow keys alone.
    void steerTo(QPoint cell) {
        if (!board()->focusShown()) key(Qt::Key_Right);
        while (board()->focusCell().x() < cell.x())
            key(Qt::Key_Right);
        while (board()->focusCell().x() > cell.x())
            key(Qt::Key_Left);
        while (board()->focusCell().y() < cell.y())
            key(Qt::Key_Down);
        while (board()->focusCell().y() > cell.y())
            key(Qt::Key_Up);
    }
    std::vector<int> ballCells() {
        std::vector<int> cells;
        for (int k = 1; k <= marblix::CellTotal; ++k)
            if (game().state().board.BoardCells[k].Colour != 0) cells.push_back(k);
        return cells;
    }
    static QPoint cellOf(int k) { return {marblix::cellX(k), marblix::cellY(k)}; }
    // Runs the move's timer and frames until the ball has arrived.
    void finishMove() {
        for (int i = 0; i < 2000 && !game().state().InputEnabled; ++i) {
            if (game().state().TimerRuch.Enabled)
                rules(game()).onTimer(marblix::TimerId::TimerRuch);
            else
                rules(game()).DXTimerTimer();
            // The slide's frames are on screen before the next step.
            form->board()->finishPlayout();
        }
        ASSERT_TRUE(game().state().InputEnabled);
    }

    // The window has the keyboard.
    static void activate(QWidget* window) {
        window->show();
        window->raise();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    std::unique_ptr<TForm1> form;
};

TEST_F(KeyboardTest, ArrowsMoveTheFrameAndStopAtTheEdges) {
    const struct {
        QPoint from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QPoint to;
    } cases[] = {
        {{1, 1}, Qt::Key_Left, {}, {1, 1}},
        {{1, 1}, Qt::Key_Up, {}, {1, 1}},
        {{9, 9}, Qt::Key_Right, {}, {9, 9}},
        {{9, 9}, Qt::Key_Down, {}, {9, 9}},
        {{1, 6}, Qt::Key_Left, {}, {1, 6}},
        {{4, 9}, Qt::Key_Down, {}, {4, 9}},
        {{9, 1}, Qt::Key_Right, {}, {9, 1}},
        {{9, 1}, Qt::Key_Up, {}, {9, 1}},
        {{1, 1}, Qt::Key_Right, {}, {2, 1}},
        {{1, 1}, Qt::Key_Down, {}, {1, 2}},
        {{9, 9}, Qt::Key_Left, {}, {8, 9}},
        {{9, 9}, Qt::Key_Up, {}, {9, 8}},
        {{5, 5}, Qt::Key_Left, Qt::KeypadModifier, {4, 5}},
        {{5, 5}, Qt::Key_Down, Qt::KeypadModifier, {5, 6}},
        // With Ctrl or Shift an arrow is not for the board.
        {{5, 5}, Qt::Key_Right, Qt::ControlModifier, {5, 5}},
        {{5, 5}, Qt::Key_Up, Qt::ShiftModifier, {5, 5}},
    };
    for (const auto& c : cases) {
        board()->setFocusFrame(c.from, true);
        key(c.key, c.modifiers);
        EXPECT_EQ(board()->focusCell(), c.to)
            << "from " << c.from.x() << "," << c.from.y() << " key " << c.key;
        EXPECT_TRUE(board()->focusShown());
    }
}

TEST_F(KeyboardTest, FirstKeyShowsTheFrameWhereItWasAndEscapeHidesIt) {
    EXPECT_FALSE(board()->focusShown());
    EXPECT_EQ(board()->focusCell(), QPoint(5, 5));
    key(Qt::Key_Left);
    EXPECT_TRUE(board()->focusShown());
    EXPECT_EQ(board()->focusCell(), QPoint(5, 5));
    // Keys sent to the board itself (it has the keyboard after a click) reach the window too.
    QTest::keyClick(board(), Qt::Key_Left);
    EXPECT_EQ(board()->focusCell(), QPoint(4, 5));

    key(Qt::Key_Escape);
    EXPECT_FALSE(board()->focusShown());
    key(Qt::Key_Up);
    EXPECT_TRUE(board()->focusShown());
    EXPECT_EQ(board()->focusCell(), QPoint(4, 5));

    // With the frame hidden, Space only brings it back: no click on an unseen cell.
    const int ball = ballCells().front();
    board()->setFocusFrame(cellOf(ball), false);
    key(Qt::Key_Space);
    EXPECT_TRUE(board()->focusShown());
    EXPECT_FALSE(game().state().KulkaAnim.Visible);
}

TEST_F(KeyboardTest, SpaceAndEnterClickTheFramedCellLikeTheMouse) {
    const std::vector<int> balls = ballCells();
    ASSERT_GE(balls.size(), 2u);
    const Qt::Key keys[] = {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter};
    for (int i = 0; i < 3; ++i) {
        const int k = balls[static_cast<std::size_t>(i % 2)];
        steerTo(cellOf(k));
        key(keys[i]);
        EXPECT_TRUE(game().state().KulkaAnim.Visible) << "key " << keys[i];
        EXPECT_EQ(game().state().KulkaAnim.Tag, k) << "key " << keys[i];
        EXPECT_TRUE(game().state().board.BoardCells[k].Selected) << "key " << keys[i];
    }

    // The selected ball goes to an empty cell it can reach.
    const int from = game().state().KulkaAnim.Tag;
    const int colour = game().state().board.BoardCells[from].Colour;
    int to = 0;
    for (int k = 1; k <= marblix::CellTotal && to == 0; ++k)
        if (game().state().board.BoardCells[k].Colour == 0 &&
            !game()
                 .tryPath(marblix::cellX(from), marblix::cellY(from), marblix::cellX(k),
                          marblix::cellY(k))
                 .empty())
            to = k;
    ASSERT_NE(to, 0);
    steerTo(cellOf(to));
    key(Qt::Key_Return);
    ASSERT_TRUE(game().state().TimerRuch.Enabled);
    ASSERT_FALSE(game().state().lastPath.empty());
    EXPECT_EQ(QPoint(game().state().lastPath.back().x, game().state().lastPath.back().y),
              cellOf(to));
    finishMove();
    EXPECT_EQ(game().state().board.BoardCells[to].Colour, colour);
    EXPECT_EQ(game().state().board.BoardCells[from].Colour, 0);
    // The frame stays on the ball's new cell.
    EXPECT_TRUE(board()->focusShown());
    EXPECT_EQ(board()->focusCell(), cellOf(to));
}

// Wherever in the cell the click lands, up to its last pixel in the last column and row.
TEST_F(KeyboardTest, MouseClickHidesTheFrameAndTakesItToTheClickedCell) {
    const int cs = game().state().CellSize;
    enum class At { Middle, FirstPixel, LastPixel };
    const struct {
        QPoint cell;
        At at;
    } cases[] = {
        {{4, 7}, At::Middle},    {{9, 5}, At::Middle},     {{3, 9}, At::Middle},
        {{9, 9}, At::Middle},    {{9, 1}, At::FirstPixel}, {{1, 9}, At::LastPixel},
        {{9, 9}, At::LastPixel}, {{1, 1}, At::FirstPixel}, {{8, 8}, At::LastPixel},
    };
    // An empty board: each click only picks its cell.
    for (int k = 1; k <= marblix::CellTotal; ++k)
        testState(game()).board.BoardCells[k].Colour = 0;
    for (const auto& c : cases) {
        const QPoint from = c.cell == QPoint(5, 5) ? QPoint(1, 1) : QPoint(5, 5);
        board()->setFocusFrame(from, true);
        const QPoint corner(8 + (c.cell.x() - 1) * cs, 8 + (c.cell.y() - 1) * cs);
        const QPoint offset = c.at == At::Middle       ? QPoint(cs / 2, cs / 2)
                              : c.at == At::FirstPixel ? QPoint(0, 0)
                                                       : QPoint(cs - 1, cs - 1);
        QTest::mouseClick(board(), Qt::LeftButton, {}, corner + offset);
        const std::string what = std::to_string(c.cell.x()) + "," + std::to_string(c.cell.y()) +
                                 " at " + std::to_string(static_cast<int>(c.at));
        EXPECT_EQ(game().state().LastClickX, c.cell.x()) << what;
        EXPECT_EQ(game().state().LastClickY, c.cell.y()) << what;
        EXPECT_FALSE(board()->focusShown()) << what;
        // The next arrow key only shows the frame again, on the clicked cell.
        key(Qt::Key_Down);
        EXPECT_TRUE(board()->focusShown()) << what;
        EXPECT_EQ(board()->focusCell(), c.cell) << what;
    }
}

// A long action (a new game, the score counter, a bomb) holds input off the main window; keys
// are dropped exactly as clicks are, and work again afterwards.
TEST_F(KeyboardTest, KeysAreDroppedWhileALongActionHoldsInputOff) {
    activate(form.get());
    const int ball = ballCells().front();
    board()->setFocusFrame(cellOf(ball), true);
    rules(game()).setMainEnabled(false);
    for (const Qt::Key k : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Left, Qt::Key_Escape})
        key(k);
    key(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(game().state().KulkaAnim.Visible);
    EXPECT_TRUE(board()->focusShown());
    EXPECT_EQ(board()->focusCell(), cellOf(ball));
    EXPECT_TRUE(form->isVisible());

    rules(game()).setMainEnabled(true);
    key(Qt::Key_Space);
    EXPECT_TRUE(game().state().KulkaAnim.Visible);
    EXPECT_EQ(game().state().KulkaAnim.Tag, ball);
}

// The focus frame is drawn over its own cell and nowhere else.
TEST_F(KeyboardTest, FrameIsDrawnAroundItsCell) {
    const QPoint cell(3, 7);
    board()->setFocusFrame(cell, false);
    const QImage before = board()->grab().toImage();
    board()->setFocusFrame(cell, true);
    const QImage after = board()->grab().toImage();
    QRect changed;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y)) changed |= QRect(x, y, 1, 1);
    ASSERT_FALSE(changed.isEmpty());
    const QRect tile = board()->cellRect(cell);
    EXPECT_TRUE(tile.adjusted(-5, -5, 5, 5).contains(changed)) << "the frame spills over";
    EXPECT_TRUE(changed.contains(tile.adjusted(2, 2, -2, -2))) << "the frame is not around it";
}

class ShortcutTest : public KeyboardTest {
  protected:
    void SetUp() override {
        KeyboardTest::SetUp();
        settings = new TFrmSet(game(), testPictures(), form.get());
        settings->attachMainWindow(form->shellHooks());
        form->attachShell(settings, &windows);
        windows.setMainWindow(form.get());
        windows.addGroupWindow(form.get(), [] { return QImage(); });
        windows.addGroupWindow(settings, [] { return QImage(); });
    }
    void TearDown() override {
        if (windows.fullScreen()) windows.toggleFullScreen();
    }

    TFrmSet* settings = nullptr; // a child of the main window
    WindowGroup windows;
};

TEST_F(ShortcutTest, ShortcutsRunTheButtonsInTheMainAndSettingsWindows) {
    for (const bool fromSettings : {false, true}) {
        SCOPED_TRACE(fromSettings ? "settings window" : "main window");
        QWidget* window = fromSettings ? static_cast<QWidget*>(settings) : form.get();
        activate(window);

        // Ctrl+N: a new game, as BtnRestart, after the player said yes to ending this one.
        game().setScore(1234);
        int asked = 0;
        endGameAnswer = [&asked](QWidget*) { return ++asked > 0; };
        QTest::keyClick(window, Qt::Key_N, Qt::ControlModifier);
        endGameAnswer = nullptr;
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(game().score(), 0);
        EXPECT_FALSE(game().state().KulkaAnim.Visible);

        // F11: full screen and back, the button's state following, as BtnFullscreen.
        TQVPngButton* fullscreen = form->button(QStringLiteral("BtnFullscreen"));
        QTest::keyClick(window, Qt::Key_F11);
        EXPECT_TRUE(windows.fullScreen());
        EXPECT_TRUE(fullscreen->isDown());
        activate(window);
        QTest::keyClick(window, Qt::Key_F11);
        EXPECT_FALSE(windows.fullScreen());
        EXPECT_FALSE(fullscreen->isDown());
    }

    // Ctrl+Q: the game's window closes, as BtnClose.
    activate(settings);
    QTest::keyClick(settings, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(form->isVisible());
}

// Done with the settings, the player goes on with the keyboard on the board.
TEST_F(ShortcutTest, ClosingTheSettingsGivesTheKeyboardBackToTheMainWindow) {
    activate(settings);
    settings->button(QStringLiteral("BtnSSave"))->click();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
}

TEST_F(ShortcutTest, ShortcutsAreQuietBehindAMessageBox) {
    activate(form.get());
    game().setScore(900);
    QMessageBox box(QMessageBox::Information, QStringLiteral("Marblix"), QStringLiteral("?"),
                    QMessageBox::Ok, form.get());
    box.setWindowModality(Qt::ApplicationModal);
    activate(&box);
    for (QWidget* target : {static_cast<QWidget*>(&box), static_cast<QWidget*>(form.get())}) {
        QTest::keyClick(target, Qt::Key_N, Qt::ControlModifier);
        QTest::keyClick(target, Qt::Key_F11);
        QTest::keyClick(target, Qt::Key_Q, Qt::ControlModifier);
    }
    EXPECT_EQ(game().score(), 900);
    EXPECT_FALSE(windows.fullScreen());
    EXPECT_TRUE(form->isVisible());
    box.close();
}

} // namespace
