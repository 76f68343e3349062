#pragma once
// The tables marblix-country-names writes at build time (country_names_main.cpp): each table
// row's Polish name in UTF-8, and the table rows in the order of the country box in English
// and in Polish.
#include "core/countries.h"

extern const char* const PolishCountryNames[marblix::CountryCount];
extern const unsigned short EnglishCountryOrder[marblix::CountryCount];
extern const unsigned short PolishCountryOrder[marblix::CountryCount];
