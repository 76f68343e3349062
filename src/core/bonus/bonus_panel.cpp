// The bonus panel: the grants, the line-bonus rule, the three countdowns, the bomb points, the
// new game's panel and the window's entry points for the panel's buttons.
#include <cstdio>

#include "core/game.h"

namespace marblix {

namespace {
// "(m:ss)": minutes without, seconds with a leading zero.
std::string countdownText(int seconds) {
    char text[24];
    std::snprintf(text, sizeof text, "(%d:%02d)", seconds / 60, seconds % 60);
    return text;
}
} // namespace

void GameCore::lineBonus(int removed) {
    if (ColourCount <= 3) return; // the children's level has no bonuses
    const int a = removed;
    if (a >= 19) {
        SuperBonus.Enabled = true;
        KPlaySound("SoundBonus");
        return;
    }
    if (a == 6 || a >= 15) grantRandom();
    if (a == 7 || a >= 15) grantOtherColours();
    if (a == 8 || a >= 16) grantTwoMoves();
    if (a == 9 || a >= 16) grantUndo();
    if (a == 10 || a >= 16) grantRemoveColour();
    if (a == 11 || a >= 17) grantDeleteOne();
    if (a == 12 || a >= 18) grantTriple();
    if (a == 13) grantFour();
    if (a >= 14) grantBlack();
}

void GameCore::grantRandom() {
    // A random bonus earned while one is held raises the chance level and pays a bomb point.
    if (Bonus1.Enabled) {
        ZmienBonusBomba(1);
        if (Bonus1.Caption != "???") Bonus1.Caption += "?";
    }
    Bonus1.Enabled = true;
}

void GameCore::grantOtherColours() {
    Bonus2.Enabled = true;
}

void GameCore::grantTwoMoves() {
    Bonus3.Enabled = true;
    Bonus3.Tag = 1;
}

void GameCore::grantUndo() {
    Bonus9.Enabled = true;
}

void GameCore::grantRemoveColour() {
    const int c = static_cast<int>(random_.Random(static_cast<uint32_t>(ColourCount))) + 1;
    ImageBonus7.Code = c;
    ImageBonus7.Visible = true;
    Bonus7.Tag = c;
    Bonus7.Enabled = true;
}

void GameCore::grantDeleteOne() {
    Bonus5.Tag += 3;
    LBonus5.Caption = "x" + std::to_string(Bonus5.Tag);
    Bonus5.Enabled = true;
    LBonus5.Visible = true;
}

void GameCore::grantTriple() {
    LBonus4.Caption = "(3:00)";
    TimerBonusX3.Tag = 180;
    setTimer(TimerBonusX3, true);
    Bonus4.Enabled = true;
    LBonus4.Visible = true;
}

void GameCore::grantFour() {
    LBonus6.Caption = "(0:30)";
    TimerBonusOOOO.Tag = 30;
    setTimer(TimerBonusOOOO, true);
    Bonus6.Enabled = true;
    LBonus6.Visible = true;
}

void GameCore::grantBlack() {
    LBonus8.Caption = "(3:00)";
    TimerBonusBlack.Tag = 180;
    if (TimerBonusBlack.Enabled) return; // a running black bonus only starts its count again
    setTimer(TimerBonusBlack, true);
    Bonus8.Enabled = true;
    LBonus8.Visible = true;
    setPreview(KNew1, BlackBall);
    setPreview(KNew3, BlackBall);
}

void GameCore::grantSuper() {
    SuperBonus.Enabled = true;
}

void GameCore::ZmienBonusBomba(int delta) {
    BonusBomba.Tag += delta;
    if (BonusBomba.Tag < 0) BonusBomba.Tag = 0;
    BonusBomba.Caption = std::to_string(BonusBomba.Tag);
    BonusBomba.Enabled = BonusBomba.Tag != 0;
}

void GameCore::resetBonusPanel() {
    // An armed bomb, an open shop and an armed deletion end with the game they belong to.
    UstawBonusBomba();
    panel.deletionArmed = false;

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
    setTimer(TimerBonusBlack, false);
    LBonus8.Visible = false;
    updateProperties();
}

// The triple-points and four-suffice counts are 8-bit, the black one 16-bit.
void GameCore::TimerBonusX3Timer() {
    if ((TimerBonusX3.Tag & 0xFF) <= 1) {
        Bonus4.Enabled = false;
        LBonus4.Visible = false;
        setTimer(TimerBonusX3, false);
        return;
    }
    TimerBonusX3.Tag = (TimerBonusX3.Tag & 0xFF) - 1;
    LBonus4.Caption = countdownText(TimerBonusX3.Tag);
}

void GameCore::TimerBonusOOOOTimer() {
    if ((TimerBonusOOOO.Tag & 0xFF) <= 1) {
        Bonus6.Enabled = false;
        LBonus6.Visible = false;
        setTimer(TimerBonusOOOO, false);
        return;
    }
    TimerBonusOOOO.Tag = (TimerBonusOOOO.Tag & 0xFF) - 1;
    // Every countdown of the game reads m:ss.
    LBonus6.Caption = countdownText(TimerBonusOOOO.Tag);
}

void GameCore::TimerBonusBlackTimer() {
    if ((TimerBonusBlack.Tag & 0xFFFF) <= 1) {
        // A black ball on its way would start vanishing in mid-slide and never arrive; the
        // end waits for the next second instead.
        if (moveInProgress() && board.MovingColour == BlackBall) return;
        Bonus8.Enabled = false;
        LBonus8.Visible = false;
        setTimer(TimerBonusBlack, false);
        KulkaAnim.Visible = false;
        for (int k = 1; k <= CellTotal; ++k) {
            TBoardCell& cell = board.BoardCells[k];
            if (cell.Colour != BlackBall) continue;
            cell.Hit = true;
            cell.Selected = false;
        }
        setPreview(KNew1, 1);
        setPreview(KNew3, 1);
        setTimer(TimerZnik, true);
        return;
    }
    TimerBonusBlack.Tag = (TimerBonusBlack.Tag & 0xFFFF) - 1;
    LBonus8.Caption = countdownText(TimerBonusBlack.Tag);
}

void GameCore::Bonus5MouseDown() {
    KPlaySound("SoundClickBonus");
}

void GameCore::SuperBonusMouseDown() {
    KPlaySound("SoundBonus");
}

bool GameCore::moveInProgress() const {
    if (TimerRuch.Enabled) return true;
    for (int k = 1; k <= CellTotal; ++k)
        if (board.BoardCells[k].Moving) return true;
    return false;
}

namespace {
struct PanelButton {
    ButtonModel GameState::*button;
    void (GameCore::*click)();
    void (GameCore::*press)(); // the press sound, or none
};

const PanelButton PanelButtons[] = {
    {&GameState::Bonus1, &GameCore::Bonus1Click, &GameCore::Bonus5MouseDown},
    {&GameState::BonusBomba, &GameCore::BonusBombaClick, &GameCore::Bonus5MouseDown},
    {&GameState::Bonus2, &GameCore::Bonus2Click, &GameCore::Bonus5MouseDown},
    {&GameState::Bonus3, &GameCore::Bonus3Click, &GameCore::Bonus5MouseDown},
    {&GameState::Bonus9, &GameCore::Bonus9Click, &GameCore::Bonus5MouseDown},
    {&GameState::Bonus7, &GameCore::Bonus7Click, &GameCore::Bonus5MouseDown},
    {&GameState::Bonus5, &GameCore::Bonus5Click, &GameCore::Bonus5MouseDown},
    {&GameState::Bonus4, &GameCore::Bonus4Click, nullptr},
    {&GameState::Bonus6, &GameCore::Bonus6Click, nullptr},
    {&GameState::Bonus8, &GameCore::Bonus8Click, nullptr},
    {&GameState::SuperBonus, &GameCore::SuperBonusClick, &GameCore::SuperBonusMouseDown},
};

const PanelButton* panelButton(const GameState& game, const ButtonModel* b) {
    for (const PanelButton& p : PanelButtons)
        if (&(game.*p.button) == b) return &p;
    return nullptr;
}
} // namespace

bool GameCore::pressButton(std::string_view name) {
    const bool known = name == "BtnRestart" || findButton(name);
    if (const auto index = replayButtonIndex(name)) {
        // A press the game refuses (a disabled button, a long action, the panel while a ball
        // travels) changes nothing and is not recorded.
        if (!takes({0, ReplayInput::Kind::Press, *index})) return known;
        recordInput(ReplayInput::Kind::Press, *index);
        wakeFrames();
    }
    if (pumping_ > 0) return known;
    Entry entry(*this);
    // At the end of a game, a press on any other button than the new game's or a level's
    // starts the next game and does nothing else.
    if (GameOver && mainEnabled_ && name != "BtnRestart" && name != "BtnLevel1" &&
        name != "BtnLevel2" && name != "BtnLevel3" && findButton(name)) {
        endGameOver();
        return true;
    }
    if (name == "BtnRestart") {
        if (mainEnabled_) Restart();
        return true;
    }
    ButtonModel* b = findButton(name);
    if (!b) return false;
    if (!mainEnabled_ || !b->Enabled) return true;
    if (b == &BtnLevel1 || b == &BtnLevel2 || b == &BtnLevel3) {
        setLevel(b == &BtnLevel1 ? 0 : b == &BtnLevel2 ? 1 : 2, true);
    } else if (b == &BtnListOnline || b == &BtnListALL || b == &BtnListOne) {
        BtnListClick(b->Tag);
    } else if (const PanelButton* p = panelButton(*this, b)) {
        // The bonuses change the board and the preview under a travelling ball; while one is
        // on its way the panel does not take presses.
        if (moveInProgress()) return true;
        (this->*p->click)();
    }
    return true;
}

void GameCore::mouseDownButton(std::string_view name) {
    if (pumping_ > 0) return;
    ButtonModel* b = findButton(name);
    if (!b || !mainEnabled_ || !b->Enabled) return;
    const PanelButton* p = panelButton(*this, b);
    if (!p || !p->press || moveInProgress()) return;
    (this->*p->press)();
}

} // namespace marblix
