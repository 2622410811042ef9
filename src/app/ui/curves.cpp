/*
 * Builds the easing curves as single-segment cubic splines from (0, 0) to (1, 1), plus one elastic
 * function, and samples a curve over a slice of a timeline.
 */
#include "app/ui/curves.h"

#include <cmath>
#include <QPointF>

namespace lumaro::curves {

namespace {
QEasingCurve bezier(double x1, double y1, double x2, double y2) {
    QEasingCurve c(QEasingCurve::BezierSpline);
    c.addCubicBezierSegment(QPointF(x1, y1), QPointF(x2, y2), QPointF(1, 1));
    return c;
}
// 2^(−10t)·sin((t − p/4)·2π/p) + 1 with p = 0.4
qreal elastic(qreal t) {
    constexpr double p = 0.4;
    if (t <= 0) return 0;
    // The formula alone would end at 1 + 2^(−10), about 1.001, so the end is pinned to exactly 1.
    if (t >= 1) return 1;
    return std::pow(2.0, -10 * t) * std::sin((t - p / 4) * (2 * M_PI) / p) + 1;
}
} // namespace

QEasingCurve easeOut() {
    return bezier(0.0, 0.0, 0.58, 1.0);
}
QEasingCurve easeIn() {
    return bezier(0.42, 0.0, 1.0, 1.0);
}
QEasingCurve easeInOut() {
    return bezier(0.42, 0.0, 0.58, 1.0);
}
QEasingCurve easeOutCubic() {
    return bezier(0.215, 0.61, 0.355, 1.0);
}
QEasingCurve easeInCubic() {
    return bezier(0.55, 0.055, 0.675, 0.19);
}
QEasingCurve elasticOut() {
    QEasingCurve c;
    c.setCustomType(elastic);
    return c;
}

double interval(double t, double begin, double end, const QEasingCurve& curve) {
    // Clamping holds the curve's first value before `begin` and its last after `end`: over
    // 900..1600, t = 1250 gives 0.5. `begin` and `end` must differ, since their difference is the
    // divisor.
    const double x = qBound(0.0, (t - begin) / (end - begin), 1.0);
    return curve.valueForProgress(x);
}

} // namespace lumaro::curves
