#include "score_service.h"

#include "core/countries.h"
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

constexpr qint64 OnlineCountMaxAgeMs = 2000;
constexpr int PresenceFlushMs = 5000;
constexpr int PruneMs = 60'000;

const QByteArray TextType = QByteArrayLiteral("text/plain; charset=utf-8");
const QByteArray HtmlType = QByteArrayLiteral("text/html; charset=utf-8");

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

HttpReply page(int status, const QByteArray& body) {
    HttpReply reply;
    reply.status = status;
    reply.contentType = HtmlType;
    reply.body = body;
    reply.headers.emplaceBack("Cache-Control", "no-cache");
    return reply;
}

HttpReply notAllowed(const QByteArray& allow) {
    HttpReply reply = text(405, QStringLiteral("error: Niedozwolona metoda."));
    reply.headers.emplaceBack("Allow", allow);
    return reply;
}

// Exactly one value for the key, or nullopt (absent or repeated).
std::optional<QString> single(const QUrlQuery& query, const QString& key) {
    const QStringList values = query.allQueryItemValues(key, QUrl::FullyDecoded);
    if (values.size() != 1) return std::nullopt;
    return values.front();
}

bool repeated(const QUrlQuery& query, const QString& key) {
    return query.allQueryItemValues(key).size() > 1;
}

std::optional<int> parseLevel(const QString& text) {
    if (text.size() != 1 || text[0] < u'0' || text[0] > u'2') return std::nullopt;
    return text[0].unicode() - u'0';
}

struct ListQuery {
    int level = -1;
    QString machineId;
    bool ok = false;
};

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

HttpReply badListQuery(const QUrl& url) {
    const QUrlQuery query(url);
    const auto levelText = single(query, QStringLiteral("level"));
    if (!levelText || !parseLevel(*levelText))
        return text(400, QStringLiteral("error: Nieznany poziom gry."));
    return text(400, QStringLiteral("error: Niepoprawny identyfikator komputera."));
}

QByteArray readResource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

} // namespace

ScoreService::ScoreService(ScoreStore& store, const ServerOptions& options, Clock clock,
                           QObject* parent)
    : QObject(parent), store_(store), options_(options),
      clock_(clock ? std::move(clock) : Clock([] { return QDateTime::currentMSecsSinceEpoch(); })),
      lists_(store), limiter_(options.uploadLimit) {
    QDirIterator flags(QStringLiteral(":/flags"), {QStringLiteral("*.png")});
    while (flags.hasNext()) {
        const QString path = flags.next();
        flags_.insert(QFileInfo(path).completeBaseName(), readResource(path));
    }
    css_ = readResource(QStringLiteral(":/server/toplist.css"));
}

bool ScoreService::start(QString* error) {
    for (int level = 0; level < LevelCount; ++level) {
        if (!lists_.rows(level)) {
            *error = QStringLiteral("cannot read the lists: %1").arg(store_.lastError());
            return false;
        }
    }
    connect(&pollTimer_, &QTimer::timeout, this, &ScoreService::checkVersions);
    connect(&store_, &ScoreStore::listsChangedElsewhere, this, &ScoreService::checkVersions);
    connect(&flushTimer_, &QTimer::timeout, this, &ScoreService::flushPresence);
    connect(&pruneTimer_, &QTimer::timeout, this, &ScoreService::prune);
    pollTimer_.start(options_.pollMs);
    flushTimer_.start(PresenceFlushMs);
    pruneTimer_.start(PruneMs);
    return true;
}

void ScoreService::stop() {
    pollTimer_.stop();
    flushTimer_.stop();
    pruneTimer_.stop();
    flushPresence();
}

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

HttpReply ScoreService::handle(const HttpRequest& request) {
    const QString path = request.url.path();
    const bool get = request.method == "GET";
    if (path == u"/Score/getScore.php") return get ? getScore(request) : notAllowed("GET");
    if (path == u"/Score/setScore.php")
        return request.method == "POST" ? setScore(request) : notAllowed("POST");
    if (path == u"/Score/toplist.php") return get ? topList(request) : notAllowed("GET");
    if (path == u"/Score/photo.php") return get ? photo(request) : notAllowed("GET");
    if (path == u"/Score/toplist.css")
        return get ? staticFile(css_, "text/css; charset=utf-8") : notAllowed("GET");
    if (path.startsWith(u"/Score/flags/") && path.endsWith(u".png")) {
        const QString code = path.mid(13, path.size() - 13 - 4);
        const auto it = flags_.constFind(code);
        if (it != flags_.cend()) return get ? staticFile(*it, "image/png") : notAllowed("GET");
    }
    if (path == u"/" || path == u"/Score" || path == u"/Score/") {
        HttpReply reply = text(302, QByteArray());
        reply.headers.emplaceBack("Location", "/Score/toplist.php?level=0");
        return reply;
    }
    return text(404, QStringLiteral("error: Nie ma takiej strony."));
}

