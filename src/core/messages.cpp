#include "core/messages.h"

#include "core/translate.h"

namespace marblix {

void MessageTable::fillDefaults() {
    entries_[1] = translateText("Messages", "Gratulacje!");
    entries_[2] = translateText("Messages", "Czas");
    entries_[3] = translateText("Messages", "Liczba osób Online: ");
    entries_[9] =
        translateText("Messages", "Błąd podczas wysyłania wyniku - spróbuj ponownie później");
    entries_[10] = translateText("Messages", "Błąd");
    entries_[11] = translateText("Messages", "Wyniki Wysłane - Chcesz zobaczyć Top Liste?");
    entries_[12] = translateText("Messages", "Info");
    entries_[13] = translateText(
        "Messages", "Aby wysłać Swoje wyniki musisz wpisać się na pierwszym miejscu w swojej grze");
    entries_[14] = translateText("Messages",
                                 "Naciśnij >OK< jeżeli chcesz skasować wszystkie wyniki w grze!!!");
    entries_[15] = translateText(
        "Messages", "Naciśnij >OK< jeżeli chcesz skasować wyniki w grze o liczbie kulek: ");
}

const std::string& MessageTable::get(int number) const {
    static const std::string none;
    return number >= 1 && number <= 20 ? entries_[number] : none;
}

void MessageTable::set(int number, std::string text) {
    if (number >= 1 && number <= 20) entries_[number] = std::move(text);
}

} // namespace marblix
