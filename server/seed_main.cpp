// marblix-score-seed: fills a score database with made-up results, for benchmarks and for
// seeing the top-list page full. Deterministic for a given --seed.
#include "core/countries.h"
#include "core/score_record.h"
#include "score_store.h"

#include "core/replay.h"
#include "core/replay_play.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

using namespace marblix;
using namespace marblix::server;

namespace {

// Several names carry letters beyond ASCII, so main reads both tables with fromUtf8; reading them
// as Latin-1 would garble them. Lengths come from std::size, so entries can be added freely, but
// every change to a table alters the names a given --seed yields.
const char* const firstNames[] = {
    "Ala",      "Ola",   "Kasia", "Zosia",  "Basia",   "Ewa",     "Marta",    "Agnieszka",
    "Małgosia", "Hania", "Julia", "Zuzia",  "Łucja",   "Jadwiga", "Krystyna", "Bartek",
    "Kuba",     "Marek", "Piotr", "Paweł",  "Tomek",   "Wojtek",  "Łukasz",   "Michał",
    "Grzegorz", "Jacek", "Staś",  "Franek", "Jędrzej", "Zbyszek", "Anna",     "Maria",
    "Sven",     "Lucas", "Emma",  "Noah",   "Mia",     "Léa",     "Hugo",     "Yuki",
    "Olga",     "Ivan",  "Chloé", "Mateo",  "Sofia",
};
const char* const nickParts[] = {
    "Kulka", "Mistrz",  "Piątka",  "Tęcza", "Bomba", "Lis",  "Sowa", "Kotek",
    "Smok",  "Rakieta", "Gwiazda", "Ninja", "Pirat", "Wilk", "Jeż",
};

// Paints a random face and returns it as JPEG bytes. It takes three draws from the caller's
// generator (background hue, skin hue, skin saturation), so in main each photo also shifts the
// random values of the results after it: the same --seed with another --photos gives other names
// and points.
QByteArray avatar(std::mt19937& random) {
    QImage image(80, 80, QImage::Format_RGB32);
    const int hue = static_cast<int>(random() % 360);
    QLinearGradient background(0, 0, 0, 80);
    background.setColorAt(0, QColor::fromHsv(hue, 90, 250));
    background.setColorAt(1, QColor::fromHsv(hue, 170, 190));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A new QImage starts with undefined pixels; this fill covers the whole image, so none of them
    // reach the JPEG.
    p.fillRect(image.rect(), background);
    QRadialGradient face(34, 30, 40);
    const QColor skin = QColor::fromHsv(20 + static_cast<int>(random() % 15),
                                        70 + static_cast<int>(random() % 60), 235);
    face.setColorAt(0, skin.lighter(115));
    face.setColorAt(1, skin.darker(125));
    p.setPen(Qt::NoPen);
    // The opposite hue on the colour wheel keeps the shoulders distinct from the background: hue
    // 300 gives 480 % 360 = 120.
    p.setBrush(QColor::fromHsv((hue + 180) % 360, 160, 150));
    p.drawEllipse(QRectF(10, 58, 60, 40));
    p.setBrush(face);
    p.drawEllipse(QRectF(18, 12, 44, 48));
    p.setBrush(QColor(40, 40, 50));
    p.drawEllipse(QRectF(29, 30, 6, 7));
    p.drawEllipse(QRectF(45, 30, 6, 7));
    p.setPen(QPen(QColor(120, 50, 50), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. From 200
    // degrees over 140 to 340 is the lower part of the ellipse, a smile.
    p.drawArc(QRectF(30, 34, 20, 14), 200 * 16, 140 * 16);
    p.end();
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return jpeg;
}

// A game played by a random player on the game's own core: a result whose replay the server
// would verify.
ScoreRecord playedGame(int level, unsigned seed, int serial) {
    // Score and replay come from the same run, so they agree with each other; changing one without
    // the other would leave a record that its replay doesn't bear out.
    const RandomGame played = playRandomGame(level, seed, 60);
    ScoreRecord r;
    r.score = played.score;
    r.level = level;
    r.version = std::string(GameVersion);
    r.countryName = "Poland";
    r.countryCode = "pl";
    r.name = "Gracz " + std::to_string(serial);
    r.year = "1990";
    r.replay = played.replay;
    return r;
}

// Upload bodies for the benchmark, one per line, split where the photo goes: the photo's
// hexadecimal on the first line, then "WWWScore<c>=<record up to the photo>" TAB "&mac=<id>".
// Every line is a new (machine, name) pair, so each upload stores a result. With played > 0
// the records are that many games played on the core, with their replays, taken in turn.
int writeUploadLines(const QString& path, qint64 count, int played, unsigned seed,
                     std::mt19937& random) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "marblix-score-seed: cannot write %s\n", qPrintable(path));
        return 1;
    }
    const QByteArray photo = avatar(random);
    file.write(QByteArray::fromStdString(
                   toHex(std::span(reinterpret_cast<const unsigned char*>(photo.constData()),
                                   static_cast<std::size_t>(photo.size())))) +
               '\n');
    // The games are played once, before the lines are written, and then reused in turn, so a large
    // count costs no more play than a small one. The list stays empty when played is zero or less,
    // which selects the made-up records below.
    std::vector<ScoreRecord> games;
    for (int i = 0; i < played; ++i)
        games.push_back(playedGame(i % 3, seed + static_cast<unsigned>(i), i + 1));
    std::lognormal_distribution<double> pointsOf(8.3, 0.9);
    for (qint64 i = 0; i < count; ++i) {
        ScoreRecord r;
        quint32 machine = 0x10000000 + static_cast<quint32>(i / 3);
        if (!games.empty()) {
            r = games[static_cast<std::size_t>(i % played)];
            machine = 0xE0000000 + static_cast<quint32>(i);
        } else {
            r.score = static_cast<std::int32_t>(pointsOf(random));
            // Colour counts run 7, 5, 3 and round again, so the lines cycle through the levels.
            r.level = levelOfColourCount(7 - 2 * static_cast<int>(i % 3));
            r.countryName = "Poland";
            r.countryCode = "pl";
            r.name = "Bench " + std::to_string(i);
            r.year = "2000";
        }
        const int colours = colourCountOfLevel(r.level);
        // Ends in the photo's field, empty here.
        const QByteArray record = QByteArray::fromStdString(buildScoreRecord(r));
        // Percent-encoding leaves no raw tab or newline in the record, so the tab marks only the
        // place for the photo and the newline only the end of a body.
        file.write(QByteArray::fromStdString(scoreRecordKey(colours)) + '=' +
                   record.toPercentEncoding() + '\t' +
                   "&mac=" + QByteArray::number(machine, 16).toUpper().right(8) + '\n');
    }
    return 0;
}

} // namespace

