#pragma once
// The game's own modules (the sound output, the network client): shared libraries that bring
// in large parts of Qt and of the system, loaded when first needed instead of with the
// program.
#include <QFunctionPointer>
#include <QString>

// The function `symbol` of the module file `fileName` ("libmarblix-sound.so"), looked for
// beside the program, then where it is installed; the module stays loaded. Null when the
// module or the function is not there.
QFunctionPointer resolveGameModule(const QString& fileName, const char* symbol);
