/*
 * Drives WinDiscoveryService over real UDP sockets, and the notifiers used with it, inside a
 * private network namespace. Peer sockets bound to addresses of their own send datagrams to the
 * service's bound port, while a Listener on the announce port collects what the service
 * broadcasts. Rig joins a listener, a service with shortened timings and a spy on devicesChanged.
 * initTestCase has to build the interfaces first, because the peers bind addresses that exist only
 * there. Datagrams, timers and lists arrive through the event loop, so the tests wait for results
 * after a send.
 */
#include "core/discovery/win_discovery_notifier.h"
#include "core/discovery/win_discovery_service.h"

#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>
#include <sched.h>
#include <unistd.h>

using namespace lumaro;
using namespace std::chrono_literals;

namespace {

// Addresses of the private network this test builds for itself. 10.77.0.1 is "this host" for the
// services under test; .2 to .5 stand for peers (their sockets bind those source addresses).
const QString kSelfAddress = QStringLiteral("10.77.0.1");

// Use 2 to 5 for peers: initTestCase configures those, and a Peer on an address the host does not
// have ends the run through qFatal.
QString peerAddress(int n) {
    return QStringLiteral("10.77.0.%1").arg(n);
}

// True only if the tool ran, ended by itself within 10 s and returned 0. A missing ip binary gives
// false as well, because waitForFinished fails for a process that did not start.
bool ip(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral("ip"), args);
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A peer that announces from its own source address to the service's socket.
class Peer {
public:
    // Port 0 lets the system pick the source port; the source address is what matters, as the
    // service lists the peer under it. A failed bind aborts with qFatal, since QVERIFY would only
    // return from the constructor and let the test go on.
    explicit Peer(const QString& address) {
        if (!m_socket.bind(QHostAddress(address), 0)) qFatal("cannot bind peer %s", qPrintable(address));
    }
    void announce(quint16 port, const QString& name, int color = 1, const QString& fingerprint = "FP-PEER",
                  int httpsPort = 53318) {
        send(port, writeDiscoveryDatagram(name, color, fingerprint, httpsPort));
    }
    // Sent straight to the service's address, not broadcast. The result of the write is dropped,
    // so a failed send shows up only as a timeout in the test that waits for its effect.
    void send(quint16 port, const QByteArray& bytes) {
        m_socket.writeDatagram(bytes, QHostAddress(kSelfAddress), port);
    }

private:
    QUdpSocket m_socket;
};

// Receives what the service under test announces.
class Listener {
public:
    // Port 0 takes a free port, which Rig then hands to the service as its announcePort. The
    // sharing flags let the service bind the same port, as announcesToLimitedAndSubnetBroadcasts
    // needs.
    Listener() {
        if (!m_socket.bind(QHostAddress::AnyIPv4, 0, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint))
            qFatal("cannot bind listener");
        // The loop empties the queue on each signal, because readyRead is not emitted again while
        // datagrams are left unread.
        QObject::connect(&m_socket, &QUdpSocket::readyRead, [this] {
            while (m_socket.hasPendingDatagrams())
                m_received.append(m_socket.receiveDatagram());
        });
    }
    quint16 port() const { return m_socket.localPort(); }
    // Returned as a mutable reference so that a test can clear the list and count afresh from a
    // chosen moment.
    QList<QNetworkDatagram>& received() { return m_received; }
    // Limited and subnet broadcasts reach the same socket, so they are told apart by the
    // destination address recorded with each datagram.
    int countTo(const QString& destination) const {
        return int(std::count_if(m_received.begin(), m_received.end(), [&](const QNetworkDatagram& d) {
            return d.destinationAddress().toString() == destination;
        }));
    }

private:
    QUdpSocket m_socket;
    QList<QNetworkDatagram> m_received;
};

// With a pointer, the fingerprint is read through it on each call, so a test can change it while
// the service runs; the string has to outlive the service. Without one it is fixed to FP-SELF.
DiscoveryIdentity testIdentity(QString* fingerprint = nullptr) {
    return {
        [] { return QStringLiteral("SELF"); },
        [] { return 2; },
        [fingerprint] { return fingerprint ? *fingerprint : QStringLiteral("FP-SELF"); },
        [] {
            return QList<QHostAddress>{QHostAddress(kSelfAddress), QHostAddress::LocalHost};
        },
    };
}

// The tests repeat these values as plain numbers: 250 ms gives about 4 announcements a second, 300
// ms is the shortest fallback delay accepted, and 1 s is the earliest expiry. Change them
// together.
WinDiscoveryConfig shortTimings(quint16 announcePort) {
    WinDiscoveryConfig c;
    // The system chooses the port, so tests ask boundPort() where to send.
    c.listenPort = 0;
    c.announcePort = announcePort;
    c.broadcastInterval = 250ms;
    c.cleanupInterval = 300ms;
    c.expiry = 1s;
    c.bindFallbackDelay = 300ms;
    return c;
}

// The service under test with short timings, announcing to a listener of the test's own.
struct Rig {
    explicit Rig(const std::function<void(WinDiscoveryConfig&)>& tweak = {},
                 DiscoveryIdentity identity = testIdentity())
        : service(std::move(identity), configWith(tweak)),
          spy(&service, &WinDiscoveryService::devicesChanged) {}
    // The tweak runs last, so it can override the defaults and also read them, for example to copy
    // announcePort into listenPort.
    WinDiscoveryConfig configWith(const std::function<void(WinDiscoveryConfig&)>& tweak) const {
        WinDiscoveryConfig c = shortTimings(listener.port());
        if (tweak) tweak(c);
        return c;
    }
    // Starts and waits for the first (empty) list.
    bool startAndSettle() {
        // wait() sees only signals emitted while it waits, so this relies on the first list coming
        // after start() has returned. Afterwards the spy holds one emission, and tests that count
        // lists go on from 1.
        service.start();
        return spy.wait() && spy.last().at(0).value<QList<LocalDevice>>().isEmpty();
    }

