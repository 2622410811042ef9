#pragma once

#include <QColor>
#include <QQuickPaintedItem>

namespace lumaro {

// A painted loop: `phase` runs 0..1 and every change of it or of `color` repaints.
class PhasedPaintedItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(double phase READ phase WRITE setPhase NOTIFY phaseChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY phaseChanged)
public:
    PhasedPaintedItem(QColor color, QQuickItem* parent);
    double phase() const { return m_phase; }
    void setPhase(double p);
    QColor color() const { return m_color; }
    void setColor(const QColor& c);
Q_SIGNALS:
    void phaseChanged();

protected:
    double m_phase = 0;
    QColor m_color;
};

// Three rings expanding from the centre while discovery scans. `phase` runs 0..1 every 2200 ms.
class RadarItem : public PhasedPaintedItem {
    Q_OBJECT
    QML_ELEMENT
public:
    struct Ring {
        double diameter;
        double opacity;
    };
    // Ring k (0..2) at phase p: v = (p + 0.33k) mod 1, diameter 24 + 72v, opacity min(1 − v, 0.6).
    static Ring ring(int k, double phase);

    explicit RadarItem(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;
};

// Four dots flowing from sender to receiver. `phase` runs 0..1 every 1400 ms.
class FlowingDotsItem : public PhasedPaintedItem {
    Q_OBJECT
    QML_ELEMENT
public:
    struct Dot {
        double t;       // 0..1 across the gap
        double radius;  // 3.5 × (0.7 + 0.3 sin πt)
        double opacity; // 0.85, faded over the first and last 15 %
    };
    static Dot dot(int i, double phase);

    explicit FlowingDotsItem(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;
};

// A circular progress ring; indeterminate (a turning arc) while `indeterminate` is set.
class ProgressRingItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // One signal each: `running: ring.indeterminate` of a loop that drives `spin` must not hear
    // every turn as a change of `indeterminate` (a binding loop).
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(bool indeterminate READ indeterminate WRITE setIndeterminate NOTIFY indeterminateChanged)
    Q_PROPERTY(double spin READ spin WRITE setSpin NOTIFY spinChanged)
    Q_PROPERTY(double lineWidth READ lineWidth WRITE setLineWidth NOTIFY lineWidthChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QColor trackColor READ trackColor WRITE setTrackColor NOTIFY trackColorChanged)
public:
    // Blue to green as progress goes 0 → 1.
    Q_INVOKABLE static QColor blend(const QColor& from, const QColor& to, double t);

    explicit ProgressRingItem(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;
    double progress() const { return m_progress; }
    void setProgress(double v);
    bool indeterminate() const { return m_indeterminate; }
    void setIndeterminate(bool v);
    double spin() const { return m_spin; }
    void setSpin(double v);
    double lineWidth() const { return m_lineWidth; }
    void setLineWidth(double v);
    QColor color() const { return m_color; }
    void setColor(const QColor& c);
    QColor trackColor() const { return m_track; }
    void setTrackColor(const QColor& c);
Q_SIGNALS:
    void progressChanged();
    void indeterminateChanged();
    void spinChanged();
    void lineWidthChanged();
    void colorChanged();
    void trackColorChanged();

private:
    double m_progress = 0;
    bool m_indeterminate = false;
    double m_spin = 0;
    double m_lineWidth = 3;
    QColor m_color = QColor(0xFF4A6FFF);
    QColor m_track = QColor(0x334A6FFF);
};

} // namespace lumaro

namespace lumaro {

// The offer dialog's countdown ring: a faint full circle and, from the top clockwise, an arc over
// `fraction` of it with rounded ends. Nothing is drawn over the circle at 0.
class CountdownArcItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double fraction READ fraction WRITE setFraction NOTIFY changed)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
public:
    static constexpr double kLineWidth = 2.5;
    explicit CountdownArcItem(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;
    double fraction() const { return m_fraction; }
    void setFraction(double f);
    QColor color() const { return m_color; }
    void setColor(const QColor& c);
Q_SIGNALS:
    void changed();

private:
    double m_fraction = 1;
    QColor m_color = QColor(0xFF4F8EF7);
};

} // namespace lumaro
