#pragma once
#include <atomic>
#include <cstdint>
#include <deque>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace marblix::server {

// Who holds the server's connections. At most `total` connections are open, and at most
// `perClient` from one client (its address, an IPv6 client's /64). A new connection beyond
// the total takes the place of the connection that has been waiting for its client the
// longest (idle between requests, or a request not yet fully sent). A new connection beyond
// its client's cap takes the place of that client's longest-waiting connection: one that has
// begun a request and stalls at once, one that has begun none (just opened, or idle after an
// answer) once it has waited GraceMs. Otherwise it is let in as an overflow connection, which
// does not count against the client's cap: once its request has arrived it queues for the
// next place its client frees, and is told to come back later (503) when none frees in time,
// so many people behind one address get an answer, never a reset. Overflow connections give
// way to the total cap like any other waiting one. One client can only ever push out its own. When
// nothing can give way, the new connection is refused. Not thread-safe: the HTTP front guards
// it.
// What a connection is doing, as its own thread keeps it and the table reads it when a place is
// needed: written without the table's lock on every request.
struct ConnectionState {
    std::atomic<std::int64_t> waitingSince{0}; // -1: busy (being answered)
    std::atomic<bool> begun{false};            // some of a request has arrived
    void set(std::int64_t sinceMs, bool hasBegun) {
        begun.store(hasBegun, std::memory_order_relaxed);
        waitingSince.store(sinceMs, std::memory_order_relaxed);
    }
};

class ConnectionTable {
  public:
    using Id = std::uint64_t;
    // How long a client's connection must have waited before its own newcomer pushes it out:
    // a connection that has just opened is about to send its request.
    static constexpr std::int64_t GraceMs = 1000;

    ConnectionTable(int total, int perClient) : total_(total), perClient_(perClient) {}

    struct Admission {
        Id id = 0;             // 0: refused
        Id evict = 0;          // a connection to close now to make room, or 0
        bool overflow = false; // over the client's cap: to be answered 503 and closed
        std::shared_ptr<ConnectionState> state; // the connection keeps it current
    };
    // A new connection from key, waiting for its first request from nowMs. A key of a trusted
    // proxy (which carries many clients) is exempt from the per-client cap: pass limited false.
    Admission open(const std::string& key, bool limited, std::int64_t nowMs);
    // Waiting for the client since sinceMs, or busy (being answered) when sinceMs is negative;
    // begun: some of a request has arrived.
    void setWaiting(Id id, std::int64_t sinceMs, bool begun);
    // An overflow connection whose request has arrived waits for a place of its client.
    void queue(Id id);
    // Forgets the connection; harmless when it is gone already. Returns the queued overflow
    // connection of the same client that now has the place it freed, or 0.
    Id close(Id id);
    std::size_t size() const { return entries_.size(); }
    int countOf(const std::string& key) const;
    template <typename F> void forEach(F&& f) const {
        for (const auto& [id, entry] : entries_)
            f(id);
    }

  private:
    struct Entry {
        std::string key;
        bool overflow = false;
        std::shared_ptr<ConnectionState> state;
    };
    // The longest-waiting connection, of key or (key null) of anyone; 0 when none. One that
    // has begun no request counts only when waiting since no later than idleNotAfterMs.
    // Overflow connections give way only to the total cap (key null).
    Id oldestWaiting(const std::string* key, std::int64_t idleNotAfterMs) const;
    void erase(Id id);

    int total_;
    int perClient_;
    Id next_ = 1;
    std::unordered_map<Id, Entry> entries_;
    std::unordered_map<std::string, int> perKey_;
    std::unordered_map<std::string, std::deque<Id>> queued_; // overflow waiting for a place
};

// Memory that the bodies of requests still arriving may take together, and of that what one
// client may take: a few clients sending large bodies slowly cannot take it all. Thread-safe.
class MemoryBudget {
  public:
    explicit MemoryBudget(std::int64_t limit, std::int64_t perClient = 0)
        : limit_(limit), perClient_(perClient > 0 ? perClient : limit) {}
    // Takes bytes for a client when they fit in what is left of the total and of the client's
    // share; false (nothing taken) otherwise. An empty key (a trusted proxy, which carries many
    // clients) counts against the total only.
    bool take(const std::string& key, std::int64_t bytes);
    void give(const std::string& key, std::int64_t bytes);
    std::int64_t used() const;
    std::int64_t usedBy(const std::string& key) const;

  private:
    mutable std::mutex mutex_;
    std::int64_t limit_;
    std::int64_t perClient_;
    std::int64_t used_ = 0;
    std::unordered_map<std::string, std::int64_t> byClient_;
};

} // namespace marblix::server