    // The order of these members matters: they are initialised as declared. The service's
    // configuration asks the listener for its port, and the spy needs a finished service to
    // connect to.
    Listener listener;
    WinDiscoveryService service;
    QSignalSpy spy;
};

// Keeps the order of the list, so comparing the result checks the order of the peers as well as
// their presence.
QStringList names(const QList<LocalDevice>& devices) {
    QStringList out;
    for (const auto& d : devices)
        out.append(d.name + QLatin1Char('@') + d.address);
    return out;
}

// Needs at least one recorded emission, as last() on an empty spy is invalid.
QList<LocalDevice> lastList(const QSignalSpy& spy) {
    return spy.last().at(0).value<QList<LocalDevice>>();
}

// Counts direct children by object name, which reveals a socket or timer left behind by an earlier
// start.
int named(const QObject& service, const QString& name) {
    return int(service.findChildren<QObject*>(name, Qt::FindDirectChildrenOnly).size());
}

} // namespace

// The tests share the one namespace that initTestCase builds, so an address added by one of them
// has to be removed again before the next.
class TestWinDiscoveryService : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void listsPeerAndExpiresItInWindow();
    void keepsOrderAndEmitsOnlyForNewKeys();
    void floodNeverPushesOutHeardPeers();
    void announcesToLimitedAndSubnetBroadcasts();
    void ownAddressesComeFromInterfacesAtStart();
    void fallsBackToFreePortAfterDelay();
    void overlappingStartsLeaveOneSocketAndTimerPair_data();
    void overlappingStartsLeaveOneSocketAndTimerPair();
    void stopAndStartAreIdempotent();
    void notifiersFollowTheService();
};

// Every case runs in a network namespace of its own: a veth pair gives 255.255.255.255 a route
// (broadcasts loop back to local listeners) and a second pair gives the host a second interface.
void TestWinDiscoveryService::initTestCase() {
    // A skip in initTestCase skips the test functions too, so without root nothing touches the
    // real network.
    if (geteuid() != 0) QSKIP("needs root to build a private network namespace");
    // Moves the calling thread into the new namespace. Sockets opened from here on belong to it,
    // and the ip processes started below inherit it.
    if (unshare(CLONE_NEWNET) != 0) QSKIP("cannot create a network namespace here");
    // A new namespace starts with its loopback interface down.
    QVERIFY(ip({"link", "set", "lo", "up"}));
    QVERIFY(ip({"link", "add", "vdisc0", "type", "veth", "peer", "name", "vdisc1"}));
    QVERIFY(ip({"addr", "add", kSelfAddress + "/24", "dev", "vdisc0"}));
    for (int n = 2; n <= 5; ++n)
        QVERIFY(ip({"addr", "add", peerAddress(n) + "/24", "dev", "vdisc0"}));
    // A veth end has a carrier only while its partner is up too, so both ends are raised.
    QVERIFY(ip({"link", "set", "vdisc0", "up"}));
    QVERIFY(ip({"link", "set", "vdisc1", "up"}));
    QVERIFY(ip({"route", "add", "default", "dev", "vdisc0"}));
    QVERIFY(ip({"link", "add", "vdisc2", "type", "veth", "peer", "name", "vdisc3"}));
    QVERIFY(ip({"addr", "add", "10.88.5.1/24", "dev", "vdisc2"}));
    QVERIFY(ip({"link", "set", "vdisc2", "up"}));
    QVERIFY(ip({"link", "set", "vdisc3", "up"}));
}

