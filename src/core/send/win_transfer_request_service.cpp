/*
 * Asks a peer to accept a transfer and reports how that ended. sendRequest() builds the offer body
 * and starts an Offer, which posts it, takes the transfer id from the answer and polls with that
 * id until there is a decision, a 404, a cancel or the deadline. The m_cancelled flag is shared
 * between the service and its offers: sendRequest() clears it and nextPass() reads it before each
 * poll. An Offer ends through finish(), with withdraw() sending a cancel notice first where the
 * peer may still be waiting.
 */
#include "core/send/win_transfer_request_service.h"

#include "core/identity/tls_cert_service.h"
#include "core/net/cancel_notice.h"
#include "core/net/lan_http_client.h"
#include "core/protocol/mime_types.h"
#include "core/protocol/offer_body.h"
#include "core/protocol/peer_answers.h"
#include "core/protocol/routes.h"
#include "core/util/transfer_texts.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

namespace lumaro {

// One offer in flight: the offer POST, the polls and, when it ends without a decision, the cancel.
// All of them share one pinned client, closed when the offer ends.
class WinTransferRequestService::Offer : public QObject {
public:
    // The offer is a child of the service and the client a child of the offer, so deleting the
    // service takes both along.
    Offer(WinTransferRequestService& service, const LocalDevice& device, QByteArray body, Completion done)
        : QObject(&service), m_service(service), m_body(std::move(body)), m_done(std::move(done)) {
        const auto& t = service.m_timings;
        m_client = new LanHttpClient(device.address, quint16(device.port), device.fingerprintText(), this);
        m_client->setConnectTimeout(t.connectTimeoutMs);
        m_client->setIdleTimeout(t.idleTimeoutMs);
    }

    void start() {
        LanHttpRequest request;
        request.method = "POST";
        request.target = protocol::routes::kRequest;
        request.headers.add("Content-Type", "application/json");
        request.body = m_body;
        request.keepAlive = false;
        request.timeoutMs = m_service.m_timings.offerTimeoutMs;
        m_client->send(request, [this](const LanHttpResponse& r) { onOfferAnswer(r); });
    }

private:
    void onOfferAnswer(const LanHttpResponse& response) {
        // ok() tells whether an answer arrived at all, not what its status is. The status is
        // tested separately, and onPollAnswer() likewise expects answers that are ok() and carry
        // 404.
        if (!response.ok()) return finish(WinTransferRequestResult::failure(_friendlyError(response.error)));
        if (response.status != 200)
            return finish(WinTransferRequestResult::failure(
                QStringLiteral("Device returned error (%1).").arg(response.status)));
        const peer_answers::OfferAnswer answer = peer_answers::readOfferAnswer(response.body);
        if (!answer.isObject)
            return finish(WinTransferRequestResult::failure(QStringLiteral("Invalid response from device.")));
        m_transferId = answer.transferId;
        // Polls and the cancel notice both address the transfer by this id, so without one the
        // offer cannot go on. There is nothing to withdraw by either, hence a plain finish().
        if (m_transferId.isEmpty())
            return finish(
                WinTransferRequestResult::failure(QStringLiteral("Device response missing transferId.")));
        // The decision deadline counts from this answer, so the time the POST itself took is not
        // charged to it. The timer must run before nextPass(), which reads it.
        m_sinceAnswer.start();
        nextPass();
    }

    void nextPass() {
        // Checked only between polls. With a deadline of 60000 ms, a pass at 59900 still sends a
        // poll, and a decision it brings counts even if it arrives at 60200. When the deadline has
        // passed and a cancel is pending too, the outcome is timedOut.
        if (m_sinceAnswer.elapsed() >= m_service.m_timings.decisionDeadlineMs)
            return withdraw(WinTransferOutcome::timedOut);
        if (m_service.m_cancelled) return withdraw(WinTransferOutcome::cancelled);
        LanHttpRequest request;
        request.method = "GET";
        request.target = protocol::routes::resultTarget(m_transferId);
        request.timeoutMs = m_service.m_timings.pollTimeoutMs;
        m_client->send(request, [this](const LanHttpResponse& r) { onPollAnswer(r); });
    }

    void onPollAnswer(const LanHttpResponse& response) {
        // The peer no longer knows this transfer, so asking again is pointless and the offer ends
        // at once. Other statuses are not singled out; their body goes to readDecision() like that
        // of a normal answer.
        if (response.ok() && response.status == 404)
            return finish(WinTransferRequestResult::failure(
                QStringLiteral("Transfer session expired on device."), m_transferId));
        if (response.ok()) {
            switch (peer_answers::readDecision(response.body)) {
            case peer_answers::Decision::accepted:
                return finish({WinTransferOutcome::accepted, m_transferId, std::nullopt});
            case peer_answers::Decision::declined:
                return finish({WinTransferOutcome::declined, m_transferId, std::nullopt});
            case peer_answers::Decision::pending:
                break;
            }
        }
        // No decision yet, or the poll failed: ask again a little later.
        QTimer::singleShot(m_service.m_timings.pollIntervalMs, this, [this] { nextPass(); });
    }

