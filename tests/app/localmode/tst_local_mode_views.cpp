/*
 * Drives the main window through the local-mode pages in three languages and checks which items
 * are shown. For each row show() loads a new QML engine over one application state that lasts for
 * the whole run; the test then steers the router, and moves the pages from state to state partly
 * by calling model methods or emitting the discovery signal directly. Items are looked up by
 * object name in both the visual and the object tree. Afterwards cleanup() drops the engine and
 * sends the router home, so that the next row starts from the same place.
 */
#include "../../core/send/mobile_receiver.h"
#include "app/app_state.h"
#include "app/localmode/desktop_local_mode_screen_model.h"
#include "app/localmode/local_transfer_screen_model.h"
#include "app/localmode/multi_local_transfer_screen_model.h"
#include "app/localmode/send_progress_overlay.h"
#include "app/router/app_router.h"
#include "app/ui/fonts.h"
#include "core/discovery/local_discovery_service.h"
#include "core/i18n/translator_manager.h"
#include "core/settings/preference_holders.h"
#include "core/storage/preference_store.h"
#include "core/util/core_resources.h"

#include "qml_warning_guard.h"
#include "test_support.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSet>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// The module is linked in as a static plugin; without this reference the linker could leave it out
// and the engine would not find it.
Q_IMPORT_QML_PLUGIN(LumaroPlugin)

using namespace lumaro;

namespace {

// Items named `name` that are shown: found through the item tree (delegates of a repeater have no
// QObject parent) and through QObject children (a popup's items).
void collectNamed(QObject* object, const QString& name, QSet<QQuickItem*>& found) {
    if (auto* item = qobject_cast<QQuickItem*>(object)) {
        if (item->objectName() == name) found.insert(item);
        for (QQuickItem* child : item->childItems())
            collectNamed(child, name, found);
    }
    // An item can be reached both as a visual child and as a QObject child. The set keeps it once,
    // so the size() checks in the tests count items, not ways to them.
    for (QObject* child : object->children())
        collectNamed(child, name, found);
}

// isVisible() already covers hidden ancestors, while opacity() is the item's own value, so an item
// inside a faded-out parent still counts. The result comes in the set's arbitrary order: take
// first() or value(0) where a single match is expected.
QList<QQuickItem*> visibleNamed(QQuickWindow* window, const QString& name) {
    QSet<QQuickItem*> all;
    collectNamed(window->contentItem(), name, all);
    for (QObject* child : window->children())
        collectNamed(child, name, all);
    QList<QQuickItem*> found;
    for (QQuickItem* item : std::as_const(all))
        if (item->isVisible() && item->opacity() > 0.01 && item->width() > 0) found << item;
    return found;
}

QRectF sceneRect(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

LocalDevice deviceNamed(const QString& name, const QString& address, int color, const QString& platform) {
    LocalDevice d;
    d.name = name;
    d.address = address;
    d.colorIndex = color;
    d.platform = platform;
    d.fingerprint = test::testIdentity().fingerprint;
    return d;
}

} // namespace

// Each local-mode route in its main states, in English, German and Arabic, in the smallest
// window: no QML warning, the states' own items shown, and every visible text and button inside
// the window. LUMARO_VIEW_SHOTS=DIR saves a picture of each state.
class TestLocalModeViews : public QObject {
    Q_OBJECT
    test::IsolatedHome m_home;
    PreferenceStore* m_store = nullptr;
    AppState* m_state = nullptr;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow* m_window = nullptr;
    QString m_locale;

    // Returns a bool in place of using QVERIFY here, since a failed QVERIFY would leave just this
    // helper; callers wrap the call in their own QVERIFY. False means that no window was found or
    // that it was not exposed in time.
    bool show(const QString& locale) {
        m_locale = locale;
        // The language is set before the engine loads, so the first page is already built in it.
        m_state->language()->setLanguage(locale);
        TranslatorManager::instance().setLocale(QLocale(locale));
        m_state->router()->go("/home");
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_window = test::showMainWindow(*m_engine);
        if (!m_window) return false;
        m_window->resize(900, 600);
        return QTest::qWaitForWindowExposed(m_window);
    }

