#include "request_log.h"

#include <QDateTime>
#include <QUrlQuery>

#include <unistd.h>

namespace marblix::server {

QByteArray redactedTarget(const QUrl& url) {
    QByteArray out = url.path(QUrl::FullyEncoded).toLatin1();
    if (out.isEmpty()) out = "/";
    if (!url.hasQuery()) return out;
    out += '?';
    const QUrlQuery query(url);
    bool first = true;
    for (const auto& [key, value] : query.queryItems(QUrl::FullyEncoded)) {
        if (!first) out += '&';
        first = false;
        out += key.toLatin1();
        out += '=';
        if (key == u"level" || key == u"country" || key == u"id")
            out += value.toLatin1();
        else
            out += '*';
    }
    return out;
}

void logLine(const QByteArray& text) {
    QByteArray line = text;
    line += '\n';
    // One write per line, so lines from a busy server never interleave.
    const ssize_t written =
        ::write(STDERR_FILENO, line.constData(), static_cast<size_t>(line.size()));
    (void)written;
}

void logRequest(QByteArrayView method, const QUrl& url, int status, double milliseconds) {
    QByteArray line = QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toLatin1();
    line += ' ';
    line += method.toByteArray();
    line += ' ';
    line += redactedTarget(url);
    line += ' ';
    line += QByteArray::number(status);
    line += ' ';
    line += QByteArray::number(milliseconds, 'f', 3);
    line += "ms";
    logLine(line);
}

} // namespace marblix::server
