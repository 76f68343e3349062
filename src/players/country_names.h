#pragma once
// The country table as a player reads it: each row's name in the game's language and the order
// in which the player window's box lists them. What the game keeps and sends stays the table's
// own English name and code; only what the box shows follows the language.
#include <QLocale>
#include <QString>
#include <vector>

// The name of table row `row` as the box shows it in `language`: the table's English name for
// English (and any language the game does not speak), ICU's name of the row's alpha-2 code
// for Polish. Where ICU has no name of its own for the code (a code it has since replaced by
// another, such as the Netherlands Antilles), the table's name stands.
QString countryDisplayName(int row, QLocale::Language language);

// The rows of the country table with their shown names, sorted by those names with the
// collation of `locale`'s language; ties keep table order.
struct CountryOrder {
    std::vector<int> rows;      // item i of the box shows table row rows[i]
    std::vector<int> items;     // table row r is item items[r]
    std::vector<QString> names; // the shown name of each table row
};
CountryOrder countryDisplayOrder(const QLocale& locale);

// The rows sorted by `names` (one per table row) with the collation of `locale`'s language,
// case left aside; ties keep table order (country_collation.cpp).
CountryOrder collateCountries(std::vector<QString> names, const QLocale& locale);
