// The window's main flows driven as a person drives them: the real root view with a real state
// container and real sessions, clicks on the real items, and real peers over TLS — the receive
// server of another device in this process, and lumaro-cli as a separate program. A peer is
// found the way the home tab finds one: by its discovery datagram, heard on a private link.

#include "app/app_state.h"
#include "app/platform/desktop_opener.h"
#include "app/receive/receive_progress_overlay.h"
#include "app/share/link_share_panel.h"
#include "app/shell/win_snack.h"
#include "app/ui/fonts.h"
#include "core/cloud/file_save_service.h"
#include "core/discovery/local_discovery_service.h"
#include "core/discovery/win_discovery_service.h"
#include "core/history/history_notifier.h"
#include "core/history/win_history_notifier.h"
#include "core/i18n/translator_manager.h"
#include "core/identity/tls_cert_service.h"
#include "core/protocol/local_device.h"
#include "core/receive/local_server_service.h"
#include "core/receive/win_local_server_service.h"
#include "core/send/win_file_transfer_service.h"
#include "core/send/win_request_notifier.h"
#include "core/send/win_selection_notifier.h"
#include "core/send/win_transfer_request_service.h"
#include "core/share/link_share.h"
#include "core/storage/preference_store.h"
#include "core/storage/secure_store.h"
#include "core/transfer/win_upload_notifier.h"
#include "core/util/core_resources.h"

#include "../core/send/mobile_receiver.h"
#include "../core/send/send_test_support.h"
#include "qml_warning_guard.h"
#include "test_support.h"
#include "view_driving.h"

#include <functional>
#include <memory>
#include <QAccessible>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>
#include <QUdpSocket>
#include <sched.h>
#include <unistd.h>

Q_IMPORT_QML_PLUGIN(LumaroPlugin)

using namespace lumaro;

namespace {

// The link the peers of these tests live on: its own address, so that discovery, which ignores
// loopback sources, hears them.
const QHostAddress kLinkAddress(QStringLiteral("10.78.0.1"));
// The other end of that link, in a namespace of its own.
const QHostAddress kOtherAddress(QStringLiteral("10.78.0.2"));

// Another host on the link: announces a device (the datagram, every half second, for at most a
// minute) and passes TCP connections to its port on to the same port at the receiver's address.
const char* kOtherHost = R"PY(
import socket, sys, threading, time
here, there, port, datagram = sys.argv[1], sys.argv[2], int(sys.argv[3]), bytes.fromhex(sys.argv[4])
def pipe(a, b):
    try:
        while True:
            d = a.recv(65536)
            if not d:
                break
            b.sendall(d)
    except OSError:
        pass
    for x in (a, b):
        try:
            x.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass
def serve():
    l = socket.socket()
    l.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    l.bind((here, port))
    l.listen(16)
    while True:
        c, _ = l.accept()
        u = socket.create_connection((there, port))
        threading.Thread(target=pipe, args=(c, u), daemon=True).start()
        threading.Thread(target=pipe, args=(u, c), daemon=True).start()
threading.Thread(target=serve, daemon=True).start()
u = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
u.bind((here, 0))
end = time.time() + 60
while time.time() < end:
    u.sendto(datagram, (there, 53317))
    time.sleep(0.5)
)PY";

bool ip(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral("ip"), args);
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// lumaro-cli as another device: a home of its own, its output in one channel.
void prepareCli(QProcess& cli, const QString& home) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", home + "/.config");
    env.insert("XDG_DATA_HOME", home + "/.local/share");
    cli.setProcessEnvironment(env);
    cli.setProcessChannelMode(QProcess::MergedChannels);
}

QString cliPath() {
    const QDir here(QCoreApplication::applicationDirPath());
    for (const char* candidate : {"../src/cli/lumaro-cli", "../../src/cli/lumaro-cli"})
        if (QFileInfo::exists(here.filePath(candidate))) return here.filePath(candidate);
    return {};
}

const GeneratedIdentity& windowIdentity() {
    static const GeneratedIdentity id = generateIdentity();
    return id;
}

// The application as start-up builds it, but with services of its own: free ports, short answer
// windows, a save folder in a temporary home.
struct App {
    QTemporaryDir dir;
    std::unique_ptr<FileSecureStore> secure;
    std::unique_ptr<TlsCertService> identity;
    std::unique_ptr<PreferenceStore> prefs;
    std::unique_ptr<WinDiscoveryService> discovery;
    std::unique_ptr<WinTransferRequestService> requests;
    std::unique_ptr<WinFileTransferService> uploads;
    std::unique_ptr<WinLocalServerService> server;
    std::unique_ptr<AppState> state;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow* window = nullptr;
    QString fingerprint;

