/*
 * Converts one offered file to and from its JSON entry and adds up the sizes of a list of them.
 */
#include "core/protocol/transfer_file_info.h"

#include "core/protocol/json_fields.h"

#include <limits>

namespace lumaro {

nlohmann::ordered_json TransferFileInfo::toJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["name"] = name.toStdString();
    j["size"] = size;
    j["type"] = type.toStdString();
    return j;
}

std::optional<TransferFileInfo> TransferFileInfo::fromJson(const nlohmann::ordered_json& json,
                                                           QString* error) {
    try {
        // Thrown inside the try so that a wrong entry type and a wrong field type report through
        // the same catch.
        if (!json.is_object()) throw json_fields::TypeError("a file entry is not a JSON object");
        TransferFileInfo info;
        info.name = json_fields::optionalString(json, "name").value_or(QString());
        info.size = json_fields::optionalSize(json, "size").value_or(0);
        info.type = json_fields::optionalString(json, "type").value_or(QString());
        return info;
    } catch (const json_fields::TypeError& e) {
        if (error) *error = QString::fromUtf8(e.what());
        return std::nullopt;
    }
}

qint64 totalSizeOf(const QList<TransferFileInfo>& files) {
    qint64 total = 0;
    for (const TransferFileInfo& f : files) {
        // Compares against the room left before adding, because signed overflow is undefined. With
        // 5 bytes of room, a size of 10 returns the maximum. This relies on sizes not being
        // negative: with a negative total the subtraction itself could overflow.
        if (f.size > std::numeric_limits<qint64>::max() - total) return std::numeric_limits<qint64>::max();
        total += f.size;
    }
    return total;
}

} // namespace lumaro
