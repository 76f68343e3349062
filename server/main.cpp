// marblix-score-server: the world high-score list of Marblix over HTTP.
#include "http_front.h"
#include "request_log.h"
#include "score_service.h"
#include "score_store.h"
#include "server_options.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <malloc.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace marblix::server;

namespace {

int signalPipe[2] = {-1, -1};

void onSignal(int) {
    const char byte = 1;
    const ssize_t written = ::write(signalPipe[1], &byte, 1);
    (void)written;
}

} // namespace

int main(int argc, char** argv) {
    // Request bodies of up to 512 KB come and go: a fixed threshold keeps each in memory of
    // its own that goes back to the system when freed (glibc would otherwise raise the
    // threshold after the first few and keep the memory in its heap).
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("marblix-score-server"));

    QString error;
    const auto options = parseServerOptions(app.arguments().mid(1), &error);
    if (!options) {
        std::fprintf(stderr, "marblix-score-server: %s\n%s", qPrintable(error),
                     qPrintable(usageText()));
        return 2;
    }
    if (options->help) {
        std::fputs(qPrintable(usageText()), stdout);
        return 0;
    }

    // SIGTERM and SIGINT become an event on the main loop, so the server stops between
    // requests, never inside one.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) {
        std::perror("socketpair");
        return 1;
    }
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    ScoreStore store(options->database, QStringLiteral("scores"));
    if (!store.open(&error)) {
        std::fprintf(stderr, "marblix-score-server: %s\n", qPrintable(error));
        return 1;
    }
    ScoreService service(store, *options);
    if (!service.start(&error)) {
        std::fprintf(stderr, "marblix-score-server: %s\n", qPrintable(error));
        return 1;
    }
    HttpFront http(service, *options);
    const quint16 port = http.start(options->address, options->port, &error);
    if (port == 0) {
        std::fprintf(stderr, "marblix-score-server: cannot listen on %s:%u: %s\n",
                     qPrintable(options->address.toString()), options->port, qPrintable(error));
        return 1;
    }
    const QString shown = options->address.protocol() == QAbstractSocket::IPv6Protocol
                              ? u'[' + options->address.toString() + u']'
                              : options->address.toString();
    logLine(QStringLiteral("marblix-score-server listening on %1:%2, database %3, at most %4 "
                           "connections")
                .arg(shown)
                .arg(port)
                .arg(options->database.describe())
                .arg(http.connectionCap())
                .toUtf8());

    QSocketNotifier signalNotifier(signalPipe[0], QSocketNotifier::Read);
    bool stopping = false;
    QObject::connect(&signalNotifier, &QSocketNotifier::activated, &app, [&] {
        char byte = 0;
        const ssize_t got = ::read(signalPipe[0], &byte, 1);
        (void)got;
        if (stopping) return;
        stopping = true;
        logLine("marblix-score-server stopping");
        QObject::connect(&http, &HttpFront::drained, &app, &QCoreApplication::quit);
        // Connections that do not finish in time are cut.
        QTimer::singleShot(3000, &app, &QCoreApplication::quit);
        http.stopAccepting();
    });

    const int code = app.exec();
    http.finish();
    service.stop();
    logLine("marblix-score-server stopped");
    return code;
}
