// The main window's background: a rounded night-blue window with glass panels for the
// preview, the score, the score list, the levels and the bonuses, the board's frame and tray,
// and the game's title. The program draws balls, the score and the list rows itself.
#include "layout.h"
#include "paint.h"
#include "pictures.h"

#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {

namespace {

// Paints one window-sized picture in layers, from back to front, and returns it as a QImage.
// makeBackground lays down the sky, blurred marbles, noise and sparkles first, then the window
// edge, title, board and panels; the panels are partly see-through, so the order shows in the
// result. One random generator with a fixed seed runs through the scattered layers, so the order
// and number of draws decide where things land. The helpers share the caller's QPainter and can
// leave its pen and brush changed for the next step. The rectangles below are both places to paint
// and areas that sparkles avoid.
const QRectF windowShape(1, 1, layout::windowWidth - 2, layout::windowHeight - 2);

// Panels of the left column and the bonus panel.
const QRectF previewPanel(20, 126, 184, 94);
const QRectF scorePanel(20, 254, 184, 84);
// Lies inside scorePanel, 18 units in from its left and right edges (38 - 20 and 204 - 186), so
// the two have to be moved together.
const QRectF scoreDisplay(38, 287, 148, 44);
const QRectF listPanel(5, 350, 206, 302);
const QRectF levelPanel(46, 668, 126, 68);
const QRectF bonusPanel(794, 144, 214, 332);
const QRectF windowBar(873, 9, 137, 49);
const QRectF boardFrame(209, 116, 536, 534);

void fillSky(QPainter& p) {
    QLinearGradient sky(0, 0, 0, layout::windowHeight);
    sky.setColorAt(0, pal::nightTop);
    sky.setColorAt(0.45, pal::nightMid);
    sky.setColorAt(1, pal::nightBottom);
    p.fillRect(QRectF(0, 0, layout::windowWidth, layout::windowHeight), sky);

    // Two coloured glows give the night some depth.
    struct Glow {
        QPointF at;
        qreal radius;
        QColor colour;
    };
    const Glow glows[] = {
        {{120, 90}, 460, QColor(40, 150, 170, 70)},
        {{930, 700}, 520, QColor(170, 60, 150, 62)},
        {{520, 380}, 420, QColor(90, 90, 200, 40)},
    };
    for (const Glow& g : glows) {
        QRadialGradient rg(g.at, g.radius);
        rg.setColorAt(0, g.colour);
        rg.setColorAt(1, withAlpha(g.colour, 0));
        p.fillRect(QRectF(0, 0, layout::windowWidth, layout::windowHeight), rg);
    }
}

// Out-of-focus marbles far behind the board.
void bokeh(QPainter& p, Rng& rng) {
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 46; ++i) {
        const QPointF c(rng.range(0, layout::windowWidth), rng.range(0, layout::windowHeight));
        const qreal r = rng.range(12, 64);
        // Gives codes 1 to 7 while uniform() stays below 1: 0.5 becomes int(3.5) = 3, so code 4.
        // Code 8, the black ball, is left out.
        const QColor base = ballColour(1 + int(rng.uniform() * 7));
        const int alpha = int(rng.range(10, 30));
        QRadialGradient g(c, r);
        g.setColorAt(0, withAlpha(base, alpha));
        g.setColorAt(0.8, withAlpha(base, alpha * 3 / 4));
        g.setColorAt(1, withAlpha(base, 0));
        p.setBrush(g);
        p.drawEllipse(c, r, r);
    }
}

// Tells whether a point lies in one of the areas after they are grown by 8 units. Just the
// sparkle's centre is tested; its size is at most 4.2, so the margin keeps the tips off the
// panels. With previewPanel's top at 126, y = 118 is still busy and y = 117 is not.
bool busy(QPointF pt) {
    const QRectF areas[] = {previewPanel,
                            scorePanel,
                            listPanel,
                            levelPanel,
                            bonusPanel,
                            windowBar,
                            boardFrame,
                            QRectF(205, 664, 195, 62),
                            QRectF(735, 476, 285, 250)};
    for (const QRectF& a : areas)
        if (a.adjusted(-8, -8, 8, 8).contains(pt)) return true;
    return false;
}

void sparkles(QPainter& p, Rng& rng) {
    for (int i = 0; i < 140; ++i) {
        const QPointF c(rng.range(16, layout::windowWidth - 16),
                        rng.range(16, layout::windowHeight - 16));
        const qreal size = rng.range(1.2, 4.2);
        const int alpha = int(rng.range(40, 150));
        // The test follows this sparkle's random draws, so a skipped one uses up as many numbers
        // as a painted one. Changing the areas adds or removes sparkles without moving the others.
        if (busy(c)) continue;
        p.fillPath(icons::star(c, size, size * 0.25, 4), QColor(255, 236, 200, alpha));
    }
}

