// Pictures of the main window's image buttons, four states each, sized as their controls.
#include "layout.h"
#include "paint.h"
#include "pictures.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <functional>

namespace art {

// Renders the button pictures and returns them in a map whose keys are file names such as
// "BtnHelp_up.png". makeButtons joins a control's name with a body rectangle, a Style and a
// Content function. addAllStates looks up the control's size in the layout and has renderButton
// draw the four states, and stateSuffix supplies the state's part of the key. renderButton paints
// the shell that the buttons have in common and then calls the Content function, which adds the
// icon or word inside the body. Coordinates are relative to the button's own picture, not to the
// window.
const char* stateSuffix(ButtonState s) {
    switch (s) {
    case ButtonState::Up:
        return "up";
    case ButtonState::Down:
        return "down";
    case ButtonState::Over:
        return "over";
    case ButtonState::Disabled:
        return "disabled";
    }
    // Reached only when s holds a value that none of the cases names; the picture then counts as
    // the up state.
    return "up";
}

namespace {

// The colours and measurements of a button's shell and ink. The constants below and the dim style
// in makeButtons fill it by position, so a field that is added or moved here has to be added or
// moved in all of them.
struct Style {
    QColor top;
    QColor bottom;
    QColor rim;
    QColor ink;       // icons and words
    QColor inkShadow; // light under engraved ink, dark under raised ink
    qreal radius;     // < 0: a pill (half the body height)
    int shadowBlur;
    qreal shadowOffset;
};

// Besides the big action buttons, this style colours a toggle button in its down state, so
// changing it also changes how the current choice looks.
const Style amber{pal::amberLight,
                  pal::amberDark,
                  QColor(122, 56, 14),
                  QColor(88, 38, 8),
                  QColor(255, 236, 200, 170),
                  14,
                  3,
                  3};
const Style glass{QColor(74, 82, 148),
                  QColor(32, 36, 80),
                  QColor(253, 207, 156, 150),
                  pal::peach,
                  QColor(0, 0, 20, 170),
                  9,
                  2,
                  2};
const Style closeGlass{QColor(214, 84, 78),
                       QColor(122, 28, 38),
                       QColor(255, 196, 170, 190),
                       QColor(255, 244, 236),
                       QColor(70, 0, 10, 170),
                       9,
                       2,
                       2};
const Style teal{QColor(58, 176, 186),
                 QColor(20, 96, 122),
                 QColor(8, 44, 60, 230),
                 QColor(255, 251, 238),
                 QColor(0, 40, 56, 200),
                 -1,
                 1,
                 1.2};
const Style violet{QColor(166, 110, 224),
                   QColor(82, 42, 142),
                   QColor(40, 14, 70, 230),
                   QColor(255, 251, 238),
                   QColor(36, 0, 60, 200),
                   -1,
                   1,
                   1.2};
const Style charcoal{QColor(96, 98, 112),
                     QColor(18, 18, 24),
                     QColor(0, 0, 0, 230),
                     QColor(255, 251, 238),
                     QColor(0, 0, 0, 220),
                     -1,
                     1,
                     1.2};
const Style superGold{QColor(255, 220, 96),
                      QColor(214, 66, 136),
                      QColor(90, 20, 50, 230),
                      QColor(255, 255, 245),
                      QColor(110, 20, 40, 220),
                      -1,
                      1,
                      1.2};
const Style amberPill{pal::amberLight,
                      pal::amberDark,
                      QColor(110, 48, 10, 230),
                      QColor(88, 38, 8),
                      QColor(255, 236, 200, 170),
                      -1,
                      1,
                      1.2};

using Content = std::function<void(QPainter&, const QRectF& body, const Style&)>;

// Fills an icon or word outline in the style's ink, with its one-pixel shadow.
void ink(QPainter& p, const QPainterPath& path, const Style& st, qreal shadowDy = 1.0) {
    p.fillPath(path.translated(0, shadowDy), st.inkShadow);
    p.fillPath(path, st.ink);
}

// A word centred on a button, made smaller when it is wider than the room it has there.
// Words that read the same in every language ("?", "Online") are given no room (0).
void word(QPainter& p, const QString& text, qreal px, QPointF centre, const Style& st,
          qreal room = 0) {
    if (px >= 15) {
        // Comic Neue Bold is light for a button face; a thin outline in the ink thickens it.
        const QPainterPath path = centredTextPath(text, comic(px), centre, room);
        QPainterPathStroker thicken;
        thicken.setWidth(px * 0.05);
        thicken.setJoinStyle(Qt::RoundJoin);
        // The stroke is px * 0.05 wide, 1.1 units at 22 px, half of it outside the letters. It is
        // added after the word was fitted, so a caller's room should leave that much to spare.
        // Uniting the paths first gives the thickened word a single shadow.
        ink(p, path.united(thicken.createStroke(path)), st);
    } else {
        // Without a given room the box is simply 400 wide, far more than the short words drawn
        // this way need.
        const qreal w = room > 0 ? room : 400;
        const QRectF r(centre.x() - w / 2, centre.y() - 20, w, 40);
        drawCentredText(p, r, text, comic(px), st.ink, st.inkShadow, {0, 1});
    }
}

// Renders one state of a button: shadow, body, gloss, rim, content.
// A toggle button shows its down state lit in the amber style: down marks the current choice.
QImage renderButton(QSize size, const QRectF& body, const Style& base, ButtonState state,
                    const Content& content, bool toggle = false) {
    // A disabled button is drawn exactly like the up state, and the finished picture is dimmed at
    // the end, so the branches below need to know just three looks.
    const ButtonState look = state == ButtonState::Disabled ? ButtonState::Up : state;
    const bool down = look == ButtonState::Down;
    const bool over = look == ButtonState::Over;
    Style st = base;
    // The amber style brings its colours and ink, but the radius and shadow stay those of the
    // button's own style. Without that, a glass toggle with radius 9 would change to amber's 14
    // and alter its shape when chosen.
    if (toggle && down) {
        st = amber;
        st.radius = base.radius;
        st.shadowBlur = base.shadowBlur;
        st.shadowOffset = base.shadowOffset;
    }
    QImage img = transparentImage(size.width(), size.height());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // A negative radius stands for a pill: a body 17 high gets 8.5, so its ends become half
    // circles.
    const qreal radius = st.radius < 0 ? body.height() / 2 : st.radius;
    const QPainterPath path = roundedRect(body, radius);

    if (down) {
        // A pressed button sits closer to the surface, so its shadow shrinks: amber's offset of 3
        // becomes 1.05 and its blur 3 / 2 = 1. For pills 1 / 2 is 0, which max raises to 1.
        dropShadow(p, path, QPointF(0, st.shadowOffset * 0.35), std::max(1, st.shadowBlur / 2),
                   QColor(0, 0, 10, 120));
    } else {
        dropShadow(p, path, QPointF(0, st.shadowOffset), st.shadowBlur, QColor(0, 0, 10, 160));
    }
    // The glow is painted before the body, which then covers its inner part and leaves a halo
    // outside the edge.
    if (over) outerGlow(p, path, std::max(1, st.shadowBlur), QColor(255, 214, 150, 150));

    QColor top = st.top;
    QColor bottom = st.bottom;
    if (over) {
        top = mix(top, Qt::white, 0.18);
        bottom = mix(bottom, Qt::white, 0.12);
    } else if (down && !toggle) {
        top = st.top.darker(118);
        bottom = st.bottom.darker(105);
    }
    QLinearGradient g(0, body.top(), 0, body.bottom());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillPath(path, g);

    p.save();
    p.setClipPath(path);
    // Gloss on the upper half.
    const int glossAlpha = down ? 40 : (over ? 120 : 95);
    QLinearGradient gloss(0, body.top(), 0, body.center().y());
    gloss.setColorAt(0, QColor(255, 255, 255, glossAlpha));
    gloss.setColorAt(1, QColor(255, 255, 255, 8));
    p.fillPath(
        roundedRect(QRectF(body.left() + 1, body.top() + 1, body.width() - 2, body.height() * 0.5),
                    std::max(0.0, radius - 1)),
        gloss);
    // The clip has to go before the rim is drawn. The rim's pen is centred on the body's edge, so
    // a clip to the same path would cut off its outer half.
    p.restore();
    // The pressed-in shadow grows with the button: a body 90 high gets an offset of 5 and a blur
    // of 5, while a low pill falls back to 1 for both.
    if (down)
        innerShadow(p, path, QPointF(0, std::max(1.0, body.height() / 18)),
                    std::max(1, int(body.height() / 16)), QColor(0, 0, 0, 150));

    // Rim, and a thin light line just inside it at the top.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(over ? mix(st.rim, QColor(255, 226, 180), 0.6) : st.rim, 1.0));
    p.drawPath(path);
    QLinearGradient inner(0, body.top(), 0, body.bottom());
    inner.setColorAt(0, QColor(255, 255, 255, down ? 30 : 110));
    inner.setColorAt(0.5, QColor(255, 255, 255, 0));
    p.setPen(QPen(QBrush(inner), 1.0));
    p.drawPath(roundedRect(body.adjusted(1, 1, -1, -1), std::max(0.0, radius - 1)));

    // Shifts the content down by one unit, but not the shell already painted. The body rectangle
    // passed on stays the same, so content functions need not know about the state.
    if (down) p.translate(0, 1);
    // Content receives st rather than base, so an icon drawn with ink() turns amber-style on a
    // chosen toggle. It is drawn unclipped and with the pen left from the inner line, so code that
    // uses drawPath or drawEllipse has to set its own pen and brush.
    content(p, body, st);
    p.end();
    // Painting has ended on the line above, so dimmed() works on a complete picture.
    return state == ButtonState::Disabled ? dimmed(img) : img;
}

void addAllStates(std::map<QString, QImage>& out, const char* name, const QRectF& body,
                  const Style& st, const Content& content, bool toggle = false) {
    const QSize size = layout::buttonRect(name).size();
    for (ButtonState s :
         {ButtonState::Up, ButtonState::Down, ButtonState::Over, ButtonState::Disabled}) {
        // The name serves both for the layout lookup and for the key, so the two cannot drift
        // apart. Adding a name a second time replaces its earlier pictures.
        out[QString("%1_%2.png").arg(QLatin1String(name), QLatin1String(stateSuffix(s)))] =
            renderButton(size, body, st, s, content, toggle);
    }
}

// Turns four margins, given as left, top, right, bottom, into a rectangle within the button's
// picture. A control of 30 by 20 with margins 1, 1, 1, 3 gives a body at (1, 1) that is 28 by 16.
// The space around the body is where shadow and glow can show, which is why the bottom margins are
// the larger ones.
QRectF bodyOf(const char* name, qreal left, qreal top, qreal right, qreal bottom) {
    const QRect r = layout::buttonRect(name);
    return QRectF(left, top, r.width() - left - right, r.height() - top - bottom);
}

void die(QPainter& p, const QRectF& box) {
    p.save();
    QLinearGradient g(0, box.top(), 0, box.bottom());
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, QColor(222, 214, 240));
    p.setPen(QPen(QColor(70, 30, 10, 220), 0.8));
    p.setBrush(g);
    p.drawRoundedRect(box, box.width() * 0.22, box.width() * 0.22);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 30, 40));
    const qreal d = box.width() * 0.13;
    const QPointF c = box.center();
    const qreal o = box.width() * 0.26;
    // Draws a five: the centre and four corners. A pip reaches 0.26 + 0.13 = 0.39 of the width
    // from the centre, so the pips stay inside the face, whose edge is at 0.5.
    for (QPointF pt :
         {c, c + QPointF(-o, -o), c + QPointF(o, o), c + QPointF(o, -o), c + QPointF(-o, o)})
        p.drawEllipse(pt, d, d);
    p.restore();
}

