// Games played through the main window on the game's clock: whatever the window made of the
// clicks, presses and keys is what the game recorded, so the recorded replay reaches the very
// game the window shows; and the same inputs at the same moments give the same game however
// the clock was stepped.
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "components/qvpngbutton.h"
#include "core/players/saved_game.h"
#include "core/replay.h"
#include "core/replay_play.h"
#include "render/board_widget.h"
#include "test_pictures.h"

namespace {

using marblix::CellTotal;
using marblix::Game;
using marblix::GameState;

constexpr const char* PanelButtons[] = {"Bonus1", "BonusBomba", "Bonus2",    "Bonus3",
                                        "Bonus9", "Bonus7",     "Bonus5",    "Bonus4",
                                        "Bonus6", "Bonus8",     "SuperBonus"};
constexpr const char* LevelButtons[] = {"BtnLevel1", "BtnLevel2", "BtnLevel3"};

// The game as a player sees it and a saved game keeps it, as one text, so that a difference
// shows where it lies.
std::string picture(Game& game) {
    const GameState& s = game.state();
    const marblix::SavedGame saved = marblix::SavedGame::capture(game);
    std::ostringstream out;
    out << "board " << saved.SaveP << "\nundo " << saved.SaveC << " score " << saved.PktC
        << "\npanel " << saved.SaveB << "\nscore " << game.score() << " level " << s.Level
        << " preview " << s.KNew1.Tag << s.KNew2.Tag << s.KNew3.Tag << " selected "
        << s.KulkaAnim.Visible << ":" << s.KulkaAnim.Tag << " over " << s.GameOver << " float "
        << s.FloatFrames << "\n";
    // The frames so far and the last one: their pace is the game's too.
    const marblix::Frame& f = game.frame();
    out << "frames " << s.FrameCounter << " periods " << game.framePeriods() << " float "
        << f.floating.text << " refusal " << f.refusal.cell << ":" << f.refusal.strength << "\n";
    for (int i = 0; i < f.count; ++i)
        out << f.sprites[i].cell << ":" << static_cast<int>(f.sprites[i].image) << "@"
            << f.sprites[i].x << "," << f.sprites[i].y << "~" << f.sprites[i].phase << " ";
    out << "\n";
    for (const marblix::ButtonModel* b : game.bonusAndLevelButtons())
        if (!b->name.starts_with("BtnList"))
            out << b->name << " " << b->Enabled << " " << b->Tag << " " << b->Caption << " "
                << b->Down << "\n";
    for (const marblix::TimerModel* t : {&s.TimerRuch, &s.TimerZnik, &s.TimerBonusX3,
                                         &s.TimerBonusOOOO, &s.TimerBonusBlack, &s.TimerTrening})
        out << "timer " << static_cast<int>(t->id) << " " << t->Enabled << " " << t->Tag << "\n";
    return out.str();
}

// One input a player gives the window.
struct Action {
    enum Kind { Cell, Button, KeyF } kind = Cell;
    int cell = 0;                 // Cell: 1 … 81
    const char* button = nullptr; // Button: the panel button's name
};

// The main window as the program builds it, its game moved by the test's clock alone.
class Window {
  public:
    Window(uint32_t seed, int level) : form_(std::make_unique<TForm1>(testPictures())) {
        form_->holdWallClock(true);
        form_->FormCreate();
        game().setSoundOn(false);
        game().random().seed(seed);
        form_->startUp();
        form_->show();
        form_->startRendering();
        // The window's shortcuts want it active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(form_.get()));
        // A new game of the chosen level, by its button.
        click(form_->button(QString::fromLatin1(LevelButtons[level])));
    }
    Game& game() { return form_->game(); }
    TForm1& form() { return *form_; }
    BoardWidget* board() { return form_->board(); }

