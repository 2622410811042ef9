/*
 * Runs the desktop receive path end to end inside one process: a request service offers a
 * selection, the receiver's state changes, the hook asks for a dialog or an overlay, and an upload
 * service sends the bytes. Rig wires these together and answers the hook's signals as the views
 * would, counting dialogs, overlays and sounds. A test sets onDialog to choose the user's answer,
 * offers something, waits for the sender's outcome and then checks hook, snack and history. The
 * waits keep the event loop turning, which both ends need in order to make progress. The last test
 * drives TransferOverlayModel alone.
 */
#include "app/receive/win_receive_hook.h"
#include "app/shell/win_snack.h"
#include "app/ui/countdown.h"
#include "app/ui/transfer_overlay_model.h"
#include "core/history/win_history_notifier.h"
#include "core/send/win_file_transfer_service.h"
#include "core/send/win_transfer_request_service.h"
#include "core/storage/preference_store.h"
#include "core/transfer/win_receive_notifier.h"

#include "../core/send/send_test_support.h"
#include "test_support.h"

#include <QFile>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using namespace lumaro;

// The receive hook of the shell against the real receive server, with a real sender. The offer
// dialog and the overlay are played as the views behave: the dialog closes when the phase leaves
// "pending request"; the overlay follows TransferOverlayModel.
class TestReceiveHook : public QObject {
    Q_OBJECT

    struct Rig {
        // The order of these members matters: the preferences live in the home, both history
        // notifiers are built on the preferences, the hook takes the receiver out of the peer, and
        // the view needs the window's content item. Moving one above what it uses would hand it an
        // object that is not built yet.
        test::IsolatedHome home;
        PreferenceStore prefs{home.file("prefs.json")};
        test::RealPeer peer;
        WinHistoryNotifier history{prefs};
        WinHideHistoryNotifier hide{prefs};
        QStringList sounds;
        QQuickWindow window;
        QQuickItem view{window.contentItem()};
        // The callback writes down which sound was asked for instead of playing it, so a test can
        // check the sounds and their order.
        WinReceiveHook hook{
            {peer.receiver.get(), [this](bool incoming) { sounds << (incoming ? "incoming" : "complete"); }}};
        TransferOverlayModel overlay;
        int dialogs = 0, overlays = 0;
        bool dialogOpen = false;
        // Left empty, it means that nobody answers and the offer stays pending.
        std::function<void()> onDialog; // what the user does in the dialog
        WinTransferRequestService requests{
            [] { return QStringLiteral("AA:BB"); },
            WinTransferRequestTimings{2000, 10000, 4000, 20000, 50, 4000, 2000}};
        WinFileTransferService uploads;

