#include "players/country_flags.h"

#include <QImageReader>
#include <QPainter>
#include <vector>

#include "components/picture_store.h"
#include "core/countries.h"

const QPixmap& countryFlag(int index) {
    // Each flag is read when it is first shown: the country list shows a handful at a time.
    static std::vector<QPixmap> flags(marblix::CountryCount);
    if (index < 0 || std::size_t(index) >= flags.size()) index = 0;
    QPixmap& flag = flags[std::size_t(index)];
    if (flag.isNull()) {
        // Every flag is drawn at (0, 0) on its own 18 × 12 picture, whatever its size.
        flag = QPixmap(18, 12);
        flag.fill(Qt::transparent);
        const QString code = QString::fromStdString(marblix::countryFlagCode(index));
        QImageReader reader(QStringLiteral(":/flags/%1.png").arg(code));
        readAsPng(reader);
        const QImage picture = reader.read();
        if (!picture.isNull()) {
            QPainter p(&flag);
            p.drawImage(0, 0, picture);
        }
    }
    return flag;
}

CountryListModel::CountryListModel(QObject* parent) : QAbstractListModel(parent) {}

int CountryListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(marblix::CountryCount);
}

QVariant CountryListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= int(marblix::CountryCount)) return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
        const std::string_view name = marblix::Countries()[std::size_t(index.row())].name;
        return QString::fromUtf8(name.data(), qsizetype(name.size()));
    }
    case Qt::DecorationRole:
        return QIcon(countryFlag(index.row()));
    default:
        return {};
    }
}
