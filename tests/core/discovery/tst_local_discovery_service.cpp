/*
 * Runs the local discovery service over real sockets in a private network namespace, so that
 * several peers can exist on one machine. Peers send UDP datagrams from their own addresses to the
 * port the service reports; the service lists them, and its gossip rounds then fetch
 * /discovery/peers from HTTPS servers standing in for those peers. initTestCase() has to set up
 * the addresses before anything can bind to them. Results arrive through the event loop, so the
 * tests wait for a visible effect before they check that something else did not happen.
 */
#include "../net/net_test_helpers.h"
#include "core/discovery/local_discovery_service.h"
#include "core/net/https_server.h"
#include "core/protocol/peer_list.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUdpSocket>
#include <sched.h>
#include <unistd.h>

using namespace lumaro;
using namespace lumaro::test;
using namespace std::chrono_literals;

namespace {

// A private network of the test's own: 10.77.0.1 is "this host", .2 to .5 are peers.
const QString kSelfAddress = QStringLiteral("10.77.0.1");

QString peerAddress(int n) {
    return QStringLiteral("10.77.0.%1").arg(n);
}

// False also covers a missing ip program and one that takes longer than ten seconds, not just a
// non-zero exit code.
bool ip(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral("ip"), args);
    return p.waitForFinished(10000) && p.exitCode() == 0;
}

// Binding to one address makes it the source of the datagrams, and that address is what the
// service lists and rate-limits the peer by. Port 0 lets the system pick any free port.
class Peer {
public:
    explicit Peer(const QString& address) { m_socket.bind(QHostAddress(address), 0); }
    // Two ports are involved: port is where the service listens, normally boundPort(), while
    // httpsPort is only written into the datagram as the place to reach this peer later.
    void announce(quint16 port, const QString& name, const QString& fingerprint = "FP-PEER", int color = 1,
                  int httpsPort = 53318) {
        m_socket.writeDatagram(writeDiscoveryDatagram(name, color, fingerprint, httpsPort),
                               QHostAddress(kSelfAddress), port);
    }

private:
    QUdpSocket m_socket;
};

DiscoveryIdentity selfIdentity() {
    return {[] { return QStringLiteral("SELF"); }, [] { return 2; }, [] { return QStringLiteral("FP-SELF"); },
            [] { return QList<QHostAddress>{QHostAddress(kSelfAddress)}; }};
}

// Listening on port 0 avoids clashes, and boundPort() tells the peers where to send. The one-hour
// intervals keep broadcasts and cleanup out of tests that last seconds, while 200 ms lets several
// gossip rounds pass quickly.
LocalDiscoveryConfig shortTimings() {
    LocalDiscoveryConfig c;
    c.listenPort = 0;
    c.announcePort = 9; // nobody listens: announcements are not this test's subject
    c.broadcastInterval = 1h;
    c.cleanupInterval = 1h;
    c.gossipInterval = 200ms;
    return c;
}

QStringList keys(const QList<LocalDevice>& devices) {
    QStringList out;
    for (const auto& d : devices)
        out.append(d.key());
    return out;
}

} // namespace

