#include "http_front.h"

#include "connection_table.h"
#include "page_language.h"
#include "request_log.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QUrl>

#include <boost/asio/dispatch.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>
#include <unordered_map>
#include <vector>

#include <netinet/in.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <unistd.h>

namespace marblix::server {

namespace beast = boost::beast;
namespace http = beast::http;
namespace net = boost::asio;
using tcp = net::ip::tcp;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

namespace {

// The request line and headers together; the game's are a few hundred bytes.
constexpr std::size_t HeaderLimit = 16 * 1024;
// Descriptors kept back from the connection cap for the database, the log, the answers made
// ahead and the like.
constexpr int ReservedDescriptors = 64;
// Answers made ahead that each HTTP thread keeps (the three lists and one more), and how
// many of them have a memory file open at most, of all threads.
constexpr std::size_t PreparedPerThread = 4;
constexpr int MaxAnswerFiles = 24;
// How long a connection over its client's cap waits for a place before it is turned away.
constexpr int QueueWaitMs = 1000;
// How long accepting rests when the process has no descriptor left.
constexpr int AcceptPauseMs = 100;

const std::array<std::pair<const char*, const char*>, 3> SecurityHeaders{{
    {"Content-Security-Policy",
     "default-src 'none'; img-src 'self'; style-src 'self'; connect-src 'self'; "
     "form-action 'self'; "
     "base-uri 'none'; frame-ancestors 'none'"},
    {"X-Content-Type-Options", "nosniff"},
    {"Referrer-Policy", "no-referrer"},
}};

const QByteArray TextType = QByteArrayLiteral("text/plain; charset=utf-8");

// no-store keeps a cache from replaying a refusal after its cause has passed.
HttpReply plain(int status, const QString& text) {
    HttpReply reply;
    reply.status = status;
    reply.contentType = TextType;
    reply.body = text.toUtf8();
    reply.headers.emplaceBack("Cache-Control", "no-store");
    return reply;
}

// Monotonic, so a change of the wall clock cannot distort waiting times or the spacing of log
// lines.
std::int64_t steadyMs() {
    return std::chrono::duration_cast<milliseconds>(Clock::now().time_since_epoch()).count();
}

// Both sides take the IPv4 number in host byte order, and the sixteen IPv6 bytes in network order.
// On a dual-stack socket an IPv4 client arrives as an IPv4-mapped IPv6 address and takes the
// second path.
QHostAddress toQt(const net::ip::address& address) {
    if (address.is_v4()) return QHostAddress(address.to_v4().to_uint());
    const auto bytes = address.to_v6().to_bytes();
    return QHostAddress(bytes.data());
}

// The soft descriptor limit, held to 1048576 so that it fits an int; an unlimited or unreadable
// limit gives the same number. With a limit of 1024 the default connection cap becomes 1024 - 64 =
// 960; with 70 it would be 6, so Core raises it to 16.
int fileLimit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return 1 << 20;
    return static_cast<int>(std::min<rlim_t>(limit.rlim_cur, 1 << 20));
}

// errno numbers mean something only in the system category, so the category is compared too. These
// errors persist until resources are freed, unlike one client's failed handshake.
bool outOfDescriptors(const beast::error_code& ec) {
    const int value = ec.value();
    return ec.category() == boost::system::system_category() &&
           (value == EMFILE || value == ENFILE || value == ENOBUFS || value == ENOMEM);
}

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

} // namespace

// A whole answer made ahead, in memory and, while few are open, in a memory file of its own
// to send from.
struct PreparedAnswer {
    explicit PreparedAnswer(std::string made) : bytes(std::move(made)) {
        file = openAnswerFiles.fetch_add(1) < MaxAnswerFiles
                   ? ::memfd_create("marblix-answer", MFD_CLOEXEC)
                   : -1;
        if (file < 0) {
            forget();
            return;
        }
        std::size_t written = 0;
        while (written < bytes.size()) {
            const ssize_t n = ::write(file, bytes.data() + written, bytes.size() - written);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            written += static_cast<std::size_t>(n);
        }
        if (written != bytes.size()) forget(); // sent from memory then
    }
    ~PreparedAnswer() { forget(); }
    PreparedAnswer(const PreparedAnswer&) = delete;
    PreparedAnswer& operator=(const PreparedAnswer&) = delete;

    const std::string bytes;
    int file = -1;

  private:
    void forget() {
        if (counted_) openAnswerFiles.fetch_sub(1);
        counted_ = false;
        if (file >= 0) ::close(file);
        file = -1;
    }
    bool counted_ = true;
    static inline std::atomic<int> openAnswerFiles{0};
};

// A made answer and the reply it was made for.
struct PreparedEntry {
    HttpReply reply;
    std::shared_ptr<const PreparedAnswer> answer;
    bool matches(const HttpReply& out) const {
        return answer && reply.body.constData() == out.body.constData() &&
               reply.body.size() == out.body.size() && reply.status == out.status &&
               reply.contentType == out.contentType && reply.headers == out.headers;
    }
};

// Declared early because Core keeps weak pointers to sessions, while Session's own code needs the
// whole of Core.
class Session;

