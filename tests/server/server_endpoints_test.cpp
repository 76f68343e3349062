// The real server on a free loopback port, on each database backend: the list, the upload
// with every refusal, the top-list page, photos, flags, limits and a clean stop.
#include "server_harness.h"

#include <gtest/gtest.h>

#include <iostream>

#include <brotli/decode.h>
#include <zlib.h>

#include <QDate>
#include <QImage>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace marblix::testing {
namespace {

// Runs a score server process for each test and checks it from outside, by HTTP answers, log text
// and exit status. The fixture creates a database for the backend under test and starts the server
// on its URL, so what one test uploads never reaches another. Uploads carry records keyed by a
// number of colours, while the lists are asked for by a level from 0 to 2; the tests tie 7 colours
// to level 0 and 5 to level 1. Two small decoders unpack compressed pages so that they can be
// compared with the plain ones.
const QByteArray Mac = "1A2B3C4D";

class ScoreServerTest : public ::testing::TestWithParam<Backend> {
  protected:
    // Runs before each test body. Both the skip and the failed assertion return from here at once,
    // and the test body is then not run, so tests may take a running server for granted.
    void SetUp() override {
        QString whyNot;
        // A null result means that this backend cannot be used here; the reason goes into the skip
        // message, and the tests for the other backend still run.
        database_ = TestDatabase::create(GetParam(), &whyNot);
        if (!database_) GTEST_SKIP() << whyNot.toStdString();
        ASSERT_TRUE(server_.start(database_->url())) << server_.log().toStdString();
    }
    // Prints the server's log only for a failed test. A skipped test has no failure, so it prints
    // nothing.
    void TearDown() override {
        if (HasFailure()) std::cerr << "--- server log\n" << server_.log().toStdString() << "---\n";
    }

    // Sends several records in one request. Each pair holds the number for the form field's name
    // and the record's text, given apart so that a test can make the two disagree.
    HttpResponse upload(const QList<QPair<int, std::string>>& records,
                        const QByteArray& mac = Mac) {
        return server_.post("/Score/setScore.php", uploadBody(records, mac));
    }
    // Uses the same number of colours for the field name and inside the record, so the two agree.
    HttpResponse uploadOne(int colours, std::int32_t score, const std::string& name,
                           const QByteArray& mac = Mac) {
        return upload({{colours, buildScoreRecord(sampleRecord(colours, score, name))}}, mac);
    }
    ListAnswer list(int level, const QByteArray& machine = Mac) {
        // The status is checked with EXPECT because ASSERT returns without a value and cannot be
        // used in a function that returns one. Parsing goes on even after a wrong status.
        const HttpResponse r =
            server_.get("/Score/getScore.php?level=" + QByteArray::number(level) + "&m=" + machine);
        EXPECT_EQ(r.status, 200);
        return parseList(r.body);
    }

    // Declared before the server so that it is destroyed after it: members go in reverse order,
    // and the server must not outlive the database it has open.
    std::unique_ptr<TestDatabase> database_;
    ServerProcess server_;
};

// The local date as the list writes it, with the day and month padded to two digits: 5 March
// starts with 05-03.
std::string today() {
    return QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")).toStdString();
}

TEST_P(ScoreServerTest, EmptyListIsTheOnlineCountAlone) {
    // Asking for the list already counts the asking machine as online, so the count is 1 and not 0
    // although nothing was uploaded.
    const HttpResponse r = server_.get("/Score/getScore.php?level=0&m=" + Mac);
    ASSERT_EQ(r.status, 200);
    EXPECT_EQ(r.header("content-type"), "text/plain; charset=utf-8");
    // The literal is in two parts on purpose. A hex escape takes in every hex digit that follows,
    // so a 1 written straight after BF would become part of the escape.
    EXPECT_EQ(r.body, "\xEF\xBB\xBF"
                      "1");
}

TEST_P(ScoreServerTest, UploadedRecordsAppearInTheirLevelsLists) {
    // Two records travel in one request and must land in different lists: 7 colours in level 0, 5
    // colours in level 1.
    const HttpResponse r = upload({{7, buildScoreRecord(sampleRecord(7, 1200, "Ala"))},
                                   {5, buildScoreRecord(sampleRecord(5, 700, "Ala"))}});
    ASSERT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "ok");

    const ListAnswer normal = list(0);
    EXPECT_TRUE(normal.hasBom);
    ASSERT_EQ(normal.rows.size(), 1);
    // The columns are place, points, name, year, country code and date. The year and country come
    // from the sample record, the date from the day of the upload.
    EXPECT_EQ(normal.rows[0],
              (QStringList{"1", "1200", "Ala", "1980", "pl", QString::fromStdString(today())}));
    // The upload and the list request used the same identifier, so together they count as one
    // machine.
    EXPECT_EQ(normal.lastLine, "1");

    const ListAnswer training = list(1);
    ASSERT_EQ(training.rows.size(), 1);
    EXPECT_EQ(training.rows[0][1], "700");
    EXPECT_TRUE(list(2).rows.isEmpty());
}

