// One game at a time on one set of saved games: the lock beside the settings file and the
// knock that brings the running game forward.
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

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

TEST(SingleGameName, OneNamePerFolder) {
    EXPECT_EQ(SingleGame::socketName(QStringLiteral("/tmp/x/Marblix.conf")),
              SingleGame::socketName(QStringLiteral("/tmp/x/../x/Marblix.conf")));
    EXPECT_NE(SingleGame::socketName(QStringLiteral("/tmp/x/Marblix.conf")),
              SingleGame::socketName(QStringLiteral("/tmp/y/Marblix.conf")));
}

} // namespace
