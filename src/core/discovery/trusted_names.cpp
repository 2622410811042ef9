#include "core/discovery/trusted_names.h"

#include "core/discovery/manual_devices.h"
#include "core/identity/known_devices.h"

namespace lumaro {

TrustedNames::TrustedNames(const KnownDevices& known, const ManualDevices& manual, QObject* parent)
    : QObject(parent), m_known(known), m_manual(manual) {
    const auto bump = [this] {
        ++m_revision;
        Q_EMIT changed();
    };
    connect(&known, &KnownDevices::changed, this, bump);
    connect(&manual, &ManualDevices::storedChanged, this, bump);
}

std::optional<IdentityChange> TrustedNames::changeFor(const LocalDevice& peer) const {
    const QString now = peer.fingerprintText();
    if (peer.name.isEmpty() || now.isEmpty()) return std::nullopt;
    const auto sameName = [&peer](const QString& name) {
        return name.compare(peer.name, Qt::CaseInsensitive) == 0;
    };
    // Any certificate the name stands for will do: two devices may share a name that differs in
    // case, and a device the user added keeps its name when it is also remembered.
    std::optional<IdentityChange> change;
    for (const LocalDevice& d : m_manual.stored()) {
        if (!sameName(d.name)) continue;
        if (d.fingerprintText() == now) return std::nullopt;
        if (!change) change = IdentityChange{peer.name, d.fingerprintText(), now, true};
    }
    for (const KnownDevice& d : m_known.all()) {
        if (!sameName(d.name)) continue;
        if (d.fingerprint == now) return std::nullopt;
        if (!change) change = IdentityChange{peer.name, d.fingerprint, now, false};
    }
    return change;
}

bool TrustedNames::identityChanged(const QString& name, const QString& fingerprint) const {
    LocalDevice peer;
    peer.name = name;
    peer.fingerprint = fingerprint;
    return changeFor(peer).has_value();
}

} // namespace lumaro
