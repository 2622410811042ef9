/*
 * Real requests are sent to a local server, and what the receive-side objects make of them is
 * checked: their state, callbacks, filed files and stored records. An offer runs from the receiver
 * fixture into the offer banner, where accept or decline sets its decision, and the fixture then
 * reads back the result its sender would get. For accepted transfers, uploads drive a session
 * through saving to a receipt and history entries. Callbacks write into sink structs captured by
 * reference, so a sink has to be declared before the overlay that uses it. One preference store
 * serves the whole run, and the keys that decide auto-accept are cleared before each test. Checks
 * that poll let the event loop run; plain checks demand that the effect is already there.
 */
#include "app/receive/incoming_transfer_overlay.h"
#include "app/receive/mobile_receive_stack.h"
#include "app/receive/receive_only_screen_model.h"
#include "app/receive/receive_progress_overlay.h"
#include "app/shell/receive_availability.h"
#include "core/cloud/file_save_service.h"
#include "core/history/history_notifier.h"
#include "core/receive/win_local_server_service.h"
#include "core/settings/preference_keys.h"
#include "core/storage/preference_store.h"

#include "mobile_receive_support.h"
#include "test_support.h"

#include <QTcpServer>

using namespace lumaro;
using namespace lumaro::test;

namespace {

// The content is irrelevant here; the length is what counts. Callers pass the size declared in the
// offer, for example 5 for a photo.jpg offered with 5 bytes.
QByteArray bytes(int n, char c = 'x') {
    return QByteArray(n, c);
}

// Listening on port 0 makes the system pick an unused port. The probe is destroyed on return,
// which closes its socket, so a server can bind the number afterwards; nothing reserves it in
// between.
quint16 freePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// What the offer banner told the rest of the application.
struct OfferSink {
    // Counts banners that asked for a notification, so it separates offers that were shown from
    // offers that waited in the queue or were taken without asking.
    int notified = 0;
    int withdrawn = 0;
    int sounds = 0;
    // Holds the request pointers themselves, so a test can check that the progress view gets the
    // very object the server handed out.
    QList<IncomingTransferRequestPtr> opened;
};

// The callbacks refer to the sink, which must therefore outlive the overlay built from these deps.
// The defaults give a 120 second offer with a one second tick; a countdown test passes smaller
// values to finish quickly.
IncomingTransferOverlay::Deps offerDeps(PreferenceStore* store, OfferSink& sink, int timeoutMs = 120000,
                                        int tickMs = 1000) {
    IncomingTransferOverlay::Deps d;
    d.store = store;
    d.notifyRequest = [&sink](int, const QString&, const QString&) { ++sink.notified; };
    d.cancelNotification = [&sink] { ++sink.withdrawn; };
    d.openProgress = [&sink](const IncomingTransferRequestPtr& r) { sink.opened << r; };
    d.playIncoming = [&sink] { ++sink.sounds; };
    d.timeoutMs = timeoutMs;
    d.tickMs = tickMs;
    return d;
}

// The folders the file-save service files into, and what the session told the user.
struct SaveSink {
    explicit SaveSink(const QString& root) : root(root) {}
    QString root;
    QList<QPair<int, QString>> completions;
    int completeSounds = 0;
    // Matched against the bare file name without its folder. The save callback looks here on each
    // call, so names can be added at any time before the file is saved.
    QSet<QString> failing; // names that cannot be filed

    // Where a filed document or image is expected. The service is given only root/Downloads, and
    // the Lumaro folder below it is part of what the tests verify.
    QString downloads() const { return root + "/Downloads/Lumaro"; }
    QString music() const { return root + "/Music/Lumaro"; }
};

} // namespace

// The receive-only route's logic: the offer banner's queue, timer, withdrawal and auto-accept;
// the progress banner's sessions from acceptance to filed files and history; the port handover
// between the desktop and the mobile-flavour server; and the screen's model. Real servers on
// 127.0.0.1, curl as the sender, real files and stores in temporary folders.
class TestMobileReceive : public QObject {
    Q_OBJECT
    IsolatedHome m_home;

    // Builds a session's surroundings with a real save service writing below the sink's root. The
    // sink must outlive the session, and history may be null, in which case a transfer is received
    // without being recorded.
    MobileReceiveSession::Deps sessionDeps(SaveSink& sink, HistoryNotifier* history,
                                           bool hideHistory = false) {
        // Shared ownership lets the save callback carry the service with it: the callback is
        // copied along with the deps, and the service lives as long as the last copy.
        auto saver = std::make_shared<FileSaveService>(
            *m_prefs, FileSaveService::Folders{sink.root, sink.root + "/Downloads", sink.root + "/Music",
                                               sink.root + "/Documents"});
        MobileReceiveSession::Deps d;
        d.saveFile = [saver, &sink](const QString& path) -> std::optional<FileSaveResult> {
            // An empty result is how a failed save is reported. It is returned before the real
            // service sees the file, so a chosen name fails whatever the state of the disk.
            if (sink.failing.contains(QFileInfo(path).fileName())) return std::nullopt;
            return saver->saveFile(path);
        };
        d.history = history;
        // Captured by value, because the parameter is gone by the time the session asks.
        d.hideHistory = [hideHistory] { return hideHistory; };
        d.notifyComplete = [&sink](int n, const QString& name) { sink.completions << qMakePair(n, name); };
        d.playComplete = [&sink] { ++sink.completeSounds; };
        // Short enough for a quick run, yet not zero: the flush test needs a moment in which a
        // transfer is complete but saving has not begun.
        d.savingDelayMs = 50;
        // The notice after the user's own cancel closes after this time. The test of the sender's
        // cancel waits 250 ms, well beyond it, to show that the other notice does not close the
        // same way.
        d.closeAfterOwnCancelMs = 100;
        return d;
    }

