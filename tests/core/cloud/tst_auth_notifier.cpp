// The account against the fake cloud service and the fake OAuth provider. The user's browser is a
// small HTTP client that opens the authorization address and follows the provider's redirect to
// the loopback listener, so the whole authorization-code flow with PKCE runs for real.
#include "core/cloud/api_service.h"
#include "core/cloud/auth_notifier.h"
#include "core/cloud/google_oauth_sign_in.h"
#include "core/cloud/jwt.h"
#include "core/history/history_notifier.h"
#include "core/storage/preference_store.h"
#include "core/storage/secure_store.h"
#include "fake_cloud.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace lumaro;
using lumaro::test::FakeCloud;

namespace {

// The same text appears as the aud claim of kIdToken; change both together, so that the token
// stays made out to the client that asks for it.
const QString kClient = "test-client.apps";
const QString kIdToken = FakeCloud::jwt({{"email", "ada@example.com"}, {"aud", "test-client.apps"}});
// Handed out by authorizeRule(), expected in the secret store after a sign-in, and accepted by
// refreshRule() by default.
const QString kRefresh = "1//refresh-token";

// The tokens are set on this rule although the browser never sees them: the fake hands them out in
// the token step that follows. An empty idToken leaves the key out, which produces a sign-in
// without an ID token.
QJsonObject authorizeRule(const QString& outcome = "approve", const QString& idToken = kIdToken) {
    QJsonObject r{{"method", "GET"},     {"path", "/oauth/authorize"}, {"special", "authorize"},
                  {"clientId", kClient}, {"outcome", outcome},         {"refreshToken", kRefresh}};
    if (!idToken.isEmpty()) r.insert("idToken", idToken);
    return r;
}
// Carries no tokens itself, so it is only useful after an authorizeRule() that supplies them.
QJsonObject tokenRule() {
    return {{"method", "POST"}, {"path", "/oauth/token"}, {"special", "token"}};
}
// Answers a renewal, which has no authorization page before it, so the ID token is given here. The
// refresh value is the one the provider accepts; passing anything but the stored token makes the
// renewal fail.
QJsonObject refreshRule(const QString& idToken = kIdToken, const QString& refresh = kRefresh) {
    return {{"method", "POST"},
            {"path", "/oauth/token"},
            {"special", "token"},
            {"refreshToken", refresh},
            {"idToken", idToken}};
}
// The app's own service trading an ID token for a session. The require part is added only when
// given, so that most rows do not restrict the request.
QJsonObject googleRule(int status, const QJsonObject& body, const QJsonObject& require = {}) {
    QJsonObject r = FakeCloud::rule("POST", "/api/auth/google", status, body);
    if (!require.isEmpty()) r.insert("require", require);
    return r;
}
QJsonObject userJson(const QString& id, bool anonymous = false, const QString& email = "ada@example.com") {
    return {{"id", id}, {"email", email}, {"is_anonymous", anonymous}};
}
// Codes have the form P<page>-<index>, so the final list shows which page an item came from and in
// what order pages were merged. A count of 0 gives an empty page.
QJsonObject historyPage(int page, int count, int totalPages) {
    QJsonArray transfers;
    for (int i = 0; i < count; ++i)
        transfers.append(QJsonObject{{"code", QString("P%1-%2").arg(page).arg(i)},
                                     {"fileName", QString("f%1.pdf").arg(i)},
                                     {"fileSize", 2048}});
    QJsonObject r = FakeCloud::rule(
        "GET", "/api/transfer/history", 200,
        QJsonObject{{"transfers", transfers}, {"pagination", QJsonObject{{"totalPages", totalPages}}}});
    // All pages share one path, so the query is what ties a request to its page. The values are
    // strings because that is how they travel in the address.
    r.insert("query", QJsonObject{{"page", QString::number(page)}, {"limit", "100"}});
    return r;
}

} // namespace

