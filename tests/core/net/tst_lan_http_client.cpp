/*
 * Drives LanHttpClient over loopback TLS, against a Python HTTPS server run as a child process and
 * against HttpsServer instances created inside the tests. The child is started once before the
 * tests and reports its port and the requests it parses on standard output, which is how a test
 * can tell that nothing arrived. Each request hands its outcome to a Call, whose wait() runs the
 * event loop until the completion fires and then checks that it fired once. Client, in-process
 * servers and child output all depend on that loop, so a test that blocks without running it makes
 * no progress. Uploads use generated random files whose SHA-256 is compared with what the receiver
 * computed.
 */
#include "core/net/https_server.h"
#include "core/net/lan_http_client.h"
#include "net_test_helpers.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using namespace lumaro;
using namespace lumaro::test;

namespace {

// An independent HTTPS/1.1 server (Python's http.server with keep-alive) that reports every
// request it parses on its standard output and answers uploads with their size and SHA-256.
const char* kPythonServer = R"PY(
import hashlib, http.server, json, ssl, sys
class H(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    def log_message(self, *a): pass
    def reply(self, code, obj):
        body = json.dumps(obj).encode()
        self.send_response(code)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)
    def do_GET(self):
        print("REQUEST GET", self.path, flush=True)
        self.reply(200, {"path": self.path, "port": self.client_address[1]})
    def do_POST(self):
        print("REQUEST POST", self.path, flush=True)
        n = int(self.headers.get("Content-Length", "0"))
        h = hashlib.sha256(); left = n
        while left > 0:
            d = self.rfile.read(min(left, 1 << 20))
            if not d: break
            h.update(d); left -= len(d)
        self.reply(200, {"size": n - left, "sha256": h.hexdigest(), "port": self.client_address[1],
                         "type": self.headers.get("Content-Type", "")})
srv = http.server.ThreadingHTTPServer(("127.0.0.1", 0), H)
ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
ctx.load_cert_chain(sys.argv[1], sys.argv[2])
srv.socket = ctx.wrap_socket(srv.socket, server_side=True)
print("PORT", srv.server_address[1], flush=True)
srv.serve_forever()
)PY";

// Runs one request to completion and counts the completions.
struct Call {
    // Holds the latest completion's response; the fields keep their defaults until completions
    // rises above zero.
    LanHttpResponse response;
    int completions = 0;
    // The returned closure captures this, so the Call must stay alive and in place for as long as
    // the client may still complete the request.
    LanHttpClient::Completion callback() {
        return [this](const LanHttpResponse& r) {
            response = r;
            ++completions;
        };
    }
    // Polls in 5 ms steps and returns true only for exactly one completion. A timeout leaves the
    // count at 0 and a repeated completion makes it 2 or more, so both fail the same check.
    bool wait(int ms = 30000) {
        QElapsedTimer t;
        t.start();
        while (completions == 0 && t.elapsed() < ms)
            QTest::qWait(5);
        QTest::qWait(10); // a second completion would show here
        return completions == 1;
    }
};

// A body that is not a JSON object yields an empty object rather than an error, so a bad answer
// shows up as a mismatch in the field the caller compares.
QJsonObject json(const LanHttpResponse& r) {
    return QJsonDocument::fromJson(r.body).object();
}

// Leaves the method at the request's default, which the routes and the Python log see as GET.
LanHttpRequest get(const QByteArray& target) {
    LanHttpRequest r;
    r.target = target;
    return r;
}

// Sets no body and no length: the caller either fills in body for send() or passes the result to
// upload() or uploadFile(), which take the content separately.
LanHttpRequest post(const QByteArray& target) {
    LanHttpRequest r;
    r.method = "POST";
    r.target = target;
    r.headers.add("Content-Type", "application/octet-stream");
    return r;
}

