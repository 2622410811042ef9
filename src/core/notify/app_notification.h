#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

namespace lumaro {

// One entry of the in-app notification list.
struct AppNotification {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(Type type MEMBER type)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(QDateTime timestamp MEMBER timestamp)
    Q_PROPERTY(bool isRead MEMBER isRead)
public:
    // Stored lists may name a type by its index, so this order must never change.
    enum class Type {
        fileDownloaded,
        transferExpiring,
        fileReceived,
        transferBurned,
        roomActivity,
        productUpdates,
        uploadComplete,
        downloadComplete
    };
    Q_ENUM(Type)

    QString id; // creation time in ms since the epoch, as text
    Type type = Type::productUpdates;
    QString title;
    QString subtitle; // the body after redaction
    QDateTime timestamp;
    bool isRead = false;

    static QString typeName(Type type);
    // Unknown names and indexes outside the list read as productUpdates.
    static Type typeFromName(const QString& name);
    static Type typeFromIndex(qint64 index);

    nlohmann::ordered_json toJson() const;
    // "type" may be a name or an index, "timestamp" ISO text or ms since the epoch, "isRead"
    // absent or null. Nothing when a field has another JSON kind.
    static std::optional<AppNotification> fromJson(const nlohmann::ordered_json& json);

    bool operator==(const AppNotification&) const = default;
};

using NotificationType = AppNotification::Type;

struct NotificationsState {
    Q_GADGET
    Q_PROPERTY(QList<lumaro::AppNotification> items MEMBER items)
public:
    QList<AppNotification> items; // newest first
    bool operator==(const NotificationsState&) const = default;
};

} // namespace lumaro
