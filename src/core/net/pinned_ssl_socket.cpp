#include "core/net/pinned_ssl_socket.h"

#include "core/identity/tls_cert_service.h"

#include <QSslConfiguration>

namespace lumaro {

bool certificateMatchesPin(const QSslCertificate& certificate, const QString& expected) {
    if (expected.isEmpty() || certificate.isNull()) return false;
    return fingerprintOfDer(certificate.toDer()) == expected;
}

PinnedSslSocket::PinnedSslSocket(QString expectedFingerprint, QObject* parent)
    : QSslSocket(parent), m_expected(std::move(expectedFingerprint)) {
    QSslConfiguration cfg = sslConfiguration();
    cfg.setPeerVerifyMode(QSslSocket::VerifyNone); // the pin below is the only check
    cfg.setCaCertificates({});
    cfg.setProtocol(QSsl::TlsV1_2OrLater);
    cfg.setAllowedNextProtocols({QByteArray(QSslConfiguration::NextProtocolHttp1_1)});
    setSslConfiguration(cfg);
    // Peer certificates carry no host names; Qt reports that even with VerifyNone.
    connect(this, &QSslSocket::sslErrors, this, [this] { ignoreSslErrors(); });
    connect(this, &QSslSocket::encrypted, this, &PinnedSslSocket::checkPin);
}

void PinnedSslSocket::checkPin() {
    if (certificateMatchesPin(peerCertificate(), m_expected)) {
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
