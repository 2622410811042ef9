/*
 * Turns the body of a transfer offer into an OfferBody and builds such a body for sending. Both
 * public readers go through readOffer, which parses the bytes, checks that they hold an object and
 * then takes the fields one by one. The Reader value decides how the colour is treated and whether
 * the two folder keys are read at all. A failure at any stage ends in the same way, with no offer
 * and a text for the caller.
 */
#include "core/protocol/offer_body.h"

#include "core/protocol/json_fields.h"

#include <algorithm>
#include <limits>

namespace lumaro {

namespace {
constexpr int kMaxSenderNameLength = 50;
}

// Control characters go first, so that trimming also reaches spaces that stood behind one, and the
// emptiness test comes after both. The limit counts UTF-16 units, not visible characters.
QString sanitizeSenderName(const QString& name) {
    QString cleaned;
    cleaned.reserve(name.size());
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (u <= 0x1F || u == 0x7F) continue;
        cleaned.append(c);
    }
    cleaned = cleaned.trimmed();
    if (cleaned.isEmpty()) return QStringLiteral("Unknown");
    if (cleaned.size() > kMaxSenderNameLength) {
        // Do not cut a surrogate pair in half.
        int cut = kMaxSenderNameLength;
        // With a pair at positions 49 and 50, the unit at 49 is a high surrogate, so the cut moves
        // from 50 to 49 and the whole pair is dropped.
        if (cleaned.at(cut - 1).isHighSurrogate()) --cut;
        cleaned.truncate(cut);
    }
    return cleaned;
}

namespace {

enum class Reader { desktop, mobile };

// Reads everything into a local offer that is returned only at the end, so a body that fails
// halfway never yields a partly filled one.
std::optional<OfferBody> readOffer(Reader reader, const QByteArray& body, QString* error) {
    auto fail = [error](const QString& text) -> std::optional<OfferBody> {
        if (error) *error = text;
        return std::nullopt;
    };
    nlohmann::ordered_json json;
    try {
        json = nlohmann::ordered_json::parse(body.constData(), body.constData() + body.size());
    } catch (const nlohmann::json::exception& e) {
        return fail(QString::fromUtf8(e.what()));
    }
    if (!json.is_object()) return fail(QStringLiteral("The offer must be a JSON object"));

    try {
        OfferBody offer;
        offer.senderName = sanitizeSenderName(
            json_fields::optionalString(json, "senderName").value_or(QStringLiteral("Unknown")));
        const qint64 color = json_fields::optionalInteger(json, "senderColor").value_or(0);
        // The check comes before the narrowing to int, which would otherwise turn a larger value
        // into a different colour. The desktop reader needs no such check, because clamping brings
        // any value into 0..3: 7 becomes 3 and -2 becomes 0.
        if (reader == Reader::mobile &&
            (color < std::numeric_limits<int>::min() || color > std::numeric_limits<int>::max()))
            throw json_fields::TypeError("\"senderColor\" is out of range");
        offer.senderColor = reader == Reader::desktop ? int(std::clamp<qint64>(color, 0, 3)) : int(color);
        offer.senderFingerprint = json_fields::optionalString(json, "senderFingerprint");
        const auto files = json.find("files");
        // A missing or null "files" is accepted and leaves the list empty, so callers must be
        // ready for an offer without files.
        if (files != json.end() && !files->is_null()) {
            if (!files->is_array()) throw json_fields::TypeError("\"files\" must be an array");
            offer.files.reserve(qsizetype(files->size()));
            for (const auto& entry : *files) {
                QString entryError;
                auto info = TransferFileInfo::fromJson(entry, &entryError);
                // One bad entry rejects the whole offer. Its message is rethrown as a TypeError so
                // that it leaves through the same catch as the other field errors.
                if (!info) throw json_fields::TypeError(entryError.toStdString());
                offer.files.append(std::move(*info));
            }
        }
        // For the mobile reader both fields stay absent even if the sender wrote them.
        if (reader == Reader::desktop) {
            offer.transferKind = json_fields::optionalString(json, "transferKind");
            offer.folderName = json_fields::optionalString(json, "folderName");
        }
        return offer;
    } catch (const json_fields::TypeError& e) {
        return fail(QString::fromUtf8(e.what()));
    }
}

} // namespace

std::optional<OfferBody> readDesktopOffer(const QByteArray& body, QString* error) {
    return readOffer(Reader::desktop, body, error);
}

std::optional<OfferBody> readMobileOffer(const QByteArray& body, QString* error) {
    return readOffer(Reader::mobile, body, error);
}

QByteArray writeOfferBody(const QString& senderName, int senderColor, const QString& senderFingerprint,
                          const QList<TransferFileInfo>& files, const std::optional<QString>& transferKind,
                          const std::optional<QString>& folderName) {
    // The ordered variant keeps keys in the order of insertion, so the order of these assignments
    // is the order on the wire.
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["senderName"] = senderName.toStdString();
    json["senderColor"] = senderColor;
    json["senderFingerprint"] = senderFingerprint.toStdString();
    json["files"] = nlohmann::ordered_json::array();
    for (const TransferFileInfo& f : files)
        json["files"].push_back(f.toJson());
    // Presence decides, not content: an optional that holds an empty text is still written as "".
    if (transferKind) json["transferKind"] = transferKind->toStdString();
    if (folderName) json["folderName"] = folderName->toStdString();
    return QByteArray::fromStdString(json.dump());
}

} // namespace lumaro
