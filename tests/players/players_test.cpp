// The players: the root key and the player keys, a first run, the guest, the shared settings
// and what damaged values cost.
#include <gtest/gtest.h>

#include "core/countries.h"
#include "core/game_test_access.h"
#include "core/players/saved_game.h"
#include "core/text/codec.h"
#include "core/translate.h"
#include "players_fixture.h"

namespace marblix::testing {
namespace {

// Checks how the player slots, their names and years, and the shared settings pass between the
// live game and the registry. The tests share one pattern: put values into the registry, start a
// session, act through players(), then compare both the live state and the stored texts. A restart
// over the same registry shows whether a value was really kept or only lived in memory. The order
// matters, because a start reads the registry and may write defaults back, so damaged or partial
// values must be in place before it.
int countryRow(std::string_view name) {
    return findCountryByName(name);
}

TEST_F(PlayersTest, AFreshAccountStartsWithPlayerOneAndAnEmptyTable) {
    // With no keys at all, each value checked below is one that start() had to supply itself.
    registry.keys.clear();
    run->start("EN");
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(players().UserList[i].Name, "Gracz" + std::to_string(i));
        EXPECT_EQ(players().UserList[i].Year, "1980");
    }
    EXPECT_EQ(players().CurrentUser, 1);
    EXPECT_EQ(players().CurrentName, "Gracz1");
    EXPECT_EQ(players().Country, countryRow("Zimbabwe"));
    EXPECT_TRUE(run->skins.calls.empty()); // no SkinDefault: entry 0, already shown
    // The first selection writes the names back, so the root key exists from now on.
    EXPECT_EQ(stored("", "User1Name"), "Gracz1");
    EXPECT_EQ(stored("", "User4Year"), "1980");
    EXPECT_EQ(stored("", "LastUser"), "1");
    // Player 1's key: an empty table and the new game, saved.
    for (int r = 0; r < 10; ++r) {
        EXPECT_EQ(stored("1", "N" + std::to_string(r)), "------");
        // The table called empty still has points: row 0 gets (9 - 0) * 50 = 450, row 1 gets 400,
        // and so on down to 0 in row 9.
        EXPECT_EQ(stored("1", "P" + std::to_string(r)), std::to_string((9 - r) * 50));
        EXPECT_EQ(stored("1", "NP" + std::to_string(r)), " ");
    }
    EXPECT_EQ(run->balls(), 3);
    EXPECT_EQ(game().score(), 0);
    EXPECT_EQ(game().state().Level, 0);
    // encodeBoard gives 8-bit characters while stored() gives UTF-8, so the expected text is
    // converted before the two are compared.
    EXPECT_EQ(stored("1", "SaveP"), text::latin1ToUtf8(encodeBoard(game())));
    for (const char* name :
         {"SaveC", "SaveB", "PktC", "Punkty", "Tavrel", "TB1", "UserBalls", "UserSkin"})
        EXPECT_TRUE(registry.valueExists("1", name)) << name;
    // Only the selected player gets a key. The key of slot 2 appears when that player is first
    // selected.
    EXPECT_FALSE(registry.keyExists("2"));
    EXPECT_EQ(game().state().BtnListOne.Caption, "Gracz1");
}

// The names nobody chose are the defaults of the game's language, also when an earlier run in
// another language stored them; a name the player gave stays, and the guest always follows.
TEST_F(PlayersTest, DefaultNamesFollowTheLanguage) {
    const struct {
        const char* what;
        // With a null hook the Polish source texts are used as they stand.
        TranslateHook hook;
        std::vector<std::string> names; // slots 1 … 5
    } cases[] = {
        {"Polish", nullptr, {"Gracz1", "Ola", "Gracz3", "Gracz4", "Gość"}},
        {"English",
         [](const char*, const char* source) {
             // The number is filled in after translation: the hook turns "Gracz%1" into
             // "Player%1", and slot 3 then becomes "Player3". Other texts go back unchanged.
             const std::string s = source;
             return s == "Gracz%1" ? std::string("Player%1") : s == "Gość" ? "Guest" : s;
         },
         {"Player1", "Ola", "Player3", "Player4", "Guest"}},
    };
    for (const auto& c : cases) {
        setTranslateHook(c.hook);
        registry.keys.clear();
        // Stored by earlier runs: an English default, a chosen name, a Polish default.
        registry.writeString("", "User1Name", "Player1");
        registry.writeString("", "User2Name", "Ola");
        registry.writeString("", "User3Name", "Gracz3");
        registry.writeString("", "User4Name", "Player4");
        // Both cases start with "PL", so the different names can come only from the hook.
        run->start("PL");
        std::vector<std::string> names;
        for (int slot = 1; slot <= 5; ++slot)
            names.push_back(players().UserList[static_cast<std::size_t>(slot)].Name);
        EXPECT_EQ(names, c.names) << c.what;
        EXPECT_EQ(game().state().BtnListOne.Caption, c.names[0]) << c.what;
    }
    // The hook is set outside the session and would outlast this test, giving later tests English
    // names.
    setTranslateHook(nullptr);
}

TEST_F(PlayersTest, TheLanguagePicksTheCountry) {
    const struct {
        const char* key;
        // "EN" and the empty key give the same row, the one a fresh English account starts with.
        const char* country;
    } cases[] = {{"PL", "Poland"}, {"DE", "Germany"}, {"EN", "Zimbabwe"}, {"", "Zimbabwe"}};
    for (const auto& c : cases)
        EXPECT_EQ(Players::countryForLanguage(c.key), countryRow(c.country)) << c.key;
}

TEST_F(PlayersTest, EveryValueOfTheRootKeyComesBack) {
    run->start("PL");
    players().EUserNameChange("Ala");
    players().EUserYearChange("1999");
    players().BtnUserChange(3);
    players().EUserNameChange("Olek");
    players().Country = countryRow("Norway");
    // The values differ from what a "PL" start gives without them (Poland, speed 7, switch off),
    // so the restart below cannot pass on defaults.
    testState(game()).SliderBallSpeed = 3;
    testState(game()).GrafikError = true;
    // "Olek", the country, the speed and the switch have only been changed in memory so far;
    // closing the form has to store them.
    players().FormClose();

    EXPECT_EQ(stored("", "User1Name"), "Ala");
    EXPECT_EQ(stored("", "User1Year"), "1999");
    EXPECT_EQ(stored("", "User3Name"), "Olek");
    EXPECT_EQ(stored("", "GrafikError"), "1");
    EXPECT_EQ(stored("", "ECountry"), "Norway");
    EXPECT_EQ(stored("", "SliderBallSpeed"), "3");
    EXPECT_EQ(stored("", "LastUser"), "3");

    restart("PL");
    EXPECT_EQ(players().CurrentUser, 3);
    EXPECT_EQ(players().CurrentName, "Olek");
    EXPECT_EQ(players().UserList[1].Name, "Ala");
    EXPECT_EQ(players().UserList[1].Year, "1999");
    EXPECT_EQ(players().Country, countryRow("Norway"));
    EXPECT_EQ(game().state().SliderBallSpeed, 3);
    EXPECT_TRUE(game().state().GrafikError);
}

TEST_F(PlayersTest, WithoutTheGraphicsSwitchTheCountryAndSpeedAreNotRead) {
    // Both values are valid and differ from the defaults, so Poland and 7 below show that they
    // were passed over, not that they failed to read.
    registry.setText("", "ECountry", "Norway");
    registry.setInteger("", "SliderBallSpeed", 2);
    run->start("PL");
    EXPECT_EQ(players().Country, countryRow("Poland"));
    EXPECT_EQ(game().state().SliderBallSpeed, 7);
    EXPECT_FALSE(game().state().GrafikError);
}

// The sound switch comes back on its own, whatever the other shared settings do; a fresh
// account (or a value that does not read) keeps the sound on.
TEST_F(PlayersTest, TheSoundSwitchIsKept) {
    const struct {
        const char* stored; // nullptr: absent
        bool soundOn;
    } cases[] = {{nullptr, true}, {"1", true}, {"0", false}, {"loud", true}};
    for (const auto& c : cases) {
        const std::string what = c.stored ? c.stored : "absent";
        registry.keys.clear();
        if (c.stored) registry.setText("", "SoundOn", c.stored);
        // The session is built by hand here because SoundOn has to be set between its construction
        // and start(), which reads the registry.
        run = std::make_unique<Session>(registry, 1);
        testState(game()).SoundOn = true; // as every run of the program starts
        run->start("PL");
        EXPECT_EQ(game().state().SoundOn, c.soundOn) << what;
        // The sound is read even though GrafikError is absent, unlike the country and the speed.
        EXPECT_FALSE(registry.valueExists("", "GrafikError")) << what;
    }
    for (const bool on : {false, true}) {
        testState(game()).SoundOn = on;
        players().FormClose();
        EXPECT_EQ(stored("", "SoundOn"), on ? "1" : "0");
        run = std::make_unique<Session>(registry, 1);
        // The opposite value is put in first, so the check passes only if start() takes the switch
        // from the registry.
        testState(game()).SoundOn = !on;
        run->start("PL");
        EXPECT_EQ(game().state().SoundOn, on);
    }
}

// One root value and the damaged text that replaces it; the other root values stay valid in that
// round.
struct DamagedRootCase {
    const char* name;
    const char* value;
};

// A value that does not read keeps its own default and nothing else is lost.
TEST_F(PlayersTest, ADamagedRootValueCostsOnlyItself) {
    // The three LastUser cases fail differently: "two" is no number, "7" lies past the last slot,
    // and "5" is the guest, who is never stored as the last player.
    const DamagedRootCase cases[] = {
        {"GrafikError", "yes"},   {"SliderBallSpeed", "fast"}, {"SliderBallSpeed", "99"},
        {"ECountry", "Atlantis"}, {"LastUser", "two"},         {"LastUser", "7"},
        {"LastUser", "5"},        {"User2Name", ""},
    };
    for (const DamagedRootCase& c : cases) {
        registry.keys.clear();
        registry.setInteger("", "GrafikError", 1);
        registry.setText("", "ECountry", "Norway");
        registry.setInteger("", "SliderBallSpeed", 4);
        registry.setInteger("", "LastUser", 2);
        for (int i = 1; i <= 4; ++i) {
            registry.setText("", "User" + std::to_string(i) + "Name", "N" + std::to_string(i));
            registry.setText("", "User" + std::to_string(i) + "Year", "200" + std::to_string(i));
        }
        // Written after the valid values, so exactly one of them is replaced in each round.
        registry.setText("", c.name, c.value);
        restart("PL");
        const std::string what = std::string(c.name) + "=" + c.value;
        const std::string_view name = c.name;
        // With "yes" the switch falls back to off, yet Norway and speed 4 are still expected. The
        // other settings depend on GrafikError being present, not on its value.
        EXPECT_EQ(game().state().GrafikError, name != "GrafikError") << what;
        EXPECT_EQ(players().Country, countryRow(name == "ECountry" ? "Poland" : "Norway")) << what;
        // "fast" does not read and gives the default 7, while 99 reads as a number and is brought
        // down to 10.
        const int speed = name != "SliderBallSpeed"           ? 4
                          : std::string_view(c.value) == "99" ? 10
                                                              : 7;
        EXPECT_EQ(game().state().SliderBallSpeed, speed) << what;
        EXPECT_EQ(players().CurrentUser, name == "LastUser" ? 1 : 2) << what;
        // An empty stored name is kept as empty text and not replaced by the default "Gracz2".
        EXPECT_EQ(players().UserList[2].Name, name == "User2Name" ? "" : "N2") << what;
        EXPECT_EQ(players().UserList[3].Year, "2003") << what;
    }
}

TEST_F(PlayersTest, NamesAreReadOnlyWhenTheFirstOneExists) {
    // User1Name decides whether the names are read at all, so this lone second name is ignored and
    // slot 2 keeps its default.
    registry.setText("", "User2Name", "Ola");
    run->start();
    EXPECT_EQ(players().UserList[2].Name, "Gracz2");

    // The first start has written the names back, User1Name included, so the keys must go before
    // the second half.
    registry.keys.clear();
    registry.setText("", "User1Name", "Ala");
    restart();
    EXPECT_EQ(players().UserList[1].Name, "Ala");
    EXPECT_EQ(players().UserList[2].Name, ""); // a missing value reads as empty text
    EXPECT_EQ(players().UserList[2].Year, "");
}

TEST_F(PlayersTest, TheGuestPlaysAFreshGameThatIsNeverKept) {
    run->start();
    players().BtnUserChange(2);
    registry.writes = 0;
    // A score other than 0 makes the guest's fresh game visible below.
    game().setScore(40);
    players().BtnUserChange(GuestSlot);
    EXPECT_EQ(players().CurrentName, "Gość");
    EXPECT_EQ(players().CurrentYear, "-");
    EXPECT_EQ(players().UserList[GuestSlot].Year, "-");
    EXPECT_EQ(game().score(), 0);
    EXPECT_EQ(run->balls(), 3);

    // Both calls that normally write run while the guest is selected; neither may create key 5 or
    // move LastUser away from player 2.
    players().ZapiszUsera();
    players().FormClose();
    EXPECT_FALSE(registry.keyExists("5"));
    EXPECT_EQ(stored("", "LastUser"), "2");
    restart();
    EXPECT_EQ(players().CurrentUser, 2);
}

TEST_F(PlayersTest, SelectingAPlayerSavesNamesAndLoadsThatGame) {
    run->start();
    game().setScore(120);
    players().ZapiszUsera();
    players().EUserNameChange("Ala"); // typed, not yet written
    EXPECT_EQ(stored("", "User1Name"), "Gracz1");
    players().BtnUserChange(2);
    EXPECT_EQ(stored("", "User1Name"), "Ala");
    EXPECT_EQ(game().score(), 0); // player 2's new game
    EXPECT_TRUE(registry.keyExists("2"));
    // The 120 points come from player 1's key, because player 2's new game has replaced them in
    // memory.
    players().BtnUserChange(1);
    EXPECT_EQ(game().score(), 120);
    EXPECT_EQ(players().CurrentName, "Ala");
}

TEST_F(PlayersTest, APlayerKeyWithOnlyATableIsAMismatch) {
    // The key exists but holds no saved game, so slot 3 does not count as a new player: its table
    // is loaded and no new game is stored for it.
    storeTable("3", {{7, 900}});
    run->start();
    players().BtnUserChange(3);
    EXPECT_EQ(game().state().scores.gridPoints(0), 900);
    EXPECT_EQ(game().score(), 0);
    EXPECT_FALSE(registry.valueExists("3", "SaveP")); // nothing was written by the load
}

TEST_F(PlayersTest, ANewPlayerGetsTheDefaultSkin) {
    registry.setInteger("", "SkinDefault", 2);
    run->start();
    EXPECT_EQ(run->skins.calls, (std::vector<std::string>{"skin 2"}));
    EXPECT_EQ(stored("1", "UserSkin"), "2");

    run->skins.skin = 4;
    run->skins.balls = 1;
    players().ZapiszUsera();
    // Cleared so that only the restart's calls are compared. The stored look now wins over
    // SkinDefault, and the balls are applied before the skin.
    run->skins.calls.clear();
    restart();
    EXPECT_EQ(run->skins.calls, (std::vector<std::string>{"balls 1", "skin 4"}));
}

TEST_F(PlayersTest, ALevelButtonOfThePlayerFormStartsAndSavesANewGame) {
    run->start();
    game().setScore(70);
    // The buttons count from 1 and the levels from 0, so button 3 gives level 2.
    players().BtnLevelClick(3);
    EXPECT_EQ(game().state().Level, 2);
    EXPECT_EQ(game().score(), 0);
    EXPECT_EQ(run->balls(), 3);
    // The click itself saves the new game; the test makes no save of its own.
    EXPECT_EQ(stored("1", "Punkty"), "0");
    restart();
    EXPECT_EQ(game().state().Level, 2);
}

TEST_F(PlayersTest, PlayResumesTheFrozenGameInTheOneView) {
    run->start();
    game().setLevel(1, true);
    run->setBoard({"12345....", ".........", ".........", ".........", ".........", ".........",
                   ".........", ".........", "........."});
    // Leaves the One list, so that the checks at the end show Play bringing it back.
    rules(game()).BtnListClick(2);
    players().ZapiszUsera(); // the change-player button
    // Switched off by hand, so only BtnUPlayClick can switch it on again. The clock was already
    // stopped by the save.
    testState(game()).InputEnabled = false;
    EXPECT_FALSE(game().state().TimerTrening.Enabled);
    players().BtnUPlayClick();
    EXPECT_TRUE(game().state().InputEnabled);
    EXPECT_TRUE(game().state().TimerTrening.Enabled);
    EXPECT_TRUE(game().state().BtnListOne.Down);
    EXPECT_EQ(game().state().scores.view, ScoreView::One);
    EXPECT_EQ(game().state().BtnListOne.Caption, "Gracz1");
}

TEST_F(PlayersTest, AnUnwritableStoreIsReportedAndTheGameGoesOn) {
    int reports = 0;
    // Set before start(), because the start already makes the first failing writes.
    players().storageFailed = [&reports] { ++reports; };
    registry.failWrites = true;
    run->start();
    EXPECT_GT(reports, 0);
    EXPECT_EQ(run->balls(), 3);
}

} // namespace
} // namespace marblix::testing
