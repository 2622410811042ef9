#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace lumaro {

class MobileReceiveStack;
class IncomingTransferOverlay;
class PreferenceStore;

// What the receive-only screen shows and does: once started it holds the mobile-flavour stack
// (discovery and server), sends every offer to the offer banner and counts completed transfers;
// "Stop Broadcasting", leaving the screen, or its destruction let the stack go.
class ReceiveOnlyScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
    Q_PROPERTY(bool broadcasting READ broadcasting NOTIFY changed)
    Q_PROPERTY(bool blocked READ blocked NOTIFY changed)
    Q_PROPERTY(int port READ port NOTIFY changed)
    Q_PROPERTY(QString reason READ reason NOTIFY changed)
    Q_PROPERTY(QString deviceName READ deviceName NOTIFY changed)
    Q_PROPERTY(int colorIndex READ colorIndex NOTIFY changed)
    Q_PROPERTY(QString initials READ initials NOTIFY changed)
    Q_PROPERTY(int receivedCount READ receivedCount NOTIFY changed)
    // "oneFileReceived" or "nFilesReceived" (with receivedCount), "" before the first.
    Q_PROPERTY(QString receivedKey READ receivedKey NOTIFY changed)
    // "startingEllipsis", "waitingForSenders", or "" while the port is taken.
    Q_PROPERTY(QString statusKey READ statusKey NOTIFY changed)
public:
    explicit ReceiveOnlyScreenModel(QObject* parent = nullptr);
    ReceiveOnlyScreenModel(MobileReceiveStack* stack, IncomingTransferOverlay* offers, PreferenceStore* store,
                           QObject* parent = nullptr);
    ~ReceiveOnlyScreenModel() override;

    bool ready() const { return m_ready; }
    bool broadcasting() const;
    bool blocked() const;
    int port() const;
    QString reason() const;
    QString deviceName() const { return m_deviceName; }
    int colorIndex() const { return m_colorIndex; }
    QString initials() const;
    int receivedCount() const { return m_received; }
    QString receivedKey() const;
    QString statusKey() const;

    // After the screen's first frame.
    Q_INVOKABLE void start();
    // Stops discovery and the server.
    Q_INVOKABLE void stop();
    // "Stop Broadcasting" and the back gesture: stop, then home.
    Q_INVOKABLE void stopBroadcasting();

Q_SIGNALS:
    void changed();

private:
    QPointer<MobileReceiveStack> m_stack;
    QPointer<IncomingTransferOverlay> m_offers;
    PreferenceStore* m_store = nullptr;
    bool m_started = false;
    bool m_ready = false;
    QString m_deviceName;
    int m_colorIndex = 0;
    int m_received = 0;
    QList<QMetaObject::Connection> m_subscriptions;
};

} // namespace lumaro
