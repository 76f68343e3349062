/*
 * Converts between UTF-8 bytes and code points, one character per call. The decoder checks its
 * input and the encoder does not, so append expects a valid code point.
 */
#pragma once
#include <string>
#include <string_view>

namespace marblix::utf8 {

inline constexpr char32_t Replacement = 0xFFFD;

// The character starting at text[i]; i moves past it. A broken or overlong sequence gives
// U+FFFD and moves past one byte, so decoding always makes progress.
inline char32_t next(std::string_view text, std::size_t& i) {
    // The caller must make sure that i is below text.size().
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t cp = 0;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        cp = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        cp = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        cp = lead & 0x07u;
    } else {
        return Replacement;
    }
    if (i + static_cast<std::size_t>(extra) > text.size()) return Replacement;
    for (int k = 0; k < extra; ++k) {
        const auto c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        if ((c & 0xC0u) != 0x80u) return Replacement;
        // Each byte adds six bits: 0xE2 0x82 0xAC gives 0x2, 0x82, then 0x20AC.
        cp = (cp << 6) | (c & 0x3Fu);
    }
    // Two-byte forms need no check here, as the lowest lead, 0xC2, already gives 0x80.
    if ((extra == 2 && cp < 0x800) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF))
        return Replacement;
    i += static_cast<std::size_t>(extra);
    return cp;
}

inline void append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // For example, 0xE9 becomes 0xC3 0xA9.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace marblix::utf8
