// The shell's windows on the offscreen platform: dragging the window group, full screen, the
// settings window's controls, skins and ball sets applied to real windows, the information
// window and opening web pages.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QXmlStreamReader>
#include <sys/stat.h>
#include <unistd.h>

#include "components/qvpngbutton.h"
#include "components/qvpromouseregion.h"
#include "components/scaled_stage.h"
#include "core/game.h"
#include "core/game_test_access.h"
#include "core/host.h"
#include "core/timers.h"
#include "render/ball_pictures.h"
#include "shell/image_slider.h"
#include "shell/info_window.h"
#include "shell/picture_widget.h"
#include "shell/rules_window.h"
#include "shell/settings_window.h"
#include "shell/skin_loader.h"
#include "shell/window_group.h"
#include "test_pictures.h"

namespace {

// Delivers one mouse event straight to target. The local and global positions are passed
// separately and nothing here makes them agree, so a test that checks dragging must work out the
// global point itself. As in Qt, button is what caused the event and buttons is the state after
// it: a left press has the left button in both, a move has no button but the left one held, a
// release has the left button and none held.
void sendMouse(QWidget* target, QEvent::Type type, QPoint local, QPoint global,
               Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // sendEvent runs the handlers before it returns and does not take the event over, so the event
    // can live on the stack and a check may follow the call at once.
    QMouseEvent event(type, QPointF(local), QPointF(global), button, buttons, modifiers);
    QCoreApplication::sendEvent(target, &event);
}

// The format keeps an alpha channel, so a caller can punch see-through pixels into the picture
// afterwards with setPixel(x, y, 0), as the outline tests do. In RGB32 those pixels would stay
// opaque.
QImage solid(int w, int h, QColor colour) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// QFile does not create folders, so the path to the file is made first; a skin's own folder comes
// into being this way. Gives false when the file does not open or takes fewer bytes than given.
// Empty bytes count as success (0 written, 0 wanted), which is how an empty skin.all is made. The
// file is closed, and so flushed, when f goes out of scope.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The picture format follows the suffix of the path. Missing folders are made on the way, so
// "main/EN/Close.png" can be saved in a skin that has neither folder yet.
bool savePicture(const QImage& picture, const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    return picture.save(path);
}

// A full left click: press and release inside, as the button toggles on them.
void clickOn(QWidget* w) {
    const QPoint c = w->rect().center();
    sendMouse(w, QEvent::MouseButtonPress, c, w->mapToGlobal(c), Qt::LeftButton, Qt::LeftButton);
    sendMouse(w, QEvent::MouseButtonRelease, c, w->mapToGlobal(c), Qt::LeftButton, Qt::NoButton);
}

// Makes a strip of nine cells of 45 pixels (9 × 45 = 405) on grey, with a square of the ball's
// colour from 10 to 34 both ways. Pixel (22, 22) of a cell therefore lies in the square, and the
// ball set tests read it to tell which set is in use.
QImage stripOf(QRgb ball) {
    QImage strip(405, 45, QImage::Format_RGB32);
    strip.fill(qRgb(128, 128, 128));
    // Cell 0 is passed over and stays plain grey; the first square is in cell 1, from x = 55.
    for (int k = 1; k < 9; ++k)
        for (int y = 10; y < 35; ++y)
            for (int x = 10; x < 35; ++x)
                strip.setPixel(k * 45 + x, y, ball);
    return strip;
}

// ---- The window group ----

class WindowGroupTest : public ::testing::Test {
  protected:
    // Puts the three large windows at (100, 50) and the information window at (300, 300); the
    // positions the drag tests expect are worked out from these points. Without a frame, a
    // window's position and the origin of its content are the same point, so the offset of a press
    // can be read off directly.
    WindowGroupTest() {
        for (QWidget* w : {&main, &settings, &player, &info}) {
            w->setWindowFlags(Qt::FramelessWindowHint);
            w->resize(w == &info ? QSize(430, 250) : QSize(1024, 768));
            w->move(100, 50);
        }
        info.move(300, 300);
        group.setMainWindow(&main);
        // Each window comes with a function that gives its background, not with a picture: the
        // group asks again when it needs the outline. These backgrounds are opaque, so the shape
        // plays no part in tests that use just these windows.
        for (QWidget* w : {&main, &settings, &player})
            group.addGroupWindow(w, [] { return solid(1024, 768, Qt::white); });
        group.addSingleWindow(&info, [] { return solid(430, 250, Qt::white); });
    }

