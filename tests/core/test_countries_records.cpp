// The country table and the best-result record that the game uploads and the score server checks.
#include <gtest/gtest.h>

#include "core/countries.h"
#include "core/score_record.h"

#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace marblix::testing {
namespace {

// Pins down the country rows, the level and colour mapping, the check numbers, and the text form
// of a score record with its eleven fields separated by bars. The record tests start from one
// valid sample, build its text and parse it back together with the expected colour count. Refusals
// are provoked by changing a field in the finished text, because building already mends names and
// years. Hex conversion, which carries the photo, is tested last.
TEST(CountryTable, RowsAreTheIsoCodesInAlpha3Order) {
    const auto& rows = Countries();
    ASSERT_EQ(rows.size(), 246u);
    EXPECT_EQ(countryRowText(rows.front()), "Aruba;AW;ABW;533");
    // The numeric code is written without padding, so Afghanistan ends in 4 and not 004.
    EXPECT_EQ(countryRowText(rows[1]), "Afghanistan;AF;AFG;4");
    EXPECT_EQ(countryRowText(rows.back()), "Zimbabwe;ZW;ZWE;716");
    EXPECT_EQ(countryRowText(rows[static_cast<std::size_t>(findCountryByCode("PL"))]),
              "Poland;PL;POL;616");

    std::set<std::string_view> alpha2;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Country& c = rows[i];
        // insert reports false for a code already seen. Codes must be unique because a lookup by
        // code has to lead to one row.
        EXPECT_TRUE(alpha2.insert(c.alpha2).second) << c.alpha2;
        // The lengths are asserted, not just expected, since the next check indexes both letters.
        ASSERT_EQ(c.alpha2.size(), 2u) << i;
        ASSERT_EQ(c.alpha3.size(), 3u) << i;
        // isupper is undefined for negative values, and a plain char may be negative, hence the
        // casts.
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(c.alpha2[0])) &&
                    std::isupper(static_cast<unsigned char>(c.alpha2[1])))
            << c.alpha2;
        EXPECT_GT(c.numeric, 0) << c.alpha2;
        if (i > 0) {
            // Strictly less also rules out two rows with the same three-letter code.
            EXPECT_LT(rows[i - 1].alpha3, c.alpha3) << "order at " << i;
        }
    }
}

TEST(CountryTable, LookupsByCodeAndName) {
    // Lookups by code ignore letter case, lookups by name do not. A failed search returns -1,
    // whereas CountryIndex falls back to row 0, so its result can't tell an unknown code from the
    // first row.
    const int poland = findCountryByCode("pl");
    ASSERT_GE(poland, 0);
    EXPECT_EQ(CountryIndex("PL"), poland);
    EXPECT_EQ(CountryIndex("pl"), poland);
    EXPECT_EQ(countryFlagCode(poland), "pl");
    // An unknown code shows the first row's flag.
    EXPECT_EQ(CountryIndex("xx"), 0);
    EXPECT_EQ(CountryIndex(""), 0);
    EXPECT_EQ(findCountryByCode("xx"), -1);
    EXPECT_EQ(findCountryByName("Poland"), poland);
    EXPECT_EQ(findCountryByName("poland"), -1);
    EXPECT_EQ(countryFlagCode(-1), "");
    // With 246 rows the last index is 245, so 246 is the first one past the end.
    EXPECT_EQ(countryFlagCode(246), "");

    // Two rows are named "Congo" and two "Korea": the code tells them apart.
    EXPECT_NE(findCountry("Congo", "cd"), findCountry("Congo", "cg"));
    EXPECT_GE(findCountry("Congo", "CG"), 0);
    EXPECT_GE(findCountry("Korea", "kp"), 0);
    EXPECT_EQ(findCountry("Korea", "kp"), findCountryByCode("KP"));
    // Name and code must belong to the same row; a valid name with another country's code finds
    // nothing.
    EXPECT_EQ(findCountry("Poland", "de"), -1);
    EXPECT_GE(findCountry("Saint Barthélemy", "bl"), 0);
}

