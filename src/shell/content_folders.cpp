/*
 * Finds skins and ball sets on disk and turns ball strips into pictures the rest of the program
 * can draw. The root folders come in order of precedence, and both searches walk them in that
 * order, so a name found in an earlier root hides the same name in a later one. The searches check
 * only that a skin has its marker file or that a picture's header gives a large enough size; a
 * strip's pixels are decoded when it is loaded or previewed. Loading and previewing both pass the
 * strip through the same step that makes it opaque.
 */
#include "shell/content_folders.h"

#include "components/picture_store.h"
#include "components/safe_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSet>
#include <QStandardPaths>
#include <algorithm>

#ifndef MARBLIX_DATA_DIR
#define MARBLIX_DATA_DIR "/usr/local/share/marblix"
#endif

namespace {

// Callers append names directly to the result, so the slash must be there; the root folder "/"
// already ends in one and stays as it is.
QString withSlash(QString path) {
    if (!path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
    return path;
}

// Names that differ only in case, such as "Sky" and "sky", fall back to the exact comparison,
// which gives them a fixed order although std::sort is not stable.
bool byName(const QString& a, const QString& b) {
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

} // namespace

QStringList contentFolders() {
    QStringList roots;
    auto add = [&roots](const QString& path) {
        if (path.isEmpty()) return;
        // Cleaning first makes different spellings of one path equal, so a program that runs from
        // the data folder does not list it twice.
        const QString folder = withSlash(QDir::cleanPath(path));
        if (!roots.contains(folder)) roots << folder;
    };
    add(QCoreApplication::applicationDirPath());
    add(QStringLiteral(MARBLIX_DATA_DIR));
    add(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
        QStringLiteral("/Marblix"));
    return roots;
}

std::vector<SkinEntry> findSkins(const QStringList& roots) {
    std::vector<SkinEntry> skins;
    QSet<QString> seen;
    for (const QString& root : roots) {
        const QDir dir(root + QStringLiteral("Skins"));
        const QStringList names = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString& name : names) {
            const QString folder = withSlash(dir.filePath(name));
            if (seen.contains(name) || !QFileInfo(folder + QStringLiteral("skin.all")).isFile())
                continue;
            // A name is taken only once its folder has proved to be a skin, so a folder without
            // skin.all does not hide a real skin of that name in a later root.
            seen.insert(name);
            skins.push_back({name, folder});
        }
    }
    std::sort(skins.begin(), skins.end(),
              [](const SkinEntry& a, const SkinEntry& b) { return byName(a.name, b.name); });
    return skins;
}

std::vector<BallSetEntry> findBallSets(const QStringList& roots) {
    std::vector<BallSetEntry> sets;
    QSet<QString> seen;
    for (const QString& root : roots) {
        const QDir dir(root + QStringLiteral("Balls"));
        const QStringList names =
            dir.entryList({QStringLiteral("*.png"), QStringLiteral("*.PNG")}, QDir::Files);
        for (const QString& name : names) {
            if (seen.contains(name)) continue;
            // The header tells a ball strip; a file that is none is left out.
            QFile file;
            if (!openRegularFile(file, dir.filePath(name))) continue;
            QImageReader header(&file);
            readAsPng(header);
            const QSize size = header.size();
            // A header that cannot be read gives an invalid size of -1 × -1, which fails this test
            // too.
            if (size.width() < BallCells * BallCell || size.height() < BallCell) continue;
            seen.insert(name);
            sets.push_back({name, dir.filePath(name)});
        }
    }
    std::sort(sets.begin(), sets.end(),
              [](const BallSetEntry& a, const BallSetEntry& b) { return byName(a.name, b.name); });
    return sets;
}

QString ballSetTitle(const QString& fileName) {
    static const QString png = QStringLiteral(".png");
    // The ending is matched in any case: "Stars.PNG" becomes "Stars".
    return fileName.endsWith(png, Qt::CaseInsensitive) ? fileName.chopped(png.size()) : fileName;
}

// Returns a null image on failure, with the reason in `error` if the caller passed one.
QImage loadBallStrip(const QString& path, QString* error) {
    auto fail = [error](const QString& text) {
        if (error) *error = text;
        return QImage();
    };
    if (!QFileInfo(path).isFile())
        return fail(QStringLiteral("Cannot open file \"%1\". No such file.").arg(path));
    // A strip needs 405 × 45 pixels; one far larger is refused before it is decoded.
    QString why;
    const PictureFile read = readPictureFile(path, MaxBallStripPixels, &why, "png", true);
    // Tested before the null check, so an oversized strip reports its size and not a decoding
    // failure.
    if (read.tooLarge) return fail(why);
    const QImage& strip = read.picture;
    if (strip.isNull()) {
        if (read.decoderError.isEmpty()) return fail(why); // not a file that may be read
        return fail(QStringLiteral("\"%1\" is not a readable PNG picture: %2")
                        .arg(path, read.decoderError));
    }
    if (strip.width() < BallCells * BallCell || strip.height() < BallCell)
        return fail(QStringLiteral("\"%1\" is %2 × %3 pixels; a ball set needs %4 × %5.")
                        .arg(path)
                        .arg(strip.width())
                        .arg(strip.height())
                        .arg(BallCells * BallCell)
                        .arg(BallCell));
    return opaqueStrip(strip);
}

QImage opaqueStrip(const QImage& strip) {
    if (strip.format() == QImage::Format_RGB32) return strip; // opaque already
    QImage image = strip.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        // scanLine detaches the image from shared data, so the caller's strip keeps its alpha.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] |= 0xFF000000u;
    }
    // With every alpha at 255 the pixels are already in the opaque format's layout.
    image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

QImage ballSetPreview(const QString& path) {
    const QImage strip = loadBallStrip(path);
    return strip.isNull() ? QImage() : ballSetPreview(strip);
}

// Draws cells 1 to 6 side by side, 30 pixels each, which fills the 180 pixels; cell 0 is passed
// over. A strip too small for that gives a blank preview, not a null one.
QImage ballSetPreview(const QImage& strip) {
    QImage preview(180, 30, QImage::Format_ARGB32_Premultiplied);
    preview.fill(Qt::transparent);
    // The cells' side in pixels: a strip for a denser screen has more pixels a unit.
    const int side = qRound(BallCell * strip.devicePixelRatio());
    if (strip.width() < 7 * side || strip.height() < side) return preview;
    QPainter p(&preview);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QImage source = opaqueStrip(strip);
    for (int k = 1; k <= 6; ++k) {
        // Each cell without its key colour, as the board shows it.
        QImage cell = source.copy(k * side, 0, side, side).convertToFormat(QImage::Format_ARGB32);
        // The key is read from each cell's own top left pixel. With every alpha at 255, the
        // comparison below depends on colour alone. It has to come before the scaling, which would
        // blend the key into the ball's edge.
        const QRgb key = cell.pixel(0, 0);
        for (int y = 0; y < side; ++y) {
            auto* line = reinterpret_cast<QRgb*>(cell.scanLine(y));
            for (int x = 0; x < side; ++x)
                if (line[x] == key) line[x] = 0;
        }
        p.drawImage(QRect((k - 1) * 30, 0, 30, 30), cell);
    }
    return preview;
}
