// The saved game: its texts and check sum, what a save writes, and what a load restores,
// rejects and infers.
#include <gtest/gtest.h>

#include <climits>

#include "core/game_test_access.h"
#include "core/players/saved_game.h"
#include "core/replay_play.h"
#include "players_fixture.h"

namespace marblix::testing {
namespace {

// Checks the saved game from its character codes up to a full save and load. The fixture starts a
// session for player 1; most tests then arrange a game, save it, alter single values in key "1",
// load, and compare the live state. A load refuses a game whose values do not read, whose check
// sum differs, or whose colours or scores are impossible, and a refused game leaves score 0. Tests
// that aim at a later check must therefore recompute the check sum after their change. The last
// test plays the stored replay in a separate game.
TEST(SavedGameCodec, NumbersBecomeCharactersFromAt) {
    EXPECT_EQ(encodeCode(0), '@');
    EXPECT_EQ(encodeCode(1), 'A');
    EXPECT_EQ(encodeCode(8), 'H');
    // A code is the number plus 64, so -32 gives 32, the space; 0 gives 64, the '@'.
    EXPECT_EQ(encodeCode(-32), ' ');
    // From -64 to 191 the codes run from 0 to 255, so each 8-bit character is tried once.
    for (int n = -64; n < 192; ++n)
        EXPECT_EQ(decodeCode(encodeCode(n)), n);
    // Above 127 the 8-bit code counts, never a negative char.
    EXPECT_EQ(codeSum("\xA3\xFF", 2), 163 + 255);
}

TEST(SavedGameCodec, CheckSumRunsOverFixedPositionsAndWraps) {
    // The fixed lengths are 81 characters for the board, 94 for the undo text and 13 for the
    // panel.
    const std::string board(81, '@'), undo(94, '@'), panel(13, ' ');
    // '@' counts 64 and a space 32, so this is 5184 + 6016 + 416 = 11616.
    const int32_t codes = 81 * 64 + 94 * 64 + 13 * 32;
    EXPECT_EQ(checkSum(100, 40, board, undo, panel), 140 + codes);
    // Characters past the fixed lengths are ignored; missing ones count 0.
    EXPECT_EQ(checkSum(0, 0, board + "ZZ", undo, panel), codes);
    // One missing cell takes away 64 and the empty undo text 6016, which leaves 5536.
    EXPECT_EQ(checkSum(0, 0, board.substr(0, 80), "", panel), codes - 64 - 94 * 64);
    // 32-bit arithmetic with wrap-around.
    EXPECT_EQ(checkSum(INT_MAX, 1, "", "", ""), INT_MIN);
}

// The helpers that change stored characters use key "1" in every case, while load() follows the
// current player, so the two agree only as long as player 1 stays selected.
class SavedGameTest : public PlayersTest {
  protected:
    void SetUp() override { run->start(); }
    void save() { players().ZapiszUsera(); }
    void load() { players().WczytajUsera(players().CurrentUser); }
    // One stored character changed by hand.
    void setChar(std::string_view name, std::size_t position, char c) {
        // The value is read and written as raw bytes, since codes above 127 occur in it. The
        // position must lie within the stored text.
        std::string text = registry.readBytes("1", name);
        text[position] = c;
        registry.writeBytes("1", name, text);
    }
    // Raises one character by one, such as '@' to 'A', which shifts the sum of the codes by 1 and
    // leaves the stored check sum behind.
    void tamper(std::string_view name, std::size_t position) {
        setChar(name, position, static_cast<char>(registry.readBytes("1", name)[position] + 1));
    }
};

TEST_F(SavedGameTest, PanelTextHoldsPreviewAndBonuses) {
    run->setPreview(3, 8, 0);
    testState(game()).Bonus1.Enabled = true;
    testState(game()).Bonus3.Enabled = true;
    // Stored as 99 + 64 = 163, the \xA3 in the expected text.
    testState(game()).Bonus3.Tag = 99;
    testState(game()).Bonus7.Enabled = true;
    testState(game()).Bonus7.Tag = 4;
    // An armed bonus is disabled but still held, so deletionArmed has to make the save write its
    // count, 2, as 'B'.
    testState(game()).Bonus5.Enabled = false; // armed: waiting for its target
    testState(game()).panel.deletionArmed = true;
    testState(game()).Bonus5.Tag = 2;
    testState(game()).Bonus4.Enabled = true;
    // The tripling bonus is stored through its timer: 150 + 64 = 214, which is \xD6.
    testState(game()).TimerBonusX3.Tag = 150;
    testState(game()).SuperBonus.Enabled = true;
    // Counting from 0, positions 0 to 2 hold the preview 3, 8, 0 as "CH@". Then come Bonus1 at 3,
    // Bonus3 at 5, Bonus7 at 7, Bonus5 at 8, the tripling timer at 9 and SuperBonus at 12. The
    // order does not follow the bonus numbers, and a space marks a bonus that is not held.
    EXPECT_EQ(encodePanel(game()), std::string("CH@A ") + "\xA3" + " DB" + "\xD6" + "  A");
}

// The open shop shows the bonuses it offers as enabled buttons; a save then keeps only what
// the player holds, so a game saved and loaded with the shop open gets nothing for free.
TEST_F(SavedGameTest, TheShopsOffersAreNotSavedAsHeld) {
    rules(game()).grantUndo();
    rules(game()).ZmienBonusBomba(20);
    // Taken before the shop opens, so it holds only what the player owns. The comparison at the
    // end skips the first three characters, which are the preview.
    const std::string closed = encodePanel(game());
    ASSERT_TRUE(game().pressButton("BonusBomba")); // armed
    ASSERT_TRUE(game().pressButton("BonusBomba")); // the shop opens
    // Bonus2 must really be on offer and enabled here, or the unchanged panel text would prove
    // nothing.
    ASSERT_TRUE(game().onOffer(game().state().Bonus2));
    ASSERT_TRUE(game().state().Bonus2.Enabled);
    // The shop took no point; only the bomb's draw is new, and it is not saved.
    EXPECT_EQ(encodePanel(game()).substr(3), closed.substr(3));
}

TEST_F(SavedGameTest, AGameComesBackAsItWasSaved) {
    run->setBoard({"12345678.", ".........", "....7....", ".........", ".........", ".........",
                   ".........", ".........", "........8"});
    run->setPreview(2, 6, 1);
    game().setScore(1234);
    // The entries repeat the codes 0 to 8, so a shifted or shortened copy would not match, and
    // each one is a colour a cell can have.
    for (std::size_t i = 0; i < 94; ++i)
        testState(game()).UndoSnapshot[i] = static_cast<uint8_t>(i % 9);
    testState(game()).UndoScore = 777;
    testState(game()).Bonus2.Enabled = true;
    testState(game()).Bonus9.Enabled = true;
    testState(game()).Bonus3.Enabled = true;
    testState(game()).Bonus3.Tag = 99; // stored above 127
    testState(game()).panel.deletionArmed = true;
    testState(game()).Bonus5.Tag = 3;
    rules(game()).grantBlack();
    testState(game()).TimerBonusBlack.Tag = 75;
    // The bomb gets a count and is enabled, so that its absence after the load can be seen.
    testState(game()).BonusBomba.Tag = 6;
    testState(game()).BonusBomba.Enabled = true;
    const std::string board = boardText(game().state().board);
    // Copied by value, so the comparison does not need the old game after the restart.
    const auto undo = game().state().UndoSnapshot;
    save();

    // A restart and not just load(), so nothing can survive in the live game without having been
    // stored.
    restart();
    EXPECT_EQ(boardText(game().state().board), board);
    // The black bonus took preview slots 1 and 3.
    EXPECT_EQ((std::array<int, 3>{game().state().KNew1.Tag, game().state().KNew2.Tag,
                                  game().state().KNew3.Tag}),
              (std::array<int, 3>{8, 6, 8}));
    // Tag is the colour and Glyph the picture shown for it; the load has to set both.
    EXPECT_EQ(game().state().KNew2.Glyph, 6);
    EXPECT_EQ(game().score(), 1234);
    EXPECT_EQ(game().state().Punkty.Caption, "1234");
    EXPECT_EQ(game().state().UndoSnapshot, undo);
    EXPECT_EQ(game().state().UndoScore, 777);
    EXPECT_TRUE(game().state().Bonus2.Enabled);
    EXPECT_TRUE(game().state().Bonus9.Enabled);
    EXPECT_TRUE(game().state().Bonus3.Enabled);
    EXPECT_EQ(game().state().Bonus3.Tag, 99);
    // The armed deletion comes back enabled with its count.
    EXPECT_TRUE(game().state().Bonus5.Enabled);
    EXPECT_EQ(game().state().Bonus5.Tag, 3);
    EXPECT_EQ(game().state().LBonus5.Caption, "x3");
    EXPECT_TRUE(game().state().LBonus5.Visible);
    EXPECT_TRUE(game().state().Bonus8.Enabled);
    EXPECT_TRUE(game().state().TimerBonusBlack.Enabled);
    EXPECT_EQ(game().state().TimerBonusBlack.Tag, 75);
    EXPECT_FALSE(game().state().Bonus1.Enabled);
    EXPECT_FALSE(game().state().Bonus4.Enabled);
    // The bomb is never part of a saved game.
    EXPECT_EQ(game().state().BonusBomba.Tag, 0);
    EXPECT_EQ(game().state().BonusBomba.Caption, "0");
    EXPECT_FALSE(game().state().BonusBomba.Enabled);
    for (int k = 1; k <= CellTotal; ++k) {
        EXPECT_FALSE(game().state().board.BoardCells[k].Selected);
        EXPECT_FALSE(game().state().board.BoardCells[k].Moving);
    }
}

TEST_F(SavedGameTest, SavingFreezesTheGameAndWritesTheCheckSum) {
    // The clock is started first, otherwise finding it stopped after the save would show nothing.
    marblix::GameTestAccess::setTimer(game(), testState(game()).TimerTrening, true);
    rules(game()).grantTriple();
    save();
    EXPECT_FALSE(game().state().TimerTrening.Enabled);
    EXPECT_FALSE(game().state().TimerBonusX3.Enabled);
    // Captured after the save from the frozen game, so its texts and check sum must equal those
    // just written.
    const SavedGame now = SavedGame::capture(game());
    // The value read is optional, so a missing Tavrel fails here just as a wrong one does.
    EXPECT_EQ(registry.readInteger("1", "Tavrel"), now.Tavrel);
    EXPECT_EQ(registry.readBytes("1", "SaveP"), now.SaveP);
    EXPECT_EQ(registry.readBytes("1", "SaveB"), now.SaveB);
    EXPECT_EQ(registry.readInteger("1", "Punkty"), game().score());
    EXPECT_EQ(registry.readInteger(RootKey, "LastUser"), 1);
}

TEST_F(SavedGameTest, AChangedCharacterRejectsTheGame) {
    run->setBoard({"1111.....", ".........", ".........", ".........", ".........", ".........",
                   ".........", ".........", "........."});
    run->setPreview(2, 3, 4);
    game().setScore(500);
    testState(game()).TimerTrening.Tag = 0;
    save();
    tamper("SaveP", 40); // an empty cell now holds colour 1

    // A different board is put on screen after the save, to tell which of the two is left after
    // the refused load.
    run->setBoard({"5........", ".........", ".........", ".........", ".........", ".........",
                   ".........", ".........", "........."});
    load();
    // The board on screen stays, the preview drops onto it, and the score is 0.
    EXPECT_EQ(run->balls(), 1 + 3);
    // Colour 5 belongs to the board on screen; the saved board had colour 1 in this cell. The ball
    // count alone would not tell them apart so clearly.
    EXPECT_EQ(game().state().board.cell(1, 1).Colour, 5);
    EXPECT_EQ(game().score(), 0);
    EXPECT_EQ(game().state().Level, 0);
}

TEST_F(SavedGameTest, MissingOrBrokenValuesRejectTheGame) {
    for (const char* name : {"PktC", "Punkty", "Tavrel"}) {
        save();
        // A refused load sets the score to 0, so each round needs a fresh score for the next
        // refusal to show.
        game().setScore(300);
        save();
        // "12x" begins with digits but is not a number, and the load must not settle for the 12.
        registry.setText("1", name, "12x");
        load();
        EXPECT_EQ(game().score(), 0) << name;
    }
    save();
    registry.erase("1", "SaveB");
    load();
    EXPECT_EQ(game().score(), 0);
    // A check sum of 0 is a check sum like any other: it does not match this game.
    game().setScore(300);
    save();
    // Makes sure that 0 is a wrong check sum for this game; otherwise the load below would be
    // right to accept it.
    ASSERT_NE(registry.readInteger("1", "Tavrel"), std::optional<int32_t>(0));
    registry.setInteger("1", "Tavrel", 0);
    load();
    EXPECT_EQ(game().score(), 0) << "a saved game with check sum 0";
}

TEST_F(SavedGameTest, ACheckSumThatMatchesCodesNoBallHasIsRejected) {
    save();
    setChar("SaveP", 0, static_cast<char>(64 + 20)); // colour 20
    const std::string p = registry.readBytes("1", "SaveP");
    const std::string c = registry.readBytes("1", "SaveC");
    const std::string b = registry.readBytes("1", "SaveB");
    // The check sum is made to fit the changed board, so only the test of the colours can still
    // refuse the game. The arguments are the score, the undo score, the board, the undo text and
    // the panel.
    registry.setInteger("1", "Tavrel",
                        checkSum(*registry.readInteger("1", "Punkty"),
                                 *registry.readInteger("1", "PktC"), p, c, b));
    game().setScore(50);
    load();
    EXPECT_EQ(game().score(), 0);
    for (int k = 1; k <= CellTotal; ++k)
        EXPECT_LE(game().state().board.BoardCells[k].Colour, 8);
}

// A game whose check sum matches but whose scores no game can reach is refused whole: nothing
// of it stays, its undo score included, so the score counter never adds past 32 bits.
TEST_F(SavedGameTest, ScoresNoGameCanReachRejectTheGameAndLeaveNothing) {
    const struct {
        const char* what;
        // punkty is the score and pktc the undo score, in the order checkSum takes them.
        int32_t punkty;
        int32_t pktc;
        bool accepted;
    } cases[] = {
        {"the highest stored score", MaxStoredScore, MaxStoredScore, true},
        {"a score near the 32-bit limit", INT_MAX - 5, 10, false},
        {"an undo score near the 32-bit limit", 10, INT_MAX - 5, false},
        {"a negative score", -1, 0, false},
        {"a negative undo score", 0, INT_MIN, false},
    };
    for (const auto& c : cases) {
        game().setScore(40);
        testState(game()).UndoScore = 30;
        save();
        registry.setInteger("1", "Punkty", c.punkty);
        registry.setInteger("1", "PktC", c.pktc);
        // Near the 32-bit limit the sum may wrap, but the load wraps the same way and finds a
        // match, so it is the range of the scores that decides.
        registry.setInteger("1", "Tavrel",
                            checkSum(c.punkty, c.pktc, registry.readBytes("1", "SaveP"),
                                     registry.readBytes("1", "SaveC"),
                                     registry.readBytes("1", "SaveB")));
        // Neither the saved value nor 0, so a refused load is seen to clear the live undo score
        // and not merely leave it alone.
        testState(game()).UndoScore = 123;
        load();
        if (c.accepted) {
            EXPECT_EQ(game().score(), c.punkty) << c.what;
            EXPECT_EQ(game().state().UndoScore, c.pktc) << c.what;
        } else {
            EXPECT_EQ(game().score(), 0) << c.what;
            EXPECT_EQ(game().state().UndoScore, 0) << c.what;
        }
    }
}

TEST_F(SavedGameTest, ARefusedGameLeavesNotItsUndoScore) {
    testState(game()).UndoScore = 70;
    save();
    // Still within 32 bits, so the value reads as a number and the refusal comes from the check
    // sum.
    registry.setInteger("1", "PktC", 2'000'000'000); // the check sum no longer matches
    load();
    EXPECT_EQ(game().score(), 0);
    EXPECT_EQ(game().state().UndoScore, 0);
}

TEST_F(SavedGameTest, ASaveDuringALongActionKeepsTheOldPanelAndScore) {
    game().setScore(100);
    save();
    // Disabling the main controls stands for the long action during which a save keeps the stored
    // panel and score.
    rules(game()).setMainEnabled(false);
    save(); // nothing changed: still accepted
    rules(game()).setMainEnabled(true);
    load();
    EXPECT_EQ(game().score(), 100);

    rules(game()).setMainEnabled(false);
    game().setScore(180);
    save();
    // The live score is 180, but the save leaves the 100 of the earlier save in place.
    EXPECT_EQ(registry.readInteger("1", "Punkty"), 100);
    rules(game()).setMainEnabled(true);
    load();
    // The kept 100 no longer agrees with what the second save wrote, so the game is refused and
    // neither 100 nor 180 comes back.
    EXPECT_EQ(game().score(), 0);
}

// One saved position and what a load must infer from it: clock is what the save stores, while
// level, clockRuns and seconds are expected afterwards.
struct LevelCase {
    const char* name;
    const char* firstRow; // the rest of the board is empty
    std::array<int, 3> preview;
    int clock; // seconds on the clock when saved
    int level;
    bool clockRuns;
    int seconds;
};

TEST_F(SavedGameTest, TheLevelFollowsTheHighestColourAndTheClockResumes) {
    // Level 0 plays with seven colours, level 1 with five and level 2 with three, so the highest
    // colour on the board or in the preview gives the level. Colour 6 means level 0, and a 5 in
    // the preview alone is enough for level 1. Black, colour 8, tells nothing about the level, and
    // a board of only black balls gives 0.
    const LevelCase cases[] = {
        {"seven colours", "1234567..", {1, 2, 3}, 0, 0, false, 0},
        {"six colours", "123456...", {1, 2, 3}, 0, 0, false, 0},
        {"normal with a draw's countdown", "1234567..", {1, 1, 1}, 120, 0, true, 120},
        {"training", "12345....", {1, 2, 3}, 600, 1, true, 600},
        {"training, time running out", "1234.....", {1, 2, 3}, 37, 1, true, 37},
        {"training told by the preview", "123......", {5, 1, 1}, 200, 1, true, 200},
        {"children", "123......", {1, 2, 3}, 0, 2, false, 0},
        {"only black balls", "88.......", {0, 0, 0}, 0, 0, false, 0},
    };
    for (const LevelCase& c : cases) {
        run->setBoard({c.firstRow, ".........", ".........", ".........", ".........", ".........",
                       ".........", ".........", "........."});
        run->setPreview(c.preview[0], c.preview[1], c.preview[2]);
        testState(game()).TimerTrening.Tag = c.clock;
        save();
        // Without UserLevel the load has only the colours to go by.
        registry.removeValue("1", "UserLevel"); // saved by a version that kept no level
        restart();
        EXPECT_EQ(game().state().Level, c.level) << c.name;
        // 7 - 2 * level gives 7, 5 and 3 colours for levels 0, 1 and 2.
        EXPECT_EQ(game().state().ColourCount, 7 - 2 * c.level) << c.name;
        EXPECT_EQ(game().state().TimerTrening.Enabled, c.clockRuns) << c.name;
        EXPECT_EQ(game().state().TimerTrening.Tag, c.seconds) << c.name;
        EXPECT_TRUE((c.level == 0   ? game().state().BtnLevel1
                     : c.level == 1 ? game().state().BtnLevel2
                                    : game().state().BtnLevel3)
                        .Down)
            << c.name;
    }
}

TEST_F(SavedGameTest, TheSavedLevelWinsWhereTheColoursFitIt) {
    const struct {
        const char* name;
        int savedLevel;       // the level the game was played at
        const char* firstRow; // the rest of the board is empty
        const char* stored;   // UserLevel as found on loading
        // Five colours with a stored "0" stay at level 0, though the colours alone would give 1. A
        // stored "2" allows only three colours, so with five the load infers 1. "7" and "soon" are
        // no levels, and the colours decide again.
        int level;
    } cases[] = {
        {"normal game of five colours so far", 0, "12345....", "0", 0},
        {"normal game of three colours so far", 0, "123......", "0", 0},
        {"training game of three colours so far", 1, "123......", "1", 1},
        {"children", 2, "123......", "2", 2},
        {"a level the colours cannot have", 2, "12345....", "2", 1},
        {"out of range", 0, "1234567..", "7", 0},
        {"unreadable", 0, "12345....", "soon", 1},
    };
    for (const auto& c : cases) {
        game().setLevel(c.savedLevel, true);
        run->setBoard({c.firstRow, ".........", ".........", ".........", ".........", ".........",
                       ".........", ".........", "........."});
        // The colours 1 to 3 exist at each level, so the preview never contradicts the stored one.
        run->setPreview(1, 2, 3);
        save();
        // Replaces the level after the save, which has just written the real one.
        registry.setText("1", "UserLevel", c.stored);
        restart();
        EXPECT_EQ(game().state().Level, c.level) << c.name;
        EXPECT_EQ(game().state().ColourCount, 7 - 2 * c.level) << c.name;
    }
}

TEST_F(SavedGameTest, ARejectedGameKeepsARunningCountdownAtTheNormalLevel) {
    game().setLevel(1, true);
    testState(game()).TimerTrening.Tag = 90;
    save();
    // One changed undo character is enough to refuse the whole game.
    tamper("SaveC", 3);
    load();
    EXPECT_EQ(game().state().Level, 0);
    // The check sum covers two scores and three texts but not the clock, so the refused game loses
    // its level while the 90 seconds run on.
    EXPECT_TRUE(game().state().TimerTrening.Enabled);
    EXPECT_EQ(game().state().TimerTrening.Tag, 90);
}

TEST_F(SavedGameTest, AClockValueNoGameHasIsIgnored) {
    run->setBoard({"1234567..", ".........", ".........", ".........", ".........", ".........",
                   ".........", ".........", "........."});
    // A negative number, one far too large and a text that is no number are all treated as no
    // clock.
    for (const char* stored : {"-5", "99999999", "soon"}) {
        // Saving again in each round writes a valid game, so only TB1 is wrong when it is loaded.
        save();
        registry.setText("1", "TB1", stored);
        load();
        EXPECT_EQ(game().state().TimerTrening.Tag, 0) << stored;
        EXPECT_FALSE(game().state().TimerTrening.Enabled) << stored;
    }
}

} // namespace
} // namespace marblix::testing

namespace marblix::testing {
namespace {

// The game's replay is saved beside it as SaveR: it plays to the saved game, and after a load
// the game goes on recording it. A save without one records nothing until the next game.
TEST_F(SavedGameTest, TheReplayIsSavedBesideTheGameAndGoesOnAfterALoad) {
    game().startUp(); // the window shows: the frames run
    run->timers.advance(100);
    game().pressButton("BtnRestart");
    run->timers.advance(300);
    // The test does not know where the new game put its balls, so it looks for the first occupied
    // cell.
    int ball = 1;
    while (game().state().board.BoardCells[ball].Colour == 0)
        ++ball;
    // If the first ball is found on cell 81, the cells before it are all empty and cell 1 can be
    // the target.
    const int empty = ball == 81 ? 1 : 81;
    // The first click picks up the ball and the second names its target, which makes two recorded
    // inputs.
    game().clickCell(cellX(ball), cellY(ball));
    game().clickCell(cellX(empty), cellY(empty));
    run->timers.advance(4000);
    ASSERT_FALSE(game().replayText().empty());
    save();
    const std::string replay = stored("1", "SaveR");

    const ReplayRead read = readReplay(replay);
    ASSERT_TRUE(read.replay) << read.error;
    // The two clicks and the freeze made by the save. The restart button is not among them, since
    // it begins the recording.
    ASSERT_EQ(read.replay->inputs.size(), 3u);
    EXPECT_EQ(read.replay->inputs.back().kind, ReplayInput::Kind::Freeze);
    // A separate game fed only with the replay must reach the same board and score, which shows
    // that the replay holds all it needs.
    HeadlessGame again;
    ASSERT_EQ(playReplay(again.game(), *read.replay), "");
    EXPECT_EQ(boardText(again.game().state().board), boardText(game().state().board));
    EXPECT_EQ(again.game().score(), game().score());

    restart();
    const ReplayRead goneOn = readReplay(game().replayText());
    ASSERT_TRUE(goneOn.replay) << goneOn.error;
    // The start is unchanged, so the load has continued the old recording and not begun a new one.
    EXPECT_EQ(goneOn.replay->start, read.replay->start);
    ASSERT_EQ(goneOn.replay->inputs.size(), 4u) << "the saved inputs and the load";
    EXPECT_EQ(goneOn.replay->inputs.back().kind, ReplayInput::Kind::Load);
    HeadlessGame loaded;
    // The recorded load must play as well, and lead to the board the restarted game shows.
    ASSERT_EQ(playReplay(loaded.game(), *goneOn.replay), "");
    EXPECT_EQ(boardText(loaded.game().state().board), boardText(game().state().board));

    registry.writeString("1", "SaveR", "");
    restart();
    EXPECT_EQ(game().replayText(), "");
}

} // namespace
} // namespace marblix::testing
