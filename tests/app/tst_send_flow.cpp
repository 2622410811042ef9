/*
 * Sends files, folders and text through a send flow to a receiving peer and checks what arrived,
 * which messages were shown and what the history kept. A test builds a Rig, whose notifiers share
 * one preference store, then fills the selection, chooses the peer's device and calls start(), in
 * that order, because start() works from both. A transfer goes on after start() returns, so the
 * tests spin the event loop until the flow is no longer running. The Rig reports the summary as
 * closed by itself once the upload is done, unless a test turns that off to look at the state in
 * between.
 */
#include "app/send/win_send_flow.h"
#include "app/shell/win_snack.h"
#include "core/discovery/manual_devices.h"
#include "core/discovery/trusted_names.h"
#include "core/discovery/win_discovery_notifier.h"
#include "core/history/win_history_notifier.h"
#include "core/identity/known_devices.h"
#include "core/send/win_file_transfer_service.h"
#include "core/send/win_request_notifier.h"
#include "core/send/win_selection_notifier.h"
#include "core/send/win_transfer_request_service.h"
#include "core/storage/preference_store.h"
#include "core/transfer/win_upload_notifier.h"

#include "../core/send/send_test_support.h"
#include "test_support.h"

#include <QCryptographicHash>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using namespace lumaro;

// The home tab's send flow against the real receive server on 127.0.0.1, without a window: the
// flow asks for its dialog and overlay and follows the session; the test plays the person who
// presses "Done" once the summary shows (the real window's flows are driven in tst_window_flows).
class TestSendFlow : public QObject {
    Q_OBJECT

    struct Rig {
        // Members are built in this order and destroyed in reverse: the folder exists before the
        // store opens its file in it, and the flow goes before the notifiers it was given pointers
        // to.
        test::IsolatedHome home;
        PreferenceStore prefs{home.file("prefs.json")};
        WinTransferRequestService requests{[] { return QStringLiteral("AA:BB"); }};
        WinFileTransferService uploads;
        WinRequestNotifier request{requests};
        WinUploadNotifier upload{uploads};
        WinSelectionNotifier selection;
        WinSelectedDeviceNotifier chosen;
        WinHistoryNotifier history{prefs};
        WinHideHistoryNotifier hide{prefs};
        KnownDevices known{prefs};
        ManualDevices manual{prefs};
        TrustedNames trusted{known, manual};
        QQuickWindow window;
        // A visual child of the window's root item. Declared after the window, it is destroyed
        // first and leaves its parent, so the window does not delete it a second time.
        QQuickItem view{window.contentItem()};
        WinSendFlow flow{{&request, &upload, &selection, &chosen, &history, &hide, &known, &trusted}};
        // How often the flow asked for each step. The tests compare exact counts, so a signal sent
        // twice fails as clearly as one not sent.
        int dialogs = 0, dismissed = 0, overlays = 0;
        bool overlayCloses = true; // false: the user leaves the summary open

        Rig() {
            request.setSenderIdentity([] { return QStringLiteral("LAPTOP"); }, [] { return 1; });
            flow.setView(&view);
            // The flow is sender and context at once, so these lambdas, which capture the Rig, are
            // disconnected when the flow goes.
            QObject::connect(&flow, &WinSendFlow::requestDialogRequested, &flow, [this] { ++dialogs; });
            QObject::connect(&flow, &WinSendFlow::requestDialogDismissed, &flow, [this] { ++dismissed; });
            QObject::connect(&flow, &WinSendFlow::uploadOverlayRequested, &flow, [this] { ++overlays; });
            QObject::connect(&flow, &WinSendFlow::uploadChanged, &flow, [this] {
                if (!overlayCloses || flow.uploadStage() != int(TransferStage::done)) return;
                // Queued, so that the close is handled from the event loop after uploadChanged has
                // returned, and does not re-enter the flow in the middle of its own signal.
                QMetaObject::invokeMethod(&flow, &WinSendFlow::uploadOverlayClosed, Qt::QueuedConnection);
            });
        }
        // Also true before start(), so it says something only once the flow has been started.
        bool finished() const { return !flow.running(); }
    };

    // An unreadable or absent file gives an empty array. That never equals the 32-byte digest of a
    // readable source, so a file that did not arrive fails the comparison.
    static QByteArray sha(const QString& path) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }

