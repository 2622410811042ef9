/*
 * Runs a LocalServerService on the loopback address, talks to it over HTTPS with the curl program,
 * and checks its answers, its signals and the files it leaves on disk. A test builds a Receiver,
 * which gives the server a stored identity, a peer table and a receive folder and then starts it.
 * The usual path is an offer posted to /transfer/request, an acceptance made in-process on the
 * pending offer, and then one post to /transfer/send for each file, so an upload succeeds only
 * after the first two steps. Transfers and peers belong to one Receiver and do not carry over
 * between tests.
 */
#include "../net/net_test_helpers.h"
#include "core/discovery/peer_table.h"
#include "core/protocol/uri_component.h"
#include "core/receive/local_server_service.h"
#include "core/storage/secure_store.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <sys/stat.h>
#include <unistd.h>

using namespace lumaro;
using namespace lumaro::test;

namespace {

// One HTTP answer. The status stays 0 when curl got no answer, so a failed connection shows up as
// a wrong status and not as an empty success.
struct Answer {
    int status = 0;
    QByteArray body;
    // A body that is not a JSON object gives an empty object, so a missing field reads as an empty
    // string or 0 in the comparisons.
    QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
};

// The mobile-flavour server on 127.0.0.1 with its own identity, peer table and receive folder.
class Receiver {
public:
    // With ownTemporary the constructor overwrites options.receiveFolder with a folder inside
    // m_dir. With asGiven it passes the option through untouched, even when it is empty, which the
    // private folder test depends on.
    enum class Folder { ownTemporary, asGiven };
    explicit Receiver(LocalServerService::Options options = {}, Folder folderRule = Folder::ownTemporary)
        : peers(50, 4) {
        // The identity is written through one store and read through a second one opened on the
        // same file. All three values are in place before init() runs, so it can find a stored
        // certificate and key.
        FileSecureStore secure(m_dir.filePath("secure.json"));
        secure.write("tls_cert_pem", testIdentity().certificatePem);
        secure.write("tls_private_key_pem", testIdentity().privateKeyPem);
        secure.write("tls_cert_fingerprint", testIdentity().fingerprint);
        m_secure = std::make_unique<FileSecureStore>(m_dir.filePath("secure.json"));
        m_identity = std::make_unique<TlsCertService>(*m_secure);
        m_identity->init();
        // Port 0 lets the system pick a free port, so servers do not collide; curl() asks the
        // service for the real one. Port and address set by the caller are overwritten here.
        options.port = 0;
        options.address = QHostAddress::LocalHost;
        if (folderRule == Folder::ownTemporary) options.receiveFolder = m_dir.filePath("recv");
        // The three Self callbacks supply the name, colour and fingerprint that the peers test
        // expects back in the server's own entry. The last callback hands out a pointer to the
        // member table, so a peer added by a test after the start is seen by the running server.
        service = std::make_unique<LocalServerService>(
            *m_identity,
            LocalServerService::Self{[] { return QStringLiteral("PHONE"); }, [] { return 7; },
                                     [] { return QStringLiteral("FP-PHONE"); }},
            [this] { return &peers; }, options);
        QVERIFY(service->start());
    }

    QString folder() const { return service->receiveFolder(); }
    // Sorted by name so that lists can be compared directly. Hidden files are left out, so a test
    // that must rule them out lists the folder itself.
    QStringList stored() const { return QDir(folder()).entryList(QDir::Files, QDir::Name); }

