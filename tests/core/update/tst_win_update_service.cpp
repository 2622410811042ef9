/*
 * Runs WinUpdateService against a real HTTP server on the loopback interface, with the clock, the
 * notifications, the opening of links and the connectivity source replaced through
 * WinUpdateOptions. A test sets the server's reply, calls check() to wait for the outcome, then
 * looks at the requests counted in ManifestServer::paths and at the notices and links the options
 * collected in the test object. Time for the throttle stands still unless a test moves m_now, so a
 * repeated check has to be forced, or the clock advanced, to reach the server again. The version
 * comparison and the product addresses are tested directly.
 */
#include "core/update/connectivity_source.h"
#include "core/update/product_urls.h"
#include "core/update/win_update_service.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using namespace lumaro;
using Result = WinUpdateCheckResult;

namespace {

// A small HTTP/1.1 server on 127.0.0.1 that answers every request with the current reply
// (or never answers, to provoke the time-out) and counts requests.
class ManifestServer : public QObject {
public:
    // Port 0 lets the system pick a free port, which url() reads back, so nothing depends on a
    // fixed port being available.
    ManifestServer() {
        QVERIFY(m_server.listen(QHostAddress::LocalHost, 0));
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    // A request head can arrive in several pieces, so the bytes are collected per
                    // socket until the blank line that ends it.
                    m_buffers[socket] += socket->readAll();
                    if (!m_buffers[socket].contains("\r\n\r\n")) return;
                    // take() also removes the entry, so no buffer is left behind under the pointer
                    // of a socket that is deleted later.
                    const QByteArray head = m_buffers.take(socket);
                    // The second word of the request line is the path: "GET /version.json
                    // HTTP/1.1" gives "/version.json". It is noted before the silent check, so a
                    // request that gets no answer is counted too.
                    paths << QString::fromLatin1(head.split(' ').value(1));
                    if (silent) return;
                    socket->write("HTTP/1.1 " + QByteArray::number(status) +
                                  " X\r\nContent-Type: application/json\r\n"
                                  "Connection: close\r\nContent-Length: " +
                                  QByteArray::number(body.size()) + "\r\n\r\n" + body);
                    // Closes only after the pending bytes are written, so the reply is not cut
                    // short.
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QUrl url() const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/version.json").arg(m_server.serverPort()));
    }
    // Holds for every later request until the next call; the reply is put together when a request
    // has arrived, not here.
    void serve(const QByteArray& json, int code = 200) {
        body = json;
        status = code;
    }
    QStringList paths;
    QByteArray body;
    int status = 200;
    bool silent = false;

private:
    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_buffers;
};

// Reports a change only when a test calls emitChange(). start() just counts its calls, and
// isOnline() returns whatever the test put in current beforehand.
class FakeConnectivity final : public ConnectivitySource {
public:
    bool start() override {
        ++starts;
        return true;
    }
    std::optional<bool> isOnline() const override { return current; }
    void emitChange(bool online) { Q_EMIT changed(online); }
    int starts = 0;
    std::optional<bool> current; // what the platform says at the start; nothing: it does not know
};

// A manifest as the site publishes it.
QByteArray manifest(const char* version, const char* url) {
    QJsonObject o{{QStringLiteral("version"), QString::fromUtf8(version)},
                  {QStringLiteral("url"), QString::fromUtf8(url)}};
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// Keeps the click handler together with the text, so that a test can click long after the notice
// was raised.
struct Notice {
    QString title, body;
    std::function<void()> onClick;
};

} // namespace

class TestWinUpdateService : public QObject {
    Q_OBJECT
private:
    // The service's clock. The now callback in options() reads it on each call, so moving it takes
    // effect at once, even for a service that already exists.
    QDateTime m_now = QDateTime(QDate(2025, 6, 1), QTime(10, 0));
    QList<Notice> m_notices;
    QList<QUrl> m_opened;

    // The callbacks write into this test object and the address is taken from the server now, so
    // the server must already be listening. The 300 ms time-out keeps timeOut() short and is well
    // below the 5 seconds check() waits.
    WinUpdateOptions options(const ManifestServer& server,
                             const QString& installed = QStringLiteral("1.0.0")) {
        WinUpdateOptions o;
        o.manifestUrl = server.url();
        o.installedVersion = installed;
        o.timeoutMs = 300;
        o.now = [this] { return m_now; };
        o.notify = [this](const QString& t, const QString& b, std::function<void()> c) {
            m_notices.append({t, b, c});
        };
        o.openUrl = [this](const QUrl& u) { m_opened.append(u); };
        o.connectivity = [] { return std::make_unique<FakeConnectivity>(); };
        return o;
    }

