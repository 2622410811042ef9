/*
 * Paints the moving parts of a transfer: expanding rings, flowing dots, a progress ring and a
 * countdown arc. Nothing here runs a timer; phase, spin, progress and fraction are set from
 * outside, and each accepted change emits a signal and schedules a repaint. For the rings and
 * dots, static functions turn an index and the phase into geometry and opacity, which paint() then
 * draws, so a frame depends only on the current values.
 */
#include "app/items/transfer_items.h"

#include <cmath>
#include <QPainter>
#include <QPainterPath>

namespace lumaro {

PhasedPaintedItem::PhasedPaintedItem(QColor color, QQuickItem* parent)
    : QQuickPaintedItem(parent), m_color(color) {
    setAntialiasing(true);
}

void PhasedPaintedItem::setPhase(double p) {
    m_phase = p;
    Q_EMIT phaseChanged();
    update();
}

void PhasedPaintedItem::setColor(const QColor& c) {
    m_color = c;
    Q_EMIT phaseChanged();
    update();
}

// The offsets of 0.33 spread the rings over the loop: at phase 0, v is 0, 0.33 and 0.66, giving
// diameters of 24, 47.76 and 71.52. Opacity stays at 0.6 until v passes 0.4, then falls to 0 as
// the diameter nears 96, so a ring has faded out before it restarts small. A negative phase would
// make v negative, because fmod keeps the sign.
RadarItem::Ring RadarItem::ring(int k, double phase) {
    const double v = std::fmod(phase + 0.33 * k, 1.0);
    return {24 + 72 * v, qMin(1 - v, 0.6)};
}

RadarItem::RadarItem(QQuickItem* parent) : PhasedPaintedItem(QColor(0xFF10B981), parent) {}

void RadarItem::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    const QPointF c(width() / 2, height() / 2);
    for (int k = 0; k < 3; ++k) {
        const Ring r = ring(k, m_phase);
        QColor col = m_color;
        col.setAlphaF(0.5 * r.opacity);
        painter->setPen(QPen(col, 1.5));
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(c, r.diameter / 2, r.diameter / 2);
    }
}

// Dots sit a quarter of the loop apart. Dot 3 at phase 0.5 has t = 1.25 mod 1 = 0.25, a radius of
// about 3.19 and the full opacity of 0.85; at t = 0.05 the fade is a third. Fading at both ends
// hides the jump from t = 1 back to 0.
FlowingDotsItem::Dot FlowingDotsItem::dot(int i, double phase) {
    const double t = std::fmod(i / 4.0 + phase, 1.0);
    const double radius = 3.5 * (0.7 + 0.3 * std::sin(M_PI * t));
    double fade = 1;
    if (t < 0.15)
        fade = t / 0.15;
    else if (t > 0.85)
        fade = (1 - t) / 0.15;
    return {t, radius, 0.85 * fade};
}

FlowingDotsItem::FlowingDotsItem(QQuickItem* parent) : PhasedPaintedItem(QColor(0xFF4A6FFF), parent) {}

void FlowingDotsItem::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    const double y = height() / 2;
    for (int i = 0; i < 4; ++i) {
        const Dot d = dot(i, m_phase);
        // The 4 pixel margin holds the halo at both ends, where its radius is 3.5 * 0.7 + 1.5 =
        // 3.95.
        const QPointF centre(4 + d.t * (width() - 8), y);
        // A soft halo stands in for the slight blur.
        QColor halo = m_color;
        halo.setAlphaF(d.opacity * 0.25);
        painter->setBrush(halo);
        painter->drawEllipse(centre, d.radius + 1.5, d.radius + 1.5);
        QColor col = m_color;
        col.setAlphaF(d.opacity);
        painter->setBrush(col);
        painter->drawEllipse(centre, d.radius, d.radius);
    }
}

