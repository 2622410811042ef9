/*
 * Runs a real receive server over HTTPS on the loopback address and checks what a sender sees on
 * the wire, what lands on disk and which signals the service emits. The usual path is an offer
 * posted by curl, a decision made directly on the request object, registration of the accepted
 * transfer, then uploads by name until the transfer completes or is cancelled. Simple exchanges go
 * through curl, while partial bodies, parallel connections and abrupt closes are scripted as steps
 * for runWire. An accepted offer must be registered before its uploads are taken. An upload that
 * is not its transfer's last is answered before its file is final, so checks on such files retry.
 */
#include "../net/net_test_helpers.h"
#include "core/platform/platform.h"
#include "core/protocol/uri_component.h"
#include "core/receive/win_local_server_service.h"
#include "core/storage/preference_store.h"
#include "core/storage/secure_store.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

using namespace lumaro;
using namespace lumaro::test;

namespace {

// Builds just the request head, up to and including the blank line. The caller appends or sends
// the body separately, so a test can announce one length and send fewer bytes, or none at all.
QString uploadHead(const QString& id, const QByteArray& encodedName, qint64 length) {
    return QStringLiteral(
               "POST /transfer/send/%1/%2 HTTP/1.1\r\nHost: x\r\nContent-Type: application/octet-stream\r\n"
               "Content-Length: %3\r\n\r\n")
        .arg(id, QString::fromLatin1(encodedName))
        .arg(length);
}

// Status and body of one curl call. A body that is not a JSON object parses to an empty object, so
// looking up a field then gives an undefined value instead of failing.
struct Answer {
    int status = 0;
    QByteArray body;
    QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
};

// A real receive server on 127.0.0.1 with its own identity, preferences and save folder.
class Receiver {
public:
    // The three identity entries are written through a short-lived store before m_secure opens the
    // same file, and init() runs before start() because the server cannot start without an
    // identity. Port and address from the caller's options are overwritten, while the limits and
    // timeouts the test sets are kept. Port 0 lets the system pick a free port, which port() reads
    // back afterwards.
    explicit Receiver(WinLocalServerService::Options options = {}) {
        FileSecureStore secure(m_dir.filePath("secure.json"));
        secure.write("tls_cert_pem", testIdentity().certificatePem);
        secure.write("tls_private_key_pem", testIdentity().privateKeyPem);
        secure.write("tls_cert_fingerprint", testIdentity().fingerprint);
        m_secure = std::make_unique<FileSecureStore>(m_dir.filePath("secure.json"));
        m_identity = std::make_unique<TlsCertService>(*m_secure);
        m_identity->init();
        prefs.setString("win_save_path", saveDir());
        options.port = 0;
        options.address = QHostAddress::LocalHost;
        service = std::make_unique<WinLocalServerService>(*m_identity, prefs, options);
        QVERIFY(service->start());
    }

    QString saveDir() const { return m_dir.filePath("save"); }
    // Only joins the path and creates nothing. The save folder need not exist yet, so tests that
    // place files there before any upload call mkpath first.
    QString saved(const QString& name) const { return QDir(saveDir()).filePath(name); }
    quint16 port() const { return service->port(); }

    // Gets the body and status out of one output stream: curl prints the body, then a newline and
    // the status code. A null body adds no data option, while a non-null one goes through a
    // temporary file, so curl sends bytes such as NUL or newlines unchanged.
    Answer curl(const QString& method, const QString& path, const QByteArray& body = {},
                QStringList extra = {}) {
        // The option --path-as-is stops curl from collapsing dot segments, without which a raw
        // ".." would never reach the server. The -k option turns off certificate verification.
        QStringList args{"-s", "-k", "--path-as-is", "-X", method, "-o", "-", "-w", "\n%{http_code}"};
        if (!body.isNull()) {
            const QString file = m_dir.filePath(QUuid::createUuid().toString(QUuid::WithoutBraces));
            QFile f(file);
            f.open(QIODevice::WriteOnly);
            f.write(body);
            f.close();
            args << "--data-binary"
                 << "@" + file;
        }
        args << extra << QStringLiteral("https://127.0.0.1:%1%2").arg(port()).arg(path);
        const ProcessResult r = runProcess("curl", args);
        // The last newline is the one added by -w, so newlines inside the body stay in the body.
        // For an output of "ok\n200" the split gives status 200 and body "ok". If curl gets no
        // answer it prints 000, which becomes status 0.
        const qsizetype nl = r.out.lastIndexOf('\n');
        return {r.out.mid(nl + 1).toInt(), r.out.left(nl)};
    }

    // Returns an empty string when the server refuses the offer, since a refusal carries no
    // transferId. Tests use that to tell a refused offer from a held one.
    QString offer(const QByteArray& body) {
        const Answer a = curl("POST", "/transfer/request", body, {"-H", "Content-Type: application/json"});
        return a.json().value("transferId").toString();
    }

    // An offer made over the wire and accepted the way the receive controller does it.
    // Every entry offered with `size` bytes: an upload may bring that many at most.
    QString acceptedTransfer(const QStringList& names, qint64 size = 1 << 20) {
        // Sizes travel as JSON numbers, hence the double. It holds whole numbers exactly up to
        // 2^53, far above the largest size offered here, 107374182400.
        QJsonArray files;
        for (const QString& n : names)
            files.append(QJsonObject{{"name", n}, {"size", double(size)}, {"type", ""}});
        const QString id =
            offer(QJsonDocument(QJsonObject{{"senderName", "PEER"}, {"files", files}}).toJson());
        // The request object is shared with the service, so accept() on it is also what a later
        // result query reports. It has to come before registration, because registering an
        // undecided offer activates nothing. If the offer was refused there is no request, and the
        // empty id makes later checks fail.
        auto request = service->pendingOffer(id);
        if (!request) return {};
        request->accept();
        service->registerAcceptedTransfer(request);
        return id;
    }

    // The name must already be encoded for a URL path. It is inserted as it stands, which lets a
    // test send malformed escapes.
    Answer upload(const QString& id, const QByteArray& encodedName, const QByteArray& content) {
        return curl("POST", "/transfer/send/" + id + "/" + QString::fromLatin1(encodedName), content,
                    {"-H", "Content-Type: application/octet-stream"});
    }

    // Lists regular files only, sorted by name, and leaves folders out. Temporary files are
    // included, so comparing with the exact list of expected names also proves that no ".tmp" file
    // was left behind. A folder that does not exist gives an empty list.
    QStringList savedFiles() const {
        return QDir(saveDir()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    // Declared before prefs because the initialiser of prefs asks it for a file path, and members
    // are initialised in order of declaration.
    IsolatedHome home;
    PreferenceStore prefs{home.file("prefs.json")};
    std::unique_ptr<WinLocalServerService> service;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<FileSecureStore> m_secure;
    std::unique_ptr<TlsCertService> m_identity;
};

// A file that cannot be opened reads as empty, so comparing with non-empty content also checks
// that the file exists.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Test bodies live outside the class: moc misreads some raw string literals inside class bodies.
class TestWinLocalServerService : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs the private slots in this order and calls a slot ending in _data first to fill
    // the rows of its namesake. The tests share no server: those that need one build their own
    // Receiver, so they can be run alone or reordered.
    void offerIsHeldAndAnsweredOnce();
    void pendingOffersInArrivalOrder();
    void malformedOffer_data();
    void malformedOffer();
    void cancel();
    void unknownRoute_data();
    void unknownRoute();
    void uploadNames_data();
    void uploadNames();
    void uploadsOnlyWhatWasAccepted_data();
    void uploadsOnlyWhatWasAccepted();
    void lateAndParallelUploadsCompleteOnce();
    void pendingOfferLimits();
    void answeredOfferKeepsNoBody();
    void abandonedOffersExpire();
    void stalledTransferEnds_data();
    void stalledTransferEnds();
    void uploadForUnknownOrUnregisteredTransfer();
    void completionAndDuplicates();
    void offerListingANameTwiceCompletes();
    void sameNameAcrossTransfers();
    void uniquePath_data();
    void uniquePath();
    void runningUploadReservesItsPath();
    void contentLengthLimit_data();
    void contentLengthLimit();
    void chunkedBodyOverLimit();
    void senderCancelDuringUpload();
    void localCancelStopsRunningUpload();
    void storageFailure_data();
    void storageFailure();
    void senderGivingUpAfterStorageFailure();
    void manySmallFilesOnOneConnection();
    void flushFailingAfterItsAnswer();
    void cancelWhileFlushesWait();
    void senderGoneDuringLastFlush();
    void finalNameTakenMeanwhile();
    void progressEvents();
    void saveFolderResolution();
    void staleTemporaryFileIsReplaced();
    void stopForgetsEverything();
    void startWithoutIdentityFailsQuietly();
};

void TestWinLocalServerService::offerIsHeldAndAnsweredOnce() {
    Receiver r;
    // The spy is attached before the offer is posted, otherwise the signal could be emitted before
    // anyone records it.
    QSignalSpy requests(r.service.get(), &WinLocalServerService::onTransferRequest);
    const Answer a =
        r.curl("POST", "/transfer/request",
               R"({"senderName":" \u0001OFFICE-PC ","senderColor":9,"senderFingerprint":"AA:BB",)"
               R"("files":[{"name":"a.txt","size":5,"type":"text/plain"},{"name":"b.bin","size":7}],)"
               R"("transferKind":"folder","folderName":"Docs"})",
               {"-H", "Content-Type: application/json"});
    QCOMPARE(a.status, 200);
    QCOMPARE(a.json().value("pending").toBool(), true);
    const QString id = a.json().value("transferId").toString();
    QVERIFY(!QUuid::fromString(id).isNull());
    QCOMPARE(id, id.toLower());
    // The whole body is compared as bytes, so this fixes the key order and the absence of spaces
    // as well as the values.
    QCOMPARE(a.body, QByteArray(R"({"pending":true,"transferId":")" + id.toUtf8() + "\"}"));