    // The windows are declared before the group, so the group is destroyed first, while the
    // windows it was given still exist. Keep this order when adding members.
    QWidget main, settings, player, info;
    WindowGroup group;
};

// The press at screen (110, 70) on a window at (100, 50) fixes an offset of (10, 20), and each
// move puts the windows at the pointer less that offset: (140, 75) gives (130, 55), and (500, 400)
// gives (490, 380). The second move reports the local point of the press again, so a drag reckoned
// from local positions would not get there.
TEST_F(WindowGroupTest, DraggingAnyGroupWindowMovesAllThree) {
    // Pressed at (10, 20) inside the settings window, then the pointer moves on the screen.
    sendMouse(&settings, QEvent::MouseButtonPress, {10, 20}, {110, 70}, Qt::LeftButton,
              Qt::LeftButton);
    EXPECT_TRUE(group.dragging());
    sendMouse(&settings, QEvent::MouseMove, {40, 25}, {140, 75}, Qt::NoButton, Qt::LeftButton);
    for (QWidget* w : {&main, &settings, &player})
        EXPECT_EQ(w->pos(), QPoint(130, 55));
    sendMouse(&settings, QEvent::MouseMove, {10, 20}, {500, 400}, Qt::NoButton, Qt::LeftButton);
    for (QWidget* w : {&main, &settings, &player})
        EXPECT_EQ(w->pos(), QPoint(490, 380));
    EXPECT_EQ(info.pos(), QPoint(300, 300));
}

// Here the offset is (5, 5), so the pointer at (405, 355) brings the window to (400, 350). The
// local point does not change between press and move; the screen position alone carries the
// movement.
TEST_F(WindowGroupTest, TheInformationWindowMovesAlone) {
    sendMouse(&info, QEvent::MouseButtonPress, {5, 5}, {305, 305}, Qt::LeftButton, Qt::LeftButton);
    sendMouse(&info, QEvent::MouseMove, {5, 5}, {405, 355}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(info.pos(), QPoint(400, 350));
    for (QWidget* w : {&main, &settings, &player})
        EXPECT_EQ(w->pos(), QPoint(100, 50));
}

// Each case starts a good left drag and then sends one move with a modifier or button state that
// does not belong to a plain left drag. That move must leave the window in place and end the drag
// for good, not just pause it: a later correct move needs a new press before it counts.
TEST_F(WindowGroupTest, CtrlOtherButtonsOrNoButtonStopTheDrag) {
    const struct {
        const char* name;
        Qt::MouseButtons buttons;
        Qt::KeyboardModifiers modifiers;
    } stoppers[] = {
        {"ctrl", Qt::LeftButton, Qt::ControlModifier},
        {"shift", Qt::LeftButton, Qt::ShiftModifier},
        {"right button too", Qt::LeftButton | Qt::RightButton, Qt::NoModifier},
        {"button released", Qt::NoButton, Qt::NoModifier},
    };
    for (const auto& s : stoppers) {
        // Back to the start for each case, so that one stopper that fails to stop the drag does
        // not spoil the positions of the cases after it. A drag still running would put the window
        // at (110, 50) after the first move and at (120, 50) after the second.
        main.move(100, 50);
        sendMouse(&main, QEvent::MouseButtonPress, {10, 10}, {110, 60}, Qt::LeftButton,
                  Qt::LeftButton);
        sendMouse(&main, QEvent::MouseMove, {20, 10}, {120, 60}, Qt::NoButton, s.buttons,
                  s.modifiers);
        EXPECT_EQ(main.pos(), QPoint(100, 50)) << s.name;
        EXPECT_FALSE(group.dragging()) << s.name;
        // The drag stays stopped even when the state is right again.
        sendMouse(&main, QEvent::MouseMove, {30, 10}, {130, 60}, Qt::NoButton, Qt::LeftButton);
        EXPECT_EQ(main.pos(), QPoint(100, 50)) << s.name;
    }
    // A right press starts nothing.
    sendMouse(&main, QEvent::MouseButtonPress, {10, 10}, {110, 60}, Qt::RightButton,
              Qt::RightButton);
    EXPECT_FALSE(group.dragging());
}

// A window's mask is made from the alpha of its background when the window shows. The function
// captures picture by reference, so assigning a new image to the variable changes what the group
// receives at the next showing.
TEST_F(WindowGroupTest, ShownWindowsTakeTheOutlineOfTheirBackground) {
    QWidget shaped;
    shaped.resize(40, 30);
    QImage picture = solid(40, 30, Qt::white);
    // A value of 0 has alpha 0, so this corner must drop out of the mask while its neighbour (1,
    // 0) stays in.
    picture.setPixel(0, 0, 0);
    group.addSingleWindow(&shaped, [&picture] { return picture; });
    shaped.show();
    EXPECT_FALSE(shaped.mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(shaped.mask().contains(QPoint(1, 0)));
    // A new background shapes the window at its next showing.
    picture = solid(40, 30, Qt::white).convertToFormat(QImage::Format_RGB32);
    shaped.hide();
    shaped.show();
    // An image without an alpha channel has nothing to cut away. In Qt an empty mask means that no
    // mask is set, so the whole window shows; it does not mean that nothing does.
    EXPECT_TRUE(shaped.mask().isEmpty());
}

// Follows the group into full screen and back out through hideGame. Qt hides a widget when it gets
// a new parent, and the controls change parents twice here, so one shown and one hidden child are
// followed all the way to check that each keeps its state and its place.
TEST_F(WindowGroupTest, FullScreenCentresTheContentAndComesBack) {
    auto* button = new QWidget(&main);
    button->setGeometry(969, 16, 33, 35);
    auto* hidden = new QWidget(&main);
    hidden->hide();
    // A place other than the fixture's (100, 50), so that the checks at the end show the windows
    // returning to where the main window stood before full screen. The settings window must come
    // back to this point as well, though it was never moved there itself.
    main.move(120, 80);
    main.show();
    group.toggleFullScreen();
    ASSERT_TRUE(group.fullScreen());
    EXPECT_NE(button->parentWidget(), &main);
    EXPECT_EQ(ScaledStage::windowOf(button), &main);
    EXPECT_EQ(button->geometry(), QRect(969, 16, 33, 35)); // its place inside the content
    // The content is scaled to fill the screen, in its middle.
    const QSize screen = main.screen()->geometry().size();
    EXPECT_EQ(main.size(), screen);
    // The smaller of the two ratios of screen to content, so the content fills one direction and
    // is centred in the other. The stage must report the same factor, and the size measured on
    // screen may differ from 1024 × scale by rounding alone.
    const double scale = fillScale({1024, 768}, screen);
    const ScaledStage* stage = ScaledStage::of(&main);
    ASSERT_NE(stage, nullptr);
    EXPECT_DOUBLE_EQ(stage->scale(), scale);
    const QRect shown = stage->mapFromScene(QRectF(0, 0, 1024, 768)).boundingRect();
    EXPECT_NEAR(shown.width(), 1024 * scale, 1.5);
    EXPECT_NEAR(shown.center().x(), main.rect().center().x(), 1);
    EXPECT_NEAR(shown.center().y(), main.rect().center().y(), 1);
    EXPECT_TRUE(hidden->isHidden());

    // The settings window opens over the content, at its scale, and cannot be dragged off it.
    settings.show();
    // The settings window had no stage of its own to check until now: it is shown after the
    // switch, and must still get the scale of full screen and lie centred on the screen.
    ASSERT_NE(ScaledStage::of(&settings), nullptr);
    EXPECT_DOUBLE_EQ(ScaledStage::of(&settings)->scale(), scale);
    EXPECT_EQ(settings.size(), scaledSize({1024, 768}, scale));
    EXPECT_EQ(QRect(settings.pos(), settings.size()).center(), main.screen()->geometry().center());
    const QPoint before = settings.pos();
    // Press and move would start a drag in a normal window. In full screen the position has to
    // stay as it is, since the window belongs over the scaled content. The release that follows
    // leaves no button held for the rest of the test.
    sendMouse(&settings, QEvent::MouseButtonPress, {10, 20}, before + QPoint(10, 20),
              Qt::LeftButton, Qt::LeftButton);
    sendMouse(&settings, QEvent::MouseMove, {40, 25}, before + QPoint(300, 200), Qt::NoButton,
              Qt::LeftButton);
    EXPECT_EQ(settings.pos(), before);
    sendMouse(&settings, QEvent::MouseButtonRelease, {40, 25}, before + QPoint(300, 200),
              Qt::LeftButton, Qt::NoButton);

    // Hiding the game returns to a window first, the group with it.
    group.hideGame();
    // At the drawn size a window has no stage, so a null pointer here is the sign that the
    // controls went back to the window itself. The checks on the button's parent and geometry
    // below confirm it from the other side.
    EXPECT_EQ(ScaledStage::of(&settings), nullptr);
    EXPECT_EQ(settings.size(), QSize(1024, 768));
    EXPECT_EQ(settings.pos(), QPoint(120, 80));
    EXPECT_FALSE(group.fullScreen());
    EXPECT_EQ(ScaledStage::of(&main), nullptr);
    EXPECT_EQ(button->parentWidget(), &main);
    EXPECT_EQ(button->geometry(), QRect(969, 16, 33, 35));
    EXPECT_TRUE(hidden->isHidden());
    EXPECT_FALSE(button->isHidden());
    EXPECT_EQ(main.size(), QSize(1024, 768));
    EXPECT_EQ(main.pos(), QPoint(120, 80));
}

// ---- Fitting the screen ----

TEST(ScaleRule, TheGameShrinksToTheFreeAreaAndFillsAFullScreen) {
    // Both factors start from the smaller of width / 1024 and height / 768. Fitting caps it at 1,
    // so the game is never enlarged in a window; filling does not. For 1280 × 1024 the ratios are
    // 1.25 and 1.33, so fit is 1 and fill is 1.25. For 1024 × 600 the height gives 600 / 768 =
    // 0.78125, and 1024 × 0.78125 = 800. An empty area gives 1 for both, so no caller gets a
    // factor of zero.
    const QSize game(1024, 768);
    const struct {
        QSize area;
        double fit;
        QSize fitted;
        double fill;
    } cases[] = {
        {{1280, 1024}, 1.0, {1024, 768}, 1.25},              // room to spare: unchanged
        {{1024, 768}, 1.0, {1024, 768}, 1.0},                // just fits
        {{800, 600}, 0.78125, {800, 600}, 0.78125},          // both sides too small
        {{1024, 600}, 0.78125, {800, 600}, 0.78125},         // a netbook: the height decides
        {{1366, 736}, 736.0 / 768, {981, 736}, 736.0 / 768}, // a laptop less its panel
        {{1920, 1080}, 1.0, {1024, 768}, 1.40625},           // full screen on a wide screen
        {{2048, 1536}, 1.0, {1024, 768}, 2.0},
        {{0, 0}, 1.0, {1024, 768}, 1.0}, // no screen known: as drawn
    };
    for (const auto& c : cases) {
        const QString name = QStringLiteral("%1 x %2").arg(c.area.width()).arg(c.area.height());
        EXPECT_DOUBLE_EQ(fitScale(game, c.area), c.fit) << name.toStdString();
        EXPECT_EQ(scaledSize(game, c.fit), c.fitted) << name.toStdString();
        EXPECT_DOUBLE_EQ(fillScale(game, c.area), c.fill) << name.toStdString();
    }
    // The information window shrinks by the game's factor.
    EXPECT_EQ(scaledSize({430, 250}, 0.78125), QSize(335, 195));
}

// A control that records where the presses reach it.
class PressRecorder : public QWidget {
  public:
    using QWidget::QWidget;
    // Positions in the control's own coordinates, one for each press, in order of arrival.
    std::vector<QPoint> presses;

  protected:
    // The base class is not called, because QWidget's own handler ignores a press and Qt would
    // then pass it on to the parent. Here the press ends at the control.
    void mousePressEvent(QMouseEvent* event) override {
        presses.push_back(event->position().toPoint());
    }
};

// A scaled window keeps its controls in the pixels they were drawn for and lets a stage do the
// scaling, so geometry read from or written to a control stays in units of the 1024 × 768 layout
// whatever size the window has on screen.
TEST_F(WindowGroupTest, AScaledWindowShowsItsControlsInTheirDrawnPixels) {
    auto* control = new PressRecorder(&main);
    control->setGeometry(500, 400, 100, 50);
    auto* hidden = new QWidget(&main);
    hidden->hide();
    main.show();
    // One factor serves all windows of the group, shown or not, the single information window
    // included: 1024 × 768 becomes 512 × 384 and 430 × 250 becomes 215 × 125.
    group.setScale(0.5);
    EXPECT_EQ(main.size(), QSize(512, 384));
    EXPECT_EQ(settings.size(), QSize(512, 384));
    EXPECT_EQ(info.size(), QSize(215, 125));
    ScaledStage* stage = ScaledStage::of(&main);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(control->parentWidget(), stage->content());
    EXPECT_EQ(control->geometry(), QRect(500, 400, 100, 50));
    EXPECT_EQ(ScaledStage::windowOf(control), &main);
    EXPECT_TRUE(hidden->isHidden());

    // A click at the window's pixel (270, 210) is the control's (40, 20).
    QTest::mouseClick(stage->viewport(), Qt::LeftButton, {}, QPoint(270, 210));
    // The click goes to the stage's viewport, which is what lies under the pointer in a scaled
    // window. Divided by 0.5, (270, 210) is (540, 420) in the content; less the control's corner
    // (500, 400) that leaves (40, 20). The check on toGlobal below goes the same way backwards.
    ASSERT_EQ(control->presses.size(), 1u);
    EXPECT_EQ(control->presses[0], QPoint(40, 20));
    // Where the control shows on the screen.
    EXPECT_EQ(ScaledStage::toGlobal(control, QPoint(40, 20)), main.mapToGlobal(QPoint(270, 210)));

    // A control made later on the window joins the others.
    auto* late = new QWidget(&main);
    // The new control starts as a direct child of the window. Waiting events are handled before
    // the test expects to find it on the stage with the others.
    QCoreApplication::processEvents();
    EXPECT_EQ(late->parentWidget(), stage->content());

    // Back to the drawn size: every control is the window's again, in its place.
    group.setScale(1.0);
    EXPECT_EQ(ScaledStage::of(&main), nullptr);
    EXPECT_EQ(control->parentWidget(), &main);
    EXPECT_EQ(control->geometry(), QRect(500, 400, 100, 50));
    EXPECT_EQ(late->parentWidget(), &main);
    EXPECT_TRUE(hidden->isHidden());
    EXPECT_EQ(main.size(), QSize(1024, 768));
    EXPECT_EQ(info.size(), QSize(430, 250));
}

TEST_F(WindowGroupTest, AScaledWindowIsCutToItsOutlineAtThatScale) {
    // The left 100 columns and the top 40 rows are see-through.
    QImage picture = solid(1024, 768, Qt::white);
    // Clears the strip left of x = 100 and the one above y = 40, so the opaque part is a rectangle
    // that starts at (100, 40).
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x)
            if (x < 100 || y < 40) picture.setPixel(x, y, 0);
    QWidget shaped;
    shaped.resize(1024, 768);
    group.addSingleWindow(&shaped, [&picture] { return picture; });
    group.setScale(0.5);
    shaped.show();
    const QRegion outline = shaped.mask();
    // At half size the edges fall at x = 50 and y = 20, and the window is 512 × 384, which leaves
    // 462 × 364 for the opaque part. The points checked below lie two pixels either side of each
    // edge, clear of any rounding at the edge itself.
    EXPECT_EQ(outline.boundingRect(), QRect(50, 20, 462, 364));
    EXPECT_FALSE(outline.contains(QPoint(48, 200)));
    EXPECT_TRUE(outline.contains(QPoint(52, 200)));
    EXPECT_FALSE(outline.contains(QPoint(300, 18)));
    EXPECT_TRUE(outline.contains(QPoint(300, 22)));
}

TEST_F(WindowGroupTest, DraggingAScaledWindowsBackgroundMovesTheGroup) {
    main.show();
    group.setScale(0.5);
    // The settings window was never shown, yet it has a stage: setScale prepares hidden windows
    // too. The background the user presses is now the stage's content and not the window, so the
    // drag has to begin from events sent there.
    QWidget* content = ScaledStage::of(&settings)->content();
    // Pressed at the content's (20, 40), the window's (10, 20).
    sendMouse(content, QEvent::MouseButtonPress, {20, 40}, {110, 70}, Qt::LeftButton,
              Qt::LeftButton);
    EXPECT_TRUE(group.dragging());
    // The local point is in content pixels, twice those of the window, while the screen position
    // is not scaled. The offset is again (10, 20) on screen, so the pointer at (140, 75) gives
    // (130, 55), as in an unscaled drag.
    sendMouse(content, QEvent::MouseMove, {80, 50}, {140, 75}, Qt::NoButton, Qt::LeftButton);
    for (QWidget* w : {&main, &settings, &player})
        EXPECT_EQ(w->pos(), QPoint(130, 55));
}

// The player window was never shown. If hiding touched it as well, bringing the game back could
// open a window the user had not opened, so it must be neither visible nor marked as minimised.
TEST_F(WindowGroupTest, HidingMinimisesEveryVisibleWindow) {
    main.show();
    settings.show();
    group.hideGame();
    EXPECT_TRUE(main.windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(settings.windowState() & Qt::WindowMinimized);
    EXPECT_FALSE(player.isVisible()); // hidden windows stay as they are
    EXPECT_FALSE(player.windowState() & Qt::WindowMinimized);
}

// Where the compositor places the windows, a minimised window cannot be restored by the game:
// a second start shows the windows the game hid as new windows, the main window first, so the
// others open over it. A window closed since stays closed.
TEST(WindowGroupShowAgain, BringsBackWhatHidingHidTheMainWindowFirst) {
    // Notes the windows in the order of their first Show event; a window shown twice keeps its
    // first place. The filter returns false, so the events go on to the windows as usual.
    struct ShowOrder : QObject {
        std::vector<QObject*> shown;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Show &&
                std::find(shown.begin(), shown.end(), watched) == shown.end())
                shown.push_back(watched);
            return false;
        }
    } order;
    // Runs the same steps for both ways of placing windows. What comes back is the same in both;
    // the order of showing is checked just for the compositor's case, where the windows are shown
    // anew.
    for (const bool systemMoves : {true, false}) {
        SCOPED_TRACE(systemMoves ? "compositor places" : "game places");
        QWidget main, settings, info;
        WindowGroup group;
        group.setSystemMoves(systemMoves);
        // The settings window joins before the main window, as in the game.
        group.addGroupWindow(&settings, [] { return solid(1024, 768, Qt::white); });
        group.setMainWindow(&main);
        group.addGroupWindow(&main, [] { return solid(1024, 768, Qt::white); });
        group.addSingleWindow(&info, [] { return solid(430, 250, Qt::white); });
        for (QWidget* w : {&main, &settings, &info})
            w->show();
        group.hideGame();
        // Closed after hideGame had noted it as visible, so showHiddenAgain must look at the
        // present state and not rely on the list made while hiding.
        info.hide();
        for (QWidget* w : {&main, &settings, &info})
            w->installEventFilter(&order);
        // The recorder outlives the windows of a round. Pointers left from the first round could
        // equal the addresses of the second round's windows, and those would then pass for already
        // recorded.
        order.shown.clear();
        EXPECT_TRUE(group.showHiddenAgain());
        for (QWidget* w : {&main, &settings}) {
            EXPECT_TRUE(w->isVisible());
            EXPECT_FALSE(w->windowState() & Qt::WindowMinimized);
        }
        EXPECT_FALSE(info.isVisible()) << "closed since it was hidden";
        if (systemMoves) {
            EXPECT_EQ(order.shown, (std::vector<QObject*>{&main, &settings}));
        }
        // The first call used up what was hidden, so a second one has nothing to do and says so
        // with false. A caller can tell from this result whether any window came back.
        EXPECT_FALSE(group.showHiddenAgain()) << "nothing is hidden any more";
        for (QWidget* w : {&main, &settings, &info})
            w->removeEventFilter(&order);
    }
}

// Colour values hold red in the lowest byte, then green, then blue: 0x0000FF is red and 0xFF0000
// is blue, the reverse of Qt's order. The two values with the top bit set need the cast, as they
// do not fit a signed 32-bit number and braces refuse to narrow them.
TEST(SkinValuesOnScreen, ColoursAndFontSizes) {
    const struct {
        int32_t value;
        QColor colour;
    } colours[] = {
        {0x0000FF, QColor(255, 0, 0)},
        {0xFF0000, QColor(0, 0, 255)},
        {0x00FF00, QColor(0, 255, 0)},
        {0x1FFFFFFF, QColor(Qt::transparent)}, // no colour
        {0x20000000, QColor()},                // the default: changes nothing
        {int32_t(0x80000005), QColor(Qt::white)},
        {int32_t(0x80000008), QColor(Qt::black)},
    };
    for (const auto& c : colours)
        EXPECT_EQ(skinColour(c.value), c.colour) << std::hex << c.value;
    // A positive font size is in points at 96 dots an inch, so 9 × 96 / 72 = 12 pixels and 12
    // points are 16. A negative size already is a height in pixels and just loses its sign.
    EXPECT_EQ(skinFontPixels(9), 12);
    EXPECT_EQ(skinFontPixels(12), 16);
    EXPECT_EQ(skinFontPixels(-18), 18);
}

// ---- The settings window ----

class SettingsTest : public ::testing::Test {
  protected:
    // Builds a small main window and player window and joins the settings form to them through
    // hooks that record what the form asks for. Most controls are left out; the object names of
    // those made here matter, because a skin's sections find their controls by name.
    SettingsTest() : game(host, timers, random) {
        mainWindow.setObjectName(QStringLiteral("Form1"));
        mainWindow.resize(1024, 768);
        mainButton = new TQVPngButton(&mainWindow);
        mainButton->setObjectName(QStringLiteral("BtnClose"));
        mainButton->setGeometry(969, 16, 33, 35);
        bonusLabel = new QLabel(&mainWindow);
        bonusLabel->setObjectName(QStringLiteral("LBonus4"));
        playerWindow.resize(1024, 768);
        playerName = new QLineEdit(&playerWindow);
        playerName->setObjectName(QStringLiteral("EUserName"));
        playerYear = new QLineEdit(&playerWindow);
        playerYear->setObjectName(QStringLiteral("EUserYear"));
        // The other line edit has no style sheet. The pair covers both ways a skin colour has to
        // reach a control: through the palette, and through the sheet where one is set.
        playerYear->setStyleSheet(QStringLiteral("QLineEdit { color: rgb(1, 2, 3); }"));

        form = new TFrmSet(game, testPictures(), &mainWindow);
        MainWindowHooks hooks;
        hooks.window = &mainWindow;
        // A name that was never stored yields a null image, as the map makes an empty entry for
        // it.
        hooks.picture = [this](const QString& name) { return pictures[name]; };
        hooks.setPicture = [this](const QString& name, const QImage& p) { pictures[name] = p; };
        // Counts the attempts, refused strips included. A test that finds the counter unchanged
        // therefore knows that the form gave up before it reached the cutting.
        hooks.cutBalls = [this](const QImage& strip) {
            ++cuts;
            return balls.cut(strip);
        };
        hooks.surfaceReady = [] { return true; };
        hooks.initializeSurface = [this] { ++surfaces; };
        hooks.ballsChanged = [this] { ++ballsChanges; };
        hooks.sync = [this] { ++syncs; };
        // The built-in set has red balls, so a test can tell it from the green set it puts in the
        // content folder, and can see when the built-in one is back.
        pictures[QStringLiteral("ImageStart")] = stripOf(qRgb(200, 0, 0));
        pictures[QStringLiteral("ImageBgn")] = solid(1024, 768, Qt::blue);
        form->attachMainWindow(hooks);
        form->attachPlayerWindow(&playerWindow, [this] { ++nameRefreshes; });
        // Errors and questions are collected in lists in place of dialogs, which would wait for a
        // user. The reply to each question is whatever answer holds at that moment, so a test can
        // change its mind between two clicks.
        form->showError = [this](const QString& text) { errors << text; };
        form->confirm = [this](const QString& text) {
            questions << text;
            return answer;
        };
        // Cut directly and not through the hook, so the counter of cuts is still zero when a test
        // begins.
        balls.cut(pictures[QStringLiteral("ImageStart")]);
    }
    // The form goes first, while the whole fixture still exists. Its hooks capture this and use
    // the pictures, the balls and the counters; those members are destroyed before mainWindow and
    // game, so a form that lived until then could call into objects already gone.
    ~SettingsTest() override { delete form; }

