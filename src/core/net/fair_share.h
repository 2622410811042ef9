#pragma once

#include <QHash>
#include <QList>
#include <QtGlobal>

namespace lumaro::fair_share {

// One thing held against a shared budget (a connection, a handshake, a waiting offer).
template <typename Holder> struct Holding {
    Holder holder;     // who holds it: the peer address
    qint64 weight = 1; // what it costs of the budget
    qint64 since = 0;  // when it began to wait; the oldest goes first
    bool droppable = true;
};

// Which holding gives way when a budget is full and a newcomer from `newcomer` asks for room: the
// oldest droppable one of the holder that holds the most, provided that holder holds more than
// the newcomer. So whoever holds little always gets in while someone holds more, and a crowd
// that fills the budget only displaces itself. With `mayDropOwn`, a newcomer that nobody outweighs
// may give up its own oldest holding instead. -1 when nothing may give way.
template <typename Holder>
qsizetype pickToDrop(const QList<Holding<Holder>>& holdings, const Holder& newcomer, bool mayDropOwn) {
    QHash<Holder, qint64> held;
    for (const auto& h : holdings)
        held[h.holder] += h.weight;
    const qint64 mine = held.value(newcomer);
    qsizetype best = -1;
    qint64 bestHeld = 0;
    for (qsizetype i = 0; i < holdings.size(); ++i) {
        const auto& h = holdings.at(i);
        if (!h.droppable || h.weight <= 0) continue;
        const qint64 total = held.value(h.holder);
        const bool own = h.holder == newcomer;
        if (own ? !mayDropOwn : total <= mine) continue;
        // Another heavier holder always goes before the newcomer's own holdings.
        const qint64 rank = own ? 0 : total;
        if (best < 0 || rank > bestHeld || (rank == bestHeld && h.since < holdings.at(best).since)) {
            best = i;
            bestHeld = rank;
        }
    }
    return best;
}

} // namespace lumaro::fair_share
