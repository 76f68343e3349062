// A player's saved game through the player load: the input is a settings file, its values go
// into the registry, and player 1 is loaded from it. Whatever the file holds, the game that
// follows has a board of ball codes, scores the counter can add to, and a clock it can show.
#include <string>

#include "core/game.h"
#include "core/game_test_access.h"
#include "core/host.h"
#include "core/players/ini_text.h"
#include "core/players/players.h"
#include "core/players/registry.h"
#include "core/players/saved_game.h"
#include "core/random.h"
#include "core/timers.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    marblix::MemoryRegistry registry;
    for (const auto& [path, value] : marblix::parseIni(fuzzText(data, size))) {
        const std::size_t slash = path.find('/');
        if (slash == std::string::npos)
            registry.setText(marblix::RootKey, path, value);
        else
            registry.setText(path.substr(0, slash), path.substr(slash + 1), value);
    }

    marblix::Host host;
    marblix::VirtualTimerService timers;
    marblix::RandomSource random;
    random.seed(12345);
    marblix::Game game{host, timers, random};
    testState(game).SoundOn = false;
    game.FormCreate();
    marblix::Players players(game, registry);
    players.FormCreate("PL"); // selects the last player and loads that game

    for (int k = 1; k <= marblix::CellTotal; ++k) {
        const int colour = game.state().board.BoardCells[k].Colour;
        FUZZ_CHECK(colour >= 0 && colour <= marblix::BlackBall);
    }
    for (const marblix::ButtonModel* preview :
         {&testState(game).KNew1, &testState(game).KNew2, &testState(game).KNew3})
        FUZZ_CHECK(preview->Tag >= 0 && preview->Tag <= marblix::BlackBall);
    FUZZ_CHECK(marblix::storedScoreValid(game.score()));
    FUZZ_CHECK(marblix::storedScoreValid(game.state().UndoScore));
    FUZZ_CHECK(game.state().TimerTrening.Tag >= 0 && game.state().TimerTrening.Tag <= 24 * 3600);
    FUZZ_CHECK(game.state().SliderBallSpeed >= 0 && game.state().SliderBallSpeed <= 10);
    FUZZ_CHECK(players.CurrentUser >= 1 && players.CurrentUser <= 4);

    // The score counter runs on what was loaded.
    rules(game).ZmienPunkty(25);
    FUZZ_CHECK(game.score() >= 0);
    // And the game saves again as it closes.
    players.FormClose();
    return 0;
}
