/*
 * Holds one cached list per level and reads rows from the database only in ensure, which reloads a
 * level that is not loaded or is stale. markStale and checkVersions just set the flag; the next
 * call of rows or body does the reload.
 */
#include "score_lists.h"

namespace marblix::server {

bool ScoreLists::ensure(int level) {
    Level& l = levels_[static_cast<std::size_t>(level)];
    if (l.loaded && !l.stale) return true;
    auto snapshot = store_.loadList(level);
    // The level stays stale after a failed load, so the next call tries the database again.
    if (!snapshot) return l.loaded; // serve the last good list while the database is away
    l.rows = std::move(snapshot->rows);
    l.version = snapshot->version;
    l.rowsText = buildListRows(l.rows);
    // The old body holds the old rows; emptying it makes the next call of body join the new rows
    // with the count.
    l.body.clear();
    l.bodyOnline = -1;
    l.loaded = true;
    l.stale = false;
    ++rebuilds_;
    return true;
}

const QVector<ListedResult>* ScoreLists::rows(int level) {
    if (level < 0 || level >= LevelCount || !ensure(level)) return nullptr;
    return &levels_[static_cast<std::size_t>(level)].rows;
}

QByteArray ScoreLists::body(int level, qint64 online, bool* ok) {
    *ok = level >= 0 && level < LevelCount && ensure(level);
    if (!*ok) return {};
    Level& l = levels_[static_cast<std::size_t>(level)];
    if (l.bodyOnline != online || l.body.isEmpty()) {
        l.body = appendOnlineCount(l.rowsText, online);
        l.bodyOnline = online;
    }
    return l.body;
}

bool ScoreLists::entersList(int level, qint64 points) const {
    if (level < 0 || level >= LevelCount) return false;
    const Level& l = levels_[static_cast<std::size_t>(level)];
    // Judges by the rows in memory, even when they are stale.
    if (!l.loaded || l.rows.size() < ListRowLimit) return true;
    return points > l.rows.back().points;
}

void ScoreLists::markStale(int level) {
    if (level >= 0 && level < LevelCount) levels_[static_cast<std::size_t>(level)].stale = true;
}

bool ScoreLists::isFresh(int level) const {
    if (level < 0 || level >= LevelCount) return false;
    const Level& l = levels_[static_cast<std::size_t>(level)];
    return l.loaded && !l.stale;
}

bool ScoreLists::checkVersions() {
    const auto versions = store_.listVersions();
    if (!versions) return false;
    for (std::size_t i = 0; i < levels_.size(); ++i) {
        // A level not yet loaded is skipped, since ensure loads it in any case.
        if (levels_[i].loaded && levels_[i].version != (*versions)[i]) levels_[i].stale = true;
    }
    return true;
}

} // namespace marblix::server
