/*
 * Drives the sending side from both ends: an offer goes to a peer, the service polls for the
 * answer, and the files or text are then uploaded under the transfer id the offer returned.
 * Results come back through callbacks on the event loop, so a test starts an operation and then
 * spins the loop until a record or notifier state shows the end. RealPeer answers with an actual
 * server and receiver, while ScriptedPeer gives canned replies and logs the requests it gets,
 * which lets tests count them. The notifiers sit on top of the services and turn results into
 * states that the tests compare. Table tests at the ends of both groups call the static text and
 * lookup functions directly, without a peer.
 */
#include "core/send/win_file_transfer_service.h"
#include "core/send/win_request_notifier.h"
#include "core/send/win_transfer_request_service.h"
#include "core/transfer/win_upload_notifier.h"
#include "core/util/transfer_texts.h"
#include "send_test_support.h"
#include "test_support.h"

#include <QElapsedTimer>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace lumaro;
using namespace lumaro::test;

namespace {

// Bounds for a run that must end quickly in a test. With a 1500 ms decision deadline and a 50 ms
// interval, an unanswered offer is polled at most about 1500 / 50 = 30 times. Tests that need the
// offer to stay pending raise decisionDeadlineMs on their own copy.
WinTransferRequestTimings shortTimings() {
    WinTransferRequestTimings t;
    t.connectTimeoutMs = 3000;
    t.offerTimeoutMs = 3000;
    t.decisionDeadlineMs = 1500;
    t.pollIntervalMs = 50;
    t.pollTimeoutMs = 1000;
    t.cancelTimeoutMs = 1000;
    return t;
}

// Runs one offer through the service and waits for its single result.
struct OfferRun {
    // Empty until the callback has run; wait() uses that as its end condition, so a run object
    // serves one offer.
    std::optional<WinTransferRequestResult> result;
    // Counted apart from result because a second callback would simply overwrite result and go
    // unnoticed.
    int completions = 0;

    // The callback captures this, so the run must stay at the same address and outlive the
    // request. Returns before the result exists; call wait() next.
    void start(WinTransferRequestService& service, const LocalDevice& device,
               const WinSelectedItem& selection) {
        service.sendRequest(2, "SENDER-PC", device, selection, [this](const WinTransferRequestResult& r) {
            result = r;
            ++completions;
        });
    }
    // Spins the event loop in 10 ms slices, which lets the service and a peer on this thread make
    // progress. Returns at once if the result is already there, and false if none came within ms,
    // so callers wrap it in QVERIFY before dereferencing result.
    bool wait(int ms = 15000) {
        QElapsedTimer clock;
        clock.start();
        while (!result && clock.elapsed() < ms)
            QTest::qWait(10);
        return result.has_value();
    }
};

// Everything an upload reported.
struct UploadRecord {
    // Filled by position in progress(), so the order of these fields must match the braces there.
    struct Report {
        double progress;
        qint64 sent;
        qint64 total;
        // Zero-based: the last report of a two-file upload carries index 1 and count 2.
        int index;
        int count;
        QString name;
    };
    QList<Report> reports;
    // Counts successful ends. Together with errors it shows how an upload ended and whether it
    // ended twice: tests compare the whole error list, so a second error would fail them.
    int dones = 0;
    QStringList errors;
    // Optional hook run from inside the progress callback, which lets a test cancel the upload at
    // an exact point or note the time of a report.
    std::function<void(const Report&)> onReport;

    // True after either kind of end. It does not tell success from failure, so tests check dones
    // or errors afterwards.
    bool finished() const { return dones + errors.size() > 0; }
    // This callback and the two below capture this: the record must outlive the upload it is
    // passed to and must not be moved meanwhile.
    WinFileTransferService::OnDone done() {
        return [this] { ++dones; };
    }
    WinFileTransferService::OnError error() {
        return [this](const QString& m) { errors.append(m); };
    }
    WinFileTransferService::OnProgress progress() {
        // The report is stored before the hook runs, so the hook sees a list that already includes
        // it. The reference it receives points into that list and should not be kept past the
        // call.
        return [this](const UploadProgress& p) {
            reports.append({p.progress, p.bytesSent, p.totalBytes, p.fileIndex, p.fileCount, p.fileName});
            if (onReport) onReport(reports.last());
        };
    }
};

// The files as a picker hands them over: names, paths and picked sizes, in order.
QList<PickedFile> pickedFiles(const QStringList& names, const QStringList& paths,
                              const QList<qint64>& sizes) {
    // The names set the length. A shorter paths or sizes list is padded by value(), giving an
    // empty path or size 0. Sizes are free input and need not match the disk, which some tests use
    // to tell the picked size from the real one.
    QList<PickedFile> files;
    for (qsizetype i = 0; i < names.size(); ++i)
        files.append({names[i], paths.value(i), sizes.value(i)});
    return files;
}

// Builds the selection from files as they are at the moment of the call. A test about later
// changes therefore writes the file, calls this, and then writes it again.
WinSelectedItem filesOf(const QStringList& paths) {
    QList<PickedFile> picked;
    for (const QString& p : paths)
        picked.append(PickedFile::fromPath(p));
    return WinSelectedItem::ofFiles(picked);
}

} // namespace

// Qt Test runs the private slots in the order declared, and a slot ending in _data fills the table
// for the slot of the same name, which then runs once per row. A new test needs its declaration
// here to be run at all.
class TestSendServices : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();

    // Offer client.
    void offerEntries_data();
    void offerEntries();
    void acceptedOfferDeliversFilesByteIdentical();
    void declinedOffer();
    void pendingPeerTimesOutWithOneCancel();
    void realServerLearnsOfTheTimeout();
    void cancelWhilePollingWithdrawsOnce();
    void expiredOnPollSendsNoCancel();
    void wrongFingerprintNeverReachesTheServer();
    void offerFailures_data();
    void offerFailures();
    void offerFriendlyError_data();
    void offerFriendlyError();
    void requestNotifierStates();
    void requestMessages_data();
    void requestMessages();
    void selectionSummary_data();
    void selectionSummary();

    // Upload client.
    void serverErrorOnSecondFileStopsThere();
    void missingFileStopsBeforeAnyByte();
    void grownFileIsSentWhole();
    void emptyFilesReportZeroUntilTheEnd();
    void progressAtMostEveryInterval();
    void textUpload();
    void receiverStopEndsWithCancelledByName();
    void senderCancelDuringSecondFile();
    void senderCancelSendsOneNotice();
    void uploadNotifierStates();
    void uploadFriendlyError_data();
    void uploadFriendlyError();
    void remainingText_data();
    void remainingText();
    void sizeAndDurationTexts_data();
    void sizeAndDurationTexts();
    void fileVisuals_data();
    void fileVisuals();

private:
    // Set in initTestCase() and held until the fixture goes. Being declared before m_files, it is
    // destroyed after it.
    std::unique_ptr<IsolatedHome> m_home;
    // One folder for the whole run, so each test writes under its own subfolder or file name; a
    // shared name would let one test change what another reads.
    QTemporaryDir m_files;
};

// Runs once before the first test. Both the home and the identity are in place by the time a
// service or peer is created.
void TestSendServices::initTestCase() {
    m_home = std::make_unique<IsolatedHome>();
    testIdentity(); // generate once, before any timed step
}

void TestSendServices::offerEntries_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("types");
    QTest::newRow("table") << QStringList{"a.JPG", "Report.PDF", "b.tar.gz", "README", "c.docx", "d.txt"}
                           << QStringList{
                                  "image/jpeg",
                                  "application/pdf",
                                  "application/octet-stream",
                                  "application/octet-stream",
                                  "application/vnd.openxmlformats-officedocument.wordprocessingml.document",
                                  "text/plain"};
}

