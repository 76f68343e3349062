/*
 * Keeps results, photos, replays, list versions and machine sightings in SQLite or PostgreSQL
 * through Qt's SQL module. parseDatabaseUrl() chooses the database; open() connects, creates the
 * tables and prepares the statements held in q_. Later calls start with ensureOpen(), bind values
 * to a prepared statement and execute it through run(), which sets broken_ when the connection
 * seems lost, so that the next call reconnects. Writes of several rows share one transaction, and
 * stored results that enter a list also raise that level's version, by which a stale list can be
 * recognised. A Qt SQL connection belongs to one thread, so an instance must be used from the
 * thread that opened it.
 */
#include "score_store.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QUrl>
#include <QVariant>

#include <cstdio>

namespace marblix::server {

namespace {

// open() subscribes to this name, while prepareAll() spells the same name out inside its pg_notify
// statement: change both together.
constexpr const char* NotifyChannel = "marblix_lists";

// The same tables on both databases; only the key and binary types differ.
QStringList schema(bool postgres) {
    // Both forms hand out ids that are not reused, so an id kept elsewhere, such as in a photo's
    // address, cannot come to mean another result.
    const QString id = postgres ? QStringLiteral("BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY")
                                : QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
    const QString blob = postgres ? QStringLiteral("BYTEA") : QStringLiteral("BLOB");
    // The order matters: photos and replays refer to results, and the version rows need their
    // table. UNIQUE (player, name, level) is the conflict target of the upsert in prepareAll().
    // Versions are only ever raised with UPDATE, which does nothing for a missing row, so a
    // further level needs its own row in the INSERT here.
    return {
        QStringLiteral("CREATE TABLE IF NOT EXISTS results ("
                       " id %1,"
                       " level SMALLINT NOT NULL,"
                       " player TEXT NOT NULL,"
                       " name TEXT NOT NULL,"
                       " points BIGINT NOT NULL,"
                       " country TEXT NOT NULL,"
                       " year TEXT NOT NULL,"
                       " version TEXT NOT NULL,"
                       " achieved BIGINT NOT NULL,"
                       " has_photo SMALLINT NOT NULL DEFAULT 0,"
                       " UNIQUE (player, name, level))")
            .arg(id),
        QStringLiteral("CREATE INDEX IF NOT EXISTS results_by_rank"
                       " ON results (level, points DESC, achieved, id)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS results_by_country"
                       " ON results (level, country, points DESC, achieved, id)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS photos ("
                       " result_id BIGINT PRIMARY KEY REFERENCES results (id) ON DELETE CASCADE,"
                       " jpeg %1 NOT NULL)")
            .arg(blob),
        // The replay of a verified result: a result is verified when its row here exists.
        QStringLiteral("CREATE TABLE IF NOT EXISTS replays ("
                       " result_id BIGINT PRIMARY KEY REFERENCES results (id) ON DELETE CASCADE,"
                       " replay TEXT NOT NULL)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS list_versions ("
                       " level SMALLINT PRIMARY KEY, version BIGINT NOT NULL)"),
        QStringLiteral("INSERT INTO list_versions (level, version) VALUES (0, 0), (1, 0), (2, 0)"
                       " ON CONFLICT (level) DO NOTHING"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS presence ("
                       " player TEXT PRIMARY KEY, seen BIGINT NOT NULL)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS presence_by_time ON presence (seen)"),
    };
}

// readRows() reads these columns by position, so this text and the SQLite one below must keep the
// same columns in the same order. The last column says whether a replay row exists, which is what
// makes a result verified.
constexpr const char* ListColumns =
    "SELECT id, points, name, year, country, achieved, has_photo,"
    " EXISTS (SELECT 1 FROM replays WHERE replays.result_id = results.id) FROM results ";
// SQLite hands text to Qt's driver as UTF-16, guessing the byte order from a U+FEFF or U+FFFE
// in front and turning U+FFFE inside into U+FFFD: names and years travel as their UTF-8 bytes
// instead, written with a cast to text and read back as bytes.
constexpr const char* SqliteListColumns =
    "SELECT id, points, CAST(name AS BLOB), CAST(year AS BLOB), country, achieved, has_photo,"
    " EXISTS (SELECT 1 FROM replays WHERE replays.result_id = results.id) FROM results ";
// Nine placeholders in the order level, player, name, points, country, year, version, achieved,
// has_photo. insertSeed() relies on the count of nine to find each row's first placeholder.
constexpr const char* ResultValues = "(?, ?, ?, ?, ?, ?, ?, ?, ?)";
// The third and sixth placeholders, name and year, arrive as bytes from textValue() and are cast
// so that they are stored as text.
constexpr const char* SqliteResultValues =
    "(?, ?, CAST(? AS TEXT), ?, ?, CAST(? AS TEXT), ?, ?, ?)";

// A machine identifier, never NULL: a computer without a hardware address sends an empty one.
QVariant nonNullText(const QString& text) {
    // The player column has no cast in the SQLite statements, so the identifier is bound as text.
    // Bytes would be stored as a BLOB there, and SQLite never treats a BLOB as equal to a text of
    // the same content.
    return text.isNull() ? QStringLiteral("") : text;
}

// A stored text as it came: bytes from SQLite (see above), text from PostgreSQL.
QString storedText(const QVariant& value) {
    // The type of the value decides, not the kind of database, so the same reading code serves
    // both column lists.
    if (value.typeId() == QMetaType::QByteArray) return QString::fromUtf8(value.toByteArray());
    return value.toString();
}
// A total order: more points first, then the earlier result, then the smaller id, so rows with
// equal points keep their places between reads. The two indexes on results end in the same
// columns, which lets the database read the first rows without sorting the whole level.
constexpr const char* RankOrder = " ORDER BY points DESC, achieved, id ";

} // namespace

QString DatabaseConfig::describe() const {
    if (kind == Kind::Sqlite) return QStringLiteral("sqlite:") + sqlitePath;
    QString out = QStringLiteral("postgresql://");
    if (!user.isEmpty()) out += user + u'@';
    out += host + u':' + QString::number(port) + u'/' + name;
    return out;
}

// Only builds the path; open() creates the directory when it is missing.
QString defaultSqlitePath() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return base + QStringLiteral("/marblix-score-server/scores.sqlite");
}

std::optional<DatabaseConfig> parseDatabaseUrl(const QString& text, QString* error) {
    DatabaseConfig config;
    if (text.startsWith(QLatin1String("postgresql://")) ||
        text.startsWith(QLatin1String("postgres://"))) {
        const QUrl url(text, QUrl::StrictMode);
        if (!url.isValid()) {
            *error = QStringLiteral("not a valid URL: %1").arg(text);
            return std::nullopt;
        }
        if (!url.password().isEmpty()) {
            *error = QStringLiteral("put the database password in ~/.pgpass or PGPASSWORD, "
                                    "not in the URL, where every user of ps can read it");
            return std::nullopt;
        }
        config.kind = DatabaseConfig::Kind::Postgres;
        config.user = url.userName();
        config.host = url.host().isEmpty() ? QStringLiteral("localhost") : url.host();
        config.port = url.port(5432);
        // The path begins with a slash, so /scores becomes scores. A further slash would mean more
        // than one path segment, which cannot name a database here.
        config.name = url.path().mid(1);
        if (config.name.isEmpty() || config.name.contains(u'/')) {
            *error =
                QStringLiteral("the URL must name the database: postgresql://user@host:port/name");
            return std::nullopt;
        }
        return config;
    }
    QString path = text;
    if (path.startsWith(QLatin1String("sqlite://")))
        path = path.mid(9);
    else if (path.startsWith(QLatin1String("sqlite:")))
        path = path.mid(7);
    if (path.isEmpty() || path.contains(u"://")) {
        *error = QStringLiteral("unknown database URL: %1").arg(text);
        return std::nullopt;
    }
    config.kind = DatabaseConfig::Kind::Sqlite;
    // Resolved against the working directory of this moment, so a later change of directory does
    // not make a reopen find a different file.
    config.sqlitePath = QFileInfo(path).absoluteFilePath();
    return config;
}

// The prepared statements of one connection, made together and dropped together. They are tied to
// the connection they were prepared on, so a reopen needs a new set, and the old set must go
// before the connection is closed.
struct ScoreStore::Queries {
    explicit Queries(const QSqlDatabase& db)
        : upsertResult(db), upsertPhoto(db), dropPhoto(db), upsertReplay(db), dropReplay(db),
          bumpVersion(db), notify(db), readVersion(db), readList(db), readCountry(db),
          readPhoto(db), readReplay(db), findReplay(db), readVersions(db), upsertPresence(db),
          countOnline(db), prunePresence(db) {}
    QSqlQuery upsertResult, upsertPhoto, dropPhoto, upsertReplay, dropReplay, bumpVersion, notify,
        readVersion, readList, readCountry, readPhoto, readReplay, findReplay, readVersions,
        upsertPresence, countOnline, prunePresence;
};

// Only keeps the settings; the connection is registered and opened by open(). The connection name
// is the key in Qt's global registry, so two stores alive at once need different names.
ScoreStore::ScoreStore(DatabaseConfig config, QString connectionName, QObject* parent)
    : QObject(parent), config_(std::move(config)), connectionName_(std::move(connectionName)) {}

ScoreStore::~ScoreStore() {
    // Queries hold on to the connection, so they go first; the inner block then ends the local
    // handle before removeDatabase(), which warns that the connection is still in use when a
    // handle or query is left.
    dropQueries();
    {
        // The false keeps Qt from opening the connection as a side effect of looking it up.
        QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
        if (db.isValid()) db.close();
    }
    if (QSqlDatabase::contains(connectionName_)) QSqlDatabase::removeDatabase(connectionName_);
}

void ScoreStore::fail(const QString& what, const QString& message) {
    // Remembers the message for open(), which copies it to its caller's *error, and also prints
    // it, since most other methods report a failure only as false or nullopt.
    lastError_ = what + QStringLiteral(": ") + message;
    std::fprintf(stderr, "database: %s\n", qPrintable(lastError_));
}

// For statements without parameters that run while opening. A failure does not touch broken_:
// open() gives up instead, and ensureOpen() sets the flag when the open was a reopen.
bool ScoreStore::execPlain(const QString& sql) {
    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    if (!query.exec(sql)) {
        fail(sql.left(60), query.lastError().text());
        return false;
    }
    return true;
}

bool ScoreStore::open(QString* error) {
    const bool postgres = isPostgres();
    // On a reopen the name is still registered; adding it again would replace the connection and
    // make Qt warn about the duplicate name.
    if (!QSqlDatabase::contains(connectionName_)) {
        QSqlDatabase::addDatabase(postgres ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"),
                                  connectionName_);
    }
    QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    // An invalid handle here means that Qt could not load the driver plugin, which is a matter of
    // installation and not of the database itself.
    if (!db.isValid()) {
        *error = QStringLiteral("the Qt SQL driver for %1 is missing (install %2)")
                     .arg(postgres ? u"PostgreSQL" : u"SQLite",
                          postgres ? u"libqt6sql6-psql" : u"libqt6sql6-sqlite");
        return false;
    }
    if (postgres) {
        db.setHostName(config_.host);
        db.setPort(config_.port);
        db.setUserName(config_.user);
        db.setDatabaseName(config_.name);
        db.setConnectOptions(
            QStringLiteral("connect_timeout=10;application_name=marblix-score-server"));
    } else {
        // SQLite creates a missing file but not the directories above it. The result is not
        // checked here, because a directory that could not be made shows up as a failing
        // db.open().
        QDir().mkpath(QFileInfo(config_.sqlitePath).absolutePath());
        db.setDatabaseName(config_.sqlitePath);
        // In milliseconds: a statement that finds the file locked by another connection waits up
        // to five seconds before it fails.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    }
    if (!db.open()) {
        *error =
            QStringLiteral("cannot open %1: %2").arg(config_.describe(), db.lastError().text());
        return false;
    }

    // CREATE ... IF NOT EXISTS sends a notice for each table or index already there, which would
    // fill the log at every start.
    if (postgres && !execPlain(QStringLiteral("SET client_min_messages TO WARNING"))) {
        *error = lastError_;
        return false;
    }
    // Apart from the journal mode, which the file remembers, these settings belong to the
    // connection and are made again at every open. A negative cache_size counts KiB, so 65536 is
    // 64 MiB; the mapping is 256 MiB. SQLite leaves foreign keys unenforced by default, and the ON
    // DELETE CASCADE clauses depend on them.
    if (!postgres) {
        // WAL: readers never wait for the writer. NORMAL: a commit is durable once the WAL is
        // checkpointed, which loses at most the last moments on power loss, never consistency.
        QSqlQuery wal(db);
        if (!wal.exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !wal.next() ||
            wal.value(0).toString().compare(u"wal", Qt::CaseInsensitive) != 0) {
            *error = QStringLiteral("cannot switch %1 to WAL mode").arg(config_.sqlitePath);
            return false;
        }
        // A larger page cache and memory-mapped reads: the unique and rank indexes of a
        // million results are touched at random by uploads.
        if (!execPlain(QStringLiteral("PRAGMA synchronous=NORMAL")) ||
            !execPlain(QStringLiteral("PRAGMA cache_size=-65536")) ||
            !execPlain(QStringLiteral("PRAGMA mmap_size=268435456")) ||
            !execPlain(QStringLiteral("PRAGMA foreign_keys=ON"))) {
            *error = lastError_;
            return false;
        }
    }

    // Runs at every open, reopens included, so each statement must do no harm when repeated. It
    // comes before prepareAll() because a statement can only be prepared once its tables exist.
    for (const QString& sql : schema(postgres)) {
        if (!execPlain(sql)) {
            *error = lastError_;
            return false;
        }
    }
    if (!prepareAll()) {
        *error = lastError_;
        return false;
    }
    if (postgres) {
        QSqlDriver* driver = db.driver();
        if (driver->subscribeToNotification(QString::fromLatin1(NotifyChannel))) {
            // The driver lives as long as the connection; after a reopen this is a new driver.
            connect(driver, &QSqlDriver::notification, this, &ScoreStore::listsChangedElsewhere,
                    Qt::UniqueConnection);
        }
    }
    // Reached only when every step worked, so a reopen that fails halfway leaves the flag set.
    broken_ = false;
    return true;
}

// Empty text goes in as empty text: Qt's drivers bind a null string or byte array as NULL,
// which the NOT NULL columns refuse (an empty machine identifier, an empty year).
QVariant ScoreStore::textValue(const QString& text) const {
    // PostgreSQL takes the text as it is. SQLite gets UTF-8 bytes, so the placeholder in the
    // statement needs CAST(? AS TEXT); a null string becomes a byte array of length zero that is
    // not null.
    if (isPostgres()) return text.isNull() ? QStringLiteral("") : text;
    const QByteArray bytes = text.toUtf8();
    return bytes.isNull() ? QByteArray("", 0) : bytes;
}

void ScoreStore::dropQueries() {
    q_.reset();
}

// Replaces the whole set of statements on the current connection. It stops at the first one that
// fails, leaving q_ set but incomplete, so its caller must treat false as a failed open.
bool ScoreStore::prepareAll() {
    const QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    q_ = std::make_unique<Queries>(db);
    struct Statement {
        QSqlQuery& query;
        QString sql;
    };
    const QString listColumns = QLatin1String(isPostgres() ? ListColumns : SqliteListColumns);
    // The result upsert has three outcomes. A new key inserts a row and returns its id; a better
    // score overwrites the row and returns the same id; an equal or lower score changes nothing
    // and returns no row. With 500 stored, 500 returns nothing and 501 returns the id, which is
    // how storeResults() tells them apart.
    const Statement statements[] = {
        {q_->upsertResult,
         QStringLiteral(
             "INSERT INTO results (level, player, name, points, country, year, version, achieved,"
             " has_photo) VALUES ") +
             QLatin1String(isPostgres() ? ResultValues : SqliteResultValues) +
             QStringLiteral(
                 " ON CONFLICT (player, name, level) DO UPDATE SET points = excluded.points,"
                 " country = excluded.country, year = excluded.year, version = excluded.version,"
                 " achieved = excluded.achieved, has_photo = excluded.has_photo"
                 " WHERE results.points < excluded.points RETURNING id")},
        {q_->upsertPhoto,
         QStringLiteral("INSERT INTO photos (result_id, jpeg) VALUES (?, ?)"
                        " ON CONFLICT (result_id) DO UPDATE SET jpeg = excluded.jpeg")},
        {q_->dropPhoto, QStringLiteral("DELETE FROM photos WHERE result_id = ?")},
        {q_->upsertReplay,
         QStringLiteral("INSERT INTO replays (result_id, replay) VALUES (?, ?)"
                        " ON CONFLICT (result_id) DO UPDATE SET replay = excluded.replay")},
        {q_->dropReplay, QStringLiteral("DELETE FROM replays WHERE result_id = ?")},
        {q_->readReplay,
         QStringLiteral("SELECT replays.replay, results.level, results.points FROM replays"
                        " JOIN results ON results.id = replays.result_id"
                        " WHERE replays.result_id = ?")},
        {q_->findReplay, QStringLiteral("SELECT results.id FROM results"
                                        " JOIN replays ON replays.result_id = results.id"
                                        " WHERE results.player = ? AND results.name = ") +
                             QLatin1String(isPostgres() ? "?" : "CAST(? AS TEXT)") +
                             QStringLiteral(" AND results.level = ?")},
        {q_->bumpVersion,
         QStringLiteral("UPDATE list_versions SET version = version + 1 WHERE level = ?")},
        {q_->notify, isPostgres() ? QStringLiteral("SELECT pg_notify('marblix_lists', ?)")
                                  : QString()}, // SQLite: the others poll
        {q_->readVersion, QStringLiteral("SELECT version FROM list_versions WHERE level = ?")},
        {q_->readList, listColumns + QStringLiteral("WHERE level = ?") + QLatin1String(RankOrder) +
                           QStringLiteral("LIMIT %1").arg(ListRowLimit)},
        {q_->readCountry, listColumns + QStringLiteral("WHERE level = ? AND country = ?") +
                              QLatin1String(RankOrder) + QStringLiteral("LIMIT ?")},
        {q_->readPhoto, QStringLiteral("SELECT jpeg FROM photos WHERE result_id = ?")},
        {q_->readVersions, QStringLiteral("SELECT level, version FROM list_versions")},
        {q_->upsertPresence,
         QStringLiteral("INSERT INTO presence (player, seen) VALUES (?, ?)"
                        " ON CONFLICT (player) DO UPDATE SET seen = excluded.seen"
                        " WHERE presence.seen < excluded.seen")},
        {q_->countOnline, QStringLiteral("SELECT COUNT(*) FROM presence WHERE seen >= ?")},
        {q_->prunePresence, QStringLiteral("DELETE FROM presence WHERE seen < ?")},
    };
    for (const Statement& s : statements) {
        // Only notify on SQLite has no text; it stays unprepared and must not be run there.
        if (s.sql.isEmpty()) continue;
        // Has to be set before the statement is executed. Rows are then read once in order and not
        // cached, and on PostgreSQL a result should be read or finished before another statement
        // uses the connection, hence the finish() calls after reading.
        s.query.setForwardOnly(true);
        if (!s.query.prepare(s.sql)) {
            fail(QStringLiteral("prepare ") + s.sql.left(60), s.query.lastError().text());
            return false;
        }
    }
    return true;
}

// After a failure the connection may be gone (a restarted PostgreSQL): the next call reopens
// it once, so a short outage costs the requests that hit it, not the whole process.
bool ScoreStore::ensureOpen() {
    // Without a failure this costs two tests. A store without statements, after a failed reopen
    // for instance, also takes the path below.
    if (!broken_ && q_) return true;
    dropQueries();
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
        db.close();
    }
    QString error;
    if (!open(&error)) {
        fail(QStringLiteral("reopen"), error);
        broken_ = true;
        return false;
    }
    return true;
}

// Executes a statement that is already bound. Only signs of a lost connection set broken_; an
// ordinary error, such as a violated constraint, keeps the connection and its prepared statements.
// The failed statement is not repeated: the reconnection happens in the next call's ensureOpen().
bool ScoreStore::run(QSqlQuery& query, const char* what) {
    if (query.exec()) return true;
    fail(QString::fromLatin1(what), query.lastError().text());
    const QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    if (query.lastError().type() == QSqlError::ConnectionError || !db.isOpen() ||
        (isPostgres() && db.driver() && !db.driver()->isOpen()))
        broken_ = true;
    return false;
}

// Stores one machine's records in a single transaction and returns one flag per record, in order:
// true when it was new or beat the stored score. nullopt means that the database failed and
// nothing of this call was kept, the sighting included.
std::optional<QVector<bool>>
ScoreStore::storeResults(const QString& machineId, const QList<ScoreRecord>& records, qint64 nowSec,
                         const std::function<bool(int, qint64)>& entersList, qint64 seenMs) {
    if (!ensureOpen()) return std::nullopt;
    QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    if (!db.transaction()) {
        fail(QStringLiteral("begin"), db.lastError().text());
        broken_ = true;
        return std::nullopt;
    }
    // Returns nullopt so that each failing step can undo the transaction and leave in one
    // statement.
    auto rollback = [&db]() -> std::optional<QVector<bool>> {
        db.rollback();
        return std::nullopt;
    };

    // A negative seenMs means that there is no sighting to note, and an empty identifier is not
    // counted as a machine.
    if (seenMs >= 0 && !machineId.isEmpty()) {
        q_->upsertPresence.bindValue(0, machineId);
        q_->upsertPresence.bindValue(1, seenMs);
        if (!run(q_->upsertPresence, "write presence")) return rollback();
    }
    QVector<bool> stored;
    std::array<bool, LevelCount> bump{};
    for (const ScoreRecord& r : records) {
        QSqlQuery& up = q_->upsertResult;
        up.bindValue(0, r.level);
        up.bindValue(1, nonNullText(machineId));
        up.bindValue(2, textValue(QString::fromStdString(r.name)));
        up.bindValue(3, static_cast<qint64>(r.score));
        up.bindValue(4, QString::fromStdString(r.countryCode));
        up.bindValue(5, textValue(QString::fromStdString(r.year)));
        up.bindValue(6, QString::fromStdString(r.version));
        up.bindValue(7, nowSec);
        up.bindValue(8, r.photo.empty() ? 0 : 1);
        if (!run(up, "store result")) return rollback();
        // A row comes back only when the upsert inserted or improved something; otherwise the
        // photo and replay of the better stored result must stay as they are.
        const bool isNew = up.next();
        stored.append(isNew);
        if (!isNew) {
            up.finish();
            continue;
        }
        // The id has to be read before finish() discards the row. The statement is finished at
        // once because SQLite refuses to commit while a writing statement is still active.
        const qint64 id = up.value(0).toLongLong();
        up.finish();

        // A better score keeps its row's id, so the old photo would stay attached to it if it were
        // not replaced or deleted here. Both statements take the id first; only the upsert has a
        // second value.
        QSqlQuery& photo = r.photo.empty() ? q_->dropPhoto : q_->upsertPhoto;
        photo.bindValue(0, id);
        if (!r.photo.empty()) {
            photo.bindValue(1, QByteArray(reinterpret_cast<const char*>(r.photo.data()),
                                          static_cast<qsizetype>(r.photo.size())));
        }
        if (!run(photo, "store photo")) return rollback();
        // A better result without a replay is no longer verified.
        QSqlQuery& replay = r.replay.empty() ? q_->dropReplay : q_->upsertReplay;
        replay.bindValue(0, id);
        if (!r.replay.empty()) replay.bindValue(1, QString::fromStdString(r.replay));
        if (!run(replay, "store replay")) return rollback();
        // The range is tested before the level is used as an index. entersList decides whether the
        // result would show in the list; one that ranks too low is stored without making anybody
        // rebuild it.
        if (r.level >= 0 && r.level < LevelCount && entersList(r.level, r.score))
            bump[static_cast<std::size_t>(r.level)] = true;
    }
    // Each level is raised once however many records touched it. Going upwards, as insertSeed()
    // does too, makes all transactions lock the version rows in the same order, so two of them
    // cannot block each other over these rows on PostgreSQL.
    for (int level = 0; level < LevelCount; ++level) {
        if (!bump[static_cast<std::size_t>(level)]) continue;
        q_->bumpVersion.bindValue(0, level);
        if (!run(q_->bumpVersion, "raise list version")) return rollback();
        if (isPostgres()) {
            // Delivered to the listening instances when the transaction commits.
            q_->notify.bindValue(0, QString::number(level));
            if (!run(q_->notify, "notify")) return rollback();
            q_->notify.finish();
        }
    }
    if (!db.commit()) {
        fail(QStringLiteral("commit"), db.lastError().text());
        return rollback();
    }
    return stored;
}

// Reads the current result to its end and finishes the query, leaving it ready for new values. The
// positions follow the column lists above.
QVector<ListedResult> ScoreStore::readRows(QSqlQuery& query) {
    QVector<ListedResult> rows;
    while (query.next()) {
        ListedResult r;
        r.id = query.value(0).toLongLong();
        r.points = query.value(1).toLongLong();
        r.name = storedText(query.value(2));
        r.year = storedText(query.value(3));
        r.country = query.value(4).toString();
        r.achieved = query.value(5).toLongLong();
        r.hasPhoto = query.value(6).toInt() != 0;
        r.verified = query.value(7).toBool();
        rows.append(std::move(r));
    }
    query.finish();
    return rows;
}

std::optional<ScoreStore::ListSnapshot> ScoreStore::loadList(int level) {
    if (!ensureOpen()) return std::nullopt;
    ListSnapshot snapshot;
    // The version first: a change that lands between the two reads then shows up again as a
    // newer version later, so the list is at worst rebuilt once more, never left stale.
    q_->readVersion.bindValue(0, level);
    if (!run(q_->readVersion, "read list version")) return std::nullopt;
    // The query has to be finished before the list is read on the same connection.
    if (q_->readVersion.next()) snapshot.version = q_->readVersion.value(0).toLongLong();
    q_->readVersion.finish();

    q_->readList.bindValue(0, level);
    if (!run(q_->readList, "read list")) return std::nullopt;
    snapshot.rows = readRows(q_->readList);
    return snapshot;
}

// Returns at most limit rows in the same rank order as the full list. An empty vector means that
// the country has no results; nullopt means that the database failed.
std::optional<QVector<ListedResult>> ScoreStore::countryTop(int level, const QString& country,
                                                            int limit) {
    if (!ensureOpen()) return std::nullopt;
    q_->readCountry.bindValue(0, level);
    q_->readCountry.bindValue(1, country);
    q_->readCountry.bindValue(2, limit);
    if (!run(q_->readCountry, "read country list")) return std::nullopt;
    return readRows(q_->readCountry);
}

// nullopt stands for a database failure, an empty array for a result without a photo, so a caller
// can answer the two differently.
std::optional<QByteArray> ScoreStore::photo(qint64 resultId) {
    if (!ensureOpen()) return std::nullopt;
    q_->readPhoto.bindValue(0, resultId);
    if (!run(q_->readPhoto, "read photo")) return std::nullopt;
    QByteArray data;
    if (q_->readPhoto.next()) data = q_->readPhoto.value(0).toByteArray();
    q_->readPhoto.finish();
    return data;
}

// The outer optional is empty when the database failed, the inner one when the result has no
// replay. Level and points come from the same query as the replay, so they describe the same state
// of the result.
std::optional<std::optional<ScoreStore::StoredReplay>> ScoreStore::replay(qint64 resultId) {
    if (!ensureOpen()) return std::nullopt;
    q_->readReplay.bindValue(0, resultId);
    if (!run(q_->readReplay, "read replay")) return std::nullopt;
    std::optional<StoredReplay> found;
    if (q_->readReplay.next()) {
        found = StoredReplay{q_->readReplay.value(0).toString().toStdString(),
                             q_->readReplay.value(1).toInt(), q_->readReplay.value(2).toLongLong()};
    }
    q_->readReplay.finish();
    return found;
}

// Looks a result up by its unique key, so at most one row can match, and the join drops results
// without a replay. The two optionals mean the same as in replay(). The name must be prepared with
// textValue(), as when it was stored, or it would not match.
std::optional<std::optional<qint64>> ScoreStore::verifiedResult(const QString& machineId,
                                                                const QString& name, int level) {
    if (!ensureOpen()) return std::nullopt;
    q_->findReplay.bindValue(0, nonNullText(machineId));
    q_->findReplay.bindValue(1, textValue(name));
    q_->findReplay.bindValue(2, level);
    if (!run(q_->findReplay, "find replay")) return std::nullopt;
    std::optional<qint64> found;
    if (q_->findReplay.next()) found = q_->findReplay.value(0).toLongLong();
    q_->findReplay.finish();
    return found;
}

std::optional<std::array<qint64, LevelCount>> ScoreStore::listVersions() {
    if (!ensureOpen()) return std::nullopt;
    if (!run(q_->readVersions, "read list versions")) return std::nullopt;
    // Starts at zero, so a level without a row reads as version 0; rows for levels outside the
    // array are skipped.
    std::array<qint64, LevelCount> versions{};
    while (q_->readVersions.next()) {
        const int level = q_->readVersions.value(0).toInt();
        if (level >= 0 && level < LevelCount)
            versions[static_cast<std::size_t>(level)] = q_->readVersions.value(1).toLongLong();
    }
    q_->readVersions.finish();
    return versions;
}

// Writes all sightings or none. A failed batch can be written again, because the upsert only moves
// a time forward: a sighting at 1000 leaves a stored 2000 alone. An empty batch succeeds without
// touching the database.
bool ScoreStore::writePresence(const QHash<QString, qint64>& seenMs) {
    if (seenMs.isEmpty()) return true;
    if (!ensureOpen()) return false;
    QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    if (!db.transaction()) {
        fail(QStringLiteral("begin"), db.lastError().text());
        broken_ = true;
        return false;
    }
    for (auto it = seenMs.cbegin(); it != seenMs.cend(); ++it) {
        q_->upsertPresence.bindValue(0, it.key());
        q_->upsertPresence.bindValue(1, it.value());
        if (!run(q_->upsertPresence, "write presence")) {
            db.rollback();
            return false;
        }
    }
    if (!db.commit()) {
        fail(QStringLiteral("commit"), db.lastError().text());
        db.rollback();
        return false;
    }
    return true;
}

// Counts sightings at sinceMs or later, while prunePresence() deletes only those strictly before
// its limit; given the same time, a machine seen exactly then is counted and kept.
std::optional<qint64> ScoreStore::countOnline(qint64 sinceMs) {
    if (!ensureOpen()) return std::nullopt;
    q_->countOnline.bindValue(0, sinceMs);
    if (!run(q_->countOnline, "count online")) return std::nullopt;
    qint64 count = 0;
    if (q_->countOnline.next()) count = q_->countOnline.value(0).toLongLong();
    q_->countOnline.finish();
    return count;
}

bool ScoreStore::prunePresence(qint64 beforeMs) {
    if (!ensureOpen()) return false;
    q_->prunePresence.bindValue(0, beforeMs);
    return run(q_->prunePresence, "prune presence");
}

// Inserts prepared results in one transaction. Unlike storeResults() it has no conflict clause, so
// a player, name and level that already exist make the whole call fail. No replays are written, so
// these results are not verified.
bool ScoreStore::insertSeed(const QVector<SeedResult>& rows) {
    if (rows.isEmpty()) return true;
    if (!ensureOpen()) return false;
    QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    // Many rows per statement: one round trip per batch instead of per row on PostgreSQL.
    constexpr int Batch = 200;
    const QString values = QLatin1String(isPostgres() ? ResultValues : SqliteResultValues);
    // Builds a statement for count rows by repeating the nine placeholders, with RETURNING id so
    // that photos can be attached. A batch of 200 rows has 1800 placeholders.
    auto statementFor = [&db, &values](int count) {
        QString sql = QStringLiteral("INSERT INTO results (level, player, name, points, country,"
                                     " year, version, achieved, has_photo) VALUES ");
        for (int i = 0; i < count; ++i)
            sql += (i == 0 ? QString() : QStringLiteral(", ")) + values;
        sql += QStringLiteral(" RETURNING id");
        QSqlQuery query(db);
        query.prepare(sql);
        return query;
    };
    if (!db.transaction()) {
        fail(QStringLiteral("begin"), db.lastError().text());
        return false;
    }
    QSqlQuery full = statementFor(Batch);
    for (qsizetype start = 0; start < rows.size(); start += Batch) {
        // With 450 rows the batches are 200, 200 and 50: the first two share one prepared
        // statement, and the last gets its own because the number of placeholders differs.
        const int count = static_cast<int>(std::min<qsizetype>(Batch, rows.size() - start));
        QSqlQuery partial = count == Batch ? QSqlQuery() : statementFor(count);
        QSqlQuery& query = count == Batch ? full : partial;
        for (int i = 0; i < count; ++i) {
            const SeedResult& r = rows[start + i];
            // The index of the row's first placeholder: row 0 starts at 0, row 2 at 18.
            const int b = i * 9;
            query.bindValue(b + 0, r.level);
            query.bindValue(b + 1, nonNullText(r.machineId));
            query.bindValue(b + 2, textValue(r.name));
            query.bindValue(b + 3, r.points);
            query.bindValue(b + 4, r.country);
            query.bindValue(b + 5, textValue(r.year));
            query.bindValue(b + 6, QString::fromLatin1(GameVersion.data(),
                                                       static_cast<qsizetype>(GameVersion.size())));
            query.bindValue(b + 7, r.achieved);
            query.bindValue(b + 8, r.photo.isEmpty() ? 0 : 1);
        }
        if (!run(query, "seed results")) {
            db.rollback();
            return false;
        }
        int i = 0;
        // Photos are collected while the ids are read and written only after finish(), since
        // another statement should not run on the connection while this result is still open.
        QVector<std::pair<qint64, QByteArray>> photos;
        while (query.next()) {
            const SeedResult& r = rows[start + i++];
            if (!r.photo.isEmpty()) photos.append({query.value(0).toLongLong(), r.photo});
        }
        query.finish();
        for (const auto& [id, jpeg] : photos) {
            q_->upsertPhoto.bindValue(0, id);
            q_->upsertPhoto.bindValue(1, jpeg);
            if (!run(q_->upsertPhoto, "seed photo")) {
                db.rollback();
                return false;
            }
        }
    }
    // Raises every level, without checking which ones the rows belong to; a level that gained
    // nothing is at worst rebuilt once for no change.
    for (int level = 0; level < LevelCount; ++level) {
        q_->bumpVersion.bindValue(0, level);
        if (!run(q_->bumpVersion, "raise list version")) {
            db.rollback();
            return false;
        }
    }
    if (!db.commit()) {
        fail(QStringLiteral("commit"), db.lastError().text());
        db.rollback();
        return false;
    }
    return true;
}

// Uses a query of its own instead of a prepared one. nullopt means that the count could not be
// read, which a caller must not take for an empty table.
std::optional<qint64> ScoreStore::resultCount() {
    if (!ensureOpen()) return std::nullopt;
    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM results")) || !query.next())
        return std::nullopt;
    return query.value(0).toLongLong();
}

} // namespace marblix::server
