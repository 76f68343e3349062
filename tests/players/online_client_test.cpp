// The online list against the real marblix-score-server on a loopback port: the Online view's
// window, the upload of best results and the server's answers, and servers that are down,
// silent, failing or answering too much, which must never stop the game.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QHostAddress>
#include <QImage>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "app/main_window.h"
#include "components/qvpngbutton.h"
#include "core/countries.h"
#include "core/game_test_access.h"
#include "core/players/online_list.h"
#include "core/replay.h"
#include "core/score_record.h"
#include "players/online_client.h"
#include "players/player_session.h"
#include "players/settings_registry.h"
#include "players_fixture.h"
#include "test_pictures.h"

namespace marblix::testing {
namespace {

// The real server with an empty SQLite database of its own, on a port the system picks.
class ScoreServer {
  public:
    // Returns true only once the server has logged the port it listens on, so base() is usable
    // straight afterwards. It returns false when the temporary folder could not be made, the
    // program does not start within ten seconds, it exits early, or it stays silent for ten
    // seconds.
    bool start() {
        if (!dir_.isValid()) return false;
        process_.setProgram(QStringLiteral(MARBLIX_SCORE_SERVER));
        // The listening line comes on standard error, and waitForReadyRead() waits on the current
        // read channel only. Without this the loop below would wait for standard output.
        process_.setReadChannel(QProcess::StandardError);
        // Port 0 lets the system pick a free port, so runs side by side do not collide. The real
        // number is then known only from the server's log.
        process_.setArguments({QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"),
                               QStringLiteral("--database"), dir_.filePath("scores.sqlite"),
                               QStringLiteral("--upload-limit"), QStringLiteral("0")});
        process_.start();
        if (!process_.waitForStarted(10000)) return false;
        static const QRegularExpression listening(
            QStringLiteral("listening on 127\\.0\\.0\\.1:(\\d+)"));
        // Output is gathered over all reads and matched as a whole, because one read may stop
        // before the port is reached.
        QByteArray log;
        // The ten seconds apply to each wait for new output, not to the whole start. A server that
        // keeps logging other lines first is still waited for.
        while (process_.state() == QProcess::Running && process_.waitForReadyRead(10000)) {
            log += process_.readAllStandardError();
            const auto match = listening.match(QString::fromUtf8(log));
            if (match.hasMatch()) {
                port_ = match.captured(1).toUShort();
                return true;
            }
        }
        return false;
    }
    // Asks the server to end and waits up to ten seconds for it, so that a request made afterwards
    // meets a closed port and not a server still shutting down.
    void stop() {
        process_.terminate();
        process_.waitForFinished(10000);
    }
    // Ends a server that a test left running. The body runs before the members are destroyed, so
    // the process is gone before dir_ removes the folder that holds its database.
    ~ScoreServer() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(10000);
        }
    }
    // Ends with a slash: the tests append paths such as "Score/toplist.php" to it directly.
    QString base() const { return QStringLiteral("http://127.0.0.1:%1/").arg(port_); }

  private:
    QTemporaryDir dir_;
    QProcess process_;
    // Stays 0 until start() has read the real port from the log.
    quint16 port_ = 0;
};

// A tiny HTTP server for answers the real one never gives: it records every request and
// answers each with the canned reply, or never answers when the reply is empty.
class FakeServer {
  public:
    // Read when a request is complete, not when the server is made, so a test may set or change it
    // between requests or while one is under way.
    QByteArray reply;
    // When set, answers each request in place of the canned reply.
    std::function<QByteArray(const QByteArray& request)> respond;
    // Whole requests, head and body, in order of arrival. A request is added before the answer is
    // chosen, so those left without an answer count too.
    QList<QByteArray> requests;

    // Runs in the test's own thread: these slots are called only while an event loop turns, which
    // happens while the client under test waits for its answer.
    FakeServer() {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            // One newConnection signal may stand for several waiting connections, so the queue is
            // emptied until it gives null.
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                // Each connection has its own buffer, owned by the lambda below. It goes away with
                // the connection, when the socket is destroyed.
                auto buffer = std::make_shared<QByteArray>();
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                    *buffer += socket->readAll();
                    // A request may arrive in pieces. Until the blank line that ends the head is
                    // there, the slot returns and the next readyRead goes on with the same buffer.
                    const qsizetype end = buffer->indexOf("\r\n\r\n");
                    if (end < 0) return;
                    static const QRegularExpression length(
                        QStringLiteral("content-length: *(\\d+)"),
                        QRegularExpression::CaseInsensitiveOption);
                    const auto match = length.match(QString::fromLatin1(buffer->left(end)));
                    // A request without a Content-Length, such as the GET for the list, counts as
                    // having no body and is complete at the blank line.
                    const qsizetype bodySize = match.hasMatch() ? match.captured(1).toLong() : 0;
                    // The 4 is the blank line's own "\r\n\r\n". With a head of 200 bytes and a
                    // body of 50, the request is complete at 254 bytes.
                    if (buffer->size() < end + 4 + bodySize) return;
                    requests.append(*buffer);
                    buffer->clear();
                    const QByteArray answer = respond ? respond(requests.last()) : reply;
                    if (answer.isEmpty()) return; // keeps the caller waiting
                    socket->write(answer);
                    // The socket closes only after the answer has been written out. That close is
                    // also what ends a canned answer that gives neither a length nor chunks.
                    socket->disconnectFromHost();
                });
            }
        });
    }
    QString base() const {
        return QStringLiteral("http://127.0.0.1:%1/").arg(server_.serverPort());
    }
    // Builds a correctly framed answer, with the length taken from the body. Each line in
    // `headers` must bring its own "\r\n", because the blank line that ends the head follows
    // directly.
    static QByteArray answer(const QByteArray& status, const QByteArray& body,
                             const QByteArray& headers = {}) {
        return "HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\nContent-Length: " +
               QByteArray::number(body.size()) + "\r\nConnection: close\r\n" + headers + "\r\n" +
               body;
    }

  private:
    QTcpServer server_;
};