void ScoreService::noteMachine(const QString& machineId, qint64 nowMs) {
    if (machineId.isEmpty()) return;
    bool isNew = false;
    {
        QMutexLocker lock(&shared_);
        isNew = presence_.seen(machineId, nowMs);
    }
    if (isNew) {
        // New to this instance: written at once, so the count it is about to see includes it.
        store_.writePresence({{machineId, nowMs}});
        QMutexLocker lock(&shared_);
        onlineAt_ = -1;
    }
}

qint64 ScoreService::onlineCount(qint64 nowMs) {
    {
        QMutexLocker lock(&shared_);
        if (onlineAt_ >= 0 && nowMs - onlineAt_ < OnlineCountMaxAgeMs) return online_;
    }
    const auto count = store_.countOnline(nowMs - Presence::OnlineWindowMs);
    QMutexLocker lock(&shared_);
    if (count) {
        online_ = *count;
        onlineAt_ = nowMs;
    }
    return online_;
}

void ScoreService::flushPresence() {
    QHash<QString, qint64> unwritten;
    {
        QMutexLocker lock(&shared_);
        unwritten = presence_.takeUnwritten();
    }
    if (!unwritten.isEmpty()) store_.writePresence(unwritten);
}

void ScoreService::prune() {
    const qint64 now = clock_();
    {
        QMutexLocker lock(&shared_);
        presence_.prune(now);
    }
    limiter_.prune(now);
    store_.prunePresence(now - Presence::OnlineWindowMs);
}

void ScoreService::checkVersions() {
    lists_.checkVersions();
    unpublishStale();
}

void ScoreService::unpublishStale() {
    QMutexLocker lock(&shared_);
    for (int level = 0; level < LevelCount; ++level) {
        if (!lists_.isFresh(level)) published_[static_cast<std::size_t>(level)] = {};
    }
}

HttpReply ScoreService::getScore(const HttpRequest& request) {
    const ListQuery q = parseListQuery(request.url);
    if (!q.ok) return badListQuery(request.url);
    const qint64 now = clock_();
    noteMachine(q.machineId, now);
    const qint64 online = onlineCount(now);
    bool ok = false;
    const QByteArray body = lists_.body(q.level, online, &ok);
    if (!ok) return text(503, QStringLiteral("error: Lista wyników jest chwilowo niedostępna."));
    if (lists_.isFresh(q.level)) {
        QMutexLocker lock(&shared_);
        published_[static_cast<std::size_t>(q.level)] = {body, online};
    }
    return text(200, body);
}

bool ScoreService::fastReply(const HttpRequest& request, HttpReply* reply) {
    if (request.method != "GET" || request.url.path() != u"/Score/getScore.php") return false;
    const ListQuery q = parseListQuery(request.url);
    if (!q.ok) {
        *reply = badListQuery(request.url);
        return true;
    }
    const qint64 now = clock_();
    QMutexLocker lock(&shared_);
    if (!q.machineId.isEmpty() && !presence_.isKnown(q.machineId)) return false;
    if (onlineAt_ < 0 || now - onlineAt_ >= OnlineCountMaxAgeMs) return false;
    const Published& ready = published_[static_cast<std::size_t>(q.level)];
    if (ready.body.isEmpty() || ready.online != online_) return false;
    if (!q.machineId.isEmpty()) presence_.seen(q.machineId, now);
    *reply = text(200, ready.body);
    return true;
}