// Checks the entry list built for an offer, without any network. The /x/ paths are not created by
// the test, so the picked sizes 0, 10, 20 and so on must come through. grownFileIsSentWhole covers
// the other case, where the file exists and its current length is offered.
void TestSendServices::offerEntries() {
    QFETCH(QStringList, names);
    QFETCH(QStringList, types);
    QList<PickedFile> picked;
    for (int i = 0; i < names.size(); ++i)
        picked.append({names[i], "/x/" + names[i], qint64(10 * i)});
    const auto entries = WinTransferRequestService::offerEntries(WinSelectedItem::ofFiles(picked));
    QCOMPARE(entries.size(), names.size());
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(entries[i].name, names[i]);
        QCOMPARE(entries[i].size, qint64(10 * i)); // as picked, not as on disk
        QCOMPARE(entries[i].type, types[i]);
    }

    // Five characters, seven UTF-8 bytes.
    WinSelectedItem text = WinSelectedItem::ofText(QString::fromUtf8("héllö"));
    // The size counts bytes to be sent, not characters: h, l and l take one byte each, é and ö two
    // each, so 3 + 4 = 7.
    auto t = WinTransferRequestService::offerEntries(text);
    QCOMPARE(t.size(), 1);
    QCOMPARE(t[0].name, *text.name);
    QCOMPARE(t[0].size, 7);
    QCOMPARE(t[0].type, QString("text/plain"));
    // The name is optional in a text selection; without one the entry falls back to a fixed file
    // name, so the receiver still gets something to store under.
    text.name.reset();
    QCOMPARE(WinTransferRequestService::offerEntries(text)[0].name, QString("text_message.txt"));
}

// The whole send over the wire: offer, the receiving user's accept, three uploads on the real
// server, the files stored byte for byte.
void TestSendServices::acceptedOfferDeliversFilesByteIdentical() {
    RealPeer peer;
    // Set before the offer is sent, so that the peer answers it instead of leaving it pending
    // until the deadline.
    peer.answerOffers(true);
    // 5 * 1024 * 1024 + 7 is 5242887 bytes, not a multiple of 65536, so a transfer in such blocks
    // ends on a partial one. Random content makes a lost or swapped block change the hash. The
    // second name checks that non-ASCII letters, spaces and brackets survive the trip.
    const QStringList paths{writeFile(m_files.filePath("acc/a.bin"), randomBytes(5 * 1024 * 1024 + 7, 1)),
                            writeFile(m_files.filePath("acc/Ünïcode name (1).txt"), "hello"),
                            writeFile(m_files.filePath("acc/c.bin"), randomBytes(300000, 3))};
    // A spy records only signals emitted after its creation, so it has to exist before the offer
    // goes out.
    QSignalSpy offers(peer.server.get(), &WinLocalServerService::onTransferRequest);

    // The function supplies the sender's own fingerprint; the value AA:BB is a marker that must
    // turn up again in the request the server holds.
    WinTransferRequestService requests([] { return QStringLiteral("AA:BB"); }, shortTimings());
    WinRequestNotifier offer(requests);
    offer.setSenderIdentity([] { return QStringLiteral("SENDER-PC"); }, [] { return 1; });
    offer.send(peer.device(), filesOf(paths));
    // Checked before the event loop runs again: send() itself switches the state to requesting, so
    // an observer sees the change without waiting for the network.
    QCOMPARE(offer.state().phase, WinRequestPhase::requesting);
    QCOMPARE(offer.state().deviceNameText(), QString("OFFICE-PC"));
    QTRY_COMPARE_WITH_TIMEOUT(offer.state().phase, WinRequestPhase::done, 15000);
    QCOMPARE(offer.state().outcomeValue(), WinTransferOutcome::accepted);
    QCOMPARE(offer.state().messageText(), QString("Accepted."));
    QCOMPARE(offers.size(), 1);
    // The request as the server announced it. Comparing it with what was sent covers the identity,
    // the transfer id and the file entries in one trip over the wire.
    const auto held = offers.at(0).at(0).value<WinIncomingTransferRequestPtr>();
    QCOMPARE(offer.state().transferIdText(), held->transferId);
    QCOMPARE(held->senderName, QString("SENDER-PC"));
    QCOMPARE(held->senderColor, 1);
    QCOMPARE(held->senderFingerprint, std::optional<QString>("AA:BB"));
    QCOMPARE(held->files.size(), 3);
    QCOMPARE(held->files[1].name, QString("Ünïcode name (1).txt"));
    QCOMPARE(held->files[1].type, QString("text/plain"));

    WinFileTransferService uploads;
    WinUploadNotifier upload(uploads);
    QList<WinUploadState> seen;
    // Keeps a copy of the state at every change so the sequence can be examined later. Connected
    // before startUpload(), because the first state is emitted as the upload starts.
    connect(&upload, &WinUploadNotifier::stateChanged, this, [&] { seen.append(upload.state()); });
    QStringList names;
    QList<qint64> sizes;
    for (const QString& p : paths) {
        names.append(QFileInfo(p).fileName());
        sizes.append(QFileInfo(p).size());
    }
    // The id from the accepted offer ties the upload to that offer on the server, so this must
    // come after the offer is done.
    upload.startUpload(peer.device(), pickedFiles(names, paths, sizes), offer.state().transferIdText());
    QTRY_COMPARE_WITH_TIMEOUT(upload.state().phase, WinUploadPhase::done, 30000);
    QCOMPARE(upload.state().messageText(), QString("Files sent successfully."));
    QVERIFY(upload.state().success);
    QCOMPARE(uploads.lastUploadConnections(), 1); // one kept-alive connection for the three files
    // Waited for separately: the sender reaching done does not mean that the receiver's notifier
    // has already updated on its side.
    QTRY_COMPARE(peer.receiver->state().phase, WinReceivePhase::done);
    QCOMPARE(peer.receiver->state().messageText(), QString("Files received successfully."));

    for (int i = 0; i < paths.size(); ++i)
        QCOMPARE(sha256Of(peer.saved(names[i])), sha256Of(paths[i]));
    // Compared as sets, so the order in which the folder is listed does not matter, while an extra
    // or leftover file still fails the test.
    const QStringList stored = peer.savedFiles();
    QCOMPARE(QSet<QString>(stored.begin(), stored.end()),
             QSet<QString>({"a.bin", "c.bin", "Ünïcode name (1).txt"}));

    // Reports only grow, and the last one before `done` is the final 100 %.
    QVERIFY(seen.size() >= 3);
    QCOMPARE(seen.first().phase, WinUploadPhase::uploading);
    QCOMPARE(seen.first().currentFileName, QString("a.bin"));
    double last = 0;
    for (const WinUploadState& s : std::as_const(seen)) {
        // The check concerns progress while uploading; the closing done state is not a report and
        // is left out.
        if (s.phase != WinUploadPhase::uploading) continue;
        QVERIFY(s.progress >= last);
        last = s.progress;
        QCOMPARE(s.fileNames, names);
    }
    // The last entry is the done state, so the one before it is the final report. Index 2 is the
    // third file, counted from zero.
    const WinUploadState& final = seen.at(seen.size() - 2);
    QCOMPARE(final.progress, 1.0);
    QCOMPARE(final.bytesSent, final.totalBytes);
    QCOMPARE(final.currentFileIndex, 2);
    QCOMPARE(final.currentFileName, QString("c.bin"));
}

// A refusal is an ordinary outcome, not an error. The transfer id is still filled in, because the
// peer handed it out when it took the offer, before the user decided.
void TestSendServices::declinedOffer() {
    RealPeer peer;
    peer.answerOffers(false);
    WinTransferRequestService requests([] { return QString(); }, shortTimings());
    WinRequestNotifier offer(requests);
    offer.setSenderIdentity([] { return QStringLiteral("SENDER-PC"); }, [] { return 0; });
    offer.send(peer.device(), WinSelectedItem::ofText("hi"));
    QTRY_COMPARE_WITH_TIMEOUT(offer.state().phase, WinRequestPhase::done, 15000);
    QCOMPARE(offer.state().outcomeValue(), WinTransferOutcome::declined);
    QCOMPARE(offer.state().messageText(), QString("Transfer declined."));
    QVERIFY(!offer.state().transferIdText().isEmpty());
    QVERIFY(peer.server->pendingOffers().isEmpty()); // the answer was collected
}

