#pragma once
#include "score_service.h"

#include <QAbstractHttpServer>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QThread>
#include <QTimer>

#include <memory>
#include <vector>

class QTcpSocket;

namespace marblix::server {

class ScoreHttpServer;

// Watches one connection below Qt's HTTP parser, which buffers a whole request before anyone
// sees it: a request whose body would pass MaxUploadBytes is answered 413 at once (from its
// Content-Length, or when that many bytes have arrived) instead of being buffered; an idle
// connection is closed after a while.
class ConnectionGuard : public QObject {
    Q_OBJECT
  public:
    ConnectionGuard(QTcpSocket* socket, ScoreHttpServer* server);

    // The request just handled; the next bytes start a new one.
    void requestDone();
    // Closes the connection when nothing moved on it since idleSince (a steady-clock time).
    void closeIfIdle(qint64 idleSince);
    bool wantsClose(const QByteArray& connectionHeader) const;

  private:
    void onReadyRead();
    void refuseTooLarge();

    QTcpSocket* socket_;
    QPointer<ScoreHttpServer> server_;
    qint64 lastActivity_ = 0; // steady clock, ms
    qint64 received_ = 0;
    QByteArray requestLine_;
    bool http10_ = false;
    bool refused_ = false;
};

class GuardedTcpServer : public QTcpServer {
    Q_OBJECT
  public:
    GuardedTcpServer(ScoreHttpServer* owner) : owner_(owner) {}

  protected:
    void incomingConnection(qintptr descriptor) override;

  private:
    ScoreHttpServer* owner_;
};

// Qt HttpServer in front of ScoreService: every request is dispatched here, timed and logged.
class ScoreHttpServer : public QAbstractHttpServer {
    Q_OBJECT
  public:
    explicit ScoreHttpServer(ScoreService& service, QObject* parent = nullptr);

    // Accepts connections on a listening socket made by openListeningSocket.
    bool listenOn(int descriptor, QString* error);
    // Stops accepting and lets open connections finish what they are sending; emits drained
    // when none is left.
    void stopAccepting();
    int openConnections() const { return open_; }

    void connectionOpened() { ++open_; }
    void connectionClosed();
    // Milliseconds of a steady clock, cheap to read per event.
    static qint64 steadyMs();

    static constexpr int IdleTimeoutMs = 60'000;

  Q_SIGNALS:
    void drained();

  protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

  private:
    void closeIdleConnections();

    ScoreService& service_;
    QTimer idleSweep_;
    int open_ = 0;
    bool stopping_ = false;
};

// A listening TCP socket with SO_REUSEPORT, so several threads can each accept on the same
// address and port and the kernel spreads the connections. Port 0 picks a free port; the
// descriptor, or -1 with error set.
int openListeningSocket(const QHostAddress& address, quint16 port, QString* error);
quint16 socketPort(int descriptor);

// The HTTP side: one ScoreHttpServer per thread, all on the same port. List fetches are
// answered on those threads from the lists ready in memory; everything else is handed to the
// service's thread, which owns the database.
class HttpFront : public QObject {
    Q_OBJECT
  public:
    HttpFront(ScoreService& service, int threads, QObject* parent = nullptr);
    ~HttpFront() override;

    // Listens on address:port; returns the port, 0 on failure.
    quint16 start(const QHostAddress& address, quint16 port, QString* error);
    // Stops accepting; emits drained once every open connection has finished.
    void stopAccepting();
    // Ends the threads. Runs the caller's events meanwhile, so a thread waiting on the service
    // is answered first.
    void finish();

  Q_SIGNALS:
    void drained();

  private:
    class Worker;
    ScoreService& service_;
    int threads_;
    std::vector<std::unique_ptr<Worker>> workers_;
    int drained_ = 0;
};

} // namespace marblix::server