    // Sends one request and splits curl's output into body and status. A null body sends no data
    // at all, while an empty but non-null one such as "" still sends a body of zero length.
    Answer curl(const QString& method, const QString& path, const QByteArray& body = {},
                QStringList extra = {}) {
        // -k is needed because the test certificate has no trusted issuer, and --path-as-is
        // because curl would otherwise squeeze dot segments such as ".." out of the path before
        // the server sees them. -w puts the status on a line of its own after the body.
        QStringList args{"-s", "-k", "--path-as-is", "-X", method, "-o", "-", "-w", "\n%{http_code}"};
        if (!body.isNull()) {
            // The body goes through a file, so curl sends its bytes unchanged whatever they
            // contain. The file lies beside the receive folder made by ownTemporary, not in it, so
            // stored() does not list it.
            const QString file = m_dir.filePath(QUuid::createUuid().toString(QUuid::WithoutBraces));
            QFile f(file);
            f.open(QIODevice::WriteOnly);
            f.write(body);
            f.close();
            args << "--data-binary"
                 << "@" + file;
        }
        args << extra << QStringLiteral("https://127.0.0.1:%1%2").arg(service->port()).arg(path);
        const ProcessResult r = runProcess("curl", args);
        // The last newline is the one added by -w; newlines inside the body come earlier and stay
        // in it.
        const qsizetype nl = r.out.lastIndexOf('\n');
        return {r.out.mid(nl + 1).toInt(), r.out.left(nl)};
    }

    // Leaves the offer pending. The id is an empty string if the answer carries none.
    QString offer(const QByteArray& body) {
        return curl("POST", "/transfer/request", body).json().value("transferId").toString();
    }

    // Offers all names with the same size, 1048576 bytes unless told otherwise, and accepts
    // directly on the server's pending request, as a user's click would. The size matters to
    // callers, because uploads are held to what was offered.
    QString accepted(const QStringList& names, qint64 size = 1 << 20) {
        QJsonArray files;
        for (const QString& n : names)
            files.append(QJsonObject{{"name", n}, {"size", double(size)}});
        const QString id =
            offer(QJsonDocument(QJsonObject{{"senderName", "MAC"}, {"files", files}}).toJson());
        if (auto request = service->pendingOffer(id)) request->accept();
        return id;
    }

    // The name is percent-encoded so that a slash in it stays part of one path segment:
    // "a/b/c.txt" reaches the server as one name, not as three path levels.
    Answer upload(const QString& id, const QString& name, const QByteArray& content) {
        return curl("POST", "/transfer/send/" + id + "/" + QString::fromLatin1(encodeUriComponent(name)),
                    content);
    }

    // Declared before service and therefore destroyed after it, so the pointer the server gets
    // from its callback stays valid for the server's lifetime.
    PeerTable peers;
    std::unique_ptr<LocalServerService> service;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<FileSecureStore> m_secure;
    std::unique_ptr<TlsCertService> m_identity;
};

} // namespace

