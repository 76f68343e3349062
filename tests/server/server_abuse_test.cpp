// The real server under clients that break the rules or hold on: strict framing, deadlines,
// connection caps, the body budget, invisible names, a busy database, the online count,
// escaped logs, a second instance on the same port, IPv6 clients and running out of file
// descriptors. The HTTP side is the same whatever the database, so these run on SQLite.
#include "server_harness.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpSocket>
#include <QThread>

#include <iostream>
#include <memory>
#include <vector>

namespace marblix::testing {
namespace {

const QByteArray Mac = "1A2B3C4D";
constexpr int ConnectionGraceMs = 1000; // the server's grace for a connection that just opened

// SetUp() prepares only the database. Starting the server is left to the test, because options and
// the file limit have to be known before the process exists.
class AbuseTest : public ::testing::Test {
  protected:
    // A fatal failure here keeps the test body from running, so the tests may use database_
    // without checking it.
    void SetUp() override {
        QString whyNot;
        database_ = TestDatabase::create(Backend::Sqlite, &whyNot);
        ASSERT_TRUE(database_) << whyNot.toStdString();
    }
    // Arguments are given as they would stand on a command line, each option name followed by its
    // value as a separate string. Call it after setFileLimit() where a test uses both.
    void startServer(const QStringList& args = {}) {
        ASSERT_TRUE(server_.start(database_->url(), args)) << server_.log().toStdString();
    }
    // A failed case shows what the server said (a sanitizer's report included).
    void TearDown() override {
        if (HasFailure()) std::cerr << "--- server log\n" << server_.log().toStdString() << "---\n";
    }
    // Builds a form with one valid record under key 7, the key whose results list() reads back as
    // level 0. With the default machine, a second upload under the same name competes with the
    // first for one row instead of adding another.
    QByteArray goodUpload(std::int32_t score, const std::string& name,
                          const QByteArray& mac = Mac) {
        return uploadBody({{7, buildScoreRecord(sampleRecord(7, score, name))}}, mac);
    }
    ListAnswer list(const QByteArray& machine = Mac, const QHostAddress& source = {}) {
        HttpCall call;
        call.target = "/Score/getScore.php?level=0&m=" + machine;
        call.source = source;
        const HttpResponse r = httpCall(server_.port(), call);
        EXPECT_EQ(r.status, 200);
        return parseList(r.body);
    }
    // A connection that has sent what it was given and then waits.
    std::unique_ptr<QTcpSocket> holdOpen(const QByteArray& sent, const QHostAddress& source = {}) {
        // The caller owns the connection: destroying the pointer closes it, which is why tests
        // keep these sockets in named variables or vectors for as long as they should count.
        auto socket = std::make_unique<QTcpSocket>();
        // Binding has to come before connecting, as it fixes the source address that the
        // per-address limits go by.
        if (!source.isNull()) socket->bind(source);
        socket->connectToHost(server_.host(), server_.port());
        // Success means that the kernel finished the handshake. The server may not have accepted
        // the connection yet, so a test that needs it accepted must wait for some other sign.
        EXPECT_TRUE(socket->waitForConnected(5000));
        if (!sent.isEmpty()) {
            socket->write(sent);
            // No event loop runs here, so written bytes stay in the socket's buffer until a wait
            // call pushes them out.
            socket->waitForBytesWritten(5000);
        }
        return socket;
    }
    static bool closedByServer(QTcpSocket& socket, int withinMs = 5000) {
        // Checked first, because waitForDisconnected() returns false for a socket that is already
        // unconnected.
        if (socket.state() == QAbstractSocket::UnconnectedState) return true;
        socket.readAll();
        // The state is looked at again after a failed wait: the close may have been noticed while
        // reading, and the wait then reports false although the connection is gone.
        return socket.waitForDisconnected(withinMs) ||
               socket.state() == QAbstractSocket::UnconnectedState;
    }