// Writes size random bytes in blocks of 1 MiB and hashes exactly what it writes, so the file never
// has to be in memory as a whole. The digest comes back through sha as lower-case hex, the form
// that Python's hexdigest() produces. Returns the full path.
QString makeFile(const QTemporaryDir& dir, const QString& name, qint64 size, QByteArray* sha) {
    QFile f(dir.filePath(name));
    f.open(QIODevice::WriteOnly);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QByteArray block(1 << 20, '\0');
    auto* rng = QRandomGenerator::global();
    for (qint64 left = size; left > 0;) {
        // The last block may be short: for 48 MiB + 12345 bytes, 48 full blocks are followed by
        // one with n = 12345.
        const qint64 n = qMin<qint64>(left, block.size());
        // Refills the whole block even when only n bytes of it are used, because fillRange counts
        // in 32-bit words: 1048576 / 4 = 262144 of them. Fresh data for each block means that a
        // lost, repeated or swapped block changes the digest.
        rng->fillRange(reinterpret_cast<quint32*>(block.data()), block.size() / 4);
        f.write(block.constData(), n);
        hash.addData(QByteArrayView(block.constData(), n));
        left -= n;
    }
    *sha = hash.result().toHex();
    return f.fileName();
}

} // namespace

class TestLanHttpClient : public QObject {
    Q_OBJECT
private:
    // Shared by all tests, for the PEM files and the generated uploads; the directory and its
    // contents go away with the test object.
    QTemporaryDir m_dir;
    QProcess m_python;
    // Zero means that the child has not reported its port yet; initTestCase() waits for it to
    // change.
    quint16 m_pythonPort = 0;
    // Grows over the whole run with entries such as "GET /secret", so a test has to compare
    // against the size it saw at its own start.
    QStringList m_pythonRequests;

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void pinnedRequestToIndependentServer();
    void keepAliveReusesOneConnection();
    void wrongFingerprintSendsNothing_data();
    void wrongFingerprintSendsNothing();
    void connectionFailures_data();
    void connectionFailures();
    void idleAndDeadline();
    void abortEndsRequestOnce();
    void streamedUploadToIndependentServer();
    void streamedUploadStaysFlat();
    void earlyAnswerStopsUpload();
    void keptConnectionClosedByPeer();
    void missingFile();
};

// Writes the test identity out as PEM files, because the Python process can only load its
// certificate and key by path. Both servers therefore present the same certificate, and one
// fingerprint fits either.
void TestLanHttpClient::initTestCase() {
    const TestIdentity& id = testIdentity();
    QFile cert(m_dir.filePath("cert.pem")), key(m_dir.filePath("key.pem"));
    QVERIFY(cert.open(QIODevice::WriteOnly) && key.open(QIODevice::WriteOnly));
    cert.write(id.certificatePem.toUtf8());
    key.write(id.privateKeyPem.toUtf8());
    // Closing flushes the buffered data to disk; the child must find complete files when it loads
    // them.
    cert.close();
    key.close();
    connect(&m_python, &QProcess::readyReadStandardOutput, this, [this] {
        // One signal can deliver several lines or only part of one. canReadLine() leaves an
        // incomplete line in the buffer until the rest of it arrives.
        while (m_python.canReadLine()) {
            const QString line = QString::fromUtf8(m_python.readLine()).trimmed();
            if (line.startsWith("PORT "))
                m_pythonPort = line.mid(5).toUShort();
            else if (line.startsWith("REQUEST "))
                m_pythonRequests.append(line.mid(8));
        }
    });
    // The script binds port 0, so the system picks a free port and the number is known only from
    // the PORT line. That line is printed after the listening socket exists, so clients can
    // connect as soon as m_pythonPort is set.
    m_python.start("python3", {"-c", kPythonServer, cert.fileName(), key.fileName()});
    QTRY_VERIFY_WITH_TIMEOUT(m_pythonPort != 0, 20000);
}

// Waits after the kill so that the QProcess member is not destroyed while its child is still
// running.
void TestLanHttpClient::cleanupTestCase() {
    m_python.kill();
    m_python.waitForFinished(5000);
}

// The baseline for a matching fingerprint. The echoed path shows that the query string reaches the
// server unchanged, and the header is looked up in lower case although the server sends it as
// Content-Type.
void TestLanHttpClient::pinnedRequestToIndependentServer() {
    LanHttpClient client("127.0.0.1", m_pythonPort, testIdentity().fingerprint);
    Call call;
    client.send(get("/transfer/result/abc?x=1"), call.callback());
    QVERIFY(call.completions == 0); // never synchronous
    QVERIFY(call.wait());
    QVERIFY2(call.response.ok(), qPrintable(call.response.error));
    QCOMPARE(call.response.status, 200);
    QCOMPARE(json(call.response)["path"].toString(), QString("/transfer/result/abc?x=1"));
    QCOMPARE(call.response.headers.value("content-type"), QByteArray("application/json"));
}

