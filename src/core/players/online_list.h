// The world high-score list as the game reads and feeds it: the score server's addresses, the
// ten-row window of the list shown in the Online view, the upload body of the player's best
// results and the server's answer to it. Standard C++ only; the HTTP side is in
// players/online_client.
#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/players/registry.h"
#include "core/score_list.h"

namespace marblix {

// Where marblix-score-server listens unless told otherwise.
inline constexpr std::string_view DefaultScoreServer = "http://127.0.0.1:8080/";
// The root value of the settings that names the score server's base address.
inline constexpr std::string_view ScoreServerValue = "ScoreServer";

// The base address from the setting: the default when the setting is empty, always ending
// with "/" so the paths below can follow it.
std::string scoreServerBase(std::string_view setting);
// "Score/getScore.php?level=<level>&m=<MacId>" after the base.
std::string listAddress(std::string_view base, int level, std::string_view macId);
// "Score/setScore.php" after the base.
std::string uploadAddress(std::string_view base);
// "Score/toplist.php?country=<code>&level=<level>" after the base; the code lowercased.
std::string topListAddress(std::string_view base, std::string_view countryCode, int level);

// The address of the watching page of the player's uploaded best result of a level (the
// record WWWScore<c> in the player's key): "Score/replay.php?m=<MacId>&name=<name>&level=<level>"
// after the base, the name as the record carries it. nullopt when the key holds no such record
// or its record carries no replay, since the server then has no game to show.
std::optional<std::string> ownReplayAddress(const Registry& registry, std::string_view key,
                                            std::string_view base, int level,
                                            std::string_view macId);

// MacId from a network adapter's hardware address: every byte as two uppercase hexadecimal
// digits, and of that the eight characters from the third on (bytes 2 … 5). 00-1A-2B-3C-4D-5E
// gives "1A2B3C4D". A short address gives what there is.
std::string macIdOf(std::span<const unsigned char> hardwareAddress);

// Field n (from 1) of a comma-separated row: the text between the (n − 1)-th and the n-th
// comma; empty text when the row has fewer fields.
std::string listField(std::string_view row, int n);

// Reads a fetched list into the Online view's entries for the current score. The answer is
// split into lines (a byte-order mark selects the encoding; without one UTF-8 when the bytes
// are valid UTF-8, else Windows-1250). The last line is the number of players online: it goes
// to `online` when it is a number of at most nine digits, else "???". The window is the top ten
// when the score beats one of the first eleven rows, otherwise the ten rows just above the first
// row the score beats. False, with `online` set to
// "???", when the answer does not hold such a window (the score beats no row, a line is
// missing, a points field is not a number); entries filled by then stay filled.
bool readOnlineWindow(std::string_view answer, int score, ScoreList& list, std::string& online);

// application/x-www-form-urlencoded form of a UTF-8 text: letters, digits and "*-._" stay,
// a space becomes "+", every other byte "%XX".
std::string formEncode(std::string_view text);

// The upload body from the best-result records in a player's key: of WWWScore7, WWWScore5
// and WWWScore3, in this order, each one present as "WWWScore<c>=" and its record, joined by
// "&", then "&mac=" and MacId. nullopt when the key holds none of them.
std::optional<std::string> uploadBody(const Registry& registry, std::string_view key,
                                      std::string_view macId);

// The server's answer to an upload. Only "ok" (after a byte-order mark, with white space
// around it) is success. An answer starting with "error:" is the server's reason for refusing
// it, shown to the player as it stands (at most 5000 characters). Anything else (an empty
// answer, an HTML page) means the upload failed.
struct UploadAnswer {
    enum Outcome { Failed, Accepted, Refused };
    Outcome outcome = Failed;
    std::string reason; // UTF-8, only when refused
    bool accepted() const { return outcome == Accepted; }
    bool refused() const { return outcome == Refused; }
};
UploadAnswer readUploadAnswer(std::string_view answer);
inline constexpr std::size_t MaxReasonCharacters = 5000;

} // namespace marblix
