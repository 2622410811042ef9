#pragma once

#include "core/net/https_server.h"
#include "core/protocol/constants.h"
#include "core/protocol/transfer_file_info.h"
#include "core/receive/offer_guard.h"
#include "core/receive/pending_offers.h"
#include "core/receive/upload_receiver.h"

#include <functional>
#include <memory>
#include <optional>
#include <QHostAddress>
#include <QObject>
#include <QPointer>

namespace lumaro {

class LocalServerService;
class PeerTable;
class TlsCertService;

// One offer held by the mobile-flavour server. Accepting it registers the transfer with its
// server at once.
struct IncomingTransferRequest {
    QString transferId;
    QString senderName;  // cleaned, never empty
    int senderColor = 0; // as sent
    QList<TransferFileInfo> files;
    QString senderAddress;
    std::optional<QString> senderFingerprint; // as sent: anyone may write any device's here
    // The certificate the offering connection presented ("" when none): the only fingerprint a
    // known device may be recognised by.
    QString provenFingerprint;
    std::optional<bool> decision;
    QPointer<LocalServerService> server;

    qint64 totalSize() const { return totalSizeOf(files); }
    void accept();
    void decline() {
        if (!decision) decision = false;
    }
};
using IncomingTransferRequestPtr = std::shared_ptr<IncomingTransferRequest>;

// The receive server of the mobile-flavour stack: the same protocol as the desktop one, plus
// "/transfer/progress/<id>" and "/discovery/peers", and files received into a temporary folder
// from which the receiving screen hands them on. It shares every limit of the desktop server.
class LocalServerService : public QObject {
    Q_OBJECT
public:
    // Who this device is, for the last entry of "/discovery/peers".
    struct Self {
        std::function<QString()> name;
        std::function<int()> colorIndex;
        std::function<QString()> fingerprint;
    };
    struct Options {
        quint16 port = protocol::kHttpsPort;
        QHostAddress address = QHostAddress(QHostAddress::AnyIPv4);
        HttpServerLimits transport;
        OfferLimits offers;
        int progressIntervalMs = 200;
        qint64 maxUploadBytes = protocol::kMaxUploadBytes;
        int stallTimeoutMs = 30 * 1000;
        // Where uploads wait to be filed; must be (or become) a folder only this user can enter.
        // Empty: a fresh private folder under the platform's temporary folder, one per server.
        QString receiveFolder;
    };

    LocalServerService(TlsCertService& identity, Self self, std::function<const PeerTable*()> peers,
                       Options options, QObject* parent = nullptr);
    ~LocalServerService() override;
    static LocalServerService& instance();

    bool start();
    void stop();
    bool isRunning() const { return m_running; }
    QString lastError() const { return m_lastError; }
    quint16 port() const;
    // The port it is set to serve, whether or not it runs.
    quint16 listenPort() const { return m_options.port; }
    // Empty when no private folder can be had: uploads are then refused, never stored openly.
    QString receiveFolder() const;

    IncomingTransferRequestPtr pendingOffer(const QString& transferId) const;
    QList<IncomingTransferRequestPtr> pendingOffers() const { return m_pending.all(); }
    QStringList activeTransferIds() const { return m_uploads.transferIds(); }
    std::optional<WinActiveTransfer> activeTransfer(const QString& transferId) const {
        return m_uploads.snapshot(transferId);
    }

    void registerAcceptedTransfer(const IncomingTransferRequest& request);
    // The receiving user stops: every active transfer ends as cancelled.
    void cancelReceive();
    // The same for one transfer only.
    void cancelReceive(const QString& transferId);
    // The offered files of the first active transfer.
    QList<TransferFileInfo> activeTransferFileNames() const;

Q_SIGNALS:
    void onTransferRequest(lumaro::IncomingTransferRequestPtr request);
    void onReceiveProgress(lumaro::ReceiveProgress progress);
    void onTransferComplete(lumaro::TransferCompleteEvent event);
    void onTransferCancelled(lumaro::TransferCancelledEvent event);
    void onRemotePendingTransferCancel(QString transferId);
    void runningChanged(bool running);

private:
    void _handleRequest(const HttpServerRequestPtr& request);
    void _handleCancel(const HttpServerRequestPtr& request);
    void _handleProgress(const HttpServerRequestPtr& request);
    void _handlePeers(const HttpServerRequestPtr& request);
    void offerExpired(const QString& id);
    template <typename Fn> void post(Fn fn);

    TlsCertService& m_identity;
    Self m_self;
    std::function<const PeerTable*()> m_peers;
    Options m_options;
    HttpsServer* m_server = nullptr;
    bool m_running = false;
    QString m_lastError;
    mutable QString m_ownReceiveFolder;
    PendingOfferGuard m_offerGuard;
    PendingOffers<IncomingTransferRequest> m_pending{m_offerGuard};
    UploadReceiver m_uploads;
};

} // namespace lumaro

Q_DECLARE_METATYPE(lumaro::IncomingTransferRequestPtr)
