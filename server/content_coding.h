#pragma once
#include <QByteArray>
#include <QByteArrayView>

namespace marblix::server {

// How an answer's body travels: Brotli where the client takes it, else gzip, else as it is.
enum class ContentCoding { Identity, Gzip, Brotli };

// The coding an Accept-Encoding header asks for most (its q-values; `*` stands for any coding
// not named; Brotli wins a tie). No header, or one that takes neither, gets Identity.
ContentCoding pickContentCoding(QByteArrayView acceptEncoding);

// The body in that coding; empty when compressing failed (then it goes as it is).
QByteArray encodeBody(const QByteArray& body, ContentCoding coding, bool once);

// The name of the coding in a Content-Encoding header.
QByteArray codingName(ContentCoding coding);

} // namespace marblix::server
