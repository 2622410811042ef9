#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lumaro {

// The sign-in state as far as the desktop needs it today: whether the stored session is still
// being read. The router waits on it before applying redirects. The cloud account extends it.
class AuthNotifier : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the state container")
    Q_PROPERTY(bool isInitializing READ isInitializing NOTIFY stateChanged)
    Q_PROPERTY(bool isAuthenticated READ isAuthenticated NOTIFY stateChanged)
    Q_PROPERTY(bool isGuest READ isGuest NOTIFY stateChanged)
public:
    explicit AuthNotifier(QObject* parent = nullptr) : QObject(parent) {}
    bool isInitializing() const { return m_initializing; }
    // No cloud session exists in the desktop build: nobody is signed in.
    bool isAuthenticated() const { return false; }
    bool isGuest() const { return false; }
    // Reads the stored session; ends the initialising phase.
    Q_INVOKABLE void init() {
        if (!m_initializing) return;
        m_initializing = false;
        Q_EMIT stateChanged();
    }

Q_SIGNALS:
    void stateChanged();

private:
    bool m_initializing = true;
};

} // namespace lumaro
