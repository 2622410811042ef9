#include "core/receive/upload_receiver.h"

#include "core/net/idle_watch.h"
#include "core/net/json_answer.h"
#include "core/protocol/file_name_rules.h"
#include "core/protocol/uri_component.h"
#include "core/storage/partial_file.h"
#include "core/util/log_categories.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

namespace lumaro {

namespace {

const QByteArray kText = "text/plain; charset=utf-8";
// Flushes waiting for the disk before a finished upload's answer waits for its own: each holds
// an open file, and the sender should not run far ahead of a slow disk.
constexpr int kMostUnsynced = 64;
const QString kTmpSuffix = QStringLiteral(".tmp");

QByteArray cancelledBody() {
    return json_answer::body({{"cancelled", true}});
}

bool inside(const QString& folder, const QString& path) {
    const QString root = QDir(folder).absolutePath() + QLatin1Char('/');
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath()).startsWith(root);
}

} // namespace

// One running upload: its file on disk and its progress bookkeeping.
struct UploadReceiver::Upload {
    QString transferId;
    std::shared_ptr<WinActiveTransfer> transfer;
    std::weak_ptr<HttpServerRequest> request;
    QString rawName;
    QString cleanName;
    qint64 allowedBytes = 0; // what the offer said this file holds
    // Until complete; then with its flush (commit), and back for a rename under another name.
    std::unique_ptr<PartialFile> file = std::make_unique<PartialFile>();
    QString reservedPath; // the final path chosen at the start
    DurableCommits::Ticket commit;
    qint64 bytes = 0;
    bool firstChunk = true;
    bool ended = false;           // stored, failed or aborted
    bool releaseOnReport = false; // withdrawn during its flush: its name is free once that ends
    bool answeredEarly = false;   // answered before its flush ended
    QElapsedTimer sinceProgress;

    void respond(int status, const QByteArray& type, const QByteArray& body) const {
        if (const auto r = request.lock()) r->respond(status, type, body);
    }
};

UploadReceiver::UploadReceiver(UploadRules rules, QObject* parent)
    : QObject(parent), m_rules(std::move(rules)), m_commits(new DurableCommits(this)) {
    qRegisterMetaType<ReceiveProgress>();
    qRegisterMetaType<TransferCompleteEvent>();
    qRegisterMetaType<TransferCancelledEvent>();
}

UploadReceiver::~UploadReceiver() {
    abandonAll();
    // Before the members its reports would reach.
    delete m_commits;
}

void UploadReceiver::registerTransfer(const QString& transferId, const QString& senderName, int senderColor,
                                      const QList<TransferFileInfo>& files) {
    if (m_active.contains(transferId)) return;
    auto transfer = std::make_shared<WinActiveTransfer>();
    transfer->senderName = senderName;
    transfer->senderColor = senderColor;
    transfer->files = files;
    for (const TransferFileInfo& f : files) {
        // The most bytes the user agreed to for a name (an offer may list a name more than once).
        auto offered = transfer->offeredSizes.find(f.name);
        if (offered == transfer->offeredSizes.end())
            transfer->offeredSizes.insert(f.name, f.size);
        else {
            *offered = std::max(*offered, f.size);
            transfer->repeatedEntries[f.name] += 1;
        }
    }
    transfer->offeredBytes = transfer->totalSize();
    Active active;
    active.transfer = transfer;
    active.stall = std::make_shared<IdleWatch>([this, transferId] {
        qCInfo(lcReceive) << "transfer" << transferId << "received nothing for" << m_rules.stallTimeoutMs
                          << "ms";
        endEarly(transferId, QStringLiteral("stalled"), 408, "Request Timeout");
    });
    active.stall->start(m_rules.stallTimeoutMs);
    m_active.insert(transferId, active);
    m_order.append(transferId);
}

std::optional<WinActiveTransfer> UploadReceiver::snapshot(const QString& transferId) const {
    const auto it = m_active.constFind(transferId);
    if (it == m_active.constEnd()) return std::nullopt;
    return *it->transfer;
}

QString UploadReceiver::uniquePath(const QString& folder, const QString& name) const {
    return file_names::uniqueFilePath(folder, name, m_rules.numberPattern, [this](const QString& candidate) {
        if (m_reservedPaths.contains(candidate)) return true;
        // The temporary file of a running upload.
        return candidate.endsWith(kTmpSuffix) &&
               m_reservedPaths.contains(candidate.chopped(kTmpSuffix.size()));
    });
}