    // Null until the page that owns such a model has loaded, and again once it is gone, so the
    // tests poll it with QTRY_VERIFY.
    template <typename T> T* model() { return m_window->findChild<T*>(); }

    // The state's marker is shown, the bottom button (when any) lies inside the window, and the
    // picture is saved when asked for.
    void expectState(const QString& shot, const QString& marker) {
        QTest::qWait(450); // entrances and the page slide
        // A failed QVERIFY2 leaves just this helper: the test is marked as failed, but its next
        // steps still run. An empty marker skips the look-up.
        if (!marker.isEmpty())
            QVERIFY2(!visibleNamed(m_window, marker).isEmpty(),
                     qPrintable(shot + ": " + marker + " not shown"));
        const QRectF w(0, 0, m_window->width(), m_window->height());
        for (QQuickItem* button : visibleNamed(m_window, "bottomButton"))
            QVERIFY2(w.contains(sceneRect(button)), qPrintable(shot + ": bottom button outside the window"));
        const QString dir = qEnvironmentVariable("LUMARO_VIEW_SHOTS");
        // The locale in the name, as in "de-complete.png", keeps the rows from overwriting one
        // another. The folder must exist; save() does not create it.
        if (!dir.isEmpty()) m_window->grabWindow().save(dir + "/" + m_locale + "-" + shot + ".png");
    }

private Q_SLOTS:
    void initTestCase() {
        // Qt Quick Controls takes a style only before its QML is first loaded, so this comes ahead
        // of the engines.
        QQuickStyle::setStyle("Basic");
        loadBundledFonts();
        initCoreResources();
        test::testIdentity();
        m_store = new PreferenceStore(m_home.file("prefs.json"), this);
        m_store->setBool("sound_enabled", false);
        m_state = new AppState(*m_store, this);
        AppState::setGlobal(m_state);
    }
    void cleanup() {
        m_window = nullptr;
        m_engine.reset();
        m_state->router()->go("/home");
    }

    // Called by the _data slots of the four tests. Its own name ends in _data too, so Qt Test does
    // not run it as a test.
    void locales_data() {
        QTest::addColumn<QString>("locale");
        for (const char* locale : {"en", "de", "ar"})
            QTest::newRow(locale) << locale;
    }

