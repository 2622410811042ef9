/*
 * Carries one accepted receive from the server's events to a final ending. Events matching the
 * transfer id update the figures; completion queues the stored paths, and after a short pause the
 * files are filed one per event-loop turn, the history is written and the ending is set. A
 * cancellation skips the queue: it files what was stored and ends at once. Once m_completed is
 * set, later progress, cancel events and user cancels are ignored, while flush can still run the
 * remaining filing synchronously.
 */
#include "core/transfer/local_incoming_transfer.h"

#include "core/util/log_categories.h"

#include <algorithm>
#include <QFileInfo>
#include <QTimer>

namespace lumaro {

LocalIncomingTransfer::LocalIncomingTransfer(const IncomingTransferRequest& request,
                                             LocalServerService* server, Deps deps, QObject* parent)
    : QObject(parent), m_server(server), m_d(std::move(deps)), m_transferId(request.transferId),
      m_senderName(request.senderName), m_files(request.files), m_totalBytes(request.totalSize()),
      m_totalFiles(int(request.files.size())) {
    m_stopwatch.start();
    // Without a server nothing is connected, and the object moves only when its event handlers are
    // called directly.
    if (!server) return;
    const QString id = m_transferId;
    // The signal is not specific to one transfer, so the id decides. Passing this as context drops
    // the connection when the object is destroyed.
    connect(server, &LocalServerService::onReceiveProgress, this, [this, id](const ReceiveProgress& p) {
        if (p.transferId == id) onProgress(p);
    });
    connect(server, &LocalServerService::onTransferComplete, this,
            [this, id](const TransferCompleteEvent& e) {
                if (e.transferId == id) onComplete(e);
            });
    connect(server, &LocalServerService::onTransferCancelled, this,
            [this, id](const TransferCancelledEvent& e) {
                if (e.transferId == id) onCancelled(e);
            });
}

double LocalIncomingTransfer::bytesPerSecond() const {
    const double seconds = elapsedMs() / 1000.0;
    // An average since acceptance, not a momentary rate: 5,000,000 bytes after 2000 ms give
    // 2,500,000. Once the time is frozen the figure no longer decays.
    return seconds > 0 ? double(m_bytesReceived) / seconds : 0.0;
}

qint64 LocalIncomingTransfer::elapsedMs() const {
    return m_elapsedMs >= 0 ? m_elapsedMs : m_stopwatch.elapsed();
}

bool LocalIncomingTransfer::allFiled() const {
    // An empty list counts as all filed, so a completed transfer that stored no paths ends as
    // received.
    for (const auto& r : m_filed)
        if (!r) return false;
    return true;
}

QString LocalIncomingTransfer::message() const {
    if (!m_ending) return {};
    const bool text = m_files.size() == 1 && m_files.first().type == QLatin1String("text/plain");
    // The count falls back to the offered files when filing produced no results, for example after
    // a cancel before the first file was stored.
    return transfer_endings::message(*m_ending, text, false,
                                     int(m_filed.isEmpty() ? m_files.size() : m_filed.size()));
}

void LocalIncomingTransfer::onProgress(const ReceiveProgress& p) {
    if (m_completed || finished()) return;
    m_bytesReceived = p.bytesReceived;
    m_totalBytes = p.totalBytes;
    m_fileIndex = p.fileIndex;
    m_totalFiles = p.totalFiles;
    m_currentFileName = p.currentFileName;
    Q_EMIT changed();
}

void LocalIncomingTransfer::onComplete(const TransferCompleteEvent& event) {
    if (m_completed || finished()) return;
    m_completed = true;
    m_totalBytes = totalSizeOf(event.files);
    m_bytesReceived = m_totalBytes;
    // The index is zero-based, so 3 files end at 2; the lower bound keeps it at 0 when the count
    // is 0.
    m_fileIndex = qMax(0, m_totalFiles - 1);
    // Frozen before the pause and the filing, so neither lowers the reported speed.
    m_elapsedMs = m_stopwatch.elapsed();
    m_toSave = event.savedPaths;
    Q_EMIT changed();
    // The phase stays receiving during the pause; m_completed is what tells this state from a
    // running receive.
    QTimer::singleShot(m_d.savingDelayMs, this, &LocalIncomingTransfer::startSaving);
}

void LocalIncomingTransfer::startSaving() {
    // A flush during the pause has already moved the phase on, and this late timer must then do
    // nothing.
    if (m_phase != Phase::receiving) return;
    m_phase = Phase::saving;
    m_saveTotal = int(m_toSave.size());
    Q_EMIT changed();
    // One file per turn of the loop, so that the count moves while a large file is moved.
    QTimer::singleShot(0, this, &LocalIncomingTransfer::fileOne);
}

void LocalIncomingTransfer::fileOne() {
    if (finished()) return;
    // The empty queue is noticed one turn after the last file, so two files take three turns and
    // the last count is announced before the ending.
    if (m_toSave.isEmpty()) return finishSaving();
    file(m_toSave.takeFirst());
    Q_EMIT changed();
    QTimer::singleShot(0, this, &LocalIncomingTransfer::fileOne);
}

void LocalIncomingTransfer::file(const QString& path) {
    std::optional<FileSaveResult> result = m_d.saveFile ? m_d.saveFile(path) : std::nullopt;
    // A result without a saved path counts as a failure, just like no result.
    if (result && result->savedPath.isEmpty()) result.reset();
    if (!result) qCWarning(lcReceive) << "could not file" << QFileInfo(path).fileName();
    // A failed file still adds an empty entry. This keeps m_filed and m_filedFrom aligned by
    // index, and the history relies on the same positions to look up offered sizes.
    m_filed << result;
    m_filedFrom << path;
}

void LocalIncomingTransfer::finishSaving() {
    if (finished()) return;
    // Written now, whoever shows it: a finished transfer is never lost.
    try {
        // With no file filed there is nothing to record, so the history is not even asked for.
        const bool any =
            std::any_of(m_filed.begin(), m_filed.end(), [](const auto& r) { return r.has_value(); });
        if (m_d.history && any)
            m_recorded = m_d.history().recordReceive(m_senderName, m_filed, m_files, m_totalBytes);
    } catch (const std::exception& e) {
        // A failed record is logged and goes no further, so the transfer still reaches its ending.
        qCWarning(lcReceive) << "recording the receive failed:" << e.what();
    }
    // One unfiled file is enough for saveFailed, even when the others were filed and recorded.
    finish(allFiled() ? IncomingEnding::received : IncomingEnding::saveFailed);
}

void LocalIncomingTransfer::onCancelled(const TransferCancelledEvent& event) {
    if (m_completed || finished()) return;
    m_elapsedMs = m_stopwatch.elapsed();
    // Files stored before the end are kept, as the desktop keeps them, rather than left behind
    // in the temporary folder.
    for (const QString& path : event.savedPaths)
        file(path);
    m_cancelReason = event.reason;
    // A cancel asked for here wins over whatever reason the server gives; "stopped" is treated as
    // the receiver's side as well.
    if (m_ownCancel || event.reason == QLatin1String("stopped"))
        finish(IncomingEnding::receiverCancelled);
    else
        finish(transfer_endings::ofServerReason(event.reason));
}

void LocalIncomingTransfer::cancelByUser() {
    if (m_completed || finished()) return;
    // Set before the server is called, so that a cancel event delivered during that call is
    // already attributed to the user. The ending itself comes through onCancelled.
    m_ownCancel = true;
    if (m_server) m_server->cancelReceive(m_transferId);
}

void LocalIncomingTransfer::flush() {
    if (finished()) return;
    if (!m_completed) {
        TransferCancelledEvent stopped{QStringLiteral("stopped"), m_transferId, {}};
        // The server still knows which files of the running transfer are complete; their paths are
        // passed on so that onCancelled files them.
        if (m_server)
            if (const auto active = m_server->activeTransfer(m_transferId))
                stopped.savedPaths = active->savedPaths;
        onCancelled(stopped);
        return;
    }
    // Flushed during the pause: this does the work of startSaving, which will find the phase
    // changed when its timer fires.
    if (m_phase == Phase::receiving) {
        m_phase = Phase::saving;
        m_saveTotal = int(m_toSave.size());
        Q_EMIT changed();
    }
    // If filing was under way, this takes over the rest of the same queue; the pending fileOne
    // then sees a finished transfer and returns.
    while (!m_toSave.isEmpty())
        file(m_toSave.takeFirst());
    finishSaving();
}

void LocalIncomingTransfer::finish(IncomingEnding ending) {
    if (finished()) return;
    if (m_elapsedMs < 0) m_elapsedMs = m_stopwatch.elapsed();
    m_phase = Phase::finished;
    // Phase and ending are both set before the signals, so slots can read the result and its
    // message.
    m_ending = ending;
    Q_EMIT changed();
    Q_EMIT ended();
}

} // namespace lumaro
