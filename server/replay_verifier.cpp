/*
 * Runs replay checks on a fixed pool of threads and limits what each client may use. An upload is
 * admitted whole or not at all, then split into one job per record; a worker takes a job, plays it
 * without holding a lock, and books its cost and result. The jobs of an upload share one object,
 * and the worker that stores its last result calls the callback. One mutex guards the queue, the
 * client table and the stop flag, and each upload has its own for its results.
 */
#include "replay_verifier.h"

#include <ctime>

namespace marblix::server {

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Also drops the entries a minute old or more, so it changes the object and the caller must hold
// mutex_. Stopping at the first recent entry is enough because entries are added in time order.
double ReplayVerifier::ClientUse::spentLastMinute(Clock::time_point now) {
    while (!spent.empty() && now - spent.front().first >= std::chrono::minutes(1))
        spent.pop_front();
    double sum = 0;
    for (const auto& [when, ms] : spent)
        sum += ms;
    return sum;
}

ReplayVerifier::ReplayVerifier(VerifierLimits limits) : limits_(limits) {
    // Zero or a negative setting still gives one worker; with none, queued jobs would never be
    // answered.
    const int n = std::max(1, limits_.workers);
    workers_.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        workers_.emplace_back([this] { work(); });
}

ReplayVerifier::~ReplayVerifier() {
    {
        // Set under the lock, so a worker cannot check the flag, miss the change and then sleep
        // through the wake-up.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : workers_)
        t.join();
}

ReplayVerifier::Admission ReplayVerifier::submit(const QString& clientKey,
                                                 std::vector<std::string> records, Done done) {
    const auto now = Clock::now();
    auto upload = std::make_shared<Upload>();
    upload->client = clientKey;
    // The counts are read before the records are moved away below.
    upload->left = records.size();
    upload->results.resize(records.size());
    upload->records = std::move(records);
    upload->deadline = now + std::chrono::milliseconds(limits_.deadlineMs);
    upload->done = std::move(done);
    const int n = static_cast<int>(upload->records.size());
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return Admission::Full;
        // Addresses that have nothing under way and no CPU time in the last minute are
        // forgotten now and then, so many one-time clients do not pile up.
        if (clients_.size() > 4096) {
            // Only costs above zero are stored, so a sum of 0 means the list is empty.
            for (auto it = clients_.begin(); it != clients_.end();)
                it = it->underWay == 0 && it->spentLastMinute(now) == 0 ? clients_.erase(it)
                                                                        : std::next(it);
        }
        ClientUse& use = clients_[clientKey];
        if (use.underWay + n > limits_.concurrentPerClient ||
            use.spentLastMinute(now) >= limits_.cpuMsPerClientMinute) {
            // The lookup above may have just created this entry, so a refused client with no use
            // is removed again.
            if (use.underWay == 0 && use.spent.empty()) clients_.remove(clientKey);
            return Admission::ClientBusy;
        }
        // With a limit of 64, 63 waiting jobs and an upload of two make 65, so neither record is
        // queued.
        if (static_cast<int>(queue_.size()) + n > limits_.queueLimit) {
            if (use.underWay == 0 && use.spent.empty()) clients_.remove(clientKey);
            return Admission::Full;
        }
        use.underWay += n;
        for (std::size_t i = 0; i < upload->records.size(); ++i)
            queue_.push_back({upload, i});
    }
    if (n > 0) wake_.notify_all();
    // Without records no job would ever report back, so the callback runs here, on the caller's
    // thread.
    if (n == 0) upload->done({});
    return Admission::Taken;
}

int ReplayVerifier::retryAfterSeconds(const QString& clientKey) {
    std::lock_guard lock(mutex_);
    const auto it = clients_.find(clientKey);
    if (it == clients_.end() || it->spent.empty()) return 1;
    // The oldest cost is the first to expire: booked 42.5 seconds ago, it leaves 17.5, rounded up
    // to 18.
    const auto free = it->spent.front().first + std::chrono::minutes(1) - Clock::now();
    return std::max<int>(1,
                         static_cast<int>(std::chrono::ceil<std::chrono::seconds>(free).count()));
}

void ReplayVerifier::work() {
    for (;;) {
        Job job;
        bool stopping = false;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // Empty here means stopping. Until then a stopping worker keeps taking jobs, so each
            // waiting upload still gets its answer.
            if (queue_.empty()) return;
            job = std::move(queue_.front());
            queue_.pop_front();
            stopping = stopping_;
        }
        Result result; // Busy when the server is stopping
        if (!stopping) result = play(job);
        finish(job, std::move(result));
    }
}

ReplayVerifier::Result ReplayVerifier::play(const Job& job) {
    Result result;
    const auto started = Clock::now();
    double allowance = limits_.cpuMsPerReplay;
    {
        std::lock_guard lock(mutex_);
        const double left =
            limits_.cpuMsPerClientMinute - clients_[job.upload->client].spentLastMinute(started);
        // A client that has spent 18,000 of its 20,000 ms gets 2,000 for this replay instead of
        // 5,000.
        allowance = std::min(allowance, left);
    }
    if (started >= job.upload->deadline || allowance <= 0) return result; // Busy
    const double cpuStart = threadCpuMs();
    bool overCpu = false;
    const Clock::time_point deadline = job.upload->deadline;
    result.verdict = verifyRecord(job.upload->records[job.index], [&] {
        if (threadCpuMs() - cpuStart > allowance) {
            overCpu = true;
            return false;
        }
        return Clock::now() < deadline;
    });
    result.cpuMs = threadCpuMs() - cpuStart;
    // Running out of CPU time counts as TooCostly only if the replay had its full allowance; cut
    // short by the client's remaining share, it is Busy.
    if (result.verdict.ok)
        result.outcome = Outcome::Verified;
    else if (!result.verdict.stopped)
        result.outcome = Outcome::Refused;
    else if (overCpu && allowance >= limits_.cpuMsPerReplay)
        result.outcome = Outcome::TooCostly;
    else
        result.outcome = Outcome::Busy;
    return result;
}

void ReplayVerifier::finish(const Job& job, Result result) {
    {
        std::lock_guard lock(mutex_);
        const auto it = clients_.find(job.upload->client);
        if (it != clients_.end()) {
            --it->underWay;
            if (result.cpuMs > 0) it->spent.emplace_back(Clock::now(), result.cpuMs);
            // Called only to drop expired entries, so that the test for an empty list is right.
            it->spentLastMinute(Clock::now());
            if (it->underWay == 0 && it->spent.empty()) clients_.erase(it);
        }
    }
    Upload& upload = *job.upload;
    bool last = false;
    {
        std::lock_guard lock(upload.mutex);
        upload.results[job.index] = std::move(result);
        // Counted under the upload's mutex, so exactly one worker sees zero.
        last = --upload.left == 0;
    }
    // Called with no lock held and after the client's count went down, so the callback may submit
    // again.
    if (last) upload.done(std::move(upload.results));
}

} // namespace marblix::server
