/*
 * Holds the decorative items to exact numbers and pixels without loading any QML. The grain tests
 * call static functions of NoiseItem and demand the same points on every run, the splash tests set
 * a time on SplashTimeline and read the resulting values back, and the arrow line is painted
 * straight into an image. Each test builds what it needs itself, so none depends on another having
 * run first.
 */
#include "app/items/noise_item.h"
#include "app/ui/splash_timeline.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using namespace lumaro;

class TestPaintedItems : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The rows fit width times height divided by 6500, truncated and held between 220 and 900:
    // 1600 x 1000 gives 246.15 and so 246, 2000 x 2000 gives 615.38 and so 615, while 3840 x 2160
    // would give 1276 and is cut to 900.
    void grainPointCount_data() {
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("h");
        QTest::addColumn<int>("count");
        QTest::newRow("900x600 raised to the minimum") << 900.0 << 600.0 << 220;
        QTest::newRow("3840x2160 capped") << 3840.0 << 2160.0 << 900;
        QTest::newRow("1100x720 truncated") << 1100.0 << 720.0 << 220;
        QTest::newRow("1600x1000") << 1600.0 << 1000.0 << 246;
        QTest::newRow("2000x2000") << 2000.0 << 2000.0 << 615;
    }
    void grainPointCount() {
        QFETCH(double, w);
        QFETCH(double, h);
        QFETCH(int, count);
        QCOMPARE(NoiseItem::pointCount(w, h), count);
        QCOMPARE(NoiseItem::points(w, h, 0.03, true).size(), count);
    }

    void xorshiftSequence() {
        // x ^= x << 13; x ^= x >> 17; x ^= x << 5, in 32 bits, from 12648430.
        NoiseItem::XorShift32 rng(12648430);
        // Has to be unsigned and 32 bits wide: the left shifts drop their high bits and the right
        // shift fills with zeros.
        quint32 x = 12648430;
        for (int i = 0; i < 1000; ++i) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            QCOMPARE(rng.step(), x);
        }
    }

    void grainColours() {
        const auto light = NoiseItem::points(1000, 1000, 0.012, false);
        for (const auto& p : light) {
            QCOMPARE(p.color.rgb() & 0xFFFFFF, 0xFFFFFFu);
            // 0.012 * 255 is 3.06, so the strongest light point may have an alpha of 3.
            QVERIFY(p.color.alpha() <= int(0.012 * 255));
        }
        const auto dark = NoiseItem::points(1000, 1000, 0.03, true);
        int black = 0;
        for (const auto& p : dark)
            black += p.color.red() == 0;
        QVERIFY(black > 0 && black < dark.size()); // both colours occur
        for (const auto& p : dark)
            QVERIFY(p.position.x() >= 0 && p.position.x() <= 1000);
    }

    void grainIsPixelIdenticalOnEveryPaint() {
        const auto render = [](bool dark) {
            QImage img(640, 480, QImage::Format_ARGB32_Premultiplied);
            // A new QImage holds undefined pixels, so without the fill two renders could differ by
            // chance.
            img.fill(Qt::transparent);
            QPainter p(&img);
            // Full opacity makes every point visible so the comparison is meaningful.
            NoiseItem::paintGrain(&p, 640, 480, 1.0, dark);
            return img;
        };
        // Equal images need paintGrain() to start from the same random state each time it is
        // called.
        const QImage a = render(true), b = render(true);
        QCOMPARE(a, b);
        QVERIFY(a != QImage(640, 480, QImage::Format_ARGB32_Premultiplied)); // something was drawn
        QVERIFY(render(false) != a);
    }

    void splashTimeline_data() {
        QTest::addColumn<double>("t");
        QTest::addColumn<double>("glow");
        QTest::addColumn<double>("logo");
        QTest::addColumn<double>("line");
        QTest::addColumn<double>("screen");
        QTest::newRow("start") << 0.0 << 0.0 << 0.0 << 0.0 << 1.0;
        QTest::newRow("glow starts") << 600.0 << 0.0 << 0.0 << 0.0 << 1.0;
        QTest::newRow("logo done") << 1600.0 << 1.0 << 1.0 << 0.0 << 1.0;
        QTest::newRow("line done") << 2000.0 << 1.0 << 1.0 << 1.0 << 1.0;
        QTest::newRow("end") << 3200.0 << 1.0 << 1.0 << 1.0 << 0.0;
    }
    void splashTimeline() {
        QFETCH(double, t);
        QFETCH(double, glow);
        QFETCH(double, logo);
        QFETCH(double, line);
        QFETCH(double, screen);
        SplashTimeline tl;
        tl.setT(t);
        QCOMPARE(tl.glow(), glow);
        QCOMPARE(tl.logoOpacity(), logo);
        QCOMPARE(tl.lineProgress(), line);
        QCOMPARE(tl.screenOpacity(), screen);
    }

    void splashLineFades() {
        SplashTimeline tl;
        // The line's span runs from 1600 to 2200, and the times here are fractions of these 600:
        // full at 0.6 (1960), gone at 1.0, half at 0.3 (1780) on the way in and again at 0.8
        // (2080) on the way out.
        tl.setT(1600 + 0.6 * 600);
        QCOMPARE(tl.lineOpacity(), 1.0);
        tl.setT(2200);
        QCOMPARE(tl.lineOpacity(), 0.0);
        tl.setT(1600 + 0.3 * 600);
        QVERIFY(qAbs(tl.lineOpacity() - 0.5) < 1e-9);
        tl.setT(1600 + 0.8 * 600);
        QVERIFY(qAbs(tl.lineOpacity() - 0.5) < 1e-9);
        tl.setT(900);
        QCOMPARE(tl.logoScale(), 0.75);
        QCOMPARE(tl.logoOffset(), 30.0);
    }

    void arrowLineDrawsNothingAtZero() {
        ArrowLineItem item;
        item.setSize(QSizeF(280 + 2 * ArrowLineItem::kGlowPad, 4 + 2 * ArrowLineItem::kGlowPad));
        const auto render = [&](double progress) {
            item.setProgress(progress);
            QImage img(item.width(), item.height(), QImage::Format_ARGB32_Premultiplied);
            img.fill(Qt::transparent);
            QPainter p(&img);
            item.paint(&p);
            return img;
        };
        QImage empty(int(item.width()), int(item.height()), QImage::Format_ARGB32_Premultiplied);
        empty.fill(Qt::transparent);
        QCOMPARE(render(0), empty);
        const QImage half = render(0.5);
        // The bar is 4 high inside its padding, so its middle row lies 2 below kGlowPad. Half of
        // its 280 is 140: 60 falls before that end and 250 after it.
        const int mid = ArrowLineItem::kGlowPad + 2;
        QVERIFY(qAlpha(half.pixel(ArrowLineItem::kGlowPad + 60, mid)) > 100); // on the bar
        QCOMPARE(qAlpha(half.pixel(ArrowLineItem::kGlowPad + 250, mid)), 0);  // beyond its end
    }
};

QTEST_MAIN(TestPaintedItems)
#include "tst_painted_items.moc"
