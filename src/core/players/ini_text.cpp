/*
 * Turns INI text into pairs of path and value and back again. parseIni cuts the data into lines,
 * remembers the current section and joins it to each key, decoding names with unescapeKey and
 * values with unescapeValue. writeIni goes the other way: groupOf finds the section of a path, and
 * escapeName and iniValueText encode the two sides of each line. Encoders and decoders form pairs,
 * so a change in one needs its match in the other for a written file to read back the same.
 */
#include "core/players/ini_text.h"

#include <algorithm>

#include "core/text/codec.h"

namespace marblix {

namespace {

bool isHexDigit(char32_t c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// Keys and section names: "%XX" stands for the byte XX (QSettings escapes that way).
std::string unescapeKey(std::string_view key) {
    std::string out;
    for (std::size_t i = 0; i < key.size(); ++i) {
        // A "%" without two hex digits behind it stays as it is, so "50%" survives, while "%41"
        // gives "A". Decoding goes byte by byte: "%C4%85" yields the two bytes of one UTF-8
        // character.
        if (key[i] == '%' && i + 2 < key.size() && hexValue(key[i + 1]) >= 0 &&
            hexValue(key[i + 2]) >= 0) {
            out += static_cast<char>(hexValue(key[i + 1]) * 16 + hexValue(key[i + 2]));
            i += 2;
        } else if (key[i] == '\\') {
            out += '/';
        } else {
            out += key[i];
        }
    }
    return out;
}

std::string escapeKey(std::string_view key) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    for (char ch : key) {
        // Unsigned, since a byte above 127 could otherwise give a negative index into digits.
        const auto c = static_cast<unsigned char>(ch);
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
        if (plain) {
            out += ch;
        } else {
            out += '%';
            out += digits[c >> 4];
            out += digits[c & 15];
        }
    }
    return out;
}

void appendCodePoint(std::string& out, uint32_t value) {
    // Surrogates and values past the Unicode range have no valid UTF-8 form, so they are replaced.
    if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) value = text::Replacement;
    text::appendUtf8(out, static_cast<char32_t>(value));
}

// The value part of one line, unescaped as QSettings does it, but never past the line's end:
// quotes keep spaces and commas, backslash escapes, ";" outside quotes starts a comment.
std::string unescapeValue(std::string_view s) {
    std::string out;
    // The length of out that the trimming at the end must leave alone. For "a b " in quotes,
    // followed by two spaces and a comment, it is 4 when the quote closes, so the two outer spaces
    // go and the quoted one stays.
    std::size_t keepUpTo = 0; // quoted text is never trimmed
    bool quoted = false;
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    while (i < s.size()) {
        const char c = s[i];
        if (c == '"') {
            quoted = !quoted;
            ++i;
            keepUpTo = out.size();
            continue;
        }
        if (c == ';' && !quoted) break;
        if (c != '\\') {
            out += c;
            ++i;
            if (quoted) keepUpTo = out.size();
            continue;
        }
        ++i;
        if (i >= s.size()) break;
        const char e = s[i++];
        switch (e) {
        case 'a':
            out += '\a';
            break;
        case 'b':
            out += '\b';
            break;
        case 'f':
            out += '\f';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        case 'v':
            out += '\v';
            break;
        case 'x': {
            uint32_t v = 0;
            int digits = 0;
            // Eight hex digits fill 32 bits exactly, so v cannot overflow; "\x41" gives 65, the
            // letter A. Without a digit the escape yields nothing.
            while (i < s.size() && hexValue(s[i]) >= 0 && digits < 8) {
                v = v * 16 + static_cast<uint32_t>(hexValue(s[i++]));
                ++digits;
            }
            if (digits > 0) appendCodePoint(out, v);
            break;
        }
        default:
            if (e >= '0' && e <= '7') {
                uint32_t v = static_cast<uint32_t>(e - '0');
                int digits = 1;
                // "\101" takes v through 1 and 8 to 65, again the letter A; eight octal digits
                // need no more than 24 bits. A plain "\0" comes out as the zero character.
                while (i < s.size() && s[i] >= '0' && s[i] <= '7' && digits < 8) {
                    v = v * 8 + static_cast<uint32_t>(s[i++] - '0');
                    ++digits;
                }
                appendCodePoint(out, v);
            } else {
                out += e; // \" \' \? \\ \; \, and anything else: the character itself
            }
        }
        keepUpTo = out.size(); // an escaped character is never trimmed, quoted or not
    }
    while (out.size() > keepUpTo && (out.back() == ' ' || out.back() == '\t'))
        out.pop_back();
    // QSettings' markers: "@String(…)" around a text that holds a zero character, and a second
    // "@" in front of a text that begins with "@" (inside the marker too).
    if (out.starts_with("@String(") && out.ends_with(")")) out = out.substr(8, out.size() - 9);
    // Tested after the marker is off, because iniValueText doubles the "@" first and wraps second.
    // A text that itself reads "@String(x)" is written with "@@" and so is not taken for a marker.
    if (out.starts_with("@@")) return out.substr(1);
    return out;
}

} // namespace