// Runs a game session on a registry in memory, with an OnlineScores whose message boxes, questions
// and browser are replaced by recorders. Tests point it at a server with setServer(), then either
// send records with send() or let the game fetch the list through showOnline(), and read what was
// recorded.
class OnlineTest : public ::testing::Test {
  protected:
    MemoryRegistry registry;
    std::unique_ptr<Session> run = std::make_unique<Session>(registry, 7);
    // Built from run->players, so it must stay declared after `run`: it is then made later and
    // destroyed earlier.
    OnlineScores online{run->players};
    std::vector<QString> messages; // "caption|text" of every box shown
    std::vector<QString> questions;
    std::vector<QString> opened;
    bool answerYes = false;

    void SetUp() override {
        testState(run->game).messages.fillDefaults();
        run->start("PL");
        // A fixed identifier makes the requests predictable: the tests compare it literally in the
        // form body and in the addresses.
        online.MacId = QStringLiteral("1A2B3C4D");
        online.showMessage = [this](const QString& text, const QString& caption) {
            // Caption and text are joined by a bar, so a box without a caption gives a string that
            // starts with the bar.
            messages.push_back(caption + u'|' + text);
        };
        online.askYesNo = [this](const QString& text, const QString& caption) {
            questions.push_back(caption + u'|' + text);
            // No is the default answer, so an upload that succeeds opens no page unless the test
            // sets answerYes.
            return answerYes;
        };
        online.browseUrl = [this](const QString& url) {
            opened.push_back(url);
            return true;
        };
        // Ties the game's own Online view to the client under test. Without it the click in
        // showOnline() would not reach the server set on `online`.
        run->players.fetchOnline = [this](ScoreList& list, int score) {
            return online.ScoreFromNet(list, score);
        };
    }
    Game& game() { return run->game; }

    // A best-result record as the game writes it, for the level of `colours`.
    static std::string record(int score, int colours, const std::string& name) {
        ScoreRecord r;
        r.score = score;
        r.level = levelOfColourCount(colours);
        // The index is used unchecked below, so the code must be one that the country table knows.
        // The name it leads to, "Poland", is the one the upload test expects in the form body.
        const int country = findCountryByCode("pl");
        r.countryName = Countries()[static_cast<std::size_t>(country)].name;
        r.countryCode = "pl";
        r.name = name;
        r.year = "1990";
        r.photo = {0xFF, 0xD8, 0xFF, 0xD9};
        return buildScoreRecord(r);
    }
    // Player 1 holds exactly these records and sends them as the computer `mac`.
    OnlineScores::Upload send(const std::vector<std::pair<int, std::string>>& records,
                              const QString& mac = QStringLiteral("1A2B3C4D")) {
        // Clears what an earlier call stored, or its records would be sent again with the new
        // ones. A pair {5, text} then becomes the value WWWScore5, and an empty list leaves the
        // player with nothing to send.
        registry.eraseKey("1");
        for (const auto& [colours, text] : records)
            registry.setText("1", "WWWScore" + std::to_string(colours), text);
        online.MacId = mac;
        return online.BtnSendScoreClick();
    }
    // The Online view chosen with this score on the board.
    void showOnline(int score, int level = 0) {
        // Level and score must be set before the click, because the click itself starts the fetch,
        // which asks for that level and picks the window by that score.
        testState(game()).Level = level;
        testState(game()).Punkty.Tag = score;
        rules(game()).BtnListClick(1);
    }
    // Checks the two buttons as well as the view, so a fallback that changed the list but left the
    // Online button pressed does not pass.
    bool fellBackToAll() {
        return game().state().scores.view == ScoreView::All && game().state().BtnListALL.Down &&
               !game().state().BtnListOnline.Down;
    }
    std::string onlineLabel(const std::string& count) { return "Liczba osób Online:  " + count; }
};

// Gives each test a real server of its own with an empty database, so places and counts depend
// only on what that test uploads.
class RealServerTest : public OnlineTest {
  protected:
    ScoreServer server;
    void SetUp() override {
        OnlineTest::SetUp();
        // A failure here ends SetUp, and the test body is then not run, so no test goes on against
        // a server that is not there.
        ASSERT_TRUE(server.start());
        online.setServer(server.base());
    }
    // 25 computers with 2500, 2400, … 100 points on the normal level; "P1" is the best.
    void seedNormalLevel() {
        // The points fall by 100 with each step: i = 0 gives P1 with 2500, i = 12 gives P13 with
        // 1300, i = 24 gives P25 with 100.
        for (int i = 0; i < 25; ++i) {
            // Eight uppercase hexadecimal digits, filled with zeros: i = 9 gives 0000000A. Every
            // upload comes from a different computer, so the server lists 25 entries.
            const QString mac = QStringLiteral("%1").arg(i + 1, 8, 16, QLatin1Char('0')).toUpper();
            ASSERT_EQ(send({{7, record(2500 - 100 * i, 7, "P" + std::to_string(i + 1))}}, mac),
                      OnlineScores::Upload::Sent);
        }
        // Each successful sending asked whether to see the top list. Those questions belong to the
        // seeding and not to the test that follows.
        questions.clear();
    }
    std::vector<std::string> shownNames() {
        std::vector<std::string> names;
        // The ten shown rows are ScoreRows[1] to ScoreRows[10]. As the checks below show, field 0
        // holds the place, 1 the name, 2 the points and 4 the country code.
        for (int i = 1; i <= 10; ++i)
            names.push_back(game().state().scores.ScoreRows[static_cast<std::size_t>(i)].field[1]);
        return names;
    }
    // The ten names expected in a window that starts at this place: names(4) is P4 to P13.
    static std::vector<std::string> names(int first) {
        std::vector<std::string> out;
        for (int i = 0; i < 10; ++i)
            out.push_back("P" + std::to_string(first + i));
        return out;
    }
};

