#pragma once
// The countries' names and order straight from ICU and QCollator. The build runs them once
// (marblix-country-names) and builds the result into the game, so the program itself opens
// neither ICU's region names nor a collator to show the player window.
#include <QLocale>
#include <QString>

#include "players/country_names.h"

// ICU's name of table row `row` in Polish, or empty text where ICU has none of its own (a code
// it has since replaced by another, such as the Netherlands Antilles).
QString icuPolishCountryName(int row);

// The rows sorted by `names` (one per table row) with the collation of `locale`'s language,
// case left aside; ties keep table order.
CountryOrder collateCountries(std::vector<QString> names, const QLocale& locale);
