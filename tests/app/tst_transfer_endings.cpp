// Every way an incoming transfer ends, through both receive stacks, presented once by the app's
// holder and once by lumaro-cli: the same result message and the same history records either
// way. Real servers on 127.0.0.1, curl as the sending device, lumaro-cli as a real process with
// its own home; short answer windows and stall times through the options.
#include "../core/net/net_test_helpers.h"
#include "app/receive/incoming_transfer_overlay.h"
#include "app/receive/receive_progress_overlay.h"
#include "core/cloud/file_save_service.h"
#include "core/discovery/peer_table.h"
#include "core/history/history_notifier.h"
#include "core/history/win_history_notifier.h"
#include "core/receive/local_server_service.h"
#include "core/receive/win_local_server_service.h"
#include "core/storage/preference_store.h"
#include "core/storage/secure_store.h"
#include "core/transfer/incoming_offer_queue.h"
#include "core/transfer/win_receive_notifier.h"
#include "test_support.h"

#include <csignal>
#include <memory>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTest>
#include <QUuid>

using namespace lumaro;
using namespace lumaro::test;

namespace {

// Travels through the test table as an int and is cast back in the test function, since the column
// type is int.
enum class Ending { completed, declined, expired, senderCancel, receiverCancel, stall, storageFailure };

// Looks for the program relative to the test's own executable, for two depths of build folder, and
// takes the first that can be run. An empty result makes initTestCase() stop the whole run.
QString cliPath() {
    const QDir here(QCoreApplication::applicationDirPath());
    for (const char* candidate : {"../src/cli/lumaro-cli", "../../src/cli/lumaro-cli"})
        if (QFileInfo(here.filePath(candidate)).isExecutable())
            return QFileInfo(here.filePath(candidate)).canonicalFilePath();
    return {};
}

// Listening on port 0 makes the system pick an unused port. The probe closes when the function
// returns, so the caller gets a number that nobody listens on.
quint16 freePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// The sending device: curl speaking the LAN protocol, one request at a time.
class CurlPeer {
public:
    // The scratch folder must exist already, because request() writes its bodies there.
    CurlPeer(quint16 port, QString scratch) : m_port(port), m_scratch(std::move(scratch)) {}

    // Returns the HTTP status and the body. curl is told to print a newline and the status after
    // the body, so the last newline separates the two: `{"a":1}`, newline, `200` gives 200 and the
    // JSON. When no connection comes about curl prints 000, which becomes status 0 with an empty
    // body.
    std::pair<int, QByteArray> request(const QString& method, const QString& path,
                                       const QByteArray& body = {}) {
        QStringList args{"-s", "-k", "-X", method, "-o", "-", "-w", "\n%{http_code}"};
        // Null and empty differ here. The default argument is null and sends no body, while the ""
        // of cancel() is empty but not null and goes out as a body of length zero.
        if (!body.isNull()) {
            // A new name for each request keeps bodies apart. The file is closed before curl
            // starts, so the buffered bytes are on disk when curl reads them.
            const QString file = QDir(m_scratch).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces));
            QFile f(file);
            f.open(QIODevice::WriteOnly);
            f.write(body);
            f.close();
            args << "--data-binary"
                 << "@" + file << "-H"
                 << "Content-Type: application/octet-stream";
        }
        args << QStringLiteral("https://127.0.0.1:%1%2").arg(m_port).arg(path);
        const ProcessResult r = runProcess("curl", args);
        const qsizetype nl = r.out.lastIndexOf('\n');
        return {r.out.mid(nl + 1).toInt(), r.out.left(nl)};
    }

    // Two files of four bytes each.
    QString offer() {
        // The announced size of 4 has to match the body that upload() sends, the four bytes of
        // "data".
        QJsonArray files{QJsonObject{{"name", "a.txt"}, {"size", 4}, {"type", "text/x-a"}},
                         QJsonObject{{"name", "b.txt"}, {"size", 4}, {"type", "text/x-b"}}};
        const auto answer =
            request("POST", "/transfer/request",
                    QJsonDocument(QJsonObject{{"senderName", "PEER"}, {"senderColor", 1}, {"files", files}})
                        .toJson());
        // Without a usable answer this is an empty string, and the requests that follow then name
        // no transfer.
        return QJsonDocument::fromJson(answer.second).object().value("transferId").toString();
    }
    // Asks until the receiver has answered.
    QString awaitAnswer(const QString& id, int ms = 20000) {
        QElapsedTimer clock;
        clock.start();
        QString status;
        // Asks at least once, whatever the time limit. If the limit passes, the caller gets
        // "pending" back and its comparison fails with that word.
        do {
            status = QJsonDocument::fromJson(request("GET", "/transfer/result/" + id).second)
                         .object()
                         .value("status")
                         .toString();
            // Anything but "pending" ends the wait, including the empty string left by a receiver
            // that can no longer be reached. playSender() relies on that.
            if (status != QLatin1String("pending")) return status;
            QTest::qWait(50);
        } while (clock.elapsed() < ms);
        return status;
    }
    int upload(const QString& id, const QString& name) {
        return request("POST", "/transfer/send/" + id + "/" + name, "data").first;
    }
    int cancel(const QString& id) { return request("POST", "/transfer/cancel/" + id, "").first; }

