#pragma once
#include <QImage>
#include <QRegion>

// The outline of a window: the pixels of its background picture whose alpha is at least
// `threshold`, as one-pixel-high runs. A picture without alpha gives an empty region, which
// leaves the window rectangular.
QRegion regionFromAlpha(const QImage& picture, int threshold = 200);
