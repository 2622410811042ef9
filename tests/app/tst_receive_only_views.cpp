/*
 * Drives the receive screens as a person and a sending device would, and checks what is on display
 * after each step. initTestCase() builds the parts that last for the whole run: store, state,
 * server, stack and the two overlay singletons, linked so that an accepted offer moves on to the
 * progress banner. Each test then calls open() for a fresh engine and window, sends offers and
 * uploads to the server, and finds popups by object name. cleanup() destroys the engine, which
 * must also stop the stack and the server, so the next test starts with nothing running.
 */
#include "app/app_state.h"
#include "app/localmode/desktop_local_mode_screen_model.h"
#include "app/receive/incoming_transfer_overlay.h"
#include "app/receive/mobile_receive_stack.h"
#include "app/receive/receive_progress_overlay.h"
#include "app/router/app_router.h"
#include "app/ui/decor_loop.h"
#include "app/ui/fonts.h"
#include "core/cloud/file_save_service.h"
#include "core/discovery/local_discovery_service.h"
#include "core/i18n/translator_manager.h"
#include "core/settings/preference_keys.h"
#include "core/storage/preference_store.h"
#include "core/util/core_resources.h"

#include "../core/send/send_test_support.h"
#include "layout_checks.h"
#include "mobile_receive_support.h"
#include "qml_warning_guard.h"
#include "test_support.h"
#include "view_driving.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <QUdpSocket>

// Links the static QML module into the test, so that the main window's imports can be resolved.
Q_IMPORT_QML_PLUGIN(LumaroPlugin)

using namespace lumaro;

namespace {

using test::visibleNamed;

// Popups and the screen have different parents, so their rectangles can be compared only in scene
// coordinates.
QRectF sceneRect(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// Right-to-left texts in a box wider than the text must not drift to the right edge by
// themselves (mirroring is off in this application).
QStringList rightDriftedTexts(QObject* root) {
    QStringList drifted;
    const auto texts = root->findChildren<QQuickItem*>();
    for (QQuickItem* item : texts) {
        // The class behind Text is private to Qt, so it is recognised by its class name and read
        // through its properties.
        if (!item->inherits("QQuickText") || !item->isVisible()) continue;
        const QString text = item->property("text").toString();
        if (!text.isRightToLeft()) continue;
        // A text that fills its box looks the same with either alignment. The extra pixel allows
        // for rounding.
        if (item->width() <= item->implicitWidth() + 1) continue;
        // When no alignment is set, Text picks one from the direction of its words, and the
        // property reports that choice.
        if (item->property("horizontalAlignment").toInt() == Qt::AlignRight) drifted << text.left(40);
    }
    return drifted;
}

} // namespace

// The receive-only screen and both banners in each of their states, in English, German and
// Arabic, at the smallest window, driven by real offers and uploads (curl) to the screen's server:
// no QML warning, each card whole inside the window with its primary button inside it, no
// right-to-left text pushed against the right edge.
class TestReceiveOnlyViews : public QObject {
    Q_OBJECT
    test::IsolatedHome m_home;
    // Store, state and stack are children of the test object and last for the whole run, while the
    // engine is replaced for each test.
    PreferenceStore* m_store = nullptr;
    AppState* m_state = nullptr;
    std::unique_ptr<test::MobileReceiver> m_receiver;
    MobileReceiveStack* m_stack = nullptr;
    // Root and window belong to the engine. They are set by open(), and cleanup() clears them
    // because they would dangle once the engine is gone.
    QObject* m_root = nullptr;
    QQuickWindow* m_window = nullptr;
    std::unique_ptr<QQmlApplicationEngine> m_engine;

    // A popup is a plain object and not an item, hence the search for QObject. Gives null when no
    // window is open or the name is not found.
    QObject* popup(const char* name) { return m_root->findChild<QObject*>(name); }
    // The card is the popup's background item, the shape that is actually drawn. Null when there
    // is no such popup.
    QQuickItem* card(const char* name) {
        QObject* p = popup(name);
        return p ? p->property("background").value<QQuickItem*>() : nullptr;
    }
    // "opened" turns true only after the enter transition has ended, so a popup that is still
    // sliding in does not count yet.
    bool shows(const char* name) {
        QQuickItem* c = card(name);
        return c && c->isVisible() && popup(name)->property("opened").toBool();
    }

