/*
 * Keeps the game's wishes apart from the running timers: flags record whether a timer is wanted
 * and held, and the QTimers are started or stopped from them, so requests and holds may come in
 * either order. The frame timer has its own path, which also weighs whether the application is
 * active. Timeouts go to one shared callback with the timer's id.
 */
#include "render/qt_timer_service.h"

#include <QGuiApplication>

using marblix::TimerId;

QtTimerService::QtTimerService(QObject* parent) : QObject(parent) {
    for (int i = 0; i < marblix::TimerCount; ++i) {
        QTimer& t = timers_[i];
        t.setTimerType(Qt::PreciseTimer);
        connect(&t, &QTimer::timeout, this, [this, i] {
            if (callback_) callback_(static_cast<TimerId>(i));
        });
    }
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // The signal reports only later changes, so the present state is read first.
        active_ = app->applicationState() == Qt::ApplicationActive;
        connect(app, &QGuiApplication::applicationStateChanged, this,
                &QtTimerService::applicationStateChanged);
    }
}

void QtTimerService::setTimer(TimerId id, bool enabled, int intervalMs) {
    const int i = static_cast<int>(id);
    wanted_[i] = enabled;
    // Replaces any interval left by setPace, even while the timer is off or held.
    timers_[i].setInterval(intervalMs);
    if (id == TimerId::DXTimer) {
        updateFrameTimer();
        return;
    }
    if (enabled && !held_[i])
        timers_[i].start();
    else
        timers_[i].stop();
}

void QtTimerService::setPace(TimerId id, int intervalMs) {
    QTimer& t = timers_[static_cast<int>(id)];
    // A new interval restarts a running QTimer's wait, so an unchanged pace leaves the countdown
    // alone.
    if (t.interval() == intervalMs) return;
    t.setInterval(intervalMs);
}

void QtTimerService::hold(TimerId id, bool held) {
    const int i = static_cast<int>(id);
    if (held_[i] == held) return;
    held_[i] = held;
    if (id == TimerId::DXTimer) {
        updateFrameTimer();
        return;
    }
    if (wanted_[i] && !held)
        timers_[i].start();
    else
        timers_[i].stop();
}

void QtTimerService::applicationStateChanged(Qt::ApplicationState state) {
    active_ = state == Qt::ApplicationActive;
    updateFrameTimer();
}

void QtTimerService::updateFrameTimer() {
    QTimer& frame = timers_[static_cast<int>(TimerId::DXTimer)];
    const int i = static_cast<int>(TimerId::DXTimer);
    const bool run = wanted_[i] && active_ && !held_[i];
    // Acts only on a change: a running timer keeps its countdown, and framesStopped comes once per
    // stop.
    if (run && !frame.isActive()) frame.start();
    if (!run && frame.isActive()) {
        frame.stop();
        emit framesStopped();
    }
}
