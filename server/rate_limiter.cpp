/*
 * Keeps for each key the times of its accepted attempts, oldest first, and compares their number
 * with the limit after dropping expired ones from the front.
 */
#include "rate_limiter.h"

#include <algorithm>

namespace marblix::server {

QString clientKeyOf(const QHostAddress& address) {
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    if (isV4) return QHostAddress(v4).toString();
    if (address.protocol() != QAbstractSocket::IPv6Protocol) return address.toString();
    Q_IPV6ADDR bytes = address.toIPv6Address();
    // Clears the lower 64 bits, so all addresses of one /64 share a key.
    for (int i = 8; i < 16; ++i)
        bytes[i] = 0;
    return QHostAddress(bytes).toString() + QStringLiteral("/64");
}

bool RateLimiter::allow(const QString& address, qint64 nowMs) {
    if (limit_ <= 0) return true;
    std::deque<qint64>& times = attempts_[address];
    // An attempt exactly one window old no longer counts: with 60000 ms, one made at 1000 is gone
    // at 61000.
    while (!times.empty() && times.front() <= nowMs - windowMs_)
        times.pop_front();
    if (static_cast<int>(times.size()) >= limit_) return false;
    times.push_back(nowMs);
    return true;
}

int RateLimiter::retryAfterSeconds(const QString& address, qint64 nowMs) const {
    const auto it = attempts_.constFind(address);
    if (it == attempts_.cend() || it->empty()) return 1;
    const qint64 waitMs = it->front() + windowMs_ - nowMs;
    // Rounds up to whole seconds: 1 ms left gives 1, 1001 ms gives 2.
    return static_cast<int>(std::max<qint64>(1, (waitMs + 999) / 1000));
}

void RateLimiter::prune(qint64 nowMs) {
    for (auto it = attempts_.begin(); it != attempts_.end();) {
        std::deque<qint64>& times = it.value();
        while (!times.empty() && times.front() <= nowMs - windowMs_)
            times.pop_front();
        if (times.empty())
            it = attempts_.erase(it);
        else
            ++it;
    }
}

} // namespace marblix::server
