#pragma once

#include <QObject>

namespace lumaro {

// Keeps the screen (and the machine) awake while held: long transfers must not be cut by the
// display going to sleep. Counted: the lock is taken by the first holder and given back by the
// last. Each platform has its own way; where none answers, holding does nothing.
class WakeLock : public QObject {
    Q_OBJECT
public:
    static WakeLock& instance();

    void acquire();
    void release();
    int holders() const { return m_holders; }

private:
    explicit WakeLock(QObject* parent = nullptr);
    void engage();
    void disengage();

    int m_holders = 0;
    quint32 m_cookie = 0; // the session's inhibition, while one is held
    bool m_pending = false;
};

// One holder: takes the lock at most once and gives it back when released or destroyed.
class WakeLockHold {
public:
    WakeLockHold() = default;
    ~WakeLockHold() { release(); }
    WakeLockHold(const WakeLockHold&) = delete;
    WakeLockHold& operator=(const WakeLockHold&) = delete;

    void acquire() {
        if (m_held) return;
        m_held = true;
        WakeLock::instance().acquire();
    }
    void release() {
        if (!m_held) return;
        m_held = false;
        WakeLock::instance().release();
    }
    bool isHeld() const { return m_held; }

private:
    bool m_held = false;
};

} // namespace lumaro
