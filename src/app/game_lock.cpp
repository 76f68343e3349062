#include "app/game_lock.h"

#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

GameLock::GameLock(const QString& path) : path_(path) {}

GameLock::~GameLock() {
    // Closing ends the hold; the file stays, as a killed game's would, for the next start.
    if (fd_ >= 0) ::close(fd_);
}

GameLock::State GameLock::take() {
    if (fd_ >= 0) return State::Taken;
    problem_.clear();
    const QByteArray name = QFile::encodeName(path_);
    auto unguarded = [&](int code) {
        problem_ = QString::fromLocal8Bit(std::strerror(code));
        return State::Unguarded;
    };
    // A few rounds: each one removes one thing at the name that is not a lock.
    for (int round = 0; round < 4; ++round) {
        const int fd =
            ::open(name.constData(),
                   O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
        if (fd < 0) {
            const int code = errno;
            if (code == ELOOP || code == ENXIO) { // a symbolic link, a socket
                if (::unlink(name.constData()) == 0) continue;
                return unguarded(errno);
            }
            if (code == EISDIR) {
                if (::rmdir(name.constData()) == 0) continue; // an empty folder
                return unguarded(code);
            }
            return unguarded(code); // a folder that may not be written, a full disk
        }
        struct stat opened {};
        if (::fstat(fd, &opened) != 0) {
            const int code = errno;
            ::close(fd);
            return unguarded(code);
        }
        if (!S_ISREG(opened.st_mode) || opened.st_nlink != 1) {
            // A pipe or a device, or another file's second name: the lock is written into,
            // so it must be a file of its own. Only the name goes.
            ::close(fd);
            if (::unlink(name.constData()) == 0) continue;
            return unguarded(errno);
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int code = errno;
            ::close(fd);
            if (code == EWOULDBLOCK) return State::Held;
            return unguarded(code);
        }
        // Someone may have put another file at the name meanwhile; the lock must be the
        // file the name leads to.
        struct stat named {};
        if (::lstat(name.constData(), &named) != 0 || named.st_dev != opened.st_dev ||
            named.st_ino != opened.st_ino) {
            ::close(fd);
            continue;
        }
        // What QLockFile writes, so older versions of the game see that this one runs.
        const QByteArray text = QByteArray::number(qint64(::getpid())) + '\n' +
                                QCoreApplication::applicationName().toUtf8() + '\n' +
                                QSysInfo::machineHostName().toUtf8() + '\n';
        if (::ftruncate(fd, 0) == 0) {
            [[maybe_unused]] const ssize_t written = ::write(fd, text.constData(), text.size());
        }
        fd_ = fd;
        return State::Taken;
    }
    return unguarded(EBUSY);
}
