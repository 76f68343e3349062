// The bonus panel: grants, the line-bonus rule, the countdowns, the bomb points, levels and
// the clock.
#include <cstdio>

#include "core/game.h"

namespace marblix {

namespace {
// 125 seconds become "(2:05)" with parentheses and "2:05" without; the seconds are padded to two
// digits, the minutes are not.
std::string minutesSeconds(int seconds, bool parentheses) {
    char text[24];
    std::snprintf(text, sizeof text, parentheses ? "(%d:%02d)" : "%d:%02d", seconds / 60,
                  seconds % 60);
    return text;
}
} // namespace

// Large removals collect several bonuses: 16 gives Bonus1, other colours, two moves, undo, remove
// colour and black. Triple comes at 12 and again from 18, while four comes at 13 alone. From 19
// on, only the super bonus is given.
void Game::lineBonus(int removed) {
    // setLevel gives level 2 three colours, so that level earns no line bonuses.
    if (ColourCount <= 3 || removed == 0) return;
    const int a = removed;
    if (a >= 19) {
        grantSuper();
        KPlaySound("SoundBonus");
        return;
    }
    if (a == 6 || a >= 15) {
        if (Bonus1.Enabled) {
            ZmienBonusBomba(1);
            if (Bonus1.Caption != "???") Bonus1.Caption += "?";
        }
        Bonus1.Enabled = true;
    }
    if (a == 7 || a >= 15) grantOtherColours();
    if (a == 8 || a >= 16) grantTwoMoves();
    if (a == 9 || a >= 16) grantUndo();
    if (a == 10 || a >= 16) grantRemoveColour();
    if (a == 11 || a >= 17) grantDeleteOne();
    if (a == 12 || a >= 18) grantTriple();
    if (a == 13) grantFour();
    if (a >= 14) grantBlack();
}

void Game::grantRandom() {
    Bonus1.Enabled = true;
}
void Game::grantOtherColours() {
    Bonus2.Enabled = true;
}

void Game::grantTwoMoves() {
    Bonus3.Enabled = true;
    Bonus3.Tag = 1;
}

void Game::grantUndo() {
    Bonus9.Enabled = true;
}

void Game::grantRemoveColour() {
    const int c = static_cast<int>(random_.Random(static_cast<uint32_t>(ColourCount))) + 1;
    // The drawn colour goes both to the picture and to the button's Tag; ZapiszCofnij saves it
    // from the Tag.
    ImageBonus7.Code = c;
    ImageBonus7.Visible = true;
    Bonus7.Tag = c;
    Bonus7.Enabled = true;
}

void Game::grantDeleteOne() {
    // Uses add up: a second grant on top of three unused ones shows "x6".
    Bonus5.Tag += 3;
    LBonus5.Caption = "x" + std::to_string(Bonus5.Tag);
    Bonus5.Enabled = true;
    LBonus5.Visible = true;
}

void Game::grantTriple() {
    LBonus4.Caption = "(3:00)";
    // A new grant starts again from 180 and does not add to the time left.
    TimerBonusX3.Tag = 180;
    setTimer(TimerBonusX3, true);
    Bonus4.Enabled = true;
    LBonus4.Visible = true;
}

void Game::grantFour() {
    LBonus6.Caption = "(0:30)";
    TimerBonusOOOO.Tag = 30;
    setTimer(TimerBonusOOOO, true);
    Bonus6.Enabled = true;
    LBonus6.Visible = true;
}

void Game::grantBlack() {
    LBonus8.Caption = "(3:00)";
    TimerBonusBlack.Tag = 180;
    // A countdown already running has just been set back to 180 above; the previews are left as
    // they are.
    if (TimerBonusBlack.Enabled) return;
    setTimer(TimerBonusBlack, true);
    Bonus8.Enabled = true;
    LBonus8.Visible = true;
    setPreview(KNew1, BlackBall);
    setPreview(KNew3, BlackBall);
}

void Game::grantSuper() {
    SuperBonus.Enabled = true;
}

// The count stops at zero, so a delta of -3 on 1 leaves 0. The button is enabled only while points
// remain.
void Game::ZmienBonusBomba(int delta) {
    BonusBomba.Tag += delta;
    if (BonusBomba.Tag < 0) BonusBomba.Tag = 0;
    BonusBomba.Caption = std::to_string(BonusBomba.Tag);
    BonusBomba.Enabled = BonusBomba.Tag != 0;
}

void Game::resetBonusPanel() {
    BonusBomba.Enabled = false;
    BonusBomba.Tag = 0;
    BonusBomba.Caption = "0";
    Bonus1.Enabled = false;
    Bonus1.Caption = "?";
    for (ButtonModel* b : {&Bonus2, &Bonus9, &Bonus4, &Bonus6, &Bonus8, &SuperBonus})
        b->Enabled = false;
    Bonus3.Tag = 0;
    Bonus3.Enabled = false;
    Bonus5.Enabled = false;
    Bonus5.Tag = 0;
    LBonus5.Visible = false;
    Bonus7.Tag = 0;
    Bonus7.Enabled = false;
    ImageBonus7.Visible = false;
    setTimer(TimerBonusX3, false);
    TimerBonusX3.Tag = 0;
    LBonus4.Visible = false;
    setTimer(TimerBonusOOOO, false);
    TimerBonusOOOO.Tag = 0;
    LBonus6.Visible = false;
    // Stopping the timer here skips the end of a normal countdown, which would mark the black
    // balls as hit and start TimerZnik.
    setTimer(TimerBonusBlack, false);
    LBonus8.Visible = false;
}

// The snapshot has fixed slots: the cells from 0, the three previews at 81 to 83 and the bonuses
// at 84 to 93. Cells are numbered from 1, hence k - 1. Each value is cut to one byte, which holds
// the full countdown of 180; the score is kept separately in UndoScore. A slot's meaning must stay
// the same for whatever reads it.
void Game::ZapiszCofnij() {
    for (int k = 1; k <= CellTotal; ++k)
        UndoSnapshot[k - 1] = static_cast<uint8_t>(board.BoardCells[k].Colour);
    UndoSnapshot[81] = static_cast<uint8_t>(KNew1.Tag);
    UndoSnapshot[82] = static_cast<uint8_t>(KNew2.Tag);
    UndoSnapshot[83] = static_cast<uint8_t>(KNew3.Tag);
    UndoScore = score();
    auto byte = [](int v) { return static_cast<uint8_t>(v); };
    UndoSnapshot[84] = Bonus1.Enabled ? 1 : 0;
    UndoSnapshot[85] = Bonus2.Enabled ? 1 : 0;
    UndoSnapshot[86] = Bonus3.Enabled ? byte(Bonus3.Tag) : 0;
    UndoSnapshot[87] = Bonus9.Enabled ? 1 : 0;
    UndoSnapshot[88] = Bonus7.Enabled ? byte(Bonus7.Tag) : 0;
    // The count of Bonus5 is saved even when the button is disabled, as long as its style is
    // btFlat.
    UndoSnapshot[89] = Bonus5.Enabled || Bonus5.Style == ButtonStyle::btFlat ? byte(Bonus5.Tag) : 0;
    UndoSnapshot[90] = Bonus4.Enabled ? byte(TimerBonusX3.Tag) : 0;
    UndoSnapshot[91] = Bonus6.Enabled ? byte(TimerBonusOOOO.Tag) : 0;
    UndoSnapshot[92] = Bonus8.Enabled ? byte(TimerBonusBlack.Tag) : 0;
    UndoSnapshot[93] = SuperBonus.Enabled ? 1 : 0;
}

void Game::TimerBonusX3Timer() {
    // The tick that finds 1 ends the bonus instead of showing zero: from 180 there are 179 counted
    // ticks and the last one closes it. Only the low byte of Tag counts.
    if ((TimerBonusX3.Tag & 0xFF) <= 1) {
        Bonus4.Enabled = false;
        LBonus4.Visible = false;
        setTimer(TimerBonusX3, false);
        return;
    }
    TimerBonusX3.Tag = (TimerBonusX3.Tag & 0xFF) - 1;
    LBonus4.Caption = minutesSeconds(TimerBonusX3.Tag, true);
}

void Game::TimerBonusOOOOTimer() {
    if ((TimerBonusOOOO.Tag & 0xFF) <= 1) {
        Bonus6.Enabled = false;
        LBonus6.Visible = false;
        setTimer(TimerBonusOOOO, false);
        return;
    }
    TimerBonusOOOO.Tag = (TimerBonusOOOO.Tag & 0xFF) - 1;
    char text[16];
    // The remainder keeps the number to two digits, so the text fits the buffer; 29 gives
    // "(00:29)".
    std::snprintf(text, sizeof text, "(00:%02d)", TimerBonusOOOO.Tag % 100);
    LBonus6.Caption = text;
}

void Game::TimerBonusBlackTimer() {
    if ((TimerBonusBlack.Tag & 0xFFFF) <= 1) {
        Bonus8.Enabled = false;
        LBonus8.Visible = false;
        setTimer(TimerBonusBlack, false);
        KulkaAnim.Visible = false;
        // When the time is up, black balls still on the board are marked as hit before TimerZnik
        // starts. They are also deselected.
        for (int k = 1; k <= CellTotal; ++k) {
            TBoardCell& cell = board.BoardCells[k];
            if (cell.Colour != BlackBall) continue;
            cell.Hit = true;
            cell.Selected = false;
        }
        // These are the two previews grantBlack turned black; they go back to colour 1, so no
        // black ball waits in them after the bonus.
        setPreview(KNew1, 1);
        setPreview(KNew3, 1);
        setTimer(TimerZnik, true);
        return;
    }
    TimerBonusBlack.Tag = (TimerBonusBlack.Tag & 0xFFFF) - 1;
    LBonus8.Caption = minutesSeconds(TimerBonusBlack.Tag, true);
}

void Game::setLevel(int level, bool fromClick) {
    Level = level;
    // Levels 0, 1 and 2 play with 7, 5 and 3 colours. Both fields are set before Restart, so the
    // new game already sees them.
    ColourCount = 7 - 2 * level;
    if (fromClick) Restart();
    if (level == 1) {
        // Done after Restart, so the clock starts at a full 600 ticks whatever the restart did to
        // the panel.
        Bonus1.Enabled = true;
        TimerTrening.Tag = 600;
        setTimer(TimerTrening, true);
    } else {
        TimerTrening.Tag = 0;
        setTimer(TimerTrening, false);
        Bonus1.Caption = "?";
    }
    BtnLevel1.Down = level == 0;
    BtnLevel2.Down = level == 1;
    BtnLevel3.Down = level == 2;
}

void Game::TimerTreningTimer() {
    // The sign of Tag is dropped before counting down: 600 and -600 both become 599, shown as
    // "9:59".
    const int s = (TimerTrening.Tag < 0 ? -TimerTrening.Tag : TimerTrening.Tag) - 1;
    TimerTrening.Tag = s;
    // Beeps on the last ten values, 10 down to 1; zero has its own sound below.
    if (s > 0 && s < 11) KPlaySound("SoundBeep");
    Bonus1.Caption = minutesSeconds(s < 0 ? 0 : s, false);
    if (s <= 0) {
        KPlaySound("Sounderror");
        Restart();
        Bonus1.Caption = "?";
    }
}

} // namespace marblix