void grain(QImage& img, Rng& rng) {
    for (int y = 0; y < img.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb v = row[x];
            // Skips the empty corners and the half-covered pixels along the clip edge. At full
            // alpha the stored channels equal the plain colour; in a premultiplied pixel with less
            // alpha, added noise could lift a channel above its alpha.
            if (qAlpha(v) != 255) continue;
            // One offset from -2 to 2 serves all three channels, so brightness shifts rather than
            // hue. A remainder of 4 gives +2, and a channel at 254 is clamped to 255.
            const int n = int(rng.next() % 5) - 2;
            auto c = [n](int ch) { return std::clamp(ch + n, 0, 255); };
            row[x] = qRgba(c(qRed(v)), c(qGreen(v)), c(qBlue(v)), 255);
        }
    }
}

void heading(QPainter& p, const QString& text, QPointF centre, qreal px, qreal room) {
    const QPainterPath path = centredTextPath(text, comic(px), centre, room);
    dropShadow(p, path, QPointF(0, 1.5), 1, QColor(0, 0, 10, 200));
    QLinearGradient g(0, centre.y() - px / 2, 0, centre.y() + px / 2);
    g.setColorAt(0, QColor(255, 232, 200));
    g.setColorAt(1, pal::peach.darker(112));
    p.fillPath(path, g);
}

void glassPanel(QPainter& p, const QRectF& r, qreal radius, const QString& title = {},
                qreal titlePx = 18) {
    const QPainterPath path = roundedRect(r, radius);
    dropShadow(p, path, QPointF(0, 5), 6, QColor(0, 0, 12, 150));
    p.fillPath(path, QColor(12, 14, 38, 150));
    QLinearGradient sheen(0, r.top(), 0, r.bottom());
    sheen.setColorAt(0, QColor(255, 255, 255, 34));
    sheen.setColorAt(0.3, QColor(255, 255, 255, 14));
    sheen.setColorAt(1, QColor(255, 255, 255, 6));
    p.fillPath(path, sheen);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(253, 207, 156, 110), 1.3));
    p.drawPath(path);
    QLinearGradient inner(0, r.top(), 0, r.bottom());
    inner.setColorAt(0, QColor(255, 255, 255, 60));
    inner.setColorAt(0.25, QColor(255, 255, 255, 0));
    p.setPen(QPen(QBrush(inner), 1.0));
    p.drawPath(roundedRect(r.adjusted(1.5, 1.5, -1.5, -1.5), radius - 1.5));
    // The heading may use the width between the rounded corners: 184 - 2 * 14 = 156 units for the
    // preview panel.
    if (!title.isEmpty())
        heading(p, title, QPointF(r.center().x(), r.top() + 15), titlePx, r.width() - 2 * radius);
}

// A dark recess for something the program shows (a countdown, a ball picture).
void inset(QPainter& p, const QPainterPath& path, int alpha = 150) {
    p.fillPath(path, QColor(6, 7, 22, alpha));
    innerShadow(p, path, QPointF(0, 1.5), 1, QColor(0, 0, 0, 160));
    QLinearGradient edge(0, path.boundingRect().top(), 0, path.boundingRect().bottom());
    edge.setColorAt(0, QColor(0, 0, 0, 60));
    edge.setColorAt(1, QColor(253, 207, 156, 90));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(edge), 1.0));
    p.drawPath(path);
}

void smallLabel(QPainter& p, const QString& text, QPointF centre) {
    // The labels stand under the Random and the bomb buttons, 87 pixels apart.
    drawCentredText(p, QRectF(centre.x() - 42, centre.y() - 10, 84, 20), text, comic(12),
                    QColor(253, 207, 156, 215), QColor(0, 0, 12, 200));
}

