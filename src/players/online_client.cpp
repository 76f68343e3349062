/*
 * Fetches the online score window, uploads the current player's results and opens the list and
 * replay pages in the browser. HttpClient passes each request to a transport made at the first
 * request from the network functions; OnlineScores builds the addresses from the server base, the
 * level and the MacId, and leaves reading the answers to the marblix functions. A request waits
 * with the event loop running, so NetBusy and UploadBusy turn away a second call that arrives
 * during the first. What the player sees goes through the showMessage, askYesNo and browseUrl
 * hooks.
 */
#include "players/online_client.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <span>

#include "components/game_module.h"
#include "components/plain_text.h"
#include "core/countries.h"
#include "core/game.h"
#include "core/players/online_list.h"
#include "core/players/players.h"
#include "core/score_record.h"

namespace {

bool isWebAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

// Strict parsing makes a malformed address invalid instead of repairing it, and isWebAddress then
// turns it down.
QUrl toUrl(const std::string& address) {
    return QUrl(QString::fromStdString(address), QUrl::StrictMode);
}

} // namespace

// ---- The network module ----

namespace {

// The lookup runs once, at the first call, and later calls get the same object. A function that
// was not found stays null, so callers test the pointer before using it.
NetworkFunctions& networkFunctions() {
    static NetworkFunctions functions = [] {
        NetworkFunctions found;
        const QString module = QStringLiteral("libmarblix-network.so");
        found.make =
            reinterpret_cast<MakeHttpTransport>(resolveGameModule(module, MakeHttpTransportName));
        found.hardwareAddress =
            reinterpret_cast<HardwareAddress>(resolveGameModule(module, HardwareAddressName));
        return found;
    }();
    return functions;
}

} // namespace

// An HttpClient that already made its transport keeps it; the new functions count for transports
// made afterwards.
void useNetworkFunctions(const NetworkFunctions& functions) {
    networkFunctions() = functions;
}

// ---- HttpClient ----

HttpClient::HttpClient(QObject* parent) : QObject(parent) {}

// The null body is what marks a GET. post() passes a pointer even to an empty form, so that stays
// a POST.
HttpAnswer HttpClient::get(const QUrl& url) {
    return run(url, nullptr, maxAnswerBytes, MaxRedirects);
}

HttpAnswer HttpClient::post(const QUrl& url, const QByteArray& body) {
    return run(url, &body, maxPostAnswerBytes, 0);
}

HttpAnswer HttpClient::run(const QUrl& url, const QByteArray* body, qint64 maxBytes,
                           int maxRedirects) {
    // The default HttpAnswer has ok false and status 0, so callers treat a refused address like a
    // failed connection.
    if (!isWebAddress(url)) return {};
    if (!transport_ && networkFunctions().make) transport_.reset(networkFunctions().make());
    if (!transport_) return {}; // no network module: every request fails
    return transport_->run(url, body, timeoutMs, maxBytes, maxRedirects);
}

// ---- Helpers ----

QString GetMAC() {
    const HardwareAddress hardwareAddress = networkFunctions().hardwareAddress;
    const QString address = hardwareAddress ? hardwareAddress() : QString();
    if (address.isEmpty()) return {};
    // "0a:1b:2c:3d:4e:5f" loses its colons and becomes six bytes. The span below only points into
    // this array, which therefore has to live until macIdOf returns.
    const QByteArray bytes = QByteArray::fromHex(QString(address).remove(u':').toLatin1());
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    return QString::fromStdString(marblix::macIdOf(
        std::span<const unsigned char>(data, static_cast<std::size_t>(bytes.size()))));
}

QString UserImagetoStr(const QImage& photo) {
    QImage small(80, 80, QImage::Format_RGB32);
    // Without a photo the result is a plain white square; transparent parts of a photo come out
    // white too.
    small.fill(Qt::white);
    if (!photo.isNull()) {
        QPainter painter(&small);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(small.rect(), photo);
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    small.save(&buffer, "JPG");
    return QString::fromLatin1(jpeg.toHex().toUpper());
}

bool openWebAddress(const QString& url) {
    const QUrl address(url.trimmed(), QUrl::StrictMode);
    if (!isWebAddress(address)) return false;
    return QDesktopServices::openUrl(address);
}

// ---- OnlineScores ----

OnlineScores::OnlineScores(marblix::Players& players, QObject* parent)
    : QObject(parent), players_(players) {
    // The default server and the boxes below serve until the owner sets its own.
    setServer({});
    showMessage = [](const QString& text, const QString& caption) {
        QMessageBox box(QMessageBox::NoIcon,
                        caption.isEmpty() ? QGuiApplication::applicationDisplayName() : caption,
                        text, QMessageBox::Ok);
        // Server texts can end up here; as plain text, any markup in them is shown as characters
        // and not rendered.
        box.setTextFormat(Qt::PlainText);
        box.exec();
    };
    askYesNo = [](const QString& text, const QString& caption) {
        QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No);
        box.setTextFormat(Qt::PlainText);
        return box.exec() == QMessageBox::Yes;
    };
}

const QString& OnlineScores::macId() {
    // An empty result is not remembered as an answer: the next call looks for the address again.
    if (MacId.isEmpty()) MacId = GetMAC();
    return MacId;
}

void OnlineScores::setServer(const QString& base) {
    base_ = QString::fromStdString(marblix::scoreServerBase(base.toStdString()));
}