    QTRY_COMPARE(requests.size(), 1);
    const auto held = requests.at(0).at(0).value<WinIncomingTransferRequestPtr>();
    // Signal and lookup hand out the same object, not two copies. That is why a decision made on
    // either of them reaches the sender.
    QCOMPARE(held, r.service->pendingOffer(id));
    // The sent name had a space, a control character written as a JSON escape, and a trailing
    // space around it, and all three are gone. The colour 9 was out of range and is held as 3, and
    // the total is 5 + 7 = 12 although the second entry gave no type.
    QCOMPARE(held->senderName, QString("OFFICE-PC"));
    QCOMPARE(held->senderColor, 3);
    QCOMPARE(held->senderAddress, QString("127.0.0.1"));
    QCOMPARE(held->senderFingerprint, std::optional<QString>("AA:BB"));
    QCOMPARE(held->transferKind, std::optional<QString>("folder"));
    QCOMPARE(held->folderName, std::optional<QString>("Docs"));
    QCOMPARE(held->files.size(), 2);
    QCOMPARE(held->totalSize(), 12);
    QVERIFY(!held->decision);

    // Asking while undecided does not use the offer up. The first ask that returns a decision
    // does, so the same question afterwards gets 404, as if the id had never existed.
    QCOMPARE(r.curl("GET", "/transfer/result/" + id).body, QByteArray(R"({"status":"pending"})"));
    held->accept();
    held->decline(); // the first decision is final
    QCOMPARE(r.curl("GET", "/transfer/result/" + id).body, QByteArray(R"({"status":"accepted"})"));
    const Answer again = r.curl("GET", "/transfer/result/" + id);
    QCOMPARE(again.status, 404);
    QCOMPARE(again.body, QByteArray(R"({"error":"Unknown or expired transfer"})"));

    // An empty JSON object is a valid offer, since the fields are optional. Several tests below
    // use it where only the id matters.
    const QString declined = r.offer("{}");
    r.service->pendingOffer(declined)->decline();
    QCOMPARE(r.curl("GET", "/transfer/result/" + declined).body, QByteArray(R"({"status":"declined"})"));
    QVERIFY(r.service->pendingOffers().isEmpty());
}

void TestWinLocalServerService::pendingOffersInArrivalOrder() {
    Receiver r;
    const QString first = r.offer(R"({"senderName":"A"})");
    const QString second = r.offer(R"({"senderName":"B"})");
    // Both offers are still undecided, and the list must follow arrival and not the order of the
    // ids, which are random.
    const auto offers = r.service->pendingOffers();
    QCOMPARE(offers.size(), 2);
    QCOMPARE(offers.at(0)->transferId, first);
    QCOMPARE(offers.at(1)->transferId, second);
}

void TestWinLocalServerService::malformedOffer_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("array") << QByteArray("[]");
    QTest::newRow("not json") << QByteArray("senderName=x");
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("wrong type") << QByteArray(R"({"senderColor":"2"})");
    QTest::newRow("entry not object") << QByteArray(R"({"files":[1]})");
    QTest::newRow("invalid utf-8") << QByteArray("{\"senderName\":\"\xff\"}");
}

void TestWinLocalServerService::malformedOffer() {
    QFETCH(QByteArray, body);
    Receiver r;
    QSignalSpy requests(r.service.get(), &WinLocalServerService::onTransferRequest);
    const Answer a = r.curl("POST", "/transfer/request", body);
    QCOMPARE(a.status, 500);
    QVERIFY(!a.json().value("error").toString().isEmpty());
    QVERIFY(!a.json().contains("transferId"));
    QVERIFY(r.service->pendingOffers().isEmpty());
    // A signal that must not come cannot be waited for, so the event loop runs for 20 ms to let a
    // late one arrive before the count is checked. The same pattern is used further down.
    QTest::qWait(20);
    QCOMPARE(requests.size(), 0);
}

void TestWinLocalServerService::cancel() {
    Receiver r;
    QSignalSpy pendingCancels(r.service.get(), &WinLocalServerService::onRemotePendingCancel);
    QSignalSpy cancels(r.service.get(), &WinLocalServerService::onTransferCancelled);
    const Answer unknown = r.curl("POST", "/transfer/cancel/never-issued", "", {"-H", "Content-Length: 0"});
    // Cancelling an unknown id succeeds like cancelling a known one, so a sender may repeat a
    // cancel without having to treat the second answer as an error.
    QCOMPARE(unknown.status, 200);
    QCOMPARE(unknown.body, QByteArray(R"({"cancelled":true})"));

    const QString pending = r.offer("{}");
    // The pointer is kept because the cancel removes the offer from the service. The decision can
    // then be read only through this object.
    auto held = r.service->pendingOffer(pending);
    QCOMPARE(r.curl("POST", "/transfer/cancel/" + pending, "").status, 200);
    QCOMPARE(held->decision, std::optional<bool>(false));
    // Withdrawing an undecided offer and cancelling a running transfer are reported by different
    // signals. Only the second carries an event with a reason and the saved paths.
    QTRY_COMPARE(pendingCancels.size(), 1);
    QCOMPARE(pendingCancels.at(0).at(0).toString(), pending);
    QCOMPARE(r.curl("GET", "/transfer/result/" + pending).status, 404);

    // Two files are offered so that storing a.txt does not complete the transfer, which would
    // leave nothing to cancel.
    const QString active = r.acceptedTransfer({"a.txt", "b.txt"});
    QCOMPARE(r.upload(active, "a.txt", "aaa").status, 200);
    QCOMPARE(r.curl("POST", "/transfer/cancel/" + active, "").status, 200);
    QTRY_COMPARE(cancels.size(), 1);
    const auto event = cancels.at(0).at(0).value<TransferCancelledEvent>();
    QCOMPARE(event.reason, QString("sender_cancel"));
    QCOMPARE(event.transferId, active);
    const Answer later = r.upload(active, "b.txt", "bbb");
    QCOMPARE(later.status, 404);
    QCOMPARE(later.body, QByteArray(R"({"error":"Transfer not found or cancelled"})"));
    QCOMPARE(r.savedFiles(), QStringList{"a.txt"}); // a stored file stays
}

void TestWinLocalServerService::unknownRoute_data() {
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("path");
    QTest::newRow("unknown path") << "GET"
                                  << "/discovery/peers";
    QTest::newRow("wrong method") << "GET"
                                  << "/transfer/request";
    QTest::newRow("missing segment") << "POST"
                                     << "/transfer/send/abc";
    // Segments are matched exactly: a trailing slash adds an empty segment and is not ignored.
    QTest::newRow("trailing slash") << "GET"
                                    << "/transfer/result/abc/";
}

void TestWinLocalServerService::unknownRoute() {
    QFETCH(QString, method);
    QFETCH(QString, path);
    Receiver r;
    const Answer a = r.curl(method, path);
    QCOMPARE(a.status, 404);
    // An unmatched route is answered in plain text, unlike an unknown transfer, which gets a JSON
    // object with an error field.
    QCOMPARE(a.body, QByteArray("Route not found"));
}

