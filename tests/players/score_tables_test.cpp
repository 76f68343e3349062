// The local score tables: results entering the own table, the best-result records, the ALL
// view over every slot, clearing, and tables that do not read.
#include <gtest/gtest.h>

#include "core/game_test_access.h"
#include "core/score_record.h"
#include "players_fixture.h"

namespace marblix::testing {
namespace {

using Rows = std::vector<std::string>;

// Plays results into the players' score tables and compares what the game shows with what the
// registry holds. A test stores tables under the slot keys, starts the run, then enters points
// with Zapisz_Wynik, or with setScore followed by Kursor_Na_Wynik, and reads both sides back as
// short texts. table() and storedTable() give rows as colours:points from index 0, while entries()
// reads the merged or online list from entry 1. Empty rows carry points too, 450 down to 0 in
// steps of 50, so a result has to beat those as well.
class ScoreTablesTest : public PlayersTest {
  protected:
    // Player 1 with this table and a game in progress.
    void startWithTable(const std::vector<std::pair<int, int>>& results) {
        // The table goes in before the start, because the tests expect the started game to show
        // it.
        storeTable("1", results);
        run->start();
    }
    Rows storedTable(std::string_view key) {
        Rows rows;
        for (int r = 0; r < 10; ++r) {
            const std::string n = std::to_string(r);
            // An empty row is told by its N value, "------", where a filled row has a date. Its
            // points still count, so an empty table begins with "-:450".
            const std::string colours =
                stored(key, "N" + n) == "------" ? "-" : stored(key, "NP" + n);
            rows.push_back(colours + ":" + stored(key, "P" + n));
        }
        return rows;
    }
    // The shown entries of the ALL or Online view as "name/colours:points".
    Rows entries() {
        Rows rows;
        // ScoreRows is read from entry 1, unlike the registry rows, which are numbered from 0.
        for (int i = 1; i <= 10; ++i) {
            const TScore& e = game().state().scores.ScoreRows[i];
            rows.push_back(e.field[1] + "/" + e.field[7] + ":" +
                           std::to_string(game().state().scores.entryPoints(i)));
        }
        return rows;
    }
};

TEST_F(ScoreTablesTest, AResultGoesBelowRowsWithEqualPoints) {
    startWithTable({{7, 900}, {5, 800}, {7, 800}, {3, 700}});
    players().Zapisz_Wynik(800);
    const Rows expected = {"7:900", "5:800", "7:800", "7:800", "3:700",
                           "-:450", "-:400", "-:350", "-:300", "-:250"};
    EXPECT_EQ(table(), expected);
    EXPECT_EQ(storedTable("1"), expected);
    EXPECT_EQ(stored("1", "N3"), " " + GameCore::todayText());
    EXPECT_EQ(game().state().scores.Lista[2][3], "    800");
}

TEST_F(ScoreTablesTest, AScoreNotAboveTheTenthRowEntersNothing) {
    startWithTable({{7, 900}, {5, 800}, {7, 800}, {3, 700}});
    // The tenth row is the empty 200 here, and a score equal to it is not enough.
    for (int score : {0, 200})
        players().Zapisz_Wynik(score);
    EXPECT_EQ(table()[9], "-:200");
    players().Zapisz_Wynik(250); // beats the tenth row, and goes below the empty 250
    EXPECT_EQ(table()[8], "-:250");
    EXPECT_EQ(table()[9], "7:250");
    // The tenth row now holds 250 itself, so the same score no longer beats it.
    players().Zapisz_Wynik(250);
    EXPECT_EQ(table()[9], "7:250");
    EXPECT_EQ(table()[8], "-:250");
}

TEST_F(ScoreTablesTest, AFinishedGameThatQualifiesIsStoredWithItsRecord) {
    startWithTable({{7, 900}});
    game().setScore(950);
    rules(game()).Kursor_Na_Wynik();
    EXPECT_TRUE(game().state().ScoreQualifies);
    game().Restart();
    EXPECT_EQ(game().state().FinalScore, 950);
    EXPECT_EQ(stored("1", "P0"), "950");
    EXPECT_EQ(stored("1", "N0"), " " + GameCore::todayText());
    EXPECT_EQ(stored("1", "P1"), "900");
    const RecordCheck record = parseScoreRecord(stored("1", "WWWScore7"), 7);
    ASSERT_TRUE(record.ok()) << recordErrorText(record.error);
    EXPECT_EQ(record.record.score, 950);
    EXPECT_EQ(record.record.name, "Gracz1");
    EXPECT_EQ(record.record.year, "1980");
    EXPECT_EQ(record.record.countryName, "Zimbabwe");
    EXPECT_EQ(record.record.countryCode, "zw");
    EXPECT_EQ(record.record.photo, (std::vector<unsigned char>{0xFF, 0xD8, 0xFF, 0xD9}));
}

// The registry as the disk has it: what each close wrote. A crash at any moment leaves the
// last of these.
class DiskRegistry : public MemoryRegistry {
  public:
    std::vector<decltype(keys)> disks;
    bool close() override {
        disks.push_back(keys);
        return MemoryRegistry::close();
    }
};

// A Restart with a qualifying score writes its result and the new game in one write: a crash
// brings back either the finished game without its result or the new game with it, never
// the finished game with its result already counted.
TEST(RestartResults, TheResultAndTheNewGameReachTheDiskTogether) {
    DiskRegistry registry;
    Session run(registry, 1);
    run.start();
    for (const int level : {0, 1}) {
        run.game.setLevel(level, false);
        run.game.setScore(950 + level);
        rules(run.game).Kursor_Na_Wynik();
        ASSERT_TRUE(run.game.state().ScoreQualifies);
        run.players.ZapiszUsera(); // the game in progress is on disk with its score
        ASSERT_EQ(registry.disks.back().at("1").at("Punkty"), std::to_string(950 + level));
        const std::size_t before = registry.disks.size();
        const std::string row = "P0"; // each result above the one before
        run.game.Restart();
        ASSERT_GT(registry.disks.size(), before) << "level " << level;
        for (std::size_t i = before - 1; i < registry.disks.size(); ++i) {
            const auto& slot = registry.disks[i].at("1");
            const bool resultIn = slot.at(row) == std::to_string(950 + level);
            const bool newGame = slot.at("Punkty") == "0";
            EXPECT_EQ(resultIn, newGame) << "level " << level << ", write " << i;
        }
        EXPECT_EQ(registry.disks.back().at("1").at(row), std::to_string(950 + level));
        // The new game goes on: the write did not freeze it as a player switch does.
        EXPECT_EQ(run.game.state().TimerTrening.Enabled, level == 1) << "level " << level;
    }
}

// One result played against one prepared registry. recordName is the value that the level writes
// to; written says whether that value must afterwards equal the record made for this score.
struct RecordCase {
    const char* name;
    std::vector<std::pair<int, int>> table;
    const char* storedRecord; // nullptr: none
    int level;
    int score;
    const char* recordName;
    bool written;
};

TEST_F(ScoreTablesTest, TheBestResultRecordIsWrittenOnlyForAFirstPlace) {
    // The empty table starts at 450, so 460, 500, 590 and 600 each take first place when no
    // results are stored. Place alone does not decide: 590 is below the stored 600 and leaves it,
    // while 600 equals it and replaces it. Text that does not read as a record holds nothing back.
    const RecordCase cases[] = {
        {"first place", {}, nullptr, 0, 500, "WWWScore7", true},
        {"second place", {{7, 900}}, nullptr, 0, 500, "WWWScore7", false},
        {"equal to the stored record", {}, "600|0|5.0|x", 0, 600, "WWWScore7", true},
        {"below the stored record", {}, "600|0|5.0|x", 0, 590, "WWWScore7", false},
        {"a record that does not read", {}, "lots|0", 0, 460, "WWWScore7", true},
        {"training", {}, nullptr, 1, 500, "WWWScore5", true},
        {"children", {}, nullptr, 2, 500, "WWWScore3", true},
    };
    for (const RecordCase& c : cases) {
        // The cases share one registry; without this, a record from the case before would still be
        // there.
        registry.keys.clear();
        storeTable("1", c.table);
        if (c.storedRecord) registry.setText("1", c.recordName, c.storedRecord);
        restart();
        game().setLevel(c.level, false);
        players().Zapisz_Wynik(c.score);
        const std::string record = stored("1", c.recordName);
        EXPECT_EQ(record == players().bestResultRecord(c.score), c.written) << c.name;
        // Levels 0, 1 and 2 write to WWWScore7, WWWScore5 and WWWScore3; a result must leave the
        // other two absent.
        for (const char* other : {"WWWScore7", "WWWScore5", "WWWScore3"}) {
            if (std::string_view(other) == c.recordName) continue;
            EXPECT_FALSE(registry.valueExists("1", other)) << c.name << " " << other;
        }
    }
}

TEST_F(ScoreTablesTest, TheGuestsResultsGoUnderTheGuestsKey) {
    startWithTable({{7, 900}});
    players().BtnUserChange(GuestSlot);
    EXPECT_EQ(table()[0], "7:900"); // the table shown before stays
    // 1000 would be first in player 1's table too, so the unchanged 900 under key 1 shows that the
    // chosen slot decides the key, not the table on display.
    players().Zapisz_Wynik(1000);
    EXPECT_EQ(storedTable("5")[0], "7:1000");
    EXPECT_EQ(storedTable("1")[0], "7:900");
    const RecordCheck record = parseScoreRecord(stored("5", "WWWScore7"), 7);
    ASSERT_TRUE(record.ok());
    EXPECT_EQ(record.record.name, "Gość");
    EXPECT_EQ(record.record.year, "-");
}

TEST_F(ScoreTablesTest, TheAllViewMergesEverySlotAboveEqualPoints) {
    storeTable("1", {{7, 800}, {5, 300}});
    storeTable("2", {{3, 800}});
    storeTable("5", {{7, 450}});
    storeTable("4", {{7, 2000}, {7, 600}});
    registry.setText("4", "P0", "lots");        // does not read: slot 4 counts as empty
    registry.setText("3", "N0", " 01-01-2011"); // no N1: no table
    registry.setInteger("3", "P0", 5000);
    run->start();
    players().UserList[2].Name = "Ola"; // names come from the slots, not from the registry
    rules(game()).BtnListClick(2);
    const Rows expected = {"Ola/3:800",    "Gracz1/7:800", "Gość/7:450",   "------/-:450",
                           "------/-:400", "------/-:350", "Gracz1/5:300", "------/-:300",
                           "------/-:250", "------/-:200"};
    EXPECT_EQ(entries(), expected);
    EXPECT_TRUE(game().state().BtnListALL.Down);
    EXPECT_FALSE(game().state().BtnListOne.Down);
}

TEST_F(ScoreTablesTest, ClearingOneLevelMovesTheOtherRowsUp) {
    startWithTable({{5, 900}, {7, 800}, {5, 700}, {3, 600}});
    game().setScore(0);
    // The argument is the colours to clear, not a row. Two rows leave, the other eight close up in
    // order, and empty rows with 0 points fill the end, not the 150 and 100 of a fresh table.
    players().WyborMenuKasuj(5);
    const Rows expected = {"7:800", "3:600", "-:450", "-:400", "-:350",
                           "-:300", "-:250", "-:200", "-:0",   "-:0"};
    EXPECT_EQ(table(), expected);
    EXPECT_EQ(storedTable("1"), expected);
    EXPECT_EQ(game().state().scores.Lista[3][9], " ");

    players().WyborMenuKasuj(7);
    EXPECT_EQ(table(), (Rows{"3:600", "-:450", "-:400", "-:350", "-:300", "-:250", "-:200", "-:0",
                             "-:0", "-:0"}));
}

TEST_F(ScoreTablesTest, ClearingAllLeavesTheEmptyTable) {
    startWithTable({{5, 900}, {7, 800}});
    game().setScore(420);
    players().KasujWszystkieWyniki();
    EXPECT_EQ(table(), (Rows{"-:450", "-:400", "-:350", "-:300", "-:250", "-:200", "-:150", "-:100",
                             "-:50", "-:0"}));
    EXPECT_EQ(storedTable("1")[0], "-:450");
    EXPECT_TRUE(game().state().ScoreQualifies);
    EXPECT_EQ(game().state().scores.Row, 1);
    game().setScore(1);
    rules(game()).Kursor_Na_Wynik();
    EXPECT_TRUE(game().state().ScoreQualifies);
    EXPECT_EQ(game().state().scores.Row, 9);
}

TEST_F(ScoreTablesTest, ATableThatDoesNotReadIsShownEmpty) {
    // Points that are no number, and numbers no game reaches.
    for (const char* points : {"12 points", "-5", "2147483647"}) {
        storeTable("1", {{7, 900}, {7, 800}});
        // P5 belongs to an empty row below both results, yet one bad value costs the whole table,
        // 900 and 800 included.
        registry.setText("1", "P5", points);
        run->start();
        EXPECT_EQ(table(), (Rows{"-:450", "-:400", "-:350", "-:300", "-:250", "-:200", "-:150",
                                 "-:100", "-:50", "-:0"}))
            << points;
    }
}

TEST_F(ScoreTablesTest, TheOnlineViewFallsBackToAllWithoutAServer) {
    startWithTable({{7, 900}});
    rules(game()).BtnListClick(1);
    EXPECT_FALSE(game().state().BtnListOnline.Down);
    EXPECT_TRUE(game().state().BtnListALL.Down);
    EXPECT_EQ(game().state().scores.view, ScoreView::All);
    EXPECT_EQ(entries()[0], "Gracz1/7:900");
}

TEST_F(ScoreTablesTest, AnOnlineWindowThatStillHoldsTheScoreIsNotFetchedAgain) {
    run->start();
    int fetches = 0;
    players().fetchOnline = [&fetches](ScoreList& list, int) {
        ++fetches;
        for (int i = 1; i <= 10; ++i) {
            list.ScoreRows[i].field[1] = "net";
            list.ScoreRows[i].field[2] = formatPoints(1000 - 100 * i);
        }
        return true;
    };
    game().setScore(50);
    rules(game()).BtnListClick(1);
    EXPECT_EQ(fetches, 1);
    EXPECT_TRUE(game().state().BtnListOnline.Down);
    EXPECT_TRUE(game().state().LOnline.Visible);
    EXPECT_EQ(game().state().scores.Row, 9); // the highest row below 50 … none: the last row
    game().setScore(650);
    rules(game()).Kursor_Na_Wynik();
    EXPECT_EQ(fetches, 1);
    EXPECT_EQ(game().state().scores.Row, 3); // 600 is entry 4
    game().setScore(1200);
    rules(game()).Kursor_Na_Wynik();
    EXPECT_EQ(fetches, 2);
}

} // namespace
} // namespace marblix::testing
