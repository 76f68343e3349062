// The animated score counter, the sound routine and the message table.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/game_test_access.h"
#include "core/messages.h"
#include "fixtures.h"

namespace marblix::testing {
namespace {

// Runs score changes through ZmienPunkty and checks the final score, the ticks, the frames drawn
// and the blocking of input, then turns to KPlaySound and to MessageTable. The sound checks rely
// on sounds() returning what was played since the last call and emptying the record, so it is also
// called just to clear it. The last test joins the parts: a text changed in the table has to
// appear when the game restarts.
struct CounterCase {
    int start, delta, end, ticks;
};

class ScoreCounter : public GameTest {};

TEST_F(ScoreCounter, CountsOnePointAtATime) {
    // The step between ticks is the size of the change, cut to 5000, divided by 100 without
    // remainder, plus 1. For 250 that is 3, and 250 / 3 gives 83 ticks, with the last point
    // silent. The requested change sets the step, not the points really counted: -300 ticks every
    // 4 points although only 120 are there.
    const CounterCase cases[] = {
        {0, 1, 1, 1},
        {0, 99, 99, 99},         // below 100: a tick for every point
        {0, 100, 100, 50},       // from 100: one tick per 2 points
        {0, 250, 250, 83},       // from 200: one per 3
        {120, -300, 0, 30},      // one per 4, and it stops at 0 after 120 points
        {0, -10, 0, 0},          // nothing to take
        {40, 0, 40, 0},          //
        {0, 7000, 5000, 98},     // cut to 5000: one tick per 51 points
        {6000, -7000, 1000, 98}, //
    };
    for (const CounterCase& c : cases) {
        game.setScore(c.start);
        sounds();
        host.enabledChanges.clear();
        // The frame counter runs on over all rows, so only the difference belongs to this call.
        const int framesBefore = host.frames;
        rules(game).ZmienPunkty(c.delta);
        EXPECT_EQ(game.score(), c.end) << c.start << " " << c.delta;
        EXPECT_EQ(game.state().Punkty.Caption, std::to_string(c.end));
        const std::vector<std::string> played = sounds();
        EXPECT_EQ(std::count(played.begin(), played.end(), "SoundPik"), c.ticks)
            << c.start << " " << c.delta;
        EXPECT_EQ(static_cast<int>(played.size()), c.ticks) << "only ticks";
        // One frame drawn per point counted.
        EXPECT_EQ(host.frames - framesBefore, std::abs(c.end - c.start))
            << c.start << " " << c.delta;
        // No input reaches the form while it counts.
        EXPECT_EQ(host.enabledChanges, (std::vector<bool>{false, true}));
        EXPECT_TRUE(game.mainEnabled());
    }
}

// ---- Sounds ----

class SoundClips : public GameTest {};

TEST_F(SoundClips, NamesIgnoreLetterCase) {
    game.KPlaySound("SoundError");
    game.KPlaySound("Sounderror");
    game.KPlaySound("SOUNDZNIK");
    game.KPlaySound("soundclickbonus");
    // Whatever spelling is passed in, the record holds the clip's own one, with a small e in
    // Sounderror. Expected lists have to use that spelling.
    EXPECT_EQ(sounds(), (std::vector<std::string>{"Sounderror", "Sounderror", "SoundZnik",
                                                  "SoundClickBonus"}));
}

TEST_F(SoundClips, EveryClipOfTheGameIsKnown) {
    for (const char* name : {"SoundGunShot", "Sounderror", "SoundBonus", "SoundClap", "SoundZnik",
                             "SoundClick", "SoundClickBonus", "SoundBeep", "SoundPik"}) {
        game.KPlaySound(name);
        EXPECT_EQ(sounds(), std::vector<std::string>{name});
    }
}

TEST_F(SoundClips, SwitchedOffPlaysNothing) {
    testState(game).SoundOn = false;
    game.KPlaySound("SoundClap");
    // Nor do the game's own events.
    setBoard({".........", ".........", ".........", ".........", ".........", ".........",
              ".........", ".........", "........."});
    // The score must still count up to 20: switching sound off silences the ticks but not the
    // counting.
    click(4, 4);
    rules(game).ZmienPunkty(20);
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(game.score(), 20);

    // Only the new clap is heard afterwards; sounds asked for while switched off are dropped, not
    // played later.
    testState(game).SoundOn = true;
    game.KPlaySound("SoundClap");
    EXPECT_EQ(sounds(), std::vector<std::string>{"SoundClap"});
}

// ---- Message table ----

TEST(MessageTableTest, EmptyUntilFilledThenPolishDefaults) {
    MessageTable table;
    for (int n = 1; n <= 20; ++n)
        EXPECT_EQ(table.get(n), "") << n;
    table.fillDefaults();
    EXPECT_EQ(table.get(1), "Gratulacje!");
    EXPECT_EQ(table.get(2), "Czas");
    EXPECT_EQ(table.get(3), "Liczba osób Online: ");
    EXPECT_EQ(table.get(9), "Błąd podczas wysyłania wyniku - spróbuj ponownie później");
    EXPECT_EQ(table.get(10), "Błąd");
    EXPECT_EQ(table.get(11), "Wyniki Wysłane - Chcesz zobaczyć Top Liste?");
    EXPECT_EQ(table.get(12), "Info");
    EXPECT_EQ(table.get(13),
              "Aby wysłać Swoje wyniki musisz wpisać się na pierwszym miejscu w swojej grze");
    EXPECT_EQ(table.get(14), "Naciśnij >OK< jeżeli chcesz skasować wszystkie wyniki w grze!!!");
    EXPECT_EQ(table.get(15),
              "Naciśnij >OK< jeżeli chcesz skasować wyniki w grze o liczbie kulek: ");
    // These numbers have no default and stay empty even after the fill.
    for (int n : {4, 5, 6, 7, 8, 16, 17, 18, 19, 20})
        EXPECT_EQ(table.get(n), "") << n;
}

TEST(MessageTableTest, AnEntryKeepsItsLastValue) {
    MessageTable table;
    table.fillDefaults();
    table.set(1, "Brawo!");
    // Entry 20 has no default, so this shows that an empty entry can be set just like a filled
    // one, and entry 2 shows that its neighbours keep their text.
    table.set(20, "extra");
    EXPECT_EQ(table.get(1), "Brawo!");
    EXPECT_EQ(table.get(20), "extra");
    EXPECT_EQ(table.get(2), "Czas");
}

TEST_F(ScoreCounter, CongratulationUsesTheCurrentMessageOne) {
    testState(game).messages.set(1, "Brawo!");
    game.setScore(300);
    // Set by hand so that Restart takes the congratulation path. The text must be read from the
    // table at that moment, so the changed entry appears and not the default.
    testState(game).ScoreQualifies = true;
    game.Restart();
    EXPECT_EQ(game.state().FloatText, "Brawo!");
}

} // namespace
} // namespace marblix::testing