HttpReply ScoreService::setScore(const HttpRequest& request) {
    const qint64 now = clock_();
    const QString client = clientAddress(request);
    if (!limiter_.allow(client, now)) {
        HttpReply reply = text(429, QStringLiteral("error: Za dużo wysyłanych wyników. Spróbuj "
                                                   "ponownie za minutę."));
        reply.headers.emplaceBack("Retry-After",
                                  QByteArray::number(limiter_.retryAfterSeconds(client, now)));
        return reply;
    }
    if (request.body.size() > MaxUploadBytes)
        return text(413, QStringLiteral("error: Przesłane dane są za duże (najwyżej 512 KB)."));

    const UploadCheck check = parseUpload(request.body);
    if (!check.upload)
        return text(200, check.error); // the game shows an "error:" answer word for word
    const Upload& upload = *check.upload;
    bool newMachine = false;
    if (!upload.machineId.isEmpty()) {
        QMutexLocker lock(&shared_);
        newMachine = presence_.seen(upload.machineId, now);
    }

    std::array<bool, LevelCount> changed{};
    const auto stored = store_.storeResults(
        upload.machineId, upload.records, now / 1000,
        [&](int level, qint64 points) {
            const bool enters = lists_.entersList(level, points);
            if (enters) changed[static_cast<std::size_t>(level)] = true;
            return enters;
        },
        newMachine ? now : -1);
    if (!stored) {
        return text(503, QStringLiteral("error: Serwer wyników jest chwilowo niedostępny. "
                                        "Spróbuj ponownie później."));
    }
    for (int level = 0; level < LevelCount; ++level) {
        if (changed[static_cast<std::size_t>(level)]) lists_.markStale(level);
    }
    unpublishStale();
    if (newMachine) {
        QMutexLocker lock(&shared_);
        onlineAt_ = -1;
    }
    return text(200, QByteArrayLiteral("ok"));
}

HttpReply ScoreService::topList(const HttpRequest& request) {
    const QUrlQuery query(request.url);
    TopListPage content;
    if (query.hasQueryItem(QStringLiteral("level"))) {
        const auto levelText = single(query, QStringLiteral("level"));
        const auto level = levelText ? parseLevel(*levelText) : std::nullopt;
        if (!level) return page(400, renderErrorPage(400, QStringLiteral("Nieznany poziom gry.")));
        content.level = *level;
    }
    if (query.hasQueryItem(QStringLiteral("country"))) {
        const auto code = single(query, QStringLiteral("country"));
        const int index = code && code->size() == 2 ? findCountryByCode(code->toStdString()) : -1;
        if (index < 0) return page(400, renderErrorPage(400, QStringLiteral("Nieznany kraj.")));
        content.countryIndex = index;
    }

    const QVector<ListedResult>* rows = lists_.rows(content.level);
    if (!rows) {
        return page(503, renderErrorPage(503, QStringLiteral("Lista wyników jest chwilowo "
                                                             "niedostępna.")));
    }
    content.world = rows->mid(0, TopListWorldRows);
    if (content.countryIndex >= 0) {
        const auto country = store_.countryTop(
            content.level, QString::fromStdString(countryFlagCode(content.countryIndex)),
            TopListCountryRows);
        if (!country) {
            return page(503, renderErrorPage(503, QStringLiteral("Lista wyników jest chwilowo "
                                                                 "niedostępna.")));
        }
        content.country = *country;
    }
    content.online = onlineCount(clock_());
    return page(200, renderTopList(content));
}

HttpReply ScoreService::photo(const HttpRequest& request) {
    const QUrlQuery query(request.url);
    const auto idText = single(query, QStringLiteral("id"));
    bool ok = false;
    const qint64 id = idText ? idText->toLongLong(&ok) : 0;
    if (!ok || id <= 0 || idText->startsWith(u'+'))
        return text(400, QStringLiteral("error: Niepoprawny numer zdjęcia."));
    const auto data = store_.photo(id);
    if (!data) return text(503, QStringLiteral("error: Zdjęcie jest chwilowo niedostępne."));
    if (data->isEmpty()) return text(404, QStringLiteral("error: Nie ma takiego zdjęcia."));
    HttpReply reply;
    reply.contentType = "image/jpeg";
    reply.body = *data;
    // A better result replaces the photo under the same number, so not for long.
    reply.headers.emplaceBack("Cache-Control", "public, max-age=300");
    return reply;
}

HttpReply ScoreService::staticFile(const QByteArray& data, const QByteArray& type) {
    HttpReply reply;
    reply.contentType = type;
    reply.body = data;
    reply.headers.emplaceBack("Cache-Control", "public, max-age=86400");
    return reply;
}

} // namespace marblix::server
