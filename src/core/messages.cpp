#include "core/messages.h"

#include "core/translate.h"

namespace marblix {

namespace {
// Marks a text for the translators without translating it (lupdate reads it as
// QT_TRANSLATE_NOOP).
constexpr const char* markText(const char*, const char* source) {
    return source;
}

// The defaults as written: Polish. Entries without a default have none.
constexpr const char* Defaults[21] = {
    nullptr,
    markText("Messages", "Gratulacje!"),
    markText("Messages", "Czas"),
    markText("Messages", "Liczba osób Online: "),
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    markText("Messages", "Błąd podczas wysyłania wyniku - spróbuj ponownie później"),
    markText("Messages", "Błąd"),
    markText("Messages", "Wyniki Wysłane - Chcesz zobaczyć Top Liste?"),
    markText("Messages", "Info"),
    markText("Messages",
             "Aby wysłać Swoje wyniki musisz wpisać się na pierwszym miejscu w swojej grze"),
    markText("Messages", "Naciśnij >OK< jeżeli chcesz skasować wszystkie wyniki w grze!!!"),
    markText("Messages", "Naciśnij >OK< jeżeli chcesz skasować wyniki w grze o liczbie kulek: "),
};
} // namespace

void MessageTable::fillDefaults() {
    for (int n = 1; n <= 20; ++n)
        if (Defaults[n]) entries_[n] = translateText("Messages", Defaults[n]);
}

const std::string& MessageTable::get(int number) const {
    static const std::string none;
    return number >= 1 && number <= 20 ? entries_[number] : none;
}

void MessageTable::set(int number, std::string text) {
    if (number < 1 || number > 20) return;
    // A skin that repeats the Polish default means the default: it shows in the player's
    // language like the default does.
    if (Defaults[number] && text == Defaults[number])
        entries_[number] = translateText("Messages", Defaults[number]);
    else
        entries_[number] = std::move(text);
}

} // namespace marblix
