#include "app/ui/decor_loop.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using namespace lumaro;

// Decorative loops step with the clock, hold still while nobody can see them, and rest once they
// have played for a while.
class TestDecorLoop : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void phaseFollowsTheClock_data() {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<int>("period");
        QTest::addColumn<bool>("pingPong");
        QTest::addColumn<double>("phase");
        QTest::newRow("start") << qint64(0) << 2200 << false << 0.0;
        QTest::newRow("half way") << qint64(1100) << 2200 << false << 0.5;
        QTest::newRow("wraps") << qint64(2200 + 550) << 2200 << false << 0.25;
        QTest::newRow("ping-pong rising") << qint64(450) << 900 << true << 0.5;
        QTest::newRow("ping-pong top") << qint64(900) << 900 << true << 1.0;
        QTest::newRow("ping-pong falling") << qint64(1350) << 900 << true << 0.5;
        QTest::newRow("ping-pong again") << qint64(1800 + 225) << 900 << true << 0.25;
    }
    void phaseFollowsTheClock() {
        QFETCH(qint64, ms);
        QFETCH(int, period);
        QFETCH(bool, pingPong);
        QFETCH(double, phase);
        QCOMPARE(DecorLoop::phaseAt(ms, period, pingPong), phase);
    }

    void holdsStillWhileItCannotBeSeen() {
        QQuickWindow window;
        window.resize(200, 200);
        auto* item = new QQuickItem(window.contentItem());
        item->setSize({50, 50});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        DecorLoop loop(item);
        loop.setPeriod(400);
        loop.setFps(50);
        QSignalSpy steps(&loop, &DecorLoop::phaseChanged);
        QTRY_VERIFY(steps.size() >= 3);
        QVERIFY(loop.ticking());

        // A hidden item (a hidden tab, a closed overlay) draws nothing new.
        item->setVisible(false);
        QTRY_VERIFY(!loop.ticking());
        steps.clear();
        QTest::qWait(200);
        QCOMPARE(steps.size(), 0);

        item->setVisible(true);
        QTRY_VERIFY(steps.size() >= 2);

        // A hidden window too.
        window.hide();
        QTRY_VERIFY(!loop.ticking());
        steps.clear();
        QTest::qWait(200);
        QCOMPARE(steps.size(), 0);
        window.show();
        QTRY_VERIFY(loop.ticking());

        // And a loop switched off.
        loop.setRunning(false);
        QVERIFY(!loop.ticking());
        steps.clear();
        QTest::qWait(200);
        QCOMPARE(steps.size(), 0);
    }

    void restComesAtItsPlaceInTheCycle_data() {
        QTest::addColumn<qint64>("from");
        QTest::addColumn<qint64>("cycle");
        QTest::addColumn<double>("position");
        QTest::addColumn<qint64>("at");
        QTest::newRow("later in the same cycle") << qint64(2300) << qint64(1000) << 0.5 << qint64(2500);
        QTest::newRow("already past: the next cycle") << qint64(2700) << qint64(1000) << 0.5 << qint64(3500);
        QTest::newRow("exactly there") << qint64(2500) << qint64(1000) << 0.5 << qint64(2500);
        QTest::newRow("a cycle's end is the next start")
            << qint64(2300) << qint64(1000) << 1.0 << qint64(3000);
        QTest::newRow("start") << qint64(0) << qint64(2200) << 0.0 << qint64(0);
    }
    void restComesAtItsPlaceInTheCycle() {
        QFETCH(qint64, from);
        QFETCH(qint64, cycle);
        QFETCH(double, position);
        QFETCH(qint64, at);
        QCOMPARE(DecorLoop::nextAt(from, cycle, position), at);
    }

    // A loop left alone plays its rounds and then draws nothing until something wakes it: a
    // call, its item shown again, its window activated again.
    void restsAfterItsRoundsUntilWoken() {
        QQuickWindow window;
        window.resize(200, 200);
        auto* item = new QQuickItem(window.contentItem());
        item->setSize({50, 50});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        DecorLoop loop(item);
        loop.setPeriod(100);
        loop.setFps(50);
        loop.setRestPhase(0.25);
        loop.setRestAfter(2);
        QVERIFY(loop.ticking());
        QVERIFY(!loop.resting());
        QSignalSpy steps(&loop, &DecorLoop::phaseChanged);
        QTRY_VERIFY(loop.resting());
        QVERIFY(steps.size() >= 3); // it did play
        QVERIFY(!loop.ticking());
        QCOMPARE(loop.phase(), 0.25);
        steps.clear();
        QTest::qWait(250);
        QCOMPARE(steps.size(), 0);

        loop.wake();
        QVERIFY(loop.ticking());
        QTRY_VERIFY(steps.size() >= 2);
        QTRY_VERIFY(loop.resting());

        // Out of sight and back: whoever looks sees it play.
        item->setVisible(false);
        QVERIFY(!loop.ticking());
        item->setVisible(true);
        QVERIFY(loop.ticking());
        QTRY_VERIFY(loop.resting());

        // Someone comes back to the window from another one.
        QQuickWindow other;
        other.resize(50, 50);
        other.show();
        other.requestActivate();
        QTRY_VERIFY(other.isActive());
        QVERIFY(loop.resting());
        window.requestActivate();
        QTRY_VERIFY(window.isActive());
        QVERIFY(loop.ticking());
        QTRY_VERIFY(loop.resting());
        QCOMPARE(loop.phase(), 0.25);
    }

    // Switched off (reduced motion, a covered window) a loop shows its resting pose.
    void notRunningHoldsTheRestingPose() {
        QQuickWindow window;
        window.resize(100, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        DecorLoop loop(window.contentItem());
        loop.setPeriod(300);
        loop.setPingPong(true);
        loop.setRestPhase(0.5); // half a ping-pong cycle: the top
        QTRY_VERIFY(loop.phase() > 0);
        loop.setRunning(false);
        QVERIFY(!loop.ticking());
        QCOMPARE(loop.phase(), 1.0);
        loop.setRestPhase(0.25);
        QCOMPARE(loop.phase(), 0.5);
    }

    void stepsAtItsOwnRateNotEveryFrame() {
        QQuickWindow window;
        window.resize(100, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        DecorLoop loop(window.contentItem());
        loop.setPeriod(1000);
        loop.setFps(10);
        QSignalSpy steps(&loop, &DecorLoop::phaseChanged);
        QTest::qWait(1000);
        // At most ten steps a second (a busy machine gives fewer): never a step per frame.
        QVERIFY2(steps.size() >= 1 && steps.size() <= 12, qPrintable(QString::number(steps.size())));
    }
};

QTEST_MAIN(TestDecorLoop)
#include "tst_decor_loop.moc"
