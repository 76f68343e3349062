#include "components/window_shape.h"

#include <QWidget>
#include <vector>

std::optional<QRegion> PngToRegion(const QImage& dense, int threshold) {
    if (dense.isNull() || !dense.hasAlphaChannel()) return std::nullopt;
    // A window is cut in its own units: a picture for a denser screen is read at one pixel
    // a unit.
    QImage picture = dense;
    if (dense.devicePixelRatio() != 1.0) {
        picture = dense.scaled(dense.deviceIndependentSize().toSize(), Qt::IgnoreAspectRatio,
                               Qt::FastTransformation);
        picture.setDevicePixelRatio(1.0);
    }
    // Alpha reads the same premultiplied or not.
    const QImage image = picture.format() == QImage::Format_ARGB32_Premultiplied
                             ? picture
                             : picture.convertToFormat(QImage::Format_ARGB32);
    constexpr std::size_t Batch = 2000;
    std::vector<QRect> rects;
    rects.reserve(Batch);
    QRegion result;
    auto flush = [&] {
        if (rects.empty()) return;
        QRegion part;
        part.setRects(rects.data(), static_cast<int>(rects.size()));
        result = result.isEmpty() ? part : result.united(part);
        rects.clear();
    };
    const int w = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int x = 0;
        while (x < w) {
            const int x0 = x;
            while (x < w && qAlpha(line[x]) >= threshold)
                ++x;
            if (x > x0) rects.emplace_back(QPoint(x0, y), QPoint(x - 1, y));
            if (rects.size() >= Batch) flush();
            ++x; // the pixel that ended the run is not opaque enough
        }
    }
    flush();
    return result;
}

void applyWindowShape(QWidget* window, const QImage& picture) {
    const std::optional<QRegion> region = PngToRegion(picture);
    // Otherwise a mask left by an earlier picture is removed.
    if (region && !region->isEmpty())
        window->setMask(*region);
    else
        window->clearMask();
}
