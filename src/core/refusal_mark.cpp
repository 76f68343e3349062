// A refused click is seen on the board, not only heard: the clicked cell and the ball that
// could not go there are marked for a moment. The frame step fades the mark out.
#include "core/game.h"

namespace marblix {

void GameCore::markRefusal(int cell, int ball) {
    RefusedCell = cell;
    RefusedBall = ball == cell ? 0 : ball;
    RefusalPeriods = RefusalMoment;
}

} // namespace marblix
