#pragma once

#include <QEasingCurve>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace lumaro {

// The phase (0..1) of a decorative loop: radar rings, pulsing dots, flowing dots, spinners.
// It steps at a modest rate instead of every frame, and holds still while its item cannot be
// seen (hidden, on a hidden tab, in a minimised or unexposed window) or while `running` is off,
// so an idle window does not redraw itself sixty times a second. The phase follows the clock,
// so a loop that resumes is where it would have been.
class DecorLoop : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The item whose visibility gates the loop; by default the item the loop is declared in.
    Q_PROPERTY(QQuickItem* item READ item WRITE setItem NOTIFY itemChanged)
    Q_PROPERTY(int period READ period WRITE setPeriod NOTIFY periodChanged)
    Q_PROPERTY(int fps READ fps WRITE setFps NOTIFY fpsChanged)
    Q_PROPERTY(bool pingPong MEMBER m_pingPong NOTIFY shapeChanged)
    // An Easing.* value applied to the phase.
    Q_PROPERTY(int easing READ easing WRITE setEasing NOTIFY shapeChanged)
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)
    Q_PROPERTY(double phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(bool ticking READ ticking NOTIFY tickingChanged)
public:
    explicit DecorLoop(QObject* parent = nullptr);

    QQuickItem* item() const { return m_item; }
    void setItem(QQuickItem* item);
    int period() const { return m_period; }
    void setPeriod(int ms);
    int fps() const { return m_fps; }
    void setFps(int fps);
    int easing() const { return int(m_easing); }
    void setEasing(int type);
    bool running() const { return m_running; }
    void setRunning(bool on);
    double phase() const { return m_phase; }
    // Whether the loop advances right now (running and its item can be seen).
    bool ticking() const { return m_ticking; }

    // Phase at a time: linear 0..1 per period, or 0..1..0 over two periods with pingPong.
    static double phaseAt(qint64 ms, int period, bool pingPong,
                          QEasingCurve::Type easing = QEasingCurve::Linear);

Q_SIGNALS:
    void itemChanged();
    void periodChanged();
    void fpsChanged();
    void shapeChanged();
    void runningChanged();
    void phaseChanged();
    void tickingChanged();

private:
    void tick();
    bool canBeSeen() const;

    QPointer<QQuickItem> m_item;
    QTimer m_timer;
    QElapsedTimer m_clock;
    int m_period = 1000;
    int m_fps = 20;
    bool m_pingPong = false;
    QEasingCurve::Type m_easing = QEasingCurve::Linear;
    bool m_running = true;
    bool m_ticking = false;
    double m_phase = 0;
};

} // namespace lumaro
