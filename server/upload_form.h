#pragma once
#include "core/score_record.h"
#include "page_language.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace marblix::server {

// Percent-decodes one application/x-www-form-urlencoded value ("+" is a space); nullopt for a
// broken escape.
std::optional<QByteArray> formDecode(QByteArrayView encoded);

// A machine identifier: empty, or eight hexadecimal digits (kept uppercase).
std::optional<QString> parseMachineId(const QByteArray& value);

struct Upload {
    QString machineId;
    QList<ScoreRecord> records; // in body order, each checked
};

struct UploadCheck {
    std::optional<Upload> upload;
    QString error; // "error: …" in the texts' language when upload is empty
};

// Reads the body the game sends: WWWScore7=…&WWWScore5=…&WWWScore3=…&mac=…, each record
// UTF-8 and checked in full. A body with any bad part is refused whole.
UploadCheck parseUpload(QByteArrayView body, const PageTexts& texts = PageTexts());

} // namespace marblix::server
