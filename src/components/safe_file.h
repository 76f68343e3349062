#pragma once
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <functional>
#include <optional>

// Reads a file that must be a regular file, as every file named by a skin, a ball set or the
// settings is: a named pipe, a socket or a device is refused at once and never waited on. The
// path is looked at before it is opened, opened without blocking, and looked at again through
// the open descriptor, so a file swapped in between is refused too. A file larger than
// `maxBytes` is refused before it is read. On failure `error` says why, naming the file.
// The largest picture file (skin pictures, ball sets) and font file the game reads.
inline constexpr qint64 MaxPictureFileBytes = 64 * 1024 * 1024;
inline constexpr qint64 MaxFontFileBytes = 32 * 1024 * 1024;

std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes,
                                          QString* error = nullptr);

// Opens `file` on `path` for reading only when it is a regular file, checked as above, without
// reading it.
bool openRegularFile(QFile& file, const QString& path, QString* error = nullptr);

// Writes `bytes` as the whole new content of `path`: into a new file beside it, which is then
// renamed over the old name. A symbolic link at `path` is replaced by the file, its target is
// left alone; a folder, or anything else the rename may not replace, stays as it is and the
// write fails. A crash during the write leaves the old file. The new file gets the usual
// permissions of a new file (0666 less the process's umask).
bool replaceFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Whether something of any kind (a file, a folder, a pipe, a dangling link) has the name.
bool pathTaken(const QString& path);

// A picture file read as above and decoded only when its header promises at most `maxPixels`
// pixels; Qt's allocation limit is set to match, for formats whose header says nothing.
// `format` names the format to try first (from the file's extension), `pngOnly` allows no
// other. A null picture on failure; `tooLarge` then tells a picture over the limit.
// `copies`, when set, gives the pixels the caller will draw from a picture of a size (scaled
// copies of it); they count against `maxPixels` with the picture's own, before it is decoded.
struct PictureFile {
    QImage picture;
    bool tooLarge = false;
    QSize size;           // as the header gave it, or as decoded
    QString decoderError; // when the file was read but its picture was not
};
PictureFile readPictureFile(const QString& path, qint64 maxPixels, QString* error = nullptr,
                            const QByteArray& format = {}, bool pngOnly = false,
                            const std::function<qint64(QSize)>& copies = {});
