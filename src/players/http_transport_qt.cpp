#include "players/http_transport_qt.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QLocale>
#include <QNetworkInterface>
#include <QNetworkProxy>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "players/http_answer.h"

namespace {

// The socket reads at most this much ahead of the parser, so a fast server waits for us.
constexpr qint64 SocketReadAhead = 64 * 1024;

// One request on its own connection, without redirections.
struct Exchange {
    bool finished = false; // a whole, well-framed answer arrived
    int status = 0;
    QByteArray body;
    QByteArray location;
};

QByteArray requestHead(const QUrl& url, const QByteArray* body) {
    QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty()) target = "/";
    if (url.hasQuery()) target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    if (host.contains(':')) host = '[' + host + ']';
    const bool secure = url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    const int port = url.port(secure ? 443 : 80);
    if (port != (secure ? 443 : 80)) host += ':' + QByteArray::number(port);

    QByteArray head = (body ? "POST " : "GET ") + target + " HTTP/1.1\r\nHost: " + host +
                      "\r\nUser-Agent: Mozilla/4.0 (compatible; ICS)\r\n"
                      "Accept: image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*\r\n"
                      // The server words its refusals in the game's language.
                      "Accept-Language: " +
                      QLocale().bcp47Name().toLatin1() + "\r\nConnection: close\r\n";
    if (body)
        head += "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                QByteArray::number(body->size()) + "\r\n";
    return head + "\r\n";
}

// Sends the request and reads its answer, waiting in a nested event loop until the answer is
// whole, the connection fails, the answer breaks a limit or the deadline passes. Every limit
// is checked as the bytes arrive, so nothing past a limit is ever kept.
Exchange exchange(const QUrl& url, const QByteArray* body, qint64 maxAnswerBytes,
                  const QDeadlineTimer& deadline) {
    Exchange result;
    const bool secure = url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    std::unique_ptr<QTcpSocket> socket;
    if (secure) {
        if (!QSslSocket::supportsSsl()) return result;
        socket = std::make_unique<QSslSocket>();
    } else {
        socket = std::make_unique<QTcpSocket>();
    }
    socket->setProxy(QNetworkProxy::NoProxy);
    socket->setReadBufferSize(SocketReadAhead);

    HttpAnswerReader reader(static_cast<std::uint64_t>(std::max<qint64>(maxAnswerBytes, 0)));

    QEventLoop loop;
    bool over = false;
    const auto end = [&](bool whole) {
        if (over) return;
        over = true;
        result.finished = whole;
        loop.quit();
    };
    const auto feed = [&] {
        while (!over) {
            if (deadline.hasExpired()) return end(false);
            const QByteArray bytes = socket->read(16 * 1024);
            if (bytes.isEmpty()) return;
            const auto state = reader.feed(
                std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
            if (state != HttpAnswerReader::State::Reading)
                return end(state == HttpAnswerReader::State::Whole);
        }
    };
    const auto closed = [&] {
        feed();
        if (!over) end(reader.close() == HttpAnswerReader::State::Whole);
    };

    const QByteArray head = requestHead(url, body);
    const auto send = [&] {
        socket->write(head);
        if (body) socket->write(*body);
    };
    QObject::connect(socket.get(), &QTcpSocket::readyRead, &loop, feed);
    QObject::connect(socket.get(), &QTcpSocket::disconnected, &loop, closed);
    QObject::connect(socket.get(), &QAbstractSocket::errorOccurred, &loop,
                     [&](QAbstractSocket::SocketError error) {
                         if (error == QAbstractSocket::RemoteHostClosedError)
                             closed();
                         else
                             end(false);
                     });
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] { end(false); });
    timer.start(std::max<qint64>(deadline.remainingTime(), 0));

    const quint16 port = static_cast<quint16>(url.port(secure ? 443 : 80));
    if (secure) {
        auto* ssl = static_cast<QSslSocket*>(socket.get());
        QObject::connect(ssl, &QSslSocket::encrypted, &loop, send);
        ssl->connectToHostEncrypted(url.host(), port);
    } else {
        QObject::connect(socket.get(), &QTcpSocket::connected, &loop, send);
        socket->connectToHost(url.host(), port);
    }
    // The loop also ends when the program quits; the request then counts as failed.
    if (!over) loop.exec();
    socket->disconnect(&loop);
    socket->abort();
    if (!result.finished) return result;

    result.status = reader.status();
    result.body = QByteArray::fromStdString(reader.body());
    result.location = QByteArray::fromStdString(reader.location());
    return result;
}

bool isRedirection(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

class QtHttpTransport final : public HttpTransport {
  public:
    HttpAnswer run(const QUrl& url, const QByteArray* body, int timeoutMs, qint64 maxAnswerBytes,
                   int maxRedirects) override;
};

HttpAnswer QtHttpTransport::run(const QUrl& url, const QByteArray* body, int timeoutMs,
                                qint64 maxAnswerBytes, int maxRedirects) {
    HttpAnswer answer;
    // The whole request, redirections included, ends within the time-out: a server that
    // trickles its answer cannot keep the game waiting.
    const QDeadlineTimer deadline(timeoutMs);
    QUrl current = url;
    for (int hop = 0;; ++hop) {
        const Exchange got = exchange(current, body, maxAnswerBytes, deadline);
        answer.status = got.status;
        if (!got.finished) return answer;
        // A form is answered by its own request only: a redirection to a page that says "ok"
        // says nothing about the upload.
        if (!body && isRedirection(got.status) && hop < maxRedirects) {
            const QUrl next = current.resolved(QUrl(QString::fromLatin1(got.location)));
            const QString scheme = next.scheme().toLower();
            const bool web = scheme == QLatin1String("http") || scheme == QLatin1String("https");
            // Never from https to plain http.
            const bool lessSafe =
                scheme == QLatin1String("http") &&
                current.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
            if (got.location.isEmpty() || !next.isValid() || next.host().isEmpty() || !web ||
                lessSafe)
                return answer;
            current = next;
            continue;
        }
        // Only a 2xx answer is an answer: a request for a login (401, 407), a redirection that
        // was not followed or any error status says nothing about the list or the upload.
        answer.ok = got.status >= 200 && got.status < 300;
        if (answer.ok) answer.body = got.body;
        return answer;
    }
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
