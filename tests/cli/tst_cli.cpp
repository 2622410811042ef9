// lumaro-cli as real processes: each instance with its own home (identity, preferences, history),
// talking over TLS on 127.0.0.1.
#include <csignal>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkInterface>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {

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
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces())
        if (i.flags().testFlag(QNetworkInterface::IsUp) && !i.flags().testFlag(QNetworkInterface::IsLoopBack))
            return false;
    return true;
}

quint16 freePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

QByteArray sha256Of(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(&f);
    return h.result().toHex();
}

void writeFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// One lumaro-cli process in a home of its own.
class Cli {
public:
    explicit Cli(const QString& home) : m_home(home) {
        QDir().mkpath(home);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home);
        env.insert("XDG_CONFIG_HOME", home + "/config");
        env.insert("XDG_DATA_HOME", home + "/data");
        env.insert("LUMARO_SECURE_STORE_FILE_ONLY", "1");
        m_process.setProcessEnvironment(env);
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput,
                         [this] { out += m_process.readAllStandardOutput(); });
        QObject::connect(&m_process, &QProcess::readyReadStandardError,
                         [this] { err += m_process.readAllStandardError(); });
    }
    ~Cli() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    void start(const QStringList& args) { m_process.start(cliPath(), args); }
    void write(const QByteArray& input) { m_process.write(input); }
    void closeInput() { m_process.closeWriteChannel(); }
    void interrupt() { ::kill(pid_t(m_process.processId()), SIGINT); }

    // Waits (serving the event loop) until the output holds `text`.
    bool waitFor(const QString& text, int ms = 20000) {
        QElapsedTimer clock;
        clock.start();
        while (!QString::fromUtf8(out).contains(text)) {
            if (clock.elapsed() > ms || m_process.state() == QProcess::NotRunning) {
                QCoreApplication::processEvents();
                return QString::fromUtf8(out).contains(text);
            }
            QTest::qWait(20);
        }
        return true;
    }
    int finish(int ms = 60000) {
        QElapsedTimer clock;
        clock.start();
        while (m_process.state() != QProcess::NotRunning && clock.elapsed() < ms)
            QTest::qWait(20);
        if (m_process.state() != QProcess::NotRunning) return -1;
        out += m_process.readAllStandardOutput();
        err += m_process.readAllStandardError();
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -2;
    }
    // Runs to the end.
    int run(const QStringList& args, int ms = 60000) {
        start(args);
        closeInput();
        return finish(ms);
    }
    QString text() const { return QString::fromUtf8(out + err); }
    QString home() const { return m_home; }
    QJsonObject preferences() const {
        // QStandardPaths' application folder: organisation and application name, both "Lumaro".
        QFile f(m_home + "/config/Lumaro/Lumaro/preferences.json");
        if (!f.open(QIODevice::ReadOnly)) f.setFileName(m_home + "/config/Lumaro/preferences.json");
        if (!f.isOpen() && !f.open(QIODevice::ReadOnly)) return {};
        return QJsonDocument::fromJson(f.readAll()).object();
    }

    QByteArray out;
    QByteArray err;

private:
    QString m_home;
    QProcess m_process;
};

// A receiver (no discovery, one offer) on a free port of 127.0.0.1, and a sender aimed at it.
struct LoopbackPair {
    LoopbackPair(const QString& receiverHome, const QString& senderHome, QString receiverFingerprint)
        : receiver(receiverHome), sender(senderHome), port(freePort()),
          fingerprint(std::move(receiverFingerprint)) {}

    bool startReceiver(const QString& saveDir, const QStringList& extra = {}) {
        receiver.start(QStringList{"receive", "--no-discovery", "--once", "--port", QString::number(port),
                                   "--save-dir", saveDir} +
                       extra);
        return receiver.waitFor("Press Ctrl-C");
    }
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

QString fingerprintOf(const QString& home) {
    Cli cli(home);
    if (cli.run({"identity", "--fingerprint"}) != 0) return {};
    return QString::fromUtf8(cli.out).trimmed();
}

} // namespace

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
    void loopbackFolderSend();
    void declinedOnTheTerminal();
    void textAcceptedOnTheTerminal();
    void interruptCancelsAndTellsTheReceiver();

private:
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
    QCOMPARE(m_senderFp.size(), 95);
    QCOMPARE(m_receiverFp.size(), 95);
    QVERIFY(m_senderFp != m_receiverFp);
    QCOMPARE(fingerprintOf(m_senderHome), m_senderFp); // kept across runs
}

