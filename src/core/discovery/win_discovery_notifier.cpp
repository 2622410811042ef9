#include "discovery/win_discovery_notifier.h"

#include "discovery/win_discovery_service.h"

namespace lumaro {

QVariantList WinDiscoveryState::deviceList() const {
    QVariantList out;
    out.reserve(devices.size());
    for (const LocalDevice& d : devices)
        out.append(QVariant::fromValue(d));
    return out;
}

WinDiscoveryNotifier::WinDiscoveryNotifier(WinDiscoveryService& service, QObject* parent)
    : QObject(parent), m_service(service) {
    connect(&m_service, &WinDiscoveryService::devicesChanged, this, [this](const QList<LocalDevice>& list) {
        m_state = m_state.withDevices(list);
        Q_EMIT stateChanged();
    });
    m_service.start();
}

WinDiscoveryNotifier::~WinDiscoveryNotifier() {
    m_service.stop();
}

void WinSelectedDeviceNotifier::select(const LocalDevice& device) {
    m_device = device;
    Q_EMIT stateChanged();
}

void WinSelectedDeviceNotifier::clear() {
    if (!m_device) return;
    m_device.reset();
    Q_EMIT stateChanged();
}

void WinSelectedDeviceNotifier::clearIfMissing(const QList<LocalDevice>& devices) {
    if (m_device && !devices.contains(*m_device)) clear();
}

} // namespace lumaro