TEST(CheckNumbers, AreFixedFunctionsOfTheScore) {
    // Stored records and the server depend on these values never changing.
    struct Case {
        std::int32_t score, check1, check2;
    };
    // The first and last scores are the ends of the range a record accepts. The results use the
    // full signed range, so fields 8 and 9 may hold a minus sign, which the score field may not.
    const Case cases[] = {
        {0, 2113516505, -383988009},
        {1, -211639498, 1865564},
        {1234, -777282816, -1352465257},
        {2147483647, 1639316313, 501668525},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(scoreCheck1(c.score), c.check1) << c.score;
        EXPECT_EQ(scoreCheck2(c.score), c.check2) << c.score;
    }
}

// Levels 0, 1 and 2 stand for 7, 5 and 3 colours. Anything else gives -1, or an empty key, instead
// of the nearest match.
TEST(LevelsAndKeys, ColourCountsMapBothWays) {
    EXPECT_EQ(colourCountOfLevel(0), 7);
    EXPECT_EQ(colourCountOfLevel(1), 5);
    EXPECT_EQ(colourCountOfLevel(2), 3);
    EXPECT_EQ(colourCountOfLevel(3), -1);
    EXPECT_EQ(levelOfColourCount(3), 2);
    EXPECT_EQ(levelOfColourCount(4), -1);
    EXPECT_EQ(scoreRecordKey(5), "WWWScore5");
    EXPECT_EQ(scoreRecordKey(6), "");
}

// FF D8 is the marker that opens a JPEG file, and the remaining bytes are mere filler. The size
// must be at least 2, as both marker bytes are written without a check.
std::vector<unsigned char> jpegOfSize(std::size_t size) {
    std::vector<unsigned char> data(size, 0x42);
    data[0] = 0xFF;
    data[1] = 0xD8;
    return data;
}

// The colour count should be 7, 5 or 3, otherwise the level becomes -1. The check numbers are not
// set here: building the text derives them from the score.
ScoreRecord sample(int colourCount = 7) {
    ScoreRecord r;
    r.score = 4321;
    r.level = levelOfColourCount(colourCount);
    r.countryName = "Poland";
    r.countryCode = "pl";
    r.name = "Ala & Kot=1";
    r.year = "1980";
    r.photo = jpegOfSize(16);
    return r;
}

TEST(ScoreRecordText, HasElevenFieldsWithChecksAndHexPhoto) {
    ScoreRecord r = sample();
    // Four bytes keep the expected hex readable, and 0A shows that a small byte keeps its leading
    // zero.
    r.photo = {0xFF, 0xD8, 0x0A, 0xBC};
    EXPECT_EQ(buildScoreRecord(r), "4321|0|5.0|Poland|pl|Ala & Kot=1|1980|" +
                                       std::to_string(scoreCheck1(4321)) + "|" +
                                       std::to_string(scoreCheck2(4321)) + "||FFD80ABC");
    EXPECT_EQ(recordScore(buildScoreRecord(r)), 4321);
    // recordScore reads just the text before the first bar, so a bare number is enough and the
    // rest of the record is not verified.
    EXPECT_EQ(recordScore("12"), 12);
    EXPECT_EQ(recordScore("x|1"), std::nullopt);
}