private:
    quint16 m_port;
    QString m_scratch;
};

// What one run leaves: the message the presenter showed or printed, and the history records.
struct Outcome {
    // For the app this is the bare message. For lumaro-cli it is everything the process printed,
    // so there the message is searched for inside it.
    QString message;
    QStringList records;
};

// History records without what differs from run to run (ids, times, folders).
QStringList desktopRecords(PreferenceStore& prefs) {
    // A new notifier over the same preferences reads the records back, so what gets compared comes
    // from the store and not from the objects that took part in the transfer.
    WinHistoryNotifier history(prefs);
    QStringList out;
    for (const WinHistoryItem& i : history.items()) {
        QStringList names;
        for (const QString& p : i.paths)
            names << QFileInfo(p).fileName();
        out << QStringLiteral("%1|%2|%3|%4|%5|%6")
                   .arg(int(i.direction))
                   .arg(int(i.type))
                   .arg(i.itemName, i.deviceName)
                   .arg(i.totalBytes)
                   .arg(names.join(','));
    }
    return out;
}

QStringList mobileRecords(const QString& secureFile, PreferenceStore& prefs) {
    FileSecureStore secure(secureFile);
    HistoryNotifier history(secure, prefs, 0);
    // QTRY_VERIFY leaves its function with a plain return, which does not compile in a function
    // that returns a value. The lambda takes that return. After a failure the code below still
    // runs, and the test function notices it through currentTestFailed().
    [&] { QTRY_VERIFY(history.isLoaded()); }();
    QStringList out;
    for (const TransferItem& i : history.items())
        out << QStringLiteral("%1|%2|%3|%4|%5|%6")
                   .arg(i.fileName, i.fileSize, i.fileType)
                   .arg(int(i.mode))
                   .arg(int(i.status))
                   .arg(i.senderName.value_or(QString()));
    // One record per file, and the order of the two files is of no interest, so sorting makes the
    // app's and the program's lists comparable.
    out.sort();
    return out;
}

// Puts a ready certificate, key and fingerprint into the store before TlsCertService::init() looks
// at it, so the app's servers run under the test identity.
void writeIdentity(const QString& secureFile) {
    FileSecureStore secure(secureFile);
    secure.write("tls_cert_pem", testIdentity().certificatePem);
    secure.write("tls_private_key_pem", testIdentity().privateKeyPem);
    secure.write("tls_cert_fingerprint", testIdentity().fingerprint);
}

// The save folder can no longer take files: a plain file stands in its place.
void breakFolder(const QString& folder) {
    // The directory has to go first: a file cannot be opened for writing at a path where a
    // directory stands.
    QDir(folder).removeRecursively();
    QFile f(folder);
    QVERIFY(f.open(QIODevice::WriteOnly));
}

