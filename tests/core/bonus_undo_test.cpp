// Undo: the 94-byte snapshot taken before every accepted move, and its restore.
#include <gtest/gtest.h>

#include "bonus_fixture.h"
#include "core/game_test_access.h"

namespace marblix::testing {
namespace {

const Picture LineBoard = {
    "1.......3", ".........", ".........", ".........", "2222.2...",
    ".........", ".........", ".........", "4...2...5",
};

class Undo : public BonusTest {
  protected:
    // Moving the 2 at (5, 9) up to (5, 5) completes a row of six.
    void moveIntoTheLine() {
        click(5, 9);
        click(5, 5);
    }
};

TEST_F(Undo, TheSnapshotRecordsBoardPreviewScoreAndPanel) {
    setBoard(LineBoard);
    setPreview(3, 0, 8);
    game.setScore(1234);
    testState(game).Bonus1.Enabled = true;
    testState(game).Bonus2.Enabled = true;
    rules(game).grantTwoMoves();
    rules(game).grantUndo();
    testState(game).Bonus7.Enabled = true;
    testState(game).Bonus7.Tag = 4;
    testState(game).Bonus5.Tag = 5; // armed: disabled, flat
    testState(game).panel.deletionArmed = true;
    testState(game).Bonus4.Enabled = true;
    testState(game).TimerBonusX3.Tag = 300;  // the low byte is kept
    testState(game).TimerBonusOOOO.Tag = 20; // Bonus6 not enabled: not recorded
    testState(game).Bonus8.Enabled = true;
    testState(game).TimerBonusBlack.Tag = 170;
    testState(game).SuperBonus.Enabled = true;

    rules(game).ZapiszCofnij();

    std::array<uint8_t, 94> expected{};
    for (int k = 1; k <= 81; ++k)
        expected[k - 1] = static_cast<uint8_t>(codeOf(LineBoard[(k - 1) / 9][(k - 1) % 9]));
    const std::pair<int, int> panel[] = {{81, 3}, {82, 0},   {83, 8}, {84, 1}, {85, 1},
                                         {86, 1}, {87, 1},   {88, 4}, {89, 5}, {90, 44},
                                         {91, 0}, {92, 170}, {93, 1}};
    for (auto [index, value] : panel)
        expected[index] = static_cast<uint8_t>(value);
    for (int i = 0; i < 94; ++i)
        EXPECT_EQ(game.state().UndoSnapshot[i], expected[i]) << "byte " << i;
    EXPECT_EQ(game.state().UndoScore, 1234);
}

// Counts and tags of bonuses that are not held are not recorded.
TEST_F(Undo, BonusesNotHeldRecordZero) {
    testState(game).Bonus3.Tag = 99; // two moves in use
    testState(game).Bonus7.Tag = 3;
    testState(game).Bonus5.Tag = 4;
    testState(game).TimerBonusX3.Tag = 100;
    testState(game).TimerBonusOOOO.Tag = 10;
    testState(game).TimerBonusBlack.Tag = 50;
    rules(game).ZapiszCofnij();
    for (int i = 84; i <= 93; ++i)
        EXPECT_EQ(game.state().UndoSnapshot[i], 0) << "byte " << i;
}

TEST_F(Undo, OnlyAnAcceptedMoveTakesTheSnapshot) {
    setBoard(LineBoard);
    game.setScore(40);
    rules(game).grantOtherColours();
    rules(game).Bonus2Click(); // bonus actions take none
    EXPECT_EQ(game.state().UndoSnapshot, (std::array<uint8_t, 94>{}));

    click(1, 1);
    click(1, 3);
    const std::array<uint8_t, 94> taken = game.state().UndoSnapshot;
    EXPECT_EQ(taken[0], 1);
    EXPECT_EQ(taken[2], 0);
    EXPECT_EQ(game.state().UndoScore, 40);
    settle();

    // A refused move keeps the last snapshot: (1, 1) is walled in.
    setBoard({"12.......", "2........", ".........", ".........", ".........", ".........",
              ".........", ".........", "........."});
    click(1, 1);
    click(5, 5);
    EXPECT_TRUE(game.state().board.MoveRefused);
    EXPECT_EQ(game.state().UndoSnapshot, taken);
}

// The move's line, its points and the bonuses it granted are taken back; the panel returns to
// what the snapshot recorded.
TEST_F(Undo, RestoringPutsBackTheMoveItsLineAndThePanel) {
    setBoard(LineBoard);
    setPreview(3, 4, 5);
    game.setScore(500);
    rules(game).grantUndo();
    script({3});
    rules(game).grantRemoveColour();
    rules(game).grantTriple();
    testState(game).TimerBonusX3.Tag = 100;
    rules(game).ZmienBonusBomba(7);

    moveIntoTheLine();
    settle();
    ASSERT_EQ(cell(1, 5).Colour, 0);
    ASSERT_EQ(game.score(), 500 + 2 * 6 * 3);
    ASSERT_TRUE(game.state().Bonus1.Enabled);
    const std::array<uint8_t, 94> snapshot = game.state().UndoSnapshot;
    testState(game).LBonus4.Caption = "(1:39)";

    rules(game).Bonus9Click();
    EXPECT_EQ(board(), pictureText(LineBoard));
    EXPECT_EQ(preview(), (std::array<int, 3>{3, 4, 5}));
    EXPECT_EQ(game.state().KNew1.Glyph, 3);
    EXPECT_EQ(game.score(), 500);
    EXPECT_EQ(game.state().Punkty.Caption, "500");
    EXPECT_EQ(held(), "CX");
    EXPECT_EQ(game.state().Bonus7.Tag, 4);
    EXPECT_EQ(game.state().ImageBonus7.Code, 4);
    EXPECT_TRUE(game.state().ImageBonus7.Visible);
    EXPECT_EQ(game.state().TimerBonusX3.Tag, 100);
    EXPECT_TRUE(game.state().LBonus4.Visible);
    EXPECT_EQ(game.state().LBonus4.Caption, "(1:39)"); // until the next tick
    // The undo bonus itself is not given back, and the bomb is emptied.
    EXPECT_FALSE(game.state().Bonus9.Enabled);
    EXPECT_EQ(game.state().BonusBomba.Tag, 0);
    EXPECT_EQ(game.state().BonusBomba.Caption, "0");
    EXPECT_FALSE(game.state().BonusBomba.Enabled);
    EXPECT_EQ(game.state().UndoSnapshot, snapshot);

    // Without a move in between, a second undo restores the same position.
    game.setScore(9);
    setBoard(LineBoard);
    cell(9, 9).Colour = 0;
    rules(game).grantUndo();
    rules(game).Bonus9Click();
    EXPECT_EQ(board(), pictureText(LineBoard));
    EXPECT_EQ(game.score(), 500);
}

TEST_F(Undo, TheRandomBonusComesBackWithOneQuestionMark) {
    setBoard(LineBoard);
    testState(game).Bonus1.Enabled = true;
    testState(game).Bonus1.Caption = "???";
    rules(game).grantUndo();
    rules(game).ZapiszCofnij();
    rules(game).Bonus9Click();
    EXPECT_TRUE(game.state().Bonus1.Enabled);
    EXPECT_EQ(game.state().Bonus1.Caption, "?");
}

TEST_F(Undo, TwoMovesInUseAtTheMoveAreNotRecorded) {
    setBoard(LineBoard);
    rules(game).grantTwoMoves();
    rules(game).Bonus3Click();
    rules(game).grantUndo();
    rules(game).ZapiszCofnij();
    rules(game).Bonus9Click();
    EXPECT_EQ(game.state().Bonus3.Tag, 0);
    EXPECT_FALSE(game.state().Bonus3.Enabled);
    const int before = balls();
    rules(game).Nowe();
    EXPECT_EQ(balls(), before + 3);
}

// An undo straight after the line, while its balls still vanish, keeps them.
TEST_F(Undo, RestoredBallsDoNotVanishAfterwards) {
    setBoard(LineBoard);
    rules(game).grantUndo();
    moveIntoTheLine();
    startFrames();
    while (rules(game).moveInProgress())
        timers.advance(20);
    timers.advance(300); // the vanish has started
    ASSERT_GT(cell(1, 5).VanishSize, 0);
    rules(game).Bonus9Click();
    settle();
    EXPECT_EQ(board(), pictureText(LineBoard));
}

// A timed bonus that started after the snapshot stops with the undo.
TEST_F(Undo, TimedBonusesStartedAfterTheSnapshotStop) {
    setBoard(LineBoard);
    setPreview(2, 2, 2);
    rules(game).grantUndo();
    rules(game).ZapiszCofnij();
    rules(game).grantFour();
    rules(game).grantBlack();
    rules(game).grantTriple();
    rules(game).Bonus9Click();
    for (const TimerModel* t : {&testState(game).TimerBonusX3, &testState(game).TimerBonusOOOO,
                                &testState(game).TimerBonusBlack})
        EXPECT_FALSE(t->Enabled) << timerName(t->id);
    EXPECT_EQ(held(), "");
    EXPECT_EQ(preview(), (std::array<int, 3>{2, 2, 2}));
    // Lines of four are no longer enough.
    setBoard({".........", ".........", ".........", ".........", "333......", ".........",
              ".........", ".........", "........."});
    EXPECT_FALSE(rules(game).Trafiony(4, 5, 3));
}

// An armed bomb with its shop open, and an armed deletion, are disarmed: their points and
// counts are replaced by the snapshot's.
TEST_F(Undo, TheBombAndTheDeletionAreDisarmed) {
    setBoard(LineBoard);
    rules(game).grantDeleteOne();
    rules(game).grantUndo();
    rules(game).ZapiszCofnij();
    rules(game).Bonus5Click();
    ASSERT_EQ(game.state().Bonus5.Style, ButtonStyle::btFlat);
    rules(game).ZmienBonusBomba(20);
    rules(game).BonusBombaClick();
    rules(game).BonusBombaClick(); // the shop opens
    ASSERT_EQ(game.state().Bonus2.Cursor, CursorKind::SizeAll);

    rules(game).Bonus9Click();
    EXPECT_FALSE(game.state().BonusBomba.Down);
    EXPECT_FALSE(game.state().ImageBonusBomba.Visible);
    EXPECT_EQ(game.state().boardCursor, CursorKind::Hand);
    EXPECT_EQ(game.state().Bonus2.Cursor, CursorKind::Hand);
    EXPECT_FALSE(game.state().Bonus2.Enabled);
    EXPECT_EQ(game.state().Bonus4.Cursor, CursorKind::No);
    EXPECT_EQ(game.state().Bonus5.Style, ButtonStyle::btNormal);
    EXPECT_TRUE(game.state().Bonus5.Enabled); // armed at the snapshot: its count is back
    EXPECT_EQ(game.state().Bonus5.Tag, 3);
    EXPECT_EQ(game.state().LBonus5.Caption, "x3");

    // The next board click selects, neither fires nor deletes.
    click(1, 1);
    EXPECT_TRUE(game.state().KulkaAnim.Visible);
    EXPECT_FALSE(cell(1, 1).Hit);
    EXPECT_EQ(cell(1, 1).VanishSize, 0);
}

TEST_F(Undo, OnOfferTheUndoButtonIsBoughtInstead) {
    setBoard(LineBoard);
    rules(game).ZapiszCofnij();
    setBoard({".........", ".........", ".........", ".........", ".........", ".........",
              ".........", ".........", "1........"});
    rules(game).ZmienBonusBomba(14);
    rules(game).BonusBombaClick();
    rules(game).BonusBombaClick();
    ASSERT_EQ(game.state().Bonus9.Cursor, CursorKind::SizeAll);
    rules(game).Bonus9Click();
    EXPECT_EQ(balls(), 1);
    EXPECT_TRUE(game.state().Bonus9.Enabled);
    EXPECT_EQ(game.state().BonusBomba.Tag, 1);
}

} // namespace
} // namespace marblix::testing
