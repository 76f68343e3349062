#include "http_front.h"

#include "request_log.h"

#include <QCoreApplication>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QMetaEnum>
#include <QTcpSocket>

#include <QMetaObject>
#include <QSemaphore>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace marblix::server {

namespace {

// Room for the request line and headers on top of the largest accepted body.
constexpr qint64 HeaderAllowance = 16 * 1024;

const QByteArray SecurityHeaders[][2] = {
    {"Content-Security-Policy",
     "default-src 'none'; img-src 'self'; style-src 'self'; form-action 'self'; "
     "base-uri 'none'; frame-ancestors 'none'"},
    {"X-Content-Type-Options", "nosniff"},
    {"Referrer-Policy", "no-referrer"},
};

QByteArray methodName(QHttpServerRequest::Method method) {
    switch (method) {
    case QHttpServerRequest::Method::Get:
        return "GET";
    case QHttpServerRequest::Method::Post:
        return "POST";
    case QHttpServerRequest::Method::Put:
        return "PUT";
    case QHttpServerRequest::Method::Delete:
        return "DELETE";
    case QHttpServerRequest::Method::Head:
        return "HEAD";
    case QHttpServerRequest::Method::Options:
        return "OPTIONS";
    case QHttpServerRequest::Method::Patch:
        return "PATCH";
    case QHttpServerRequest::Method::Connect:
        return "CONNECT";
    default:
        return "OTHER";
    }
}

// Content-Length from a complete header block, or -1.
qint64 contentLength(const QByteArray& head) {
    for (const QByteArray& line : head.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0) continue;
        if (line.left(colon).trimmed().compare("content-length", Qt::CaseInsensitive) != 0)
            continue;
        bool ok = false;
        const qint64 n = line.mid(colon + 1).trimmed().toLongLong(&ok);
        return ok ? n : -1;
    }
    return -1;
}

} // namespace

ConnectionGuard::ConnectionGuard(QTcpSocket* socket, ScoreHttpServer* server)
    : QObject(socket), socket_(socket), server_(server),
      lastActivity_(ScoreHttpServer::steadyMs()) {
    // Connected before Qt's parser sees the socket, so this runs first on every read.
    connect(socket_, &QTcpSocket::readyRead, this, &ConnectionGuard::onReadyRead);
    connect(socket_, &QTcpSocket::bytesWritten, this,
            [this] { lastActivity_ = ScoreHttpServer::steadyMs(); });
    connect(socket_, &QTcpSocket::disconnected, this, [this] {
        if (server_) server_->connectionClosed();
    });
}

void ConnectionGuard::closeIfIdle(qint64 idleSince) {
    if (lastActivity_ < idleSince && socket_->state() == QAbstractSocket::ConnectedState)
        socket_->disconnectFromHost();
}

void ConnectionGuard::requestDone() {
    received_ = 0;
    requestLine_.clear();
}

bool ConnectionGuard::wantsClose(const QByteArray& connectionHeader) const {
    const QByteArray value = connectionHeader.trimmed().toLower();
    if (value.contains("close")) return true;
    return http10_ && !value.contains("keep-alive");
}

void ConnectionGuard::onReadyRead() {
    if (refused_) return;
    lastActivity_ = ScoreHttpServer::steadyMs();
    const qint64 available = socket_->bytesAvailable();
    if (received_ == 0 && available > 0) {
        const QByteArray head = socket_->peek(std::min<qint64>(available, HeaderAllowance));
        const qsizetype lineEnd = head.indexOf('\n');
        requestLine_ = (lineEnd < 0 ? head : head.left(lineEnd)).trimmed().left(2048);
        http10_ = requestLine_.endsWith("HTTP/1.0");
        const qsizetype headEnd = head.indexOf("\r\n\r\n");
        if (headEnd >= 0 && contentLength(head.left(headEnd)) > MaxUploadBytes) {
            refuseTooLarge();
            return;
        }
    }
    received_ += available;
    if (received_ > MaxUploadBytes + HeaderAllowance) refuseTooLarge();
}

