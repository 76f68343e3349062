// The skin file reader on small fixtures: text decoding, values, paths and every rule of the
// grammar, with the failures that stop a skin.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/skins/skin_file.h"
#include "core/text/codec.h"

using namespace marblix;
using namespace marblix::skin;

namespace {

// A window that records what the skin does to it, one text per call.
class RecordingWindow : public SkinWindow {
  public:
    std::map<std::string, Kind> components; // lower-case names
    std::vector<std::string> calls;
    std::string failOn; // a file path whose loading fails

    // Looks the name up in lower case, so the keys of the map must be lower case or they are not
    // found. The cast to unsigned char is needed because tolower is undefined for negative values,
    // which the bytes of Polish letters can be.
    Kind componentKind(std::string_view name) const override {
        std::string lower(name);
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        auto it = components.find(lower);
        return it == components.end() ? Kind::None : it->second;
    }
    void clearGlyphs(std::string_view component) override {
        calls.push_back("clear " + std::string(component));
    }
    // Writes the value in the form that belongs to its key and records the call before deciding
    // whether it fails. A call that fails is therefore in the list too, and the expected lists
    // have to include it.
    bool apply(std::string_view component, Kind, Key key, const Value& value,
               std::string& error) override {
        std::string shown;
        switch (formOf(key)) {
        case Form::Number:
            shown = std::to_string(value.number);
            break;
        case Form::Switch:
        case Form::One:
            shown = value.on ? "on" : "off";
            break;
        case Form::File:
            // A file value without a path stands for one that did not resolve inside the skin
            // folder. It still reaches the window, which sees the refusal.
            shown = value.file ? *value.file : "<refused>";
            break;
        case Form::Text:
            shown = value.text;
            break;
        }
        calls.push_back(std::string(component) + "." + std::string(keyName(key)) + "=" + shown);
        // Only a file value can fail here, and only when it equals failOn, the full resolved path
        // and not the text in the skin.
        if (value.file && *value.file == failOn) {
            error = "Cannot open file \"" + *value.file + "\"";
            return false;
        }
        return true;
    }
    void setBoard(Key key, int32_t value) override {
        calls.push_back("Board." + std::string(keyName(key)) + "=" + std::to_string(value));
    }
};

// Feeds lines to applyLines against a recording window and a message table filled with its
// defaults, so each test compares plain texts.
class SkinFileTest : public ::testing::Test {
  protected:
    SkinFileTest() {
        // One component for each kind the tests need, under the lower-case names that
        // componentKind searches for.
        window.components = {{"btnsclose", Kind::Button},       {"imagesbgn", Kind::Picture},
                             {"sliderballspeed", Kind::Slider}, {"punkty", Kind::EffectsLabel},
                             {"euseryear", Kind::Edit},         {"board", Kind::Bevel}};
        // Filled with the defaults so that a test can tell an entry the skin replaced from one it
        // left alone, such as entry 2, which stays "Czas".
        messages.fillDefaults();
    }

    // An empty result means the pass reached the end. The folder ends in a slash, and the file
    // values in the expected calls begin with it.
    std::optional<LoadError> run(const std::vector<std::string>& lines) {
        return applyLines(lines, "/skins/Noc/", window, messages);
    }

    RecordingWindow window;
    MessageTable messages;
};

using Calls = std::vector<std::string>;

} // namespace

// ---- Text ----

TEST(SkinText, ByteOrderMarksAndCodePages) {
    // "Łąka" in each encoding a skin file may use.
    const struct {
        const char* name;
        // A std::string with its length given, because the UTF-16 texts contain zero bytes at
        // which a plain literal would end. Their ten bytes are the two of the mark and four
        // characters of two bytes each.
        std::string bytes;
    } cases[] = {
        {"utf8 with mark", "\xEF\xBB\xBF\xC5\x81\xC4\x85ka"},
        {"utf8 without mark", "\xC5\x81\xC4\x85ka"},
        {"utf16le", std::string("\xFF\xFE\x41\x01\x05\x01k\0a\0", 10)},
        {"utf16be", std::string("\xFE\xFF\x01\x41\x01\x05\0k\0a", 10)},
        {"windows-1250", "\xA3\xB9ka"},
    };
    for (const auto& c : cases) {
        const auto lines = decodeLines(c.bytes);
        // The byte order mark must not survive as a character of the first line, or the text
        // comparison below would fail.
        ASSERT_EQ(lines.size(), 1u) << c.name;
        EXPECT_EQ(lines[0], "Łąka") << c.name;
    }
}

