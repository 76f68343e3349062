/*
 * Turns the running game into three short texts, two scores, the clock and a check sum, and puts
 * such a record back. SavedGame::capture calls the three encoders on the game and then sums their
 * results. On the way back, checkSumMatches and codesValid judge the record without touching the
 * game, and restoreSavedGame writes it into the game. That last step indexes the texts without
 * looking at their lengths, so codesValid has to have accepted the record first. Writing and
 * reading share the character positions, so a change in encodePanel needs the same change in
 * restoreSavedGame.
 */
#include "core/players/saved_game.h"

#include "core/game.h"

namespace marblix {

namespace {

// A space decodes to 32 − 64 = −32, so a bonus that is not held also fails the "number greater
// than 0" tests used for bonuses that store a count.
constexpr char NotHeld = ' ';
constexpr char Held = 'A';

bool isBallCode(int code) {
    return code >= 0 && code <= BlackBall;
}

// The addition is done unsigned because signed overflow is undefined in C++. A negative value
// still subtracts: adding −1 adds 4294967295, which wraps to one less.
uint32_t wrapAdd(uint32_t sum, int32_t value) {
    return sum + static_cast<uint32_t>(value);
}

} // namespace

// The cast to uint8_t matters where char is signed: code 200 would otherwise count as −56. An
// empty board of 81 "@" gives 81 × 64 = 5184.
int32_t codeSum(std::string_view text, std::size_t positions) {
    uint32_t sum = 0;
    for (std::size_t i = 0; i < positions && i < text.size(); ++i)
        sum += static_cast<uint8_t>(text[i]);
    return static_cast<int32_t>(sum);
}

int32_t checkSum(int32_t punkty, int32_t pktc, std::string_view saveP, std::string_view saveC,
                 std::string_view saveB) {
    uint32_t sum = 0;
    sum = wrapAdd(sum, punkty);
    sum = wrapAdd(sum, pktc);
    sum = wrapAdd(sum, codeSum(saveP, SavePLength));
    sum = wrapAdd(sum, codeSum(saveC, SaveCLength));
    sum = wrapAdd(sum, codeSum(saveB, SaveBLength));
    return static_cast<int32_t>(sum);
}

// Cells are numbered from 1 and characters from 0, so cell 1 is character 0 and cell 81 is
// character 80.
std::string encodeBoard(const Game& game) {
    std::string text(SavePLength, encodeCode(0));
    for (int k = 1; k <= CellTotal; ++k)
        text[static_cast<std::size_t>(k - 1)] = encodeCode(game.state().board.BoardCells[k].Colour);
    return text;
}

// An undo byte may exceed 191, where number + 64 wraps: 200 is stored as code 8. Readers cast the
// decoded −56 back to uint8_t to get 200 again.
std::string encodeUndo(const Game& game) {
    std::string text(SaveCLength, encodeCode(0));
    for (std::size_t i = 0; i < SaveCLength; ++i)
        text[i] = encodeCode(game.state().UndoSnapshot[i]);
    return text;
}

std::string encodePanel(const Game& game) {
    std::string text(SaveBLength, NotHeld);
    text[0] = encodeCode(game.state().KNew1.Tag);
    text[1] = encodeCode(game.state().KNew2.Tag);
    text[2] = encodeCode(game.state().KNew3.Tag);
    // A button on offer in the open shop shows enabled but is not held: the shop closes with
    // the save, as it closes with every other thing done.
    auto held = [&game](const ButtonModel& b) { return b.Enabled && !game.onOffer(b); };
    const GameState& s = game.state();
    if (s.Bonus1.Enabled) text[3] = Held;
    if (held(s.Bonus2)) text[4] = Held;
    if (held(s.Bonus3)) text[5] = encodeCode(s.Bonus3.Tag);
    if (held(s.Bonus9)) text[6] = Held;
    if (held(s.Bonus7)) text[7] = encodeCode(s.Bonus7.Tag);
    // An armed deletion (flat, waiting for its target) still holds its count.
    if (held(s.Bonus5) || s.panel.deletionArmed) text[8] = encodeCode(s.Bonus5.Tag);
    // For these three bonuses the count lives in the timer, so its tag is stored instead of the
    // button's. A tag of 0 would read back as not held.
    if (held(s.Bonus4)) text[9] = encodeCode(s.TimerBonusX3.Tag);
    if (held(s.Bonus6)) text[10] = encodeCode(s.TimerBonusOOOO.Tag);
    if (held(s.Bonus8)) text[11] = encodeCode(s.TimerBonusBlack.Tag);
    if (game.state().SuperBonus.Enabled) text[12] = Held;
    return text;
}

SavedGame SavedGame::capture(const Game& game) {
    SavedGame saved;
    saved.SaveP = encodeBoard(game);
    saved.SaveC = encodeUndo(game);
    saved.SaveB = encodePanel(game);
    saved.PktC = game.state().UndoScore;
    saved.Punkty = game.score();
    saved.TB1 = game.state().TimerTrening.Tag;
    // Computed last, from the fields filled above. TB1 is not part of the sum.
    saved.Tavrel = checkSum(saved.Punkty, saved.PktC, saved.SaveP, saved.SaveC, saved.SaveB);
    return saved;
}

bool SavedGame::checkSumMatches() const {
    return checkSum(Punkty, PktC, SaveP, SaveC, SaveB) == Tavrel;
}

// The game writes only these; anything else was made by hand, and drawing a ball picture for
// it would read past the picture list.
bool SavedGame::codesValid() const {
    // The lengths are checked before any indexing below, so a text that is too short is refused
    // before a position past its end is read.
    if (!storedScoreValid(Punkty) || !storedScoreValid(PktC)) return false;
    if (SaveP.size() != SavePLength || SaveC.size() != SaveCLength || SaveB.size() != SaveBLength)
        return false;
    for (char c : SaveP)
        if (!isBallCode(decodeCode(c))) return false;
    // The cast undoes the wrap of encodeCode, as in restoreSavedGame. A character below "@"
    // becomes a large number here and is refused too.
    for (std::size_t i = 0; i < 84; ++i) // the board and the preview of the snapshot
        if (!isBallCode(static_cast<uint8_t>(decodeCode(SaveC[i])))) return false;
    if (!isBallCode(static_cast<uint8_t>(decodeCode(SaveC[88])))) return false; // its colour
    for (std::size_t i = 0; i < 3; ++i)
        if (!isBallCode(decodeCode(SaveB[i]))) return false;
    // This position holds a ball colour when it is positive. A space (−32) means not held and
    // passes, while "I" (9) is refused.
    if (decodeCode(SaveB[7]) > 0 && !isBallCode(decodeCode(SaveB[7]))) return false;
    return true;
}

// Bonuses are only switched on here, never off, so one left enabled from an earlier game would
// survive the load.
int restoreSavedGame(Game& game, const SavedGame& saved) {
    int highest = 0;
    // Empty cells (0) and black balls (8) do not count towards the highest colour.
    auto raise = [&highest](int code) {
        if (code >= 1 && code <= 7 && code > highest) highest = code;
    };

    game.setScore(saved.Punkty);
    for (int k = 1; k <= CellTotal; ++k) {
        TBoardCell& cell = game.board.BoardCells[k];
        cell.Colour = decodeCode(saved.SaveP[static_cast<std::size_t>(k - 1)]);
        cell.Selected = false;
        cell.Moving = false;
        raise(cell.Colour);
    }
    for (std::size_t i = 0; i < SaveCLength; ++i)
        game.UndoSnapshot[i] = static_cast<uint8_t>(decodeCode(saved.SaveC[i]));

    ButtonModel* preview[] = {&game.KNew1, &game.KNew2, &game.KNew3};
    for (std::size_t i = 0; i < 3; ++i) {
        const int code = decodeCode(saved.SaveB[i]);
        preview[i]->Tag = code;
        preview[i]->Glyph = code;
        raise(code);
    }

    const std::string& b = saved.SaveB;
    // Positions count from 1 here but from 0 in the direct b[...] tests: number(6) reads b[5],
    // which encodePanel wrote as text[5].
    auto number = [&b](std::size_t position) { return decodeCode(b[position - 1]); };
    if (b[3] == Held) {
        game.Bonus1.Enabled = true;
        game.Bonus1.Caption = "?";
    }
    if (b[4] == Held) game.Bonus2.Enabled = true;
    if (number(6) > 0) {
        game.Bonus3.Enabled = true;
        game.Bonus3.Tag = number(6);
    }
    if (b[6] == Held) game.Bonus9.Enabled = true;
    if (number(8) > 0) {
        game.Bonus7.Tag = number(8);
        game.ImageBonus7.Code = number(8);
        game.ImageBonus7.Visible = true;
        game.Bonus7.Enabled = true;
    }
    if (number(9) > 0) {
        game.Bonus5.Tag = number(9);
        game.LBonus5.Caption = "x" + std::to_string(number(9));
        game.Bonus5.Enabled = true;
        game.LBonus5.Visible = true;
    }
    struct Countdown {
        std::size_t position;
        TimerModel& timer;
        ButtonModel& button;
        LabelModel& label;
    };
    const Countdown countdowns[] = {
        {10, game.TimerBonusX3, game.Bonus4, game.LBonus4},
        {11, game.TimerBonusOOOO, game.Bonus6, game.LBonus6},
        {12, game.TimerBonusBlack, game.Bonus8, game.LBonus8},
    };
    for (const Countdown& c : countdowns) {
        // Both a space and a stored 0 leave the countdown off. Position 10 is text[9] of
        // encodePanel, the tag of TimerBonusX3.
        if (number(c.position) <= 0) continue;
        c.timer.Tag = number(c.position);
        game.setTimer(c.timer, true);
        c.button.Enabled = true;
        c.label.Visible = true;
    }
    if (b[12] == Held) game.SuperBonus.Enabled = true;
    return highest;
}

} // namespace marblix