TEST(ScoreRecordText, BuiltRecordsPassTheCheck) {
    struct Case {
        int colours;
        std::string name, year, country, code;
    };
    // Lengths are counted in characters, not bytes: the fourth name has 30 letters but takes 60
    // bytes in UTF-8. Line breaks and tabs are allowed in a name, and a year may be empty or hold
    // any short text such as a dash.
    const Case cases[] = {
        {7, "Ala & Kot=1", "1980", "Poland", "pl"},
        {5, "Gość", "-", "Saint Barthélemy", "bl"},
        {3, std::string(30, 'x'), "", "Korea", "kp"},
        {7, "ŻółćŻółćŻółćŻółćŻółćŻółćŻółćŻó", "żółw", "Congo", "cd"}, // 30 characters
        {5, "two\r\nlines,\tcomma", "'; -", "Zimbabwe", "zw"},
    };
    for (const Case& c : cases) {
        ScoreRecord r = sample(c.colours);
        r.name = c.name;
        r.year = c.year;
        r.countryName = c.country;
        r.countryCode = c.code;
        const RecordCheck check = parseScoreRecord(buildScoreRecord(r), c.colours);
        ASSERT_TRUE(check.ok()) << c.name << ": " << recordErrorText(check.error);
        EXPECT_EQ(check.record.score, r.score);
        EXPECT_EQ(check.record.level, r.level);
        // Building mends unacceptable names, so equality here also proves that these were left
        // untouched.
        EXPECT_EQ(check.record.name, c.name);
        EXPECT_EQ(check.record.year, c.year);
        EXPECT_EQ(check.record.countryName, c.country);
        EXPECT_EQ(check.record.countryCode, c.code);
        EXPECT_EQ(check.record.photo, r.photo);
    }
}

// Replaces field n (1-based) of a valid record.
std::string withField(std::string record, int n, const std::string& value) {
    // Skips n - 1 bars to find the field, so the record must have at least that many. For
    // "4321|0|5.0" and n = 2, start is 5 and end is 6, and the single character between them is
    // replaced.
    std::size_t start = 0;
    for (int i = 1; i < n; ++i)
        start = record.find('|', start) + 1;
    // The last field has no bar after it; npos then makes the replacement run to the end of the
    // text.
    const std::size_t end = record.find('|', start);
    record.replace(start, end == std::string::npos ? std::string::npos : end - start, value);
    return record;
}

