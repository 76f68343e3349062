// Drawing helpers shared by all pictures of the generator: palette, fonts, blur, shadows,
// text and the final clean-up of pictures that the game keys by colour.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <cstdint>

#include "../lettering.h"

namespace art {

using lettering::say; // the words on the pictures, in the language painted

// One palette for the whole main window: deep indigo night, warm peach and amber accents.
namespace pal {
inline const QColor nightTop{43, 47, 102};
inline const QColor nightMid{28, 31, 70};
inline const QColor nightBottom{17, 18, 44};
inline const QColor tray{15, 17, 41};
inline const QColor peach{253, 207, 156}; // the colour of the bonus countdown labels
inline const QColor gold{246, 190, 84};
inline const QColor amberLight{255, 205, 112};
inline const QColor amberDark{226, 118, 38};
inline const QColor brown{84, 40, 12};
inline const QColor cream{252, 251, 250}; // the colour of the score-list rows
inline const QColor glassRim{253, 207, 156, 120};
inline const QColor teal{38, 148, 160};
} // namespace pal

// The ball colours by cell code 1..7; code 8 is the black ball.
QColor ballColour(int code);

// Small deterministic random generator, so every run paints exactly the same pictures.
class Rng {
  public:
    explicit Rng(std::uint32_t seed) : state_(seed) {}
    std::uint32_t next();
    double uniform(); // [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

  private:
    std::uint32_t state_;
};

// Fonts: Comic Neue stands for the game's rounded hand-written face everywhere.
QFont comic(qreal pixelSize, bool bold = true);

// The scale the pictures are painted at: 1, or 2 for screens of twice the density. Painting
// is in the pictures' own units either way; a picture made at 2 has twice the pixels and
// says so in its device pixel ratio.
int& scale();

// A transparent picture of w × h units, at the painting scale.
QImage transparentImage(int w, int h);

// Three box passes, close to a gaussian; works on premultiplied ARGB. The radius is in the
// picture's units.
QImage blurred(const QImage& src, int radius);

// Soft drop shadow of a path, painted through p in device coordinates (identity transform).
void dropShadow(QPainter& p, const QPainterPath& path, QPointF offset, int blur, const QColor& c);

// Shadow falling inside a path from its upper edge, as in a recess.
void innerShadow(QPainter& p, const QPainterPath& path, QPointF offset, int blur, const QColor& c);

// Glow around a path (a shadow without offset, painted outside only).
void outerGlow(QPainter& p, const QPainterPath& path, int blur, const QColor& c);

QPainterPath roundedRect(const QRectF& r, qreal radius);

// Text as an outline path, centred on a point by its advance width and cap height.
// With a room (> 0), a text wider than the room is painted in a smaller size, down to three
// quarters of the one asked for, and noted when it still does not fit (lettering::checkFits).
QPainterPath centredTextPath(const QString& text, const QFont& font, QPointF centre,
                             qreal room = 0);

// Crisp (hinted) text centred in a rectangle, with an optional one-pixel shadow.
void drawCentredText(QPainter& p, const QRectF& r, const QString& text, const QFont& font,
                     const QColor& colour, const QColor& shadow = Qt::transparent,
                     QPointF shadowOffset = {0, 1});

QColor mix(const QColor& a, const QColor& b, qreal t); // t = 0 gives a, t = 1 gives b
QColor withAlpha(QColor c, int alpha);

// Dims a finished picture for the disabled state: mostly grey, lower contrast, partly
// transparent, still legible.
QImage dimmed(const QImage& src);

bool savePng(const QImage& img, const QString& path);

} // namespace art
