/*
 * Keeps the latest sighting of each machine in a hash, with a flag that says whether that time has
 * been handed out for writing.
 */
#include "presence.h"

namespace marblix::server {

bool Presence::seen(const QString& machineId, qint64 nowMs) {
    auto it = entries_.find(machineId);
    if (it == entries_.end()) {
        // Entered as written because the true result tells the caller to write it; takeUnwritten
        // will not hand it out again.
        entries_.insert(machineId, Entry{nowMs, true});
        return true;
    }
    if (nowMs > it->seen) {
        it->seen = nowMs;
        it->written = false;
    }
    return false;
}

QHash<QString, qint64> Presence::takeUnwritten() {
    QHash<QString, qint64> out;
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (!it->written) {
            out.insert(it.key(), it->seen);
            it->written = true;
        }
    }
    return out;
}

void Presence::prune(qint64 nowMs) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->seen < nowMs - OnlineWindowMs)
            it = entries_.erase(it);
        else
            ++it;
    }
}

} // namespace marblix::server
