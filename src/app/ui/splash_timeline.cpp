/*
 * Computes each splash value from m_t alone, so any moment can be shown directly, in either
 * direction. Each getter samples a curve over its own slice of the timeline.
 */
#include "app/ui/splash_timeline.h"

#include "app/ui/curves.h"

namespace lumaro {

using curves::interval;

void SplashTimeline::setT(double t) {
    if (t == m_t) return;
    m_t = t;
    Q_EMIT changed();
}

double SplashTimeline::glow() const {
    return interval(m_t, 600, 1000, curves::easeOut());
}
double SplashTimeline::logoOpacity() const {
    return interval(m_t, 900, 1600, curves::easeOut());
}
double SplashTimeline::logoScale() const {
    // The elastic curve overshoots: at 1040 ms it gives 1.25, so the scale is briefly 1.0625
    // before settling at 1.
    return 0.75 + 0.25 * interval(m_t, 900, 1600, curves::elasticOut());
}
double SplashTimeline::logoOffset() const {
    return 30 * (1 - interval(m_t, 900, 1600, curves::easeOut()));
}
double SplashTimeline::lineProgress() const {
    return interval(m_t, 1600, 2000, curves::easeInOut());
}

double SplashTimeline::lineOpacity() const {
    const double x = interval(m_t, 1600, 2200, QEasingCurve(QEasingCurve::Linear));
    // Rises to 1 at 60% of the slice (1960 ms), then falls to 0 at 2200 ms.
    return x <= 0.6 ? x / 0.6 : (1 - x) / 0.4;
}

double SplashTimeline::taglineOpacity() const {
    return interval(m_t, 2000, 2500, curves::easeOut());
}
double SplashTimeline::taglineOffset() const {
    return 12 * (1 - interval(m_t, 2000, 2500, curves::easeOut()));
}
double SplashTimeline::screenOpacity() const {
    return qBound(0.0, 1 - interval(m_t, 2800, 3200, curves::easeIn()), 1.0);
}

} // namespace lumaro
