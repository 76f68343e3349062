// The outline of a shaped window, cut from the alpha channel of its background picture.
#pragma once

#include <QImage>
#include <QRegion>
#include <optional>

// Pixels whose alpha is at least this belong to the window.
inline constexpr int RegionThreshold = 200;

// The pixels of `picture` whose alpha is at least `threshold`, as one-pixel-high rectangles,
// one per run of such pixels in a row. The rectangles are gathered in batches of 2000 and each
// batch is united into the result, so even a picture of alternating pixels costs few region
// operations. nullopt when the picture has no alpha channel: the window stays rectangular.
std::optional<QRegion> PngToRegion(const QImage& picture, int threshold = RegionThreshold);

// Gives `window` the outline of `picture`. No alpha channel, or no pixel reaching the
// threshold (which would hide the whole window), leaves the window rectangular.
void applyWindowShape(QWidget* window, const QImage& picture);
