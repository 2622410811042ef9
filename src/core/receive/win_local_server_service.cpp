#include "receive/win_local_server_service.h"

#include "identity/tls_cert_service.h"
#include "protocol/file_name_rules.h"
#include "protocol/offer_body.h"
#include "protocol/uri_component.h"
#include "storage/preference_store.h"
#include "util/platform.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

namespace lumaro {

namespace {

const QByteArray kJson = "application/json; charset=utf-8";
const QByteArray kText = "text/plain; charset=utf-8";
const QString kTmpSuffix = QStringLiteral(".tmp");
// TLS hands the body over in pieces of a few KiB; writing them in batches (at the latest with
// each progress report) saves a system call per piece.
constexpr qsizetype kWriteBatchBytes = 1024 * 1024;

QByteArray jsonBody(const nlohmann::ordered_json& json) {
    return QByteArray::fromStdString(json.dump());
}

QByteArray errorBody(const QString& text) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["error"] = text.toStdString();
    return jsonBody(j);
}

// A dangling link counts as taken too: writing through it would land outside the folder.
bool pathTaken(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

// One running upload: its files on disk and its progress bookkeeping.
struct WinLocalServerService::Upload {
    QString transferId;
    std::shared_ptr<WinActiveTransfer> transfer;
    QString cleanName;
    QString finalPath;
    QString tmpPath;
    QFile file;
    QByteArray unwritten; // received, not yet in the file
    std::optional<quint64> contentLength;
    qint64 bytes = 0;
    bool firstChunk = true;
    bool ended = false; // answered or aborted; holds no reservation any more
    QElapsedTimer sinceProgress;
};

template <typename Fn> void WinLocalServerService::post(Fn fn) {
    QMetaObject::invokeMethod(this, std::move(fn), Qt::QueuedConnection);
}

WinLocalServerService::WinLocalServerService(TlsCertService& identity, PreferenceStore& preferences,
                                             Options options, QObject* parent)
    : QObject(parent), m_identity(identity), m_preferences(preferences), m_options(std::move(options)) {
    qRegisterMetaType<WinIncomingTransferRequestPtr>();
    qRegisterMetaType<ReceiveProgress>();
    qRegisterMetaType<TransferCompleteEvent>();
    qRegisterMetaType<TransferCancelledEvent>();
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
    HttpServerLimits limits;
    limits.idleTimeoutMs = m_options.idleTimeoutMs;
    limits.maxConnections = m_options.maxConnections;
    auto* server = new HttpsServer(limits, this);
    server->route("POST", "/transfer/request", [this](const HttpServerRequestPtr& r) { _handleRequest(r); });
    server->route("GET", "/transfer/result/:transferId",
                  [this](const HttpServerRequestPtr& r) { _handleResult(r); });
    server->route("POST", "/transfer/send/:transferId/:filename",
                  [this](const HttpServerRequestPtr& r) { _handleFileReceive(r); });
    server->route("POST", "/transfer/cancel/:transferId",
                  [this](const HttpServerRequestPtr& r) { _handleCancel(r); });
    if (!server->listen(m_identity.getServerContext(), m_options.address, m_options.port)) {
        m_lastError = server->errorString();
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
    for (const auto& transfer : std::as_const(m_active))
        transfer->cancelled = true;
    m_active.clear();
    m_activeOrder.clear();
    m_pending.clear();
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
    m_active.insert(request->transferId, transfer);
    m_activeOrder.append(request->transferId);
}

void WinLocalServerService::cancelActiveTransfer(const QString& transferId) {
    const auto transfer = m_active.value(transferId);
    if (!transfer) return;
    transfer->cancelled = true;
    endTransfer(transferId);
}

void WinLocalServerService::endTransfer(const QString& transferId) {
    m_active.remove(transferId);
    m_activeOrder.removeOne(transferId);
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
    HttpServerRequest* r = request.get();
    r->readBody(kMaxOfferBytes, [this, r, address](const QByteArray& body, bool tooLarge) {
        if (tooLarge) {
            r->respond(500, kJson, errorBody(QStringLiteral("Offer too large")));
            return;
        }
        QString error;
        auto offer = readDesktopOffer(body, &error);
        if (!offer) {
            r->respond(500, kJson, errorBody(error));
            return;
        }
        if (m_pending.size() >= kMaxPendingOffers) {
            r->respond(500, kJson, errorBody(QStringLiteral("Too many pending offers")));
            return;
        }
        auto held = std::make_shared<WinIncomingTransferRequest>();
        held->transferId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        held->senderName = offer->senderName;
        held->senderColor = offer->senderColor;
        held->files = std::move(offer->files);
        held->senderAddress = address;
        held->senderFingerprint = offer->senderFingerprint;
        held->transferKind = offer->transferKind;
        held->folderName = offer->folderName;
        m_pending.append(held);
        post([this, held] { Q_EMIT onTransferRequest(held); });
        nlohmann::ordered_json answer = nlohmann::ordered_json::object();
        answer["pending"] = true;
        answer["transferId"] = held->transferId.toStdString();
        r->respond(200, kJson, jsonBody(answer));
    });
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
        m_pending.removeOne(offer);
        answer["status"] = *offer->decision ? "accepted" : "declined";
    }
    request->respond(200, kJson, jsonBody(answer));
}

void WinLocalServerService::_handleCancel(const HttpServerRequestPtr& request) {
    const QString id = QString::fromUtf8(request->pathParam("transferId"));
    if (const auto offer = pendingOffer(id); offer && !offer->decision) {
        offer->decline();
        m_pending.removeOne(offer);
        post([this, id] { Q_EMIT onRemotePendingCancel(id); });
    }
    if (const auto transfer = m_active.value(id)) {
        transfer->cancelled = true;
        raiseCancelled(id, QStringLiteral("sender_cancel"));
        endTransfer(id);
    }
    request->respond(200, kJson, jsonBody({{"cancelled", true}}));
}

void WinLocalServerService::_handleFileReceive(const HttpServerRequestPtr& request) {
    HttpServerRequest* r = request.get();
    // 1. The name as sent.
    const auto rawName = decodeUriComponent(request->pathParam("filename"));
    if (!rawName) {
        r->respond(500, kText, "Internal Server Error");
        return;
    }
    // 2. Only accepted transfers take uploads.
    const QString id = QString::fromUtf8(request->pathParam("transferId"));
    const auto transfer = m_active.value(id);
    if (!transfer || transfer->cancelled) {
        r->respond(404, kJson, errorBody(QStringLiteral("Transfer not found or cancelled")));
        return;
    }
    // 3. A declared size over the limit ends the whole transfer before any byte is read.
    const auto contentLength = request->contentLength();
    if (contentLength && *contentLength > quint64(m_options.maxUploadBytes)) {
        transfer->cancelled = true;
        endTransfer(id);
        raiseCancelled(id, QStringLiteral("file_too_large"));
        r->respond(400, kText, "File too large");
        return;
    }
    // 4. A bare, harmless name.
    const QString cleanName = cleanFileName(*rawName);
    if (cleanName.isEmpty()) {
        r->respond(400, kText, "Invalid filename");
        return;
    }
    // 5. One upload per name and transfer.
    if (transfer->receivedNames.contains(*rawName)) {
        auto spare = transfer->repeatedEntries.find(*rawName);
        if (spare != transfer->repeatedEntries.end() && *spare > 0) {
            // The offer lists this name more than once: this answer settles one of those entries.
            --*spare;
            ++transfer->duplicatesSettled;
            if (transfer->filesReceived + transfer->duplicatesSettled >= transfer->files.size() &&
                !transfer->cancelled) {
                endTransfer(id);
                post([this, event = TransferCompleteEvent{transfer->files, transfer->savedPaths, id}] {
                    Q_EMIT onTransferComplete(event);
                });
            }
        }
        r->respond(200, kJson, jsonBody({{"received", true}, {"duplicate", true}}));
        return;
    }
    transfer->receivedNames.insert(*rawName);

    // 6. Folder, unique final path, temporary file.
    auto upload = std::make_shared<Upload>();
    upload->transferId = id;
    upload->transfer = transfer;
    upload->cleanName = cleanName;
    upload->contentLength = contentLength;
    const QString folder = saveFolder();
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        r->respond(500, kJson, errorBody(QStringLiteral("Cannot create the save folder \"%1\"").arg(folder)));
        return;
    }
    upload->finalPath = _uniquePath(folder, cleanName);
    upload->tmpPath = upload->finalPath + kTmpSuffix;
    m_reservedPaths.insert(upload->finalPath);
    if (pathTaken(upload->tmpPath)) QFile::remove(upload->tmpPath); // left by a crash
    upload->file.setFileName(upload->tmpPath);
    if (!upload->file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        const QString error =
            QStringLiteral("Cannot create \"%1\": %2").arg(upload->tmpPath, upload->file.errorString());
        discardUpload(*upload);
        r->respond(500, kJson, errorBody(error));
        return;
    }
    upload->sinceProgress.start();

    // 7.–11. Stream the body into the temporary file.
    r->setAbortHandler([this, upload] { discardUpload(*upload); });
    r->streamBody(
        [this, upload, r](const char* data, qsizetype len) { receiveChunk(*upload, *r, data, len); },
        [this, upload, r] { finishUpload(*upload, *r); });
}

void WinLocalServerService::receiveChunk(Upload& upload, HttpServerRequest& request, const char* data,
                                         qsizetype len) {
    if (upload.ended) return;
    WinActiveTransfer& transfer = *upload.transfer;
    if (transfer.cancelled) {
        discardUpload(upload);
        request.respond(200, kJson, jsonBody({{"cancelled", true}}));
        return;
    }
    if (upload.unwritten.capacity() == 0)
        upload.unwritten.reserve(
            qsizetype(std::min<quint64>(kWriteBatchBytes, upload.contentLength.value_or(kWriteBatchBytes))));
    upload.unwritten.append(data, len);
    if (upload.unwritten.size() >= kWriteBatchBytes && !flushUpload(upload, request)) return;
    transfer.bytesReceived += len;
    upload.bytes += len;
    if (!upload.contentLength && upload.bytes > m_options.maxUploadBytes) {
        discardUpload(upload);
        transfer.cancelled = true;
        if (m_active.value(upload.transferId) == upload.transfer) endTransfer(upload.transferId);
        raiseCancelled(upload.transferId, QStringLiteral("file_too_large"));
        request.respond(400, kText, "File too large");
        return;
    }
    if (upload.firstChunk || upload.sinceProgress.elapsed() >= m_options.progressIntervalMs) {
        // On a slow link the file still grows with every progress report.
        if (!flushUpload(upload, request)) return;
        upload.firstChunk = false;
        raiseProgress(upload, transfer.filesReceived);
        upload.sinceProgress.restart();
    }
}

void WinLocalServerService::finishUpload(Upload& upload, HttpServerRequest& request) {
    if (upload.ended) return;
    WinActiveTransfer& transfer = *upload.transfer;
    if (!flushUpload(upload, request)) return;
    upload.file.close();
    QString error;
    if (upload.file.error() != QFileDevice::NoError)
        error = QStringLiteral("Cannot write \"%1\": %2").arg(upload.tmpPath, upload.file.errorString());
    else if (!upload.file.rename(upload.finalPath))
        error = QStringLiteral("Cannot move \"%1\" to \"%2\": %3")
                    .arg(upload.tmpPath, upload.finalPath, upload.file.errorString());
    if (!error.isEmpty()) {
        discardUpload(upload);
        request.respond(500, kJson, errorBody(error));
        return;
    }
    upload.ended = true;
    m_reservedPaths.remove(upload.finalPath);
    transfer.savedPaths.append(upload.finalPath);
    transfer.filesReceived += 1;
    raiseProgress(upload, transfer.filesReceived - 1);
    if (transfer.filesReceived + transfer.duplicatesSettled >= transfer.files.size() && !transfer.cancelled) {
        if (m_active.value(upload.transferId) == upload.transfer) endTransfer(upload.transferId);
        post([this, event = TransferCompleteEvent{transfer.files, transfer.savedPaths, upload.transferId}] {
            Q_EMIT onTransferComplete(event);
        });
    }
    request.respond(200, kJson, jsonBody({{"received", true}, {"bytes", upload.bytes}}));
}

bool WinLocalServerService::flushUpload(Upload& upload, HttpServerRequest& request) {
    if (upload.unwritten.isEmpty()) return true;
    const bool written = upload.file.write(upload.unwritten) == upload.unwritten.size();
    upload.unwritten.resize(0); // keeps the capacity for the next batch
    if (written) return true;
    const QString error =
        QStringLiteral("Cannot write \"%1\": %2").arg(upload.tmpPath, upload.file.errorString());
    discardUpload(upload);
    request.respond(500, kJson, errorBody(error));
    return false;
}

void WinLocalServerService::discardUpload(Upload& upload) {
    if (upload.ended) return;
    upload.ended = true;
    upload.unwritten = QByteArray();
    upload.file.close();
    QFile::remove(upload.tmpPath);
    m_reservedPaths.remove(upload.finalPath);
}

void WinLocalServerService::raiseProgress(Upload& upload, int fileIndex) {
    const WinActiveTransfer& t = *upload.transfer;
    ReceiveProgress progress{t.bytesReceived,     t.totalSize(),    fileIndex,
                             int(t.files.size()), upload.cleanName, upload.transferId};
    post([this, progress] { Q_EMIT onReceiveProgress(progress); });
}

} // namespace lumaro
