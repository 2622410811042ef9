#include "app/ui/decor_loop.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using namespace lumaro;

// Decorative loops step with the clock and hold still while nobody can see them.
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
