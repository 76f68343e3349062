#include "http_front.h"

#include "request_log.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QMetaEnum>
#include <QTcpSocket>

#include <sys/socket.h>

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
    : QObject(socket), socket_(socket), server_(server) {
    idle_.setSingleShot(true);
    idle_.setInterval(ScoreHttpServer::IdleTimeoutMs);
    connect(&idle_, &QTimer::timeout, socket_, [this] { socket_->disconnectFromHost(); });
    // Connected before Qt's parser sees the socket, so this runs first on every read.
    connect(socket_, &QTcpSocket::readyRead, this, &ConnectionGuard::onReadyRead);
    connect(socket_, &QTcpSocket::bytesWritten, &idle_, qOverload<>(&QTimer::start));
    connect(socket_, &QTcpSocket::disconnected, this, [this] {
        idle_.stop();
        if (server_) server_->connectionClosed();
    });
    idle_.start();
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
    idle_.start();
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
    idle_.stop();
    disconnect(socket_, &QTcpSocket::bytesWritten, &idle_, nullptr);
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
    : QAbstractHttpServer(parent), service_(service) {}

quint16 ScoreHttpServer::start(const QHostAddress& address, quint16 port, QString* error) {
    auto* tcp = new GuardedTcpServer(this);
    tcp->setListenBacklogSize(1024);
    if (!tcp->listen(address, port)) {
        *error = tcp->errorString();
        delete tcp;
        return 0;
    }
    bind(tcp);
    return tcp->serverPort();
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
    const HttpReply out = service_.handle(in);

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

} // namespace marblix::server
