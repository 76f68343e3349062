/*
 * Ties each language to its code and its own name through one table, and settles which language
 * the game speaks. Codes from the settings must match the table exactly, while system tags are
 * reduced to two lowercase letters and compared with the start of each code. What storedLanguage
 * reads has the form chooseLanguage takes as the player's choice; without one, the system's tag
 * decides, and then English.
 */
#include "core/players/language.h"

#include <iterator>
#include <string>

namespace marblix {

namespace {
struct Known {
    Language language;
    std::string_view code;
    std::string_view name;
};
// The first two letters of the codes must stay distinct, because systemLanguage returns the first
// entry that matches them.
constexpr Known KnownLanguages[] = {
    {Language::Polish, "pl", "Polski"},
    {Language::English, "en", "English"},
    {Language::German, "de", "Deutsch"},
    {Language::French, "fr", "Français"},
    {Language::Spanish, "es", "Español"},
    {Language::Italian, "it", "Italiano"},
    {Language::PortugueseBrazil, "pt_BR", "Português (Brasil)"},
    {Language::Czech, "cs", "Čeština"},
    {Language::Russian, "ru", "Русский"},
    {Language::Ukrainian, "uk", "Українська"},
};
// Catches a language added to only one of the two lists. It compares counts, so a repeated entry
// would still compile.
static_assert(std::size(KnownLanguages) == std::size(AllLanguages));

const Known& known(Language language) {
    for (const Known& k : KnownLanguages)
        if (k.language == language) return k;
    return KnownLanguages[0];
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}
} // namespace

std::optional<Language> parseLanguage(std::string_view text) {
    for (const Known& k : KnownLanguages)
        if (text == k.code) return k.language;
    return std::nullopt;
}

std::string_view languageCode(Language language) {
    return known(language).code;
}

std::string_view languageName(Language language) {
    return known(language).name;
}

std::optional<Language> systemLanguage(std::string_view tag) {
    // The language part of a tag: what comes before "-", "_", "." or "@", in any case.
    const std::string_view part = tag.substr(0, tag.find_first_of("-_.@"));
    // An empty tag or a three-letter one such as "deu" ends here, so both characters read below
    // exist.
    if (part.size() != 2) return std::nullopt;
    const std::string prefix{lower(part[0]), lower(part[1])};
    for (const Known& k : KnownLanguages)
        if (k.code.substr(0, 2) == prefix) return k.language;
    return std::nullopt;
}

Language chooseLanguage(std::optional<Language> chosen, std::string_view systemUiLanguage) {
    if (chosen) return *chosen;
    return systemLanguage(systemUiLanguage).value_or(Language::English);
}

std::optional<Language> storedLanguage(const Registry& registry) {
    const std::optional<std::string> text = registry.value(RootKey, LanguageValue);
    return text ? parseLanguage(*text) : std::nullopt;
}

void storeLanguage(Registry& registry, std::optional<Language> chosen) {
    if (chosen)
        registry.writeString(RootKey, LanguageValue, languageCode(*chosen));
    else
        registry.removeValue(RootKey, LanguageValue);
    registry.close();
}

} // namespace marblix
