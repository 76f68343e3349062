#include "players/country_names.h"

#include <QCollator>
#include <algorithm>
#include <numeric>

#include "core/countries.h"
#include "players/country_names_table.h"

namespace {

QString tableName(int row) {
    const std::string_view name = marblix::Countries()[std::size_t(row)].name;
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

} // namespace

QString countryDisplayName(int row, QLocale::Language language) {
    if (row < 0 || std::size_t(row) >= marblix::CountryCount) return {};
    // The Polish names are ICU's, taken when the game was built.
    if (language == QLocale::Polish) return QString::fromUtf8(PolishCountryNames[row]);
    return tableName(row);
}

CountryOrder countryDisplayOrder(const QLocale& locale) {
    CountryOrder order;
    const int count = int(marblix::CountryCount);
    order.names.reserve(std::size_t(count));
    for (int row = 0; row < count; ++row)
        order.names.push_back(countryDisplayName(row, locale.language()));
    // The game's two languages come sorted from the build, which collated them with QCollator:
    // a collator and its data cost the program a megabyte and more of memory.
    const unsigned short* sorted = locale.language() == QLocale::Polish    ? PolishCountryOrder
                                   : locale.language() == QLocale::English ? EnglishCountryOrder
                                                                           : nullptr;
    if (sorted) {
        order.rows.assign(sorted, sorted + count);
    } else {
        order.rows.resize(std::size_t(count));
        std::iota(order.rows.begin(), order.rows.end(), 0);
        QCollator collator(locale);
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::stable_sort(order.rows.begin(), order.rows.end(), [&](int a, int b) {
            return collator.compare(order.names[std::size_t(a)], order.names[std::size_t(b)]) < 0;
        });
    }
    order.items.resize(std::size_t(count));
    for (int item = 0; item < count; ++item)
        order.items[std::size_t(order.rows[std::size_t(item)])] = item;
    return order;
}
