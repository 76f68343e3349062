#include "app/bonus_hints.h"

#include <QCoreApplication>

#include "core/game.h"

namespace {

// What the shop sells, by the name the player sees on the button.
QString bonusName(std::string_view button) {
    if (button == "Bonus2") return QCoreApplication::translate("BonusShop", "Inne Kolory");
    if (button == "Bonus3") return QCoreApplication::translate("BonusShop", "Dwa Ruchy");
    if (button == "Bonus9") return QCoreApplication::translate("BonusShop", "Cofnij Ruch");
    if (button == "Bonus7") return QCoreApplication::translate("BonusShop", "Usuń");
    if (button == "Bonus5") return QCoreApplication::translate("BonusShop", "Skasuj");
    if (button == "Bonus4") return QCoreApplication::translate("BonusShop", "x3");
    if (button == "Bonus6") return QCoreApplication::translate("BonusShop", "OOOO");
    if (button == "Bonus8") return QCoreApplication::translate("BonusShop", "Czarna");
    return {};
}

QString withHint(const QString& shop, const QString& usualHint) {
    return usualHint.isEmpty() ? shop : shop + QLatin1Char('\n') + usualHint;
}

} // namespace

QString bonusToolTip(const marblix::Game& game, const marblix::ButtonModel& button,
                     const QString& usualHint) {
    const marblix::GameState& s = game.state();
    const bool armed = s.BonusBomba.Down;
    // The shop is open while the board shows the shop's cursor under an armed bomb.
    const bool shopOpen = armed && s.boardCursor == marblix::CursorKind::SizeAll;
    const int points = s.BonusBomba.Tag;
    if (&button == &s.BonusBomba && armed) {
        return withHint(
            shopOpen ? QCoreApplication::translate(
                           "BonusShop", "Sklep otwarty: kliknij zapalony bonus, aby go kupić, "
                                        "albo pole na planszy, aby strzelić. Kolejne kliknięcie "
                                        "bomby losuje kolor od nowa.")
                     : QCoreApplication::translate(
                           "BonusShop", "Bomba uzbrojona: kliknij pole na planszy, aby strzelić, "
                                        "albo bombę jeszcze raz, aby otworzyć sklep bonusów."),
            usualHint);
    }
    if (&button == &s.Bonus1 && armed)
        return withHint(QCoreApplication::translate("BonusShop",
                                                    "Gdy bomba jest uzbrojona, losować nie można."),
                        usualHint);
    const int price = game.shopPrice(button);
    if (!shopOpen || price == 0) return usualHint;
    const QString name = bonusName(button.name);
    if (button.Cursor == marblix::CursorKind::SizeAll)
        // The price is counted (%n: the forms of the word "point" in each language).
        return withHint(QCoreApplication::translate(
                            "BonusShop", "Sklep: kliknij, aby kupić %1 za %n pkt bomby (masz %2).",
                            nullptr, price)
                            .arg(name)
                            .arg(points),
                        usualHint);
    if (button.Enabled)
        return withHint(QCoreApplication::translate(
                            "BonusShop", "Sklep: ten bonus już masz, więc go nie kupisz."),
                        usualHint);
    return withHint(QCoreApplication::translate(
                        "BonusShop", "Sklep: %1 kosztuje %n pkt bomby, a masz %2.", nullptr, price)
                        .arg(name)
                        .arg(points),
                    usualHint);
}
