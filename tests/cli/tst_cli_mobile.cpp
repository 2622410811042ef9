// lumaro-cli's mobile-flavour switches as real processes, each with its own home, over TLS on
// 127.0.0.1 (gossip across hosts: tests/e2e/test_gossip_three_ns.sh).
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A path in LUMARO_CLI wins and is used as given. Otherwise the first executable candidate beside
// the test binary's folder is taken, or an empty string that initTestCase() reports.
QString cliPath() {
    if (const QString given = qEnvironmentVariable("LUMARO_CLI"); !given.isEmpty()) return given;
    const QDir here(QCoreApplication::applicationDirPath());
    for (const char* candidate : {"../src/cli/lumaro-cli", "../../src/cli/lumaro-cli"})
        if (QFileInfo(here.filePath(candidate)).isExecutable())
            return QFileInfo(here.filePath(candidate)).canonicalFilePath();
    return {};
}

// Port 0 lets the system choose. The probe closes on return, which frees the number for the
// receiver, and the test knows it in advance to pass to both processes.
quint16 freePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Hashes by streaming the file and returns hex, or an empty array if the file cannot be opened.
QByteArray sha256Of(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(&f);
    return h.result().toHex();
}

// Creates missing parent folders first. It returns void because QVERIFY leaves the function with a
// plain return.
void writeFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// One lumaro-cli process in a home of its own.
class Cli {
public:
    // Both streams go into the one buffer as they arrive. The connections capture this object, so
    // it has to stay where it was built.
    explicit Cli(const QString& home) {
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
                         [this] { out += m_process.readAllStandardError(); });
    }
    // A failed check leaves the test function early, and this is what then stops a receiver that
    // is still listening.
    ~Cli() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    // Closes standard input right away, so a question to the user cannot be answered. The
    // untrusted case depends on that.
    void start(const QStringList& args) {
        m_process.start(cliPath(), args);
        m_process.closeWriteChannel();
    }
    // Returns when the text appears, the process ends or the time is up. The last round of events
    // picks up output that came in just before, and the result is judged after it.
    bool waitFor(const QString& text, int ms = 20000) {
        QElapsedTimer clock;
        clock.start();
        while (!QString::fromUtf8(out).contains(text) && clock.elapsed() < ms &&
               m_process.state() != QProcess::NotRunning)
            QTest::qWait(20);
        QCoreApplication::processEvents();
        return QString::fromUtf8(out).contains(text);
    }
    // Gives -1 if the process is still running at the limit, in which case the destructor kills
    // it, and -2 for a crash. QTest::qWait keeps events flowing, so other Cli objects collect
    // their output meanwhile.
    int finish(int ms = 60000) {
        QElapsedTimer clock;
        clock.start();
        while (m_process.state() != QProcess::NotRunning && clock.elapsed() < ms)
            QTest::qWait(20);
        if (m_process.state() != QProcess::NotRunning) return -1;
        out += m_process.readAllStandardOutput() + m_process.readAllStandardError();
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -2;
    }
    int run(const QStringList& args) {
        start(args);
        return finish();
    }
    QString text() const { return QString::fromUtf8(out); }

    // Kept as bytes and decoded as a whole on each use, so a character split between two reads
    // still comes out right.
    QByteArray out;

private:
    QProcess m_process;
};

// Returns an empty string if the command fails. The later runs use the same home folders, so the
// fingerprint read here is the one they present.
QString fingerprintOf(const QString& home) {
    Cli cli(home);
    if (cli.run({"identity", "--fingerprint"}) != 0) return {};
    return cli.text().trimmed();
}

} // namespace

