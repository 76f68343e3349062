// What the windows ask of the game: the settings window's controls, a skin's playing area and
// the surface built anew, the side labels, the ball size and the online count.
#include "core/game_test_access.h"
#include "fixtures.h"

namespace marblix::testing {
namespace {

class ViewOperations : public GameTest {};

TEST_F(ViewOperations, TheBallSpeedStaysOnTheSlidersScale) {
    const struct {
        int asked, kept;
    } cases[] = {{0, 0}, {3, 3}, {10, 10}, {-4, 0}, {11, 10}, {1000, 10}};
    for (const auto& c : cases) {
        game.setBallSpeed(c.asked);
        EXPECT_EQ(game.state().SliderBallSpeed, c.kept) << c.asked;
    }
}

TEST_F(ViewOperations, TheSoundSwitchSilencesClips) {
    game.setSoundOn(false);
    game.KPlaySound("SoundClick");
    EXPECT_TRUE(sounds().empty());
    game.setSoundOn(true);
    game.KPlaySound("SoundClick");
    EXPECT_EQ(sounds().size(), 1u);
}

// The board frame is the playing area with an 8 px margin round the nine cells that fit.
TEST_F(ViewOperations, APlayingAreaGivesTheFrameAndTheCells) {
    const struct {
        int left, top, width, height;
        int cell, frameLeft, frameTop, frameSide;
    } cases[] = {
        {227, 134, 508, 508, 56, 219, 126, 520},
        {300, 120, 468, 468, 52, 292, 112, 484},
        {10, 20, 100, 300, 11, 2, 12, 115},
        {0, 0, 5, 5, 1, -8, -8, 25}, // a cell never shrinks to nothing
    };
    for (const auto& c : cases) {
        game.setPlayingArea(c.left, c.top, c.width, c.height);
        const GameState& s = game.state();
        EXPECT_EQ(s.CellSize, c.cell) << c.width;
        EXPECT_EQ(s.BoardLeft, c.frameLeft) << c.width;
        EXPECT_EQ(s.BoardTop, c.frameTop) << c.width;
        EXPECT_EQ(s.BoardWidth, c.frameSide) << c.width;
        EXPECT_EQ(s.BoardHeight, c.frameSide) << c.width;
    }
    // Applied again, the same area gives the same frame: the cells never grow.
    game.setPlayingArea(227, 134, 508, 508);
    game.setPlayingArea(227, 134, 508, 508);
    EXPECT_EQ(game.state().BoardWidth, 520);
}

// The surface is built with the frame timer off; afterwards no ball is left sliding and the
// frames run again.
TEST_F(ViewOperations, RebuildingTheSurfaceHoldsTheFrames) {
    setBoard({"1........", ".........", ".........", ".........", ".........", ".........",
              ".........", ".........", "........."});
    startFrames();
    cell(1, 1).Moving = true;
    bool timerOnWhileBuilt = true;
    game.rebuildSurface([&] { timerOnWhileBuilt = timers.isOn(TimerId::DXTimer); });
    EXPECT_FALSE(timerOnWhileBuilt);
    EXPECT_TRUE(timers.isOn(TimerId::DXTimer));
    EXPECT_TRUE(game.state().DXTimer.Enabled);
    EXPECT_FALSE(cell(1, 1).Moving);
}

TEST_F(ViewOperations, SideLabelsShowExactlyWhileTheirBonusIsHeld) {
    GameState& s = testState(game);
    s.Bonus7.Enabled = true;
    s.Bonus4.Enabled = false;
    s.LBonus4.Visible = true;
    s.Bonus5.Enabled = true;
    s.Bonus6.Enabled = false;
    s.Bonus8.Enabled = true;
    game.showHeldBonusLabels();
    EXPECT_TRUE(game.state().ImageBonus7.Visible);
    EXPECT_FALSE(game.state().LBonus4.Visible);
    EXPECT_TRUE(game.state().LBonus5.Visible);
    EXPECT_FALSE(game.state().LBonus6.Visible);
    EXPECT_TRUE(game.state().LBonus8.Visible);
}

TEST_F(ViewOperations, ANewBallSetShowsTheRemoveColourBall) {
    testState(game).Bonus7.Tag = 4;
    game.ballSetChanged();
    EXPECT_EQ(game.state().ImageBonus7.Code, 4);
    EXPECT_TRUE(game.state().ImageBonus7.Visible);
}

TEST_F(ViewOperations, BallsAreDrawnSixPixelsNarrowerThanTheTile) {
    const struct { int tile, ball; } cases[] = {{52, 46}, {40, 34}, {0, 46}, {7, 1}, {3, 1}};
    for (const auto& c : cases) {
        game.setTileWidth(c.tile);
        EXPECT_EQ(game.state().BallSize, c.ball) << c.tile;
    }
}

TEST_F(ViewOperations, TheOnlineCountFollowsTheMessageText) {
    game.showOnlineCount("17");
    EXPECT_EQ(game.state().LOnline.Caption, game.state().messages.get(3) + " 17");
    MessageTable texts = game.state().messages;
    texts.set(3, "Online:");
    game.setMessages(texts);
    game.showOnlineCount("???");
    EXPECT_EQ(game.state().LOnline.Caption, "Online: ???");
}

// A save freezes the game; the timers that ran come back on when the session goes on.
TEST_F(ViewOperations, FrozenTimersResume) {
    GameState& s = testState(game);
    GameTestAccess::setTimer(game, s.TimerTrening, true);
    GameTestAccess::setTimer(game, s.TimerBonusX3, true);
    const std::vector<TimerId> running = game.runningTimers();
    EXPECT_EQ(running, (std::vector<TimerId>{TimerId::TimerBonusX3, TimerId::TimerTrening}));
    GameTestAccess::setTimer(game, s.TimerTrening, false);
    GameTestAccess::setTimer(game, s.TimerBonusX3, false);
    game.resumeTimers(running);
    EXPECT_TRUE(timers.isOn(TimerId::TimerTrening));
    EXPECT_TRUE(timers.isOn(TimerId::TimerBonusX3));
    EXPECT_FALSE(timers.isOn(TimerId::TimerRuch));
}

// The headless driver's set-up: balls rest on their cells with nothing selected.
TEST_F(ViewOperations, APlacedBoardRestsUnselected) {
    click(1, 1);
    std::array<uint8_t, CellTotal> codes{};
    codes[0] = 3;
    codes[80] = 8;
    game.placeBoard(codes);
    game.placePreview(1, 0, 7);
    EXPECT_EQ(board(), "3........\n.........\n.........\n.........\n.........\n.........\n"
                       ".........\n.........\n........8\n");
    EXPECT_EQ(cell(9, 9).DrawX, 8 * game.state().CellSize + 12);
    EXPECT_EQ(game.state().SelectedIndex, 0);
    EXPECT_FALSE(game.state().KulkaAnim.Visible);
    EXPECT_EQ(preview(), (std::array<int, 3>{1, 0, 7}));
    EXPECT_EQ(game.state().KNew3.Glyph, 7);
    EXPECT_FALSE(game.state().board.Sprawdz_poz(1, 1)) << "the occupancy follows";
}

} // namespace
} // namespace marblix::testing