TEST_F(RealServerTest, TheOnlineWindowFollowsTheScore) {
    seedNormalLevel();

    showOnline(5000); // beats the best: the top ten
    EXPECT_EQ(game().state().scores.view, ScoreView::Online);
    EXPECT_TRUE(game().state().LOnline.Visible);
    EXPECT_EQ(shownNames(), names(1));
    EXPECT_EQ(game().state().scores.ScoreRows[1].field[0], "1");
    EXPECT_EQ(game().state().scores.ScoreRows[1].field[2], "2500");
    EXPECT_EQ(game().state().scores.ScoreRows[1].field[4], "pl");
    EXPECT_EQ(game().state().LOnline.Caption, onlineLabel("25"));
    EXPECT_EQ(game().state().scores.Row, 0);

    showOnline(1250); // beats row 13 (1200 points): the ten rows above it
    EXPECT_EQ(game().state().scores.view, ScoreView::Online);
    // P13 has 2500 - 12 * 100 = 1300 points and P14 has 1200, so 1250 belongs right behind P13.
    // The ten rows above that place are P4 to P13.
    EXPECT_EQ(shownNames(), names(4));
    EXPECT_EQ(game().state().scores.Row, 9);

    // The lowest entry, P25, has 100 points, so 50 beats nobody.
    showOnline(50); // below every row: no window, the ALL view instead
    EXPECT_TRUE(fellBackToAll());
    EXPECT_EQ(game().state().LOnline.Caption, onlineLabel("???"));
    // The busy flag must be given back after a fetch without a window too, or the next fetch would
    // be refused.
    EXPECT_FALSE(online.NetBusy);
}

TEST_F(RealServerTest, ARecordWithOnlyFiveColoursArrivesWithItsNameIntact) {
    // The ampersand would split the form body if it were not escaped, and the Polish letters take
    // several bytes each, so a wrong encoding anywhere on the way shows in the comparison below.
    const std::string name = "Zażółć & Gęślą Jaźń";
    answerYes = true;
    ASSERT_EQ(send({{5, record(777, 5, name)}}), OnlineScores::Upload::Sent);
    EXPECT_TRUE(messages.empty());
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], QStringLiteral("Info|Wyniki Wysłane - Chcesz zobaczyć Top Liste?"));
    // Yes opens the top-list page of the chosen country and the level.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], server.base() + QStringLiteral("Score/toplist.php?country=pl&level=0"));

    // The list of level 1 holds the name exactly as sent. One row is no full window, but
    // the entries read before the answer ran out stay.
    testState(game()).Level = 1;
    EXPECT_FALSE(online.ScoreFromNet(testState(game()).scores, 1000));
    EXPECT_EQ(game().state().scores.ScoreRows[1].field[1], name);
    EXPECT_EQ(game().state().scores.ScoreRows[1].field[2], "777");
    // The records stay for another sending.
    EXPECT_TRUE(registry.valueExists("1", "WWWScore5"));
}

TEST_F(RealServerTest, ARefusedUploadShowsTheServersReasonOnly) {
    // A five-colour record sent as the seven-colour one does not check.
    EXPECT_EQ(send({{7, record(500, 5, "Ala")}}), OnlineScores::Upload::Refused);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].startsWith(u'|')) << messages[0].toStdString(); // no caption
    // The server marks a refusal with this prefix. It is for the client only, and the box shows
    // what follows it.
    EXPECT_FALSE(messages[0].contains(QStringLiteral("error:")));
    // The bar between caption and text is counted here, so this asks for a real reason and not
    // just an empty box.
    EXPECT_GT(messages[0].size(), 5);
    EXPECT_TRUE(questions.empty());
    EXPECT_TRUE(opened.empty());
}

TEST_F(RealServerTest, NoRecordsToSend) {
    // With no pairs, send() only erases the player's key, so there is no WWWScore value to upload.
    EXPECT_EQ(send({}), OnlineScores::Upload::NoRecords);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], QStringLiteral("Info|Aby wysłać Swoje wyniki musisz wpisać się na "
                                          "pierwszym miejscu w swojej grze"));
}

TEST_F(RealServerTest, AStoppedServerMeansTheAllViewAndAnUploadError) {
    seedNormalLevel();
    // Loads a good window first, so that the test sees a working Online view being given up and
    // not one that never opened.
    showOnline(5000);
    ASSERT_EQ(game().state().scores.view, ScoreView::Online);
    const std::string label = game().state().LOnline.Caption;

    server.stop();
    testState(game()).Punkty.Tag = 6000; // above the window: fetched again
    rules(game()).Kursor_Na_Wynik();
    EXPECT_TRUE(fellBackToAll());
    // The count line no longer counts: it says that the world list is offline.
    EXPECT_NE(game().state().LOnline.Caption, label);
    EXPECT_EQ(game().state().LOnline.Caption, "Lista Online niedostępna");
    EXPECT_TRUE(game().state().LOnline.Visible);

    messages.clear();
    EXPECT_EQ(send({{7, record(100, 7, "Ala")}}), OnlineScores::Upload::Failed);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0],
              QStringLiteral("Błąd|Błąd podczas wysyłania wyniku - spróbuj ponownie później"));
}

// The own table's row of the uploaded best result of the current level offers watching that
// game, and only where the row is that result and its record carries a replay.
TEST_F(OnlineTest, TheOwnTableOffersWatchingTheUploadedGameOnItsRow) {
    ScoreList& list = testState(game()).scores;
    const auto table = [&list](std::initializer_list<std::pair<int, int>> rows) {
        // Clears the rows of the case before, which could otherwise match when the new table is
        // shorter.
        list.emptyRows();
        int r = 0;
        for (const auto& [points, colours] : rows) {
            // Columns 2 and 3 of the table hold points and colour count. The row index starts at 0
            // here, unlike in ScoreRows, and moves on in the next statement.
            list.Lista[2][static_cast<std::size_t>(r)] = formatPoints(points);
            list.Lista[3][static_cast<std::size_t>(r++)] = std::to_string(colours);
        }
    };
    const auto withReplay = [](int points, int colours) {
        // Takes a finished record apart and builds it again with a replay added, so the other
        // fields stay exactly as record() made them.
        ScoreRecord r = parseScoreRecord(record(points, colours, "Ala Ma"), colours).record;
        r.replay = std::string(ReplayTag) + "AAAA";
        return buildScoreRecord(r);
    };
    // The whole address is compared: the computer's identifier, the name with its space escaped as
    // %20, and the level. No server is set in this test, so the host is the client's default one.
    const QString watched =
        QStringLiteral("http://127.0.0.1:8080/Score/replay.php?m=1A2B3C4D&name=Ala%20Ma&level=0");
    // The two expectations are separate. ownReplayRow() depends on the view and on a row with the
    // same points and colours, while openOwnReplay() depends on the stored record alone. So a
    // record may open although no row is offered, and a matching row gives its index although the
    // record has no replay to open.
    struct Case {
        const char* what;
        std::string record; // WWWScore7 of player 1
        std::initializer_list<std::pair<int, int>> rows;
        ScoreView view;
        int row; // the row offered, or -1
        bool opens;
    } cases[] = {
        {"the best seven-colour row",
         withReplay(300, 7),
         {{500, 5}, {300, 7}, {200, 7}},
         ScoreView::One,
         1,
         true},
        {"another view", withReplay(300, 7), {{300, 7}}, ScoreView::All, -1, true},
        {"the row is not the uploaded result",
         withReplay(350, 7),
         {{300, 7}},
         ScoreView::One,
         -1,
         true},
        {"no row of the level", withReplay(300, 7), {{300, 5}}, ScoreView::One, -1, true},
        {"a record without a replay",
         record(300, 7, "Ala Ma"),
         {{300, 7}},
         ScoreView::One,
         0,
         false},
    };
    // In the first case row 0 has more points but five colours. The uploaded result is 300 points
    // with seven colours, so the match is row 1, counted from 0.
    for (const Case& c : cases) {
        registry.eraseKey("1");
        registry.setText("1", "WWWScore7", c.record);
        // Level 0 is the one played with seven colours, the level that WWWScore7 belongs to.
        testState(game()).Level = 0;
        table(c.rows);
        list.view = c.view;
        opened.clear();
        EXPECT_EQ(online.ownReplayRow(), c.row) << c.what;
        EXPECT_EQ(online.openOwnReplay(), c.opens) << c.what;
        EXPECT_EQ(opened, c.opens ? std::vector<QString>{watched} : std::vector<QString>{})
            << c.what;
    }
}

