// The cloud client's rules against the fake cloud service over real TLS on 127.0.0.1.
#include "core/cloud/api_service.h"
#include "core/cloud/auth_models.h"
#include "core/cloud/jwt.h"
#include "core/storage/secure_store.h"
#include "fake_cloud.h"

#include <QTemporaryDir>
#include <QTest>

using namespace lumaro;
using lumaro::test::FakeCloud;

namespace {

// Waits for a client callback.
struct Answer {
    // Stays empty until the callback has run, which is the condition wait() polls for.
    std::optional<CloudResult> result;
    CloudCallback callback() {
        // The lambda keeps a pointer to this Answer, so the object has to stay where it is,
        // neither copied nor moved, until the callback has fired.
        return [this](CloudResult r) { result = std::move(r); };
    }
    // Gives false when the time runs out with no answer, so callers wrap it in QVERIFY before they
    // dereference result.
    bool wait(int ms = 20000) {
        return FakeCloud::waitFor([this] { return result.has_value(); }, ms);
    }
    // Puts success and failure on one scale: a response gives its own status, an error gives the
    // status it carries, and -1 means that no callback has come yet. Tests can therefore compare
    // with 200 or 401 without branching on ok() first.
    int status() const {
        if (!result) return -1;
        return result->ok() ? result->response->status : result->error->status();
    }
};

// The path may be relative, as in "/api/data", or a complete address, as timeoutsAndLimits passes.
// The extra map carries per-request switches such as skipAuth and __skip401Handling.
CloudRequest get(const QString& path, QVariantMap extra = {}) {
    CloudRequest r;
    r.path = path;
    r.extra = std::move(extra);
    return r;
}

} // namespace

// Qt Test calls init() and cleanup() around each data row as well as each plain test, so every row
// gets a reset fake, a new secret store and a new client. Rules given to m_cloud.expect() describe
// the traffic a test allows for, and the assertions then compare answers, request counts and the
// number of sign-outs asked for.
class TestApiService : public QObject {
    Q_OBJECT
private:
    // Declared ahead of the stores because members are destroyed in reverse order: the directory
    // has to outlast the store whose file lies in it, and m_secrets has to outlast m_api, which is
    // built on it.
    QTemporaryDir m_dir;
    FakeCloud m_cloud;
    std::unique_ptr<FileSecureStore> m_secrets;
    std::unique_ptr<ApiService> m_api;
    int m_unauthorized = 0;

    // The key must be the one the client reads its session token from; tokenRules would otherwise
    // see no Authorization header.
    void storeToken(const QString& token) { m_secrets->write("auth_token", token); }

private Q_SLOTS:
    // The service is started once for the whole class; between tests it is only reset.
    void initTestCase() { QVERIFY(m_cloud.start()); }

    void init() {
        QVERIFY(m_cloud.reset());
        // Removed before the store is constructed, so that a token from the previous row cannot be
        // picked up. The result is ignored because the file need not exist yet.
        QFile::remove(m_dir.filePath("secrets.json"));
        m_secrets = std::make_unique<FileSecureStore>(m_dir.filePath("secrets.json"));
        m_api = std::make_unique<ApiService>(*m_secrets);
        m_unauthorized = 0;
        // The callback only counts. It does not clear the stored token, so a test sees how often a
        // sign-out was asked for without the effects of one.
        m_api->setUnauthorizedCallback([this] { ++m_unauthorized; });
    }
    void cleanup() {
        // Whatever the fake noted as a problem fails the test here, even when all assertions in
        // its body have passed.
        const QStringList problems = m_cloud.problems();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        // The client goes before the next init() replaces the store it refers to.
        m_api.reset();
    }

