/*
 * Builds the score server's addresses and upload body, and reads its two kinds of answer. The
 * address builders append to a base that must already end with "/", as scoreServerBase leaves it.
 * Texts that go into a query or body pass through formEncode, so a "&" or "=" inside a name or
 * record cannot split it. Both answers are first decoded into lines; a list then becomes ten
 * entries around the player's score, and an upload answer becomes one of three outcomes.
 */
#include "core/players/online_list.h"

#include <algorithm>
#include <array>

#include "core/score_record.h"
#include "core/skins/skin_file.h"

namespace marblix {

namespace {

constexpr char HexDigits[] = "0123456789ABCDEF";

std::string lowercase(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The count line as the label shows it: a number of one to nine digits (spaces around it do
// not count), anything else "???".
std::string onlineCount(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos) return "???";
    line = line.substr(first, line.find_last_not_of(" \t") - first + 1);
    if (line.size() > 9 ||
        !std::all_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return "???";
    return std::string(line);
}

} // namespace

std::string scoreServerBase(std::string_view setting) {
    std::string base(setting);
    while (!base.empty() && (base.back() == ' ' || base.back() == '\t'))
        base.pop_back();
    // A blank setting is already empty here, so the search returns npos; the min turns that into
    // erasing nothing, and the default is used.
    base.erase(0, std::min(base.find_first_not_of(" \t"), base.size()));
    if (base.empty()) return std::string(DefaultScoreServer);
    if (base.back() != '/') base += '/';
    return base;
}

std::string listAddress(std::string_view base, int level, std::string_view macId) {
    return std::string(base) + "Score/getScore.php?level=" + std::to_string(level) +
           "&m=" + formEncode(macId);
}

std::string uploadAddress(std::string_view base) {
    return std::string(base) + "Score/setScore.php";
}

std::string topListAddress(std::string_view base, std::string_view countryCode, int level) {
    return std::string(base) + "Score/toplist.php?country=" + formEncode(lowercase(countryCode)) +
           "&level=" + std::to_string(level);
}

std::string macIdOf(std::span<const unsigned char> hardwareAddress) {
    std::string hex;
    for (unsigned char b : hardwareAddress) {
        hex += HexDigits[b >> 4];
        hex += HexDigits[b & 0x0F];
    }
    // substr throws when its start lies past the end, so an address of no bytes must leave here;
    // one byte has nothing after its first two digits either.
    if (hex.size() <= 2) return {};
    return hex.substr(2, 8);
}

std::string listField(std::string_view row, int n) {
    if (n < 1) return {};
    std::size_t start = 0;
    for (int i = 1; i < n; ++i) {
        const std::size_t comma = row.find(',', start);
        // A missing field and an empty one look the same to the caller: field 3 is empty text both
        // in "a,b" and in "a,b,,d".
        if (comma == std::string_view::npos) return {};
        start = comma + 1;
    }
    const std::size_t end = row.find(',', start);
    return std::string(
        row.substr(start, end == std::string_view::npos ? row.size() - start : end - start));
}

bool readOnlineWindow(std::string_view answer, int score, ScoreList& list, std::string& online) {
    const std::vector<std::string> lines = skin::decodeLines(answer);
    if (lines.empty()) {
        online = "???";
        return false;
    }
    online = onlineCount(lines.back());
    // Every line but the last is a row; the last is the count, never a row.
    const std::size_t rows = lines.size() - 1;

    // The first row the score beats; 999 when it beats none, which no window reaches.
    int n = 999;
    if (lines.size() >= 2) {
        // Rows are expected from the highest score down. The search stops at the first one beaten,
        // so a damaged points field further down does no harm. An equal score does not count as
        // beaten.
        for (std::size_t r = 0; r < rows; ++r) {
            const std::optional<int> points = parsePoints(listField(lines[r], 2));
            if (!points) {
                online = "???";
                return false;
            }
            if (*points < score) {
                n = static_cast<int>(r);
                break;
            }
        }
    }

    // Set before the window is read, so it holds the new result even when rows turn out to be
    // missing below.
    list.onlineBelowAll = n == 999;
    // With n = 15 the window starts at row 5 and ends at row 14, just above the beaten row. For n
    // from 0 to 10 the max gives -1, so it starts at row 0; n = 11 is the first to move it, to
    // rows 1 to 10.
    const int first = std::max(n - 11, -1) + 1;
    for (int i = 1; i <= ScoreList::Rows; ++i) {
        const auto line = static_cast<std::size_t>(first + i - 1);
        // A short list fails only once it runs out: with 8 rows and a start of 0, entries 1 to 8
        // are filled before the ninth returns false.
        if (line >= rows) {
            online = "???";
            return false;
        }
        const std::string& row = lines[line];
        auto& field = list.ScoreRows[static_cast<std::size_t>(i)].field;
        // The server sends the points as the second field and the entry keeps them third, so
        // fields 2 and 3 change places; the others keep their order. ScoreRows is filled from
        // index 1.
        field[0] = listField(row, 1);
        field[1] = listField(row, 3);
        field[2] = listField(row, 2);
        field[3] = listField(row, 4);
        field[4] = listField(row, 5);
        field[5] = listField(row, 6);
    }
    return true;
}

std::string formEncode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // Plain char may be signed, and a byte above 0x7F would then give a negative index into
        // HexDigits. The two bytes of "é", C3 and A9, become "%C3%A9".
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            c == '*' || c == '-' || c == '.' || c == '_') {
            out += ch;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += HexDigits[c >> 4];
            out += HexDigits[c & 0x0F];
        }
    }
    return out;
}

