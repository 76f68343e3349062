// A module left over from an older game: the right entry point, the wrong interface version.
#include <QtGlobal>

#include "render/sound_backend.h"

extern "C" Q_DECL_EXPORT int marblix_module_version() {
    return 0;
}

extern "C" Q_DECL_EXPORT SoundBackend* marblix_make_sound_backend() {
    return nullptr;
}
