// marblix-shellart: paints the settings and information windows' built-in pictures, and the
// skins and ball sets that ship with the game.
//
//   marblix-shellart forms <fonts folder> <output folder> <main window pictures folder> [<language
//   code>] [2x]
//       (en: the settings window's words in English; 2x: at twice the pixels)
//   marblix-shellart content <content folder> <Play font> <Comfortaa font> <fonts folder>
//   [<language code>]
//       (en: the skins' words in English)
//   marblix-shellart classic <content folder> <main, settings, player pictures folders>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <cstdio>

#include "../../../content/generator/content.h"
#include "art.h"
#include "layouts.h"
#include "paint.h"

namespace {

void loadFonts(const QString& folder) {
    for (const QString& file :
         QDir(folder).entryList({QStringLiteral("*.otf"), QStringLiteral("*.ttf")}))
        QFontDatabase::addApplicationFont(folder + QLatin1Char('/') + file);
}

int forms(const QString& out, const QString& mainPictures) {
    using namespace gen;
    const Theme t = builtInTheme();
    Pictures pictures;
    pictures.emplace_back(QStringLiteral("settings_background.png"),
                          windowBackground(t, settingsWindow()));
    for (const Control& c : settingsButtons())
        buttonPictures(pictures, QString(), c, t);
    sliderPictures(pictures, QString(), t);
    // The preview of the built-in look: the main window's own pictures, at the scale painted
    // where the main window has them so.
    const auto mainPicture = [&mainPictures](const QString& name) {
        if (scale() > 1) {
            QImage dense(mainPictures + QLatin1Char('/') + name.chopped(4) +
                         QStringLiteral("@%1x.png").arg(scale()));
            dense.setDevicePixelRatio(scale());
            if (!dense.isNull()) return dense;
        }
        return QImage(mainPictures + QLatin1Char('/') + name);
    };
    const QImage background = mainPicture(QStringLiteral("background.png"));
    const QImage tile = mainPicture(QStringLiteral("tile.png"));
    const QImage strip(mainPictures + QStringLiteral("/balls.png")); // at 1x only
    Pictures mainButtonPictures;
    for (const Control& c : mainButtons())
        for (const char* state : {"_up.png", "_down.png"})
            mainButtonPictures.emplace_back(c.name + QString::fromLatin1(state),
                                            mainPicture(c.name + QString::fromLatin1(state)));
    pictures.emplace_back(
        QStringLiteral("SkinScreenShot.png"),
        screenshot(background, mainButtonPictures, tile, strip, false, mainButtons()));
    pictures.emplace_back(QStringLiteral("info_background_pl.png"), infoBackground(false));
    pictures.emplace_back(QStringLiteral("info_background_en.png"), infoBackground(true));
    // The rules window: the night sky with one glass panel for the text; its title and text
    // are the program's, in the player's language. Room for the close button at (550, 16).
    pictures.emplace_back(QStringLiteral("rules_background.png"),
                          windowBackground(t, rulesWindow()));
    Control close = settingsButtons().back(); // the round red close button
    close.name = QStringLiteral("InfoClose");
    buttonPictures(pictures, QString(), close, t);
    QDir().mkpath(out);
    bool ok = true;
    for (const auto& [name, image] : pictures)
        ok = save(image, out + QLatin1Char('/') + name) && ok;
    std::printf("forms: %zu pictures\n", pictures.size());
    return ok ? 0 : 1;
}

int usage() {
    std::fprintf(
        stderr,
        "usage: marblix-shellart forms <fonts> <out> <main pictures> [<language code>] [2x]\n"
        "       marblix-shellart content <content> <Play.ttf> <Comfortaa.ttf> "
        "<fonts> [<language code>]\n");
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 5 && args.size() <= 7 && args[1] == QLatin1String("forms")) {
        for (const QString& option : args.mid(5)) {
            if (lettering::knownLanguage(option))
                lettering::paintIn(option);
            else if (option == QLatin1String("2x"))
                gen::scale() = 2;
            else
                return usage();
        }
        loadFonts(args[2]);
        lettering::mapFallbackFonts();
        const int result = forms(args[3], args[4]);
        return lettering::reportFit() ? result : 1;
    }
    if (args.size() == 6 && args[1] == QLatin1String("classic"))
        return gen::writeClassicSkin(args[2], args[3], args[4], args[5]) ? 0 : 1;
    if ((args.size() == 6 || (args.size() == 7 && lettering::knownLanguage(args[6]))) &&
        args[1] == QLatin1String("content")) {
        if (args.size() == 7) lettering::paintIn(args[6]);
        loadFonts(args[5]);
        QFontDatabase::addApplicationFont(args[3]);
        QFontDatabase::addApplicationFont(args[4]);
        return gen::writeContent(args[2], args[3], args[4]) ? 0 : 1;
    }
    return usage();
}
