// lumaro-cli as real processes: each instance with its own home (identity, preferences, history),
// talking over TLS on 127.0.0.1.
#include <csignal>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkInterface>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A path in LUMARO_CLI wins and is returned as given, without a check that it can run. Otherwise
// the binary is looked for relative to the directory of the test executable, not the current
// directory, so the test may be started from anywhere. An empty result means not found;
// initTestCase turns that into a failure.
QString cliPath() {
    if (const QString given = qEnvironmentVariable("LUMARO_CLI"); !given.isEmpty()) return given;
    const QDir here(QCoreApplication::applicationDirPath());
    for (const char* candidate : {"../src/cli/lumaro-cli", "../../src/cli/lumaro-cli"})
        if (QFileInfo(here.filePath(candidate)).isExecutable())
            return QFileInfo(here.filePath(candidate)).canonicalFilePath();
    return {};
}

// Discovery broadcasts: only where no datagram can leave (the test namespace has just lo).
bool onlyLoopbackIsUp() {
    // One interface that is up and is not loopback is enough to answer false. unknownPeerByName
    // skips itself in that case.
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces())
        if (i.flags().testFlag(QNetworkInterface::IsUp) && !i.flags().testFlag(QNetworkInterface::IsLoopBack))
            return false;
    return true;
}

// Binding to port 0 makes the system choose an unused port. The probe closes when the function
// returns, which is what lets lumaro-cli bind the same number; nothing holds the port in between,
// so take it shortly before use. Other tests use the number as a port where nobody listens.
quint16 freePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Lower-case hex digest, read from the file as a stream. A file that cannot be opened gives an
// empty array, so comparing a saved file with a source that exists fails when the saved one is
// missing.
QByteArray sha256Of(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(&f);
    return h.result().toHex();
}

// Creates the missing parent folders too. QVERIFY returns only from this helper: a failed open is
// recorded as a test failure, but the calling test function goes on to its next statement.
void writeFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// One lumaro-cli process in a home of its own.
class Cli {
public:
    // The child starts from the environment of the test run, with the home and both XDG folders
    // replaced, so settings and identity are kept under `home`. Two Cli objects given the same
    // home act as two runs of the same device.
    explicit Cli(const QString& home) : m_home(home) {
        QDir().mkpath(home);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home);
        env.insert("XDG_CONFIG_HOME", home + "/config");
        env.insert("XDG_DATA_HOME", home + "/data");
        env.insert("LUMARO_SECURE_STORE_FILE_ONLY", "1");
        m_process.setProcessEnvironment(env);
        // These handlers run only while events are served, which waitFor() and finish() do through
        // qWait. They capture `this`, so the object has to stay where it was built.
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput,
                         [this] { out += m_process.readAllStandardOutput(); });
        QObject::connect(&m_process, &QProcess::readyReadStandardError,
                         [this] { err += m_process.readAllStandardError(); });
    }
    // A failed QVERIFY leaves the test function early, so a process may still be running here. It
    // is killed and waited for, which frees its port for the next test.
    ~Cli() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // Returns before the process is up. Input written or closed straight afterwards is queued by
    // QProcess, and run() depends on that.
    void start(const QStringList& args) { m_process.start(cliPath(), args); }
    // Another program (a wrapper that prepares the scene and then runs lumaro-cli) in this home.
    void startProgram(const QString& program, const QStringList& args) { m_process.start(program, args); }
    void write(const QByteArray& input) { m_process.write(input); }
    // The process reads end of file once the queued input is through. A prompt then gets no
    // answer, instead of waiting for one without end.
    void closeInput() { m_process.closeWriteChannel(); }
    // Reaches only the direct child, not what that child started; diskFullDuringReceive therefore
    // looks up its target itself. Call it only while the process runs: processId() is 0 otherwise,
    // and kill() with 0 signals the whole process group of the test.
    void interrupt() { ::kill(pid_t(m_process.processId()), SIGINT); }

    // Waits (serving the event loop) until the output holds `text`.
    bool waitFor(const QString& text, int ms = 20000) {
        // Searches standard output only, and from the start of the run: a text that was printed
        // earlier matches at once. To wait for a second occurrence of the same text, this method
        // is not enough.
        QElapsedTimer clock;
        clock.start();
        while (!QString::fromUtf8(out).contains(text)) {
            // The process may have ended with its last output not yet delivered. Events are served
            // once more and the text is looked for a last time, so a short run that printed it
            // still counts as a success.
            if (clock.elapsed() > ms || m_process.state() == QProcess::NotRunning) {
                QCoreApplication::processEvents();
                return QString::fromUtf8(out).contains(text);
            }
            QTest::qWait(20);
        }
        return true;
    }
    // Gives the exit code, -1 when the process is still running after `ms`, or -2 when a signal or
    // crash ended it. The negative values cannot be mistaken for an exit code, so a comparison
    // with an expected code fails on both.
    int finish(int ms = 60000) {
        QElapsedTimer clock;
        clock.start();
        while (m_process.state() != QProcess::NotRunning && clock.elapsed() < ms)
            QTest::qWait(20);
        if (m_process.state() != QProcess::NotRunning) return -1;
        // Takes what the readyRead handlers have not fetched yet, so `out` and `err` are complete
        // once finish() has seen the process end.
        out += m_process.readAllStandardOutput();
        err += m_process.readAllStandardError();
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -2;
    }
    // Runs to the end.
    int run(const QStringList& args, int ms = 60000) {
        // Input is closed straight after the start, so a command that asks a question meets end of
        // file and cannot hang the test. Use start() when the test has to answer.
        start(args);
        closeInput();
        return finish(ms);
    }
    // Standard output first, then standard error, whatever order they were printed in. Good for
    // asking whether a text appeared, not for what came before what.
    QString text() const { return QString::fromUtf8(out + err); }
    QString home() const { return m_home; }
    QProcess& process() { return m_process; }
    QJsonObject preferences() const {
        // QStandardPaths' application folder: organisation and application name, both "Lumaro".
        QFile f(m_home + "/config/Lumaro/Lumaro/preferences.json");
        // Tries the nested folder first, then the one with a single level. When neither file opens
        // the result is an empty object, so a check that a key is absent also holds if no
        // preferences were written.
        if (!f.open(QIODevice::ReadOnly)) f.setFileName(m_home + "/config/Lumaro/preferences.json");
        if (!f.isOpen() && !f.open(QIODevice::ReadOnly)) return {};
        return QJsonDocument::fromJson(f.readAll()).object();
    }

    // Raw bytes since the start of the process, never cleared. They are kept undecoded so that
    // peerTextIsPrintedEscaped can search for single control bytes.
    QByteArray out;
    QByteArray err;

