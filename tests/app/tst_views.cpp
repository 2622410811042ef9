/*
 * Drives the application's root window through its pages and checks what it shows, how it is laid
 * out and when it stops drawing. Each test builds its own QML engine, on top of one preference
 * store and one AppState that are created once and shared by the whole run. A test usually
 * prepares that state, picks a route, loads the window, waits for it to settle and compares
 * properties. Because the state outlives a test, changes to language, reduced motion or the global
 * AppState are put back afterwards. The mirroring test flattens each window's item tree into a
 * Layout, so that windows from separate engines can be compared item by item.
 */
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
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// A statically linked QML plugin has to be imported by name, or the linker may drop it and the
// engine cannot find the module.
Q_IMPORT_QML_PLUGIN(LumaroPlugin)

using namespace lumaro;

namespace {

// What mirroring moves, by place in the item tree: the centre of every visible named item
// (across the window, 0 left … 1 right), the effective alignment of every text in a box wider
// than its words, and whether each directional glyph is drawn turned round.
struct Layout {
    // The maps share one key scheme, the path of type names and child indexes down to the item, so
    // the same place can be looked up in another language's Layout.
    QMap<QString, double> centres;
    QMap<QString, int> alignments;
    QMap<QString, QString> texts;
    QMap<QString, bool> glyphsTurned;
    // A dialog, which hangs in the overlay layer rather than the page, once open: mirrored, and
    // its primary button's centre (0 left … 1 right).
    bool dialogMirrored = false;
    // Stays -1 when no visible primary button was found, a value no button inside the window can
    // have; the mirroring test checks for that before comparing.
    double dialogButton = -1;
};

// Walks the visible items depth first and adds to `out` without clearing it. One item can land in
// several maps: a named text in a box wider than its words gives both a centre and an alignment.
void readLayout(QQuickItem* item, double windowWidth, Layout& out, const QString& path = {}) {
    const auto children = item->childItems();
    for (int i = 0; i < children.size(); ++i) {
        QQuickItem* child = children[i];
        // Skipping a child skips its whole subtree. The index still counts skipped siblings, so
        // hiding one item does not rename those after it.
        if (!child->isVisible() || child->width() <= 0) continue;
        // QML type names carry a counter per engine ("…_QMLTYPE_12"): the name without it.
        const QString type = QString::fromLatin1(child->metaObject()->className()).section("_QML", 0, 0);
        const QString here = path + "/" + type + QString::number(i);
        // Both edges are mapped to the scene because mirroring may turn an item round: its own
        // left edge then lands to the right of its right edge. The centre comes out the same
        // either way.
        const QPointF left = child->mapToScene(QPointF(0, 0));
        const QPointF right = child->mapToScene(QPointF(child->width(), 0));
        if (!child->objectName().isEmpty())
            out.centres.insert(here + "#" + child->objectName(), (left.x() + right.x()) / 2 / windowWidth);
        // Words in a box that hugs them are placed by the box.
        else if (child->inherits("QQuickText") && !child->property("flipped").isValid() &&
                 !child->property("text").toString().isEmpty() &&
                 child->width() <= child->implicitWidth() + 1)
            out.centres.insert(here + "#text", (left.x() + right.x()) / 2 / windowWidth);
        // An item with a `flipped` property is taken for a glyph. It counts as turned when its
        // edges arrive swapped, say left at 40 and right at 16.
        if (child->property("flipped").isValid())
            out.glyphsTurned.insert(here + "#" + child->property("name").toString(), right.x() < left.x());
        else if (child->inherits("QQuickText") && child->width() > child->implicitWidth() + 1) {
            // This is the alignment after mirroring, not the one written in QML. The text goes in
            // under the same key so that the mirroring test can ask whether it is Arabic.
            out.alignments.insert(here, child->property("effectiveHorizontalAlignment").toInt());
            out.texts.insert(here, child->property("text").toString());
        }
        readLayout(child, windowWidth, out, here);
    }
}

// One Arabic letter is enough, so mixed text counts. Digits, spaces and common punctuation belong
// to no single script, so a text such as "12.5 MB" does not.
bool hasArabic(const QString& text) {
    for (const QChar c : text)
        if (c.script() == QChar::Script_Arabic) return true;
    return false;
}

} // namespace

