#include "players/http_transport_qt.h"

#include <QEventLoop>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <algorithm>

namespace {

class QtHttpTransport final : public HttpTransport {
  public:
    QtHttpTransport() { manager_.setProxy(QNetworkProxy::NoProxy); }

    HttpAnswer run(const QUrl& url, const QByteArray* body, int timeoutMs, qint64 maxAnswerBytes,
                   int maxRedirects) override;

  private:
    QNetworkAccessManager manager_;
};

HttpAnswer QtHttpTransport::run(const QUrl& url, const QByteArray* body, int timeoutMs,
                                qint64 maxAnswerBytes, int maxRedirects) {
    HttpAnswer answer;
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QByteArrayLiteral("Mozilla/4.0 (compatible; ICS)"));
    request.setRawHeader("Accept", "image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*");
    // The server words its refusals in the game's language (Qt would send the system's).
    request.setRawHeader("Accept-Language", QLocale().bcp47Name().toLatin1());
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(maxRedirects);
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
    QObject::connect(&deadline, &QTimer::timeout, reply, [&] {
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
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, tooLarge);
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, tooLarge);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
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
    if (reply->isOpen()) answer.body = reply->readAll();
    // Only a 2xx answer is an answer: a request for a login (401, 407), a redirection that
    // was not followed or any error status says nothing about the list or the upload.
    answer.ok = !givenUp && answer.status >= 200 && answer.status < 300 &&
                error == QNetworkReply::NoError && answer.body.size() <= maxAnswerBytes;
    if (!answer.ok) answer.body.clear();
    reply->deleteLater();
    return answer;
}

} // namespace

HttpTransport* makeQtHttpTransport() {
    return new QtHttpTransport;
}

QString firstHardwareAddress() {
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& adapter : interfaces) {
        if (adapter.flags().testFlag(QNetworkInterface::IsLoopBack)) continue;
        const QString address = adapter.hardwareAddress();
        const QByteArray bytes = QByteArray::fromHex(QString(address).remove(u':').toLatin1());
        if (std::all_of(bytes.begin(), bytes.end(), [](char b) { return b == 0; })) continue;
        return address;
    }
    return {};
}
