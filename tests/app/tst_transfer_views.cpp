/*
 * Loads the real main window in English, German and Arabic and brings up its transfer, trust,
 * close and settings dialogs to check that their layout holds. Receives are played by calling the
 * notifier's handlers directly, while the upload runs against a real receiver. Each test gets a
 * fresh engine and window from show(), but the preference store and AppState are created once and
 * live through all tests, so a test has to undo what it selects or remembers there. The lookup
 * helpers start at m_rootObject, which a test must set after show() and before it uses them.
 * Nearly all the layout rules sit in expectPrimaryInside(), and a guard collects QML warnings from
 * before the window loads until the end of the test.
 */
#include "app/app_state.h"
#include "app/router/app_router.h"
#include "app/shell/win_snack.h"
#include "app/ui/fonts.h"
#include "core/i18n/translator_manager.h"
#include "core/protocol/local_device.h"
#include "core/storage/preference_store.h"
#include "core/transfer/win_receive_notifier.h"
#include "core/transfer/win_upload_notifier.h"
#include "core/util/core_resources.h"

#include "../core/send/send_test_support.h"
#include "layout_checks.h"
#include "qml_warning_guard.h"
#include "test_support.h"

#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// The QML module is linked in statically; without this import its plugin would not be registered
// and the engine would not find the module's types.
Q_IMPORT_QML_PLUGIN(LumaroPlugin)

using namespace lumaro;

namespace {

// Visible items named `name` among the QObject descendants of `root` (a popup's items are its
// QObject children, wherever they are drawn).
QList<QQuickItem*> visibleNamed(QObject* root, const QString& name) {
    // An item counts only if it is shown, not faded out and has a width. isVisible() takes hidden
    // parents into account, but opacity() is the item's own value and does not reflect a parent
    // that is fading.
    QList<QQuickItem*> found;
    const auto all = root->findChildren<QQuickItem*>(name);
    for (QQuickItem* item : all)
        if (item->isVisible() && item->opacity() > 0.01 && item->width() > 0) found << item;
    return found;
}

// Maps through all parents, including any scaling, so a rectangle taken during an entrance
// animation is not the final one. The callers wait first where that matters.
QRectF sceneRect(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// Every visible text under `root` whose box is wider than its text and that is written right to
// left must not have drifted to the right edge on its own (mirroring is off in this application).
QStringList rightDriftedTexts(QObject* root) {
    QStringList drifted;
    const auto texts = root->findChildren<QQuickItem*>();
    for (QQuickItem* item : texts) {
        // Found by class name, because QQuickText is a private class of Qt Quick without a public
        // header.
        if (!item->inherits("QQuickText") || !item->isVisible()) continue;
        const QString text = item->property("text").toString();
        if (!text.isRightToLeft()) continue;
        // Alignment can be seen only where there is room to spare. A 200 wide box around 120 of
        // text is checked, one of 120.5 is skipped.
        if (item->width() <= item->implicitWidth() + 1) continue;
        // A Text without an alignment of its own follows the direction of its content, so Arabic
        // text reports right alignment here unless the QML sets another.
        if (item->property("horizontalAlignment").toInt() == Qt::AlignRight) drifted << text.left(40);
    }
    return drifted;
}

WinIncomingTransferRequestPtr offerOf(int files) {
    auto r = std::make_shared<WinIncomingTransferRequest>();
    // The count of files, padded to twelve digits, ends the id: four files give 000000000004.
    // Offers of different size thus have different ids, while equal counts share one.
    r->transferId = QStringLiteral("5c7e3c3e-2f7a-4f43-9f0a-%1").arg(files, 12, 10, QLatin1Char('0'));
    r->senderName = QStringLiteral("QUANTUM-CLOAK");
    r->senderColor = 1;
    r->senderAddress = QStringLiteral("10.0.0.7");
    static const QStringList kinds = {"image/jpeg", "video/mp4",       "application/pdf",
                                      "text/plain", "application/zip", "audio/mpeg"};
    // Long names put the layout under strain. Sizes grow from 3 MiB by 1 MiB per file, and the six
    // types repeat, so the seventh file is image/jpeg again.
    for (int i = 0; i < files; ++i)
        r->files.append({QStringLiteral("Quarterly report draft %1 – final version.pdf").arg(i + 1),
                         qint64(1048576) * (i + 3), kinds[i % kinds.size()]});
    return r;
}

} // namespace

// Every dialog and overlay of a transfer in each of its phases, in English, German and Arabic, at
// the smallest window: no QML warning, the primary button whole inside its card, the card inside
// the window, and no right-to-left text pushed against the right edge.
class TestTransferViews : public QObject {
    Q_OBJECT
    test::IsolatedHome m_home;
    // Both are made once in initTestCase() with the test object as parent and are shared by all
    // rows.
    PreferenceStore* m_store = nullptr;
    AppState* m_state = nullptr;

