#pragma once

#include "core/discovery/peer_table.h"
#include "core/discovery/source_rate_limit.h"
#include "core/discovery/win_discovery_service.h"

#include <chrono>
#include <functional>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QSet>

class QTimer;
class QUdpSocket;

namespace lumaro {

class LanHttpClient;

struct LocalDiscoveryConfig {
    quint16 listenPort = protocol::kDiscoveryPort;
    quint16 announcePort = protocol::kDiscoveryPort;
    int announcedHttpsPort = protocol::kHttpsPort;
    std::chrono::milliseconds broadcastInterval{2000};
    std::chrono::milliseconds cleanupInterval{3000};
    std::chrono::milliseconds gossipInterval{4000};
    std::chrono::milliseconds expiry{10000};     // silent for longer than this: gone
    std::chrono::milliseconds rateInterval{500}; // one datagram per source and interval
    std::chrono::milliseconds bindRetryDelay{500};
    int gossipFanout = 3; // peers asked per round
    int gossipConnectTimeoutMs = 2000;
    int gossipTimeoutMs = 5000; // a whole exchange; a silent peer never holds a round
    qint64 maxGossipAnswerBytes = 256 * 1024;
    // Room for every device of a busy network and then some: a flood of names from many hosts
    // fills it only where newcomers are refused, never over the peers already heard.
    int maxPeers = 256;
    int maxPeersPerAddress = 2;
    int maxRateEntries = 4096; // sources remembered for the rate limit; the oldest make room
};

// The discovery service of the mobile-flavour stack: announces like the desktop one, limits each
// source to one datagram per half second, filters itself out by address and fingerprint, and
// learns peers it cannot hear by asking a few known peers for their lists ("gossip"), over HTTPS
// pinned to the fingerprint each of them announced.
class LocalDiscoveryService : public QObject {
    Q_OBJECT
public:
    explicit LocalDiscoveryService(DiscoveryIdentity identity, LocalDiscoveryConfig config = {},
                                   QObject* parent = nullptr);
    ~LocalDiscoveryService() override;
    static LocalDiscoveryService& instance();

    // Does nothing while running. Binds (53317, again after a pause, then any port), announces
    // at once and starts the timers; onStarted(false) when no socket could be bound at all.
    void start(std::function<void(bool started)> onStarted = {});
    void stop();
    bool isRunning() const { return m_running; }
    void setAnnouncing(bool announcing) { m_announcing = announcing; }

    QList<LocalDevice> devices() const { return m_table.devices(); }
    const PeerTable& table() const { return m_table; }
    quint16 boundPort() const;

    void _broadcast();
    void _cleanup();
    void _gossipPeers();

Q_SIGNALS:
    // The whole list after each new peer or expiry, always from a later turn of the loop.
    void devicesChanged(const QList<lumaro::LocalDevice>& devices);
    // A gossip round ended (diagnostics and tests).
    void gossiped();

private:
    void bind(quint64 generation, int attempt, std::function<void(bool)> onStarted);
    void finishStart(QUdpSocket* socket, std::function<void(bool)> onStarted);
    void onDatagrams();
    bool addDevice(const LocalDevice& device, PeerTable::Source source);
    void askNext(quint64 generation, QList<LocalDevice> queue);
    QSet<QString> ownAddresses() const;
    void emitList();

    DiscoveryIdentity m_identity;
    LocalDiscoveryConfig m_config;
    bool m_running = false;
    bool m_announcing = true;
    quint64 m_generation = 0;
    QString m_ownName;
    int m_ownColorIndex = 0;
    QSet<QString> m_ownAddresses;
    QUdpSocket* m_socket = nullptr;
    QList<QTimer*> m_timers;
    QPointer<LanHttpClient> m_gossipClient; // the request in flight, if any
    bool m_gossiping = false;
    QRandomGenerator m_random;
    SourceRateLimit m_rate;
    QElapsedTimer m_clock;
    PeerTable m_table;
};

} // namespace lumaro