std::vector<std::pair<std::string, std::string>> parseIni(std::string_view data) {
    if (data.starts_with("\xEF\xBB\xBF")) data.remove_prefix(3);
    std::vector<std::pair<std::string, std::string>> values;
    std::string group;
    while (!data.empty()) {
        // A CR LF pair ends the line at the CR and leaves an empty line, which is skipped below.
        // On a last line without a break, end is npos: substr takes everything and the whole rest
        // is removed.
        const std::size_t end = data.find_first_of("\r\n");
        std::string_view line = data.substr(0, end);
        data.remove_prefix(end == std::string_view::npos ? data.size() : end + 1);
        line = trimmed(line);
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[') {
            std::string_view name = line.substr(1);
            name = name.substr(0, name.find(']'));
            name = trimmed(name);
            // [General] holds the root key's values; a group really named so is [%General].
            if (name == "General")
                group.clear();
            else if (name == "%General")
                group = "General";
            else
                group = unescapeKey(name);
            continue;
        }
        // The first "=" separates, because escapeKey writes one inside a name as "%3D".
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string key = unescapeKey(trimmed(line.substr(0, equals)));
        if (key.empty()) continue;
        std::string path = group.empty() ? key : group + "/" + key;
        values.emplace_back(std::move(path), unescapeValue(line.substr(equals + 1)));
    }
    return values;
}

std::string iniValueText(const IniValue& value) {
    // Integers go out as they stand, with no escapes or quotes.
    if (value.integer) return value.text;
    std::string s = value.text;
    if (s.starts_with("@")) s.insert(0, "@");
    if (s.find('\0') != std::string::npos) s = "@String(" + s + ")";

    std::string out;
    bool needsQuotes = false;
    // Set after a numeric escape, which the reader could lengthen with a digit behind it. Code 1
    // followed by "b" must become "\x1\x62"; as "\x1b" it would read back as one character. The
    // flag stays set after a digit is escaped, so a run of digits is escaped throughout.
    bool escapeNextIfDigit = false;
    static constexpr char digits[] = "0123456789abcdef";
    auto hexEscape = [&out](uint32_t c) {
        std::string hex;
        do {
            hex.insert(hex.begin(), digits[c & 15]);
            c >>= 4;
        } while (c != 0);
        out += "\\x" + hex;
    };
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t start = i;
        // The loop has no step of its own and relies on decodeUtf8 to move i on; after a failure
        // that must be one byte, since only s[start] is written.
        const std::optional<char32_t> decoded = text::decodeUtf8(s, i);
        if (!decoded) {
            // A byte that is not UTF-8 goes out as it came in; the reader passes it through.
            out += s[start];
            escapeNextIfDigit = false;
            continue;
        }
        const char32_t c = *decoded;
        if (c == ';' || c == ',' || c == '=') needsQuotes = true;
        if (escapeNextIfDigit && isHexDigit(c)) {
            hexEscape(c);
            continue;
        }
        escapeNextIfDigit = false;
        switch (c) {
        case 0:
            out += "\\0";
            escapeNextIfDigit = true;
            break;
        case '\a':
            out += "\\a";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\v':
            out += "\\v";
            break;
        case '"':
        case '\\':
            out += '\\';
            out += static_cast<char>(c);
            break;
        default:
            if (c <= 0x1F) {
                hexEscape(c);
                escapeNextIfDigit = true;
            } else {
                text::appendUtf8(out, c);
            }
        }
    }
    // Outside quotes ";" would start a comment and spaces at the ends would be trimmed on reading.
    // Tabs need no test here, as they are escaped already.
    if (needsQuotes || (!out.empty() && (out.front() == ' ' || out.back() == ' ')))
        out = "\"" + out + "\"";
    return out;
}

namespace {

// The section a path is written in: the part before its first "/", unless that part or the
// name after it would be empty; such a path stays whole in [General].
std::string groupOf(const std::string& path) {
    const std::size_t slash = path.find('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 == path.size()) return {};
    return path.substr(0, slash);
}

// A name inside its section: every "/" becomes the key separator "\\", the rest is escaped.
std::string escapeName(std::string_view name) {
    std::string out;
    for (std::size_t start = 0;;) {
        const std::size_t slash = name.find('/', start);
        // Split before escaping, as escapeKey would turn "/" into "%2F". The name "a/b" becomes
        // "a\b", and unescapeKey makes the backslash a slash again.
        out +=
            escapeKey(name.substr(start, slash == std::string_view::npos ? slash : slash - start));
        if (slash == std::string_view::npos) return out;
        out += '\\';
        start = slash + 1;
    }
}

} // namespace

std::string writeIni(const std::vector<IniEntry>& entries) {
    std::vector<std::string> groups;
    for (const IniEntry& e : entries) {
        const std::string g = groupOf(e.first);
        if (std::find(groups.begin(), groups.end(), g) == groups.end()) groups.push_back(g);
    }
    // The root group has the empty name; it moves to the front, and the stable partition keeps the
    // others in order of first appearance.
    std::stable_partition(groups.begin(), groups.end(),
                          [](const std::string& g) { return g.empty(); });
    std::string out;
    for (const std::string& g : groups) {
        if (!out.empty()) out += '\n';
        std::string section = escapeKey(g);
        if (g.empty())
            section = "General";
        else if (g == "General")
            section = "%General";
        out += "[" + section + "]\n";
        for (const IniEntry& e : entries) {
            if (groupOf(e.first) != g) continue;
            const std::string name = g.empty() ? e.first : e.first.substr(g.size() + 1);
            out += escapeName(name) + "=" + iniValueText(e.second) + "\n";
        }
    }
    return out;
}

} // namespace marblix
