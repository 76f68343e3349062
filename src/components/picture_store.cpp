#include "components/picture_store.h"
#include "components/language_folders.h"

#include "components/packed_picture.h"
#include "components/safe_file.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QLocale>
#include <QResource>
#include <QSet>
#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

struct Entry {
    enum class State { Queued, Decoding, Done };
    State state = State::Done;
    QImage picture;
};

// What tells a file apart from its earlier self without reading it.
struct FileStamp {
    qint64 size = -1;
    qint64 modifiedNs = 0;
    quint64 inode = 0;
    quint64 device = 0;
    bool operator==(const FileStamp&) const = default;
};

std::optional<FileStamp> stampOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return FileStamp{qint64(st.st_size),
                     qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec,
                     quint64(st.st_ino), quint64(st.st_dev)};
}

QByteArray digestOf(const QString& path) {
    // Never a blocking read: a skin's file may have become a named pipe since it was listed.
    const std::optional<QByteArray> bytes = readRegularFile(path, MaxPictureFileBytes);
    return bytes ? packed_picture::fileDigest(*bytes) : QByteArray();
}

} // namespace

struct PictureStore::State {
    ~State() {
        if (worker.joinable()) worker.join();
    }
    Observer observer;
    std::mutex mutex;
    std::condition_variable decoded;
    QHash<QString, Entry> entries;
    QStringList queue;      // what the worker decodes first, in order
    QStringList laterQueue; // and what it decodes after the skins' digests
    std::thread worker;
    // The artwork files the built-in pictures were packed from, by the size of the file; read
    // from the "artwork.index" lists on first use.
    struct Artwork {
        QString resourcePath;
        QByteArray digest;
    };
    std::unordered_multimap<qint64, Artwork> artwork;
    bool indexed = false; // artwork is read once and never changes after
    // Digests of picture files that may be copies of built-in pictures, by the file's real
    // path, taken ahead of the skin that names them by the worker, or by the skin itself when
    // it comes first. A file changed since is taken afresh.
    struct Fingerprint {
        enum class State { Queued, Taking, Done };
        State state = State::Queued;
        FileStamp stamp;
        QByteArray digest;
    };
    QHash<QString, Fingerprint> fingerprints;
    QStringList fingerprintFolders; // what the worker fingerprints after its pictures
};

