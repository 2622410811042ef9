#pragma once

#include <optional>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

namespace lumaro {

class PreferenceStore;

// A device this one has completed a transfer with, by name, and the certificate it had then.
struct KnownDevice {
    QString name;
    QString fingerprint;
    QDateTime since; // the first successful transfer under this fingerprint
};

// Trust on first use for the devices of this user: each device's name and fingerprint are
// remembered after the first transfer that succeeds with it, so that the same name showing up
// with another certificate can be pointed out before any byte is sent to it. Kept in the shared
// preference file, so the app and the command line know the same devices.
class KnownDevices : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)
public:
    static constexpr const char* kKey = "known_devices";

    explicit KnownDevices(PreferenceStore& store, QObject* parent = nullptr);

    QList<KnownDevice> all() const;
    // The fingerprint this name is known under, when it differs from `fingerprint`. Nothing for
    // an unknown name, the same fingerprint, or no fingerprint.
    std::optional<QString> previousFingerprint(const QString& name, const QString& fingerprint) const;
    Q_INVOKABLE bool identityChanged(const QString& name, const QString& fingerprint) const {
        return previousFingerprint(name, fingerprint).has_value();
    }
    Q_INVOKABLE QString knownFingerprint(const QString& name) const;
    // For an offer under a known name: the fingerprint the name is known under, unless the
    // offer's connection proved exactly that certificate (`proven` "" proves nothing). Nothing
    // for an unknown name.
    std::optional<QString> knownButNotProven(const QString& name, const QString& proven) const;

    // After a transfer with this device succeeded. A new fingerprint for a known name replaces
    // the old one: the user went ahead with it.
    void remember(const QString& name, const QString& fingerprint);
    Q_INVOKABLE void forget(const QString& name);
    // For views: {name, fingerprint, since} maps, most recent first.
    Q_INVOKABLE QVariantList list() const;
    int revision() const { return m_revision; }

Q_SIGNALS:
    void changed();

private:
    PreferenceStore& m_store;
    int m_revision = 0;
};

} // namespace lumaro
