// The game's side of the world high-score list: the HTTP client, the Online view's fetch, the
// upload of the player's best results and the top-list page in the browser.
#pragma once
#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

#include "players/http_transport.h"

namespace marblix {
class Players;
struct ScoreList;
} // namespace marblix

// The HTTP client `Http`: one request at a time, waited for in a nested event loop so timers,
// animations and clicks go on meanwhile. A request that takes longer than the time-out (the
// whole transfer, not a silent stretch of it), an answer body larger than its limit, a badly
// framed answer, a connection failure and any status but 2xx all fail, each at once; the game
// never hangs on the server and never keeps more of an answer than its limit.
class HttpClient : public QObject {
    Q_OBJECT
  public:
    explicit HttpClient(QObject* parent = nullptr);

    static constexpr int DefaultTimeoutMs = 10000;
    // The list is ten rows and a count, the upload's answer "ok" or a short refusal.
    static constexpr qint64 DefaultMaxAnswerBytes = 1024 * 1024;
    static constexpr qint64 DefaultMaxPostAnswerBytes = 64 * 1024;
    // Followed for a GET only: a form's answer must come from the form's own request.
    static constexpr int MaxRedirects = 5;
    int timeoutMs = DefaultTimeoutMs;
    qint64 maxAnswerBytes = DefaultMaxAnswerBytes;
    qint64 maxPostAnswerBytes = DefaultMaxPostAnswerBytes;

    HttpAnswer get(const QUrl& url);
    // POST with the content type application/x-www-form-urlencoded.
    HttpAnswer post(const QUrl& url, const QByteArray& body);

  private:
    HttpAnswer run(const QUrl& url, const QByteArray* body, qint64 maxBytes, int maxRedirects);
    std::unique_ptr<HttpTransport> transport_; // made at the first request
};

// MacId of this computer: from the hardware address of the first network interface that is
// not loopback and has a non-zero address; empty when there is none.
QString GetMAC();
// The photo stretched onto 80 × 80, encoded as JPEG with the encoder's defaults, every byte
// as two uppercase hexadecimal digits.
QString UserImagetoStr(const QImage& photo);
// Opens an http or https address in the desktop's browser; anything else is refused.
bool openWebAddress(const QString& url);

// The players' online list: fetching the Online window, uploading the best results, the
// top-list page. The message boxes and the browser are hooks, so tests see what the player
// would see.
class OnlineScores : public QObject {
    Q_OBJECT
  public:
    explicit OnlineScores(marblix::Players& players, QObject* parent = nullptr);

    // This computer's MacId; found at the first request that needs it unless set.
    QString MacId;
    const QString& macId();
    // True while a list fetch runs; a fetch asked for meanwhile is refused.
    bool NetBusy = false;
    // True while an upload runs.
    bool UploadBusy = false;
    HttpClient Http;

    // The score server's base address (the setting ScoreServer); the default when empty.
    void setServer(const QString& base);
    QString server() const { return base_; }

    // Fetches the Online window for the current score into the list and the online count
    // into LOnline. False when the fetch failed or was refused; the view then falls back.
    bool ScoreFromNet(marblix::ScoreList& list, int score);

    enum class Upload { NoRecords, Failed, Refused, Sent, Busy };
    // The settings form's BtnSendScore: sends the current player's best results. A press
    // while an upload runs does nothing (Busy).
    Upload BtnSendScoreClick();
    // A click on the score list: the top-list page for the chosen country and the level.
    bool ImageScoreClick();
    QString topListUrl() const;
    // The watching page of the current player's uploaded best result of the current level,
    // where that record carries a replay; empty otherwise.
    QString ownReplayUrl();
    // The grid row of the player's own table that shows that result; -1 when none does.
    int ownReplayRow() const;
    bool openOwnReplay();

    // A message box with an OK button (an empty caption: the program's name).
    std::function<void(const QString& text, const QString& caption)> showMessage;
    // A question with the buttons Yes and No; true for Yes.
    std::function<bool(const QString& text, const QString& caption)> askYesNo;
    // Opens a web page in the browser.
    std::function<bool(const QString& url)> browseUrl = openWebAddress;

  signals:
    // A list fetch started (true) or ended (false): the window shows that it waits.
    void fetchRunning(bool running);

  private:
    QString message(int number) const;
    Upload sendScores();

    marblix::Players& players_;
    QString base_;
};
