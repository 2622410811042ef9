#include "../send/send_test_support.h"
#include "core/discovery/manual_devices.h"
#include "core/discovery/win_discovery_notifier.h"
#include "core/discovery/win_discovery_service.h"
#include "core/identity/known_devices.h"
#include "core/net/fingerprint_probe.h"
#include "core/storage/preference_store.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>

using namespace lumaro;
using namespace lumaro::test;

// Devices reached by address (for networks without broadcast) and the devices remembered from
// earlier transfers, against the real receive server on 127.0.0.1.
class TestManualDevices : public QObject {
    Q_OBJECT

    static constexpr ManualDevices::Options kFast{200, 1500};
    static QString wrongFingerprint() { return QString("AB:").repeated(31) + "AB"; }

private Q_SLOTS:
    void parseAddress_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("port");
        QTest::newRow("address") << "192.168.1.20"
                                 << "192.168.1.20" << 53318;
        QTest::newRow("with port") << " 10.0.0.7:6000 "
                                   << "10.0.0.7" << 6000;
        QTest::newRow("port 0") << "10.0.0.7:0"
                                << "" << 0;
        QTest::newRow("port too big") << "10.0.0.7:65536"
                                      << "" << 0;
        QTest::newRow("octet too big") << "10.0.0.256"
                                       << "" << 0;
        QTest::newRow("leading zeros") << "010.0.0.7"
                                       << "" << 0;
        QTest::newRow("three parts") << "10.0.7"
                                     << "" << 0;
        QTest::newRow("host name") << "office.local"
                                   << "" << 0;
        QTest::newRow("ipv6") << "::1"
                              << "" << 0;
    }
    void parseAddress() {
        QFETCH(QString, text);
        QFETCH(QString, address);
        QFETCH(int, port);
        const auto parsed = ManualDevices::parseAddress(text);
        QCOMPARE(parsed.has_value(), !address.isEmpty());
        if (parsed) {
            QCOMPARE(parsed->first, address);
            QCOMPARE(parsed->second, port);
        }
    }

    // The fingerprint a receiver presents, nobody listening, and a host that never answers TLS.
    void probe() {
        RealPeer peer;
        FingerprintProbe p;
        QSignalSpy done(&p, &FingerprintProbe::finished);
        p.start("127.0.0.1", peer.server->port());
        QVERIFY(done.wait(5000));
        QCOMPARE(done.at(0).at(0).toBool(), true);
        QCOMPARE(done.at(0).at(1).toString(), peer.device().fingerprintText());

        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 nobody = closed.serverPort();
        closed.close();
        p.start("127.0.0.1", nobody);
        QVERIFY(done.wait(5000));
        QCOMPARE(done.at(1).at(0).toBool(), false);
        QVERIFY(done.at(1).at(2).toString().contains("refused"));

        QTcpServer silent; // accepts, never speaks TLS
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        p.start("127.0.0.1", silent.serverPort(), 500);
        QVERIFY(done.wait(5000));
        QCOMPARE(done.at(2).at(0).toBool(), false);
        QCOMPARE(done.size(), 3); // exactly one report each
    }

    // Listed while it answers with the stored certificate; another certificate or no answer
    // takes it off the list; the stored list survives a restart.
    void listedWhileItAnswersAsAdded() {
        QTemporaryDir home;
        RealPeer peer;
        LocalDevice right = peer.device();
        right.name = "Office";
        {
            PreferenceStore prefs(home.filePath("prefs.json"));
            ManualDevices manual(prefs, kFast);
            QSignalSpy answering(&manual, &ManualDevices::answeringChanged);
            QVERIFY(manual.add(right));
            QTRY_COMPARE(manual.answering().size(), 1);
            QCOMPARE(manual.answering().first().name, QString("Office"));
            QCOMPARE(manual.answering().first().platform, QString("manual"));

            LocalDevice impostor = peer.device(); // same address and port, another expected print
            impostor.name = "Office";
            impostor.fingerprint = wrongFingerprint();
            QVERIFY(manual.add(impostor));
            QTRY_COMPARE(manual.answering().size(), 0);
            QVERIFY(manual.add(right));
            QTRY_COMPARE(manual.answering().size(), 1);

            LocalDevice bad = right;
            bad.address = "not an address";
            QVERIFY(!manual.add(bad));
            QCOMPARE(manual.stored().size(), 1);
        }
        {
            PreferenceStore prefs(home.filePath("prefs.json"));
            ManualDevices manual(prefs, kFast);
            QCOMPARE(manual.stored().size(), 1); // back after a restart
            manual.start();
            QTRY_COMPARE(manual.answering().size(), 1);
            peer.server->stop(); // stops answering
            QTRY_COMPARE_WITH_TIMEOUT(manual.answering().size(), 0, 5000);
            QCOMPARE(manual.stored().size(), 1); // still stored, listed again once it answers
            manual.remove(right.address, right.port);
            QCOMPARE(manual.stored().size(), 0);
        }
    }

    // The device list shows an answering manual device after the heard ones, once per address.
    void joinsTheDeviceList() {
        QTemporaryDir home;
        RealPeer peer;
        PreferenceStore prefs(home.filePath("prefs.json"));
        ManualDevices manual(prefs, kFast);
        LocalDevice d = peer.device();
        d.name = "Office";
        QVERIFY(manual.add(d));
        QUdpSocket sink; // where this test's own announcements go
        QVERIFY(sink.bind(QHostAddress::LocalHost, 0));
        WinDiscoveryConfig config;
        config.listenPort = 0;
        config.announcePort = sink.localPort();
        const DiscoveryIdentity self{[] { return QStringLiteral("LAPTOP"); }, [] { return 1; },
                                     [] { return QStringLiteral("AA:BB"); },
                                     [] { return QList<QHostAddress>{QHostAddress::LocalHost}; }};
        WinDiscoveryService discovery(self, config);
        WinDiscoveryNotifier list(discovery);
        list.setManualDevices(&manual);
        QTRY_COMPARE(list.devices().size(), 1);
        QCOMPARE(list.devices().first().name, QString("Office"));
        QVERIFY(!list.loading());
    }

    // Trust on first use: remembered after a success, a changed certificate is pointed out, a
    // new success under the new certificate replaces the old one, and forget removes it. Two
    // stores on one file (two processes) see the same devices.
    void knownDevices() {
        QTemporaryDir home;
        PreferenceStore app(home.filePath("prefs.json"));
        PreferenceStore cli(home.filePath("prefs.json"));
        KnownDevices known(app);
        KnownDevices otherProcess(cli);
        QVERIFY(!known.previousFingerprint("OFFICE-PC", "11:22"));
        known.remember("OFFICE-PC", "11:22");
        known.remember("LAPTOP", "33:44");
        QVERIFY(!known.previousFingerprint("OFFICE-PC", "11:22"));
        QCOMPARE(known.previousFingerprint("OFFICE-PC", "99:99"), std::optional<QString>("11:22"));
        QVERIFY(!known.previousFingerprint("OFFICE-PC", "")); // nothing declared, nothing compared
        QVERIFY(!known.previousFingerprint("NEW-ONE", "99:99"));
        // An offer under a known name must prove that certificate; proving none is no excuse.
        QVERIFY(!known.knownButNotProven("OFFICE-PC", "11:22"));
        QCOMPARE(known.knownButNotProven("OFFICE-PC", ""), std::optional<QString>("11:22"));
        QCOMPARE(known.knownButNotProven("OFFICE-PC", "99:99"), std::optional<QString>("11:22"));
        QVERIFY(!known.knownButNotProven("NEW-ONE", ""));
        cli.reload();
        QCOMPARE(otherProcess.previousFingerprint("OFFICE-PC", "99:99"), std::optional<QString>("11:22"));
        known.remember("OFFICE-PC", "99:99");
        QVERIFY(!known.previousFingerprint("OFFICE-PC", "99:99"));
        QCOMPARE(known.all().size(), 2);
        known.forget("OFFICE-PC");
        QCOMPARE(known.all().size(), 1);
        QCOMPARE(known.all().first().name, QString("LAPTOP"));
        QCOMPARE(known.list().first().toMap().value("shortFingerprint").toString(), QString("33:44…"));
        // A damaged entry costs only itself.
        app.setStringList(KnownDevices::kKey, {"{not json", R"({"name":"X","fingerprint":"F"})"});
        QCOMPARE(known.all().size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestManualDevices)
#include "tst_manual_devices.moc"