// The scripted peer keeps answering "pending" by default, so the sender's own deadline ends the
// run. The peer must then be told once that the offer is withdrawn, and that notice must be the
// last request it sees.
void TestSendServices::pendingPeerTimesOutWithOneCancel() {
    ScriptedPeer peer;
    WinTransferRequestService service([] { return QString(); }, shortTimings());
    OfferRun run;
    QElapsedTimer clock;
    clock.start();
    run.start(service, peer.device(), WinSelectedItem::ofText("hi"));
    QVERIFY(run.wait());
    QCOMPARE(run.result->outcome, WinTransferOutcome::timedOut);
    QCOMPARE(run.result->transferIdText(), QString("4f1c2a9e-0000-4000-8000-000000000001"));
    // The clock was started before the offer, so the measured time includes the full 1500 ms
    // deadline; a smaller value would mean the service gave up early.
    QVERIFY(clock.elapsed() >= 1500);
    QCOMPARE(peer.count("POST /transfer/cancel/4f1c2a9e-0000-4000-8000-000000000001"), 1);
    QCOMPARE(peer.count("POST /transfer/request"), 1);
    // Polled about every 50 ms for 1.5 s (plus each poll's own time).
    QVERIFY2(peer.count("GET /transfer/result/") >= 5, qPrintable(peer.requests.join(", ")));
    // 1500 / 50 gives 30 intervals, and 30 intervals have 31 ends, hence the ceiling. The floor of
    // 5 above is low on purpose, to leave room for a slow machine.
    QVERIFY(peer.count("GET /transfer/result/") <= 31);
    QCOMPARE(peer.requests.last(), QString("POST /transfer/cancel/4f1c2a9e-0000-4000-8000-000000000001"));
    // Leaves time for a second callback to arrive, so that the count below means something.
    QTest::qWait(200);
    QCOMPARE(run.completions, 1);
    QCOMPARE(WinRequestState::messageFor(*run.result), QString("Transfer request timed out."));
}

// The real server, whose user never answers, is told once and forgets the offer.
void TestSendServices::realServerLearnsOfTheTimeout() {
    RealPeer peer;
    // Fires when the sender withdraws an offer that the user has not answered; its first argument
    // is the transfer id, compared with the sender's below.
    QSignalSpy withdrawn(peer.server.get(), &WinLocalServerService::onRemotePendingCancel);
    WinTransferRequestService service([] { return QString(); }, shortTimings());
    OfferRun run;
    run.start(service, peer.device(), WinSelectedItem::ofText("hi"));
    QVERIFY(run.wait());
    QCOMPARE(run.result->outcome, WinTransferOutcome::timedOut);
    QTRY_COMPARE(withdrawn.size(), 1);
    QCOMPARE(withdrawn.at(0).at(0).toString(), run.result->transferIdText());
    QVERIFY(peer.server->pendingOffers().isEmpty());
    QTRY_COMPARE(peer.receiver->state().phase, WinReceivePhase::done);
    QCOMPARE(peer.receiver->state().messageText(), QString("Transfer cancelled by sender."));
}

void TestSendServices::cancelWhilePollingWithdrawsOnce() {
    ScriptedPeer peer;
    auto timings = shortTimings();
    // Moves the deadline far beyond the test's own waits, so the run can end early only through
    // the cancel.
    timings.decisionDeadlineMs = 60000;
    WinTransferRequestService service([] { return QString(); }, timings);
    // A cancel before the offer has no effect on it: each offer clears the flag.
    service.cancel();
    OfferRun run;
    run.start(service, peer.device(), WinSelectedItem::ofText("hi"));
    // Two polls show that the offer was taken and its id is known. A cancel at this stage has
    // something to withdraw, which the single notice below relies on.
    QTRY_VERIFY(peer.count("GET /transfer/result/") >= 2);
    service.cancel();
    // Five seconds is well under the 60 s deadline, so a cancel that was ignored makes this wait
    // fail instead of passing later as a timeout.
    QVERIFY(run.wait(5000));
    QCOMPARE(run.result->outcome, WinTransferOutcome::cancelled);
    QVERIFY(run.result->transferId.has_value());
    QCOMPARE(peer.count("POST /transfer/cancel/"), 1);
}

// When a poll is answered with 404 the peer no longer knows the transfer. The run then ends as an
// error, not as timedOut, and no withdrawal is sent since there is nothing left to withdraw.
void TestSendServices::expiredOnPollSendsNoCancel() {
    ScriptedPeer peer;
    int polls = 0;
    // Polls 1 and 2 stay pending and poll 3 gets the 404, so the failure falls in the middle of
    // normal polling.
    peer.onResult = [&polls](const HttpServerRequestPtr& r) {
        if (++polls < 3)
            ScriptedPeer::json(r, 200, R"({"status":"pending"})");
        else
            ScriptedPeer::json(r, 404, R"({"error":"Unknown or expired transfer"})");
    };
    WinTransferRequestService service([] { return QString(); }, shortTimings());
    OfferRun run;
    run.start(service, peer.device(), WinSelectedItem::ofText("hi"));
    QVERIFY(run.wait());
    QCOMPARE(run.result->outcome, WinTransferOutcome::error);
    QCOMPARE(run.result->messageText(), QString("Transfer session expired on device."));
    QVERIFY(run.result->transferId.has_value());
    // Exactly three: the 404 ends the polling at once, although the 1500 ms deadline would have
    // left time for more.
    QCOMPARE(polls, 3);
    QTest::qWait(100);
    QCOMPARE(peer.count("POST /transfer/cancel/"), 0);
}

// The pinned fingerprint is checked while the connection is being set up, before the offer is
// sent. The server therefore sees no request, and the result has no transfer id because no peer
// ever issued one.
void TestSendServices::wrongFingerprintNeverReachesTheServer() {
    RealPeer peer;
    QSignalSpy offers(peer.server.get(), &WinLocalServerService::onTransferRequest);
    LocalDevice device = peer.device();
    // The fingerprint of a freshly made certificate: well formed, but belonging to another
    // identity, so the comparison itself has to fail and not some check of the format.
    device.fingerprint = fingerprintOfPem(generateIdentity().certificatePem);
    WinTransferRequestService service([] { return QString(); }, shortTimings());
    OfferRun run;
    run.start(service, device, WinSelectedItem::ofText("secret"));
    QVERIFY(run.wait());
    QCOMPARE(run.result->outcome, WinTransferOutcome::error);
    QCOMPARE(run.result->messageText(),
             QString("Secure connection failed. Rediscover the device and try again."));
    QVERIFY(!run.result->transferId);
    QTest::qWait(100);
    QCOMPARE(offers.size(), 0);
    QVERIFY(peer.server->pendingOffers().isEmpty());

    // The lower-case form of the right fingerprint is another text: refused as well.
    device.fingerprint = testIdentity().fingerprint.toLower();
    OfferRun lower;
    lower.start(service, device, WinSelectedItem::ofText("secret"));
    QVERIFY(lower.wait());
    QCOMPARE(lower.result->messageText(),
             QString("Secure connection failed. Rediscover the device and try again."));
    QCOMPARE(offers.size(), 0);
}

// A positive status is what the peer answers over HTTP. The other two are markers read by the
// test: 0 clears the device's fingerprint and -1 closes the server before the offer.
void TestSendServices::offerFailures_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("message");
    // The status decides before the body is looked at: the peer's own error text is not shown,
    // just the code.
    QTest::newRow("500") << 500 << QByteArray(R"({"error":"x"})") << "Device returned error (500).";
    QTest::newRow("403") << 403 << QByteArray() << "Device returned error (403).";
    QTest::newRow("array") << 200 << QByteArray("[]") << "Invalid response from device.";
    QTest::newRow("not json") << 200 << QByteArray("pending") << "Invalid response from device.";
    // This row and the next two share one message: an id counts only as a non-empty JSON string.
    // The number 7 is not converted to "7".
    QTest::newRow("empty id") << 200 << QByteArray(R"({"pending":true,"transferId":""})")
                              << "Device response missing transferId.";
    QTest::newRow("no id") << 200 << QByteArray(R"({"pending":true})")
                           << "Device response missing transferId.";
    QTest::newRow("numeric id") << 200 << QByteArray(R"({"transferId":7})")
                                << "Device response missing transferId.";
    QTest::newRow("no fingerprint") << 0 << QByteArray()
                                    << "TLS fingerprint not yet received for this device. Wait a moment for "
                                       "discovery to complete and try again.";
    QTest::newRow("refused") << -1 << QByteArray()
                             << "Could not connect. Is Lumaro open on the other device?";
}

