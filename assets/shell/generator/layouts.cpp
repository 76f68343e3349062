/*
 * Describes the settings, rules, player and main windows as data: where buttons, panels, recesses
 * and lettering go and what art each button has. Nothing is painted here, and every call builds a
 * fresh list. Rectangles are in window coordinates, except a button's face, which is measured from
 * the button's own corner. mainWindow mirrors itself on request, but mainButtons and mainPlaces
 * return unmirrored places, so their caller has to apply mirror, leaving out the buttons
 * staysInPlace names. Button names also choose special art and picture file names in art.cpp, so
 * they can't be changed here alone.
 */
#include "layouts.h"

namespace gen {

// Flips a place across the 1024-wide window and keeps its size. A button at x 880, 140 wide, lands
// at 1024 - 880 - 140 = 4, and a second flip brings it back to 880. It doesn't suit the rules
// window, which is only 600 wide.
QRect mirror(const QRect& r) {
    return QRect(1024 - r.x() - r.width(), r.y(), r.width(), r.height());
}

// Names are compared whole, so BtnHide stays while BtnHide2, the large button, does move.
// mainWindow leaves the recess behind the window buttons unmirrored to match.
bool staysInPlace(const QString& name) {
    return name == QLatin1String("BtnHide") || name == QLatin1String("BtnFullscreen") ||
           name == QLatin1String("BtnClose") || name == QLatin1String("BtnHelp");
}

namespace {
// Shorthand for the common case. Fields it doesn't set keep ButtonArt's defaults.
ButtonArt art(const QString& label, Icon icon = Icon::None, bool accent = false) {
    ButtonArt a;
    a.label = label;
    a.icon = icon;
    a.accent = accent;
    return a;
}
// Shared by the settings, player and main windows. The red is fixed here rather than taken from
// the theme.
ButtonArt closeArt() {
    ButtonArt a;
    a.icon = Icon::Close;
    a.round = true;
    a.tint = QColor(214, 56, 52);
    return a;
}
} // namespace

// The two switches, sound and graphics, are described in their off state. buttonPictures
// recognises them by name and swaps in the on icon for the down picture.
std::vector<Control> settingsButtons() {
    std::vector<Control> c;
    ButtonArt sound = art(say("Dźwięk"), Icon::SpeakerOff);
    // Measured inside the 118 × 130 button: the face covers x 4 to 114 and y 22 to 128.
    sound.face = QRect(4, 22, 110, 106); // the top is left to the send button above it
    sound.sublabel = say("wyłączony");
    c.push_back({say("BtnSSound"), {33, 560, 118, 130}, sound, true, false, true});
    ButtonArt grafik = art(say("Problem z Grafiką!"), Icon::Untick);
    grafik.face = QRect(0, 8, 274, 48);
    c.push_back({say("BtnSGrafikError"), {33, 690, 274, 63}, grafik, true});
    // The flags left out at the end take their defaults. The four clearing buttons and the send
    // button form one column with gaps of 4: 386 + 25 + 4 = 415, and so on down to 474 + 25 + 4 =
    // 503. A taller button means moving all those below it.
    c.push_back(
        {say("BtnSClearScore7"), {48, 386, 181, 25}, art(say("Kasuj: 7 kolorów"), Icon::Trash)});
    c.push_back(
        {say("BtnSClearScore5"), {48, 415, 181, 25}, art(say("Kasuj: 5 kolorów"), Icon::Trash)});
    c.push_back(
        {say("BtnSClearScore3"), {48, 444, 181, 26}, art(say("Kasuj: 3 kolory"), Icon::Trash)});
    c.push_back({say("BtnSClearScoreALL"),
                 {48, 474, 181, 25},
                 art(say("Kasuj wszystkie wyniki"), Icon::Trash)});
    // Has to stay inside the scores panel of settingsWindow: it ends at y 551 and the panel at
    // 556.
    c.push_back({say("BtnSendScore"),
                 {18, 503, 230, 48},
                 art(say("Wyślij wyniki na Top Listę"), Icon::Upload)});
    c.push_back({say("BtnSInfo"), {595, 440, 264, 32}, art(say("O grze Marblix"), Icon::Info)});
    ButtonArt save = art(say("Gotowe"), Icon::Check, true);
    save.sublabel = say("wracam do gry");
    c.push_back({say("BtnSSave"), {572, 560, 178, 130}, save});
    ButtonArt hide = art(say("Schowaj"), Icon::Briefcase, true);
    hide.sublabel = say("szef idzie!");
    c.push_back({say("BtnSHide"), {760, 560, 250, 130}, hide});
    // Same place as in the player and main windows, and centred in the small recess that
    // settingsWindow puts behind it.
    c.push_back({say("BtnSClose"), {969, 16, 33, 35}, closeArt()});
    return c;
}

// The background that goes with settingsButtons. The two share no constants, so moving a button
// may mean moving its panel or recess here as well.
WindowArt settingsWindow() {
    WindowArt w;
    w.title = say("Ustawienia");
    w.titleRect = QRect(262, 22, 500, 96);
    w.titlePixels = 70;
    w.panels.push_back({QRect(22, 236, 234, 112), say("Szybkość kulek"), {}});
    // The scores panel holds the clearing buttons and the send button below them.
    w.panels.push_back({QRect(12, 354, 242, 202), say("Wyniki"), {}});
    // The last member lists recesses inside the panel, given in window coordinates and not from
    // the panel's corner.
    w.panels.push_back({QRect(258, 236, 258, 378), say("Kulki i skórki"), {ScreenshotRect}});
    w.panels.push_back({QRect(560, 236, 440, 186), QStringLiteral("Marblix 5.0"), {}});
    w.recesses.push_back(QRect(962, 12, 46, 43));
    // Assigning replaces the whole list. Entries that stop early leave the remaining fields at
    // their defaults.
    w.lettering = {
        {QRect(44, 326, 60, 16), say("wolno"), 12, false, Qt::AlignLeft},
        {QRect(170, 326, 62, 16), say("szybko"), 12, false, Qt::AlignRight},
        {QRect(272, 272, 205, 20), say("Zestaw kulek"), 15},
        {QRect(266, 409, 78, 23), say("Skórka:"), 15, true, Qt::AlignVCenter | Qt::AlignLeft},
        {QRect(291, 438, 205, 20), say("tak wygląda skórka"), 12, false},
        {QRect(580, 276, 400, 56), say("Każda zmiana działa od razu,\ngra toczy się dalej."), 17,
         false},
        {QRect(580, 340, 400, 66),
         say("Skórka zmienia wygląd okien,\nzestaw kulek – wygląd kulek."), 15, false},
    };
    return w;
}

// The only window here that sets its own size. It has no title, and the strip kept clear ends at y
// 66, just above the panel's top at 70.
WindowArt rulesWindow() {
    WindowArt rules;
    rules.size = QSize(600, 620);
    rules.panels.push_back({QRect(22, 70, 556, 532), QString(), {}});
    rules.keepClear.push_back(QRect(24, 12, 510, 54));
    return rules;
}

// Five player rows, three levels, play, settings and close. The rows carry no label because the
// player's name is written over them later.
std::vector<Control> playerButtons() {
    std::vector<Control> c;
    // Heights and gaps are uneven, so the rows can't be computed from a step. All five end at x
    // 542.
    const QRect users[] = {{282, 280, 260, 48},
                           {282, 339, 260, 41},
                           {284, 393, 258, 41},
                           {283, 445, 259, 46},
                           {282, 501, 260, 43}};
    // Names count from 1, BtnUser1 to BtnUser5, and the prefix is what buttonPictures looks for.
    // The limit has to match the number of rectangles above.
    for (int i = 0; i < 5; ++i) {
        ButtonArt a;
        a.icon = Icon::Player;
        a.iconLeft = true;
        c.push_back({QStringLiteral("BtnUser%1").arg(i + 1), users[i], a, true});
    }
    // The levels are listed from the bottom up: level 1 at y 533, level 3 at 489.
    c.push_back({QStringLiteral("BtnULevel1"), {737, 533, 97, 20}, art(say("Normalny")), true});
    c.push_back({QStringLiteral("BtnULevel2"), {737, 511, 97, 20}, art(say("Trening")), true});
    c.push_back({QStringLiteral("BtnULevel3"), {737, 489, 97, 20}, art(say("Dla dzieci")), true});
    c.push_back(
        {QStringLiteral("BtnUPlay"), {824, 544, 110, 118}, art(say("Graj!"), Icon::Play, true)});
    c.push_back(
        {QStringLiteral("BtnUSetting"), {79, 544, 109, 117}, art(say("Ustawienia"), Icon::Gear)});
    c.push_back({QStringLiteral("BtnUClose"), {969, 16, 33, 35}, closeArt()});
    return c;
}

// The background that goes with playerButtons; its panels frame the player rows and the levels.
WindowArt playerWindow() {
    WindowArt w;
    w.title = say("Wybierz Gracza");
    w.titleRect = QRect(262, 24, 500, 90);
    w.titlePixels = 64;
    w.panels.push_back({QRect(256, 214, 312, 352), say("Gracze"), {}});
    // No heading, because the lettering below supplies its own. The first recess is the square for
    // the photo, the other three are the entry fields.
    w.panels.push_back({QRect(686, 108, 254, 296),
                        QString(),
                        {QRect(826, 128, 81, 81), QRect(710, 232, 169, 18), QRect(711, 297, 97, 18),
                         QRect(710, 358, 165, 26)}});
    w.panels.push_back({QRect(722, 452, 126, 110), say("Poziom"), {}});
    w.recesses.push_back(QRect(962, 12, 46, 43));
    // Each field's caption ends 2 above its recess: the first starts at 212, is 18 high and ends
    // at 230, with the recess at 232. Move the two together.
    w.lettering = {
        {QRect(700, 130, 118, 30), say("Twój profil"), 18},
        {QRect(700, 162, 118, 36),
         say("kliknij zdjęcie,") + QLatin1Char('\n') + say("aby je zmienić"), 11, false},
        {QRect(710, 212, 160, 18), say("Imię"), 13, true, Qt::AlignLeft},
        {QRect(711, 277, 160, 18), say("Rok urodzenia"), 13, true, Qt::AlignLeft},
        {QRect(710, 338, 200, 18), say("Kraj (lista Online)"), 13, true, Qt::AlignLeft},
        {QRect(262, 694, 500, 24), say("Każdy gracz ma własną grę i własne wyniki"), 15, false},
    };
    return w;
}

// Places are for the unmirrored window. The on and off switches are marked as toggles, and every
// bonus asks for a disabled picture.
std::vector<Control> mainButtons() {
    std::vector<Control> c;
    // Names are read as Latin-1, so plain ASCII is expected. The two flags follow the order
    // toggle, then disabled.
    auto add = [&c](const char* name, QRect r, ButtonArt a, bool toggle = false,
                    bool disabled = false) {
        c.push_back({QString::fromLatin1(name), r, a, toggle, disabled});
    };
    add("BtnRestart", {880, 520, 140, 90}, art(QStringLiteral("Restart"), Icon::Restart, true));
    add("BtnUserChange", {740, 480, 140, 100}, art(say("Zmień Gracza"), Icon::Players, true));
    ButtonArt hide = art(say("Schowaj"), Icon::Briefcase, true);
    hide.sublabel = say("szef idzie!");
    add("BtnHide2", {742, 609, 268, 111}, hide);
    add("BtnHide", {881, 16, 34, 35}, art(QString(), Icon::Minimise));
    add("BtnFullscreen", {923, 16, 36, 35}, art(QString(), Icon::Fullscreen), true);
    add("BtnClose", {969, 16, 33, 35}, closeArt());
    // The rules: a "?" of the skin's own, left of the window buttons.
    add("BtnHelp", {835, 16, 34, 35}, art(QStringLiteral("?")));
    add("BtnSetting", {212, 671, 182, 49}, art(say("Ustawienia"), Icon::Gear));
    // Three list tabs, each 60 wide with gaps of 5. screenshot shows BtnListOne pressed.
    add("BtnListOnline", {13, 384, 60, 26}, art(QStringLiteral("Online"), Icon::Globe), true);
    add("BtnListALL", {78, 384, 60, 26}, art(QStringLiteral("ALL"), Icon::Players), true);
    // The One view's caption is the current player's name, drawn by the game beside the icon.
    ButtonArt one = art(QString(), Icon::Player);
    // Keeps the icon at the left so that the name has room beside it.
    one.iconLeft = true;
    add("BtnListOne", {143, 384, 60, 26}, one, true);
    // The levels run from right to left: level 1 at x 128, level 3 at 58.
    add("BtnLevel1", {128, 696, 31, 30}, art(QString(), Icon::Marbles), true);
    add("BtnLevel2", {91, 696, 34, 31}, art(QString(), Icon::Clock), true);
    add("BtnLevel3", {58, 696, 31, 30}, art(QString(), Icon::Smile), true);
    // Set field by field because art() covers neither iconLeft nor round.
    ButtonArt dice;
    dice.icon = Icon::Dice;
    dice.iconLeft = true;
    dice.round = true;
    add("Bonus1", {810, 196, 54, 19}, dice, false, true);
    ButtonArt bomb;
    bomb.icon = Icon::Bomb;
    bomb.iconLeft = true;
    bomb.round = true;
    // The only bonus that is also a toggle, so its down picture is lit.
    add("BonusBomba", {901, 196, 47, 19}, bomb, true, true);
    // A faceWidth of 0 leaves the face unset, and the height is then ignored. Otherwise the height
    // has to equal the button's own, since the face is meant to fill it from top to bottom.
    auto pill = [](const QString& label, int faceWidth, int height) {
        ButtonArt a = art(label);
        a.round = true;
        if (faceWidth > 0) a.face = QRect(0, 0, faceWidth, height);
        return a;
    };
    // Listed by position from top to bottom, not by number.
    add("Bonus2", {810, 241, 152, 16}, pill(say("Inne Kolory"), 0, 16), false, true);
    add("Bonus3", {810, 269, 152, 15}, pill(say("Dwa Ruchy"), 0, 15), false, true);
    add("Bonus9", {810, 294, 152, 16}, pill(say("Cofnij Ruch"), 0, 16), false, true);
    // The face is 124 of 152 wide and ends at x 934. The rest of the button stays free for the
    // bonus picture at x 940, and the rows with faces of 123 or 124 below leave the same space for
    // their counters.
    add("Bonus7", {810, 319, 152, 20}, pill(say("Usuń"), 124, 20), false, true);
    add("Bonus5", {842, 354, 86, 16}, pill(say("Skasuj"), 0, 16), false, true);
    add("Bonus4", {810, 378, 152, 15}, pill(QStringLiteral("x3"), 124, 15), false, true);
    add("Bonus6", {809, 402, 152, 15}, pill(QStringLiteral("OOOO"), 124, 15), false, true);
    add("Bonus8", {811, 427, 151, 17}, pill(say("Czarna"), 123, 17), false, true);
    add("SuperBonus", {810, 456, 152, 16}, pill(QStringLiteral("Super Bonus !!!"), 0, 16), false,
        true);
    return c;
}

// Named areas for content that changes during play. They repeat numbers from mainWindow: Punkty
// equals its display and ImageScore its recess, while the LBonus areas reach 2 above and below
// theirs (373 to 394 against 375 to 392). A change in one place has to be carried over to the
// other.
std::vector<Place> mainPlaces() {
    return {
        {QStringLiteral("KNew1"), {32, 159, 50, 50}},
        {QStringLiteral("KNew2"), {87, 159, 50, 50}},
        {QStringLiteral("KNew3"), {141, 159, 50, 50}},
        {QStringLiteral("Punkty"), {48, 294, 128, 30}},
        {QStringLiteral("ImageScore"), {13, 413, 190, 230}},
        {QStringLiteral("LOnline"), {13, 646, 190, 20}},
        {QStringLiteral("ImageBonus7"), {940, 313, 34, 34}},
        {QStringLiteral("ImageBonusBomba"), {960, 193, 25, 25}},
        {QStringLiteral("LBonus5"), {952, 349, 18, 21}},
        {QStringLiteral("LBonus4"), {936, 373, 46, 21}},
        {QStringLiteral("LBonus6"), {936, 396, 46, 21}},
        {QStringLiteral("LBonus8"), {936, 423, 46, 21}},
    };
}

// Builds the main window's background, passing nearly every rectangle through m, so the layout is
// written only once, for the unmirrored case.
WindowArt mainWindow(bool mirrored) {
    auto m = [mirrored](QRect r) { return mirrored ? mirror(r) : r; };
    WindowArt w;
    w.title = QStringLiteral("Marblix");
    w.titleRect = m(QRect(300, 14, 424, 100));
    w.titlePixels = 80;
    w.board = m(BoardFrame);
    // Mirrors a panel together with its recesses, which arrive as a copy and can be changed in
    // place. The first panel, at x 18 and 188 wide, moves to 1024 - 18 - 188 = 818.
    auto panel = [&](QRect r, const QString& heading, std::vector<QRect> recesses) {
        for (QRect& rr : recesses)
            rr = m(rr);
        w.panels.push_back({m(r), heading, recesses});
    };
    panel(QRect(18, 124, 188, 100), say("Następne"), {});
    panel(QRect(18, 250, 188, 90), say("Punkty"), {});
    w.displays.push_back(m(QRect(48, 294, 128, 30)));
    panel(QRect(6, 350, 204, 322), say("Wyniki"), {QRect(13, 413, 190, 230)});
    // The heading stays empty because the word is placed by hand in the lettering below, above the
    // level buttons that start at y 696.
    panel(QRect(46, 680, 126, 62), QString(), {});
    panel(QRect(794, 144, 214, 334), say("Bonusy"),
          {QRect(962, 195, 21, 21), QRect(940, 313, 34, 34), QRect(952, 351, 18, 17),
           QRect(936, 375, 46, 17), QRect(936, 398, 46, 17), QRect(936, 425, 46, 17)});
    // Not passed through m, since the buttons on it keep their corner. It spans x 872 to 1010, so
    // BtnHelp, which ends at 869, stands outside it.
    w.recesses.push_back(QRect(872, 8, 138, 52)); // behind the window buttons
    // Only the rectangles are mirrored; size and style of the words stay the same.
    w.lettering = {
        {m(QRect(54, 680, 110, 18)), say("Poziom"), 14},
        {m(QRect(806, 176, 62, 18)), say("Losowy"), 13},
        {m(QRect(898, 176, 62, 18)), say("Bomba"), 13},
        {m(QRect(420, 684, 300, 28)), say("Ułóż pięć kulek w jednej linii!"), 18, false},
    };
    return w;
}

} // namespace gen
