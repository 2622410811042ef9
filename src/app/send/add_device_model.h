#pragma once

#include "core/net/fingerprint_probe.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lumaro {

class ManualDevices;

// "Add by address": reads an IPv4 address (and port), asks the device there for its
// certificate fingerprint for the user to compare, and adds it as a manual device.
class AddDeviceModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool checking READ checking NOTIFY changed)
    Q_PROPERTY(bool found READ found NOTIFY changed)
    // "", "invalid", "noAnswer"
    Q_PROPERTY(QString problem READ problem NOTIFY changed)
    Q_PROPERTY(QString detail READ detail NOTIFY changed)
    // The line under the field: string id and its argument, "" when there is nothing to say.
    Q_PROPERTY(QString statusKey READ statusKey NOTIFY changed)
    Q_PROPERTY(QString statusArg READ statusArg NOTIFY changed)
    Q_PROPERTY(QString address READ address NOTIFY changed)
    Q_PROPERTY(int port READ port NOTIFY changed)
    Q_PROPERTY(QString fingerprint READ fingerprint NOTIFY changed)
public:
    // From QML: the state container's manual devices.
    explicit AddDeviceModel(QObject* parent = nullptr);
    AddDeviceModel(ManualDevices* manual, QObject* parent = nullptr);

    bool checking() const { return m_checking; }
    bool found() const { return !m_fingerprint.isEmpty(); }
    QString problem() const { return m_problem; }
    QString detail() const { return m_detail; }
    QString statusKey() const;
    QString statusArg() const;
    QString address() const { return m_address; }
    int port() const { return m_port; }
    QString fingerprint() const { return m_fingerprint; }

    // "192.168.1.20" or "192.168.1.20:53318"; asks the device there.
    Q_INVOKABLE void check(const QString& text);
    // Stores the device found by check() under `name` (its address when empty).
    Q_INVOKABLE bool add(const QString& name);
    Q_INVOKABLE void reset();

    // The address and port in `text`, or nothing when it is not an IPv4 address with an
    // optional port from 1 to 65535.
    static std::optional<std::pair<QString, int>> parse(const QString& text);

Q_SIGNALS:
    void changed();

private:
    ManualDevices* m_manual = nullptr;
    FingerprintProbe m_probe;
    bool m_checking = false;
    QString m_problem;
    QString m_detail;
    QString m_address;
    int m_port = 0;
    QString m_fingerprint;
};

} // namespace lumaro
