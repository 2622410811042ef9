/*
 * Keeps a bounded set of peers in a vector ordered by first arrival and finds them by linear scan.
 * A known key is refreshed in place by upsert; a new one must first get a slot through makeRoom,
 * which picks its victim by the rank evictionRank gives. Ages come from one monotonic clock
 * started in the constructor. The proof recorded by markVerified lives in the entry, so it
 * disappears with it, and knows reads it back.
 */
#include "core/discovery/peer_table.h"

#include <algorithm>

namespace lumaro {

PeerTable::PeerTable(int maxPeers, int maxPeersPerAddress, qint64 protectedForMs)
    : m_maxPeers(maxPeers), m_maxPerAddress(maxPeersPerAddress), m_protectedForMs(protectedForMs) {
    m_clock.start();
}

std::optional<int> PeerTable::evictionRank(const Entry& e, Source source, qint64 now) const {
    // Age is tested before source, so even gossip may displace a silent peer. With a window of
    // 10000, a peer seen at 5000 ranks 0 from 15000 on.
    if (now - e.seenMs >= m_protectedForMs) return 0;
    if (e.source == Source::gossip) return 1;
    // Hearsay never displaces a peer that is heard.
    if (source == Source::gossip) return std::nullopt;
    if (e.device.fingerprintText().isEmpty()) return 2;
    return std::nullopt;
}

bool PeerTable::makeRoom(Source source, const std::function<bool(const Entry&)>& among) {
    const qint64 now = m_clock.elapsed();
    auto victim = m_entries.end();
    int victimRank = 0;
    for (auto e = m_entries.begin(); e != m_entries.end(); ++e) {
        if (!among(*e)) continue;
        const auto rank = evictionRank(*e, source, now);
        if (!rank) continue;
        // The lowest rank wins, then the smallest seenMs: a rank 1 peer goes before a rank 2 peer
        // that has been silent longer.
        if (victim == m_entries.end() || *rank < victimRank ||
            (*rank == victimRank && e->seenMs < victim->seenMs)) {
            victim = e;
            victimRank = *rank;
        }
    }
    if (victim == m_entries.end()) return false;
    m_entries.erase(victim);
    return true;
}

PeerTable::Change PeerTable::upsert(const LocalDevice& device, Source source) {
    const QString key = device.key();
    const auto it =
        std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.key == key; });
    if (it != m_entries.end()) {
        if (source == Source::gossip && it->source == Source::heard) return Change::none;
        // A known peer keeps its place; a new fingerprint has yet to be shown.
        if (it->device.fingerprintText() != device.fingerprintText()) it->verified = false;
        it->device = device;
        it->seenMs = m_clock.elapsed();
        // Hearing a peer directly upgrades a gossip entry; the reverse was turned away above.
        it->source = source;
        return Change::updated;
    }
    const auto sameAddress = [&device](const Entry& e) { return e.device.address == device.address; };
    // The address share is settled before the total. In a full table of 256, a third name at an
    // address limited to two removes one of its own neighbours, which leaves 255 entries, so the
    // second check evicts nobody else.
    if (std::count_if(m_entries.begin(), m_entries.end(), sameAddress) >= m_maxPerAddress &&
        !makeRoom(source, sameAddress))
        return Change::none;
    if (int(m_entries.size()) >= m_maxPeers && !makeRoom(source, [](const Entry&) { return true; }))
        return Change::none;
    m_entries.push_back(Entry{key, device, m_clock.elapsed(), source});
    return Change::added;
}

int PeerTable::expire(qint64 olderThanMs) {
    const qint64 now = m_clock.elapsed();
    const auto before = m_entries.size();
    std::erase_if(m_entries, [&](const Entry& e) { return now - e.seenMs >= olderThanMs; });
    return int(before - m_entries.size());
}

void PeerTable::markVerified(const QString& address, const QString& fingerprint) {
    if (fingerprint.isEmpty()) return;
    // Names that share an address and fingerprint are all marked, since the proof concerns the
    // certificate and not the name.
    for (Entry& e : m_entries)
        if (e.device.address == address && e.device.fingerprintText() == fingerprint) e.verified = true;
}

QList<LocalDevice> PeerTable::devices() const {
    QList<LocalDevice> out;
    out.reserve(qsizetype(m_entries.size()));
    for (const Entry& e : m_entries)
        out.append(e.device);
    return out;
}

std::optional<PeerTable::Source> PeerTable::sourceOf(const LocalDevice& device) const {
    const QString key = device.key();
    for (const Entry& e : m_entries)
        if (e.key == key) return e.source;
    return std::nullopt;
}

std::optional<LocalDevice> PeerTable::atAddress(const QString& address) const {
    for (const Entry& e : m_entries)
        if (e.device.address == address) return e.device;
    return std::nullopt;
}

bool PeerTable::knows(const QString& fingerprint, const QString& address) const {
    if (fingerprint.isEmpty()) return false;
    return std::any_of(m_entries.begin(), m_entries.end(), [&](const Entry& e) {
        return e.verified && e.device.address == address && e.device.fingerprintText() == fingerprint;
    });
}

} // namespace lumaro
