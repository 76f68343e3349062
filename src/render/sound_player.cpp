#include "render/sound_player.h"

#include <QCoreApplication>
#include <QDir>
#include <utility>

SoundPlayer::SoundPlayer() = default;

SoundPlayer::~SoundPlayer() {
    // The pools go first, while the module that made them is still loaded; the module itself
    // stays loaded until the program ends, as Qt's own plugins do.
    backend_.reset();
}

void SoundPlayer::prepare() {
    if (std::exchange(tried_, true)) return;
    const QDir programDir(QCoreApplication::applicationDirPath());
    for (const QString& folder :
         {programDir.absolutePath(),
          programDir.absoluteFilePath(QStringLiteral(MARBLIX_MODULE_DIR))}) {
        module_.setFileName(QDir(folder).absoluteFilePath(QStringLiteral("libmarblix-sound.so")));
        if (!module_.load()) continue;
        if (auto make = reinterpret_cast<MakeSoundBackend>(module_.resolve(MakeSoundBackendName))) {
            backend_.reset(make());
            return;
        }
        module_.unload();
    }
}

void SoundPlayer::play(const QString& clip) {
    prepare();
    if (backend_) backend_->play(clip);
}
