// Start-up's cloud steps and the session-expiry banner of the root view, with the state container
// as the application builds it, signed in through the fake OAuth provider and cloud service.
#include "app/app_state.h"
#include "app/startup.h"
#include "app/ui/fonts.h"
#include "core/cloud/download_watcher_service.h"
#include "core/i18n/translator_manager.h"
#include "core/storage/preference_store.h"
#include "core/storage/secure_store.h"
#include "core/util/core_resources.h"

#include "fake_cloud.h"
#include "qml_warning_guard.h"
#include "test_support.h"

#include <QDesktopServices>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Keeps the statically linked QML module in the program; no symbol of it is used here, so the
// linker could drop it and the engine would not find its types.
Q_IMPORT_QML_PLUGIN(LumaroPlugin)

using namespace lumaro;
using lumaro::test::FakeCloud;

namespace {

const QString kClient = "desktop-client";
// Built before main() runs, as it is a global, so FakeCloud::jwt() must work without an
// application object.
const QString kIdToken = FakeCloud::jwt({{"email", "ada@example.com"}});
// The sign-in hands it out and the renewal rules name it again, so both have to use this one
// constant.
const QString kRefresh = "1//r";

} // namespace

// The system browser for this test: follows the provider's page back to the loopback listener.
class Browser : public QObject {
    Q_OBJECT
public:
    explicit Browser(FakeCloud& cloud) : m_cloud(cloud) {}
    int opened = 0;
public Q_SLOTS:
    // Has to stay a slot taking a QUrl: QDesktopServices calls it by the name given to
    // setUrlHandler().
    void open(const QUrl& url) {
        ++opened;
        // Deferred to the event loop, so the code that opened the browser gets control back before
        // the provider's page is followed. The URL is captured by value because the reference is
        // gone by then.
        QTimer::singleShot(0, this, [this, url] { m_cloud.browse(url); });
    }

private:
    FakeCloud& m_cloud;
};

// The test functions share one signed-in state and run in the order they are declared:
// deadSessionSignsOut() needs the session that the banner test leaves behind.
class TestSessionBanner : public QObject {
    Q_OBJECT
    test::IsolatedHome m_home;
    FakeCloud m_cloud;
    // Declared after m_cloud, to which Browser keeps a reference, so that it is destroyed first.
    std::unique_ptr<Browser> m_browser;
    // The store and the state are children of the test object and are deleted by its base class,
    // after the members, m_watcher included, are gone.
    PreferenceStore* m_store = nullptr;
    AppState* m_state = nullptr;
    std::unique_ptr<DownloadWatcherService> m_watcher;

