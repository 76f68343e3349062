// Uploads checked by their replays: the real server on each backend storing a genuine game as
// verified, refusing forged, cut and foreign replays, and an address's replay budget. (The
// verifier on its own is in server_units_test.cpp.)
#include "score_store.h"
#include "server_harness.h"

#include "core/replay.h"
#include "core/replay_play.h"
#include "core/timers.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <QUrl>

namespace marblix::testing {
namespace {

const QByteArray Mac = "1A2B3C4D";

class VerifiedUploadTest : public ::testing::TestWithParam<Backend> {
  protected:
    void SetUp() override {
        QString whyNot;
        database_ = TestDatabase::create(GetParam(), &whyNot);
        if (!database_) GTEST_SKIP() << whyNot.toStdString();
        ASSERT_TRUE(server_.start(database_->url())) << server_.log().toStdString();
        QString error;
        const auto config = server::parseDatabaseUrl(database_->url(), &error);
        ASSERT_TRUE(config) << error.toStdString();
        // Another instance's view of the same database.
        other_ = std::make_unique<server::ScoreStore>(*config, QStringLiteral("other-instance"));
        ASSERT_TRUE(other_->open(&error)) << error.toStdString();
    }

    static HttpResponse upload(ServerProcess& server, const ScoreRecord& record,
                               const QHostAddress& source = {}) {
        HttpCall call;
        call.method = "POST";
        call.target = "/Score/setScore.php";
        call.body = uploadBody({{colourCountOfLevel(record.level), buildScoreRecord(record)}}, Mac);
        call.source = source;
        call.host = server.host();
        call.headers.emplaceBack("Content-Type", "application/x-www-form-urlencoded");
        call.headers.emplaceBack("Accept-Language", "en");
        return httpCall(server.port(), call);
    }
    // The stored rows of a level as another instance reads them.
    QVector<server::ListedResult> stored(int level) {
        const auto snapshot = other_->loadList(level);
        EXPECT_TRUE(snapshot);
        return snapshot ? snapshot->rows : QVector<server::ListedResult>{};
    }

    std::unique_ptr<TestDatabase> database_;
    ServerProcess server_;
    std::unique_ptr<server::ScoreStore> other_;
};

TEST_P(VerifiedUploadTest, AGenuineGameIsStoredVerifiedAndTheListReadsAsBefore) {
    const ScoreRecord played = playedRecord(0, 1, "Ala");
    ASSERT_EQ(upload(server_, played).body, "ok");
    const auto rows = stored(0);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows[0].verified);
    EXPECT_EQ(rows[0].points, played.score);
    const auto replay = other_->replay(rows[0].id);
    ASSERT_TRUE(replay && *replay);
    EXPECT_EQ((*replay)->text, played.replay);

    // The page says so in words.
    auto page = [this] {
        HttpCall call;
        call.target = "/Score/toplist.php?level=0";
        call.host = server_.host();
        call.headers.emplaceBack("Accept-Language", "en");
        return QString::fromUtf8(httpCall(server_.port(), call).body);
    };
    EXPECT_TRUE(
        page().contains(QStringLiteral("<a class=\"verified\" href=\"replay.php?id=%1\" "
                                       "title=\"Watch the game\"><span aria-hidden=\"true\">"
                                       "\u2713 </span>verified</a>")
                            .arg(rows[0].id)));

    const ListAnswer list = parseList(server_.get("/Score/getScore.php?level=0&m=" + Mac).body);
    ASSERT_EQ(list.rows.size(), 1);
    EXPECT_EQ(list.rows[0].mid(0, 5),
              (QStringList{"1", QString::number(played.score), "Ala", "1980", "pl"}));

