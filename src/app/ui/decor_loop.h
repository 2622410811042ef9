#pragma once

#include <QEasingCurve>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QTimer>
#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>

namespace lumaro {

// The phase (0..1) of a decorative loop: radar rings, pulsing dots, flowing dots, spinners.
// It steps at a modest rate instead of every frame, and holds still while its item cannot be
// seen (hidden, on a hidden tab, in a minimised or unexposed window) or while `running` is off,
// so an idle window does not redraw itself sixty times a second. While it holds still no timer
// of its own runs: it hears of visibility and exposure changes. The phase follows the clock, so
// a loop that resumes is where it would have been.
//
// A loop with `restAfter` set plays that many cycles and then rests at `restPhase`: a screen
// left alone stops drawing. It plays again when woken: `running` turned on, its item shown
// again, its window exposed or activated again, or wake() (something on the screen changed).
class DecorLoop : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // The item whose visibility gates the loop; by default the item the loop is declared in.
    Q_PROPERTY(QQuickItem* item READ item WRITE setItem NOTIFY itemChanged)
    Q_PROPERTY(int period READ period WRITE setPeriod NOTIFY periodChanged)
    Q_PROPERTY(int fps READ fps WRITE setFps NOTIFY fpsChanged)
    Q_PROPERTY(bool pingPong READ pingPong WRITE setPingPong NOTIFY shapeChanged)
    // An Easing.* value applied to the phase.
    Q_PROPERTY(int easing READ easing WRITE setEasing NOTIFY shapeChanged)
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)
    // Whole cycles played after a wake before the loop rests; 0 never rests.
    Q_PROPERTY(int restAfter READ restAfter WRITE setRestAfter NOTIFY restChanged)
    // Where in its cycle (0..1, 1 its end) the loop comes to rest; also where a loop that is not
    // running holds.
    Q_PROPERTY(double restPhase READ restPhase WRITE setRestPhase NOTIFY restChanged)
    Q_PROPERTY(double phase READ phase NOTIFY phaseChanged)
    // Whether the loop advances right now (running, not resting, and its item can be seen).
    Q_PROPERTY(bool ticking READ ticking NOTIFY tickingChanged)
    Q_PROPERTY(bool resting READ resting NOTIFY restingChanged)
public:
    explicit DecorLoop(QObject* parent = nullptr);

    QQuickItem* item() const { return m_item; }
    void setItem(QQuickItem* item);
    int period() const { return m_period; }
    void setPeriod(int ms);
    int fps() const { return m_fps; }
    void setFps(int fps);
    bool pingPong() const { return m_pingPong; }
    void setPingPong(bool on);
    int easing() const { return int(m_easing); }
    void setEasing(int type);
    bool running() const { return m_running; }
    void setRunning(bool on);
    int restAfter() const { return m_restAfter; }
    void setRestAfter(int cycles);
    double restPhase() const { return m_restPhase; }
    void setRestPhase(double at);
    double phase() const { return m_phase; }
    bool ticking() const { return m_ticking; }
    bool resting() const { return m_resting; }

    // Plays `restAfter` more cycles from now (a resting loop starts again).
    Q_INVOKABLE void wake();

    // Phase at a time: linear 0..1 per period, or 0..1..0 over two periods with pingPong.
    static double phaseAt(qint64 ms, int period, bool pingPong,
                          QEasingCurve::Type easing = QEasingCurve::Linear);
    // Phase at a position in the cycle (0..1; 1 is the end of the cycle, not its start).
    static double phaseAtCycle(double position, bool pingPong,
                               QEasingCurve::Type easing = QEasingCurve::Linear);
    // The first moment at or after `from` where the cycle stands at `position`.
    static qint64 nextAt(qint64 from, qint64 cycle, double position);

    void classBegin() override { m_complete = false; }
    void componentComplete() override;

Q_SIGNALS:
    void itemChanged();
    void periodChanged();
    void fpsChanged();
    void shapeChanged();
    void runningChanged();
    void restChanged();
    void phaseChanged();
    void tickingChanged();
    void restingChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QQuickItem* gate() const;
    void watch();
    bool canBeSeen() const;
    qint64 cycle() const { return m_pingPong ? 2 * qint64(m_period) : m_period; }
    // Re-reads whether the loop can be seen and starts or stops its timer to match.
    void reconsider();
    void tick();
    void setPhase(double phase);
    void setResting(bool resting);
    void holdAtRest();

    QPointer<QQuickItem> m_item;
    QPointer<QQuickItem> m_watchedItem;
    QPointer<QWindow> m_watchedWindow;
    QTimer m_timer;
    QElapsedTimer m_clock;
    int m_period = 1000;
    int m_fps = 20;
    bool m_pingPong = false;
    QEasingCurve::Type m_easing = QEasingCurve::Linear;
    bool m_running = true;
    int m_restAfter = 0;
    double m_restPhase = 0;
    qint64 m_restFrom = 0; // clock time when the cycles after a wake are played
    qint64 m_restAt = -1;  // clock time of the coming rest; -1 none
    bool m_seen = false;
    bool m_ticking = false;
    bool m_resting = false;
    bool m_complete = true;
    double m_phase = 0;
};

} // namespace lumaro
