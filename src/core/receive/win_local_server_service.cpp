#include "receive/win_local_server_service.h"

#include "identity/tls_cert_service.h"
#include "net/json_answer.h"
#include "protocol/file_name_rules.h"
#include "receive/offer_intake.h"
#include "storage/preference_store.h"
#include "util/log_categories.h"
#include "util/platform.h"

#include <nlohmann/json.hpp>
#include <QDir>

namespace lumaro {

namespace {

const QByteArray& kJson = json_answer::kContentType;

} // namespace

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
    auto* server = new HttpsServer(m_options.transport, this);
    server->route("POST", "/transfer/request", [this](const HttpServerRequestPtr& r) { _handleRequest(r); });
    server->route("GET", "/transfer/result/:transferId",
                  [this](const HttpServerRequestPtr& r) { _handleResult(r); });
    server->route("POST", "/transfer/send/:transferId/:filename",
                  [this](const HttpServerRequestPtr& r) { _handleFileReceive(r); });
    server->route("POST", "/transfer/cancel/:transferId",
                  [this](const HttpServerRequestPtr& r) { _handleCancel(r); });
    if (!server->listen(m_identity.getServerContext(), m_options.address, m_options.port)) {
        m_lastError = server->errorString();
        qCWarning(lcReceive) << "cannot serve port" << m_options.port << ":" << m_lastError;
        delete server;
        return false;
    }
    m_lastError.clear();
    m_server = server;
    m_running = true;
    Q_EMIT runningChanged(true);
    return true;
}

void WinLocalServerService::stop() {
    const bool wasRunning = m_running;
    m_running = false;
    if (m_server) {
        HttpsServer* server = m_server;
        m_server = nullptr;
        server->close(); // running uploads see their abort handler and delete their ".tmp" files
        server->deleteLater();
    }
    m_uploads.abandonAll();
    m_pending.clear();
    m_offerGuard.clear();
    if (wasRunning) Q_EMIT runningChanged(false);
}

quint16 WinLocalServerService::port() const {
    return m_server ? m_server->serverPort() : 0;
}

WinIncomingTransferRequestPtr WinLocalServerService::pendingOffer(const QString& transferId) const {
    for (const auto& offer : m_pending)
        if (offer->transferId == transferId) return offer;
    return nullptr;
}

std::optional<WinActiveTransfer> WinLocalServerService::activeTransfer(const QString& transferId) const {
    return m_uploads.snapshot(transferId);
}

void WinLocalServerService::registerAcceptedTransfer(const WinIncomingTransferRequestPtr& request) {
    if (!request || request->decision != std::optional<bool>(true)) return;
    m_uploads.registerTransfer(request->transferId, request->senderName, request->senderColor,
                               request->files);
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
                     auto held = std::make_shared<WinIncomingTransferRequest>();
                     held->transferId = id;
                     held->senderName = offer.senderName;
                     held->senderColor = offer.senderColor;
                     held->files = std::move(offer.files);
                     held->senderAddress = address;
                     held->senderFingerprint = offer.senderFingerprint;
                     held->transferKind = offer.transferKind;
                     held->folderName = offer.folderName;
                     m_pending.append(held);
                     post([this, held] { Q_EMIT onTransferRequest(held); });
                     nlohmann::ordered_json answer = nlohmann::ordered_json::object();
                     answer["pending"] = true;
                     answer["transferId"] = id.toStdString();
                     request->respond(200, kJson, json_answer::body(answer));
                 });
}

void WinLocalServerService::forgetOffer(const WinIncomingTransferRequestPtr& offer) {
    m_pending.removeOne(offer);
    m_offerGuard.release(offer->transferId);
}

void WinLocalServerService::offerExpired(const QString& id) {
    const auto offer = pendingOffer(id);
    if (!offer) return;
    m_pending.removeOne(offer);
    if (!offer->decision) {
        // Its sender gave up long ago; whoever still shows it learns that it is gone.
        offer->decline();
        post([this, id] { Q_EMIT onRemotePendingCancel(id); });
    }
}

void WinLocalServerService::_handleResult(const HttpServerRequestPtr& request) {
    const QString id = QString::fromUtf8(request->pathParam("transferId"));
    const auto offer = pendingOffer(id);
    if (!offer) {
        request->respond(404, kJson, json_answer::error(QStringLiteral("Unknown or expired transfer")));
        return;
    }
    nlohmann::ordered_json answer = nlohmann::ordered_json::object();
    if (!offer->decision) {
        answer["status"] = "pending";
    } else {
        forgetOffer(offer);
        answer["status"] = *offer->decision ? "accepted" : "declined";
    }
    request->respond(200, kJson, json_answer::body(answer));
}

void WinLocalServerService::_handleCancel(const HttpServerRequestPtr& request) {
    const QString id = QString::fromUtf8(request->pathParam("transferId"));
    if (const auto offer = pendingOffer(id); offer && !offer->decision) {
        offer->decline();
        forgetOffer(offer);
        post([this, id] { Q_EMIT onRemotePendingCancel(id); });
    }
    m_uploads.abandon(id, QStringLiteral("sender_cancel"));
    request->respond(200, kJson, json_answer::body({{"cancelled", true}}));
}

void WinLocalServerService::_handleFileReceive(const HttpServerRequestPtr& request) {
    m_uploads.handleUpload(request);
}

} // namespace lumaro