void board(QPainter& p) {
    const QPainterPath frame = roundedRect(boardFrame, 15);
    dropShadow(p, frame, QPointF(0, 7), 9, QColor(0, 0, 10, 190));
    QLinearGradient body(0, boardFrame.top(), 0, boardFrame.bottom());
    body.setColorAt(0, QColor(104, 112, 186));
    body.setColorAt(0.5, QColor(62, 68, 132));
    body.setColorAt(1, QColor(40, 44, 96));
    p.fillPath(frame, body);
    p.setBrush(Qt::NoBrush);
    QLinearGradient rim(0, boardFrame.top(), 0, boardFrame.bottom());
    rim.setColorAt(0, QColor(255, 226, 170));
    rim.setColorAt(1, QColor(184, 120, 60));
    p.setPen(QPen(QBrush(rim), 1.6));
    // The pen is 1.6 wide and centred on its path, so moving the path in by half of that, 0.8,
    // keeps the rim inside the frame's edge.
    p.drawPath(roundedRect(boardFrame.adjusted(0.8, 0.8, -0.8, -0.8), 14));

    const QPainterPath tray = roundedRect(layout::trayVisible, 7);
    QRadialGradient floor(layout::trayVisible.center(), 380);
    floor.setColorAt(0, QColor(30, 33, 72));
    floor.setColorAt(1, pal::tray);
    p.fillPath(tray, floor);
    innerShadow(p, tray, QPointF(0, 3), 3, QColor(0, 0, 0, 200));
    QLinearGradient lip(0, layout::trayVisible.top(), 0, layout::trayVisible.bottom());
    lip.setColorAt(0, QColor(0, 0, 0, 120));
    lip.setColorAt(1, QColor(255, 255, 255, 70));
    p.setPen(QPen(QBrush(lip), 1.0));
    // The path lies 0.5 outside the tray and the pen is 1 wide, so the lip covers none of the
    // recess. The brush must still be empty here, or drawPath would paint over the tray.
    p.drawPath(roundedRect(QRectF(layout::trayVisible).adjusted(-0.5, -0.5, 0.5, 0.5), 7.5));
}

void title(QPainter& p) {
    const QPointF centre(layout::board.center().x() + 1, 64);
    const QFont font = comic(84);
    const QPainterPath text = centredTextPath("Marblix", font, centre);
    dropShadow(p, text, QPointF(0, 6), 6, QColor(0, 0, 10, 200));
    outerGlow(p, text, 10, QColor(255, 170, 80, 70));
    QPainterPathStroker stroker;
    stroker.setWidth(7);
    stroker.setJoinStyle(Qt::RoundJoin);
    // createStroke returns just a band along the letter edges, 3.5 units to either side. United
    // with the letters it becomes one solid plate, which shows as a border once the gradient text
    // lies on it.
    const QPainterPath outline = stroker.createStroke(text).united(text);
    p.fillPath(outline, QColor(72, 30, 8));
    const QRectF b = text.boundingRect();
    QLinearGradient fill(0, b.top(), 0, b.bottom());
    fill.setColorAt(0, QColor(255, 246, 200));
    fill.setColorAt(0.35, QColor(255, 208, 96));
    fill.setColorAt(0.7, QColor(244, 146, 40));
    fill.setColorAt(1, QColor(206, 86, 22));
    p.fillPath(text, fill);
    // Gloss over the upper half of the letters.
    p.save();
    // This replaces the window clip, so the gloss rectangle colours the letters alone. The restore
    // brings the window clip back before the sparkles, whose tips may reach past the letters.
    p.setClipPath(text);
    QLinearGradient gloss(0, b.top(), 0, b.center().y());
    gloss.setColorAt(0, QColor(255, 255, 255, 150));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(b.left(), b.top(), b.width(), b.height() * 0.45), gloss);
    p.restore();
    // A few sparkles on the letters.
    const QPointF glints[] = {{b.left() + 18, b.top() + 12},
                              {b.right() - 40, b.top() + 6},
                              {b.center().x() + 30, b.bottom() - 10}};
    const qreal sizes[] = {9, 11, 7};
    for (int i = 0; i < 3; ++i)
        p.fillPath(icons::star(glints[i], sizes[i], sizes[i] * 0.18, 4),
                   QColor(255, 255, 240, 230));
}

