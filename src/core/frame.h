#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace marblix {

// What one frame of the board shows, computed by the game and painted by the renderer. All
// coordinates are board-surface pixels.
struct Sprite {
    enum class Kind : uint8_t {
        Plain,     // ball picture at (x, y), w × h
        Rotated,   // picture rotated by angle (1/256 turns) about the centre (x, y), w × w
        Stretched, // picture stretched into the rectangle (x, y, w, h)
        Wave,      // the selected ball: sideways wave at (x, y), w × h, amplitude 2, length 20
    };
    Kind kind = Kind::Plain;
    uint8_t image = 0; // cell code; 0 is the small picture of an emptied cell
    int16_t cell = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t w = 0;
    int32_t h = 0;
    int32_t angle = 0;
    int32_t phase = 0;
    friend bool operator==(const Sprite&, const Sprite&) = default;
};

struct FloatDraw {
    std::string text; // empty: nothing drawn
    int size = 0;     // point size, "Times New Roman" bold
    int x = 0;        // centre
    int y = 0;
    // Lines are separated by '\n'. A held message (the end of a game) keeps its size and is
    // drawn on a dark panel so that it reads over a full board.
    bool held = false;
    friend bool operator==(const FloatDraw&, const FloatDraw&) = default;
};

// The mark of a refused click: cell indices (0: none) and how much of it is left, 255 … 1.
struct RefusalDraw {
    int cell = 0;
    int ball = 0;
    int strength = 0; // 0: nothing drawn
    friend bool operator==(const RefusalDraw&, const RefusalDraw&) = default;
};

struct Frame {
    std::array<Sprite, 2 * 81 + 1> sprites{};
    int count = 0;
    bool showFps = false;
    FloatDraw floating;
    RefusalDraw refusal;
    // How many 20 ms frame periods the frame stands for: more than 1 when the board asked
    // for frames at a slower pace (a wobbling ball alone), so that the wave keeps its speed.
    uint32_t periods = 1;
};

// Where the game's frames go: the board display (or a test's recorder). The game calls it
// once per frame it has stepped, including the frames of its long actions.
class FrameSink {
  public:
    virtual ~FrameSink() = default;
    virtual void presentFrame(const Frame& frame) = 0;
};

} // namespace marblix
