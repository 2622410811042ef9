#pragma once

#include <functional>
#include <QColor>
#include <QHash>
#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace lumaro {

// The snack on screen.
struct SnackData {
    Q_GADGET
    QML_VALUE_TYPE(snackData)
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QColor iconColor MEMBER iconColor)
    Q_PROPERTY(QString actionLabel MEMBER actionLabel)
    Q_PROPERTY(int durationMs MEMBER durationMs)
public:
    int id = 0; // 0: no snack
    QString message;
    QString icon; // icon-font ligature, "" for none
    QColor iconColor = QColor(0xFFB8CFEA);
    QString actionLabel;
    int durationMs = 4000;
    bool operator==(const SnackData&) const = default;
};

// The desktop overlay snack: one at a time, replaced at once by the next, dismissed by its timer.
class WinSnack : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(lumaro::SnackData current READ current NOTIFY currentChanged)
public:
    static constexpr int kInfoMs = 4000;
    static constexpr int kSuccessMs = 5000;

    static WinSnack* instance();
    static WinSnack* create(QQmlEngine*, QJSEngine*);

    SnackData current() const { return m_current; }

    // Shows a snack for `requester` (nothing when that view is gone). Returns its id, or 0.
    int show(QQuickItem* requester, const QString& message, int durationMs, const QString& icon = {},
             const QColor& iconColor = QColor(0xFFB8CFEA), const QString& actionLabel = {},
             std::function<void()> action = {});
    // From QML: options may hold icon, iconColor, actionLabel and action (a function).
    Q_INVOKABLE int show(QQuickItem* requester, const QString& message, int durationMs,
                         const QVariantMap& options);
    // Caller conventions: information (4 s, info icon) and results (success 5 s check, else 4 s info).
    Q_INVOKABLE int showInfo(QQuickItem* requester, const QString& message);
    Q_INVOKABLE int showResult(QQuickItem* requester, const QString& message, bool success);

    // The timer ran out (or someone closes it): the view plays the exit, then calls removed().
    Q_INVOKABLE void dismiss(int id);
    Q_INVOKABLE void removed(int id);
    // The action label was tapped: the snack goes first, then the handler runs.
    Q_INVOKABLE void triggerAction(int id);

Q_SIGNALS:
    void currentChanged();
    void dismissRequested(int id);

private:
    // Not publicly default-constructible, so QML takes the one instance from create() rather
    // than building its own (an inherited QObject constructor would count as public).
    WinSnack() = default;
    SnackData m_current;
    int m_nextId = 1;
    QTimer* m_timer = nullptr;
    std::function<void()> m_action;
};

} // namespace lumaro
