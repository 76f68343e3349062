/*
 * Drives a TQVProMouseRegion with synthetic mouse, enter and leave events and counts the signals
 * it emits, using QSignalSpy. SetUp gives every test a new shown window with a 120x20 region at
 * (30, 40). Spies are created before the events they count, since a spy records only what is
 * emitted after it connects. One test grabs the window instead, to check that the region paints
 * nothing over its backdrop.
 */
#include "components/qvpromouseregion.h"
#include "widget_fixture.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace testing_widgets;

namespace {

// A region laid over part of a window that paints kBackdrop, as the web address on the
// information window.
class MouseRegionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        host = std::make_unique<Backdrop>();
        region = new TQVProMouseRegion(host.get());
        region->setGeometry(30, 40, 120, 20);
        host->show();
    }

    // Sent straight to the region, so the result does not depend on where the real cursor is. The
    // second point is the first in window coordinates: (5 + 30, 5 + 40) = (35, 45).
    void enter() {
        QEnterEvent event(QPointF(5, 5), QPointF(35, 45), region->mapToGlobal(QPointF(5, 5)));
        QCoreApplication::sendEvent(region, &event);
    }
    void leave() {
        QEvent event(QEvent::Leave);
        QCoreApplication::sendEvent(region, &event);
    }

    // Owns the region too: as its Qt parent, the window deletes it, so the raw pointer below must
    // not be deleted separately.
    std::unique_ptr<Backdrop> host;
    TQVProMouseRegion* region = nullptr;
};

TEST_F(MouseRegionTest, StartsAtTheOriginWithItsDefaultSize) {
    // A stack child is fine here because it is destroyed before its parent and detaches itself, so
    // the window never deletes it.
    TQVProMouseRegion fresh(host.get());
    EXPECT_EQ(fresh.geometry(), QRect(0, 0, 105, 105));
}

TEST_F(MouseRegionTest, PictureUnderTheRegionShowsUnchanged) {
    const QImage window = argb(host->grab());
    EXPECT_EQ(boxOf(window, kBackdrop), host->rect());
}

TEST_F(MouseRegionTest, ClickNeedsPressAndReleaseInside) {
    struct Case {
        QPoint releaseAt;
        bool clicks;
    };
    // Release points are in region coordinates, where x runs 0 to 119 and y 0 to 19. So (119, 19)
    // is the last pixel inside, while x = 120 and y = 20 are the first outside.
    for (const Case& c : {Case{{60, 10}, true}, Case{{119, 19}, true}, Case{{120, 10}, false},
                          Case{{60, 20}, false}}) {
        SCOPED_TRACE(testing::Message() << c.releaseAt.x() << "," << c.releaseAt.y());
        QSignalSpy clicks(region, &TQVProMouseRegion::clicked);
        QSignalSpy ups(region, &TQVProMouseRegion::mouseUp);
        QTest::mousePress(region, Qt::LeftButton, {}, {60, 10});
        QTest::mouseRelease(region, Qt::LeftButton, {}, c.releaseAt);
        EXPECT_EQ(clicks.count(), c.clicks ? 1 : 0);
        // The release is reported even when it lands outside and makes no click.
        EXPECT_EQ(ups.count(), 1);
    }
}

TEST_F(MouseRegionTest, RightButtonDoesNotClick) {
    QSignalSpy clicks(region, &TQVProMouseRegion::clicked);
    QSignalSpy downs(region, &TQVProMouseRegion::mouseDown);
    QTest::mouseClick(region, Qt::RightButton, {}, {60, 10});
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(downs.count(), 1);
}

TEST_F(MouseRegionTest, DoubleClickFiresOnceAfterTheFirstClick) {
    QSignalSpy clicks(region, &TQVProMouseRegion::clicked);
    QSignalSpy doubles(region, &TQVProMouseRegion::doubleClicked);
    QTest::mouseClick(region, Qt::LeftButton, {}, {60, 10});
    QTest::mouseDClick(region, Qt::LeftButton, {}, {60, 10});
    // The release that ends the double click must not count as a second click.
    QTest::mouseRelease(region, Qt::LeftButton, {}, {60, 10});
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(doubles.count(), 1);
}

TEST_F(MouseRegionTest, EnterAndLeaveFireOnceEach) {
    QSignalSpy enters(region, &TQVProMouseRegion::mouseEnter);
    QSignalSpy leaves(region, &TQVProMouseRegion::mouseLeave);
    enter();
    leave();
    EXPECT_EQ(enters.count(), 1);
    EXPECT_EQ(leaves.count(), 1);
}

TEST_F(MouseRegionTest, DisabledRegionFiresNothing) {
    region->setEnabled(false);
    QSignalSpy clicks(region, &TQVProMouseRegion::clicked);
    QSignalSpy downs(region, &TQVProMouseRegion::mouseDown);
    QSignalSpy enters(region, &TQVProMouseRegion::mouseEnter);
    QSignalSpy leaves(region, &TQVProMouseRegion::mouseLeave);
    enter();
    QTest::mouseClick(region, Qt::LeftButton, {}, {60, 10});
    leave();
    // Counts cannot be negative, so a zero sum means that each of the four signals stayed silent.
    EXPECT_EQ(clicks.count() + downs.count() + enters.count() + leaves.count(), 0);
}

TEST_F(MouseRegionTest, PressCutShortByADisabledWindowNeverClicks) {
    QSignalSpy clicks(region, &TQVProMouseRegion::clicked);
    QTest::mousePress(region, Qt::LeftButton, {}, {60, 10});
    // Disabling the window disables its child region as well. Enabling it again before the release
    // shows that the pending press was forgotten, not merely that a disabled region ignored the
    // release.
    host->setEnabled(false);
    host->setEnabled(true);
    QTest::mouseRelease(region, Qt::LeftButton, {}, {60, 10});
    EXPECT_EQ(clicks.count(), 0);
}

} // namespace
