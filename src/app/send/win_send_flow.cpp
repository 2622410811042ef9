#include "send/win_send_flow.h"

#include "app_state.h"
#include "history/win_history_notifier.h"
#include "history/win_history_writers.h"
#include "send/folder_expansion.h"
#include "send/win_request_notifier.h"
#include "send/win_selection_notifier.h"
#include "send/win_upload_notifier.h"
#include "shell/win_snack.h"

namespace lumaro {

WinSendFlow::WinSendFlow(QObject* parent) : QObject(parent) {
    if (AppState* s = AppState::global())
        m_h = {s->winRequest(),        s->winUpload(),  s->winSelection(),
               s->winSelectedDevice(), s->winHistory(), s->winHideHistory()};
}

WinSendFlow::WinSendFlow(Holders holders, QObject* parent) : QObject(parent), m_h(holders) {}

void WinSendFlow::setView(QQuickItem* v) {
    m_view = v;
    Q_EMIT viewChanged();
}

bool WinSendFlow::viewGone() const {
    return !m_view || !m_view->window();
}

void WinSendFlow::info(const QString& message) {
    WinSnack::instance()->showInfo(m_view, message);
}

void WinSendFlow::result(const QString& message, bool success) {
    WinSnack::instance()->showResult(m_view, message, success);
}

void WinSendFlow::start() {
    if (m_running || !m_h.request || !m_h.selection || !m_h.chosen) return;
    const auto peer = m_h.chosen->device();
    const auto stored = m_h.selection->selection();
    if (!peer || !stored || stored->isEmpty()) return;
    m_peer = *peer;
    m_stored = *stored;
    m_sending = m_stored;

    // 1. A folder travels as its files, under their bare names.
    if (m_stored.type == WinSelectionType::folder) {
        const FolderExpansion expanded = expandFolders(m_stored.folders);
        if (viewGone()) return;
        if (const auto stop = expanded.stopMessage()) {
            info(*stop);
            return;
        }
        m_sending = WinSelectedItem::ofFiles(expanded.files);
    }
    // 2. Every file must still have a path.
    if (m_sending.type == WinSelectionType::files && m_sending.files) {
        for (const WinPickedFile& f : *m_sending.files) {
            if (f.path.isEmpty()) {
                info(QStringLiteral("File path unavailable for \"%1\". Please re-select files.").arg(f.name));
                return;
            }
        }
    }
    // 3. Offer, and wait in the dialog.
    m_running = true;
    Q_EMIT runningChanged();
    m_step = Step::Offering;
    m_h.request->send(m_peer, m_sending);
    Q_EMIT requestDialogRequested(QVariant::fromValue(m_peer), QVariant::fromValue(m_sending));
}

void WinSendFlow::requestDialogClosed() {
    if (m_step != Step::Offering) return;
    if (viewGone()) {
        finish();
        return;
    }
    // 4. Anything but an acceptance ends here.
    const WinRequestState offer = m_h.request->state();
    if (!offer.outcome || *offer.outcome != WinTransferOutcome::accepted) {
        result(offer.messageText(), false);
        m_h.request->reset();
        finish();
        return;
    }
    // 5. Accepted: upload under the overlay.
    const QString transferId = offer.transferIdText();
    m_h.request->reset();
    m_step = Step::Uploading;
    if (m_sending.type == WinSelectionType::text) {
        m_h.upload->startTextUpload(m_peer, m_sending.name.value_or(QStringLiteral("text_message.txt")),
                                    m_sending.textValue(), transferId);
    } else {
        QStringList names, paths;
        QList<qint64> sizes;
        for (const WinPickedFile& f : m_sending.files.value_or(QList<WinPickedFile>())) {
            names << f.name;
            paths << f.path;
            sizes << f.size;
        }
        m_h.upload->startUpload(m_peer, names, paths, sizes, transferId);
    }
    Q_EMIT uploadOverlayRequested(QVariant::fromValue(m_peer));
}

void WinSendFlow::uploadOverlayClosed() {
    if (m_step != Step::Uploading) return;
    if (viewGone()) {
        finish();
        return;
    }
    // 6. Report.
    const WinUploadState upload = m_h.upload->state();
    const bool success = upload.success;
    const QString message = success && m_stored.type == WinSelectionType::folder
                                ? QString::fromLatin1(kFolderSent)
                                : upload.messageText();
    result(message, success);
    // 7. Record what was sent.
    if (success && m_h.history && m_h.hideHistory) {
        SentTransferRecord record;
        record.deviceName = m_peer.name;
        if (m_stored.type == WinSelectionType::text) {
            record.kind = SentTransferRecord::Kind::text;
            record.text = m_stored.textValue();
        } else {
            record.kind = m_stored.type == WinSelectionType::folder ? SentTransferRecord::Kind::folder
                                                                    : SentTransferRecord::Kind::files;
            record.folderName = m_stored.folderName();
            for (const WinPickedFile& f : m_sending.files.value_or(QList<WinPickedFile>()))
                record.files.append({f.name, f.size});
        }
        writeSentHistory(*m_h.history, *m_h.hideHistory, record);
    }
    // 8.
    m_h.upload->reset();
    finish();
}

void WinSendFlow::finish() {
    m_step = Step::Idle;
    if (m_running) {
        m_running = false;
        Q_EMIT runningChanged();
    }
}

} // namespace lumaro
