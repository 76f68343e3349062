// What the player window's country box shows and what the photo picker offers.
#include <QCollator>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/countries.h"
#include "players/country_names.h"
#include "players/country_names_icu.h"
#include "players/photo_picker.h"

namespace {

int row(const char* name, const char* code) {
    return marblix::findCountry(name, code);
}

TEST(CountryNames, EachLanguageNamesTheRowsItsOwnWay) {
    const struct {
        int row;
        QLocale::Language language;
        const char* shown;
    } cases[] = {
        {row("Poland", "PL"), QLocale::English, "Poland"},
        {row("Poland", "PL"), QLocale::Polish, "Polska"},
        {row("Germany", "DE"), QLocale::Polish, "Niemcy"},
        // The two Koreas and the two Congos, one name each in the table, apart in Polish.
        {row("Korea", "KR"), QLocale::Polish, "Korea Południowa"},
        {row("Korea", "KP"), QLocale::Polish, "Korea Północna"},
        {row("Congo", "CD"), QLocale::English, "Congo"},
        // ICU files AN under Curaçao, which is only part of it: the table's name stands.
        {row("Netherlands Antilles", "AN"), QLocale::Polish, "Netherlands Antilles"},
        // A language the game does not speak reads the table.
        {row("Germany", "DE"), QLocale::German, "Germany"},
        {-1, QLocale::Polish, ""},
        {int(marblix::CountryCount), QLocale::English, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(countryDisplayName(c.row, c.language), QString::fromUtf8(c.shown))
            << c.row << " " << c.shown;
}

// Every row is listed once, in the order of the language's collation, and items and rows map
// onto each other both ways.
TEST(CountryNames, TheOrderFollowsTheShownNames) {
    // The other languages show the English names in English order, which is theirs too (Czech
    // alone would put "Ch" after "H").
    for (const QLocale::Language language :
         {QLocale::English, QLocale::Polish, QLocale::German, QLocale::French, QLocale::Russian}) {
        const QLocale locale(language);
        const CountryOrder order = countryDisplayOrder(locale);
        ASSERT_EQ(order.rows.size(), marblix::CountryCount);
        QCollator collator(locale);
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        for (std::size_t item = 0; item < order.rows.size(); ++item) {
            const int r = order.rows[item];
            EXPECT_EQ(order.items[std::size_t(r)], int(item));
            EXPECT_EQ(order.names[std::size_t(r)], countryDisplayName(r, language));
            if (item > 0) {
                EXPECT_LE(collator.compare(order.names[std::size_t(order.rows[item - 1])],
                                           order.names[std::size_t(r)]),
                          0)
                    << item;
            }
        }
    }
    // Polish puts Ł after L and before M, where a byte order would put it after Z.
    const CountryOrder polish = countryDisplayOrder(QLocale(QLocale::Polish));
    const auto item = [&polish](const char* name, const char* code) {
        return polish.items[std::size_t(row(name, code))];
    };
    EXPECT_LT(item("Luxembourg", "LU"), item("Latvia", "LV")); // Luksemburg, Łotwa
    EXPECT_LT(item("Latvia", "LV"), item("Madagascar", "MG"));
    EXPECT_LT(item("Austria", "AT"), item("Zimbabwe", "ZW"));
    // English is the table's names: Aland Islands follows Afghanistan.
    const CountryOrder english = countryDisplayOrder(QLocale(QLocale::English));
    EXPECT_EQ(english.rows[0], row("Afghanistan", "AF"));
    EXPECT_EQ(english.rows[1], row("Aland Islands", "AX"));
}

// The names and orders built into the game are those ICU and QCollator give on this system,
// row by row, in both of the game's languages.
TEST(CountryNames, TheBuiltInTablesAreIcusOwn) {
    std::vector<QString> table, polish;
    for (int r = 0; r < int(marblix::CountryCount); ++r) {
        table.push_back(countryDisplayName(r, QLocale::English));
        const QString own = icuPolishCountryName(r);
        EXPECT_EQ(countryDisplayName(r, QLocale::Polish), own.isEmpty() ? table.back() : own) << r;
        polish.push_back(countryDisplayName(r, QLocale::Polish));
    }
    EXPECT_EQ(countryDisplayOrder(QLocale(QLocale::English)).rows,
              collateCountries(table, QLocale(QLocale::English)).rows);
    EXPECT_EQ(countryDisplayOrder(QLocale(QLocale::Polish)).rows,
              collateCountries(polish, QLocale(QLocale::Polish)).rows);
    // A language the game does not speak is sorted when asked, by the table's names.
    const CountryOrder german = countryDisplayOrder(QLocale(QLocale::German));
    EXPECT_EQ(german.rows, collateCountries(table, QLocale(QLocale::German)).rows);
    EXPECT_EQ(german.names, table);
}

TEST(PhotoPicker, OpensInThePicturesFolderOrAtHome) {
    QTemporaryDir dir;
    const QString pictures = dir.path() + QStringLiteral("/Obrazy");
    const QString home = dir.path();
    EXPECT_EQ(photoPickerFolder(pictures, home), home); // not there yet
    EXPECT_EQ(photoPickerFolder(QString(), home), home);
    ASSERT_TRUE(QDir().mkpath(pictures));
    EXPECT_EQ(photoPickerFolder(pictures, home), pictures);
    // A file of that name is no folder.
    const QString file = dir.path() + QStringLiteral("/file");
    QFile(file).open(QIODevice::WriteOnly);
    EXPECT_EQ(photoPickerFolder(file, home), home);
}

TEST(PhotoPicker, OffersPngAndJpegInEitherCase) {
    const QStringList patterns = photoPickerPatterns();
    // The dialog compares names case by case on this system.
    const auto offered = [&patterns](const char* name) {
        for (const QString& pattern : patterns)
            if (QRegularExpression::fromWildcard(pattern, Qt::CaseSensitive)
                    .match(QString::fromLatin1(name))
                    .hasMatch())
                return true;
        return false;
    };
    for (const char* name : {"a.jpg", "a.JPG", "a.jpeg", "a.JPEG", "a.png", "a.PNG"})
        EXPECT_TRUE(offered(name)) << name;
    for (const char* name : {"a.gif", "a.bmp", "a.png.txt", "jpg"})
        EXPECT_FALSE(offered(name)) << name;
    EXPECT_TRUE(photoPickerFilter().endsWith(QLatin1Char(')')));
    EXPECT_TRUE(photoPickerFilter().contains(QStringLiteral("*.JPEG")));
}

} // namespace
