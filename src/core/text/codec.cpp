/*
 * Converts between UTF-8 and other encodings one character at a time, with a code point as the
 * step in between. The converters to UTF-8 build their result through appendUtf8, while
 * isValidUtf8 and utf8ToLatin1 read through decodeUtf8, which is thus the one judge of well-formed
 * UTF-8. No state is kept between calls.
 */
#include "core/text/codec.h"

#include <array>

namespace marblix::text {

namespace {

// Windows-1250, bytes 0x80 … 0xFF; 0xFFFD where the code page has no character.
constexpr std::array<char16_t, 128> Cp1250 = {
    0x20ac, 0xFFFD, 0x201a, 0xFFFD, 0x201e, 0x2026, 0x2020, 0x2021, 0xFFFD, 0x2030, 0x160,  0x2039,
    0x15a,  0x164,  0x17d,  0x179,  0xFFFD, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022, 0x2013, 0x2014,
    0xFFFD, 0x2122, 0x161,  0x203a, 0x15b,  0x165,  0x17e,  0x17a,  0xa0,   0x2c7,  0x2d8,  0x141,
    0xa4,   0x104,  0xa6,   0xa7,   0xa8,   0xa9,   0x15e,  0xab,   0xac,   0xad,   0xae,   0x17b,
    0xb0,   0xb1,   0x2db,  0x142,  0xb4,   0xb5,   0xb6,   0xb7,   0xb8,   0x105,  0x15f,  0xbb,
    0x13d,  0x2dd,  0x13e,  0x17c,  0x154,  0xc1,   0xc2,   0x102,  0xc4,   0x139,  0x106,  0xc7,
    0x10c,  0xc9,   0x118,  0xcb,   0x11a,  0xcd,   0xce,   0x10e,  0x110,  0x143,  0x147,  0xd3,
    0xd4,   0x150,  0xd6,   0xd7,   0x158,  0x16e,  0xda,   0x170,  0xdc,   0xdd,   0x162,  0xdf,
    0x155,  0xe1,   0xe2,   0x103,  0xe4,   0x13a,  0x107,  0xe7,   0x10d,  0xe9,   0x119,  0xeb,
    0x11b,  0xed,   0xee,   0x10f,  0x111,  0x144,  0x148,  0xf3,   0xf4,   0x151,  0xf6,   0xf7,
    0x159,  0x16f,  0xfa,   0x171,  0xfc,   0xfd,   0x163,  0x2d9};

} // namespace

// `i` must be below text.size(). It moves past the lead byte at once and past the rest only on
// success, so a refusal leaves it one byte on. C5 82 gives 5 << 6 | 2 = 0x142.
std::optional<char32_t> decodeUtf8(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) return lead;
    std::size_t extra = 0;
    char32_t cp = 0;
    // C0 and C1 are left out because they could only start overlong forms of ASCII; leads above F4
    // would exceed U+10FFFF.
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
        return std::nullopt;
    }
    if (i + extra > text.size()) return std::nullopt;
    for (std::size_t k = 0; k < extra; ++k) {
        const auto c = static_cast<unsigned char>(text[i + k]);
        if ((c & 0xC0u) != 0x80u) return std::nullopt;
        cp = (cp << 6) | (c & 0x3Fu);
    }
    // This needs the whole value: E0 80 AF has a proper lead and proper continuation bytes but
    // gives 0x2F, which fits in one byte.
    if ((extra == 2 && cp < 0x800) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF))
        return std::nullopt;
    i += extra;
    return cp;
}

// Does not check `cp`: callers have to replace surrogates and keep the value within U+10FFFF.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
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

bool isValidUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();)
        if (!decodeUtf8(bytes, i)) return false;
    return true;
}

std::string latin1ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes)
        appendUtf8(out, static_cast<unsigned char>(c));
    return out;
}

std::string utf8ToLatin1(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char32_t cp = nextUtf8(text, i);
        out += cp <= 0xFF ? static_cast<char>(cp) : '?';
    }
    return out;
}

std::string windows1250ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        // The table starts at byte 0x80, so B3 reads Cp1250[0x33], which is 0x142.
        appendUtf8(out, b < 0x80 ? b : Cp1250[b - 0x80]);
    }
    return out;
}

std::string utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    auto unit = [&](std::size_t i) -> char16_t {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    };
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const char16_t u = unit(i);
        // A pair takes four bytes, hence i + 3. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
        // 0x1F600.
        if (u >= 0xD800 && u <= 0xDBFF && i + 3 < bytes.size()) {
            const char16_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                appendUtf8(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) +
                                    (static_cast<char32_t>(low) - 0xDC00));
                // Together with the loop's own step this passes both halves of the pair.
                i += 2;
                continue;
            }
        }
        // A high surrogate without its partner is replaced alone; the unit after it is read in the
        // next round, so a valid character there is kept.
        appendUtf8(out, (u >= 0xD800 && u <= 0xDFFF) ? Replacement : u);
    }
    return out;
}

} // namespace marblix::text