private Q_SLOTS:
    // The record is on disk once the upload succeeds, while the summary is still open: a process
    // ended at that point loses nothing.
    void recordIsWrittenBeforeTheSummaryCloses() {
        Rig rig;
        // Without the automatic close the flow stays at its summary until the test calls
        // uploadOverlayClosed() itself, which leaves time to look at the disk.
        rig.overlayCloses = false;
        test::RealPeer peer;
        peer.answerOffers(true);
        QTemporaryDir src;
        const QString path = test::writeFile(src.filePath("photo.jpg"), QByteArray(5000, 'p'));
        rig.selection.addFilePaths({path});
        rig.chosen.select(peer.device());
        rig.flow.start();
        // Waits for the upload's phase and not for finished(), which cannot turn true here while
        // the summary is open.
        QTRY_COMPARE_WITH_TIMEOUT(rig.upload.state().phase, WinUploadPhase::done, 20000);
        QVERIFY(rig.flow.running());
        // A second store on the same path, so the record has to come from the file and not from
        // the notifier that wrote it.
        PreferenceStore reread{rig.home.file("prefs.json")};
        WinHistoryNotifier onDisk{reread};
        QCOMPARE(onDisk.items().size(), 1);
        QCOMPARE(onDisk.items().first().direction, WinHistoryDirection::sent);
        rig.flow.uploadOverlayClosed();
        QVERIFY(rig.finished());
        QCOMPARE(WinSnack::instance()->current().message, QString("File sent successfully."));
        QCOMPARE(rig.history.items().size(), 1); // closing does not write it twice
    }

    void oneFileIsSentAndRecorded() {
        Rig rig;
        test::RealPeer peer;
        peer.answerOffers(true);
        QTemporaryDir src;
        const QString path = test::writeFile(src.filePath("notes.txt"), QByteArray(300000, 'n'));
        rig.selection.addFilePaths({path});
        rig.chosen.select(peer.device());
        rig.flow.start();
        QVERIFY(rig.flow.running());
        // The wait runs the event loop, which also delivers the Rig's queued close of the summary;
        // without that the flow would keep running.
        QTRY_VERIFY_WITH_TIMEOUT(rig.finished(), 20000);
        QCOMPARE(rig.dialogs, 1);
        QCOMPARE(rig.dismissed, 1);
        QCOMPARE(rig.overlays, 1);
        // Compares digests, so a mismatch prints 32 bytes and not 300000.
        QCOMPARE(sha(peer.saved("notes.txt")), sha(path));
        QCOMPARE(WinSnack::instance()->current().message, QString("File sent successfully."));
        QCOMPARE(WinSnack::instance()->current().icon, QString("check_circle"));
        QCOMPARE(rig.history.items().size(), 1);
        QCOMPARE(rig.history.items().first().direction, WinHistoryDirection::sent);
        QCOMPARE(rig.history.items().first().type, WinHistoryType::file);
        QCOMPARE(rig.history.items().first().deviceName, peer.device().name);
        // Everything is back at rest; selection and choice are kept.
        QCOMPARE(rig.request.state().phase, WinRequestPhase::idle);
        QCOMPARE(rig.upload.state().phase, WinUploadPhase::idle);
        QVERIFY(rig.selection.hasSelection());
        QVERIFY(rig.chosen.hasDevice());
    }

    // A device added by address stands for the certificate it was added with. While it is away,
    // another device announcing its name (in any case) with another certificate is asked about
    // before a byte goes out, and only a yes sends to it.
    void nameOfAnAddedDeviceWithAnotherCertificateIsAsked_data() {
        // The answer doubles as the expectation: the body derives the number of dialogs, saved
        // files and records from it.
        QTest::addColumn<bool>("send");
        QTest::newRow("user says no") << false;
        QTest::newRow("user says yes") << true;
    }
    void nameOfAnAddedDeviceWithAnotherCertificateIsAsked() {
        QFETCH(bool, send);
        Rig rig;
        // 31 times "AB:" and a last "AB" give 32 groups, the length of a SHA-256 fingerprint
        // written in hex pairs.
        const QString added = QString("AB:").repeated(31) + "AB";
        LocalDevice office;
        office.name = "office-pc";
        office.address = "127.0.0.9";
        office.port = 9; // away: nothing answers there
        office.fingerprint = added;
        // Has to be added before start(), so that the name is already on record when the flow
        // compares the chosen device with it.
        QVERIFY(rig.manual.add(office));
        // Differs from "office-pc" in case alone, so the question below shows that names are
        // matched without regard to case.
        test::RealPeer impostor("OFFICE-PC");
        impostor.answerOffers(true);
        QTemporaryDir src;
        const QString path = test::writeFile(src.filePath("notes.txt"), QByteArray(1000, 'n'));
        rig.selection.addFilePaths({path});
        rig.chosen.select(impostor.device());
        // Created before start() and compared right after it with no wait: the question is asked
        // within the call.
        QSignalSpy asked(&rig.flow, &WinSendFlow::identityChangeConfirmRequested);
        rig.flow.start();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0][0].toString(), QString("OFFICE-PC"));
        QCOMPARE(asked[0][1].toString(), added);
        // The arguments are the announced name, the fingerprint on record and the fingerprint
        // announced now; the peer uses the shared test identity.
        QCOMPARE(asked[0][2].toString(), test::testIdentity().fingerprint);
        QCOMPARE(rig.flow.stage(), int(WinSendFlow::Stage::confirming));
        QCOMPARE(rig.dialogs, 0);
        rig.flow.identityChangeAnswered(send);
        QTRY_VERIFY_WITH_TIMEOUT(rig.finished(), 20000);
        // A yes gives one dialog, notes.txt at the peer and one record. A no ends the flow with
        // zero dialogs, no file and no record.
        QCOMPARE(rig.dialogs, send ? 1 : 0);
        QCOMPARE(impostor.savedFiles(), send ? QStringList{"notes.txt"} : QStringList{});
        QCOMPARE(rig.history.items().size(), send ? 1 : 0);
    }

    void declinedOfferChangesNothing() {
        Rig rig;
        test::RealPeer peer;
        peer.answerOffers(false);
        QTemporaryDir src;
        rig.selection.addFilePaths({test::writeFile(src.filePath("a.bin"), "abc")});
        rig.chosen.select(peer.device());
        // auto drops a reference, so this is a copy from before the transfer and the later
        // comparison is not of one object with itself.
        const auto before = rig.selection.state();
        rig.flow.start();
        QTRY_VERIFY_WITH_TIMEOUT(rig.finished(), 20000);
        QCOMPARE(rig.overlays, 0);
        QCOMPARE(WinSnack::instance()->current().message, QString("Transfer declined."));
        QCOMPARE(WinSnack::instance()->current().icon, QString("info_outline"));
        QCOMPARE(rig.selection.state(), before);
        QVERIFY(rig.chosen.hasDevice());
        QVERIFY(rig.history.items().isEmpty());
        QVERIFY(!QFile::exists(peer.saved("a.bin")));
    }

    void folderIsSentAsItsFiles() {
        Rig rig;
        test::RealPeer peer;
        peer.answerOffers(true);
        QTemporaryDir src;
        // Creates Photos and Photos/sub in one call, as both files below need their folder.
        QDir(src.path()).mkpath("Photos/sub");
        test::writeFile(src.filePath("Photos/a.txt"), QByteArray(1000, 'a'));
        test::writeFile(src.filePath("Photos/sub/b.txt"), QByteArray(2000, 'b'));
        rig.selection.addFolder(src.filePath("Photos"));
        rig.chosen.select(peer.device());
        rig.flow.start();
        QTRY_VERIFY_WITH_TIMEOUT(rig.finished(), 20000);
        QCOMPARE(WinSnack::instance()->current().message, QString("Folder sent successfully."));
        QVERIFY(QFile::exists(peer.saved("a.txt")));
        QVERIFY(QFile::exists(peer.saved("b.txt")));
        QCOMPARE(rig.history.items().size(), 1);
        const WinHistoryItem record = rig.history.items().first();
        QCOMPARE(record.type, WinHistoryType::folder);
        QCOMPARE(record.itemName, QString("Photos"));
        // 1000 + 2000 bytes: the folder is one record with the sum of its files, not one record
        // per file.
        QCOMPARE(record.totalBytes, 3000);
        QCOMPARE(rig.selection.selection()->type, WinSelectionType::folder); // the stored selection stays
    }

    void vanishedFolderSendsNothing_data() {
        // One vanished folder and several are told apart by the message, hence two rows.
        QTest::addColumn<int>("folders");
        QTest::addColumn<QString>("message");
        QTest::newRow("one") << 1 << "Folder is empty or unreadable. Choose another folder.";
        QTest::newRow("several") << 2 << "All selected folders are empty or unreadable.";
    }
    void vanishedFolderSendsNothing() {
        QFETCH(int, folders);
        QFETCH(QString, message);
        Rig rig;
        test::RealPeer peer;
        QTemporaryDir src;
        for (int i = 0; i < folders; ++i) {
            const QString dir = src.filePath(QString("f%1").arg(i));
            QDir().mkpath(dir);
            // The folder must hold a file while it is being added. It is emptied only afterwards,
            // so it is start() that has to notice.
            test::writeFile(dir + "/x.txt", "x");
            rig.selection.addFolder(dir);
        }
        for (int i = 0; i < folders; ++i)
            QDir(src.filePath(QString("f%1").arg(i))).removeRecursively();
        rig.chosen.select(peer.device());
        QSignalSpy offers(peer.receiver.get(), &WinReceiveNotifier::stateChanged);
        rig.flow.start();
        // No wait is needed: with nothing left to send the flow gives up inside start().
        QCOMPARE(rig.dialogs, 0);
        QVERIFY(!rig.flow.running());
        QCOMPARE(WinSnack::instance()->current().message, message);
        // An offer that must not come cannot be waited for, so this gives a stray one 200 ms to
        // arrive before the count is read.
        QTest::qWait(200);
        QCOMPARE(offers.count(), 0); // no offer reached the receiver
    }

    void hiddenHistoryRecordsNothing() {
        Rig rig;
        // Set before the transfer; the text still goes out and is reported as sent, and only the
        // record is left out.
        rig.hide.set(true);
        test::RealPeer peer;
        peer.answerOffers(true);
        rig.selection.selectText("hello there");
        rig.chosen.select(peer.device());
        rig.flow.start();
        QTRY_VERIFY_WITH_TIMEOUT(rig.finished(), 20000);
        QCOMPARE(WinSnack::instance()->current().message, QString("Text sent successfully."));
        QVERIFY(rig.history.items().isEmpty());
    }
};

QTEST_MAIN(TestSendFlow)
#include "tst_send_flow.moc"
