/*
 * Supplies the painting toolkit the pictures are built with: colours, repeatable random numbers,
 * pictures at the painting scale, blur-based shadows and glows, fitted text, greying out and PNG
 * output. Shadows and glows share one path: a transparent layer matching the painter's device is
 * filled, softened by blurred() and drawn back through the caller's painter. Text goes through one
 * fitting step before it is placed, so outlined and directly drawn words shrink by the same rule.
 * The painting scale is shared state that transparentImage() reads at each call, so it has to be
 * set before the first picture is made.
 */
#include "paint.h"

#include "../lettering.h"

#include <QFontMetricsF>
#include <QImageWriter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace art {

// Any code outside 1..7 falls through to black, not just 8.
QColor ballColour(int code) {
    switch (code) {
    case 1:
        return {226, 46, 46}; // red
    case 2:
        return {46, 168, 64}; // green
    case 3:
        return {36, 96, 220}; // blue
    case 4:
        return {250, 212, 40}; // yellow
    case 5:
        return {146, 64, 190}; // purple
    case 6:
        return {32, 196, 214}; // cyan
    case 7:
        return {236, 236, 242}; // pearl white
    default:
        return {26, 26, 30}; // black
    }
}

// The state must not be zero: shifts and xors of zero give zero again, and the sequence would stay
// there. Changing a shift or their order changes every later number.
std::uint32_t Rng::next() {
    // xorshift32
    std::uint32_t x = state_;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    state_ = x;
    return x;
}

double Rng::uniform() {
    // Keeps the upper 24 bits, so the largest result is (2^24 - 1) / 2^24 and 1.0 is never
    // reached.
    return (next() >> 8) / double(1u << 24);
}

