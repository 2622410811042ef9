#pragma once

#include "core/protocol/constants.h"

#include <optional>
#include <QByteArray>
#include <QDateTime>
#include <QHostAddress>
#include <QMetaType>
#include <QSet>
#include <QString>

namespace lumaro {

// A peer as discovery last heard it. Two records are the same peer when name and address match;
// the other fields are whatever its latest announcement said.
struct LocalDevice {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString address MEMBER address)
    Q_PROPERTY(int port MEMBER port)
    Q_PROPERTY(int colorIndex MEMBER colorIndex)
    Q_PROPERTY(QString platform MEMBER platform)
    Q_PROPERTY(QString version MEMBER version)
    Q_PROPERTY(QDateTime lastSeen MEMBER lastSeen)
    Q_PROPERTY(QString fingerprint READ fingerprintText)
    Q_PROPERTY(bool hasFingerprint READ hasFingerprint)
public:
    QString name;
    QString address; // dotted IPv4 text of the datagram's source
    int port = protocol::kHttpsPort;
    int colorIndex = 0;
    QString platform = QStringLiteral("unknown");
    QString version = QString::fromLatin1(protocol::kProtocolVersion);
    QDateTime lastSeen;
    // Absent when the announcement carried none; an empty text when the peer sent "".
    std::optional<QString> fingerprint;

    QString fingerprintText() const { return fingerprint.value_or(QString()); }
    bool hasFingerprint() const { return fingerprint.has_value(); }
    // The device table's key: name, "@", address.
    QString key() const { return name + QLatin1Char('@') + address; }
    // "LocalDevice(<name> @ <address>:<port>)", for logs.
    Q_INVOKABLE QString toString() const;

    friend bool operator==(const LocalDevice& a, const LocalDevice& b) {
        return a.name == b.name && a.address == b.address;
    }
};

// What a reader needs to know about this device to recognise its own echo.
struct DatagramSelf {
    QString name;
    QSet<QString> addresses; // dotted IPv4 texts
    QString fingerprint;
};

// A device name as read from the network, cut to kMaxDeviceNameLength without splitting a
// surrogate pair.
QString boundedDeviceName(const QString& name);

// Whether a peer may be dialled at this HTTPS port: 1024..65535, which holds the protocol's own
// port and any a user picks without privileges. Below that live other services (SSH, SMTP,
// printers, SMB) that a forged announcement or peer list could otherwise aim every device on the
// network at; nothing of ours serves there.
bool isPlausibleServerPort(qint64 port);

// Whether an address that another peer reports (a peer list) may be dialled and passed on: the
// canonical dotted IPv4 form of a unicast address outside 0.0.0.0/8, loopback, link-local
// (meaningful only on the reporter's own link), multicast and the reserved block (which holds the
// limited broadcast), and not ending in .255, the broadcast address of a /24, the form in which
// this system itself broadcasts. Addresses heard directly are the datagram's own source instead.
bool isPlausibleReportedAddress(const QString& text);

// The announcement: one compact JSON object in UTF-8, keys in wire order, no trailing newline.
QByteArray writeDiscoveryDatagram(const QString& name, int colorIndex, const QString& fingerprint,
                                  int port = protocol::kHttpsPort);

// Desktop reading: loopback and own sources ignored, name trimmed and compared with our own,
// colour clamped to 0..3. Anything unreadable or of the wrong JSON type yields nothing.
std::optional<LocalDevice> readDiscoveryDatagram(const QByteArray& bytes, const QHostAddress& source,
                                                 const DatagramSelf& self,
                                                 const QDateTime& receivedAt = QDateTime::currentDateTime());

// Mobile-flavour reading: own sources and a copy of our own fingerprint ignored; the name is
// neither trimmed nor compared and the colour is kept as sent. The per-source rate limit is the
// caller's, since it needs memory of earlier datagrams.
std::optional<LocalDevice>
readMobileDiscoveryDatagram(const QByteArray& bytes, const QHostAddress& source, const DatagramSelf& self,
                            const QDateTime& receivedAt = QDateTime::currentDateTime());

} // namespace lumaro

Q_DECLARE_METATYPE(lumaro::LocalDevice)
