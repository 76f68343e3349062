#include "render/ball_pictures.h"

bool BallPictures::cut(const QImage& strip) {
    // A tile's side in pixels: a strip for a denser screen has more pixels a unit, and so
    // have the balls cut from it.
    const qreal ratio = strip.devicePixelRatio();
    const int side = qRound(Tile * ratio);
    if (strip.isNull() || strip.width() < 9 * side || strip.height() < side) return false;
    const QImage source = strip.convertToFormat(QImage::Format_ARGB32);
    for (int i = 0; i < 9; ++i) {
        QImage tile = source.copy(i * side, 0, side, side);
        const QRgb key = tile.pixel(0, 0) | 0xFF000000u;
        for (int y = 0; y < side; ++y) {
            auto* line = reinterpret_cast<QRgb*>(tile.scanLine(y));
            for (int x = 0; x < side; ++x)
                if ((line[x] | 0xFF000000u) == key) line[x] = 0;
        }
        balls_[i] = tile.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        balls_[i].setDevicePixelRatio(ratio);
    }
    return true;
}

namespace {
// A ball at a size in units, as dense as the ball it is made from.
QPixmap ballAt(const QImage& ball, int size) {
    const qreal ratio = ball.devicePixelRatio();
    QImage scaled =
        ball.scaled(QSize(size, size) * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(std::move(scaled));
}
} // namespace

void BallPictures::prepare(int ballSize, int waveSize, const QImage& small) {
    ballSize_ = ballSize;
    for (int i = 0; i < 9; ++i) {
        plain_[i] = ballAt(balls_[i], ballSize);
        wave_[i] = ballAt(balls_[i], waveSize);
    }
    small_ = QPixmap::fromImage(small);
}
