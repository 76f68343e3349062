#pragma once
#include <QAbstractListModel>
#include <QIcon>
#include <QPixmap>

// The flag list ImageFlag: the 18 × 12 flag of every row of the country table, in table order,
// from the resources named by the lowercase alpha-2 code. An index outside the table gives
// the first row's flag.
const QPixmap& countryFlag(int index);

// The country table as the player window's list shows it: row i is country i with its flag.
class CountryListModel : public QAbstractListModel {
  public:
    explicit CountryListModel(QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
};