struct HttpFront::Core {
    Core(HttpFront* owner, ScoreService& service, const ServerOptions& options)
        : owner(owner), service(service), options(options),
          cap(options.maxConnections > 0 ? options.maxConnections
                                         : std::max(16, fileLimit() - ReservedDescriptors)),
          table(cap, options.maxConnectionsPerAddress),
          budget(options.bodyMemoryBytes, options.bodyMemoryPerAddressBytes > 0
                                              ? options.bodyMemoryPerAddressBytes
                                              : bodyShareOf(options.bodyMemoryBytes)),
          contexts(makeContexts(std::max(1, options.threads))), acceptor(*contexts.front()),
          acceptPause(*contexts.front()) {
        for (const auto& context : contexts)
            work.push_back(net::make_work_guard(*context));
    }

    // One event loop for each HTTP thread: a connection lives on one of them from its accept
    // to its end, so its work never waits for a lock another thread holds, nor wakes another
    // thread. One shared loop run by every thread spent most of its time in its own locks and
    // wake-ups, and gained little from a second thread.
    static std::vector<std::unique_ptr<net::io_context>> makeContexts(int count) {
        std::vector<std::unique_ptr<net::io_context>> made;
        for (int i = 0; i < count; ++i)
            made.push_back(std::make_unique<net::io_context>(1));
        return made;
    }
    net::io_context& nextContext() {
        return *contexts[nextIndex.fetch_add(1, std::memory_order_relaxed) % contexts.size()];
    }

    void accept();
    void onAccept(const beast::error_code& ec, tcp::socket socket);
    void sessionEnded(ConnectionTable::Id id);
    void queueForPlace(ConnectionTable::Id id) {
        std::lock_guard lock(mutex);
        table.queue(id);
    }

    HttpFront* owner;
    ScoreService& service;
    const ServerOptions options;
    const int cap;

    std::mutex mutex; // guards table and sessions
    ConnectionTable table;
    // Weak, so the map never keeps a connection alive; entries leave when a session is pushed out
    // or destroyed.
    std::unordered_map<ConnectionTable::Id, std::weak_ptr<Session>> sessions;
    // Atomic inside, so sessions on different strands charge it without taking the mutex.
    MemoryBudget budget;
    std::atomic<bool> stopping{false};
    // Far enough in the past that the first pause is logged whatever the steady clock reads. Used
    // only along the accept chain, which has one handler at a time.
    std::int64_t lastPauseLog = -1'000'000;

    std::vector<std::unique_ptr<net::io_context>> contexts; // the first also accepts
    std::vector<net::executor_work_guard<net::io_context::executor_type>> work;
    std::atomic<std::size_t> nextIndex{0};
    tcp::acceptor acceptor;
    net::steady_timer acceptPause;
    std::vector<std::thread> threads;
};

// One connection: reads requests one after the other, each within its deadlines, and answers
// them in order.
class Session : public std::enable_shared_from_this<Session> {
  public:
    // budgetKey: what the client's bodies count under, empty for a trusted proxy.
    Session(HttpFront::Core& core, tcp::socket socket, ConnectionTable::Id id, QHostAddress peer,
            QString peerKey, std::string budgetKey, bool overflow,
            std::shared_ptr<ConnectionState> state)
        : core_(core), stream_(std::move(socket)), buffer_(HeaderLimit + 8 * 1024), id_(id),
          state_(std::move(state)), peer_(std::move(peer)), peerKey_(std::move(peerKey)),
          budgetKey_(std::move(budgetKey)), overflow_(overflow),
          serviceTimer_(stream_.get_executor()), sendTimer_(stream_.get_executor()) {}

    // May run on any thread that drops the last reference, and sessionEnded locks Core's mutex:
    // never let go of a session while holding that mutex.
    ~Session() {
        releaseBody();
        core_.sessionEnded(id_);
    }

    void start() {
        net::dispatch(stream_.get_executor(), [self = shared_from_this()] {
            // The first request's line and headers are due within the header time from the
            // connection's start.
            self->awaitRequest(Clock::now() + milliseconds(self->core_.options.headerTimeoutMs));
        });
    }
    // Another connection needs the place, or the server stops: closes at once when waiting for
    // the client; a connection being answered finishes that answer (and closes when stopping).
    void evict(bool stopping) {
        net::dispatch(stream_.get_executor(), [self = shared_from_this(), stopping] {
            if (stopping) self->closeAfter_ = true;
            if (!self->busy_ || !stopping) {
                beast::error_code ignored;
                self->stream_.socket().shutdown(tcp::socket::shutdown_both, ignored);
                self->stream_.cancel();
            }
        });
    }

  private:
    void waitForNextRequest() {
        busy_ = false;
        if (closeAfter_) {
            state_->set(steadyMs(), true); // closing: may give way at once
            return closeGracefully();
        }
        // Idle between requests; the header deadline starts with the next byte.
        awaitRequest({});
    }

