/*
 * Runs one send as two steps, the offer and then the upload, and records it when it succeeds. Both
 * steps happen in notifiers passed in by reference; this class starts them and reads their state
 * on each change, with its own phase deciding which changes matter. It keeps two selections: the
 * stored one, which names and classifies the send, and the sending one from prepare, in which
 * folders are expanded to files. Refusals, failures and successes all end in finish.
 */
#include "core/transfer/outgoing_transfer.h"

#include "core/history/win_history_notifier.h"
#include "core/history/win_history_writers.h"
#include "core/identity/known_devices.h"
#include "core/send/folder_expansion.h"
#include "core/send/win_transfer_request_service.h"
#include "core/util/log_categories.h"

namespace lumaro {

// Returns what can actually be sent and leaves the stored selection untouched. An empty result
// means the send must not start; the reason goes to stopMessage, which may be null.
std::optional<WinSelectedItem> OutgoingTransfer::prepare(const WinSelectedItem& stored,
                                                         QString* stopMessage) {
    WinSelectedItem sending = stored;
    if (stored.type == WinSelectionType::folder) {
        const FolderExpansion expanded = expandFolders(stored.folders);
        if (const auto stop = expanded.stopMessage()) {
            if (stopMessage) *stopMessage = *stop;
            return std::nullopt;
        }
        sending = WinSelectedItem::ofFiles(expanded.files);
    }
    if (sending.type == WinSelectionType::files && sending.files) {
        for (const PickedFile& f : *sending.files) {
            // One file without a path rejects the whole selection, so nothing is offered that
            // could not be uploaded afterwards.
            if (f.path.isEmpty()) {
                if (stopMessage)
                    *stopMessage = QStringLiteral("File path unavailable for \"%1\". Please re-select files.")
                                       .arg(f.name);
                return std::nullopt;
            }
        }
    }
    return sending;
}

OutgoingTransfer::OutgoingTransfer(WinRequestNotifier& request, WinUploadNotifier& upload, LocalDevice peer,
                                   WinSelectedItem stored, WinSelectedItem sending, TransferRecorder recorder,
                                   QObject* parent)
    : QObject(parent), m_request(request), m_uploads(upload), m_peer(std::move(peer)),
      m_stored(std::move(stored)), m_sending(std::move(sending)), m_recorder(recorder) {
    connect(&m_request, &WinRequestNotifier::stateChanged, this, &OutgoingTransfer::onRequest);
    connect(&m_uploads, &WinUploadNotifier::stateChanged, this, &OutgoingTransfer::onUpload);
}

void OutgoingTransfer::start() {
    if (m_phase != Phase::ready) return;
    // The phase changes before the request is sent, because onRequest ignores changes outside
    // offering and the first may arrive during the call.
    m_phase = Phase::offering;
    m_clock.start();
    Q_EMIT changed();
    m_request.send(m_peer, m_sending);
}

void OutgoingTransfer::cancel() {
    // Remembered even if the offer is accepted before the cancel takes effect; startUpload checks
    // it. The phase is not changed here: the ending arrives through the notifier's state.
    m_cancelled = true;
    if (m_phase == Phase::offering)
        m_request.cancelRequest();
    else if (m_phase == Phase::uploading)
        m_uploads.cancelUpload();
}

void OutgoingTransfer::onRequest() {
    const WinRequestState& s = m_request.state();
    // The notifier also signals intermediate states, and changes after the offer phase no longer
    // concern this step.
    if (m_phase != Phase::offering || s.phase != WinRequestPhase::done) return;
    m_offerMs = m_clock.elapsed();
    // Any outcome other than accepted ends the send with the request's own text, and no upload is
    // started.
    if (s.outcome != WinTransferOutcome::accepted) {
        finish(s.messageText(), false);
        return;
    }
    m_accepted = true;
    // The upload needs this id to refer to the accepted offer, so it is stored before startUpload.
    m_transferId = s.transferIdText();
    startUpload();
}

void OutgoingTransfer::startUpload() {
    m_phase = Phase::uploading;
    // The clock restarts so that both steps are timed separately: 4 s until acceptance and 10 s of
    // upload give 4000 and 10000 ms, not 14000.
    m_clock.restart();
    Q_EMIT changed();
    // Text goes up as a value with a name, falling back to a default name; everything else goes up
    // as a list of files.
    if (m_sending.type == WinSelectionType::text) {
        m_uploads.startTextUpload(
            m_peer, m_sending.name.value_or(QString::fromLatin1(WinTransferRequestService::kDefaultTextName)),
            m_sending.textValue(), m_transferId);
    } else {
        m_uploads.startUpload(m_peer, m_sending.files.value_or(QList<PickedFile>()), m_transferId);
    }
    // Accepted while our cancel was on its way: the receiver now waits for files, and the
    // upload's cancel notice is what tells it.
    if (m_cancelled && m_phase == Phase::uploading) m_uploads.cancelUpload();
}

void OutgoingTransfer::onUpload() {
    if (m_phase != Phase::uploading) return;
    const WinUploadState& s = m_uploads.state();
    // Idle is neither progress nor an ending, so it must not overwrite the last upload state.
    if (s.phase == WinUploadPhase::idle) return;
    m_lastUpload = s;
    if (s.phase != WinUploadPhase::done) {
        Q_EMIT changed();
        return;
    }
    m_uploadMs = m_clock.elapsed();
    // Taken from the stored selection, because by now the folder has been expanded into files. A
    // folder success gets its own text; failures keep the upload's message.
    const bool folder = m_stored.type == WinSelectionType::folder;
    finish(s.success && folder ? QString::fromLatin1(kFolderSent) : s.messageText(), s.success);
}

void OutgoingTransfer::finish(const QString& message, bool success) {
    // The first ending stands, which also keeps the record and the finished signal from being
    // repeated.
    if (m_phase == Phase::finished) return;
    m_phase = Phase::finished;
    m_success = success;
    m_message = message;
    qCInfo(lcTransfer) << "send to" << m_peer.address << (success ? "succeeded" : "ended:") << message;
    // Written now, not when somebody closes a summary: a finished send is never lost.
    if (success) record();
    Q_EMIT changed();
    Q_EMIT finished();
}

void OutgoingTransfer::record() {
    // Remembering the peer comes before the history check and does not depend on it, but it needs
    // a fingerprint.
    if (m_recorder.knownDevices && m_peer.fingerprint)
        m_recorder.knownDevices->remember(m_peer.name, *m_peer.fingerprint);
    // Both pointers are required, since the hide setting is handed to the writer together with the
    // history.
    if (!m_recorder.history || !m_recorder.hideHistory) return;
    SentTransferRecord record;
    record.deviceName = m_peer.name;
    record.kind = m_stored.type == WinSelectionType::folder ? SentTransferRecord::Kind::folder
                  : m_stored.type == WinSelectionType::text ? SentTransferRecord::Kind::text
                                                            : SentTransferRecord::Kind::files;
    record.folderName = m_stored.folderName();
    record.text = m_stored.textValue();
    // Kind and folder name come from the stored selection but files from the sent one, so a
    // folder's record lists the files it was expanded to. Without a file list the record's list
    // stays empty.
    for (const PickedFile& f : m_sending.files.value_or(QList<PickedFile>()))
        record.files.append({f.name, f.size});
    m_recorded = writeSentHistory(*m_recorder.history, *m_recorder.hideHistory, record);
}

} // namespace lumaro
