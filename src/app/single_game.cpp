#include "app/single_game.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QThread>
#include <QWidget>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The socket lives in the abstract namespace: nothing on disk, so a killed game leaves no
// socket file behind to clean up.
socklen_t socketAddress(const QString& name, sockaddr_un* address) {
    std::memset(address, 0, sizeof *address);
    address->sun_family = AF_UNIX;
    const QByteArray bytes = name.toUtf8().left(int(sizeof address->sun_path) - 2);
    std::memcpy(address->sun_path + 1, bytes.constData(), std::size_t(bytes.size()));
    return socklen_t(offsetof(sockaddr_un, sun_path) + 1 + std::size_t(bytes.size()));
}

} // namespace

SingleGame::SingleGame(const QString& settingsFile, QObject* parent)
    : QObject(parent), name_(socketName(settingsFile)),
      // Not "<file>.lock": older versions took that one around each write of the file.
      lock_(settingsFile + QStringLiteral(".game.lock")) {}

SingleGame::~SingleGame() {
    notifier_.reset();
    if (server_ >= 0) ::close(server_);
}

QString SingleGame::socketName(const QString& settingsFile) {
    const QFileInfo file(settingsFile);
    QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    if (folder.isEmpty()) folder = QDir::cleanPath(file.absolutePath());
    const QByteArray digest =
        QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    return QStringLiteral("marblix-%1-%2").arg(::getuid()).arg(QString::fromLatin1(digest));
}

SingleGame::Claim SingleGame::claim() {
    const Claim claim = takeLock();
    if (claim == Claim::Owner) listen();
    return claim;
}

SingleGame::Claim SingleGame::takeLock() {
    QDir().mkpath(QFileInfo(lock_.path()).absolutePath());
    switch (lock_.take()) {
    case GameLock::State::Taken:
        return Claim::Owner;
    case GameLock::State::Unguarded:
        problem_ = Problem::NoLock;
        return Claim::Owner;
    case GameLock::State::Held:
        break;
    }
    // The game that holds the lock listens from right after it took it; give it a moment.
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (knock()) return Claim::Running;
        QThread::msleep(50);
    }
    problem_ = Problem::NoAnswer;
    return Claim::Owner;
}

// Told in the player's language, which is chosen after the claim.
QString SingleGame::problem() const {
    const QString folder = QFileInfo(lock_.path()).absolutePath();
    switch (problem_) {
    case Problem::None:
        break;
    case Problem::NoLock:
        return tr("Nie udało się założyć blokady gier zapisanych w folderze:\n%1\n(%2)\n\n"
                  "Gra działa, ale drugie uruchomienie gry nie zostanie zauważone.")
            .arg(folder, lock_.problem());
    case Problem::NoAnswer:
        return tr("Gry zapisane w folderze:\n%1\nsą zajęte przez grę, która nie odpowiada na "
                  "tym komputerze (może działa na innym komputerze).\n\nGra działa mimo to; "
                  "gra zamknięta jako ostatnia zapisze swoją rozgrywkę.")
            .arg(folder);
    }
    return {};
}

void SingleGame::listen() {
    server_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (server_ < 0) return;
    sockaddr_un address;
    const socklen_t length = socketAddress(name_, &address);
    if (::bind(server_, reinterpret_cast<const sockaddr*>(&address), length) != 0 ||
        ::listen(server_, 4) != 0) {
        // The lock still guards the saved games; only the knock of a second start goes
        // unheard.
        ::close(server_);
        server_ = -1;
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(server_, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &SingleGame::acceptKnocks);
}

void SingleGame::acceptKnocks() {
    bool knocked = false;
    for (int client; (client = ::accept4(server_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        ::close(client);
        knocked = true;
    }
    if (knocked) emit raiseRequested();
}

bool SingleGame::knock() const {
    const int client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (client < 0) return false;
    sockaddr_un address;
    const socklen_t length = socketAddress(name_, &address);
    // The connection is the message; the running game accepts it even after this end closed.
    const bool heard = ::connect(client, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    ::close(client);
    return heard;
}

void bringWindowsForward() {
    QWidget* front = nullptr;
    // The main window first, then the windows that belong to it, which stay in front of it.
    for (const bool owned : {false, true}) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || (w->parentWidget() != nullptr) != owned) continue;
            if (w->graphicsProxyWidget()) continue; // a scaled window's content
            if (w->isMinimized()) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
            w->raise();
            front = w;
        }
    }
    if (QWidget* active = QApplication::activeWindow()) front = active;
    if (front) front->activateWindow();
}
