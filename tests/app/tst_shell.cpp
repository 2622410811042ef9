/*
 * Exercises the desktop shell's parts one by one, with bare windows and callbacks that count
 * instead of the real main window: what a close request leads to, the close dialog's wording and
 * answers, snack notices, the navigation width and the tray menu. The close tests and the dialog
 * test meet in the answer words "close" and "minimize", which the model returns and the controller
 * accepts. PlatformInfo, WinSnack and WinNavMetrics are process-wide instances, so what one test
 * sets there is still set for the next. The tests that install a tray probe therefore take it out
 * at their end.
 */
#include "app/app_state.h"
#include "app/platform/platform_info.h"
#include "app/shell/shell_services.h"
#include "app/shell/win_nav_metrics.h"
#include "app/shell/win_snack.h"
#include "app/shell/win_tray_service.h"
#include "app/shell/window_close_controller.h"
#include "core/storage/preference_store.h"

#include "test_support.h"

#include <QAction>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>

using namespace lumaro;

class TestShell : public QObject {
    Q_OBJECT
    test::IsolatedHome m_home;

private Q_SLOTS:
    void closeDecision_data() {
        // The first three columns are the situation, the rest what one onWindowClose() must cause.
        // In each row exactly one of hidden, asked and exited is 1, so a close request has a
        // single outcome.
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<bool>("minimize");
        QTest::addColumn<bool>("trayExists");
        QTest::addColumn<int>("hidden");
        QTest::addColumn<int>("asked");
        QTest::addColumn<bool>("askedToMinimize");
        QTest::addColumn<int>("exited");
        QTest::newRow("ask, tray off") << true << false << true << 0 << 1 << false << 0;
        QTest::newRow("ask, tray on") << true << true << true << 0 << 1 << true << 0;
        QTest::newRow("no ask, tray on: hide") << false << true << true << 1 << 0 << false << 0;
        QTest::newRow("no ask, tray off: quit") << false << false << true << 0 << 0 << false << 1;
        // No tray to come back from: the stored choice cannot hide the window for good.
        QTest::newRow("no tray, no ask, tray on: quit") << false << true << false << 0 << 0 << false << 1;
        QTest::newRow("no tray, ask, tray on: not offered") << true << true << false << 0 << 1 << false << 0;
    }
    void closeDecision() {
        QFETCH(bool, confirm);
        QFETCH(bool, minimize);
        QFETCH(bool, trayExists);
        QFETCH(int, hidden);
        QFETCH(int, asked);
        QFETCH(bool, askedToMinimize);
        QFETCH(int, exited);
        // The probe decides whether a tray exists, so a row gives the same result on a machine
        // with or without one.
        PlatformInfo::instance()->setTrayProbe([trayExists] { return trayExists; });
        // The file is named after the row, so no row starts with the preferences another row
        // stored.
        PreferenceStore store(m_home.file(QString("close-%1.json").arg(QTest::currentDataTag())));
        GeneralPrefsNotifier prefs(store, [](bool) {});
        prefs.setConfirmBeforeClose(confirm);
        prefs.setMinimizeToTray(minimize);
        WindowCloseController c(nullptr);
        c.setPrefs(&prefs);
        int exits = 0, quitHooks = 0;
        // Counters stand in for leaving the program, which lets the test go on after a decision to
        // quit.
        c.setExit([&] { ++exits; });
        c.setQuitHook([&] { ++quitHooks; });
        QSignalSpy hiddenSpy(&c, &WindowCloseController::windowHidden);
        QSignalSpy askSpy(&c, &WindowCloseController::confirmRequested);
        c.onWindowClose();
        QCOMPARE(hiddenSpy.count(), hidden);
        QCOMPARE(askSpy.count(), asked);
        QCOMPARE(exits, exited);
        QCOMPARE(quitHooks, exited); // quitting disposes tray and update service first
        // The signal's argument can be read only when the signal was recorded; in the other rows
        // the spy's list is empty.
        if (asked) QCOMPARE(askSpy.first().first().toBool(), askedToMinimize);

        // The dialog's answers.
        c.onDialogResult("cancel");
        // An empty answer counts as cancel: neither may change the number of exits.
        c.onDialogResult("");
        QCOMPARE(exits, exited);
        c.onDialogResult("minimize");
        // The signal is expected in every row, also without a tray and although this controller
        // was given no window.
        QCOMPARE(hiddenSpy.count(), hidden + 1);
        c.onDialogResult("close");
        // Counted from the row's own start: in the two quit rows this is the second exit, in the
        // others the first.
        QCOMPARE(exits, exited + 1);
        // The probe captured this row's value and sits in a shared instance; an empty function
        // removes it for the tests that follow.
        PlatformInfo::instance()->setTrayProbe({});
    }

