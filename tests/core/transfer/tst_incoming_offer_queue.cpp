// The offer queue as the command line runs it: a trusted sender is taken without a question, but
// only in its turn; while a transfer is under way nothing else is asked or taken. Real
// mobile-flavour server on 127.0.0.1, curl as the sender.
#include "core/transfer/incoming_offer_queue.h"

#include "../../app/mobile_receive_support.h"

#include <QSignalSpy>
#include <QTest>

using namespace lumaro;
using namespace lumaro::test;

class TestIncomingOfferQueue : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void oneTransferAtATime() {
        MobileReceiver receiver;
        QVERIFY(receiver.server->start());
        IncomingOfferQueue::Options options;
        options.oneTransferAtATime = true;
        IncomingOfferQueue queue(AutoAcceptPolicy::fingerprints({senderIdentity().fingerprint.toLower()}),
                                 options);
        QSignalSpy accepted(&queue, &IncomingOfferQueue::accepted);
        QSignalSpy opened(&queue, &IncomingOfferQueue::opened);
        QObject command;

        const auto trusted = receiver.offer("PC", {{"a.txt", 1}}, {}, &senderIdentity());
        queue.offer(&command, trusted);
        QCOMPARE(accepted.size(), 1);
        QCOMPARE(accepted.first().at(1).toBool(), true); // by the policy
        QCOMPARE(receiver.result(trusted->transferId), QString("accepted"));

        // Neither a stranger's question nor a second trusted offer while that one runs.
        const auto stranger = receiver.offer("X", {{"b.txt", 1}});
        const auto second = receiver.offer("PC", {{"c.txt", 1}}, {}, &senderIdentity());
        queue.offer(&command, stranger);
        queue.offer(&command, second);
        QTest::qWait(50);
        QVERIFY(opened.isEmpty());
        QCOMPARE(accepted.size(), 1);
        QCOMPARE(queue.queuedCount(), 2);

        queue.transferEnded();
        QTRY_COMPARE(opened.size(), 1);
        QCOMPARE(queue.current(), stranger);
        queue.accept();
        QCOMPARE(accepted.size(), 2);
        QCOMPARE(accepted.last().at(1).toBool(), false); // by the user
        QTest::qWait(50);
        QCOMPARE(accepted.size(), 2); // the trusted one still waits

        queue.transferEnded();
        QTRY_COMPARE(accepted.size(), 3);
        QCOMPARE(accepted.last().first().value<IncomingTransferRequestPtr>(), second);
        QCOMPARE(opened.size(), 1);
    }

    // Closing declines what waits and everything that comes after.
    void closeDeclinesTheRest() {
        MobileReceiver receiver;
        QVERIFY(receiver.server->start());
        IncomingOfferQueue queue(AutoAcceptPolicy::fingerprints({}), {});
        QObject command;
        const auto a = receiver.offer("A", {{"a.txt", 1}});
        const auto b = receiver.offer("B", {{"b.txt", 1}});
        queue.offer(&command, a);
        queue.offer(&command, b);
        QCOMPARE(queue.current(), a);
        queue.close();
        const auto c = receiver.offer("C", {{"c.txt", 1}});
        queue.offer(&command, c);
        for (const auto& r : {a, b, c})
            QCOMPARE(receiver.result(r->transferId), QString("declined"));
    }
};

QTEST_GUILESS_MAIN(TestIncomingOfferQueue)
#include "tst_incoming_offer_queue.moc"