    // Shared by all tests and owned through its QObject parent. Anything a test writes stays for
    // the next one unless init() removes it.
    PreferenceStore* m_prefs = nullptr;

private Q_SLOTS:
    void initTestCase() { m_prefs = new PreferenceStore(m_home.file("prefs.json"), this); }
    // Qt Test calls this before each test function and each data row. Without it, a device
    // remembered or a switch set by one case could change whether the next one shows a banner.
    void init() {
        m_prefs->remove(prefs::autoAcceptKnown.name());
        m_prefs->remove(prefs::knownDevices.name());
    }

    // Offers are shown one at a time in arrival order; each answer reaches its sender.
    void offersWaitTheirTurn() {
        MobileReceiver receiver;
        QVERIFY(receiver.server->start());
        OfferSink sink;
        IncomingTransferOverlay overlay(offerDeps(m_prefs, sink));
        // Stands in for the screen an offer belongs to; the overlay needs a living context object
        // to show an offer.
        QObject screen;
        const auto a = receiver.offer("MAC", {{"a.jpg", 10}});
        const auto b = receiver.offer("PHONE", {{"b.pdf", 20}, {"c.zip", 30}});
        QVERIFY(a && b);
        overlay.show(&screen, a);
        overlay.show(&screen, b);
        QCOMPARE(overlay.state().transferId, a->transferId);
        // The second offer waits silently: it is counted as queued, while the notification and
        // sound counts below stay at one.
        QCOMPARE(overlay.state().queued, 1);
        QCOMPARE(sink.notified, 1);
        QCOMPARE(sink.sounds, 1);

        overlay.decline();
        QVERIFY(!overlay.state().showing); // the next one follows in a later step
        QCOMPARE(receiver.result(a->transferId), QString("declined"));
        // Polled, because the next offer is shown from the event loop and not from within
        // decline().
        QTRY_COMPARE(overlay.state().transferId, b->transferId);
        QCOMPARE(overlay.state().queued, 0);
        QCOMPARE(sink.notified, 2);

        overlay.accept();
        QCOMPARE(receiver.result(b->transferId), QString("accepted"));
        QCOMPARE(sink.opened.size(), 1);
        // Compares pointers, so the progress view must receive the same request that the server
        // tracks, not a copy of it.
        QCOMPARE(sink.opened.first(), b);
        QVERIFY(receiver.server->activeTransferIds().contains(b->transferId));
        QVERIFY(!overlay.state().showing);
        // Without a fingerprint nobody is remembered.
        QVERIFY(m_prefs->getStringList(prefs::knownDevices.name()).value_or(QStringList()).isEmpty());
    }

    // A sender that withdraws takes its banner away; a withdrawn offer in the queue is skipped.
    void withdrawnOffersLeave() {
        MobileReceiver receiver;
        QVERIFY(receiver.server->start());
        OfferSink sink;
        IncomingTransferOverlay overlay(offerDeps(m_prefs, sink));
        QObject screen;
        const auto a = receiver.offer("A", {{"a.txt", 1}});
        const auto b = receiver.offer("B", {{"b.txt", 1}});
        const auto c = receiver.offer("C", {{"c.txt", 1}});
        for (const auto& r : {a, b, c})
            overlay.show(&screen, r);
        QCOMPARE(overlay.state().queued, 2);

        // Withdrawn while still queued behind a, so the banner must not change and no notification
        // needs taking back.
        QCOMPARE(receiver.curl("POST", "/transfer/cancel/" + b->transferId, "").first, 200);
        QCOMPARE(overlay.state().transferId, a->transferId); // not the shown one
        QCOMPARE(receiver.curl("POST", "/transfer/cancel/" + a->transferId, "").first, 200);
        // Only a had put up a notification. The earlier withdrawal of b must not have added to
        // this count, which therefore reaches exactly one.
        QTRY_COMPARE(sink.withdrawn, 1);
        QTRY_COMPARE(overlay.state().transferId, c->transferId);
        QCOMPARE(sink.notified, 2); // a and c; b never showed
        for (const auto& r : {a, b}) {
            // A withdrawal settles the request as declined, for the shown offer and the queued one
            // alike, so neither is left open.
            QCOMPARE(r->decision, std::optional<bool>(false));
            QVERIFY(!receiver.server->pendingOffer(r->transferId)); // forgotten with the withdrawal
        }
    }

