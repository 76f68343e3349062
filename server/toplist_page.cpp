#include "toplist_page.h"

#include "core/countries.h"

#include <QDateTime>
#include <QLocale>

namespace marblix::server {

namespace {

struct LevelInfo {
    const char16_t* name;
    const char16_t* note;
};

constexpr LevelInfo levelInfo[] = {
    {u"Normalny", u"7 kolorów kulek, bonusy"},
    {u"Treningowy", u"5 kolorów kulek, 10 minut"},
    {u"Dla dzieci", u"3 kolory kulek"},
};

QString view(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString pageLink(int level, int countryIndex) {
    QString link = QStringLiteral("toplist.php?");
    if (countryIndex >= 0)
        link += QStringLiteral("country=") + QString::fromStdString(countryFlagCode(countryIndex)) +
                QStringLiteral("&amp;");
    return link + QStringLiteral("level=") + QString::number(level);
}

QString flagImage(const QString& code) {
    const int index = findCountryByCode(code.toStdString());
    const QString title = index >= 0
                              ? htmlEscape(view(Countries()[static_cast<std::size_t>(index)].name))
                              : htmlEscape(code);
    const QString file = index >= 0 ? QString::fromStdString(countryFlagCode(index)) : QString();
    if (file.isEmpty())
        return QStringLiteral("<span class=\"flag none\" title=\"%1\"></span>").arg(title);
    return QStringLiteral("<img class=\"flag\" src=\"flags/%1.png\" width=\"18\" height=\"12\" "
                          "alt=\"%2\" title=\"%3\">")
        .arg(file, file.toUpper(), title);
}

QString portrait(const ListedResult& r) {
    if (r.hasPhoto) {
        return QStringLiteral("<img class=\"photo\" src=\"photo.php?id=%1\" width=\"40\" "
                              "height=\"40\" alt=\"\" loading=\"lazy\">")
            .arg(r.id);
    }
    // No photo: the first letter on a ball of one of the seven colours, picked by the name.
    const QString trimmed = r.name.trimmed();
    const QString initial = trimmed.isEmpty() ? QStringLiteral("?") : trimmed.left(1).toUpper();
    uint sum = 0;
    for (QChar c : r.name)
        sum = sum * 31u + c.unicode();
    const int colour = static_cast<int>(sum % 7u) + 1;
    return QStringLiteral(
               "<span class=\"photo ball-%1\" dir=\"auto\" aria-hidden=\"true\">%2</span>")
        .arg(colour)
        .arg(htmlEscape(initial));
}

QString table(const QVector<ListedResult>& rows, const QString& empty) {
    if (rows.isEmpty()) return QStringLiteral("<p class=\"empty\">%1</p>\n").arg(empty);
    const QLocale polish(QLocale::Polish, QLocale::Poland);
    QString out = QStringLiteral(
        "<table>\n<thead><tr><th class=\"place\">Miejsce</th><th class=\"who\">Gracz</th>"
        "<th class=\"country\">Kraj</th><th class=\"points\">Punkty</th>"
        "<th class=\"date\">Data</th></tr></thead>\n<tbody>\n");
    int place = 0;
    for (const ListedResult& r : rows) {
        ++place;
        const QString year = r.year.trimmed();
        const QString yearText =
            year.isEmpty() || year == u"-" || year == u"---"
                ? QString()
                : QStringLiteral("<span class=\"year\">rocznik <bdi>%1</bdi></span>")
                      .arg(htmlEscape(year));
        out += QStringLiteral("<tr%1><td class=\"place\"><span>%2</span></td>"
                              "<td class=\"who\"><div class=\"player\">%3<span "
                              "class=\"name\"><bdi>%4</bdi></span>%5</div></td>"
                              "<td class=\"country\">%6</td><td class=\"points\">%7</td>"
                              "<td class=\"date\">%8</td></tr>\n")
                   .arg(place <= 3 ? QStringLiteral(" class=\"medal-%1\"").arg(place) : QString())
                   .arg(place)
                   .arg(portrait(r), htmlEscape(r.name), yearText, flagImage(r.country),
                        polish.toString(r.points),
                        QDateTime::fromSecsSinceEpoch(r.achieved)
                            .toString(QStringLiteral("dd.MM.yyyy")));
    }
    out += QStringLiteral("</tbody>\n</table>\n");
    return out;
}

const char16_t* head = u"<!DOCTYPE html>\n<html lang=\"pl\">\n<head>\n<meta charset=\"utf-8\">\n"
                       u"<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                       u"<title>%1</title>\n<link rel=\"stylesheet\" href=\"toplist.css\">\n"
                       u"</head>\n";

QString header(qint64 online) {
    QString balls;
    for (int i = 1; i <= 7; ++i)
        balls += QStringLiteral("<span class=\"ball ball-%1\"></span>").arg(i);
    return QStringLiteral(
               "<header class=\"top\">\n<div class=\"balls\" aria-hidden=\"true\">%1</div>\n"
               "<h1>Marblix</h1>\n<p class=\"subtitle\">Światowa lista najlepszych "
               "wyników</p>\n<p class=\"online\">Liczba osób online: "
               "<strong>%2</strong></p>\n</header>\n")
        .arg(balls)
        .arg(online);
}

} // namespace

QString htmlEscape(const QString& text) {
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            out += QStringLiteral("&amp;");
            break;
        case u'<':
            out += QStringLiteral("&lt;");
            break;
        case u'>':
            out += QStringLiteral("&gt;");
            break;
        case u'"':
            out += QStringLiteral("&quot;");
            break;
        case u'\'':
            out += QStringLiteral("&#39;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

QByteArray renderTopList(const TopListPage& page) {
    QString out = QString::fromUtf16(head).arg(QStringLiteral("Marblix – światowa lista wyników"));
    out += QStringLiteral("<body>\n");
    out += header(page.online);

    out += QStringLiteral("<nav class=\"levels\" aria-label=\"Poziomy gry\">\n");
    for (int level = 0; level < 3; ++level) {
        const bool current = level == page.level;
        out += QStringLiteral("<a class=\"level%1\" href=\"%2\"%3><span class=\"level-name\">%4"
                              "</span><span class=\"level-note\">%5</span></a>\n")
                   .arg(current ? QStringLiteral(" current") : QString(),
                        pageLink(level, page.countryIndex),
                        current ? QStringLiteral(" aria-current=\"page\"") : QString(),
                        QString::fromUtf16(levelInfo[level].name),
                        QString::fromUtf16(levelInfo[level].note));
    }
    out += QStringLiteral("</nav>\n");

    out += QStringLiteral("<form class=\"pick\" method=\"get\" action=\"toplist.php\">\n"
                          "<input type=\"hidden\" name=\"level\" value=\"%1\">\n"
                          "<label for=\"country\">Kraj</label>\n"
                          "<select id=\"country\" name=\"country\">\n")
               .arg(page.level);
    const auto& countries = Countries();
    for (std::size_t i = 0; i < countries.size(); ++i) {
        const bool selected = static_cast<int>(i) == page.countryIndex;
        out += QStringLiteral("<option value=\"%1\"%2>%3</option>\n")
                   .arg(QString::fromStdString(countryFlagCode(static_cast<int>(i))),
                        selected ? QStringLiteral(" selected") : QString(),
                        htmlEscape(view(countries[i].name)));
    }
    out += QStringLiteral("</select>\n<button type=\"submit\">Pokaż</button>\n</form>\n");

    out += QStringLiteral("<main class=\"boards\">\n<section class=\"board world\">\n<h2>Świat "
                          "<span>najlepsza setka</span></h2>\n");
    out += table(page.world, QStringLiteral("Nikt jeszcze nie wysłał wyniku na tym poziomie. "
                                            "Twój może być pierwszy!"));
    out += QStringLiteral("</section>\n");
    if (page.countryIndex >= 0) {
        const QString code = QString::fromStdString(countryFlagCode(page.countryIndex));
        out +=
            QStringLiteral("<section class=\"board home\">\n<h2>%1 %2 <span>najlepsi w kraju"
                           "</span></h2>\n")
                .arg(flagImage(code),
                     htmlEscape(view(countries[static_cast<std::size_t>(page.countryIndex)].name)));
        out +=
            table(page.country,
                  QStringLiteral("Z tego kraju nikt jeszcze nie wysłał wyniku na tym poziomie."));
        out += QStringLiteral("</section>\n");
    }
    out += QStringLiteral("</main>\n<footer>Wyniki wysyła gra Marblix: Ustawienia → „Wyślij moje "
                          "wyniki na Top Liste Internetową!”. Liczy się najlepszy wynik każdego "
                          "gracza na każdym poziomie.</footer>\n</body>\n</html>\n");
    return out.toUtf8();
}

QByteArray renderErrorPage(int status, const QString& message) {
    QString out = QString::fromUtf16(head).arg(QStringLiteral("Marblix – błąd %1").arg(status));
    out += QStringLiteral("<body>\n");
    out += QStringLiteral(
               "<header class=\"top\">\n<h1>Marblix</h1>\n</header>\n<main class=\"boards\">"
               "<section class=\"board\"><h2>Błąd %1</h2><p class=\"empty\">%2</p>"
               "<p class=\"empty\"><a href=\"toplist.php?level=0\">Przejdź do listy "
               "wyników</a></p></section></main>\n</body>\n</html>\n")
               .arg(status)
               .arg(htmlEscape(message));
    return out.toUtf8();
}

} // namespace marblix::server