TEST_P(ScoreServerTest, KeepsTheBestResultPerMachineNameAndLevel) {
    ASSERT_EQ(uploadOne(7, 500, "Ala").body, "ok");
    ASSERT_EQ(uploadOne(7, 300, "Ala").body, "ok"); // worse: ignored, still "ok"
    ASSERT_EQ(uploadOne(7, 800, "Bartek").body, "ok");
    ASSERT_EQ(uploadOne(7, 650, "Ala", "CAFEBABE").body, "ok"); // same name, other machine

    ListAnswer answer = list(0);
    ASSERT_EQ(answer.rows.size(), 3);
    // Only the first three columns are compared: place, points and name.
    EXPECT_EQ(answer.rows[0].mid(0, 3), (QStringList{"1", "800", "Bartek"}));
    EXPECT_EQ(answer.rows[1].mid(0, 3), (QStringList{"2", "650", "Ala"}));
    EXPECT_EQ(answer.rows[2].mid(0, 3), (QStringList{"3", "500", "Ala"}));

    ASSERT_EQ(uploadOne(7, 900, "Ala").body, "ok"); // better: replaces the 500
    // The 900 takes the place of the 500 of the same machine and name, so there are still three
    // rows: 900, 800 and 650. The 650 from the other machine is untouched and only moves down to
    // third place.
    answer = list(0);
    ASSERT_EQ(answer.rows.size(), 3);
    EXPECT_EQ(answer.rows[0].mid(0, 3), (QStringList{"1", "900", "Ala"}));
    EXPECT_EQ(answer.rows[2].mid(0, 3), (QStringList{"3", "650", "Ala"}));

    // Equal points: the earlier result keeps the higher place.
    ASSERT_EQ(uploadOne(7, 800, "Celina").body, "ok");
    // The order is now 900 Ala, 800 Bartek, 800 Celina, 650 Ala, so the tie sits in rows 1 and 2.
    answer = list(0);
    EXPECT_EQ(answer.rows[1][2], "Bartek");
    EXPECT_EQ(answer.rows[2][2], "Celina");
}

// A computer with only loopback has no hardware address: the game sends an empty identifier,
// and a player may leave the year empty. Both are stored as empty text, not as nothing.
TEST_P(ScoreServerTest, EmptyMachineIdentifierAndYearAreStored) {
    // Only the year is cleared; the rest of the record stays valid, so nothing else can cause a
    // refusal.
    ScoreRecord noYear = sampleRecord(7, 640, "Bez roku");
    noYear.year.clear();
    ASSERT_EQ(upload({{7, buildScoreRecord(noYear)}}, "").body, "ok");
    ASSERT_EQ(uploadOne(7, 500, "Ala", "").body, "ok");
    // This replacement works only if two empty identifiers compare as equal. In SQL a null does
    // not equal another null, so with nulls the 500 would stay and the list would have three rows.
    ASSERT_EQ(uploadOne(7, 700, "Ala", "").body, "ok"); // better: replaces the 500

    const ListAnswer answer = list(0, "");
    ASSERT_EQ(answer.rows.size(), 2);
    EXPECT_EQ(answer.rows[0].mid(0, 3), (QStringList{"1", "700", "Ala"}));
    // Takes four columns here, so that the empty year is checked too.
    EXPECT_EQ(answer.rows[1].mid(0, 4), (QStringList{"2", "640", "Bez roku", ""}));
}

