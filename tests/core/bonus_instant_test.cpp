// The instant bonuses: other colours, two moves, remove colour, delete one ball and the super
// bonus.
#include <gtest/gtest.h>

#include "bonus_fixture.h"
#include "core/game_test_access.h"

namespace marblix::testing {
namespace {

// Board for the instant bonuses: nine balls, four of colour 3, two each of colours 1 and 2 and one
// black (8) at column 5, row 3. The tests grant a bonus straight through the rules, trigger it by
// its click handler and read the game state. Balls taken off keep their colour until settle() has
// run the animation.
class Instant : public BonusTest {
  protected:
    Instant() {
        setBoard({"3...3....", ".1.......", "....8....", ".........", "...3.2...", ".........",
                  "....3....", ".........", "2.......1"});
        setPreview(2, 4, 5);
    }
};

TEST_F(Instant, OtherColoursDrawsANewPreviewAndPlacesNothing) {
    rules(game).grantOtherColours();
    const std::string before = board();
    // A draw of n gives colour n + 1, so 6, 0, 2 must show as 7, 1, 3.
    script({6, 0, 2});
    rules(game).Bonus2Click();
    EXPECT_EQ(preview(), (std::array<int, 3>{7, 1, 3}));
    EXPECT_EQ(board(), before);
    EXPECT_FALSE(game.state().Bonus2.Enabled);
}

TEST_F(Instant, OtherColoursReplacesBlackPreviewBalls) {
    rules(game).grantBlack();
    rules(game).grantOtherColours();
    ASSERT_EQ(preview(), (std::array<int, 3>{8, 4, 8}));
    // Nothing is scripted here, so the test checks the range only: a redraw has to give codes 1 to
    // 7, which leaves out black (8).
    rules(game).Bonus2Click();
    for (int code : preview())
        EXPECT_TRUE(code >= 1 && code <= 7) << code;
    EXPECT_TRUE(game.state().TimerBonusBlack.Enabled); // the bonus runs on without them
}

// The tag holds the skips left: 1 while on offer, 99 after the click, then 9 and 0 as two Nowe
// calls pass. The skipped calls keep the preview, so the third places the same 2, 4, 5.
TEST_F(Instant, TwoMovesSkipsTheNextTwoPlacements) {
    rules(game).grantTwoMoves();
    rules(game).Bonus3Click();
    EXPECT_EQ(game.state().Bonus3.Tag, 99);
    EXPECT_FALSE(game.state().Bonus3.Enabled);
    const int before = balls();
    rules(game).Nowe();
    EXPECT_EQ(game.state().Bonus3.Tag, 9);
    EXPECT_EQ(balls(), before);
    EXPECT_EQ(preview(), (std::array<int, 3>{2, 4, 5}));
    rules(game).Nowe();
    EXPECT_EQ(game.state().Bonus3.Tag, 0);
    EXPECT_EQ(balls(), before);
    rules(game).Nowe();
    EXPECT_EQ(balls(), before + 3);
}

// Two real moves without a line drop nothing; the third drops the preview.
TEST_F(Instant, TwoMovesOverMovesOfTheBoard) {
    rules(game).grantTwoMoves();
    rules(game).Bonus3Click();
    const int before = balls();
    // The ball of colour 1 goes from (2,2) to (2,8), (8,8) and (8,2) along free cells, making no
    // line. Each move has to settle before the next click picks the ball up again.
    click(2, 2);
    click(2, 8);
    settle();
    click(2, 8);
    click(8, 8);
    settle();
    EXPECT_EQ(balls(), before);
    EXPECT_EQ(preview(), (std::array<int, 3>{2, 4, 5}));
    click(8, 8);
    click(8, 2);
    settle();
    EXPECT_EQ(balls(), before + 3);
}

struct RemoveCase {
    bool triple;
    bool four;
    int points; // for the four balls of colour 3
};

// Four balls at 10 points give 40; triple makes it 120, four-suffice doubles it to 80, and both
// together multiply by 6 for 240.
TEST_F(Instant, RemoveColourScoresTenAPieceTimesTheRunningBonuses) {
    const RemoveCase cases[] = {
        {false, false, 40}, {true, false, 120}, {false, true, 80}, {true, true, 240}};
    for (const RemoveCase& c : cases) {
        // The previous case sent the balls of colour 3 away and left its bonuses running, so board
        // and panel are both set up afresh.
        setBoard({"3...3....", ".1.......", "....8....", ".........", "...3.2...", ".........",
                  "....3....", ".........", "2.......1"});
        rules(game).resetBonusPanel();
        if (c.triple) rules(game).grantTriple();
        if (c.four) rules(game).grantFour();
        game.setScore(100);
        // The colour is drawn at the grant, not at the click, so the script must be filled before
        // grantRemoveColour; 2 stands for colour 3. The score starts at 100 to show that points
        // are added, not set.
        script({2});
        rules(game).grantRemoveColour();
        rules(game).Bonus7Click();
        EXPECT_EQ(game.score(), 100 + c.points) << c.triple << c.four;
    }
}

TEST_F(Instant, RemoveColourSpinsItsBallsAway) {
    click(2, 2); // a ball of another colour is selected
    script({2});
    rules(game).grantRemoveColour();
    rules(game).Bonus7Click();
    EXPECT_EQ(vanishing(), "x...x....\n"
                           ".........\n"
                           ".........\n"
                           ".........\n"
                           "...x.....\n"
                           ".........\n"
                           "....x....\n"
                           ".........\n"
                           ".........\n");
    EXPECT_EQ(cell(1, 1).TargetX, 500);
    EXPECT_EQ(cell(1, 1).VanishSize, 50);
    EXPECT_EQ(cell(1, 1).Colour, 3); // until the animation empties it
    // The selection ends although the selected ball, of colour 1, is not among those removed.
    EXPECT_FALSE(game.state().KulkaAnim.Visible);
    EXPECT_FALSE(game.state().Bonus7.Enabled);
    EXPECT_EQ(game.state().Bonus7.Tag, 0);
    EXPECT_FALSE(game.state().ImageBonus7.Visible);
    EXPECT_TRUE(game.state().TimerZnik.Enabled);
    settle();
    EXPECT_EQ(board(), ".........\n"
                       ".1.......\n"
                       "....8....\n"
                       ".........\n"
                       ".....2...\n"
                       ".........\n"
                       ".........\n"
                       ".........\n"
                       "2.......1\n");
}

TEST_F(Instant, RemoveColourWithoutItsColourOnTheBoardIsUsedUp) {
    // Draw 6 means colour 7, which no ball on this board has. The click still spends the bonus,
    // and the mask that is false for every cell is the expected empty picture.
    script({6});
    rules(game).grantRemoveColour();
    rules(game).Bonus7Click();
    EXPECT_EQ(game.score(), 0);
    EXPECT_FALSE(game.state().Bonus7.Enabled);
    EXPECT_EQ(vanishing(),
              maskText(game.state().board, [](const TBoardCell&, int, int) { return false; }));
}

// With a single ball on the board the click is refused without cost: the button stays normal and
// enabled, and the cursor does not change to the cross.
TEST_F(Instant, DeleteOneBallNeedsTwoBallsToArm) {
    setBoard({".........", ".........", ".........", ".........", "....4....", ".........",
              ".........", ".........", "........."});
    rules(game).grantDeleteOne();
    rules(game).Bonus5Click();
    EXPECT_EQ(game.state().Bonus5.Style, ButtonStyle::btNormal);
    EXPECT_TRUE(game.state().Bonus5.Enabled);
    EXPECT_EQ(game.state().boardCursor, CursorKind::Hand);
}

TEST_F(Instant, DeleteOneBallArmsThenTakesTheClickedBall) {
    rules(game).grantDeleteOne();
    // Arming makes the button flat and disables it, so it cannot be clicked again before a ball is
    // taken. The grant gives three deletions, and arming spends none of them.
    rules(game).Bonus5Click();
    EXPECT_EQ(game.state().Bonus5.Style, ButtonStyle::btFlat);
    EXPECT_FALSE(game.state().Bonus5.Enabled);
    EXPECT_TRUE(game.state().LBonus5.Visible);
    EXPECT_EQ(game.state().boardCursor, CursorKind::Cross);

    // An empty cell leaves it armed.
    sounds();
    click(3, 3);
    EXPECT_EQ(game.state().Bonus5.Style, ButtonStyle::btFlat);
    EXPECT_EQ(game.state().Bonus5.Tag, 3);
    EXPECT_TRUE(sounds().empty());

    click(5, 3); // the black ball goes as well as any other
    EXPECT_TRUE(cell(5, 3).Hit);
    EXPECT_EQ(game.state().Bonus5.Style, ButtonStyle::btNormal);
    EXPECT_EQ(game.state().Bonus5.Tag, 2);
    EXPECT_TRUE(game.state().Bonus5.Enabled);
    EXPECT_EQ(game.state().LBonus5.Caption, "x2");
    EXPECT_TRUE(game.state().LBonus5.Visible);
    EXPECT_EQ(sounds(), std::vector<std::string>{"SoundGunShot"});
    EXPECT_TRUE(game.state().TimerZnik.Enabled);
    EXPECT_EQ(game.state().boardCursor, CursorKind::Hand);

    // No points, no new balls.
    const int before = balls();
    // The hit ball still had its colour when it was counted, so settling must give one less. Had
    // the deletion counted as a move and dropped the preview, the result would be two more.
    settle();
    EXPECT_EQ(balls(), before - 1);
    EXPECT_EQ(game.score(), 0);
}

TEST_F(Instant, TheLastDeletionEmptiesTheBonus) {
    rules(game).grantDeleteOne();
    // The clicks hit (1,1), (5,1) and (2,2), all occupied. A deletion disarms the bonus, so it is
    // armed again before each one; the label is hidden at 0 but still gets its text.
    for (int x : {1, 5, 2}) {
        rules(game).Bonus5Click();
        click(x, x == 2 ? 2 : 1);
    }
    EXPECT_EQ(game.state().Bonus5.Tag, 0);
    EXPECT_FALSE(game.state().Bonus5.Enabled);
    EXPECT_FALSE(game.state().LBonus5.Visible);
    EXPECT_EQ(game.state().LBonus5.Caption, "x0");
}

TEST_F(Instant, DeletingKeepsAnotherSelectedBallSelected) {
    click(2, 2);
    rules(game).grantDeleteOne();
    rules(game).Bonus5Click();
    // While armed, a click on a ball deletes it instead of selecting it, so the selection at (2,2)
    // is left as it was.
    click(9, 9);
    EXPECT_TRUE(game.state().KulkaAnim.Visible);
    EXPECT_TRUE(cell(2, 2).Selected);
    EXPECT_FALSE(cell(9, 9).Selected);

    // Deleting the selected ball ends the selection.
    rules(game).Bonus5Click();
    click(2, 2);
    EXPECT_FALSE(game.state().KulkaAnim.Visible);
    EXPECT_FALSE(cell(2, 2).Selected);
    EXPECT_TRUE(cell(2, 2).Hit);
}

TEST_F(Instant, TheSuperBonusGrantsEverything) {
    testState(game).SuperBonus.Enabled = true;
    // Starting from 30 shows that the super bonus brings the bomb points to 9 rather than adding
    // to what is there.
    rules(game).ZmienBonusBomba(30);
    script({4}); // the remove-colour grant's colour, the only draw
    rules(game).SuperBonusClick();
    EXPECT_EQ(held(), "ROTUCDXFB");
    EXPECT_EQ(game.state().BonusBomba.Tag, 9);
    EXPECT_EQ(game.state().BonusBomba.Caption, "9");
    EXPECT_EQ(game.state().Bonus1.Caption, "???");
    EXPECT_EQ(game.state().Bonus3.Tag, 1);
    EXPECT_EQ(game.state().Bonus5.Tag, 3);
    EXPECT_EQ(game.state().Bonus7.Tag, 5);
    EXPECT_EQ(random.asked, std::vector<uint32_t>{7});
    EXPECT_EQ(preview(), (std::array<int, 3>{8, 4, 8}));
    EXPECT_FALSE(game.state().SuperBonus.Enabled);
}

TEST_F(Instant, TheSuperBonusWhileTheBlackBonusRunsOnlyRestartsItsCount) {
    rules(game).grantBlack();
    // Fifty ticks bring the count from 180 to 130. The preview is then overwritten, so that black
    // balls put in a second time would show up.
    timers.advance(50000);
    setPreview(3, 3, 3);
    testState(game).SuperBonus.Enabled = true;
    rules(game).SuperBonusClick();
    EXPECT_EQ(game.state().TimerBonusBlack.Tag, 180);
    EXPECT_EQ(preview(), (std::array<int, 3>{3, 3, 3}));
}

TEST_F(Instant, TimedBonusButtonsDoNothingWhenNotOnOffer) {
    // Triple points is already running and the other two timed bonuses were not granted. Clicks on
    // the three buttons must neither start a bonus nor end the running one.
    rules(game).grantTriple();
    rules(game).Bonus4Click();
    rules(game).Bonus6Click();
    rules(game).Bonus8Click();
    EXPECT_EQ(held(), "X");
    EXPECT_EQ(game.state().TimerBonusX3.Tag, 180);
}

} // namespace
} // namespace marblix::testing
