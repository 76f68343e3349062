/*
 * Supplies a combo box with the countries, their flags and their names in the current language.
 * showCountries gives the box a CountryListModel and an event filter; the model turns items into
 * table rows through its CountryOrder and takes the flags from the cache in countryFlag. On a
 * language change the filter sorts the model again and selects the same table row, whose item
 * number may now differ. Callers exchange table rows with the box through countryRowOf and
 * selectCountryRow.
 */
#include "players/country_flags.h"

#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QListView>
#include <QPainter>
#include <vector>

#include "components/picture_store.h"
#include "core/countries.h"

const QPixmap& countryFlag(int index) {
    // Each flag is read when it is first shown: the country list shows a handful at a time.
    static std::vector<QPixmap> flags(marblix::CountryCount);
    if (index < 0 || std::size_t(index) >= flags.size()) index = 0;
    // The vector is never resized after its construction, so the references handed out stay valid.
    QPixmap& flag = flags[std::size_t(index)];
    if (flag.isNull()) {
        // Every flag is drawn at (0, 0) on its own 18 × 12 picture, whatever its size; on a
        // screen of more than one pixel a unit, from the flag at twice the size where there is
        // one, on a picture of twice the pixels.
        const QString code = QString::fromStdString(marblix::countryFlagCode(index));
        const QString dense2x = QStringLiteral(":/flags/%1@2x.png").arg(code);
        const bool dense = qGuiApp && qGuiApp->devicePixelRatio() > 1.0 && QFile::exists(dense2x);
        const qreal ratio = dense ? 2.0 : 1.0;
        // At ratio 2 this is 36 × 24 pixels that still measure 18 × 12 units.
        flag = QPixmap(QSize(18, 12) * ratio);
        flag.setDevicePixelRatio(ratio);
        flag.fill(Qt::transparent);
        QImageReader reader(dense ? dense2x : QStringLiteral(":/flags/%1.png").arg(code));
        readAsPng(reader);
        QImage picture = reader.read();
        // An unreadable picture leaves the flag transparent but no longer null, so it is not read
        // again at each call.
        if (!picture.isNull()) {
            picture.setDevicePixelRatio(ratio);
            QPainter p(&flag);
            p.drawImage(0, 0, picture);
        }
    }
    return flag;
}

CountryListModel::CountryListModel(QObject* parent) : QAbstractListModel(parent) {
    order_ = countryDisplayOrder(QLocale());
}

void CountryListModel::refill(const QLocale& locale) {
    beginResetModel();
    order_ = countryDisplayOrder(locale);
    endResetModel();
}

int CountryListModel::tableRow(int item) const {
    return item >= 0 && std::size_t(item) < order_.rows.size() ? order_.rows[std::size_t(item)]
                                                               : -1;
}

int CountryListModel::itemOf(int row) const {
    return row >= 0 && std::size_t(row) < order_.items.size() ? order_.items[std::size_t(row)] : -1;
}

// A flat list: items have no children, so a valid parent has no rows.
int CountryListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(marblix::CountryCount);
}

QVariant CountryListModel::data(const QModelIndex& index, int role) const {
    const int row = index.isValid() ? tableRow(index.row()) : -1;
    if (row < 0) return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // Names are stored by table row, not by item: if item 0 shows row 37, the text is
        // names[37] and the flag is number 37.
        return order_.names[std::size_t(row)];
    case Qt::DecorationRole:
        return QIcon(countryFlag(row));
    default:
        return {};
    }
}

namespace {

// Null for a null box or one that holds another model; the callers check for it. The model class
// has no Q_OBJECT macro, hence dynamic_cast and not qobject_cast.
CountryListModel* countriesOf(const QComboBox* box) {
    return box ? dynamic_cast<CountryListModel*>(box->model()) : nullptr;
}

// Names and sorts the box's countries again when the game's language changes.
class CountryLanguageFollower : public QObject {
  public:
    static constexpr char Name[] = "countryLanguageFollower";
    explicit CountryLanguageFollower(QComboBox* box) : QObject(box), box_(box) {
        setObjectName(QLatin1String(Name));
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == box_ && event->type() == QEvent::LanguageChange) {
            if (CountryListModel* model = countriesOf(box_)) {
                // The row must be read before refill, while the item numbers still follow the old
                // order.
                const int row = countryRowOf(box_, box_->currentIndex());
                // The country stays the same, so the box's listeners should not hear of the index
                // changes in between.
                const bool blocked = box_->blockSignals(true);
                model->refill();
                box_->setCurrentIndex(model->itemOf(row));
                box_->blockSignals(blocked);
            }
        }
        // The event is only observed; the box still handles the language change itself.
        return false;
    }

  private:
    QComboBox* box_;
};

} // namespace

void showCountries(QComboBox* box) {
    const bool blocked = box->blockSignals(true);
    box->setModel(new CountryListModel(box));
    // All rows are alike: the list measures one, not every flag and name.
    if (auto* list = qobject_cast<QListView*>(box->view())) list->setUniformItemSizes(true);
    box->blockSignals(blocked);
    // The filter is found by its object name among the box's own children, so filling the same box
    // again does not install a second one.
    if (!box->findChild<QObject*>(QLatin1String(CountryLanguageFollower::Name),
                                  Qt::FindDirectChildrenOnly))
        box->installEventFilter(new CountryLanguageFollower(box));
}

int countryRowOf(const QComboBox* box, int item) {
    const CountryListModel* model = countriesOf(box);
    return model ? model->tableRow(item) : -1;
}

void selectCountryRow(QComboBox* box, int row) {
    const CountryListModel* model = countriesOf(box);
    if (!model) return;
    const int item = model->itemOf(row);
    // A row outside the table leaves the selection as it is. Signals are not blocked here, so
    // listeners hear of a real change.
    if (item >= 0 && box->currentIndex() != item) box->setCurrentIndex(item);
}