// One peer repeats itself every 200 ms, well within the 1 s expiry, and the other speaks once, so
// only the second may lapse.
void TestWinDiscoveryService::listsPeerAndExpiresItInWindow() {
    Rig rig;
    // Named references, not a structured binding: lambdas below capture them.
    [[maybe_unused]] auto& listener = rig.listener;
    [[maybe_unused]] auto& service = rig.service;
    [[maybe_unused]] auto& spy = rig.spy;
    QVERIFY(rig.startAndSettle());

    Peer silent(peerAddress(2)), chatty(peerAddress(3));
    chatty.announce(service.boundPort(), "Chatty");
    QTimer keepAlive;
    connect(&keepAlive, &QTimer::timeout, [&] { chatty.announce(service.boundPort(), "Chatty"); });
    keepAlive.start(200);
    QTRY_COMPARE(names(service.devices()), QStringList{"Chatty@10.77.0.3"});

    QElapsedTimer sinceLastDatagram;
    qint64 droppedAfter = -1;
    connect(&service, &WinDiscoveryService::devicesChanged, this, [&](const QList<LocalDevice>& list) {
        // A list of one means Silent has gone only once its datagram was sent; the isValid() test
        // ignores the list that first brought Chatty alone. Only the first such moment is kept.
        if (droppedAfter < 0 && list.size() == 1 && sinceLastDatagram.isValid())
            droppedAfter = sinceLastDatagram.elapsed();
    });
    // Written by hand to leave out port, platform and version. The checks below expect those
    // filled in as 53318, "unknown" and "1.0.0", the spaces around the name trimmed, and colour 9
    // turned into 3.
    silent.send(service.boundPort(),
                R"({"type":"LUMARO_DISCOVER","name":" Silent ","color":9,"fingerprint":"F1"})");
    // Started before the event loop runs again, hence before the service reads the datagram. The
    // measured time therefore covers the whole expiry, and the lower bound of 1000 ms can be
    // strict.
    sinceLastDatagram.start();
    QTRY_COMPARE(names(lastList(spy)), (QStringList{"Chatty@10.77.0.3", "Silent@10.77.0.2"}));
    const LocalDevice heard = lastList(spy).at(1);
    QCOMPARE(heard.port, 53318);
    QCOMPARE(heard.colorIndex, 3);
    QCOMPARE(heard.platform, QStringLiteral("unknown"));
    QCOMPARE(heard.version, QStringLiteral("1.0.0"));
    QCOMPARE(heard.fingerprint, std::optional<QString>("F1"));
    QVERIFY(qAbs(heard.lastSeen.msecsTo(QDateTime::currentDateTime())) < 1000);

    // Expiry 1 s tested every 300 ms: dropped 1.0 to 1.3 s after its datagram (10 to 13 s in
    // production). Never early; the late bound leaves room for a loaded machine.
    QTRY_VERIFY_WITH_TIMEOUT(droppedAfter >= 0, 4000);
    QVERIFY2(droppedAfter >= 1000 && droppedAfter <= 2500, qPrintable(QString::number(droppedAfter)));
    QCOMPARE(names(lastList(spy)), QStringList{"Chatty@10.77.0.3"});
    QCOMPARE(names(service.devices()), QStringList{"Chatty@10.77.0.3"}); // the chatty one never lapses
}