    // A better result without a replay replaces it, and is not verified; a worse one with a
    // replay changes nothing.
    ScoreRecord better = sampleRecord(7, played.score + 100, "Ala");
    ASSERT_EQ(upload(server_, better).body, "ok");
    auto after = stored(0);
    ASSERT_EQ(after.size(), 1);
    EXPECT_EQ(after[0].points, better.score);
    EXPECT_FALSE(after[0].verified);
    EXPECT_FALSE(*other_->replay(after[0].id));
    EXPECT_FALSE(page().contains(u"class=\"verified\""));
    ASSERT_EQ(upload(server_, played).body, "ok");
    EXPECT_FALSE(stored(0)[0].verified);
}

// A verified game can be watched: a page with the server's own script, and the positions the
// server's core computed, ending at the game's points.
TEST_P(VerifiedUploadTest, AVerifiedGameCanBeWatched) {
    const ScoreRecord played = playedRecord(0, 7, "Ala");
    ASSERT_EQ(upload(server_, played).body, "ok");
    const auto rows = stored(0);
    ASSERT_EQ(rows.size(), 1);
    const QByteArray id = QByteArray::number(rows[0].id);

    const HttpResponse page = server_.get("/Score/replay.php?id=" + id);
    ASSERT_EQ(page.status, 200);
    EXPECT_TRUE(page.body.contains("<script src=\"replay.js?v="));
    EXPECT_TRUE(page.body.contains("data-source=\"replay.php?id=" + id + "&amp;format=json\""));
    EXPECT_TRUE(page.header("content-security-policy").contains("script-src 'self'"));
    EXPECT_FALSE(
        server_.get("/Score/toplist.php").header("content-security-policy").contains("script-src"))
        << "only the replay page runs a script";
    EXPECT_EQ(server_.get("/Score/replay.js").status, 200);

    const HttpResponse json = server_.get("/Score/replay.php?id=" + id + "&format=json");
    ASSERT_EQ(json.status, 200);
    EXPECT_EQ(json.header("content-type"), "application/json");
    const QJsonObject game = QJsonDocument::fromJson(json.body).object();
    EXPECT_EQ(game.value("points").toInteger(), played.score);
    const QJsonArray positions = game.value("positions").toArray();
    ASSERT_GE(positions.size(), 2);
    const QJsonObject first = positions.first().toObject(), last = positions.last().toObject();
    EXPECT_EQ(first.value("score").toInt(), 0);
    EXPECT_EQ(last.value("score").toInt(), played.score);
    EXPECT_EQ(last.value("cells").toString().size(), 81);
    EXPECT_EQ(last.value("next").toString().size(), 3);
    // The same game's positions come from the core directly too.
    const ReplayRead read = readReplay(played.replay);
    ASSERT_TRUE(read.replay);
    std::string why;
    EXPECT_EQ(replayPositions(*read.replay, &why).size(),
              static_cast<std::size_t>(positions.size()));

    for (const QByteArray& bad :
         {QByteArray("0"), QByteArray("-1"), QByteArray("abc"), QByteArray("999999")})
        EXPECT_EQ(server_.get("/Score/replay.php?id=" + bad).status, 404) << bad.constData();
    // A result without a replay has nothing to watch.
    ASSERT_EQ(upload(server_, sampleRecord(7, played.score + 5, "Ala")).body, "ok");
    EXPECT_EQ(server_.get("/Score/replay.php?id=" + id).status, 404);
    EXPECT_EQ(server_.get("/Score/replay.php?id=" + id + "&format=json").status, 404);
}
// The game knows its own result by machine, name and level: the server sends it on to the
// result's replay page, and only for a verified result of exactly that machine, name and level.
TEST_P(VerifiedUploadTest, TheGameFindsItsOwnVerifiedGameByMachineNameAndLevel) {
    const ScoreRecord played = playedRecord(0, 8, "Łucja Ünal");
    ASSERT_EQ(upload(server_, played).body, "ok");
    ASSERT_EQ(upload(server_, sampleRecord(5, 300, "Łucja Ünal")).body, "ok"); // unverified
    const auto rows = stored(0);
    ASSERT_EQ(rows.size(), 1);
    const QByteArray name = QUrl::toPercentEncoding(QStringLiteral("Łucja Ünal"));

    const HttpResponse found =
        server_.get("/Score/replay.php?m=1a2b3c4d&name=" + name + "&level=0");
    ASSERT_EQ(found.status, 302);
    EXPECT_EQ(found.header("location"), "replay.php?id=" + QByteArray::number(rows[0].id));

    const struct {
        QByteArray query;
        int status;
    } misses[] = {
        {"m=1A2B3C4E&name=" + name + "&level=0", 404},           // another machine
        {"m=&name=" + name + "&level=0", 404},                   // a machine without an address
        {"m=1A2B3C4D&name=%C5%81ucja&level=0", 404},             // another name
        {"m=1A2B3C4D&name=%C5%81UCJA%20%C3%9Cnal&level=0", 404}, // names differ in case
        {"m=1A2B3C4D&name=" + name + "&level=1", 404},           // stored, but unverified
        {"m=1A2B3C4D&name=" + name + "&level=2", 404},           // nothing stored
        {"m=1A2B3C4D&name=&level=0", 404},
        {"m=1A2B3C4D&name=" + name + "&name=" + name + "&level=0", 404},
        {"m=1A2B3C4D&name=" + name + "&level=3", 400},
        {"m=1A2B3C4D&name=" + name, 400},
        {"m=1A2B3C4&name=" + name + "&level=0", 400},
        {"m=1A2B3C4G&name=" + name + "&level=0", 400},
        {"name=" + name + "&level=0", 400},
    };
    for (const auto& miss : misses) {
        const HttpResponse r = server_.get("/Score/replay.php?" + miss.query);
        EXPECT_EQ(r.status, miss.status) << miss.query.constData();
        EXPECT_TRUE(r.header("location").isEmpty()) << miss.query.constData();
    }

    // A better result without a replay is no longer verified: nothing to send the game to.
    ASSERT_EQ(upload(server_, sampleRecord(7, played.score + 5, "Łucja Ünal")).body, "ok");
    EXPECT_EQ(server_.get("/Score/replay.php?m=1A2B3C4D&name=" + name + "&level=0").status, 404);
}

TEST_P(VerifiedUploadTest, ForgedTamperedAndForeignReplaysAreRefusedAndNothingIsStored) {
    const ScoreRecord normal = playedRecord(0, 2);
    const ScoreRecord training = playedRecord(1, 3);
    const ScoreRecord children = playedRecord(2, 4);
    const Replay replay = *readReplay(normal.replay).replay;

    auto withReplay = [](ScoreRecord r, auto change) {
        Replay changed = *readReplay(r.replay).replay;
        change(changed);
        r.replay = writeReplay(changed);
        return r;
    };
    ScoreRecord forgedScore = normal;
    forgedScore.score += 10;
    ScoreRecord foreign = children; // a children's game sent as a normal one
    foreign.level = 0;
    ScoreRecord cut = normal;
    cut.replay.resize(40); // inside its start
    struct Case {
        const char* what;
        ScoreRecord record;
        const char* reason; // the end of the English answer
    };
    const Case cases[] = {
        {"a score the game did not reach", forgedScore, "scores other points."},
        {"a replay of another level", foreign, "is of another level."},
        {"a board of near-lines at the start",
         withReplay(normal,
                    [](Replay& r) {
                        for (std::size_t k = 0; k < 81; ++k)
                            r.start.cells[k] = k % 9 < 4 ? static_cast<uint8_t>(k / 9 % 5 + 1) : 0;
                    }),
         "does not begin with a new game."},
        {"a training game without its clock",
         withReplay(training,
                    [](Replay& r) {
                        r.start.timers[static_cast<std::size_t>(TimerId::TimerTrening)] = {};
                    }),
         "does not begin with a new game."},
        {"a replay that holds fewer inputs than its score needs",
         withReplay(normal,
                    [](Replay& r) {
                        r.length = r.inputs.front().time;
                        r.inputs.clear();
                    }),
         "scores other points."},
        {"a replay that goes on past its game's end",
         withReplay(normal, [](Replay& r) { r.length += 5000; }), "does not end with the game."},
        {"an input the game refuses",
         withReplay(normal,
                    [](Replay& r) {
                        r.inputs.push_back(
                            {r.length, ReplayInput::Kind::Press, *replayButtonIndex("Bonus2")});
                    }),
         "holds a move the game does not take."},
        {"a text cut short", cut, "is damaged."},
    };
    ASSERT_FALSE(replay.inputs.empty());
    int sender = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HttpResponse r =
            upload(server_, c.record, QHostAddress(QStringLiteral("127.0.2.%1").arg(++sender)));
        EXPECT_EQ(r.status, 200);
        const QString body = QString::fromUtf8(r.body);
        EXPECT_TRUE(body.startsWith(u"error: Score WWWScore")) << r.body.toStdString();
        EXPECT_TRUE(body.contains(u"the game's replay")) << r.body.toStdString();
        EXPECT_TRUE(body.endsWith(QString::fromUtf8(c.reason))) << r.body.toStdString();
    }
    for (int level = 0; level < 3; ++level)
        EXPECT_TRUE(stored(level).isEmpty()) << "level " << level;
}

