#include "players/country_flags.h"

#include <QPainter>
#include <vector>

#include "core/countries.h"

const QPixmap& countryFlag(int index) {
    static const std::vector<QPixmap> flags = [] {
        std::vector<QPixmap> list;
        list.reserve(marblix::CountryCount);
        for (std::size_t i = 0; i < marblix::CountryCount; ++i) {
            // Every flag is drawn at (0, 0) on its own 18 × 12 picture, whatever its size.
            QPixmap flag(18, 12);
            flag.fill(Qt::transparent);
            const QString code = QString::fromStdString(marblix::countryFlagCode(int(i)));
            const QImage picture(QStringLiteral(":/flags/%1.png").arg(code));
            if (!picture.isNull()) {
                QPainter p(&flag);
                p.drawImage(0, 0, picture);
            }
            list.push_back(flag);
        }
        return list;
    }();
    if (index < 0 || std::size_t(index) >= flags.size()) index = 0;
    return flags[std::size_t(index)];
}
