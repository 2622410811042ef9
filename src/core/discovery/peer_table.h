#pragma once

#include "core/protocol/local_device.h"

#include <functional>
#include <optional>
#include <QElapsedTimer>
#include <QList>
#include <vector>

namespace lumaro {

// The peers a discovery service knows, first heard first, keyed by name and address, on a
// monotonic clock. Bounded against a host that announces ever new names: a newcomer takes the
// place of the peer heard from longest ago (so one-shot fakes cannot keep an announcing peer
// out), and one address holds only a few names (a rename briefly shows both). Both discovery
// services keep their peers here.
class PeerTable {
public:
    enum class Source { heard, gossip }; // a datagram of its own, or another peer's list
    enum class Change { none, updated, added };

    PeerTable(int maxPeers, int maxPeersPerAddress);

    // Stores the peer under its key. A peer that was heard directly is never changed by what
    // another peer says about it (gossip could otherwise swap its fingerprint or keep it alive).
    Change upsert(const LocalDevice& device, Source source);
    // Removes the peers silent for `olderThanMs` or longer; returns how many went.
    int expire(qint64 olderThanMs);
    void clear() { m_entries.clear(); }

    QList<LocalDevice> devices() const;
    bool isEmpty() const { return m_entries.empty(); }
    int size() const { return int(m_entries.size()); }
    // The first peer at this address, or nothing.
    std::optional<LocalDevice> atAddress(const QString& address) const;
    // How the peer under this device's key was last learnt, if it is known.
    std::optional<Source> sourceOf(const LocalDevice& device) const;
    // Whether a peer with this non-empty fingerprint is known at this address.
    bool knows(const QString& fingerprint, const QString& address) const;

private:
    struct Entry {
        QString key;
        LocalDevice device;
        qint64 seenMs;
        Source source;
    };
    std::vector<Entry>::iterator stalest(const std::function<bool(const Entry&)>& matches);

    int m_maxPeers;
    int m_maxPerAddress;
    std::vector<Entry> m_entries;
    QElapsedTimer m_clock;
};

} // namespace lumaro
