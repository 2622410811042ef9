#pragma once

// Peers for the send and receive tests: the real receive server with its receive controller on
// 127.0.0.1, and a scripted HTTPS peer (our server transport with handlers of the test's choice)
// for answers the real server never gives. Both present the test identity's certificate.

#include "../net/net_test_helpers.h"
#include "core/net/https_server.h"
#include "core/protocol/local_device.h"
#include "core/receive/win_local_server_service.h"
#include "core/storage/preference_store.h"
#include "core/storage/secure_store.h"
#include "core/transfer/win_receive_notifier.h"

#include <functional>
#include <memory>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

namespace lumaro::test {

inline QByteArray sha256Of(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(&f);
    return h.result().toHex();
}

inline QString writeFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return {};
    f.write(content);
    return path;
}

// A file of `size` zero bytes that takes no disk space: large uploads without slow set-up.
inline QString sparseFile(const QString& path, qint64 size) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || !f.resize(size)) return {};
    return path;
}

inline QByteArray randomBytes(qsizetype n, quint32 seed) {
    QByteArray out(n, Qt::Uninitialized);
    quint32 x = seed ? seed : 1;
    for (qsizetype i = 0; i < n; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        out[i] = char(x & 0xFF);
    }
    return out;
}

// The real receive server with its own identity, save folder and receive controller.
class RealPeer {
public:
    explicit RealPeer(const QString& name = QStringLiteral("OFFICE-PC"),
                      const QHostAddress& listen = QHostAddress(QHostAddress::LocalHost))
        : m_name(name), m_address(listen.toString()) {
        FileSecureStore secure(m_dir.filePath("secure.json"));
        secure.write("tls_cert_pem", testIdentity().certificatePem);
        secure.write("tls_private_key_pem", testIdentity().privateKeyPem);
        secure.write("tls_cert_fingerprint", testIdentity().fingerprint);
        m_secure = std::make_unique<FileSecureStore>(m_dir.filePath("secure.json"));
        m_identity = std::make_unique<TlsCertService>(*m_secure);
        m_identity->init();
        m_prefs = std::make_unique<PreferenceStore>(m_dir.filePath("prefs.json"));
        m_prefs->setString("win_save_path", saveDir());
        WinLocalServerService::Options options;
        options.port = 0;
        options.address = listen;
        options.progressIntervalMs = 20;
        server = std::make_unique<WinLocalServerService>(*m_identity, *m_prefs, options);
        if (!server->start()) qFatal("receive server did not start");
        receiver = std::make_unique<WinReceiveNotifier>(*server);
        // The sender runs no server here: a remote cancel must find nothing listening.
        receiver->setRemoteCancelPort(1);
    }

    // The peer as discovery would list it.
    LocalDevice device() const {
        LocalDevice d;
        d.name = m_name;
        d.address = m_address;
        d.port = server->port();
        d.fingerprint = testIdentity().fingerprint;
        return d;
    }

    // Answers every offer as soon as the controller shows it.
    void answerOffers(bool accept) {
        QObject::connect(receiver.get(), &WinReceiveNotifier::stateChanged, receiver.get(), [this, accept] {
            if (receiver->state().phase != WinReceivePhase::pendingRequest) return;
            if (accept)
                receiver->accept();
            else
                receiver->decline();
        });
    }

    QString saveDir() const { return m_dir.filePath("save"); }
    QString saved(const QString& name) const { return QDir(saveDir()).filePath(name); }
    QStringList savedFiles() const {
        return QDir(saveDir()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    std::unique_ptr<WinLocalServerService> server;
    std::unique_ptr<WinReceiveNotifier> receiver;

private:
    QString m_name;
    QString m_address;
    QTemporaryDir m_dir;
    std::unique_ptr<FileSecureStore> m_secure;
    std::unique_ptr<TlsCertService> m_identity;
    std::unique_ptr<PreferenceStore> m_prefs;
};

// An HTTPS peer whose answers the test scripts. Every request is logged as "METHOD path" when its
// head arrives. Defaults: the offer gets an id, polls stay "pending", uploads and cancels succeed.
class ScriptedPeer {
public:
    using Handler = std::function<void(const HttpServerRequestPtr&)>;

    ScriptedPeer() {
        server.route("POST", "/transfer/request", [this](const HttpServerRequestPtr& r) { log(r, onOffer); });
        server.route("GET", "/transfer/result/:id",
                     [this](const HttpServerRequestPtr& r) { log(r, onResult); });
        server.route("POST", "/transfer/send/:id/:name",
                     [this](const HttpServerRequestPtr& r) { log(r, onSend); });
        server.route("POST", "/transfer/cancel/:id",
                     [this](const HttpServerRequestPtr& r) { log(r, onCancel); });
        if (!server.listen(testIdentity().tls, QHostAddress::LocalHost, 0))
            qFatal("scripted peer did not start");
    }

    LocalDevice device() const {
        LocalDevice d;
        d.name = QStringLiteral("SCRIPTED-PEER");
        d.address = QStringLiteral("127.0.0.1");
        d.port = server.serverPort();
        d.fingerprint = testIdentity().fingerprint;
        return d;
    }

    int count(const QString& prefix) const {
        int n = 0;
        for (const QString& r : requests)
            n += r.startsWith(prefix) ? 1 : 0;
        return n;
    }

    static void json(const HttpServerRequestPtr& r, int status, const QByteArray& body) {
        r->respond(status, "application/json", body);
    }
    // Reads the whole upload body, then answers.
    static void afterBody(const HttpServerRequestPtr& r, std::function<void()> answer) {
        r->streamBody([](const char*, qsizetype) {}, std::move(answer));
    }

    Handler onOffer = [](const HttpServerRequestPtr& r) {
        r->readBody(1 << 20, [r](const QByteArray&, bool) {
            json(r, 200, R"({"pending":true,"transferId":"4f1c2a9e-0000-4000-8000-000000000001"})");
        });
    };
    Handler onResult = [](const HttpServerRequestPtr& r) { json(r, 200, R"({"status":"pending"})"); };
    Handler onSend = [](const HttpServerRequestPtr& r) {
        afterBody(r, [r] { json(r, 200, R"({"received":true})"); });
    };
    Handler onCancel = [](const HttpServerRequestPtr& r) { json(r, 200, R"({"cancelled":true})"); };

    HttpsServer server;
    QStringList requests;

private:
    void log(const HttpServerRequestPtr& r, const Handler& handler) {
        requests.append(QString::fromUtf8(r->method() + ' ' + r->path()));
        handler(r);
    }
};

} // namespace lumaro::test
