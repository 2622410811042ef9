/*
 * Runs a LocalServerService inside the test process and plays the sender through the external curl
 * program over HTTPS. The constructor puts the test certificate into a secure store, loads it into
 * a TlsCertService and builds the server on that; it makes no call on the server itself. offer
 * yields the request whose transfer id result and upload need, and all three go through the curl
 * method. Stores, received files and curl's input files share one temporary directory.
 */
#pragma once

// A mobile-flavour receive server on 127.0.0.1 with a test identity, its receive folder and a
// curl-driven sender, shared by the receive-only tests.

#include "../core/net/net_test_helpers.h"
#include "core/discovery/peer_table.h"
#include "core/receive/local_server_service.h"
#include "core/storage/secure_store.h"

#include <memory>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

namespace lumaro::test {

class MobileReceiver {
public:
    explicit MobileReceiver(quint16 port = 0) : peers(50, 4) {
        FileSecureStore secure(m_dir.filePath("secure.json"));
        secure.write("tls_cert_pem", testIdentity().certificatePem);
        secure.write("tls_private_key_pem", testIdentity().privateKeyPem);
        secure.write("tls_cert_fingerprint", testIdentity().fingerprint);
        m_secure = std::make_unique<FileSecureStore>(m_dir.filePath("secure.json"));
        identity = std::make_unique<TlsCertService>(*m_secure);
        identity->init();
        LocalServerService::Options options;
        // Port 0 conventionally lets the system pick a free port, so curl asks the server for
        // port() instead of using this option.
        options.port = port;
        options.address = QHostAddress::LocalHost;
        options.receiveFolder = m_dir.filePath("recv");
        // One callback captures this, so the helper must stay at its address while the server
        // lives.
        server = std::make_unique<LocalServerService>(
            *identity,
            LocalServerService::Self{[] { return QStringLiteral("DESK"); }, [] { return 1; },
                                     [] { return testIdentity().fingerprint; }},
            [this] { return &peers; }, options);
    }

    QString folder() const { return m_dir.filePath("recv"); }
    QString path(const QString& name) const { return m_dir.filePath(name); }
    // File names only, sorted; a folder that does not exist gives an empty list.
    QStringList stored() const { return QDir(folder()).entryList(QDir::Files, QDir::Name); }

    // Runs curl against the server; returns status and body.
    std::pair<int, QByteArray> curl(const QString& method, const QString& urlPath,
                                    const QByteArray& body = {}, const TestIdentity* presented = nullptr) {
        QStringList args{"-s", "-k", "-X", method, "-o", "-", "-w", "\n%{http_code}"};
        if (presented) {
            // The client certificate and key, as a device of ours presents them.
            const QString cert = m_dir.filePath(presented->fingerprint.left(8).remove(':') + "-cert.pem");
            // Cutting comes before removing: a fingerprint starting AA:BB:CC gives AABBCC, a name
            // without colons.
            const QString key = m_dir.filePath(presented->fingerprint.left(8).remove(':') + "-key.pem");
            for (const auto& [path, pem] :
                 {std::pair{cert, presented->certificatePem}, std::pair{key, presented->privateKeyPem}}) {
                // Each file closes at the end of its pass, so curl finds it fully written.
                QFile f(path);
                f.open(QIODevice::WriteOnly);
                f.write(pem.toUtf8());
            }
            args << "--cert" << cert << "--key" << key;
        }
        // Null means no body at all; an empty but non-null array is still sent, with zero bytes.
        if (!body.isNull()) {
            const QString file = m_dir.filePath(QUuid::createUuid().toString(QUuid::WithoutBraces));
            QFile f(file);
            f.open(QIODevice::WriteOnly);
            f.write(body);
            f.close();
            args << "--data-binary"
                 << "@" + file << "-H"
                 << "Content-Type: application/octet-stream";
        }
        // The path goes in last, because a later arg would take escapes such as %20 for place
        // markers.
        args << QStringLiteral("https://127.0.0.1:%1%2").arg(server->port()).arg(urlPath);
        const ProcessResult r = runProcess("curl", args);
        // The status follows the last newline: "{}\n200" splits into 200 and "{}". Without an HTTP
        // answer the status is 0.
        const qsizetype nl = r.out.lastIndexOf('\n');
        return {r.out.mid(nl + 1).toInt(), r.out.left(nl)};
    }

    // Posts an offer and waits for the server to raise it.
    // `presented`: the certificate the offering connection presents (none: like curl or a browser).
    IncomingTransferRequestPtr offer(const QString& sender, const QList<QPair<QString, qint64>>& files,
                                     const QString& fingerprint = {},
                                     const TestIdentity* presented = nullptr) {
        QJsonArray entries;
        for (const auto& f : files)
            entries.append(QJsonObject{{"name", f.first}, {"size", double(f.second)}, {"type", ""}});
        QJsonObject body{{"senderName", sender}, {"senderColor", 2}, {"files", entries}};
        // An empty, non-null fingerprint is sent too.
        if (!fingerprint.isNull()) body.insert("senderFingerprint", fingerprint);
        // Must exist before curl runs, or a signal raised during the request would be missed.
        QSignalSpy raised(server.get(), &LocalServerService::onTransferRequest);
        const auto answer = curl("POST", "/transfer/request", QJsonDocument(body).toJson(), presented);
        const QString id = QJsonDocument::fromJson(answer.second).object().value("transferId").toString();
        if (id.isEmpty()) return nullptr;
        // Usually raised already while curl ran.
        if (raised.isEmpty() && !raised.wait(5000)) return nullptr;
        return raised.last().first().value<IncomingTransferRequestPtr>();
    }

    // The sender's next ask for its answer.
    QString result(const QString& transferId) {
        const auto answer = curl("GET", "/transfer/result/" + transferId);
        return QJsonDocument::fromJson(answer.second).object().value("status").toString();
    }

    // Encoding keeps a name such as "a b/c" one path segment, a%20b%2Fc. Returns the HTTP status.
    int upload(const QString& transferId, const QString& name, const QByteArray& bytes) {
        return curl("POST", "/transfer/send/" + transferId + "/" + QUrl::toPercentEncoding(name), bytes)
            .first;
    }

    // Declared before the server, hence destroyed after it, as the server's callback returns its
    // address.
    PeerTable peers;
    std::unique_ptr<TlsCertService> identity;
    std::unique_ptr<LocalServerService> server;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<FileSecureStore> m_secure;
};

} // namespace lumaro::test