private:
    QString m_home;
    // Declared last and so destroyed first: `out` and `err`, which its handlers append to, still
    // exist while the process object is torn down.
    QProcess m_process;
};

// A receiver (no discovery, one offer) on a free port of 127.0.0.1, and a sender aimed at it.
struct LoopbackPair {
    // The members are initialised in the order they are declared. `receiverFingerprint` is what
    // the sender passes as --fingerprint, so it has to belong to the identity stored in
    // `receiverHome`.
    LoopbackPair(const QString& receiverHome, const QString& senderHome, QString receiverFingerprint)
        : receiver(receiverHome), sender(senderHome), port(freePort()),
          fingerprint(std::move(receiverFingerprint)) {}

    // True once the receiver has printed its "Press Ctrl-C" line, false if it ended first or took
    // too long. Start the sender only after that. Standard input stays open, so a test can still
    // answer the prompt with write().
    bool startReceiver(const QString& saveDir, const QStringList& extra = {}) {
        receiver.start(QStringList{"receive", "--no-discovery", "--once", "--port", QString::number(port),
                                   "--save-dir", saveDir} +
                       extra);
        return receiver.waitFor("Press Ctrl-C");
    }
    // `what` holds the paths, or --text with its message, and may begin with more options such as
    // --name.
    void startSender(const QStringList& what) {
        sender.start(QStringList{"send", "--to", "127.0.0.1", "--fingerprint", fingerprint, "--port",
                                 QString::number(port)} +
                     what);
    }

    Cli receiver;
    Cli sender;
    quint16 port;
    QString fingerprint;
};

// A path under `home` whose file name is `name` (the application folders depend on Qt's naming).
QString findUnder(const QString& home, const QString& name) {
    // QDirIterator treats `name` as a wildcard pattern. The first match in any depth is returned,
    // hidden files included, and an empty string if there is none.
    QDirIterator it(home, {name}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
}

// Seconds of CPU the process has used (user + system), from /proc.
double cpuSecondsOf(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return -1;
    const QByteArray line = stat.readAll();
    // The fields after the command name, which is in parentheses and may hold spaces.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13) return -1;
    // Both values are in clock ticks: 30 user and 20 system ticks at 100 ticks per second make 0.5
    // seconds.
    return double(fields[11].toLongLong() + fields[12].toLongLong()) / double(::sysconf(_SC_CLK_TCK));
}

// curl as a peer nobody here wrote: any offer and upload, no pinning.
QByteArray curl(quint16 port, const QString& path, const std::optional<QByteArray>& postBody = std::nullopt,
                const QStringList& extra = {}) {
    QProcess curl;
    // -s keeps progress and error messages out of the result, and -k accepts the receiver's
    // certificate, which no authority has signed. The 20 seconds given to curl end before the 30
    // seconds waited for the process below.
    QStringList args = QStringList{"-sk", "--max-time", "20"} + extra;
    // No value means a GET, while an empty array would still be a POST. The body travels through
    // standard input (@-), and --data-binary sends it byte for byte, line breaks included.
    if (postBody)
        args << "-X"
             << "POST"
             << "-H"
             << "Content-Type: application/json"
             << "--data-binary"
             << "@-";
    curl.start("curl", args << QStringLiteral("https://127.0.0.1:%1%2").arg(port).arg(path));
    if (postBody) curl.write(*postBody);
    curl.closeWriteChannel();
    curl.waitForFinished(30000);
    // The exit code and HTTP status are not reported: after a failed connection the result is
    // empty. Callers therefore look for the expected text in the body.
    return curl.readAllStandardOutput();
}

// The first call on a fresh home also creates the identity there; later calls read it back. A
// non-zero exit gives an empty string, which the length checks in the tests catch.
QString fingerprintOf(const QString& home) {
    Cli cli(home);
    if (cli.run({"identity", "--fingerprint"}) != 0) return {};
    return QString::fromUtf8(cli.out).trimmed();
}

} // namespace

// Qt Test runs the private slots in the order they are declared, after initTestCase, and a slot
// ending in _data supplies the rows for the slot of the same name. The tests share the two homes,
// so identities, preferences and history carry over from one to the next. Save folders are
// separate for each test, which lets a test count the files it finds there.
class TestCli : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void help_data();
    void help();
    void badInput_data();
    void badInput();
    void unknownPeerByName();
    void portInUse();
    // Expects exactly one history entry on each side, so it has to stay ahead of the tests that
    // complete a transfer in the shared homes. The ones declared before it only fail or print
    // help.
    void loopbackFolderSend();
    void declinedOnTheTerminal();
    void textAcceptedOnTheTerminal();
    void interruptCancelsAndTellsTheReceiver();
    void identityRepairsItsFingerprint_data();
    void identityRepairsItsFingerprint();
    void peerTextIsPrintedEscaped_data();
    void peerTextIsPrintedEscaped();
    void idleWithEndlessInputUsesNoCpu();
    void escapeCodesOnlyOnATerminal_data();
    void escapeCodesOnlyOnATerminal();
    void diskFullDuringReceive();
    void acceptFromNeedsTheCertificate_data();
    void acceptFromNeedsTheCertificate();

private:
    // Holds the homes, the sources and most of the save folders, and deletes them with everything
    // inside when the test object goes.
    QTemporaryDir m_dir;
    QString m_senderHome;
    QString m_receiverHome;
    QString m_senderFp;
    QString m_receiverFp;
};