void TestSendServices::offerFailures() {
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, message);
    ScriptedPeer peer;
    peer.onOffer = [status, body](const HttpServerRequestPtr& r) {
        r->readBody(1 << 20,
                    [r, status, body](const QByteArray&, bool) { ScriptedPeer::json(r, status, body); });
    };
    LocalDevice device = peer.device();
    // This leaves an empty string in the field, not an unset one, and it must be treated the same
    // as no fingerprint. missingFileStopsBeforeAnyByte covers the unset field on the upload side.
    if (status == 0) device.fingerprint = QString();
    if (status == -1) {
        // The order matters: the port has to be read while the server still listens, since a
        // closed server no longer has one.
        device.port = peer.server.serverPort();
        peer.server.close(); // nothing listens there any more
    }
    WinTransferRequestService service([] { return QString(); }, shortTimings());
    OfferRun run;
    run.start(service, device, WinSelectedItem::ofText("hi"));
    QCOMPARE(run.completions, 0); // never from inside the call
    QVERIFY(run.wait());
    QCOMPARE(run.result->outcome, WinTransferOutcome::error);
    QCOMPARE(run.result->messageText(), message);
    // Without a usable id there is nothing to poll and nothing to withdraw, so the offer must be
    // the sole request.
    QCOMPARE(peer.count("GET "), 0);
    QCOMPARE(peer.count("POST /transfer/cancel/"), 0);
    // In the two marker rows the run fails before anything reaches the peer.
    if (status <= 0) QVERIFY(peer.requests.isEmpty());
}

// Raw error texts are sorted by the words they contain, so the order of the checks matters.
// "Connection timed out: no TLS connection" holds words of several groups and must count as a
// timeout, and "Network error: connection lost" must stay a network error in spite of the word
// connection.
void TestSendServices::offerFriendlyError_data() {
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("message");
    const QString connect = "Could not connect. Is Lumaro open on the other device?";
    const QString timeout = "Connection timed out. Check that both devices are on the same Wi-Fi.";
    const QString secure = "Secure connection failed. Rediscover the device and try again.";
    const QString network = "Network error. Check Wi-Fi connection.";
    const QString other = "Connection error. Check that both devices are on the same network.";
    QTest::newRow("refused") << "Connection refused by 10.0.0.2:53318" << connect;
    QTest::newRow("reset") << "Connection reset: 10.0.0.2:53318 closed the connection" << connect;
    QTest::newRow("qt state") << "QAbstractSocket::ConnectedError" << connect;
    QTest::newRow("connect timeout") << "Connection timed out: no TLS connection within 8000 ms" << timeout;
    QTest::newRow("deadline") << "Request timed out after 12000 ms" << timeout;
    QTest::newRow("timeout word") << "SocketTimeout" << timeout;
    QTest::newRow("pin") << "TLS handshake failed: server certificate does not match the pinned fingerprint"
                         << secure;
    // The capital C checks that the word is found regardless of case, as the pin row has it in
    // lower case.
    QTest::newRow("certificate") << "bad Certificate" << secure;
    QTest::newRow("unreachable") << "Host unreachable: x not found" << network;
    QTest::newRow("no route") << "No route to host" << network;
    QTest::newRow("network") << "Network error: connection lost" << network;
    // Texts that fit no group, the empty one included, get the general message, so the user never
    // sees a raw error or a blank.
    QTest::newRow("aborted") << "Request aborted" << other;
    QTest::newRow("empty") << "" << other;
}

void TestSendServices::offerFriendlyError() {
    QFETCH(QString, error);
    QFETCH(QString, message);
    QCOMPARE(WinTransferRequestService::_friendlyError(error), message);
}

// Takes one notifier through its whole cycle: initial, requesting, done after a cancel, and
// initial again after reset(). The long deadline keeps a timeout from ending the request first.
void TestSendServices::requestNotifierStates() {
    ScriptedPeer peer;
    auto timings = shortTimings();
    timings.decisionDeadlineMs = 60000;
    WinTransferRequestService service([] { return QString(); }, timings);
    WinRequestNotifier notifier(service);
    notifier.setSenderIdentity([] { return QStringLiteral("ME"); }, [] { return 0; });
    // Counts state changes. The second send() is ignored if the count stays at 1 and, further
    // down, if the peer has seen a single offer.
    QSignalSpy changes(&notifier, &WinRequestNotifier::stateChanged);
    QCOMPARE(notifier.state(), WinRequestState{});

    notifier.send(peer.device(), WinSelectedItem::ofText("one"));
    QCOMPARE(changes.size(), 1);
    notifier.send(peer.device(), WinSelectedItem::ofText("two")); // ignored while requesting
    QCOMPARE(changes.size(), 1);
    // Waiting for the first poll makes sure the id has arrived before the cancel, so the final
    // state can be checked for it.
    QTRY_VERIFY(peer.count("GET /transfer/result/") >= 1);
    QCOMPARE(peer.count("POST /transfer/request"), 1);

    notifier.cancelRequest();
    QTRY_COMPARE(notifier.state().phase, WinRequestPhase::done);
    QCOMPARE(notifier.state().outcomeValue(), WinTransferOutcome::cancelled);
    QVERIFY(notifier.state().hasOutcome());
    QCOMPARE(notifier.state().messageText(), QString("Transfer request cancelled."));
    QCOMPARE(notifier.state().deviceNameText(), QString("SCRIPTED-PEER"));
    QCOMPARE(notifier.state().transferIdText(), QString("4f1c2a9e-0000-4000-8000-000000000001"));

    // Comparing with a default-built state covers all compared fields at once, so nothing of the
    // last request may linger.
    notifier.reset();
    QCOMPARE(notifier.state(), WinRequestState{});
    QVERIFY(!notifier.state().hasOutcome());
}

// The outcome travels as an int and is turned back into the enum in the test. A null given stands
// for a result without its own text; only the error outcome has a row that shows such a text.
void TestSendServices::requestMessages_data() {
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("message");
    QTest::newRow("accepted") << int(WinTransferOutcome::accepted) << QString() << "Accepted.";
    QTest::newRow("declined") << int(WinTransferOutcome::declined) << QString() << "Transfer declined.";
    QTest::newRow("timedOut") << int(WinTransferOutcome::timedOut) << QString()
                              << "Transfer request timed out.";
    QTest::newRow("cancelled") << int(WinTransferOutcome::cancelled) << QString()
                               << "Transfer request cancelled.";
    QTest::newRow("error with text") << int(WinTransferOutcome::error) << "Device returned error (403)."
                                     << "Device returned error (403).";
    QTest::newRow("error without text") << int(WinTransferOutcome::error) << QString() << "Connection error.";
}

void TestSendServices::requestMessages() {
    QFETCH(int, outcome);
    QFETCH(QString, given);
    QFETCH(QString, message);
    WinTransferRequestResult r;
    r.outcome = WinTransferOutcome(outcome);
    // A null string leaves message unset, which differs from setting it to an empty text; the
    // unset case is what selects the "Connection error." fallback.
    if (!given.isNull()) r.message = given;
    QCOMPARE(WinRequestState::messageFor(r), message);
}

