/*
 * Runs the receiving server for the mobile flavour of the protocol, from offer to upload, and
 * shares the peer list. An offer passes through _handleRequest into m_pending and reaches the user
 * interface as onTransferRequest. Accepting it calls back into registerAcceptedTransfer, which
 * hands the files to m_uploads; both stores are keyed by the transfer id. Expiry and remote
 * cancelling take an offer out of m_pending and announce that with a signal. The handlers emit
 * their signals through post() instead of directly.
 */
#include "core/receive/local_server_service.h"

#include "core/discovery/local_discovery_service.h"
#include "core/discovery/peer_table.h"
#include "core/identity/device_name_utils.h"
#include "core/identity/tls_cert_service.h"
#include "core/net/json_answer.h"
#include "core/platform/private_folder.h"
#include "core/protocol/file_name_rules.h"
#include "core/protocol/offer_body.h"
#include "core/protocol/peer_list.h"
#include "core/protocol/routes.h"
#include "core/receive/offer_intake.h"
#include "core/util/log_categories.h"

#include <nlohmann/json.hpp>
#include <QDir>
#include <QStandardPaths>

namespace lumaro {

// The first decision stands: the test asks whether one was made, not which, so an offer already
// declined cannot be accepted later. The decision must be set before the call, because
// registerAcceptedTransfer ignores a request that is not marked accepted.
void IncomingTransferRequest::accept() {
    if (decision) return;
    decision = true;
    if (server) server->registerAcceptedTransfer(*this);
}

// The folder callback captures this while the base is being built, before m_receiveFolder and
// m_ownReceiveFolder exist, so the base constructor may store it but must not call it.
LocalServerService::LocalServerService(TlsCertService& identity, Self self,
                                       std::function<const PeerTable*()> peers, Options options,
                                       QObject* parent)
    : ReceiveServerBase(identity, options,
                        UploadRules{&file_names::cleanMobileName, "Bad Request",
                                    [this] { return receiveFolder(); }, QStringLiteral("_%1"), true, false,
                                    false},
                        parent),
      m_self(std::move(self)), m_peers(std::move(peers)), m_receiveFolder(options.receiveFolder) {
    // Registers the pointer type with the meta-object system so that queued signal connections can
    // carry it.
    qRegisterMetaType<IncomingTransferRequestPtr>();
    connect(&m_offerGuard, &PendingOfferGuard::expired, this, &LocalServerService::offerExpired);
}

LocalServerService::~LocalServerService() {
    // Stops first, so that the folder is removed only after the server has been told to shut down.
    // Only the folder made by receiveFolder() is touched; one set through the options is left
    // alone.
    stop();
    // Only when empty: a file that could not be filed stays where the user was told it is.
    if (!m_ownReceiveFolder.isEmpty()) QDir().rmdir(m_ownReceiveFolder);
}

// Built on the first call. Name, colour, fingerprint and peer table are passed as functions and
// looked up when an answer needs them, so a renamed device shows its new name without a restart.
LocalServerService& LocalServerService::instance() {
    static LocalServerService service(
        TlsCertService::instance(),
        Self{[] { return DeviceNameUtils::getDeviceName(); },
             [] { return DeviceNameUtils::getDeviceColorIndex(); },
             [] { return TlsCertService::instance().fingerprint(); }},
        [] { return &LocalDiscoveryService::instance().table(); }, Options{});
    return service;
}

// A configured folder wins and is passed through ensurePrivateFolder on each call. Otherwise a
// temporary folder is made on first use and kept; if it no longer passes the privacy check a new
// one replaces it, so callers should ask again and not store the path.
QString LocalServerService::receiveFolder() const {
    if (!m_receiveFolder.isEmpty()) return platform::ensurePrivateFolder(m_receiveFolder);
    // A shared, predictable name would let another local user read or swap what arrives.
    if (m_ownReceiveFolder.isEmpty() || !platform::isPrivateFolder(m_ownReceiveFolder))
        m_ownReceiveFolder = platform::makePrivateTempFolder(QStringLiteral("Lumaro_recv"));
    return m_ownReceiveFolder;
}

// The first four callbacks are positional: offer, poll for the decision, upload, cancel. The last
// one adds the two routes that this flavour has on top of them.
bool LocalServerService::start() {
    return listen([this](const HttpServerRequestPtr& r) { _handleRequest(r); },
                  [this](const HttpServerRequestPtr& r) { m_pending.answerResult(r); },
                  [this](const HttpServerRequestPtr& r) { m_uploads.handleUpload(r); },
                  [this](const HttpServerRequestPtr& r) { _handleCancel(r); },
                  [this](HttpsServer& server) {
                      server.route("GET", protocol::routes::kPeers,
                                   [this](const HttpServerRequestPtr& r) { _handlePeers(r); });
                      server.route("GET", protocol::routes::kProgress,
                                   [this](const HttpServerRequestPtr& r) { _handleProgress(r); });
                  });
}

// Clearing the pending offers is handed over as a callback, which leaves its place in the shutdown
// sequence to stopListening.
void LocalServerService::stop() {
    stopListening([this] { m_pending.clear(); });
}

IncomingTransferRequestPtr LocalServerService::pendingOffer(const QString& transferId) const {
    return m_pending.find(transferId);
}

// Undecided and declined requests both fail this comparison, so calling it directly cannot start a
// transfer that nobody accepted. The request is not used after compact(), and new code should keep
// it that way.
void LocalServerService::registerAcceptedTransfer(const IncomingTransferRequest& request) {
    if (request.decision != std::optional<bool>(true)) return;
    m_uploads.registerTransfer(request.transferId, request.senderName, request.senderColor, request.files);
    m_pending.compact();
}

void LocalServerService::cancelReceive() {
    for (const QString& id : m_uploads.transferIds())
        m_uploads.abandon(id, QStringLiteral("sender_cancel"));
}

void LocalServerService::cancelReceive(const QString& transferId) {
    m_uploads.abandon(transferId, QStringLiteral("sender_cancel"));
}

// Despite the name this returns full file records, and only for the first transfer listed when
// several run. The snapshot is tested as well, because the transfer may be gone by the time it is
// asked for.
QList<TransferFileInfo> LocalServerService::activeTransferFileNames() const {
    const QStringList ids = m_uploads.transferIds();
    if (ids.isEmpty()) return {};
    const auto first = m_uploads.snapshot(ids.first());
    return first ? first->files : QList<TransferFileInfo>{};
}

// The body is read with the mobile rules, so the colour arrives unclamped and the folder fields
// stay absent.
void LocalServerService::_handleRequest(const HttpServerRequestPtr& request) {
    receiveOffer(m_offerGuard, this, request, &readMobileOffer,
                 [this, request](const QString& id, const QString& address, OfferBody offer) {
                     const auto held = m_pending.hold(request, id, address, std::move(offer));
                     // Must be set before the signal is posted: without a server, accept() would
                     // record the decision but register no transfer. The lambda captures the
                     // pointer by value for use after this handler has returned.
                     held->server = this;
                     post([this, held] { Q_EMIT onTransferRequest(held); });
                 });
}

// Called by the offer guard's signal. Listeners are told only if expire() reports true, so an id
// it does not act on causes no notice.
void LocalServerService::offerExpired(const QString& id) {
    if (m_pending.expire(id)) post([this, id] { Q_EMIT onRemotePendingTransferCancel(id); });
}

// The id may belong to an offer still waiting or to a transfer already under way, so both stores
// are tried. Only a withdrawn offer raises the signal here. The answer is the same 200 in every
// case, also for an unknown id, so a sender may repeat the call.
void LocalServerService::_handleCancel(const HttpServerRequestPtr& request) {
    const QString id = QString::fromUtf8(request->pathParam("transferId"));
    if (m_pending.withdraw(id)) post([this, id] { Q_EMIT onRemotePendingTransferCancel(id); });
    m_uploads.abandon(id, QStringLiteral("sender_cancel"));
    request->respond(200, json_answer::kContentType, json_answer::body({{"cancelled", true}}));
}

void LocalServerService::_handleProgress(const HttpServerRequestPtr& request) {
    const QString id = QString::fromUtf8(request->pathParam("transferId"));
    const auto transfer = m_uploads.snapshot(id);
    if (!transfer) {
        request->respond(404, json_answer::kContentType,
                         json_answer::error(QStringLiteral("Transfer not found")));
        return;
    }
    nlohmann::ordered_json answer = nlohmann::ordered_json::object();
    // This is the number of files finished, which is also the zero-based index of the next one:
    // after 2 of 5 files it answers 2 with "totalFiles" 5.
    answer["fileIndex"] = transfer->filesReceived;
    answer["totalFiles"] = transfer->files.size();
    answer["bytesReceived"] = transfer->bytesReceived;
    answer["totalBytes"] = transfer->totalSize();
    answer["cancelled"] = transfer->cancelled;
    request->respond(200, json_answer::kContentType, json_answer::body(answer));
}

// Two checks come before the list is given out: the asker must send a fingerprint, and the table
// must know that fingerprint at the address the request came from. A missing table refuses
// everyone.
void LocalServerService::_handlePeers(const HttpServerRequestPtr& request) {
    const QString asker = QString::fromUtf8(request->header("X-Lumaro-Fingerprint")).trimmed();
    if (asker.isEmpty()) {
        request->respond(403, json_answer::kContentType,
                         json_answer::error(QStringLiteral("X-Lumaro-Fingerprint header required")));
        return;
    }
    // Fingerprints are announced to everybody; only the device at the address we heard it from
    // counts as that device.
    const PeerTable* table = m_peers ? m_peers() : nullptr;
    if (!table || !table->knows(asker, request->peerAddress().toString())) {
        request->respond(403, json_answer::kContentType,
                         json_answer::error(QStringLiteral("Unknown device — send a UDP broadcast first")));
        return;
    }
    // The table's list is not filtered, so the asker may find its own record in it. This device is
    // added at the end because the table holds peers.
    QList<LocalDevice> peers = table->devices();
    LocalDevice self;
    self.name = m_self.name ? m_self.name() : QString();
    // The local end of this very connection, so on a machine with several interfaces the asker
    // gets the address on which it reached us.
    self.address = request->localAddress().toString();
    // The port actually in use, which may differ from the default that LocalDevice starts with.
    // The version keeps its default, and lastSeen can stay unset because writePeerList does not
    // write it.
    self.port = port();
    self.colorIndex = m_self.colorIndex ? m_self.colorIndex() : 0;
    self.fingerprint = m_self.fingerprint ? m_self.fingerprint() : QString();
    self.platform = QString::fromLatin1(protocol::kPlatform);
    peers.append(self);
    request->respond(200, json_answer::kContentType, writePeerList(peers));
}

} // namespace lumaro