void TestCli::initTestCase() {
    QVERIFY2(!cliPath().isEmpty(), "lumaro-cli not built");
    m_senderHome = m_dir.filePath("sender");
    m_receiverHome = m_dir.filePath("receiver");
    m_senderFp = fingerprintOf(m_senderHome);
    m_receiverFp = fingerprintOf(m_receiverHome);
    // A fingerprint is 32 bytes in hex with colons between them: 64 digits and 31 colons make 95
    // characters. An empty string from a failed run is caught here too.
    QCOMPARE(m_senderFp.size(), 95);
    QCOMPARE(m_receiverFp.size(), 95);
    QVERIFY(m_senderFp != m_receiverFp);
    QCOMPARE(fingerprintOf(m_senderHome), m_senderFp); // kept across runs
}

void TestCli::help_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("expected");
    // Running without a command is an error with code 2, yet it still prints the help. Asking for
    // the help is a success with code 0.
    QTest::newRow("no command") << QStringList{} << 2 << "Commands:";
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "receive";
    QTest::newRow("send") << QStringList{"send", "--help"} << 0 << "--fingerprint";
    QTest::newRow("receive") << QStringList{"receive", "--help"} << 0 << "--accept-from";
    QTest::newRow("list") << QStringList{"list", "--help"} << 0 << "--wait";
    QTest::newRow("identity") << QStringList{"identity", "-h"} << 0 << "--fingerprint";
}

void TestCli::help() {
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QString, expected);
    Cli cli(m_dir.filePath("help"));
    QCOMPARE(cli.run(args), code);
    QVERIFY2(cli.text().contains(expected), qPrintable(cli.text()));
    QVERIFY(cli.text().contains("Usage: lumaro-cli"));
}

void TestCli::badInput_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("expected");
    const QString missing = m_dir.filePath("no-such-file.bin");
    // A path that exists but is no regular file. It has to be refused from its type alone, since
    // opening a FIFO for reading would block until somebody writes to it.
    const QString fifo = m_dir.filePath("a-fifo");
    ::mkfifo(fifo.toLocal8Bit().constData(), 0600);
    const QString file = m_dir.filePath("present.txt");
    writeFile(file, "x");
    // Has the right shape, 31 times "AB:" and a final "AB", so it passes the format check although
    // no device in the test owns it.
    const QString fp = QString("AB:").repeated(31) + "AB";
    const QString port = QString::number(freePort());
    QTest::newRow("unknown command") << QStringList{"frobnicate"} << 2 << "unknown command";
    QTest::newRow("unknown option") << QStringList{"send", "--bogus"} << 2 << "bogus";
    QTest::newRow("no --to") << QStringList{"send", file} << 2 << "--to is required";
    // "X" is no device, and a name that is not found ends with code 3, as unknownPeerByName shows.
    // Code 2 in these rows therefore means that the arguments are refused before the device is
    // searched for.
    QTest::newRow("nothing to send") << QStringList{"send", "--to", "X"} << 2 << "nothing to send";
    QTest::newRow("text and paths") << QStringList{"send", "--to", "X", "--text", "hi", file} << 2
                                    << "not both";
    QTest::newRow("blank text") << QStringList{"send", "--to", "X", "--text", "  "} << 2 << "empty";
    QTest::newRow("missing file") << QStringList{"send", "--to", "X", missing} << 2 << "no such file";
    QTest::newRow("not a regular file")
        << QStringList{"send", "--to", "X", fifo} << 2 << "not a regular file";
    QTest::newRow("bad port") << QStringList{"send", "--to", "X", "--port", "http", file} << 2
                              << "port number";
    QTest::newRow("bad fingerprint") << QStringList{"receive", "--accept-from", "abc"} << 2
                                     << "not a fingerprint";
    QTest::newRow("stray argument") << QStringList{"receive", "extra"} << 2 << "unexpected argument";
    // The arguments are valid here and only the connection fails, hence code 1 instead of 2.
    QTest::newRow("nobody listening")
        << QStringList{"send", "--to", "127.0.0.1", "--fingerprint", fp, "--port", port, file} << 1
        << "Could not connect. Is Lumaro open on the other device?";
}

void TestCli::badInput() {
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QString, expected);
    Cli cli(m_senderHome);
    QCOMPARE(cli.run(args), code);
    QVERIFY2(cli.text().contains(expected), qPrintable(cli.text()));
}

void TestCli::unknownPeerByName() {
    if (!onlyLoopbackIsUp())
        QSKIP("discovery would broadcast beyond this machine: run inside the test namespace");
    const QString file = m_dir.filePath("present.txt");
    writeFile(file, "x");
    Cli cli(m_senderHome);
    // The discovery port is a free one, so that no real device on the usual port can take part,
    // and half a second is enough to wait for an answer that cannot come. Code 3 stands for a
    // device that was not found.
    QCOMPARE(cli.run({"send", "--to", "NOBODY-HERE", "--wait", "0.5", "--discovery-port",
                      QString::number(freePort()), file}),
             3);
    QVERIFY2(cli.text().contains("no device \"NOBODY-HERE\""), qPrintable(cli.text()));
}

void TestCli::portInUse() {
    QTcpServer taken;
    // Listens on every IPv4 address, so the port is taken whichever of them the receiver wants.
    // `taken` has to stay open until the run is over.
    QVERIFY(taken.listen(QHostAddress::AnyIPv4, 0));
    Cli cli(m_receiverHome);
    QCOMPARE(cli.run({"receive", "--no-discovery", "--port", QString::number(taken.serverPort()),
                      "--save-dir", m_dir.filePath("unused")}),
             4);
    QVERIFY2(cli.text().contains("in use"), qPrintable(cli.text()));
}

