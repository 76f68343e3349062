/*
 * Reads and writes whole files through POSIX descriptors. Both readers go through one opener that
 * accepts only regular files: one hands the descriptor to a QFile, the other collects the bytes up
 * to a limit. The picture loader builds on the byte reader and decodes from memory, checking pixel
 * counts before and after decoding. Writing fills a temporary file first and gives it the final
 * name as the last step. Failures come back as false, an empty optional or a null picture, with
 * the reason in the optional error string.
 */
#include "components/safe_file.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Owns a descriptor and closes it on each return path of its scope. It may hold -1, which is never
// closed; copying is disabled because two owners would close the same number twice.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

} // namespace

namespace {

// The descriptor of `path` opened for reading, when it is a regular file; -1 otherwise.
int openRegular(const QString& path, QString* error, struct stat* opened) {
    auto fail = [&](const QString& why) {
        if (error) *error = QStringLiteral("Cannot open file \"%1\". %2").arg(path, why);
        return -1;
    };
    const QByteArray name = QFile::encodeName(path);
    struct stat before {};
    // stat follows symbolic links, so a link to a regular file is accepted.
    if (::stat(name.constData(), &before) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    if (!S_ISREG(before.st_mode)) return fail(QStringLiteral("Not a regular file."));
    // Without blocking: a pipe swapped in meanwhile opens at once and is refused below.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return fail(QString::fromLocal8Bit(std::strerror(errno)));
    // The path may name something else by now, so the type is taken from the descriptor itself.
    // This also fills `opened`, whose size the caller uses.
    if (::fstat(fd, opened) != 0 || !S_ISREG(opened->st_mode)) {
        ::close(fd);
        return fail(QStringLiteral("Not a regular file."));
    }
    return fd;
}

} // namespace

bool openRegularFile(QFile& file, const QString& path, QString* error) {
    struct stat opened {};
    const int fd = openRegular(path, error, &opened);
    if (fd < 0) return false;
    // With AutoCloseHandle the QFile closes the descriptor once open succeeds; on failure it is
    // still owned here and must be closed by hand.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        if (error)
            *error = QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes, QString* error) {
    auto fail = [&](const QString& why) -> std::optional<QByteArray> {
        if (error) *error = QStringLiteral("Cannot open file \"%1\". %2").arg(path, why);
        return std::nullopt;
    };
    struct stat opened {};
    const Descriptor fd(openRegular(path, error, &opened));
    // openRegular has already filled in the error.
    if (fd.get() < 0) return std::nullopt;
    // A file of exactly maxBytes passes.
    if (opened.st_size > maxBytes) return fail(QStringLiteral("The file is too large."));
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(opened.st_size));
    char buffer[65536];
    for (;;) {
        // A read may return fewer bytes than asked for, so only 0 ends the loop; a call
        // interrupted by a signal is repeated.
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            return fail(QString::fromLocal8Bit(std::strerror(errno)));
        }
        // The file may grow while it is read.
        if (bytes.size() + got > maxBytes) return fail(QStringLiteral("The file is too large."));
        bytes.append(buffer, static_cast<qsizetype>(got));
    }
    return bytes;
}

namespace {

// The mask is fetched once and kept for later calls. With a umask of 022 the result is 0644.
mode_t newFileMode() {
    // The umask can only be read by setting it; this runs on the GUI thread, before any file
    // is made elsewhere in the game.
    static const mode_t mask = [] {
        const mode_t m = ::umask(022);
        ::umask(m);
        return m;
    }();
    return 0666 & ~mask;
}

} // namespace