// Lists are counted from the empty one of startAndSettle: A makes 2, B makes 3, and A from another
// address makes 4. Each step waits for its list before the next peer speaks, which fixes the order
// compared below.
void TestWinDiscoveryService::keepsOrderAndEmitsOnlyForNewKeys() {
    Rig rig;
    [[maybe_unused]] auto& listener = rig.listener;
    [[maybe_unused]] auto& service = rig.service;
    [[maybe_unused]] auto& spy = rig.spy;
    QVERIFY(rig.startAndSettle());
    const quint16 port = service.boundPort();
    Peer a(peerAddress(2)), b(peerAddress(3)), aSecondAdapter(peerAddress(4));

    a.announce(port, "A");
    QTRY_COMPARE(spy.count(), 2);
    b.announce(port, "B");
    QTRY_COMPARE(spy.count(), 3);
    aSecondAdapter.announce(port, "A"); // one device on two adapters is listed once per address
    QTRY_COMPARE(spy.count(), 4);
    QCOMPARE(names(lastList(spy)), (QStringList{"A@10.77.0.2", "B@10.77.0.3", "A@10.77.0.4"}));

    // Known peer with new details: replaced in place, but no list of its own.
    a.announce(port, "A", 0, "FP-NEW", 53999);
    // Read from the service itself, since no signal tells of changed details. The wait that
    // follows gives an unwanted list time to show up before the count is checked.
    QTRY_COMPARE(service.devices().at(0).port, 53999);
    QTest::qWait(100);
    QCOMPARE(spy.count(), 4);

    // A renamed peer shows up at once under its new name; the old entry lapses later.
    QTimer keepB;
    // Keeps two entries fresh, B-RENAMED and the second A. The first A and the old name B get no
    // more datagrams, so these two lapse after 1 s.
    connect(&keepB, &QTimer::timeout, [&] {
        b.announce(port, "B-RENAMED");
        aSecondAdapter.announce(port, "A");
    });
    keepB.start(200);
    QTRY_VERIFY(spy.count() >= 5);
    // The fifth list by its index, not the last one: an expiry may already have produced another
    // by the time this runs.
    const auto withRenamed = spy.at(4).at(0).value<QList<LocalDevice>>();
    QCOMPARE(names(withRenamed),
             (QStringList{"A@10.77.0.2", "B@10.77.0.3", "A@10.77.0.4", "B-RENAMED@10.77.0.3"}));
    // The details replaced silently above travel with the next list that is emitted.
    QCOMPARE(withRenamed.at(0).port, 53999);
    QCOMPARE(withRenamed.at(0).fingerprint, std::optional<QString>("FP-NEW"));

    QTRY_COMPARE_WITH_TIMEOUT(names(lastList(spy)), (QStringList{"A@10.77.0.4", "B-RENAMED@10.77.0.3"}),
                              3000);
    a.announce(port, "A"); // heard again after expiry: goes to the end
    QTRY_COMPARE(names(lastList(spy)), (QStringList{"A@10.77.0.4", "B-RENAMED@10.77.0.3", "A@10.77.0.2"}));
}

// A flood of names from other hosts never pushes out the peers heard: it takes the free places
// and the places of peers nobody can send to (no fingerprint), two names per address at most.
void TestWinDiscoveryService::floodNeverPushesOutHeardPeers() {
    Rig rig([](WinDiscoveryConfig& c) {
        c.maxPeers = 5;
        c.maxPeersPerAddress = 2;
        c.expiry = 60s; // only the caps decide here
    });
    [[maybe_unused]] auto& service = rig.service;
    QVERIFY(rig.startAndSettle());
    const quint16 port = service.boundPort();
    Peer a(peerAddress(2)), b(peerAddress(3)), floodOne(peerAddress(4)), floodTwo(peerAddress(5));
    a.announce(port, "A");
    b.announce(port, "B", 1, "");
    QTRY_COMPARE(service.devices().size(), 2);
    for (int i = 1; i <= 40; ++i) {
        floodOne.announce(port, QStringLiteral("FAKE-%1").arg(i), 1, "FP-FAKE");
        floodTwo.announce(port, QStringLiteral("FORGED-%1").arg(i), 1, "FP-FAKE");
        // Lets the service read its socket between bursts, so that the 80 datagrams do not pile up
        // in the receive buffer.
        if (i % 10 == 0) QTest::qWait(10);
    }
    QTRY_COMPARE(service.devices().size(), 5);
    QTest::qWait(100);
    // A, B, FAKE-1, FORGED-1 and FAKE-2 fill the 5 places. FORGED-2 then takes the place of B,
    // which has no fingerprint. From FAKE-3 on, both flooding addresses already hold their two
    // names and A is still protected, so the rest are refused.
    QCOMPARE(names(service.devices()), (QStringList{"A@10.77.0.2", "FAKE-1@10.77.0.4", "FORGED-1@10.77.0.5",
                                                    "FAKE-2@10.77.0.4", "FORGED-2@10.77.0.5"}));
}

