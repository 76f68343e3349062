#pragma once
// The game's one text codec. Texts inside the game are UTF-8; what comes from outside may be
// UTF-8, UTF-16 with a byte-order mark, or Windows-1250 (the Polish code page, which older
// skins and score servers wrote).
#include <optional>
#include <string>
#include <string_view>

namespace marblix::text {

inline constexpr char32_t Replacement = 0xFFFD;

// The character that starts at text[i]; i moves past it. A broken, truncated or overlong
// sequence, a surrogate or a value past U+10FFFF gives nullopt and moves i past one byte, so
// decoding always makes progress.
std::optional<char32_t> decodeUtf8(std::string_view text, std::size_t& i);

// The same, with U+FFFD for what decodeUtf8 refuses.
inline char32_t nextUtf8(std::string_view text, std::size_t& i) {
    return decodeUtf8(text, i).value_or(Replacement);
}

void appendUtf8(std::string& out, char32_t cp);

bool isValidUtf8(std::string_view bytes);

// Every byte as the character of the same number (ISO 8859-1), and back: a character past
// U+00FF becomes "?".
std::string latin1ToUtf8(std::string_view bytes);
std::string utf8ToLatin1(std::string_view text);

// Windows-1250 bytes; U+FFFD where the code page has no character.
std::string windows1250ToUtf8(std::string_view bytes);

// UTF-16 bytes without their byte-order mark; an unpaired surrogate becomes U+FFFD and an odd
// last byte is dropped.
std::string utf16ToUtf8(std::string_view bytes, bool bigEndian);

} // namespace marblix::text
