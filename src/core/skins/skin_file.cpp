/*
 * Turns the bytes of a skin description into lines, then walks such lines once and hands each
 * accepted entry to a SkinWindow or a MessageTable. decodeLines produces the lines that applyLines
 * takes, and a Reader holds the one position its loops share. An entry's key is looked up in the
 * Keys table and checked against the list for its component's kind; its text is then read as the
 * key's form demands. Unknown or unsuitable keys are skipped, whereas a bad number or a refused
 * apply ends the walk with the entry's line number.
 */
#include "core/skins/skin_file.h"

#include "core/text/codec.h"

#include <array>
#include <limits>

namespace marblix::skin {

namespace {

// Each line break closes the text since `start`, so blank lines are kept as empty strings and line
// numbers stay true to the file: "a\r\n\r\nb" gives "a", "" and "b".
std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.emplace_back(text.substr(start, i - start));
            // Steps over the CR of a CR LF pair and leaves the LF to the increment below;
            // otherwise the pair would count as two breaks and add an empty line.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            start = ++i;
        } else {
            ++i;
        }
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

bool startsWith(std::string_view text, char c) {
    return !text.empty() && text.front() == c;
}

} // namespace

std::vector<std::string> decodeLines(std::string_view bytes) {
    // The mark has to be cut off before the validity test: its three bytes are valid UTF-8
    // themselves, so they would stay in front of the first line and hide a "[" there.
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF")
        return splitLines(bytes.substr(3));
    if (bytes.size() >= 2 && bytes.substr(0, 2) == "\xFF\xFE")
        return splitLines(text::utf16ToUtf8(bytes.substr(2), false));
    if (bytes.size() >= 2 && bytes.substr(0, 2) == "\xFE\xFF")
        return splitLines(text::utf16ToUtf8(bytes.substr(2), true));
    // Plain ASCII passes this test too and reads the same either way. Windows-1250 comes last
    // because its converter accepts any bytes and cannot report a wrong guess.
    if (text::isValidUtf8(bytes)) return splitLines(bytes);
    return splitLines(text::windows1250ToUtf8(bytes));
}

std::string firstCharacters(std::string_view text, std::size_t count) {
    std::size_t i = 0;
    for (std::size_t n = 0; n < count && i < text.size(); ++n) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            ++i;
    }
    return std::string(text.substr(0, i));
}

std::optional<int32_t> toInteger(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    bool hex = false;
    if (i < text.size() && text[i] == '$') {
        hex = true;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' &&
               (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    if (i >= text.size()) return std::nullopt;
    uint64_t magnitude = 0;
    // The decimal limit is one more than the largest int32_t so that -2147483648 can pass the
    // loop; the check after the loop refuses the same magnitude without a minus.
    const uint64_t limit = hex ? 0xFFFFFFFFull : 0x80000000ull;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0) return std::nullopt;
        magnitude = magnitude * (hex ? 16 : 10) + static_cast<uint64_t>(digit);
        // Testing after each digit keeps the 64-bit magnitude from overflowing however long the
        // text is: it is at most 0xFFFFFFFF before the next multiplication by 16.
        if (magnitude > limit) return std::nullopt;
    }
    if (!hex && !negative && magnitude > 0x7FFFFFFFull) return std::nullopt;
    // Hexadecimal wraps into 32 bits, so colours may use the top byte.
    const auto bits = static_cast<uint32_t>(magnitude);
    // The cast through int32_t turns the top bit into a sign, so "$FF000000" becomes -16777216.
    // The negation is then done in 64 bits, where 2147483648 still fits.
    const auto value = static_cast<int64_t>(hex ? static_cast<int32_t>(bits) : magnitude);
    return static_cast<int32_t>(negative ? -value : value);
}

std::string notAnInteger(std::string_view text) {
    std::string message;
    message.reserve(text.size() + 32);
    message += '\'';
    message.append(text);
    message += "' is not a valid integer value";
    return message;
}

