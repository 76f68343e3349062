// The shared built-in pictures: a skin file that copies a built-in picture is served from the
// copy already in memory, anything else is left to the caller.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "components/picture_store.h"

namespace {

const QString kBuiltIn = QStringLiteral(":/images/test/tile.png");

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

TEST(PictureStore, FileWithTheBytesOfABuiltInPictureSharesIt) {
    QTemporaryDir dir;
    const QImage shown = builtInPicture(kBuiltIn);
    const QImage same = builtInPictureLike(copyTo(dir, kBuiltIn, QStringLiteral("copy.png")));
    EXPECT_EQ(same.cacheKey(), shown.cacheKey());
}

TEST(PictureStore, OtherFilesAreNotMatched) {
    QTemporaryDir dir;
    // Same size, other pixel; an empty file; no file at all.
    const QString other =
        copyTo(dir, QStringLiteral(PICTURES_DIR "/other.png"), QStringLiteral("other.png"));
    ASSERT_EQ(QFile(other).size(), QFile(kBuiltIn).size());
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
