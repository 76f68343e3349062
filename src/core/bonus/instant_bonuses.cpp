// The bonuses that act once when clicked: other colours, two moves, remove colour, delete one
// ball and the super bonus; and the timed bonuses' buttons, which only sell in the shop.
#include "core/game.h"

namespace marblix {

void GameCore::Bonus2Click() {
    if (buyIfOffered(Bonus2)) return;
    Nastepne();
    Bonus2.Enabled = false;
}

void GameCore::Bonus3Click() {
    if (buyIfOffered(Bonus3)) return;
    // The next two placements are skipped, whatever asks for them (Nowe counts 99 → 9 → 0).
    Bonus3.Tag = 99;
    Bonus3.Enabled = false;
}

void GameCore::Bonus7Click() {
    if (buyIfOffered(Bonus7)) return;
    const int colour = Bonus7.Tag;
    int removed = 0;
    for (int k = 1; k <= CellTotal; ++k) {
        if (colour == 0 || board.BoardCells[k].Colour != colour) continue;
        startSpin(k, 500);
        ++removed;
    }
    int points = removed * 10;
    if (TimerBonusX3.Enabled) points *= 3;
    if (TimerBonusOOOO.Enabled) points *= 2;
    setScore(score() + points);
    Kursor_Na_Wynik();
    KulkaAnim.Visible = false;
    ImageBonus7.Visible = false;
    Bonus7.Tag = 0;
    Bonus7.Enabled = false;
    setTimer(TimerZnik, true);
}

void GameCore::Bonus5Click() {
    if (buyIfOffered(Bonus5)) return;
    // Deleting needs at least two balls on the board.
    int balls = 0;
    for (int k = 1; k <= CellTotal && balls < 2; ++k)
        if (board.BoardCells[k].Colour != 0) ++balls;
    if (balls < 2) return;
    panel.deletionArmed = true;
    updateProperties();
    Bonus5.Enabled = false;
    LBonus5.Visible = true;
    boardCursor = CursorKind::Cross;
}

void GameCore::Bonus5BoardClick(int x, int y) {
    const int k = cellIndex(x, y);
    if (KulkaAnim.Tag == k) KulkaAnim.Visible = false;
    TBoardCell& cell = board.BoardCells[k];
    if (cell.Colour != 0) {
        panel.deletionArmed = false;
        updateProperties();
        --Bonus5.Tag;
        if (Bonus5.Tag > 0) {
            Bonus5.Enabled = true;
            LBonus5.Visible = true;
        } else {
            LBonus5.Visible = false;
        }
        LBonus5.Caption = "x" + std::to_string(Bonus5.Tag);
        cell.Hit = true;
        KPlaySound("SoundGunShot");
        setTimer(TimerZnik, true);
        boardCursor = CursorKind::Hand;
    }
    // An empty cell leaves the deletion armed for the next click.
    cell.Selected = false;
    if (KulkaAnim.Visible && SelectedIndex > 0) board.BoardCells[SelectedIndex].Selected = true;
}

void GameCore::SuperBonusClick() {
    BonusBomba.Tag = 9;
    BonusBomba.Caption = "9";
    BonusBomba.Enabled = true;
    Bonus1.Caption = "???";
    Bonus1.Enabled = true;
    Bonus2.Enabled = true;
    Bonus3.Enabled = true;
    Bonus3.Tag = 1;
    Bonus9.Enabled = true;
    grantTriple();
    grantDeleteOne();
    grantFour();
    grantRemoveColour();
    grantBlack();
    SuperBonus.Enabled = false;
}

void GameCore::Bonus4Click() {
    buyIfOffered(Bonus4);
}

void GameCore::Bonus6Click() {
    buyIfOffered(Bonus6);
}

void GameCore::Bonus8Click() {
    buyIfOffered(Bonus8);
}

} // namespace marblix
