#pragma once
#include <functional>

class QWidget;

// Before a new game or another level throws away a game worth keeping, the player is asked;
// Enter ends the game, Escape keeps it. Tests put their own answer in `endGameAnswer`.
bool askToEndGame(QWidget* parent);
extern std::function<bool(QWidget*)> endGameAnswer;