// Counts connections from both ends: connectionsOpened() is the client's own figure, while the
// port in each answer is the client's source port as the server saw it, which would normally
// change with a new connection.
void TestLanHttpClient::keepAliveReusesOneConnection() {
    LanHttpClient client("127.0.0.1", m_pythonPort, testIdentity().fingerprint);
    QList<int> ports;
    for (int i = 0; i < 3; ++i) {
        Call call;
        LanHttpRequest request = post("/echo");
        // Bodies of 1000, 2000 and 3000 bytes: a wrong length on a reused connection would shift
        // where the next request begins and spoil its answer.
        request.body = QByteArray(1000 * (i + 1), 'x');
        client.send(request, call.callback());
        QVERIFY(call.wait());
        QCOMPARE(call.response.status, 200);
        QCOMPARE(json(call.response)["size"].toInt(), 1000 * (i + 1));
        ports.append(json(call.response)["port"].toInt());
    }
    QCOMPARE(client.connectionsOpened(), 1);
    QCOMPARE(ports.at(0), ports.at(2)); // the same TCP connection served every request
    // A request that asks for the close ends the connection after its answer.
    Call last;
    LanHttpRequest closing = get("/last");
    closing.keepAlive = false;
    client.send(closing, last.callback());
    QVERIFY(last.wait());
    Call after;
    client.send(get("/after"), after.callback());
    QVERIFY(after.wait());
    // The closing request still travels on the first connection; only the one after it needs a new
    // one, hence 2 and not 3.
    QCOMPARE(client.connectionsOpened(), 2);

    // The same against our own server.
    HttpsServer server;
    server.route("GET", "/p", [](const HttpServerRequestPtr& r) { r->respond(200, "text/plain", "ok"); });
    QVERIFY(server.listen(testIdentity().tls, QHostAddress::LocalHost, 0));
    LanHttpClient ours("127.0.0.1", server.serverPort(), testIdentity().fingerprint);
    for (int i = 0; i < 4; ++i) {
        Call call;
        ours.send(get("/p"), call.callback());
        QVERIFY(call.wait());
        QCOMPARE(call.response.body, QByteArray("ok"));
    }
    QCOMPARE(ours.connectionsOpened(), 1);
    QCOMPARE(server.requestsSeen(), 4u);
}

void TestLanHttpClient::wrongFingerprintSendsNothing_data() {
    QTest::addColumn<QString>("fingerprint");
    QString other = testIdentity().fingerprint;
    // Swaps the first two characters for a pair they cannot already be: a fingerprint starting
    // with "00" gets "11", any other gets "00". The result differs from the real one whatever the
    // certificate is.
    other.replace(0, 2, other.startsWith("00") ? "11" : "00");
    QTest::newRow("another certificate") << other;
    QTest::newRow("lower case of the right one") << testIdentity().fingerprint.toLower();
    // An empty fingerprint must be refused like a wrong one and must not be taken as a request to
    // skip the check.
    QTest::newRow("empty") << QString();
}

// A failed completion alone would not show that the request stayed unsent, so the servers are
// asked too: the Python log must not grow and requestsSeen() must stay at zero. The second half
// uses upload() so that this path is covered as well as send().
void TestLanHttpClient::wrongFingerprintSendsNothing() {
    QFETCH(QString, fingerprint);
    // Independent server: it must parse no request.
    const int before = m_pythonRequests.size();
    LanHttpClient client("127.0.0.1", m_pythonPort, fingerprint);
    Call call;
    client.send(get("/secret"), call.callback());
    QVERIFY(call.wait());
    QVERIFY(!call.response.ok());
    QVERIFY2(call.response.error.contains("handshake", Qt::CaseInsensitive) &&
                 call.response.error.contains("certificate", Qt::CaseInsensitive),
             qPrintable(call.response.error));
    // The child's output arrives through a pipe and the event loop, so a request that did get
    // through could be logged after the client has already failed.
    QTest::qWait(200);
    QCOMPARE(m_pythonRequests.size(), before);

    // Our server: no request head reaches it either.
    HttpsServer server;
    QVERIFY(server.listen(testIdentity().tls, QHostAddress::LocalHost, 0));
    LanHttpClient ours("127.0.0.1", server.serverPort(), fingerprint);
    Call upload;
    ours.upload(post("/x"), std::make_unique<QBuffer>(), 0, {}, upload.callback());
    QVERIFY(upload.wait());
    QVERIFY(upload.response.error.contains("handshake"));
    QTest::qWait(100);
    QCOMPARE(server.requestsSeen(), 0u);
}

