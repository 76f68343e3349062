// The cost of one board frame: a full board with a selected ball and ten vanishing balls,
// stepped by the game and painted by the board widget into an offscreen image.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "core/game.h"
#include "core/game_test_access.h"
#include "render/board_widget.h"

using namespace marblix;

namespace {

// Makes a strip of nine 45-pixel cells. Cell 0 keeps the plain grey fill, and cells 1 to 8 each
// get a 39-pixel circle with a 3-pixel margin. The hue rises by 40 a cell, from 40 to 320, and
// cell 8 is nearly black because its value is 20.
QImage ballStrip() {
    QImage strip(405, 45, QImage::Format_ARGB32);
    strip.fill(QColor(128, 128, 128));
    QPainter p(&strip);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 1; i < 9; ++i) {
        p.setBrush(QColor::fromHsv(i * 40 % 360, 200, i == 8 ? 20 : 230));
        p.drawEllipse(i * 45 + 3, 3, 39, 39);
    }
    return strip;
}

void BM_FullFrame(benchmark::State& state) {
    Host host;
    VirtualTimerService timers;
    RandomSource random;
    Game game(host, timers, random);
    game.FormCreate();
    BoardWidget widget(game);
    QImage background(1024, 768, QImage::Format_ARGB32);
    background.fill(QColor(40, 60, 90));
    QImage tile(52, 50, QImage::Format_ARGB32);
    tile.fill(QColor(200, 200, 210));
    widget.balls().cut(ballStrip());
    widget.initialize(background, QPoint(game.state().BoardLeft, game.state().BoardTop), tile);
    widget.balls().prepare(game.state().BallSize, 50, QImage(16, 16, QImage::Format_ARGB32));
    QImage target(game.state().BoardWidth, game.state().BoardHeight,
                  QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // The step changes the vanishing balls, so the whole board is rebuilt before each pass
        // with the clock stopped; only the step, the present and the render are timed.
        state.PauseTiming();
        for (int k = 1; k <= CellTotal; ++k) {
            TBoardCell& c = testState(game).board.BoardCells[k];
            c = TBoardCell{};
            // The result runs from 1 to 7 and is never 0, so no cell is left empty: k = 7 gives 1
            // and k = 13 gives 7.
            c.Colour = 1 + k % 7;
            if (k <= 10) {
                c.Hit = true;
                c.VanishSize = 50;
                c.TargetX = k <= 5 ? 1000 : 0; // five spinning, five shrinking
            }
        }
        // Set after the loop, which resets each cell. Cell 41 lies outside the vanishing cells 1
        // to 10.
        testState(game).board.BoardCells[41].Selected = true;
        state.ResumeTiming();
        rules(game).frameStep();
        widget.present(game.frame(), false);
        widget.render(&target);
        benchmark::DoNotOptimize(target.bits());
    }
}
BENCHMARK(BM_FullFrame)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // Qt picks its platform when QApplication is built, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
