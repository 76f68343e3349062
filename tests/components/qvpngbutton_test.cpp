/*
 * Drives a picture button with mouse, enter and leave events and judges it by the pixels it paints
 * and the signals it sends. The up, down, disabled and pointer-over pictures are plain blocks of
 * different colours, so searching a grabbed image for a colour tells which picture was drawn and
 * where. The basic fixture holds the button on a shown host and offers short calls to act on it
 * and to read it back. One derived fixture adds a menu that closes itself from inside its own
 * event loop, and another runs a table of changes and counts the paints that follow. Pending
 * paints must be settled before a change is counted.
 */
#include "components/qvpngbutton.h"
#include "widget_fixture.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEnterEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <cctype>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

using namespace testing_widgets;

namespace {

// The pictures need clearly different colours, or a search for one would also find another. A new
// colour must also differ from the edge, caption and background colours the tests look for.
const QColor kUp{220, 0, 0};
const QColor kDown{0, 180, 0};
const QColor kDisabled{0, 0, 220};
const QColor kOver{230, 230, 0};
const QColor kShadowGrey{0x80, 0x80, 0x80};

// Counts its paints, so a test can tell whether a change repainted the button.
class CountingButton : public TQVPngButton {
  public:
    using TQVPngButton::TQVPngButton;
    // Grabbing the button also runs paintEvent, so shot() raises this count as well; a test that
    // reads it calls settle() first and takes no shot in between.
    int paints = 0;

  protected:
    // The real painting still runs, so the same class serves the tests that look at pixels.
    void paintEvent(QPaintEvent* event) override {
        ++paints;
        TQVPngButton::paintEvent(event);
    }
};

// A 40 x 40 button at (20, 20) with 20 x 20 up, down and disabled pictures; the
// pointer-over picture is left to the tests that need it.
class ButtonTest : public ::testing::Test {
  public:
    // The host is the button's parent and deletes it; the tests never delete button themselves.
    void SetUp() override {
        host = std::make_unique<Backdrop>();
        button = new CountingButton(host.get());
        button->move(20, 20);
        button->setGlyphUp(solid(kUp));
        button->setGlyphDown(solid(kDown));
        button->setGlyphDisable(solid(kDisabled));
        button->setFont(crispFont());
        // Qt ignores update() on a hidden widget, so without this the repaint tests would count
        // nothing.
        host->show();
    }

    // A grab paints the button on the spot, so the picture is current without running the event
    // loop.
    QImage shot() const { return argb(button->grab()); }
    // The centre lies inside the picture both at rest, where it covers 10 to 29, and pressed,
    // where it covers 11 to 30.
    QColor shown() const { return colourAt(shot(), {20, 20}); }
    QRect glyphBox(const QColor& colour) const { return boxOf(shot(), colour); }

    void press(QPoint p = {20, 20}) { QTest::mousePress(button, Qt::LeftButton, {}, p); }
    void moveTo(QPoint p) { QTest::mouseMove(button, p); }
    void release(QPoint p = {20, 20}) { QTest::mouseRelease(button, Qt::LeftButton, {}, p); }
    void click(QPoint p = {20, 20}) {
        press(p);
        release(p);
    }
    void enter() {
        // Sent straight to the button, so the real pointer's position plays no part. The second
        // point is the position in the host: (5, 5) plus the button's place at (20, 20).
        QEnterEvent event(QPointF(5, 5), QPointF(25, 25), button->mapToGlobal(QPointF(5, 5)));
        QCoreApplication::sendEvent(button, &event);
    }
    void leave() {
        QEvent event(QEvent::Leave);
        QCoreApplication::sendEvent(button, &event);
    }
    // Paints whatever is pending, then forgets the count.
    void settle() {
        QCoreApplication::processEvents();
        // Cleared after the events have run; the other way round, paints left from the preparation
        // would be charged to the change under test.
        button->paints = 0;
    }