void TestCli::help_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("expected");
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
    const QString fifo = m_dir.filePath("a-fifo");
    ::mkfifo(fifo.toLocal8Bit().constData(), 0600);
    const QString file = m_dir.filePath("present.txt");
    writeFile(file, "x");
    const QString fp = QString("AB:").repeated(31) + "AB";
    const QString port = QString::number(freePort());
    QTest::newRow("unknown command") << QStringList{"frobnicate"} << 2 << "unknown command";
    QTest::newRow("unknown option") << QStringList{"send", "--bogus"} << 2 << "bogus";
    QTest::newRow("no --to") << QStringList{"send", file} << 2 << "--to is required";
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
    QCOMPARE(cli.run({"send", "--to", "NOBODY-HERE", "--wait", "0.5", "--discovery-port",
                      QString::number(freePort()), file}),
             3);
    QVERIFY2(cli.text().contains("no device \"NOBODY-HERE\""), qPrintable(cli.text()));
}

void TestCli::portInUse() {
    QTcpServer taken;
    QVERIFY(taken.listen(QHostAddress::AnyIPv4, 0));
    Cli cli(m_receiverHome);
    QCOMPARE(cli.run({"receive", "--no-discovery", "--port", QString::number(taken.serverPort()),
                      "--save-dir", m_dir.filePath("unused")}),
             4);
    QVERIFY2(cli.text().contains("in use"), qPrintable(cli.text()));
}

// A folder and a file, offered to a receiver that trusts the sender's fingerprint.
void TestCli::loopbackFolderSend() {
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
    QVERIFY2(pair.startReceiver(save, {"--name", "DESK-RECV", "--accept-from", m_senderFp.toLower()}),
             qPrintable(receiver.text()));
    QVERIFY(receiver.text().contains(m_receiverFp));
    pair.startSender({"--name", "CLI-SENDER", folder, loose});
    const int sent = sender.finish();
    QVERIFY2(sent == 0, qPrintable(sender.text() + "\n---\n" + receiver.text()));
    QCOMPARE(receiver.finish(), 0);

    QVERIFY(sender.text().contains("Waiting for 127.0.0.1"));
    QVERIFY2(sender.text().contains("100%"), qPrintable(sender.text()));
    QVERIFY(receiver.text().contains("Offer from CLI-SENDER at 127.0.0.1"));
    QVERIFY(receiver.text().contains("Accepted: the sender's fingerprint is in --accept-from."));
    QVERIFY(receiver.text().contains("Files received successfully."));
    for (const char* name : {"a.jpg", "b.txt", "c.bin", "loose.pdf"})
        QVERIFY2(receiver.text().contains("Saved " + QDir(save).filePath(QLatin1String(name))),
                 qPrintable(receiver.text()));
    QCOMPARE(sha256Of(save + "/a.jpg"), sha256Of(folder + "/a.jpg"));
    QCOMPARE(sha256Of(save + "/b.txt"), sha256Of(folder + "/sub/b.txt"));
    QCOMPARE(sha256Of(save + "/c.bin"), sha256Of(folder + "/sub/deeper/c.bin"));
    QCOMPARE(sha256Of(save + "/loose.pdf"), sha256Of(loose));
    QCOMPARE(QDir(save).entryList(QDir::Files | QDir::Hidden).size(), 4);

    // --save-dir held for the run only; both sides wrote their history; --name was not stored.
    const QJsonObject received = receiver.preferences();
    QVERIFY(!received.contains("win_save_path"));
    QVERIFY(received.value("lumaro_device_name").toString() != "DESK-RECV");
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
    QVERIFY2(receiver.waitFor("Accept? [y/n]"), qPrintable(receiver.text()));
    QVERIFY(receiver.text().contains("declined.txt"));
    QVERIFY(receiver.text().contains("9 B"));
    receiver.write("maybe\n");
    QVERIFY(receiver.waitFor("Please answer y or n."));
    receiver.write("n\n");
    QCOMPARE(sender.finish(), 1);
    QVERIFY2(sender.text().contains("Transfer declined."), qPrintable(sender.text()));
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
    QVERIFY(saved.first().startsWith("Lumaro_Text_"));
    QFile f(QDir(save).filePath(saved.first()));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(f.readAll()), QString("Grüße aus dem Terminal"));
}

void TestCli::interruptCancelsAndTellsTheReceiver() {
    const QString big = m_dir.filePath("huge.bin");
    {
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
    QVERIFY2(sender.waitFor("MB/s"), qPrintable(sender.text() + receiver.text()));
    sender.interrupt();
    QCOMPARE(sender.finish(), 130);
    QVERIFY2(sender.text().contains("Transfer cancelled."), qPrintable(sender.text()));
    QCOMPARE(receiver.finish(), 1);
    QVERIFY2(receiver.text().contains("Transfer cancelled by sender."), qPrintable(receiver.text()));
    QCOMPARE(QDir(save).entryList(QDir::Files | QDir::Hidden), QStringList());
    QFile::remove(big);
}

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
