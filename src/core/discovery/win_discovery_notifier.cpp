/*
 * Merges the peers heard by the discovery service with the manual devices that answer, and offers
 * the result to views as one state. Changes from either side end in publish, which rebuilds the
 * whole list from the last heard one and the current answers. The chosen send target is kept
 * separately and signals its own changes.
 */
#include "core/discovery/win_discovery_notifier.h"

#include "core/discovery/manual_devices.h"
#include "core/discovery/win_discovery_service.h"

#include <algorithm>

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
        m_heard = list;
        m_heardOnce = true;
        publish();
    });
    m_service.start();
}

void WinDiscoveryNotifier::setManualDevices(ManualDevices* manual) {
    // Without this, setting the same object twice would publish twice per change, and a replaced
    // one would go on triggering updates.
    if (m_manual) disconnect(m_manual, nullptr, this, nullptr);
    m_manual = manual;
    if (!m_manual) return publish();
    connect(m_manual, &ManualDevices::answeringChanged, this, &WinDiscoveryNotifier::publish);
    m_manual->start();
    publish();
}

void WinDiscoveryNotifier::publish() {
    QList<LocalDevice> list = m_heard;
    if (m_manual) {
        for (const LocalDevice& d : m_manual->answering()) {
            // Only addresses are compared, so a manual entry with another port or name on a heard
            // host is left out too.
            const bool heard = std::any_of(m_heard.cbegin(), m_heard.cend(),
                                           [&d](const LocalDevice& h) { return h.address == d.address; });
            if (!heard) list.append(d);
        }
    }
    // "Loading" lasts until discovery's first list, unless a manual device answers before.
    if (!m_heardOnce && list.isEmpty()) return;
    m_state = m_state.withDevices(list);
    Q_EMIT stateChanged();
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
    // A match leaves the choice as it was selected; newer details from the list are not copied in.
    if (m_device && !devices.contains(*m_device)) clear();
}

} // namespace lumaro
