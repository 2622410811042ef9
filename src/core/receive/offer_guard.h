#pragma once

#include <optional>
#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>

namespace lumaro {

// How many undecided offers a receive server holds, and for how long. An offer costs memory
// until its sender asks for the answer; one that nobody asks for would otherwise stay until the
// server stops.
struct OfferLimits {
    qint64 maxOfferBytes = 8 * 1024 * 1024;    // one offer body
    int maxPending = 256;                      // over all peers
    int maxPendingPerAddress = 16;             // from one peer address
    qint64 maxPendingBytes = 16 * 1024 * 1024; // offer bodies held, over all peers
    // Senders give up after 120 s; an offer still held well after that has no one waiting for it.
    int lifetimeMs = 150 * 1000;
};

// The bookkeeping both receive servers share: admits an offer against the limits, remembers
// what each held offer costs, and reports offers whose lifetime ran out.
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
    // from before the body is read to the end, so that concurrent offers cannot overshoot.
    std::optional<Refusal> admit(const QString& id, const QString& address, qint64 bytes);
    // The offer's body turned out to be `bytes` long (it was counted at its most before).
    void resize(const QString& id, qint64 bytes);
    void release(const QString& id);
    void clear();
    bool holds(const QString& id) const { return m_held.contains(id); }
    int count() const { return int(m_held.size()); }
    qint64 bytes() const { return m_bytes; }

Q_SIGNALS:
    // The offer's lifetime ran out; its slot is already released.
    void expired(const QString& id);

private:
    struct Held {
        QString address;
        qint64 bytes = 0;
        qint64 sinceMs = 0;
    };
    void sweep();

    OfferLimits m_limits;
    QHash<QString, Held> m_held;
    QHash<QString, int> m_perAddress;
    qint64 m_bytes = 0;
    QElapsedTimer m_clock;
    QTimer m_sweep;
};

} // namespace lumaro
