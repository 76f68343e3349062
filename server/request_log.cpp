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

QByteArray logSafe(QByteArrayView text) {
    static constexpr char Hex[] = "0123456789abcdef";
    QByteArray out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\\') {
            out += "\\\\";
        } else if (byte < 0x20 || byte >= 0x7F) {
            out += "\\x";
            out += Hex[byte >> 4];
            out += Hex[byte & 15];
        } else {
            out += c;
        }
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

namespace {

// Local time as "yyyy-MM-ddThh:mm:ss.zzz". Turning the clock into local time asks the time zone
// each time, which costs more than the rest of a list fetch, so the seconds part is made once
// a second and only the milliseconds are added per line.
QByteArray timestamp() {
    thread_local qint64 cachedSecond = -1;
    thread_local QByteArray cachedText;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const qint64 second = now / 1000;
    if (second != cachedSecond) {
        cachedSecond = second;
        cachedText = QDateTime::fromSecsSinceEpoch(second)
                         .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
                         .toLatin1();
    }
    const int ms = static_cast<int>(now % 1000);
    char tail[5] = {'.', static_cast<char>('0' + ms / 100), static_cast<char>('0' + ms / 10 % 10),
                    static_cast<char>('0' + ms % 10), '\0'};
    return cachedText + tail;
}

// One line from its parts, the first two already made safe.
void logEntry(const QByteArray& method, const QByteArray& target, int status, double milliseconds) {
    QByteArray line = timestamp();
    line += ' ';
    line += method;
    line += ' ';
    line += target;
    line += ' ';
    line += QByteArray::number(status);
    line += ' ';
    line += QByteArray::number(milliseconds, 'f', 3);
    line += "ms";
    logLine(line);
}

} // namespace

void logRequest(QByteArrayView method, const QUrl& url, int status, double milliseconds) {
    logEntry(logSafe(method), logSafe(redactedTarget(url)), status, milliseconds);
}

void logMalformed(QByteArrayView requestLine, int status, double milliseconds) {
    const QList<QByteArray> parts = requestLine.toByteArray().split(' ');
    const QByteArray method = parts.value(0).left(16);
    logEntry(method.isEmpty() ? QByteArray("-") : logSafe(method),
             parts.size() > 1 ? logSafe(redactedTarget(QUrl::fromEncoded(parts[1].left(2048))))
                              : QByteArray("-"),
             status, milliseconds);
}

} // namespace marblix::server
