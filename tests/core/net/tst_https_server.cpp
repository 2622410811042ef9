/*
 * Drives an in-process HttpsServer with a raw wire client and checks what comes back on the
 * socket: routing, body framing, connection reuse, budgets, deadlines and aborts. A test builds a
 * Fixture, which registers the routes and listens, then hands runWire a list of steps; a child
 * process carries them out while this thread's event loop serves it. Steps that read, list or wait
 * for a close append an entry to the result, while the others append one only when they fail, so
 * the size of the array also shows whether sends and opens went through. Entries are then matched
 * by position, which means that adding or moving a step shifts the indexes checked below it.
 */
#include "core/net/https_server.h"
#include "net_test_helpers.h"

#include <QCryptographicHash>
#include <QSignalSpy>
#include <QTest>

using namespace lumaro;
using namespace lumaro::test;

namespace {

// A server with a few routes that show what the transport hands to handlers.
struct Fixture {
    HttpsServer server;
    // Counts pieces across all /sum requests of this fixture; it is not reset between requests.
    int chunks = 0;
    explicit Fixture(HttpServerLimits limits = {}) : server(limits) {
        server.route("GET", "/echo/:a/:b", [](const HttpServerRequestPtr& r) {
            r->respond(200, "text/plain", r->pathParam("a") + "|" + r->pathParam("b"));
        });
        // Streams the body and answers with its size, SHA-256 and the number of pieces.
        server.route("POST", "/sum", [this](const HttpServerRequestPtr& request) {
            // Hash and size live on the heap because both callbacks run after this handler has
            // returned. Each request makes its own pair, so uploads running side by side do not
            // mix.
            auto hash = std::make_shared<QCryptographicHash>(QCryptographicHash::Sha256);
            auto size = std::make_shared<qint64>(0);
            // The callbacks capture a plain pointer, so they do not prolong the request's life;
            // they count on it still existing when they run.
            HttpServerRequest* r = request.get();
            r->streamBody(
                [this, hash, size](const char* data, qsizetype len) {
                    ++chunks;
                    // The view does not copy, so the bytes have to be hashed before this callback
                    // returns.
                    hash->addData(QByteArrayView(data, len));
                    *size += len;
                },
                [r, hash, size] {
                    // The answer has the form "size hex", such as "11 " and the digest for "hello
                    // world". Tests that only care about completeness compare the part up to the
                    // space.
                    r->respond(200, "text/plain", QByteArray::number(*size) + " " + hash->result().toHex());
                });
        });
        // Answers before reading the body.
        server.route("POST", "/refuse",
                     [](const HttpServerRequestPtr& r) { r->respond(400, "text/plain", "no"); });
        // Neither answers nor keeps the request, which leaves the connection busy for the tests
        // that need one that is not idle.
        server.route("GET", "/never", [](const HttpServerRequestPtr&) {});
        QVERIFY(server.listen(testIdentity().tls, QHostAddress::LocalHost, 0));
    }
    // Listening on port 0 lets the system choose a free port, so the real number can only be asked
    // for after listen() has succeeded.
    quint16 port() const { return server.serverPort(); }
};

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the test of
// the same name, which then runs once per row.
class TestHttpsServer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before the other tests, so the key pair is generated here and its cost does not fall
    // into a test that measures time.
    void initTestCase() { QVERIFY(!testIdentity().fingerprint.isEmpty()); }

