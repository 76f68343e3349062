#pragma once
#include <array>
#include <string_view>

namespace marblix {

// The nine clips the game plays, by their names in the clip list.
inline constexpr std::array<std::string_view, 9> ClipNames = {
    "SoundGunShot", "Sounderror",      "SoundBonus", "SoundClap", "SoundZnik",
    "SoundClick",   "SoundClickBonus", "SoundBeep",  "SoundPik",
};

// The clip list's own spelling of a clip name, looked up without regard to letter case
// ("SoundError" and "Sounderror" are one clip); empty when there is no such clip.
std::string_view canonicalClip(std::string_view name);

} // namespace marblix