namespace {

using Store = PictureStore::State;

// The picture a language variant stands in for: ":/images/main/de/X.png" → ":/images/main/X.png".
QString sourcePicture(const QString& resourcePath) {
    const qsizetype slash = resourcePath.lastIndexOf(QLatin1Char('/'));
    if (slash <= 0) return resourcePath;
    const qsizetype before = resourcePath.lastIndexOf(QLatin1Char('/'), slash - 1);
    if (before < 0 || !language_folders::isLanguageFolder(
                          QStringView(resourcePath).sliced(before + 1, slash - before - 1)))
        return resourcePath;
    return resourcePath.left(before) + resourcePath.mid(slash);
}

// The picture's variant in a language's folder.
QString variantOf(const QString& resourcePath, const QString& folder) {
    const qsizetype slash = resourcePath.lastIndexOf(QLatin1Char('/'));
    return resourcePath.left(slash + 1) + folder + resourcePath.mid(slash);
}

// The names in a resource folder, read from the resource tree alone. Every other way of asking
// about a file in the resources (QDirIterator's type filter, QFileInfo, QResource) reads the
// first bytes of its data, which maps that part of the program into memory: a walk over the
// folders would map the English pictures under Polish and the other way round.
// Only the names of a folder: QResource lists them to its subclasses.
QStringList resourceNames(const QString& folder) {
    struct Folder : QResource {
        using QResource::children;
        using QResource::QResource;
    };
    return Folder(folder).children();
}

// The mark of a picture painted at twice the pixels, for screens of twice the density:
// "BtnSetting_up@2x.png" beside "BtnSetting_up.png".
const QString DenseMark = QStringLiteral("@2x.png");

// Names in the resources: pictures end in ".png", folders have no dot. A dense picture counts
// as a form of its picture, not as a picture of its own.
bool isPictureName(const QString& name) {
    return name.endsWith(QLatin1String(".png")) && !name.endsWith(DenseMark);
}
bool isFolderName(const QString& name) {
    return !name.contains(QLatin1Char('.'));
}

// The built-in pictures under a folder and its subfolders, each in the game's language.
void collectPictures(const QString& folder, QStringList& paths) {
    for (const QString& name : resourceNames(folder)) {
        const QString path = folder + QLatin1Char('/') + name;
        if (isPictureName(name))
            paths << PictureStore::atScreenDensity(PictureStore::inLanguage(path));
        else if (isFolderName(name) && !language_folders::isLanguageFolder(name))
            collectPictures(path, paths);
    }
}

QStringList picturesUnder(const QString& folder) {
    QStringList paths;
    collectPictures(folder, paths);
    return paths;
}

// Whether a language variant exists, from the names of its folder, listed once per folder.
bool variantExists(const QString& variant) {
    static std::mutex mutex;
    static QHash<QString, QSet<QString>> namesByFolder;
    const qsizetype slash = variant.lastIndexOf(QLatin1Char('/'));
    const QString folder = variant.left(slash);
    std::lock_guard lock(mutex);
    auto it = namesByFolder.constFind(folder);
    if (it == namesByFolder.cend()) {
        const QStringList names = resourceNames(folder);
        it = namesByFolder.insert(folder, QSet<QString>(names.begin(), names.end()));
    }
    return it->contains(variant.mid(slash + 1));
}

// Every "artwork.index" under a folder and its subfolders.
void collectIndexes(const QString& folder, QStringList& indexes) {
    for (const QString& name : resourceNames(folder)) {
        const QString path = folder + QLatin1Char('/') + name;
        if (name == QLatin1String("artwork.index"))
            indexes << path;
        else if (isFolderName(name))
            collectIndexes(path, indexes);
    }
}

// Reads every "artwork.index" under :/images: lines of "<name> <file size> <digest in hex>".
void indexArtwork(Store& s) {
    QStringList indexes;
    collectIndexes(QStringLiteral(":/images"), indexes);
    for (const QString& index : indexes) {
        const QString folder = QFileInfo(index).path() + QLatin1Char('/');
        const QByteArray text = QResource(index).uncompressedData();
        for (const QByteArray& line : text.split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() != 3) continue;
            bool ok = false;
            const qint64 size = fields[1].toLongLong(&ok);
            if (!ok) continue;
            s.artwork.emplace(size, Store::Artwork{folder + QString::fromUtf8(fields[0]),
                                                   QByteArray::fromHex(fields[2])});
        }
    }
}

// The game's own pictures come packed (components/packed_picture.h); anything else in the
// resources is decoded as a picture file. Pictures are kept premultiplied, the form the
// screen's pixmaps use: showing one is a copy, not a conversion of every pixel.
QImage decode(const QString& path) {
    const QResource resource(path);
    if (!resource.isValid()) return {};
    const QByteArray data = resource.uncompressedData();
    QImage picture = packed_picture::unpack(data);
    if (picture.isNull()) {
        picture = QImage::fromData(data);
        if (picture.format() == QImage::Format_ARGB32)
            picture.convertTo(QImage::Format_ARGB32_Premultiplied);
    }
    if (path.endsWith(DenseMark)) picture.setDevicePixelRatio(2.0);
    return picture;
}

void ensureIndexed(Store& s) {
    std::lock_guard lock(s.mutex);
    if (!std::exchange(s.indexed, true)) indexArtwork(s);
}

