// The settings file's text: values survive a write and a read exactly, and a damaged line
// costs only its own value.
#include <gtest/gtest.h>

#include <map>

#include "core/players/ini_text.h"
#include "core/players/registry.h"
#include "core/text/codec.h"

namespace marblix {
namespace {

// Folds the parsed pairs into a map, so the tests can look values up by path. When a path occurs
// twice the later value wins, and the order of the entries in the text is lost.
std::map<std::string, std::string> read(std::string_view text) {
    std::map<std::string, std::string> values;
    for (auto& [path, value] : parseIni(text))
        values[path] = value;
    return values;
}

// The counter is an int because an 8-bit one would wrap before reaching 256. Position i of the
// result holds byte i, the zero byte included, so the text must be passed with its length and not
// as a C string.
std::string allBytes() {
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes += static_cast<char>(i);
    return bytes;
}

TEST(IniText, TextsSurviveAWriteAndARead) {
    // Literals holding a zero are built with an explicit length, as a plain literal would end at
    // it. Others are split because an escape takes the digits after it: "\012" would be a single
    // newline, not a zero and "12".
    const std::string texts[] = {
        "",
        "Player1",
        " 15-12-2024", // a leading space
        " ",           // only a space (an empty colour count)
        "@@@@@ABC",    // an empty board starts with "@"
        "Gość",        // UTF-8
        "Bolivia, Plurinational State of",
        "a;b=c\"d\\e",
        std::string("\0"
                    "12",
                    3), // a zero followed by digits
        "\x01"
        "a\x1f"
        "F", // control characters followed by hex digits
        "trailing ",
        "tab at the end\t",
        std::string("@a\0b", 4), // "@" in front and a zero inside
        "\xff\xfe not UTF-8",
        text::latin1ToUtf8(allBytes()), // every 8-bit code as one character
    };
    std::vector<IniEntry> entries;
    for (std::size_t i = 0; i < std::size(texts); ++i)
        entries.push_back({"1/V" + std::to_string(i), {texts[i], false}});
    // The lookup uses at(), which throws for a missing path, so an entry that was dropped fails
    // the test even where the expected text is empty.
    const auto values = read(writeIni(entries));
    for (std::size_t i = 0; i < std::size(texts); ++i)
        EXPECT_EQ(values.at("1/V" + std::to_string(i)), texts[i]) << "text " << i;
}

// What the reader accepts from a file comes back unchanged after a write and another read.
TEST(IniText, WhatAFileGivesSurvivesARewrite) {
    // No case spells out the parsed value. The first read is the reference, and only its agreement
    // with the second read is tested.
    const struct {
        const char* what;
        std::string file;
    } cases[] = {
        {"a text beginning with @ that holds a zero", std::string("[1]\nA=@String(@@a\\0b)\n")},
        {"a text ending in a tab", "[1]\nA=x\\t\n"},
        {"a text ending in escaped spaces", "[1]\nA=x\\x20\\x20\n"},
        {"a key ending in a backslash", "[General]\nUser1\\=Ala\n"},
        {"a key made of a backslash only", "[General]\n\\=1\n"},
        {"a key beginning with a backslash", "[1]\n\\x=1\n"},
        {"a section and key with empty parts", "[a\\]\nb\\\\c=1\n"},
        {"bytes that are not UTF-8", "[1]\nA=\xff\xc3(\xe2\x82\n"},
        {"a zero byte followed by digits", "[1]\nA=\\0\\x31\n"},
        {"a quoted text with an escaped quote", "[1]\nA=\" \\\"a\\\" \"\n"},
        {"marker text without a zero", "[1]\nA=@String(abc)\nB=@@String(x)\n"},
    };
    for (const auto& c : cases) {
        const auto first = read(c.file);
        // Two empty maps would compare equal, so a file from which nothing was read has to fail
        // here before the rewrite is compared.
        ASSERT_FALSE(first.empty()) << c.what;
        std::vector<IniEntry> entries;
        for (const auto& [path, value] : first)
            entries.push_back({path, {value, false}});
        EXPECT_EQ(read(writeIni(entries)), first) << c.what << "\n" << writeIni(entries);
    }
}

TEST(IniText, RootValuesGoToGeneralAndPlayerKeysToNumberedSections) {
    // The sections are interleaved on purpose. [General] comes out first although its entries
    // start second, and within a section the given order stays: P0 before N0, which sorting would
    // reverse.
    const std::string text = writeIni({{"2/P0", {"450", true}},
                                       {"LastUser", {"2", true}},
                                       {"2/N0", {"------", false}},
                                       {"User1Name", {"Ala", false}}});
    EXPECT_EQ(text, "[General]\nLastUser=2\nUser1Name=Ala\n\n[2]\nP0=450\nN0=------\n");
}

TEST(IniText, ValueTextFollowsQSettingsEscaping) {
    // A leading @ is doubled, and a leading space or a comma brings quotes. A zero moves the text
    // into @String(...). A hex digit right after a numeric escape is escaped too, so "\x02" and
    // "b" give \x2\x62, since \x2b would read as one character.
    const struct {
        IniValue value;
        const char* text;
    } cases[] = {
        {{"-12", true}, "-12"},
        {{"@@A", false}, "@@@A"},
        {{" 1", false}, "\" 1\""},
        {{"a,b", false}, "\"a,b\""},
        {{"x\ty", false}, "x\\ty"},
        {{std::string("\0"
                      "a",
                      2),
          false},
         "@String(\\0\\x61)"},
        {{"\x02"
          "b",
          false},
         "\\x2\\x62"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(iniValueText(c.value), c.text) << c.text;
}

TEST(IniText, DamagedLinesCostOnlyTheirOwnValue) {
    // The unclosed quote ends with its line, and "[1" still opens section 1, so P0 lands at 1/P0.
    // The three lines without a usable name and value give nothing.
    const auto values = read("[General]\n"
                             "LastUser=2\n"
                             "User1Name=\"Ala\n" // quote never closed
                             "User1Year=1990\n"
                             "garbage without equals\n"
                             "\xff\xfe\x01\n"
                             "=no name\n"
                             "[1\n" // bracket never closed
                             "P0=450\n"
                             "[2]\n"
                             "N0=\" 01-02-2010\"\n"
                             "P1=12"); // cut off before the line end
    EXPECT_EQ(values.at("LastUser"), "2");
    EXPECT_EQ(values.at("User1Name"), "Ala");
    EXPECT_EQ(values.at("User1Year"), "1990");
    EXPECT_EQ(values.at("1/P0"), "450");
    EXPECT_EQ(values.at("2/N0"), " 01-02-2010");
    EXPECT_EQ(values.at("2/P1"), "12");
    // The exact count shows that the garbage lines left no stray entries behind.
    EXPECT_EQ(values.size(), 6u);
}

TEST(IniText, ReadsWhatPeopleAndOtherToolsWrite) {
    // Spaces around the name and the value are dropped, while an unquoted comma stays part of the
    // text. [General] adds no prefix to its keys, but [%General] is a section really called
    // General, hence the path General/x.
    const auto values = read("\xEF\xBB\xBF; written by hand\r\n"
                             "[General]\r\n"
                             "  ECountry = Bolivia, Plurinational State of  \r\n"
                             "# another comment\r\n"
                             "SliderBallSpeed=5 ; fast\r\n"
                             "[%General]\r\n"
                             "x=1\r\n");
    EXPECT_EQ(values.at("ECountry"), "Bolivia, Plurinational State of");
    EXPECT_EQ(values.at("SliderBallSpeed"), "5");
    EXPECT_EQ(values.at("General/x"), "1");
}

TEST(RegistryText, IntegersAndBytes) {
    // The whole text has to be one decimal number within 32 bits: 2147483647 passes and
    // 2147483648, one more, gives no value. Spaces around it and a plus sign are accepted.
    const struct {
        const char* text;
        std::optional<int32_t> number;
    } cases[] = {
        {"450", 450}, {" -7 ", -7},       {"+3", 3},   {"2147483647", 2147483647},
        {"", {}},     {"2147483648", {}}, {"12a", {}}, {"0x10", {}},
        {"1 2", {}},  {"-", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseInteger(c.text), c.number) << '"' << c.text << '"';

    MemoryRegistry registry;
    registry.writeBytes("1", "SaveP", allBytes());
    EXPECT_EQ(registry.readBytes("1", "SaveP"), allBytes());
    // A character no byte stands for (only a hand edit makes one) reads as "?".
    registry.writeString("1", "SaveP", "A\u0141B");
    // U+0141 takes two bytes in UTF-8 but gives a single "?", so the result has one byte for each
    // character.
    EXPECT_EQ(registry.readBytes("1", "SaveP"), "A?B");
}

} // namespace
} // namespace marblix
