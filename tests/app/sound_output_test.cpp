// The sound module against a real sound server: a private PulseAudio server of the test's own,
// with a null sink whose monitor is recorded. Every clip must come out whole, overlapping clips
// must mix, and a server that stalls, never answers or is gone must never hold up the thread
// that asks for sound. Each test runs in a process of its own (the module's audio is
// process-wide).
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

#include "app/main_window.h"
#include "components/game_module.h"
#include "core/game.h"
#include "core/game_test_access.h"
#include "core/sound.h"
#include "players/player_session.h"
#include "players/settings_registry.h"
#include "render/sound_backend.h"
#include "test_pictures.h"

namespace {

constexpr int RecordRate = 44100;
constexpr double WindowSeconds = 0.005; // of the energy envelope
constexpr double Quiet = 100;           // RMS below this (of 32767) is silence, about -50 dB

// A 16-bit clip's envelope: for each 5 ms window, whether it sounds.
std::vector<bool> envelope(const std::vector<qint16>& samples, int rate) {
    const auto window = static_cast<std::size_t>(rate * WindowSeconds);
    std::vector<bool> sounding;
    for (std::size_t at = 0; at + window <= samples.size(); at += window) {
        double sum = 0;
        for (std::size_t i = at; i < at + window; ++i)
            sum += double(samples[i]) * samples[i];
        sounding.push_back(std::sqrt(sum / double(window)) > Quiet);
    }
    return sounding;
}

struct Span {
    int first = -1, last = -1; // windows
    double seconds() const { return first < 0 ? 0 : (last - first + 1) * WindowSeconds; }
};

// The stretches that sound, split where at least `gap` seconds are silent.
std::vector<Span> stretches(const std::vector<bool>& sounding, double gap) {
    std::vector<Span> found;
    const int quietWindows = static_cast<int>(gap / WindowSeconds);
    for (int i = 0; i < int(sounding.size()); ++i) {
        if (!sounding[std::size_t(i)]) continue;
        if (found.empty() || i - found.back().last > quietWindows) found.push_back({i, i});
        found.back().last = i;
    }
    return found;
}

// The samples of a mono 16-bit WAV from the program's resources, and its rate.
std::vector<qint16> wavSamples(const QString& clip, int& rate) {
    QFile file(QStringLiteral(":/sounds/%1.wav").arg(clip));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    auto u32 = [&](qsizetype at) {
        quint32 v;
        std::memcpy(&v, bytes.constData() + at, 4);
        return v;
    };
    std::vector<qint16> samples;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = u32(at + 4);
        if (id == "fmt ") rate = int(u32(at + 12));
        if (id == "data") {
            samples.resize(std::size_t(size / 2));
            std::memcpy(samples.data(), bytes.constData() + at + 8, samples.size() * 2);
        }
        at += 8 + size + (size & 1);
    }
    return samples;
}

double clipSpan(const QString& clip) {
    int rate = 0;
    const auto samples = wavSamples(clip, rate);
    const auto found = stretches(envelope(samples, rate), 1.0);
    return found.empty() ? 0 : found.front().seconds();
}

QString clipName(std::string_view clip) {
    return QString::fromLatin1(clip.data(), qsizetype(clip.size()));
}

// A PulseAudio server of the test's own: its own runtime folder and socket, one null sink.
class SoundServer {
  public:
    explicit SoundServer(const QString& folder) : folder_(folder) {}
    ~SoundServer() { kill(); }

    QString address() const {
        return QStringLiteral("unix:") + folder_ + QStringLiteral("/native");
    }

