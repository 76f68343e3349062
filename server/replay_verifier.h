#pragma once
#include "core/replay_play.h"

#include <QString>

#include <QHash>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace marblix::server {

struct VerifierLimits {
    int workers = 2;                   // threads that play replays
    int deadlineMs = 15'000;           // from the upload's arrival to its last replay's verdict
    int cpuMsPerReplay = 5'000;        // thread CPU time one replay may take
    int concurrentPerClient = 2;       // replays of one client address queued or playing
    int cpuMsPerClientMinute = 20'000; // thread CPU time one client's replays take per minute
    int queueLimit = 64;               // replays waiting for a worker, of everyone
};

// Plays the replays of uploaded records on worker threads of its own, off the HTTP threads and
// the database's, each within a deadline and a CPU budget, and each client address within its
// share: a few replays at once and so much CPU time a minute.
class ReplayVerifier {
  public:
    using Clock = std::chrono::steady_clock;

    enum class Outcome {
        Verified,  // the replay reaches the record's score and level
        Refused,   // it does not: verdict says why
        TooCostly, // it took more CPU time than one replay may
        Busy       // the deadline passed, or the client's minute of CPU is spent
    };
    struct Result {
        Outcome outcome = Outcome::Busy;
        RecordVerdict verdict;
        double cpuMs = 0;
    };
    using Done = std::function<void(std::vector<Result>)>;

    explicit ReplayVerifier(VerifierLimits limits);
    ~ReplayVerifier(); // lets the workers finish what they play; what waits is answered Busy
    ReplayVerifier(const ReplayVerifier&) = delete;
    ReplayVerifier& operator=(const ReplayVerifier&) = delete;

    enum class Admission { Taken, ClientBusy, Full };
    // Checks each of `records` (whole best-result records) by its replay; `done` gets the
    // results in the same order, on a worker thread. Not taken (and `done` never called) when
    // the client has as many replays under way as it may or has spent its minute of CPU time,
    // or when the queue is full.
    Admission submit(const QString& clientKey, std::vector<std::string> records, Done done);

    // Seconds until the client's minute of CPU time has room again (at least 1).
    int retryAfterSeconds(const QString& clientKey);
    const VerifierLimits& limits() const { return limits_; }

  private:
    struct Upload {
        QString client;
        std::vector<std::string> records;
        std::vector<Result> results;
        std::size_t left = 0;
        Clock::time_point deadline;
        Done done;
        std::mutex mutex;
    };
    struct Job {
        std::shared_ptr<Upload> upload;
        std::size_t index = 0;
    };
    struct ClientUse {
        int underWay = 0;
        std::deque<std::pair<Clock::time_point, double>> spent; // CPU ms by when
        double spentLastMinute(Clock::time_point now);
    };

    void work();
    Result play(const Job& job);
    void finish(const Job& job, Result result);

    VerifierLimits limits_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    QHash<QString, ClientUse> clients_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

// The CPU time the calling thread has used, in milliseconds.
double threadCpuMs();

} // namespace marblix::server
