/*
 * Admits one datagram per source and interval, using a hash that leads from each source to its
 * node in a list sorted by acceptance time, so renewal and eviction need no scan.
 */
#include "core/discovery/source_rate_limit.h"

namespace lumaro {

SourceRateLimit::SourceRateLimit(qint64 intervalMs, int maxSources)
    : m_intervalMs(intervalMs), m_maxSources(qMax(1, maxSources)) {}

bool SourceRateLimit::admit(quint32 source, qint64 nowMs) {
    const auto found = m_index.constFind(source);
    if (found != m_index.constEnd()) {
        const auto entry = *found;
        if (nowMs - entry->at < m_intervalMs) return false;
        entry->at = nowMs;
        // Splicing keeps the iterator stored in the index valid. A refused datagram never gets
        // here, so it does not extend the wait.
        m_order.splice(m_order.end(), m_order, entry);
        return true;
    }
    if (int(m_index.size()) >= m_maxSources) {
        m_index.remove(m_order.front().source);
        m_order.pop_front();
    }
    m_order.push_back(Entry{source, nowMs});
    m_index.insert(source, std::prev(m_order.end()));
    return true;
}

void SourceRateLimit::forgetOlderThan(qint64 nowMs, qint64 ageMs) {
    while (!m_order.empty() && nowMs - m_order.front().at >= ageMs) {
        m_index.remove(m_order.front().source);
        m_order.pop_front();
    }
}

void SourceRateLimit::clear() {
    m_index.clear();
    m_order.clear();
}

} // namespace lumaro