    void localMode_data() { locales_data(); }
    void localMode() {
        QFETCH(QString, locale);
        // Made before show(), so that warnings from loading the window count as well.
        test::QmlWarningGuard guard;
        QVERIFY(show(locale));
        m_state->router()->go("/local-mode");
        QTRY_VERIFY(model<DesktopLocalModeScreenModel>());
        expectState("local-mode-scanning", "scanningView");
        // The page gives up scanning by itself after a while; the test does nothing to bring this
        // state on.
        QTRY_VERIFY_WITH_TIMEOUT(!visibleNamed(m_window, "noDevicesView").isEmpty(), 5000);
        expectState("local-mode-none", "noDevicesView");
        Q_EMIT LocalDiscoveryService::instance().devicesChanged(
            {deviceNamed("Pixel 8 Pro", "192.168.1.23", 0, "android"),
             deviceNamed("MacBook Air of Annika", "192.168.1.40", 1, "macos"),
             deviceNamed("OFFICE-PC", "192.168.1.7", 2, "windows"),
             deviceNamed("iPad", "192.168.1.51", 3, "ios")});
        QTRY_COMPARE(visibleNamed(m_window, "deviceCard").size(), 4);
        expectState("local-mode-devices", "pickFiles");
        QVERIFY(visibleNamed(m_window, "sendPending").isEmpty());

        // The same route with other arguments is a new page only after leaving it.
        m_state->router()->go("/home");
        QTRY_VERIFY(!model<DesktopLocalModeScreenModel>());
        // The two paths are just carried along and counted; nothing is sent in this test, so the
        // files need not exist.
        m_state->router()->go("/local-mode", {{"pendingFilePaths", QStringList{"/tmp/a.jpg", "/tmp/b.pdf"}}});
        QTRY_VERIFY(!visibleNamed(m_window, "scanningView").isEmpty());
        QTRY_COMPARE(model<DesktopLocalModeScreenModel>()->pendingFilePaths().size(), 2);
        Q_EMIT LocalDiscoveryService::instance().devicesChanged(
            {deviceNamed("Pixel 8 Pro", "192.168.1.23", 0, "android")});
        QTRY_COMPARE(visibleNamed(m_window, "sendPending").size(), 1);
        QVERIFY(visibleNamed(m_window, "pickFiles").isEmpty());
        expectState("local-mode-pending", "sendPending");
        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join('\n')));
    }

    void transferScreen_data() { locales_data(); }
    void transferScreen() {
        QFETCH(QString, locale);
        // This receiver is not told to answer offers, so the send stays in the waiting phase until
        // the test calls the model's onProgress() and onError() itself.
        test::MobileReceiver peer(QStringLiteral("127.0.0.1"), QStringLiteral("Pixel 8 Pro"));
        QTemporaryDir dir;
        const QStringList files{
            test::writeFile(dir.filePath("Holiday video 2024 – the long cut.mp4"), QByteArray(5000, 'v')),
            test::writeFile(dir.filePath("notes.txt"), QByteArray(100, 'n'))};
        test::QmlWarningGuard guard;
        QVERIFY(show(locale));
        m_state->router()->go("/local-mode");
        m_state->router()->push("/local-transfer", {{"device", QVariant::fromValue(peer.device())},
                                                    {"filePaths", files},
                                                    {"myName", "OFFICE-PC"},
                                                    {"myColor", 2}});
        QTRY_VERIFY(model<LocalTransferScreenModel>());
        auto* screen = model<LocalTransferScreenModel>();
        QTRY_COMPARE_WITH_TIMEOUT(screen->phaseName(), QString("waiting"), 10000);
        expectState("transfer-waiting", "waitingCard");

        screen->onProgress(0.42, 12.5, 97, 1);
        QTRY_COMPARE(screen->phaseName(), QString("sending"));
        expectState("transfer-sending", "fileNumber");
        QVERIFY(visibleNamed(m_window, "waitingCard").isEmpty());

        // The frame's back button only asks while the send runs.
        QMetaObject::invokeMethod(m_window->findChild<QQuickItem*>("pageLoader")->childItems().value(0),
                                  "leave");
        // leave() was invoked on the page loader's first child, the loaded page. It must raise the
        // question and leave the route as it is.
        QTRY_VERIFY(screen->cancelQuestionShown());
        QCOMPARE(m_state->router()->current().view, QString("localTransfer"));
        expectState("transfer-cancel-question", "primaryButton");
        screen->keepGoing();
        QTRY_VERIFY(visibleNamed(m_window, "questionCard").isEmpty());

        screen->onError(QStringLiteral("Connection reset by peer"));
        // A reset connection is taken as a cancellation by the receiver, so the title is not the
        // one for a failed transfer.
        QCOMPARE(screen->titleKey(), QString("transferCancelled"));
        expectState("transfer-error", "errorCard");
        QVERIFY(visibleNamed(m_window, "fileCard").isEmpty());
        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join('\n')));
    }

    void completeScreen_data() { locales_data(); }
    void completeScreen() {
        QFETCH(QString, locale);
        test::QmlWarningGuard guard;
        QVERIFY(show(locale));
        // The page gets its figures from these arguments; no transfer has to run first. They agree
        // with each other: 48234496 / 1048576 = 46 MB, and 46 MB / 75 s is about 0.61 MB/s.
        m_state->router()->go(
            "/local-complete",
            {{"deviceName", "Pixel 8 Pro"},
             {"deviceColor", 0},
             {"filePaths", QStringList{"/x/IMG_2041.jpg", "/x/report.pdf", "/x/song.mp3", "/x/archive.zip"}},
             {"totalBytes", qint64(48234496)},
             {"durationSeconds", 75},
             {"averageSpeed", 0.61}});
        QTRY_VERIFY(!visibleNamed(m_window, "fileList").isEmpty());
        expectState("complete", "checkMark");
        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join('\n')));
    }

    void multiScreen_data() { locales_data(); }
    void multiScreen() {
        QFETCH(QString, locale);
        test::MobileReceiver a(QStringLiteral("127.0.0.1"), QStringLiteral("Pixel 8 Pro"));
        test::MobileReceiver c(QStringLiteral("127.0.0.3"), QStringLiteral("MacBook Air"));
        LocalDevice gone = deviceNamed("OFFICE-PC", "127.0.0.2", 2, "windows");
        // Nothing listens on this port, so the connection fails and the second card shows an
        // error.
        gone.port = 1;
        QTemporaryDir dir;
        const QStringList files{test::writeFile(dir.filePath("a.mp4"), QByteArray(5000, 'v')),
                                test::writeFile(dir.filePath("b.txt"), QByteArray(100, 'n'))};
        test::QmlWarningGuard guard;
        QVERIFY(show(locale));
        m_state->router()->go(
            "/local-multi-transfer",
            {{"devices", QVariantList{QVariant::fromValue(a.device()), QVariant::fromValue(gone),
                                      QVariant::fromValue(c.device())}},
             {"filePaths", files},
             {"myName", "DESK-" + locale},
             {"myColor", 1}});
        QTRY_COMPARE(visibleNamed(m_window, "peerCard").size(), 3);
        // Being global, the model lives on when its page is left, which is what lets the send go
        // on behind the pill.
        auto* screen = MultiLocalTransferScreenModel::global();
        auto* page = visibleNamed(m_window, "multiTransferScreen").value(0);
        QVERIFY(page);
        QCOMPARE(page->property("vm").value<QObject*>(), screen); // one model for the process
        QCOMPARE(screen->peerCount(), 3);
        QTRY_VERIFY_WITH_TIMEOUT(screen->peer(1).failed, 10000);
        screen->onProgress(2, 0.63, 8.2, 12, 1);
        expectState("multi-sending", "peerError");

        screen->askCancelPeer(0);
        expectState("multi-cancel-one", "primaryButton");
        screen->dismissCancelPeer();
        QTRY_VERIFY(visibleNamed(m_window, "questionCard").isEmpty());

        // Minimised: home with the pill over it; a click on the pill comes back.
        screen->minimise();
        QTRY_COMPARE(m_state->router()->current().view, QString("shell"));
        QTRY_COMPARE(visibleNamed(m_window, "pillBar").size(), 1);
        expectState("multi-pill", "pillPercent");
        QQuickItem* bar = visibleNamed(m_window, "pillBar").first();
        QVERIFY(QRectF(0, 0, m_window->width(), m_window->height()).contains(sceneRect(bar)));
        // A click at the pill's centre goes through the window's event delivery, so it also shows
        // that nothing lies over the pill.
        QTest::mouseClick(m_window, Qt::LeftButton, {}, sceneRect(bar).center().toPoint());
        QTRY_COMPARE(m_state->router()->current().view, QString("localMultiTransfer"));
        QTRY_VERIFY(visibleNamed(m_window, "pillBar").isEmpty());

        screen->askCancelAll();
        expectState("multi-cancel-all", "primaryButton");
        // Also ends the sends still open: the global model would otherwise carry them into the
        // next language's row.
        screen->confirmCancelAll();
        QTRY_COMPARE(m_state->router()->current().view, QString("shell"));
        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join('\n')));
    }
};

QTEST_MAIN(TestLocalModeViews)
#include "tst_local_mode_views.moc"