TEST_F(OnlineTest, TheRequestCarriesTheGamesHeadersAndTheFormBody) {
    FakeServer fake;
    fake.reply = FakeServer::answer("200 OK", "ok");
    online.setServer(fake.base());
    ASSERT_EQ(send({{5, record(10, 5, "A&B")}}), OnlineScores::Upload::Sent);
    ASSERT_EQ(fake.requests.size(), 1);
    const QByteArray request = fake.requests[0];
    EXPECT_TRUE(request.startsWith("POST /Score/setScore.php HTTP/1.1\r\n"));
    EXPECT_TRUE(request.contains("User-Agent: Mozilla/4.0 (compatible; ICS)\r\n"));
    EXPECT_TRUE(
        request.contains("Accept: image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*\r\n"));
    EXPECT_TRUE(request.contains("Content-Type: application/x-www-form-urlencoded\r\n"));
    // The game's language, so that the server's refusals read in it.
    EXPECT_TRUE(request.contains("Accept-Language: " + QLocale().bcp47Name().toLatin1() + "\r\n"));
    // Skips the blank line itself, so `body` starts at the first field name.
    const QByteArray body = request.mid(request.indexOf("\r\n\r\n") + 4);
    EXPECT_TRUE(body.startsWith("WWWScore5=10%7C1%7C5.0%7CPoland%7Cpl%7CA%26B%7C1990%7C"))
        << body.toStdString();
    EXPECT_TRUE(body.endsWith("&mac=1A2B3C4D"));
    // The only bare ampersand is the one before "mac"; the one in the name "A&B" has become %26.
    EXPECT_EQ(body.count('&'), 1);

    fake.requests.clear();
    showOnline(1000, 2);
    ASSERT_EQ(fake.requests.size(), 1); // one click, one request: "ok" is no list
    EXPECT_TRUE(fake.requests[0].startsWith("GET /Score/getScore.php?level=2&m=1A2B3C4D HTTP"));
    EXPECT_TRUE(fellBackToAll());
}

TEST_F(OnlineTest, AnUploadAnsweredWithoutOkFailsWithTheErrorBox) {
    // "okay" shows that an answer merely starting with "ok" does not count, and the page stands
    // for a network that answers in the server's place, with a good status.
    const QByteArray bodies[] = {"", "<html><body>Sign in</body></html>", "okay"};
    for (const QByteArray& body : bodies) {
        FakeServer fake;
        fake.reply = FakeServer::answer("200 OK", body);
        online.setServer(fake.base());
        messages.clear();
        EXPECT_EQ(send({{7, record(100, 7, "Ala")}}), OnlineScores::Upload::Failed)
            << body.toStdString();
        ASSERT_EQ(messages.size(), 1u) << body.toStdString();
        EXPECT_EQ(messages[0],
                  QStringLiteral("Błąd|Błąd podczas wysyłania wyniku - spróbuj ponownie później"));
    }
}

TEST_F(OnlineTest, AServerThatFailsNeverStopsTheGame) {
    struct Case {
        const char* what;
        QByteArray reply;
    };
    // A complete, usable list: eleven rows, then a line with the number of players. It is sent
    // with the error statuses too, so only the status can be the reason for refusing it there.
    const QByteArray list = "1,500,A,1980,pl,d\n2,400,B,1980,pl,d\n3,300,C,1980,pl,d\n"
                            "4,200,D,1980,pl,d\n5,100,E,1980,pl,d\n6,90,F,1980,pl,d\n"
                            "7,80,G,1980,pl,d\n8,70,H,1980,pl,d\n9,60,I,1980,pl,d\n"
                            "10,50,J,1980,pl,d\n11,40,K,1980,pl,d\n12\n";
    // The size case is one byte past 1024 * 1024, the smallest body that goes over the limit.
    const std::vector<Case> cases = {
        {"an error status", FakeServer::answer("500 Internal Server Error", list)},
        {"not found", FakeServer::answer("404 Not Found", list)},
        {"more than 1 MB", FakeServer::answer("200 OK", QByteArray(1024 * 1024 + 1, 'x'))},
        {"garbage", FakeServer::answer("200 OK", QByteArray("\x01\x02,zz,\xff\n\n", 8))},
    };
    for (const Case& c : cases) {
        FakeServer fake;
        fake.reply = c.reply;
        online.setServer(fake.base());
        // Empties the list left by the previous case, so nothing loaded earlier can satisfy this
        // fetch.
        testState(game()).scores.reset();
        EXPECT_FALSE(online.ScoreFromNet(testState(game()).scores, 1000)) << c.what;
        EXPECT_FALSE(online.NetBusy) << c.what;
        // The request did arrive, so the failure comes from the answer and not from a connection
        // that was never made.
        EXPECT_FALSE(fake.requests.isEmpty()) << c.what;
        showOnline(1000);
        EXPECT_TRUE(fellBackToAll()) << c.what;
    }

    // Redirections lead on and on: five are followed, the sixth is not.
    FakeServer redirecting;
    int furthest = 0;
    // Every answer points one hop further. The first request has no hop and counts as 0. Following
    // five redirections asks for hops 1 to 5, and a sixth would ask for hop 6.
    redirecting.respond = [&](const QByteArray& request) {
        static const QRegularExpression hopPattern(QStringLiteral("hop=(\\d+)"));
        // Only the request line, up to the first carriage return, is searched, so no header that
        // repeats an address can be taken for the hop.
        const auto match =
            hopPattern.match(QString::fromLatin1(request.left(request.indexOf('\r'))));
        const int hop = match.hasMatch() ? match.captured(1).toInt() : 0;
        furthest = std::max(furthest, hop);
        return FakeServer::answer(
            "302 Found", "",
            "Location: /Score/getScore.php?hop=" + QByteArray::number(hop + 1) + "\r\n");
    };
    online.setServer(redirecting.base());
    EXPECT_FALSE(online.ScoreFromNet(testState(game()).scores, 1000));
    EXPECT_EQ(furthest, 5);

    // The same list with a good status is shown.
    FakeServer good;
    good.reply = FakeServer::answer("200 OK", list);
    online.setServer(good.base());
    EXPECT_TRUE(online.ScoreFromNet(testState(game()).scores, 1000));
    // The score of 1000 beats every row, so the window is the first ten and its last name is J;
    // the eleventh row, K, is not shown.
    EXPECT_EQ(game().state().scores.ScoreRows[10].field[1], "J");
    // The count is the list's last line, 12, and not the number of rows sent, which is 11.
    EXPECT_EQ(game().state().LOnline.Caption, onlineLabel("12"));
}