// Notes the digest of every picture file under the folders whose size is that of an artwork
// file, the largest first: a skin names its large backgrounds early, and reading one of them
// on the main thread costs the most. A file the skin reaches first is left to it.
void fingerprintFolders(Store& s) {
    ensureIndexed(s);
    std::vector<std::pair<QString, FileStamp>> files; // real path, stamp
    QHash<QString, QString> realFolders;
    for (const QString& folder : s.fingerprintFolders) {
        QDirIterator it(folder, {QStringLiteral("*.png"), QStringLiteral("*.PNG")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            const QString real = realFilePath(it.fileInfo(), realFolders);
            const std::optional<FileStamp> stamp = real.isEmpty() ? std::nullopt : stampOf(real);
            if (stamp && s.artwork.contains(stamp->size)) files.emplace_back(real, *stamp);
        }
    }
    std::stable_sort(files.begin(), files.end(),
                     [](const auto& a, const auto& b) { return a.second.size > b.second.size; });
    {
        std::lock_guard lock(s.mutex);
        for (const auto& [real, stamp] : files)
            if (!s.fingerprints.contains(real))
                s.fingerprints.insert(real, Store::Fingerprint{Store::Fingerprint::State::Queued,
                                                               stamp, QByteArray()});
    }
    for (const auto& [real, stamp] : files) {
        {
            std::lock_guard lock(s.mutex);
            auto print = s.fingerprints.find(real);
            if (print == s.fingerprints.end() || print->state != Store::Fingerprint::State::Queued)
                continue;
            print->state = Store::Fingerprint::State::Taking;
        }
        QByteArray digest = digestOf(real);
        {
            std::lock_guard lock(s.mutex);
            Store::Fingerprint& print = s.fingerprints[real];
            print.digest = std::move(digest);
            print.state = Store::Fingerprint::State::Done;
        }
        s.decoded.notify_all();
    }
}

void runWorker(Store& s, const QStringList& queue) {
    for (const QString& path : queue) {
        {
            std::lock_guard lock(s.mutex);
            auto it = s.entries.find(path);
            if (it == s.entries.end() || it->state != Entry::State::Queued) continue;
            it->state = Entry::State::Decoding;
        }
        if (s.observer.decoding) s.observer.decoding(path, true);
        QImage picture = decode(path);
        {
            std::lock_guard lock(s.mutex);
            Entry& entry = s.entries[path];
            entry.picture = std::move(picture);
            entry.state = Entry::State::Done;
        }
        s.decoded.notify_all();
    }
}

// The pictures under the folders, the large ones first: the window being built asks for its
// background at once and decodes the small pictures itself while the worker is busy with it.
QStringList largestFirst(const QStringList& folders) {
    std::vector<std::pair<qint64, QString>> bySize;
    for (const QString& folder : folders)
        for (const QString& path : picturesUnder(folder))
            bySize.emplace_back(QResource(path).uncompressedSize(), path);
    std::stable_sort(bySize.begin(), bySize.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    QStringList paths;
    for (const auto& [size, path] : bySize)
        paths << path;
    return paths;
}

} // namespace

PictureStore::PictureStore() : s_(std::make_unique<State>()) {}

PictureStore::~PictureStore() = default;

void PictureStore::setObserver(Observer observer) {
    finishPrefetch();
    s_->observer = std::move(observer);
}

void PictureStore::prefetchBuiltInPictures(const QStringList& folders,
                                           const QStringList& skinFolders,
                                           const QStringList& laterFolders) {
    Store& s = *s_;
    finishPrefetch();
    const QStringList first = largestFirst(folders);
    const QStringList later = largestFirst(laterFolders);
    std::lock_guard lock(s.mutex);
    auto enqueue = [&s](const QStringList& paths, QStringList& queue) {
        queue.clear();
        for (const QString& path : paths) {
            if (s.entries.contains(path)) continue;
            s.entries.insert(path, Entry{Entry::State::Queued, QImage()});
            queue << path;
        }
    };
    enqueue(first, s.queue);
    enqueue(later, s.laterQueue);
    s.fingerprintFolders = skinFolders;
    if (!s.queue.isEmpty() || !s.laterQueue.isEmpty() || !skinFolders.isEmpty())
        s.worker = std::thread([&s] {
            // The background first; the window then decodes its small pictures itself while
            // the worker takes the skins' digests, which the player's load needs next.
            runWorker(s, s.queue.mid(0, 1));
            fingerprintFolders(s);
            runWorker(s, s.queue.mid(1));
            runWorker(s, s.laterQueue);
        });
}

void PictureStore::finishPrefetch() {
    Store& s = *s_;
    if (s.worker.joinable()) s.worker.join();
}

QString PictureStore::inLanguage(const QString& resourcePath) {
    const QString source = sourcePicture(resourcePath);
    const QString folder = language_folders::current();
    if (folder.isEmpty()) return source;
    const QString variant = variantOf(source, folder);
    return variantExists(variant) ? variant : source;
}

QString PictureStore::atScreenDensity(const QString& resourcePath) {
    if (!qGuiApp || qGuiApp->devicePixelRatio() <= 1.0 || resourcePath.endsWith(DenseMark) ||
        !resourcePath.endsWith(QLatin1String(".png")))
        return resourcePath;
    const QString dense = resourcePath.chopped(4) + DenseMark;
    return variantExists(dense) ? dense : resourcePath;
}

bool PictureStore::hasLanguageVariant(const QString& resourcePath) {
    const QString source = sourcePicture(resourcePath);
    for (const char* folder : language_folders::Names)
        if (variantExists(variantOf(source, QLatin1String(folder)))) return true;
    return false;
}

QImage PictureStore::builtInPicture(const QString& picturePath) {
    const QString resourcePath = atScreenDensity(inLanguage(picturePath));
    Store& s = *s_;
    std::unique_lock lock(s.mutex);
    auto it = s.entries.find(resourcePath);
    if (it != s.entries.end() && it->state == Entry::State::Decoding) {
        if (s.observer.waiting) s.observer.waiting(resourcePath);
        s.decoded.wait(lock, [&] { return s.entries[resourcePath].state == Entry::State::Done; });
        it = s.entries.find(resourcePath);
    }
    if (it != s.entries.end() && it->state == Entry::State::Done && !it->picture.isNull())
        return it->picture;
    // Not decoded yet, or forgotten: decode it here, outside the lock.
    s.entries[resourcePath].state = Entry::State::Decoding;
    lock.unlock();
    if (s.observer.decoding) s.observer.decoding(resourcePath, false);
    const QImage picture = decode(resourcePath);
    lock.lock();
    Entry& entry = s.entries[resourcePath];
    entry.picture = picture;
    entry.state = Entry::State::Done;
    lock.unlock();
    s.decoded.notify_all();
    return picture;
}

QImage PictureStore::builtInPictureLike(const QString& filePath) {
    Store& s = *s_;
    ensureIndexed(s);
    const std::optional<FileStamp> stamp = stampOf(filePath);
    if (!stamp) return {};
    const auto candidates = s.artwork.equal_range(stamp->size);
    if (candidates.first == candidates.second) return {};
    using State = Store::Fingerprint::State;
    QByteArray digest;
    {
        // Taken under the file's real path; another spelling of it is simply read here.
        std::unique_lock lock(s.mutex);
        s.decoded.wait(lock, [&] {
            const auto print = s.fingerprints.constFind(filePath);
            return print == s.fingerprints.cend() || print->state != State::Taking;
        });
        Store::Fingerprint& print = s.fingerprints[filePath];
        if (print.state == State::Done && print.stamp == *stamp) {
            digest = print.digest;
        } else {
            print = Store::Fingerprint{State::Taking, *stamp, QByteArray()};
            lock.unlock();
            digest = digestOf(filePath);
            lock.lock();
            Store::Fingerprint& taken = s.fingerprints[filePath];
            taken.digest = digest;
            taken.state = State::Done;
            lock.unlock();
            s.decoded.notify_all();
        }
    }
    if (digest.isEmpty()) return {};
    for (auto it = candidates.first; it != candidates.second; ++it)
        if (it->second.digest == digest) return builtInPicture(it->second.resourcePath);
    return {};
}

void readAsPng(QImageReader& reader) {
    reader.setFormat("png");
    reader.setDecideFormatFromContent(false);
    reader.setAutoDetectImageFormat(false);
}

QString realFilePath(const QFileInfo& info, QHash<QString, QString>& realFolders) {
    if (info.isSymLink()) return info.canonicalFilePath();
    const QString folder = info.absolutePath();
    auto it = realFolders.constFind(folder);
    if (it == realFolders.cend())
        it = realFolders.insert(folder, QFileInfo(folder).canonicalFilePath());
    return it->isEmpty() ? QString() : *it + QLatin1Char('/') + info.fileName();
}

void PictureStore::releaseUnusedPictures() {
    Store& s = *s_;
    std::lock_guard lock(s.mutex);
    for (auto it = s.entries.begin(); it != s.entries.end();) {
        if (it->state == Entry::State::Done && it->picture.isDetached())
            it = s.entries.erase(it);
        else
            ++it;
    }
}
