#pragma once

#include "core/protocol/local_device.h"

#include <QByteArray>
#include <QList>

namespace lumaro {

// The body of GET /discovery/peers: {"peers": [entry, …]}, each entry with "name", "address",
// "port", "color", "fingerprint", "platform", "version" in this order.
QByteArray writePeerList(const QList<LocalDevice>& peers);

// Reads an answer as the asking side does: entries that are not objects, or whose fields have
// other JSON types than the datagram's, are skipped; missing fields take the datagram defaults.
// Another peer's word is not enough to send us anywhere else: an entry whose address or port fails
// isPlausibleReportedAddress / isPlausibleServerPort is skipped, and names are bounded.
// Anything but an object with an array (or no) "peers" gives an empty list.
QList<LocalDevice> readPeerList(const QByteArray& body,
                                const QDateTime& receivedAt = QDateTime::currentDateTime());

} // namespace lumaro
