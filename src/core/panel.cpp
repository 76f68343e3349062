/*
 * Gives each button style and cursor kind a fixed name through a switch; a value outside the
 * listed ones reaches the return after it and gets the default name, and the views refer to
 * literals that live as long as the program.
 */
#include "core/panel.h"

namespace marblix {

std::string_view styleName(ButtonStyle style) {
    switch (style) {
    case ButtonStyle::btNormal:
        return "btNormal";
    case ButtonStyle::btFlat:
        return "btFlat";
    case ButtonStyle::btSpeed:
        return "btSpeed";
    case ButtonStyle::btSpeedFlat:
        return "btSpeedFlat";
    }
    return "btNormal";
}

std::string_view cursorName(CursorKind cursor) {
    switch (cursor) {
    case CursorKind::Default:
        return "default";
    case CursorKind::Hand:
        return "hand";
    case CursorKind::SizeAll:
        return "sizeall";
    case CursorKind::No:
        return "no";
    case CursorKind::Cross:
        return "cross";
    }
    return "default";
}

} // namespace marblix
