// The shared built-in pictures and the worker that decodes them ahead: a skin file that copies a
// built-in picture is served from the copy already in memory, anything else is left to the caller.
#include <gtest/gtest.h>

#include <QColorSpace>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "components/packed_picture.h"
#include "components/picture_store.h"

namespace {

class PictureStoreTest : public ::testing::Test {
  protected:
    PictureStore store;
};

const QString kBuiltIn = QStringLiteral(":/images/test/tile.png");
// The artwork file the build packed into kBuiltIn.
const QString kArtwork = QStringLiteral(PICTURES_DIR "/tile.png");

QString copyTo(const QTemporaryDir& dir, const QString& from, const QString& name) {
    const QString to = dir.filePath(name);
    QFile::remove(to);
    EXPECT_TRUE(QFile::copy(from, to));
    return to;
}

TEST_F(PictureStoreTest, BuiltInPictureIsDecodedOnce) {
    const QImage first = store.builtInPicture(kBuiltIn);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(store.builtInPicture(kBuiltIn).cacheKey(), first.cacheKey());
    EXPECT_TRUE(store.builtInPicture(QStringLiteral(":/images/test/missing.png")).isNull());
}

TEST_F(PictureStoreTest, BuiltInPictureHasTheArtworksPixels) {
    QImage artwork = QImage(kArtwork).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    artwork.setColorSpace({}); // the screen's pictures are not colour-managed
    EXPECT_EQ(store.builtInPicture(kBuiltIn), artwork);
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

TEST_F(PictureStoreTest, FileWithTheBytesOfABuiltInPictureSharesIt) {
    QTemporaryDir dir;
    const QImage shown = store.builtInPicture(kBuiltIn);
    const QImage same = store.builtInPictureLike(copyTo(dir, kArtwork, QStringLiteral("copy.png")));
    EXPECT_EQ(same.cacheKey(), shown.cacheKey());
}

TEST_F(PictureStoreTest, OtherFilesAreNotMatched) {
    QTemporaryDir dir;
    // Same size, other pixel; an empty file; no file at all.
    const QString other =
        copyTo(dir, QStringLiteral(PICTURES_DIR "/other.png"), QStringLiteral("other.png"));
    ASSERT_EQ(QFile(other).size(), QFile(kArtwork).size());
    EXPECT_TRUE(store.builtInPictureLike(other).isNull());
    QFile empty(dir.filePath(QStringLiteral("empty.png")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    EXPECT_TRUE(store.builtInPictureLike(empty.fileName()).isNull());
    EXPECT_TRUE(store.builtInPictureLike(dir.filePath(QStringLiteral("none.png"))).isNull());
}

TEST_F(PictureStoreTest, PrefetchedPicturesAreTheSharedOnes) {
    store.releaseUnusedPictures();
    store.prefetchBuiltInPictures({QStringLiteral(":/images/test")});
    const QImage early = store.builtInPicture(kBuiltIn); // decoded by either thread, once
    store.finishPrefetch();
    ASSERT_FALSE(early.isNull());
    EXPECT_EQ(early.pixel(1, 1), QColor(0xff, 0xcc, 0x00).rgb());
    EXPECT_EQ(store.builtInPicture(kBuiltIn).cacheKey(), early.cacheKey());
}

TEST_F(PictureStoreTest, PrefetchedDigestsFollowTheFile) {
    QTemporaryDir dir;
    const QString copy =
        QFileInfo(copyTo(dir, kArtwork, QStringLiteral("copy.png"))).canonicalFilePath();
    store.prefetchBuiltInPictures({QStringLiteral(":/images/test")}, {dir.path()});
    store.finishPrefetch();
    EXPECT_EQ(store.builtInPictureLike(copy).cacheKey(), store.builtInPicture(kBuiltIn).cacheKey());

    // The same size, other bytes, written later: no longer the built-in picture.
    QFile::remove(copy);
    ASSERT_TRUE(QFile::copy(QStringLiteral(PICTURES_DIR "/other.png"), copy));
    QFile file(copy);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(60),
                                 QFileDevice::FileModificationTime));
    file.close();
    EXPECT_TRUE(store.builtInPictureLike(copy).isNull());
}

TEST_F(PictureStoreTest, PicturesNoWindowHoldsAreForgotten) {
    qint64 key = 0;
    {
        const QImage held = store.builtInPicture(kBuiltIn);
        key = held.cacheKey();
        store.releaseUnusedPictures();
        EXPECT_EQ(store.builtInPicture(kBuiltIn).cacheKey(), key); // still held here
    }
    store.releaseUnusedPictures();
    EXPECT_NE(store.builtInPicture(kBuiltIn).cacheKey(), key); // decoded afresh
}

// ---- The worker ----

const QString kWide = QStringLiteral(":/images/test/wide.png");    // the largest of its folder
const QString kLater = QStringLiteral(":/images/later/small.png"); // for a later window

// Who decoded which picture, in order.
struct Decodes {
    std::mutex mutex;
    std::vector<std::pair<QString, bool>> seen; // path, on the worker
    void add(const QString& path, bool onWorker) {
        std::lock_guard lock(mutex);
        seen.emplace_back(path, onWorker);
    }
    std::vector<std::pair<QString, bool>> list() {
        std::lock_guard lock(mutex);
        return seen;
    }
};

TEST_F(PictureStoreTest, WorkerDecodesTheLargestFirstAndLaterFoldersLast) {
    Decodes decodes;
    store.setObserver(
        {[&](const QString& path, bool onWorker) { decodes.add(path, onWorker); }, {}});
    store.prefetchBuiltInPictures({QStringLiteral(":/images/test")}, {},
                                  {QStringLiteral(":/images/later")});
    store.finishPrefetch();
    const std::vector<std::pair<QString, bool>> expected = {
        {kWide, true}, {kBuiltIn, true}, {kLater, true}};
    EXPECT_EQ(decodes.list(), expected);
    // Served from what the worker made, not decoded again.
    for (const QString& path : {kWide, kBuiltIn, kLater})
        EXPECT_FALSE(store.builtInPicture(path).isNull()) << path.toStdString();
    EXPECT_EQ(decodes.list(), expected);
}

// A picture that carries words has an English variant in the "en" folder beside it. The store
// reads the variant of the game's language, a skin's copy of either variant shows the one of
// the language, and the worker decodes the pictures of the language only.
TEST_F(PictureStoreTest, PicturesWithWordsFollowTheLanguage) {
    const QLocale before;
    const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
    const QLocale polishLocale(QLocale::Polish, QLocale::Poland);
    const QLocale englishLocale(QLocale::English, QLocale::UnitedStates);
    const QString words = QStringLiteral(":/images/lang/words.png");
    const QString english = QStringLiteral(":/images/lang/en/words.png");
    EXPECT_TRUE(PictureStore::hasLanguageVariant(words));
    EXPECT_TRUE(PictureStore::hasLanguageVariant(english));
    EXPECT_FALSE(PictureStore::hasLanguageVariant(kBuiltIn));

    QLocale::setDefault(polishLocale);
    EXPECT_EQ(PictureStore::inLanguage(words), words);
    EXPECT_EQ(PictureStore::inLanguage(english), words);
    const QImage polish = store.builtInPicture(words);
    ASSERT_EQ(polish.size(), QSize(20, 10));
    QLocale::setDefault(englishLocale);
    EXPECT_EQ(PictureStore::inLanguage(words), english);
    EXPECT_EQ(PictureStore::inLanguage(kBuiltIn), kBuiltIn); // no words, no variant
    const QImage shown = store.builtInPicture(words);
    ASSERT_EQ(shown.size(), QSize(24, 10));
    EXPECT_EQ(store.builtInPicture(english).cacheKey(), shown.cacheKey());

    QTemporaryDir dir;
    const QString polishCopy =
        copyTo(dir, QStringLiteral(PICTURES_DIR "/words.png"), QStringLiteral("a.png"));
    const QString englishCopy =
        copyTo(dir, QStringLiteral(PICTURES_DIR "/words_en.png"), QStringLiteral("b.png"));
    EXPECT_EQ(store.builtInPictureLike(polishCopy).cacheKey(), shown.cacheKey());
    QLocale::setDefault(polishLocale);
    EXPECT_EQ(store.builtInPictureLike(englishCopy).cacheKey(), polish.cacheKey());

    for (const QLocale& locale : {polishLocale, englishLocale}) {
        QLocale::setDefault(locale);
        PictureStore fresh;
        Decodes decodes;
        fresh.setObserver({[&](const QString& path, bool) { decodes.add(path, true); }, {}});
        fresh.prefetchBuiltInPictures({QStringLiteral(":/images/lang")});
        fresh.finishPrefetch();
        const std::vector<std::pair<QString, bool>> expected = {
            {locale == polishLocale ? words : english, true}};
        EXPECT_EQ(decodes.list(), expected);
    }
}

// A picture may come at twice the pixels for screens of more than one pixel a unit. Such a
// screen is shown that form, at the same size in units; any other screen the picture itself,
// and the dense form is never decoded for it. The suite runs once on each kind of screen.
TEST(PictureStoreDensity, DenseFormsServeDenseScreensOnly) {
    const bool denseScreen = qGuiApp->devicePixelRatio() > 1.0;
    const QString picture = QStringLiteral(":/images/dense/dense.png");
    const QString dense = QStringLiteral(":/images/dense/dense@2x.png");
    EXPECT_EQ(PictureStore::atScreenDensity(picture), denseScreen ? dense : picture);
    EXPECT_EQ(PictureStore::atScreenDensity(kBuiltIn), kBuiltIn) << "no dense form";
    PictureStore store;
    Decodes decodes;
    store.setObserver(
        {[&](const QString& path, bool onWorker) { decodes.add(path, onWorker); }, {}});
    store.prefetchBuiltInPictures({QStringLiteral(":/images/dense")});
    store.finishPrefetch();
    const std::vector<std::pair<QString, bool>> expected = {{denseScreen ? dense : picture, true}};
    EXPECT_EQ(decodes.list(), expected);
    const QImage shown = store.builtInPicture(picture);
    const QImage plain(QStringLiteral(PICTURES_DIR "/dense.png"));
    EXPECT_EQ(shown.deviceIndependentSize(), QSizeF(plain.size()));
    EXPECT_EQ(shown.devicePixelRatio(), denseScreen ? 2.0 : 1.0);
    EXPECT_EQ(decodes.list(), expected) << "served from the worker's picture";
}

// A worker held in the middle of decoding the largest picture until the test lets it go.
class PictureStoreHeldWorker : public PictureStoreTest {
  protected:
    Decodes decodes;
    std::promise<void> workerStarted, go;
    std::shared_future<void> goSignal = go.get_future().share();
    std::function<void(const QString&)> onWaiting;

    // Starts the worker and returns once it is holding in the largest picture.
    void startHeld() {
        store.setObserver({[this](const QString& path, bool onWorker) {
                               decodes.add(path, onWorker);
                               if (path == kWide && onWorker) {
                                   workerStarted.set_value();
                                   goSignal.wait();
                               }
                           },
                           [this](const QString& path) {
                               if (onWaiting) onWaiting(path);
                           }});
        store.prefetchBuiltInPictures({QStringLiteral(":/images/test")});
        workerStarted.get_future().wait();
    }
};

// A caller who asks for the picture the worker is decoding waits for it (the worker is let go
// only once the caller waits), and gets the worker's picture, decoded once.
TEST_F(PictureStoreHeldWorker, APictureTheWorkerIsDecodingIsWaitedFor) {
    std::promise<void> callerWaits;
    onWaiting = [&](const QString& path) {
        if (path == kWide) callerWaits.set_value();
    };
    std::thread releaser([&] {
        callerWaits.get_future().wait();
        go.set_value();
    });
    startHeld();
    const QImage wide = store.builtInPicture(kWide);
    releaser.join();
    store.finishPrefetch();
    ASSERT_FALSE(wide.isNull());
    EXPECT_EQ(wide.size(), QSize(12, 4));
    EXPECT_EQ(store.builtInPicture(kWide).cacheKey(), wide.cacheKey());
    const std::vector<std::pair<QString, bool>> expected = {{kWide, true}, {kBuiltIn, true}};
    EXPECT_EQ(decodes.list(), expected);
}

// A picture asked for before the worker reaches it is decoded by the caller, and the worker
// passes over it.
TEST_F(PictureStoreHeldWorker, APictureAskedForAheadOfTheWorkerIsDecodedByTheCaller) {
    startHeld();
    const QImage tile = store.builtInPicture(kBuiltIn);
    go.set_value();
    store.finishPrefetch();
    ASSERT_FALSE(tile.isNull());
    EXPECT_EQ(store.builtInPicture(kBuiltIn).cacheKey(), tile.cacheKey());
    const std::vector<std::pair<QString, bool>> expected = {{kWide, true}, {kBuiltIn, false}};
    EXPECT_EQ(decodes.list(), expected);
}

// A store that ends while its worker runs waits for the worker.
TEST(PictureStoreWorker, EndingTheStoreFinishesTheWorker) {
    Decodes decodes;
    {
        PictureStore store;
        store.setObserver(
            {[&](const QString& path, bool onWorker) { decodes.add(path, onWorker); }, {}});
        store.prefetchBuiltInPictures({QStringLiteral(":/images/test")}, {},
                                      {QStringLiteral(":/images/later")});
    }
    EXPECT_EQ(decodes.list().size(), 3u);
}

} // namespace
