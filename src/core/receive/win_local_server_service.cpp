#include "receive/win_local_server_service.h"

#include "identity/tls_cert_service.h"
#include "net/idle_watch.h"
#include "protocol/file_name_rules.h"
#include "protocol/offer_body.h"
#include "protocol/uri_component.h"
#include "storage/partial_file.h"
#include "storage/preference_store.h"
#include "util/platform.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QLoggingCategory>
#include <QtConcurrent/QtConcurrentRun>
#include <QUuid>

Q_LOGGING_CATEGORY(lcReceive, "lumaro.receive")

namespace lumaro {

namespace {

const QByteArray kJson = "application/json; charset=utf-8";
const QByteArray kText = "text/plain; charset=utf-8";
const QString kTmpSuffix = QStringLiteral(".tmp");

QByteArray jsonBody(const nlohmann::ordered_json& json) {
    return QByteArray::fromStdString(json.dump());
}

QByteArray errorBody(const QString& text) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["error"] = text.toStdString();
    return jsonBody(j);
}

QByteArray cancelledBody() {
    return jsonBody({{"cancelled", true}});
}

// A dangling link counts as taken too: writing through it would land outside the folder.
bool pathTaken(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// The most bytes the user agreed to for this name (an offer may list a name more than once).
std::optional<qint64> offeredSize(const QList<TransferFileInfo>& files, const QString& rawName) {
    std::optional<qint64> size;
    for (const TransferFileInfo& f : files)
        if (f.name == rawName) size = std::max(size.value_or(0), f.size);
    return size;
}

struct ParsedOffer {
    std::optional<OfferBody> offer;
    QString error;
};

} // namespace

// One running upload: its file on disk and its progress bookkeeping.
struct WinLocalServerService::Upload {
    QString transferId;
    std::shared_ptr<WinActiveTransfer> transfer;
    std::weak_ptr<HttpServerRequest> request;
    QString rawName;
    QString cleanName;
    qint64 allowedBytes = 0; // what the offer said this file holds
    PartialFile file;
    std::optional<quint64> contentLength;
    qint64 bytes = 0;
    bool firstChunk = true;
    bool ended = false; // stored, failed or aborted; holds no reservation any more
    QElapsedTimer sinceProgress;