void ConnectionGuard::refuseTooLarge() {
    refused_ = true;
    QElapsedTimer timer;
    timer.start();
    // Take the socket away from Qt's parser and drop what it buffered.
    disconnect(socket_, &QTcpSocket::readyRead, nullptr, nullptr);
    if (socket_->isTransactionStarted()) socket_->rollbackTransaction();
    socket_->skip(socket_->bytesAvailable());

    const QByteArray body =
        QStringLiteral("error: Przesłane dane są za duże (najwyżej 512 KB).").toUtf8();
    QByteArray reply = "HTTP/1.1 413 Payload Too Large\r\n"
                       "Content-Type: text/plain; charset=utf-8\r\n"
                       "Connection: close\r\n";
    for (const auto& header : SecurityHeaders)
        reply += header[0] + ": " + header[1] + "\r\n";
    reply += "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    socket_->write(reply);

    // Read and discard the rest of the body while the answer goes out, then close our side:
    // closing with unread data would reset the connection and could lose the answer.
    connect(socket_, &QTcpSocket::readyRead, this,
            [this] { socket_->skip(socket_->bytesAvailable()); });
    connect(socket_, &QTcpSocket::bytesWritten, this, [this] {
        if (socket_->bytesToWrite() == 0)
            ::shutdown(static_cast<int>(socket_->socketDescriptor()), SHUT_WR);
    });
    QTimer::singleShot(10'000, socket_, [socket = socket_] { socket->abort(); });

    const QList<QByteArray> parts = requestLine_.split(' ');
    const QByteArray method = parts.value(0, "-").left(16);
    const QUrl target = QUrl::fromEncoded(parts.value(1));
    logRequest(method, target, 413, static_cast<double>(timer.nsecsElapsed()) / 1e6);
}

void GuardedTcpServer::incomingConnection(qintptr descriptor) {
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    // Answers are written in a few pieces; without this, delayed acknowledgements stall each
    // answer by tens of milliseconds.
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    new ConnectionGuard(socket, owner_);
    owner_->connectionOpened();
    addPendingConnection(socket);
}

ScoreHttpServer::ScoreHttpServer(ScoreService& service, QObject* parent)
    : QAbstractHttpServer(parent), service_(service) {
    connect(&idleSweep_, &QTimer::timeout, this, &ScoreHttpServer::closeIdleConnections);
    idleSweep_.start(IdleTimeoutMs / 4);
}

qint64 ScoreHttpServer::steadyMs() {
    static const QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}

void ScoreHttpServer::closeIdleConnections() {
    const qint64 idleSince = steadyMs() - IdleTimeoutMs;
    for (ConnectionGuard* guard : findChildren<ConnectionGuard*>())
        guard->closeIfIdle(idleSince);
}

bool ScoreHttpServer::listenOn(int descriptor, QString* error) {
    auto* tcp = new GuardedTcpServer(this);
    if (!tcp->setSocketDescriptor(descriptor)) {
        *error = tcp->errorString();
        delete tcp;
        return false;
    }
    bind(tcp);
    return true;
}

void ScoreHttpServer::stopAccepting() {
    stopping_ = true;
    for (QTcpServer* tcp : servers())
        tcp->close();
    for (QTcpSocket* socket : findChildren<QTcpSocket*>())
        socket->disconnectFromHost();
    if (open_ == 0) Q_EMIT drained();
}

void ScoreHttpServer::connectionClosed() {
    --open_;
    if (stopping_ && open_ == 0) Q_EMIT drained();
}

bool ScoreHttpServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    QElapsedTimer timer;
    timer.start();

    HttpRequest in;
    in.method = methodName(request.method());
    in.url = request.url();
    in.body = request.body();
    in.peer = socket->peerAddress();
    in.forwardedFor = request.value("x-forwarded-for");
    HttpReply out;
    if (!service_.fastReply(in, &out)) {
        if (QThread::currentThread() == service_.thread()) {
            out = service_.handle(in);
        } else {
            QMetaObject::invokeMethod(
                &service_, [&] { out = service_.handle(in); }, Qt::BlockingQueuedConnection);
        }
    }

    auto* guard = socket->findChild<ConnectionGuard*>(QString(), Qt::FindDirectChildrenOnly);
    const bool close = stopping_ || !guard || guard->wantsClose(request.value("connection"));
    if (guard) guard->requestDone();

    QHttpServerResponse response(out.contentType, out.body,
                                 static_cast<QHttpServerResponse::StatusCode>(out.status));
    for (const auto& header : SecurityHeaders)
        response.addHeader(header[0], header[1]);
    for (const auto& [name, value] : out.headers)
        response.addHeader(name, value);
    if (close) response.addHeader("Connection", "close");
    // Logged before the answer leaves, so the line exists once the client has the answer.
    logRequest(in.method, in.url, out.status, static_cast<double>(timer.nsecsElapsed()) / 1e6);
    response.write(makeResponder(request, socket));
    if (close) socket->disconnectFromHost();
    return true;
}

