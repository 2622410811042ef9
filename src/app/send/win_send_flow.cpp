#include "app/send/win_send_flow.h"

#include "app/app_state.h"
#include "app/shell/win_snack.h"
#include "core/identity/known_devices.h"
#include "core/send/win_request_notifier.h"
#include "core/send/win_selection_notifier.h"
#include "core/transfer/win_upload_notifier.h"

namespace lumaro {

WinSendFlow::WinSendFlow(QObject* parent) : QObject(parent) {
    if (AppState* s = AppState::global())
        m_h = {s->winRequest(), s->winUpload(),      s->winSelection(), s->winSelectedDevice(),
               s->winHistory(), s->winHideHistory(), s->knownDevices()};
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
    if (m_running || !m_h.request || !m_h.upload || !m_h.selection || !m_h.chosen) return;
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
    if (m_h.knownDevices) {
        if (const auto before = m_h.knownDevices->previousFingerprint(peer->name, peer->fingerprintText())) {
            m_confirming = Pending{*peer, *stored, *sending};
            m_running = true;
            Q_EMIT runningChanged();
            Q_EMIT identityChangeConfirmRequested(peer->name, *before, peer->fingerprintText());
            return;
        }
    }
    begin(*peer, *stored, *sending);
}

void WinSendFlow::identityChangeAnswered(bool send) {
    if (!m_confirming) return;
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
    if (!m_running) {
        m_running = true;
        Q_EMIT runningChanged();
    }
    m_step = Step::Offering;
    m_session->start();
    Q_EMIT requestDialogRequested(QVariant::fromValue(peer), QVariant::fromValue(sending));
}

void WinSendFlow::requestDialogClosed() {
    if (m_step != Step::Offering || !m_session) return;
    if (viewGone()) {
        finish();
        return;
    }
    m_h.request->reset();
    // Anything but an acceptance ends here; an accepted send is already uploading.
    if (!m_session->accepted()) {
        result(m_session->message().value_or(QString()), false);
        finish();
        return;
    }
    m_step = Step::Uploading;
    Q_EMIT uploadOverlayRequested(QVariant::fromValue(m_session->peer()));
}

void WinSendFlow::uploadOverlayClosed() {
    if (m_step != Step::Uploading || !m_session) return;
    if (viewGone()) {
        finish();
        return;
    }
    // The overlay closes once the upload has ended; the record is already written by then.
    result(m_session->message().value_or(m_h.upload->state().messageText()), m_session->success());
    m_h.upload->reset();
    finish();
}

void WinSendFlow::finish() {
    m_step = Step::Idle;
    // Views close from inside the session's own signals: let it return before it goes.
    if (m_session) m_session.release()->deleteLater();
    if (m_running) {
        m_running = false;
        Q_EMIT runningChanged();
    }
}

} // namespace lumaro