    // Waits for the first byte of a request (until firstRequestDeadline, or the idle time on a
    // kept-alive connection when it is not set), then reads its head. Until that byte the
    // connection has begun no request and is protected from its own client's newcomers for a
    // moment: it is about to send, or just took its answer.
    void awaitRequest(std::optional<Clock::time_point> firstRequestDeadline) {
        state_->set(steadyMs(), false);
        const auto onFirstBytes = [this, firstRequestDeadline] {
            state_->set(steadyMs(), true);
            readHeader(firstRequestDeadline);
        };
        if (buffer_.size() > 0) return onFirstBytes();
        if (firstRequestDeadline)
            stream_.expires_at(*firstRequestDeadline);
        else
            stream_.expires_after(milliseconds(core_.options.idleTimeoutMs));
        stream_.async_read_some(buffer_.prepare(4096), [self = shared_from_this(), onFirstBytes](
                                                           beast::error_code ec, std::size_t n) {
            self->buffer_.commit(n);
            if (ec || n == 0) return;
            onFirstBytes();
        });
    }

    void readHeader(std::optional<Clock::time_point> deadline) {
        started_ = Clock::now();
        requestLine_.clear();
        parser_.emplace();
        parser_->header_limit(HeaderLimit);
        parser_->body_limit(MaxUploadBytes);
        if (deadline)
            stream_.expires_at(*deadline);
        else
            stream_.expires_after(milliseconds(core_.options.headerTimeoutMs));
        http::async_read_header(
            stream_, buffer_, *parser_,
            [self = shared_from_this()](beast::error_code ec, std::size_t) { self->onHeader(ec); });
    }

    void onHeader(beast::error_code ec) {
        if (ec) return onReadError(ec);
        const auto& request = parser_->get();
        requestLine_ =
            QByteArray(request.method_string().data(),
                       static_cast<qsizetype>(request.method_string().size())) +
            ' ' +
            QByteArray(request.target().data(), static_cast<qsizetype>(request.target().size()));
        // Beast refuses conflicting lengths; a transfer coding other than plain "chunked"
        // (which Beast would read to the end of the connection) is refused here.
        const auto encodings = request.count(http::field::transfer_encoding);
        if (encodings > 1 ||
            (encodings == 1 &&
             !beast::iequals(request[http::field::transfer_encoding], "chunked")) ||
            (encodings == 1 && request.count(http::field::content_length) > 0) ||
            (request.version() == 10 && encodings > 0))
            return refuseMalformed(400);
        if (overflow_) return waitForPlace();
        afterHeader();
    }

    // An overflow connection with its request head in: waits a moment for a place of its
    // client, then carries on as any other, or is told to come back later.
    void waitForPlace() {
        core_.queueForPlace(id_);
        serviceTimer_.expires_after(milliseconds(QueueWaitMs));
        serviceTimer_.async_wait([self = shared_from_this()](beast::error_code ec) {
            if (ec || !self->overflow_) return;
            self->refuseOverCap();
        });
    }

  public:
    // The table gave this overflow connection a place of its client.
    void promote() {
        net::dispatch(stream_.get_executor(), [self = shared_from_this()] {
            if (!self->overflow_) return;
            self->overflow_ = false;
            self->serviceTimer_.cancel();
            if (self->parser_ && self->parser_->is_header_done()) self->afterHeader();
        });
    }

  private:
    void afterHeader() {
        const auto& request = parser_->get();
        if (parser_->is_done()) return handle();

        // The whole request, body included, within its deadline from the first byte.
        stream_.expires_at(started_ + milliseconds(core_.options.requestTimeoutMs));
        if (const auto length = parser_->content_length()) {
            if (!chargeBody(static_cast<std::int64_t>(*length))) return refuseBusy();
        }
        if (beast::iequals(request[http::field::expect], "100-continue")) {
            static const char Continue[] = "HTTP/1.1 100 Continue\r\n\r\n";
            net::async_write(stream_, net::buffer(Continue, sizeof Continue - 1),
                             [self = shared_from_this()](beast::error_code ec, std::size_t) {
                                 if (ec) return;
                                 self->readBody();
                             });
            return;
        }
        readBody();
    }

    // Reads one piece at a time so that onBody can check the budget in between. The deadline is
    // not renewed here: it was set as a fixed point in time, so a client trickling bytes gains
    // nothing.
    void readBody() {
        http::async_read_some(
            stream_, buffer_, *parser_,
            [self = shared_from_this()](beast::error_code ec, std::size_t) { self->onBody(ec); });
    }

    // Capacity is charged rather than size, since that is what the string really occupies. For a
    // body with a declared length this adds nothing until the capacity passes that length.
    void onBody(beast::error_code ec) {
        if (ec) return onReadError(ec);
        // Chunked bodies announce nothing: the body's memory is paid for as it grows.
        if (!chargeBody(static_cast<std::int64_t>(parser_->get().body().capacity())))
            return refuseBusy();
        if (parser_->is_done()) return handle();
        readBody();
    }

    bool chargeBody(std::int64_t bytes) {
        if (bytes <= charged_) return true;
        if (!core_.budget.take(budgetKey_, bytes - charged_)) return false;
        charged_ = bytes;
        return true;
    }
    void releaseBody() {
        core_.budget.give(budgetKey_, charged_);
        charged_ = 0;
    }