    void minimiseWithoutTrayKeepsWindowReachable() {
        // The tray went away while the dialog was open: the window goes to the taskbar, not away.
        PlatformInfo::instance()->setTrayProbe([] { return false; });
        QQuickWindow window;
        window.show();
        // The window must really be on screen first, otherwise the later checks of visible,
        // minimized and hidden would say nothing.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        WindowCloseController c(nullptr);
        c.setWindow(&window);
        c.onDialogResult("minimize");
        QVERIFY(window.isVisible());
        // The window system may report the minimized state with a delay, so this polls, while
        // visibility is checked at once.
        QTRY_VERIFY(window.windowStates() & Qt::WindowMinimized);

        PlatformInfo::instance()->setTrayProbe([] { return true; });
        // Brings the window back from the taskbar, so that being invisible afterwards can only
        // come from the second answer.
        window.showNormal();
        c.onDialogResult("minimize");
        QVERIFY(!window.isVisible());
        PlatformInfo::instance()->setTrayProbe({});
    }

    void closeWithoutDialogHostDestroysWindow() {
        PreferenceStore store(m_home.file("nohost.json"));
        GeneralPrefsNotifier prefs(store, [](bool) {});
        WindowCloseController c(nullptr);
        c.setPrefs(&prefs);
        int exits = 0;
        c.setExit([&] { ++exits; });
        // The host reports that no dialog can be shown. A question would then stay unanswered, so
        // the close must go straight to the exit callback without the signal.
        c.setDialogHost([] { return false; });
        QSignalSpy askSpy(&c, &WindowCloseController::confirmRequested);
        c.onWindowClose();
        QCOMPARE(askSpy.count(), 0);
        QCOMPARE(exits, 1);
    }

    void confirmDialogModel() {
        int trayOn = 0, askOff = 0;
        PlatformInfo::instance()->setTrayProbe([] { return true; });
        CloseConfirmModel m;
        m.onMinimizeToTrayOn = [&] { ++trayOn; };
        m.onConfirmBeforeCloseOff = [&] { ++askOff; };
        // Sets how the dialog starts. With a tray present, false offers the minimize row, while
        // true (the second model below) hides the row and minimizes without it.
        m.setMinimizeOnOpen(false);
        QVERIFY(m.showMinimizeRow());
        QCOMPARE(m.title(), QString("Close Lumaro?"));
        QCOMPARE(m.body(), QString("Lumaro will quit completely. Any active transfers will be interrupted."));
        QCOMPARE(m.confirmLabel(), QString("Close"));
        QVERIFY(m.confirmDestructive());
        // Switching the row on stores the preference at once, even if the dialog is then cancelled.
        m.toggleMinimize();
        QCOMPARE(trayOn, 1);
        QCOMPARE(m.title(), QString("Minimize Lumaro?"));
        QCOMPARE(m.body(),
                 QString("Lumaro will minimize to the system tray and keep running in the background."));
        QCOMPARE(m.confirmLabel(), QString("Minimize"));
        m.toggleMinimize(); // back off: only the dialog's choice changes
        QCOMPARE(trayOn, 1);
        m.toggleDontAsk();
        // confirm() returns the word that WindowCloseController::onDialogResult() takes. The row
        // was switched back off, so the answer is "close" although the tray preference has been
        // stored.
        QCOMPARE(m.confirm(), QString("close"));
        QCOMPARE(askOff, 1);

        CloseConfirmModel opened;
        // The same counters go on from 1 and 1, so their unchanged values below prove that this
        // model called neither callback.
        opened.onMinimizeToTrayOn = [&] { ++trayOn; };
        opened.onConfirmBeforeCloseOff = [&] { ++askOff; };
        opened.setMinimizeOnOpen(true);
        QVERIFY(!opened.showMinimizeRow());
        QVERIFY(opened.minimize());
        QCOMPARE(opened.confirm(), QString("minimize"));
        QCOMPARE(askOff, 1); // "don't ask" was not set
        QCOMPARE(trayOn, 1);

        // Without a tray the dialog offers only to close.
        PlatformInfo::instance()->setTrayProbe([] { return false; });
        CloseConfirmModel noTray;
        noTray.setMinimizeOnOpen(false);
        QVERIFY(!noTray.showMinimizeRow());
        PlatformInfo::instance()->setTrayProbe({});
    }