    void jwtExpiry_data() {
        QTest::addColumn<QString>("token");
        QTest::addColumn<qint64>("expiry"); // seconds since the epoch; -1: none
        // JWT segments are base64url without trailing "=", which is the form this helper produces.
        const auto enc = [](const QByteArray& b) {
            return QString::fromLatin1(
                b.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
        };
        QTest::newRow("integer exp") << FakeCloud::jwt({{"exp", 1700000000}}) << qint64(1700000000);
        // The fraction is dropped, not rounded: 1700000000.9 has to give 1700000000, where
        // rounding would give 1700000001.
        QTest::newRow("fraction truncated") << FakeCloud::jwt({{"exp", 1700000000.9}}) << qint64(1700000000);
        QTest::newRow("padding kept")
            << "h." + QString::fromLatin1(QByteArray(R"({"exp":5})").toBase64()) + ".s" << qint64(5);
        // The signature segment may be missing altogether, since only the payload is needed to
        // read the expiry.
        QTest::newRow("two parts") << "h." + enc(R"({"exp":7})") << qint64(7);
        QTest::newRow("no exp") << FakeCloud::jwt({{"sub", "x"}}) << qint64(-1);
        // A number inside a JSON string is not converted; the token counts as having no expiry.
        QTest::newRow("exp as text") << FakeCloud::jwt({{"exp", "1700000000"}}) << qint64(-1);
        QTest::newRow("one part") << "opaque-token" << qint64(-1);
        QTest::newRow("not base64") << "h.!!!.s" << qint64(-1);
        QTest::newRow("not json") << "h." + enc("exp=5") + ".s" << qint64(-1);
        QTest::newRow("array payload") << "h." + enc("[5]") + ".s" << qint64(-1);
        // The exp member is fine by itself, but one invalid byte elsewhere makes the whole payload
        // unreadable, so no expiry comes out.
        QTest::newRow("bad utf-8") << "h." + enc("{\"exp\":5,\"n\":\"\xff\"}") + ".s" << qint64(-1);
    }
    void jwtExpiry() {
        QFETCH(QString, token);
        QFETCH(qint64, expiry);
        const auto utc = jwt::expiryUtc(token);
        // The rows use a negative number for "none", so the sign alone says whether a value must
        // be present.
        QCOMPARE(utc.has_value(), expiry >= 0);
        if (utc) {
            QCOMPARE(utc->toSecsSinceEpoch(), expiry);
            // The two functions name the same instant in different forms: expiryUtc() is compared
            // by its seconds, while _jwtExpiry() must come back in local time.
            QCOMPARE(jwt::_jwtExpiry(token)->timeSpec(), Qt::LocalTime);
            // The boundary is strict. For exp 5 the token is expired at second 6 but still good at
            // second 5 itself.
            QVERIFY(jwt::_isTokenExpired(token, QDateTime::fromSecsSinceEpoch(expiry + 1, Qt::UTC)));
            QVERIFY(!jwt::_isTokenExpired(token, QDateTime::fromSecsSinceEpoch(expiry, Qt::UTC)));
        } else {
            // A token without a readable expiry never counts as expired, which is why the client
            // can send opaque tokens as they are.
            QVERIFY(!jwt::_isTokenExpired(token));
        }
    }

    // Rows with ok set to false fill id and anonymous with placeholders, which authUserFromJson()
    // does not compare because there is no user to look at.
    void authUserFromJson_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("anonymous");
        QTest::newRow("full")
            << QByteArray(R"({"id":"u1","email":"a@b.c","is_anonymous":false,"storage_used":1.5,)"
                          R"("display_name":"A","sent_count":2,"received_count":0,"isAdmin":false})")
            << true << "u1" << false;
        // A numeric id is accepted and turned into text, so 42 becomes "42".
        QTest::newRow("numeric id") << QByteArray(R"({"id":42})") << true << "42" << false;
        QTest::newRow("anonymous") << QByteArray(R"({"id":"g","is_anonymous":true})") << true << "g" << true;
        // Only a JSON true makes a guest. The text "true" leaves the flag false, yet it does not
        // refuse the user, unlike the mistyped fields further down.
        QTest::newRow("anonymous as text")
            << QByteArray(R"({"id":"g","is_anonymous":"true"})") << true << "g" << false;
        QTest::newRow("nulls pass") << QByteArray(R"({"id":"u","email":null,"name":null})") << true << "u"
                                    << false;
        // No field is mandatory: an empty object still yields a user, with an empty id.
        QTest::newRow("empty") << QByteArray("{}") << true << "" << false;
        QTest::newRow("email a number") << QByteArray(R"({"id":"u","email":5})") << false << "" << false;
        // Counts must be whole numbers, so 2.5 refuses the entire user, while storage_used in the
        // first row may hold 1.5.
        QTest::newRow("count a float")
            << QByteArray(R"({"id":"u","sent_count":2.5})") << false << "" << false;
        QTest::newRow("storage as text")
            << QByteArray(R"({"id":"u","storageUsed":"5"})") << false << "" << false;
        QTest::newRow("name a list") << QByteArray(R"({"id":"u","display_name":[]})") << false << "" << false;
        QTest::newRow("not an object") << QByteArray(R"(["u"])") << false << "" << false;
    }
    void authUserFromJson() {
        QFETCH(QByteArray, json);
        QFETCH(bool, ok);
        QFETCH(QString, id);
        QFETCH(bool, anonymous);
        const auto user = AuthUser::fromJson(CloudJson::parse(json.toStdString()));
        QCOMPARE(user.has_value(), ok);
        if (user) {
            QCOMPARE(user->id, id);
            QCOMPARE(user->isAnonymous, anonymous);
        }
    }