    // Tells the peer to drop the offer (best effort), then reports the outcome.
    void withdraw(WinTransferOutcome outcome) {
        // finish() closes the client the notice travels on, so it has to wait for the callback;
        // called right after send() it would cut the notice off. The callback ignores the
        // response, so a failed notice leaves the outcome unchanged.
        m_client->send(cancel_notice::request(m_transferId, m_service.m_timings.cancelTimeoutMs),
                       [this, outcome](const LanHttpResponse&) {
                           finish({outcome, m_transferId, std::nullopt});
                       });
    }

    void finish(const WinTransferRequestResult& result) {
        m_client->close();
        // The completion is moved into a local because it may run code that destroys this offer,
        // for instance by deleting the service. For the same reason no member is touched after the
        // call.
        Completion done = std::move(m_done);
        // This runs inside a callback of the client, which is a child of the offer, so deletion
        // has to wait for the event loop.
        deleteLater();
        if (done) done(result);
    }

    WinTransferRequestService& m_service;
    QByteArray m_body;
    Completion m_done;
    LanHttpClient* m_client = nullptr;
    QString m_transferId;
    QElapsedTimer m_sinceAnswer;
};

WinTransferRequestService::WinTransferRequestService(std::function<QString()> ownFingerprint,
                                                     WinTransferRequestTimings timings, QObject* parent)
    : QObject(parent), m_ownFingerprint(std::move(ownFingerprint)), m_timings(timings) {
    qRegisterMetaType<WinTransferRequestResult>();
}

WinTransferRequestService::~WinTransferRequestService() = default;

WinTransferRequestService& WinTransferRequestService::instance() {
    // Created on the first call. The fingerprint is fetched through the function for each offer,
    // not once here.
    static WinTransferRequestService service([] { return TlsCertService::instance().fingerprint(); });
    return service;
}

QList<TransferFileInfo> WinTransferRequestService::offerEntries(const WinSelectedItem& selection) {
    QList<TransferFileInfo> entries;
    if (selection.type == WinSelectionType::text) {
        const QString name = selection.name.value_or(QString());
        // The size is in UTF-8 bytes, not characters: "é" is one UTF-16 unit but is offered as 2
        // bytes.
        entries.append({name.isEmpty() ? QString::fromLatin1(kDefaultTextName) : name,
                        qint64(selection.textValue().toUtf8().size()), QStringLiteral("text/plain")});
        return entries;
    }
    for (const PickedFile& f : selection.files.value_or(QList<PickedFile>{})) {
        // The receiver takes no more bytes than offered, so a file that changed since it was
        // picked is offered as it is now.
        const QFileInfo now(f.path);
        // The size from picking time is only the fallback for an empty path or a file that is
        // gone. Picked at 1000 bytes and now 1500, a file is offered as 1500; deleted since, it is
        // offered as 1000.
        const qint64 size = !f.path.isEmpty() && now.isFile() ? now.size() : f.size;
        entries.append({f.name, size, mimeTypeForFileName(f.name)});
    }
    return entries;
}

void WinTransferRequestService::sendRequest(int senderColor, const QString& senderName,
                                            const LocalDevice& device, const WinSelectedItem& selection,
                                            Completion done) {
    // A cancel left over from an earlier offer would otherwise withdraw this one on its first
    // pass.
    m_cancelled = false;
    if (device.fingerprintText().isEmpty()) {
        // Queued, so that done is not called from inside sendRequest(); callers get this failure
        // from the event loop, like one from the network. With the service as context, the call is
        // dropped if the service is destroyed first.
        QMetaObject::invokeMethod(
            this,
            [done = std::move(done)] {
                done(WinTransferRequestResult::failure(
                    QStringLiteral("TLS fingerprint not yet received for this device. Wait a moment for "
                                   "discovery to complete and try again.")));
            },
            Qt::QueuedConnection);
        return;
    }
    const QString own = m_ownFingerprint ? m_ownFingerprint() : QString();
    auto* offer =
        new Offer(*this, device, writeOfferBody(senderName, senderColor, own, offerEntries(selection)),
                  std::move(done));
    offer->start();
}

// Matches words in the lowered text, so the words listed here must be lower case. The first group
// that matches wins, which makes the order matter: "TLS handshake timed out" is reported as a
// timeout and not as a failed secure connection.
QString WinTransferRequestService::_friendlyError(const QString& error) {
    auto any = [lower = error.toLower()](std::initializer_list<const char*> words) {
        return transfer_texts::containsAnyOf(lower, words);
    };
    if (any({"connection refused", "connection reset", "connectederror"}))
        return QStringLiteral("Could not connect. Is Lumaro open on the other device?");
    if (any({"timeout", "timed out"}))
        return QStringLiteral("Connection timed out. Check that both devices are on the same Wi-Fi.");
    if (any({"handshake", "certificate", "tls"}))
        return QStringLiteral("Secure connection failed. Rediscover the device and try again.");
    if (any({"no route", "unreachable", "network"}))
        return QStringLiteral("Network error. Check Wi-Fi connection.");
    // The raw error text is never passed on; whatever no group recognises ends in this general
    // message.
    return QStringLiteral("Connection error. Check that both devices are on the same network.");
}

} // namespace lumaro
