/*
 * Keeps a fixed table of countries and answers lookups on it by code, by name or by both, always
 * as a row index. The finders walk the rows from the top and return the first match or -1;
 * CountryIndex wraps the code search and turns a miss into row 0. An index from any of them can go
 * into countryFlagCode, which accepts -1 as well, while countryRowText works from a row itself.
 * The index is nothing but the position in the table, so inserting, removing or moving a row
 * renumbers the rows behind it. Nothing here changes after start-up, so the calls can come in any
 * order.
 */
#include "core/countries.h"

#include <algorithm>
#include <cctype>

namespace marblix {

namespace {

// ISO 3166-1 as it stood from 2007 to December 2010, ordered by the alpha-3 code. The names
// are the game's own short forms.
constexpr std::array<Country, CountryCount> countryTable{{
    {"Aruba", "AW", "ABW", 533},
    {"Afghanistan", "AF", "AFG", 4},
    {"Angola", "AO", "AGO", 24},
    {"Anguilla", "AI", "AIA", 660},
    {"Aland Islands", "AX", "ALA", 248},
    {"Albania", "AL", "ALB", 8},
    {"Andorra", "AD", "AND", 20},
    {"Netherlands Antilles", "AN", "ANT", 530},
    {"United Arab Emirates", "AE", "ARE", 784},
    {"Argentina", "AR", "ARG", 32},
    {"Armenia", "AM", "ARM", 51},
    {"American Samoa", "AS", "ASM", 16},
    {"Antarctica", "AQ", "ATA", 10},
    {"French Southern Territories", "TF", "ATF", 260},
    {"Antigua and Barbuda", "AG", "ATG", 28},
    {"Australia", "AU", "AUS", 36},
    {"Austria", "AT", "AUT", 40},
    {"Azerbaijan", "AZ", "AZE", 31},
    {"Burundi", "BI", "BDI", 108},
    {"Belgium", "BE", "BEL", 56},
    {"Benin", "BJ", "BEN", 204},
    {"Burkina Faso", "BF", "BFA", 854},
    {"Bangladesh", "BD", "BGD", 50},
    {"Bulgaria", "BG", "BGR", 100},
    {"Bahrain", "BH", "BHR", 48},
    {"Bahamas", "BS", "BHS", 44},
    {"Bosnia and Herzegovina", "BA", "BIH", 70},
    {"Saint Barthélemy", "BL", "BLM", 652},
    {"Belarus", "BY", "BLR", 112},
    {"Belize", "BZ", "BLZ", 84},
    {"Bermuda", "BM", "BMU", 60},
    {"Bolivia, Plurinational State of", "BO", "BOL", 68},
    {"Brazil", "BR", "BRA", 76},
    {"Barbados", "BB", "BRB", 52},
    {"Brunei Darussalam", "BN", "BRN", 96},
    {"Bhutan", "BT", "BTN", 64},
    {"Bouvet Island", "BV", "BVT", 74},
    {"Botswana", "BW", "BWA", 72},
    {"Central African Republic", "CF", "CAF", 140},
    {"Canada", "CA", "CAN", 124},
    {"Cocos (Keeling) Islands", "CC", "CCK", 166},
    {"Switzerland", "CH", "CHE", 756},
    {"Chile", "CL", "CHL", 152},
    {"China", "CN", "CHN", 156},
    {"Cote d Ivoire", "CI", "CIV", 384},
    {"Cameroon", "CM", "CMR", 120},
    {"Congo", "CD", "COD", 180},
    {"Congo", "CG", "COG", 178},
    {"Cook Islands", "CK", "COK", 184},
    {"Colombia", "CO", "COL", 170},
    {"Comoros", "KM", "COM", 174},
    {"Cape Verde", "CV", "CPV", 132},
    {"Costa Rica", "CR", "CRI", 188},
    {"Cuba", "CU", "CUB", 192},
    {"Christmas Island", "CX", "CXR", 162},
    {"Cayman Islands", "KY", "CYM", 136},
    {"Cyprus", "CY", "CYP", 196},
    {"Czech Republic", "CZ", "CZE", 203},
    {"Germany", "DE", "DEU", 276},
    {"Djibouti", "DJ", "DJI", 262},
    {"Dominica", "DM", "DMA", 212},
    {"Denmark", "DK", "DNK", 208},
    {"Dominican Republic", "DO", "DOM", 214},
    {"Algeria", "DZ", "DZA", 12},
    {"Ecuador", "EC", "ECU", 218},
    {"Egypt", "EG", "EGY", 818},
    {"Eritrea", "ER", "ERI", 232},
    {"Western Sahara", "EH", "ESH", 732},
    {"Spain", "ES", "ESP", 724},
    {"Estonia", "EE", "EST", 233},
    {"Ethiopia", "ET", "ETH", 231},
    {"Finland", "FI", "FIN", 246},
    {"Fiji", "FJ", "FJI", 242},
    {"Falkland Islands (Malvinas)", "FK", "FLK", 238},
    {"France", "FR", "FRA", 250},
    {"Faroe Islands", "FO", "FRO", 234},
    {"Micronesia", "FM", "FSM", 583},
    {"Gabon", "GA", "GAB", 266},
    {"United Kingdom", "GB", "GBR", 826},
    {"Georgia", "GE", "GEO", 268},
    {"Guernsey", "GG", "GGY", 831},
    {"Ghana", "GH", "GHA", 288},
    {"Gibraltar", "GI", "GIB", 292},
    {"Guinea", "GN", "GIN", 324},
    {"Guadeloupe", "GP", "GLP", 312},
    {"Gambia", "GM", "GMB", 270},
    {"Guinea-Bissau", "GW", "GNB", 624},
    {"Equatorial Guinea", "GQ", "GNQ", 226},
    {"Greece", "GR", "GRC", 300},
    {"Grenada", "GD", "GRD", 308},
    {"Greenland", "GL", "GRL", 304},
    {"Guatemala", "GT", "GTM", 320},
    {"French Guiana", "GF", "GUF", 254},
    {"Guam", "GU", "GUM", 316},
    {"Guyana", "GY", "GUY", 328},
    {"Hong Kong", "HK", "HKG", 344},
    {"Heard Island and McDonald Islands", "HM", "HMD", 334},
    {"Honduras", "HN", "HND", 340},
    {"Croatia", "HR", "HRV", 191},
    {"Haiti", "HT", "HTI", 332},
    {"Hungary", "HU", "HUN", 348},
    {"Indonesia", "ID", "IDN", 360},
    {"Isle of Man", "IM", "IMN", 833},
    {"India", "IN", "IND", 356},
    {"British Indian Ocean Territory", "IO", "IOT", 86},
    {"Ireland", "IE", "IRL", 372},
    {"Iran", "IR", "IRN", 364},
    {"Iraq", "IQ", "IRQ", 368},
    {"Iceland", "IS", "ISL", 352},
    {"Israel", "IL", "ISR", 376},
    {"Italy", "IT", "ITA", 380},
    {"Jamaica", "JM", "JAM", 388},
    {"Jersey", "JE", "JEY", 832},
    {"Jordan", "JO", "JOR", 400},
    {"Japan", "JP", "JPN", 392},
    {"Kazakhstan", "KZ", "KAZ", 398},
    {"Kenya", "KE", "KEN", 404},
    {"Kyrgyzstan", "KG", "KGZ", 417},
    {"Cambodia", "KH", "KHM", 116},
    {"Kiribati", "KI", "KIR", 296},
    {"Saint Kitts and Nevis", "KN", "KNA", 659},
    {"Korea", "KR", "KOR", 410},
    {"Kuwait", "KW", "KWT", 414},
    {"Lao People s", "LA", "LAO", 418},
    {"Lebanon", "LB", "LBN", 422},
    {"Liberia", "LR", "LBR", 430},
    {"Libyan Arab Jamahiriya", "LY", "LBY", 434},
    {"Saint Lucia", "LC", "LCA", 662},
    {"Liechtenstein", "LI", "LIE", 438},
    {"Sri Lanka", "LK", "LKA", 144},
    {"Lesotho", "LS", "LSO", 426},
    {"Lithuania", "LT", "LTU", 440},
    {"Luxembourg", "LU", "LUX", 442},
    {"Latvia", "LV", "LVA", 428},
    {"Macao", "MO", "MAC", 446},
    {"Saint Martin (French part)", "MF", "MAF", 663},
    {"Morocco", "MA", "MAR", 504},
    {"Monaco", "MC", "MCO", 492},
    {"Moldova", "MD", "MDA", 498},
    {"Madagascar", "MG", "MDG", 450},
    {"Maldives", "MV", "MDV", 462},
    {"Mexico", "MX", "MEX", 484},
    {"Marshall Islands", "MH", "MHL", 584},
    {"Macedonia", "MK", "MKD", 807},
    {"Mali", "ML", "MLI", 466},
    {"Malta", "MT", "MLT", 470},
    {"Myanmar", "MM", "MMR", 104},
    {"Montenegro", "ME", "MNE", 499},
    {"Mongolia", "MN", "MNG", 496},
    {"Northern Mariana Islands", "MP", "MNP", 580},
    {"Mozambique", "MZ", "MOZ", 508},
    {"Mauritania", "MR", "MRT", 478},
    {"Montserrat", "MS", "MSR", 500},
    {"Martinique", "MQ", "MTQ", 474},
    {"Mauritius", "MU", "MUS", 480},
    {"Malawi", "MW", "MWI", 454},
    {"Malaysia", "MY", "MYS", 458},
    {"Mayotte", "YT", "MYT", 175},
    {"Namibia", "NA", "NAM", 516},
    {"New Caledonia", "NC", "NCL", 540},
    {"Niger", "NE", "NER", 562},
    {"Norfolk Island", "NF", "NFK", 574},
    {"Nigeria", "NG", "NGA", 566},
    {"Nicaragua", "NI", "NIC", 558},
    {"Niue", "NU", "NIU", 570},
    {"Netherlands", "NL", "NLD", 528},
    {"Norway", "NO", "NOR", 578},
    {"Nepal", "NP", "NPL", 524},
    {"Nauru", "NR", "NRU", 520},
    {"New Zealand", "NZ", "NZL", 554},
    {"Oman", "OM", "OMN", 512},
    {"Pakistan", "PK", "PAK", 586},
    {"Panama", "PA", "PAN", 591},
    {"Pitcairn", "PN", "PCN", 612},
    {"Peru", "PE", "PER", 604},
    {"Philippines", "PH", "PHL", 608},
    {"Palau", "PW", "PLW", 585},
    {"Papua New Guinea", "PG", "PNG", 598},
    {"Poland", "PL", "POL", 616},
    {"Puerto Rico", "PR", "PRI", 630},
    {"Korea", "KP", "PRK", 408},
    {"Portugal", "PT", "PRT", 620},
    {"Paraguay", "PY", "PRY", 600},
    {"Palestinian Territory", "PS", "PSE", 275},
    {"French Polynesia", "PF", "PYF", 258},
    {"Qatar", "QA", "QAT", 634},
    {"Reunion", "RE", "REU", 638},
    {"Romania", "RO", "ROU", 642},
    {"Russian Federation", "RU", "RUS", 643},
    {"Rwanda", "RW", "RWA", 646},
    {"Saudi Arabia", "SA", "SAU", 682},
    {"Sudan", "SD", "SDN", 729},
    {"Senegal", "SN", "SEN", 686},
    {"Singapore", "SG", "SGP", 702},
    {"South Georgia and the South Sandwich Islands", "GS", "SGS", 239},
    {"Saint Helena, Ascension and Tristan da Cunha", "SH", "SHN", 654},
    {"Svalbard and Jan Mayen", "SJ", "SJM", 744},
    {"Solomon Islands", "SB", "SLB", 90},
    {"Sierra Leone", "SL", "SLE", 694},
    {"El Salvador", "SV", "SLV", 222},
    {"San Marino", "SM", "SMR", 674},
    {"Somalia", "SO", "SOM", 706},
    {"Saint Pierre and Miquelon", "PM", "SPM", 666},
    {"Serbia", "RS", "SRB", 688},
    {"Sao Tome and Principe", "ST", "STP", 678},
    {"Suriname", "SR", "SUR", 740},
    {"Slovakia", "SK", "SVK", 703},
    {"Slovenia", "SI", "SVN", 705},
    {"Sweden", "SE", "SWE", 752},
    {"Swaziland", "SZ", "SWZ", 748},
    {"Seychelles", "SC", "SYC", 690},
    {"Syrian Arab Republic", "SY", "SYR", 760},
    {"Turks and Caicos Islands", "TC", "TCA", 796},
    {"Chad", "TD", "TCD", 148},
    {"Togo", "TG", "TGO", 768},
    {"Thailand", "TH", "THA", 764},
    {"Tajikistan", "TJ", "TJK", 762},
    {"Tokelau", "TK", "TKL", 772},
    {"Turkmenistan", "TM", "TKM", 795},
    {"Timor-Leste", "TL", "TLS", 626},
    {"Tonga", "TO", "TON", 776},
    {"Trinidad and Tobago", "TT", "TTO", 780},
    {"Tunisia", "TN", "TUN", 788},
    {"Turkey", "TR", "TUR", 792},
    {"Tuvalu", "TV", "TUV", 798},
    {"Taiwan", "TW", "TWN", 158},
    {"Tanzania", "TZ", "TZA", 834},
    {"Uganda", "UG", "UGA", 800},
    {"Ukraine", "UA", "UKR", 804},
    {"United States Minor Outlying Islands", "UM", "UMI", 581},
    {"Uruguay", "UY", "URY", 858},
    {"United States", "US", "USA", 840},
    {"Uzbekistan", "UZ", "UZB", 860},
    {"Holy See (Vatican City State)", "VA", "VAT", 336},
    {"Saint Vincent and the Grenadines", "VC", "VCT", 670},
    {"Venezuela", "VE", "VEN", 862},
    {"Virgin Islands, British", "VG", "VGB", 92},
    {"Virgin Islands, U.S.", "VI", "VIR", 850},
    {"Viet Nam", "VN", "VNM", 704},
    {"Vanuatu", "VU", "VUT", 548},
    {"Wallis and Futuna", "WF", "WLF", 876},
    {"Samoa", "WS", "WSM", 882},
    {"Yemen", "YE", "YEM", 887},
    {"South Africa", "ZA", "ZAF", 710},
    {"Zambia", "ZM", "ZMB", 894},
    {"Zimbabwe", "ZW", "ZWE", 716},
}};

// Folds one byte, not one character of a multi-byte encoding. That is enough here because it is
// applied only to alpha-2 codes and what is compared with them, never to country names.
char lower(char c) {
    // std::tolower is defined only for EOF and values that fit an unsigned char. Where char is
    // signed, a byte above 127 would arrive as a negative number, so the cast to unsigned char has
    // to come first.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Compares without building lowered copies: each pair of characters is folded on the fly, so "pl",
// "Pl" and "PL" are all equal.
bool equalIgnoringCase(std::string_view a, std::string_view b) {
    // The size test must stay in front. This form of std::equal takes no end for b and reads as
    // many characters from it as a has, so a shorter b would be read past its end. With "PL" and
    // "P" the sizes 2 and 1 already give false and no character is read.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return lower(x) == lower(y); });
}

} // namespace

// Hands out a reference to the table itself, not a copy. The table and the literals its string
// views point to live as long as the program, so a caller may keep the reference, a row's address
// or a view from a row.
const std::array<Country, CountryCount>& Countries() {
    return countryTable;
}

// Joins the four fields with semicolons. Some names contain commas, as in "Virgin Islands, U.S.",
// but none contains a semicolon, so the text can be split again without quoting. A new name has to
// keep to that.
std::string countryRowText(const Country& country) {
    std::string row;
    // Room for everything after the name: three semicolons, two and three letters of code and at
    // most three digits make 11, so 12 is enough and the appends need not reallocate. For "Aruba"
    // 17 characters are reserved and 16 used.
    row.reserve(country.name.size() + 12);
    row.append(country.name).append(";").append(country.alpha2).append(";");
    // The number is written without leading zeros: Afghanistan ends in ";4", not in the
    // three-digit form "004".
    row.append(country.alpha3).append(";").append(std::to_string(country.numeric));
    return row;
}

// The result is always a valid index into the table, so it can be used without a check. The price
// is that 0 is ambiguous: "AW" and an unknown code both give it. A caller that must tell them
// apart needs findCountryByCode.
int CountryIndex(std::string_view code) {
    const int index = findCountryByCode(code);
    return index < 0 ? 0 : index;
}

// Expects the two-letter code only. An empty string or an alpha-3 code such as "POL" differs in
// length from every alpha-2 code in the table and ends in -1.
int findCountryByCode(std::string_view code) {
    // The search has to be linear because the rows are sorted by alpha-3, which leaves the alpha-2
    // codes out of order: "AW" (ABW) stands before "AF" (AFG). A binary search on this field would
    // miss rows.
    for (std::size_t i = 0; i < countryTable.size(); ++i) {
        if (equalIgnoringCase(countryTable[i].alpha2, code)) return static_cast<int>(i);
    }
    return -1;
}

// For a shared name the table order decides: "Congo" gives the CD row and "Korea" the KR row, and
// the CG and KP rows can't be reached this way.
int findCountryByName(std::string_view name) {
    for (std::size_t i = 0; i < countryTable.size(); ++i) {
        // Unlike the codes, names are compared byte for byte, so "poland" is not found, and an
        // accented name matches only in the same encoding as the table's literal.
        if (countryTable[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// Both parts must fit the same row. "Congo" with "cg" passes over the CD row, whose name fits but
// whose code does not, and stops at the CG row. "Congo" with "PL" gives -1; there is no fallback
// to the name or the code alone.
int findCountry(std::string_view name, std::string_view code) {
    for (std::size_t i = 0; i < countryTable.size(); ++i) {
        // The code is looked at only where the name already fits, so for most rows the name
        // comparison settles it.
        if (countryTable[i].name == name && equalIgnoringCase(countryTable[i].alpha2, code))
            return static_cast<int>(i);
    }
    return -1;
}

// Takes a finder's result directly: -1 for "not found" yields an empty string, which the caller
// has to handle as having no flag.
std::string countryFlagCode(int index) {
    // Valid indexes run from 0 to 245. The negative test must precede the conversion to
    // std::size_t below, where -1 would become a huge subscript.
    if (index < 0 || index >= static_cast<int>(countryTable.size())) return {};
    // The table's views are read-only, so the code is copied into a string of its own before it is
    // lowered.
    std::string code(countryTable[static_cast<std::size_t>(index)].alpha2);
    // The loop variable must be a reference; a plain char would lower a temporary and leave "PL"
    // instead of "pl".
    for (char& c : code)
        c = lower(c);
    return code;
}

} // namespace marblix
