/*
 * Keeps the state of a single snack and leaves the drawing to the view. show() fills the current
 * data, starts a one-shot timer and emits currentChanged. When the timer fires, dismiss() only
 * asks the view to play its exit, and the view's call to removed() then clears the state. Ids tie
 * these steps together, so a late call for a replaced snack does nothing.
 */
#include "app/shell/win_snack.h"

#include <QJSEngine>

namespace lumaro {

WinSnack* WinSnack::instance() {
    static auto* snack = new WinSnack;
    return snack;
}

WinSnack* WinSnack::create(QQmlEngine*, QJSEngine*) {
    QJSEngine::setObjectOwnership(instance(), QJSEngine::CppOwnership);
    return instance();
}

int WinSnack::show(QQuickItem* requester, const QString& message, int durationMs, const QString& icon,
                   const QColor& iconColor, const QString& actionLabel, std::function<void()> action) {
    // Refused before anything is touched, so a snack already on screen stays.
    if (!requester || !requester->window()) return 0;
    // The previous snack, if any, goes without its exit; its timer dies with it.
    delete m_timer;
    // Ids count up from 1, which leaves 0 free to mean no snack.
    m_current = SnackData{m_nextId++, message, icon, iconColor, actionLabel, durationMs};
    m_action = std::move(action);
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    const int id = m_current.id;
    connect(m_timer, &QTimer::timeout, this, [this, id] { dismiss(id); });
    m_timer->start(durationMs);
    Q_EMIT currentChanged();
    return id;
}

int WinSnack::show(QQuickItem* requester, const QString& message, int durationMs,
                   const QVariantMap& options) {
    std::function<void()> action;
    const QJSValue fn = options.value(QStringLiteral("action")).value<QJSValue>();
    // Without a callable the action stays empty, and triggerAction() then only dismisses.
    if (fn.isCallable()) action = [fn]() mutable { fn.call(); };
    const QColor iconColor = options.contains(QStringLiteral("iconColor"))
                                 ? options.value(QStringLiteral("iconColor")).value<QColor>()
                                 : QColor(0xFFB8CFEA);
    return show(requester, message, durationMs, options.value(QStringLiteral("icon")).toString(), iconColor,
                options.value(QStringLiteral("actionLabel")).toString(), std::move(action));
}

int WinSnack::showInfo(QQuickItem* requester, const QString& message) {
    return show(requester, message, kInfoMs, QStringLiteral("info_outline"));
}

int WinSnack::showResult(QQuickItem* requester, const QString& message, bool success) {
    if (success)
        return show(requester, message, kSuccessMs, QStringLiteral("check_circle"), QColor(0xFF10B981));
    return show(requester, message, kInfoMs, QStringLiteral("info_outline"), QColor(0xFF7D8BA3));
}

void WinSnack::dismiss(int id) {
    if (id == 0 || id != m_current.id) return;
    if (m_timer) m_timer->stop();
    // The data stays in place until removed(), so the text is still there during the exit.
    Q_EMIT dismissRequested(id);
}

void WinSnack::removed(int id) {
    // Only the snack still referenced is cleared.
    if (id == 0 || id != m_current.id) return;
    delete m_timer;
    m_timer = nullptr;
    m_current = SnackData{};
    m_action = {};
    Q_EMIT currentChanged();
}

void WinSnack::triggerAction(int id) {
    if (id == 0 || id != m_current.id) return;
    // Taken out before dismissing, because removed() or a new show() may overwrite m_action. A
    // second tap during the exit finds it empty.
    auto action = std::move(m_action);
    m_action = {};
    dismiss(id);
    if (action) action();
}

} // namespace lumaro
