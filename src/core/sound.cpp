/*
 * Folds ASCII case to find a clip in ClipNames and returns the table's own spelling, a view of
 * static text that callers may keep.
 */
#include "core/sound.h"

namespace marblix {

namespace {
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
} // namespace

std::string_view canonicalClip(std::string_view name) {
    for (std::string_view clip : ClipNames) {
        if (clip.size() != name.size()) continue;
        bool same = true;
        for (size_t i = 0; i < clip.size() && same; ++i)
            same = lower(clip[i]) == lower(name[i]);
        if (same) return clip;
    }
    return {};
}

} // namespace marblix
