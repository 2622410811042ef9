/*
 * Drives the real main window against one shared AppState and checks what the screens look like
 * and how the keyboard moves through them. The state is built once over a throwaway home and a
 * discovery service, and the helpers feed it by adding files to the selection, emitting the
 * service's signal and calling the receive holder's handlers directly. Each test row then loads
 * its own QML engine and window on top of that state. Because the state outlives the rows,
 * cleanup() has to return it to empty and English before the next one.
 */
#include "app/app_state.h"
#include "app/router/app_router.h"
#include "app/ui/fonts.h"
#include "core/discovery/win_discovery_service.h"
#include "core/i18n/translator_manager.h"
#include "core/protocol/local_device.h"
#include "core/storage/preference_store.h"
#include "core/transfer/win_receive_notifier.h"
#include "core/util/core_resources.h"

#include "layout_checks.h"
#include "qml_warning_guard.h"
#include "test_support.h"
#include "view_driving.h"

#include <QAccessible>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Pulls the statically linked QML module into the binary; without this reference the linker may
// drop it and the engine could not find the module's types.
Q_IMPORT_QML_PLUGIN(LumaroPlugin)

using namespace lumaro;

// Every screen in English, German and Arabic, in a large window and in the smallest one the
// window allows: no text runs out of its box, no control lies over another, no scroll bar over
// what it scrolls, no QML warning. LUMARO_VIEW_SHOTS names a folder for a picture of each.
class TestLayout : public QObject {
    Q_OBJECT
    test::IsolatedHome m_home;
    PreferenceStore* m_store = nullptr;
    AppState* m_state = nullptr;
    QTemporaryDir m_files;
    // Never started: the test says what it hears.
    WinDiscoveryService* m_discovery = nullptr;