// A folder and a file, offered to a receiver that trusts the sender's fingerprint.
void TestCli::loopbackFolderSend() {
    // Files at three depths and one outside the folder. Their names all differ, which matters
    // because the receiver saves them side by side in one folder.
    const QString folder = m_dir.filePath("photos");
    writeFile(folder + "/a.jpg", QByteArray(300000, 'a'));
    writeFile(folder + "/sub/b.txt", "bee");
    writeFile(folder + "/sub/deeper/c.bin", QByteArray(70000, '\x07'));
    const QString loose = m_dir.filePath("loose.pdf");
    writeFile(loose, "%PDF-1.4");
    const QString save = m_dir.filePath("save-folder");
    LoopbackPair pair(m_receiverHome, m_senderHome, m_receiverFp);
    Cli& receiver = pair.receiver;
    Cli& sender = pair.sender;
    // The trusted fingerprint is passed in lower case here and as printed in
    // acceptFromNeedsTheCertificate, so both spellings have to match the certificate.
    QVERIFY2(pair.startReceiver(save, {"--name", "DESK-RECV", "--accept-from", m_senderFp.toLower()}),
             qPrintable(receiver.text()));
    QVERIFY(receiver.text().contains(m_receiverFp));
    pair.startSender({"--name", "CLI-SENDER", folder, loose});
    // The sender is waited for first. With --once the receiver then ends by itself after this one
    // offer, and both outputs are complete before they are examined.
    const int sent = sender.finish();
    QVERIFY2(sent == 0, qPrintable(sender.text() + "\n---\n" + receiver.text()));
    QCOMPARE(receiver.finish(), 0);

    QVERIFY(sender.text().contains("Waiting for 127.0.0.1"));
    QVERIFY2(sender.text().contains("100%"), qPrintable(sender.text()));
    QVERIFY(receiver.text().contains("Offer from CLI-SENDER at 127.0.0.1"));
    QVERIFY(receiver.text().contains(
        "Accepted: the sender's connection presented a certificate given in --accept-from."));
    QVERIFY(receiver.text().contains("Files received successfully."));
    // The folders are not rebuilt: sub/deeper/c.bin arrives as c.bin directly in the save folder.
    for (const char* name : {"a.jpg", "b.txt", "c.bin", "loose.pdf"})
        QVERIFY2(receiver.text().contains("Saved " + QDir(save).filePath(QLatin1String(name))),
                 qPrintable(receiver.text()));
    QCOMPARE(sha256Of(save + "/a.jpg"), sha256Of(folder + "/a.jpg"));
    QCOMPARE(sha256Of(save + "/b.txt"), sha256Of(folder + "/sub/b.txt"));
    QCOMPARE(sha256Of(save + "/c.bin"), sha256Of(folder + "/sub/deeper/c.bin"));
    QCOMPARE(sha256Of(save + "/loose.pdf"), sha256Of(loose));
    // Hidden files are counted as well, so a leftover temporary file would make this more than
    // four.
    QCOMPARE(QDir(save).entryList(QDir::Files | QDir::Hidden).size(), 4);

    // --save-dir held for the run only; both sides wrote their history; --name was not stored.
    const QJsonObject received = receiver.preferences();
    QVERIFY(!received.contains("win_save_path"));
    QVERIFY(received.value("lumaro_device_name").toString() != "DESK-RECV");
    // The history is JSON inside JSON: the preference is a string that itself holds an array, so
    // it has to be parsed a second time.
    const QJsonArray receivedHistory =
        QJsonDocument::fromJson(received.value("win_local_history").toString().toUtf8()).array();
    QCOMPARE(receivedHistory.size(), 1);
    QCOMPARE(receivedHistory.at(0).toObject().value("direction").toString(), QString("received"));
    QCOMPARE(receivedHistory.at(0).toObject().value("deviceName").toString(), QString("CLI-SENDER"));
    const QJsonArray sentHistory =
        QJsonDocument::fromJson(sender.preferences().value("win_local_history").toString().toUtf8()).array();
    QCOMPARE(sentHistory.size(), 1);
    QCOMPARE(sentHistory.at(0).toObject().value("direction").toString(), QString("sent"));
}

void TestCli::declinedOnTheTerminal() {
    const QString file = m_dir.filePath("declined.txt");
    writeFile(file, "no thanks");
    const QString save = m_dir.filePath("save-declined");
    LoopbackPair pair(m_receiverHome, m_senderHome, m_receiverFp);
    Cli& receiver = pair.receiver;
    Cli& sender = pair.sender;
    // Trusting someone else's fingerprint does not let this sender through.
    QVERIFY(pair.startReceiver(save, {"--accept-from", m_receiverFp}));
    pair.startSender({file});
    // The fingerprint given to --accept-from is the receiver's own, so the offer is not taken
    // automatically and the question has to appear.
    QVERIFY2(receiver.waitFor("Accept? [y/n]"), qPrintable(receiver.text()));
    QVERIFY(receiver.text().contains("declined.txt"));
    // "no thanks" is 9 bytes long.
    QVERIFY(receiver.text().contains("9 B"));
    // An answer that is neither y nor n must leave the offer open, or the "n" that follows would
    // have nothing to decline.
    receiver.write("maybe\n");
    QVERIFY(receiver.waitFor("Please answer y or n."));
    receiver.write("n\n");
    QCOMPARE(sender.finish(), 1);
    QVERIFY2(sender.text().contains("Transfer declined."), qPrintable(sender.text()));
    // With --once a declined offer counts as nothing received, so the receiver ends with 1 just as
    // the sender does.
    QCOMPARE(receiver.finish(), 1);
    QVERIFY(receiver.text().contains("Transfer declined."));
    QVERIFY(!QFileInfo::exists(save + "/declined.txt"));
}

