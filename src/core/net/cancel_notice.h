#pragma once

#include "core/net/lan_http_client.h"

#include <QString>

class QObject;

namespace lumaro {

// The notice that tells a peer a transfer is over: POST /transfer/cancel/<id> with an empty body.
// Best effort on both sides: nobody waits for it, and it never outlives its time limit.
namespace cancel_notice {

// The request, for a client that already talks to the peer.
LanHttpRequest request(const QString& transferId, int timeoutMs);

// Sends it on a client of its own, pinned to `fingerprint` and parented to `parent`, which goes
// once the answer or the failure is in. Nothing is sent without a fingerprint or an id; returns
// whether it was sent.
bool send(const QString& address, quint16 port, const QString& fingerprint, const QString& transferId,
          int connectTimeoutMs, int timeoutMs, QObject* parent);

} // namespace cancel_notice

} // namespace lumaro