    void act(const Action& a) {
        switch (a.kind) {
        case Action::Cell: {
            const QRect r = board()->cellRect({marblix::cellX(a.cell), marblix::cellY(a.cell)});
            QTest::mouseClick(board(), Qt::LeftButton, {}, r.center());
            break;
        }
        case Action::Button:
            click(form_->button(QString::fromLatin1(a.button)));
            break;
        case Action::KeyF:
            QTest::keyClick(form_.get(), Qt::Key_F);
            break;
        }
        QCoreApplication::processEvents();
    }
    // The board shows what waits for it (a slide, a long action), as its timer would before
    // the window's clock moves on; keys held back meanwhile reach the window.
    void settle() {
        while (board()->playingOut()) {
            board()->finishPlayout();
            QCoreApplication::processEvents();
        }
    }
    // `ms` of the game's clock in steps drawn by `step`, the board settled before each.
    template <class Step> void advance(int64_t ms, Step&& step) {
        do {
            settle();
            const int64_t s = std::min<int64_t>(ms, step());
            game().advance(s);
            ms -= s;
        } while (ms > 0);
        settle();
    }
    // The panel as the window shows it, once the window has caught up with its game.
    std::string panelShown() {
        form_->syncFromModel();
        settle();
        std::ostringstream out;
        for (const char* name : PanelButtons) {
            const TQVPngButton* b = form_->button(QString::fromLatin1(name));
            out << name << " " << b->isButtonEnabled() << " " << b->tag() << "\n";
        }
        return out.str();
    }

  private:
    // A click on whatever lies at the control's middle (the children's level covers the panel).
    void click(QWidget* control) {
        const QPoint at = control->geometry().center();
        QWidget* target = form_->childAt(at);
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(form_.get(), at));
    }
    std::unique_ptr<TForm1> form_;
};

// The panel as a game's state has it, in the form Window::panelShown gives.
std::string panelOf(Game& game) {
    std::ostringstream out;
    for (const char* name : PanelButtons)
        for (const marblix::ButtonModel* b : game.bonusAndLevelButtons())
            if (b->name == name) out << name << " " << b->Enabled << " " << b->Tag << "\n";
    return out.str();
}