void TestWinLocalServerService::uploadNames_data() {
    QTest::addColumn<QString>("sent");       // the name as the sender writes it
    QTest::addColumn<QByteArray>("segment"); // the raw path segment ("" = encode `sent`)
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body"); // exact answer ("" = the stored answer)
    QTest::addColumn<QString>("stored");
    QTest::newRow("plain") << "photo.jpg" << QByteArray() << 200 << QByteArray() << "photo.jpg";
    QTest::newRow("dot dot path") << "../../notes.txt" << QByteArray() << 200 << QByteArray() << "notes.txt";
    QTest::newRow("slashes") << "a/b/c.txt" << QByteArray() << 200 << QByteArray() << "c.txt";
    QTest::newRow("backslash") << "..\\x.txt" << QByteArray() << 200 << QByteArray() << "x.txt";
    QTest::newRow("question mark") << "what?.txt" << QByteArray() << 200 << QByteArray() << "what_.txt";
    // Seven characters are replaced one for one: the six reserved ones and the control character
    // \x01. Each becomes its own underscore, so neighbouring letters stay apart.
    QTest::newRow("reserved characters")
        << "a<b>c:d\"e|f*g\x01.txt" << QByteArray() << 200 << QByteArray() << "a_b_c_d_e_f_g_.txt";
    QTest::newRow("unicode") << QString::fromUtf8("résumé 😀.pdf") << QByteArray() << 200 << QByteArray()
                             << QString::fromUtf8("résumé 😀.pdf");
    // A pair of dots is removed even in the middle of a name, while the single dot before the
    // extension stays.
    QTest::newRow("hidden dots") << "a..b.txt" << QByteArray() << 200 << QByteArray() << "ab.txt";
    QTest::newRow("device name") << "CON" << QByteArray() << 200 << QByteArray() << "_CON";
    QTest::newRow("device name with extension")
        << "nul.txt" << QByteArray() << 200 << QByteArray() << "_nul.txt";
    QTest::newRow("device name in other case")
        << "Com1.jpg" << QByteArray() << 200 << QByteArray() << "_Com1.jpg";
    QTest::newRow("trailing dot") << "trail." << QByteArray() << 200 << QByteArray() << "trail";
    QTest::newRow("trailing space") << "space " << QByteArray() << 200 << QByteArray() << "space";
    QTest::newRow("right-to-left override")
        << QString::fromUtf8("inv\u202Etxt.exe") << QByteArray() << 200 << QByteArray() << "invtxt.exe";
    // The name of 251 + 4 = 255 characters is stored with 236 + 4 = 240. The cut is taken from the
    // stem, so the extension survives whole.
    QTest::newRow("255 bytes") << QString(251, u'n') + ".bin" << QByteArray() << 200 << QByteArray()
                               << QString(236, u'n') + ".bin";
    QTest::newRow("only dot dot") << ".." << QByteArray("..") << 400 << QByteArray("Invalid filename") << "";
    QTest::newRow("trailing slash") << "dir/" << QByteArray() << 400 << QByteArray("Invalid filename") << "";
    // The two escape rows give the raw segment themselves, because encoding a name properly could
    // never produce these bytes. They fail while being decoded and end as 500, unlike names that
    // decode well but leave nothing usable, which get 400.
    QTest::newRow("malformed escape")
        << "" << QByteArray("bad%zz.txt") << 500 << QByteArray("Internal Server Error") << "";
    QTest::newRow("escape not utf-8")
        << "" << QByteArray("x%C3%28.txt") << 500 << QByteArray("Internal Server Error") << "";
}

void TestWinLocalServerService::uploadNames() {
    QFETCH(QString, sent);
    QFETCH(QByteArray, segment);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, stored);
    Receiver r;
    // The second name, "other", is never uploaded. It keeps the transfer active, so its counters
    // and saved paths can still be read after the first file is stored.
    const QString id = r.acceptedTransfer({sent, "other"});
    const QByteArray content = "content of " + sent.toUtf8();
    // The test is for null and not for empty: rows without a segment of their own have the sent
    // name encoded, the rest go out untouched.
    const Answer a = r.upload(id, segment.isNull() ? encodeUriComponent(sent) : segment, content);
    QCOMPARE(a.status, status);
    if (stored.isEmpty()) {
        QCOMPARE(a.body, body);
        QVERIFY(r.savedFiles().isEmpty());
        QVERIFY(r.service->activeTransfer(id)); // a bad name does not end the transfer
        return;
    }
    QCOMPARE(a.body, QByteArray(R"({"received":true,"bytes":)" + QByteArray::number(content.size()) + "}"));
    // Not the last file of its transfer: it was answered while its flush went on.
    QTRY_COMPARE(r.service->activeTransfer(id)->filesReceived, 1);
    QCOMPARE(r.savedFiles(), QStringList{stored});
    QCOMPARE(readFile(r.saved(stored)), content);
    // The saved path holds the name after clean-up, not the one the sender used.
    QCOMPARE(r.service->activeTransfer(id)->savedPaths, QStringList{r.saved(stored)});
}

// Only what the user accepted is stored: offered names, and no more bytes than offered for each.
void TestWinLocalServerService::uploadsOnlyWhatWasAccepted_data() {
    QTest::addColumn<QString>("request"); // everything the sender writes
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("stored"); // "" = nothing
    QTest::addColumn<QString>("reason"); // "" = the transfer goes on
    // ID is a placeholder for the transfer id, which is known only once the test has made its
    // offer. It appears in capitals nowhere else in these requests, so a plain replace is enough.
    const QString head = "POST /transfer/send/ID/%1 HTTP/1.1\r\nContent-Length: %2\r\n\r\n";
    const QString chunked = "POST /transfer/send/ID/%1 HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n";
    QTest::newRow("offered, as offered")
        << head.arg("holiday.jpg").arg(5) + "12345" << 200 << R"({"received":true,"bytes":5})"
        << "holiday.jpg"
        << "";
    QTest::newRow("offered, shorter")
        << head.arg("holiday.jpg").arg(3) + "123" << 200 << R"({"received":true,"bytes":3})"
        << "holiday.jpg"
        << "";
    // No body follows the head, so the 403 has to come from the head alone. A server waiting for
    // the announced 1048576 bytes would never answer.
    QTest::newRow("never offered") << head.arg("evil1.exe").arg(1048576) << 403
                                   << R"({"error":"File not in the accepted offer"})"
                                   << ""
                                   << "";
    QTest::newRow("offered name inside a path") << head.arg("sub%2Fholiday.jpg").arg(5) + "12345" << 403
                                                << R"({"error":"File not in the accepted offer"})"
                                                << ""
                                                << "";
    QTest::newRow("declared larger than offered")
        << head.arg("holiday.jpg").arg(100000) << 400 << "File too large"
        << ""
        << "file_too_large";
    // With chunked encoding no length is declared, so the excess shows only while the body is
    // read: 3 + 3 = 6 bytes against the 5 offered. Being too large ends the whole transfer,
    // whereas a name outside the offer only refuses that one upload.
    QTest::newRow("body runs past the offered size")
        << chunked.arg("holiday.jpg") + "3\r\nabc\r\n3\r\ndef\r\n0\r\n\r\n"
        << 400 << "File too large"
        << ""
        << "file_too_large";
}

void TestWinLocalServerService::uploadsOnlyWhatWasAccepted() {
    QFETCH(QString, request);
    QFETCH(int, status);
    QFETCH(QString, body);
    QFETCH(QString, stored);
    QFETCH(QString, reason);
    Receiver r;
    QSignalSpy cancels(r.service.get(), &WinLocalServerService::onTransferCancelled);
    QSignalSpy progress(r.service.get(), &WinLocalServerService::onReceiveProgress);
    const QString id =
        r.offer(R"({"files":[{"name":"holiday.jpg","size":5},{"name":"notes.txt","size":10}]})");
    auto offer = r.service->pendingOffer(id);
    offer->accept();
    r.service->registerAcceptedTransfer(offer);
    const QJsonArray out = runWire(r.port(), {send(request.replace("ID", id)), readAnswer()});
    QCOMPARE(out.size(), 1);
    QCOMPARE(out[0]["status"].toInt(), status);
    QCOMPARE(out[0]["body"].toString(), body);
    // A file that is not its transfer's last is answered before its rename has been committed.
    QTRY_COMPARE(r.savedFiles(), stored.isEmpty() ? QStringList() : QStringList{stored});
    if (reason.isEmpty()) {
        QVERIFY(r.service->activeTransfer(id));
        // Exactly the 10 bytes offered for notes.txt are sent, so this also covers the upper bound
        // of what is allowed.
        QCOMPARE(r.upload(id, "notes.txt", "0123456789").status, 200); // the transfer goes on
    } else {
        QTRY_COMPARE(cancels.size(), 1);
        QCOMPARE(cancels.at(0).at(0).value<TransferCancelledEvent>().reason, reason);
        QVERIFY(!r.service->activeTransfer(id));
    }
    QTest::qWait(20);
    for (const auto& args : progress) {
        const auto p = args.at(0).value<ReceiveProgress>();
        QVERIFY2(p.bytesReceived <= p.totalBytes, "refused bytes never count");
    }
}

