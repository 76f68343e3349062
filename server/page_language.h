// The language of what the server says to people: the top-list page, its error pages and the
// reasons an upload is refused. Polish is the source of every text; English comes from the
// server's translation, picked per request from the Accept-Language header.
#pragma once

#include <QByteArrayView>
#include <QLocale>
#include <QString>

namespace marblix::server {

enum class PageLanguage { Polish, English };

// The browser's (or the game's) preference. No header at all keeps Polish, the page's first
// language; a header that accepts neither Polish nor English (a wildcard alone included) gets
// English, which more visitors read than Polish.
PageLanguage pickPageLanguage(QByteArrayView acceptLanguage);

// Texts of one language. translate() takes the same context and Polish source that lupdate
// reads from the call, and gives the source back where no translation exists.
class PageTexts {
  public:
    explicit PageTexts(PageLanguage language = PageLanguage::Polish) : language_(language) {}
    PageLanguage language() const { return language_; }
    QString translate(const char* context, const char* source) const;
    // "pl" or "en", for <html lang>.
    QString tag() const;
    // Numbers and dates as the language writes them.
    QLocale locale() const;

  private:
    PageLanguage language_;
};

} // namespace marblix::server
