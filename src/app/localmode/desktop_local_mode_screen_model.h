#pragma once

#include "core/protocol/local_device.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

namespace lumaro {

class AppRouter;
class IncomingTransferOverlay;
class LocalDiscoveryService;
class MobileReceiveStack;
class PreferenceStore;

// Local mode's receiving: the gossip discovery and the mobile-flavour receive server (which takes
// the port over from the desktop server), and every offer handed to the incoming-offer banner. It
// lasts as long as local mode is on the router's stack, shown or covered by a route it pushed (a
// send), so that a send never cuts a receive, declines waiting offers or empties the device list.
class LocalModeSession : public QObject {
    Q_OBJECT
public:
    // The running session, started when there is none.
    static LocalModeSession* hold(AppRouter* router, MobileReceiveStack* stack,
                                  IncomingTransferOverlay* offers);
    static constexpr const char* kRoute = "/local-mode";

private:
    LocalModeSession(AppRouter* router, MobileReceiveStack* stack, IncomingTransferOverlay* offers);
    void routeChanged();

    QPointer<AppRouter> m_router;
    QPointer<MobileReceiveStack> m_stack;
};

// The entry screen of the mobile-flavour stack: lists the peers of the local-mode session, starts
// a send to one of them, and holds the session while it is open.
class DesktopLocalModeScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString myName READ myName NOTIFY changed)
    Q_PROPERTY(int myColor READ myColor NOTIFY changed)
    Q_PROPERTY(QVariantList devices READ devices NOTIFY changed)
    Q_PROPERTY(int deviceCount READ deviceCount NOTIFY changed)
    Q_PROPERTY(bool noDevicesFound READ noDevicesFound NOTIFY changed)
    Q_PROPERTY(QStringList pendingFilePaths READ pendingFilePaths NOTIFY changed)
    // The cards' one action when files wait to be sent: "Send 2 files" ("" without any).
    Q_PROPERTY(QString sendPendingText READ sendPendingText NOTIFY changed)
public:
    struct Deps {
        LocalDiscoveryService* discovery = nullptr;
        MobileReceiveStack* stack = nullptr;
        IncomingTransferOverlay* offers = nullptr;
        AppRouter* router = nullptr;
        PreferenceStore* store = nullptr;
    };

    explicit DesktopLocalModeScreenModel(QObject* parent = nullptr);
    DesktopLocalModeScreenModel(Deps deps, int noDevicesDelayMs, QObject* parent = nullptr);
    ~DesktopLocalModeScreenModel() override;

    QString myName() const { return m_myName; }
    int myColor() const { return m_myColor; }
    QVariantList devices() const;
    QList<LocalDevice> deviceList() const { return m_devices; }
    int deviceCount() const { return int(m_devices.size()); }
    bool noDevicesFound() const { return m_noDevices; }
    QStringList pendingFilePaths() const { return m_pending; }
    QString sendPendingText() const;

    // After the first frame, with the route's arguments ("pendingFilePaths").
    Q_INVOKABLE void open(const QVariantMap& extra);
    Q_INVOKABLE void rescan();
    // The three ways to send to the peer at `index`: picked files, a picked folder, the pending files.
    Q_INVOKABLE void sendFiles(int index, const QList<QUrl>& files);
    Q_INVOKABLE void sendFolder(int index, const QUrl& folder);
    Q_INVOKABLE void sendPending(int index);
    Q_INVOKABLE void goHome();

Q_SIGNALS:
    void changed();

private:
    void pushTransfer(int index, const QStringList& paths, const QString& folderPath);
    void close();

    Deps m_deps;
    bool m_opened = false;
    QString m_myName;
    int m_myColor = 0;
    QList<LocalDevice> m_devices;
    bool m_noDevices = false;
    QStringList m_pending;
    QTimer m_noDevicesTimer;
    QList<QMetaObject::Connection> m_subscriptions;
};

} // namespace lumaro
