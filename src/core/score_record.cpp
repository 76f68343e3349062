/*
 * Builds the best-result record as text joined by bars and checks such text field by field.
 * buildScoreRecord mends the name and year, computes both check numbers and writes the photo in
 * hexadecimal; parseScoreRecord splits the text and runs the matching tests, stopping at the first
 * failure with an error that recordErrorText puts into words. Both directions share the check
 * number functions, the name and year rules and the field order, so a change to one side has to be
 * made on the other. Nothing here keeps state between calls.
 */
#include "core/score_record.h"

#include "core/countries.h"
#include "core/replay.h"
#include "core/text/codec.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <limits>

namespace marblix {

namespace {

// Keeps the 32 bits as they are: 0xFFFFFFFF becomes -1.
std::int32_t asSigned(std::uint32_t x) {
    return static_cast<std::int32_t>(x);
}

// Length in code points of valid UTF-8 text; nullopt for invalid UTF-8 (overlong forms,
// surrogates and values past U+10FFFF included) or a control character other than the allowed
// ones. Line breaks and tabs are allowed where allowBreaks is set.
std::optional<std::size_t> textLength(std::string_view text, bool allowBreaks) {
    std::size_t count = 0;
    // decodeUtf8 moves i past the character it reads, so count grows once per code point, not once
    // per byte.
    for (std::size_t i = 0; i < text.size(); ++count) {
        const std::optional<char32_t> cp = text::decodeUtf8(text, i);
        if (!cp) return std::nullopt;
        const bool isBreak = *cp == '\r' || *cp == '\n' || *cp == '\t';
        if ((*cp < 0x20 && !(allowBreaks && isBreak)) || *cp == 0x7F || (*cp >= 0x80 && *cp < 0xA0))
            return std::nullopt;
    }
    return count;
}

// White space and characters drawn as nothing: a name of only these looks empty in the list.
bool invisible(char32_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == 0x85 || c == 0xA0 || c == 0xAD ||
           c == 0x034F || c == 0x061C || c == 0x115F || c == 0x1160 || c == 0x1680 || c == 0x17B4 ||
           c == 0x17B5 || (c >= 0x180B && c <= 0x180F) || (c >= 0x2000 && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202F) || (c >= 0x205F && c <= 0x206F) || c == 0x2800 ||
           c == 0x3000 || c == 0x3164 || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF ||
           c == 0xFFA0 || (c >= 0xFFF0 && c <= 0xFFF8) || (c >= 0x1BCA0 && c <= 0x1BCA3) ||
           (c >= 0x1D173 && c <= 0x1D17A) || (c >= 0xE0000 && c <= 0xE0FFF);
}

// Accepts a single spelling per number: no sign, space or leading zero, though "0" itself passes.
// At most ten digits keep the 64-bit value from overflowing; 2147483648 gets that far and is then
// refused by the 32-bit limit.
std::optional<std::int32_t> parseScore(std::string_view text) {
    if (text.empty() || text.size() > 10 || (text.size() > 1 && text[0] == '0'))
        return std::nullopt;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    std::int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

} // namespace

// Two small integer mixers: multiply by odd constants and fold the high bits down, all modulo
// 2^32, then read the 32 bits as a signed number. Deterministic and cheap, and not guessable
// from a few samples by someone editing a record by hand.
std::int32_t scoreCheck1(std::int32_t score) {
    // Unsigned, because signed overflow would be undefined behaviour. Records carry the result, so
    // changing a constant or the order of the steps makes existing ones fail in parseScoreRecord.
    std::uint32_t x = static_cast<std::uint32_t>(score);
    x = x * 0x2C1B3C6Du + 0x297A2D39u;
    x ^= x >> 12;
    x *= 0x9E3779B1u;
    x ^= x >> 15;
    return asSigned(x);
}

std::int32_t scoreCheck2(std::int32_t score) {
    std::uint32_t x = static_cast<std::uint32_t>(score) ^ 0x5BD1E995u;
    // The rotation brings the top 11 bits round to the bottom, where a plain shift would lose
    // them.
    x = std::rotl(x, 11) * 0x85EBCA6Bu + 0xC2B2AE35u;
    x ^= x >> 13;
    x *= 0x27D4EB2Fu;
    x ^= x >> 16;
    return asSigned(x);
}

int colourCountOfLevel(int level) {
    // Level 1 gives 7 - 2 * 1 = 5. levelOfColourCount is the reverse and has to change together
    // with this.
    return level >= 0 && level <= 2 ? 7 - 2 * level : -1;
}

int levelOfColourCount(int colourCount) {
    switch (colourCount) {
    case 7:
        return 0;
    case 5:
        return 1;
    case 3:
        return 2;
    default:
        return -1;
    }
}

std::string scoreRecordKey(int colourCount) {
    if (levelOfColourCount(colourCount) < 0) return {};
    return "WWWScore" + std::to_string(colourCount);
}

std::string toHex(std::span<const unsigned char> bytes) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (unsigned char b : bytes) {
        // High half first, the order fromHex expects: 0xD8 becomes "D8".
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 0x0F]);
    }
    return out;
}