TEST_F(OnlineTest, ASilentServerTimesOutWhileTheGameGoesOnAndASecondFetchIsRefused) {
    FakeServer silent; // accepts and never answers
    online.setServer(silent.base());
    online.Http.timeoutMs = 500;

    // Starts as true, so only a nested fetch that really ran and was refused can turn it to false.
    bool nestedResult = true;
    bool busyMeanwhile = false;
    // The timer cannot fire before an event loop turns, and the first one to turn is inside the
    // fetch started below. So the lambda runs in the middle of that fetch.
    QTimer::singleShot(0, [&] {
        busyMeanwhile = online.NetBusy;
        nestedResult = online.ScoreFromNet(testState(game()).scores, 1000);
    });
    QSignalSpy running(&online, &OnlineScores::fetchRunning);
    showOnline(1000);
    EXPECT_TRUE(busyMeanwhile); // the timer ran while the request waited
    EXPECT_FALSE(nestedResult);
    // One request, so one wait before the ALL view takes over; the count line says that the
    // world list is offline.
    EXPECT_EQ(silent.requests.size(), 1);
    EXPECT_TRUE(fellBackToAll());
    EXPECT_TRUE(game().state().LOnline.Visible);
    EXPECT_EQ(game().state().LOnline.Caption, "Lista Online niedostępna");
    // The refused nested fetch sends no signal of its own, or there would be more than these two.
    ASSERT_EQ(running.size(), 2); // the window saw the fetch start and end
    EXPECT_TRUE(running[0][0].toBool());
    EXPECT_FALSE(running[1][0].toBool());
    EXPECT_FALSE(online.NetBusy);

    EXPECT_EQ(send({{7, record(100, 7, "Ala")}}), OnlineScores::Upload::Failed);
    ASSERT_FALSE(messages.empty());
    EXPECT_TRUE(messages.back().startsWith(QStringLiteral("Błąd|")));
}

TEST_F(OnlineTest, AnUploadSucceedsOnlyOnATwoHundredAnswer) {
    struct Case {
        const char* status;
        OnlineScores::Upload expected;
    };
    // A login asked for by the server or a proxy is no answer: nobody logs in here.
    const std::vector<Case> cases = {
        {"200 OK", OnlineScores::Upload::Sent},
        {"401 Unauthorized", OnlineScores::Upload::Failed},
        {"407 Proxy Authentication Required", OnlineScores::Upload::Failed},
        {"403 Forbidden", OnlineScores::Upload::Failed},
        {"500 Internal Server Error", OnlineScores::Upload::Failed},
    };
    for (const Case& c : cases) {
        FakeServer fake;
        // Both login challenges go with every status, the good one included, and the body is "ok"
        // each time. Only the status line tells the cases apart.
        fake.reply = FakeServer::answer(c.status, "ok",
                                        "WWW-Authenticate: Basic realm=\"x\"\r\n"
                                        "Proxy-Authenticate: Basic realm=\"x\"\r\n");
        online.setServer(fake.base());
        messages.clear();
        EXPECT_EQ(send({{7, record(100, 7, "Ala")}}), c.expected) << c.status;
        if (c.expected == OnlineScores::Upload::Failed) {
            ASSERT_EQ(messages.size(), 1u) << c.status;
            EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Błąd|"))) << c.status;
        }
    }
}

TEST_F(OnlineTest, ASecondPressWhileAnUploadRunsDoesNothing) {
    FakeServer slow; // answers only the first request, and only after the second press
    online.setServer(slow.base());
    // Long enough for the nested press to happen and the answer to arrive before the upload gives
    // up.
    online.Http.timeoutMs = 5000;
    // The starting value also means "not pressed yet": respond() below waits until the nested
    // press has replaced it with another result.
    OnlineScores::Upload nested = OnlineScores::Upload::Sent;
    // Runs inside the upload's wait, as the second press of the button. The reply is set right
    // after that press returns, so respond() finds it ready when its own wait ends.
    QTimer::singleShot(0, [&] {
        nested = online.BtnSendScoreClick();
        slow.reply = FakeServer::answer("200 OK", "ok");
    });
    slow.respond = [&](const QByteArray&) {
        // Waits for the nested press to have happened before it answers.
        while (nested == OnlineScores::Upload::Sent)
            QCoreApplication::processEvents();
        return slow.reply;
    };
    EXPECT_EQ(send({{7, record(100, 7, "Ala")}}), OnlineScores::Upload::Sent);
    EXPECT_EQ(nested, OnlineScores::Upload::Busy);
    EXPECT_EQ(slow.requests.size(), 1);
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(online.UploadBusy);
    // Once it has ended, the button sends again.
    EXPECT_EQ(online.BtnSendScoreClick(), OnlineScores::Upload::Sent);
    EXPECT_EQ(slow.requests.size(), 2);
}

