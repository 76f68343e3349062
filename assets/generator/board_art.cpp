// Board pictures: the cell tile, the built-in ball strip, the small spark and the preview slot.
#include "layout.h"
#include "paint.h"
#include "pictures.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>

namespace art {

QImage makeTile() {
    const int w = layout::tileSize.width();
    const int h = layout::tileSize.height();
    QImage img = transparentImage(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    const QColor faceTop(118, 124, 176);
    const QColor faceBottom(86, 91, 140);
    const QColor side(44, 46, 84);

    // The tile is a thick rounded slab: a 2-pixel side shows below its face, which also
    // evens out the 4- and 6-pixel gaps of the grid.
    const QRectF face(0.5, 0.5, w - 1.0, h - 3.0);
    p.fillPath(roundedRect(face.translated(0, 2), 8), side);
    QLinearGradient g(0, 0, 0, face.bottom());
    g.setColorAt(0, faceTop);
    g.setColorAt(1, faceBottom);
    const QPainterPath facePath = roundedRect(face, 8);
    p.fillPath(facePath, g);

    // Bevel: light along the top edge, dark along the bottom.
    p.save();
    p.setClipPath(facePath);
    QLinearGradient rim(0, 0, 0, face.bottom());
    rim.setColorAt(0, QColor(255, 255, 255, 110));
    rim.setColorAt(0.12, QColor(255, 255, 255, 0));
    rim.setColorAt(0.88, QColor(0, 0, 0, 0));
    rim.setColorAt(1, QColor(0, 0, 0, 70));
    p.setPen(QPen(QBrush(rim), 2.0));
    p.drawPath(roundedRect(face.adjusted(1, 1, -1, -1), 7));
    p.restore();

    // A shallow round socket where the ball rests; the game draws the ball 4 px right and
    // 3 px down from the tile's corner, 46 px wide.
    const QPointF c(27, 26);
    const qreal r = 22;
    QRadialGradient dish(c, r);
    dish.setColorAt(0, QColor(40, 42, 80, 70));
    dish.setColorAt(0.75, QColor(40, 42, 80, 55));
    dish.setColorAt(0.93, QColor(40, 42, 80, 20));
    dish.setColorAt(1, QColor(40, 42, 80, 0));
    p.setBrush(dish);
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, r, r);
    // Light caught by the lower rim of the socket.
    QPainterPath ring;
    ring.addEllipse(c, r - 1, r - 1);
    QLinearGradient ringLight(0, c.y() - r, 0, c.y() + r);
    ringLight.setColorAt(0, QColor(20, 22, 50, 60));
    ringLight.setColorAt(0.5, QColor(255, 255, 255, 0));
    ringLight.setColorAt(1, QColor(255, 255, 255, 70));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(ringLight), 1.2));
    p.drawPath(ring);
    return img;
}

namespace {

QPainterPath symbolPath(int code, QPointF c, qreal s) {
    QPainterPath path;
    switch (code) {
    case 1:
        path = icons::heart(QRectF(c.x() - s, c.y() - s * 0.95, 2 * s, 2 * s));
        break;
    case 2: {
        path.moveTo(c.x(), c.y() - s * 1.05);
        path.lineTo(c.x() + s * 1.05, c.y() + s * 0.8);
        path.lineTo(c.x() - s * 1.05, c.y() + s * 0.8);
        path.closeSubpath();
        break;
    }
    case 3:
        path.moveTo(c.x(), c.y() - s * 1.1);
        path.lineTo(c.x() + s * 0.8, c.y());
        path.lineTo(c.x(), c.y() + s * 1.1);
        path.lineTo(c.x() - s * 0.8, c.y());
        path.closeSubpath();
        break;
    case 4:
        path = icons::star(c, s * 1.15, s * 0.5, 5);
        break;
    case 5: {
        QPainterPath moon;
        moon.addEllipse(c, s, s);
        QPainterPath bite;
        bite.addEllipse(c + QPointF(s * 0.55, -s * 0.3), s * 0.85, s * 0.85);
        path = moon.subtracted(bite);
        break;
    }
    case 6: {
        const qreal t = s * 0.36;
        QPainterPath bar;
        bar.addRoundedRect(QRectF(c.x() - t, c.y() - s * 1.05, 2 * t, 2.1 * s), t * 0.4, t * 0.4);
        QPainterPath cross;
        cross.addRoundedRect(QRectF(c.x() - s * 1.05, c.y() - t, 2.1 * s, 2 * t), t * 0.4, t * 0.4);
        path = bar.united(cross);
        break;
    }
    case 7:
        path.addRoundedRect(QRectF(c.x() - s * 0.8, c.y() - s * 0.8, s * 1.6, s * 1.6), s * 0.25,
                            s * 0.25);
        break;
    default:
        path = icons::star(c, s * 1.1, s * 0.28, 4);
        break;
    }
    return path;
}

// Paints one glossy ball of the given cell code on a transparent picture.
void paintBall(QPainter& p, QPointF c, qreal r, int code) {
    const QColor base = ballColour(code);
    const bool black = code == 8;
    const QColor light = black ? QColor(120, 124, 140) : mix(base, Qt::white, 0.5);
    QRadialGradient body(c + QPointF(-0.32 * r, -0.38 * r), 1.35 * r);
    body.setColorAt(0, light);
    body.setColorAt(0.42, base);
    body.setColorAt(0.78, base.darker(black ? 110 : 150));
    body.setColorAt(1, base.darker(black ? 130 : 260));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawEllipse(c, r, r);

    QPainterPath disc;
    disc.addEllipse(c, r, r);
    p.save();
    p.setClipPath(disc);
    // Light bounced up from the board.
    QRadialGradient bounce(c + QPointF(0.1 * r, 1.0 * r), 0.95 * r);
    const QColor bounceColour =
        black ? QColor(120, 110, 200) : mix(base, Qt::white, code == 7 ? 0.2 : 0.35);
    bounce.setColorAt(0, withAlpha(bounceColour, black ? 110 : 150));
    bounce.setColorAt(1, withAlpha(bounceColour, 0));
    p.setBrush(bounce);
    p.drawEllipse(c + QPointF(0.1 * r, 1.0 * r), 0.95 * r, 0.95 * r);

    // The mark of the colour, slightly raised, so colours differ by more than their hue.
    const qreal lum = (0.299 * base.red() + 0.587 * base.green() + 0.114 * base.blue()) / 255;
    const QPainterPath mark = symbolPath(code, c + QPointF(0, 0.14 * r), 0.38 * r);
    if (lum > 0.55) {
        p.fillPath(mark.translated(0, 0.9), QColor(255, 255, 255, 120));
        p.fillPath(mark, withAlpha(base.darker(black ? 100 : 175), 190));
    } else {
        p.fillPath(mark.translated(0, 0.9), withAlpha(base.darker(250), 150));
        p.fillPath(mark, QColor(255, 255, 255, black ? 130 : 150));
    }

    // Window reflection at the upper left.
    p.save();
    p.translate(c + QPointF(-0.3 * r, -0.47 * r));
    p.rotate(-28);
    QLinearGradient shine(0, -0.3 * r, 0, 0.3 * r);
    shine.setColorAt(0, QColor(255, 255, 255, 235));
    shine.setColorAt(1, QColor(255, 255, 255, 25));
    p.setBrush(shine);
    p.drawEllipse(QPointF(0, 0), 0.5 * r, 0.29 * r);
    p.restore();
    p.restore();

    // Dark rim, so the edge keys out cleanly against any board.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(base.darker(black ? 100 : 330), 210), 1.1));
    p.drawEllipse(c, r - 0.55, r - 0.55);
}

} // namespace