    void routing_data() {
        QTest::addColumn<QString>("request");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("body");
        // The encoded slash stays encoded and does not split the segment: "x%2Fy" is one
        // parameter, and the handler sees it undecoded.
        QTest::newRow("params raw") << "GET /echo/x%2Fy/z HTTP/1.1\r\nHost: h\r\n\r\n" << 200 << "x%2Fy|z";
        QTest::newRow("query ignored") << "GET /echo/1/2?q=3 HTTP/1.1\r\nHost: h\r\n\r\n" << 200 << "1|2";
        QTest::newRow("too many segments") << "GET /echo/1/2/3 HTTP/1.1\r\nHost: h\r\n\r\n"
                                           << 404 << "Route not found";
        QTest::newRow("wrong method") << "POST /echo/1/2 HTTP/1.1\r\nHost: h\r\nContent-Length: 0\r\n\r\n"
                                      << 404 << "Route not found";
        QTest::newRow("unknown path") << "GET /nothing HTTP/1.1\r\nHost: h\r\n\r\n"
                                      << 404 << "Route not found";
        // The Host line lacks its colon. The path itself would match, so the 400 shows that the
        // head is checked before routing succeeds.
        QTest::newRow("malformed") << "GET /echo/1/2 HTTP/1.1\r\nHost h\r\n\r\n" << 400 << "Bad Request";
        // "12x" begins with digits but is not a number; reading it leniently as 12 would leave the
        // server waiting for a body.
        QTest::newRow("bad content-length") << "POST /sum HTTP/1.1\r\nContent-Length: 12x\r\n\r\n"
                                            << 400 << "Bad Request";
        QTest::newRow("header too large")
            << "GET /echo/1/2 HTTP/1.1\r\nX-Big: " + QString(20000, u'a') + "\r\n\r\n"
            << 431 << "Request Header Fields Too Large";
    }
    void routing() {
        QFETCH(QString, request);
        QFETCH(int, status);
        QFETCH(QString, body);
        Fixture f;
        const QJsonArray out = runWire(f.port(), {send(request), readAnswer()});
        QCOMPARE(out.size(), 1);
        QCOMPARE(out[0]["status"].toInt(), status);
        QCOMPARE(out[0]["body"].toString(), body);
    }

    // Several requests, bodies of both framings, on one connection.
    void keepAliveAndStreamedBodies() {
        Fixture f;
        // 3 * 1024 * 1024 is the 3145728 announced in the Content-Length below; the two must stay
        // equal or the next request starts at the wrong byte.
        const QByteArray zeros(3 * 1024 * 1024, '\0');
        const QString sum = "3145728 " + QCryptographicHash::hash(zeros, QCryptographicHash::Sha256).toHex();
        // Only the four reads add entries. The last one follows the answer to "Connection: close"
        // and finds the end of the stream, which the client reports as status 0 with closed set.
        const QJsonArray out =
            runWire(f.port(), {send("POST /sum HTTP/1.1\r\nContent-Length: 3145728\r\n\r\n"),
                               sendZeros(3 * 1024 * 1024), readAnswer(),
                               send("POST /sum HTTP/1.1\r\nTransfer-Encoding: "
                                    "chunked\r\n\r\n5\r\nhello\r\n6\r\n world\r\n0\r\n\r\n"),
                               readAnswer(), send("GET /echo/a/b HTTP/1.1\r\nConnection: close\r\n\r\n"),
                               readAnswer(), readAnswer()});
        QCOMPARE(out.size(), 4);
        QCOMPARE(out[0]["body"].toString(), sum);
        QVERIFY2(f.chunks > 2, "the body reached the handler in pieces");
        // The chunks of 5 and 6 bytes add up to 11; the size lines and the closing zero chunk must
        // not reach the handler.
        QCOMPARE(out[1]["body"].toString(),
                 "11 " + QCryptographicHash::hash("hello world", QCryptographicHash::Sha256).toHex());
        QCOMPARE(out[2]["headers"]["connection"].toString(), QString("close"));
        QVERIFY(out[3]["closed"].toBool()); // closed after the answer that said so
        // Three requests on one connection: the counter follows requests, not connections.
        QCOMPARE(f.server.requestsSeen(), 3u);
    }

    void expectContinue() {
        Fixture f;
        // The client takes the interim 100 as a response of its own, with no Content-Length and so
        // an empty body. The five body bytes are sent only after it has been read, so a server
        // that withheld the 100 would stall here.
        const QJsonArray out = runWire(
            f.port(),
            {send("POST /sum HTTP/1.1\r\nContent-Length: 5\r\nExpect: 100-continue\r\n\r\n"), readAnswer(),
             send("abcde"), readAnswer(),
             // Refused before the body: no 100, the answer, then the close.
             send("POST /refuse HTTP/1.1\r\nContent-Length: 99999999\r\nExpect: 100-continue\r\n\r\n"),
             readAnswer(), readAnswer()});
        QVERIFY2(out.size() == 4, QJsonDocument(out).toJson().constData());
        QCOMPARE(out[0]["status"].toInt(), 100);
        QCOMPARE(out[1]["status"].toInt(), 200);
        QCOMPARE(out[2]["status"].toInt(), 400);
        // The announced 99999999 bytes are never sent, so the connection cannot be reused for
        // another request and has to say that it closes.
        QCOMPARE(out[2]["headers"]["connection"].toString(), QString("close"));
        QVERIFY(out[3]["closed"].toBool());
    }

