// The score server's upload form and list writer. The input is read as an upload body; then
// its lines, split at tabs, are rows of the list: whatever the names hold, the list the server
// writes has one line per row, six fields each, and the count line last.
#include <QByteArray>
#include <QString>
#include <QVector>

#include "fuzz_check.h"
#include "list_format.h"
#include "upload_form.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const QByteArrayView body(reinterpret_cast<const char*>(data), qsizetype(size));
    const marblix::server::UploadCheck check = marblix::server::parseUpload(body);
    FUZZ_CHECK(check.upload.has_value() == check.error.isEmpty());
    if (check.upload) {
        FUZZ_CHECK(check.upload->machineId.isEmpty() || check.upload->machineId.size() == 8);
        for (const marblix::ScoreRecord& r : check.upload->records) {
            FUZZ_CHECK(marblix::playerNameAcceptable(r.name));
            FUZZ_CHECK(marblix::playerYearAcceptable(r.year));
        }
    }

    QVector<marblix::server::ListedResult> rows;
    const QList<QByteArray> lines = QByteArray(body.data(), body.size()).split('\n');
    for (qsizetype i = 0; i < lines.size() && i < 50; ++i) {
        const QList<QByteArray> f = lines[i].split('\t');
        marblix::server::ListedResult r;
        r.points = qint64(i) * 977 - 5;
        r.name = QString::fromUtf8(f.value(0));
        r.year = QString::fromUtf8(f.value(1));
        r.country = QStringLiteral("pl"); // the server stores only codes of its table
        r.achieved = qint64(i) * 86400 * 397;
        rows.push_back(r);
    }
    const QByteArray list =
        marblix::server::appendOnlineCount(marblix::server::buildListRows(rows), qint64(size));
    FUZZ_CHECK(list.startsWith("\xEF\xBB\xBF"));
    const QString text = QString::fromUtf8(list.mid(3));
    QStringList listed = text.split(u'\n');
    if (listed.size() > 1 && listed.last().isEmpty()) listed.removeLast();
    FUZZ_CHECK(listed.size() == rows.size() + 1);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        FUZZ_CHECK(!listed[i].contains(u'\r'));
        FUZZ_CHECK(listed[i].count(u',') == 5);
    }
    FUZZ_CHECK(listed.last() == QString::number(size));
    return 0;
}
