/*
 * Keeps the timers on a virtual clock that moves only through advance. The setters edit one slot
 * per timer, and fireUntil repeatedly picks the earliest due slot, brings the clock up to it and
 * runs the callback. The slots are searched afresh after each firing, so a handler may switch,
 * pace or hold timers and the change counts at once.
 */
#include "core/timers.h"

namespace marblix {

std::string_view timerName(TimerId id) {
    static constexpr std::array<std::string_view, TimerCount> names = {
        "DXTimer",      "TimerRuch",      "TimerZnik",       "ZmienGraf",
        "TimerBonusX3", "TimerBonusOOOO", "TimerBonusBlack", "TimerTrening",
    };
    return names[static_cast<int>(id)];
}

void VirtualTimerService::setTimer(TimerId id, bool enabled, int intervalMs) {
    Slot& slot = slots_[static_cast<int>(id)];
    slot.on = enabled;
    slot.interval = intervalMs > 0 ? intervalMs : 1;
    if (enabled) slot.due = now_ + slot.interval;
}

void VirtualTimerService::startAt(TimerId id, int intervalMs, int64_t due) {
    setTimer(id, true, intervalMs);
    Slot& slot = slots_[static_cast<int>(id)];
    // Must follow setTimer, which sets a due time of its own. A past time becomes now.
    slot.due = due > now_ ? due : now_;
}

void VirtualTimerService::setPace(TimerId id, int intervalMs) {
    Slot& slot = slots_[static_cast<int>(id)];
    const int interval = intervalMs > 0 ? intervalMs : 1;
    // An unchanged interval keeps the due time; otherwise repeated calls would keep postponing the
    // timer.
    if (slot.interval == interval) return;
    slot.interval = interval;
    if (slot.on) slot.due = now_ + interval;
}

void VirtualTimerService::hold(TimerId id, bool held) {
    Slot& slot = slots_[static_cast<int>(id)];
    if (slot.held == held) return;
    slot.held = held;
    if (!held) slot.due = now_ + slot.interval;
}

int64_t VirtualTimerService::nextDue() const {
    int64_t next = -1;
    for (const Slot& s : slots_) {
        if (!s.on || s.held || s.running) continue;
        if (next < 0 || s.due < next) next = s.due;
    }
    return next;
}

void VirtualTimerService::advance(int64_t ms) {
    const int64_t target = now_ + (ms > 0 ? ms : 0);
    fireUntil(target);
    now_ = target;
}

void VirtualTimerService::fireUntil(int64_t limit) {
    for (;;) {
        Slot* next = nullptr;
        int nextIndex = -1;
        for (int i = 0; i < TimerCount; ++i) {
            Slot& s = slots_[i];
            if (!s.on || s.held || s.running || s.due > limit) continue;
            // Ties go to the timer first in TimerId order: a replay, which puts the timers
            // back by their due times alone, fires them in the same order.
            if (!next || s.due < next->due) {
                next = &s;
                nextIndex = i;
            }
        }
        if (!next) return;
        if (next->due > now_) now_ = next->due;
        // Moved on before the callback, so that a due time set by the handler stands. With
        // interval 20, advance(50) from 0 fires at 20 and 40 and leaves 60 due.
        next->due += next->interval;
        next->running = true;
        if (callback_) callback_(static_cast<TimerId>(nextIndex));
        slots_[nextIndex].running = false;
    }
}

} // namespace marblix