void TestLanHttpClient::connectionFailures_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("words");
    QTest::newRow("refused") << "refused"
                             << "Connection refused";
    QTest::newRow("no TLS answer") << "silent"
                                   << "timed out";
    QTest::newRow("not TLS") << "plain"
                             << "TLS handshake failed";
}

// All three kinds start from a listening socket and differ in what follows. With "silent" the TCP
// connection succeeds and nothing ever answers the TLS hello, so the connect timeout has to cover
// the handshake too.
void TestLanHttpClient::connectionFailures() {
    QFETCH(QString, kind);
    QFETCH(QString, words);
    QTcpServer tcp;
    QVERIFY(tcp.listen(QHostAddress::LocalHost, 0));
    const quint16 port = tcp.serverPort();
    // Listening first and then closing gives a port number that was free a moment ago, so
    // connecting to it is refused.
    if (kind == "refused") tcp.close();
    if (kind == "plain") {
        connect(&tcp, &QTcpServer::newConnection, this, [&tcp] {
            QTcpSocket* s = tcp.nextPendingConnection();
            s->write("HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\n\r\n");
            s->disconnectFromHost();
        });
    }
    LanHttpClient client("127.0.0.1", port, testIdentity().fingerprint);
    client.setConnectTimeout(300);
    Call call;
    QElapsedTimer t;
    t.start();
    client.send(get("/"), call.callback());
    QVERIFY(call.wait());
    QVERIFY2(call.response.error.contains(words), qPrintable(call.response.error));
    // Status 0 marks a request that never got an HTTP answer. In the "plain" case the 400 sent in
    // clear text must not be reported as one.
    QCOMPARE(call.response.status, 0);
    // The lower bound is 250 and not 300 because Qt's default timers may fire slightly early; it
    // still shows that the client waited instead of failing at once.
    if (kind == "silent") QVERIFY(t.elapsed() >= 250);
}

// Tells the two time limits apart with a route that never answers. The same client is used for
// both, so it must also be usable again after a timeout.
void TestLanHttpClient::idleAndDeadline() {
    HttpsServer server;
    server.route("GET", "/never", [](const HttpServerRequestPtr&) {});
    QVERIFY(server.listen(testIdentity().tls, QHostAddress::LocalHost, 0));
    LanHttpClient client("127.0.0.1", server.serverPort(), testIdentity().fingerprint);
    client.setIdleTimeout(300);
    Call idle;
    client.send(get("/never"), idle.callback());
    QVERIFY(idle.wait());
    QVERIFY2(idle.response.error.contains("timed out"), qPrintable(idle.response.error));

    // Puts the idle limit far out of reach, beyond the 30 s that wait() allows, so only the
    // request's own 300 ms deadline can end it in time.
    client.setIdleTimeout(60000);
    LanHttpRequest limited = get("/never");
    limited.timeoutMs = 300;
    Call deadline;
    client.send(limited, deadline.callback());
    QVERIFY(deadline.wait());
    QVERIFY2(deadline.response.error.contains("timed out after 300"), qPrintable(deadline.response.error));
}

