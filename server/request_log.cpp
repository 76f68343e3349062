#include "request_log.h"

#include <QDateTime>
#include <QUrlQuery>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <unistd.h>

namespace marblix::server {

QByteArray redactedTarget(const QUrl& url) {
    QByteArray out = url.path(QUrl::FullyEncoded).toLatin1();
    if (out.isEmpty()) out = "/";
    if (!url.hasQuery()) return out;
    out += '?';
    const QUrlQuery query(url);
    bool first = true;
    for (const auto& [key, value] : query.queryItems(QUrl::FullyEncoded)) {
        if (!first) out += '&';
        first = false;
        out += key.toLatin1();
        out += '=';
        if (key == u"level" || key == u"country" || key == u"id")
            out += value.toLatin1();
        else
            out += '*';
    }
    return out;
}

QByteArray logSafe(QByteArrayView text) {
    static constexpr char Hex[] = "0123456789abcdef";
    QByteArray out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\\') {
            out += "\\\\";
        } else if (byte < 0x20 || byte >= 0x7F) {
            out += "\\x";
            out += Hex[byte >> 4];
            out += Hex[byte & 15];
        } else {
            out += c;
        }
    }
    return out;
}

namespace {

void writeAll(const QByteArray& text) {
    qsizetype done = 0;
    while (done < text.size()) {
        const ssize_t written = ::write(STDERR_FILENO, text.constData() + done,
                                        static_cast<size_t>(text.size() - done));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        done += written;
    }
}

// The request lines wait in a buffer of their thread's and reach standard error in batches,
// written by a thread of the log's own: a write for every request cost a busy server more than
// parsing the request, and a write to a file can wait on the disk. A thread hands its buffer
// to the writer once it holds BatchBytes; the writer also writes every buffer at least once a
// second, and before any other line (so the log keeps its order) and at exit. Should the
// writer fall QueueLimit behind, the thread that adds waits for it rather than lose lines.
constexpr qsizetype BatchBytes = 32 * 1024;
constexpr qsizetype QueueLimit = 8 * 1024 * 1024;
constexpr auto FlushEvery = std::chrono::seconds(1);

struct ThreadLog {
    std::mutex mutex; // taken by its thread per line, by the writer now and then
    QByteArray pending;
};

// Locks in this order: writeMutex_, a thread's mutex, mutex_.
class RequestLogBook {
  public:
    ~RequestLogBook() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        if (writer_.joinable()) writer_.join();
        flushAll();
    }

    void add(const QByteArray& line) {
        ThreadLog& log = own();
        bool behind = false;
        {
            std::lock_guard lock(log.mutex);
            log.pending += line;
            if (log.pending.size() < BatchBytes) return;
            {
                std::lock_guard queueLock(mutex_);
                queuedBytes_ += log.pending.size();
                queued_.push_back(std::move(log.pending));
                behind = queuedBytes_ > QueueLimit;
            }
            log.pending = QByteArray();
            log.pending.reserve(BatchBytes + 1024);
        }
        wake_.notify_one();
        if (behind) flushAll();
    }

    // Writes what is queued and what every thread holds, then text. The buffers are taken all
    // at once: a flush writes every line logged before it began.
    void flushAll(const QByteArray& text = {}) {
        std::vector<std::shared_ptr<ThreadLog>> logs;
        {
            std::lock_guard lock(mutex_);
            logs = logs_;
        }
        std::lock_guard write(writeMutex_);
        std::vector<QByteArray> taken(logs.size());
        std::vector<QByteArray> queued;
        {
            std::vector<std::unique_lock<std::mutex>> held;
            held.reserve(logs.size());
            for (const auto& log : logs)
                held.emplace_back(log->mutex);
            queued = takeQueued();
            for (std::size_t i = 0; i < logs.size(); ++i)
                taken[i].swap(logs[i]->pending);
        }
        for (const QByteArray& batch : queued)
            writeAll(batch);
        for (const QByteArray& batch : taken)
            writeAll(batch);
        writeAll(text);
    }

