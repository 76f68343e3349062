// Random players: clicks, button presses and keys at random moments of virtual time (during
// slides, vanishing lines, the score counter and the long actions, which let input in while
// they pump events) never leave a game that is not over without input for longer than its
// longest animation.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/game_test_access.h"
#include "fixtures.h"

namespace marblix::testing {
namespace {

// Lets the player act while a long action pumps events, as the window's event loop does.
class PumpingHost : public RecordingHost {
  public:
    std::function<void()> duringEvents;
    void processEvents() override {
        RecordingHost::processEvents();
        if (duringEvents) duringEvents();
    }
};

constexpr const char* Buttons[] = {
    "Bonus1",     "BonusBomba", "Bonus2",    "Bonus3",    "Bonus9",
    "Bonus7",     "Bonus5",     "Bonus4",    "Bonus6",    "Bonus8",
    "SuperBonus", "BtnRestart", "BtnLevel1", "BtnLevel2", "BtnLevel3", // these four start a game
};

class RandomPlayer {
  public:
    RandomPlayer(uint32_t seed, Game& game, VirtualTimerService& timers)
        : rng_(seed), game_(game), timers_(timers) {}

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    // One input as the window would deliver it: nothing reaches a disabled main window.
    void act() {
        if (!game_.mainEnabled()) return;
        const int what = pick(100);
        if (what < 75) {
            const int k = cellToClick(what);
            const int cell = game_.state().CellSize;
            log_ << " click" << cellX(k) << "," << cellY(k);
            game_.DXDrawMouseUp(8 + (cellX(k) - 1) * cell + cell / 2,
                                8 + (cellY(k) - 1) * cell + cell / 2);
        } else if (what < 88) {
            // The buttons that start a new game come up rarely, so games get going.
            const int n = pick(10) == 0 ? std::size(Buttons) : std::size(Buttons) - 4;
            const char* name = Buttons[pick(n)];
            log_ << " press:" << name;
            game_.mouseDownButton(name);
            game_.pressButton(name);
        } else if (what < 92) {
            log_ << " key:F";
            game_.FormKeyPress(U'F');
        } else if (!rules(game_).moveInProgress()) {
            // A bonus earned earlier, so that the panel has something to press.
            log_ << " grant" << what;
            switch (what) {
            case 92:
                rules(game_).grantRandom();
                break;
            case 93:
                rules(game_).grantTwoMoves();
                break;
            case 94:
                rules(game_).grantRemoveColour();
                break;
            case 95:
                rules(game_).grantDeleteOne();
                break;
            case 96:
                rules(game_).grantTriple();
                break;
            case 97:
                rules(game_).grantBlack();
                break;
            case 98:
                rules(game_).ZmienBonusBomba(1 + pick(12));
                break;
            default:
                rules(game_).grantSuper();
                break;
            }
        }
    }

    // Balls and empty cells in turn, as a player selects and moves; a vanishing ball often,
    // as a player who clicks fast after a line does.
    int cellToClick(int what) {
        std::vector<int> balls, taken, empty;
        for (int k = 1; k <= CellTotal; ++k) {
            const TBoardCell& c = game_.state().board.BoardCells[k];
            (c.taken() ? taken : c.Colour != 0 ? balls : empty).push_back(k);
        }
        const std::vector<int>& from = !taken.empty() && what % 2 == 0   ? taken
                                       : what % 3 == 0 && !empty.empty() ? empty
                                       : !balls.empty()                  ? balls
                                       : !empty.empty()                  ? empty
                                                                         : taken;
        return from[pick(static_cast<int>(from.size()))];
    }

    // A pause: mostly short, to land inside slides and vanishing lines, sometimes long.
    int pause() {
        const int kind = pick(10);
        if (kind < 5) return pick(30);
        if (kind < 9) return pick(400);
        return 1000 + pick(4000);
    }

    std::string log() const { return log_.str(); }
    void note(const std::string& text) { log_ << text; }

  private:
    std::mt19937 rng_;
    Game& game_;
    VirtualTimerService& timers_;
    std::ostringstream log_;
};

// The longest thing the game animates is a move along a winding path of a crowded board at the
// slowest ball speed (about 2.3 s a segment); nothing takes anywhere near this long.
constexpr uint32_t Games = 300;
constexpr int64_t LongestAnimationMs = 60000;

TEST(InputLiveness, RandomInputAtRandomMomentsNeverLocksTheGame) {
    for (uint32_t seed = 1; seed <= Games; ++seed) {
        PumpingHost host;
        VirtualTimerService timers;
        RandomSource random;
        Game game{host, timers, random};
        host.timers = &timers;
        timers.setCallback([&game](TimerId id) { rules(game).onTimer(id); });
        random.seed(seed);
        game.setBallSpeed(static_cast<int>(seed % 11));
        game.FormCreate();
        game.startUp();
        timers.advance(100);

        RandomPlayer player(seed, game, timers);
        int depth = 0;
        host.duringEvents = [&] {
            if (depth > 0 || !game.mainEnabled() || player.pick(4) != 0) return;
            ++depth;
            player.note(" (pumped)");
            player.act();
            --depth;
        };
        game.setLevel(static_cast<int>(seed % 3), true);

        int64_t ableSince = timers.now();
        for (int step = 0; step < 500; ++step) {
            player.act();
            const int pause = player.pause();
            for (int t = 0; t < pause; t += 10) {
                timers.advance(std::min(10, pause - t));
                if (game.state().InputEnabled && game.mainEnabled()) ableSince = timers.now();
                ASSERT_LE(timers.now() - ableSince, LongestAnimationMs)
                    << "seed " << seed << ": no input taken since " << ableSince
                    << " ms; inputs:" << player.log();
            }
        }
    }
}

} // namespace
} // namespace marblix::testing
