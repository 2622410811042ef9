/*
 * Finds peers on the local network by broadcasting a UDP announcement and listening for those of
 * others, and learns of further ones by asking known peers over HTTPS. Datagrams and gossip
 * answers both pass through addDevice, which drops this device itself and offers the rest to one
 * peer table, from which a timer expires old entries. start binds the socket and sets the timers
 * going; stop undoes both and empties the table. A generation number, raised by each start and
 * stop, lets late callbacks notice that their run is over.
 */
#include "core/discovery/local_discovery_service.h"

#include "core/identity/tls_cert_service.h"
#include "core/net/lan_http_client.h"
#include "core/protocol/peer_list.h"
#include "core/protocol/routes.h"
#include "core/util/log_categories.h"

#include <algorithm>
#include <QNetworkDatagram>
#include <QTimer>
#include <QUdpSocket>

namespace lumaro {

LocalDiscoveryService::LocalDiscoveryService(DiscoveryIdentity identity, LocalDiscoveryConfig config,
                                             QObject* parent)
    : QObject(parent), m_identity(std::move(identity)), m_config(config),
      m_random(QRandomGenerator::securelySeeded()),
      m_rate(config.rateInterval.count(), config.maxRateEntries),
      m_table(config.maxPeers, config.maxPeersPerAddress, config.expiry.count()) {
    // Runs for the life of the object, not per start: the rate limit and its cleanup compare times
    // read from this one clock.
    m_clock.start();
}

LocalDiscoveryService::~LocalDiscoveryService() {
    stop();
}

LocalDiscoveryService& LocalDiscoveryService::instance() {
    // Created on first use and never deleted, so its destructor does not run at exit, when the Qt
    // application object may already be gone.
    static auto* service = new LocalDiscoveryService(DiscoveryIdentity::production());
    return *service;
}

quint16 LocalDiscoveryService::boundPort() const {
    // Differs from listenPort when binding fell back to any free port; 0 while there is no socket.
    return m_socket ? m_socket->localPort() : 0;
}

QSet<QString> LocalDiscoveryService::ownAddresses() const {
    QSet<QString> out;
    const QList<QHostAddress> addresses =
        m_identity.hostAddresses ? m_identity.hostAddresses() : QList<QHostAddress>{};
    for (const QHostAddress& a : addresses)
        if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback()) out.insert(a.toString());
    return out;
}

void LocalDiscoveryService::start(std::function<void(bool)> onStarted) {
    if (m_running) {
        if (onStarted) QTimer::singleShot(0, this, [onStarted] { onStarted(true); });
        return;
    }
    m_running = true;
    // Handed to the delayed bind, so that a stop during the pause, even one followed by a new
    // start, makes the old attempt give up.
    const quint64 generation = ++m_generation;
    m_ownName = m_identity.deviceName ? m_identity.deviceName() : QString();
    m_ownColorIndex = m_identity.colorIndex ? m_identity.colorIndex() : 0;
    m_ownAddresses = ownAddresses();
    bind(generation, 0, std::move(onStarted));
}

void LocalDiscoveryService::bind(quint64 generation, int attempt, std::function<void(bool)> onStarted) {
    auto* socket = new QUdpSocket(this);
    // Attempts 0 and 1 try the configured port, the second after bindRetryDelay; attempt 2 passes
    // 0, which lets the system pick a free port.
    const quint16 port = attempt < 2 ? m_config.listenPort : quint16(0);
    if (socket->bind(QHostAddress::AnyIPv4, port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)) {
        finishStart(socket, std::move(onStarted));
        return;
    }
    delete socket;
    if (attempt == 0) {
        QTimer::singleShot(m_config.bindRetryDelay, this,
                           [this, generation, onStarted = std::move(onStarted)] {
                               if (generation != m_generation) {
                                   // An abandoned start still reports back, so its caller is not
                                   // left waiting.
                                   if (onStarted) onStarted(false);
                                   return;
                               }
                               bind(generation, 1, onStarted);
                           });
        return;
    }
    if (attempt == 1) return bind(generation, 2, std::move(onStarted));
    // Not even a free port: started in name only, as a later stop() expects.
    qCWarning(lcDiscovery) << "no UDP socket for gossip discovery";
    if (onStarted) onStarted(false);
}