void smiley(QPainter& p, const QRectF& box) {
    p.save();
    const QPointF c = box.center();
    const qreal r = box.width() / 2;
    QRadialGradient g(c + QPointF(-r * 0.3, -r * 0.4), r * 1.4);
    g.setColorAt(0, QColor(255, 246, 170));
    g.setColorAt(0.6, QColor(250, 206, 50));
    g.setColorAt(1, QColor(214, 140, 20));
    p.setPen(QPen(QColor(110, 60, 0), 0.9));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 40, 0));
    p.drawEllipse(c + QPointF(-r * 0.35, -r * 0.22), r * 0.12, r * 0.17);
    p.drawEllipse(c + QPointF(r * 0.35, -r * 0.22), r * 0.12, r * 0.17);
    QPainterPath smile;
    smile.moveTo(c + QPointF(-r * 0.5, r * 0.15));
    // The control point at 0.75 r only pulls the curve; its lowest point, in the middle, is at
    // (0.15 + 0.75) / 2 = 0.45 r below the centre.
    smile.quadTo(c + QPointF(0, r * 0.75), c + QPointF(r * 0.5, r * 0.15));
    p.setPen(QPen(QColor(80, 40, 0), r * 0.16, Qt::SolidLine, Qt::RoundCap));
    // Without this the brown brush of the eyes would fill the open curve and turn the smile into a
    // solid shape.
    p.setBrush(Qt::NoBrush);
    p.drawPath(smile);
    p.restore();
}

