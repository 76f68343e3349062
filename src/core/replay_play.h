#pragma once
// Playing a replay on virtual time, and checking a best-result record by its replay: the
// code the game's driver runs and the score server will run.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "core/replay.h"

namespace marblix {

// A game with nothing around it: no sound, no drawing, virtual time.
class HeadlessGame {
  public:
    // The game as the main window's creation leaves it, its generator seeded with `seed`.
    explicit HeadlessGame(uint32_t seed = 1);
    Game& game() { return game_; }
    GameClock& clock() { return clock_; }

  private:
    struct QuietHost : Host {
        GameClock* clock = nullptr;
        void processEvents() override { clock->firePending(); }
    };
    QuietHost host_;
    GameClock clock_;
    RandomSource random_;
    Game game_;
};

// Asked while a replay plays, after every second of game time and every 256 inputs: false
// stops the play (a checker's deadline or CPU budget).
using ReplayGoOn = std::function<bool()>;

// Plays `replay` on `game` from its start to its end: every input at its time. Empty when it
// played through; else why not (an input the game refused, or ReplayStoppedText when `goOn`
// said stop).
// `beforeInput`, when given, is told the index of each input just before the game takes it.
std::string playReplay(Game& game, const Replay& replay, const ReplayGoOn& goOn = {},
                       const std::function<void(std::size_t)>& beforeInput = {});
inline constexpr std::string_view ReplayStoppedText = "the replay was stopped";

// Where the new-game routine leads from `replay.newGameRandom` at the replay's level, with the
// values that only the window sets (cell size, frame rate, activation, ball speed, the frames
// counter shown, held input) and what the old game leaves that no rule of the new one reads
// (the selection, where the last ball went) taken from the replay's start. The undo snapshot is the
// new game's own, not the old game's. Empty for a replay of version 1.
std::optional<ReplayStart> rebuiltStart(const Replay& replay);
// The first field of `start` that differs from `rebuilt`, by name ("" when none).
std::string firstDifference(const ReplayStart& start, const ReplayStart& rebuilt);

// What a watcher sees of a replayed game at one moment: the board, the next balls, the score
// and the bonus panel.
struct ReplayPosition {
    int64_t time = 0;                 // ms since the game's start
    std::array<uint8_t, 81> cells{};  // colour codes, 0 for an empty cell, row by row
    std::array<uint8_t, 3> preview{}; // the next balls' colour codes
    int32_t score = 0;
    int32_t bombPoints = 0;
    std::vector<std::string> held; // the bonus buttons that can be pressed, by name
    friend bool operator==(const ReplayPosition&, const ReplayPosition&) = default;
};
// The positions a replayed game went through, move by move: its start, the moment before each
// click on the board, and its end. Empty, with `why` said, when the replay does not play
// through (or `goOn` stopped it).
std::vector<ReplayPosition> replayPositions(const Replay& replay, std::string* why,
                                            const ReplayGoOn& goOn = {});

// A game at `level` played by a random player: `moves` random balls each moved to a random
// free cell and given time to finish, then ended by the new-game button; the next seeds are
// tried (by steps of 1000) until a game scores and records its replay. For tests, benchmarks and
// filling a score server.
struct RandomGame {
    int32_t score = 0;
    std::string replay;
};
RandomGame playRandomGame(int level, uint32_t seed, int moves);

struct RecordVerdict {
    // What is wrong, for a checker that words its own answer.
    enum class Fault {
        None,
        Record,     // not a record of eleven fields with a score and level
        NoReplay,   // field 10 is empty
        Broken,     // the replay's text is no replay (tampered, cut, another version)
        NotNewGame, // its start is not where a new game of its level starts
        Refused,    // the game refused one of its inputs
        NotEnded,   // the game did not end exactly at its end, or more than one ended
        Score,      // it ended with another score
        Level,      // it is a game of another level
        Stopped     // `goOn` stopped it: no verdict on the record itself
    };
    bool ok = false;
    bool stopped = false; // fault == Stopped
    Fault fault = Fault::None;
    int32_t score = 0;
    std::string error;
};
// Checks a best-result record (`WWWScore<c>`, eleven fields) by the replay in its field 10:
// its start must be where a new game of its level starts (rebuiltStart), and played from
// there the game must reach the record's score at the record's level, either ending exactly
// at the replay's end (the record a finished game writes) or still going on there (the record
// of a game in progress).
RecordVerdict verifyRecord(std::string_view record, const ReplayGoOn& goOn = {});

} // namespace marblix
