// The world list as the game reads it: the Online window of a fetched list, the upload body of
// the best results, the server's answer to an upload, the addresses and MacId.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/players/online_list.h"
#include "core/players/registry.h"
#include "core/replay.h"
#include "core/score_list.h"
#include "core/score_record.h"

namespace marblix {
namespace {

// A list of `rows` rows with places 1, 2, … and points 10000, 9900, … then the online count,
// as the server writes it.
std::string listAnswer(int rows, const std::string& online = "17") {
    // The three bytes are the UTF-8 byte order mark. The reader has to drop it, or the first place
    // would not compare equal to "1"; the test of a text without the mark cuts it off again with
    // substr(3), so it must stay exactly three bytes long.
    std::string text = "\xEF\xBB\xBF";
    for (int i = 0; i < rows; ++i)
        text += std::to_string(i + 1) + "," + std::to_string(10000 - 100 * i) + ",Name" +
                std::to_string(i + 1) + ",1980,pl,01-02-2026\r\n";
    // The count line comes last and has no fixed form: `online` goes in as it is, so a test can
    // pass a broken count or one that looks like a row, such as "1,0,X".
    return text + online + "\r\n";
}

// The places shown by the ten entries.
std::vector<std::string> places(const ScoreList& list) {
    // Entries of ScoreRows are counted from 1, so the loop runs from 1 to Rows and leaves element
    // 0 out.
    std::vector<std::string> out;
    for (int i = 1; i <= ScoreList::Rows; ++i)
        out.push_back(list.ScoreRows[static_cast<std::size_t>(i)].field[0]);
    return out;
}

// The expected counterpart of places(): consecutive places from `first`, so placesFrom(51) is "51"
// to "60".
std::vector<std::string> placesFrom(int first) {
    std::vector<std::string> out;
    for (int i = 0; i < ScoreList::Rows; ++i)
        out.push_back(std::to_string(first + i));
    return out;
}

struct WindowCase {
    const char* what;
    int score;
    int firstPlace; // place shown by entry 1
};

class OnlineWindowTest : public ::testing::TestWithParam<WindowCase> {};

// The window ends just above the first row the score beats, but never starts before row 0. For
// 4001 the first beaten row is row 60 with 4000 points, so rows 50 to 59 are shown and entry 1 has
// place 51. For 9001 that is row 10, which gives rows 0 to 9; 20000 beats row 0 already and gets
// the same top ten.
TEST_P(OnlineWindowTest, ShowsTheTopTenOrTheTenRowsAboveTheScore) {
    const WindowCase c = GetParam();
    ScoreList list;
    list.reset();
    std::string online;
    ASSERT_TRUE(readOnlineWindow(listAnswer(100), c.score, list, online)) << c.what;
    EXPECT_EQ(online, "17");
    EXPECT_EQ(places(list), placesFrom(c.firstPlace)) << c.what;
}

// Row n (from 0) has 10000 − 100 n points; the score beats row n when it is above that.
INSTANTIATE_TEST_SUITE_P(Rows, OnlineWindowTest,
                         ::testing::Values(WindowCase{"beats the first row", 20000, 1},
                                           WindowCase{"beats row 10 (the eleventh)", 9001, 1},
                                           WindowCase{"beats row 11", 8901, 2},
                                           WindowCase{"beats row 12: rows 2 … 11", 8801, 3},
                                           WindowCase{"beats row 60 by one point", 4001, 51},
                                           WindowCase{"beats only the last row", 101, 90}));

// A long world list: the window for a score that beats no row is the list's end, and no row of
// it is the player's; a score inside the list marks the row just above its place.
TEST(OnlineWindow, AScoreBelowTheWholeListMarksNoRow) {
    // The length matters: with 1000 rows a score below them all still gets a window, while the
    // failure test below expects false for such a score on a list of 100 rows.
    std::string answer;
    for (int i = 0; i < 1000; ++i)
        answer += std::to_string(i + 1) + "," + std::to_string(200000 - 100 * i) +
                  ",Name,1980,pl,01-02-2026\r\n";
    answer += "5\r\n";
    // `row` counts from 0 within the window. 150050 first beats row 500 (150000 points), so rows
    // 490 to 499 are shown and the mark is on the last of them, 9. 300000 beats the first row, has
    // no row above it and marks 0.
    const struct {
        int score;
        int row;
    } cases[] = {{50, ScoreList::NoRow}, {150050, 9}, {300000, 0}};
    for (const auto& c : cases) {
        ScoreList list;
        list.reset();
        list.view = ScoreView::Online;
        std::string online;
        ASSERT_TRUE(readOnlineWindow(answer, c.score, list, online)) << c.score;
        // The cursor is placed from the entries, so the window has to be read first.
        list.placeCursor(c.score);
        EXPECT_EQ(list.Row, c.row) << c.score;
    }
}

TEST(OnlineWindow, EntriesTakeTheServerFieldsInTheirOrder) {
    ScoreList list;
    list.reset();
    std::string online;
    // Ten rows and the count: the top ten are there.
    ASSERT_TRUE(readOnlineWindow(listAnswer(10), 20000, list, online));
    // The same list is filled again without a reset in between; the checks below see the result of
    // this second read.
    ASSERT_TRUE(readOnlineWindow(listAnswer(11), 20000, list, online));
    // Field 0 is the place and field 2 the points, so the name stands between them. entryPoints()
    // counts entries from 1 as well: entry 10 is row 9, with 10000 − 900 = 9100 points.
    const TScore& first = list.ScoreRows[1];
    EXPECT_EQ(first.field[0], "1");
    EXPECT_EQ(first.field[1], "Name1");
    EXPECT_EQ(first.field[2], "10000");
    EXPECT_EQ(first.field[3], "1980");
    EXPECT_EQ(first.field[4], "pl");
    EXPECT_EQ(first.field[5], "01-02-2026");
    EXPECT_EQ(list.entryPoints(10), 9100);
}

TEST(OnlineWindow, FailuresShowQuestionMarksAndKeepWhatWasFilled) {
    struct Case {
        const char* what;
        std::string answer;
        int score;
        int filled; // entries taken from the answer before it failed
    };
    // The reader may fail before it finds the window, leaving no entry filled, or while it copies
    // rows, leaving those already copied. In the last case score 1 is below all nine rows but
    // above the 0 in "1,0,X"; taking that line for a row would give the score a place.
    const std::vector<Case> cases = {
        {"a score below every row of 100 rows", listAnswer(100), 50, 0},
        {"only the count line", "5\r\n", 100, 0},
        {"an empty answer", "", 100, 0},
        {"points that are not a number", "1,lots,A,1980,pl,x\n2,10,B,1980,pl,x\n3\n", 100, 0},
        {"fewer than ten rows", listAnswer(4), 20000, 4},
        // The count line is never a tenth row.
        {"exactly nine rows", listAnswer(9), 20000, 9},
        {"a count line the score would beat as a row", listAnswer(9, "1,0,X"), 1, 0},
    };
    for (const Case& c : cases) {
        ScoreList list;
        list.reset();
        // A value other than the question marks proves that a failed read overwrites the count and
        // does not just leave it alone.
        std::string online = "before";
        EXPECT_FALSE(readOnlineWindow(c.answer, c.score, list, online)) << c.what;
        EXPECT_EQ(online, "???") << c.what;
        for (int i = 1; i <= ScoreList::Rows; ++i) {
            // "------" is the name an entry has after reset(), so an entry that still shows it was
            // not touched by the read.
            const std::string& name = list.ScoreRows[static_cast<std::size_t>(i)].field[1];
            if (i <= c.filled)
                EXPECT_NE(name, "------") << c.what << " entry " << i;
            else
                EXPECT_EQ(name, "------") << c.what << " entry " << i;
        }
    }
}

TEST(OnlineWindow, TheCountIsANumberOfAtMostNineDigits) {
    const struct {
        std::string line;
        const char* shown;
    } cases[] = {
        {"17", "17"},  {" 0 ", "0"}, {"999999999", "999999999"},         {"1000000000", "???"},
        {"-1", "???"}, {"", "???"},  {"<img src=\"/dev/zero\">", "???"}, {"12 34", "???"},
    };
    for (const auto& c : cases) {
        ScoreList list;
        std::string online;
        EXPECT_TRUE(readOnlineWindow(listAnswer(10, c.line), 20000, list, online)) << c.line;
        EXPECT_EQ(online, c.shown) << c.line;
    }
}

TEST(OnlineWindow, ATextWithoutMarkThatIsNotUtf8IsWindows1250) {
    ScoreList list;
    std::string online;
    std::string answer;
    // 0xAF cannot begin a UTF-8 character, which makes the whole text invalid as UTF-8; in
    // Windows-1250 the three bytes are "Żół". The letter after \xB3 must not be a hexadecimal
    // digit, or the compiler would take it into the escape. These lines end in a bare \n and the
    // count has no line break at all.
    for (int i = 0; i < 11; ++i)
        answer +=
            std::to_string(i + 1) + "," + std::to_string(500 - i) + ",\xAF\xF3\xB3w,1980,pl,d\n";
    answer += "3";
    ASSERT_TRUE(readOnlineWindow(answer, 1000, list, online));
    EXPECT_EQ(list.ScoreRows[1].field[1], "Żółw");
    EXPECT_EQ(online, "3");

    const std::string utf8 = listAnswer(11).substr(3); // valid UTF-8 without the mark
    ASSERT_TRUE(readOnlineWindow(utf8, 20000, list, online));
    EXPECT_EQ(list.ScoreRows[2].field[1], "Name2");
}

// Fields are counted from 1. An empty field keeps its number, so "d" is the fourth, and a number
// past the end gives an empty text just as an empty field does.
TEST(OnlineWindow, FieldsAreTheTextsBetweenCommas) {
    EXPECT_EQ(listField("a,b,,d", 1), "a");
    EXPECT_EQ(listField("a,b,,d", 3), "");
    EXPECT_EQ(listField("a,b,,d", 4), "d");
    EXPECT_EQ(listField("a,b,,d", 5), "");
    EXPECT_EQ(listField("", 1), "");
}

TEST(UploadBody, PresentRecordsInOrderThenTheIdentifier) {
    MemoryRegistry registry;
    EXPECT_FALSE(uploadBody(registry, "1", "1A2B3C4D").has_value());

    registry.setText("1", "WWWScore5", "500|1|5.0");
    EXPECT_EQ(uploadBody(registry, "1", "1A2B3C4D"), "WWWScore5=500%7C1%7C5.0&mac=1A2B3C4D");

    // Records are stored in the order 5, 3, 7 but must come out from the highest number down. The
    // record of player "2" under the same key must not get in, and an empty identifier still
    // leaves "mac=" in the body.
    registry.setText("1", "WWWScore3", "30");
    registry.setText("1", "WWWScore7", "70");
    registry.setText("2", "WWWScore7", "other player");
    EXPECT_EQ(uploadBody(registry, "1", ""),
              "WWWScore7=70&WWWScore5=500%7C1%7C5.0&WWWScore3=30&mac=");
}

// A space becomes "+", so a real "+" has to become %2B to stay distinct. Letters outside ASCII are
// encoded byte by byte from UTF-8: "Ż" gives %C5%BB.
TEST(UploadBody, FormEncodingKeepsEveryCharacterOfTheRecord) {
    EXPECT_EQ(formEncode("Jan & Żaneta=1+1 50%"), "Jan+%26+%C5%BBaneta%3D1%2B1+50%25");
    EXPECT_EQ(formEncode("aZ09*-._~/"), "aZ09*-._%7E%2F");
}

// The watching page of the uploaded best result of the current level: only for a record that
// carries a replay, the name as the server stores it and encoded for a query string.
TEST(OwnReplayAddress, OnlyForTheLevelsRecordThatCarriesAReplay) {
    ScoreRecord record;
    record.score = 420;
    record.level = 1;
    record.countryName = "Poland";
    record.countryCode = "pl";
    record.name = "Jan & Ża+1";
    record.year = "1990";
    record.photo = {0xFF, 0xD8, 0xFF, 0xD9};
    record.replay = std::string(ReplayTag) + "AAAA";
    MemoryRegistry registry;
    const std::string base = "http://scores.test/";
    EXPECT_FALSE(ownReplayAddress(registry, "1", base, 1, "1A2B3C4D"));

    // The record is found under a key made from the colour count of the level, so the test builds
    // the key with the same functions.
    registry.setText("1", scoreRecordKey(colourCountOfLevel(1)), buildScoreRecord(record));
    // Here a space is %20, unlike the "+" of formEncode() in the upload body.
    EXPECT_EQ(
        ownReplayAddress(registry, "1", base, 1, "1A2B3C4D"),
        "http://scores.test/Score/replay.php?m=1A2B3C4D&name=Jan%20%26%20%C5%BBa%2B1&level=1");
    for (int other : {0, 2, -1, 3})
        EXPECT_FALSE(ownReplayAddress(registry, "1", base, other, "1A2B3C4D")) << other;
    EXPECT_FALSE(ownReplayAddress(registry, "2", base, 1, "1A2B3C4D"));

    record.replay.clear();
    // The registry holds the built text, not the record, so the change to `record` counts only
    // once it is stored again.
    registry.setText("1", scoreRecordKey(colourCountOfLevel(1)), buildScoreRecord(record));
    EXPECT_FALSE(ownReplayAddress(registry, "1", base, 1, "1A2B3C4D")) << "nothing to watch";
    registry.setText("1", scoreRecordKey(colourCountOfLevel(1)), "broken|record");
    EXPECT_FALSE(ownReplayAddress(registry, "1", base, 1, "1A2B3C4D"));
}

TEST(UploadAnswer, OnlyOkIsSuccess) {
    // Decoding and trimming come before an exact, case-sensitive comparison. "error:" in small
    // letters is the one form that gives Refused; "Error:" is Failed like other unknown text. The
    // UTF-16 answer needs its length of 6, since a std::string made from the bare literal would
    // stop at the first zero byte.
    const struct {
        const char* what;
        std::string answer;
        UploadAnswer::Outcome outcome;
    } cases[] = {
        {"ok", "ok", UploadAnswer::Accepted},
        {"ok with a mark and a line break", "\xEF\xBB\xBFok\r\n", UploadAnswer::Accepted},
        {"ok with white space around", " \t\nok \n\n", UploadAnswer::Accepted},
        {"ok in UTF-16", std::string("\xFF\xFEo\0k\0", 6), UploadAnswer::Accepted},
        {"an empty answer", "", UploadAnswer::Failed},
        {"white space only", " \r\n", UploadAnswer::Failed},
        {"an HTML page", "<html><body>ok</body></html>", UploadAnswer::Failed},
        {"ok and more", "ok, but", UploadAnswer::Failed},
        {"OK in capitals", "OK", UploadAnswer::Failed},
        {"an error in another case", "Error: not ours", UploadAnswer::Failed},
        {"an error", "error: no", UploadAnswer::Refused},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readUploadAnswer(c.answer).outcome, c.outcome) << c.what;
}

TEST(UploadAnswer, AnErrorAnswerIsTheReasonAsItStands) {
    // The reason is everything after the colon, with its leading space, markup and line break
    // unchanged.
    const UploadAnswer markup = readUploadAnswer("error: <b>Zły</b> rekord\nlinia 2");
    EXPECT_TRUE(markup.refused());
    EXPECT_EQ(markup.reason, " <b>Zły</b> rekord\nlinia 2");

    const UploadAnswer cp1250 = readUploadAnswer("error:\xAF\xF3\xB3w");
    EXPECT_EQ(cp1250.reason, "Żółw");

    // Each "ż" takes two bytes in UTF-8, so a cut at MaxReasonCharacters characters leaves twice
    // as many bytes. The 6000 letters must stay more than that limit for the cut to happen.
    std::string longReason;
    for (int i = 0; i < 6000; ++i)
        longReason += "ż";
    const UploadAnswer cut = readUploadAnswer("error:" + longReason);
    EXPECT_EQ(cut.reason.size(), 2 * MaxReasonCharacters); // characters, not bytes
}

// The base loses the white space around it and ends in one slash, added only when missing. The
// other functions append their path directly and rely on that slash. The country code goes into
// the address in small letters.
TEST(Addresses, BaseSettingAndPaths) {
    EXPECT_EQ(scoreServerBase(""), "http://127.0.0.1:8080/");
    EXPECT_EQ(scoreServerBase("  https://scores.example/game "), "https://scores.example/game/");
    EXPECT_EQ(scoreServerBase("http://h:1/"), "http://h:1/");
    EXPECT_EQ(listAddress("http://h/", 2, "1A2B3C4D"),
              "http://h/Score/getScore.php?level=2&m=1A2B3C4D");
    EXPECT_EQ(uploadAddress("http://h/"), "http://h/Score/setScore.php");
    EXPECT_EQ(topListAddress("http://h/", "PL", 1),
              "http://h/Score/toplist.php?country=pl&level=1");
}

// The first byte is skipped and at most four are taken, two digits each with a leading zero.
// Shorter input gives a shorter identifier: three bytes leave two, "0203", and no bytes give an
// empty text.
TEST(MacId, SecondToFifthByteInUppercaseHexadecimal) {
    const std::vector<unsigned char> six = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
    EXPECT_EQ(macIdOf(six), "1A2B3C4D");
    const std::vector<unsigned char> eight = {0xFF, 0xab, 0xcd, 0xef, 0x01, 0x23, 0x45, 0x67};
    EXPECT_EQ(macIdOf(eight), "ABCDEF01");
    const std::vector<unsigned char> three = {0x01, 0x02, 0x03};
    EXPECT_EQ(macIdOf(three), "0203");
    EXPECT_EQ(macIdOf({}), "");
}

} // namespace
} // namespace marblix
