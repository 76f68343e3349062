// Ball strips and the folders skins and ball sets come from.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "render/ball_pictures.h"
#include "shell/content_folders.h"

namespace {

// A strip of nine cells, each on its own background colour with a ball of another colour.
QImage testStrip(int width = 405, int height = 45) {
    // The strip is ARGB with a fully transparent fill, so columns that no cell covers stay
    // see-through in the saved files.
    QImage strip(width, height, QImage::Format_ARGB32);
    strip.fill(qRgba(0, 0, 0, 0));
    // Only whole cells are drawn: 405 pixels give nine, 400 give eight because the ninth would end
    // at 405, and 100 give two.
    for (int k = 0; k < 9 && (k + 1) * 45 <= width; ++k) {
        // The cell number goes into the red of the background and the blue of the ball, so a wrong
        // cell shows up as a wrong colour value.
        const QRgb background = qRgb(100 + k, 50, 50);
        for (int y = 0; y < 45; ++y)
            for (int x = 0; x < 45; ++x) {
                // A disc around (22, 22): the centre is ball, while the corners and (37, 22), at a
                // squared distance of exactly 225, are background.
                const bool ball = (x - 22) * (x - 22) + (y - 22) * (y - 22) < 15 * 15;
                strip.setPixel(k * 45 + x, y, ball ? qRgb(0, 0, 200 + k) : background);
            }
    }
    return strip;
}

// The strip for a screen of two pixels a unit: every pixel doubled.
QImage denseStrip() {
    QImage strip = testStrip().scaled(810, 90, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    strip.setDevicePixelRatio(2.0);
    return strip;
}

} // namespace

// A strip at two pixels a unit is cut into cells of 45 units, 90 pixels: the balls and the
// board's copies of them keep their size in units and every pixel; the list's preview shows
// the same six balls.
TEST(BallStrip, ADenseStripKeepsItsPixels) {
    BallPictures balls;
    ASSERT_TRUE(balls.cut(opaqueStrip(denseStrip())));
    for (int k = 0; k < 9; ++k) {
        const QImage& ball = balls.ball(k);
        EXPECT_EQ(ball.size(), QSize(90, 90)) << k;
        EXPECT_EQ(ball.deviceIndependentSize(), QSizeF(45, 45)) << k;
        EXPECT_EQ(qAlpha(ball.pixel(89, 0)), 0) << k; // its own background
        EXPECT_EQ(qBlue(ball.pixel(45, 45)), 200 + k) << k;
    }
    balls.prepare(46, 50, QImage());
    EXPECT_EQ(balls.plain(1).deviceIndependentSize(), QSizeF(46, 46));
    EXPECT_EQ(balls.plain(1).size(), QSize(92, 92));
    EXPECT_EQ(balls.wave(1).deviceIndependentSize(), QSizeF(50, 50));
    const QImage preview = ballSetPreview(opaqueStrip(denseStrip()));
    ASSERT_EQ(preview.size(), QSize(180, 30));
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(qBlue(preview.pixel((k - 1) * 30 + 15, 15)), 200 + k) << k;
        EXPECT_EQ(qAlpha(preview.pixel((k - 1) * 30, 0)), 0) << k;
    }
}

TEST(BallStrip, EachCellIsKeyedByItsOwnTopLeftPixel) {
    BallPictures balls;
    // The strip passes through opaqueStrip before it is cut, as it does in the other tests that
    // build one in memory.
    ASSERT_TRUE(balls.cut(opaqueStrip(testStrip())));
    for (int k = 0; k < 9; ++k) {
        const QImage& ball = balls.ball(k);
        EXPECT_EQ(qAlpha(ball.pixel(0, 0)), 0) << k; // its own background
        EXPECT_EQ(qAlpha(ball.pixel(44, 0)), 0) << k;
        EXPECT_EQ(qAlpha(ball.pixel(22, 22)), 255) << k; // the ball
        EXPECT_EQ(qBlue(ball.pixel(22, 22)), 200 + k) << k;
    }
}

// The file's alpha is not used: a see-through pixel whose colour differs from the cell's key
// still shows, in its own colour.
TEST(BallStrip, AlphaOfTheFileIsNotUsed) {
    QImage strip = testStrip();
    strip.setPixel(45 + 22, 22, qRgba(0, 255, 0, 0));
    BallPictures balls;
    ASSERT_TRUE(balls.cut(opaqueStrip(strip)));
    EXPECT_EQ(balls.ball(1).pixel(22, 22), qRgba(0, 255, 0, 255));
}