TEST_P(ScoreServerTest, RefusesBadUploadsAndStoresNothingFromThem) {
    const std::string good = buildScoreRecord(sampleRecord(7, 4321, "Ala"));
    // Returns a copy of the good record with one field changed. Fields are counted from 1 and
    // separated by a bar: for field 3 the loop runs twice and stops just after the second bar. The
    // other fields, the check number among them, stay as they were built.
    auto replaced = [&good](int field, const std::string& value) {
        std::string record = good;
        std::size_t start = 0;
        for (int i = 1; i < field; ++i)
            start = record.find('|', start) + 1;
        // The last field, 11, has no bar after it. The search then gives npos, and the replacement
        // runs to the end of the record.
        const std::size_t end = record.find('|', start);
        return record.replace(start, end == std::string::npos ? std::string::npos : end - start,
                              value);
    };
    // The game never builds a record with an empty name; the server is sent one anyway.
    std::string emptyName5 = buildScoreRecord(sampleRecord(5, 10, "X"));
    // Cuts the name out between its two bars, leaving both bars in place so that the record keeps
    // its number of fields.
    emptyName5.replace(emptyName5.find("|X|"), 3, "||");
    // Both the name and the code belong to real countries, but not to the same one. The record is
    // built after the change, so only the disagreement is wrong with it.
    ScoreRecord german = sampleRecord(7, 4321, "Ala");
    german.countryName = "Germany";
    german.countryCode = "pl";

    // One refused upload: a label for failure messages, the form body, and a text that the answer
    // must contain, whatever its letter case.
    struct Case {
        const char* what;
        QByteArray body;
        const char* reason; // a word of the Polish answer
    };
    // The edited fields are 1 for points, 3 for version, 4 for country, 6 for name, 7 for year and
    // 11 for the photo in hex. Changing the points to 9999 must fail on the check number, but
    // changing them to -5 must be refused for the sign, so the order of the server's checks
    // matters here.
    const Case cases[] = {
        {"malformed record", uploadBody({{7, "4321|0|5.0|Poland"}}, Mac), "11 pól"},
        {"forged check number", uploadBody({{7, replaced(1, "9999")}}, Mac), "kontrolne"},
        {"wrong level for the key", uploadBody({{5, good}}, Mac), "poziom"},
        {"unknown country", uploadBody({{7, replaced(4, "Atlantis")}}, Mac), "kraj"},
        {"country name and code disagree", uploadBody({{7, buildScoreRecord(german)}}, Mac),
         "kraj"},
        {"bad hex", uploadBody({{7, replaced(11, "FFD8XY")}}, Mac), "szesnastkowo"},
        {"odd hex", uploadBody({{7, replaced(11, "FFD8F")}}, Mac), "szesnastkowo"},
        {"photo not a JPEG", uploadBody({{7, replaced(11, "89504E47")}}, Mac), "JPEG"},
        {"name too long", uploadBody({{7, replaced(6, std::string(31, 'x'))}}, Mac), "imię"},
        {"empty name", uploadBody({{7, replaced(6, "")}}, Mac), "imię"},
        {"five-character year", uploadBody({{7, replaced(7, "19800")}}, Mac), "rok"},
        {"other version", uploadBody({{7, replaced(3, "4.2")}}, Mac), "wersja"},
        {"negative score", uploadBody({{7, replaced(1, "-5")}}, Mac), "nieujemną"},
        {"one bad record among good ones", uploadBody({{7, good}, {5, emptyName5}}, Mac), "imię"},
        {"no records", "mac=" + Mac, "Brak wyników"},
        {"no identifier", "WWWScore7=" + formEncode(QByteArray::fromStdString(good)),
         "identyfikator"},
        {"bad identifier", uploadBody({{7, good}}, "ZZZ"), "identyfikator"},
        {"repeated record", uploadBody({{7, good}, {7, good}}, Mac), "więcej niż raz"},
        {"unknown field", uploadBody({{7, good}}, Mac) + "&extra=1", "nieznane pole"},
        {"broken escape", "WWWScore7=%4&mac=" + Mac, "zakodowane"},
        {"invalid UTF-8 name", uploadBody({{7, replaced(6, "Ala\xC5")}}, Mac), "UTF-8"},
    };
    // There are 21 cases and one address may send 20 uploads a minute, so from a single address
    // the last case would get 429 instead of its own refusal.
    int sender = 0;
    for (const Case& c : cases) {
        // Each from its own loopback address, so the upload limit stays out of the way.
        const QHostAddress source(QStringLiteral("127.0.1.%1").arg(++sender));
        const HttpResponse r = server_.post("/Score/setScore.php", c.body, source);
        // A refused upload still has status 200; only the text starting with "error: " tells it
        // from an accepted one.
        EXPECT_EQ(r.status, 200) << c.what;
        EXPECT_TRUE(r.body.startsWith("error: ")) << c.what << ": " << r.body.toStdString();
        EXPECT_TRUE(
            QString::fromUtf8(r.body).contains(QString::fromUtf8(c.reason), Qt::CaseInsensitive))
            << c.what << ": " << r.body.toStdString();
    }
    // The case with one bad record also carried a good one for level 0. An empty list there shows
    // that an upload is stored whole or not at all.
    for (int level = 0; level < 3; ++level)
        EXPECT_TRUE(list(level).rows.isEmpty()) << "level " << level;
}

TEST_P(ScoreServerTest, NamesWithMarkupAndSqlComeBackIntactAndEscapedInThePage) {
    const std::string name = "<b>\"Bo'b\"</b>;DROP TABLE x;--&";
    // Holds a comma, which separates the list's columns, and a line break, which separates its
    // rows.
    const std::string listed = "Kot,Pies\r\nRyba";
    ASSERT_EQ(uploadOne(7, 2000, name).body, "ok");
    ASSERT_EQ(uploadOne(7, 1000, listed).body, "ok");
    // These are the place markers of QString::arg. They would be changed if the name were put into
    // the text before a later arg call.
    ASSERT_EQ(uploadOne(7, 500, "%1 %2 100%").body, "ok");

    const ListAnswer answer = list(0);
    ASSERT_EQ(answer.rows.size(), 3);
    EXPECT_EQ(answer.rows[0][2].toStdString(), name);
    // The list has no quoting: the comma becomes a low quotation mark, line breaks spaces.
    EXPECT_EQ(answer.rows[1][2], QString::fromUtf8("Kot\u201APies  Ryba"));
    // Still six columns: a comma left in the name would have made seven.
    EXPECT_EQ(answer.rows[1].size(), 6);
    EXPECT_EQ(answer.rows[2][2], "%1 %2 100%");

    const HttpResponse page = server_.get("/Score/toplist.php?country=pl&level=0");
    ASSERT_EQ(page.status, 200);
    const QString html = QString::fromUtf8(page.body);
    // All five characters special to HTML are covered: both angle brackets, both kinds of quote
    // and the ampersand.
    EXPECT_TRUE(html.contains("&lt;b&gt;&quot;Bo&#39;b&quot;&lt;/b&gt;;DROP TABLE x;--&amp;"));
    EXPECT_FALSE(html.contains("<b>"));
    EXPECT_FALSE(html.contains("Bo'b"));
    EXPECT_TRUE(html.contains("%1 %2 100%"));
}

