// The bomb: its colour draw, arming, firing along the clicked cell's row and column, and the
// bonus shop that sells the bonuses not held while the bomb is armed.
#include <iterator>

#include "core/game.h"

namespace marblix {

namespace {
struct Offer {
    ButtonModel GameState::*button;
    int price;
    void (GameCore::*grant)();
    // The button's cursor when it is not on offer: the timed bonuses cannot be used by a
    // click; only the shop offers them.
    CursorKind cursor;
};

// In the order the shop offers them.
const Offer Offers[] = {
    {&GameState::Bonus2, 10, &GameCore::grantOtherColours, CursorKind::Hand},
    {&GameState::Bonus3, 11, &GameCore::grantTwoMoves, CursorKind::Hand},
    {&GameState::Bonus9, 12, &GameCore::grantUndo, CursorKind::Hand},
    {&GameState::Bonus7, 13, &GameCore::grantRemoveColour, CursorKind::Hand},
    {&GameState::Bonus5, 14, &GameCore::grantDeleteOne, CursorKind::Hand},
    {&GameState::Bonus4, 15, &GameCore::grantTriple, CursorKind::No},
    {&GameState::Bonus6, 16, &GameCore::grantFour, CursorKind::No},
    {&GameState::Bonus8, 17, &GameCore::grantBlack, CursorKind::No},
};

bool holdsColour(const Board& board, int colour) {
    for (int k = 1; k <= CellTotal; ++k)
        if (board.BoardCells[k].Colour == colour) return true;
    return false;
}
} // namespace

int GameCore::shopPrice(const ButtonModel& button) const {
    for (const Offer& o : Offers)
        if (&(this->*o.button) == &button) return o.price;
    return 0;
}

void GameCore::BonusBombaWybKolor() {
    const int n = ColourCount;
    const int start = static_cast<int>(random_.Random(static_cast<uint32_t>(n))) + 1;
    // Upwards from a random colour to one on the board; with none of them on the board the
    // drawn colour stands.
    int c = start;
    for (int tries = 0; tries < n && !holdsColour(board, c); ++tries)
        c = c % n + 1;
    BBWybKolor.Tag = c;
    ImageBonusBomba.Code = c;
    ImageBonusBomba.Visible = true;
    BonusBomba.Caption = std::to_string(BonusBomba.Tag);
}

void GameCore::BonusBombaClick() {
    if (!panel.bombArmed) {
        // Arming costs a point and draws a colour; the last point arms for free with the
        // colour of the previous draw.
        if (BonusBomba.Tag > 1) {
            --BonusBomba.Tag;
            BonusBombaWybKolor();
        }
        panel.bombArmed = true;
        updateProperties();
        return;
    }
    // Armed: draw again for free and open the shop.
    BonusBombaWybKolor();
    panel.bombArmed = true;
    boardCursor = CursorKind::SizeAll;
    for (std::size_t i = 0; i < std::size(Offers); ++i) {
        const Offer& o = Offers[i];
        ButtonModel& b = this->*o.button;
        if (o.price > BonusBomba.Tag || b.Enabled) continue;
        b.Enabled = true;
        panel.onOffer[i] = true;
        if (&b == &Bonus7) {
            ImageBonus7.Code = 0;
            ImageBonus7.Visible = true;
        }
    }
    updateProperties();
}

bool GameCore::onOffer(const ButtonModel& button) const {
    for (std::size_t i = 0; i < std::size(Offers); ++i)
        if (&(this->*Offers[i].button) == &button) return panel.onOffer[i];
    return false;
}

void GameCore::showShop() {
    for (std::size_t i = 0; i < std::size(Offers); ++i)
        (this->*Offers[i].button).Cursor =
            panel.onOffer[i] ? CursorKind::SizeAll : Offers[i].cursor;
}

void GameCore::UstawBonusBomba() {
    ImageBonusBomba.Visible = false;
    for (std::size_t i = 0; i < std::size(Offers); ++i) {
        ButtonModel& b = this->*Offers[i].button;
        if (!panel.onOffer[i]) continue;
        panel.onOffer[i] = false;
        b.Enabled = false;
        if (&b == &Bonus7) ImageBonus7.Visible = false;
    }
    boardCursor = CursorKind::Hand;
    panel.bombArmed = false;
    updateProperties();
}

bool GameCore::buyIfOffered(ButtonModel& button) {
    for (std::size_t i = 0; i < std::size(Offers); ++i) {
        const Offer& o = Offers[i];
        if (&(this->*o.button) != &button) continue;
        if (!panel.onOffer[i]) return false;
        UstawBonusBomba();
        (this->*o.grant)();
        ZmienBonusBomba(-o.price);
        return true;
    }
    return false;
}

int GameCore::bombReach(int x, int y) {
    const int v = y - 1 > x ? y - 1 : x;
    return v < 5 ? 9 - v : v - 1;
}

void GameCore::BonusBombaBoardClick(int x, int y) {
    const int k = cellIndex(x, y);
    const int colour = BBWybKolor.Tag;
    if (KulkaAnim.Tag == k) KulkaAnim.Visible = false;
    panel.bombArmed = false;
    updateProperties();
    setMainEnabled(false);

    TBoardCell& hit = board.BoardCells[k];
    if (hit.Colour == colour || hit.Colour == 0) {
        hit.Colour = 0;
        startSpin(k, 1000);
        hit.Selected = false;
    }
    KPlaySound("SoundGunShot");
    DXTimerTimer();
    UstawBonusBomba();

    const int reach = bombReach(x, y);
    const int steps = BonusBomba.Tag < reach ? BonusBomba.Tag : reach;
    auto blast = [this, colour](int cx, int cy) {
        if (cx < 1 || cx > BoardSide || cy < 1 || cy > BoardSide) return;
        const int c = board.cell(cx, cy).Colour;
        // Other balls, black ones included, are passed over.
        if (c == colour || c == 0) startSpin(cellIndex(cx, cy), 1000);
    };
    for (int s = 1; s <= steps; ++s) {
        blast(x + s, y);
        blast(x - s, y);
        blast(x, y + s);
        blast(x, y - s);
        DXTimerTimer();
        ZmienBonusBomba(-1);
        pumpEvents();
        KPlaySound("SoundGunShot");
        DXTimerTimer();
    }
    setTimer(TimerZnik, true);
    // Firing costs the random bonus. In the training level the button is the clock, which
    // stays.
    if (ColourCount != 5) {
        Bonus1.Enabled = false;
        Bonus1.Caption.assign(1, '?');
    }
    if (KulkaAnim.Visible && SelectedIndex > 0) board.BoardCells[SelectedIndex].Selected = true;
    ZmienPunkty(steps * 10);
    boardCursor = CursorKind::Hand;
    setMainEnabled(true);
}

} // namespace marblix
