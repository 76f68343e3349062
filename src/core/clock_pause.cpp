// The clocks that run against the player, the training clock and the timed bonuses, stand
// still while the game is paused for reading its rules.
#include "core/game.h"

namespace marblix {

bool GameCore::isClock(const TimerModel& timer) const {
    return &timer == &TimerTrening || &timer == &TimerBonusX3 || &timer == &TimerBonusOOOO ||
           &timer == &TimerBonusBlack;
}

void GameCore::pauseClocks(bool paused) {
    if (clocksPaused_ == paused) return;
    recordInput(ReplayInput::Kind::ClocksPaused, paused ? 1 : 0);
    clocksPaused_ = paused;
    // The model keeps each clock's on state; only the timer service stops and starts them.
    for (TimerModel* t : {&TimerTrening, &TimerBonusX3, &TimerBonusOOOO, &TimerBonusBlack})
        if (t->Enabled) clock_.setTimer(t->id, !paused, t->Interval);
}

} // namespace marblix