TEST(SkinText, Utf16SurrogatePairs) {
    // Little-endian units D83D and DE00. The pair gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600,
    // which takes four bytes in UTF-8. The length 6 is explicit because one of the bytes is zero.
    const std::string bytes("\xFF\xFE\x3D\xD8\x00\xDE", 6); // U+1F600
    EXPECT_EQ(decodeLines(bytes), Calls{"\xF0\x9F\x98\x80"});
}

TEST(SkinText, LineBreaksOfEveryKind) {
    // A carriage return followed by a line feed is one break, and either of them alone is a break
    // as well. Counting the pair twice would put an empty line after "a".
    EXPECT_EQ(decodeLines("a\r\nb\rc\nd"), (Calls{"a", "b", "c", "d"}));
    EXPECT_EQ(decodeLines("a\n\nb\n"), (Calls{"a", "", "b"})); // a final break adds no line
    // An empty text has no lines at all, while a lone break makes one empty line.
    EXPECT_EQ(decodeLines(""), Calls{});
    EXPECT_EQ(decodeLines("\n"), Calls{""});
}

TEST(SkinText, BrokenUtf8IsReadAsWindows1250) {
    // Each of these byte strings breaks a different rule of UTF-8, and failing this check is what
    // marks a text as Windows-1250.
    EXPECT_FALSE(text::isValidUtf8("\xC5"));         // truncated sequence
    EXPECT_FALSE(text::isValidUtf8("\xC0\x80"));     // overlong
    EXPECT_FALSE(text::isValidUtf8("\xED\xA0\x80")); // surrogate
    EXPECT_TRUE(text::isValidUtf8("Zażółć"));
    EXPECT_EQ(text::windows1250ToUtf8("\x8C\x9F\x80"), "Śź€");
}

TEST(SkinText, FirstCharactersCountsCharactersNotBytes) {
    // Each of these letters takes two bytes, so two characters are four bytes. A cut by bytes
    // would leave just one letter.
    EXPECT_EQ(firstCharacters("ąęść", 2), "ąę");
    EXPECT_EQ(firstCharacters("ab", 5), "ab");
}

// ---- Values ----

