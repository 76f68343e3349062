#pragma once
#include <QHash>
#include <QString>
#include <QStringList>

namespace marblix::server {

// Who fetched or uploaded lately. The database holds the shared truth (every instance writes
// there, the online count is counted there); this keeps the database writes few: a machine
// identifier new to this instance is written at once, later sightings are gathered and written
// in one batch every few seconds.
class Presence {
  public:
    static constexpr qint64 OnlineWindowMs = 10 * 60'000;

    // Notes a sighting at nowMs; true when the identifier must be written now.
    bool seen(const QString& machineId, qint64 nowMs);
    // Sightings not yet written, with their latest time; marks them written.
    QHash<QString, qint64> takeUnwritten();
    // Forgets identifiers not seen within the online window.
    void prune(qint64 nowMs);
    qsizetype tracked() const { return entries_.size(); }
    bool isKnown(const QString& machineId) const { return entries_.contains(machineId); }

  private:
    struct Entry {
        qint64 seen = 0;
        bool written = false;
    };
    QHash<QString, Entry> entries_;
};

} // namespace marblix::server