TEST_P(ScoreServerTest, OversizeBodiesAnswer413) {
    // Announced too large: refused from the headers, before any body is sent.
    HttpCall announced;
    announced.method = "POST";
    announced.target = "/Score/setScore.php";
    announced.body = QByteArray(10 * 1024 * 1024, 'a');
    // Only the headers go out, announcing 10 MB. A server that waited for the body before
    // answering would leave this call without its 413.
    announced.sendBody = false;
    HttpResponse r = httpCall(server_.port(), announced);
    EXPECT_EQ(r.status, 413);
    EXPECT_TRUE(r.body.startsWith("error: "));

    // Sent in full, just past 512 KB.
    r = server_.post("/Score/setScore.php", "mac=" + QByteArray(512 * 1024, 'A'));
    EXPECT_EQ(r.status, 413);

    // Exactly 512 KB is read, and refused for what it says.
    const QByteArray prefix = "mac=" + Mac + "&WWWScore7=";
    // The prefix is 23 bytes long, so 524265 digits follow it and the whole body is exactly 524288
    // bytes. The limit itself is therefore still allowed.
    r = server_.post("/Score/setScore.php", prefix + QByteArray(512 * 1024 - prefix.size(), '1'));
    EXPECT_EQ(r.status, 200);
    EXPECT_TRUE(r.body.startsWith("error: ")) << r.body.left(80).toStdString();

    // The server still answers afterwards.
    EXPECT_EQ(uploadOne(7, 10, "Ala").body, "ok");
}

TEST_P(ScoreServerTest, MoreThanTwentyUploadsAMinuteFromOneAddressAnswer429) {
    const QHostAddress first(QStringLiteral("127.0.0.2"));
    const QHostAddress second(QStringLiteral("127.0.0.3"));
    for (int i = 0; i < 20; ++i) {
        // These uploads hold no records and are refused, yet they use up the allowance like any
        // others.
        const HttpResponse r = server_.post("/Score/setScore.php", "mac=" + Mac, first);
        ASSERT_EQ(r.status, 200) << "upload " << i + 1;
    }
    // The twenty-first upload from the same address is the first one over the limit.
    const HttpResponse refused = server_.post("/Score/setScore.php", "mac=" + Mac, first);
    EXPECT_EQ(refused.status, 429);
    EXPECT_TRUE(refused.body.startsWith("error: "));
    // A missing or unreadable header gives 0 here, so the lower bound of 1 also proves that the
    // header is there.
    const int retry = refused.header("retry-after").toInt();
    EXPECT_GE(retry, 1);
    EXPECT_LE(retry, 60);
    // Another address has its own allowance.
    EXPECT_EQ(server_.post("/Score/setScore.php", "mac=" + Mac, second).status, 200);
}

TEST_P(ScoreServerTest, OnlineCountIsDistinctRecentIdentifiers) {
    EXPECT_EQ(list(0, "AAAAAAAA").lastLine, "1");
    // The count is shared by all levels: the first machine asked for level 0 and this one for
    // level 1.
    EXPECT_EQ(list(1, "BBBBBBBB").lastLine, "2");
    EXPECT_EQ(list(0, "aaaaaaaa").lastLine, "2"); // the same machine, written in lowercase
    // An upload counts its machine too, which makes the third, although it has not asked for a
    // list.
    ASSERT_EQ(uploadOne(3, 50, "Zosia", "CCCCCCCC").body, "ok");
    EXPECT_EQ(list(2, "").lastLine, "3"); // an empty identifier is nobody
}

TEST_P(ScoreServerTest, MalformedListQueriesAnswer400) {
    // The level must be given once, as the single digit 0, 1 or 2, so even 00 is refused. The 7 is
    // a number of colours, not a level. The identifier must be hex, no longer than eight digits,
    // and given once.
    const char* targets[] = {
        "/Score/getScore.php",
        "/Score/getScore.php?m=1A2B3C4D",
        "/Score/getScore.php?level=3&m=1A2B3C4D",
        "/Score/getScore.php?level=7&m=1A2B3C4D",
        "/Score/getScore.php?level=x&m=1A2B3C4D",
        "/Score/getScore.php?level=00&m=1A2B3C4D",
        "/Score/getScore.php?level=0&level=1&m=1A2B3C4D",
        "/Score/getScore.php?level=0&m=XYZ",
        "/Score/getScore.php?level=0&m=1A2B3C4D5",
        "/Score/getScore.php?level=0&m=1A2B&m=3C4D",
    };
    for (const char* target : targets) {
        const HttpResponse r = server_.get(target);
        EXPECT_EQ(r.status, 400) << target;
        EXPECT_TRUE(r.body.startsWith("error: ")) << target;
    }
}

// Unpacks a whole gzip body in pieces of 16 KB. Damaged or cut-off data gives an empty array,
// which cannot pass for a page in the comparisons below.
QByteArray gunzip(const QByteArray& data) {
    z_stream stream{};
    // 15 is the largest window size, and adding 16 tells zlib to expect a gzip header instead of
    // its own.
    if (inflateInit2(&stream, 15 + 16) != Z_OK) return {};
    QByteArray out;
    char chunk[16384];
    // zlib's input pointer is not const by default, but inflate only reads through it, so the
    // const cast changes nothing in the data.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = static_cast<uInt>(data.size());
    int result = Z_OK;
    // Runs until the stream ends or an error stops it. Input that ends too early leaves inflate
    // with nothing to do, which it reports as an error, so the loop cannot run forever.
    while (result == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        result = inflate(&stream, Z_NO_FLUSH);
        // avail_out is the space left over, so the difference is what this round produced; the
        // last piece is usually shorter than the buffer.
        out.append(chunk, static_cast<qsizetype>(sizeof chunk - stream.avail_out));
    }
    inflateEnd(&stream);
    // Reaching the end of the stream is the only success. Whatever was unpacked before an error is
    // dropped.
    return result == Z_STREAM_END ? out : QByteArray();
}

