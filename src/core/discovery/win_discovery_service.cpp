/*
 * Announces this device by UDP broadcast and turns the datagrams it receives into a list of live
 * peers. A start reads the identity, then _bind opens the socket, if need be on a second attempt
 * after a delay, and _finishStart connects it and sets up the broadcast and cleanup timers.
 * Datagrams go from _onDatagram through _accept into the table, and when a peer is added or
 * expires, _emit queues a snapshot of the list for listeners. The generation number ties a delayed
 * bind to the start that asked for it.
 */
#include "core/discovery/win_discovery_service.h"

#include "core/identity/device_name_utils.h"
#include "core/identity/tls_cert_service.h"

#include <algorithm>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QTimer>
#include <QUdpSocket>

namespace lumaro {

namespace {

// Released objects leave the service at once (so nothing finds them among its children any more)
// and are deleted on the next loop turn, which is safe even from inside one of their signals.
void release(QObject* object) {
    // Null is normal here: a stop during the fallback delay finds neither timers nor socket.
    if (!object) return;
    QObject::disconnect(object, nullptr, nullptr, nullptr);
    object->setParent(nullptr);
    object->deleteLater();
}

} // namespace

DiscoveryIdentity DiscoveryIdentity::production() {
    return {
        [] { return DeviceNameUtils::getDeviceName(); },
        [] { return DeviceNameUtils::getDeviceColorIndex(); },
        [] { return TlsCertService::instance().fingerprint(); },
        &DiscoveryIdentity::interfaceAddresses,
    };
}

QList<QHostAddress> DiscoveryIdentity::interfaceAddresses() {
    QList<QHostAddress> out;
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& iface : interfaces) {
        for (const QNetworkAddressEntry& entry : iface.addressEntries()) {
            // IPv6 and loopback addresses still pass here; _collectOwnAddresses drops them.
            if (!entry.ip().isLinkLocal()) out.append(entry.ip());
        }
    }
    return out;
}

// The table's protection window equals the expiry, 10 s becoming 10000 ms. A silent peer thus
// becomes free to displace at the same age at which _cleanup may remove it.
WinDiscoveryService::WinDiscoveryService(DiscoveryIdentity identity, WinDiscoveryConfig config,
                                         QObject* parent)
    : QObject(parent), m_identity(std::move(identity)), m_config(config),
      m_table(config.maxPeers, config.maxPeersPerAddress, qint64(config.expiry.count()) * 1000) {}

WinDiscoveryService::~WinDiscoveryService() = default;

WinDiscoveryService& WinDiscoveryService::instance() {
    // Allocated once and never deleted, so the reference stays valid until the process ends, even
    // during static destruction.
    static auto* service = new WinDiscoveryService(DiscoveryIdentity::production());
    return *service;
}

void WinDiscoveryService::start(std::function<void()> onStarted) {
    if (m_running) {
        if (onStarted) QTimer::singleShot(0, this, std::move(onStarted));
        return;
    }
    // Set before binding, so a second start during the fallback delay does not open another
    // socket.
    m_running = true;
    const quint64 generation = ++m_generation;
    m_ownName = m_identity.deviceName ? m_identity.deviceName() : QString();
    m_ownColorIndex = m_identity.colorIndex ? m_identity.colorIndex() : 0;
    _collectOwnAddresses();
    m_self = DatagramSelf{m_ownName, QSet<QString>(m_ownAddressList.begin(), m_ownAddressList.end()), {}};
    _bind(generation, 0, std::move(onStarted));
}

void WinDiscoveryService::stop() {
    if (!m_running) return;
    m_running = false;
    ++m_generation;
    release(m_broadcastTimer);
    release(m_cleanupTimer);
    m_broadcastTimer = m_cleanupTimer = nullptr;
    if (m_socket) m_socket->close(); // frees the port now, not at deletion
    release(m_socket);
    m_socket = nullptr;
    m_table.clear();
    _emit();
}

void WinDiscoveryService::refresh(std::function<void()> onStarted) {
    // As start reads the identity again, this picks up a changed name or new addresses. On a
    // stopped service it amounts to a plain start.
    stop();
    start(std::move(onStarted));
}

QList<LocalDevice> WinDiscoveryService::devices() const {
    return m_table.devices();
}

quint16 WinDiscoveryService::boundPort() const {
    return m_socket ? m_socket->localPort() : 0;
}

void WinDiscoveryService::_collectOwnAddresses() {
    m_ownAddressList.clear();
    const QList<QHostAddress> addresses =
        m_identity.hostAddresses ? m_identity.hostAddresses() : QList<QHostAddress>{};
    for (const QHostAddress& address : addresses) {
        // Only IPv4 is kept, because _broadcast builds its targets from four dotted parts.
        if (address.protocol() != QAbstractSocket::IPv4Protocol || address.isLoopback()) continue;
        const QString text = address.toString();
        if (!m_ownAddressList.contains(text)) m_ownAddressList.append(text);
    }
}