    // Writes seven files of 100000 to 700000 bytes and selects them. Each QFile closes as its loop
    // turn ends, so the contents are on disk before the paths are handed over. A failed QVERIFY
    // returns from this helper only; the calling test is marked failed but runs on.
    void selectFiles() {
        QStringList paths;
        for (int i = 0; i < 7; ++i) {
            QFile f(m_files.filePath(QString("Quarterly report %1.pdf").arg(i)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(100000 * (i + 1), 'x'));
            paths << f.fileName();
        }
        m_state->winSelection()->addFilePaths(paths);
    }

    void listDevices() {
        QList<LocalDevice> devices;
        for (int i = 0; i < 3; ++i) {
            LocalDevice d;
            d.name = QStringList{"QUIET-HARBOUR", "SILENT-FALCON", "AMBER-MEADOW"}.at(i);
            d.address = QString("10.0.0.%1").arg(20 + i);
            d.port = 53317;
            d.colorIndex = i;
            d.platform = "windows";
            d.fingerprint = QString(64, QChar('a' + i));
            d.lastSeen = QDateTime::currentDateTimeUtc();
            devices << d;
        }
        Q_EMIT m_discovery->devicesChanged(devices);
    }

    // The receive overlay at its summary: four files stored.
    void receiveFourFiles() {
        auto r = std::make_shared<WinIncomingTransferRequest>();
        r->transferId = QStringLiteral("5c7e3c3e-2f7a-4f43-9f0a-000000000004");
        r->senderName = QStringLiteral("QUANTUM-CLOAK");
        r->senderColor = 1;
        r->senderAddress = QStringLiteral("10.0.0.7");
        // Sizes grow with the index: 3, 4, 5 and 6 MiB.
        for (int i = 0; i < 4; ++i)
            r->files.append(
                {QString("Holiday photo %1.jpg").arg(i + 1), qint64(1048576) * (i + 3), "image/jpeg"});
        auto* receive = m_state->winReceive();
        // The order is that of a real transfer: request, acceptance, completion. The completion
        // carries the same transferId as the request, and savedPaths lists its entries in the
        // order of files. Nothing is written at those paths.
        receive->_onRequest(r);
        QTest::qWait(100);
        receive->accept();
        TransferCompleteEvent done;
        done.transferId = r->transferId;
        done.files = r->files;
        for (const auto& f : r->files)
            done.savedPaths << m_files.filePath(f.name);
        receive->_onComplete(done);
    }

private Q_SLOTS:
    // Runs once before the tests, and the order matters: the style has to be chosen before any QML
    // using Qt Quick Controls is loaded, and the preferences and environment variable are in place
    // before AppState is constructed.
    void initTestCase() {
        QQuickStyle::setStyle("Basic");
        loadBundledFonts();
        initCoreResources();
        qputenv("LUMARO_DEV_ROUTES", "1");
        m_store = new PreferenceStore(m_home.file("prefs.json"), this);
        m_store->setBool("sound_enabled", false);
        m_store->setBool("reduceMotion", true);
        WinDiscoveryConfig config;
        config.listenPort = 0;
        config.announcePort = 9;
        m_discovery = new WinDiscoveryService(DiscoveryIdentity::production(), config, this);
        AppState::Services services;
        services.discovery = m_discovery;
        m_state = new AppState(*m_store, services, this);
        AppState::setGlobal(m_state);
    }
    void cleanupTestCase() {
        // The state's holders listen to the discovery service: the state goes first.
        AppState::setGlobal(nullptr);
        // Deleting a child by hand also removes it from its parent, so the test object does not
        // delete it a second time. The store stays a child of the test object and so outlives the
        // state that was given a reference to it.
        delete m_state;
        m_state = nullptr;
        delete m_discovery;
    }
    // Runs after every data row, including one that returned early on a failed check, so a
    // leftover overlay, selection, device list or language cannot leak into the next row.
    void cleanup() {
        m_state->winReceive()->reset();
        m_state->winSelection()->clear();
        Q_EMIT m_discovery->devicesChanged({});
        m_state->language()->setLanguage("en");
        TranslatorManager::instance().setLocale(QLocale(QLocale::English));
    }

    // Three locales times two sizes make six rows, named like "de 900x600".
    void everyScreenFits_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QSize>("size");
        // The smallest window the application allows (its minimum width is 900) and a large one.
        for (const char* locale : {"en", "de", "ar"})
            for (const QSize size : {QSize(1280, 800), QSize(900, 600)})
                QTest::newRow(
                    qPrintable(QString("%1 %2x%3").arg(locale).arg(size.width()).arg(size.height())))
                    << QString(locale) << size;
    }
    void everyScreenFits() {
        QFETCH(QString, locale);
        QFETCH(QSize, size);
        // Entries starting with '/' are routes to open; the other two are states of the home
        // screen that the loop sets up itself.
        const QStringList screens = {
            "/home",        "home with files", "receive summary",       "/dashboard",
            "/settings",    "/local-mode",     "/transfer-code",        "/recipient/AB12",
            "/room/AB12",   "/local-transfer", "/local-multi-transfer", "/local-complete",
            "/no/such/page"};
        test::QmlWarningGuard guard;
        m_state->language()->setLanguage(locale);
        TranslatorManager::instance().setLocale(QLocale(locale));
        // The router is shared, and the previous row left it on "/no/such/page", so it is sent
        // home before the new window loads.
        m_state->router()->go("/home");
        QQmlApplicationEngine engine;
        auto* window = test::showMainWindow(engine);
        QVERIFY(window);
        window->resize(size);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Being exposed does not mean the resize has arrived, so the size is waited for before
        // anything is measured.
        QTRY_COMPARE(window->size(), size);

        QStringList faults;
        for (const QString& screen : screens) {
            if (screen == "home with files") {
                selectFiles();
                listDevices();
            }
            // Files and devices are set before this navigation, while the receive request comes
            // after it, so the summary opens over the home screen.
            m_state->router()->go(screen.startsWith('/') ? screen : "/home");
            if (screen == "receive summary") receiveFourFiles();
            QTest::qWait(600);

            // The 900x600 rows skip this check; the general layout check below still covers them.
            if (screen == "home with files" && size.height() >= 800) {
                // The devices to send to are in sight, whole, with the selection shown.
                const auto cards = test::visibleNamed(window, "deviceCard");
                if (cards.isEmpty()) {
                    faults << screen + ": no device listed";
                } else {
                    // Compares the visible part of the card with its full rectangle in scene
                    // coordinates: a card that is half scrolled away has a smaller visible part
                    // and is reported.
                    const QRectF shown = test::shownRect(cards.first());
                    const QRectF whole = cards.first()->mapRectToScene(
                        QRectF(0, 0, cards.first()->width(), cards.first()->height()));
                    if (shown.isEmpty() || shown != whole)
                        faults << screen +
                                      ": the first device is not in sight: " + test::describe(cards.first());
                }
            }
            if (const QString dir = qEnvironmentVariable("LUMARO_VIEW_SHOTS"); !dir.isEmpty()) {
                // "/recipient/AB12" in German at 900x600 becomes "recipient-AB12-de-900x600.png",
                // and "home with files" starts "home-with-files"; slashes must go because they
                // would name subfolders.
                QString name = screen.startsWith('/') ? screen.mid(1) : screen;
                name.replace('/', '-').replace(' ', '-');
                window->grabWindow().save(QString("%1/%2-%3-%4x%5.png")
                                              .arg(dir, name, locale)
                                              .arg(size.width())
                                              .arg(size.height()));
            }
            for (const QString& fault : test::settledLayoutFaults(window))
                faults << screen + ": " + fault;
            if (screen == "receive summary") {
                // "Done" closes the summary, as a person would, before the next screen.
                QQuickItem* overlay = engine.rootObjects().first()->findChild<QQuickItem*>("receiveOverlay");
                QQuickItem* done =
                    overlay ? test::theVisible(test::theVisible(overlay, "completeView"), "primaryButton")
                            : nullptr;
                if (done) test::click(done);
                // A missing overlay passes here, but an overlay whose button was not found was
                // never clicked, so it keeps covering the window and the wait fails.
                QTRY_VERIFY(!overlay || !overlay->property("coversWindow").toBool());
                m_state->winReceive()->reset();
            }
            // Empties the selection and the device list again, so that the receive summary, which
            // also sits over home, starts without them.
            if (screen == "home with files") {
                m_state->winSelection()->clear();
                Q_EMIT m_discovery->devicesChanged({});
            }
        }
        // Faults are gathered over the whole loop and reported together, so one run shows the
        // problems of several screens instead of stopping at the first.
        QVERIFY2(faults.isEmpty(), qPrintable("\n" + faults.join('\n')));
        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join('\n')));
    }

    // Beyond home: Tab walks the settings in reading order, each stop showing where the keys are and
    // named for a screen reader; Space flips a switch row, Enter opens a dialog and Escape closes it
    // with the keys back on its row. The history tab's filters and header buttons are reached too.
    void keyboardWalksSettingsAndHistory_data() {
        QTest::addColumn<QString>("location");
        QTest::newRow("settings") << "/settings";
        QTest::newRow("history") << "/dashboard";
    }
    void keyboardWalksSettingsAndHistory() {
        QFETCH(QString, location);
        test::QmlWarningGuard guard;
        m_state->router()->go(location);
        QQmlApplicationEngine engine;
        auto* window = test::showMainWindow(engine);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Items hold active focus only while their window is active, so the Tab walk must not
        // start earlier.
        window->requestActivate();
        QTRY_VERIFY(window->isActive());
        QTest::qWait(300);

        struct Stop {
            QQuickItem* item;
            QString name;
            QAccessible::Role role;
            double y;
        };
        QList<Stop> stops;
        QStringList faults;
        // The walk ends when Tab comes back to the first stop or nothing has focus: A, B, C, A
        // gives three stops. The limit of 60 ends it when focus circles among later items without
        // reaching the first again.
        for (int i = 0; i < 60; ++i) {
            QTest::keyClick(window, Qt::Key_Tab);
            QQuickItem* focused = window->activeFocusItem();
            if (!focused || (!stops.isEmpty() && stops.first().item == focused)) break;
            bool framed = false;
            // The frame must be a direct, visible child. QML-defined types carry a generated
            // suffix in their class name, hence the prefix match.
            for (QQuickItem* child : focused->childItems())
                framed = framed || (QString(child->metaObject()->className()).startsWith("FocusFrame") &&
                                    child->isVisible());
            QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(focused);
            const QString name = a11y ? a11y->text(QAccessible::Name) : QString();
            const QString where = QString("%1 '%2'").arg(focused->objectName(), name);
            if (!framed) faults << where + ": no focus frame";
            if (name.isEmpty()) faults << where + ": no name";
            // The y is read while this stop has the focus, in scene coordinates, so any scrolling
            // up to that moment is included in it.
            stops << Stop{focused, name, a11y ? a11y->role() : QAccessible::NoRole,
                          focused->mapToScene(QPointF(0, 0)).y()};
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        // Guards against an empty pass: had the first Tab focused nothing, the loop would have
        // found no faults either.
        QVERIFY2(stops.size() >= 4, qPrintable(QString::number(stops.size())));

        if (location == "/settings") {
            // Rows in the order they stand, top to bottom, within the page.
            QStringList rows;
            double lastY = -1;
            for (const Stop& stop : stops) {
                // Only stops whose object name ends in "Row" take part in the order check; other
                // controls may sit anywhere. Equal heights are accepted.
                if (!stop.item->objectName().endsWith("Row")) continue;
                rows << stop.item->objectName();
                QVERIFY2(stop.y >= lastY, qPrintable(rows.join(", ")));
                lastY = stop.y;
            }
            // On a list, startsWith compares the whole first element, so the name row must be the
            // first row reached.
            QVERIFY2(rows.startsWith("deviceNameRow") && rows.contains("soundRow") &&
                         rows.contains("clearHistoryRow"),
                     qPrintable(rows.join(", ")));

            // Space on a switch row flips it and says so.
            QQuickItem* sound = test::theVisible(window, "soundRow");
            QVERIFY(sound);
            QCOMPARE(QAccessible::queryAccessibleInterface(sound)->role(), QAccessible::CheckBox);
            const bool before = sound->property("checked").toBool();
            sound->forceActiveFocus(Qt::TabFocusReason);
            QTest::keyClick(window, Qt::Key_Space);
            QTRY_COMPARE(sound->property("checked").toBool(), !before);
            // The second Space puts the switch back, so the shared preferences leave this test as
            // they entered it.
            QTest::keyClick(window, Qt::Key_Space);
            QTRY_COMPARE(sound->property("checked").toBool(), before);

            // Enter on the name row opens the rename dialog; Escape closes it, keys back on the row.
            QQuickItem* nameRow = test::theVisible(window, "deviceNameRow");
            nameRow->forceActiveFocus(Qt::TabFocusReason);
            QTest::keyClick(window, Qt::Key_Return);
            // Looked up as a plain QObject because a Qt Quick Controls popup is not a QQuickItem.
            QObject* dialog = engine.rootObjects().first()->findChild<QObject*>("renameDialog");
            QVERIFY(dialog);
            QTRY_VERIFY(dialog->property("opened").toBool());
            QTest::keyClick(window, Qt::Key_Escape);
            // Visible stays true until a closing transition has finished, whereas opened turns
            // false when it begins, so this waits for the dialog to be really gone.
            QTRY_VERIFY(!dialog->property("visible").toBool());
            QTRY_COMPARE(window->activeFocusItem(), nameRow);
        } else {
            // The filters are page tabs, the current one selected; Enter picks another.
            QList<QQuickItem*> tabs;
            // Tabs are picked by accessible role and keep the Tab order, so tabs[1] is the one
            // reached after the first.
            for (const Stop& stop : stops)
                if (stop.role == QAccessible::PageTab) tabs << stop.item;
            QVERIFY2(tabs.size() >= 3, qPrintable(QString::number(tabs.size())));
            QVERIFY(QAccessible::queryAccessibleInterface(tabs.first())->state().selected);
            tabs[1]->forceActiveFocus(Qt::TabFocusReason);
            QTest::keyClick(window, Qt::Key_Return);
            QTRY_VERIFY(QAccessible::queryAccessibleInterface(tabs[1])->state().selected);
            // Checked at once, without waiting: when the second filter reports itself selected,
            // the first must already have given the selection up.
            QVERIFY(!QAccessible::queryAccessibleInterface(tabs.first())->state().selected);
        }
        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join('\n')));
    }
};

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
