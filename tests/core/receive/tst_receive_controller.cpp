/*
 * Checks how WinReceiveNotifier moves between idle, pendingRequest, receiving and done, and what
 * its state shows in each phase. A RealPeer supplies the controller together with a server; most
 * tests call the controller's event methods directly with a hand-made offer, while a few let
 * offers or cancels travel over real connections. An offer is taken only in idle, accept() leads
 * from pendingRequest to receiving, and after done a reset() is needed before the next offer is
 * shown. Events that do not fit the current phase or transfer must leave the state as it was. The
 * last tests cover static helpers that turn numbers and MIME types into texts, icons and colours.
 */
#include "../send/send_test_support.h"
#include "core/send/win_transfer_request_service.h"
#include "core/transfer/win_receive_notifier.h"
#include "test_support.h"

#include <QSignalSpy>
#include <QTest>

// Lets a QVariant carry this type, which the test rows holding a QList of it need. It must stand
// outside any namespace and ahead of the first use.
Q_DECLARE_METATYPE(lumaro::TransferFileInfo)

using namespace lumaro;
using namespace lumaro::test;

namespace {

// Builds an offer that goes straight to the controller and is not among the server's pending
// offers. Tests keep the shared pointer to watch its decision. Address and fingerprint are filled
// in because a remote cancel is sent to that address and pinned to that fingerprint.
WinIncomingTransferRequestPtr offerOf(const QList<TransferFileInfo>& files, const QString& id = "id-1") {
    auto r = std::make_shared<WinIncomingTransferRequest>();
    r->transferId = id;
    r->senderName = "PRIME-OTTER";
    r->senderColor = 2;
    r->files = files;
    r->senderAddress = "127.0.0.1";
    r->senderFingerprint = testIdentity().fingerprint;
    return r;
}

// 4000 bytes in total, the figure the acceptance and progress checks rely on.
const QList<TransferFileInfo> kTwoFiles{{"a.jpg", 1000, "image/jpeg"},
                                        {"b.bin", 3000, "application/octet-stream"}};

} // namespace

// Qt Test runs the slots in this order and calls a slot ending in _data first to fill the rows of
// its namesake. Tests that need a controller build their own RealPeer, so no phase carries over
// from one to the next.
class TestReceiveController : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void offerOnlyWhileIdle();
    void waitingOffersShownLightestFirst();
    void acceptRegistersTheTransfer();
    void acceptAfterWithdrawalEnds();
    void declineInEachPhase();
    void progressOnlyWhileReceiving();
    void completionMessages_data();
    void completionMessages();
    void cancellationRules_data();
    void cancellationRules();
    void remoteCancelOnlyForThePendingOffer();
    void disposedControllerIgnoresEvents();
    void senderWithdrawalOverTheWire();
    void remoteCancelReachesThePinnedSender();
    void timeLeftText_data();
    void timeLeftText();
    void overlayTexts();
    void entryVisuals_data();
    void entryVisuals();

private:
    // Held as a member so that the isolated home lasts through all tests and not just through
    // initTestCase().
    std::unique_ptr<IsolatedHome> m_home;
};

void TestReceiveController::initTestCase() {
    m_home = std::make_unique<IsolatedHome>();
    testIdentity();
}

