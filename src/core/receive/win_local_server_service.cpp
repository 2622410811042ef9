/*
 * Runs the desktop side of receiving: an offer is held in m_pending until the local user decides,
 * and registerAcceptedTransfer then hands it to m_uploads, which takes the files. A cancel request
 * goes to both stores, since either may hold the transfer. Signals raised here go through post(),
 * so slots run after the request handler has returned.
 */
#include "core/receive/win_local_server_service.h"

#include "core/platform/save_folder.h"
#include "core/settings/preference_keys.h"

#include "core/identity/tls_cert_service.h"
#include "core/net/json_answer.h"
#include "core/platform/platform.h"
#include "core/protocol/file_name_rules.h"
#include "core/receive/offer_intake.h"
#include "core/storage/preference_store.h"
#include "core/util/log_categories.h"

#include <nlohmann/json.hpp>
#include <QDir>

namespace lumaro {

WinLocalServerService::WinLocalServerService(TlsCertService& identity, PreferenceStore& preferences,
                                             Options options, QObject* parent)
    : ReceiveServerBase(identity, options,
                        UploadRules{&WinLocalServerService::cleanFileName, "Invalid filename",
                                    [this] { return saveFolder(); }, QStringLiteral(" (%1)"), false, true,
                                    true},
                        parent),
      m_preferences(preferences), m_saveFolder(options.saveFolder) {
    qRegisterMetaType<WinIncomingTransferRequestPtr>();
    // A timed-out offer leaves by offerExpired, which ends in the same signal as a withdrawal by
    // the sender.
    connect(&m_offerGuard, &PendingOfferGuard::expired, this, &WinLocalServerService::offerExpired);
}

WinLocalServerService::~WinLocalServerService() {
    // Running uploads clean up through our members: cut them while those still exist.
    stop();
}

WinLocalServerService& WinLocalServerService::instance() {
    // This overload passes default Options, so m_saveFolder stays empty and saveFolder() goes to
    // the stored preference.
    static WinLocalServerService service(TlsCertService::instance(), PreferenceStore::instance());
    return service;
}

bool WinLocalServerService::start() {
    // The handlers differ only by position: offer, question for the answer, upload, cancel. They
    // share one signature, so swapping two would still compile.
    return listen([this](const HttpServerRequestPtr& r) { _handleRequest(r); },
                  [this](const HttpServerRequestPtr& r) { m_pending.answerResult(r); },
                  [this](const HttpServerRequestPtr& r) { _handleFileReceive(r); },
                  [this](const HttpServerRequestPtr& r) { _handleCancel(r); });
}

void WinLocalServerService::stop() {
    stopListening([this] { m_pending.clear(); });
}

WinIncomingTransferRequestPtr WinLocalServerService::pendingOffer(const QString& transferId) const {
    return m_pending.find(transferId);
}

void WinLocalServerService::registerAcceptedTransfer(const WinIncomingTransferRequestPtr& request) {
    // Undecided and declined offers are both turned away here, as is a null pointer; only an
    // explicit true lets uploads begin.
    if (!request || request->decision != std::optional<bool>(true)) return;
    m_uploads.registerTransfer(request->transferId, request->senderName, request->senderColor,
                               request->files);
    m_pending.compact();
}

void WinLocalServerService::cancelActiveTransfer(const QString& transferId) {
    m_uploads.abandon(transferId);
}

QString WinLocalServerService::saveFolder() const {
    // A folder from the options wins and the preference is then not read. Otherwise the preference
    // is read at each call.
    if (!m_saveFolder.isEmpty()) return m_saveFolder;
    return platform::saveFolder(prefs::savePath.read(m_preferences));
}

QString WinLocalServerService::_uniquePath(const QString& folder, const QString& name) const {
    return m_uploads.uniquePath(folder, name);
}

QString WinLocalServerService::_sanitize(const QString& name) {
    return sanitizeSenderName(name);
}

QString WinLocalServerService::cleanFileName(const QString& rawName) {
    return file_names::cleanDesktopName(rawName);
}

void WinLocalServerService::_handleRequest(const HttpServerRequestPtr& request) {
    receiveOffer(m_offerGuard, this, request, &readDesktopOffer,
                 [this, request](const QString& id, const QString& address, OfferBody offer) {
                     // Both fields are copied before the offer is moved into hold(); afterwards
                     // they could no longer be relied on.
                     const std::optional<QString> kind = offer.transferKind;
                     const std::optional<QString> folder = offer.folderName;
                     const auto held = m_pending.hold(request, id, address, std::move(offer));
                     held->transferKind = kind;
                     held->folderName = folder;
                     // Posted last, so slots see the kind and folder name already set; the
                     // captured pointer keeps the request alive until then.
                     post([this, held] { Q_EMIT onTransferRequest(held); });
                 });
}

void WinLocalServerService::offerExpired(const QString& id) {
    if (m_pending.expire(id)) post([this, id] { Q_EMIT onRemotePendingCancel(id); });
}

void WinLocalServerService::_handleCancel(const HttpServerRequestPtr& request) {
    const QString id = QString::fromUtf8(request->pathParam("transferId"));
    // No early return after a withdrawal: the id may instead belong to a running upload. An id
    // found in neither place gets the same 200 reply.
    if (m_pending.withdraw(id)) post([this, id] { Q_EMIT onRemotePendingCancel(id); });
    m_uploads.abandon(id, QStringLiteral("sender_cancel"));
    request->respond(200, json_answer::kContentType, json_answer::body({{"cancelled", true}}));
}

void WinLocalServerService::_handleFileReceive(const HttpServerRequestPtr& request) {
    m_uploads.handleUpload(request);
}

} // namespace lumaro
