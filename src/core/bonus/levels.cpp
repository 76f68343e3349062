// The three levels and the clock that limits a training game (and a normal game after the
// draw's "Czas").
#include <cstdio>

#include "core/game.h"

namespace marblix {

void GameCore::setLevel(int level, bool fromClick) {
    Entry entry(*this);
    Level = level;
    ColourCount = 7 - 2 * level;
    if (fromClick) Restart();
    if (level == 1) {
        Bonus1.Enabled = true;
        TimerTrening.Tag = 600;
        setTimer(TimerTrening, true);
    } else {
        TimerTrening.Tag = 0;
        setTimer(TimerTrening, false);
        Bonus1.Caption = "?";
    }
    updateProperties();
}

void GameCore::TimerTreningTimer() {
    const int t = TimerTrening.Tag < 0 ? -TimerTrening.Tag : TimerTrening.Tag;
    const int s = t - 1;
    TimerTrening.Tag = s;
    if (s > 0 && s < 11) KPlaySound("SoundBeep");
    // A clock started at 0 (a saved training game at its end) reads 0:00, not a negative time.
    const int shown = s < 0 ? 0 : s;
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", shown / 60, shown % 60);
    Bonus1.Caption = text;
    if (s <= 0) {
        KPlaySound("Sounderror");
        beginGameOver(true);
    }
}

} // namespace marblix