void UploadReceiver::forget(const QString& transferId) {
    const Active active = m_active.take(transferId);
    m_order.removeOne(transferId);
    // The watch may be the caller: let it finish its call first.
    if (active.stall) {
        active.stall->stop();
        QMetaObject::invokeMethod(
            this, [stall = active.stall] {}, Qt::QueuedConnection);
    }
}

void UploadReceiver::touch(const QString& transferId) {
    const auto it = m_active.constFind(transferId);
    if (it != m_active.constEnd()) it->stall->touch();
}

void UploadReceiver::abandon(const QString& transferId, const QString& reason) {
    endEarly(transferId, reason, 0, {});
}

void UploadReceiver::abandonAll() {
    for (const QString& id : QStringList(m_order))
        abandon(id);
}

void UploadReceiver::endEarly(const QString& transferId, const QString& reason, int status,
                              const QByteArray& body) {
    const auto it = m_active.constFind(transferId);
    if (it == m_active.constEnd()) return;
    const Active active = *it;
    active.transfer->cancelled = true;
    forget(transferId);
    for (const UploadPtr& upload : active.uploads) {
        const QByteArray answer = status == 0 ? cancelledBody() : body;
        const QByteArray type = status == 0 ? json_answer::kContentType : kText;
        if (upload->commit) {
            // All of its bytes arrived: it is kept, like the files stored before, once on disk.
            upload->respond(status == 0 ? 200 : status, type, answer);
            continue;
        }
        failUpload(upload, status == 0 ? 200 : status, type, answer);
    }
    if (reason.isEmpty()) return;
    const bool afterStorageFailure =
        reason == QLatin1String("sender_cancel") && active.transfer->storageFailed;
    m_endings.insert(active.transfer.get(),
                     {transferId, afterStorageFailure ? QStringLiteral("save_failed") : reason});
    reportEndOnceFlushed(active.transfer);
}

void UploadReceiver::reportEndOnceFlushed(const std::shared_ptr<WinActiveTransfer>& transfer) {
    // The report lists every file kept, so it waits for the files still being flushed.
    if (transfer->filesCommitting > 0) return;
    const auto ending = m_endings.find(transfer.get());
    if (ending == m_endings.end()) return;
    const Ending end = *ending;
    m_endings.erase(ending);
    Q_EMIT cancelled(TransferCancelledEvent{end.reason, end.transferId, transfer->savedPaths});
}

void UploadReceiver::tooLarge(const QString& transferId) {
    if (m_rules.tooLargeEndsTransfer) abandon(transferId, QStringLiteral("file_too_large"));
}

void UploadReceiver::handleUpload(const HttpServerRequestPtr& request) {
    // 1. The name as sent.
    const auto rawName = decodeUriComponent(request->pathParam("filename"));
    if (!rawName) {
        request->respond(500, kText, "Internal Server Error");
        return;
    }
    // 2. Only accepted transfers take uploads.
    const QString id = QString::fromUtf8(request->pathParam("transferId"));
    const auto found = m_active.constFind(id);
    if (found == m_active.constEnd() || found->transfer->cancelled) {
        request->respond(404, json_answer::kContentType,
                         json_answer::error(QStringLiteral("Transfer not found or cancelled")));
        return;
    }
    const auto transfer = found->transfer;
    // 3. A declared size over the limit is refused before any byte is read.
    const auto contentLength = request->contentLength();
    if (contentLength && *contentLength > quint64(m_rules.maxUploadBytes)) {
        tooLarge(id);
        request->respond(400, kText, "File too large");
        return;
    }
    // 4. A bare, harmless name.
    const QString cleanName = m_rules.cleanName(*rawName);
    if (cleanName.isEmpty()) {
        request->respond(400, kText, m_rules.invalidNameText);
        return;
    }
    // Only what the user accepted: an offered name, and no more bytes than offered for it.
    const auto offered = transfer->offeredSizes.constFind(*rawName);
    if (offered == transfer->offeredSizes.constEnd()) {
        request->respond(403, json_answer::kContentType,
                         json_answer::error(QStringLiteral("File not in the accepted offer")));
        return;
    }
    const qint64 allowed = *offered;
    if (contentLength && *contentLength > quint64(allowed)) {
        abandon(id, QStringLiteral("file_too_large"));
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
        request->respond(200, json_answer::kContentType,
                         json_answer::body({{"received", true}, {"duplicate", true}}));
        return;
    }

    // 6. Folder, unique final path, temporary file.
    const QString folder = m_rules.folder();
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        qCWarning(lcReceive) << "cannot create the save folder" << folder;
        transfer->storageFailed = true;
        request->respond(500, json_answer::kContentType,
                         json_answer::error(QStringLiteral("Cannot create the save folder")));
        return;
    }
    const QString finalPath = uniquePath(folder, cleanName);
    if (m_rules.checkContainment && !inside(folder, finalPath)) {
        request->respond(403, kText, {});
        return;
    }
    transfer->receivedNames.insert(*rawName);
    auto upload = std::make_shared<Upload>();
    upload->transferId = id;
    upload->transfer = transfer;
    upload->request = request;
    upload->rawName = *rawName;
    upload->cleanName = cleanName;
    upload->allowedBytes = std::min(allowed, m_rules.maxUploadBytes);
    m_reservedPaths.insert(finalPath);
    upload->reservedPath = finalPath;
    if (!upload->file->open(finalPath, PartialFile::Stale::remove, upload->allowedBytes)) {
        qCWarning(lcReceive) << "cannot create" << finalPath << upload->file->errorString();
        m_reservedPaths.remove(finalPath);
        storageFailure(upload);
        return;
    }
    m_active[id].uploads.append(upload);
    touch(id);
    upload->sinceProgress.start();

    // 7.–11. Stream the body into the temporary file.
    // A sender gone while its complete file is flushed loses nothing: the file is stored all the
    // same, and the transfer waits for its other files as usual.
    request->setAbortHandler([this, upload] {
        if (!upload->commit) failUpload(upload);
    });
    request->streamBody([this, upload](const char* data, qsizetype len) { receiveChunk(upload, data, len); },
                        [this, upload] { finishUpload(upload); });
}