QColor ProgressRingItem::blend(const QColor& from, const QColor& to, double t) {
    // Without the clamp, a t outside 0 to 1 would push channels past the range fromRgbF accepts.
    t = qBound(0.0, t, 1.0);
    return QColor::fromRgbF(
        from.redF() + (to.redF() - from.redF()) * t, from.greenF() + (to.greenF() - from.greenF()) * t,
        from.blueF() + (to.blueF() - from.blueF()) * t, from.alphaF() + (to.alphaF() - from.alphaF()) * t);
}

ProgressRingItem::ProgressRingItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void ProgressRingItem::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    // The pen is centred on the outline, so half its width has to fit inside the item; the further
    // 0.5 leaves room for smoothed edges.
    const double inset = m_lineWidth / 2 + 0.5;
    const QRectF r(inset, inset, width() - 2 * inset, height() - 2 * inset);
    painter->setPen(QPen(m_track, m_lineWidth));
    painter->drawEllipse(r);
    QPen pen(m_color, m_lineWidth);
    pen.setCapStyle(Qt::RoundCap);
    painter->setPen(pen);
    // Arc angles are in sixteenths of a degree, with 0 at three o'clock and negative spans running
    // clockwise. A spin of 0.25 moves the start from the top (1440) to 0, and the quarter arc then
    // ends at the bottom.
    if (m_indeterminate) {
        const int start = static_cast<int>(90 * 16 - m_spin * 360 * 16);
        painter->drawArc(r, start, -90 * 16);
        return;
    }
    const double p = qBound(0.0, m_progress, 1.0);
    if (p <= 0) return;
    if (p >= 1)
        painter->drawEllipse(r);
    else
        painter->drawArc(r, 90 * 16, static_cast<int>(-p * 360 * 16));
}

// Each setter ignores an equal value, compared exactly, and emits only its own property's signal.
#define LUMARO_SETTER(Name, member, Type, Signal)                                                            \
    void ProgressRingItem::Name(Type v) {                                                                    \
        if (member == v) return;                                                                             \
        member = v;                                                                                          \
        Q_EMIT Signal();                                                                                     \
        update();                                                                                            \
    }
LUMARO_SETTER(setProgress, m_progress, double, progressChanged)
LUMARO_SETTER(setIndeterminate, m_indeterminate, bool, indeterminateChanged)
LUMARO_SETTER(setSpin, m_spin, double, spinChanged)
LUMARO_SETTER(setLineWidth, m_lineWidth, double, lineWidthChanged)
LUMARO_SETTER(setColor, m_color, const QColor&, colorChanged)
LUMARO_SETTER(setTrackColor, m_track, const QColor&, trackColorChanged)
#undef LUMARO_SETTER

} // namespace lumaro

namespace lumaro {

CountdownArcItem::CountdownArcItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void CountdownArcItem::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    // The radius comes from the width alone and the height only centres the ring: a width of 60
    // gives 27.5.
    const double radius = width() / 2 - kLineWidth;
    const QRectF r(width() / 2 - radius, height() / 2 - radius, 2 * radius, 2 * radius);
    QColor faint = m_color;
    faint.setAlphaF(0.15);
    painter->setPen(QPen(faint, kLineWidth));
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(r);
    const double f = qBound(0.0, m_fraction, 1.0);
    if (f <= 0) return;
    QPen pen(m_color, kLineWidth);
    pen.setCapStyle(Qt::RoundCap);
    painter->setPen(pen);
    painter->drawArc(r, 90 * 16, static_cast<int>(-f * 360 * 16));
}

void CountdownArcItem::setFraction(double f) {
    // qFuzzyCompare is relative and hardly ever matches near 0, so both sides are shifted by 1 to
    // let tiny differences around an empty arc count as equal.
    if (qFuzzyCompare(f + 1, m_fraction + 1)) return;
    m_fraction = f;
    Q_EMIT changed();
    update();
}

void CountdownArcItem::setColor(const QColor& c) {
    m_color = c;
    Q_EMIT changed();
    update();
}

} // namespace lumaro