    // The engine owns the window and the objects in it, so the window pointer is valid only as
    // long as this struct lives. Tests keep it in a local variable until they return.
    struct Shown {
        QQmlApplicationEngine engine;
        QQuickWindow* window = nullptr;
    };

    // Language and start page are set before the window loads, so its first layout is already in
    // the row's language. On failure the result still exists but its window is null, which is what
    // the callers check.
    std::unique_ptr<Shown> show(const QString& locale) {
        m_state->language()->setLanguage(locale);
        TranslatorManager::instance().setLocale(QLocale(locale));
        m_state->router()->go("/home");
        auto shown = std::make_unique<Shown>();
        shown->window = test::showMainWindow(shown->engine);
        if (!shown->window) return shown;
        shown->window->resize(900, 600);
        if (!QTest::qWaitForWindowExposed(shown->window)) shown->window = nullptr;
        return shown;
    }

    // The one visible item named `primaryButton` of a card lies whole inside it; the card lies
    // inside the window. Saves a picture when LUMARO_VIEW_SHOTS names a folder.
    void expectPrimaryInside(QQuickWindow* window, QObject* scope, QQuickItem* card, const QString& shot,
                             const QString& primaryName = QStringLiteral("primaryButton")) {
        // The checks in this method leave only the method when they fail. The test is marked as
        // failed, but its next step still runs.
        QVERIFY(scope && card);
        const auto buttons = visibleNamed(scope, primaryName);
        // Exactly one: none means the button is missing or hidden, and two would leave open which
        // of them is the primary one.
        QCOMPARE(buttons.size(), 1);
        // The card is grown by half a unit on each side to allow for fractional positions. With
        // its edge at 400, a button that ends at 400.4 passes and one that ends at 400.6 fails.
        const QRectF c = sceneRect(card).adjusted(-0.5, -0.5, 0.5, 0.5);
        const QRectF b = sceneRect(buttons.first());
        QVERIFY2(c.contains(b), qPrintable(QString("%1: button %2,%3 %4x%5 outside card %6,%7 %8x%9")
                                               .arg(shot)
                                               .arg(b.x())
                                               .arg(b.y())
                                               .arg(b.width())
                                               .arg(b.height())
                                               .arg(c.x())
                                               .arg(c.y())
                                               .arg(c.width())
                                               .arg(c.height())));
        const QRectF w(0, 0, window->width(), window->height());
        // This uses the grown rectangle too, so a card flush with the window's edge fails: one
        // that starts at 0 counts as starting at -0.5.
        QVERIFY2(w.contains(c), qPrintable(shot + ": card outside the window"));
        const QStringList drifted = rightDriftedTexts(scope);
        QVERIFY2(drifted.isEmpty(),
                 qPrintable(shot + ": right-aligned by direction: " + drifted.join(" | ")));
        const QString dir = qEnvironmentVariable("LUMARO_VIEW_SHOTS");
        // Taken before the general layout check, so that a picture exists when that check finds
        // something.
        if (!dir.isEmpty()) window->grabWindow().save(dir + "/" + shot + ".png");
        const QStringList faults = test::settledLayoutFaults(window);
        QVERIFY2(faults.isEmpty(), qPrintable(shot + ":\n" + faults.join('\n')));
    }

