#pragma once

// Finding and pressing the real items of a loaded view, as a person at the window would.

#include <QElapsedTimer>
#include <QList>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace lumaro::test {

inline void collectNamed(QQuickItem* item, const QString& name, QList<QQuickItem*>& out) {
    if (item->objectName() == name && !out.contains(item)) out << item;
    for (QQuickItem* child : item->childItems())
        collectNamed(child, name, out);
}

// Visible items named `name` under `root`: its QObject descendants (a popup's items are its
// children wherever they are drawn) and, for an item or a window, its visual children (delegates
// have visual parents only).
inline QList<QQuickItem*> visibleNamed(QObject* root, const QString& name) {
    if (!root) return {};
    QList<QQuickItem*> all = root->findChildren<QQuickItem*>(name);
    if (auto* item = qobject_cast<QQuickItem*>(root)) collectNamed(item, name, all);
    if (auto* window = qobject_cast<QQuickWindow*>(root)) collectNamed(window->contentItem(), name, all);
    QList<QQuickItem*> found;
    for (QQuickItem* item : all)
        if (item->isVisible() && item->opacity() > 0.01 && item->width() > 0) found << item;
    return found;
}

// The one visible item named `name` under `root`, or null.
inline QQuickItem* theVisible(QObject* root, const QString& name) {
    const auto found = visibleNamed(root, name);
    return found.size() == 1 ? found.first() : nullptr;
}

// What a person does with the wheel before pressing something below the fold: the page that
// holds the item scrolls until the item lies whole in its view.
inline void scrollIntoView(QQuickItem* item) {
    for (QQuickItem* p = item->parentItem(); p; p = p->parentItem()) {
        if (!p->inherits("QQuickFlickable")) continue;
        const QRectF inPage = item->mapRectToItem(p, QRectF(0, 0, item->width(), item->height()));
        const qreal y = p->property("contentY").toReal();
        const qreal maxY = qMax(0.0, p->property("contentHeight").toReal() - p->height());
        qreal to = y;
        if (inPage.bottom() > p->height()) to = y + inPage.bottom() - p->height() + 8;
        if (inPage.top() < 0) to = y + inPage.top() - 8;
        to = qBound(0.0, to, maxY);
        if (to != y) p->setProperty("contentY", to);
        return;
    }
}

// A press and release at the item's centre, through the window.
inline void click(QQuickItem* item) {
    QVERIFY(item && item->window());
    scrollIntoView(item);
    // A person cannot press what lies outside the window (one sliding in is waited for).
    const auto centre = [item] { return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)); };
    QTRY_VERIFY2_WITH_TIMEOUT(
        QRectF(0, 0, item->window()->width(), item->window()->height()).contains(centre()),
        qPrintable(QStringLiteral("%1 at %2,%3 lies outside the window")
                       .arg(item->objectName())
                       .arg(centre().x())
                       .arg(centre().y())),
        3000);
    QTest::mouseClick(item->window(), Qt::LeftButton, {},
                      item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}

// The object of type T named `name` in the item tree under `item` (a timer or a loop is a child
// of the item it is declared in), or null.
template <typename T> T* objectNamed(QQuickItem* item, const QString& name) {
    if (T* found = item->findChild<T*>(name, Qt::FindDirectChildrenOnly)) return found;
    for (QQuickItem* child : item->childItems())
        if (T* found = objectNamed<T>(child, name)) return found;
    return nullptr;
}

// Waits until the window has drawn no frame for `quietMs` (nothing moves, nothing repaints on
// a timer); false when that has not happened within `timeoutMs`.
inline bool comesToRest(QQuickWindow* window, int quietMs, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    qint64 lastFrame = 0;
    const auto counting = QObject::connect(
        window, &QQuickWindow::frameSwapped, window, [&] { lastFrame = clock.elapsed(); },
        Qt::DirectConnection);
    while (clock.elapsed() - lastFrame < quietMs && clock.elapsed() < timeoutMs)
        QTest::qWait(50);
    QObject::disconnect(counting);
    return clock.elapsed() - lastFrame >= quietMs;
}

} // namespace lumaro::test
