#pragma once

#include <QObject>
#include <QPointer>
#include <QSslSocket>
#include <QString>
#include <QTimer>

namespace lumaro {

// Asks a receiver at an address for its certificate: a TLS handshake that trusts nothing, reads
// the certificate's fingerprint and closes without sending a byte of application data. The user
// compares the fingerprint with the one the other device shows before trusting it.
class FingerprintProbe : public QObject {
    Q_OBJECT
public:
    explicit FingerprintProbe(QObject* parent = nullptr);

    // Ends with finished() exactly once, never from inside this call. A second start() while one
    // runs replaces it (the first reports nothing).
    void start(const QString& address, quint16 port, int timeoutMs = 5000);
    void cancel();
    bool isRunning() const { return m_socket != nullptr; }

Q_SIGNALS:
    // `fingerprint` on success; otherwise `error` says why, as a user reads it.
    void finished(bool ok, const QString& fingerprint, const QString& error);

private:
    void end(bool ok, const QString& fingerprint, const QString& error);

    QPointer<QSslSocket> m_socket;
    QTimer m_deadline;
};

} // namespace lumaro
