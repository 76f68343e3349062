/*
 * Answers the game's and browsers' requests: score lists, uploads, the top list page, photos,
 * replays and static files. publish() copies a level's rebuilt list from lists_ into published_,
 * guarded by shared_, and fastReply() answers from that copy in memory; handle() leads to the
 * slower routes, which may read the database. An upload passes admitUpload(), has its replays
 * played by beginUpload() or setScore(), is stored, and its changed levels are rebuilt and
 * published before "ok" goes out. start() loads the lists and then runs the timers for version
 * checks, presence and pruning; stop() writes the last sightings.
 */
#include "score_service.h"

#include "content_coding.h"
#include "core/countries.h"
#include "replay_page.h"
#include "toplist_page.h"
#include "upload_form.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QUrlQuery>

namespace marblix::server {

namespace {

// Sightings are written, and the machines online counted, this often: the count is at most
// this old.
constexpr int PresenceFlushMs = 2000;
// How often prune() runs, in milliseconds: once a minute. Entries past their time stay in memory
// until then, so this bounds how long they linger, not how long they count.
constexpr int PruneMs = 60'000;
// A country's table older than this is still served by fastReply(), which then queues a fresh
// read. A table fetched at 10 000 ms starts no refresh at 15 000, since the age must exceed the
// limit, but does at 15 001.
constexpr qint64 CountryTableMaxAgeMs = 5000;

const QByteArray TextType = QByteArrayLiteral("text/plain; charset=utf-8");
const QByteArray HtmlType = QByteArrayLiteral("text/html; charset=utf-8");

// Lists carry the online count and uploads get a one-time answer, so "no-store" keeps caches from
// handing an old one to the next asker.
HttpReply text(int status, const QByteArray& body) {
    HttpReply reply;
    reply.status = status;
    reply.contentType = TextType;
    reply.body = body;
    reply.headers.emplaceBack("Cache-Control", "no-store");
    return reply;
}

HttpReply text(int status, const QString& body) {
    return text(status, body.toUtf8());
}

// "no-cache" lets a browser keep the page but makes it ask again before showing it. Setting
// compressible is what lets encodeReply() touch the body later.
HttpReply page(int status, const QByteArray& body) {
    HttpReply reply;
    reply.status = status;
    reply.contentType = HtmlType;
    reply.body = body;
    reply.compressible = true;
    reply.headers.emplaceBack("Cache-Control", "no-cache");
    return reply;
}

// An answer the game shows word for word: "error: " and the reason in the asker's language.
HttpReply refusal(int status, const PageTexts& texts, const char* reason) {
    // QT_TRANSLATE_NOOP at the callers only marks the text for translation and yields it
    // unchanged; the lookup happens here, under the context "ScoreService". A reason marked with
    // another context would not be found by this call.
    HttpReply reply =
        text(status, QStringLiteral("error: ") + texts.translate("ScoreService", reason));
    reply.headers.emplaceBack("Vary", "Accept-Language");
    return reply;
}

PageTexts textsFor(const HttpRequest& request) {
    return PageTexts(pickPageLanguage(request.acceptLanguage));
}

// A 405 answer has to list the accepted method in Allow, so the caller passes the one its path
// takes.
HttpReply notAllowed(const HttpRequest& request, const QByteArray& allow) {
    HttpReply reply =
        refusal(405, textsFor(request), QT_TRANSLATE_NOOP("ScoreService", "Niedozwolona metoda."));
    reply.headers.emplaceBack("Allow", allow);
    return reply;
}

// Exactly one value for the key, or nullopt (absent or repeated).
std::optional<QString> single(const QUrlQuery& query, const QString& key) {
    // FullyDecoded turns percent escapes into characters, so callers compare plain text. A
    // repeated key is refused rather than settled by taking the first or the last value.
    const QStringList values = query.allQueryItemValues(key, QUrl::FullyDecoded);
    if (values.size() != 1) return std::nullopt;
    return values.front();
}

// single() gives nullopt for both an absent and a repeated key. This tells them apart where
// absence is allowed, as for "m" in a list query.
bool repeated(const QUrlQuery& query, const QString& key) {
    return query.allQueryItemValues(key).size() > 1;
}

// Accepts exactly one character from 0 to 2: "2" gives 2, while "", "3", "01" and "+1" give
// nullopt. The result is used as an index into published_ without a further check, so the range
// must stay within LevelCount.
std::optional<int> parseLevel(const QString& text) {
    if (text.size() != 1 || text[0] < u'0' || text[0] > u'2') return std::nullopt;
    return text[0].unicode() - u'0';
}

struct ListQuery {
    int level = -1;
    QString machineId;
    bool ok = false;
};

// ok turns true only at the very end, so an early return leaves it false. The level is required
// and "m" is optional: without it machineId stays empty and the fetch is not counted as a
// sighting, but a malformed or repeated "m" fails the whole query.
ListQuery parseListQuery(const QUrl& url) {
    ListQuery q;
    const QUrlQuery query(url);
    const auto levelText = single(query, QStringLiteral("level"));
    const auto level = levelText ? parseLevel(*levelText) : std::nullopt;
    if (!level || repeated(query, QStringLiteral("m"))) return q;
    q.level = *level;
    if (const auto m = single(query, QStringLiteral("m"))) {
        const auto parsed = parseMachineId(m->toLatin1());
        if (!parsed) return q;
        q.machineId = *parsed;
    }
    q.ok = true;
    return q;
}

// Works out again which part of a failed query was wrong, as ListQuery does not say. The level is
// tested first; if it is good, only "m" can have caused the failure. Call it only when
// parseListQuery() returned ok as false.
HttpReply badListQuery(const HttpRequest& request) {
    const QUrlQuery query(request.url);
    const auto levelText = single(query, QStringLiteral("level"));
    if (!levelText || !parseLevel(*levelText))
        return refusal(400, textsFor(request),
                       QT_TRANSLATE_NOOP("ScoreService", "Nieznany poziom gry."));
    return refusal(400, textsFor(request),
                   QT_TRANSLATE_NOOP("ScoreService", "Niepoprawny identyfikator komputera."));
}

// The body is in the asker's language, so Vary tells caches to keep the languages apart.
// encodeReply() extends this same header later instead of adding a second one.
HttpReply htmlPage(int status, const QByteArray& body) {
    HttpReply reply = page(status, body);
    reply.headers.emplaceBack("Vary", "Accept-Language");
    return reply;
}

// The page's level and country, or the 400 page for a bad query.
std::optional<TopListPage> parsePageQuery(const HttpRequest& request, HttpReply* bad) {
    const QUrlQuery query(request.url);
    const PageTexts texts = textsFor(request);
    TopListPage content;
    // An absent level or country leaves the default that TopListPage starts with; one that is
    // present but wrong, or repeated, is an error. *bad is written only when nullopt is returned.
    if (query.hasQueryItem(QStringLiteral("level"))) {
        const auto levelText = single(query, QStringLiteral("level"));
        const auto level = levelText ? parseLevel(*levelText) : std::nullopt;
        if (!level) {
            *bad = htmlPage(
                400, renderErrorPage(400, texts.translate("ScoreService", "Nieznany poziom gry."),
                                     texts));
            return std::nullopt;
        }
        content.level = *level;
    }
    if (query.hasQueryItem(QStringLiteral("country"))) {
        const auto code = single(query, QStringLiteral("country"));
        // Missing, repeated, wrong-length and unknown codes all fall into the same -1, so the one
        // test below refuses them together.
        const int index = code && code->size() == 2 ? findCountryByCode(code->toStdString()) : -1;
        if (index < 0) {
            *bad = htmlPage(
                400,
                renderErrorPage(400, texts.translate("ScoreService", "Nieznany kraj."), texts));
            return std::nullopt;
        }
        content.countryIndex = index;
    }
    return content;
}

// Used where a database read failed. Replay pages answer 404 for a game that has no replay, so the
// two cases stay distinct to the reader.
HttpReply listUnavailable(const PageTexts& texts) {
    return htmlPage(
        503, renderErrorPage(
                 503, texts.translate("ScoreService", "Lista wyników jest chwilowo niedostępna."),
                 texts));
}

// A resource that cannot be opened gives an empty array, which a caller cannot tell from an empty
// file.
QByteArray readResource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

} // namespace

// The clock can be passed in and defaults to the system time in milliseconds. The flags and static
// files are read from the built-in resources once, here, so serving them later needs no file
// access. lists_ works on the same store, which must outlive the service as it is held by
// reference.
ScoreService::ScoreService(ScoreStore& store, const ServerOptions& options, Clock clock,
                           QObject* parent)
    : QObject(parent), store_(store), options_(options),
      clock_(clock ? std::move(clock) : Clock([] { return QDateTime::currentMSecsSinceEpoch(); })),
      lists_(store), limiter_(options.uploadLimit),
      verifier_(std::make_unique<ReplayVerifier>(options.verifier)) {
    QDirIterator flags(QStringLiteral(":/flags"), {QStringLiteral("*.png")});
    while (flags.hasNext()) {
        const QString path = flags.next();
        // Keyed by the name without its extension: ":/flags/pl.png" is stored under "pl", the same
        // piece staticReply() cuts out of the request path.
        flags_.insert(QFileInfo(path).completeBaseName(), readResource(path));
    }
    css_ = staticFile(readResource(QStringLiteral(":/server/toplist.css")),
                      "text/css; charset=utf-8", true);
    replayScript_ = staticFile(readResource(QStringLiteral(":/server/replay.js")),
                               "text/javascript; charset=utf-8", true);
    const HttpReply favicon =
        staticFile(readResource(QStringLiteral(":/server/favicon.ico")), "image/x-icon", true);
    // The lists and uploads are for the game, not for search engines.
    const HttpReply robots = staticFile(QByteArrayLiteral("User-agent: *\n"
                                                          "Disallow: /Score/getScore.php\n"
                                                          "Disallow: /Score/setScore.php\n"
                                                          "Allow: /\n"),
                                        "text/plain; charset=utf-8", true);
    // At the root, where browsers and robots look, and beside the page, for a proxy that
    // passes on only /Score/.
    rootFiles_.insert(QStringLiteral("/favicon.ico"), favicon);
    rootFiles_.insert(QStringLiteral("/Score/favicon.ico"), favicon);
    rootFiles_.insert(QStringLiteral("/robots.txt"), robots);
}

// Fails, with the store's error text, when a level's list cannot be loaded. The timers and
// connections come only after all levels have loaded, so a failed start leaves nothing running.
// *error is written only on failure.
bool ScoreService::start(QString* error) {
    for (int level = 0; level < LevelCount; ++level) {
        if (!lists_.rows(level)) {
            *error = QStringLiteral("cannot read the lists: %1").arg(store_.lastError());
            return false;
        }
    }
    connect(&pollTimer_, &QTimer::timeout, this, &ScoreService::checkVersions);
    // The store's signal leads to the same check as the poll timer, so a change made elsewhere can
    // show up before the next poll, and polling still covers a change that was not signalled.
    connect(&store_, &ScoreStore::listsChangedElsewhere, this, &ScoreService::checkVersions);
    connect(&flushTimer_, &QTimer::timeout, this, &ScoreService::flushPresence);
    connect(&pruneTimer_, &QTimer::timeout, this, &ScoreService::prune);
    pollTimer_.start(options_.pollMs);
    flushTimer_.start(PresenceFlushMs);
    pruneTimer_.start(PruneMs);
    for (int level = 0; level < LevelCount; ++level)
        publish(level);
    // Run at once so that the online count is taken from the database now rather than at the first
    // timer tick, two seconds later.
    flushPresence();
    return true;
}

// The timers stop first; the final flush then writes the sightings gathered since the last tick,
// which would otherwise be lost with the process.
void ScoreService::stop() {
    pollTimer_.stop();
    flushTimer_.stop();
    pruneTimer_.stop();
    flushPresence();
}

// An IPv4 client on an IPv6 socket shows up as ::ffff:a.b.c.d. It is turned back into plain IPv4
// first, as the trusted proxies would otherwise not match it. The forwarded header counts only
// when the direct peer is one of those proxies, and an entry that does not parse as an address
// falls back to the peer.
QString ScoreService::clientAddress(const HttpRequest& request) const {
    QHostAddress peer = request.peer;
    bool isMapped = false;
    const quint32 v4 = peer.toIPv4Address(&isMapped);
    if (isMapped) peer = QHostAddress(v4);
    if (!request.forwardedFor.isEmpty() && options_.trustedProxies.contains(peer)) {
        // The proxy appends the address it saw; earlier entries come from the client and
        // prove nothing.
        const QByteArray last = request.forwardedFor.split(',').last().trimmed();
        QHostAddress client;
        if (client.setAddress(QString::fromLatin1(last))) return client.toString();
    }
    return peer.toString();
}

// The key under which uploads are limited and machines are counted. The ready peerKey describes
// the direct peer, so it is used only when no forwarded address came with the request; otherwise
// the key is derived from the address clientAddress() settles on.
QString ScoreService::clientKey(const HttpRequest& request) const {
    if (!request.peerKey.isEmpty() && request.forwardedFor.isEmpty()) return request.peerKey;
    return clientKeyOf(QHostAddress(clientAddress(request)));
}

// Makes the same IPv4 conversion as clientAddress(); the two must agree on what counts as a proxy.
bool ScoreService::isTrustedProxy(const QHostAddress& peer) const {
    QHostAddress address = peer;
    bool isMapped = false;
    const quint32 v4 = address.toIPv4Address(&isMapped);
    if (isMapped) address = QHostAddress(v4);
    return options_.trustedProxies.contains(address);
}

// The routes with one fixed method come first and answer 405 themselves. Static files follow, then
// the redirect from the root paths to the page, and whatever is left gets a 404.
HttpReply ScoreService::handle(const HttpRequest& request) {
    const QString path = request.url.path();
    const bool get = request.method == "GET";
    if (path == u"/Score/getScore.php") return get ? getScore(request) : notAllowed(request, "GET");
    if (path == u"/Score/setScore.php")
        return request.method == "POST" ? setScore(request) : notAllowed(request, "POST");
    if (path == u"/Score/toplist.php") return get ? topList(request) : notAllowed(request, "GET");
    if (path == u"/Score/photo.php") return get ? photo(request) : notAllowed(request, "GET");
    if (path == u"/Score/replay.php") return get ? replayPage(request) : notAllowed(request, "GET");
    if (HttpReply file; staticReply(request, &file)) return file;
    // A GET for one of these paths was already answered by staticReply(), so only other methods
    // arrive here. An unknown flag name fails the flags_ lookup and goes on to the 404 rather than
    // a 405.
    if (path == u"/Score/toplist.css" || path == u"/Score/replay.js" || rootFiles_.contains(path) ||
        (path.startsWith(u"/Score/flags/") && path.endsWith(u".png") &&
         flags_.contains(path.mid(13, path.size() - 13 - 4))))
        return notAllowed(request, "GET");
    if (path == u"/" || path == u"/Score" || path == u"/Score/") {
        HttpReply reply = text(302, QByteArray());
        reply.headers.emplaceBack("Location", "/Score/toplist.php?level=0");
        return reply;
    }
    return refusal(404, textsFor(request),
                   QT_TRANSLATE_NOOP("ScoreService", "Nie ma takiej strony."));
}

// The caller must hold shared_. A known machine only has its time renewed, so the cap for its
// client is not consulted again.
void ScoreService::noteMachineLocked(const QString& clientKey, const QString& machineId,
                                     qint64 nowMs, bool capped) {
    if (machineId.isEmpty()) return;
    if (presence_.isKnown(machineId)) {
        presence_.seen(machineId, nowMs);
        return;
    }
    // A machine new here, seen fetching a list, counts only while its client has not brought
    // too many others lately: one address cannot fill the online count with made-up
    // identifiers. An upload is proof enough (it carries valid records and is rate-limited).
    if (capped) {
        // With a limit of 3 and three machines noted for this client, a fourth returns here before
        // presence_ hears of it, while one of the three passes and gets a new time. Looking up the
        // client may create an empty entry, which prune() removes.
        QHash<QString, qint64>& mine = machinesByClient_[clientKey];
        if (!mine.contains(machineId) && mine.size() >= options_.machinesPerAddress) return;
        mine.insert(machineId, nowMs);
    }
    // Newcomers are held apart because the database's count does not include them yet;
    // flushPresence() takes them out once they are written.
    if (presence_.seen(machineId, nowMs)) newcomers_.insert(machineId, nowMs);
}

// For callers that do not hold shared_. Code already holding it has to call onlineCountLocked(),
// as locking the mutex a second time would deadlock.
qint64 ScoreService::onlineCount() {
    QMutexLocker lock(&shared_);
    return onlineCountLocked();
}

// Takes the batch under the lock, writes and counts in the database without it, then locks again
// to store the result. Requests that need shared_ are therefore not held up by the database.
void ScoreService::flushPresence() {
    QHash<QString, qint64> batch;
    {
        QMutexLocker lock(&shared_);
        batch = presence_.takeUnwritten();
        for (auto it = newcomers_.cbegin(); it != newcomers_.cend(); ++it) {
            // A missing key reads as 0, so a newcomer absent from the batch is added, and one
            // already there keeps the later of its two times. This also brings back newcomers left
            // over from a write that failed.
            if (batch.value(it.key()) < it.value()) batch.insert(it.key(), it.value());
        }
    }
    if (!store_.writePresence(batch)) return; // the newcomers stay counted until written
    // Counted after the write, so the number covers the batch. Counting first and then dropping
    // the newcomers would leave them out of the total until the next flush.
    const auto count = store_.countOnline(clock_() - Presence::OnlineWindowMs);
    QMutexLocker lock(&shared_);
    // Written newcomers are in the database's count now; later ones are still added to it.
    for (auto it = batch.cbegin(); it != batch.cend(); ++it)
        newcomers_.remove(it.key());
    // A failed count leaves the previous number in place.
    if (count) online_ = *count;
}

// Presence, the machines noted per client and the database all use the same online window. The two
// mutexes are taken one after the other, never nested, and the database is called with neither
// held.
void ScoreService::prune() {
    const qint64 now = clock_();
    {
        QMutexLocker lock(&shared_);
        presence_.prune(now);
        for (auto client = machinesByClient_.begin(); client != machinesByClient_.end();) {
            QHash<QString, qint64>& machines = client.value();
            machines.removeIf(
                [&](const auto& entry) { return entry.value() < now - Presence::OnlineWindowMs; });
            // erase() returns the next entry, so the loop must not step on after it. Dropping
            // emptied clients keeps the table from growing with every address ever seen.
            client = machines.isEmpty() ? machinesByClient_.erase(client) : std::next(client);
        }
    }
    {
        QMutexLocker lock(&limiterMutex_);
        limiter_.prune(now);
    }
    store_.prunePresence(now - Presence::OnlineWindowMs);
}

// Only stale levels are published again. A level whose rebuild failed stays stale, so the next
// poll tries it once more.
void ScoreService::checkVersions() {
    lists_.checkVersions();
    for (int level = 0; level < LevelCount; ++level) {
        if (!lists_.isFresh(level)) publish(level);
    }
}

// Brings lists_ up to date and copies the level into published_, where fastReply() reads it. The
// rebuild runs before shared_ is taken, so a slow database does not block those readers.
void ScoreService::publish(int level) {
    const QVector<ListedResult>* rows = lists_.rows(level);
    if (!rows || !lists_.isFresh(level)) return; // the last good list stays served
    const QByteArray rowsText = lists_.rowsText(level);
    QMutexLocker lock(&shared_);
    Published& p = published_[static_cast<std::size_t>(level)];
    // When the text came out the same, the country tables and the body with its online count
    // remain usable and are kept. Otherwise everything derived from the old rows is dropped, and
    // -1, which no real count equals, forces a new body.
    if (p.ready && p.rowsText == rowsText) return;
    p.ready = true;
    p.rowsText = rowsText;
    p.world = rows->mid(0, TopListWorldRows);
    p.countries.clear();
    p.body.clear();
    p.online = -1;
}

// Queued by fastReply() to renew a country's table. The query runs without the lock, so the entry
// has to be looked up again afterwards: publish() or an upload may have cleared the tables
// meanwhile, and then there is nothing to update.
void ScoreService::refreshCountry(int level, int countryIndex) {
    const auto country = store_.countryTop(
        level, QString::fromStdString(countryFlagCode(countryIndex)), TopListCountryRows);
    QMutexLocker lock(&shared_);
    Published& p = published_[static_cast<std::size_t>(level)];
    const auto it = p.countries.find(countryIndex);
    if (it == p.countries.end()) return;
    // Cleared before the result is looked at, since a failed read that left it set would keep
    // later fetches from ever queuing another.
    it->refreshing = false;
    if (!country) return; // tried again by a later fetch
    it->rows = *country;
    it->fetchedAt = clock_();
}

// Returns true only when *reply was filled. Methods other than GET are left to handle(), which
// answers them with 405.
bool ScoreService::staticReply(const HttpRequest& request, HttpReply* reply) const {
    if (request.method != "GET") return false;
    const QString path = request.url.path();
    if (path == u"/Score/toplist.css") {
        *reply = staticFileReply(request, css_);
        return true;
    }
    if (path == u"/Score/replay.js") {
        *reply = staticFileReply(request, replayScript_);
        return true;
    }
    if (const auto root = rootFiles_.constFind(path); root != rootFiles_.cend()) {
        *reply = staticFileReply(request, *root);
        return true;
    }
    if (path.startsWith(u"/Score/flags/") && path.endsWith(u".png")) {
        // "/Score/flags/" is 13 characters and ".png" is 4, so for "/Score/flags/pl.png", 19 long,
        // this takes 19 - 13 - 4 = 2 characters from position 13: "pl".
        const auto it = flags_.constFind(path.mid(13, path.size() - 13 - 4));
        if (it == flags_.cend()) return false;
        *reply = staticFileReply(request, staticFile(*it, "image/png", false));
        return true;
    }
    return false;
}

// fastReply() answers a bad query itself with a 400, so past the first call the query is known to
// be good and its level can be used as an index.
HttpReply ScoreService::getScore(const HttpRequest& request) {
    HttpReply reply;
    if (fastReply(request, &reply)) return reply;
    // Nothing published yet for the level: the database failed so far; one more try.
    const ListQuery q = parseListQuery(request.url);
    publish(q.level);
    if (fastReply(request, &reply)) return reply;
    return refusal(503, textsFor(request),
                   QT_TRANSLATE_NOOP("ScoreService", "Lista wyników jest chwilowo niedostępna."));
}

// Answers from memory alone, without reading the database. False means the caller must take the
// slower route through handle(); true means *reply is complete, and that includes the 400 answers
// for bad queries.
bool ScoreService::fastReply(const HttpRequest& request, HttpReply* reply) {
    if (staticReply(request, reply)) return true;
    if (request.method != "GET") return false;
    const QString path = request.url.path();
    if (path == u"/Score/toplist.php") {
        auto content = parsePageQuery(request, reply);
        // parsePageQuery() writes its 400 page straight into *reply, so a failed parse is already
        // a finished answer.
        if (!content) return true;
        QMutexLocker lock(&shared_);
        Published& p = published_[static_cast<std::size_t>(content->level)];
        if (!p.ready) return false;
        if (content->countryIndex >= 0) {
            const auto it = p.countries.find(content->countryIndex);
            // A table not asked for since the level last changed is not here yet; topList() reads
            // it and leaves it for the next fetch.
            if (it == p.countries.end()) return false;
            content->country = it->rows;
            // Another instance may have changed the country's table without changing the
            // world list: served as it is, and fetched anew in the background now and then.
            if (!it->refreshing && clock_() - it->fetchedAt > CountryTableMaxAgeMs) {
                // Set under the lock, so a burst of fetches queues one refresh instead of one
                // each. The call must be queued: refreshCountry() takes shared_, which is held
                // here, and a direct call would deadlock.
                it->refreshing = true;
                QMetaObject::invokeMethod(
                    this,
                    [this, level = content->level, country = content->countryIndex] {
                        refreshCountry(level, country);
                    },
                    Qt::QueuedConnection);
            }
        }
        content->world = p.world;
        content->online = onlineCountLocked();
        // The content holds its own copies by now, so the page is rendered without keeping other
        // requests waiting for the lock.
        lock.unlock();
        *reply = htmlPage(200, renderTopList(*content, textsFor(request)));
        return true;
    }
    if (path != u"/Score/getScore.php") return false;
    const ListQuery q = parseListQuery(request.url);
    if (!q.ok) {
        *reply = badListQuery(request);
        return true;
    }
    const qint64 now = clock_();
    // Worked out before locking, and only when there is a machine to note; without an identifier
    // noteMachineLocked() returns at once and the key is not used.
    const QString client = q.machineId.isEmpty() ? QString() : clientKey(request);
    QMutexLocker lock(&shared_);
    Published& p = published_[static_cast<std::size_t>(q.level)];
    if (!p.ready) return false;
    // Noted before the count is taken, so a machine fetching for the first time can already be
    // part of the number it is shown.
    noteMachineLocked(client, q.machineId, now, true);
    const qint64 online = onlineCountLocked();
    // The text is put together again only when the online count moved or publish() emptied it.
    // Fetches in between hand out the same implicitly shared buffer: with 12 online, the first
    // fetch builds the body and later ones reuse it until the count changes.
    if (p.online != online || p.body.isEmpty()) {
        p.body = appendOnlineCount(p.rowsText, online);
        p.online = online;
    }
    *reply = text(200, p.body);
    reply->reusable = true;
    return true;
}

// Returns the refusal to send, or nullopt with *upload filled. The checks go from cheap to costly:
// rate limit, size, parsing, then the demand for replays. The limit comes first, so refused and
// malformed uploads use up the client's allowance too.
std::optional<HttpReply> ScoreService::admitUpload(const HttpRequest& request,
                                                   std::optional<Upload>* upload) {
    const qint64 now = clock_();
    const QString client = clientKey(request);
    {
        QMutexLocker lock(&limiterMutex_);
        if (!limiter_.allow(client, now)) {
            HttpReply reply = refusal(
                429, textsFor(request),
                QT_TRANSLATE_NOOP("ScoreService",
                                  "Za dużo wysyłanych wyników. Spróbuj ponownie za minutę."));
            reply.headers.emplaceBack("Retry-After",
                                      QByteArray::number(limiter_.retryAfterSeconds(client, now)));
            return reply;
        }
    }
    if (request.body.size() > MaxUploadBytes)
        return refusal(
            413, textsFor(request),
            QT_TRANSLATE_NOOP("ScoreService", "Przesłane dane są za duże (najwyżej 512 KB)."));

    const PageTexts texts = textsFor(request);
    UploadCheck check = parseUpload(request.body, texts);
    // Sent with status 200, like the refusals of a single record below, whereas the rate and size
    // limits use real error codes.
    if (!check.upload)
        return text(200, check.error); // the game shows an "error:" answer word for word
    if (options_.requireReplays) {
        for (const ScoreRecord& r : check.upload->records) {
            // With requireReplays on, the first record without a replay refuses the whole upload;
            // the records are not accepted in part.
            if (!r.replay.empty()) continue;
            HttpReply reply = text(
                200,
                QStringLiteral("error: ") +
                    texts.translate("UploadForm", "Odrzucono wynik %1 (%2 kolorów kulek): %3.")
                        .arg(QString::fromStdString(scoreRecordKey(colourCountOfLevel(r.level))),
                             QString::number(colourCountOfLevel(r.level)),
                             texts.translate("ScoreService",
                                             "ten serwer przyjmuje tylko wyniki z powtórką "
                                             "gry")));
            reply.headers.emplaceBack("Vary", "Accept-Language");
            return reply;
        }
    }
    *upload = std::move(check.upload);
    return std::nullopt;
}

// Rebuilds the record text only for records that carry a replay, and notes where each came from.
// If the second of three records has none, the result holds two texts and index holds 0 and 2, by
// which replayRefusal() finds the record again.
std::vector<std::string> ScoreService::replayRecords(const Upload& upload, QVector<int>* index) {
    std::vector<std::string> records;
    for (qsizetype i = 0; i < upload.records.size(); ++i) {
        const ScoreRecord& r = upload.records[i];
        if (r.replay.empty()) continue;
        records.push_back(buildScoreRecord(r));
        index->append(static_cast<int>(i));
    }
    return records;
}

// Results must come in the order of the records replayRecords() returned: results[i] belongs to
// upload.records[index[i]]. One bad replay refuses the whole upload, and the first one found names
// the reason; nullopt means all were verified.
std::optional<HttpReply>
ScoreService::replayRefusal(const PageTexts& texts, const Upload& upload, const QVector<int>& index,
                            const std::vector<ReplayVerifier::Result>& results, int retryAfter) {
    using Outcome = ReplayVerifier::Outcome;
    using Fault = RecordVerdict::Fault;
    // Too busy to check them all: the game sends again later.
    for (const ReplayVerifier::Result& r : results) {
        // Looked for across all results before any fault is reported: an upload that was not fully
        // checked gets a 503 to try again, even if another of its replays has already failed.
        if (r.outcome != Outcome::Busy) continue;
        HttpReply reply =
            refusal(503, texts,
                    QT_TRANSLATE_NOOP("ScoreService", "Serwer wyników nie zdążył sprawdzić "
                                                      "powtórki gry. Spróbuj ponownie później."));
        reply.headers.emplaceBack("Retry-After", QByteArray::number(retryAfter));
        return reply;
    }
    for (std::size_t i = 0; i < results.size(); ++i) {
        const ReplayVerifier::Result& r = results[i];
        if (r.outcome == Outcome::Verified) continue;
        // The reason for a fault the switch below does not name.
        const char* reason = QT_TRANSLATE_NOOP("ScoreService", "powtórka gry jest uszkodzona");
        if (r.outcome == Outcome::TooCostly)
            reason =
                QT_TRANSLATE_NOOP("ScoreService", "sprawdzenie powtórki gry trwałoby zbyt długo");
        else
            switch (r.verdict.fault) {
            case Fault::NotNewGame:
                reason =
                    QT_TRANSLATE_NOOP("ScoreService", "powtórka gry nie zaczyna się od nowej gry");
                break;
            case Fault::Refused:
                reason = QT_TRANSLATE_NOOP("ScoreService",
                                           "powtórka gry zawiera ruch, którego gra nie przyjmuje");
                break;
            case Fault::NotEnded:
                reason =
                    QT_TRANSLATE_NOOP("ScoreService", "powtórka gry nie kończy się razem z grą");
                break;
            case Fault::Score:
                reason = QT_TRANSLATE_NOOP("ScoreService", "powtórka gry daje inną liczbę punktów");
                break;
            case Fault::Level:
                reason = QT_TRANSLATE_NOOP("ScoreService", "powtórka gry jest z innego poziomu");
                break;
            default:
                break;
            }
        // i counts the replays, not the records, so it has to go through index to name the right
        // result in the message.
        const ScoreRecord& record = upload.records[index[static_cast<qsizetype>(i)]];
        const int colours = colourCountOfLevel(record.level);
        HttpReply reply = text(
            200, QStringLiteral("error: ") +
                     texts.translate("UploadForm", "Odrzucono wynik %1 (%2 kolorów kulek): %3.")
                         .arg(QString::fromStdString(scoreRecordKey(colours)),
                              QString::number(colours), texts.translate("ScoreService", reason)));
        reply.headers.emplaceBack("Vary", "Accept-Language");
        return reply;
    }
    return std::nullopt;
}

// Runs the checks ahead of setScore(), with the replays played by the verifier. Returns false,
// without calling done, for a request that is not an upload. Otherwise done gets either a refusal
// or the checked upload, never both, and it may be called later, after this has returned.
bool ScoreService::beginUpload(const HttpRequest& request, UploadDone done) {
    if (request.method != "POST" || request.url.path() != u"/Score/setScore.php") return false;
    std::optional<Upload> admitted;
    if (auto refused = admitUpload(request, &admitted)) {
        done(std::move(refused), nullptr);
        return true;
    }
    // Shared and const, because the verifier's callback outlives this call and the same upload is
    // then handed on through done.
    auto upload = std::make_shared<const Upload>(std::move(*admitted));
    QVector<int> index;
    std::vector<std::string> records = replayRecords(*upload, &index);
    // Without replays there is nothing to play, so the upload is passed on right away.
    if (records.empty()) {
        done(std::nullopt, upload);
        return true;
    }
    const PageTexts texts = textsFor(request);
    const QString client = clientKey(request);
    // The callback holds a plain pointer, as the verifier stays owned by the service. The
    // remaining captures are copies, since the request may be gone when the results arrive.
    ReplayVerifier* verifier = verifier_.get();
    const auto admission =
        verifier_->submit(client, std::move(records),
                          [texts, upload, index, done, client,
                           verifier](std::vector<ReplayVerifier::Result> results) {
                              auto refused = replayRefusal(texts, *upload, index, results,
                                                           verifier->retryAfterSeconds(client));
                              if (refused)
                                  done(std::move(refused), nullptr);
                              else
                                  done(std::nullopt, upload);
                          });
    if (admission != ReplayVerifier::Admission::Taken) {
        // Too many of this client's replays under way, or of everyone's: come back later.
        HttpReply reply =
            refusal(503, texts,
                    QT_TRANSLATE_NOOP("ScoreService", "Serwer wyników nie zdążył sprawdzić "
                                                      "powtórki gry. Spróbuj ponownie później."));
        // When this client has too much under way, the verifier works out the wait; for any other
        // refusal to take the work, the client is told one second.
        const int retry = admission == ReplayVerifier::Admission::ClientBusy
                              ? verifier_->retryAfterSeconds(client)
                              : 1;
        reply.headers.emplaceBack("Retry-After", QByteArray::number(retry));
        done(std::move(reply), nullptr);
    }
    return true;
}

// Stores an upload and refreshes what it changed. With checkedUpload set, the limits and replay
// checks were already done and are not repeated, so the upload does not count twice against the
// client's rate.
HttpReply ScoreService::setScore(const HttpRequest& request) {
    const qint64 now = clock_();
    const QString client = clientKey(request);
    std::shared_ptr<const Upload> checked = request.checkedUpload;
    if (!checked) {
        // Not through beginUpload (handle() called directly): the same checks, the replays
        // played here, each within its CPU budget.
        std::optional<Upload> admitted;
        if (auto refused = admitUpload(request, &admitted)) return *refused;
        QVector<int> index;
        const std::vector<std::string> records = replayRecords(*admitted, &index);
        std::vector<ReplayVerifier::Result> results;
        for (const std::string& record : records) {
            // The budget is measured in CPU time of this thread from the start of this record, so
            // time spent waiting does not count and one long replay does not eat into the next
            // one's share.
            const double cpuStart = threadCpuMs();
            const int budget = options_.verifier.cpuMsPerReplay;
            ReplayVerifier::Result r;
            r.verdict = verifyRecord(record, [&] { return threadCpuMs() - cpuStart <= budget; });
            // stopped is tested before the general case, so a replay cut off by the budget is
            // reported as too costly and not as a faulty one.
            r.outcome = r.verdict.ok        ? ReplayVerifier::Outcome::Verified
                        : r.verdict.stopped ? ReplayVerifier::Outcome::TooCostly
                                            : ReplayVerifier::Outcome::Refused;
            results.push_back(std::move(r));
        }
        // Busy is never set in the loop above, so the retry time of 1 passed here does not reach
        // an answer.
        if (auto refused = replayRefusal(textsFor(request), *admitted, index, results, 1))
            return *refused;
        checked = std::make_shared<const Upload>(std::move(*admitted));
    }
    const Upload& upload = *checked;
    {
        QMutexLocker lock(&shared_);
        // Passed as not capped: an upload counts its machine even when the client has reached its
        // limit of new ones.
        noteMachineLocked(client, upload.machineId, now, false);
    }

    std::array<bool, LevelCount> changed{};
    // The time goes in as whole seconds, from the clock's milliseconds. lists_ is not marked stale
    // until after this call, so entersList() compares with the list as it was loaded before this
    // upload. Levels that gain no row are left unmarked and are not rebuilt.
    const auto stored = store_.storeResults(
        upload.machineId, upload.records, now / 1000, [&](int level, qint64 points) {
            const bool enters = lists_.entersList(level, points);
            if (enters) changed[static_cast<std::size_t>(level)] = true;
            return enters;
        });
    if (!stored) {
        return refusal(503, textsFor(request),
                       QT_TRANSLATE_NOOP("ScoreService", "Serwer wyników jest chwilowo "
                                                         "niedostępny. Spróbuj ponownie później."));
    }
    // Rebuilt before the answer, so the uploader's next fetch shows the result.
    for (const ScoreRecord& record : upload.records) {
        // A result can enter its country's table without reaching the world list, in which case
        // publish() is not called for the level. The country tables are therefore dropped for
        // every uploaded record, whether or not its level changed.
        QMutexLocker lock(&shared_);
        published_[static_cast<std::size_t>(record.level)].countries.clear();
    }
    for (int level = 0; level < LevelCount; ++level) {
        if (!changed[static_cast<std::size_t>(level)]) continue;
        // Needed before publish(): rows() rebuilds only a stale level and would otherwise hand
        // back the list without the new result.
        lists_.markStale(level);
        publish(level);
    }
    return text(200, QByteArrayLiteral("ok"));
}

// The slower route, for a level not published yet or a country whose table is not in memory. What
// it reads is left in published_, so that the next fetch can be answered by fastReply().
HttpReply ScoreService::topList(const HttpRequest& request) {
    HttpReply reply;
    if (fastReply(request, &reply)) return reply;
    HttpReply bad;
    auto content = parsePageQuery(request, &bad);
    if (!content) return bad;
    const PageTexts texts = textsFor(request);
    publish(content->level);
    const QVector<ListedResult>* rows = lists_.rows(content->level);
    // Null only when the level has never been loaded. After a later database failure the older
    // rows are still shown.
    if (!rows) return listUnavailable(texts);
    if (content->countryIndex >= 0) {
        const auto country = store_.countryTop(
            content->level, QString::fromStdString(countryFlagCode(content->countryIndex)),
            TopListCountryRows);
        if (!country) return listUnavailable(texts);
        QMutexLocker lock(&shared_);
        // Nothing is kept for a level that is not published, since fastReply() gives up on such a
        // level before it looks at the country tables. The fetch time starts the age that
        // CountryTableMaxAgeMs is compared with.
        Published& p = published_[static_cast<std::size_t>(content->level)];
        // Kept for the HTTP threads until the level's list changes.
        if (p.ready) p.countries.insert(content->countryIndex, {*country, clock_(), false});
        content->country = *country;
    }
    content->world = rows->mid(0, TopListWorldRows);
    content->online = onlineCount();
    return htmlPage(200, renderTopList(*content, texts));
}

// The store's answer has three outcomes: no value is a failed read and gives 503, an empty one
// means there is no such photo and gives 404, and anything else is sent as JPEG.
HttpReply ScoreService::photo(const HttpRequest& request) {
    const QUrlQuery query(request.url);
    const auto idText = single(query, QStringLiteral("id"));
    bool ok = false;
    const qint64 id = idText ? idText->toLongLong(&ok) : 0;
    // toLongLong() takes "+5" as 5, so the sign is refused separately; one photo then does not get
    // a second address. A missing id leaves ok false and ends here as well.
    if (!ok || id <= 0 || idText->startsWith(u'+'))
        return refusal(400, textsFor(request),
                       QT_TRANSLATE_NOOP("ScoreService", "Niepoprawny numer zdjęcia."));
    const auto data = store_.photo(id);
    if (!data)
        return refusal(503, textsFor(request),
                       QT_TRANSLATE_NOOP("ScoreService", "Zdjęcie jest chwilowo niedostępne."));
    if (data->isEmpty())
        return refusal(404, textsFor(request),
                       QT_TRANSLATE_NOOP("ScoreService", "Nie ma takiego zdjęcia."));
    HttpReply reply;
    reply.contentType = "image/jpeg";
    reply.body = *data;
    // A better result replaces the photo under the same number: kept for good only under the
    // address the page gives, which names the result's date; without it, not for long.
    reply.headers.emplaceBack("Cache-Control", query.hasQueryItem(QStringLiteral("v"))
                                                   ? "public, max-age=31536000, immutable"
                                                   : "public, max-age=300");
    return reply;
}

// Serves three things: a redirect from the game's own key to the result's number, the replay's
// positions as JSON, and the page itself. An id in the query wins, and the name is then ignored.
HttpReply ScoreService::replayPage(const HttpRequest& request) {
    const QUrlQuery query(request.url);
    const PageTexts texts = textsFor(request);
    const auto idText = single(query, QStringLiteral("id"));
    bool ok = false;
    const qint64 id = idText ? idText->toLongLong(&ok) : 0;
    const auto noReplay = [&] {
        return htmlPage(404, renderErrorPage(404,
                                             texts.translate("ReplayPage", "Ta gra nie ma "
                                                                           "sprawdzonej powtórki."),
                                             texts));
    };
    if (!query.hasQueryItem(QStringLiteral("id")) && query.hasQueryItem(QStringLiteral("name"))) {
        // The game knows its own result by machine, name and level, not by its number here.
        const auto levelText = single(query, QStringLiteral("level"));
        const auto level = levelText ? parseLevel(*levelText) : std::nullopt;
        if (!level)
            return htmlPage(
                400, renderErrorPage(400, texts.translate("ScoreService", "Nieznany poziom gry."),
                                     texts));
        const auto m = single(query, QStringLiteral("m"));
        const auto machineId = m ? parseMachineId(m->toLatin1()) : std::nullopt;
        if (!machineId)
            return htmlPage(400,
                            renderErrorPage(400,
                                            texts.translate("ScoreService",
                                                            "Niepoprawny identyfikator komputera."),
                                            texts));
        const auto name = single(query, QStringLiteral("name"));
        if (!name || name->isEmpty()) return noReplay();
        // Two layers, here and in replay() below: an empty outer value is a failed read and gives
        // 503, an empty inner one means there is no such replay and gives 404.
        const auto found = store_.verifiedResult(*machineId, *name, *level);
        if (!found) return listUnavailable(texts);
        if (!*found) return noReplay();
        HttpReply reply = text(302, QByteArray());
        // Relative, so it resolves beside the current path, under /Score/. "no-store" makes the
        // browser ask again each time instead of reusing an earlier number.
        reply.headers.emplaceBack("Location", "replay.php?id=" + QByteArray::number(**found));
        reply.headers.emplaceBack("Cache-Control", "no-store");
        return reply;
    }
    if (!ok || id <= 0 || idText->startsWith(u'+')) return noReplay();
    const auto stored = store_.replay(id);
    if (!stored) return listUnavailable(texts);
    if (!*stored) return noReplay();
    const ReplayPageContent content{id, (*stored)->level, (*stored)->points};

    if (query.queryItemValue(QStringLiteral("format")) == u"json") {
        // The points are compared as well as the id, because a better result takes over the same
        // number: after a rise from 500 to 700 points the kept positions belong to the old game
        // and are worked out anew.
        auto it = watched_.find(id);
        if (it == watched_.end() || it->points != content.points) {
            const ReplayRead read = readReplay((*stored)->text);
            std::string why;
            const std::vector<ReplayPosition> positions =
                read.replay ? replayPositions(*read.replay, &why) : std::vector<ReplayPosition>();
            // Covers both a replay text that cannot be read and one that yields no positions.
            // Nothing is kept in watched_ for these.
            if (positions.empty()) return noReplay();
            // Emptied as a whole rather than entry by entry, which keeps it at 128 games at most.
            // clear() invalidates the iterator, so it is set again from insert() before it is
            // used.
            if (watched_.size() >= 128) watched_.clear(); // a few games are watched at a time
            it = watched_.insert(id, {content.points, replayPositionsJson(content, positions)});
        }
        HttpReply reply;
        reply.contentType = "application/json";
        reply.body = it->json;
        reply.compressible = true;
        reply.headers.emplaceBack("Cache-Control", "public, max-age=60");
        return reply;
    }
    HttpReply reply = htmlPage(200, renderReplayPage(content, texts));
    // The one page with a script: its own, from this server.
    reply.headers.emplaceBack("Content-Security-Policy",
                              "default-src 'none'; img-src 'self'; style-src 'self'; "
                              "script-src 'self'; connect-src 'self'; form-action 'self'; "
                              "base-uri 'none'; frame-ancestors 'none'");
    return reply;
}

// Compresses the data once, when the file is loaded, so that encodeReply() can send the ready body
// on every request. Already compressed formats such as PNG pass false and skip this.
HttpReply ScoreService::staticFile(const QByteArray& data, const QByteArray& type,
                                   bool compressible) {
    HttpReply reply;
    reply.contentType = type;
    reply.body = data;
    reply.compressible = compressible;
    if (compressible) {
        reply.gzipBody = encodeBody(data, ContentCoding::Gzip, true);
        reply.brotliBody = encodeBody(data, ContentCoding::Brotli, true);
    }
    return reply;
}

// Takes the reply by value: the stored one stays without a Cache-Control header, and the copy gets
// the one that fits this address. A missing or outdated "v" is still served, but kept for one day
// (86400 seconds) only.
HttpReply ScoreService::staticFileReply(const HttpRequest& request, HttpReply reply) {
    // The page names its files with the asset version: such an address never changes what it
    // holds, so browsers may keep it for a year without asking again.
    const bool versioned =
        QUrlQuery(request.url).queryItemValue(QStringLiteral("v")) == assetVersion();
    reply.headers.emplaceBack("Cache-Control", versioned ? "public, max-age=31536000, immutable"
                                                         : "public, max-age=86400");
    return reply;
}

// Changes a finished reply in place, and must run once per reply, as a second run would extend
// Vary and encode the body again. Vary is set before the early returns, because caches must know
// that the answer depends on the encoding even when this one goes out plain.
void encodeReply(QByteArrayView acceptEncoding, HttpReply* reply) {
    if (!reply->compressible) return;
    // One Vary header naming both, where the answer depends on the language too.
    const auto vary = std::find_if(reply->headers.begin(), reply->headers.end(),
                                   [](const auto& header) { return header.first == "Vary"; });
    if (vary != reply->headers.end())
        vary->second += ", Accept-Encoding";
    else
        reply->headers.emplaceBack("Vary", "Accept-Encoding");
    // Tiny bodies gain nothing.
    if (reply->body.size() < 256) return;
    const ContentCoding coding = pickContentCoding(acceptEncoding);
    if (coding == ContentCoding::Identity) return;
    // Static files bring a ready body for either coding; pages made per request have none and are
    // compressed here.
    QByteArray encoded = coding == ContentCoding::Gzip ? reply->gzipBody : reply->brotliBody;
    if (encoded.isEmpty()) encoded = encodeBody(reply->body, coding, false);
    // A failed or useless encoding leaves the body plain: 300 bytes that come out as 300 or more
    // are sent as they were, without Content-Encoding. The header is added only together with the
    // replaced body, so the two always match.
    if (encoded.isEmpty() || encoded.size() >= reply->body.size()) return;
    reply->body = std::move(encoded);
    reply->headers.emplaceBack("Content-Encoding", codingName(coding));
}

} // namespace marblix::server
