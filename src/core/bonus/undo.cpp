// Undo: the snapshot taken before every accepted move and the bonus that puts it back.
//
// The snapshot's 94 bytes: 0 … 80 the cell codes in cell-index order, 81 … 83 the preview
// codes, then one byte per bonus of the panel (84 random, 85 other colours, 86 two moves' Tag,
// 87 undo, 88 remove colour's colour, 89 deletions left, 90 … 92 the seconds left of triple
// points, four suffice and black, 93 super bonus), 0 for a bonus not held. The saved game
// stores these bytes as they are.
#include "core/game.h"

namespace marblix {

void GameCore::ZapiszCofnij() {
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
    UndoSnapshot[89] = Bonus5.Enabled || panel.deletionArmed ? byte(Bonus5.Tag) : 0;
    UndoSnapshot[90] = Bonus4.Enabled ? byte(TimerBonusX3.Tag) : 0;
    UndoSnapshot[91] = Bonus6.Enabled ? byte(TimerBonusOOOO.Tag) : 0;
    UndoSnapshot[92] = Bonus8.Enabled ? byte(TimerBonusBlack.Tag) : 0;
    UndoSnapshot[93] = SuperBonus.Enabled ? 1 : 0;
}

void GameCore::Bonus9Click() {
    if (buyIfOffered(Bonus9)) return;
    Bonus9.Enabled = false;

    const std::array<uint8_t, 94>& s = UndoSnapshot;
    for (int k = 1; k <= CellTotal; ++k) {
        TBoardCell& cell = board.BoardCells[k];
        cell.Colour = s[k - 1];
        // A vanish still running would empty the restored cell when it ends.
        cell.Hit = false;
        cell.VanishSize = 0;
    }
    setPreview(KNew1, s[81]);
    setPreview(KNew2, s[82]);
    setPreview(KNew3, s[83]);
    setScore(UndoScore);
    Kursor_Na_Wynik();

    // The panel goes back to the snapshot: first everything off, with the bomb disarmed, the
    // shop closed and the deletion disarmed, since their counts are gone.
    UstawBonusBomba();
    panel.deletionArmed = false;
    updateProperties();
    BonusBomba.Tag = 0;
    BonusBomba.Caption = "0";
    BonusBomba.Enabled = false;
    Bonus1.Enabled = false;
    Bonus1.Caption = "?";
    Bonus2.Enabled = false;
    Bonus3.Enabled = false;
    Bonus3.Tag = 0;
    Bonus4.Enabled = false;
    LBonus4.Visible = false;
    Bonus5.Enabled = false;
    LBonus5.Visible = false;
    Bonus5.Tag = 0;
    Bonus6.Enabled = false;
    LBonus6.Visible = false;
    ImageBonus7.Visible = false;
    Bonus7.Enabled = false;
    Bonus7.Tag = 0;
    Bonus8.Enabled = false;
    LBonus8.Visible = false;
    Bonus9.Enabled = false;
    SuperBonus.Enabled = false;

    if (s[84] == 1) Bonus1.Enabled = true;
    if (s[85] == 1) Bonus2.Enabled = true;
    if (s[86] > 0) {
        Bonus3.Tag = s[86];
        Bonus3.Enabled = true;
    }
    // Byte 87 (undo held) is never restored: undos do not chain.
    if (s[88] > 0) {
        Bonus7.Tag = s[88];
        ImageBonus7.Code = s[88];
        ImageBonus7.Visible = true;
        Bonus7.Enabled = true;
    }
    if (s[89] > 0) {
        Bonus5.Tag = s[89];
        LBonus5.Caption = "x" + std::to_string(Bonus5.Tag);
        Bonus5.Enabled = true;
        LBonus5.Visible = true;
    }
    // A timed bonus is in force exactly while its button shows it: one that started after the
    // snapshot stops here.
    struct Timed {
        int byte;
        TimerModel& timer;
        ButtonModel& button;
        LabelModel& label;
    };
    for (const Timed& t :
         {Timed{90, TimerBonusX3, Bonus4, LBonus4}, Timed{91, TimerBonusOOOO, Bonus6, LBonus6},
          Timed{92, TimerBonusBlack, Bonus8, LBonus8}}) {
        if (s[t.byte] > 0) {
            t.timer.Tag = s[t.byte];
            setTimer(t.timer, true);
            t.button.Enabled = true;
            t.label.Visible = true;
        } else {
            setTimer(t.timer, false);
        }
    }
    if (s[93] == 1) SuperBonus.Enabled = true;
}

} // namespace marblix
