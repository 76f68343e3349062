#pragma once
// The countries' Polish names straight from ICU. The build takes them, and the orders from
// QCollator, once (marblix-country-names) and builds the result into the game, so the program
// itself opens neither ICU's region names nor a collator to show the player window.
#include <QString>

// ICU's name of table row `row` in Polish, or empty text where ICU has none of its own (a code
// it has since replaced by another, such as the Netherlands Antilles).
QString icuPolishCountryName(int row);
