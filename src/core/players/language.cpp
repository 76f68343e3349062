/*
 * Settles which language the game speaks: a choice made by the player wins, and without one
 * chooseLanguage looks at the system's tag. storeLanguage writes the codes of languageCode, which
 * parseLanguage must accept for storedLanguage to find the choice again.
 */
#include "core/players/language.h"

namespace marblix {

std::optional<Language> parseLanguage(std::string_view text) {
    if (text == "pl") return Language::Polish;
    if (text == "en") return Language::English;
    return std::nullopt;
}

std::string_view languageCode(Language language) {
    return language == Language::Polish ? "pl" : "en";
}

Language chooseLanguage(std::optional<Language> chosen, std::string_view systemUiLanguage) {
    if (chosen) return *chosen;
    // The language part of a tag: what comes before "-", "_", "." or "@", in any case.
    const std::string_view lang =
        systemUiLanguage.substr(0, systemUiLanguage.find_first_of("-_.@"));
    // The size test comes first so that lang[0] and lang[1] exist. "pl_PL.UTF-8" is cut to "pl";
    // "pol" and an empty tag mean English.
    const bool polish = lang.size() == 2 && (lang[0] == 'p' || lang[0] == 'P') &&
                        (lang[1] == 'l' || lang[1] == 'L');
    return polish ? Language::Polish : Language::English;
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
