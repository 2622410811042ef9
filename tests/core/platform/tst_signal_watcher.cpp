#include "core/platform/signal_watcher.h"

#include <csignal>
#include <QSignalSpy>
#include <QTest>

using namespace lumaro;

class TestSignalWatcher : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Without the watcher each of these would end the test process at once.
    void endRequestsArriveOnTheEventLoop() {
        SignalWatcher watcher;
        QSignalSpy spy(&watcher, &SignalWatcher::received);
        for (int s : {SIGTERM, SIGINT, SIGHUP})
            QCOMPARE(::raise(s), 0);
        QTRY_COMPARE(spy.size(), 3);
        QCOMPARE(spy.at(0).at(0).toInt(), SIGTERM);
        QCOMPARE(spy.at(1).at(0).toInt(), SIGINT);
        QCOMPARE(spy.at(2).at(0).toInt(), SIGHUP);
        QCOMPARE(spy.at(2).at(1).toInt(), 3); // counted, so a second request can mean "now"
        QCOMPARE(watcher.count(), 3);
    }
};

QTEST_GUILESS_MAIN(TestSignalWatcher)
#include "tst_signal_watcher.moc"
