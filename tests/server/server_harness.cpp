/*
 * Runs the score server as a child process, gives it a database and talks HTTP to it over blocking
 * Qt sockets. A test creates a TestDatabase and passes its url to ServerProcess::start, which
 * learns the real address and port from the server's log; get and post then build an HttpCall and
 * send it through httpCall. The record and upload helpers build request bodies, and parseList
 * takes a list answer apart. Failures come back as values (a null pointer, false, status 0 or -1),
 * so the calling test decides what to assert.
 */
#include "server_harness.h"

#include "core/replay_play.h"
#include "score_store.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpSocket>

#include <atomic>
#include <random>

#include <sys/resource.h>

namespace marblix::testing {

namespace {

// Limits one wait, not a whole call: httpCall can spend it on connecting, again on writing, on
// reading and on waiting for the close.
constexpr int IoTimeoutMs = 10'000;

} // namespace

std::string backendName(Backend backend) {
    return backend == Backend::Sqlite ? "SQLite" : "PostgreSQL";
}

// whyNot has to point to an empty string: the PostgreSQL path judges success by its still being
// empty at the end.
std::unique_ptr<TestDatabase> TestDatabase::create(Backend backend, QString* whyNot) {
    auto db = std::unique_ptr<TestDatabase>(new TestDatabase);
    db->backend_ = backend;
    if (backend == Backend::Sqlite) {
        if (!db->dir_.isValid()) {
            *whyNot = QStringLiteral("no temporary folder");
            return nullptr;
        }
        // The folder is deleted together with the TestDatabase, so that object must outlive the
        // server using this file.
        db->url_ = QStringLiteral("sqlite:") + db->dir_.filePath(QStringLiteral("scores.sqlite"));
        return db;
    }

    const QByteArray admin = qgetenv("MARBLIX_TEST_POSTGRES");
    if (admin.isEmpty()) {
        *whyNot = QStringLiteral("MARBLIX_TEST_POSTGRES is not set; run the test through "
                                 "tests/server/with-postgres.sh");
        return nullptr;
    }
    QString error;
    const auto config = server::parseDatabaseUrl(QString::fromUtf8(admin), &error);
    if (!config) {
        *whyNot = error;
        return nullptr;
    }
    // The process id separates test programs running at the same time, the counter separates calls
    // within one: process 4321 gets marblix_test_4321_1, then marblix_test_4321_2.
    static std::atomic<int> counter{0};
    const QString name =
        QStringLiteral("marblix_test_%1_%2").arg(QCoreApplication::applicationPid()).arg(++counter);
    {
        // conn and query live in an inner block because removeDatabase may only be called once no
        // object uses the connection any more.
        QSqlDatabase conn =
            QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("admin"));
        conn.setHostName(config->host);
        conn.setPort(config->port);
        conn.setUserName(config->user);
        conn.setDatabaseName(config->name);
        if (!conn.open()) {
            *whyNot = conn.lastError().text();
        } else {
            // The name is made here from numbers, never from outside input.
            QSqlQuery query(conn);
            if (!query.exec(QStringLiteral("CREATE DATABASE ") + name))
                *whyNot = query.lastError().text();
            conn.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("admin"));
    // The failures inside the block only fill whyNot, so the named connection is removed before
    // the function returns either way.
    if (!whyNot->isEmpty()) return nullptr;
    db->url_ = QStringLiteral("postgresql://%1@%2:%3/%4")
                   .arg(config->user, config->host)
                   .arg(config->port)
                   .arg(name);
    return db;
}

// Sends one request on a new connection and reads until the head and the announced number of body
// bytes have arrived. Status stays 0 if the connection fails or no complete head comes in time; a
// body cut short is returned as far as it came. keepAlive only drops the Connection header and the
// wait for the server's close: the socket is local and closes on return.
HttpResponse httpCall(quint16 port, const HttpCall& call) {
    HttpResponse response;
    QTcpSocket socket;
    // Binding to a chosen loopback address makes the server see that address as its peer, so one
    // test can play several clients.
    if (!call.source.isNull() && !socket.bind(call.source)) return response;
    socket.connectToHost(call.host, port);
    if (!socket.waitForConnected(IoTimeoutMs)) return response;

    QByteArray request =
        call.method + ' ' + call.target + (call.http10 ? " HTTP/1.0\r\n" : " HTTP/1.1\r\n");
    request += "Host: 127.0.0.1:" + QByteArray::number(port) + "\r\n";
    // HTTP/1.1 keeps connections open unless told otherwise, while HTTP/1.0 closes them by default
    // and needs no header.
    if (!call.keepAlive && !call.http10) request += "Connection: close\r\n";
    for (const auto& [name, value] : call.headers)
        request += name + ": " + value + "\r\n";
    // With sendBody false the length is still announced, which leaves the server waiting for bytes
    // that do not come.
    if (!call.body.isEmpty() || call.method == "POST")
        request += "Content-Length: " + QByteArray::number(call.body.size()) + "\r\n";
    request += "\r\n";
    if (call.sendBody) request += call.body;
    socket.write(request);
    // There is no event loop here, so the waits do the sending. A failed wait does not end the
    // call, since the server may have answered before reading the whole body.
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(IoTimeoutMs)) break;
    }

    QByteArray data;
    qsizetype headerEnd = -1;
    qint64 length = -1;
    const QDeadlineTimer deadline(IoTimeoutMs);
    while (!deadline.hasExpired()) {
        data += socket.readAll();
        if (headerEnd < 0) {
            headerEnd = data.indexOf("\r\n\r\n");
            if (headerEnd >= 0) {
                // Splitting at the line feed leaves a carriage return on each line, which trimmed
                // removes. value() gives an empty item when the status line is too short, so the
                // status then becomes 0.
                const QList<QByteArray> lines = data.left(headerEnd).split('\n');
                const QList<QByteArray> statusLine = lines.value(0).trimmed().split(' ');
                response.status = statusLine.value(1).toInt();
                for (qsizetype i = 1; i < lines.size(); ++i) {
                    const qsizetype colon = lines[i].indexOf(':');
                    if (colon > 0) {
                        response.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                                lines[i].mid(colon + 1).trimmed());
                    }
                }
                // Without a Content-Length the answer counts as having no body, and reading stops
                // at the end of the head.
                length = response.headers.value("content-length", "0").toLongLong();
            }
        }
        // The 4 is the blank line that ends the head: with headerEnd at 100 and a length of 20,
        // the answer is complete at 124 bytes.
        if (headerEnd >= 0 && data.size() - headerEnd - 4 >= length) break;
        // A closed socket can still hold unread bytes, so the loop ends only when both conditions
        // hold.
        if (socket.state() != QAbstractSocket::ConnectedState && socket.bytesAvailable() == 0)
            break;
        socket.waitForReadyRead(100);
    }
    if (headerEnd >= 0) response.body = data.mid(headerEnd + 4, length);
    if (!call.keepAlive) {
        // The state is checked first because waitForDisconnected returns false on a socket that is
        // already unconnected.
        response.closedByServer = socket.state() == QAbstractSocket::UnconnectedState ||
                                  socket.waitForDisconnected(IoTimeoutMs);
    }
    return response;
}