    // Answers only when the client sent something wrong and may still be listening. Returning
    // without a new operation lets the session end.
    void onReadError(const beast::error_code& ec) {
        // Both limits belong to the same error category as the check below, so they have to be
        // told apart first or they would be answered 400.
        if (ec == http::error::body_limit) return refuseTooLarge();
        if (ec == http::error::header_limit) return refuseMalformed(431);
        // bad_target serves only to obtain Beast's HTTP category. The three codes excluded mean
        // the input ended or is incomplete, not that it was malformed.
        if (ec.category() == http::make_error_code(http::error::bad_target).category() &&
            ec != http::error::end_of_stream && ec != http::error::partial_message &&
            ec != http::error::need_more)
            return refuseMalformed(400);
        // A timeout, the client gone, or the connection closed to make room: nothing to say.
    }

    // What reached the log for a request that broke the rules: its request line, when it got
    // that far.
    QByteArray seenRequestLine() const {
        if (!requestLine_.isEmpty()) return requestLine_;
        if (parser_ && !parser_->get().method_string().empty()) {
            // The request line was read (the headers or the body were not).
            const auto& request = parser_->get();
            return QByteArray(request.method_string().data(),
                              static_cast<qsizetype>(request.method_string().size())) +
                   ' ' +
                   QByteArray(request.target().data(),
                              static_cast<qsizetype>(request.target().size()));
        }
        // Last resort, when not even the request line could be parsed: the first raw line, at most
        // 2048 bytes of it. trimmed() removes the carriage return left before the newline.
        const auto data = buffer_.cdata();
        const QByteArrayView raw(static_cast<const char*>(data.data()),
                                 static_cast<qsizetype>(std::min<std::size_t>(data.size(), 2048)));
        const qsizetype end = raw.indexOf('\n');
        return (end < 0 ? raw : raw.first(end)).toByteArray().trimmed();
    }

    // The request's Accept-Language as far as it was read, else empty.
    QByteArray headerValue(http::field field) const {
        // handle drops the parser once the request is copied, so after that this gives an empty
        // value; take what is needed before.
        if (!parser_) return {};
        const auto value = parser_->get()[field];
        return QByteArray(value.data(), static_cast<qsizetype>(value.size()));
    }

    // The text depends on the request's language, so Vary tells caches not to share it between
    // languages. reason must be a literal marked with QT_TRANSLATE_NOOP in the same "HttpFront"
    // context, or no translation is found.
    HttpReply refusal(int status, const char* reason) const {
        const PageTexts texts(pickPageLanguage(headerValue(http::field::accept_language)));
        HttpReply reply =
            plain(status, QStringLiteral("error: ") + texts.translate("HttpFront", reason));
        reply.headers.emplaceBack("Vary", "Accept-Language");
        return reply;
    }

    // As in the other refusals, the connection closes afterwards: with the request unread or
    // unparsable, there is no telling where a next one would begin.
    void refuseMalformed(int status) {
        const HttpReply reply = refusal(
            status, status == 431 ? QT_TRANSLATE_NOOP("HttpFront", "Za duże nagłówki żądania.")
                                  : QT_TRANSLATE_NOOP("HttpFront", "Niepoprawne żądanie HTTP."));
        logMalformed(seenRequestLine(), status, msSince(started_));
        closeAfter_ = true;
        send(reply, false);
    }

    void refuseTooLarge() {
        const HttpReply reply = refusal(
            413, QT_TRANSLATE_NOOP("HttpFront", "Przesłane dane są za duże (najwyżej 512 KB)."));
        logMalformed(seenRequestLine(), 413, msSince(started_));
        closeAfter_ = true;
        send(reply, false);
    }

    // The body is too large for what is left of the shared budget. Its charge so far is held until
    // the session ends, as handle is never reached.
    void refuseBusy() {
        const HttpReply reply =
            refusal(503, QT_TRANSLATE_NOOP("HttpFront", "Serwer wyników jest chwilowo przeciążony. "
                                                        "Spróbuj ponownie później."));
        logMalformed(seenRequestLine(), 503, msSince(started_));
        closeAfter_ = true;
        send(reply, false);
    }

    // Too many connections from this client at once (people behind one address, say): an
    // answer that says to come back in a moment, rather than a reset.
    void refuseOverCap() {
        overflow_ = false; // a place given to it now only lasts until it closes
        HttpReply reply =
            refusal(503, QT_TRANSLATE_NOOP("HttpFront", "Serwer wyników jest chwilowo przeciążony. "
                                                        "Spróbuj ponownie później."));
        reply.headers.emplaceBack("Retry-After", "1");
        logMalformed(seenRequestLine(), 503, msSince(started_));
        closeAfter_ = true;
        send(reply, parser_ && parser_->get().method() == http::verb::head);
    }

