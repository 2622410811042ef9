/*
 * Writes this device's discovery announcement and turns those of others into device records. Both
 * public readers share one routine, and a rule set selects how strict it is about names, colours
 * and the device's own echo. A datagram passes the address, type, field and range checks in turn,
 * and the first failure drops it without a result or an exception. The helpers for names, ports
 * and reported addresses are separate and keep no state.
 */
#include "core/protocol/local_device.h"

#include "core/protocol/json_fields.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

namespace lumaro {

namespace {

using Json = nlohmann::ordered_json;

enum class Rules { desktop, mobile };

std::optional<QString> dottedIpv4(const QHostAddress& source) {
    bool ok = false;
    const quint32 v4 = source.toIPv4Address(&ok); // also unwraps ::ffff:a.b.c.d
    if (!ok) return std::nullopt;
    return QHostAddress(v4).toString();
}

std::optional<LocalDevice> readDatagram(Rules rules, const QByteArray& bytes, const QHostAddress& source,
                                        const DatagramSelf& self, const QDateTime& receivedAt) {
    if (rules == Rules::desktop && source.isLoopback()) return std::nullopt;
    const auto address = dottedIpv4(source);
    if (!address || self.addresses.contains(*address)) return std::nullopt;

    // The parser validates UTF-8 inside strings and rejects stray bytes elsewhere.
    const Json doc = Json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
    // Exceptions are turned off for the parse, so broken JSON arrives as a discarded value.
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    const auto type = doc.find("type");
    if (type == doc.end() || !type->is_string() ||
        type->get_ref<const std::string&>() != protocol::kDiscoverType)
        return std::nullopt;

    std::optional<QString> name, fingerprint, version, platform;
    std::optional<qint64> color, port;
    // A field of the wrong type drops the whole datagram, while an absent one gets its default
    // further down; only a missing name is fatal, as it ends up empty.
    try {
        name = json_fields::optionalString(doc, "name");
        color = json_fields::optionalInteger(doc, "color");
        port = json_fields::optionalInteger(doc, "port");
        fingerprint = json_fields::optionalString(doc, "fingerprint");
        version = json_fields::optionalString(doc, "version");
        platform = json_fields::optionalString(doc, "platform");
    } catch (const json_fields::TypeError&) {
        return std::nullopt;
    }

    LocalDevice device;
    device.name = name.value_or(QString());
    // The second trim is for the cut: 63 letters, a space and more text are cut to 64 units that
    // end in the space.
    if (rules == Rules::desktop)
        device.name = boundedDeviceName(device.name.trimmed()).trimmed();
    else
        device.name = boundedDeviceName(device.name);
    if (device.name.isEmpty()) return std::nullopt;
    if (rules == Rules::desktop && device.name == self.name) return std::nullopt;
    // The mobile rules know their own echo by fingerprint, the desktop rules by name. An empty
    // fingerprint proves nothing and is not compared.
    if (rules == Rules::mobile && fingerprint && !fingerprint->isEmpty() && *fingerprint == self.fingerprint)
        return std::nullopt;

    // The range is checked before the value is narrowed to int: 4295020614 would otherwise wrap to
    // 53318 and look valid.
    const qint64 portValue = port.value_or(protocol::kHttpsPort);
    if (!isPlausibleServerPort(portValue)) return std::nullopt;
    qint64 colorValue = color.value_or(0);
    if (rules == Rules::desktop) {
        // Desktop rules pull a colour into 0 to 3, so 7 becomes 3 and -1 becomes 0; mobile rules
        // keep any value that fits an int.
        colorValue = std::clamp<qint64>(colorValue, 0, 3);
    } else if (colorValue < std::numeric_limits<int>::min() || colorValue > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }

    device.address = *address;
    device.port = static_cast<int>(portValue);
    device.colorIndex = static_cast<int>(colorValue);
    device.platform = platform.value_or(QStringLiteral("unknown"));
    device.version = version.value_or(QString::fromLatin1(protocol::kProtocolVersion));
    device.fingerprint = fingerprint;
    device.lastSeen = receivedAt;
    return device;
}

} // namespace

QString boundedDeviceName(const QString& name) {
    if (name.size() <= protocol::kMaxDeviceNameLength) return name;
    qsizetype cut = protocol::kMaxDeviceNameLength;
    // If the last unit kept is the first half of a surrogate pair, it goes too, leaving 63 units
    // rather than half a character.
    if (name.at(cut - 1).isHighSurrogate()) --cut;
    return name.left(cut);
}

bool isPlausibleServerPort(qint64 port) {
    // The port assumed when a datagram names none must itself pass this test.
    static_assert(protocol::kHttpsPort >= 1024);
    return port >= 1024 && port <= 65535;
}

bool isPlausibleReportedAddress(const QString& text) {
    QHostAddress address;
    if (!address.setAddress(text) || address.protocol() != QAbstractSocket::IPv4Protocol) return false;
    // Only the canonical dotted form: "010.1.1.1" and friends are not what a peer reports.
    if (address.toString() != text) return false;
    const quint32 v4 = address.toIPv4Address();
    const quint32 first = v4 >> 24;
    const bool unspecified = first == 0;
    const bool loopback = first == 127;
    const bool linkLocal = (v4 >> 16) == 0xA9FE;   // 169.254/16
    const bool multicastOrReserved = first >= 224; // 224/4, 240/4 and 255.255.255.255
    // No netmask is known here, so any address ending in 255 counts as a broadcast, as in
    // 192.168.1.255.
    const bool subnetBroadcast = (v4 & 0xFF) == 0xFF;
    return !unspecified && !loopback && !linkLocal && !multicastOrReserved && !subnetBroadcast;
}

QString LocalDevice::toString() const {
    return QStringLiteral("LocalDevice(%1 @ %2:%3)").arg(name, address).arg(port);
}

// The values are written as given; the port range is enforced only by the reader, so a port below
// 1024 would be announced but dropped by peers using these rules.
QByteArray writeDiscoveryDatagram(const QString& name, int colorIndex, const QString& fingerprint, int port) {
    Json obj;
    obj["type"] = protocol::kDiscoverType;
    obj["name"] = name.toStdString();
    obj["color"] = colorIndex;
    obj["port"] = port;
    obj["fingerprint"] = fingerprint.toStdString();
    obj["version"] = protocol::kProtocolVersion;
    obj["platform"] = protocol::kPlatform;
    // Compact, UTF-8 kept as is; a lone surrogate in the name must not abort the announcement.
    return QByteArray::fromStdString(obj.dump(-1, ' ', false, Json::error_handler_t::replace));
}

std::optional<LocalDevice> readDiscoveryDatagram(const QByteArray& bytes, const QHostAddress& source,
                                                 const DatagramSelf& self, const QDateTime& receivedAt) {
    return readDatagram(Rules::desktop, bytes, source, self, receivedAt);
}

std::optional<LocalDevice> readMobileDiscoveryDatagram(const QByteArray& bytes, const QHostAddress& source,
                                                       const DatagramSelf& self,
                                                       const QDateTime& receivedAt) {
    return readDatagram(Rules::mobile, bytes, source, self, receivedAt);
}

} // namespace lumaro