void LocalDiscoveryService::finishStart(QUdpSocket* socket, std::function<void(bool)> onStarted) {
    m_socket = socket;
    connect(m_socket, &QUdpSocket::readyRead, this, &LocalDiscoveryService::onDatagrams);
    auto every = [this](std::chrono::milliseconds interval, void (LocalDiscoveryService::*fn)()) {
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, fn);
        timer->start(interval);
        m_timers.append(timer);
    };
    every(m_config.broadcastInterval, &LocalDiscoveryService::_broadcast);
    // A timer first fires after a full interval, so without this call peers would hear nothing for
    // the first two seconds of the default settings.
    _broadcast();
    every(m_config.gossipInterval, &LocalDiscoveryService::_gossipPeers);
    every(m_config.cleanupInterval, &LocalDiscoveryService::_cleanup);
    if (onStarted) onStarted(true);
}

void LocalDiscoveryService::stop() {
    if (!m_running) return;
    m_running = false;
    // From here on a pending bind retry or gossip answer of this run sees a foreign generation and
    // adds nothing.
    ++m_generation;
    qDeleteAll(m_timers);
    m_timers.clear();
    if (m_socket) {
        m_socket->close();
        m_socket->deleteLater();
        m_socket = nullptr;
    }
    m_table.clear();
    m_rate.clear();
    if (m_gossipClient) m_gossipClient->deleteLater(); // drops the request in flight
    m_gossipClient = nullptr;
    m_gossiping = false;
    // Listeners get an empty list. When the destructor is the caller, Qt discards the queued call
    // together with the object.
    emitList();
}

void LocalDiscoveryService::_broadcast() {
    if (!m_socket || !m_announcing) return;
    const QString fingerprint = m_identity.fingerprint ? m_identity.fingerprint() : QString();
    const QByteArray bytes =
        writeDiscoveryDatagram(m_ownName, m_ownColorIndex, fingerprint, m_config.announcedHttpsPort);
    m_socket->writeDatagram(bytes, QHostAddress(QHostAddress::Broadcast), m_config.announcePort);
    // Interfaces come and go on a phone-like device: listed anew each time.
    m_ownAddresses = ownAddresses();
    for (const QString& own : std::as_const(m_ownAddresses)) {
        const QStringList parts = own.split(QLatin1Char('.'));
        if (parts.size() != 4) continue;
        m_socket->writeDatagram(bytes, QHostAddress(parts[0] + '.' + parts[1] + '.' + parts[2] + ".255"),
                                m_config.announcePort);
    }
}

void LocalDiscoveryService::onDatagrams() {
    const QString ownFingerprint = m_identity.fingerprint ? m_identity.fingerprint() : QString();
    const DatagramSelf self{m_ownName, m_ownAddresses, ownFingerprint};
    while (m_socket && m_socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket->receiveDatagram();
        if (!datagram.isValid()) break;
        bool ok = false;
        const quint32 source = datagram.senderAddress().toIPv4Address(&ok);
        if (!ok) continue;
        // Counted before the content is looked at, so that garbage spends the source's turn too.
        if (!m_rate.admit(source, m_clock.elapsed())) continue;
        if (const auto device = readMobileDiscoveryDatagram(datagram.data(), datagram.senderAddress(), self))
            addDevice(*device, PeerTable::Source::heard);
    }
}

// Returns true, and sends out the list, only when the table gained an entry; a refreshed or
// refused device stays silent.
bool LocalDiscoveryService::addDevice(const LocalDevice& device, PeerTable::Source source) {
    const QString ownFingerprint = m_identity.fingerprint ? m_identity.fingerprint() : QString();
    if (device.name.isEmpty()) return false;
    // While the own fingerprint is unknown this test is skipped, or else a device without one
    // would match as empty equals empty.
    if (!ownFingerprint.isEmpty() && device.fingerprintText() == ownFingerprint) return false;
    if (m_ownAddresses.contains(device.address)) return false;
    const bool added = m_table.upsert(device, source) == PeerTable::Change::added;
    if (added) emitList();
    return added;
}

