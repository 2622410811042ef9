#include "receive/win_receive_hook.h"

#include "app_state.h"
#include "history/win_history_notifier.h"
#include "history/win_history_writers.h"
#include "notify/win_notification_sound.h"
#include "receive/win_receive_notifier.h"
#include "shell/win_snack.h"

namespace lumaro {

WinReceiveHook::WinReceiveHook(QObject* parent) : QObject(parent) {
    if (AppState* s = AppState::global()) {
        m_d = {s->winReceive(), s->winHistory(), s->winHideHistory(), [](bool incoming) {
                   WinNotificationSound::instance().play(incoming ? WinSoundEvent::incoming
                                                                  : WinSoundEvent::complete);
               }};
    }
    if (m_d.receive)
        connect(m_d.receive, &WinReceiveNotifier::stateChanged, this, &WinReceiveHook::onStateChanged);
    // An offer already waiting when the shell appears is handled too.
    QMetaObject::invokeMethod(this, &WinReceiveHook::onStateChanged, Qt::QueuedConnection);
}

WinReceiveHook::WinReceiveHook(Deps deps, QObject* parent) : QObject(parent), m_d(std::move(deps)) {
    if (m_d.receive)
        connect(m_d.receive, &WinReceiveNotifier::stateChanged, this, &WinReceiveHook::onStateChanged);
}

void WinReceiveHook::setView(QQuickItem* v) {
    m_view = v;
    Q_EMIT viewChanged();
}

void WinReceiveHook::setBusy(bool b) {
    if (b == m_busy) return;
    m_busy = b;
    Q_EMIT busyChanged();
}

void WinReceiveHook::onStateChanged() {
    if (!m_d.receive) return;
    const int phase = static_cast<int>(m_d.receive->state().phase);
    const bool entered = phase == int(WinReceivePhase::pendingRequest) && m_lastPhase != phase;
    m_lastPhase = phase;
    if (!entered || m_busy || !m_view) return;
    setBusy(true);
    m_step = Step::Dialog;
    if (m_d.playSound) m_d.playSound(true);
    Q_EMIT incomingDialogRequested();
}

void WinReceiveHook::incomingDialogClosed() {
    if (m_step != Step::Dialog) return;
    const WinReceiveState state = m_d.receive->state();
    if (state.phase == WinReceivePhase::receiving && m_view) {
        m_kept = state.request;
        m_keptIsFolder = state.isFolder;
        m_step = Step::Overlay;
        Q_EMIT receiveOverlayRequested();
        return;
    }
    finish();
}

void WinReceiveHook::receiveOverlayClosed() {
    if (m_step != Step::Overlay) return;
    finish();
}

void WinReceiveHook::finish() {
    const WinReceiveState state = m_d.receive->state();
    if (state.message) {
        if (state.success && m_d.playSound) m_d.playSound(false);
        WinSnack::instance()->showResult(m_view, *state.message, state.success);
    }
    if (state.success && m_kept && m_d.history && m_d.hideHistory) {
        ReceivedTransferRecord record;
        for (const TransferFileInfo& f : m_kept->files)
            record.files.append({f.name, f.size, f.type});
        record.isFolder = m_keptIsFolder;
        record.folderName = m_kept->folderName.value_or(QString());
        record.senderName = m_kept->senderName;
        writeReceivedHistory(*m_d.history, *m_d.hideHistory, record);
    }
    m_kept.reset();
    m_step = Step::Idle;
    m_d.receive->reset();
    setBusy(false);
}

} // namespace lumaro
