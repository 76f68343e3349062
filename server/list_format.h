#pragma once
#include <QByteArray>
#include <QString>
#include <QVector>

namespace marblix::server {

// One stored best result as the lists and the page show it.
struct ListedResult {
    qint64 id = 0;
    qint64 points = 0;
    QString name;
    QString year;
    QString country;     // lowercase alpha-2
    qint64 achieved = 0; // seconds since the epoch
    bool hasPhoto = false;
    bool verified = false; // stored with a replay that reaches its points
};

inline constexpr int ListRowLimit = 1000;

// The list text has no quoting: a comma in a name or year becomes U+201A (a low quotation mark
// that looks like a comma), every line break or tab a space, and marks and controls of the
// writing direction (U+061C, U+200E/F, U+202A–E, U+2066–9) are left out.
QString listSafeText(const QString& text);

// "dd-MM-yyyy" of the day, in the server's time zone.
QString formatDay(qint64 secondsSinceEpoch);

// The rows of the list, each "place,points,name,year,cc,date" and a line break, UTF-8 with a
// byte-order mark in front. The online count follows as the last line (appendOnlineCount).
QByteArray buildListRows(const QVector<ListedResult>& rows);
QByteArray appendOnlineCount(const QByteArray& rows, qint64 online);

} // namespace marblix::server