    explicit App(int answerWindowMs) {
        {
            FileSecureStore seed(dir.filePath("secure.json"));
            seed.write("tls_cert_pem", windowIdentity().certificatePem);
            seed.write("tls_private_key_pem", windowIdentity().privateKeyPem);
            seed.write("tls_cert_fingerprint", fingerprintOfPem(windowIdentity().certificatePem));
        }
        secure = std::make_unique<FileSecureStore>(dir.filePath("secure.json"));
        identity = std::make_unique<TlsCertService>(*secure);
        identity->init();
        fingerprint = fingerprintOfPem(windowIdentity().certificatePem);
        prefs = std::make_unique<PreferenceStore>(dir.filePath("prefs.json"));
        prefs->setString("win_save_path", saveDir());
        prefs->setString("win_device_name", "LAPTOP");

        DiscoveryIdentity me;
        me.deviceName = [] { return QStringLiteral("LAPTOP"); };
        me.colorIndex = [] { return 1; };
        me.fingerprint = [fp = fingerprint] { return fp; };
        me.hostAddresses = [] { return QList<QHostAddress>{}; };
        WinDiscoveryConfig config;
        config.listenPort = 0;
        config.announcePort = 9; // nobody listens: our own announcements go nowhere
        config.expiry = std::chrono::seconds(60);
        discovery = std::make_unique<WinDiscoveryService>(me, config);

        WinTransferRequestTimings timings;
        timings.decisionDeadlineMs = answerWindowMs;
        timings.pollIntervalMs = 100;
        requests = std::make_unique<WinTransferRequestService>([fp = fingerprint] { return fp; }, timings);
        WinUploadTimings uploadTimings;
        uploadTimings.progressIntervalMs = 50;
        uploads = std::make_unique<WinFileTransferService>(uploadTimings);

        WinLocalServerService::Options options;
        options.port = 0;
        options.address = QHostAddress::LocalHost;
        options.progressIntervalMs = 50;
        options.stallTimeoutMs = 1500;
        server = std::make_unique<WinLocalServerService>(*identity, *prefs, options);
        if (!server->start()) qFatal("the window's receive server did not start");

        state = std::make_unique<AppState>(
            *prefs, AppState::Services{discovery.get(), requests.get(), uploads.get(), server.get()});
        AppState::setGlobal(state.get());
        state->winRequest()->setSenderIdentity([] { return QStringLiteral("LAPTOP"); }, [] { return 1; });
        // Senders here run no server: a stop must not knock on anybody's port.
        state->winReceive()->setRemoteCancelPort(1);
        state->router()->go("/home");
        engine = std::make_unique<QQmlApplicationEngine>();
        window = test::showMainWindow(*engine);
    }
    ~App() {
        engine.reset();
        AppState::setGlobal(nullptr);
    }

    QString saveDir() const { return dir.filePath("save"); }
    QObject* root() const { return engine->rootObjects().value(0); }
    QObject* named(const char* name) const { return root()->findChild<QObject*>(name); }
    bool popupOpen(const char* name) const {
        QObject* p = named(name);
        return p && p->property("opened").toBool();
    }
    QQuickItem* inPopup(const char* popup, const QString& item) const {
        QObject* p = named(popup);
        return p ? test::theVisible(p->property("contentItem").value<QQuickItem*>(), item) : nullptr;
    }
    QString snack() const { return WinSnack::instance()->current().message; }
    QStringList saved() const { return QDir(saveDir()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    // The peer as a person finds it: announced on the link, listed, then clicked.
    void hear(const test::RealPeer& peer) {
        QTRY_VERIFY(discovery->boundPort() != 0);
        QUdpSocket udp;
        QVERIFY(udp.bind(kLinkAddress, 0));
        const LocalDevice d = peer.device();
        const QByteArray datagram = writeDiscoveryDatagram(d.name, 2, *d.fingerprint, d.port);
        QVERIFY(udp.writeDatagram(datagram, kLinkAddress, discovery->boundPort()) == datagram.size());
    }
};

// What a person sends from the home tab.
enum class Pick { file, files, folder, text };
// How the other device answers.
enum class Answer { accept, decline, silent, stopMidway };
// What the sender does meanwhile.
enum class Act { nothing, cancelWaiting, cancelUploading };

} // namespace

class TestWindowFlows : public QObject {
    Q_OBJECT
    test::IsolatedHome m_home;
    bool m_link = false;
    bool m_otherHost = false;
    QString m_otherHostName;

    static QList<QByteArray> contentsOf(const QStringList& paths) {
        QList<QByteArray> out;
        for (const QString& p : paths)
            out << test::sha256Of(p);
        return out;
    }

    // lumaro-cli offers one file to the mobile-flavour server that the open screen holds; the
    // person accepts in the offer banner; the file is filed byte for byte and recorded.
    void receiveInBanner(App& app, const QTemporaryDir& src, const QString& name, int historyAfter) {
        const QString file = test::writeFile(src.filePath(name), test::randomBytes(150000, historyAfter));
        QProcess cli;
        prepareCli(cli, src.filePath("cli-home"));
        QTRY_VERIFY(LocalServerService::instance().isRunning());
        cli.start(cliPath(), {"send", "--to", "127.0.0.1", "--port",
                              QString::number(LocalServerService::instance().port()), "--fingerprint",
                              TlsCertService::instance().fingerprint(), "--name", "DESKTOP-7", file});
        QVERIFY(cli.waitForStarted());
        QQuickItem* accept = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((accept = app.inPopup("incomingBanner", "primaryButton")), 15000);
        QTest::qWait(100);
        test::click(accept);
        QTRY_COMPARE_WITH_TIMEOUT(int(ReceiveProgressOverlay::instance()->state().phase),
                                  int(ReceiveBannerState::Phase::receipt), 20000);
        QTRY_VERIFY2_WITH_TIMEOUT(cli.state() == QProcess::NotRunning, cli.readAll().constData(), 15000);
        QCOMPARE(cli.exitCode(), 0);
        const QString filed = QDir(FileSaveService::instance().getDefaultSaveDirectory()).filePath(name);
        QCOMPARE(test::sha256Of(filed), test::sha256Of(file));
        QTRY_COMPARE(app.state->history()->items().size(), historyAfter);
        QCOMPARE(app.state->history()->items().first().status, HistoryStatus::received);
        QCOMPARE(app.state->history()->items().first().senderName, QString("DESKTOP-7"));
        QQuickItem* done = nullptr;
        QTRY_VERIFY((done = app.inPopup("receiveProgressBanner", "primaryButton")));
        test::click(done);
        QTRY_VERIFY(!app.popupOpen("receiveProgressBanner"));
    }

private Q_SLOTS:
    void initTestCase() {
        // Discovery ignores loopback: the peers get an address of their own on a private link.
        if (geteuid() == 0 && unshare(CLONE_NEWNET) == 0) {
            m_link = ip({"link", "set", "lo", "up"}) &&
                     ip({"link", "add", "vwin0", "type", "veth", "peer", "name", "vwin1"}) &&
                     ip({"addr", "add", kLinkAddress.toString() + "/24", "dev", "vwin0"}) &&
                     ip({"link", "set", "vwin0", "up"}) && ip({"link", "set", "vwin1", "up"});
            // The link's other end is another host: a namespace of its own.
            m_otherHostName = QStringLiteral("lumaro-wf-%1").arg(QCoreApplication::applicationPid());
            m_otherHost = m_link && ip({"netns", "add", m_otherHostName}) &&
                          ip({"link", "set", "vwin1", "netns", m_otherHostName}) &&
                          ip({"netns", "exec", m_otherHostName, "ip", "link", "set", "lo", "up"}) &&
                          ip({"netns", "exec", m_otherHostName, "ip", "addr", "add",
                              kOtherAddress.toString() + "/24", "dev", "vwin1"}) &&
                          ip({"netns", "exec", m_otherHostName, "ip", "link", "set", "vwin1", "up"});
        }
        QQuickStyle::setStyle("Basic");
        loadBundledFonts();
        initCoreResources();
        TranslatorManager::instance().setLocale(QLocale(QLocale::English));
        QVERIFY2(!cliPath().isEmpty(), "lumaro-cli not built");
        // The mobile-flavour stack of local mode serves with this device's own identity.
        TlsCertService::instance().init();
        QTRY_VERIFY_WITH_TIMEOUT(TlsCertService::instance().isReady(), 20000);
    }

