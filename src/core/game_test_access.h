#pragma once
// For tests only: the way past Game's operations, to set up positions and states that play
// would take long to reach. The program never includes this header.
#include "core/game.h"

namespace marblix {

struct GameTestAccess {
    static GameState& state(Game& game) { return game; }
    static void setTimer(Game& game, TimerModel& timer, bool enabled) {
        game.setTimer(timer, enabled);
    }
    static ButtonModel* button(Game& game, std::string_view name) { return game.findButton(name); }
};

// The game's state, writable: `testState(game).FloatFrames = 0;`
inline GameState& testState(Game& game) {
    return GameTestAccess::state(game);
}

} // namespace marblix