    QString root() const { return content.path() + QStringLiteral("/"); }
    // A failed ASSERT leaves this function but not the test that called it. Skins have to be
    // written before create(), which reads the folders and fills the lists; a skin added later
    // needs another FormCreate.
    void addSkin(const QString& name, const QByteArray& text) {
        ASSERT_TRUE(writeFile(
            root() + QStringLiteral("Skins/") + name + QStringLiteral("/skin.all"), text));
    }
    QString skinFile(const QString& skin, const QString& file) const {
        return root() + QStringLiteral("Skins/") + skin + QStringLiteral("/") + file;
    }
    void create() { form->FormCreate({root()}); }
    // Gives -1 for a skin that is not listed, which as the current index means that no skin is
    // chosen.
    int skinIndex(const QString& name) const { return form->SkinList->findText(name); }

    // The game is built from host, timers and random, and members are built in the order of
    // declaration, so these three must stay above it.
    marblix::Host host;
    marblix::VirtualTimerService timers;
    marblix::RandomSource random;
    marblix::Game game;
    QWidget mainWindow;
    QWidget playerWindow;
    // The controls below belong to their windows as children and are destroyed with them; the
    // fixture keeps plain pointers to reach them.
    TQVPngButton* mainButton = nullptr;
    QLabel* bonusLabel = nullptr;
    QLineEdit* playerName = nullptr;
    QLineEdit* playerYear = nullptr; // styled by a sheet
    TFrmSet* form = nullptr;
    BallPictures balls;
    std::map<QString, QImage> pictures;
    QTemporaryDir content;
    QStringList errors, questions;
    bool answer = true;
    int cuts = 0, surfaces = 0, ballsChanges = 0, syncs = 0, nameRefreshes = 0;
};

// Three sets besides the built-in one are listed, in order of name without regard to letter case:
// Blue, green, red. The file that is no picture and the skin folder without a skin.all are left
// out, while the skin with an empty skin.all counts.
TEST_F(SettingsTest, CreationFillsTheListsAndTheMessages) {
    QDir(root()).mkpath(QStringLiteral("Balls"));
    stripOf(qRgb(0, 200, 0)).save(root() + QStringLiteral("Balls/green.png"));
    stripOf(qRgb(0, 0, 200)).save(root() + QStringLiteral("Balls/Blue.png"));
    stripOf(qRgb(200, 0, 0)).save(root() + QStringLiteral("Balls/red.PNG"));
    writeFile(root() + QStringLiteral("Balls/broken.png"), "not a picture");
    addSkin(QStringLiteral("Noc"), "");
    QDir(root()).mkpath(QStringLiteral("Skins/NoFile"));
    create();
    EXPECT_EQ(game.state().messages.get(1), "Gratulacje!");
    ASSERT_EQ(form->BallsList->count(), 4);
    EXPECT_EQ(form->BallsList->itemText(0), QStringLiteral("WBUDOWANE"));
    // Sets are shown without ".png", whatever its letter case.
    EXPECT_EQ(form->BallsList->itemText(1), QStringLiteral("Blue"));
    EXPECT_EQ(form->BallsList->itemText(2), QStringLiteral("green"));
    EXPECT_EQ(form->BallsList->itemText(3), QStringLiteral("red"));
    EXPECT_EQ(form->BallsList->currentIndex(), 0);
    // The previews are drawn when the window first shows.
    EXPECT_TRUE(form->BallsList->itemIcon(1).isNull());
    form->BtnSettingClick();
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(form->BallsList->itemIcon(i).isNull()) << i;
    ASSERT_EQ(form->SkinList->count(), 1);
    EXPECT_EQ(form->SkinList->itemText(0), QStringLiteral("Noc"));
    EXPECT_EQ(form->SkinList->currentIndex(), -1); // no skin chosen yet
}

// A ball set is listed by its header and read when shown or chosen: one damaged after its
// header shows no picture in the list and says so when chosen; the board keeps its balls.
TEST_F(SettingsTest, ABallSetDamagedAfterItsHeaderIsReportedWhenChosen) {
    // Two thirds of the file keep the PNG header, which stands at the front, and lose the end of
    // the pixel data. The header is enough for the set to be listed; decoding it later is what
    // fails.
    QDir(root()).mkpath(QStringLiteral("Balls"));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    stripOf(qRgb(0, 200, 0)).save(&buffer, "PNG");
    writeFile(root() + QStringLiteral("Balls/cut.png"), png.left(png.size() * 2 / 3));
    create();
    ASSERT_EQ(form->BallsList->count(), 2);
    form->BtnSettingClick();
    EXPECT_TRUE(form->BallsList->itemIcon(1).isNull());
    const int before = cuts;
    // Setting the index from code does not run the change by itself, so the tests call the handler
    // after it, as a user's choice would. The single error counted below relies on the handler
    // running once.
    form->BallsList->setCurrentIndex(1);
    form->BallsListChange(true);
    EXPECT_EQ(cuts, before);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("cut.png")));
}