    void handle() {
        busy_ = true;
        state_->set(-1, true);
        auto& request = parser_->get();
        head_ = request.method() == http::verb::head;
        if (!request.keep_alive() || core_.stopping) closeAfter_ = true;
        http10KeepAlive_ = request.version() == 10 && !closeAfter_;

        HttpRequest in;
        // HEAD is answered as GET is, without the body.
        in.method = head_ ? QByteArray("GET")
                          : QByteArray(request.method_string().data(),
                                       static_cast<qsizetype>(request.method_string().size()));
        in.url = QUrl::fromEncoded(
            QByteArray(request.target().data(), static_cast<qsizetype>(request.target().size())));
        in.body = QByteArray(request.body().data(), static_cast<qsizetype>(request.body().size()));
        in.peer = peer_;
        in.peerKey = peerKey_;
        in.acceptLanguage = headerValue(http::field::accept_language);
        in.acceptEncoding = headerValue(http::field::accept_encoding);
        for (const auto& field : request) {
            if (!beast::iequals(field.name_string(), "x-forwarded-for")) continue;
            if (!in.forwardedFor.isEmpty()) in.forwardedFor += ',';
            in.forwardedFor +=
                QByteArray(field.value().data(), static_cast<qsizetype>(field.value().size()));
        }
        parser_.reset();
        releaseBody();

        HttpReply out;
        if (core_.service.fastReply(in, &out)) return answer(in, out);
        // An upload's replays are played on the verifier's workers first; the database's
        // thread then only stores it.
        auto upload = std::make_shared<HttpRequest>(std::move(in));
        // The verifier answers every upload it takes, by its deadline at the latest: the
        // connection waits for it.
        const bool isUpload = core_.service.beginUpload(
            *upload, [self = shared_from_this(), upload](std::optional<HttpReply> refused,
                                                         std::shared_ptr<const Upload> checked) {
                net::post(self->stream_.get_executor(),
                          [self, upload, checked, refused = std::move(refused)] {
                              if (refused) return self->answer(*upload, *refused);
                              upload->checkedUpload = checked;
                              self->askService(std::move(*upload));
                          });
            });
        if (!isUpload) askService(std::move(*upload));
    }

    // The database's thread handles it; when it has not by the time limit, 503, and the work
    // is dropped if it has not started yet.
    void askService(HttpRequest in) {
        // One flag per job, shared with the queued call: the session may be gone, or on a later
        // request, when the service's thread gets to it.
        auto abandoned = std::make_shared<std::atomic<bool>>(false);
        // Shared for the same reason: answering resets pending_, while the service may still be
        // reading the request.
        pending_ = std::make_shared<HttpRequest>(std::move(in));
        const std::uint64_t job = ++job_;
        // Weak, so a job waiting in the queue does not keep a dead connection and its place; its
        // reply is then dropped.
        std::weak_ptr<Session> weak = shared_from_this();
        ScoreService* service = &core_.service;
        QMetaObject::invokeMethod(
            service,
            [service, weak, abandoned, job, request = pending_] {
                // Looked at once, before the work starts. A job already under way runs to its end,
                // and onServiceReply discards the late result.
                if (abandoned->load()) return;
                HttpReply out = service->handle(*request);
                if (auto self = weak.lock()) {
                    // This runs on the service's thread, while the session's members belong to its
                    // strand, so the reply is posted there.
                    net::post(self->stream_.get_executor(), [self, job, out = std::move(out)] {
                        self->onServiceReply(job, out);
                    });
                }
            },
            Qt::QueuedConnection);
        abandoned_ = abandoned;
        serviceTimer_.expires_after(milliseconds(core_.options.storeTimeoutMs));
        serviceTimer_.async_wait([self = shared_from_this()](beast::error_code ec) {
            // An error means the timer was cancelled because the reply came. An empty pending_
            // covers a timer that had already fired, with its handler queued, when the answer went
            // out.
            if (ec || !self->pending_) return;
            self->abandoned_->store(true);
            // The parser is gone by now, so the language comes from the copied request instead of
            // refusal().
            const PageTexts texts(pickPageLanguage(self->pending_->acceptLanguage));
            HttpReply reply = plain(
                503, QStringLiteral("error: ") +
                         texts.translate("HttpFront", "Serwer wyników jest chwilowo "
                                                      "niedostępny. Spróbuj ponownie później."));
            reply.headers.emplaceBack("Vary", "Accept-Language");
            self->answer(*self->pending_, reply);
        });
    }

    // Job numbers tell replies apart. If request 1 timed out and request 2 is pending, the late
    // reply to 1 arrives with job 1 while job_ is 2, and is ignored instead of answering the wrong
    // request.
    void onServiceReply(std::uint64_t job, const HttpReply& out) {
        // Answered 503 already; the connection may be waiting for a later request by now.
        if (!pending_ || job != job_) return;
        serviceTimer_.cancel();
        answer(*pending_, out);
    }

    void answer(const HttpRequest& in, const HttpReply& out) {
        // Logged before the answer leaves: a later flush of the log has its line.
        logRequest(head_ ? QByteArrayView("HEAD") : QByteArrayView(in.method), in.url, out.status,
                   msSince(started_));
        if (!out.compressible) {
            pending_.reset(); // `in` may be the pending request: not to be read after this
            return send(out, head_);
        }
        HttpReply encoded = out;
        encodeReply(in.acceptEncoding, &encoded);
        pending_.reset();
        send(encoded, head_);
    }