std::optional<std::string> resolvePath(std::string_view skinFolder, std::string_view relative) {
    std::string path(relative);
    for (char& c : path)
        if (c == '\\') c = '/';
    if (path.empty() || path.front() == '/') return std::nullopt;
    // A drive letter ("C:...") is an absolute path of the skins' home platform.
    if (path.size() >= 2 && path[1] == ':') return std::nullopt;
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string part = path.substr(start, end - start);
        if (part == "..") {
            // Nothing is left to step back from, so the path would leave the skin folder:
            // "a/../../b" is refused at its second "..".
            if (parts.empty()) return std::nullopt;
            parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    if (parts.empty()) return std::nullopt;
    std::string out(skinFolder);
    for (std::size_t k = 0; k < parts.size(); ++k) {
        // No separator goes before the first part, because skinFolder brings its own trailing "/".
        if (k) out += '/';
        out += parts[k];
    }
    return out;
}

namespace {

struct KeyInfo {
    std::string_view name;
    Key key;
    Form form;
};

// The single table behind keyByName, keyName and formOf. A new Key needs a row here, or no skin
// can name it and formOf treats it as Text; it also needs a place in the list of each kind that
// takes it.
constexpr KeyInfo Keys[] = {
    {"Left", Key::Left, Form::Number},
    {"Top", Key::Top, Form::Number},
    {"Width", Key::Width, Form::Number},
    {"Height", Key::Height, Form::Number},
    {"Caption", Key::Caption, Form::Text},
    {"Hint", Key::Hint, Form::Text},
    {"Visible", Key::Visible, Form::Switch},
    {"Transparent", Key::Transparent, Form::Switch},
    {"GlyphTransparent", Key::GlyphTransparent, Form::Switch},
    {"Border", Key::Border, Form::Switch},
    {"TextPos", Key::TextPos, Form::Number},
    {"Flat", Key::Flat, Form::One},
    {"GlyphUp", Key::GlyphUp, Form::File},
    {"GlyphDown", Key::GlyphDown, Form::File},
    {"GlyphDisable", Key::GlyphDisable, Form::File},
    {"GlyphOver", Key::GlyphOver, Form::File},
    {"FontName", Key::FontName, Form::Text},
    {"FontBold", Key::FontBold, Form::Switch},
    {"FontOrientation", Key::FontOrientation, Form::Number},
    {"FontColor", Key::FontColor, Form::Number},
    {"FontSize", Key::FontSize, Form::Number},
    {"Color", Key::Color, Form::Number},
    {"Orientation", Key::Orientation, Form::One},
    {"ImageRuler", Key::ImageRuler, Form::File},
    {"ImageThumb", Key::ImageThumb, Form::File},
    {"Image", Key::Image, Form::File},
};

using K = Key;
constexpr Key PictureKeys[] = {K::Left, K::Top, K::Width, K::Height, K::Hint, K::Image};
constexpr Key ButtonKeys[] = {
    K::Left,      K::Top,      K::Width,       K::Height,           K::Caption,
    K::Hint,      K::Visible,  K::Transparent, K::GlyphTransparent, K::Border,
    K::TextPos,   K::Flat,     K::GlyphUp,     K::GlyphDown,        K::GlyphDisable,
    K::GlyphOver, K::FontName, K::FontBold,    K::FontOrientation,  K::FontColor,
    K::FontSize};
constexpr Key SliderKeys[] = {K::Left,    K::Top,         K::Width,      K::Height,    K::Hint,
                              K::Visible, K::Orientation, K::ImageRuler, K::ImageThumb};
constexpr Key LabelKeys[] = {K::Left,    K::Top,      K::Width,     K::Height,  K::Hint,
                             K::Visible, K::FontName, K::FontColor, K::FontSize};
constexpr Key EffectsLabelKeys[] = {K::Left,     K::Top,      K::Width,          K::Height,
                                    K::Hint,     K::Visible,  K::FontName,       K::FontColor,
                                    K::FontSize, K::FontBold, K::FontOrientation};
constexpr Key EditKeys[] = {K::Left,    K::Top,      K::Width,          K::Height,
                            K::Visible, K::FontName, K::FontColor,      K::FontSize,
                            K::Color,   K::FontBold, K::FontOrientation};
constexpr Key ComboKeys[] = {K::Left,     K::Top,     K::Width,    K::Height,
                             K::Hint,     K::Visible, K::FontName, K::FontColor,
                             K::FontSize, K::Color,   K::FontBold, K::FontOrientation};
// The [Board] section is checked against this list as well and reads its values with toInteger, so
// only keys of Form::Number belong here.
constexpr Key BevelKeys[] = {K::Left, K::Top, K::Width, K::Height};

template <std::size_t N> bool contains(const Key (&keys)[N], Key key) {
    for (Key k : keys)
        if (k == key) return true;
    return false;
}

} // namespace

std::optional<Key> keyByName(std::string_view name) {
    for (const KeyInfo& info : Keys)
        if (info.name == name) return info.key;
    return std::nullopt;
}

std::string_view keyName(Key key) {
    for (const KeyInfo& info : Keys)
        if (info.key == key) return info.name;
    return {};
}

Form formOf(Key key) {
    for (const KeyInfo& info : Keys)
        if (info.key == key) return info.form;
    return Form::Text;
}

namespace {

struct Bounds {
    int32_t low, high;
};

// `board` matters only to Width and Height: the playing area must measure 9 * 16 = 144 to 9 * 128
// = 1152 pixels, while elsewhere even a negative size is let through. nullopt means that the key
// has no bounds.
std::optional<Bounds> boundsOf(Key key, bool board) {
    switch (key) {
    case Key::Left:
    case Key::Top:
        return Bounds{-MaxGeometry, MaxGeometry};
    case Key::Width:
    case Key::Height:
        if (board) return Bounds{9 * MinCellSize, 9 * MaxCellSize};
        return Bounds{-MaxGeometry, MaxGeometry};
    case Key::FontSize:
        return Bounds{-MaxFontSize, MaxFontSize};
    case Key::FontOrientation:
        return Bounds{-MaxFontOrientation, MaxFontOrientation};
    default:
        return std::nullopt;
    }
}

} // namespace

bool inRange(Key key, int32_t number, bool board) {
    const std::optional<Bounds> b = boundsOf(key, board);
    if (!b) return true;
    if (key == Key::FontSize && number == 0) return false; // 1 … 200 points or pixels
    return number >= b->low && number <= b->high;
}

std::string outOfRange(Key key, std::string_view text, bool board) {
    const Bounds b = boundsOf(key, board).value_or(Bounds{0, 0});
    std::string message = "'";
    message.append(text);
    message += "' is out of range for ";
    message += keyName(key);
    // The general wording would print "-200 to 200" and so seem to admit 0, which inRange refuses.
    if (key == Key::FontSize)
        message += " (1 to 200, or -1 to -200 for pixels)";
    else
        message += " (" + std::to_string(b.low) + " to " + std::to_string(b.high) + ")";
    return message;
}

bool takes(Kind kind, Key key) {
    switch (kind) {
    case Kind::Picture:
        return contains(PictureKeys, key);
    case Kind::Button:
        return contains(ButtonKeys, key);
    case Kind::Slider:
        return contains(SliderKeys, key);
    case Kind::Label:
        return contains(LabelKeys, key);
    case Kind::EffectsLabel:
        return contains(EffectsLabelKeys, key);
    case Kind::Edit:
        return contains(EditKeys, key);
    case Kind::Combo:
        return contains(ComboKeys, key);
    case Kind::Bevel:
        return contains(BevelKeys, key);
    case Kind::None:
        break;
    }
    return false;
}

namespace {

// Walks the lines of one pass. `end` is the index of the end mark (one past the file's last
// line): every loop stops there.
class Reader {
  public:
    // Keeps a reference and no copy, so the vector must outlive the Reader.
    Reader(const std::vector<std::string>& lines) : lines_(lines), end_(lines.size()) {}

    bool atEnd() const { return i_ >= end_; }
    bool atHeader() const { return !atEnd() && startsWith(lines_[i_], '['); }
    int lineNumber() const { return static_cast<int>(i_) + 1; }
    const std::string& line() const { return lines_[i_]; }
    void advance() { ++i_; }

    // Reads the entry at the current line and moves past it and its continuation lines.
    void readEntry(std::string& key, std::string& value) {
        // The caller must make sure that atEnd is false. The cut to 255 characters applies to the
        // text on the entry's own line; continuation lines are added whole.
        const std::string& text = lines_[i_];
        const std::size_t eq = text.find('=');
        // A line without "=" gets an empty key. applyLines skips it in a component or [Board]
        // section, but in [Messages] the empty key fails as a number and stops the loading, even
        // for a blank line.
        if (eq == std::string::npos) {
            key.clear();
            value = firstCharacters(text, 255);
        } else {
            key = text.substr(0, eq);
            value = firstCharacters(std::string_view(text).substr(eq + 1), 255);
        }
        // Decided by the key alone, so the lines are consumed even when the component does not
        // take the key. Blank lines are passed over without adding to the value: "Hint=One", "",
        // "two" and "Left=5" give "One\r\ntwo" and leave "Left=5" as the next entry.
        if (key == "Caption" || key == "Hint") {
            while (i_ + 1 < end_) {
                const std::string& next = lines_[i_ + 1];
                if (next.find('=') != std::string::npos || startsWith(next, '[')) break;
                ++i_;
                if (!next.empty()) value += "\r\n" + next;
            }
        }
        ++i_;
    }

  private:
    const std::vector<std::string>& lines_;
    std::size_t end_;
    std::size_t i_ = 0;
};

} // namespace

std::optional<LoadError> applyLines(const std::vector<std::string>& lines,
                                    std::string_view skinFolder, SkinWindow& window,
                                    MessageTable& messages) {
    Reader r(lines);
    std::string key;
    std::string text;
    while (true) {
        while (!r.atEnd() && !r.atHeader())
            r.advance();
        if (r.atEnd()) break;
        const std::string header = r.line();
        r.advance();
        const std::size_t close = header.find(']');
        // A header without "]" gets an empty name, so its section is skipped. Text after the
        // bracket is dropped: "[Btn1] x" names Btn1.
        const std::string name =
            close == std::string::npos ? std::string() : header.substr(1, close - 1);

        // Here the whole line is compared, so "[Messages]" followed by a space is looked up as a
        // component called Messages.
        if (header == "[Messages]") {
            while (!r.atEnd() && !r.atHeader()) {
                // Noted before readEntry, which moves on and may pass over continuation lines; an
                // error has to point to the entry's first line.
                const int line = r.lineNumber();
                r.readEntry(key, text);
                const auto number = toInteger(key);
                if (!number) return LoadError{line, notAnInteger(key)};
                messages.set(*number, text);
            }
        } else if (header == "[Board]") {
            while (!r.atEnd() && !r.atHeader()) {
                const int line = r.lineNumber();
                r.readEntry(key, text);
                const auto k = keyByName(key);
                if (!k || !takes(Kind::Bevel, *k)) continue;
                const auto number = toInteger(text);
                if (!number) return LoadError{line, notAnInteger(text)};
                if (!inRange(*k, *number, true)) return LoadError{line, outOfRange(*k, text, true)};
                window.setBoard(*k, *number);
            }
        }

        // Also reached after [Messages] and [Board], whose names are looked up as components too;
        // their entries are consumed by then, so the loops below find nothing left to read.
        const Kind kind = name.empty() ? Kind::None : window.componentKind(name);
        if (kind == Kind::None) {
            while (!r.atEnd() && !r.atHeader())
                r.advance();
            continue;
        }
        // Must come before the entries are applied, or it would wipe the glyphs they have just
        // set.
        if (kind == Kind::Button) window.clearGlyphs(name);
        while (!r.atEnd() && !r.atHeader()) {
            const int line = r.lineNumber();
            r.readEntry(key, text);
            const auto k = keyByName(key);
            if (!k || !takes(kind, *k)) continue;
            Value value;
            value.text = text;
            switch (formOf(*k)) {
            case Form::Number: {
                const auto number = toInteger(text);
                if (!number) return LoadError{line, notAnInteger(text)};
                // The bevel named Board is the playing area, with the bounds of [Board].
                const bool board = kind == Kind::Bevel;
                if (!inRange(*k, *number, board))
                    return LoadError{line, outOfRange(*k, text, board)};
                value.number = *number;
                break;
            }
            case Form::Switch:
                value.on = text != "0";
                break;
            case Form::One:
                value.on = text == "1";
                break;
            case Form::File:
                // A refused path is no error at this point: `file` is left as nullopt and apply
                // decides what follows.
                value.file = resolvePath(skinFolder, text);
                break;
            case Form::Text:
                break;
            }
            std::string error;
            if (!window.apply(name, kind, *k, value, error)) return LoadError{line, error};
        }
    }
    return std::nullopt;
}

} // namespace marblix::skin
