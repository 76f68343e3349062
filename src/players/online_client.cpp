#include "players/online_client.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMessageBox>
#include <QNetworkInterface>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <span>

#include "core/countries.h"
#include "core/game.h"
#include "players/core/online_list.h"
#include "players/core/players.h"

namespace {

bool isWebAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

QUrl toUrl(const std::string& address) {
    return QUrl(QString::fromStdString(address), QUrl::StrictMode);
}

} // namespace

// ---- HttpClient ----

HttpClient::HttpClient(QObject* parent) : QObject(parent) {
    manager_.setProxy(QNetworkProxy::NoProxy);
}

HttpAnswer HttpClient::get(const QUrl& url) {
    return run(url, nullptr);
}

HttpAnswer HttpClient::post(const QUrl& url, const QByteArray& body) {
    return run(url, &body);
}

HttpAnswer HttpClient::run(const QUrl& url, const QByteArray* body) {
    HttpAnswer answer;
    if (!isWebAddress(url)) return answer;

    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QByteArrayLiteral("Mozilla/4.0 (compatible; ICS)"));
    request.setRawHeader("Accept", "image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*");
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(MaxRedirects);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setTransferTimeout(timeoutMs);

    QNetworkReply* reply = nullptr;
    if (body) {
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QByteArrayLiteral("application/x-www-form-urlencoded"));
        reply = manager_.post(request, *body);
    } else {
        reply = manager_.get(request);
    }

    // The whole request, not only a silent stretch of it, must end within the time-out: a
    // server that trickles its answer would otherwise keep the game waiting.
    bool givenUp = false;
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, reply, [&] {
        givenUp = true;
        reply->abort();
    });
    const auto tooLarge = [&] {
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (reply->bytesAvailable() > maxAnswerBytes || announced > maxAnswerBytes) {
            givenUp = true;
            reply->abort();
        }
    };
    connect(reply, &QNetworkReply::metaDataChanged, &loop, tooLarge);
    connect(reply, &QNetworkReply::readyRead, &loop, tooLarge);
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    deadline.start(timeoutMs);
    if (!reply->isFinished()) loop.exec();
    deadline.stop();
    // The loop also ends when the program quits; the request then counts as failed.
    if (!reply->isFinished()) {
        givenUp = true;
        reply->abort();
    }

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    answer.status = status.isValid() ? status.toInt() : 0;
    const QNetworkReply::NetworkError error = reply->error();
    const bool authentication = (answer.status == 401 || answer.status == 407) &&
                                (error == QNetworkReply::AuthenticationRequiredError ||
                                 error == QNetworkReply::ProxyAuthenticationRequiredError);
    if (reply->isOpen()) answer.body = reply->readAll();
    answer.ok = !givenUp && answer.status != 0 &&
                (error == QNetworkReply::NoError || authentication) &&
                (answer.status < 400 || answer.status == 401 || answer.status == 407) &&
                answer.body.size() <= maxAnswerBytes;
    if (!answer.ok) answer.body.clear();
    reply->deleteLater();
    return answer;
}

// ---- Helpers ----

QString GetMAC() {
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& adapter : interfaces) {
        if (adapter.flags().testFlag(QNetworkInterface::IsLoopBack)) continue;
        const QByteArray address =
            QByteArray::fromHex(adapter.hardwareAddress().remove(u':').toLatin1());
        if (std::all_of(address.begin(), address.end(), [](char b) { return b == 0; })) continue;
        const auto* bytes = reinterpret_cast<const unsigned char*>(address.constData());
        return QString::fromStdString(marblix::macIdOf(
            std::span<const unsigned char>(bytes, static_cast<std::size_t>(address.size()))));
    }
    return {};
}

QString UserImagetoStr(const QImage& photo) {
    QImage small(80, 80, QImage::Format_RGB32);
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
    setServer({});
    showMessage = [](const QString& text, const QString& caption) {
        QMessageBox box(QMessageBox::NoIcon,
                        caption.isEmpty() ? QGuiApplication::applicationDisplayName() : caption,
                        text, QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    };
    askYesNo = [](const QString& text, const QString& caption) {
        QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No);
        box.setTextFormat(Qt::PlainText);
        return box.exec() == QMessageBox::Yes;
    };
}

void OnlineScores::setServer(const QString& base) {
    base_ = QString::fromStdString(marblix::scoreServerBase(base.toStdString()));
}

QString OnlineScores::message(int number) const {
    return QString::fromStdString(players_.game().messages.get(number));
}

bool OnlineScores::ScoreFromNet(marblix::ScoreList& list, int score) {
    if (NetBusy) return false;
    NetBusy = true;
    marblix::Game& game = players_.game();
    const HttpAnswer answer =
        Http.get(toUrl(marblix::listAddress(base_.toStdString(), game.Level, MacId.toStdString())));
    if (!answer.ok) {
        NetBusy = false;
        return false;
    }
    std::string online;
    const bool filled = marblix::readOnlineWindow(
        std::string_view(answer.body.constData(), static_cast<std::size_t>(answer.body.size())),
        score, list, online);
    game.LOnline.Caption = game.messages.get(3) + " " + online;
    NetBusy = false;
    return filled;
}

OnlineScores::Upload OnlineScores::BtnSendScoreClick() {
    const std::optional<std::string> body = marblix::uploadBody(
        players_.registry(), marblix::playerKey(players_.CurrentUser), MacId.toStdString());
    if (!body) {
        if (showMessage) showMessage(message(13), message(12));
        return Upload::NoRecords;
    }
    const HttpAnswer answer = Http.post(toUrl(marblix::uploadAddress(base_.toStdString())),
                                        QByteArray::fromStdString(*body));
    if (!answer.ok) {
        if (showMessage) showMessage(message(9), message(10));
        return Upload::Failed;
    }
    const marblix::UploadAnswer read = marblix::readUploadAnswer(
        std::string_view(answer.body.constData(), static_cast<std::size_t>(answer.body.size())));
    if (read.refused) {
        if (showMessage) showMessage(QString::fromStdString(read.reason), QString());
        return Upload::Refused;
    }
    if (askYesNo && askYesNo(message(11), message(12))) ImageScoreClick();
    return Upload::Sent;
}

QString OnlineScores::topListUrl() const {
    return QString::fromStdString(marblix::topListAddress(
        base_.toStdString(), marblix::countryFlagCode(players_.Country), players_.game().Level));
}

bool OnlineScores::ImageScoreClick() {
    return browseUrl && browseUrl(topListUrl());
}