TEST(ScoreRecordCheck, RefusesEachKindOfBadField) {
    const std::string good = buildScoreRecord(sample());
    // The unchanged record has to pass first, so that each refusal below can be put down to its
    // one edit.
    ASSERT_TRUE(parseScoreRecord(good, 7).ok());
    const std::string check1 = std::to_string(scoreCheck1(4321));

    struct Case {
        std::string what, record;
        int colours;
        RecordError error;
    };
    // The expected errors also fix which fault is reported when a record has two. The huge non-hex
    // photo is over the size limit as well, yet must give PhotoHex. An empty photo is valid hex
    // for no bytes, so it fails as PhotoNotJpeg. The name with a NUL passes its length of 3,
    // because a string built from the literal alone would stop at "a".
    const std::vector<Case> cases = {
        {"ten fields", good.substr(0, good.rfind('|')), 7, RecordError::FieldCount},
        {"twelve fields", good + "|", 7, RecordError::FieldCount},
        {"empty", "", 7, RecordError::FieldCount},
        {"negative score", withField(good, 1, "-4321"), 7, RecordError::Score},
        {"leading zero", withField(good, 1, "04321"), 7, RecordError::Score},
        {"empty score", withField(good, 1, ""), 7, RecordError::Score},
        {"score past 32 bits", withField(good, 1, "2147483648"), 7, RecordError::Score},
        {"score with space", withField(good, 1, " 4321"), 7, RecordError::Score},
        {"sent as 5 colours", good, 5, RecordError::Level},
        {"level 1 for 7", withField(good, 2, "1"), 7, RecordError::Level},
        {"level 00", withField(good, 2, "00"), 7, RecordError::Level},
        {"version", withField(good, 3, "4.0"), 7, RecordError::Version},
        {"unknown country", withField(good, 4, "Atlantis"), 7, RecordError::Country},
        {"name and code disagree", withField(good, 5, "de"), 7, RecordError::Country},
        {"unknown code", withField(good, 5, "xx"), 7, RecordError::Country},
        {"empty name", withField(good, 6, ""), 7, RecordError::Name},
        {"31 characters", withField(good, 6, std::string(31, 'a')), 7, RecordError::Name},
        {"invalid UTF-8", withField(good, 6, "Ala\xC5"), 7, RecordError::Name},
        {"overlong UTF-8", withField(good, 6, "\xC0\xBC"), 7, RecordError::Name},
        {"surrogate", withField(good, 6, "\xED\xA0\x80"), 7, RecordError::Name},
        {"NUL", withField(good, 6, std::string("a\0b", 3)), 7, RecordError::Name},
        {"escape", withField(good, 6, "a\x1B[2J"), 7, RecordError::Name},
        {"five-character year", withField(good, 7, "19800"), 7, RecordError::Year},
        {"line break in year", withField(good, 7, "19\n8"), 7, RecordError::Year},
        {"forged check 1", withField(good, 8, std::to_string(scoreCheck1(4322))), 7,
         RecordError::CheckNumber},
        {"forged check 2", withField(good, 9, std::to_string(scoreCheck2(4322))), 7,
         RecordError::CheckNumber},
        {"check 1 with plus", withField(good, 8, "+" + check1), 7, RecordError::CheckNumber},
        {"score edited, checks kept", withField(good, 1, "9999"), 7, RecordError::CheckNumber},
        {"field 10 not empty", withField(good, 10, "x"), 7, RecordError::Reserved},
        {"odd hex", withField(good, 11, "FFD8F"), 7, RecordError::PhotoHex},
        {"not hex", withField(good, 11, "FFD8ZZ"), 7, RecordError::PhotoHex},
        {"empty photo", withField(good, 11, ""), 7, RecordError::PhotoNotJpeg},
        {"PNG photo", withField(good, 11, "89504E470D0A1A0A"), 7, RecordError::PhotoNotJpeg},
        {"photo past 64 KB", withField(good, 11, toHex(jpegOfSize(MaxPhotoBytes + 1))), 7,
         RecordError::PhotoTooLarge},
        {"huge non-hex photo", withField(good, 11, "FFD8" + std::string(MaxPhotoBytes * 2, 'G')), 7,
         RecordError::PhotoHex},
    };
    for (const Case& c : cases) {
        const RecordCheck check = parseScoreRecord(c.record, c.colours);
        EXPECT_EQ(check.error, c.error) << c.what;
        // An error code added to this table needs a text of its own too.
        EXPECT_FALSE(recordErrorText(c.error).empty()) << c.what;
    }
}

