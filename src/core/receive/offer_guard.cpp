/*
 * Counts held offers and their bytes, overall and per address, so that a receive server can admit,
 * evict and expire them. An offer enters through admit() as Arriving, turns Waiting in hold() and
 * Answered or Accepted in answered(), and leaves through release(), drop(), sweep() or clear().
 * The totals repeat what m_held says, so a change to an entry's bytes must reach m_bytes and
 * m_bytesPerAddress too. The stage decides who hears of an eviction: onDropped while the body
 * arrives, expired() afterwards.
 */
#include "core/receive/offer_guard.h"

#include "core/net/fair_share.h"

#include <algorithm>
#include <QList>

namespace lumaro {

// With the default lifetime of 150000 ms a tenth is 15000, so the interval is cut to 5000; a
// lifetime of 200 ms gives 20, raised to 50.
PendingOfferGuard::PendingOfferGuard(OfferLimits limits, QObject* parent)
    : QObject(parent), m_limits(limits) {
    m_clock.start();
    // Expiry needs no precision: a tenth of the lifetime late at most, and never busy.
    m_sweep.setInterval(std::clamp(m_limits.lifetimeMs / 10, 50, 5000));
    connect(&m_sweep, &QTimer::timeout, this, &PendingOfferGuard::sweep);
}

bool PendingOfferGuard::overShare(const QString& address, qint64 bytes) const {
    // The count leaves out the newcomer, hence >=: with 16 held, a 17th is refused. The bytes
    // include it, hence >: 6 MiB held plus 2 MiB just fits into 8.
    return m_perAddress.value(address) >= m_limits.maxPendingPerAddress ||
           m_bytesPerAddress.value(address) + bytes > m_limits.maxPendingBytesPerAddress;
}

bool PendingOfferGuard::overBudget(qint64 bytes) const {
    return m_held.size() >= m_limits.maxPending || m_bytes + bytes > m_limits.maxPendingBytes;
}

std::optional<PendingOfferGuard::Refusal> PendingOfferGuard::admit(const QString& id, const QString& address,
                                                                   qint64 bytes,
                                                                   std::function<void()> onDropped) {
    // Answered offers keep only a small record: shrink them before anyone is refused or dropped.
    if ((overShare(address, bytes) || overBudget(bytes)) && m_compact) m_compact();
    // Asked afresh, since compaction may have lowered the byte totals. It frees no count: an
    // answered offer keeps its slot until release().
    if (overShare(address, bytes))
        return Refusal{429, QStringLiteral("Too many pending offers from this device")};
    if (overBudget(bytes) && !makeRoom(address, bytes))
        return Refusal{503, QStringLiteral("Too many pending offers")};
    m_held.insert(
        id, Held{address, bytes, m_clock.elapsed(), ++m_admitted, Stage::Arriving, std::move(onDropped)});
    ++m_perAddress[address];
    m_bytesPerAddress[address] += bytes;
    m_bytes += bytes;
    if (!m_sweep.isActive()) m_sweep.start();
    return std::nullopt;
}

// Picks, without touching anything yet, the offers that give way so that `bytes` more from
// `address` fit; drops them only when together they make enough room.
bool PendingOfferGuard::makeRoom(const QString& address, qint64 bytes) {
    QStringList ids;
    QList<fair_share::Holding<QString>> holdings;
    QList<qint64> sizes;
    for (auto it = m_held.cbegin(); it != m_held.cend(); ++it) {
        const Stage stage = it->stage;
        ids.append(it.key());
        holdings.append({it->address, 1, qint64(it->order), stage != Stage::Accepted});
        sizes.append(it->bytes);
    }
    qsizetype count = m_held.size();
    qint64 total = m_bytes;
    QStringList victims;
    // With 30 MiB held and 4 MiB coming, 34 exceeds the budget of 32; picking a 3 MiB offer leaves
    // 27, and 27 + 4 fits.
    while (count >= m_limits.maxPending || total + bytes > m_limits.maxPendingBytes) {
        // Whichever budget is short decides what "holds the most" means.
        const bool byBytes = total + bytes > m_limits.maxPendingBytes;
        for (qsizetype i = 0; i < holdings.size(); ++i)
            holdings[i].weight = byBytes ? sizes.at(i) : 1;
        const qsizetype victim = fair_share::pickToDrop(holdings, address, false);
        if (victim < 0) return false;
        // The three lists share their indexes, so a victim must leave all of them together.
        victims.append(ids.takeAt(victim));
        holdings.removeAt(victim);
        total -= sizes.takeAt(victim);
        --count;
    }
    for (const QString& id : std::as_const(victims))
        drop(id);
    return true;
}

void PendingOfferGuard::drop(const QString& id) {
    const auto it = m_held.constFind(id);
    if (it == m_held.constEnd()) return;
    const bool arriving = it->stage == Stage::Arriving;
    // Copied because release() erases the entry. The slot is freed before anyone is told, so
    // holds() is already false for them.
    std::function<void()> onDropped = it->onDropped;
    release(id);
    if (arriving) {
        if (onDropped) onDropped();
    } else {
        Q_EMIT expired(id);
    }
}

void PendingOfferGuard::resize(const QString& id, qint64 bytes) {
    const auto it = m_held.find(id);
    if (it == m_held.end()) return;
    // Both totals move by the difference, so they must change before the entry does: from 8 MiB to
    // 1 MiB, each falls by 7.
    m_bytes += bytes - it->bytes;
    m_bytesPerAddress[it->address] += bytes - it->bytes;
    it->bytes = bytes;
}

void PendingOfferGuard::hold(const QString& id) {
    const auto it = m_held.find(id);
    if (it == m_held.end() || it->stage != Stage::Arriving) return;
    it->stage = Stage::Waiting;
    // Clearing the callback also lets go of whatever it captured, such as the request in
    // receiveOffer().
    it->onDropped = nullptr;
}

void PendingOfferGuard::answered(const QString& id, bool accepted, qint64 bytes) {
    const auto it = m_held.find(id);
    if (it == m_held.end()) return;
    it->stage = accepted ? Stage::Accepted : Stage::Answered;
    it->onDropped = nullptr;
    resize(id, bytes);
}

void PendingOfferGuard::release(const QString& id) {
    const auto it = m_held.constFind(id);
    if (it == m_held.constEnd()) return;
    m_bytes -= it->bytes;
    if (auto count = m_perAddress.find(it->address); count != m_perAddress.end() && --*count <= 0)
        m_perAddress.erase(count);
    if (auto held = m_bytesPerAddress.find(it->address); held != m_bytesPerAddress.end()) {
        *held -= it->bytes;
        // The count was lowered first, so a missing count means this was the address's last offer
        // and its byte entry can go too.
        if (!m_perAddress.contains(it->address)) m_bytesPerAddress.erase(held);
    }
    m_held.erase(it);
    if (m_held.isEmpty()) m_sweep.stop();
}

void PendingOfferGuard::clear() {
    m_held.clear();
    m_perAddress.clear();
    m_bytesPerAddress.clear();
    m_bytes = 0;
    m_sweep.stop();
}

void PendingOfferGuard::sweep() {
    if (m_compact) m_compact();
    const qint64 now = m_clock.elapsed();
    // Collected first, because release() erases from the hash being walked. Age runs from
    // admission, not from the answer, and accepted offers expire here as well.
    QStringList gone;
    for (auto it = m_held.cbegin(); it != m_held.cend(); ++it)
        // An offer still arriving is bounded by its read's own deadline.
        if (it->stage != Stage::Arriving && now - it->sinceMs >= m_limits.lifetimeMs) gone.append(it.key());
    for (const QString& id : std::as_const(gone)) {
        release(id);
        Q_EMIT expired(id);
    }
}

} // namespace lumaro
