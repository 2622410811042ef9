/*
 * Writes the list of known peers as JSON and reads such a list from another device. Reading treats
 * each entry on its own: readEntry either yields a complete LocalDevice or nothing, and
 * readPeerList keeps the ones that succeed in their order. A bad entry thus costs only itself,
 * while a body of the wrong shape gives an empty list.
 */
#include "core/protocol/peer_list.h"

#include "core/protocol/json_fields.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace lumaro {

namespace {

using Json = nlohmann::ordered_json;

// The caller's receivedAt becomes lastSeen, since the entry's own fields hold no time that is read
// here.
std::optional<LocalDevice> readEntry(const Json& entry, const QDateTime& receivedAt) {
    if (!entry.is_object()) return std::nullopt;
    try {
        LocalDevice d;
        d.name = boundedDeviceName(json_fields::optionalString(entry, "name").value_or(QString()));
        d.address = json_fields::optionalString(entry, "address").value_or(QString());
        const qint64 port = json_fields::optionalInteger(entry, "port").value_or(protocol::kHttpsPort);
        const qint64 color = json_fields::optionalInteger(entry, "color").value_or(0);
        d.fingerprint = json_fields::optionalString(entry, "fingerprint");
        d.platform = json_fields::optionalString(entry, "platform").value_or(QStringLiteral("unknown"));
        d.version = json_fields::optionalString(entry, "version")
                        .value_or(QString::fromLatin1(protocol::kProtocolVersion));
        // Port and colour are still 64-bit here and must be checked before the casts below. A port
        // of 4294968320 (2^32 + 1024) would otherwise narrow to 1024 and pass as plausible. A
        // missing address reads as empty text and goes through the same address check.
        if (!isPlausibleServerPort(port) || color < std::numeric_limits<int>::min() ||
            color > std::numeric_limits<int>::max() || !isPlausibleReportedAddress(d.address))
            return std::nullopt;
        d.port = int(port);
        d.colorIndex = int(color);
        d.lastSeen = receivedAt;
        return d;
    } catch (const json_fields::TypeError&) {
        return std::nullopt;
    }
}

} // namespace

QByteArray writePeerList(const QList<LocalDevice>& peers) {
    Json list = Json::array();
    for (const LocalDevice& d : peers) {
        Json e = Json::object();
        e["name"] = d.name.toStdString();
        e["address"] = d.address.toStdString();
        e["port"] = d.port;
        e["color"] = d.colorIndex;
        // An absent fingerprint is written as "", so the difference between absent and empty is
        // lost on the way.
        e["fingerprint"] = d.fingerprintText().toStdString();
        e["platform"] = d.platform.toStdString();
        e["version"] = d.version.toStdString();
        list.push_back(std::move(e));
    }
    Json body = Json::object();
    body["peers"] = std::move(list);
    // Compact output; the replace handler substitutes invalid UTF-8 where the default handler
    // would throw.
    return QByteArray::fromStdString(body.dump(-1, ' ', false, Json::error_handler_t::replace));
}

QList<LocalDevice> readPeerList(const QByteArray& body, const QDateTime& receivedAt) {
    const Json doc = Json::parse(body.constBegin(), body.constEnd(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return {};
    const auto peers = doc.find("peers");
    if (peers == doc.end() || !peers->is_array()) return {};
    QList<LocalDevice> out;
    for (const Json& entry : *peers)
        if (auto device = readEntry(entry, receivedAt)) out.append(std::move(*device));
    return out;
}

} // namespace lumaro
