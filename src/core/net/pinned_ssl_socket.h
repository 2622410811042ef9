#pragma once

#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QString>

namespace lumaro {

// True when the certificate's fingerprint text equals `expected` exactly. "" accepts nothing.
bool certificateMatchesPin(const QSslCertificate& certificate, const QString& expected);

// What every client of ours presents when a server asks who it is: this device's certificate and
// key, so that a receiver can tell a known device by the connection itself rather than by what
// an offer declares. Set once the identity is loaded; until then clients present nothing.
void setClientIdentity(const QSslCertificate& certificate, const QSslKey& key);
class TlsCertService;
// The same from a loaded identity (nothing when it is not ready).
void presentIdentity(const TlsCertService& identity);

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