void TestReceiveController::offerOnlyWhileIdle() {
    RealPeer peer;
    WinReceiveNotifier& c = *peer.receiver;
    QSignalSpy changes(&c, &WinReceiveNotifier::stateChanged);
    auto first = offerOf(kTwoFiles, "id-1");
    first->transferKind = QStringLiteral("folder");
    c._onRequest(first);
    QCOMPARE(c.state().phase, WinReceivePhase::pendingRequest);
    // Compares pointers: the state must hold this very offer, not an equal one.
    QCOMPARE(c.state().request, first);
    QVERIFY(c.state().isFolder);
    QCOMPARE(c.state().totalFiles, 1); // idle values until accepted
    QCOMPARE(changes.size(), 1);

    c._onRequest(offerOf(kTwoFiles, "id-2")); // a second offer while one is pending
    QCOMPARE(c.state().request, first);
    c.accept();
    c._onRequest(offerOf(kTwoFiles, "id-3")); // … or receiving
    QCOMPARE(c.state().request, first);
    // One change for the first offer and one for accept(). The two ignored offers raised no
    // signal.
    QCOMPARE(changes.size(), 2);

    // Everything goes back to the defaults, including the folder flag, which would otherwise leak
    // into the next offer.
    c.reset();
    QCOMPARE(c.state(), WinReceiveState{});
    auto other = offerOf(kTwoFiles, "id-4");
    c._onRequest(other);
    QCOMPARE(c.state().request, other);
    QVERIFY(!c.state().isFolder);
}

// Offers that arrive while another is shown wait in the server; each time the controller is free
// again it shows the oldest waiting offer of the address with the fewest waiting, so a crowd of
// offers from one host does not keep another sender's offer unseen.
void TestReceiveController::waitingOffersShownLightestFirst() {
    RealPeer peer;
    WinReceiveNotifier& c = *peer.receiver;
    // The text is plain ASCII, so its length in characters is also the byte count that
    // Content-Length needs.
    const QString body = R"({"senderName":"S","files":[{"name":"a","size":1,"type":""}]})";
    const QString offer =
        QStringLiteral("POST /transfer/request HTTP/1.1\r\nContent-Type: application/json\r\n"
                       "Content-Length: %1\r\nConnection: close\r\n\r\n%2")
            .arg(body.size())
            .arg(body);
    QJsonArray steps;
    // Loopback addresses that differ, so the server counts them as two senders: four offers from
    // the first and one from the second.
    const QStringList sources{"127.0.0.2", "127.0.0.2", "127.0.0.2", "127.0.0.2", "127.0.0.3"};
    // Each offer's answer is read before the next connection opens, which fixes the order of
    // arrival that the final comparison depends on.
    for (int i = 0; i < sources.size(); ++i)
        steps << openConnection(i, sources[i]) << send(offer, i) << readAnswer(i);
    QCOMPARE(runWire(peer.server->port(), steps).size(), sources.size());
    QTRY_COMPARE(peer.server->pendingOffers().size(), 5);
    const QList<WinIncomingTransferRequestPtr> offers = peer.server->pendingOffers();
    QTRY_COMPARE(c.state().request, offers[0]); // free when the first came

    QStringList shown{offers[0]->transferId};
    // decline() alone only reaches done. It is reset() that makes the controller free, and the
    // next waiting offer then arrives through the event loop, hence the waiting comparison.
    for (int i = 0; i < 4; ++i) {
        c.decline();
        c.reset();
        QTRY_COMPARE(c.state().phase, WinReceivePhase::pendingRequest);
        shown << c.state().request->transferId;
    }
    // 127.0.0.3 holds one, 127.0.0.2 three: its offer goes first, then theirs in arrival order.
    QCOMPARE(shown, (QStringList{offers[0]->transferId, offers[4]->transferId, offers[1]->transferId,
                                 offers[2]->transferId, offers[3]->transferId}));
    c.decline();
    c.reset();
    // Leaves time for an offer that was wrongly kept to show up again before idle is checked.
    QTest::qWait(50);
    QCOMPARE(c.state().phase, WinReceivePhase::idle); // every offer answered, none shown twice
}

