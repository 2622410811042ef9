/*
 * Detects silence with a single-shot timer that, when it expires, compares the clock with the last
 * noted activity.
 */
#include "core/net/idle_watch.h"

namespace lumaro {

IdleWatch::IdleWatch(std::function<void()> onIdle, QObject* parent)
    : QObject(parent), m_onIdle(std::move(onIdle)) {
    m_timer.setSingleShot(true);
    m_clock.start();
    connect(&m_timer, &QTimer::timeout, this, &IdleWatch::check);
}

void IdleWatch::start(int timeoutMs) {
    m_timeoutMs = timeoutMs;
    touch();
    if (timeoutMs > 0) m_timer.start(timeoutMs);
}

void IdleWatch::check() {
    const qint64 quiet = m_clock.elapsed() - m_last;
    if (quiet < m_timeoutMs) {
        // Sleeps only the remainder: with a 1000 ms limit and activity at 700, the check at 1000
        // waits 700 more.
        m_timer.start(int(m_timeoutMs - quiet));
        return;
    }
    if (m_onIdle) m_onIdle();
}

} // namespace lumaro