    // The card is the first child of the overlay's cardHost. The result is null while the overlay
    // or its content does not exist, so callers that wait for it test the pointer before asking
    // whether it is visible.
    QQuickItem* overlayCard(QQuickWindow*, const char* overlayName) {
        auto* overlay = m_rootObject->findChild<QQuickItem*>(overlayName);
        if (!overlay) return nullptr;
        auto* host = overlay->findChild<QQuickItem*>("cardHost");
        return host && !host->childItems().isEmpty() ? host->childItems().first() : nullptr;
    }

    QObject* popup(const char* popupName) { return m_rootObject->findChild<QObject*>(popupName); }
    QQuickItem* popupCard(QQuickWindow*, const char* popupName) {
        // A popup is not an item itself. Its background item has the popup's full size and so
        // serves as the card.
        QObject* p = popup(popupName);
        return p ? p->property("background").value<QQuickItem*>() : nullptr;
    }

    // Points into the engine of the running test and must be set anew after each show().
    QObject* m_rootObject = nullptr;

private Q_SLOTS:
    void initTestCase() {
        // The style has to be chosen before the engine loads any QML that imports Qt Quick
        // Controls; later calls have no effect.
        QQuickStyle::setStyle("Basic");
        loadBundledFonts();
        initCoreResources();
        m_store = new PreferenceStore(m_home.file("prefs.json"), this);
        m_store->setBool("sound_enabled", false);
        m_state = new AppState(*m_store, this);
        // The application state must be in place before show() creates a window, because show()
        // and the tests change that state and expect the window to follow.
        AppState::setGlobal(m_state);
    }
    void cleanup() {
        // Runs after every test function and every row, also after a failed one. The receive state
        // outlives the window, so without the reset the next row would start in the phase this one
        // ended in.
        m_state->winReceive()->reset();
        m_rootObject = nullptr;
    }

