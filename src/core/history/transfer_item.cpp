/*
 * Turns a transfer record into its stored JSON object and back. Enumerations are stored by name
 * through two tables, and absent optional fields are stored as null. Reading is strict: a single
 * unusable field makes fromJson reject the whole record, and its caller decides what to do with
 * the rest of the list.
 */
#include "core/history/transfer_item.h"

#include "core/history/record_json.h"

#include <array>

namespace lumaro {

using nlohmann::ordered_json;

namespace {

// Indexed by enumerator value, so both tables must follow the order of Mode and Status. The names
// are the stored form: changing one makes existing records unreadable.
constexpr std::array<const char*, 2> kModeNames = {"cloud", "local"};
constexpr std::array<const char*, 4> kStatusNames = {"sent", "received", "expired", "burned"};

// The position found becomes the enumerator: "expired" is at index 2 and gives Status::expired.
// The comparison is case-sensitive.
template <typename Enum, size_t N>
std::optional<Enum> enumByName(const std::array<const char*, N>& names, const std::string& name) {
    for (size_t i = 0; i < N; ++i)
        if (name == names[i]) return static_cast<Enum>(i);
    return std::nullopt;
}

// An optional text field: absent or null is none; another kind fails the conversion.
bool readOptionalString(const ordered_json& json, const char* key, std::optional<QString>& out) {
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) {
        out.reset();
        return true;
    }
    if (!it->is_string()) return false;
    out = QString::fromStdString(it->get<std::string>());
    return true;
}

} // namespace

ordered_json TransferItem::toJson() const {
    ordered_json j = ordered_json::object();
    j["id"] = id.toStdString();
    j["fileName"] = fileName.toStdString();
    j["fileSize"] = fileSize.toStdString();
    j["fileType"] = fileType.toStdString();
    j["transferCode"] = transferCode ? ordered_json(transferCode->toStdString()) : ordered_json(nullptr);
    j["mode"] = kModeNames[static_cast<size_t>(mode)];
    j["status"] = kStatusNames[static_cast<size_t>(status)];
    // An invalid time is written as empty text, which fromJson rejects, so a record needs a valid
    // timestamp to survive a reload.
    j["timestamp"] = toIsoString(timestamp).toStdString();
    j["senderName"] = senderName ? ordered_json(senderName->toStdString()) : ordered_json(nullptr);
    return j;
}

std::optional<TransferItem> TransferItem::fromJson(const ordered_json& json) {
    if (!json.is_object()) return std::nullopt;
    TransferItem item;
    QString modeName, statusName, timestamp;
    // The chain stops at the first field that fails; the partly filled item is then discarded.
    if (!readStringMember(json, "id", item.id) || !readStringMember(json, "fileName", item.fileName) ||
        !readStringMember(json, "fileSize", item.fileSize) ||
        !readStringMember(json, "fileType", item.fileType) ||
        !readOptionalString(json, "transferCode", item.transferCode) ||
        !readStringMember(json, "mode", modeName) || !readStringMember(json, "status", statusName) ||
        !readStringMember(json, "timestamp", timestamp) ||
        !readOptionalString(json, "senderName", item.senderName))
        return std::nullopt;
    const auto mode = enumByName<Mode>(kModeNames, modeName.toStdString());
    const auto status = enumByName<Status>(kStatusNames, statusName.toStdString());
    const auto when = parseIsoDateTime(timestamp);
    if (!mode || !status || !when) return std::nullopt;
    item.mode = *mode;
    item.status = *status;
    item.timestamp = *when;
    return item;
}

} // namespace lumaro
