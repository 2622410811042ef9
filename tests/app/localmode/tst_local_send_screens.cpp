/*
 * Runs the send screens' models without any QML against MobileReceivers on loopback addresses, so
 * offers, uploads and cancellations pass through the client for real. init() builds a new chain of
 * stores, notifiers, router and client for each test, and deps() lends it to the screens as
 * pointers. A test opens a screen with a map of route arguments, polls while the event loop does
 * the work, and then checks the router, the history and what the receivers stored. The timings are
 * short; tests that need an offer to stay open raise the countdown instead.
 */
#include "../../core/send/mobile_receiver.h"
#include "app/localmode/desktop_local_mode_screen_model.h"
#include "app/localmode/local_complete_screen_model.h"
#include "app/localmode/local_send_rules.h"
#include "app/localmode/local_transfer_screen_model.h"
#include "app/localmode/multi_local_transfer_screen_model.h"
#include "app/localmode/send_progress_overlay.h"
#include "app/router/app_router.h"
#include "core/discovery/local_discovery_service.h"
#include "core/history/history_notifier.h"
#include "core/settings/preference_holders.h"
#include "core/storage/preference_store.h"
#include "core/storage/secure_store.h"
#include "test_support.h"

#include <QSignalSpy>
#include <QTest>

using namespace lumaro;
using namespace lumaro::test;

namespace {

// Milliseconds. The decision deadline of 5000 lies well beyond the screens' usual countdown of
// about 3 × 100 ms, so with a silent peer it is the screen that gives up first.
LocalTransferTimings clientTimings() {
    LocalTransferTimings t;
    t.connectTimeoutMs = 3000;
    t.offerTimeoutMs = 5000;
    t.decisionDeadlineMs = 5000;
    t.pollIntervalMs = 50;
    t.pollTimeoutMs = 2000;
    t.progressIntervalMs = 20;
    t.cancelTimeoutMs = 2000;
    return t;
}

// The countdown lasts about countdownFrom × countdownTickMs: 3 × 100 = 300 ms here, and 100 × 100
// = 10 s in the tests that raise countdownFrom to keep an offer open. Receivers that answer must
// do so within this time.
LocalSendTimings screenTimings() {
    LocalSendTimings t;
    t.startDelayMs = 0;
    t.countdownFrom = 3;
    t.countdownTickMs = 100;
    t.minProgressGapMs = 0;
    t.completeDelayMs = 10;
    t.multiCompleteDelayMs = 10;
    return t;
}

// The order is kept: peer(i), errorMessage(i) and askCancelPeer(i) in the tests count along this
// list.
QVariantList devicesOf(std::initializer_list<LocalDevice> devices) {
    QVariantList out;
    for (const LocalDevice& d : devices)
        out << QVariant::fromValue(d);
    return out;
}

} // namespace

// The mobile-flavour send screens' models against real receivers on loopback addresses, through
// the real client: what each screen ends in, where it goes and what it records.
class TestLocalSendScreens : public QObject {
    Q_OBJECT
    IsolatedHome m_home;
    // Made anew by init(). The stores come first because the notifiers are built on them; members
    // are destroyed in reverse order, so users go before what they use.
    std::unique_ptr<PreferenceStore> m_prefs;
    std::unique_ptr<FileSecureStore> m_secure;
    std::unique_ptr<HistoryNotifier> m_history;
    std::unique_ptr<SecurityPrefsNotifier> m_security;
    std::unique_ptr<AppRouter> m_router;
    std::unique_ptr<LocalTransferClient> m_client;

    // Lends plain pointers into the fixture, valid until cleanup(). The tests keep their screens
    // as locals, which are gone by then.
    LocalSendDeps deps() {
        return {m_router.get(), m_client.get(), m_prefs.get(), m_history.get(), m_security.get()};
    }

private Q_SLOTS:
    void initTestCase() { testIdentity(); }