// Parallel uploads of names nobody offered store nothing; the transfer completes exactly once,
// and later uploads find no transfer.
void TestWinLocalServerService::lateAndParallelUploadsCompleteOnce() {
    Receiver r;
    QSignalSpy completes(r.service.get(), &WinLocalServerService::onTransferComplete);
    const QString id = r.acceptedTransfer({"holiday.jpg"}, 5);
    QJsonArray steps;
    // Three connections announce 1 MiB each under names outside the offer and then stay open, so
    // they are in progress while connection 0 uploads the only offered file.
    for (int i = 1; i <= 3; ++i)
        steps.append(send(uploadHead(id, QStringLiteral("evil%1.exe").arg(i).toUtf8(), 1048576), i));
    steps.append(send(uploadHead(id, "holiday.jpg", 5) + "12345", 0));
    // Answers are read in connection order, so out[0] belongs to the valid upload and out[1] to
    // out[3] to the refused ones. Connection 4 sends only after those answers, when the transfer
    // is already complete, and so gets 404.
    for (int i = 0; i <= 3; ++i)
        steps.append(readAnswer(i));
    steps.append(send(uploadHead(id, "holiday.jpg", 5) + "12345", 4));
    steps.append(readAnswer(4));
    const QJsonArray out = runWire(r.port(), steps);
    QCOMPARE(out.size(), 5);
    QCOMPARE(out[0]["status"].toInt(), 200);
    for (int i = 1; i <= 3; ++i)
        QCOMPARE(out[i]["status"].toInt(), 403);
    QCOMPARE(out[4]["status"].toInt(), 404);
    QCOMPARE(r.savedFiles(), QStringList{"holiday.jpg"});
    QTRY_COMPARE(completes.size(), 1);
    QCOMPARE(r.upload(id, "evil1.exe", "x").status, 404);
    QTest::qWait(50);
    QCOMPARE(completes.size(), 1);
}

namespace {

// POST /transfer/request from a given local address, with `padding` more bytes of body.
QJsonObject offerFrom(quint16 port, const QString& source, int padding = 0, const QString& files = "[]") {
    const QString body = QStringLiteral(R"({"files":%1,"pad":"%2"})").arg(files, QString(padding, u'x'));
    const QString head = QStringLiteral("POST /transfer/request HTTP/1.1\r\nContent-Type: "
                                        "application/json\r\nContent-Length: %1\r\n\r\n")
                             .arg(body.size());
    const QJsonArray out = runWire(port, {openConnection(0, source), send(head + body), readAnswer()});
    return out.isEmpty() ? QJsonObject() : out[0].toObject();
}

// The answer from runWire carries the body as text, so it is parsed a second time here. Refusals
// have no transferId and give an empty string.
QString idOf(const QJsonObject& answer) {
    return QJsonDocument::fromJson(answer["body"].toString().toUtf8()).object()["transferId"].toString();
}

} // namespace

// One peer gets a share of the pending offers. When all peers together fill the server, the
// address holding the most gives up its oldest offer (its sender learns it as expired); only
// among equals is a newcomer turned away.
void TestWinLocalServerService::pendingOfferLimits() {
    WinLocalServerService::Options options;
    options.offers.maxPendingPerAddress = 3;
    options.offers.maxPending = 5;
    Receiver r(options);
    QSignalSpy withdrawn(r.service.get(), &WinLocalServerService::onRemotePendingCancel);
    QStringList fromTwo;
    for (int i = 0; i < 3; ++i) {
        const QJsonObject a = offerFrom(r.port(), "127.0.0.2");
        QCOMPARE(a["status"].toInt(), 200);
        fromTwo << idOf(a);
    }
    // The fourth offer from one address meets the per-address limit of 3 while the server as a
    // whole still has room for two, hence 429 and not 503.
    const QJsonObject share = offerFrom(r.port(), "127.0.0.2");
    QCOMPARE(share["status"].toInt(), 429);
    QCOMPARE(share["body"].toString(), QString(R"({"error":"Too many pending offers from this device"})"));
    QCOMPARE(offerFrom(r.port(), "127.0.0.3")["status"].toInt(), 200);
    QCOMPARE(offerFrom(r.port(), "127.0.0.4")["status"].toInt(), 200);

    // Full: a newcomer still gets in, at the cost of the heaviest address's oldest offer.
    QCOMPARE(offerFrom(r.port(), "127.0.0.5")["status"].toInt(), 200);
    QCOMPARE(offerFrom(r.port(), "127.0.0.6")["status"].toInt(), 200);
    QTRY_COMPARE(withdrawn.size(), 2);
    QCOMPARE(withdrawn.at(0).at(0).toString(), fromTwo[0]);
    QCOMPARE(withdrawn.at(1).at(0).toString(), fromTwo[1]);
    const Answer gone = r.curl("GET", "/transfer/result/" + fromTwo[0]);
    QCOMPARE(gone.status, 404);
    QCOMPARE(gone.body, QByteArray(R"({"error":"Unknown or expired transfer"})"));
    QCOMPARE(r.curl("GET", "/transfer/result/" + fromTwo[2]).json()["status"].toString(), QString("pending"));

    // Five addresses, one offer each: nobody holds more than a sixth that asks again.
    const QJsonObject full = offerFrom(r.port(), "127.0.0.3");
    QCOMPARE(full["status"].toInt(), 503);
    QCOMPARE(full["body"].toString(), QString(R"({"error":"Too many pending offers"})"));
    QCOMPARE(r.service->pendingOffers().size(), 5);
}

// Once answered, an offer keeps only what its sender's ask needs: its bytes are free for the
// next offer, even from the same address, and the ask still learns the answer once.
void TestWinLocalServerService::answeredOfferKeepsNoBody() {
    WinLocalServerService::Options options;
    // Each offer below is a little over 2500 bytes, so one fits into 3000 and two do not. The
    // second can be taken only if declining the first released its bytes.
    options.offers.maxPendingBytes = 3000;
    options.offers.maxPendingBytesPerAddress = 3000;
    Receiver r(options);
    const QString files = R"([{"name":"a.bin","size":1,"type":""},{"name":"b.bin","size":2,"type":""}])";
    const QString first = idOf(offerFrom(r.port(), "127.0.0.2", 2500, files));
    QVERIFY(!first.isEmpty());
    const auto shown = r.service->pendingOffer(first); // what the dialog holds
    shown->decline();
    const QString second = idOf(offerFrom(r.port(), "127.0.0.2", 2500, files));
    QVERIFY(!second.isEmpty());
    QCOMPARE(shown->files.size(), 2); // the dialog's copy is its own
    // The service now returns a different, stripped object for this id: no files, but still the
    // address and the decision. Code that goes on showing the offer must hold on to the pointer it
    // got earlier.
    const auto kept = r.service->pendingOffer(first);
    QVERIFY(kept->files.isEmpty());
    QCOMPARE(kept->senderAddress, QString("127.0.0.2"));
    QCOMPARE(r.curl("GET", "/transfer/result/" + first).json()["status"].toString(), QString("declined"));
    QCOMPARE(r.curl("GET", "/transfer/result/" + first).status, 404);
    QCOMPARE(r.service->pendingOffer(second)->files.size(), 2);
}

// Offers that nobody asks about go after their lifetime, and whoever shows one learns it.
void TestWinLocalServerService::abandonedOffersExpire() {
    WinLocalServerService::Options options;
    // The lifetime is short for a quick test, yet the three offers have to be made within it. Had
    // the first expired by then, the third would find room and not be refused.
    options.offers.lifetimeMs = 400;
    options.offers.maxPendingPerAddress = 2;
    Receiver r(options);
    QSignalSpy withdrawn(r.service.get(), &WinLocalServerService::onRemotePendingCancel);
    const QString first = r.offer("{}");
    const QString second = r.offer("{}");
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    QVERIFY(r.offer("{}").isEmpty()); // this peer's share is taken
    r.service->pendingOffer(second)->accept();
    QTRY_VERIFY(r.service->pendingOffers().isEmpty());
    // An accepted offer whose answer is never fetched expires too, but without a signal, since its
    // dialog has already been answered.
    QCOMPARE(withdrawn.size(), 1); // only the undecided one is withdrawn
    QCOMPARE(withdrawn.at(0).at(0).toString(), first);
    QCOMPARE(r.curl("GET", "/transfer/result/" + first).status, 404);
    QVERIFY(!r.offer("{}").isEmpty()); // room again
}

// An accepted transfer that receives nothing for the stall time ends, whatever the sender does.
void TestWinLocalServerService::stalledTransferEnds_data() {
    QTest::addColumn<QJsonArray>("sender");
    QTest::addColumn<bool>("completes");
    const QString head = uploadHead("ID", "a.bin", 3000);
    QTest::newRow("never uploads") << QJsonArray{} << false;
    QTest::newRow("goes silent in the body")
        << QJsonArray{send(head), sendZeros(1000), QJsonObject{{"sleep", 3.5}}} << false;
    QTest::newRow("vanishes in the body")
        << QJsonArray{send(head), sendZeros(1000), QJsonObject{{"close", true}}} << false;
    // Longer than the stall time in all, but never silent for long.
    QJsonArray steady{send(head)};
    // Six portions of 500 bytes make up the 3000 offered. With 0.6 s between them the body takes
    // about 3 s, more than the 2 s stall time used by the test, while no single gap comes near it.
    // The transfer survives only if arriving bytes restart the clock.
    for (int i = 0; i < 6; ++i)
        steady << sendZeros(500) << QJsonObject{{"sleep", 0.6}};
    steady << readAnswer();
    QTest::newRow("slow but steady") << steady << true;
}

