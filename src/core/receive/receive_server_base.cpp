/*
 * Runs the listener, uploads and offer guard that the receive servers share. A derived server
 * passes its handlers to listen(), which opens a new HttpsServer; stopListening() tears that down
 * again. Upload events are passed on as this class's own signals through post().
 */
#include "core/receive/receive_server_base.h"

#include "core/identity/tls_cert_service.h"
#include "core/protocol/routes.h"
#include "core/receive/pending_offers.h"

namespace lumaro {

namespace {
UploadRules withLimits(UploadRules rules, const ReceiveServerOptions& options) {
    rules.progressIntervalMs = options.progressIntervalMs;
    rules.maxUploadBytes = options.maxUploadBytes;
    rules.stallTimeoutMs = options.stallTimeoutMs;
    return rules;
}
} // namespace

// m_offerGuard is built from m_listening, so m_listening has to be declared before it in the
// class.
ReceiveServerBase::ReceiveServerBase(TlsCertService& identity, const ReceiveServerOptions& options,
                                     UploadRules rules, QObject* parent)
    : QObject(parent), m_identity(identity), m_listening(options), m_offerGuard(m_listening.offers),
      m_uploads(withLimits(std::move(rules), options)) {
    connect(&m_uploads, &UploadReceiver::progress, this,
            [this](const ReceiveProgress& p) { post([this, p] { Q_EMIT onReceiveProgress(p); }); });
    connect(&m_uploads, &UploadReceiver::completed, this,
            [this](const TransferCompleteEvent& e) { post([this, e] { Q_EMIT onTransferComplete(e); }); });
    connect(&m_uploads, &UploadReceiver::cancelled, this,
            [this](const TransferCancelledEvent& e) { post([this, e] { Q_EMIT onTransferCancelled(e); }); });
}

quint16 ReceiveServerBase::port() const {
    return m_server ? m_server->serverPort() : 0;
}

bool ReceiveServerBase::listen(Handler offer, Handler result, Handler upload, Handler cancel,
                               const std::function<void(HttpsServer&)>& more) {
    // A second call while running succeeds but ignores the handlers it was given.
    if (m_running) return true;
    // Moves the handlers out, so it can run only once per listen().
    const auto addRoutes = [&](HttpsServer& server) {
        server.route("POST", protocol::routes::kRequest, std::move(offer));
        server.route("GET", protocol::routes::kResult, std::move(result));
        server.route("POST", protocol::routes::kSend, std::move(upload));
        server.route("POST", protocol::routes::kCancel, std::move(cancel));
        if (more) more(server);
        // Installed again at each start, because every listen() creates a fresh server without
        // routes.
        for (const auto& install : std::as_const(m_extraRoutes))
            install(server);
    };
    m_server = openReceiveListener(this, m_listening.transport, m_identity.getServerContext(),
                                   m_listening.address, m_listening.port, addRoutes, &m_lastError);
    if (!m_server) return false;
    m_running = true;
    Q_EMIT runningChanged(true);
    return true;
}

void ReceiveServerBase::addRoutes(const std::function<void(HttpsServer&)>& install) {
    // Remembered for later starts, and installed at once when a server is already open.
    m_extraRoutes.append(install);
    if (m_server) install(*m_server);
}

// The listener closes first, so no new offer or upload comes in while the rest is cleared. The
// signal goes out last, when the offers are gone, and only if the server was running; the cleanup
// itself runs either way.
void ReceiveServerBase::stopListening(const std::function<void()>& forgetOffers) {
    const bool wasRunning = m_running;
    m_running = false;
    closeReceiveListener(m_server);
    m_uploads.abandonAll();
    if (forgetOffers) forgetOffers();
    if (wasRunning) Q_EMIT runningChanged(false);
}

} // namespace lumaro