    // Members are destroyed in reverse order, so server_ goes before the database it works on.
    // Keep this order.
    std::unique_ptr<TestDatabase> database_;
    ServerProcess server_;
};

// Each case has a connection to itself and must get a 400, an error text and a close. The close
// matters as much as the status: once the framing is in doubt, nobody can say where the next
// request begins, and leftover body bytes could be taken for one.
TEST_F(AbuseTest, MalformedFramingAnswers400IsLoggedAndNothingIsProcessed) {
    startServer();
    // The body is a valid upload, so a server that settled for one reading of the bad framing
    // would store a row, and the empty list below would show it.
    const QByteArray body = goodUpload(1000, "Ala");
    const QByteArray length = QByteArray::number(body.size());
    // Ends after the Host line without the blank line, so that each case can add its own framing
    // headers and close the header block itself.
    const QByteArray post = "POST /Score/setScore.php HTTP/1.1\r\nHost: x\r\n";
    struct Case {
        const char* what;
        QByteArray request;
    };
    // Length and chunked come in both orders, so the refusal cannot depend on which header is seen
    // first. "chunked twice" sends a correctly chunked body, leaving the repeated header as the
    // only error. The huge chunk size has more than sixteen hex digits, past 64 bits; its low
    // digits are all zero, so arithmetic that wrapped would read it as the final, empty chunk.
    const Case cases[] = {
        {"two different lengths", post + "Content-Length: " + length + "\r\nContent-Length: " +
                                      QByteArray::number(body.size() + 1) + "\r\n\r\n" + body},
        {"length and chunked",
         post + "Content-Length: " + length + "\r\nTransfer-Encoding: chunked\r\n\r\n" + body},
        {"chunked and length",
         post + "Transfer-Encoding: chunked\r\nContent-Length: " + length + "\r\n\r\n" + body},
        {"chunked twice",
         post + "Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n\r\n" +
             QByteArray::number(body.size(), 16) + "\r\n" + body + "\r\n0\r\n\r\n"},
        {"other transfer coding", post + "Transfer-Encoding: gzip\r\n\r\n" + body},
        {"malformed chunk size",
         post + "Transfer-Encoding: chunked\r\n\r\nzz\r\n" + body + "\r\n0\r\n\r\n"},
        {"overflowing chunk size", post +
                                       "Transfer-Encoding: chunked\r\n\r\n"
                                       "1000000000000000000000\r\n" +
                                       body + "\r\n0\r\n\r\n"},
        {"negative length", post + "Content-Length: -5\r\n\r\n" + body},
        {"overflowing length", post + "Content-Length: 999999999999999999999999\r\n\r\n" + body},
        {"length with a sign", post + "Content-Length: +" + length + "\r\n\r\n" + body},
        {"no version", "GET /Score/getScore.php?level=0&m=" + Mac + "\r\n\r\n"},
        {"unknown protocol", "GET /Score/getScore.php?level=0 HTTQ/1.1\r\nHost: x\r\n\r\n"},
        {"space in the target", "GET /Score/get Score.php HTTP/1.1\r\nHost: x\r\n\r\n"},
        {"control byte in the method", "G\x01T / HTTP/1.1\r\nHost: x\r\n\r\n"},
        {"header without a colon", post + "Content-Length " + length + "\r\n\r\n" + body},
        {"space before the colon", post + "Content-Length : " + length + "\r\n\r\n" + body},
    };
    for (const Case& c : cases) {
        const HttpResponse r = rawCall(server_.port(), c.request);
        EXPECT_EQ(r.status, 400) << c.what;
        EXPECT_TRUE(r.body.startsWith("error: ")) << c.what;
        EXPECT_TRUE(r.closedByServer) << c.what;
    }
    EXPECT_TRUE(list().rows.isEmpty()) << "no upload was stored";
    // The log line of the list() call just made comes after those of the refused requests, so once
    // it is there the 400 lines can be counted.
    const QByteArray log = server_.waitForLog(" GET /Score/getScore.php?level=0&m=* 200 ");
    EXPECT_GE(log.count(" 400 "), static_cast<qsizetype>(std::size(cases))) << log.toStdString();
    // The "no version" case carries the identifier in a target that was refused, so this covers
    // malformed requests as well as the answered list.
    EXPECT_FALSE(log.contains(Mac)) << "the machine identifier never reaches the log";

    // The same upload framed properly, in one piece and in chunks, is stored.
    EXPECT_EQ(rawCall(server_.port(),
                      post + "Content-Length: " + length + "\r\nConnection: close\r\n\r\n" + body)
                  .body,
              "ok");
    // Beats the 1000 stored just before for the same machine and name. "ok" alone would prove
    // little, since a worse result gets it too; the 2000 in the list shows that the chunks were
    // put together correctly.
    const QByteArray better = goodUpload(2000, "Ala");
    // An odd size leaves the extra byte to the second chunk: 601 bytes go as 300 (12c in hex) and
    // 301 (12d).
    const qsizetype half = better.size() / 2;
    EXPECT_EQ(
        rawCall(server_.port(), post + "Transfer-Encoding: chunked\r\nConnection: close\r\n\r\n" +
                                    QByteArray::number(half, 16) + "\r\n" + better.left(half) +
                                    "\r\n" + QByteArray::number(better.size() - half, 16) + "\r\n" +
                                    better.mid(half) + "\r\n0\r\n\r\n")
            .body,
        "ok");
    // value() gives an empty default for an index out of range, so an empty list fails the
    // comparison instead of crashing the test. Column 0 is the place, column 1 the score.
    EXPECT_EQ(list().rows.value(0).value(1), "2000");
}

TEST_F(AbuseTest, ControlCharactersFromRequestsAreEscapedInTheLog) {
    startServer();
    // Carries terminal sequences in the method and the target, which would recolour or ring the
    // terminal of whoever reads the log if they were written raw.
    rawCall(server_.port(), "G\x1b[31mET /\x07 HTTP/1.1\r\n\r\n");
    rawCall(server_.port(), QByteArray("POST\x1b]0;x\x07 /Score/setScore.php HTTP/1.1\r\n"
                                       "Content-Length: 99999999\r\n\r\n"));
    rawCall(server_.port(), "POST /Score/setScore.php HTTP/1.1\r\nContent-Length: "
                            "99999999\r\nConnection: close\r\n\r\n");
    // Only the last request has a readable request line and so gets as far as the size check. Its
    // 413 therefore also tells that the two before it have been logged.
    const QByteArray log = server_.waitForLog(" 413 ");
    EXPECT_TRUE(log.contains("G\\x1b[31mET")) << log.toStdString();
    EXPECT_TRUE(log.contains(" POST /Score/setScore.php 413 ")) << log.toStdString();
    // The cast matters where char is signed: byte 0xC5 of a UTF-8 letter would be -59 and fail the
    // comparison, while as unsigned it is 197 and passes.
    for (const char c : log)
        EXPECT_TRUE(c == '\n' || (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f))
            << "raw byte " << int(c) << " in the log";
}

TEST_F(AbuseTest, HeadAnswersWhereGetDoesWithoutTheBody) {
    startServer();
    for (const QByteArray& target :
         {QByteArray("/Score/getScore.php?level=0&m=" + Mac), QByteArray("/Score/toplist.php"),
          QByteArray("/Score/toplist.css"), QByteArray("/Score/flags/pl.png")}) {
        // Fetched first, to have something to compare with. For the list, both calls name the same
        // machine, so the online count at the end of the body does not grow between them.
        const HttpResponse get = server_.get(target);
        ASSERT_EQ(get.status, 200) << target.toStdString();
        HttpCall head;
        head.method = "HEAD";
        head.target = target;
        const HttpResponse r = httpCall(server_.port(), head);
        EXPECT_EQ(r.status, 200) << target.toStdString();
        // HEAD announces the length that GET would send, although no body follows.
        EXPECT_EQ(r.header("content-length").toLongLong(), get.body.size()) << target.toStdString();
        EXPECT_EQ(r.header("content-type"), get.header("content-type"));
        EXPECT_TRUE(r.body.isEmpty()) << target.toStdString();
    }
    HttpCall head;
    head.method = "HEAD";
    head.target = "/Score/setScore.php";
    // GET is refused on the upload path, so HEAD is refused there too.
    EXPECT_EQ(httpCall(server_.port(), head).status, 405);
}

TEST_F(AbuseTest, RequestsThatTakeTooLongAreCutOffWhateverTheyTrickle) {
    startServer(
        {"--header-timeout-ms", "300", "--request-timeout-ms", "600", "--idle-timeout-ms", "300"});
    // Headers that never end, a byte at a time: every byte arrives well within any idle
    // time, but the request as a whole has its deadline.
    auto trickler = holdOpen("GET /Score/getScore.php?level=0");
    bool cut = false;
    // Gives up after 100 rounds of up to 50 ms, about 5 seconds, while the header deadline is 300
    // ms; the cut is expected after some six rounds.
    for (int i = 0; i < 100 && !cut; ++i) {
        trickler->write("&");
        trickler->waitForBytesWritten(1000);
        // The 50 ms wait serves as the pause between two bytes and as the check for a close.
        cut = trickler->waitForDisconnected(50) ||
              trickler->state() == QAbstractSocket::UnconnectedState;
    }
    EXPECT_TRUE(cut) << "the header deadline closed the connection";

    // A body that stops half-way.
    auto halfBody = holdOpen("POST /Score/setScore.php HTTP/1.1\r\nContent-Length: 100\r\n\r\n"
                             "mac=");
    // The headers are complete and 4 of the 100 announced bytes have come, so this connection
    // waits at a later stage than the trickler did.
    EXPECT_TRUE(closedByServer(*halfBody));
    // Nothing at all, and idle after an answer.
    auto silent = holdOpen({});
    EXPECT_TRUE(closedByServer(*silent));
    auto idle = holdOpen("GET /Score/toplist.css HTTP/1.1\r\n\r\n");
    // The answer must arrive first; otherwise the close below could be that of a request never
    // served. Without "Connection: close", HTTP/1.1 leaves the connection open, so it is the idle
    // time that ends it.
    EXPECT_TRUE(idle->waitForReadyRead(5000));
    EXPECT_TRUE(closedByServer(*idle));

    EXPECT_EQ(list().lastLine, "1") << "and the server still answers";
}

TEST_F(AbuseTest, AClientOverItsConnectionCapPushesOutItsOwnLongestWaiting) {
    startServer({"--max-connections-per-address", "4", "--max-connections", "6"});
    std::vector<std::unique_ptr<QTcpSocket>> idle;
    for (int i = 0; i < 4; ++i)
        idle.push_back(holdOpen({}));
    // Once they have waited past the grace a new connection gets, a fifth connection from the
    // same address gets through; the oldest waiting one goes.
    QThread::msleep(ConnectionGraceMs + 100);
    EXPECT_EQ(list().lastLine, "1");
    EXPECT_TRUE(closedByServer(*idle.front()));

    // Other addresses fill the total; a newcomer still gets through, pushing out whoever
    // waited longest.
    std::vector<std::unique_ptr<QTcpSocket>> others;
    for (int i = 0; i < 6; ++i)
        others.push_back(holdOpen({}, QHostAddress(QStringLiteral("127.0.2.%1").arg(i + 1))));
    EXPECT_EQ(list(Mac, QHostAddress(QStringLiteral("127.0.3.1"))).lastLine, "1");
}

// Many people behind one address (a campus behind NAT) at the same moment: a connection over
// the cap waits for the next place its address frees, and is told to come back in a moment when
// none frees in time: an answer, never a reset.
TEST_F(AbuseTest, ConnectionsOverTheCapQueueForAPlaceOrGetAnAnswer) {
    startServer({"--max-connections-per-address", "4"});
    const QByteArray request = "GET /Score/getScore.php?level=0&m=" + Mac +
                               " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";
    std::vector<std::unique_ptr<QTcpSocket>> fresh;
    for (int i = 0; i < 4; ++i)
        fresh.push_back(holdOpen({}));
    // A place frees while it waits: served.
    auto queued = holdOpen(request);
    QThread::msleep(200);
    fresh.pop_back();
    QByteArray answer;
    while (queued->waitForReadyRead(3000))
        answer += queued->readAll();
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 200")) << answer.left(200).toStdString();

    // None frees in time: told to come back in a moment.
    fresh.push_back(holdOpen({}));
    const HttpResponse r = server_.get("/Score/getScore.php?level=0&m=" + Mac);
    EXPECT_EQ(r.status, 503);
    EXPECT_EQ(r.header("retry-after"), "1");
    EXPECT_TRUE(r.body.startsWith("error: "));
}

TEST_F(AbuseTest, ThousandsOfSlowConnectionsDoNotLockOutOtherClients) {
    // Like 1100 slow connections against the usual limit of 1024 files, scaled down.
    server_.setFileLimit(256);
    startServer();
    // No cap is given as an option, so the server works one out from its file limit: 192 for 256
    // files, which leaves 64 descriptors for everything else.
    EXPECT_TRUE(server_.log().contains("at most 192 connections")) << server_.log().toStdString();
    std::vector<std::unique_ptr<QTcpSocket>> slow;
    for (int i = 0; i < 300; ++i) {
        // From one address and from many.
        const QHostAddress source =
            i % 2 ? QHostAddress()
                  : QHostAddress(QStringLiteral("127.0.4.%1").arg(i / 2 % 250 + 1));
        slow.push_back(holdOpen("GET /Score/getScore.php?level=0&m=", source));
        // Probes after 50, 100 and so on up to 300 connections, thus on both sides of the cap of
        // 192.
        if (i % 50 == 49) {
            EXPECT_EQ(list().lastLine, "1") << "after " << i + 1;
        }
    }
    EXPECT_EQ(list().lastLine, "1");
    EXPECT_EQ(server_.post("/Score/setScore.php", goodUpload(500, "Ala")).body, "ok");
}

TEST_F(AbuseTest, AcceptingRestsInsteadOfSpinningWhenDescriptorsRunOut) {
    // A cap above the file limit: accepting runs out of descriptors.
    server_.setFileLimit(48);
    // With both caps far above 48, the server has no reason to push anyone out, and the
    // descriptors are what runs out.
    startServer({"--max-connections", "1000", "--max-connections-per-address", "1000"});
    std::vector<std::unique_ptr<QTcpSocket>> held;
    // Connecting succeeds even past the limit, because the kernel completes handshakes and queues
    // them before the server accepts.
    for (int i = 0; i < 80; ++i)
        held.push_back(holdOpen({}));
    server_.waitForLog("accepting paused");
    // Fatal, since measuring the CPU time says nothing unless accepting has really paused.
    ASSERT_TRUE(server_.log().contains("accepting paused")) << server_.log().toStdString();

    // Sums user and system time over all threads of the server process, so it does not matter
    // which of them would spin.
    auto cpuTicks = [this] {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(server_.pid()));
        if (!stat.open(QIODevice::ReadOnly)) return -1LL;
        // The program name stands in parentheses and may contain spaces, so the text is cut after
        // it first. What remains starts with a space, which makes element 0 empty and element 1
        // the third field of the file; elements 12 and 13 are thus fields 14 and 15.
        const QList<QByteArray> fields = stat.readAll().split(')').value(1).split(' ');
        return fields.value(12).toLongLong() + fields.value(13).toLongLong(); // utime + stime
    };
    const long long before = cpuTicks();
    QThread::msleep(1000);
    const long long used = cpuTicks() - before;
    // A thread spinning on accept would burn the whole second (100 ticks).
    EXPECT_LT(used, 50) << "ticks of CPU in one second";

