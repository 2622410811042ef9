/*
 * Decides what happens to each incoming offer: accepted by policy, shown as the one open question,
 * queued or declined. offer() is the way in; open() starts the clocks of a question, and an
 * answer, the expiry timer, a withdrawal or the loss of the screen closes it. Each of these goes
 * through clearCurrent(), and the next question follows from the event loop. With
 * oneTransferAtATime, m_busy also holds the queue back after an acceptance until transferEnded()
 * is called.
 */
#include "core/transfer/incoming_offer_queue.h"

#include "core/settings/preference_keys.h"
#include "core/storage/preference_store.h"
#include "core/util/log_categories.h"

namespace lumaro {

// The null character keeps the two parts apart: without it, "ab" with "c" and "a" with "bc" would
// give the same entry.
QString AutoAcceptPolicy::knownDeviceEntry(const QString& name, const QString& fingerprint) {
    return name + QChar(0) + fingerprint;
}

bool AutoAcceptPolicy::isKnownDevice(const PreferenceStore& store, const QString& name,
                                     const QString& fingerprint) {
    if (fingerprint.isEmpty()) return false;
    // Name and fingerprint must both match exactly, case included, so a known device that changes
    // its name is asked about again.
    return prefs::knownDevices.read(store).contains(knownDeviceEntry(name, fingerprint));
}

void AutoAcceptPolicy::addKnownDevice(PreferenceStore& store, const QString& name,
                                      const QString& fingerprint) {
    if (fingerprint.isEmpty()) return;
    QStringList known = prefs::knownDevices.read(store);
    const QString entry = knownDeviceEntry(name, fingerprint);
    // An entry already there is not written again, so accepting the same device repeatedly does
    // not grow the list.
    if (known.contains(entry)) return;
    known.append(entry);
    prefs::knownDevices.write(store, known);
}

AutoAcceptPolicy AutoAcceptPolicy::knownDevices(std::function<PreferenceStore*()> store) {
    AutoAcceptPolicy p;
    // The store is fetched anew for each offer and may be null: then nothing is trusted and
    // nothing remembered.
    p.trusts = [store](const IncomingTransferRequest& r) {
        PreferenceStore* s = store();
        // Known only by the certificate the offer's own connection presented: a fingerprint
        // written in the offer, or one some other connection from that address shows, proves
        // nothing.
        return s && prefs::autoAcceptKnown.read(*s) && !r.provenFingerprint.isEmpty() &&
               isKnownDevice(*s, r.senderName, r.provenFingerprint);
    };
    p.remember = [store](const IncomingTransferRequest& r) {
        // An offer without a proven certificate is not remembered, since addKnownDevice() ignores
        // an empty fingerprint.
        if (PreferenceStore* s = store()) addKnownDevice(*s, r.senderName, r.provenFingerprint);
    };
    return p;
}

AutoAcceptPolicy AutoAcceptPolicy::fingerprints(const QStringList& trusted) {
    QStringList upper;
    // Both sides are compared in upper case, so the fingerprints may be given in either case.
    for (const QString& f : trusted)
        upper << f.toUpper();
    AutoAcceptPolicy p;
    p.trusts = [upper](const IncomingTransferRequest& r) {
        return !r.provenFingerprint.isEmpty() && upper.contains(r.provenFingerprint.toUpper());
    };
    return p;
}

IncomingOfferQueue::IncomingOfferQueue(AutoAcceptPolicy policy, Options options, QObject* parent)
    : QObject(parent), m_policy(std::move(policy)), m_options(options) {
    qRegisterMetaType<IncomingTransferRequestPtr>();
    m_expiry.setSingleShot(true);
    connect(&m_expiry, &QTimer::timeout, this, [this] {
        qCInfo(lcTransfer) << "offer" << (m_current.request ? m_current.request->transferId : QString())
                           << "unanswered: declined";
        end(Closed::expired);
    });
    // Each tick only makes listeners ask secondsLeft() again; the expiry timer alone ends the
    // question.
    connect(&m_tick, &QTimer::timeout, this, &IncomingOfferQueue::changed);
}

int IncomingOfferQueue::secondsLeft() const {
    if (!m_current.request) return 0;
    // Clamped because the expiry timer may fire late. The rounding goes up: 59001 ms left gives
    // 60, 1 ms gives 1, and 0 is reached only when the window has passed.
    const qint64 leftMs = qMax<qint64>(0, m_options.answerMs - m_openFor.elapsed());
    return int((leftMs + 999) / 1000);
}

void IncomingOfferQueue::offer(QObject* context, const IncomingTransferRequestPtr& request) {
    if (!request || request->decision) return;
    if (m_closed) return request->decline();
    // Each server is connected once, however many offers it brings; a second connection would run
    // withdrawn() twice for one cancel.
    if (LocalServerService* server = request->server; server && !m_watched.contains(server)) {
        m_watched << server;
        connect(server, &LocalServerService::onRemotePendingTransferCancel, this,
                &IncomingOfferQueue::withdrawn);
    }
    // The command line takes even a trusted offer only in its turn.
    const bool waits = m_options.oneTransferAtATime && (m_busy || m_current.request);
    // Tried before the context check, so a trusted offer is accepted even when no screen listens.
    // One that has to wait is checked against the policy again in open().
    if (!waits && acceptIfTrusted(request)) return;
    // Nobody is there to answer: the sender learns it at its next ask.
    if (!context) return request->decline();
    queueOrOpen({context, request});
}

// Returns true when the offer needs no question any more, which includes one withdrawn during the
// accept; callers must then neither queue nor open it.
bool IncomingOfferQueue::acceptIfTrusted(const IncomingTransferRequestPtr& request) {
    if (!m_policy.trusts || !m_policy.trusts(*request)) return false;
    request->accept();
    // Withdrawn at the same moment: nothing to receive.
    if (request->decision != std::optional<bool>(true)) return true;
    // Set before the signal, so that an offer arriving from a slot is already queued.
    if (m_options.oneTransferAtATime) m_busy = true;
    Q_EMIT accepted(request, true);
    return true;
}

IncomingEnding IncomingOfferQueue::endingOf(Closed how) {
    return how == Closed::withdrawn ? IncomingEnding::senderCancelled : IncomingEnding::declined;
}

void IncomingOfferQueue::queueOrOpen(const Pair& pair) {
    if (m_current.request || m_busy) {
        m_queue.append(pair);
        Q_EMIT changed();
        return;
    }
    open(pair);
}

void IncomingOfferQueue::open(const Pair& pair) {
    if (!pair.context || pair.request->decision) {
        pair.request->decline(); // does nothing once decided
        openNextLater();
        return;
    }
    // Asked when the turn comes, so a device remembered while this offer waited is now taken
    // without a question.
    if (m_options.oneTransferAtATime && acceptIfTrusted(pair.request)) {
        if (!m_busy) openNextLater(); // withdrawn meanwhile
        return;
    }
    m_current = pair;
    // Drops the link to the previous question's screen, whose end must not close this one.
    disconnect(m_screenGone);
    // What listened for offers went away with this one open: nobody can answer it.
    m_screenGone = connect(pair.context, &QObject::destroyed, this, [this] { end(Closed::screenGone); });
    // The clocks start before the signals, so a slot that reads secondsLeft() sees the new window.
    m_openFor.start();
    m_expiry.start(m_options.answerMs);
    m_tick.start(m_options.tickMs);
    Q_EMIT opened(pair.request);
    Q_EMIT changed();
}

// Leaves the request undecided; callers that need it afterwards take their own pointer first,
// because m_current is emptied here.
void IncomingOfferQueue::clearCurrent() {
    m_expiry.stop();
    m_tick.stop();
    disconnect(m_screenGone);
    m_current = {};
}

void IncomingOfferQueue::openNextLater() {
    // Opened in a following step, so that the closing of one question is seen before the next
    // opens; an offer that arrives meanwhile waits behind it.
    QTimer::singleShot(0, this, [this] {
        // Several of these calls can be pending at once, and a question may have opened since;
        // only the first one that finds the place free goes on.
        if (m_current.request || m_busy) return;
        while (!m_queue.isEmpty()) {
            const Pair next = m_queue.takeFirst();
            if (!next.context || next.request->decision) {
                next.request->decline();
                continue;
            }
            open(next);
            return;
        }
        // Reached only when no queued offer was left to open.
        Q_EMIT changed();
    });
}

void IncomingOfferQueue::end(Closed how) {
    const IncomingTransferRequestPtr request = m_current.request;
    if (!request) return;
    // Cleared before the decline and the signals, so a nested call to end() finds nothing open and
    // each question closes once.
    clearCurrent();
    if (how != Closed::withdrawn) request->decline();
    openNextLater();
    Q_EMIT changed();
    Q_EMIT closed(request, how);
}

void IncomingOfferQueue::accept() {
    const IncomingTransferRequestPtr request = m_current.request;
    if (!request) return;
    request->accept();
    // m_current is still set here, so end() can find the request and report it as withdrawn.
    if (request->decision != std::optional<bool>(true)) return end(Closed::withdrawn);
    clearCurrent();
    if (m_options.oneTransferAtATime)
        m_busy = true;
    else
        openNextLater();
    // Only acceptances by hand come here; those made by the policy go through acceptIfTrusted()
    // and are not remembered again.
    if (m_policy.remember) m_policy.remember(*request);
    Q_EMIT changed();
    Q_EMIT accepted(request, false);
}

void IncomingOfferQueue::decline() {
    end(Closed::declined);
}

// Emits neither closed() nor accepted(), and with the expiry timer stopped the request is no
// longer declined from here.
void IncomingOfferQueue::dismiss() {
    if (!m_current.request) return;
    clearCurrent();
    openNextLater();
    Q_EMIT changed();
}

void IncomingOfferQueue::transferEnded() {
    // Without oneTransferAtATime m_busy is never set, so the call has no effect.
    if (!m_busy) return;
    m_busy = false;
    openNextLater();
}

void IncomingOfferQueue::close() {
    // Set first, so an offer that comes in during the declines below is refused. The queue is
    // emptied before end(), which would otherwise schedule its next entry.
    m_closed = true;
    for (const Pair& p : std::as_const(m_queue))
        p.request->decline();
    m_queue.clear();
    end(Closed::declined);
}

void IncomingOfferQueue::withdrawn(const QString& transferId) {
    if (m_current.request && m_current.request->transferId == transferId) return end(Closed::withdrawn);
    // A queued one is declined by the server already and skipped when its turn comes.
    const auto before = m_queue.size();
    m_queue.removeIf([&transferId](const Pair& p) { return p.request->transferId == transferId; });
    if (m_queue.size() != before) Q_EMIT changed();
}

} // namespace lumaro