// Drives the sender through one ending once the receiver holds the offer; `stopHere` is the
// receiver's cancel. A receiver that ends after a decline (lumaro-cli --once) waits a few seconds
// for the sender to collect the answer: on a loaded machine the sender may find it gone.
void playSender(CurlPeer& peer, const QString& id, Ending ending, const QString& saveFolder,
                const std::function<void()>& stopHere, bool receiverMayLeave = false) {
    // The answer window in the expired rows is one second in both presenters; the rest of the 20
    // seconds is room for a slow machine.
    const QString status = peer.awaitAnswer(id, ending == Ending::expired ? 20000 : 10000);
    if (ending == Ending::declined || ending == Ending::expired) {
        // An empty status means the receiver could not be reached. It is accepted only from a
        // receiver that may leave and only for these two endings; otherwise the comparison below
        // fails on it.
        if (receiverMayLeave && status.isEmpty()) return;
        QCOMPARE(status, QString("declined"));
        return;
    }
    QCOMPARE(status, QString("accepted"));
    // Must come after the acceptance and before the first upload: the receiver agrees while the
    // folder is usable and then finds it gone when it has to save.
    if (ending == Ending::storageFailure) breakFolder(saveFolder);
    // Every accepted ending starts with one of the two files. A cancel, a stop or a stall
    // therefore hits a transfer that is half done, not one that has yet to begin.
    const int first = peer.upload(id, "a.txt");
    switch (ending) {
    case Ending::completed:
        QCOMPARE(first, 200);
        QCOMPARE(peer.upload(id, "b.txt"), 200);
        return;
    case Ending::senderCancel:
        QCOMPARE(peer.cancel(id), 200);
        return;
    case Ending::receiverCancel:
        // A call on the holder or the overlay in the app's runs, a SIGINT to the process in the
        // program's runs.
        stopHere();
        return;
    case Ending::storageFailure:
        // Stored nowhere (the desktop answers so at once) or not fileable afterwards; the sender
        // gives up on the rest either way.
        if (first != 200) {
            QCOMPARE(peer.cancel(id), 200);
        } else {
            QCOMPARE(peer.upload(id, "b.txt"), 200);
        }
        return;
    default:
        return; // stall: the sender just goes quiet
    }
}

} // namespace

class TestTransferEndings : public QObject {
    Q_OBJECT
    IsolatedHome m_home;
    QTemporaryDir m_dir;

