// Window outlines cut from the alpha channel of their background pictures.
#include <gtest/gtest.h>

#include <QWidget>

#include "components/window_shape.h"

namespace {

// Builds a picture one pixel high in which the alpha at list position i belongs to x = i. The
// colour is constant, so only alpha can decide the result.
QImage alphaRow(std::initializer_list<int> alphas) {
    QImage image(static_cast<int>(alphas.size()), 1, QImage::Format_ARGB32);
    int x = 0;
    for (int a : alphas)
        image.setPixel(x++, 0, qRgba(10, 20, 30, a));
    return image;
}

} // namespace

TEST(PngToRegion, ThresholdIsInclusiveAt200) {
    const auto region = PngToRegion(alphaRow({199, 200, 255, 0, 201}));
    ASSERT_TRUE(region);
    // Alphas 200 and 255 at x = 1 and 2 join into one rectangle two pixels wide, and 201 at x = 4
    // stands alone. The 199 at x = 0 just misses.
    EXPECT_EQ(*region, QRegion(1, 0, 2, 1) + QRegion(4, 0, 1, 1));
    EXPECT_EQ(region->rectCount(), 2);
    EXPECT_FALSE(region->contains(QPoint(0, 0)));
}

TEST(PngToRegion, PictureWithoutAlphaGivesNoRegion) {
    QImage rgb(20, 10, QImage::Format_RGB32);
    rgb.fill(Qt::white);
    EXPECT_FALSE(PngToRegion(rgb));
    EXPECT_FALSE(PngToRegion(QImage()));

    QWidget window;
    window.resize(20, 10);
    // A mask is set first, so the empty mask checked below proves that the old shape was removed.
    window.setMask(QRegion(0, 0, 5, 5));
    applyWindowShape(&window, rgb);
    EXPECT_TRUE(window.mask().isEmpty()); // rectangular again
}

TEST(PngToRegion, NothingOpaqueLeavesTheWindowRectangular) {
    QImage clear(8, 8, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    const auto region = PngToRegion(clear);
    // Unlike a picture without alpha, this one does give a region, but an empty one. Both cases
    // must leave the window without a mask.
    ASSERT_TRUE(region);
    EXPECT_TRUE(region->isEmpty());
    QWidget window;
    window.resize(8, 8);
    applyWindowShape(&window, clear);
    EXPECT_TRUE(window.mask().isEmpty());
}

// Alternating pixels make one rectangle each, far more than one batch of 2000; they must all
// end up in the one region.
TEST(PngToRegion, AlternatingPixelsBeyondOneBatch) {
    // The odd width makes rows 0 and 2 begin and end with an opaque pixel, giving 1501 each, while
    // row 1 has 1500. The total of 4502 fills two batches and leaves a partial third. Neighbouring
    // rows are offset by one pixel, so no rectangles merge vertically.
    const int w = 3001, h = 3;
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgba(0, 0, 0, (x + y) % 2 == 0 ? 255 : 0));
    const auto region = PngToRegion(image);
    ASSERT_TRUE(region);
    EXPECT_EQ(region->rectCount(), 1501 + 1500 + 1501);
    for (int y = 0; y < h; ++y)
        for (int x : {0, 1, 2, 1999, 2000, 2001, 3000})
            EXPECT_EQ(region->contains(QPoint(x, y)), (x + y) % 2 == 0) << x << "," << y;
}

TEST(PngToRegion, RoundedCornersAreCutAway) {
    QImage image(40, 30, QImage::Format_ARGB32);
    image.fill(qRgba(255, 255, 255, 255));
    // Clears x = 0 to 4 in the top row and x = 39 down to 35 in the bottom row. The other rows
    // still reach both sides, so the bounding box stays 40x30.
    for (int i = 0; i < 5; ++i) {
        image.setPixel(i, 0, 0);
        image.setPixel(39 - i, 29, 0);
    }
    const QRegion region = *PngToRegion(image);
    EXPECT_FALSE(region.contains(QPoint(0, 0)));
    EXPECT_FALSE(region.contains(QPoint(39, 29)));
    EXPECT_TRUE(region.contains(QPoint(5, 0)));
    EXPECT_TRUE(region.contains(QPoint(20, 15)));
    EXPECT_EQ(region.boundingRect(), QRect(0, 0, 40, 30));
}

// A picture for a screen of two pixels a unit cuts the window in units: its outline is that
// of the picture at one pixel a unit.
TEST(PngToRegion, ADensePictureCutsTheWindowInUnits) {
    QImage dense(80, 60, QImage::Format_ARGB32_Premultiplied);
    dense.fill(qRgba(255, 255, 255, 255));
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 2; ++y)
            dense.setPixel(x, y, 0); // five units of the top row
    dense.setDevicePixelRatio(2.0);
    const QRegion region = *PngToRegion(dense);
    EXPECT_EQ(region.boundingRect(), QRect(0, 0, 40, 30));
    EXPECT_FALSE(region.contains(QPoint(4, 0)));
    EXPECT_TRUE(region.contains(QPoint(5, 0)));
    EXPECT_TRUE(region.contains(QPoint(39, 29)));
}