TEST(BallStrip, FilesThatAreRefused) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Three faulty files and one path that does not exist are tried against one good strip, so a
    // refusal cannot come from the loader refusing everything.
    const QString good = dir.filePath(QStringLiteral("good.png"));
    const QString tiny = dir.filePath(QStringLiteral("tiny.png"));
    const QString damaged = dir.filePath(QStringLiteral("damaged.png"));
    // The name says PNG but the content is written as JPEG below, so the suffix alone must not get
    // a file accepted.
    const QString jpeg = dir.filePath(QStringLiteral("photo.png"));
    ASSERT_TRUE(testStrip().save(good));
    ASSERT_TRUE(testStrip(400, 45).save(tiny));
    QFile::copy(good, damaged);
    {
        QFile f(damaged);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // Keeps the first third: the file still begins like a good PNG and breaks off inside.
        f.resize(f.size() / 3);
    }
    ASSERT_TRUE(testStrip().save(jpeg, "JPG"));

    QString error;
    const QImage strip = loadBallStrip(good, &error);
    ASSERT_FALSE(strip.isNull()) << error.toStdString();
    EXPECT_FALSE(strip.hasAlphaChannel());
    for (const QString& bad : {tiny, damaged, jpeg, dir.filePath(QStringLiteral("none.png"))}) {
        // Cleared in each round, so a message left by the file before cannot satisfy the check.
        error.clear();
        EXPECT_TRUE(loadBallStrip(bad, &error).isNull()) << bad.toStdString();
        EXPECT_FALSE(error.isEmpty()) << bad.toStdString();
    }
    BallPictures balls;
    EXPECT_FALSE(balls.cut(opaqueStrip(testStrip(400, 45)))); // too small: nothing changes
}

TEST(BallStrip, PreviewShowsCellsOneToSix) {
    const QImage preview = ballSetPreview(opaqueStrip(testStrip()));
    // Six cells at 30 pixels each give 180 by 30, down from 45 pixels a cell.
    ASSERT_EQ(preview.size(), QSize(180, 30));
    for (int k = 1; k <= 6; ++k) {
        // Cell k has its middle at (k - 1) * 30 + 15, so cell 1 is read at x = 15 and cell 6 at x
        // = 165. Cell 0 has no place in the preview.
        const QRgb centre = preview.pixel((k - 1) * 30 + 15, 15);
        EXPECT_EQ(qBlue(centre), 200 + k) << k;
        EXPECT_EQ(qAlpha(preview.pixel((k - 1) * 30, 0)), 0) << k; // keyed background
    }
}

TEST(ContentFolders, BallSetsAndSkinsAreListedByNameAcrossRoots) {
    QTemporaryDir first, second;
    auto makeBalls = [](const QTemporaryDir& root, std::initializer_list<const char*> names) {
        QDir(root.path()).mkpath(QStringLiteral("Balls"));
        for (const char* n : names)
            testStrip().save(root.filePath(QStringLiteral("Balls/") + QString::fromLatin1(n)));
    };
    // zebra.png lies in both roots, which makes it the duplicate that the path check below
    // decides.
    makeBalls(first, {"zebra.png", "Alpha.png"});
    makeBalls(second, {"beta.png", "zebra.png"});
    // Too narrow for nine cells, and the text file after it is no picture. Neither may appear, so
    // the five strips and one text file written here give three sets.
    testStrip(100, 45).save(second.filePath(QStringLiteral("Balls/tiny.png")));
    QFile(second.filePath(QStringLiteral("Balls/notes.txt"))).open(QIODevice::WriteOnly);

    QDir(first.path()).mkpath(QStringLiteral("Skins/noc"));
    // A folder without skin.all, which must stay out of the list of skins.
    QDir(first.path()).mkpath(QStringLiteral("Skins/Empty folder"));
    QDir(second.path()).mkpath(QStringLiteral("Skins/Łąka"));
    QDir(second.path()).mkpath(QStringLiteral("Skins/noc"));
    for (const QString& skin : {first.filePath(QStringLiteral("Skins/noc/skin.all")),
                                second.filePath(QStringLiteral("Skins/Łąka/skin.all")),
                                second.filePath(QStringLiteral("Skins/noc/skin.all"))})
        QFile(skin).open(QIODevice::WriteOnly); // an empty skin.all is still a skin

    const QStringList roots = {first.path() + QStringLiteral("/"),
                               second.path() + QStringLiteral("/")};
    const auto sets = findBallSets(roots);
    ASSERT_EQ(sets.size(), 3u);
    // The names are sorted over both roots together. Root by root, zebra.png of the first would
    // come before beta.png of the second.
    EXPECT_EQ(sets[0].name, QStringLiteral("Alpha.png"));
    EXPECT_EQ(sets[1].name, QStringLiteral("beta.png"));
    EXPECT_EQ(sets[2].name, QStringLiteral("zebra.png"));
    EXPECT_TRUE(sets[2].path.startsWith(first.path())); // the earlier root wins
    EXPECT_EQ(ballSetPreview(sets[0].path).size(), QSize(180, 30));

    const auto skins = findSkins(roots);
    ASSERT_EQ(skins.size(), 2u);
    EXPECT_EQ(skins[0].name, QStringLiteral("noc"));
    // The folder comes back with a closing slash, and from the first root although the second has
    // a noc as well.
    EXPECT_EQ(skins[0].folder, first.path() + QStringLiteral("/Skins/noc/"));
    // The order follows character codes, not the Polish alphabet: n is U+006E and Ł is U+0141, so
    // noc comes first.
    EXPECT_EQ(skins[1].name, QStringLiteral("Łąka"));
}
