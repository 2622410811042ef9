/*
 * Holds the state of the floating progress pill, one per process, which the view redraws on each
 * change signal. The sender calls update() to give it content, then show() with a tap action, then
 * updateProgress() until dismiss() clears everything.
 */
#include "app/localmode/send_progress_overlay.h"

#include <QQmlEngine>

namespace lumaro {

SendProgressOverlay::SendProgressOverlay(QObject* parent) : QObject(parent) {}

SendProgressOverlay* SendProgressOverlay::instance() {
    // Never deleted, so pointers to it stay valid until the process ends.
    static auto* overlay = new SendProgressOverlay();
    return overlay;
}

SendProgressOverlay* SendProgressOverlay::create(QQmlEngine*, QJSEngine*) {
    SendProgressOverlay* overlay = instance();
    QJSEngine::setObjectOwnership(overlay, QJSEngine::CppOwnership);
    return overlay;
}

void SendProgressOverlay::show(std::function<void()> onTap) {
    m_onTap = std::move(onTap);
    m_shown = true;
    ++m_generation;
    Q_EMIT changed();
}

void SendProgressOverlay::update(const QColor& color, const QString& initials, double progress) {
    m_color = color;
    m_initials = initials;
    // Clamped to the range 0 to 1: 1.2 becomes 1.
    m_progress = qBound(0.0, progress, 1.0);
    m_hasContent = true;
    Q_EMIT changed();
}

void SendProgressOverlay::updateProgress(double progress) {
    // A report arriving after dismiss() is dropped.
    if (!m_hasContent) return;
    m_progress = qBound(0.0, progress, 1.0);
    Q_EMIT changed();
}

void SendProgressOverlay::dismiss() {
    m_shown = false;
    m_hasContent = false;
    m_color = QColor();
    m_initials.clear();
    m_progress = 0;
    m_onTap = nullptr;
    Q_EMIT changed();
}

void SendProgressOverlay::tap() {
    if (!m_shown) return;
    // The action may dismiss the pill (and with it the stored action).
    const auto onTap = m_onTap;
    if (onTap) onTap();
}

} // namespace lumaro