    // The app's holder presents the receive.
    Outcome throughApp(bool mobile, Ending ending, const QString& root) {
        // Both branches take the same steps: start a server, send an offer, wait until the
        // presenter shows it, answer, let playSender() do the sender's part, wait for the end and
        // read the history back. The objects refer to one another, so each is declared after those
        // it uses and is destroyed before them.
        const QString save = root + "/save";
        QDir().mkpath(save);
        writeIdentity(root + "/identity.json");
        FileSecureStore identityStore(root + "/identity.json");
        TlsCertService identity(identityStore);
        identity.init();
        PreferenceStore prefs(root + "/preferences.json");
        Outcome outcome;
        // Short enough for the stall rows to reach their end within the 10 second waits below.
        const int stallMs = 1500;
        if (!mobile) {
            WinLocalServerService::Options o;
            // With port 0 the system chooses, so the sender gets the number from server.port()
            // once the server has started.
            o.port = 0;
            o.address = QHostAddress::LocalHost;
            o.saveFolder = save;
            o.stallTimeoutMs = stallMs;
            WinLocalServerService server(identity, prefs, o);
            // An empty outcome makes the message comparison in the test function fail, so a server
            // that does not start cannot pass unnoticed.
            if (!server.start()) return {};
            WinHistoryNotifier history(prefs);
            WinHideHistoryNotifier hide(prefs);
            WinReceiveNotifier holder(server);
            holder.setRecorder({&history, &hide, nullptr});
            IncomingTransfer::Options session;
            // Only the expired row may run into this limit. With 60 seconds the other rows have
            // their answer long before it.
            session.answerSeconds = ending == Ending::expired ? 1 : 60;
            session.remoteCancelPort = freePort(); // nobody listens there: the notice is refused
            session.remoteCancelConnectTimeoutMs = 500;
            holder.setSessionOptions(session);
            CurlPeer peer(server.port(), root);
            const QString id = peer.offer();
            // The answer must wait for the offer to reach the holder, which happens through the
            // event loop some time after the sender's request has returned.
            [&] { QTRY_COMPARE(int(holder.state().phase), int(WinReceivePhase::pendingRequest)); }();
            if (ending == Ending::declined)
                holder.decline();
            else if (ending != Ending::expired)
                holder.accept();
            playSender(peer, id, ending, save, [&] { holder.stopTransfer(); });
            [&] {
                QTRY_COMPARE_WITH_TIMEOUT(int(holder.state().phase), int(WinReceivePhase::done), 10000);
            }();
            outcome.message = holder.state().messageText();
            outcome.records = desktopRecords(prefs);
            return outcome;
        }
        PeerTable peers(50, 4);
        LocalServerService::Options o;
        o.port = 0;
        o.address = QHostAddress::LocalHost;
        // Uploads arrive in this folder and are filed into the save folder afterwards. Breaking
        // the save folder therefore hits the filing, and the sender can still get 200 for its
        // files.
        o.receiveFolder = root + "/recv";
        o.stallTimeoutMs = stallMs;
        LocalServerService server(
            identity,
            LocalServerService::Self{[] { return QStringLiteral("DESK"); }, [] { return 1; },
                                     [] { return testIdentity().fingerprint; }},
            [&peers] { return &peers; }, o);
        if (!server.start()) return {};
        FileSecureStore secure(root + "/secure-store.json");
        // Held by pointer so that it can be destroyed before the end of the function, ahead of
        // reading the records.
        auto history = std::make_unique<HistoryNotifier>(secure, prefs, 0);
        FileSaveService saver(prefs, FileSaveService::Folders{root, save, save, save});
        saver.setSaveDirectory(save);
        MobileReceiveSession::Deps sessions;
        sessions.saveFile = [&saver](const QString& path) { return saver.saveFile(path); };
        sessions.history = history.get();
        sessions.hideHistory = [] { return false; };
        sessions.savingDelayMs = 0;
        ReceiveProgressOverlay progress(sessions);
        IncomingTransferOverlay::Deps offers;
        offers.store = &prefs;
        // Accepting in the banner opens the progress overlay for the same request, which is how
        // control passes from the question to the receive itself.
        offers.openProgress = [&progress](const IncomingTransferRequestPtr& r) { progress.show(r); };
        offers.timeoutMs = ending == Ending::expired ? 1000 : 60000;
        IncomingTransferOverlay banner(offers);
        QObject screen;
        connect(&server, &LocalServerService::onTransferRequest, &banner,
                [&](const IncomingTransferRequestPtr& r) { banner.show(&screen, r); });
        // A declined or expired offer does not get as far as the progress overlay, so its message
        // is derived from the way the queue closed it.
        connect(banner.queue(), &IncomingOfferQueue::closed, this,
                [&outcome](const IncomingTransferRequestPtr&, IncomingOfferQueue::Closed how) {
                    outcome.message = transfer_endings::message(IncomingOfferQueue::endingOf(how));
                });
        CurlPeer peer(server.port(), root);
        const QString id = peer.offer();
        [&] { QTRY_VERIFY(banner.state().showing); }();
        if (ending == Ending::declined)
            banner.decline();
        else if (ending != Ending::expired)
            banner.accept();
        playSender(peer, id, ending, save, [&] { progress.cancelTransfer(); });
        // Two places to look for the end: an accepted transfer finishes in the progress overlay as
        // a receipt or as cancelled, while a refused one is over when the queue's handler has set
        // the message.
        if (ending != Ending::declined && ending != Ending::expired)
            [&] {
                QTRY_VERIFY_WITH_TIMEOUT(progress.state().isReceipt() || progress.state().isCancelled(),
                                         10000);
            }();
        else
            [&] { QTRY_VERIFY_WITH_TIMEOUT(!outcome.message.isEmpty(), 10000); }();
        if (outcome.message.isEmpty()) outcome.message = progress.state().resultMessage;
        history.reset(); // written out
        outcome.records = mobileRecords(root + "/secure-store.json", prefs);
        return outcome;
    }

