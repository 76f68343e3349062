/*
 * Chooses between Polish and English for a request and looks up texts in the chosen language.
 * pickPageLanguage reduces the Accept-Language header to the best q-value found for each of the
 * two and compares them. PageTexts carries the choice on: translate asks one shared translator for
 * English and falls back to the Polish source, so a missing translation changes the language of a
 * text but does not fail the request.
 */
#include "page_language.h"

#include <QByteArray>
#include <QList>
#include <QTranslator>

#include <algorithm>

namespace marblix::server {

namespace {

// q-value of one Accept-Language item ("pl;q=0.8"), 1 when absent, -1 when malformed.
double qualityOf(QByteArrayView parameters) {
    double quality = 1.0;
    for (QByteArrayView parameter : QByteArray(parameters.data(), parameters.size()).split(';')) {
        const QByteArray p = QByteArray(parameter.data(), parameter.size()).trimmed();
        if (p.isEmpty()) continue;
        if (!p.startsWith("q=") && !p.startsWith("Q=")) continue;
        bool ok = false;
        quality = p.mid(2).toDouble(&ok);
        if (!ok || quality < 0.0 || quality > 1.0) return -1.0;
    }
    return quality;
}

const QTranslator* englishTranslator() {
    // Loaded once, read by every HTTP thread: translate() only reads.
    static const QTranslator* const english = [] {
        auto* translator = new QTranslator;
        // A failed load leaves null for the life of the process, as the static is set only once.
        if (!translator->load(QStringLiteral(":/i18n/marblix-score-server_en.qm"))) {
            delete translator;
            return static_cast<QTranslator*>(nullptr);
        }
        return translator;
    }();
    return english;
}

} // namespace

PageLanguage pickPageLanguage(QByteArrayView acceptLanguage) {
    const QByteArray header = QByteArray(acceptLanguage.data(), acceptLanguage.size()).trimmed();
    if (header.isEmpty()) return PageLanguage::Polish;
    // -1 means not accepted: a language refused with q=0 ends up the same as one the header does
    // not name.
    double polish = -1.0, english = -1.0;
    for (const QByteArray& item : header.split(',')) {
        const qsizetype semicolon = item.indexOf(';');
        const QByteArray range =
            item.left(semicolon < 0 ? item.size() : semicolon).trimmed().toLower();
        const double q = qualityOf(semicolon < 0 ? QByteArrayView()
                                                 : QByteArrayView(item).sliced(semicolon + 1));
        if (q <= 0.0 || range.isEmpty()) continue;
        // Only the part before the first hyphen counts: "en-US,pl;q=0.9" gives English 1.0 and
        // Polish 0.9, so English is picked.
        const QByteArray primary =
            range.left(range.indexOf('-') < 0 ? range.size() : range.indexOf('-'));
        if (primary == "pl")
            polish = std::max(polish, q);
        else if (primary == "en")
            english = std::max(english, q);
    }
    if (polish < 0.0 && english < 0.0) return PageLanguage::English;
    // A tie goes to Polish whatever the order: "en,pl" gives 1.0 for both.
    return polish >= english ? PageLanguage::Polish : PageLanguage::English;
}

QString PageTexts::translate(const char* context, const char* source) const {
    if (language_ == PageLanguage::English) {
        if (const QTranslator* english = englishTranslator()) {
            const QString text = english->translate(context, source);
            if (!text.isEmpty()) return text;
        }
    }
    return QString::fromUtf8(source);
}

QString PageTexts::tag() const {
    return language_ == PageLanguage::English ? QStringLiteral("en") : QStringLiteral("pl");
}

QLocale PageTexts::locale() const {
    return language_ == PageLanguage::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                              : QLocale(QLocale::Polish, QLocale::Poland);
}

} // namespace marblix::server
