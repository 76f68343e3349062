// The end of a game as a moment of its own: the full board, the result and its place in the
// table, until the player clicks, presses a key or the moment has passed.
#include <string>

#include "core/game.h"
#include "core/translate.h"

namespace marblix {

namespace {
std::string withNumber(std::string text, int n) {
    const auto at = text.find("%1");
    if (at != std::string::npos) text.replace(at, 2, std::to_string(n));
    return text;
}
} // namespace

void GameCore::beginGameOver(bool timeUp) {
    if (GameOver) return;
    // The game ends here: its replay and score are the ones its result is written with.
    gameEnds();
    GameOver = true;
    GameOverPeriods = GameOverMoment;
    GameOverPlace = 0;
    // Nothing runs on: no clock, no timed bonus, no move; the board keeps its balls.
    for (TimerModel* t :
         {&TimerTrening, &TimerRuch, &TimerBonusX3, &TimerBonusOOOO, &TimerBonusBlack})
        setTimer(*t, false);
    InputEnabled = false;
    if (KulkaAnim.Visible && KulkaAnim.Tag > 0) board.BoardCells[KulkaAnim.Tag].Selected = false;
    KulkaAnim.Visible = false;

    FinalScore = score();
    const bool entered = ScoreQualifies;
    if (entered) {
        KPlaySound("SoundClap");
        const int row = scores.insert(FinalScore, todayText(), ColourCount);
        if (scores.source) scores.source->storeRestartResult(FinalScore, row);
        GameOverPlace = row >= 0 ? row + 1 : 0;
        Kursor_Na_Wynik();
        host_.showScoreList();
    }
    std::string text = entered  ? messages.get(1)
                       : timeUp ? translateText("Game", "Koniec czasu!")
                                : translateText("Game", "Koniec gry");
    text += '\n' + withNumber(translateText("Game", "Wynik: %1"), FinalScore);
    if (GameOverPlace == 1)
        text += '\n' + translateText("Game", "Nowy rekord!");
    else if (GameOverPlace > 1)
        text += '\n' + withNumber(translateText("Game", "%1. miejsce w tabeli"), GameOverPlace);
    FloatText = text;
    FloatSize = 26;
    FloatFrames = 1;
    FloatX = surfaceWidth() / 2;
    FloatY = surfaceHeight() / 2;
}

void GameCore::endGameOver() {
    if (GameOver) Restart();
}

bool GameCore::worthKeeping() const {
    if (GameOver) return false;
    if (score() > 0 || BonusBomba.Tag > 0) return true;
    // The random bonus of a training game is there from its start; it is nothing won.
    if (Bonus1.Enabled && ColourCount != 5) return true;
    for (const ButtonModel* b :
         {&Bonus2, &Bonus3, &Bonus9, &Bonus7, &Bonus5, &Bonus4, &Bonus6, &Bonus8, &SuperBonus})
        if (b->Enabled) return true;
    return TimerBonusX3.Enabled || TimerBonusOOOO.Enabled || TimerBonusBlack.Enabled;
}

} // namespace marblix
