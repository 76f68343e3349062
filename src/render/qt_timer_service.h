#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

#include "core/game.h"

// The game's clock on the wall clock: the window measures the time that passed and advances
// the game by it, and sleeps until the game's next timer falls due. The game sees nothing of
// Qt's timers; it only hears how much time passed. The application's active state goes to
// the game too, so that frames run only while it is active.
class QtTimerService : public QObject {
    Q_OBJECT
  public:
    explicit QtTimerService(marblix::Game& game, QObject* parent = nullptr);
    // Brings the game's clock up to the wall clock (firing what fell due), then waits for the
    // next due timer. Called before every input, so the input comes at its own moment, and
    // after it, since it may have switched timers on. Ignored while the game is advancing or
    // handling input already (a long action letting events run).
    void catchUp();
    // Waits for the game's next due timer; the event loop calls it whenever it is about to
    // sleep, so a timer an input switched on is never missed.
    void schedule();
    // After every step of the clock: the window shows what changed.
    void setAfterAdvance(std::function<void()> after) { afterAdvance_ = std::move(after); }
    // While `held` answers true (the board is still showing the frames of a slide or a long
    // action the game computed at one moment) the game's clock stands still, as it stood
    // while those frames were drawn; `release` brings it up to the wall clock afterwards.
    void setHoldWhile(std::function<bool()> held) { held_ = std::move(held); }
    void release();

  protected:
    // Every input event brings the game's clock up to its moment first.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void applicationStateChanged(Qt::ApplicationState state);

    marblix::Game& game_;
    QElapsedTimer wall_;
    QTimer next_;
    int64_t offset_ = 0; // wall ms at game clock 0
    int busy_ = 0;
    std::function<void()> afterAdvance_;
    std::function<bool()> held_;
    bool stateWaiting_ = false; // an application state change waits for the release
    Qt::ApplicationState waitingState_ = Qt::ApplicationActive;
    bool standsStill() const { return busy_ > 0 || game_.pumpingEvents() || (held_ && held_()); }
};
