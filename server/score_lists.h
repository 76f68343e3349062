#pragma once
#include "list_format.h"
#include "score_store.h"

#include <QByteArray>
#include <QVector>

#include <array>

namespace marblix::server {

// Each level's list kept ready in memory: the rows and the list text without the online count.
// A level is rebuilt from the database only when it has gone stale: an upload here changed it,
// or its version in the database moved (another instance changed it).
class ScoreLists {
  public:
    explicit ScoreLists(ScoreStore& store) : store_(store) {}

    // The rows of a level, best first, rebuilt first when stale; nullptr when the database
    // fails and nothing was ever loaded.
    const QVector<ListedResult>* rows(int level);
    // The list text with the online count as its last line. The text is kept between calls,
    // so repeated fetches share one buffer.
    QByteArray body(int level, qint64 online, bool* ok);
    // The list text without the online count, as last built (empty before the first load).
    QByteArray rowsText(int level) const {
        return level >= 0 && level < LevelCount ? levels_[static_cast<std::size_t>(level)].rowsText
                                                : QByteArray();
    }

    // Whether a result of these points would appear in the level's list: always when the list
    // is short or unknown, otherwise when it beats the last row (a later equal result ranks
    // below it).
    bool entersList(int level, qint64 points) const;
    void markStale(int level);
    // Loaded and not stale: what rows() would return without reading the database.
    bool isFresh(int level) const;
    // Compares the versions in the database with the loaded ones; false on a database failure.
    bool checkVersions();
    int rebuildCount() const { return rebuilds_; }

  private:
    struct Level {
        bool loaded = false;
        bool stale = true;
        qint64 version = -1;
        QVector<ListedResult> rows;
        QByteArray rowsText;
        QByteArray body;
        qint64 bodyOnline = -1;
    };
    bool ensure(int level);

    ScoreStore& store_;
    std::array<Level, LevelCount> levels_;
    int rebuilds_ = 0;
};

} // namespace marblix::server
