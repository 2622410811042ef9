#pragma once

// Shared by the network and receive tests: a TLS identity for test servers, event-loop friendly
// child processes (the servers under test run in this process, so nothing may block), and a
// scriptable raw HTTPS client in Python for requests no ordinary client sends.

#include "core/identity/tls_cert_service.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTimer>

namespace lumaro::test {

struct TestIdentity {
    QSslConfiguration tls;
    QString fingerprint;
    QString certificatePem;
    QString privateKeyPem;
};

inline TestIdentity makeTestIdentity() {
    const GeneratedIdentity id = generateIdentity();
    TestIdentity t;
    t.certificatePem = id.certificatePem;
    t.privateKeyPem = id.privateKeyPem;
    t.fingerprint = fingerprintOfPem(id.certificatePem);
    t.tls = QSslConfiguration::defaultConfiguration();
    t.tls.setLocalCertificate(QSslCertificate(id.certificatePem.toUtf8(), QSsl::Pem));
    t.tls.setPrivateKey(QSslKey(id.privateKeyPem.toUtf8(), QSsl::Rsa, QSsl::Pem));
    t.tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    return t;
}

// One RSA identity per test program (generation takes a fraction of a second).
inline const TestIdentity& testIdentity() {
    static const TestIdentity identity = makeTestIdentity();
    return identity;
}

// A second device of the test program, for the sending side where the two must differ.
inline const TestIdentity& senderIdentity() {
    static const TestIdentity identity = makeTestIdentity();
    return identity;
}

struct ProcessResult {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs a program while this thread's event loop keeps serving.
inline ProcessResult runProcess(const QString& program, const QStringList& args, const QByteArray& input = {},
                                int timeoutMs = 120000) {
    QProcess process;
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&loop](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart) loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    process.start(program, args);
    if (!input.isEmpty()) process.write(input);
    process.closeWriteChannel();
    if (process.state() != QProcess::NotRunning) loop.exec();
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(5000);
        return {-1, process.readAllStandardOutput(), "timed out: " + process.readAllStandardError()};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

// A raw HTTPS client driven by a list of steps (certificate not checked):
//   {"open": i, "source": addr, "tls": b} open connection i from a local address (default
//                                        127.0.0.1), with TLS (default) or plain TCP that never
//                                        starts TLS → {"opened": bool} only when it fails
//   {"send": text, "conn": i}            write text (connection i, default 0, opened on first use)
//   {"trickle": text, "every": s}        write text one byte at a time, s seconds apart
//   {"waitClosed": s, "conn": i}         wait up to s seconds for the peer to close →
//                                        {"closed": bool, "after": seconds, "data": text}
//   {"sendZeros": n, "conn": i}          write n zero bytes
//   {"read": true, "conn": i}            read one response → {"status", "body", "headers"}
//   {"waitFile": path, "minSize": n}     wait until a file of at least n bytes exists
//   {"mkdir": path}                      create a folder
//   {"rmtree": path}                     delete a folder with everything in it
//   {"ls": path}                         the names in a folder → {"files": [sorted names]}
//   {"sleep": seconds}                   pause
//   {"close": true, "conn": i}           close the connection
// Prints the responses read as a JSON array.
inline const char* kWireScript = R"PY(
import json, os, socket, ssl, sys, time
port = int(sys.argv[1])
steps = json.loads(sys.stdin.read())
ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_CLIENT)
ctx.check_hostname = False
ctx.verify_mode = ssl.CERT_NONE
conns = {}
def open_conn(i, source="127.0.0.1", tls=True):
    s = socket.create_connection(("127.0.0.1", port), timeout=30, source_address=(source, 0))
    if tls:
        s = ctx.wrap_socket(s)
    conns[i] = [s, b""]
def conn(i):
    if i not in conns:
        open_conn(i)
    return conns[i]
def read_response(c):
    s, buf = c
    while b"\r\n\r\n" not in buf:
        d = s.recv(65536)
        if not d:
            return {"status": 0, "body": "", "closed": True}
        buf += d
    head, buf = buf.split(b"\r\n\r\n", 1)
    lines = head.decode("latin-1").split("\r\n")
    status = int(lines[0].split(" ")[1])
    headers = {}
    for l in lines[1:]:
        k, v = l.split(":", 1)
        headers[k.strip().lower()] = v.strip()
    n = int(headers.get("content-length", "0"))
    while len(buf) < n:
        d = s.recv(65536)
        if not d:
            break
        buf += d
    body, c[1] = buf[:n], buf[n:]
    return {"status": status, "body": body.decode("utf-8", "replace"), "headers": headers}
out = []
for st in steps:
    i = st.get("conn", 0)
    try:
        if "open" in st:
            open_conn(st["open"], st.get("source", "127.0.0.1"), st.get("tls", True))
        elif "send" in st:
            conn(i)[0].sendall(st["send"].encode("utf-8"))
        elif "trickle" in st:
            for b in st["trickle"].encode("utf-8"):
                conn(i)[0].sendall(bytes([b])); time.sleep(st["every"])
        elif "waitClosed" in st:
            s, started, data, closed = conn(i)[0], time.time(), b"", False
            s.settimeout(0.05)
            while time.time() - started < st["waitClosed"]:
                try:
                    d = s.recv(65536)
                except (socket.timeout, ssl.SSLWantReadError):
                    continue
                except (ConnectionError, ssl.SSLError, OSError):
                    closed = True; break
                if not d:
                    closed = True; break
                data += d
            s.settimeout(30)
            out.append({"closed": closed, "after": time.time() - started, "data": data.decode("utf-8", "replace")})
        elif "sendZeros" in st:
            n = st["sendZeros"]; block = b"\0" * 65536
            while n > 0:
                k = min(n, len(block)); conn(i)[0].sendall(block[:k]); n -= k
        elif "read" in st:
            out.append(read_response(conn(i)))
        elif "waitFile" in st:
            deadline = time.time() + 30
            while time.time() < deadline:
                if any(os.path.exists(f) and os.path.getsize(f) >= st.get("minSize", 0)
                       for f in [st["waitFile"]] + st.get("orFile", [])):
                    break
                time.sleep(0.01)
        elif "sleep" in st:
            time.sleep(st["sleep"])
        elif "mkdir" in st:
            os.makedirs(st["mkdir"])
        elif "rmtree" in st:
            import shutil; shutil.rmtree(st["rmtree"])
        elif "ls" in st:
            out.append({"files": sorted(os.listdir(st["ls"])) if os.path.isdir(st["ls"]) else []})
        elif "close" in st:
            conn(i)[0].close(); del conns[i]
    except (ConnectionError, ssl.SSLError, OSError) as e:
        out.append({"status": -1, "error": str(e), "opened": "open" not in st})
print(json.dumps(out))
)PY";