void TestCli::textAcceptedOnTheTerminal() {
    const QString save = m_dir.filePath("save-text");
    LoopbackPair pair(m_receiverHome, m_senderHome, m_receiverFp);
    Cli& receiver = pair.receiver;
    Cli& sender = pair.sender;
    QVERIFY(pair.startReceiver(save));
    // The umlauts and the ß take two bytes each in UTF-8. The comparison at the end shows whether
    // they survive the command line, the transfer and the saved file.
    pair.startSender({"--text", "Grüße aus dem Terminal"});
    QVERIFY2(receiver.waitFor("Accept? [y/n]"), qPrintable(receiver.text()));
    QVERIFY(receiver.text().contains("Text message"));
    receiver.write("y\n");
    QCOMPARE(sender.finish(), 0);
    QVERIFY(sender.text().contains("Text sent successfully."));
    QCOMPARE(receiver.finish(), 0);
    QVERIFY(receiver.text().contains("Text received successfully."));
    const QStringList saved = QDir(save).entryList(QDir::Files);
    QCOMPARE(saved.size(), 1);
    // A text has no file name of its own, so the receiver makes one up. Only its beginning is
    // checked.
    QVERIFY(saved.first().startsWith("Lumaro_Text_"));
    QFile f(QDir(save).filePath(saved.first()));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(f.readAll()), QString("Grüße aus dem Terminal"));
}

void TestCli::interruptCancelsAndTellsTheReceiver() {
    const QString big = m_dir.filePath("huge.bin");
    {
        // The inner block closes the file before the sender opens it.
        QFile f(big);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(8LL * 1024 * 1024 * 1024)); // sparse: no disk space, seconds to send
    }
    const QString save = m_dir.filePath("save-interrupted");
    LoopbackPair pair(m_receiverHome, m_senderHome, m_receiverFp);
    Cli& receiver = pair.receiver;
    Cli& sender = pair.sender;
    QVERIFY(pair.startReceiver(save, {"--accept-from", m_senderFp}));
    pair.startSender({big});
    // A transfer rate appears only once data is moving, so the interrupt hits a running transfer
    // and not the connection or the offer.
    QVERIFY2(sender.waitFor("MB/s"), qPrintable(sender.text() + receiver.text()));
    sender.interrupt();
    // 130 is 128 plus 2, the number of SIGINT. It has to be an exit code the program returns
    // itself: had the signal simply killed it, finish() would give -2.
    QCOMPARE(sender.finish(), 130);
    QVERIFY2(sender.text().contains("Transfer cancelled."), qPrintable(sender.text()));
    QCOMPARE(receiver.finish(), 1);
    QVERIFY2(receiver.text().contains("Transfer cancelled by sender."), qPrintable(receiver.text()));
    // Neither the partial file nor a hidden or temporary one may remain.
    QCOMPARE(QDir(save).entryList(QDir::Files | QDir::Hidden), QStringList());
    QFile::remove(big);
}

// The three identity entries used to be written one after another: a certificate and key without
// their fingerprint (or with a wrong one) must mend themselves, not announce an empty line.
void TestCli::identityRepairsItsFingerprint_data() {
    QTest::addColumn<QString>("stored"); // "-": absent
    QTest::newRow("absent") << "-";
    QTest::newRow("empty") << "";
    // Well formed but wrong, so a check of the shape alone would let it through. The value has to
    // be compared with the certificate.
    QTest::newRow("another certificate's") << QString("AB:").repeated(31) + "AB";
}

void TestCli::identityRepairsItsFingerprint() {
    QFETCH(QString, stored);
    // A home for each row, since the test damages the stored identity and the shared homes must
    // keep theirs.
    const QString home = m_dir.filePath(QStringLiteral("repair-%1").arg(QTest::currentDataTag()));
    const QString original = fingerprintOf(home);
    QCOMPARE(original.size(), 95);
    const QString storePath = findUnder(home, "secure-store.json");
    QVERIFY(!storePath.isEmpty());
    {
        QFile f(storePath);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
        // Closed so that the same object can be opened again for writing. Truncating matters
        // because the new document can be shorter than the old one, whose end would otherwise
        // remain and break the JSON.
        f.close();
        if (stored == "-")
            o.remove("tls_cert_fingerprint");
        else
            o.insert("tls_cert_fingerprint", stored);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QJsonDocument(o).toJson());
    }
    // The certificate entry was left alone, so the original fingerprint can be worked out again
    // from it. The printed value is checked first, then the stored one, because a repair in memory
    // only would pass the first check.
    QCOMPARE(fingerprintOf(home), original);
    QFile f(storePath);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(QJsonDocument::fromJson(f.readAll()).object().value("tls_cert_fingerprint").toString(),
             original);
}

// Device names, file names, the folder name and fingerprints come from the peer: printed, every
// control and direction character shows as an escape, in the offer, the prompt, the progress and
// the summary. curl plays the peer.
void TestCli::peerTextIsPrintedEscaped_data() {
    QTest::addColumn<bool>("textMessage");
    QTest::newRow("folder of files") << false;
    QTest::newRow("text message") << true;
}

