#pragma once
#include <QHash>
#include <QHostAddress>
#include <QString>

#include <deque>

namespace marblix::server {

// The key limits count a client under: its IPv4 address (also when written IPv4-mapped), or
// for IPv6 the /64 network, which one subscriber gets whole and can fill with addresses.
QString clientKeyOf(const QHostAddress& address);

// At most `limit` uploads per address in any 60-second window. Kept in this process only: with
// several instances behind a balancer each one counts its own share.
class RateLimiter {
  public:
    explicit RateLimiter(int limit, qint64 windowMs = 60'000)
        : limit_(limit), windowMs_(windowMs) {}

    // Counts an attempt at nowMs; false when the address has used up its window. A refused
    // attempt is not counted.
    bool allow(const QString& address, qint64 nowMs);
    // Seconds until the address may upload again (at least 1).
    int retryAfterSeconds(const QString& address, qint64 nowMs) const;
    // Forgets addresses with nothing left in the window.
    void prune(qint64 nowMs);
    qsizetype trackedAddresses() const { return attempts_.size(); }

  private:
    int limit_;
    qint64 windowMs_;
    QHash<QString, std::deque<qint64>> attempts_;
};

} // namespace marblix::server
