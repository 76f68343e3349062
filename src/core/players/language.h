#pragma once
#include <optional>
#include <string_view>

#include "core/players/registry.h"

namespace marblix {

// The languages the game speaks. Polish is the language its texts are written in.
enum class Language { Polish, English };

// The root value that holds the player's choice: "pl" or "en". Absent, the game follows the
// system.
inline constexpr std::string_view LanguageValue = "Language";

// "pl" → Polish, "en" → English; nullopt for anything else (follow the system).
std::optional<Language> parseLanguage(std::string_view text);
std::string_view languageCode(Language language);

// The language the game speaks: the player's choice, or else the system's: Polish when the
// system's user-interface language is Polish ("pl", "pl-PL", "pl_PL.UTF-8"), English for any
// other, or none.
Language chooseLanguage(std::optional<Language> chosen, std::string_view systemUiLanguage);

// The choice stored in the root key; nullopt when absent or unreadable.
std::optional<Language> storedLanguage(const Registry& registry);
// Stores the choice; nullopt ("follow the system") removes the value. Closes the key.
void storeLanguage(Registry& registry, std::optional<Language> chosen);

} // namespace marblix
