#pragma once
#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

class QSocketNotifier;

// One game at a time on one set of saved games. The game that runs holds a lock file beside
// the settings file and listens on a local socket named after the settings folder; a second
// start on the same folder finds the lock, knocks on the socket, which brings the running
// game's windows forward, and ends. Games with other settings folders run side by side. The
// lock names the process that holds it, so the lock of a game that was killed is taken over
// at the next start.
class SingleGame : public QObject {
    Q_OBJECT
  public:
    explicit SingleGame(const QString& settingsFile, QObject* parent = nullptr);
    ~SingleGame() override;

    enum class Claim {
        Owner,   // this start plays: no other game holds these saved games
        Running, // another game holds them and has been asked to come forward
    };
    // Takes the lock. A folder where no lock can be written (read-only, full) does not keep
    // the game from starting: it then plays as before, unguarded.
    Claim claim();
    // The socket's name for a settings file: the same for every path of the same folder.
    static QString socketName(const QString& settingsFile);

  signals:
    // Another start on the same saved games asks this game to show itself.
    void raiseRequested();

  private:
    void listen();
    void knock() const;
    void acceptKnocks();

    QString name_;
    QLockFile lock_;
    int server_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
};

// Shows the game's visible and minimised windows again and puts them in front, the window
// that was active last on top.
void bringWindowsForward();
