// One game at a time on one set of saved games: the lock beside the settings file and the
// knock that brings the running game forward.
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <functional>
#include <sys/stat.h>
#include <utime.h>

#include "app/game_lock.h"
#include "app/single_game.h"

namespace {

class SingleGameTest : public ::testing::Test {
  protected:
    QString settingsFile(const QString& folder) const {
        return dir.path() + u'/' + folder + QStringLiteral("/Marblix.conf");
    }
    QTemporaryDir dir;
};

TEST_F(SingleGameTest, ASecondStartOnTheSameGamesAsksTheFirstToComeForward) {
    SingleGame first(settingsFile(QStringLiteral("a")));
    ASSERT_EQ(first.claim(), SingleGame::Claim::Owner);
    QSignalSpy raised(&first, &SingleGame::raiseRequested);

    // The same folder named another way is the same set of games.
    SingleGame second(dir.path() + QStringLiteral("/a/../a/Marblix.conf"));
    EXPECT_EQ(second.claim(), SingleGame::Claim::Running);
    EXPECT_TRUE(raised.wait(2000));

    SingleGame elsewhere(settingsFile(QStringLiteral("b")));
    EXPECT_EQ(elsewhere.claim(), SingleGame::Claim::Owner) << "another settings folder";
}

// The game's own writes of the settings file take their own lock; the guard is not in the way.
TEST_F(SingleGameTest, TheSettingsFileIsWrittenWhileTheGameHoldsIt) {
    const QString file = settingsFile(QStringLiteral("a"));
    SingleGame game(file);
    ASSERT_EQ(game.claim(), SingleGame::Claim::Owner);
    QSettings settings(file, QSettings::IniFormat);
    settings.setValue(QStringLiteral("LastUser"), 2);
    settings.sync();
    EXPECT_EQ(settings.status(), QSettings::NoError);
    EXPECT_TRUE(QFileInfo::exists(file));
}

TEST_F(SingleGameTest, TheGamesAreFreeOnceTheFirstEnds) {
    {
        SingleGame first(settingsFile(QStringLiteral("a")));
        ASSERT_EQ(first.claim(), SingleGame::Claim::Owner);
    }
    SingleGame next(settingsFile(QStringLiteral("a")));
    EXPECT_EQ(next.claim(), SingleGame::Claim::Owner);
}

// A game that was killed leaves its lock behind; the next start takes it over.
TEST_F(SingleGameTest, TheLockOfAKilledGameNeverBlocks) {
    const QString file = settingsFile(QStringLiteral("a"));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SingleGame killed(file);
        ::_exit(killed.claim() == SingleGame::Claim::Owner ? 0 : 1); // no unlock, no close
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(QFileInfo::exists(file + QStringLiteral(".game.lock")));
    SingleGame next(file);
    EXPECT_EQ(next.claim(), SingleGame::Claim::Owner);
}

// The desktop's activation token of the second start reaches the running game, which needs
// it to take the front on Wayland; anything that is not a token is dropped, the knock stays.
TEST_F(SingleGameTest, TheKnockCarriesTheSecondStartsActivationToken) {
    SingleGame first(settingsFile(QStringLiteral("a")));
    ASSERT_EQ(first.claim(), SingleGame::Claim::Owner);
    const struct {
        const char* token; // null: none in the environment
        const char* received;
    } cases[] = {
        {"kwin-42_ab.c", "kwin-42_ab.c"},
        {"  padded\n", "padded"},
        {nullptr, ""},
        {"two words", ""},
        {"\x01control", ""},
    };
    for (const auto& c : cases) {
        if (c.token)
            qputenv("XDG_ACTIVATION_TOKEN", QByteArray(c.token));
        else
            qunsetenv("XDG_ACTIVATION_TOKEN");
        QSignalSpy raised(&first, &SingleGame::raiseRequested);
        SingleGame second(settingsFile(QStringLiteral("a")));
        EXPECT_EQ(second.claim(), SingleGame::Claim::Running);
        ASSERT_TRUE(raised.wait(2000)) << (c.token ? c.token : "no token");
        EXPECT_EQ(raised.first().first().toString().toStdString(), c.received);
    }
    qunsetenv("XDG_ACTIVATION_TOKEN");
    // A token longer than any the desktop gives is none.
    EXPECT_TRUE(SingleGame::validToken(QByteArray(1025, 'a')).isEmpty());
    EXPECT_EQ(SingleGame::validToken(QByteArray(1024, 'a')).size(), 1024);
}

// What a killed game, a power cut during the lock's write, a hand or another computer leaves at
// the lock's name never keeps a start from playing, and nothing it leads to is written.
TEST_F(SingleGameTest, NoLockLeftAtItsNameKeepsAStartFromPlaying) {
    auto write = [](const QByteArray& text) {
        return [text](const QString& p) {
            QFile f(p);
            return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
        };
    };
    const QString outside = dir.path() + QStringLiteral("/outside");
    auto outsideKept = [outside] {
        QFile f(outside);
        return f.open(QIODevice::ReadOnly) && f.readAll() == "keep";
    };
    const QByteArray here = QSysInfo::machineHostName().toUtf8();
    const struct {
        const char* name;
        std::function<bool(const QString&)> make;
    } cases[] = {
        {"empty (a power cut during its write)", write("")},
        {"garbage", write(QByteArray("\x01\xff\n\n\x7f garbage", 14))},
        {"old garbage",
         [write](const QString& p) {
             struct utimbuf old {
                 ::time(nullptr) - 30 * 86400, ::time(nullptr) - 30 * 86400
             };
             return write("garbage")(p) && ::utime(QFile::encodeName(p), &old) == 0;
         }},
        {"a dead process of another host", write("4000000\nmarblix\nsomewhere-else\n")},
        {"a live process that is no game", write("1\nmarblix\n" + here + "\n")},
        {"a pipe", [](const QString& p) { return ::mkfifo(QFile::encodeName(p), 0644) == 0; }},
        {"an empty folder", [](const QString& p) { return QDir().mkpath(p); }},
        {"a link to another file",
         [write, outside](const QString& p) {
             return write("keep")(outside) && QFile::link(outside, p);
         }},
        {"a second name of another file",
         [write, outside](const QString& p) {
             return write("keep")(outside) &&
                    ::link(QFile::encodeName(outside), QFile::encodeName(p)) == 0;
         }},
    };
    for (const auto& c : cases) {
        const QString file = settingsFile(QString::fromLatin1(c.name));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
        ASSERT_TRUE(c.make(file + QStringLiteral(".game.lock"))) << c.name;
        SingleGame game(file);
        EXPECT_EQ(game.claim(), SingleGame::Claim::Owner) << c.name;
        EXPECT_TRUE(game.problem().isEmpty()) << c.name << ": " << game.problem().toStdString();
        // Held now: the next start on the same games finds this one.
        GameLock again(file + QStringLiteral(".game.lock"));
        EXPECT_EQ(again.take(), GameLock::State::Held) << c.name;
        if (QFileInfo::exists(outside)) {
            EXPECT_TRUE(outsideKept()) << c.name;
            QFile::remove(outside);
        }
    }
}

// What cannot be mended is said, and the game plays unguarded: a folder with something in it
// at the lock's name, and a lock held by a game that does not answer here (one on another
// computer that shares the folder).
TEST_F(SingleGameTest, ALockThatCannotBeHadIsSaidAndTheGamePlays) {
    const QString file = settingsFile(QStringLiteral("a"));
    ASSERT_TRUE(QDir().mkpath(file + QStringLiteral(".game.lock/inside")));
    SingleGame blocked(file);
    EXPECT_EQ(blocked.claim(), SingleGame::Claim::Owner);
    EXPECT_TRUE(blocked.problem().contains(QFileInfo(file).absolutePath()))
        << blocked.problem().toStdString();
    EXPECT_TRUE(QFileInfo::exists(file + QStringLiteral(".game.lock/inside")));

    const QString other = settingsFile(QStringLiteral("b"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(other).path()));
    GameLock elsewhere(other + QStringLiteral(".game.lock"));
    ASSERT_EQ(elsewhere.take(), GameLock::State::Taken); // held, but nobody listens
    SingleGame next(other);
    EXPECT_EQ(next.claim(), SingleGame::Claim::Owner);
    EXPECT_FALSE(next.problem().isEmpty());
}

TEST(SingleGameName, OneNamePerFolder) {
    EXPECT_EQ(SingleGame::socketName(QStringLiteral("/tmp/x/Marblix.conf")),
              SingleGame::socketName(QStringLiteral("/tmp/x/../x/Marblix.conf")));
    EXPECT_NE(SingleGame::socketName(QStringLiteral("/tmp/x/Marblix.conf")),
              SingleGame::socketName(QStringLiteral("/tmp/y/Marblix.conf")));
}

} // namespace
