#pragma once
#include "score_service.h"

#include <QAbstractHttpServer>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTimer>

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
    bool wantsClose(const QByteArray& connectionHeader) const;

  private:
    void onReadyRead();
    void refuseTooLarge();

    QTcpSocket* socket_;
    QPointer<ScoreHttpServer> server_;
    QTimer idle_;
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

    // Listens on address:port (0 picks one); returns the port, 0 on failure.
    quint16 start(const QHostAddress& address, quint16 port, QString* error);
    // Stops accepting and lets open connections finish what they are sending; emits drained
    // when none is left.
    void stopAccepting();
    int openConnections() const { return open_; }

    void connectionOpened() { ++open_; }
    void connectionClosed();

    static constexpr int IdleTimeoutMs = 60'000;

  Q_SIGNALS:
    void drained();

  protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

  private:
    ScoreService& service_;
    int open_ = 0;
    bool stopping_ = false;
};

} // namespace marblix::server