QImage makeBallStrip() {
    const int cell = 45;
    const int pixels = cell * scale(); // a cell's side in pixels
    QImage strip(pixels * 9, pixels, QImage::Format_RGB32);
    strip.setDevicePixelRatio(scale());
    strip.fill(ballKey);
    for (int code = 1; code <= 8; ++code) {
        QImage layer = transparentImage(cell, cell);
        {
            QPainter p(&layer);
            p.setRenderHint(QPainter::Antialiasing);
            paintBall(p, QPointF(22.5, 22.5), 20.5, code);
        }
        layer = layer.convertToFormat(QImage::Format_ARGB32);
        // Hard edge: partly covered pixels are finished against the ball's own dark outline
        // instead of the key grey, so nothing grey is left around a keyed ball.
        const QColor outline = ballColour(code).darker(code == 8 ? 100 : 330);
        for (int y = 0; y < pixels; ++y) {
            for (int x = 0; x < pixels; ++x) {
                const QRgb v = layer.pixel(x, y); // unpremultiplied
                const double a = qAlpha(v) / 255.0;
                if (a < 0.4) continue;
                auto ch = [&](int c, int o) { return int(std::lround(c * a + o * (1 - a))); };
                QRgb out = qRgb(ch(qRed(v), outline.red()), ch(qGreen(v), outline.green()),
                                ch(qBlue(v), outline.blue()));
                if (out == ballKey) out = qRgb(129, 128, 127);
                strip.setPixel(code * pixels + x, y, out);
            }
        }
    }
    return strip;
}

QImage makeSmallStar() {
    QImage img = transparentImage(16, 16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(8, 8);
    QRadialGradient glow(c, 8);
    glow.setColorAt(0, QColor(255, 240, 190, 150));
    glow.setColorAt(1, QColor(255, 200, 90, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, 8, 8);
    const QPainterPath star = icons::star(c, 7.6, 3.0, 5);
    QRadialGradient fill(c + QPointF(-1, -1.5), 7);
    fill.setColorAt(0, QColor(255, 255, 235));
    fill.setColorAt(0.45, QColor(255, 214, 90));
    fill.setColorAt(1, QColor(232, 128, 30));
    p.fillPath(star, fill);
    p.setPen(QPen(QColor(150, 70, 10, 200), 0.7));
    p.drawPath(star);
    return img;
}

QImage makePreviewSlot() {
    QImage img = transparentImage(50, 50);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(25, 25);
    // A brass ring around a dark dish; the ball sits in the dish.
    QLinearGradient ring(0, 1, 0, 49);
    ring.setColorAt(0, QColor(255, 222, 150));
    ring.setColorAt(0.5, QColor(214, 150, 70));
    ring.setColorAt(1, QColor(120, 70, 30));
    QPainterPath outer;
    outer.addEllipse(c, 24.2, 24.2);
    p.fillPath(outer, ring);
    QPainterPath dish;
    dish.addEllipse(c, 21.8, 21.8);
    QRadialGradient dishFill(c + QPointF(0, 4), 24);
    dishFill.setColorAt(0, QColor(52, 56, 104));
    dishFill.setColorAt(0.8, QColor(26, 28, 62));
    dishFill.setColorAt(1, QColor(14, 15, 36));
    p.fillPath(dish, dishFill);
    innerShadow(p, dish, QPointF(0, 2), 2, QColor(0, 0, 0, 170));
    QLinearGradient lip(0, 3, 0, 47);
    lip.setColorAt(0, QColor(90, 50, 20, 200));
    lip.setColorAt(1, QColor(255, 235, 190, 220));
    p.setPen(QPen(QBrush(lip), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 22.2, 22.2);
    return img;
}

} // namespace art
