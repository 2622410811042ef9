#pragma once

#include <functional>
#include <QList>
#include <QObject>
#include <QPointer>

namespace lumaro {

class LocalServerService;
class ReceiveAvailability;

// The mobile-flavour discovery and receive server, running while at least one screen of that
// stack holds them. Both receive servers serve the same port, so for that time the desktop server
// and its announcements hand the port over, and they get it back when the last holder lets go —
// also when the application quits from such a screen, since the holder lets go as it is destroyed.
// Should another program hold the port, the server reports it, announces nothing and retries,
// exactly as the desktop does.
class MobileReceiveStack : public QObject {
    Q_OBJECT
public:
    struct Deps {
        LocalServerService* server = nullptr;
        std::function<void(std::function<void(bool started)>)> startDiscovery;
        std::function<void()> stopDiscovery;
        std::function<void(bool)> setAnnouncing; // of the mobile-flavour discovery
        std::function<void()> handOver;          // the desktop server lets go of the port
        std::function<void()> takeBack;          // … and serves it again
        std::function<void()> beforeStop;        // what arrived is filed before the server goes
        int retryMs = 5000;
    };
    explicit MobileReceiveStack(Deps deps, QObject* parent = nullptr);
    ~MobileReceiveStack() override;
    static MobileReceiveStack* instance();
    // Tests put a stack on their own ports in place of the production one (null: production).
    static void setInstance(MobileReceiveStack* stack);

    // The first holder hands the port over and starts discovery, then the server.
    void acquire(QObject* holder);
    // The last holder stops both and gives the port back. A holder that is destroyed lets go.
    void release(QObject* holder);

    bool active() const { return !m_holders.isEmpty(); }
    bool starting() const { return m_starting; }
    bool serving() const;
    bool blocked() const;
    int port() const;
    QString reason() const;
    LocalServerService* server() const { return m_d.server; }

Q_SIGNALS:
    void changed();

private:
    void started(quint64 generation);

    Deps m_d;
    QList<QObject*> m_holders;
    ReceiveAvailability* m_availability = nullptr;
    bool m_starting = false;
    quint64 m_generation = 0;
};

} // namespace lumaro
