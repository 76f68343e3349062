// The random bonus "?": its price in bomb points and the draw with its 37 outcomes.
#include "core/game.h"
#include "core/translate.h"

namespace marblix {

namespace {
// Score changes of the outcomes 10 … 15 (gains) and 22 … 27 (losses).
constexpr int Amounts[6] = {100, 150, 200, 250, 300, 500};
} // namespace

void GameCore::Bonus1Click() {
    if (panel.bombArmed) {
        KPlaySound("Sounderror");
        return;
    }
    // Each draw costs the bomb 3 points, or what it has left.
    if (BonusBomba.Tag > 3) {
        BonusBomba.Tag -= 3;
    } else {
        BonusBomba.Tag = 0;
        BonusBomba.Enabled = false;
    }
    BonusBomba.Caption = std::to_string(BonusBomba.Tag);
    // In the training level the button is the clock: it takes the points and draws nothing.
    if (ColourCount == 5) return;
    Bonus1.Enabled = false;
    BonusLosowy();
}

void GameCore::BonusLosowy() {
    int v = static_cast<int>(random_.Random(27));
    setTimer(TimerTrening, false);
    TimerTrening.Tag = 0;
    // The chance level: "?" draws from the upper half of the table, "??" from the upper two
    // thirds, "???" (or a clock text) from the good end.
    if (Bonus1.Caption == "?")
        v = static_cast<int>(random_.Random(19)) + 18;
    else if (Bonus1.Caption == "??")
        v = static_cast<int>(random_.Random(27)) + 10;
    Bonus1.Caption = "?";
    KPlaySound(v < 22 ? "SoundClap" : "Sounderror");

    FloatText.clear();
    FloatSize = 10;
    FloatFrames = 50;
    FloatX = surfaceWidth() / 2;
    FloatY = surfaceHeight() / 2;

    switch (v) {
    case 0:
        break;
    case 1:
        FloatText = "???";
        Bonus1.Caption = "???";
        Bonus1.Enabled = true;
        break;
    case 2:
        FloatText = Bonus2.Caption;
        grantOtherColours();
        break;
    case 3:
        FloatText = Bonus3.Caption;
        grantTwoMoves();
        break;
    case 4:
        FloatText = Bonus9.Caption;
        grantUndo();
        break;
    case 5:
        FloatText = Bonus7.Caption;
        grantRemoveColour();
        break;
    case 6:
        FloatText = "+3";
        grantDeleteOne();
        break;
    case 7:
        FloatText = "x3";
        grantTriple();
        break;
    case 8:
        FloatText = "OOOO";
        grantFour();
        break;
    case 9:
        if (TimerBonusBlack.Enabled) {
            // The black bonus goes on for three more minutes with its count hidden.
            FloatText = translateText("Game", "Black End");
            TimerBonusBlack.Tag = 180;
            LBonus8.Visible = false;
        } else {
            grantBlack();
        }
        break;
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
        FloatText = std::to_string(Amounts[v - 10]);
        ZmienPunkty(Amounts[v - 10]);
        break;
    case 16:
        FloatText = "x2";
        ZmienPunkty(score());
        break;
    case 17: {
        const int r = static_cast<int>(random_.Random(static_cast<uint32_t>(score())));
        FloatText = "+" + std::to_string(r);
        ZmienPunkty(r);
        break;
    }
    case 18:
    case 19:
        clearStripes(true);
        break;
    case 20:
    case 21:
        clearStripes(false);
        break;
    case 22:
    case 23:
    case 24:
    case 25:
    case 26:
    case 27:
        FloatText = "-" + std::to_string(Amounts[v - 22]);
        ZmienPunkty(-Amounts[v - 22]);
        break;
    case 28:
        FloatText = "x/2";
        ZmienPunkty(-(score() / 2));
        break;
    case 29:
        FloatText = "->0";
        ZmienPunkty(-score());
        break;
    case 30:
        Restart();
        break;
    case 31:
        FloatText = translateText("Game", "END ALL BONUS");
        endAllBonuses();
        break;
    case 32:
        FloatText = "+3";
        Nastepne();
        Nowe();
        break;
    case 33:
    case 34:
        FloatText = messages.get(2);
        TimerTrening.Tag = 180;
        setTimer(TimerTrening, true);
        break;
    case 35:
        fillBoard();
        break;
    case 36: {
        const int r = static_cast<int>(random_.Random(static_cast<uint32_t>(score())));
        FloatText = std::to_string(-r);
        ZmienPunkty(-r);
        break;
    }
    default:
        break;
    }
    explainDrawOutcome(v);
}

void GameCore::startSpin(int k, int spinCounter) {
    TBoardCell& cell = board.BoardCells[k];
    cell.TargetX = spinCounter;
    cell.VanishSize = static_cast<int>(CellSize * 0.9);
    // A selected ball that vanishes takes the selection with it; otherwise the next click on
    // an empty cell would try to move the emptied cell.
    if (KulkaAnim.Visible && KulkaAnim.Tag == k && cell.Colour != 0) {
        KulkaAnim.Visible = false;
        cell.Selected = false;
    }
}

void GameCore::clearStripes(bool columns) {
    setMainEnabled(false);
    const int first = static_cast<int>(random_.Random(9)) + 1;
    KPlaySound("SoundClick");
    const int last = first + static_cast<int>(random_.Random(static_cast<uint32_t>(9 - first)));
    for (int stripe = first; stripe <= last; stripe += 2) {
        for (int along = 1; along <= BoardSide; ++along) {
            const int k = columns ? cellIndex(stripe, along) : cellIndex(along, stripe);
            const bool empty = board.BoardCells[k].Colour == 0;
            startSpin(k, 1000);
            DXTimerTimer();
            KPlaySound(empty ? "SoundClick" : "SoundGunShot");
        }
    }
    setMainEnabled(true);
    Nastepne();
    Nowe();
}

void GameCore::fillBoard() {
    setMainEnabled(false);
    const int empty = board.emptyCells();
    if (empty > 4) {
        const int rounds = static_cast<int>(random_.Random(static_cast<uint32_t>(empty / 2))) / 3;
        for (int i = 0; i <= rounds; ++i) {
            pumpEvents();
            KPlaySound("SoundClick");
            Nastepne();
            KPlaySound("SoundClick");
            Nowe();
        }
    }
    setMainEnabled(true);
}

void GameCore::endAllBonuses() {
    Bonus2.Enabled = false;
    Bonus3.Tag = 0;
    Bonus3.Enabled = false;
    Bonus9.Enabled = false;
    Bonus4.Enabled = false;
    LBonus4.Visible = false;
    setTimer(TimerBonusX3, false);
    TimerBonusX3.Tag = 0;
    Bonus6.Enabled = false;
    LBonus6.Visible = false;
    setTimer(TimerBonusOOOO, false);
    TimerBonusOOOO.Tag = 0;
    // An armed deletion goes with its count; left armed it would delete on a count of 0.
    if (panel.deletionArmed) {
        panel.deletionArmed = false;
        updateProperties();
        boardCursor = CursorKind::Hand;
    }
    Bonus5.Enabled = false;
    LBonus5.Visible = false;
    Bonus5.Tag = 0;
    ImageBonus7.Visible = false;
    Bonus7.Tag = 0;
    Bonus7.Enabled = false;
    SuperBonus.Enabled = false;
    if (TimerBonusBlack.Enabled) {
        TimerBonusBlack.Tag = 1;
        TimerBonusBlackTimer();
    }
}

} // namespace marblix
