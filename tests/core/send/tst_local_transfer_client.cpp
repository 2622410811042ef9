/*
 * Drives LocalTransferClient over real HTTPS on loopback and checks what the caller hears and what
 * the receiver gets. MobileReceiver plays the other side where files must really be stored or
 * removed, ScriptedPeer where a test chooses the answers or counts requests. A send moves from the
 * offer through polls for a decision to one upload per file, and ends in a completion or an error.
 * SendRecord collects those callbacks, and its wait() keeps the event loop turning, since client
 * and peers work in the test's own thread.
 */
#include "core/discovery/peer_table.h"
#include "core/receive/local_server_service.h"
#include "core/send/local_transfer_client.h"
#include "mobile_receiver.h"
#include "send_test_support.h"
#include "test_support.h"

#include <nlohmann/json.hpp>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using namespace lumaro;
using namespace lumaro::test;

namespace {

// The values depend on each other. A poll that gets no answer gives up after 800 ms, which leaves
// time for another before the 1500 ms decision deadline, and a poll every 50 ms fits several times
// into the pauses the tests make. The deadline also lies far below the 20 seconds that
// SendRecord::wait() allows.
LocalTransferTimings shortTimings() {
    LocalTransferTimings t;
    t.connectTimeoutMs = 3000;
    t.offerTimeoutMs = 3000;
    t.decisionDeadlineMs = 1500;
    t.pollIntervalMs = 50;
    t.pollTimeoutMs = 800;
    t.progressIntervalMs = 50;
    t.cancelTimeoutMs = 2000;
    return t;
}

// What one send reported.
struct SendRecord {
    struct Report {
        double progress;
        double speed;
        int remaining;
        int index;
        int count;
    };
    QList<Report> reports;
    QStringList completions; // transfer ids
    QStringList errors;
    // How often the send said that it waits for the receiver's user; tests expect at most one such
    // call per send.
    int waiting = 0;
    // Runs inside the client's progress callback, after the report was stored, so a test can
    // cancel at a known point of the upload.
    std::function<void(const Report&)> onReport;
    std::function<void()> onWaiting;

    // A send has to end exactly once, as a completion or as an error, so tests compare this sum
    // with 1, or with 0 while it must still be running.
    int endings() const { return int(completions.size() + errors.size()); }
    // Returns at the first ending, or false when the time runs out. qWait() processes events,
    // without which neither the client nor the peer in this thread would make progress.
    bool wait(int ms = 20000) const {
        QElapsedTimer clock;
        clock.start();
        while (endings() == 0 && clock.elapsed() < ms)
            QTest::qWait(10);
        return endings() > 0;
    }
    // The callbacks hold a pointer to this record, so it has to stay in place until the send has
    // ended. Returns the client's token for the send.
    TransferCancelTokenPtr start(LocalTransferClient& client, const QStringList& paths,
                                 const LocalDevice& peer, LocalTransferClient::SendOptions options = {}) {
        // Replaces a waiting callback set in the options; tests hook into onWaiting instead.
        options.onWaitingForAcceptance = [this] {
            ++waiting;
            if (onWaiting) onWaiting();
        };
        return client.sendFiles(
            paths, 2, QStringLiteral("SENDER"), [this](const QString& id) { completions.append(id); },
            [this](const QString& m) { errors.append(m); },
            [this](double p, double s, int r, int i, int c) {
                reports.append({p, s, r, i, c});
                if (onReport) onReport(reports.last());
            },
            peer, options);
    }
};

// "AA:BB" is the sender's own fingerprint, which the offer has to carry. Without a lookup the
// client knows no discovered peers, which matters only for the pin of cancel notices.
std::unique_ptr<LocalTransferClient> makeClient(LocalTransferClient::PeerLookup lookup = {}) {
    return std::make_unique<LocalTransferClient>([] { return QStringLiteral("AA:BB"); }, std::move(lookup),
                                                 shortTimings());
}

// Throws if the body is empty or not JSON, so an offer that was never captured cannot pass as an
// empty one.
nlohmann::json offerOf(const QByteArray& body) {
    return nlohmann::json::parse(body.constBegin(), body.constEnd());
}

} // namespace

