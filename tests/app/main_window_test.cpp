// Window tests of the main form on the offscreen platform: the controls are where the layout
// puts them, board clicks reach the game, keys and buttons run their handlers.
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/main_window.h"
#include "app/score_widgets.h"
#include "components/end_game_question.h"
#include "components/qvpngbutton.h"
#include "components/scaled_stage.h"
#include "core/game_test_access.h"
#include "render/board_widget.h"
#include "shell/window_group.h"
#include "test_pictures.h"

namespace {

class MainFormTest : public ::testing::Test {
  protected:
    void SetUp() override {
        form = std::make_unique<TForm1>(testPictures());
        form->FormCreate();
        form->game().random().seed(42);
        testState(form->game()).SoundOn = false;
        form->game().Restart();
        form->show();
        // The start-up timer builds the board surface.
        form->startUp();
        rules(form->game()).onTimer(marblix::TimerId::ZmienGraf);
        // The window's shortcuts want it active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    marblix::Game& game() { return form->game(); }
    void clickCell(int x, int y) {
        const int cs = game().state().CellSize;
        QTest::mouseClick(form->board(), Qt::LeftButton, {},
                          QPoint(8 + (x - 1) * cs + cs / 2, 8 + (y - 1) * cs + cs / 2));
    }
    std::unique_ptr<TForm1> form;
};

TEST_F(MainFormTest, ControlsSitWhereTheLayoutPutsThem) {
    const struct {
        const char* name;
        QRect geometry;
    } expected[] = {
        {"KNew1", {32, 159, 50, 50}},        {"KNew3", {141, 159, 50, 50}},
        {"BtnRestart", {880, 520, 140, 90}}, {"BtnClose", {969, 16, 33, 35}},
        {"Bonus1", {810, 196, 54, 19}},      {"SuperBonus", {810, 456, 152, 16}},
        {"BtnLevel2", {91, 696, 34, 31}},    {"BtnListALL", {78, 384, 60, 26}},
    };
    for (const auto& e : expected) {
        TQVPngButton* b = form->button(QString::fromLatin1(e.name));
        ASSERT_NE(b, nullptr) << e.name;
        EXPECT_EQ(b->geometry(), e.geometry) << e.name;
    }
    EXPECT_EQ(form->size(), QSize(1024, 768));
    EXPECT_EQ(form->board()->geometry(), QRect(219, 126, 520, 520));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Marblix V5.0"));
}

TEST_F(MainFormTest, BoardClickSelectsTheBallUnderThePointer) {
    int k = 1;
    while (game().state().board.BoardCells[k].Colour == 0)
        ++k;
    clickCell(marblix::cellX(k), marblix::cellY(k));
    EXPECT_TRUE(game().state().KulkaAnim.Visible);
    EXPECT_EQ(game().state().KulkaAnim.Tag, k);
    EXPECT_TRUE(game().state().board.BoardCells[k].Selected);
}

TEST_F(MainFormTest, ClickBeyondTheNinthCellIsIgnored) {
    QTest::mouseClick(form->board(), Qt::LeftButton, {},
                      QPoint(8 + 9 * game().state().CellSize + 2, 40));
    EXPECT_EQ(game().state().LastClickX, 0);
}

TEST_F(MainFormTest, FKeyTogglesTheFrameRate) {
    QTest::keyClick(form.get(), Qt::Key_F);
    EXPECT_TRUE(game().state().ShowFps);
    QTest::keyClick(form->board(), Qt::Key_F, Qt::ShiftModifier);
    EXPECT_FALSE(game().state().ShowFps);
    QTest::keyClick(form.get(), Qt::Key_G);
    EXPECT_FALSE(game().state().ShowFps);
}

TEST_F(MainFormTest, LevelButtonStartsANewGameAtThatLevel) {
    QTest::mouseClick(form->button(QStringLiteral("BtnLevel3")), Qt::LeftButton);
    EXPECT_EQ(game().state().Level, 2);
    EXPECT_EQ(game().state().ColourCount, 3);
    EXPECT_TRUE(form->button(QStringLiteral("BtnLevel3"))->isDown());
    EXPECT_FALSE(form->button(QStringLiteral("BtnLevel1"))->isDown());
    int balls = 0;
    for (int k = 1; k <= marblix::CellTotal; ++k)
        balls += game().state().board.BoardCells[k].Colour > 0;
    EXPECT_EQ(balls, 3);
}

TEST_F(MainFormTest, PanelShowsTheModel) {
    rules(game()).grantDeleteOne();
    rules(game()).grantRemoveColour();
    form->syncFromModel();
    EXPECT_TRUE(form->button(QStringLiteral("Bonus5"))->isButtonEnabled());
    EXPECT_FALSE(form->button(QStringLiteral("Bonus2"))->isButtonEnabled());
    const auto labels = form->findChildren<QLabel*>();
    bool shown = false;
    for (QLabel* l : labels)
        shown = shown || (l->isVisible() && l->text() == QStringLiteral("x3"));
    EXPECT_TRUE(shown);
}

// The captions of the random bonus, the bomb and the One view are the buttons' own: they
// go where a skin puts the button, and the One view shows the player's name, cut to fit.
TEST_F(MainFormTest, ButtonsDrawTheirOwnCaptions) {
    const struct {
        const char* button;
        marblix::ButtonModel* model;
        const char* caption;
    } cases[] = {
        {"Bonus1", &testState(game()).Bonus1, "???"},
        {"BonusBomba", &testState(game()).BonusBomba, "25"},
        {"BtnListOne", &testState(game()).BtnListOne, "Ala"},
    };
    for (const auto& c : cases) {
        TQVPngButton* b = form->button(QString::fromLatin1(c.button));
        c.model->Caption.clear();
        form->syncFromModel();
        const QImage bare = b->grab().toImage();
        c.model->Caption = c.caption;
        form->syncFromModel();
        EXPECT_EQ(b->caption(), QString::fromLatin1(c.caption)) << c.button;
        EXPECT_NE(b->textPosition(), TQVPngButton::tpNone) << c.button;
        EXPECT_NE(b->grab().toImage(), bare) << c.button << ": the caption is not drawn";
        // Moved as a skin moves it, the caption goes along: nothing of it stays behind.
        b->move(b->pos() + QPoint(0, 200));
        const auto labels = form->findChildren<QLabel*>();
        for (QLabel* l : labels)
            EXPECT_FALSE(l->isVisible() && l->text() == QString::fromLatin1(c.caption))
                << c.button << ": a caption left at the old place";
    }
    testState(game()).BtnListOne.Caption = "Bartłomiej Zdzisławski-Wiśniewski";
    form->syncFromModel();
    const QString shown = form->button(QStringLiteral("BtnListOne"))->caption();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
}

// An empty preview slot shows no picture; a filled one shows its ball.
TEST_F(MainFormTest, AnEmptyPreviewSlotShowsNoPicture) {
    testState(game()).KNew3.Glyph = 0;
    testState(game()).KNew3.Tag = 0;
    form->syncFromModel();
    EXPECT_TRUE(form->button(QStringLiteral("KNew3"))->glyphUp().isNull());
    testState(game()).KNew3.Glyph = 2;
    form->syncFromModel();
    EXPECT_FALSE(form->button(QStringLiteral("KNew3"))->glyphUp().isNull());
}

// Each preview slot shows the ball that comes next from it, in that ball's colour, and a
// new colour replaces the old picture.
TEST_F(MainFormTest, PreviewSlotsShowTheirBalls) {
    const struct {
        const char* button;
        marblix::ButtonModel* model;
    } previews[] = {
        {"KNew1", &testState(game()).KNew1},
        {"KNew2", &testState(game()).KNew2},
        {"KNew3", &testState(game()).KNew3},
    };
    const auto middle = [](const QImage& image) {
        return QColor(image.pixel(image.width() / 2, image.height() / 2));
    };
    const auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) <= 24 && std::abs(a.green() - b.green()) <= 24 &&
               std::abs(a.blue() - b.blue()) <= 24;
    };
    for (const auto& s : previews) {
        TQVPngButton* b = form->button(QString::fromLatin1(s.button));
        QImage previous;
        for (const int colour : {1, 4, 7}) {
            s.model->Glyph = colour;
            s.model->Tag = colour;
            form->syncFromModel();
            const QImage shown = b->grab().toImage();
            const QColor ball = middle(form->board()->balls().ball(colour));
            EXPECT_TRUE(near(middle(shown), ball)) << s.button << " colour " << colour << ": shows "
                                                   << middle(shown).name().toStdString()
                                                   << ", the ball is " << ball.name().toStdString();
            EXPECT_NE(shown, previous) << s.button << " colour " << colour << ": not redrawn";
            previous = shown;
        }
    }
}