// Aborts from inside the progress callback, the point where the client is in the middle of its own
// sending code, and then checks the busy refusal and deletion with a request pending.
void TestLanHttpClient::abortEndsRequestOnce() {
    HttpsServer server;
    bool serverSawAbort = false;
    bool serverReceiving = false;
    server.route("POST", "/slow", [&](const HttpServerRequestPtr& r) {
        r->setAbortHandler([&] { serverSawAbort = true; });
        r->streamBody([&](const char*, qsizetype) { serverReceiving = true; }, [] {});
    });
    server.route("GET", "/hold", [](const HttpServerRequestPtr&) {});
    QVERIFY(server.listen(testIdentity().tls, QHostAddress::LocalHost, 0));
    // Allocated by hand so that the test can delete it while first is still in scope to record an
    // unwanted callback.
    auto* client = new LanHttpClient("127.0.0.1", server.serverPort(), testIdentity().fingerprint);
    Call call;
    QByteArray sha;
    const QString file = makeFile(m_dir, "abort.bin", 64 << 20, &sha);
    bool aborted = false;
    client->uploadFile(
        post("/slow"), file,
        [&](qint64 sent, qint64) {
            // Waiting for serverReceiving ensures that the server's handler is running and has its
            // abort handler set. The aborted flag keeps later progress reports from calling
            // abort() again.
            if (serverReceiving && !aborted) {
                aborted = true;
                client->abort();
            }
        },
        call.callback());
    QVERIFY(call.wait());
    QCOMPARE(call.response.error, QString("Request aborted"));
    // The client completes locally, before the server has necessarily noticed the lost connection,
    // so this needs the retrying check.
    QTRY_VERIFY(serverSawAbort);
    // A busy client refuses a second request without disturbing the first.
    Call first, second;
    client->send(get("/hold"), first.callback());
    client->send(get("/hold"), second.callback());
    QVERIFY(second.wait());
    QVERIFY(second.response.error.contains("busy"));
    delete client; // deleting with a request in flight calls nothing
    QTest::qWait(50);
    QCOMPARE(first.completions, 0);
}

void TestLanHttpClient::streamedUploadToIndependentServer() {
    QByteArray sha;
    // The odd 12345 bytes make the length no multiple of 64 KiB, so the last chunk is a short one.
    const qint64 size = 48 * 1024 * 1024 + 12345;
    const QString file = makeFile(m_dir, "indep.bin", size, &sha);
    LanHttpClient client("127.0.0.1", m_pythonPort, testIdentity().fingerprint);
    Call call;
    qint64 lastSent = 0;
    int reports = 0;
    bool monotonic = true;
    client.uploadFile(
        post("/transfer/send/id/indep.bin"), file,
        [&](qint64 sent, qint64 total) {
            // Each report must move forward, name the full size as total and cover at most 64 KiB
            // more than the one before. One violation keeps the flag false for good.
            monotonic = monotonic && sent > lastSent && total == size && sent - lastSent <= 65536;
            lastSent = sent;
            ++reports;
        },
        call.callback());
    QVERIFY(call.wait(120000));
    QVERIFY2(call.response.ok(), qPrintable(call.response.error));
    // Compared as double because JSON numbers are held that way; 50343993 is far below 2^53 and
    // therefore exact.
    QCOMPARE(json(call.response)["size"].toDouble(), double(size));
    QCOMPARE(json(call.response)["sha256"].toString().toLatin1(), sha);
    QCOMPARE(json(call.response)["type"].toString(), QString("application/octet-stream"));
    QVERIFY(monotonic);
    QCOMPARE(lastSent, size);
    // 50343993 / 65536 is 768 in integer division, so with steps of at most 64 KiB fewer reports
    // than that would mean some were skipped.
    QVERIFY(reports >= size / 65536);
}