TEST_F(SettingsTest, ControlsSetTheGameSettings) {
    create();
    form->show();
    TQVPngButton* sound = form->button(QStringLiteral("BtnSSound"));
    EXPECT_TRUE(sound->isDown());
    clickOn(sound);
    EXPECT_FALSE(sound->isDown());
    EXPECT_FALSE(game.state().SoundOn);

    TQVPngButton* grafik = form->button(QStringLiteral("BtnSGrafikError"));
    EXPECT_FALSE(grafik->isDown());
    clickOn(grafik);
    EXPECT_TRUE(game.state().GrafikError);

    EXPECT_EQ(form->SliderBallSpeed->value(), 7);
    form->SliderBallSpeed->setValue(0); // the slowest speed is possible
    EXPECT_EQ(game.state().SliderBallSpeed, 0);
    // The thumb's rectangle at value 10, not where the thumb is now: pressing on the track at that
    // place takes the slider there at once, without a drag.
    const QRect last = form->SliderBallSpeed->thumbRect(10);
    sendMouse(form->SliderBallSpeed, QEvent::MouseButtonPress, last.center(), last.center(),
              Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(game.state().SliderBallSpeed, 10);

    // Stored values reach the controls.
    testState(game).SliderBallSpeed = 3;
    testState(game).GrafikError = false;
    testState(game).SoundOn = true;
    form->syncFromGame();
    EXPECT_EQ(form->SliderBallSpeed->value(), 3);
    EXPECT_FALSE(grafik->isDown());
    EXPECT_TRUE(sound->isDown());
}

// A button asks first and clears after a yes. The functions that clear are replaced by recorders:
// one for all scores of the player, one that receives the number of colours of the level, 7, 5 or
// 3.
TEST_F(SettingsTest, ClearButtonsAskFirst) {
    create();
    int all = 0;
    std::vector<int> levels;
    form->clearAllScores = [&] { ++all; };
    form->clearScores = [&](int c) { levels.push_back(c); };
    answer = false;
    form->button(QStringLiteral("BtnSClearScoreALL"))->click();
    form->button(QStringLiteral("BtnSClearScore7"))->click();
    EXPECT_EQ(all, 0);
    EXPECT_TRUE(levels.empty());
    answer = true;
    for (const char* name :
         {"BtnSClearScoreALL", "BtnSClearScore7", "BtnSClearScore5", "BtnSClearScore3"})
        form->button(QString::fromLatin1(name))->click();
    EXPECT_EQ(all, 1);
    EXPECT_EQ(levels, (std::vector<int>{7, 5, 3}));
    // Each question names the player and what goes.
    ASSERT_EQ(questions.size(), 6);
    const QString player = QString::fromStdString(game.state().BtnListOne.Caption);
    for (const QString& q : questions)
        EXPECT_TRUE(q.contains(player)) << q.toStdString();
    // Two questions were refused and four accepted, each asked once, so number 0 is the refused
    // "all", and 3, 4 and 5 are the accepted ones for seven, five and three colours.
    EXPECT_TRUE(questions[0].startsWith(QStringLiteral("Skasować wszystkie wyniki gracza")));
    EXPECT_TRUE(questions[3].contains(QStringLiteral("poziomu normalnego (7 kolorów kulek)")));
    EXPECT_TRUE(questions[4].contains(QStringLiteral("poziomu treningowego (5 kolorów kulek)")));
    EXPECT_TRUE(questions[5].contains(QStringLiteral("poziomu dla dzieci (3 kolory kulek)")));
}

TEST_F(SettingsTest, ButtonsThatLeadElsewhere) {
    create();
    int infos = 0, hides = 0, sends = 0;
    form->showInfo = [&] { ++infos; };
    form->hideGame = [&] { ++hides; };
    QObject::connect(form, &TFrmSet::sendScoreRequested, [&] { ++sends; });
    form->button(QStringLiteral("BtnSInfo"))->click();
    form->button(QStringLiteral("BtnSHide"))->click();
    form->button(QStringLiteral("BtnSendScore"))->click();
    EXPECT_EQ(infos, 1);
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(sends, 1);
    EXPECT_TRUE(form->button(QStringLiteral("BtnSendScore"))->isVisible() || !form->isVisible());

    mainWindow.move(40, 30);
    form->BtnSettingClick();
    EXPECT_TRUE(form->isVisible());
    // The settings window opens where the main window stands at that moment, so moving the main
    // window before the click must carry over.
    EXPECT_EQ(form->pos(), QPoint(40, 30));
    EXPECT_EQ(form->windowType(), Qt::Tool);
    EXPECT_FALSE(form->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Marblix – Ustawienia"));
    form->button(QStringLiteral("BtnSClose"))->click();
    EXPECT_FALSE(form->isVisible());
    form->BtnSettingClick();
    form->button(QStringLiteral("BtnSSave"))->click();
    EXPECT_FALSE(form->isVisible());
}

// One skin.all dresses three windows, each finding its own sections in it. The text also covers
// how a file is read: section names match in any letter case, backslashes in picture paths work as
// folder separators, and a line without "=" after a Hint continues that hint, line break included.
TEST_F(SettingsTest, SkinReDressesAllThreeWindows) {
    addSkin(QStringLiteral("Noc"),
            "Autor=Test\r\n"
            "[Messages]\r\n"
            "1=Brawo!\r\n"
            "[Board]\r\n"
            "Left=300\r\nTop=120\r\nWidth=468\r\nHeight=468\r\n"
            "[BtnClose]\r\n" // the main window's
            "Left=10\r\nGlyphUp=img\\close.png\r\nTextPos=3\r\n"
            "[ImageBgn]\r\n"
            "Image=bgn.png\r\n"
            "[lbonus4]\r\n"
            "Visible=1\r\nFontColor=$0000FF\r\n"
            "[BtnSClose]\r\n" // the settings window's
            "Top=40\r\nHint=Zamknij\r\nustawienia\r\n"
            "[SliderBallSpeed]\r\n"
            "Orientation=0\r\nImageThumb=thumb.bmp\r\n"
            "[SkinScreenShot]\r\n"
            "Image=shot.png\r\n"
            "[ImageUBgn]\r\n"
            "Image=user.png\r\n"
            "[EUserName]\r\n"
            "Color=$00FFFF\r\nFontSize=12\r\n"
            "[EUserYear]\r\n"
            "FontColor=$0000FF\r\n");
    ASSERT_TRUE(savePicture(solid(33, 35, Qt::red),
                            skinFile(QStringLiteral("Noc"), QStringLiteral("img/close.png"))));
    solid(1024, 768, Qt::green).save(skinFile(QStringLiteral("Noc"), QStringLiteral("bgn.png")));
    solid(205, 137, Qt::yellow).save(skinFile(QStringLiteral("Noc"), QStringLiteral("shot.png")));
    solid(1024, 768, Qt::cyan).save(skinFile(QStringLiteral("Noc"), QStringLiteral("user.png")));
    solid(12, 20, Qt::magenta)
        .convertToFormat(QImage::Format_RGB32)
        .save(skinFile(QStringLiteral("Noc"), QStringLiteral("thumb.bmp")));
    create();
    // Set before the skin is applied, because the skin asks for LBonus4 to be visible. The label's
    // visibility has to come from the bonus button's state and not from the file.
    testState(game).Bonus4.Enabled = false;

    form->SkinList->setCurrentIndex(skinIndex(QStringLiteral("Noc")));
    ASSERT_TRUE(form->SkinListChange(true)) << errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(errors.isEmpty());

    EXPECT_EQ(game.state().messages.get(1), "Brawo!");
    EXPECT_EQ(game.state().messages.get(2), "Czas"); // untouched entries keep their text
    // The playing area, with the frame's margin around it.
    EXPECT_EQ(form->playingArea(), QRect(300, 120, 468, 468));
    // The playing area of 468 pixels holds nine cells, so a cell is 468 / 9 = 52. The frame adds 8
    // pixels on each side: the board starts at 300 - 8 = 292 and 120 - 8 = 112 and measures 9 × 52
    // + 16 = 484.
    EXPECT_EQ(game.state().CellSize, 52);
    EXPECT_EQ(game.state().BoardLeft, 292);
    EXPECT_EQ(game.state().BoardTop, 112);
    EXPECT_EQ(game.state().BoardWidth, 9 * 52 + 16);
    EXPECT_EQ(surfaces, 1);
    // The main window.
    EXPECT_EQ(mainButton->x(), 10);
    EXPECT_EQ(mainButton->glyphUp().toImage().pixelColor(5, 5), QColor(Qt::red));
    EXPECT_TRUE(mainButton->glyphDown().isNull()); // emptied before the section
    EXPECT_EQ(mainButton->textPosition(), TQVPngButton::tpNone);
    EXPECT_EQ(pictures[QStringLiteral("ImageBgn")].pixelColor(0, 0), QColor(Qt::green));
    // $0000FF has its low byte full, and the low byte is red. By the same rule $00FFFF further
    // down gives yellow: red and green full, blue empty.
    EXPECT_EQ(bonusLabel->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_FALSE(game.state().LBonus4.Visible); // follows its button, whatever the skin says
    // The settings window.
    TQVPngButton* close = form->button(QStringLiteral("BtnSClose"));
    EXPECT_EQ(close->y(), 40);
    EXPECT_EQ(close->hint(), QStringLiteral("Zamknij\r\nustawienia"));
    EXPECT_FALSE(form->SliderBallSpeed->horizontal());
    EXPECT_EQ(form->SliderBallSpeed->thumb().size(), QSize(12, 20));
    EXPECT_EQ(qAlpha(form->SliderBallSpeed->thumb().pixel(0, 19)), 0); // keyed bitmap
    EXPECT_EQ(form->SkinScreenShot->picture().pixelColor(0, 0), QColor(Qt::yellow));
    // The player window.
    auto* userBgn = playerWindow.findChild<TImage*>(QStringLiteral("ImageUBgn"));
    ASSERT_TRUE(userBgn);
    EXPECT_EQ(userBgn->picture().pixelColor(0, 0), QColor(Qt::cyan));
    EXPECT_FALSE(userBgn->isHidden());
    EXPECT_EQ(playerName->palette().color(QPalette::Base), QColor(255, 255, 0));
    EXPECT_EQ(playerName->font().pixelSize(), 16);
    // A sheet outranks the palette, so the colour joins the sheet, once however often.
    EXPECT_TRUE(playerYear->styleSheet().contains(QStringLiteral("color: rgba(255, 0, 0, 255)")));
    EXPECT_EQ(nameRefreshes, 1);
    EXPECT_TRUE(form->currentSkinFolder().endsWith(QStringLiteral("/Skins/Noc/")));

    // Choosing it again gives the same result; the frame does not grow.
    ASSERT_TRUE(form->SkinListChange(true));
    EXPECT_EQ(game.state().CellSize, 52);
    EXPECT_EQ(game.state().BoardLeft, 292);
    EXPECT_EQ(playerYear->styleSheet().count(QStringLiteral("rgba(255, 0, 0, 255)")), 1);
    // A player's load restores the skin before it has chosen its player: the names are the
    // load's to write.
    const int refreshes = nameRefreshes;
    form->applySkin(skinIndex(QStringLiteral("Noc")));
    EXPECT_EQ(nameRefreshes, refreshes);
    EXPECT_EQ(game.state().CellSize, 52);
}

// The pictures that carry words follow a change of language: with no skin the built-in buttons
// take the pictures of the language, and so does a skin's copy of a built-in picture.
TEST_F(SettingsTest, PicturesWithWordsFollowTheLanguage) {
    const QLocale before;
    // The default locale belongs to the whole process. The guard puts it back on any way out, a
    // failed ASSERT included, so the tests after this one run in the language they expect.
    const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
    // Changes the default locale first and then tells the main window, as the handlers read the
    // locale when the event arrives. The event is handled before sendEvent returns, so the new
    // pictures can be checked directly.
    const auto speak = [this](QLocale::Language language) {
        QLocale::setDefault(QLocale(language));
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(&mainWindow, &change);
    };
    // Pixmaps have no comparison of their own, so the faces are compared as images.
    const auto face = [this] {
        return form->button(QStringLiteral("BtnSInfo"))->glyphUp().toImage();
    };
    addSkin(QStringLiteral("Kopia"), "[BtnSInfo]\r\nGlyphUp=info.png\r\n");
    // The copy has another name and lies in the skin's folder, so its content is what marks it as
    // the built-in picture. The skin was added just before because QFile::copy does not create the
    // folder.
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(MARBLIX_SOURCE_DIR "/assets/shell/images/BtnSInfo_up.png"),
                    skinFile(QStringLiteral("Kopia"), QStringLiteral("info.png"))));
    QLocale::setDefault(QLocale(QLocale::Polish));
    create();
    form->BtnSettingClick();
    const QImage polish = face();
    const int surfacesBefore = surfaces;
    speak(QLocale::English);
    const QImage english = face();
    EXPECT_NE(english, polish);
    // The expected picture takes the same way through a pixmap as the button's, so both images
    // have gone through the same conversion of format before they are compared.
    EXPECT_EQ(english, QPixmap::fromImage(testPictures().builtInPicture(
                                              QStringLiteral(":/images/shell/BtnSInfo_up.png")))
                           .toImage());
    EXPECT_GT(surfaces, surfacesBefore); // the board is built again on the new background
    speak(QLocale::Polish);
    EXPECT_EQ(face(), polish);

    form->SkinList->setCurrentIndex(skinIndex(QStringLiteral("Kopia")));
    ASSERT_TRUE(form->SkinListChange(true)) << errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(face(), polish);
    speak(QLocale::English);
    EXPECT_EQ(face(), english);
}

// A skin may bring a picture at twice the pixels beside it ("X@2x.png"): a screen of more than
// one pixel a unit shows it at the picture's size in units, any other screen the picture
// itself, and so does every screen where the dense form does not read as a picture. The suite
// runs once on each kind of screen.
TEST_F(SettingsTest, ASkinsPicturesFollowTheScreen) {
    // The checks on size hold for both kinds of screen; the colour of the close button is the one
    // that differs: green from the dense file, red from the plain one.
    const bool denseScreen = qGuiApp->devicePixelRatio() > 1.0;
    addSkin(QStringLiteral("Ostra"), "[BtnClose]\r\nGlyphUp=main\\close.png\r\n"
                                     "[BtnSInfo]\r\nGlyphUp=info.png\r\n");
    const QString skin = skinFile(QStringLiteral("Ostra"), QString());
    ASSERT_TRUE(savePicture(solid(33, 35, Qt::red), skin + QStringLiteral("main/close.png")));
    // Twice 33 × 35, and written in another letter case than the name in the skin, so finding it
    // takes a search that ignores case.
    ASSERT_TRUE(savePicture(solid(66, 70, Qt::green), skin + QStringLiteral("main/Close@2X.png")));
    ASSERT_TRUE(savePicture(solid(20, 20, Qt::red), skin + QStringLiteral("info.png")));
    // A dense form that exists but cannot be read must not make the skin fail: the plain picture
    // of 20 × 20 is used on any screen.
    ASSERT_TRUE(writeFile(skin + QStringLiteral("info@2x.png"), "not a picture"));
    create();
    form->SkinList->setCurrentIndex(skinIndex(QStringLiteral("Ostra")));
    ASSERT_TRUE(form->SkinListChange(true)) << errors.join(QLatin1Char('\n')).toStdString();
    const QPixmap close = mainButton->glyphUp();
    EXPECT_EQ(close.deviceIndependentSize(), QSizeF(33, 35));
    EXPECT_EQ(close.toImage().pixelColor(5, 5), denseScreen ? QColor(Qt::green) : QColor(Qt::red));
    const QPixmap info = form->button(QStringLiteral("BtnSInfo"))->glyphUp();
    EXPECT_EQ(info.deviceIndependentSize(), QSizeF(20, 20));
    EXPECT_EQ(info.toImage().pixelColor(5, 5), QColor(Qt::red));
}

// A skin's picture has its variants in language folders beside it: a language's own folder
// first, English for every other language but Polish, the picture itself in Polish and where
// no variant exists. Folder names match in any letter case; a variant that leads out of the
// skin counts as missing, as the picture would.
TEST_F(SettingsTest, ASkinsPicturesFollowTheLanguage) {
    const QLocale before;
    const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
    addSkin(QStringLiteral("Slowa"), "[BtnClose]\r\nGlyphUp=main\\close.png\r\n"
                                     "[BtnSInfo]\r\nGlyphUp=info.png\r\n");
    const QString skin = skinFile(QStringLiteral("Slowa"), QString());
    ASSERT_TRUE(savePicture(solid(33, 35, Qt::red), skin + QStringLiteral("main/close.png")));
    ASSERT_TRUE(savePicture(solid(33, 35, Qt::green), skin + QStringLiteral("main/EN/Close.png")));
    ASSERT_TRUE(savePicture(solid(33, 35, Qt::blue), skin + QStringLiteral("main/de/close.png")));
    ASSERT_TRUE(savePicture(solid(20, 20, Qt::red), skin + QStringLiteral("info.png")));
    QTemporaryDir outside;
    ASSERT_TRUE(savePicture(solid(20, 20, Qt::green), outside.path() + "/info.png"));
    // The skin's folder "en" is a link to a folder outside it that holds a readable green
    // info.png. If the link were followed, English and French would show green; the checks below
    // want red in each language.
    ASSERT_EQ(::symlink(QFile::encodeName(outside.path()).constData(),
                        QFile::encodeName(skin + QStringLiteral("en")).constData()),
              0);
    create();
    // French has no folder here, so it falls back to the English variant. No event announces the
    // change of language in this test; choosing the skin again after setting the locale is what
    // makes the form look for the variants.
    const struct {
        QLocale::Language language;
        QColor close;
    } cases[] = {{QLocale::Polish, Qt::red},
                 {QLocale::English, Qt::green},
                 {QLocale::German, Qt::blue},
                 {QLocale::French, Qt::green}};
    for (const auto& c : cases) {
        QLocale::setDefault(QLocale(c.language));
        form->SkinList->setCurrentIndex(skinIndex(QStringLiteral("Slowa")));
        ASSERT_TRUE(form->SkinListChange(true)) << errors.join(QLatin1Char('\n')).toStdString();
        const QString language = QLocale::languageToString(c.language);
        EXPECT_EQ(mainButton->glyphUp().toImage().pixelColor(5, 5), c.close)
            << language.toStdString();
        EXPECT_EQ(form->button(QStringLiteral("BtnSInfo"))->glyphUp().toImage().pixelColor(5, 5),
                  QColor(Qt::red))
            << language.toStdString() << ": the variant outside the skin";
    }
}

// A skin reaches the controls of scaled windows, in the pixels they are drawn in.
TEST_F(SettingsTest, ASkinDressesScaledWindows) {
    // The positions in the skin are in the pixels of the 1024 × 768 layout. They must reach the
    // controls unchanged when the window is shown at half size: Left=10 stays 10 and does not
    // become 5.
    addSkin(QStringLiteral("Noc"), "Autor=Test\r\n"
                                   "[BtnClose]\r\nLeft=10\r\n"
                                   "[BtnSClose]\r\nTop=40\r\n"
                                   "[ImageUBgn]\r\nImage=user.png\r\n"
                                   "[EUserName]\r\nColor=$00FFFF\r\n");
    solid(1024, 768, Qt::cyan).save(skinFile(QStringLiteral("Noc"), QStringLiteral("user.png")));
    WindowGroup group;
    group.setMainWindow(&mainWindow);
    // The list needs its type spelled out because form is a pointer to a derived class, and the
    // elements of a plain braced list must all have one type. A null picture as background gives
    // the group no outline to cut.
    for (QWidget* w : std::initializer_list<QWidget*>{&mainWindow, form, &playerWindow})
        group.addGroupWindow(w, [] { return QImage(); });
    group.setScale(0.5);
    create();

    form->SkinList->setCurrentIndex(skinIndex(QStringLiteral("Noc")));
    ASSERT_TRUE(form->SkinListChange(true)) << errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(mainButton->geometry(), QRect(10, 16, 33, 35));
    EXPECT_EQ(form->button(QStringLiteral("BtnSClose"))->y(), 40);
    // In a scaled window the controls are children of the stage's content. controlsOf gives the
    // widget that holds them now, and a background made while the window is scaled has to land
    // there too, at its full drawn size.
    auto* userBgn =
        ScaledStage::controlsOf(&playerWindow)->findChild<TImage*>(QStringLiteral("ImageUBgn"));
    ASSERT_TRUE(userBgn);
    EXPECT_EQ(userBgn->geometry(), QRect(0, 0, 1024, 768));
    EXPECT_EQ(userBgn->picture().pixelColor(0, 0), QColor(Qt::cyan));
    EXPECT_EQ(playerName->palette().color(QPalette::Base), QColor(255, 255, 0));
}

// applySkin puts off the settings window while it is hidden and dresses it when it opens.
// SkinListChange differs: the tests that use it find the settings controls changed straight away,
// shown or not.
TEST_F(SettingsTest, AHiddenSettingsWindowIsDressedWhenItShows) {
    addSkin(QStringLiteral("Noc"), "[BtnSClose]\r\nTop=40\r\n[BtnClose]\r\nLeft=10\r\n");
    create();
    TQVPngButton* close = form->button(QStringLiteral("BtnSClose"));
    // Its own pictures wait for its first showing.
    EXPECT_TRUE(form->ImageSBgn->picture().isNull());
    // A player's load reaches the shown windows at once, the hidden settings window later.
    form->applySkin(skinIndex(QStringLiteral("Noc")));
    EXPECT_EQ(mainButton->x(), 10);
    EXPECT_EQ(close->y(), 16);
    form->BtnSettingClick();
    EXPECT_EQ(close->y(), 40);
    EXPECT_FALSE(form->ImageSBgn->picture().isNull());
    EXPECT_FALSE(form->button(QStringLiteral("BtnSSave"))->glyphUp().isNull());
    // While it is shown, a load dresses it there and then.
    close->move(close->x(), 16);
    form->applySkin(skinIndex(QStringLiteral("Noc")));
    EXPECT_EQ(close->y(), 40);
}

// The game makes its player window after the last player's load has chosen the skin.
TEST_F(SettingsTest, APlayerWindowThatArrivesLaterWearsTheChosenSkin) {
    addSkin(QStringLiteral("Noc"),
            "[EUserName]\r\nColor=$00FFFF\r\n[ImageUBgn]\r\nImage=u.png\r\n");
    solid(1024, 768, Qt::cyan).save(skinFile(QStringLiteral("Noc"), QStringLiteral("u.png")));
    create();
    // The line edit is made and named before the window is attached, because attaching is the
    // moment when the chosen skin is applied to the controls the window has by then.
    auto arrive = [this](QWidget& window) {
        auto* name = new QLineEdit(&window);
        name->setObjectName(QStringLiteral("EUserName"));
        form->attachPlayerWindow(&window, [] {});
        return name;
    };
    QWidget early;
    const QColor plain = arrive(early)->palette().color(QPalette::Base); // no skin chosen yet
    EXPECT_NE(plain, QColor(255, 255, 0));
    form->applySkin(skinIndex(QStringLiteral("Noc")));
    QWidget late;
    EXPECT_EQ(arrive(late)->palette().color(QPalette::Base), QColor(255, 255, 0));
    auto* bgn = late.findChild<TImage*>(QStringLiteral("ImageUBgn"));
    ASSERT_TRUE(bgn);
    EXPECT_EQ(bgn->picture().pixelColor(0, 0), QColor(Qt::cyan));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(SettingsTest, ABrokenSkinStopsAtItsLine) {
    // A skin is applied line by line as it is read, and nothing is rolled back. In "bad", Left=5
    // has moved the button before Top=x fails, so it stays at 5 and the next section is never
    // reached. "empty-message" stops at the blank line among the messages, before any button,
    // which leaves 969. "late" fails inside the settings window's own section, after Left=1.
    const struct {
        const char* name;
        QByteArray text;
        int mainLeft;         // the main window's button after the failure
        bool settingsReached; // the settings window's section was applied
    } cases[] = {
        {"bad", "[BtnClose]\nLeft=5\nTop=x\n[BtnSClose]\nLeft=1\n", 5, false},
        {"empty-message", "[Messages]\n1=A\n\n2=B\n[BtnSClose]\nLeft=1\n", 969, false},
        {"glyph", "[BtnClose]\nLeft=5\nGlyphUp=missing.png\n[BtnSClose]\nLeft=1\n", 5, false},
        {"outside", "[BtnClose]\nLeft=5\nGlyphDown=..\\other\\up.png\n", 5, false},
        // Links that lead out of the skin: a picture, and a folder of pictures.
        {"file-link", "[BtnClose]\nLeft=5\nGlyphDown=up.png\n", 5, false},
        {"folder-link", "[BtnClose]\nLeft=5\nGlyphDown=pictures\\up.png\n", 5, false},
        {"late", "[BtnSClose]\nLeft=1\nWidth=wide\n", 969, true},
    };
    for (const auto& c : cases)
        addSkin(QString::fromLatin1(c.name), c.text);
    // A picture that reads well: only where it lies makes the skin fail.
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    // The folder lies beside the skins but holds no skin.all. The path with "..", the link to the
    // file and the link to the folder all lead to this one good picture.
    ASSERT_TRUE(QDir().mkpath(root() + QStringLiteral("Skins/other")));
    ASSERT_TRUE(picture.save(root() + QStringLiteral("Skins/other/up.png")));
    ASSERT_TRUE(QFile::link(root() + QStringLiteral("Skins/other/up.png"),
                            skinFile(QStringLiteral("file-link"), QStringLiteral("up.png"))));
    ASSERT_TRUE(QFile::link(root() + QStringLiteral("Skins/other"),
                            skinFile(QStringLiteral("folder-link"), QStringLiteral("pictures"))));
    create();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both buttons go back to their starting place, and the counters to zero, because the
        // cases before this one have left their traces.
        mainButton->move(969, 16);
        form->button(QStringLiteral("BtnSClose"))->move(969, 16);
        errors.clear();
        surfaces = 0;
        nameRefreshes = 0;
        form->SkinList->setCurrentIndex(skinIndex(QString::fromLatin1(c.name)));
        EXPECT_FALSE(form->SkinListChange(true));
        // One message for one failure, naming the line: "wiersz" is Polish for line. Reading ends
        // at the first bad line, so a skin with several mistakes reports one at a time.
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors[0].contains(QStringLiteral("wiersz")));
        EXPECT_EQ(mainButton->x(), c.mainLeft); // what came before the failing line stays
        EXPECT_EQ(form->button(QStringLiteral("BtnSClose"))->x(), c.settingsReached ? 1 : 969);
        EXPECT_EQ(surfaces, 0);      // the board is not rebuilt
        EXPECT_EQ(nameRefreshes, 0); // nor the names rewritten
    }
    // A player's own saved skin fails silently.
    errors.clear();
    form->applySkin(skinIndex(QStringLiteral("bad")));
    EXPECT_TRUE(errors.isEmpty());
}