// The detail adds up the picked sizes: 1048576 + 524288 + 0 = 1572864 bytes, which is 1.5 MB. For
// text it counts UTF-16 units, so "héllö" is 5 here although its offer size is 7 bytes, and an
// emoji outside the basic plane counts as 2.
void TestSendServices::selectionSummary_data() {
    QTest::addColumn<WinSelectedItem>("item");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("detail");
    QTest::newRow("no files") << WinSelectedItem::ofFiles({}) << "No files"
                              << "";
    QTest::newRow("one file") << WinSelectedItem::ofFiles({{"a.pdf", "/a.pdf", 1536}}) << "a.pdf"
                              << "1.5 KB";
    QTest::newRow("three files") << WinSelectedItem::ofFiles(
                                        {{"a", "/a", 1048576}, {"b", "/b", 524288}, {"c", "/c", 0}})
                                 << "3 files"
                                 << "1.5 MB";
    QTest::newRow("one character") << WinSelectedItem::ofText("x") << "Text message"
                                   << "1 character";
    QTest::newRow("five characters") << WinSelectedItem::ofText(QString::fromUtf8("héllö")) << "Text message"
                                     << "5 characters";
    QTest::newRow("surrogate pair counts two")
        << WinSelectedItem::ofText(QString::fromUtf8("😀")) << "Text message"
        << "2 characters";
}

// Both functions are static and work on the selection alone, so neither a service nor a peer is
// needed.
void TestSendServices::selectionSummary() {
    QFETCH(WinSelectedItem, item);
    QFETCH(QString, title);
    QFETCH(QString, detail);
    QCOMPARE(WinRequestNotifier::selectionTitle(item), title);
    QCOMPARE(WinRequestNotifier::selectionDetail(item), detail);
}

// Files go one after another, and a failure ends the whole upload. The first file is accepted, the
// second is answered with 500, and the request log shows what followed.
void TestSendServices::serverErrorOnSecondFileStopsThere() {
    ScriptedPeer peer;
    int uploads = 0;
    peer.onSend = [&uploads](const HttpServerRequestPtr& r) {
        // The number is taken when the request arrives and copied into the answer, so the reply
        // belongs to this request even if another arrives before its body is read.
        const int n = ++uploads;
        ScriptedPeer::afterBody(r, [r, n] {
            if (n == 2)
                ScriptedPeer::json(r, 500, R"({"error":"disk full"})");
            else
                ScriptedPeer::json(r, 200, R"({"received":true})");
        });
    };
    const QStringList paths{writeFile(m_files.filePath("e500/a.bin"), "aaaa"),
                            writeFile(m_files.filePath("e500/b.bin"), randomBytes(100000, 5)),
                            writeFile(m_files.filePath("e500/c.bin"), "cccc")};
    WinFileTransferService service;
    UploadRecord record;
    service.uploadFiles({"a.bin", "b.bin", "c.bin"}, paths, record.done(), record.error(), record.progress(),
                        peer.device(), "t-500");
    QTRY_VERIFY_WITH_TIMEOUT(record.finished(), 15000);
    // The whole list is compared, which also shows that the error was reported once. The message
    // names the file that failed, not just the status.
    QCOMPARE(record.errors, QStringList{R"(Device returned error (500) for "b.bin".)"});
    QCOMPARE(record.dones, 0);
    // The third file is never asked for; the receiver is told at once that nothing more comes.
    QTRY_COMPARE(peer.requests,
                 QStringList({"POST /transfer/send/t-500/a.bin", "POST /transfer/send/t-500/b.bin",
                              "POST /transfer/cancel/t-500"}));
    // The service's own count agrees with the cancel in the peer's log, and it is no longer busy,
    // so another upload could start.
    QCOMPARE(service.cancelNoticesSent(), 1);
    QVERIFY(!service.isUploading());
}

// Four uploads that must fail on local checks, run in turn on one service. All files are examined
// before the first is sent: a.bin is fine, yet it must not go out when b.bin cannot be found.
void TestSendServices::missingFileStopsBeforeAnyByte() {
    ScriptedPeer peer;
    // Only a.bin is written. Its path is used again below as the good file next to each bad input.
    const QStringList paths{writeFile(m_files.filePath("gone/a.bin"), "aaaa"),
                            m_files.filePath("gone/b.bin")};
    WinFileTransferService service;
    UploadRecord record;
    service.uploadFiles({"a.bin", "b.bin"}, paths, record.done(), record.error(), record.progress(),
                        peer.device(), "t-gone");
    QVERIFY(!record.finished()); // never from inside the call
    QTRY_VERIFY(record.finished());
    QCOMPARE(record.errors, QStringList{R"(File not found: "b.bin". Please re-select files.)"});

    // A folder where a file was: its length cannot be read as a file's.
    QDir().mkpath(m_files.filePath("gone/dir.bin"));
    UploadRecord unreadable;
    service.uploadFiles({"a.bin", "dir.bin"}, {paths[0], m_files.filePath("gone/dir.bin")}, unreadable.done(),
                        unreadable.error(), unreadable.progress(), peer.device(), "t-gone");
    QTRY_VERIFY(unreadable.finished());
    QCOMPARE(unreadable.errors, QStringList{R"(Could not read "dir.bin". Check file permissions.)"});

    // An empty list ends as an error, not as a successful upload of nothing, so the caller still
    // gets exactly one callback.
    UploadRecord none;
    service.uploadFiles({}, {}, none.done(), none.error(), none.progress(), peer.device(), "t-gone");
    QTRY_VERIFY(none.finished());
    QCOMPARE(none.errors, QStringList{"No files to send."});

    LocalDevice blind = peer.device();
    // Unsets the field altogether. The upload must refuse to start, since there would be nothing
    // to check the peer's certificate against.
    blind.fingerprint.reset();
    UploadRecord noPin;
    service.uploadFiles({"a.bin"}, {paths[0]}, noPin.done(), noPin.error(), noPin.progress(), blind,
                        "t-gone");
    QTRY_VERIFY(noPin.finished());
    QCOMPARE(noPin.errors, QStringList{"TLS fingerprint missing. Rediscover the device and try again."});

    // Gives a stray request from any of the four uploads time to arrive before the log is checked
    // once for all of them.
    QTest::qWait(50);
    QVERIFY(peer.requests.isEmpty());
}

// A file that grew after it was picked goes with its length on disk; the first state still
// shows the picked total.
// A file that changed after it was picked is offered as it is when offered, and sent whole. One
// that grows after the offer brings more than the receiving user accepted: refused.
void TestSendServices::grownFileIsSentWhole() {
    RealPeer peer;
    peer.answerOffers(true);
    // The file has 10 bytes when picked and 20 when offered. The selection has to be built between
    // the two writes; built later, it would not show the difference.
    const QString path = writeFile(m_files.filePath("grow/log.txt"), "0123456789");
    const WinSelectedItem picked = filesOf({path});
    writeFile(path, "0123456789abcdefghij");
    QCOMPARE(WinTransferRequestService::offerEntries(picked).first().size, 20);
    WinTransferRequestService requests([] { return QString(); }, shortTimings());
    OfferRun offer;
    offer.start(requests, peer.device(), picked);
    QVERIFY(offer.wait());
    QCOMPARE(offer.result->outcome, WinTransferOutcome::accepted);

    WinFileTransferService uploads;
    WinUploadNotifier upload(uploads);
    // The 10 is the size at picking, passed on purpose although the file and the accepted offer
    // are at 20.
    upload.startUpload(peer.device(), pickedFiles({"log.txt"}, {path}, {10}), offer.result->transferIdText());
    QCOMPARE(upload.state().totalBytes, 10); // the picked total, until the first report
    QCOMPARE(upload.state().fileSizes, QList<qint64>{10});
    QTRY_COMPARE_WITH_TIMEOUT(upload.state().phase, WinUploadPhase::done, 15000);
    QVERIFY(upload.state().success);
    QCOMPARE(sha256Of(peer.saved("log.txt")), sha256Of(path));

    // The receiver must have finished the first transfer before it is reset; a reset in between
    // would disturb the part just tested.
    QTRY_COMPARE(peer.receiver->state().phase, WinReceivePhase::done);
    peer.receiver->reset();
    const QString later = writeFile(m_files.filePath("grow/later.txt"), "0123456789");
    OfferRun second;
    second.start(requests, peer.device(), filesOf({later}));
    QVERIFY(second.wait());
    // This time the growth comes after the acceptance: 20 bytes stand against the 10 that the
    // receiving user agreed to. The peer answers 400, its receiver reports the file as too large,
    // and nothing is left under the final name.
    writeFile(later, "0123456789abcdefghij");
    // Brings the notifier back from done, so that the wait below cannot be satisfied by the end of
    // the first upload.
    upload.reset();
    upload.startUpload(peer.device(), pickedFiles({"later.txt"}, {later}, {10}),
                       second.result->transferIdText());
    QTRY_COMPARE_WITH_TIMEOUT(upload.state().phase, WinUploadPhase::done, 15000);
    QCOMPARE(upload.state().messageText(), QString(R"(Device returned error (400) for "later.txt".)"));
    QTRY_COMPARE(peer.receiver->state().messageText(), QString("File too large. Transfer rejected."));
    QVERIFY(!QFile::exists(peer.saved("later.txt")));
}

