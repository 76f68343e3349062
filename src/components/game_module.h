#pragma once
// The game's own modules (the sound output, the network client): shared libraries that bring
// in large parts of Qt and of the system, loaded when first needed instead of with the
// program.
#include <QFunctionPointer>
#include <QString>
#include <QtGlobal>

// The version of the modules' interfaces (SoundBackend, HttpTransport and their entry points).
// Every module exports it; a module built against other interfaces (a stale install beside a
// new program) is left alone, as if it were not there. Raise it whenever an interface changes.
inline constexpr int GameModuleVersion = 1;
using GameModuleVersionFunction = int (*)();
inline constexpr char GameModuleVersionName[] = "marblix_module_version";

// Placed once in each module's source.
#define MARBLIX_GAME_MODULE                                                                        \
    extern "C" Q_DECL_EXPORT int marblix_module_version() {                                        \
        return GameModuleVersion;                                                                  \
    }

// The function `symbol` of the module file `fileName` ("libmarblix-sound.so"), looked for
// beside the program, then where it is installed; the module stays loaded. Null when the
// module or the function is not there, or the module is of another version.
QFunctionPointer resolveGameModule(const QString& fileName, const char* symbol);
