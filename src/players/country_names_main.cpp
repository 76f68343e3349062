// marblix-country-names: writes the countries' Polish names (from ICU) and the order of the
// player window's country box in English and in Polish (QCollator) as C++ tables, which the
// build puts into the game.
//
// usage: marblix-country-names <output.cpp>
#include <QSaveFile>
#include <cstdio>

#include "core/countries.h"
#include "players/country_names.h"
#include "players/country_names_icu.h"

namespace {

// A C++ string literal of UTF-8 text; bytes outside printable ASCII as octal escapes.
QByteArray literal(const QString& text) {
    QByteArray out = "\"";
    for (const char c : text.toUtf8()) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && c != '"' && c != '\\' && c != '?')
            out += c;
        else
            out += QByteArray("\\") + QByteArray::number(byte, 8).rightJustified(3, '0');
    }
    return out + '"';
}

QByteArray rowList(const std::vector<int>& rows) {
    QByteArray out;
    for (std::size_t i = 0; i < rows.size(); ++i)
        out += (i % 16 ? " " : "\n    ") + QByteArray::number(rows[i]) + ',';
    return out;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: marblix-country-names <output.cpp>\n");
        return 1;
    }
    const int count = int(marblix::CountryCount);
    std::vector<QString> table, polish;
    for (int row = 0; row < count; ++row) {
        const std::string_view name = marblix::Countries()[std::size_t(row)].name;
        table.push_back(QString::fromUtf8(name.data(), qsizetype(name.size())));
        const QString own = icuPolishCountryName(row);
        polish.push_back(own.isEmpty() ? table.back() : own);
    }
    QByteArray text = "// Made by marblix-country-names at build time.\n"
                      "#include \"players/country_names_table.h\"\n\n"
                      "const char* const PolishCountryNames[marblix::CountryCount] = {\n";
    for (const QString& name : polish)
        text += "    " + literal(name) + ",\n";
    text += "};\n\nconst unsigned short EnglishCountryOrder[marblix::CountryCount] = {" +
            rowList(collateCountries(table, QLocale(QLocale::English)).rows) +
            "\n};\n\nconst unsigned short PolishCountryOrder[marblix::CountryCount] = {" +
            rowList(collateCountries(polish, QLocale(QLocale::Polish)).rows) + "\n};\n";
    QSaveFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit()) {
        std::fprintf(stderr, "marblix-country-names: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