    // An unanswered offer counts down and is declined when its time is up.
    void unansweredOfferIsDeclined() {
        MobileReceiver receiver;
        QVERIFY(receiver.server->start());
        OfferSink sink;
        // The offer lasts 2.5 seconds and the countdown is refreshed every 50 ms.
        IncomingTransferOverlay overlay(offerDeps(m_prefs, sink, 2500, 50));
        QObject screen;
        const auto a = receiver.offer("A", {{"a.txt", 1}});
        overlay.show(&screen, a);
        // Seconds are rounded up: 2500 ms reads as 3, and the display drops to 2 once no more than
        // 2000 ms remain.
        QCOMPARE(overlay.state().secondsLeft, 3);
        QCOMPARE(overlay.state().countdownText, QString("3s"));
        QVERIFY(overlay.state().urgent); // ten seconds or fewer
        QTRY_COMPARE(overlay.state().secondsLeft, 2);
        // The limit of 4000 ms leaves a margin over the 2.5 seconds the offer lasts, so a slow
        // machine does not fail the test.
        QTRY_VERIFY_WITH_TIMEOUT(!overlay.state().showing, 4000);
        QCOMPARE(a->decision, std::optional<bool>(false));
        // Running out of time also takes the notification back, just as a withdrawal by the sender
        // does.
        QCOMPARE(sink.withdrawn, 1);
        QCOMPARE(receiver.result(a->transferId), QString("declined"));

        // At 120 seconds the chip is green; from 10 it is red.
        IncomingTransferOverlay full(offerDeps(m_prefs, sink));
        const auto b = receiver.offer("B", {{"b.txt", 1}});
        full.show(&screen, b);
        QCOMPARE(full.state().secondsLeft, 120);
        QVERIFY(!full.state().urgent);
    }

    // Nobody is left to answer an offer whose screen has gone: it is declined, not shown.
    void offerOfAGoneScreenIsDeclined() {
        MobileReceiver receiver;
        QVERIFY(receiver.server->start());
        OfferSink sink;
        IncomingTransferOverlay overlay(offerDeps(m_prefs, sink));
        QObject screen;
        // Held by pointer so that this screen can be destroyed in the middle of the test while its
        // offer is still waiting.
        auto gone = std::make_unique<QObject>();
        const auto a = receiver.offer("A", {{"a.txt", 1}});
        const auto b = receiver.offer("B", {{"b.txt", 1}});
        overlay.show(&screen, a);
        overlay.show(gone.get(), b);
        // This has to come before the decline: b's turn must arrive when its screen no longer
        // exists.
        gone.reset();
        overlay.decline();
        // Polling cannot prove that something does not happen. The wait gives the event loop time
        // for the step that would show the next offer, and then the banner is checked to be still
        // absent.
        QTest::qWait(50);
        QVERIFY(!overlay.state().showing);
        QCOMPARE(receiver.result(b->transferId), QString("declined"));
        const auto c = receiver.offer("C", {{"c.txt", 1}});
        // A null context counts as a screen that is already gone, so the offer is declined at
        // once, with no turn of the event loop.
        overlay.show(nullptr, c);
        QCOMPARE(receiver.result(c->transferId), QString("declined"));

        // The screen goes while its offer is shown: the banner goes with it, the offer declined.
        auto leaving = std::make_unique<QObject>();
        const auto d = receiver.offer("D", {{"d.txt", 1}});
        QVERIFY(d);
        overlay.show(leaving.get(), d);
        QTRY_VERIFY(overlay.state().showing);
        leaving.reset();
        // Checked directly after the screen is destroyed: the banner has to react to the
        // destruction itself and not in some later step.
        QVERIFY(!overlay.state().showing);
        QCOMPARE(receiver.result(d->transferId), QString("declined"));
    }

    // Taken without asking only when the switch is on and the offer's own connection presented
    // the certificate remembered under exactly this name. Name and fingerprint are broadcast for
    // anyone to copy: an offer that only declares them, or presents a certificate of its own,
    // gets the banner.
    void autoAccept_data() {
        // In the text columns "known" stands for the sender identity that the test remembers,
        // "other" for a different identity, and an empty string for nothing declared or presented.
        QTest::addColumn<bool>("switchOn");
        QTest::addColumn<QString>("offerName");
        QTest::addColumn<QString>("declared");
        QTest::addColumn<QString>("presents");
        QTest::addColumn<bool>("banner");
        QTest::newRow("known, proven") << true << "MAC"
                                       << "known"
                                       << "known" << false;
        // The declared fingerprint is not needed: the certificate presented on the connection is
        // enough by itself.
        QTest::newRow("known, proven, nothing declared") << true << "MAC"
                                                         << ""
                                                         << "known" << false;
        QTest::newRow("switch off") << false << "MAC"
                                    << "known"
                                    << "known" << true;
        QTest::newRow("declared only") << true << "MAC"
                                       << "known"
                                       << "" << true;
        QTest::newRow("declared, another certificate") << true << "MAC"
                                                       << "known"
                                                       << "other" << true;
        // A remembered certificate counts only together with its name. The entry is stored for
        // MAC, so the same certificate under MAC2 still has to ask.
        QTest::newRow("other name, the certificate") << true << "MAC2"
                                                     << "known"
                                                     << "known" << true;
    }
    void autoAccept() {
        QFETCH(bool, switchOn);
        QFETCH(QString, offerName);
        QFETCH(QString, declared);
        QFETCH(QString, presents);
        QFETCH(bool, banner);
        MobileReceiver receiver;
        QVERIFY(receiver.server->start());
        m_prefs->setBool(prefs::autoAcceptKnown.name(), switchOn);
        // Remembered in every row, even with the switch off, so that each banner results from the
        // row's own values and not from an empty list.
        AutoAcceptPolicy::addKnownDevice(*m_prefs, "MAC", senderIdentity().fingerprint);
        OfferSink sink;
        IncomingTransferOverlay overlay(offerDeps(m_prefs, sink));
        QObject screen;
        // A null pointer means that the connection presents no certificate at all, which differs
        // from presenting an unknown one.
        const TestIdentity* presented = presents == "known"   ? &senderIdentity()
                                        : presents == "other" ? &testIdentity()
                                                              : nullptr;
        const auto offer =
            receiver.offer(offerName, {{"a.txt", 1}},
                           declared == "known" ? senderIdentity().fingerprint : QString(), presented);
        QVERIFY(offer);
        // Checks the precondition of the test: the proven fingerprint comes from the presented
        // certificate alone. With "known" declared and nothing presented it must be empty.
        QCOMPARE(offer->provenFingerprint, presented ? presented->fingerprint : QString());
        overlay.show(&screen, offer);
        // Either outcome ends the wait, so a wrong one shows up in the next comparison instead of
        // as a timeout.
        QTRY_VERIFY(overlay.state().showing || offer->decision.has_value());
        QCOMPARE(overlay.state().showing, banner);
        if (!banner) {
            QCOMPARE(receiver.result(offer->transferId), QString("accepted"));
            QCOMPARE(sink.opened.size(), 1);
            // An offer taken without asking opens the progress view but raises no notification.
            QCOMPARE(sink.notified, 0);
        } else {
            QCOMPARE(receiver.result(offer->transferId), QString("pending"));
            QVERIFY(sink.opened.isEmpty());
        }
    }