        Rig() {
            peer.receiver->setRecorder({&history, &hide});
            hook.setView(&view);
            // The overlay knows phases only as plain ints. These two have to agree with the
            // int(phase) values passed to update() and open() below, or it would not recognise a
            // running or a finished transfer.
            overlay.setProperty("activePhase", 2);
            overlay.setProperty("donePhase", 3);
            auto* receiver = peer.receiver.get();
            QObject::connect(&hook, &WinReceiveHook::incomingDialogRequested, &hook, [this] {
                ++dialogs;
                dialogOpen = true;
                // Queued, so the answer runs from the event loop after the hook has finished
                // emitting. Called directly, accept() or cancel() would change the state in the
                // middle of the hook's own signal.
                if (onDialog) QMetaObject::invokeMethod(&hook, onDialog, Qt::QueuedConnection);
            });
            QObject::connect(&hook, &WinReceiveHook::incomingDialogDismissed, &hook,
                             [this] { dialogOpen = false; });
            QObject::connect(receiver, &WinReceiveNotifier::stateChanged, &hook, [this, receiver] {
                overlay.update(int(receiver->state().phase), receiver->state().success, {});
            });
            QObject::connect(&hook, &WinReceiveHook::receiveOverlayRequested, &hook, [this, receiver] {
                ++overlays;
                overlay.open(int(receiver->state().phase), {});
            });
            // Closes the circle: the hook learns that the user is done with the overlay only
            // through this call.
            QObject::connect(&overlay, &TransferOverlayModel::closeRequested, &hook,
                             [this] { hook.receiveOverlayClosed(); });
        }
        // Offers the selection; the result lands in `outcome`.
        void offer(const WinSelectedItem& selection, std::optional<WinTransferRequestResult>& outcome) {
            // The callback writes through a reference, so `outcome` has to stay in scope until the
            // answer has arrived. It stays empty until then, which is what the tests wait on.
            requests.sendRequest(2, "LAPTOP", peer.device(), selection,
                                 [&outcome](const WinTransferRequestResult& r) { outcome = r; });
        }
        // WinSnack is one object for the whole process and not part of the Rig, so what is read
        // here is the latest message shown by anything.
        QString snack() const { return WinSnack::instance()->current().message; }
    };

private Q_SLOTS:
    void textIsReceivedAndRecorded() {
        Rig rig;
        rig.onDialog = [&] { rig.peer.receiver->accept(); };
        std::optional<WinTransferRequestResult> outcome;
        const WinSelectedItem text = WinSelectedItem::ofText("hello from the laptop");
        rig.offer(text, outcome);
        QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), 10000);
        QCOMPARE(outcome->outcome, WinTransferOutcome::accepted);
        bool sent = false;
        // The upload has to carry the transferId that came with the acceptance, as this ties the
        // bytes to the accepted offer.
        rig.uploads.uploadText(
            text.name.value_or("text_message.txt"), [&] { sent = true; },
            [](const QString& e) { QFAIL(qPrintable(e)); }, {}, rig.peer.device(), text.textValue(),
            *outcome->transferId);
        QTRY_VERIFY_WITH_TIMEOUT(sent, 10000);
        // The sender's callback and the receiver's state are separate events, so each gets its own
        // wait.
        QTRY_VERIFY_WITH_TIMEOUT(rig.overlay.complete(), 5000);
        QCOMPARE(rig.overlays, 1);
        // Recorded when the transfer completed, while the summary is still open: on disk, so a
        // process ended now loses nothing.
        QCOMPARE(rig.history.items().size(), 1);
        {
            // A second store on the same file sees only what has reached the disk, not what the
            // first one holds in memory.
            PreferenceStore reread{rig.home.file("prefs.json")};
            const QList<WinHistoryItem> stored = WinHistoryNotifier{reread}.items();
            QCOMPARE(stored.size(), 1);
            // The record knows where the file is, so it can be opened from the history later.
            QCOMPARE(stored.first().paths.size(), 1);
            QFile saved(stored.first().paths.first());
            QVERIFY(saved.open(QIODevice::ReadOnly));
            QCOMPARE(saved.readAll(), QByteArray("hello from the laptop"));
        }
        // No "complete" yet: that sound and the snack come once the overlay has been closed.
        QCOMPARE(rig.sounds, QStringList({"incoming"}));
        rig.overlay.close(); // "Done"
        QTRY_VERIFY(!rig.hook.busy());
        QCOMPARE(rig.snack(), QString("Text received successfully."));
        QCOMPARE(rig.sounds, QStringList({"incoming", "complete"}));
        // Still one entry: closing the summary must not record the transfer a second time.
        QCOMPARE(rig.history.items().size(), 1);
        QCOMPARE(rig.history.items().first().type, WinHistoryType::text);
        QCOMPARE(rig.history.items().first().itemName, QString("Text message"));
        QCOMPARE(rig.history.items().first().deviceName, QString("LAPTOP"));
        QCOMPARE(rig.peer.receiver->state().phase, WinReceivePhase::idle);
    }

    void secondOfferOpensNoSecondDialog() {
        Rig rig; // the dialog stays open: nobody answers
        std::optional<WinTransferRequestResult> first, second;
        rig.offer(WinSelectedItem::ofText("one"), first);
        // The first dialog has to be up before the second offer goes out, otherwise either of them
        // could come first.
        QTRY_COMPARE_WITH_TIMEOUT(rig.dialogs, 1, 5000);
        // A separate service with its own identity plays the other device, while the rig's own
        // request is still waiting for its answer.
        WinTransferRequestService other([] { return QStringLiteral("CC:DD"); });
        other.sendRequest(3, "PHONE", rig.peer.device(), WinSelectedItem::ofText("two"),
                          [&second](const WinTransferRequestResult& r) { second = r; });
        // Both offers have reached the server, so the single dialog below is not merely due to the
        // second one being late.
        QTRY_COMPARE_WITH_TIMEOUT(rig.peer.server->pendingOffers().size(), 2, 5000);
        // A dialog that must not appear cannot be waited for, so a wrong one gets 300 ms to show
        // itself.
        QTest::qWait(300);
        QCOMPARE(rig.dialogs, 1);
        QCOMPARE(rig.peer.receiver->state().senderName(), QString("LAPTOP"));
        // Both callbacks write to locals of this test, so both requests are ended and waited for
        // before it returns.
        rig.requests.cancel();
        other.cancel();
        QTRY_VERIFY_WITH_TIMEOUT(first.has_value() && second.has_value(), 10000);
    }

    void countdownDeclinesAndTheSenderLearnsIt() {
        Rig rig;
        // The transfer's own deadline, shortened; the dialog only shows it.
        rig.peer.receiver->setSessionOptions({3, 30, 1, 2000});
        std::optional<WinTransferRequestResult> outcome;
        QList<int> shown;
        // Each change of state during the pending phase adds one number, so the exact list also
        // proves that no second is reported twice or skipped.
        connect(rig.peer.receiver.get(), &WinReceiveNotifier::stateChanged, this, [&] {
            if (rig.peer.receiver->state().phase == WinReceivePhase::pendingRequest)
                shown << rig.peer.receiver->state().secondsLeft;
        });
        rig.offer(WinSelectedItem::ofText("ignored"), outcome);
        QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), 10000);
        QCOMPARE(outcome->outcome, WinTransferOutcome::declined);
        QCOMPARE(shown, (QList<int>{3, 2, 1, 0})); // "0s" at the moment it declines
        QTRY_VERIFY(!rig.hook.busy());
        QCOMPARE(rig.snack(), QString("Transfer declined."));
        QCOMPARE(rig.overlays, 0);
        QVERIFY(rig.history.items().isEmpty());
        QCOMPARE(rig.sounds, QStringList({"incoming"}));
    }

    void senderWithdrawsWhileTheDialogIsOpen() {
        Rig rig;
        // Cancelling from here makes sure that the offer is already on the receiver's screen when
        // it is withdrawn.
        rig.onDialog = [&] { rig.requests.cancel(); };
        std::optional<WinTransferRequestResult> outcome;
        rig.offer(WinSelectedItem::ofText("never mind"), outcome);
        QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), 10000);
        QCOMPARE(outcome->outcome, WinTransferOutcome::cancelled);
        QTRY_VERIFY(!rig.hook.busy());
        QCOMPARE(rig.snack(), QString("Transfer cancelled by sender."));
        QVERIFY(rig.history.items().isEmpty());
    }

    void acceptThenSenderCancels() {
        Rig rig;
        rig.onDialog = [&] { rig.peer.receiver->accept(); };
        QTemporaryDir src;
        // At 400 MiB the upload is still under way when the progress passes one per cent, about 4
        // MiB in, and is cancelled from its own callback.
        const QString big = test::sparseFile(src.filePath("big.bin"), 400LL * 1024 * 1024);
        std::optional<WinTransferRequestResult> outcome;
        rig.offer(WinSelectedItem::ofFiles({PickedFile::fromPath(big)}), outcome);
        QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), 10000);
        QString error;
        rig.uploads.uploadFiles(
            {"big.bin"}, {big}, [] {}, [&](const QString& e) { error = e; },
            [&](const UploadProgress& u) {
                if (u.progress > 0.01) rig.uploads.cancel();
            },
            rig.peer.device(), *outcome->transferId);
        QTRY_VERIFY_WITH_TIMEOUT(!error.isEmpty(), 20000);
        QCOMPARE(error, QString("Transfer cancelled."));
        QTRY_VERIFY_WITH_TIMEOUT(!rig.hook.busy(), 5000);
        QVERIFY(!rig.overlay.isOpen()); // closed by the cancellation, not by "Done"
        QCOMPARE(rig.snack(), QString("Transfer cancelled by sender."));
        QVERIFY(rig.history.items().isEmpty());
        // What had arrived by then must not be left under the final name.
        QVERIFY(!QFile::exists(rig.peer.saved("big.bin")));
    }

    void stopItEndsTheSendersUpload() {
        Rig rig;
        rig.onDialog = [&] { rig.peer.receiver->accept(); };
        QTemporaryDir src;
        const QString a = test::sparseFile(src.filePath("a.bin"), 400LL * 1024 * 1024);
        // The small file comes second, so it is still unsent when the first one is stopped.
        const QString b = test::writeFile(src.filePath("b.txt"), "later");
        std::optional<WinTransferRequestResult> outcome;
        rig.offer(WinSelectedItem::ofFiles({PickedFile::fromPath(a), PickedFile::fromPath(b)}), outcome);
        QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), 10000);
        QString error;
        bool stopped = false;
        rig.uploads.uploadFiles(
            {"a.bin", "b.txt"}, {a, b}, [] {}, [&](const QString& e) { error = e; },
            [&](const UploadProgress& u) {
                // Progress is reported repeatedly, and the flag makes sure that the transfer is
                // stopped just once.
                if (u.progress > 0.01 && !stopped) {
                    stopped = true;
                    rig.peer.receiver->stopTransfer(); // "Stop it"
                }
            },
            rig.peer.device(), *outcome->transferId);
        QTRY_VERIFY_WITH_TIMEOUT(!error.isEmpty(), 20000);
        // A stop by the receiver names the receiving device, whereas the sender's own cancel reads
        // "Transfer cancelled."
        QCOMPARE(error, QString("Cancelled by OFFICE-PC."));
        QTRY_VERIFY_WITH_TIMEOUT(!rig.hook.busy(), 5000);
        QCOMPARE(rig.snack(), QString("Transfer declined."));
        // A later upload for the same transfer is refused.
        bool refused = false;
        // Uses the old transferId again: after the stop, the server must no longer know it and
        // answer 404.
        rig.uploads.uploadFiles(
            {"b.txt"}, {b}, [] {}, [&](const QString& e) { refused = e.contains("(404)"); }, {},
            rig.peer.device(), *outcome->transferId);
        QTRY_VERIFY_WITH_TIMEOUT(refused, 10000);
        QVERIFY(rig.history.items().isEmpty());
    }

    void completionWhileMinimisedRestoresTheFullView() {
        const auto phases = [](TransferOverlayModel& model) {
            model.setProperty("activePhase", 2);
            model.setProperty("donePhase", 3);
        };
        TransferOverlayModel m;
        phases(m);
        QSignalSpy closing(&m, &TransferOverlayModel::closeRequested);
        QSignalSpy openness(&m, &TransferOverlayModel::isOpenChanged);
        m.open(2, QVariant("progress 10%"));
        m.toggleMinimised();
        QVERIFY(m.minimised());
        m.update(2, false, QVariant("progress 100%"));
        m.update(3, true, QVariant("done"));
        QVERIFY(m.complete());
        QVERIFY(!m.minimised());
        QCOMPARE(m.snapshot().toString(), QString("progress 100%")); // the last progress, not the end state
        QCOMPARE(closing.count(), 0);
        // Progress, minimising and completion leave the entrance alone.
        QCOMPARE(openness.count(), 1);
        // The second call must do nothing: one request to close and one more change of openness,
        // however often close() is called.
        m.close();
        m.close();
        QCOMPARE(closing.count(), 1);
        QCOMPARE(openness.count(), 2);

        // Any other end closes at once; an overlay opened on a finished transfer closes after a frame.
        TransferOverlayModel failed;
        phases(failed);
        QSignalSpy failedClosing(&failed, &TransferOverlayModel::closeRequested);
        failed.open(2, {});
        failed.update(3, false, {});
        // Checked without waiting, so the request to close has to be emitted from within update().
        QCOMPARE(failedClosing.count(), 1);
        TransferOverlayModel late;
        phases(late);
        QSignalSpy lateClosing(&late, &TransferOverlayModel::closeRequested);
        late.open(3, {});
        // wait() counts only signals emitted from now on, so it also proves that open() did not
        // ask to close before returning.
        QVERIFY(lateClosing.wait(1000));
    }
};

QTEST_MAIN(TestReceiveHook)
#include "tst_receive_hook.moc"
