// marblix-pack-pictures: prepares a resource list for the build. Reads a .qrc file and writes
// a copy of it into an output folder in which every PNG picture under ":/images/" is replaced
// by its packed form (components/packed_picture.h), under the same resource path. Each folder
// of such pictures also gets "artwork.index": one line per picture with its name, the size of
// the PNG file and the file's digest, by which a skin's copy of that file is recognised
// without decoding it (the English variants in a folder's "en/" are listed there as "en/<name>").
// Everything else in the list is passed on as it is.
//
// usage: marblix-pack-pictures <in.qrc> <output folder> <out.qrc>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cstdio>
#include <map>
#include <vector>

#include "components/language_folders.h"
#include "components/packed_picture.h"

namespace {

struct Entry {
    QString alias; // the name inside the prefix
    QString file;  // absolute path of what goes in
};

struct Block {
    QString prefix;
    std::vector<Entry> entries;
};

int fail(const QString& message) {
    std::fprintf(stderr, "marblix-pack-pictures: %s\n", qPrintable(message));
    return 1;
}

bool readList(const QString& qrc, std::vector<Block>& blocks, QString& error) {
    QFile file(qrc);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1").arg(qrc);
        return false;
    }
    const QDir base = QFileInfo(qrc).absoluteDir();
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("qresource")) {
            blocks.push_back({xml.attributes().value(QLatin1String("prefix")).toString(), {}});
        } else if (xml.name() == QLatin1String("file")) {
            if (blocks.empty()) {
                error = QStringLiteral("%1: a file outside any qresource").arg(qrc);
                return false;
            }
            QString alias = xml.attributes().value(QLatin1String("alias")).toString();
            const QString path = xml.readElementText().trimmed();
            if (alias.isEmpty()) alias = path;
            blocks.back().entries.push_back({alias, base.absoluteFilePath(path)});
        }
    }
    if (xml.hasError()) {
        error = QStringLiteral("%1: %2").arg(qrc, xml.errorString());
        return false;
    }
    return true;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit();
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) return fail(QStringLiteral("usage: <in.qrc> <output folder> <out.qrc>"));
    const QString outDir = QDir(args[2]).absolutePath();

    std::vector<Block> blocks;
    QString error;
    if (!readList(args[1], blocks, error)) return fail(error);

    QByteArray list;
    QXmlStreamWriter xml(&list);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("RCC"));
    std::map<QString, QByteArray> indexes; // by resource folder
    for (const Block& block : blocks) {
        QString prefix = block.prefix;
        if (!prefix.endsWith(QLatin1Char('/'))) prefix += QLatin1Char('/');
        xml.writeStartElement(QStringLiteral("qresource"));
        xml.writeAttribute(QStringLiteral("prefix"), block.prefix);
        for (const Entry& entry : block.entries) {
            const QString resourcePath = prefix + entry.alias;
            QString file = entry.file;
            if (resourcePath.startsWith(QLatin1String("/images/")) &&
                resourcePath.endsWith(QLatin1String(".png"))) {
                QFile source(entry.file);
                if (!source.open(QIODevice::ReadOnly))
                    return fail(QStringLiteral("cannot read %1").arg(entry.file));
                const QByteArray png = source.readAll();
                const QImage picture = QImage::fromData(png, "PNG");
                if (picture.isNull())
                    return fail(QStringLiteral("%1 is not a PNG picture").arg(entry.file));
                file = outDir + resourcePath + QLatin1String(".packed");
                if (!writeFile(file, packed_picture::pack(picture)))
                    return fail(QStringLiteral("cannot write %1").arg(file));
                const QFileInfo name(resourcePath);
                QString folder = name.path();
                QString listed = name.fileName();
                // A folder's variants in other languages ("en/", "de/") are listed in the
                // folder's own index: reading a separate index among them would bring their
                // data into memory.
                const qsizetype slash = folder.lastIndexOf(QLatin1Char('/'));
                if (const QString last = folder.mid(slash + 1);
                    slash > 0 && language_folders::isLanguageFolder(last)) {
                    folder.truncate(slash);
                    listed.prepend(last + QLatin1Char('/'));
                }
                indexes[folder] += listed.toUtf8() + ' ' + QByteArray::number(png.size()) + ' ' +
                                   packed_picture::fileDigest(png).toHex() + '\n';
            }
            xml.writeStartElement(QStringLiteral("file"));
            xml.writeAttribute(QStringLiteral("alias"), entry.alias);
            xml.writeCharacters(file);
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    if (!indexes.empty()) {
        xml.writeStartElement(QStringLiteral("qresource"));
        xml.writeAttribute(QStringLiteral("prefix"), QStringLiteral("/"));
        for (const auto& [folder, index] : indexes) {
            const QString alias = folder.mid(1) + QLatin1String("/artwork.index");
            const QString file = outDir + QLatin1Char('/') + alias;
            if (!writeFile(file, index)) return fail(QStringLiteral("cannot write %1").arg(file));
            xml.writeStartElement(QStringLiteral("file"));
            xml.writeAttribute(QStringLiteral("alias"), alias);
            xml.writeCharacters(file);
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    if (!writeFile(args[3], list)) return fail(QStringLiteral("cannot write %1").arg(args[3]));
    return 0;
}
