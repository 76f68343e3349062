#pragma once
#include "presence.h"
#include "rate_limiter.h"
#include "score_lists.h"
#include "score_store.h"
#include "server_options.h"

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QTimer>
#include <QUrl>

#include <functional>

namespace marblix::server {

inline constexpr qsizetype MaxUploadBytes = 512 * 1024;

struct HttpRequest {
    QByteArray method; // "GET", "POST", …
    QUrl url;
    QByteArray body;
    QHostAddress peer;
    QByteArray forwardedFor; // the X-Forwarded-For header
};

struct HttpReply {
    int status = 200;
    QByteArray contentType;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
};

// What the server answers, independent of the HTTP plumbing: the list, the upload, the page,
// photos, flags and the style sheet. Runs on one thread.
class ScoreService : public QObject {
    Q_OBJECT
  public:
    using Clock = std::function<qint64()>; // milliseconds since the epoch

    ScoreService(ScoreStore& store, const ServerOptions& options, Clock clock = {},
                 QObject* parent = nullptr);

    // Loads the three lists and starts the periodic work; false when the database fails.
    bool start(QString* error);
    // Answers anything; runs on the thread that owns the service.
    HttpReply handle(const HttpRequest& request);
    // Safe from any thread: answers a list fetch from the list text ready in memory, the common
    // case, and returns false when the owning thread must handle the request (a machine new
    // to this instance, a stale list or online count, any other request).
    bool fastReply(const HttpRequest& request, HttpReply* reply);
    // Writes what is still held in memory (recent sightings) before the process ends.
    void stop();

    // The address a request counts against: the peer, or the client a trusted proxy names.
    QString clientAddress(const HttpRequest& request) const;

  private:
    HttpReply getScore(const HttpRequest& request);
    HttpReply setScore(const HttpRequest& request);
    HttpReply topList(const HttpRequest& request);
    HttpReply photo(const HttpRequest& request);
    HttpReply staticFile(const QByteArray& data, const QByteArray& type);
    void noteMachine(const QString& machineId, qint64 nowMs);
    void checkVersions();
    void unpublishStale();
    qint64 onlineCount(qint64 nowMs);
    void flushPresence();
    void prune();

    ScoreStore& store_;
    ServerOptions options_;
    Clock clock_;
    ScoreLists lists_;
    Presence presence_;
    RateLimiter limiter_;
    QHash<QString, QByteArray> flags_;
    QByteArray css_;

    // Shared with the HTTP threads, under shared_: sightings, the online count and the list
    // texts (with the count they end in) that fastReply may hand out.
    QMutex shared_;
    qint64 online_ = 0;
    qint64 onlineAt_ = -1; // when online_ was counted; -1 forces a new count
    struct Published {
        QByteArray body;
        qint64 online = -1;
    };
    std::array<Published, LevelCount> published_;

    QTimer pollTimer_;
    QTimer flushTimer_;
    QTimer pruneTimer_;
};

} // namespace marblix::server
