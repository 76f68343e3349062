#pragma once
#include <QPixmap>

// The flag list ImageFlag: the 18 × 12 flag of every row of the country table, in table order,
// from the resources named by the lowercase alpha-2 code. An index outside the table gives
// the first row's flag.
const QPixmap& countryFlag(int index);
