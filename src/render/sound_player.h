#pragma once
#include <QString>
#include <memory>

#include "render/sound_backend.h"

// Plays the game's clips from the program's resources through the sound module
// (render/sound_backend.h), which it loads when asked to get ready or at the first clip. The
// module is looked for beside the program, then where it is installed; without it, or with no
// audio device, the clips are silent.
class SoundPlayer {
  public:
    SoundPlayer();
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    void play(const QString& clip);
    // Loads the sound module now, so that the first clip is not late.
    void prepare();

  private:
    bool tried_ = false;
    std::unique_ptr<SoundBackend> backend_; // made by the module, which stays loaded
};
