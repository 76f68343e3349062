#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace marblix {

// The states of the main form's controls that the rules read and write. The windows mirror
// them; nothing here knows about widgets.

enum class ButtonStyle : uint8_t { btNormal, btFlat, btSpeed, btSpeedFlat };
enum class CursorKind : uint8_t { Default, Hand, SizeAll, No, Cross };

std::string_view styleName(ButtonStyle style);
std::string_view cursorName(CursorKind cursor);

struct ButtonModel {
    std::string_view name;
    std::string Caption;
    bool Enabled = false;
    int Tag = 0;
    bool Down = false;
    ButtonStyle Style = ButtonStyle::btNormal;
    CursorKind Cursor = CursorKind::Hand;
    int Glyph = 0; // preview slots: the cell code whose ball is shown, 0 for none
};

struct LabelModel {
    std::string_view name;
    std::string Caption;
    bool Visible = false;
    int Tag = 0;
};

struct ImageModel {
    std::string_view name;
    bool Visible = false;
    int Code = 0; // the ball picture shown
};

} // namespace marblix
