/*
 * Backs the local-mode entry screen and the receiving session behind it. open() subscribes to
 * discovery's peer list and has LocalModeSession::hold() start or reuse the one session, which
 * ends itself when a route change finds local mode gone from the router's stack. With a stack but
 * no router there is no session, and the screen acquires the stack and shows the offers itself.
 * Sends to a peer go through pushTransfer(), which hands the peer and the paths to the next screen
 * as route arguments.
 */
#include "app/localmode/desktop_local_mode_screen_model.h"

#include "app/app_state.h"
#include "app/localmode/route_args.h"
#include "app/receive/incoming_transfer_overlay.h"
#include "app/receive/mobile_receive_stack.h"
#include "app/router/app_router.h"
#include "core/discovery/local_discovery_service.h"
#include "core/identity/device_name_utils.h"
#include "core/receive/local_server_service.h"
#include "core/storage/preference_store.h"

namespace lumaro {

namespace {
// Turns null by itself when the session is destroyed, so hold() starts a fresh one afterwards
// instead of returning a dangling pointer.
QPointer<LocalModeSession> g_session;
}

LocalModeSession* LocalModeSession::hold(AppRouter* router, MobileReceiveStack* stack,
                                         IncomingTransferOverlay* offers) {
    // The arguments count only when a session is created; while one runs, a later call gets it
    // back with its first router, stack and overlay.
    if (!g_session) g_session = new LocalModeSession(router, stack, offers);
    return g_session;
}

LocalModeSession::LocalModeSession(AppRouter* router, MobileReceiveStack* stack,
                                   IncomingTransferOverlay* offers)
    : QObject(stack), m_router(router), m_stack(stack) {
    // Connected before acquire() below, so that a request coming in as soon as the server runs
    // finds its handler.
    if (LocalServerService* server = stack->server())
        connect(server, &LocalServerService::onTransferRequest, this,
                [this, offers](const IncomingTransferRequestPtr& request) {
                    if (offers) offers->show(this, request);
                });
    connect(router, &AppRouter::currentChanged, this, &LocalModeSession::routeChanged);
    // The session is a child of the stack, so the router's end would not delete it without this.
    connect(router, &QObject::destroyed, this, &QObject::deleteLater);
    // Discovery first, then the receive server; let go when this session ends.
    stack->acquire(this);
}

void LocalModeSession::routeChanged() {
    // Pushing a route over local mode also changes the current route; what counts is whether the
    // router still holds kRoute somewhere. A destroyed router counts as closed.
    if (m_router && m_router->holds(QString::fromLatin1(kRoute))) return;
    // Closed: the stack lets go (it hears the destruction), offers shown for it are declined.
    deleteLater();
}

DesktopLocalModeScreenModel::DesktopLocalModeScreenModel(QObject* parent)
    : DesktopLocalModeScreenModel(
          [] {
              Deps deps{&LocalDiscoveryService::instance(), MobileReceiveStack::instance(),
                        IncomingTransferOverlay::instance()};
              // Without a global AppState the router and the store stay null, and the methods
              // below check for that before using them.
              if (AppState* s = AppState::global()) {
                  deps.router = s->router();
                  deps.store = &s->store();
              }
              return deps;
          }(),
          3000, parent) {}

DesktopLocalModeScreenModel::DesktopLocalModeScreenModel(Deps deps, int noDevicesDelayMs, QObject* parent)
    : QObject(parent), m_deps(deps) {
    m_noDevicesTimer.setSingleShot(true);
    m_noDevicesTimer.setInterval(noDevicesDelayMs);
    // The list is checked when the delay ends, not when it starts, so peers found in between keep
    // the flag down. rescan() clears it again.
    connect(&m_noDevicesTimer, &QTimer::timeout, this, [this] {
        if (!m_devices.isEmpty()) return;
        m_noDevices = true;
        Q_EMIT changed();
    });
}

DesktopLocalModeScreenModel::~DesktopLocalModeScreenModel() {
    // Does nothing if open() never ran.
    close();
}

// Keeps the order of m_devices, because a position in this list is the index the send methods
// take.
QVariantList DesktopLocalModeScreenModel::devices() const {
    QVariantList out;
    for (const LocalDevice& d : m_devices)
        out << QVariant::fromValue(d);
    return out;
}

QString DesktopLocalModeScreenModel::sendPendingText() const {
    if (m_pending.isEmpty()) return {};
    return m_pending.size() == 1 ? QStringLiteral("Send 1 file")
                                 : QStringLiteral("Send %1 files").arg(m_pending.size());
}

void DesktopLocalModeScreenModel::open(const QVariantMap& extra) {
    // The first call wins. The flag also tells close() that there is something to undo.
    if (m_opened) return;
    m_opened = true;
    // Entries that are not strings or are empty are dropped; a missing argument gives an empty
    // list.
    m_pending = route_args::strings(extra.value(QStringLiteral("pendingFilePaths")));
    // No permission to ask for on the desktop: the local network is open to every program.
    if (m_deps.store) {
        m_myName = DeviceNameUtils::getDeviceName(*m_deps.store);
        m_myColor = DeviceNameUtils::getDeviceColorIndex(*m_deps.store);
    }
    Q_EMIT changed();
    if (m_deps.discovery) {
        // Back from a route it pushed: the session kept listening, the list is current.
        m_devices = m_deps.discovery->devices();
        // Each report replaces the whole list, so an index taken before it may name another peer
        // afterwards. The connection is kept for close() to cut.
        m_subscriptions << connect(m_deps.discovery, &LocalDiscoveryService::devicesChanged, this,
                                   [this](const QList<LocalDevice>& devices) {
                                       m_devices = devices;
                                       Q_EMIT changed();
                                   });
    }
    // With a router the session does the receiving and can outlive this screen. Without one there
    // is no route to follow, so the receiving is tied to this object's own life.
    if (m_deps.stack && m_deps.router) {
        LocalModeSession::hold(m_deps.router, m_deps.stack, m_deps.offers);
    } else if (m_deps.stack) {
        if (LocalServerService* server = m_deps.stack->server())
            m_subscriptions << connect(server, &LocalServerService::onTransferRequest, this,
                                       [this](const IncomingTransferRequestPtr& request) {
                                           if (m_deps.offers) m_deps.offers->show(this, request);
                                       });
        // Discovery first, then the receive server.
        m_deps.stack->acquire(this);
    }
    // Started even when the list already has peers, as the timeout checks for that itself.
    m_noDevicesTimer.start();
}

void DesktopLocalModeScreenModel::rescan() {
    if (m_deps.discovery) {
        m_deps.discovery->stop();
        m_deps.discovery->start();
    }
    // The list, the flag and the timer are reset together: the view starts empty, peers return
    // through devicesChanged, and start() on a running timer begins the full delay anew.
    m_devices.clear();
    m_noDevices = false;
    m_noDevicesTimer.start();
    Q_EMIT changed();
}

void DesktopLocalModeScreenModel::close() {
    if (!m_opened) return;
    m_opened = false;
    m_noDevicesTimer.stop();
    for (const QMetaObject::Connection& c : std::as_const(m_subscriptions))
        disconnect(c);
    m_subscriptions.clear();
    // Names this object as the holder, which it became only if open() found no router; the session
    // holds the stack under its own pointer.
    if (m_deps.stack) m_deps.stack->release(this);
}

void DesktopLocalModeScreenModel::pushTransfer(int index, const QStringList& paths,
                                               const QString& folderPath) {
    // The view's index can be out of date if the list has shrunk meanwhile; such a call is
    // ignored.
    if (index < 0 || index >= m_devices.size() || !m_deps.router) return;
    // The keys are the ones LocalTransferScreenModel::open() reads. The peer travels as a
    // LocalDevice value, which route_args::device() takes over unchanged.
    QVariantMap args{{QStringLiteral("device"), QVariant::fromValue(m_devices[index])},
                     {QStringLiteral("filePaths"), paths},
                     {QStringLiteral("myName"), m_myName},
                     {QStringLiteral("myColor"), m_myColor}};
    // Given only for a folder send, since the transfer screen replaces filePaths with the folder's
    // files when this is set.
    if (!folderPath.isEmpty()) args.insert(QStringLiteral("folderPath"), folderPath);
    m_deps.router->push(QStringLiteral("/local-transfer"), args);
}

void DesktopLocalModeScreenModel::sendFiles(int index, const QList<QUrl>& files) {
    // URLs that are not local files are skipped; if none is left, no route is pushed.
    QStringList paths;
    for (const QUrl& url : files)
        if (url.isLocalFile()) paths << url.toLocalFile();
    if (paths.isEmpty()) return;
    pushTransfer(index, paths, {});
}

void DesktopLocalModeScreenModel::sendFolder(int index, const QUrl& folder) {
    const QString path = folder.isLocalFile() ? folder.toLocalFile() : QString();
    if (path.isEmpty()) return;
    pushTransfer(index, {}, path);
}

void DesktopLocalModeScreenModel::sendPending(int index) {
    if (m_pending.isEmpty()) return;
    // The pending list is kept, so the same files can go to another peer afterwards.
    pushTransfer(index, m_pending, {});
}

void DesktopLocalModeScreenModel::goHome() {
    if (m_deps.router) m_deps.router->go(QStringLiteral("/home"));
}

} // namespace lumaro