    void respond(int status, const QByteArray& type, const QByteArray& body) const {
        if (const auto r = request.lock()) r->respond(status, type, body);
    }
};

template <typename Fn> void WinLocalServerService::post(Fn fn) {
    QMetaObject::invokeMethod(this, std::move(fn), Qt::QueuedConnection);
}

WinLocalServerService::WinLocalServerService(TlsCertService& identity, PreferenceStore& preferences,
                                             Options options, QObject* parent)
    : QObject(parent), m_identity(identity), m_preferences(preferences), m_options(std::move(options)),
      m_offerGuard(m_options.offers) {
    qRegisterMetaType<WinIncomingTransferRequestPtr>();
    qRegisterMetaType<ReceiveProgress>();
    qRegisterMetaType<TransferCompleteEvent>();
    qRegisterMetaType<TransferCancelledEvent>();
    connect(&m_offerGuard, &PendingOfferGuard::expired, this, &WinLocalServerService::offerExpired);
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
    for (const QString& id : QStringList(m_activeOrder))
        abandonTransfer(id, QString());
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
    const auto transfer = m_active.value(transferId);
    if (!transfer) return std::nullopt;
    return *transfer;
}

void WinLocalServerService::registerAcceptedTransfer(const WinIncomingTransferRequestPtr& request) {
    if (!request || request->decision != std::optional<bool>(true) || m_active.contains(request->transferId))
        return;
    auto transfer = std::make_shared<WinActiveTransfer>();
    transfer->senderName = request->senderName;
    transfer->senderColor = request->senderColor;
    transfer->files = request->files;
    QHash<QString, int> seen;
    for (const TransferFileInfo& f : request->files)
        if (seen[f.name]++ > 0) transfer->repeatedEntries[f.name] += 1;
    const QString id = request->transferId;
    m_active.insert(id, transfer);
    m_activeOrder.append(id);
    auto stall = std::make_shared<IdleWatch>([this, id] {
        qCInfo(lcReceive) << "transfer" << id << "received nothing for" << m_options.stallTimeoutMs << "ms";
        abandonTransfer(id, QStringLiteral("stalled"), 408, "Request Timeout");
    });
    stall->start(m_options.stallTimeoutMs);
    m_stalls.insert(id, stall);
}

void WinLocalServerService::cancelActiveTransfer(const QString& transferId) {
    abandonTransfer(transferId, QString());
}

void WinLocalServerService::endTransfer(const QString& transferId) {
    m_active.remove(transferId);
    m_activeOrder.removeOne(transferId);
    m_uploads.remove(transferId);
    // The watch may be the caller: let it finish its call first.
    if (const auto stall = m_stalls.take(transferId)) {
        stall->stop();
        QMetaObject::invokeMethod(
            this, [stall] {}, Qt::QueuedConnection);
    }
}

void WinLocalServerService::abandonTransfer(const QString& transferId, const QString& reason, int status,
                                            const QByteArray& body) {
    const auto transfer = m_active.value(transferId);
    if (!transfer) return;
    transfer->cancelled = true;
    const QList<UploadPtr> running = m_uploads.value(transferId);
    endTransfer(transferId);
    for (const UploadPtr& upload : running) {
        if (status == 0)
            failUpload(upload, 200, kJson, cancelledBody());
        else
            failUpload(upload, status, kText, body);
    }
    if (!reason.isEmpty()) raiseCancelled(transferId, reason);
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
    const QDir dir(folder);
    auto taken = [this](const QString& candidate) {
        if (pathTaken(candidate) || m_reservedPaths.contains(candidate)) return true;
        // The temporary file of a running upload.
        return candidate.endsWith(kTmpSuffix) &&
               m_reservedPaths.contains(candidate.chopped(kTmpSuffix.size()));
    };
    const QString first = dir.filePath(name);
    if (!taken(first)) return first;
    for (int n = 1;; ++n) {
        const QString candidate =
            dir.filePath(file_names::numberedName(name, n, QStringLiteral(" (%1)"), int(kTmpSuffix.size())));
        if (!taken(candidate)) return candidate;
    }
}

QString WinLocalServerService::_sanitize(const QString& name) {
    return sanitizeSenderName(name);
}

QString WinLocalServerService::cleanFileName(const QString& rawName) {
    return file_names::cleanDesktopName(rawName);
}

void WinLocalServerService::raiseCancelled(const QString& transferId, const QString& reason) {
    post([this, event = TransferCancelledEvent{reason, transferId}] { Q_EMIT onTransferCancelled(event); });
}

void WinLocalServerService::_handleRequest(const HttpServerRequestPtr& request) {
    const QString address = request->peerAddress().protocol() == QAbstractSocket::IPv4Protocol
                                ? request->peerAddress().toString()
                                : QString();
    const OfferLimits& limits = m_offerGuard.limits();
    const auto length = request->contentLength();
    if (length && *length > quint64(limits.maxOfferBytes)) {
        request->respond(500, kJson, errorBody(QStringLiteral("Offer too large")));
        return;
    }
    // The slot is held from now on, so that offers still being read count too.
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const qint64 cost = length ? qint64(*length) : limits.maxOfferBytes;
    if (const auto refusal = m_offerGuard.admit(id, address, cost)) {
        request->respond(refusal->status, kJson, errorBody(refusal->error));
        return;
    }
    request->setAbortHandler([this, id] { m_offerGuard.release(id); });
    request->readBody(limits.maxOfferBytes,
                      [this, request, id, address](const QByteArray& body, bool tooLarge) {
                          if (tooLarge) {
                              m_offerGuard.release(id);
                              request->respond(500, kJson, errorBody(QStringLiteral("Offer too large")));
                              return;
                          }
                          m_offerGuard.resize(id, body.size());
                          holdOffer(request, id, address, body);
                      });
}

void WinLocalServerService::holdOffer(const HttpServerRequestPtr& request, const QString& id,
                                      const QString& address, const QByteArray& body) {
    // A large offer takes a noticeable time to read; the window must not freeze meanwhile.
    auto* watcher = new QFutureWatcher<ParsedOffer>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, request, id, address] {
        watcher->deleteLater();
        ParsedOffer parsed = watcher->result();
        if (!m_offerGuard.holds(id) || request->isAborted()) {
            m_offerGuard.release(id); // the server stopped, or the sender left, meanwhile
            return;
        }
        if (!parsed.offer) {
            m_offerGuard.release(id);
            request->respond(500, kJson, errorBody(parsed.error));
            return;
        }
        auto held = std::make_shared<WinIncomingTransferRequest>();
        held->transferId = id;
        held->senderName = parsed.offer->senderName;
        held->senderColor = parsed.offer->senderColor;
        held->files = std::move(parsed.offer->files);
        held->senderAddress = address;
        held->senderFingerprint = parsed.offer->senderFingerprint;
        held->transferKind = parsed.offer->transferKind;
        held->folderName = parsed.offer->folderName;
        m_pending.append(held);
        post([this, held] { Q_EMIT onTransferRequest(held); });
        nlohmann::ordered_json answer = nlohmann::ordered_json::object();
        answer["pending"] = true;
        answer["transferId"] = held->transferId.toStdString();
        request->respond(200, kJson, jsonBody(answer));
    });
    watcher->setFuture(QtConcurrent::run([body] {
        ParsedOffer parsed;
        parsed.offer = readDesktopOffer(body, &parsed.error);
        return parsed;
    }));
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
        request->respond(404, kJson, errorBody(QStringLiteral("Unknown or expired transfer")));
        return;
    }
    nlohmann::ordered_json answer = nlohmann::ordered_json::object();
    if (!offer->decision) {
        answer["status"] = "pending";
    } else {
        forgetOffer(offer);
        answer["status"] = *offer->decision ? "accepted" : "declined";
    }
    request->respond(200, kJson, jsonBody(answer));
}

