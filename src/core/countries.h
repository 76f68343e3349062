#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace marblix {

// One row of the country table: the English name the player picks and its ISO 3166-1
// alpha-2, alpha-3 and numeric codes. The flag of a row is named by its lowercase alpha-2 code.
struct Country {
    std::string_view name;
    std::string_view alpha2;
    std::string_view alpha3;
    int numeric = 0;
};

inline constexpr std::size_t CountryCount = 246;

// The 246 rows in table order (ordered by the alpha-3 code); flag number i belongs to row i.
const std::array<Country, CountryCount>& Countries();

// The row as the game keeps it: "Aruba;AW;ABW;533".
std::string countryRowText(const Country& country);

// Index of the first row whose alpha-2 code equals code, both lowercased; 0 when none matches
// (an unknown code shows the first row's flag).
int CountryIndex(std::string_view code);

// Index of the first row whose alpha-2 code equals code ignoring case, or -1.
int findCountryByCode(std::string_view code);
// Index of the first row whose name equals name exactly, or -1.
int findCountryByName(std::string_view name);
// Index of the row with exactly this name and this alpha-2 code (ignoring the code's case), or
// -1. Two rows share the name "Congo" and two "Korea", so the name alone is not enough.
int findCountry(std::string_view name, std::string_view code);

// The lowercase alpha-2 code of row index, which names its flag picture.
std::string countryFlagCode(int index);

} // namespace marblix