std::optional<std::string> uploadBody(const Registry& registry, std::string_view key,
                                      std::string_view macId) {
    std::string body;
    for (int colours : {7, 5, 3}) {
        const std::string name = "WWWScore" + std::to_string(colours);
        const std::optional<std::string> record = registry.value(key, name);
        if (!record) continue;
        if (!body.empty()) body += '&';
        body += name + '=' + formEncode(*record);
    }
    // Tested before the mac part is added, since with it the body would never be empty.
    if (body.empty()) return std::nullopt;
    return body + "&mac=" + formEncode(macId);
}

std::optional<std::string> ownReplayAddress(const Registry& registry, std::string_view key,
                                            std::string_view base, int level,
                                            std::string_view macId) {
    if (level < 0 || level > 2) return std::nullopt;
    const int colours = colourCountOfLevel(level);
    const std::optional<std::string> text = registry.value(key, scoreRecordKey(colours));
    if (!text) return std::nullopt;
    const RecordCheck check = parseScoreRecord(*text, colours);
    if (!check.ok() || check.record.replay.empty()) return std::nullopt;
    // A query string, not a form: the space goes as "%20" (a literal "+" is already "%2B").
    std::string name = formEncode(check.record.name);
    // Each search resumes where the last "+" stood; the inserted "%20" contains none, so the loop
    // ends.
    for (std::size_t at = name.find('+'); at != std::string::npos; at = name.find('+', at))
        name.replace(at, 1, "%20");
    return std::string(base) + "Score/replay.php?m=" + formEncode(macId) + "&name=" + name +
           "&level=" + std::to_string(level);
}

UploadAnswer readUploadAnswer(std::string_view answer) {
    const std::vector<std::string> lines = skin::decodeLines(answer);
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += '\n';
        text += lines[i];
    }
    constexpr std::string_view Prefix = "error:";
    // The prefix must open the text in exactly this case: " error: x" with a leading space is a
    // failure, not a refusal, although white space around "ok" is accepted.
    if (text.compare(0, Prefix.size(), Prefix) == 0)
        return {UploadAnswer::Refused,
                skin::firstCharacters(std::string_view(text).substr(Prefix.size()),
                                      MaxReasonCharacters)};
    // Only the server's own word counts as success; an empty answer, a page from a proxy or
    // a login portal does not.
    constexpr std::string_view Space = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(Space);
    // The npos test must come first, because an empty or blank text would make substr throw.
    if (first != std::string::npos &&
        std::string_view(text).substr(first, text.find_last_not_of(Space) - first + 1) == "ok")
        return {UploadAnswer::Accepted, {}};
    return {UploadAnswer::Failed, {}};
}

} // namespace marblix
