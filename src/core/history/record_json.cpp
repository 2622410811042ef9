/*
 * Converts between JSON values and Qt text or times for the record classes, reporting an absent
 * value as an empty optional, a null pointer or false, so that each caller decides whether to
 * reject or fall back.
 */
#include "core/history/record_json.h"

namespace lumaro {

QString toIsoString(const QDateTime& time) {
    return time.toString(Qt::ISODateWithMs);
}

std::optional<QDateTime> parseIsoDateTime(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    QDateTime parsed = QDateTime::fromString(trimmed, Qt::ISODateWithMs);
    if (!parsed.isValid()) return std::nullopt;
    return parsed;
}

// Arrays and objects are not rejected: they come back as their compact JSON text.
std::optional<QString> jsonScalarText(const nlohmann::ordered_json& value) {
    if (value.is_null()) return std::nullopt;
    if (value.is_string()) return QString::fromStdString(value.get<std::string>());
    // dump() prints numbers in their shortest round-trip form and booleans as words.
    return QString::fromStdString(value.dump());
}

std::optional<QString> stringMember(const nlohmann::ordered_json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return std::nullopt;
    return QString::fromStdString(it->get<std::string>());
}

bool readStringMember(const nlohmann::ordered_json& object, const char* key, QString& out) {
    auto value = stringMember(object, key);
    if (value) out = *value;
    return value.has_value();
}

// The order of `keys` is their priority, and null values are passed over: {"code": null,
// "transferCode": "X"} finds "X". The pointer refers into `object` and is valid only while that
// lives unchanged.
const nlohmann::ordered_json* firstPresent(const nlohmann::ordered_json& object,
                                           std::initializer_list<const char*> keys) {
    if (!object.is_object()) return nullptr;
    for (const char* key : keys) {
        auto it = object.find(key);
        if (it != object.end() && !it->is_null()) return &*it;
    }
    return nullptr;
}

} // namespace lumaro
