#pragma once
// A game as it was played: the state it started from and every input with its game-clock
// time. The same start and inputs give the same game exactly, however the clock was stepped.
//
// The text form (stored as the player value `SaveR` beside the saved game, and as field 10 of
// the best-result record) is
//
//     "MR2." base64url( varint... )            (no padding; at most MaxReplayText characters)
//
// where every varint is an unsigned LEB128 number of at most 5 bytes (signed values zig-zag
// coded), in this order:
//
//   start   length of the game in ms; [MR2 only: the random state before the new-game routine
//           ran, from which a checker rebuilds the start;] random state; Level; ColourCount;
//           CellSize; SliderBallSpeed; flags (1 frame rate shown, 2 application inactive, 4 slow
//           display, 8 move refused, 16 input held off, 32 Bonus1 enabled, 64 the board not
//           shown yet, 128 the clocks paused); SelectedIndex;
//           KulkaAnim.Tag; FloatFrames; the 81 cell codes; the 3 preview codes; BallX, BallY,
//           MovingColour; the undo snapshot's 94 codes and score (zig-zag);
//           for each of the 8 timers (in TimerId order): 0 when off, else 1 + ms to its next
//           due time, then its Tag (zig-zag)
//   inputs  until the text ends, pairs: ms since the previous input (the first: since the
//           start), then kind + 16 * value (see ReplayInput::Kind)
//
// "MR1" is the same without the random state before the new game: it is still read (a saved
// game's replay goes on in the version it began in), but a checker cannot rebuild its start.
// A version other than these, more than MaxReplayText characters, more than MaxReplayInputs
// inputs, a clock past MaxReplayMs, a value out of its range or a text that ends inside a
// field make the replay invalid; readReplay then says why.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace marblix {

inline constexpr std::string_view ReplayTag = "MR2.";   // what is written now
inline constexpr std::string_view ReplayTagV1 = "MR1."; // read, not written for new games
// Whether `text` begins with the tag of a version readReplay reads.
bool hasReplayTag(std::string_view text);
inline constexpr std::size_t MaxReplayText = 256 * 1024;
inline constexpr std::size_t MaxReplayInputs = 100'000;
inline constexpr int64_t MaxReplayMs = 24LL * 3600 * 1000;

// Bytes as base64url without padding: the body of a replay's text after its tag.
std::string base64url(const std::vector<uint8_t>& bytes);

struct ReplayInput {
    enum class Kind : uint8_t {
        Click,        // value: cell index 1 … 81
        Press,        // value: the button's place in replayButtonNames()
        Key,          // value: the character (only "F" has a use)
        Active,       // value: 1 active, 0 inactive
        SlowRate,     // value: 1 when the display's frame rate fell below 10, 0 when it rose again
        BallSpeed,    // value: 0 … 10
        InputHold,    // value: 1 input enabled, 0 held off (the player window)
        Surface,      // the board surface was built anew
        PlayingArea,  // value: the playing area's width in pixels
        Shown,        // value: 0 the program's start arms the start-up timer, 1 the window is on
                      // screen before it fell due and starts the board at once
        Freeze,       // the game is saved: its timers stop until a load or a resume
        Load,         // the game saved at the last freeze is loaded again
        Resume,       // the timers stopped by the last freeze run on where they stood
        ClocksPaused, // value: 1 the clocks stand still (the rules are read), 0 they run on
        EndMoment     // the end-of-game moment is cut short (a key), the next game begins
    };
    int64_t time = 0; // ms since the start
    Kind kind = Kind::Click;
    uint32_t value = 0;
    friend bool operator==(const ReplayInput&, const ReplayInput&) = default;
};
inline constexpr uint32_t ReplayKindCount = 15;

struct ReplayTimer {
    bool on = false;
    int64_t dueIn = 0; // ms from the start to its next due time
    int32_t tag = 0;
    friend bool operator==(const ReplayTimer&, const ReplayTimer&) = default;
};

// What a game starts from once its new-game routine has run.
struct ReplayStart {
    uint32_t randomState = 0;
    int level = 0;
    int colourCount = 7;
    int cellSize = 56;
    int ballSpeed = 7;
    bool showFps = false;
    bool inactive = false;
    bool slowRate = false;
    bool moveRefused = false;
    bool inputHeld = false;
    bool bonus1Enabled = false;
    bool startUpWaits = false; // the window has yet to show the board (the start-up timer's place)
    bool clocksPaused = false; // the clocks stand still while the rules are read
    int selectedIndex = 0;
    int markerTag = 0;
    int floatFrames = 0;
    std::array<uint8_t, 81> cells{};
    std::array<uint8_t, 3> preview{};
    uint8_t ballX = 0, ballY = 0, movingColour = 0;
    std::array<uint8_t, 94> undo{};
    int32_t undoScore = 0;
    std::array<ReplayTimer, 8> timers{};
    friend bool operator==(const ReplayStart&, const ReplayStart&) = default;
};

struct Replay {
    int version = 2; // 1: no newGameRandom
    // The random state when the new-game routine began: the start is what that routine makes
    // of it at the game's level (only the window's own values and what the old game leaves
    // may differ; see verifyRecord).
    uint32_t newGameRandom = 0;
    ReplayStart start;
    int64_t length = 0; // ms from the start to the end of the record
    std::vector<ReplayInput> inputs;
    friend bool operator==(const Replay&, const Replay&) = default;
};

// The buttons a Press input names, by their place in this list. The score list's view buttons
// are not among them: what the list shows is no part of the game.
const std::vector<std::string_view>& replayButtonNames();
std::optional<uint32_t> replayButtonIndex(std::string_view name);

std::string writeReplay(const Replay& replay);

struct ReplayRead {
    std::optional<Replay> replay;
    std::string error; // why the text is no replay, when replay is empty
};
ReplayRead readReplay(std::string_view text);

} // namespace marblix
