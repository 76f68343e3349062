#pragma once
#include <string>

namespace marblix {

// The player-facing texts of the core are written in Polish. The window shows them in the
// player's language through a hook it sets once at start-up; without one (tests, marblix-sim)
// the Polish text comes back unchanged. `context` groups the texts for the translators.
using TranslateHook = std::string (*)(const char* context, const char* source);
void setTranslateHook(TranslateHook hook);
std::string translateText(const char* context, const char* source);

} // namespace marblix
