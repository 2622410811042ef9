#pragma once

#include <functional>
#include <optional>
#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>

namespace lumaro {

// How many offers a receive server holds until their senders learn the answer, and for how long.
// An offer costs memory until then; one that nobody asks about would otherwise stay until the
// server stops.
struct OfferLimits {
    qint64 maxOfferBytes = 8 * 1024 * 1024;    // one offer body
    int maxPending = 256;                      // over all peers
    int maxPendingPerAddress = 16;             // from one peer address
    qint64 maxPendingBytes = 32 * 1024 * 1024; // offer bodies held, over all peers
    // One address's part of those bytes: a quarter, so no single host fills them, while the
    // largest offer still fits.
    qint64 maxPendingBytesPerAddress = 8 * 1024 * 1024;
    // Senders give up after 120 s; an offer still held well after that has no one waiting for it.
    int lifetimeMs = 150 * 1000;
};

// The bookkeeping both receive servers share: admits an offer against the limits, remembers
// what each held offer costs, and reports offers whose lifetime ran out. A full server never
// turns away a sender that holds less than another: the address holding the most gives up its
// oldest unanswered offer instead.
class PendingOfferGuard : public QObject {
    Q_OBJECT
public:
    struct Refusal {
        int status;    // 429 for one peer over its share, 503 when the server is full
        QString error; // the "error" text of the JSON answer
    };

    explicit PendingOfferGuard(OfferLimits limits = {}, QObject* parent = nullptr);

    const OfferLimits& limits() const { return m_limits; }
    // Holds a slot for the offer `id` of `bytes` from `address`, or says why not. A slot is held
    // from before the body is read to the end, so that concurrent offers cannot overshoot. If
    // the offer gives way to a newcomer while its body is still being read, `onDropped` is
    // called (and expired() is not).
    std::optional<Refusal> admit(const QString& id, const QString& address, qint64 bytes,
                                 std::function<void()> onDropped = {});
    // The offer's body turned out to be `bytes` long (it was counted at its most before).
    void resize(const QString& id, qint64 bytes);
    // The offer is read and waits for its answer: if it gives way now, expired() tells.
    void hold(const QString& id);
    // The offer was answered, or withdrawn: what is left of it costs `bytes`. An accepted one
    // never gives way (its sender must learn the answer).
    void answered(const QString& id, bool accepted, qint64 bytes = 0);
    void release(const QString& id);
    void clear();
    // Asked before anyone gives way (and now and then), so that answered offers shrink first.
    void setCompactor(std::function<void()> compact) { m_compact = std::move(compact); }

    bool holds(const QString& id) const { return m_held.contains(id); }
    int count() const { return int(m_held.size()); }
    qint64 bytes() const { return m_bytes; }
    qint64 bytesFrom(const QString& address) const { return m_bytesPerAddress.value(address); }

Q_SIGNALS:
    // The offer's lifetime ran out, or it gave way to a newcomer; its slot is already released.
    void expired(const QString& id);

private:
    enum class Stage { Arriving, Waiting, Answered, Accepted };
    struct Held {
        QString address;
        qint64 bytes = 0;
        qint64 sinceMs = 0;
        quint64 order = 0; // admission order: "oldest" without ties
        Stage stage = Stage::Arriving;
        std::function<void()> onDropped;
    };
    bool overShare(const QString& address, qint64 bytes) const;
    bool overBudget(qint64 bytes) const;
    bool makeRoom(const QString& address, qint64 bytes);
    void drop(const QString& id);
    void sweep();

    OfferLimits m_limits;
    QHash<QString, Held> m_held;
    QHash<QString, int> m_perAddress;
    QHash<QString, qint64> m_bytesPerAddress;
    qint64 m_bytes = 0;
    quint64 m_admitted = 0;
    std::function<void()> m_compact;
    QElapsedTimer m_clock;
    QTimer m_sweep;
};

} // namespace lumaro
