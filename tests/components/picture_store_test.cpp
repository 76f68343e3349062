// The shared built-in pictures: a skin file that copies a built-in picture is served from the
// copy already in memory, anything else is left to the caller.
#include <gtest/gtest.h>

#include <QColorSpace>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "components/packed_picture.h"
#include "components/picture_store.h"

namespace {

const QString kBuiltIn = QStringLiteral(":/images/test/tile.png");
// The artwork file the build packed into kBuiltIn.
const QString kArtwork = QStringLiteral(PICTURES_DIR "/tile.png");

QString copyTo(const QTemporaryDir& dir, const QString& from, const QString& name) {
    const QString to = dir.filePath(name);
    QFile::remove(to);
    EXPECT_TRUE(QFile::copy(from, to));
    return to;
}

TEST(PictureStore, BuiltInPictureIsDecodedOnce) {
    const QImage first = builtInPicture(kBuiltIn);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(builtInPicture(kBuiltIn).cacheKey(), first.cacheKey());
    EXPECT_TRUE(builtInPicture(QStringLiteral(":/images/test/missing.png")).isNull());
}

TEST(PictureStore, BuiltInPictureHasTheArtworksPixels) {
    QImage artwork = QImage(kArtwork).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    artwork.setColorSpace({}); // the screen's pictures are not colour-managed
    EXPECT_EQ(builtInPicture(kBuiltIn), artwork);
}

TEST(PackedPicture, KeepsEveryPixel) {
    QImage picture(3, 2, QImage::Format_ARGB32);
    const QRgb pixels[] = {qRgba(255, 0, 0, 255), qRgba(0, 128, 255, 128),   qRgba(0, 0, 0, 0),
                           qRgba(10, 20, 30, 1),  qRgba(255, 255, 255, 255), qRgba(1, 2, 3, 200)};
    for (int i = 0; i < 6; ++i)
        picture.setPixel(i % 3, i / 3, pixels[i]);
    const QImage back = packed_picture::unpack(packed_picture::pack(picture));
    EXPECT_EQ(back.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(back, picture.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

TEST(PackedPicture, DamagedDataIsNoPicture) {
    const QByteArray good = packed_picture::pack(QImage(QStringLiteral(PICTURES_DIR "/tile.png")));
    ASSERT_FALSE(packed_picture::unpack(good).isNull());
    auto withWord = [&](int index, quint32 value) {
        QByteArray data = good;
        for (int i = 0; i < 4; ++i)
            data[4 * index + i] = char((value >> (8 * i)) & 0xff);
        return data;
    };
    const struct {
        const char* what;
        QByteArray data;
    } cases[] = {
        {"nothing", QByteArray()},
        {"only a header", good.left(packed_picture::HeaderSize)},
        {"a row short", good.chopped(4)},
        {"a byte too many", good + '\0'},
        {"another file", QByteArray("\x89PNG\r\n\x1a\n") + good.mid(8)},
        {"no width", withWord(1, 0)},
        {"a huge height", withWord(2, 0x40000000)},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(packed_picture::unpack(c.data).isNull()) << c.what;
}

TEST(PictureStore, FileWithTheBytesOfABuiltInPictureSharesIt) {
    QTemporaryDir dir;
    const QImage shown = builtInPicture(kBuiltIn);
    const QImage same = builtInPictureLike(copyTo(dir, kArtwork, QStringLiteral("copy.png")));
    EXPECT_EQ(same.cacheKey(), shown.cacheKey());
}

TEST(PictureStore, OtherFilesAreNotMatched) {
    QTemporaryDir dir;
    // Same size, other pixel; an empty file; no file at all.
    const QString other =
        copyTo(dir, QStringLiteral(PICTURES_DIR "/other.png"), QStringLiteral("other.png"));
    ASSERT_EQ(QFile(other).size(), QFile(kArtwork).size());
    EXPECT_TRUE(builtInPictureLike(other).isNull());
    QFile empty(dir.filePath(QStringLiteral("empty.png")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    EXPECT_TRUE(builtInPictureLike(empty.fileName()).isNull());
    EXPECT_TRUE(builtInPictureLike(dir.filePath(QStringLiteral("none.png"))).isNull());
}

TEST(PictureStore, PrefetchedPicturesAreTheSharedOnes) {
    releaseUnusedPictures();
    prefetchBuiltInPictures({QStringLiteral(":/images/test")});
    const QImage early = builtInPicture(kBuiltIn); // decoded by either thread, once
    finishPrefetch();
    ASSERT_FALSE(early.isNull());
    EXPECT_EQ(early.pixel(1, 1), QColor(0xff, 0xcc, 0x00).rgb());
    EXPECT_EQ(builtInPicture(kBuiltIn).cacheKey(), early.cacheKey());
}

TEST(PictureStore, PrefetchedDigestsFollowTheFile) {
    QTemporaryDir dir;
    const QString copy =
        QFileInfo(copyTo(dir, kArtwork, QStringLiteral("copy.png"))).canonicalFilePath();
    prefetchBuiltInPictures({QStringLiteral(":/images/test")}, {dir.path()});
    finishPrefetch();
    EXPECT_EQ(builtInPictureLike(copy).cacheKey(), builtInPicture(kBuiltIn).cacheKey());

    // The same size, other bytes, written later: no longer the built-in picture.
    QFile::remove(copy);
    ASSERT_TRUE(QFile::copy(QStringLiteral(PICTURES_DIR "/other.png"), copy));
    QFile file(copy);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(60),
                                 QFileDevice::FileModificationTime));
    file.close();
    EXPECT_TRUE(builtInPictureLike(copy).isNull());
}

TEST(PictureStore, PicturesNoWindowHoldsAreForgotten) {
    qint64 key = 0;
    {
        const QImage held = builtInPicture(kBuiltIn);
        key = held.cacheKey();
        releaseUnusedPictures();
        EXPECT_EQ(builtInPicture(kBuiltIn).cacheKey(), key); // still held here
    }
    releaseUnusedPictures();
    EXPECT_NE(builtInPicture(kBuiltIn).cacheKey(), key); // decoded afresh
}

} // namespace
