#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace marblix {

// The best-result record `WWWScore<c>`: eleven fields joined by "|", kept in the player's key
// and uploaded to the score server, which checks it with parseScoreRecord below. Both sides use
// this code, so the game builds exactly what the server accepts.
//
//   1 score   2 Level (0, 1, 2)   3 game version   4 country name   5 lowercase alpha-2 code
//   6 player name   7 year of birth   8 first check number   9 second check number
//   10 the game's replay (core/replay.h), or empty for a game that recorded none
//   11 the player's photo, a JPEG written as uppercase hexadecimal

inline constexpr std::string_view GameVersion = "5.0";
inline constexpr std::size_t RecordFieldCount = 11;
inline constexpr std::size_t MaxNameLength = 30; // characters, as the name box allows
inline constexpr std::size_t MaxYearLength = 4;
inline constexpr std::size_t MaxPhotoBytes = 64 * 1024;

// The two check numbers: fixed functions of the score in 32-bit arithmetic, so a record whose
// score was edited by hand no longer matches them. docs/server.md gives the formulas.
std::int32_t scoreCheck1(std::int32_t score);
std::int32_t scoreCheck2(std::int32_t score);

// Level 0, 1, 2 has 7, 5, 3 colours; -1 for anything else.
int colourCountOfLevel(int level);
int levelOfColourCount(int colourCount);
// "WWWScore7", "WWWScore5" or "WWWScore3"; empty for another colour count.
std::string scoreRecordKey(int colourCount);

struct ScoreRecord {
    std::int32_t score = 0;
    int level = 0;
    std::string version{GameVersion};
    std::string countryName;
    std::string countryCode; // lowercase alpha-2
    std::string name;
    std::string year;
    std::vector<unsigned char> photo; // JPEG data
    std::string replay;               // the game's replay text, or empty
};

// Whether the server takes this player name: valid UTF-8 of 1 … 30 characters without "|",
// control characters (line breaks and tabs aside), byte-order marks (U+FEFF, U+FFFE) or
// bidirectional controls (U+202A–U+202E, U+2066–U+2069, U+200E, U+200F, U+061C), and not made
// only of white space and invisible characters. The list shows names as they were sent, so a
// name must neither look empty nor turn the text of the rows around it.
bool playerNameAcceptable(std::string_view name);
// The same for the year of birth: at most 4 such characters, empty allowed.
bool playerYearAcceptable(std::string_view year);
// Whether one character may stand in a name or year at all (the rules above, per character).
bool playerTextCharacterAllowed(char32_t c);
// The name as the record carries it: characters that may not stand in a name dropped (broken
// UTF-8 bytes become U+FFFD), cut to 30 characters; "Gracz" when nothing visible is left.
std::string mendPlayerName(std::string_view name);
// The year as the record carries it: such characters dropped, cut to 4 characters.
std::string mendPlayerYear(std::string_view year);
inline constexpr std::string_view PlaceholderName = "Gracz";

// The record text for r, with both check numbers computed from r.score and the photo written
// as uppercase hexadecimal. The name and year are mended first, so the server never refuses a
// record for them.
std::string buildScoreRecord(const ScoreRecord& r);

// The score a stored record holds: the text before the first "|" as a number; nullopt when it
// is not one.
std::optional<std::int32_t> recordScore(std::string_view record);

std::string toHex(std::span<const unsigned char> bytes);
// Even-length hexadecimal (either case) to bytes; nullopt for anything else.
std::optional<std::vector<unsigned char>> fromHex(std::string_view hex);

enum class RecordError {
    None,
    FieldCount,
    Score,
    Level,
    Version,
    Country,
    Name,
    Year,
    CheckNumber,
    Reserved,
    PhotoHex,
    PhotoNotJpeg,
    PhotoTooLarge,
};

struct RecordCheck {
    RecordError error = RecordError::None;
    ScoreRecord record; // filled when error is None; countryCode lowercased
    bool ok() const { return error == RecordError::None; }
};

// Checks a record sent for the level with colourCount colours (7, 5 or 3): the field count,
// a non-negative 32-bit score, the level of that colour count, the game version, a country
// name and code of the same table row, a name of 1 … 30 and a year of at most 4 characters
// (playerNameAcceptable, playerYearAcceptable), both check numbers,
// a field 10 that is empty or looks like a replay (its tag, base64url, at most 256 KB; whether
// it plays to the score is verifyRecord's matter), and a photo in hexadecimal that decodes to a
// JPEG of at most 64 KB. The first failing field decides the error.
RecordCheck parseScoreRecord(std::string_view text, int colourCount);

// The reason, in Polish, for the player.
std::string_view recordErrorText(RecordError error);

} // namespace marblix