void TestSendServices::emptyFilesReportZeroUntilTheEnd() {
    ScriptedPeer peer;
    // The 250 ms delay is longer than the 200 ms between reports, so an intermediate report is due
    // while an answer is outstanding.
    peer.onSend = [](const HttpServerRequestPtr& r) {
        // Slow answers, so that a throttled report would have room to fall in between.
        ScriptedPeer::afterBody(
            r, [r] { QTimer::singleShot(250, [r] { ScriptedPeer::json(r, 200, R"({"received":true})"); }); });
    };
    const QStringList paths{writeFile(m_files.filePath("empty/a"), ""),
                            writeFile(m_files.filePath("empty/b"), "")};
    WinFileTransferService service;
    UploadRecord record;
    service.uploadFiles({"a", "b"}, paths, record.done(), record.error(), record.progress(), peer.device(),
                        "t-e");
    QTRY_VERIFY_WITH_TIMEOUT(record.finished(), 15000);
    QCOMPARE(record.dones, 1);
    QVERIFY(!record.reports.isEmpty());
    // The bound i + 1 < size() leaves out the final report, which is checked on its own below.
    for (int i = 0; i + 1 < record.reports.size(); ++i)
        QCOMPARE(record.reports[i].progress, 0.0);
    QCOMPARE(record.reports.last().progress, 1.0);
    QCOMPARE(record.reports.last().index, 1);
    QCOMPARE(record.reports.last().name, QString("b"));
}

void TestSendServices::progressAtMostEveryInterval() {
    ScriptedPeer peer;
    // Large enough for several 200 ms intervals to pass during the upload, and sparse so that the
    // test need not write 384 MiB first.
    const QString big = sparseFile(m_files.filePath("paced.bin"), 384LL * 1024 * 1024);
    WinFileTransferService service; // the production interval: 200 ms
    UploadRecord record;
    QElapsedTimer clock;
    QList<qint64> at;
    // Notes the arrival time of each report in milliseconds since the start. The clock is started
    // before the upload, so the first entry measures the first interval.
    record.onReport = [&](const UploadRecord::Report&) { at.append(clock.elapsed()); };
    clock.start();
    service.uploadFiles({"paced.bin"}, {big}, record.done(), record.error(), record.progress(), peer.device(),
                        "t-p");
    QTRY_VERIFY_WITH_TIMEOUT(record.finished(), 60000);
    QCOMPARE(record.dones, 1);
    QVERIFY2(at.size() >= 3, "the upload was too quick to show the pacing");
    // Every report but the final one comes at least 200 ms after the previous one.
    QVERIFY(at.first() >= 195);
    // The gap before the last report is not checked: the final 100 % is sent as soon as the upload
    // ends, whatever time has passed since the one before.
    for (int i = 1; i + 1 < at.size(); ++i)
        QVERIFY2(at[i] - at[i - 1] >= 195, qPrintable(QString::number(at[i] - at[i - 1])));
    for (int i = 1; i < record.reports.size(); ++i)
        QVERIFY(record.reports[i].sent >= record.reports[i - 1].sent);
    QCOMPARE(record.reports.last().progress, 1.0);
    QCOMPARE(record.reports.last().sent, 384LL * 1024 * 1024);
}

void TestSendServices::textUpload() {
    RealPeer peer;
    peer.answerOffers(true);
    // 200000 UTF-8 bytes: three blocks of 65536 and one of 3392.
    const QString text = QString(100000, QChar(u'é'));
    // ofText() also gives the selection a name, used below for the upload and for finding the
    // stored file, so the offer and the upload agree on it.
    const WinSelectedItem item = WinSelectedItem::ofText(text);
    WinTransferRequestService requests([] { return QString(); }, shortTimings());
    OfferRun offer;
    offer.start(requests, peer.device(), item);
    QVERIFY(offer.wait());
    QCOMPARE(offer.result->outcome, WinTransferOutcome::accepted);

    WinFileTransferService uploads;
    WinUploadNotifier upload(uploads);
    upload.startTextUpload(peer.device(), *item.name, text, offer.result->transferIdText());
    // Counted in UTF-8 bytes and known at once: 100000 characters of two bytes each.
    QCOMPARE(upload.state().totalBytes, 200000);
    // A label for display. The file is stored under the selection's own name, which is why the
    // saved file is looked up by item.name.
    QCOMPARE(upload.state().currentFileName, QString("Text message"));
    QCOMPARE(upload.state().fileCount, 1);
    QTRY_COMPARE_WITH_TIMEOUT(upload.state().phase, WinUploadPhase::done, 15000);
    QCOMPARE(upload.state().messageText(), QString("Text sent successfully."));
    QCOMPARE(upload.state().progress, 1.0);
    // Text has no list of files, so the names stay empty even though fileCount is 1.
    QVERIFY(upload.state().fileNames.isEmpty());
    QTRY_COMPARE(peer.receiver->state().phase, WinReceivePhase::done);
    QCOMPARE(peer.receiver->state().messageText(), QString("Text received successfully."));
    QFile saved(peer.saved(*item.name));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), text.toUtf8());
}

// The receiving user stops the transfer while the file is arriving.
void TestSendServices::receiverStopEndsWithCancelledByName() {
    // The name given here must reappear in the sender's error text below.
    RealPeer peer("DESK-7");
    peer.answerOffers(true);
    // Big enough that the transfer is still running when the stop is pressed; a small file could
    // be finished first.
    const QString big = sparseFile(m_files.filePath("stop-big.bin"), 512LL * 1024 * 1024);
    WinTransferRequestService requests([] { return QString(); }, shortTimings());
    OfferRun offer;
    offer.start(requests, peer.device(), filesOf({big}));
    QVERIFY(offer.wait());
    QCOMPARE(offer.result->outcome, WinTransferOutcome::accepted);
    // Stops from inside the state handler once the first bytes are in, which places the stop in
    // the middle of the file. The phase test keeps it from being called again after the receiver
    // has left the receiving phase.
    connect(peer.receiver.get(), &WinReceiveNotifier::stateChanged, this, [&peer] {
        const auto& s = peer.receiver->state();
        if (s.phase == WinReceivePhase::receiving && s.bytesReceived > 0) peer.receiver->stopTransfer();
    });

    WinFileTransferService uploads;
    UploadRecord record;
    uploads.uploadFiles({"stop-big.bin"}, {big}, record.done(), record.error(), record.progress(),
                        peer.device(), offer.result->transferIdText());
    QTRY_VERIFY_WITH_TIMEOUT(record.finished(), 30000);
    QCOMPARE(record.errors, QStringList{"Cancelled by DESK-7."});
    QCOMPARE(peer.receiver->state().messageText(), QString("Transfer declined."));
    // The part that had arrived is removed as well, so the folder ends up empty.
    QCOMPARE(peer.savedFiles(), QStringList());
    // The receiver ended the transfer itself, so the sender has no reason to tell it, unlike after
    // a local cancel or a failed file.
    QCOMPARE(uploads.cancelNoticesSent(), 0);
}

