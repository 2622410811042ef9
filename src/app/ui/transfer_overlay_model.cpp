/*
 * Tracks one overlay from open() through update() to close(), choosing between summary and closing
 * by the phase that came before the done phase.
 */
#include "app/ui/transfer_overlay_model.h"

#include <QTimer>

namespace lumaro {

TransferOverlayModel::TransferOverlayModel(QObject* parent) : QObject(parent) {}

void TransferOverlayModel::open(int phase, const QVariant& state) {
    const bool wasOpen = m_open;
    m_open = true;
    m_complete = false;
    m_minimised = false;
    m_snapshot = state;
    m_lastPhase = phase;
    m_clock.start();
    Q_EMIT changed();
    if (!wasOpen) Q_EMIT isOpenChanged();
    // Already over before the first frame: nothing to show.
    if (phase == m_donePhase) QTimer::singleShot(0, this, &TransferOverlayModel::close);
}

void TransferOverlayModel::update(int phase, bool success, const QVariant& state) {
    if (!m_open) return;
    // Kept before it is overwritten, because the outcome depends on which phase led here.
    const int previous = m_lastPhase;
    m_lastPhase = phase;
    if (phase == m_activePhase) {
        m_snapshot = state; // the last progress seen is what the summary shows
        Q_EMIT changed();
        return;
    }
    // A repeated done report is ignored, so it cannot close a summary already on show.
    if (phase != m_donePhase || previous == m_donePhase) return;
    if (previous == m_activePhase && success) {
        m_complete = true;
        m_minimised = false;
        Q_EMIT changed();
        return;
    }
    close();
}

void TransferOverlayModel::toggleMinimised() {
    if (!m_open) return;
    m_minimised = !m_minimised;
    Q_EMIT changed();
}

void TransferOverlayModel::close() {
    if (!m_open) return;
    // Cleared before the signals, so a handler that calls close() again returns at the guard and
    // closeRequested is not repeated.
    m_open = false;
    Q_EMIT changed();
    Q_EMIT isOpenChanged();
    Q_EMIT closeRequested();
}

} // namespace lumaro