void LocalDiscoveryService::_cleanup() {
    const qint64 now = m_clock.elapsed();
    // Sources silent for more than ten whole seconds are forgotten.
    m_rate.forgetOlderThan(now, 11000);
    // More than ten seconds old, exactly.
    if (m_table.expire(m_config.expiry.count() + 1) > 0) emitList();
}

void LocalDiscoveryService::_gossipPeers() {
    if (!m_running || m_table.isEmpty() || m_gossiping) return;
    QList<LocalDevice> peers = m_table.devices();
    // Shuffling before the cut makes the few peers asked a random sample, so rounds do not keep
    // going to the head of the list.
    std::shuffle(peers.begin(), peers.end(), m_random);
    if (peers.size() > m_config.gossipFanout) peers.resize(m_config.gossipFanout);
    // Keeps rounds from overlapping: three silent peers at 5 s each take 15 s, while the timer
    // fires every 4 s. Those extra calls return at once.
    m_gossiping = true;
    askNext(m_generation, peers);
}

// Asks one peer at a time; each answer calls this again with the rest of the queue until it is
// empty. Leaving early for an old generation needs no reset of m_gossiping, as stop() has cleared
// it.
void LocalDiscoveryService::askNext(quint64 generation, QList<LocalDevice> queue) {
    if (generation != m_generation || !m_running) return;
    // A peer without a fingerprint cannot be pinned, so it is passed over without a request.
    while (!queue.isEmpty() && queue.first().fingerprintText().isEmpty())
        queue.removeFirst();
    if (queue.isEmpty()) {
        m_gossiping = false;
        Q_EMIT gossiped();
        return;
    }
    const LocalDevice peer = queue.takeFirst();
    // Pinned to the fingerprint this peer announced: no byte goes to anyone else.
    auto* client = new LanHttpClient(peer.address, quint16(peer.port), peer.fingerprintText(), this);
    client->setConnectTimeout(m_config.gossipConnectTimeoutMs);
    client->setMaxResponseBytes(m_config.maxGossipAnswerBytes);
    m_gossipClient = client;
    LanHttpRequest request;
    request.target = protocol::routes::kPeers;
    request.keepAlive = false;
    request.timeoutMs = m_config.gossipTimeoutMs;
    request.headers.add("X-Lumaro-Fingerprint",
                        (m_identity.fingerprint ? m_identity.fingerprint() : QString()).toUtf8());
    client->send(request, [this, client, generation, queue, peer](const LanHttpResponse& response) {
        // Comes before the generation check so that the client is freed for an outdated answer
        // too, and is deferred because the client is still running this callback.
        client->deleteLater();
        if (generation != m_generation) return;
        // Any answer at all came through the pinned handshake.
        if (response.status > 0) m_table.markVerified(peer.address, peer.fingerprintText());
        if (response.ok() && response.status == 200) {
            // The queue was copied when the round began, so peers learnt here are asked in a later
            // round at the earliest.
            for (const LocalDevice& learnt : readPeerList(response.body))
                addDevice(learnt, PeerTable::Source::gossip);
        } else {
            qCDebug(lcDiscovery) << "gossip with" << client->host() << "failed:" << response.error
                                 << response.status;
        }
        // Reached after a failure too: one unreachable peer does not end the round.
        askNext(generation, queue);
    });
}

// The list is copied now but delivered from the event loop, so a slot that calls back into the
// service never runs in the middle of a table change. Two changes in one turn give two signals,
// each with its own snapshot.
void LocalDiscoveryService::emitList() {
    QMetaObject::invokeMethod(
        this, [this, list = m_table.devices()] { Q_EMIT devicesChanged(list); }, Qt::QueuedConnection);
}

} // namespace lumaro