// Cancel pressed while the second of three files is on its way, against the real receiver.
void TestSendServices::senderCancelDuringSecondFile() {
    RealPeer peer;
    peer.answerOffers(true);
    QSignalSpy cancelled(peer.server.get(), &WinLocalServerService::onTransferCancelled);
    const QStringList paths{writeFile(m_files.filePath("cancel/a.txt"), "first"),
                            sparseFile(m_files.filePath("cancel/b.bin"), 512LL * 1024 * 1024),
                            writeFile(m_files.filePath("cancel/c.txt"), "third")};
    WinTransferRequestService requests([] { return QString(); }, shortTimings());
    OfferRun offer;
    offer.start(requests, peer.device(), filesOf(paths));
    QVERIFY(offer.wait());

    WinFileTransferService uploads(WinUploadTimings{3000, 30000, 10, 1000, 2000});
    WinUploadNotifier upload(uploads);
    connect(&upload, &WinUploadNotifier::stateChanged, this, [&] {
        const auto& s = upload.state();
        // bytesSent runs over all files: 5 bytes of a.txt plus 1048576 makes 1048581, so past that
        // point more than 1 MiB of the second file is out. Index 1 is the second file, counted
        // from zero.
        if (s.phase == WinUploadPhase::uploading && s.currentFileIndex == 1 && s.bytesSent > 5 + 1024 * 1024)
            upload.cancelUpload();
    });
    upload.startUpload(peer.device(),
                       pickedFiles({"a.txt", "b.bin", "c.txt"}, paths, {5, 512LL * 1024 * 1024, 5}),
                       offer.result->transferIdText());
    QTRY_COMPARE_WITH_TIMEOUT(upload.state().phase, WinUploadPhase::done, 30000);
    QCOMPARE(upload.state().messageText(), QString("Transfer cancelled."));
    QVERIFY(!upload.state().success);
    // The cancel comes from the sender, so the receiver has to be told, and told once.
    QCOMPARE(uploads.cancelNoticesSent(), 1);

    // The server turns the notice into an event whose reason names the sender's cancel; the
    // receiver's text below depends on that distinction.
    QTRY_COMPARE(cancelled.size(), 1);
    QCOMPARE(cancelled.at(0).at(0).value<TransferCancelledEvent>().reason, QString("sender_cancel"));
    QTRY_COMPARE(peer.receiver->state().messageText(), QString("Transfer cancelled by sender."));
    // The first file arrived; the second left neither its final file nor its ".tmp".
    QTRY_COMPARE(peer.savedFiles(), QStringList{"a.txt"});
    // The transfer is released on the server too, not just marked as cancelled on the sender's
    // side.
    QVERIFY(peer.server->activeTransferIds().isEmpty());
}

// The same cancel counted at the peer: one notice, the request in flight cut, no third file.
void TestSendServices::senderCancelSendsOneNotice() {
    ScriptedPeer peer;
    // Set by the peer's abort handler, which shows that the connection was cut in the middle of a
    // request and not left to finish.
    bool aborted = false;
    peer.onSend = [&aborted](const HttpServerRequestPtr& r) {
        // Installed before the body is read, so that a cut during reading is caught.
        r->setAbortHandler([&aborted] { aborted = true; });
        ScriptedPeer::afterBody(r, [r] { ScriptedPeer::json(r, 200, R"({"received":true})"); });
    };
    const QStringList paths{writeFile(m_files.filePath("notice/a.txt"), "first"),
                            sparseFile(m_files.filePath("notice/b.bin"), 512LL * 1024 * 1024),
                            writeFile(m_files.filePath("notice/c.txt"), "third")};
    WinFileTransferService service(WinUploadTimings{3000, 30000, 10, 1000, 2000});
    UploadRecord record;
    record.onReport = [&service](const UploadRecord::Report& r) {
        // The condition can hold for more than one report, so cancel() may be called repeatedly;
        // the peer must still count a single notice.
        if (r.index == 1 && r.sent > 5 + 1024 * 1024) service.cancel();
    };
    service.uploadFiles({"a.txt", "b.bin", "c.txt"}, paths, record.done(), record.error(), record.progress(),
                        peer.device(), "t-c");
    QTRY_VERIFY_WITH_TIMEOUT(record.finished(), 30000);
    QCOMPARE(record.errors, QStringList{"Transfer cancelled."});
    QTRY_COMPARE(peer.count("POST /transfer/cancel/t-c"), 1);
    QTRY_VERIFY(aborted);
    // Room for a second notice or a request for the third file to arrive before the counts are
    // taken.
    QTest::qWait(100);
    QCOMPARE(peer.count("POST /transfer/cancel/"), 1);
    QCOMPARE(peer.count("POST /transfer/send/t-c/c.txt"), 0);

    // A new upload clears the flag: the next one goes through.
    UploadRecord next;
    service.uploadFiles({"a.txt"}, {paths[0]}, next.done(), next.error(), next.progress(), peer.device(),
                        "t-d");
    QTRY_VERIFY(next.finished());
    QCOMPARE(next.dones, 1);
}

// Every report becomes one state, as the upload overlay reads it.
void TestSendServices::uploadNotifierStates() {
    ScriptedPeer peer;
    peer.onSend = [](const HttpServerRequestPtr& r) {
        ScriptedPeer::afterBody(r, [r] { ScriptedPeer::json(r, 500, "{}"); });
    };
    const QString a = writeFile(m_files.filePath("states/a.bin"), "aaaa");
    WinFileTransferService service;
    WinUploadNotifier notifier(service);
    QCOMPARE(notifier.state(), WinUploadState{});
    QCOMPARE(notifier.state().fileCount, 1);

    // Both entries point to the same 4-byte file, and the 6 for b.bin is made up. The expected
    // total of 4 + 6 = 10 therefore shows that the start state uses the picked sizes.
    notifier.startUpload(peer.device(), pickedFiles({"a.bin", "b.bin"}, {a, a}, {4, 6}), "t-s");
    WinUploadState start;
    start.phase = WinUploadPhase::uploading;
    start.totalBytes = 10;
    start.fileCount = 2;
    start.currentFileName = "a.bin";
    start.fileNames = QStringList{"a.bin", "b.bin"};
    start.fileSizes = QList<qint64>{4, 6};
    QCOMPARE(notifier.state(), start);

    QTRY_COMPARE(notifier.state().phase, WinUploadPhase::done);
    // A failure keeps nothing but the phase and the message: totals, names and sizes go back to
    // their defaults.
    WinUploadState failed;
    failed.phase = WinUploadPhase::done;
    failed.message = QStringLiteral(R"(Device returned error (500) for "a.bin".)");
    QCOMPARE(notifier.state(), failed);

    // The success state of a file upload.
    peer.onSend = [](const HttpServerRequestPtr& r) {
        // An answer marked as a duplicate counts as a success, since the receiver does have the
        // file.
        ScriptedPeer::afterBody(r,
                                [r] { ScriptedPeer::json(r, 200, R"({"received":true,"duplicate":true})"); });
    };
    // The picked size is 3 while the file has 4 bytes, so the success state below shows which of
    // the two it keeps.
    notifier.startUpload(peer.device(), pickedFiles({"a.bin"}, {a}, {3}), "t-s");
    QTRY_COMPARE(notifier.state().phase, WinUploadPhase::done);
    WinUploadState sent;
    sent.phase = WinUploadPhase::done;
    sent.progress = 1.0;
    sent.totalBytes = 3; // as picked
    sent.fileCount = 1;
    sent.success = true;
    sent.message = QStringLiteral("File sent successfully.");
    sent.fileNames = QStringList{"a.bin"};
    sent.fileSizes = QList<qint64>{3};
    QCOMPARE(notifier.state(), sent);

    // A receiver that stopped the transfer.
    peer.onSend = [](const HttpServerRequestPtr& r) {
        // The answer is still HTTP 200; the cancelled field in the body is what turns it into a
        // stop by the receiver, reported with the device's name.
        ScriptedPeer::afterBody(r, [r] { ScriptedPeer::json(r, 200, R"({"cancelled":true})"); });
    };
    notifier.startTextUpload(peer.device(), "t.txt", "hello", "t-s");
    QTRY_COMPARE(notifier.state().phase, WinUploadPhase::done);
    QCOMPARE(notifier.state().messageText(), QString("Cancelled by SCRIPTED-PEER."));

    // A reset drops reports of the upload it interrupted.
    peer.onSend = [](const HttpServerRequestPtr& r) {
        ScriptedPeer::afterBody(r, [r] { ScriptedPeer::json(r, 200, R"({"received":true})"); });
    };
    notifier.startUpload(peer.device(), pickedFiles({"a.bin"}, {a}, {4}), "t-s");
    // Called before the event loop has run, with the upload just started. Whatever that upload
    // reports later belongs to a state already given up and must not show.
    notifier.reset();
    // Longer than the 200 ms report interval, so late reports and the end of the small upload have
    // time to come in.
    QTest::qWait(300);
    QCOMPARE(notifier.state(), WinUploadState{});
}