    void init() {
        m_prefs = std::make_unique<PreferenceStore>(m_home.file("prefs.json"));
        m_secure = std::make_unique<FileSecureStore>(m_home.file("secure.json"));
        m_history = std::make_unique<HistoryNotifier>(*m_secure, *m_prefs, 0);
        m_security = std::make_unique<SecurityPrefsNotifier>(*m_prefs);
        m_router = std::make_unique<AppRouter>();
        m_client = std::make_unique<LocalTransferClient>([] { return QStringLiteral("AA:BB"); },
                                                         LocalTransferClient::PeerLookup{}, clientTimings());
    }
    // Takes down the notifiers before the secure store they were built on. m_home lasts for the
    // whole run, so the files are removed here; otherwise the next init() would start from this
    // test's preferences and history.
    void cleanup() {
        m_client.reset();
        m_router.reset();
        m_security.reset();
        m_history.reset();
        m_secure.reset();
        QFile::remove(m_home.file("prefs.json"));
        QFile::remove(m_home.file("secure.json"));
    }

    // A folder of two files and a sub-folder with one more: all three arrive under their bare
    // names, the completion screen gets the totals, and it records one history entry per file
    // with an equal share of the total, once however often it is opened.
    void folderSendCompletesAndIsRecorded() {
        MobileReceiver peer(QStringLiteral("127.0.0.1"), QStringLiteral("PHONE"));
        // Without this call a receiver leaves offers open; true accepts them and false declines
        // them, without the test stepping in.
        peer.answerOffers(true);
        QTemporaryDir dir;
        const QString folder = dir.filePath("Trip");
        QDir().mkpath(folder + "/sub");
        writeFile(folder + "/a.txt", QByteArray(10, 'a'));
        writeFile(folder + "/b.jpg", QByteArray(20, 'b'));
        writeFile(folder + "/sub/c.pdf", QByteArray(30, 'c'));

        m_router->go("/local-mode");
        LocalTransferScreenModel screen(deps(), screenTimings());
        screen.open({{"device", QVariant::fromValue(peer.device())},
                     {"folderPath", folder},
                     {"myName", "DESK"},
                     {"myColor", 2}});
        QTRY_COMPARE_WITH_TIMEOUT(m_router->current().view, QString("localComplete"), 15000);
        QCOMPARE(screen.phaseName(), QString("done"));
        QCOMPARE(peer.storedFiles(), QStringList({"a.txt", "b.jpg", "c.pdf"}));
        // The stored name has lost the "sub" folder, so the content is compared by hash with the
        // file in its original place.
        QCOMPARE(sha256Of(peer.stored("c.pdf")), sha256Of(folder + "/sub/c.pdf"));
        const QVariantMap extra = m_router->current().extra;
        QCOMPARE(extra.value("deviceName").toString(), QString("PHONE"));
        QCOMPARE(extra.value("totalBytes").toLongLong(), 60);
        QCOMPARE(extra.value("filePaths").toStringList().size(), 3);

        // Without QML a route does not create its page, so the test makes the model and opens it
        // with the route's arguments.
        LocalCompleteScreenModel complete(deps());
        complete.open(extra);
        QCOMPARE(complete.fileCount(), 3);
        QCOMPARE(complete.totalSizeText(), QString("60 B"));
        QCOMPARE(m_history->items().size(), 3);
        for (const TransferItem& item : m_history->items()) {
            // 60 bytes over 3 files is 20 for each entry, not the files' own 10, 20 and 30.
            QCOMPARE(item.fileSize, QString("20 B"));
            QCOMPARE(item.senderName, QString("PHONE"));
            QCOMPARE(item.status, HistoryStatus::sent);
        }
        // The files may be recorded from either end, so the first entry is a.txt or c.pdf, but not
        // b.jpg.
        QCOMPARE(m_history->items().first().fileType == "txt" || m_history->items().first().fileType == "pdf",
                 true);
        // A new model given the same arguments must add nothing, so the guard against double
        // entries cannot rest on the state of one model.
        LocalCompleteScreenModel again(deps());
        again.open(extra);
        QCOMPARE(m_history->items().size(), 3);
    }

