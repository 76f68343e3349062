// The sound module: the game's clips mixed by SDL's audio device on SDL's own thread.
//
// Nothing here ever runs SDL on the GUI thread. A clip asked for is put on a short queue and
// the module's worker thread does everything else: it starts SDL's audio, opens the device,
// decodes and converts the clip once, and hands it to the mixer. A sound server that stalls
// (stopped, or one that accepts the connection and never answers) stalls only the worker; the
// game goes on drawing and closes as always. Clips asked for while the worker waits are
// dropped once they are too late to belong to their event.
//
// The device is open only while clips play and for a few seconds after: an open device
// streams silence, which would keep the game and the sound server awake for nothing. When the
// server goes away, the device is given up; the next clip (at most once a second) tries
// again, so sound comes back with the server.
#include <QByteArray>
#include <QFile>
#include <SDL.h>
#include <algorithm>
#include <alsa/asoundlib.h>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "components/game_module.h"
#include "render/sound_backend.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// The mixer's format. Every clip is converted to it once; SDL converts it further if the
// device wants something else.
constexpr int MixRate = 44100;
constexpr SDL_AudioFormat MixFormat = AUDIO_S16SYS;
constexpr int MixChannels = 1;
constexpr int BytesPerFrame = 2 * MixChannels;
// 512 frames, 11.6 ms: the sound server is asked for that much latency too, so a clip is
// heard some 12–25 ms after it is asked for.
constexpr Uint16 MixFrames = 512;

constexpr int MaxVoices = 16;          // clips sounding at once
constexpr auto TooLate = 150ms;        // a clip waiting longer than this is dropped
constexpr auto KeepOpen = 3s;          // the device stays open this long after the last clip
constexpr auto RetryAfter = 1s;        // between attempts to reach a sound server
constexpr auto HealthCheck = 250ms;    // how often an open device is looked at
constexpr std::size_t MaxWaiting = 32; // clips queued while the worker is held up

// ALSA reports a missing sound card on standard error; the game is silent instead.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

struct Clip {
    std::vector<Uint8> pcm; // in the mixer's format
    Clock::duration length() const {
        return std::chrono::microseconds(static_cast<long long>(pcm.size() / BytesPerFrame) *
                                         1000000 / MixRate);
    }
};

// ":/sounds/<name>.wav", decoded and converted to the mixer's format; null when it cannot be.
std::unique_ptr<Clip> loadClip(const std::string& name) {
    QFile file(QStringLiteral(":/sounds/%1.wav").arg(QString::fromStdString(name)));
    if (!file.open(QIODevice::ReadOnly)) return nullptr;
    const QByteArray bytes = file.readAll();
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.constData(), static_cast<int>(bytes.size())), 1,
                        &spec, &samples, &length))
        return nullptr;
    SDL_AudioCVT cvt;
    const int built = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, MixFormat,
                                        MixChannels, MixRate);
    std::unique_ptr<Clip> clip;
    if (built >= 0) {
        clip = std::make_unique<Clip>();
        clip->pcm.resize(std::size_t(length) * std::size_t(std::max(cvt.len_mult, 1)));
        std::memcpy(clip->pcm.data(), samples, length);
        cvt.buf = clip->pcm.data();
        cvt.len = static_cast<int>(length);
        if (built == 0 || SDL_ConvertAudio(&cvt) == 0)
            clip->pcm.resize(built == 0 ? length : std::size_t(cvt.len_cvt));
        else
            clip.reset();
    }
    SDL_FreeWAV(samples);
    if (clip) clip->pcm.resize(clip->pcm.size() / BytesPerFrame * BytesPerFrame);
    return clip;
}

// The one audio engine of the process: SDL's audio is process-wide, so every backend shares
// it, and it outlives them all (a worker held up by a stalled server cannot be joined).
class Engine {
  public:
    static Engine& instance() {
        static Engine* engine = new Engine; // never destroyed, see above
        return *engine;
    }

    // Called on the GUI thread: never waits for anything but the queue's lock.
    void request(std::string clip) {
        {
            std::lock_guard lock(mutex_);
            if (waiting_.size() >= MaxWaiting) waiting_.pop_front();
            waiting_.push_back({std::move(clip), Clock::now()});
            released_ = false;
        }
        wake_.notify_all();
    }

    // Gets SDL's audio ready ahead of the first clip.
    void warmUp() {
        {
            std::lock_guard lock(mutex_);
            warm_ = true;
            released_ = false;
        }
        wake_.notify_all();
    }

    // Closes the device and SDL's audio, waiting at most `patience` for the worker.
    void release(Clock::duration patience) {
        std::unique_lock lock(mutex_);
        releaseAsked_ = true;
        wake_.notify_all();
        wake_.wait_for(lock, patience, [this] { return released_; });
    }

  private:
    struct Request {
        std::string clip;
        Clock::time_point at;
    };
    struct Voice {
        const Clip* clip;
        std::size_t position; // in bytes
    };

    Engine() {
        std::thread([this] { run(); }).detach();
    }

