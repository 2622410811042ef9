/*
 * Turns a local-network transfer record into its stored JSON object and back. The fields that
 * describe the transfer are mandatory, and a fault in one rejects the record, while the list of
 * paths may be missing or dropped. Times are stored as local time and come back as local time.
 */
#include "core/history/win_history_item.h"

#include "core/history/record_json.h"

namespace lumaro {

using nlohmann::ordered_json;

QString WinHistoryItem::directionName(Direction d) {
    return d == Direction::sent ? QStringLiteral("sent") : QStringLiteral("received");
}

// fromJson matches against these same names, so changing one makes records already stored under it
// unreadable.
QString WinHistoryItem::typeName(Type t) {
    switch (t) {
    case Type::file:
        return QStringLiteral("file");
    case Type::files:
        return QStringLiteral("files");
    case Type::folder:
        return QStringLiteral("folder");
    case Type::text:
        return QStringLiteral("text");
    }
    // Reached only for a value outside the enumeration.
    return {};
}

ordered_json WinHistoryItem::toJson() const {
    ordered_json j = ordered_json::object();
    j["id"] = id.toStdString();
    j["direction"] = directionName(direction).toStdString();
    j["type"] = typeName(type).toStdString();
    j["itemName"] = itemName.toStdString();
    j["deviceName"] = deviceName.toStdString();
    j["totalBytes"] = totalBytes;
    // Local time is written without a zone, and parsing reads such text as local again. On a
    // machine at UTC+1, 08:15 UTC is stored as 09:15.
    j["timestamp"] = toIsoString(timestamp.toLocalTime()).toStdString();
    // The key is left out when there are no paths; reading then leaves the list empty.
    if (!paths.isEmpty()) {
        ordered_json list = ordered_json::array();
        for (const QString& p : paths)
            list.push_back(p.toStdString());
        j["paths"] = std::move(list);
    }
    return j;
}

std::optional<WinHistoryItem> WinHistoryItem::fromJson(const ordered_json& json) {
    if (!json.is_object()) return std::nullopt;
    const auto id = stringMember(json, "id");
    const auto direction = stringMember(json, "direction");
    const auto type = stringMember(json, "type");
    const auto itemName = stringMember(json, "itemName");
    const auto deviceName = stringMember(json, "deviceName");
    const auto timestamp = stringMember(json, "timestamp");
    auto bytes = json.find("totalBytes");
    // Presence and kind are checked before anything is converted, so the optionals can be
    // dereferenced freely below.
    if (!id || !direction || !type || !itemName || !deviceName || !timestamp) return std::nullopt;
    if (bytes == json.end() || !bytes->is_number()) return std::nullopt;

    WinHistoryItem item;
    item.id = *id;
    if (*direction == QLatin1String("sent"))
        item.direction = Direction::sent;
    else if (*direction == QLatin1String("received"))
        item.direction = Direction::received;
    else
        return std::nullopt;
    bool known = false;
    for (Type t : {Type::file, Type::files, Type::folder, Type::text}) {
        if (*type == typeName(t)) {
            item.type = t;
            known = true;
        }
    }
    if (!known) return std::nullopt;
    item.itemName = *itemName;
    item.deviceName = *deviceName;
    // Any number is accepted and truncated towards zero; one no 64-bit count can hold is not.
    if (bytes->is_number_float()) {
        const double v = bytes->get<double>();
        // Written as a negated range so that NaN, which fails both comparisons, is refused too.
        // The limits lie just inside the qint64 range of about ±9.22e18, which keeps the cast
        // below defined: 1536.9 becomes 1536.
        if (!(v > -9.2e18 && v < 9.2e18)) return std::nullopt;
        item.totalBytes = static_cast<qint64>(v);
    } else if (bytes->is_number_unsigned() && bytes->get<quint64>() > quint64(INT64_MAX)) {
        // The JSON parser keeps non-negative integers as unsigned, so 9223372036854775808 arrives
        // here; converted to qint64 it would not keep its value.
        return std::nullopt;
    } else {
        item.totalBytes = bytes->get<qint64>();
    }
    const auto when = parseIsoDateTime(*timestamp);
    if (!when) return std::nullopt;
    item.timestamp = when->toLocalTime();
    // Paths are a convenience: a malformed list is dropped, the record is kept.
    if (auto p = json.find("paths"); p != json.end() && p->is_array() && p->size() <= kMaxPaths) {
        // Collected separately and assigned only when complete, so an entry that is not text
        // returns the record with no paths rather than with some of them.
        QStringList paths;
        for (const auto& e : *p) {
            if (!e.is_string()) return item;
            paths << QString::fromStdString(e.get<std::string>());
        }
        item.paths = paths;
    }
    return item;
}

} // namespace lumaro