    bool start() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), folder_);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder_);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), folder_);
        env.remove(QStringLiteral("PULSE_SERVER"));
        process_.setProcessEnvironment(env);
        process_.setStandardOutputFile(QProcess::nullDevice());
        process_.setStandardErrorFile(QProcess::nullDevice());
        process_.start(
            QStringLiteral("pulseaudio"),
            {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
             QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
             QStringLiteral("--log-level=error"), QStringLiteral("--log-target=stderr"),
             QStringLiteral("-L"),
             QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=%1/native")
                 .arg(folder_),
             QStringLiteral("-L"),
             QStringLiteral("module-null-sink sink_name=marblix rate=%1 channels=1")
                 .arg(RecordRate)});
        if (!process_.waitForStarted(5000)) return false;
        for (int i = 0; i < 100; ++i) {
            QProcess ask;
            ask.setStandardOutputFile(QProcess::nullDevice());
            ask.setStandardErrorFile(QProcess::nullDevice());
            ask.start(QStringLiteral("pactl"),
                      {QStringLiteral("-s"), address(), QStringLiteral("info")});
            if (ask.waitForFinished(5000) && ask.exitStatus() == QProcess::NormalExit &&
                ask.exitCode() == 0)
                return true;
            if (process_.state() != QProcess::Running) return false;
            QTest::qWait(50);
        }
        return false;
    }
    void pause() { ::kill(pid_t(process_.processId()), SIGSTOP); }
    void resume() { ::kill(pid_t(process_.processId()), SIGCONT); }
    void kill() {
        if (process_.state() == QProcess::NotRunning) return;
        resume();
        process_.kill();
        process_.waitForFinished(5000);
    }

    // Records the null sink's monitor into `file` until stopRecording.
    bool startRecording(const QString& file) {
        recordFile_ = file;
        recorder_.setStandardOutputFile(file);
        recorder_.setStandardErrorFile(QProcess::nullDevice());
        recorder_.start(QStringLiteral("parec"),
                        {QStringLiteral("-s"), address(), QStringLiteral("-d"),
                         QStringLiteral("marblix.monitor"), QStringLiteral("--raw"),
                         QStringLiteral("--format=s16le"),
                         QStringLiteral("--rate=%1").arg(RecordRate),
                         QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=5")});
        if (!recorder_.waitForStarted(5000)) return false;
        // A null sink that has been idle may take up to two seconds to start moving.
        for (int i = 0; i < 250 && QFile(file).size() < RecordRate / 5; ++i)
            QTest::qWait(20);
        return QFile(file).size() >= RecordRate / 5;
    }
    std::vector<qint16> stopRecording() {
        recorder_.terminate();
        recorder_.waitForFinished(5000);
        QFile file(recordFile_);
        std::vector<qint16> samples;
        if (!file.open(QIODevice::ReadOnly)) return samples;
        const QByteArray bytes = file.readAll();
        samples.resize(std::size_t(bytes.size() / 2));
        std::memcpy(samples.data(), bytes.constData(), samples.size() * 2);
        return samples;
    }

  private:
    QString folder_;
    QProcess process_;
    QProcess recorder_;
    QString recordFile_;
};

// A socket where a sound server would be, that takes the connection and never says a word.
class SilentListener {
  public:
    explicit SilentListener(const QString& path) {
        socket_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, QFile::encodeName(path).constData(),
                     sizeof address.sun_path - 1);
        listening_ = socket_ >= 0 &&
                     ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                     ::listen(socket_, 8) == 0;
    }
    ~SilentListener() {
        if (socket_ >= 0) ::close(socket_);
    }
    bool listening() const { return listening_; }

  private:
    int socket_ = -1;
    bool listening_ = false;
};