void WinLocalServerService::_handleCancel(const HttpServerRequestPtr& request) {
    const QString id = QString::fromUtf8(request->pathParam("transferId"));
    if (const auto offer = pendingOffer(id); offer && !offer->decision) {
        offer->decline();
        forgetOffer(offer);
        post([this, id] { Q_EMIT onRemotePendingCancel(id); });
    }
    abandonTransfer(id, QStringLiteral("sender_cancel"));
    request->respond(200, kJson, cancelledBody());
}

void WinLocalServerService::_handleFileReceive(const HttpServerRequestPtr& request) {
    // 1. The name as sent.
    const auto rawName = decodeUriComponent(request->pathParam("filename"));
    if (!rawName) {
        request->respond(500, kText, "Internal Server Error");
        return;
    }
    // 2. Only accepted transfers take uploads.
    const QString id = QString::fromUtf8(request->pathParam("transferId"));
    const auto transfer = m_active.value(id);
    if (!transfer || transfer->cancelled) {
        request->respond(404, kJson, errorBody(QStringLiteral("Transfer not found or cancelled")));
        return;
    }
    // 3. A declared size over the limit ends the whole transfer before any byte is read.
    const auto contentLength = request->contentLength();
    if (contentLength && *contentLength > quint64(m_options.maxUploadBytes)) {
        abandonTransfer(id, QStringLiteral("file_too_large"));
        request->respond(400, kText, "File too large");
        return;
    }
    // 4. A bare, harmless name.
    const QString cleanName = cleanFileName(*rawName);
    if (cleanName.isEmpty()) {
        request->respond(400, kText, "Invalid filename");
        return;
    }
    // Only what the user accepted: an offered name, and no more bytes than offered for it.
    const auto allowed = offeredSize(transfer->files, *rawName);
    if (!allowed) {
        request->respond(403, kJson, errorBody(QStringLiteral("File not in the accepted offer")));
        return;
    }
    if (contentLength && *contentLength > quint64(*allowed)) {
        abandonTransfer(id, QStringLiteral("file_too_large"));
        request->respond(400, kText, "File too large");
        return;
    }
    // 5. One upload per name and transfer.
    if (transfer->receivedNames.contains(*rawName)) {
        auto spare = transfer->repeatedEntries.find(*rawName);
        if (spare != transfer->repeatedEntries.end() && *spare > 0) {
            // The offer lists this name more than once: this answer settles one of those entries.
            --*spare;
            ++transfer->duplicatesSettled;
            completeIfDone(id, transfer);
        }
        request->respond(200, kJson, jsonBody({{"received", true}, {"duplicate", true}}));
        return;
    }
    transfer->receivedNames.insert(*rawName);

    // 6. Folder, unique final path, temporary file.
    auto upload = std::make_shared<Upload>();
    upload->transferId = id;
    upload->transfer = transfer;
    upload->request = request;
    upload->rawName = *rawName;
    upload->cleanName = cleanName;
    upload->allowedBytes = std::min(*allowed, m_options.maxUploadBytes);
    upload->contentLength = contentLength;
    const QString folder = saveFolder();
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        qCWarning(lcReceive) << "cannot create the save folder" << folder;
        failUpload(upload, 500, kJson, errorBody(QStringLiteral("Cannot create the save folder")));
        return;
    }
    const QString finalPath = _uniquePath(folder, cleanName);
    m_reservedPaths.insert(finalPath);
    if (!upload->file.open(finalPath)) {
        qCWarning(lcReceive) << "cannot create" << upload->file.tmpPath() << upload->file.errorString();
        m_reservedPaths.remove(finalPath);
        failUpload(upload, 500, kJson, errorBody(upload->file.errorString()));
        return;
    }
    m_uploads[id].append(upload);
    if (const auto stall = m_stalls.value(id)) stall->touch();
    upload->sinceProgress.start();

    // 7.–11. Stream the body into the temporary file.
    request->setAbortHandler([this, upload] { failUpload(upload); });
    request->streamBody([this, upload](const char* data, qsizetype len) { receiveChunk(upload, data, len); },
                        [this, upload] { finishUpload(upload); });
}

