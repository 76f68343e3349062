#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace marblix {

class Game;

// The game in progress of a named player, as it is kept in the player's key.
//
// Three 8-bit texts hold small numbers, each as the character with code number + 64, so an
// empty cell is "@", colours 1 … 7 are "A" … "G" and the black ball is "H":
//   SaveP  81 characters: the board, cell by cell in cell-index order;
//   SaveC  94 characters: the undo snapshot, byte by byte;
//   SaveB  13 characters: the three preview codes, then the ten bonus states (a space marks a
//          bonus that is not held).
// PktC is the score of the undo snapshot, Punkty the score, TB1 the clock's seconds, and
// Tavrel the check sum: Punkty + PktC + the character codes of the three texts, in 32-bit
// arithmetic with wrap-around. A game whose check sum does not match is not restored.
inline constexpr std::size_t SavePLength = 81;
inline constexpr std::size_t SaveCLength = 94;
inline constexpr std::size_t SaveBLength = 13;

// One number as its character: number + 64, as an 8-bit code.
constexpr char encodeCode(int number) {
    return static_cast<char>(static_cast<uint8_t>(number + 64));
}
// The number a character stands for: its 8-bit code − 64.
constexpr int decodeCode(char c) {
    return static_cast<int>(static_cast<uint8_t>(c)) - 64;
}

// Sum of the 8-bit codes of the first `positions` characters; positions past the end of a
// shorter text count as 0.
int32_t codeSum(std::string_view text, std::size_t positions);
int32_t checkSum(int32_t punkty, int32_t pktc, std::string_view saveP, std::string_view saveC,
                 std::string_view saveB);

// The highest score a stored game, undo score or table row may hold. No game comes near it,
// and the score counter can add to it without leaving 32 bits.
inline constexpr int32_t MaxStoredScore = 999'999'999;
constexpr bool storedScoreValid(int32_t score) {
    return score >= 0 && score <= MaxStoredScore;
}

struct SavedGame {
    std::string SaveP, SaveC, SaveB;
    int32_t PktC = 0;
    int32_t Punkty = 0;
    int32_t Tavrel = 0;
    int32_t TB1 = 0;

    // The current game in this form; Tavrel computed from the values.
    static SavedGame capture(const Game& game);
    // Tavrel matches the values (the rule of the stored game, sums over 81, 94 and 13
    // positions); every code is one the game can show and both scores are stored scores.
    bool checkSumMatches() const;
    bool codesValid() const;
};

std::string encodeBoard(const Game& game); // SaveP
std::string encodeUndo(const Game& game);  // SaveC
std::string encodePanel(const Game& game); // SaveB

// Puts an accepted saved game onto the board, the undo snapshot, the preview and the bonus
// panel (which must be empty), the score included. Returns the highest colour 1 … 7 found on
// the board and in the preview, 0 when none.
int restoreSavedGame(Game& game, const SavedGame& saved);

} // namespace marblix
