#pragma once

#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace lumaro {

// Seconds counting down from `from`, one step per `intervalMs`. `expired` fires on the tick that
// brings the value below 1 (the 120th tick from 120), and the countdown then stops.
class Countdown : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int from READ from WRITE setFrom NOTIFY changed)
    Q_PROPERTY(int secondsLeft READ secondsLeft NOTIFY changed)
    Q_PROPERTY(double fraction READ fraction NOTIFY changed)
    Q_PROPERTY(int intervalMs READ intervalMs WRITE setIntervalMs NOTIFY changed)
    Q_PROPERTY(bool running READ running NOTIFY changed)
public:
    explicit Countdown(QObject* parent = nullptr);
    int from() const { return m_from; }
    void setFrom(int v);
    int secondsLeft() const { return m_left; }
    double fraction() const { return m_from > 0 ? double(m_left) / m_from : 0; }
    int intervalMs() const { return m_timer.interval(); }
    void setIntervalMs(int ms) {
        m_timer.setInterval(ms);
        Q_EMIT changed();
    }
    bool running() const { return m_timer.isActive(); }
    Q_INVOKABLE void start();
    Q_INVOKABLE void stop();

Q_SIGNALS:
    void changed();
    void expired();

private:
    void tick();
    QTimer m_timer;
    int m_from = 120;
    int m_left = 120;
};

} // namespace lumaro