void UploadReceiver::receiveChunk(const UploadPtr& upload, const char* data, qsizetype len) {
    if (upload->ended) return;
    WinActiveTransfer& transfer = *upload->transfer;
    if (transfer.cancelled) {
        failUpload(upload, 200, json_answer::kContentType, cancelledBody());
        return;
    }
    if (upload->bytes + len > upload->allowedBytes) {
        // More than the user agreed to, or than the limit: nothing of it is kept.
        const bool overOffer = upload->allowedBytes < m_rules.maxUploadBytes;
        qCInfo(lcReceive) << "upload" << upload->cleanName << "runs past"
                          << (overOffer ? "its offered size" : "the size limit");
        failUpload(upload, 400, kText, "File too large");
        if (overOffer)
            abandon(upload->transferId, QStringLiteral("file_too_large"));
        else
            tooLarge(upload->transferId);
        return;
    }
    if (!upload->file->append(data, len)) {
        qCWarning(lcReceive) << "cannot write" << upload->file->tmpPath() << upload->file->errorString();
        storageFailure(upload);
        return;
    }
    transfer.bytesReceived += len;
    upload->bytes += len;
    touch(upload->transferId);
    const bool first = upload->firstChunk && m_rules.progressAtEdges;
    if (first || upload->sinceProgress.elapsed() >= m_rules.progressIntervalMs) {
        // On a slow link the file still grows with every progress report.
        if (!upload->file->flush()) {
            storageFailure(upload);
            return;
        }
        raiseProgress(*upload, transfer.filesReceived);
        upload->sinceProgress.restart();
    }
    upload->firstChunk = false;
}

void UploadReceiver::finishUpload(const UploadPtr& upload) {
    if (upload->ended || upload->commit) return;
    const auto transfer = upload->transfer;
    if (transfer->cancelled) {
        failUpload(upload, 200, json_answer::kContentType, cancelledBody());
        return;
    }
    transfer->filesCommitting += 1;
    touch(upload->transferId);
    upload->commit =
        m_commits->submit(std::move(upload->file),
                          [this, upload](const DurableCommits::Ticket& job) { committed(upload, job); });
    const bool transferWaitsForMore =
        transfer->filesReceived + transfer->filesCommitting + transfer->duplicatesSettled <
        transfer->files.size();
    upload->answeredEarly = transferWaitsForMore && m_commits->unsynced() <= kMostUnsynced;
    if (upload->answeredEarly)
        upload->respond(200, json_answer::kContentType,
                        json_answer::body({{"received", true}, {"bytes", upload->bytes}}));
}