// Each test runs against a complete account stack: stores, client, OAuth sign-in, history and the
// notifier that joins them. signIn() drives the whole flow, with openBrowser acting as the user,
// and signedInAs() is the short way to a session for tests about what happens afterwards. The
// members are declared in order of dependence, so that m_auth, which refers to the others, is
// destroyed first.
class TestAuthNotifier : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    FakeCloud m_cloud;
    std::unique_ptr<FileSecureStore> m_secrets;
    std::unique_ptr<PreferenceStore> m_prefs;
    std::unique_ptr<ApiService> m_api;
    std::unique_ptr<GoogleOAuthSignIn> m_google;
    std::unique_ptr<HistoryNotifier> m_history;
    std::unique_ptr<AuthNotifier> m_auth;
    // Read through a lambda whenever the notifier asks, so a test can switch it in the middle of a
    // run.
    bool m_hideHistory = false;
    // Holds every address passed to openBrowser, repeats included, though each address is browsed
    // only once.
    QList<QUrl> m_opened;
    int m_browsed = 0;

    // Signs in through the provider; the service answers `google` to the ID token.
    std::optional<QString> signIn(bool* finished = nullptr) {
        // The outer optional says whether the callback has come, the inner one is its message. An
        // empty inner value means success or a cancelled sign-in, so callers also have to look at
        // isAuthenticated().
        std::optional<std::optional<QString>> result;
        m_auth->signInWithGoogle([&](std::optional<QString> message) { result = message; });
        const bool done = FakeCloud::waitFor([&] { return result.has_value(); }, 30000);
        if (finished) *finished = done;
        // A timeout is turned into a message, because an empty result would pass for a successful
        // sign-in in QVERIFY(!signIn()).
        return done ? *result : std::optional<QString>(QStringLiteral("timed out"));
    }
    // Leaves kRefresh in the secret store as well, which the silent renewal tests build on. The
    // history flag stays set for the rest of the test.
    bool signedInAs(const QString& id, const QString& token) {
        m_hideHistory = true; // these tests are about the session, not the history download
        m_cloud.expect(QJsonArray{authorizeRule(), tokenRule(),
                                  googleRule(200, {{"token", token}, {"user", userJson(id)}})});
        const auto message = signIn();
        return !message && m_auth->isAuthenticated();
    }

