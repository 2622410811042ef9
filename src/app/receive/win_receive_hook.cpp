/*
 * Leads one incoming offer at a time through dialog, overlay and result by comparing each reported
 * phase with the step it is in. Signals ask the view to open or close things, and the view must
 * answer with receiveOverlayClosed() once the overlay is gone, because busy stays set until then.
 * Both ways out of an offer end in finish(), which resets the notifier and frees the hook.
 */
#include "app/receive/win_receive_hook.h"

#include "app/app_state.h"
#include "app/shell/win_snack.h"
#include "core/notify/win_notification_sound.h"
#include "core/transfer/win_receive_notifier.h"

namespace lumaro {

WinReceiveHook::WinReceiveHook(QObject* parent) : QObject(parent) {
    if (AppState* s = AppState::global()) {
        m_d = {s->winReceive(), [](bool incoming) {
                   WinNotificationSound::instance().play(incoming ? WinSoundEvent::incoming
                                                                  : WinSoundEvent::complete);
               }};
    }
    // Without a notifier nothing is connected and the hook stays idle.
    if (m_d.receive) {
        connect(m_d.receive, &WinReceiveNotifier::stateChanged, this, &WinReceiveHook::onStateChanged);
        connect(m_d.receive, &WinReceiveNotifier::cueRequested, this, &WinReceiveHook::onCue);
    }
    // An offer already waiting when the shell appears is handled too.
    QMetaObject::invokeMethod(this, &WinReceiveHook::onStateChanged, Qt::QueuedConnection);
}

// Unlike the other constructor, this one queues no first look at the state, so it reacts only to
// later signals.
WinReceiveHook::WinReceiveHook(Deps deps, QObject* parent) : QObject(parent), m_d(std::move(deps)) {
    if (m_d.receive) {
        connect(m_d.receive, &WinReceiveNotifier::stateChanged, this, &WinReceiveHook::onStateChanged);
        connect(m_d.receive, &WinReceiveNotifier::cueRequested, this, &WinReceiveHook::onCue);
    }
}

void WinReceiveHook::onCue(TransferCue cue) {
    // Only remembered here; finish() plays it, and only if there is a message to show.
    if (cue == TransferCue::complete) {
        // Heard as the summary closes, as always; the record is already written by then.
        m_completeCue = true;
        return;
    }
    if (m_view && m_d.playSound) m_d.playSound(true);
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
    // True only on the change into pendingRequest, so repeated signals during one offer do not
    // open a second dialog.
    const bool entered = phase == int(WinReceivePhase::pendingRequest) && m_lastPhase != phase;
    m_lastPhase = phase;
    if (m_step == Step::Dialog) {
        if (phase == int(WinReceivePhase::pendingRequest)) return;
        Q_EMIT incomingDialogDismissed();
        if (phase == int(WinReceivePhase::receiving) && m_view) {
            // The step is set before the signal, so a view that closes the overlay at once is
            // still heard by receiveOverlayClosed().
            m_step = Step::Overlay;
            Q_EMIT receiveOverlayRequested();
            return;
        }
        // Any other phase, or a view that has gone, ends the offer without an overlay.
        finish();
        return;
    }
    if (!entered || m_busy || !m_view) return;
    setBusy(true);
    m_step = Step::Dialog;
    m_completeCue = false;
    Q_EMIT incomingDialogRequested();
}

void WinReceiveHook::receiveOverlayClosed() {
    if (m_step != Step::Overlay) return;
    finish();
}

void WinReceiveHook::finish() {
    // Copied before reset() below. The notifier is not null here, since a step other than Idle is
    // reached only past the check in onStateChanged().
    const WinReceiveState state = m_d.receive->state();
    if (state.message) {
        if (m_completeCue && m_d.playSound) m_d.playSound(false);
        WinSnack::instance()->showResult(m_view, *state.message, state.success);
    }
    m_completeCue = false;
    // Idle comes before reset() and busy is cleared after it: should reset() signal a change at
    // once, onStateChanged() neither finishes twice nor opens a new dialog.
    m_step = Step::Idle;
    m_d.receive->reset();
    setBusy(false);
}

} // namespace lumaro
