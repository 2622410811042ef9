/*
 * Builds the cancel request and can send it on a one-shot client, which deletes itself from its
 * own response callback.
 */
#include "core/net/cancel_notice.h"

#include "core/protocol/routes.h"

namespace lumaro::cancel_notice {

namespace {
constexpr qint64 kMaxNoticeAnswerBytes = 64 * 1024; // {"cancelled": true}
} // namespace

LanHttpRequest request(const QString& transferId, int timeoutMs) {
    LanHttpRequest r;
    r.method = "POST";
    r.target = protocol::routes::cancelTarget(transferId);
    r.sendContentLength = true;
    r.keepAlive = false;
    r.timeoutMs = timeoutMs;
    return r;
}

bool send(const QString& address, quint16 port, const QString& fingerprint, const QString& transferId,
          int connectTimeoutMs, int timeoutMs, QObject* parent) {
    // The result only tells that the request was handed to a client, not that the peer received
    // it.
    if (fingerprint.isEmpty() || transferId.isEmpty()) return false;
    auto* client = new LanHttpClient(address, port, fingerprint, parent);
    client->setConnectTimeout(connectTimeoutMs);
    client->setMaxResponseBytes(kMaxNoticeAnswerBytes);
    // The response is ignored. deleteLater() lets the client finish the code that is calling back
    // before it is destroyed.
    client->send(request(transferId, timeoutMs), [client](const LanHttpResponse&) { client->deleteLater(); });
    return true;
}

} // namespace lumaro::cancel_notice
