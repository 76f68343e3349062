// The skin description file `skin.all`: its text, its grammar and the walk that applies it to
// one window. Standard C++ only; the window side (widgets, pictures, fonts) is behind
// SkinWindow.
//
// The file is a list of lines. Lines before the first "[" header are ignored; a header opens a
// section that runs to the next line starting with "[". `[Messages]` (exactly) rewrites the
// message table by number, `[Board]` (exactly) sets the main window's playing area, and any
// other section name is looked up as a component of the window being skinned. An entry is
// "key=value" split at the first "="; keys are case-sensitive and nothing is trimmed. The
// value of a Caption or Hint entry goes on over the following lines that hold no "=".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/messages.h"

namespace marblix::skin {

// ---- The text of the file ----

// Bytes of a text file to its lines in UTF-8. A byte-order mark selects UTF-8, UTF-16LE or
// UTF-16BE; without one, bytes that are valid UTF-8 are read as UTF-8 and anything else as
// Windows-1250 (the Polish code page the skins were written in). Lines end at CR, LF or
// CR LF; a final line break does not add an empty line.
std::vector<std::string> decodeLines(std::string_view bytes);
// At most `count` characters (code points) of a UTF-8 text.
std::string firstCharacters(std::string_view text, std::size_t count);

// ---- Values ----

// An integer as the skins write it: optional leading spaces, an optional sign, then decimal
// digits, or hexadecimal after "$" or "0x". Hexadecimal may use all 32 bits (colours), so
// "$FFFFFFFF" is -1. nullopt for anything else, the empty text included.
std::optional<int32_t> toInteger(std::string_view text);
// The error text of a value that should be a number.
std::string notAnInteger(std::string_view text);

// Where a picture named by a skin lies: the skin folder followed by the relative path, with
// "\" read as "/". nullopt when the path is absolute or its ".." steps lead out of the skin
// folder: such a picture counts as a missing file.
std::optional<std::string> resolvePath(std::string_view skinFolder, std::string_view relative);

// ---- Components and keys ----

// The kinds of component a skin can address; each takes its own set of keys.
enum class Kind { None, Picture, Button, Slider, Label, EffectsLabel, Edit, Combo, Bevel };

enum class Key {
    Left,
    Top,
    Width,
    Height,
    Caption,
    Hint,
    Visible,
    Transparent,
    GlyphTransparent,
    Border,
    TextPos,
    Flat,
    GlyphUp,
    GlyphDown,
    GlyphDisable,
    GlyphOver,
    FontName,
    FontBold,
    FontOrientation,
    FontColor,
    FontSize,
    Color,
    Orientation,
    ImageRuler,
    ImageThumb,
    Image,
};

// The key of that exact (case-sensitive) name.
std::optional<Key> keyByName(std::string_view name);
std::string_view keyName(Key key);
// Whether a component of this kind takes the key; any other key is ignored.
bool takes(Kind kind, Key key);

enum class Form {
    Number, // integer; a value that is not one stops the loading
    Switch, // "0" off, anything else on
    One,    // "1" on, anything else off (Flat, Orientation)
    File,   // a path inside the skin folder
    Text,
};
Form formOf(Key key);

// The bounds of the numbers a skin may give; a number outside them stops the loading like one
// that is not a number, before anything is computed from it.
inline constexpr int32_t MaxGeometry = 8192;        // positions and sizes, either sign
inline constexpr int32_t MinCellSize = 16;          // pixels of one cell of the playing area
inline constexpr int32_t MaxCellSize = 128;         // the [Board] size is nine cells
inline constexpr int32_t MaxFontSize = 200;         // points; a negative size is pixels
inline constexpr int32_t MaxFontOrientation = 3600; // tenths of a degree, either sign
// Whether the number suits the key (of the [Board] section when `board` is set); colours,
// TextPos and message numbers take any number.
bool inRange(Key key, int32_t number, bool board);
// The error text of a number outside its key's bounds.
std::string outOfRange(Key key, std::string_view text, bool board);

// A value as its key's form reads it.
struct Value {
    std::string text;                // as written (Caption and Hint with their continuations)
    int32_t number = 0;              // Number
    bool on = false;                 // Switch and One
    std::optional<std::string> file; // File: the resolved path; nullopt when refused
};

// The window a skin is applied to.
class SkinWindow {
  public:
    virtual ~SkinWindow() = default;
    // The kind of the component of that name (looked up ignoring case); Kind::None when the
    // window has no such component or one of a kind a skin cannot address.
    virtual Kind componentKind(std::string_view name) const = 0;
    // An image button section starts: its four pictures are emptied.
    virtual void clearGlyphs(std::string_view component) = 0;
    // Applies one entry that the component's kind takes. A button picture or a slider bitmap
    // that cannot be loaded answers false with the error text, which stops the loading.
    virtual bool apply(std::string_view component, Kind kind, Key key, const Value& value,
                       std::string& error) = 0;
    // A `[Board]` entry: the main window's playing area (Left, Top, Width or Height).
    virtual void setBoard(Key key, int32_t value) = 0;
};

struct LoadError {
    int line = 0; // 1-based line of the file
    std::string message;
};

// Applies the file's lines to one window and to the message table. `skinFolder` ends with
// "/". Stops at the first error: what was applied before stays.
std::optional<LoadError> applyLines(const std::vector<std::string>& lines,
                                    std::string_view skinFolder, SkinWindow& window,
                                    MessageTable& messages);

} // namespace marblix::skin