    // What the request interceptor does with the stored token.
    void tokenRules_data() {
        QTest::addColumn<QString>("token");
        QTest::addColumn<bool>("skipAuth");
        QTest::addColumn<bool>("sent");        // the request reaches the service
        QTest::addColumn<QString>("header");   // Authorization as received; empty: none
        QTest::addColumn<int>("unauthorized"); // sign-outs asked for
        const QString valid = FakeCloud::tokenExpiringIn(3600);
        // Expired one second ago, so the row does not depend on a token running out during the
        // test.
        const QString expired = FakeCloud::tokenExpiringIn(-1);
        QTest::newRow("valid token attached") << valid << false << true << "Bearer " + valid << 0;
        QTest::newRow("expired never sent") << expired << false << false << "" << 1;
        // The expected header comes from a second jwt() call, so this row relies on equal claims
        // giving equal text.
        QTest::newRow("no exp sent as is") << FakeCloud::jwt({{"sub", "x"}}) << false << true
                                           << "Bearer " + FakeCloud::jwt({{"sub", "x"}}) << 0;
        QTest::newRow("opaque sent as is") << "opaque" << false << true << "Bearer opaque" << 0;
        QTest::newRow("skipAuth gets none") << valid << true << true << "" << 0;
        // skipAuth also bypasses the expiry check: the request goes out without a header and no
        // sign-out is asked for.
        QTest::newRow("skipAuth with expired") << expired << true << true << "" << 0;
        QTest::newRow("no token") << "" << false << true << "" << 0;
    }
    void tokenRules() {
        QFETCH(QString, token);
        QFETCH(bool, skipAuth);
        QFETCH(bool, sent);
        QFETCH(QString, header);
        QFETCH(int, unauthorized);
        if (!token.isEmpty()) storeToken(token);
        // A rule is set only when the request should arrive; for the expired token the service is
        // told to expect nothing.
        if (sent) {
            QJsonObject r = FakeCloud::rule("GET", "/api/data", 200, QJsonObject{{"ok", true}});
            // An empty header column becomes JSON null, the fake's way of demanding that no
            // Authorization header is present.
            r.insert("require", QJsonObject{{"auth", header.isEmpty() ? QJsonValue() : QJsonValue(header)}});
            QVERIFY(m_cloud.expect(r));
        }
        Answer a;
        m_api->client()->send(get("/api/data", skipAuth ? QVariantMap{{"skipAuth", true}} : QVariantMap{}),
                              a.callback());
        QVERIFY(a.wait());
        // A request stopped inside the client still ends in its callback, with a 401 that looks
        // like one from the service. Only the request count below tells the two apart.
        QCOMPARE(a.status(), sent ? 200 : 401);
        QCOMPARE(a.result->ok(), sent);
        if (!sent) QCOMPARE(a.result->error->kind, CloudErrorKind::badResponse);
        QCOMPARE(m_cloud.count("/api/data"), sent ? 1 : 0);
        QCOMPARE(m_unauthorized, unauthorized);
    }