// The client reads the file only as fast as the connection drains: at any progress report the
// bytes handed over are never far ahead of what the server has received.
void TestLanHttpClient::streamedUploadStaysFlat() {
    QByteArray sha;
    const qint64 size = 200 * 1024 * 1024;
    const QString file = makeFile(m_dir, "flat.bin", size, &sha);
    HttpsServer server;
    qint64 received = 0;
    auto hash = std::make_shared<QCryptographicHash>(QCryptographicHash::Sha256);
    server.route("POST", "/up", [&](const HttpServerRequestPtr& request) {
        // The body callbacks capture a plain pointer and so add no owner to the request; they rely
        // on it being alive while its body is streamed.
        HttpServerRequest* r = request.get();
        r->streamBody(
            [&](const char* data, qsizetype len) {
                hash->addData(QByteArrayView(data, len));
                received += len;
            },
            [r, &hash, &received] {
                r->respond(200, "text/plain", QByteArray::number(received) + " " + hash->result().toHex());
            });
    });
    QVERIFY(server.listen(testIdentity().tls, QHostAddress::LocalHost, 0));
    LanHttpClient client("127.0.0.1", server.serverPort(), testIdentity().fingerprint);
    Call call;
    qint64 maxAhead = 0;
    // Both counters live in this process, so each progress report can be compared directly with
    // what the server callback has taken in. maxAhead keeps the largest gap, for example 5 MiB
    // sent with 3 MiB received gives 2 MiB.
    client.uploadFile(
        post("/up"), file, [&](qint64 sent, qint64) { maxAhead = qMax(maxAhead, sent - received); },
        call.callback());
    QVERIFY(call.wait(120000));
    QVERIFY2(call.response.ok(), qPrintable(call.response.error));
    QCOMPARE(call.response.body, QByteArray::number(size) + " " + sha);
    // Socket buffers (ours and the kernel's) hold a few MiB at most; a client that read ahead
    // would be hundreds of MiB ahead.
    QVERIFY2(maxAhead < 24 * 1024 * 1024, qPrintable(QString::number(maxAhead)));
}

// The route answers on receiving body data, long before the 64 MiB are through. The client has to
// deliver that answer as a normal success and not treat the unfinished upload as an error.
void TestLanHttpClient::earlyAnswerStopsUpload() {
    HttpsServer server;
    server.route("POST", "/stop", [](const HttpServerRequestPtr& request) {
        HttpServerRequest* r = request.get();
        r->streamBody(
            [r](const char*, qsizetype) { r->respond(200, "application/json", R"({"cancelled":true})"); },
            [] {});
    });
    QVERIFY(server.listen(testIdentity().tls, QHostAddress::LocalHost, 0));
    QByteArray sha;
    const QString file = makeFile(m_dir, "early.bin", 64 << 20, &sha);
    LanHttpClient client("127.0.0.1", server.serverPort(), testIdentity().fingerprint);
    Call call;
    qint64 sent = 0;
    client.uploadFile(
        post("/stop"), file, [&](qint64 s, qint64) { sent = s; }, call.callback());
    QVERIFY(call.wait());
    QVERIFY2(call.response.ok(), qPrintable(call.response.error));
    QCOMPARE(call.response.body, QByteArray(R"({"cancelled":true})"));
    QVERIFY(sent < (64 << 20)); // it stopped sending
}

// Reuse must not turn into a failure when the server has dropped the kept connection. The 500 ms
// pause exceeds the server's 200 ms idle limit, so the second request finds the old connection
// gone and has to open another, giving 2 in total.
void TestLanHttpClient::keptConnectionClosedByPeer() {
    HttpServerLimits limits;
    limits.idleTimeoutMs = 200;
    HttpsServer server(limits);
    server.route("GET", "/p", [](const HttpServerRequestPtr& r) { r->respond(200, "text/plain", "ok"); });
    QVERIFY(server.listen(testIdentity().tls, QHostAddress::LocalHost, 0));
    LanHttpClient client("127.0.0.1", server.serverPort(), testIdentity().fingerprint);
    for (int i = 0; i < 2; ++i) {
        Call call;
        client.send(get("/p"), call.callback());
        QVERIFY(call.wait());
        QVERIFY2(call.response.ok(), qPrintable(call.response.error));
        QTest::qWait(500); // the server drops the idle connection in between
    }
    QCOMPARE(client.connectionsOpened(), 2);
}

// A local error takes the same route as a network error: nothing is called during uploadFile()
// itself, and the completion follows once from the event loop.
void TestLanHttpClient::missingFile() {
    LanHttpClient client("127.0.0.1", m_pythonPort, testIdentity().fingerprint);
    Call call;
    client.uploadFile(post("/x"), m_dir.filePath("nope.bin"), {}, call.callback());
    QCOMPARE(call.completions, 0);
    QVERIFY(call.wait());
    QVERIFY(call.response.error.startsWith("File not found"));
}

// Runs under QCoreApplication, which provides the event loop without needing a display.
QTEST_GUILESS_MAIN(TestLanHttpClient)
#include "tst_lan_http_client.moc"
