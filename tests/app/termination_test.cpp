// Ending the game from outside (SIGTERM and the like) around a long action of the game: the
// action runs at one moment of the game's clock and its frames are played out afterwards
// while the event loop runs; the signal comes after a different number of the loop's rounds
// in each trial (inside the action, none run), and the game saved then is the one the next
// start accepts.
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "app/termination.h"
#include "core/game.h"
#include "core/game_test_access.h"
#include "core/players/registry.h"
#include "core/players/saved_game.h"
#include "players/player_session.h"
#include "players/settings_registry.h"
#include "test_pictures.h"

namespace {

struct Trial {
    std::string action;
    int round; // the round of the event loop in which the signal is sent
};

void PrintTo(const Trial& trial, std::ostream* out) {
    *out << trial.action << " in round " << trial.round;
}

// One game as the program entry wires it: the main window, the player session saving into
// its own settings file, and the termination watcher holding requests during long actions.
class TerminatedGame {
  public:
    explicit TerminatedGame(const QString& folder)
        : settings_(folder + QStringLiteral("/Marblix.conf")) {
        form = std::make_unique<TForm1>(testPictures());
        form->FormCreate();
        testState(form->game()).SoundOn = false;
        session = std::make_unique<PlayerSession>(
            form.get(), form->game(), testPictures(), [this] { form->syncFromModel(); }, settings_,
            folder + QStringLiteral("/data"));
        form->attachPlayers(session.get());
        session->FormCreate(QStringLiteral("PL"));
        form->show();
        form->startUp();
        rules(form->game()).onTimer(marblix::TimerId::ZmienGraf);
        form->game().random().seed(7);
        watcher = std::make_unique<TerminationWatcher>();
        watcher->holdWhile = [this] { return form->inLongAction(); };
        QObject::connect(watcher.get(), &TerminationWatcher::terminationRequested, form.get(),
                         &QWidget::close);
    }
    ~TerminatedGame() {
        watcher.reset();
        session.reset();
        form.reset();
    }
    marblix::Game& game() { return form->game(); }
    const QString& settings() const { return settings_; }

    std::unique_ptr<TForm1> form;
    std::unique_ptr<PlayerSession> session;
    std::unique_ptr<TerminationWatcher> watcher;

  private:
    QString settings_;
};

void runAction(marblix::Game& game, const std::string& action) {
    if (action == "counter") {
        rules(game).ZmienPunkty(600);
    } else if (action == "new game") {
        game.Restart();
    } else if (action == "bomb") {
        rules(game).ZmienBonusBomba(20 - game.state().BonusBomba.Tag);
        testState(game).BBWybKolor.Tag = game.state().board.BoardCells[41].Colour;
        rules(game).BonusBombaBoardClick(5, 5);
    }
}

class TerminationTest : public ::testing::TestWithParam<Trial> {};

TEST_P(TerminationTest, TheGameSavedAfterTheSignalIsAccepted) {
    const Trial trial = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int score = 0;
    std::string board;
    {
        TerminatedGame run(dir.path());
        run.game().setScore(1234);
        // The signal goes out in the chosen round of events, wherever the game is then.
        int rounds = 0;
        QTimer signaller;
        signaller.setInterval(0);
        QObject::connect(&signaller, &QTimer::timeout, [&] {
            if (++rounds == trial.round) ::raise(SIGTERM);
        });
        signaller.start();
        runAction(run.game(), trial.action);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !run.form->isVisible(); }, 10000))
            << "the request never closed the game";
        score = run.game().score();
        board = marblix::encodeBoard(run.game());
    }
    // What the next start reads.
    SettingsRegistry file(dir.path() + QStringLiteral("/Marblix.conf"));
    marblix::SavedGame saved;
    saved.SaveP = file.readBytes("1", "SaveP");
    saved.SaveB = file.readBytes("1", "SaveB");
    saved.SaveC = file.readBytes("1", "SaveC");
    saved.PktC = file.readInteger("1", "PktC").value_or(-1);
    saved.Punkty = file.readInteger("1", "Punkty").value_or(-1);
    saved.Tavrel = file.readInteger("1", "Tavrel").value_or(-1);
    EXPECT_TRUE(saved.checkSumMatches() && saved.codesValid());
    EXPECT_EQ(saved.Punkty, score);
    EXPECT_EQ(saved.SaveP, board);
}

std::vector<Trial> trials() {
    std::vector<Trial> all;
    for (const char* action : {"counter", "new game", "bomb"})
        for (int round : {1, 3, 8, 21, 80})
            all.push_back({action, round});
    return all;
}

INSTANTIATE_TEST_SUITE_P(LongActions, TerminationTest, ::testing::ValuesIn(trials()),
                         [](const ::testing::TestParamInfo<Trial>& info) {
                             std::string name =
                                 info.param.action + "_round_" + std::to_string(info.param.round);
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

} // namespace
