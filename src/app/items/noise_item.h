#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QQuickPaintedItem>

namespace lumaro {

// The fixed grain laid over every page: the same points on every paint of the same size.
class NoiseItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double grainOpacity READ grainOpacity WRITE setGrainOpacity NOTIFY grainOpacityChanged)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY darkChanged)
public:
    struct Point {
        QPointF position;
        QColor color; // with its alpha
    };
    // 32-bit xorshift generator seeded identically at every paint.
    struct XorShift32 {
        quint32 x;
        explicit XorShift32(quint32 seed) : x(seed) {}
        quint32 step() {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            return x;
        }
        double unit() { return qBound(0.0, step() / 4294967295.0, 1.0); }
    };
    static constexpr quint32 kSeed = 12648430;

    static int pointCount(double width, double height);
    static QList<Point> points(double width, double height, double opacity, bool dark);
    static void paintGrain(QPainter* painter, double width, double height, double opacity, bool dark);

    explicit NoiseItem(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;

    double grainOpacity() const { return m_opacity; }
    void setGrainOpacity(double v);
    bool dark() const { return m_dark; }
    void setDark(bool v);

Q_SIGNALS:
    void grainOpacityChanged();
    void darkChanged();

private:
    double m_opacity = 0.03;
    bool m_dark = true;
};

// A circle filled with a radial gradient from `color` at `centerAlpha` to transparent, with an
// optional middle stop (alpha at a fraction of the radius).
class GlowBlobItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
    Q_PROPERTY(double centerAlpha READ centerAlpha WRITE setCenterAlpha NOTIFY changed)
    Q_PROPERTY(double midStop READ midStop WRITE setMidStop NOTIFY changed)
    Q_PROPERTY(double midAlpha READ midAlpha WRITE setMidAlpha NOTIFY changed)
public:
    explicit GlowBlobItem(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;
    QColor color() const { return m_color; }
    void setColor(const QColor& c);
    double centerAlpha() const { return m_centerAlpha; }
    void setCenterAlpha(double a);
    double midStop() const { return m_midStop; }
    void setMidStop(double s);
    double midAlpha() const { return m_midAlpha; }
    void setMidAlpha(double a);
Q_SIGNALS:
    void changed();

private:
    QColor m_color = QColor(0xFF4A6FFF);
    double m_centerAlpha = 0.2;
    double m_midStop = -1; // none
    double m_midAlpha = 0;
};

// The splash's progress line: a 2-px bar with a soft glow, grown to box width × progress. The
// item is the box grown by `glowPad` on every side.
class ArrowLineItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY progressChanged)
    Q_PROPERTY(int glowPad READ glowPad CONSTANT)
public:
    static constexpr int kGlowPad = 18;
    int glowPad() const { return kGlowPad; }
    explicit ArrowLineItem(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;
    double progress() const { return m_progress; }
    void setProgress(double p);
    QColor color() const { return m_color; }
    void setColor(const QColor& c);
Q_SIGNALS:
    void progressChanged();

private:
    double m_progress = 0;
    QColor m_color = QColor(0xFF83AEFF);
};

// Gaussian blur of an ARGB32 premultiplied image in place (separable kernel, 3 sigma wide).
void gaussianBlur(QImage& image, double sigma);

} // namespace lumaro
