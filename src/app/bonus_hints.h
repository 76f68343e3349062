// The bonus buttons' tooltips as the game stands. While the bomb is armed and its shop is
// open, a bonus button tells what a press does there: what it buys and for how many bomb
// points, or why it is not for sale; otherwise it shows its usual hint.
#pragma once

#include <QString>

namespace marblix {
class Game;
struct ButtonModel;
} // namespace marblix

// The tooltip text for `button` (plain text; "\r\n" or "\n" break lines). `usualHint` is the
// button's own hint (the built-in one or a skin's).
QString bonusToolTip(const marblix::Game& game, const marblix::ButtonModel& button,
                     const QString& usualHint);