void TestWinDiscoveryService::announcesToLimitedAndSubnetBroadcasts() {
    QString fingerprint = QStringLiteral("FP-ONE");
    DiscoveryIdentity identity = testIdentity(&fingerprint);
    identity.hostAddresses = &DiscoveryIdentity::interfaceAddresses;
    // The service binds the port it announces to, so it hears its own echo, as in production.
    Rig rig([&](WinDiscoveryConfig& c) { c.listenPort = c.announcePort; }, identity);
    [[maybe_unused]] auto& listener = rig.listener;
    [[maybe_unused]] auto& service = rig.service;
    [[maybe_unused]] auto& spy = rig.spy;
    service.start();
    // Checked without waiting: when the port can be had, start() binds it during the call.
    QCOMPARE(service.boundPort(), listener.port());

    QTRY_VERIFY(listener.countTo("255.255.255.255") >= 1 && listener.countTo("10.77.0.255") >= 1 &&
                listener.countTo("10.88.5.255") >= 1);
    // This is what putting 255 in the last place of the loopback address would give. No
    // announcement goes there, although lo is up.
    QCOMPARE(listener.countTo("127.0.0.255"), 0);
    QCOMPARE(listener.received().first().data(), writeDiscoveryDatagram("SELF", 2, "FP-ONE"));
    // The sender's port shows that announcements leave through the same socket the service listens
    // on.
    QCOMPARE(listener.received().first().senderPort(), int(service.boundPort()));

    // The fingerprint is read at each announcement (it may be loaded after the start).
    fingerprint = QStringLiteral("FP-TWO");
    const QByteArray second = writeDiscoveryDatagram("SELF", 2, "FP-TWO");
    QTRY_VERIFY(std::any_of(listener.received().begin(), listener.received().end(),
                            [&](const QNetworkDatagram& d) { return d.data() == second; }));
    // A broadcast is delivered to each socket sharing the port, so the service receives the same
    // datagrams as the listener.
    QVERIFY(service.devices().isEmpty()); // its own echo is never listed
}

void TestWinDiscoveryService::ownAddressesComeFromInterfacesAtStart() {
    DiscoveryIdentity identity = testIdentity();
    identity.hostAddresses = &DiscoveryIdentity::interfaceAddresses;
    Rig rig({}, identity);
    [[maybe_unused]] auto& service = rig.service;
    QVERIFY(rig.startAndSettle());
    // Both interfaces count, the loopback address does not.
    QVERIFY(service.ownAddresses().contains(kSelfAddress));
    QVERIFY(service.ownAddresses().contains("10.88.5.1"));
    QVERIFY(!service.ownAddresses().contains("127.0.0.1"));

    // An address added after the start is not ours until the next start.
    QVERIFY(ip({"addr", "add", "10.77.0.9/24", "dev", "vdisc0"}));
    // Runs even when a failed check returns early, so the extra addresses do not leak into later
    // tests. The second one may not exist yet by then; the result of ip is ignored.
    auto cleanup = qScopeGuard([] {
        ip({"addr", "del", "10.77.0.9/24", "dev", "vdisc0"});
        ip({"addr", "del", "10.77.0.10/24", "dev", "vdisc0"});
    });
    Peer own(peerAddress(2)), late(QStringLiteral("10.77.0.9"));
    own.announce(service.boundPort(), "FROM-OWN-ADDRESS");
    late.announce(service.boundPort(), "LATE");
    // LATE is sent second, so once it is listed the datagram from the own address has been read
    // and dropped; no fixed wait is needed.
    QTRY_COMPARE(names(service.devices()), QStringList{"LATE@10.77.0.9"});

    QSignalSpy restarted(&service, &WinDiscoveryService::devicesChanged);
    bool done = false;
    service.refresh([&] { done = true; });
    QTRY_VERIFY(done);
    QVERIFY(service.ownAddresses().contains("10.77.0.9"));
    QVERIFY(service.devices().isEmpty());
    QVERIFY(ip({"addr", "add", "10.77.0.10/24", "dev", "vdisc0"}));
    // Added after the refresh, so its address is still foreign. It speaks after LATE, and its
    // entry alone in the list proves that LATE was read and ignored.
    Peer sentinel(QStringLiteral("10.77.0.10"));
    late.announce(service.boundPort(), "LATE");
    sentinel.announce(service.boundPort(), "SENTINEL");
    QTRY_COMPARE(names(service.devices()), QStringList{"SENTINEL@10.77.0.10"});
}