void TestReceiveController::acceptRegistersTheTransfer() {
    RealPeer peer;
    WinReceiveNotifier& c = *peer.receiver;
    c.accept(); // nothing pending: nothing happens
    QCOMPARE(c.state().phase, WinReceivePhase::idle);

    auto offer = offerOf(kTwoFiles);
    offer->transferKind = QStringLiteral("folder");
    c._onRequest(offer);
    c.accept();
    // The decision is unset until the user answers, so this tells an accepted offer apart from one
    // still waiting.
    QCOMPARE(offer->decision, std::optional<bool>(true));
    QCOMPARE(peer.server->activeTransferIds(), QStringList{"id-1"});
    const WinReceiveState& s = c.state();
    QCOMPARE(s.phase, WinReceivePhase::receiving);
    QCOMPARE(s.request, offer);
    // 1000 + 3000 bytes, summed from the offer before anything has arrived. The file name shown at
    // this point is that of the first entry.
    QCOMPARE(s.totalBytes, 4000);
    QCOMPARE(s.totalFiles, 2);
    QCOMPARE(s.fileName, QString("a.jpg"));
    QVERIFY(s.isFolder);
    QCOMPARE(s.bytesReceived, 0);
    QCOMPARE(s.progress, 0.0);

    c.accept(); // only once
    QCOMPARE(peer.server->activeTransferIds(), QStringList{"id-1"});

    c.reset();
    // An offer without files has no first entry to take a name from; the name must stay empty.
    auto empty = offerOf({}, "id-empty");
    c._onRequest(empty);
    c.accept();
    QCOMPARE(c.state().fileName, QString());
    QCOMPARE(c.state().totalFiles, 0);
}

// The sender withdrew the offer just before the click: the click must not leave the controller
// receiving a transfer that will never come.
void TestReceiveController::acceptAfterWithdrawalEnds() {
    RealPeer peer;
    WinReceiveNotifier& c = *peer.receiver;
    auto offer = offerOf(kTwoFiles);
    c._onRequest(offer);
    // This answers the offer behind the controller's back, which still shows it as pending.
    // accept() therefore has to respect the decision already made, end in done, and register
    // nothing with the server.
    offer->decline(); // what the server's cancel handler does
    c.accept();
    QCOMPARE(c.state().phase, WinReceivePhase::done);
    QCOMPARE(c.state().messageText(), QString("Transfer cancelled by sender."));
    QVERIFY(peer.server->activeTransferIds().isEmpty());
}

void TestReceiveController::declineInEachPhase() {
    RealPeer peer;
    WinReceiveNotifier& c = *peer.receiver;
    c.decline(); // no request: nothing
    QCOMPARE(c.state().phase, WinReceivePhase::idle);

    auto pending = offerOf(kTwoFiles, "id-p");
    c._onRequest(pending);
    c.decline();
    QCOMPARE(pending->decision, std::optional<bool>(false));
    QCOMPARE(c.state().phase, WinReceivePhase::done);
    QCOMPARE(c.state().messageText(), QString("Transfer declined."));
    QVERIFY(!c.state().success);
    // The finished state lets go of the offer, so its details are no longer available through the
    // state.
    QVERIFY(!c.state().hasRequest());

    c.reset();
    auto running = offerOf(kTwoFiles, "id-r");
    c._onRequest(running);
    c.accept();
    QCOMPARE(peer.server->activeTransferIds(), QStringList{"id-r"});
    // Declining while receiving stops the running transfer: the server drops it from its active
    // ones, yet the user sees the same message as for an offer turned down.
    c.decline();
    QCOMPARE(running->decision, std::optional<bool>(true)); // an accepted offer stays accepted
    QVERIFY(peer.server->activeTransferIds().isEmpty());
    QCOMPARE(c.state().messageText(), QString("Transfer declined."));
}