TEST_F(OnlineTest, ALongRefusalIsCutToABoxThatFitsTheScreen) {
    // Too much in both directions: 3000 letters without a place to break, then 200 short lines.
    // The box must cut the long word into lines and also limit their number.
    QByteArray reason = "error:" + QByteArray(3000, 'x') + ' ';
    for (int i = 0; i < 200; ++i)
        reason += "line " + QByteArray::number(i) + "\n";
    FakeServer fake;
    fake.reply = FakeServer::answer("200 OK", reason);
    online.setServer(fake.base());
    ASSERT_EQ(send({{7, record(100, 7, "Ala")}}), OnlineScores::Upload::Refused);
    ASSERT_EQ(messages.size(), 1u);
    // There is no caption, so the first character is the bar put in by the recorder and is dropped
    // before the lines are measured.
    const QStringList lines = messages[0].mid(1).split(u'\n');
    EXPECT_LE(lines.size(), 20);
    for (const QString& line : lines)
        EXPECT_LE(line.size(), 101);
    EXPECT_TRUE(lines.first().startsWith(QStringLiteral("xxxx")));
    // The cut is marked: the text ends with the ellipsis character U+2026.
    EXPECT_TRUE(messages[0].endsWith(QChar(0x2026)));
}

TEST_F(OnlineTest, TheOnlineCountIsANumberOfAtMostNineDigits) {
    struct Case {
        QByteArray count;
        std::string shown;
    };
    // Nine digits still pass and ten do not. A sign or markup around a number makes the count
    // unknown as well, so no text from the server reaches the label.
    const std::vector<Case> cases = {
        {"42", "42"},  {"999999999", "999999999"},         {"1000000000", "???"},
        {"-5", "???"}, {"<img src=\"/dev/zero\">", "???"}, {"<b>7</b>", "???"},
    };
    // Ends with a line break, so the count added by each case becomes a last line of its own.
    const QByteArray rows = "1,500,A,1980,pl,d\n2,400,B,1980,pl,d\n3,300,C,1980,pl,d\n"
                            "4,200,D,1980,pl,d\n5,100,E,1980,pl,d\n6,90,F,1980,pl,d\n"
                            "7,80,G,1980,pl,d\n8,70,H,1980,pl,d\n9,60,I,1980,pl,d\n"
                            "10,50,J,1980,pl,d\n11,40,K,1980,pl,d\n";
    for (const Case& c : cases) {
        FakeServer fake;
        fake.reply = FakeServer::answer("200 OK", rows + c.count);
        online.setServer(fake.base());
        online.ScoreFromNet(testState(game()).scores, 1000);
        EXPECT_EQ(game().state().LOnline.Caption, onlineLabel(c.shown)) << c.count.toStdString();
    }
}

// A stand-in server on a thread of its own, on raw sockets, for answers that never end: the
// head of each answer, then one piece sent over and over until the client goes away. It counts
// what it pushed out, so a test sees how much of an endless answer the client took in.
class EndlessServer {
  public:
    // The head is sent once. The piece is then sent again and again, with the pause after each one
    // when it is not 0.
    struct Answer {
        QByteArray head;
        QByteArray repeat;
        int pauseMs = 0; // between two pieces
    };
    // Never more than this, so a client that reads without bound only fails the test.
    static constexpr std::uint64_t Cap = 256ull * 1024 * 1024;

    // The socket is already listening when the constructor returns, so a client may connect at
    // once. The thread starts last, when everything it uses has been set.
    explicit EndlessServer(Answer answer) : answer_(std::move(answer)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 4);
        // The address was bound with port 0, so the port the system chose has to be read back.
        socklen_t size = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~EndlessServer() {
        // The order matters: the thread polls the listener until it has ended, so the listener is
        // closed only after the join. The thread sees the flag soon, since no poll waits longer
        // than 20 ms.
        stop_ = true;
        thread_.join();
        ::close(listener_);
    }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1/").arg(port_); }
    // May be called while the thread is still sending. The total covers heads and pieces of every
    // connection and is never set back.
    std::uint64_t sent() const { return sent_; }
    bool clientLeft() const { return clientLeft_; }

  private:
    // Waits at most 20 ms, so each loop that calls it gets back to looking at stop_. A closed or
    // broken connection also counts as ready, and the recv or send that follows then reports it.
    bool ready(int fd, short events) {
        pollfd p{fd, events, 0};
        return ::poll(&p, 1, 20) > 0;
    }
    // Serves one client after another. It reads up to the end of the request's head, sends the
    // answer's head, then repeats the piece until the client leaves, Cap is reached or the test is
    // over.
    void serve() {
        while (!stop_) {
            if (!ready(listener_, POLLIN)) continue;
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) continue;
            QByteArray request;
            char buffer[4096];
            while (!stop_ && !request.contains("\r\n\r\n")) {
                if (!ready(client, POLLIN)) continue;
                const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
                if (got <= 0) break;
                request.append(buffer, got);
            }
            if (push(client, answer_.head))
                while (!stop_ && sent_ < Cap && push(client, answer_.repeat))
                    if (answer_.pauseMs)
                        std::this_thread::sleep_for(std::chrono::milliseconds(answer_.pauseMs));
            ::close(client);
        }
    }
    // False once the client has closed its side.
    bool push(int fd, const QByteArray& bytes) {
        // A send may take only part of the bytes, so `done` keeps the place and the loop goes on
        // from there.
        qsizetype done = 0;
        while (done < bytes.size()) {
            if (stop_) return false;
            if (!ready(fd, POLLOUT)) continue;
            // MSG_NOSIGNAL turns a write to a closed connection into an error; the signal sent
            // otherwise would end the whole test program. MSG_DONTWAIT keeps the call from
            // blocking when the client stops reading, so stop_ is still seen.
            const ssize_t n =
                ::send(fd, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done),
                       MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
            if (n <= 0) {
                clientLeft_ = true;
                return false;
            }
            done += n;
            sent_ += static_cast<std::uint64_t>(n);
        }
        return true;
    }

    Answer answer_;
    int listener_ = -1;
    quint16 port_ = 0;
    std::thread thread_;
    // These three are shared between the test's thread and the serving thread, hence atomic.
    std::atomic<bool> stop_{false};
    std::atomic<bool> clientLeft_{false};
    std::atomic<std::uint64_t> sent_{0};
};

