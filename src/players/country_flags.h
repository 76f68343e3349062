#pragma once
#include <QAbstractListModel>
#include <QIcon>
#include <QLocale>
#include <QPixmap>

#include "players/country_names.h"

// The flag list ImageFlag: the 18 × 12 flag of every row of the country table, in table order,
// from the resources named by the lowercase alpha-2 code. An index outside the table gives
// the first row's flag.
const QPixmap& countryFlag(int index);

// The country table as the player window's list shows it: every country with its flag, named
// and sorted in the game's language (`QLocale()`). Items and table rows are told apart: the
// game keeps the table row.
class CountryListModel : public QAbstractListModel {
  public:
    explicit CountryListModel(QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Names and sorts the countries again in the language now chosen.
    void refill(const QLocale& locale = QLocale());
    // The table row that item `item` shows, or -1; the item that shows table row `row`, or -1.
    int tableRow(int item) const;
    int itemOf(int row) const;

  private:
    CountryOrder order_;
};

class QComboBox;

// Fills `box` with the countries (a CountryListModel) and keeps them in the game's language:
// on a language change the box is named and sorted again and keeps its country.
void showCountries(QComboBox* box);
// The table row the box's item `item` shows (-1 for none), and selecting table row `row`.
int countryRowOf(const QComboBox* box, int item);
void selectCountryRow(QComboBox* box, int row);
