#pragma once

#include "core/protocol/local_device.h"

#include <optional>
#include <QList>
#include <QObject>
#include <QVariant>

namespace lumaro {

class WinDiscoveryService;
class ManualDevices;

// The device list as the screens see it: "loading" until the service's first list arrives.
struct WinDiscoveryState {
    Q_GADGET
    Q_PROPERTY(bool loading MEMBER loading)
    Q_PROPERTY(QVariantList devices READ deviceList)
public:
    bool loading = true;
    QList<LocalDevice> devices;

    // The devices wrapped for views (each a LocalDevice gadget).
    QVariantList deviceList() const;
    WinDiscoveryState withDevices(const QList<LocalDevice>& list) const {
        auto c = *this;
        c.loading = false;
        c.devices = list;
        return c;
    }
};

// Follows the discovery service's device stream. Creating it starts the service (without waiting);
// destroying it stops the service.
class WinDiscoveryNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(lumaro::WinDiscoveryState state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(QVariantList devices READ deviceList NOTIFY stateChanged)
public:
    explicit WinDiscoveryNotifier(WinDiscoveryService& service, QObject* parent = nullptr);
    ~WinDiscoveryNotifier() override;

    WinDiscoveryState state() const { return m_state; }
    bool loading() const { return m_state.loading; }
    // A missing list counts as empty.
    QList<LocalDevice> devices() const { return m_state.devices; }
    QVariantList deviceList() const { return m_state.deviceList(); }
    WinDiscoveryService& service() const { return m_service; }
    // Devices added by address join the list while they answer (after the heard ones; a device
    // heard at the same address is listed once, as heard). Starts their probing.
    void setManualDevices(ManualDevices* manual);

Q_SIGNALS:
    void stateChanged();

private:
    void publish();

    WinDiscoveryService& m_service;
    ManualDevices* m_manual = nullptr;
    QList<LocalDevice> m_heard;
    bool m_heardOnce = false;
    WinDiscoveryState m_state;
};

// The peer chosen as send target, or none.
class WinSelectedDeviceNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool hasDevice READ hasDevice NOTIFY stateChanged)
    Q_PROPERTY(QVariant device READ deviceVariant NOTIFY stateChanged)
public:
    using QObject::QObject;

    std::optional<LocalDevice> device() const { return m_device; }
    bool hasDevice() const { return m_device.has_value(); }
    // The LocalDevice gadget, or an invalid QVariant when none is chosen.
    QVariant deviceVariant() const { return m_device ? QVariant::fromValue(*m_device) : QVariant(); }

    Q_INVOKABLE void select(const lumaro::LocalDevice& device);
    Q_INVOKABLE void clear();
    // Clears the choice when the list holds no device with its name and address.
    void clearIfMissing(const QList<LocalDevice>& devices);

Q_SIGNALS:
    void stateChanged();

private:
    std::optional<LocalDevice> m_device;
};

} // namespace lumaro
