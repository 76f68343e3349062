/*
 * Decides which connections a server keeps when places run out, and how much memory their clients
 * may hold. A connection enters through open, which may push out a waiting one or admit the
 * newcomer as overflow; queue lines up overflow connections, and close passes a freed place to the
 * first in line. Entries, per-key counts and queues must change together, so removals go through
 * erase. The table takes no lock of its own, while the memory budget guards its totals with a
 * mutex. Id 0 means no connection.
 */
#include "connection_table.h"

#include <algorithm>

namespace marblix::server {

ConnectionTable::Admission ConnectionTable::open(const std::string& key, bool limited,
                                                 std::int64_t nowMs) {
    constexpr std::int64_t Anytime = std::numeric_limits<std::int64_t>::max();
    Admission admission;
    // An unlimited connection skips this check but still adds to its key's count below.
    if (limited && countOf(key) >= perClient_) {
        admission.evict = oldestWaiting(&key, nowMs - GraceMs);
        if (admission.evict != 0) {
            erase(admission.evict); // its place goes to the newcomer
        } else {
            // Told to come back later, but never at another's expense.
            if (static_cast<int>(entries_.size()) >= total_) return {};
            // Overflow entries use a place in the total but not in the client's count. With a
            // limit of 2 and no connection to evict, a third is admitted and the count stays 2.
            admission.overflow = true;
        }
    }
    if (static_cast<int>(entries_.size()) >= total_) {
        const Id victim = oldestWaiting(nullptr, Anytime);
        if (victim == 0) return {};
        // At most one connection gives way: the per-client one already made room.
        if (admission.evict != 0) return {};
        admission.evict = victim;
        erase(victim);
    }
    admission.id = next_++;
    admission.state = std::make_shared<ConnectionState>();
    admission.state->set(nowMs, false);
    entries_.emplace(admission.id, Entry{key, admission.overflow, admission.state});
    if (!admission.overflow) ++perKey_[key];
    return admission;
}

void ConnectionTable::setWaiting(Id id, std::int64_t sinceMs, bool begun) {
    const auto it = entries_.find(id);
    if (it == entries_.end()) return;
    it->second.state->set(sinceMs, begun);
}

void ConnectionTable::queue(Id id) {
    const auto it = entries_.find(id);
    if (it != entries_.end() && it->second.overflow) queued_[it->second.key].push_back(id);
}

ConnectionTable::Id ConnectionTable::close(Id id) {
    const auto it = entries_.find(id);
    if (it == entries_.end()) return 0;
    const bool freesPlace = !it->second.overflow;
    // Copied because erase destroys the entry, and the queue is looked up by key afterwards.
    const std::string key = it->second.key;
    erase(id);
    if (!freesPlace) return 0;
    const auto waiting = queued_.find(key);
    while (waiting != queued_.end() && !waiting->second.empty()) {
        const Id next = waiting->second.front();
        waiting->second.pop_front();
        const auto entry = entries_.find(next);
        // Skips ids that have gone or already hold a counted place.
        if (entry == entries_.end() || !entry->second.overflow) continue;
        entry->second.overflow = false;
        ++perKey_[key];
        if (waiting->second.empty()) queued_.erase(waiting);
        return next;
    }
    if (waiting != queued_.end()) queued_.erase(waiting);
    return 0;
}

void ConnectionTable::erase(Id id) {
    const auto it = entries_.find(id);
    if (it == entries_.end()) return;
    if (!it->second.overflow) {
        const auto count = perKey_.find(it->second.key);
        // Counts that reach zero are dropped, so the map holds no idle clients.
        if (count != perKey_.end() && --count->second <= 0) perKey_.erase(count);
    } else if (const auto waiting = queued_.find(it->second.key); waiting != queued_.end()) {
        std::erase(waiting->second, id);
        if (waiting->second.empty()) queued_.erase(waiting);
    }
    entries_.erase(it);
}

int ConnectionTable::countOf(const std::string& key) const {
    const auto it = perKey_.find(key);
    return it == perKey_.end() ? 0 : it->second;
}

// A negative time marks a connection that is not waiting. One that has not begun qualifies only if
// it has waited since idleNotAfterMs or earlier; a begun one qualifies at once. Equal times go to
// the lower id, whatever the map's order.
ConnectionTable::Id ConnectionTable::oldestWaiting(const std::string* key,
                                                   std::int64_t idleNotAfterMs) const {
    Id best = 0;
    std::int64_t since = 0;
    for (const auto& [id, entry] : entries_) {
        const std::int64_t waiting = entry.state->waitingSince.load(std::memory_order_relaxed);
        const bool begun = entry.state->begun.load(std::memory_order_relaxed);
        if (waiting < 0 || (key && (entry.overflow || entry.key != *key)) ||
            (!begun && waiting > idleNotAfterMs))
            continue;
        if (best == 0 || waiting < since || (waiting == since && id < best)) {
            best = id;
            since = waiting;
        }
    }
    return best;
}

// Both limits are tested before either total changes, so a refusal leaves nothing to give back.
// Reaching a limit exactly is allowed: with 90 of 100 used, 10 fits and 11 does not. An empty key
// counts towards the total only.
bool MemoryBudget::take(const std::string& key, std::int64_t bytes) {
    std::lock_guard lock(mutex_);
    if (used_ + bytes > limit_) return false;
    if (!key.empty()) {
        std::int64_t& mine = byClient_[key];
        if (mine + bytes > perClient_) {
            // The lookup above may have just created this zero entry.
            if (mine == 0) byClient_.erase(key);
            return false;
        }
        mine += bytes;
    }
    used_ += bytes;
    return true;
}

// Expects the key and size that were taken, or the two totals drift apart.
void MemoryBudget::give(const std::string& key, std::int64_t bytes) {
    if (bytes == 0) return;
    std::lock_guard lock(mutex_);
    used_ -= bytes;
    if (key.empty()) return;
    const auto it = byClient_.find(key);
    if (it != byClient_.end() && (it->second -= bytes) <= 0) byClient_.erase(it);
}

std::int64_t MemoryBudget::used() const {
    std::lock_guard lock(mutex_);
    return used_;
}

std::int64_t MemoryBudget::usedBy(const std::string& key) const {
    std::lock_guard lock(mutex_);
    const auto it = byClient_.find(key);
    return it == byClient_.end() ? 0 : it->second;
}

} // namespace marblix::server
