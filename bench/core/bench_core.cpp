// Benchmarks of the game core: the path search on boards of several fills, a long worst-case
// search, the line test and whole games played by a random-move bot.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/game.h"
#include "core/game_test_access.h"
#include "core/path_search.h"
#include "core/replay_play.h"

using namespace marblix;

namespace {

struct Move {
    int sx, sy, tx, ty;
};

// Boards filled to `percent` with random colours, each with a ball to move and an empty target.
std::vector<std::pair<Board, Move>> randomBoards(int percent, int count) {
    RandomSource random;
    random.seed(12345u + static_cast<uint32_t>(percent));
    std::vector<std::pair<Board, Move>> boards;
    while (static_cast<int>(boards.size()) < count) {
        Board b;
        for (int k = 1; k <= CellTotal; ++k)
            b.BoardCells[k].Colour =
                static_cast<int>(random.Random(100)) < percent ? 1 + random.Random(7) : 0;
        std::vector<int> balls, empty;
        for (int k = 1; k <= CellTotal; ++k)
            (b.BoardCells[k].Colour ? balls : empty).push_back(k);
        if (balls.empty() || empty.empty()) continue;
        const int from = balls[random.Random(static_cast<uint32_t>(balls.size()))];
        const int to = empty[random.Random(static_cast<uint32_t>(empty.size()))];
        boards.push_back({b, {cellX(from), cellY(from), cellX(to), cellY(to)}});
    }
    return boards;
}

void search(Board& b, const Move& m) {
    searchMove(b, m.sx, m.sy, m.tx, m.ty);
    if (!b.MoveRefused) Sortuj_Droge(b);
}

void BM_PathSearch(benchmark::State& state) {
    auto boards = randomBoards(static_cast<int>(state.range(0)), 256);
    size_t i = 0;
    for (auto _ : state) {
        auto& [board, move] = boards[i++ % boards.size()];
        search(board, move);
        benchmark::DoNotOptimize(board.PathLength);
    }
}
BENCHMARK(BM_PathSearch)->Arg(20)->Arg(50)->Arg(80);

// A target walled off behind a long comb: every leg runs all four wall-walk attempts.
void BM_PathSearchWorstCase(benchmark::State& state) {
    Board b;
    const char* rows[9] = {
        "0.0.0.0.0", "0.1.1.1.0", "0.1.1.1.0", "0.1.1.1.0", "0.1.1.1.0",
        "0.1.1.1.0", "0.1.1.1.0", "111111111", "0000.0001",
    };
    for (int y = 1; y <= 9; ++y)
        for (int x = 1; x <= 9; ++x)
            b.cell(x, y).Colour = rows[y - 1][x - 1] == '1' ? 2 : 0;
    b.cell(1, 1).Colour = 3;
    const Move move{1, 1, 9, 9};
    for (auto _ : state) {
        search(b, move);
        benchmark::DoNotOptimize(b.MoveRefused);
    }
}
BENCHMARK(BM_PathSearchWorstCase);

void BM_LineTest(benchmark::State& state) {
    Host host;
    VirtualTimerService timers;
    RandomSource random;
    Game game(host, timers, random);
    testState(game).SoundOn = false;
    for (auto _ : state) {
        state.PauseTiming();
        for (int k = 1; k <= CellTotal; ++k)
            testState(game).board.BoardCells[k] = TBoardCell{};
        for (int x = 1; x <= 9; ++x)
            testState(game).board.cell(x, 5).Colour = x == 5 ? 8 : 1 + (x > 5);
        for (int y = 1; y <= 9; ++y)
            testState(game).board.cell(5, y).Colour = y == 5 ? 8 : 3;
        testState(game).board.Uzup_Tab();
        state.ResumeTiming();
        benchmark::DoNotOptimize(rules(game).Trafiony(5, 5, 8));
    }
}
BENCHMARK(BM_LineTest);

// Whole games through the core: a bot selects a random ball and a random empty cell, and
// virtual time runs the move to its end. Reports moves per second.
void BM_RandomBotGame(benchmark::State& state) {
    VirtualTimerService timers;
    struct BotHost : Host {
        VirtualTimerService* timers;
        void processEvents() override { timers->firePending(); }
    } host;
    host.timers = &timers;
    RandomSource random;
    random.seed(7);
    Game game(host, timers, random);
    timers.setCallback([&game](TimerId id) { rules(game).onTimer(id); });
    testState(game).SoundOn = false;
    game.FormCreate();
    game.startUp();
    game.Restart();
    timers.advance(200);
    RandomSource bot;
    bot.seed(99);
    int64_t moves = 0;
    for (auto _ : state) {
        std::vector<int> balls, empty;
        for (int k = 1; k <= CellTotal; ++k)
            (game.state().board.BoardCells[k].Colour ? balls : empty).push_back(k);
        if (balls.empty() || empty.empty()) {
            game.Restart();
            continue;
        }
        const int from = balls[bot.Random(static_cast<uint32_t>(balls.size()))];
        const int to = empty[bot.Random(static_cast<uint32_t>(empty.size()))];
        rules(game).SpeedButtonClick(cellX(from), cellY(from));
        rules(game).SpeedButtonClick(cellX(to), cellY(to));
        for (int t = 0; t < 400 && (game.state().TimerRuch.Enabled || !game.state().InputEnabled);
             ++t)
            timers.advance(20);
        ++moves;
    }
    state.counters["moves/s"] =
        benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RandomBotGame);

// A whole game's replay, as the score server will play every upload: a bot plays one game
// to its end (a full board) with the game's clock, the game records it, and the benchmark
// plays the record from its start. Reports the game's length in inputs and clock minutes.
void BM_ReplayWholeGame(benchmark::State& state) {
    HeadlessGame played(5);
    Game& game = played.game();
    game.startUp();
    game.advance(100);
    game.pressButton("BtnRestart");
    RandomSource bot;
    bot.seed(11);
    std::string replay;
    for (int move = 0; move < 5000 && replay.empty(); ++move) {
        std::vector<int> balls, empty;
        for (int k = 1; k <= CellTotal; ++k)
            (game.state().board.BoardCells[k].Colour ? balls : empty).push_back(k);
        if (balls.empty() || empty.empty()) break;
        const int from = balls[bot.Random(static_cast<uint32_t>(balls.size()))];
        const int to = empty[bot.Random(static_cast<uint32_t>(empty.size()))];
        const int ended = game.gamesEnded();
        game.clickCell(cellX(from), cellY(from));
        game.clickCell(cellX(to), cellY(to));
        for (int t = 0; t < 400 && (game.state().TimerRuch.Enabled || !game.state().InputEnabled);
             ++t)
            game.advance(20);
        game.advance(static_cast<int64_t>(bot.Random(500)));
        if (game.gamesEnded() != ended) replay = game.finishedReplay();
    }
    const ReplayRead read = readReplay(replay);
    if (!read.replay) {
        state.SkipWithError("the bot's game recorded no replay");
        return;
    }
    for (auto _ : state) {
        HeadlessGame again;
        benchmark::DoNotOptimize(playReplay(again.game(), *read.replay));
    }
    state.counters["inputs"] = static_cast<double>(read.replay->inputs.size());
    state.counters["game_min"] = static_cast<double>(read.replay->length) / 60000.0;
    state.counters["text_kB"] = static_cast<double>(replay.size()) / 1024.0;
}
BENCHMARK(BM_ReplayWholeGame)->Unit(benchmark::kMillisecond);

} // namespace
