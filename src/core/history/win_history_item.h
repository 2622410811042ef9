#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace lumaro {

// One completed local-network send or receive.
struct WinHistoryItem {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(Direction direction MEMBER direction)
    Q_PROPERTY(Type type MEMBER type)
    Q_PROPERTY(QString itemName MEMBER itemName)
    Q_PROPERTY(QString deviceName MEMBER deviceName)
    Q_PROPERTY(qint64 totalBytes MEMBER totalBytes)
    Q_PROPERTY(QDateTime timestamp MEMBER timestamp)
    Q_PROPERTY(QStringList paths MEMBER paths)
public:
    enum class Direction { sent, received };
    Q_ENUM(Direction)
    // The order is the stored enumeration's order.
    enum class Type { file, files, folder, text };
    Q_ENUM(Type)

    QString id;
    Direction direction = Direction::sent;
    Type type = Type::file;
    QString itemName;
    QString deviceName;
    qint64 totalBytes = 0;
    QDateTime timestamp;
    // Where the received files were stored, in arrival order. Optional in the stored form
    // (records of earlier versions and sent records have none).
    QStringList paths;

    // More paths than any offer may carry are not read back.
    static constexpr size_t kMaxPaths = 10000;

    nlohmann::ordered_json toJson() const;
    // Nothing when a field is missing or of the wrong kind, a name is outside the enumerations
    // or the timestamp does not parse.
    static std::optional<WinHistoryItem> fromJson(const nlohmann::ordered_json& json);

    static QString directionName(Direction d);
    static QString typeName(Type t);

    bool operator==(const WinHistoryItem&) const = default;
};

using WinHistoryDirection = WinHistoryItem::Direction;
using WinHistoryType = WinHistoryItem::Type;

// The desktop history, newest first.
struct WinHistoryState {
    Q_GADGET
    Q_PROPERTY(QList<lumaro::WinHistoryItem> items MEMBER items)
    Q_PROPERTY(int count READ count)
public:
    QList<WinHistoryItem> items;
    int count() const { return int(items.size()); }
    bool operator==(const WinHistoryState&) const = default;
};

} // namespace lumaro
