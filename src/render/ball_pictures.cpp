/*
 * Cuts nine square tiles from a strip, clears their background, and then scales the stored results
 * to two pixmap sizes, so cut() has to come before prepare().
 */
#include "render/ball_pictures.h"

bool BallPictures::cut(const QImage& strip) {
    // A refused strip leaves the earlier balls_ untouched.
    if (strip.isNull() || strip.width() < 9 * Tile || strip.height() < Tile) return false;
    const QImage source = strip.convertToFormat(QImage::Format_ARGB32);
    for (int i = 0; i < 9; ++i) {
        QImage tile = source.copy(i * Tile, 0, Tile, Tile);
        // The top-left pixel sets each tile's background colour; forcing alpha to 255 on both
        // sides compares RGB alone.
        const QRgb key = tile.pixel(0, 0) | 0xFF000000u;
        for (int y = 0; y < Tile; ++y) {
            auto* line = reinterpret_cast<QRgb*>(tile.scanLine(y));
            for (int x = 0; x < Tile; ++x)
                if ((line[x] | 0xFF000000u) == key) line[x] = 0;
        }
        balls_[i] = tile.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    return true;
}

void BallPictures::prepare(int ballSize, int waveSize, const QImage& small) {
    ballSize_ = ballSize;
    for (int i = 0; i < 9; ++i) {
        plain_[i] = QPixmap::fromImage(
            balls_[i].scaled(ballSize, ballSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        wave_[i] = QPixmap::fromImage(
            balls_[i].scaled(waveSize, waveSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    small_ = QPixmap::fromImage(small);
}
