#pragma once
#include <QByteArray>
#include <QUrl>

namespace marblix::server {

// The request target for the log: the path and the query with every value replaced by "*",
// except the public ones (level, country, id). The machine identifier m stays out of logs.
QByteArray redactedTarget(const QUrl& url);

// Text from a request made safe for a log line: control bytes, DEL, bytes past ASCII and the
// backslash become \xNN (the backslash \\), so nothing a client sends can move the
// terminal's cursor, colour it or fake a line.
QByteArray logSafe(QByteArrayView text);

// One line for standard error: local time, method, redacted target, status, milliseconds. The
// request lines reach standard error in batches, within a second; every other line at once,
// after the request lines before it.
void logRequest(QByteArrayView method, const QUrl& url, int status, double milliseconds);
// The same for a request that was not HTTP: what its first line held, made safe and with the
// query redacted.
void logMalformed(QByteArrayView requestLine, int status, double milliseconds);
void logLine(const QByteArray& text);
// Writes the request lines still held.
void flushRequestLog();

} // namespace marblix::server
