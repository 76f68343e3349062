#pragma once
#include <QObject>
#include <functional>
#include <vector>

class QSocketNotifier;
class QTimer;

// Turns SIGTERM, SIGHUP and SIGINT into a signal of the event loop, so that ending the game
// from outside (a session that logs out, `kill`, Ctrl+C in a terminal) closes the main form
// and saves exactly as closing it by hand does. The signal handler only writes one byte into
// a pipe; everything else happens in the event loop.
//
// A long action of the game (the score counter, a new game, the bomb) lets events run between
// its steps, so the request can arrive in the middle of one, when the game on the board is
// half changed and a save would not be accepted at the next start. While `holdWhile` says so,
// the request waits, and is passed on once the action has ended (within seconds).
class TerminationWatcher : public QObject {
    Q_OBJECT
  public:
    explicit TerminationWatcher(QObject* parent = nullptr);
    ~TerminationWatcher() override;

    // True while the game may not be saved; asked when a request arrives and then every
    // HoldPollMs until it is false.
    std::function<bool()> holdWhile;
    static constexpr int HoldPollMs = 20;
    // A game that stays busy this long is stuck, not busy: the request goes through anyway.
    static constexpr int HoldLimitMs = 15000;

    // Runs `action` at once, or as soon as holdWhile allows it.
    void whenSaveable(std::function<void()> action);

  signals:
    void terminationRequested();

  private:
    void runHeld();

    QSocketNotifier* notifier_ = nullptr;
    QTimer* holdTimer_ = nullptr;
    int heldMs_ = 0;
    std::vector<std::function<void()>> held_;
};
