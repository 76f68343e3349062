#pragma once
// A game with its players on a registry in memory, driven in virtual time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game.h"
#include "core/game_test_access.h"
#include "core/players/players.h"
#include "core/players/registry.h"
#include "fixtures.h"

namespace marblix::testing {

// The host of a window; a result entering the table goes to the players straight from the
// game.
class PlayersHost : public RecordingHost {
  public:
    Players* players = nullptr;
    int listPaints = 0;
    void showScoreList() override { ++listPaints; }
};

// Records which skin and ball set the player logic selects.
class RecordingSkins : public SkinLists {
  public:
    int skin = 0;
    int balls = 0;
    std::vector<std::string> calls;
    int skinIndex() const override { return skin; }
    void applySkin(int index) override {
        skin = index;
        calls.push_back("skin " + std::to_string(index));
    }
    int ballsIndex() const override { return balls; }
    void applyBalls(int index) override {
        balls = index;
        calls.push_back("balls " + std::to_string(index));
    }
};

// One run of the program: its own game on a registry that outlives it.
struct Session {
    PlayersHost host;
    VirtualTimerService timers;
    ScriptedRandom random;
    Game game{host, timers, random};
    Players players;
    RecordingSkins skins;

    Session(MemoryRegistry& registry, uint32_t seed) : players(game, registry) {
        host.timers = &timers;
        host.players = &players;
        timers.setCallback([this](TimerId id) { rules(game).onTimer(id); });
        random.seed(seed);
        testState(game).SoundOn = false;
        game.FormCreate();
        players.skins = &skins;
        players.photoJpeg = [] { return std::vector<unsigned char>{0xFF, 0xD8, 0xFF, 0xD9}; };
    }
    // The player form's creation on a system with this language.
    void start(std::string_view language = "EN") { players.FormCreate(language); }
    int balls() const {
        int n = 0;
        for (int k = 1; k <= CellTotal; ++k)
            n += game.state().board.BoardCells[k].Colour > 0;
        return n;
    }
    void setBoard(const Picture& rows) {
        drawBoard(testState(game).board, rows, game.state().CellSize);
        testState(game).board.Uzup_Tab();
    }
    void setPreview(int a, int b, int c) {
        testState(game).KNew1.Tag = testState(game).KNew1.Glyph = a;
        testState(game).KNew2.Tag = testState(game).KNew2.Glyph = b;
        testState(game).KNew3.Tag = testState(game).KNew3.Glyph = c;
    }
};

class PlayersTest : public ::testing::Test {
  protected:
    MemoryRegistry registry;
    std::unique_ptr<Session> run = std::make_unique<Session>(registry, 1);

    Game& game() { return run->game; }
    Players& players() { return run->players; }
    // The program ends and starts again on the same registry.
    void restart(std::string_view language = "EN", uint32_t seed = 2) {
        run.reset();
        run = std::make_unique<Session>(registry, seed);
        run->start(language);
    }
    std::string stored(std::string_view key, std::string_view name) const {
        return registry.value(key, name).value_or("<absent>");
    }
    // A table for a slot: rows of "colours:points", empty rows filled up from 450 down.
    void storeTable(std::string_view key, const std::vector<std::pair<int, int>>& results) {
        int empty = 450;
        for (int r = 0; r < 10; ++r) {
            const std::string n = std::to_string(r);
            if (static_cast<std::size_t>(r) < results.size()) {
                registry.setText(key, "N" + n, " 01-02-2010");
                registry.setInteger(key, "P" + n, results[static_cast<std::size_t>(r)].second);
                registry.setText(key, "NP" + n,
                                 std::to_string(results[static_cast<std::size_t>(r)].first));
            } else {
                registry.setText(key, "N" + n, "------");
                registry.setInteger(key, "P" + n, empty);
                registry.setText(key, "NP" + n, " ");
                empty -= 50;
            }
        }
    }
    // The own table as "colours:points" per row ("-" for an empty row).
    std::vector<std::string> table() {
        std::vector<std::string> rows;
        const ScoreList& list = game().state().scores;
        for (int r = 0; r < 10; ++r) {
            const std::string colours = list.Lista[1][r] == "------" ? "-" : list.Lista[3][r];
            rows.push_back(colours + ":" + std::to_string(list.gridPoints(r)));
        }
        return rows;
    }
};

} // namespace marblix::testing