    // A peer that never decides: the screen counts down, withdraws its own send (the receiver
    // hears of it) and ends in the error state under "Transfer Failed". An empty folder ends at
    // once with its own message.
    void unansweredOfferAndEmptyFolder() {
        MobileReceiver peer(QStringLiteral("127.0.0.1"), QStringLiteral("SILENT"));
        // The spy listens on the receiver's side, so it counts withdrawals that have arrived
        // there, not just ones that were sent.
        QSignalSpy withdrawn(peer.service.get(), &LocalServerService::onRemotePendingTransferCancel);
        QTemporaryDir dir;
        const QString file = writeFile(dir.filePath("x.bin"), QByteArray(100, 'x'));
        LocalTransferScreenModel screen(deps(), screenTimings());
        QStringList phases;
        // The signal can also come without a change of phase, so a name is added just when it
        // differs from the last. Connected before open(), so that the early phases are caught.
        connect(&screen, &LocalTransferScreenModel::changed, this, [&] {
            if (phases.isEmpty() || phases.last() != screen.phaseName()) phases << screen.phaseName();
        });
        screen.open({{"device", QVariant::fromValue(peer.device())}, {"filePaths", QStringList{file}}});
        QTRY_COMPARE_WITH_TIMEOUT(screen.phaseName(), QString("error"), 10000);
        QVERIFY2(phases.contains("waiting"), qPrintable(phases.join(",")));
        QCOMPARE(screen.errorMessage(), QString("SILENT did not respond in time"));
        QCOMPARE(screen.errorKey(), QString("transferFailed"));
        QCOMPARE(screen.titleKey(), QString("transferFailedTitle"));
        QCOMPARE(screen.bottomKey(), QString("goBack"));
        QTRY_COMPARE(withdrawn.size(), 1);
        QTRY_COMPARE(m_client->activeSendCount(), 0);

        QDir().mkpath(dir.filePath("empty"));
        LocalTransferScreenModel empty(deps(), screenTimings());
        // The peer is a working one, so the error can come from the empty folder alone.
        empty.open({{"device", QVariant::fromValue(peer.device())}, {"folderPath", dir.filePath("empty")}});
        QTRY_COMPARE(empty.phaseName(), QString("error"));
        QCOMPARE(empty.errorMessage(), QString("No files found to send."));
        QCOMPARE(empty.errorKey(), QString("noFilesFoundToSend"));
    }

    // While the send runs the back key only asks; "Cancel Transfer" stops it, tells the receiver
    // and goes home.
    void cancelQuestionStopsTheSend() {
        MobileReceiver peer(QStringLiteral("127.0.0.1"), QStringLiteral("PHONE"));
        QSignalSpy withdrawn(peer.service.get(), &LocalServerService::onRemotePendingTransferCancel);
        QTemporaryDir dir;
        const QString file = writeFile(dir.filePath("x.bin"), QByteArray(100, 'x'));
        m_router->go("/local-mode");
        m_router->push("/local-transfer");
        LocalSendTimings slow = screenTimings();
        // About 10 s of countdown instead of 300 ms keeps the screen waiting while the test goes
        // through the question twice.
        slow.countdownFrom = 100;
        LocalTransferScreenModel screen(deps(), slow);
        screen.open({{"device", QVariant::fromValue(peer.device())}, {"filePaths", QStringList{file}}});
        QTRY_COMPARE(screen.phaseName(), QString("waiting"));
        // The waiting phase alone does not show that the client has a transfer under way. Without
        // its id there might be nothing to withdraw, and the spy below could stay empty.
        QTRY_VERIFY(m_client->activeTransferIdForDevice("127.0.0.1").has_value());
        QVERIFY(!screen.canLeave());
        // True means that the screen has taken the back key for itself and shows the question in
        // place of leaving.
        QVERIFY(screen.interceptBack());
        QVERIFY(screen.cancelQuestionShown());
        screen.keepGoing();
        QVERIFY(!screen.cancelQuestionShown());
        screen.bottomAction();
        QVERIFY(screen.cancelQuestionShown());
        screen.confirmCancel();
        // The route changes within confirmCancel(), so it is checked at once; the receiver hears
        // of it over the network, so that is polled.
        QCOMPARE(m_router->current().view, QString("shell"));
        QTRY_COMPARE(withdrawn.size(), 1);
        QTRY_COMPARE(m_client->activeSendCount(), 0);
    }