void TestReceiveController::progressOnlyWhileReceiving() {
    RealPeer peer;
    WinReceiveNotifier& c = *peer.receiver;
    // The values are bytes received, total bytes, file index, number of files, file name and
    // transfer id. The id matches the default of offerOf(), so only the phase can cause the first
    // two calls to be ignored.
    const ReceiveProgress p{2000, 4000, 1, 2, "b.bin", "id-1"};
    c._onProgress(p);
    QCOMPARE(c.state().phase, WinReceivePhase::idle);
    auto offer = offerOf(kTwoFiles);
    offer->transferKind = QStringLiteral("folder");
    c._onRequest(offer);
    c._onProgress(p);
    QCOMPARE(c.state().phase, WinReceivePhase::pendingRequest);
    QCOMPARE(c.state().bytesReceived, 0);

    c.accept();
    // Guarantees a measurable time since accept(), on which the speed limit below is based.
    QTest::qWait(20);
    c._onProgress(p);
    const WinReceiveState& s = c.state();
    QCOMPARE(s.phase, WinReceivePhase::receiving);
    QCOMPARE(s.request, offer);
    QVERIFY(s.isFolder);
    QCOMPARE(s.bytesReceived, 2000);
    QCOMPARE(s.totalBytes, 4000);
    QCOMPARE(s.fileIndex, 1);
    QCOMPARE(s.totalFiles, 2);
    QCOMPARE(s.fileName, QString("b.bin"));
    QCOMPARE(s.progress, 0.5);
    QVERIFY(s.speed > 0);
    // 2000 bytes in no less than 20 ms is at most 100000 bytes per second, about 0.095 MB/s. The
    // tiny addition allows for floating-point rounding.
    QVERIFY(s.speed < 2000.0 / 0.02 / 1048576.0 + 1e-9);

    // A total of zero must give zero progress instead of a division by zero, while the byte count
    // is still taken over.
    c._onProgress({5, 0, 0, 2, "b.bin", "id-1"}); // no total: no progress
    QCOMPARE(c.state().progress, 0.0);
    // Progress of another transfer is dropped, so the 5 bytes from the call before remain.
    c._onProgress({9999, 9999, 0, 2, "x", "another-transfer"});
    QCOMPARE(c.state().bytesReceived, 5);
}

// The rows fix the order of precedence: a single text file counts as text even in a folder offer,
// then the folder flag decides, and only then the number of files. Two texts are plain files.
void TestReceiveController::completionMessages_data() {
    QTest::addColumn<QList<TransferFileInfo>>("files");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QString>("message");
    const TransferFileInfo text{"note.txt", 7, "text/plain"};
    const TransferFileInfo file{"a.jpg", 10, "image/jpeg"};
    QTest::newRow("text") << QList<TransferFileInfo>{text} << false << "Text received successfully.";
    QTest::newRow("text in a folder offer")
        << QList<TransferFileInfo>{text} << true << "Text received successfully.";
    QTest::newRow("folder") << QList<TransferFileInfo>{file, file} << true << "Folder received successfully.";
    QTest::newRow("one file") << QList<TransferFileInfo>{file} << false << "File received successfully.";
    QTest::newRow("two texts") << QList<TransferFileInfo>{text, text} << false
                               << "Files received successfully.";
}

void TestReceiveController::completionMessages() {
    QFETCH(QList<TransferFileInfo>, files);
    QFETCH(bool, folder);
    QFETCH(QString, message);
    RealPeer peer;
    WinReceiveNotifier& c = *peer.receiver;
    auto offer = offerOf(files);
    if (folder) offer->transferKind = QStringLiteral("folder");
    c._onRequest(offer);
    c.accept();
    // Gives the elapsed time checked below a known lower bound.
    QTest::qWait(30);
    // Two saved paths are reported whatever the row offers, and the state shows the first. The
    // paths are only text here; nothing is read from them.
    c._onComplete({files, {"/save/first", "/save/second"}, "id-1"});
    const WinReceiveState& s = c.state();
    QCOMPARE(s.phase, WinReceivePhase::done);
    QVERIFY(s.success);
    QCOMPARE(s.messageText(), message);
    QCOMPARE(s.savedPathText(), QString("/save/first"));
    QVERIFY(!s.hasRequest());
    QVERIFY(s.elapsedMs >= 30);

    // A completion of no transfer under way changes nothing: the controller still takes offers.
    c.reset();
    // Without any offer there is no transfer to complete, so the controller has to stay idle and
    // not jump to done.
    c._onComplete({files, {}, "id-other"});
    QCOMPARE(c.state().phase, WinReceivePhase::idle);
    c._onRequest(offerOf(files));
    QCOMPARE(c.state().phase, WinReceivePhase::pendingRequest);
}

