/*
 * Tries the program's own folder, then MARBLIX_MODULE_DIR, and returns the function from the first
 * module that loads, reports the expected version and has the symbol.
 */
#include "components/game_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

QFunctionPointer resolveGameModule(const QString& fileName, const char* symbol) {
    const QDir programDir(QCoreApplication::applicationDirPath());
    for (const QString& folder :
         {programDir.absolutePath(),
          programDir.absoluteFilePath(QStringLiteral(MARBLIX_MODULE_DIR))}) {
        QLibrary module(QDir(folder).absoluteFilePath(fileName));
        if (!module.load()) continue;
        const auto version =
            reinterpret_cast<GameModuleVersionFunction>(module.resolve(GameModuleVersionName));
        // QLibrary leaves the module loaded when it goes: the functions stay valid.
        if (version && version() == GameModuleVersion) {
            if (QFunctionPointer function = module.resolve(symbol)) return function;
        }
        // A module with another version or without the symbol is released before the next folder
        // is tried.
        module.unload();
    }
    return nullptr;
}