QByteArray unbrotli(const QByteArray& data) {
    // The one-call decoder cannot grow its output, so there must be room for the whole result: 16
    // MB. A longer result would fail and come back empty.
    QByteArray out(16 << 20, Qt::Uninitialized);
    std::size_t size = static_cast<std::size_t>(out.size());
    // The size goes in as the room available and comes out as the length decoded, which the array
    // is then cut to.
    if (BrotliDecoderDecompress(static_cast<std::size_t>(data.size()),
                                reinterpret_cast<const uint8_t*>(data.constData()), &size,
                                reinterpret_cast<uint8_t*>(out.data())) !=
        BROTLI_DECODER_RESULT_SUCCESS)
        return {};
    out.truncate(static_cast<qsizetype>(size));
    return out;
}

// What a browser fetches goes compressed and is cached for long; what the game reads goes
// exactly as it always did.
TEST_P(ScoreServerTest, BrowsersGetCompressedPagesAndLongCachedFiles) {
    ASSERT_EQ(uploadOne(7, 3000, "Ala").body, "ok");
    // Fetches with a chosen Accept-Encoding. A null encoding, written as {}, sends no such header
    // at all.
    const auto get = [&](const QByteArray& target, const QByteArray& encoding) {
        HttpCall c;
        c.target = target;
        c.host = server_.host();
        if (!encoding.isNull()) c.headers.append({"Accept-Encoding", encoding});
        return httpCall(server_.port(), c);
    };
    const QByteArray page = "/Score/toplist.php?level=0&country=pl";
    const HttpResponse plain = get(page, {});
    ASSERT_EQ(plain.status, 200);
    EXPECT_TRUE(plain.header("content-encoding").isEmpty());
    const HttpResponse gzipped = get(page, "gzip");
    EXPECT_EQ(gzipped.header("content-encoding"), "gzip");
    EXPECT_TRUE(gzipped.header("vary").contains("Accept-Encoding"));
    EXPECT_EQ(gunzip(gzipped.body), plain.body);
    // The compressed page must be less than a third of the plain one.
    EXPECT_LT(gzipped.body.size() * 3, plain.body.size());
    // Brotli wins although the client names it last, since no weights are given.
    const HttpResponse brotli = get(page, "gzip, deflate, br");
    EXPECT_EQ(brotli.header("content-encoding"), "br");
    EXPECT_EQ(unbrotli(brotli.body), plain.body);

    // The list the game reads: byte for byte, whatever the client takes.
    const HttpResponse list = get("/Score/getScore.php?level=0&m=" + Mac, "gzip, br");
    EXPECT_TRUE(list.header("content-encoding").isEmpty());
    EXPECT_TRUE(list.body.startsWith("\xEF\xBB\xBF"
                                     "1,3000,Ala,"));

    // The page names its files under the asset version; those addresses are kept a year.
    const qsizetype at = plain.body.indexOf("toplist.css?v=");
    ASSERT_GE(at, 0);
    // Cuts the address out of the page up to its closing quote, so the test follows whatever
    // version the page names.
    const QByteArray css = plain.body.mid(at, plain.body.indexOf('"', at) - at);
    const HttpResponse style = get("/Score/" + css, "br");
    EXPECT_EQ(style.status, 200);
    EXPECT_EQ(style.header("content-encoding"), "br");
    // 31536000 seconds are 365 days.
    EXPECT_EQ(style.header("cache-control"), "public, max-age=31536000, immutable");
    // An address with another version is still answered, but may be kept for a day only, 86400
    // seconds.
    EXPECT_EQ(get("/Score/toplist.css?v=old", {}).header("cache-control"), "public, max-age=86400");
    EXPECT_TRUE(plain.body.contains("flags/pl@2x.png?v=")) << "a flag for sharp screens";
    const HttpResponse flag2x = get("/Score/flags/pl@2x.png", {});
    EXPECT_EQ(flag2x.status, 200);
    EXPECT_EQ(QImage::fromData(flag2x.body).size(), QSize(36, 24));

    // What browsers and robots look for at the root, and beside the page.
    for (const QByteArray icon : {"/favicon.ico", "/Score/favicon.ico"}) {
        const HttpResponse r = get(icon, {});
        EXPECT_EQ(r.status, 200) << icon.constData();
        EXPECT_EQ(r.header("content-type"), "image/x-icon");
    }
    EXPECT_TRUE(plain.body.contains("<link rel=\"icon\" href=\"favicon.ico?v="));
    EXPECT_TRUE(plain.body.contains("<meta name=\"description\" content=\""));
    const HttpResponse robots = get("/robots.txt", {});
    EXPECT_EQ(robots.status, 200);
    EXPECT_TRUE(robots.body.startsWith("User-agent: *\n"));
    EXPECT_TRUE(robots.body.contains("Disallow: /Score/setScore.php"));
    EXPECT_EQ(server_.post("/robots.txt", "x").status, 405);
}

