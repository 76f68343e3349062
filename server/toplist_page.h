#pragma once
#include "list_format.h"
#include "page_language.h"

#include <QByteArray>
#include <QString>
#include <QVector>

namespace marblix::server {

// A short digest of the page's files (style sheet, flags, icon), named in their addresses as
// ?v=…: a new build's files have new addresses, so browsers may keep each for a year.
QString assetVersion();

// The head of every page: title, description, icon, style sheet, and `extra` (a script).
QString pageHead(const QString& title, const PageTexts& texts, const QString& extra = {});

// &, <, >, " and ' as character references: every stored text goes through this.
QString htmlEscape(const QString& text);

struct TopListPage {
    int level = 0;
    int countryIndex = -1;       // row of the country table, -1 for none chosen
    QVector<ListedResult> world; // best first, at most 100
    QVector<ListedResult> country;
    qint64 online = 0;
};

inline constexpr int TopListWorldRows = 100;
inline constexpr int TopListCountryRows = 100;

// The HTML5 top-list page in the texts' language (Polish unless told otherwise). Links are
// relative to /Score/, so it works behind a proxy that serves it under another prefix.
QByteArray renderTopList(const TopListPage& page, const PageTexts& texts = PageTexts());
// message: already in the texts' language.
QByteArray renderErrorPage(int status, const QString& message,
                           const PageTexts& texts = PageTexts());

} // namespace marblix::server