void TestCli::peerTextIsPrintedEscaped() {
    QFETCH(bool, textMessage);
    // ESC, BEL, a CSI, an OSC (window title), C1 CSI (U+009B) and RIGHT-TO-LEFT OVERRIDE.
    const QString nasty = QString::fromUtf8("\x1b[2J\x07\x1b]0;owned\x07\xc2\x9b"
                                            "31m\xe2\x80\xae");
    // The literal above is split after \x9b because a hex escape takes in every hex digit that
    // follows: written in one piece, the "31" of "31m" would become part of it. Each file below is
    // declared with 5 bytes, the length of the "12345" uploaded later.
    QJsonArray files;
    if (textMessage) {
        files.append(QJsonObject{{"name", "note" + nasty + ".txt"}, {"size", 5}, {"type", "text/plain"}});
    } else {
        files.append(QJsonObject{{"name", "a" + nasty + "b.txt"}, {"size", 5}, {"type", "text/plain"}});
        files.append(QJsonObject{{"name", "c" + nasty + "d.jpg"}, {"size", 5}, {"type", "image/jpeg"}});
    }
    QJsonObject offer{{"senderName", "EVIL" + nasty + "NAME"},
                      {"senderColor", 1},
                      {"senderFingerprint", "AB" + nasty + "CD"},
                      {"files", files}};
    if (!textMessage) {
        offer.insert("transferKind", "folder");
        offer.insert("folderName", "F" + nasty + "G");
    }
    const QString save = m_dir.filePath(QStringLiteral("save-escaped-%1").arg(textMessage));
    const quint16 port = freePort();
    Cli receiver(m_receiverHome);
    // Without --accept-from the offer has to be confirmed, so the prompt is printed with the
    // peer's text in it.
    receiver.start(
        {"receive", "--no-discovery", "--once", "--port", QString::number(port), "--save-dir", save});
    QVERIFY2(receiver.waitFor("Press Ctrl-C"), qPrintable(receiver.text()));
    // The request is answered with a transfer id before anyone has decided. The decision is
    // fetched separately, under that id.
    const QJsonObject answer =
        QJsonDocument::fromJson(curl(port, "/transfer/request", QJsonDocument(offer).toJson())).object();
    const QString id = answer.value("transferId").toString();
    QVERIFY2(!id.isEmpty(), qPrintable(receiver.text()));
    QVERIFY2(receiver.waitFor("Accept? [y/n]"), qPrintable(receiver.text()));
    receiver.write("y\n");
    // The decision is told once (a later ask is 404), so ask until it is told.
    QByteArray decision;
    // At most 100 tries with 100 ms between them. The loop ends on the first answer that holds
    // "accepted", since asking again would replace it with a 404.
    for (int i = 0; i < 100 && !decision.contains("accepted"); ++i) {
        decision = curl(port, "/transfer/result/" + id);
        if (!decision.contains("accepted")) QTest::qWait(100);
    }
    QVERIFY2(decision.contains("accepted"), qPrintable(decision + "\n" + receiver.text()));
    for (const QJsonValue& f : std::as_const(files)) {
        const QString name = f.toObject().value("name").toString();
        // The name is part of the URL path, so its control characters have to be percent-encoded.
        // The result is plain ASCII, which makes the conversion from Latin-1 lossless.
        const QByteArray path = "/transfer/send/" + id.toUtf8() + "/" + QUrl::toPercentEncoding(name);
        const QByteArray answer = curl(port, QString::fromLatin1(path), QByteArray("12345"));
        QVERIFY2(answer.contains("\"received\":true"), answer.constData());
    }
    QCOMPARE(receiver.finish(), 0);

    const QByteArray out = receiver.out + receiver.err;
    // ESC and BEL as single bytes, the other two as their UTF-8 sequences. The receiver writes to
    // a pipe, where it prints no erase codes of its own, so an ESC found here would come from the
    // offer. On failure the output is shown percent-encoded to keep the raw codes off the
    // developer's terminal.
    for (const char* raw : {"\x1b", "\x07", "\xc2\x9b", "\xe2\x80\xae"})
        QVERIFY2(!out.contains(raw), qPrintable(QString::fromUtf8(out.toPercentEncoding(" \n/:.[]()\"\\"))));
    const QString text = receiver.text();
    const QString shown = "\\x1b[2J\\x07\\x1b]0;owned\\x07\\u009b31m\\u202e";
    // The offer reader drops C0 controls from the sender name; the rest shows escaped.
    QVERIFY2(text.contains("Offer from EVIL[2J]0;owned\\u009b31m\\u202eNAME"), qPrintable(text));
    // curl presents no certificate here, so the fingerprint is only something the offer says, and
    // the output has to put it that way.
    QVERIFY2(text.contains("fingerprint: not proven (the offer claims AB" + shown + "CD)"), qPrintable(text));
    if (textMessage) {
        QVERIFY2(text.contains("Text message \"note" + shown + ".txt\""), qPrintable(text));
    } else {
        QVERIFY2(text.contains("folder \"F" + shown + "G\""), qPrintable(text));
        QVERIFY2(text.contains("a" + shown + "b.txt"), qPrintable(text));
        QVERIFY2(text.contains("c" + shown + "d.jpg"), qPrintable(text));
    }
    QVERIFY2(text.contains("received successfully"), qPrintable(text));
    QVERIFY(text.contains("Saved "));
}

// `yes y | lumaro-cli receive`: nothing is read while no offer is open, so an endless input costs
// no CPU; when an offer comes, the piped answer accepts it.
void TestCli::idleWithEndlessInputUsesNoCpu() {
    const QString save = m_dir.filePath("save-yes");
    const quint16 port = freePort();
    QProcess yes;
    Cli receiver(m_receiverHome);
    // The pipe between the two has to be set up before either process starts.
    yes.setStandardOutputProcess(&receiver.process());
    yes.start("yes", {"y"});
    receiver.start(
        {"receive", "--no-discovery", "--once", "--port", QString::number(port), "--save-dir", save});
    QVERIFY2(receiver.waitFor("Press Ctrl-C"), qPrintable(receiver.text()));
    const qint64 pid = receiver.process().processId();
    const double before = cpuSecondsOf(pid);
    QTest::qWait(2000);
    const double idle = cpuSecondsOf(pid) - before;
    // A loop that kept reading the input would use close to two seconds of CPU in this window;
    // half a second leaves room for normal background work. A negative `before` means that /proc
    // could not be read, and must not pass as idle.
    QVERIFY2(before >= 0 && idle < 0.5, qPrintable(QString::number(idle)));

    const QString file = m_dir.filePath("yes.bin");
    writeFile(file, "piped");
    Cli sender(m_senderHome);
    sender.start(
        {"send", "--to", "127.0.0.1", "--fingerprint", m_receiverFp, "--port", QString::number(port), file});
    QVERIFY2(sender.finish() == 0, qPrintable(sender.text() + "\n---\n" + receiver.text()));
    QCOMPARE(receiver.finish(), 0);
    QVERIFY2(receiver.text().contains("File received successfully."), qPrintable(receiver.text()));
    // Ends `yes` in case it is still running, and waits so that its QProcess is not destroyed with
    // a live child.
    yes.kill();
    yes.waitForFinished();
}

