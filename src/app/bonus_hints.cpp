/*
 * Chooses the tooltip of a bonus button from the current state of the game. bonusToolTip first
 * settles the special cases of an armed bomb, then either explains the bonus or, with the shop
 * open, says whether it can be bought. The explanations and names are Polish source texts
 * translated by Qt at the moment of the call, so a tooltip must be asked for again when the game's
 * state or the language changes. Nothing here alters the game.
 */
#include "app/bonus_hints.h"

#include <QCoreApplication>

#include "core/game.h"

namespace {

// What the shop sells, by the name the player sees on the button.
QString bonusName(std::string_view button) {
    // Bonus1, BonusBomba and SuperBonus have no entry, and an unknown name gives an empty string.
    // A button to which the game gives a non-zero price needs a line here, or the shop's sentences
    // would show a gap in place of the name.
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

// The shop's message comes first and the usual hint follows on its own line. An empty hint adds no
// line break, so the tooltip does not end in a blank line.
QString withHint(const QString& shop, const QString& usualHint) {
    return usualHint.isEmpty() ? shop : shop + QLatin1Char('\n') + usualHint;
}

// A tooltip shows its lines as they are: long ones are broken between words.
QString wrapped(const QString& text, int columns = 56) {
    // Only spaces separate words, and runs of them shrink to one.
    QString out;
    int lineLength = 0;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The 1 counts the space before the word. After 50 characters a word of 5 still fits (50 +
        // 1 + 5 = 56), while one of 6 makes 57 and starts a new line. A word longer than the limit
        // is not cut: it stands whole on a line of its own, and the check for a non-empty line
        // avoids a blank line before it.
        if (lineLength > 0 && lineLength + 1 + word.size() > columns) {
            out += QLatin1Char('\n');
            lineLength = 0;
        } else if (lineLength > 0) {
            out += QLatin1Char(' ');
            ++lineLength;
        }
        out += word;
        lineLength += static_cast<int>(word.size());
    }
    return out;
}

// What a bonus does when used and how a player earns it; the ball counts are those of one
// move's lines together.
QString bonusExplanation(const marblix::GameState& s, std::string_view button) {
    // Five colours mean the training game, where this button works differently and needs its own
    // text. The numbers in this and the following texts are written out, not read from the game,
    // so a change of the rules must be repeated here. Qt finds translations by the source text, so
    // an edited sentence also needs its translations updated.
    if (button == "Bonus1")
        return s.ColourCount == 5
                   ? QCoreApplication::translate(
                         "BonusHelp",
                         "W grze treningowej nie ma losowania: kliknięcie tylko zabiera 3 pkt "
                         "bomby. Linia, która dałaby ten bonus, dodaje punkt bomby.")
                   : QCoreApplication::translate(
                         "BonusHelp",
                         "Kliknij, aby losować (3 pkt bomby, jeśli je masz): dobry albo zły los. "
                         "Zdobywasz go za 6 kulek w jednym ruchu albo za 15 do 18; zdobyty "
                         "ponownie dodaje \"?\" i punkt bomby.");
    if (button == "BonusBomba")
        return QCoreApplication::translate(
            "BonusHelp",
            "Kliknij, aby uzbroić bombę (1 pkt), potem pole na planszy, aby strzelić; "
            "drugie kliknięcie bomby otwiera sklep bonusów. Punkty bomby dostajesz, gdy "
            "linia da Ci bonus losowy, który już masz; Super Bonus daje 9.");
    // The ranges in these texts overlap because a big move earns several bonuses together. By
    // them, 16 balls bring Bonus1, Bonus2, Bonus3, Bonus9, Bonus7 and Bonus8, but not Bonus5,
    // which starts again at 17, nor Bonus4, which needs 12 or 18.
    if (button == "Bonus2")
        return QCoreApplication::translate(
            "BonusHelp",
            "Kliknij, a kulki z podglądu zostaną wylosowane od nowa. Zdobywasz go za 7 "
            "kulek w jednym ruchu albo za 15 do 18.");
    if (button == "Bonus3")
        return QCoreApplication::translate(
            "BonusHelp",
            "Kliknij, a po dwóch następnych ruchach nie spadną nowe kulki. Zdobywasz go "
            "za 8 kulek w jednym ruchu albo za 16 do 18.");
    if (button == "Bonus9")
        return QCoreApplication::translate(
            "BonusHelp", "Kliknij, aby cofnąć ostatni ruch. Zdobywasz go za 9 kulek w jednym ruchu "
                         "albo za 16 do 18.");
    if (button == "Bonus7")
        return QCoreApplication::translate(
            "BonusHelp", "Kliknij, aby usunąć z planszy wszystkie kulki koloru pokazanego obok. "
                         "Zdobywasz go za 10 kulek w jednym ruchu albo za 16 do 18.");
    if (button == "Bonus5")
        return QCoreApplication::translate(
            "BonusHelp",
            "Kliknij, a potem kulkę na planszy, aby ją skasować; liczba obok mówi, ile "
            "razy jeszcze. Trzy kasowania zdobywasz za 11 kulek w jednym ruchu albo za 17 "
            "lub 18.");
    if (button == "Bonus4")
        return QCoreApplication::translate(
            "BonusHelp",
            "Działa sam od chwili zdobycia: przez 3:00 punkty liczą się razy 3; obok "
            "widać, ile czasu zostało. Zdobywasz go za 12 kulek w jednym ruchu albo za 18.");
    if (button == "Bonus6")
        return QCoreApplication::translate(
            "BonusHelp",
            "Działa sam od chwili zdobycia: przez 0:30 znikają już linie z 4 kulek; obok "
            "widać, ile czasu zostało. Zdobywasz go za dokładnie 13 kulek w jednym ruchu.");
    if (button == "Bonus8")
        return QCoreApplication::translate(
            "BonusHelp",
            "Działa sam od chwili zdobycia: przez 3:00 spadają czarne kulki, które "
            "pasują do każdego koloru. Zdobywasz go za 14 do 18 kulek w jednym ruchu.");
    if (button == "SuperBonus")
        return QCoreApplication::translate(
            "BonusHelp",
            "Kliknij, aby dostać wszystkie bonusy naraz. Zdobywasz go za 19 lub więcej "
            "kulek w jednym ruchu.");
    // An unknown name has no explanation; bonusToolTip then falls back to the usual hint alone.
    return {};
}

} // namespace

// The bomb and Bonus1 are recognised by address, so button must be the object inside the game's
// own state. A copy would miss both special cases. The checks run from the most special to the
// most general, and later ones rely on the earlier ones having returned.
QString bonusToolTip(const marblix::Game& game, const marblix::ButtonModel& button,
                     const QString& usualHint) {
    const marblix::GameState& s = game.state();
    const bool armed = s.BonusBomba.Down;
    // The shop is open while the board shows the shop's cursor under an armed bomb.
    const bool shopOpen = armed && s.boardCursor == marblix::CursorKind::SizeAll;
    // The bomb button's Tag holds the player's bomb points, shown in the shop's messages as what
    // the player has.
    const int points = s.BonusBomba.Tag;
    // An unarmed bomb passes this check and gets its normal explanation below, as the shop cannot
    // be open without an armed bomb.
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
    // This holds for an armed bomb whether or not the shop is open, so it is settled before any
    // price is looked up.
    if (&button == &s.Bonus1 && armed)
        return withHint(QCoreApplication::translate("BonusShop",
                                                    "Gdy bomba jest uzbrojona, losować nie można."),
                        usualHint);
    const int price = game.shopPrice(button);
    // A price of 0 marks a button the shop does not sell, which gets its explanation even while
    // the shop is open. Past this block the shop is open and the button has a price.
    if (!shopOpen || price == 0) {
        const QString help = wrapped(bonusExplanation(s, button.name));
        if (help.isEmpty()) return usualHint;
        // Here the usual hint comes first and the longer explanation below it, the reverse of
        // withHint.
        return usualHint.isEmpty() ? help : usualHint + QLatin1Char('\n') + help;
    }
    const QString name = bonusName(button.name);
    // The offer is tested before ownership, so a button on offer gets the buying text even if it
    // is enabled.
    if (game.onOffer(button))
        // The price is counted (%n: the forms of the word "point" in each language).
        return withHint(QCoreApplication::translate(
                            "BonusShop", "Sklep: kliknij, aby kupić %1 za %n pkt bomby (masz %2).",
                            nullptr, price)
                            .arg(name)
                            .arg(points),
                        usualHint);
    // An enabled button that is not on offer is a bonus the player already has.
    if (button.Enabled)
        return withHint(QCoreApplication::translate(
                            "BonusShop", "Sklep: ten bonus już masz, więc go nie kupisz."),
                        usualHint);
    // What remains is a bonus the player can't buy now, so price and points are shown side by
    // side. translate fills in %n first and leaves %1 and %2 for the arg calls: with a price of 5
    // and 3 points, the sentence says that the bonus costs 5 and the player has 3.
    return withHint(QCoreApplication::translate(
                        "BonusShop", "Sklep: %1 kosztuje %n pkt bomby, a masz %2.", nullptr, price)
                        .arg(name)
                        .arg(points),
                    usualHint);
}