    // Accepting remembers the sender once (name, NUL, fingerprint) by the certificate its
    // connection presented; a sender that proved none is not remembered.
    void acceptRemembersTheSender() {
        MobileReceiver receiver;
        QVERIFY(receiver.server->start());
        OfferSink sink;
        IncomingTransferOverlay overlay(offerDeps(m_prefs, sink));
        QObject screen;
        // The second round repeats the same name and certificate; the list must still hold one
        // entry afterwards.
        for (int i = 0; i < 2; ++i) {
            // The declared AA:BB differs on purpose from the certificate presented. The stored
            // entry must carry the latter's fingerprint, which shows that the declared value is
            // not what gets remembered.
            overlay.show(&screen, receiver.offer("Ann's PC", {{"a.txt", 1}}, "AA:BB", &senderIdentity()));
            overlay.accept();
        }
        // Bob declares a real fingerprint but presents no certificate, so accepting him must add
        // nothing to the list.
        overlay.show(&screen, receiver.offer("Bob", {{"b.txt", 1}}, testIdentity().fingerprint));
        overlay.accept();
        // A second store on the same file reads what was written to disk, so the check does not
        // rest on values held in memory by the first one.
        PreferenceStore reread(m_home.file("prefs.json"));
        const QStringList known = reread.getStringList(prefs::knownDevices.name()).value();
        QCOMPARE(known, QStringList{QString("Ann's PC") + QChar(0) + senderIdentity().fingerprint});
        QVERIFY(AutoAcceptPolicy::isKnownDevice(reread, "Ann's PC", senderIdentity().fingerprint));
        // An empty fingerprint must not match, even under a remembered name; otherwise a sender
        // that proved nothing would pass as known.
        QVERIFY(!AutoAcceptPolicy::isKnownDevice(reread, "Ann's PC", ""));
    }

    // Count, total, first three entries, and the preview's groups in their fixed order.
    void looksOfAnOffer() {
        IncomingTransferRequest r;
        r.senderName = "QUANTUM-CLOAK";
        for (const auto& [name, size] : QList<QPair<QString, qint64>>{{"b.MP4", 1048576},
                                                                      {"a.jpg", 512},
                                                                      {"notes.txt", 2048},
                                                                      {"c.png", 1},
                                                                      {"x.bin", 0},
                                                                      {"z.7z", 100}})
            r.files.append({name, size, ""});
        // Worked out from the request alone, without a server or an overlay. The sizes add up to
        // 1051237 bytes, about 1.003 times 1048576, which is shown as 1.0 MB.
        const IncomingBannerState s = IncomingTransferOverlay::looksOf(r);
        QCOMPARE(s.countKey, QString("nFiles"));
        QCOMPARE(s.fileCount, 6);
        QCOMPARE(s.sizeText, QString("1.0 MB"));
        // One letter from each part of the name, with the hyphen as the separator.
        QCOMPARE(s.initials, QString("QC"));
        QCOMPARE(s.firstEntries.size(), 3);
        QVERIFY(s.hasPreview);
        const auto first = s.firstEntries.first().value<OfferEntryLook>();
        QCOMPARE(first.name, QString("b.MP4"));
        QCOMPARE(first.sizeText, QString("1.0 MB"));
        QCOMPARE(first.color, QColor::fromRgba(0xFF83AEFF));
        QStringList headings;
        // Each heading joins a group's name and count, so one list comparison covers the grouping,
        // the counts and the order.
        for (const QVariant& g : s.groups) {
            const auto group = g.value<OfferGroupLook>();
            headings << QString("%1 · %2").arg(group.englishName.toUpper()).arg(group.count);
        }
        // The order does not follow arrival: b.MP4 comes first in the offer, yet images lead. Its
        // upper-case extension still makes it a video, and x.bin falls into the last group.
        QCOMPARE(headings,
                 (QStringList{"IMAGES · 2", "VIDEOS · 1", "DOCUMENTS · 1", "ARCHIVES · 1", "OTHER · 1"}));
        QCOMPARE(s.groups.first().value<OfferGroupLook>().nameKey, QString("groupImages"));

        IncomingTransferRequest one;
        one.files.append({"a.pdf", 1, ""});
        const auto single = IncomingTransferOverlay::looksOf(one);
        QCOMPARE(single.countKey, QString("oneFile"));
        QVERIFY(!single.hasPreview);
    }

