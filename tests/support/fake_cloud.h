/*
 * Drives a child server process through its standard input and output, and builds the rules,
 * tokens and browser steps a test needs with it. start() has to succeed first, because the port in
 * every URL arrives on the server's output. After that command() writes one JSON line and waits,
 * while readLines() sorts what comes back into the port, the request log and the replies. Waiting
 * for those lines or for an HTTP reply runs the event loop, so other handlers of this thread can
 * run in the middle of a call.
 */
#pragma once

// The fake cloud service and OAuth provider of tests/support/fake_cloud.py, run as a child
// process on 127.0.0.1 with a certificate made here by openssl and trusted through
// LUMARO_CLOUD_CA_FILE, exactly as a user would point the application at another service.

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

namespace lumaro::test {

class FakeCloud {
public:
    FakeCloud() {
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] { readLines(); });
        QObject::connect(&m_process, &QProcess::readyReadStandardError,
                         [this] { m_stderr += m_process.readAllStandardError(); });
    }
    // The process has to end while all members still exist: its output handlers write to
    // m_requests, m_replies and m_stderr, which are declared after m_process and so destroyed
    // before it.
    ~FakeCloud() { stop(); }

    // Makes the certificate, starts the server and points this process's cloud settings at it.
    bool start() {
        if (!m_dir.isValid()) return false;
        m_cert = m_dir.filePath("cert.pem");
        const QString key = m_dir.filePath("key.pem");
        QProcess openssl;
        openssl.start("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                                  "-nodes", "-keyout", key, "-out", m_cert, "-days", "2", "-subj",
                                  "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
        if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0) return false;
        m_process.start("python3", {scriptPath(), m_cert, key});
        // The port stays 0 until readLines() meets the READY line, so a nonzero port also means
        // the server has spoken.
        if (!waitFor([this] { return m_port != 0; }, 20000)) return false;
        // Set only now because baseUrl() needs the port; code that reads these variables has to do
        // so after start().
        qputenv("LUMARO_CLOUD_CA_FILE", m_cert.toUtf8());
        qputenv("LUMARO_CLOUD_API_URL", baseUrl().toUtf8());
        return true;
    }
    void stop() {
        if (m_process.state() == QProcess::NotRunning) return;
        // Closing the channel gives the server end of input, and it gets three seconds to leave by
        // itself before it is killed.
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }

    static QString scriptPath() { return QStringLiteral(LUMARO_SOURCE_DIR "/tests/support/fake_cloud.py"); }
    QString baseUrl() const { return QStringLiteral("https://127.0.0.1:%1").arg(m_port); }
    QString url(const QString& path) const { return baseUrl() + path; }
    QString caFile() const { return m_cert; }
    quint16 port() const { return m_port; }

    bool expect(const QJsonArray& rules) {
        // A timeout yields an empty reply, which counts as a refusal here.
        return command({{"cmd", "expect"}, {"rules", rules}}).startsWith("OK");
    }
    bool expect(const QJsonObject& rule) { return expect(QJsonArray{rule}); }
    bool reset() {
        m_requests.clear();
        return command({{"cmd", "reset"}}).startsWith("OK");
    }

    // Requests nobody planned or that broke a requirement, and rules never used; empty when all is well.
    QStringList problems() {
        const QString line = command({{"cmd", "report"}});
        // The JSON begins after a seven-character prefix.
        const QJsonObject r = QJsonDocument::fromJson(line.mid(7).toUtf8()).object();
        QStringList out;
        for (const auto& u : r.value("unexpected").toArray())
            out << "unexpected: " + u.toString();
        for (const auto& u : r.value("unused").toArray())
            out << "never asked: " + u.toString();
        return out;
    }
    QStringList unexpected() {
        QStringList out;
        for (const QString& p : problems())
            if (p.startsWith("unexpected")) out << p;
        return out;
    }

    // An empty path selects every request. Nothing is read from the process here, so a request
    // shows up only once the event loop has delivered its REQ line.
    QList<QJsonObject> requests(const QString& path = {}) const {
        QList<QJsonObject> out;
        for (const QJsonObject& r : m_requests)
            if (path.isEmpty() || r.value("path").toString() == path) out << r;
        return out;
    }
    int count(const QString& path) const { return int(requests(path).size()); }
    QByteArray serverErrors() const { return m_stderr; }

    // A token whose payload is `claims` (the signature is never checked by the client).
    static QString jwt(const QJsonObject& claims) {
        // JWT parts use the URL-safe alphabet without padding; "sig" becomes "c2ln".
        const auto enc = [](const QByteArray& b) {
            return b.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
        };
        return QString::fromLatin1(enc(R"({"alg":"HS256","typ":"JWT"})") + "." +
                                   enc(QJsonDocument(claims).toJson(QJsonDocument::Compact)) + "." +
                                   enc("sig"));
    }
    // A negative value gives a token that has already expired: -60 puts exp one minute in the
    // past.
    static QString tokenExpiringIn(qint64 seconds, const QString& subject = "u1") {
        return jwt({{"sub", subject}, {"exp", QDateTime::currentSecsSinceEpoch() + seconds}});
    }

    // Rules in short.
    static QJsonObject rule(const QString& method, const QString& path, int status,
                            const QJsonValue& json = {}, int times = 1) {
        QJsonObject respond{{"status", status}};
        // The default argument is a JSON null, which leaves the "json" key out of the response
        // altogether.
        if (!json.isUndefined() && !json.isNull()) respond.insert("json", json);
        return {{"method", method}, {"path", path}, {"respond", respond}, {"times", times}};
    }
    // Works on a copy and replaces an existing key, so calls can be nested: with(rule(...),
    // "times", 3) overrides the default of 1.
    static QJsonObject with(QJsonObject r, const QString& key, const QJsonValue& value) {
        r.insert(key, value);
        return r;
    }
    static QJsonObject responding(QJsonObject r, const QString& key, const QJsonValue& value) {
        QJsonObject respond = r.value("respond").toObject();
        respond.insert(key, value);
        // toObject() returned a copy, so the changed response has to be put back.
        r.insert("respond", respond);
        return r;
    }

    // The user's browser: opens the provider's page and follows its redirect back to the
    // application's loopback listener, as a browser would. Returns the final page's status.
    int browse(const QUrl& authorizationUrl) {
        QNetworkAccessManager net;
        QUrl url = authorizationUrl;
        for (int hop = 0; hop < 5; ++hop) {
            QNetworkRequest request(url);
            QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
            tls.addCaCertificates(m_cert);
            request.setSslConfiguration(tls);
            // Each redirect has to come back to this loop, which applies the certificate to every
            // hop.
            request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                 QNetworkRequest::ManualRedirectPolicy);
            QNetworkReply* reply = net.get(request);
            if (!waitFor([reply] { return reply->isFinished(); }, 20000)) return -1;
            // Deletion waits for the event loop, so the attributes can still be read below.
            reply->deleteLater();
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            const QUrl next = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
            // Without an HTTP response the status reads as 0 and is returned as such; -1 means a
            // timeout or five redirects in a row.
            if (status / 100 != 3 || next.isEmpty()) return status;
            // Resolving against the current URL lets a relative target such as "/b" keep its
            // scheme, host and port.
            url = url.resolved(next);
        }
        return -1;
    }

    template <typename Pred> static bool waitFor(Pred done, int ms) {
        QDeadlineTimer deadline(ms);
        // The condition is tested before the deadline, so an event handled in the last round still
        // counts.
        while (!done()) {
            if (deadline.hasExpired()) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QTest::qSleep(1);
        }
        return true;
    }

private:
    QString command(const QJsonObject& cmd) {
        // Drops earlier leftovers, as the next unprefixed line is taken for this command's answer.
        // For the same reason only one command may be waiting at a time.
        m_replies.clear();
        m_process.write(QJsonDocument(cmd).toJson(QJsonDocument::Compact) + "\n");
        waitFor([this] { return !m_replies.isEmpty(); }, 10000);
        return m_replies.isEmpty() ? QString() : m_replies.takeFirst();
    }
    void readLines() {
        // An incomplete line stays buffered until its end arrives with a later signal.
        while (m_process.canReadLine()) {
            const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
            if (line.startsWith("READY "))
                m_port = line.mid(6).toUShort();
            else if (line.startsWith("REQ "))
                m_requests << QJsonDocument::fromJson(line.mid(4).toUtf8()).object();
            else
                m_replies << line;
        }
    }

    QTemporaryDir m_dir;
    QString m_cert;
    QProcess m_process;
    quint16 m_port = 0;
    QList<QJsonObject> m_requests;
    QStringList m_replies;
    QByteArray m_stderr;
};

} // namespace lumaro::test
