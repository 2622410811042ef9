#include "core/identity/tls_cert_service.h"
#include "core/net/pinned_ssl_socket.h"
#include "core/storage/secure_store.h"

#include <QProcess>
#include <QSignalSpy>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTest>

#include <openssl/pem.h>
#include <openssl/x509.h>

using namespace lumaro;

namespace {

QString readyIdentity(TlsCertService& s) {
    QSignalSpy ready(&s, &TlsCertService::ready);
    s.init();
    if (!s.isReady()) ready.wait(20000);
    return s.fingerprint();
}

// A TLS server on 127.0.0.1 that records every application byte it receives.
struct RecordingServer {
    QSslServer server;
    QByteArray received;
    explicit RecordingServer(const QSslConfiguration& cfg) {
        server.setSslConfiguration(cfg);
        QObject::connect(&server, &QSslServer::pendingConnectionAvailable, &server, [this] {
            while (auto* sock = server.nextPendingConnection()) {
                received += sock->readAll();
                QObject::connect(sock, &QIODevice::readyRead, sock,
                                 [this, sock] { received += sock->readAll(); });
            }
        });
        server.listen(QHostAddress::LocalHost, 0);
    }
};

} // namespace

class TestTlsCertService : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void certificateProfile() {
        const GeneratedIdentity id = generateIdentity();
        QVERIFY(id.error.isEmpty());
        // PEM layout: LF after the header and before the footer, CRLF between Base64 lines.
        QVERIFY(id.certificatePem.startsWith("-----BEGIN CERTIFICATE-----\n"));
        QVERIFY(id.certificatePem.endsWith("\n-----END CERTIFICATE-----"));
        QVERIFY(id.certificatePem.contains("\r\n"));
        for (const QString& line :
             id.certificatePem.split("\r\n").mid(1, id.certificatePem.count("\r\n") - 1))
            QCOMPARE(line.size(), 64);
        QVERIFY(id.privateKeyPem.startsWith("-----BEGIN PRIVATE KEY-----\n"));
        QVERIFY(!id.privateKeyPem.contains('\r'));