    void run() {
        snd_lib_error_set_handler(quietAlsa);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // the game handles its own signals
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Marblix");
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, "Sound effects");
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_ROLE, "game");
        std::unique_lock lock(mutex_);
        for (;;) {
            const auto ready = [this] { return !waiting_.empty() || warm_ || releaseAsked_; };
            if (device_ != 0)
                wake_.wait_for(lock, HealthCheck, ready);
            else
                wake_.wait(lock, ready);
            std::deque<Request> asked;
            asked.swap(waiting_);
            const bool warm = std::exchange(warm_, false);
            const bool release = std::exchange(releaseAsked_, false);
            lock.unlock();

            if (release) {
                shutDown();
            } else {
                if (warm) startAudio();
                for (const Request& request : asked)
                    if (Clock::now() - request.at <= TooLate) play(request.clip);
                look();
            }

            lock.lock();
            if (release) {
                released_ = true;
                wake_.notify_all();
            }
        }
    }

    bool startAudio() {
        if (audio_) return true;
        const auto now = Clock::now();
        if (tried_ && now - lastTry_ < RetryAfter) return false;
        tried_ = true;
        lastTry_ = now;
        audio_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        return audio_;
    }

    bool openDevice() {
        if (device_ != 0) return true;
        if (!startAudio()) return false;
        SDL_AudioSpec want{};
        want.freq = MixRate;
        want.format = MixFormat;
        want.channels = MixChannels;
        want.samples = MixFrames;
        want.callback = &Engine::mix;
        want.userdata = this;
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        if (device_ == 0) {
            // Perhaps a sound server comes later: SDL chooses its driver again next time.
            stopAudio();
            return false;
        }
        SDL_PauseAudioDevice(device_, 0);
        return true;
    }

    void play(const std::string& name) {
        auto found = clips_.find(name);
        if (found == clips_.end()) found = clips_.emplace(name, loadClip(name)).first;
        const Clip* clip = found->second.get();
        if (!clip || clip->pcm.empty() || !openDevice()) return;
        SDL_LockAudioDevice(device_);
        if (voiceCount_ < MaxVoices) {
            voices_[voiceCount_++] = {clip, 0};
        } else {
            // All voices sound: the one that has played longest makes way.
            *std::max_element(voices_.begin(), voices_.end(), [](const Voice& a, const Voice& b) {
                return a.position < b.position;
            }) = {clip, 0};
        }
        SDL_UnlockAudioDevice(device_);
        busyUntil_ = std::max(busyUntil_, Clock::now() + clip->length());
    }

    // An open device that lost its server is given up; a quiet one is closed.
    void look() {
        if (device_ == 0) return;
        if (SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED) {
            closeDevice();
            stopAudio();
            tried_ = false; // the next clip tries at once
        } else if (Clock::now() > busyUntil_ + KeepOpen) {
            closeDevice();
        }
    }

    void closeDevice() {
        if (device_ == 0) return;
        SDL_CloseAudioDevice(device_); // its audio thread has ended
        device_ = 0;
        voiceCount_ = 0;
    }

    void stopAudio() {
        if (!audio_) return;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audio_ = false;
    }

    void shutDown() {
        closeDevice();
        stopAudio();
        tried_ = false;
    }

    // SDL's audio thread: the sounding clips summed, clipped at full scale.
    static void SDLCALL mix(void* self, Uint8* out, int length) {
        auto& engine = *static_cast<Engine*>(self);
        std::memset(out, 0, std::size_t(length));
        int kept = 0;
        for (int i = 0; i < engine.voiceCount_; ++i) {
            Voice& voice = engine.voices_[i];
            const std::size_t left = voice.clip->pcm.size() - voice.position;
            const std::size_t now = std::min(left, std::size_t(length));
            SDL_MixAudioFormat(out, voice.clip->pcm.data() + voice.position, MixFormat,
                               static_cast<Uint32>(now), SDL_MIX_MAXVOLUME);
            voice.position += now;
            if (voice.position < voice.clip->pcm.size()) engine.voices_[kept++] = voice;
        }
        engine.voiceCount_ = kept;
    }

    // Shared with the GUI thread, under mutex_.
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Request> waiting_;
    bool warm_ = false;
    bool releaseAsked_ = false;
    bool released_ = true;

    // The worker's own.
    bool audio_ = false; // SDL's audio subsystem is up
    bool tried_ = false;
    Clock::time_point lastTry_;
    SDL_AudioDeviceID device_ = 0;
    Clock::time_point busyUntil_;
    std::map<std::string, std::unique_ptr<Clip>> clips_; // kept for the whole run

    // The mixer's, under SDL's lock of the device.
    std::array<Voice, MaxVoices> voices_{};
    int voiceCount_ = 0;
};

class SdlSound final : public SoundBackend {
  public:
    SdlSound() { Engine::instance().warmUp(); }
    ~SdlSound() override { Engine::instance().release(300ms); }
    void play(const QString& clip) override { Engine::instance().request(clip.toStdString()); }
};

} // namespace

MARBLIX_GAME_MODULE

extern "C" Q_DECL_EXPORT SoundBackend* marblix_make_sound_backend() {
    return new SdlSound;
}
