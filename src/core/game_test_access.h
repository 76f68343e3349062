#pragma once
// For tests and the headless driver: the way past Game's inputs to its rules, to set up
// positions and states that play would take long to reach. The game never includes this
// header.
#include "core/game.h"

namespace marblix {

struct GameTestAccess {
    static GameCore& core(Game& game) { return game; }
    static const GameCore& core(const Game& game) { return game; }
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

// The game's rules, callable one by one: `rules(game).grantRandom();`
inline GameCore& rules(Game& game) {
    return GameTestAccess::core(game);
}
inline const GameCore& rules(const Game& game) {
    return GameTestAccess::core(game);
}

} // namespace marblix
