#include "request_log.h"

#include <QDateTime>
#include <QUrlQuery>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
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

// The request lines wait in a buffer of their thread's and reach standard error in batches: a
// write for every request cost a busy server more than parsing the request. A thread writes its
// own buffer once it holds BatchBytes; a flusher writes every buffer at least once a second, and
// before any other line (so the log keeps its order) and at exit.
constexpr qsizetype BatchBytes = 32 * 1024;
constexpr auto FlushEvery = std::chrono::seconds(1);

struct ThreadLog {
    std::mutex mutex; // taken by its thread per line, by the flusher once a second
    QByteArray pending;
};

class RequestLogBook {
  public:
    ~RequestLogBook() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        if (flusher_.joinable()) flusher_.join();
        flushAll();
    }

    void add(const QByteArray& line) {
        ThreadLog& log = own();
        QByteArray full;
        {
            std::lock_guard lock(log.mutex);
            log.pending += line;
            if (log.pending.size() < BatchBytes) return;
            full.swap(log.pending);
            log.pending.reserve(BatchBytes + 1024);
        }
        // Written under the book's lock, so a batch never lands inside another.
        std::lock_guard lock(writeMutex_);
        writeAll(full);
    }

    // Writes what every thread holds, then text. The buffers are taken all at once: a flush
    // writes every line logged before it began.
    void flushAll(const QByteArray& text = {}) {
        std::vector<std::shared_ptr<ThreadLog>> logs;
        {
            std::lock_guard lock(mutex_);
            logs = logs_;
        }
        std::vector<QByteArray> taken(logs.size());
        std::lock_guard write(writeMutex_);
        std::vector<std::unique_lock<std::mutex>> held;
        held.reserve(logs.size());
        for (const auto& log : logs)
            held.emplace_back(log->mutex);
        for (std::size_t i = 0; i < logs.size(); ++i)
            taken[i].swap(logs[i]->pending);
        held.clear();
        for (const QByteArray& batch : taken)
            writeAll(batch);
        writeAll(text);
    }

  private:
    ThreadLog& own() {
        thread_local std::shared_ptr<ThreadLog> mine;
        if (!mine) {
            mine = std::make_shared<ThreadLog>();
            mine->pending.reserve(BatchBytes + 1024);
            std::lock_guard lock(mutex_);
            logs_.push_back(mine);
            if (!flusher_.joinable()) flusher_ = std::thread([this] { run(); });
        }
        return *mine;
    }

    void run() {
        std::unique_lock lock(mutex_);
        while (!stop_) {
            wake_.wait_for(lock, FlushEvery, [this] { return stop_; });
            lock.unlock();
            flushAll();
            lock.lock();
        }
    }

    std::mutex mutex_; // guards logs_, stop_ and the flusher's start
    std::mutex writeMutex_;
    std::condition_variable wake_;
    std::vector<std::shared_ptr<ThreadLog>> logs_; // a thread's buffer outlives the thread
    bool stop_ = false;
    std::thread flusher_;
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
