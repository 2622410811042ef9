#pragma once

#include <QMutex>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QStringList>
#include <QtGlobal>

namespace lumaro::test {

// Collects every warning that QML or JavaScript prints while it is alive. Qt's own platform
// chatter (XDG_RUNTIME_DIR and the like) is not a view fault and is let through.
class QmlWarningGuard {
public:
    QmlWarningGuard() {
        s_current = this;
        m_previous = qInstallMessageHandler(&QmlWarningGuard::handler);
    }
    ~QmlWarningGuard() {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    QStringList warnings() const {
        QMutexLocker lock(&m_mutex);
        return m_warnings;
    }

private:
    static void handler(QtMsgType type, const QMessageLogContext& ctx, const QString& msg) {
        QmlWarningGuard* self = s_current;
        const QString category = QString::fromLatin1(ctx.category ? ctx.category : "");
        const bool fromViews = category.startsWith(QLatin1String("qml")) ||
                               category.startsWith(QLatin1String("js")) ||
                               msg.contains(QLatin1String(".qml:")) || msg.contains(QLatin1String("qrc:/")) ||
                               msg.startsWith(QLatin1String("QString::arg")); // a text bound with a wrong key
        if (self && type != QtDebugMsg && type != QtInfoMsg && fromViews) {
            QMutexLocker lock(&self->m_mutex);
            self->m_warnings << msg;
        }
        if (self && self->m_previous) self->m_previous(type, ctx, msg);
    }

    static inline QmlWarningGuard* s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
    mutable QMutex m_mutex;
    QStringList m_warnings;
};

// Loads the application's main view and shows its window; null when it did not load.
inline QQuickWindow* showMainWindow(QQmlApplicationEngine& engine) {
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(QStringLiteral("qrc:/Lumaro/qml/Main.qml")));
    if (engine.rootObjects().size() != 1) return nullptr;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (window) window->show();
    return window;
}

} // namespace lumaro::test
