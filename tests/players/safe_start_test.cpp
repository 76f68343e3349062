// Guarded starts: after a start that never reached its first picture, the players' loads keep
// the built-in look and balls, and saving a player writes the stored choice back unchanged,
// until the player chooses a look in the settings window.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "app/main_window.h"
#include "core/game_test_access.h"
#include "players/player_session.h"
#include "players/settings_registry.h"
#include "test_pictures.h"

namespace {

// The settings window's lists as the loads see them: what was applied, in order.
class RecordingLists : public marblix::SkinLists {
  public:
    int skinIndex() const override { return skin; }
    void applySkin(int index) override {
        skin = index;
        applied.push_back("skin " + std::to_string(index));
    }
    int ballsIndex() const override { return balls; }
    void applyBalls(int index) override {
        balls = index;
        applied.push_back("balls " + std::to_string(index));
    }
    int skin = -1, balls = 0;
    std::vector<std::string> applied;
};

class SafeStartTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        SettingsRegistry file(settings());
        file.writeInteger(marblix::RootKey, "LastUser", 1);
        file.writeInteger("1", "UserSkin", 2);
        file.writeInteger("1", "UserBalls", 3);
        ASSERT_TRUE(file.close());
    }
    QString settings() const { return dir.filePath(QStringLiteral("Marblix.conf")); }
    bool exists(const char* name) const { return QFile::exists(dir.filePath(name)); }

    // One start up to the player's load; `errors` gets what the player is told.
    void start(RecordingLists& lists) {
        form = std::make_unique<TForm1>(testPictures());
        form->FormCreate();
        testState(form->game()).SoundOn = false;
        session = std::make_unique<PlayerSession>(form.get(), form->game(), testPictures(), nullptr,
                                                  settings(), dir.filePath(QStringLiteral("data")));
        session->showError = [this](const QString& text) { errors << text; };
        session->setSkinLists(&lists);
        session->beginStart();
        session->FormCreate(QStringLiteral("PL"));
    }
    void end() {
        session->FormClose();
        session.reset();
        form.reset();
    }
    int stored(const char* name) {
        return SettingsRegistry(settings()).readInteger("1", name).value_or(-99);
    }

    QTemporaryDir dir;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<PlayerSession> session;
    QStringList errors;
};

TEST_F(SafeStartTest, AStartThatGotThroughAppliesThePlayersLook) {
    RecordingLists lists;
    start(lists);
    EXPECT_EQ(lists.applied, (std::vector<std::string>{"balls 3", "skin 2"}));
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_TRUE(exists("starting")); // until the first picture
    session->startReached();
    EXPECT_FALSE(exists("starting"));
    end();
}

TEST_F(SafeStartTest, AfterAFailedStartTheBuiltInLookStaysUntilThePlayerChooses) {
    {
        RecordingLists lists;
        start(lists); // never reaches its first picture
        session.reset();
        form.reset();
    }
    RecordingLists lists;
    start(lists);
    EXPECT_TRUE(lists.applied.empty()) << lists.applied.front();
    EXPECT_TRUE(errors.isEmpty()); // said once the windows are up
    session->startReached();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("wbudowany wygląd")));
    // The player's save writes the stored choice back as it was.
    session->players().ZapiszUsera();
    EXPECT_EQ(stored("UserSkin"), 2);
    EXPECT_EQ(stored("UserBalls"), 3);
    end();

    // The next start keeps the built-in look too: the choice that failed is not tried again.
    RecordingLists again;
    errors.clear();
    start(again);
    EXPECT_TRUE(again.applied.empty());
    session->startReached();
    EXPECT_TRUE(errors.isEmpty()); // said once, by the start that found the failure
    // Until the player chooses a skin: from then on that list is the player's again.
    again.skin = 0;
    session->skinChosen();
    session->players().ZapiszUsera();
    EXPECT_EQ(stored("UserSkin"), 0);
    EXPECT_EQ(stored("UserBalls"), 3); // still the stored balls
    end();

    RecordingLists chosen;
    start(chosen);
    EXPECT_EQ(chosen.applied, (std::vector<std::string>{"balls 3", "skin 0"}));
    end();
}

} // namespace
