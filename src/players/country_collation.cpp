/*
 * Sorts row numbers instead of the names themselves, so the names stay in table order and can be
 * looked up by row.
 */
#include <QCollator>
#include <algorithm>
#include <numeric>

#include "players/country_names.h"

CountryOrder collateCountries(std::vector<QString> names, const QLocale& locale) {
    CountryOrder order;
    order.names = std::move(names);
    const int count = int(order.names.size());
    order.rows.resize(std::size_t(count));
    std::iota(order.rows.begin(), order.rows.end(), 0);
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(order.rows.begin(), order.rows.end(), [&](int a, int b) {
        return collator.compare(order.names[std::size_t(a)], order.names[std::size_t(b)]) < 0;
    });
    // Inverts the permutation: rows {2, 0, 1} gives items {1, 2, 0}, so items[rows[i]] is i.
    order.items.resize(std::size_t(count));
    for (int item = 0; item < count; ++item)
        order.items[std::size_t(order.rows[std::size_t(item)])] = item;
    return order;
}
