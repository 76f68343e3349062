// The keyboard and assistive tools on the game's own controls: Space and Enter on the image
// button, its focus mark, the names and roles tools read, pictures that act on a click, keys a
// window takes when none of its controls did, and the reading order through a scaled stage.
#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "components/accessibility.h"
#include "components/qvpngbutton.h"
#include "components/scaled_stage.h"

namespace {

class Keyboard : public ::testing::Test {
  protected:
    void SetUp() override {
        installAccessibility();
        window.resize(300, 200);
        button = new TQVPngButton(&window);
        button->setObjectName(QStringLiteral("first"));
        button->setGeometry(10, 10, 60, 30);
        other = new TQVPngButton(&window);
        other->setObjectName(QStringLiteral("second"));
        other->setGeometry(100, 10, 60, 30);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    static QAccessibleInterface* of(QObject* o) { return QAccessible::queryAccessibleInterface(o); }

    QWidget window;
    TQVPngButton* button = nullptr;
    TQVPngButton* other = nullptr;
};

// Space and Enter press the focused button as the mouse would: the press the game hears
// first, then one click; a toggle flips. A held key presses once; a disabled button and other
// keys do nothing.
TEST_F(Keyboard, SpaceAndEnterPressTheFocusedButton) {
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool autoRepeat;
        bool enabled;
        TQVPngButton::TButtonStyle style;
        int clicks;
        bool downAfter;
    } cases[] = {
        {Qt::Key_Space, Qt::NoModifier, false, true, TQVPngButton::btNormal, 1, false},
        {Qt::Key_Return, Qt::NoModifier, false, true, TQVPngButton::btNormal, 1, false},
        {Qt::Key_Enter, Qt::KeypadModifier, false, true, TQVPngButton::btNormal, 1, false},
        {Qt::Key_Space, Qt::NoModifier, false, true, TQVPngButton::btSpeed, 1, true},
        {Qt::Key_Space, Qt::NoModifier, true, true, TQVPngButton::btNormal, 1, false},
        {Qt::Key_Space, Qt::NoModifier, false, false, TQVPngButton::btNormal, 0, false},
        {Qt::Key_Space, Qt::ControlModifier, false, true, TQVPngButton::btNormal, 0, false},
        {Qt::Key_A, Qt::NoModifier, false, true, TQVPngButton::btNormal, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString() +
                     (c.autoRepeat ? " held" : "") + (c.enabled ? "" : " disabled"));
        button->setButtonStyle(c.style);
        button->setDown(false);
        button->setEnabled(c.enabled);
        button->setFocus(Qt::TabFocusReason);
        QStringList heard;
        auto down = QObject::connect(button, &TQVPngButton::mouseDown, [&] { heard << "down"; });
        auto click = QObject::connect(button, &TQVPngButton::clicked, [&] { heard << "click"; });
        QTest::sendKeyEvent(QTest::Press, button, c.key, QString(), c.modifiers);
        if (c.autoRepeat) {
            QKeyEvent repeat(QEvent::KeyPress, c.key, c.modifiers, QString(), true);
            QApplication::sendEvent(button, &repeat);
        }
        QObject::disconnect(down);
        QObject::disconnect(click);
        const QStringList expected = c.clicks ? QStringList{"down", "click"} : QStringList{};
        EXPECT_EQ(heard.count(QStringLiteral("click")), c.clicks);
        if (c.clicks) {
            EXPECT_EQ(heard, expected) << "the press comes before the click";
        }
        EXPECT_EQ(button->isDown(), c.downAfter);
    }
}

// The mark shows where the keyboard took the focus, goes with it, and never shows for the
// mouse or a window's own choice until a key is pressed there.
TEST_F(Keyboard, TheFocusMarkFollowsTheKeyboard) {
    const QImage plain = button->grab().toImage();
    button->setFocus(Qt::OtherFocusReason);
    EXPECT_FALSE(button->focusMarkShown());
    EXPECT_EQ(button->grab().toImage(), plain);
    QTest::keyClick(button, Qt::Key_Tab);
    EXPECT_TRUE(other->hasFocus());
    EXPECT_TRUE(other->focusMarkShown());
    QTest::keyClick(other, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(button->focusMarkShown());
    EXPECT_FALSE(other->focusMarkShown());
    EXPECT_NE(button->grab().toImage(), plain) << "the mark is drawn";
    other->setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(other->focusMarkShown());
    EXPECT_EQ(button->grab().toImage(), plain) << "the mark went with the focus";
    QTest::keyClick(other, Qt::Key_Space); // the keyboard is used on it: now it shows
    EXPECT_TRUE(other->focusMarkShown());
    // A click never takes the keyboard away from where it is.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(other->hasFocus());
}

// A button is named by what its window gave it, else its caption, else its hint (on one
// line); the hint describes it when it is not its name already.
TEST_F(Keyboard, AButtonsNameAndDescription) {
    const struct {
        const char* given;
        const char* caption;
        const char* hint;
        const char* name;
        const char* description;
    } cases[] = {
        {"", "", "Gram od\r\nnowa !", "Gram od nowa !", ""},
        {"", "Restart", "Gram od nowa !", "Restart", "Gram od nowa !"},
        {"Nowa gra", "Restart", "Gram od nowa !", "Nowa gra", "Gram od nowa !"},
        {"Gram od nowa ! (2:59)", "", "Gram od nowa !", "Gram od nowa ! (2:59)", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        button->setAccessibleName(QString::fromUtf8(c.given));
        button->setCaption(QString::fromUtf8(c.caption));
        button->setHint(QString::fromUtf8(c.hint));
        QAccessibleInterface* iface = of(button);
        EXPECT_EQ(iface->role(), QAccessible::Button);
        EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(c.name));
        EXPECT_EQ(iface->text(QAccessible::Description), QString::fromUtf8(c.description));
    }
    button->setButtonStyle(TQVPngButton::btSpeed);
    button->setDown(true);
    EXPECT_TRUE(of(button)->state().checkable);
    EXPECT_TRUE(of(button)->state().checked);
    button->setEnabled(false);
    EXPECT_TRUE(of(button)->state().disabled);
    EXPECT_FALSE(of(button)->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
}

class Picture : public QWidget {
    Q_OBJECT
  public:
    using QWidget::QWidget;
  signals:
    void clicked();
};

// A picture that acts on a click is a control of its role: the tools' press, Space and Enter
// emit its click; Tab reaches it.
TEST_F(Keyboard, APressablePictureIsAControl) {
    auto* photo = new Picture(&window);
    photo->setGeometry(10, 60, 80, 80);
    photo->show();
    makePressable(photo);
    photo->setAccessibleName(QStringLiteral("Zdjęcie gracza"));
    QSignalSpy clicks(photo, &Picture::clicked);
    QAccessibleInterface* iface = of(photo);
    EXPECT_EQ(iface->role(), QAccessible::Button);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Zdjęcie gracza"));
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks.count(), 1);
    photo->setFocus(Qt::TabFocusReason);
    QTest::keyClick(photo, Qt::Key_Space);
    QTest::keyClick(photo, Qt::Key_Return);
    QTest::keyClick(photo, Qt::Key_X);
    EXPECT_EQ(clicks.count(), 3);
    EXPECT_TRUE(photo->focusPolicy() & Qt::TabFocus);
    // A picture that only shows something has its role and no press.
    auto* picture = new QWidget(&window);
    setAccessibleRole(picture, QAccessible::Graphic);
    EXPECT_EQ(of(picture)->role(), QAccessible::Graphic);
    EXPECT_TRUE(of(picture)->actionInterface() == nullptr ||
                !of(picture)->actionInterface()->actionNames().contains(
                    QAccessibleActionInterface::pressAction()));
}

// A key reaches the window's own action only when no control used it.
TEST_F(Keyboard, AWindowKeyIsWhatNoControlUsed) {
    int escapes = 0;
    onWindowKey(&window, Qt::Key_Escape, [&] { ++escapes; });
    int enters = 0;
    onWindowKey(&window, Qt::Key_Return, [&] { ++enters; });
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, Qt::Key_Escape); // the button has no use for it
    EXPECT_EQ(escapes, 1);
    QTest::keyClick(button, Qt::Key_Return); // the button presses itself
    EXPECT_EQ(enters, 0);
    QTest::keyClick(&window, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(enters, 1);
    QTest::keyClick(&window, Qt::Key_Escape, Qt::ControlModifier);
    EXPECT_EQ(escapes, 1);
}

// The reading order holds for a window shown scaled, and again once it is shown at full size.
TEST_F(Keyboard, TheReadingOrderSurvivesAScaledStage) {
    auto* third = new TQVPngButton(&window);
    third->setObjectName(QStringLiteral("third"));
    third->setGeometry(200, 10, 60, 30);
    third->show();
    // Not the order they were made in, nor any turn of it.
    setTabOrderOf(&window,
                  {QStringLiteral("third"), QStringLiteral("second"), QStringLiteral("first")});
    const auto order = [this] {
        QStringList names;
        QWidget* start =
            ScaledStage::controlsOf(&window)->findChild<QWidget*>(QStringLiteral("third"));
        QWidget* w = start;
        do {
            if (w->focusPolicy() & Qt::TabFocus) names << w->objectName();
            w = w->nextInFocusChain();
        } while (w && w != start && names.size() < 10);
        return names;
    };
    const QStringList expected{"third", "second", "first"};
    EXPECT_EQ(order(), expected);
    auto* stage = new ScaledStage(&window, window.size(), {});
    EXPECT_EQ(order(), expected) << "staged";
    // Tab in the stage goes the same way.
    third->setFocus(Qt::TabFocusReason);
    QTest::keyClick(stage, Qt::Key_Tab);
    EXPECT_TRUE(other->hasFocus()) << "Tab in the stage";
    stage->release();
    EXPECT_EQ(order(), expected) << "back at full size";
}

} // namespace

#include "accessibility_test.moc"
