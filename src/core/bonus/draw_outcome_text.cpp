// What a draw's outcome means, under the word the draw shows: a bonus's name alone, or "Czas",
// says little to a player who has not read the rules.
#include "core/game.h"
#include "core/translate.h"

namespace marblix {

namespace {
// Marks a text for the translators; translateText gives it in the player's language.
constexpr const char* markText(const char*, const char* source) {
    return source;
}
} // namespace

void GameCore::explainDrawOutcome(int v) {
    if (FloatText.empty() || FloatText == translateText("Game", "RESTART")) return;
    const char* line = nullptr;
    switch (v) {
    case 1:
        line = markText("Game", "Jeszcze jedno losowanie, z najlepszymi szansami");
        break;
    case 2:
        line = markText("Game", "Bonus: zmień nadchodzące kolory");
        break;
    case 3:
        line = markText("Game", "Bonus: dwa ruchy bez nowych kulek");
        break;
    case 4:
        line = markText("Game", "Bonus: cofnij ostatni ruch");
        break;
    case 5:
        line = markText("Game", "Bonus: usuń kulki jednego koloru");
        break;
    case 6:
        line = markText("Game", "Trzy kasowania dowolnej kulki");
        break;
    case 7:
        line = markText("Game", "Punkty razy 3 przez 3:00");
        break;
    case 8:
        line = markText("Game", "4 kulki wystarczą przez 0:30");
        break;
    case 9:
        line = markText("Game", "Czarne kulki jeszcze przez 3:00");
        break;
    case 31:
        line = markText("Game", "Wszystkie bonusy przepadły");
        break;
    case 32:
        line = markText("Game", "Trzy nowe kulki na planszy");
        break;
    case 33:
    case 34:
        line = markText("Game", "Koniec gry za 3:00");
        break;
    case 16:
        line = markText("Game", "Wynik podwojony");
        break;
    case 28:
        line = markText("Game", "Wynik o połowę mniejszy");
        break;
    case 29:
        line = markText("Game", "Wynik wyzerowany");
        break;
    default:
        // The other score outcomes: the number is what the score gains or loses.
        line = v < 22 ? markText("Game", "Punkty dla Ciebie") : markText("Game", "Punkty stracone");
        break;
    }
    FloatDetail = translateText("Game", line);
    FloatDetailFor = FloatText;
    FloatFrames = DrawMessageFrames;
}

} // namespace marblix