class TestLocalServerService : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { testIdentity(); }

    // Its own name rules and numbering, within its receive folder.
    void namesAndNumbering() {
        Receiver r;
        // The offer is accepted with ".." in it; the name is refused only when its upload arrives.
        // "x" is never sent, so the transfer is still incomplete when the second offer is made.
        const QString id = r.accepted({QString::fromUtf8("Résumé.pdf"), "a/b/c.txt", "CON", "x", ".."});
        QCOMPARE(r.upload(id, QString::fromUtf8("Résumé.pdf"), "one").status, 200);
        QCOMPARE(r.upload(id, "a/b/c.txt", "c").status, 200);
        QCOMPARE(r.upload(id, "CON", "device").status, 200);
        const Answer invalid = r.upload(id, "..", "x");
        QCOMPARE(invalid.status, 400);
        QCOMPARE(invalid.body, QByteArray("Bad Request"));
        const QString again = r.accepted({QString::fromUtf8("Résumé.pdf")});
        QCOMPARE(r.upload(again, QString::fromUtf8("Résumé.pdf"), "two").status, 200);
        // Each "é" becomes "_", only the last part of "a/b/c.txt" is kept, and the device name CON
        // gets a leading "_". The second upload finds R_sum_.pdf taken and gets "_1" before its
        // extension. The order is by character code: "R", then "_", then "c".
        QCOMPARE(r.stored(), (QStringList{"R_sum_.pdf", "R_sum__1.pdf", "_CON", "c.txt"}));
    }

    // Too large: this file is refused and the transfer goes on; accepting registers at once.
    void tooLargeRefusesOnlyTheFile() {
        LocalServerService::Options options;
        options.maxUploadBytes = 1000;
        Receiver r(options);
        QSignalSpy cancels(r.service.get(), &LocalServerService::onTransferCancelled);
        // Both files are offered at 5000 bytes, so the 2000 byte body is within its offer and only
        // the 1000 byte limit of the server can refuse it.
        const QString id = r.accepted({"big.bin", "ok.bin"}, 5000);
        const Answer big = r.upload(id, "big.bin", QByteArray(2000, 'x'));
        QCOMPARE(big.status, 400);
        QCOMPARE(big.body, QByteArray("File too large"));
        QVERIFY(r.service->activeTransfer(id));
        QCOMPARE(r.upload(id, "ok.bin", "fine").status, 200);
        // Gives a late cancel signal time to arrive before the count is taken.
        QTest::qWait(20);
        QCOMPARE(cancels.size(), 0);
    }

    // The rules both servers share: only offered names, nothing beyond the offered size.
    void sharesTheAcceptanceRules() {
        Receiver r;
        QSignalSpy cancels(r.service.get(), &LocalServerService::onTransferCancelled);
        const QString id = r.accepted({"photo.jpg", "other.txt"}, 4);
        const Answer evil = r.upload(id, "evil.exe", "boom");
        QCOMPARE(evil.status, 403);
        QCOMPARE(evil.json().value("error").toString(), QString("File not in the accepted offer"));
        // Five bytes against the four offered. Unlike the server's own size limit in the test
        // above, this ends the whole transfer, and the cancel event carries the reason.
        QCOMPARE(r.upload(id, "photo.jpg", "12345").status, 400);
        QTRY_COMPARE(cancels.size(), 1);
        QCOMPARE(cancels.at(0).at(0).value<TransferCancelledEvent>().reason, QString("file_too_large"));
        QVERIFY(r.stored().isEmpty());
    }

    // A withdrawn offer stays, declined; progress of an active transfer can be asked for.
    void cancelAndProgress() {
        Receiver r;
        QSignalSpy withdrawn(r.service.get(), &LocalServerService::onRemotePendingTransferCancel);
        const QString pending = r.offer(R"({"files":[{"name":"a","size":1}]})");
        QCOMPARE(r.curl("POST", "/transfer/cancel/" + pending, "").status, 200);
        QTRY_COMPARE(withdrawn.size(), 1);
        // Withdrawn by its sender: forgotten at once, as the desktop server forgets it.
        QCOMPARE(r.curl("GET", "/transfer/result/" + pending).status, 404);

        const QString id = r.accepted({"a.bin", "b.bin"}, 10);
        QCOMPARE(r.upload(id, "a.bin", "0123456789").status, 200);
        // One of two 10 byte files is in, so 10 of 20 bytes are counted and fileIndex has moved on
        // to 1. The totals cover the whole offer, not only what has arrived.
        const QJsonObject progress = r.curl("GET", "/transfer/progress/" + id).json();
        QCOMPARE(progress.value("fileIndex").toInt(), 1);
        QCOMPARE(progress.value("totalFiles").toInt(), 2);
        QCOMPARE(progress.value("bytesReceived").toInt(), 10);
        QCOMPARE(progress.value("totalBytes").toInt(), 20);
        QCOMPARE(progress.value("cancelled").toBool(), false);
        const Answer unknown = r.curl("GET", "/transfer/progress/nope");
        QCOMPARE(unknown.status, 404);
        QCOMPARE(unknown.body, QByteArray(R"({"error":"Transfer not found"})"));
    }

    // Only a device this one has reached under its fingerprint (its certificate shown in the
    // handshake of a connection of ours), asking from where it is heard, learns the peers: a
    // fingerprint is announced to everybody, so hearing it proves nothing.
    void peersAreToldOnlyToKnownDevices_data() {
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("knownAt");
        QTest::addColumn<bool>("verified");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("error");
        const QString unknown = QString::fromUtf8("Unknown device — send a UDP broadcast first");
        QTest::newRow("no header") << ""
                                   << "127.0.0.1" << true << 403 << "X-Lumaro-Fingerprint header required";
        QTest::newRow("unknown fingerprint") << "FP-NOBODY"
                                             << "127.0.0.1" << true << 403 << unknown;
        QTest::newRow("known, asked from elsewhere") << "FP-ASKER"
                                                     << "10.1.1.1" << true << 403 << unknown;
        QTest::newRow("heard, never verified") << "FP-ASKER"
                                               << "127.0.0.1" << false << 403 << unknown;
        QTest::newRow("known") << "FP-ASKER"
                               << "127.0.0.1" << true << 200 << "";
    }
    void peersAreToldOnlyToKnownDevices() {
        QFETCH(QString, header);
        QFETCH(QString, knownAt);
        QFETCH(bool, verified);
        QFETCH(int, status);
        QFETCH(QString, error);
        Receiver r;
        LocalDevice asker, other;
        asker.name = "ASKER";
        asker.address = knownAt;
        asker.fingerprint = "FP-ASKER";
        other.name = "TABLET";
        other.address = "10.1.1.9";
        other.fingerprint = "FP-TABLET";
        r.peers.upsert(asker, PeerTable::Source::heard);
        r.peers.upsert(other, PeerTable::Source::heard);
        // Verification is recorded for the pair of address and fingerprint, so it must use the
        // address the asker was entered with.
        if (verified) r.peers.markVerified(knownAt, "FP-ASKER");
        QStringList extra;
        if (!header.isEmpty())
            extra << "-H"
                  << "x-lumaro-fingerprint: " + header;
        const Answer a = r.curl("GET", "/discovery/peers", QByteArray(), extra);
        QCOMPARE(a.status, status);
        if (status != 200) {
            QCOMPARE(a.json().value("error").toString(), error);
            return;
        }
        const QJsonArray peers = a.json().value("peers").toArray();
        // The two table entries plus the server itself, which comes last. The key count below
        // makes the test fail if a field is added to or dropped from that entry.
        QCOMPARE(peers.size(), 3);
        QCOMPARE(peers[1].toObject().value("name").toString(), QString("TABLET"));
        const QJsonObject self = peers[2].toObject();
        QCOMPARE(self.keys().size(), 7);
        QCOMPARE(self.value("name").toString(), QString("PHONE"));
        QCOMPARE(self.value("address").toString(), QString("127.0.0.1"));
        QCOMPARE(self.value("color").toInt(), 7);
        QCOMPARE(self.value("fingerprint").toString(), QString("FP-PHONE"));
        QCOMPARE(self.value("platform").toString(), QString(protocol::kPlatform));
        QCOMPARE(self.value("version").toString(), QString("1.0.0"));
    }

    void cancelReceiveEndsEveryActiveTransfer() {
        Receiver r;
        QSignalSpy cancels(r.service.get(), &LocalServerService::onTransferCancelled);
        const QString a = r.accepted({"a"});
        const QString b = r.accepted({"b"});
        QCOMPARE(r.service->activeTransferFileNames().first().name, QString("a"));
        r.service->cancelReceive();
        QTRY_COMPARE(cancels.size(), 2);
        QVERIFY(r.service->activeTransferIds().isEmpty());
        // Cancelled transfers are forgotten, so a late upload gets 404 and not the 403 for a name
        // outside an offer.
        QCOMPARE(r.upload(a, "a", "x").status, 404);
        QCOMPARE(r.upload(b, "b", "x").status, 404);
    }

    // Uploads wait to be filed in a folder that no other local user can read or plant anything
    // in: a fresh one of our own, or a given one that is (or can be made) private. Anything else
    // is refused, and the upload fails instead of being stored where others reach it.
    void receivesOnlyIntoAPrivateFolder_data() {
        // The value only selects which situation the test prepares; it is not a path.
        QTest::addColumn<QString>("given");
        QTest::addColumn<bool>("stores");
        QTest::newRow("own, fresh") << "" << true;
        QTest::newRow("given, absent") << "absent" << true;
        QTest::newRow("given, open to others") << "open" << false;
        QTest::newRow("given, a link to a private folder") << "link" << false;
        QTest::newRow("given, another user's") << "foreign" << false;
        QTest::newRow("own, with the old shared name taken by another user") << "squatted" << true;
    }
    void receivesOnlyIntoAPrivateFolder() {
        QFETCH(QString, given);
        QFETCH(bool, stores);
        const bool root = ::geteuid() == 0;
        if ((given == "foreign" || given == "squatted") && !root) QSKIP("needs root to act as another user");
        QTemporaryDir tmp;
        const QByteArray oldTmp = qgetenv("TMPDIR");
        // On Unix, Qt takes its temporary folder from TMPDIR, so a folder the server makes for
        // itself lands inside tmp. This has to happen before the Receiver is built.
        qputenv("TMPDIR", tmp.path().toUtf8());
        const QString target = tmp.filePath("given");
        if (given == "open") {
            QVERIFY(QDir().mkpath(target));
            // The mode is set explicitly, since the one mkpath leaves depends on the umask.
            QVERIFY(::chmod(QFile::encodeName(target).constData(), 0755) == 0);
        } else if (given == "link") {
            QVERIFY(QDir().mkpath(tmp.filePath("real")));
            QVERIFY(::chmod(QFile::encodeName(tmp.filePath("real")).constData(), 0700) == 0);
            // The folder behind the link would pass on its own; the link is what must be refused.
            QVERIFY(QFile::link(tmp.filePath("real"), target));
        } else if (given == "foreign" || given == "squatted") {
            const QString planted = given == "foreign" ? target : tmp.filePath("Lumaro_recv");
            QVERIFY(QDir().mkpath(planted));
            QVERIFY(::chmod(QFile::encodeName(planted).constData(), 0700) == 0);
            // The mode is already private, so the owner is the only thing wrong with this folder.
            // Changing it is what needs root.
            QVERIFY(::chown(QFile::encodeName(planted).constData(), 65534, 65534) == 0);
        }
        LocalServerService::Options options;
        if (given != "" && given != "squatted") options.receiveFolder = target;
        Receiver r(options, Receiver::Folder::asGiven);
        const QString folder = r.folder();
        const QString id = r.accepted({"notes.txt"}, 5);
        const Answer answer = r.upload(id, "notes.txt", "hello");
        // Restored before the comparisons below, because a failing one returns from the function
        // at once.
        qputenv("TMPDIR", oldTmp);

        QCOMPARE(answer.status == 200, stores);
        if (!stores) {
            // A refused folder is reported as an empty path. Hidden files are included below so
            // that a partial upload under a dot name would be noticed too; a folder that does not
            // exist simply lists nothing.
            QVERIFY(folder.isEmpty());
            // Nothing went into the refused folder (nor where the link points).
            QCOMPARE(QDir(target).entryList(QDir::Files | QDir::Hidden), QStringList());
            QCOMPARE(QDir(tmp.filePath("real")).entryList(QDir::Files | QDir::Hidden), QStringList());
            return;
        }
        struct stat st {};
        // lstat does not follow links, so a link to a directory would fail the directory check.
        QCOMPARE(::lstat(QFile::encodeName(folder).constData(), &st), 0);
        QVERIFY(S_ISDIR(st.st_mode));
        QCOMPARE(int(st.st_uid), int(::geteuid()));
        QCOMPARE(st.st_mode & 0777, mode_t(0700));
        QVERIFY2(folder.startsWith(tmp.path()), qPrintable(folder));
        QVERIFY(QFileInfo(folder).fileName() != "Lumaro_recv");
        QCOMPARE(r.stored(), QStringList{"notes.txt"});
        // Complete and filed: the user's ordinary mode (0666 less the umask).
        const mode_t mask = ::umask(022);
        ::umask(mask);
        QCOMPARE(::stat(QFile::encodeName(QDir(folder).filePath("notes.txt")).constData(), &st), 0);
        // With a umask of 022 this is 0644. The mask had to be set and put back above because
        // umask() has no way to read it alone.
        QCOMPARE(st.st_mode & 0777, mode_t(0666 & ~mask));
        if (given == "squatted")
            QCOMPARE(QDir(tmp.filePath("Lumaro_recv")).entryList(QDir::Files), QStringList());
    }
};

// Runs on a QCoreApplication, so no display is needed. The .moc include has to follow because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestLocalServerService)
#include "tst_local_server_service.moc"
