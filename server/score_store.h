#pragma once
#include "core/score_record.h"
#include "list_format.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVector>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace marblix::server {

// Where the results live: an SQLite file, or a PostgreSQL database reached over TCP or a
// local socket. A password never appears here: libpq reads it from ~/.pgpass or PGPASSWORD.
struct DatabaseConfig {
    enum class Kind { Sqlite, Postgres };
    Kind kind = Kind::Sqlite;
    QString sqlitePath;
    QString host;
    int port = 5432;
    QString user;
    QString name;

    QString describe() const;
};

// Accepts "postgresql://user@host:port/name" (also "postgres://"; user, port and host optional),
// "sqlite:///absolute/path.db", "sqlite:relative/path.db" or a plain file path.
std::optional<DatabaseConfig> parseDatabaseUrl(const QString& url, QString* error);
// $XDG_DATA_HOME/marblix-score-server/scores.sqlite
QString defaultSqlitePath();

inline constexpr int LevelCount = 3;

// A seeded result (the benchmark's filler), written without the upload checks.
struct SeedResult {
    int level = 0;
    QString machineId;
    QString name;
    qint64 points = 0;
    QString country;
    QString year;
    qint64 achieved = 0;
    QByteArray photo; // empty for none
};

// All SQL of the server, each statement prepared with bound values. Used from one thread.
class ScoreStore : public QObject {
    Q_OBJECT
  public:
    ScoreStore(DatabaseConfig config, QString connectionName, QObject* parent = nullptr);
    ~ScoreStore() override;

    // Opens the database and creates the tables that are missing.
    bool open(QString* error);
    bool isPostgres() const { return config_.kind == DatabaseConfig::Kind::Postgres; }
    // A name or year to bind: as text for PostgreSQL, as its UTF-8 bytes for SQLite, whose
    // statements cast them to text (so no byte-order guess touches them).
    QVariant textValue(const QString& text) const;
    QString lastError() const { return lastError_; }

    // Keeps each record that beats the stored best of (machine, name, level), with its photo
    // and its replay (the caller passes only replays it has verified: a stored replay marks
    // its result verified; a better result without one drops the old one), all in one
    // transaction. For a stored record, entersList(level, points) tells whether the
    // cached list of that level changes; those levels get a new list version in the same
    // transaction (and, on PostgreSQL, a notification to the other instances). Returns for each
    // record whether it was stored; nullopt when the database failed (nothing stored then).
    // When seenMs is not negative, the machine's sighting is written in the same transaction.
    std::optional<QVector<bool>> storeResults(const QString& machineId,
                                              const QList<ScoreRecord>& records, qint64 nowSec,
                                              const std::function<bool(int, qint64)>& entersList,
                                              qint64 seenMs = -1);

    struct ListSnapshot {
        qint64 version = 0;
        QVector<ListedResult> rows;
    };
    // The best ListRowLimit results of a level, best first (points, then earlier, then older
    // row), with the list version read before them.
    std::optional<ListSnapshot> loadList(int level);
    std::optional<QVector<ListedResult>> countryTop(int level, const QString& country, int limit);
    // The photo of a stored result; an empty array when it has none.
    std::optional<QByteArray> photo(qint64 resultId);
    std::optional<std::array<qint64, LevelCount>> listVersions();

    struct StoredReplay {
        std::string text;
        int level = 0;
        qint64 points = 0;
    };
    // The verified replay of a stored result, none when it has none; nullopt when the
    // database failed.
    std::optional<std::optional<StoredReplay>> replay(qint64 resultId);
    // The number of the stored result of (machine, name, level) when it carries a verified
    // replay, none otherwise; nullopt when the database failed.
    std::optional<std::optional<qint64>> verifiedResult(const QString& machineId,
                                                        const QString& name, int level);

    // Machine identifiers with the time (ms since the epoch) they were last seen.
    bool writePresence(const QHash<QString, qint64>& seenMs);
    std::optional<qint64> countOnline(qint64 sinceMs);
    bool prunePresence(qint64 beforeMs);

    // Bulk filling for benchmarks and demonstrations.
    bool insertSeed(const QVector<SeedResult>& rows);
    std::optional<qint64> resultCount();

  Q_SIGNALS:
    // Another instance changed a list (PostgreSQL notification).
    void listsChangedElsewhere();

  private:
    bool ensureOpen();
    bool prepareAll();
    void dropQueries();
    bool run(QSqlQuery& query, const char* what);
    bool execPlain(const QString& sql);
    void fail(const QString& what, const QString& message);
    QVector<ListedResult> readRows(QSqlQuery& query);

    DatabaseConfig config_;
    QString connectionName_;
    QString lastError_;
    bool broken_ = false;

    struct Queries;
    std::unique_ptr<Queries> q_;
};

} // namespace marblix::server