// The longest row of `colour` that a ball put on the empty cell `k` would join once the ball
// at `from` has left.
int rowThrough(const GameState& s, int k, int colour, int from) {
    static constexpr int directions[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
    int longest = 0;
    for (const auto& [dx, dy] : directions) {
        int n = 0;
        for (const int sign : {-1, 1})
            for (int x = marblix::cellX(k) + sign * dx, y = marblix::cellY(k) + sign * dy;
                 x >= 1 && x <= 9 && y >= 1 && y <= 9 && marblix::cellIndex(x, y) != from &&
                 s.board.BoardCells[marblix::cellIndex(x, y)].Colour == colour;
                 x += sign * dx, y += sign * dy)
                ++n;
        longest = std::max(longest, n);
    }
    return longest;
}

// A player who mostly moves balls towards rows of their colour, so that lines vanish and
// bonuses come, and between those clicks anywhere, presses the panel's buttons and the F key.
class Player {
  public:
    explicit Player(uint32_t seed) : rng_(seed) {}
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    Action next(const GameState& s) {
        const int what = pick(100);
        if (what < 72) return {Action::Cell, cellToClick(s)};
        if (what < 92) return {Action::Button, 0, buttonToPress(s)};
        return {Action::KeyF};
    }
    // The time until the next input.
    int64_t pause() {
        const int kind = pick(12);
        return kind == 0 ? 0 : kind == 1 ? 1500 + pick(1500) : 1 + pick(200);
    }

  private:
    // Mostly a button the panel offers, now and then any.
    const char* buttonToPress(const GameState& s) {
        const marblix::ButtonModel* models[] = {&s.Bonus1, &s.BonusBomba, &s.Bonus2,    &s.Bonus3,
                                                &s.Bonus9, &s.Bonus7,     &s.Bonus5,    &s.Bonus4,
                                                &s.Bonus6, &s.Bonus8,     &s.SuperBonus};
        static_assert(std::size(models) == std::size(PanelButtons));
        std::vector<const char*> offered;
        for (std::size_t i = 0; i < std::size(models); ++i)
            if (models[i]->Enabled) offered.push_back(PanelButtons[i]);
        if (offered.empty() || pick(4) == 0)
            return PanelButtons[pick(static_cast<int>(std::size(PanelButtons)))];
        return offered[pick(static_cast<int>(offered.size()))];
    }
    int cellToClick(const GameState& s) {
        const auto& cells = s.board.BoardCells;
        if (target_ > 0) {
            const int k = target_;
            target_ = 0;
            if (s.KulkaAnim.Visible && cells[k].Colour == 0) return k;
        }
        if (pick(3) == 0) return 1 + pick(CellTotal);
        // The ball and the empty cell that make the longest row of its colour.
        int best = -1, bestBall = 0, bestCell = 0;
        for (int from = 1; from <= CellTotal; ++from) {
            if (cells[from].Colour == 0) continue;
            for (int k = 1; k <= CellTotal; ++k) {
                if (cells[k].Colour != 0) continue;
                const int row = rowThrough(s, k, cells[from].Colour, from) * 64 + pick(64);
                if (row > best) best = row, bestBall = from, bestCell = k;
            }
        }
        if (bestBall == 0) return 1 + pick(CellTotal);
        target_ = bestCell;
        return bestBall;
    }
    std::mt19937 rng_;
    int target_ = 0; // the cell the selected ball is meant for
};

// Steps of the game's clock as a window's timer service might take them: mostly a frame or a
// few, sometimes none, sometimes a long stall.
struct Steps {
    std::mt19937 rng;
    int64_t operator()() {
        const int kind = std::uniform_int_distribution<int>(0, 15)(rng);
        return kind == 0 ? 0 : kind == 1 ? 1500 : std::uniform_int_distribution<int>(1, 200)(rng);
    }
};

// A game the window took input for, with when each input came.
struct Script {
    std::vector<std::pair<int64_t, Action>> inputs; // at the game's clock
    int64_t end = 0;
};

// Plays a random game of 40 … 120 inputs on `window`. With `settled`, every input comes once
// the board has shown its frames; otherwise some come while frames still wait (the window
// refuses the mouse then and holds keys back).
Script playRandomGame(Window& window, uint32_t seed, bool settled) {
    Player player(seed);
    Steps steps{std::mt19937(seed * 7919u + 1)};
    Script script;
    const int inputs = 40 + player.pick(81);
    for (int i = 0; i < inputs; ++i) {
        if (settled || player.pick(4) != 0) window.settle();
        const Action a = player.next(window.game().state());
        script.inputs.emplace_back(window.game().now(), a);
        window.act(a);
        window.advance(player.pause(), steps);
    }
    window.advance(2000, steps);
    script.end = window.game().now();
    return script;
}

// The game the window's replay plays to on a game of its own.
std::string replayed(Window& window, std::string* why) {
    const std::string text = window.game().replayText();
    const marblix::ReplayRead read = marblix::readReplay(text);
    if (!read.replay) {
        *why = "no replay: " + read.error;
        return {};
    }
    marblix::HeadlessGame headless(12345); // another generator state: the replay seeds it
    *why = marblix::playReplay(headless.game(), *read.replay);
    return picture(headless.game()) + panelOf(headless.game());
}

TEST(WindowReplay, GamesPlayedThroughTheWindowReplayToWhatItShows) {
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Window window(seed, static_cast<int>(seed % 3));
        playRandomGame(window, seed, false);
        std::string why;
        const std::string again = replayed(window, &why);
        ASSERT_EQ(why, "");
        EXPECT_EQ(again, picture(window.game()) + window.panelShown());
    }
}

TEST(WindowReplay, TheSameInputsGiveTheSameGameWhateverTheSteps) {
    for (uint32_t seed = 101; seed <= 110; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const int level = static_cast<int>(seed % 3);
        Window first(seed, level);
        const Script script = playRandomGame(first, seed, true);
        // The same inputs at the same moments, the clock stepped another way.
        Window second(seed, level);
        Steps steps{std::mt19937(seed * 104729u + 7)};
        for (const auto& [at, action] : script.inputs) {
            second.advance(at - second.game().now(), steps);
            ASSERT_EQ(second.game().now(), at);
            second.act(action);
        }
        second.advance(script.end - second.game().now(), steps);
        EXPECT_EQ(picture(second.game()) + second.panelShown(),
                  picture(first.game()) + first.panelShown());
        EXPECT_EQ(second.game().replayText(), first.game().replayText());
    }
}

} // namespace
