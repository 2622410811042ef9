/*
 * Backs the receive-only screen by joining the shared receive stack and turning its state into
 * properties and text keys. `start` reads the device identity, subscribes to server events and
 * then acquires the stack; `stop` reverses this and may be called repeatedly. Changes in the stack
 * are passed on through the single `changed` signal that the properties share.
 */
#include "app/receive/receive_only_screen_model.h"

#include "app/app_state.h"
#include "app/receive/incoming_transfer_overlay.h"
#include "app/receive/mobile_receive_stack.h"
#include "core/identity/device_name_utils.h"
#include "core/receive/local_server_service.h"
#include "core/storage/preference_store.h"

namespace lumaro {

// Uses the application's store when there is a global state, otherwise the process-wide preference
// store.
ReceiveOnlyScreenModel::ReceiveOnlyScreenModel(QObject* parent)
    : ReceiveOnlyScreenModel(MobileReceiveStack::instance(), IncomingTransferOverlay::instance(),
                             AppState::global() ? &AppState::global()->store() : &PreferenceStore::instance(),
                             parent) {}

ReceiveOnlyScreenModel::ReceiveOnlyScreenModel(MobileReceiveStack* stack, IncomingTransferOverlay* offers,
                                               PreferenceStore* store, QObject* parent)
    : QObject(parent), m_stack(stack), m_offers(offers), m_store(store) {
    if (m_stack) connect(m_stack, &MobileReceiveStack::changed, this, &ReceiveOnlyScreenModel::changed);
}

// Lets go of the stack while this is still a complete object, ahead of the `destroyed` signal that
// would otherwise do it.
ReceiveOnlyScreenModel::~ReceiveOnlyScreenModel() {
    stop();
}

// Requires `m_ready` because the stack is shared: another holder may already have it serving
// before this screen has started.
bool ReceiveOnlyScreenModel::broadcasting() const {
    return m_ready && m_stack && m_stack->serving();
}

bool ReceiveOnlyScreenModel::blocked() const {
    return m_ready && m_stack && m_stack->blocked();
}

int ReceiveOnlyScreenModel::port() const {
    return m_stack ? m_stack->port() : 0;
}

QString ReceiveOnlyScreenModel::reason() const {
    return m_stack ? m_stack->reason() : QString();
}

QString ReceiveOnlyScreenModel::initials() const {
    return DeviceNameUtils::initials(m_deviceName);
}

// Picks singular or plural: 0 gives an empty key, 1 gives "oneFileReceived" and 3 gives
// "nFilesReceived".
QString ReceiveOnlyScreenModel::receivedKey() const {
    if (m_received <= 0) return {};
    return m_received == 1 ? QStringLiteral("oneFileReceived") : QStringLiteral("nFilesReceived");
}

// A blocked port wins over the other states. Before `start` has finished, neither getter can be
// true, so the starting text is shown.
QString ReceiveOnlyScreenModel::statusKey() const {
    if (blocked()) return {};
    return broadcasting() ? QStringLiteral("waitingForSenders") : QStringLiteral("startingEllipsis");
}

// Does nothing when already started or without a stack; in the latter case `m_started` stays
// false, so a later call tries again.
void ReceiveOnlyScreenModel::start() {
    if (m_started || !m_stack) return;
    m_started = true;
    if (m_store) {
        m_deviceName = DeviceNameUtils::getDeviceName(*m_store);
        m_colorIndex = DeviceNameUtils::getDeviceColorIndex(*m_store);
    }
    // Subscribes before acquiring the stack, so that no offer can arrive unheard once the server
    // is up. The connections are kept so `stop` can cut exactly these and leave the link to the
    // stack's own signal in place.
    if (LocalServerService* server = m_stack->server()) {
        m_subscriptions << connect(server, &LocalServerService::onTransferRequest, this,
                                   [this](const IncomingTransferRequestPtr& request) {
                                       if (m_offers) m_offers->show(this, request);
                                   });
        m_subscriptions << connect(server, &LocalServerService::onTransferComplete, this,
                                   [this](const TransferCompleteEvent&) {
                                       ++m_received;
                                       Q_EMIT changed();
                                   });
    }
    m_stack->acquire(this);
    // `acquire` can emit `changed` while `m_ready` is still false, so views need the further
    // signal below to read the final values.
    m_ready = true;
    Q_EMIT changed();
}

void ReceiveOnlyScreenModel::stop() {
    if (!m_started) return;
    m_started = false;
    // Cut before the release, so server events raised during the shutdown no longer reach this
    // screen.
    for (const auto& c : m_subscriptions)
        disconnect(c);
    m_subscriptions.clear();
    if (m_stack) m_stack->release(this);
    Q_EMIT changed();
}

void ReceiveOnlyScreenModel::stopBroadcasting() {
    stop();
    if (AppState* state = AppState::global()) state->router()->go(QStringLiteral("/home"));
}

} // namespace lumaro
