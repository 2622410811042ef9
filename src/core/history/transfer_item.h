/*
 * Defines the transfer record and the list state built from it as plain copyable values whose
 * fields Qt's property system can read by name. Equality is memberwise, and the JSON form is made
 * and read by the record itself.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

namespace lumaro {

// One cloud-transfer history record.
struct TransferItem {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString fileName MEMBER fileName)
    Q_PROPERTY(QString fileSize MEMBER fileSize)
    Q_PROPERTY(QString fileType MEMBER fileType)
    Q_PROPERTY(QString transferCode READ transferCodeText)
    Q_PROPERTY(Mode mode MEMBER mode)
    Q_PROPERTY(Status status MEMBER status)
    Q_PROPERTY(QDateTime timestamp MEMBER timestamp)
    Q_PROPERTY(QString senderName READ senderNameText)
public:
    // The enumerator values index the name tables used by toJson and fromJson, so a new or moved
    // enumerator needs the same change there.
    enum class Mode { cloud, local };
    Q_ENUM(Mode)
    enum class Status { sent, received, expired, burned };
    Q_ENUM(Status)

    QString id;
    QString fileName;
    QString fileSize; // already formatted for display
    QString fileType; // short upper-case label such as an extension
    // Kept in its original letter case; matching ignores case. None, or blank text, means the
    // record is not matched by code.
    std::optional<QString> transferCode;
    Mode mode = Mode::cloud;
    Status status = Status::sent;
    QDateTime timestamp;
    std::optional<QString> senderName;

    // Through the property, no code and an empty code look the same; C++ code that must tell them
    // apart reads the optional.
    QString transferCodeText() const { return transferCode.value_or(QString()); }
    QString senderNameText() const { return senderName.value_or(QString()); }

    nlohmann::ordered_json toJson() const;
    static std::optional<TransferItem> fromJson(const nlohmann::ordered_json& json);

    bool operator==(const TransferItem&) const = default;
};

using HistoryMode = TransferItem::Mode;
using HistoryStatus = TransferItem::Status;

struct HistoryState {
    Q_GADGET
    Q_PROPERTY(QList<lumaro::TransferItem> items MEMBER items)
public:
    QList<TransferItem> items;
    bool operator==(const HistoryState&) const = default;
};

} // namespace lumaro
