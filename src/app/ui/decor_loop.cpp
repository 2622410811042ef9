#include "app/ui/decor_loop.h"

#include <algorithm>
#include <QQuickWindow>

namespace lumaro {

DecorLoop::DecorLoop(QObject* parent) : QObject(parent) {
    m_clock.start();
    m_timer.setTimerType(Qt::CoarseTimer);
    m_timer.setInterval(1000 / m_fps);
    connect(&m_timer, &QTimer::timeout, this, &DecorLoop::tick);
    m_timer.start();
}

void DecorLoop::setItem(QQuickItem* item) {
    if (item == m_item) return;
    m_item = item;
    Q_EMIT itemChanged();
    tick();
}

void DecorLoop::setPeriod(int ms) {
    ms = std::max(1, ms);
    if (ms == m_period) return;
    m_period = ms;
    Q_EMIT periodChanged();
}

void DecorLoop::setFps(int fps) {
    fps = std::clamp(fps, 1, 60);
    if (fps == m_fps) return;
    m_fps = fps;
    m_timer.setInterval(1000 / m_fps);
    Q_EMIT fpsChanged();
}

void DecorLoop::setEasing(int type) {
    if (type == int(m_easing)) return;
    m_easing = QEasingCurve::Type(type);
    Q_EMIT shapeChanged();
}

void DecorLoop::setRunning(bool on) {
    if (on == m_running) return;
    m_running = on;
    if (m_running)
        m_timer.start();
    else
        m_timer.stop();
    Q_EMIT runningChanged();
    tick();
}

bool DecorLoop::canBeSeen() const {
    // Without an item of its own, the loop belongs to the item it is declared in (QML sets that
    // parent only after construction).
    const QQuickItem* item = m_item ? m_item.data() : qobject_cast<const QQuickItem*>(parent());
    if (!item) return true;
    if (!item->isVisible() || item->opacity() <= 0) return false;
    QQuickWindow* window = item->window();
    return window && window->isExposed() && window->visibility() != QWindow::Minimized &&
           window->visibility() != QWindow::Hidden;
}

double DecorLoop::phaseAt(qint64 ms, int period, bool pingPong, QEasingCurve::Type easing) {
    period = std::max(1, period);
    double p;
    if (pingPong) {
        const double t = double(ms % (2 * qint64(period))) / period; // 0..2
        p = t < 1 ? t : 2 - t;
    } else {
        p = double(ms % period) / period;
    }
    return easing == QEasingCurve::Linear ? p : QEasingCurve(easing).valueForProgress(p);
}

void DecorLoop::tick() {
    const bool ticking = m_running && canBeSeen();
    if (ticking != m_ticking) {
        m_ticking = ticking;
        Q_EMIT tickingChanged();
    }
    if (!ticking) return;
    const double next = phaseAt(m_clock.elapsed(), m_period, m_pingPong, m_easing);
    if (next == m_phase) return;
    m_phase = next;
    Q_EMIT phaseChanged();
}

} // namespace lumaro