class SoundOutput : public ::testing::Test {
  protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty())
            GTEST_SKIP() << "no PulseAudio server here (Debian: pulseaudio pulseaudio-utils)";
        ASSERT_TRUE(folder_.isValid());
        server_ = std::make_unique<SoundServer>(folder_.path());
        // The module's sound server, for the whole process.
        qputenv("PULSE_SERVER", server_->address().toLocal8Bit());
        qputenv("PULSE_CLIENTCONFIG", QFile::encodeName(folder_.filePath("client.conf")));
        qunsetenv("SDL_AUDIODRIVER");
        make_ = reinterpret_cast<MakeSoundBackend>(
            resolveGameModule(QStringLiteral("libmarblix-sound.so"), MakeSoundBackendName));
        ASSERT_NE(make_, nullptr) << "libmarblix-sound.so missing beside the program, or stale";
    }

    std::unique_ptr<SoundBackend> sound() { return std::unique_ptr<SoundBackend>(make_()); }

    // Plays `clip` every 20 ms for `seconds` from this thread's event loop, and returns the
    // longest time the loop was held up.
    static qint64 longestHoldUp(SoundBackend& sound, const QString& clip, int milliseconds) {
        QElapsedTimer clock;
        clock.start();
        qint64 last = 0, longest = 0;
        QTimer timer;
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            sound.play(clip);
            const qint64 now = clock.elapsed();
            longest = std::max(longest, now - last);
            last = now;
        });
        timer.start();
        QTest::qWait(milliseconds);
        return std::max(longest, clock.elapsed() - last);
    }

    // Records while `play` runs; the stretches that sound.
    std::vector<Span> heard(const std::function<void()>& play, double gap = 0.25) {
        EXPECT_TRUE(server_->startRecording(folder_.filePath(QStringLiteral("monitor.raw"))));
        play();
        QTest::qWait(400);
        return stretches(envelope(server_->stopRecording(), RecordRate), gap);
    }

    QTemporaryDir folder_{QStringLiteral("/tmp/marblix-sound-XXXXXX")};
    std::unique_ptr<SoundServer> server_;
    MakeSoundBackend make_ = nullptr;
};

TEST_F(SoundOutput, EveryClipIsHeardAtItsFullLength) {
    ASSERT_TRUE(server_->start());
    auto output = sound();
    const auto found = heard([&] {
        for (std::string_view clip : marblix::ClipNames) {
            output->play(clipName(clip));
            QTest::qWait(int(clipSpan(clipName(clip)) * 1000) + 400);
        }
    });
    ASSERT_EQ(found.size(), marblix::ClipNames.size()) << "a clip was not heard, or heard broken";
    for (std::size_t i = 0; i < found.size(); ++i) {
        const QString clip = clipName(marblix::ClipNames[i]);
        // Within a window of the envelope; a little longer is a late period of a busy machine,
        // not a lost part.
        EXPECT_GE(found[i].seconds(), clipSpan(clip) - 0.006) << clip.toStdString();
        EXPECT_LE(found[i].seconds(), clipSpan(clip) + 0.030) << clip.toStdString();
    }
}

TEST_F(SoundOutput, OverlappingClipsAreMixed) {
    ASSERT_TRUE(server_->start());
    auto output = sound();
    const QString clip = QStringLiteral("SoundBonus");
    QElapsedTimer between;
    qint64 apart = 0;
    const auto found = heard([&] {
        output->play(clip);
        between.start();
        QTest::qWait(150);
        output->play(clip); // the clip over itself, and a short one over both
        apart = between.elapsed();
        output->play(QStringLiteral("SoundPik"));
        QTest::qWait(1200);
    });
    ASSERT_EQ(found.size(), 1u);
    // The second start ends the sound one clip's length after it, give or take a period of
    // the mixer.
    EXPECT_NEAR(found[0].seconds(), apart / 1000.0 + clipSpan(clip), 0.025);
}

// Whatever the sound server does, the thread that asks for sound is never held up, and the
// module lets go of it when asked.
struct Stall {
    const char* name;
    void (*arrange)(SoundServer& server, const QString& folder,
                    std::unique_ptr<SilentListener>& listener);
};

void PrintTo(const Stall& stall, std::ostream* out) {
    *out << stall.name;
}

class StalledServer : public SoundOutput, public ::testing::WithParamInterface<Stall> {};

TEST_P(StalledServer, NeverHoldsUpTheGame) {
    std::unique_ptr<SilentListener> listener;
    GetParam().arrange(*server_, folder_.path(), listener);
    auto output = sound();
    EXPECT_LT(longestHoldUp(*output, QStringLiteral("SoundClick"), 1500), 500);
    QElapsedTimer closing;
    closing.start();
    output.reset();
    EXPECT_LT(closing.elapsed(), 1000) << "letting go of the sound waited for the server";
    EXPECT_LT(longestHoldUp(*sound(), QStringLiteral("SoundPik"), 300), 500);
}

