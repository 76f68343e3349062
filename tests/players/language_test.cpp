// The game's language: the player's stored choice against the system's language, and the
// stored value itself.
#include <gtest/gtest.h>

#include "core/players/language.h"
#include "core/players/registry.h"

namespace {

using marblix::Language;

TEST(LanguageRuleTest, TheStoredChoiceWinsElseTheSystemsWhenTheGameSpeaksItElseEnglish) {
    const struct {
        const char* stored; // nullptr: no value
        const char* system; // the system's user-interface language
        Language expected;
    } cases[] = {
        {nullptr, "pl-PL", Language::Polish},
        {nullptr, "pl", Language::Polish},
        {nullptr, "pl_PL.UTF-8", Language::Polish},
        {nullptr, "PL-pl", Language::Polish},
        {nullptr, "en-US", Language::English},
        {nullptr, "de-DE", Language::German},
        {nullptr, "de-AT", Language::German},
        {nullptr, "fr_CA.UTF-8", Language::French},
        {nullptr, "es-MX", Language::Spanish},
        {nullptr, "it", Language::Italian},
        {nullptr, "pt-BR", Language::PortugueseBrazil},
        {nullptr, "pt_PT", Language::PortugueseBrazil}, // the one Portuguese the game has
        {nullptr, "cs-CZ", Language::Czech},
        {nullptr, "ru_RU.UTF-8", Language::Russian},
        {nullptr, "uk-UA", Language::Ukrainian},
        {nullptr, "UK", Language::Ukrainian},
        {nullptr, "nl-NL", Language::English},  // a language the game lacks: English
        {nullptr, "plt-MG", Language::English}, // another language starting with "pl"
        {nullptr, "pt", Language::PortugueseBrazil},
        {nullptr, "p", Language::English},
        {nullptr, "", Language::English}, // nothing known: English
        {nullptr, "C", Language::English},
        {"en", "pl-PL", Language::English},
        {"pl", "de-DE", Language::Polish},
        {"pl", "en-US", Language::Polish},
        {"de", "pl-PL", Language::German},
        {"pt_BR", "ru-RU", Language::PortugueseBrazil},
        {"uk", "en-US", Language::Ukrainian},
        {"pt", "pl-PL", Language::Polish}, // not a code of the game: the system's
        {"nl", "nl-NL", Language::English},
        {"", "pl-PL", Language::Polish},
        {"EN", "pl-PL", Language::Polish}, // the values are written as stored
        {"pt-BR", "cs", Language::Czech},
    };
    for (const auto& c : cases) {
        marblix::MemoryRegistry registry;
        if (c.stored) registry.writeString(marblix::RootKey, marblix::LanguageValue, c.stored);
        EXPECT_EQ(marblix::chooseLanguage(marblix::storedLanguage(registry), c.system), c.expected)
            << "stored " << (c.stored ? c.stored : "(none)") << ", system " << c.system;
    }
}

TEST(LanguageRuleTest, EveryLanguageReadsBackFromItsCodeAndHasItsOwnName) {
    for (const Language language : marblix::AllLanguages) {
        const std::string_view code = marblix::languageCode(language);
        EXPECT_EQ(marblix::parseLanguage(code), language) << code;
        EXPECT_EQ(marblix::systemLanguage(code), language) << code;
        EXPECT_FALSE(marblix::languageName(language).empty()) << code;
    }
}

TEST(LanguageRuleTest, AChoiceIsStoredInTheRootKeyAndFollowingTheSystemRemovesIt) {
    marblix::MemoryRegistry registry;
    EXPECT_EQ(marblix::storedLanguage(registry), std::nullopt); // absent until chosen
    marblix::storeLanguage(registry, Language::English);
    EXPECT_EQ(registry.keys[""]["Language"], "en");
    EXPECT_EQ(marblix::storedLanguage(registry), Language::English);
    marblix::storeLanguage(registry, Language::Polish);
    EXPECT_EQ(registry.keys[""]["Language"], "pl");
    marblix::storeLanguage(registry, std::nullopt);
    EXPECT_FALSE(registry.valueExists(marblix::RootKey, marblix::LanguageValue));
    EXPECT_EQ(registry.closes, 3); // each choice reaches the file at once
}

} // namespace
