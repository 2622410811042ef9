#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace lumaro {

// The measured width of the floating navigation bar; the minimised transfer badges sit beside it.
class WinNavMetrics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY widthChanged)
public:
    static constexpr double kBadgeGap = 14;
    static constexpr double kBadgeBottom = 29;

    static WinNavMetrics* instance();
    static WinNavMetrics* create(QQmlEngine*, QJSEngine*);
    double width() const { return m_width; }
    void setWidth(double w);
    // Left edge of a minimised badge in a window of the given width.
    Q_INVOKABLE double badgeX(double windowWidth) const { return (windowWidth + m_width) / 2 + kBadgeGap; }

Q_SIGNALS:
    void widthChanged();

private:
    // Private, so that QML uses create() and shares the one instance with C++.
    WinNavMetrics() = default;
    double m_width = 252.0;
};

} // namespace lumaro
