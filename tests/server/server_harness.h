// Starting the real marblix-score-server on a free loopback port, talking HTTP to it, and
// giving each test a database of its own on either backend.
#pragma once
#include "core/score_record.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <string>

namespace marblix::testing {

enum class Backend { Sqlite, Postgres };
std::string backendName(Backend backend);

// A fresh, empty database for one test: a file in a temporary folder, or a new database on
// the PostgreSQL server named by MARBLIX_TEST_POSTGRES (tests/server/with-postgres.sh).
class TestDatabase {
  public:
    // nullopt (with a reason) when the backend is not available here.
    static std::unique_ptr<TestDatabase> create(Backend backend, QString* whyNot);
    QString url() const { return url_; }
    Backend backend() const { return backend_; }

  private:
    Backend backend_ = Backend::Sqlite;
    QString url_;
    QTemporaryDir dir_;
};

struct HttpResponse {
    int status = 0;                       // 0: no answer
    QMap<QByteArray, QByteArray> headers; // names lowercased
    QByteArray body;
    bool closedByServer = false;
    QByteArray header(const QByteArray& name) const { return headers.value(name.toLower()); }
};

struct HttpCall {
    QByteArray method = "GET";
    QByteArray target;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    QHostAddress source; // a loopback address to send from, or null
    bool http10 = false;
    bool sendBody = true; // false: announce the body, send only the headers
    bool keepAlive = false;
    QHostAddress host = QHostAddress(QHostAddress::LocalHost); // where the server listens
};

HttpResponse httpCall(quint16 port, const HttpCall& call);
// Sends bytes as they are and reads the answer until the server closes the connection (or a
// time-out): for requests no well-behaved client would make.
HttpResponse rawCall(quint16 port, const QByteArray& bytes,
                     const QHostAddress& host = QHostAddress(QHostAddress::LocalHost));

class ServerProcess {
  public:
    ServerProcess() = default;
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // Starts the server and waits for its "listening on" line.
    bool start(const QString& databaseUrl, const QStringList& extraArgs = {},
               const QString& listen = QStringLiteral("127.0.0.1:0"));
    // The server's limit of open files (both soft and hard), set before start.
    void setFileLimit(int files) { fileLimit_ = files; }
    qint64 pid() const { return process_.processId(); }
    QHostAddress host() const { return host_; }
    // SIGTERM, then waits for the exit; the exit code, or -1.
    int terminate();
    quint16 port() const { return port_; }
    // Everything the server wrote to standard error so far.
    QByteArray log();
    // Reads the server's standard error until it holds text (or a time-out); the log then.
    QByteArray waitForLog(const QByteArray& text);

    HttpResponse get(const QByteArray& target);
    HttpResponse post(const QByteArray& target, const QByteArray& body,
                      const QHostAddress& source = {});

  private:
    QProcess process_;
    QByteArray log_;
    quint16 port_ = 0;
    QHostAddress host_;
    int fileLimit_ = 0;
};

// A best-result record the way the game builds it, with a small JPEG photo.
ScoreRecord sampleRecord(int colourCount, std::int32_t score, const std::string& name);
QByteArray samplePhoto();
// A game played to its end on the core from `seed` at `level`: its record (as sampleRecord,
// with the game's score and replay) scores more than nothing.
ScoreRecord playedRecord(int level, std::uint32_t seed, const std::string& name = "Gracz");
// "WWWScore7=…&WWWScore5=…&mac=…", form-encoded like the game's upload.
QByteArray uploadBody(const QList<QPair<int, std::string>>& records, const QByteArray& mac);
QByteArray formEncode(const QByteArray& value);

// The list answer split up: the rows (each split at commas) and the last line.
struct ListAnswer {
    bool hasBom = false;
    QList<QStringList> rows;
    QString lastLine;
};
ListAnswer parseList(const QByteArray& body);

} // namespace marblix::testing
