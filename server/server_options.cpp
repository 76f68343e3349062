/*
 * Turns the server's command line into a ServerOptions value and holds the help text that
 * describes it. parseServerOptions walks the arguments once, checks each value as it meets it and
 * stops at the first bad one with a message in *error. It hands --listen to parseListen, and
 * resolves the database only after the loop, when the last --database given is known. bodyShareOf
 * stands apart from the parsing and works out how much of the request body memory one client may
 * take.
 */
#include "server_options.h"

#include <algorithm>

namespace marblix::server {

// An eighth of the total, but at least 1 MiB, and never more than the total itself. 32 MiB gives 4
// MiB; 4 MiB gives 1 MiB, since an eighth would be only 512 KiB; a total of 512 KiB gives all of
// it.
qint64 bodyShareOf(qint64 totalBytes) {
    constexpr qint64 TwoUploads = 2 * 512 * 1024;
    return std::min(totalBytes, std::max(totalBytes / 8, TwoUploads));
}

// The defaults in this text are typed in by hand, not read from ServerOptions or bodyShareOf, so a
// change to a default or a new option in parseServerOptions has to be repeated here.
QString usageText() {
    return QStringLiteral(
        "Usage: marblix-score-server [options]\n"
        "The world high-score server of Marblix.\n"
        "\n"
        "  --listen ADDRESS:PORT   where to accept HTTP (default 127.0.0.1:8080; port 0 picks a\n"
        "                          free port; [::1]:8080 for IPv6)\n"
        "  --database URL          postgresql://user@host:port/name, or sqlite:PATH or a file\n"
        "                          path (default "
        "$XDG_DATA_HOME/marblix-score-server/scores.sqlite).\n"
        "                          A PostgreSQL password goes in ~/.pgpass or PGPASSWORD.\n"
        "  --upload-limit N        uploads per client address and minute (default 20, 0 = none)\n"
        "  --trusted-proxy ADDRESS a proxy in front of this server whose X-Forwarded-For header\n"
        "                          names the client (may be repeated)\n"
        "  --threads N             HTTP threads answering list fetches (default 2)\n"
        "  --poll-ms N             how often to look for list changes made by other instances\n"
        "                          (default 1000; PostgreSQL also notifies at once)\n"
        "  --header-timeout-ms N   a request line and headers must arrive within N ms (10000)\n"
        "  --request-timeout-ms N  a whole request and its answer within N ms (30000)\n"
        "  --idle-timeout-ms N     close a kept-alive connection idle for N ms (60000)\n"
        "  --max-connections N     open connections in total (default: the file limit less 64)\n"
        "  --max-connections-per-address N\n"
        "                          open connections per client address or IPv6 /64 (64)\n"
        "  --body-memory-kb N      memory all request bodies still arriving may take together\n"
        "                          (32768, 32 MB)\n"
        "  --body-memory-per-address-kb N\n"
        "                          what one client address or IPv6 /64 may take of that\n"
        "                          (default an eighth, at least 1024)\n"
        "  --machines-per-address N\n"
        "                          machine identifiers one address may add to the online\n"
        "                          count (4)\n"
        "  --store-timeout-ms N    database work not done within N ms answers 503 (2000)\n"
        "  --verify-threads N      threads that play uploaded replays (2)\n"
        "  --replay-deadline-ms N  an upload's replays must be played within N ms (15000)\n"
        "  --replay-cpu-ms N       CPU time one replay may take (5000)\n"
        "  --replays-per-address N replays of one client address under way at once (2)\n"
        "  --replay-cpu-ms-per-address N\n"
        "                          CPU time one client address's replays may take a minute\n"
        "                          (20000)\n"
        "  --require-replays       refuse records without a replay instead of storing them\n"
        "                          unverified\n"
        "  --help                  show this text\n"
        "\n"
        "Answers GET /Score/getScore.php, POST /Score/setScore.php, GET /Score/toplist.php,\n"
        "GET /Score/photo.php and the page's flags and style. Logs one line per request to\n"
        "standard error; SIGTERM or SIGINT stops it cleanly.\n");
}

// Splits at the last colon, since an IPv6 address has colons of its own: "[::1]:8080" gives host
// "[::1]" and port 8080. A port is required; "[::1]" alone fails because "1]" is no number. The
// outputs are written only on success, so a refused text leaves the caller's address and port as
// they were.
bool parseListen(const QString& text, QHostAddress* address, quint16* port) {
    const qsizetype colon = text.lastIndexOf(u':');
    if (colon < 0) return false;
    QString host = text.left(colon);
    const QString portText = text.mid(colon + 1);
    bool ok = false;
    const uint value = portText.toUInt(&ok);
    // Without the upper bound, the cast to quint16 below would wrap: 65537 would quietly become
    // port 1. Port 0 passes.
    if (!ok || value > 65535) return false;
    // QHostAddress takes an IPv6 address without its brackets, so they come off first.
    if (host.startsWith(u'[') && host.endsWith(u']')) host = host.mid(1, host.size() - 2);
    QHostAddress parsed;
    // An empty host, as in ":8080", means all interfaces, like "*". "localhost" is mapped by hand
    // to the IPv4 loopback address because setAddress parses only literal addresses and looks up
    // no names; other host names are refused.
    if (host.isEmpty() || host == u"*")
        parsed = QHostAddress(QHostAddress::Any);
    else if (host == u"localhost")
        parsed = QHostAddress(QHostAddress::LocalHost);
    else if (!parsed.setAddress(host))
        return false;
    *address = parsed;
    *port = static_cast<quint16>(value);
    return true;
}

// Returns nullopt with *error set when an argument is refused, so error must not be null. An
// option given twice keeps its last value, except --trusted-proxy, which collects them.
std::optional<ServerOptions> parseServerOptions(const QStringList& args, QString* error) {
    ServerOptions options;
    QString database;
    for (qsizetype i = 0; i < args.size(); ++i) {
        QString name = args[i];
        QString value;
        bool hasValue = false;
        // Splits at the first equals sign, so a value may contain more of them, as a database URL
        // or path can. "--threads=4" becomes name "--threads" and value "4"; without the sign, the
        // value is the next argument.
        const qsizetype eq = name.indexOf(u'=');
        if (name.startsWith(u"--") && eq > 0) {
            value = name.mid(eq + 1);
            name = name.left(eq);
            hasValue = true;
        }
        // Yields the value from either form. It captures i by reference, and moving i on here
        // keeps the loop from reading the value as an option of its own. The next argument is
        // taken whatever it looks like, even if it starts with dashes.
        auto takeValue = [&]() -> bool {
            if (hasValue) return true;
            if (i + 1 >= args.size()) {
                *error = QStringLiteral("%1 needs a value").arg(name);
                return false;
            }
            value = args[++i];
            return true;
        };
        // Refuses text that isn't a whole number, numbers too large for an int and those below
        // min; *out is written only once the number has passed. "--threads=" fails here too, since
        // empty text is no number.
        auto takeNumber = [&](int* out, int min) -> bool {
            if (!takeValue()) return false;
            bool ok = false;
            const int n = value.toInt(&ok);
            if (!ok || n < min) {
                *error = QStringLiteral("%1 needs a number of at least %2").arg(name).arg(min);
                return false;
            }
            *out = n;
            return true;
        };

        if (name == u"--help" || name == u"-h") {
            // Only sets a flag and parsing goes on, so a bad option after --help still gives
            // nullopt, and a caller has to look at help in the result.
            options.help = true;
        } else if (name == u"--listen") {
            if (!takeValue()) return std::nullopt;
            if (!parseListen(value, &options.address, &options.port)) {
                *error = QStringLiteral("--listen wants ADDRESS:PORT, not %1").arg(value);
                return std::nullopt;
            }
        } else if (name == u"--database") {
            if (!takeValue()) return std::nullopt;
            // Kept as text until the loop ends, so an earlier --database that is overridden is
            // never parsed and can't cause an error.
            database = value;
        } else if (name == u"--upload-limit") {
            // The minimum is 0 here, not 1, because 0 is the documented way to switch the limit
            // off.
            if (!takeNumber(&options.uploadLimit, 0)) return std::nullopt;
        } else if (name == u"--threads") {
            if (!takeNumber(&options.threads, 1)) return std::nullopt;
        } else if (name == u"--poll-ms") {
            if (!takeNumber(&options.pollMs, 50)) return std::nullopt;
        } else if (name == u"--header-timeout-ms") {
            if (!takeNumber(&options.headerTimeoutMs, 10)) return std::nullopt;
        } else if (name == u"--request-timeout-ms") {
            if (!takeNumber(&options.requestTimeoutMs, 10)) return std::nullopt;
        } else if (name == u"--idle-timeout-ms") {
            if (!takeNumber(&options.idleTimeoutMs, 10)) return std::nullopt;
        } else if (name == u"--max-connections") {
            if (!takeNumber(&options.maxConnections, 0)) return std::nullopt;
        } else if (name == u"--max-connections-per-address") {
            if (!takeNumber(&options.maxConnectionsPerAddress, 1)) return std::nullopt;
        } else if (name == u"--body-memory-kb") {
            int kb = 0;
            if (!takeNumber(&kb, 1)) return std::nullopt;
            // Widened before multiplying: from 2097152 KB (2 GiB) on, the product no longer fits
            // in an int.
            options.bodyMemoryBytes = static_cast<qint64>(kb) * 1024;
        } else if (name == u"--body-memory-per-address-kb") {
            int kb = 0;
            if (!takeNumber(&kb, 1)) return std::nullopt;
            options.bodyMemoryPerAddressBytes = static_cast<qint64>(kb) * 1024;
        } else if (name == u"--machines-per-address") {
            if (!takeNumber(&options.machinesPerAddress, 0)) return std::nullopt;
        } else if (name == u"--store-timeout-ms") {
            if (!takeNumber(&options.storeTimeoutMs, 10)) return std::nullopt;
        } else if (name == u"--verify-threads") {
            if (!takeNumber(&options.verifier.workers, 1)) return std::nullopt;
        } else if (name == u"--replay-deadline-ms") {
            if (!takeNumber(&options.verifier.deadlineMs, 10)) return std::nullopt;
        } else if (name == u"--replay-cpu-ms") {
            if (!takeNumber(&options.verifier.cpuMsPerReplay, 1)) return std::nullopt;
        } else if (name == u"--replays-per-address") {
            if (!takeNumber(&options.verifier.concurrentPerClient, 1)) return std::nullopt;
        } else if (name == u"--replay-cpu-ms-per-address") {
            if (!takeNumber(&options.verifier.cpuMsPerClientMinute, 1)) return std::nullopt;
        } else if (name == u"--require-replays") {
            options.requireReplays = true;
        } else if (name == u"--trusted-proxy") {
            if (!takeValue()) return std::nullopt;
            QHostAddress proxy;
            // Takes one literal address per option; a host name is refused, as setAddress does no
            // lookup.
            if (!proxy.setAddress(value)) {
                *error = QStringLiteral("--trusted-proxy wants an address, not %1").arg(value);
                return std::nullopt;
            }
            options.trustedProxies.append(proxy);
        } else {
            *error = QStringLiteral("unknown option %1").arg(args[i]);
            return std::nullopt;
        }
    }
    // The default path goes through the same parser as a given one, so both end up as the same
    // kind of config. An empty "--database=" falls back to it as well.
    if (database.isEmpty()) database = defaultSqlitePath();
    const auto config = parseDatabaseUrl(database, error);
    if (!config) return std::nullopt;
    options.database = *config;
    return options;
}

} // namespace marblix::server