    // Answers for one whole sign-in: the provider's page, the exchange at the token endpoint and
    // the service's own login. kIdToken belongs to the provider; the token passed in is the
    // session token that getToken() later returns and whose expiry the banner watches.
    QJsonArray signInRules(const QString& token, bool anonymous = false) {
        return {
            QJsonObject{{"method", "GET"},
                        {"path", "/oauth/authorize"},
                        {"special", "authorize"},
                        {"clientId", kClient},
                        {"idToken", kIdToken},
                        {"refreshToken", kRefresh}},
            QJsonObject{{"method", "POST"}, {"path", "/oauth/token"}, {"special", "token"}},
            FakeCloud::rule("POST", "/api/auth/google", 200,
                            QJsonObject{{"token", token},
                                        {"user", QJsonObject{{"id", "u1"}, {"is_anonymous", anonymous}}}})};
    }
    // A renewal uses the refresh token and opens no page, so there is no authorize rule. The
    // provider still agrees; it is the service that refuses with 401.
    QJsonArray failedRenewalRules() {
        return {QJsonObject{{"method", "POST"},
                            {"path", "/oauth/token"},
                            {"special", "token"},
                            {"refreshToken", kRefresh},
                            {"idToken", kIdToken}},
                FakeCloud::rule("POST", "/api/auth/google", 401, QJsonObject{{"error", "expired"}})};
    }

private Q_SLOTS:
    void initTestCase() {
        // Qt Quick Controls takes its style when it is first loaded, so it is chosen before any
        // QML.
        QQuickStyle::setStyle("Basic");
        loadBundledFonts();
        initCoreResources();
        TranslatorManager::instance().setLocale(QLocale(QLocale::English));
        QVERIFY(m_cloud.start());
        // The addresses come from the started fake and are set before AppState is built, so the
        // sign-in is pointed at it from the beginning.
        qputenv("LUMARO_OAUTH_CLIENT_ID", kClient.toUtf8());
        qputenv("LUMARO_OAUTH_AUTH_URL", m_cloud.url("/oauth/authorize").toUtf8());
        qputenv("LUMARO_OAUTH_TOKEN_URL", m_cloud.url("/oauth/token").toUtf8());
        m_browser = std::make_unique<Browser>(m_cloud);
        QDesktopServices::setUrlHandler("https", m_browser.get(), "open");
        m_store = new PreferenceStore(m_home.file("prefs.json"), this);
        m_state = new AppState(*m_store, this);
        AppState::setGlobal(m_state);
        m_store->setBool("sec_hideHistory", true); // no history download in these runs
    }
    // QDesktopServices keeps a bare pointer to the handler, so it is removed while Browser is
    // still alive.
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler("https"); }
    // Runs after each test function, so trouble the fake noticed fails the function that caused
    // it.
    void cleanup() {
        const QStringList problems = m_cloud.problems();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // Steps 6 to 8 of start-up.
    void startupConnectsTheCloud() {
        m_watcher = std::make_unique<DownloadWatcherService>(*m_store);
        Startup::connectCloud(*m_state, *m_watcher);
        // The same object and not an equal one: the watcher sends through the client of the API
        // service.
        QCOMPARE(m_watcher->httpClient(), m_state->apiService()->client());
        QVERIFY(m_state->auth()->isInitializing());
        QVERIFY(!m_state->auth()->isAuthenticated());
        QVERIFY(m_state->router()->location() == "/splash");
        m_state->auth()->init(); // as the root view does once it runs
        QVERIFY(!m_state->auth()->isInitializing());
        QCOMPARE(m_state->apiService()->client()->options().baseUrl, QUrl(m_cloud.baseUrl()));
    }

    void guestNeverSeesTheBanner() {
        // One hour is far inside the day in which an ordinary account gets its renewal, so only
        // being a guest explains that no attempt is made.
        QVERIFY(m_cloud.expect(signInRules(FakeCloud::tokenExpiringIn(3600), true)));
        // The outer optional says that the callback has run, the inner one holds an error message;
        // success is an outer value with nothing inside.
        std::optional<std::optional<QString>> done;
        m_state->auth()->signInWithGoogle([&](std::optional<QString> m) { done = m; });
        QTRY_VERIFY_WITH_TIMEOUT(done.has_value(), 20000);
        QVERIFY(!*done);
        QVERIFY(m_state->auth()->isGuest());
        QTest::qWait(200);
        QVERIFY(!m_state->sessionBanner()->isVisible());
        QCOMPARE(m_state->sessionBanner()->attempts(), 0);
    }

    // An expiring session gets one silent renewal; only its failure shows the banner, which
    // starts a sign-in; the new expiry hides it again.
    void failedRenewalShowsTheBannerAndTappingSignsIn() {
        SessionExpiryBanner* banner = m_state->sessionBanner();
        // The banner and the fake live through the whole run, so both counts are compared with
        // their value from before.
        const int before = banner->attempts();
        const int asked = m_cloud.count("/api/auth/google");
        // 23 hours, or 82800 s, is less than a day, so the renewal follows the sign-in at once.
        // Its rules are therefore handed over together with those of the sign-in.
        QJsonArray rules = signInRules(FakeCloud::tokenExpiringIn(23 * 3600));
        for (const auto& r : failedRenewalRules())
            rules.append(r);
        QVERIFY(m_cloud.expect(rules));
        QSignalSpy shown(banner, &SessionExpiryBanner::visibleChanged);
        m_state->auth()->signInWithGoogle();
        QTRY_VERIFY_WITH_TIMEOUT(banner->isVisible(), 20000);
        QCOMPARE(banner->attempts(), before + 1);
        QCOMPARE(m_cloud.count("/api/auth/google"), asked + 2); // the sign-in and one renewal

        // The banner in the root view, drawn over the page without a QML warning.
        test::QmlWarningGuard guard;
        QQmlApplicationEngine engine;
        auto* window = test::showMainWindow(engine);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* item = window->findChild<QQuickItem*>("sessionExpiryBanner");
        QVERIFY(item);
        QTRY_VERIFY(item->isVisible());
        QVERIFY(item->width() > 200 && item->y() == 8);
        // LUMARO_SHOT names an image file to write; unset, no picture is taken.
        if (const QByteArray shot = qgetenv("LUMARO_SHOT"); !shot.isEmpty()) window->grabWindow().save(shot);

        // The root view built again with the same expiry: no second attempt.
        banner->evaluate();
        QTest::qWait(200);
        QCOMPARE(banner->attempts(), before + 1);

        // Set before the click that uses the rules. At 48 hours the new session is outside the
        // renewal window, so the banner goes and no further renewal is asked for.
        QVERIFY(m_cloud.expect(signInRules(FakeCloud::tokenExpiringIn(48 * 3600))));
        // Mouse events on a window take scene coordinates, so the centre is mapped out of the
        // item's own.
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
        QTRY_VERIFY_WITH_TIMEOUT(!banner->isVisible(), 20000);
        QTRY_VERIFY(!item->isVisible());
        QVERIFY(m_state->auth()->isAuthenticated());
        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join('\n')));
    }

    // The client's sign-out, as start-up installed it: a session the service no longer knows.
    void deadSessionSignsOut() {
        QVERIFY(m_state->auth()->isAuthenticated());
        // The request is refused, the check of the account is refused as well, and the logout is
        // accepted.
        QVERIFY(m_cloud.expect(QJsonArray{FakeCloud::rule("GET", "/api/transfer/history", 401),
                                          FakeCloud::rule("GET", "/api/auth/me", 401),
                                          FakeCloud::rule("POST", "/api/auth/logout", 200)}));
        std::optional<CloudResult> result;
        CloudRequest r;
        r.path = "/api/transfer/history";
        m_state->apiService()->client()->send(r, [&](CloudResult res) { result = res; });
        QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), 20000);
        QCOMPARE(result->error->status(), 401);
        QVERIFY(!m_state->auth()->isAuthenticated());
        // The stored token must go too, or the next start would find it again.
        QVERIFY(!SecureStore::instance().read("auth_token"));
        // Polled, because the logout call may reach the fake after the result has been delivered.
        QTRY_COMPARE(m_cloud.count("/api/auth/logout"), 1);
    }

    // A service that renews to tokens which again expire within a day is not asked again at once.
    void renewalsAreSpacedOut() {
        // A banner of its own, so attempts() can be compared with 1 and not with a count from
        // earlier tests.
        SessionExpiryBanner banner(m_state->auth());
        // Half an hour more than the first token: 84600 s against 82800 s. Both are below 86400 s,
        // so the renewed token would qualify for another renewal, yet the two differ and
        // getToken() shows which one is in use.
        const QString renewed = FakeCloud::tokenExpiringIn(23 * 3600 + 1800);
        QJsonArray rules = signInRules(FakeCloud::tokenExpiringIn(23 * 3600));
        rules.append(QJsonObject{{"method", "POST"},
                                 {"path", "/oauth/token"},
                                 {"special", "token"},
                                 {"refreshToken", kRefresh},
                                 {"idToken", kIdToken}});
        rules.append(FakeCloud::rule("POST", "/api/auth/google", 200,
                                     QJsonObject{{"token", renewed}, {"user", QJsonObject{{"id", "u1"}}}}));
        QVERIFY(m_cloud.expect(rules));
        m_state->auth()->signInWithGoogle();
        QTRY_VERIFY_WITH_TIMEOUT(m_state->auth()->getToken() == renewed, 20000);
        QCOMPARE(banner.attempts(), 1);
        // Leaves time for a second attempt, which must not come.
        QTest::qWait(300);
        QCOMPARE(banner.attempts(), 1); // the fake fails the test on a second renewal too
        QVERIFY(!banner.isVisible());
    }
};

QTEST_MAIN(TestSessionBanner)
#include "tst_session_banner.moc"