std::optional<std::vector<unsigned char>> fromHex(std::string_view hex) {
    // Each byte needs two digits. Empty text passes and gives an empty list, not nullopt.
    if (hex.size() % 2 != 0) return std::nullopt;
    std::vector<unsigned char> out;
    out.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = hexDigit(hex[i]);
        const int lo = hexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // "D8" gives 13 * 16 + 8 = 216.
        out.push_back(static_cast<unsigned char>(hi * 16 + lo));
    }
    return out;
}

bool playerTextCharacterAllowed(char32_t c) {
    // A bar inside a name or year would be taken for a field border when the record is split.
    if (c == '|' || c == 0xFEFF || c == 0xFFFE) return false;
    if ((c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E ||
        c == 0x200F || c == 0x061C)
        return false;
    return !((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F ||
             (c >= 0x80 && c < 0xA0));
}

bool playerNameAcceptable(std::string_view name) {
    // Comes first because it refuses invalid UTF-8: nextUtf8 in the loop below returns a plain
    // character and has no way to report a failure.
    const auto length = textLength(name, true);
    if (!length || *length < 1 || *length > MaxNameLength) return false;
    bool visible = false;
    for (std::size_t i = 0; i < name.size();) {
        const char32_t c = text::nextUtf8(name, i);
        if (!playerTextCharacterAllowed(c)) return false;
        if (!invisible(c)) visible = true;
    }
    return visible;
}

bool playerYearAcceptable(std::string_view year) {
    // Tabs and line breaks have to be refused here, since playerTextCharacterAllowed lets them
    // through. Empty text has length 0 and passes.
    const auto length = textLength(year, false);
    if (!length || *length > MaxYearLength) return false;
    for (std::size_t i = 0; i < year.size();) {
        if (!playerTextCharacterAllowed(text::nextUtf8(year, i))) return false;
    }
    return true;
}

namespace {

std::string mendText(std::string_view text, std::size_t maxLength, bool allowBreaks) {
    std::string out;
    std::size_t count = 0;
    // Only kept characters count towards the limit: with a limit of 4 and no breaks allowed, "19",
    // a tab and "845" become "1984".
    for (std::size_t i = 0; i < text.size() && count < maxLength;) {
        const char32_t c = text::nextUtf8(text, i);
        if (!playerTextCharacterAllowed(c)) continue;
        if (!allowBreaks && (c == '\t' || c == '\n' || c == '\r')) continue;
        text::appendUtf8(out, c);
        ++count;
    }
    return out;
}

} // namespace

std::string mendPlayerName(std::string_view name) {
    if (playerNameAcceptable(name)) return std::string(name);
    std::string out = mendText(name, MaxNameLength, true);
    // Cutting can remove all that was visible: 30 spaces followed by a name leave just the spaces,
    // so the result is checked again.
    if (!playerNameAcceptable(out)) return std::string(PlaceholderName);
    return out;
}

std::string mendPlayerYear(std::string_view year) {
    if (playerYearAcceptable(year)) return std::string(year);
    // Needs no placeholder, as an empty year is acceptable.
    return mendText(year, MaxYearLength, false);
}

// The order of the fields has to match the indexes f[0] to f[10] in parseScoreRecord. Version,
// country and replay are written as given, so the caller must keep bars out of them. A record
// without a photo is still built, but parseScoreRecord refuses it.
std::string buildScoreRecord(const ScoreRecord& r) {
    std::string out;
    out.reserve(64 + r.name.size() + r.countryName.size() + r.replay.size() + r.photo.size() * 2);
    out += std::to_string(r.score);
    out += '|';
    out += std::to_string(r.level);
    out += '|';
    out += r.version;
    out += '|';
    out += r.countryName;
    out += '|';
    out += r.countryCode;
    out += '|';
    out += mendPlayerName(r.name);
    out += '|';
    out += mendPlayerYear(r.year);
    out += '|';
    out += std::to_string(scoreCheck1(r.score));
    out += '|';
    out += std::to_string(scoreCheck2(r.score));
    out += '|';
    out += r.replay;
    out += '|';
    out += toHex(r.photo);
    return out;
}

std::optional<std::int32_t> recordScore(std::string_view record) {
    // Without a bar, find gives npos and the whole text is tried as the score. The check numbers
    // are not compared here.
    return parseScore(record.substr(0, record.find('|')));
}

RecordCheck parseScoreRecord(std::string_view text, int colourCount) {
    RecordCheck result;
    // Empties the record as well, so a caller never sees the fields filled before the failure.
    auto fail = [&result](RecordError e) {
        result.error = e;
        result.record = {};
        return result;
    };

    std::string_view f[RecordFieldCount];
    std::size_t count = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = text.find('|', start);
        // Tested before storing, so a twelfth field is refused instead of being written past the
        // end of f. Text ending in a bar still yields a last, empty field.
        if (count == RecordFieldCount) return fail(RecordError::FieldCount);
        f[count++] = text.substr(start, bar == std::string_view::npos ? bar : bar - start);
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    if (count != RecordFieldCount) return fail(RecordError::FieldCount);

    ScoreRecord& r = result.record;
    const auto score = parseScore(f[0]);
    if (!score) return fail(RecordError::Score);
    r.score = *score;

    const int level = levelOfColourCount(colourCount);
    // A negative level is ruled out first, so the comparison is with '0', '1' or '2'. For 5
    // colours the field must be exactly "1".
    if (level < 0 || f[1].size() != 1 || f[1][0] != static_cast<char>('0' + level))
        return fail(RecordError::Level);
    r.level = level;

    if (f[2] != GameVersion) return fail(RecordError::Version);
    r.version = f[2];

    const int country = findCountry(f[3], f[4]);
    if (country < 0) return fail(RecordError::Country);
    r.countryName = f[3];
    // Taken from the country table, not from the text, so the record holds the table's spelling of
    // the code.
    r.countryCode = countryFlagCode(country);

    if (!playerNameAcceptable(f[5])) return fail(RecordError::Name);
    r.name = f[5];

    if (!playerYearAcceptable(f[6])) return fail(RecordError::Year);
    r.year = f[6];

    // Compared as text, so another spelling of the same number, such as one with a leading zero,
    // does not match. r.score has to be set by now.
    if (f[7] != std::to_string(scoreCheck1(r.score)) ||
        f[8] != std::to_string(scoreCheck2(r.score)))
        return fail(RecordError::CheckNumber);

    if (!f[9].empty()) {
        const std::string_view replay = f[9];
        // The order matters: the size limit spares a scan of huge text, and the tag test
        // guarantees that the scan's starting point lies within the field.
        const bool looksLikeReplay =
            replay.size() <= MaxReplayText && replay.starts_with(ReplayTag) &&
            std::all_of(replay.begin() + static_cast<std::ptrdiff_t>(ReplayTag.size()),
                        replay.end(), [](char c) {
                            return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                   (c >= '0' && c <= '9') || c == '-' || c == '_';
                        });
        if (!looksLikeReplay) return fail(RecordError::Reserved);
        r.replay = f[9];
    }

    // Two digits make a byte, so the limit is 131072 digits. Oversized text of odd length skips
    // this block, and fromHex refuses it by its length before decoding anything.
    if (f[10].size() > MaxPhotoBytes * 2 && f[10].size() % 2 == 0) {
        // Worth checking the digits first, so bad text is named as such, but not decoding a
        // huge blob only to throw it away.
        for (char c : f[10]) {
            if (hexDigit(c) < 0) return fail(RecordError::PhotoHex);
        }
        return fail(RecordError::PhotoTooLarge);
    }
    auto photo = fromHex(f[10]);
    if (!photo) return fail(RecordError::PhotoHex);
    // The size is tested first so that both bytes exist. Only the JPEG start marker FF D8 is
    // compared; the image itself is not decoded. An empty photo field ends here too.
    if (photo->size() < 2 || (*photo)[0] != 0xFF || (*photo)[1] != 0xD8)
        return fail(RecordError::PhotoNotJpeg);
    if (photo->size() > MaxPhotoBytes) return fail(RecordError::PhotoTooLarge);
    r.photo = std::move(*photo);
    return result;
}

// The reasons are read by people (the score server answers with them); the server's
// translations find them through this marker.
namespace {
constexpr const char* reasonText(const char* /*context*/, const char* text) {
    return text;
}
} // namespace

// The texts are literals, so the returned view stays valid for the whole run. They spell out the
// limits 11, 30, 4 and 64 KB, which have to be kept in step with the constants in the header.
std::string_view recordErrorText(RecordError error) {
    switch (error) {
    case RecordError::None:
        return "";
    case RecordError::FieldCount:
        return reasonText("ScoreRecord", "rekord wyniku musi mieć 11 pól oddzielonych znakiem |");
    case RecordError::Score:
        return reasonText("ScoreRecord", "wynik musi być nieujemną liczbą całkowitą");
    case RecordError::Level:
        return reasonText("ScoreRecord", "poziom gry nie zgadza się z liczbą kolorów kulek");
    case RecordError::Version:
        return reasonText("ScoreRecord", "nieobsługiwana wersja gry");
    case RecordError::Country:
        return reasonText("ScoreRecord", "nieznany kraj albo kod kraju niezgodny z jego nazwą");
    case RecordError::Name:
        return reasonText(
            "ScoreRecord",
            "imię gracza musi mieć od 1 do 30 znaków w UTF-8, w tym widoczne, bez znaku |, "
            "znaków sterujących i znaków zmiany kierunku tekstu");
    case RecordError::Year:
        return reasonText("ScoreRecord",
                          "rok urodzenia może mieć najwyżej 4 znaki w UTF-8, bez znaku |, znaków "
                          "sterujących i znaków zmiany kierunku tekstu");
    case RecordError::CheckNumber:
        return reasonText("ScoreRecord", "liczby kontrolne nie zgadzają się z wynikiem");
    case RecordError::Reserved:
        return reasonText("ScoreRecord", "pole 10 rekordu musi być puste albo zawierać zapis gry");
    case RecordError::PhotoHex:
        return reasonText("ScoreRecord",
                          "zdjęcie musi być zapisane szesnastkowo (parzysta liczba cyfr 0-9, A-F)");
    case RecordError::PhotoNotJpeg:
        return reasonText("ScoreRecord", "zdjęcie nie jest obrazem JPEG");
    case RecordError::PhotoTooLarge:
        return reasonText("ScoreRecord", "zdjęcie jest większe niż 64 KB");
    }
    // Reached only by a value that is none of the enumerators; with no default case above,
    // compilers can warn when a new error has no text.
    return "";
}

} // namespace marblix
