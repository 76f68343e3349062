#pragma once
// The form in which the game carries its built-in pictures: the pixels as the screen takes
// them (premultiplied 32-bit ARGB) behind a small header. The build packs every picture of
// the artwork this way and the resource compiler squeezes it (zstd), so loading one at start
// is a fast decompression instead of a PNG decode, and the program is no larger than with the
// PNG files.
//
// Layout, little-endian: "MXP1", width, height, a reserved zero (four 32-bit words), then
// height rows of width pixels.
#include <QByteArray>
#include <QImage>

namespace packed_picture {

inline constexpr int HeaderSize = 16;

// The picture packed; a null picture packs to an empty array.
QByteArray pack(const QImage& picture);

// The picture in `data`, sharing its bytes where it can; a null image when `data` is not a
// whole packed picture.
QImage unpack(const QByteArray& data);

// The fingerprint by which a picture file on disk is recognised as the very file a built-in
// picture was packed from.
QByteArray fileDigest(const QByteArray& fileBytes);

} // namespace packed_picture
