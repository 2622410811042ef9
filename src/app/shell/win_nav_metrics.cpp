/*
 * Keeps one measured width for QML and C++ in a C++-owned instance, signalling when it changes.
 */
#include "app/shell/win_nav_metrics.h"

#include <QJSEngine>

namespace lumaro {

WinNavMetrics* WinNavMetrics::instance() {
    static auto* metrics = new WinNavMetrics;
    return metrics;
}

WinNavMetrics* WinNavMetrics::create(QQmlEngine*, QJSEngine*) {
    QJSEngine::setObjectOwnership(instance(), QJSEngine::CppOwnership);
    return instance();
}

void WinNavMetrics::setWidth(double w) {
    // A width equal within rounding is dropped without a signal.
    if (qFuzzyCompare(w, m_width)) return;
    m_width = w;
    Q_EMIT widthChanged();
}

} // namespace lumaro
