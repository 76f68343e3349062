/*
 * Builds the HTML of the top-list page and of the error page as one string, from top to bottom,
 * and returns it as UTF-8. renderTopList takes rows and counts that are already fetched, and both
 * pages start with pageHead, whose file addresses carry the digest from assetVersion. Small
 * helpers turn a result into its table cells: the flag, the portrait, the points and the date. The
 * templates insert their arguments as they are, so stored text must go through htmlEscape before
 * it reaches one, while the helpers' return values are finished markup and must not be escaped
 * again. Apart from the digest, which is computed once, nothing is kept between calls.
 */
#include "toplist_page.h"

#include "core/countries.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QLocale>

namespace marblix::server {

namespace {

// Both members hold the Polish source text, not a translation. The language comes with the call,
// so the text is looked up under the "TopListPage" context only while a page is rendered.
struct LevelInfo {
    const char* name;
    const char* note;
};

// The position is the level number used in links and in TopListPage::level. renderTopList walks
// indexes 0 to 2, so a change in the number of rows has to be made in that loop too.
constexpr LevelInfo levelInfo[] = {
    {QT_TRANSLATE_NOOP("TopListPage", "Normalny"),
     QT_TRANSLATE_NOOP("TopListPage", "7 kolorów kulek, bonusy")},
    {QT_TRANSLATE_NOOP("TopListPage", "Treningowy"),
     QT_TRANSLATE_NOOP("TopListPage", "5 kolorów kulek, 10 minut")},
    {QT_TRANSLATE_NOOP("TopListPage", "Dla dzieci"),
     QT_TRANSLATE_NOOP("TopListPage", "3 kolory kulek")},
};

// The length is passed along because a string_view need not end in a zero byte.
QString view(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The result is already written for an HTML attribute, with "&amp;" between the parameters, so it
// must not be escaped again. With no country chosen (a negative index) level 1 gives
// "toplist.php?level=1".
QString pageLink(int level, int countryIndex) {
    QString link = QStringLiteral("toplist.php?");
    if (countryIndex >= 0)
        link += QStringLiteral("country=") + QString::fromStdString(countryFlagCode(countryIndex)) +
                QStringLiteral("&amp;");
    return link + QStringLiteral("level=") + QString::number(level);
}

// The code comes from a stored result and may be missing from the country table. The title then
// shows the escaped code itself, and an empty placeholder keeps the flag's place.
QString flagImage(const QString& code) {
    const int index = findCountryByCode(code.toStdString());
    const QString title = index >= 0
                              ? htmlEscape(view(Countries()[static_cast<std::size_t>(index)].name))
                              : htmlEscape(code);
    // The file name is taken from the country table, not from the stored code, so stored text does
    // not end up in the image address.
    const QString file = index >= 0 ? QString::fromStdString(countryFlagCode(index)) : QString();
    if (file.isEmpty())
        return QStringLiteral("<span class=\"flag none\" title=\"%1\"></span>").arg(title);
    return QStringLiteral("<img class=\"flag\" src=\"flags/%1.png?v=%4\" "
                          "srcset=\"flags/%1@2x.png?v=%4 2x\" width=\"18\" height=\"12\" "
                          "alt=\"%2\" title=\"%3\">")
        .arg(file, file.toUpper(), title, assetVersion());
}

QString portrait(const ListedResult& r) {
    if (r.hasPhoto) {
        // A better result brings a new photo under the same number and a new date: the date in
        // the address lets browsers keep each photo for good.
        return QStringLiteral("<img class=\"photo\" src=\"photo.php?id=%1&amp;v=%2\" width=\"40\" "
                              "height=\"40\" alt=\"\" loading=\"lazy\">")
            .arg(r.id)
            .arg(r.achieved);
    }
    // No photo: the first letter on a ball of one of the seven colours, picked by the name.
    const QString trimmed = r.name.trimmed();
    // A name of nothing but spaces would leave the ball without a letter, so it gets a question
    // mark.
    const QString initial = trimmed.isEmpty() ? QStringLiteral("?") : trimmed.left(1).toUpper();
    // The same name gives the same colour on each page. The unsigned sum may wrap around on long
    // names, which does no harm to the remainder. "Al" gives 65 * 31 + 108 = 2123, and 2123 % 7 =
    // 2, so the class is ball-3. The untrimmed name is summed, so a trailing space can change the
    // colour.
    uint sum = 0;
    for (QChar c : r.name)
        sum = sum * 31u + c.unicode();
    const int colour = static_cast<int>(sum % 7u) + 1;
    return QStringLiteral(
               "<span class=\"photo ball-%1\" dir=\"auto\" aria-hidden=\"true\">%2</span>")
        .arg(colour)
        .arg(htmlEscape(initial));
}

// Rows are shown in the order given and are not sorted here, so the caller must pass them best
// first. The text in empty goes into the markup unescaped.
QString table(const QVector<ListedResult>& rows, const QString& empty, const PageTexts& texts) {
    if (rows.isEmpty()) return QStringLiteral("<p class=\"empty\">%1</p>\n").arg(empty);
    const QLocale locale = texts.locale();
    // Polish as it always was; English with the month's name; the others in their own short
    // form ("03.01.2027", "03/01/2027", "2027-01-03" and so on).
    QString dateFormat = texts.language() == PageLanguage::English ? QStringLiteral("d MMM yyyy")
                         : texts.language() == PageLanguage::Polish
                             ? QStringLiteral("dd.MM.yyyy")
                             : locale.dateFormat(QLocale::ShortFormat);
    // The check comes first because replacing "yy" inside "yyyy" would double it to eight letters.
    // A short form such as "dd/MM/yy" becomes "dd/MM/yyyy".
    if (!dateFormat.contains(QLatin1String("yyyy")))
        dateFormat.replace(QLatin1String("yy"), QLatin1String("yyyy")); // the year in full
    QString out =
        QStringLiteral("<table>\n<thead><tr><th class=\"place\">%1</th><th "
                       "class=\"who\">%2</th><th class=\"country\">%3</th><th "
                       "class=\"points\">%4</th><th class=\"date\">%5</th></tr></thead>\n"
                       "<tbody>\n")
            .arg(texts.translate("TopListPage", "Miejsce"), texts.translate("TopListPage", "Gracz"),
                 texts.translate("TopListPage", "Kraj"), texts.translate("TopListPage", "Punkty"),
                 texts.translate("TopListPage", "Data"));
    // Places are plain row numbers: two results with equal points still get different places.
    int place = 0;
    for (const ListedResult& r : rows) {
        ++place;
        // A blank year, "-" and "---" all count as not given, and the year label is left out. A
        // real year is wrapped in bdi so that its writing direction cannot disturb the words
        // around it.
        const QString year = r.year.trimmed();
        const QString yearText =
            year.isEmpty() || year == u"-" || year == u"---"
                ? QString()
                : QStringLiteral("<span class=\"year\">%1</span>")
                      .arg(texts.translate("TopListPage", "rocznik %1")
                               .arg(QStringLiteral("<bdi>%1</bdi>").arg(htmlEscape(year))));
        // A result stored with a replay that reaches its points: said in words, not by colour,
        // and a link to watch the game.
        const QString verifiedMark =
            r.verified
                ? QStringLiteral("<a class=\"verified\" href=\"replay.php?id=%2\" title=\"%3\">"
                                 "<span aria-hidden=\"true\">\u2713 </span>%1</a>")
                      .arg(texts.translate("TopListPage", "sprawdzony"))
                      .arg(r.id)
                      .arg(htmlEscape(texts.translate("TopListPage", "Obejrzyj grę")))
                : QString();
        // The row's class and place go in first, which leaves %3 to %8 for the last call. That
        // call fills its six markers in one pass, so a player's name containing "%5" stays as
        // typed. Split into chained calls, the name's own "%5" would be taken for a marker. Places
        // 1 to 3 get medal-1 to medal-3, later rows a plain tr. The date is that of the server's
        // local time zone.
        out += QStringLiteral("<tr%1><td class=\"place\"><span>%2</span></td>"
                              "<td class=\"who\"><div class=\"player\">%3<span "
                              "class=\"name\"><bdi>%4</bdi></span>%5</div></td>"
                              "<td class=\"country\">%6</td><td class=\"points\">%7</td>"
                              "<td class=\"date\">%8</td></tr>\n")
                   .arg(place <= 3 ? QStringLiteral(" class=\"medal-%1\"").arg(place) : QString())
                   .arg(place)
                   .arg(portrait(r), htmlEscape(r.name), yearText, flagImage(r.country),
                        locale.toString(r.points) + verifiedMark,
                        locale.toString(QDateTime::fromSecsSinceEpoch(r.achieved), dateFormat));
    }
    out += QStringLiteral("</tbody>\n</table>\n");
    return out;
}

// The seven classes ball-1 to ball-7 are the ones portrait picks from. The online count is put
// into the translated sentence, so each language decides where the number stands.
QString header(qint64 online, const PageTexts& texts) {
    QString balls;
    for (int i = 1; i <= 7; ++i)
        balls += QStringLiteral("<span class=\"ball ball-%1\"></span>").arg(i);
    return QStringLiteral(
               "<header class=\"top\">\n<div class=\"balls\" aria-hidden=\"true\">%1</div>\n"
               "<h1>Marblix</h1>\n<p class=\"subtitle\">%2</p>\n<p class=\"online\">%3</p>\n"
               "</header>\n")
        .arg(balls, texts.translate("TopListPage", "Światowa lista najlepszych wyników"),
             texts.translate("TopListPage", "Liczba osób online: %1")
                 .arg(QStringLiteral("<strong>%1</strong>").arg(online)));
}

} // namespace

QString assetVersion() {
    // The digest is computed on the first call and kept until the program ends. Initialisation of
    // a local static is thread-safe, so calls from several HTTP threads at once still compute it a
    // single time.
    static const QString version = [] {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        QStringList files{QStringLiteral(":/server/toplist.css"),
                          QStringLiteral(":/server/favicon.ico"),
                          QStringLiteral(":/server/replay.js")};
        QDirIterator flags(QStringLiteral(":/flags"), {QStringLiteral("*.png")});
        QStringList flagFiles;
        while (flags.hasNext())
            flagFiles.append(flags.next());
        // The directory iterator promises no order, and the digest depends on the order in which
        // the data is added. Without sorting, the same files could give different addresses.
        flagFiles.sort();
        files += flagFiles;
        for (const QString& path : files) {
            QFile file(path);
            // A file that cannot be opened adds nothing to the digest and raises no error.
            if (file.open(QIODevice::ReadOnly)) hash.addData(file.readAll());
        }
        return QString::fromLatin1(hash.result().toHex().left(10));
    }();
    return version;
}

// title and extra are inserted as they are, so callers must pass finished HTML. The text ends
// after the closing head tag, and the caller opens the body.
QString pageHead(const QString& title, const PageTexts& texts, const QString& extra) {
    return QStringLiteral(
               "<!DOCTYPE html>\n<html lang=\"%2\">\n<head>\n<meta charset=\"utf-8\">\n"
               "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
               "<title>%1</title>\n<meta name=\"description\" content=\"%3\">\n"
               "<link rel=\"icon\" href=\"favicon.ico?v=%4\" sizes=\"16x16 32x32 48x48\">\n"
               "<link rel=\"stylesheet\" href=\"toplist.css?v=%4\">\n%5</head>\n")
        .arg(title, texts.tag(),
             htmlEscape(texts.translate(
                 "TopListPage", "Światowa lista najlepszych wyników gry Marblix: najlepsi gracze "
                                "świata i każdego kraju na trzech poziomach gry.")),
             assetVersion(), extra);
}

QString htmlEscape(const QString& text) {
    QString out;
    // An eighth more than the input is room for a few references; a text that needs more simply
    // grows.
    out.reserve(text.size() + text.size() / 8);
    // One pass over the input means that the "&" of a reference just written is not escaped again:
    // "a<b" becomes "a&lt;b". Calling the function on its own result would give "a&amp;lt;b", so
    // each text must be escaped exactly once.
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

// page.countryIndex must be negative or a valid row of the country table, since it is used as an
// index without a further check. A level outside 0 to 2 leaves all three tabs unmarked.
QByteArray renderTopList(const TopListPage& page, const PageTexts& texts) {
    QString out =
        pageHead(texts.translate("TopListPage", "Marblix – światowa lista wyników"), texts);
    out += QStringLiteral("<body>\n");
    out += header(page.online, texts);

    out += QStringLiteral("<nav class=\"levels\" aria-label=\"%1\">\n")
               .arg(texts.translate("TopListPage", "Poziomy gry"));
    // The links carry the chosen country along, so changing the level keeps the country.
    for (int level = 0; level < 3; ++level) {
        const bool current = level == page.level;
        out += QStringLiteral("<a class=\"level%1\" href=\"%2\"%3><span class=\"level-name\">%4"
                              "</span><span class=\"level-note\">%5</span></a>\n")
                   .arg(current ? QStringLiteral(" current") : QString(),
                        pageLink(level, page.countryIndex),
                        current ? QStringLiteral(" aria-current=\"page\"") : QString(),
                        texts.translate("TopListPage", levelInfo[level].name),
                        texts.translate("TopListPage", levelInfo[level].note));
    }
    out += QStringLiteral("</nav>\n");

    // Sending a GET form replaces the address's whole query, so the level travels in a hidden
    // field. Without it, choosing a country would lose the current level.
    out += QStringLiteral("<form class=\"pick\" method=\"get\" action=\"toplist.php\">\n"
                          "<input type=\"hidden\" name=\"level\" value=\"%1\">\n"
                          "<label for=\"country\">%2</label>\n"
                          "<select id=\"country\" name=\"country\">\n")
               .arg(QString::number(page.level), texts.translate("TopListPage", "Kraj"));
    const auto& countries = Countries();
    // The option's value is the flag code, the same form pageLink writes into the address. With no
    // country chosen no option is marked, and browsers then show the first one.
    for (std::size_t i = 0; i < countries.size(); ++i) {
        const bool selected = static_cast<int>(i) == page.countryIndex;
        out += QStringLiteral("<option value=\"%1\"%2>%3</option>\n")
                   .arg(QString::fromStdString(countryFlagCode(static_cast<int>(i))),
                        selected ? QStringLiteral(" selected") : QString(),
                        htmlEscape(view(countries[i].name)));
    }
    out += QStringLiteral("</select>\n<button type=\"submit\">%1</button>\n</form>\n")
               .arg(texts.translate("TopListPage", "Pokaż"));

    out += QStringLiteral("<main class=\"boards\">\n<section class=\"board world\">\n<h2>%1 "
                          "<span>%2</span></h2>\n")
               .arg(texts.translate("TopListPage", "Świat"),
                    texts.translate("TopListPage", "najlepsza setka"));
    out += table(page.world,
                 texts.translate("TopListPage", "Nikt jeszcze nie wysłał wyniku na tym poziomie. "
                                                "Twój może być pierwszy!"),
                 texts);
    out += QStringLiteral("</section>\n");
    // Without a chosen country the second board is left out completely, whatever page.country
    // holds.
    if (page.countryIndex >= 0) {
        const QString code = QString::fromStdString(countryFlagCode(page.countryIndex));
        out +=
            QStringLiteral("<section class=\"board home\">\n<h2>%1 %2 <span>%3</span></h2>\n")
                .arg(flagImage(code),
                     htmlEscape(view(countries[static_cast<std::size_t>(page.countryIndex)].name)),
                     texts.translate("TopListPage", "najlepsi w kraju"));
        out +=
            table(page.country,
                  texts.translate("TopListPage",
                                  "Z tego kraju nikt jeszcze nie wysłał wyniku na tym poziomie."),
                  texts);
        out += QStringLiteral("</section>\n");
    }
    out += QStringLiteral("</main>\n<footer>%1</footer>\n</body>\n</html>\n")
               .arg(texts.translate("TopListPage",
                                    "Wyniki wysyła gra Marblix: Ustawienia → „Wyślij moje wyniki "
                                    "na Top Liste Internetową!”. Liczy się najlepszy wynik każdego "
                                    "gracza na każdym poziomie."));
    return out.toUtf8();
}

// message is escaped here, so callers pass plain text. The status is only printed in the title and
// heading; sending it as the HTTP status is up to the caller. The page does not use header(), so
// it needs no online count.
QByteArray renderErrorPage(int status, const QString& message, const PageTexts& texts) {
    QString out = pageHead(texts.translate("TopListPage", "Marblix – błąd %1").arg(status), texts);
    out += QStringLiteral("<body>\n");
    out += QStringLiteral(
               "<header class=\"top\">\n<h1>Marblix</h1>\n</header>\n<main class=\"boards\">"
               "<section class=\"board\"><h2>%1</h2><p class=\"empty\">%2</p>"
               "<p class=\"empty\"><a href=\"toplist.php?level=0\">%3</a></p></section></main>\n"
               "</body>\n</html>\n")
               .arg(texts.translate("TopListPage", "Błąd %1").arg(status), htmlEscape(message),
                    texts.translate("TopListPage", "Przejdź do listy wyników"));
    return out.toUtf8();
}

} // namespace marblix::server