void ScoreHttpServer::missingHandler(const QHttpServerRequest&, QTcpSocket*) {
    // handleRequest answers everything.
}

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
    const int fd = ::socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return -1;
    }
    const int on = 1;
    const int off = 0;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEPORT, &on, sizeof(on));
    if (dualStack) ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof(off));
    if (::bind(fd, reinterpret_cast<sockaddr*>(&storage), length) != 0 || ::listen(fd, 1024) != 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        ::close(fd);
        return -1;
    }
    return fd;
}

quint16 socketPort(int descriptor) {
    sockaddr_storage storage{};
    socklen_t length = sizeof(storage);
    if (::getsockname(descriptor, reinterpret_cast<sockaddr*>(&storage), &length) != 0) return 0;
    if (storage.ss_family == AF_INET)
        return ntohs(reinterpret_cast<sockaddr_in*>(&storage)->sin_port);
    return ntohs(reinterpret_cast<sockaddr_in6*>(&storage)->sin6_port);
}

// A thread that makes its server, runs its event loop and deletes the server again, so the
// server and its sockets live and die on that thread.
class HttpFront::Worker : public QThread {
  public:
    Worker(ScoreService& service, int descriptor) : service_(service), descriptor_(descriptor) {}

    ScoreHttpServer* server = nullptr;
    QString error;
    QSemaphore ready;
    bool ok = false;

  protected:
    void run() override {
        server = new ScoreHttpServer(service_);
        ok = server->listenOn(descriptor_, &error);
        ready.release();
        if (ok) exec();
        delete server;
        server = nullptr;
    }

  private:
    ScoreService& service_;
    int descriptor_;
};

HttpFront::HttpFront(ScoreService& service, int threads, QObject* parent)
    : QObject(parent), service_(service), threads_(std::max(1, threads)) {}

HttpFront::~HttpFront() {
    finish();
}

quint16 HttpFront::start(const QHostAddress& address, quint16 port, QString* error) {
    quint16 bound = port;
    for (int i = 0; i < threads_; ++i) {
        const int fd = openListeningSocket(address, bound, error);
        if (fd < 0) return 0;
        bound = socketPort(fd);
        auto worker = std::make_unique<Worker>(service_, fd);
        worker->setObjectName(QStringLiteral("http-%1").arg(i + 1));
        worker->start();
        worker->ready.acquire();
        if (!worker->ok) {
            *error = worker->error;
            worker->wait();
            ::close(fd);
            return 0;
        }
        connect(worker->server, &ScoreHttpServer::drained, this, [this] {
            if (++drained_ == static_cast<int>(workers_.size())) Q_EMIT drained();
        });
        workers_.push_back(std::move(worker));
    }
    return bound;
}

void HttpFront::stopAccepting() {
    drained_ = 0;
    for (const auto& worker : workers_) {
        QMetaObject::invokeMethod(worker->server, &ScoreHttpServer::stopAccepting,
                                  Qt::QueuedConnection);
    }
}

void HttpFront::finish() {
    for (const auto& worker : workers_) {
        worker->quit();
        while (!worker->wait(10))
            QCoreApplication::processEvents();
    }
    workers_.clear();
}

} // namespace marblix::server
