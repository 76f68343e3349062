/*
 * Negotiates a compression coding for a reply body and produces the compressed bytes, keeping no
 * state between calls. The Accept-Encoding value is reduced to one weight per coding, and
 * comparing those weights gives the choice. Both compressors size their output for the worst case
 * first, so one library call does the whole job and the buffer is then cut to the length written.
 * A failed compression comes back as an empty array, not as an error.
 */
#include "content_coding.h"

#include <QList>

#include <brotli/encode.h>
#include <zlib.h>

namespace marblix::server {

namespace {

// q-value of a coding in an Accept-Encoding header: -1 when not named.
struct Weights {
    double gzip = -1;
    double brotli = -1;
    double any = -1;
};

Weights readWeights(QByteArrayView header) {
    Weights w;
    // Later items overwrite earlier ones for the same coding: "gzip;q=0, x-gzip" leaves gzip at 1.
    for (const QByteArray& item : header.toByteArray().split(',')) {
        const QList<QByteArray> parts = item.split(';');
        const QByteArray name = parts.front().trimmed().toLower();
        double q = 1;
        for (qsizetype i = 1; i < parts.size(); ++i) {
            const QByteArray param = parts[i].trimmed();
            if (param.size() < 2 || (param[0] != 'q' && param[0] != 'Q') || param[1] != '=')
                continue;
            bool ok = false;
            q = param.mid(2).trimmed().toDouble(&ok);
            // An unreadable or out-of-range weight counts as a refusal: "br;q=1.5" gives 0, not 1.
            if (!ok || q < 0 || q > 1) q = 0;
        }
        if (name == "gzip" || name == "x-gzip")
            w.gzip = q;
        else if (name == "br")
            w.brotli = q;
        else if (name == "*")
            w.any = q;
    }
    return w;
}

QByteArray gzip(const QByteArray& data, int level) {
    z_stream stream{};
    // 15 bits of window, +16 for the gzip wrapper.
    if (deflateInit2(&stream, level, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
    // The bound is asked for after deflateInit2, so it allows for the chosen level and the gzip
    // wrapper.
    QByteArray out(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(data.size()))),
                   Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    const auto written = static_cast<qsizetype>(stream.total_out);
    deflateEnd(&stream);
    // Only Z_STREAM_END means the stream is complete with its trailer; a partial one must not be
    // sent.
    if (result != Z_STREAM_END) return {};
    out.truncate(written);
    return out;
}

QByteArray brotli(const QByteArray& data, int quality) {
    std::size_t size = BrotliEncoderMaxCompressedSize(static_cast<std::size_t>(data.size()));
    if (size == 0) return {};
    QByteArray out(static_cast<qsizetype>(size), Qt::Uninitialized);
    // size goes in as the buffer's capacity and comes back as the number of bytes written.
    if (!BrotliEncoderCompress(quality, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_TEXT,
                               static_cast<std::size_t>(data.size()),
                               reinterpret_cast<const uint8_t*>(data.constData()), &size,
                               reinterpret_cast<uint8_t*>(out.data())))
        return {};
    out.truncate(static_cast<qsizetype>(size));
    return out;
}

} // namespace

ContentCoding pickContentCoding(QByteArrayView acceptEncoding) {
    if (acceptEncoding.isEmpty()) return ContentCoding::Identity;
    const Weights w = readWeights(acceptEncoding);
    // A coding's own weight, even 0, overrides `*`: "br;q=0, *" gives brotliQ 0 and gzipQ 1, so
    // gzip is chosen. A coding neither named nor covered by `*` stays at -1 and fails the tests
    // below.
    const double brotliQ = w.brotli >= 0 ? w.brotli : w.any;
    const double gzipQ = w.gzip >= 0 ? w.gzip : w.any;
    if (brotliQ > 0 && brotliQ >= gzipQ) return ContentCoding::Brotli;
    if (gzipQ > 0) return ContentCoding::Gzip;
    return ContentCoding::Identity;
}

QByteArray encodeBody(const QByteArray& body, ContentCoding coding, bool once) {
    // What is compressed once and kept (style sheet, script) takes the best coding; a page
    // compressed for each answer takes levels that cost about a millisecond.
    switch (coding) {
    case ContentCoding::Gzip:
        return gzip(body, once ? Z_BEST_COMPRESSION : 6);
    case ContentCoding::Brotli:
        return brotli(body, once ? BROTLI_MAX_QUALITY : 5);
    case ContentCoding::Identity:
        // Identity also ends in an empty result, so emptiness alone does not tell it from a
        // failure.
        break;
    }
    return {};
}

QByteArray codingName(ContentCoding coding) {
    switch (coding) {
    case ContentCoding::Gzip:
        return QByteArrayLiteral("gzip");
    case ContentCoding::Brotli:
        return QByteArrayLiteral("br");
    case ContentCoding::Identity:
        break;
    }
    return {};
}

} // namespace marblix::server
