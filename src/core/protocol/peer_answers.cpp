/*
 * Reads a receiver's replies without letting malformed input throw. The three structured readers
 * share jsonObject and then take single fields through helpers that treat a wrong type like a
 * missing key. readErrorReason parses for itself, because it must tell text that is not JSON from
 * JSON that is not an object.
 */
#include "core/protocol/peer_answers.h"

#include <nlohmann/json.hpp>

namespace lumaro::peer_answers {

namespace {

// The body as a JSON object, or nothing when it is not one.
std::optional<nlohmann::json> jsonObject(const QByteArray& body) {
    // The last argument turns parse exceptions off; a syntax error then comes back as a discarded
    // value.
    auto json = nlohmann::json::parse(body.constBegin(), body.constEnd(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    return json;
}

QString stringField(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return {};
    return QString::fromStdString(it->get<std::string>());
}

// The type is tested before get<bool>(), which throws on other types. The number 1 and the text
// "true" therefore count as false.
bool isTrue(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_boolean() && it->get<bool>();
}

} // namespace

OfferAnswer readOfferAnswer(const QByteArray& body) {
    const auto json = jsonObject(body);
    if (!json) return {};
    return {true, stringField(*json, "transferId"), isTrue(*json, "pending"), isTrue(*json, "accepted")};
}

Decision readDecision(const QByteArray& body) {
    const auto json = jsonObject(body);
    if (!json) return Decision::pending;
    const QString status = stringField(*json, "status");
    if (status == QLatin1String("accepted")) return Decision::accepted;
    if (status == QLatin1String("declined")) return Decision::declined;
    return Decision::pending;
}

bool readUploadCancelled(const QByteArray& body) {
    const auto json = jsonObject(body);
    return json && isTrue(*json, "cancelled");
}

QString readErrorReason(const QByteArray& body, int status) {
    const auto json = nlohmann::json::parse(body.constBegin(), body.constEnd(), nullptr, false);
    // An empty body also fails to parse, but it has no text to show and goes on to the status
    // message. So does valid JSON that is not an object, such as 42.
    if (json.is_discarded() && !body.isEmpty()) {
        const QString text = QString::fromUtf8(body);
        if (text.size() <= 120) return text;
        // If the 120th unit opens a surrogate pair, only 119 are kept.
        return text.left(text.at(119).isHighSurrogate() ? 119 : 120);
    }
    if (json.is_object())
        if (const auto it = json.find("error"); it != json.end() && it->is_string())
            return QString::fromStdString(it->get<std::string>());
    return QStringLiteral("receiver returned %1").arg(status);
}

} // namespace lumaro::peer_answers
