#pragma once

#include <functional>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace lumaro {

// Calls `onIdle` once no activity was noted for the armed time. Noting activity only reads a
// clock, so it can be done for every piece of data; the timer is re-armed about once per period.
class IdleWatch : public QObject {
public:
    explicit IdleWatch(std::function<void()> onIdle, QObject* parent = nullptr);

    void start(int timeoutMs);
    void stop() { m_timer.stop(); }
    bool isActive() const { return m_timer.isActive(); }
    void touch() { m_last = m_clock.elapsed(); }

private:
    void check();

    std::function<void()> m_onIdle;
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    int m_timeoutMs = 0;
};

} // namespace lumaro
