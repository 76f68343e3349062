// Paints the built-in look of the player form "Wybierz Gracza": its background with the
// window's outline in the alpha channel, the pictures of its buttons, the default portrait and
// the arrow of the country box, and writes the resource file that lists them.
//
//   marblix-player-art <assets/players>
//
// Every picture is painted from code with a fixed random seed, so a run always gives the same
// pictures. The palette is the main window's: a deep indigo night, peach and amber.
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "../../lettering.h"

namespace {

using lettering::say; // the words on the pictures, in the language painted

namespace pal {
// The three night colours are the stops of the window's gradient, from top to bottom. Brown draws
// icons and dark rims on amber bodies, and copper draws the rims on dark ones.
const QColor nightTop{43, 47, 102};
const QColor nightMid{28, 31, 70};
const QColor nightBottom{17, 18, 44};
const QColor tray{15, 17, 41};
const QColor peach{253, 207, 156};
const QColor gold{246, 190, 84};
const QColor amberLight{255, 205, 112};
const QColor amberDark{226, 118, 38};
const QColor brown{84, 40, 12};
const QColor cream{252, 251, 250};
const QColor copper{201, 139, 90};
} // namespace pal

// Codes count from 1, so 3 picks index 2, the blue, and 8 wraps round to the red of code 1. A code
// of 0 would give index -1, outside the table.
QColor ballColour(int code) {
    static const QColor colours[] = {{226, 46, 46},  {46, 168, 64},  {36, 96, 220},  {250, 212, 40},
                                     {146, 64, 190}, {32, 196, 214}, {236, 236, 242}};
    return colours[(code - 1) % 7];
}

// A small xorshift generator. Its numbers depend on nothing but the seed and the order of the
// calls, so one extra draw changes everything drawn after it. The seed must not be 0, because
// shifting and xoring zero gives zero again and the state would stay there.
class Rng {
  public:
    explicit Rng(std::uint32_t seed) : state_(seed) {}
    double uniform() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The upper 24 bits are divided by 2^24, so the result runs from 0 to 16777215/16777216
        // and stays below 1. The ball colours rely on this: int(range(0, 7)) is at most 6, so the
        // code made from it is at most 7.
        return (state_ >> 8) / double(1u << 24);
    }
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

  private:
    std::uint32_t state_;
};