    // The card lies inside the window and its one visible primary button inside the card.
    void expectWhole(const char* popupName, const QString& shot, bool primary = true) {
        QObject* p = popup(popupName);
        QQuickItem* c = card(popupName);
        QVERIFY2(p && c, popupName);
        // Grown by half a pixel on each side. A button flush with the card's edge still counts as
        // inside, but a card touching the window's edge does not: one that starts at 0 is taken to
        // start at -0.5.
        const QRectF cardRect = sceneRect(c).adjusted(-0.5, -0.5, 0.5, 0.5);
        QVERIFY2(QRectF(0, 0, m_window->width(), m_window->height()).contains(cardRect),
                 qPrintable(shot + ": card outside the window"));
        if (primary) {
            auto* content = p->property("contentItem").value<QQuickItem*>();
            // Exactly one: hidden buttons of the popup's other states are not counted.
            const auto buttons = visibleNamed(content, "primaryButton");
            QCOMPARE(buttons.size(), 1);
            QVERIFY2(cardRect.contains(sceneRect(buttons.first())),
                     qPrintable(shot + ": button outside its card"));
        }
        const QStringList drifted = rightDriftedTexts(p);
        QVERIFY2(drifted.isEmpty(),
                 qPrintable(shot + ": right-aligned by direction: " + drifted.join(" | ")));
        save(shot);
    }
    // Saves a picture when asked to, and notes what would clip words or cover them: the test
    // fails on those at its end, once every state was seen.
    void save(const QString& shot) {
        // The variable names a directory that has to exist already, because nothing here creates
        // it. Unset or empty, no picture is taken, but the layout is still checked.
        const QString dir = qEnvironmentVariable("LUMARO_VIEW_SHOTS");
        if (!dir.isEmpty()) m_window->grabWindow().save(dir + "/receive-only-" + shot + ".png");
        for (const QString& fault : test::settledLayoutFaults(m_window))
            m_layoutFaults << shot + ": " + fault;
    }
    // Grows over all states of a run, so that one report can show every fault and not just the
    // first.
    QStringList m_layoutFaults;
    void click(QQuickItem* item) { test::click(item); }
    // The popup has to exist, as its pointer is used unchecked. Call this after shows() has been
    // true.
    QQuickItem* visibleIn(const char* popupName, const QString& objectName) {
        return test::theVisible(popup(popupName)->property("contentItem").value<QQuickItem*>(), objectName);
    }

private Q_SLOTS:
    void initTestCase() {
        // The style has to be chosen before any QML that uses Qt Quick Controls is loaded.
        QQuickStyle::setStyle("Basic");
        loadBundledFonts();
        initCoreResources();
        m_store = new PreferenceStore(m_home.file("prefs.json"), this);
        // Written before the state is built on the store. The screen is expected to show this name
        // later.
        m_store->setString("lumaro_device_name", "Studio PC");
        m_store->setInt("lumaro_device_color", 2);
        m_state = new AppState(*m_store, this);
        AppState::setGlobal(m_state);

        // The screens' stack: a real server on its own port and the gossip discovery that local
        // mode lists its peers from (53317, or any port when another test holds it).
        m_receiver = std::make_unique<test::MobileReceiver>();
        MobileReceiveStack::Deps deps;
        deps.server = m_receiver->server.get();
        // Starting reports back through the callback, so the stack may not serve yet when the
        // screen appears. This is why the tests wait for serving().
        deps.startDiscovery = [](std::function<void(bool)> started) {
            LocalDiscoveryService::instance().start(std::move(started));
        };
        deps.stopDiscovery = [] { LocalDiscoveryService::instance().stop(); };
        m_stack = new MobileReceiveStack(deps, this);
        MobileReceiveStack::setInstance(m_stack);

        IncomingTransferOverlay::Deps offers;
        offers.store = m_store;
        // The link between the two banners: an accepted request is handed from the offer overlay
        // to the progress overlay here.
        offers.openProgress = [](const IncomingTransferRequestPtr& r) {
            ReceiveProgressOverlay::instance()->show(r);
        };
        IncomingTransferOverlay::instance()->setDeps(offers);

        // Shared, because the lambda below keeps a copy and is used long after this function has
        // returned.
        auto saver = std::make_shared<FileSaveService>(*m_store, folders());
        MobileReceiveSession::Deps sessions;
        sessions.saveFile = [saver](const QString& path) { return saver->saveFile(path); };
        sessions.closeAfterOwnCancelMs = 200;
        ReceiveProgressOverlay::instance()->setDeps(sessions);
    }
    void cleanupTestCase() { MobileReceiveStack::setInstance(nullptr); }