    void receiveInEveryPhase_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("files");
        for (const char* locale : {"en", "de", "ar"})
            for (int files : {1, 4, 12})
                QTest::newRow(qPrintable(QString("%1, %2 files").arg(locale).arg(files))) << locale << files;
    }
    void receiveInEveryPhase() {
        QFETCH(QString, locale);
        QFETCH(int, files);
        // Created before the window, so that warnings from loading the QML are caught as well.
        test::QmlWarningGuard guard;
        auto shown = show(locale);
        QVERIFY(shown->window);
        QQuickWindow* window = shown->window;
        m_rootObject = shown->engine.rootObjects().first();
        auto* receive = m_state->winReceive();
        const QString tag = QString("%1-%2files").arg(locale).arg(files);

        // Pending: the offer dialog with its countdown.
        const auto offer = offerOf(files);
        // Hands the offer straight to the notifier, as no server takes part in this test. The same
        // holds for the progress and the completion further down.
        receive->_onRequest(offer);
        QTRY_VERIFY(popupCard(window, "incomingDialog") && popupCard(window, "incomingDialog")->isVisible());
        QTest::qWait(450); // entrance
        expectPrimaryInside(window, popup("incomingDialog"), popupCard(window, "incomingDialog"),
                            tag + "-pending");
        if (files > 3) {
            // Whole rows only, and the rest is shown to follow.
            const auto lists = visibleNamed(m_rootObject, "offerFileList");
            QCOMPARE(lists.size(), 1);
            const qreal rowHeight = lists.first()->property("rowHeight").toReal();
            // No remainder means that no row is cut off. A list 74 high with rows of 30, for
            // example, would leave 14 and show part of a third row.
            QCOMPARE(std::fmod(lists.first()->height(), rowHeight), 0.0);
            QVERIFY(lists.first()->height() <= 74);
        }

        // Receiving: the dialog closes by itself, the overlay opens.
        receive->accept();
        QTRY_VERIFY(overlayCard(window, "receiveOverlay") &&
                    overlayCard(window, "receiveOverlay")->isVisible());
        ReceiveProgress p;
        p.transferId = offer->transferId;
        p.totalBytes = offer->totalSize();
        p.bytesReceived = p.totalBytes / 3;
        p.totalFiles = files;
        // One third of the way, in whole files: 12 files give index 4, 4 give 1 and 1 gives 0, so
        // the index is valid in every row.
        p.fileIndex = files / 3;
        p.currentFileName = offer->files.at(files / 3).name;
        receive->_onProgress(p);
        QTest::qWait(500);
        expectPrimaryInside(window, overlayCard(window, "receiveOverlay"),
                            overlayCard(window, "receiveOverlay"), tag + "-receiving");

        // Stop confirmation over the overlay: both answers visible, "Stop it" whole.
        auto cancel = visibleNamed(overlayCard(window, "receiveOverlay"), "primaryButton");
        QCOMPARE(cancel.size(), 1);
        // A real click at the button's place in the window, so it works only if nothing lies over
        // the button and the button itself reacts.
        QTest::mouseClick(window, Qt::LeftButton, {}, sceneRect(cancel.first()).center().toPoint());
        QTRY_VERIFY(popupCard(window, "stopQuestion") && popupCard(window, "stopQuestion")->isVisible());
        QTest::qWait(250);
        expectPrimaryInside(window, popup("stopQuestion"), popupCard(window, "stopQuestion"),
                            tag + "-stop-confirm");
        QMetaObject::invokeMethod(popup("stopQuestion"), "close");
        QTRY_VERIFY(!popupCard(window, "stopQuestion")->isVisible());
        // Closing the question without an answer must not stop anything; the receive is still
        // running.
        QCOMPARE(int(receive->state().phase), int(WinReceivePhase::receiving));

        // Done: the summary lists every file; "Done" stays whole below the list.
        TransferCompleteEvent done;
        done.transferId = offer->transferId;
        done.files = offer->files;
        // One path per file, in the order of the files, so that the summary has a saved place for
        // each of them.
        for (const auto& f : offer->files)
            done.savedPaths << m_home.file(f.name);
        receive->_onComplete(done);
        QTest::qWait(650);
        expectPrimaryInside(window, overlayCard(window, "receiveOverlay"),
                            overlayCard(window, "receiveOverlay"), tag + "-done");

        // Checked last, so that warnings from any of the phases above count.
        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join('\n')));
    }

    void receiveThatFailsEndsInAVisibleNotice_data() {
        QTest::addColumn<QString>("locale");
        for (const char* locale : {"en", "de", "ar"})
            QTest::newRow(locale) << locale;
    }
    void receiveThatFailsEndsInAVisibleNotice() {
        QFETCH(QString, locale);
        test::QmlWarningGuard guard;
        auto shown = show(locale);
        QVERIFY(shown->window);
        QQuickWindow* window = shown->window;
        m_rootObject = shown->engine.rootObjects().first();
        auto* receive = m_state->winReceive();
        const auto offer = offerOf(2);
        receive->_onRequest(offer);
        QTRY_VERIFY(popupCard(window, "incomingDialog") && popupCard(window, "incomingDialog")->isVisible());
        receive->accept();
        QTRY_VERIFY(overlayCard(window, "receiveOverlay") &&
                    overlayCard(window, "receiveOverlay")->isVisible());

        // Error: the overlay goes, the notice shows above everything, whole inside the window.
        receive->_onCancelled({QStringLiteral("file_too_large"), offer->transferId, {}});
        QTRY_COMPARE(WinSnack::instance()->current().message, QString(WinReceiveNotifier::kTooLarge));
        QTRY_VERIFY(!overlayCard(window, "receiveOverlay")->isVisible());
        QTest::qWait(400);
        const auto snacks = visibleNamed(m_rootObject, "snackCard");
        // Failures earlier in the run may also have raised snacks; a new one takes the old one's
        // place, so a single card must be visible.
        QCOMPARE(snacks.size(), 1);
        QQuickItem* snack = snacks.first();
        // In the window's top layer, above any dialog's dim.
        QVERIFY(snack->parentItem() && snack->parentItem()->parentItem());
        // Popups are drawn in the window's QQuickOverlay. The snack's layer has to be a child of
        // that same overlay with a high z to lie above an open dialog.
        QVERIFY(snack->parentItem()->parentItem()->inherits("QQuickOverlay"));
        QVERIFY(snack->parentItem()->z() >= 1000);
        QVERIFY(QRectF(0, 0, window->width(), window->height()).contains(sceneRect(snack)));
        const QString dir = qEnvironmentVariable("LUMARO_VIEW_SHOTS");
        if (!dir.isEmpty()) window->grabWindow().save(dir + "/" + locale + "-error.png");
        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join('\n')));
    }
    void uploadInEveryPhase_data() {
        QTest::addColumn<QString>("locale");
        for (const char* locale : {"en", "de", "ar"})
            QTest::newRow(locale) << locale;
    }
    void uploadInEveryPhase() {
        QFETCH(QString, locale);
        test::QmlWarningGuard guard;
        auto shown = show(locale);
        QVERIFY(shown->window);
        QQuickWindow* window = shown->window;
        m_rootObject = shown->engine.rootObjects().first();

        // A real receiver that accepts; large files keep the upload going while the layout is
        // checked, and the receiver's stop ends it.
        QTemporaryDir dir;
        QStringList paths;
        // Each file is 1 << 30 bytes, so 1 GiB and 4 GiB for all four. That keeps the transfer
        // busy while the two views are checked.
        for (int i = 0; i < 4; ++i)
            paths << test::sparseFile(
                dir.filePath(QStringLiteral("Holiday video part %1 (edited, 4K).mp4").arg(i + 1)), qint64(1)
                                                                                                       << 30);
        test::RealPeer peer(QStringLiteral("QUANTUM-CLOAK"));
        // The answer is set before the send starts, so the offer does not wait for anybody.
        peer.answerOffers(true);
        // The selection belongs to the shared state, so anything left in it would be sent along.
        m_state->winSelection()->clear();
        m_state->winSelection()->addFilePaths(paths);
        m_state->winSelectedDevice()->select(peer.device());
        QObject* flow = m_rootObject->findChild<QObject*>("sendFlow");
        QVERIFY(flow);
        QVERIFY(QMetaObject::invokeMethod(flow, "start"));
        // Bytes on their way show that the offer was accepted and the upload itself is running,
        // not just the question to the receiver.
        QTRY_VERIFY_WITH_TIMEOUT(flow->property("upload").value<WinUploadState>().bytesSent > 0, 20000);
        QTRY_VERIFY(overlayCard(window, "uploadOverlay")->isVisible());
        // Uploading, and its stop question, before the receiver stops it.
        expectPrimaryInside(window, overlayCard(window, "uploadOverlay"),
                            overlayCard(window, "uploadOverlay"), locale + "-uploading");
        QVERIFY(QMetaObject::invokeMethod(popup("uploadStopQuestion"), "open"));
        expectPrimaryInside(window, popup("uploadStopQuestion"), popupCard(window, "uploadStopQuestion"),
                            locale + "-upload-stop-confirm");
        QVERIFY(QMetaObject::invokeMethod(popup("uploadStopQuestion"), "close"));

        // Stopped by the receiver: the overlay closes and the flow tells why.
        peer.receiver->stopTransfer();
        QTRY_VERIFY_WITH_TIMEOUT(!flow->property("running").toBool(), 20000);
        QTRY_VERIFY(!overlayCard(window, "uploadOverlay")->isVisible());
        // The same English text is expected in all three rows, whatever language the window is in.
        QCOMPARE(WinSnack::instance()->current().message, QString("Cancelled by QUANTUM-CLOAK."));
        // The selected files are deleted with the temporary folder at the end of this function, so
        // the shared state must not go on naming them.
        m_state->winSelection()->clear();
        m_state->winSelectedDevice()->clear();
        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join('\n')));
    }

    // Trust: an offer from a known name under another certificate says so above everything else;
    // the identity question before a send and "Add by address" fit their cards; the settings list
    // the known and the added devices.
    void deviceTrustViews_data() {
        QTest::addColumn<QString>("locale");
        for (const char* locale : {"en", "de", "ar"})
            QTest::newRow(locale) << locale;
    }
    void deviceTrustViews() {
        QFETCH(QString, locale);
        test::QmlWarningGuard guard;
        // Two fingerprints of 32 hex pairs each, 95 characters with the colons, which also makes
        // them long texts for the dialog that shows both.
        const QString before = QString("11:").repeated(31) + "11";
        const QString now = QString("22:").repeated(31) + "22";
        // The name is stored with the first fingerprint, while the offer below proves the second.
        // That mismatch is what has to bring up the warning.
        m_state->knownDevices()->remember("QUANTUM-CLOAK", before);
        auto shown = show(locale);
        QVERIFY(shown->window);
        QQuickWindow* window = shown->window;
        m_rootObject = shown->engine.rootObjects().first();

        auto offer = offerOf(1);
        offer->provenFingerprint = now;
        m_state->winReceive()->_onRequest(offer);
        QTRY_VERIFY(popupCard(window, "incomingDialog") && popupCard(window, "incomingDialog")->isVisible());
        QTest::qWait(450);
        QCOMPARE(visibleNamed(popup("incomingDialog"), "identityWarning").size(), 1);
        expectPrimaryInside(window, popup("incomingDialog"), popupCard(window, "incomingDialog"),
                            locale + "-offer-identity-changed");
        // Closes the offer dialog before the next one opens, so that the two do not lie over each
        // other during the checks.
        m_state->winReceive()->decline();
        QTRY_VERIFY(!popupCard(window, "incomingDialog")->isVisible());

        // Functions in QML with untyped parameters are called with QVariant arguments; other
        // argument types would not match and the call would return false.
        QVERIFY(QMetaObject::invokeMethod(popup("identityChangedDialog"), "ask",
                                          Q_ARG(QVariant, "QUANTUM-CLOAK"), Q_ARG(QVariant, before),
                                          Q_ARG(QVariant, now)));
        QTRY_VERIFY(popupCard(window, "identityChangedDialog")->isVisible());
        expectPrimaryInside(window, popup("identityChangedDialog"),
                            popupCard(window, "identityChangedDialog"), locale + "-identity-changed");
        QVERIFY(QMetaObject::invokeMethod(popup("identityChangedDialog"), "close"));

        QVERIFY(QMetaObject::invokeMethod(popup("addDeviceDialog"), "open"));
        QTRY_VERIFY(popupCard(window, "addDeviceDialog")->isVisible());
        expectPrimaryInside(window, popup("addDeviceDialog"), popupCard(window, "addDeviceDialog"),
                            locale + "-add-by-address");
        auto* field = popup("addDeviceDialog")->findChild<QObject*>("addressField");
        QVERIFY(field);
        // Three numbers instead of four, so not a complete address. The dialog must stay open and
        // name the problem.
        QVERIFY(QMetaObject::invokeMethod(popup("addDeviceDialog"), "check", Q_ARG(QVariant, "10.0.0")));
        QTRY_COMPARE(visibleNamed(popup("addDeviceDialog"), "addressProblem").size(), 1);
        QCOMPARE(
            visibleNamed(popup("addDeviceDialog"), "addressProblem").first()->property("text").toString(),
            qtTrId("invalidAddress"));
        // Checked a second time because the message takes up room in the card and must not push
        // the button out of it.
        expectPrimaryInside(window, popup("addDeviceDialog"), popupCard(window, "addDeviceDialog"),
                            locale + "-add-by-address-invalid");
        QVERIFY(QMetaObject::invokeMethod(popup("addDeviceDialog"), "close"));

        m_state->router()->go("/settings");
        // The section exists only once the router has loaded the settings page, hence the waiting
        // lookup before the pointer is taken.
        QTRY_VERIFY(m_rootObject->findChild<QQuickItem*>("knownDevicesSection"));
        auto* section = m_rootObject->findChild<QQuickItem*>("knownDevicesSection");
        // Just the one device remembered above. Each row forgets it again, and the list in the
        // open page has to follow the change.
        QTRY_VERIFY(section->property("known").toList().size() == 1);
        m_state->knownDevices()->forget("QUANTUM-CLOAK");
        QTRY_VERIFY(section->property("known").toList().isEmpty());
        m_state->router()->go("/home");
        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join('\n')));
    }

    void otherDialogsFitTheirCards_data() {
        QTest::addColumn<QString>("locale");
        for (const char* locale : {"en", "de", "ar"})
            QTest::newRow(locale) << locale;
    }
    void otherDialogsFitTheirCards() {
        QFETCH(QString, locale);
        test::QmlWarningGuard guard;
        auto shown = show(locale);
        QVERIFY(shown->window);
        QQuickWindow* window = shown->window;
        m_rootObject = shown->engine.rootObjects().first();

        // The close question, in both of its forms.
        for (bool toTray : {false, true}) {
            QVERIFY(QMetaObject::invokeMethod(popup("closeDialog"), "ask", Q_ARG(QVariant, toTray)));
            QTRY_VERIFY(popupCard(window, "closeDialog")->isVisible());
            expectPrimaryInside(window, popup("closeDialog"), popupCard(window, "closeDialog"),
                                locale + (toTray ? "-close-to-tray" : "-close"));
            QVERIFY(QMetaObject::invokeMethod(popup("closeDialog"), "close"));
            // Waits until the dialog is gone; otherwise the second round could take the first one,
            // still closing, for its own.
            QTRY_VERIFY(!popupCard(window, "closeDialog")->isVisible());
        }

        // The sender's waiting dialog.
        LocalDevice peer;
        peer.name = QStringLiteral("QUANTUM-CLOAK");
        peer.colorIndex = 1;
        // The dialog is opened directly with a name and a colour, so its layout can be checked
        // without a receiver or a running send.
        const QVariant peerView = QVariantMap{{"name", peer.name}, {"colorIndex", 1}};
        const QVariant selection = QVariant::fromValue(m_state->winSelection()->state().selectionOrEmpty());
        QVERIFY(QMetaObject::invokeMethod(popup("requestDialog"), "openFor", Q_ARG(QVariant, peerView),
                                          Q_ARG(QVariant, selection)));
        QTRY_VERIFY(popupCard(window, "requestDialog")->isVisible());
        expectPrimaryInside(window, popup("requestDialog"), popupCard(window, "requestDialog"),
                            locale + "-request");
        QVERIFY(QMetaObject::invokeMethod(popup("requestDialog"), "close"));

        // The settings tab's confirmation and rename dialogs.
        m_state->router()->go("/settings");
        // The dialogs belong to the settings page, so the lookup gives null until that page has
        // loaded.
        QTRY_VERIFY(popup("clearHistoryDialog"));
        QVERIFY(QMetaObject::invokeMethod(popup("clearHistoryDialog"), "open"));
        QTRY_VERIFY(popupCard(window, "clearHistoryDialog")->isVisible());
        // The buttons of the two settings dialogs have object names of their own, which are passed
        // in place of the default "primaryButton".
        expectPrimaryInside(window, popup("clearHistoryDialog"), popupCard(window, "clearHistoryDialog"),
                            locale + "-clear-history", "clearConfirmButton");
        QVERIFY(QMetaObject::invokeMethod(popup("clearHistoryDialog"), "close"));
        QVERIFY(QMetaObject::invokeMethod(popup("renameDialog"), "ask",
                                          Q_ARG(QVariant, QStringLiteral("FIRE-KELPIE"))));
        QTRY_VERIFY(popupCard(window, "renameDialog")->isVisible());
        expectPrimaryInside(window, popup("renameDialog"), popupCard(window, "renameDialog"),
                            locale + "-rename", "renameSaveButton");
        QVERIFY(QMetaObject::invokeMethod(popup("renameDialog"), "close"));
        // Leaves the shared router on the start page.
        m_state->router()->go("/home");
        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join('\n')));
    }
};

QTEST_MAIN(TestTransferViews)
#include "tst_transfer_views.moc"
