/*
 * Turns pictures into plain 32-bit pixels behind a header, and back. pack writes the rows one
 * after another without padding. unpack checks the magic, the sides and the exact length before it
 * touches a pixel, then either wraps the bytes it was given or copies them word by word. Words are
 * stored little-endian, so the data does not depend on the machine that packed it.
 */
#include "components/packed_picture.h"

#include <QCryptographicHash>
#include <QtEndian>
#include <cstring>

namespace packed_picture {
namespace {

constexpr char Magic[4] = {'M', 'X', 'P', '1'};
// Larger than any window of the game by far; it keeps a corrupt header from asking for
// gigabytes.
constexpr quint32 MaxSide = 8192;

// The index counts 32-bit words from the magic: index 2 reads bytes 8 to 11, the height. The
// caller checks the size first.
quint32 word(const QByteArray& data, int index) {
    return qFromLittleEndian<quint32>(data.constData() + 4 * index);
}

} // namespace

QByteArray pack(const QImage& picture) {
    if (picture.isNull()) return {};
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const auto width = static_cast<quint32>(pixels.width());
    const auto height = static_cast<quint32>(pixels.height());
    const qsizetype row = qsizetype(width) * 4;
    // A 10 by 5 picture takes 16 + 40 * 5 = 216 bytes. They can start uninitialized because the
    // header and the loop below write every one.
    QByteArray data(HeaderSize + row * height, Qt::Uninitialized);
    char* out = data.data();
    std::memcpy(out, Magic, 4);
    qToLittleEndian<quint32>(width, out + 4);
    qToLittleEndian<quint32>(height, out + 8);
    qToLittleEndian<quint32>(0, out + 12);
    out += HeaderSize;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const quint32*>(pixels.constScanLine(y));
        for (quint32 x = 0; x < width; ++x, out += 4)
            qToLittleEndian<quint32>(line[x], out);
    }
    return data;
}

QImage unpack(const QByteArray& data) {
    if (data.size() < HeaderSize || std::memcmp(data.constData(), Magic, 4) != 0) return {};
    const quint32 width = word(data, 1);
    const quint32 height = word(data, 2);
    if (width == 0 || height == 0 || width > MaxSide || height > MaxSide) return {};
    const qsizetype row = qsizetype(width) * 4;
    // Data that is too short or too long is refused, which keeps the pixel reads below inside the
    // array.
    if (data.size() != HeaderSize + row * qsizetype(height)) return {};
    const char* pixels = data.constData() + HeaderSize;
    const bool shareable = Q_BYTE_ORDER == Q_LITTLE_ENDIAN &&
                           reinterpret_cast<quintptr>(pixels) % alignof(quint32) == 0;
    if (shareable) {
        // The image reads the array's own bytes and keeps the array alive while it does.
        auto* keep = new QByteArray(data);
        // Given const bytes, QImage makes its own copy before a write, so the shared array is not
        // changed through the picture.
        return QImage(
            reinterpret_cast<const uchar*>(keep->constData() + HeaderSize), int(width), int(height),
            row, QImage::Format_ARGB32_Premultiplied,
            [](void* array) { delete static_cast<QByteArray*>(array); }, keep);
    }
    QImage picture(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull()) return {};
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(picture.scanLine(y));
        for (quint32 x = 0; x < width; ++x, pixels += 4)
            line[x] = qFromLittleEndian<quint32>(pixels);
    }
    return picture;
}

// The digest covers the file's bytes, not its pixels: the same picture saved again with other
// compression does not match.
QByteArray fileDigest(const QByteArray& fileBytes) {
    return QCryptographicHash::hash(fileBytes, QCryptographicHash::Blake2b_256);
}

} // namespace packed_picture
