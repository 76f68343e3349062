/*
 * Decides which connections are admitted under a per-client and a total limit, and keeps a running
 * byte count under a cap. When a limit is reached, the longest-waiting connection gives up its
 * place; ids and per-key counts change together in open and close.
 */
#include "connection_table.h"

namespace marblix::server {

ConnectionTable::Admission ConnectionTable::open(const std::string& key, bool limited,
                                                 std::int64_t nowMs) {
    Admission admission;
    if (limited && countOf(key) >= perClient_) {
        // Id 0 means none: with no waiting connection to evict, the newcomer is refused with id 0.
        admission.evict = oldestWaiting(&key);
        if (admission.evict == 0) return admission;
        close(admission.evict);
    }
    if (static_cast<int>(entries_.size()) >= total_) {
        const Id victim = oldestWaiting(nullptr);
        if (victim == 0) return {};
        // At most one connection gives way: the per-client one already made room.
        if (admission.evict != 0) return {};
        admission.evict = victim;
        close(victim);
    }
    admission.id = next_++;
    entries_.emplace(admission.id, Entry{key, nowMs});
    ++perKey_[key];
    return admission;
}

// A negative time marks the connection as not waiting, so it can't be evicted.
void ConnectionTable::setWaiting(Id id, std::int64_t sinceMs) {
    const auto it = entries_.find(id);
    if (it != entries_.end()) it->second.waitingSince = sinceMs;
}

void ConnectionTable::close(Id id) {
    const auto it = entries_.find(id);
    if (it == entries_.end()) return;
    const auto count = perKey_.find(it->second.key);
    // Dropping the key at zero keeps perKey_ from growing with departed clients.
    if (count != perKey_.end() && --count->second <= 0) perKey_.erase(count);
    entries_.erase(it);
}

int ConnectionTable::countOf(const std::string& key) const {
    const auto it = perKey_.find(key);
    return it == perKey_.end() ? 0 : it->second;
}

ConnectionTable::Id ConnectionTable::oldestWaiting(const std::string* key) const {
    Id best = 0;
    std::int64_t since = 0;
    for (const auto& [id, entry] : entries_) {
        if (entry.waitingSince < 0 || (key && entry.key != *key)) continue;
        // Equal times go to the lower id, whatever the map's order.
        if (best == 0 || entry.waitingSince < since || (entry.waitingSince == since && id < best)) {
            best = id;
            since = entry.waitingSince;
        }
    }
    return best;
}

bool MemoryBudget::take(std::int64_t bytes) {
    std::int64_t used = used_.load(std::memory_order_relaxed);
    // A failed exchange reloads used, so the limit is checked again. With limit 100 and 90 used,
    // 10 fits and 11 doesn't.
    do {
        if (used + bytes > limit_) return false;
    } while (!used_.compare_exchange_weak(used, used + bytes, std::memory_order_relaxed));
    return true;
}

} // namespace marblix::server
