#include "core/discovery/peer_table.h"

#include <algorithm>

namespace lumaro {

PeerTable::PeerTable(int maxPeers, int maxPeersPerAddress)
    : m_maxPeers(maxPeers), m_maxPerAddress(maxPeersPerAddress) {
    m_clock.start();
}

std::vector<PeerTable::Entry>::iterator PeerTable::stalest(const std::function<bool(const Entry&)>& matches) {
    auto oldest = m_entries.end();
    for (auto e = m_entries.begin(); e != m_entries.end(); ++e)
        if (matches(*e) && (oldest == m_entries.end() || e->seenMs < oldest->seenMs)) oldest = e;
    return oldest;
}

PeerTable::Change PeerTable::upsert(const LocalDevice& device, Source source) {
    const QString key = device.key();
    const auto it =
        std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.key == key; });
    if (it != m_entries.end()) {
        if (source == Source::gossip && it->source == Source::heard) return Change::none;
        // A known peer keeps its place.
        it->device = device;
        it->seenMs = m_clock.elapsed();
        it->source = source;
        return Change::updated;
    }
    const auto sameAddress = [&device](const Entry& e) { return e.device.address == device.address; };
    if (std::count_if(m_entries.begin(), m_entries.end(), sameAddress) >= m_maxPerAddress)
        m_entries.erase(stalest(sameAddress));
    else if (int(m_entries.size()) >= m_maxPeers)
        m_entries.erase(stalest([](const Entry&) { return true; }));
    m_entries.push_back(Entry{key, device, m_clock.elapsed(), source});
    return Change::added;
}

int PeerTable::expire(qint64 olderThanMs) {
    const qint64 now = m_clock.elapsed();
    const auto before = m_entries.size();
    std::erase_if(m_entries, [&](const Entry& e) { return now - e.seenMs >= olderThanMs; });
    return int(before - m_entries.size());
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
        return e.device.address == address && e.device.fingerprintText() == fingerprint;
    });
}

} // namespace lumaro
