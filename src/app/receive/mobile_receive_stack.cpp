/*
 * Runs the mobile-flavour receive server for as long as at least one holder is registered. The
 * first `acquire` takes the port from the desktop server, starts discovery and, once that answers,
 * starts the server through `m_availability`; the last `release` undoes this in an order that
 * matters. Holders in between only join or leave the list. `m_generation` ties each asynchronous
 * discovery answer to the run that asked for it.
 */
#include "app/receive/mobile_receive_stack.h"

#include "app/receive/receive_progress_overlay.h"
#include "app/shell/receive_availability.h"
#include "core/discovery/local_discovery_service.h"
#include "core/protocol/constants.h"
#include "core/receive/local_server_service.h"

namespace lumaro {

// The callbacks capture the plain server pointer, so the server has to outlive this stack. A null
// server is allowed: starting then yields false and the port falls back to the protocol constant.
MobileReceiveStack::MobileReceiveStack(Deps deps, QObject* parent) : QObject(parent), m_d(std::move(deps)) {
    LocalServerService* server = m_d.server;
    ReceiveAvailability::Deps watch;
    watch.start = [server] { return server && server->start(); };
    watch.stop = [server] {
        if (server) server->stop();
    };
    watch.lastError = [server] { return server ? server->lastError() : QString(); };
    watch.port = [server]() -> quint16 {
        if (!server) return protocol::kHttpsPort;
        // Once running, the port actually bound is shown; before that, the one it is set to listen
        // on.
        return server->isRunning() ? server->port() : server->listenPort();
    };
    watch.setAnnouncing = m_d.setAnnouncing;
    m_availability = new ReceiveAvailability(std::move(watch), m_d.retryMs, this);
    connect(m_availability, &ReceiveAvailability::changed, this, &MobileReceiveStack::changed);
}

MobileReceiveStack::~MobileReceiveStack() {
    // Iterates over a copy because `release` removes entries from `m_holders`. `m_availability` is
    // a child object, so it still exists while this body runs.
    for (QObject* holder : QList<QObject*>(m_holders))
        release(holder);
}

namespace {
MobileReceiveStack* g_override = nullptr;
}

void MobileReceiveStack::setInstance(MobileReceiveStack* stack) {
    g_override = stack;
}

MobileReceiveStack* MobileReceiveStack::instance() {
    if (g_override) return g_override;
    // Built on first use and kept for the life of the process. The override is tested before this
    // on each call, so it can be set or cleared at any time.
    static auto* self = [] {
        Deps d;
        d.server = &LocalServerService::instance();
        d.startDiscovery = [](std::function<void(bool)> done) {
            LocalDiscoveryService::instance().start(done);
        };
        d.stopDiscovery = [] { LocalDiscoveryService::instance().stop(); };
        d.setAnnouncing = [](bool on) { LocalDiscoveryService::instance().setAnnouncing(on); };
        d.handOver = [] { ReceiveAvailability::instance()->handOver(); };
        d.takeBack = [] { ReceiveAvailability::instance()->takeBack(); };
        d.beforeStop = [] { ReceiveProgressOverlay::instance()->flush(); };
        return new MobileReceiveStack(std::move(d));
    }();
    return self;
}

bool MobileReceiveStack::serving() const {
    return m_d.server && m_d.server->isRunning();
}

bool MobileReceiveStack::blocked() const {
    return m_availability->blocked();
}

int MobileReceiveStack::port() const {
    return m_availability->port();
}

QString MobileReceiveStack::reason() const {
    return m_availability->reason();
}

// Null and already registered holders are ignored, so one `release` balances repeated calls by the
// same holder.
void MobileReceiveStack::acquire(QObject* holder) {
    if (!holder || m_holders.contains(holder)) return;
    m_holders << holder;
    connect(holder, &QObject::destroyed, this, [this, holder] { release(holder); });
    if (m_holders.size() > 1) return;
    const quint64 generation = ++m_generation;
    m_starting = true;
    Q_EMIT changed();
    // The desktop server closes its listener before this one binds.
    if (m_d.handOver) m_d.handOver();
    if (!m_d.startDiscovery) return started(generation);
    // The discovery result is ignored: the server starts even when discovery did not.
    m_d.startDiscovery([this, generation](bool) { started(generation); });
}

// Drops answers from a run that has ended. If acquire, release and acquire set the generation to
// 1, 2 and 3, a late answer carrying 1 is ignored and only the one carrying 3 starts the server.
void MobileReceiveStack::started(quint64 generation) {
    if (generation != m_generation || m_holders.isEmpty()) return; // let go meanwhile
    m_availability->shellCreated();
    m_starting = false;
    Q_EMIT changed();
}

void MobileReceiveStack::release(QObject* holder) {
    if (!m_holders.removeOne(holder)) return;
    disconnect(holder, &QObject::destroyed, this, nullptr);
    if (!m_holders.isEmpty()) return;
    // Invalidates a discovery answer still on its way. Received files are then filed before the
    // server is shut down, and the desktop takes the port back last, since both use the same one.
    ++m_generation;
    m_starting = false;
    if (m_d.beforeStop) m_d.beforeStop();
    m_availability->shellDisposed();
    if (m_d.stopDiscovery) m_d.stopDiscovery();
    if (m_d.takeBack) m_d.takeBack();
    Q_EMIT changed();
}

} // namespace lumaro
