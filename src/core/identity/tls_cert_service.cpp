/*
 * Gives the device its TLS identity: a self-signed RSA certificate, its private key and the
 * certificate's SHA-256 fingerprint. init() takes a usable identity from the secure store, or has
 * one generated on a pool thread and finishes on the service's own thread. There a usable identity
 * stored in the meantime wins over the new one. The members are filled before m_ready is set and
 * ready() is emitted, so callers should wait through whenReady() before asking for the server
 * configuration. After a failure, init() can be called again.
 */
#include "core/identity/tls_cert_service.h"

#include "core/storage/secure_store.h"
#include "core/util/log_categories.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QSslCertificate>
#include <QSslKey>
#include <QStringList>
#include <QtConcurrent>

#include <memory>
#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

namespace lumaro {

namespace {

// Renaming one of these entries orphans what is already stored: without the certificate or the
// key, init() makes a new identity, and the device's fingerprint changes for its peers.
constexpr const char* kCertKey = "tls_cert_pem";
constexpr const char* kKeyKey = "tls_private_key_pem";
constexpr const char* kFingerprintKey = "tls_cert_fingerprint";

// Wraps an OpenSSL free function as a stateless deleter, so the early returns in identityIsUsable
// and generateIdentity release whatever was created up to then.
template <typename T, void (*F)(T*)> struct Deleter {
    void operator()(T* p) const { F(p); }
};
using PKeyPtr = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using X509Ptr = std::unique_ptr<X509, Deleter<X509, X509_free>>;
using ReqPtr = std::unique_ptr<X509_REQ, Deleter<X509_REQ, X509_REQ_free>>;
using BioPtr = std::unique_ptr<BIO, Deleter<BIO, BIO_free_all>>;

// Takes the oldest error off this thread's OpenSSL queue. With an empty queue the text simply ends
// after "failed: ".
QString opensslError(const char* what) {
    const unsigned long code = ERR_get_error();
    char buf[256] = {0};
    if (code) ERR_error_string_n(code, buf, sizeof buf);
    return QStringLiteral("%1 failed: %2").arg(QLatin1String(what), QLatin1String(buf));
}

bool addSubject(X509_NAME* name) {
    const auto add = [name](int nid, const char* value) {
        // The first -1 lets OpenSSL measure the string, the second appends the entry at the end,
        // and 0 gives it a set of its own. The order of the calls is therefore the order in the
        // subject.
        return X509_NAME_add_entry_by_NID(name, nid, V_ASN1_PRINTABLESTRING,
                                          reinterpret_cast<const unsigned char*>(value), -1, -1, 0) == 1;
    };
    return add(NID_commonName, "Lumaro Device") && add(NID_organizationName, "Vantrel Studios");
}

// Certificate PEM: CRLF between Base64 lines, a single LF after the header and before the footer.
QString certificatePemFromDer(const QByteArray& der) {
    const QByteArray b64 = der.toBase64();
    QStringList lines;
    // 64 characters a line, the last one shorter: 800 bytes of DER become 1068 characters, so 16
    // full lines and one of 44.
    for (qsizetype i = 0; i < b64.size(); i += 64)
        lines << QString::fromLatin1(b64.mid(i, 64));
    return QStringLiteral("-----BEGIN CERTIFICATE-----\n") + lines.join(QStringLiteral("\r\n")) +
           QStringLiteral("\n-----END CERTIFICATE-----");
}

} // namespace

// Tells whether both texts parse and the private key belongs to the certificate's public key. A
// pair that fails this could not complete a TLS handshake as a server.
bool identityIsUsable(const QString& certificatePem, const QString& privateKeyPem) {
    if (certificatePem.isEmpty() || privateKeyPem.isEmpty()) return false;
    const QByteArray certBytes = certificatePem.toUtf8();
    const QByteArray keyBytes = privateKeyPem.toUtf8();
    // The BIO reads straight from the byte array without copying it, so certBytes and keyBytes
    // must outlive the BIOs.
    BioPtr certBio(BIO_new_mem_buf(certBytes.constData(), int(certBytes.size())));
    BioPtr keyBio(BIO_new_mem_buf(keyBytes.constData(), int(keyBytes.size())));
    if (!certBio || !keyBio) return false;
    X509Ptr cert(PEM_read_bio_X509(certBio.get(), nullptr, nullptr, nullptr));
    PKeyPtr key(PEM_read_bio_PrivateKey(keyBio.get(), nullptr, nullptr, nullptr));
    const bool usable = cert && key && X509_check_private_key(cert.get(), key.get()) == 1;
    // Failed parsing leaves entries in the thread's error queue, and a later opensslError() on
    // this thread would report those instead of its own.
    ERR_clear_error();
    return usable;
}

// Touches nothing but its own locals, which is what lets init() run it on another thread. Failure
// is reported through the error text, with both PEM fields left empty.
GeneratedIdentity generateIdentity() {
    GeneratedIdentity out;
    PKeyPtr pkey(EVP_RSA_gen(2048)); // public exponent 65537
    if (!pkey) return {{}, {}, opensslError("RSA key generation")};

    // The request never leaves this function; the certificate below takes its subject and public
    // key from it.
    ReqPtr req(X509_REQ_new());
    if (!req || X509_REQ_set_version(req.get(), 0) != 1 ||
        !addSubject(X509_REQ_get_subject_name(req.get())) ||
        X509_REQ_set_pubkey(req.get(), pkey.get()) != 1 ||
        X509_REQ_sign(req.get(), pkey.get(), EVP_sha256()) <= 0)
        return {{}, {}, opensslError("certificate request")};

    X509Ptr cert(X509_new());
    if (!cert) return {{}, {}, opensslError("certificate")};
    // Subject and issuer are the same name and the key signs its own certificate, which makes it
    // self-signed. It is valid from now for 365 days. Signing comes last because the signature
    // covers the fields set before it; X509_sign returns the signature's size, hence > 0 where the
    // setters return 1.
    bool ok = X509_set_version(cert.get(), 2) == 1 && // version 3
              ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1) == 1 &&
              X509_set_subject_name(cert.get(), X509_REQ_get_subject_name(req.get())) == 1 &&
              X509_set_issuer_name(cert.get(), X509_REQ_get_subject_name(req.get())) == 1 &&
              X509_gmtime_adj(X509_getm_notBefore(cert.get()), 0) != nullptr &&
              X509_gmtime_adj(X509_getm_notAfter(cert.get()), 365L * 24 * 3600) != nullptr &&
              X509_set_pubkey(cert.get(), X509_REQ_get0_pubkey(req.get())) == 1 &&
              X509_sign(cert.get(), pkey.get(), EVP_sha256()) > 0;
    if (!ok) return {{}, {}, opensslError("certificate signing")};

