#pragma once
#include <optional>
#include <string_view>

#include "core/players/registry.h"

namespace marblix {

// The languages the game speaks. Polish is the language its texts are written in.
enum class Language {
    Polish,
    English,
    German,
    French,
    Spanish,
    Italian,
    PortugueseBrazil,
    Czech,
    Russian,
    Ukrainian
};

// Every language, in the order the settings window lists them after "System".
inline constexpr Language AllLanguages[] = {
    Language::Polish,  Language::English,  Language::German,           Language::French,
    Language::Spanish, Language::Italian,  Language::PortugueseBrazil, Language::Czech,
    Language::Russian, Language::Ukrainian};

// The root value that holds the player's choice, the language's code: "pl", "en", "de", "fr",
// "es", "it", "pt_BR", "cs", "ru" or "uk". Absent, the game follows the system.
inline constexpr std::string_view LanguageValue = "Language";

// A language's code ("pl", "pt_BR") → the language; nullopt for anything else (follow the
// system).
std::optional<Language> parseLanguage(std::string_view text);
std::string_view languageCode(Language language);
// The language in its own name, as the settings window lists it ("Deutsch", "Русский"), UTF-8.
std::string_view languageName(Language language);

// The game's language for a system's user-interface language tag ("de", "de-AT",
// "pt_PT.UTF-8", in any case): the language part of the tag decides (Portuguese of any
// country reads the Brazilian translation); nullopt when the game does not speak it.
std::optional<Language> systemLanguage(std::string_view tag);

// The language the game speaks: the player's choice, or else the system's when the game
// speaks it, else English (also when the system's is unknown).
Language chooseLanguage(std::optional<Language> chosen, std::string_view systemUiLanguage);

// The choice stored in the root key; nullopt when absent or unreadable.
std::optional<Language> storedLanguage(const Registry& registry);
// Stores the choice; nullopt ("follow the system") removes the value. Closes the key.
void storeLanguage(Registry& registry, std::optional<Language> chosen);

} // namespace marblix
