#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <QList>
#include <QString>

namespace lumaro {

// One offered file: bare name, size in bytes, MIME type.
struct TransferFileInfo {
    QString name;
    qint64 size = 0;
    QString type;

    // {"name", "size", "type"} in this order.
    nlohmann::ordered_json toJson() const;
    // Reads a file entry with the wire defaults (missing or null: "", 0, ""). Any other JSON type,
    // a negative size or a non-object gives nothing and sets `error`.
    static std::optional<TransferFileInfo> fromJson(const nlohmann::ordered_json& json,
                                                    QString* error = nullptr);

    bool operator==(const TransferFileInfo&) const = default;
};

// Sum of the sizes, saturating instead of overflowing.
qint64 totalSizeOf(const QList<TransferFileInfo>& files);

} // namespace lumaro