// Seven small marbles in a flower: the seven colours of the normal level.
void sevenColours(QPainter& p, const QRectF& box) {
    p.save();
    const QPointF c = box.center();
    const qreal ring = box.width() * 0.32;
    const qreal r = box.width() * 0.15;
    for (int i = 0; i < 7; ++i) {
        QPointF pt = c;
        if (i > 0) {
            // Marble 0 stays in the centre and the other six go round it in steps of 60 degrees.
            // Subtracting a quarter turn puts marble 1 at the top, and since y grows downwards the
            // rest follow clockwise. In a box 22 wide the ring is 7.04 and a marble's radius 3.3,
            // so neighbours stand 7.04 apart, just more than their 6.6 diameter.
            const qreal a = (i - 1) * 60.0 * 3.14159265 / 180.0 - 3.14159265 / 2;
            pt = c + QPointF(ring * std::cos(a), ring * std::sin(a));
        }
        const QColor base = ballColour(i + 1);
        QRadialGradient g(pt + QPointF(-r * 0.35, -r * 0.4), r * 1.3);
        g.setColorAt(0, mix(base, Qt::white, 0.55));
        g.setColorAt(0.5, base);
        g.setColorAt(1, base.darker(220));
        p.setPen(QPen(QColor(10, 10, 30, 160), 0.5));
        p.setBrush(g);
        p.drawEllipse(pt, r, r);
    }
    p.restore();
}

} // namespace