    // Two requests answered 401 at the same time share one session check and are retried once each.
    void concurrent401SharesOneSessionCheck() {
        const QString token = FakeCloud::tokenExpiringIn(3600);
        storeToken(token);
        // Rules for the same path are used up in order: the first two /api/data requests get 401,
        // the next two 200. The delay on the 401s lets both requests be under way together, and
        // the delay on the check keeps it running while the second 401 comes in.
        QVERIFY(m_cloud.expect(QJsonArray{
            FakeCloud::responding(
                FakeCloud::rule("GET", "/api/data", 401, QJsonObject{{"error", "stale"}}, 2), "delay", 0.3),
            FakeCloud::responding(
                FakeCloud::rule("GET", "/api/auth/me", 200, QJsonObject{{"user", QJsonObject{}}}), "delay",
                0.3),
            FakeCloud::rule("GET", "/api/data", 200, QJsonObject{{"n", 1}}, 2),
        }));
        Answer a, b;
        m_api->client()->send(get("/api/data"), a.callback());
        m_api->client()->send(get("/api/data"), b.callback());
        QVERIFY(a.wait());
        QVERIFY(b.wait());
        QCOMPARE(a.status(), 200);
        QCOMPARE(b.status(), 200);
        QCOMPARE(m_cloud.count("/api/auth/me"), 1);
        // Two first attempts plus one retry each make four.
        QCOMPARE(m_cloud.count("/api/data"), 4);
        for (const QJsonObject& r : m_cloud.requests())
            QCOMPARE(r.value("auth").toString(), "Bearer " + token); // the check and retries carry it too
        QCOMPARE(m_unauthorized, 0);
        QVERIFY(!m_api->isSessionCheckRunning());
    }