    std::unique_ptr<Backdrop> host;
    CountingButton* button = nullptr;
};

TEST_F(ButtonTest, StartsAsAnUpSpeedButtonThatShowsNoCaption) {
    // The fixture's button already has pictures and a font, so the defaults are read from an
    // untouched one, which the host deletes.
    auto* fresh = new TQVPngButton(host.get());
    EXPECT_EQ(fresh->size(), QSize(40, 40));
    EXPECT_EQ(fresh->buttonStyle(), TQVPngButton::btSpeed);
    EXPECT_EQ(fresh->textPosition(), TQVPngButton::tpNone);
    EXPECT_EQ(fresh->glyphState(), TQVPngButton::gsUp);
    EXPECT_EQ(fresh->menuPosition(), TQVPngButton::dmpBottom);
    EXPECT_EQ(fresh->margin(), -1);
    EXPECT_TRUE(fresh->border());
    EXPECT_TRUE(fresh->transparent());
    EXPECT_TRUE(fresh->markDropDown());
    EXPECT_FALSE(fresh->isDown());
    EXPECT_FALSE(fresh->shadow());

    // Skins rely on the default position: a caption alone draws nothing.
    button->setCaption(QStringLiteral("Restart"));
    EXPECT_TRUE(boxOf(shot(), kText).isNull());
}

TEST_F(ButtonTest, OnlySpeedStylesCanBeDown) {
    struct Case {
        TQVPngButton::TButtonStyle style;
        bool canBeDown;
    };
    for (const Case& c :
         {Case{TQVPngButton::btFlat, false}, Case{TQVPngButton::btSpeed, true},
          Case{TQVPngButton::btNormal, false}, Case{TQVPngButton::btSpeedFlat, true}}) {
        SCOPED_TRACE(c.style);
        // A local button with the host as parent: it is destroyed at the end of the round and
        // takes itself off the host's list of children.
        TQVPngButton b(host.get());
        b.setGlyphUp(solid(kUp));
        b.setGlyphDown(solid(kDown));
        b.setButtonStyle(c.style);
        b.setDown(true);
        // For the push and flat styles setDown(true) has no effect, so the up picture must still
        // be there.
        EXPECT_EQ(b.isDown(), c.canBeDown);
        const QImage image = argb(b.grab());
        EXPECT_EQ(colourAt(image, {20, 20}), c.canBeDown ? kDown : kUp);
        // A button that cannot be down draws no sunken edge and no pressed shift.
        if (!c.canBeDown) {
            // The picture stays centred, (40 - 20) / 2 = 10, where a pressed one would start at
            // 11.
            EXPECT_EQ(boxOf(image, kUp), QRect(10, 10, 20, 20));
        }
    }
}

TEST_F(ButtonTest, DownSetterHoldsTheButtonAndStyleChangeKeepsIt) {
    button->setDown(true);
    EXPECT_EQ(button->buttonState(), TQVPngButton::bsExclusive);
    // Held down: picture and caption shift one pixel, the edge is sunken.
    const QImage image = shot();
    // Centred at 10, plus one pixel for the pressed shift, gives 11.
    EXPECT_EQ(boxOf(image, kDown), QRect(11, 11, 20, 20));
    // A sunken edge is dark at the top left and light at the bottom right; (39, 39) is the last
    // pixel of the 40 x 40 button.
    EXPECT_EQ(colourAt(image, {0, 0}), kDark);
    EXPECT_EQ(colourAt(image, {39, 39}), kLight);

    button->setButtonStyle(TQVPngButton::btFlat); // an armed deletion is shown flat
    // A flat button refuses setDown(true), yet one that was already down keeps its state through
    // the change of style, and setDown(false) still lets it up.
    EXPECT_TRUE(button->isDown());
    button->setDown(false);
    EXPECT_FALSE(button->isDown());
    EXPECT_EQ(button->buttonState(), TQVPngButton::bsUp);
    EXPECT_EQ(shown(), kUp);
}

TEST_F(ButtonTest, EachClickOfASpeedButtonTogglesAndClicks) {
    QSignalSpy clicks(button, &TQVPngButton::clicked);
    click();
    EXPECT_TRUE(button->isDown());
    EXPECT_EQ(shown(), kDown);
    click();
    EXPECT_FALSE(button->isDown());
    EXPECT_EQ(shown(), kUp);
    // Both directions of the toggle count as clicks, not just the one that puts the button down.
    EXPECT_EQ(clicks.count(), 2);
}

TEST_F(ButtonTest, PushButtonShowsThePressAndClicksOnRelease) {
    button->setButtonStyle(TQVPngButton::btNormal);
    QSignalSpy clicks(button, &TQVPngButton::clicked);
    QSignalSpy presses(button, &TQVPngButton::mouseDown);
    press();
    // mouseDown comes with the press itself, while clicked waits for the release.
    EXPECT_EQ(presses.count(), 1);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(glyphBox(kDown), QRect(11, 11, 20, 20));
    release();
    EXPECT_EQ(clicks.count(), 1);
    // A push button falls back up by itself; the down look belongs to the press alone.
    EXPECT_FALSE(button->isDown());
    EXPECT_EQ(glyphBox(kUp), QRect(10, 10, 20, 20));
}

TEST_F(ButtonTest, DraggingOutAndBackFollowsThePointerAndReleaseOutsideDoesNotClick) {
    struct Case {
        bool heldDown;
        // The picture to which the button must return when the press is given up.
        QColor afterRelease;
    };
    for (const Case& c : {Case{false, kUp}, Case{true, kDown}}) {
        SCOPED_TRACE(c.heldDown);
        button->setDown(c.heldDown);
        QSignalSpy clicks(button, &TQVPngButton::clicked);
        press();
        EXPECT_EQ(shown(), kDown);
        // The button is 40 wide, so x 60 is well outside. A held button goes on looking down
        // there, because its resting state is down.
        moveTo({60, 20});
        EXPECT_EQ(shown(), c.heldDown ? kDown : kUp);
        moveTo({20, 20});
        EXPECT_EQ(shown(), kDown);
        moveTo({60, 20});
        release({60, 20});
        EXPECT_EQ(clicks.count(), 0);
        // A release outside cancels the press and leaves the state from before it, so a held
        // button stays held and is not toggled.
        EXPECT_EQ(button->isDown(), c.heldDown);
        EXPECT_EQ(button->buttonState(),
                  c.heldDown ? TQVPngButton::bsExclusive : TQVPngButton::bsUp);
        EXPECT_EQ(shown(), c.afterRelease);
    }
}

TEST_F(ButtonTest, ReleaseJustPastTheLastRowOrColumnIsOutside) {
    button->setButtonStyle(TQVPngButton::btNormal);
    struct Case {
        QPoint at;
        bool clicks;
    };
    // Rows and columns run from 0 to 39, so 39 still clicks and 40 or -1 does not. The near corner
    // is tried at (0, 1) because QTest takes the null point (0, 0) to mean the widget's centre.
    for (const Case& c : {Case{{39, 39}, true}, Case{{0, 1}, true}, Case{{40, 10}, false},
                          Case{{10, 40}, false}, Case{{-1, 10}, false}, Case{{10, -1}, false}}) {
        SCOPED_TRACE(testing::Message() << c.at.x() << "," << c.at.y());
        QSignalSpy clicks(button, &TQVPngButton::clicked);
        press();
        moveTo(c.at);
        release(c.at);
        EXPECT_EQ(clicks.count(), c.clicks ? 1 : 0);
    }
}

TEST_F(ButtonTest, DisabledButtonShowsItsPictureAndIgnoresPresses) {
    struct Case {
        bool withDisabledPicture;
        QColor expected;
    };
    for (const Case& c : {Case{true, kDisabled}, Case{false, kUp}}) {
        SCOPED_TRACE(c.withDisabledPicture);
        // In the second round the disabled picture is empty and the up picture stands in for it,
        // while glyphState still reports gsDisabled.
        button->setGlyphDisable(c.withDisabledPicture ? solid(kDisabled) : QPixmap());
        button->setEnabled(false);
        EXPECT_EQ(shown(), c.expected);
        EXPECT_EQ(button->glyphState(), TQVPngButton::gsDisabled);

        QSignalSpy clicks(button, &TQVPngButton::clicked);
        QSignalSpy presses(button, &TQVPngButton::mouseDown);
        click();
        EXPECT_EQ(clicks.count(), 0);
        EXPECT_EQ(presses.count(), 0);
        EXPECT_FALSE(button->isDown());

        // Enabling must bring back the up picture, and it readies the button for the next round.
        button->setEnabled(true);
        EXPECT_EQ(shown(), kUp);
    }
}

TEST_F(ButtonTest, DisabledCaptionIsEmbossed) {
    button->resize(100, 60);
    button->setBorder(false); // the edge uses the same two colours
    button->setCaption(QStringLiteral("Usun"));
    button->setTextPosition(TQVPngButton::tpBelow);
    button->setEnabled(false);
    const QImage image = shot();
    const QRect dark = boxOf(image, kDark);
    ASSERT_FALSE(dark.isNull());
    // The embossed caption is a dark copy over a light one set one pixel down and right. The light
    // copy's last row and column reach past the dark one, so this corner cannot be covered.
    EXPECT_EQ(boxOf(image, kLight).bottomRight(), dark.bottomRight() + QPoint(1, 1));
    EXPECT_TRUE(boxOf(image, kText).isNull());
}

TEST_F(ButtonTest, WindowDisabledForALongActionKeepsTheEnabledLook) {
    // Qt disables the children along with their window. The button tells this apart from its own
    // Enabled setting, so its picture does not flicker to the disabled one.
    host->setEnabled(false);
    EXPECT_TRUE(button->isButtonEnabled());
    EXPECT_EQ(shown(), kUp);
    host->setEnabled(true);
    EXPECT_EQ(shown(), kUp);
}

TEST_F(ButtonTest, PressCutShortByADisabledWindowNeverClicks) {
    button->setButtonStyle(TQVPngButton::btNormal);
    QSignalSpy clicks(button, &TQVPngButton::clicked);
    press();
    // The press has to be dropped here: when the release arrives the window is enabled again, so
    // nothing but a forgotten press keeps it from clicking.
    host->setEnabled(false);
    host->setEnabled(true);
    release();
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(shown(), kUp);
}

TEST_F(ButtonTest, PointerOverPictureFollowsEnterAndLeave) {
    button->setGlyphOver(solid(kOver));
    QSignalSpy enters(button, &TQVPngButton::mouseEnter);
    QSignalSpy leaves(button, &TQVPngButton::mouseLeave);
    enter();
    // The pointer-over picture is set before the pointer enters, and is drawn with glyphState
    // following it to gsOver.
    EXPECT_EQ(shown(), kOver);
    EXPECT_EQ(button->glyphState(), TQVPngButton::gsOver);
    leave();
    EXPECT_EQ(shown(), kUp);
    EXPECT_EQ(enters.count(), 1);
    EXPECT_EQ(leaves.count(), 1);

    // After a click the up picture returns although the pointer stays; the pointer-over
    // picture only comes back with the next entry.
    button->setButtonStyle(TQVPngButton::btNormal);
    enter();
    click();
    // The pointer has not left, so this shows that the click itself ends the pointer-over look.
    EXPECT_EQ(shown(), kUp);
    leave();
    enter();
    EXPECT_EQ(shown(), kOver);
}

TEST_F(ButtonTest, PointerOverPictureIsNotShownWhenMissingOrDown) {
    enter(); // no pointer-over picture: the up picture stays
    EXPECT_EQ(shown(), kUp);
    leave();

    button->setGlyphOver(solid(kOver));
    button->setDown(true);
    enter();
    // Being down outranks the pointer: the down picture is drawn although a pointer-over picture
    // exists.
    EXPECT_EQ(shown(), kDown);
}

TEST_F(ButtonTest, FlatButtonsDrawTheirEdgeOnlyUnderThePointerOrWhenDown) {
    struct Case {
        TQVPngButton::TButtonStyle style;
        bool down;
        QColor corner; // top-left pixel under the pointer
    };
    for (const Case& c : {Case{TQVPngButton::btFlat, false, kLight},
                          Case{TQVPngButton::btSpeedFlat, true, kDark}}) {
        SCOPED_TRACE(c.style);
        TQVPngButton b(host.get());
        b.setGlyphUp(solid(kUp));
        b.setButtonStyle(c.style);
        EXPECT_EQ(colourAt(argb(b.grab()), {0, 0}), kWindow); // no edge on a flat, idle button
        b.setDown(c.down);
        // The local button is never shown and gets no events from the screen, so the entry is made
        // by hand.
        QEnterEvent event(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(&b, &event);
        EXPECT_TRUE(b.isMouseInControl());
        // Under the pointer a flat button has a raised edge, light at the top left; one that is
        // down has a sunken edge, dark there.
        EXPECT_EQ(colourAt(argb(b.grab()), {0, 0}), c.corner);
        b.setEnabled(false);
        // The pointer is still inside, yet a disabled flat button loses its edge.
        EXPECT_EQ(colourAt(argb(b.grab()), {0, 0}), kWindow);
    }
}

TEST_F(ButtonTest, BorderOffMeansNoEdgeAndNoPressShift) {
    button->setBorder(false);
    button->setDown(true);
    const QImage image = shot();
    EXPECT_EQ(colourAt(image, {0, 0}), kWindow);
    // With the edge on, the same down button draws its picture at (11, 11); the shift goes away
    // together with the border.
    EXPECT_EQ(boxOf(image, kDown), QRect(10, 10, 20, 20));
}

TEST_F(ButtonTest, CaptionSitsWhereTextPositionPutsIt) {
    struct Case {
        TQVPngButton::TTextPos position;
        // Top-left corner of the picture: (100 - 20) / 2 = 40 where it is centred, and 0 or 100 -
        // 20 = 80 where it is pushed to an edge.
        QPoint glyph;
        // The caption is centred in the space the picture leaves. With tpLeft the picture takes x
        // 80 to 99 and the caption 0 to 79, centre 40; with tpRight the caption has 20 to 99,
        // centre 60. Above and below work the same way in y.
        QPoint captionCentre; // centre of the caption's rectangle; none for tpNone
    };
    // A 100 x 100 button with a 20 x 20 picture.
    const Case cases[] = {
        {TQVPngButton::tpNone, {40, 40}, {}},        {TQVPngButton::tpOnGlyph, {40, 40}, {50, 50}},
        {TQVPngButton::tpLeft, {80, 40}, {40, 50}},  {TQVPngButton::tpRight, {0, 40}, {60, 50}},
        {TQVPngButton::tpAbove, {40, 80}, {50, 40}}, {TQVPngButton::tpBelow, {40, 0}, {50, 60}},
    };
    button->resize(100, 100);
    button->setCaption(QStringLiteral("HH"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        button->setTextPosition(c.position);
        const QImage image = shot();
        EXPECT_EQ(boxOf(image, kUp).topLeft(), c.glyph);
        const QRect text = boxOf(image, kText);
        if (c.position == TQVPngButton::tpNone) {
            EXPECT_TRUE(text.isNull());
            continue;
        }
        ASSERT_FALSE(text.isNull());
        // The ink of "HH" sits within a pixel or two of its advance's centre, and vertically
        // within a few pixels of its line's centre.
        EXPECT_NEAR(text.center().x(), c.captionCentre.x(), 2);
        EXPECT_NEAR(text.center().y(), c.captionCentre.y(), 3);
    }
}

TEST_F(ButtonTest, MarginMovesThePictureButNotTheCaption) {
    button->resize(100, 100);
    button->setCaption(QStringLiteral("HH"));
    for (auto position : {TQVPngButton::tpRight, TQVPngButton::tpAbove}) {
        SCOPED_TRACE(position);
        button->setTextPosition(position);
        // -1 is a valid value and takes the margin away again. In the second round the button
        // still has 7 from the first, and the plain picture has to be measured without it.
        button->setMargin(-1);
        const QImage plain = shot();
        button->setMargin(7);
        const QImage moved = shot();
        // The margin shifts the picture sideways even with the caption above it, and its height
        // does not change.
        EXPECT_EQ(boxOf(moved, kUp), boxOf(plain, kUp).translated(7, 0));
        EXPECT_EQ(boxOf(moved, kText), boxOf(plain, kText));
        // Unlike -1, this value is dropped and the earlier 7 stays.
        button->setMargin(-5); // ignored
        EXPECT_EQ(button->margin(), 7);
    }
    button->setTextPosition(TQVPngButton::tpRight);
    // With tpRight the picture starts at the left edge, so its position is the margin itself: 0 +
    // 7.
    EXPECT_EQ(boxOf(shot(), kUp).left(), 7);
}

TEST_F(ButtonTest, PressedCaptionMovesWithThePictureAndTwiceOnIt) {
    struct Case {
        TQVPngButton::TTextPos position;
        int captionShift;
    };
    button->resize(100, 100);
    // A push button comes up again on release, so both rounds start from the up look; a speed
    // button would be left down after the first.
    button->setButtonStyle(TQVPngButton::btNormal);
    button->setCaption(QStringLiteral("HH"));
    for (const Case& c : {Case{TQVPngButton::tpOnGlyph, 2}, Case{TQVPngButton::tpBelow, 1}}) {
        SCOPED_TRACE(c.position);
        button->setTextPosition(c.position);
        const QImage up = shot();
        press();
        const QImage pressed = shot();
        release();
        EXPECT_EQ(boxOf(pressed, kDown).topLeft(), boxOf(up, kUp).topLeft() + QPoint(1, 1));
        // On the picture the caption shifts by 2 while the picture shifts by 1; beside it, both
        // shift by 1.
        EXPECT_EQ(boxOf(pressed, kText).topLeft(),
                  boxOf(up, kText).topLeft() + QPoint(c.captionShift, c.captionShift));
    }
}

TEST_F(ButtonTest, ShadowIsAGreyCopyOnePixelDownAndRight) {
    button->resize(100, 60);
    button->setCaption(QStringLiteral("Hop"));
    button->setTextPosition(TQVPngButton::tpBelow);
    // First makes sure the grey occurs nowhere else on the button, or finding it later would prove
    // nothing.
    EXPECT_TRUE(boxOf(shot(), kShadowGrey).isNull());
    button->setShadow(true);
    const QImage image = shot();
    const QRect text = boxOf(image, kText);
    ASSERT_FALSE(text.isNull());
    // The caption covers part of its shadow, but the shadow's last row and column lie one pixel
    // past the text and stay visible.
    EXPECT_EQ(boxOf(image, kShadowGrey).bottomRight(), text.bottomRight() + QPoint(1, 1));
}

TEST_F(ButtonTest, TabsAreExpandedOnlyWhileEnabled) {
    button->resize(200, 60);
    // The edge is drawn with the same dark colour as a disabled caption and would otherwise be
    // measured as text.
    button->setBorder(false);
    button->setCaption(QStringLiteral("A\tB"));
    button->setTextPosition(TQVPngButton::tpBelow);
    const int enabledWidth = boxOf(shot(), kText).width();
    button->setEnabled(false);
    // A disabled caption has no pixel in the normal text colour, so its width is taken from the
    // dark copy.
    const int disabledWidth = boxOf(shot(), kDark).width();
    EXPECT_GT(enabledWidth, disabledWidth + 10);
}

TEST_F(ButtonTest, LineBreakContinuesBelowTheFirstLine) {
    button->resize(100, 60);
    button->setTextPosition(TQVPngButton::tpOnGlyph);
    button->setCaption(QStringLiteral("H"));
    const QRect oneLine = boxOf(shot(), kText);
    button->setCaption(QStringLiteral("H\nH"));
    const QRect twoLines = boxOf(shot(), kText);
    // The second line is added below and the first does not move up to centre the pair.
    EXPECT_EQ(twoLines.top(), oneLine.top());
    EXPECT_GT(twoLines.bottom(), oneLine.bottom() + 5);
}

TEST_F(ButtonTest, NoGlyphStateDrawsNoPictureInAnyState) {
    button->resize(100, 100);
    button->setCaption(QStringLiteral("HH"));
    // With a picture this position would put the caption's centre at y 60; without one it has to
    // be at 50, the middle of the button.
    button->setTextPosition(TQVPngButton::tpBelow);
    button->setGlyphState(TQVPngButton::gsNone);
    button->setGlyphOver(solid(kOver));
    const auto noPicture = [this] {
        const QImage image = shot();
        // The four colours are all searched for, so no other state's picture may stand in for the
        // missing one.
        for (const QColor& c : {kUp, kDown, kDisabled, kOver})
            EXPECT_TRUE(boxOf(image, c).isNull());
    };
    noPicture();
    // Without a picture the caption is centred on the whole button.
    EXPECT_NEAR(boxOf(shot(), kText).center().y(), 50, 3);
    enter();
    noPicture();
    press();
    noPicture();
    release();
    // The click before this left the speed button down, so the button is now down, under the
    // pointer and disabled at once.
    button->setEnabled(false);
    noPicture();
    // gsNone is a lasting choice: entering, pressing and disabling do not replace it with the
    // state they would normally set.
    EXPECT_EQ(button->glyphState(), TQVPngButton::gsNone);
}

TEST_F(ButtonTest, EmptyPicturesFallBackToUpOrDrawNothing) {
    button->setGlyphDown(QPixmap());
    press();
    EXPECT_EQ(shown(), kUp);
    release();
    // With the up picture gone too there is nothing to fall back on; the disabled picture, still
    // set, is not borrowed.
    button->setGlyphUp(QPixmap());
    button->setTextPosition(TQVPngButton::tpRight);
    button->setCaption(QStringLiteral("H"));
    const QImage image = shot();
    for (const QColor& c : {kUp, kDown, kDisabled})
        EXPECT_TRUE(boxOf(image, c).isNull());
    // Half of 40 is 20, so no room is kept for a picture that is not there.
    EXPECT_NEAR(boxOf(image, kText).center().x(), 20, 2); // the caption keeps the whole button
}

TEST_F(ButtonTest, TransparentPixelsShowTheWindowUnderTheButton) {
    QPixmap halfClear(20, 20);
    halfClear.fill(Qt::transparent);
    // The temporary painter is destroyed at the end of this statement, so the painting is finished
    // before the picture is handed to the button.
    QPainter(&halfClear).fillRect(10, 0, 10, 20, kUp);
    button->setGlyphUp(halfClear);
    struct Case {
        bool transparent;
        bool border;
        // What appears behind the clear half: the host when the button is transparent, otherwise a
        // fill that depends on whether the border is on.
        QColor underClearPixels;
    };
    for (const Case& c :
         {Case{true, true, kBackdrop}, Case{false, false, kWindow}, Case{false, true, kFace}}) {
        SCOPED_TRACE(testing::Message() << c.transparent << c.border);
        button->setTransparent(c.transparent);
        button->setBorder(c.border);
        // The host is grabbed, not the button, because the button on its own has no window beneath
        // it to show through.
        const QImage window = argb(host->grab());
        const QPoint origin = button->pos();
        // The picture starts at x 10 in the button, so its clear half covers 10 to 19 and its red
        // half 20 to 29; 12 and 25 fall well inside each.
        EXPECT_EQ(colourAt(window, origin + QPoint(12, 20)), c.underClearPixels);
        EXPECT_EQ(colourAt(window, origin + QPoint(25, 20)), kUp);
    }
}

TEST_F(ButtonTest, DoubleClickFiresOnlyOnADownButton) {
    struct Case {
        TQVPngButton::TButtonStyle style;
        int doubleClicks;
    };
    for (const Case& c : {Case{TQVPngButton::btNormal, 0}, Case{TQVPngButton::btSpeed, 1}}) {
        SCOPED_TRACE(c.style);
        button->setButtonStyle(c.style);
        button->setDown(false);
        QSignalSpy clicks(button, &TQVPngButton::clicked);
        QSignalSpy presses(button, &TQVPngButton::mouseDown);
        QSignalSpy doubles(button, &TQVPngButton::doubleClicked);
        click(); // a speed button is down after this
        QTest::mouseDClick(button, Qt::LeftButton, {}, {20, 20});
        // Traced for the speed button: the first click puts it down, the double click finds it
        // down and sends doubleClicked, and this release toggles it up. A push button is already
        // up when the double click comes, so it sends none.
        release();
        EXPECT_EQ(doubles.count(), c.doubleClicks);
        // The second press is an ordinary press: it sounds, and its release clicks again.
        EXPECT_EQ(presses.count(), 2);
        EXPECT_EQ(clicks.count(), 2);
        EXPECT_FALSE(button->isDown());
    }
}

TEST_F(ButtonTest, ClickEndsTheDialogWithTheModalResult) {
    QDialog dialog;
    auto* ok = new TQVPngButton(&dialog);
    ok->setButtonStyle(TQVPngButton::btNormal);
    // Nothing connects the button to the dialog by hand; the result it carries has to close the
    // dialog it sits in.
    ok->setModalResult(QDialog::Accepted);
    dialog.show();
    QTest::mouseClick(ok, Qt::LeftButton, {}, {20, 20});
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
}

// Drop-down menus: the press pops the menu up and returns when it closes.
class DropDownTest : public ButtonTest {
  protected:
    void SetUp() override {
        ButtonTest::SetUp();
        menu = new QMenu(host.get());
        menu->addAction(QStringLiteral("One"));
        // Close the menu as soon as its own event loop runs, noting where it appeared.
        QObject::connect(menu, &QMenu::aboutToShow, menu, [this] {
            ++shows;
            // press() does not return until the menu closes, so the test needs something that runs
            // inside the menu's event loop. The timer also waits until the menu has been placed;
            // at aboutToShow its position is not yet settled.
            QTimer::singleShot(0, menu, [this] {
                shownAt = menu->pos();
                // Runs before the close, so whatever it does reaches a button whose menu is still
                // open.
                if (whileOpen) whileOpen();
                menu->close();
            });
        });
        button->setDropDownMenu(menu);
    }

    // Deleted with the host, unless a test deletes it earlier.
    QMenu* menu = nullptr;
    int shows = 0;
    QPoint shownAt;
    // Left empty by the tests that have nothing to do while the menu is open.
    std::function<void()> whileOpen;
};

TEST_F(DropDownTest, PressPopsTheMenuUnderOrBesideTheButtonWithoutAClick) {
    struct Case {
        TQVPngButton::TDropDownMenuPos position;
        // In the button's own coordinates: just past its 40 rows or columns on one axis and one
        // pixel before its origin on the other.
        QPoint point;
    };
    for (const Case& c :
         {Case{TQVPngButton::dmpBottom, {-1, 40}}, Case{TQVPngButton::dmpRight, {40, -1}}}) {
        SCOPED_TRACE(c.position);
        button->setMenuPosition(c.position);
        // The menu press toggles this speed button, so the first round leaves it down.
        button->setDown(false);
        shows = 0;
        QSignalSpy clicks(button, &TQVPngButton::clicked);
        press();
        EXPECT_EQ(shows, 1);
        EXPECT_EQ(shownAt, button->mapToGlobal(c.point));
        EXPECT_EQ(clicks.count(), 0);
        // The menu's close runs the release, so a speed button toggles.
        EXPECT_TRUE(button->isDown());
        release(); // the physical release afterwards does nothing more
        EXPECT_EQ(clicks.count(), 0);
        EXPECT_TRUE(button->isDown());
    }
}

TEST_F(DropDownTest, PressesWhileTheMenuIsOpenAreIgnored) {
    QSignalSpy presses(button, &TQVPngButton::mouseDown);
    QSignalSpy clicks(button, &TQVPngButton::clicked);
    // These events go straight to the button from within the menu's event loop, while the outer
    // press is still being handled.
    whileOpen = [this] { click(); };
    press();
    // The one press counted is the one that opened the menu.
    EXPECT_EQ(presses.count(), 1);
    EXPECT_EQ(clicks.count(), 0);
}

// The picture covers (10, 10) to (29, 29), so the anchor is x 10 + 20 = 30 and y 10 + 20 / 2 = 20;
// the mark therefore starts at (30, 19).
TEST_F(DropDownTest, MarkIsDrawnBesideThePictureOrAloneWithoutOne) {
    // The triangle's top row: seven pixels at (x, y - 1) from the anchor (x + w, y + h / 2).
    EXPECT_EQ(boxOf(shot(), kText), QRect(30, 19, 7, 4));
    button->setMarkDropDown(false);
    EXPECT_TRUE(boxOf(shot(), kText).isNull());
    // Without a picture the mark is drawn near the right edge whatever MarkDropDown says.
    button->setGlyphState(TQVPngButton::gsNone);
    // On a button of this size the place near the right edge is the same as the place beside the
    // picture, hence the same rectangle.
    EXPECT_EQ(boxOf(shot(), kText), QRect(30, 19, 7, 4));
}

TEST_F(DropDownTest, DestroyedMenuIsForgotten) {
    delete menu;
    // The button drops its pointer when the menu dies, so the mark disappears and a press is an
    // ordinary click again. The fixture's own pointer is stale from here on and must not be used.
    EXPECT_EQ(button->dropDownMenu(), nullptr);
    EXPECT_TRUE(boxOf(shot(), kText).isNull());
    QSignalSpy clicks(button, &TQVPngButton::clicked);
    click();
    EXPECT_EQ(clicks.count(), 1);
}

// Repaints happen only when something drawn changes.
const QImage& sharedPicture() {
    // One image is kept so that both calls in the table pass the very same picture; two calls of
    // solid would make two. It is built on first use, since the table itself is set up before the
    // application exists and Qt does not allow a QPixmap that early.
    static const QImage picture = solid(kOver).toImage();
    return picture;
}

struct RepaintCase {
    // Printed on failure and also turned into the test's name, so it has to stay unique when
    // reduced to letters and digits.
    const char* what;
    // May be null. Paints it causes are settled before the change and do not count.
    std::function<void(ButtonTest&)> prepare;
    std::function<void(ButtonTest&)> change;
    bool repaints;
};

void PrintTo(const RepaintCase& c, std::ostream* os) {
    *os << c.what;
}

// The table's functions receive the fixture as a ButtonTest&, which works because that fixture's
// members are public.
class RepaintTest : public ButtonTest, public ::testing::WithParamInterface<RepaintCase> {};

TEST_P(RepaintTest, RepaintsOnlyWhenTheLookChanges) {
    const RepaintCase& c = GetParam();
    if (c.prepare) c.prepare(*this);
    settle();
    c.change(*this);
    QCoreApplication::processEvents();
    // Asks whether it painted, not how often, because Qt may merge several updates into one paint.
    EXPECT_EQ(button->paints > 0, c.repaints);
}

const RepaintCase kRepaintCases[] = {
    {"caption while captions are off", nullptr,
     [](ButtonTest& t) { t.button->setCaption(QStringLiteral("x")); }, false},
    {"same caption again",
     [](ButtonTest& t) {
         // The caption has to be on display first; with the default position it is not drawn, and
         // the row would pass without testing the comparison with the old text.
         t.button->setTextPosition(TQVPngButton::tpBelow);
         t.button->setCaption(QStringLiteral("x"));
     },
     [](ButtonTest& t) { t.button->setCaption(QStringLiteral("x")); }, false},
    {"new caption shown", [](ButtonTest& t) { t.button->setTextPosition(TQVPngButton::tpBelow); },
     [](ButtonTest& t) { t.button->setCaption(QStringLiteral("y")); }, true},
    {"tag", nullptr, [](ButtonTest& t) { t.button->setTag(7); }, false},
    {"pointer over a speed button without its picture", nullptr, [](ButtonTest& t) { t.enter(); },
     false},
    {"pointer over a flat button",
     [](ButtonTest& t) { t.button->setButtonStyle(TQVPngButton::btFlat); },
     [](ButtonTest& t) { t.enter(); }, true},
    {"pointer-over picture while the pointer is away", nullptr,
     [](ButtonTest& t) { t.button->setGlyphOver(solid(kOver)); }, false},
    {"new up picture", nullptr, [](ButtonTest& t) { t.button->setGlyphUp(solid(kOver)); }, true},
    {"the up picture it already shows",
     [](ButtonTest& t) { t.button->setGlyphUp(sharedPicture()); },
     [](ButtonTest& t) { t.button->setGlyphUp(sharedPicture()); }, false},
    {"down on a speed button", nullptr, [](ButtonTest& t) { t.button->setDown(true); }, true},
    {"down on a push button",
     [](ButtonTest& t) { t.button->setButtonStyle(TQVPngButton::btNormal); },
     [](ButtonTest& t) { t.button->setDown(true); }, false},
    {"move while pressed, still inside", [](ButtonTest& t) { t.press(); },
     [](ButtonTest& t) {
         // The press was at (20, 20), and (25, 25) is still on the button, so the pressed look
         // stays as it is.
         t.moveTo({25, 25});
     },
     false},
    {"move while pressed, out", [](ButtonTest& t) { t.press(); },
     [](ButtonTest& t) {
         // Leaving the button turns the down picture back to the up one, which has to be painted.
         t.moveTo({60, 25});
     },
     true},
    {"move while held down and pressed, out",
     [](ButtonTest& t) {
         t.button->setDown(true);
         // With the button held down, the look inside and outside is the same down picture, so
         // moving out changes nothing on screen.
         t.press();
     },
     [](ButtonTest& t) {
         t.moveTo({60, 25});
     },
     false},
    {"window disabled for a long action", nullptr, [](ButtonTest& t) { t.host->setEnabled(false); },
     false},
    {"button disabled", nullptr, [](ButtonTest& t) { t.button->setEnabled(false); }, true},
    {"menu position", nullptr,
     [](ButtonTest& t) { t.button->setMenuPosition(TQVPngButton::dmpRight); }, false},
};

INSTANTIATE_TEST_SUITE_P(Changes, RepaintTest, ::testing::ValuesIn(kRepaintCases),
                         [](const ::testing::TestParamInfo<RepaintCase>& info) {
                             std::string name;
                             for (const char* p = info.param.what; *p; ++p) {
                                 // GoogleTest does not accept spaces or punctuation in test names,
                                 // so they are dropped: "down on a push button" becomes
                                 // "downonapushbutton". The cast keeps isalnum away from negative
                                 // values, for which it is undefined.
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             }
                             return name;
                         });

TEST_F(ButtonTest, PaintingReachesTheScreen) {
    // Guards the repaint test above: a pending change does get painted by the event loop.
    settle();
    button->update();
    QCoreApplication::processEvents();
    EXPECT_EQ(button->paints, 1);
}

TEST_F(ButtonTest, PropertiesAreReachableByTheirGameNames) {
    // setProperty returns true only for a property the class declares; a misspelt name would
    // create a dynamic one and return false.
    EXPECT_TRUE(button->setProperty("Caption", QStringLiteral("Usun")));
    EXPECT_TRUE(button->setProperty("TextPosition", int(TQVPngButton::tpRight)));
    // An enumeration can be given by its name as well as by its number, as in the line before.
    EXPECT_TRUE(button->setProperty("ButtonStyle", QStringLiteral("btFlat")));
    EXPECT_TRUE(button->setProperty("Tag", 3));
    // Spelt with a capital this is the button's own property, not QWidget's "enabled", and
    // isButtonEnabled reads it back.
    EXPECT_TRUE(button->setProperty("Enabled", false));
    EXPECT_EQ(button->caption(), QStringLiteral("Usun"));
    EXPECT_EQ(button->textPosition(), TQVPngButton::tpRight);
    EXPECT_EQ(button->buttonStyle(), TQVPngButton::btFlat);
    EXPECT_EQ(button->tag(), 3);
    EXPECT_FALSE(button->isButtonEnabled());
}

TEST_F(ButtonTest, HintBecomesAPlainTextToolTip) {
    button->setHint(QStringLiteral("Bonus Losowy:\r\n? male szanse"));
    // The tool tip keeps the line break but loses the carriage return.
    EXPECT_EQ(button->toolTip(), QStringLiteral("Bonus Losowy:\n? male szanse"));
    button->setHint(QStringLiteral("<b>bold</b>"));
    // Qt would show text that looks like HTML as formatted text, so the tags are escaped for the
    // tool tip, while hint() still returns the text as it was given.
    EXPECT_TRUE(button->toolTip().contains(QStringLiteral("&lt;b&gt;")));
    EXPECT_EQ(button->hint(), QStringLiteral("<b>bold</b>"));
}

} // namespace
