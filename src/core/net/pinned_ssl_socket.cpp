/*
 * Compares a server's certificate with an expected fingerprint once the TLS handshake is done, and
 * holds back application writes until the two agree. The constructor copies the process-wide
 * client identity into the socket's configuration, so setClientIdentity() or presentIdentity() has
 * to run before a socket is constructed for that socket to present it. When the handshake ends,
 * checkPin() either opens writeData() and emits trusted(), or aborts the connection and emits
 * rejected().
 */
#include "core/net/pinned_ssl_socket.h"

#include "core/identity/tls_cert_service.h"

#include <QMutex>
#include <QSslConfiguration>
#include <QSslKey>

namespace lumaro {

namespace {
// The one lock covers both fields, so a socket never picks up the certificate of one identity with
// the key of another.
struct ClientIdentity {
    QMutex lock;
    QSslCertificate certificate;
    QSslKey key;
};
ClientIdentity& clientIdentity() {
    static ClientIdentity identity;
    return identity;
}
} // namespace

void setClientIdentity(const QSslCertificate& certificate, const QSslKey& key) {
    ClientIdentity& id = clientIdentity();
    QMutexLocker locked(&id.lock);
    id.certificate = certificate;
    id.key = key;
}

bool certificateMatchesPin(const QSslCertificate& certificate, const QString& expected) {
    if (expected.isEmpty() || certificate.isNull()) return false;
    return fingerprintOfDer(certificate.toDer()) == expected;
}

void presentIdentity(const TlsCertService& identity) {
    if (!identity.isReady()) return;
    setClientIdentity(QSslCertificate(identity.certificatePem().toUtf8(), QSsl::Pem),
                      QSslKey(identity.privateKeyPem().toUtf8(), QSsl::Rsa, QSsl::Pem));
}

PinnedSslSocket::PinnedSslSocket(QString expectedFingerprint, QObject* parent)
    : QSslSocket(parent), m_expected(std::move(expectedFingerprint)) {
    QSslConfiguration cfg = sslConfiguration();
    cfg.setPeerVerifyMode(QSslSocket::VerifyNone); // the pin below is the only check
    cfg.setCaCertificates({});
    cfg.setProtocol(QSsl::TlsV1_2OrLater);
    cfg.setAllowedNextProtocols({QByteArray(QSslConfiguration::NextProtocolHttp1_1)});
    {
        ClientIdentity& id = clientIdentity();
        QMutexLocker locked(&id.lock);
        // Half an identity is of no use in a handshake, so unless both parts are present the
        // socket is configured without either.
        if (!id.certificate.isNull() && !id.key.isNull()) {
            cfg.setLocalCertificate(id.certificate);
            cfg.setPrivateKey(id.key);
        }
    }
    setSslConfiguration(cfg);
    // Peer certificates carry no host names; Qt reports that even with VerifyNone.
    connect(this, &QSslSocket::sslErrors, this, [this] { ignoreSslErrors(); });
    connect(this, &QSslSocket::encrypted, this, &PinnedSslSocket::checkPin);
}

void PinnedSslSocket::checkPin() {
    if (certificateMatchesPin(peerCertificate(), m_expected)) {
        // Set before the signal, so that a slot connected to trusted() can already write from
        // inside it.
        m_trusted = true;
        Q_EMIT trusted();
        return;
    }
    const QString reason =
        QStringLiteral("TLS handshake failed: server certificate does not match the pinned fingerprint");
    setErrorString(reason);
    abort();
    Q_EMIT rejected(reason);
}

qint64 PinnedSslSocket::writeData(const char* data, qint64 len) {
    if (!m_trusted) {
        setErrorString(QStringLiteral("TLS handshake failed: server certificate not verified"));
        return -1;
    }
    return QSslSocket::writeData(data, len);
}

} // namespace lumaro