    // Makes the asynchronous check synchronous by running the event loop until the callback comes.
    // Result(-1) means that it did not come within 5 seconds, Result(-2) that it came more than
    // once; no test expects either, so both show up as a failed comparison.
    static Result check(WinUpdateService& service, bool force = false) {
        std::optional<Result> result;
        int calls = 0;
        service.checkForUpdate(force, [&](Result r) {
            result = r;
            ++calls;
        });
        if (!QTest::qWaitFor([&] { return result.has_value(); }, 5000)) return Result(-1);
        // One more turn of the event loop, so that a second callback has a chance to be counted.
        QTest::qWait(1);
        return calls == 1 ? *result : Result(-2);
    }

private Q_SLOTS:
    // One test object serves all tests and data rows, so notices, links and clock are reset before
    // each.
    void init() {
        m_notices.clear();
        m_opened.clear();
        m_now = QDateTime(QDate(2025, 6, 1), QTime(10, 0));
    }

    // Versions compare as three numbers from left to right. As text "1.2.10" would sort before
    // "1.2.9"; as numbers 10 is above 9. A missing or non-numeric piece counts as 0, so "1.x.1" is
    // read as 1.0.1 and beats 1.0.0, while "1" is read as 1.0.0 and loses to 1.0.1. What follows a
    // plus sign or a third piece does not count.
    void isNewer_data() {
        QTest::addColumn<QString>("candidate");
        QTest::addColumn<QString>("installed");
        QTest::addColumn<bool>("newer");
        QTest::newRow("patch 10 > 9") << "1.2.10"
                                      << "1.2.9" << true;
        QTest::newRow("minor with two pieces") << "1.3"
                                               << "1.2.9" << true;
        QTest::newRow("build suffix ignored") << "2.0.0+7"
                                              << "2.0.0+6" << false;
        QTest::newRow("fourth piece ignored") << "1.0.0.5"
                                              << "1.0.0" << false;
        QTest::newRow("non-numeric piece is 0") << "1.x.1"
                                                << "1.0.0" << true;
        QTest::newRow("non-numeric piece not above 0") << "1.beta.0"
                                                       << "1.0.0" << false;
        QTest::newRow("equal") << "1.0.0"
                               << "1.0.0" << false;
        QTest::newRow("older") << "0.9.9"
                               << "1.0.0" << false;
        QTest::newRow("major wins over minor") << "2.0.0"
                                               << "1.99.99" << true;
        QTest::newRow("missing piece counts 0") << "1"
                                                << "1.0.1" << false;
    }
    void isNewer() {
        QFETCH(QString, candidate);
        QFETCH(QString, installed);
        QTEST(WinUpdateService::_isNewer(candidate, installed), "newer");
    }

    // Within 300 seconds of a check an unforced one is answered without a request. 299 seconds is
    // still inside that window. The last check comes exactly 300 seconds after the forced one and
    // must fetch, so the end of the window already counts as outside.
    void unforcedChecksAreThrottled() {
        ManifestServer server;
        server.serve(manifest("1.2.0", "https://lumaro.app/download"));
        WinUpdateService service(options(server));
        QSignalSpy changed(&service, &WinUpdateService::availableUpdateChanged);
        QCOMPARE(check(service), Result::updateFound);
        QCOMPARE(server.paths, QStringList{"/version.json"});
        QCOMPARE(service.availableUpdate(),
                 (std::optional<WinUpdateInfo>({"1.2.0", "https://lumaro.app/download"})));
        QCOMPARE(changed.size(), 1);

        m_now = m_now.addSecs(299);
        QCOMPARE(check(service), Result::updateFound); // the first outcome, no request
        QCOMPARE(server.paths.size(), 1);

        QCOMPARE(check(service, true), Result::updateFound); // forced: always fetches
        QCOMPARE(server.paths.size(), 2);

        m_now = m_now.addSecs(300);
        server.serve(manifest("1.0.0", "https://lumaro.app/download"));
        QCOMPARE(check(service), Result::upToDate);
        QCOMPARE(server.paths.size(), 3);
        QCOMPARE(service.availableUpdate(), std::nullopt);
        // Two signals in all: one when 1.2.0 was found, one when the newer manifest cleared it.
        // The forced check in between found the same update and signalled nothing.
        QCOMPARE(changed.size(), 2);
    }

    // A failure starts the window as well, so a broken server is not asked again at once. The
    // throttled answer comes from the held update, and as there is none it reads upToDate rather
    // than repeating the error.
    void failedCheckStillThrottles() {
        ManifestServer server;
        server.serve("{}", 503);
        WinUpdateService service(options(server));
        QCOMPARE(check(service), Result::error);
        QCOMPARE(check(service), Result::upToDate);
        QCOMPARE(server.paths.size(), 1);
    }