    // An early answer with little body left skips the rest and keeps the connection.
    void earlyAnswerDrainsShortBody() {
        Fixture f;
        // The 1000 zeros are sent before the answer is read. Were they not skipped, they would be
        // parsed as the start of the next request and the echo would fail.
        const QJsonArray out =
            runWire(f.port(), {send("POST /refuse HTTP/1.1\r\nContent-Length: 1000\r\n\r\n"), sendZeros(1000),
                               readAnswer(), send("GET /echo/1/2 HTTP/1.1\r\n\r\n"), readAnswer()});
        QCOMPARE(out.size(), 2);
        QCOMPARE(out[0]["status"].toInt(), 400);
        // No Connection header means that the connection stays open, unlike the refusal of a huge
        // body in expectContinue.
        QVERIFY(!out[0]["headers"].toObject().contains("connection"));
        QCOMPARE(out[1]["body"].toString(), QString("1|2"));
    }

    // At the limit a connection waiting idle for its next request makes room; busy ones never do.
    void connectionLimit() {
        HttpServerLimits limits;
        limits.maxConnections = 2;
        Fixture f(limits);
        const QString get = "GET /echo/1/2 HTTP/1.1\r\n\r\n";
        const QString hang = "GET /never HTTP/1.1\r\n\r\n";
        // Connections 0 and 1 are both answered and idle when 2 arrives at the limit of two.
        // Number 0 has been idle longer, so it goes, and 1 can still send another request.
        const QJsonArray out =
            runWire(f.port(), {send(get, 0), readAnswer(0), send(get, 1), readAnswer(1), send(get, 2),
                               readAnswer(2), waitClosed(2, 0), send(get, 1), readAnswer(1)});
        QCOMPARE(out.size(), 5);
        QCOMPARE(out[2]["status"].toInt(), 200); // room made ...
        QVERIFY(out[3]["closed"].toBool());      // ... by the longest idle one
        QCOMPARE(out[4]["status"].toInt(), 200); // the others still work
        // The pause lets the server take in both hanging requests before the third connection
        // arrives; otherwise one of them might still look idle and give way.
        const QJsonArray busy = runWire(f.port(), {send(hang, 0), send(hang, 1), QJsonObject{{"sleep", 0.3}},
                                                   send(get, 2), readAnswer(2)});
        QCOMPARE(busy.size(), 1);
        QCOMPARE(busy[0]["status"].toInt(), 503);
    }

