#include "app/app_state.h"
#include "app/router/app_router.h"
#include "app/shell/shell_services.h"
#include "app/shell/win_nav_metrics.h"
#include "app/shell/win_snack.h"
#include "app/shell/window_close_controller.h"
#include "app/ui/decor_loop.h"
#include "app/ui/fonts.h"
#include "core/history/win_history_writers.h"
#include "core/i18n/translator_manager.h"
#include "core/storage/preference_store.h"
#include "core/util/core_resources.h"

#include "qml_warning_guard.h"
#include "test_support.h"
#include "view_driving.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(LumaroPlugin)

using namespace lumaro;

namespace {

// Horizontal alignment of every visible text in a box wider than its text, by its place in the
// item tree.
QMap<QString, int> textAlignments(QQuickItem* item, const QString& path = {}) {
    QMap<QString, int> out;
    const auto children = item->childItems();
    for (int i = 0; i < children.size(); ++i) {
        QQuickItem* child = children[i];
        if (!child->isVisible()) continue;
        // QML type names carry a counter per engine ("…_QMLTYPE_12"): the name without it.
        const QString type = QString::fromLatin1(child->metaObject()->className()).section("_QML", 0, 0);
        const QString here = path + "/" + type + QString::number(i);
        if (child->inherits("QQuickText") && child->width() > child->implicitWidth() + 1)
            out.insert(here, child->property("horizontalAlignment").toInt());
        out.insert(textAlignments(child, here));
    }
    return out;
}

} // namespace

// Loads the root view offscreen and walks it through every route; any QML warning fails.
class TestViews : public QObject {
    Q_OBJECT
    test::IsolatedHome m_home;
    PreferenceStore* m_store = nullptr;
    AppState* m_state = nullptr;

private Q_SLOTS:
    void initTestCase() {
        QQuickStyle::setStyle("Basic");
        loadBundledFonts();
        initCoreResources();
        TranslatorManager::instance().setLocale(QLocale(QLocale::English));
        m_store = new PreferenceStore(m_home.file("prefs.json"), this);
        m_state = new AppState(*m_store, this);
        AppState::setGlobal(m_state);
    }

