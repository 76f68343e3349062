#pragma once
#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGHUP and SIGINT into a signal of the event loop, so that ending the game
// from outside (a session that logs out, `kill`, Ctrl+C in a terminal) closes the main form
// and saves exactly as closing it by hand does. The signal handler only writes one byte into
// a pipe; everything else happens in the event loop.
class TerminationWatcher : public QObject {
    Q_OBJECT
  public:
    explicit TerminationWatcher(QObject* parent = nullptr);
    ~TerminationWatcher() override;

  signals:
    void terminationRequested();

  private:
    QSocketNotifier* notifier_ = nullptr;
};
