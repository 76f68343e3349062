// Whole sets of pictures: a window's background and button pictures in a theme, the slider,
// the skin preview and the information window.
#pragma once

#include <QImage>
#include <QString>
#include <utility>
#include <vector>

#include "layouts.h"
#include "paint.h"

namespace gen {

using Pictures = std::vector<std::pair<QString, QImage>>; // file name → picture

// The pictures of one button: "<name>_up.png", "_down.png", "_over.png", "_disabled.png"
// (as the control has them).
void buttonPictures(Pictures& out, const QString& folder, const Control& c, const Theme& t,
                    bool mirrored = false);
// The slider's ruler and thumb for both directions, with alpha.
void sliderPictures(Pictures& out, const QString& folder, const Theme& t);
// The same as Windows bitmaps keyed by their bottom-left pixel (what skins carry).
QImage sliderBitmap(const Theme& t, bool thumb);
// The main window in this theme with a few balls, scaled to the settings window's preview.
QImage screenshot(const QImage& background, const Pictures& buttons, const QImage& tile,
                  const QImage& strip, bool mirrored, const std::vector<Control>& controls);
// The information window: Polish or English lettering on a light card.
QImage infoBackground(bool english);
// The information window's card in a skin's colours.
struct InfoColours {
    QColor cardTop, cardBottom, shadow, edge, ink, pillTop, pillBottom, pillEdge, pillInk;
};
InfoColours builtInInfoColours();
QImage infoBackground(const Theme& t, const InfoColours& c, bool english);
// The built-in look of the settings and information windows (the night-blue of the main
// window).
Theme builtInTheme();

} // namespace gen