TEST_P(ScoreServerTest, PeopleAreAnsweredInTheirLanguage) {
    ASSERT_EQ(uploadOne(7, 3000, "Ala").body, "ok");
    // Sends any method with a chosen Accept-Language; a null language sends no such header.
    const auto call = [&](const QByteArray& method, const QByteArray& target,
                          const QByteArray& body, const QByteArray& language) {
        HttpCall c;
        c.method = method;
        c.target = target;
        c.body = body;
        c.host = server_.host();
        if (!language.isNull()) c.headers.append({"Accept-Language", language});
        return httpCall(server_.port(), c);
    };
    const HttpResponse english = call("GET", "/Score/toplist.php?level=0", {}, "en-US,en;q=0.9");
    ASSERT_EQ(english.status, 200);
    EXPECT_TRUE(english.body.contains("lang=\"en\""));
    EXPECT_TRUE(english.body.contains(">Place<"));
    EXPECT_TRUE(english.header("vary").contains("Accept-Language"));
    const HttpResponse polish = call("GET", "/Score/toplist.php?level=0", {}, "pl");
    EXPECT_TRUE(polish.body.contains(">Miejsce<"));
    // Error pages follow the asked language as well, not only the list page.
    const HttpResponse badLevel = call("GET", "/Score/toplist.php?level=9", {}, "en");
    EXPECT_EQ(badLevel.status, 400);
    EXPECT_TRUE(badLevel.body.contains("Unknown game level.")) << badLevel.body.toStdString();
    // A refused upload is shown by the game word for word: in the language the game asked for.
    const HttpResponse refused = call("POST", "/Score/setScore.php", "mac=00000000", "en-GB");
    EXPECT_EQ(refused.body, "error: No scores to send.");
    // With no language asked for, the answer is in Polish.
    const HttpResponse refusedPl = call("POST", "/Score/setScore.php", "mac=00000000", {});
    EXPECT_EQ(QString::fromUtf8(refusedPl.body),
              QString::fromUtf8("error: Brak wyników do wysłania."));
}

TEST_P(ScoreServerTest, TopListPageWithPhotosFlagsAndStyle) {
    ASSERT_EQ(uploadOne(7, 3000, "Ala").body, "ok");
    ScoreRecord german = sampleRecord(7, 2500, "Hans");
    german.countryName = "Germany";
    german.countryCode = "de";
    ASSERT_EQ(upload({{7, buildScoreRecord(german)}}).body, "ok");

    const HttpResponse page = server_.get("/Score/toplist.php?country=pl&level=0");
    ASSERT_EQ(page.status, 200);
    EXPECT_EQ(page.header("content-type"), "text/html; charset=utf-8");
    const QByteArray csp = page.header("content-security-policy");
    EXPECT_TRUE(csp.contains("default-src 'none'"));
    EXPECT_TRUE(csp.contains("img-src 'self'"));
    EXPECT_TRUE(csp.contains("style-src 'self'"));
    // Without this word in the policy, browsers ignore inline styles and scripts. That is why the
    // page below may hold no style attribute and no script tag.
    EXPECT_FALSE(csp.contains("unsafe-inline"));
    const QString html = QString::fromUtf8(page.body);
    EXPECT_TRUE(html.startsWith("<!DOCTYPE html>"));
    EXPECT_TRUE(html.contains("lang=\"pl\""));
    EXPECT_FALSE(html.contains("<script"));
    EXPECT_FALSE(html.contains("style=\""));
    for (const char* tab : {"level=0", "level=1", "level=2"})
        EXPECT_TRUE(html.contains(QStringLiteral("toplist.php?country=pl&amp;") + tab)) << tab;
    // Hans is in the world list but not in Poland's.
    EXPECT_EQ(html.count("Hans"), 1);
    // Ala is in both lists on the page, the world's and Poland's.
    EXPECT_EQ(html.count(">Ala<"), 2);
    EXPECT_TRUE(html.contains("flags/de.png"));

    const qsizetype at = html.indexOf("photo.php?id=");
    ASSERT_GE(at, 0);
    // The page's address names the result's date, so the photo may be kept for good.
    const QString address =
        html.mid(at).section(u'"', 0, 0).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    EXPECT_TRUE(address.contains(QStringLiteral("&v="))) << address.toStdString();
    const HttpResponse photo = server_.get("/Score/" + address.toLatin1());
    EXPECT_EQ(photo.status, 200);
    EXPECT_EQ(photo.header("content-type"), "image/jpeg");
    EXPECT_EQ(photo.header("cache-control"), "public, max-age=31536000, immutable");
    // The photo comes back byte for byte as it was uploaded, not encoded again.
    EXPECT_EQ(photo.body, samplePhoto());
    // For photo.php?id=12&v=x the first cut, between the equals signs, gives 12&v, and the second,
    // up to the ampersand, gives 12.
    const QString id = address.section(u'=', 1, 1).section(u'&', 0, 0);
    // The same photo asked for without the date may be kept for five minutes only.
    EXPECT_EQ(server_.get("/Score/photo.php?id=" + id.toLatin1()).header("cache-control"),
              "public, max-age=300");

    const HttpResponse flag = server_.get("/Score/flags/pl.png");
    EXPECT_EQ(flag.status, 200);
    EXPECT_EQ(flag.header("content-type"), "image/png");
    // No split is needed in this literal: P is not a hex digit, so the escape ends by itself.
    EXPECT_TRUE(flag.body.startsWith("\x89PNG"));
    const HttpResponse css = server_.get("/Score/toplist.css");
    EXPECT_EQ(css.status, 200);
    EXPECT_TRUE(css.header("content-type").startsWith("text/css"));

    // Other levels and no country.
    const HttpResponse children = server_.get("/Score/toplist.php?level=2");
    EXPECT_EQ(children.status, 200);
    EXPECT_FALSE(QString::fromUtf8(children.body).contains(">Ala<"));
}

