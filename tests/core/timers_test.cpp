// Virtual time with the board's pacing of the frame timer: a new pace counts from the moment
// it is set, a held timer stays on for the game but does not fire until released.
#include <gtest/gtest.h>

#include <vector>

#include "core/timers.h"

namespace marblix::testing {
namespace {

struct Fired {
    std::vector<int64_t> at;
    VirtualTimerService timers;
    Fired() {
        timers.setCallback([this](TimerId) { at.push_back(timers.now()); });
    }
};

TEST(VirtualPace, ANewPaceCountsFromWhenItIsSet) {
    Fired f;
    f.timers.setTimer(TimerId::DXTimer, true, 20);
    f.timers.advance(50); // 20, 40
    f.timers.setPace(TimerId::DXTimer, 40);
    f.timers.advance(100);                  // 90, 130
    f.timers.setPace(TimerId::DXTimer, 40); // the same pace: nothing restarts
    f.timers.advance(30);                   // 170
    EXPECT_EQ(f.at, (std::vector<int64_t>{20, 40, 90, 130, 170}));
}

TEST(VirtualPace, AHeldTimerStaysOnButQuiet) {
    Fired f;
    f.timers.setTimer(TimerId::DXTimer, true, 20);
    f.timers.advance(20); // 20
    f.timers.hold(TimerId::DXTimer, true);
    f.timers.advance(1000);
    EXPECT_TRUE(f.timers.isOn(TimerId::DXTimer));
    f.timers.hold(TimerId::DXTimer, false);
    f.timers.advance(45); // 1040, 1060
    EXPECT_EQ(f.at, (std::vector<int64_t>{20, 1040, 1060}));
    // Switched on again by the game, it runs at the game's interval.
    f.timers.setPace(TimerId::DXTimer, 80);
    f.timers.setTimer(TimerId::DXTimer, false, 20);
    f.timers.setTimer(TimerId::DXTimer, true, 20);
    f.at.clear();
    f.timers.advance(40);
    EXPECT_EQ(f.at, (std::vector<int64_t>{1085, 1105}));
}

// Timers due at the same moment fire in one order whatever order they were switched on in: a
// replay puts the game's timers back by their due times alone and must fire them as the game
// did (the frame before or after the training clock's tick).
TEST(VirtualTimers, TimersDueTogetherFireInOneOrderWhateverTheirHistory) {
    std::vector<std::vector<TimerId>> orders;
    for (const bool framesFirst : {true, false}) {
        VirtualTimerService timers;
        std::vector<TimerId> fired;
        timers.setCallback([&](TimerId id) { fired.push_back(id); });
        const TimerId first = framesFirst ? TimerId::DXTimer : TimerId::TimerTrening;
        const TimerId second = framesFirst ? TimerId::TimerTrening : TimerId::DXTimer;
        timers.startAt(first, first == TimerId::DXTimer ? 20 : 1000, 1000);
        timers.startAt(second, second == TimerId::DXTimer ? 20 : 1000, 1000);
        timers.advance(1000);
        orders.push_back(fired);
    }
    ASSERT_EQ(orders[0].size(), 2u);
    EXPECT_EQ(orders[0], orders[1]);
}

} // namespace
} // namespace marblix::testing
