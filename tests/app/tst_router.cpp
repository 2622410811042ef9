/*
 * Pins down how locations become screens: which paths are redirected, which view, tab and
 * parameters a match carries, and how the router object moves between them. resolve() applies the
 * redirects for a given initialising state and then reports the match, while match() looks up a
 * path without redirecting. The later tests drive an AppRouter instance, where the end of
 * initialisation re-evaluates the current location and back() falls back to home.
 */
#include "app/router/app_router.h"

#include <QSignalSpy>
#include <QTest>

using namespace lumaro;

class TestRouter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Several paths appear twice because the initialising flag decides their fate: /receive stays
    // on tab 1 while it is set and turns into /home, tab 0, once it is cleared. A tab of -1 marks
    // a result outside the shell.
    void resolve_data() {
        QTest::addColumn<QString>("location");
        QTest::addColumn<bool>("initializing");
        QTest::addColumn<QString>("finalLocation");
        QTest::addColumn<QString>("view");
        QTest::addColumn<int>("tab");
        QTest::newRow("home") << "/home" << false << "/home"
                              << "shell" << 0;
        QTest::newRow("dashboard") << "/dashboard" << false << "/dashboard"
                                   << "shell" << 1;
        QTest::newRow("settings") << "/settings" << false << "/settings"
                                  << "shell" << 2;
        QTest::newRow("receive while initialising") << "/receive" << true << "/receive"
                                                    << "shell" << 1;
        QTest::newRow("receive after") << "/receive" << false << "/home"
                                       << "shell" << 0;
        QTest::newRow("onboarding") << "/onboarding" << false << "/home"
                                    << "shell" << 0;
        // Without the redirect this path has no screen of its own, so the location is kept but the
        // view is notFound.
        QTest::newRow("onboarding while initialising") << "/onboarding" << true << "/onboarding"
                                                       << "notFound" << -1;
        QTest::newRow("transfer-code") << "/transfer-code" << false << "/home"
                                       << "shell" << 0;
        QTest::newRow("transfer-code while initialising") << "/transfer-code" << true << "/transfer-code"
                                                          << "transferCode" << -1;
        QTest::newRow("recipient") << "/recipient/AB12" << false << "/home"
                                   << "shell" << 0;
        // The redirect goes by prefix, so extra segments after the code still lead home.
        QTest::newRow("recipient deeper") << "/recipient/AB12/x" << false << "/home"
                                          << "shell" << 0;
        QTest::newRow("room") << "/room/XYZ" << false << "/home"
                              << "shell" << 0;
        // The prefix includes its trailing slash: neither /recipients nor a bare /recipient is
        // redirected, and both end as notFound.
        QTest::newRow("recipient without slash") << "/recipients" << false << "/recipients"
                                                 << "notFound" << -1;
        QTest::newRow("bare recipient") << "/recipient" << false << "/recipient"
                                        << "notFound" << -1;
        // The redirect compares the path without its query, and the query does not survive into
        // the new location.
        QTest::newRow("query ignored by redirect") << "/receive?x=1" << false << "/home"
                                                   << "shell" << 0;
        QTest::newRow("local-mode") << "/local-mode" << false << "/local-mode"
                                    << "localMode" << -1;
        QTest::newRow("unknown") << "/nowhere" << false << "/nowhere"
                                 << "notFound" << -1;
    }
    void resolve() {
        QFETCH(QString, location);
        QFETCH(bool, initializing);
        QFETCH(QString, finalLocation);
        QFETCH(QString, view);
        QFETCH(int, tab);
        const RouteMatch m = AppRouter::resolve(location, initializing);
        QCOMPARE(m.location, finalLocation);
        QCOMPARE(m.view, view);
        QCOMPARE(m.shellTab, tab);
        // A redirect to a known screen counts as found; just the rows expecting notFound expect
        // false here.
        QCOMPARE(m.found, view != "notFound");
    }

    // Uses match() because resolve() would send /room/ paths home once initialisation is over. The
    // parameter arrives percent-decoded, so AB%20CD is read as "AB CD".
    void pathParametersAndFrames() {
        const RouteMatch m = AppRouter::match("/room/AB%20CD");
        QVERIFY(m.found);
        QCOMPARE(m.params.value("code").toString(), QString("AB CD"));
        QVERIFY(!m.framed); // the cloud screens have their own title bar
        QVERIFY(!AppRouter::match("/splash").framed);
        QVERIFY(!AppRouter::match("/local-mode").framed);
        QVERIFY(AppRouter::match("/local-complete").framed);
        QVERIFY(AppRouter::match("/zzz").framed);   // the error page is framed
        QVERIFY(!AppRouter::match("/room/").found); // an empty parameter matches nothing
    }

    // The developer switch opens exactly the cloud receive routes, and only when it is "1".
    void devSwitchLiftsOnlyTheCloudRedirects_data() {
        // The /receive and /onboarding rows keep their redirect even with the value 1, which
        // guards against the switch turning off all redirects at once.
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("finalLocation");
        QTest::newRow("recipient") << QByteArray("1") << "/recipient/AB12"
                                   << "/recipient/AB12";
        QTest::newRow("room") << QByteArray("1") << "/room/R1"
                              << "/room/R1";
        QTest::newRow("transfer-code") << QByteArray("1") << "/transfer-code"
                                       << "/transfer-code";
        QTest::newRow("receive still home") << QByteArray("1") << "/receive"
                                            << "/home";
        QTest::newRow("onboarding still home") << QByteArray("1") << "/onboarding"
                                               << "/home";
        QTest::newRow("other value") << QByteArray("yes") << "/recipient/AB12"
                                     << "/home";
        QTest::newRow("zero") << QByteArray("0") << "/room/R1"
                              << "/home";
    }
    void devSwitchLiftsOnlyTheCloudRedirects() {
        QFETCH(QByteArray, value);
        QFETCH(QString, location);
        QFETCH(QString, finalLocation);
        // The variable has to be set before resolve() and must take effect on that very call,
        // since the rows change its value within one process.
        qputenv("LUMARO_DEV_ROUTES", value);
        const RouteMatch m = AppRouter::resolve(location, false);
        // Cleared before the comparisons, because a failing QCOMPARE leaves the function early and
        // would let the switch leak into the following rows and tests.
        qunsetenv("LUMARO_DEV_ROUTES");
        QCOMPARE(m.location, finalLocation);
        // Rows that end at /home have no cloud page to check, so this applies just to the lifted
        // redirects.
        if (finalLocation != "/home") QVERIFY(m.page().contains("/cloud/"));
    }

    void initialLocation() {
        QCOMPARE(AppRouter::initialLocation("/"), QString("/splash"));
        QCOMPARE(AppRouter::initialLocation("/settings"), QString("/settings"));
        AppRouter router;
        // A fresh router already stands on the splash location, and that first entry cannot be
        // popped.
        QCOMPARE(router.location(), QString("/splash"));
        QVERIFY(!router.canPop());
    }

    void refreshRedirectsWhenInitialisationEnds() {
        AppRouter router;
        router.go("/receive");
        QCOMPARE(router.current().shellTab, 1);
        // The spy is created after go(), so it counts just the changes that follow. Ending
        // initialisation must signal once, although the redirect alters location and tab together.
        QSignalSpy changed(&router, &AppRouter::currentChanged);
        router.setInitializing(false);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(router.location(), QString("/home"));
        QCOMPARE(router.current().shellTab, 0);
        // /home resolves to itself, so a second evaluation must stay silent; listeners would
        // otherwise be told of a change that did not happen.
        router.refresh(); // nothing left to redirect
        QCOMPARE(changed.count(), 1);
    }

    void backFromFramedPage() {
        AppRouter router;
        router.setInitializing(false);
        // The second argument travels with the location as extra data and is readable from
        // current() after the move.
        router.go("/local-complete", {{"deviceName", "X"}});
        QCOMPARE(router.current().extra.value("deviceName").toString(), QString("X"));
        router.back(); // nothing to pop: home
        QCOMPARE(router.location(), QString("/home"));
        // Unlike go(), push() keeps /home underneath, so this time back() has an entry to return
        // to. Both paths through back() end at /home, which is why canPop() is checked in between.
        router.push("/receive-only");
        QVERIFY(router.canPop());
        router.back();
        QCOMPARE(router.location(), QString("/home"));
        // With one entry left pop() refuses and returns false; the fallback to home belongs to
        // back() alone.
        QVERIFY(!router.pop());
    }
};

// Routing needs no window, so a core application without GUI support is enough to run these tests.
QTEST_GUILESS_MAIN(TestRouter)
#include "tst_router.moc"
