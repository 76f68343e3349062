#include "players/country_names.h"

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
    const int count = int(marblix::CountryCount);
    std::vector<QString> names;
    names.reserve(std::size_t(count));
    for (int row = 0; row < count; ++row)
        names.push_back(countryDisplayName(row, locale.language()));
    // The names come sorted from the build, which collated them the same way: a collator and
    // its data would cost the program two megabytes of memory. Every language but Polish shows
    // the table's English names, in their English order.
    const unsigned short* sorted =
        locale.language() == QLocale::Polish ? PolishCountryOrder : EnglishCountryOrder;
    CountryOrder order;
    order.names = std::move(names);
    order.rows.assign(sorted, sorted + count);
    order.items.resize(std::size_t(count));
    for (int item = 0; item < count; ++item)
        order.items[std::size_t(order.rows[std::size_t(item)])] = item;
    return order;
}
