#include "core/discovery/peer_table.h"

#include <QTest>

using namespace lumaro;

namespace {

LocalDevice device(const QString& key, bool withFingerprint) {
    LocalDevice d;
    d.name = key.section(QLatin1Char('@'), 0, 0);
    d.address = key.section(QLatin1Char('@'), 1);
    if (withFingerprint) d.fingerprint = QStringLiteral("FP-") + d.name;
    return d;
}

QStringList keys(const PeerTable& table) {
    QStringList out;
    for (const LocalDevice& d : table.devices())
        out << d.key();
    return out;
}

} // namespace

class TestPeerTable : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A table of 3, two names per address. What a newcomer may push out, and what it may not.
    void newcomersNeverDisplaceHeardPeers_data() {
        // "kind:name@address", oldest first; h = heard with a fingerprint, n = heard without one,
        // g = learnt from another peer's list.
        QTest::addColumn<QStringList>("seeds");
        QTest::addColumn<bool>("silentSeeds"); // the seeds fell silent past the protection
        QTest::addColumn<QString>("newcomer"); // "kind:name@address"
        QTest::addColumn<QStringList>("after");

        const QStringList heard{"h:A@10.0.0.1", "h:B@10.0.0.2", "h:C@10.0.0.3"};
        QTest::newRow("full of heard peers: refused")
            << heard << false << "h:NEW@10.0.0.9" << QStringList{"A@10.0.0.1", "B@10.0.0.2", "C@10.0.0.3"};
        QTest::newRow("silent peers make room, the stalest first")
            << heard << true << "h:NEW@10.0.0.9" << QStringList{"B@10.0.0.2", "C@10.0.0.3", "NEW@10.0.0.9"};
        QTest::newRow("hearsay goes before a peer without fingerprint")
            << QStringList{"n:A@10.0.0.1", "h:B@10.0.0.2", "g:C@10.0.0.3"} << false << "h:NEW@10.0.0.9"
            << QStringList{"A@10.0.0.1", "B@10.0.0.2", "NEW@10.0.0.9"};
        QTest::newRow("a peer without fingerprint goes for a heard newcomer")
            << QStringList{"h:A@10.0.0.1", "n:B@10.0.0.2", "h:C@10.0.0.3"} << false << "h:NEW@10.0.0.9"
            << QStringList{"A@10.0.0.1", "C@10.0.0.3", "NEW@10.0.0.9"};
        QTest::newRow("hearsay never displaces a heard peer")
            << QStringList{"h:A@10.0.0.1", "n:B@10.0.0.2", "h:C@10.0.0.3"} << false << "g:NEW@10.0.0.9"
            << QStringList{"A@10.0.0.1", "B@10.0.0.2", "C@10.0.0.3"};
        QTest::newRow("hearsay displaces older hearsay")
            << QStringList{"g:A@10.0.0.1", "h:B@10.0.0.2", "g:C@10.0.0.3"} << false << "g:NEW@10.0.0.9"
            << QStringList{"B@10.0.0.2", "C@10.0.0.3", "NEW@10.0.0.9"};
        QTest::newRow("an address's third name: refused while both are heard")
            << QStringList{"h:A@10.0.0.1", "h:A2@10.0.0.1"} << false << "h:A3@10.0.0.1"
            << QStringList{"A@10.0.0.1", "A2@10.0.0.1"};
        // A forged datagram from a real peer's address cannot push that peer out either.
        QTest::newRow("an address's third name takes a fingerprint-less one's place")
            << QStringList{"n:A@10.0.0.1", "h:A2@10.0.0.1"} << false << "h:A3@10.0.0.1"
            << QStringList{"A2@10.0.0.1", "A3@10.0.0.1"};
    }
    void newcomersNeverDisplaceHeardPeers() {
        QFETCH(QStringList, seeds);
        QFETCH(bool, silentSeeds);
        QFETCH(QString, newcomer);
        QFETCH(QStringList, after);
        constexpr qint64 protectMs = 150;
        PeerTable table(3, 2, protectMs);
        for (const QString& seed : seeds) {
            const char kind = seed.at(0).toLatin1();
            table.upsert(device(seed.mid(2), kind != 'n'),
                         kind == 'g' ? PeerTable::Source::gossip : PeerTable::Source::heard);
            QTest::qWait(5); // distinct times: the first is the stalest
        }
        QCOMPARE(table.size(), seeds.size());
        if (silentSeeds) QTest::qWait(protectMs + 20);
        const bool hearsay = newcomer.startsWith(QLatin1Char('g'));
        const auto change = table.upsert(device(newcomer.mid(2), true),
                                         hearsay ? PeerTable::Source::gossip : PeerTable::Source::heard);
        QCOMPARE(keys(table), after);
        QCOMPARE(change == PeerTable::Change::added, after.contains(newcomer.mid(2)));
    }

    // The list is served only to a peer that this device reached over TLS under the fingerprint
    // it announced; announcing, or announcing again with another fingerprint, is not enough.
    void knowsOnlyVerifiedPeers() {
        PeerTable table(8, 2);
        LocalDevice asker = device("ASKER@10.0.0.1", true);
        table.upsert(asker, PeerTable::Source::heard);
        QVERIFY(!table.knows("FP-ASKER", "10.0.0.1"));
        table.markVerified("10.0.0.2", "FP-ASKER"); // another address proves nothing here
        table.markVerified("10.0.0.1", "FP-OTHER");
        QVERIFY(!table.knows("FP-ASKER", "10.0.0.1"));
        table.markVerified("10.0.0.1", "FP-ASKER");
        QVERIFY(table.knows("FP-ASKER", "10.0.0.1"));
        QVERIFY(!table.knows("FP-ASKER", "10.0.0.2"));
        table.upsert(asker, PeerTable::Source::heard); // heard again as it was: still proven
        QVERIFY(table.knows("FP-ASKER", "10.0.0.1"));
        asker.fingerprint = QStringLiteral("FP-SWAPPED");
        table.upsert(asker, PeerTable::Source::heard);
        QVERIFY(!table.knows("FP-SWAPPED", "10.0.0.1"));
        QVERIFY(!table.knows("FP-ASKER", "10.0.0.1"));
    }
};

QTEST_GUILESS_MAIN(TestPeerTable)
#include "tst_peer_table.moc"