// Steps of the wire client.
inline QJsonObject send(const QString& text, int conn = 0) {
    return {{"send", text}, {"conn", conn}};
}
inline QJsonObject sendZeros(qint64 n, int conn = 0) {
    return {{"sendZeros", double(n)}, {"conn", conn}};
}
inline QJsonObject readAnswer(int conn = 0) {
    return {{"read", true}, {"conn", conn}};
}
inline QJsonObject openConnection(int conn, const QString& source, bool tls = true) {
    return {{"open", conn}, {"source", source}, {"tls", tls}};
}
inline QJsonObject trickle(const QString& text, double everySeconds, int conn = 0) {
    return {{"trickle", text}, {"every", everySeconds}, {"conn", conn}};
}
inline QJsonObject waitClosed(double seconds, int conn = 0) {
    return {{"waitClosed", seconds}, {"conn", conn}};
}
inline QJsonObject waitFile(const QString& path, qint64 minSize = 1) {
    return {{"waitFile", path}, {"minSize", double(minSize)}};
}
// Until either file has the size: a temporary file may already be under its final name.
inline QJsonObject waitFile(const QString& path, const QString& orPath, qint64 minSize) {
    return {{"waitFile", path}, {"orFile", QJsonArray{orPath}}, {"minSize", double(minSize)}};
}

inline QJsonObject listFolder(const QString& path) {
    return {{"ls", path}};
}

inline QJsonArray runWire(quint16 port, const QJsonArray& steps) {
    const ProcessResult r =
        runProcess(QStringLiteral("python3"),
                   {QStringLiteral("-c"), QString::fromUtf8(kWireScript), QString::number(port)},
                   QJsonDocument(steps).toJson(QJsonDocument::Compact));
    if (r.exitCode != 0) qWarning("wire client failed: %s", r.err.constData());
    return QJsonDocument::fromJson(r.out).array();
}

} // namespace lumaro::test