    void init() {
        // Runs before each row too. The test for the banners switches auto-accept on and makes its
        // sender known, and with both left in place the next language would never see the offer
        // banner.
        m_store->remove(prefs::autoAcceptKnown.name());
        m_store->remove(prefs::knownDevices.name());
    }
    void cleanup() {
        m_engine.reset(); // the screen goes, the stack stops
        m_root = nullptr;
        m_window = nullptr;
        // Checked without waiting: destroying the screen has to release the stack at once.
        QVERIFY(!m_stack->active());
        QVERIFY(!m_receiver->server->isRunning());
        // The overlay is a singleton and outlives the engine, so a session left over would show up
        // in the next test's window.
        ReceiveProgressOverlay::instance()->dismiss();
    }

    void screenAndBanners_data() {
        QTest::addColumn<QString>("locale");
        for (const char* locale : {"en", "de", "ar"})
            QTest::newRow(locale) << locale;
    }
    void screenAndBanners() {
        QFETCH(QString, locale);
        // Created before the window, so that warnings during loading are caught as well.
        test::QmlWarningGuard guard;
        open(locale);
        QVERIFY(m_window);

        // Broadcasting, waiting for senders.
        QTRY_VERIFY(m_stack->serving());
        auto* screen = m_root->findChild<QQuickItem*>("receiveOnlyScreen");
        QVERIFY(screen);
        QTRY_COMPARE(visibleNamed(screen, "broadcastingPill").size(), 1);
        const auto status = visibleNamed(screen, "statusLabel");
        QCOMPARE(status.size(), 1);
        // Looked up by id after open() has switched the translator, so the same line holds in each
        // language.
        QCOMPARE(status.first()->property("text").toString(), qtTrId("waitingForSenders"));
        QCOMPARE(visibleNamed(screen, "deviceNameLabel").first()->property("text").toString(),
                 QString("Studio PC"));
        // The fixed waits before pictures and measurements keep the event loop running, so that
        // nothing is measured in the middle of a change.
        QTest::qWait(400);
        save(locale + "-screen");

        // An offer of five files: the banner with three of them and the preview.
        QList<QPair<QString, qint64>> files{{"Sunset over the harbour, edited final.jpg", 3'400'000},
                                            {"Quarterly numbers.xlsx", 88'000},
                                            {"Interview take 2.mp4", 210'000'000},
                                            {"Voice memo.m4a", 1'200'000},
                                            {"Project archive.zip", 12'000}};
        // The same sender identity is used for the second offer further down, which lets the
        // receiver recognise a known device.
        const auto offer = m_receiver->offer("QUANTUM-CLOAK", files, test::senderIdentity().fingerprint,
                                             &test::senderIdentity());
        QVERIFY(offer);
        QTRY_VERIFY(shows("incomingBanner"));
        QTest::qWait(300);
        expectWhole("incomingBanner", locale + "-banner");
        const auto chip = visibleNamed(popup("incomingBanner")->property("contentItem").value<QQuickItem*>(),
                                       "countdownChip");
        QCOMPARE(chip.size(), 1);

        click(visibleIn("incomingBanner", "previewAllButton"));
        QTRY_VERIFY(shows("offerPreviewSheet"));
        // Either sign will do: the card is hidden or the whole popup is. The banner must come back
        // when the preview closes.
        QTRY_VERIFY(!card("incomingBanner")->isVisible() ||
                    !popup("incomingBanner")->property("visible").toBool());
        QTest::qWait(300);
        // No primary button is expected in the preview.
        expectWhole("offerPreviewSheet", locale + "-preview", false);
        QCOMPARE(visibleNamed(popup("offerPreviewSheet")->property("contentItem").value<QQuickItem*>(),
                              "groupHeading")
                     .size(),
                 5);
        click(visibleIn("offerPreviewSheet", "closePreviewButton"));
        QTRY_VERIFY(shows("incomingBanner"));

        // Accepted: the progress banner follows the transfer.
        click(visibleIn("incomingBanner", "primaryButton"));
        // Each popup names its main button "primaryButton", and what it does depends on the state:
        // it accepts the offer here, asks about cancelling during the transfer and closes the
        // banner on the receipt.
        QTRY_VERIFY(shows("receiveProgressBanner"));
        QVERIFY(!popup("incomingBanner")->property("visible").toBool());
        auto* session = ReceiveProgressOverlay::instance()->shown();
        QVERIFY(session);
        QTest::qWait(30);
        // Progress is fed in by hand, as no byte has been sent yet. The five sizes add up to
        // 214,700,000, so 120,000,000 puts the banner at about 56 per cent.
        session->_onProgress(
            {120'000'000, offer->totalSize(), 2, 5, "Interview take 2.mp4", offer->transferId});
        QTest::qWait(300);
        expectWhole("receiveProgressBanner", locale + "-progress");

        // The cancel question, then "Keep Going".
        click(visibleIn("receiveProgressBanner", "primaryButton"));
        QTRY_VERIFY(shows("cancelQuestion"));
        QTest::qWait(250);
        expectWhole("cancelQuestion", locale + "-cancel-question");
        // Closes the question without answering it, through the meta-object system because the
        // popup's class is private to Qt. The transfer must still be in its receiving phase
        // afterwards.
        QMetaObject::invokeMethod(popup("cancelQuestion"), "close");
        QTRY_VERIFY(!popup("cancelQuestion")->property("visible").toBool());
        QCOMPARE(int(ReceiveProgressOverlay::instance()->state().phase),
                 int(ReceiveBannerState::Phase::receiving));

        // Every file arrives: saving, then the receipt.
        for (const auto& f : files)
            QCOMPARE(
                m_receiver->upload(offer->transferId, f.first, QByteArray(int(f.second % 5000) + 1, 'x')),
                200);
        QTRY_COMPARE(int(ReceiveProgressOverlay::instance()->state().phase),
                     int(ReceiveBannerState::Phase::receipt));
        QTest::qWait(300);
        expectWhole("receiveProgressBanner", locale + "-receipt");
        QTRY_COMPARE(visibleNamed(screen, "receivedCountLabel").size(), 1);

        click(visibleIn("receiveProgressBanner", "primaryButton"));
        QTRY_VERIFY(!popup("receiveProgressBanner")->property("visible").toBool());

        // A known device with auto-accept on: straight to the progress banner.
        m_store->setBool(prefs::autoAcceptKnown.name(), true);
        const auto again = m_receiver->offer("QUANTUM-CLOAK", {{"Second batch.pdf", 40'000}},
                                             test::senderIdentity().fingerprint, &test::senderIdentity());
        QVERIFY(again);
        QTRY_VERIFY(shows("receiveProgressBanner"));
        QVERIFY(!popup("incomingBanner")->property("visible").toBool());
        // The decision is there although nothing was clicked.
        QCOMPARE(again->decision, std::optional<bool>(true));
        QTest::qWait(300);
        expectWhole("receiveProgressBanner", locale + "-auto-accepted");

        // The sender gives up: the notice stays until dismissed.
        QCOMPARE(m_receiver->curl("POST", "/transfer/cancel/" + again->transferId, "").first, 200);
        QTRY_COMPARE(int(ReceiveProgressOverlay::instance()->state().phase),
                     int(ReceiveBannerState::Phase::cancelled));
        QTest::qWait(300);
        // This state has no primary button to check, and the notice is closed with its own dismiss
        // button.
        expectWhole("receiveProgressBanner", locale + "-sender-cancelled", false);
        click(visibleIn("receiveProgressBanner", "dismissButton"));
        QTRY_VERIFY(!popup("receiveProgressBanner")->property("visible").toBool());

        // Takes the list and leaves it empty, because the same test object runs the next language
        // and would report these faults again.
        const QStringList faults = std::exchange(m_layoutFaults, {});
        QVERIFY2(faults.isEmpty(), qPrintable("\n" + faults.join('\n')));
        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join('\n')));
    }

    // "Stop Broadcasting" stops the stack and goes home; the port is free again.
    // Left alone, the beacon pulses a few times and rests with both rings and the pill still
    // drawn: broadcasting shows, and nothing is drawn again and again. With reduced motion it
    // does not pulse at all.
    void beaconRestsWhileBroadcasting_data() {
        QTest::addColumn<bool>("reduceMotion");
        QTest::newRow("motion") << false;
        QTest::newRow("reduced motion") << true;
    }
    void beaconRestsWhileBroadcasting() {
        QFETCH(bool, reduceMotion);
        m_store->setBool("reduceMotion", reduceMotion);
        // Emitted by hand, as if another process had changed the file, so that whatever listens
        // for outside changes takes up the new value.
        Q_EMIT m_store->changedElsewhere({"reduceMotion"});
        // Runs on an early return from a failed check too. The store is shared, so reduced motion
        // would otherwise stay on for the tests that follow.
        const auto restore = qScopeGuard([this] {
            m_store->setBool("reduceMotion", false);
            Q_EMIT m_store->changedElsewhere({"reduceMotion"});
        });
        open("en");
        QVERIFY(m_window);
        QTRY_VERIFY(m_stack->serving());
        auto* screen = m_root->findChild<QQuickItem*>("receiveOnlyScreen");
        QVERIFY(screen);
        auto* beacon = test::objectNamed<DecorLoop>(screen, "beaconLoop");
        QVERIFY(beacon);
        // With motion, the beacon has to be seen ticking first. Otherwise the check for rest below
        // would also pass for a beacon that never started.
        if (reduceMotion)
            QTRY_VERIFY(!beacon->running());
        else
            QTRY_VERIFY(beacon->ticking());

        QVERIFY2(test::comesToRest(m_window, 1500, 15000), "still drawing");
        QVERIFY(!beacon->ticking());
        QCOMPARE(visibleNamed(screen, "broadcastingPill").size(), 1);
        const auto rings = visibleNamed(screen, "beaconRing");
        QCOMPARE(rings.size(), 2);
        // Coming to rest must not mean fading out: a ring stopped at the wrong moment of its pulse
        // would be invisible. The border is a grouped property, so its colour is read through the
        // property system.
        for (QQuickItem* ring : rings) {
            const auto* border = ring->property("border").value<QObject*>();
            QVERIFY(border);
            QVERIFY2(border->property("color").value<QColor>().alphaF() > 0.05, "a ring faded out at rest");
        }
    }

    void stopBroadcastingGoesHome() {
        test::QmlWarningGuard guard;
        open("en");
        QVERIFY(m_window);
        QTRY_VERIFY(m_stack->serving());
        auto* screen = m_root->findChild<QQuickItem*>("receiveOnlyScreen");
        QTest::qWait(400);
        // The click is expected to change the route, which closes the screen, and the closing
        // screen lets the stack go. The waits below follow that order.
        click(visibleNamed(screen, "stopBroadcastingButton").first());
        QTRY_COMPARE(m_state->router()->location(), QString("/home"));
        QTRY_VERIFY(!m_stack->active());
        QVERIFY(!m_receiver->server->isRunning());
        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join('\n')));
    }

    // The local-mode screen holds the same stack while it is open: an offer gets the same banner,
    // an accepted one arrives, and leaving the screen lets the port go.
    void localModeAnswersOffers() {
        test::QmlWarningGuard guard;
        open("en", "/local-mode");
        QVERIFY(m_window);
        QTRY_VERIFY(m_stack->serving());
        // The offered size matches the five bytes of "hello" uploaded below.
        const auto offer = m_receiver->offer("QUANTUM-CLOAK", {{"notes.txt", 5}}, "AA:BB");
        QVERIFY(offer);
        QTRY_VERIFY(shows("incomingBanner"));
        QTest::qWait(300);
        expectWhole("incomingBanner", "en-local-mode-banner");
        click(visibleIn("incomingBanner", "primaryButton"));
        QTRY_VERIFY(shows("receiveProgressBanner"));
        QCOMPARE(offer->decision, std::optional<bool>(true));
        QCOMPARE(m_receiver->upload(offer->transferId, "notes.txt", "hello"), 200);
        QTRY_COMPARE(int(ReceiveProgressOverlay::instance()->state().phase),
                     int(ReceiveBannerState::Phase::receipt));
        // A second service with the same folders is used only to find out where the first one has
        // put the file.
        const FileSaveService saver(*m_store, folders());
        QFile saved(saver.getDefaultSaveDirectory() + "/notes.txt");
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray("hello"));
        click(visibleIn("receiveProgressBanner", "primaryButton"));
        QTRY_VERIFY(!popup("receiveProgressBanner")->property("visible").toBool());

        m_state->router()->go("/home");
        QTRY_VERIFY(!m_stack->active());
        QVERIFY(!m_receiver->server->isRunning());
        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join('\n')));
    }

    // A send started from local mode covers the screen without closing it: a receive under way
    // goes on and arrives, the server keeps serving, and the port is let go only when local mode
    // itself is closed.
    void localModeKeepsReceivingUnderASend() {
        test::QmlWarningGuard guard;
        open("en", "/local-mode");
        QVERIFY(m_window);
        QTRY_VERIFY(m_stack->serving());
        // The process-wide service that the stack starts and stops, so it can be watched from here
        // while screens come and go.
        LocalDiscoveryService& discovery = LocalDiscoveryService::instance();
        QVERIFY(discovery.isRunning());

        // A phone on the link announces itself every second (a peer is forgotten after ten).
        QUdpSocket phone;
        QVERIFY(phone.bind(QHostAddress("127.0.0.2"), 0));
        QTimer announcing;
        announcing.setInterval(1000);
        const auto announce = [&phone, &discovery] {
            // 31 times "BB:" and a final "BB" make 32 pairs, the length of a SHA-256 fingerprint.
            phone.writeDatagram(writeDiscoveryDatagram("PIXEL-8", 1, QString("BB:").repeated(31) + "BB"),
                                QHostAddress::LocalHost, discovery.boundPort());
        };
        connect(&announcing, &QTimer::timeout, this, announce);
        // The timer fires for the first time only after a second, so the first announcement is
        // sent by hand. Later ones go out whenever a wait below lets the event loop run.
        announce();
        announcing.start();
        // Looks the screen up afresh on each call, since it is destroyed under the send and
        // created again afterwards. Without a screen the answer is false, so it can be polled at
        // any time.
        const auto listed = [this](const char* name) {
            auto* screen = m_root->findChild<QQuickItem*>("localModeScreen");
            auto* model = screen ? screen->findChild<DesktopLocalModeScreenModel*>() : nullptr;
            if (!model) return false;
            for (const LocalDevice& d : model->deviceList())
                if (d.name == QLatin1String(name)) return true;
            return false;
        };
        QTRY_VERIFY(listed("PIXEL-8"));
        const qint64 size = 3'000'000;
        const auto offer = m_receiver->offer("QUANTUM-CLOAK", {{"movie.bin", size}});
        QVERIFY(offer);
        QTRY_VERIFY(shows("incomingBanner"));
        QTest::qWait(300);
        click(visibleIn("incomingBanner", "primaryButton"));
        QTRY_COMPARE(offer->decision, std::optional<bool>(true));

        // The file trickles in while the person starts a send from the screen.
        const QString source = m_receiver->path("movie-source.bin");
        {
            // The block closes the file before curl opens it, so that all of its bytes have been
            // written out.
            QFile f(source);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(test::randomBytes(int(size), 9));
        }
        QProcess upload;
        // A process of its own leaves the event loop free for the server, which lives in this one.
        // At 1 MiB a second the 3,000,000 bytes take almost three seconds, long enough to cover
        // the screen in between. -k accepts the server's certificate unchecked, and with the body
        // discarded, standard output holds just the status code.
        upload.start("curl", {"-s", "-k", "--limit-rate", "1M", "-o", "/dev/null", "-w", "%{http_code}",
                              "--data-binary", "@" + source,
                              QStringLiteral("https://127.0.0.1:%1/transfer/send/%2/movie.bin")
                                  .arg(m_receiver->server->port())
                                  .arg(offer->transferId)});
        QVERIFY(upload.waitForStarted());
        // The screen may be covered only once the server counts the transfer as active, or the
        // test would not show that a running one survives.
        QTRY_VERIFY(m_receiver->server->activeTransfer(offer->transferId).has_value());
        // A target on port 1, where no receiver is expected to listen. The send only has to cover
        // the screen, not succeed.
        LocalDevice nobody;
        nobody.name = "NOBODY";
        nobody.address = "127.0.0.1";
        nobody.port = 1;
        nobody.fingerprint = QString("AA:").repeated(31) + "AA";
        // push() keeps local mode below the new route, whereas go() would leave it and let the
        // port go.
        m_state->router()->push(
            "/local-transfer", {{"device", QVariant::fromValue(nobody)}, {"filePaths", QStringList{source}}});
        // The screen's item really is gone, so it cannot be the item that keeps the stack alive.
        QTRY_VERIFY(m_root->findChild<QQuickItem*>("localModeScreen") == nullptr);
        QVERIFY(m_stack->active());
        QVERIFY(m_receiver->server->isRunning());
        // Three seconds of upload, with room for a slow machine.
        QTRY_VERIFY_WITH_TIMEOUT(upload.state() == QProcess::NotRunning, 20000);
        QCOMPARE(upload.readAllStandardOutput(), QByteArray("200"));
        QTRY_COMPARE(int(ReceiveProgressOverlay::instance()->state().phase),
                     int(ReceiveBannerState::Phase::receipt));
        // Under the send, the phone is still heard and a new offer still reaches a banner.
        QVERIFY(discovery.isRunning());
        // One entry, however many times the phone has announced itself in the meantime.
        QCOMPARE(discovery.devices().size(), 1);
        QCOMPARE(discovery.devices().first().name, QString("PIXEL-8"));
        const auto second = m_receiver->offer("PIXEL-8", {{"later.txt", 5}});
        QVERIFY(second);
        QTRY_VERIFY(shows("incomingBanner"));
        QTest::qWait(300);
        click(visibleIn("incomingBanner", "primaryButton"));
        QTRY_COMPARE(second->decision, std::optional<bool>(true));
        QCOMPARE(m_receiver->upload(second->transferId, "later.txt", "later"), 200);
        QTRY_COMPARE(int(ReceiveProgressOverlay::instance()->state().phase),
                     int(ReceiveBannerState::Phase::receipt));

        // Back on local mode: still serving, the phone listed at once, the receipt waits in its
        // banner, both files filed.
        QVERIFY(m_state->router()->pop());
        QTRY_VERIFY(listed("PIXEL-8"));
        QTRY_VERIFY(shows("receiveProgressBanner"));
        QVERIFY(m_stack->serving());
        const FileSaveService saver(*m_store, folders());
        // Compares checksums, so the file must be whole even though the screen changed while it
        // was arriving.
        QCOMPARE(test::sha256Of(saver.getDefaultSaveDirectory() + "/movie.bin"), test::sha256Of(source));
        click(visibleIn("receiveProgressBanner", "primaryButton"));
        QTRY_VERIFY(!popup("receiveProgressBanner")->property("visible").toBool());

        // Polled, because this file may still be on its way to its folder. toHex() gives
        // lower-case digits, the form in which sha256Of() is compared.
        QTRY_COMPARE(test::sha256Of(saver.getDefaultSaveDirectory() + "/later.txt"),
                     QCryptographicHash::hash("later", QCryptographicHash::Sha256).toHex());

        // Leaves local mode for good, and only now must the stack, the server and discovery all
        // stop.
        m_state->router()->go("/home");
        QTRY_VERIFY(!m_stack->active());
        QVERIFY(!m_receiver->server->isRunning());
        QVERIFY(!discovery.isRunning());
        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join('\n')));
    }

private:
    // Everything lies inside the isolated home, so received files never reach the real user's
    // folders. The tests that look for a saved file must pass the same set as initTestCase() does,
    // or they would search elsewhere.
    FileSaveService::Folders folders() const {
        return {m_home.path(), m_home.file("Downloads"), m_home.file("Music"), m_home.file("Documents")};
    }
    // Language, translator and route are set before the engine exists, so the window comes up on
    // the right screen with the right words and needs no switch.
    void open(const QString& locale, const QString& route = QStringLiteral("/receive-only")) {
        m_state->language()->setLanguage(locale);
        TranslatorManager::instance().setLocale(QLocale(locale));
        m_state->router()->go(route);
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_window = test::showMainWindow(*m_engine);
        // Both failures leave m_window null for the caller to check. A QVERIFY in here would
        // return from this helper only, and the test would run on without a window.
        if (!m_window) return;
        m_window->resize(900, 600);
        if (!QTest::qWaitForWindowExposed(m_window)) m_window = nullptr;
        m_root = m_engine->rootObjects().first();
    }
};

QTEST_MAIN(TestReceiveOnlyViews)
#include "tst_receive_only_views.moc"