    // Accepted → received → saving → receipt: files filed by kind, temp folder empty, history
    // written, the user told once.
    void receiveFilesThemAndRecordsThem() {
        MobileReceiver receiver;
        QVERIFY(receiver.server->start());
        // Each test files into its own root, so a file left by another test cannot satisfy an
        // existence check.
        SaveSink sink(m_home.file("save1"));
        FileSecureStore secure(m_home.file("secure-h1.json"));
        HistoryNotifier history(secure, *m_prefs, 0);
        ReceiveProgressOverlay overlay(sessionDeps(sink, &history));
        const auto offer = receiver.offer("MAC", {{"photo.jpg", 5}, {"song.mp3", 3}});
        // Accepts the request directly, without the offer banner. The server takes uploads for a
        // transfer only once it is accepted, so this comes before them.
        offer->accept();
        overlay.show(offer);
        QVERIFY(overlay.state().open);
        QCOMPARE(int(overlay.state().phase), int(ReceiveBannerState::Phase::receiving));
        QCOMPARE(overlay.state().totalFiles, 2);
        QList<int> phases;
        // Connected after show(), so the list starts with the first change caused by an upload.
        // Repeated signals within one phase are folded into one entry.
        connect(&overlay, &ReceiveProgressOverlay::stateChanged, this, [&] {
            if (phases.isEmpty() || phases.last() != int(overlay.state().phase))
                phases << int(overlay.state().phase);
        });

        QCOMPARE(receiver.upload(offer->transferId, "photo.jpg", bytes(5)), 200);
        QCOMPARE(receiver.upload(offer->transferId, "song.mp3", bytes(3)), 200);
        QTRY_COMPARE(int(overlay.state().phase), int(ReceiveBannerState::Phase::receipt));
        // 100 % while still receiving, then saving, then the receipt.
        QCOMPARE(phases, (QList<int>{int(ReceiveBannerState::Phase::receiving),
                                     int(ReceiveBannerState::Phase::saving),
                                     int(ReceiveBannerState::Phase::receipt)}));

        const ReceiveBannerState s = overlay.state();
        QCOMPARE(s.receivedCount, 2);
        QCOMPARE(s.progress, 1.0);
        QCOMPARE(s.totalSizeText, QString("8 B"));
        QCOMPARE(s.savedToText, QString("Downloads/Lumaro"));
        QCOMPARE(s.rows.size(), 2);
        // Rows follow the order of the offer, so index 1 is the song.
        QCOMPARE(s.rows[1].value<ReceiptRow>().name, QString("song.mp3"));
        QVERIFY(!s.rows[1].value<ReceiptRow>().failed);
        QVERIFY(QFile::exists(sink.downloads() + "/photo.jpg"));
        QVERIFY(QFile::exists(sink.music() + "/song.mp3"));
        QVERIFY(receiver.stored().isEmpty()); // nothing stays in the temporary folder
        // One entry for the whole transfer with its file count, not one for each file.
        QCOMPARE(sink.completions, (QList<QPair<int, QString>>{{2, "MAC"}}));
        QCOMPARE(sink.completeSounds, 1);

        QTRY_COMPARE(history.items().size(), 2);
        // The song was stored second, so it stands before the photo.
        const TransferItem song = history.items().first(); // newest first
        QCOMPARE(song.fileName, QString("song.mp3"));
        QCOMPARE(song.fileSize, QString("3 B"));
        QCOMPARE(song.fileType, QString("mp3"));
        QCOMPARE(song.mode, HistoryMode::local);
        QCOMPARE(song.status, HistoryStatus::received);
        QCOMPARE(song.senderName, std::optional<QString>("MAC"));

        overlay.dismiss();
        QVERIFY(!overlay.state().open);
        // Dismissing closes the banner at once, while the finished session leaves the list in a
        // later step.
        QTRY_VERIFY(overlay.sessions().isEmpty());
    }

    // A file that cannot be filed is listed as "Save failed" and left out of the history; with
    // history hidden nothing is recorded at all.
    void unfiledFilesAndHiddenHistory_data() {
        QTest::addColumn<bool>("hide");
        // With history shown the one record is a.pdf; b.pdf is made to fail and must not be
        // counted.
        QTest::addColumn<int>("records");
        QTest::newRow("history shown") << false << 1;
        QTest::newRow("history hidden") << true << 0;
    }
    void unfiledFilesAndHiddenHistory() {
        QFETCH(bool, hide);
        QFETCH(int, records);
        MobileReceiver receiver;
        QVERIFY(receiver.server->start());
        // The two rows run in the same home folder, so each gets its own save root and history
        // file; otherwise the second would find the first one's record.
        SaveSink sink(m_home.file(hide ? "save2h" : "save2"));
        sink.failing << "b.pdf";
        FileSecureStore secure(m_home.file(hide ? "secure-h2h.json" : "secure-h2.json"));
        HistoryNotifier history(secure, *m_prefs, 0);
        ReceiveProgressOverlay overlay(sessionDeps(sink, &history, hide));
        const auto offer = receiver.offer("MAC", {{"a.pdf", 4}, {"b.pdf", 4}});
        offer->accept();
        overlay.show(offer);
        QCOMPARE(receiver.upload(offer->transferId, "a.pdf", bytes(4)), 200);
        QCOMPARE(receiver.upload(offer->transferId, "b.pdf", bytes(4)), 200);
        // A failed file does not hold up the transfer: the receipt still comes, with the failure
        // marked on its row.
        QTRY_COMPARE(int(overlay.state().phase), int(ReceiveBannerState::Phase::receipt));
        const auto failed = overlay.state().rows[1].value<ReceiptRow>();
        QVERIFY(failed.failed);
        QCOMPARE(failed.error, QString("Save failed"));
        QCOMPARE(failed.name, QString("b.pdf"));
        // Gives a late write time to arrive, so that an unwanted record would be counted too.
        QTest::qWait(50);
        QCOMPARE(int(history.items().size()), records);
    }