    // Each row follows one client error through the tables: "client" is the raw error, "stored"
    // the single screen's text, "key" the translation key found from that text, and "card" the
    // shorter text on a multi-send card.
    void errorTables_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("card");
        QTest::newRow("reset") << "Connection reset by peer"
                               << "Transfer was cancelled by the receiver."
                               << "cancelledByReceiver"
                               << "Cancelled by the receiver.";
        QTest::newRow("refused") << "Connection refused"
                                 << "Could not connect to the device. Make sure Lumaro is "
                                    "open on the other device."
                                 << "couldNotConnect"
                                 << "Could not connect. Make sure Lumaro is open.";
        QTest::newRow("poll timeout") << "Request timed out after 15000 ms"
                                      << "Connection timed out. Make sure both devices are on the same WiFi."
                                      << "connectionTimedOut"
                                      << "Connection timed out. Check WiFi.";
        QTest::newRow("unreachable") << "Network unreachable"
                                     << "Network unreachable. Check your WiFi connection."
                                     << "networkUnreachable"
                                     << "Network unreachable.";
        QTest::newRow("pipe") << "Broken pipe (errno = 32)"
                              << "Transfer was interrupted. The receiver may have lost connection."
                              << "transferInterrupted"
                              << "Transfer was interrupted.";
        // A decline has no text of its own in either table and falls to the general message, as
        // does the expired session below.
        QTest::newRow("declined") << "Transfer declined by PHONE"
                                  << "Transfer failed. Please try again."
                                  << "transferFailed"
                                  << "Transfer failed. Please try again.";
        QTest::newRow("expired") << "Transfer session expired or receiver restarted"
                                 << "Transfer failed. Please try again."
                                 << "transferFailed"
                                 << "Transfer failed. Please try again.";
    }
    void errorTables() {
        QFETCH(QString, client);
        QFETCH(QString, stored);
        QFETCH(QString, key);
        QFETCH(QString, card);
        QCOMPARE(local_send_rules::transferScreenMessage(client), stored);
        // The key is looked up from the stored text, not from the raw error, so a changed text in
        // transferScreenMessage() must be followed in transferMessageKey(). "Broken pipe (errno =
        // 32)" first becomes "Transfer was interrupted. The receiver may have lost connection.",
        // and that gives "transferInterrupted".
        QCOMPARE(local_send_rules::transferMessageKey(stored), key);
        QCOMPARE(local_send_rules::multiScreenMessage(client), card);
    }

    // Three peers, one declines: its card fails with the general message, and the completion
    // screen names the two others and counts the files twice.
    void multiSendWithOneDecline() {
        MobileReceiver a(QStringLiteral("127.0.0.1"), QStringLiteral("ALPHA"));
        MobileReceiver b(QStringLiteral("127.0.0.2"), QStringLiteral("BRAVO"));
        MobileReceiver c(QStringLiteral("127.0.0.3"), QStringLiteral("CHARLIE"));
        a.answerOffers(true);
        b.answerOffers(false);
        c.answerOffers(true);
        QTemporaryDir dir;
        // Varied bytes make swapped or repeated pieces show up in the hash; a file of one repeated
        // byte would hide them.
        const QStringList files{writeFile(dir.filePath("one.bin"), randomBytes(300000, 1)),
                                writeFile(dir.filePath("two.txt"), QByteArray(1000, 't'))};
        MultiLocalTransferScreenModel screen(deps(), screenTimings());
        m_router->go("/local-multi-transfer");
        screen.open({{"devices", devicesOf({a.device(), b.device(), c.device()})},
                     {"filePaths", files},
                     {"myName", "DESK"}});
        QTRY_COMPARE_WITH_TIMEOUT(m_router->current().view, QString("localComplete"), 15000);
        QVERIFY(screen.peer(0).done && screen.peer(2).done);
        QVERIFY(screen.peer(1).failed);
        QCOMPARE(screen.errorMessage(1), QString("Transfer failed. Please try again."));
        const QVariantMap extra = m_router->current().extra;
        QCOMPARE(extra.value("deviceName").toString(), QString("ALPHA, CHARLIE"));
        // 300000 + 1000 = 301000 bytes for each of the two peers that took the files, so 602000;
        // the declining one adds nothing.
        QCOMPARE(extra.value("totalBytes").toLongLong(), 2 * 301000);
        for (const MobileReceiver* r : {&a, &c})
            QCOMPARE(sha256Of(r->stored("one.bin")), sha256Of(files[0]));
        QVERIFY(b.storedFiles().isEmpty());
    }

    // The record is written when the send ends, not when the completion screen opens: leaving
    // during the short pause before it loses nothing, and nothing is recorded twice.
    void multiSendIsRecordedWhenLeftEarly() {
        MobileReceiver a(QStringLiteral("127.0.0.1"), QStringLiteral("ALPHA"));
        MobileReceiver b(QStringLiteral("127.0.0.2"), QStringLiteral("BRAVO"));
        a.answerOffers(true);
        b.answerOffers(true);
        QTemporaryDir dir;
        const QStringList files{writeFile(dir.filePath("one.bin"), randomBytes(100000, 2)),
                                writeFile(dir.filePath("two.txt"), QByteArray(1000, 't'))};
        LocalSendTimings timings = screenTimings();
        // Long enough to leave between the end of the send and the completion screen; the usual 10
        // ms would be over too soon.
        timings.multiCompleteDelayMs = 1500;
        MultiLocalTransferScreenModel screen(deps(), timings);
        m_router->go("/local-multi-transfer");
        screen.open(
            {{"devices", devicesOf({a.device(), b.device()})}, {"filePaths", files}, {"myName", "DESK"}});
        QTRY_VERIFY_WITH_TIMEOUT(screen.peer(0).done && screen.peer(1).done, 15000);
        m_router->go("/home");
        // One entry for each file, not for each file and peer: two files to two peers give 2, with
        // both names in senderName.
        QTRY_COMPARE(m_history->items().size(), 2);
        for (const TransferItem& item : m_history->items())
            QCOMPARE(item.senderName, QString("ALPHA, BRAVO"));
        // Longer than the 1500 ms pause, so a completion screen that was still going to open would
        // have done so by now.
        QTest::qWait(2000);
        QCOMPARE(m_router->location(), QString("/home"));
        QCOMPARE(m_history->items().size(), 2);
    }

    // Stopping every peer once one has taken the files still records that one: the files are on
    // its side whatever happened to the others.
    void multiSendCancelAllRecordsThoseDone() {
        MobileReceiver a(QStringLiteral("127.0.0.1"), QStringLiteral("ALPHA"));
        MobileReceiver b(QStringLiteral("127.0.0.2"), QStringLiteral("BRAVO"));
        // Just ALPHA answers; BRAVO's offer stays open until it is cancelled.
        a.answerOffers(true);
        QSignalSpy withdrawn(b.service.get(), &LocalServerService::onRemotePendingTransferCancel);
        QTemporaryDir dir;
        const QStringList files{writeFile(dir.filePath("one.bin"), QByteArray(3000, 'o'))};
        LocalSendTimings slow = screenTimings();
        slow.countdownFrom = 100;
        MultiLocalTransferScreenModel screen(deps(), slow);
        m_router->go("/local-multi-transfer");
        screen.open({{"devices", devicesOf({a.device(), b.device()})}, {"filePaths", files}});
        QTRY_VERIFY_WITH_TIMEOUT(screen.peer(0).done, 15000);
        QTRY_VERIFY(m_client->activeTransferIdForDevice("127.0.0.2").has_value());
        // Nothing is recorded while a peer is still undecided; the entry comes when the whole send
        // ends.
        QVERIFY(m_history->items().isEmpty());
        screen.askCancelAll();
        screen.confirmCancelAll();
        QVERIFY(screen.peer(1).cancelled);
        QTRY_COMPARE(withdrawn.size(), 1);
        QCOMPARE(m_router->current().view, QString("shell"));
        QTRY_COMPARE(m_history->items().size(), 1);
        QCOMPARE(m_history->items().first().senderName, QString("ALPHA"));
        // One file to one peer: 3000 / 1024 = 2.93, shown with one decimal.
        QCOMPARE(m_history->items().first().fileSize, QString("2.9 KB"));
    }

    // Cancelling one peer while it waits tells its receiver and leaves the other peer's send
    // running to the end; all failing opens no completion screen and offers "Go Back".
    void multiSendCancelOneAndAllFail() {
        MobileReceiver a(QStringLiteral("127.0.0.1"), QStringLiteral("ALPHA"));
        MobileReceiver b(QStringLiteral("127.0.0.2"), QStringLiteral("BRAVO"));
        QSignalSpy withdrawn(b.service.get(), &LocalServerService::onRemotePendingTransferCancel);
        // A decides only once B has been cancelled: both sends are under way at that moment.
        QList<IncomingTransferRequestPtr> heldByA;
        // Holding the request pointer keeps the offer open until the test calls accept() on it
        // below.
        connect(a.service.get(), &LocalServerService::onTransferRequest, this,
                [&](const IncomingTransferRequestPtr& r) { heldByA << r; });
        QTemporaryDir dir;
        const QStringList files{writeFile(dir.filePath("one.bin"), randomBytes(200000, 2))};
        LocalSendTimings slow = screenTimings();
        slow.countdownFrom = 100;
        MultiLocalTransferScreenModel screen(deps(), slow);
        m_router->go("/local-multi-transfer");
        screen.open({{"devices", devicesOf({a.device(), b.device()})}, {"filePaths", files}});
        QTRY_VERIFY(m_client->activeTransferIdForDevice("127.0.0.2").has_value());
        QTRY_COMPARE(heldByA.size(), 1);
        screen.askCancelPeer(1);
        QCOMPARE(screen.cancelQuestionPeer(), QString("BRAVO"));
        screen.confirmCancelPeer();
        QVERIFY(screen.peer(1).cancelled);
        QTRY_COMPARE(withdrawn.size(), 1);
        QVERIFY(!screen.allFinished());
        heldByA.first()->accept();
        QTRY_COMPARE_WITH_TIMEOUT(m_router->current().view, QString("localComplete"), 15000);
        QCOMPARE(m_router->current().extra.value("deviceName").toString(), QString("ALPHA"));
        QCOMPARE(sha256Of(a.stored("one.bin")), sha256Of(files[0]));

        // Nobody listening: both fail, no completion, "Go Back".
        LocalDevice gone1 = a.device(), gone2 = b.device();
        // The copies keep the address but point to a port where nothing listens, so connecting
        // fails.
        gone1.port = gone2.port = 1;
        MultiLocalTransferScreenModel failing(deps(), screenTimings());
        m_router->go("/local-multi-transfer");
        failing.open({{"devices", devicesOf({gone1, gone2})}, {"filePaths", files}});
        QTRY_VERIFY(failing.allFinished());
        QCOMPARE(failing.doneCount(), 0);
        QCOMPARE(failing.errorMessage(0), QString("Could not connect. Make sure Lumaro is open."));
        // Five times the completion delay of 10 ms, so a completion screen opened by mistake would
        // be there by now.
        QTest::qWait(50);
        QCOMPARE(m_router->current().view, QString("localMultiTransfer"));
    }

    // Minimising opens home and shows the pill with the average progress; a tap on it returns to
    // the transfer screen and removes it.
    void minimiseIntoThePill() {
        MobileReceiver a(QStringLiteral("127.0.0.1"), QStringLiteral("ALPHA"));
        MobileReceiver b(QStringLiteral("127.0.0.2"), QStringLiteral("BRAVO"));
        QTemporaryDir dir;
        const QStringList files{writeFile(dir.filePath("one.bin"), QByteArray(1000, 'o'))};
        LocalSendTimings slow = screenTimings();
        slow.countdownFrom = 100;
        MultiLocalTransferScreenModel screen(deps(), slow);
        m_router->go("/local-multi-transfer");
        screen.open({{"devices", devicesOf({a.device(), b.device()})}, {"filePaths", files}});
        // The receivers do not answer, so the sends stay open and the progress below comes from
        // the test's own calls alone.
        QTRY_VERIFY(screen.running());
        screen.onProgress(0, 0.5, 2.0, 3, 0);
        screen.minimise();
        // The pill is one object for the process, so it has to be hidden again by the end of the
        // test.
        SendProgressOverlay* pill = SendProgressOverlay::instance();
        QCOMPARE(m_router->current().view, QString("shell"));
        QVERIFY(pill->shown() && pill->hasContent());
        // The average over both peers: (0.5 + 0) / 2 = 0.25. Once the second reports 0.5 as well,
        // it is (0.5 + 0.5) / 2 = 0.5.
        QCOMPARE(pill->progress(), 0.25);
        QCOMPARE(pill->initials(), LocalSendRules::initials("ALPHA"));
        screen.onProgress(1, 0.5, 2.0, 3, 0);
        QCOMPARE(pill->progress(), 0.5);
        pill->tap();
        QCOMPARE(m_router->current().view, QString("localMultiTransfer"));
        QVERIFY(!pill->shown() && !screen.minimised());
        // Stops the open sends and waits until the client has let go of them, before the screen
        // and the receivers are destroyed.
        screen.askCancelAll();
        screen.confirmCancelAll();
        QCOMPARE(m_router->current().view, QString("shell"));
        QTRY_COMPARE(m_client->activeSendCount(), 0);
    }

    // No peer within the delay shows "No devices found"; a peer heard later fills the grid;
    // "Rescan" empties it again. Pending files start a send of exactly those files.
    void localModeGridRescanAndPending() {
        DiscoveryIdentity identity{[] { return QStringLiteral("DESK"); }, [] { return 1; },
                                   [] { return QStringLiteral("AA:BB"); },
                                   [] { return QList<QHostAddress>{}; }};
        LocalDiscoveryConfig config;
        // Port 0 lets the system pick a free one, so the test does not clash with a running
        // program.
        config.listenPort = 0;
        config.announcePort = 9;
        LocalDiscoveryService discovery(identity, config);
        // 100 is the delay in milliseconds after which an empty grid counts as "No devices found".
        DesktopLocalModeScreenModel screen({&discovery, nullptr, nullptr, m_router.get(), m_prefs.get()},
                                           100);
        m_router->go("/local-mode");
        screen.open({{"pendingFilePaths", QStringList{"/tmp/a.txt", "/tmp/b.txt"}}});
        QCOMPARE(screen.sendPendingText(), QString("Send 2 files"));
        QVERIFY(!screen.noDevicesFound());
        QTRY_VERIFY(screen.noDevicesFound());
        LocalDevice peer;
        peer.name = "PHONE";
        peer.address = "10.0.0.9";
        peer.fingerprint = QStringLiteral("CC:DD");
        // The signal reaches the screen within the emit, so the count can be checked without
        // polling.
        Q_EMIT discovery.devicesChanged({peer});
        QCOMPARE(screen.deviceCount(), 1);
        screen.rescan();
        QCOMPARE(screen.deviceCount(), 0);
        QVERIFY(!screen.noDevicesFound());
        // The rescan emptied the grid, so the peer has to be heard again before index 0 means a
        // device.
        Q_EMIT discovery.devicesChanged({peer});
        screen.sendPending(0);
        QCOMPARE(m_router->current().view, QString("localTransfer"));
        const QVariantMap extra = m_router->current().extra;
        QCOMPARE(extra.value("filePaths").toStringList(), QStringList({"/tmp/a.txt", "/tmp/b.txt"}));
        QCOMPARE(extra.value("device").value<LocalDevice>().address, QString("10.0.0.9"));
        QVERIFY(!extra.contains("folderPath"));
    }
};

// The moc output is included below because the class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TestLocalSendScreens)
#include "tst_local_send_screens.moc"