    // Each row must end in an error. Where a body names a version it is 9, above the 2.0.0 already
    // held, so a manifest accepted by mistake would show as a found update. The 404 row has a
    // perfectly good body: the status alone decides. The last two rows have an address that is
    // text but not one to open in a browser.
    void failures_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        const QByteArray ok = manifest("9.0.0", "https://lumaro.app/d");
        QTest::newRow("404") << ok << 404;
        QTest::newRow("not json") << QByteArray("<html>") << 200;
        QTest::newRow("array") << QByteArray("[]") << 200;
        QTest::newRow("no url") << QByteArray("{\"version\":\"9.0.0\"}") << 200;
        QTest::newRow("no version") << QByteArray("{\"url\":\"https://lumaro.app/d\"}") << 200;
        QTest::newRow("version not text")
            << QByteArray("{\"version\":9,\"url\":\"https://lumaro.app/d\"}") << 200;
        QTest::newRow("url runs a local file") << (manifest("9.0.0", "file:///bin/sh")) << 200;
        QTest::newRow("url without host") << (manifest("9.0.0", "https:")) << 200;
    }
    void failures() {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        ManifestServer server;
        server.serve(manifest("2.0.0", "https://lumaro.app/2"));
        WinUpdateService service(options(server));
        QCOMPARE(check(service), Result::updateFound);
        server.serve(body, status);
        // Forced, because the clock has not moved since the first check and the throttle would
        // answer instead.
        QCOMPARE(check(service, true), Result::error);
        // A failed check leaves the held update as it was and notifies nothing more.
        QCOMPARE(service.updateVersion(), QStringLiteral("2.0.0"));
        // The one notice is from the first check, for 2.0.0.
        QCOMPARE(m_notices.size(), 1);
    }

    void timeOut() {
        ManifestServer server;
        server.silent = true;
        WinUpdateService service(options(server));
        QElapsedTimer elapsed;
        elapsed.start();
        QCOMPARE(check(service), Result::error);
        // The time-out is 300 ms; the lower bound leaves room for timers that fire a little early.
        // The request count then shows that the server was reached and the error came from
        // waiting.
        QVERIFY(elapsed.elapsed() >= 250);
        QCOMPARE(server.paths.size(), 1);
    }

    void unreachableServerIsAnError() {
        WinUpdateOptions o;
        {
            // Exists only to obtain an address on which nothing listens afterwards; the options
            // keep the address, not the server.
            ManifestServer closed;
            o = options(closed);
        } // the port is closed again
        WinUpdateService service(o);
        QCOMPARE(check(service), Result::error);
    }

    // The notice is tied to the version: a second check that finds the same one stays quiet, a
    // higher one notifies again. The build suffix, ignored when comparing, is still shown in the
    // text. Only a click opens the link.
    void sameVersionNotifiesOnce() {
        ManifestServer server;
        server.serve(manifest("1.1.0+3", "https://lumaro.app/d/1.1.0"));
        WinUpdateService service(options(server));
        QCOMPARE(check(service, true), Result::updateFound);
        QCOMPARE(check(service, true), Result::updateFound);
        QCOMPARE(m_notices.size(), 1);
        QCOMPARE(m_notices[0].title, QStringLiteral("Update available"));
        QCOMPARE(m_notices[0].body, QStringLiteral("Lumaro v1.1.0+3 is ready to download."));
        QVERIFY(m_opened.isEmpty());
        m_notices[0].onClick();
        QCOMPARE(m_opened, QList<QUrl>{QUrl("https://lumaro.app/d/1.1.0")});

        server.serve(manifest("1.2.0", "https://lumaro.app/d/1.2.0"));
        QCOMPARE(check(service, true), Result::updateFound);
        QCOMPARE(m_notices.size(), 2);
        QCOMPARE(m_notices[1].body, QStringLiteral("Lumaro v1.2.0 is ready to download."));
    }