    // The user's cancel ends this transfer only, keeps the file already stored, and the notice
    // goes by itself; another transfer goes on unseen and files its files when it ends.
    void cancellingEndsOnlyThisTransfer() {
        MobileReceiver receiver;
        QVERIFY(receiver.server->start());
        SaveSink sink(m_home.file("save3"));
        ReceiveProgressOverlay overlay(sessionDeps(sink, nullptr));
        const auto first = receiver.offer("A", {{"one.txt", 3}});
        const auto second = receiver.offer("B", {{"kept.png", 4}, {"never.png", 4}});
        first->accept();
        second->accept();
        overlay.show(first);
        // From here the banner belongs to the second transfer, which is therefore the one that
        // cancelTransfer() ends. The first keeps its session in the background.
        overlay.show(second); // replaces the banner, not the transfer
        QCOMPARE(overlay.state().transferId, second->transferId);
        QCOMPARE(receiver.upload(second->transferId, "kept.png", bytes(4)), 200);

        overlay.cancelTransfer();
        QTRY_COMPARE(int(overlay.state().phase), int(ReceiveBannerState::Phase::cancelled));
        QCOMPARE(overlay.state().cancelledTextKey, QString("youCancelledTransfer"));
        QTRY_VERIFY(!overlay.state().open);
        QVERIFY(QFile::exists(sink.downloads() + "/kept.png"));
        // After the cancel the server no longer accepts files for this transfer, even one named in
        // its offer.
        QCOMPARE(receiver.upload(second->transferId, "never.png", bytes(4)), 404);
        QCOMPARE(receiver.server->activeTransferIds(), QStringList{first->transferId});

        QCOMPARE(receiver.upload(first->transferId, "one.txt", bytes(3)), 200);
        // Only A is reported as complete. The cancelled transfer kept a file but must not announce
        // a completion.
        QTRY_COMPARE(sink.completions.size(), 1);
        QCOMPARE(sink.completions.first(), qMakePair(1, QString("A")));
        QVERIFY(QFile::exists(sink.downloads() + "/one.txt"));
        QTRY_VERIFY(overlay.sessions().isEmpty());
        QVERIFY(receiver.stored().isEmpty());
    }

    // The sender's cancel stays on screen until dismissed, and says who stopped.
    void senderCancelIsShownUntilDismissed() {
        MobileReceiver receiver;
        QVERIFY(receiver.server->start());
        SaveSink sink(m_home.file("save4"));
        ReceiveProgressOverlay overlay(sessionDeps(sink, nullptr));
        const auto offer = receiver.offer("A", {{"a.txt", 3}});
        offer->accept();
        overlay.show(offer);
        // The same request that withdraws an unanswered offer ends a running transfer once the
        // offer has been accepted.
        QCOMPARE(receiver.curl("POST", "/transfer/cancel/" + offer->transferId, "").first, 200);
        QTRY_COMPARE(overlay.state().cancelledTextKey, QString("senderCancelledTransfer"));
        QTest::qWait(250);
        QVERIFY(overlay.state().open);
        overlay.dismiss();
        QVERIFY(!overlay.state().open);
    }

    // Before the server stops (leaving the screen, quitting) what arrived is filed at once.
    void flushFilesWhatArrived() {
        MobileReceiver receiver;
        QVERIFY(receiver.server->start());
        SaveSink sink(m_home.file("save5"));
        ReceiveProgressOverlay overlay(sessionDeps(sink, nullptr));
        // One of the two files will arrive, so this transfer is still incomplete when flush() is
        // called.
        const auto half = receiver.offer("A", {{"got.txt", 3}, {"missing.txt", 3}});
        const auto whole = receiver.offer("B", {{"all.txt", 2}});
        half->accept();
        whole->accept();
        overlay.show(half);
        overlay.show(whole);
        QCOMPARE(receiver.upload(half->transferId, "got.txt", bytes(3)), 200);
        QCOMPARE(receiver.upload(whole->transferId, "all.txt", bytes(2)), 200);
        // The banner shows the transfer passed to show() last, which is the complete one; the
        // half-finished one runs behind it.
        QTRY_COMPARE(overlay.state().percentText, QString("100%")); // complete, not yet saving
        // Must come before the server stops. It works without waiting for the saving delay, which
        // is why the checks below do not poll.
        overlay.flush();
        receiver.server->stop();
        QCOMPARE(int(overlay.state().phase), int(ReceiveBannerState::Phase::receipt));
        QVERIFY(QFile::exists(sink.downloads() + "/got.txt"));
        QVERIFY(QFile::exists(sink.downloads() + "/all.txt"));
        // Only the complete transfer is announced. The partial one has its single file filed
        // without a completion notice.
        QCOMPARE(sink.completions, (QList<QPair<int, QString>>{{1, "B"}}));
        QVERIFY(QDir(receiver.folder()).entryList(QDir::Files).isEmpty());
    }

