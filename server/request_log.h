#pragma once
#include <QByteArray>
#include <QUrl>

namespace marblix::server {

// The request target for the log: the path and the query with every value replaced by "*",
// except the public ones (level, country, id). The machine identifier m stays out of logs.
QByteArray redactedTarget(const QUrl& url);

// One line on standard error: local time, method, redacted target, status, milliseconds.
void logRequest(QByteArrayView method, const QUrl& url, int status, double milliseconds);
void logLine(const QByteArray& text);

} // namespace marblix::server