    // The first call, given null, only measures; the second writes and moves the pointer it is
    // given, which is why p is separate from the array's own data.
    const int derLen = i2d_X509(cert.get(), nullptr);
    if (derLen <= 0) return {{}, {}, opensslError("certificate encoding")};
    QByteArray der(derLen, Qt::Uninitialized);
    auto* p = reinterpret_cast<unsigned char*>(der.data());
    i2d_X509(cert.get(), &p);
    out.certificatePem = certificatePemFromDer(der);

    BioPtr bio(BIO_new(BIO_s_mem()));
    if (!bio ||
        PEM_write_bio_PKCS8PrivateKey(bio.get(), pkey.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1)
        return {{}, {}, opensslError("key encoding")};
    char* data = nullptr;
    // data points into the BIO's own buffer, so the text is copied out first and the buffer wiped
    // afterwards, before the BIO is freed.
    const long len = BIO_get_mem_data(bio.get(), &data);
    out.privateKeyPem = QString::fromLatin1(data, len);
    OPENSSL_cleanse(data, len);
    return out;
}

// Upper-case hex pairs joined by colons: 32 hash bytes give 64 digits and 31 colons, 95
// characters. Fingerprints are compared as text, so this form must not change.
QString fingerprintOfDer(const QByteArray& der) {
    const QByteArray hash = QCryptographicHash::hash(der, QCryptographicHash::Sha256);
    return QString::fromLatin1(hash.toHex(':').toUpper());
}

// Trimming removes the CR that certificatePemFromDer puts between lines, and blank lines are
// skipped, so line endings do not affect the result. The first and last remaining lines are taken
// as header and footer; what lies between is decoded and hashed. Fewer than two lines give an
// empty string.
QString fingerprintOfPem(const QString& pem) {
    QStringList lines;
    for (const QString& line : pem.split(QLatin1Char('\n'))) {
        const QString t = line.trimmed();
        if (!t.isEmpty()) lines << t;
    }
    if (lines.size() < 2) return {};
    const QStringList body = lines.mid(1, lines.size() - 2);
    return fingerprintOfDer(QByteArray::fromBase64(body.join(QString()).toLatin1()));
}

TlsCertService::TlsCertService(SecureStore& store, QObject* parent) : QObject(parent), m_store(store) {}

TlsCertService::~TlsCertService() {
    // Waits out a generation still running, so no work started here goes on after the service is
    // gone.
    if (m_watcher) m_watcher->waitForFinished();
}

TlsCertService& TlsCertService::instance() {
    static TlsCertService* service = new TlsCertService(SecureStore::instance());
    return *service;
}

void TlsCertService::init() {
    // Repeated calls do nothing while a generation is running or once an identity is in place.
    if (m_started) return;
    m_started = true;
    m_certificatePem = m_store.read(QLatin1String(kCertKey)).value_or(QString());
    m_privateKeyPem = m_store.read(QLatin1String(kKeyKey)).value_or(QString());
    m_fingerprint = m_store.read(QLatin1String(kFingerprintKey)).value_or(QString());
    if (identityIsUsable(m_certificatePem, m_privateKeyPem)) {
        repairFingerprint();
        m_ready = true;
        // Queued, so that code connecting to ready() just after init() returns still receives it.
        QMetaObject::invokeMethod(this, &TlsCertService::ready, Qt::QueuedConnection);
        return;
    }
    if (!m_certificatePem.isEmpty() && !m_privateKeyPem.isEmpty())
        qCWarning(lcIdentity)
            << "the stored certificate and key cannot serve TLS together; making a new identity";
    m_watcher = new QFutureWatcher<GeneratedIdentity>(this);
    // Connected before the future is set, so a result that arrives quickly is not missed.
    connect(m_watcher, &QFutureWatcherBase::finished, this, &TlsCertService::finishGeneration);
    m_watcher->setFuture(QtConcurrent::run(generateIdentity));
}

// The three entries used to be written one after another, so an interrupted first start could
// leave the certificate without its fingerprint; an announced fingerprint that is not the
// certificate's makes every sender refuse us. The certificate is the truth.
void TlsCertService::repairFingerprint() {
    const QString computed = fingerprintOfPem(m_certificatePem);
    if (m_fingerprint == computed) return;
    qCWarning(lcIdentity) << (m_fingerprint.isEmpty() ? "the stored fingerprint is missing"
                                                      : "the stored fingerprint is not the certificate's")
                          << "- stored the certificate's own";
    // The member is corrected before the write, so this run uses the right fingerprint even if
    // storing it fails.
    m_fingerprint = computed;
    if (!m_store.write(QLatin1String(kFingerprintKey), m_fingerprint))
        qCWarning(lcIdentity)
            << "could not store the repaired fingerprint; it is recomputed on the next start";
}

void TlsCertService::finishGeneration() {
    const GeneratedIdentity id = m_watcher->result();
    // The watcher is still emitting the signal that led here, so it is deleted later rather than
    // now. The null pointer tells the destructor there is nothing left to wait for.
    m_watcher->deleteLater();
    m_watcher = nullptr;
    if (!id.error.isEmpty()) {
        m_started = false; // a later init() may try again
        Q_EMIT failed(id.error);
        return;
    }
    // Another process of this user (the application and lumaro-cli started together) may have
    // stored its new identity meanwhile: one device has one identity, so take that one.
    const QString storedCert = m_store.read(QLatin1String(kCertKey)).value_or(QString());
    const QString storedKey = m_store.read(QLatin1String(kKeyKey)).value_or(QString());
    if (identityIsUsable(storedCert, storedKey)) {
        m_certificatePem = storedCert;
        m_privateKeyPem = storedKey;
        // The fingerprint may be missing or stale even when the pair is usable, so it goes through
        // repairFingerprint like one read by init().
        m_fingerprint = m_store.read(QLatin1String(kFingerprintKey)).value_or(QString());
        repairFingerprint();
        m_ready = true;
        Q_EMIT ready();
        return;
    }
    m_certificatePem = id.certificatePem;
    m_privateKeyPem = id.privateKeyPem;
    // Computed from the PEM, the same way repairFingerprint does it, so the next start finds the
    // two equal.
    m_fingerprint = fingerprintOfPem(m_certificatePem);
    // Together, so that no reader finds a certificate without its key or fingerprint.
    const bool stored = m_store.writeEntries({{QLatin1String(kCertKey), m_certificatePem},
                                              {QLatin1String(kKeyKey), m_privateKeyPem},
                                              {QLatin1String(kFingerprintKey), m_fingerprint}});
    if (!stored) {
        // The identity still serves this run; peers will see a new one after a restart.
        qCWarning(lcIdentity) << "could not store the device identity in the" << m_store.backendName()
                              << "store";
    }
    m_ready = true;
    Q_EMIT ready();
}

// Runs fn at once, inside this call, when the identity is there; otherwise once, when ready() is
// emitted, unless context is destroyed first. A failed generation leaves it waiting for a later
// init() that succeeds.
void TlsCertService::whenReady(QObject* context, std::function<void()> fn) {
    if (m_ready) {
        fn();
        return;
    }
    // The lambda needs the handle that connect() has yet to return, so both share one that is
    // filled in afterwards.
    auto conn = std::make_shared<QMetaObject::Connection>();
    *conn = connect(this, &TlsCertService::ready, context, [conn, fn = std::move(fn)] {
        QObject::disconnect(*conn);
        fn();
    });
}

// Builds a new configuration from the current PEM texts on each call; before the service is ready
// they may be empty. The key is read as RSA, so a change of key type in generateIdentity has to be
// made here too.
QSslConfiguration TlsCertService::getServerContext() const {
    QSslConfiguration cfg = QSslConfiguration::defaultConfiguration();
    cfg.setLocalCertificate(QSslCertificate(m_certificatePem.toUtf8(), QSsl::Pem));
    cfg.setPrivateKey(QSslKey(m_privateKeyPem.toUtf8(), QSsl::Rsa, QSsl::Pem));
    cfg.setCaCertificates({});
    // Asks a client who it is without requiring an answer: our own clients present the device
    // certificate, which is how a known device is told from one that only claims its name.
    cfg.setPeerVerifyMode(QSslSocket::QueryPeer);
    cfg.setProtocol(QSsl::TlsV1_2OrLater);
    return cfg;
}

} // namespace lumaro