void TestWinLocalServerService::stalledTransferEnds() {
    QFETCH(QJsonArray, sender);
    QFETCH(bool, completes);
    WinLocalServerService::Options options;
    options.stallTimeoutMs = 2000;
    Receiver r(options);
    QSignalSpy cancels(r.service.get(), &WinLocalServerService::onTransferCancelled);
    QSignalSpy completed(r.service.get(), &WinLocalServerService::onTransferComplete);
    const QString id = r.acceptedTransfer({"a.bin"}, 3000);
    QJsonArray steps;
    // The rows were built before any offer existed, so the id is put in here. Only steps with text
    // to send contain the placeholder, and the others are copied as they are.
    for (QJsonValueRef step : sender) {
        QJsonObject o = step.toObject();
        if (o.contains("send")) o["send"] = o["send"].toString().replace("ID", id);
        steps.append(o);
    }
    const QJsonArray out = runWire(r.port(), steps);
    if (completes) {
        QCOMPARE(out.last()["status"].toInt(), 200);
        QTRY_COMPARE(completed.size(), 1);
        QCOMPARE(cancels.size(), 0);
        return;
    }
    // The wait is longer than usual because the stall time alone is 2 s, and it starts again with
    // the last bytes received.
    QTRY_COMPARE_WITH_TIMEOUT(cancels.size(), 1, 8000);
    QCOMPARE(cancels.at(0).at(0).value<TransferCancelledEvent>().reason, QString("stalled"));
    QVERIFY(!r.service->activeTransfer(id));
    QVERIFY(r.savedFiles().isEmpty()); // no partial file either
    QCOMPARE(r.upload(id, "a.bin", "late").status, 404);
}

void TestWinLocalServerService::uploadForUnknownOrUnregisteredTransfer() {
    Receiver r;
    const QString undecided = r.offer(R"({"files":[{"name":"a.txt"}]})");
    const QString accepted = r.offer(R"({"files":[{"name":"a.txt"}]})");
    r.service->pendingOffer(accepted)->accept(); // accepted, not yet registered
    const QString declined = r.offer(R"({"files":[{"name":"a.txt"}]})");
    r.service->pendingOffer(declined)->decline();
    // Registering looks at the decision and does nothing for an offer that was declined or is
    // still open. Accepting alone is not enough either: the accepted offer in this test is never
    // registered and takes no uploads.
    r.service->registerAcceptedTransfer(r.service->pendingOffer(declined));
    r.service->registerAcceptedTransfer(r.service->pendingOffer(undecided));
    for (const QString& id : {undecided, accepted, declined, QString("nope")}) {
        const Answer a = r.upload(id, "a.txt", "x");
        QCOMPARE(a.status, 404);
        // All four cases get the same answer, so the sender cannot learn from it whether an id is
        // unknown, undecided, declined or not yet registered.
        QCOMPARE(a.body, QByteArray(R"({"error":"Transfer not found or cancelled"})"));
    }
    QVERIFY(r.service->activeTransferIds().isEmpty());
}

void TestWinLocalServerService::completionAndDuplicates() {
    Receiver r;
    QSignalSpy complete(r.service.get(), &WinLocalServerService::onTransferComplete);
    const QString id = r.acceptedTransfer({"one.txt", "two.txt"});
    QCOMPARE(r.upload(id, "one.txt", "1111").status, 200);
    // A second upload of a stored name is answered as a success, so a sender that lost the first
    // answer can simply repeat it. Its bytes are dropped and the stored content stays.
    const Answer dup = r.upload(id, "one.txt", "other bytes");
    QCOMPARE(dup.status, 200);
    QCOMPARE(dup.body, QByteArray(R"({"received":true,"duplicate":true})"));
    // These two checks do not retry, so the test counts on the duplicate's answer coming only once
    // the first copy has been stored.
    QCOMPARE(r.service->activeTransfer(id)->filesReceived, 1);
    QCOMPARE(readFile(r.saved("one.txt")), QByteArray("1111"));
    QTest::qWait(20);
    QCOMPARE(complete.size(), 0);
    QCOMPARE(r.upload(id, "two.txt", "22").status, 200);
    QTRY_COMPARE(complete.size(), 1);
    const auto event = complete.at(0).at(0).value<TransferCompleteEvent>();
    QCOMPARE(event.transferId, id);
    QCOMPARE(event.files.size(), 2);
    QCOMPARE(event.savedPaths, (QStringList{r.saved("one.txt"), r.saved("two.txt")}));
    QVERIFY(!r.service->activeTransfer(id)); // forgotten once complete
    QCOMPARE(r.upload(id, "three.txt", "3").status, 404);
}

void TestWinLocalServerService::offerListingANameTwiceCompletes() {
    Receiver r;
    QSignalSpy complete(r.service.get(), &WinLocalServerService::onTransferComplete);
    // Three entries but only two different names. The duplicate answer has to settle the second
    // entry, otherwise the transfer would wait forever for a file that can never be stored
    // separately.
    const QString id = r.acceptedTransfer({"same.txt", "same.txt", "solo.txt"});
    QCOMPARE(r.upload(id, "same.txt", "first").status, 200);
    QCOMPARE(r.upload(id, "same.txt", "second").body, QByteArray(R"({"received":true,"duplicate":true})"));
    QTest::qWait(20);
    QCOMPARE(complete.size(), 0);
    // A third upload of the name settles nothing more.
    QCOMPARE(r.upload(id, "same.txt", "third").body, QByteArray(R"({"received":true,"duplicate":true})"));
    QTest::qWait(20);
    QCOMPARE(complete.size(), 0);
    QCOMPARE(r.upload(id, "solo.txt", "s").status, 200);
    QTRY_COMPARE(complete.size(), 1);
    QCOMPARE(complete.at(0).at(0).value<TransferCompleteEvent>().savedPaths,
             (QStringList{r.saved("same.txt"), r.saved("solo.txt")}));
}

void TestWinLocalServerService::sameNameAcrossTransfers() {
    Receiver r;
    const QString a = r.acceptedTransfer({"photo.jpg"});
    const QString b = r.acceptedTransfer({"photo.jpg"});
    // Each transfer has a single file, which is also its last, so the answer comes after the file
    // has its final name and the content can be read without retrying.
    QCOMPARE(r.upload(a, "photo.jpg", "A").status, 200);
    QCOMPARE(r.upload(b, "photo.jpg", "B").status, 200);
    QCOMPARE(readFile(r.saved("photo.jpg")), QByteArray("A"));
    QCOMPARE(readFile(r.saved("photo (1).jpg")), QByteArray("B"));
}

void TestWinLocalServerService::uniquePath_data() {
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("free") << QStringList{} << "report.pdf"
                          << "report.pdf";
    QTest::newRow("first suffix") << QStringList{"report.pdf"} << "report.pdf"
                                  << "report (1).pdf";
    QTest::newRow("second suffix") << QStringList{"report.pdf", "report (1).pdf"} << "report.pdf"
                                   << "report (2).pdf";
    // The number goes before the last dot only, so a double extension is split: archive.tar
    // (1).gz.
    QTest::newRow("last dot") << QStringList{"archive.tar.gz"} << "archive.tar.gz"
                              << "archive.tar (1).gz";
    QTest::newRow("no extension") << QStringList{"README"} << "README"
                                  << "README (1)";
    QTest::newRow("folder counts") << QStringList{"dir/"} << "dir"
                                   << "dir (1)";
    // A dangling link is not reported by a plain existence check, because that check follows the
    // link to its target. It still occupies the name and has to be counted as taken.
    QTest::newRow("dangling link counts") << QStringList{"link@"} << "link"
                                          << "link (1)";
}

void TestWinLocalServerService::uniquePath() {
    QFETCH(QStringList, existing);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    Receiver r;
    QDir().mkpath(r.saveDir());
    for (const QString& e : existing) {
        // A trailing slash marks a folder to create and a trailing @ a link without a target. The
        // marker is cut off to get the real path, and other entries become empty files.
        const QString path = r.saved(e.chopped(e.endsWith('/') || e.endsWith('@') ? 1 : 0));
        if (e.endsWith('/'))
            QDir().mkpath(path);
        else if (e.endsWith('@'))
            QFile::link(r.saved("missing-target"), path);
        else
            QFile(path).open(QIODevice::WriteOnly);
    }
    QCOMPARE(r.service->_uniquePath(r.saveDir(), name), r.saved(expected));
}