    void snackReplacementAndAction() {
        QQuickWindow window;
        QQuickItem view(window.contentItem());
        auto* snack = WinSnack::instance();
        QSignalSpy dismissSpy(snack, &WinSnack::dismissRequested);
        // The 50 ms run out well inside the 120 ms wait below, but by then the second snack has
        // taken this one's place.
        const int first = snack->show(&view, "one", 50);
        QVERIFY(first != 0);
        const int second = snack->showInfo(&view, "two");
        QVERIFY(second != first);
        QCOMPARE(snack->current().message, QString("two"));
        QCOMPARE(snack->current().durationMs, 4000);
        QCOMPARE(snack->current().icon, QString("info_outline"));
        QTest::qWait(120); // the first snack's timer has no effect on the second
        QCOMPARE(dismissSpy.count(), 0);
        QCOMPARE(snack->current().id, second);
        snack->removed(first); // a stale removal does not clear the current snack
        QCOMPARE(snack->current().id, second);

        QStringList order;
        connect(snack, &WinSnack::dismissRequested, this, [&] { order << "dismiss"; });
        const int withAction =
            snack->show(&view, "Item deleted.", 4000, "", QColor(), "Undo", [&] { order << "action"; });
        snack->triggerAction(withAction);
        // The dismissal has to be requested before the action runs, so that the old snack is on
        // its way out when the action does its work.
        QCOMPARE(order, QStringList({"dismiss", "action"}));
        snack->removed(withAction);
        // Id 0 means that no snack is current; show() returns the same 0 when it refuses a view.
        QCOMPARE(snack->current().id, 0);

        const int ok = snack->showResult(&view, "Sent", true);
        QCOMPARE(snack->current().iconColor, QColor(0xFF10B981));
        QCOMPARE(snack->current().durationMs, 5000);
        snack->removed(ok);
        snack->showResult(&view, "Declined", false);
        QCOMPARE(snack->current().iconColor, QColor(0xFF7D8BA3));
        QCOMPARE(snack->current().durationMs, 4000);
    }

    void snackForAViewThatIsGone() {
        auto* snack = WinSnack::instance();
        // The whole record is compared later, so a refused call may not change the text, the id or
        // anything else of the current snack.
        const SnackData before = snack->current();
        QQuickItem orphan; // in no window
        QCOMPARE(snack->show(&orphan, "late", 4000), 0);
        QCOMPARE(snack->show(nullptr, "late", 4000), 0);
        QCOMPARE(snack->current(), before);
    }

    void navMetrics() {
        auto* m = WinNavMetrics::instance();
        // Reads the starting width of a shared instance, so it holds only as long as nothing in
        // this process has set another width before.
        QCOMPARE(m->width(), 252.0);
        // The badge sits 14 right of the middle of the area beside the navigation: for 1100 the
        // middle is 252 + 848 / 2 = 676, which gives 690.
        QCOMPARE(m->badgeX(1100), (1100 + 252) / 2.0 + 14);
        QSignalSpy spy(m, &WinNavMetrics::widthChanged);
        m->setWidth(252.0);
        QCOMPARE(spy.count(), 0);
        m->setWidth(300);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(m->badgeX(1000), 664.0);
    }

    void trayMenu() {
        WinTrayService tray;
        tray.init();
        tray.init(); // idempotent
        QVERIFY(tray.icon());
        QCOMPARE(tray.icon()->toolTip(), QString("Lumaro"));
        QCOMPARE(tray.showAction()->text(), QString("Open Lumaro"));
        QCOMPARE(tray.quitAction()->text(), QString("Quit"));
        tray.showAction()->trigger(); // no callbacks yet: nothing happens
        int shown = 0, quit = 0;
        tray.onShow = [&] { ++shown; };
        tray.onQuit = [&] { ++quit; };
        tray.showAction()->trigger();
        tray.quitAction()->trigger();
        Q_EMIT tray.icon()->activated(QSystemTrayIcon::Trigger);
        Q_EMIT tray.icon()->activated(QSystemTrayIcon::Context);
        // One from the menu action and one from the Trigger activation. Context, the request for
        // the menu, must not open the window.
        QCOMPARE(shown, 2);
        QCOMPARE(quit, 1);
        tray.dispose();
        QVERIFY(!tray.icon());
        // A second dispose() finds the icon already gone and must do nothing.
        tray.dispose();
    }
};

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
