/*
 * Drives one send through its stages: start() checks the holders and the selection, may stop for
 * an identity question, and begin() creates the session that does the work. From then on the
 * session's changed signal moves the stage forward through onSessionChanged(). The end passes
 * through conclude(), which shows the result, and finish(), which lets go of the session and
 * returns to idle. m_stage and m_overlayOpen decide which signals and calls still count, so they
 * are set before the view is told.
 */
#include "app/send/win_send_flow.h"

#include "app/app_state.h"
#include "app/shell/win_snack.h"
#include "core/discovery/trusted_names.h"
#include "core/identity/known_devices.h"
#include "core/send/win_request_notifier.h"
#include "core/send/win_selection_notifier.h"
#include "core/transfer/transfer_stage.h"
#include "core/transfer/win_upload_notifier.h"

namespace lumaro {

WinSendFlow::WinSendFlow(QObject* parent) : QObject(parent) {
    if (AppState* s = AppState::global())
        m_h = {s->winRequest(), s->winUpload(),      s->winSelection(), s->winSelectedDevice(),
               s->winHistory(), s->winHideHistory(), s->knownDevices(), s->trustedNames()};
}

WinSendFlow::WinSendFlow(Holders holders, QObject* parent) : QObject(parent), m_h(holders) {}

void WinSendFlow::setView(QQuickItem* v) {
    m_view = v;
    Q_EMIT viewChanged();
}

// The QPointer turns null when the item is destroyed; an item that has been taken out of its
// window counts as gone too.
bool WinSendFlow::viewGone() const {
    return !m_view || !m_view->window();
}

void WinSendFlow::info(const QString& message) {
    WinSnack::instance()->showInfo(m_view, message);
}

void WinSendFlow::result(const QString& message, bool success) {
    WinSnack::instance()->showResult(m_view, message, success);
}

QVariant WinSendFlow::upload() const {
    return QVariant::fromValue(m_session ? m_session->upload() : WinUploadState{});
}

int WinSendFlow::uploadStage() const {
    if (!m_session) return int(TransferStage::waiting);
    // Done only once the session has ended, so whoever follows this stage reads a final result.
    if (m_session->phase() == OutgoingTransfer::Phase::finished) return int(TransferStage::done);
    return m_session->upload().isUploading() ? int(TransferStage::active) : int(TransferStage::waiting);
}

bool WinSendFlow::uploadSuccess() const {
    return m_session && m_session->success();
}

void WinSendFlow::setStage(Stage s) {
    if (s == m_stage) return;
    // running() is derived from m_stage, so it has to be read before the change. Going from
    // offering to uploading emits stageChanged alone; idle to offering emits both signals.
    const bool wasRunning = running();
    m_stage = s;
    Q_EMIT stageChanged();
    if (wasRunning != running()) Q_EMIT runningChanged();
}

void WinSendFlow::start() {
    if (running() || !m_h.request || !m_h.upload || !m_h.selection || !m_h.chosen) return;
    const auto peer = m_h.chosen->device();
    const auto stored = m_h.selection->selection();
    if (!peer || !stored || stored->isEmpty()) return;
    QString stop;
    const auto sending = OutgoingTransfer::prepare(*stored, &stop);
    if (viewGone()) return;
    if (!sending) {
        info(stop);
        return;
    }
    if (m_h.trustedNames) {
        if (const auto change = m_h.trustedNames->changeFor(*peer)) {
            // The copies make sure the answer sends exactly what was asked about, even if the
            // selection changes meanwhile. They are stored before the signal, since a view may
            // answer from inside it.
            m_confirming = Pending{*peer, *stored, *sending};
            setStage(Stage::confirming);
            Q_EMIT identityChangeConfirmRequested(peer->name, change->before, change->now);
            return;
        }
    }
    begin(*peer, *stored, *sending);
}

void WinSendFlow::identityChangeAnswered(bool send) {
    if (!m_confirming) return;
    // Copied out first because reset() destroys the stored value. With it cleared, a second answer
    // is ignored.
    const Pending p = *m_confirming;
    m_confirming.reset();
    if (!send || viewGone()) return finish();
    begin(p.peer, p.stored, p.sending);
}

void WinSendFlow::begin(const LocalDevice& peer, const WinSelectedItem& stored,
                        const WinSelectedItem& sending) {
    m_session =
        std::make_unique<OutgoingTransfer>(*m_h.request, *m_h.upload, peer, stored, sending,
                                           TransferRecorder{m_h.history, m_h.hideHistory, m_h.knownDevices});
    // Connected, and the stage set, before start(): a change reported while the session starts
    // would otherwise be missed or ignored.
    connect(m_session.get(), &OutgoingTransfer::changed, this, &WinSendFlow::onSessionChanged);
    m_overlayOpen = false;
    setStage(Stage::offering);
    Q_EMIT requestDialogRequested(QVariant::fromValue(peer), QVariant::fromValue(sending));
    m_session->start();
}

void WinSendFlow::cancel() {
    // The stage isn't touched here; it follows when the session reports its end. While the
    // identity question is open there is no session, so this does nothing.
    if (m_session) m_session->cancel();
}

void WinSendFlow::onSessionChanged() {
    if (!m_session) return;
    const auto phase = m_session->phase();
    if (m_stage == Stage::offering) {
        if (phase != OutgoingTransfer::Phase::uploading && phase != OutgoingTransfer::Phase::finished) return;
        // The offer is decided: whatever the view heard meanwhile, the session says how.
        Q_EMIT requestDialogDismissed();
        m_h.request->reset();
        if (phase == OutgoingTransfer::Phase::finished) return conclude();
        setStage(Stage::uploading);
        if (!viewGone()) {
            // Set before the signal, so that a view closing the overlay at once is still heard by
            // uploadOverlayClosed().
            m_overlayOpen = true;
            Q_EMIT uploadOverlayRequested(QVariant::fromValue(m_session->peer()));
        }
        return;
    }
    if (m_stage != Stage::uploading) return;
    Q_EMIT uploadChanged();
    // Without an overlay (the view went, or it closed early) nobody waits for a summary.
    if (phase == OutgoingTransfer::Phase::finished && !m_overlayOpen) conclude();
}

void WinSendFlow::uploadOverlayClosed() {
    if (!m_overlayOpen) return;
    m_overlayOpen = false;
    if (m_session && m_session->phase() == OutgoingTransfer::Phase::finished) conclude();
}

void WinSendFlow::conclude() {
    if (!m_session) return;
    // The record is already written by the session; the snack only tells.
    if (!viewGone()) result(m_session->message().value_or(QString()), m_session->success());
    // An offer that ended without an upload never reached this stage, so the upload holder is left
    // alone.
    if (m_stage == Stage::uploading) m_h.upload->reset();
    finish();
}

void WinSendFlow::finish() {
    m_overlayOpen = false;
    // Views close from inside the session's own signals: let it return before it goes.
    if (m_session) {
        // Cuts off late signals from the old session, which could otherwise be taken for those of
        // the next one. The stage goes to idle last, when a listener may already start a new send.
        disconnect(m_session.get(), nullptr, this, nullptr);
        m_session.release()->deleteLater();
    }
    setStage(Stage::idle);
}

} // namespace lumaro
