#pragma once

#include <functional>
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace lumaro {

class WinLocalServerService;

// Whether this device can receive while the shell exists. When the receive server cannot bind
// its port the user is told plainly (which port, that receiving is off, why), discovery stops
// announcing a port nobody serves, and binding is tried again every few seconds; once it
// succeeds the notice goes and announcing resumes.
class ReceiveAvailability : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool blocked READ blocked NOTIFY changed)
    Q_PROPERTY(int port READ port NOTIFY changed)
    Q_PROPERTY(QString reason READ reason NOTIFY changed)
    Q_PROPERTY(QString notice READ notice NOTIFY changed)
public:
    // Why a port could not be bound, in the terms a person can act on. The system's own words
    // go to the log; the screen names the cause.
    enum class Cause { portInUse, notAllowed, other };
    static Cause causeOf(const QString& systemError);
    // The notice's headline for that cause and port.
    static QString noticeFor(const QString& systemError, int port);

    struct Deps {
        std::function<bool()> start; // binds and listens; false when it could not
        std::function<void()> stop;
        std::function<QString()> lastError; // why the last start failed
        std::function<quint16()> port;      // the port it serves, or is meant to
        std::function<void(bool)> setAnnouncing;
    };
    explicit ReceiveAvailability(Deps deps, int retryMs = 5000, QObject* parent = nullptr);
    // Production: the receive server and discovery of this process.
    static ReceiveAvailability* instance();
    static ReceiveAvailability* create(QQmlEngine*, QJSEngine*);

    // The shell appeared: start receiving, or report why not and keep trying.
    void shellCreated();
    // The shell went away: stop receiving and trying.
    void shellDisposed();
    // Another receive server of this process needs the port: stop serving, announcing and
    // retrying until takeBack(). Not a blocked port: no notice is shown meanwhile.
    void handOver();
    // The port is free again: serve it once more if the shell is there.
    void takeBack();
    bool handedOver() const { return m_handedOver; }

    bool blocked() const { return m_blocked; }
    int port() const { return m_port; }
    QString reason() const { return m_reason; }
    QString notice() const { return m_blocked ? noticeFor(m_reason, m_port) : QString(); }

Q_SIGNALS:
    void changed();

private:
    void attempt();

    Deps m_d;
    QTimer m_retry;
    bool m_blocked = false;
    bool m_shellPresent = false;
    bool m_handedOver = false;
    int m_port = 0;
    QString m_reason;
};

} // namespace lumaro
