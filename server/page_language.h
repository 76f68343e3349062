// The language of what the server says to people: the top-list page, its error pages and the
// reasons an upload is refused. Polish is the source of every text; the other languages come
// from the server's translations, picked per request from the Accept-Language header.
#pragma once

#include <QByteArrayView>
#include <QLocale>
#include <QString>

#include "core/players/language.h"

namespace marblix::server {

// The languages the game speaks, so the server too: the game's own list.
using PageLanguage = marblix::Language;

// The browser's (or the game's) preference: the language it weighs highest (q) among those the
// server speaks (on a tie Polish, else the one named first); any Portuguese ("pt", "pt-PT") reads
// the Brazilian translation. No header at all keeps Polish, the page's first language; a header
// that accepts none of them (a wildcard alone included) gets English, which more visitors read than
// Polish.
PageLanguage pickPageLanguage(QByteArrayView acceptLanguage);

// Texts of one language. translate() takes the same context and Polish source that lupdate
// reads from the call, and gives the source back where no translation exists.
class PageTexts {
  public:
    explicit PageTexts(PageLanguage language = PageLanguage::Polish) : language_(language) {}
    PageLanguage language() const { return language_; }
    QString translate(const char* context, const char* source) const;
    // The language's tag for <html lang>: "pl", "en", "de", …, "pt-BR".
    QString tag() const;
    // Numbers and dates as the language writes them.
    QLocale locale() const;

  private:
    PageLanguage language_;
};

} // namespace marblix::server
