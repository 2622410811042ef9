/*
 * Runs one TLS handshake at a time and reports the fingerprint of the peer's certificate. start()
 * arms a deadline and a new socket; encryption, a socket error or the timeout, whichever comes
 * first, leads to end(), which tears the attempt down through cancel() and queues finished().
 * m_socket doubles as the running flag, and the socket handlers compare against it so that a
 * replaced socket cannot report.
 */
#include "core/net/fingerprint_probe.h"

#include "core/identity/tls_cert_service.h"

#include <QSslConfiguration>

namespace lumaro {

FingerprintProbe::FingerprintProbe(QObject* parent) : QObject(parent) {
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        end(false, {},
            QStringLiteral("No answer: nothing is listening there, or a firewall drops the connection."));
    });
}

void FingerprintProbe::start(const QString& address, quint16 port, int timeoutMs) {
    cancel();
    auto* socket = new QSslSocket(this);
    m_socket = socket;
    QSslConfiguration cfg = socket->sslConfiguration();
    cfg.setPeerVerifyMode(QSslSocket::VerifyNone); // the user checks the fingerprint instead
    cfg.setCaCertificates({});
    cfg.setProtocol(QSsl::TlsV1_2OrLater);
    socket->setSslConfiguration(cfg);
    connect(socket, &QSslSocket::sslErrors, socket, [socket] { socket->ignoreSslErrors(); });
    connect(socket, &QSslSocket::encrypted, this, [this, socket] {
        if (socket != m_socket) return;
        const QSslCertificate certificate = socket->peerCertificate();
        if (certificate.isNull()) return end(false, {}, QStringLiteral("The device sent no certificate."));
        end(true, fingerprintOfDer(certificate.toDer()), {});
    });
    connect(socket, &QAbstractSocket::errorOccurred, this, [this, socket](QAbstractSocket::SocketError e) {
        if (socket != m_socket) return;
        if (e == QAbstractSocket::ConnectionRefusedError)
            return end(
                false, {},
                QStringLiteral("Connection refused: Lumaro is not receiving at that address and port."));
        end(false, {}, socket->errorString());
    });
    // Armed before connecting, so that if the connection fails synchronously, cancel() stops a
    // timer that is already running.
    m_deadline.start(timeoutMs);
    socket->connectToHostEncrypted(address, port);
}

void FingerprintProbe::cancel() {
    m_deadline.stop();
    if (QSslSocket* s = m_socket) {
        // Cleared and disconnected before abort(), so closing the socket cannot lead back into
        // end(). Deletion is deferred because this may run inside one of the socket's own signals.
        m_socket.clear();
        s->disconnect(this);
        s->abort();
        s->deleteLater();
    }
}

void FingerprintProbe::end(bool ok, const QString& fingerprint, const QString& error) {
    // The first outcome wins: cancel() empties m_socket, so a later one returns here.
    if (!m_socket) return;
    cancel();
    // Never from inside start(): errors may be raised synchronously there.
    QMetaObject::invokeMethod(
        this, [this, ok, fingerprint, error] { Q_EMIT finished(ok, fingerprint, error); },
        Qt::QueuedConnection);
}

} // namespace lumaro
