#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

namespace marblix {

// The main form's timers. The game switches them on and off; a timer service (real time in
// the window, virtual time in tests and the headless driver) calls the game back when one is due.
enum class TimerId : uint8_t {
    DXTimer,
    TimerRuch,
    TimerZnik,
    ZmienGraf,
    TimerBonusX3,
    TimerBonusOOOO,
    TimerBonusBlack,
    TimerTrening,
};
inline constexpr int TimerCount = 8;

std::string_view timerName(TimerId id);

struct TimerModel {
    TimerId id;
    int Interval;
    bool Enabled = false;
    int Tag = 0;
};

class TimerService {
  public:
    virtual ~TimerService() = default;
    // Called only when the timer's on/off state really changes.
    virtual void setTimer(TimerId id, bool enabled, int intervalMs) = 0;
    // The board's pacing of the frame timer, which the game does not see: a timer that is on
    // runs at another interval (counted afresh from now when it changes), or is held and does
    // not fire until released (then counted afresh from the release).
    virtual void setPace(TimerId id, int intervalMs) {
        (void)id;
        (void)intervalMs;
    }
    virtual void hold(TimerId id, bool held) {
        (void)id;
        (void)held;
    }
};

// Virtual time in milliseconds. A timer switched on at time t with interval i falls due at
// t + i, t + 2i, … while it stays on; due timers fire in order of due time, ties in TimerId
// order (never in an order that depends on the timers' history, which a replay's start does
// not hold). A timer never fires again while its own handler is still running.
class VirtualTimerService : public TimerService {
  public:
    using Callback = std::function<void(TimerId)>;

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    void setTimer(TimerId id, bool enabled, int intervalMs) override;
    void setPace(TimerId id, int intervalMs) override;
    void hold(TimerId id, bool held) override;

    // Fires everything due up to and including now + ms, then sets now to now + ms.
    void advance(int64_t ms);
    // Fires only what is due at the current time (the game's "process pending messages").
    void firePending() { fireUntil(now_); }

    int64_t now() const { return now_; }
    bool isOn(TimerId id) const { return slots_[static_cast<int>(id)].on; }
    // When the next timer falls due (a timer that is on and not held), or -1 when none will;
    // a host on the wall clock sleeps until then.
    int64_t nextDue() const;
    // When a timer that is on falls due next.
    int64_t dueOf(TimerId id) const { return slots_[static_cast<int>(id)].due; }
    // Switches a timer on with its first due time given (a replay puts the game's timers back
    // as they stood when it began).
    void startAt(TimerId id, int intervalMs, int64_t due);

  private:
    struct Slot {
        bool on = false;
        bool running = false;
        bool held = false;
        int interval = 0;
        int64_t due = 0;
    };
    void fireUntil(int64_t limit);

    std::array<Slot, TimerCount> slots_{};
    Callback callback_;
    int64_t now_ = 0;
};

// The game's own clock: every timer of the game runs on it, and time enters only through
// Game::advance. The window measures the wall clock and advances it; tests and the headless
// driver advance it as they like. The same inputs at the same clock times give the same game
// whatever the steps.
using GameClock = VirtualTimerService;

} // namespace marblix