namespace {

void parseHead(const QByteArray& head, HttpResponse* response) {
    const QList<QByteArray> lines = head.split('\n');
    response->status = lines.value(0).trimmed().split(' ').value(1).toInt();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0) {
            response->headers.insert(lines[i].left(colon).trimmed().toLower(),
                                     lines[i].mid(colon + 1).trimmed());
        }
    }
}

} // namespace

// Adds no header of its own, so if the server keeps the connection open the call lasts until the
// deadline and closedByServer stays false. The body is everything after the first head, further
// answers on the same connection included.
HttpResponse rawCall(quint16 port, const QByteArray& bytes, const QHostAddress& host) {
    HttpResponse response;
    QTcpSocket socket;
    socket.connectToHost(host, port);
    if (!socket.waitForConnected(IoTimeoutMs)) return response;
    socket.write(bytes);
    QByteArray data;
    const QDeadlineTimer deadline(IoTimeoutMs);
    while (!deadline.hasExpired()) {
        data += socket.readAll();
        if (socket.state() != QAbstractSocket::ConnectedState && socket.bytesAvailable() == 0) {
            response.closedByServer = true;
            break;
        }
        socket.waitForReadyRead(100);
    }
    const qsizetype headerEnd = data.indexOf("\r\n\r\n");
    if (headerEnd < 0) return response;
    parseHead(data.left(headerEnd), &response);
    response.body = data.mid(headerEnd + 4);
    return response;
}

// Covers tests that end without terminate. Waiting after the kill makes sure the process is gone
// before the next test starts.
ServerProcess::~ServerProcess() {
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(IoTimeoutMs);
    }
}