void TestWinDiscoveryService::fallsBackToFreePortAfterDelay() {
    QUdpSocket blocker;
    // Bound without sharing, so the service cannot take this port as long as the blocker lives.
    QVERIFY(blocker.bind(QHostAddress::AnyIPv4, 0, QUdpSocket::DontShareAddress));
    Rig rig([&](WinDiscoveryConfig& c) { c.listenPort = blocker.localPort(); });
    [[maybe_unused]] auto& listener = rig.listener;
    [[maybe_unused]] auto& service = rig.service;
    [[maybe_unused]] auto& spy = rig.spy;

    QElapsedTimer clock;
    clock.start();
    qint64 startedAfter = -1;
    service.start([&] { startedAfter = clock.elapsed(); });
    // start() returns while the port is still refused; the port stays 0 until the fallback has
    // run.
    QCOMPARE(service.boundPort(), quint16(0));
    QTRY_VERIFY(startedAfter >= 0);
    // 300 ms is the bindFallbackDelay of shortTimings. The completion callback must not come
    // sooner, or the wanted port was given up without waiting.
    QVERIFY2(startedAfter >= 300, qPrintable(QString::number(startedAfter)));
    QVERIFY(service.boundPort() != 0 && service.boundPort() != blocker.localPort());

    // It still announces, but hears nobody: peers send to the port it could not have.
    QTRY_VERIFY(listener.countTo("255.255.255.255") >= 1);
    Peer peer(peerAddress(2));
    peer.announce(blocker.localPort(), "PEER");
    // Seeing the datagram at the blocker proves it was delivered, so the empty list below does not
    // merely mean that it is still on its way.
    QTRY_VERIFY(blocker.hasPendingDatagrams());
    QTest::qWait(100);
    QVERIFY(service.devices().isEmpty());
}

void TestWinDiscoveryService::overlappingStartsLeaveOneSocketAndTimerPair_data() {
    QTest::addColumn<bool>("releaseBlockerFirst");
    QTest::newRow("newer start binds at once") << true;
    QTest::newRow("both starts wait for the fallback") << false;
}

// Starts that overlap must neither lose a completion callback nor leave a second socket or timer
// behind. The rows differ in whether the wanted port is free when the refresh comes.
void TestWinDiscoveryService::overlappingStartsLeaveOneSocketAndTimerPair() {
    QFETCH(bool, releaseBlockerFirst);
    // Held by pointer so that the port can be released in the middle of the test; its number is
    // copied first because the socket may be gone when it is compared.
    auto blocker = std::make_unique<QUdpSocket>();
    QVERIFY(blocker->bind(QHostAddress::AnyIPv4, 0, QUdpSocket::DontShareAddress));
    const quint16 wanted = blocker->localPort();
    Rig rig([&](WinDiscoveryConfig& c) { c.listenPort = wanted; });
    [[maybe_unused]] auto& listener = rig.listener;
    [[maybe_unused]] auto& service = rig.service;
    [[maybe_unused]] auto& spy = rig.spy;

    int completions = 0;
    service.start([&] { ++completions; }); // waits for its fallback
    // 100 ms is well short of the 300 ms fallback, so the first start is still waiting when the
    // refresh arrives.
    QTest::qWait(100);
    if (releaseBlockerFirst) blocker.reset();
    service.refresh([&] { ++completions; }); // a rescan while the first start still waits
    service.start([&] { ++completions; });   // already running: nothing
    // All three callbacks run: that of the start overtaken by the refresh, that of the refresh,
    // and that of the start that had nothing to do.
    QTRY_COMPARE(completions, 3);
    QTest::qWait(500); // past every pending fallback

    QCOMPARE(named(service, "discoverySocket"), 1);
    QCOMPARE(named(service, "broadcastTimer"), 1);
    QCOMPARE(named(service, "cleanupTimer"), 1);
    // In the other row the blocker keeps the port, so the service ends up on one chosen by the
    // system.
    if (releaseBlockerFirst) QCOMPARE(service.boundPort(), wanted);

    // One timer pair announces once per interval (250 ms): about 4 in a second, not 8.
    QTest::qWait(50);
    // Drops what was announced during the set-up, so the count covers only the next second: 1000 /
    // 250 = 4, with one more or less allowed for timing.
    listener.received().clear();
    QTest::qWait(1000);
    const int sent = listener.countTo("255.255.255.255");
    QVERIFY2(sent >= 3 && sent <= 5, qPrintable(QString::number(sent)));
}

