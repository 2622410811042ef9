/*
 * Checks the texts, colours and opacities shown while receiving, then the countdown and the ring
 * drawn for it. The formatting helpers are called without an object and compared by input and
 * output, partly through row tables that Qt Test feeds to the slot of the same name. The countdown
 * runs in real time, so its test has to spin the event loop, while the ring is painted into an
 * image and judged by pixel alpha.
 */
#include "items/transfer_items.h"
#include "receive/receive_visuals.h"
#include "ui/countdown.h"

#include <cmath>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

using namespace lumaro;

class TestReceiveVisuals : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Sizes are in bytes and speed in units of 1048576 bytes per second, so 125 * 1048576 at 1.0
    // gives 125 s, shown as 2m 5s. The dash covers a zero speed and a remainder of zero or less.
    void timeLeft_data() {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("received");
        QTest::addColumn<double>("speed");
        QTest::addColumn<QString>("text");
        QTest::newRow("125 s") << 125LL * 1048576 << 0LL << 1.0 << "2m 5s";
        QTest::newRow("59 s") << 59LL * 1048576 << 0LL << 1.0 << "59s";
        // A started second counts as a whole one here, whereas durationText cuts 42999 ms down to
        // 42s.
        QTest::newRow("rounded up") << qint64(58.2 * 1048576) << 0LL << 1.0 << "59s";
        QTest::newRow("60 s") << 60LL * 1048576 << 0LL << 1.0 << "1m 0s";
        QTest::newRow("no speed") << 100LL << 10LL << 0.0 << "—";
        QTest::newRow("nothing left") << 100LL << 100LL << 2.0 << "—";
        QTest::newRow("empty offer") << 0LL << 0LL << 2.0 << "—";
        QTest::newRow("more than offered") << 100LL << 150LL << 2.0 << "—";
    }
    void timeLeft() {
        QFETCH(qint64, total);
        QFETCH(qint64, received);
        QFETCH(double, speed);
        QFETCH(QString, text);
        QCOMPARE(ReceiveVisuals::timeLeftText(total, received, speed), text);
    }

    void figures() {
        QCOMPARE(ReceiveVisuals::speedText(0), QString("—"));
        QCOMPARE(ReceiveVisuals::speedText(3.14), QString("3.1 MB/s"));
        // The first argument is shown one higher, and a total of 0 still reads as 1.
        QCOMPARE(ReceiveVisuals::filesFigure(2, 7), QString("3 / 7"));
        QCOMPARE(ReceiveVisuals::filesFigure(0, 1), QString("1 / 1"));
        QCOMPARE(ReceiveVisuals::filesFigure(0, 0), QString("1 / 1"));
        QCOMPARE(ReceiveVisuals::durationText(400), QString("0.4s"));
        QCOMPARE(ReceiveVisuals::durationText(42999), QString("42s"));
        QCOMPARE(ReceiveVisuals::durationText(192000), QString("3m 12s"));
        QVERIFY(qAbs(ReceiveVisuals::pulseDotOpacity(0, 0) - 0.3) < 1e-9);
        QVERIFY(qAbs(ReceiveVisuals::pulseDotOpacity(0.5, 0) - 1.0) < 1e-9);
        // Dot 1 runs a phase of pi/3 ahead of dot 0: sin(pi/3) is about 0.866, giving roughly
        // 0.906 instead of the 0.3 floor.
        QVERIFY(qAbs(ReceiveVisuals::pulseDotOpacity(0, 1) - (0.3 + 0.7 * std::sin(M_PI / 3))) < 1e-9);
    }

    void typeVisuals_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<quint32>("color");
        QTest::newRow("image") << "image/png" << 0xFF3B82F6u;
        QTest::newRow("video") << "video/mp4" << 0xFFEF4444u;
        QTest::newRow("audio") << "audio/mpeg" << 0xFF8B5CF6u;
        QTest::newRow("pdf") << "application/pdf" << 0xFFF59E0Bu;
        QTest::newRow("zip") << "application/zip" << 0xFF6B7280u;
        QTest::newRow("text") << "text/plain" << 0xFF4A6FFFu;
        QTest::newRow("case") << "IMAGE/JPEG" << 0xFF3B82F6u;
        QTest::newRow("other") << "application/octet-stream" << 0xFF10B981u;
        QTest::newRow("empty") << "" << 0xFF10B981u;
    }
    void typeVisuals() {
        QFETCH(QString, type);
        QFETCH(quint32, color);
        QCOMPARE(ReceiveVisuals::typeVisual(type).color, QColor::fromRgba(color));
    }

    void countdownDeclinesOnItsLastTick() {
        Countdown c;
        c.setFrom(3);
        c.setIntervalMs(20);
        QSignalSpy expired(&c, &Countdown::expired);
        QList<int> seen;
        // Connected before start(), because the first entry in seen, 3, comes from the signal
        // start() itself causes.
        connect(&c, &Countdown::changed, this, [&] { seen << c.secondsLeft(); });
        c.start();
        QCOMPARE(c.secondsLeft(), 3);
        QCOMPARE(c.fraction(), 1.0);
        QVERIFY(expired.wait(2000));
        QCOMPARE(expired.count(), 1);
        QCOMPARE(c.secondsLeft(), 0);
        QVERIFY(!c.running());
        QCOMPARE(seen, QList<int>({3, 2, 1, 0})); // the value reads 0 when it declines
        // Waits four more intervals, enough for a countdown that kept ticking to expire again.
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
            // A new QImage holds uninitialised pixels; clearing it makes the alpha depend on
            // paint() alone.
            img.fill(Qt::transparent);
            QPainter p(&img);
            arc.paint(&p);
            return img;
        };
        const QImage none = render(0), quarter = render(0.25), full = render(1);
        // The top of the ring carries the arc as soon as there is any; the left side only when full.
        const int r = 30 - 2.5;
        // r is cut from 27.5 to 27, so the samples lie at (30, 3) and (3, 30).
        QVERIFY(qAlpha(quarter.pixel(30, 30 - r)) > qAlpha(none.pixel(30, 30 - r)));
        QVERIFY(qAlpha(full.pixel(30 - r, 30)) > qAlpha(quarter.pixel(30 - r, 30)));
        QCOMPARE(qAlpha(none.pixel(30 - r, 30)), qAlpha(quarter.pixel(30 - r, 30))); // only the faint circle
    }
};

QTEST_MAIN(TestReceiveVisuals)
#include "tst_receive_visuals.moc"
