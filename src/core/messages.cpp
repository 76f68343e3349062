#include "core/messages.h"

namespace marblix {

void MessageTable::fillDefaults() {
    entries_[1] = "Gratulacje!";
    entries_[2] = "Czas";
    entries_[3] = "Liczba osób Online: ";
    entries_[9] = "Błąd podczas wysyłania wyniku - spróbuj ponownie później";
    entries_[10] = "Błąd";
    entries_[11] = "Wyniki Wysłane - Chcesz zobaczyć Top Liste?";
    entries_[12] = "Info";
    entries_[13] = "Aby wysłać Swoje wyniki musisz wpisać się na pierwszym miejscu w swojej grze";
    entries_[14] = "Naciśnij >OK< jeżeli chcesz skasować wszystkie wyniki w grze!!!";
    entries_[15] = "Naciśnij >OK< jeżeli chcesz skasować wyniki w grze o liczbie kulek: ";
}

const std::string& MessageTable::get(int number) const {
    static const std::string none;
    return number >= 1 && number <= 20 ? entries_[number] : none;
}

void MessageTable::set(int number, std::string text) {
    if (number >= 1 && number <= 20) entries_[number] = std::move(text);
}

} // namespace marblix