    void everyRouteLoadsWithoutWarnings_data() {
        QTest::addColumn<QString>("location");
        for (const RouteDef& r : AppRouter::routes()) {
            QString loc = r.pattern;
            loc.replace(":code", "AB12");
            QTest::newRow(qPrintable(loc)) << loc;
        }
        QTest::newRow("not found") << "/no/such/page";
    }
    void everyRouteLoadsWithoutWarnings() {
        QFETCH(QString, location);
        test::QmlWarningGuard guard;
        QQmlApplicationEngine engine;
        auto* window = test::showMainWindow(engine);
        QVERIFY(window);
        m_state->router()->go(location);
        QTest::qWait(150);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(m_state->router()->location(), location);
        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join('\n')));
    }

    void homeWithEachKindOfSelection_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("seven files") << 0;
        QTest::newRow("two folders") << 1;
        QTest::newRow("long text") << 2;
    }
    void homeWithEachKindOfSelection() {
        QFETCH(int, kind);
        QTemporaryDir dir;
        auto* selection = m_state->winSelection();
        selection->clear();
        if (kind == 0) {
            QStringList paths;
            for (int i = 0; i < 7; ++i) {
                QFile f(dir.filePath(QString("file-%1.pdf").arg(i)));
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write(QByteArray(1000 * i, 'x'));
                paths << f.fileName();
            }
            selection->addFilePaths(paths);
        } else if (kind == 1) {
            QDir(dir.path()).mkpath("Photos");
            QDir(dir.path()).mkpath("Music");
            selection->addFolder(dir.filePath("Photos"));
            selection->addFolder(dir.filePath("Music"));
        } else {
            selection->selectText(QString(300, 'w'));
        }
        test::QmlWarningGuard guard;
        QQmlApplicationEngine engine;
        m_state->router()->go("/home");
        auto* window = test::showMainWindow(engine);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTest::qWait(300);
        selection->clear();
        QTest::qWait(100);
        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join('\n')));
    }

    // Mirroring is off, so a right-to-left text must sit where its left-to-right translation sits:
    // no text may drift to the right edge of its box on its own.
    void tabsKeepTheirAlignmentInArabic_data() {
        QTest::addColumn<QString>("location");
        QTest::newRow("home") << "/home";
        QTest::newRow("history") << "/dashboard";
        QTest::newRow("settings") << "/settings";
    }
    void tabsKeepTheirAlignmentInArabic() {
        QFETCH(QString, location);
        ReceivedTransferRecord record;
        record.files = {{QString::fromUtf8("تقرير الربع الأول.pdf"), 2048000, "application/pdf"}};
        record.senderName = QString::fromUtf8("حاسوب-المكتب");
        writeReceivedHistory(*m_state->winHistory(), *m_state->winHideHistory(), record);
        m_state->deviceName()->rename(QString::fromUtf8("مكتب-هادئ"));

        QMap<QString, int> byLocale[2];
        const char* locales[2] = {"en", "ar"};
        for (int i = 0; i < 2; ++i) {
            test::QmlWarningGuard guard;
            m_state->language()->setLanguage(locales[i]);
            TranslatorManager::instance().setLocale(QLocale(locales[i]));
            m_state->router()->go(location);
            QQmlApplicationEngine engine;
            auto* window = test::showMainWindow(engine);
            QVERIFY(window);
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QTest::qWait(700);
            byLocale[i] = textAlignments(window->contentItem());
            QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join('\n')));
        }
        m_state->language()->setLanguage("en");
        TranslatorManager::instance().setLocale(QLocale(QLocale::English));
        QVERIFY(!byLocale[1].isEmpty());
        QStringList drifted;
        for (auto it = byLocale[1].cbegin(); it != byLocale[1].cend(); ++it) {
            const int en = byLocale[0].value(it.key(), -1);
            if (en == Qt::AlignLeft && it.value() == Qt::AlignRight) drifted << it.key();
        }
        QVERIFY2(drifted.isEmpty(), qPrintable(drifted.join('\n')));
    }

    // Picking a tab is kept until something navigates again, which then decides the tab.
    void tabChoiceFollowsLaterNavigation() {
        m_state->router()->go("/home");
        QQmlApplicationEngine engine;
        auto* window = test::showMainWindow(engine);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QObject* shell = nullptr;
        QTRY_VERIFY((shell = engine.rootObjects().first()->findChild<QObject*>("shell")));
        // What a click on "History" in the glass bar does.
        QObject* nav = shell->findChild<QObject*>("glassNav");
        QVERIFY(nav);
        QVERIFY(QMetaObject::invokeMethod(nav, "selected", Q_ARG(int, 1)));
        QCOMPARE(shell->property("index").toInt(), 1);
        m_state->router()->go("/settings");
        QTRY_COMPARE(shell->property("index").toInt(), 2);
        m_state->router()->go("/home");
        QTRY_COMPARE(shell->property("index").toInt(), 0);
    }

    // The stored density reaches the controls that follow it ("Go Home" on the error page).
    void densityReachesTheButtons_data() {
        QTest::addColumn<QString>("density");
        QTest::addColumn<double>("offset");
        QTest::newRow("compact") << "Compact" << -8.0;
        QTest::newRow("comfortable") << "Comfortable" << -4.0;
        QTest::newRow("spacious") << "Spacious" << 8.0;
    }
    void densityReachesTheButtons() {
        QFETCH(QString, density);
        QFETCH(double, offset);
        PreferenceStore store(m_home.file("density-" + density + ".json"));
        store.setString("density", density);
        AppState state(store);
        AppState::setGlobal(&state);
        QCOMPARE(state.theme().densityOffset, offset);
        state.router()->go("/no/such/page");
        {
            test::QmlWarningGuard guard;
            QQmlApplicationEngine engine;
            auto* window = test::showMainWindow(engine);
            QVERIFY(window);
            QQuickItem* button = nullptr;
            QTRY_VERIFY((button = engine.rootObjects().first()->findChild<QQuickItem*>("primaryButton")));
            QCOMPARE(button->height(), 46 + offset);
            QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join('\n')));
        }
        AppState::setGlobal(m_state);
    }

    // A window left alone comes to rest and then draws nothing at all: its decorative loops play a
    // few rounds and stop, nothing repaints on a timer. Showing the window again plays the loop
    // again. With reduced motion the loops do not play at all. (Receive-only, which needs a
    // server of its own, is in tst_receive_only_views.)
    void aWindowLeftAloneDrawsNothing_data() {
        QTest::addColumn<QString>("location");
        QTest::addColumn<bool>("reduceMotion");
        QTest::addColumn<QString>("loopName");
        QTest::newRow("home") << "/home" << false << "radarLoop";
        QTest::newRow("home, reduced motion") << "/home" << true << "radarLoop";
        QTest::newRow("history") << "/dashboard" << false << "";
        QTest::newRow("settings") << "/settings" << false << "";
        QTest::newRow("local mode") << "/local-mode" << false << "";
        QTest::newRow("transfer code") << "/transfer-code" << false << "";
        QTest::newRow("room") << "/room/AB12" << false << "";
    }
    void aWindowLeftAloneDrawsNothing() {
        QFETCH(QString, location);
        QFETCH(bool, reduceMotion);
        QFETCH(QString, loopName);
        qputenv("LUMARO_DEV_ROUTES", "1");
        m_store->setBool("reduceMotion", reduceMotion);
        Q_EMIT m_store->changedElsewhere({"reduceMotion"});
        QCOMPARE(m_state->reduceMotionOn(), reduceMotion);
        const auto restore = qScopeGuard([this] {
            qunsetenv("LUMARO_DEV_ROUTES");
            m_store->setBool("reduceMotion", false);
            Q_EMIT m_store->changedElsewhere({"reduceMotion"});
        });

        test::QmlWarningGuard guard;
        m_state->router()->go(location);
        QQmlApplicationEngine engine;
        auto* window = test::showMainWindow(engine);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(m_state->router()->location(), location);
        DecorLoop* loop = nullptr;
        if (!loopName.isEmpty()) {
            QTRY_VERIFY((loop = test::objectNamed<DecorLoop>(window->contentItem(), loopName)));
            if (reduceMotion) {
                QVERIFY(!loop->running());
            } else {
                QTRY_VERIFY(loop->ticking());
                QVERIFY2(!test::comesToRest(window, 500, 1000), "no frame seen while the loop plays");
            }
        }
        // Three rounds of the radar or the beacon at most, and the slide-in of the page.
        QVERIFY2(test::comesToRest(window, 1500, 15000), "still drawing");
        if (loop && !reduceMotion) {
            QVERIFY(loop->resting());
            window->hide();
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QTRY_VERIFY(loop->ticking());
        }
        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join('\n')));
    }

    void qmlSharesTheSingletonsWithCpp() {
        // QML must talk to the very objects start-up configured (window, quit path, snack layer).
        QQmlApplicationEngine engine;
        engine.addImportPath("qrc:/");
        engine.load(QUrl("qrc:/Lumaro/qml/Main.qml"));
        const auto same = [&](const char* name, QObject* cpp) {
            const int id = qmlTypeId("Lumaro", 1, 0, name);
            QVERIFY2(id >= 0, name);
            QCOMPARE(engine.singletonInstance<QObject*>(id), cpp);
        };
        same("WindowCloseController", WindowCloseController::instance());
        same("WinSnack", WinSnack::instance());
        same("WinNavMetrics", WinNavMetrics::instance());
        same("ShellServices", ShellServices::instance());
        same("AppState", m_state);
    }

    void splashEndsOnHome() {
        test::QmlWarningGuard guard;
        m_state->router()->go("/splash");
        QQmlApplicationEngine engine;
        QVERIFY(test::showMainWindow(engine));
        QTRY_COMPARE_WITH_TIMEOUT(m_state->router()->location(), QString("/home"), 6000);
        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join('\n')));
    }
};

QTEST_MAIN(TestViews)
#include "tst_views.moc"