    // Figures of a running transfer.
    void progressFigures() {
        // Zero seconds means that there is no estimate, hence the dash. Longer times are split
        // into minutes: 125 is 2 times 60 plus 5.
        QCOMPARE(ReceiveProgressOverlay::etaText(0), QString("—"));
        QCOMPARE(ReceiveProgressOverlay::etaText(42), QString("42s"));
        QCOMPARE(ReceiveProgressOverlay::etaText(125), QString("2m 5s"));
        IncomingTransferRequest r;
        r.transferId = "t";
        r.senderName = "A";
        r.files = {{"a.bin", 0, ""}, {"b.bin", 0, ""}};
        // No server and empty deps: the progress handler is called directly, so the figures can be
        // checked without a transfer.
        MobileReceiveSession session(r, nullptr, {});
        // A total of zero bytes must not lead to a division, and 5 in the third place exceeds the
        // two files, so the shown file number is capped at 2.
        ReceiveProgress p{0, 0, 5, 2, "b.bin", "t"};
        session._onProgress(p);
        QCOMPARE(session.state().progress, 0.0); // no total: no fraction
        QCOMPARE(session.state().fileNumber, 2); // never past the last file
        QCOMPARE(session.state().etaText, QString("—"));
        // Speed needs some elapsed time between reports; this wait provides it.
        QTest::qWait(50);
        // 1 % in about 50 ms: some five seconds left.
        session._onProgress({1048576, 100 * 1048576, 0, 2, "a.bin", "t"});
        QCOMPARE(session.state().percentText, QString("1%"));
        // Only the unit is compared, since the number depends on how long the wait really took.
        QVERIFY(session.state().speedText.endsWith(" MB/s"));
        QVERIFY(session.state().etaText != QString("—"));
        QCOMPARE(session.state().bytesText, QString("1.0 MB / 100.0 MB"));
    }

    // While the mobile-flavour stack runs, the desktop server lends it the port and stops
    // announcing, without calling the port blocked; it serves again once the stack lets go.
    void portIsHandedOverAndBack() {
        const quint16 port = freePort();
        MobileReceiver mobile(port);
        // Used only for its identity, which the desktop server needs; its own server is not
        // started in this test.
        MobileReceiver desktopIdentity;
        PreferenceStore desktopPrefs(m_home.file("prefs-desktop.json"));
        WinLocalServerService::Options options;
        options.port = port;
        options.address = QHostAddress::LocalHost;
        WinLocalServerService desktop(*desktopIdentity.identity, desktopPrefs, options);
        // Each call is recorded in order, so the last entry tells whether the desktop is being
        // announced at that moment.
        QList<bool> desktopAnnouncing, mobileAnnouncing;
        ReceiveAvailability desktopAvailability({[&] { return desktop.start(); }, [&] { desktop.stop(); },
                                                 [&] { return desktop.lastError(); }, [&] { return port; },
                                                 [&](bool on) { desktopAnnouncing << on; }},
                                                100);
        desktopAvailability.shellCreated();
        QVERIFY(desktop.isRunning());

        int discoveryStarts = 0, discoveryStops = 0;
        MobileReceiveStack::Deps deps;
        deps.server = mobile.server.get();
        deps.startDiscovery = [&](std::function<void(bool)> done) {
            ++discoveryStarts;
            // Reports success from the event loop, after acquire() has returned, so the stack also
            // has to cope with a late answer.
            QTimer::singleShot(0, [done] { done(true); });
        };
        deps.stopDiscovery = [&] { ++discoveryStops; };
        deps.setAnnouncing = [&](bool on) { mobileAnnouncing << on; };
        // These two callbacks are the only link between the stack and the desktop side: one frees
        // the port before the stack's server starts, the other returns it.
        deps.handOver = [&] { desktopAvailability.handOver(); };
        deps.takeBack = [&] { desktopAvailability.takeBack(); };
        deps.retryMs = 100;
        MobileReceiveStack stack(deps);

        // The first round lets go by calling release(), the second by destroying the holder.
        // Running twice also shows that the port can be lent again after it came back.
        for (int round = 0; round < 2; ++round) {
            auto holder = std::make_unique<QObject>();
            stack.acquire(holder.get());
            // No polling here: the desktop server has to be stopped by the time acquire() returns,
            // because both servers use the same port number.
            QVERIFY(!desktop.isRunning());
            QTRY_VERIFY(stack.serving());
            QCOMPARE(mobile.server->port(), port);
            QVERIFY(!desktopAvailability.blocked());
            QVERIFY(!stack.blocked());
            QCOMPARE(desktopAnnouncing.last(), false);
            // An offer to the port reaches the mobile-flavour server.
            QVERIFY(mobile.offer("PEER", {{"a.txt", 1}}));
            // The shell coming and going meanwhile does not take the port back.
            desktopAvailability.shellDisposed();
            desktopAvailability.shellCreated();
            // Longer than two of the 100 ms intervals given to both sides, so a timed attempt to
            // take the port back would show up in the next checks.
            QTest::qWait(250);
            QVERIFY(!desktop.isRunning());
            QVERIFY(stack.serving());

            if (round == 0)
                stack.release(holder.get());
            else
                holder.reset(); // a screen destroyed without a word lets go too
            // Checked without waiting: the mobile-flavour server must be down before the desktop
            // one can bind the same port again.
            QVERIFY(!mobile.server->isRunning());
            QVERIFY(desktop.isRunning());
            QCOMPARE(desktop.port(), port);
            QCOMPARE(desktopAnnouncing.last(), true);
            QVERIFY(!desktopAvailability.blocked());
        }
        QCOMPARE(discoveryStarts, 2);
        QCOMPARE(discoveryStops, 2);
        QVERIFY(mobileAnnouncing.isEmpty()); // nothing was ever in the way
        desktopAvailability.shellDisposed();
    }

