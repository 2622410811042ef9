#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lumaro {

// Decides what the window's close button does.
class WindowCloseController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    // Until the desktop shell brings the tray, closing quits.
    Q_INVOKABLE void onWindowClose() { QCoreApplication::quit(); }
};

} // namespace lumaro
