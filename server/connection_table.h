#pragma once
#include <atomic>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace marblix::server {

// Who holds the server's connections. At most `total` connections are open, and at most
// `perClient` from one client (its address, an IPv6 client's /64). A new connection beyond
// either cap takes the place of the connection, in the same group, that has been waiting for
// its client the longest (idle between requests, or a request not yet fully sent): slow and
// idle clients give way to new ones, and one client can only ever push out its own. When
// every connection in the way is busy being answered, the new one is refused. Not
// thread-safe: the HTTP front guards it.
class ConnectionTable {
  public:
    using Id = std::uint64_t;

    ConnectionTable(int total, int perClient) : total_(total), perClient_(perClient) {}

    struct Admission {
        Id id = 0;    // 0: refused
        Id evict = 0; // a connection to close now to make room, or 0
    };
    // A new connection from key, waiting for its first request from nowMs. A key of a trusted
    // proxy (which carries many clients) is exempt from the per-client cap: pass limited false.
    Admission open(const std::string& key, bool limited, std::int64_t nowMs);
    // Waiting for the client since sinceMs, or busy (being answered) when sinceMs is negative.
    void setWaiting(Id id, std::int64_t sinceMs);
    // Forgets the connection; harmless when it is gone already.
    void close(Id id);
    std::size_t size() const { return entries_.size(); }
    int countOf(const std::string& key) const;
    template <typename F> void forEach(F&& f) const {
        for (const auto& [id, entry] : entries_)
            f(id);
    }

  private:
    struct Entry {
        std::string key;
        std::int64_t waitingSince = 0; // -1: busy
    };
    // The longest-waiting connection, of key or (key null) of anyone; 0 when none waits.
    Id oldestWaiting(const std::string* key) const;

    int total_;
    int perClient_;
    Id next_ = 1;
    std::unordered_map<Id, Entry> entries_;
    std::unordered_map<std::string, int> perKey_;
};

// Memory that the bodies of requests still arriving may take together.
class MemoryBudget {
  public:
    explicit MemoryBudget(std::int64_t limit) : limit_(limit) {}
    // Takes bytes when they fit in what is left; false (nothing taken) otherwise.
    bool take(std::int64_t bytes);
    void give(std::int64_t bytes) { used_.fetch_sub(bytes, std::memory_order_relaxed); }
    std::int64_t used() const { return used_.load(std::memory_order_relaxed); }

  private:
    std::int64_t limit_;
    std::atomic<std::int64_t> used_{0};
};

} // namespace marblix::server
