/*
 * Turns stored results into the comma-separated text of a list. buildListRows writes a byte-order
 * mark and one numbered line per result, passing names and years through listSafeText so that they
 * cannot add a field or a line; the country code goes in as it is. appendOnlineCount copies
 * finished rows and adds the count after them, so the same rows can serve for one count after
 * another.
 */
#include "list_format.h"

#include <QDateTime>

namespace marblix::server {

namespace {

// Marks and controls that change the direction of the text around them.
bool isBidiControl(char16_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

} // namespace

QString listSafeText(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u',':
            out += QChar(0x201A);
            break;
        case u'\r':
        case u'\n':
        case u'\t':
        case 0x0085:
        case 0x2028:
        case 0x2029:
            out += u' ';
            break;
        default:
            // A row is shown as one line of text: a name must not reorder the fields after it.
            if (!isBidiControl(c.unicode())) out += c;
            break;
        }
    }
    return out;
}

QString formatDay(qint64 secondsSinceEpoch) {
    return QDateTime::fromSecsSinceEpoch(secondsSinceEpoch).toString(QStringLiteral("dd-MM-yyyy"));
}

QByteArray buildListRows(const QVector<ListedResult>& rows) {
    QByteArray out;
    // Three bytes for the byte-order mark and a guess of 48 per row; longer rows only make the
    // buffer grow.
    out.reserve(3 + rows.size() * 48);
    out.append("\xEF\xBB\xBF");
    int place = 0;
    for (const ListedResult& r : rows) {
        // Places follow the order of the input, so equal points still get different places.
        out.append(QByteArray::number(++place));
        out.append(',');
        out.append(QByteArray::number(r.points));
        out.append(',');
        out.append(listSafeText(r.name).toUtf8());
        out.append(',');
        out.append(listSafeText(r.year).toUtf8());
        out.append(',');
        out.append(r.country.toUtf8());
        out.append(',');
        out.append(formatDay(r.achieved).toLatin1());
        out.append('\n');
    }
    return out;
}

QByteArray appendOnlineCount(const QByteArray& rows, qint64 online) {
    QByteArray out;
    out.reserve(rows.size() + 12);
    out.append(rows);
    out.append(QByteArray::number(online));
    return out;
}

} // namespace marblix::server
