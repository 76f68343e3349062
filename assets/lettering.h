// The words the built-in pictures carry, for the three picture generators: one table, a column
// per language. The generators paint the Polish words as written here, or any other language's.
// Keep the words of the bonuses and the shop as the game's translations word them
// (docs/translating.md).
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace lettering {

// The languages' codes, in the order of the table's columns.
inline constexpr const char* Languages[] = {"pl", "en",    "de", "fr", "es",
                                            "it", "pt_BR", "cs", "ru", "uk"};
// Sets the width of each row in Words as well, so a code added to Languages widens the whole
// table. A row with too many strings does not compile, but one with too few does: its missing
// cells are null, and say() would turn them into empty text.
inline constexpr std::size_t LanguageCount = std::size(Languages);

// The column of the language the generator paints in.
inline std::size_t& column() {
    // Starts at 0, the Polish column. A static inside an inline function is one variable for the
    // whole program, so paintIn(), language() and say() share it whichever source file calls them.
    // It is handed out by reference because paintIn() assigns through it.
    static std::size_t painted = 0;
    return painted;
}

// Gives the index of `code` in Languages, which is also its index in each row of Words. The match
// is exact and case-sensitive: "pt_BR" gives 6, while "pt" and "PT_BR" give -1.
inline int languageColumn(const QString& code) {
    // The position found is the result itself, so the order of Languages and of the columns must
    // change together. Swapping two codes alone would paint one language's words under the other's
    // name.
    for (std::size_t i = 0; i < LanguageCount; ++i)
        if (code == QLatin1String(Languages[i])) return int(i);
    // The int return type leaves room for this value outside the table. Callers must test it
    // before using it as an index, since as a std::size_t it would become a huge number.
    return -1;
}

// Only asks and leaves the painted column alone. The player generator uses it to tell a language
// code from its "2x" option before it calls paintIn().
inline bool knownLanguage(const QString& code) {
    // Zero counts as known because it is the column of "pl"; a plain "greater than" would turn
    // Polish away.
    return languageColumn(code) >= 0;
}

// Makes `code` the language painted; false when the table has no such column.
inline bool paintIn(const QString& code) {
    // Kept as a signed int until it has been checked, so that -1 can still be recognised.
    const int c = languageColumn(code);
    // Leaves before the assignment, so after an unknown code the language chosen earlier, or
    // Polish at the start, stays in force.
    if (c < 0) return false;
    // Here c is between 0 and LanguageCount - 1, which is what lets say() and language() index
    // without a check of their own. The choice affects only later calls of say(), so it has to be
    // made before the first word is painted. When two codes are given one after the other, the
    // later one wins.
    column() = std::size_t(c);
    return true;
}

// The code of the language being painted, read afresh at each call. checkFits() and checkSize()
// put it at the head of their messages, so that output from runs in several languages can be told
// apart.
inline QString language() {
    // Latin-1 is enough here because the codes are plain ASCII; the words themselves need UTF-8,
    // as in say().
    return QLatin1String(Languages[column()]);
}

// Every word or phrase the built-in pictures carry, in every language. A word not listed reads
// the same in all of them ("Restart", "Online").
inline constexpr const char* Words[][LanguageCount] = {
    {"Następne", "Next", "Nächste", "Suivantes", "Siguientes", "Prossime", "Próximas", "Další",
     "Далее", "Далі"},
    {"Punkty", "Score", "Punkte", "Points", "Puntos", "Punti", "Pontos", "Body", "Очки", "Очки"},
    {"Wyniki", "Scores", "Ergebnisse", "Scores", "Puntuaciones", "Punteggi", "Pontuações",
     "Výsledky", "Результаты", "Результати"},
    {"Poziom", "Level", "Stufe", "Niveau", "Nivel", "Livello", "Nível", "Úroveň", "Уровень",
     "Рівень"},
    {"Bonusy", "Bonuses", "Boni", "Bonus", "Bonus", "Bonus", "Bônus", "Bonusy", "Бонусы", "Бонуси"},
    {"Losowy", "Random", "Zufall", "Hasard", "Azar", "Casuale", "Aleatório", "Náhoda", "Случайный",
     "Випадковий"},
    {"Bomba", "Bomb", "Bombe", "Bombe", "Bomba", "Bomba", "Bomba", "Bomba", "Бомба", "Бомба"},
    {"Ułóż pięć kulek w jednej linii!", "Line up five balls in a row!",
     "Bilde Reihen aus fünf Kugeln!", "Alignez cinq billes !", "¡Alinea cinco bolas!",
     "Allinea cinque biglie!", "Alinhe cinco bolas!", "Slož pět kuliček do řady!",
     "Собери пять шариков в линию!", "Склади п’ять кульок у лінію!"},
    {"Zmień Gracza", "Change Player", "Spieler wechseln", "Changer de joueur", "Cambiar jugador",
     "Cambia giocatore", "Trocar jogador", "Změnit hráče", "Сменить игрока", "Змінити гравця"},
    {"Ustawienia", "Settings", "Einstellungen", "Réglages", "Configuración", "Impostazioni",
     "Configurações", "Nastavení", "Настройки", "Налаштування"},
    {"Schowaj", "Hide", "Verstecken", "Cacher", "Esconder", "Nascondi", "Esconder", "Schovat",
     "Скрыть", "Сховати"},
    {"szef idzie!", "the boss is coming!", "der Chef kommt!", "le patron arrive !",
     "¡viene el jefe!", "arriva il capo!", "o chefe vem aí!", "jde šéf!", "идёт начальник!",
     "іде начальник!"},
    {"Inne Kolory", "Other Colours", "Andere Farben", "Autres couleurs", "Otros colores",
     "Altri colori", "Outras cores", "Jiné barvy", "Другие цвета", "Інші кольори"},
    {"Dwa Ruchy", "Two Moves", "Zwei Züge", "Deux coups", "Dos movimientos", "Due mosse",
     "Duas jogadas", "Dva tahy", "Два хода", "Два ходи"},
    {"Cofnij Ruch", "Undo Move", "Zug zurück", "Annuler le coup", "Deshacer jugada",
     "Annulla mossa", "Desfazer jogada", "Vrátit tah", "Отмена хода", "Скасувати хід"},
    {"Usuń", "Remove", "Entfernen", "Retirer", "Quitar", "Rimuovi", "Remover", "Odstranit",
     "Убрать", "Прибрати"},
    {"Skasuj", "Delete", "Löschen", "Effacer", "Borrar", "Cancella", "Apagar", "Smazat", "Стереть",
     "Стерти"},
    {"Czarna", "Black", "Schwarz", "Noire", "Negra", "Nera", "Preta", "Černá", "Чёрный", "Чорна"},
    {"Super Bonus !!!", "Super Bonus !!!", "Super Bonus !!!", "Super Bonus !!!", "Super Bonus !!!",
     "Super Bonus !!!", "Super Bonus !!!", "Super Bonus !!!", "Супербонус !!!", "Супербонус !!!"},
    {"Dźwięk", "Sound", "Ton", "Son", "Sonido", "Audio", "Som", "Zvuk", "Звук", "Звук"},
    {"wyłączony", "off", "aus", "désactivé", "no", "no", "desligado", "vypnut", "выкл.", "вимк."},
    {"włączony", "on", "an", "activé", "sí", "sì", "ligado", "zapnut", "вкл.", "увімк."},
    {"Problem z Grafiką!", "Graphics problem!", "Grafikproblem!", "Problème graphique !",
     "¡Problema gráfico!", "Problema grafico!", "Problema gráfico!", "Problém s grafikou!",
     "Проблема с графикой!", "Проблема з графікою!"},
    {"Kasuj: 7 kolorów", "Clear: 7 colours", "Löschen: 7 Farben", "Effacer : 7 couleurs",
     "Borrar: 7 colores", "Cancella: 7 colori", "Apagar: 7 cores", "Smazat: 7 barev",
     "Стереть: 7 цветов", "Стерти: 7 кольорів"},
    {"Kasuj: 5 kolorów", "Clear: 5 colours", "Löschen: 5 Farben", "Effacer : 5 couleurs",
     "Borrar: 5 colores", "Cancella: 5 colori", "Apagar: 5 cores", "Smazat: 5 barev",
     "Стереть: 5 цветов", "Стерти: 5 кольорів"},
    {"Kasuj: 3 kolory", "Clear: 3 colours", "Löschen: 3 Farben", "Effacer : 3 couleurs",
     "Borrar: 3 colores", "Cancella: 3 colori", "Apagar: 3 cores", "Smazat: 3 barvy",
     "Стереть: 3 цвета", "Стерти: 3 кольори"},
    {"Kasuj wszystkie wyniki", "Clear all scores", "Alle Ergebnisse löschen",
     "Effacer tous les scores", "Borrar todas las puntuaciones", "Cancella tutti i punteggi",
     "Apagar todas as pontuações", "Smazat všechny výsledky", "Стереть все результаты",
     "Стерти всі результати"},
    {"Wyślij wyniki na Top Listę", "Send scores to the Top List", "Ergebnisse an die Top-Liste",
     "Envoyer au Top List", "Enviar a la Top List", "Invia alla Top List", "Enviar para a Top List",
     "Odeslat na Top List", "В Топ-лист", "До Топ-списку"},
    {"O grze Marblix", "About Marblix", "Über Marblix", "À propos de Marblix", "Acerca de Marblix",
     "Informazioni su Marblix", "Sobre o Marblix", "O hře Marblix", "Об игре Marblix",
     "Про гру Marblix"},
    {"Gotowe", "Done", "Fertig", "Terminé", "Listo", "Fatto", "Pronto", "Hotovo", "Готово",
     "Готово"},
    {"wracam do gry", "back to the game", "zurück zum Spiel", "retour au jeu", "vuelvo al juego",
     "torno al gioco", "voltando ao jogo", "zpět do hry", "возвращаюсь в игру",
     "повертаюся до гри"},
    {"Szybkość kulek", "Ball speed", "Kugeltempo", "Vitesse des billes", "Velocidad de las bolas",
     "Velocità delle biglie", "Velocidade das bolas", "Rychlost kuliček", "Скорость шариков",
     "Швидкість кульок"},
    {"Kulki i skórki", "Balls and skins", "Kugeln und Skins", "Billes et skins", "Bolas y skins",
     "Biglie e skin", "Bolas e skins", "Kuličky a skiny", "Шарики и скины", "Кульки та скіни"},
    {"wolno", "slow", "langsam", "lent", "lento", "lento", "lento", "pomalu", "медленно",
     "повільно"},
    {"szybko", "fast", "schnell", "rapide", "rápido", "veloce", "rápido", "rychle", "быстро",
     "швидко"},
    {"Zestaw kulek", "Ball set", "Kugelsatz", "Jeu de billes", "Juego de bolas", "Set di biglie",
     "Conjunto de bolas", "Sada kuliček", "Набор шариков", "Набір кульок"},
    {"Skórka:", "Skin:", "Skin:", "Skin :", "Skin:", "Skin:", "Skin:", "Skin:", "Скин:", "Скін:"},
    {"tak wygląda skórka", "how the skin looks", "so sieht der Skin aus", "l’aspect du skin",
     "así se ve el skin", "ecco com’è lo skin", "assim fica a skin", "takhle vypadá skin",
     "так выглядит скин", "такий вигляд має скін"},
    {"Każda zmiana działa od razu,\ngra toczy się dalej.",
     "Every change works at once,\nthe game goes on.",
     "Jede Änderung wirkt sofort,\ndas Spiel läuft weiter.",
     "Chaque changement agit aussitôt,\nla partie continue.",
     "Cada cambio se aplica al momento,\nla partida sigue.",
     "Ogni modifica vale subito,\nla partita continua.",
     "Toda mudança vale na hora,\no jogo continua.", "Každá změna platí hned,\nhra běží dál.",
     "Любое изменение действует сразу,\nигра продолжается.",
     "Кожна зміна діє одразу,\nгра триває далі."},
    {"Skórka zmienia wygląd okien,\nzestaw kulek – wygląd kulek.",
     "A skin dresses the windows,\na ball set the balls.",
     "Ein Skin ändert die Fenster,\nein Kugelsatz die Kugeln.",
     "Un skin change les fenêtres,\nun jeu de billes les billes.",
     "Un skin cambia las ventanas,\nun juego de bolas las bolas.",
     "Uno skin cambia le finestre,\nun set di biglie le biglie.",
     "Uma skin muda as janelas,\num conjunto de bolas as bolas.",
     "Skin mění vzhled oken,\nsada kuliček vzhled kuliček.",
     "Скин меняет вид окон,\nнабор шариков – вид шариков.",
     "Скін змінює вигляд вікон,\nнабір кульок – вигляд кульок."},
    {"Normalny", "Normal", "Normal", "Normal", "Normal", "Normale", "Normal", "Normální", "Обычный",
     "Звичайний"},
    {"Treningowy", "Training", "Training", "Entraînement", "Práctica", "Allenamento", "Treino",
     "Trénink", "Тренировка", "Тренування"},
    {"Trening", "Training", "Training", "Entraînement", "Práctica", "Allenamento", "Treino",
     "Trénink", "Тренировка", "Тренування"},
    {"Dla dzieci", "Children", "Kinder", "Enfants", "Infantil", "Bambini", "Infantil", "Pro děti",
     "Детский", "Дитячий"},
    {"Wybierz Gracza", "Choose a Player", "Spieler wählen", "Choisir un joueur", "Elige jugador",
     "Scegli il giocatore", "Escolha o jogador", "Vyber hráče", "Выбери игрока", "Обери гравця"},
    {"Gracze", "Players", "Spieler", "Joueurs", "Jugadores", "Giocatori", "Jogadores", "Hráči",
     "Игроки", "Гравці"},
    {"Twój profil", "Your profile", "Dein Profil", "Votre profil", "Tu perfil", "Il tuo profilo",
     "Seu perfil", "Tvůj profil", "Твой профиль", "Твій профіль"},
    {"kliknij zdjęcie,", "click the photo", "Klicke auf das Foto,", "cliquez sur la photo",
     "haz clic en la foto", "fai clic sulla foto", "clique na foto", "klikni na fotku,",
     "щёлкни по фото,", "клацни по фото,"},
    {"aby je zmienić", "to change it", "um es zu ändern", "pour la changer", "para cambiarla",
     "per cambiarla", "para trocá-la", "a změníš ji", "чтобы сменить его", "щоб змінити його"},
    {"Imię", "Name", "Name", "Nom", "Nombre", "Nome", "Nome", "Jméno", "Имя", "Ім’я"},
    {"Rok urodzenia", "Year of birth", "Geburtsjahr", "Année de naissance", "Año de nacimiento",
     "Anno di nascita", "Ano de nascimento", "Rok narození", "Год рождения", "Рік народження"},
    {"Kraj (lista Online)", "Country (Online list)", "Land (Online-Liste)", "Pays (liste Online)",
     "País (lista Online)", "Paese (lista Online)", "País (lista Online)", "Země (seznam Online)",
     "Страна (список Online)", "Країна (список Online)"},
    {"Każdy gracz ma własną grę i własne wyniki", "Every player has a game and scores of their own",
     "Jeder Spieler hat sein eigenes Spiel und eigene Ergebnisse",
     "Chaque joueur a sa propre partie et ses propres scores",
     "Cada jugador tiene su propia partida y sus puntuaciones",
     "Ogni giocatore ha la sua partita e i suoi punteggi",
     "Cada jogador tem seu próprio jogo e suas pontuações",
     "Každý hráč má vlastní hru a vlastní výsledky", "У каждого игрока своя игра и свои результаты",
     "Кожен гравець має власну гру та власні результати"},
    {"Graj!", "Play!", "Spielen!", "Jouer !", "¡Jugar!", "Gioca!", "Jogar!", "Hraj!", "Играть!",
     "Грати!"},
};

// A word or phrase painted on a picture, in the chosen language.
inline QString say(const char* polish) {
    // The Polish text in column 0 is the key, compared byte for byte, so capitals, punctuation and
    // line breaks must match the table: "kliknij zdjęcie," is found only with its comma. With
    // column 2 chosen, "Graj!" finds its row and returns "Spielen!". The first match wins, so two
    // rows with the same Polish text would leave the second unreachable; a phrase that needs two
    // translations needs two different Polish keys.
    for (const auto& word : Words)
        if (std::strcmp(word[0], polish) == 0) return QString::fromUtf8(word[column()]);
    // An unlisted text comes back unchanged and without any message. A key changed in a generator
    // but not in the table therefore paints Polish in every language.
    return QString::fromUtf8(polish);
}

// Letters Comic Neue lacks (Cyrillic) are drawn in Comfortaa, as in the game's windows; both
// must be registered with the font database first.
inline void mapFallbackFonts() {
    // Works by family name, so it reaches any font asked for as "Comic Neue", for measuring as
    // well as painting. Call it before the first text is measured or laid out; otherwise Cyrillic
    // widths could come from some other font.
    QFont::insertSubstitution(QStringLiteral("Comic Neue"), QStringLiteral("Comfortaa"));
}

// The words that did not fit the room they are painted in, noted as they are painted; the
// generators fail when any is left, so that no picture ships with a word cut or spilling over.
inline QStringList& overflows() {
    // Grows through the whole run and is not cleared or rid of duplicates. A word painted for the
    // up, over and down states of a button can be noted three times.
    static QStringList words;
    return words;
}

// Notes `text` as too wide when, in `font`, any of its lines is wider than `room` pixels.
inline void checkFits(const QString& text, const QFont& font, double room) {
    // Measures the font exactly as given, so a caller that shrinks its text must pass the shrunken
    // font, as textPath() does. The room must be in the same units as the font's pixel size, not
    // in the doubled pixels of a "2x" picture.
    const QFontMetricsF metrics(font);
    // Each line is measured alone because the advance of a whole text would ignore its line
    // breaks; two lines that are too wide give two notes. Half a pixel of slack absorbs fractional
    // widths: in a room of 88, a line of 88.4 passes and one of 88.6 is noted.
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (metrics.horizontalAdvance(line) > room + 0.5)
            overflows() << QStringLiteral("%1: \"%2\" is %3 px wide, the room %4 px")
                               .arg(language(), line)
                               .arg(metrics.horizontalAdvance(line), 0, 'f', 1)
                               .arg(room, 0, 'f', 1);
}

// Notes `text` when it had to be made smaller than three fifths of the size it was asked in to
// fit: it fits, but no longer reads as the picture meant it to.
inline void checkSize(const QString& text, int painted, int asked) {
    // The ratio painted / asked < 3 / 5, multiplied out so that integer division cannot round it.
    // For 20 px asked, 12 px passes (60 < 60 is false) and 11 px is noted (55 < 60). Exactly three
    // fifths is still accepted.
    if (painted * 5 < asked * 3)
        overflows() << QStringLiteral("%1: \"%2\" shrank from %3 px to %4 px")
                           .arg(language(), text)
                           .arg(asked)
                           .arg(painted);
}

// Prints the overflows to standard error; true when there were none.
inline bool reportFit() {
    // Goes to standard error, apart from the count of pictures the generator prints on standard
    // output. The list is kept, so a second call would print it again.
    for (const QString& line : overflows())
        std::fprintf(stderr, "does not fit: %s\n", qPrintable(line));
    // The player generator turns this into its exit status, 0 or 1. It has to be asked after the
    // last word is painted, as later notes would be missed. The pictures are already on disk by
    // then, so a failure shows in the status and not in absent files.
    return overflows().isEmpty();
}

} // namespace lettering