// Follows the number of lists: none for a stop before the first start, 1 for the start, 2 for the
// peer, no new one for a repeated start, and 3 for the stop, which sends an empty list.
void TestWinDiscoveryService::stopAndStartAreIdempotent() {
    Rig rig;
    [[maybe_unused]] auto& listener = rig.listener;
    [[maybe_unused]] auto& service = rig.service;
    [[maybe_unused]] auto& spy = rig.spy;
    service.stop(); // stopped: nothing happens
    QTest::qWait(50);
    QCOMPARE(spy.count(), 0);

    service.start();
    QTRY_COMPARE(spy.count(), 1);
    const quint16 port = service.boundPort();
    Peer peer(peerAddress(2));
    peer.announce(port, "PEER");
    QTRY_COMPARE(spy.count(), 2);
    service.start(); // running: same socket, same table
    QTest::qWait(50);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(service.boundPort(), port);
    QCOMPARE(service.devices().size(), 1);

    service.stop();
    QVERIFY(!service.isRunning());
    // The port is given up during stop() itself, while the empty list is waited for.
    QCOMPARE(service.boundPort(), quint16(0));
    QTRY_COMPARE(spy.count(), 3);
    QVERIFY(lastList(spy).isEmpty());
    QCOMPARE(named(service, "discoverySocket") + named(service, "broadcastTimer") +
                 named(service, "cleanupTimer"),
             0);
}

void TestWinDiscoveryService::notifiersFollowTheService() {
    Rig rig;
    [[maybe_unused]] auto& service = rig.service;
    // Creating the notifier is enough to start the service, and it reports loading until the first
    // list is in. It lives on the heap so that the test can destroy it while the service is still
    // there.
    auto notifier = std::make_unique<WinDiscoveryNotifier>(service);
    QVERIFY(service.isRunning());
    QVERIFY(notifier->loading());
    QTRY_VERIFY(!notifier->loading());
    QVERIFY(notifier->devices().isEmpty());

    Peer peer(peerAddress(2));
    peer.announce(service.boundPort(), "PEER", 1, "FP-P", 53318);
    QTRY_COMPARE(notifier->devices().size(), 1);
    // Each entry is a LocalDevice wrapped in a QVariant, and has to convert back with its
    // fingerprint intact.
    const QVariantList forViews = notifier->deviceList();
    QCOMPARE(forViews.size(), 1);
    QCOMPARE(forViews.at(0).value<LocalDevice>().fingerprintText(), QStringLiteral("FP-P"));

    // Not connected to the service: the test passes it lists by hand through clearIfMissing.
    WinSelectedDeviceNotifier selected;
    QSignalSpy selectedSpy(&selected, &WinSelectedDeviceNotifier::stateChanged);
    QVERIFY(!selected.hasDevice());
    selected.select(notifier->devices().at(0));
    QCOMPARE(selectedSpy.count(), 1);
    LocalDevice sameWithNewPort = notifier->devices().at(0);
    sameWithNewPort.port = 1;
    // The selection is matched by name and address, so a changed port does not lose it. The same
    // name at another address, as below, does.
    selected.clearIfMissing({sameWithNewPort}); // same name and address: kept
    QVERIFY(selected.hasDevice());
    LocalDevice elsewhere = sameWithNewPort;
    elsewhere.address = peerAddress(3);
    selected.clearIfMissing({elsewhere});
    QVERIFY(!selected.hasDevice());
    // One signal for the selection and one for the clearing; the call that kept the device emitted
    // none.
    QCOMPARE(selectedSpy.count(), 2);

    notifier.reset(); // disposing the observable stops discovery
    QVERIFY(!service.isRunning());
}

QTEST_GUILESS_MAIN(TestWinDiscoveryService)
#include "tst_win_discovery_service.moc"
