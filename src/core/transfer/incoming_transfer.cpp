/*
 * Carries one offer through its phases, offered, receiving and finished, and tells presenters
 * through signals. accept() registers the transfer with the server, whose events then move the
 * progress fields. Declines, cancels, the deadline and completion all lead to finish(), which lets
 * only the first ending count. On success finish() writes the record before it emits anything.
 */
#include "core/transfer/incoming_transfer.h"

#include "core/history/win_history_notifier.h"
#include "core/history/win_history_writers.h"
#include "core/identity/known_devices.h"
#include "core/net/cancel_notice.h"
#include "core/util/log_categories.h"

namespace lumaro {

IncomingTransfer::IncomingTransfer(WinLocalServerService& server, WinIncomingTransferRequestPtr offer,
                                   TransferRecorder recorder, Options options, bool listen, QObject* parent)
    : QObject(parent), m_server(server), m_offer(std::move(offer)), m_recorder(recorder), m_options(options),
      m_secondsLeft(options.answerSeconds) {
    qRegisterMetaType<TransferCue>();
    // The deadline counts ticks, not time: with answerSeconds 3 the counter goes 2, 1, 0 and the
    // third tick declines.
    m_deadline.setInterval(m_options.tickMs);
    connect(&m_deadline, &QTimer::timeout, this, &IncomingTransfer::tick);
    m_deadline.start();
    if (listen) {
        connect(&server, &WinLocalServerService::onReceiveProgress, this, &IncomingTransfer::onProgress);
        connect(&server, &WinLocalServerService::onTransferComplete, this, &IncomingTransfer::onComplete);
        connect(&server, &WinLocalServerService::onTransferCancelled, this, &IncomingTransfer::onCancelled);
        connect(&server, &WinLocalServerService::onRemotePendingCancel, this,
                &IncomingTransfer::onRemoteCancel);
    }
    // After the creator has connected to us.
    QMetaObject::invokeMethod(
        this, [this] { Q_EMIT cue(TransferCue::incoming); }, Qt::QueuedConnection);
}

IncomingTransfer::~IncomingTransfer() = default;

bool IncomingTransfer::isFolder() const {
    return m_offer->transferKind == std::optional<QString>(QStringLiteral("folder"));
}

// Goes by the declared type alone, so a single text file counts as text too.
bool IncomingTransfer::isText() const {
    return m_offer->files.size() == 1 && m_offer->files.first().type == QLatin1String("text/plain");
}

// Runs on the live stopwatch while receiving and on the frozen duration afterwards; before
// acceptance that is 0 and so is the speed. 10485760 bytes in 2000 ms give 5.0.
double IncomingTransfer::speed() const {
    const qint64 ms =
        m_phase == Phase::receiving && m_stopwatch.isValid() ? m_stopwatch.elapsed() : m_elapsedMs;
    return ms > 0 ? double(m_bytesReceived) / (double(ms) / 1000.0) / 1048576.0 : 0.0;
}

void IncomingTransfer::tick() {
    if (m_phase != Phase::offered) return m_deadline.stop();
    --m_secondsLeft;
    Q_EMIT changed();
    if (m_secondsLeft < 1) {
        qCInfo(lcTransfer) << "offer" << transferId() << "unanswered: declined";
        decline();
    }
}

void IncomingTransfer::accept() {
    if (m_phase != Phase::offered) return;
    m_offer->accept();
    // The decision is read back because accept() does not override one already made.
    if (m_offer->decision != std::optional<bool>(true)) {
        // Withdrawn by its sender just before the click: there is nothing left to receive.
        finish(QString::fromLatin1(kCancelledBySender), false);
        return;
    }
    // Registered only once the acceptance holds, so a withdrawn offer never reaches the server as
    // accepted.
    m_server.registerAcceptedTransfer(m_offer);
    m_deadline.stop();
    m_stopwatch.start();
    m_phase = Phase::receiving;
    // Taken from the offer so that presenters have totals and a name before the first progress
    // event, which replaces them.
    m_totalBytes = m_offer->totalSize();
    m_totalFiles = int(m_offer->files.size());
    m_fileName = m_offer->files.isEmpty() ? QString() : m_offer->files.first().name;
    Q_EMIT changed();
}

void IncomingTransfer::decline() {
    if (m_phase == Phase::finished) return;
    m_offer->decline();
    // Needed because a decline is also allowed while receiving, when there is an upload to stop. A
    // cancel event that comes back after finish() is ignored by onCancelled().
    m_server.cancelActiveTransfer(m_offer->transferId);
    finish(QString::fromLatin1(kDeclined), false);
}

void IncomingTransfer::stop() {
    // Checked here as well as in decline(): otherwise stopping a finished transfer would still
    // send its sender a cancel.
    if (m_phase == Phase::finished) return;
    decline();
    if (!m_offer->senderAddress.isEmpty()) sendRemoteCancel();
}

void IncomingTransfer::sendRemoteCancel() {
    // Parented to the server, which outlives this session: the notice goes on after it ends.
    cancel_notice::send(m_offer->senderAddress, m_options.remoteCancelPort,
                        m_offer->senderFingerprint.value_or(QString()), m_offer->transferId,
                        m_options.remoteCancelConnectTimeoutMs, 2 * m_options.remoteCancelConnectTimeoutMs,
                        &m_server);
}

void IncomingTransfer::onProgress(const ReceiveProgress& p) {
    // A late event must not overwrite the final numbers once the transfer has finished.
    if (m_phase != Phase::receiving || p.transferId != transferId()) return;
    m_bytesReceived = p.bytesReceived;
    m_totalBytes = p.totalBytes;
    m_fileIndex = p.fileIndex;
    m_totalFiles = p.totalFiles;
    m_fileName = p.currentFileName;
    Q_EMIT changed();
}

void IncomingTransfer::onComplete(const TransferCompleteEvent& e) {
    if (m_phase != Phase::receiving || e.transferId != transferId()) return;
    // Stored before finish(), because record() puts these paths into the history.
    m_savedPaths = e.savedPaths;
    m_totalBytes = totalSizeOf(e.files);
    // Set to the full size, so the display ends complete even if the last progress event fell
    // short of it.
    m_bytesReceived = m_totalBytes;
    m_totalFiles = int(e.files.size());
    // Judged by the files that arrived, while isText() looks at those offered.
    const bool text = e.files.size() == 1 && e.files.first().type == QLatin1String("text/plain");
    const QString message =
        transfer_endings::message(IncomingEnding::received, text, isFolder(), int(e.files.size()));
    finish(message, true);
}

void IncomingTransfer::onCancelled(const TransferCancelledEvent& e) {
    // Valid both before and after acceptance; the server's reason picks the message.
    if (m_phase == Phase::finished || e.transferId != transferId()) return;
    finish(transfer_endings::message(transfer_endings::ofServerReason(e.reason)), false);
}

void IncomingTransfer::onRemoteCancel(const QString& id) {
    // Matters only while the question is open; a cancel during the receive comes through
    // onCancelled().
    if (m_phase != Phase::offered || id != transferId()) return;
    finish(QString::fromLatin1(kCancelledBySender), false);
}

void IncomingTransfer::finish(const QString& message, bool success) {
    if (m_phase == Phase::finished) return;
    m_deadline.stop();
    // Read before the stopwatch is invalidated, since speed() needs it later. A transfer that was
    // never accepted has no running stopwatch and gets 0.
    m_elapsedMs = m_stopwatch.isValid() ? m_stopwatch.elapsed() : 0;
    m_stopwatch.invalidate();
    m_phase = Phase::finished;
    m_success = success;
    m_message = message;
    // Written now, not when somebody closes a summary: a finished transfer is never lost.
    if (success) record();
    Q_EMIT changed();
    if (success) Q_EMIT cue(TransferCue::complete);
    Q_EMIT finished();
}

void IncomingTransfer::record() {
    // Only a certificate the sender proved: a declared one may be anybody's.
    if (m_recorder.knownDevices && !m_offer->provenFingerprint.isEmpty())
        m_recorder.knownDevices->remember(m_offer->senderName, m_offer->provenFingerprint);
    // Stands after the device step, so the sender is remembered even when no history is kept. Both
    // pointers are needed, as both are dereferenced below.
    if (!m_recorder.history || !m_recorder.hideHistory) return;
    ReceivedTransferRecord record;
    // Names, sizes and types are those of the offer; only the saved paths come from the completion
    // event.
    for (const TransferFileInfo& f : m_offer->files)
        record.files.append({f.name, f.size, f.type});
    record.isFolder = isFolder();
    record.folderName = m_offer->folderName.value_or(QString());
    record.senderName = m_offer->senderName;
    record.savedPaths = m_savedPaths;
    m_recorded = writeReceivedHistory(*m_recorder.history, *m_recorder.hideHistory, record);
}

} // namespace lumaro