    // Another program on the port: the stack says so, announces nothing, and recovers.
    void portTakenByAnotherProgram() {
        QTcpServer blocker;
        QVERIFY(blocker.listen(QHostAddress::LocalHost, 0));
        const quint16 port = blocker.serverPort();
        MobileReceiver mobile(port);
        QList<bool> announcing;
        int handOvers = 0, takeBacks = 0;
        MobileReceiveStack::Deps deps;
        deps.server = mobile.server.get();
        // No discovery callbacks are set in this test, so the stack must be able to serve without
        // them.
        deps.setAnnouncing = [&](bool on) { announcing << on; };
        deps.handOver = [&] { ++handOvers; };
        deps.takeBack = [&] { ++takeBacks; };
        deps.retryMs = 100;
        MobileReceiveStack stack(deps);
        QObject holder;
        stack.acquire(&holder);
        // The first attempt to listen happens inside acquire(), so the blocked state is known at
        // once.
        QVERIFY(stack.blocked());
        // The wanted port is reported even though the stack could not bind it.
        QCOMPARE(stack.port(), int(port));
        QCOMPARE(announcing, QList<bool>{false});
        blocker.close();
        // Nothing tells the stack that the port is free; its retry every 100 ms finds out.
        QTRY_VERIFY(stack.serving());
        QVERIFY(!stack.blocked());
        QCOMPARE(announcing, (QList<bool>{false, true}));
        stack.release(&holder);
        // Once for each acquire and release, however many retries lie between them.
        QCOMPARE(handOvers, 1);
        QCOMPARE(takeBacks, 1);
    }

    // The screen: "Starting..." until the server runs, offers to the banner with the screen as
    // their context, and a count of completed transfers.
    void screenModelFollowsTheStack() {
        MobileReceiver mobile;
        MobileReceiveStack::Deps deps;
        deps.server = mobile.server.get();
        bool discoveryUp = false;
        // Keeps the discovery callback instead of answering it, so the test decides when discovery
        // is up and can look at the state before that.
        std::function<void(bool)> pending;
        deps.startDiscovery = [&](std::function<void(bool)> done) { pending = done; };
        deps.stopDiscovery = [&] { discoveryUp = false; };
        MobileReceiveStack stack(deps);
        OfferSink sink;
        // There is no progress overlay here, so the model's count of received transfers cannot
        // depend on files being filed.
        IncomingTransferOverlay offers(offerDeps(m_prefs, sink));
        m_prefs->setString("lumaro_device_name", "Studio-PC");
        ReceiveOnlyScreenModel model(&stack, &offers, m_prefs);
        QCOMPARE(model.statusKey(), QString("startingEllipsis"));
        model.start();
        QCOMPARE(model.deviceName(), QString("Studio-PC"));
        QCOMPARE(model.initials(), QString("SP"));
        QVERIFY(model.ready());
        // The server is already running, but the status stays on starting until discovery has
        // answered as well.
        QCOMPARE(model.statusKey(), QString("startingEllipsis"));
        QVERIFY(!model.broadcasting());
        discoveryUp = true;
        pending(true);
        QVERIFY(model.broadcasting());
        QCOMPARE(model.statusKey(), QString("waitingForSenders"));

        const auto offer = mobile.offer("MAC", {{"a.txt", 2}});
        // The test does not call show() itself; the offer has to travel from the server through
        // the model to the banner.
        QTRY_COMPARE(offers.state().transferId, offer->transferId);
        offers.accept();
        // Empty while nothing has been received: accepting an offer does not count, only the
        // completed upload does.
        QCOMPARE(model.receivedKey(), QString());
        QCOMPARE(mobile.upload(offer->transferId, "a.txt", bytes(2)), 200);
        QTRY_COMPARE(model.receivedCount(), 1);
        QCOMPARE(model.receivedKey(), QString("oneFileReceived"));

        // The model was the stack's only holder, so stopping it must take down the server and
        // discovery, both checked at once.
        model.stop();
        QVERIFY(!stack.active());
        QVERIFY(!mobile.server->isRunning());
        QVERIFY(!discoveryUp);
    }
};

// Supplies a main() with an application object, which the timers and polling checks need, and runs
// each private slot as a test. The moc output is included below because the Q_OBJECT class is
// defined in a source file and not in a header.
QTEST_MAIN(TestMobileReceive)
#include "tst_mobile_receive.moc"
