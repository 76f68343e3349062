// What checking a best-result record by its replay costs: a whole game played by a bot that
// moves a ball every few seconds, at the normal level to its full board and at the training
// level to the end of its clock, then checked as the score server checks an upload.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "core/replay_play.h"
#include "core/score_record.h"

using namespace marblix;

namespace {

// The record of one whole game at `level`: random moves, each given `pause` ms.
std::string wholeGame(int level, int pause, bool frameCounter) {
    HeadlessGame headless(77);
    Game& game = headless.game();
    game.startUp();
    game.advance(200);
    game.pressButton(replayButtonNames()[static_cast<std::size_t>(12 + level)]);
    const int begun = game.gamesEnded();
    if (frameCounter) game.FormKeyPress(U'F'); // every frame drawn from now on
    std::mt19937 pick(5);
    while (game.gamesEnded() == begun) {
        std::vector<int> balls, free;
        for (int k = 1; k <= CellTotal; ++k)
            (game.state().board.BoardCells[k].Colour ? balls : free).push_back(k);
        if (!balls.empty() && !free.empty()) {
            const int from = balls[pick() % balls.size()], to = free[pick() % free.size()];
            game.clickCell(cellX(from), cellY(from));
            game.advance(300);
            game.clickCell(cellX(to), cellY(to));
        }
        game.advance(pause);
    }
    ScoreRecord r;
    r.score = game.finishedScore();
    r.level = level;
    r.countryName = "Poland";
    r.countryCode = "pl";
    r.name = "Bot";
    r.replay = game.finishedReplay();
    return buildScoreRecord(r);
}

void BM_VerifyWholeGame(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0)) % 2;
    const std::string record = wholeGame(level, level == 1 ? 4000 : 2500, state.range(0) == 2);
    if (!verifyRecord(record).ok) state.SkipWithError("the game does not verify");
    for (auto _ : state)
        benchmark::DoNotOptimize(verifyRecord(record));
    state.counters["record_bytes"] = static_cast<double>(record.size());
    state.counters["game_s"] =
        static_cast<double>(
            readReplay(record.substr(record.find("MR2."), record.rfind('|') - record.find("MR2.")))
                .replay->length) /
        1000.0;
    state.counters["verified_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// 0: a normal game to its full board; 1: a training game to the end of its ten minutes (or its
// full board); 2: the normal game with the frame counter shown, so that no frame is skipped.
BENCHMARK(BM_VerifyWholeGame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
