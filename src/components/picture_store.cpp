#include "components/picture_store.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QResource>

namespace {

struct Store {
    QHash<QString, QImage> decoded;
    // Resource paths of the built-in pictures by the size of their file, made on first use.
    QMultiHash<qint64, QString> bySize;
    bool indexed = false;
};

Store& store() {
    static Store s;
    return s;
}

QByteArray resourceBytes(const QString& path) {
    const QResource resource(path);
    return resource.isValid() ? resource.uncompressedData() : QByteArray();
}

void indexBuiltIns(Store& s) {
    if (s.indexed) return;
    s.indexed = true;
    QDirIterator it(QStringLiteral(":/images"), {QStringLiteral("*.png")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        s.bySize.insert(QResource(path).uncompressedSize(), path);
    }
}

} // namespace

QImage builtInPicture(const QString& resourcePath) {
    Store& s = store();
    auto found = s.decoded.constFind(resourcePath);
    if (found != s.decoded.constEnd()) return *found;
    const QImage picture(resourcePath);
    if (!picture.isNull()) s.decoded.insert(resourcePath, picture);
    return picture;
}

QImage builtInPictureLike(const QString& filePath) {
    Store& s = store();
    indexBuiltIns(s);
    const qint64 size = QFileInfo(filePath).size();
    const QList<QString> candidates = s.bySize.values(size);
    if (candidates.isEmpty()) return {};
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    for (const QString& path : candidates)
        if (resourceBytes(path) == bytes) return builtInPicture(path);
    return {};
}

void releaseUnusedPictures() {
    Store& s = store();
    for (auto it = s.decoded.begin(); it != s.decoded.end();) {
        if (it->isDetached())
            it = s.decoded.erase(it);
        else
            ++it;
    }
}
