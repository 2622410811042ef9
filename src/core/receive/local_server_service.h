#pragma once

#include "core/protocol/transfer_file_info.h"
#include "core/receive/pending_offers.h"
#include "core/receive/receive_server_base.h"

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
class LocalServerService : public ReceiveServerBase {
    Q_OBJECT
public:
    // Who this device is, for the last entry of "/discovery/peers".
    struct Self {
        std::function<QString()> name;
        std::function<int()> colorIndex;
        std::function<QString()> fingerprint;
    };
    struct Options : ReceiveServerOptions {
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
    // The port it is set to serve, whether or not it runs.
    quint16 listenPort() const { return m_listening.port; }
    // Empty when no private folder can be had: uploads are then refused, never stored openly.
    QString receiveFolder() const;

    IncomingTransferRequestPtr pendingOffer(const QString& transferId) const;
    QList<IncomingTransferRequestPtr> pendingOffers() const { return m_pending.all(); }

    void registerAcceptedTransfer(const IncomingTransferRequest& request);
    // The receiving user stops: every active transfer ends as cancelled.
    void cancelReceive();
    // The same for one transfer only.
    void cancelReceive(const QString& transferId);
    // The offered files of the first active transfer.
    QList<TransferFileInfo> activeTransferFileNames() const;

Q_SIGNALS:
    void onTransferRequest(lumaro::IncomingTransferRequestPtr request);
    void onRemotePendingTransferCancel(QString transferId);

private:
    void _handleRequest(const HttpServerRequestPtr& request);
    void _handleCancel(const HttpServerRequestPtr& request);
    void _handleProgress(const HttpServerRequestPtr& request);
    void _handlePeers(const HttpServerRequestPtr& request);
    void offerExpired(const QString& id);

    Self m_self;
    std::function<const PeerTable*()> m_peers;
    QString m_receiveFolder; // as the options name it
    mutable QString m_ownReceiveFolder;
    PendingOffers<IncomingTransferRequest> m_pending{m_offerGuard};
};

} // namespace lumaro

Q_DECLARE_METATYPE(lumaro::IncomingTransferRequestPtr)
