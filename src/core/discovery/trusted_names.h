#pragma once

#include "core/protocol/local_device.h"

#include <optional>
#include <QObject>
#include <QString>

namespace lumaro {

class KnownDevices;
class ManualDevices;

// A name the user has tied to a certificate, met with another one.
struct IdentityChange {
    QString name;
    QString before;              // the certificate the name stands for
    QString now;                 // the one the peer announces
    bool addedByAddress = false; // `before` is a device added by address, else a known device
};

// Which certificate a device name stands for, before anything is sent to a peer of that name.
// Names are free for anyone on the network to announce; a name belongs to a certificate once the
// user added the device by address after comparing its fingerprint, or completed a transfer with
// it (KnownDevices). A peer that announces such a name with any other certificate is not that
// device as far as this user knows: the sender asks before a byte goes out, in the app and on
// the command line alike. Names compare without regard to case, as the command line resolves
// them.
class TrustedNames : public QObject {
    Q_OBJECT
    // Changes whenever either list does, so that bindings on identityChanged() are re-read.
    Q_PROPERTY(int revision READ revision NOTIFY changed)
public:
    TrustedNames(const KnownDevices& known, const ManualDevices& manual, QObject* parent = nullptr);

    // Nothing when the peer may be sent to as it is: its name stands for no certificate, or for
    // the one it announces. A peer without a fingerprint is nothing to compare (no send reaches
    // it anyway).
    std::optional<IdentityChange> changeFor(const LocalDevice& peer) const;
    Q_INVOKABLE bool identityChanged(const QString& name, const QString& fingerprint) const;
    int revision() const { return m_revision; }

Q_SIGNALS:
    void changed();

private:
    const KnownDevices& m_known;
    const ManualDevices& m_manual;
    int m_revision = 0;
};

} // namespace lumaro
