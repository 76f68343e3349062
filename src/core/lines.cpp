// Lines of five (four while the four-suffice bonus runs) through a ball, their points, and
// the score counter.
#include "core/game.h"

namespace marblix {

namespace {
// The four directions: horizontal, vertical and the two diagonals.
constexpr int Directions[4][2] = {{1, 0}, {0, 1}, {1, 1}, {-1, 1}};
} // namespace

// Counts outward from (x, y) in each direction without reading that cell, so `code` alone says
// what colour lies there. Returns true when a line was cleared; code 0 only hides the marker and
// also returns true.
bool GameCore::Trafiony(int x, int y, int code) {
    if (code == 0) {
        KulkaAnim.Visible = false;
        return true;
    }
    Board& b = board;
    // A black ball fits any colour, so each of 1 to 7 is tried in turn.
    const int firstColour = code == BlackBall ? 1 : code;
    const int lastColour = code == BlackBall ? 7 : code;
    // A line must be longer than this, the ball at (x, y) included: five balls, or four under the
    // bonus.
    const int threshold = TimerBonusOOOO.Enabled ? 3 : 4;
    uint8_t count = 0;
    auto matches = [&b](int cx, int cy, int colour) {
        if (cx < 1 || cx > BoardSide || cy < 1 || cy > BoardSide) return false;
        const int v = b.Occupancy[cx][cy];
        return v == colour || v == BlackBall;
    };
    for (int colour = firstColour; colour <= lastColour; ++colour) {
        for (const auto& d : Directions) {
            int length = 1;
            int forward = 0, backward = 0;
            while (matches(x + (forward + 1) * d[0], y + (forward + 1) * d[1], colour))
                ++forward;
            while (matches(x - (backward + 1) * d[0], y - (backward + 1) * d[1], colour))
                ++backward;
            length += forward + backward;
            if (length <= threshold) continue;
            for (int i = 1; i <= forward; ++i)
                Kulka_Trafiona(x + i * d[0], y + i * d[1]);
            for (int i = 1; i <= backward; ++i)
                Kulka_Trafiona(x - i * d[0], y - i * d[1]);
            // The shared ball counts once per line, so two crossing lines of five give 10, not 9.
            count = static_cast<uint8_t>(count + length);
        }
    }
    // Kept before the multipliers, because `lineBonus` and the clap go by balls, not points. Five
    // balls under X3 make `base` 15 and score 30, yet `removed` stays 5.
    const uint8_t removed = count;
    uint8_t base = count;
    if (TimerBonusX3.Enabled) base = static_cast<uint8_t>(base * 3);
    if (TimerBonusOOOO.Enabled) base = static_cast<uint8_t>(base * 2);
    if (base != 0) {
        setScore(score() + 2 * base);
        FloatText = std::to_string(2 * base);
        FloatSize = 15;
        FloatFrames = 15;
        FloatX = (x - 1) * CellSize + CellSize / 2 + 8;
        FloatY = (y - 1) * CellSize + CellSize / 2 + 8;
        Kursor_Na_Wynik();
    }
    lineBonus(removed);
    if (base == 0) return false;
    Kulka_Trafiona(x, y);
    if (removed > 10) KPlaySound("SoundClap");
    setTimer(TimerZnik, true);
    return true;
}

// Black balls stay on the board and can serve several lines. Others leave `Occupancy` at once,
// while `Hit` marks the cell for `TimerZnikTimer` to start its vanishing.
void GameCore::Kulka_Trafiona(int x, int y) {
    if (board.Occupancy[x][y] >= BlackBall) return;
    board.Occupancy[x][y] = 0;
    board.cell(x, y).Hit = true;
}

void GameCore::TimerZnikTimer() {
    // One shot per clearing: `Trafiony` switches the timer on again.
    setTimer(TimerZnik, false);
    KPlaySound("SoundZnik");
    for (int k = 1; k <= CellTotal; ++k) {
        TBoardCell& cell = board.BoardCells[k];
        if (!cell.Hit) continue;
        cell.TargetX = 0;
        cell.VanishSize = static_cast<int>(CellSize * 0.9);
    }
}

void GameCore::ZmienPunkty(int delta) {
    const int s = delta < 0 ? -1 : 1;
    int n = delta < 0 ? -delta : delta;
    if (n > 5000) n = 5000;
    // Clicks and button presses are refused while the main form is disabled, so events pumped
    // below cannot start a move mid-count.
    setMainEnabled(false);
    ScoreCounterSteps = n;
    int i = 0;
    int p = 10;
    for (int step = 0; step < n; ++step) {
        // Subtracting stops at zero: taking 30 from 12 ends after 12 steps.
        if (score() == 0 && s == -1) break;
        setScore(score() + s);
        // Spaces out the sound: 50 points sound at every step, 250 at every third.
        if (++i == n / 100 + 1) {
            KPlaySound("SoundPik");
            i = 0;
        }
        if (n > 100 && --p <= 0) p = 10;
        // Up to 100 steps pump events each time, 101 to 199 every tenth, and above 200 together
        // with the sound.
        if ((n < 200 && p == 10) || (n > 200 && i == 0)) pumpEvents();
        DXTimerTimer();
    }
    ScoreCounterSteps = 0;
    Kursor_Na_Wynik();
    setMainEnabled(true);
}

} // namespace marblix
