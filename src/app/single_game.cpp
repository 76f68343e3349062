#include "app/single_game.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include "app/wayland_activation.h"
#include "shell/window_group.h"
#include <cerrno>
#include <cstring>
#include <memory>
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

// The longest token the running game takes.
constexpr int TokenLimit = 1024;

void sendActivationToken(int client) {
    const QByteArray token = SingleGame::activationToken();
    for (qsizetype sent = 0; sent < token.size();) {
        const ssize_t n = ::send(client, token.constData() + sent, std::size_t(token.size() - sent),
                                 MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        sent += n;
    }
}

} // namespace

QByteArray SingleGame::validToken(const QByteArray& bytes) {
    const QByteArray token = bytes.trimmed();
    if (token.size() > TokenLimit) return {};
    for (const char c : token)
        if (c < 0x21 || c > 0x7e) return {};
    return token;
}

QByteArray SingleGame::activationToken() {
    return validToken(qgetenv("XDG_ACTIVATION_TOKEN"));
}

void SingleGame::readKnock(int client) {
    auto* reader = new QSocketNotifier(client, QSocketNotifier::Read, this);
    auto said = std::make_shared<QByteArray>();
    const auto finish = [this, reader, client, said] {
        if (!reader->isEnabled()) return;
        reader->setEnabled(false);
        reader->deleteLater();
        ::close(client);
        emit raiseRequested(QString::fromLatin1(validToken(*said)));
    };
    connect(reader, &QSocketNotifier::activated, this, [client, said, finish] {
        char buffer[512];
        for (;;) {
            const ssize_t n = ::read(client, buffer, sizeof buffer);
            if (n > 0 && said->size() <= TokenLimit) {
                said->append(buffer, qsizetype(n));
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && errno == EAGAIN) return; // the rest comes later
            break;                                // the end of the knock, or more than a token
        }
        finish();
    });
    // A start that knocks and then hangs still brings the game forward.
    QTimer::singleShot(1000, reader, finish);
}

SingleGame::SingleGame(const QString& settingsFile, QObject* parent)
    : QObject(parent), name_(socketName(settingsFile)),
      // Not "<file>.lock": older versions took that one around each write of the file.
      lock_(settingsFile + QStringLiteral(".game.lock")) {}

SingleGame::~SingleGame() {
    // Knocks still being read.
    for (QSocketNotifier* reader : findChildren<QSocketNotifier*>(Qt::FindDirectChildrenOnly)) {
        const int client = int(reader->socket());
        delete reader;
        ::close(client);
    }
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
    for (int client;
         (client = ::accept4(server_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) >= 0;)
        readKnock(client);
}

bool SingleGame::knock() const {
    const int client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (client < 0) return false;
    sockaddr_un address;
    const socklen_t length = socketAddress(name_, &address);
    // The connection is the message, with the token as its text; the running game reads it
    // even after this end closed.
    const bool heard = ::connect(client, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    if (heard) sendActivationToken(client);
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

void bringWindowsForward(WindowGroup& windows, const QString& activationToken) {
    if (!windows.systemMoves()) {
        bringWindowsForward();
        return;
    }
    windows.showHiddenAgain();
    if (activationToken.isEmpty()) return;
    // The window the player used last, else the main window, takes the front.
    QWidget* front = QApplication::activeWindow();
    if (!front) front = windows.mainWindow();
    if (front) activateWithToken(front, activationToken);
}
