#pragma once

#include <QSslSocket>
#include <QString>

namespace lumaro {

// True when the certificate's fingerprint text equals `expected` exactly. "" accepts nothing.
bool certificateMatchesPin(const QSslCertificate& certificate, const QString& expected);

// A TLS client socket that trusts a server only by its certificate fingerprint. Until the
// fingerprint has been checked after the handshake no application byte can be written: writes
// fail. A mismatch aborts the connection with a handshake error.
class PinnedSslSocket : public QSslSocket {
    Q_OBJECT
public:
    explicit PinnedSslSocket(QString expectedFingerprint, QObject* parent = nullptr);

    bool isTrusted() const { return m_trusted; }
    QString expectedFingerprint() const { return m_expected; }

Q_SIGNALS:
    // The handshake completed and the certificate carries the expected fingerprint.
    void trusted();
    // The server's certificate is not the pinned one; the connection is already aborted.
    void rejected(const QString& reason);

protected:
    qint64 writeData(const char* data, qint64 len) override;

private:
    void checkPin();

    QString m_expected;
    bool m_trusted = false;
};

} // namespace lumaro
