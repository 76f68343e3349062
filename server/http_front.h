#pragma once
#include "score_service.h"
#include "server_options.h"

#include <QHostAddress>
#include <QObject>

#include <memory>

namespace marblix::server {

// A listening TCP socket for one process: a second process on the same address and port
// fails here (no SO_REUSEPORT), while the HTTP threads of this one share it. Port 0 picks a
// free port; the descriptor, or -1 with error set.
int openListeningSocket(const QHostAddress& address, quint16 port, QString* error);
quint16 socketPort(int descriptor);

// The HTTP side, on Boost.Beast: a few threads answer on one listening socket. Beast's parser
// frames each request strictly (anything malformed answers 400 and nothing of it is handled);
// every request has a deadline for its headers and one for the whole; connections are capped
// per client and in total; the bodies still arriving share a memory budget. Whatever is ready
// in memory (the lists, the page) is answered on these threads; the rest goes to the
// service's thread, which owns the database, and answers 503 when it takes too long.
class HttpFront : public QObject {
    Q_OBJECT
  public:
    HttpFront(ScoreService& service, const ServerOptions& options, QObject* parent = nullptr);
    ~HttpFront() override;

    // Listens on address:port; returns the port, 0 on failure.
    quint16 start(const QHostAddress& address, quint16 port, QString* error);
    // Stops accepting, closes idle connections and lets the others finish their request;
    // emits drained once none is left.
    void stopAccepting();
    // Ends the threads.
    void finish();

    // The open-connection cap in effect (from the option or the file limit).
    int connectionCap() const;

    struct Core; // the HTTP threads' state, shared with the connections

  Q_SIGNALS:
    void drained();

  private:
    std::shared_ptr<Core> core_;
};

} // namespace marblix::server