    // Who gives way when a budget is full. Each row opens the holders in order (oldest first),
    // then a newcomer asks; `gaveWay` lists the holders the server closed. Uploads whose body is
    // being streamed ("u") must finish whatever happens.
    void whoGivesWay_data() {
        QTest::addColumn<QString>("holders"); // kind@address per connection, oldest first
        QTest::addColumn<QString>("newcomer");
        QTest::addColumn<int>("status"); // what the newcomer's request gets
        QTest::addColumn<QString>("gaveWay");
        // i = established, silent; p = part of a head sent; u = upload streaming; b = request
        // the handler never answers. Four connections at most.
        QTest::newRow("the heaviest address's oldest silent connection") << "i@2 i@2 i@2 i@3"
                                                                         << "4" << 200 << "0";
        // Address 2 holds three of the four places, and its oldest, number 0, goes although half a
        // head has already arrived on it.
        QTest::newRow("a head trickling in counts as not serving") << "p@2 p@2 i@3 p@2"
                                                                   << "4" << 200 << "0";
        // Address 2 is the heaviest with three, but all three are streaming, so the choice falls
        // to number 3 of address 3.
        QTest::newRow("uploads never give way: the lighter address does") << "u@2 u@2 u@2 i@3"
                                                                          << "4" << 200 << "3";
        // Addresses 2 and 3 hold two each. Number 0 is the oldest but an upload, so number 1 is
        // next in line.
        QTest::newRow("equal holders: the oldest connection that may give way") << "u@2 i@2 i@3 i@3"
                                                                                << "4" << 200 << "1";
        QTest::newRow("equals: a newcomer holding nothing displaces the oldest") << "i@2 i@3 i@5 i@6"
                                                                                 << "4" << 200 << "0";
        // The newcomer's address 4 already holds number 2, so that one goes instead of number 0,
        // the oldest overall.
        QTest::newRow("equals: one of them replaces its own waiting connection") << "i@2 i@3 i@4 i@5"
                                                                                 << "4" << 200 << "2";
        QTest::newRow("nobody may give way: 503") << "b@2 b@2 u@3 b@5"
                                                  << "4" << 503 << "";
    }
    void whoGivesWay() {
        QFETCH(QString, holders);
        QFETCH(QString, newcomer);
        QFETCH(int, status);
        QFETCH(QString, gaveWay);
        HttpServerLimits limits;
        limits.maxConnections = 4;
        Fixture f(limits);
        const QString upload = "POST /sum HTTP/1.1\r\nContent-Length: 200000\r\n\r\n";
        const QStringList held = holders.split(' ');
        QJsonArray steps;
        for (int i = 0; i < held.size(); ++i) {
            // "u@2" splits into the kind "u" and the last part of the source address, here
            // 127.0.0.2. The loopback range lets one machine appear as several hosts.
            const QString kind = held[i].section('@', 0, 0);
            steps.append(openConnection(i, "127.0.0." + held[i].section('@', 1)));
            if (kind == "p") steps.append(send("GET /echo/1/2 HTTP/1.1\r\nX-Slow: a", i));
            // Sends half of the 200000 bytes, so the upload is still under way when the newcomer
            // asks; the other half follows after the newcomer's answer.
            if (kind == "u") steps << send(upload, i) << sendZeros(100000, i);
            if (kind == "b") steps.append(send("GET /never HTTP/1.1\r\n\r\n", i));
            steps.append(QJsonObject{{"sleep", 0.1}}); // the server sees them in this order
        }
        // Number 10 keeps clear of the holders' numbers, which are their positions in the row.
        steps << openConnection(10, "127.0.0." + newcomer) << send("GET /echo/a/b HTTP/1.1\r\n\r\n", 10)
              << readAnswer(10);
        QList<int> checked;
        // Uploads are finished first to last and silent holders are watched for a close, one entry
        // each. Hanging requests get no step because reading from them would only block.
        for (int i = 0; i < held.size(); ++i) {
            if (held[i].startsWith('u')) {
                steps << sendZeros(100000, i) << readAnswer(i);
            } else if (!held[i].startsWith('b')) {
                steps << waitClosed(0.3, i);
                checked << i;
            }
        }
        const QJsonArray out = runWire(f.port(), steps);
        // One entry for the newcomer and one per holder that is not "b": the 503 row gives 1 + 4 -
        // 3 = 2. More entries mean that a step failed.
        QVERIFY2(out.size() == 1 + held.size() - holders.count('b'), QJsonDocument(out).toJson().constData());
        QCOMPARE(out[0]["status"].toInt(), status);
        QStringList closed;
        // Entry 0 belongs to the newcomer, so the holders start at 1. This loop has to skip the
        // same holders as the one that built the steps, or k drifts from i.
        int k = 1;
        for (int i = 0; i < held.size(); ++i) {
            if (held[i].startsWith('b')) continue;
            const QJsonObject o = out[k++].toObject();
            if (held[i].startsWith('u')) {
                QCOMPARE(o["status"].toInt(), 200); // the upload went through whole
                QVERIFY(o["body"].toString().startsWith("200000 "));
            } else if (o["closed"].toBool()) {
                closed << QString::number(i);
            }
        }
        QCOMPARE(closed.join(' '), gaveWay);
    }

    // Handshakes under way have their own budget, shared the same way: silent TCP connections of
    // the heaviest address go first.
    void handshakeBudget() {
        HttpServerLimits limits;
        limits.maxHandshakes = 3;
        Fixture f(limits);
        const QJsonArray out =
            runWire(f.port(), {openConnection(0, "127.0.0.2", false), openConnection(1, "127.0.0.2", false),
                               openConnection(2, "127.0.0.3", false), QJsonObject{{"sleep", 0.2}},
                               openConnection(10, "127.0.0.4"), send("GET /echo/a/b HTTP/1.1\r\n\r\n", 10),
                               readAnswer(10), waitClosed(0.3, 0), waitClosed(0.3, 1), waitClosed(0.3, 2)});
        QVERIFY2(out.size() == 4, QJsonDocument(out).toJson().constData());
        QCOMPARE(out[0]["body"].toString(), QString("a|b"));
        QVERIFY(out[1]["closed"].toBool());  // 127.0.0.2's oldest
        QVERIFY(!out[2]["closed"].toBool()); // it keeps its other one ...
        QVERIFY(!out[3]["closed"].toBool()); // ... and 127.0.0.3 its only one
    }