    // The session check's answer decides between a retry and a sign-out.
    void sessionCheckOutcome_data() {
        QTest::addColumn<QJsonObject>("me");  // the check's rule; empty: not asked
        QTest::addColumn<int>("retryStatus"); // 0: no retry expected
        QTest::addColumn<bool>("skip401Handling");
        QTest::addColumn<int>("finalStatus");
        QTest::addColumn<int>("unauthorized");
        // An empty object stands for "no rule for the check"; sessionCheckOutcome() tests it with
        // isEmpty().
        const QJsonObject none;
        QTest::newRow("403: signed out")
            << FakeCloud::rule("GET", "/api/auth/me", 403) << 0 << false << 401 << 1;
        QTest::newRow("401: signed out")
            << FakeCloud::rule("GET", "/api/auth/me", 401) << 0 << false << 401 << 1;
        // Qt sends a request again when the connection closes before any answer: every try dropped.
        QTest::newRow("no answer: signed out")
            << FakeCloud::responding(FakeCloud::rule("GET", "/api/auth/me", 200, {}, -1), "drop", true) << 0
            << false << 401 << 1;
        // A 503 says nothing about the session, so it is not treated as a refusal: the request is
        // retried and the user stays signed in.
        QTest::newRow("503: retried")
            << FakeCloud::rule("GET", "/api/auth/me", 503) << 200 << false << 200 << 0;
        QTest::newRow("200, retry succeeds")
            << FakeCloud::rule("GET", "/api/auth/me", 200) << 200 << false << 200 << 0;
        // The check accepted the session but the retry was refused again. There is no second
        // round; the user is signed out.
        QTest::newRow("200, retry 401 again")
            << FakeCloud::rule("GET", "/api/auth/me", 200) << 401 << false << 401 << 1;
        // The caller gets the original 401, not the 500 of the retry, and a failing retry of this
        // sort is no ground for a sign-out.
        QTest::newRow("200, retry 500: first error")
            << FakeCloud::rule("GET", "/api/auth/me", 200) << 500 << false << 401 << 0;
        QTest::newRow("flagged: passed on") << none << 0 << true << 401 << 0;
    }
    void sessionCheckOutcome() {
        QFETCH(QJsonObject, me);
        QFETCH(int, retryStatus);
        QFETCH(bool, skip401Handling);
        QFETCH(int, finalStatus);
        QFETCH(int, unauthorized);
        storeToken(FakeCloud::tokenExpiringIn(3600));
        // The order follows the traffic: first attempt, session check, retry. The last two are
        // added only where the row expects them.
        QJsonArray rules{FakeCloud::rule("GET", "/api/data", 401)};
        if (!me.isEmpty()) rules.append(me);
        if (retryStatus)
            rules.append(FakeCloud::rule("GET", "/api/data", retryStatus, QJsonObject{{"n", 2}}));
        QVERIFY(m_cloud.expect(rules));
        Answer a;
        m_api->client()->send(
            get("/api/data", skip401Handling ? QVariantMap{{"__skip401Handling", true}} : QVariantMap{}),
            a.callback());
        QVERIFY(a.wait());
        QCOMPARE(a.status(), finalStatus);
        // The dropped row has times set to -1 because Qt may repeat the check, so only a lower
        // bound can be tested. An empty rule yields 0 here and falls to the exact comparison,
        // which then wants no check at all.
        if (me.value("times").toInt() < 0)
            QVERIFY(m_cloud.count("/api/auth/me") >= 1);
        else
            QCOMPARE(m_cloud.count("/api/auth/me"), me.isEmpty() ? 0 : 1);
        QCOMPARE(m_cloud.count("/api/data"), retryStatus ? 2 : 1);
        // Index 1 is the retry, which must be sent with the token again and not as a bare copy.
        if (retryStatus)
            QVERIFY(m_cloud.requests("/api/data").at(1).value("auth").toString().startsWith("Bearer "));
        QCOMPARE(m_unauthorized, unauthorized);
    }

    void getTransferAndRequestDownload() {
        const QString token = FakeCloud::tokenExpiringIn(-10); // expired: these calls attach it anyway
        storeToken(token);
        QJsonObject lookup =
            FakeCloud::rule("GET", "/api/transfer/AB%2FCD", 404, QJsonObject{{"error", "nope"}});
        lookup.insert("require", QJsonObject{{"auth", "Bearer " + token}});
        QJsonObject ask = FakeCloud::rule("POST", "/api/transfer/MANGO-1/download", 200,
                                          QJsonObject{{"downloadUrl", "https://x/y"}});
        // The body leaves out what the caller left empty: this call has no password, so the key
        // must be absent rather than blank. The MANGO-2 rule tests the reverse with deviceName.
        ask.insert("require", QJsonObject{{"json", QJsonObject{{"deviceName", "PC (Desk)"}}},
                                          {"absent", QJsonArray{"password"}},
                                          {"auth", "Bearer " + token}});
        QJsonObject refused =
            FakeCloud::rule("POST", "/api/transfer/MANGO-2/download", 401, QJsonObject{{"message", "Wrong"}});
        refused.insert("require", QJsonObject{{"json", QJsonObject{{"password", "pw"}}},
                                              {"absent", QJsonArray{"deviceName"}}});
        QVERIFY(m_cloud.expect(QJsonArray{lookup, ask, refused}));

        Answer a;
        m_api->getTransfer("AB/CD", a.callback()); // one path segment, whatever the code holds
        QVERIFY(a.wait());
        // A lookup hands a 404 over as a response, so ok() is true and the caller has to look at
        // the status. The 401 for the download below arrives as an error instead.
        QVERIFY(a.result->ok());
        QCOMPARE(a.status(), 404);

        Answer b;
        m_api->requestDownload("MANGO-1", "PC (Desk)", "", b.callback());
        QVERIFY(b.wait());
        QVERIFY(b.result->ok());

        Answer c;
        m_api->requestDownload("MANGO-2", "", "pw", c.callback());
        QVERIFY(c.wait());
        QVERIFY(!c.result->ok());
        QCOMPARE(c.status(), 401);
        QCOMPARE(m_cloud.count("/api/auth/me"), 0); // flagged: no session check, no sign-out
        QCOMPARE(m_unauthorized, 0);
    }

