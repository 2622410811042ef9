#pragma once

#include <functional>
#include <QFutureWatcher>
#include <QObject>
#include <QSslConfiguration>
#include <QString>

namespace lumaro {

class SecureStore;

struct GeneratedIdentity {
    QString certificatePem;
    QString privateKeyPem;
    QString error; // non-empty when generation failed
};

// RSA-2048 key and the self-signed device certificate. Thread-safe; slow (runs on a worker).
GeneratedIdentity generateIdentity();
// SHA-256 of DER bytes as 32 upper-case hex pairs joined by ':'.
QString fingerprintOfDer(const QByteArray& der);
// Fingerprint of a PEM certificate block: the Base64 between its first and last line.
QString fingerprintOfPem(const QString& pem);
// True when the PEM texts hold a certificate and the private key that belongs to it.
bool identityIsUsable(const QString& certificatePem, const QString& privateKeyPem);

// Owns this device's certificate, private key and fingerprint.
class TlsCertService : public QObject {
    Q_OBJECT
public:
    explicit TlsCertService(SecureStore& store, QObject* parent = nullptr);
    ~TlsCertService() override;
    static TlsCertService& instance();

    // Loads the identity, generating a new one when the certificate or the key is missing (or
    // they do not belong together); a stored fingerprint that is missing or is not the
    // certificate's is recomputed and stored. Idempotent. Completes with ready() (or failed()); both are
    // always delivered queued.
    void init();
    // Calls fn once the identity is ready (at once if it already is).
    void whenReady(QObject* context, std::function<void()> fn);

    bool isReady() const { return m_ready; }
    bool isGenerating() const { return m_watcher != nullptr; }
    QString certificatePem() const { return m_certificatePem; }
    QString privateKeyPem() const { return m_privateKeyPem; }
    // "" while no identity is loaded.
    QString fingerprint() const { return m_fingerprint; }

    // TLS settings for a receive server: our certificate and key, no trusted roots.
    QSslConfiguration getServerContext() const;

Q_SIGNALS:
    void ready();
    void failed(const QString& error);

private:
    void finishGeneration();
    void repairFingerprint();

    SecureStore& m_store;
    QString m_certificatePem;
    QString m_privateKeyPem;
    QString m_fingerprint;
    bool m_ready = false;
    bool m_started = false;
    QFutureWatcher<GeneratedIdentity>* m_watcher = nullptr;
};

} // namespace lumaro
