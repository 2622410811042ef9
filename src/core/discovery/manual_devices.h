#pragma once

#include "core/protocol/local_device.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QTimer>

namespace lumaro {

class PreferenceStore;
class FingerprintProbe;

// Devices added by address, for networks that drop broadcasts. Each is stored with the
// fingerprint the user compared when adding it, and is listed while it answers at its address
// with that certificate: it is asked again every probe interval, and a device that stops
// answering, or answers with another certificate, leaves the list until it answers as added.
// Stored in the shared preference file, so they come back after a restart and the command
// line knows them too.
class ManualDevices : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY storedChanged)
public:
    static constexpr const char* kKey = "manual_devices";
    static constexpr int kMaxDevices = 64;
    struct Options {
        int probeIntervalMs = 10000;
        int probeTimeoutMs = 4000;
    };

    explicit ManualDevices(PreferenceStore& store, QObject* parent = nullptr);
    ManualDevices(PreferenceStore& store, Options options, QObject* parent = nullptr);
    ~ManualDevices() override;

    // "192.168.1.20" or "192.168.1.20:53318" (dotted IPv4, port 1..65535, default the receive
    // port): the address and port, or nothing.
    static std::optional<std::pair<QString, int>> parseAddress(const QString& text);

    // Every stored device (answering or not).
    QList<LocalDevice> stored() const;
    // The stored devices that answered their last probe with their stored certificate.
    QList<LocalDevice> answering() const;

    // Stores the device (replacing one at the same address and port) and asks it at once.
    // Needs an address, a port and a fingerprint; false otherwise.
    bool add(const LocalDevice& device);
    Q_INVOKABLE void remove(const QString& address, int port);
    // For views: {name, address, port, fingerprint, answering} maps.
    Q_INVOKABLE QVariantList list() const;
    int revision() const { return m_revision; }

    // Probing runs between start() and stop(); start() asks every stored device at once.
    void start();
    void stop();
    bool isRunning() const { return m_timer.isActive(); }

Q_SIGNALS:
    void answeringChanged(const QList<LocalDevice>& devices);
    void storedChanged();

private:
    void probeAll();
    void probe(const LocalDevice& device);
    void setAnswering(const QString& key, const std::optional<LocalDevice>& device);
    static QString keyOf(const LocalDevice& d);

    PreferenceStore& m_store;
    Options m_options;
    int m_revision = 0;
    QTimer m_timer;
    QHash<QString, FingerprintProbe*> m_probes; // by address:port
    QHash<QString, LocalDevice> m_answering;    // by address:port
    QList<QString> m_order;                     // answering keys in the order they answered first
};

} // namespace lumaro
