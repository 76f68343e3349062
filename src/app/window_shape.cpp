/*
 * Walks the picture row by row, gathers each horizontal stretch of sufficiently opaque pixels as a
 * one-pixel-high rectangle and adds the rectangles to the region in batches.
 */
#include "app/window_shape.h"

#include <vector>

QRegion regionFromAlpha(const QImage& picture, int threshold) {
    if (picture.isNull() || !picture.hasAlphaChannel()) return {};
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    std::vector<QRect> runs;
    QRegion region;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int x = 0;
        while (x < image.width()) {
            while (x < image.width() && qAlpha(line[x]) < threshold)
                ++x;
            const int start = x;
            while (x < image.width() && qAlpha(line[x]) >= threshold)
                ++x;
            if (x > start) runs.emplace_back(start, y, x - start, 1);
        }
        // Regions are built in batches; one huge setRects is slow on some systems.
        if (runs.size() >= 2000) {
            QRegion part;
            // setRects expects rectangles that do not overlap and are sorted by y, then x.
            // Scanning top to bottom and left to right provides exactly that order.
            part.setRects(runs.data(), static_cast<int>(runs.size()));
            region += part;
            runs.clear();
        }
    }
    if (!runs.empty()) {
        QRegion part;
        part.setRects(runs.data(), static_cast<int>(runs.size()));
        region += part;
    }
    return region;
}