TEST_F(OnlineTest, AnEndlessAnswerIsCutOffAtItsLimit) {
    const QByteArray piece(16 * 1024, 'x');
    const QByteArray chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    struct Case {
        const char* what;
        EndlessServer::Answer answer;
    };
    // Each case leaves a different part of the answer without an end: the chunks, one chunk, a
    // chunk's size line, the head, or the body. A limit that counted only the decoded body would
    // miss some of them. In the first case 4000 is hexadecimal for 16384, the size of `piece`.
    const std::vector<Case> cases = {
        {"chunk after chunk", {chunked, "4000\r\n" + piece + "\r\n"}},
        {"one chunk without end", {chunked + "FFFFFFFFFFFF\r\n", piece}},
        {"a chunk size without end", {chunked, QByteArray(4096, '0')}},
        {"a head without end", {"HTTP/1.1 200 OK\r\n", "X-Padding: " + piece + "\r\n"}},
        {"a body up to the close", {"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n", piece}},
        {"a length beyond the limit",
         {"HTTP/1.1 200 OK\r\nContent-Length: 1000000000000\r\n\r\n", piece}},
    };
    // What the client may have taken in besides its limit: the sockets' buffers on both sides.
    constexpr std::uint64_t Slack = 16 * 1024 * 1024;
    for (const Case& c : cases) {
        {
            // The inner blocks end each server, and join its thread, before the next one starts,
            // so sent() counts one request's traffic alone.
            EndlessServer server(c.answer);
            online.setServer(server.base());
            testState(game()).scores.reset();
            EXPECT_FALSE(online.ScoreFromNet(testState(game()).scores, 1000)) << c.what;
            EXPECT_FALSE(online.NetBusy);
            EXPECT_LT(server.sent(), HttpClient::DefaultMaxAnswerBytes + Slack) << c.what;
        }
        {
            EndlessServer server(c.answer);
            online.setServer(server.base());
            messages.clear();
            EXPECT_EQ(send({{7, record(100, 7, "Ala")}}), OnlineScores::Upload::Failed) << c.what;
            EXPECT_EQ(messages.size(), 1u) << c.what;
            // The answer to an upload has a limit of its own, separate from the one for the list.
            EXPECT_LT(server.sent(), HttpClient::DefaultMaxPostAnswerBytes + Slack) << c.what;
        }
    }
}