void TestReceiveController::cancellationRules_data() {
    QTest::addColumn<int>("phase");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("message"); // empty: the event is ignored
    // Phases are stored as int so that the rows need no metatype for the enum.
    const int pending = int(WinReceivePhase::pendingRequest);
    const int receiving = int(WinReceivePhase::receiving);
    QTest::newRow("pending, sender") << pending << "sender_cancel"
                                     << "Transfer cancelled by sender.";
    QTest::newRow("receiving, sender") << receiving << "sender_cancel"
                                       << "Transfer cancelled by sender.";
    QTest::newRow("receiving, too large") << receiving << "file_too_large"
                                          << "File too large. Transfer rejected.";
    QTest::newRow("receiving, not saved here")
        << receiving << "save_failed"
        << "Transfer failed. A file could not be saved on this device.";
    QTest::newRow("idle") << int(WinReceivePhase::idle) << "sender_cancel"
                          << "";
    // The transfer has already ended here, so a late event must not replace the message the user
    // is reading.
    QTest::newRow("done") << int(WinReceivePhase::done) << "file_too_large"
                          << "";
}

void TestReceiveController::cancellationRules() {
    QFETCH(int, phase);
    QFETCH(QString, reason);
    QFETCH(QString, message);
    RealPeer peer;
    WinReceiveNotifier& c = *peer.receiver;
    // Leads the controller to the wanted phase by the normal route: receiving and done both start
    // from a pending offer, and done is reached by declining it.
    if (phase != int(WinReceivePhase::idle)) c._onRequest(offerOf(kTwoFiles));
    if (phase == int(WinReceivePhase::receiving)) c.accept();
    if (phase == int(WinReceivePhase::done)) c.decline();
    // A copy taken before the event, so that an ignored event can be checked against the whole
    // state and not just the phase.
    const WinReceiveState before = c.state();
    c._onCancelled({reason, "id-1", {}});
    if (message.isEmpty()) {
        QCOMPARE(c.state(), before);
        return;
    }
    QCOMPARE(c.state().phase, WinReceivePhase::done);
    QCOMPARE(c.state().messageText(), message);
    QVERIFY(!c.state().success);
}

void TestReceiveController::remoteCancelOnlyForThePendingOffer() {
    RealPeer peer;
    WinReceiveNotifier& c = *peer.receiver;
    c._onRequest(offerOf(kTwoFiles, "id-1"));
    // A withdrawal of some other offer must not close the one on screen.
    c._onRemoteCancel("id-2");
    QCOMPARE(c.state().phase, WinReceivePhase::pendingRequest);
    c._onRemoteCancel("id-1");
    QCOMPARE(c.state().phase, WinReceivePhase::done);
    QCOMPARE(c.state().messageText(), QString("Transfer cancelled by sender."));

    c.reset();
    c._onRequest(offerOf(kTwoFiles, "id-3"));
    c.accept();
    c._onRemoteCancel("id-3"); // receiving: the transfer's own cancel event decides
    QCOMPARE(c.state().phase, WinReceivePhase::receiving);
}

void TestReceiveController::disposedControllerIgnoresEvents() {
    RealPeer peer;
    WinReceiveNotifier& c = *peer.receiver;
    // Events may still come in after dispose(), while the object exists; this one must not bring
    // it out of idle.
    c.dispose();
    c._onRequest(offerOf(kTwoFiles));
    QCOMPARE(c.state().phase, WinReceivePhase::idle);
}