    void timeoutsAndLimits() {
        // Starts from the service's own options and tightens two limits, so the address and
        // certificate settings stay those of the real client.
        CloudClientOptions options = ApiService::defaultClientOptions();
        options.receiveTimeoutMs = 300;
        options.maxBodyBytes = 1000;
        CloudHttpClient client(options);
        // Each rule oversteps one limit: an answer held back 1.5 s against a 300 ms timeout, and
        // 5000 bytes against a maximum of 1000.
        QVERIFY(m_cloud.expect(QJsonArray{
            FakeCloud::responding(FakeCloud::rule("GET", "/slow", 200, QJsonObject{}), "delay", 1.5),
            FakeCloud::responding(FakeCloud::rule("GET", "/big", 200), "bytes", 5000),
        }));
        Answer slow, big, closed;
        client.dispatch(get("/slow"), slow.callback());
        client.dispatch(get("/big"), big.callback());
        CloudRequest nowhere = get("https://127.0.0.1:1/x"); // nothing listens on port 1
        client.dispatch(nowhere, closed.callback());
        QVERIFY(slow.wait());
        QVERIFY(big.wait());
        QVERIFY(closed.wait());
        QCOMPARE(slow.result->error->kind, CloudErrorKind::receiveTimeout);
        QVERIFY(slow.result->error->isNetworkFailure());
        // An oversized body has no kind of its own and is reported as unknown, so it cannot be
        // told from other unknown failures by kind.
        QCOMPARE(big.result->error->kind, CloudErrorKind::unknown);
        QCOMPARE(closed.result->error->kind, CloudErrorKind::connectionError);
        // The client gives up after about 0.3 s, and 1.5 s more takes the test past the moment the
        // fake answers. That keeps the late write inside this test and out of the next reset.
        QTest::qWait(1500); // the slow answer arrives at a closed connection
    }

    void untrustedServerRefused() {
        qputenv("LUMARO_CLOUD_CA_FILE", "");
        // Built after the variable has changed, so that the client does not get the fake's CA from
        // it.
        CloudHttpClient client(ApiService::defaultClientOptions());
        Answer a;
        client.dispatch(get("/api/data"), a.callback());
        QVERIFY(a.wait());
        // The variable belongs to the whole process. It is put back ahead of the checks on the
        // result, because a failing QVERIFY or QCOMPARE leaves the function at once.
        qputenv("LUMARO_CLOUD_CA_FILE", m_cloud.caFile().toUtf8());
        QVERIFY(!a.result->ok());
        QCOMPARE(a.result->error->kind, CloudErrorKind::badCertificate);
        // The connection is refused during the TLS handshake, so the service must not have seen a
        // request.
        QCOMPARE(m_cloud.count("/api/data"), 0);
    }
};

// Runs on a QCoreApplication, which gives the network code its event loop without needing a
// display. The .moc include has to follow, because a Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TestApiService)
#include "tst_api_service.moc"
