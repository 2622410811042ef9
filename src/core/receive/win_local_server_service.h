#pragma once

#include "core/protocol/transfer_file_info.h"
#include "core/receive/pending_offers.h"
#include "core/receive/receive_server_base.h"

#include <memory>
#include <optional>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

namespace lumaro {

class PreferenceStore;
class TlsCertService;

// One offer held by the receive server until its sender learns the answer.
struct WinIncomingTransferRequest {
    QString transferId;                       // version-4 UUID made by this server
    QString senderName;                       // cleaned, never empty
    int senderColor = 0;                      // 0..3
    QList<TransferFileInfo> files;            // offer order
    QString senderAddress;                    // IPv4 of the offering connection, "" if unknown
    std::optional<QString> senderFingerprint; // as sent: anyone may write any device's here
    // The certificate the offering connection presented ("" when none): the only fingerprint a
    // known device may be recognised by.
    QString provenFingerprint;
    std::optional<QString> transferKind; // as sent
    std::optional<QString> folderName;   // as sent
    std::optional<bool> decision;        // none = undecided

    qint64 totalSize() const { return totalSizeOf(files); }
    // The first decision is final: later calls change nothing.
    void accept() {
        if (!decision) decision = true;
    }
    void decline() {
        if (!decision) decision = false;
    }
};
using WinIncomingTransferRequestPtr = std::shared_ptr<WinIncomingTransferRequest>;

// The desktop HTTPS receive server: holds offers until the local user answers, accepts uploads
// only for accepted transfers and writes each file through a ".tmp" file under a cleaned, unique
// name in the save folder. Its five event signals are always emitted from a later turn of the
// event loop than the code that raised them (asynchronous delivery; connect directly).
class WinLocalServerService : public ReceiveServerBase {
    Q_OBJECT
public:
    struct Options : ReceiveServerOptions {
        // Where files go for this server's life (lumaro-cli --save-dir); empty: the save folder
        // the user chose, else the platform's default.
        QString saveFolder;
    };

    WinLocalServerService(TlsCertService& identity, PreferenceStore& preferences, Options options,
                          QObject* parent = nullptr);
    WinLocalServerService(TlsCertService& identity, PreferenceStore& preferences, QObject* parent = nullptr)
        : WinLocalServerService(identity, preferences, Options{}, parent) {}
    ~WinLocalServerService() override;

    // Production server: port 53318 on every IPv4 address, 200 s idle time-out.
    static WinLocalServerService& instance();

    // Listens with the identity's TLS context. Without an identity or with the port taken it
    // returns false quietly and a later start tries again.
    bool start();
    // Stops listening, cuts open connections, forgets every offer and transfer.
    void stop();

    // Offers not yet reported to their sender, in arrival order.
    QList<WinIncomingTransferRequestPtr> pendingOffers() const { return m_pending.all(); }
    WinIncomingTransferRequestPtr pendingOffer(const QString& transferId) const;

    // Starts accepting uploads for an accepted offer (no-op unless accepted and not yet active).
    void registerAcceptedTransfer(const WinIncomingTransferRequestPtr& request);
    // Ends an active transfer on the local user's behalf; no event is raised.
    void cancelActiveTransfer(const QString& transferId);

    // The save folder for the next upload: the one of the options, else the stored choice, else
    // the default save folder. A choice that cannot be written fails the upload; it is not
    // silently replaced. Empty when none can be named.
    QString saveFolder() const;
    // The first of name, "base (1).ext", "base (2).ext", … that no file and no running upload holds.
    QString _uniquePath(const QString& folder, const QString& name) const;
    // Sender-name cleaning.
    static QString _sanitize(const QString& name);
    // Upload-name cleaning (file_names::cleanDesktopName); empty when the name is refused.
    static QString cleanFileName(const QString& rawName);

Q_SIGNALS:
    void onTransferRequest(lumaro::WinIncomingTransferRequestPtr request);
    void onRemotePendingCancel(QString transferId);

private:
    void _handleRequest(const HttpServerRequestPtr& request);
    void _handleCancel(const HttpServerRequestPtr& request);
    void _handleFileReceive(const HttpServerRequestPtr& request);

    void offerExpired(const QString& id);

    PreferenceStore& m_preferences;
    QString m_saveFolder;
    PendingOffers<WinIncomingTransferRequest> m_pending{m_offerGuard};
};

} // namespace lumaro

Q_DECLARE_METATYPE(lumaro::WinIncomingTransferRequestPtr)