QString OnlineScores::message(int number) const {
    return QString::fromStdString(players_.game().state().messages.get(number));
}

bool OnlineScores::ScoreFromNet(marblix::ScoreList& list, int score) {
    if (NetBusy) return false;
    NetBusy = true;
    marblix::Game& game = players_.game();
    emit fetchRunning(true);
    // The nested loop runs inside this call, so the caller's list must outlive the wait.
    const HttpAnswer answer = Http.get(toUrl(
        marblix::listAddress(base_.toStdString(), game.state().Level, macId().toStdString())));
    // Sent before the answer is examined, so a failed fetch also ends the waiting display.
    emit fetchRunning(false);
    if (!answer.ok) {
        game.showOnlineUnreachable();
        NetBusy = false;
        return false;
    }
    std::string online;
    const bool filled = marblix::readOnlineWindow(
        std::string_view(answer.body.constData(), static_cast<std::size_t>(answer.body.size())),
        score, list, online);
    // The count is shown even when the list could not be filled and the function returns false.
    game.showOnlineCount(online); // digits or "???"
    NetBusy = false;
    return filled;
}

OnlineScores::Upload OnlineScores::BtnSendScoreClick() {
    // The request waits with the event loop running, so the button can be pressed again
    // meanwhile: that press is not a second upload.
    if (UploadBusy) return Upload::Busy;
    UploadBusy = true;
    const Upload result = sendScores();
    UploadBusy = false;
    return result;
}

OnlineScores::Upload OnlineScores::sendScores() {
    // Texts from the server or a skin can be of any length; the box must fit the screen.
    const auto show = [this](const QString& text, const QString& caption) {
        if (showMessage) showMessage(fitMessageText(text), caption);
    };
    // Without a value there is nothing to upload, and the player is told so before any request is
    // made.
    const std::optional<std::string> body = marblix::uploadBody(
        players_.registry(), marblix::playerKey(players_.CurrentUser), macId().toStdString());
    if (!body) {
        show(message(13), message(12));
        return Upload::NoRecords;
    }
    const HttpAnswer answer = Http.post(toUrl(marblix::uploadAddress(base_.toStdString())),
                                        QByteArray::fromStdString(*body));
    if (!answer.ok) {
        show(message(9), message(10));
        return Upload::Failed;
    }
    const marblix::UploadAnswer read = marblix::readUploadAnswer(
        std::string_view(answer.body.constData(), static_cast<std::size_t>(answer.body.size())));
    // A refusal is read from an answer with a 2xx status, so ok alone does not mean the results
    // were taken. The server's reason is shown under the empty caption, which stands for the
    // program's name.
    if (read.refused()) {
        show(QString::fromStdString(read.reason), QString());
        return Upload::Refused;
    }
    // A 2xx answer that is neither a refusal nor an acceptance counts as a failure, with the same
    // message as a lost connection.
    if (!read.accepted()) {
        show(message(9), message(10));
        return Upload::Failed;
    }
    // The upload is already done here: the result is Sent whether the player says yes or no, and
    // whether or not the page opens. UploadBusy stays set while the question is open.
    if (askYesNo && askYesNo(fitMessageText(message(11)), message(12))) ImageScoreClick();
    return Upload::Sent;
}

QString OnlineScores::topListUrl() const {
    return QString::fromStdString(
        marblix::topListAddress(base_.toStdString(), marblix::countryFlagCode(players_.Country),
                                players_.game().state().Level));
}

// Not const, because macId() may have to find and store the identifier first.
QString OnlineScores::ownReplayUrl() {
    const auto url = marblix::ownReplayAddress(
        players_.registry(), marblix::playerKey(players_.CurrentUser), base_.toStdString(),
        players_.game().state().Level, macId().toStdString());
    return url ? QString::fromStdString(*url) : QString();
}

// Takes the points from the player's saved record for the level's colour count, then looks for the
// row that shows them. A missing or unreadable record gives -1.
int OnlineScores::ownReplayRow() const {
    const marblix::ScoreList& list = players_.game().state().scores;
    if (list.view != marblix::ScoreView::One) return -1;
    const int level = players_.game().state().Level;
    // Only levels 0, 1 and 2 go on to the colour count and the registry; level 3, for example,
    // gives -1 here.
    if (level < 0 || level > 2) return -1;
    const int colours = marblix::colourCountOfLevel(level);
    const auto record = players_.registry().value(marblix::playerKey(players_.CurrentUser),
                                                  marblix::scoreRecordKey(colours));
    const auto points = record ? marblix::recordScore(*record) : std::nullopt;
    if (!points) return -1;
    // The best row of the level's colour count, when it is that result.
    for (int r = 0; r < marblix::ScoreList::Rows; ++r) {
        if (list.Lista[3][r] != std::to_string(colours)) continue;
        // The first row with this colour count decides. If the record holds 500 points and that
        // row shows 620, the result is -1, even if a later row shows 500.
        return list.gridPoints(r) == *points ? r : -1;
    }
    return -1;
}

bool OnlineScores::openOwnReplay() {
    const QString url = ownReplayUrl();
    // An empty address stops here, before the browser hook is called; a hook that is not set also
    // gives false.
    return !url.isEmpty() && browseUrl && browseUrl(url);
}

bool OnlineScores::ImageScoreClick() {
    return browseUrl && browseUrl(topListUrl());
}
