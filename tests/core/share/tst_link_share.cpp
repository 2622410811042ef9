// Link shares served by the real HTTPS server over TLS on 127.0.0.1, with curl and Python as the
// browser: tokens, page escaping, confinement to the shared files, PIN lockout, archives, stop.
#include "../net/net_test_helpers.h"
#include "core/net/https_server.h"
#include "core/share/link_share.h"
#include "core/share/share_page.h"
#include "core/share/share_zip.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace lumaro;
using namespace lumaro::test;

namespace {

// Contains no slash, so it is a single file name. The brackets, spaces and parentheses exercise
// both the HTML escaping on the page and the percent-encoding in the download header.
const char* kXssName = "<img src=x onerror=alert(1)>.txt";

// The fixed seed gives the same bytes on every run. The buffer may start uninitialized because the
// loop fills each byte; bounded(256) yields 0 to 255.
QByteArray randomContent(qsizetype size, quint32 seed) {
    QByteArray b(size, Qt::Uninitialized);
    QRandomGenerator gen(seed);
    for (qsizetype i = 0; i < size; ++i)
        b[i] = char(gen.bounded(256));
    return b;
}

// Creates the missing parent folders first. It returns void because QVERIFY leaves the function
// with a plain return on failure. The file is closed, and so flushed, when f goes out of scope.
void writeFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// What curl received. The status stays 0 when there was no HTTP response, since curl then prints
// 000 as the code.
struct Answer {
    int status = 0;
    QByteArray body;
    QByteArray headers;
};

// Unzips with Python's zipfile (an implementation we did not write) and lists name → sha256.
const char* kUnzipScript = R"PY(
import hashlib, json, sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as z:
    bad = z.testzip()
    out = {i.filename: hashlib.sha256(z.read(i)).hexdigest() for i in z.infolist()}
print(json.dumps({"bad": bad, "files": out}))
)PY";

} // namespace

// One server and one service, set up in initTestCase, serve nearly all tests. Tests stay apart
// because each starts its own share, whose token is part of its path, and deletes it at the end.
// The stalled-client test builds its own pair, since it needs a shorter idle time-out.
class TestLinkShare : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<HttpsServer> m_server;
    std::unique_ptr<LinkShareService> m_service;
    QString m_root;

    // Runs one request to its end and collects status, headers and body from separate places: -w
    // prints only the code to standard output, while -D and -o write to files. The temporary files
    // vanish on return, so a caller that needs the body on disk passes outFile.
    Answer curl(const QString& path, QStringList extra = {}, const QString& outFile = {}) {
        QTemporaryDir tmp;
        const QString headers = tmp.filePath("h");
        const QString body = outFile.isEmpty() ? tmp.filePath("b") : outFile;
        // --path-as-is stops curl from collapsing "/../" itself, which would keep the traversal
        // requests from reaching the server as written. -k accepts the test certificate, which no
        // known authority signed.
        QStringList args{"-sk", "--path-as-is", "-o", body, "-D", headers, "-w", "%{http_code}"};
        args += extra;
        args << QStringLiteral("https://127.0.0.1:%1%2").arg(m_server->serverPort()).arg(path);
        const ProcessResult r = runProcess("curl", args);
        Answer a;
        a.status = r.out.toInt();
        QFile b(body), h(headers);
        if (b.open(QIODevice::ReadOnly)) a.body = b.readAll();
        if (h.open(QIODevice::ReadOnly)) a.headers = h.readAll();
        return a;
    }

    // Shares the five files of the tree. Their ids follow the selection order: 0 is
    // Photos/2024/süd & nord.png, 1 Photos/beach.jpg, 2 Photos/empty.txt, 3 note.txt and 4 the
    // file with markup in its name. Tests rely on these numbers, so adding or reordering files
    // here means changing them too.
    LinkShare* shareTree(const QString& pin = {}, bool once = false) {
        QString error;
        const auto selection = collectShareSelection(
            {m_root + "/Photos", m_root + "/note.txt", m_root + "/" + QString::fromUtf8(kXssName)}, &error);
        if (!selection) qWarning() << error;
        return m_service->startShare(*selection, pin, once, this);
    }

