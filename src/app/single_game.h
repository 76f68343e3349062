#pragma once
#include <QObject>
#include <QString>
#include <memory>

#include "app/game_lock.h"

class QSocketNotifier;

// One game at a time on one set of saved games. The game that runs holds a lock file beside
// the settings file and listens on a local socket named after the settings folder; a second
// start on the same folder finds the lock, knocks on the socket, which brings the running
// game's windows forward, and ends. The knock carries the activation token the desktop gave
// the second start (XDG_ACTIVATION_TOKEN), with which the running game may take the front on
// Wayland. Games with other settings folders run side by side. Only a
// game running on this machine holds the lock (app/game_lock.h): whatever a killed game, a
// power cut or a hand left at its name never keeps a start from playing.
class SingleGame : public QObject {
    Q_OBJECT
  public:
    explicit SingleGame(const QString& settingsFile, QObject* parent = nullptr);
    ~SingleGame() override;

    enum class Claim {
        Owner,   // this start plays: no other game holds these saved games
        Running, // another game holds them and has been asked to come forward
    };
    // Takes the lock. A folder where no lock can be had (read-only, full, a folder at the
    // lock's name), or a holder that does not answer on this machine (a game on another
    // computer that shares the folder) does not keep the game from starting: it then plays
    // unguarded, and problem() says why, for the player.
    Claim claim();
    QString problem() const;
    // The socket's name for a settings file: the same for every path of the same folder.
    static QString socketName(const QString& settingsFile);

    // The token a start was given by the desktop to bring its window forward, or "" for
    // none. A token is printable ASCII of at most 1024 bytes; anything else is no token.
    static QByteArray activationToken();
    static QByteArray validToken(const QByteArray& bytes);

  signals:
    // Another start on the same saved games asks this game to show itself, with the
    // desktop's activation token for that start ("" when it had none).
    void raiseRequested(const QString& activationToken);

  private:
    void listen();
    Claim takeLock();
    bool knock() const;
    void acceptKnocks();
    // Reads what a knock says (its token) without waiting: the socket is read when data
    // comes, and given up after a second.
    void readKnock(int client);

    QString name_;
    GameLock lock_;
    enum class Problem { None, NoLock, NoAnswer } problem_ = Problem::None;
    int server_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
};

// Shows the game's visible and minimised windows again and puts them in front, the window
// that was active last on top.
void bringWindowsForward();

class WindowGroup;
// The same where the compositor places the windows (Wayland): the windows the game hid are
// shown again, and the activation token, when there is one, asks the compositor to bring the
// front window forward. Elsewhere, bringWindowsForward().
void bringWindowsForward(WindowGroup& windows, const QString& activationToken);