class TestLocalDiscoveryService : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        // A skip in initTestCase() skips the whole class, so without root none of these tests run.
        if (geteuid() != 0) QSKIP("needs root to build a private network namespace");
        // The new namespace applies to the calling thread and to threads it starts later; sockets
        // opened earlier would stay in the old network. So this comes before any socket is made.
        if (unshare(CLONE_NEWNET) != 0) QSKIP("cannot create a network namespace here");
        // Loopback starts out down in a new namespace, and the loopback row of the gossip test
        // needs to listen there.
        QVERIFY(ip({"link", "set", "lo", "up"}));
        QVERIFY(ip({"link", "add", "vgos0", "type", "veth", "peer", "name", "vgos1"}));
        QVERIFY(ip({"addr", "add", kSelfAddress + "/24", "dev", "vgos0"}));
        for (int n = 2; n <= 5; ++n)
            QVERIFY(ip({"addr", "add", peerAddress(n) + "/24", "dev", "vgos0"}));
        // Where a peer list may point: a link-local host of this link.
        QVERIFY(ip({"addr", "add", "169.254.7.7/16", "dev", "vgos0"}));
        QVERIFY(ip({"link", "set", "vgos0", "up"}));
        // The far end gets no address, but a veth interface has a carrier only while both ends are
        // up.
        QVERIFY(ip({"link", "set", "vgos1", "up"}));
        testIdentity();
    }

    // One datagram per source and half second: the second of two 300 ms apart is dropped.
    void rateLimitPerSource_data() {
        QTest::addColumn<int>("gapMs");
        QTest::addColumn<bool>("secondListed");
        QTest::newRow("300 ms apart") << 300 << false;
        QTest::newRow("600 ms apart") << 600 << true;
    }
    void rateLimitPerSource() {
        QFETCH(int, gapMs);
        QFETCH(bool, secondListed);
        LocalDiscoveryService service(selfIdentity(), shortTimings());
        QSignalSpy started(&service, &LocalDiscoveryService::devicesChanged);
        service.start();
        Peer a(peerAddress(2)), other(peerAddress(3));
        a.announce(service.boundPort(), "FIRST");
        QTRY_COMPARE(service.devices().size(), 1);
        QTest::qWait(gapMs);
        a.announce(service.boundPort(), "SECOND");
        other.announce(service.boundPort(), "OTHER"); // another source is not held back
        // OTHER was sent after SECOND, so once it is listed SECOND has had its chance too; the
        // short wait below adds a margin before its absence is trusted.
        QTRY_VERIFY(keys(service.devices()).contains("OTHER@10.77.0.3"));
        QTest::qWait(50);
        QCOMPARE(keys(service.devices()).contains("SECOND@10.77.0.2"), secondListed);
    }

    // Itself is recognised by address and fingerprint, not by name; colours are kept as sent.
    void selfAndValues() {
        LocalDiscoveryService service(selfIdentity(), shortTimings());
        service.start();
        Peer a(peerAddress(2)), b(peerAddress(3)), copy(peerAddress(4));
        a.announce(service.boundPort(), "SELF", "FP-A", 7);    // our name, another device
        b.announce(service.boundPort(), "SELF", "FP-B");       // same name, another address
        copy.announce(service.boundPort(), "COPY", "FP-SELF"); // a copy of our identity
        QTRY_COMPARE(service.devices().size(), 2);
        // Leaves time for COPY to turn up as a third device, which the size check alone would not
        // notice if it came late.
        QTest::qWait(50);
        QCOMPARE(keys(service.devices()), (QStringList{"SELF@10.77.0.2", "SELF@10.77.0.3"}));
        QCOMPARE(service.devices().first().colorIndex, 7);
    }

    // Gossip learns what a known peer knows, through a connection pinned to that peer's announced
    // fingerprint; what the answer says about ourselves or about peers we hear ourselves adds
    // nothing, and hostile addresses are not taken.
    void gossipLearnsFromPinnedPeers() {
        HttpsServer peer;
        int asked = 0;
        QByteArray askedWith;
        // Of the four entries only FAR should be added: SELF is this host, LOOP is a loopback
        // address, and NEAR is already heard directly, here with a forged fingerprint that must
        // not replace the real one.
        peer.route("GET", "/discovery/peers", [&](const HttpServerRequestPtr& r) {
            ++asked;
            askedWith = r->header("x-lumaro-fingerprint");
            LocalDevice far, self, loop, known;
            far.name = "FAR";
            far.address = "10.9.9.9";
            far.fingerprint = "FP-FAR";
            self.name = "SELF";
            self.address = kSelfAddress;
            self.fingerprint = "FP-SELF";
            loop.name = "LOOP";
            loop.address = "127.0.0.1";
            known.name = "NEAR";
            known.address = peerAddress(3);
            known.fingerprint = "FP-FORGED";
            r->respond(200, "application/json", writePeerList({far, self, loop, known}));
        });
        QVERIFY(peer.listen(testIdentity().tls, QHostAddress(peerAddress(2)), 0));
        LocalDiscoveryService service(selfIdentity(), shortTimings());
        QSignalSpy rounds(&service, &LocalDiscoveryService::gossiped);
        service.start();
        Peer a(peerAddress(2)), near(peerAddress(3));
        // The announced fingerprint is that of the certificate the server presents, so the pinned
        // connection succeeds. The server also has to listen on the announcing address, because
        // that is where the service connects.
        a.announce(service.boundPort(), "ANSWERER", testIdentity().fingerprint, 0, peer.serverPort());
        near.announce(service.boundPort(), "NEAR", "FP-NEAR");
        QTRY_VERIFY(keys(service.devices()).contains("FAR@10.9.9.9"));
        QCOMPARE(askedWith, QByteArray("FP-SELF"));
        const QList<LocalDevice> list = service.devices();
        QCOMPARE(keys(list), (QStringList{"ANSWERER@10.77.0.2", "NEAR@10.77.0.3", "FAR@10.9.9.9"}));
        QCOMPARE(list.at(1).fingerprintText(), QString("FP-NEAR")); // heard beats hearsay
        QVERIFY(asked >= 1);
    }

    // A peer list may name any address and port. What no device of ours could be reached at, or
    // what is another service's port, is neither dialled nor kept (so never passed on either).
    void gossipSkipsImplausibleEntries_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("listen"); // a TCP listener waits there, counting connections
        QTest::addColumn<bool>("taken");
        // The control proves that a kept entry really is dialled; without it, a count of zero in
        // the other rows would show nothing. The port 443 row uses the same address, so only the
        // port sets them apart.
        QTest::newRow("plausible (control)") << peerAddress(4) << 40001 << true << true;
        QTest::newRow("loopback") << "127.0.0.1" << 40002 << true << false;
        QTest::newRow("link-local") << "169.254.7.7" << 40003 << true << false;
        QTest::newRow("unspecified") << "0.0.0.0" << 40004 << true << false;
        QTest::newRow("privileged port") << peerAddress(4) << 443 << true << false;
        QTest::newRow("port 0") << peerAddress(4) << 0 << false << false;
        QTest::newRow("multicast") << "224.0.0.251" << 40005 << false << false;
        QTest::newRow("limited broadcast") << "255.255.255.255" << 40006 << false << false;
        QTest::newRow("subnet broadcast") << "10.77.0.255" << 40007 << false << false;
    }
    void gossipSkipsImplausibleEntries() {
        QFETCH(QString, address);
        QFETCH(int, port);
        QFETCH(bool, listen);
        QFETCH(bool, taken);
        QTcpServer target;
        int dialled = 0;
        // One signal may cover several waiting connections, so the loop empties the queue and
        // counts each.
        connect(&target, &QTcpServer::newConnection, &target, [&] {
            while (QTcpSocket* s = target.nextPendingConnection()) {
                ++dialled;
                s->deleteLater();
            }
        });
        if (listen)
            QVERIFY2(target.listen(QHostAddress(address), quint16(port)), qPrintable(target.errorString()));
        HttpsServer answerer;
        answerer.route("GET", "/discovery/peers", [&](const HttpServerRequestPtr& r) {
            LocalDevice listed;
            listed.name = "LISTED";
            listed.address = address;
            listed.port = port;
            listed.fingerprint = "FP-LISTED";
            r->respond(200, "application/json", writePeerList({listed}));
        });
        QVERIFY(answerer.listen(testIdentity().tls, QHostAddress(peerAddress(2)), 0));
        LocalDiscoveryService service(selfIdentity(), shortTimings());
        QSignalSpy rounds(&service, &LocalDiscoveryService::gossiped);
        service.start();
        Peer a(peerAddress(2));
        a.announce(service.boundPort(), "ANSWERER", testIdentity().fingerprint, 0, answerer.serverPort());
        QTRY_VERIFY(answerer.requestsSeen() >= 1);
        // Each round asks every peer of so small a table: a kept entry is dialled in the next one.
        const qsizetype after = rounds.size();
        // Counting starts after the answerer has been asked, and three more rounds leave time for
        // the entry to be learned in one and dialled in another.
        QTRY_VERIFY(rounds.size() >= after + 3);
        QCOMPARE(keys(service.devices()).contains("LISTED@" + address), taken);
        // Rows without a listener can only show zero here; for them the check on the list above
        // carries the test.
        QCOMPARE(dialled > 0, taken && listen);
    }

    void gossipNeverTalksToAWrongCertificate() {
        HttpsServer impostor;
        impostor.route("GET", "/discovery/peers", [](const HttpServerRequestPtr& r) {
            r->respond(200, "application/json", writePeerList({}));
        });
        QVERIFY(impostor.listen(testIdentity().tls, QHostAddress(peerAddress(2)), 0));
        LocalDiscoveryService service(selfIdentity(), shortTimings());
        QSignalSpy rounds(&service, &LocalDiscoveryService::gossiped);
        service.start();
        Peer a(peerAddress(2));
        // "AA:BB" does not match the server's certificate, so the connection must end at the TLS
        // stage, before the request is sent.
        a.announce(service.boundPort(), "PEER", "AA:BB", 0, impostor.serverPort());
        QTRY_VERIFY(rounds.size() >= 2);
        QCOMPARE(impostor.requestsSeen(), 0u); // not one request byte left
        // Failing the certificate check does not take the peer off the list; it was heard by
        // datagram and stays.
        QCOMPARE(keys(service.devices()), QStringList{"PEER@10.77.0.2"});
    }

    // The repeated start() must leave a service that still hears peers on boundPort(), and the
    // repeated stop() must do no harm. Afterwards the list is empty and the port reads 0.
    void stopForgetsAndIsIdempotent() {
        LocalDiscoveryService service(selfIdentity(), shortTimings());
        service.start();
        service.start();
        Peer a(peerAddress(2));
        a.announce(service.boundPort(), "A");
        QTRY_COMPARE(service.devices().size(), 1);
        service.stop();
        service.stop();
        QVERIFY(service.devices().isEmpty());
        QCOMPARE(service.boundPort(), 0);
    }
};

QTEST_GUILESS_MAIN(TestLocalDiscoveryService)
#include "tst_local_discovery_service.moc"
