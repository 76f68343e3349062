// Drawing helpers of the shell's artwork generator: themes, shadows, lettering, icons, buttons,
// window backgrounds and balls. Every picture is painted from code, so it can be changed and
// painted again; the same input always gives the same pixels.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRect>
#include <QString>
#include <cstdint>
#include <vector>

#include "../../lettering.h"

namespace gen {

// ---- Basics ----
// The scale the pictures are painted at: 1, or 2 for screens of twice the density. Painting
// is in the pictures' own units either way; a picture made at 2 has twice the pixels and
// says so in its device pixel ratio. The skins are painted at 1.
int& scale();
// A transparent picture of w × h units, at the painting scale.
QImage blank(int w, int h);
// Blurs by a radius in the picture's units.
QImage blurred(const QImage& src, int radius);
QColor mix(const QColor& a, const QColor& b, qreal t);
QColor alpha(QColor c, int a);
QPainterPath rounded(const QRectF& r, qreal radius);
void dropShadow(QPainter& p, const QPainterPath& path, QPointF offset, int blur, const QColor& c);
void innerShadow(QPainter& p, const QPainterPath& path, QPointF offset, int blur, const QColor& c);
void glow(QPainter& p, const QPainterPath& path, int blur, const QColor& c);
bool save(const QImage& image, const QString& path);

// The words on the built-in windows' pictures, in the language painted (the skins are painted
// in Polish).
using lettering::say;

class Rng {
  public:
    explicit Rng(uint32_t seed) : state_(seed ? seed : 1) {}
    double uniform();
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

  private:
    uint32_t state_;
};

// ---- Lettering ----
QFont font(const QString& family, qreal pixels, bool bold = true);
// Text centred in a rectangle, shrunk until it fits its width.
void text(QPainter& p, const QRectF& r, const QString& s, QFont f, const QColor& c,
          const QColor& shadow = Qt::transparent, Qt::Alignment align = Qt::AlignCenter);
// Large title with a gradient fill, an outline and a glow.
void title(QPainter& p, const QRectF& r, const QString& s, const QFont& f, const QColor& top,
           const QColor& bottom, const QColor& outline, const QColor& glowColour);

// ---- Themes ----
enum class Decor { Stars, Meadow, Neon };

struct Theme {
    QString font;             // lettering
    QColor skyTop, skyBottom; // window background
    QColor rim;               // the window's edge
    int windowRadius = 22;
    QColor panelTop, panelBottom, panelEdge, heading;
    QColor recess;  // inset fields (list, screenshot frame, edit boxes)
    QColor display; // the score display, whose digits are dark
    QColor faceTop, faceBottom, faceEdge, faceText;         // ordinary buttons
    QColor accentTop, accentBottom, accentEdge, accentText; // large action buttons
    QColor lit;                                             // a toggle that is down
    QColor titleTop, titleBottom, titleOutline, titleGlow;
    QColor text; // small lettering on the background
    Decor decor = Decor::Stars;
    int panelRadius = 16;
    // Board
    QColor trayColour, frameTop, frameBottom;
    QColor tileTop, tileBottom, tileEdge;
    uint32_t seed = 1;
};

// ---- Icons ----
enum class Icon {
    None,
    Close,
    Minimise,
    Fullscreen,
    Restart,
    Players,
    Player,
    Briefcase,
    Gear,
    Globe,
    Speaker,
    SpeakerOff,
    Trash,
    Upload,
    Info,
    Check,
    Play,
    Dice,
    Bomb,
    Clock,
    Smile,
    Marbles,
    Tick,
    Untick
};
void icon(QPainter& p, Icon which, const QRectF& r, const QColor& c);

// ---- Buttons ----
enum class State { Up, Down, Over, Disabled };

struct ButtonArt {
    QString label;
    QString sublabel;
    Icon icon = Icon::None;
    bool accent = false;   // a large action button
    bool round = false;    // a circle or a pill with fully rounded ends
    bool lit = false;      // down shows the theme's lit colour (toggles)
    QRect face;            // where the face lies in the picture; empty: all of it
    qreal labelPixels = 0; // 0: chosen from the height
    bool iconLeft = false; // an icon at the left end, the rest left free for a caption
    QColor tint;           // a face of its own colour (the red close button)
};

QImage button(QSize size, const Theme& t, const ButtonArt& art, State state);

// ---- Window backgrounds ----
struct Panel {
    QRect rect;
    QString heading;
    std::vector<QRect> recesses; // inset fields inside
};

struct Lettering {
    QRect rect;
    QString text;
    qreal pixels;
    bool bold = true;
    Qt::Alignment align = Qt::AlignCenter;
};

struct WindowArt {
    QSize size{1024, 768};
    QString title;
    QRect titleRect;
    qreal titlePixels = 64;
    std::vector<Panel> panels;
    std::vector<QRect> recesses; // loose inset fields
    std::vector<QRect> displays; // light inset fields for dark lettering
    std::vector<Lettering> lettering;
    QRect board;                  // the board frame (widened) when the window has one
    std::vector<QRect> keepClear; // places the decoration must leave alone
};

QImage windowBackground(const Theme& t, const WindowArt& art);
QImage cellTile(const Theme& t, QSize size);

// ---- Balls ----
enum class BallStyle { Glass, Candy, Gem, Neon, Classic };
QColor ballColour(int code);
// One ball on a transparent picture.
QImage ball(int size, int code, BallStyle style);
// A ball strip: nine 45 × 45 cells on `key`, each ball finished against a dark rim so that
// no pixel of a ball has the key colour.
QImage ballStrip(BallStyle style, QRgb key);

} // namespace gen