bool replaceFile(const QString& path, const QByteArray& bytes, QString* error) {
    auto fail = [&](int code) {
        if (error)
            *error = QStringLiteral("Cannot write file \"%1\". %2")
                         .arg(path, QString::fromLocal8Bit(std::strerror(code)));
        return false;
    };
    const QByteArray name = QFile::encodeName(path);
    struct stat existing {};
    // Only a folder is worth asking about first: a rename would fail on it anyway, but an
    // empty one it would replace.
    if (::lstat(name.constData(), &existing) == 0 && S_ISDIR(existing.st_mode)) return fail(EISDIR);
    // The same folder means the same file system, which rename requires. mkostemp replaces the X's
    // in place, so `temporary` then holds the real name.
    QByteArray temporary = name + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return fail(errno);
    // The code is passed by value, so close and unlink cannot overwrite the errno being reported.
    auto abandon = [&](int code) {
        ::close(fd);
        ::unlink(temporary.constData());
        return fail(code);
    };
    // mkostemp creates the file as 0600, readable by its owner only.
    if (::fchmod(fd, newFileMode()) != 0) return abandon(errno);
    for (qsizetype done = 0; done < bytes.size();) {
        // A write may take only part of the bytes; `done` marks where the next one continues.
        const ssize_t put = ::write(fd, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (put < 0) {
            if (errno == EINTR) continue;
            return abandon(errno);
        }
        done += put;
    }
    // The data must reach the disk before the rename, or a crash could leave the name on
    // incomplete content.
    if (::fsync(fd) != 0) return abandon(errno);
    // close can still report a write error. The descriptor must not be closed again, so abandon is
    // not used from here on.
    if (::close(fd) != 0) {
        const int code = errno;
        ::unlink(temporary.constData());
        return fail(code);
    }
    if (::rename(temporary.constData(), name.constData()) != 0) {
        const int code = errno;
        ::unlink(temporary.constData());
        return fail(code);
    }
    return true;
}

bool pathTaken(const QString& path) {
    struct stat any {};
    // lstat looks at a link itself, so a dangling one counts as taken.
    return ::lstat(QFile::encodeName(path).constData(), &any) == 0;
}

PictureFile readPictureFile(const QString& path, qint64 maxPixels, QString* error,
                            const QByteArray& format, bool pngOnly,
                            const std::function<qint64(QSize)>& copies) {
    PictureFile result;
    const std::optional<QByteArray> bytes = readRegularFile(path, MaxPictureFileBytes, error);
    if (!bytes) return result;
    QBuffer buffer;
    buffer.setData(*bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, pngOnly ? QByteArray("png") : format);
    if (pngOnly) {
        // Both switches are needed to keep the reader on the PNG handler whatever the content
        // looks like.
        reader.setDecideFormatFromContent(false);
        reader.setAutoDetectImageFormat(false);
    }
    // Eight bytes a pixel covers the widest format a decoder may pick (16 bits a channel).
    const qint64 limitMb = std::clamp<qint64>((maxPixels * 8 + (1 << 20) - 1) >> 20, 1, 2048);
    // The limit is in megabytes, rounded up: 1,000,000 pixels give 8,000,000 bytes, hence 8. The
    // lower bound of 1 matters because Qt takes 0 as no limit.
    reader.setAllocationLimit(static_cast<int>(limitMb));
    auto tooLarge = [&](QSize size) {
        result.size = size;
        result.tooLarge = true;
        if (error)
            *error = QStringLiteral("The picture \"%1\" is too large: %2 × %3 pixels, more than "
                                    "the %4 pixels it may have.")
                         .arg(path)
                         .arg(size.width())
                         .arg(size.height())
                         .arg(maxPixels);
        return result;
    };
    const auto over = [&](QSize size) {
        const qint64 own = qint64(size.width()) * size.height();
        // Subtracting avoids overflow in a sum, and the first test keeps the difference from going
        // negative. With a limit of 1000, a 20 × 30 picture leaves 400 pixels for copies.
        return own > maxPixels || (copies && copies(size) > maxPixels - own);
    };
    const QSize announced = reader.size();
    // A format that announces no size passes here and is checked after decoding.
    if (announced.isValid() && over(announced)) return tooLarge(announced);
    QImage picture = reader.read();
    if (picture.isNull()) {
        if (error)
            *error = QStringLiteral("Cannot read the picture \"%1\": %2")
                         .arg(path, reader.errorString());
        result.size = announced;
        result.decoderError = reader.errorString();
        return result;
    }
    if (over(picture.size())) return tooLarge(picture.size());
    result.size = picture.size();
    result.picture = std::move(picture);
    return result;
}