TEST_P(ScoreServerTest, RefusesBadPageRequests) {
    struct Case {
        QByteArray method, target;
        int status;
    };
    // Malformed or unknown parameters give 400, well-formed requests for something that does not
    // exist give 404, and a known address with the wrong method gives 405. Nothing is uploaded in
    // this test, so photo 999999 cannot exist.
    const Case cases[] = {
        {"GET", "/Score/toplist.php?country=pl&level=5", 400},
        {"GET", "/Score/toplist.php?country=xx&level=0", 400},
        {"GET", "/Score/toplist.php?country=%3Cscript%3E&level=0", 400},
        {"GET", "/Score/photo.php?id=abc", 400},
        {"GET", "/Score/photo.php?id=-1", 400},
        {"GET", "/Score/photo.php?id=999999", 404},
        {"GET", "/Score/flags/zz.png", 404},
        {"GET", "/Score/flags/../../etc/passwd", 404},
        {"GET", "/Score/setScore.php", 405},
        {"POST", "/Score/getScore.php?level=0", 405},
        {"GET", "/Score/nothing.php", 404},
    };
    for (const Case& c : cases) {
        HttpCall call;
        call.method = c.method;
        call.target = c.target;
        EXPECT_EQ(httpCall(server_.port(), call).status, c.status) << c.target.toStdString();
    }
}

TEST_P(ScoreServerTest, LogsEachRequestWithoutTheMachineIdentifier) {
    list(0, "DEADBEEF");
    server_.get("/Score/toplist.php?country=pl&level=1");
    // Request lines may reach the log later than their answers reach the client, so the test waits
    // for the later request's line before it looks for the earlier one.
    const QByteArray log = server_.waitForLog(" GET /Score/toplist.php?country=pl&level=1 200 ");
    // The identifier's value is replaced by a star, while the rest of the address stays readable.
    EXPECT_TRUE(log.contains(" GET /Score/getScore.php?level=0&m=* 200 ")) << log.toStdString();
    EXPECT_TRUE(log.contains(" GET /Score/toplist.php?country=pl&level=1 200 "));
    EXPECT_FALSE(log.contains("DEADBEEF"));
}

TEST_P(ScoreServerTest, ClosesAfterTheAnswerWhenAskedAndKeepsAliveOtherwise) {
    HttpCall call;
    call.target = "/Score/getScore.php?level=0&m=" + Mac;
    // An HTTP/1.0 connection closes after the answer unless the client asks otherwise.
    call.http10 = true;
    HttpResponse r = httpCall(server_.port(), call);
    EXPECT_EQ(r.status, 200);
    EXPECT_TRUE(r.closedByServer);
    EXPECT_EQ(r.header("connection"), "close");

    call.http10 = false; // "Connection: close"
    r = httpCall(server_.port(), call);
    EXPECT_TRUE(r.closedByServer);

    call.keepAlive = true;
    r = httpCall(server_.port(), call);
    EXPECT_EQ(r.status, 200);
    // In HTTP/1.1 a connection stays open by default, so the answer need not say so.
    EXPECT_TRUE(r.header("connection").isEmpty());
}

// A kept-alive fetch gets the list's answer made ahead: it follows the list as it changes, on
// every HTTP thread, and has the head a closing fetch has, but for the closing.
TEST_P(ScoreServerTest, KeptAliveListFetchesFollowTheListAndHaveTheUsualHead) {
    HttpCall call;
    call.target = "/Score/getScore.php?level=0&m=" + Mac;
    call.keepAlive = true;
    // Fetches the empty list several times first, so that an answer kept from before the upload
    // would show up as a stale one in the loop below.
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(parseList(httpCall(server_.port(), call).body).rows.isEmpty());
    ASSERT_EQ(uploadOne(7, 777, "Ala").body, "ok");
    HttpResponse kept;
    for (int i = 0; i < 4; ++i) { // more fetches than HTTP threads
        kept = httpCall(server_.port(), call);
        const ListAnswer answer = parseList(kept.body);
        ASSERT_EQ(answer.rows.size(), 1) << "fetch " << i;
        EXPECT_EQ(answer.rows[0][1], "777");
    }
    call.keepAlive = false;
    HttpResponse closing = httpCall(server_.port(), call);
    // take removes the header from the closing answer as well as returning it. This has to come
    // first: the next line expects all the remaining headers to be equal.
    EXPECT_EQ(closing.headers.take("connection"), "close");
    EXPECT_EQ(kept.headers, closing.headers);
    EXPECT_EQ(parseList(kept.body).rows, parseList(closing.body).rows);
}

