// marblix-artgen: paints the main window's built-in pictures.
//
//   marblix-artgen --fonts <dir> <images dir>
//       writes all pictures into <images dir>, lettering in Comic Neue from <dir>;
//   marblix-artgen --fonts <dir> --preview <file.png> <images dir>
//       composes a picture of the whole window from the pictures already in <images dir>;
//   --lang <code> paints the words in that language (assets/lettering.h; the default, pl, in
//   Polish); a word too wide for its room is reported and fails the run;
//   --scale 2 paints every picture at twice the pixels, for screens of twice the density.
#include "paint.h"
#include "pictures.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

namespace {

int usage() {
    std::fprintf(stderr, "usage: marblix-artgen --fonts <dir> [--lang <code>] [--scale 1|2] "
                         "[--preview <file.png>] "
                         "<images dir>\n");
    return 2;
}

bool loadFonts(const QString& dir) {
    bool any = false;
    const QStringList files =
        QDir(dir).entryList({"ComicNeue-*.otf", "ComicNeue-*.ttf"}, QDir::Files, QDir::Name);
    for (const QString& f : files)
        any |= QFontDatabase::addApplicationFont(QDir(dir).filePath(f)) >= 0;
    for (const QString& f : QDir(dir).entryList({"Comfortaa-*.ttf"}, QDir::Files, QDir::Name))
        QFontDatabase::addApplicationFont(QDir(dir).filePath(f));
    lettering::mapFallbackFonts();
    return any;
}

} // namespace

int main(int argc, char** argv) {
    // Painting needs no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString fontDir;
    QString preview;
    while (args.size() > 1 && args[0].startsWith("--")) {
        if (args[0] == "--fonts")
            fontDir = args[1];
        else if (args[0] == "--preview")
            preview = args[1];
        else if (args[0] == "--lang" && lettering::knownLanguage(args[1]))
            lettering::paintIn(args[1]);
        else if (args[0] == "--scale" && (args[1] == "1" || args[1] == "2"))
            art::scale() = args[1].toInt();
        else
            return usage();
        args = args.mid(2);
    }
    if (args.size() != 1 || fontDir.isEmpty()) return usage();
    const QString outDir = args[0];
    if (!loadFonts(fontDir)) {
        std::fprintf(stderr, "cannot load Comic Neue from %s\n", qPrintable(fontDir));
        return 1;
    }
    if (!preview.isEmpty()) return art::savePng(art::makePreview(outDir), preview) ? 0 : 1;
    if (!QDir().mkpath(outDir)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(outDir));
        return 1;
    }
    const QDir out(outDir);
    bool ok = true;
    ok &= art::savePng(art::makeBackground(), out.filePath("background.png"));
    ok &= art::savePng(art::makeTile(), out.filePath("tile.png"));
    ok &= art::savePng(art::makeBallStrip(), out.filePath("balls.png"));
    ok &= art::savePng(art::makeSmallStar(), out.filePath("small.png"));
    ok &= art::savePng(art::makePreviewSlot(), out.filePath("preview_slot.png"));
    for (const auto& [name, img] : art::makeButtons())
        ok &= art::savePng(img, out.filePath(name));
    return ok && lettering::reportFit() ? 0 : 1;
}
