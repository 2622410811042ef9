/*
 * Checks when a peer that announces a name under some certificate counts as a changed identity.
 * Each row fills a fresh preference file through ManualDevices and KnownDevices, which share one
 * PreferenceStore, and TrustedNames consults both to answer changeFor and identityChanged. The
 * stores have to be filled before the question is put. The number of changed signals is compared
 * before the answers, so a store change that goes unannounced fails the row first.
 */
#include "core/discovery/manual_devices.h"
#include "core/discovery/trusted_names.h"
#include "core/identity/known_devices.h"
#include "core/storage/preference_store.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace lumaro;

// Which certificate a name stands for, from the real stores in a preference file of its own. The
// devices added by address point at a closed port: they never answer, as when they are offline.
class TestTrustedNames : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The "before" column decides how much of a row is checked: when it is empty no change is
    // expected, and the test returns before it looks at addedByAddress.
    void changeFor_data() {
        QTest::addColumn<QStringList>("added"); // "name=fingerprint" of devices added by address
        QTest::addColumn<QStringList>("known"); // "name=fingerprint" remembered from transfers
        QTest::addColumn<QString>("peer");      // "name=fingerprint" as announced
        QTest::addColumn<QString>("before");    // "" when the peer may be sent to as it is
        QTest::addColumn<bool>("addedByAddress");
        QTest::newRow("free name") << QStringList{"OFFICE=FP-1"} << QStringList{"LAPTOP=FP-2"} << "PHONE=FP-9"
                                   << "" << false;
        QTest::newRow("added device, its certificate")
            << QStringList{"OFFICE=FP-1"} << QStringList{} << "OFFICE=FP-1"
            << "" << false;
        QTest::newRow("added device, another certificate")
            << QStringList{"OFFICE=FP-1"} << QStringList{} << "OFFICE=FP-9"
            << "FP-1" << true;
        QTest::newRow("added device, name in other case")
            << QStringList{"Office=FP-1"} << QStringList{} << "OFFICE=FP-9"
            << "FP-1" << true;
        // Stored as LAPTOP and announced as laptop: names remembered from transfers match without
        // regard to case too.
        QTest::newRow("known device, another certificate")
            << QStringList{} << QStringList{"LAPTOP=FP-2"} << "laptop=FP-9"
            << "FP-2" << false;
        QTest::newRow("added first, known since: either certificate will do")
            << QStringList{"OFFICE=FP-1"} << QStringList{"OFFICE=FP-2"} << "OFFICE=FP-2"
            << "" << false;
        QTest::newRow("added and known, neither: the added one is named")
            << QStringList{"OFFICE=FP-1"} << QStringList{"OFFICE=FP-2"} << "OFFICE=FP-9"
            << "FP-1" << true;
        QTest::newRow("no fingerprint: nothing to compare (nothing can be sent)")
            << QStringList{"OFFICE=FP-1"} << QStringList{} << "OFFICE="
            << "" << false;
    }
    void changeFor() {
        QFETCH(QStringList, added);
        QFETCH(QStringList, known);
        QFETCH(QString, peer);
        QFETCH(QString, before);
        QFETCH(bool, addedByAddress);
        QTemporaryDir dir;
        // The directory is declared before the store and so is destroyed after it, which keeps the
        // file's place valid for as long as the stores live.
        PreferenceStore store(dir.filePath("prefs.json"));
        KnownDevices knownDevices(store);
        ManualDevices manual(store);
        TrustedNames names(knownDevices, manual);
        // Attached before either store is filled, since a spy does not see signals emitted
        // earlier.
        QSignalSpy changed(&names, &TrustedNames::changed);
        int n = 0;
        for (const QString& entry : added) {
            LocalDevice d;
            d.name = entry.section('=', 0, 0);
            d.fingerprint = entry.section('=', 1);
            d.address = QStringLiteral("127.0.0.%1").arg(++n);
            d.port = 9; // discard: closed
            QVERIFY(manual.add(d));
        }
        manual.stop();
        for (const QString& entry : known)
            knownDevices.remember(entry.section('=', 0, 0), entry.section('=', 1));
        // One signal per entry: a row with one added and one known device expects 2.
        QCOMPARE(changed.size(), added.size() + known.size()); // views re-read on every change

        LocalDevice p;
        p.name = peer.section('=', 0, 0);
        p.fingerprint = peer.section('=', 1);
        const auto change = names.changeFor(p);
        QCOMPARE(change ? change->before : QString(), before);
        QCOMPARE(names.identityChanged(p.name, p.fingerprintText()), !before.isEmpty());
        // The lines below dereference change, so rows that expect none have to end here.
        if (!change) return;
        QCOMPARE(change->now, p.fingerprintText());
        QCOMPARE(change->name, p.name);
        QCOMPARE(change->addedByAddress, addedByAddress);
    }
};

QTEST_GUILESS_MAIN(TestTrustedNames)
#include "tst_trusted_names.moc"