void TestWinLocalServerService::runningUploadReservesItsPath() {
    Receiver r;
    const QString a = r.acceptedTransfer({"same.bin"});
    const QString b = r.acceptedTransfer({"same.bin"});
    const QJsonArray out =
        runWire(r.port(), {send(uploadHead(a, "same.bin", 200000), 0), sendZeros(100000, 0),
                           waitFile(r.saved("same.bin.tmp")), send(uploadHead(b, "same.bin", 3), 1),
                           send("bbb", 1), readAnswer(1), sendZeros(100000, 0), readAnswer(0)});
    QCOMPARE(out.size(), 2);
    // The answer read first is the one on connection 1, since the steps read it before connection
    // 0 gets the rest of its body.
    QCOMPARE(out[0]["status"].toInt(), 200);
    QCOMPARE(out[1]["status"].toInt(), 200);
    QCOMPARE(readFile(r.saved("same (1).bin")), QByteArray("bbb"));
    QCOMPARE(QFileInfo(r.saved("same.bin")).size(), 200000);
    QCOMPARE(r.savedFiles(), (QStringList{"same (1).bin", "same.bin"}));
}

void TestWinLocalServerService::contentLengthLimit_data() {
    QTest::addColumn<qint64>("length");
    QTest::addColumn<bool>("accepted");
    // 100 * 1024^3 = 107374182400. The limit is inclusive, so the rows sit exactly on it and one
    // byte above.
    QTest::newRow("exactly 100 GiB") << 107374182400LL << true;
    QTest::newRow("one byte more") << 107374182401LL << false;
}

void TestWinLocalServerService::contentLengthLimit() {
    QFETCH(qint64, length);
    QFETCH(bool, accepted);
    Receiver r;
    QSignalSpy cancels(r.service.get(), &WinLocalServerService::onTransferCancelled);
    // The offer names the same size as the limit, so the size check against the offer does not
    // refuse the row that should be accepted.
    const QString id = r.acceptedTransfer({"huge.bin", "next.bin"}, 107374182400LL);
    // The head only, announcing 100-continue: the body is never sent.
    const QString head =
        uploadHead(id, "huge.bin", length).replace("\r\n\r\n", "\r\nExpect: 100-continue\r\n\r\n");
    // Status 100 shows that the server agreed to the length and is ready for the body, which makes
    // the limit testable without moving 100 GiB. Closing then leaves an upload without data, which
    // must not end the transfer.
    const QJsonArray out = runWire(r.port(), {send(head), readAnswer(), QJsonObject{{"close", true}}});
    QCOMPARE(out.size(), 1);
    if (accepted) {
        QCOMPARE(out[0]["status"].toInt(), 100); // go ahead
        QTRY_VERIFY(!QFile::exists(r.saved("huge.bin.tmp")));
        QVERIFY(r.savedFiles().isEmpty());
        QVERIFY(r.service->activeTransfer(id));
        QCOMPARE(cancels.size(), 0);
        return;
    }
    QCOMPARE(out[0]["status"].toInt(), 400);
    QCOMPARE(out[0]["body"].toString(), QString("File too large"));
    QTRY_COMPARE(cancels.size(), 1);
    QCOMPARE(cancels.at(0).at(0).value<TransferCancelledEvent>().reason, QString("file_too_large"));
    QVERIFY(!r.service->activeTransfer(id)); // the whole transfer ends
    QCOMPARE(r.upload(id, "next.bin", "x").status, 404);
    QVERIFY(r.savedFiles().isEmpty());
}

void TestWinLocalServerService::chunkedBodyOverLimit() {
    WinLocalServerService::Options options;
    options.maxUploadBytes = 1000;
    Receiver r(options);
    QSignalSpy cancels(r.service.get(), &WinLocalServerService::onTransferCancelled);
    const QString id = r.acceptedTransfer({"ok.bin", "big.bin"});
    const QString chunked = "POST /transfer/send/%1/%2 HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n";
    const QString piece = QString("258\r\n") + QString(600, 'x') + "\r\n"; // 0x258 = 600 bytes
    // The offered size is the default 1048576, so only the limit of 1000 can apply. One piece of
    // 600 bytes passes and two make 1200. The second request never sends its closing chunk, so the
    // refusal has to come as soon as the count is exceeded.
    const QJsonArray out =
        runWire(r.port(), {send(chunked.arg(id, "ok.bin") + piece + "0\r\n\r\n", 0), readAnswer(0),
                           send(chunked.arg(id, "big.bin") + piece + piece, 1), readAnswer(1)});
    QCOMPARE(out.size(), 2);
    QCOMPARE(out[0]["body"].toString(), QString(R"({"received":true,"bytes":600})"));
    QCOMPARE(out[1]["status"].toInt(), 400);
    QCOMPARE(out[1]["body"].toString(), QString("File too large"));
    QTRY_COMPARE(cancels.size(), 1);
    QCOMPARE(cancels.at(0).at(0).value<TransferCancelledEvent>().reason, QString("file_too_large"));
    QCOMPARE(r.savedFiles(), QStringList{"ok.bin"});
    QVERIFY(!r.service->activeTransfer(id));
}

void TestWinLocalServerService::senderCancelDuringUpload() {
    Receiver r;
    QSignalSpy cancels(r.service.get(), &WinLocalServerService::onTransferCancelled);
    const qint64 size = 20 * 1000 * 1000;
    const QString id = r.acceptedTransfer({"big.bin"}, size);
    // Only 4000000 + 1000000 of the 20000000 bytes are ever sent, so the upload cannot finish by
    // itself and the answer on connection 0 must come from the cancel. It is a 200 with the
    // cancelled flag, not an error status.
    const QJsonArray out =
        runWire(r.port(), {send(uploadHead(id, "big.bin", size), 0), sendZeros(4000000, 0),
                           waitFile(r.saved("big.bin.tmp"), 1),
                           send("POST /transfer/cancel/" + id + " HTTP/1.1\r\nContent-Length: 0\r\n\r\n", 1),
                           readAnswer(1), sendZeros(1000000, 0), readAnswer(0)});
    QCOMPARE(out.size(), 2);
    QCOMPARE(out[0]["body"].toString(), QString(R"({"cancelled":true})"));
    QCOMPARE(out[1]["status"].toInt(), 200);
    QCOMPARE(out[1]["body"].toString(), QString(R"({"cancelled":true})"));
    QTRY_COMPARE(cancels.size(), 1);
    QVERIFY(!QFile::exists(r.saved("big.bin")));
    QVERIFY(!QFile::exists(r.saved("big.bin.tmp")));
    QVERIFY(r.savedFiles().isEmpty());
}

// The local user's cancel answers the running upload and removes its partial file at once, not
// when the next piece of body arrives.
void TestWinLocalServerService::localCancelStopsRunningUpload() {
    Receiver r;
    QSignalSpy cancels(r.service.get(), &WinLocalServerService::onTransferCancelled);
    const QString id = r.acceptedTransfer({"big.bin"}, 3000000);
    bool goneAtOnce = false;
    QElapsedTimer seen; // the sender must see the partial file too before it goes
    QTimer poll;
    // The timer fires while runWire is waiting, as both share this thread's event loop. It starts
    // a clock once the partial file has content and cancels 200 ms later. The file is checked
    // right after the call returns, so its removal must happen inside cancelActiveTransfer and not
    // in a later event.
    connect(&poll, &QTimer::timeout, this, [&] {
        if (!seen.isValid() && QFileInfo(r.saved("big.bin.tmp")).size() > 0) seen.start();
        if (seen.isValid() && seen.elapsed() >= 200) {
            r.service->cancelActiveTransfer(id);
            goneAtOnce = !QFile::exists(r.saved("big.bin.tmp"));
            poll.stop();
        }
    });
    poll.start(5);
    // The sender stops after 1000000 of 3000000 bytes and then only listens. A cancel noticed at
    // the next piece of body would never be answered.
    const QJsonArray out = runWire(r.port(), {send(uploadHead(id, "big.bin", 3000000)), sendZeros(1000000),
                                              waitFile(r.saved("big.bin.tmp"), 1), readAnswer()});
    QVERIFY(goneAtOnce);
    QCOMPARE(out.last()["body"].toString(), QString(R"({"cancelled":true})"));
    QVERIFY(r.savedFiles().isEmpty());
    QTest::qWait(20);
    QCOMPARE(cancels.size(), 0); // the local user caused it: no event
}

void TestWinLocalServerService::storageFailure_data() {
    QTest::addColumn<bool>("folderBlocked"); // else the final move fails
    QTest::newRow("save folder cannot be created") << true;
    QTest::newRow("save folder removed while the file arrives") << false;
}

