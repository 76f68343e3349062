/*
 * Builds the two answers behind the replay viewer by plain string assembly, keeping no state
 * between calls. One function writes an HTML shell in the visitor's language, with the board, the
 * next balls and the bonus list left empty; the other writes the positions as compact JSON, which
 * the shell points to in its data-source attribute. Words reach the script through data attributes
 * while positions carry only codes and numbers, so the JSON is the same in every language. The
 * element ids and attribute names are the contract with replay.js.
 */
#include "replay_page.h"

#include "toplist_page.h"

namespace marblix::server {

namespace {

// Indexed by level, so the order is fixed. The macro only marks the Polish text for translation;
// the lookup happens at render time and must name the same context, TopListPage.
constexpr const char* LevelNames[] = {
    QT_TRANSLATE_NOOP("TopListPage", "Normalny"),
    QT_TRANSLATE_NOOP("TopListPage", "Treningowy"),
    QT_TRANSLATE_NOOP("TopListPage", "Dla dzieci"),
};

// The colours of the game's own balls, by cell code, as a screen reader says them.
constexpr const char* ColourNames[] = {
    QT_TRANSLATE_NOOP("ReplayPage", "puste pole"),
    QT_TRANSLATE_NOOP("ReplayPage", "czerwona kulka"),
    QT_TRANSLATE_NOOP("ReplayPage", "zielona kulka"),
    QT_TRANSLATE_NOOP("ReplayPage", "niebieska kulka"),
    QT_TRANSLATE_NOOP("ReplayPage", "żółta kulka"),
    QT_TRANSLATE_NOOP("ReplayPage", "fioletowa kulka"),
    QT_TRANSLATE_NOOP("ReplayPage", "turkusowa kulka"),
    QT_TRANSLATE_NOOP("ReplayPage", "biała kulka"),
    QT_TRANSLATE_NOOP("ReplayPage", "czarna kulka"),
};

// The bonus buttons by name, as the game's bonus panel calls them.
constexpr struct {
    // Sent unchanged in every language, as the key half of the pair; only the name beside it is
    // translated.
    const char* button;
    const char* name;
} BonusNames[] = {
    {"Bonus1", QT_TRANSLATE_NOOP("ReplayPage", "Losowy")},
    {"Bonus2", QT_TRANSLATE_NOOP("ReplayPage", "Inne Kolory")},
    {"Bonus3", QT_TRANSLATE_NOOP("ReplayPage", "Dwa Ruchy")},
    {"Bonus9", QT_TRANSLATE_NOOP("ReplayPage", "Cofnij Ruch")},
    {"Bonus7", QT_TRANSLATE_NOOP("ReplayPage", "Usuń")},
    {"Bonus5", QT_TRANSLATE_NOOP("ReplayPage", "Skasuj")},
    {"Bonus4", QT_TRANSLATE_NOOP("ReplayPage", "x3")},
    {"Bonus6", QT_TRANSLATE_NOOP("ReplayPage", "OOOO")},
    {"Bonus8", QT_TRANSLATE_NOOP("ReplayPage", "Czarna")},
    {"SuperBonus", QT_TRANSLATE_NOOP("ReplayPage", "Super Bonus")},
};

// An attribute's value: its texts joined by '|' (none of them holds one), escaped.
QString joined(const QStringList& parts) {
    // Escaping after the join covers the whole value in one pass; the caller puts it between
    // double quotes.
    return htmlEscape(parts.join(u'|'));
}

} // namespace

QByteArray renderReplayPage(const ReplayPageContent& c, const PageTexts& texts) {
    // The place in this list is the colour code: entry 0 is the empty cell and entry 3 the blue
    // ball.
    QStringList colours;
    for (const char* name : ColourNames)
        colours.append(texts.translate("ReplayPage", name));
    QStringList bonuses;
    for (const auto& b : BonusNames)
        bonuses.append(QString::fromLatin1(b.button) + u'=' +
                       texts.translate("ReplayPage", b.name));
    // LevelNames has three entries, so a level outside 0 to 2 becomes 0 before it serves as an
    // index: 7 would be shown as Normalny. The JSON reports the level unchanged.
    const int level = c.level >= 0 && c.level <= 2 ? c.level : 0;

    // With defer the script runs once the document is parsed, so the elements it needs exist
    // although its tag comes before them.
    QString out = pageHead(
        texts.translate("ReplayPage", "Marblix – powtórka gry"), texts,
        QStringLiteral("<script src=\"replay.js?v=%1\" defer></script>\n").arg(assetVersion()));
    out +=
        QStringLiteral("<body>\n<header class=\"top\">\n<h1>Marblix</h1>\n<p class=\"subtitle\">%1"
                       "</p>\n<p class=\"online\">%2</p>\n</header>\n")
            .arg(htmlEscape(texts.translate("ReplayPage", "Powtórka gry")),
                 htmlEscape(texts.translate("ReplayPage", "Poziom: %1, punkty: %2")
                                .arg(texts.translate("TopListPage", LevelNames[level]),
                                     texts.locale().toString(c.points))));
    // All eight values go into one arg() call, which fills the markers in a single pass. The %1,
    // %2 and %3 inside the data-move and data-bomb texts must reach the script untouched; chained
    // arg() calls would fill them with the values that follow.
    out +=
        QStringLiteral("<main class=\"boards replay\" id=\"replay\" "
                       "data-source=\"replay.php?id=%1&amp;format=json\" "
                       "data-colours=\"%2\" data-bonuses=\"%3\" data-move=\"%4\" data-none=\"%5\" "
                       "data-bomb=\"%6\" data-play=\"%7\" data-pause=\"%8\">\n")
            .arg(QString::number(c.id), joined(colours), joined(bonuses),
                 htmlEscape(texts.translate("ReplayPage", "Ruch %1 z %2, punkty: %3")),
                 htmlEscape(texts.translate("ReplayPage", "brak")),
                 htmlEscape(texts.translate("ReplayPage", "Punkty bomby: %1")),
                 htmlEscape(texts.translate("ReplayPage", "Odtwórz")),
                 htmlEscape(texts.translate("ReplayPage", "Pauza")));
    out +=
        QStringLiteral("<section class=\"board game\" aria-labelledby=\"board-title\">\n"
                       "<h2 id=\"board-title\">%1</h2>\n"
                       "<table class=\"cells\" id=\"cells\"><tbody></tbody></table>\n"
                       "<noscript><p class=\"empty\">%2</p></noscript>\n</section>\n")
            .arg(htmlEscape(texts.translate("ReplayPage", "Plansza")),
                 htmlEscape(texts.translate("ReplayPage", "Powtórka gry potrzebuje JavaScriptu.")));
    out += QStringLiteral(
               "<section class=\"board side\">\n<h2>%1</h2>\n<p class=\"next\" id=\"next\"></p>\n"
               "<h2>%2</h2>\n<ul class=\"held\" id=\"held\"></ul>\n<p id=\"bomb\"></p>\n")
               .arg(htmlEscape(texts.translate("ReplayPage", "Następne kulki")),
                    htmlEscape(texts.translate("ReplayPage", "Bonusy")));
    // The option values run inversely to the speed: 1× is 1000, so 2× is 1000 / 2 = 500 and 0.5×
    // is 2000. The slider starts with the range 0 to 0 because the number of positions is not
    // known when the page is rendered.
    out += QStringLiteral(
               "<div class=\"controls\">\n"
               "<button type=\"button\" id=\"back\">%1</button>\n"
               "<button type=\"button\" id=\"play\">%2</button>\n"
               "<button type=\"button\" id=\"step\">%3</button>\n"
               "<label for=\"speed\">%4</label>\n<select id=\"speed\">"
               "<option value=\"2000\">0.5×</option><option value=\"1000\" selected>1×</option>"
               "<option value=\"500\">2×</option><option value=\"250\">4×</option></select>\n"
               "<label for=\"position\">%5</label>\n"
               "<input type=\"range\" id=\"position\" min=\"0\" max=\"0\" value=\"0\">\n</div>\n"
               "<p class=\"status\" id=\"status\" role=\"status\" aria-live=\"polite\"></p>\n"
               "</section>\n</main>\n")
               .arg(htmlEscape(texts.translate("ReplayPage", "Poprzedni ruch")),
                    htmlEscape(texts.translate("ReplayPage", "Odtwórz")),
                    htmlEscape(texts.translate("ReplayPage", "Następny ruch")),
                    htmlEscape(texts.translate("ReplayPage", "Tempo")),
                    htmlEscape(texts.translate("ReplayPage", "Ruch")));
    // Chaining arg() works here because the first value is a single digit and brings no marker of
    // its own. The link uses the corrected level, not the stored one.
    out += QStringLiteral(
               "<footer><a href=\"toplist.php?level=%1\">%2</a></footer>\n</body>\n</html>\n")
               .arg(level)
               .arg(htmlEscape(texts.translate("TopListPage", "Przejdź do listy wyników")));
    return out.toUtf8();
}

QByteArray replayPositionsJson(const ReplayPageContent& c,
                               const std::vector<ReplayPosition>& positions) {
    // The JSON is put together by hand: its values are numbers, digit strings and button names,
    // none of which needs escaping.
    QByteArray out = "{\"id\":" + QByteArray::number(c.id) +
                     ",\"level\":" + QByteArray::number(c.level) +
                     ",\"points\":" + QByteArray::number(c.points) + ",\"positions\":[";
    bool first = true;
    for (const ReplayPosition& p : positions) {
        if (!first) out += ',';
        first = false;
        // One character per cell, found by its index, so code 5 at index 10 makes the eleventh
        // character '5'. This holds only while codes stay a single digit.
        QByteArray cells(81, '0');
        for (std::size_t i = 0; i < p.cells.size(); ++i)
            cells[static_cast<qsizetype>(i)] = static_cast<char>('0' + p.cells[i]);
        // Starts as three empty places, so one the preview does not fill stays '0'.
        QByteArray next(3, '0');
        for (std::size_t i = 0; i < p.preview.size(); ++i)
            next[static_cast<qsizetype>(i)] = static_cast<char>('0' + p.preview[i]);
        out += "{\"t\":" + QByteArray::number(static_cast<qint64>(p.time)) + ",\"cells\":\"" +
               cells + "\",\"next\":\"" + next + "\",\"score\":" + QByteArray::number(p.score) +
               ",\"bomb\":" + QByteArray::number(p.bombPoints) + ",\"held\":[";
        for (std::size_t i = 0; i < p.held.size(); ++i) {
            if (i) out += ',';
            // Button names are plain letters and digits.
            out += '"' + QByteArray::fromStdString(p.held[i]) + '"';
        }
        out += "]}";
    }
    out += "]}";
    return out;
}

} // namespace marblix::server