std::map<QString, QImage> makeButtons() {
    std::map<QString, QImage> out;

    // Big action buttons: amber, an icon above a word.
    addAllStates(
        out, "BtnRestart", bodyOf("BtnRestart", 6, 4, 6, 8), amber,
        [](QPainter& p, const QRectF& b, const Style& st) {
            ink(p, icons::restartArrow(QRectF(b.center().x() - 24, b.top() + 4, 48, 44)), st);
            word(p, "Restart", 22, QPointF(b.center().x(), b.bottom() - 17), st, b.width() - 8);
        });
    addAllStates(out, "BtnUserChange", bodyOf("BtnUserChange", 9, 4, 5, 8), amber,
                 [](QPainter& p, const QRectF& b, const Style& st) {
                     ink(p, icons::twoPersons(QRectF(b.center().x() - 24, b.top() + 10, 48, 42)),
                         st);
                     word(p, say("Zmień Gracza"), 17, QPointF(b.center().x(), b.bottom() - 17), st,
                          b.width() - 8);
                 });
    addAllStates(out, "BtnSetting", bodyOf("BtnSetting", 5, 3, 5, 7), amber,
                 [](QPainter& p, const QRectF& b, const Style& st) {
                     ink(p, icons::gear(QRectF(b.left() + 12, b.center().y() - 13, 26, 26)), st);
                     // Right of the gear: the room is twice the way to the nearer edge.
                     const qreal x = b.center().x() + 18;
                     // The gear ends 38 units in, and the word may begin at 40. In a body 160 wide
                     // x is 98 and both distances are 58, so the room is 116. The offset of 18 is
                     // what balances the two sides; change it together with the 40 and the 4.
                     word(p, say("Ustawienia"), 20, QPointF(x, b.center().y()), st,
                          2 * std::min(x - (b.left() + 40), b.right() - 4 - x));
                 });
    // Hide from the boss: a quieter glass panel, it is not part of the game.
    addAllStates(out, "BtnHide2", bodyOf("BtnHide2", 10, 8, 10, 12), glass,
                 [](QPainter& p, const QRectF& b, const Style& st) {
                     ink(p, icons::briefcase(QRectF(b.left() + 22, b.center().y() - 24, 56, 46)),
                         st, 1.5);
                     // Right of the briefcase: the room is twice the way to the nearer edge.
                     const qreal x = b.center().x() + 36;
                     // The briefcase ends 78 units in, and the word may begin at 80. In a body 240
                     // wide x is 156, with 76 units to the left and 78 to the right, so the room
                     // is 2 * 76 = 152.
                     const qreal room = 2 * std::min(x - (b.left() + 80), b.right() - 6 - x);
                     word(p, say("Schowaj"), 38, QPointF(x, b.center().y() - 8), st, room);
                     // A copy of the style with a fainter ink for the second line; the values must
                     // stand in the order of Style's fields.
                     const Style dim{st.top,       st.bottom, st.rim,        withAlpha(st.ink, 190),
                                     st.inkShadow, st.radius, st.shadowBlur, st.shadowOffset};
                     word(p, say("szef idzie!"), 17, QPointF(x, b.center().y() + 26), dim, room);
                 });

    // Window buttons.
    addAllStates(out, "BtnHide", bodyOf("BtnHide", 2, 2, 2, 4), glass,
                 [](QPainter& p, const QRectF& b, const Style& st) {
                     ink(p, icons::minimise(QRectF(b.center().x() - 8, b.center().y() - 6, 16, 14)),
                         st);
                 });
    addAllStates(
        out, "BtnFullscreen", bodyOf("BtnFullscreen", 2, 2, 2, 4), glass,
        [](QPainter& p, const QRectF& b, const Style& st) {
            ink(p, icons::fullscreen(QRectF(b.center().x() - 8, b.center().y() - 8, 16, 16)), st);
        });
    addAllStates(
        out, "BtnClose", bodyOf("BtnClose", 2, 2, 2, 4), closeGlass,
        [](QPainter& p, const QRectF& b, const Style& st) {
            ink(p, icons::cross(QRectF(b.center().x() - 6, b.center().y() - 6, 12, 12), 3.4), st);
        });

    addAllStates(out, "BtnHelp", bodyOf("BtnHelp", 2, 2, 2, 4), glass,
                 [](QPainter& p, const QRectF& b, const Style& st) {
                     word(p, "?", 22, QPointF(b.center().x(), b.center().y() + 0.5), st);
                 });

    // Score-list views; the chosen one is down.
    addAllStates(
        out, "BtnListOnline", bodyOf("BtnListOnline", 1, 1, 1, 3), glass,
        [](QPainter& p, const QRectF& b, const Style& st) {
            ink(p, icons::globe(QRectF(b.left() + 5, b.center().y() - 7, 14, 14)), st);
            // Centres the word between the globe, which ends 19 units in, and a point 3 units
            // before the right edge: in a body 62 wide that is 19 + 40 / 2 = 39.
            word(p, "Online", 12, QPointF(b.left() + 5 + 14 + (b.width() - 22) / 2, b.center().y()),
                 st);
        },
        true);
    addAllStates(
        out, "BtnListALL", bodyOf("BtnListALL", 1, 1, 1, 3), glass,
        [](QPainter& p, const QRectF& b, const Style& st) {
            ink(p, icons::twoPersons(QRectF(b.left() + 5, b.center().y() - 7, 16, 14)), st);
            word(p, "ALL", 12, QPointF(b.left() + 21 + (b.width() - 23) / 2, b.center().y()), st);
        },
        true);
    addAllStates(
        out, "BtnListOne", bodyOf("BtnListOne", 1, 1, 1, 3), glass,
        [](QPainter& p, const QRectF& b, const Style& st) {
            // The rest is left free for the button's caption, the current player's name.
            ink(p, icons::person(QRectF(b.left() + 6, b.center().y() - 7, 13, 14)), st);
        },
        true);

    // Levels: normal (seven colours), training (the clock), children's (a smile).
    addAllStates(
        out, "BtnLevel1", bodyOf("BtnLevel1", 1, 1, 1, 3), glass,
        [](QPainter& p, const QRectF& b, const Style&) {
            // The marbles bring their own colours and ignore the style, so they look the same on
            // glass and on amber; just the shell shows that this level is chosen.
            sevenColours(p, QRectF(b.center().x() - 11, b.center().y() - 11, 22, 22));
        },
        true);
    addAllStates(
        out, "BtnLevel2", bodyOf("BtnLevel2", 1, 1, 1, 3), glass,
        [](QPainter& p, const QRectF& b, const Style& st) {
            ink(p, icons::stopwatch(QRectF(b.center().x() - 9, b.center().y() - 10, 18, 20)), st);
        },
        true);
    addAllStates(
        out, "BtnLevel3", bodyOf("BtnLevel3", 1, 1, 1, 3), glass,
        [](QPainter& p, const QRectF& b, const Style&) {
            smiley(p, QRectF(b.center().x() - 9.5, b.center().y() - 9.5, 19, 19));
        },
        true);

    // Bonus panel. The random bonus and the bomb leave room for their captions (the chance
    // level or the clock, the bomb points); the buttons whose right end carries a countdown
    // label or the colour picture stop short of it.
    addAllStates(out, "Bonus1", bodyOf("Bonus1", 1, 0.5, 1, 2.5), amberPill,
                 [](QPainter& p, const QRectF& b, const Style&) {
                     die(p, QRectF(b.left() + 3, b.center().y() - 6, 12, 12));
                 });
    addAllStates(
        out, "BonusBomba", bodyOf("BonusBomba", 1, 0.5, 1, 2.5), amberPill,
        [](QPainter& p, const QRectF& b, const Style&) {
            const QPainterPath bomb = icons::bomb(QRectF(b.left() + 3, b.center().y() - 7, 14, 14));
            p.fillPath(bomb, QColor(30, 26, 40));
            p.fillPath(icons::star(QPointF(b.left() + 16.2, b.center().y() - 5.6), 3.2, 1.2, 5),
                       QColor(255, 250, 200));
        });
    struct Word {
        const char* name;
        const char* text;
        const Style* style;
        qreal width; // 0: the whole button
    };
    const Word words[] = {
        {"Bonus2", "Inne Kolory", &teal, 0},
        {"Bonus3", "Dwa Ruchy", &teal, 0},
        {"Bonus9", "Cofnij Ruch", &teal, 0},
        {"Bonus7", "Usuń", &teal, 124},
        {"Bonus5", "Skasuj", &teal, 0},
        {"Bonus4", "x3", &violet, 124},
        {"Bonus6", "OOOO", &violet, 124},
        {"Bonus8", "Czarna", &charcoal, 123},
        {"SuperBonus", "Super Bonus !!!", &superGold, 0},
    };
    for (const Word& w : words) {
        const QRect r = layout::buttonRect(w.name);
        // Turns the width limit into a right margin for bodyOf. A control 160 wide with a limit of
        // 124 gets a margin of 36, so the body runs from 1 to 124 and the rest of the picture is
        // left without a body.
        const qreal right = w.width > 0 ? r.width() - w.width : 1;
        const QRectF body = bodyOf(w.name, 1, 0.5, right, 2.5);
        // Short words can take a larger size than the long ones.
        const QString text = say(w.text);
        // The length is counted in UTF-8 bytes of the text that say() returns, so an accented
        // letter counts for more than one. In a body 14 high, "x3" gets 13 px and a longer word
        // 12.5. The limit of 13 also keeps these words below 15 px, where word() would switch to
        // thickened outlines.
        const qreal px = std::min(13.0, body.height() - (text.toUtf8().size() <= 4 ? 0.0 : 1.5));
        addAllStates(
            out, w.name, body, *w.style, [text, px](QPainter& p, const QRectF& b, const Style& st) {
                word(p, text, px, QPointF(b.center().x(), b.center().y() - 0.3), st, b.width() - 4);
            });
    }
    return out;
}

} // namespace art
