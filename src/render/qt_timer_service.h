#pragma once
#include <QObject>
#include <QTimer>
#include <array>
#include <functional>

#include "core/timers.h"

// The game's timers on the Qt event loop. The frame timer runs only while the application is
// active; the game's own timers keep running in the background.
class QtTimerService : public QObject, public marblix::TimerService {
    Q_OBJECT
  public:
    using Callback = std::function<void(marblix::TimerId)>;
    explicit QtTimerService(QObject* parent = nullptr);
    void setCallback(Callback callback) { callback_ = std::move(callback); }
    void setTimer(marblix::TimerId id, bool enabled, int intervalMs) override;
    // Changes how often a running timer fires, without touching the game's view of it.
    void setPace(marblix::TimerId id, int intervalMs) override;
    // Holds a timer (the frame timer while the picture would not change); the game still
    // counts it as on.
    void hold(marblix::TimerId id, bool held) override;

  signals:
    // The frame timer stopped: held on a still board, or the application went inactive.
    void framesStopped();

  private:
    void applicationStateChanged(Qt::ApplicationState state);
    void updateFrameTimer();

    std::array<QTimer, marblix::TimerCount> timers_;
    std::array<bool, marblix::TimerCount> wanted_{};
    Callback callback_;
    std::array<bool, marblix::TimerCount> held_{};
    bool active_ = true;
};
