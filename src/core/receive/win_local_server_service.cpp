#include "core/receive/win_local_server_service.h"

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

template <typename Fn> void WinLocalServerService::post(Fn fn) {
    QMetaObject::invokeMethod(this, std::move(fn), Qt::QueuedConnection);
}

WinLocalServerService::WinLocalServerService(TlsCertService& identity, PreferenceStore& preferences,
                                             Options options, QObject* parent)
    : QObject(parent), m_identity(identity), m_preferences(preferences), m_options(std::move(options)),
      m_offerGuard(m_options.offers),
      m_uploads(UploadRules{&WinLocalServerService::cleanFileName, "Invalid filename",
                            [this] { return saveFolder(); }, QStringLiteral(" (%1)"), false, true, true,
                            m_options.progressIntervalMs, m_options.maxUploadBytes,
                            m_options.stallTimeoutMs}) {
    qRegisterMetaType<WinIncomingTransferRequestPtr>();
    connect(&m_offerGuard, &PendingOfferGuard::expired, this, &WinLocalServerService::offerExpired);
    // Listeners hear of uploads on a later turn of the loop than the code that raised them.
    connect(&m_uploads, &UploadReceiver::progress, this,
            [this](const ReceiveProgress& p) { post([this, p] { Q_EMIT onReceiveProgress(p); }); });
    connect(&m_uploads, &UploadReceiver::completed, this,
            [this](const TransferCompleteEvent& e) { post([this, e] { Q_EMIT onTransferComplete(e); }); });
    connect(&m_uploads, &UploadReceiver::cancelled, this,
            [this](const TransferCancelledEvent& e) { post([this, e] { Q_EMIT onTransferCancelled(e); }); });
}

WinLocalServerService::~WinLocalServerService() {
    // Running uploads clean up through our members: cut them while those still exist.
    stop();
}

WinLocalServerService& WinLocalServerService::instance() {
    static WinLocalServerService service(TlsCertService::instance(), PreferenceStore::instance());
    return service;
}

bool WinLocalServerService::start() {
    if (m_running) return true;
    m_server = openReceiveListener(
        this, m_options.transport, m_identity.getServerContext(), m_options.address, m_options.port,
        [this](HttpsServer& server) {
            server.route("POST", "/transfer/request",
                         [this](const HttpServerRequestPtr& r) { _handleRequest(r); });
            server.route("GET", "/transfer/result/:transferId",
                         [this](const HttpServerRequestPtr& r) { m_pending.answerResult(r); });
            server.route("POST", "/transfer/send/:transferId/:filename",
                         [this](const HttpServerRequestPtr& r) { _handleFileReceive(r); });
            server.route("POST", "/transfer/cancel/:transferId",
                         [this](const HttpServerRequestPtr& r) { _handleCancel(r); });
        },
        &m_lastError);
    if (!m_server) return false;
    m_running = true;
    Q_EMIT runningChanged(true);
    return true;
}

void WinLocalServerService::stop() {
    const bool wasRunning = m_running;
    m_running = false;
    closeReceiveListener(m_server);
    m_uploads.abandonAll();
    m_pending.clear();
    if (wasRunning) Q_EMIT runningChanged(false);
}

quint16 WinLocalServerService::port() const {
    return m_server ? m_server->serverPort() : 0;
}

WinIncomingTransferRequestPtr WinLocalServerService::pendingOffer(const QString& transferId) const {
    return m_pending.find(transferId);
}

std::optional<WinActiveTransfer> WinLocalServerService::activeTransfer(const QString& transferId) const {
    return m_uploads.snapshot(transferId);
}

void WinLocalServerService::registerAcceptedTransfer(const WinIncomingTransferRequestPtr& request) {
    if (!request || request->decision != std::optional<bool>(true)) return;
    m_uploads.registerTransfer(request->transferId, request->senderName, request->senderColor,
                               request->files);
    m_pending.compact();
}

void WinLocalServerService::cancelActiveTransfer(const QString& transferId) {
    m_uploads.abandon(transferId);
}

QString WinLocalServerService::saveFolder() const {
    if (const auto custom = m_preferences.getString(QStringLiteral("win_save_path"));
        custom && !custom->isEmpty())
        return *custom;
    if (const QString downloads = platform::downloadsFolder(); !downloads.isEmpty())
        return QDir(downloads).filePath(QStringLiteral("Lumaro"));
    if (const QString documents = platform::documentsFolder(); !documents.isEmpty())
        return QDir(documents).filePath(QStringLiteral("Lumaro"));
    return {};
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
                     const std::optional<QString> kind = offer.transferKind;
                     const std::optional<QString> folder = offer.folderName;
                     const auto held = m_pending.hold(request, id, address, std::move(offer));
                     held->transferKind = kind;
                     held->folderName = folder;
                     post([this, held] { Q_EMIT onTransferRequest(held); });
                 });
}

void WinLocalServerService::offerExpired(const QString& id) {
    if (m_pending.expire(id)) post([this, id] { Q_EMIT onRemotePendingCancel(id); });
}

void WinLocalServerService::_handleCancel(const HttpServerRequestPtr& request) {
    const QString id = QString::fromUtf8(request->pathParam("transferId"));
    if (const auto offer = pendingOffer(id); offer && !offer->decision) {
        offer->decline();
        m_pending.forget(offer);
        post([this, id] { Q_EMIT onRemotePendingCancel(id); });
    }
    m_uploads.abandon(id, QStringLiteral("sender_cancel"));
    request->respond(200, json_answer::kContentType, json_answer::body({{"cancelled", true}}));
}

void WinLocalServerService::_handleFileReceive(const HttpServerRequestPtr& request) {
    m_uploads.handleUpload(request);
}

} // namespace lumaro