// Has to run after the bonus panel's glass is painted, since the glass would otherwise cover these
// recesses and labels.
void bonusPanelDetails(QPainter& p) {
    // The two label boxes are 84 wide and do not touch: the first ends at 837 + 42 = 879, the
    // second starts at 924.5 - 42 = 882.5.
    smallLabel(p, say("Losowy"), QPointF(837, 186));
    smallLabel(p, say("Bomba"), QPointF(924.5, 186));
    // The bomb's drawn colour appears here.
    QPainterPath bombSocket;
    bombSocket.addEllipse(QRectF(layout::imageBonusBomba).adjusted(-1, -1, 1, 1));
    inset(p, bombSocket, 110);
    // The colour that the remove-colour bonus takes.
    QPainterPath colourSocket;
    colourSocket.addEllipse(QRectF(layout::imageBonus7).adjusted(-1, -1, 1, 1));
    inset(p, colourSocket, 130);
    // Countdowns and the number of deletions left.
    inset(p, roundedRect(QRectF(946, 353, 30, 18), 9), 90);
    for (const QRect& label : {layout::labelBonus4, layout::labelBonus6, layout::labelBonus8})
        inset(p, roundedRect(QRectF(label.x() - 1, label.y() + 3, label.width() + 4, 17), 8.5), 90);
    // Thin rules group the panel: draws, instant bonuses, timed bonuses, the super bonus.
    QLinearGradient rule(bonusPanel.left(), 0, bonusPanel.right(), 0);
    // The gradient spans the whole panel but the rule starts 12 units in, so its ends are already
    // faintly visible: 110 * 12 / 107 is an alpha of about 12.
    rule.setColorAt(0, QColor(253, 207, 156, 0));
    rule.setColorAt(0.5, QColor(253, 207, 156, 110));
    rule.setColorAt(1, QColor(253, 207, 156, 0));
    for (qreal y : {228.5, 448.5})
        p.fillRect(QRectF(bonusPanel.left() + 12, y, bonusPanel.width() - 24, 1), rule);
}

} // namespace

QImage makeBackground() {
    QImage img = transparentImage(layout::windowWidth, layout::windowHeight);
    // bokeh, grain and sparkles draw from this one sequence, in that order. The noise takes one
    // number per opaque pixel, so a change to the window size or the marble count also moves the
    // sparkles.
    Rng rng(0x4d61726cu);
    const QPainterPath shape = roundedRect(windowShape, 30);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setClipPath(shape);
        fillSky(p);
        bokeh(p, rng);
    }
    // The block above has ended the first painter, so the pixels are complete and can be written
    // directly. Noise goes in before the edge, text and panels, so none is added to them.
    grain(img, rng);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setClipPath(shape);
    sparkles(p, rng);

    // Window edge: a gold line and a soft dark band inside it.
    p.setClipping(false);
    QLinearGradient edge(0, 0, 0, layout::windowHeight);
    edge.setColorAt(0, QColor(255, 224, 160));
    edge.setColorAt(0.5, QColor(214, 150, 80));
    edge.setColorAt(1, QColor(150, 84, 40));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(edge), 2.0));
    p.drawPath(roundedRect(windowShape.adjusted(1, 1, -1, -1), 29));
    p.setClipPath(shape);
    innerShadow(p, roundedRect(windowShape.adjusted(2, 2, -2, -2), 28), QPointF(0, 0), 6,
                QColor(0, 0, 10, 130));

    title(p);
    board(p);

    glassPanel(p, previewPanel, 14, say("Następne"));
    glassPanel(p, scorePanel, 14, say("Punkty"));
    {
        const QPainterPath display = roundedRect(scoreDisplay, 10);
        QLinearGradient g(0, scoreDisplay.top(), 0, scoreDisplay.bottom());
        g.setColorAt(0, QColor(236, 232, 226));
        g.setColorAt(1, pal::cream);
        p.fillPath(display, g);
        innerShadow(p, display, QPointF(0, 2.5), 2, QColor(40, 30, 20, 150));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(120, 70, 30, 200), 1.0));
        p.drawPath(display);
    }
    glassPanel(p, listPanel, 14, say("Wyniki"));
    {
        // Frame the list picture itself.
        const QRectF list = QRectF(layout::scoreList).adjusted(-1.5, -1.5, 1.5, 1.5);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(120, 70, 30, 220), 1.0));
        p.drawRoundedRect(list, 3, 3);
        p.fillRect(QRectF(layout::scoreList), pal::cream);
    }
    glassPanel(p, levelPanel, 14, say("Poziom"), 16);
    glassPanel(p, bonusPanel, 16, say("Bonusy"), 20);
    bonusPanelDetails(p);
    {
        const QPainterPath bar = roundedRect(windowBar, 16);
        dropShadow(p, bar, QPointF(0, 3), 4, QColor(0, 0, 12, 140));
        p.fillPath(bar, QColor(10, 12, 32, 140));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(253, 207, 156, 80), 1.0));
        p.drawPath(bar);
    }
    {
        const QString tagline = say("Ułóż pięć kulek w jednej linii!");
        drawCentredText(p, QRectF(400, 684, 336, 32), tagline, comic(19, false),
                        QColor(253, 207, 156, 170), QColor(0, 0, 10, 160), {0, 1.5});
    }
    // Ends painting before the image is returned; otherwise p would still be active on img while
    // the return value is made.
    p.end();
    return img;
}

} // namespace art