void TestWinLocalServerService::storageFailure() {
    QFETCH(bool, folderBlocked);
    Receiver r;
    const QString id = r.acceptedTransfer({"a.bin", "b.bin"});
    // With b.bin stored, a.bin is the last file of the transfer. Its answer therefore waits for
    // the final move and can still report a failure of that move.
    QCOMPARE(r.upload(id, "b.bin", "bbbb").status, 200);
    QJsonObject answer;
    if (folderBlocked) {
        // Running as root, permissions do not stop us: a regular file in the way does.
        QDir().mkpath(r.saveDir());
        QFile blocker(r.saved("plain-file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // The preference takes effect for a transfer that is already running, because the folder
        // is looked up anew for the next upload. A folder below a regular file cannot be created,
        // even by root.
        r.prefs.setString("win_save_path", r.saved("plain-file/sub"));
        const Answer a = r.upload(id, "a.bin", "aaaa");
        answer = QJsonObject{{"status", a.status}, {"body", QString::fromUtf8(a.body)}};
    } else {
        // The final move fails (its folder is gone). The last file of the transfer: its answer
        // waits for the move.
        const QString sub = r.saved("sub");
        r.prefs.setString("win_save_path", sub);
        // The folder is removed when half of the body has arrived. The temporary file is open by
        // then, so the failure shows at the move to the final name and not when the upload starts.
        const QJsonArray out = runWire(r.port(), {send(uploadHead(id, "a.bin", 200000)), sendZeros(100000),
                                                  waitFile(sub + "/a.bin.tmp"), QJsonObject{{"rmtree", sub}},
                                                  sendZeros(100000), readAnswer()});
        answer = out.last().toObject();
        QVERIFY(!QFile::exists(sub + "/a.bin.tmp"));
    }
    r.prefs.setString("win_save_path", r.saveDir());
    QCOMPARE(answer["status"].toInt(), 500);
    const QString error =
        QJsonDocument::fromJson(answer["body"].toString().toUtf8()).object()["error"].toString();
    QVERIFY2(error.startsWith("Cannot"), qPrintable(error));
    // The slash check covers paths outside the save folder too: the sender gets a reason but
    // learns nothing about the folders on this device.
    QVERIFY2(!error.contains(r.saveDir()) && !error.contains("/"), qPrintable(error)); // no local paths
    QVERIFY(r.service->activeTransfer(id)); // still active for the next file
    QCOMPARE(readFile(r.saved("b.bin")), QByteArray("bbbb"));
    // Nothing was stored under the failed name, so sending it again stores it (a "duplicate"
    // answer would tell the sender it arrived).
    QCOMPARE(r.upload(id, "a.bin", "aaaa").body, QByteArray(R"({"received":true,"bytes":4})"));
    QCOMPARE(readFile(r.saved("a.bin")), QByteArray("aaaa"));
    QStringList expected{"a.bin", "b.bin"};
    if (folderBlocked) expected << "plain-file";
    QCOMPARE(r.savedFiles(), expected);
}

// The sender gives up after this device could not store a file: the receiver reports the storage
// failure rather than a cancel by the sender, and keeps what it stored before.
void TestWinLocalServerService::senderGivingUpAfterStorageFailure() {
    Receiver r;
    QSignalSpy cancels(r.service.get(), &WinLocalServerService::onTransferCancelled);
    const QString id = r.acceptedTransfer({"a.bin", "b.bin"});
    QCOMPARE(r.upload(id, "a.bin", "aaaa").status, 200);
    // No mkpath is needed here, as the upload of a.bin has already created the save folder.
    QFile blocker(r.saved("plain-file"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    r.prefs.setString("win_save_path", r.saved("plain-file/sub"));
    QCOMPARE(r.upload(id, "b.bin", "bbbb").status, 500);
    QCOMPARE(r.curl("POST", "/transfer/cancel/" + id, "").status, 200);
    QTRY_COMPARE(cancels.size(), 1);
    const auto event = cancels.at(0).at(0).value<TransferCancelledEvent>();
    // The cancel request is the same as in the ordinary case. The earlier 500 is what changes the
    // reason from sender_cancel to save_failed, so the user sees the real cause.
    QCOMPARE(event.reason, QString("save_failed"));
    QCOMPARE(event.savedPaths, QStringList{r.saved("a.bin")});
    QCOMPARE(readFile(r.saved("a.bin")), QByteArray("aaaa"));
}

// Many small files one after another on one connection: each is answered as soon as its bytes are
// in (its flush overlaps the next file), but the last answer and the completion come only once
// every file is under its final name.
void TestWinLocalServerService::manySmallFilesOnOneConnection() {
    Receiver r;
    QSignalSpy complete(r.service.get(), &WinLocalServerService::onTransferComplete);
    QStringList names;
    for (int i = 0; i < 60; ++i)
        names << QStringLiteral("f%1.bin").arg(i, 2, 10, QLatin1Char('0'));
    const QString id = r.acceptedTransfer(names, 4096);
    QJsonArray steps;
    for (const QString& name : names)
        steps << send(uploadHead(id, name.toUtf8(), 4096)) << sendZeros(4096) << readAnswer();
    // The folder is listed by the sender's script straight after the last answer, without a retry.
    // A file still under its temporary name would show up here.
    steps << listFolder(r.saveDir());
    const QJsonArray out = runWire(r.port(), steps);
    QCOMPARE(out.size(), names.size() + 1);
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(out[i]["body"].toString(), QString(R"({"received":true,"bytes":4096})"));
    QStringList atLastAnswer;
    for (const auto& f : out.last()["files"].toArray())
        atLastAnswer << f.toString();
    QCOMPARE(atLastAnswer, names);
    QTRY_COMPARE(complete.size(), 1);
    QStringList saved = complete.at(0).at(0).value<TransferCompleteEvent>().savedPaths;
    // Sorted because the flushes overlap and the order in which files become final is not part of
    // the contract.
    saved.sort();
    QStringList expected;
    for (const QString& name : names)
        expected << r.saved(name);
    QCOMPARE(saved, expected);
    for (const QString& name : names)
        QCOMPARE(QFileInfo(r.saved(name)).size(), 4096);
}

// A file answered before its flush, whose move to its final name then fails (its folder was
// removed): the transfer cannot complete any more and ends as a storage failure at once, and
// nothing of the file is left.
void TestWinLocalServerService::flushFailingAfterItsAnswer() {
    Receiver r;
    QSignalSpy cancels(r.service.get(), &WinLocalServerService::onTransferCancelled);
    const QString id = r.acceptedTransfer({"a.bin", "b.bin"});
    // Same steps as for a failed final move of a last file, but b.bin is still to come. So a.bin
    // has been answered with 200 before its move fails, and that answer cannot be taken back. The
    // failed file cannot be left to a repeat, and the transfer has to end.
    const QJsonArray out = runWire(
        r.port(), {send(uploadHead(id, "a.bin", 200000)), sendZeros(100000), waitFile(r.saved("a.bin.tmp")),
                   QJsonObject{{"rmtree", r.saveDir()}}, sendZeros(100000), readAnswer()});
    QCOMPARE(out.last()["status"].toInt(), 200);
    QTRY_COMPARE(cancels.size(), 1);
    const auto event = cancels.at(0).at(0).value<TransferCancelledEvent>();
    QCOMPARE(event.reason, QString("save_failed"));
    QVERIFY(event.savedPaths.isEmpty());
    QVERIFY(!r.service->activeTransfer(id));
    QCOMPARE(r.upload(id, "b.bin", "bbbb").status, 404);
    QVERIFY(r.savedFiles().isEmpty());
}

// The sender cancels while finished files still wait for their flush behind a large one: every
// file whose bytes all arrived is kept (it was answered as received), the event comes once they
// are on disk and lists them all, and nothing else is left, neither final nor ".tmp".
void TestWinLocalServerService::cancelWhileFlushesWait() {
    Receiver r;
    QSignalSpy cancels(r.service.get(), &WinLocalServerService::onTransferCancelled);
    QStringList names{"large.bin"};
    for (int i = 0; i < 20; ++i)
        names << QStringLiteral("s%1.bin").arg(i);
    names << "never.bin"; // keeps the transfer from completing
    const qint64 large = 64 * 1024 * 1024;
    // The large size is offered for every name, though the small files send only 1000 bytes.
    // Sending less than offered is allowed.
    const QString id = r.acceptedTransfer(names, large);
    QJsonArray steps{send(uploadHead(id, "large.bin", large)), sendZeros(large), readAnswer()};
    for (int i = 0; i < 20; ++i)
        steps << send(uploadHead(id, names[i + 1].toUtf8(), 1000)) << sendZeros(1000) << readAnswer();
    const QJsonArray out = runWire(r.port(), steps);
    QCOMPARE(out.size(), 21);
    QCOMPARE(r.curl("POST", "/transfer/cancel/" + id, "").status, 200);
    QTRY_COMPARE(cancels.size(), 1);
    QStringList saved = cancels.at(0).at(0).value<TransferCancelledEvent>().savedPaths;
    for (QString& path : saved)
        path = QFileInfo(path).fileName();
    saved.sort();
    // One large and 20 small files, 21 in all. The event must name all of them although many may
    // still have been waiting when the cancel arrived, and never.bin does not appear.
    QCOMPARE(saved.size(), 21);
    QCOMPARE(r.savedFiles(), saved);
    for (const QString& name : saved)
        QCOMPARE(QFileInfo(r.saved(name)).size(), name == QLatin1String("large.bin") ? large : 1000);
}

// The sender sends all of its last file and goes away while that file is flushed (its answer waits
// for the flush): the file is whole, so it is stored and the transfer completes. (Gone before the
// server read the whole body, the file would be lost as it should: hence the wait for every byte
// to reach the file.)
void TestWinLocalServerService::senderGoneDuringLastFlush() {
    Receiver r;
    QSignalSpy complete(r.service.get(), &WinLocalServerService::onTransferComplete);
    const qint64 size = 48 * 1024 * 1024;
    const QString id = r.acceptedTransfer({"last.bin"}, size);
    // The sender goes right after its last byte (its connection is reset), while that file may
    // still be flushed.
    runWire(r.port(),
            {send(uploadHead(id, "last.bin", size)), sendZeros(size),
             waitFile(r.saved("last.bin.tmp"), r.saved("last.bin"), size), QJsonObject{{"close", true}}});
    // Flushing 48 MiB can take long on a slow disk, hence the 30 s.
    QTRY_COMPARE_WITH_TIMEOUT(complete.size(), 1, 30000);
    QCOMPARE(complete.at(0).at(0).value<TransferCompleteEvent>().savedPaths,
             QStringList{r.saved("last.bin")});
    QCOMPARE(QFileInfo(r.saved("last.bin")).size(), size);
    QCOMPARE(r.savedFiles(), QStringList{"last.bin"});
}

// Another program takes the final name while the body arrives: the file goes to the next free
// name instead of being lost.
void TestWinLocalServerService::finalNameTakenMeanwhile() {
    Receiver r;
    const QString id = r.acceptedTransfer({"a.bin"});
    const QJsonArray out = runWire(
        r.port(), {send(uploadHead(id, "a.bin", 200000)), sendZeros(100000), waitFile(r.saved("a.bin.tmp")),
                   QJsonObject{{"mkdir", r.saved("a.bin")}}, sendZeros(100000), readAnswer()});
    QCOMPARE(out.last()["status"].toInt(), 200);
    QCOMPARE(QFileInfo(r.saved("a (1).bin")).size(), 200000);
    QVERIFY(QFileInfo(r.saved("a.bin")).isDir());
    QCOMPARE(r.savedFiles(), QStringList{"a (1).bin"});
}

void TestWinLocalServerService::progressEvents() {
    WinLocalServerService::Options options;
    options.progressIntervalMs = 60 * 1000; // only the first chunk and the store report
    Receiver r(options);
    QSignalSpy progress(r.service.get(), &WinLocalServerService::onReceiveProgress);
    const qint64 offered = 4 * 1024 * 1024;
    const QString id = r.acceptedTransfer({"a.bin", "b.bin"}, offered);
    const QByteArray a(3 * 1024 * 1024, 'a');
    QCOMPARE(r.upload(id, "a.bin", a).status, 200);
    // With a 60 s interval no report in between is due, so an upload yields two: one for its first
    // bytes and one when it is stored. Two uploads give four.
    QTRY_COMPARE(progress.size(), 2);
    QCOMPARE(r.upload(id, "b.bin", "bb").status, 200);
    QTRY_COMPARE(progress.size(), 4);
    QTest::qWait(20);
    QCOMPARE(progress.size(), 4);
    const auto first = progress.at(0).at(0).value<ReceiveProgress>();
    QVERIFY(first.bytesReceived > 0 && first.bytesReceived <= a.size());
    QCOMPARE(first.fileIndex, 0);
    // The byte count runs across the whole transfer, from 3145728 after a.bin to 3145730 after
    // b.bin. The total is 2 * 4194304 = 8388608 from the offer, so a transfer can complete well
    // below it when files are shorter than offered.
    QCOMPARE(first.totalFiles, 2);
    QCOMPARE(first.totalBytes, 2 * offered); // offered sizes, not sent ones
    QCOMPARE(first.currentFileName, QString("a.bin"));
    const auto stored = progress.at(1).at(0).value<ReceiveProgress>();
    QCOMPARE(stored.bytesReceived, a.size());
    // The index still names the file just stored. It moves to 1 with the first bytes of the next
    // upload.
    QCOMPARE(stored.fileIndex, 0);
    const auto nextFirst = progress.at(2).at(0).value<ReceiveProgress>();
    QCOMPARE(nextFirst.fileIndex, 1); // a new upload reports at once
    QCOMPARE(nextFirst.currentFileName, QString("b.bin"));
    const auto last = progress.at(3).at(0).value<ReceiveProgress>();
    QCOMPARE(last.bytesReceived, a.size() + 2);
    QCOMPARE(last.fileIndex, 1);

    WinLocalServerService::Options chatty;
    // An interval of 0 removes the throttle, so the 3 MiB body must produce more than the first
    // and the final report.
    chatty.progressIntervalMs = 0;
    Receiver c(chatty);
    QSignalSpy many(c.service.get(), &WinLocalServerService::onReceiveProgress);
    QCOMPARE(c.upload(c.acceptedTransfer({"a.bin"}, offered), "a.bin", a).status, 200);
    QTRY_VERIFY(many.size() > 2);
}

void TestWinLocalServerService::saveFolderResolution() {
    Receiver r;
    r.prefs.setString("win_save_path", r.saved("new/deeper"));
    const QString id = r.acceptedTransfer({"x.txt", "y.txt"});
    QCOMPARE(r.upload(id, "x.txt", "x").status, 200);
    // Retried because x.txt is not the last file of its transfer. For y.txt, which is the last,
    // the content is read directly after the answer.
    QTRY_COMPARE(readFile(r.saved("new/deeper/x.txt")), QByteArray("x")); // created with its parents
    r.prefs.setString("win_save_path", "");
    const QString downloads = QDir(platform::downloadsFolder()).filePath("Lumaro");
    QCOMPARE(r.service->saveFolder(), downloads);
    // The two files of one transfer end up in different folders, as the folder is resolved for
    // each upload and not fixed when the transfer is accepted.
    QCOMPARE(r.upload(id, "y.txt", "y").status, 200);
    QCOMPARE(readFile(downloads + "/y.txt"), QByteArray("y"));
    QDir(downloads).removeRecursively();
}

void TestWinLocalServerService::staleTemporaryFileIsReplaced() {
    Receiver r;
    QDir().mkpath(r.saveDir());
    QFile stale(r.saved("doc.txt.tmp"));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    // The old content is longer on purpose: if the file were opened without being truncated, its
    // tail would remain behind "new" and the comparison would fail.
    stale.write("left by a crash, and longer than the new content");
    stale.close();
    const QString id = r.acceptedTransfer({"doc.txt"});
    QCOMPARE(r.upload(id, "doc.txt", "new").status, 200);
    QCOMPARE(readFile(r.saved("doc.txt")), QByteArray("new"));
    QCOMPARE(r.savedFiles(), QStringList{"doc.txt"});
}

void TestWinLocalServerService::stopForgetsEverything() {
    Receiver r;
    const QString pending = r.offer("{}");
    const QString active = r.acceptedTransfer({"a"});
    // Kept before stop(), because the check that the connection is refused needs the old port, and
    // a restart with port 0 may get another one.
    const quint16 port = r.port();
    QVERIFY(r.service->isRunning());
    r.service->stop();
    QVERIFY(!r.service->isRunning());
    QVERIFY(r.service->pendingOffers().isEmpty());
    QVERIFY(r.service->activeTransferIds().isEmpty());
    // Exit code 7 is curl's code for a failed connection, so the socket really is closed and not
    // merely answering with an error.
    QCOMPARE(
        runProcess("curl", {"-s", "-k",
                            QStringLiteral("https://127.0.0.1:%1/transfer/result/%2").arg(port).arg(pending)})
            .exitCode,
        7); // refused
    // The same object can be started again, but it begins empty: the offer held before the stop is
    // unknown afterwards.
    QVERIFY(r.service->start());
    QCOMPARE(r.curl("GET", "/transfer/result/" + pending).status, 404);
    Q_UNUSED(active);
}

void TestWinLocalServerService::startWithoutIdentityFailsQuietly() {
    IsolatedHome home;
    QTemporaryDir dir;
    FileSecureStore secure(dir.filePath("s.json"));
    // Without init() there is no certificate to serve, so start() has to return false and leave
    // the service stopped. Callers must check that result.
    TlsCertService identity(secure); // never initialised
    PreferenceStore prefs(dir.filePath("p.json"));
    WinLocalServerService::Options options;
    options.port = 0;
    WinLocalServerService service(identity, prefs, options);
    QVERIFY(!service.start());
    QVERIFY(!service.isRunning());
}

// Runs the tests with a core application and without a GUI, so no display is needed, while timers,
// sockets and queued signals still get their event loop. The include that follows brings in the
// generated meta-object code, needed because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestWinLocalServerService)
#include "tst_win_local_server_service.moc"
