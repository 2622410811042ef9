/*
 * Converts a notification entry to and from the JSON object in which it is stored. Writing uses a
 * single form, with the type's name and ISO text in local time, while reading also takes type
 * indexes and millisecond timestamps. A missing required field rejects the whole entry, but a type
 * name or index that is not recognised falls back to productUpdates and keeps it.
 */
#include "core/notify/app_notification.h"

#include "core/history/record_json.h"

#include <array>

namespace lumaro {

using nlohmann::ordered_json;

namespace {

// Indexed by the numeric value of Type, so the names have to stand in the order of the
// enumerators: transferBurned is 3 in both.
constexpr std::array<const char*, 8> kTypeNames = {"fileDownloaded", "transferExpiring", "fileReceived",
                                                   "transferBurned", "roomActivity",     "productUpdates",
                                                   "uploadComplete", "downloadComplete"};

} // namespace

QString AppNotification::typeName(Type type) {
    return QString::fromLatin1(kTypeNames[static_cast<size_t>(type)]);
}

AppNotification::Type AppNotification::typeFromName(const QString& name) {
    for (size_t i = 0; i < kTypeNames.size(); ++i)
        if (name == QLatin1String(kTypeNames[i])) return static_cast<Type>(i);
    return Type::productUpdates;
}

AppNotification::Type AppNotification::typeFromIndex(qint64 index) {
    // The range is checked before the cast: 7 gives downloadComplete, while 8 and -1 give
    // productUpdates.
    if (index < 0 || index >= qint64(kTypeNames.size())) return Type::productUpdates;
    return static_cast<Type>(index);
}

ordered_json AppNotification::toJson() const {
    ordered_json j = ordered_json::object();
    j["id"] = id.toStdString();
    j["type"] = kTypeNames[static_cast<size_t>(type)];
    j["title"] = title.toStdString();
    j["subtitle"] = subtitle.toStdString();
    j["timestamp"] = toIsoString(timestamp.toLocalTime()).toStdString();
    j["isRead"] = isRead;
    return j;
}

std::optional<AppNotification> AppNotification::fromJson(const ordered_json& json) {
    if (!json.is_object()) return std::nullopt;
    AppNotification n;
    if (!readStringMember(json, "id", n.id) || !readStringMember(json, "title", n.title) ||
        !readStringMember(json, "subtitle", n.subtitle))
        return std::nullopt;

    auto type = json.find("type");
    if (type == json.end()) return std::nullopt;
    // The JSON kind decides the reading: 2 and "fileReceived" both give fileReceived, whereas 2.0
    // is a floating-point number and rejects the entry.
    if (type->is_number_integer())
        n.type = typeFromIndex(type->get<qint64>());
    else if (type->is_string())
        n.type = typeFromName(QString::fromStdString(type->get<std::string>()));
    else
        return std::nullopt;

    auto timestamp = json.find("timestamp");
    if (timestamp == json.end()) return std::nullopt;
    if (timestamp->is_number_integer()) {
        n.timestamp = QDateTime::fromMSecsSinceEpoch(timestamp->get<qint64>());
    } else if (timestamp->is_string()) {
        const auto parsed = parseIsoDateTime(QString::fromStdString(timestamp->get<std::string>()));
        if (!parsed) return std::nullopt;
        // Brought to local time to match the number branch, where fromMSecsSinceEpoch() yields
        // local time as well.
        n.timestamp = parsed->toLocalTime();
    } else {
        return std::nullopt;
    }

    auto isRead = json.find("isRead");
    if (isRead != json.end() && !isRead->is_null()) {
        if (!isRead->is_boolean()) return std::nullopt;
        n.isRead = isRead->get<bool>();
    }
    return n;
}

} // namespace lumaro