// A real sender offers, then gives up: the controller hears the withdrawal from the server.
void TestReceiveController::senderWithdrawalOverTheWire() {
    RealPeer peer;
    WinReceiveNotifier& c = *peer.receiver;
    WinTransferRequestTimings t;
    // Quick polling keeps the test short, and the one-minute deadline is long enough that cancel()
    // is what ends the request, not a timeout.
    t.pollIntervalMs = 50;
    t.decisionDeadlineMs = 60000;
    WinTransferRequestService sender([] { return QStringLiteral("SENDER:FP"); }, t);
    std::optional<WinTransferRequestResult> result;
    sender.sendRequest(3, "LAPTOP", peer.device(), WinSelectedItem::ofText("hi"),
                       [&result](const WinTransferRequestResult& r) { result = r; });
    QTRY_COMPARE(c.state().phase, WinReceivePhase::pendingRequest);
    QCOMPARE(c.state().senderName(), QString("LAPTOP"));
    QCOMPARE(c.state().senderColor(), 3);
    // The sender's name and colour are those passed to sendRequest(), while the address is the
    // loopback one the connection came from.
    QCOMPARE(c.state().senderAddress(), QString("127.0.0.1"));
    QCOMPARE(c.state().fileList().size(), 1);
    sender.cancel();
    // Both ends are checked: the sender reports its own request as cancelled, and the receiver
    // learns of it through the server. Each result arrives through the event loop and has to be
    // waited for.
    QTRY_VERIFY(result.has_value());
    QCOMPARE(result->outcome, WinTransferOutcome::cancelled);
    QTRY_COMPARE(c.state().phase, WinReceivePhase::done);
    QCOMPARE(c.state().messageText(), QString("Transfer cancelled by sender."));
}

void TestReceiveController::remoteCancelReachesThePinnedSender() {
    RealPeer peer;
    ScriptedPeer sender; // stands for the sender's own receive server
    WinReceiveNotifier& c = *peer.receiver;
    // Sends remote cancels to the scripted server's port, which the system chose, so that its list
    // of requests shows what was sent.
    c.setRemoteCancelPort(sender.server.serverPort());
    auto offer = offerOf(kTwoFiles, "b8a1f6e0-1111-4222-8333-444455556666");
    c._onRequest(offer);
    c.accept();
    c.stopTransfer();
    QCOMPARE(c.state().messageText(), QString("Transfer declined."));
    QTRY_COMPARE(sender.requests, QStringList{"POST /transfer/cancel/b8a1f6e0-1111-4222-8333-444455556666"});

    // Pinned to the fingerprint the offer declared: another certificate hears nothing.
    c.reset();
    auto spoofed = offerOf(kTwoFiles, "id-spoofed");
    // The address still leads to the scripted server, but its certificate does not match this
    // fingerprint, so the cancel must not be delivered. This offer is stopped while still pending.
    spoofed->senderFingerprint = QStringLiteral("00:11");
    c._onRequest(spoofed);
    c.stopTransfer();
    // No address: no cancel at all.
    c.reset();
    auto anonymous = offerOf(kTwoFiles, "id-anonymous");
    anonymous->senderAddress.clear();
    c._onRequest(anonymous);
    c.stopTransfer();
    QCOMPARE(c.state().messageText(), QString("Transfer declined."));
    // Leaves time for an unwanted cancel to arrive. The one request counted below is that of the
    // first case.
    QTest::qWait(300);
    QCOMPARE(sender.requests.size(), 1);
}