class TestCliMobile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QVERIFY2(!cliPath().isEmpty(), "lumaro-cli not built");
        m_senderFp = fingerprintOf(m_dir.filePath("sender"));
        m_receiverFp = fingerprintOf(m_dir.filePath("receiver"));
        // The length check also catches the empty result of a failed run, before the transfers
        // depend on these values.
        QCOMPARE(m_senderFp.size(), 95);
        QCOMPARE(m_receiverFp.size(), 95);
    }

    void help_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("expected");
        QTest::newRow("receive --mobile") << QStringList{"receive", "--mobile", "--help"} << "mobile-flavour";
        QTest::newRow("list --gossip") << QStringList{"list", "--gossip", "--help"} << "gossip";
    }
    void help() {
        QFETCH(QStringList, args);
        QFETCH(QString, expected);
        Cli cli(m_dir.filePath("help"));
        QCOMPARE(cli.run(args), 0);
        QVERIFY2(cli.text().contains(expected), qPrintable(cli.text()));
        QVERIFY(cli.text().contains("Usage: lumaro-cli"));
    }

    // A trusted sender's files arrive byte for byte in the save folder, under the mobile-flavour
    // server's cleaned names; an untrusted one, with nobody at the terminal, is declined.
    void receivesFromATrustedSender_data() {
        QTest::addColumn<bool>("trusted");
        QTest::newRow("trusted") << true;
        QTest::newRow("not trusted") << false;
    }
    // Runs a receiver and a sender side by side, each checking the other by fingerprint. In the
    // untrusted row just the --accept-from option is missing.
    void receivesFromATrustedSender() {
        QFETCH(bool, trusted);
        // The row's flag becomes part of the folder names, src-1 and src-0, so the rows do not see
        // each other's files.
        const QString src = m_dir.filePath(QStringLiteral("src-%1").arg(trusted));
        writeFile(src + "/photo.jpg", QByteArray(300000, 'p'));
        writeFile(src + "/Résumé.pdf", QByteArray(70000, '\x07'));
        const QString save = m_dir.filePath(QStringLiteral("save-%1").arg(trusted));
        const quint16 port = freePort();

        Cli receiver(m_dir.filePath("receiver"));
        // With --once the receiver ends by itself after the offer, which lets finish() below
        // return its exit code.
        QStringList args{
            "receive",    "--mobile", "--no-discovery", "--once",     "--port", QString::number(port),
            "--save-dir", save,       "--name",         "MOBILE-RECV"};
        // Given in lower case, so the match must not depend on the case in which the fingerprint
        // is printed.
        if (trusted) args << "--accept-from" << m_senderFp.toLower();
        receiver.start(args);
        // The sender may start only when the receiver is ready, or its connection could come too
        // early.
        QVERIFY2(receiver.waitFor("Press Ctrl-C"), qPrintable(receiver.text()));
        QVERIFY(receiver.text().contains("Receiving (mobile flavour) as MOBILE-RECV on port"));

        Cli sender(m_dir.filePath("sender"));
        const int sent =
            sender.run({"send", "--to", "127.0.0.1", "--port", QString::number(port), "--fingerprint",
                        m_receiverFp, "--name", "CLI-SENDER", src + "/photo.jpg", src + "/Résumé.pdf"});
        const int received = receiver.finish();
        const QString both = sender.text() + "\n---\n" + receiver.text();
        QVERIFY2(receiver.text().contains("Offer from CLI-SENDER at 127.0.0.1"), qPrintable(both));
        if (!trusted) {
            QVERIFY2(sent != 0, qPrintable(both));
            QCOMPARE(received, 1);
            // Standard input is read only once a question is open: its end is seen then.
            QVERIFY2(receiver.text().contains("No answer possible (standard input closed): declined."),
                     qPrintable(receiver.text()));
            // Declining must leave nothing behind, whether or not the save folder was created.
            QVERIFY(!QDir(save).exists() || QDir(save).isEmpty());
            return;
        }
        QVERIFY2(sent == 0, qPrintable(both));
        QCOMPARE(received, 0);
        QVERIFY2(receiver.text().contains("Files received successfully."), qPrintable(both));
        QCOMPARE(sha256Of(save + "/photo.jpg"), sha256Of(src + "/photo.jpg"));
        // Each "é" becomes one underscore, so "Résumé.pdf" is stored as "R_sum_.pdf" with its
        // content unchanged.
        QCOMPARE(sha256Of(save + "/R_sum_.pdf"), sha256Of(src + "/Résumé.pdf"));
        QVERIFY2(receiver.text().contains("Saved " + QDir(save).filePath("R_sum_.pdf")), qPrintable(both));
        // Counts hidden files too, so a temporary file left beside the two results would fail the
        // case.
        QCOMPARE(QDir(save).entryList(QDir::Files | QDir::Hidden).size(), 2);
        // One history record per filed file, as the app writes them.
        QFile store(m_dir.filePath("receiver") + "/data/Lumaro/Lumaro/secure-store.json");
        QVERIFY(store.open(QIODevice::ReadOnly));
        // The history is a JSON array kept as a string inside the store's JSON object, so it is
        // parsed twice.
        const QJsonArray history = QJsonDocument::fromJson(QJsonDocument::fromJson(store.readAll())
                                                               .object()
                                                               .value("transfer_history")
                                                               .toString()
                                                               .toUtf8())
                                       .array();
        QCOMPARE(history.size(), 2);
        QStringList names;
        for (const auto& entry : history) {
            QCOMPARE(entry.toObject().value("senderName").toString(), QString("CLI-SENDER"));
            names << entry.toObject().value("fileName").toString();
        }
        // The order of the records is not part of the check. After sorting, the capital "R" comes
        // before the small "p".
        names.sort();
        QCOMPARE(names, (QStringList{"R_sum_.pdf", "photo.jpg"}));
    }

private:
    // Shared by all cases, so the homes made in initTestCase() and their identities last for the
    // whole run.
    QTemporaryDir m_dir;
    QString m_senderFp;
    QString m_receiverFp;
};

QTEST_MAIN(TestCliMobile)
#include "tst_cli_mobile.moc"
