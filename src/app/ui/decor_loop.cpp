/*
 * Derives a looping phase from a clock that runs on from construction, and keeps a timer active
 * only while the loop is running, in sight and not resting. Signals from the watched item and
 * window lead to reconsider(), which settles the timer and then calls tick(). tick() computes the
 * phase from elapsed time instead of counting steps, so a late or skipped tick causes no drift.
 * wake() schedules the next rest, and tick() carries it out. When the item changes, watch() has to
 * run before reconsider() so that later changes are heard.
 */
#include "app/ui/decor_loop.h"

#include <algorithm>
#include <cmath>
#include <QEvent>
#include <QQuickWindow>

namespace lumaro {

DecorLoop::DecorLoop(QObject* parent) : QObject(parent) {
    m_clock.start();
    m_timer.setTimerType(Qt::CoarseTimer);
    m_timer.setInterval(1000 / m_fps);
    connect(&m_timer, &QTimer::timeout, this, &DecorLoop::tick);
    // Made from C++ with its item as parent; QML sets the parent later (componentComplete).
    if (qobject_cast<QQuickItem*>(parent)) {
        watch();
        reconsider();
    }
}

void DecorLoop::componentComplete() {
    m_complete = true;
    watch();
    reconsider();
}

void DecorLoop::setItem(QQuickItem* item) {
    if (item == m_item) return;
    m_item = item;
    Q_EMIT itemChanged();
    watch();
    reconsider();
}

void DecorLoop::setPeriod(int ms) {
    ms = std::max(1, ms);
    if (ms == m_period) return;
    m_period = ms;
    // The pending rest was computed for the old cycle length, so it is moved to where the new
    // cycle reaches the rest phase.
    if (m_restAt >= 0) m_restAt = nextAt(m_restFrom, cycle(), m_restPhase);
    Q_EMIT periodChanged();
}

void DecorLoop::setFps(int fps) {
    fps = std::clamp(fps, 1, 60);
    if (fps == m_fps) return;
    m_fps = fps;
    m_timer.setInterval(1000 / m_fps);
    Q_EMIT fpsChanged();
}

void DecorLoop::setPingPong(bool on) {
    if (on == m_pingPong) return;
    m_pingPong = on;
    if (m_restAt >= 0) m_restAt = nextAt(m_restFrom, cycle(), m_restPhase);
    Q_EMIT shapeChanged();
}

void DecorLoop::setEasing(int type) {
    if (type == int(m_easing)) return;
    m_easing = QEasingCurve::Type(type);
    Q_EMIT shapeChanged();
}

void DecorLoop::setRunning(bool on) {
    if (on == m_running) return;
    m_running = on;
    Q_EMIT runningChanged();
    if (m_running)
        wake();
    else
        reconsider();
}

void DecorLoop::setRestAfter(int cycles) {
    cycles = std::max(0, cycles);
    if (cycles == m_restAfter) return;
    m_restAfter = cycles;
    Q_EMIT restChanged();
    wake();
}

void DecorLoop::setRestPhase(double at) {
    at = std::clamp(at, 0.0, 1.0);
    if (at == m_restPhase) return;
    m_restPhase = at;
    Q_EMIT restChanged();
    if (m_restAt >= 0) m_restAt = nextAt(m_restFrom, cycle(), m_restPhase);
    if (m_resting || !m_running) holdAtRest();
}

void DecorLoop::wake() {
    // The requested cycles are played in full, then the loop runs on to its rest phase. With 3
    // cycles of 1000 ms, woken at 12300 and resting at phase 0, m_restFrom is 15300 and m_restAt
    // 16000.
    m_restFrom = m_clock.elapsed() + m_restAfter * cycle();
    m_restAt = m_restAfter > 0 ? nextAt(m_restFrom, cycle(), m_restPhase) : -1;
    // Cleared before reconsider(), which reads m_resting to decide whether the timer runs.
    setResting(false);
    reconsider();
}

QQuickItem* DecorLoop::gate() const {
    return m_item ? m_item.data() : qobject_cast<QQuickItem*>(parent());
}

void DecorLoop::watch() {
    QQuickItem* item = gate();
    // An unchanged item keeps its connections, so repeated calls do not connect it twice.
    if (item != m_watchedItem) {
        if (m_watchedItem) disconnect(m_watchedItem, nullptr, this, nullptr);
        m_watchedItem = item;
        if (item) {
            connect(item, &QQuickItem::visibleChanged, this, &DecorLoop::reconsider);
            connect(item, &QQuickItem::opacityChanged, this, &DecorLoop::reconsider);
            connect(item, &QQuickItem::windowChanged, this, [this] {
                watch();
                reconsider();
            });
        }
    }
    QWindow* window = item ? item->window() : nullptr;
    if (window != m_watchedWindow) {
        if (m_watchedWindow) {
            disconnect(m_watchedWindow, nullptr, this, nullptr);
            // disconnect() drops signal connections only; the event filter has to be removed
            // separately.
            m_watchedWindow->removeEventFilter(this);
        }
        m_watchedWindow = window;
        if (window) {
            connect(window, &QWindow::visibilityChanged, this, &DecorLoop::reconsider);
            // Someone came back to the window: play again for them.
            connect(window, &QWindow::activeChanged, this, [this] {
                if (m_watchedWindow && m_watchedWindow->isActive()) wake();
            });
            // Exposure has no signal of its own (an unmapped or covered window).
            window->installEventFilter(this);
        }
    }
}

bool DecorLoop::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_watchedWindow && event->type() == QEvent::Expose) reconsider();
    // The event is observed, not consumed: the base implementation returns false and the window
    // still handles it.
    return QObject::eventFilter(watched, event);
}