    // Beyond its rate an address's new connections are closed at once, before any TLS; another
    // address is not affected, and the tokens come back.
    void handshakeRate() {
        HttpServerLimits limits;
        limits.handshakeBurst = 3;
        // At two per second, the 0.7 second pause below brings back about 1.4 tokens, enough for
        // one more connection from 127.0.0.2.
        limits.handshakesPerSecond = 2;
        Fixture f(limits);
        QJsonArray steps;
        // Five attempts against a burst of three: the first three add no entry, and the last two
        // report a failed open.
        for (int i = 0; i < 5; ++i)
            steps.append(openConnection(i, "127.0.0.2"));
        steps << openConnection(10, "127.0.0.3") << send("GET /echo/a/b HTTP/1.1\r\n\r\n", 10)
              << readAnswer(10) << QJsonObject{{"sleep", 0.7}} << openConnection(11, "127.0.0.2")
              << send("GET /echo/c/d HTTP/1.1\r\n\r\n", 11) << readAnswer(11);
        const QJsonArray out = runWire(f.port(), steps);
        QVERIFY2(out.size() == 4, QJsonDocument(out).toJson().constData());
        // The default of true makes an entry without "opened" fail the check instead of passing
        // for a refusal.
        QCOMPARE(out[0]["opened"].toBool(true), false); // the fourth and fifth never got TLS
        QCOMPARE(out[1]["opened"].toBool(true), false);
        QCOMPARE(out[2]["body"].toString(), QString("a|b"));
        QCOMPARE(out[3]["body"].toString(), QString("c|d"));
        QCOMPARE(f.server.rateRefusals(), 2u);
    }

    // One host holding silent TCP connections (no TLS ever) or handshakes gets a bounded share;
    // another host is served at once, and the silent ones go at the handshake deadline.
    void silentConnectionsFromOneHost() {
        HttpServerLimits limits;
        limits.maxConnectionsPerAddress = 4;
        limits.handshakeTimeoutMs = 1500;
        Fixture f(limits);
        QJsonArray steps;
        // Six connections against a share of four leaves numbers 4 and 5 outside it. Their TCP
        // connect still succeeds, so the refusal only shows as a close afterwards.
        for (int i = 0; i < 6; ++i)
            steps.append(openConnection(i, "127.0.0.2", false));
        steps.append(waitClosed(0.5, 5)); // beyond the share: closed at once
        steps.append(openConnection(10, "127.0.0.3"));
        steps.append(send("GET /echo/a/b HTTP/1.1\r\n\r\n", 10));
        steps.append(readAnswer(10));
        steps.append(waitClosed(5, 0)); // within the share: closed at the deadline
        QElapsedTimer t;
        t.start();
        const QJsonArray out = runWire(f.port(), steps);
        QVERIFY2(out.size() == 3, QJsonDocument(out).toJson().constData());
        QVERIFY(out[0]["closed"].toBool());
        QCOMPARE(out[1]["body"].toString(), QString("a|b"));
        QVERIFY(out[2]["closed"].toBool());
        // The wait for number 0 ran for a while before the close came, which tells the handshake
        // deadline of 1500 ms apart from a refusal at once.
        QVERIFY(out[2]["after"].toDouble() > 0.5);
        // The server learns of closed sockets through its event loop, so the count is polled
        // instead of read once.
        QTRY_COMPARE(f.server.handshakeCount(), 0);
    }

