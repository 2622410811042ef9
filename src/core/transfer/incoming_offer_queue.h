#pragma once

#include "core/protocol/constants.h"
#include "core/receive/local_server_service.h"
#include "core/transfer/transfer_endings.h"

#include <functional>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

namespace lumaro {

class PreferenceStore;

// Which offers are taken without asking. An offer names a fingerprint anyone can copy, so a
// policy only ever trusts the certificate the offer's own connection presented.
struct AutoAcceptPolicy {
    // True: accept at once, no question.
    std::function<bool(const IncomingTransferRequest&)> trusts;
    // Called after the user accepted an offer by hand.
    std::function<void(const IncomingTransferRequest&)> remember;

    // The app: the "autoAcceptKnown" switch and the devices accepted before, read from the store
    // as it is when each offer comes; accepting by hand remembers the sender.
    static AutoAcceptPolicy knownDevices(std::function<PreferenceStore*()> store);
    // The command line: only the certificates given on it; nobody is remembered.
    static AutoAcceptPolicy fingerprints(const QStringList& trusted);

    static QString knownDeviceEntry(const QString& name, const QString& fingerprint);
    static bool isKnownDevice(const PreferenceStore& store, const QString& name, const QString& fingerprint);
    static void addKnownDevice(PreferenceStore& store, const QString& name, const QString& fingerprint);
};

// The offers of the mobile-flavour server waiting for this device's answer: one question at a
// time in arrival order, each open for the answer window and declined when it passes, withdrawn
// when its sender cancels, taken without asking when the policy trusts its sender, declined when
// the screen that listens for offers has gone. The app's banner and the command line's prompt
// only show the open question and hand in the answer.
class IncomingOfferQueue : public QObject {
    Q_OBJECT
public:
    // How a question closed without being accepted.
    enum class Closed { declined, expired, withdrawn, screenGone };
    Q_ENUM(Closed)

    struct Options {
        int answerMs = protocol::kAnswerWindowSeconds * 1000;
        int tickMs = 1000;
        // The command line asks nothing while a transfer is under way (its progress line owns
        // the terminal): the next question waits for transferEnded(). The app's banner asks at
        // once, beside the progress banner.
        bool oneTransferAtATime = false;
    };

    // The ending a closed question gives its transfer (its result message).
    static IncomingEnding endingOf(Closed how);

    IncomingOfferQueue(AutoAcceptPolicy policy, Options options, QObject* parent = nullptr);

    // Every new offer comes here. `context` is what listens for offers (a screen, the command);
    // an offer whose context has gone is declined.
    void offer(QObject* context, const IncomingTransferRequestPtr& request);

    IncomingTransferRequestPtr current() const { return m_current.request; }
    int queuedCount() const { return int(m_queue.size()); }
    // Seconds as the window counts them: the whole window at first, 1 in its last second.
    int secondsLeft() const;
    int answerSeconds() const { return (m_options.answerMs + 999) / 1000; }

    void accept();
    void decline();
    // Closes the open question without answering it (the sender learns nothing yet).
    void dismiss();
    // With oneTransferAtATime: the accepted transfer has ended, the next question may open.
    void transferEnded();
    // Declines the open question and everything queued; later offers are declined at once.
    void close();

Q_SIGNALS:
    // A question opened (current() is it), or the queue or the countdown moved.
    void changed();
    void opened(lumaro::IncomingTransferRequestPtr request);
    // Accepted by the user or, with `automatic`, by the policy. The transfer is registered.
    void accepted(lumaro::IncomingTransferRequestPtr request, bool automatic);
    // The open question closed without an acceptance.
    void closed(lumaro::IncomingTransferRequestPtr request, lumaro::IncomingOfferQueue::Closed how);

private:
    struct Pair {
        QPointer<QObject> context;
        IncomingTransferRequestPtr request;
    };
    bool acceptIfTrusted(const IncomingTransferRequestPtr& request);
    void queueOrOpen(const Pair& pair);
    void open(const Pair& pair);
    void end(IncomingOfferQueue::Closed how);
    void clearCurrent();
    void openNextLater();
    void withdrawn(const QString& transferId);

    AutoAcceptPolicy m_policy;
    Options m_options;
    Pair m_current;
    QList<Pair> m_queue;
    bool m_busy = false; // oneTransferAtATime: a transfer is under way
    bool m_closed = false;
    QList<QPointer<LocalServerService>> m_watched;
    QMetaObject::Connection m_screenGone;
    QTimer m_expiry;
    QTimer m_tick;
    QElapsedTimer m_openFor;
};

} // namespace lumaro
