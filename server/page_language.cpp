/*
 * Chooses the score page's language from a request's Accept-Language header and supplies that
 * language's texts, HTML tag and locale. One constant table drives it all: pickPageLanguage
 * matches header items against its primary subtags and returns an enumerator, which PageTexts then
 * uses as an index back into the table. Translations sit in a process-wide cache filled on first
 * use, so HTTP threads can share them without further locking. A text without a translation falls
 * back to the source string, which is also how Polish is served.
 */
#include "page_language.h"

#include <QByteArray>
#include <QList>
#include <QTranslator>

#include <algorithm>
#include <iterator>
#include <mutex>

namespace marblix::server {

namespace {

// q-value of one Accept-Language item ("pl;q=0.8"), 1 when absent, -1 when malformed.
double qualityOf(QByteArrayView parameters) {
    double quality = 1.0;
    for (QByteArrayView parameter : QByteArray(parameters.data(), parameters.size()).split(';')) {
        const QByteArray p = QByteArray(parameter.data(), parameter.size()).trimmed();
        if (p.isEmpty()) continue;
        // Other parameters are ignored, and a later q replaces an earlier one: "level=1;q=0.5"
        // gives 0.5.
        if (!p.startsWith("q=") && !p.startsWith("Q=")) continue;
        bool ok = false;
        quality = p.mid(2).toDouble(&ok);
        if (!ok || quality < 0.0 || quality > 1.0) return -1.0;
    }
    return quality;
}

struct Known {
    PageLanguage language;
    const char* primary; // the primary subtag of Accept-Language
    const char* file;    // the translation's name: ":/i18n/marblix-score-server_<file>.qm"
    const char* tag;     // for <html lang>
    QLocale::Language locale;
    QLocale::Territory territory;
};
// A row's index must equal the numeric value of its PageLanguage, because known() and translator()
// index by the cast enumerator. Polish must stay at index 0, which the tie rule in
// pickPageLanguage tests for.
constexpr Known KnownLanguages[] = {
    {PageLanguage::Polish, "pl", nullptr, "pl", QLocale::Polish, QLocale::Poland},
    {PageLanguage::English, "en", "en", "en", QLocale::English, QLocale::UnitedStates},
    {PageLanguage::German, "de", "de", "de", QLocale::German, QLocale::Germany},
    {PageLanguage::French, "fr", "fr", "fr", QLocale::French, QLocale::France},
    {PageLanguage::Spanish, "es", "es", "es", QLocale::Spanish, QLocale::Spain},
    {PageLanguage::Italian, "it", "it", "it", QLocale::Italian, QLocale::Italy},
    {PageLanguage::PortugueseBrazil, "pt", "pt_BR", "pt-BR", QLocale::Portuguese, QLocale::Brazil},
    {PageLanguage::Czech, "cs", "cs", "cs", QLocale::Czech, QLocale::CzechRepublic},
    {PageLanguage::Russian, "ru", "ru", "ru", QLocale::Russian, QLocale::Russia},
    {PageLanguage::Ukrainian, "uk", "uk", "uk", QLocale::Ukrainian, QLocale::Ukraine},
};
constexpr std::size_t LanguageCount = std::size(KnownLanguages);

const Known& known(PageLanguage language) {
    return KnownLanguages[std::size_t(language)];
}

// A language's translation, loaded when a request first asks for it and kept for the others;
// read by every HTTP thread (translate() only reads). Null for Polish and a missing file.
const QTranslator* translator(PageLanguage language) {
    static std::once_flag loaded[LanguageCount];
    static const QTranslator* translators[LanguageCount] = {};
    const std::size_t index = std::size_t(language);
    // One flag per language, so loading one does not block requests for another. call_once also
    // makes the stored pointer visible to threads that arrive later. A failed load counts as done:
    // the slot stays null and is not tried again until the process restarts.
    std::call_once(loaded[index], [index] {
        const char* file = KnownLanguages[index].file;
        if (!file) return;
        auto* t = new QTranslator;
        if (t->load(QStringLiteral(":/i18n/marblix-score-server_%1.qm").arg(QLatin1String(file))))
            translators[index] = t;
        else
            delete t;
    });
    return translators[index];
}

} // namespace

PageLanguage pickPageLanguage(QByteArrayView acceptLanguage) {
    const QByteArray header = QByteArray(acceptLanguage.data(), acceptLanguage.size()).trimmed();
    // A missing preference gives Polish, whereas a header that names no known language ends in
    // English below.
    if (header.isEmpty()) return PageLanguage::Polish;
    double best[LanguageCount];
    int position[LanguageCount]; // where in the header the language first came
    std::fill(std::begin(best), std::end(best), -1.0);
    std::fill(std::begin(position), std::end(position), 0);
    int items = 0;
    for (const QByteArray& item : header.split(',')) {
        ++items;
        const qsizetype semicolon = item.indexOf(';');
        const QByteArray range =
            item.left(semicolon < 0 ? item.size() : semicolon).trimmed().toLower();
        const double q = qualityOf(semicolon < 0 ? QByteArrayView()
                                                 : QByteArrayView(item).sliced(semicolon + 1));
        // Drops both a refused language (q=0) and a malformed weight (-1).
        if (q <= 0.0 || range.isEmpty()) continue;
        // Regions are ignored, so "pt-PT" also selects the Brazilian Portuguese row.
        const QByteArray primary =
            range.left(range.indexOf('-') < 0 ? range.size() : range.indexOf('-'));
        for (std::size_t i = 0; i < LanguageCount; ++i)
            if (primary == KnownLanguages[i].primary) {
                // A negative best means not yet named, so a repeat can raise the weight but keeps
                // the first position: "en-US,en;q=0.9" leaves English at 1.0, position 1.
                if (best[i] < 0.0) position[i] = items;
                best[i] = std::max(best[i], q);
            }
    }
    // The highest weight; on a tie Polish, the page's first language, and otherwise the one the
    // header names first.
    const auto better = [&](std::size_t a, std::size_t b) {
        // "en,pl" gives Polish on the tie at 1.0; "de;q=0.8,en;q=0.8,pl;q=0.5" gives German, level
        // with English but named earlier.
        if (best[a] != best[b]) return best[a] > best[b];
        if ((a == 0) != (b == 0)) return a == 0;
        return position[a] < position[b];
    };
    std::size_t chosen = LanguageCount;
    for (std::size_t i = 0; i < LanguageCount; ++i)
        if (best[i] >= 0.0 && (chosen == LanguageCount || better(i, chosen))) chosen = i;
    return chosen == LanguageCount ? PageLanguage::English : KnownLanguages[chosen].language;
}

QString PageTexts::translate(const char* context, const char* source) const {
    if (const QTranslator* t = translator(language_)) {
        const QString text = t->translate(context, source);
        // An empty result means the file has no entry for this context and source, so the reader
        // sees the source text, not a blank.
        if (!text.isEmpty()) return text;
    }
    return QString::fromUtf8(source);
}

QString PageTexts::tag() const {
    return QLatin1String(known(language_).tag);
}

QLocale PageTexts::locale() const {
    return QLocale(known(language_).locale, known(language_).territory);
}

} // namespace marblix::server