TEST_F(OnlineTest, ATricklingAnswerEndsAtTheTimeOut) {
    // Each piece comes well within any silence allowed; only the whole transfer's time-out
    // can end the request.
    EndlessServer server(
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n", "1\r\nx\r\n", 10});
    online.setServer(server.base());
    // At one byte of content every 10 ms, about 30 bytes come in before the time-out, far too few
    // for a size limit to be what ends the request.
    online.Http.timeoutMs = 300;
    EXPECT_FALSE(online.ScoreFromNet(testState(game()).scores, 1000));
    EXPECT_EQ(send({{7, record(100, 7, "Ala")}}), OnlineScores::Upload::Failed);
}

TEST_F(OnlineTest, AnUploadCountsOnlyOnAWellFramedTwoHundredAnswerToTheFormItself) {
    struct Case {
        const char* what;
        QByteArray reply;
        OnlineScores::Upload expected;
    };
    const QByteArray ok = "HTTP/1.1 200 OK\r\n";
    // In the cases with two lengths the body is "ok...", so a client that simply picked the length
    // 2 would read "ok" and report success. The last case declares 2 + 65538 = 65540 bytes, four
    // more than 64 KB.
    const std::vector<Case> cases = {
        {"a length", ok + "Content-Length: 2\r\n\r\nok", OnlineScores::Upload::Sent},
        {"chunks", ok + "Transfer-Encoding: chunked\r\n\r\n2\r\nok\r\n0\r\n\r\n",
         OnlineScores::Upload::Sent},
        {"up to the close", "HTTP/1.0 200 OK\r\n\r\nok", OnlineScores::Upload::Sent},
        {"the same length twice", ok + "Content-Length: 2\r\nContent-Length: 2\r\n\r\nok",
         OnlineScores::Upload::Sent},
        {"two lengths", ok + "Content-Length: 2\r\nContent-Length: 5\r\n\r\nok...",
         OnlineScores::Upload::Failed},
        {"two lengths in one", ok + "Content-Length: 5, 2\r\n\r\nok...",
         OnlineScores::Upload::Failed},
        {"a length and chunks",
         ok + "Content-Length: 2\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nok\r\n0\r\n\r\n",
         OnlineScores::Upload::Failed},
        {"chunks and a length",
         ok + "Transfer-Encoding: chunked\r\nContent-Length: 2\r\n\r\n2\r\nok\r\n0\r\n\r\n",
         OnlineScores::Upload::Failed},
        {"cut short", ok + "Content-Length: 10\r\n\r\nok", OnlineScores::Upload::Failed},
        {"no last chunk", ok + "Transfer-Encoding: chunked\r\n\r\n2\r\nok\r\n",
         OnlineScores::Upload::Failed},
        {"a length that is no number", ok + "Content-Length: 2x\r\n\r\nok",
         OnlineScores::Upload::Failed},
        {"no HTTP", "ok\r\n\r\n", OnlineScores::Upload::Failed},
        {"ok with padding past 64 KB",
         ok + "Content-Length: 65540\r\n\r\nok" + QByteArray(65538, ' '),
         OnlineScores::Upload::Failed},
    };
    for (const Case& c : cases) {
        FakeServer fake;
        fake.reply = c.reply;
        online.setServer(fake.base());
        messages.clear();
        EXPECT_EQ(send({{7, record(100, 7, "Ala")}}), c.expected) << c.what;
        // A refused answer shows exactly one error box. A success shows none, since it asks a
        // question instead.
        EXPECT_EQ(messages.size(), c.expected == OnlineScores::Upload::Sent ? 0u : 1u) << c.what;
    }

    // A redirection, even to a page that says "ok", is no answer to the form, and the form
    // is not sent anywhere else.
    for (const char* status : {"301 Moved Permanently", "302 Found", "303 See Other",
                               "307 Temporary Redirect", "308 Permanent Redirect"}) {
        FakeServer fake;
        // The target page really answers "ok", so a client that followed the redirection with a
        // GET would report success. The count of one request below shows that it does not try.
        fake.respond = [&](const QByteArray& request) {
            if (request.startsWith("GET /ok ")) return FakeServer::answer("200 OK", "ok");
            return FakeServer::answer(status, "", "Location: /ok\r\n");
        };
        online.setServer(fake.base());
        messages.clear();
        EXPECT_EQ(send({{7, record(100, 7, "Ala")}}), OnlineScores::Upload::Failed) << status;
        EXPECT_EQ(fake.requests.size(), 1) << status;
    }
}

TEST_F(OnlineTest, TheListFollowsARedirectionAndRefusesABadlyFramedAnswer) {
    const QByteArray rows = "1,500,A,1980,pl,d\n2,400,B,1980,pl,d\n3,300,C,1980,pl,d\n"
                            "4,200,D,1980,pl,d\n5,100,E,1980,pl,d\n6,90,F,1980,pl,d\n"
                            "7,80,G,1980,pl,d\n8,70,H,1980,pl,d\n9,60,I,1980,pl,d\n"
                            "10,50,J,1980,pl,d\n11,40,K,1980,pl,d\n12\n";
    FakeServer moved;
    moved.respond = [&](const QByteArray& request) {
        if (request.startsWith("GET /list ")) return FakeServer::answer("200 OK", rows);
        return FakeServer::answer("303 See Other", "", "Location: /list\r\n");
    };
    online.setServer(moved.base());
    EXPECT_TRUE(online.ScoreFromNet(testState(game()).scores, 1000));
    // The first request and the one for /list: unlike an upload, the fetch of the list may be led
    // on.
    EXPECT_EQ(moved.requests.size(), 2);

    FakeServer twoLengths;
    // The first length is the true one and the second contradicts it. The rows are the same good
    // list as above, so the framing alone makes the fetch fail.
    twoLengths.reply = "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(rows.size()) +
                       "\r\nContent-Length: 3\r\n\r\n" + rows;
    online.setServer(twoLengths.base());
    EXPECT_FALSE(online.ScoreFromNet(testState(game()).scores, 1000));
}

// The running game: the score server named by the settings file, the click on the score list,
// and the Online view button of the main window.
TEST(OnlineGame, TheGameUsesTheServerOfTheSettingsFile) {
    ScoreServer server;
    ASSERT_TRUE(server.start());
    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("Marblix.conf"));
    {
        SettingsRegistry file(settings);
        file.setText(RootKey, ScoreServerValue, server.base().toStdString());
        // The file must be written and closed before the session below is made from the same path,
        // or the session would not find the server's address in it.
        ASSERT_TRUE(file.close());
    }
    auto form = std::make_unique<TForm1>(testPictures());
    form->FormCreate();
    testState(form->game()).SoundOn = false;
    auto session = std::make_unique<PlayerSession>(
        form.get(), form->game(), testPictures(), [&form] { form->syncFromModel(); }, settings,
        dir.filePath(QStringLiteral("data")));
    form->attachPlayers(session.get());
    session->FormCreate(QStringLiteral("PL"));
    form->show();
    EXPECT_EQ(session->online().server(), server.base());

    std::vector<QString> opened;
    // Replaced before the first click, so the click is recorded and no browser starts.
    session->online().browseUrl = [&opened](const QString& url) {
        opened.push_back(url);
        return true;
    };
    QWidget* list = nullptr;
    // The list widget is found by its class name among the form's children, so renaming that class
    // breaks this test at the check below.
    for (QWidget* child : form->findChildren<QWidget*>())
        if (qstrcmp(child->metaObject()->className(), "ScoreListWidget") == 0) list = child;
    ASSERT_NE(list, nullptr);
    QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(20, 20));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], server.base() + QStringLiteral("Score/toplist.php?country=pl&level=0"));

    // An empty world list has no window: the ALL view, and the count unknown.
    testState(form->game()).messages.fillDefaults();
    testState(form->game()).Punkty.Tag = 1000; // above every row shown: the window is fetched again
    QTest::mouseClick(form->button(QStringLiteral("BtnListOnline")), Qt::LeftButton, {},
                      QPoint(5, 5));
    EXPECT_EQ(form->game().state().scores.view, ScoreView::All);
    EXPECT_EQ(form->game().state().LOnline.Caption, "Liczba osób Online:  ???");
    // The session was given pointers and references to the form and its game, so it has to go
    // first.
    session.reset();
    form.reset();
}

TEST(OnlinePhoto, UserImagetoStrIsAn80By80JpegInUppercaseHexadecimal) {
    // Twice as wide as high, to show that the result is 80 by 80 whatever the shape of the photo.
    QImage photo(200, 100, QImage::Format_RGB32);
    photo.fill(QColor(200, 30, 30));
    const QString hex = UserImagetoStr(photo);
    ASSERT_FALSE(hex.isEmpty());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^([0-9A-F]{2})+$")).match(hex).hasMatch());
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(QByteArray::fromHex(hex.toLatin1()), "JPG"));
    EXPECT_EQ(decoded.size(), QSize(80, 80));
    const QColor middle = decoded.pixelColor(40, 40);
    // JPEG does not keep colours exactly, so a difference of up to 8 is allowed.
    EXPECT_NEAR(middle.red(), 200, 8);
    EXPECT_NEAR(middle.green(), 30, 8);
}

TEST(OnlinePhoto, TheMachineIdentifierIsEmptyOrEightHexadecimalDigits) {
    // Whether there is an identifier depends on the machine that runs the test, so only its form
    // can be checked.
    const QString id = GetMAC();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^([0-9A-F]{8})?$")).match(id).hasMatch())
        << id.toStdString();
}

TEST(OnlineAddress, OnlyWebAddressesAreOpened) {
    // The last address has an accepted scheme but no host, and is refused for that.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "ftp://h/x", "http://"})
        EXPECT_FALSE(openWebAddress(QString::fromLatin1(url))) << url;
}

} // namespace
} // namespace marblix::testing
