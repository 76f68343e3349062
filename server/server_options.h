#pragma once
#include "replay_verifier.h"
#include "score_store.h"

#include <QHostAddress>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace marblix::server {

struct ServerOptions {
    QHostAddress address = QHostAddress(QHostAddress::LocalHost);
    quint16 port = 8080;
    DatabaseConfig database;
    int uploadLimit = 20;               // uploads per address and minute; 0 turns the limit off
    QList<QHostAddress> trustedProxies; // their X-Forwarded-For names the client
    int pollMs = 1000;                  // how often another instance's changes are looked for
    int threads = 2;                    // HTTP threads

    // Holding up under many or slow clients.
    int headerTimeoutMs = 10'000;      // a request's line and headers must arrive within this
    int requestTimeoutMs = 30'000;     // the whole request (body included) and its answer
    int idleTimeoutMs = 60'000;        // a kept-alive connection with nothing to send is closed
    int maxConnections = 0;            // open connections in total; 0: from the file limit
    int maxConnectionsPerAddress = 64; // per client address (an IPv6 client: per /64)
    qint64 bodyMemoryBytes = 32LL * 1024 * 1024; // all request bodies still arriving, together
    qint64 bodyMemoryPerAddressBytes = 0; // of that, one client's at most; 0: bodyShareOf(total)
    int machinesPerAddress = 4;           // machine identifiers counted online per client address
    int storeTimeoutMs = 2000;            // work for the database not done by then answers 503

    // Checking uploads by their replays.
    VerifierLimits verifier;
    bool requireReplays = false; // a record without a replay is refused, not stored unverified
    bool help = false;
};

// What one client's bodies may take of the total when not set: an eighth, but at least two
// whole uploads, and never more than the total.
qint64 bodyShareOf(qint64 totalBytes);

QString usageText();

// Reads the command line (without the program name). On an error, error says what is wrong.
std::optional<ServerOptions> parseServerOptions(const QStringList& args, QString* error);

// "ADDRESS:PORT", "[IPv6]:PORT" or ":PORT"; port 0 lets the system choose.
bool parseListen(const QString& text, QHostAddress* address, quint16* port);

} // namespace marblix::server