bool ServerProcess::start(const QString& databaseUrl, const QStringList& extraArgs,
                          const QString& listen) {
    process_.setProgram(QStringLiteral(MARBLIX_SCORE_SERVER));
    process_.setArguments(
        QStringList{QStringLiteral("--listen"), listen, QStringLiteral("--database"), databaseUrl} +
        extraArgs);
    if (fileLimit_ > 0) {
        // The modifier runs in the child between fork and exec, so the limit binds the server and
        // not the test process.
        process_.setChildProcessModifier([files = fileLimit_] {
            const rlimit limit{static_cast<rlim_t>(files), static_cast<rlim_t>(files)};
            ::setrlimit(RLIMIT_NOFILE, &limit);
        });
    }
    process_.start();
    if (!process_.waitForStarted(IoTimeoutMs)) return false;
    // The comma at the end matters because the log arrives in pieces: without it, a line cut off
    // after "80" of "8080" would match with the wrong port. The brackets stay outside the capture,
    // so "[::1]:9000," gives ::1 and 9000.
    static const QRegularExpression listening(
        QStringLiteral("listening on \\[?([0-9a-f:.]+?)\\]?:(\\d+),"));
    const QDeadlineTimer deadline(IoTimeoutMs);
    while (!deadline.hasExpired()) {
        log_ += process_.readAllStandardError();
        const auto match = listening.match(QString::fromUtf8(log_));
        if (match.hasMatch()) {
            host_ = QHostAddress(match.captured(1));
            port_ = static_cast<quint16>(match.captured(2).toUInt());
            return true;
        }
        // A server that exits at once, say over a bad option, fails here without using up the
        // time-out.
        if (process_.state() == QProcess::NotRunning) return false;
        process_.waitForReadyRead(100);
    }
    return false;
}

// A crash and a time-out both give -1; after a time-out the process is left to the destructor.
int ServerProcess::terminate() {
    process_.terminate();
    if (!process_.waitForFinished(IoTimeoutMs)) return -1;
    log_ += process_.readAllStandardError();
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
}

QByteArray ServerProcess::log() {
    log_ += process_.readAllStandardError();
    return log_;
}

// Returns the log whether or not the text turned up, so the caller has to check it.
QByteArray ServerProcess::waitForLog(const QByteArray& text) {
    const QDeadlineTimer deadline(IoTimeoutMs);
    while (!log().contains(text) && !deadline.hasExpired() && process_.state() == QProcess::Running)
        process_.waitForReadyRead(100);
    return log_;
}

HttpResponse ServerProcess::get(const QByteArray& target) {
    HttpCall call;
    call.target = target;
    call.host = host_;
    return httpCall(port_, call);
}

HttpResponse ServerProcess::post(const QByteArray& target, const QByteArray& body,
                                 const QHostAddress& source) {
    HttpCall call;
    call.method = "POST";
    call.target = target;
    call.body = body;
    call.source = source;
    call.host = host_;
    call.headers.emplaceBack("Content-Type", "application/x-www-form-urlencoded");
    return httpCall(port_, call);
}

QByteArray samplePhoto() {
    static const QByteArray jpeg = [] {
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(QColor(200, 120, 40));
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG");
        return data;
    }();
    return jpeg;
}

ScoreRecord sampleRecord(int colourCount, std::int32_t score, const std::string& name) {
    ScoreRecord r;
    r.score = score;
    r.level = levelOfColourCount(colourCount);
    r.countryName = "Poland";
    r.countryCode = "pl";
    r.name = name;
    r.year = "1980";
    const QByteArray photo = samplePhoto();
    r.photo.assign(photo.begin(), photo.end());
    return r;
}

// The score comes from the game that produced the replay, so the two agree when the replay is
// verified.
ScoreRecord playedRecord(int level, std::uint32_t seed, const std::string& name) {
    const RandomGame played = playRandomGame(level, seed, 30);
    ScoreRecord r = sampleRecord(colourCountOfLevel(level), played.score, name);
    r.replay = played.replay;
    return r;
}

// The second argument escapes even the marks that toPercentEncoding would leave alone: "A b-c"
// becomes "A%20b%2Dc".
QByteArray formEncode(const QByteArray& value) {
    // Letters and digits stay; everything else, the space included, is escaped.
    return value.toPercentEncoding(QByteArray(), QByteArray("-._~"));
}

// Keeps the records in the order given and puts mac last; with no records the body is just the mac
// field.
QByteArray uploadBody(const QList<QPair<int, std::string>>& records, const QByteArray& mac) {
    QByteArray body;
    for (const auto& [colours, text] : records) {
        if (!body.isEmpty()) body += '&';
        body += QByteArray::fromStdString(scoreRecordKey(colours)) + '=' +
                formEncode(QByteArray::fromStdString(text));
    }
    if (!body.isEmpty()) body += '&';
    return body + "mac=" + formEncode(mac);
}

ListAnswer parseList(const QByteArray& body) {
    ListAnswer answer;
    QByteArray data = body;
    answer.hasBom = data.startsWith("\xEF\xBB\xBF");
    if (answer.hasBom) data = data.mid(3);
    const QStringList lines = QString::fromUtf8(data).split(u'\n');
    answer.lastLine = lines.back();
    // The last piece is the count, not a row: "1,900,Ala\n42" gives one row and lastLine "42".
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        answer.rows.append(lines[i].split(u','));
    return answer;
}

} // namespace marblix::testing