private Q_SLOTS:
    void initTestCase() {
        // The provider's addresses below are taken from the running fake, so it has to start
        // first. The variables must be in place before init() builds the sign-in object.
        QVERIFY(m_cloud.start());
        qputenv("LUMARO_OAUTH_CLIENT_ID", kClient.toUtf8());
        qputenv("LUMARO_OAUTH_AUTH_URL", m_cloud.url("/oauth/authorize").toUtf8());
        qputenv("LUMARO_OAUTH_TOKEN_URL", m_cloud.url("/oauth/token").toUtf8());
    }

    void init() {
        QVERIFY(m_cloud.reset());
        QFile::remove(m_dir.filePath("secrets.json"));
        QFile::remove(m_dir.filePath("prefs.json"));
        m_secrets = std::make_unique<FileSecureStore>(m_dir.filePath("secrets.json"));
        m_prefs = std::make_unique<PreferenceStore>(m_dir.filePath("prefs.json"));
        m_api = std::make_unique<ApiService>(*m_secrets);
        GoogleOAuthOptions options;
        // Stands in for opening a browser. The visit is put on the event loop with a zero timer,
        // so openBrowser returns to the sign-in code before the page is fetched and the redirect
        // arrives.
        options.openBrowser = [this](const QUrl& url) {
            // Shown again while open: the user has it already and finishes it once.
            if (!m_opened.contains(url))
                QTimer::singleShot(0, [this, url] { m_browsed = m_cloud.browse(url); });
            // Recorded only after the contains() test above; the other way round, every address
            // would look already open and nothing would be browsed.
            m_opened << url;
            return true;
        };
        m_google = std::make_unique<GoogleOAuthSignIn>(*m_secrets, options);
        m_history = std::make_unique<HistoryNotifier>(*m_secrets, *m_prefs, 0);
        m_hideHistory = false;
        // The notifier gets functions instead of values for the hidden flag and the history, and
        // so sees their current state at each call.
        m_auth = std::make_unique<AuthNotifier>(
            *m_api, m_google.get(),
            AuthSources{[this] { return m_hideHistory; }, [this] { return m_history.get(); }});
        // Ends the initialising state, so tests begin signed out and ready, not in the state
        // initEndsInitialising() looks at.
        m_auth->init();
        m_opened.clear();
        m_browsed = 0;
    }
    void cleanup() {
        const QStringList problems = m_cloud.problems();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        // Taken down from the top: the notifier refers to the history, the sign-in and the client,
        // so it goes before them.
        m_auth.reset();
        m_history.reset();
        m_google.reset();
        m_api.reset();
    }

    void initEndsInitialising() {
        // A separate notifier, since m_auth has already been initialised by init(). It gets
        // neither a Google provider nor sources, which starting up without a session does not
        // need.
        AuthNotifier fresh(*m_api, nullptr);
        QVERIFY(fresh.isInitializing());
        QSignalSpy changed(&fresh, &AuthNotifier::stateChanged);
        fresh.init();
        QVERIFY(!fresh.isInitializing());
        // Even with nothing stored there is one notification, so listeners learn that initialising
        // is over.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(fresh.state(), AuthState::signedOut());
    }

    void signInStoresTheSessionAndFetchesHistory() {
        const QString token = FakeCloud::tokenExpiringIn(7200);
        // Pins down a first sign-in: no guest token in the body and, as JSON null demands, no
        // Authorization header, because no session exists yet.
        QJsonObject google = googleRule(200, {{"token", token}, {"user", userJson("u1")}},
                                        {{"json", QJsonObject{{"idToken", kIdToken}, {"loginOnly", true}}},
                                         {"absent", QJsonArray{"guestToken"}},
                                         {"auth", QJsonValue()}});
        QJsonObject page1 = historyPage(1, 2, 3);
        // The download has to use the token that this very sign-in brought, so it must be in place
        // before the first page is requested.
        page1.insert("require", QJsonObject{{"auth", "Bearer " + token}});
        QVERIFY(m_cloud.expect(QJsonArray{authorizeRule(), tokenRule(), google, page1, historyPage(2, 1, 3),
                                          historyPage(3, 1, 3)}));
        // Attached before signing in, because the sync follows from the sign-in itself and needs
        // no further call.
        QSignalSpy synced(m_auth.get(), &AuthNotifier::historySyncFinished);
        QVERIFY(!signIn());
        QCOMPARE(m_browsed, 200); // the loopback listener answered the browser
        QVERIFY(m_opened.first().toString().startsWith(m_cloud.url("/oauth/authorize")));
        QVERIFY(m_auth->isAuthenticated());
        QVERIFY(!m_auth->isLoading());
        QCOMPARE(m_auth->state().user->id, QString("u1"));
        // Compared in whole seconds against the token's own exp claim, so the notifier's expiry
        // comes from the token and not from the clock.
        QCOMPARE(m_auth->state().tokenExpiry->toSecsSinceEpoch(), jwt::expiryUtc(token)->toSecsSinceEpoch());
        QCOMPARE(m_secrets->read("auth_token"), std::optional<QString>(token));
        QCOMPARE(m_secrets->read(GoogleOAuthSignIn::kRefreshTokenKey), std::optional<QString>(kRefresh));
        QVERIFY(synced.wait(10000));
        // The signal carries the number of pages fetched, not of items: three pages here hold 2 +
        // 1 + 1 = 4 transfers.
        QCOMPARE(synced.first().first().toInt(), 3);
        QTRY_COMPARE(m_history->items().size(), 4);
        QStringList codes;
        for (const TransferItem& t : m_history->items())
            codes << t.transferCodeText();
        QCOMPARE(codes, (QStringList{"P3-0", "P2-0", "P1-0", "P1-1"})); // each page merged on top
        // 2048 bytes are shown in units of 1024, hence 2.0 KB.
        QCOMPARE(m_history->items().last().fileSize, QString("2.0 KB"));
    }

    // A guest's token travels along so the service can merge; the history download stops at the
    // first empty page and never runs while history is hidden.
    void guestSignInAndHistoryRules() {
        m_hideHistory = true;
        const QString guestToken = FakeCloud::tokenExpiringIn(7200, "guest");
        QVERIFY(m_cloud.expect(
            QJsonArray{authorizeRule(), tokenRule(),
                       googleRule(200, {{"token", guestToken}, {"user", userJson("g", true)}})}));
        QVERIFY(!signIn());
        QVERIFY(m_auth->isGuest());
        // A download that must not happen cannot be waited for, so the test allows 200 ms for a
        // wrong one to show up before counting.
        QTest::qWait(200);
        QCOMPARE(m_cloud.count("/api/transfer/history"), 0);

        m_hideHistory = false;
        const QString token = FakeCloud::tokenExpiringIn(7200);
        // The second sign-in starts from the guest session, so the body has to contain that
        // session's token beside the new ID token. Page 2 is empty although the pagination still
        // claims three pages.
        QVERIFY(m_cloud.expect(QJsonArray{authorizeRule(), tokenRule(),
                                          googleRule(200, {{"token", token}, {"user", userJson("u2")}},
                                                     {{"json", QJsonObject{{"idToken", kIdToken},
                                                                           {"guestToken", guestToken},
                                                                           {"loginOnly", true}}}}),
                                          historyPage(1, 1, 3), historyPage(2, 0, 3)}));
        QSignalSpy synced(m_auth.get(), &AuthNotifier::historySyncFinished);
        QVERIFY(!signIn());
        QVERIFY(!m_auth->isGuest());
        QVERIFY(synced.wait(10000));
        // The empty page counts as fetched, so the signal says 2 although only one transfer
        // arrived.
        QCOMPARE(synced.first().first().toInt(), 2); // page 3 is never asked for
    }

    void signInCancelled() {
        // There is no token rule: once the user has declined, there is no code to exchange and the
        // service is not asked.
        QVERIFY(m_cloud.expect(authorizeRule("deny")));
        QSignalSpy changed(m_auth.get(), &AuthNotifier::stateChanged);
        // Cancelling is not a failure. It gives no message, just as a success does, so the checks
        // below have to tell them apart.
        QVERIFY(!signIn());
        QVERIFY(!m_auth->isLoading());
        QVERIFY(!m_auth->state().error);
        QVERIFY(!m_auth->isAuthenticated());
        QCOMPARE(changed.count(), 2); // loading, then not
        QVERIFY(!m_google->isSigningIn());
    }

    void signInFailures_data() {
        QTest::addColumn<QJsonArray>("rules");
        QTest::addColumn<QString>("message");
        const auto flow = [](const QJsonObject& google) {
            return QJsonArray{authorizeRule(), tokenRule(), google};
        };
        // When the answer has both fields, message wins over error: "x" must not appear.
        QTest::newRow("service message")
            << flow(googleRule(401, {{"message", "Account pending approval"}, {"error", "x"}}))
            << "Account pending approval";
        QTest::newRow("service error")
            << flow(googleRule(403, {{"error", "Account disabled"}})) << "Account disabled";
        // A message that is not text is shown as text instead of being dropped, so 42 becomes
        // "42".
        QTest::newRow("message not text") << flow(googleRule(400, {{"message", 42}})) << "42";
        QTest::newRow("nothing said") << flow(googleRule(400, {})) << "Sign in failed";
        // With nothing said, the status picks the wording: a 400 gives the plain sentence, a 502
        // the one that suggests another try.
        QTest::newRow("server failure") << flow(googleRule(502, {})) << "Sign in failed. Please try again.";
        // The status is 200, but sent_count is text, and AuthUser::fromJson() refuses the whole
        // user for it. The token in the same answer must then not be kept either.
        QTest::newRow("user of the wrong shape")
            << flow(
                   googleRule(200, {{"token", "t"}, {"user", QJsonObject{{"id", "u"}, {"sent_count", "2"}}}}))
            << "Sign in failed. Please try again.";
        // The rule is unlimited (-1) because Qt may repeat a request whose connection closes
        // without an answer.
        QTest::newRow("no internet") << flow(FakeCloud::responding(
                                            FakeCloud::rule("POST", "/api/auth/google", 200, {}, -1), "drop",
                                            true))
                                     << "No internet connection. Please check your network and try again.";
        // No rule for the service: without an ID token there is nothing to send it, so the flow
        // ends after the provider's token answer.
        QTest::newRow("no ID token") << QJsonArray{authorizeRule("approve", ""), tokenRule()}
                                     << "Google sign-in failed: no ID token";
    }
    void signInFailures() {
        QFETCH(QJsonArray, rules);
        QFETCH(QString, message);
        QVERIFY(m_cloud.expect(rules));
        // The caller and the state must hold the same text, whichever of the two the interface
        // shows.
        QCOMPARE(signIn(), std::optional<QString>(message));
        QCOMPARE(m_auth->state().error, std::optional<QString>(message));
        QVERIFY(!m_auth->isLoading());
        QVERIFY(!m_auth->isAuthenticated());
        QVERIFY(!m_secrets->read("auth_token"));
    }

    void reAuthSilently_data() {
        QTest::addColumn<QJsonArray>("rules");
        QTest::addColumn<bool>("renewed");
        // Much longer than the 3600 s of the first session, so a renewed expiry is clearly later
        // than the old one.
        const QString fresh = FakeCloud::tokenExpiringIn(90000);
        const auto renewal = [](const QJsonObject& google) {
            QJsonObject g = google;
            // A renewal sends the ID token alone. The loginOnly and guestToken fields belong to an
            // interactive sign-in and must be absent.
            g.insert("require", QJsonObject{{"json", QJsonObject{{"idToken", kIdToken}}},
                                            {"absent", QJsonArray{"loginOnly", "guestToken"}}});
            return QJsonArray{refreshRule(), g};
        };
        QTest::newRow("same user") << renewal(googleRule(200, {{"token", fresh}, {"user", userJson("u1")}}))
                                   << true;
        // The provider may answer for a different account. Its session is discarded, since a
        // silent renewal must not change who is signed in.
        QTest::newRow("another user")
            << renewal(googleRule(200, {{"token", fresh}, {"user", userJson("u9")}})) << false;
        // The id is compared after conversion to text: 7 becomes "7", which is not "u1".
        QTest::newRow("numeric id of another")
            << renewal(googleRule(200, {{"token", fresh}, {"user", QJsonObject{{"id", 7}}}})) << false;
        // The token and the user both fit, but pending alone is enough to reject the answer.
        QTest::newRow("pending") << renewal(googleRule(
                                        200, {{"token", fresh}, {"pending", true}, {"user", userJson("u1")}}))
                                 << false;
        QTest::newRow("no token") << renewal(googleRule(200, {{"user", userJson("u1")}})) << false;
        QTest::newRow("refused") << renewal(googleRule(401, {{"error", "no"}})) << false;
        // The rule accepts only "another" while kRefresh is stored, so the provider refuses and
        // the service is not reached.
        QTest::newRow("grant revoked") << QJsonArray{refreshRule(kIdToken, "another")} << false;
    }
    void reAuthSilently() {
        QFETCH(QJsonArray, rules);
        QFETCH(bool, renewed);
        const QString first = FakeCloud::tokenExpiringIn(3600);
        QVERIFY(signedInAs("u1", first));
        // A snapshot of the entire state, so that a failed renewal can be shown to change nothing
        // at all, its error field included.
        const AuthState before = m_auth->state();
        QVERIFY(m_cloud.expect(rules));
        std::optional<bool> answer;
        m_auth->reAuthSilently([&](bool ok) { answer = ok; });
        QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 20000);
        QCOMPARE(*answer, renewed);
        if (renewed) {
            QVERIFY(*m_secrets->read("auth_token") != first);
            QVERIFY(*m_auth->state().tokenExpiry > *before.tokenExpiry);
        } else {
            QCOMPARE(m_auth->state(), before);
            QCOMPARE(m_secrets->read("auth_token"), std::optional<QString>(first));
        }
        if (QTest::currentDataTag() == QLatin1String("grant revoked"))
            QVERIFY(!m_secrets->read(GoogleOAuthSignIn::kRefreshTokenKey)); // only a new sign-in helps now
    }

    void reAuthNeedsARealSignedInUser() {
        std::optional<bool> answer;
        m_auth->reAuthSilently([&](bool ok) { answer = ok; });
        // No rule is set and nobody is signed in, yet the callback must still come, or a caller
        // waiting for it would hang.
        QTRY_VERIFY(answer.has_value());
        QVERIFY(!*answer); // signed out: nothing asked of anyone
    }

    void refreshProfileAndSignOut() {
        const QString token = FakeCloud::tokenExpiringIn(3600);
        QVERIFY(signedInAs("u1", token));
        QJsonObject me = FakeCloud::rule(
            "GET", "/api/auth/me", 200,
            QJsonObject{
                {"user", QJsonObject{{"id", "u1"}, {"email", "new@example.com"}, {"public_id", "pub-1"}}}});
        me.insert("require", QJsonObject{{"auth", "Bearer " + token}});
        QJsonObject logout = FakeCloud::rule("POST", "/api/auth/logout", 200);
        logout.insert("require", QJsonObject{{"auth", "Bearer " + token}});
        // Two rules for the same path answer in turn: the first refresh gets the new profile, the
        // second a 500.
        QVERIFY(m_cloud.expect(QJsonArray{me, FakeCloud::rule("GET", "/api/auth/me", 500), logout}));

        bool refreshed = false;
        m_auth->refreshProfile([&] { refreshed = true; });
        QTRY_VERIFY(refreshed);
        QCOMPARE(m_auth->state().user->email, QString("new@example.com"));
        const AuthState after = m_auth->state();
        // Cleared before the second call; left at true, QTRY_VERIFY would pass at once without
        // waiting for the answer.
        refreshed = false;
        m_auth->refreshProfile([&] { refreshed = true; });
        QTRY_VERIFY(refreshed);
        QCOMPARE(m_auth->state(), after); // a failing answer changes nothing

        // The checks follow without returning to the event loop, so signing out has to clear state
        // and secrets on the spot and not wait for the service.
        m_auth->signOut();
        QCOMPARE(m_auth->state(), AuthState::signedOut());
        QVERIFY(!m_secrets->read("auth_token"));
        QVERIFY(!m_secrets->read(GoogleOAuthSignIn::kRefreshTokenKey));
        QVERIFY(!m_auth->getToken());
        // The logout request arrives later but must carry the old token, so it has to obtain the
        // token before the store is cleared.
        QTRY_COMPARE(m_cloud.count("/api/auth/logout"), 1);
    }

    // The client's sign-out on an expired session, wired as start-up wires it.
    void expiredTokenSignsOutBeforeSending() {
        // Signing in accepts a token that has already run out; its expiry matters only when the
        // next request is about to be sent.
        QVERIFY(signedInAs("u1", FakeCloud::tokenExpiringIn(-1)));
        // Replaces plain counting with the real reaction: the client finds the expired token,
        // calls back, and the notifier clears the session.
        m_api->setUnauthorizedCallback([this] { m_auth->signOut(); });
        QVERIFY(m_cloud.expect(FakeCloud::rule("POST", "/api/auth/logout", 200)));
        std::optional<CloudResult> result;
        CloudRequest r;
        r.path = "/api/transfer/history";
        m_api->client()->send(r, [&](CloudResult res) { result = res; });
        QTRY_VERIFY(result.has_value());
        QCOMPARE(result->error->status(), 401);
        QVERIFY(!m_auth->isAuthenticated());
        QVERIFY(!m_secrets->read("auth_token"));
        // The logout still goes out with the expired token in play, while the history request that
        // set it off does not.
        QTRY_COMPARE(m_cloud.count("/api/auth/logout"), 1);
        QCOMPARE(m_cloud.count("/api/transfer/history"), 0);
    }

    // Asking again while the provider's page is open shows that page again and both callers
    // get the one result.
    void secondSignInJoinsTheFirst() {
        // Rules for a single flow only: a second authorization or token exchange would find no
        // rule left.
        QVERIFY(m_cloud.expect(QJsonArray{authorizeRule(), tokenRule()}));
        int answers = 0;
        IdentityResult last;
        m_google->signIn([&](IdentityResult r) {
            ++answers;
            last = r;
        });
        m_google->signIn([&](IdentityResult) { ++answers; });
        QTRY_COMPARE_WITH_TIMEOUT(answers, 2, 20000);
        QCOMPARE(last.outcome, IdentityResult::Outcome::account);
        QCOMPARE(last.account->idToken, std::optional<QString>(kIdToken));
        QCOMPARE(last.account->email, QString("ada@example.com"));
        // openBrowser ran twice with the identical address, so the second call reused the running
        // flow; a new one would have a new challenge and state.
        QCOMPARE(m_opened.size(), 2);
        QCOMPARE(m_opened.at(0), m_opened.at(1));
    }

    void pkcePair() {
        const QByteArray verifier = GoogleOAuthSignIn::makeCodeVerifier();
        // 43 is the shortest length PKCE permits, and what 32 bytes give in unpadded base64url:
        // 256 bits at 6 per character, rounded up.
        QCOMPARE(verifier.size(), 43);
        // Each sign-in needs a fresh random verifier, so two calls must not agree.
        QVERIFY(verifier != GoogleOAuthSignIn::makeCodeVerifier());
        // RFC 7636, appendix B.
        QCOMPARE(GoogleOAuthSignIn::codeChallengeOf("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk"),
                 QByteArray("E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"));
    }
};

// No display is needed here either, because openBrowser is replaced by an HTTP client.
QTEST_GUILESS_MAIN(TestAuthNotifier)
#include "tst_auth_notifier.moc"
