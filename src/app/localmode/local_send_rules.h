#pragma once

#include "app/send/transfer_visuals.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace lumaro {

// The words of the mobile-flavour send screens: how a client failure reads, which catalogue key
// shows it, and how times are written.
namespace local_send_rules {

// The one-peer transfer screen's table: a client message → the stored message.
QString transferScreenMessage(const QString& clientMessage);
// The stored message → its catalogue key ("cancelledByReceiver", …, else "transferFailed").
QString transferMessageKey(const QString& storedMessage);
// The multi-peer screen's table: a client message → the card's message.
QString multiScreenMessage(const QString& clientMessage);

// Seconds up to 60 as "42s", above as "2m 5s" (the transfer screen's time left).
QString etaText(int seconds);
// Below 60 seconds "42s", else "2m 5s" (the completion screen's duration).
QString durationText(int seconds);
// A peer card's time left: "42s left", "2m 5s left".
QString secondsLeftText(int seconds);

inline constexpr const char* kNoFilesFound = "No files found to send.";
inline constexpr const char* kCancelledByReceiver = "Transfer was cancelled by the receiver.";

} // namespace local_send_rules

// The same rules for the views.
class LocalSendRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE static QString etaText(int seconds) { return local_send_rules::etaText(seconds); }
    Q_INVOKABLE static QString durationText(int seconds) { return local_send_rules::durationText(seconds); }
    Q_INVOKABLE static QString secondsLeftText(int seconds) {
        return local_send_rules::secondsLeftText(seconds);
    }
    // One decimal and " MB/s".
    Q_INVOKABLE static QString speedText(double megabytesPerSecond);
    Q_INVOKABLE static QString sizeText(qint64 bytes);
    Q_INVOKABLE static QString percentText(double progress);
    // A device's initials and colour (device palette).
    Q_INVOKABLE static QString initials(const QString& name);
    Q_INVOKABLE static QColor deviceColor(int colorIndex);
    // "Windows · 10.0.0.2": the platform with its first letter upper-cased, and the address.
    Q_INVOKABLE static QString platformLine(const QString& platform, const QString& address);
    // A sent file's icon and accent colour, by its type (the mobile-flavour type table).
    Q_INVOKABLE static lumaro::FileVisual fileVisual(const QString& fileName);
};

} // namespace lumaro