        const QByteArray pem = id.certificatePem.toLatin1();
        BIO* bio = BIO_new_mem_buf(pem.constData(), int(pem.size()));
        X509* x = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
        BIO_free(bio);
        QVERIFY(x);
        QCOMPARE(X509_get_version(x), 2L);
        QCOMPARE(ASN1_INTEGER_get(X509_get0_serialNumber(x)), 1L);
        QCOMPARE(X509_get_signature_nid(x), NID_sha256WithRSAEncryption);
        QCOMPARE(X509_get_ext_count(x), 0);
        QCOMPARE(ASN1_STRING_type(X509_get0_notBefore(x)), V_ASN1_UTCTIME);
        QCOMPARE(ASN1_STRING_type(X509_get0_notAfter(x)), V_ASN1_UTCTIME);
        int days = 0, secs = 0;
        QVERIFY(ASN1_TIME_diff(&days, &secs, X509_get0_notBefore(x), X509_get0_notAfter(x)));
        QCOMPARE(days, 365);
        QCOMPARE(secs, 0);
        X509_NAME* subject = X509_get_subject_name(x);
        QCOMPARE(X509_NAME_entry_count(subject), 2);
        const int nids[2] = {NID_commonName, NID_organizationName};
        const char* values[2] = {"Lumaro Device", "Vantrel Studios"};
        for (int i = 0; i < 2; ++i) {
            X509_NAME_ENTRY* e = X509_NAME_get_entry(subject, i);
            QCOMPARE(OBJ_obj2nid(X509_NAME_ENTRY_get_object(e)), nids[i]);
            ASN1_STRING* data = X509_NAME_ENTRY_get_data(e);
            QCOMPARE(ASN1_STRING_type(data), V_ASN1_PRINTABLESTRING);
            QCOMPARE(QByteArray(reinterpret_cast<const char*>(ASN1_STRING_get0_data(data)),
                                ASN1_STRING_length(data)),
                     QByteArray(values[i]));
        }
        QCOMPARE(X509_NAME_cmp(subject, X509_get_issuer_name(x)), 0);
        EVP_PKEY* key = X509_get0_pubkey(x);
        QCOMPARE(EVP_PKEY_get_base_id(key), EVP_PKEY_RSA);
        QCOMPARE(EVP_PKEY_get_bits(key), 2048);
        BIGNUM* e = nullptr;
        QVERIFY(EVP_PKEY_get_bn_param(key, "e", &e));
        QCOMPARE(BN_get_word(e), 65537UL);
        BN_free(e);
        QCOMPARE(X509_verify(x, key), 1); // self-signed with its own key
        X509_free(x);
    }

    void fingerprintMatchesOpenssl() {
        const GeneratedIdentity id = generateIdentity();
        const QString fp = fingerprintOfPem(id.certificatePem);
        QCOMPARE(fp.size(), 95);
        QVERIFY(QRegularExpression("^([0-9A-F]{2}:){31}[0-9A-F]{2}$").match(fp).hasMatch());
        // Independent witness: the openssl command's own SHA-256 fingerprint.
        QProcess p;
        p.start("openssl", {"x509", "-noout", "-fingerprint", "-sha256"});
        QVERIFY(p.waitForStarted());
        p.write(id.certificatePem.toLatin1());
        p.closeWriteChannel();
        QVERIFY(p.waitForFinished());
        const QString out = QString::fromLatin1(p.readAllStandardOutput()).trimmed();
        QCOMPARE(out.section('=', 1), fp);
    }

    void firstAndSecondStart() {
        QTemporaryDir dir;
        const QString path = dir.filePath("secure.json");
        QString fp;
        {
            FileSecureStore store(path);
            TlsCertService s(store);
            fp = readyIdentity(s);
            QCOMPARE(*store.read("tls_cert_fingerprint"), fp);
            QCOMPARE(fingerprintOfPem(*store.read("tls_cert_pem")), fp);
            QVERIFY(store.read("tls_private_key_pem")->startsWith("-----BEGIN PRIVATE KEY-----"));
        }
        FileSecureStore store(path);
        TlsCertService again(store);
        QSignalSpy ready(&again, &TlsCertService::ready);
        again.init();
        QVERIFY(!again.isGenerating()); // loaded, nothing generated
        QVERIFY(again.isReady());
        QVERIFY(ready.wait());
        QCOMPARE(again.fingerprint(), fp);
        again.init(); // idempotent
        QCOMPARE(again.fingerprint(), fp);
    }

    void certificateWithoutKeyGetsNewIdentity() {
        QTemporaryDir dir;
        FileSecureStore store(dir.filePath("secure.json"));
        const GeneratedIdentity old = generateIdentity();
        store.write("tls_cert_pem", old.certificatePem);
        store.write("tls_cert_fingerprint", fingerprintOfPem(old.certificatePem));
        TlsCertService s(store);
        const QString fp = readyIdentity(s);
        QVERIFY(fp != fingerprintOfPem(old.certificatePem));
        QCOMPARE(*store.read("tls_cert_fingerprint"), fp);
        QCOMPARE(fingerprintOfPem(*store.read("tls_cert_pem")), fp);
        QVERIFY(store.read("tls_private_key_pem"));
    }

    // What an interrupted first start (the entries used to be written one at a time) or a damaged
    // store may leave, and what the next start makes of it: a fingerprint that is missing or is not
    // the certificate's is recomputed from the certificate and stored; a certificate and key that do
    // not belong together (or do not parse) get a new identity.
    void storedIdentityRepair_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("newIdentity");
        QTest::newRow("fingerprint absent") << "absent" << false;
        QTest::newRow("fingerprint empty") << "empty" << false;
        QTest::newRow("fingerprint in lower case") << "lower" << false;
        QTest::newRow("another certificate's fingerprint") << "other" << false;
        QTest::newRow("everything right") << "right" << false;
        QTest::newRow("key of another certificate") << "otherKey" << true;
        QTest::newRow("certificate unreadable") << "badCert" << true;
    }
    void storedIdentityRepair() {
        QFETCH(QString, stored);
        QFETCH(bool, newIdentity);
        static const GeneratedIdentity mine = generateIdentity();
        static const GeneratedIdentity other = generateIdentity();
        const QString right = fingerprintOfPem(mine.certificatePem);
        QTemporaryDir dir;
        const QString path = dir.filePath("secure.json");
        {
            FileSecureStore store(path);
            store.write("tls_cert_pem", stored == "badCert"
                                            ? QString("-----BEGIN CERTIFICATE-----\nAAAA\n-----END "
                                                      "CERTIFICATE-----")
                                            : mine.certificatePem);
            store.write("tls_private_key_pem",
                        stored == "otherKey" ? other.privateKeyPem : mine.privateKeyPem);
            if (stored == "empty") store.write("tls_cert_fingerprint", "");
            if (stored == "lower") store.write("tls_cert_fingerprint", right.toLower());
            if (stored == "other")
                store.write("tls_cert_fingerprint", fingerprintOfPem(other.certificatePem));
            if (stored == "right" || stored == "otherKey" || stored == "badCert")
                store.write("tls_cert_fingerprint", right);
        }
        FileSecureStore store(path);
        TlsCertService service(store);
        const QString fp = readyIdentity(service);
        QCOMPARE(fp.size(), 95);
        QCOMPARE(*store.read("tls_cert_fingerprint"), fp);
        QCOMPARE(fingerprintOfPem(*store.read("tls_cert_pem")), fp);
        QVERIFY(identityIsUsable(*store.read("tls_cert_pem"), *store.read("tls_private_key_pem")));
        QCOMPARE(fp == right, !newIdentity);
        QCOMPARE(service.certificatePem() == mine.certificatePem, !newIdentity);
        // The next start finds everything in order.
        TlsCertService again(store);
        again.init();
        QVERIFY(again.isReady());
        QCOMPARE(again.fingerprint(), fp);
    }

    void pinnedClient_data() {
        QTest::addColumn<int>("variant");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("exact fingerprint") << 0 << true;
        QTest::newRow("lower case") << 1 << false;
        QTest::newRow("empty") << 2 << false;
        QTest::newRow("another certificate") << 3 << false;
    }
    void pinnedClient() {
        QFETCH(int, variant);
        QFETCH(bool, accepted);
        QTemporaryDir dir;
        FileSecureStore store(dir.filePath("secure.json"));
        TlsCertService identity(store);
        const QString fp = readyIdentity(identity);
        RecordingServer server(identity.getServerContext());
        QVERIFY(server.server.isListening());

        QString expected = fp;
        if (variant == 1) expected = fp.toLower();
        if (variant == 2) expected.clear();
        if (variant == 3) expected = fingerprintOfPem(generateIdentity().certificatePem);

        PinnedSslSocket client(expected);
        QSignalSpy trusted(&client, &PinnedSslSocket::trusted);
        QSignalSpy rejected(&client, &PinnedSslSocket::rejected);
        QObject::connect(&client, &PinnedSslSocket::trusted, &client, [&] { client.write("hello"); });
        client.connectToHostEncrypted("127.0.0.1", server.server.serverPort());
        // A write before the check must not leave the machine.
        QCOMPARE(client.write("too early"), -1);
        QTRY_VERIFY_WITH_TIMEOUT(trusted.count() + rejected.count() > 0, 10000);
        if (accepted) {
            QCOMPARE(trusted.count(), 1);
            QTRY_COMPARE(server.received, QByteArray("hello"));
        } else {
            QCOMPARE(rejected.count(), 1);
            QVERIFY(client.errorString().contains("handshake", Qt::CaseInsensitive));
            QCOMPARE(client.write("after"), -1);
            QTest::qWait(200);
            QCOMPARE(server.received, QByteArray());
        }
    }
};

QTEST_GUILESS_MAIN(TestTlsCertService)
#include "tst_tls_cert_service.moc"