    void send(const HttpReply& out, bool headOnly) {
        // A list goes out as one buffer made once for each of its versions: no header to build
        // and no body to copy per request.
        if (out.reusable && !headOnly && !closeAfter_ && !http10KeepAlive_) {
            prepared_ = preparedAnswer(out);
            sent_ = 0;
            if (prepared_->file >= 0) return sendPrepared();
            stream_.expires_after(milliseconds(core_.options.requestTimeoutMs));
            net::async_write(stream_, net::buffer(prepared_->bytes),
                             [self = shared_from_this()](beast::error_code ec, std::size_t) {
                                 self->prepared_.reset();
                                 if (ec) return;
                                 self->waitForNextRequest();
                             });
            return;
        }
        replyBody_ = out.body;
        fillResponse(out, headOnly);
        // A client that does not read its answer is cut off at the request's deadline.
        stream_.expires_after(milliseconds(core_.options.requestTimeoutMs));
        http::async_write(stream_, response_,
                          [self = shared_from_this()](beast::error_code ec, std::size_t) {
                              self->replyBody_.clear();
                              if (ec) return;
                              self->waitForNextRequest();
                          });
    }

    // The response's head for out, its body replyBody_ unless headOnly.
    void fillResponse(const HttpReply& out, bool headOnly) {
        auto& response = response_;
        response = {};
        response.version(11);
        response.result(static_cast<unsigned>(out.status));
        response.set(http::field::content_type,
                     beast::string_view(out.contentType.constData(),
                                        static_cast<std::size_t>(out.contentType.size())));
        for (const auto& [name, value] : SecurityHeaders) {
            // An answer may bring a policy of its own (the page with a script).
            const bool own = std::any_of(out.headers.cbegin(), out.headers.cend(),
                                         [name = name](const auto& h) { return h.first == name; });
            if (!own) response.set(name, value);
        }
        for (const auto& [name, value] : out.headers) {
            response.insert(
                beast::string_view(name.constData(), static_cast<std::size_t>(name.size())),
                beast::string_view(value.constData(), static_cast<std::size_t>(value.size())));
        }
        if (closeAfter_)
            response.set(http::field::connection, "close");
        else if (http10KeepAlive_)
            response.set(http::field::connection, "keep-alive");
        response.content_length(static_cast<std::uint64_t>(replyBody_.size()));
        if (!headOnly)
            response.body() = {replyBody_.constData(), static_cast<std::size_t>(replyBody_.size())};
    }

    // Sends the prepared answer's file from sent_ on, as a web server sends a static file: the
    // socket takes the file's pages without a copy, so the client, which frees what it has
    // read, frees no pages either. Waits while the socket's buffer is full, within the
    // request's deadline.
    void sendPrepared() {
        const int socket = stream_.socket().native_handle();
        const std::size_t size = prepared_->bytes.size();
        while (sent_ < size) {
            auto offset = static_cast<off_t>(sent_);
            const ssize_t n = ::sendfile(socket, prepared_->file, &offset, size - sent_);
            if (n > 0) {
                sent_ += static_cast<std::size_t>(n);
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                if (!sendDeadline_) {
                    sendDeadline_ = Clock::now() + milliseconds(core_.options.requestTimeoutMs);
                    sendTimer_.expires_at(*sendDeadline_);
                    sendTimer_.async_wait([self = shared_from_this()](beast::error_code ec) {
                        if (ec || !self->sendDeadline_) return;
                        beast::error_code ignored;
                        self->stream_.socket().shutdown(tcp::socket::shutdown_both, ignored);
                        self->stream_.socket().cancel(ignored);
                    });
                }
                stream_.socket().async_wait(tcp::socket::wait_write,
                                            [self = shared_from_this()](beast::error_code ec) {
                                                if (ec) return self->endSend(false);
                                                self->sendPrepared();
                                            });
                return;
            }
            return endSend(false); // the client has gone
        }
        endSend(true);
    }

    void endSend(bool whole) {
        prepared_.reset();
        if (sendDeadline_) {
            sendDeadline_.reset();
            sendTimer_.cancel();
        }
        if (whole) waitForNextRequest();
    }

    // The whole answer to a reusable reply on a kept-alive connection, from this thread's few
    // answers made last (one for each list, say), else made now. Each thread has files of its
    // own: threads sending from one file contend for its pages (a fetch cost a quarter more at
    // four threads). An answer is found by its body's buffer, which the entry holds, so no
    // other body can have that address meanwhile.
    std::shared_ptr<const PreparedAnswer> preparedAnswer(const HttpReply& out) {
        thread_local std::array<PreparedEntry, PreparedPerThread> mine;
        thread_local std::size_t nextSlot = 0;
        for (const PreparedEntry& entry : mine) {
            if (entry.matches(out)) return entry.answer;
        }
        PreparedEntry& slot = mine[nextSlot++ % mine.size()];
        slot = {out, makeAnswer(out)};
        return slot.answer;
    }

