#include "players/country_names_icu.h"

#include <QCollator>
#include <algorithm>
#include <numeric>
#include <string>
#include <unicode/locid.h>
#include <unicode/uloc.h>

#include "core/countries.h"

QString icuPolishCountryName(int row) {
    if (row < 0 || std::size_t(row) >= marblix::CountryCount) return {};
    const std::string code(marblix::Countries()[std::size_t(row)].alpha2);
    const std::string tag = "und_" + code;
    // A code ICU replaces by another (AN by CW) would get the other one's name.
    const icu::Locale canonical = icu::Locale::createCanonical(tag.c_str());
    if (code != canonical.getCountry()) return {};
    UChar buffer[160];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length =
        uloc_getDisplayCountry(tag.c_str(), "pl", buffer, std::size(buffer), &status);
    // Without a name ICU answers with the code itself and a warning.
    if (U_FAILURE(status) || status == U_USING_DEFAULT_WARNING || length <= 0) return {};
    return QString::fromUtf16(buffer, length);
}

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
    order.items.resize(std::size_t(count));
    for (int item = 0; item < count; ++item)
        order.items[std::size_t(order.rows[std::size_t(item)])] = item;
    return order;
}