INSTANTIATE_TEST_SUITE_P(
    SoundOutput, StalledServer,
    ::testing::Values(
        Stall{"stopped_before_the_first_clip",
              [](SoundServer& server, const QString&, std::unique_ptr<SilentListener>&) {
                  ASSERT_TRUE(server.start());
                  server.pause();
              }},
        Stall{"stopped_while_playing",
              [](SoundServer& server, const QString&, std::unique_ptr<SilentListener>&) {
                  ASSERT_TRUE(server.start());
                  auto first = reinterpret_cast<MakeSoundBackend>(resolveGameModule(
                      QStringLiteral("libmarblix-sound.so"), MakeSoundBackendName))();
                  first->play(QStringLiteral("SoundBonus"));
                  QTest::qWait(100);
                  server.pause();
                  delete first;
              }},
        Stall{"accepting_and_never_answering",
              [](SoundServer&, const QString& folder, std::unique_ptr<SilentListener>& listener) {
                  listener = std::make_unique<SilentListener>(folder + QStringLiteral("/native"));
                  ASSERT_TRUE(listener->listening());
              }},
        Stall{"not_there", [](SoundServer&, const QString&, std::unique_ptr<SilentListener>&) {}}),
    [](const ::testing::TestParamInfo<Stall>& info) { return std::string(info.param.name); });

TEST_F(SoundOutput, SoundComesBackWithTheServer) {
    // Stopped, then running again: the clips asked for meanwhile are dropped, later ones heard.
    ASSERT_TRUE(server_->start());
    auto output = sound();
    server_->pause();
    longestHoldUp(*output, QStringLiteral("SoundClick"), 500);
    server_->resume();
    QTest::qWait(300);
    auto found = heard([&] {
        output->play(QStringLiteral("SoundGunShot"));
        QTest::qWait(400);
    });
    EXPECT_EQ(found.size(), 1u) << "nothing heard after the server went on";

    // Gone, then a new server in its place.
    server_->kill();
    longestHoldUp(*output, QStringLiteral("SoundClick"), 300);
    ASSERT_TRUE(server_->start());
    found = heard([&] {
        // The first clip after the loss may be the one that finds the new server.
        for (int i = 0; i < 3; ++i) {
            output->play(QStringLiteral("SoundGunShot"));
            QTest::qWait(1100);
        }
    });
    EXPECT_GE(found.size(), 2u) << "nothing heard from the new server";
}

TEST_F(SoundOutput, AGameWithAStoppedServerPlaysOnClosesAndSaves) {
    ASSERT_TRUE(server_->start());
    server_->pause();
    const QString settings = folder_.filePath(QStringLiteral("Marblix.conf"));
    int score = 0;
    {
        TForm1 form(testPictures());
        form.FormCreate();
        PlayerSession session(
            &form, form.game(), testPictures(), [&form] { form.syncFromModel(); }, settings,
            folder_.filePath(QStringLiteral("data")));
        form.attachPlayers(&session);
        session.FormCreate(QStringLiteral("PL"));
        testState(form.game()).SoundOn = true;
        form.show();
        form.startUp();
        rules(form.game()).onTimer(marblix::TimerId::ZmienGraf);
        form.prepareSound();
        // The score counter ticks a clip at every step, with the window's events pumped
        // between them; a clock on the same thread measures how long it is ever held up.
        QElapsedTimer clock;
        clock.start();
        qint64 last = 0, longest = 0;
        QTimer ticker;
        ticker.setInterval(20);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            longest = std::max(longest, clock.elapsed() - last);
            last = clock.elapsed();
        });
        ticker.start();
        rules(form.game()).ZmienPunkty(300);
        form.playClip("SoundBonus");
        QTest::qWait(300);
        EXPECT_LT(longest, 500) << "the game waited for the sound server";
        score = form.game().score();
        EXPECT_GT(score, 0);
        form.close();
        session.FormClose(); // as the program does when it quits
    }
    SettingsRegistry file(settings);
    EXPECT_EQ(file.readInteger("1", "Punkty").value_or(-1), score);
}

} // namespace
