#include "app/single_game.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>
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
      // Not "<file>.lock": that is the lock QSettings takes around each write of the file.
      lock_(settingsFile + QStringLiteral(".game.lock")) {
    // Only a lock whose process is gone is stale, however old it is.
    lock_.setStaleLockTime(0);
}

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
    QDir().mkpath(QFileInfo(lock_.fileName()).absolutePath());
    if (lock_.tryLock(0)) {
        listen();
        return Claim::Owner;
    }
    if (lock_.error() != QLockFile::LockFailedError) return Claim::Owner; // nowhere to lock
    knock();
    return Claim::Running;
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

void SingleGame::knock() const {
    const int client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (client < 0) return;
    sockaddr_un address;
    const socklen_t length = socketAddress(name_, &address);
    // The connection is the message; the running game accepts it even after this end closed.
    (void)::connect(client, reinterpret_cast<const sockaddr*>(&address), length);
    ::close(client);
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
