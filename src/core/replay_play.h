#pragma once
// Playing a replay on virtual time, and checking a best-result record by its replay: the
// code the game's driver runs and the score server will run.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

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

// Plays `replay` on `game` from its start to its end: every input at its time. Empty when it
// played through; else why not (an input the game refused).
std::string playReplay(Game& game, const Replay& replay);

struct RecordVerdict {
    bool ok = false;
    int32_t score = 0;
    std::string error;
};
// Checks a best-result record (`WWWScore<c>`, eleven fields) by the replay in its field 10:
// played from its start, the game must reach the record's score at the record's level, either
// ending exactly at the replay's end (the record a finished game writes) or still going on
// there (the record of a game in progress).
RecordVerdict verifyRecord(std::string_view record);

} // namespace marblix