void WinDiscoveryService::_bind(quint64 generation, int attempt, std::function<void()> onStarted) {
    // Port 0 on the second attempt lets the system choose a free port.
    const quint16 port = attempt == 0 ? m_config.listenPort : quint16(0);
    auto* socket = new QUdpSocket(this);
    // Qt enables SO_BROADCAST on every UDP socket it creates, so sending to .255 needs no option.
    if (socket->bind(QHostAddress::AnyIPv4, port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)) {
        _finishStart(socket, std::move(onStarted));
        return;
    }
    delete socket;
    if (attempt > 0) {
        // Both attempts failed, yet the service counts as running without a socket: the timers
        // tick, _broadcast returns early, and a refresh tries the ports again.
        _finishStart(nullptr, std::move(onStarted));
        return;
    }
    QTimer::singleShot(m_config.bindFallbackDelay, this,
                       [this, generation, onStarted = std::move(onStarted)] {
                           // For example, a first start waits with generation 1; a refresh raises
                           // it to 2 in stop and 3 in start, so the waiting bind sees 1 against 3
                           // and gives up.
                           if (generation != m_generation) {
                               // A stop() or refresh() came in while we waited; the newer start owns socket
                               // and timers.
                               if (onStarted) onStarted();
                               return;
                           }
                           _bind(generation, 1, onStarted);
                       });
}

void WinDiscoveryService::_finishStart(QUdpSocket* socket, std::function<void()> onStarted) {
    m_socket = socket;
    if (m_socket) {
        m_socket->setObjectName(QStringLiteral("discoverySocket"));
        connect(m_socket, &QUdpSocket::readyRead, this, &WinDiscoveryService::_onDatagram);
    }
    // Sent even though the table is still empty: WinDiscoveryNotifier takes the first list as the
    // end of loading.
    _emit();
    m_broadcastTimer = new QTimer(this);
    m_broadcastTimer->setObjectName(QStringLiteral("broadcastTimer"));
    connect(m_broadcastTimer, &QTimer::timeout, this, &WinDiscoveryService::_broadcast);
    m_broadcastTimer->start(m_config.broadcastInterval);
    // The timer first fires after a full interval, so the first announcement is made directly.
    _broadcast();
    m_cleanupTimer = new QTimer(this);
    m_cleanupTimer->setObjectName(QStringLiteral("cleanupTimer"));
    connect(m_cleanupTimer, &QTimer::timeout, this, &WinDiscoveryService::_cleanup);
    m_cleanupTimer->start(m_config.cleanupInterval);
    if (onStarted) onStarted();
}

void WinDiscoveryService::setAnnouncing(bool announcing) {
    if (announcing == m_announcing) return;
    m_announcing = announcing;
    // Back on: let peers hear us now rather than at the next tick.
    if (m_announcing && m_running) _broadcast();
}

void WinDiscoveryService::_broadcast() {
    if (!m_socket || !m_announcing) return;
    const QString fingerprint = m_identity.fingerprint ? m_identity.fingerprint() : QString();
    const QByteArray bytes =
        writeDiscoveryDatagram(m_ownName, m_ownColorIndex, fingerprint, m_config.announcedHttpsPort);
    // Send failures (no route, interface gone) are expected on some hosts; each target is independent.
    m_socket->writeDatagram(bytes, QHostAddress(QHostAddress::Broadcast), m_config.announcePort);
    for (const QString& own : std::as_const(m_ownAddressList)) {
        const QStringList parts = own.split(QLatin1Char('.'));
        if (parts.size() != 4) continue;
        const QString target = parts[0] + QLatin1Char('.') + parts[1] + QLatin1Char('.') + parts[2] + ".255";
        m_socket->writeDatagram(bytes, QHostAddress(target), m_config.announcePort);
    }
    Q_EMIT announced();
}

void WinDiscoveryService::_onDatagram() {
    // One readyRead can stand for several waiting datagrams, so the queue is drained in one go.
    while (m_socket && m_socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket->receiveDatagram();
        if (!datagram.isValid()) break; // a read error; the next readyRead tries again
        if (const auto device = readDiscoveryDatagram(datagram.data(), datagram.senderAddress(), m_self))
            _accept(*device);
    }
}

void WinDiscoveryService::_accept(const LocalDevice& device) {
    // Changed details of a known peer show with the next emitted list.
    if (m_table.upsert(device, PeerTable::Source::heard) == PeerTable::Change::added) _emit();
}

// Peers that expire in the same tick share one emitted list. With a 10 s expiry and a 3 s cleanup
// interval, a silent peer can stay listed for about 13 s.
void WinDiscoveryService::_cleanup() {
    // Silence in whole seconds: 10 s and more.
    if (m_table.expire(qint64(m_config.expiry.count()) * 1000) > 0) _emit();
}

void WinDiscoveryService::_emit() {
    // The list is copied now, not at delivery, so a stop followed by a start delivers the empty
    // list first and then the new one, in call order.
    QMetaObject::invokeMethod(
        this, [this, list = devices()] { Q_EMIT devicesChanged(list); }, Qt::QueuedConnection);
}

} // namespace lumaro
