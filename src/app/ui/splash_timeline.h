/*
 * Exposes the splash animation to QML as read-only values derived from one writable time, `t`. The
 * object has no timer of its own: whoever sets `t` drives it, and `changed` then makes bindings
 * read the values again.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lumaro {

// Every element of the splash as a function of one 3200 ms timeline.
class SplashTimeline : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double t READ t WRITE setT NOTIFY changed)
    Q_PROPERTY(int duration READ duration CONSTANT)
    Q_PROPERTY(double glow READ glow NOTIFY changed)
    Q_PROPERTY(double logoOpacity READ logoOpacity NOTIFY changed)
    Q_PROPERTY(double logoScale READ logoScale NOTIFY changed)
    Q_PROPERTY(double logoOffset READ logoOffset NOTIFY changed)
    Q_PROPERTY(double lineProgress READ lineProgress NOTIFY changed)
    Q_PROPERTY(double lineOpacity READ lineOpacity NOTIFY changed)
    Q_PROPERTY(double taglineOpacity READ taglineOpacity NOTIFY changed)
    Q_PROPERTY(double taglineOffset READ taglineOffset NOTIFY changed)
    Q_PROPERTY(double screenOpacity READ screenOpacity NOTIFY changed)
public:
    explicit SplashTimeline(QObject* parent = nullptr) : QObject(parent) {}
    double t() const { return m_t; }
    void setT(double t);
    // Matches the end of the fade in screenOpacity(); the two must be changed together, or the
    // timeline ends before or after the screen has gone.
    int duration() const { return 3200; }
    double glow() const;
    double logoOpacity() const;
    double logoScale() const;
    double logoOffset() const;
    double lineProgress() const;
    double lineOpacity() const;
    double taglineOpacity() const;
    double taglineOffset() const;
    double screenOpacity() const;
Q_SIGNALS:
    // One signal serves all the derived values, since each depends on `t`.
    void changed();

private:
    double m_t = 0;
};

} // namespace lumaro
