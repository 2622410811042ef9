#pragma once

#include "core/net/https_server.h"
#include "core/protocol/constants.h"
#include "core/receive/offer_guard.h"
#include "core/receive/upload_receiver.h"

#include <functional>
#include <optional>
#include <QHostAddress>
#include <QObject>
#include <QStringList>

namespace lumaro {

class TlsCertService;

// Where and how a receive server listens, and the limits every transfer keeps.
struct ReceiveServerOptions {
    quint16 port = protocol::kHttpsPort;
    QHostAddress address = QHostAddress(QHostAddress::AnyIPv4);
    HttpServerLimits transport; // 200 s idle time-out, connection shares, deadlines
    OfferLimits offers;
    int progressIntervalMs = 200;
    qint64 maxUploadBytes = protocol::kMaxUploadBytes;
    // An accepted transfer that receives nothing for this long ends: its sender is gone
    // (killed, unplugged) or stuck, and nobody else may use the transfer.
    int stallTimeoutMs = 30 * 1000;
};

// What the desktop and the mobile-flavour receive servers share: listening with this device's TLS
// identity, the guard over held offers, the uploads of accepted transfers and their events, and
// stopping. The servers add their routes, their offer records and their own answers. Events are
// always emitted from a later turn of the event loop than the code that raised them.
class ReceiveServerBase : public QObject {
    Q_OBJECT
public:
    bool isRunning() const { return m_running; }
    // Why the last start() failed ("" after a successful one), for the user and the log.
    QString lastError() const { return m_lastError; }
    quint16 port() const;
    QStringList activeTransferIds() const { return m_uploads.transferIds(); }
    // A snapshot of an active transfer.
    std::optional<WinActiveTransfer> activeTransfer(const QString& transferId) const {
        return m_uploads.snapshot(transferId);
    }
    const TlsCertService& identity() const { return m_identity; }
    // Routes of another service served on this server's port (link shares): added now when
    // listening, and again at every later start.
    void addRoutes(const std::function<void(HttpsServer&)>& install);

Q_SIGNALS:
    void onReceiveProgress(lumaro::ReceiveProgress progress);
    void onTransferComplete(lumaro::TransferCompleteEvent event);
    void onTransferCancelled(lumaro::TransferCancelledEvent event);
    // Listening began or ended (start() succeeded, stop()).
    void runningChanged(bool running);

protected:
    // `rules` name the server's own file rules; the limits come from `options`.
    ReceiveServerBase(TlsCertService& identity, const ReceiveServerOptions& options, UploadRules rules,
                      QObject* parent);

    using Handler = std::function<void(const HttpServerRequestPtr&)>;
    // Listens with the identity's TLS context on the four routes every receive server serves,
    // and the further ones `more` adds; false (quietly, with lastError set) without an identity
    // or with the port taken.
    bool listen(Handler offer, Handler result, Handler upload, Handler cancel,
                const std::function<void(HttpsServer&)>& more = {});
    // Stops listening, cuts open connections and every upload; `forgetOffers` empties the server's
    // own table of held offers.
    void stopListening(const std::function<void()>& forgetOffers);
    template <typename Fn> void post(Fn fn) {
        QMetaObject::invokeMethod(this, std::move(fn), Qt::QueuedConnection);
    }

    TlsCertService& m_identity;
    ReceiveServerOptions m_listening;
    PendingOfferGuard m_offerGuard;
    UploadReceiver m_uploads;

private:
    HttpsServer* m_server = nullptr;
    QList<std::function<void(HttpsServer&)>> m_extraRoutes;
    bool m_running = false;
    QString m_lastError;
};

} // namespace lumaro