void WinLocalServerService::receiveChunk(const UploadPtr& upload, const char* data, qsizetype len) {
    if (upload->ended) return;
    WinActiveTransfer& transfer = *upload->transfer;
    if (transfer.cancelled) {
        failUpload(upload, 200, kJson, cancelledBody());
        return;
    }
    if (upload->bytes + len > upload->allowedBytes) {
        // More than the user agreed to: nothing of it is kept.
        const bool overLimit = upload->bytes + len > m_options.maxUploadBytes;
        qCInfo(lcReceive) << "upload" << upload->cleanName << "runs past"
                          << (overLimit ? "the size limit" : "its offered size");
        failUpload(upload, 400, kText, "File too large");
        abandonTransfer(upload->transferId, QStringLiteral("file_too_large"));
        return;
    }
    if (!upload->file.append(data, len)) {
        qCWarning(lcReceive) << "cannot write" << upload->cleanName << upload->file.errorString();
        failUpload(upload, 500, kJson, errorBody(upload->file.errorString()));
        return;
    }
    transfer.bytesReceived += len;
    upload->bytes += len;
    if (const auto stall = m_stalls.value(upload->transferId)) stall->touch();
    if (upload->firstChunk || upload->sinceProgress.elapsed() >= m_options.progressIntervalMs) {
        // On a slow link the file still grows with every progress report.
        if (!upload->file.flush()) {
            failUpload(upload, 500, kJson, errorBody(upload->file.errorString()));
            return;
        }
        upload->firstChunk = false;
        raiseProgress(*upload, transfer.filesReceived);
        upload->sinceProgress.restart();
    }
}

void WinLocalServerService::finishUpload(const UploadPtr& upload) {
    if (upload->ended) return;
    const auto transfer = upload->transfer;
    if (transfer->cancelled) {
        failUpload(upload, 200, kJson, cancelledBody());
        return;
    }
    const QString reserved = upload->file.finalPath();
    const bool stored = upload->file.commit([this, &upload] {
        const QFileInfo taken(upload->file.finalPath());
        const QString next = _uniquePath(taken.absolutePath(), upload->cleanName);
        m_reservedPaths.insert(next);
        return next;
    });
    if (!stored) {
        qCWarning(lcReceive) << "cannot store" << upload->file.tmpPath() << upload->file.errorString();
        failUpload(upload, 500, kJson, errorBody(upload->file.errorString()));
        return;
    }
    upload->ended = true;
    m_reservedPaths.remove(reserved);
    m_reservedPaths.remove(upload->file.finalPath());
    m_uploads[upload->transferId].removeOne(upload);
    if (const auto stall = m_stalls.value(upload->transferId)) stall->touch();
    transfer->savedPaths.append(upload->file.finalPath());
    transfer->filesReceived += 1;
    raiseProgress(*upload, transfer->filesReceived - 1);
    completeIfDone(upload->transferId, transfer);
    upload->respond(200, kJson, jsonBody({{"received", true}, {"bytes", upload->bytes}}));
}

void WinLocalServerService::completeIfDone(const QString& transferId,
                                           const std::shared_ptr<WinActiveTransfer>& transfer) {
    // Only the transfer still registered under the id completes, and only once.
    if (transfer->cancelled || m_active.value(transferId) != transfer ||
        transfer->filesReceived + transfer->duplicatesSettled < transfer->files.size())
        return;
    endTransfer(transferId);
    post([this, event = TransferCompleteEvent{transfer->files, transfer->savedPaths, transferId}] {
        Q_EMIT onTransferComplete(event);
    });
}

void WinLocalServerService::failUpload(const UploadPtr& upload, int status, const QByteArray& type,
                                       const QByteArray& body) {
    if (upload->ended) return;
    upload->ended = true;
    m_reservedPaths.remove(upload->file.finalPath());
    upload->file.discard();
    WinActiveTransfer& transfer = *upload->transfer;
    transfer.bytesReceived -= upload->bytes;
    // Nothing was stored: a later upload of this name may still bring it.
    transfer.receivedNames.remove(upload->rawName);
    if (auto it = m_uploads.find(upload->transferId); it != m_uploads.end()) it->removeOne(upload);
    if (status != 0) upload->respond(status, type, body);
}

void WinLocalServerService::raiseProgress(const Upload& upload, int fileIndex) {
    const WinActiveTransfer& t = *upload.transfer;
    ReceiveProgress progress{t.bytesReceived,     t.totalSize(),    fileIndex,
                             int(t.files.size()), upload.cleanName, upload.transferId};
    post([this, progress] { Q_EMIT onReceiveProgress(progress); });
}

} // namespace lumaro
