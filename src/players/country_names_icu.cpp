#include "players/country_names_icu.h"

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
