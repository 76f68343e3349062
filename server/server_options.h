#pragma once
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
    bool help = false;
};

QString usageText();

// Reads the command line (without the program name). On an error, error says what is wrong.
std::optional<ServerOptions> parseServerOptions(const QStringList& args, QString* error);

// "ADDRESS:PORT", "[IPv6]:PORT" or ":PORT"; port 0 lets the system choose.
bool parseListen(const QString& text, QHostAddress* address, quint16* port);

} // namespace marblix::server