QFont comic(qreal pixelSize, bool bold) {
    QFont f(QStringLiteral("Comic Neue"));
    f.setPixelSize(int(std::lround(pixelSize)));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// Returns a reference to one shared value, so callers set the scale by assigning to the result.
int& scale() {
    static int painted = 1;
    return painted;
}

QImage transparentImage(int w, int h) {
    QImage img(w * scale(), h * scale(), QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(scale());
    img.fill(Qt::transparent);
    return img;
}

namespace {
// A transparent picture of the same pixels and scale as the device a painter paints on.
QImage layerFor(const QPainter& p) {
    const qreal ratio = p.device()->devicePixelRatio();
    // A QImage gives its size in pixels already, so multiplying by the ratio would count the scale
    // twice: 100 units at ratio 2 are 200 pixels, not 400. Other devices report units and need the
    // factor.
    const QSize pixels = p.device()->devType() == QInternal::Image
                             ? static_cast<const QImage*>(p.device())->size()
                             : QSize(p.device()->width(), p.device()->height()) * ratio;
    QImage img(pixels, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(ratio);
    img.fill(Qt::transparent);
    return img;
}
} // namespace

namespace {

// One box pass along rows (horizontal) or columns, transparent outside the picture.
void boxPass(QImage& img, int radius, bool horizontal) {
    // Keeps a running sum per channel, so the cost per pixel does not grow with the radius. All
    // four channels get the same sum and rounding, which keeps each colour at or below its alpha,
    // as premultiplied pixels require.
    const int w = img.width();
    const int h = img.height();
    const int lines = horizontal ? h : w;
    const int len = horizontal ? w : h;
    const int window = 2 * radius + 1;
    // A copy of the line being worked on: results overwrite the picture while the old values
    // behind the current pixel are still to be subtracted.
    std::vector<std::uint32_t> line(static_cast<size_t>(len));
    auto* bits = reinterpret_cast<std::uint32_t*>(img.bits());
    const int stride = img.bytesPerLine() / 4;
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> std::uint32_t& {
            return horizontal ? bits[l * stride + i] : bits[i * stride + l];
        };
        for (int i = 0; i < len; ++i)
            line[static_cast<size_t>(i)] = at(i);
        int sum[4] = {0, 0, 0, 0};
        auto add = [&](int i, int sign) {
            // Positions beyond the ends add nothing, yet the divisor stays the full window, so
            // opaque areas fade towards the picture's border.
            if (i < 0 || i >= len) return;
            const std::uint32_t v = line[static_cast<size_t>(i)];
            for (int c = 0; c < 4; ++c)
                sum[c] += sign * int((v >> (8 * c)) & 0xff);
        };
        for (int i = -radius; i <= radius; ++i)
            add(i, 1);
        for (int i = 0; i < len; ++i) {
            std::uint32_t out = 0;
            // Adding half the window rounds to nearest. With radius 1 the window is 3, and a lone
            // 255 becomes (255 + 1) / 3 = 85 in each of three pixels.
            for (int c = 0; c < 4; ++c)
                out |= std::uint32_t((sum[c] + window / 2) / window) << (8 * c);
            at(i) = out;
            add(i - radius, -1);
            add(i + radius + 1, 1);
        }
    }
}

} // namespace

QImage blurred(const QImage& src, int radius) {
    QImage img = src.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // From units to pixels, so the softness looks alike at both scales: 3 units at ratio 2 become
    // 6 pixels. A radius that rounds below 1 leaves the picture unblurred.
    radius = int(std::lround(radius * img.devicePixelRatio()));
    if (radius < 1) return img;
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(img, radius, true);
        boxPass(img, radius, false);
    }
    return img;
}

void dropShadow(QPainter& p, const QPainterPath& path, QPointF offset, int blur, const QColor& c) {
    const QSize size(p.device()->width(), p.device()->height());
    QImage m = layerFor(p);
    {
        // The inner block ends this painter before the layer is read for blurring.
        QPainter q(&m);
        q.setRenderHint(QPainter::Antialiasing);
        q.translate(offset);
        q.fillPath(path, c);
    }
    p.drawImage(0, 0, blurred(m, blur));
}

void innerShadow(QPainter& p, const QPainterPath& path, QPointF offset, int blur, const QColor& c) {
    const QSize size(p.device()->width(), p.device()->height());
    QImage m = layerFor(p);
    {
        QPainter q(&m);
        q.setRenderHint(QPainter::Antialiasing);
        QPainterPath outside;
        // The surplus of 50 on each side keeps the offset from pulling an unfilled strip into the
        // picture.
        outside.addRect(QRectF(-50, -50, size.width() + 100, size.height() + 100));
        outside = outside.subtracted(path);
        q.translate(offset);
        q.fillPath(outside, c);
    }
    m = blurred(m, blur);
    p.save();
    // The blur spreads both ways across the outline; the clip keeps just the part that falls
    // inside.
    p.setClipPath(path);
    p.drawImage(0, 0, m);
    p.restore();
}

void outerGlow(QPainter& p, const QPainterPath& path, int blur, const QColor& c) {
    const QSize size(p.device()->width(), p.device()->height());
    QImage m = layerFor(p);
    {
        QPainter q(&m);
        q.setRenderHint(QPainter::Antialiasing);
        q.fillPath(path, c);
        // The pen straddles the outline, adding half the blur width outside it, so the glow is
        // still strong at the edge after blurring.
        q.setPen(QPen(c, blur));
        q.drawPath(path);
    }
    m = blurred(m, blur);
    {
        // Keep the glow outside the shape.
        QPainter q(&m);
        q.setRenderHint(QPainter::Antialiasing);
        // Erases the layer by the alpha of what is painted; the black matters only for being
        // opaque.
        q.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        q.fillPath(path, Qt::black);
    }
    p.drawImage(0, 0, m);
}

QPainterPath roundedRect(const QRectF& r, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

namespace {
// The font made smaller, down to three quarters of its size, until the text fits the room.
QFont fittedFont(const QString& text, QFont font, qreal room) {
    if (room <= 0) return font;
    // The floor is rounded down but stays at least 1: a 22-pixel font may shrink to 16. The fit is
    // checked with the final size, and a room of 0 or less skips both shrinking and check.
    const int least = std::max(1, int(font.pixelSize() * 3 / 4));
    while (font.pixelSize() > least && QFontMetricsF(font).horizontalAdvance(text) > room)
        font.setPixelSize(font.pixelSize() - 1);
    lettering::checkFits(text, font, room);
    return font;
}
} // namespace

QPainterPath centredTextPath(const QString& text, const QFont& asked, QPointF centre, qreal room) {
    const QFont font = fittedFont(text, asked, room);
    const QFontMetricsF fm(font);
    const qreal w = fm.horizontalAdvance(text);
    const qreal cap = fm.capHeight();
    QPainterPath path;
    // addText takes the baseline, and y grows downwards, so half the cap height below the centre
    // puts capitals in the middle. Descenders are not counted.
    path.addText(QPointF(centre.x() - w / 2, centre.y() + cap / 2), font, text);
    return path;
}

void drawCentredText(QPainter& p, const QRectF& r, const QString& text, const QFont& asked,
                     const QColor& colour, const QColor& shadow, QPointF shadowOffset) {
    const QFont font = fittedFont(text, asked, r.width());
    p.save();
    p.setFont(font);
    const QFontMetricsF fm(font);
    const qreal w = fm.horizontalAdvance(text);
    const qreal cap = fm.capHeight();
    const QPointF base(r.center().x() - w / 2, r.center().y() + cap / 2);
    if (shadow.alpha() > 0) {
        p.setPen(shadow);
        p.drawText(base + shadowOffset, text);
    }
    p.setPen(colour);
    p.drawText(base, text);
    p.restore();
}

QColor mix(const QColor& a, const QColor& b, qreal t) {
    // Blends alpha along with the colours; t is not clamped, so callers keep it within 0..1.
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QColor withAlpha(QColor c, int alpha) {
    c.setAlpha(alpha);
    return c;
}

QImage dimmed(const QImage& src) {
    // Straight alpha is needed here, since premultiplied colours would make translucent pixels
    // count as darker than they are.
    QImage img = src.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb v = row[x];
            const double r = qRed(v) / 255.0, g = qGreen(v) / 255.0, b = qBlue(v) / 255.0;
            const double lum = 0.299 * r + 0.587 * g + 0.114 * b;
            // A hint of the palette's blue keeps the greys from looking dead.
            auto channel = [&](double c, double tint) {
                double grey = lum + tint;
                double out = c + (grey - c) * 0.82;
                // Pulls values towards 0.42, which itself stays put. In the green channel white
                // goes to 0.8376, or 214, and black to 0.1176, or 30.
                out = 0.42 + (out - 0.42) * 0.72; // lower contrast
                return std::clamp(int(std::lround(out * 255)), 0, 255);
            };
            const int a = int(std::lround(qAlpha(v) * 0.82));
            row[x] = qRgba(channel(r, -0.01), channel(g, 0.0), channel(b, 0.05), a);
        }
    }
    return img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Reports a failure on stderr and returns false, which main turns into a failing exit code.
bool savePng(const QImage& img, const QString& path) {
    QImageWriter writer(path, "png");
    writer.setQuality(0); // the PNG writer maps quality 0 to its strongest compression
    if (!writer.write(img)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

} // namespace art