TEST_P(VerifiedUploadTest, RecordsWithoutAReplayAreRefusedWhereReplaysAreRequired) {
    ServerProcess strict;
    ASSERT_TRUE(strict.start(database_->url(), {"--require-replays"}));
    const HttpResponse r = upload(strict, sampleRecord(7, 500, "Ala"));
    EXPECT_EQ(r.body, "error: Score WWWScore7 (7 ball colours) refused: this server takes only "
                      "results with the game's replay.");
    EXPECT_EQ(upload(strict, playedRecord(2, 5)).body, "ok");
    // Unverified uploads are stored where replays are not required.
    EXPECT_EQ(upload(server_, sampleRecord(7, 500, "Ala")).body, "ok");
    EXPECT_EQ(stored(0).size(), 1);
    EXPECT_EQ(stored(2).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, VerifiedUploadTest,
                         ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const auto& info) { return backendName(info.param); });

// One address that has spent its minute of replay CPU time waits; other addresses do not, and
// a replay over the CPU time one replay may take is refused as too costly.
TEST(VerifiedUploadBudget, OneAddressSpendingItsReplayTimeLeavesOthersTheirs) {
    QString whyNot;
    auto database = TestDatabase::create(Backend::Sqlite, &whyNot);
    ASSERT_TRUE(database) << whyNot.toStdString();
    const ScoreRecord quick = playedRecord(0, 6, "A");
    // Ten hours more with the frame counter shown: every frame is drawn, which costs time
    // (about a third of a second; a game like `quick` costs about a hundredth of that).
    ScoreRecord heavy = quick;
    Replay long_ = *readReplay(quick.replay).replay;
    long_.start.showFps = true;
    long_.length += 36'000'000;
    heavy.replay = writeReplay(long_);

    auto send = [](ServerProcess& server, const ScoreRecord& r, const char* source) {
        HttpCall call;
        call.method = "POST";
        call.target = "/Score/setScore.php";
        call.body = uploadBody({{colourCountOfLevel(r.level), buildScoreRecord(r)}}, Mac);
        call.source = QHostAddress(QString::fromLatin1(source));
        call.host = server.host();
        call.headers = {{"Accept-Language", "en"}};
        return httpCall(server.port(), call);
    };
    ServerProcess server;
    ASSERT_TRUE(server.start(database->url(), {"--replay-cpu-ms-per-address", "150"}));
    const HttpResponse spent = send(server, heavy, "127.0.3.1");
    EXPECT_EQ(spent.status, 503) << "stopped at the address's budget: no verdict";
    const HttpResponse waits = send(server, quick, "127.0.3.1");
    EXPECT_EQ(waits.status, 503);
    EXPECT_FALSE(waits.header("retry-after").isEmpty());
    EXPECT_EQ(send(server, quick, "127.0.3.2").body, "ok");
    EXPECT_EQ(server.get("/Score/getScore.php?level=0&m=" + Mac).status, 200);

    ServerProcess stingy;
    ASSERT_TRUE(stingy.start(database->url(), {"--replay-cpu-ms", "150"}));
    EXPECT_EQ(send(stingy, heavy, "127.0.3.3").body,
              "error: Score WWWScore7 (7 ball colours) refused: checking the game's replay would "
              "take too long.");
}

