// The server's parts that need no database: limits, presence, form decoding, the list text,
// escaping, the command line, client addresses, the connection table and the replay verifier
// (whose threads the test process starts before any server process is forked: a thread
// started after that would stop ThreadSanitizer).
#include "connection_table.h"
#include "content_coding.h"
#include "list_format.h"
#include "page_language.h"
#include "presence.h"
#include "rate_limiter.h"
#include "replay_verifier.h"
#include "request_log.h"
#include "score_service.h"
#include "server_harness.h"
#include "server_options.h"
#include "toplist_page.h"
#include "upload_form.h"

#include <gtest/gtest.h>

#include <QDir>

#include <future>

namespace marblix::testing {
namespace {

using namespace marblix::server;

// The time is passed in with each call, so a minute of attempts is tested without sleeping.
TEST(RateLimiter, AllowsTheLimitInAnySlidingMinute) {
    RateLimiter limiter(3);
    const QString a = QStringLiteral("192.0.2.1");
    EXPECT_TRUE(limiter.allow(a, 0));
    EXPECT_TRUE(limiter.allow(a, 10'000));
    EXPECT_TRUE(limiter.allow(a, 20'000));
    EXPECT_FALSE(limiter.allow(a, 30'000));
    // The oldest counted attempt was at 0 and leaves the window at 60,000 ms, which is 30 seconds
    // after this call.
    EXPECT_EQ(limiter.retryAfterSeconds(a, 30'000), 30);
    EXPECT_FALSE(limiter.allow(a, 59'999)); // refusals are not counted, the window still full
    EXPECT_TRUE(limiter.allow(a, 60'000));  // the first attempt has left the window
    // The window now holds the attempts at 10,000, 20,000 and 60,000 ms, so it is full again.
    EXPECT_FALSE(limiter.allow(a, 60'001));
    EXPECT_TRUE(limiter.allow(QStringLiteral("192.0.2.2"), 60'001));

    // Both addresses have an attempt less than a minute old here. At 200,000 ms the newest attempt
    // is about 140 seconds old, so both entries go.
    limiter.prune(60'001);
    EXPECT_EQ(limiter.trackedAddresses(), 2);
    limiter.prune(200'000);
    EXPECT_EQ(limiter.trackedAddresses(), 0);
}

// Zero must switch the limiter off; read as an ordinary limit it would refuse the very first
// attempt.
TEST(RateLimiter, ZeroMeansNoLimit) {
    RateLimiter limiter(0);
    for (int i = 0; i < 100; ++i)
        EXPECT_TRUE(limiter.allow(QStringLiteral("192.0.2.1"), i));
}

// seen returns true when the sighting has to be stored at once, and false when it is kept back for
// takeUnwritten.
TEST(Presence, WritesNewcomersAtOnceAndBatchesTheRest) {
    Presence presence;
    EXPECT_TRUE(presence.seen(QStringLiteral("AAAAAAAA"), 1000));
    EXPECT_FALSE(presence.seen(QStringLiteral("AAAAAAAA"), 2000));
    EXPECT_TRUE(presence.seen(QStringLiteral("BBBBBBBB"), 2500));

    // Only the repeated sighting at 2000 is pending: those at 1000 and 2500 were already reported
    // by a true result. Taking the batch also empties it, so a caller that fails to store it has
    // to keep it.
    const auto unwritten = presence.takeUnwritten();
    EXPECT_EQ(unwritten.size(), 1);
    EXPECT_EQ(unwritten.value(QStringLiteral("AAAAAAAA")), 2000);
    EXPECT_TRUE(presence.takeUnwritten().isEmpty());

    // Ten minutes after the last sighting a machine is forgotten, and new again when it returns.
    presence.prune(2000 + Presence::OnlineWindowMs);
    // At exactly OnlineWindowMs after its last sighting a machine still counts; one millisecond
    // later it is dropped. The other machine, seen at 2500, outlives both calls.
    EXPECT_EQ(presence.tracked(), 2);
    presence.prune(2001 + Presence::OnlineWindowMs);
    EXPECT_EQ(presence.tracked(), 1);
    EXPECT_TRUE(presence.seen(QStringLiteral("AAAAAAAA"), 3000 + Presence::OnlineWindowMs));
}

TEST(FormDecoding, DecodesEscapesAndPlusAndRefusesBrokenOnes) {
    struct Case {
        QByteArray in;
        std::optional<QByteArray> out;
    };
    // Hex digits are accepted in either case, and an escape yields a raw byte, so three escapes
    // form the one euro sign. Empty input is valid and gives an empty value, which must not be
    // confused with the nullopt of a broken escape.
    const Case cases[] = {
        {"a+b", QByteArray("a b")},
        {"%2B%26%3D%7C", QByteArray("+&=|")},
        {"%e2%82%AC", QByteArray("\xE2\x82\xAC")},
        {"", QByteArray()},
        {"%", std::nullopt},
        {"%4", std::nullopt},
        {"ab%zz", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formDecode(c.in), c.out) << c.in.toStdString();
}

// An identifier is eight hex digits, returned in upper case. An empty one is accepted as "none
// given" and comes back as an empty string, while a wrong length or a letter beyond F gives
// nullopt.
TEST(FormDecoding, MachineIdentifiers) {
    EXPECT_EQ(parseMachineId("1a2b3c4d"), QStringLiteral("1A2B3C4D"));
    EXPECT_EQ(parseMachineId(""), QString());
    EXPECT_EQ(parseMachineId("1A2B3C4"), std::nullopt);
    EXPECT_EQ(parseMachineId("1A2B3C4G"), std::nullopt);
}

TEST(FormDecoding, UploadKeepsRecordsInBodyOrder) {
    const ScoreRecord seven{123, 0, "5.0", "Poland", "pl", "A & B", "1980", {0xFF, 0xD8}, ""};
    const ScoreRecord three{45, 2, "5.0", "Poland", "pl", "C", "", {0xFF, 0xD8}, ""};
    // The doubled ampersand makes an empty field, which must be skipped rather than refused. The
    // ampersand inside the name "A & B" is escaped and so does not split the record.
    const QByteArray body =
        "WWWScore3=" + QByteArray::fromStdString(buildScoreRecord(three)).toPercentEncoding() +
        "&&WWWScore7=" + QByteArray::fromStdString(buildScoreRecord(seven)).toPercentEncoding() +
        "&mac=";
    const UploadCheck check = parseUpload(body);
    ASSERT_TRUE(check.upload) << check.error.toStdString();
    EXPECT_TRUE(check.upload->machineId.isEmpty());
    // The body holds WWWScore3 first, yet the level 0 record from WWWScore7 is expected at index 0
    // and the level 2 record after it.
    ASSERT_EQ(check.upload->records.size(), 2);
    EXPECT_EQ(check.upload->records[0].level, 0);
    EXPECT_EQ(check.upload->records[0].name, "A & B");
    EXPECT_EQ(check.upload->records[1].level, 2);
}

TEST(ListText, RowsHavePlacesABomAndTheCountLastWithoutALineBreak) {
    ListedResult a;
    a.points = 900;
    // A comma would start a new column, so it is expected to come out as the look-alike U+201A.
    // The carriage return and the line feed each turn into a space, which is why two spaces stand
    // between "Ola" and "Kasia".
    a.name = QStringLiteral("Ala, Ola\r\nKasia\tX");
    a.year = QStringLiteral("19,8");
    a.country = QStringLiteral("pl");
    // Noon leaves hours to spare on both sides, so a small time zone shift cannot move the row to
    // another day.
    a.achieved = QDateTime(QDate(2024, 3, 9), QTime(12, 0)).toSecsSinceEpoch();
    ListedResult b = a;
    b.points = 800;
    b.name = QStringLiteral("Żółw");
    // An empty year must still leave its empty column, or the country and the date would move one
    // place to the left.
    b.year = QString();
    const QByteArray body = appendOnlineCount(buildListRows({a, b}), 42);
    EXPECT_EQ(QString::fromUtf8(body),
              QString::fromUtf8("\xEF\xBB\xBF"
                                "1,900,Ala\u201A Ola  Kasia X,19\u201A8,pl,09-03-2024\n"
                                "2,800,Żółw,,pl,09-03-2024\n"
                                "42"));
    // U+2028, U+0085 and U+2029 also count as line breaks in Unicode, so each becomes a space as
    // well.
    EXPECT_EQ(listSafeText(QString::fromUtf8("a\u2028b\u0085c\u2029")), "a b c ");
}

TEST(ListText, DirectionControlsCannotReorderTheRestOfARow) {
    // Overrides, embeddings, isolates and marks: a row is one line, and a name must not turn
    // the points or the date after it around.
    EXPECT_EQ(listSafeText(QString::fromUtf8("\u202EAla\u202C \u2067Ola\u2069\u200F\u061C!")),
              "Ala Ola!");
    // Goes through the row builder as well, since a builder that did not clean the name would pass
    // the check above.
    ListedResult r;
    r.points = 5;
    r.name = QString::fromUtf8("\u202Edesrever");
    r.country = QStringLiteral("pl");
    EXPECT_FALSE(QString::fromUtf8(buildListRows({r})).contains(QChar(0x202E)));
}

// Unlike the list text, the page keeps the control characters: the bdi element confines their
// effect to its own content.
TEST(TopListPageText, EachNameAndYearIsIsolatedFromItsNeighbours) {
    TopListPage content;
    ListedResult r;
    r.points = 5;
    r.name = QString::fromUtf8("\u202EAla");
    r.year = QString::fromUtf8("\u202E1980");
    r.country = QStringLiteral("pl");
    content.world = {r};
    const QString html = QString::fromUtf8(renderTopList(content));
    EXPECT_TRUE(html.contains(QString::fromUtf8("<bdi>\u202EAla</bdi>"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QString::fromUtf8("<bdi>\u202E1980</bdi>")));
    // The name's first letter on its ball, when it is a control, stays inside the ball too.
    EXPECT_TRUE(html.contains(QString::fromUtf8("dir=\"auto\" aria-hidden=\"true\">\u202E<")));
}

// Among the known languages the highest weight wins, and a missing weight counts as 1, so "en-GB,
// pl;q=0.5" gives English. On a tie Polish wins, otherwise the language named first. A header that
// names no known language gives English, but an empty one gives Polish.
TEST(PageLanguageChoice, FollowsAcceptLanguage) {
    const struct {
        const char* header;
        PageLanguage expected;
    } cases[] = {
        {"", PageLanguage::Polish}, // no preference: the page's first language
        {"pl-PL,pl;q=0.9,en-US;q=0.8", PageLanguage::Polish},
        {"en-US,en;q=0.9", PageLanguage::English},
        {"en-GB, pl;q=0.5", PageLanguage::English},
        {"en;q=0.4, PL;q=0.6", PageLanguage::Polish},
        {"de-DE,de;q=0.9", PageLanguage::German},
        {"nl-NL,nl;q=0.9", PageLanguage::English}, // none of the game's: English, read most widely
        {"nl, de;q=0.5, en;q=0.3", PageLanguage::German}, // the best weighted of the known
        {"fr-CA", PageLanguage::French},
        {"es-419,es;q=0.9", PageLanguage::Spanish},
        {"it-IT", PageLanguage::Italian},
        {"pt-BR,pt;q=0.9", PageLanguage::PortugueseBrazil},
        {"pt-PT", PageLanguage::PortugueseBrazil}, // the one Portuguese the server has
        {"cs-CZ,cs;q=0.9,en;q=0.8", PageLanguage::Czech},
        {"ru-RU,ru;q=0.9,uk;q=0.8", PageLanguage::Russian},
        {"uk;q=0.9, ru;q=0.9", PageLanguage::Ukrainian}, // a tie: the one named first
        {"de, pl", PageLanguage::Polish},                // ... but Polish before any
        {"en;q=0.5, pl;q=0.5", PageLanguage::Polish},
        {"ua", PageLanguage::English}, // a country code, not Ukrainian
        {"*", PageLanguage::English},
        {"pl;q=0, en;q=0.1", PageLanguage::English}, // q=0 means "not this one"
        {"pl;q=abc, en", PageLanguage::English},     // a malformed weight counts as absent
        {"plx, en", PageLanguage::English},          // only the primary tag "pl" is Polish
        {"pl-x-whatever", PageLanguage::Polish},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pickPageLanguage(c.header), c.expected) << c.header;
}

TEST(PageLanguageChoice, EveryLanguageHasItsWholePage) {
    TopListPage content;
    ListedResult r;
    r.points = 1234567;
    r.name = QStringLiteral("Ala");
    r.year = QStringLiteral("1980");
    r.country = QStringLiteral("pl");
    // 3 January shows the order of day and month, and also whether a language pads them with
    // zeros: Spanish writes 3/1/2027 where French writes 03/01/2027.
    r.achieved = QDateTime(QDate(2027, 1, 3), QTime(12, 0)).toSecsSinceEpoch();
    content.world = {r};
    // Polish and English are left out of this table; the next test checks both.
    const struct {
        PageLanguage language;
        const char* tag;
        const char* texts[3]; // the column "Place", the button "Show", the date
    } cases[] = {
        {PageLanguage::German, "de", {">Platz<", ">Zeigen<", "03.01.2027"}},
        {PageLanguage::French, "fr", {">Place<", ">Afficher<", "03/01/2027"}},
        {PageLanguage::Spanish, "es", {">Puesto<", ">Mostrar<", "3/1/2027"}},
        {PageLanguage::Italian, "it", {">Posto<", ">Mostra<", "03/01/2027"}},
        {PageLanguage::PortugueseBrazil, "pt-BR", {">Posição<", ">Mostrar<", "03/01/2027"}},
        {PageLanguage::Czech, "cs", {">Místo<", ">Zobrazit<", "03.01.2027"}},
        {PageLanguage::Russian, "ru", {">Место<", ">Показать<", "03.01.2027"}},
        {PageLanguage::Ukrainian, "uk", {">Місце<", ">Показати<", "03.01.2027"}},
    };
    for (const auto& c : cases) {
        const PageTexts texts(c.language);
        const QString html = QString::fromUtf8(renderTopList(content, texts));
        EXPECT_TRUE(html.contains(QStringLiteral("lang=\"%1\"").arg(QLatin1String(c.tag))))
            << c.tag;
        for (const char* text : c.texts)
            EXPECT_TRUE(html.contains(QString::fromUtf8(text))) << c.tag << ": " << text;
        // Words from the Polish and English pages, which would show up wherever a translation is
        // missing. The last one is "Place of" and not "Place", because the French column heading
        // is "Place" too.
        for (const char* text : {"Miejsce", "rocznik", "Pokaż", "Liczba", "Place of"})
            EXPECT_FALSE(html.contains(QString::fromUtf8(text))) << c.tag << ": " << text;
    }
}

TEST(PageLanguageChoice, EnglishPageIsWholeAndRefusalsToo) {
    TopListPage content;
    ListedResult r;
    r.points = 1234567;
    r.name = QStringLiteral("Ala");
    r.year = QStringLiteral("1980");
    r.country = QStringLiteral("pl");
    content.world = {r};
    const PageTexts english(PageLanguage::English);
    const QString html = QString::fromUtf8(renderTopList(content, english));
    // The angle brackets make the word the whole content of an element, so the same word within a
    // sentence does not count as a match.
    for (const char* text : {"lang=\"en\"", ">Place<", ">Player<", "born <bdi>1980</bdi>",
                             "1,234,567", "World list of the best scores", ">Show<"})
        EXPECT_TRUE(html.contains(QString::fromUtf8(text))) << text;
    // Nothing of the Polish page is left over.
    for (const char* text : {"Miejsce", "rocznik", "Pokaż", "Świat", "Liczba"})
        EXPECT_FALSE(html.contains(QString::fromUtf8(text))) << text;
    // Without a texts argument renderTopList gives the Polish page.
    const QString polish = QString::fromUtf8(renderTopList(content));
    EXPECT_TRUE(polish.contains(QStringLiteral(">Miejsce<")));
    // The thousands separator is a no-break space, U+00A0; an ordinary space here would not match.
    EXPECT_TRUE(polish.contains(QString::fromUtf8("1234\u00a0567"))); // as Qt groups Polish numbers

    // The checker's reason is translated inside the refusal.
    const UploadCheck refused = parseUpload("WWWScore7=1%7C2&mac=00000000", english);
    // The value decodes to "1|2", which is not accepted as a record, so upload must be empty.
    ASSERT_FALSE(refused.upload);
    EXPECT_TRUE(refused.error.startsWith(QStringLiteral("error: Score WWWScore7 (7 ball colours) "
                                                        "refused: ")))
        << refused.error.toStdString();
    // The check of the prefix would also pass with a Polish reason after it, so the reason is
    // tested for the Polish word separately.
    EXPECT_FALSE(refused.error.contains(QString::fromUtf8("rekord")))
        << refused.error.toStdString();
}

TEST(ContentCodingChoice, FollowsAcceptEncodingAndItsWeights) {
    struct Case {
        const char* header;
        ContentCoding expected;
    };
    // The coding with the highest weight wins, and Brotli wins a tie. The star stands for codings
    // not named: in "*;q=0.3, br;q=0" Brotli is ruled out by name and gzip gets 0.3. Names are
    // compared without regard to case, and parameters other than q are ignored.
    const Case cases[] = {
        {"", ContentCoding::Identity},
        {"identity", ContentCoding::Identity},
        {"gzip", ContentCoding::Gzip},
        {"x-gzip", ContentCoding::Gzip},
        {"gzip, deflate, br", ContentCoding::Brotli}, // what browsers send
        {"BR;q=0.5, GZIP", ContentCoding::Gzip},
        {"br;q=0, gzip;q=0", ContentCoding::Identity},
        {"br;q=0", ContentCoding::Identity},
        {"*", ContentCoding::Brotli},
        {"*;q=0.3, br;q=0", ContentCoding::Gzip},
        {"deflate", ContentCoding::Identity},
        {"gzip;q=2, br;q=junk", ContentCoding::Identity}, // out of range or unreadable: refused
        {"gzip;level=9", ContentCoding::Gzip},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pickContentCoding(c.header), c.expected) << c.header;
}

// The ampersand is the delicate one: if it were replaced after the others, the "&lt;" already
// written would turn into "&amp;lt;".
TEST(HtmlEscaping, EscapesTheFiveSpecialCharacters) {
    EXPECT_EQ(htmlEscape(QStringLiteral("<a href=\"x\">'&'</a>")),
              "&lt;a href=&quot;x&quot;&gt;&#39;&amp;&#39;&lt;/a&gt;");
    EXPECT_EQ(htmlEscape(QStringLiteral("Zażółć")), "Zażółć");
}

TEST(CommandLine, DatabaseUrls) {
    QString error;
    auto pg =
        parseDatabaseUrl(QStringLiteral("postgresql://scores@db.example:5433/marblix"), &error);
    ASSERT_TRUE(pg);
    EXPECT_EQ(pg->kind, DatabaseConfig::Kind::Postgres);
    EXPECT_EQ(pg->user, "scores");
    EXPECT_EQ(pg->host, "db.example");
    EXPECT_EQ(pg->port, 5433);
    EXPECT_EQ(pg->name, "marblix");

    // User, host and port may be left out; the host then becomes localhost and the port 5432.
    pg = parseDatabaseUrl(QStringLiteral("postgres:///marblix"), &error);
    ASSERT_TRUE(pg);
    EXPECT_EQ(pg->host, "localhost");
    EXPECT_EQ(pg->port, 5432);

    const auto sqlite = parseDatabaseUrl(QStringLiteral("sqlite:scores.db"), &error);
    ASSERT_TRUE(sqlite);
    EXPECT_EQ(sqlite->kind, DatabaseConfig::Kind::Sqlite);
    // A relative path is resolved against the current folder while parsing, so the stored path is
    // absolute.
    EXPECT_EQ(sqlite->sqlitePath, QDir::current().absoluteFilePath(QStringLiteral("scores.db")));
    EXPECT_EQ(parseDatabaseUrl(QStringLiteral("sqlite:///var/lib/m/s.db"), &error)->sqlitePath,
              "/var/lib/m/s.db");
    // A bare path without a scheme is taken as an SQLite file.
    EXPECT_EQ(parseDatabaseUrl(QStringLiteral("/tmp/s.db"), &error)->sqlitePath, "/tmp/s.db");

    // In turn: a password in the address, no database name, an unknown scheme, and nothing at all.
    for (const char* bad : {"postgresql://u:secret@h/db", "postgresql://u@h", "mysql://h/db", ""}) {
        // Cleared in each round, or the message from the previous bad address would satisfy the
        // check below.
        error.clear();
        EXPECT_FALSE(parseDatabaseUrl(QString::fromLatin1(bad), &error)) << bad;
        EXPECT_FALSE(error.isEmpty()) << bad;
    }
}

TEST(CommandLine, ListenAddresses) {
    struct Case {
        const char* text;
        bool ok;
        const char* address;
        quint16 port;
    };
    // An IPv6 address needs brackets to keep its colons apart from the port, and an empty host
    // means every IPv4 interface. A missing port, a port above 65535 and a host name other than
    // localhost are refused.
    const Case cases[] = {
        {"127.0.0.1:8080", true, "127.0.0.1", 8080},
        {"[::1]:9000", true, "::1", 9000},
        {"localhost:0", true, "127.0.0.1", 0},
        {":80", true, "0.0.0.0", 80},
        {"127.0.0.1", false, "", 0},
        {"host.example:80", false, "", 0},
        {"127.0.0.1:70000", false, "", 0},
        {"127.0.0.1:x", false, "", 0},
    };
    for (const Case& c : cases) {
        QHostAddress address;
        // Starts at 1 because one case expects port 0: a parser that never wrote the port would
        // otherwise pass it.
        quint16 port = 1;
        EXPECT_EQ(parseListen(QString::fromLatin1(c.text), &address, &port), c.ok) << c.text;
        // After a refusal the two outputs are not looked at, so a caller should not rely on them
        // then.
        if (c.ok) {
            EXPECT_EQ(address.toString(), c.address) << c.text;
            EXPECT_EQ(port, c.port) << c.text;
        }
    }
}

TEST(CommandLine, DefaultsAndErrors) {
    QString error;
    const auto defaults = parseServerOptions({}, &error);
    ASSERT_TRUE(defaults) << error.toStdString();
    EXPECT_EQ(defaults->address, QHostAddress(QHostAddress::LocalHost));
    EXPECT_EQ(defaults->port, 8080);
    EXPECT_EQ(defaults->uploadLimit, 20);
    // Only the end of the path is compared, as the folder before it depends on the user and the
    // machine.
    EXPECT_TRUE(defaults->database.sqlitePath.endsWith("/marblix-score-server/scores.sqlite"));

    // Covers both ways of giving a value: joined with an equals sign, and as the next argument.
    const auto set = parseServerOptions({"--listen=[::1]:81", "--upload-limit", "0", "--database",
                                         "postgresql://u@h/db", "--trusted-proxy", "192.0.2.9"},
                                        &error);
    ASSERT_TRUE(set) << error.toStdString();
    EXPECT_EQ(set->port, 81);
    // Zero is a valid setting, matching the "no limit" of RateLimiter; a negative limit is among
    // the errors below.
    EXPECT_EQ(set->uploadLimit, 0);
    EXPECT_EQ(set->database.kind, DatabaseConfig::Kind::Postgres);
    EXPECT_EQ(set->trustedProxies.size(), 1);

    // In turn: a value missing, an unknown option, a number below zero, and a proxy that is not an
    // IP address.
    for (const QStringList& bad :
         {QStringList{"--listen"}, QStringList{"--frobnicate"}, QStringList{"--upload-limit", "-1"},
          QStringList{"--trusted-proxy", "proxy"}}) {
        error.clear();
        EXPECT_FALSE(parseServerOptions(bad, &error)) << bad.join(u' ').toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
}

// Parameter names stay in the log, but only values known to be public do. The machine identifier m
// and the unknown x both become a star, so a new parameter is hidden until it is allowed
// explicitly.
TEST(RequestLog, KeepsPublicQueryValuesOnly) {
    EXPECT_EQ(redactedTarget(QUrl(QStringLiteral("/Score/getScore.php?level=1&m=1A2B3C4D"))),
              "/Score/getScore.php?level=1&m=*");
    EXPECT_EQ(
        redactedTarget(QUrl(QStringLiteral("/Score/toplist.php?country=pl&level=0&x=secret"))),
        "/Score/toplist.php?country=pl&level=0&x=*");
    EXPECT_EQ(redactedTarget(QUrl(QStringLiteral("/Score/setScore.php"))), "/Score/setScore.php");
}

// A line break from a request cannot begin a new log line, and an escape sequence cannot reach the
// terminal. The backslash is doubled, so a "\x0d" typed by a client stays distinct from an escaped
// carriage return. Bytes beyond ASCII are escaped one at a time.
TEST(RequestLog, ControlCharactersAreEscaped) {
    EXPECT_EQ(logSafe("GET"), "GET");
    EXPECT_EQ(logSafe("G\x1b[31mET\r\n\x7f\\x\xc5\x82"),
              "G\\x1b[31mET\\x0d\\x0a\\x7f\\\\x\\xc5\\x82");
}

// An IPv6 client usually has a whole /64 to choose addresses from, so counting single addresses
// would hardly limit it. An IPv4 address in its IPv6-mapped form gets the plain IPv4 key, so one
// client does not end up with two.
TEST(ClientAddress, LimitsCountIpv6ClientsByTheirSlash64) {
    struct Case {
        const char* address;
        const char* key;
    };
    const Case cases[] = {
        {"203.0.113.5", "203.0.113.5"},
        {"::ffff:203.0.113.5", "203.0.113.5"},
        {"2001:db8:1:2:aaaa:bbbb:cccc:dddd", "2001:db8:1:2::/64"},
        {"2001:db8:1:2::1", "2001:db8:1:2::/64"},
        {"2001:db8:1:3::1", "2001:db8:1:3::/64"},
        {"::1", "::/64"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clientKeyOf(QHostAddress(QString::fromLatin1(c.address))), c.key) << c.address;
}

TEST(ClientAddress, TrustsForwardedForOnlyFromConfiguredProxies) {
    ServerOptions options;
    options.trustedProxies = {QHostAddress(QStringLiteral("192.0.2.10"))};
    // The service needs a store to be built, but this test only asks it for addresses.
    ScoreStore store(DatabaseConfig{}, QStringLiteral("unused"));
    ScoreService service(store, options);

    HttpRequest request;
    request.peer = QHostAddress(QStringLiteral("192.0.2.10"));
    // A proxy appends the address it saw to the end of this header. The last entry is therefore
    // the trusted proxy's own, while anything before it may have been written by the client.
    request.forwardedFor = "198.51.100.7, 203.0.113.5";
    EXPECT_EQ(service.clientAddress(request), "203.0.113.5") << "the proxy's own entry counts";

    request.peer = QHostAddress(QStringLiteral("192.0.2.11"));
    EXPECT_EQ(service.clientAddress(request), "192.0.2.11") << "anyone else's header is ignored";

    // A socket serving both IP versions reports IPv4 peers in this mapped form; it has to come out
    // as plain IPv4.
    request.peer = QHostAddress(QStringLiteral("::ffff:127.0.0.1"));
    request.forwardedFor.clear();
    EXPECT_EQ(service.clientAddress(request), "127.0.0.1");
}

TEST(ConnectionTable, TheLongestWaitingConnectionOfTheSameClientGivesWay) {
    constexpr std::int64_t Grace = ConnectionTable::GraceMs;
    // At most 100 connections in total and 2 for one client. An id of 0 from open means refused,
    // and a nonzero evict names the connection the caller has to close to make room.
    ConnectionTable table(100, 2);
    const auto a = table.open("A", true, 10);
    const auto b = table.open("A", true, 20);
    ASSERT_NE(a.id, 0u);
    ASSERT_NE(b.id, 0u);
    EXPECT_EQ(a.evict, 0u);
    table.setWaiting(b.id, 5, true); // b has begun a request and waits the longest

    const auto c = table.open("A", true, 30);
    ASSERT_NE(c.id, 0u);
    EXPECT_EQ(c.evict, b.id);
    EXPECT_FALSE(c.overflow);
    // b leaves the table within the same open call, so the count is back at 2 without a call to
    // close.
    EXPECT_EQ(table.countOf("A"), 2);

    // Another client is not pushed out by A, nor counted against it.
    const auto other = table.open("B", true, 40);
    EXPECT_NE(other.id, 0u);
    EXPECT_EQ(other.evict, 0u);

    // A connection that has begun no request (just opened, or idle after its answer) is about
    // to send one: it stays for a moment, and the newcomer is let in only to be told to come
    // back later. Once the moment has passed, it gives way.
    table.setWaiting(a.id, 100, false);
    table.setWaiting(c.id, 200, false);
    // a has been idle since 100, exactly GraceMs by now, so its grace is over. c has been idle
    // only since 200 and keeps its place.
    const auto late = table.open("A", true, 100 + Grace);
    EXPECT_EQ(late.evict, a.id);
    // Now c has been idle for GraceMs less 50 and the connection called late for only 50, so
    // neither may be pushed out.
    const auto early = table.open("A", true, 150 + Grace);
    EXPECT_NE(early.id, 0u);
    EXPECT_EQ(early.evict, 0u);
    EXPECT_TRUE(early.overflow);
    EXPECT_EQ(table.countOf("A"), 2) << "overflow connections do not count against the cap";

    // Every connection of the client being answered: more overflow, up to the cap again.
    table.setWaiting(c.id, -1, true);
    table.setWaiting(late.id, -1, true);
    // So much time has passed that grace protects nobody; only the -1, meaning an answer is under
    // way, keeps c and late in place.
    const auto second = table.open("A", true, 3 * Grace);
    EXPECT_TRUE(second.overflow);
    EXPECT_EQ(second.evict, 0u);
    // The five are c, late, other, early and second.
    EXPECT_EQ(table.size(), 5u);
    table.close(early.id);
    EXPECT_EQ(table.size(), 4u);
    EXPECT_EQ(table.countOf("A"), 2);

    // A trusted proxy's connections carry many clients: only the total counts for them.
    const auto proxied = table.open("A", false, 60);
    // A already has its two counted connections, yet this one gets an ordinary place, because
    // false as the second argument exempts it from the cap per client.
    EXPECT_NE(proxied.id, 0u);
    EXPECT_FALSE(proxied.overflow);
}

TEST(ConnectionTable, OverflowConnectionsGiveWayOnlyToTheTotalCap) {
    // Four places in total and one per client, so A's second and third connections can only be
    // overflow.
    ConnectionTable table(4, 1);
    const auto a = table.open("A", true, 0);
    table.setWaiting(a.id, -1, true);
    const auto first = table.open("A", true, 10);
    const auto second = table.open("A", true, 20);
    EXPECT_TRUE(first.overflow);
    EXPECT_TRUE(second.overflow);
    EXPECT_EQ(second.evict, 0u) << "not pushed out by their own client";
    EXPECT_NE(table.open("B", true, 30).id, 0u);
    // The total is full: another client's newcomer pushes out the oldest overflow connection.
    const auto c = table.open("C", true, 40);
    // a is being answered, and of the two overflow connections first has waited since 10 and
    // second since 20, so first goes.
    EXPECT_EQ(c.evict, first.id);
    // An overflow newcomer never pushes anyone out.
    EXPECT_EQ(table.open("A", true, 50).id, 0u);
}

TEST(ConnectionTable, TheTotalCapPushesOutTheLongestWaitingOfAnyone) {
    ConnectionTable table(3, 10);
    const auto a = table.open("A", true, 10);
    const auto b = table.open("B", true, 20);
    const auto c = table.open("C", true, 30);
    table.setWaiting(a.id, -1, true); // being answered: never pushed out
    const auto d = table.open("D", true, 40);
    // b has waited since 20 and c since 30. b was opened only 20 ms ago and has begun no request,
    // so the grace that holds against its own client does not help against the total cap.
    EXPECT_EQ(d.evict, b.id);
    EXPECT_EQ(table.size(), 3u);
    table.setWaiting(c.id, -1, true);
    table.setWaiting(d.id, -1, true);
    // All three connections are being answered, nobody can give way, and the newcomer is refused
    // with id 0.
    EXPECT_EQ(table.open("E", true, 50).id, 0u);

    table.close(a.id);
    table.close(a.id); // twice is harmless
    // b was pushed out earlier and a is closed, which leaves c and d; the second close must not
    // take away another one.
    EXPECT_EQ(table.size(), 2u);
    EXPECT_NE(table.open("E", true, 60).id, 0u);
}

TEST(MemoryBudget, TakesOnlyWhatFitsAndGetsItBack) {
    MemoryBudget budget(1000);
    EXPECT_TRUE(budget.take("A", 600));
    // 600 and 401 make 1001, one more than the budget. A refused take must reserve nothing, which
    // the next line checks.
    EXPECT_FALSE(budget.take("A", 401));
    EXPECT_EQ(budget.used(), 600);
    EXPECT_TRUE(budget.take("B", 400));
    budget.give("A", 600);
    budget.give("B", 400);
    EXPECT_EQ(budget.used(), 0);
    EXPECT_TRUE(budget.take("C", 1000));
}

// Two clients sending large bodies slowly must not take the memory every other upload needs.
TEST(MemoryBudget, EachClientGetsAtMostItsShare) {
    MemoryBudget budget(1000, 300);
    EXPECT_TRUE(budget.take("A", 200));
    // 200 and 101 make 301, above the share of 300. The refusal reserves nothing, so the 100 that
    // follows still fits exactly.
    EXPECT_FALSE(budget.take("A", 101)) << "over A's share";
    EXPECT_TRUE(budget.take("A", 100));
    EXPECT_TRUE(budget.take("B", 300));
    EXPECT_TRUE(budget.take("C", 300)) << "others still fit";
    // A, B and C hold 900 together. 101 is well within D's own share but would bring the total to
    // 1001.
    EXPECT_FALSE(budget.take("D", 101)) << "the total still holds";
    // An empty client name has no share of its own; these 100 fill the budget to exactly 1000.
    EXPECT_TRUE(budget.take("", 100)) << "a trusted proxy counts against the total only";
    EXPECT_EQ(budget.usedBy("A"), 300);
    budget.give("A", 300);
    EXPECT_EQ(budget.usedBy("A"), 0);
    EXPECT_TRUE(budget.take("A", 300)) << "given back";
}

TEST(MemoryBudget, TheDefaultShareIsAnEighthButAtLeastTwoUploads) {
    // An eighth of 32 MiB is 4 MiB. An eighth of 4 MiB would be 512 KiB, below the floor, so the
    // share is 1 MiB. With a budget of 512 KiB even the floor is too much, and the share is the
    // whole budget.
    EXPECT_EQ(bodyShareOf(32LL << 20), 4LL << 20);
    EXPECT_EQ(bodyShareOf(4LL << 20), 1LL << 20);
    EXPECT_EQ(bodyShareOf(512 << 10), 512 << 10);
}

// The verifier's share per client: replays under way at once, whoever else waits.
TEST(ReplayVerifier, AClientWithItsReplaysUnderWayWaitsWhileOthersAreTaken) {
    // One worker makes the order predictable, and the small limits let a handful of uploads reach
    // each kind of refusal.
    VerifierLimits limits;
    limits.workers = 1;
    limits.concurrentPerClient = 1;
    limits.queueLimit = 2;
    ReplayVerifier verifier(limits);
    const std::string record = buildScoreRecord(playedRecord(2, 8));
    using Admission = ReplayVerifier::Admission;
    using Result = ReplayVerifier::Result;

    // The one worker is held by a first client's upload until released.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::promise<std::vector<Result>> first, second;
    std::promise<void> entered;
    // The callback runs on the worker thread, so blocking inside it keeps the only worker busy
    // while the queue is filled.
    ASSERT_EQ(verifier.submit("a", {record},
                              [&](std::vector<Result> r) {
                                  entered.set_value();
                                  released.wait();
                                  first.set_value(std::move(r));
                              }),
              Admission::Taken);
    // Without this wait a's upload might still occupy one of the two queue places, and the answers
    // below would depend on timing.
    entered.get_future().wait(); // the queue is empty again
    EXPECT_EQ(verifier.submit("b", {record},
                              [&](std::vector<Result> r) { second.set_value(std::move(r)); }),
              Admission::Taken);
    // The queue still has a free place; b is refused because its one permitted replay is already
    // waiting.
    EXPECT_EQ(verifier.submit("b", {record}, [](auto) {}), Admission::ClientBusy);
    EXPECT_EQ(verifier.submit("c", {record, record}, [](auto) {}), Admission::ClientBusy)
        << "two replays at once are more than a client's share";
    // The refused uploads of b and c took no place, so d gets the second one and e finds the queue
    // full.
    EXPECT_EQ(verifier.submit("d", {record}, [](auto) {}), Admission::Taken);
    EXPECT_EQ(verifier.submit("e", {record}, [](auto) {}), Admission::Full);
    // This must come before the results are fetched: the worker sets first only after the release,
    // and get would otherwise wait for ever.
    release.set_value();
    const auto a = first.get_future().get();
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].outcome, ReplayVerifier::Outcome::Verified) << a[0].verdict.error;
    EXPECT_GT(a[0].cpuMs, 0);
    EXPECT_EQ(second.get_future().get()[0].outcome, ReplayVerifier::Outcome::Verified);
}

// A replay still waiting when its upload's deadline passes is not played.
TEST(ReplayVerifier, AReplayPastItsDeadlineIsAnsweredBusy) {
    VerifierLimits limits;
    limits.workers = 1;
    limits.deadlineMs = 10;
    ReplayVerifier verifier(limits);
    const std::string record = buildScoreRecord(playedRecord(2, 9));
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    // Holds the worker, so that the next upload has to wait in the queue. This upload's own result
    // is not looked at.
    ASSERT_EQ(verifier.submit("a", {record}, [&](auto) { released.wait(); }),
              ReplayVerifier::Admission::Taken);
    std::promise<std::vector<ReplayVerifier::Result>> late;
    ASSERT_EQ(verifier.submit("b", {record}, [&](auto r) { late.set_value(std::move(r)); }),
              ReplayVerifier::Admission::Taken);
    // Three times the deadline of 10 ms: b's replay has expired before the worker is released and
    // can reach it.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    release.set_value();
    EXPECT_EQ(late.get_future().get()[0].outcome, ReplayVerifier::Outcome::Busy);
}

} // namespace
} // namespace marblix::testing