// ---- Frames on screen ----

class BoardFrames : public MainFormTest {
  protected:
    // The game moves on the test's clock alone: the window's wall clock is held off it.
    void SetUp() override {
        MainFormTest::SetUp();
        form->holdWallClock(true);
    }
    // `ms` of the game's clock, a frame period at a time, the board first showing the frames it
    // waits with as the window's timer service lets it; then Qt delivers what was painted.
    void runFor(int ms) {
        for (int t = 0; t < ms; t += 20) {
            form->board()->finishPlayout();
            game().advance(std::min(20, ms - t));
        }
        form->board()->finishPlayout();
        QTest::qWait(0);
    }
    // Runs the game's clock until `done`, for at most `limit` ms.
    template <class Done> bool runUntil(Done done, int limit) {
        for (int t = 0; t < limit && !done(); t += 20)
            runFor(20);
        return done();
    }
    // Selects a ball and lets the window settle; returns its cell.
    int selectBall() {
        int k = 1;
        while (game().state().board.BoardCells[k].Colour == 0)
            ++k;
        clickCell(marblix::cellX(k), marblix::cellY(k));
        runFor(40);
        return k;
    }
    // What the display shows of `rect` (window coordinates): the window's backing store.
    QImage onScreen(const QRect& rect) const {
        return form->screen()
            ->grabWindow(form->winId(), rect.x(), rect.y(), rect.width(), rect.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    QRect cellInWindow(int k) const {
        return form->board()
            ->cellRect({marblix::cellX(k), marblix::cellY(k)})
            .translated(form->board()->pos());
    }
};

// A frame of the wobbling ball is on screen as soon as it is presented, before any event
// is processed, and it is the picture the board paints: also once the wave's phases come
// round again and are put back from what was shown, and after the keyboard's frame has moved
// onto the ball.
TEST_F(BoardFrames, AWobbleFrameReachesTheScreenAtOnce) {
    testState(game()).FloatFrames =
        0; // the new game's message, which Qt repaints where it crosses controls
    const int k = selectBall();
    const QRect cell = form->board()->cellRect({marblix::cellX(k), marblix::cellY(k)});
    auto checkFrames = [&](int frames, const char* when) {
        for (int frame = 0; frame < frames; ++frame) {
            const QImage before = onScreen(cellInWindow(k));
            rules(game()).DXTimerTimer();
            const QImage shown = onScreen(cellInWindow(k));
            EXPECT_NE(shown, before) << when << ", frame " << frame;
            const QImage painted =
                form->board()->grab(cell).toImage().convertToFormat(QImage::Format_RGB32);
            ASSERT_EQ(shown, painted) << when << ", frame " << frame;
        }
    };
    checkFrames(300, "wobbling"); // more than two turns of the wave
    form->board()->setFocusFrame({marblix::cellX(k), marblix::cellY(k)}, true);
    QTest::qWait(0);
    checkFrames(150, "with the keyboard's frame");
}

// A control lying over the board stays on top of the frames drawn under it.
TEST_F(BoardFrames, AControlOverTheBoardStaysOnTop) {
    const int k = selectBall();
    QWidget cover(form.get());
    cover.setGeometry(cellInWindow(k).adjusted(10, 10, -10, -10));
    cover.setAutoFillBackground(true);
    QPalette red = cover.palette();
    red.setColor(QPalette::Window, Qt::red);
    cover.setPalette(red);
    cover.show();
    QTest::qWait(0);
    for (int frame = 0; frame < 3; ++frame) {
        rules(game()).DXTimerTimer();
        QTest::qWait(0);
        EXPECT_EQ(onScreen(cover.geometry()).pixel(5, 5), qRgb(255, 0, 0)) << "frame " << frame;
    }
}

// The board on virtual time: the game, the board widget as its frame sink and pacer, and the
// main window's wiring of the timers (the frame timer to the board; the others to the game,
// then the board hears of them).
class VirtualBoard : public ::testing::Test {
  protected:
    struct BoardHost : marblix::Host {
        BoardWidget* board = nullptr;
        marblix::FrameSink* frameSink() override { return board; }
    };
    BoardHost host;
    marblix::VirtualTimerService timers;
    marblix::RandomSource random;
    marblix::Game game{host, timers, random};
    BoardWidget board{game};

    VirtualBoard() {
        host.board = &board;
        random.seed(42);
        game.FormCreate();
        game.startUp();
        timers.advance(100); // the start-up timer starts the frames
    }
    uint32_t frames() const { return game.state().FrameCounter; }
};

// The frame timer rests on a still board, runs at half pace while only the selected ball
// wobbles (each frame standing for two), at a quarter once the ball is left wobbling, and at
// full pace as soon as anything else happens.
TEST_F(VirtualBoard, TheFrameTimerRunsAtThePaceTheBoardNeeds) {
    timers.advance(100);
    const uint32_t still = frames();
    timers.advance(1000);
    EXPECT_EQ(frames(), still) << "frames on a still board";
    std::array<uint8_t, marblix::CellTotal> codes{};
    codes[40] = 3;
    game.placeBoard(codes);
    const int cs = game.state().CellSize;
    game.DXDrawMouseUp(8 + 4 * cs + cs / 2, 8 + 4 * cs + cs / 2);
    ASSERT_EQ(rules(game).frameNeed(), marblix::Game::FrameNeed::WaveOnly)
        << "the ball is selected";
    board.wake(); // the window catches up after a click
    timers.advance(20);
    EXPECT_EQ(board.framePeriods(), 2u);
    const uint32_t wobbling = frames();
    timers.advance(400);
    EXPECT_EQ(frames() - wobbling, 20u) << "ten frames, each standing for two";
    // Left wobbling, a quarter of the pace.
    timers.advance(40 * BoardWidget::CalmWaveAfterFrames);
    EXPECT_EQ(board.framePeriods(), 4u);
    const uint32_t calm = frames();
    timers.advance(400);
    EXPECT_EQ(frames() - calm, 20u) << "five frames, each standing for four";
    // The training clock ticks every second: nobody's click, the pace stays calm.
    marblix::GameState& state = testState(game);
    state.TimerTrening.Tag = 300;
    marblix::GameTestAccess::setTimer(game, state.TimerTrening, true);
    timers.advance(2000);
    EXPECT_EQ(game.state().TimerTrening.Tag, 298);
    EXPECT_EQ(board.framePeriods(), 4u) << "after the clock's ticks";
    marblix::GameTestAccess::setTimer(game, state.TimerTrening, false);
    game.FormKeyPress(U'F');
    board.wake(); // the window's answer to a changed frame-rate display
    timers.advance(100);
    EXPECT_EQ(board.framePeriods(), 1u) << "the frame rate shown";
    const uint32_t shown = frames();
    timers.advance(100);
    EXPECT_EQ(frames() - shown, 5u) << "every period";
}

// A still board stops the frame loop. A message that follows it (a new game's "RESTART", the
// points of a line) is drawn, its last picture is taken away when it ends, and nothing of it
// lands on the window outside the board.
TEST_F(BoardFrames, MessagesAfterAStillBoardAreDrawnAndLeaveNothingBehind) {
    testState(game()).FloatFrames = 0; // the first game's message
    const QRect board = form->board()->geometry();
    const QRect frameAbove(board.left(), board.top() - 12, board.width(), 12);
    runFor(100);
    const QImage frameBefore = onScreen(frameAbove);
    auto stillFor = [&](int ms) {
        ASSERT_TRUE(runUntil([&] { return game().frame().floating.text.empty(); }, 5000));
        runFor(ms); // the frame loop stands still
        EXPECT_EQ(rules(game()).frameNeed(), marblix::Game::FrameNeed::None);
    };
    // Every frame of a message shows it, to its end.
    auto drawnToTheEnd = [&](const std::string& text, int atLeast) {
        int frames = 0;
        while (game().state().FloatFrames > 0 && frames < 100) {
            rules(game()).DXTimerTimer();
            ASSERT_EQ(game().frame().floating.text, text) << "frame " << frames;
            ++frames;
        }
        EXPECT_GE(frames, atLeast) << text;
    };
    stillFor(1100);
    QTest::mouseClick(form->button(QStringLiteral("BtnRestart")), Qt::LeftButton);
    ASSERT_EQ(game().state().FloatText, "RESTART");
    drawnToTheEnd("RESTART", 40);
    ASSERT_TRUE(runUntil([&] { return game().frame().floating.text.empty(); }, 1000));
    runFor(40);
    EXPECT_EQ(onScreen(board),
              form->board()->grab().toImage().convertToFormat(QImage::Format_RGB32))
        << "the message's last picture";
    EXPECT_EQ(onScreen(frameAbove), frameBefore) << "painted beside the board";
    // A message in the board's corner, larger than the room it has there.
    const QRect corner(board.left() - 12, board.top() - 12, 60, 12);
    const QImage cornerBefore = onScreen(corner);
    testState(game()).FloatText = "88888";
    testState(game()).FloatX = 8;
    testState(game()).FloatY = 8;
    testState(game()).FloatSize = 30;
    testState(game()).FloatFrames = 3;
    form->board()->wake(); // as the game wakes its frames for a message of its own
    drawnToTheEnd("88888", 3);
    EXPECT_EQ(onScreen(corner), cornerBefore) << "painted beside the board";

    // Four in a row and a fifth ball to close it, after another still second.
    for (int k = 1; k <= marblix::CellTotal; ++k)
        testState(game()).board.BoardCells[k].Colour = 0;
    for (int x = 1; x <= 4; ++x)
        testState(game()).board.BoardCells[marblix::cellIndex(x, 5)].Colour = 2;
    testState(game()).board.BoardCells[marblix::cellIndex(5, 1)].Colour = 2;
    form->syncFromModel();
    stillFor(1100);
    clickCell(5, 1);
    clickCell(5, 5);
    ASSERT_TRUE(runUntil([&] { return game().state().FloatText == "10"; }, 2000));
    drawnToTheEnd("10", 10);
}

// The board measures its frame rate on the wall clock, as the display shows the frames: a
// still board's pause is the frame loop resting, never one slow frame. The rate keeps its
// value and is measured afresh from the next frame, so the rate the floating message's rule is
// handed stays what the display manages.
TEST_F(BoardFrames, APauseOfTheFrameLoopIsNoSlowFrame) {
    runFor(200);
    ASSERT_TRUE(runUntil(
        [&] { return rules(game()).frameNeed() == marblix::Game::FrameNeed::None; }, 5000));
    const int rate = form->board()->frameRate();
    QTest::qWait(1100);                     // more than a second without a frame on the display
    QTest::keyClick(form.get(), Qt::Key_F); // the frame rate shown: frames again
    runFor(20);
    EXPECT_EQ(form->board()->frameRate(), rate) << "the pause counted as frames that took long";
}

// A press on the board selects; it never starts dragging the window.
TEST_F(MainFormTest, APressOnTheBoardDoesNotDragTheWindow) {
    WindowGroup group;
    group.setMainWindow(form.get());
    group.addGroupWindow(form.get(), [] { return QImage(); });
    const QPoint at(100, 100);
    QMouseEvent press(QEvent::MouseButtonPress, at, form->board()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form->board(), &press);
    EXPECT_FALSE(group.dragging());
    QMouseEvent release(QEvent::MouseButtonRelease, at, form->board()->mapToGlobal(at),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(form->board(), &release);
}

// On a screen too small for it the window is shown scaled down: a click lands on the cell
// drawn under the pointer, and the arrows still move the keyboard frame.
TEST_F(MainFormTest, AScaledWindowPlaysTheCellUnderThePointer) {
    WindowGroup group;
    group.setMainWindow(form.get());
    group.addGroupWindow(form.get(), [] { return QImage(); });
    group.setScale(0.78125); // 800 × 600
    ASSERT_EQ(form->size(), QSize(800, 600));
    ScaledStage* stage = ScaledStage::of(form.get());
    ASSERT_NE(stage, nullptr);
    const int cs = game().state().CellSize;
    for (const int k : {1, 41, 81}) {
        // The middle of cell k as drawn, then as the scaled window shows it.
        const QPoint drawn =
            form->board()->geometry().topLeft() + QPoint(8 + (marblix::cellX(k) - 1) * cs + cs / 2,
                                                         8 + (marblix::cellY(k) - 1) * cs + cs / 2);
        const QPoint shown((drawn.x() * 25 + 16) / 32, (drawn.y() * 25 + 16) / 32);
        QTest::mouseClick(stage->viewport(), Qt::LeftButton, {}, shown);
        EXPECT_EQ(game().state().LastClickX, marblix::cellX(k)) << k;
        EXPECT_EQ(game().state().LastClickY, marblix::cellY(k)) << k;
    }
    form->activateWindow();
    stage->setFocus();
    const QPoint before = form->board()->focusCell();
    QTest::keyClick(stage, Qt::Key_Left);
    EXPECT_TRUE(form->board()->focusShown());
    QTest::keyClick(stage, Qt::Key_Left);
    EXPECT_EQ(form->board()->focusCell(), before - QPoint(1, 0));
}

// The program starts the board display before the window first shows, so the window's first
// picture already holds the board.
TEST(MainFormStart, TheFirstPictureHoldsTheBoard) {
    TForm1 form(testPictures());
    form.FormCreate();
    testState(form.game()).SoundOn = false;
    form.startUp();
    form.startRendering();
    EXPECT_TRUE(form.board()->initialized());
    EXPECT_FALSE(form.game().state().ZmienGraf.Enabled);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QRect board = form.board()->geometry();
    const QImage shown =
        form.screen()
            ->grabWindow(form.winId(), board.x(), board.y(), board.width(), board.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, form.board()->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

// The online count and the message table's texts come from a server and from skins: markup in
// them is shown as the text it is, never read (a picture of /dev/zero, thousands of nested
// tables).
TEST_F(MainFormTest, TextsFromOutsideInLabelsAreNeverMarkup) {
    const std::string markup = "<b>Liczba</b> <img src=\"/dev/zero\">";
    std::string tables;
    for (int i = 0; i < 3000; ++i)
        tables += "<table><tr><td>";
    for (const std::string& text : {markup, tables + "1"}) {
        testState(game()).LOnline.Caption = text;
        testState(game()).LOnline.Visible = true;
        form->syncFromModel();
        QLabel* label = nullptr; // LOnline, which takes its name from the shell
        for (QLabel* l : form->findChildren<QLabel*>())
            if (l->text() == QString::fromStdString(text)) label = l;
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        EXPECT_FALSE(label->grab().isNull()); // drawn as text, in one piece
    }
}

// The new-game button, Ctrl+N and the level buttons ask before they end a game with points;
// the answer decides, and a game without points starts afresh at once.
TEST_F(MainFormTest, EndingAGameWithPointsAsksFirst) {
    const struct {
        const char* what;
        bool points;
        bool answer;
        bool asked;
        bool ended;
    } cases[] = {
        {"no points", false, false, false, true},
        {"kept", true, false, true, false},
        {"ended", true, true, true, true},
    };
    for (const char* trigger : {"BtnRestart", "Ctrl+N", "BtnLevel1"}) {
        for (const auto& c : cases) {
            game().setScore(c.points ? 40 : 0);
            int asked = 0;
            endGameAnswer = [&](QWidget*) {
                ++asked;
                return c.answer;
            };
            if (QString::fromLatin1(trigger) == QLatin1String("Ctrl+N"))
                QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier);
            else
                QTest::mouseClick(form->button(QString::fromLatin1(trigger)), Qt::LeftButton);
            endGameAnswer = nullptr;
            EXPECT_EQ(asked, c.asked ? 1 : 0) << trigger << ", " << c.what;
            EXPECT_EQ(game().score(), c.ended ? 0 : 40) << trigger << ", " << c.what;
            EXPECT_TRUE(form->button(QStringLiteral("BtnLevel1"))->isDown()) << trigger;
        }
    }
}

// The question itself: Enter ends the game, Escape keeps it.
TEST(EndGameQuestion, EnterEndsTheGameEscapeKeepsIt) {
    for (const auto& [key, ends] : {std::pair{Qt::Key_Return, true}, {Qt::Key_Escape, false}}) {
        QWidget parent;
        parent.show();
        QTimer::singleShot(0, [key = key] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            QTest::keyClick(box, key);
        });
        EXPECT_EQ(askToEndGame(&parent), ends) << key;
    }
}

// A timed game's clock has a control of its own that says it is the clock; the random bonus
// keeps its "?".
TEST_F(MainFormTest, TheTrainingClockShowsInTheClock) {
    auto* clock = form->findChild<ClockLabel*>(QStringLiteral("LClock"));
    ASSERT_NE(clock, nullptr);
    EXPECT_FALSE(clock->isVisible()) << "no clock in a normal game";
    QTest::mouseClick(form->button(QStringLiteral("BtnLevel2")), Qt::LeftButton);
    EXPECT_TRUE(clock->isVisible());
    EXPECT_EQ(clock->text(), QStringLiteral("Zegar: 10:00"));
    rules(form->game()).onTimer(marblix::TimerId::TimerTrening);
    form->syncFromModel();
    EXPECT_EQ(clock->text(), QStringLiteral("Zegar: 9:59"));
    EXPECT_EQ(form->button(QStringLiteral("Bonus1"))->caption(), QStringLiteral("?"));
    QTest::mouseClick(form->button(QStringLiteral("BtnLevel1")), Qt::LeftButton);
    EXPECT_FALSE(clock->isVisible());
}

// The children's level has no bonuses: its panel is covered by one that says so, and the
// covered buttons take no click; another level brings the panel back.
TEST_F(MainFormTest, TheChildrensLevelShowsNoBonusPanel) {
    auto* cover = form->findChild<NoBonusPanel*>(QStringLiteral("NoBonusPanel"));
    ASSERT_NE(cover, nullptr);
    EXPECT_FALSE(cover->isVisible());
    QTest::mouseClick(form->button(QStringLiteral("BtnLevel3")), Qt::LeftButton);
    ASSERT_TRUE(cover->isVisible());
    for (const char* name : {"Bonus1", "BonusBomba", "Bonus2", "SuperBonus"}) {
        const QRect r = form->button(QString::fromLatin1(name))->geometry();
        EXPECT_TRUE(cover->geometry().contains(r)) << name;
        EXPECT_EQ(form->childAt(r.center()), cover) << name;
    }
    QTest::mouseClick(form->button(QStringLiteral("BtnLevel1")), Qt::LeftButton);
    EXPECT_FALSE(cover->isVisible());
}

} // namespace

namespace {

// A slide's frames are computed at one moment of the game and played out by the board on a
// timer: the window goes on answering meanwhile, mouse input to it is refused as while a ball
// is on its way, and keys wait for the end.
TEST_F(MainFormTest, TheWindowAnswersWhileASlidePlaysOut) {
    game().setBallSpeed(0); // the slowest slide: many frames
    std::array<uint8_t, marblix::CellTotal> codes{};
    codes[marblix::cellIndex(1, 1) - 1] = 1;
    game().placeBoard(codes);
    testState(game()).FloatFrames = 0;
    clickCell(1, 1);
    clickCell(1, 3);
    for (int i = 0; i < 20 && !form->board()->playingOut(); ++i) {
        if (game().state().TimerRuch.Enabled) rules(game()).onTimer(marblix::TimerId::TimerRuch);
        rules(game()).DXTimerTimer();
    }
    ASSERT_TRUE(form->board()->playingOut());

    bool answeredDuringTheSlide = false;
    QTimer::singleShot(0, form.get(),
                       [&] { answeredDuringTheSlide = form->board()->playingOut(); });
    QTest::keyClick(form.get(), Qt::Key_F); // the frame rate's caption, once the slide is shown
    const bool allBefore = form->button(QStringLiteral("BtnListALL"))->isDown();
    QTest::mouseClick(form->button(QStringLiteral("BtnListALL")), Qt::LeftButton);
    EXPECT_FALSE(game().state().ShowFps);
    QTest::qWait(1);
    EXPECT_TRUE(answeredDuringTheSlide);
    EXPECT_EQ(form->button(QStringLiteral("BtnListALL"))->isDown(), allBefore);

    QTRY_VERIFY_WITH_TIMEOUT(!form->board()->playingOut(), 10000);
    QTRY_VERIFY(game().state().ShowFps);
}

// The score counter's frames show its count as they go: while they play out, the label shows
// a count between the old and the new score, and the new score once they are shown.
TEST_F(MainFormTest, TheScoreCountsUpWithItsFrames) {
    game().setScore(0);
    form->syncFromModel();
    rules(game()).ZmienPunkty(900);
    ASSERT_TRUE(form->board()->playingOut());
    const int shownAtFirst = form->findChild<ScoreLabel*>()->text().toInt();
    EXPECT_LT(shownAtFirst, 900);
    QTRY_VERIFY_WITH_TIMEOUT(!form->board()->playingOut(), 10000);
    EXPECT_EQ(form->findChild<ScoreLabel*>()->text(), QStringLiteral("900"));
}

} // namespace
