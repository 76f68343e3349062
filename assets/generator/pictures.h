// The pictures the generator makes.
#pragma once

#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <map>

namespace art {

// The grey of the ball strip's background; the top-left pixel of every tile has it and the
// game keys it out, so no ball pixel may have it.
inline constexpr QRgb ballKey = 0xff808080;

QImage makeBackground();
QImage makeTile();
QImage makeBallStrip();
QImage makeSmallStar();
QImage makePreviewSlot();

enum class ButtonState { Up, Down, Over, Disabled };
const char* stateSuffix(ButtonState s);

// All image-button pictures of the main form by file name ("BtnRestart_up.png", ...).
std::map<QString, QImage> makeButtons();

// Icons, drawn into a box (all coordinates in the box's own units).
namespace icons {
QPainterPath restartArrow(const QRectF& box);
QPainterPath person(const QRectF& box);
QPainterPath twoPersons(const QRectF& box);
QPainterPath gear(const QRectF& box);
QPainterPath briefcase(const QRectF& box);
QPainterPath minimise(const QRectF& box);
QPainterPath fullscreen(const QRectF& box);
QPainterPath cross(const QRectF& box, qreal thickness);
QPainterPath globe(const QRectF& box);
QPainterPath stopwatch(const QRectF& box);
QPainterPath bomb(const QRectF& box);
QPainterPath star(const QPointF& centre, qreal outer, qreal inner, int points, qreal turn = 0);
QPainterPath heart(const QRectF& box);
} // namespace icons

// A composite of the main window with its pictures in place, to judge the artwork by.
QImage makePreview(const QString& imagesDir);

} // namespace art