// The size is in pixels, not points, so lettering keeps its proportion to the fixed picture sizes
// whatever the screen's resolution. The family is looked up by name, which is why main registers
// the font files before it paints.
QFont comic(int pixelSize, bool bold = true) {
    QFont f(QStringLiteral("Comic Neue"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// The scale the pictures are painted at: 1, or 2 for screens of twice the density. Painting
// is in the pictures' own units either way; a picture made at 2 has twice the pixels.
int& scale() {
    static int painted = 1;
    return painted;
}

// A transparent picture of w × h units, at the painting scale.
QImage transparent(int w, int h) {
    QImage img(w * scale(), h * scale(), QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(scale());
    img.fill(Qt::transparent);
    return img;
}

// A transparent picture of the pixels and scale of the device a painter paints on.
QImage transparentFor(const QPainter& p) {
    if (p.device()->devType() != QInternal::Image)
        return transparent(p.device()->width(), p.device()->height());
    const auto* device = static_cast<const QImage*>(p.device());
    QImage img(device->size(), QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(device->devicePixelRatio());
    img.fill(Qt::transparent);
    return img;
}

// Three box passes in each direction: close to a gaussian blur, by a radius in the picture's
// units.
QImage blurred(const QImage& src, int radius) {
    QImage img = src.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    radius = int(std::lround(radius * img.devicePixelRatio()));
    if (radius < 1) return img;
    const int w = img.width(), h = img.height();
    auto* bits = reinterpret_cast<std::uint32_t*>(img.bits());
    const int stride = int(img.bytesPerLine() / 4);
    std::vector<std::uint32_t> line(size_t(std::max(w, h)));
    for (int pass = 0; pass < 6; ++pass) {
        const bool horizontal = pass % 2 == 0;
        const int lines = horizontal ? h : w, len = horizontal ? w : h;
        for (int l = 0; l < lines; ++l) {
            auto at = [&](int i) -> std::uint32_t& {
                return horizontal ? bits[l * stride + i] : bits[i * stride + l];
            };
            for (int i = 0; i < len; ++i)
                line[size_t(i)] = at(i);
            int sum[4] = {0, 0, 0, 0};
            auto add = [&](int i, int sign) {
                if (i < 0 || i >= len) return;
                for (int c = 0; c < 4; ++c)
                    sum[c] += sign * int((line[size_t(i)] >> (8 * c)) & 0xff);
            };
            for (int i = -radius; i <= radius; ++i)
                add(i, 1);
            const int window = 2 * radius + 1;
            for (int i = 0; i < len; ++i) {
                std::uint32_t out = 0;
                for (int c = 0; c < 4; ++c)
                    out |= std::uint32_t((sum[c] + window / 2) / window) << (8 * c);
                at(i) = out;
                add(i - radius, -1);
                add(i + radius + 1, 1);
            }
        }
    }
    return img;
}

void softShape(QPainter& p, const QPainterPath& path, QPointF offset, int blur, const QColor& c) {
    QImage m = transparentFor(p);
    {
        QPainter q(&m);
        q.setRenderHint(QPainter::Antialiasing);
        q.translate(offset);
        q.fillPath(path, c);
    }
    p.drawImage(0, 0, blurred(m, blur));
}

void innerShadow(QPainter& p, const QPainterPath& path, QPointF offset, int blur, const QColor& c) {
    QImage m = transparentFor(p);
    {
        QPainter q(&m);
        q.setRenderHint(QPainter::Antialiasing);
        QPainterPath outside;
        outside.addRect(QRectF(-60, -60, m.width() + 120, m.height() + 120));
        q.translate(offset);
        q.fillPath(outside.subtracted(path), c);
    }
    p.save();
    p.setClipPath(path);
    p.drawImage(0, 0, blurred(m, blur));
    p.restore();
}

QPainterPath rounded(const QRectF& r, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

// With a room (> 0), a text wider than the room is made smaller, down to three quarters of the
// size asked for, and noted when it still does not fit (lettering::checkFits).
QPainterPath textPath(const QString& text, const QFont& asked, QPointF centreBaseline,
                      qreal room = 0) {
    QFont font = asked;
    if (room > 0) {
        const int least = std::max(1, font.pixelSize() * 3 / 4);
        while (font.pixelSize() > least && QFontMetricsF(font).horizontalAdvance(text) > room)
            font.setPixelSize(font.pixelSize() - 1);
        lettering::checkFits(text, font, room);
    }
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    path.translate(centreBaseline.x() - box.center().x(), centreBaseline.y());
    return path;
}

// Text with a soft shadow, centred on x with its baseline at y.
void shadowedText(QPainter& p, const QString& text, const QFont& font, QPointF at, qreal room,
                  const QColor& colour, const QColor& shadow = QColor(0, 0, 0, 150)) {
    const QPainterPath path = textPath(text, font, at, room);
    softShape(p, path, {1.5, 2}, 2, shadow);
    p.fillPath(path, colour);
}

// The body's gradient starts up and to the left of the centre and reaches 1.5 radii, so the far
// lower right turns darkest. For a radius of 20 the light sits at (-7, -8) and the gradient spans
// 30. The call leaves the painter without a pen and with the shine as its brush.
void glossyBall(QPainter& p, QPointF centre, qreal radius, const QColor& colour) {
    QRadialGradient body(centre + QPointF(-radius * 0.35, -radius * 0.4), radius * 1.5);
    body.setColorAt(0, colour.lighter(160));
    body.setColorAt(0.45, colour);
    body.setColorAt(1, colour.darker(260));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawEllipse(centre, radius, radius);
    QRadialGradient shine(centre + QPointF(-radius * 0.3, -radius * 0.45), radius * 0.55);
    shine.setColorAt(0, QColor(255, 255, 255, 210));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(shine);
    p.drawEllipse(centre + QPointF(-radius * 0.3, -radius * 0.45), radius * 0.5, radius * 0.38);
}

// ---- Icons ----

QPainterPath person(const QRectF& box) {
    // The head ends at 0.52 of the height. The shoulders' control points lie at 0.55, but the
    // curve itself rises just to 0.25 * 1 + 0.75 * 0.55 = 0.66, so a gap separates the two.
    QPainterPath path;
    const qreal w = box.width(), h = box.height();
    path.addEllipse(QPointF(box.center().x(), box.top() + h * 0.28), w * 0.22, h * 0.24);
    QPainterPath body;
    body.moveTo(box.left() + w * 0.08, box.bottom());
    body.cubicTo(box.left() + w * 0.08, box.top() + h * 0.55, box.right() - w * 0.08,
                 box.top() + h * 0.55, box.right() - w * 0.08, box.bottom());
    body.closeSubpath();
    return path.united(body);
}

// Walks round the circle in 32 steps, four to a tooth: two points on the outer radius, then two on
// the inner. The size comes from the box's width alone.
QPainterPath gear(const QRectF& box) {
    const QPointF c = box.center();
    const qreal outer = box.width() / 2, inner = outer * 0.74;
    QPainterPath path;
    const int teeth = 8;
    for (int i = 0; i < teeth * 4; ++i) {
        // The half step back centres the first tooth on angle 0: a step is 11.25 degrees, so its
        // two outer points lie at -5.625 and +5.625.
        const qreal a = (i - 0.5) * M_PI * 2 / (teeth * 4);
        const qreal r = (i % 4 < 2) ? outer : inner;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(c, outer * 0.34, outer * 0.34);
    // Cutting the hub out of the path leaves a real hole through which the button's body shows.
    return path.subtracted(hole);
}

// The upright side is set in by 12 percent of the width, 5.28 in a box 44 wide, and the tip
// touches the right edge.
QPainterPath playTriangle(const QRectF& box) {
    QPainterPath path;
    path.moveTo(box.left() + box.width() * 0.12, box.top());
    path.lineTo(box.right(), box.center().y());
    path.lineTo(box.left() + box.width() * 0.12, box.bottom());
    path.closeSubpath();
    return path;
}

// The lines become an area because icons are painted with fillPath, and simplified() merges the
// two bars into one outline. The round caps reach half the thickness past the box, so a 12 pixel
// box with thickness 4 covers 16 pixels.
QPainterPath cross(const QRectF& box, qreal thickness) {
    QPainterPathStroker stroker;
    stroker.setWidth(thickness);
    stroker.setCapStyle(Qt::RoundCap);
    QPainterPath lines;
    lines.moveTo(box.topLeft());
    lines.lineTo(box.bottomRight());
    lines.moveTo(box.topRight());
    lines.lineTo(box.bottomLeft());
    return stroker.createStroke(lines).simplified();
}

// ---- Buttons ----

enum class State { Up, Over, Down };
// The suffix becomes part of the file name and thereby of the resource name in players.qrc, so a
// change here renames the resources too.
const char* suffix(State s) {
    return s == State::Up ? "_up" : s == State::Over ? "_over" : "_down";
}

// The colours glossy() needs: top and bottom are the ends of the vertical gradient, rim is the
// outline.
struct Body {
    QColor top, bottom, rim;
};

// Up leaves the switch and takes the return below it, which also ends the function for a value
// outside the enum.
Body amber(State s) {
    switch (s) {
    case State::Over:
        return {QColor(255, 222, 150), QColor(240, 142, 56), pal::brown};
    case State::Down:
        return {QColor(232, 150, 60), QColor(196, 96, 28), pal::brown};
    case State::Up:
        break;
    }
    return {pal::amberLight, pal::amberDark, pal::brown};
}

// Down borrows the colours of the normal amber body, so a chosen dark button looks lit rather than
// darkened.
Body night(State s) {
    switch (s) {
    case State::Over:
        return {QColor(72, 78, 150), QColor(40, 44, 98), pal::copper};
    case State::Down:
        return {pal::amberLight, pal::amberDark, pal::brown};
    case State::Up:
        break;
    }
    return {QColor(54, 58, 118), QColor(26, 28, 68), pal::copper};
}

// A glossy body in `shape` on a picture of `size`, with a soft shadow below it; pressed
// bodies sit one pixel lower with a shadow inside.
QImage glossy(QSize size, const QPainterPath& shape, const Body& body, State state) {
    QImage img = transparent(size.width(), size.height());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Callers that draw an icon or caption on a pressed body must move it down by one pixel
    // themselves; they do so with their own dy.
    const QPainterPath s = state == State::Down ? shape.translated(0, 1) : shape;
    if (state != State::Down) softShape(p, shape, {0, 1.5}, 2, QColor(0, 0, 0, 120));
    // The box is taken from the moved shape, so the gradients move along with a pressed body.
    const QRectF box = s.boundingRect();
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, body.top);
    fill.setColorAt(1, body.bottom);
    p.fillPath(s, fill);
    if (state == State::Down) {
        innerShadow(p, s, {0, 2}, 2, QColor(0, 0, 0, 120));
    } else {
        // The gloss on the upper half.
        QLinearGradient gloss(box.topLeft(), QPointF(box.left(), box.center().y()));
        gloss.setColorAt(0, QColor(255, 255, 255, 120));
        gloss.setColorAt(1, QColor(255, 255, 255, 0));
        p.save();
        // The gloss is a plain rectangle, and without the clip it would show outside rounded
        // corners and circles.
        p.setClipPath(s);
        p.fillRect(QRectF(box.left(), box.top(), box.width(), box.height() / 2), gloss);
        p.restore();
    }
    // The rim comes last, so that neither the gloss nor the inner shadow tints it. Half of its
    // width falls outside the shape.
    p.setPen(QPen(body.rim, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(s);
    return img;
}

void save(const QImage& image, const QString& dir, const QString& name,
          std::vector<QString>& files) {
    // At twice the pixels, beside the picture: "background@2x.png".
    const QString file = scale() == 1 ? name : name.chopped(4) + QStringLiteral("@2x.png");
    const QString path = dir + u'/' + file;
    if (!image.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
    files.push_back(name);
}

// The five player slots: an amber plate with a figure on the left (a question mark for the
// guest); the chosen slot is lit, with a peach glow round it. The name is the button's caption.
void slotButtons(const QString& dir, std::vector<QString>& files) {
    // One size for each slot, in the order of the numbers in the file names; slot i uses entry i -
    // 1.
    const QSize sizes[] = {{260, 48}, {260, 41}, {258, 41}, {259, 46}, {260, 43}};
    for (int i = 1; i <= 5; ++i) {
        const QSize size = sizes[i - 1];
        for (State s : {State::Up, State::Over, State::Down}) {
            const QPainterPath plate =
                rounded(QRectF(3, 2, size.width() - 6, size.height() - 6), 11);
            // The guest in slot 5 has a paler plate. This line sets its normal colours, and the
            // two conditions below replace them for the other states.
            Body body =
                i == 5 ? Body{QColor(255, 236, 204), QColor(236, 178, 120), pal::brown} : amber(s);
            if (i == 5 && s == State::Over) body.top = QColor(255, 246, 226);
            if (i == 5 && s == State::Down)
                body = {QColor(240, 196, 140), QColor(214, 146, 86), pal::brown};
            QImage img = glossy(size, plate, body, s);
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            const qreal dy = s == State::Down ? 1 : 0;
            // The height of the plate, from which the socket is derived. Slot 1 is 48 high, so h
            // is 42, the centre lies at (28, 23) and the radius is 21 - 5 = 16.
            const qreal h = size.height() - 6;
            // The slot's mark in a round socket on the left.
            const QPointF centre(3 + h / 2 + 4, 2 + h / 2 + dy);
            const qreal r = h / 2 - 5;
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(84, 40, 12, 60));
            p.drawEllipse(centre, r, r);
            if (i == 5) {
                // textPath takes a baseline, so the mark is set 0.55 r below the centre to look
                // centred. With r = 16 the font is 25 pixels high and the baseline 8.8 below.
                const QPainterPath mark = textPath(QStringLiteral("?"), comic(int(r * 1.6)),
                                                   centre + QPointF(0, r * 0.55));
                p.fillPath(mark, pal::brown);
            } else {
                // The farthest corners of the figure's box lie about 0.97 r from the centre, so
                // the figure stays inside the socket.
                p.fillPath(
                    person(QRectF(centre.x() - r * 0.62, centre.y() - r * 0.7, r * 1.24, r * 1.45)),
                    pal::brown);
            }
            if (s == State::Down) {
                // A peach ring marks the chosen player.
                p.setPen(QPen(QColor(255, 250, 235), 2));
                p.setBrush(Qt::NoBrush);
                p.drawPath(rounded(QRectF(4.5, 4.5, size.width() - 9, size.height() - 9), 10));
                // A small tick on the right.
                QPainterPath tick;
                const qreal x = size.width() - 26, y = 2 + h / 2 + dy;
                tick.moveTo(x, y);
                tick.lineTo(x + 5, y + 5);
                tick.lineTo(x + 13, y - 6);
                p.setPen(QPen(pal::brown, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                p.drawPath(tick);
            }
            // Ends the painting before the picture is written.
            p.end();
            save(img, dir, QStringLiteral("BtnUser%1%2.png").arg(i).arg(suffix(s)), files);
        }
    }
}

// The three level pills with their names; the chosen one is amber.
void levelButtons(const QString& dir, std::vector<QString>& files) {
    const char* names[] = {"Normalny", "Treningowy", "Dla dzieci"};
    for (int tag = 1; tag <= 3; ++tag) {
        for (State s : {State::Up, State::Over, State::Down}) {
            const QSize size(97, 20);
            const QPainterPath pill = rounded(QRectF(1.5, 1, 94, 16), 8);
            QImage img = glossy(size, pill, night(s), s == State::Down ? State::Up : s);
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            const QColor text = s == State::Down ? pal::brown : pal::peach;
            const QPainterPath t =
                textPath(say(names[tag - 1]), comic(12), QPointF(48.5, 13.5), 88);
            p.fillPath(t, text);
            p.end();
            save(img, dir, QStringLiteral("BtnULevel%1%2.png").arg(tag).arg(suffix(s)), files);
        }
    }
}

// A big round button with an icon and a word under it.
void roundButton(const QString& dir, std::vector<QString>& files, const QString& name, QSize size,
                 const QString& word, bool play) {
    for (State s : {State::Up, State::Over, State::Down}) {
        const qreal d = 86;
        const QPointF centre(size.width() / 2.0, 8 + d / 2);
        QPainterPath circle;
        circle.addEllipse(centre, d / 2, d / 2);
        QImage img = transparent(size.width(), size.height());
        {
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            if (s == State::Over) softShape(p, circle, {0, 0}, 4, QColor(255, 205, 112, 200));
        }
        const QImage body = glossy(size, circle, amber(s), s);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.drawImage(0, 0, body);
        const qreal dy = s == State::Down ? 1 : 0;
        const QPointF c = centre + QPointF(0, dy);
        QPainterPath icon = play ? playTriangle(QRectF(c.x() - 20, c.y() - 24, 44, 48))
                                 : gear(QRectF(c.x() - 25, c.y() - 25, 50, 50));
        softShape(p, icon, {1, 1.5}, 1, QColor(255, 240, 210, 160));
        p.fillPath(icon, pal::brown);
        shadowedText(p, word, comic(17), QPointF(size.width() / 2.0, size.height() - 8 + dy),
                     size.width() - 4, s == State::Over ? QColor(255, 236, 200) : pal::peach);
        p.end();
        save(img, dir, name + QString::fromLatin1(suffix(s)) + QStringLiteral(".png"), files);
    }
}

// A red plate with a pale cross. The cross's 12 pixel box shares its centre, 16.5, with the plate,
// and follows it down when pressed.
void closeButton(const QString& dir, std::vector<QString>& files) {
    for (State s : {State::Up, State::Over, State::Down}) {
        const QSize size(33, 35);
        const QPainterPath plate = rounded(QRectF(2, 2, 29, 29), 8);
        Body body{QColor(214, 92, 92), QColor(150, 36, 44), QColor(90, 20, 24)};
        // The new value is built in full before it is assigned, so body.rim can be read here and
        // the rim stays the same in each state.
        if (s == State::Over) body = {QColor(236, 120, 118), QColor(176, 50, 58), body.rim};
        if (s == State::Down) body = {QColor(170, 56, 60), QColor(120, 26, 32), body.rim};
        QImage img = glossy(size, plate, body, s);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal dy = s == State::Down ? 1 : 0;
        p.fillPath(cross(QRectF(10.5, 10.5 + dy, 12, 12), 4), QColor(255, 246, 240));
        p.end();
        save(img, dir, QStringLiteral("BtnUClose%1.png").arg(suffix(s)), files);
    }
}

// The default portrait: a friendly figure on a peach ground in a rounded frame.
QImage defaultPhoto() {
    // The measures below are fractions of this side, so the portrait scales as a whole.
    const int n = 160;
    // This format has no transparency; the ground painted over the full square also replaces the
    // undefined pixels of the new image.
    QImage img(n, n, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient ground(QPointF(n * 0.5, n * 0.35), n * 0.8);
    ground.setColorAt(0, QColor(255, 238, 214));
    ground.setColorAt(1, QColor(238, 170, 110));
    p.fillRect(img.rect(), ground);
    // Shoulders and head.
    QPainterPath body;
    body.moveTo(n * 0.12, n);
    body.cubicTo(n * 0.14, n * 0.7, n * 0.86, n * 0.7, n * 0.88, n);
    body.closeSubpath();
    QLinearGradient shirt(0, n * 0.7, 0, n);
    shirt.setColorAt(0, QColor(70, 76, 160));
    shirt.setColorAt(1, QColor(36, 40, 96));
    p.fillPath(body, shirt);
    QRadialGradient skin(QPointF(n * 0.45, n * 0.36), n * 0.26);
    skin.setColorAt(0, QColor(255, 226, 196));
    skin.setColorAt(1, QColor(226, 168, 128));
    p.setPen(Qt::NoPen);
    p.setBrush(skin);
    p.drawEllipse(QPointF(n * 0.5, n * 0.42), n * 0.2, n * 0.22);
    // Hair.
    QPainterPath hair;
    hair.moveTo(n * 0.29, n * 0.42);
    // The first curve goes over the top of the head from left to right, and the second returns
    // lower down to the starting point, which leaves a cap of hair above the face. It has to
    // follow the head to cover it.
    hair.cubicTo(n * 0.26, n * 0.12, n * 0.74, n * 0.1, n * 0.71, n * 0.42);
    hair.cubicTo(n * 0.66, n * 0.28, n * 0.42, n * 0.26, n * 0.29, n * 0.42);
    p.fillPath(hair, QColor(110, 58, 24));
    // Eyes and a smile.
    p.setBrush(QColor(60, 34, 16));
    p.drawEllipse(QPointF(n * 0.43, n * 0.43), n * 0.02, n * 0.025);
    p.drawEllipse(QPointF(n * 0.57, n * 0.43), n * 0.02, n * 0.025);
    p.setPen(QPen(QColor(150, 60, 40), n * 0.018, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts arcs in sixteenths of a degree, anticlockwise from the right. From 200 over 140
    // degrees the arc ends at 340, so it passes through the bottom and makes a smile.
    p.drawArc(QRectF(n * 0.42, n * 0.44, n * 0.16, n * 0.12), 200 * 16, 140 * 16);
    // A marble held up, for the game.
    glossyBall(p, QPointF(n * 0.8, n * 0.8), n * 0.1, ballColour(3));
    return img;
}

// A triangle pointing down, kept half a pixel from the sides. writeQrc picks this picture out by
// its file name, so the name in main and the one there must agree.
QImage comboArrow() {
    QImage img = transparent(10, 7);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.moveTo(0.5, 1);
    path.lineTo(9.5, 1);
    path.lineTo(5, 6.5);
    path.closeSubpath();
    p.fillPath(path, pal::brown);
    return img;
}

// A recessed cream field behind a text box.
void field(QPainter& p, const QRectF& r) {
    const QPainterPath path = rounded(r, 7);
    p.fillPath(path, pal::cream);
    // The shadow goes over the cream fill and under the rim, which makes the field look sunk into
    // the tray.
    innerShadow(p, path, {0, 2}, 2, QColor(80, 40, 10, 110));
    p.setPen(QPen(pal::copper, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// A darker tray with a copper rim and its heading.
void tray(QPainter& p, const QRectF& r, const QString& heading) {
    const QPainterPath path = rounded(r, 16);
    softShape(p, path, {0, 3}, 5, QColor(0, 0, 0, 130));
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0, QColor(40, 44, 96, 235));
    fill.setColorAt(1, QColor(18, 20, 50, 235));
    p.fillPath(path, fill);
    p.setPen(QPen(QColor(201, 139, 90, 200), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    if (!heading.isEmpty())
        shadowedText(p, heading, comic(20), QPointF(r.center().x(), r.top() + 27), r.width() - 24,
                     pal::peach);
}

QImage background() {
    const int w = 1024, h = 768;
    QImage img = transparent(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The window: a rounded sheet; its alpha is the window's outline.
    const QPainterPath sheet = rounded(QRectF(4, 4, w - 8, h - 8), 26);
    QLinearGradient night(0, 0, 0, h);
    night.setColorAt(0, pal::nightTop);
    night.setColorAt(0.55, pal::nightMid);
    night.setColorAt(1, pal::nightBottom);
    p.fillPath(sheet, night);
    p.save();
    p.setClipPath(sheet);
    // Soft lights and stars.
    Rng rng(20241215);
    QImage bokeh = transparent(w, h);
    {
        QPainter q(&bokeh);
        q.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < 26; ++i) {
            QColor c = ballColour(1 + int(rng.range(0, 7)));
            c.setAlpha(int(rng.range(18, 42)));
            const qreal r = rng.range(14, 46);
            q.setPen(Qt::NoPen);
            q.setBrush(c);
            q.drawEllipse(QPointF(rng.range(0, w), rng.range(0, h)), r, r);
        }
    }
    p.drawImage(0, 0, blurred(bokeh, 4));
    for (int i = 0; i < 70; ++i) {
        const QPointF at(rng.range(10, w - 10), rng.range(10, h - 10));
        const qreal r = rng.range(0.5, 1.4);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 250, 235, int(rng.range(90, 220))));
        p.drawEllipse(at, r, r);
    }
    p.restore();
    p.setPen(QPen(QColor(201, 139, 90, 230), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(sheet);

    // The title.
    const QPainterPath title = textPath(say("Wybierz Gracza"), comic(58), {512, 88}, 900);
    softShape(p, title, {0, 0}, 8, QColor(255, 170, 60, 140));
    softShape(p, title, {2, 4}, 3, QColor(40, 16, 4, 200));
    QLinearGradient gold(0, 40, 0, 92);
    gold.setColorAt(0, QColor(255, 236, 170));
    gold.setColorAt(0.5, pal::gold);
    gold.setColorAt(1, pal::amberDark);
    p.fillPath(title, gold);
    p.setPen(QPen(QColor(120, 52, 10), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(title);

    // Players, profile and level trays.
    tray(p, QRectF(256, 214, 312, 352), say("Gracze"));
    tray(p, QRectF(686, 108, 254, 296), QString());
    tray(p, QRectF(722, 452, 126, 110), say("Poziom"));

    // The profile: photo frame, the fields and their names.
    const QRectF photo(826, 128, 81, 81);
    softShape(p, rounded(photo.adjusted(-4, -4, 4, 4), 8), {0, 2}, 3, QColor(0, 0, 0, 160));
    p.fillPath(rounded(photo.adjusted(-4, -4, 4, 4), 8), pal::peach);
    p.fillPath(rounded(photo.adjusted(-1, -1, 1, 1), 3), pal::brown);
    // Left of the photo, within the tray: twice the way from the centre to the nearer edge.
    const qreal profileRoom = 2 * std::min(756.0 - 690, photo.left() - 6 - 756.0);
    shadowedText(p, say("Twój profil"), comic(20), {756, 150}, profileRoom, pal::peach);
    shadowedText(p, say("kliknij zdjęcie,"), comic(12, false), {756, 172}, profileRoom,
                 QColor(253, 207, 156, 220));
    shadowedText(p, say("aby je zmienić"), comic(12, false), {756, 187}, profileRoom,
                 QColor(253, 207, 156, 220));
    auto label = [&p](const QString& text, QPointF at) {
        // From the field's left edge to the tray's right one.
        const QPainterPath path = textPath(text, comic(14), {0, 0}, 940 - 12 - at.x());
        const QPainterPath placed = path.translated(at.x() - path.boundingRect().left(), at.y());
        softShape(p, placed, {1, 1.5}, 1, QColor(0, 0, 0, 150));
        p.fillPath(placed, pal::peach);
    };
    label(say("Imię"), {710, 222});
    field(p, QRectF(704, 228, 181, 26));
    label(say("Rok urodzenia"), {711, 287});
    field(p, QRectF(705, 293, 109, 26));
    label(say("Kraj (lista Online)"), {710, 351});

    // A few marbles rolling along the bottom, and the hint.
    const struct {
        qreal x, y, r;
        int colour;
    } balls[] = {{330, 640, 17, 1}, {372, 648, 15, 4}, {410, 652, 13, 2}, {444, 655, 11, 6},
                 {620, 655, 11, 5}, {652, 652, 13, 3}, {690, 648, 15, 7}, {60, 170, 14, 2},
                 {96, 190, 18, 5},  {130, 158, 12, 4}, {930, 640, 13, 1}, {962, 612, 10, 6}};
    for (const auto& b : balls) {
        QPainterPath shadow;
        shadow.addEllipse(QPointF(b.x + 2, b.y + b.r * 0.9), b.r * 0.9, b.r * 0.3);
        softShape(p, shadow, {0, 0}, 3, QColor(0, 0, 0, 140));
        glossyBall(p, {b.x, b.y}, b.r, ballColour(b.colour));
    }
    shadowedText(p, say("Każdy gracz ma własną grę i własne wyniki"), comic(16, false), {512, 712},
                 960, QColor(253, 207, 156, 210));
    return img;
}

void writeQrc(const QString& dir, const std::vector<QString>& files) {
    QFile qrc(dir + QStringLiteral("/players.qrc"));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write players.qrc\n");
        std::exit(1);
    }
    // The pictures the form paints go under /images, where the build packs them; the combo
    // box's arrow is read by a style sheet, which needs a PNG file.
    const QString styleOnly = QStringLiteral("combo_arrow.png");
    QTextStream out(&qrc);
    out << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/images/players\">\n";
    for (const QString& f : files) {
        if (f == styleOnly) continue;
        out << "    <file>" << f << "</file>\n";
        const QString dense = f.chopped(4) + QStringLiteral("@2x.png");
        if (QFile::exists(dir + u'/' + dense)) out << "    <file>" << dense << "</file>\n";
    }
    // The other languages' variants of the pictures that carry words, kept in a folder per
    // language by make-art.sh.
    for (std::size_t c = 1; c < lettering::LanguageCount; ++c) {
        const QString code = QLatin1String(lettering::Languages[c]);
        for (const QString& f : QDir(dir + QLatin1Char('/') + code)
                                    .entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name))
            out << "    <file>" << code << '/' << f << "</file>\n";
    }
    out << "</qresource>\n<qresource prefix=\"/style\">\n";
    out << "    <file>" << styleOnly << "</file>\n";
    out << "</qresource>\n</RCC>\n";
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // A language's code paints the words in that language (into a folder of its own; see
    // make-art.sh); "2x" paints the pictures at twice the pixels, as "<name>@2x.png" beside
    // them.
    const QStringList args = app.arguments();
    if (args.size() < 2 || args.size() > 4) {
        std::fprintf(stderr, "usage: marblix-player-art <assets/players> [<language code>] [2x]\n");
        return 2;
    }
    for (const QString& option : args.mid(2)) {
        if (lettering::knownLanguage(option)) {
            lettering::paintIn(option);
        } else if (option == QLatin1String("2x")) {
            scale() = 2;
        } else {
            std::fprintf(stderr,
                         "usage: marblix-player-art <assets/players> [<language code>] [2x]\n");
            return 2;
        }
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    for (const QString& font :
         {dir + QStringLiteral("/../fonts/ComicNeue-Bold.otf"),
          dir + QStringLiteral("/../fonts/ComicNeue-Regular.otf"),
          QStringLiteral("/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf"),
          QStringLiteral("/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf"),
          dir + QStringLiteral("/../fonts/Comfortaa-Bold.ttf"),
          dir + QStringLiteral("/../fonts/Comfortaa-Regular.ttf")})
        if (QFile::exists(font)) QFontDatabase::addApplicationFont(font);
    lettering::mapFallbackFonts();

    std::vector<QString> files;
    save(background(), dir, QStringLiteral("background.png"), files);
    slotButtons(dir, files);
    levelButtons(dir, files);
    roundButton(dir, files, QStringLiteral("BtnUPlay"), {110, 118}, say("Graj!"), true);
    roundButton(dir, files, QStringLiteral("BtnUSetting"), {109, 117}, say("Ustawienia"), false);
    closeButton(dir, files);
    if (scale() > 1) { // the photo stands for the players' own, and a style sheet reads the arrow
        std::printf("%zu pictures at %dx written to %s\n", files.size(), scale(), qPrintable(dir));
        return 0;
    }
    save(defaultPhoto(), dir, QStringLiteral("default_photo.png"), files);
    save(comboArrow(), dir, QStringLiteral("combo_arrow.png"), files);
    writeQrc(dir, files);
    std::printf("%zu pictures written to %s\n", files.size(), qPrintable(dir));
    return lettering::reportFit() ? 0 : 1;
}