// The progress line's erase code is ours: only on a terminal, and not with NO_COLOR set.
void TestCli::escapeCodesOnlyOnATerminal_data() {
    QTest::addColumn<bool>("terminal");
    QTest::addColumn<QString>("noColor");
    QTest::addColumn<bool>("codes");
    // The third column says whether an ESC byte is expected in the sender's output.
    QTest::newRow("terminal") << true << QString() << true;
    QTest::newRow("terminal, NO_COLOR=1") << true << "1" << false;
    QTest::newRow("pipe") << false << QString() << false;
}

void TestCli::escapeCodesOnlyOnATerminal() {
    QFETCH(bool, terminal);
    QFETCH(QString, noColor);
    QFETCH(bool, codes);
    const QString save = m_dir.filePath(QStringLiteral("save-tty-%1").arg(QTest::currentDataTag()));
    const QString file = m_dir.filePath("tty.bin");
    writeFile(file, QByteArray(2000000, 't'));
    LoopbackPair pair(m_receiverHome, m_senderHome, m_receiverFp);
    QVERIFY(pair.startReceiver(save, {"--accept-from", m_senderFp}));
    QStringList args{
        "send", "--to", "127.0.0.1", "--fingerprint", m_receiverFp, "--port", QString::number(pair.port),
        file};
    // A process of its own in place of pair.sender, because Cli offers no way to set NO_COLOR. The
    // environment has to match the one Cli builds, so that the sender runs with the identity the
    // receiver trusts.
    QProcess sender;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", m_senderHome);
    env.insert("XDG_CONFIG_HOME", m_senderHome + "/config");
    env.insert("XDG_DATA_HOME", m_senderHome + "/data");
    env.insert("LUMARO_SECURE_STORE_FILE_ONLY", "1");
    // The test run may have NO_COLOR set itself, which would make the plain terminal row fail.
    env.remove("NO_COLOR");
    if (!noColor.isEmpty()) env.insert("NO_COLOR", noColor);
    sender.setProcessEnvironment(env);
    if (terminal) {
        // script(1) gives the program a pseudo-terminal as its standard output.
        QStringList quoted;
        // script takes the command as one string and gives it to a shell, so each argument is
        // quoted. Single quotes hold as long as no argument contains one.
        for (const QString& a : QStringList{cliPath()} + args)
            quoted << "'" + a + "'";
        // -e passes on the exit code of the command, which is checked below; -q leaves out
        // script's own messages, -f flushes the output as it comes, and the recording goes to
        // /dev/null.
        sender.start("script", {"-qefc", quoted.join(' '), "/dev/null"});
    } else {
        sender.start(cliPath(), args);
    }
    QVERIFY(sender.waitForFinished(60000));
    const QByteArray out = sender.readAllStandardOutput() + sender.readAllStandardError();
    QCOMPARE(sender.exitCode(), 0);
    QVERIFY2(out.contains("File sent successfully."), out.constData());
    QCOMPARE(out.contains("\x1b"), codes);
    QCOMPARE(pair.receiver.finish(), 0);
}

// The save folder fills up during a receive (a 1 MiB tmpfs in a mount namespace of its own): the
// sender fails naming the file, the file that fit is complete, and nothing of the one that did not
// is left, neither under its name nor as a ".tmp".
void TestCli::diskFullDuringReceive() {
    if (::geteuid() != 0) QSKIP("mounting a small tmpfs needs root");
    const QString save = m_dir.filePath("save-full");
    // The folder has to exist before the wrapper can mount something on it.
    QVERIFY(QDir().mkpath(save));
    const quint16 port = freePort();
    Cli receiver(m_receiverHome);
    // The arguments after the script become $0 ("_"), $1 the save folder, $2 the program, $3 the
    // port and $4 the trusted fingerprint. Code 77 is kept for a mount that failed. The receiver's
    // own code is saved before the listing of the folder, which would otherwise replace it as the
    // result.
    receiver.startProgram(
        "unshare",
        {"--mount", "--propagation", "private", "bash", "-c",
         "mount -t tmpfs -o size=1m lumaro-full \"$1\" || exit 77; "
         // timeout(1) passes our SIGINT on (once: --foreground), and ends the receiver should this test
         // stop half-way.
         "timeout --foreground -s KILL 120 \"$2\" receive --no-discovery --once --port \"$3\" --save-dir "
         "\"$1\" "
         "--accept-from \"$4\"; "
         "code=$?; for f in \"$1\"/* \"$1\"/.[!.]*; do "
         "[ -e \"$f\" ] && echo \"LEFT $(basename \"$f\") $(stat -c %s \"$f\")\"; done; exit $code",
         "_", save, cliPath(), QString::number(port), m_senderFp});
    // A failed mount ends the wrapper, so waitFor() gives up at once and the code tells a machine
    // that cannot run this test from a real failure.
    if (!receiver.waitFor("Press Ctrl-C")) {
        if (receiver.finish() == 77) QSKIP("tmpfs cannot be mounted here");
        QFAIL(qPrintable(receiver.text()));
    }
    const QString small = m_dir.filePath("fits.txt");
    writeFile(small, "fits");
    const QString big = m_dir.filePath("too-big.bin");
    // 3 MiB cannot fit into the 1 MiB file system, while the 4 bytes of fits.txt, named first on
    // the command line, can.
    writeFile(big, QByteArray(3 * 1024 * 1024, 'b'));
    Cli sender(m_senderHome);
    sender.start({"send", "--to", "127.0.0.1", "--fingerprint", m_receiverFp, "--port", QString::number(port),
                  small, big});
    QCOMPARE(sender.finish(), 1);
    QVERIFY2(sender.text().contains("Device returned error (500) for \"too-big.bin\"."),
             qPrintable(sender.text() + "\n---\n" + receiver.text()));
    // The receiving side is not told that its upload failed and keeps waiting for the file: stop
    // it as its user would (through the timeout under the wrapper shell).
    QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(receiver.process().processId()));
    QVERIFY(children.open(QIODevice::ReadOnly));
    // The kernel lists the child process ids separated by spaces, and "4711 " gives 4711. The
    // first child of the wrapper is timeout, so `cli` holds its id. An empty list gives 0 and is
    // refused on the next line, because kill() with 0 would signal the test's own process group.
    const qint64 cli = children.readAll().trimmed().split(' ').value(0).toLongLong();
    QVERIFY(cli > 0);
    ::kill(pid_t(cli), SIGINT);
    QCOMPARE(receiver.finish(), 1); // with --once: not received
    // The tmpfs is visible only in the wrapper's mount namespace, and from here the save folder
    // looks empty. That is why the wrapper prints one LEFT line with name and size for each
    // remaining file, hidden ones included.
    const QStringList left = receiver.text().split('\n').filter(QRegularExpression("^LEFT "));
    QCOMPARE(left, QStringList{"LEFT fits.txt 4"});
}

