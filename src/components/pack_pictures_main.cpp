// marblix-pack-pictures: prepares a resource list for the build. Reads a .qrc file and writes
// a copy of it into an output folder in which every PNG picture under ":/images/" is replaced
// by its packed form (components/packed_picture.h), under the same resource path. Each folder
// of such pictures also gets "artwork.index": one line per picture with its name, the size of
// the PNG file and the file's digest, by which a skin's copy of that file is recognised
// without decoding it (the English variants in a folder's "en/" are listed there as "en/<name>").
// Everything else in the list is passed on as it is.
// The pictures for screens of twice the density ("<name>@2x.png") go into a list of their own,
// when one is named: built apart, their data lies apart from the other pictures' in the
// program, so a screen of one pixel a unit never brings any of it into memory. They are in no
// index: a skin's copy of a built-in picture is of its 1x file.
//
// usage: marblix-pack-pictures <in.qrc> <output folder> <out.qrc> [<dense out.qrc>]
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

namespace {

bool isDense(const QString& resourcePath) {
    return resourcePath.endsWith(QLatin1String("@2x.png"));
}

// A resource list's text, begun.
struct List {
    QByteArray text;
    QXmlStreamWriter xml{&text};
    List() {
        xml.setAutoFormatting(true);
        xml.writeStartDocument();
        xml.writeStartElement(QStringLiteral("RCC"));
    }
    void file(const QString& alias, const QString& path) {
        xml.writeStartElement(QStringLiteral("file"));
        xml.writeAttribute(QStringLiteral("alias"), alias);
        xml.writeCharacters(path);
        xml.writeEndElement();
    }
    QByteArray finished() {
        xml.writeEndElement();
        xml.writeEndDocument();
        return text;
    }
};

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4 && args.size() != 5)
        return fail(QStringLiteral("usage: <in.qrc> <output folder> <out.qrc> [<dense out.qrc>]"));
    const QString outDir = QDir(args[2]).absolutePath();
    const bool denseApart = args.size() == 5;

    std::vector<Block> blocks;
    QString error;
    if (!readList(args[1], blocks, error)) return fail(error);

    List list, denseList;
    std::map<QString, QByteArray> indexes; // by resource folder
    for (const Block& block : blocks) {
        QString prefix = block.prefix;
        if (!prefix.endsWith(QLatin1Char('/'))) prefix += QLatin1Char('/');
        // The entries of each list, packed where they are pictures.
        std::vector<std::pair<QString, QString>> entries, denseEntries; // alias, file
        for (const Entry& entry : block.entries) {
            const QString resourcePath = prefix + entry.alias;
            QString file = entry.file;
            const bool dense = isDense(resourcePath);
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
                if (!dense)
                    indexes[folder] += listed.toUtf8() + ' ' + QByteArray::number(png.size()) +
                                       ' ' + packed_picture::fileDigest(png).toHex() + '\n';
            }
            (dense && denseApart ? denseEntries : entries).emplace_back(entry.alias, file);
        }
        for (auto [target, items] : {std::pair{&list, &entries}, {&denseList, &denseEntries}}) {
            if (items->empty() && target == &denseList) continue;
            target->xml.writeStartElement(QStringLiteral("qresource"));
            target->xml.writeAttribute(QStringLiteral("prefix"), block.prefix);
            for (const auto& [alias, file] : *items)
                target->file(alias, file);
            target->xml.writeEndElement();
        }
    }
    if (!indexes.empty()) {
        list.xml.writeStartElement(QStringLiteral("qresource"));
        list.xml.writeAttribute(QStringLiteral("prefix"), QStringLiteral("/"));
        for (const auto& [folder, index] : indexes) {
            const QString alias = folder.mid(1) + QLatin1String("/artwork.index");
            const QString file = outDir + QLatin1Char('/') + alias;
            if (!writeFile(file, index)) return fail(QStringLiteral("cannot write %1").arg(file));
            list.file(alias, file);
        }
        list.xml.writeEndElement();
    }
    if (!writeFile(args[3], list.finished()))
        return fail(QStringLiteral("cannot write %1").arg(args[3]));
    if (denseApart && !writeFile(args[4], denseList.finished()))
        return fail(QStringLiteral("cannot write %1").arg(args[4]));
    return 0;
}
