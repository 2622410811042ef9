/*
 * Runs a three-tick countdown to its end and records the value at each change signal, then paints
 * the arc item into off-screen images and compares the alpha of single pixels at three fractions.
 */
#include "app/items/transfer_items.h"
#include "app/ui/countdown.h"

#include <cmath>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

using namespace lumaro;

class TestCountdown : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void countdownDeclinesOnItsLastTick() {
        Countdown c;
        c.setFrom(3);
        c.setIntervalMs(20);
        QSignalSpy expired(&c, &Countdown::expired);
        QList<int> seen;
        // Connected before start(), because start() itself reports the opening 3 as a change.
        connect(&c, &Countdown::changed, this, [&] { seen << c.secondsLeft(); });
        c.start();
        QCOMPARE(c.secondsLeft(), 3);
        QCOMPARE(c.fraction(), 1.0);
        QVERIFY(expired.wait(2000));
        QCOMPARE(expired.count(), 1);
        QCOMPARE(c.secondsLeft(), 0);
        QVERIFY(!c.running());
        QCOMPARE(seen, QList<int>({3, 2, 1, 0})); // the value reads 0 when it declines
        // Four 20 ms intervals pass here, so a timer that kept running after zero would show up as
        // a second expired signal.
        QTest::qWait(80);
        QCOMPARE(expired.count(), 1);
    }

    void countdownArc() {
        CountdownArcItem arc;
        arc.setSize(QSizeF(60, 60));
        arc.setColor(QColor(0xFF10B981));
        const auto render = [&](double f) {
            arc.setFraction(f);
            QImage img(60, 60, QImage::Format_ARGB32_Premultiplied);
            // A new QImage holds uninitialised pixels, so alpha comparisons need this fill.
            img.fill(Qt::transparent);
            QPainter p(&img);
            arc.paint(&p);
            return img;
        };
        const QImage none = render(0), quarter = render(0.25), full = render(1);
        // The top of the ring carries the arc as soon as there is any; the left side only when full.
        const int r = 30 - 2.5;
        // r truncates from 27.5 to 27, so the samples are pixel (30, 3) at the top and (3, 30) at
        // the left.
        QVERIFY(qAlpha(quarter.pixel(30, 30 - r)) > qAlpha(none.pixel(30, 30 - r)));
        QVERIFY(qAlpha(full.pixel(30 - r, 30)) > qAlpha(quarter.pixel(30 - r, 30)));
        QCOMPARE(qAlpha(none.pixel(30 - r, 30)), qAlpha(quarter.pixel(30 - r, 30))); // only the faint circle
    }
};

QTEST_MAIN(TestCountdown)
#include "tst_countdown.moc"
