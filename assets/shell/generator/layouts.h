// Where the controls of the three large windows and the information window sit in their
// built-in places, and what their pictures show. The skins paint around the same places (a
// skin may move them; see content/generator).
#pragma once

#include <QRect>
#include <QString>
#include <vector>

#include "paint.h"

namespace gen {

struct Control {
    QString name;
    QRect rect;
    ButtonArt art;
    bool toggle = false;      // has a lit down picture
    bool disabledArt = false; // has a disabled picture
    bool noOver = false;
};

// ---- Settings window ----
std::vector<Control> settingsButtons();
WindowArt settingsWindow();
inline constexpr QRect SliderRect{42, 284, 190, 51};
inline constexpr QRect ScreenshotRect{291, 461, 205, 137};

// ---- Player window ----
std::vector<Control> playerButtons();
WindowArt playerWindow();
// The rules window: one glass panel for the text, room for the title and the close button.
WindowArt rulesWindow();

// ---- Main window ----
std::vector<Control> mainButtons();
// Mirrored: the whole window read right to left, except the window buttons and the title.
WindowArt mainWindow(bool mirrored);
// Non-button controls of the main window a skin may move: name and built-in place.
struct Place {
    QString name;
    QRect rect;
};
std::vector<Place> mainPlaces();
inline constexpr QRect PlayingArea{227, 134, 508, 508};
inline constexpr QRect BoardFrame{219, 126, 520, 520};

QRect mirror(const QRect& r);
bool staysInPlace(const QString& name); // not mirrored

} // namespace gen
