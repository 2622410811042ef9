#include "core/receive/offer_guard.h"

#include <algorithm>

namespace lumaro {

PendingOfferGuard::PendingOfferGuard(OfferLimits limits, QObject* parent)
    : QObject(parent), m_limits(limits) {
    m_clock.start();
    // Expiry needs no precision: a tenth of the lifetime late at most, and never busy.
    m_sweep.setInterval(std::clamp(m_limits.lifetimeMs / 10, 50, 5000));
    connect(&m_sweep, &QTimer::timeout, this, &PendingOfferGuard::sweep);
}

std::optional<PendingOfferGuard::Refusal> PendingOfferGuard::admit(const QString& id, const QString& address,
                                                                   qint64 bytes) {
    if (m_perAddress.value(address) >= m_limits.maxPendingPerAddress)
        return Refusal{429, QStringLiteral("Too many pending offers from this device")};
    if (m_held.size() >= m_limits.maxPending || m_bytes + bytes > m_limits.maxPendingBytes)
        return Refusal{503, QStringLiteral("Too many pending offers")};
    m_held.insert(id, Held{address, bytes, m_clock.elapsed()});
    ++m_perAddress[address];
    m_bytes += bytes;
    if (!m_sweep.isActive()) m_sweep.start();
    return std::nullopt;
}

void PendingOfferGuard::resize(const QString& id, qint64 bytes) {
    const auto it = m_held.find(id);
    if (it == m_held.end()) return;
    m_bytes += bytes - it->bytes;
    it->bytes = bytes;
}

void PendingOfferGuard::release(const QString& id) {
    const auto it = m_held.constFind(id);
    if (it == m_held.constEnd()) return;
    m_bytes -= it->bytes;
    auto count = m_perAddress.find(it->address);
    if (count != m_perAddress.end() && --*count <= 0) m_perAddress.erase(count);
    m_held.erase(it);
    if (m_held.isEmpty()) m_sweep.stop();
}

void PendingOfferGuard::clear() {
    m_held.clear();
    m_perAddress.clear();
    m_bytes = 0;
    m_sweep.stop();
}

void PendingOfferGuard::sweep() {
    const qint64 now = m_clock.elapsed();
    QStringList gone;
    for (auto it = m_held.cbegin(); it != m_held.cend(); ++it)
        if (now - it->sinceMs >= m_limits.lifetimeMs) gone.append(it.key());
    for (const QString& id : std::as_const(gone)) {
        release(id);
        Q_EMIT expired(id);
    }
}

} // namespace lumaro
