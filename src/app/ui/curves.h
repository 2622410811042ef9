#pragma once

#include <QEasingCurve>

namespace lumaro::curves {

// The motion curves the views use, as cubic Béziers (and one elastic).
QEasingCurve easeOut();
QEasingCurve easeIn();
QEasingCurve easeInOut();
QEasingCurve easeOutCubic();
QEasingCurve easeInCubic();
QEasingCurve elasticOut();
// Value of `curve` over the sub-interval [begin, end] of a timeline at `t` (all in ms).
double interval(double t, double begin, double end, const QEasingCurve& curve);

} // namespace lumaro::curves