  private:
    std::vector<QByteArray> takeQueued() {
        std::lock_guard lock(mutex_);
        queuedBytes_ = 0;
        return std::exchange(queued_, {});
    }

    void writeQueued() {
        std::lock_guard write(writeMutex_);
        for (const QByteArray& batch : takeQueued())
            writeAll(batch);
    }

    ThreadLog& own() {
        thread_local std::shared_ptr<ThreadLog> mine;
        if (!mine) {
            mine = std::make_shared<ThreadLog>();
            mine->pending.reserve(BatchBytes + 1024);
            std::lock_guard lock(mutex_);
            logs_.push_back(mine);
            if (!writer_.joinable()) writer_ = std::thread([this] { run(); });
        }
        return *mine;
    }

    void run() {
        using Clock = std::chrono::steady_clock;
        auto next = Clock::now() + FlushEvery;
        std::unique_lock lock(mutex_);
        while (!stop_) {
            wake_.wait_until(lock, next, [this] { return stop_ || !queued_.empty(); });
            if (stop_) break;
            const bool due = Clock::now() >= next;
            lock.unlock();
            if (due) {
                flushAll();
                next = Clock::now() + FlushEvery;
            } else {
                writeQueued();
            }
            lock.lock();
        }
    }

    std::mutex mutex_; // guards logs_, queued_, queuedBytes_, stop_ and the writer's start
    std::mutex writeMutex_;
    std::condition_variable wake_;
    std::vector<std::shared_ptr<ThreadLog>> logs_; // a thread's buffer outlives the thread
    std::vector<QByteArray> queued_;               // full buffers, in the order handed over
    qsizetype queuedBytes_ = 0;
    bool stop_ = false;
    std::thread writer_;
};

RequestLogBook& logBook() {
    static RequestLogBook book;
    return book;
}

// Local time as "yyyy-MM-ddThh:mm:ss.zzz". Turning the clock into local time asks the time zone
// each time, which costs more than the rest of a list fetch, so the seconds part is made once
// a second and only the milliseconds are added per line.
QByteArray timestamp() {
    thread_local qint64 cachedSecond = -1;
    thread_local QByteArray cachedText;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const qint64 second = now / 1000;
    if (second != cachedSecond) {
        cachedSecond = second;
        cachedText = QDateTime::fromSecsSinceEpoch(second)
                         .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
                         .toLatin1();
    }
    const int ms = static_cast<int>(now % 1000);
    char tail[5] = {'.', static_cast<char>('0' + ms / 100), static_cast<char>('0' + ms / 10 % 10),
                    static_cast<char>('0' + ms % 10), '\0'};
    return cachedText + tail;
}

// One line from its parts, the first two already made safe.
void logEntry(const QByteArray& method, const QByteArray& target, int status, double milliseconds) {
    QByteArray line = timestamp();
    line += ' ';
    line += method;
    line += ' ';
    line += target;
    line += ' ';
    line += QByteArray::number(status);
    line += ' ';
    line += QByteArray::number(milliseconds, 'f', 3);
    line += "ms\n";
    logBook().add(line);
}

} // namespace

void logLine(const QByteArray& text) {
    QByteArray line = text;
    line += '\n';
    logBook().flushAll(line);
}

void flushRequestLog() {
    logBook().flushAll();
}

void logRequest(QByteArrayView method, const QUrl& url, int status, double milliseconds) {
    logEntry(logSafe(method), logSafe(redactedTarget(url)), status, milliseconds);
}

void logMalformed(QByteArrayView requestLine, int status, double milliseconds) {
    const QList<QByteArray> parts = requestLine.toByteArray().split(' ');
    const QByteArray method = parts.value(0).left(16);
    logEntry(method.isEmpty() ? QByteArray("-") : logSafe(method),
             parts.size() > 1 ? logSafe(redactedTarget(QUrl::fromEncoded(parts[1].left(2048))))
                              : QByteArray("-"),
             status, milliseconds);
}

} // namespace marblix::server