void TestReceiveController::timeLeftText_data() {
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("received");
    QTest::addColumn<double>("speed");
    QTest::addColumn<QString>("text");
    // Speeds are in MB/s of this size, so at 1.0 the number of megabytes left equals the seconds
    // left: 125 give 2m 5s.
    const qint64 mb = 1048576;
    QTest::newRow("125 s") << 125 * mb << 0LL << 1.0 << "2m 5s";
    QTest::newRow("59 s") << 60 * mb << mb << 1.0 << "59s";
    // Half a megabyte is left, which takes 0.5 s and is shown as 1s, not 0s.
    QTest::newRow("rounded up") << 10 * mb << qint64(9.5 * mb) << 1.0 << "1s";
    QTest::newRow("exactly a minute") << 60 * mb << 0LL << 1.0 << "1m 0s";
    // From here on no time can be worked out, either because the speed is zero or because nothing
    // is left to receive. The dash also avoids a division by zero and a negative time.
    QTest::newRow("no speed") << mb << 0LL << 0.0 << "—";
    QTest::newRow("nothing left") << mb << mb << 1.0 << "—";
    QTest::newRow("more than offered") << mb << 2 * mb << 1.0 << "—";
    QTest::newRow("no total") << 0LL << 0LL << 1.0 << "—";
}

void TestReceiveController::timeLeftText() {
    QFETCH(qint64, total);
    QFETCH(qint64, received);
    QFETCH(double, speed);
    QFETCH(QString, text);
    QCOMPARE(WinReceiveNotifier::timeLeftText(total, received, speed), text);
}

void TestReceiveController::overlayTexts() {
    QCOMPARE(WinReceiveNotifier::sizeText(0), QString("0 B"));
    // 1024 × 1024 × 1024 bytes, so the units step by 1024 and not by 1000.
    QCOMPARE(WinReceiveNotifier::sizeText(1073741824), QString("1.00 GB"));
    // 400 ms keeps one decimal place, whole seconds go without one, and from a minute on the
    // fraction is dropped: 192.5 s is 3 × 60 + 12.5 and reads 3m 12s.
    QCOMPARE(WinReceiveNotifier::durationText(400), QString("0.4s"));
    QCOMPARE(WinReceiveNotifier::durationText(42000), QString("42s"));
    QCOMPARE(WinReceiveNotifier::durationText(192500), QString("3m 12s"));
    QCOMPARE(WinReceiveNotifier::percentText(0.5), QString("50%"));
    QCOMPARE(WinReceiveNotifier::speedText(0), QString("—"));
    QCOMPARE(WinReceiveNotifier::speedText(12.34), QString("12.3 MB/s"));
}

void TestReceiveController::entryVisuals_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<quint32>("color");
    // Written in capitals to show that the type is matched without regard to case.
    QTest::newRow("image") << "IMAGE/PNG"
                           << "image" << 0xFF3B82F6u;
    QTest::newRow("video") << "video/mp4"
                           << "video" << 0xFFEF4444u;
    QTest::newRow("audio") << "audio/mpeg"
                           << "audio" << 0xFF8B5CF6u;
    QTest::newRow("pdf") << "application/pdf"
                         << "pdf" << 0xFFF59E0Bu;
    QTest::newRow("zip") << "application/zip"
                         << "archive" << 0xFF6B7280u;
    QTest::newRow("rar") << "application/x-rar"
                         << "archive" << 0xFF6B7280u;
    QTest::newRow("text") << "text/plain"
                          << "text" << 0xFF4A6FFFu;
    // A type that fits no other group gets the general file icon, and so does an empty one, so
    // every entry has something to show.
    QTest::newRow("other") << "application/octet-stream"
                           << "file" << 0xFF10B981u;
    QTest::newRow("empty") << ""
                           << "file" << 0xFF10B981u;
}

void TestReceiveController::entryVisuals() {
    QFETCH(QString, type);
    QFETCH(QString, icon);
    QFETCH(quint32, color);
    QCOMPARE(WinReceiveNotifier::entryIcon(type), icon);
    QCOMPARE(WinReceiveNotifier::entryColor(type), color);
}

// No window system is needed, since the checks go through the controller's state and its text
// helpers and not through widgets.
QTEST_GUILESS_MAIN(TestReceiveController)
#include "tst_receive_controller.moc"
