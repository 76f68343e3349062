/*
 * Writes the game's skins and ball sets to disk, each skin being a folder of pictures plus a text
 * file, skin.all, that names them and places the controls. writeContent describes two skins and
 * hands each to writeSkin, which draws the pictures into a list, gathers the text lines beside it
 * and writes both at the end; it then draws the ball sets. writeClassicSkin builds the same kind
 * of folder from existing pictures, which it copies. The folders are emptied before they are
 * filled. A failure is remembered in `ok` and returned, while the remaining work is still tried.
 */
#include "content.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <cstdio>
#include <map>

#include "art.h"
#include "core/skins/skin_file.h"
#include "core/text/codec.h"
#include "layouts.h"
#include "paint.h"

namespace gen {

namespace {

// What differs between the skins that writeSkin draws. The theme goes into the pictures, while the
// font family, the colours below and the messages go into the text file. previewBalls only affects
// the screenshot, and each message is a number with the text that replaces it.
struct Skin {
    QString name;
    Theme theme;
    bool mirrored = false;
    QString fontFamily;
    QString fontFile;
    bool windows1250 = false; // else UTF-8 with a byte-order mark
    BallStyle previewBalls = BallStyle::Classic;
    QColor labelColour, scoreColour, comboBase, comboText, editBase, editText, userText;
    int comboFontSize = 10; // the lists' longest names must fit their boxes
    std::vector<std::pair<int, QString>> messages;
    QString author;
};

// A colour as the skin files write it: $00BBGGRR.
QString colour(const QColor& c) {
    // Blue comes first and red last, each as two hexadecimal digits padded with a zero.
    // QColor(120, 245, 255) gives $00FFF578 and QColor(12, 8, 26) gives $001A080C. Alpha is
    // dropped, so a translucent theme colour is written as its opaque form.
    return QStringLiteral("$00%1%2%3")
        .arg(c.blue(), 2, 16, QLatin1Char('0'))
        .arg(c.green(), 2, 16, QLatin1Char('0'))
        .arg(c.red(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

// Turns the finished text into the bytes of skin.all. The UTF-8 form can hold any character; the
// Windows-1250 form has one byte for each UTF-16 unit and puts a question mark where the code page
// has no such character.
QByteArray encode(const QString& text, bool windows1250) {
    const QByteArray utf8 = text.toUtf8();
    if (!windows1250) return QByteArray("\xEF\xBB\xBF") + utf8;
    // The code page's characters, from the reader's own table.
    static std::map<QString, char> table = [] {
        // The table is the reader's decoding turned round: each byte from 0x80 to 0xFF is decoded
        // and the result becomes the key for that byte. What is written here therefore decodes to
        // the same character. It is static, so it is built once, at the first Windows-1250 skin.
        std::map<QString, char> t;
        for (int b = 0x80; b < 0x100; ++b) {
            const std::string one(1, static_cast<char>(b));
            t[QString::fromStdString(marblix::text::windows1250ToUtf8(one))] = static_cast<char>(b);
        }
        return t;
    }();
    QByteArray out;
    for (const QChar ch : text) {
        // The table starts at 0x80, so ASCII must be passed through here; otherwise every plain
        // letter, digit and line end would come out as a question mark.
        if (ch.unicode() < 0x80) {
            out += static_cast<char>(ch.unicode());
            continue;
        }
        const auto it = table.find(QString(ch));
        out += it == table.end() ? '?' : it->second;
    }
    return out;
}

// Each name is a path relative to `folder`, such as main/tile.png, so its subfolder is made before
// saving. The save stands to the left of && so that one failed picture does not stop the rest from
// being written.
bool writePictures(const QString& folder, const Pictures& pictures) {
    bool ok = true;
    for (const auto& [name, image] : pictures) {
        const QString path = folder + name;
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (name.endsWith(QLatin1String(".bmp")))
            ok = image.save(path, "BMP") && ok;
        else
            ok = save(image, path) && ok;
    }
    return ok;
}

// Takes its own copy because replace works in place; the caller still needs the forward slashes.
// The path main/tile.png becomes main\tile.png.
QString winPath(QString path) {
    return path.replace(QLatin1Char('/'), QLatin1Char('\\'));
}

// Every skin names the place of every control it paints around: a skin changes only what it
// names, so the places of the skin before would otherwise stay.
void placeLines(QStringList& lines, const QRect& r) {
    // The lines carry no section name, so they must follow directly in the section they belong to.
    // QRect(550, 16, 33, 35) gives Left=550, Top=16, Width=33 and Height=35.
    lines << QStringLiteral("Left=%1").arg(r.x()) << QStringLiteral("Top=%1").arg(r.y())
          << QStringLiteral("Width=%1").arg(r.width())
          << QStringLiteral("Height=%1").arg(r.height());
}

// Writes a button's section: its name, its place, and one Glyph line for each state that has a
// picture. The pictures must already have been drawn into `pictures` under the same `folder`,
// since they are found by their full name. The place is an argument of its own and c.rect is not
// read, so a caller can put the button elsewhere.
void buttonSection(QStringList& lines, const QString& folder, const Control& c,
                   const Pictures& pictures, const QRect& place) {
    lines << QStringLiteral("[%1]").arg(c.name);
    placeLines(lines, place);
    for (const char* state : {"Up", "Down", "Over", "Disable"}) {
        // The key and the file name differ for one state: GlyphUp names a file ending in _up.png,
        // but GlyphDisable names one ending in _disabled.png.
        const QString suffix = QString::fromLatin1(state).toLower();
        const QString file =
            folder + c.name + QLatin1Char('_') +
            (suffix == QLatin1String("disable") ? QStringLiteral("disabled") : suffix) +
            QStringLiteral(".png");
        // A state without a picture gets no line at all, so the text names no button picture that
        // was not drawn.
        for (const auto& p : pictures)
            if (p.first == file)
                lines
                    << QStringLiteral("Glyph%1=%2").arg(QString::fromLatin1(state), winPath(file));
    }
}

// Gives the strip that is saved as a ball set, with the colour that marks its background chosen by
// style. Neon has dark green as its key, the gems have a key for each cell, and the other styles
// have magenta.
QImage ballSetFor(BallStyle style) {
    // Each cell may have a key colour of its own; the gems use a different one in every cell.
    if (style == BallStyle::Gem) {
        // The gems are first drawn on magenta throughout, and the loop below then swaps that
        // colour cell by cell.
        QImage strip = ballStrip(style, qRgb(255, 0, 255));
        static const QRgb keys[9] = {qRgb(0, 255, 0),   qRgb(255, 0, 255), qRgb(0, 255, 255),
                                     qRgb(255, 255, 0), qRgb(255, 0, 255), qRgb(0, 255, 0),
                                     qRgb(255, 128, 0), qRgb(0, 0, 255),   qRgb(255, 0, 255)};
        // Only pixels that are exactly magenta change; the ball's own pixels stay. Cell k covers x
        // from k * 45 to k * 45 + 44, so for k = 2 the magenta in columns 90 to 134 becomes cyan.
        // Cells 1, 4 and 8 have magenta as their key and look the same afterwards.
        for (int k = 0; k < 9; ++k)
            for (int y = 0; y < 45; ++y)
                for (int x = 0; x < 45; ++x)
                    if (strip.pixel(k * 45 + x, y) == qRgb(255, 0, 255))
                        strip.setPixel(k * 45 + x, y, keys[k]);
        return strip;
    }
    return ballStrip(style, style == BallStyle::Neon ? qRgb(0, 128, 0) : qRgb(255, 0, 255));
}

// Builds one skin folder from nothing. `pictures` and `lines` grow side by side, window by window,
// and reach the disk only at the end, so a section may name a picture that is added to the list
// later. Returns false if a picture, the text or the font could not be written.
bool writeSkin(const QString& root, const Skin& s) {
    const QString folder = root + QStringLiteral("Skins/") + s.name + QLatin1Char('/');
    // Emptying the folder first keeps pictures of an earlier run, which the new text may no longer
    // name, from staying in the skin.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const Theme& t = s.theme;
    Pictures pictures;
    QStringList lines;
    lines << QStringLiteral("Autor=%1").arg(s.author)
          << QStringLiteral("Opis=Skórka %1 gry Marblix").arg(s.name) << QString();

    // ---- Main window ----
    const std::vector<Control> mainControls = mainButtons();
    // The main buttons' pictures have a list of their own because buttonSection searches it and
    // the screenshot at the end is put together from it. They join `pictures` only as copies.
    Pictures mainPictures;
    for (const Control& c : mainControls)
        buttonPictures(mainPictures, QStringLiteral("main/"), c, t, s.mirrored);
    const QImage background = windowBackground(t, mainWindow(s.mirrored));
    const QImage tile = cellTile(t, {52, 50});
    pictures.emplace_back(QStringLiteral("main/background.png"), background);
    pictures.emplace_back(QStringLiteral("main/tile.png"), tile);
    // The background was drawn for the mirrored window, so the board's place in the text must be
    // mirrored too, or the balls would lie beside their tray.
    const QRect area = s.mirrored ? mirror(PlayingArea) : PlayingArea;
    lines << QStringLiteral("[Board]") << QStringLiteral("Left=%1").arg(area.x())
          << QStringLiteral("Top=%1").arg(area.y()) << QStringLiteral("Width=%1").arg(area.width())
          << QStringLiteral("Height=%1").arg(area.height()) << QString();
    lines << QStringLiteral("[ImageBgn]") << QStringLiteral("Image=main\\background.png")
          << QStringLiteral("[ImageQuad]") << QStringLiteral("Image=main\\tile.png") << QString();
    for (const Control& c : mainControls) {
        // In a mirrored skin a button moves to the other side unless staysInPlace names it; the
        // same flag went to buttonPictures above.
        buttonSection(lines, QStringLiteral("main/"), c, mainPictures,
                      s.mirrored && !staysInPlace(c.name) ? mirror(c.rect) : c.rect);
        // The hint has three lines and only the first carries the key, so nothing may be put
        // between them.
        if (c.name == QLatin1String("BtnRestart"))
            lines << QStringLiteral("Hint=Nowa gra od początku.")
                  << QStringLiteral("Ta gra się kończy,")
                  << QStringLiteral("a jej wynik trafia na listę.");
        // These lines have no header of their own: they continue the section that buttonSection
        // has just written, and so must come before the empty line that ends it. The font colour
        // is the theme's face text colour.
        if (c.name == QLatin1String("Bonus1") || c.name == QLatin1String("BonusBomba") ||
            c.name == QLatin1String("BtnListOne"))
            lines << QStringLiteral("FontName=%1").arg(s.fontFamily)
                  << QStringLiteral("FontColor=%1").arg(colour(t.faceText))
                  << QStringLiteral("FontSize=9") << QStringLiteral("FontBold=1");
        lines << QString();
    }
    pictures.insert(pictures.end(), mainPictures.begin(), mainPictures.end());
    // Controls without pictures get only a place and, for some, a font. The bonus labels and
    // LOnline share the label colour, while Punkty has its own colour and is larger and bold.
    for (const Place& place : mainPlaces()) {
        lines << QStringLiteral("[%1]").arg(place.name);
        placeLines(lines, s.mirrored ? mirror(place.rect) : place.rect);
        if (place.name.startsWith(QLatin1String("LBonus")) ||
            place.name == QLatin1String("LOnline"))
            lines << QStringLiteral("FontName=%1").arg(s.fontFamily)
                  << QStringLiteral("FontColor=%1").arg(colour(s.labelColour))
                  << QStringLiteral("FontSize=11");
        if (place.name == QLatin1String("Punkty"))
            lines << QStringLiteral("FontName=%1").arg(s.fontFamily)
                  << QStringLiteral("FontColor=%1").arg(colour(s.scoreColour))
                  << QStringLiteral("FontSize=17") << QStringLiteral("FontBold=1");
        lines << QString();
    }

    // ---- Settings window ----
    // The send button sits inside the results panel, below the clearing buttons.
    const std::vector<Control> settingsControls = settingsButtons();
    // From here on nothing is mirrored: the settings and player controls are drawn without the
    // mirror flag and keep the rectangles of their layouts in both skins.
    Pictures settingsPictures;
    for (const Control& c : settingsControls)
        buttonPictures(settingsPictures, QStringLiteral("settings/"), c, t);
    pictures.emplace_back(QStringLiteral("settings/background.png"),
                          windowBackground(t, settingsWindow()));
    // The .bmp ending is what makes writePictures save these two as BMP files; the names in the
    // SliderBallSpeed section below must keep the same ending.
    pictures.emplace_back(QStringLiteral("settings/ruler.bmp"), sliderBitmap(t, false));
    pictures.emplace_back(QStringLiteral("settings/thumb.bmp"), sliderBitmap(t, true));
    lines << QStringLiteral("[ImageSBgn]") << QStringLiteral("Image=settings\\background.png")
          << QString();
    for (const Control& c : settingsControls) {
        buttonSection(lines, QStringLiteral("settings/"), c, settingsPictures, c.rect);
        lines << QString();
    }
    pictures.insert(pictures.end(), settingsPictures.begin(), settingsPictures.end());
    lines << QStringLiteral("[SliderBallSpeed]") << QStringLiteral("Orientation=1")
          << QStringLiteral("ImageRuler=settings\\ruler.bmp")
          << QStringLiteral("ImageThumb=settings\\thumb.bmp") << QString();
    // Both lists get the same look, each in its own section. The size comes from the skin: 10
    // unless the skin sets another, as Łąka does with 8.
    for (const char* combo : {"BallsList", "SkinList"})
        lines << QStringLiteral("[%1]").arg(QString::fromLatin1(combo))
              << QStringLiteral("FontName=%1").arg(s.fontFamily)
              << QStringLiteral("FontColor=%1").arg(colour(s.comboText))
              << QStringLiteral("Color=%1").arg(colour(s.comboBase))
              << QStringLiteral("FontSize=%1").arg(s.comboFontSize) << QString();
    lines << QStringLiteral("[SkinScreenShot]") << QStringLiteral("Image=screenshot.png")
          << QString();

    // ---- Player window ----
    std::vector<Control> playerControls = playerButtons();
    // This skin's play button fills its rectangle: it stays right of the level panel, which
    // ends at 848.
    for (Control& c : playerControls)
        if (c.name == QLatin1String("BtnUPlay")) c.rect = QRect(854, 556, 110, 118);
    // The play button's rectangle had to be changed before this point, because both the drawing
    // and the section below take it from playerControls. It starts at 854, which leaves 6 pixels
    // after the level panel.
    Pictures playerPictures;
    for (const Control& c : playerControls)
        buttonPictures(playerPictures, QStringLiteral("player/"), c, t);
    pictures.emplace_back(QStringLiteral("player/background.png"),
                          windowBackground(t, playerWindow()));
    lines << QStringLiteral("[ImageUBgn]") << QStringLiteral("Image=player\\background.png")
          << QString();
    for (const Control& c : playerControls) {
        buttonSection(lines, QStringLiteral("player/"), c, playerPictures, c.rect);
        // The user buttons carry text over their pictures, so they also need a font; its colour is
        // set per skin and not taken from the theme.
        if (c.name.startsWith(QLatin1String("BtnUser")))
            lines << QStringLiteral("FontName=%1").arg(s.fontFamily)
                  << QStringLiteral("FontColor=%1").arg(colour(s.userText))
                  << QStringLiteral("FontSize=13") << QStringLiteral("FontBold=1");
        lines << QString();
    }
    pictures.insert(pictures.end(), playerPictures.begin(), playerPictures.end());
    for (const char* edit : {"EUserName", "EUserYear", "ECountry"})
        lines << QStringLiteral("[%1]").arg(QString::fromLatin1(edit))
              << QStringLiteral("FontName=%1").arg(s.fontFamily)
              << QStringLiteral("FontColor=%1").arg(colour(s.editText))
              << QStringLiteral("Color=%1").arg(colour(s.editBase)) << QString();

    // ---- Rules window ----
    // The skin's sky and frame; the text lies on dark glass in every skin, since the window's
    // text is light.
    Theme rulesTheme = t;
    // rulesTheme is a copy, so the darker panel stays in this one picture; the information card
    // below still reads the skin's own panel colours from `t`.
    rulesTheme.panelTop = QColor(28, 30, 52, 235);
    rulesTheme.panelBottom = QColor(16, 18, 34, 235);
    pictures.emplace_back(QStringLiteral("rules/background.png"),
                          windowBackground(rulesTheme, rulesWindow()));
    lines << QStringLiteral("[ImageRBgn]") << QStringLiteral("Image=rules\\background.png")
          << QString() << QStringLiteral("[LRTitle]")
          << QStringLiteral("FontName=%1").arg(s.fontFamily)
          << QStringLiteral("FontColor=%1").arg(colour(t.heading)) << QStringLiteral("FontSize=-30")
          << QStringLiteral("FontBold=1") << QString();
    // This relies on the round close button being the last entry of settingsButtons; a button
    // added after it would be drawn here and in the information window instead. The new name
    // changes the files to rules/BtnRClose_up.png and so on.
    Control rulesClose = settingsButtons().back(); // the round close button
    rulesClose.name = QStringLiteral("BtnRClose");
    Pictures rulesPictures;
    buttonPictures(rulesPictures, QStringLiteral("rules/"), rulesClose, t);
    // The place is given here because the rectangle in rulesClose is still the one from the
    // settings window.
    buttonSection(lines, QStringLiteral("rules/"), rulesClose, rulesPictures,
                  QRect(550, 16, 33, 35));
    lines << QString();
    pictures.insert(pictures.end(), rulesPictures.begin(), rulesPictures.end());

    // ---- Information window ----
    // The card in the skin's panel colours, its web address on one of the skin's buttons.
    const auto opaque = [](QColor c) {
        // The themes' panel colours are translucent, with an alpha of 235 in Noc and 232 in Łąka,
        // but the card has to be solid. The colour arrives by value, so the theme is not changed.
        c.setAlpha(255);
        return c;
    };
    // The card's colours come from the theme, except the shadow, which is the same translucent
    // black in each skin. The pill takes the colours of a button face.
    InfoColours info;
    info.cardTop = opaque(t.panelTop);
    info.cardBottom = opaque(t.panelBottom);
    info.shadow = QColor(0, 0, 0, 90);
    info.edge = opaque(t.panelEdge);
    info.ink = t.heading;
    info.pillTop = t.faceTop;
    info.pillBottom = t.faceBottom;
    info.pillEdge = t.faceEdge;
    info.pillInk = t.faceText;
    // The last argument chooses the language: false for the Polish picture, true for the English
    // one.
    pictures.emplace_back(QStringLiteral("info/background_pl.png"), infoBackground(t, info, false));
    pictures.emplace_back(QStringLiteral("info/background_en.png"), infoBackground(t, info, true));
    lines << QStringLiteral("[ImageIPl]") << QStringLiteral("Image=info\\background_pl.png")
          << QString() << QStringLiteral("[ImageIEn]")
          << QStringLiteral("Image=info\\background_en.png") << QString()
          << QStringLiteral("[LVersion]") << QStringLiteral("FontName=%1").arg(s.fontFamily)
          << QStringLiteral("FontColor=%1").arg(colour(t.heading)) << QString();
    // Again the last settings button, renamed so that its files and its section belong to the
    // information window.
    Control infoClose = settingsButtons().back();
    infoClose.name = QStringLiteral("BtnIClose");
    Pictures infoPictures;
    buttonPictures(infoPictures, QStringLiteral("info/"), infoClose, t);
    buttonSection(lines, QStringLiteral("info/"), infoClose, infoPictures, QRect(383, 8, 33, 35));
    lines << QString();
    pictures.insert(pictures.end(), infoPictures.begin(), infoPictures.end());

    // ---- The preview and the texts ----
    pictures.emplace_back(QStringLiteral("screenshot.png"),
                          screenshot(background, mainPictures, tile,
                                     ballStrip(s.previewBalls, qRgb(255, 0, 255)), s.mirrored,
                                     mainControls));
    // A skin lists only the texts it changes, each as its number and the new text, for example
    // 1=Nocny rekord! in Noc.
    lines << QStringLiteral("[Messages]");
    for (const auto& [n, text] : s.messages)
        lines << QStringLiteral("%1=%2").arg(n).arg(text);

    // The first write to the folder since it was made; by now every section has added its
    // pictures.
    bool ok = writePictures(folder, pictures);
    QFile file(folder + QStringLiteral("skin.all"));
    // If the file does not open, the write is skipped and `ok` becomes false. QFile::write gives
    // -1 on an error, hence the test for more than 0, and the last `ok` keeps an earlier picture's
    // failure.
    ok = file.open(QIODevice::WriteOnly) &&
         file.write(encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"),
                           s.windows1250)) > 0 &&
         ok;
    file.close();
    // QFile::copy does not overwrite an existing file, so the target is removed first. Each drawn
    // skin has its font under this same name, whatever the source file is called.
    QFile::remove(folder + QStringLiteral("MyFont.TTF"));
    ok = QFile::copy(s.fontFile, folder + QStringLiteral("MyFont.TTF")) && ok;
    // The number is the length of the list, so it is printed the same when a picture failed to
    // save; only the returned value tells of failure.
    std::printf("skin %s: %zu pictures\n", qPrintable(s.name), pictures.size());
    return ok;
}

// The dark palette of Noc: light text on dark faces, cyan edges and a magenta accent. A fourth
// number in a colour is its alpha, so the panels at 235 of 255 let a little of what lies behind
// them through.
Theme nightTheme() {
    Theme t;
    // writeContent sets the same family as the skin's fontFamily, the name that goes into the text
    // file. Change the two together.
    t.font = QStringLiteral("Play");
    t.skyTop = QColor(12, 8, 26);
    t.skyBottom = QColor(34, 8, 44);
    t.rim = QColor(0, 230, 255, 200);
    t.windowRadius = 14;
    t.panelTop = QColor(22, 18, 40, 235);
    t.panelBottom = QColor(12, 10, 24, 235);
    t.panelEdge = QColor(0, 220, 255, 170);
    t.heading = QColor(120, 245, 255);
    t.recess = QColor(6, 6, 14);
    t.display = QColor(200, 250, 255);
    t.faceTop = QColor(46, 40, 78);
    t.faceBottom = QColor(24, 20, 44);
    t.faceEdge = QColor(0, 200, 235);
    // Used beyond the theme's pictures: writeSkin also writes it as the font colour of Bonus1,
    // BonusBomba and BtnListOne, so it must stay readable on the face colours above.
    t.faceText = QColor(200, 250, 255);
    t.accentTop = QColor(255, 92, 210);
    t.accentBottom = QColor(160, 20, 140);
    t.accentEdge = QColor(255, 170, 240);
    t.accentText = QColor(255, 255, 255);
    t.lit = QColor(0, 225, 255);
    t.titleTop = QColor(170, 255, 255);
    t.titleBottom = QColor(0, 160, 255);
    t.titleOutline = QColor(0, 30, 70);
    t.titleGlow = QColor(0, 220, 255, 190);
    t.text = QColor(150, 225, 255);
    t.decor = Decor::Neon;
    t.panelRadius = 10;
    t.trayColour = QColor(6, 6, 14);
    t.frameTop = QColor(60, 40, 96);
    t.frameBottom = QColor(22, 14, 40);
    t.tileTop = QColor(36, 30, 60);
    t.tileBottom = QColor(20, 16, 36);
    t.tileEdge = QColor(0, 200, 235, 120);
    t.seed = 1234;
    return t;
}

// The light palette of Łąka: dark green text on cream faces, with an orange accent. It sets the
// same fields as nightTheme; a field added to one should be considered for the other.
Theme meadowTheme() {
    Theme t;
    t.font = QStringLiteral("Comfortaa");
    t.skyTop = QColor(126, 196, 246);
    t.skyBottom = QColor(214, 240, 255);
    t.rim = QColor(70, 130, 60);
    t.windowRadius = 40;
    t.panelTop = QColor(255, 255, 246, 232);
    t.panelBottom = QColor(232, 246, 214, 232);
    t.panelEdge = QColor(96, 156, 72);
    t.heading = QColor(46, 104, 36);
    t.recess = QColor(226, 238, 206);
    t.display = QColor(255, 253, 240);
    t.faceTop = QColor(255, 252, 238);
    t.faceBottom = QColor(222, 234, 190);
    t.faceEdge = QColor(110, 150, 80);
    // The skin's list, edit and user texts repeat this colour in writeContent as separate values,
    // so a change here does not reach them.
    t.faceText = QColor(46, 86, 36);
    t.accentTop = QColor(255, 206, 92);
    t.accentBottom = QColor(240, 134, 42);
    t.accentEdge = QColor(150, 80, 20);
    t.accentText = QColor(84, 40, 8);
    t.lit = QColor(132, 208, 92);
    t.titleTop = QColor(255, 246, 150);
    t.titleBottom = QColor(250, 150, 40);
    t.titleOutline = QColor(120, 70, 20);
    t.titleGlow = QColor(255, 255, 255, 170);
    t.text = QColor(36, 84, 30);
    t.decor = Decor::Meadow;
    t.panelRadius = 22;
    t.trayColour = QColor(104, 70, 40);
    t.frameTop = QColor(196, 146, 92);
    t.frameBottom = QColor(136, 92, 54);
    t.tileTop = QColor(252, 244, 216);
    t.tileBottom = QColor(226, 204, 156);
    t.tileEdge = QColor(150, 110, 60);
    t.seed = 4321;
    return t;
}

} // namespace

// Writes both drawn skins and then the ball sets under `contentDir`. The two font arguments are
// paths of files, each copied into its skin's folder. Returns true only if every step succeeded.
bool writeContent(const QString& contentDir, const QString& playFont,
                  const QString& comfortaaFont) {
    // Later paths are made by plain joining, so the folder must end in a slash: content becomes
    // content/, while content/ stays as it is.
    const QString root = contentDir.endsWith(QLatin1Char('/')) ? contentDir : contentDir + '/';
    bool ok = true;

    Skin night;
    night.name = QStringLiteral("Noc");
    night.theme = nightTheme();
    // Noc is mirrored and written in Windows-1250. Łąka leaves both fields at their defaults, so
    // it has the normal layout and UTF-8 text.
    night.mirrored = true;
    night.fontFamily = QStringLiteral("Play");
    night.fontFile = playFont;
    night.windows1250 = true;
    night.previewBalls = BallStyle::Neon;
    night.labelColour = QColor(120, 245, 255);
    night.scoreColour = QColor(20, 10, 60);
    night.comboBase = QColor(22, 18, 40);
    night.comboText = QColor(200, 250, 255);
    night.editBase = QColor(14, 12, 28);
    night.editText = QColor(200, 250, 255);
    night.userText = QColor(200, 250, 255);
    night.author = QStringLiteral("Zespół Marblix");
    // Each number used here also has a line in writeClassicSkin, which brings the game's own texts
    // back; a number added here needs one there as well. Texts 3 and 15 end in a space that goes
    // into the file as it stands.
    night.messages = {{1, QStringLiteral("Nocny rekord!")},
                      {2, QStringLiteral("Zegar")},
                      {3, QStringLiteral("Graczy w sieci: ")},
                      {14, QStringLiteral("Naciśnij >OK<, aby skasować wszystkie wyniki w grze!")},
                      {15, QStringLiteral("Naciśnij >OK<, aby skasować wyniki gry na kolorów: ")}};
    // The call stands before && ok so that it runs even after a failure; the same order is kept
    // for the second skin and the ball sets.
    ok = writeSkin(root, night) && ok;

    Skin meadow;
    meadow.name = QStringLiteral("Łąka");
    meadow.theme = meadowTheme();
    meadow.fontFamily = QStringLiteral("Comfortaa");
    meadow.fontFile = comfortaaFont;
    meadow.previewBalls = BallStyle::Candy;
    meadow.labelColour = QColor(46, 104, 36);
    meadow.scoreColour = QColor(84, 40, 8);
    meadow.comboBase = QColor(255, 253, 240);
    meadow.comboText = QColor(46, 86, 36);
    meadow.comboFontSize = 8; // Comfortaa is wide: "WBUDOWANE" must fit the ball-set box
    meadow.editBase = QColor(255, 253, 240);
    meadow.editText = QColor(46, 86, 36);
    meadow.userText = QColor(46, 86, 36);
    meadow.author = QStringLiteral("Zespół Marblix");
    meadow.messages = {{1, QStringLiteral("Brawo! Piękny wynik!")},
                       {2, QStringLiteral("Czas")},
                       {3, QStringLiteral("Na łące gra teraz: ")}};
    ok = writeSkin(root, meadow) && ok;

    // ---- Ball sets ----
    QDir(root + QStringLiteral("Balls")).removeRecursively();
    // The folder has just been removed with everything in it, so after a run it holds only the
    // sets listed below; a set put there by hand does not survive.
    QDir().mkpath(root + QStringLiteral("Balls"));
    // The file names pass through fromLatin1 and printf, so plain ASCII names are the simplest to
    // keep here.
    const struct {
        const char* file;
        BallStyle style;
    } sets[] = {{"Szklane.png", BallStyle::Glass},
                {"Cukierki.png", BallStyle::Candy},
                {"Klejnoty.png", BallStyle::Gem},
                {"Neonowe.png", BallStyle::Neon}};
    for (const auto& set : sets) {
        // ballSetFor picks the key colours here, while the preview in writeSkin takes ballStrip
        // directly with magenta for every style.
        ok = save(ballSetFor(set.style),
                  root + QStringLiteral("Balls/") + QString::fromLatin1(set.file)) &&
             ok;
        std::printf("ball set %s\n", set.file);
    }
    return ok;
}

// Makes the skin of the built-in look from three folders of ready pictures. It uses the layouts'
// own rectangles, never mirrored, so that choosing this skin puts back what another skin moved. No
// font file is copied; the sections name Comic Sans MS.
bool writeClassicSkin(const QString& contentDir, const QString& mainPictures,
                      const QString& settingsPictures, const QString& playerPictures) {
    const QString root = contentDir.endsWith(QLatin1Char('/')) ? contentDir : contentDir + '/';
    const QString folder = root + QStringLiteral("Skins/Marblix/");
    QDir(folder).removeRecursively();
    bool ok = true;
    int copied = 0;
    // Copies a picture of the built-in look into the skin; the skin names it by `name`.
    auto copy = [&](const QString& from, const QString& name) {
        // The answer says whether the source picture exists, not whether the copy worked. A
        // missing picture gives false and leaves `ok` alone, whereas a failed copy clears `ok` and
        // still gives true.
        if (!QFileInfo::exists(from)) return false;
        // QFile::copy does not create folders, so the subfolder, such as main or settings, is made
        // first.
        QDir().mkpath(QFileInfo(folder + name).absolutePath());
        ok = QFile::copy(from, folder + name) && ok;
        ++copied;
        return true;
    };
    QStringList lines;
    lines << QStringLiteral("Autor=Zespół Marblix")
          << QStringLiteral("Opis=Wygląd, z którym gra przychodzi") << QString();
    // Writes the sections of one window's buttons and copies their pictures on the way: `source`
    // is the folder to read from and `sub` the subfolder inside the skin. The font lines for the
    // user buttons are added here, so they reach the text only through the player window's call.
    auto buttons = [&](const std::vector<Control>& controls, const QString& source,
                       const QString& sub, const QString& prefix) {
        for (const Control& c : controls) {
            lines << QStringLiteral("[%1]").arg(c.name);
            placeLines(lines, c.rect);
            for (const auto& [key, suffix] : std::vector<std::pair<QString, QString>>{
                     {QStringLiteral("GlyphUp"), QStringLiteral("up")},
                     {QStringLiteral("GlyphDown"), QStringLiteral("down")},
                     {QStringLiteral("GlyphOver"), QStringLiteral("over")},
                     {QStringLiteral("GlyphDisable"), QStringLiteral("disabled")}}) {
                const QString file =
                    prefix + c.name + QLatin1Char('_') + suffix + QStringLiteral(".png");
                // The Glyph line depends on the copy, so a state that has no picture in `source`
                // is left out of the section, as buttonSection does for the drawn skins.
                if (copy(source + QLatin1Char('/') + file, sub + file))
                    lines << QStringLiteral("%1=%2").arg(key, winPath(sub + file));
            }
            if (c.name.startsWith(QLatin1String("BtnUser")))
                lines << QStringLiteral("FontName=Comic Sans MS") << QStringLiteral("FontSize=-18")
                      << QStringLiteral("FontBold=1")
                      << QStringLiteral("FontColor=%1").arg(colour(QColor(74, 36, 10)));
            lines << QString();
        }
    };

    // Main window.
    copy(mainPictures + QStringLiteral("/background.png"), QStringLiteral("main/background.png"));
    // The sections below name the background and the tile in fixed lines, without asking copy for
    // its answer, so both pictures are expected in `mainPictures`.
    copy(mainPictures + QStringLiteral("/tile.png"), QStringLiteral("main/tile.png"));
    lines << QStringLiteral("[Board]");
    placeLines(lines, PlayingArea);
    lines << QString() << QStringLiteral("[ImageBgn]")
          << QStringLiteral("Image=main\\background.png") << QStringLiteral("[ImageQuad]")
          << QStringLiteral("Image=main\\tile.png") << QString();
    // buttons() must run before the places are written only for the order of the text; it copies
    // and writes at once, so nothing has to be collected as in writeSkin.
    buttons(mainButtons(), mainPictures, QStringLiteral("main/"), QString());
    for (const Place& place : mainPlaces()) {
        lines << QStringLiteral("[%1]").arg(place.name);
        placeLines(lines, place.rect);
        if (place.name.startsWith(QLatin1String("LBonus")) ||
            place.name == QLatin1String("LOnline"))
            lines << QStringLiteral("FontName=Comic Sans MS") << QStringLiteral("FontSize=-15")
                  << QStringLiteral("FontColor=%1").arg(colour(QColor(253, 207, 156)));
        if (place.name == QLatin1String("Punkty"))
            lines << QStringLiteral("FontName=Comic Sans MS") << QStringLiteral("FontSize=-23")
                  << QStringLiteral("FontBold=1");
        lines << QString();
    }

    // Settings window.
    copy(settingsPictures + QStringLiteral("/settings_background.png"),
         QStringLiteral("settings/background.png"));
    lines << QStringLiteral("[ImageSBgn]") << QStringLiteral("Image=settings\\background.png")
          << QString();
    buttons(settingsButtons(), settingsPictures, QStringLiteral("settings/"), QString());
    // The slider pictures are renamed on the way, from slider_ruler_h.png to settings/ruler.png,
    // and stay PNG here, while the drawn skins use BMP; the section below has to name the PNG
    // files.
    copy(settingsPictures + QStringLiteral("/slider_ruler_h.png"),
         QStringLiteral("settings/ruler.png"));
    copy(settingsPictures + QStringLiteral("/slider_thumb_h.png"),
         QStringLiteral("settings/thumb.png"));
    lines << QStringLiteral("[SliderBallSpeed]") << QStringLiteral("Orientation=1")
          << QStringLiteral("ImageRuler=settings\\ruler.png")
          << QStringLiteral("ImageThumb=settings\\thumb.png") << QString();
    for (const char* combo : {"BallsList", "SkinList"})
        lines << QStringLiteral("[%1]").arg(QString::fromLatin1(combo))
              << QStringLiteral("FontName=Comic Sans MS") << QStringLiteral("FontSize=-13")
              << QStringLiteral("FontColor=%1").arg(colour(QColor(20, 20, 20)))
              << QStringLiteral("Color=%1").arg(colour(QColor(255, 255, 255))) << QString();
    copy(settingsPictures + QStringLiteral("/SkinScreenShot.png"),
         QStringLiteral("screenshot.png"));
    lines << QStringLiteral("[SkinScreenShot]") << QStringLiteral("Image=screenshot.png")
          << QString();

    // Player window.
    copy(playerPictures + QStringLiteral("/background.png"),
         QStringLiteral("player/background.png"));
    lines << QStringLiteral("[ImageUBgn]") << QStringLiteral("Image=player\\background.png")
          << QString();
    // The play button keeps the rectangle from playerButtons here; the change to 854 in writeSkin
    // was made on that function's own list.
    buttons(playerButtons(), playerPictures, QStringLiteral("player/"), QString());
    // The country box is not in this loop because it has a solid colour and a smaller font,
    // written in its own section below.
    for (const char* edit : {"EUserName", "EUserYear"})
        lines << QStringLiteral("[%1]").arg(QString::fromLatin1(edit))
              << QStringLiteral("FontName=Comic Sans MS") << QStringLiteral("FontSize=-14")
              << QStringLiteral("FontColor=%1").arg(colour(QColor(59, 36, 18)))
              << QStringLiteral("Color=$1FFFFFFF") << QString(); // no colour: see-through
    lines << QStringLiteral("[ECountry]") << QStringLiteral("FontName=Comic Sans MS")
          << QStringLiteral("FontSize=-13")
          << QStringLiteral("FontColor=%1").arg(colour(QColor(59, 36, 18)))
          << QStringLiteral("Color=%1").arg(colour(QColor(252, 251, 250))) << QString();

    // Rules window: its built-in background and close button.
    copy(settingsPictures + QStringLiteral("/rules_background.png"),
         QStringLiteral("rules/background.png"));
    lines << QStringLiteral("[ImageRBgn]") << QStringLiteral("Image=rules\\background.png")
          << QString() << QStringLiteral("[LRTitle]") << QStringLiteral("FontName=Comic Sans MS")
          << QStringLiteral("FontColor=%1").arg(colour(QColor(253, 207, 156)))
          << QStringLiteral("FontSize=-32") << QStringLiteral("FontBold=1") << QString()
          << QStringLiteral("[BtnRClose]");
    // The same place that writeSkin gives this button, so a change must be made in both functions.
    placeLines(lines, QRect(550, 16, 33, 35));
    // Three states only, with no GlyphDisable line. The source files are called InfoClose and
    // serve the close buttons of both this window and the information window, copied under each
    // button's own name.
    for (const auto& [key, suffix] : std::vector<std::pair<QString, QString>>{
             {QStringLiteral("GlyphUp"), QStringLiteral("up")},
             {QStringLiteral("GlyphDown"), QStringLiteral("down")},
             {QStringLiteral("GlyphOver"), QStringLiteral("over")}}) {
        const QString file = QStringLiteral("rules/BtnRClose_%1.png").arg(suffix);
        if (copy(settingsPictures + QStringLiteral("/InfoClose_%1.png").arg(suffix), file))
            lines << QStringLiteral("%1=%2").arg(key, winPath(file));
    }
    lines << QString();

    // Information window: its built-in pictures and close button.
    copy(settingsPictures + QStringLiteral("/info_background_pl.png"),
         QStringLiteral("info/background_pl.png"));
    copy(settingsPictures + QStringLiteral("/info_background_en.png"),
         QStringLiteral("info/background_en.png"));
    lines << QStringLiteral("[ImageIPl]") << QStringLiteral("Image=info\\background_pl.png")
          << QString() << QStringLiteral("[ImageIEn]")
          << QStringLiteral("Image=info\\background_en.png") << QString()
          << QStringLiteral("[LVersion]") << QStringLiteral("FontName=Comic Sans MS")
          << QStringLiteral("FontColor=%1").arg(colour(QColor(Qt::black))) << QString()
          << QStringLiteral("[BtnIClose]");
    // These lines belong to the BtnIClose header that ends the statement above, so nothing may
    // come between. The rectangle matches the one in writeSkin.
    placeLines(lines, QRect(383, 8, 33, 35));
    for (const auto& [key, suffix] : std::vector<std::pair<QString, QString>>{
             {QStringLiteral("GlyphUp"), QStringLiteral("up")},
             {QStringLiteral("GlyphDown"), QStringLiteral("down")},
             {QStringLiteral("GlyphOver"), QStringLiteral("over")}}) {
        const QString file = QStringLiteral("info/BtnIClose_%1.png").arg(suffix);
        if (copy(settingsPictures + QStringLiteral("/InfoClose_%1.png").arg(suffix), file))
            lines << QStringLiteral("%1=%2").arg(key, winPath(file));
    }
    lines << QString();

    // The game's own texts again, after a skin that changed them.
    lines << QStringLiteral("[Messages]") << QStringLiteral("1=Gratulacje!")
          << QStringLiteral("2=Czas") << QStringLiteral("3=Liczba osób Online: ")
          << QStringLiteral("9=Błąd podczas wysyłania wyniku - spróbuj ponownie później")
          << QStringLiteral("10=Błąd")
          << QStringLiteral("11=Wyniki Wysłane - Chcesz zobaczyć Top Liste?")
          << QStringLiteral("12=Info")
          << QStringLiteral("13=Aby wysłać Swoje wyniki musisz wpisać się na pierwszym miejscu "
                            "w swojej grze")
          << QStringLiteral("14=Naciśnij >OK< jeżeli chcesz skasować wszystkie wyniki w grze!!!")
          << QStringLiteral("15=Naciśnij >OK< jeżeli chcesz skasować wyniki w grze o liczbie "
                            "kulek: ");
    QFile file(folder + QStringLiteral("skin.all"));
    // The text is encoded as UTF-8 with its mark. As in writeSkin, an unopened file or a failed
    // write clears `ok`; the file is closed when `file` goes out of scope.
    ok = file.open(QIODevice::WriteOnly) &&
         file.write(encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), false)) >
             0 &&
         ok;
    // Counts the pictures that were found in the source folders, so a lower number than usual
    // shows that some were absent, which `ok` does not tell.
    std::printf("skin Marblix: %d pictures copied\n", copied);
    return ok;
}

} // namespace gen
