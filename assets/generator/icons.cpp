// Small vector icons, all returned as filled outlines so they take shadows and gradients.
#include "pictures.h"

#include <QPainterPathStroker>
#include <QTransform>

#include <cmath>
#include <numbers>

namespace art::icons {

namespace {

// Widens a centre line into the closed outline of a pen stroke. simplified() merges the places
// where strokes cross, as in cross(), so the result has no intersecting edges when it is filled or
// combined further.
QPainterPath stroked(const QPainterPath& path, qreal width, Qt::PenCapStyle cap = Qt::RoundCap) {
    QPainterPathStroker s;
    s.setWidth(width);
    s.setCapStyle(cap);
    s.setJoinStyle(Qt::RoundJoin);
    return s.createStroke(path).simplified();
}

// Angles run counter-clockwise from three o'clock. The sine is subtracted because y grows
// downwards, so 90 degrees lies straight above c. QPainterPath arcs use the same convention, which
// lets restartArrow() pass 70 to both.
QPointF polar(QPointF c, qreal r, qreal degrees) {
    const qreal a = degrees * std::numbers::pi / 180.0;
    return {c.x() + r * std::cos(a), c.y() - r * std::sin(a)};
}

} // namespace

// Walks 2 * points corners, alternating between the two radii. With points = 5 the step is 36
// degrees and the first corner is an outer tip straight up. A positive turn rotates the star
// counter-clockwise. A points value of zero or less skips the loop and gives an empty path.
QPainterPath star(const QPointF& centre, qreal outer, qreal inner, int points, qreal turn) {
    QPainterPath path;
    for (int i = 0; i < 2 * points; ++i) {
        const qreal r = i % 2 == 0 ? outer : inner;
        const QPointF pt = polar(centre, r, 90 + turn + i * 180.0 / points);
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

// Runs from the bottom tip up the left side to the notch at (0.5, 0.28) and back down the right
// side. The right-hand curves mirror the left ones about x = 0.5, so a change to one side needs
// its counterpart. Some control points lie outside b, but the curves themselves stay inside.
QPainterPath heart(const QRectF& b) {
    const qreal x = b.x(), y = b.y(), w = b.width(), h = b.height();
    QPainterPath path;
    path.moveTo(x + w * 0.5, y + h * 0.95);
    path.cubicTo(x + w * 0.1, y + h * 0.65, x - w * 0.05, y + h * 0.35, x + w * 0.15, y + h * 0.15);
    path.cubicTo(x + w * 0.3, y - h * 0.02, x + w * 0.48, y + h * 0.08, x + w * 0.5, y + h * 0.28);
    path.cubicTo(x + w * 0.52, y + h * 0.08, x + w * 0.7, y - h * 0.02, x + w * 0.85, y + h * 0.15);
    path.cubicTo(x + w * 1.05, y + h * 0.35, x + w * 0.9, y + h * 0.65, x + w * 0.5, y + h * 0.95);
    path.closeSubpath();
    return path;
}

QPainterPath restartArrow(const QRectF& b) {
    const QPointF c = b.center();
    const qreal r = std::min(b.width(), b.height()) * 0.36;
    const qreal t = r * 0.42;
    QPainterPath arc;
    const QRectF circle(c.x() - r, c.y() - r, 2 * r, 2 * r);
    // Without arcMoveTo() the arc would be joined to the path's origin by a line. The sweep goes
    // counter-clockwise from 70 to 360 degrees, leaving a gap of 70 degrees on the upper right for
    // the arrow head to point into.
    arc.arcMoveTo(circle, 70);
    arc.arcTo(circle, 70, 290);
    QPainterPath ring = stroked(arc, t, Qt::FlatCap);
    // Arrow head at the upper end of the arc, pointing clockwise.
    const qreal a = 70 * std::numbers::pi / 180.0;
    const QPointF tip = polar(c, r, 70);
    const QPointF tangent(std::sin(a), std::cos(a)); // clockwise direction
    const QPointF normal(std::cos(a), -std::sin(a));
    QPainterPath head;
    // The head reaches 1.5 t ahead of the arc's end and 0.3 t back over it. That overlap lets
    // united() fuse it with the flat-cut ring. Its base is 2.5 t wide against the ring's t.
    head.moveTo(tip + tangent * (t * 1.5));
    head.lineTo(tip - tangent * (t * 0.3) + normal * (t * 1.25));
    head.lineTo(tip - tangent * (t * 0.3) - normal * (t * 1.25));
    head.closeSubpath();
    return ring.united(head).simplified();
}

QPainterPath person(const QRectF& b) {
    const qreal w = b.width(), h = b.height();
    QPainterPath path;
    // The head spans 0.04 to 0.50 of the height and the shoulders begin at 0.52, so the two shapes
    // stay separate with a narrow slit between them.
    path.addEllipse(QPointF(b.x() + w * 0.5, b.y() + h * 0.27), w * 0.21, h * 0.23);
    QPainterPath body;
    body.moveTo(b.x() + w * 0.08, b.bottom());
    body.cubicTo(b.x() + w * 0.08, b.y() + h * 0.55, b.x() + w * 0.3, b.y() + h * 0.52,
                 b.x() + w * 0.5, b.y() + h * 0.52);
    body.cubicTo(b.x() + w * 0.7, b.y() + h * 0.52, b.x() + w * 0.92, b.y() + h * 0.55,
                 b.x() + w * 0.92, b.bottom());
    body.closeSubpath();
    return path.united(body).simplified();
}

QPainterPath twoPersons(const QRectF& b) {
    const qreal w = b.width(), h = b.height();
    const QPainterPath back =
        person(QRectF(b.x() + w * 0.38, b.y(), w * 0.62, h * 0.86)).translated(0, 0);
    const QPainterPath front = person(QRectF(b.x(), b.y() + h * 0.14, w * 0.68, h * 0.86));
    // A thin gap between the two figures keeps them apart.
    QPainterPathStroker s;
    // The stroke straddles the front figure's outline, so only half its width, 0.035 w, is left as
    // clearance outside it.
    s.setWidth(w * 0.07);
    const QPainterPath gap = s.createStroke(front);
    // The front figure is also subtracted because the stroke covers only its edge. It has to be
    // added back last, after the back figure has been cut clear of it.
    return back.subtracted(gap).subtracted(front).united(front).simplified();
}

QPainterPath gear(const QRectF& b) {
    const QPointF c = b.center();
    const qreal r = std::min(b.width(), b.height()) * 0.5;
    QPainterPath path;
    path.addEllipse(c, r * 0.72, r * 0.72);
    const int teeth = 8;
    for (int i = 0; i < teeth; ++i) {
        QPainterPath tooth;
        // The tooth is built pointing up around the origin. It spans 0.5 r to r, so its root is
        // buried in the 0.72 r disc while staying clear of the 0.3 r hole.
        tooth.addRoundedRect(QRectF(-r * 0.17, -r, r * 0.34, r * 0.5), r * 0.06, r * 0.06);
        QTransform t;
        // QTransform applies the latest call first: the tooth turns about the origin and only then
        // moves to the centre. Swapping the calls would swing the centre itself around.
        t.translate(c.x(), c.y());
        t.rotate(i * 360.0 / teeth);
        path = path.united(t.map(tooth));
    }
    QPainterPath hole;
    hole.addEllipse(c, r * 0.3, r * 0.3);
    return path.subtracted(hole).simplified();
}

QPainterPath briefcase(const QRectF& b) {
    const qreal w = b.width(), h = b.height();
    QPainterPath body;
    const QRectF box(b.x(), b.y() + h * 0.25, w, h * 0.75);
    body.addRoundedRect(box, w * 0.1, w * 0.1);
    QPainterPath handle;
    handle.addRoundedRect(QRectF(b.x() + w * 0.32, b.y(), w * 0.36, h * 0.34), w * 0.08, w * 0.08);
    QPainterPath handleHole;
    handleHole.addRoundedRect(QRectF(b.x() + w * 0.39, b.y() + h * 0.08, w * 0.22, h * 0.3),
                              w * 0.04, w * 0.04);
    QPainterPath band;
    band.addRect(QRectF(b.x(), b.y() + h * 0.52, w, h * 0.07));
    QPainterPath clasp;
    clasp.addRoundedRect(QRectF(b.x() + w * 0.43, b.y() + h * 0.47, w * 0.14, h * 0.17), 1, 1);
    // The hole is cut from the handle before the union. It reaches down to 0.38 h, below the
    // body's top at 0.25 h, and would otherwise notch the body.
    QPainterPath path = body.united(handle.subtracted(handleHole));
    // The band splits the body between 0.52 and 0.59 of the height. The clasp, from 0.47 to 0.64,
    // is added afterwards so that it bridges the split instead of being cut by it.
    return path.subtracted(band).united(clasp).simplified();
}

QPainterPath minimise(const QRectF& b) {
    QPainterPath path;
    const qreal t = b.height() * 0.2;
    // A corner radius of half the thickness gives the bar fully rounded ends.
    path.addRoundedRect(QRectF(b.x(), b.bottom() - t, b.width(), t), t / 2, t / 2);
    return path;
}

QPainterPath fullscreen(const QRectF& b) {
    const qreal l = b.width() * 0.3;
    const qreal t = b.width() * 0.15;
    QPainterPath lines;
    const QPointF corners[4] = {b.topLeft(), b.topRight(), b.bottomRight(), b.bottomLeft()};
    const QPointF dirs[4] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    for (int i = 0; i < 4; ++i) {
        // Each corner moves inwards by half the stroke width so the stroke's outer edge lands on
        // b. For a width of 100, t is 15, the corner sits 7.5 in and the arms end 37.5 in.
        const QPointF k = corners[i] + QPointF(dirs[i].x() * t / 2, dirs[i].y() * t / 2);
        lines.moveTo(k + QPointF(dirs[i].x() * l, 0));
        lines.lineTo(k);
        lines.lineTo(k + QPointF(0, dirs[i].y() * l));
    }
    return stroked(lines, t, Qt::FlatCap);
}

// The lines run from corner to corner, so the round caps extend thickness / 2 beyond b. Callers
// have to leave that much room.
QPainterPath cross(const QRectF& b, qreal thickness) {
    QPainterPath lines;
    lines.moveTo(b.topLeft());
    lines.lineTo(b.bottomRight());
    lines.moveTo(b.topRight());
    lines.lineTo(b.bottomLeft());
    return stroked(lines, thickness);
}

QPainterPath globe(const QRectF& b) {
    const QPointF c = b.center();
    const qreal r = std::min(b.width(), b.height()) * 0.5;
    const qreal t = r * 0.16;
    QPainterPath lines;
    // Insetting by t / 2 puts the outer edge of the stroked ring exactly at r.
    lines.addEllipse(c, r - t / 2, r - t / 2);
    lines.addEllipse(c, (r - t / 2) * 0.45, r - t / 2);
    lines.moveTo(c.x(), c.y() - r + t / 2);
    lines.lineTo(c.x(), c.y() + r - t / 2);
    lines.moveTo(c.x() - r + t / 2, c.y());
    lines.lineTo(c.x() + r - t / 2, c.y());
    const qreal py = r * 0.5;
    // The circle's half-chord at this height is 0.866 r. Taking off 0.6 t leaves about 0.77 r, so
    // the flat ends hide under the ring without poking through its outer edge.
    const qreal px = std::sqrt(r * r - py * py) - t * 0.6;
    lines.moveTo(c.x() - px, c.y() - py);
    lines.lineTo(c.x() + px, c.y() - py);
    lines.moveTo(c.x() - px, c.y() + py);
    lines.lineTo(c.x() + px, c.y() + py);
    return stroked(lines, t, Qt::FlatCap);
}

QPainterPath stopwatch(const QRectF& b) {
    // Reserves height above the case for the knob. For a box 100 high and wide enough, r is 43,
    // the case starts at 14 and the knob at about 1.
    const qreal r = std::min(b.width(), b.height() * 0.86) * 0.5;
    const QPointF c(b.center().x(), b.bottom() - r);
    const qreal t = r * 0.2;
    QPainterPath path;
    path.addEllipse(c, r, r);
    QPainterPath face;
    face.addEllipse(c, r - t, r - t);
    path = path.subtracted(face);
    QPainterPath knob;
    knob.addRoundedRect(QRectF(c.x() - r * 0.2, c.y() - r * 1.3, r * 0.4, r * 0.3), 1, 1);
    knob.addRect(QRectF(c.x() - r * 0.08, c.y() - r * 1.1, r * 0.16, r * 0.2));
    QPainterPath hands;
    hands.moveTo(c);
    hands.lineTo(c.x(), c.y() - r * 0.62);
    hands.moveTo(c);
    // A negative angle points below the horizontal, so this shorter hand leans 20 degrees down to
    // the right.
    hands.lineTo(polar(c, r * 0.5, -20));
    path = path.united(knob).united(stroked(hands, t * 0.9));
    QPainterPath hub;
    hub.addEllipse(c, t * 0.8, t * 0.8);
    return path.united(hub).simplified();
}

QPainterPath bomb(const QRectF& b) {
    const qreal s = std::min(b.width(), b.height());
    const QPointF c(b.x() + s * 0.44, b.bottom() - s * 0.42);
    const qreal r = s * 0.4;
    QPainterPath path;
    path.addEllipse(c, r, r);
    QPainterPath neck;
    QTransform t;
    t.translate(c.x(), c.y());
    // Positive angles turn clockwise on screen, taking the upright neck to the upper right. It
    // starts at 0.77 r from the centre, inside the ball, so the union leaves no gap.
    t.rotate(45);
    neck.addRoundedRect(QRectF(-r * 0.3, -r * 1.22, r * 0.6, r * 0.45), 1, 1);
    path = path.united(t.map(neck));
    QPainterPath fuse;
    // This point is about 1.02 r from the centre on the same diagonal, inside the neck, so the
    // fuse grows out of it.
    const QPointF start = c + QPointF(r * 0.72, -r * 0.72);
    fuse.moveTo(start);
    fuse.quadTo(start + QPointF(s * 0.05, -s * 0.18), start + QPointF(s * 0.2, -s * 0.14));
    return path.united(stroked(fuse, s * 0.07)).simplified();
}

} // namespace art::icons
