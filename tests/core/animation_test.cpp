// The animation step of a frame: slides and their arrival, the vanish of taken balls, the
// floating message, and the mapping of clicks on the board surface to cells.
#include <gtest/gtest.h>

#include "core/game_test_access.h"
#include "fixtures.h"

namespace marblix::testing {
namespace {

constexpr Picture FiveInRow5 = {
    ".........", ".........", ".........", ".........", "..44444..",
    ".........", ".........", ".........", ".........",
};

class Animation : public GameTest {
  protected:
    // Starts the slide of the ball at (fx, fy) to (tx, ty) as a move step does.
    void startSlide(int fx, int fy, int tx, int ty) {
        testState(game).board.BallX = static_cast<uint8_t>(fx);
        testState(game).board.BallY = static_cast<uint8_t>(fy);
        rules(game).kulka_do(tx, ty);
    }
};

// At speed 7 on 56-pixel cells a ball steps 11 px a frame and snaps home within 15 px.
TEST_F(Animation, OneCellSlideTakesFiveFrames) {
    setBoard({".........", ".........", ".........", ".........", "6........", ".........",
              ".........", ".........", "........."});
    startSlide(1, 5, 2, 5);
    const int expected[] = {23, 34, 45, 56, 68};
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_TRUE(rules(game).frameStep()) << "frame " << frame + 1;
        EXPECT_EQ(cell(2, 5).DrawX, expected[frame]) << "frame " << frame + 1;
        EXPECT_EQ(cell(2, 5).DrawY, 4 * 56 + 12);
        EXPECT_EQ(cell(2, 5).Moving, frame < 4) << "frame " << frame + 1;
        EXPECT_EQ(game.state().TimerRuch.Enabled, frame == 4) << "frame " << frame + 1;
    }
    EXPECT_FALSE(rules(game).frameStep());
    EXPECT_EQ(cell(2, 5).DrawX, 68);
}

struct SlideCase {
    int fx, fy, tx, ty, speed, frames;
};

TEST_F(Animation, SlideLengthsAndDirections) {
    const SlideCase cases[] = {
        {1, 5, 9, 5, 7, 41},  // 448 px right at 11 px: 40 steps, snap on the 41st frame
        {9, 1, 9, 9, 7, 41},  // down
        {9, 5, 2, 5, 10, 15}, // 392 px left at 28 px: lands exactly after 14, arrives on the 15th
        {4, 9, 4, 8, 0, 12},  // 56 px up at 4 px: within 15 px after 11 steps
    };
    for (const SlideCase& c : cases) {
        setBoard({".........", ".........", ".........", ".........", ".........", ".........",
                  ".........", ".........", "........."});
        cell(c.fx, c.fy).Colour = 3;
        testState(game).SliderBallSpeed = c.speed;
        startSlide(c.fx, c.fy, c.tx, c.ty);
        int frames = 0;
        while (frames < 200 && rules(game).frameStep())
            ++frames;
        EXPECT_EQ(frames, c.frames) << c.fx << "," << c.fy << " to " << c.tx << "," << c.ty;
        EXPECT_FALSE(cell(c.tx, c.ty).Moving);
        EXPECT_EQ(cell(c.tx, c.ty).DrawX, (c.tx - 1) * 56 + 12);
        EXPECT_EQ(cell(c.tx, c.ty).DrawY, (c.ty - 1) * 56 + 12);
        EXPECT_EQ(cell(c.tx, c.ty).Colour, 3);
    }
}

// A frame event repeats the frame at once while a ball slides, so the slide and one still
// frame after it are all drawn within one tick.
TEST_F(Animation, AFrameEventRunsTheWholeSlide) {
    setBoard({".........", ".........", ".........", ".........", "6........", ".........",
              ".........", ".........", "........."});
    startSlide(1, 5, 2, 5);
    const int frames = host.frames;
    const uint32_t counter = game.state().FrameCounter;
    rules(game).DXTimerTimer();
    EXPECT_EQ(host.frames - frames, 6);
    EXPECT_EQ(game.state().FrameCounter - counter, 6u);
    EXPECT_FALSE(cell(2, 5).Moving);
}

TEST_F(Animation, RestingBallsAreDrawnAtTheirCell) {
    setBoard({".........", ".........", ".........", ".........", ".........", ".........",
              "......2..", ".........", "........."});
    cell(7, 7).DrawX = 3;
    cell(7, 7).DrawY = 999;
    rules(game).frameStep();
    EXPECT_EQ(cell(7, 7).DrawX, 6 * 56 + 12);
    EXPECT_EQ(cell(7, 7).DrawY, 6 * 56 + 12);
}

// ---- Vanish ----

TEST_F(Animation, TakenBallsVanishAfterTheVanishTimer) {
    setBoard(FiveInRow5);
    ASSERT_TRUE(rules(game).Trafiony(5, 5, 4));
    sounds();
    timers.advance(199);
    EXPECT_TRUE(game.state().TimerZnik.Enabled);
    EXPECT_EQ(cell(3, 5).VanishSize, 0);
    EXPECT_TRUE(sounds().empty());

    timers.advance(1);
    EXPECT_FALSE(game.state().TimerZnik.Enabled);
    EXPECT_EQ(sounds(), std::vector<std::string>{"SoundZnik"});
    for (int x = 3; x <= 7; ++x) {
        EXPECT_EQ(cell(x, 5).VanishSize, 50) << x;
        EXPECT_EQ(cell(x, 5).TargetX, 0) << x;
    }

    // Shrinks 2 a frame; the cell is empty once the size is down to half a cell (28).
    for (int frame = 1; frame <= 10; ++frame)
        rules(game).frameStep();
    EXPECT_EQ(cell(3, 5).VanishSize, 30);
    EXPECT_EQ(cell(3, 5).Colour, 4);
    EXPECT_TRUE(cell(3, 5).Hit);
    rules(game).frameStep();
    for (int x = 3; x <= 7; ++x) {
        EXPECT_EQ(cell(x, 5).Colour, 0) << x;
        EXPECT_FALSE(cell(x, 5).Hit) << x;
        EXPECT_EQ(cell(x, 5).VanishSize, 0) << x;
    }
}

// One vanish tick starts every ball taken so far.
TEST_F(Animation, OneTickForTwoLineTests) {
    setBoard({"11111....", ".........", ".........", ".........", ".........", ".........",
              ".........", ".........", "22222...."});
    ASSERT_TRUE(rules(game).Trafiony(1, 1, 1));
    timers.advance(100);
    ASSERT_TRUE(rules(game).Trafiony(1, 9, 2));
    sounds();
    timers.advance(100);
    EXPECT_EQ(sounds(), std::vector<std::string>{"SoundZnik"});
    EXPECT_EQ(cell(5, 1).VanishSize, 50);
    EXPECT_EQ(cell(5, 9).VanishSize, 50);
    timers.advance(1000);
    EXPECT_TRUE(sounds().empty());
}

struct VanishCase {
    int spin;
    bool graphicsProblem;
    int framesLeftWithColour; // frames after which the ball is still there
};

TEST_F(Animation, SpinThenShrink) {
    const VanishCase cases[] = {
        {0, false, 10},
        {0, true, 10},   // nothing drawn while shrinking, same timing
        {30, false, 12}, // 30 → 20 → 10: two spin frames first
        {1000, false, 109},
    };
    for (const VanishCase& c : cases) {
        setBoard(FiveInRow5);
        testState(game).GrafikError = c.graphicsProblem;
        cell(3, 5).Hit = true;
        cell(3, 5).VanishSize = 50;
        cell(3, 5).TargetX = c.spin;
        for (int i = 0; i < c.framesLeftWithColour; ++i)
            rules(game).frameStep();
        EXPECT_EQ(cell(3, 5).Colour, 4) << c.spin;
        rules(game).frameStep();
        EXPECT_EQ(cell(3, 5).Colour, 0) << c.spin;
        EXPECT_EQ(cell(3, 5).VanishSize, 0) << c.spin;
        EXPECT_FALSE(cell(3, 5).Hit) << c.spin;
    }
}

// ---- The floating message ----

TEST_F(Animation, FloatingMessageGrowsForFifteenFrames) {
    setBoard(FiveInRow5);
    ASSERT_TRUE(rules(game).Trafiony(5, 5, 4));
    const int sizes[] = {16, 17, 18, 19, 20, 22, 24, 26, 28, 30, 33, 36, 39, 42, 46};
    for (int i = 0; i < 15; ++i) {
        rules(game).DXTimerTimer();
        EXPECT_EQ(game.state().FloatFrames, 14 - i);
        EXPECT_EQ(game.state().FloatSize, sizes[i]);
        EXPECT_EQ(game.frame().floating.text, "10") << "frame " << i + 1;
        EXPECT_EQ(game.frame().floating.size, sizes[i]);
        EXPECT_EQ(game.frame().floating.x, 4 * 56 + 28 + 8);
        EXPECT_EQ(game.frame().floating.y, 4 * 56 + 28 + 8);
    }
    rules(game).DXTimerTimer();
    EXPECT_EQ(game.frame().floating.text, "");
    EXPECT_EQ(game.state().FloatSize, 46);
}

TEST_F(Animation, FloatingMessageDroppedOnASlowDisplay) {
    game.setFrameRate(9);
    setBoard(FiveInRow5);
    ASSERT_TRUE(rules(game).Trafiony(5, 5, 4));
    rules(game).DXTimerTimer();
    EXPECT_EQ(game.state().FloatFrames, 0);
    EXPECT_EQ(game.state().FloatSize, 15);
    EXPECT_EQ(game.frame().floating.text, "");
}

// ---- Clicks on the surface ----

struct MouseCase {
    int x, y;
    int column, row; // 0: ignored
};

TEST_F(Animation, MouseUpMapsToCells) {
    const MouseCase cases[] = {
        {8, 8, 1, 1},     {0, 0, 1, 1},     {63, 63, 1, 1},   {64, 8, 2, 1},
        {8, 64, 1, 2},    {511, 511, 9, 9}, {300, 200, 6, 4}, {512, 100, 0, 0},
        {100, 512, 0, 0}, {519, 519, 0, 0}, {455, 512, 0, 0},
    };
    for (const MouseCase& c : cases) {
        testState(game).LastClickX = testState(game).LastClickY = -1;
        game.DXDrawMouseUp(c.x, c.y);
        if (c.column == 0) {
            EXPECT_EQ(game.state().LastClickX, -1) << c.x << "," << c.y;
            EXPECT_EQ(game.state().LastClickY, -1) << c.x << "," << c.y;
        } else {
            EXPECT_EQ(game.state().LastClickX, c.column) << c.x << "," << c.y;
            EXPECT_EQ(game.state().LastClickY, c.row) << c.x << "," << c.y;
        }
    }
}

TEST_F(Animation, MouseUpSelectsTheBallUnderIt) {
    setBoard({".........", ".........", ".........", ".........", ".........", ".........",
              ".........", "....5....", "........."});
    game.DXDrawMouseUp(8 + 4 * 56 + 10, 8 + 7 * 56 + 50);
    EXPECT_TRUE(game.state().KulkaAnim.Visible);
    EXPECT_EQ(game.state().KulkaAnim.Tag, cellIndex(5, 8));
}

// ---- Frame pacing ----

// The window runs the frame timer by what the board needs: not at all, at half pace for a
// wobbling ball alone, at full pace for anything else.
TEST_F(Animation, FrameNeedFollowsWhatMoves) {
    using Need = Game::FrameNeed;
    const struct {
        const char* scene;
        void (*arrange)(Game&);
        Need need;
    } cases[] = {
        {"resting balls", [](Game&) {}, Need::None},
        {"a selected ball",
         [](Game& g) { testState(g).board.BoardCells[cellIndex(3, 3)].Selected = true; },
         Need::WaveOnly},
        {"a selected ball and the frame rate",
         [](Game& g) {
             testState(g).board.BoardCells[cellIndex(3, 3)].Selected = true;
             testState(g).ShowFps = true;
         },
         Need::Full},
        {"a selected ball and a floating message",
         [](Game& g) {
             testState(g).board.BoardCells[cellIndex(3, 3)].Selected = true;
             testState(g).FloatText = "+10";
             testState(g).FloatFrames = 5;
         },
         Need::Full},
        {"a message whose frames are over",
         [](Game& g) {
             testState(g).FloatText = "+10";
             testState(g).FloatFrames = 0;
         },
         Need::None},
        {"a sliding ball",
         [](Game& g) { testState(g).board.BoardCells[cellIndex(3, 3)].Moving = true; }, Need::Full},
        {"a vanishing ball",
         [](Game& g) { testState(g).board.BoardCells[cellIndex(7, 7)].VanishSize = 30; },
         Need::Full},
        {"a selected empty cell",
         [](Game& g) { testState(g).board.BoardCells[cellIndex(5, 5)].Selected = true; },
         Need::None},
    };
    for (const auto& c : cases) {
        setBoard({".........", ".........", "..3......", ".........", ".........", ".........",
                  "......2..", ".........", "........."});
        testState(game).ShowFps = false;
        testState(game).FloatText.clear();
        testState(game).FloatFrames = 0;
        c.arrange(game);
        EXPECT_EQ(rules(game).frameNeed(), c.need) << c.scene;
    }
}

// A message's last picture stays on the board until a frame without it is drawn, so the
// frames go on for one frame after the message's own frames are over.
TEST_F(Animation, TheFrameAfterAMessageTakesItsLastPictureAway) {
    setBoard({".........", ".........", "..3......", ".........", ".........", ".........",
              ".........", ".........", "........."});
    testState(game).FloatText = "RESTART";
    testState(game).FloatFrames = 2;
    testState(game).FloatSize = 10;
    for (int frame = 0; frame < 2; ++frame) {
        ASSERT_EQ(rules(game).frameNeed(), Game::FrameNeed::Full) << "frame " << frame;
        rules(game).frameStep();
        EXPECT_EQ(game.frame().floating.text, "RESTART") << "frame " << frame;
    }
    EXPECT_EQ(rules(game).frameNeed(), Game::FrameNeed::Full) << "the last picture is still shown";
    rules(game).frameStep();
    EXPECT_TRUE(game.frame().floating.text.empty());
    EXPECT_EQ(rules(game).frameNeed(), Game::FrameNeed::None);
}

// A vanishing ball is drawn at its smallest in the frame that empties its cell; the frames go
// on until one without it is drawn, whether it shrinks or, with the graphics switch, spins.
TEST_F(Animation, TheFrameAfterAVanishTakesItsLastPictureAway) {
    for (const bool grafikError : {false, true}) {
        setBoard({".........", ".........", "..3......", ".........", ".........", ".........",
                  ".........", ".........", "........."});
        testState(game).GrafikError = grafikError;
        cell(3, 3).VanishSize = static_cast<int>(game.state().CellSize * 0.9);
        cell(3, 3).TargetX = 20; // two spin frames first
        int frames = 0;
        bool drawn = false;
        while (rules(game).frameNeed() != Game::FrameNeed::None && frames < 100) {
            rules(game).frameStep();
            drawn = game.frame().count > 0;
            ++frames;
        }
        EXPECT_FALSE(drawn) << "the last frame still shows the ball, grafikError " << grafikError;
        EXPECT_EQ(cell(3, 3).Colour, 0);
    }
}

// At half pace each frame stands for two, so the wave keeps its speed; a long action draws
// its own frames one period apart again.
TEST_F(Animation, FramePeriodsKeepTheWaveSpeed) {
    setBoard({".........", ".........", "..3......", ".........", ".........", ".........",
              ".........", ".........", "........."});
    cell(3, 3).Selected = true;
    auto wavePhase = [this](uint32_t periods) {
        rules(game).frameStep(periods);
        const Frame& f = game.frame();
        EXPECT_EQ(f.periods, periods);
        for (int i = 0; i < f.count; ++i)
            if (f.sprites[i].kind == Sprite::Kind::Wave) return f.sprites[i].phase;
        ADD_FAILURE() << "no wave drawn";
        return -1;
    };
    const int32_t full = wavePhase(1);
    EXPECT_EQ(wavePhase(1) - full, 10);
    const int32_t half = wavePhase(2);
    EXPECT_EQ(wavePhase(2) - half, 20);
    const int32_t quarter = wavePhase(4);
    EXPECT_EQ(wavePhase(4) - quarter, 40);
    rules(game).DXTimerTimer(2);
    host.framePeriods.clear();
    rules(game).ZmienPunkty(5);
    ASSERT_FALSE(host.framePeriods.empty()) << "the counter draws its frames";
    for (uint32_t periods : host.framePeriods)
        EXPECT_EQ(periods, 1u);
}

} // namespace
} // namespace marblix::testing