    void cleanupTestCase() {
        if (!m_otherHostName.isEmpty()) ip({"netns", "del", m_otherHostName});
    }

    // Home tab → a real receiving device. Every row ends with its own message on both sides,
    // nothing half-done, and the record of a send that went through.
    void sendFromHome_data() {
        QTest::addColumn<int>("pick");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("act");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("receiverMessage");
        QTest::newRow("file, accepted")
            << int(Pick::file) << int(Answer::accept) << int(Act::nothing) << "File sent successfully."
            << "";
        QTest::newRow("files, accepted")
            << int(Pick::files) << int(Answer::accept) << int(Act::nothing) << "Files sent successfully."
            << "";
        QTest::newRow("folder, accepted")
            << int(Pick::folder) << int(Answer::accept) << int(Act::nothing) << "Folder sent successfully."
            << "";
        QTest::newRow("text, accepted")
            << int(Pick::text) << int(Answer::accept) << int(Act::nothing) << "Text sent successfully."
            << "";
        QTest::newRow("declined") << int(Pick::file) << int(Answer::decline) << int(Act::nothing)
                                  << "Transfer declined."
                                  << "Transfer declined.";
        QTest::newRow("never answered")
            << int(Pick::file) << int(Answer::silent) << int(Act::nothing) << "Transfer request timed out."
            << IncomingTransfer::kCancelledBySender;
        QTest::newRow("receiver stops midway")
            << int(Pick::file) << int(Answer::stopMidway) << int(Act::nothing) << "Cancelled by OFFICE-PC."
            << IncomingTransfer::kDeclined;
        QTest::newRow("sender cancels while waiting")
            << int(Pick::file) << int(Answer::silent) << int(Act::cancelWaiting)
            << "Transfer request cancelled." << IncomingTransfer::kCancelledBySender;
        QTest::newRow("sender cancels while uploading")
            << int(Pick::file) << int(Answer::accept) << int(Act::cancelUploading) << "Transfer cancelled."
            << IncomingTransfer::kCancelledBySender;
    }
    void sendFromHome() {
        QFETCH(int, pick);
        QFETCH(int, answer);
        QFETCH(int, act);
        QFETCH(QString, message);
        QFETCH(QString, receiverMessage);
        if (!m_link) QSKIP("needs root for a private link");

        test::QmlWarningGuard guard;
        App app(answer == int(Answer::silent) && act == int(Act::nothing) ? 1500 : 60000);
        QVERIFY(app.window);
        QVERIFY(QTest::qWaitForWindowExposed(app.window));
        test::RealPeer peer("OFFICE-PC", kLinkAddress);
        if (answer == int(Answer::accept) || answer == int(Answer::stopMidway)) peer.answerOffers(true);
        if (answer == int(Answer::decline)) peer.answerOffers(false);

        QTemporaryDir src;
        QStringList sent;
        const bool large = act == int(Act::cancelUploading) || answer == int(Answer::stopMidway);
        auto* selection = app.state->winSelection();
        if (pick == int(Pick::text)) {
            selection->selectTextFromDialog(QStringLiteral("Meeting moved to 3 pm"));
        } else if (pick == int(Pick::folder)) {
            sent << test::writeFile(src.filePath("Photos/a.jpg"), test::randomBytes(70000, 1))
                 << test::writeFile(src.filePath("Photos/trip/b.jpg"), test::randomBytes(90000, 2));
            selection->addFolder(src.filePath("Photos"));
        } else {
            const int count = pick == int(Pick::files) ? 3 : 1;
            for (int i = 0; i < count; ++i) {
                const QString path = src.filePath(QString("report-%1.pdf").arg(i));
                if (large)
                    sent << test::sparseFile(path, qint64(1) << 30);
                else
                    sent << test::writeFile(path, test::randomBytes(200000 + i, 10 + i));
            }
            selection->addFilePaths(sent);
        }

        app.hear(peer);
        QTRY_COMPARE(app.state->winDiscovery()->devices().size(), 1);
        QQuickItem* card = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((card = test::theVisible(app.root(), "deviceCard")), 10000);
        test::click(card);
        QTRY_VERIFY(app.state->winSelectedDevice()->hasDevice());
        QQuickItem* button = test::theVisible(app.root(), "sendButton");
        QVERIFY(button);
        test::click(button);
        QTRY_VERIFY(app.popupOpen("requestDialog"));
        auto* flow = app.named("sendFlow");
        QVERIFY(flow);
        QVERIFY(flow->property("running").toBool());

        if (act == int(Act::cancelWaiting)) {
            QTRY_COMPARE(peer.receiver->state().phase, WinReceivePhase::pendingRequest);
            test::click(app.inPopup("requestDialog", "primaryButton"));
        }
        if (answer == int(Answer::accept) || answer == int(Answer::stopMidway)) {
            // Accepted: the waiting dialog gives way to the upload overlay, which shows progress.
            QTRY_VERIFY_WITH_TIMEOUT(!app.popupOpen("requestDialog"), 10000);
            QQuickItem* overlay = qobject_cast<QQuickItem*>(app.named("uploadOverlay"));
            QVERIFY(overlay);
            QTRY_VERIFY(overlay->property("coversWindow").toBool());
            if (large) {
                QTRY_VERIFY_WITH_TIMEOUT(flow->property("upload").value<WinUploadState>().bytesSent > 0,
                                         10000);
                QVERIFY(flow->property("uploading").toBool());
                if (answer == int(Answer::stopMidway)) {
                    // Midway for the receiver too: bytes sent may still sit in buffers before the
                    // upload reaches it, and an upload that arrives after the stop is refused
                    // (404) rather than answered "cancelled".
                    QTRY_VERIFY_WITH_TIMEOUT(peer.receiver->state().bytesReceived > 0, 10000);
                    peer.receiver->stopTransfer();
                } else {
                    test::click(test::theVisible(overlay, "primaryButton"));
                    QTRY_VERIFY(app.popupOpen("uploadStopQuestion"));
                    test::click(app.inPopup("uploadStopQuestion", "primaryButton"));
                }
            } else {
                // The summary waits for "Done"; the record is written already.
                QQuickItem* done = nullptr;
                QTRY_VERIFY_WITH_TIMEOUT(
                    (done = test::theVisible(test::theVisible(overlay, "completeView"), "primaryButton")),
                    20000);
                QCOMPARE(app.state->winHistory()->items().size(), 1);
                test::click(done);
            }
        }

        QTRY_VERIFY_WITH_TIMEOUT(!flow->property("running").toBool(), 20000);
        QCOMPARE(app.snack(), message);
        QVERIFY(!app.popupOpen("requestDialog"));
        QTRY_VERIFY(
            !qobject_cast<QQuickItem*>(app.named("uploadOverlay"))->property("coversWindow").toBool());
        // Everything at rest, the selection and the chosen device kept for another try.
        QCOMPARE(app.state->winRequest()->state().phase, WinRequestPhase::idle);
        QCOMPARE(app.state->winUpload()->state().phase, WinUploadPhase::idle);
        QVERIFY(app.state->winSelection()->hasSelection());
        QVERIFY(app.state->winSelectedDevice()->hasDevice());

        const bool success = message.contains("successfully");
        const auto history = app.state->winHistory()->items();
        QCOMPARE(history.size(), success ? 1 : 0);
        QCOMPARE(app.state->knownDevices()->knownFingerprint("OFFICE-PC"),
                 success ? *peer.device().fingerprint : QString());
        if (success) {
            QCOMPARE(history.first().direction, WinHistoryDirection::sent);
            QCOMPARE(history.first().deviceName, QString("OFFICE-PC"));
            const WinHistoryType type = pick == int(Pick::text)     ? WinHistoryType::text
                                        : pick == int(Pick::folder) ? WinHistoryType::folder
                                        : pick == int(Pick::files)  ? WinHistoryType::files
                                                                    : WinHistoryType::file;
            QCOMPARE(history.first().type, type);
            if (pick == int(Pick::text)) {
                QTRY_COMPARE(peer.savedFiles().size(), 1);
            } else {
                QStringList savedPaths;
                for (const QString& p : sent)
                    savedPaths << peer.saved(QFileInfo(p).fileName());
                QTRY_COMPARE(contentsOf(savedPaths), contentsOf(sent));
            }
            QTRY_COMPARE(peer.receiver->state().phase, WinReceivePhase::done);
            QVERIFY(peer.receiver->state().success);
        } else {
            // The receiver learnt it, and kept nothing of it.
            QTRY_COMPARE_WITH_TIMEOUT(peer.receiver->state().phase, WinReceivePhase::done, 10000);
            QCOMPARE(peer.receiver->state().messageText(), receiverMessage);
            QTRY_COMPARE(peer.savedFiles(), QStringList());
        }
        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join('\n')));
    }

    // Home by keyboard alone: Tab walks the header, the kind tiles, the send button, the device
    // list and the tabs, each stop framed and named for a screen reader; Space picks the device,
    // Enter sends, Space on "Done" ends it, and the file arrives at a real receiving device.
    void sendFromHomeWithKeysOnly() {
        if (!m_link) QSKIP("needs root for a private link");
        test::QmlWarningGuard guard;
        App app(60000);
        QVERIFY(app.window);
        QVERIFY(QTest::qWaitForWindowExposed(app.window));
        app.window->requestActivate();
        QTRY_VERIFY(app.window->isActive());
        test::RealPeer peer("OFFICE-PC", kLinkAddress);
        peer.answerOffers(true);
        QTemporaryDir src;
        const QString file = test::writeFile(src.filePath("report.pdf"), test::randomBytes(180000, 7));
        app.state->winSelection()->addFilePaths({file});
        app.hear(peer);
        QTRY_VERIFY_WITH_TIMEOUT(test::theVisible(app.root(), "deviceCard"), 10000);

        // Tab until `wanted` holds the focus; every stop on the way shows its frame and has a name.
        QStringList stops;
        const auto tabTo = [&](const std::function<bool(QQuickItem*)>& wanted) -> QQuickItem* {
            for (int i = 0; i < 40; ++i) {
                QTest::keyClick(app.window, Qt::Key_Tab);
                QQuickItem* focused = app.window->activeFocusItem();
                if (!focused) continue;
                bool framed = false;
                for (QQuickItem* child : focused->childItems())
                    framed = framed || (QString(child->metaObject()->className()).startsWith("FocusFrame") &&
                                        child->isVisible());
                QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(focused);
                const QString name = a11y ? a11y->text(QAccessible::Name) : QString();
                stops << QString("%1 '%2'%3%4")
                             .arg(focused->objectName(), name, framed ? "" : " (no frame)",
                                  name.isEmpty() ? " (no name)" : "");
                if (wanted(focused)) return focused;
            }
            return nullptr;
        };
        // The first stop opens add-by-address on Enter; Escape closes it and focus comes back.
        QQuickItem* addButton = tabTo([](QQuickItem* i) { return i->objectName() == "addByAddressButton"; });
        QVERIFY2(addButton, qPrintable(stops.join('\n')));
        QTest::keyClick(app.window, Qt::Key_Return);
        QTRY_VERIFY(app.popupOpen("addDeviceDialog"));
        QTest::keyClick(app.window, Qt::Key_Escape);
        QTRY_VERIFY(!app.popupOpen("addDeviceDialog"));
        QTRY_COMPARE(app.window->activeFocusItem(), addButton);
        QQuickItem* card = tabTo([](QQuickItem* i) { return i->objectName() == "deviceCard"; });
        QVERIFY2(card, qPrintable(stops.join('\n')));
        QQuickItem* sendButton = test::theVisible(app.root(), "sendButton");
        QVERIFY2(stops.filter(" (no frame)").isEmpty(), qPrintable(stops.join('\n')));
        QVERIFY2(stops.filter(" (no name)").isEmpty(), qPrintable(stops.join('\n')));
        // The kind tiles, then the send button, then the list it sends to.
        const QStringList order = {" 'Files'", " 'Folder'", " 'Text'", "sendButton '",
                                   "deviceCard 'OFFICE-PC'"};
        qsizetype at = -1;
        for (const QString& stop : order) {
            const qsizetype next =
                stops.indexOf(QRegularExpression(QRegularExpression::escape(stop) + ".*"), at + 1);
            QVERIFY2(next > at, qPrintable(stop + " out of order in\n" + stops.join('\n')));
            at = next;
        }
        if (const QString dir = qEnvironmentVariable("LUMARO_VIEW_SHOTS"); !dir.isEmpty())
            app.window->grabWindow().save(dir + "/home-device-focused.png");
        QTest::keyClick(app.window, Qt::Key_Space);
        QTRY_VERIFY(app.state->winSelectedDevice()->hasDevice());
        QCOMPARE(app.state->winSelectedDevice()->device()->name, QString("OFFICE-PC"));
        QVERIFY(QAccessible::queryAccessibleInterface(card)->state().checked);
        // The tabs follow the page, reachable and named as tabs.
        QVERIFY2(tabTo([](QQuickItem* i) {
                     QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(i);
                     return a11y && a11y->role() == QAccessible::PageTab;
                 }),
                 qPrintable(stops.join('\n')));
        QVERIFY2(stops.filter(" (no frame)").isEmpty() && stops.filter(" (no name)").isEmpty(),
                 qPrintable(stops.join('\n')));

        // Back to the send button with Shift+Tab, then Enter.
        for (int i = 0; i < 40 && app.window->activeFocusItem() != sendButton; ++i)
            QTest::keyClick(app.window, Qt::Key_Backtab);
        QCOMPARE(app.window->activeFocusItem(), sendButton);
        QTest::keyClick(app.window, Qt::Key_Return);
        auto* flow = app.named("sendFlow");
        QVERIFY(flow);
        QTRY_VERIFY(flow->property("running").toBool());

        QQuickItem* overlay = qobject_cast<QQuickItem*>(app.named("uploadOverlay"));
        QVERIFY(overlay);
        QQuickItem* done = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (done = test::theVisible(test::theVisible(overlay, "completeView"), "primaryButton")), 20000);
        stops.clear();
        QVERIFY2(tabTo([done](QQuickItem* i) { return i == done; }), qPrintable(stops.join('\n')));
        QTest::keyClick(app.window, Qt::Key_Space);
        QTRY_VERIFY_WITH_TIMEOUT(!flow->property("running").toBool(), 20000);
        QCOMPARE(app.snack(), QString("File sent successfully."));
        QTRY_COMPARE(test::sha256Of(peer.saved("report.pdf")), test::sha256Of(file));
        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join('\n')));
    }

    // Local mode, opened with files waiting: the device is heard by its gossip announcement,
    // its tile's send button sends through the transfer screen, and the files arrive. Then a real
    // lumaro-cli offers a file to local mode and, after that, to the receive-only screen; the
    // person accepts in the banner each time and the file is filed and recorded. (One window for
    // all three: the screens' services live as long as the process.)
    void localModeAndReceiveOnly() {
        if (!m_link) QSKIP("needs root for a private link");
        test::QmlWarningGuard guard;
        test::MobileReceiver peer(kLinkAddress.toString(), QStringLiteral("PIXEL-8"));
        peer.answerOffers(true);
        QTemporaryDir src;
        const QStringList sent{
            test::writeFile(src.filePath("boarding-pass.pdf"), test::randomBytes(120000, 5)),
            test::writeFile(src.filePath("map.png"), test::randomBytes(80000, 6))};
        App app(60000);
        app.state->router()->go("/local-mode", {{"pendingFilePaths", sent}});
        QVERIFY(app.window);
        QVERIFY(QTest::qWaitForWindowExposed(app.window));
        QTRY_VERIFY(test::theVisible(app.root(), "localModeScreen"));

        // This stack listens on the standard ports (this test's network is its own) and does not
        // hear its own addresses: the device announces itself from the other end of the link,
        // which passes its connections on to the receiver here.
        QVERIFY(m_otherHost);
        const LocalDevice d = peer.device();
        QProcess otherHost;
        otherHost.setProcessChannelMode(QProcess::ForwardedChannels);
        otherHost.start(
            "ip", {"netns", "exec", m_otherHostName, "python3", "-c", QString::fromLatin1(kOtherHost),
                   kOtherAddress.toString(), kLinkAddress.toString(), QString::number(d.port),
                   QString::fromLatin1(writeDiscoveryDatagram(d.name, 1, *d.fingerprint, d.port).toHex())});
        QVERIFY(otherHost.waitForStarted());
        QQuickItem* send = nullptr;
        for (int i = 0; i < 100 && !send; ++i) {
            QTest::qWait(200);
            send = test::theVisible(test::theVisible(app.root(), "deviceGrid"), "sendPending");
        }
        QVERIFY2(send, qPrintable(QString("the announced device never got a tile (discovery on %1, %2 heard)")
                                      .arg(LocalDiscoveryService::instance().boundPort())
                                      .arg(LocalDiscoveryService::instance().devices().size())));
        test::click(send);
        QTRY_COMPARE_WITH_TIMEOUT(app.state->router()->location(), QString("/local-transfer"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(app.state->router()->location(), QString("/local-complete"), 20000);
        QStringList arrived;
        for (const QString& p : sent)
            arrived << peer.stored(QFileInfo(p).fileName());
        QCOMPARE(contentsOf(arrived), contentsOf(sent));
        // Recorded in the transfer history, one record per file, to the device's name.
        QTRY_COMPARE(app.state->history()->items().size(), 2);
        for (const TransferItem& item : app.state->history()->items()) {
            QCOMPARE(item.senderName, QString("PIXEL-8"));
            QCOMPARE(item.status, HistoryStatus::sent);
        }

        app.state->router()->go("/local-mode");
        QTRY_VERIFY(test::theVisible(app.root(), "localModeScreen"));
        receiveInBanner(app, src, "from-the-cli.pdf", 3);
        if (QTest::currentTestFailed()) return;
        app.state->router()->go("/receive-only");
        QTRY_VERIFY(test::theVisible(app.root(), "receiveOnlyScreen"));
        receiveInBanner(app, src, "to-receive-only.jpg", 4);
        if (QTest::currentTestFailed()) return;
        app.state->router()->go("/home");
        otherHost.kill();
        otherHost.waitForFinished();
        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join('\n')));
    }

    // A real lumaro-cli sends to the window; the person answers in the real offer dialog.
    void receiveIntoWindow_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("arrives");
        QTest::newRow("accepted") << "accept"
                                  << "" << true;
        QTest::newRow("declined") << "decline" << IncomingTransfer::kDeclined << false;
        QTest::newRow("stopped midway") << "stop" << IncomingTransfer::kDeclined << false;
        QTest::newRow("sender withdraws") << "withdraw" << IncomingTransfer::kCancelledBySender << false;
        QTest::newRow("sender cancels midway") << "cancel" << IncomingTransfer::kCancelledBySender << false;
        QTest::newRow("sender vanishes") << "vanish" << IncomingTransfer::kStalled << false;
    }
    void receiveIntoWindow() {
        QFETCH(QString, how);
        QFETCH(QString, message);
        QFETCH(bool, arrives);

        test::QmlWarningGuard guard;
        App app(60000);
        QVERIFY(app.window);
        QVERIFY(QTest::qWaitForWindowExposed(app.window));
        LocalDevice me;
        me.name = QStringLiteral("LAPTOP");
        me.address = QStringLiteral("127.0.0.1");
        me.port = app.server->port();
        me.fingerprint = app.fingerprint;

        QTemporaryDir src;
        const bool large = how == "stop" || how == "cancel" || how == "vanish";
        const QString file = large
                                 ? test::sparseFile(src.filePath("holiday.mkv"), qint64(1) << 30)
                                 : test::writeFile(src.filePath("holiday.jpg"), test::randomBytes(300000, 7));

        // Withdrawing and cancelling need the sender's own hand: the core clients in this
        // process. Everything else is lumaro-cli, a program of its own.
        QProcess cli;
        std::unique_ptr<WinTransferRequestService> requests;
        std::unique_ptr<WinFileTransferService> uploads;
        std::unique_ptr<WinRequestNotifier> request;
        std::unique_ptr<WinUploadNotifier> upload;
        const bool inProcess = how == "withdraw" || how == "cancel";
        if (inProcess) {
            const QString senderFp = test::testIdentity().fingerprint;
            requests = std::make_unique<WinTransferRequestService>([senderFp] { return senderFp; });
            uploads = std::make_unique<WinFileTransferService>();
            request = std::make_unique<WinRequestNotifier>(*requests);
            upload = std::make_unique<WinUploadNotifier>(*uploads);
            request->setSenderIdentity([] { return QStringLiteral("DESKTOP-7"); }, [] { return 3; });
            QObject::connect(request.get(), &WinRequestNotifier::stateChanged, upload.get(), [&] {
                const WinRequestState s = request->state();
                if (s.phase == WinRequestPhase::done && s.outcome == WinTransferOutcome::accepted)
                    upload->startUpload(me, {{QFileInfo(file).fileName(), file, QFileInfo(file).size()}},
                                        s.transferIdText());
            });
            request->send(
                me, WinSelectedItem::ofFiles({{QFileInfo(file).fileName(), file, QFileInfo(file).size()}}));
        } else {
            prepareCli(cli, src.filePath("cli-home"));
            cli.start(cliPath(), {"send", "--to", "127.0.0.1", "--port", QString::number(me.port),
                                  "--fingerprint", app.fingerprint, "--name", "DESKTOP-7", file});
            QVERIFY(cli.waitForStarted());
        }

        // The offer dialog opens with the sender's name; the person answers it.
        QTRY_VERIFY_WITH_TIMEOUT(app.popupOpen("incomingDialog"), 15000);
        QCOMPARE(app.state->winReceive()->state().senderName(), QString("DESKTOP-7"));
        if (how == "withdraw") {
            requests->cancel();
        } else {
            QTest::qWait(100);
            test::click(app.inPopup("incomingDialog", how == "decline" ? "declineButton" : "primaryButton"));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!app.popupOpen("incomingDialog"), 10000);

        QQuickItem* overlay = qobject_cast<QQuickItem*>(app.named("receiveOverlay"));
        QVERIFY(overlay);
        if (how == "accept") {
            QQuickItem* done = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT(
                (done = test::theVisible(test::theVisible(overlay, "completeView"), "primaryButton")), 20000);
            QTRY_COMPARE(app.state->winHistory()->items().size(), 1);
            // The summary opens what arrived with the desktop's handler (recorded here, so no
            // program of this desktop starts).
            QStringList launched;
            DesktopOpener::instance()->setLauncher([&](const QString& program, const QStringList& args) {
                launched << program + " " + args.join(' ');
                return true;
            });
            // Both actions must be laid out side by side before the click: until the row is laid
            // out again, the open button can sit under "Show in folder".
            QQuickItem* openButton = nullptr;
            QQuickItem* showButton = nullptr;
            QTRY_VERIFY((openButton = test::theVisible(overlay, "openReceivedButton")) &&
                        (showButton = test::theVisible(overlay, "showReceivedButton")) &&
                        !openButton->mapRectToScene(openButton->boundingRect())
                             .intersects(showButton->mapRectToScene(showButton->boundingRect())));
            test::click(openButton);
            const QString stored = QDir(app.saveDir()).filePath("holiday.jpg");
            QCOMPARE(launched,
                     QStringList{"xdg-open " + QUrl::fromLocalFile(stored).toString(QUrl::FullyEncoded)});
            QVERIFY(test::theVisible(overlay, "showReceivedButton"));
            QCOMPARE(app.state->winHistory()->items().first().paths, QStringList{stored});
            DesktopOpener::instance()->setLauncher([](const QString&, const QStringList&) {
                qFatal("no program may start");
                return false;
            });
            test::click(done);
        } else if (large) {
            QTRY_VERIFY(overlay->property("coversWindow").toBool());
            QTRY_VERIFY_WITH_TIMEOUT(app.state->winReceive()->state().bytesReceived > 0, 15000);
            if (how == "stop") {
                test::click(test::theVisible(overlay, "primaryButton"));
                QTRY_VERIFY(app.popupOpen("stopQuestion"));
                test::click(app.inPopup("stopQuestion", "primaryButton"));
            } else if (how == "cancel") {
                upload->cancelUpload();
            } else {
                cli.kill();
            }
        }

        // The hook goes back to rest with the session's own message.
        QTRY_VERIFY_WITH_TIMEOUT(app.state->winReceive()->state().phase == WinReceivePhase::idle, 20000);
        QTRY_VERIFY(!overlay->property("coversWindow").toBool());
        if (arrives) {
            QCOMPARE(app.snack(), QString("File received successfully."));
            QCOMPARE(app.saved(), QStringList{"holiday.jpg"});
            QCOMPARE(test::sha256Of(QDir(app.saveDir()).filePath("holiday.jpg")), test::sha256Of(file));
            const auto history = app.state->winHistory()->items();
            QCOMPARE(history.size(), 1);
            QCOMPARE(history.first().direction, WinHistoryDirection::received);
            QCOMPARE(history.first().deviceName, QString("DESKTOP-7"));
        } else {
            QCOMPARE(app.snack(), message);
            QTRY_COMPARE(app.saved(), QStringList());
            QVERIFY(app.state->winHistory()->items().isEmpty());
        }
        if (!inProcess && how != "vanish") {
            // The sender learns the answer and stops by itself (the window's server lives in this
            // process: the loop must keep turning while it waits).
            QTRY_VERIFY2_WITH_TIMEOUT(cli.state() == QProcess::NotRunning, cli.readAll().constData(), 15000);
            QCOMPARE(cli.exitCode() == 0, arrives);
        }
        if (how == "cancel") {
            QTRY_VERIFY_WITH_TIMEOUT(upload->state().phase == WinUploadPhase::done, 10000);
            QCOMPARE(upload->state().messageText(), QString("Transfer cancelled."));
        }
        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join('\n')));
    }
    // Home tab → "Share via link" → a browser's downloads (curl as the browser). The panel shows
    // the share the core holds; a PIN makes a new link; "Stop sharing" ends a running download.
    void shareViaLinkFromHome() {
        test::QmlWarningGuard guard;
        App app(60000);
        QVERIFY(QTest::qWaitForWindowExposed(app.window));
        QTemporaryDir src;
        const QString small = test::writeFile(src.filePath("minutes.pdf"), test::randomBytes(120000, 5));
        const QString big = test::writeFile(src.filePath("film.mkv"), QByteArray(48 * 1024 * 1024, 'f'));
        app.state->winSelection()->addFilePaths({small, big});

        QQuickItem* entry = nullptr;
        QTRY_VERIFY((entry = test::theVisible(app.root(), "shareViaLink")));
        if (const QString dir = qEnvironmentVariable("LUMARO_VIEW_SHOTS"); !dir.isEmpty()) {
            test::comesToRest(app.window, 300, 5000);
            app.window->grabWindow().save(dir + "/home-share-entry.png");
        }
        test::click(entry);
        QTRY_VERIFY(app.popupOpen("linkSharePanel"));
        LinkSharePanel* panel = app.state->linkShare();
        QVERIFY(panel->active());
        const QRegularExpression linkForm(
            QString("^https://[0-9.]+:%1(/share/[A-Za-z0-9_-]{24})$").arg(app.server->port()));
        const auto match = linkForm.match(panel->link());
        QVERIFY2(match.hasMatch(), qPrintable(panel->link()));
        QQuickItem* linkText = nullptr;
        QTRY_VERIFY((linkText = app.inPopup("linkSharePanel", "shareLink")));
        QCOMPARE(linkText->property("text").toString(), panel->link());
        QCOMPARE(panel->fingerprint(), app.fingerprint);

        // The window's server listens on loopback here; the path is the link's.
        const QString base = QString("https://127.0.0.1:%1").arg(app.server->port());
        auto fetch = [&](const QString& path, const QString& out) {
            return test::runProcess("curl", {"-sk", "-o", out, "-w", "%{http_code}", base + path}).out;
        };
        const QString got = src.filePath("got.pdf");
        QVERIFY(panel->share());
        int smallIndex = -1, bigIndex = -1;
        for (int i = 0; i < panel->share()->selection().files.size(); ++i)
            (panel->share()->selection().files.at(i).name == "minutes.pdf" ? smallIndex : bigIndex) = i;
        QVERIFY(smallIndex >= 0 && bigIndex >= 0);
        QCOMPARE(fetch(match.captured(1) + QString("/file/%1").arg(smallIndex), got), QByteArray("200"));
        QCOMPARE(test::sha256Of(got), test::sha256Of(small));
        QTRY_COMPARE(panel->downloads().size(), 1);
        QTRY_COMPARE(panel->downloads().first().toMap().value("status").toString(), QString("Complete"));

        // A PIN: the old link is gone, the new one asks for the PIN shown in the panel.
        test::click(app.inPopup("linkSharePanel", "sharePinSwitch"));
        QTRY_VERIFY(panel->usePin());
        QVERIFY(LinkShareService::isValidPin(panel->pin()));
        QTRY_VERIFY(app.inPopup("linkSharePanel", "sharePin"));
        if (const QString dir = qEnvironmentVariable("LUMARO_VIEW_SHOTS"); !dir.isEmpty()) {
            for (const char* code : {"en", "de", "ar"}) {
                app.state->language()->setLanguage(QString::fromLatin1(code)); // mirrors for Arabic
                TranslatorManager::instance().setLocale(QLocale(QString::fromLatin1(code)));
                app.engine->retranslate();
                test::comesToRest(app.window, 300, 5000);
                app.window->grabWindow().save(dir + QString("/share-panel-%1.png").arg(code));
            }
            app.state->language()->setLanguage(QStringLiteral("en"));
            TranslatorManager::instance().setLocale(QLocale(QLocale::English));
            app.engine->retranslate();
        }
        QCOMPARE(fetch(match.captured(1), src.filePath("old")), QByteArray("404"));
        const QString pinned = QUrl(panel->link()).path();
        QVERIFY(pinned != match.captured(1));
        QCOMPARE(fetch(pinned + QString("/file/%1").arg(bigIndex), src.filePath("nopin")), QByteArray("404"));

        // A running download, then "Stop sharing": it ends at once, the panel closes.
        LinkShare* share = panel->share();
        QVERIFY(share);
        QProcess slow;
        const auto login = test::runProcess("curl", {"-sk", "-o", src.filePath("page"), "-w", "%{http_code}",
                                                     "--data", "pin=" + panel->pin(), "-c",
                                                     src.filePath("jar"), base + pinned + "/pin"});
        QCOMPARE(login.out, QByteArray("303"));
        slow.start("curl", {"-sk", "--limit-rate", "1M", "-o", src.filePath("slow"), "-b",
                            src.filePath("jar"), base + pinned + QString("/file/%1").arg(bigIndex)});
        QTRY_VERIFY_WITH_TIMEOUT(!share->downloads().isEmpty() && share->downloads().last().bytes > 0, 20000);
        test::click(app.inPopup("linkSharePanel", "shareStop"));
        QTRY_VERIFY(!app.popupOpen("linkSharePanel"));
        QVERIFY(!panel->active());
        QCOMPARE(share->downloads().last().state, ShareDownload::State::stopped);
        // Cut at once; curl notices once it has read what its socket still held.
        QTRY_VERIFY_WITH_TIMEOUT(slow.state() == QProcess::NotRunning, 30000);
        QVERIFY2(slow.exitCode() != 0, qPrintable(QString("curl exit %1 status %2 got %3 bytes")
                                                      .arg(slow.exitCode())
                                                      .arg(int(slow.exitStatus()))
                                                      .arg(QFileInfo(src.filePath("slow")).size())));
        QVERIFY(QFileInfo(src.filePath("slow")).size() < QFileInfo(big).size());
        QCOMPARE(fetch(pinned, src.filePath("gone")), QByteArray("404"));
        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join('\n')));
    }
};

QTEST_MAIN(TestWindowFlows)
#include "tst_window_flows.moc"