// The same method as for offers, but with other texts, because by now the devices have already
// been in contact. A refused or reset connection shares its message with the fallback for unknown
// errors.
void TestSendServices::uploadFriendlyError_data() {
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("message");
    const QString lost = "Could not send files. Check both devices are still connected.";
    QTest::newRow("not found") << "File not found: /x"
                               << "File not found. Please choose the files again.";
    QTest::newRow("no such file") << "open: No such file or directory"
                                  << "File not found. Please choose the files again.";
    QTest::newRow("refused") << "Connection refused by 10.0.0.2:53318" << lost;
    QTest::newRow("reset") << "Connection reset: peer closed the connection" << lost;
    QTest::newRow("broken pipe") << "Broken pipe" << lost;
    QTest::newRow("idle") << "Request timed out: no data for 300000 ms"
                          << "Transfer timed out. Check Wi-Fi connection.";
    QTest::newRow("pin") << "TLS handshake failed: server certificate does not match the pinned fingerprint"
                         << "Secure connection failed. Rediscover the device and try again.";
    QTest::newRow("unreachable") << "Host unreachable"
                                 << "Network unreachable. Check Wi-Fi.";
    QTest::newRow("no route") << "No route to host"
                              << "Network unreachable. Check Wi-Fi.";
    QTest::newRow("other") << "Network error: connection lost" << lost;
}

// Calls the static mapping directly; the messages that name a file are made elsewhere and are
// covered by the upload tests.
void TestSendServices::uploadFriendlyError() {
    QFETCH(QString, error);
    QFETCH(QString, message);
    QCOMPARE(WinFileTransferService::_friendlyError(error), message);
}

void TestSendServices::remainingText_data() {
    QTest::addColumn<qint64>("sent");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<double>("speed");
    QTest::addColumn<QString>("text");
    // The speed column is in units of this size per second, so with speed 1.0 the remaining
    // megabytes equal the seconds. The columns are qint64 and Qt Test wants the exact type, hence
    // 0LL in the rows.
    const qint64 mb = 1048576;
    QTest::newRow("42 s") << 0LL << 42 * mb << 1.0 << "~42s left";
    QTest::newRow("rounded down") << 0LL << qint64(59.4 * mb) << 1.0 << "~59s left";
    // Rounding comes before the split into minutes: 59.6 becomes 60 and then 1m 00s, so "~60s"
    // does not appear. 59.4 becomes 59 and stays in seconds.
    QTest::newRow("rounded up to a minute") << 0LL << qint64(59.6 * mb) << 1.0 << "~1m 00s left";
    // What counts is the rest: 126 - 1 = 125 s, which is 2 * 60 + 5. The seconds are padded to two
    // digits.
    QTest::newRow("125 s") << mb << 126 * mb << 1.0 << "~2m 05s left";
    // A speed of zero gives no estimate, which avoids dividing by it; with nothing left to send,
    // the text is empty as well.
    QTest::newRow("no speed") << 0LL << mb << 0.0 << "";
    QTest::newRow("all sent") << mb << mb << 5.0 << "";
}

void TestSendServices::remainingText() {
    QFETCH(qint64, sent);
    QFETCH(qint64, total);
    QFETCH(double, speed);
    QFETCH(QString, text);
    QCOMPARE(WinUploadState::remainingText(sent, total, speed), text);
}

// The unit is chosen from the raw byte count and the number is rounded afterwards. That is why
// 1048575 shows as 1024.0 KB: it is below 1048576, so it stays in KB, and 1023.999 rounds up.
// Negative input is shown as zero, and GB has two decimals where KB and MB have one.
void TestSendServices::sizeAndDurationTexts_data() {
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("size");
    QTest::newRow("negative") << -5LL << "0 B";
    QTest::newRow("zero") << 0LL << "0 B";
    QTest::newRow("1023") << 1023LL << "1023 B";
    QTest::newRow("1024") << 1024LL << "1.0 KB";
    QTest::newRow("1.5 KB") << 1536LL << "1.5 KB";
    QTest::newRow("just below 1 MB") << 1048575LL << "1024.0 KB";
    QTest::newRow("1 MB") << 1048576LL << "1.0 MB";
    QTest::newRow("just below 1 GB") << 1073741823LL << "1024.0 MB";
    QTest::newRow("1 GB") << 1073741824LL << "1.00 GB";
    // 5.25 * 1073741824 is exactly 5637144576, so the conversion back to an integer loses nothing.
    QTest::newRow("5.25 GB") << qint64(5.25 * 1073741824.0) << "5.25 GB";
}

void TestSendServices::sizeAndDurationTexts() {
    QFETCH(qint64, bytes);
    QFETCH(QString, size);
    QCOMPARE(transfer_texts::sizeText(bytes), size);
    // Durations and percentages share one table: they are few.
    QCOMPARE(transfer_texts::durationText(400), QString("0.4s"));
    // Below one second the value is rounded to tenths, so 999 ms shows as 1.0s; from 1000 ms on,
    // whole seconds are shown without a decimal.
    QCOMPARE(transfer_texts::durationText(999), QString("1.0s"));
    QCOMPARE(transfer_texts::durationText(1000), QString("1s"));
    // Whole seconds are cut off, not rounded: 59999 ms stays at 59s and does not turn into a
    // minute.
    QCOMPARE(transfer_texts::durationText(59999), QString("59s"));
    // 192000 ms is 192 s, or 3 * 60 + 12.
    QCOMPARE(transfer_texts::durationText(192000), QString("3m 12s"));
    QCOMPARE(transfer_texts::percentText(0.424), QString("42%"));
    // Percentages are rounded to the nearest whole number, so 100% can show slightly before the
    // end: 99.5 rounds up.
    QCOMPARE(transfer_texts::percentText(0.995), QString("100%"));
}

// The last extension decides, without regard to case: IMG.JPEG counts as an image and a.tar.gz is
// found through gz. A name with no dot and an unknown extension end up in the same general group.
// The u suffix makes the literals match the quint32 column.
void TestSendServices::fileVisuals_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<quint32>("color");
    QTest::newRow("jpeg upper") << "IMG.JPEG"
                                << "image" << 0xFF3B82F6u;
    QTest::newRow("heic") << "a.heic"
                          << "image" << 0xFF3B82F6u;
    QTest::newRow("webm") << "a.webm"
                          << "video" << 0xFFEF4444u;
    QTest::newRow("m4a") << "a.m4a"
                         << "audio" << 0xFF8B5CF6u;
    QTest::newRow("pdf") << "a.pdf"
                         << "pdf" << 0xFFF59E0Bu;
    QTest::newRow("tar.gz") << "a.tar.gz"
                            << "archive" << 0xFF6B7280u;
    QTest::newRow("csv") << "a.csv"
                         << "text" << 0xFF4A6FFFu;
    QTest::newRow("no dot") << "Makefile"
                            << "file" << 0xFF10B981u;
    QTest::newRow("unknown") << "a.exe"
                             << "file" << 0xFF10B981u;
}

void TestSendServices::fileVisuals() {
    QFETCH(QString, name);
    QFETCH(QString, icon);
    QFETCH(quint32, color);
    QCOMPARE(WinUploadNotifier::fileVisual(name).icon, icon);
    QCOMPARE(WinUploadNotifier::fileVisual(name).color, color);
}

QTEST_GUILESS_MAIN(TestSendServices)
#include "tst_send_services.moc"