    // Deadlines run from a fixed start: trickling bytes does not stretch them.
    void slowPeersMeetDeadlines_data() {
        QTest::addColumn<QJsonArray>("steps");
        QTest::addColumn<QString>("answer"); // what the peer reads before the close, if anything
        // The client opens this connection with TLS on first use, so the handshake is complete and
        // it is the wait for a request head that runs out. With no byte of a request received, no
        // answer is expected.
        QTest::newRow("connects and says nothing") << QJsonArray{waitClosed(5)} << "";
        // The text is 72 bytes long, which at 0.05 seconds each takes 3.6 seconds, far past the
        // one second limit. A deadline renewed by each byte would never fire during it.
        QTest::newRow("head one byte at a time")
            << QJsonArray{trickle("GET /echo/1/2 HTTP/1.1\r\nX-Slow: " + QString(40, u'a'), 0.05),
                          waitClosed(5)}
            << "408";
        QTest::newRow("second head after a first answer")
            << QJsonArray{send("GET /echo/1/2 HTTP/1.1\r\n\r\n"), readAnswer(),
                          trickle("GET /echo/1/2 HTTP/1.1\r\nX-Slow: " + QString(40, u'a'), 0.05),
                          waitClosed(5)}
            << "408";
        // 60 bytes take about 3 seconds and fall short of the announced 100, so the body can
        // neither complete nor arrive in time.
        QTest::newRow("collected body trickled")
            << QJsonArray{send("POST /collect HTTP/1.1\r\nContent-Length: 100\r\n\r\n"),
                          trickle(QString(60, u'x'), 0.05), waitClosed(5)}
            << "408";
    }
    void slowPeersMeetDeadlines() {
        QFETCH(QJsonArray, steps);
        QFETCH(QString, answer);
        HttpServerLimits limits;
        limits.headerTimeoutMs = 1000;
        limits.collectTimeoutMs = 1000;
        Fixture f(limits);
        // Takes the body as a whole instead of in pieces as /sum does, which puts it under
        // collectTimeoutMs.
        f.server.route("POST", "/collect", [](const HttpServerRequestPtr& r) {
            r->readBody(1000, [r](const QByteArray& body, bool) { r->respond(200, "text/plain", body); });
        });
        const QJsonArray out = runWire(f.port(), steps);
        // Writing to a connection that the server has closed may fail and add an entry of its own,
        // so only the last one, from waitClosed, has a known place.
        const QJsonObject last = out.last().toObject();
        QVERIFY2(last["closed"].toBool(), QJsonDocument(out).toJson().constData());
        // The time counts from the start of the wait, not from the first byte sent; staying below
        // 4 shows that the 5 second wait did not simply run out.
        QVERIFY(last["after"].toDouble() < 4);
        if (answer.isEmpty())
            QVERIFY(last["data"].toString().isEmpty());
        else
            QVERIFY(last["data"].toString().startsWith("HTTP/1.1 " + answer));
    }

    void idleTimeout() {
        HttpServerLimits limits;
        limits.idleTimeoutMs = 300;
        Fixture f(limits);
        QElapsedTimer t;
        t.start();
        // A request the handler never answers: the idle time-out ends the connection.
        const QJsonArray out = runWire(f.port(), {send("GET /never HTTP/1.1\r\n\r\n"), readAnswer()});
        QCOMPARE(out.size(), 1);
        // The client reports an orderly end as closed and a reset or TLS error as status -1;
        // either one means that the connection is gone.
        QVERIFY(out[0]["closed"].toBool() || out[0]["status"].toInt() == -1);
        // Only a lower bound, since the time includes starting the client. The 50 ms below the
        // limit leave room for timer inaccuracy.
        QVERIFY(t.elapsed() >= 250);
        QTRY_COMPARE(f.server.connectionCount(), 0);
    }

    void abortReachesHandler() {
        Fixture f;
        bool aborted = false;
        HttpServerRequestPtr held;
        // Keeping the shared pointer lets the test use the request after its connection has gone.
        f.server.route("POST", "/hold", [&](const HttpServerRequestPtr& r) {
            held = r;
            r->setAbortHandler([&aborted] { aborted = true; });
            r->streamBody([](const char*, qsizetype) {}, [] {});
        });
        // Only 10 of the 100 announced bytes are sent before the close, so the body ends
        // unfinished and the request is aborted instead of completed.
        runWire(f.port(), {send("POST /hold HTTP/1.1\r\nContent-Length: 100\r\n\r\n"), sendZeros(10),
                           QJsonObject{{"close", true}}});
        // The client may exit before the server has noticed the close, so the check keeps the
        // event loop running until the handler fires.
        QTRY_VERIFY(aborted);
        QVERIFY(held->isAborted());
        held->respond(200, "text/plain", "late"); // harmless after the connection is gone
        f.server.close();
        QTRY_COMPARE(f.server.connectionCount(), 0);
    }

    void listenFailures() {
        HttpsServer server;
        // The default configuration carries no certificate or key of its own, so a server cannot
        // be started with it.
        QVERIFY(!server.listen(QSslConfiguration::defaultConfiguration(), QHostAddress::LocalHost, 0));
        QVERIFY(!server.errorString().isEmpty());
        Fixture f;
        // The fixture already holds this port. The same server object is tried again after its
        // first failure, now with a valid identity, so only the port can be the reason.
        QVERIFY(!server.listen(testIdentity().tls, QHostAddress::LocalHost, f.port()));
        QVERIFY(!server.isListening());
    }
};

// Supplies a main() with a core application, enough for the event loop that sockets, timers and
// child processes need, without a display.
QTEST_GUILESS_MAIN(TestHttpsServer)
#include "tst_https_server.moc"