bool DecorLoop::canBeSeen() const {
    const QQuickItem* item = gate();
    // With no item to gate it, the loop counts as seen.
    if (!item) return true;
    if (!item->isVisible() || item->opacity() <= 0) return false;
    QQuickWindow* window = item->window();
    return window && window->isExposed() && window->visibility() != QWindow::Minimized &&
           window->visibility() != QWindow::Hidden;
}

double DecorLoop::phaseAtCycle(double position, bool pingPong, QEasingCurve::Type easing) {
    position = std::clamp(position, 0.0, 1.0);
    double p = position;
    if (pingPong) {
        const double t = 2 * position; // 0..2
        // Folds the cycle into a rise and a fall: positions 0.25 and 0.75 both give 0.5.
        p = t <= 1 ? t : 2 - t;
    }
    return easing == QEasingCurve::Linear ? p : QEasingCurve(easing).valueForProgress(p);
}

double DecorLoop::phaseAt(qint64 ms, int period, bool pingPong, QEasingCurve::Type easing) {
    const qint64 cycle = std::max(1, period) * (pingPong ? qint64(2) : qint64(1));
    return phaseAtCycle(double(ms % cycle) / double(cycle), pingPong, easing);
}

qint64 DecorLoop::nextAt(qint64 from, qint64 cycle, double position) {
    cycle = std::max<qint64>(1, cycle);
    // The modulo makes position 1 the same moment as position 0 of the next cycle.
    const qint64 offset = std::llround(std::clamp(position, 0.0, 1.0) * double(cycle)) % cycle;
    // The doubled modulo keeps the wait in 0..cycle−1 even when the offset has already passed.
    // From 2300 with cycle 1000 and position 0.25, −50 becomes 950 and the result is 3250.
    return from + ((offset - from % cycle) % cycle + cycle) % cycle;
}

void DecorLoop::reconsider() {
    // While QML is still assigning properties nothing starts; componentComplete() makes the first
    // real call.
    if (!m_complete) return;
    const bool seen = canBeSeen();
    const bool shownAgain = seen && !m_seen;
    m_seen = seen;
    // Back in sight: whoever looks now sees it play (this re-enters with m_seen set).
    if (shownAgain && m_running) {
        wake();
        return;
    }
    const bool ticking = m_running && seen && !m_resting;
    if (ticking && !m_timer.isActive())
        m_timer.start();
    else if (!ticking)
        m_timer.stop();
    if (ticking != m_ticking) {
        m_ticking = ticking;
        Q_EMIT tickingChanged();
    }
    // A loop that is switched off moves to its rest phase; one that is only out of sight keeps its
    // last phase.
    if (!m_running) holdAtRest();
    tick();
}

void DecorLoop::tick() {
    if (!m_ticking) return;
    const qint64 now = m_clock.elapsed();
    if (m_restAt >= 0 && now >= m_restAt) {
        // The rest is used up, so later setter calls no longer move it. m_resting must be set
        // before reconsider(), which then stops the timer.
        m_restAt = -1;
        setResting(true);
        holdAtRest();
        reconsider();
        return;
    }
    setPhase(phaseAt(now, m_period, m_pingPong, m_easing));
}

void DecorLoop::setPhase(double phase) {
    if (phase == m_phase) return;
    m_phase = phase;
    Q_EMIT phaseChanged();
}

void DecorLoop::setResting(bool resting) {
    if (resting == m_resting) return;
    m_resting = resting;
    Q_EMIT restingChanged();
}

void DecorLoop::holdAtRest() {
    // Uses phaseAtCycle() because phaseAt() would wrap the end of the cycle: a linear rest phase
    // of 1 stays 1 here instead of becoming 0.
    setPhase(phaseAtCycle(m_restPhase, m_pingPong, m_easing));
}

} // namespace lumaro
