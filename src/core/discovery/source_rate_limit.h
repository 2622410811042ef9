#pragma once

#include <list>
#include <QHash>
#include <QtGlobal>

namespace lumaro {

// One datagram per source address and interval, remembered for a bounded number of sources. When
// the table is full the source accepted longest ago is forgotten: datagrams forged from ever new
// addresses then cost old entries (at worst a real source gets one datagram more through), never
// the first datagram of a device that has just started.
class SourceRateLimit {
public:
    SourceRateLimit(qint64 intervalMs, int maxSources);

    // Whether a datagram from `source` (an IPv4 address) at `nowMs` may be looked at; it is
    // recorded as that source's time when so. `nowMs` never goes back.
    bool admit(quint32 source, qint64 nowMs);
    // Forgets the sources last accepted `ageMs` or longer before `nowMs`.
    void forgetOlderThan(qint64 nowMs, qint64 ageMs);
    void clear();
    int size() const { return int(m_index.size()); }

private:
    struct Entry {
        quint32 source;
        qint64 at;
    };
    qint64 m_intervalMs;
    int m_maxSources;
    std::list<Entry> m_order; // by time of acceptance, oldest first
    QHash<quint32, std::list<Entry>::iterator> m_index;
};

} // namespace lumaro
