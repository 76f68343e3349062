#pragma once
#include "presence.h"
#include "rate_limiter.h"
#include "replay_verifier.h"
#include "score_lists.h"
#include "score_store.h"
#include "server_options.h"
#include "upload_form.h"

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
#include <memory>
#include <optional>

namespace marblix::server {

inline constexpr qsizetype MaxUploadBytes = 512 * 1024;

struct HttpRequest {
    QByteArray method; // "GET", "POST", …
    QUrl url;
    QByteArray body;
    QHostAddress peer;
    QByteArray forwardedFor;   // the X-Forwarded-For header
    QByteArray acceptLanguage; // the Accept-Language header: the language people are answered in
    QByteArray acceptEncoding; // the Accept-Encoding header: how the body may travel
    QString peerKey;           // clientKeyOf(peer) when already known, else empty
    // An upload already counted, read and checked by its replays (beginUpload): what
    // handle() stores.
    std::shared_ptr<const Upload> checkedUpload;
};

struct HttpReply {
    int status = 200;
    QByteArray contentType;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    // Sent compressed to a client that takes it: what browsers fetch (pages, the style sheet,
    // scripts, JSON). The list the game reads goes exactly as it is.
    bool compressible = false;
    QByteArray gzipBody, brotliBody; // compressed ahead of time, when known
    // The body is a buffer the service keeps and hands out again with the same headers (the
    // lists): the HTTP side may make the whole answer once and send that each time.
    bool reusable = false;
};

// Compresses a compressible reply in the coding the Accept-Encoding header asks for (using
// the body compressed ahead of time when there is one) and says so in its headers.
void encodeReply(QByteArrayView acceptEncoding, HttpReply* reply);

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
    // Safe from any thread: answers from what is ready in memory (list fetches, the page
    // without a country or with one fetched lately, the style sheet and flags), without waiting
    // for the database; false when the owning thread must handle the request.
    bool fastReply(const HttpRequest& request, HttpReply* reply);
    // Writes what is still held in memory (recent sightings) before the process ends.
    void stop();

    // Safe from any thread. For an upload (POST to setScore.php): counts it against the
    // client's limit, reads it and has its replays played on the verifier's workers, off the
    // caller's thread. `done` runs once, on the caller's thread or a worker's: with the answer
    // when the upload is refused, else with the checked upload for handle() to store (put it
    // in HttpRequest::checkedUpload). False, and `done` never called, for any other request.
    using UploadDone =
        std::function<void(std::optional<HttpReply> refused, std::shared_ptr<const Upload>)>;
    bool beginUpload(const HttpRequest& request, UploadDone done);

    // The address a request counts against: the peer, or the client a trusted proxy names.
    QString clientAddress(const HttpRequest& request) const;
    // What limits count under: the client address, an IPv6 client's /64 network.
    QString clientKey(const HttpRequest& request) const;
    // Whether connections from this peer are a trusted proxy's, which carry many clients.
    bool isTrustedProxy(const QHostAddress& peer) const;

  private:
    HttpReply getScore(const HttpRequest& request);
    HttpReply setScore(const HttpRequest& request);
    // The checks of an upload that need no database: the limit, the size, the form and each
    // record. The refusal, or nullopt with *upload set.
    std::optional<HttpReply> admitUpload(const HttpRequest& request, std::optional<Upload>* upload);
    // The replays' records of an upload, in order, with where each came from.
    static std::vector<std::string> replayRecords(const Upload& upload, QVector<int>* index);
    // The refusal an upload gets for its replays' results, if any.
    static std::optional<HttpReply>
    replayRefusal(const PageTexts& texts, const Upload& upload, const QVector<int>& index,
                  const std::vector<ReplayVerifier::Result>& results, int retryAfter);
    HttpReply topList(const HttpRequest& request);
    HttpReply photo(const HttpRequest& request);
    // The page that plays a verified game back, or (format=json) its positions.
    HttpReply replayPage(const HttpRequest& request);
    // A file of the page's that never changes while the server runs, compressed ahead of time
    // when compressible.
    static HttpReply staticFile(const QByteArray& data, const QByteArray& type, bool compressible);
    // The file's answer, cached for a year when asked for under the current asset version.
    static HttpReply staticFileReply(const HttpRequest& request, HttpReply reply);
    bool staticReply(const HttpRequest& request, HttpReply* reply) const;
    // Notes a sighting in memory, when capped counting at most machinesPerAddress new
    // identifiers per client; the database learns of it with the next batch. Under shared_.
    void noteMachineLocked(const QString& clientKey, const QString& machineId, qint64 nowMs,
                           bool capped);
    void checkVersions();
    // Rebuilds a level's list when stale and hands it to the HTTP threads.
    void publish(int level);
    void refreshCountry(int level, int countryIndex);
    qint64 onlineCountLocked() const { return online_ + newcomers_.size(); }
    qint64 onlineCount();
    // Writes the sightings gathered since the last time and counts the machines online anew.
    void flushPresence();
    void prune();

    ScoreStore& store_;
    ServerOptions options_;
    Clock clock_;
    ScoreLists lists_;
    Presence presence_;
    QMutex limiterMutex_; // the limiter is asked from the HTTP threads
    RateLimiter limiter_;
    std::unique_ptr<ReplayVerifier> verifier_;
    QHash<QString, QByteArray> flags_;
    HttpReply css_;
    HttpReply replayScript_;
    // The positions of games watched lately, by result: the points tell a replaced result.
    struct WatchedGame {
        qint64 points = 0;
        QByteArray json;
    };
    QHash<qint64, WatchedGame> watched_;
    QHash<QString, HttpReply> rootFiles_; // favicon.ico, robots.txt

    // Shared with the HTTP threads, under shared_: sightings, the online count, and the lists
    // and pages that fastReply may hand out.
    mutable QMutex shared_;
    qint64 online_ = 0;                // counted in the database at the last flush
    QHash<QString, qint64> newcomers_; // machines new to this instance, not yet written
    QHash<QString, QHash<QString, qint64>> machinesByClient_; // newcomers per client key
    struct Published {
        bool ready = false;
        QByteArray rowsText;         // the list without the online count
        QVector<ListedResult> world; // the page's world table
        struct CountryTable {
            QVector<ListedResult> rows;
            qint64 fetchedAt = 0;
            bool refreshing = false;
        };
        QHash<int, CountryTable> countries; // country tables asked for lately
        QByteArray body;                    // rowsText with the count it was last served with
        qint64 online = -1;
    };
    std::array<Published, LevelCount> published_;

    QTimer pollTimer_;
    QTimer flushTimer_;
    QTimer pruneTimer_;
};

} // namespace marblix::server