// Two server processes on one PostgreSQL database, as on two machines: a game verified by one
// is listed as verified by the other, which serves its replay as the first does.
TEST(TwoInstancesOnPostgreSQL, ShareTheVerifiedListAndTheReplays) {
    QString whyNot;
    auto database = TestDatabase::create(Backend::Postgres, &whyNot);
    if (!database) GTEST_SKIP() << whyNot.toStdString();
    ServerProcess a, b;
    ASSERT_TRUE(a.start(database->url())) << a.log().toStdString();
    ASSERT_TRUE(b.start(database->url())) << b.log().toStdString();
    auto get = [](ServerProcess& server, const QByteArray& target) {
        HttpCall call;
        call.target = target;
        call.host = server.host();
        call.headers.emplaceBack("Accept-Language", "en");
        return httpCall(server.port(), call);
    };
    // B has served its (empty) lists before the upload: what it serves next it learns from the
    // database.
    ASSERT_EQ(get(b, "/Score/toplist.php?level=0").status, 200);
    ASSERT_TRUE(parseList(get(b, "/Score/getScore.php?level=0&m=" + Mac).body).rows.isEmpty());

    const ScoreRecord played = playedRecord(0, 9, "Ala");
    HttpCall call;
    call.method = "POST";
    call.target = "/Score/setScore.php";
    call.body = uploadBody({{colourCountOfLevel(0), buildScoreRecord(played)}}, Mac);
    call.host = a.host();
    call.headers.emplaceBack("Accept-Language", "en");
    ASSERT_EQ(httpCall(a.port(), call).body, "ok");

    // A knows the result's number from its own page.
    const QByteArray pageA = get(a, "/Score/toplist.php?level=0").body;
    const QByteArray link = "class=\"verified\" href=\"replay.php?id=";
    const qsizetype at = pageA.indexOf(link);
    ASSERT_GE(at, 0) << "A lists the game as verified";
    const QByteArray tail = pageA.mid(at + link.size());
    const QByteArray id = tail.left(tail.indexOf('"'));
    ASSERT_GT(id.toLongLong(), 0);

    // B learns of the change from the database's notice, within moments.
    const QByteArray mark = "<a class=\"verified\" href=\"replay.php?id=" + id + "\"";
    QByteArray pageB;
    const QDeadlineTimer deadline(10'000);
    do {
        pageB = get(b, "/Score/toplist.php?level=0").body;
        if (pageB.contains(mark)) break;
        QThread::msleep(50);
    } while (!deadline.hasExpired());
    EXPECT_TRUE(pageB.contains(mark)) << pageB.toStdString();
    const ListAnswer list = parseList(get(b, "/Score/getScore.php?level=0&m=" + Mac).body);
    ASSERT_EQ(list.rows.size(), 1);
    EXPECT_EQ(list.rows[0].mid(0, 3), (QStringList{"1", QString::number(played.score), "Ala"}));

    for (const QByteArray& target :
         {"/Score/replay.php?id=" + id, "/Score/replay.php?id=" + id + "&format=json"}) {
        SCOPED_TRACE(target.toStdString());
        const HttpResponse fromA = get(a, target), fromB = get(b, target);
        EXPECT_EQ(fromA.status, 200);
        EXPECT_EQ(fromB.status, 200);
        EXPECT_EQ(fromB.header("content-type"), fromA.header("content-type"));
        EXPECT_FALSE(fromB.body.isEmpty());
        EXPECT_EQ(fromB.body, fromA.body);
    }
}

} // namespace
} // namespace marblix::testing