// The tests share m_files, and each writes into a sub-folder of its own, so files left by one
// cannot change the result of another. Clients and peers are built anew in each test.
class TestLocalTransferClient : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        m_home = std::make_unique<IsolatedHome>();
        testIdentity();
    }

    // The same files to two receivers at once, each on its own connection: both get every file
    // byte for byte; then, in a second round, stopping one of them leaves the other running.
    void twoReceiversAtOnce() {
        // The receivers need different addresses, not just different ports, because cancelDevice()
        // and activeTransferIdForDevice() pick a send by address alone.
        MobileReceiver a(QStringLiteral("127.0.0.1"), QStringLiteral("PHONE-A"));
        MobileReceiver b(QStringLiteral("127.0.0.2"), QStringLiteral("PHONE-B"));
        a.answerOffers(true);
        b.answerOffers(true);
        // 6291459 bytes: three more than a round 6 MiB, so the last piece of the upload is a short
        // one. The fixed seed gives the same bytes in each run.
        const QStringList paths{
            writeFile(m_files.filePath("two/big.bin"), randomBytes(6 * 1024 * 1024 + 3, 7)),
            writeFile(m_files.filePath("two/Ünïcode (1).txt"), "hello"),
            writeFile(m_files.filePath("two/empty.dat"), "")};
        auto clientPtr = makeClient();
        LocalTransferClient& client = *clientPtr;
        SendRecord toA, toB;
        toA.start(client, paths, a.device());
        toB.start(client, paths, b.device());
        // Both sends are counted as soon as the calls return, before the event loop has run.
        QCOMPARE(client.activeSendCount(), 2);
        QVERIFY(toA.wait());
        QVERIFY(toB.wait());
        QCOMPARE(toA.errors, QStringList());
        QCOMPARE(toB.errors, QStringList());
        QCOMPARE(toA.completions.size(), 1);
        QVERIFY(toA.completions != toB.completions); // each receiver gave its own id
        for (const MobileReceiver* r : {&a, &b}) {
            // The receiver replaces characters outside its accepted set by underscores, one for
            // each: in "Ünïcode (1).txt" these are Ü, ï and the two brackets.
            QCOMPARE(r->storedFiles(), (QStringList{"_n_code _1_.txt", "big.bin", "empty.dat"}));
            QCOMPARE(sha256Of(r->stored("big.bin")), sha256Of(paths[0]));
        }
        QCOMPARE(client.activeSendCount(), 0);
        QCOMPARE(client.cancelNoticesSent(), 0);
        // Progress: fractions only grow, the report after each file names its 1-based number,
        // and the last one is the whole.
        for (const SendRecord* r : {&toA, &toB}) {
            // Three files give at least three reports, the empty file included.
            QVERIFY(r->reports.size() >= 3);
            for (qsizetype i = 1; i < r->reports.size(); ++i)
                QVERIFY(r->reports[i].progress >= r->reports[i - 1].progress);
            QCOMPARE(r->reports.last().progress, 1.0);
            QCOMPARE(r->reports.last().index, 3);
            QCOMPARE(r->reports.last().count, 3);
            QCOMPARE(r->reports.last().remaining, 0);
        }

        // Second round, a file large enough to be stopped half-way. B's send is stopped by
        // address once it is under way; A's goes on to the end.
        const QString large = sparseFile(m_files.filePath("two/large.bin"), 256LL * 1024 * 1024);
        SendRecord againA, againB;
        againA.start(client, {large}, a.device());
        // Progress above zero proves that bytes are flowing, and an active id that the receiver
        // has accepted. The check for errors keeps later reports from cancelling a send that has
        // already ended.
        againB.onReport = [&](const SendRecord::Report& r) {
            if (r.progress > 0 && againB.errors.isEmpty() &&
                client.activeTransferIdForDevice(b.device().address))
                client.cancelDevice(b.device().address);
        };
        againB.start(client, {large}, b.device());
        QVERIFY(againB.wait());
        QCOMPARE(againB.errors, QStringList{"Transfer cancelled"});
        // This relies on the size of the file: 256 MiB must take A longer than B needs to get
        // going and be stopped.
        QVERIFY2(againA.endings() == 0, "A must still be running when B was stopped");
        QVERIFY(againA.wait(60000));
        QCOMPARE(againA.errors, QStringList());
        QCOMPARE(QFileInfo(a.stored("large.bin")).size(), 256LL * 1024 * 1024);
        // B already holds the three files of the first round, so only the new name is looked for.
        QVERIFY(!QFileInfo::exists(b.stored("large.bin")));
        QCOMPARE(client.cancelNoticesSent(), 0); // cancelDevice tells no receiver
    }

    // What the receiver answers to the offer and to the polls, and how the send ends.
    void offerAndPollAnswers_data() {
        QTest::addColumn<int>("offerStatus");
        QTest::addColumn<QByteArray>("offerBody");
        QTest::addColumn<QByteArray>("pollBody"); // "" = the poll is never answered; "404" = 404
        QTest::addColumn<QString>("error");       // "" = completes; else the start of the message
        QTest::addColumn<int>("polls");           // -1 = any number
        QTest::addColumn<int>("cancels");
        // "pending" with an id sends the client into polling /transfer/result/t-1, so only rows
        // that use this body have an effective pollBody.
        const QByteArray pending = R"({"pending":true,"transferId":"t-1"})";
        // An offer accepted at once must lead straight to the upload, and the waiting callback
        // must stay silent.
        QTest::newRow("immediate acceptance, no poll")
            << 200 << QByteArray(R"({"accepted":true,"transferId":"t-1"})") << QByteArray() << QString() << 0
            << 0;
        QTest::newRow("accepted after polls")
            << 200 << pending << QByteArray(R"({"status":"accepted"})") << QString() << 1 << 0;
        QTest::newRow("declined by poll") << 200 << pending << QByteArray(R"({"status":"declined"})")
                                          << "Transfer declined by SCRIPTED-PEER" << 1 << 0;
        // An answer that is well formed but neither accepts nor leaves the question open counts as
        // a refusal, not as an invalid response.
        QTest::newRow("neither pending nor accepted")
            << 200 << QByteArray(R"({"transferId":"t-1","accepted":false})") << QByteArray()
            << "Transfer declined by SCRIPTED-PEER" << 0 << 0;
        QTest::newRow("not JSON") << 200 << QByteArray("<html>") << QByteArray()
                                  << "Invalid response from receiver" << 0 << 0;
        QTest::newRow("error status") << 500 << QByteArray(R"({"error":"bad offer"})") << QByteArray()
                                      << "Receiver returned error (500)" << 0 << 0;
        // Without an id there is nothing to poll or to cancel, so an empty one makes the answer
        // invalid even though it says pending.
        QTest::newRow("no id") << 200 << QByteArray(R"({"pending":true,"transferId":""})") << QByteArray()
                               << "Invalid response from receiver" << 0 << 0;
        // A 404 ends the polling at once. The receiver no longer knows the transfer, so no cancel
        // notice is expected.
        QTest::newRow("expired") << 200 << pending << QByteArray("404")
                                 << "Transfer session expired or receiver restarted" << 1 << 0;
        // Here the offer is still open at the receiver, so running into the deadline must withdraw
        // it with one cancel notice.
        QTest::newRow("never decides, withdrawn at the deadline")
            << 200 << pending << QByteArray(R"({"status":"pending"})")
            << "SCRIPTED-PEER did not respond in time" << -1 << 1;
        QTest::newRow("polls that time out are asked again, withdrawn at the deadline")
            << 200 << pending << QByteArray() << "SCRIPTED-PEER did not respond in time" << -1 << 1;
    }

    void offerAndPollAnswers() {
        QFETCH(int, offerStatus);
        QFETCH(QByteArray, offerBody);
        QFETCH(QByteArray, pollBody);
        QFETCH(QString, error);
        QFETCH(int, polls);
        QFETCH(int, cancels);
        ScriptedPeer peer;
        QByteArray offered;
        peer.onOffer = [&](const HttpServerRequestPtr& r) {
            // The body is read to its end before the answer goes out, so "offered" holds the
            // complete offer for the checks below.
            r->readBody(1 << 20, [&, r](const QByteArray& body, bool) {
                offered = body;
                ScriptedPeer::json(r, offerStatus, offerBody);
            });
        };
        peer.onResult = [&](const HttpServerRequestPtr& r) {
            // Returning without a response leaves the request open until the client's own poll
            // timeout ends it.
            if (pollBody.isEmpty()) return; // silent
            if (pollBody == "404")
                return ScriptedPeer::json(r, 404, R"({"error":"Unknown or expired transfer"})");
            ScriptedPeer::json(r, 200, pollBody);
        };
        const QString path = writeFile(m_files.filePath("answers/notes.ogg"), "0123456789");
        auto clientPtr = makeClient();
        LocalTransferClient& client = *clientPtr;
        SendRecord send;
        send.start(client, {path}, peer.device());
        QVERIFY(send.wait());
        QTest::qWait(100); // a cancel notice has left by now
        if (error.isEmpty()) {
            QCOMPARE(send.errors, QStringList());
            // The upload path is built from the receiver's id and the file name.
            QCOMPARE(peer.count("POST /transfer/send/t-1/notes.ogg"), 1);
        } else {
            QCOMPARE(send.errors.size(), 1);
            QVERIFY2(send.errors.first().startsWith(error), qPrintable(send.errors.first()));
            QCOMPARE(peer.count("POST /transfer/send/"), 0);
        }
        QCOMPARE(send.endings(), 1);
        // Rows that run to the deadline give -1, since the number of polls then depends on timing.
        if (polls >= 0) QCOMPARE(peer.count("GET /transfer/result/t-1"), polls);
        QCOMPARE(peer.count("POST /transfer/cancel/t-1"), cancels);
        // The caller hears of the waiting once, however many polls follow, and not at all when the
        // offer was answered directly. So -1 and 1 both give 1, and 0 gives 0.
        QCOMPARE(send.waiting, polls != 0 ? 1 : 0);
        QCOMPARE(client.activeSendCount(), 0);

        const auto json = offerOf(offered);
        QCOMPARE(json["senderName"].get<std::string>(), "SENDER");
        QCOMPARE(json["senderColor"].get<int>(), 2);
        QCOMPARE(json["senderFingerprint"].get<std::string>(), "AA:BB");
        // The content is plain digits, so the type can only come from the file name's ending.
        QCOMPARE(json["files"][0]["type"].get<std::string>(), "audio/ogg");
        QCOMPARE(json["files"][0]["size"].get<int>(), 10);
        QVERIFY(!json.contains("transferKind") && !json.contains("folderName"));
    }

    // How refused uploads read.
    void uploadAnswers_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("error");
        // One notice when the client gives up an open transfer; none when the receiver cancelled
        // it itself or the upload succeeded.
        QTest::addColumn<int>("cancels");
        const QByteArray longText(300, 'x');
        QTest::newRow("JSON error") << 500 << QByteArray(R"({"error":"Disk full"})")
                                    << "Transfer stopped: Disk full" << 1;
        // A body that is not JSON is shown as it is, but cut: of 300 characters the message keeps
        // the first 120.
        QTest::newRow("long plain body") << 500 << longText << "Transfer stopped: " + QString(120, 'x') << 1;
        QTest::newRow("empty body") << 403 << QByteArray() << "Transfer stopped: receiver returned 403" << 1;
        // The error is a number, not text, so the message falls back to the status code as for an
        // empty body.
        QTest::newRow("JSON without error text")
            << 400 << QByteArray(R"({"error":7})") << "Transfer stopped: receiver returned 400" << 1;
        // The status alone does not decide: a 200 whose body says cancelled ends the send as well.
        QTest::newRow("cancelled by the receiver")
            << 200 << QByteArray(R"({"cancelled":true})") << "Cancelled by SCRIPTED-PEER" << 0;
        QTest::newRow("duplicate is success")
            << 200 << QByteArray(R"({"received":true,"duplicate":true})") << QString() << 0;
        QTest::newRow("any 2xx is success") << 204 << QByteArray() << QString() << 0;
    }

    void uploadAnswers() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, error);
        QFETCH(int, cancels);
        ScriptedPeer peer;
        // Accepts at once, so these rows go to the upload without a poll.
        peer.onOffer = [](const HttpServerRequestPtr& r) {
            r->readBody(1 << 20, [r](const QByteArray&, bool) {
                ScriptedPeer::json(r, 200, R"({"accepted":true,"transferId":"t-2"})");
            });
        };
        peer.onSend = [&](const HttpServerRequestPtr& r) {
            ScriptedPeer::afterBody(r, [&, r] { r->respond(status, "text/plain", body); });
        };
        // Two files, so the number of uploads shows whether the send went on after the first
        // answer.
        const QStringList paths{writeFile(m_files.filePath("up/a.txt"), "aaaa"),
                                writeFile(m_files.filePath("up/b.txt"), "bbbb")};
        auto clientPtr = makeClient();
        LocalTransferClient& client = *clientPtr;
        SendRecord send;
        send.start(client, paths, peer.device());
        QVERIFY(send.wait());
        // The error can be reported before the cancel notice has arrived, so give it time before
        // the requests are counted.
        QTest::qWait(100);
        if (error.isEmpty()) {
            // The id that completes is the one the receiver gave in its answer to the offer.
            QCOMPARE(send.completions, QStringList{"t-2"});
            QCOMPARE(peer.count("POST /transfer/send/"), 2);
        } else {
            QCOMPARE(send.errors, QStringList{error});
            QCOMPARE(peer.count("POST /transfer/send/"), 1); // stops at the first refusal
        }
        QCOMPARE(peer.count("POST /transfer/cancel/t-2"), cancels);
    }

    // Cancelling half-way through the upload, by the caller's token or by cancelSend(): the real
    // receiver learns it from the cancel notice, ends the transfer as cancelled by the sender and
    // keeps no part of the file.
    void cancelDuringUpload_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("outside token") << "token";
        QTest::newRow("cancelSend()") << "cancelSend";
    }

    void cancelDuringUpload() {
        QFETCH(QString, how);
        MobileReceiver r(QStringLiteral("127.0.0.1"), QStringLiteral("PHONE"));
        r.answerOffers(true);
        // Has to be connected before the send starts, or an early signal would be missed.
        QSignalSpy ended(r.service.get(), &LocalServerService::onTransferCancelled);
        QVERIFY(QDir().mkpath(m_files.filePath("midway")));
        const QString large = sparseFile(m_files.filePath("midway/large.bin"), 256LL * 1024 * 1024);
        auto clientPtr = makeClient();
        LocalTransferClient& client = *clientPtr;
        auto token = std::make_shared<TransferCancelToken>();
        SendRecord send;
        // Both ways go through the same token: the caller cancels it directly, or hands it to
        // cancelSend() to name the send. The first line waits for real progress and ignores
        // reports after the token was cancelled.
        send.onReport = [&](const SendRecord::Report& report) {
            if (report.progress <= 0 || token->isCancelled()) return;
            if (how == "token")
                token->cancel();
            else
                client.cancelSend(token);
        };
        send.start(client, {large}, r.device(), {token, {}, {}, {}});
        QVERIFY(send.wait(60000));
        QCOMPARE(send.errors, QStringList{"Transfer cancelled"});
        // The sender ends on its own side without waiting for the receiver, so the receiver's
        // signal may come a little later.
        QTRY_COMPARE(ended.size(), 1);
        // The reason proves that the notice ended the transfer; a mere break in the data would not
        // be reported as the sender's cancel.
        QCOMPARE(ended.at(0).at(0).value<TransferCancelledEvent>().reason, QString("sender_cancel"));
        QCOMPARE(client.cancelNoticesSent(), 1);
        // Retried because the receiver removes the partial file in its own time.
        QTRY_COMPARE(r.storedFiles(), QStringList());
        QCOMPARE(client.activeSendCount(), 0);
    }

    // Cancelling while the receiver's user still decides: through cancel(), the caller's own
    // token, or cancelSend() of one send, the offer is withdrawn exactly once; cancelSend() leaves
    // another send running.
    void cancelWhileWaiting_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("cancel()") << "cancel";
        QTest::newRow("outside token") << "token";
        QTest::newRow("cancelSend()") << "cancelSend";
    }

    void cancelWhileWaiting() {
        QFETCH(QString, how);
        ScriptedPeer peer;
        peer.onOffer = [](const HttpServerRequestPtr& r) {
            r->readBody(1 << 20, [r](const QByteArray&, bool) {
                // The id contains slashes and dots, which would change the request path if it were
                // inserted without encoding.
                ScriptedPeer::json(r, 200, R"({"pending":true,"transferId":"t/../3"})");
            });
        };
        const QString path = writeFile(m_files.filePath("wait/a.txt"), "a");
        auto clientPtr = makeClient();
        LocalTransferClient& client = *clientPtr;
        auto token = std::make_shared<TransferCancelToken>();
        SendRecord send, other;
        send.onWaiting = [&] {
            // 150 ms leave room for polls at 50 ms intervals, so at least one is under way or
            // done, and stay well within the 1500 ms deadline that would end the send by itself.
            QTimer::singleShot(150, &client, [&] {
                if (how == "token")
                    token->cancel();
                else if (how == "cancelSend")
                    client.cancelSend(token);
                else
                    client.cancel();
            });
        };
        send.start(client, {path}, peer.device(), {token, {}, {}, {}});
        // This send gets no token from the test, so cancelling by the first one's token must not
        // reach it. Both carry the same transfer id, as the peer gives it to each offer.
        if (how == "cancelSend") other.start(client, {path}, peer.device());
        QVERIFY(send.wait());
        QTest::qWait(150);
        QCOMPARE(send.errors, QStringList{"Transfer cancelled"});
        // The hostile id stays one encoded path segment.
        QCOMPARE(peer.count("POST /transfer/cancel/t%2F..%2F3"), 1);
        // Counting by the bare prefix also catches a notice with a differently written id, or a
        // second one for the other send.
        QCOMPARE(peer.count("POST /transfer/cancel/"), 1);
        QCOMPARE(client.cancelNoticesSent(), 1);
        QVERIFY(peer.count("GET /transfer/result/t%2F..%2F3") >= 1);
        if (how == "cancelSend") {
            QCOMPARE(other.endings(), 0);
            QCOMPARE(client.activeSendCount(), 1);
            // cancel() names no send and ends what is still running, here the second one.
            client.cancel();
            QVERIFY(other.wait());
            QCOMPARE(other.errors, QStringList{"Transfer cancelled"});
        }
    }

    // The cancel notice is pinned to the fingerprint discovery holds for the address, and to the
    // send's own when discovery holds none; never sent without one.
    void cancelNoticePin_data() {
        QTest::addColumn<QString>("tableFingerprint"); // "-" = no peer at the address
        QTest::addColumn<QString>("ownFingerprint");
        QTest::addColumn<int>("arrived");
        // The send's own value is wrong here, so the notice can arrive only if the table's entry
        // is preferred.
        QTest::newRow("table") << testIdentity().fingerprint << QString("00:11") << 1;
        QTest::newRow("not in the table: the send's own") << QString("-") << testIdentity().fingerprint << 1;
        // The reverse case: the send's own value would fit, but the table's entry wins and the
        // client must not fall back when it does not match.
        QTest::newRow("table pins another device") << QString("12:34") << testIdentity().fingerprint << 0;
        QTest::newRow("nothing known") << QString("-") << QString() << 0;
    }

    void cancelNoticePin() {
        QFETCH(QString, tableFingerprint);
        QFETCH(QString, ownFingerprint);
        QFETCH(int, arrived);
        ScriptedPeer peer;
        // The lookup stands in for discovery. Its device has no port, because the notice uses the
        // one passed in the call.
        auto clientPtr = makeClient([&](const QString& address) -> std::optional<LocalDevice> {
            if (tableFingerprint == "-") return std::nullopt;
            LocalDevice d;
            d.name = "X";
            d.address = address;
            d.fingerprint = tableFingerprint;
            return d;
        });
        LocalTransferClient& client = *clientPtr;
        // Called directly, without a send, so that address, port and own fingerprint can be
        // combined freely.
        client._sendCancelNotification("127.0.0.1", peer.device().port, "t-4", ownFingerprint);
        // A fixed pause rather than a retry, because two of the rows must show that nothing
        // arrives.
        QTest::qWait(400);
        QCOMPARE(peer.count("POST /transfer/cancel/t-4"), arrived);
    }

    // A folder offer names its kind and folder; files of the same name inside it get distinct
    // names, so that the receiver keeps both.
    void folderOfferWithRepeatedNames() {
        MobileReceiver r(QStringLiteral("127.0.0.1"), QStringLiteral("PHONE"));
        QByteArray offered;
        // Records the names as the receiver understood them, then accepts, which replaces
        // answerOffers() in this test.
        QObject::connect(r.service.get(), &LocalServerService::onTransferRequest, r.service.get(),
                         [&](const IncomingTransferRequestPtr& request) {
                             QStringList names;
                             for (const auto& f : request->files)
                                 names << f.name;
                             offered = names.join('|').toUtf8();
                             request->accept();
                         });
        // Three different contents, so that a stored file can be traced back to the path it came
        // from.
        const QStringList paths{writeFile(m_files.filePath("Trip/a.txt"), "top"),
                                writeFile(m_files.filePath("Trip/raw/a.txt"), "inner"),
                                writeFile(m_files.filePath("Trip/raw/A.TXT"), "shout")};
        auto clientPtr = makeClient();
        LocalTransferClient& client = *clientPtr;
        SendRecord send;
        send.start(client, paths, r.device(), {{}, QStringLiteral("Trip"), {}, QStringLiteral("folder")});
        QVERIFY(send.wait());
        QCOMPARE(send.errors, QStringList());
        // The second a.txt becomes "a (2).txt". A.TXT differs in case and so keeps its name.
        QCOMPARE(offered, QByteArray("a.txt|a (2).txt|A.TXT"));
        // The brackets of the new name become underscores on disk, as for other characters the
        // receiver does not keep.
        QCOMPARE(r.storedFiles(), (QStringList{"A.TXT", "a _2_.txt", "a.txt"}));
        QFile inner(r.stored("a _2_.txt"));
        QVERIFY(inner.open(QIODevice::ReadOnly));
        // Shows that the renamed file really carries the bytes of raw/a.txt and was not mixed up
        // with the first one.
        QCOMPARE(inner.readAll(), QByteArray("inner"));
    }

    // The folder fields travel only when given, after "files".
    void offerBodyKeyOrder() {
        ScriptedPeer peer;
        QByteArray offered;
        peer.onOffer = [&](const HttpServerRequestPtr& r) {
            r->readBody(1 << 20, [&, r](const QByteArray& body, bool) {
                offered = body;
                // Neither accepted nor pending, so the send ends right after the offer; only the
                // captured body matters here.
                ScriptedPeer::json(r, 200, R"({"transferId":"t-5"})");
            });
        };
        auto clientPtr = makeClient();
        LocalTransferClient& client = *clientPtr;
        SendRecord send;
        send.start(client, {writeFile(m_files.filePath("order/x.bin"), "x")}, peer.device(),
                   {{}, QStringLiteral("Holiday"), {}, QStringLiteral("folder")});
        QVERIFY(send.wait());
        QStringList keys;
        // ordered_json keeps the keys in the order they were written, while plain json would sort
        // them by name and hide a wrong order.
        const auto json = nlohmann::ordered_json::parse(offered.constBegin(), offered.constEnd());
        for (auto it = json.begin(); it != json.end(); ++it)
            keys << QString::fromStdString(it.key());
        QCOMPARE(keys, (QStringList{"senderName", "senderColor", "senderFingerprint", "files", "transferKind",
                                    "folderName"}));
    }

    // Exactly what was offered travels: a file that grew is sent as offered, one that shrank
    // stops the send and the receiver is told.
    void changedFileAfterTheOffer() {
        MobileReceiver r(QStringLiteral("127.0.0.1"), QStringLiteral("PHONE"));
        const QString grows = writeFile(m_files.filePath("change/grows.log"), "0123456789");
        const QString shrinks = writeFile(m_files.filePath("change/shrinks.log"), "0123456789");
        QObject::connect(r.service.get(), &LocalServerService::onTransferRequest, r.service.get(),
                         [&](const IncomingTransferRequestPtr& request) {
                             // The files change between the offer and its acceptance: the sizes
                             // have been announced, the upload has not begun. For grows.log 10
                             // bytes are offered and 16 are on disk.
                             writeFile(grows, "0123456789abcdef");
                             // Only the second send offers shrinks.log, so the first one is not
                             // affected.
                             if (request->files.size() == 1 && request->files[0].name == "shrinks.log")
                                 writeFile(shrinks, "012");
                             request->accept();
                         });
        auto clientPtr = makeClient();
        LocalTransferClient& client = *clientPtr;
        SendRecord grown;
        grown.start(client, {grows}, r.device());
        QVERIFY(grown.wait());
        QCOMPARE(grown.errors, QStringList());
        QFile stored(r.stored("grows.log"));
        QVERIFY(stored.open(QIODevice::ReadOnly));
        // The upload stops at the offered 10 bytes; the six added ones stay behind.
        QCOMPARE(stored.readAll(), QByteArray("0123456789"));

        QSignalSpy ended(r.service.get(), &LocalServerService::onTransferCancelled);
        SendRecord shrunk;
        shrunk.start(client, {shrinks}, r.device());
        QVERIFY(shrunk.wait());
        // Only 3 of the 10 offered bytes are left, so the promised length cannot be met and the
        // send has to fail instead of padding or waiting.
        QCOMPARE(shrunk.errors, QStringList{"shrinks.log became shorter since it was offered"});
        QTRY_COMPARE(ended.size(), 1); // by the notice, well before its stall time
        QCOMPARE(ended.first().first().value<TransferCancelledEvent>().reason, QString("sender_cancel"));
    }

    // Failures before any traffic.
    void failsBeforeTheOffer_data() {
        QTest::addColumn<bool>("fingerprint");
        QTest::addColumn<bool>("fileExists");
        QTest::addColumn<QString>("error");
        QTest::newRow("no fingerprint") << false << true
                                        << "Cannot connect to SCRIPTED-PEER: TLS fingerprint unknown. Ensure "
                                           "both devices have discovered "
                                           "each other before sending.";
        // The message gives the file's name without its folder.
        QTest::newRow("missing file") << true << false << "Cannot read gone.bin: no such file";
    }

    void failsBeforeTheOffer() {
        QFETCH(bool, fingerprint);
        QFETCH(bool, fileExists);
        QFETCH(QString, error);
        ScriptedPeer peer;
        LocalDevice device = peer.device();
        // An empty fingerprint leaves nothing to pin the connection to, so the client must refuse
        // before it connects.
        if (!fingerprint) device.fingerprint = QString();
        const QString path = fileExists ? writeFile(m_files.filePath("early/here.bin"), "x")
                                        : m_files.filePath("early/gone.bin");
        auto clientPtr = makeClient();
        LocalTransferClient& client = *clientPtr;
        SendRecord send;
        send.start(client, {path}, device);
        QCOMPARE(send.endings(), 0); // never from inside the call
        QVERIFY(send.wait());
        QCOMPARE(send.errors, QStringList{error});
        // The peer logs a request as soon as its head arrives, so an empty list means that not
        // even an offer was made.
        QCOMPARE(peer.requests, QStringList());
        QCOMPARE(client.activeSendCount(), 0);
    }

private:
    std::unique_ptr<IsolatedHome> m_home;
    QTemporaryDir m_files;
};

QTEST_MAIN(TestLocalTransferClient)
#include "tst_local_transfer_client.moc"
