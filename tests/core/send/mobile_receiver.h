/*
 * Runs the LocalServerService with its own certificate store, save folder and peer table inside
 * one temporary folder, so several can stand side by side on different loopback addresses. The
 * constructor starts the server at once; device() then gives a send test the address, port and
 * fingerprint to send to. An offer waits until answerOffers() has connected an answer, so tests
 * call it before they send. Afterwards stored() and storedFiles() look at what reached the save
 * folder.
 */
#pragma once

// The mobile-flavour receive server as a peer of the send tests, on a loopback address of its own.

#include "core/discovery/peer_table.h"
#include "core/identity/tls_cert_service.h"
#include "core/receive/local_server_service.h"
#include "send_test_support.h"

#include <memory>
#include <QDir>
#include <QHostAddress>
#include <QTemporaryDir>

namespace lumaro::test {

// Answers every offer as its user would, once told how.
class MobileReceiver {
public:
    explicit MobileReceiver(const QString& address, const QString& name) : m_name(name) {
        FileSecureStore secure(m_dir.filePath("secure.json"));
        secure.write("tls_cert_pem", testIdentity().certificatePem);
        // The test identity must be in the store before init() below, so that the server presents
        // the certificate whose fingerprint device() hands out.
        secure.write("tls_private_key_pem", testIdentity().privateKeyPem);
        secure.write("tls_cert_fingerprint", testIdentity().fingerprint);
        m_secure = std::make_unique<FileSecureStore>(m_dir.filePath("secure.json"));
        m_identity = std::make_unique<TlsCertService>(*m_secure);
        m_identity->init();
        LocalServerService::Options options;
        // Port 0 lets the system pick a free port, so the real one is known only after start() and
        // device() asks the service for it.
        options.port = 0;
        options.address = QHostAddress(address);
        options.receiveFolder = m_dir.filePath("recv");
        options.stallTimeoutMs = 3000;
        service = std::make_unique<LocalServerService>(
            *m_identity,
            LocalServerService::Self{[name] { return name; }, [] { return 1; },
                                     [] { return testIdentity().fingerprint; }},
            [this] { return &m_peers; }, options);
        if (!service->start()) qFatal("mobile receiver did not start");
        m_address = address;
    }

    void answerOffers(bool accept) {
        QObject::connect(service.get(), &LocalServerService::onTransferRequest, service.get(),
                         [accept](const IncomingTransferRequestPtr& request) {
                             if (accept)
                                 request->accept();
                             else
                                 request->decline();
                         });
    }

    LocalDevice device() const {
        LocalDevice d;
        d.name = m_name;
        d.address = m_address;
        d.port = service->port();
        d.fingerprint = testIdentity().fingerprint;
        return d;
    }
    // Takes the name as it is on disk, which can differ from the offered one: "a (2).txt" is
    // stored as "a _2_.txt".
    QString stored(const QString& name) const { return QDir(m_dir.filePath("recv")).filePath(name); }
    QStringList storedFiles() const {
        return QDir(m_dir.filePath("recv")).entryList(QDir::Files, QDir::Name);
    }

    std::unique_ptr<LocalServerService> service;

private:
    QString m_name;
    QString m_address;
    QTemporaryDir m_dir;
    PeerTable m_peers{50, 4};
    std::unique_ptr<FileSecureStore> m_secure;
    std::unique_ptr<TlsCertService> m_identity;
};

} // namespace lumaro::test
