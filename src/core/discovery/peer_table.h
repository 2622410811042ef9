#pragma once

#include "core/protocol/local_device.h"

#include <functional>
#include <optional>
#include <QElapsedTimer>
#include <QList>
#include <vector>

namespace lumaro {

// The peers a discovery service knows, first heard first, keyed by name and address, on a
// monotonic clock. Both discovery services keep their peers here.
//
// Bounded against hosts that announce ever new names, without letting them push out what is
// really there: a peer heard with a fingerprint within the protection window is never displaced
// by a newcomer. When the table (or an address's share of it) is full, room is made from what
// is worth least: peers already silent for the window, then peers only learnt from another
// peer's list, then peers heard without a fingerprint (nobody can send to them), the stalest
// first; when nothing may go, the newcomer is refused. One address holds only a few names (a
// rename briefly shows both).
class PeerTable {
public:
    enum class Source { heard, gossip }; // a datagram of its own, or another peer's list
    enum class Change { none, updated, added };

    PeerTable(int maxPeers, int maxPeersPerAddress, qint64 protectedForMs = 10000);

    // Stores the peer under its key, or refuses it (none) when no room can be made. A peer that
    // was heard directly is never changed by what another peer says about it (gossip could
    // otherwise swap its fingerprint or keep it alive).
    Change upsert(const LocalDevice& device, Source source);
    // Removes the peers silent for `olderThanMs` or longer; returns how many went.
    int expire(qint64 olderThanMs);
    void clear() { m_entries.clear(); }

    // A connection this device made to `address`, pinned to `fingerprint`, got through the TLS
    // handshake: the peer there holds that certificate's key. Lasts until its entry goes or
    // announces another fingerprint.
    void markVerified(const QString& address, const QString& fingerprint);

    QList<LocalDevice> devices() const;
    bool isEmpty() const { return m_entries.empty(); }
    int size() const { return int(m_entries.size()); }
    // The first peer at this address, or nothing.
    std::optional<LocalDevice> atAddress(const QString& address) const;
    // How the peer under this device's key was last learnt, if it is known.
    std::optional<Source> sourceOf(const LocalDevice& device) const;
    // Whether the peer at this address is known to hold this fingerprint's key (markVerified).
    // An announced fingerprint alone does not count: every device on the network hears it.
    bool knows(const QString& fingerprint, const QString& address) const;

private:
    struct Entry {
        QString key;
        LocalDevice device;
        qint64 seenMs;
        Source source;
        bool verified = false;
    };
    // Whether a newcomer learnt from `source` may make room by removing `e`, and how gladly
    // (lower goes first).
    std::optional<int> evictionRank(const Entry& e, Source source, qint64 now) const;
    bool makeRoom(Source source, const std::function<bool(const Entry&)>& among);

    int m_maxPeers;
    int m_maxPerAddress;
    qint64 m_protectedForMs;
    std::vector<Entry> m_entries;
    QElapsedTimer m_clock;
};

} // namespace lumaro
