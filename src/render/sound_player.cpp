/*
 * Looks for the sound backend at most once, whether or not that succeeds, and passes clips to it;
 * without a backend a clip is dropped.
 */
#include "render/sound_player.h"

#include <utility>

#include "components/game_module.h"

SoundPlayer::SoundPlayer() = default;

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::prepare() {
    if (std::exchange(tried_, true)) return;
    if (auto make = reinterpret_cast<MakeSoundBackend>(
            resolveGameModule(QStringLiteral("libmarblix-sound.so"), MakeSoundBackendName)))
        backend_.reset(make());
}

void SoundPlayer::play(const QString& clip) {
    prepare();
    if (backend_) backend_->play(clip);
}
