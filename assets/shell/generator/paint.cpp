/*
 * Paints window backgrounds, buttons, icons, tiles and balls from a theme's colours, and saves
 * pictures as PNG. A picture starts as a transparent canvas whose pixel count follows the shared
 * scale(), so the scale must be set before painting starts, while the drawing code keeps to
 * unscaled units. Shadows and glows share one path: a shape is filled on a separate layer,
 * blurred, cut where needed and drawn back. Pictures are built from back to front, so the order of
 * the drawing calls decides what covers what. The ball strip is instead composed pixel by pixel,
 * because it has a key colour and no transparency.
 */
#include "paint.h"

#include <QFontMetricsF>
#include <QImageWriter>
#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>

namespace gen {

// Returns a reference to one shared value, so the caller sets it by assignment, as main does for
// "2x". Pictures made before a change keep the old pixel count.
int& scale() {
    static int painted = 1;
    return painted;
}

QImage blank(int w, int h) {
    // Asks for w x h units but allocates scaled pixels: at scale 2, a 45 x 45 tile has 90 x 90
    // pixels. The device pixel ratio then lets a painter go on using 0 to 45.
    QImage img(w * scale(), h * scale(), QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(scale());
    // A new QImage holds uninitialised memory, so it has to be cleared before anything is blended
    // onto it.
    img.fill(Qt::transparent);
    return img;
}

namespace {
// A transparent picture of the pixels and scale of another.
QImage blankLike(const QImage& other) {
    // other.size() is already in pixels, so it must not be multiplied by scale() again. With the
    // same ratio copied over, the two pictures line up pixel for pixel.
    QImage img(other.size(), QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(other.devicePixelRatio());
    img.fill(Qt::transparent);
    return img;
}

// A transparent picture of the pixels and scale of the device a painter paints on.
QImage blankFor(const QPainter& p) {
    // The cast to QImage is valid only after this check of the device type. Other devices get a
    // canvas of their width and height, and a painter without a device gets an empty one.
    if (p.device() && p.device()->devType() == QInternal::Image)
        return blankLike(*static_cast<const QImage*>(p.device()));
    return blank(p.device() ? p.device()->width() : 0, p.device() ? p.device()->height() : 0);
}
} // namespace

namespace {
void boxPass(QImage& img, int radius, bool horizontal) {
    const int w = img.width(), h = img.height();
    const int lines = horizontal ? h : w, len = horizontal ? w : h;
    auto* bits = reinterpret_cast<uint32_t*>(img.bits());
    // Steps from row to row in whole pixels, not bytes, which works because the picture has 32
    // bits per pixel.
    const int stride = img.bytesPerLine() / 4;
    std::vector<uint32_t> line(static_cast<size_t>(len));
    const int window = 2 * radius + 1;
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> uint32_t& {
            return horizontal ? bits[l * stride + i] : bits[i * stride + l];
        };
        // The results are written over the source, so the sums must read from a copy; otherwise
        // pixels already blurred would be counted again.
        for (int i = 0; i < len; ++i)
            line[static_cast<size_t>(i)] = at(i);
        // One sum for each byte of the pixel. The four channels are treated alike, so their order
        // in memory does not matter.
        int sum[4] = {0, 0, 0, 0};
        auto add = [&](int i, int sign) {
            if (i < 0 || i >= len) return;
            const uint32_t v = line[static_cast<size_t>(i)];
            for (int c = 0; c < 4; ++c)
                sum[c] += sign * static_cast<int>((v >> (8 * c)) & 0xFF);
        };
        // Fills the window for position 0; add() ignores the indexes before the start of the line.
        for (int i = -radius; i <= radius; ++i)
            add(i, 1);
        for (int i = 0; i < len; ++i) {
            uint32_t v = 0;
            for (int c = 0; c < 4; ++c)
                v |= static_cast<uint32_t>(std::clamp(sum[c] / window, 0, 255)) << (8 * c);
            at(i) = v;
            // Moves the window one place on for the next pixel: the leftmost value leaves and the
            // one just past the right end enters.
            add(i - radius, -1);
            add(i + radius + 1, 1);
        }
    }
}
} // namespace

QImage blurred(const QImage& src, int radius) {
    // Averaging needs premultiplied colours: a fully transparent pixel then adds nothing, and
    // edges do not darken or change hue. The source stays untouched, since writing to the copy
    // detaches it.
    QImage img = src.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (radius <= 0) return img;
    // The radius comes in drawing units and is turned into pixels, then halved for each pass, with
    // 1 as the least. A blur of 16 gives r = 8 at scale 1 and r = 16 at scale 2, so the shadow
    // looks equally wide in both.
    const int r = std::max(1, int(std::lround(radius * img.devicePixelRatio())) / 2);
    // Three box blurs in a row come close to a Gaussian. Their reach adds up to 3r, so a blur of
    // 16 at scale 1 can spread 24 pixels beyond the shape.
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(img, r, true);
        boxPass(img, r, false);
    }
    return img;
}

// Goes from a at t = 0 to b at t = 1, and blends the alpha as well. Nothing clamps t, so callers
// have to keep it between 0 and 1.
QColor mix(const QColor& a, const QColor& b, qreal t) {
    return QColor::fromRgbF(
        a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
        a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

// Takes the colour by value, so a theme's colour passed in here stays as it was.
QColor alpha(QColor c, int a) {
    c.setAlpha(a);
    return c;
}

QPainterPath rounded(const QRectF& r, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

namespace {
// Keeps only the part of `layer` inside `path` (a composition mode applied through fillPath
// would leave the outside untouched).
void keepInside(QImage& layer, const QPainterPath& path) {
    QImage mask = blankLike(layer);
    {
        // The inner block ends this painter before the mask is drawn onto the layer.
        QPainter mp(&mask);
        mp.setRenderHint(QPainter::Antialiasing);
        mp.fillPath(path, Qt::black);
    }
    QPainter lp(&layer);
    // DestinationIn multiplies the layer's alpha by the mask's. The mask covers the whole layer,
    // so pixels outside the path meet alpha 0 and vanish, and the antialiased edge stays smooth.
    lp.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    lp.drawImage(0, 0, mask);
}

// The path filled into a picture the size of the painter's device, blurred.
QImage shadowOf(QPainter& p, const QPainterPath& path, QPointF offset, int blur, const QColor& c) {
    // The layer is as big as the whole device, not just the shape, so one shadow on a large window
    // costs six blur passes over the entire picture.
    QImage layer = blankFor(p);
    QPainter lp(&layer);
    lp.setRenderHint(QPainter::Antialiasing);
    lp.fillPath(path.translated(offset), c);
    // Painting has to end before the layer is handed on to be blurred.
    lp.end();
    return blurred(layer, blur);
}
} // namespace

void dropShadow(QPainter& p, const QPainterPath& path, QPointF offset, int blur, const QColor& c) {
    // The shadow also fills the area under the shape. Call this before filling the shape, or the
    // shadow will darken its face.
    p.drawImage(0, 0, shadowOf(p, path, offset, blur, c));
}

void glow(QPainter& p, const QPainterPath& path, int blur, const QColor& c) {
    // Begins as a shadow without offset. The shape itself is then erased from it, so light is left
    // only around the outline and a face that is already painted, or partly transparent, is not
    // tinted.
    QImage layer = shadowOf(p, path, {}, blur, c);
    QPainter lp(&layer);
    lp.setRenderHint(QPainter::Antialiasing);
    lp.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    lp.fillPath(path, Qt::black);
    lp.end();
    p.drawImage(0, 0, layer);
}

void innerShadow(QPainter& p, const QPainterPath& path, QPointF offset, int blur, const QColor& c) {
    QImage layer = blankFor(p);
    {
        // Everything but the (offset) shape is shadow; blurred, it falls inside the shape.
        QPainter lp(&layer);
        lp.setRenderHint(QPainter::Antialiasing);
        // layer.rect() counts pixels while the painter counts units. At scale 2 the fill therefore
        // runs past the edge, where it is simply clipped.
        lp.fillRect(layer.rect(), c);
        lp.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        // Moving the hole moves the shadow: with an offset of {0, 2} the hole sits 2 units lower,
        // so a thicker band remains along the top edge, as if lit from above.
        lp.fillPath(path.translated(offset), Qt::black);
    }
    layer = blurred(layer, blur);
    // Cuts with the path in its own place, not the offset one, so the blur does not spill over the
    // shape's outline. Call this after the shape is filled, since the shadow lies on top of the
    // fill.
    keepInside(layer, path);
    p.drawImage(0, 0, layer);
}

// Returns false when the file could not be written. The choice of format looks at whether the
// picture's format has an alpha channel, not at its pixels, so an opaque picture in an alpha
// format is still saved with alpha.
bool save(const QImage& image, const QString& path) {
    QImageWriter writer(path, "png");
    writer.setQuality(0); // smallest files: the strongest compression
    return writer.write(image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                      : QImage::Format_RGB32));
}

double Rng::uniform() {
    // A xorshift step: the next state depends only on the last one, so equal seeds give equal
    // sequences. A state of 0 would stay 0 and yield nothing but zeros, so the seed must not be 0.
    uint32_t x = state_;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    state_ = x;
    // Drops the lowest 8 bits and divides the other 24 by 2^24. The largest result is (2^24 - 1) /
    // 2^24, so 1 is never returned.
    return (x >> 8) / double(1u << 24);
}

QFont font(const QString& family, qreal pixels, bool bold) {
    QFont f(family);
    // Qt takes whole pixel sizes above 0, so the size is rounded and held at 1 or more: 17.6
    // becomes 18. The unit is the unscaled one, and the picture's pixel ratio enlarges the
    // letters.
    f.setPixelSize(std::max(1, int(std::lround(pixels))));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

void text(QPainter& p, const QRectF& r, const QString& s, QFont f, const QColor& c,
          const QColor& shadow, Qt::Alignment align) {
    // An empty string leaves before any measuring or checking, so callers may pass a label that is
    // not set.
    if (s.isEmpty()) return;
    const int asked = f.pixelSize();
    // Shrink until every line fits the width.
    for (int i = 0; i < 30; ++i) {
        // Measured again on each turn, because the metrics belong to the size just set. The widest
        // line decides, so a text of several lines keeps one size.
        const QFontMetricsF m(f);
        qreal widest = 0;
        for (const QString& line : s.split(QLatin1Char('\n')))
            widest = std::max(widest, m.horizontalAdvance(line));
        // Keeps 2 units of the width spare and stops at 7 pixels even if the text is still too
        // wide. With at most 30 steps, a size of 40 goes no lower than 10.
        if (widest <= r.width() - 2 || f.pixelSize() <= 7) break;
        f.setPixelSize(f.pixelSize() - 1);
    }
    // Both checks come after the shrinking, so they are given the size that is really painted,
    // together with the size first asked for.
    lettering::checkFits(s, f, r.width() - 2);
    lettering::checkSize(s, f.pixelSize(), asked);
    p.save();
    p.setFont(f);
    // The shadow goes first, one unit lower, so that the lettering covers it. A colour with alpha
    // 0 turns it off.
    if (shadow.alpha() > 0) {
        p.setPen(shadow);
        p.drawText(r.translated(0, 1), align, s);
    }
    p.setPen(c);
    p.drawText(r, align, s);
    p.restore();
}

void title(QPainter& p, const QRectF& r, const QString& s, const QFont& f, const QColor& top,
           const QColor& bottom, const QColor& outline, const QColor& glowColour) {
    // Shrinks a copy in steps of 2 pixels until the title fits the width; f keeps the size asked
    // for, which checkSize needs below. The height is not tested, so the rectangle has to be high
    // enough.
    QFont fitted = f;
    for (int i = 0; i < 40 && QFontMetricsF(fitted).horizontalAdvance(s) > r.width(); ++i)
        fitted.setPixelSize(fitted.pixelSize() - 2);
    lettering::checkFits(s, fitted, r.width());
    lettering::checkSize(s, fitted.pixelSize(), f.pixelSize());
    const QFontMetricsF m(fitted);
    const qreal w = m.horizontalAdvance(s);
    QPainterPath path;
    // addText places the left end of the baseline. Half the capital height below the centre puts
    // capitals in the middle: with a centre at y = 50 and a capital height of 40, the baseline is
    // at 70 and the letters span 30 to 70.
    path.addText(QPointF(r.center().x() - w / 2, r.center().y() + m.capHeight() / 2), fitted, s);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Glow and shadow lie behind the letters, so they come before the outline and fill are drawn.
    glow(p, path, 16, glowColour);
    dropShadow(p, path, {0, 3}, 6, QColor(0, 0, 0, 110));
    // Runs over the letters' own bounds, not the rectangle, so the full range of colour shows even
    // after the title has been shrunk.
    QLinearGradient g(0, path.boundingRect().top(), 0, path.boundingRect().bottom());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    // The outline grows with the letters from 42 pixels up: size 56 gets a width of 2, and smaller
    // ones keep 1.5.
    p.setPen(QPen(outline, std::max<qreal>(1.5, fitted.pixelSize() / 28.0)));
    p.setBrush(g);
    p.drawPath(path);
    p.restore();
}

// ---- Icons ----

void icon(QPainter& p, Icon which, const QRectF& box, const QColor& c) {
    // Fits the largest centred square into the box, so icons are not stretched. A box of 48 x 30
    // gives s = 30 and u = 1.25, and P(12, 12) is its centre. Stroke widths are multiples of u
    // too, so they scale along.
    const qreal s = std::min(box.width(), box.height());
    const QRectF r(box.center().x() - s / 2, box.center().y() - s / 2, s, s);
    const qreal u = s / 24.0; // icons are drawn on a 24-unit grid
    auto P = [&](qreal x, qreal y) { return QPointF(r.left() + x * u, r.top() + y * u); };
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(c, 2.4 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    switch (which) {
    case Icon::None:
        break;
    case Icon::Close:
        // The painter keeps its own copy of the pen, so a new width takes effect only when setPen
        // is called again.
        pen.setWidthF(3.2 * u);
        p.setPen(pen);
        p.drawLine(P(6, 6), P(18, 18));
        p.drawLine(P(18, 6), P(6, 18));
        break;
    case Icon::Minimise:
        pen.setWidthF(3.2 * u);
        p.setPen(pen);
        p.drawLine(P(5, 17), P(19, 17));
        break;
    case Icon::Fullscreen:
        // Each entry is a corner and the directions that lead inwards from it: {20, 4, -1, 1}
        // draws from (20, 4) to (14, 4) and to (20, 10).
        for (const auto& [x, y, dx, dy] : std::vector<std::array<qreal, 4>>{
                 {4, 4, 1, 1}, {20, 4, -1, 1}, {4, 20, 1, -1}, {20, 20, -1, -1}}) {
            p.drawLine(P(x, y), P(x + 6 * dx, y));
            p.drawLine(P(x, y), P(x, y + 6 * dy));
        }
        break;
    case Icon::Restart: {
        pen.setWidthF(3 * u);
        p.setPen(pen);
        // Qt counts angles in sixteenths of a degree, counter-clockwise from the right. The arc
        // runs from 60 to 350 degrees, and the arrowhead sits at its start, near (16, 5), beside
        // the gap.
        p.drawArc(QRectF(P(4, 4), P(20, 20)), 60 * 16, 290 * 16);
        QPainterPath head;
        head.moveTo(P(13, 1.5));
        head.lineTo(P(19.5, 4.8));
        head.lineTo(P(13.5, 9));
        head.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPath(head);
        break;
    }
    case Icon::Player:
    case Icon::Players: {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        // Draws a head and shoulders centred on x. The scale shrinks the widths and the head,
        // while the shoulders keep their top and height, so two people stand on one line.
        auto person = [&](qreal x, qreal scale) {
            p.drawEllipse(QPointF(P(x, 8).x(), P(x, 8).y()), 4 * u * scale, 4 * u * scale);
            QPainterPath body;
            body.addRoundedRect(QRectF(P(x - 7 * scale, 13.5), QSizeF(14 * u * scale, 8 * u)),
                                4 * u, 4 * u);
            p.drawPath(body);
        };
        if (which == Icon::Players) {
            // The person behind is smaller and paler and must be drawn first, so that the front
            // one overlaps it. The opacity goes back to 1 in between.
            p.setOpacity(0.75);
            person(16, 0.85);
            p.setOpacity(1);
            person(9, 1);
        } else {
            person(12, 1);
        }
        break;
    }
    case Icon::Briefcase:
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawRoundedRect(QRectF(P(2, 8), P(22, 21)), 2.5 * u, 2.5 * u);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(P(8, 4), P(16, 9)), 1.5 * u, 1.5 * u);
        break;
    case Icon::Gear: {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        QPainterPath gear;
        const QPointF centre = P(12, 12);
        for (int i = 0; i < 8; ++i) {
            QPainterPath tooth;
            // The tooth is built pointing up from the origin, then turned and moved to the centre.
            // It reaches from 5 to 11 units out, so 3 units stand out from the ring of radius 8.
            tooth.addRoundedRect(QRectF(-2.2 * u, -11 * u, 4.4 * u, 6 * u), u, u);
            QTransform t;
            t.translate(centre.x(), centre.y());
            t.rotate(i * 45);
            gear.addPath(t.map(tooth));
        }
        QPainterPath ring;
        ring.addEllipse(centre, 8 * u, 8 * u);
        // Uniting ring and teeth gives one outline without overlaps. Subtracting the hole then
        // leaves the middle transparent, so the button's face shows through.
        gear = gear.united(ring);
        QPainterPath hole;
        hole.addEllipse(centre, 3.3 * u, 3.3 * u);
        p.drawPath(gear.subtracted(hole));
        break;
    }
    case Icon::Globe:
        pen.setWidthF(1.8 * u);
        p.setPen(pen);
        p.drawEllipse(QRectF(P(3, 3), P(21, 21)));
        p.drawEllipse(QRectF(P(8, 3), P(16, 21)));
        p.drawLine(P(3, 12), P(21, 12));
        p.drawLine(P(12, 3), P(12, 21));
        break;
    case Icon::Speaker:
    case Icon::SpeakerOff: {
        QPainterPath body;
        body.moveTo(P(3, 9));
        body.lineTo(P(7, 9));
        body.lineTo(P(13, 4));
        body.lineTo(P(13, 20));
        body.lineTo(P(7, 15));
        body.lineTo(P(3, 15));
        body.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPath(body);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        if (which == Icon::Speaker) {
            // Both sound waves span 100 degrees centred on the right, from -50 to 50.
            p.drawArc(QRectF(P(9, 8), P(17, 16)), -50 * 16, 100 * 16);
            p.drawArc(QRectF(P(8, 4), P(22, 20)), -50 * 16, 100 * 16);
        } else {
            p.drawLine(P(16, 9), P(22, 15));
            p.drawLine(P(22, 9), P(16, 15));
        }
        break;
    }
    case Icon::Trash:
        p.drawLine(P(4, 6), P(20, 6));
        p.drawLine(P(9, 6), P(10, 3));
        p.drawLine(P(10, 3), P(14, 3));
        p.drawLine(P(14, 3), P(15, 6));
        p.drawRoundedRect(QRectF(P(6, 7), P(18, 21)), 1.5 * u, 1.5 * u);
        p.drawLine(P(10, 10), P(10, 18));
        p.drawLine(P(14, 10), P(14, 18));
        break;
    case Icon::Upload:
        p.drawLine(P(12, 4), P(12, 16));
        p.drawLine(P(6, 10), P(12, 4));
        p.drawLine(P(18, 10), P(12, 4));
        p.drawLine(P(4, 20), P(20, 20));
        break;
    case Icon::Info:
        pen.setWidthF(3 * u);
        p.setPen(pen);
        p.drawLine(P(12, 11), P(12, 19));
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(P(12, 6), 2 * u, 2 * u);
        break;
    case Icon::Check:
        pen.setWidthF(3.4 * u);
        p.setPen(pen);
        p.drawLine(P(4, 13), P(10, 19));
        p.drawLine(P(10, 19), P(20, 5));
        break;
    case Icon::Play: {
        QPainterPath tri;
        tri.moveTo(P(7, 4));
        tri.lineTo(P(20, 12));
        tri.lineTo(P(7, 20));
        tri.closeSubpath();
        // A pen with round joins in the fill's own colour softens the corners of the triangle.
        p.setPen(QPen(c, 2 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(c);
        p.drawPath(tri);
        break;
    }
    case Icon::Dice:
        p.drawRoundedRect(QRectF(P(4, 4), P(20, 20)), 3 * u, 3 * u);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        for (const QPointF& d : {P(8.5, 8.5), P(12, 12), P(15.5, 15.5)})
            p.drawEllipse(d, 1.6 * u, 1.6 * u);
        break;
    case Icon::Bomb:
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(QRectF(P(3, 7), P(18, 22)));
        p.setPen(pen);
        p.drawLine(P(15, 9), P(19, 4));
        break;
    case Icon::Clock:
        p.drawEllipse(QRectF(P(3, 3), P(21, 21)));
        p.drawLine(P(12, 12), P(12, 7));
        p.drawLine(P(12, 12), P(16, 14));
        break;
    case Icon::Smile:
        p.drawEllipse(QRectF(P(3, 3), P(21, 21)));
        p.drawArc(QRectF(P(7, 8), P(17, 18)), 200 * 16, 140 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(P(9, 10), 1.4 * u, 1.4 * u);
        p.drawEllipse(P(15, 10), 1.4 * u, 1.4 * u);
        break;
    case Icon::Marbles:
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 7; ++i) {
            const qreal a = i * 2 * M_PI / 7;
            // Uses the balls' own colours 1 to 7 instead of c, so this icon looks the same
            // whatever ink the button has.
            p.setBrush(ballColour(i + 1));
            p.drawEllipse(P(12 + 6.5 * std::cos(a), 12 + 6.5 * std::sin(a)), 3 * u, 3 * u);
        }
        break;
    case Icon::Tick:
    case Icon::Untick:
        pen.setWidthF(2 * u);
        p.setPen(pen);
        p.drawRoundedRect(QRectF(P(3, 3), P(21, 21)), 4 * u, 4 * u);
        if (which == Icon::Tick) {
            pen.setWidthF(3.4 * u);
            p.setPen(pen);
            p.drawLine(P(7, 12), P(11, 17));
            p.drawLine(P(11, 17), P(18, 6));
        }
        break;
    }
    p.restore();
}

// ---- Buttons ----

QImage button(QSize size, const Theme& t, const ButtonArt& art, State state) {
    // Settles the face's shape and colours first, then paints shadow, face, gloss and edge, and
    // puts icon and lettering on top. The disabled look is worked out last from the finished
    // pixels, so it needs no colours of its own.
    QImage img = blank(size.width(), size.height());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QRectF face = art.face.isEmpty() ? QRectF(QPointF(0, 0), QSizeF(size)) : QRectF(art.face);
    // Leaves room inside the picture for the edge and the shadow below: a 100 x 40 button gets a
    // face from 1.5 to 98.5 across and 1 to 37 down.
    face.adjust(1.5, 1, -1.5, -3);
    const qreal radius = art.round ? std::min(face.width(), face.height()) / 2
                                   : std::min<qreal>(t.panelRadius * 0.75, face.height() / 3);
    const bool down = state == State::Down;
    // The gloss, edge, icon and lettering are placed from face, so this one move shifts the whole
    // button down by a unit.
    if (down) face.translate(0, 1);
    QColor top = art.accent ? t.accentTop : t.faceTop;
    QColor bottom = art.accent ? t.accentBottom : t.faceBottom;
    QColor edge = art.accent ? t.accentEdge : t.faceEdge;
    QColor ink = art.accent ? t.accentText : t.faceText;
    // A valid tint replaces both the normal and the accent colours, and the ink becomes white.
    if (art.tint.isValid()) {
        top = mix(art.tint, Qt::white, 0.25);
        bottom = mix(art.tint, Qt::black, 0.2);
        edge = mix(art.tint, Qt::black, 0.5);
        ink = Qt::white;
    }
    // Comes after the tint, so a lit button shows the theme's lit colour when down, even if it is
    // tinted. The ink turns dark to stay readable on it.
    if (down && art.lit) {
        top = mix(t.lit, Qt::white, 0.35);
        bottom = t.lit;
        ink = mix(t.lit, Qt::black, 0.7);
    } else if (down) {
        top = mix(top, Qt::black, 0.18);
        bottom = mix(bottom, Qt::black, 0.22);
    } else if (state == State::Over) {
        top = mix(top, Qt::white, 0.22);
        bottom = mix(bottom, Qt::white, 0.15);
    }
    const QPainterPath path = rounded(face, radius);
    // A pressed button casts no shadow and gets an inner one further down, so it seems to sink
    // into the window.
    if (!down) dropShadow(p, path, {0, 2}, 4, QColor(0, 0, 0, 110));
    if (state == State::Over) glow(p, path, 8, alpha(mix(top, Qt::white, 0.4), 150));
    QLinearGradient g(0, face.top(), 0, face.bottom());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillPath(path, g);
    // Gloss on the upper half.
    QPainterPath gloss = rounded(face.adjusted(2, 1.5, -2, -face.height() * 0.5), radius * 0.8);
    QLinearGradient gg(0, face.top(), 0, face.center().y());
    gg.setColorAt(0, QColor(255, 255, 255, down ? 30 : 90));
    gg.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillPath(gloss, gg);
    if (down) innerShadow(p, path, {0, 2}, 4, QColor(0, 0, 0, 120));
    p.setPen(QPen(edge, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);

    // Content: icon and lettering, side by side or stacked.
    const QRectF inner = face.adjusted(radius * 0.35 + 3, 2, -radius * 0.35 - 3, -2);
    const bool tall = inner.height() > 60 && !art.label.isEmpty() && art.icon != Icon::None;
    // Without a set size the lettering follows the height, within 9 to 34: an inner height of 32
    // gives 17.6, and a tall button of 120 gives 24.
    qreal px = art.labelPixels > 0 ? art.labelPixels
                                   : std::clamp(inner.height() * (tall ? 0.2 : 0.55), 9.0, 34.0);
    QColor shade = alpha(mix(bottom, Qt::black, 0.5), 120);
    // Tested first, so it wins over the other layouts. It paints the icon at the left edge and no
    // lettering.
    if (art.iconLeft) {
        const qreal iconSize = inner.height() * 0.9;
        icon(p, art.icon,
             QRectF(inner.left(), inner.center().y() - iconSize / 2, iconSize, iconSize), ink);
    } else if (tall) {
        const qreal iconSize = inner.height() * 0.42;
        icon(p, art.icon,
             QRectF(inner.center().x() - iconSize / 2, inner.top() + inner.height() * 0.1, iconSize,
                    iconSize),
             ink);
        // The rows share the inner height without overlapping: the icon takes 10 to 52 percent,
        // the label 56 to 82 and the sublabel 82 to 98.
        QRectF labelRect(inner.left(), inner.top() + inner.height() * 0.56, inner.width(),
                         inner.height() * 0.26);
        text(p, labelRect, art.label, font(t.font, px), ink, shade);
        if (!art.sublabel.isEmpty())
            text(p, QRectF(inner.left(), labelRect.bottom(), inner.width(), inner.height() * 0.16),
                 art.sublabel, font(t.font, px * 0.6), alpha(ink, 210));
    } else if (art.icon != Icon::None && !art.label.isEmpty()) {
        const qreal iconSize = std::min(inner.height() * 0.8, 28.0);
        const QFontMetricsF m(font(t.font, px));
        // Limits the label to the room beside the icon; text() then shrinks lettering that is
        // wider. For an inner face of 120 x 30 and a label of 60, the icon is 24, the total 90,
        // and the group starts 45 left of the centre.
        const qreal labelW = std::min(m.horizontalAdvance(art.label), inner.width() - iconSize - 6);
        const qreal total = iconSize + 6 + labelW;
        const qreal left = inner.center().x() - total / 2;
        icon(p, art.icon, QRectF(left, inner.center().y() - iconSize / 2, iconSize, iconSize), ink);
        // text() keeps 2 units of its width spare, so they are added here. Without them a label
        // that fits exactly would be made smaller.
        text(p, QRectF(left + iconSize + 6, inner.top(), labelW + 2, inner.height()), art.label,
             font(t.font, px), ink, shade, Qt::AlignVCenter | Qt::AlignLeft);
    } else if (art.icon != Icon::None) {
        const qreal iconSize = std::min(inner.width(), inner.height()) * 0.78;
        icon(p, art.icon,
             QRectF(inner.center().x() - iconSize / 2, inner.center().y() - iconSize / 2, iconSize,
                    iconSize),
             ink);
    } else {
        text(p, inner, art.label, font(t.font, px), ink, shade);
    }
    p.end();
    if (state == State::Disabled) {
        // Greyed and partly transparent, still legible.
        QImage dim = img.convertToFormat(QImage::Format_ARGB32);
        // Walks real pixels, so it works at any scale. The copy has straight alpha, which lets
        // colour and transparency be changed independently.
        for (int y = 0; y < dim.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(dim.scanLine(y));
            for (int x = 0; x < dim.width(); ++x) {
                const QRgb v = line[x];
                const int grey = qGray(v);
                // One part colour to two parts grey. For (200, 50, 50) the grey is 101, giving
                // (134, 84, 84), and full alpha 255 drops to 153.
                const int r = (qRed(v) + 2 * grey) / 3, gr = (qGreen(v) + 2 * grey) / 3,
                          b = (qBlue(v) + 2 * grey) / 3;
                line[x] = qRgba(r, gr, b, qAlpha(v) * 6 / 10);
            }
        }
        return dim;
    }
    return img;
}

// ---- Window backgrounds ----

namespace {

void decorate(QPainter& p, const Theme& t, QSize size, const std::vector<QRect>& clear) {
    // Seeded from the theme, so painting it again repeats the same scatter. The draws form one
    // sequence: adding or removing one changes everything placed after it.
    Rng rng(t.seed);
    // Tells whether a point stays at least the margin away from the rectangles to keep clear. Only
    // small details ask this; large soft shapes may run behind the panels.
    auto free = [&](QPointF pt, qreal margin) {
        for (const QRect& r : clear)
            if (QRectF(r).adjusted(-margin, -margin, margin, margin).contains(pt)) return false;
        return true;
    };
    p.setPen(Qt::NoPen);
    switch (t.decor) {
    case Decor::Stars:
    case Decor::Neon: {
        // Soft bokeh circles, then small stars.
        for (int i = 0; i < 26; ++i) {
            const QPointF c(rng.range(0, size.width()), rng.range(0, size.height()));
            const qreal r = rng.range(14, 46);
            QColor col = t.decor == Decor::Neon
                             ? (i % 2 ? QColor(0, 240, 255) : QColor(255, 40, 200))
                             : ballColour(1 + int(rng.range(0, 7)));
            // Fades to the same colour at alpha 0, so the circle has no visible rim.
            QRadialGradient g(c, r);
            g.setColorAt(0, alpha(col, t.decor == Decor::Neon ? 40 : 34));
            g.setColorAt(1, alpha(col, 0));
            p.setBrush(g);
            p.drawEllipse(c, r, r);
        }
        for (int i = 0; i < 260; ++i) {
            const QPointF c(rng.range(0, size.width()), rng.range(0, size.height()));
            const qreal r = rng.range(0.4, 1.4);
            // Skips before the brightness is drawn. A panel that hides a different set of stars
            // therefore also changes the stars that follow.
            if (!free(c, 2)) continue;
            p.setBrush(QColor(255, 255, 255, int(rng.range(60, 220))));
            p.drawEllipse(c, r, r);
        }
        if (t.decor == Decor::Neon) {
            // A perspective grid glowing at the bottom, like a night city's floor.
            QPen pen(QColor(255, 40, 200, 60), 1.2);
            p.setPen(pen);
            const qreal horizon = size.height() * 0.78;
            for (int i = 0; i < 9; ++i) {
                // The power of 1.8 crowds the lines near the horizon: the middle one, i = 4, lies
                // only about 29 percent of the way down instead of 50.
                const qreal y = horizon + std::pow(i / 8.0, 1.8) * (size.height() - horizon);
                p.drawLine(QPointF(0, y), QPointF(size.width(), y));
            }
            for (int i = -12; i <= 12; ++i) {
                const qreal x = size.width() / 2.0 + i * 60;
                // The lines start 18 units apart at the horizon and end 100 apart at the bottom
                // (60 + 40), which gives the perspective.
                p.drawLine(QPointF(size.width() / 2.0 + i * 18, horizon),
                           QPointF(x * 1.0 + i * 40, size.height()));
            }
            // Restores the state the other shapes expect, which are filled without an outline.
            p.setPen(Qt::NoPen);
        }
        break;
    }
    case Decor::Meadow: {
        // Sun, clouds, rolling hills with grass and flowers.
        QRadialGradient sun(QPointF(size.width() * 0.86, size.height() * 0.1), 120);
        sun.setColorAt(0, QColor(255, 250, 200, 230));
        sun.setColorAt(0.35, QColor(255, 236, 140, 140));
        sun.setColorAt(1, QColor(255, 236, 140, 0));
        p.setBrush(sun);
        p.drawEllipse(QPointF(size.width() * 0.86, size.height() * 0.1), 120, 120);
        for (int i = 0; i < 6; ++i) {
            const QPointF c(rng.range(60, size.width() - 60), rng.range(30, 150));
            p.setBrush(QColor(255, 255, 255, 150));
            // Five overlapping puffs from 32 units left to 32 right, every second one 8 higher.
            // Each is half transparent, so the overlaps look denser.
            for (int k = 0; k < 5; ++k)
                p.drawEllipse(c + QPointF(k * 16 - 32, (k % 2) * -8), rng.range(16, 26),
                              rng.range(11, 17));
        }
        // Fills the area from a sine curve down to the bottom edge. base is the middle of the wave
        // and amp its height, so the gradient starts at the highest crest. Hills drawn later cover
        // earlier ones and must lie lower.
        auto hill = [&](qreal base, qreal amp, qreal phase, QColor top, QColor bottom) {
            QPainterPath path;
            path.moveTo(0, size.height());
            for (int x = 0; x <= size.width(); x += 8)
                path.lineTo(x, base + amp * std::sin(x / 170.0 + phase));
            path.lineTo(size.width(), size.height());
            path.closeSubpath();
            QLinearGradient g(0, base - amp, 0, size.height());
            g.setColorAt(0, top);
            g.setColorAt(1, bottom);
            p.fillPath(path, g);
        };
        hill(size.height() * 0.62, 24, 0.5, QColor(150, 206, 110), QColor(96, 168, 72));
        hill(size.height() * 0.76, 18, 2.2, QColor(118, 190, 84), QColor(64, 138, 52));
        for (int i = 0; i < 420; ++i) {
            const QPointF c(rng.range(0, size.width()),
                            rng.range(size.height() * 0.66, size.height()));
            if (!free(c, 3)) continue;
            p.setPen(QPen(QColor(50, 120, 40, 150), 1.1));
            p.drawLine(c, c + QPointF(rng.range(-2, 2), -rng.range(4, 9)));
            p.setPen(Qt::NoPen);
        }
        static const QColor petals[] = {QColor(255, 255, 255), QColor(255, 214, 64),
                                        QColor(240, 110, 150), QColor(170, 130, 240)};
        for (int i = 0; i < 90; ++i) {
            const QPointF c(rng.range(0, size.width()),
                            rng.range(size.height() * 0.67, size.height() - 6));
            // A flower reaches 4.4 units from its centre (2.4 + 2.0), so a margin of 6 keeps whole
            // flowers out of the clear areas.
            if (!free(c, 6)) continue;
            const QColor col = petals[i % 4];
            p.setBrush(col);
            for (int k = 0; k < 5; ++k) {
                const qreal a = k * 2 * M_PI / 5;
                p.drawEllipse(c + QPointF(2.4 * std::cos(a), 2.4 * std::sin(a)), 2.0, 2.0);
            }
            p.setBrush(QColor(250, 190, 40));
            p.drawEllipse(c, 1.4, 1.4);
        }
        break;
    }
    }
}

} // namespace

// Paints from back to front: sky and scenery, the window's rim, panels, recesses, displays, the
// board, and the title and lettering last. Something added at the wrong place in this order would
// be covered or would cover its neighbours.
QImage windowBackground(const Theme& t, const WindowArt& art) {
    const QSize size = art.size;
    QImage img = blank(size.width(), size.height());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QPainterPath window =
        rounded(QRectF(1, 1, size.width() - 2, size.height() - 2), t.windowRadius);
    // The sky, clipped to the window's outline.
    {
        // The sky gets a picture of its own so that it can be cut to the rounded outline. The
        // corners outside stay transparent.
        QImage sky = blank(size.width(), size.height());
        QPainter sp(&sky);
        sp.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(0, 0, 0, size.height());
        g.setColorAt(0, t.skyTop);
        g.setColorAt(1, t.skyBottom);
        sp.fillRect(sky.rect(), g);
        // Scenery stays off the panels, the board and the areas the caller names, so small details
        // do not show around the controls.
        std::vector<QRect> clear;
        for (const Panel& panel : art.panels)
            clear.push_back(panel.rect);
        for (const QRect& r : art.keepClear)
            clear.push_back(r);
        if (!art.board.isEmpty()) clear.push_back(art.board);
        decorate(sp, t, size, clear);
        sp.end();
        // Has to follow sp.end(), since it opens its own painter on the same picture.
        keepInside(sky, window);
        p.drawImage(0, 0, sky);
    }
    innerShadow(p, window, {0, 0}, 18, QColor(0, 0, 0, 90));
    p.setPen(QPen(t.rim, 2));
    // The empty brush also serves recess() below, which sets only a pen. With a brush set, its
    // drawPath would paint over the fill and the inner shadow.
    p.setBrush(Qt::NoBrush);
    p.drawPath(window);

    auto recess = [&](const QRect& r, qreal radius, const QColor& fill) {
        // Two units larger than the rectangle on each side, so the sunken rim shows around a
        // control placed exactly there.
        const QPainterPath path = rounded(QRectF(r).adjusted(-2, -2, 2, 2), radius);
        p.fillPath(path, fill);
        innerShadow(p, path, {0, 2}, 5, QColor(0, 0, 0, 140));
        p.setPen(QPen(alpha(t.panelEdge, 160), 1));
        p.drawPath(path);
    };

    for (const Panel& panel : art.panels) {
        const QPainterPath path = rounded(QRectF(panel.rect), t.panelRadius);
        dropShadow(p, path, {0, 4}, 12, QColor(0, 0, 0, 120));
        QLinearGradient g(0, panel.rect.top(), 0, panel.rect.bottom());
        g.setColorAt(0, t.panelTop);
        g.setColorAt(1, t.panelBottom);
        p.fillPath(path, g);
        p.setPen(QPen(t.panelEdge, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        if (!panel.heading.isEmpty())
            text(p,
                 QRectF(panel.rect.left() + 8, panel.rect.top() + 6, panel.rect.width() - 16, 28),
                 panel.heading, font(t.font, 19), t.heading, QColor(0, 0, 0, 90));
        // Must come after the panel's own fill, which would otherwise hide them.
        for (const QRect& r : panel.recesses)
            recess(r, 8, t.recess);
    }
    for (const QRect& r : art.recesses)
        recess(r, 8, t.recess);
    // A theme may leave its display colour unset; such displays look like ordinary recesses, but
    // with rounder corners.
    for (const QRect& r : art.displays)
        recess(r, 10, t.display.isValid() ? t.display : t.recess);
    if (!art.board.isEmpty()) {
        // The board frame with its tray.
        const QRectF frame = QRectF(art.board).adjusted(-10, -10, 10, 10);
        // The frame surrounds the board by 10 units: a board at 227, 134 of 508 x 508 gets a frame
        // at 217, 124 of 528 x 528. The tray then covers exactly the board itself.
        const QPainterPath outer = rounded(frame, 18);
        dropShadow(p, outer, {0, 6}, 16, QColor(0, 0, 0, 150));
        QLinearGradient g(0, frame.top(), 0, frame.bottom());
        g.setColorAt(0, t.frameTop);
        g.setColorAt(1, t.frameBottom);
        p.fillPath(outer, g);
        const QPainterPath tray = rounded(QRectF(art.board), 10);
        p.fillPath(tray, t.trayColour);
        innerShadow(p, tray, {0, 3}, 8, QColor(0, 0, 0, 170));
        p.setPen(QPen(alpha(Qt::white, 60), 1));
        p.drawPath(outer.translated(0, 0.5));
    }
    if (!art.title.isEmpty())
        title(p, art.titleRect, art.title, font(t.font, art.titlePixels), t.titleTop, t.titleBottom,
              t.titleOutline, t.titleGlow);
    for (const Lettering& l : art.lettering)
        text(p, l.rect, l.text, font(t.font, l.pixels, l.bold), t.text, QColor(0, 0, 0, 70),
             l.align);
    p.end();
    return img;
}

QImage cellTile(const Theme& t, QSize size) {
    QImage img = blank(size.width(), size.height());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Leaves 1 unit free at the top and sides and 2 at the bottom, where the tile's shadow falls.
    const QRectF r(1, 1, size.width() - 2, size.height() - 3);
    const QPainterPath path = rounded(r, 8);
    dropShadow(p, path, {0, 1.5}, 2, QColor(0, 0, 0, 120));
    QLinearGradient g(0, r.top(), 0, r.bottom());
    g.setColorAt(0, t.tileTop);
    g.setColorAt(1, t.tileBottom);
    p.fillPath(path, g);
    QPainterPath dish;
    // The dish is never filled. Its inner shadow alone makes the hollow, across 72 percent of the
    // tile, so the tile's gradient goes on through it.
    dish.addEllipse(r.center(), r.width() * 0.36, r.height() * 0.36);
    innerShadow(p, dish, {0, 1.5}, 4, QColor(0, 0, 0, 90));
    p.setPen(QPen(t.tileEdge, 1));
    p.drawPath(path);
    p.end();
    return img;
}

// ---- Balls ----

QColor ballColour(int code) {
    // Codes 1 to 7 have their own colours. Everything else, including 8, the joker, falls to
    // near-black.
    switch (code) {
    case 1:
        return {226, 46, 46};
    case 2:
        return {46, 168, 64};
    case 3:
        return {36, 96, 220};
    case 4:
        return {250, 212, 40};
    case 5:
        return {146, 64, 190};
    case 6:
        return {32, 196, 214};
    case 7:
        return {236, 236, 242};
    default:
        return {30, 30, 34};
    }
}

// Draws one ball centred in a square picture. The shades come from the code's base colour, the
// style decides the shape, and the joker's mark is added at the end whatever the style.
QImage ball(int size, int code, BallStyle style) {
    QImage img = blank(size, size);
    // Code 0 and below mean no ball: the picture stays fully transparent.
    if (code <= 0) return img;
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    const QPointF c(s / 2, s / 2);
    // Keeps 1.5 units free around the ball, so its smooth edge is not cut off: a picture of 43
    // gives a radius of 20.
    const qreal r = s / 2 - 1.5;
    const QColor base = ballColour(code);
    // The joker is lightened less than the others, so it still reads as black rather than grey.
    const QColor light = mix(base, Qt::white, code == 8 ? 0.25 : 0.55);
    const QColor dark = mix(base, Qt::black, code == 8 ? 0.4 : 0.55);
    switch (style) {
    case BallStyle::Classic:
    case BallStyle::Glass: {
        // The light sits up and to the left. The far edge is about 1.53 r from there while the
        // gradient ends at 1.35 r, so the lower right reaches the darkest shade.
        QRadialGradient g(c + QPointF(-r * 0.35, -r * 0.4), r * 1.35);
        g.setColorAt(0, light);
        g.setColorAt(0.45, base);
        g.setColorAt(1, dark);
        p.setBrush(g);
        p.setPen(Qt::NoPen);
        p.drawEllipse(c, r, r);
        if (style == BallStyle::Glass) {
            // A swirl inside the glass.
            QPainterPath swirl;
            swirl.moveTo(c + QPointF(-r * 0.6, r * 0.2));
            swirl.cubicTo(c + QPointF(-r * 0.2, -r * 0.5), c + QPointF(r * 0.3, r * 0.6),
                          c + QPointF(r * 0.65, -r * 0.15));
            p.setPen(
                QPen(alpha(mix(base, Qt::white, 0.8), 140), r * 0.16, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawPath(swirl);
            p.setPen(Qt::NoPen);
        }
        // Painted after the swirl, so the reflection seems to lie on the surface with the swirl
        // beneath it.
        QRadialGradient hl(c + QPointF(-r * 0.32, -r * 0.42), r * 0.42);
        hl.setColorAt(0, QColor(255, 255, 255, 230));
        hl.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(hl);
        p.drawEllipse(c + QPointF(-r * 0.32, -r * 0.42), r * 0.42, r * 0.32);
        break;
    }
    case BallStyle::Candy: {
        // Flat pastel sweets with a white stripe and a glint.
        const QColor pastel = code == 8 ? QColor(60, 50, 70) : mix(base, Qt::white, 0.25);
        p.setPen(QPen(mix(pastel, Qt::black, 0.35), 1.6));
        p.setBrush(pastel);
        p.drawEllipse(c, r - 0.5, r - 0.5);
        p.save();
        QPainterPath clip;
        // A little smaller than the outline's inner edge, so the stripes do not run over the rim.
        // The save and restore around it remove the clip before the glint is drawn.
        clip.addEllipse(c, r - 1.5, r - 1.5);
        p.setClipPath(clip);
        p.setPen(QPen(QColor(255, 255, 255, 150), r * 0.22));
        for (int k = -2; k <= 2; ++k)
            p.drawLine(c + QPointF(k * r * 0.6 - r, r), c + QPointF(k * r * 0.6 + r, -r));
        p.restore();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 210));
        p.drawEllipse(c + QPointF(-r * 0.38, -r * 0.4), r * 0.2, r * 0.14);
        break;
    }
    case BallStyle::Gem: {
        // A cut stone: an octagon of facets around a flat table.
        const int n = 8;
        QPolygonF outer, table;
        for (int i = 0; i < n; ++i) {
            // The half step turns the octagon by 22.5 degrees, so it has flat sides at the top and
            // bottom instead of points.
            const qreal a = (i + 0.5) * 2 * M_PI / n;
            outer << c + QPointF(r * std::cos(a), r * std::sin(a));
            table << c + QPointF(r * 0.5 * std::cos(a), r * 0.5 * std::sin(a));
        }
        p.setPen(QPen(dark, 1.2));
        p.setBrush(base);
        p.drawPolygon(outer);
        p.setPen(QPen(alpha(dark, 160), 0.8));
        for (int i = 0; i < n; ++i) {
            QPolygonF facet;
            // The remainder joins the last facet to the first corner.
            facet << outer[i] << outer[(i + 1) % n] << table[(i + 1) % n] << table[i];
            // Stays between 0 and 1, as mix needs. It peaks for i = 5 (about 0.97, the top facet)
            // and i = 4 (0.95, upper left), so the stone is lit from there.
            const qreal shade = 0.5 + 0.5 * std::cos((i + 0.5) * 2 * M_PI / n + 2.3);
            p.setBrush(mix(dark, light, shade));
            p.drawPolygon(facet);
        }
        QLinearGradient g(table.boundingRect().topLeft(), table.boundingRect().bottomRight());
        g.setColorAt(0, light);
        g.setColorAt(1, base);
        p.setBrush(g);
        p.drawPolygon(table);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 220));
        p.drawEllipse(c + QPointF(-r * 0.2, -r * 0.25), r * 0.12, r * 0.12);
        break;
    }
    case BallStyle::Neon: {
        // Glowing rings on a dark core.
        const QColor tube = code == 8 ? QColor(250, 250, 255) : mix(base, Qt::white, 0.2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(14, 14, 22));
        p.drawEllipse(c, r, r);
        QRadialGradient halo(c, r);
        // Inside 0.55 r the first stop holds, so the core stays dark. The glow is strongest at 0.8
        // r, the outer edge of the bright ring drawn next.
        halo.setColorAt(0.55, alpha(tube, 0));
        halo.setColorAt(0.8, alpha(tube, 120));
        halo.setColorAt(1, alpha(tube, 0));
        p.setBrush(halo);
        p.drawEllipse(c, r, r);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(tube, r * 0.16));
        p.drawEllipse(c, r * 0.72, r * 0.72);
        p.setPen(QPen(alpha(tube, 200), r * 0.08));
        p.drawEllipse(c, r * 0.36, r * 0.36);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 230));
        p.drawEllipse(c, r * 0.1, r * 0.1);
        break;
    }
    }
    if (code == 8) {
        // The joker's sparkle.
        const QPointF sp = c + QPointF(r * 0.35, -r * 0.35);
        p.setPen(QPen(QColor(255, 240, 180), 1.4));
        p.drawLine(sp - QPointF(r * 0.22, 0), sp + QPointF(r * 0.22, 0));
        p.drawLine(sp - QPointF(0, r * 0.22), sp + QPointF(0, r * 0.22));
    }
    p.end();
    return img;
}

// Lays out nine cells of 45 pixels. Cell 0 stays plain key colour, and cells 1 to 8 hold the balls
// by code. The picture has no alpha, so each pixel must be either the key or fully opaque. It
// needs scale() to be 1, because the loops read the ball by real pixels; at 2 they would see just
// its top left quarter.
QImage ballStrip(BallStyle style, QRgb key) {
    QImage strip(405, 45, QImage::Format_RGB32);
    strip.fill(key);
    const QColor rim(20, 18, 26);
    for (int k = 1; k <= 8; ++k) {
        const QImage b = ball(43, k, style).convertToFormat(QImage::Format_ARGB32);
        // Hard-edged dark disc under the ball: its soft edge blends with the rim, never with
        // the key colour.
        for (int y = 0; y < 45; ++y)
            for (int x = 0; x < 45; ++x) {
                // Distance from the pixel's middle to the cell's middle. The ball's radius is 20
                // and the disc's 21, which leaves a dark rim about one pixel wide.
                const qreal dx = x + 0.5 - 22.5, dy = y + 0.5 - 22.5;
                // The 43-pixel ball sits one pixel in from the cell's edge. The clamp keeps the
                // read within the picture for border pixels, which covered then rules out.
                const QRgb under = b.pixel(std::clamp(x - 1, 0, 42), std::clamp(y - 1, 0, 42));
                const bool inside = dx * dx + dy * dy <= 21.0 * 21.0;
                const bool covered = x >= 1 && y >= 1 && x < 44 && y < 44 && qAlpha(under) > 0;
                // Outside the disc, a pixel counts only if the ball is at least half opaque there;
                // otherwise it keeps the key colour.
                if (!inside && !(covered && qAlpha(under) >= 128)) continue;
                const int a = covered ? qAlpha(under) : 0;
                // Lays the ball over the rim colour by its alpha: 226 at alpha 128 over 20 gives
                // 123. With a = 0 the plain rim colour remains.
                auto ch = [&](int fg, int bg) {
                    return std::clamp((fg * a + bg * (255 - a)) / 255, 0, 255);
                };
                QRgb v = qRgb(ch(qRed(under), rim.red()), ch(qGreen(under), rim.green()),
                              ch(qBlue(under), rim.blue()));
                // A ball pixel that happened to equal the key would turn into a hole, so its
                // lowest blue bit is flipped, a change too small to see.
                if ((v & 0xFFFFFF) == (key & 0xFFFFFF)) v ^= 0x000001; // never the key
                strip.setPixel(k * 45 + x, y, v);
            }
    }
    return strip;
}

} // namespace gen
