#pragma once
// What plays the game's clips. It lives in a module of its own (libmarblix-sound.so), which
// brings in SDL's audio and the sound server's client: loaded after the windows are up, they
// cost the start-up nothing. Playing never waits for the sound server.
#include <QString>

class SoundBackend {
  public:
    virtual ~SoundBackend() = default;
    // Plays the clip ":/sounds/<clip>.wav"; a clip may overlap itself.
    virtual void play(const QString& clip) = 0;
};

// The module's one entry point, looked up by this name.
using MakeSoundBackend = SoundBackend* (*)();
inline constexpr char MakeSoundBackendName[] = "marblix_make_sound_backend";