    // lumaro-cli presents the same receive, answering on its standard input.
    Outcome throughCli(bool mobile, Ending ending, const QString& root) {
        const QString save = root + "/save";
        QDir().mkpath(save);
        // The port has to be fixed before the start, because it is passed as an argument and the
        // sender needs the same number.
        const quint16 port = freePort();
        QProcess cli;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // These variables move the program's settings and data below this run's root. The
        // preferences and the secure store read at the end are found there, and the user's own are
        // not touched.
        env.insert("HOME", root);
        env.insert("XDG_CONFIG_HOME", root + "/config");
        env.insert("XDG_DATA_HOME", root + "/data");
        env.insert("LUMARO_SECURE_STORE_FILE_ONLY", "1");
        cli.setProcessEnvironment(env);
        // Standard output and error end up in one text, so the message is found whichever of them
        // it was printed to.
        cli.setProcessChannelMode(QProcess::MergedChannels);
        QStringList args{"receive"};
        if (mobile) args << "--mobile";
        // With --once the process ends by itself after one transfer, which waitForFinished() below
        // depends on.
        args << "--no-discovery"
             << "--once"
             << "--port" << QString::number(port) << "--save-dir" << save << "--name"
             << "CLI";
        if (ending == Ending::expired)
            args << "--answer-timeout"
                 << "1";
        cli.start(cliPath(), args);
        QByteArray out;
        connect(&cli, &QProcess::readyRead, this, [&] { out += cli.readAll(); });
        // The hint is taken as the sign that the program is up; the sender must not connect
        // earlier.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(out.contains("Press Ctrl-C"), 20000); }();
        // Written before there is an offer: the line waits in the pipe until the program reads its
        // input. In the expired rows nothing is written and the input stays open, so that only the
        // time limit can end the question.
        if (ending == Ending::declined)
            cli.write("n\n");
        else if (ending != Ending::expired)
            cli.write("y\n");
        CurlPeer peer(port, root);
        const QString id = peer.offer();
        playSender(
            peer, id, ending, save, [&] { ::kill(pid_t(cli.processId()), SIGINT); }, true);
        // A process that hangs is killed after a minute. Its output then normally lacks the
        // expected message, and the test function shows that output in its failure.
        if (!cli.waitForFinished(60000)) cli.kill();
        // Picks up what was printed last and had not been delivered through readyRead, often the
        // very message looked for.
        out += cli.readAll();
        Outcome outcome;
        outcome.message = QString::fromUtf8(out);
        const QString config = root + "/config/Lumaro/Lumaro/preferences.json";
        PreferenceStore prefs(config);
        outcome.records = mobile ? mobileRecords(root + "/data/Lumaro/Lumaro/secure-store.json", prefs)
                                 : desktopRecords(prefs);
        return outcome;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY2(!cliPath().isEmpty(), "lumaro-cli not built"); }

    void sameEndingWhoeverPresents_data() {
        QTest::addColumn<bool>("mobile");
        QTest::addColumn<int>("ending");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("records");
        // Seven endings for each of the two stacks give 14 rows. The prefix keeps the row names
        // distinct, and the folder names are made from them.
        for (const bool mobile : {false, true}) {
            const QString stack = mobile ? "mobile-flavour: " : "desktop: ";
            auto row = [&](const char* name, Ending e, const QString& message, int records) {
                QTest::newRow(qPrintable(stack + name)) << mobile << int(e) << message << records;
            };
            // The desktop records a transfer once, the mobile-flavour stack once per filed file.
            row("completed", Ending::completed, "Files received successfully.", mobile ? 2 : 1);
            row("declined", Ending::declined, "Transfer declined.", 0);
            row("answer window passed", Ending::expired, "Transfer declined.", 0);
            row("sender cancel", Ending::senderCancel, "Transfer cancelled by sender.", 0);
            // The desktop's stop declines what it stopped, as its overlay's "Stop it" always did.
            row("receiver cancel", Ending::receiverCancel,
                mobile ? "Transfer cancelled on this device." : "Transfer declined.", 0);
            row("stall", Ending::stall, "Transfer interrupted. The sender stopped responding.", 0);
            row("storage failure", Ending::storageFailure,
                "Transfer failed. A file could not be saved on this device.", 0);
        }
    }
    void sameEndingWhoeverPresents() {
        QFETCH(bool, mobile);
        QFETCH(int, ending);
        QFETCH(QString, message);
        QFETCH(int, records);
        // Each character that is not a letter, digit or underscore becomes an underscore:
        // "desktop: sender cancel" gives "desktop__sender_cancel", which can serve as a folder
        // name.
        const QString tag =
            QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression("\\W"), "_");
        const Outcome app = throughApp(mobile, Ending(ending), m_dir.filePath("app-" + tag));
        // A failed check inside a helper leaves only that helper. Without this stop the
        // comparisons below would go on with a half-filled outcome.
        if (QTest::currentTestFailed()) return;
        QCOMPARE(app.message, message);
        QCOMPARE(app.records.size(), records);

        const Outcome cli = throughCli(mobile, Ending(ending), m_dir.filePath("cli-" + tag));
        if (QTest::currentTestFailed()) return;
        QVERIFY2(cli.message.contains(message), qPrintable(cli.message));
        // The records are compared word for word, not just counted, with the app's run as the
        // yardstick. Names, sizes, types and sender must agree whichever side presented the
        // transfer.
        QCOMPARE(cli.records, app.records);
    }
};

QTEST_MAIN(TestTransferEndings)
#include "tst_transfer_endings.moc"
