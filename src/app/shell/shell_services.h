#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace lumaro {

// What the desktop shell starts while it exists (the receive server) — announced to whoever
// owns those services.
class ShellServices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static ShellServices* instance();
    static ShellServices* create(QQmlEngine*, QJSEngine*);
    Q_INVOKABLE void shellCreated() { Q_EMIT created(); }
    Q_INVOKABLE void shellDisposed() { Q_EMIT disposed(); }
Q_SIGNALS:
    void created();
    void disposed();

private:
    // Private, so that QML uses create() and shares the one instance with C++.
    ShellServices() = default;
};

} // namespace lumaro
