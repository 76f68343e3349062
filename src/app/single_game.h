#pragma once
#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

class QSocketNotifier;

// One game at a time on one set of saved games. The game that runs holds a lock file beside
// the settings file and listens on a local socket named after the settings folder; a second
// start on the same folder finds the lock, knocks on the socket, which brings the running
// game's windows forward, and ends. The knock carries the activation token the desktop gave
// the second start (XDG_ACTIVATION_TOKEN), with which the running game may take the front on
// Wayland. Games with other settings folders run side by side. The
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
    void knock() const;
    void acceptKnocks();
    // Reads what a knock says (its token) without waiting: the socket is read when data
    // comes, and given up after a second.
    void readKnock(int client);

    QString name_;
    QLockFile lock_;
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