// Names the list would show as empty, or that would turn the text of other rows around, are
// refused by the server; the game mends them before it builds a record.
TEST(PlayerNames, AcceptableNamesAndHowOthersAreMended) {
    // Mending removes bars, control characters and direction marks, puts U+FFFD in place of broken
    // bytes and cuts to 30 characters. If nothing visible is left, the name becomes "Gracz".
    // Zero-width characters are not refused as such: the last row keeps its one because a visible
    // dot stands beside it.
    const struct {
        const char* what;
        std::string name;
        bool acceptable;
        std::string mended;
    } cases[] = {
        {"plain", "Ala", true, "Ala"},
        {"Polish letters and spaces", "Żółw Tomek", true, "Żółw Tomek"},
        {"30 characters", std::string(30, 'x'), true, std::string(30, 'x')},
        {"a bar", "Ala|Kot", false, "AlaKot"},
        {"only a bar", "|", false, "Gracz"},
        {"only spaces", "   ", false, "Gracz"},
        {"no-break and ideographic spaces", "\u00A0\u3000", false, "Gracz"},
        {"zero-width characters", "\u200B\u2060\u3164", false, "Gracz"},
        {"empty", "", false, "Gracz"},
        {"byte-order mark", "\uFEFFAla", false, "Ala"},
        {"U+FFFE", "Al\uFFFEa", false, "Ala"},
        {"right-to-left override", "\u202EalA", false, "alA"},
        {"isolates", "\u2066Ala\u2069", false, "Ala"},
        {"marks", "\u200EA\u200Fl\u061Ca", false, "Ala"},
        {"escape sequence", "a\x1B[2J", false, "a[2J"},
        {"broken UTF-8", "Ala\xC5", false, "Ala\uFFFD"},
        {"31 characters", std::string(31, 'x'), false, std::string(30, 'x')},
        {"a visible character among invisible ones", " \u200B.", true, " \u200B."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(playerNameAcceptable(c.name), c.acceptable) << c.what;
        EXPECT_EQ(mendPlayerName(c.name), c.mended) << c.what;
        ScoreRecord r = sample();
        r.name = c.name;
        r.year = "19|8\u202E";
        // The raw name goes in and the mended one must come out, which shows that building does
        // the mending. The year is treated alike: "19|8" plus an override mark becomes "198".
        const RecordCheck check = parseScoreRecord(buildScoreRecord(r), 7);
        ASSERT_TRUE(check.ok()) << c.what;
        EXPECT_EQ(check.record.name, c.mended) << c.what;
        EXPECT_EQ(check.record.year, "198") << c.what;
    }
    // Unlike a name, a year may be empty.
    EXPECT_TRUE(playerYearAcceptable(""));
    EXPECT_TRUE(playerYearAcceptable("1980"));
    EXPECT_FALSE(playerYearAcceptable("19|0"));
    EXPECT_FALSE(playerYearAcceptable("\u2067"));
    // The bad text is put in after building, past the mending, so the parser itself has to refuse
    // it.
    EXPECT_EQ(parseScoreRecord(withField(buildScoreRecord(sample()), 6, "\u202Ex"), 7).error,
              RecordError::Name);
    EXPECT_EQ(parseScoreRecord(withField(buildScoreRecord(sample()), 6, " \u200B"), 7).error,
              RecordError::Name);
    EXPECT_EQ(parseScoreRecord(withField(buildScoreRecord(sample()), 7, "\uFEFF"), 7).error,
              RecordError::Year);
}

TEST(ScoreRecordCheck, AcceptsTheLimits) {
    ScoreRecord r = sample(3);
    r.score = 2147483647;
    // Exactly the limit is accepted; one byte more is the PhotoTooLarge case above.
    r.photo = jpegOfSize(MaxPhotoBytes);
    EXPECT_TRUE(parseScoreRecord(buildScoreRecord(r), 3).ok());
    r.score = 0;
    EXPECT_TRUE(parseScoreRecord(buildScoreRecord(r), 3).ok());
    // Lowercase digits and an uppercase country code are read too; the code is kept lowercase.
    std::string text = buildScoreRecord(sample());
    // Fields are found by counting bars, so replacing the photo first does not shift the country
    // code.
    text = withField(withField(text, 11, "ffd8aa"), 5, "PL");
    const RecordCheck check = parseScoreRecord(text, 7);
    ASSERT_TRUE(check.ok());
    EXPECT_EQ(check.record.countryCode, "pl");
    EXPECT_EQ(check.record.photo, (std::vector<unsigned char>{0xFF, 0xD8, 0xAA}));
}

TEST(Hex, RoundTripsAndRefusesBadText) {
    const std::vector<unsigned char> bytes{0x00, 0x7F, 0x80, 0xFF};
    EXPECT_EQ(toHex(bytes), "007F80FF");
    EXPECT_EQ(fromHex("007f80FF"), bytes);
    // Empty text is valid and gives no bytes, which differs from nullopt, the answer to an odd
    // length or a character that is no hex digit.
    EXPECT_EQ(fromHex(""), std::vector<unsigned char>{});
    EXPECT_EQ(fromHex("0"), std::nullopt);
    EXPECT_EQ(fromHex("0g"), std::nullopt);
}

} // namespace
} // namespace marblix::testing