    std::shared_ptr<const PreparedAnswer> makeAnswer(const HttpReply& out) {
        replyBody_ = out.body;
        fillResponse(out, true);
        std::ostringstream head;
        head << response_.base();
        replyBody_.clear();
        std::string bytes = std::move(head).str();
        bytes.append(out.body.constData(), static_cast<std::size_t>(out.body.size()));
        return std::make_shared<PreparedAnswer>(std::move(bytes));
    }

    // Closes our side and reads what the client still sends until it closes too: closing
    // with unread data would reset the connection and could lose the answer.
    void closeGracefully() {
        beast::error_code ignored;
        stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
        // Set once for the whole draining and not renewed by drain, so a client that keeps sending
        // cannot hold the connection past it.
        stream_.expires_after(milliseconds(core_.options.headerTimeoutMs));
        drain();
    }
    void drain() {
        // What arrives is thrown away, which keeps the buffer from growing however much is sent.
        buffer_.clear();
        stream_.async_read_some(buffer_.prepare(16 * 1024),
                                [self = shared_from_this()](beast::error_code ec, std::size_t) {
                                    if (ec) return;
                                    self->drain();
                                });
    }

    HttpFront::Core& core_;
    beast::tcp_stream stream_;
    beast::flat_buffer buffer_;
    ConnectionTable::Id id_;
    std::shared_ptr<ConnectionState> state_; // what the table reads when a place is needed
    QHostAddress peer_;
    QString peerKey_;
    std::string budgetKey_;
    bool overflow_; // over its client's connection cap: waits for a place, else is turned away
    std::optional<http::request_parser<http::string_body>> parser_;
    std::int64_t charged_ = 0;
    Clock::time_point started_ = Clock::now();
    QByteArray requestLine_;
    bool busy_ = false;
    bool head_ = false;
    bool closeAfter_ = false;
    bool http10KeepAlive_ = false;
    std::shared_ptr<HttpRequest> pending_;
    std::uint64_t job_ = 0; // the request handed to the database thread last
    std::shared_ptr<std::atomic<bool>> abandoned_;
    net::steady_timer serviceTimer_;
    QByteArray replyBody_;
    std::shared_ptr<const PreparedAnswer> prepared_; // the answer being sent, when made ahead
    std::size_t sent_ = 0;                           // of prepared_
    std::optional<Clock::time_point> sendDeadline_;  // while waiting to send more of it
    net::steady_timer sendTimer_;
    http::response<http::span_body<const char>> response_;
};

void HttpFront::Core::accept() {
    // The connection's loop, which runs on one thread only: its handlers never run at once.
    acceptor.async_accept(nextContext(), [this](beast::error_code ec, tcp::socket socket) {
        onAccept(ec, std::move(socket));
    });
}

void HttpFront::Core::onAccept(const beast::error_code& ec, tcp::socket socket) {
    if (stopping || !acceptor.is_open()) return;
    if (ec) {
        if (outOfDescriptors(ec)) {
            // Accepting again at once would fail again at once: rest until connections end.
            const std::int64_t now = steadyMs();
            if (now - lastPauseLog >= 10'000) {
                lastPauseLog = now;
                logLine("no file descriptor left: accepting paused (raise LimitNOFILE or lower "
                        "--max-connections)");
            }
            acceptPause.expires_after(milliseconds(AcceptPauseMs));
            acceptPause.async_wait([this](beast::error_code waitEc) {
                if (!waitEc) accept();
            });
            return;
        }
        return accept();
    }

    beast::error_code endpointEc;
    const auto remote = socket.remote_endpoint(endpointEc);
    if (endpointEc) return accept();
    QHostAddress peer = toQt(remote.address());
    QString peerKey = clientKeyOf(peer);
    const std::string key = peerKey.toStdString();
    const bool limited = !service.isTrustedProxy(peer);
    std::shared_ptr<Session> session;
    std::shared_ptr<Session> victim;
    {
        std::lock_guard lock(mutex);
        const auto admission = table.open(key, limited, steadyMs());
        if (admission.evict != 0) {
            const auto it = sessions.find(admission.evict);
            if (it != sessions.end()) {
                victim = it->second.lock();
                sessions.erase(it);
            }
        }
        if (admission.id != 0) {
            // Answers go out in a few pieces; without this, delayed acknowledgements stall
            // each by tens of milliseconds.
            socket.set_option(tcp::no_delay(true), endpointEc);
            session = std::make_shared<Session>(
                *this, std::move(socket), admission.id, std::move(peer), std::move(peerKey),
                limited ? key : std::string(), admission.overflow, admission.state);
            sessions.emplace(admission.id, session);
        }
    }
    if (victim) victim->evict(false);
    if (session)
        session->start();
    else
        socket.close(endpointEc); // over the caps with nobody to give way: closed at once
    accept();
}

void HttpFront::Core::sessionEnded(ConnectionTable::Id id) {
    HttpFront* tell = nullptr;
    std::shared_ptr<Session> promoted;
    {
        std::lock_guard lock(mutex);
        if (const ConnectionTable::Id next = table.close(id); next != 0) {
            const auto it = sessions.find(next);
            if (it != sessions.end()) promoted = it->second.lock();
        }
        sessions.erase(id);
        if (stopping && sessions.empty()) tell = owner;
    }
    if (promoted) promoted->promote();
    if (tell) QMetaObject::invokeMethod(tell, &HttpFront::drained, Qt::QueuedConnection);
}

