#pragma once

#include "core/discovery/peer_table.h"
#include "core/protocol/constants.h"
#include "core/protocol/local_device.h"

#include <chrono>
#include <functional>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

class QTimer;
class QUdpSocket;

namespace lumaro {

// Ports and timings; production values by default, tests pass free ports and short timings.
struct WinDiscoveryConfig {
    quint16 listenPort = protocol::kDiscoveryPort;   // tried first; a free port after the fallback delay
    quint16 announcePort = protocol::kDiscoveryPort; // where announcements are sent
    int announcedHttpsPort = protocol::kHttpsPort;
    std::chrono::milliseconds broadcastInterval{2000};
    std::chrono::milliseconds cleanupInterval{3000};
    std::chrono::seconds expiry{10}; // compared with the silence in whole seconds
    std::chrono::milliseconds bindFallbackDelay{500};
    // A hostile host on the LAN could otherwise grow the table (and every emitted list) without
    // bound by announcing ever new names. Peers heard within the expiry are never pushed out by
    // newcomers (see PeerTable); one address holds two names at most (a rename briefly shows
    // both), so a flood needs more than a hundred hosts before a newcomer finds no room.
    int maxPeers = 256;
    int maxPeersPerAddress = 2;
};

// Where a discovery service, desktop or gossip, learns about this device. Each function is called
// when the design says it is read: name and colour at every start, the fingerprint at every
// announcement, the host's addresses at every start.
struct DiscoveryIdentity {
    std::function<QString()> deviceName;
    std::function<int()> colorIndex;
    std::function<QString()> fingerprint;
    std::function<QList<QHostAddress>()> hostAddresses;

    // DeviceNameUtils, TlsCertService::instance() and the host's interfaces.
    static DiscoveryIdentity production();
    // Every address of every interface, as listed by QNetworkInterface, link-local ones left out.
    static QList<QHostAddress> interfaceAddresses();
};

// Announces this device by UDP broadcast and keeps the live list of the peers it hears.
// Everything runs on the thread that owns the object.
class WinDiscoveryService : public QObject {
    Q_OBJECT
public:
    explicit WinDiscoveryService(DiscoveryIdentity identity, WinDiscoveryConfig config = {},
                                 QObject* parent = nullptr);
    ~WinDiscoveryService() override;
    // The one production service (port 53317, 2 s / 3 s / 10 s), created on first use.
    static WinDiscoveryService& instance();

    // Does nothing while running (onStarted is still called, queued). Otherwise binds, emits the
    // current list, announces at once and starts both timers; onStarted runs when that is done,
    // or when a stop() or refresh() overtook this start while it waited for its fallback port.
    void start(std::function<void()> onStarted = {});
    // Does nothing while stopped. Otherwise drops timers and socket, empties the table and emits
    // the empty list.
    void stop();
    // stop() then start(); onStarted runs when the new start has finished.
    void refresh(std::function<void()> onStarted = {});

    bool isRunning() const { return m_running; }
    // Whether announcements go out. Off while this device does not serve the HTTPS port it would
    // announce (another program holds it): peers would otherwise reach that program. Listening
    // goes on either way. On by default.
    void setAnnouncing(bool announcing);
    bool isAnnouncing() const { return m_announcing; }
    // The table's values, first heard first.
    QList<LocalDevice> devices() const;
    // This host's IPv4 addresses as collected at the last start, in listing order.
    QStringList ownAddresses() const { return m_ownAddressList; }
    // The bound UDP port, 0 without a socket.
    quint16 boundPort() const;
    const WinDiscoveryConfig& config() const { return m_config; }

    void _broadcast();
    void _cleanup();

Q_SIGNALS:
    // The device stream: the whole list after each change. Always delivered through a queued
    // invocation, so a listener never runs inside the service and may call stop()/refresh().
    void devicesChanged(const QList<lumaro::LocalDevice>& devices);
    // Emitted directly after each announcement went out (diagnostics and tests).
    void announced();

private:
    void _collectOwnAddresses();
    void _bind(quint64 generation, int attempt, std::function<void()> onStarted);
    void _finishStart(QUdpSocket* socket, std::function<void()> onStarted);
    void _onDatagram();
    void _accept(const LocalDevice& device);
    void _emit();

    DiscoveryIdentity m_identity;
    WinDiscoveryConfig m_config;
    bool m_running = false;
    bool m_announcing = true;
    // Bumped by every start and stop, so a start that resumes after its fallback delay can tell
    // that it was overtaken and must not install a second socket and timer pair.
    quint64 m_generation = 0;
    QString m_ownName;
    int m_ownColorIndex = 0;
    QStringList m_ownAddressList;
    DatagramSelf m_self;
    QUdpSocket* m_socket = nullptr;
    QTimer* m_broadcastTimer = nullptr;
    QTimer* m_cleanupTimer = nullptr;
    PeerTable m_table;
};

} // namespace lumaro
