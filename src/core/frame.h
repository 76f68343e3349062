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
    friend bool operator==(const FloatDraw&, const FloatDraw&) = default;
};

struct Frame {
    std::array<Sprite, 2 * 81 + 1> sprites{};
    int count = 0;
    bool showFps = false;
    FloatDraw floating;
};

} // namespace marblix