void UploadReceiver::committed(const UploadPtr& upload, const DurableCommits::Ticket& job) {
    if (upload->ended) {
        if (upload->releaseOnReport) {
            m_reservedPaths.remove(upload->reservedPath);
            upload->releaseOnReport = false;
        }
        return;
    }
    PartialFile& file = *job->file();
    bool ok = job->outcome() == DurableCommits::Outcome::stored;
    if (job->outcome() == DurableCommits::Outcome::nameTaken) {
        // Another program took the name meanwhile: the data is on disk, only the name changes.
        ok = file.moveToFinalName([this, &upload, &file] {
            const QString next = uniquePath(QFileInfo(file.finalPath()).absolutePath(), upload->cleanName);
            m_reservedPaths.insert(next);
            return next;
        }) == PartialFile::Move::moved;
    }
    if (ok) {
        stored(upload, file.finalPath());
        return;
    }
    qCWarning(lcReceive) << "cannot store" << upload->reservedPath << file.errorString();
    m_reservedPaths.remove(file.finalPath());
    upload->transfer->filesCommitting -= 1;
    upload->commit.reset();
    upload->file = std::make_unique<PartialFile>(); // the failed one left nothing behind
    upload->transfer->storageFailed = true;
    const QByteArray body = json_answer::error(file.errorString());
    if (!upload->answeredEarly) {
        failUpload(upload, 500, json_answer::kContentType, body);
    } else {
        // Its sender is past this file already: the transfer cannot complete any more.
        failUpload(upload);
        endEarly(upload->transferId, QStringLiteral("save_failed"), 500, body);
    }
    if (upload->transfer->cancelled) reportEndOnceFlushed(upload->transfer);
}

void UploadReceiver::stored(const UploadPtr& upload, const QString& finalPath) {
    const auto transfer = upload->transfer;
    upload->ended = true;
    transfer->filesCommitting -= 1;
    m_reservedPaths.remove(upload->reservedPath);
    m_reservedPaths.remove(finalPath);
    if (auto it = m_active.find(upload->transferId); it != m_active.end()) it->uploads.removeOne(upload);
    touch(upload->transferId);
    transfer->savedPaths.append(finalPath);
    transfer->filesReceived += 1;
    if (m_rules.progressAtEdges && !transfer->cancelled) raiseProgress(*upload, transfer->filesReceived - 1);
    completeIfDone(upload->transferId, transfer);
    if (transfer->cancelled) reportEndOnceFlushed(transfer);
    upload->respond(200, json_answer::kContentType,
                    json_answer::body({{"received", true}, {"bytes", upload->bytes}}));
}

void UploadReceiver::completeIfDone(const QString& transferId,
                                    const std::shared_ptr<WinActiveTransfer>& transfer) {
    // Only the transfer still registered under the id completes, and only once.
    const auto it = m_active.constFind(transferId);
    if (transfer->cancelled || it == m_active.constEnd() || it->transfer != transfer ||
        transfer->filesReceived + transfer->duplicatesSettled < transfer->files.size())
        return;
    forget(transferId);
    Q_EMIT completed(TransferCompleteEvent{transfer->files, transfer->savedPaths, transferId});
}

void UploadReceiver::failUpload(const UploadPtr& upload, int status, const QByteArray& type,
                                const QByteArray& body) {
    if (upload->ended) return;
    WinActiveTransfer& transfer = *upload->transfer;
    if (const auto commit = std::exchange(upload->commit, nullptr)) {
        // Complete and being flushed: it goes unless it already has its final name.
        QString finalPath;
        switch (m_commits->withdraw(commit, &finalPath)) {
        case DurableCommits::Withdrawal::stored:
            stored(upload, finalPath);
            upload->respond(status, type, body);
            return;
        case DurableCommits::Withdrawal::removing:
            upload->releaseOnReport = true;
            break;
        case DurableCommits::Withdrawal::removed:
            m_reservedPaths.remove(upload->reservedPath);
            break;
        }
        transfer.filesCommitting -= 1;
    } else {
        m_reservedPaths.remove(upload->reservedPath);
        upload->file->discard();
    }
    upload->ended = true;
    transfer.bytesReceived -= upload->bytes;
    // Nothing was stored: a later upload of this name may still bring it.
    transfer.receivedNames.remove(upload->rawName);
    if (auto it = m_active.find(upload->transferId); it != m_active.end()) it->uploads.removeOne(upload);
    if (status != 0) upload->respond(status, type, body);
}

void UploadReceiver::storageFailure(const UploadPtr& upload) {
    upload->transfer->storageFailed = true;
    failUpload(upload, 500, json_answer::kContentType, json_answer::error(upload->file->errorString()));
}

void UploadReceiver::raiseProgress(const Upload& upload, int fileIndex) {
    const WinActiveTransfer& t = *upload.transfer;
    Q_EMIT progress(ReceiveProgress{t.bytesReceived, t.offeredBytes, fileIndex, int(t.files.size()),
                                    upload.cleanName, upload.transferId});
}

} // namespace lumaro