    // Closing the client ends lets the server free its descriptors, which it needs before it can
    // accept the next call.
    held.clear();
    EXPECT_EQ(list().lastLine, "1") << "accepting resumed";
}

TEST_F(AbuseTest, BodiesStillArrivingShareABoundedBudgetThatIsGivenBack) {
    startServer({"--body-memory-kb", "1024"});
    // The budget goes by the announced length, not by what has arrived: three such requests send
    // about 600 000 bytes, which would fit in 1 048 576, but announce 1 350 000, which does not.
    const QByteArray head = "POST /Score/setScore.php HTTP/1.1\r\nContent-Length: 450000\r\n\r\n";
    const QByteArray half(200'000, 'a');
    auto first = holdOpen(head + half);
    auto second = holdOpen(head + half);
    // Both are held (900 000 bytes of 1 MB); a third does not fit and is refused at once.
    EXPECT_EQ(list().lastLine, "1"); // the server has taken in the first two
    const HttpResponse third = rawCall(server_.port(), head + half);
    EXPECT_EQ(third.status, 503);
    EXPECT_TRUE(third.body.startsWith("error: "));

    first.reset();
    second.reset();
    // Given back when they leave: a full upload of the same size fits again.
    HttpResponse r;
    // The server notices the closed sockets in its own time, so the upload is repeated for up to
    // 50 rounds with pauses of 50 ms.
    for (int attempt = 0; attempt < 50 && r.status != 200; ++attempt) {
        // Comes to 450 005 bytes, which cannot fit beside both earlier bodies. The field x is not
        // one the server knows, hence a 200 with an error text once the body has been read.
        r = server_.post("/Score/setScore.php", "mac=" + Mac + "&x=" + QByteArray(449'990, 'b'));
        if (r.status != 200) QThread::msleep(50);
    }
    EXPECT_EQ(r.status, 200);
    EXPECT_TRUE(r.body.startsWith("error: ")) << "read, and refused for what it says";
}

TEST_F(AbuseTest, TwoClientsSendingHalfBodiesLeaveRoomForEveryoneElse) {
    // 4 MB in all, 1 MB for each address: what two abusers can hold leaves half for the rest.
    startServer({"--body-memory-kb", "4096"});
    const QByteArray head = "POST /Score/setScore.php HTTP/1.1\r\nContent-Length: 450000\r\n\r\n";
    const QByteArray half(200'000, 'a');
    std::vector<std::unique_ptr<QTcpSocket>> held;
    for (const char* abuser : {"127.0.6.1", "127.0.6.2"}) {
        const QHostAddress from{QString::fromLatin1(abuser)};
        held.push_back(holdOpen(head + half, from));
        held.push_back(holdOpen(head + half, from));
        EXPECT_EQ(list(Mac, from).lastLine, "1"); // both bodies taken in
        HttpCall third;
        third.method = "POST";
        third.target = "/Score/setScore.php";
        third.body = QByteArray(450'000, 'a');
        third.source = from;
        EXPECT_EQ(httpCall(server_.port(), third).status, 503) << abuser << ": over its share";
    }
    HttpCall honest;
    honest.method = "POST";
    honest.target = "/Score/setScore.php";
    honest.body = goodUpload(10, "Ala");
    honest.source = QHostAddress(QStringLiteral("127.0.6.3"));
    const HttpResponse r = httpCall(server_.port(), honest);
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "ok");
}

TEST_F(AbuseTest, RandomMachineIdentifiersFromOneAddressCountOnlyAFew) {
    startServer({"--machines-per-address", "3"});
    // Sends 20 different identifiers of eight hex digits, from 10000000 to 10000013.
    for (int i = 0; i < 20; ++i)
        list(QByteArray::number(0x10000000 + i, 16).toUpper());
    // Mac is a further identifier from the same address, so this very call is answered without
    // being counted.
    EXPECT_EQ(list().lastLine, "3") << "the first three count";
    // The allowance is per address: a new address adds its machine to the shared count, making 4.
    EXPECT_EQ(list("ABCDEF01", QHostAddress(QStringLiteral("127.0.5.1"))).lastLine, "4");
    // Uploads count their machine: they carry valid records and are rate-limited.
    EXPECT_EQ(server_.post("/Score/setScore.php", goodUpload(10, "Ala", "CAFEF00D")).body, "ok");
    // The upload's machine came from the address that had used up its three, and is counted all
    // the same.
    EXPECT_EQ(list().lastLine, "5");
}

TEST_F(AbuseTest, ABusyDatabaseStallsNeitherTheListNorThePage) {
    // Bounds how long an upload waits for the database before it is answered with 503.
    startServer({"--store-timeout-ms", "300"});
    // This row and the page fetched next are what the server can later answer from memory, so both
    // must come before the lock is taken.
    ASSERT_EQ(server_.post("/Score/setScore.php", goodUpload(700, "Ala")).body, "ok");
    ASSERT_EQ(server_.get("/Score/toplist.php?country=pl&level=0").status, 200);

    // Another process holds the write lock: the server's next write waits its busy time-out.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("lock"));
    // Drops the seven characters ahead of the file path, as the SQLite driver wants the bare path.
    db.setDatabaseName(database_->url().mid(7));
    ASSERT_TRUE(db.open());
    {
        // The query lives in a block of its own because it must be gone before its connection is
        // removed below.
        QSqlQuery lock(db);
        // Takes the write lock at once instead of at the first change, and keeps it until the
        // ROLLBACK.
        ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")))
            << lock.lastError().text().toStdString();
        ASSERT_TRUE(lock.exec(QStringLiteral("DELETE FROM presence")));

        const HttpResponse upload = server_.post("/Score/setScore.php", goodUpload(900, "Bartek"));
        EXPECT_EQ(upload.status, 503) << "not stored in time: said so at once";
        EXPECT_TRUE(upload.body.startsWith("error: "));
        // The database thread still waits for the lock; these come from memory meanwhile.
        EXPECT_EQ(list("0BADF00D").rows.size(), 1);
        EXPECT_EQ(server_.get("/Score/toplist.php?level=0").status, 200);
        EXPECT_EQ(server_.get("/Score/toplist.php?country=pl&level=0").status, 200);
        EXPECT_EQ(server_.get("/Score/toplist.css").status, 200);
        // Undoes the DELETE along with releasing the lock, so the online machines stay as they
        // were.
        lock.exec(QStringLiteral("ROLLBACK"));
    }
    db.close();
    // The handle is let go before removeDatabase(), since Qt warns about a connection that is
    // still in use.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("lock"));
    EXPECT_EQ(server_.post("/Score/setScore.php", goodUpload(900, "Bartek")).body, "ok");
    // Two rows, whatever became of the upload answered with 503: machine, name and score are the
    // same as in the repeated one, so they share a row.
    EXPECT_EQ(list().rows.size(), 2);
}

TEST_F(AbuseTest, ASecondInstanceOnTheSamePortFailsLoudly) {
    // Several threads serve the port in the first instance, yet a second process must not be able
    // to join them.
    startServer({"--threads", "3"});
    // Uses the same database and the port that the system picked for the first instance, so only
    // the port stands in its way.
    ServerProcess second;
    EXPECT_FALSE(
        second.start(database_->url(), {}, QStringLiteral("127.0.0.1:%1").arg(server_.port())));
    EXPECT_TRUE(second.log().contains("cannot listen")) << second.log().toStdString();
    EXPECT_EQ(list().lastLine, "1") << "the first one still answers";
}

TEST_F(AbuseTest, Ipv6ClientsAreLimitedLikeOthers) {
    // Calls start() directly because startServer() takes no listening address. The brackets part
    // the IPv6 address from the port, and port 0 lets the system choose a free one.
    ASSERT_TRUE(server_.start(database_->url(), {"--upload-limit", "2"}, QStringLiteral("[::1]:0")))
        << server_.log().toStdString();
    // Makes sure that the calls below really go over IPv6; over IPv4 they would prove nothing new.
    ASSERT_EQ(server_.host(), QHostAddress(QHostAddress::LocalHostIPv6));
    EXPECT_EQ(server_.post("/Score/setScore.php", goodUpload(10, "Ala")).body, "ok");
    EXPECT_EQ(server_.post("/Score/setScore.php", goodUpload(20, "Ala")).body, "ok");
    EXPECT_EQ(server_.post("/Score/setScore.php", goodUpload(30, "Ala")).status, 429);
    // Reading the list does not draw on the upload allowance, so it works after the 429.
    EXPECT_EQ(server_.get("/Score/getScore.php?level=0&m=" + Mac).status, 200);
}

TEST_F(AbuseTest, InvisibleNamesAreRefused) {
    startServer();
    // The first three show nothing at all: a space, a zero-width space, a word joiner with a
    // no-break space. The others hide a direction mark, a byte order mark or a noncharacter among
    // visible letters. The last literal is split because a hex escape swallows the hex digits
    // after it, and the A of "Ala" is one.
    const std::string names[] = {" ",
                                 "\u200B",
                                 "\u2060\u00A0",
                                 "\u202EAla",
                                 "A\xEF\xBB\xBF"
                                 "la",
                                 "\xEF\xBF\xBE"
                                 "Ala"};
    int sender = 0;
    for (const std::string& name : names) {
        // The game's record builder mends such names; the server is sent them as they are.
        std::string record = buildScoreRecord(sampleRecord(7, 100, "X"));
        // Searching with both separators finds the name as a whole field, not an X inside some
        // other one.
        record.replace(record.find("|X|"), 3, "|" + name + "|");
        const HttpResponse r =
            server_.post("/Score/setScore.php", uploadBody({{7, record}}, Mac),
                         QHostAddress(QStringLiteral("127.0.6.%1").arg(++sender)));
        EXPECT_TRUE(r.body.startsWith("error: ")) << name;
    }
    EXPECT_TRUE(list().rows.isEmpty());
}

} // namespace
} // namespace marblix::testing