private Q_SLOTS:
    // QTest runs this once before the other slots, which use the tree, service and server it
    // creates.
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        m_root = m_dir.filePath("picked");
        writeFile(m_root + "/Photos/beach.jpg", randomContent(300 * 1024 + 7, 1));
        writeFile(m_root + "/Photos/2024/süd & nord.png", randomContent(70 * 1000, 2));
        writeFile(m_root + "/Photos/empty.txt", QByteArray());
        writeFile(m_root + "/note.txt", "hello from the share\n");
        writeFile(m_root + "/" + QString::fromUtf8(kXssName), "not markup");
        // Lies one level above m_root, outside what is shared. The request tests look for the word
        // SECRET in answers, so the text must keep it.
        writeFile(m_dir.filePath("secret.txt"), "TOP SECRET OUTSIDE");
        // A link inside the shared folder to a file outside it is not followed.
        QVERIFY(QFile::link(m_dir.filePath("secret.txt"), m_root + "/Photos/link-to-secret.txt"));

        LinkShareLimits limits;
        // The PIN test depends on these two values: the third wrong try locks the address, and the
        // 1500 ms lockout is short enough to wait out.
        limits.pinTries = 3;
        limits.lockoutMs = 1500;
        limits.progressIntervalMs = 0;
        // The device name carries markup on purpose, so that the page test can check that it is
        // escaped like the file names.
        m_service = std::make_unique<LinkShareService>([] { return testIdentity().fingerprint; },
                                                       [] { return QStringLiteral("Desk <b>"); }, limits);
        m_server = std::make_unique<HttpsServer>();
        m_service->installRoutes(*m_server);
        // Port 0 lets the system pick a free port, which curl reads back through serverPort().
        QVERIFY(m_server->listen(testIdentity().tls, QHostAddress::LocalHost, 0));
    }

    void selectionKeepsTheTreeAndSkipsLinks() {
        QString error;
        const auto s = collectShareSelection({m_root + "/Photos", m_root + "/note.txt"}, &error);
        QVERIFY2(s, qPrintable(error));
        QStringList names;
        for (const ShareFile& f : s->files)
            names << f.name;
        // Names are relative to the picked items and keep the folder as a prefix. Within Photos
        // the order is sorted, so 2024 comes before beach.jpg, and the symbolic link to secret.txt
        // is absent.
        QCOMPARE(names, QStringList({"Photos/2024/süd & nord.png", "Photos/beach.jpg", "Photos/empty.txt",
                                     "note.txt"}));
        // 307207 bytes for beach.jpg, 70000 for the png, 0 for empty.txt and 21 for note.txt
        // including its newline, 377228 in total.
        QCOMPARE(s->totalSize(), qint64(300 * 1024 + 7 + 70 * 1000 + 21));
        // One missing path makes the whole selection fail, and the error names that path.
        QVERIFY(!collectShareSelection({m_root + "/missing"}, &error));
        QVERIFY(error.contains("missing"));
    }

    void tokensAndPins() {
        QSet<QString> seen;
        for (int i = 0; i < 2000; ++i) {
            const QString t = LinkShareService::makeToken();
            QCOMPARE(t.size(), 24); // 144 bits in base64url
            QVERIFY(QRegularExpression("^[A-Za-z0-9_-]{24}$").match(t).hasMatch());
            seen.insert(t);
        }
        // The set drops repeats, so a single repeated token would make it smaller than 2000.
        QCOMPARE(seen.size(), 2000);
        for (const QString& pin : {"1234", "123456", "000000"})
            QVERIFY2(LinkShareService::isValidPin(pin), qPrintable(pin));
        // Besides wrong lengths, a letter and a leading space, the list has full-width digits.
        // Those count as digits in Unicode, so a check with QChar::isDigit would let them through.
        for (const QString& pin : {"123", "1234567", "12a4", " 1234", "１２３４"})
            QVERIFY2(!LinkShareService::isValidPin(pin), qPrintable(pin));
        QVERIFY(LinkShareService::isValidPin(LinkShareService::makePin(6)));
        // A PIN of the wrong form yields no share at all, rather than a share without a PIN.
        QVERIFY(!m_service->startShare(textShareSelection("x"), "12"));
    }

    void pageListsEscapedNamesUnderAStrictPolicy() {
        LinkShare* share = shareTree();
        // No catalogue is asked for by the exact name fr-CH; the region is dropped and the French
        // page is expected.
        const Answer a = curl(share->path(), {"-H", "Accept-Language: fr-CH, de;q=0.9"});
        QCOMPARE(a.status, 200);
        // Header names are case-insensitive, so the block is lowercased once and the expected
        // texts are written in lower case.
        const QByteArray h = a.headers.toLower();
        QVERIFY(h.contains("content-security-policy: default-src 'none'; script-src 'self'"));
        QVERIFY(h.contains("x-content-type-options: nosniff"));
        QVERIFY(h.contains("referrer-policy: no-referrer"));
        QVERIFY(!h.contains("set-cookie"));
        QVERIFY(a.body.contains("lang=\"fr\""));
        QVERIFY(a.body.contains("Tout télécharger"));
        QVERIFY(a.body.contains("&lt;img src=x onerror=alert(1)&gt;.txt"));
        // Together with the check above: the name is present in escaped form, and the raw tag
        // appears nowhere else in the page.
        QVERIFY(!a.body.contains("<img"));
        QVERIFY(a.body.contains("Desk &lt;b&gt;"));
        QVERIFY(a.body.contains("Photos/2024/süd &amp; nord.png"));
        QVERIFY(a.body.contains(testIdentity().fingerprint.toUtf8()));
        QVERIFY(!a.body.contains("<script>")); // the one script is a file of its own
        QVERIFY(!a.body.contains("style=\""));
        // No absolute address appears, so the page refers to nothing outside the share's own
        // server.
        QVERIFY(!a.body.contains("http://") && !a.body.contains("https://"));
        QCOMPARE(curl(share->path() + "/assets/share.js").status, 200);
        QCOMPARE(curl(share->path() + "/assets/..%2f..%2fshare.js").status, 404);
        const Answer ar = curl(share->path(), {"-H", "Accept-Language: ar-EG"});
        QVERIFY(ar.body.contains("dir=\"rtl\""));
        delete share;
    }

    void unknownAndStoppedTokensAreNotFound() {
        LinkShare* share = shareTree();
        const QString path = share->path();
        QString other = share->token();
        // Changes the first character to a different valid one, so the token keeps its length and
        // alphabet and fails only because no share has it.
        other[0] = other[0] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
        for (const QString& p :
             {QStringLiteral("/share/") + other, QStringLiteral("/share/short"),
              QStringLiteral("/share/") + share->token() + "%20", QStringLiteral("/share/")}) {
            const Answer a = curl(p);
            QVERIFY2(a.status == 404, qPrintable(p));
            // The answer must not hint that a token was the reason for the 404.
            QVERIFY2(!a.body.contains("token"), qPrintable(p));
        }
        // Shows that the path works before stop(), so the 404s that follow come from stopping and
        // not from a wrong path. The share object still exists then; it is deleted only
        // afterwards.
        QCOMPARE(curl(path + "/file/0").status, 200);
        share->stop();
        QCOMPARE(curl(path).status, 404);
        QCOMPARE(curl(path + "/file/0").status, 404);
        QCOMPARE(curl(path + "/all").status, 404);
        delete share;
    }

    void requestsReachOnlySharedFiles_data() {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("dot-dot") << "/file/../../secret.txt";
        QTest::newRow("dot-dot in id") << "/file/..";
        QTest::newRow("encoded slash") << "/file/..%2f..%2fsecret.txt";
        QTest::newRow("encoded dots") << "/file/%2e%2e%2f%2e%2e%2fsecret.txt";
        // %25 decodes to a percent sign, so one decoding gives "%2e%2e%2f" and only a second would
        // give "../".
        QTest::newRow("double encoded") << "/file/%252e%252e%252fsecret.txt";
        QTest::newRow("backslash") << "/file/..%5c..%5csecret.txt";
        QTest::newRow("absolute") << "/file/%2fetc%2fpasswd";
        QTest::newRow("negative") << "/file/-1";
        // The tree has five files, so the valid ids are 0 to 4.
        QTest::newRow("past the end") << "/file/5";
        // Larger than a 64-bit integer can hold; it must be refused, not wrapped round to some
        // valid id.
        QTest::newRow("huge") << "/file/99999999999999999999";
        // %30 decodes to "0", a valid id, yet the request must still be refused: ids count only as
        // plain digits in the path.
        QTest::newRow("encoded digit") << "/file/%30";
        // Code that treats the decoded id as a C string would stop at the NUL and see a valid "0".
        QTest::newRow("nul") << "/file/0%00";
        // A parser that detects the number base would read this as 1 and serve beach.jpg.
        QTest::newRow("hex") << "/file/0x1";
        QTest::newRow("name instead of id") << "/file/note.txt";
        QTest::newRow("asset traversal") << "/assets/..%2f..%2f..%2fsecret.txt";
        QTest::newRow("asset of the core") << "/assets/lumaro_en.qm";
    }

    void requestsReachOnlySharedFiles() {
        QFETCH(QString, suffix);
        LinkShare* share = shareTree();
        const Answer a = curl(share->path() + suffix);
        QCOMPARE(a.status, 404);
        QVERIFY(!a.body.contains("SECRET"));
        delete share;
    }

    void fileAndArchiveArriveWhole() {
        LinkShare* share = shareTree();
        QSignalSpy changed(share, &LinkShare::downloadChanged);
        QTemporaryDir out;
        // Index 1 is Photos/beach.jpg (the list is sorted within the folder).
        QCOMPARE(share->selection().files.at(1).name, QStringLiteral("Photos/beach.jpg"));
        const Answer a = curl(share->path() + "/file/1", {}, out.filePath("beach.jpg"));
        QCOMPARE(a.status, 200);
        QVERIFY(a.headers.toLower().contains("content-disposition: attachment; filename=\"beach.jpg\""));
        QVERIFY(a.headers.toLower().contains("content-type: application/octet-stream"));
        QFile original(m_root + "/Photos/beach.jpg");
        QVERIFY(original.open(QIODevice::ReadOnly));
        QCOMPARE(a.body, original.readAll());
        // Retried because curl can exit before the server has recorded the download as done.
        QTRY_VERIFY(!share->downloads().isEmpty() &&
                    share->downloads().last().state == ShareDownload::State::done);
        QCOMPARE(share->downloads().last().item, QStringLiteral("Photos/beach.jpg"));
        QCOMPARE(share->downloads().last().address, QStringLiteral("127.0.0.1"));
        QCOMPARE(share->downloads().last().bytes, qint64(300 * 1024 + 7));

        // The XSS-named file downloads under its own name, as an attachment never rendered.
        const Answer x = curl(share->path() + "/file/4");
        QCOMPARE(x.body, QByteArray("not markup"));
        QVERIFY(x.headers.contains("filename*=UTF-8''%3Cimg%20src%3Dx%20onerror%3Dalert%281%29%3E.txt"));

        const QString zipPath = out.filePath("all.zip");
        const Answer z = curl(share->path() + "/all", {}, zipPath);
        QCOMPARE(z.status, 200);
        // The archive is sent in chunks, without a length announced in advance.
        QVERIFY(z.headers.toLower().contains("transfer-encoding: chunked"));
        const ProcessResult unzip = runProcess("python3", {"-c", kUnzipScript, zipPath});
        QCOMPARE(unzip.exitCode, 0);
        const QJsonObject listing = QJsonDocument::fromJson(unzip.out).object();
        // testzip returns None, JSON null, when every member's checksum matches. If the script
        // printed nothing, the value would be undefined, which isNull also rejects.
        QVERIFY(listing["bad"].isNull());
        const QJsonObject files = listing["files"].toObject();
        // The script keys its result by name, so two members with the same name would collapse
        // into one and make the count too small.
        QCOMPARE(files.size(), share->selection().files.size());
        for (const ShareFile& f : share->selection().files) {
            QFile in(f.path);
            QVERIFY(in.open(QIODevice::ReadOnly));
            QCOMPARE(files[f.name].toString().toLatin1(),
                     QCryptographicHash::hash(in.readAll(), QCryptographicHash::Sha256).toHex());
        }
        QTRY_COMPARE(share->downloads().last().state, ShareDownload::State::done);
        // An archive covers the whole share, so its download entry names no single file.
        QCOMPARE(share->downloads().last().item, QString());
        delete share;
    }

    void archiveOfAFileThatShrankFails() {
        QTemporaryDir dir;
        writeFile(dir.filePath("a.bin"), randomContent(200 * 1024, 3));
        QString error;
        auto s = collectShareSelection({dir.filePath("a.bin")}, &error);
        QVERIFY(s);
        // The selection has already recorded 200 KiB, so the stream meets a file that ends after
        // 1000 bytes.
        QFile::resize(dir.filePath("a.bin"), 1000);
        ShareZipStream zip(s->files);
        char buf[16384];
        qint64 n = 0, total = 0;
        // The loop ends on 0 at the end of the archive and on a negative value on error; n keeps
        // the last result, so the check below can tell them apart.
        while ((n = zip.read(buf, sizeof buf)) > 0)
            total += n;
        QCOMPARE(n, qint64(-1));
        QVERIFY(total < 200 * 1024); // never a whole archive of a part of the file
        QVERIFY(!zip.errorString().isEmpty());
    }

    void wrongPinsAreRefusedThenLockedOutPerAddress() {
        LinkShare* share = shareTree("4321");
        const QString path = share->path();
        // Without the PIN: the form, and nothing of the share.
        const Answer form = curl(path);
        QCOMPARE(form.status, 200);
        QVERIFY(form.body.contains("name=\"pin\""));
        QVERIFY(!form.body.contains("beach.jpg"));
        // Without the PIN a file answers 404, as an unknown one would, so the status does not
        // reveal that it exists.
        QCOMPARE(curl(path + "/file/0").status, 404);
        QCOMPARE(curl(path + "/all").status, 404);

        const QStringList post{"-X", "POST", "--data", "pin=0000"};
        QCOMPARE(curl(path + "/pin", post).status, 403);
        QCOMPARE(curl(path + "/pin", post).status, 403);
        // The third wrong try reaches pinTries and is itself answered with the lockout; the first
        // two were plain refusals.
        const Answer locked = curl(path + "/pin", post);
        QCOMPARE(locked.status, 429);
        // Retry-After is in whole seconds, so 1500 ms is rounded up to 2. Rounding down would
        // invite a retry while the lockout still runs.
        QVERIFY(locked.headers.toLower().contains("retry-after: 2"));
        // The right PIN is refused while locked out; another address is not locked.
        QCOMPARE(curl(path + "/pin", {"-X", "POST", "--data", "pin=4321"}).status, 429);
        const Answer other =
            curl(path + "/pin", {"--interface", "127.0.0.2", "-X", "POST", "--data", "pin=4321"});
        QCOMPARE(other.status, 303);

        // Waits out the 1500 ms lockout with 100 ms to spare.
        QTest::qWait(1600);
        const Answer right = curl(path + "/pin", {"-X", "POST", "--data", "pin=4321"});
        QCOMPARE(right.status, 303);
        // Captures the name and value for sending back later, and the path, which must be that of
        // this share so that the browser does not send the cookie to others.
        const QRegularExpression cookieRe(
            "set-cookie: (lumaro_pin=[A-Za-z0-9_-]+); Path=(/share/[A-Za-z0-9_-]+); "
            "Secure; HttpOnly; SameSite=Strict",
            QRegularExpression::CaseInsensitiveOption);
        const auto m = cookieRe.match(QString::fromLatin1(right.headers));
        QVERIFY2(m.hasMatch(), right.headers.constData());
        QCOMPARE(m.captured(2), path);
        const QStringList withCookie{"-H", "Cookie: " + m.captured(1)};
        const Answer page = curl(path, withCookie);
        QVERIFY(page.body.contains("beach.jpg"));
        QCOMPARE(curl(path + "/file/3", withCookie).body, QByteArray("hello from the share\n"));
        QCOMPARE(curl(path + "/file/3", {"-H", "Cookie: lumaro_pin=forged"}).status, 404);

        // A second lockout lasts twice as long.
        for (int i = 0; i < 2; ++i)
            QCOMPARE(curl(path + "/pin", post).status, 403);
        QVERIFY(curl(path + "/pin", post).headers.toLower().contains("retry-after: 3"));
        delete share;
    }

    void stopEndsEveryRunningDownloadAtOnce() {
        QTemporaryDir dir;
        // At 512 KiB per second, 48 MiB take about 96 seconds, so both downloads are still running
        // when the share is stopped.
        writeFile(dir.filePath("big.bin"), QByteArray(48 * 1024 * 1024, 'x'));
        QString error;
        auto s = collectShareSelection({dir.filePath("big.bin")}, &error);
        LinkShare* share = m_service->startShare(*s, {}, false, this);
        QList<QProcess*> clients;
        const QString url =
            QStringLiteral("https://127.0.0.1:%1%2").arg(m_server->serverPort()).arg(share->path());
        for (const QString& target : {url + "/file/0", url + "/all"}) {
            // Started directly rather than through curl(), which returns only after the transfer
            // ends; the two downloads have to overlap.
            auto* p = new QProcess(this);
            p->start("curl", {"-sk", "--limit-rate", "512K", "-o", "/dev/null", target});
            clients << p;
        }
        // Waits until both downloads have sent data, so that stop() interrupts running transfers
        // and not requests that have yet to begin.
        QTRY_VERIFY_WITH_TIMEOUT(share->downloads().size() == 2 && share->downloads().at(0).bytes > 0 &&
                                     share->downloads().at(1).bytes > 0,
                                 30000);
        QSignalSpy stopped(share, &LinkShare::stopped);
        share->stop();
        // Checked without returning to the event loop: the signal and the new states must be there
        // when stop() returns. Only the clients' exits and the closing connections are waited for.
        QCOMPARE(stopped.size(), 1);
        for (const ShareDownload& d : share->downloads())
            QCOMPARE(d.state, ShareDownload::State::stopped);
        for (QProcess* p : clients) {
            QTRY_COMPARE_WITH_TIMEOUT(p->state(), QProcess::NotRunning, 10000);
            QVERIFY(p->exitCode() != 0); // cut short, not a whole body
        }
        QTRY_COMPARE(m_server->connectionCount(), 0);
        delete share;
    }

    // Hostile clients: one that stops reading a download is dropped after the idle time-out
    // (it holds no more than a socket's buffer of the file meanwhile); an oversized PIN body
    // is a wrong try, never read whole.
    void stalledAndOversizedClients() {
        QTemporaryDir dir;
        writeFile(dir.filePath("big.bin"), QByteArray(32 * 1024 * 1024, 'y'));
        QString error;
        auto s = collectShareSelection({dir.filePath("big.bin")}, &error);
        HttpServerLimits limits;
        // One second keeps the test short. The 3-second sleep below must stay longer than this, or
        // the client would read again before the time-out.
        limits.idleTimeoutMs = 1000;
        HttpsServer server(limits);
        LinkShareService service([] { return QString(); }, [] { return QString(); });
        service.installRoutes(server);
        QVERIFY(server.listen(testIdentity().tls, QHostAddress::LocalHost, 0));
        LinkShare* share = service.startShare(*s, "2468", false, this);
        QSignalSpy changed(share, &LinkShare::downloadChanged);
        QString cookie;
        {
            // Gets the PIN cookie first. --data makes curl send a POST, and "-D -" prints the
            // headers to standard output, where the expression finds the cookie.
            const ProcessResult r = runProcess(
                "curl",
                {"-sk", "-o", "/dev/null", "-D", "-", "--data", "pin=2468",
                 QStringLiteral("https://127.0.0.1:%1%2/pin").arg(server.serverPort()).arg(share->path())});
            const auto m =
                QRegularExpression("(lumaro_pin=[A-Za-z0-9_-]+)").match(QString::fromLatin1(r.out));
            QVERIFY(m.hasMatch());
            cookie = m.captured(1);
        }
        // Written by hand because the raw client can stop reading after sending it, which curl
        // would not do.
        const QString request = QStringLiteral("GET %1/file/0 HTTP/1.1\r\nHost: x\r\nCookie: %2\r\n\r\n")
                                    .arg(share->path(), cookie);
        const QJsonArray out =
            runWire(server.serverPort(), {send(request), QJsonObject{{"sleep", 3}}, waitClosed(20)});
        QVERIFY2(out.size() == 1 && out.at(0).toObject().value("closed").toBool(),
                 QJsonDocument(out).toJson().constData());
        QTRY_COMPARE(share->downloads().size(), 1);
        QTRY_COMPARE(share->downloads().first().state, ShareDownload::State::failed);
        // Less than half of the 32 MiB file was counted as sent, so the server did not push the
        // rest into a buffer while the client was silent.
        QVERIFY(share->downloads().first().bytes < 16 * 1024 * 1024);
        QTRY_COMPARE(server.connectionCount(), 0);

        const QByteArray huge(64 * 1024, '1');
        const ProcessResult r = runProcess(
            "curl",
            {"-sk", "-o", "/dev/null", "-w", "%{http_code}", "--data-binary", "pin=" + huge,
             QStringLiteral("https://127.0.0.1:%1%2/pin").arg(server.serverPort()).arg(share->path())});
        // The oversized body gets the same 403 as an ordinary wrong PIN, with no status of its
        // own.
        QCOMPARE(r.out, QByteArray("403"));
        delete share;
    }

    void onceEndsAfterTheFirstWholeDownload() {
        LinkShare* share = m_service->startShare(textShareSelection("once <only>"), {}, true, this);
        QSignalSpy stopped(share, &LinkShare::stopped);
        const Answer page = curl(share->path());
        QVERIFY(page.body.contains("once &lt;only&gt;"));
        QVERIFY(page.body.contains("id=\"copy\""));
        QCOMPARE(curl(share->path() + "/all").status, 404); // a text has no archive
        // Opening the page, even one that shows the whole text, does not count as the download
        // that ends a share.
        QCOMPARE(stopped.size(), 0);
        delete share;

        LinkShare* files = shareTree({}, true);
        QSignalSpy filesStopped(files, &LinkShare::stopped);
        QCOMPARE(curl(files->path() + "/file/3").status, 200);
        // The share ends once the server has seen the file through, which can be after curl exits.
        // One of the five files is enough to end it for all of them.
        QTRY_COMPARE(filesStopped.size(), 1);
        QCOMPARE(curl(files->path() + "/file/3").status, 404);
        delete files;
    }

    void acceptLanguagePicksACatalogue_data() {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QString>("locale");
        QTest::newRow("none") << QByteArray() << "en";
        QTest::newRow("german") << QByteArray("de-DE,de;q=0.9,en;q=0.8") << "de";
        // The language with the highest weight has no catalogue, so the next best supported one
        // wins: ja at 0.7 over en at 0.2.
        QTest::newRow("by weight") << QByteArray("xx;q=1, en;q=0.2, ja;q=0.7") << "ja";
        QTest::newRow("taiwan") << QByteArray("zh-TW") << "zh_TW";
        // Of the two Chinese catalogues, Taiwan has its own, while zh-CN falls back to the plain
        // language code.
        QTest::newRow("chinese") << QByteArray("zh-CN") << "zh";
        QTest::newRow("arabic") << QByteArray("ar") << "ar";
        QTest::newRow("unsupported") << QByteArray("tlh, *") << "en";
        // A weight of 0 means the language is not wanted, so de is skipped although it comes
        // first; fr has no weight given, which counts as 1.
        QTest::newRow("zero weight") << QByteArray("de;q=0, fr") << "fr";
        QTest::newRow("garbage") << QByteArray(";;;,,q=,=") << "en";
    }

    // Calls the function directly, without a server or share, so malformed headers are tested
    // exactly as written in the rows.
    void acceptLanguagePicksACatalogue() {
        QFETCH(QByteArray, header);
        QFETCH(QString, locale);
        QCOMPARE(share_page::localeForAcceptLanguage(header), locale);
    }
};

QTEST_GUILESS_MAIN(TestLinkShare)
#include "tst_link_share.moc"