// Loads the root view offscreen and walks it through every route; any QML warning fails.
class TestViews : public QObject {
    Q_OBJECT
    test::IsolatedHome m_home;
    // Created in initTestCase with this object as parent and used by all tests, so whatever one
    // test writes is seen by the next.
    PreferenceStore* m_store = nullptr;
    AppState* m_state = nullptr;

private Q_SLOTS:
    void initTestCase() {
        // The style has to be chosen before any QML that imports Qt Quick Controls is loaded;
        // later calls have no effect.
        QQuickStyle::setStyle("Basic");
        loadBundledFonts();
        initCoreResources();
        TranslatorManager::instance().setLocale(QLocale(QLocale::English));
        m_store = new PreferenceStore(m_home.file("prefs.json"), this);
        m_state = new AppState(*m_store, this);
        // Must come before the first engine loads, since QML's AppState singleton is expected to
        // be this very object.
        AppState::setGlobal(m_state);
    }

    // The rows come from the router's own table, so a new route is covered without a change here.
    // A pattern is not yet a location: "/room/:code" becomes "/room/AB12". A parameter with
    // another name would need its own replacement.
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
        // The window is already up, so this tests a live page change rather than a first page.
        m_state->router()->go(location);
        // Gives bindings and delayed loading time to run, so that their warnings arrive before the
        // guard is read.
        QTest::qWait(150);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The location has to stay as asked; a route that sent the visitor elsewhere would fail
        // here.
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
        // The selection belongs to the shared state, so leftovers from an earlier row must go
        // first.
        selection->clear();
        if (kind == 0) {
            QStringList paths;
            for (int i = 0; i < 7; ++i) {
                // The file object ends with each round, which flushes and closes the file before
                // the selection sees its path. Sizes run from 0 to 6000 bytes, so an empty file is
                // among them.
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
            // One unbroken word of 300 letters offers no space to wrap at.
            selection->selectText(QString(300, 'w'));
        }
        test::QmlWarningGuard guard;
        QQmlApplicationEngine engine;
        m_state->router()->go("/home");
        auto* window = test::showMainWindow(engine);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTest::qWait(300);
        // Emptying the selection under an open window makes the page go back to its empty form,
        // where bindings to vanished items would warn.
        selection->clear();
        QTest::qWait(100);
        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join('\n')));
    }

    // Arabic reads the window mirrored: a named item that sits in one side's third in English sits
    // in the other side's third, every paragraph in Arabic leans right, and arrows and chevrons
    // point the other way. English and German keep the left-to-right layout.
    void rightToLeftMirrorsEachScreen_data() {
        QTest::addColumn<QString>("location");
        QTest::newRow("home") << "/home";
        QTest::newRow("history") << "/dashboard";
        QTest::newRow("settings") << "/settings";
        QTest::newRow("receive only") << "/receive-only";
        QTest::newRow("local mode") << "/local-mode";
    }
    // Builds the same page in three languages, records a Layout for each, then holds German and
    // Arabic against English.
    void rightToLeftMirrorsEachScreen() {
        QFETCH(QString, location);
        // Arabic names for the file, the sender and this device give the pages text that must lean
        // right, even where a page has few words of its own.
        ReceivedTransferRecord record;
        record.files = {{QString::fromUtf8("تقرير الربع الأول.pdf"), 2048000, "application/pdf"}};
        record.senderName = QString::fromUtf8("حاسوب-المكتب");
        writeReceivedHistory(*m_state->winHistory(), *m_state->winHideHistory(), record);
        m_state->deviceName()->rename(QString::fromUtf8("مكتب-هادئ"));

        const char* locales[3] = {"en", "de", "ar"};
        Layout layouts[3];
        // A failed check returns from the function at once; the guard still puts English back for
        // the tests that follow.
        auto restore = qScopeGuard([this] {
            m_state->language()->setLanguage("en");
            TranslatorManager::instance().setLocale(QLocale(QLocale::English));
        });
        for (int i = 0; i < 3; ++i) {
            test::QmlWarningGuard guard;
            // Language and locale are both set before the engine exists, so the page is built in
            // that language from the start and needs no retranslation.
            m_state->language()->setLanguage(locales[i]);
            TranslatorManager::instance().setLocale(QLocale(locales[i]));
            m_state->router()->go(location);
            QQmlApplicationEngine engine;
            auto* window = test::showMainWindow(engine);
            QVERIFY(window);
            QVERIFY(QTest::qWaitForWindowExposed(window));
            // Positions are read in window coordinates, so an item still sliding in would be
            // recorded away from its final place.
            QTest::qWait(700);
            readLayout(window->contentItem(), window->width(), layouts[i]);
            QObject* dialog = engine.rootObjects().first()->findChild<QObject*>("closeDialog");
            QVERIFY(dialog);
            // Parameters of a QML function without declared types are passed as QVariant, hence
            // the wrapper.
            QMetaObject::invokeMethod(dialog, "ask", Q_ARG(QVariant, false));
            // A popup reports `opened` only once its enter transition is over, so the button is
            // measured at rest.
            QTRY_VERIFY(dialog->property("opened").toBool());
            layouts[i].dialogMirrored = dialog->property("mirrored").toBool();
            if (QQuickItem* button =
                    test::theVisible(dialog->property("contentItem").value<QQuickItem*>(), "primaryButton"))
                layouts[i].dialogButton =
                    button->mapToScene(QPointF(button->width() / 2, 0)).x() / window->width();
            QMetaObject::invokeMethod(dialog, "close");
            // Pictures are saved only when the variable names a directory; the leading slash is
            // cut, giving names like "home-ar.png".
            if (const QString dir = qEnvironmentVariable("LUMARO_VIEW_SHOTS"); !dir.isEmpty())
                window->grabWindow().save(QString("%1/%2-%3.png").arg(dir, location.mid(1), locales[i]));
            QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join('\n')));
        }
        const Layout& en = layouts[0];
        const Layout& de = layouts[1];
        const Layout& ar = layouts[2];

        QVERIFY(ar.dialogMirrored);
        QVERIFY(!en.dialogMirrored && !de.dialogMirrored);
        QVERIFY(en.dialogButton >= 0 && ar.dialogButton >= 0);
        // With the English button at 0.70 the Arabic one belongs at 0.30: 0.31 passes, 0.33 does
        // not.
        QVERIFY2(qAbs(ar.dialogButton - (1 - en.dialogButton)) < 0.02,
                 qPrintable(QString("%1 / %2").arg(en.dialogButton).arg(ar.dialogButton)));

        QStringList unmirrored;
        int mirrored = 0;
        for (auto it = en.centres.cbegin(); it != en.centres.cend(); ++it) {
            // Only places present in both trees can be compared; an item found in one language
            // alone is passed over.
            if (!ar.centres.contains(it.key())) continue;
            const double there = ar.centres.value(it.key());
            // Items in the middle third prove nothing and are left out. For one at 0.10 in
            // English, 0.88 in Arabic counts as mirrored and 0.12 is reported.
            if (it.value() < 0.33 || it.value() > 0.67) {
                if ((it.value() < 0.5) == (there < 0.5))
                    unmirrored << QString("%1: %2 → %3").arg(it.key()).arg(it.value()).arg(there);
                else
                    ++mirrored;
            }
            // German words are often longer and may push items along, so some drift is allowed:
            // from 0.20 to 0.30 passes, to 0.40 fails.
            if (de.centres.contains(it.key()))
                QVERIFY2(qAbs(de.centres.value(it.key()) - it.value()) < 0.17, qPrintable(it.key()));
        }
        QVERIFY2(unmirrored.isEmpty(), qPrintable(unmirrored.join('\n')));

        QStringList leftInArabic;
        int paragraphs = 0;
        for (auto it = ar.alignments.cbegin(); it != ar.alignments.cend(); ++it) {
            if (!hasArabic(ar.texts.value(it.key()))) continue;
            ++paragraphs;
            // Only left is wrong here; centred paragraphs are fine in both directions.
            if (it.value() == Qt::AlignLeft) leftInArabic << it.key() + ": " + ar.texts.value(it.key());
        }
        QVERIFY2(leftInArabic.isEmpty(), qPrintable(leftInArabic.join('\n')));
        // Every screen has something to hold: a named item off the centre line or a paragraph.
        QVERIFY(mirrored + paragraphs > 0);

        for (auto it = ar.glyphsTurned.cbegin(); it != ar.glyphsTurned.cend(); ++it) {
            // Keys end in "#" and the glyph's name, so the whole name has to match: "chevron_left"
            // does, "arrow_back_ios" does not.
            const bool directional = QRegularExpression("#(arrow_back|arrow_forward|chevron_\\w+|send)$")
                                         .match(it.key())
                                         .hasMatch();
            // Checked both ways: a directional glyph must be turned, and any other must not be.
            QVERIFY2(it.value() == directional, qPrintable(it.key()));
            QVERIFY2(!en.glyphsTurned.value(it.key()), qPrintable(it.key()));
        }
    }

    // Picking a tab is kept until something navigates again, which then decides the tab.
    void tabChoiceFollowsLaterNavigation() {
        m_state->router()->go("/home");
        QQmlApplicationEngine engine;
        auto* window = test::showMainWindow(engine);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QObject* shell = nullptr;
        // The assignment sits inside the retried condition, so the lookup is repeated until the
        // shell has been created.
        QTRY_VERIFY((shell = engine.rootObjects().first()->findChild<QObject*>("shell")));
        // What a click on "History" in the glass bar does.
        QObject* nav = shell->findChild<QObject*>("glassNav");
        QVERIFY(nav);
        QVERIFY(QMetaObject::invokeMethod(nav, "selected", Q_ARG(int, 1)));
        QCOMPARE(shell->property("index").toInt(), 1);
        // In QML, writing to a property replaces its binding. These later navigations show that
        // the picked tab has not cut the index off from the route.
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
        // A store and state of the test's own, one file per density, leave the shared preferences
        // alone.
        PreferenceStore store(m_home.file("density-" + density + ".json"));
        store.setString("density", density);
        AppState state(store);
        AppState::setGlobal(&state);
        QCOMPARE(state.theme().densityOffset, offset);
        state.router()->go("/no/such/page");
        {
            test::QmlWarningGuard guard;
            // The engine lives in this inner block so that the window is gone before the global
            // state changes back and the local state is destroyed.
            QQmlApplicationEngine engine;
            auto* window = test::showMainWindow(engine);
            QVERIFY(window);
            QQuickItem* button = nullptr;
            QTRY_VERIFY((button = engine.rootObjects().first()->findChild<QQuickItem*>("primaryButton")));
            // The base height is 46, so the three rows expect 38, 42 and 54.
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
        // The loop to look for on the page; empty means none is looked for and only the coming to
        // rest is checked.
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
        // Emitted by hand after the write; the comparison below confirms that the shared state has
        // taken up the new value before any window is built.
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
                // Guards the check itself: if frames went unnoticed, every window would seem to be
                // at rest and the test could not fail.
                QVERIFY2(!test::comesToRest(window, 500, 1000), "no frame seen while the loop plays");
            }
        }
        // Three rounds of the radar or the beacon at most, and the slide-in of the page.
        QVERIFY2(test::comesToRest(window, 1500, 15000), "still drawing");
        if (loop && !reduceMotion) {
            // The loop must have ended by itself before the window is hidden, or ticking
            // afterwards would not show that it started again.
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
        // A failed check leaves only this lambda, so the remaining singletons are still compared.
        const auto same = [&](const char* name, QObject* cpp) {
            // Type ids exist only once the module is registered, so the lookup comes after
            // loading; an unknown name gives a negative id.
            const int id = qmlTypeId("Lumaro", 1, 0, name);
            QVERIFY2(id >= 0, name);
            // Pointers are compared because an engine could otherwise hold an instance of its own,
            // which would work but never see what C++ set.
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
        // Set before the window is built, so the splash is the first page and its way out runs
        // from the beginning.
        m_state->router()->go("/splash");
        QQmlApplicationEngine engine;
        QVERIFY(test::showMainWindow(engine));
        // The limit is a little above Qt Test's usual five seconds, to leave room for the splash
        // to finish.
        QTRY_COMPARE_WITH_TIMEOUT(m_state->router()->location(), QString("/home"), 6000);
        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join('\n')));
    }
};

QTEST_MAIN(TestViews)
#include "tst_views.moc"
