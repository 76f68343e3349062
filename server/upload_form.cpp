/*
 * Turns the body of an upload into checked score records with a machine identifier, or into one
 * error text. parseUpload first splits the body and files each decoded value in a slot by its key,
 * then checks the identifier and each filled slot. The first failure returns at once through
 * refuse, so an Upload is handed out only after every part has passed.
 */
#include "upload_form.h"

#include <array>
#include <string_view>

namespace marblix::server {

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Leaves upload empty, which is how the caller recognises a refusal.
UploadCheck refuse(const QString& reason) {
    UploadCheck check;
    check.error = QStringLiteral("error: ") + reason;
    return check;
}

QString recordReason(const PageTexts& texts, RecordError error) {
    // translate needs a terminated string and a string_view does not promise one, hence the copy,
    // which lives until the call returns.
    const std::string_view reason = recordErrorText(error);
    // The checker's reasons are Polish; the server's translation carries them too.
    return texts.translate("ScoreRecord", std::string(reason).c_str());
}

} // namespace

std::optional<QByteArray> formDecode(QByteArrayView encoded) {
    QByteArray out;
    out.reserve(encoded.size());
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        const char c = encoded[i];
        if (c == '+') {
            out.append(' ');
        } else if (c == '%') {
            // Two characters must follow the percent sign. "%4" is refused, while "%41" gives 4 *
            // 16 + 1 = 65, the letter A.
            if (i + 2 >= encoded.size()) return std::nullopt;
            const int hi = hexValue(encoded[i + 1]);
            const int lo = hexValue(encoded[i + 2]);
            if (hi < 0 || lo < 0) return std::nullopt;
            out.append(static_cast<char>(hi * 16 + lo));
            i += 2;
        } else {
            out.append(c);
        }
    }
    return out;
}

// Keeps two cases apart: nullopt means a malformed identifier, an empty string means that none was
// given, which is accepted.
std::optional<QString> parseMachineId(const QByteArray& value) {
    if (value.isEmpty()) return QString();
    if (value.size() != 8) return std::nullopt;
    for (char c : value) {
        if (hexValue(c) < 0) return std::nullopt;
    }
    return QString::fromLatin1(value).toUpper();
}

UploadCheck parseUpload(QByteArrayView body, const PageTexts& texts) {
    // This order also decides the order of the resulting records: 7, 5, 3, wherever they stood in
    // the body.
    static constexpr std::array<int, 3> colourCounts{7, 5, 3};
    std::array<std::optional<QByteArray>, 3> records;
    std::optional<QByteArray> mac;

    // The bound is inclusive so that an empty last part is visited and skipped; after the last
    // part start is body.size() + 1, which ends the loop.
    for (qsizetype start = 0; start <= body.size();) {
        qsizetype end = body.indexOf('&', start);
        if (end < 0) end = body.size();
        const QByteArrayView part = body.sliced(start, end - start);
        start = end + 1;
        if (part.isEmpty()) continue;
        const qsizetype eq = part.indexOf('=');
        if (eq < 0)
            return refuse(texts.translate("UploadForm", "Niepoprawnie zapisane dane formularza."));
        // Decoding comes after splitting, so an encoded "&" or "=" inside a value stays data.
        const auto key = formDecode(part.first(eq));
        auto value = formDecode(part.sliced(eq + 1));
        if (!key || !value)
            return refuse(
                texts.translate("UploadForm", "Niepoprawnie zakodowane dane formularza."));

        std::optional<QByteArray>* slot = nullptr;
        if (*key == "mac") {
            slot = &mac;
        } else {
            for (std::size_t i = 0; i < colourCounts.size(); ++i) {
                if (*key == QByteArray::fromStdString(scoreRecordKey(colourCounts[i])))
                    slot = &records[i];
            }
        }
        if (!slot)
            return refuse(texts.translate("UploadForm", "Nieznane pole w przesłanych danych."));
        // Testing for a value rather than for text also catches a repeated empty field, as in
        // "mac=&mac=".
        if (slot->has_value())
            return refuse(texts.translate("UploadForm", "Pole %1 występuje więcej niż raz.")
                              .arg(QString::fromLatin1(*key)));
        *slot = std::move(*value);
    }

    // The field has to be present, though its value may be empty.
    if (!mac)
        return refuse(texts.translate("UploadForm", "Brak identyfikatora komputera (pole mac)."));
    const auto machineId = parseMachineId(*mac);
    if (!machineId)
        return refuse(texts.translate("UploadForm", "Niepoprawny identyfikator komputera."));

    Upload upload;
    upload.machineId = *machineId;
    for (std::size_t i = 0; i < colourCounts.size(); ++i) {
        // A missing record is fine as long as at least one other was sent; a record sent with an
        // empty value is still checked.
        if (!records[i]) continue;
        const QByteArray& text = *records[i];
        const RecordCheck check = parseScoreRecord(
            std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
            colourCounts[i]);
        if (!check.ok()) {
            return refuse(
                texts.translate("UploadForm", "Odrzucono wynik %1 (%2 kolorów kulek): %3.")
                    .arg(QString::fromStdString(scoreRecordKey(colourCounts[i])),
                         QString::number(colourCounts[i]), recordReason(texts, check.error)));
        }
        upload.records.append(check.record);
    }
    if (upload.records.isEmpty())
        return refuse(texts.translate("UploadForm", "Brak wyników do wysłania."));

    UploadCheck result;
    result.upload = std::move(upload);
    return result;
}

} // namespace marblix::server