    void comingBackOnlineChecksOnce() {
        ManifestServer server;
        server.serve(manifest("1.0.0", "https://lumaro.app/d"));
        FakeConnectivity* source = nullptr;
        auto o = options(server);
        o.connectivity = [&] {
            auto s = std::make_unique<FakeConnectivity>();
            // The service takes ownership of the source; the plain pointer stays behind so that
            // the test can emit changes, and it is not used after dispose().
            source = s.get();
            return s;
        };
        WinUpdateService service(o);
        QSignalSpy finished(&service, &WinUpdateService::checkFinished);
        service.startConnectivityWatch();
        service.startConnectivityWatch();
        QVERIFY(source);
        QCOMPARE(source->starts, 1);

        source->emitChange(true); // staying online: nothing
        source->emitChange(false);
        QTest::qWait(50);
        QCOMPARE(server.paths.size(), 0);
        // Only the step from offline to online starts a check. The earlier online event had no
        // offline one before it, and the one further down repeats the state.
        source->emitChange(true);
        QVERIFY(finished.wait());
        QCOMPARE(finished.first().first().value<Result>(), Result::upToDate);
        QCOMPARE(server.paths.size(), 1);
        source->emitChange(true);
        QTest::qWait(50);
        QCOMPARE(server.paths.size(), 1);

        // Offline and back within five minutes: the throttle answers, no request.
        source->emitChange(false);
        source->emitChange(true);
        // checkFinished comes for a throttled check too, so the signal does not prove that a
        // request was made; the path count does.
        QVERIFY(finished.wait());
        QCOMPARE(server.paths.size(), 1);

        service.dispose();
        QVERIFY(!service.isWatchingConnectivity());
        service.startConnectivityWatch(); // a new subscription after dispose
        QVERIFY(service.isWatchingConnectivity());
    }

    // Started before the network was up: the first online event must bring the check that
    // start-up could not make.
    void connectivityStartState_data() {
        // The fake's state has three values, so the column is an int: -1 leaves current empty, 0
        // and 1 set it to false and true.
        QTest::addColumn<int>("atStart"); // -1 unknown, 0 offline, 1 online
        QTest::addColumn<bool>("event");
        QTest::addColumn<int>("requests");
        QTest::newRow("offline at start, then online") << 0 << true << 1;
        QTest::newRow("offline at start, still offline") << 0 << false << 0;
        QTest::newRow("online at start, still online") << 1 << true << 0;
        // An unknown start does not count as offline, so the first online event is no return to
        // the network.
        QTest::newRow("unknown at start, online") << -1 << true << 0;
    }
    void connectivityStartState() {
        QFETCH(int, atStart);
        QFETCH(bool, event);
        QFETCH(int, requests);
        ManifestServer server;
        server.serve(manifest("1.0.0", "https://lumaro.app/d"));
        FakeConnectivity* source = nullptr;
        auto o = options(server);
        o.connectivity = [&] {
            auto s = std::make_unique<FakeConnectivity>();
            if (atStart >= 0) s->current = atStart == 1;
            source = s.get();
            return s;
        };
        WinUpdateService service(o);
        QSignalSpy finished(&service, &WinUpdateService::checkFinished);
        service.startConnectivityWatch();
        QVERIFY(source);
        source->emitChange(event);
        // With a check expected its signal ends the wait. Without one there is nothing to wait
        // for, so a fixed 100 ms gives an unwanted request time to arrive.
        if (requests > 0)
            QVERIFY(finished.wait());
        else
            QTest::qWait(100);
        QCOMPARE(server.paths.size(), requests);
    }

    // The variables are read on each call, so changes made here take effect at once.
    // LUMARO_SITE_URL moves the pages and the manifest together, while LUMARO_UPDATE_MANIFEST_URL
    // replaces the whole manifest address and wins over it. They are cleared first so that the
    // caller's environment cannot decide the result.
    void productUrlsHaveOneSourceAndCanBeOverridden() {
        qunsetenv("LUMARO_SITE_URL");
        qunsetenv("LUMARO_UPDATE_MANIFEST_URL");
        QCOMPARE(product::siteBaseUrl(), QUrl("https://lumaro.app"));
        QCOMPARE(product::updateManifestUrl(), QUrl("https://lumaro.app/version.json"));
        QCOMPARE(product::sitePageUrl("/privacy"), QUrl("https://lumaro.app/privacy"));
        qputenv("LUMARO_SITE_URL", "http://127.0.0.1:8080/");
        QCOMPARE(product::updateManifestUrl(), QUrl("http://127.0.0.1:8080/version.json"));
        // The base ends in a slash here and the page has none in front; above it was the other way
        // round. Both join with exactly one.
        QCOMPARE(product::sitePageUrl("terms"), QUrl("http://127.0.0.1:8080/terms"));
        qputenv("LUMARO_UPDATE_MANIFEST_URL", "http://127.0.0.1:9/m.json");
        QCOMPARE(product::updateManifestUrl(), QUrl("http://127.0.0.1:9/m.json"));
        qunsetenv("LUMARO_SITE_URL");
        qunsetenv("LUMARO_UPDATE_MANIFEST_URL");
    }
};

QTEST_GUILESS_MAIN(TestWinUpdateService)
#include "tst_win_update_service.moc"
