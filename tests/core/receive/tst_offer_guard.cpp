#include "core/receive/offer_guard.h"

#include <QSignalSpy>
#include <QTest>

using namespace lumaro;

namespace {

// Small budgets: five offers, 1000 bytes; per address three offers and 400 bytes.
OfferLimits smallLimits() {
    OfferLimits limits;
    limits.maxPending = 5;
    limits.maxPendingPerAddress = 3;
    limits.maxPendingBytes = 1000;
    limits.maxPendingBytesPerAddress = 400;
    return limits;
}

// A guard filled from a description like "A1:100:w B1:50:k": offer id (its first letter is the
// sender's address), bytes, and how far it got: a = body still arriving, w = waiting for the
// user, x = answered by the user but not yet shrunk, d = declined and shrunk, k = accepted.
struct Fixture {
    PendingOfferGuard guard{smallLimits()};
    QStringList told;      // offers that gave way, in order; "*" marks those told by callback
    QStringList answeredX; // offers the user answered that the guard has not shrunk yet

    explicit Fixture(const QString& held) {
        guard.setCompactor([this] {
            for (const QString& id : std::as_const(answeredX))
                guard.answered(id, false);
            answeredX.clear();
        });
        QObject::connect(&guard, &PendingOfferGuard::expired, [this](const QString& id) { told << id; });
        for (const QString& entry : held.split(' ', Qt::SkipEmptyParts)) {
            const QStringList parts = entry.split(':');
            const QString id = parts[0];
            QVERIFY2(!admit(id, parts[1].toLongLong()), qPrintable("setup offer refused: " + id));
            const QChar stage = parts[2].at(0);
            if (stage != 'a') guard.hold(id);
            if (stage == 'd') guard.answered(id, false);
            if (stage == 'k') guard.answered(id, true);
            if (stage == 'x') answeredX << id;
        }
    }

    std::optional<PendingOfferGuard::Refusal> admit(const QString& id, qint64 bytes) {
        return guard.admit(id, id.left(1), bytes, [this, id] { told << id + "*"; });
    }
};

} // namespace

class TestOfferGuard : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Who gives way when a newcomer finds a budget full, and when the newcomer is turned away.
    void whoGivesWay_data() {
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("newcomer"); // id:bytes
        QTest::addColumn<int>("status");       // 0 = admitted
        QTest::addColumn<QString>("gaveWay");

        // Count budget (five offers).
        QTest::newRow("count: the oldest waiting offer of the heaviest address")
            << "A1:10:w A2:10:w A3:10:w B1:10:w C1:10:w"
            << "D1:10" << 0 << "A1";
        QTest::newRow("count: one still arriving is told through its callback")
            << "A1:10:a A2:10:w A3:10:w B1:10:w C1:10:w"
            << "D1:10" << 0 << "A1*";
        QTest::newRow("count: an accepted offer never gives way") << "A1:10:k A2:10:w A3:10:w B1:10:w C1:10:w"
                                                                  << "D1:10" << 0 << "A2";
        QTest::newRow("count: the heaviest holds only accepted ones, the next heaviest gives way")
            << "A1:10:k A2:10:k A3:10:k B1:10:w C1:10:w"
            << "D1:10" << 0 << "B1";
        QTest::newRow("count: a declined record gives way like an unanswered offer")
            << "A1:10:d A2:10:w A3:10:w B1:10:w C1:10:w"
            << "D1:10" << 0 << "A1";
        QTest::newRow("count: a newcomer holding nothing displaces one of equals")
            << "A1:10:w B1:10:w C1:10:w D1:10:w E1:10:w"
            << "F1:10" << 0 << "A1";
        QTest::newRow("count: among equals the newcomer is refused")
            << "A1:10:w B1:10:w C1:10:w D1:10:w E1:10:w"
            << "A2:10" << 503 << "";
        QTest::newRow("count: all accepted, nobody may give way") << "A1:10:k A2:10:k B1:10:k B2:10:k C1:10:k"
                                                                  << "D1:10" << 503 << "";

        // Byte budget (1000 bytes): "holds the most" counts bytes, not offers.
        QTest::newRow("bytes: the address holding the most bytes, not the most offers")
            << "A1:100:w A2:100:w B1:390:w C1:380:w"
            << "D1:100" << 0 << "B1";
        QTest::newRow("bytes: as many as needed, each time from the heaviest")
            << "A1:200:w A2:200:w B1:300:w C1:290:w"
            << "D1:350" << 0 << "A1 B1";
        QTest::newRow("bytes: answered offers shrink before anyone gives way") << "A1:390:x B1:390:w C1:200:w"
                                                                               << "D1:100" << 0 << "";
        QTest::newRow("bytes: the newcomer already holds as much as anyone")
            << "A1:300:w B1:300:w C1:300:w D1:95:w"
            << "A2:50" << 503 << "";
        QTest::newRow("bytes: shrunk records are no use for bytes") << "A1:0:d A2:0:d B1:400:w C1:400:w"
                                                                    << "D1:300" << 0 << "B1";

        // One address's share is a refusal, whatever room the server has.
        QTest::newRow("share: offers of one address") << "A1:10:w A2:10:w A3:10:w"
                                                      << "A4:10" << 429 << "";
        QTest::newRow("share: bytes of one address") << "A1:300:w"
                                                     << "A2:200" << 429 << "";
        QTest::newRow("share: an answered offer frees its bytes first") << "A1:300:x"
                                                                        << "A2:200" << 0 << "";
    }
    void whoGivesWay() {
        QFETCH(QString, held);
        QFETCH(QString, newcomer);
        QFETCH(int, status);
        QFETCH(QString, gaveWay);
        Fixture f(held);
        const int before = f.guard.count();
        const QStringList n = newcomer.split(':');
        const auto refusal = f.admit(n[0], n[1].toLongLong());
        QCOMPARE(refusal ? refusal->status : 0, status);
        QCOMPARE(f.told.join(' '), gaveWay);
        // The books still add up: every offer that gave way is gone, the newcomer is in.
        QCOMPARE(f.guard.holds(n[0]), status == 0);
        QCOMPARE(f.guard.count(), before - int(f.told.size()) + (status == 0 ? 1 : 0));
        QVERIFY(f.guard.bytes() <= smallLimits().maxPendingBytes);
        for (const QString& id : std::as_const(f.told))
            QVERIFY(!f.guard.holds(QString(id).remove('*')));
    }

    // Answered offers keep their place (their sender still asks) but no bytes, and lifetime ends
    // them all the same; one still arriving is left to its read's own deadline.
    void answeredAndExpired() {
        OfferLimits limits = smallLimits();
        limits.lifetimeMs = 300;
        PendingOfferGuard guard(limits);
        QSignalSpy expired(&guard, &PendingOfferGuard::expired);
        QVERIFY(!guard.admit("a", "10.0.0.1", 300));
        QVERIFY(!guard.admit("b", "10.0.0.1", 50));
        QVERIFY(!guard.admit("c", "10.0.0.2", 200));
        guard.hold("a");
        guard.hold("b");
        guard.answered("a", false);
        QCOMPARE(guard.bytes(), 250);
        QCOMPARE(guard.bytesFrom("10.0.0.1"), 50);
        QTRY_COMPARE(expired.size(), 2);
        QVERIFY(guard.holds("c"));
        QVERIFY(!guard.holds("a") && !guard.holds("b"));
        guard.release("c");
        QCOMPARE(guard.bytes(), 0);
        QCOMPARE(guard.bytesFrom("10.0.0.2"), 0);
    }
};

QTEST_GUILESS_MAIN(TestOfferGuard)
#include "tst_offer_guard.moc"
