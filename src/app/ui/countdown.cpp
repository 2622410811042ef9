/*
 * Counts down once a second from a set value and signals when it reaches zero.
 */
#include "app/ui/countdown.h"

namespace lumaro {

Countdown::Countdown(QObject* parent) : QObject(parent) {
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &Countdown::tick);
}

void Countdown::setFrom(int v) {
    m_from = v;
    // A running count keeps its remaining time; the new value applies from the next start().
    if (!m_timer.isActive()) m_left = v;
    Q_EMIT changed();
}

void Countdown::start() {
    m_left = m_from;
    m_timer.start();
    Q_EMIT changed();
}

void Countdown::stop() {
    m_timer.stop();
    Q_EMIT changed();
}

void Countdown::tick() {
    m_left = qMax(0, m_left - 1);
    // Stopped before expired goes out, so a handler can call start() again.
    if (m_left < 1) m_timer.stop();
    Q_EMIT changed();
    if (m_left < 1) Q_EMIT expired();
}

} // namespace lumaro
