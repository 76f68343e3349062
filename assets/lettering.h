// The words the built-in pictures carry, for the three picture generators: they paint them in
// Polish, as written here, or in English.
#pragma once

#include <QString>
#include <cstring>

namespace lettering {

// The language the generator paints in: "pl" or "en".
inline QString& language() {
    static QString painted = QStringLiteral("pl");
    return painted;
}

inline bool knownLanguage(const QString& name) {
    return name == QLatin1String("pl") || name == QLatin1String("en");
}

// The English of every word the built-in pictures carry; a word not listed reads the same in
// both languages ("Restart", "Online", "Super Bonus !!!").
inline constexpr struct {
    const char* polish;
    const char* english;
} English[] = {
    {"Następne", "Next"},
    {"Punkty", "Score"},
    {"Wyniki", "Scores"},
    {"Poziom", "Level"},
    {"Bonusy", "Bonuses"},
    {"Losowy", "Random"},
    {"Bomba", "Bomb"},
    {"Ułóż pięć kulek w jednej linii!", "Line up five balls in a row!"},
    {"Zmień Gracza", "Change Player"},
    {"Ustawienia", "Settings"},
    {"Schowaj", "Hide"},
    {"szef idzie!", "the boss is coming!"},
    {"Inne Kolory", "Other Colours"},
    {"Dwa Ruchy", "Two Moves"},
    {"Cofnij Ruch", "Undo Move"},
    {"Usuń", "Remove"},
    {"Skasuj", "Delete"},
    {"Czarna", "Black"},
    {"Dźwięk", "Sound"},
    {"wyłączony", "off"},
    {"włączony", "on"},
    {"Problem z Grafiką!", "Graphics problem!"},
    {"Kasuj: 7 kolorów", "Clear: 7 colours"},
    {"Kasuj: 5 kolorów", "Clear: 5 colours"},
    {"Kasuj: 3 kolory", "Clear: 3 colours"},
    {"Kasuj wszystkie wyniki", "Clear all scores"},
    {"Wyślij wyniki na Top Listę", "Send scores to the Top List"},
    {"O grze Marblix", "About Marblix"},
    {"Gotowe", "Done"},
    {"wracam do gry", "back to the game"},
    {"Szybkość kulek", "Ball speed"},
    {"Kulki i skórki", "Balls and skins"},
    {"wolno", "slow"},
    {"szybko", "fast"},
    {"Zestaw kulek", "Ball set"},
    {"Skórka:", "Skin:"},
    {"tak wygląda skórka", "how the skin looks"},
    {"Każda zmiana działa od razu,\ngra toczy się dalej.",
     "Every change works at once,\nthe game goes on."},
    {"Skórka zmienia wygląd okien,\nzestaw kulek – wygląd kulek.",
     "A skin dresses the windows,\na ball set the balls."},
    {"Normalny", "Normal"},
    {"Treningowy", "Training"},
    {"Trening", "Training"},
    {"Dla dzieci", "Children"},
    {"Wybierz Gracza", "Choose a Player"},
    {"Gracze", "Players"},
    {"Twój profil", "Your profile"},
    {"kliknij zdjęcie,", "click the photo"},
    {"aby je zmienić", "to change it"},
    {"Imię", "Name"},
    {"Rok urodzenia", "Year of birth"},
    {"Kraj (lista Online)", "Country (Online list)"},
    {"Każdy gracz ma własną grę i własne wyniki",
     "Every player has a game and scores of their own"},
    {"Graj!", "Play!"},
};

// A word or phrase painted on a picture, in the chosen language.
inline QString say(const char* polish) {
    if (language() == QLatin1String("en"))
        for (const auto& word : English)
            if (std::strcmp(word.polish, polish) == 0) return QString::fromUtf8(word.english);
    return QString::fromUtf8(polish);
}

} // namespace lettering