TEST(SkinValues, Integers) {
    // Leading spaces are accepted and trailing ones are not. A dollar sign or 0x starts a
    // hexadecimal number, which may use all 32 bits, so $FFFFFFFF is -1, while a 33rd bit refuses
    // it. Decimal numbers must fit the signed range: 2147483647 passes and 2147483648 does not.
    const struct {
        const char* text;
        std::optional<int32_t> value;
    } cases[] = {
        {"12", 12},
        {"  12", 12},
        {"-5", -5},
        {"+5", 5},
        {"$FF", 255},
        {"$ff00", 0xFF00},
        {"0x10", 16},
        {"-$10", -16},
        {"$FFFFFFFF", -1},
        {"-2147483648", INT32_MIN},
        {"2147483647", INT32_MAX},
        {"2147483648", std::nullopt},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"-", std::nullopt},
        {"$", std::nullopt},
        {"12 ", std::nullopt},
        {"1.5", std::nullopt},
        {"abc", std::nullopt},
        {"$1FFFFFFFF", std::nullopt},
        {"FF", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(toInteger(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(notAnInteger("abc"), "'abc' is not a valid integer value");
}

TEST(SkinValues, PathsStayInsideTheSkinFolder) {
    // Backslashes count as separators, and "." and empty parts drop out. A ".." takes back one
    // part and may not climb above the folder: img\..\..\x.png enters img, leaves it, then would
    // leave the skin. Absolute paths, drives and shares are refused, and so is img/.., which names
    // the folder itself and no file.
    const struct {
        const char* relative;
        std::optional<std::string> resolved;
    } cases[] = {
        {"bgn.png", "/s/Noc/bgn.png"},
        {"img\\btn\\up.png", "/s/Noc/img/btn/up.png"},
        {"./img//up.png", "/s/Noc/img/up.png"},
        {"img/../bgn.png", "/s/Noc/bgn.png"},
        {"../Other/bgn.png", std::nullopt},
        {"img\\..\\..\\x.png", std::nullopt},
        {"/etc/passwd", std::nullopt},
        {"\\\\server\\share\\x.png", std::nullopt},
        {"C:\\Windows\\x.bmp", std::nullopt},
        {"", std::nullopt},
        {"img/..", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(resolvePath("/s/Noc/", c.relative), c.resolved) << c.relative;
}

TEST(SkinValues, KeySetsByKind) {
    // A key outside the set of its component's kind is skipped without its value being read, so
    // these sets also decide which bad values can stop a skin.
    EXPECT_TRUE(takes(Kind::Picture, Key::Image));
    EXPECT_FALSE(takes(Kind::Picture, Key::Caption));
    EXPECT_TRUE(takes(Kind::Button, Key::GlyphOver));
    EXPECT_FALSE(takes(Kind::Button, Key::Image));
    EXPECT_TRUE(takes(Kind::Slider, Key::ImageThumb));
    EXPECT_FALSE(takes(Kind::Label, Key::FontBold));
    EXPECT_TRUE(takes(Kind::EffectsLabel, Key::FontOrientation));
    EXPECT_FALSE(takes(Kind::Edit, Key::Hint));
    EXPECT_TRUE(takes(Kind::Combo, Key::Color));
    EXPECT_FALSE(takes(Kind::Bevel, Key::Visible));
    EXPECT_FALSE(takes(Kind::None, Key::Left));
    EXPECT_EQ(keyByName("Left"), Key::Left);
    EXPECT_EQ(keyByName("left"), std::nullopt); // keys are case-sensitive
    EXPECT_EQ(keyByName("Left "), std::nullopt);
}

// ---- Grammar ----

TEST_F(SkinFileTest, SectionsEntriesAndWhatIsSkipped) {
    // Values in skipped sections are not read as numbers, which is why Left=x passes there, while
    // the same line under a known component would stop the pass.
    const auto error = run({
        "Autor=Jan Kowalski",
        "Left=not a number before any section",
        "[BtnSClose", // no "]": skipped whole
        "Left=x",
        "[Nobody]", // no such component: skipped whole
        "Left=x",
        "[btnsclose]", // component names ignore case
        "Left=10",
        "left=11",           // keys do not
        "Width= 12",         // the number may start with spaces
        "Image=ignored.png", // not a button key
        "Visible=0",
        "Transparent=", // the empty switch is on
        "Border=no",
        "Flat=1",
        "GlyphUp=img\\up.png",
        "GlyphDown=../../etc/x.png",
        "FontName=  Play ", // nothing is trimmed
        "noequals",
        "[ImageSBgn]",
        "Image=bgn.png",
        "Hint=tło",
        "[EUserYear]",
        "Hint=no hint for edits",
        "Color=$00FF00",
        "FontBold=1",
    });
    EXPECT_FALSE(error);
    // Calls carry the name as the skin's header spells it, so btnsclose stays in lower case. Of
    // the switch values used here only 0 turns a switch off; an empty value, "no" and 1 turn it
    // on. $00FF00 shows up as 65280.
    EXPECT_EQ(window.calls, (Calls{
                                "clear btnsclose",
                                "btnsclose.Left=10",
                                "btnsclose.Width=12",
                                "btnsclose.Visible=off",
                                "btnsclose.Transparent=on",
                                "btnsclose.Border=on",
                                "btnsclose.Flat=on",
                                "btnsclose.GlyphUp=/skins/Noc/img/up.png",
                                "btnsclose.GlyphDown=<refused>",
                                "btnsclose.FontName=  Play ",
                                "ImageSBgn.Image=/skins/Noc/bgn.png",
                                "ImageSBgn.Hint=tło",
                                "EUserYear.Color=65280",
                                "EUserYear.FontBold=on",
                            }));
}

TEST_F(SkinFileTest, ButtonPicturesAreEmptiedEvenForAnEmptySection) {
    // The button is emptied as soon as its header is read, without waiting for an entry. The
    // picture component gets no such call.
    EXPECT_FALSE(run({"[BtnSClose]", "[ImageSBgn]"}));
    EXPECT_EQ(window.calls, Calls{"clear BtnSClose"});
}

TEST_F(SkinFileTest, CaptionAndHintContinueOverLinesWithoutEquals) {
    // A text is handed over once, after its last continuation line. The line that ends it may be
    // an entry, a header or the end of the list, and all three occur here.
    const auto error = run({
        "[BtnSClose]",
        "Hint=Zamknij",
        "okno",
        "", // empty continuation lines are dropped
        "ustawień",
        "Left=5", // ends the hint and still applies
        "Caption=Ostatni",
        "[ImageSBgn]", // a header is never swallowed
        "Hint=na końcu",
        "pliku",
    });
    EXPECT_FALSE(error);
    // Continuation lines are joined with a carriage return and a line feed, and the empty line
    // leaves no trace between them.
    EXPECT_EQ(window.calls, (Calls{
                                "clear BtnSClose",
                                "BtnSClose.Hint=Zamknij\r\nokno\r\nustawień",
                                "BtnSClose.Left=5",
                                "BtnSClose.Caption=Ostatni",
                                "ImageSBgn.Hint=na końcu\r\npliku",
                            }));
}

TEST_F(SkinFileTest, OnlyCaptionAndHintHaveContinuations) {
    // After FontName the line "Bold" belongs to nothing and is dropped, and the entry behind it
    // still applies.
    EXPECT_FALSE(run({"[BtnSClose]", "FontName=Play", "Bold", "TextPos=3"}));
    EXPECT_EQ(window.calls,
              (Calls{"clear BtnSClose", "BtnSClose.FontName=Play", "BtnSClose.TextPos=3"}));
}

TEST_F(SkinFileTest, ValuesAreCutTo255Characters) {
    const std::string longText(300, 'x');
    std::string ogonki;
    // Each letter takes two bytes, so the 300 characters are 600 bytes and the 255 that remain are
    // 510.
    for (int i = 0; i < 300; ++i)
        ogonki += "ą";
    EXPECT_FALSE(run({"[BtnSClose]", "Caption=" + longText, "FontName=" + ogonki}));
    // The clearing call comes first, so the caption is entry 1 and the font name entry 2.
    ASSERT_EQ(window.calls.size(), 3u);
    EXPECT_EQ(window.calls[1], "BtnSClose.Caption=" + std::string(255, 'x'));
    EXPECT_EQ(window.calls[2].size(), std::string("BtnSClose.FontName=").size() + 255 * 2);
}

TEST_F(SkinFileTest, MessagesSection) {
    // The key in this section is the entry's number. A number without an entry, like 25, is passed
    // over and does not stop the skin.
    const auto error = run({
        "[Messages]",
        "1=Brawo!",
        "3=Graczy online: ",
        "25=no such entry",
        "[messages]", // not the message section: a component name, skipped
        "2=Zegar",
    });
    EXPECT_FALSE(error);
    EXPECT_EQ(messages.get(1), "Brawo!");
    EXPECT_EQ(messages.get(3), "Graczy online: ");
    // Still the default, because [messages] in lower case did not open the message section.
    EXPECT_EQ(messages.get(2), "Czas");
    // The length counts bytes: "Naciśnij " has nine characters, and ś takes two bytes, which makes
    // ten.
    EXPECT_EQ(messages.get(14).substr(0, 10), "Naciśnij ");
}

TEST_F(SkinFileTest, BoardSectionSetsThePlayingArea) {
    window.components.erase("board"); // on any window, not only the main one
    // Caption is no part of a playing area and is passed over without an error.
    EXPECT_FALSE(run({"[Board]", "Left=300", "Top=100", "Caption=x", "Width=504", "Height=504"}));
    EXPECT_EQ(window.calls,
              (Calls{"Board.Left=300", "Board.Top=100", "Board.Width=504", "Board.Height=504"}));
    window.calls.clear();
    window.components["board"] = Kind::Bevel; // the main window's own bevel takes nothing more
    EXPECT_FALSE(run({"[Board]", "Left=1"}));
    // apply and setBoard would record the same text here, so the single entry shows that just one
    // of them was called.
    EXPECT_EQ(window.calls, Calls{"Board.Left=1"});
}

// Each failure stops the pass at its line; what came before stays.
TEST_F(SkinFileTest, FailuresStopAtTheirLine) {
    const struct {
        const char* name;
        std::vector<std::string> lines;
        // Counted from 1, with the section header as the first line in each of these cases.
        int line;
        std::string message;
        // The calls made up to the failure. For the picture that cannot be loaded the failing call
        // itself is included, since the window records before it refuses.
        Calls applied;
    } cases[] = {
        {"non-numeric position",
         {"[BtnSClose]", "Left=1", "Top=abc", "Width=3", "[ImageSBgn]", "Left=4"},
         3,
         "'abc' is not a valid integer value",
         {"clear BtnSClose", "BtnSClose.Left=1"}},
        {"empty number",
         {"[SliderBallSpeed]", "Height="},
         2,
         "'' is not a valid integer value",
         {}},
        {"empty line in messages",
         {"[Messages]", "1=Hura", "", "2=Zegar", "[ImageSBgn]", "Left=4"},
         3,
         "'' is not a valid integer value",
         {}},
        {"text key in messages",
         {"[Messages]", "Autor=Jan"},
         2,
         "'Autor' is not a valid integer value",
         {}},
        {"non-numeric board",
         {"[Board]", "Left=12", "Top=x"},
         3,
         "'x' is not a valid integer value",
         {"Board.Left=12"}},
        {"button picture that cannot be loaded",
         {"[BtnSClose]", "GlyphUp=missing.png", "Left=3"},
         2,
         "Cannot open file \"/skins/Noc/missing.png\"",
         {"clear BtnSClose", "BtnSClose.GlyphUp=/skins/Noc/missing.png"}},
    };
    for (const auto& c : cases) {
        // The window and the messages live through all the cases, so both are reset or one case
        // would see the leftovers of another.
        window.calls.clear();
        messages.fillDefaults();
        // Set for all cases, but just the last one names this picture.
        window.failOn = "/skins/Noc/missing.png";
        const auto error = run(c.lines);
        ASSERT_TRUE(error) << c.name;
        EXPECT_EQ(error->line, c.line) << c.name;
        EXPECT_EQ(error->message, c.message) << c.name;
        EXPECT_EQ(window.calls, c.applied) << c.name;
    }
    // The messages before the empty line were taken.
    messages.fillDefaults();
    // Run apart from the table to look at the messages themselves: entry 1 was stored before the
    // failure, and entry 2 after it was not reached.
    run({"[Messages]", "1=Hura", "", "2=Zegar"});
    EXPECT_EQ(messages.get(1), "Hura");
    EXPECT_EQ(messages.get(2), "Czas");
}

// Numbers are bounded before anything is computed from them: a playing area of nine cells of
// 16 to 128 pixels, positions and sizes within ±8192, font sizes of 1 to 200 (a negative one
// is pixels), rotations within ±3600 tenths of a degree.
TEST_F(SkinFileTest, NumbersOutsideTheirBoundsStopAtTheirLine) {
    // The cases sit on both sides of a bound where they can: nine cells of 16 pixels are 144, so
    // 143 fails, and nine of 128 are 1152, so 1153 fails. The extreme 32-bit values check that a
    // number is refused before any arithmetic could overflow.
    const struct {
        std::string section;
        std::string entry;
        bool accepted;
    } cases[] = {
        {"[Board]", "Width=144", true},
        {"[Board]", "Width=143", false},
        {"[Board]", "Height=1152", true},
        {"[Board]", "Height=1153", false},
        {"[Board]", "Width=2147483647", false},
        {"[Board]", "Left=-8192", true},
        {"[Board]", "Left=-8193", false},
        {"[Board]", "Top=$7FFFFFFF", false},
        {"[BtnSClose]", "Left=8192", true},
        {"[BtnSClose]", "Top=-2147483648", false},
        {"[ImageSBgn]", "Width=8193", false},
        {"[SliderBallSpeed]", "Height=-8192", true},
        {"[BtnSClose]", "FontSize=200", true},
        {"[BtnSClose]", "FontSize=-200", true},
        {"[BtnSClose]", "FontSize=201", false},
        {"[BtnSClose]", "FontSize=0", false},
        {"[Punkty]", "FontSize=-2147483648", false},
        {"[Punkty]", "FontOrientation=3600", true},
        {"[Punkty]", "FontOrientation=-3601", false},
        {"[EUserYear]", "Color=$FFFFFFFF", true}, // colours use all 32 bits
        {"[BtnSClose]", "TextPos=2147483647", true},
    };
    for (const auto& c : cases) {
        window.calls.clear();
        const auto error = run({c.section, c.entry, "Visible=1"});
        EXPECT_EQ(!error, c.accepted) << c.section << " " << c.entry;
        if (!error) continue;
        EXPECT_EQ(error->line, 2) << c.entry;
        const std::string value = c.entry.substr(c.entry.find('=') + 1);
        // A search for the last match that may start only at position 0 asks whether the message
        // begins with this text. The value is quoted as the skin wrote it, so a hexadecimal one
        // keeps its dollar sign.
        EXPECT_EQ(error->message.rfind("'" + value + "' is out of range for ", 0), 0u)
            << error->message;
        // Calls made before the failing line, such as emptying the button, are allowed, but none
        // may carry the refused value.
        for (const std::string& call : window.calls)
            EXPECT_EQ(call.find(value), std::string::npos) << c.entry << ": " << call;
    }
}

TEST_F(SkinFileTest, EmptyFileAndHeadersOnly) {
    EXPECT_FALSE(run({}));
    // An empty name matches no component, a header without its closing bracket is skipped, and a
    // picture section without entries makes no call, so the window stays untouched.
    EXPECT_FALSE(run({"[]", "[", "[ImageSBgn]"}));
    EXPECT_TRUE(window.calls.empty());
}