// The caller owns the returned descriptor. The storage starts zeroed, and for "any" the address is
// left so, which is the IPv6 wildcard.
int openListeningSocket(const QHostAddress& address, quint16 port, QString* error) {
    sockaddr_storage storage{};
    socklen_t length = 0;
    int family = AF_INET;
    bool dualStack = false;
    if (address.protocol() == QAbstractSocket::IPv4Protocol) {
        auto* in = reinterpret_cast<sockaddr_in*>(&storage);
        in->sin_family = AF_INET;
        in->sin_port = htons(port);
        in->sin_addr.s_addr = htonl(address.toIPv4Address());
        length = sizeof(sockaddr_in);
    } else {
        // IPv6, or "any" on both protocols.
        family = AF_INET6;
        dualStack = address.protocol() == QAbstractSocket::AnyIPProtocol;
        auto* in6 = reinterpret_cast<sockaddr_in6*>(&storage);
        in6->sin6_family = AF_INET6;
        in6->sin6_port = htons(port);
        if (!dualStack) {
            const Q_IPV6ADDR bytes = address.toIPv6Address();
            std::memcpy(&in6->sin6_addr, &bytes, sizeof(bytes));
        }
        length = sizeof(sockaddr_in6);
    }
    // Close-on-exec keeps a child process from inheriting the listener and holding the port.
    const int fd = ::socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return -1;
    }
    const int on = 1;
    const int off = 0;
    // SO_REUSEADDR lets a restart bind while old connections linger in TIME_WAIT; it does not
    // let a second listener share the port (SO_REUSEPORT would, silently).
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    // Turns off IPv6-only mode explicitly, since its default is a system setting; without this the
    // wildcard might not receive IPv4 clients.
    if (dualStack) ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof(off));
    // The error text is taken before close(), which may overwrite errno.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&storage), length) != 0 || ::listen(fd, 4096) != 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        ::close(fd);
        return -1;
    }
    return fd;
}

// Asks the socket itself, so it gives the port the system chose when 0 was requested; returns 0
// when the query fails.
quint16 socketPort(int descriptor) {
    sockaddr_storage storage{};
    socklen_t length = sizeof(storage);
    if (::getsockname(descriptor, reinterpret_cast<sockaddr*>(&storage), &length) != 0) return 0;
    if (storage.ss_family == AF_INET)
        return ntohs(reinterpret_cast<sockaddr_in*>(&storage)->sin_port);
    return ntohs(reinterpret_cast<sockaddr_in6*>(&storage)->sin6_port);
}

HttpFront::HttpFront(ScoreService& service, const ServerOptions& options, QObject* parent)
    : QObject(parent), core_(std::make_shared<Core>(this, service, options)) {}

HttpFront::~HttpFront() {
    finish();
    std::lock_guard lock(core_->mutex);
    core_->owner = nullptr; // sessions still held by the loop end without telling anyone
}

int HttpFront::connectionCap() const {
    return core_->cap;
}

quint16 HttpFront::start(const QHostAddress& address, quint16 port, QString* error) {
    const int fd = openListeningSocket(address, port, error);
    if (fd < 0) return 0;
    const quint16 bound = socketPort(fd);
    beast::error_code ec;
    sockaddr_storage storage{};
    socklen_t length = sizeof(storage);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&storage), &length);
    core_->acceptor.assign(storage.ss_family == AF_INET6 ? tcp::v6() : tcp::v4(), fd, ec);
    if (ec) {
        *error = QString::fromStdString(ec.message());
        ::close(fd);
        return 0;
    }
    core_->accept();
    for (const auto& context : core_->contexts) {
        core_->threads.emplace_back([context = context.get()] {
            for (;;) {
                try {
                    context->run();
                    return;
                } catch (const std::exception& e) {
                    logLine(QByteArray("http thread: ") + e.what());
                }
            }
        });
    }
    return bound;
}

void HttpFront::stopAccepting() {
    Core& core = *core_;
    core.stopping = true;
    // The threads may be using the acceptor and the timer, so closing them is left to the loop.
    net::post(core.acceptor.get_executor(), [&core] {
        beast::error_code ignored;
        core.acceptor.close(ignored);
        core.acceptPause.cancel();
    });
    // Strong references are collected under the lock but used and released after it, because a
    // session's destructor needs the same mutex.
    std::vector<std::shared_ptr<Session>> open;
    {
        std::lock_guard lock(core.mutex);
        for (const auto& [id, weak] : core.sessions) {
            if (auto session = weak.lock()) open.push_back(std::move(session));
        }
        if (core.sessions.empty())
            QMetaObject::invokeMethod(this, &HttpFront::drained, Qt::QueuedConnection);
    }
    for (const auto& session : open)
        session->evict(true);
}

void HttpFront::finish() {
    if (!core_) return;
    for (const auto& context : core_->contexts)
        context->stop();
    for (std::thread& thread : core_->threads)
        thread.join();
    core_->threads.clear();
}

} // namespace marblix::server