// Marks where the reader is lenient. A background that is not there is passed over, while a
// button's missing glyph stops the skin. Values in a section that matches no control are not even
// looked at, so "Left=x" under Nobody does no harm, and a key the button does not know is skipped
// whatever its value.
TEST_F(SettingsTest, MissingPictureIsIgnoredButUnknownSectionsAndKeysToo) {
    addSkin(QStringLiteral("Noc"), "[ImageBgn]\nImage=none.png\nLeft=0\n[Nobody]\nLeft=x\n"
                                   "[BtnSClose]\nColor=nonsense\nLeft=7\n");
    create();
    form->SkinList->setCurrentIndex(0);
    EXPECT_TRUE(form->SkinListChange(true));
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(pictures[QStringLiteral("ImageBgn")].pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(form->button(QStringLiteral("BtnSClose"))->x(), 7);
}

TEST_F(SettingsTest, TheSkinFontIsTheGamesWhileItsSkinIsApplied) {
    const QString font =
        QStringLiteral(MARBLIX_SOURCE_DIR "/assets/fonts/LiberationSerif-Bold.ttf");
    addSkin(QStringLiteral("WithFont"), "[BtnSClose]\nFontName=Liberation Serif\n");
    addSkin(QStringLiteral("Plain"), "");
    ASSERT_TRUE(
        QFile::copy(font, skinFile(QStringLiteral("WithFont"), QStringLiteral("MyFont.TTF"))));
    create();
    form->SkinList->setCurrentIndex(skinIndex(QStringLiteral("WithFont")));
    ASSERT_TRUE(form->SkinListChange(true));
    // The number under which Qt holds the registered font; -1 stands for no skin font. The file is
    // found as MyFont.TTF in the skin's folder, and the control then asks for it by its family
    // name.
    const int id = form->skinFontId();
    ASSERT_GE(id, 0);
    EXPECT_TRUE(
        QFontDatabase::applicationFontFamilies(id).contains(QStringLiteral("Liberation Serif")));
    EXPECT_EQ(form->button(QStringLiteral("BtnSClose"))->font().family(),
              QStringLiteral("Liberation Serif"));
    // Choosing it again unregisters and registers it again.
    ASSERT_TRUE(form->SkinListChange(true));
    // Not compared with the first number, as registering the font again may give another one.
    EXPECT_GE(form->skinFontId(), 0);
    form->SkinList->setCurrentIndex(skinIndex(QStringLiteral("Plain")));
    ASSERT_TRUE(form->SkinListChange(true));
    EXPECT_EQ(form->skinFontId(), -1);
    // Qt answers with an empty list for a font that is no longer registered. This shows that the
    // old skin's font was taken away and not just forgotten by the form.
    EXPECT_TRUE(QFontDatabase::applicationFontFamilies(id).isEmpty());
}

// The rules window wears the skin too: its own sections, not the main window's background.
TEST_F(SettingsTest, ASkinDressesTheRulesWindow) {
    addSkin(QStringLiteral("Rules"),
            "[ImageBgn]\nImage=main.png\n[ImageRBgn]\nImage=rules.png\n[BtnRClose]\n"
            "Left=500\nGlyphUp=close.png\n[LRTitle]\nFontColor=$000000FF\n");
    solid(1024, 768, Qt::green).save(skinFile(QStringLiteral("Rules"), QStringLiteral("main.png")));
    solid(600, 620, Qt::blue).save(skinFile(QStringLiteral("Rules"), QStringLiteral("rules.png")));
    solid(33, 35, Qt::red).save(skinFile(QStringLiteral("Rules"), QStringLiteral("close.png")));
    create();
    TFormRules rules(nullptr, testPictures());
    form->SkinList->setCurrentIndex(skinIndex(QStringLiteral("Rules")));
    // Applies the skin selected in the list to one window, without SkinListChange for the others.
    // The rules window's ImageBgn takes its picture from the section ImageRBgn, so blue here and
    // not the green of ImageBgn shows that the right section was used.
    ASSERT_TRUE(form->WczytajSkorke(&rules, nullptr));
    EXPECT_EQ(rules.ImageBgn->picture().pixelColor(10, 300), QColor(Qt::blue));
    EXPECT_EQ(rules.BtnClose->x(), 500);
    EXPECT_EQ(rules.BtnClose->glyphUp().toImage().pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(rules.LTitle->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

// So does the information window, with a picture for each language.
TEST_F(SettingsTest, ASkinDressesTheInformationWindowInEachLanguage) {
    addSkin(QStringLiteral("Info"),
            "[ImageIPl]\nImage=pl.png\n[ImageIEn]\nImage=en.png\n[BtnIClose]\nLeft=300\n");
    solid(430, 250, Qt::red).save(skinFile(QStringLiteral("Info"), QStringLiteral("pl.png")));
    solid(430, 250, Qt::blue).save(skinFile(QStringLiteral("Info"), QStringLiteral("en.png")));
    create();
    TFormInfo info(nullptr, testPictures(), QStringLiteral("PL"));
    form->SkinList->setCurrentIndex(skinIndex(QStringLiteral("Info")));
    ASSERT_TRUE(form->WczytajSkorke(&info, nullptr));
    EXPECT_EQ(info.BtnClose->x(), 300);
    const QLocale before;
    // The skin is read once and both pictures are kept; each round changes just the locale and
    // asks the window to choose again.
    for (const auto& [locale, colour] : {std::pair{QLocale(QLocale::Polish), QColor(Qt::red)},
                                         std::pair{QLocale(QLocale::English), QColor(Qt::blue)}}) {
        QLocale::setDefault(locale);
        info.showLanguagePicture();
        EXPECT_EQ(info.ImageBgn->picture().pixelColor(200, 120), colour)
            << locale.name().toStdString();
    }
    QLocale::setDefault(before);
}

// Changing the set swaps the pictures and leaves the position on the board alone. It also covers
// what happens when a listed file changes afterwards: a bad file is reported when chosen by hand
// and passed over silently for a saved choice, and in both cases the balls in use remain.
TEST_F(SettingsTest, BallSetsSwitchWhileTheBoardKeepsItsBalls) {
    QDir(root()).mkpath(QStringLiteral("Balls"));
    stripOf(qRgb(0, 200, 0)).save(root() + QStringLiteral("Balls/green.png"));
    QImage tiny(100, 45, QImage::Format_RGB32);
    tiny.fill(Qt::white);
    tiny.save(root() + QStringLiteral("Balls/tiny.png")); // not listed
    create();
    ASSERT_EQ(form->BallsList->count(), 2);
    // A ball on the board and a bonus with a tag, to be found again after the switch. The bonus
    // picture has to be shown anew with code 2, taken from the tag.
    testState(game).board.cell(3, 3).Colour = 4;
    testState(game).Bonus7.Tag = 2;

    form->BallsList->setCurrentIndex(1);
    form->BallsListChange(true);
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(balls.ball(1).pixel(22, 22), qRgb(0, 200, 0));
    EXPECT_EQ(surfaces, 1);
    EXPECT_EQ(ballsChanges, 1);
    EXPECT_TRUE(game.state().ImageBonus7.Visible);
    EXPECT_EQ(game.state().ImageBonus7.Code, 2);
    EXPECT_EQ(game.state().board.cell(3, 3).Colour, 4);
    EXPECT_EQ(form->ballsIndex(), 1);

    // The file went bad after the list was made: refused, the green balls stay.
    QFile::remove(root() + QStringLiteral("Balls/green.png"));
    // Still there under its name but no picture any more, which is reported as an error. The file
    // removed altogether further down is a different case: there the form does not even try to
    // cut.
    writeFile(root() + QStringLiteral("Balls/green.png"), QByteArray(300, 'x'));
    form->BallsListChange(true);
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(balls.ball(1).pixel(22, 22), qRgb(0, 200, 0));
    // The same through the player's saved choice: silently.
    form->applyBalls(1);
    EXPECT_EQ(errors.size(), 1);
    // Gone altogether: nothing happens.
    QFile::remove(root() + QStringLiteral("Balls/green.png"));
    const int cutsBefore = cuts;
    form->BallsListChange(true);
    EXPECT_EQ(cuts, cutsBefore);

    form->applyBalls(0); // the built-in set again
    EXPECT_EQ(balls.ball(1).pixel(22, 22), qRgb(200, 0, 0));
}

// ---- The information window ----

TEST(InformationWindow, OpensOnlyWebAddresses) {
    std::vector<QUrl> opened;
    auto saved = urlOpener();
    // Replaces the function that opens addresses with one that records them, so no browser starts.
    // It answers true, so a false from BrowseURL in the table below comes from its own check of
    // the address.
    urlOpener() = [&](const QUrl& url) {
        opened.push_back(url);
        return true;
    };
    const struct {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://marblix.pl/", true},
        {"http://example.org/Score/toplist.php?x=1", true},
        {"HTTP://EXAMPLE.ORG/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org/", false},
        {"mailto:a@b.c", false},
        {"", false},
        {"http://", false},
        {"/usr/bin/xterm", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BrowseURL(QString::fromLatin1(c.url)), c.opens) << c.url;
    EXPECT_EQ(opened.size(), 3u);

    opened.clear();
    QWidget mainWindow;
    TFormInfo info(&mainWindow, testPictures(), QStringLiteral("PL"));
    info.setHomePage(QStringLiteral("https://home.example/"));
    info.show();
    const QPoint centre = info.QVProMouseRegion1->rect().center();
    // A full click, press and release, on the mouse region must open the home page that was set
    // and nothing else.
    sendMouse(info.QVProMouseRegion1, QEvent::MouseButtonPress, centre,
              info.QVProMouseRegion1->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton);
    sendMouse(info.QVProMouseRegion1, QEvent::MouseButtonRelease, centre,
              info.QVProMouseRegion1->mapToGlobal(centre), Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl(QStringLiteral("https://home.example/")));
    EXPECT_EQ(info.QVProMouseRegion1->geometry(), QRect(8, 192, 313, 50));
    EXPECT_EQ(info.QVProMouseRegion1->cursor().shape(), Qt::PointingHandCursor);
    urlOpener() = saved;
}

// The home page the information window opens is the one the desktop's software centre shows.
TEST(InformationWindow, HomePageIsTheMetainfosHomePage) {
    QFile file(
        QStringLiteral(MARBLIX_SOURCE_DIR "/packaging/io.github.marblix.Marblix.metainfo.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString homePage;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"url" &&
            xml.attributes().value(QLatin1String("type")) == u"homepage")
            homePage = xml.readElementText();
    // atEnd() is also true once the reader meets an error, so a damaged file would end the loop
    // quietly. Checking for the error first keeps it from looking like a file without a home page.
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(homePage.toStdString(), DefaultHomePage.toStdString());
}

TEST(InformationWindow, BackgroundByLanguageAndPlaceKept) {
    QWidget mainWindow;
    mainWindow.setGeometry(100, 100, 1024, 768);
    TFormInfo polish(&mainWindow, testPictures(), QStringLiteral("PL"));
    TFormInfo english(&mainWindow, testPictures(), QStringLiteral("EN"));
    EXPECT_EQ(english.ImageBgn->picture(), english.ImageEn->picture());
    // Two null pictures would be equal, so the comparison above would also hold with no pictures
    // at all. This check makes it mean something.
    ASSERT_FALSE(polish.ImageEn->picture().isNull()) << "the built-in pictures are missing";
    EXPECT_NE(polish.ImageBgn->picture(), polish.ImageEn->picture());
    EXPECT_EQ(polish.LVersion->text(), QStringLiteral("ALFA"));
    // A change of the game's language swaps the picture.
    {
        const QLocale before;
        // The locale is restored at the end of this block, before the checks on the window's
        // position, and also if something leaves the block early.
        const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
        const QImage polishPicture = polish.ImageBgn->picture();
        for (const QLocale::Language language : {QLocale::English, QLocale::Polish}) {
            QLocale::setDefault(QLocale(language));
            QEvent change(QEvent::LanguageChange);
            QApplication::sendEvent(&polish, &change);
            EXPECT_EQ(polish.ImageBgn->picture(),
                      language == QLocale::Polish ? polishPicture : polish.ImageEn->picture());
        }
    }

    polish.showInfo();
    // The first showing centres the window on the main one: half of 430 × 250 is (215, 125). Later
    // showings do not centre it again, so the place the user moved it to survives closing and
    // reopening.
    EXPECT_EQ(polish.pos(), mainWindow.frameGeometry().center() - QPoint(215, 125));
    polish.move(10, 20);
    polish.BtnClose->click();
    EXPECT_FALSE(polish.isVisible());
    polish.showInfo();
    EXPECT_EQ(polish.pos(), QPoint(10, 20));
}

// ---- Skins and ball sets from hostile hands ----

// The text a tooltip shows: Qt reads it as markup when it looks like markup.
QString shownToolTip(const QWidget* w) {
    const QString tip = w->toolTip();
    // Asks the same question as Qt before it shows a tooltip. Text that does not look like markup
    // is shown as it is; anything else is read as a document and returned as the plain text a user
    // would see. A hint that was escaped comes back in its original form this way.
    if (!Qt::mightBeRichText(tip)) return tip;
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

TEST_F(SettingsTest, MarkupInASkinsHintsIsShownAsText) {
    // Fifteen tables nested in one another around a single letter. Shown as text, all the tags
    // have to be there; read as markup, just the letter would be left.
    const QByteArray tables = QByteArray("<table><tr><td>").repeated(15) + "x";
    const struct {
        const char* section;
        QByteArray hint;
    } cases[] = {
        {"BtnClose", "<b>Zamknij</b>"},
        {"LBonus4", "<img src=\"/dev/zero\">"},
        {"BtnSClose", tables},
        {"SkinScreenShot", "<i>obraz</i> & <u>podpis</u>"},
        {"SliderBallSpeed", "<a href=\"file:///etc/passwd\">szybkość</a>"},
        {"SkinList", "<h1>Skórki</h1>"},
    };
    QByteArray skin;
    // One section for each case, so a single skin carries all the hints. They cover several kinds
    // of controls in two windows, as each kind could take its hint in its own way.
    for (const auto& c : cases)
        skin += "[" + QByteArray(c.section) + "]\nHint=" + c.hint + "\n";
    addSkin(QStringLiteral("Hints"), skin);
    create();
    form->SkinList->setCurrentIndex(skinIndex(QStringLiteral("Hints")));
    ASSERT_TRUE(form->SkinListChange(true));
    for (const auto& c : cases) {
        const QString name = QString::fromLatin1(c.section);
        QWidget* w = mainWindow.findChild<QWidget*>(name);
        // findChild also searches windows that are children of the main window, so a hit may lie
        // in another window. Such a hit is dropped and the name is looked up in the settings form.
        if (!w || w->window() != &mainWindow) w = form->findChild<QWidget*>(name);
        ASSERT_NE(w, nullptr) << c.section;
        EXPECT_EQ(shownToolTip(w), QString::fromUtf8(c.hint)) << c.section;
    }
}

// A picture of `width` × `height` pixels, written as PNG.
void writePicture(const QString& path, int width, int height) {
    // One colour throughout, so even ten million pixels make a small file; what counts towards the
    // limit is the decoded size.
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(path, "PNG"));
}

TEST_F(SettingsTest, ASkinsPicturesShareOneDecodingBudget) {
    // One file of ten million pixels named by seven buttons over two windows: the seventh
    // would pass the 64 million pixels a skin may decode.
    addSkin(QStringLiteral("Heavy"), "[BtnClose]\nGlyphUp=big.png\nGlyphDown=big.png\n"
                                     "GlyphOver=big.png\nGlyphDisable=big.png\n"
                                     "[BtnSClose]\nGlyphUp=big.png\nGlyphDown=big.png\n"
                                     "GlyphOver=big.png\nLeft=3\n");
    // 4000 × 2500 is ten million pixels. A file named again counts again: six glyphs come to 60
    // million, the seventh to 70 million, above the limit. That one is the third glyph of
    // BtnSClose, so the Left=3 after it is not applied.
    writePicture(skinFile(QStringLiteral("Heavy"), QStringLiteral("big.png")), 4000, 2500);
    // A small file whose header promises 60000 × 60000 pixels is refused before decoding.
    QByteArray bomb;
    {
        QBuffer buffer(&bomb);
        buffer.open(QIODevice::WriteOnly);
        QImage(1, 1, QImage::Format_RGB32).save(&buffer, "PNG");
    }
    // In a PNG the signature takes 8 bytes and the length and name of the first chunk 8 more, so
    // the width is at byte 16 and the height at byte 20, each as four bytes with the highest
    // first. Both become 60000, which promises 3.6 billion pixels.
    const QByteArray huge = QByteArray::fromHex("0000ea60"); // 60000
    bomb.replace(16, 4, huge);
    bomb.replace(20, 4, huge);
    // The header's check sum over its type and data, so the header reads well.
    uint32_t crc = 0xFFFFFFFFu;
    // The sum covers the chunk's name and its 13 bytes of data, 17 bytes from byte 12 on, and is
    // stored right behind them at byte 29. The copy taken by mid() lives until the loop ends.
    for (char byte : bomb.mid(12, 17)) {
        // char may be signed; without the cast a byte of 0x80 or more would be widened with ones
        // and disturb the upper bits of the sum.
        crc ^= static_cast<uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    crc = ~crc;
    // Highest byte first, as PNG stores its numbers, whatever the byte order of the machine.
    const char crcBytes[4] = {char(crc >> 24), char(crc >> 16), char(crc >> 8), char(crc)};
    bomb.replace(29, 4, QByteArray(crcBytes, 4));
    addSkin(QStringLiteral("Bomb"), "[ImageSBgn]\nImage=bomb.png\n[BtnSClose]\nLeft=3\n");
    ASSERT_TRUE(writeFile(skinFile(QStringLiteral("Bomb"), QStringLiteral("bomb.png")), bomb));
    create();
    form->BtnSettingClick(); // the settings window is dressed with the others
    for (const char* name : {"Heavy", "Bomb"}) {
        SCOPED_TRACE(name);
        errors.clear();
        form->button(QStringLiteral("BtnSClose"))->move(969, 16);
        form->SkinList->setCurrentIndex(skinIndex(QString::fromLatin1(name)));
        EXPECT_FALSE(form->SkinListChange(true));
        ASSERT_EQ(errors.size(), 1);
        // The two skins fail for different reasons but with the same message: one by the sum of
        // its pictures, the other by a single one. A background that is absent is passed over, one
        // that is too large is not.
        EXPECT_TRUE(errors[0].contains(QStringLiteral("too large"))) << errors[0].toStdString();
        EXPECT_EQ(form->button(QStringLiteral("BtnSClose"))->x(), 969); // stopped there
    }
    // Each skin change has the whole budget again.
    addSkin(QStringLiteral("Light"), "[BtnSClose]\nGlyphUp=big.png\nLeft=3\n");
    writePicture(skinFile(QStringLiteral("Light"), QStringLiteral("big.png")), 4000, 2500);
    // Reads the folders again, because the skin was added after the lists were made. The skin
    // before this one ended in failure, and its pixels must not count against this one.
    form->FormCreate({root()});
    form->SkinList->setCurrentIndex(skinIndex(QStringLiteral("Light")));
    EXPECT_TRUE(form->SkinListChange(true));
}

TEST_F(SettingsTest, FilesThatAreNoRegularFilesAreRefusedAtOnce) {
    // Read for a blocking read, each of these named pipes would wait for ever.
    addSkin(QStringLiteral("Pipes"), "[BtnClose]\nLeft=5\nGlyphUp=pipe.png\n");
    // The calls are asserted because without the pipes the skin would simply lack these files, and
    // the test would say nothing about pipes.
    ASSERT_EQ(
        ::mkfifo(QFile::encodeName(skinFile(QStringLiteral("Pipes"), QStringLiteral("MyFont.TTF")))
                     .constData(),
                 0600),
        0);
    ASSERT_EQ(
        ::mkfifo(QFile::encodeName(skinFile(QStringLiteral("Pipes"), QStringLiteral("pipe.png")))
                     .constData(),
                 0600),
        0);
    QDir(root()).mkpath(QStringLiteral("Balls"));
    const QString ballPipe = root() + QStringLiteral("Balls/pipe.png");
    ASSERT_EQ(::mkfifo(QFile::encodeName(ballPipe).constData(), 0600), 0);
    create();
    // The set is not even listed, and loading it by its path fails too. The test coming to an end
    // at all is part of the result, as nobody ever writes to these pipes.
    EXPECT_EQ(form->BallsList->findData(QStringLiteral("pipe.png")), -1);
    QString error;
    EXPECT_TRUE(loadBallStrip(ballPipe, &error).isNull());

    form->SkinList->setCurrentIndex(skinIndex(QStringLiteral("Pipes")));
    EXPECT_FALSE(form->SkinListChange(true));
    EXPECT_EQ(form->skinFontId(), -1); // the font is passed over, as a missing one
    ASSERT_EQ(errors.size(), 1);
    // The glyph stops the skin, as any picture that cannot be read for a button does, and the
    // message names the file. Left=5 stood before it and stays applied.
    EXPECT_TRUE(errors[0].contains(QStringLiteral("pipe.png"))) << errors[0].toStdString();
    EXPECT_EQ(mainButton->x(), 5);
}

} // namespace
