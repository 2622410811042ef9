#pragma once

#include <QObject>

class QSocketNotifier;

namespace lumaro {

// Turns SIGINT, SIGTERM and SIGHUP into a Qt signal on the event loop, so that a request to end
// takes the normal way out: destructors run and pending saves are written. The handler itself
// only writes one byte to a socket pair (async-signal-safe). One watcher at a time.
class SignalWatcher : public QObject {
    Q_OBJECT
public:
    explicit SignalWatcher(QObject* parent = nullptr);
    ~SignalWatcher() override;
    int count() const { return m_count; }

Q_SIGNALS:
    // `count` counts every signal so far, so a second one can mean "now".
    void interrupted(int count);
    void received(int signalNumber, int count);

private:
    QSocketNotifier* m_notifier = nullptr;
    int m_count = 0;
};

} // namespace lumaro