// --accept-from takes an offer without asking only from a connection that presented the trusted
// certificate. The trusted fingerprint and name are broadcast for anyone to copy into an offer,
// and a certificate of one's own proves nothing: both are asked about (here: declined, as no
// terminal is there to ask) and nothing is stored.
void TestCli::acceptFromNeedsTheCertificate_data() {
    QTest::addColumn<bool>("mobile");
    QTest::addColumn<QString>("sender");
    QTest::addColumn<bool>("accepted");
    // Two kinds of receiver and three kinds of sender make six rows. "device" is a real lumaro-cli
    // with the trusted identity, "declared" is curl without a certificate, and "other" is curl
    // with a certificate made for the occasion.
    for (const bool mobile : {false, true}) {
        const QString stack = mobile ? "mobile-flavour: " : "desktop: ";
        QTest::newRow(qPrintable(stack + "the trusted device")) << mobile << "device" << true;
        QTest::newRow(qPrintable(stack + "its name and fingerprint copied")) << mobile << "declared" << false;
        QTest::newRow(qPrintable(stack + "copied, with a certificate of its own"))
            << mobile << "other" << false;
    }
}

void TestCli::acceptFromNeedsTheCertificate() {
    QFETCH(bool, mobile);
    QFETCH(QString, sender);
    QFETCH(bool, accepted);
    // A folder for each row, so that a file saved in one cannot be found in another.
    QTemporaryDir work;
    const QString save = work.filePath("save");
    const QString file = work.filePath("run-me.sh");
    writeFile(file, "#!/bin/sh\necho hello\n");
    const quint16 port = freePort();
    Cli receiver(m_receiverHome);
    QStringList args{"receive"};
    if (mobile) args << "--mobile";
    args << "--no-discovery"
         << "--once"
         << "--port" << QString::number(port) << "--save-dir" << save << "--accept-from" << m_senderFp;
    receiver.start(args);
    // With the input at its end nobody can answer the question, and an offer that has to be asked
    // about is declined.
    receiver.closeInput();
    QVERIFY2(receiver.waitFor("Press Ctrl-C"), qPrintable(receiver.text()));

    if (sender == "device") {
        Cli device(m_senderHome);
        QCOMPARE(device.run({"send", "--to", "127.0.0.1", "--fingerprint", m_receiverFp, "--port",
                             QString::number(port), "--name", "TRUSTED-PC", file}),
                 0);
    } else {
        QStringList extra;
        // A self-signed certificate with a fresh key, so its fingerprint is not the trusted one.
        // The connection then does present a certificate, and the receiver has to notice that it
        // is the wrong one.
        if (sender == "other") {
            QProcess openssl;
            openssl.start("openssl",
                          {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=x",
                           "-keyout", work.filePath("k.pem"), "-out", work.filePath("c.pem")});
            QVERIFY(openssl.waitForFinished(30000));
            QCOMPARE(openssl.exitCode(), 0);
            extra << "--cert" << work.filePath("c.pem") << "--key" << work.filePath("k.pem");
        }
        // Name and fingerprint are copied from the trusted device. The offer itself thus gives no
        // reason to refuse it, and only the connection can.
        const QJsonObject offer{
            {"senderName", "TRUSTED-PC"},
            {"senderColor", 1},
            {"senderFingerprint", m_senderFp},
            {"files", QJsonArray{QJsonObject{{"name", "run-me.sh"}, {"size", 22}, {"type", "text/x-sh"}}}}};
        const QByteArray answer = curl(port, "/transfer/request", QJsonDocument(offer).toJson(), extra);
        const QString id = QJsonDocument::fromJson(answer).object().value("transferId").toString();
        QVERIFY2(!id.isEmpty(), answer.constData());
        QByteArray decision;
        // Stops on either decision. An offer accepted by mistake ends the loop too and fails the
        // check below with that answer in the message.
        for (int i = 0; i < 100 && !decision.contains("declined") && !decision.contains("accepted"); ++i) {
            decision = curl(port, "/transfer/result/" + id, std::nullopt, extra);
            QTest::qWait(50);
        }
        QVERIFY2(decision.contains("declined"), qPrintable(decision + "\n" + receiver.text()));
        // Nothing can be sent without the acceptance.
        const QByteArray upload =
            curl(port, "/transfer/send/" + id + "/run-me.sh", QByteArray(22, 'x'), extra);
        QVERIFY(!upload.contains("\"received\":true"));
    }
    // With --once the receiver ends with 0 only when something was received.
    QCOMPARE(receiver.finish() == 0, accepted);
    const QString text = receiver.text();
    QCOMPARE(
        text.contains("Accepted: the sender's connection presented a certificate given in --accept-from."),
        accepted);
    if (accepted)
        QVERIFY2(text.contains("fingerprint: " + m_senderFp + " (its connection holds this certificate)"),
                 qPrintable(text));
    else
        QVERIFY2(text.contains("declined") &&
                     (sender == "other" ||
                      text.contains("fingerprint: not proven (the offer claims " + m_senderFp)),
                 qPrintable(text));
    // A save folder that was never created lists as empty as well, which suits the declined rows.
    QCOMPARE(QDir(save).entryList(QDir::Files), accepted ? QStringList{"run-me.sh"} : QStringList());
}

// Runs the tests with a QCoreApplication, which needs no display but provides the event loop that
// QProcess and qWait rely on.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