// Runs in one of two modes: writing upload lines to a file, or filling a database first with
// made-up results in batches and then with played games. Returns 0 on success or --help, 2 for an
// unknown option or unusable database URL, and 1 when the file or the database fails.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QString database;
    qint64 total = 1'000'000;
    int photos = 0;
    int played = 0;
    unsigned seed = 1;
    QString uploadLines;
    const QStringList args = app.arguments().mid(1);
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const QString value = i + 1 < args.size() ? args[i + 1] : QString();
        if (a == u"--database") {
            database = value;
            ++i;
        } else if (a == u"--results") {
            total = value.toLongLong();
            ++i;
        } else if (a == u"--photos") {
            photos = value.toInt();
            ++i;
        } else if (a == u"--played") {
            played = value.toInt();
            ++i;
        } else if (a == u"--upload-lines") {
            uploadLines = value;
            ++i;
        } else if (a == u"--seed") {
            seed = value.toUInt();
            ++i;
        } else {
            std::fprintf(stderr,
                         "Usage: marblix-score-seed --database URL [--results N] [--photos N] "
                         "[--played K] [--seed S]\n  Adds N made-up results (default 1000000), "
                         "spread over the three levels;\n  the first --photos of each level get a "
                         "photo; K games played by a random player\n  are stored with their "
                         "replays, verified.\n"
                         "       marblix-score-seed --upload-lines FILE [--results N] "
                         "[--played K]\n"
                         "  Writes N upload bodies for the benchmark instead: with --played, of\n"
                         "  K games played by a random player, with their replays.\n");
            return a == u"--help" ? 0 : 2;
        }
    }
    // This mode comes before the database check because it opens no store and so needs no
    // --database.
    if (!uploadLines.isEmpty()) {
        std::mt19937 random(seed);
        return writeUploadLines(uploadLines, total, played, seed, random);
    }
    if (database.isEmpty() || total < 0) {
        std::fprintf(stderr, "marblix-score-seed: --database is required\n");
        return 2;
    }
    QString error;
    const auto config = parseDatabaseUrl(database, &error);
    if (!config) {
        std::fprintf(stderr, "marblix-score-seed: %s\n", qPrintable(error));
        return 2;
    }
    ScoreStore store(*config, QStringLiteral("seed"));
    if (!store.open(&error)) {
        std::fprintf(stderr, "marblix-score-seed: %s\n", qPrintable(error));
        return 1;
    }

    std::mt19937 random(seed);
    std::lognormal_distribution<double> pointsOf(8.3, 0.9);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const int poland = findCountryByCode("PL");
    const auto& countries = Countries();
    // Numbering goes on from the rows already there, so another run doesn't start again at machine
    // 00000000. If the count fails, it starts from zero.
    const qint64 existing = store.resultCount().value_or(0);

    // The best results come first, so --photos goes to the names at the top of each list.
    std::array<int, 3> photosLeft{photos, photos, photos};
    QVector<SeedResult> batch;
    constexpr int BatchSize = 10'000;
    for (qint64 i = 0; i < total; ++i) {
        SeedResult r;
        r.level = static_cast<int>(i % 3);
        const qint64 serial = existing + i;
        // Three serials share one machine and one name number, while the level follows i. In an
        // empty database i = 7 gives level 1, machine 00000002 and a name ending in 2.
        r.machineId =
            QStringLiteral("%1").arg(serial / 3, 8, 16, QLatin1Char('0')).toUpper().right(8);
        QString name = QString::fromUtf8(firstNames[random() % std::size(firstNames)]);
        if (random() % 3 == 0)
            name += u' ' + QString::fromUtf8(nickParts[random() % std::size(nickParts)]);
        r.name = name + QString::number(serial / 3 % 1000);
        // The log-normal draw has its median near e^8.3, about 4000 points, with a long tail of
        // high scores.
        r.points = static_cast<qint64>(pointsOf(random)) + (r.level == 0 ? 400 : 0);
        // These are the same rows that get a photo below. With --photos 10, the first row of each
        // level gains 250000 and the tenth 249100, on top of its random points, so neighbours may
        // still swap places.
        if (i < 3 * static_cast<qint64>(photos))
            r.points += 250'000 - 100 * (i / 3); // a clear top for the page
        // The 55 percent that miss the first choice draw from the whole table, so they may land on
        // the same country again.
        const int country =
            unit(random) < 0.45 ? poland : static_cast<int>(random() % countries.size());
        r.country = QString::fromStdString(countryFlagCode(country));
        r.year = QString::number(1950 + static_cast<int>(random() % 60));
        // Times reach back up to two years from the start of the run, so the seed fixes the
        // offsets but not the absolute times.
        r.achieved = now - static_cast<qint64>(random() % (2 * 365 * 86400));
        int& left = photosLeft[static_cast<std::size_t>(r.level)];
        if (left > 0) {
            r.photo = avatar(random);
            --left;
        }
        batch.append(std::move(r));
        // The second condition flushes the last, partly filled batch: 25000 results go out as
        // 10000, 10000 and 5000.
        if (batch.size() == BatchSize || i + 1 == total) {
            if (!store.insertSeed(batch)) {
                std::fprintf(stderr, "marblix-score-seed: %s\n", qPrintable(store.lastError()));
                return 1;
            }
            batch.clear();
            // This is tested only after a flush, so the interval must stay a multiple of BatchSize
            // or some progress lines would be skipped.
            if ((i + 1) % 100'000 == 0 || i + 1 == total)
                std::fprintf(stderr, "marblix-score-seed: %lld results\n",
                             static_cast<long long>(i + 1));
        }
    }
    for (int i = 0; i < played; ++i) {
        const ScoreRecord record = playedGame(i % 3, seed + static_cast<unsigned>(i), i + 1);
        // Starting at F0000000 keeps these machines apart from the low serial-based ones above,
        // and makes the number eight digits long without padding.
        const QString machine =
            QStringLiteral("%1").arg(0xF0000000u + static_cast<unsigned>(i), 8, 16).toUpper();
        // Only nullopt is a failure. A game that doesn't beat the stored best, as when the same
        // seed is run again, comes back as false and is passed over. The callback always says
        // true, so every stored game gives its level a new list version.
        if (!store.storeResults(machine, {record}, now, [](int, qint64) { return true; })) {
            std::fprintf(stderr, "marblix-score-seed: %s\n", qPrintable(store.lastError()));
            return 1;
        }
    }
    std::fprintf(stderr, "marblix-score-seed: %lld results in %s\n",
                 static_cast<long long>(store.resultCount().value_or(-1)),
                 qPrintable(config->describe()));
    return 0;
}
