// Bringing a window forward on Wayland, where only the compositor decides which window is in
// front: the window asks with an activation token (xdg-activation) that the desktop handed
// out for a start of the game.
#pragma once

#include <QString>

class QWidget;

// Asks the compositor to activate `window` with `token`, as soon as the window is on screen.
// False when it cannot be asked: not on Wayland, no activation protocol in the compositor,
// or a build without Wayland support; the window then stays where it is.
bool activateWithToken(QWidget* window, const QString& token);