// A client that reads slowly (a small receive window) still gets each of its pipelined list
// fetches whole and in order, each sent from the answer made ahead.
TEST_P(ScoreServerTest, ASlowReaderGetsEveryPipelinedListWhole) {
    ASSERT_EQ(uploadOne(7, 777, "Ala").body, "ok");
    const QByteArray target = "/Score/getScore.php?level=0&m=" + Mac;
    const QByteArray expected = server_.get(target).body;
    ASSERT_EQ(parseList(expected).rows.size(), 1);

    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    // Set before connecting, because the window offered to the server is settled from the
    // handshake on.
    const int window = 4096;
    ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &window, sizeof(window));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(server_.port());
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    // Ends a read that gets nothing for ten seconds, so a stalled server makes the test fail
    // instead of hang.
    const timeval timeout{10, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
    constexpr int Fetches = 50;
    QByteArray requests;
    // Only the last of the fifty requests asks to close. The server's closing is what ends the
    // reading loop without waiting for the timeout.
    for (int i = 0; i < Fetches; ++i)
        requests += "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
                    (i + 1 == Fetches ? "Connection: close\r\n" : "") + "\r\n";
    // All the requests are sent before any answer is read, so the answers pile up against the
    // small window.
    ASSERT_EQ(::send(fd, requests.constData(), static_cast<size_t>(requests.size()), 0),
              requests.size());
    QByteArray data;
    char piece[512];
    // Stops at 0, when the server has closed, or at a negative result, on an error or the timeout.
    // Missing data then shows up in the checks below.
    for (ssize_t n; (n = ::recv(fd, piece, sizeof piece, 0)) > 0;)
        data.append(piece, n);
    ::close(fd);

    int answers = 0;
    // Walks through the joined answers: at is the start of a head, and each round moves it past
    // that head and its body to the next one.
    for (qsizetype at = 0; at < data.size(); ++answers) {
        const qsizetype headEnd = data.indexOf("\r\n\r\n", at);
        // A missing end of head gives -1 and fails here, before it is used to cut the data.
        ASSERT_GT(headEnd, at) << "answer " << answers;
        const QByteArray head = data.mid(at, headEnd - at);
        const qsizetype length = head.indexOf("Content-Length: ");
        ASSERT_GE(length, 0);
        // The header's name with its colon and space is 16 characters long; the number runs from
        // there to the end of the line.
        const qsizetype size = head.mid(length + 16).split('\r').first().toLongLong();
        // The online count may change meanwhile; the rows may not.
        EXPECT_EQ(parseList(data.mid(headEnd + 4, size)).rows, parseList(expected).rows)
            << "answer " << answers;
        // The 4 is the length of the two line breaks that end the head.
        at = headEnd + 4 + size;
    }
    EXPECT_EQ(answers, Fetches);
}

TEST_P(ScoreServerTest, StopsCleanlyOnSigtermAndKeepsTheResults) {
    ASSERT_EQ(uploadOne(7, 777, "Ala").body, "ok");
    // The stop must end with exit status 0; the log is read only after that, when it is complete.
    EXPECT_EQ(server_.terminate(), 0);
    const QByteArray log = server_.log();
    EXPECT_TRUE(log.contains("marblix-score-server stopped"));
    // The request lines still held are written before the server's last lines.
    const qsizetype upload = log.indexOf(" POST /Score/setScore.php 200 ");
    // The upload's line must be found before its position is compared: a missing line gives -1,
    // which would pass the next check.
    EXPECT_GE(upload, 0) << log.toStdString();
    EXPECT_LT(upload, log.indexOf("marblix-score-server stopping"));

    // A second process opens the same database after the first has ended, so the result can only
    // come from what was stored.
    ServerProcess again;
    ASSERT_TRUE(again.start(database_->url())) << again.log().toStdString();
    const HttpResponse r = again.get("/Score/getScore.php?level=0&m=" + Mac);
    const ListAnswer answer = parseList(r.body);
    ASSERT_EQ(answer.rows.size(), 1);
    EXPECT_EQ(answer.rows[0][1], "777");
}

TEST_P(ScoreServerTest, SqliteRunsInWalMode) {
    if (GetParam() != Backend::Sqlite) GTEST_SKIP() << "SQLite only";
    // The connection has its own name, which keeps it apart from the default connection and lets
    // it be removed by name at the end.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("wal"));
    // Drops the first seven characters of the URL and uses the rest as the file name.
    db.setDatabaseName(database_->url().mid(7));
    ASSERT_TRUE(db.open());
    {
        // The inner block destroys the query before the connection is closed, since a query must
        // not outlive its connection.
        QSqlQuery query(db);
        // SQLite records the WAL mode in the database file itself, so this separate connection
        // sees what the server has set.
        ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA journal_mode")) && query.next());
        EXPECT_EQ(query.value(0).toString(), "wal");
    }
    db.close();
    // Lets go of the last handle to the connection. Qt warns that a connection is still in use if
    // it is removed while a handle exists.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("wal"));
}

// Runs every test of the fixture once for each backend and puts the backend's name, not a number,
// at the end of the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, ScoreServerTest,
                         ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const auto& info) { return backendName(info.param); });

} // namespace
} // namespace marblix::testing
