// "lumaro-cli cloud" as a real process against the fake cloud service: what lands on disk, what
// the terminal says, and the exit codes.
#include "fake_cloud.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

using lumaro::test::FakeCloud;

namespace {

// Returns the first executable candidate, looked up from the folder of the test binary rather than
// the current directory. If neither exists the result is empty, which initTestCase() turns into a
// failure.
QString cliPath() {
    const QDir here(QCoreApplication::applicationDirPath());
    for (const char* candidate : {"../src/cli/lumaro-cli", "../../src/cli/lumaro-cli"})
        if (QFileInfo(here.filePath(candidate)).isExecutable())
            return QFileInfo(here.filePath(candidate)).canonicalFilePath();
    return {};
}

struct Run {
    // -1 stays when the process had to be killed at the time limit and -2 marks a crash, so
    // neither can pass for the 0, 1 or 2 the cases expect.
    int exitCode = -1;
    QString out;
    QString err;
    QString all() const { return out + err; }
};

// Lists files relative to the root, hidden and system ones included, so a leftover partial file
// under a dot name would show up. Folders are not listed, and an empty one goes unnoticed. The
// sort makes the result comparable with a fixed list.
QStringList filesUnder(const QString& root) {
    QStringList out;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(root).relativeFilePath(it.next());
    out.sort();
    return out;
}

// A file that cannot be opened yields a marker text, so a failed comparison tells it apart from an
// empty file.
QByteArray contentOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The entries travel as JSON over standard input and the target path as an argument. The path
// comes back when the script ends with 0 within 60 seconds, otherwise an empty string, which
// callers check before they set up the fake.
QString makeZip(const QString& path, const QJsonArray& entries) {
    QProcess python;
    python.start("python3", {QStringLiteral(LUMARO_SOURCE_DIR "/tests/support/make_zip.py"), path});
    python.write(QJsonDocument(entries).toJson());
    python.closeWriteChannel();
    return python.waitForFinished(60000) && python.exitCode() == 0 ? path : QString();
}

// The body of a successful lookup: the transfer's fields wrapped beside a success flag.
QJsonObject found(const QJsonObject& transfer) {
    return QJsonObject{{"success", true}, {"transfer", transfer}};
}

} // namespace

// Each case describes the requests it expects with the rule helpers, runs the CLI through cli(),
// then checks exit code, output and save folder. Requests nobody expected surface in cleanup(),
// after the case's own checks. The helpers stay outside the slots section because Qt Test runs
// private slots as test functions.
class TestCliCloud : public QObject {
    Q_OBJECT
private:
    FakeCloud m_cloud;
    // Holds the homes, save folders and zips of all cases, and is deleted with this object.
    QTemporaryDir m_dir;
    QString m_home;
    QString m_saveDir;
    // Raised by init() before each test function or data row. It numbers the paths, so no run sees
    // the files or settings of an earlier one.
    int m_case = 0;

    // Runs "lumaro-cli cloud" with the given arguments to its end and collects both streams
    // separately. It must not block on the process: the fake answers from this same process, so a
    // plain waitForFinished() would leave the CLI waiting for replies.
    Run cli(const QStringList& args) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment(); // the fake's URL and authority
        env.insert("HOME", m_home);
        // Both XDG variables are replaced too, since values inherited from the environment would
        // otherwise take precedence over HOME and lead to the developer's own files.
        env.insert("XDG_CONFIG_HOME", m_home + "/config");
        env.insert("XDG_DATA_HOME", m_home + "/data");
        env.insert("LUMARO_SECURE_STORE_FILE_ONLY", "1");
        p.setProcessEnvironment(env);
        Run r;
        QObject::connect(&p, &QProcess::readyReadStandardOutput, [&] { r.out += p.readAllStandardOutput(); });
        QObject::connect(&p, &QProcess::readyReadStandardError, [&] { r.err += p.readAllStandardError(); });
        p.start(cliPath(), QStringList{"cloud"} + args);
        // With standard input closed, a read from it ends at once instead of holding the run up
        // until the time limit.
        p.closeWriteChannel();
        // The fake runs in this process: keep its output flowing while the CLI works.
        FakeCloud::waitFor([&] { return p.state() == QProcess::NotRunning; }, 60000);
        // Past the limit the process is killed and reaped, and the result keeps its exit code of
        // -1 along with the output read so far.
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished();
            return r;
        }
        // Takes what is still buffered after the exit and was not delivered through the signals.
        r.out += p.readAllStandardOutput();
        r.err += p.readAllStandardError();
        r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
        return r;
    }
    // The first request of both actions. "info" needs nothing more, while "download" goes on to
    // link().
    QJsonObject lookup(const QString& code, int status, const QJsonObject& body) {
        return FakeCloud::rule("GET", "/api/transfer/" + code, status, body);
    }
    // The second step of a download: the service answers with the address, name and token of the
    // file, or with a refusal when a status is given.
    QJsonObject link(const QString& code, const QJsonObject& answer, int status = 200) {
        return FakeCloud::rule("POST", "/api/transfer/" + code + "/download", status, answer);
    }
    // The last step of a download. The rule requires the token handed out by link() in the JSON
    // body, so a confirmation with another token does not fit.
    QJsonObject confirm(const QString& code, const QString& downloadToken) {
        QJsonObject r = FakeCloud::rule("POST", "/api/transfer/" + code + "/confirm-download", 200);
        r.insert("require", QJsonObject{{"json", QJsonObject{{"downloadToken", downloadToken}}}});
        return r;
    }
    // Serves the file itself. The caller's object says how the body is made up, such as a byte
    // count, a file or an early cut. It replaces the rule's own "respond" part, which is why the
    // status has to be put in again.
    QJsonObject file(const QString& path, const QJsonObject& respond) {
        QJsonObject r = FakeCloud::rule("GET", path, 200);
        QJsonObject resp = respond;
        resp.insert("status", 200);
        r.insert("respond", resp);
        return r;
    }

private Q_SLOTS:
    // A failure here makes Qt Test skip the test functions. The fake has to be up before the first
    // cli() call, because that call copies this process's environment.
    void initTestCase() {
        QVERIFY2(!cliPath().isEmpty(), "lumaro-cli not built");
        QVERIFY(m_cloud.start());
    }
    void init() {
        QVERIFY(m_cloud.reset());
        ++m_case;
        m_home = m_dir.filePath(QString("home%1").arg(m_case));
        // The save folder sits one level below the case folder. In case 7, "../x" from case7/saved
        // lands in case7, where hostileBundleStaysInside() can look for it.
        m_saveDir = m_dir.filePath(QString("case%1/saved").arg(m_case));
        QDir().mkpath(m_saveDir);
    }
    // Runs after each case or data row and fails it if the fake noted a problem, even when the
    // exit code and the texts were right.
    void cleanup() {
        const QStringList problems = m_cloud.problems();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    void usage_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("nothing") << QStringList{};
        QTest::newRow("no code") << QStringList{"download"};
        QTest::newRow("unknown action") << QStringList{"upload", "X"};
        QTest::newRow("two codes") << QStringList{"info", "A", "B"};
    }
    // No rule is set up, so bad arguments must be rejected before a request goes out: one that did
    // would be reported by cleanup().
    void usage() {
        QFETCH(QStringList, args);
        const Run r = cli(args);
        QCOMPARE(r.exitCode, 2);
        QVERIFY(r.all().contains("Usage: lumaro-cli cloud"));
    }

    void infoShowsTheTransfer() {
        // Values that need interpreting: the size comes as a string and 1536 / 1024 gives 1.5 KB,
        // the MIME subtype becomes "PDF", a sender of blanks counts as none, and the expiry is
        // left out.
        QVERIFY(m_cloud.expect(lookup("MANGO-1", 200,
                                      found({{"fileName", "report.pdf"},
                                             {"fileSize", "1536"},
                                             {"fileType", "application/pdf"},
                                             {"senderName", "  "},
                                             {"burnAfterDownload", true},
                                             {"hasPassword", true}}))));
        const Run r = cli({"info", "MANGO-1"});
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.out.contains("File:      report.pdf"), qPrintable(r.all()));
        QVERIFY(r.out.contains("Size:      1.5 KB · PDF"));
        QVERIFY(r.out.contains("Sender:    Anonymous"));
        QVERIFY(r.out.contains("Expires:   Unknown"));
        QVERIFY(r.out.contains("burn after download, password"));
    }

    // The refusals as the service words them, in the words users read.
    void infoRefusals_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("text");
        // The four 410 rows differ in their "error" value alone, and that value picks the text.
        // Without one the general "no longer available" is shown.
        QTest::newRow("expired") << 410
                                 << QJsonObject{{"error", "Expired"},
                                                {"transfer", QJsonObject{{"fileName", "a.mov"}}}}
                                 << 1 << "This transfer has expired";
        QTest::newRow("burned") << 410 << QJsonObject{{"error", "burned"}} << 1
                                << "This file has already been downloaded and deleted";
        QTest::newRow("cancelled") << 410 << QJsonObject{{"error", "cancelled"}} << 1
                                   << "This transfer was cancelled by the sender";
        QTest::newRow("gone") << 410 << QJsonObject{} << 1 << "This transfer is no longer available";
        QTest::newRow("not found") << 404 << QJsonObject{} << 1
                                   << "Transfer not found. Please check the code and try again.";
        // A "message" from the service is passed on to the user. The 503 row below has none and
        // falls back to the general text.
        QTest::newRow("service message") << 400 << QJsonObject{{"message", "Bad code"}} << 1 << "Bad code";
        QTest::newRow("server down") << 503 << QJsonObject{} << 1
                                     << "Could not find this transfer. Check the code and try again.";
        // A known unlock time is an answer and not a failure, hence exit code 0. The year keeps
        // the time in the future, and the check stops at the date, leaving the form of the time
        // open.
        QTest::newRow("scheduled") << 423 << QJsonObject{{"unlockTime", "2099-01-01T10:00:00Z"}} << 0
                                   << "Scheduled: available from 2099-01-01";
        // The same status without "unlockTime" has no date to show and counts as a failure.
        QTest::newRow("scheduled, time unknown") << 423 << QJsonObject{{"code", "LOCKED"}} << 1
                                                 << "This transfer is scheduled but unlock time is unknown.";
    }
    void infoRefusals() {
        QFETCH(int, status);
        QFETCH(QJsonObject, body);
        QFETCH(int, exitCode);
        QFETCH(QString, text);
        QVERIFY(m_cloud.expect(lookup("C0DE", status, body)));
        const Run r = cli({"info", "C0DE"});
        QCOMPARE(r.exitCode, exitCode);
        // Looks in both streams, as the rows cover failures as well as the scheduled transfer,
        // which ends with 0.
        QVERIFY2(r.all().contains(text), qPrintable(r.all()));
        // This row's 410 body still carries a transfer, and its file name has to be shown along
        // with the refusal.
        if (QTest::currentDataTag() == QLatin1String("expired")) QVERIFY(r.out.contains("File:      a.mov"));
    }

    void infoWithoutTheService() {
        // Changed in this process because cli() passes on a copy of its environment. Port 1 on the
        // loopback address stands for a service that cannot be reached.
        qputenv("LUMARO_CLOUD_API_URL", "https://127.0.0.1:1");
        const Run r = cli({"info", "C0DE"});
        // Put back before the first check: a failing QCOMPARE returns from the function at once
        // and would leave later cases with the dead address.
        qputenv("LUMARO_CLOUD_API_URL", m_cloud.baseUrl().toUtf8());
        QCOMPARE(r.exitCode, 1);
        QVERIFY(r.err.contains("No internet connection. Please check your network and try again."));
    }

    // The file lands under its safe name, the download is confirmed with its token.
    void downloadStoresTheFile() {
        // The name in the answer climbs two folders with backslashes, which are ordinary
        // characters in a Unix file name. Just "report.pdf" may remain of it.
        QJsonObject ask = link("MANGO-2", {{"downloadUrl", m_cloud.url("/blob/1?sig=secret")},
                                           {"fileName", "..\\..\\report.pdf"},
                                           {"downloadToken", "dt-2"}});
        // The request must name this machine as the device and must have no "password" key at all,
        // since none was given on the command line.
        ask.insert("require", QJsonObject{{"json", QJsonObject{{"deviceName", QSysInfo::machineHostName()}}},
                                          {"absent", QJsonArray{"password"}}});
        // The four requests of a complete download. The body is sent in 2,500,000 / 250,000 = 10
        // chunks with a delay, so the CLI has to put it together from several reads.
        QVERIFY(m_cloud.expect(
            QJsonArray{lookup("MANGO-2", 200, found({{"fileName", "report.pdf"}, {"fileSize", 2500000}})),
                       ask, file("/blob/1", {{"bytes", 2500000}, {"chunk", 250000}, {"chunkDelay", 0.02}}),
                       confirm("MANGO-2", "dt-2")}));
        const Run r = cli({"download", "MANGO-2", "--save-dir", m_saveDir});
        QVERIFY2(r.exitCode == 0, qPrintable(r.all()));
        // Comparing the whole list also rules out a partial or temporary file beside the result.
        QCOMPARE(filesUnder(m_saveDir), QStringList{"report.pdf"});
        QCOMPARE(QFileInfo(m_saveDir + "/report.pdf").size(), 2500000);
        QVERIFY(r.out.contains("Saved " + m_saveDir + "/report.pdf"));
        QVERIFY(!r.all().contains("secret")); // a signed link is never printed
        QCOMPARE(m_cloud.count("/api/transfer/MANGO-2/confirm-download"), 1);
    }

    // The application's own bundle is unpacked in place of the zip.
    void downloadUnpacksABundle() {
        // Written beside the save folder and not into it, so that the test's own zip does not
        // appear in filesUnder(m_saveDir).
        const QString zip = makeZip(m_dir.filePath(QString("b%1.zip").arg(m_case)),
                                    {QJsonObject{{"name", "pics/a.jpg"}, {"text", "A"}},
                                     QJsonObject{{"name", "b.jpg"}, {"text", "B"}}});
        QVERIFY(!zip.isEmpty());
        QVERIFY(m_cloud.expect(QJsonArray{lookup("ZIP-1", 200, found({{"fileName", "Lumaro_pics.zip"}})),
                                          link("ZIP-1", {{"downloadUrl", m_cloud.url("/blob/zip")},
                                                         {"fileName", "Lumaro_pics.zip"},
                                                         {"downloadToken", "dz"}}),
                                          file("/blob/zip", {{"file", zip}}), confirm("ZIP-1", "dz")}));
        const Run r = cli({"download", "ZIP-1", "--save-dir", m_saveDir});
        QVERIFY2(r.exitCode == 0, qPrintable(r.all()));
        // The zip itself is absent from the list: only its contents stay. The extra parentheses
        // keep the macro from splitting the braced list at its comma.
        QCOMPARE(filesUnder(m_saveDir), (QStringList{"b.jpg", "pics/a.jpg"}));
        QCOMPARE(contentOf(m_saveDir + "/pics/a.jpg"), QByteArray("A"));
        QVERIFY(r.out.contains("Unpacked 2 files into " + m_saveDir));
    }

    // A hostile bundle stores nothing outside the save folder.
    void hostileBundleStaysInside() {
        // The parent of the save folder, so the listing below shows entries that climbed one level
        // as well as those that stayed inside.
        const QString outside = m_dir.filePath(QString("case%1").arg(m_case));
        // Two names climb out by one and by two levels, one is absolute, and "up" is a link to the
        // parent that the next entry tries to write through. The last entry is harmless and shows
        // that unpacking goes on after the others.
        const QString zip = makeZip(m_dir.filePath(QString("h%1.zip").arg(m_case)),
                                    {QJsonObject{{"name", "../escaped.txt"}, {"text", "x"}},
                                     QJsonObject{{"name", "../../escaped2.txt"}, {"text", "x"}},
                                     QJsonObject{{"name", outside + "/absolute.txt"}, {"text", "x"}},
                                     QJsonObject{{"name", "up"}, {"symlink", ".."}},
                                     QJsonObject{{"name", "up/through-link.txt"}, {"text", "x"}},
                                     QJsonObject{{"name", "kept.txt"}, {"text", "ok"}}});
        QVERIFY(!zip.isEmpty());
        // The link's answer has no token here, so the confirmation uses a plain rule without a
        // required body instead of confirm().
        QVERIFY(m_cloud.expect(QJsonArray{
            lookup("EVIL", 200, found({{"fileName", "Lumaro_evil.zip"}})),
            link("EVIL", {{"downloadUrl", m_cloud.url("/blob/evil")}, {"fileName", "Lumaro_evil.zip"}}),
            file("/blob/evil", {{"file", zip}}),
            FakeCloud::rule("POST", "/api/transfer/EVIL/confirm-download", 200)}));
        const Run r = cli({"download", "EVIL", "--save-dir", m_saveDir});
        QVERIFY2(r.exitCode == 0, qPrintable(r.all()));
        // "up" exists as a real folder: the link was not created, so the entry that names it as
        // its parent is stored inside the save folder.
        QCOMPARE(filesUnder(outside), (QStringList{"saved/kept.txt", "saved/up/through-link.txt"}));
        QVERIFY(!QFileInfo(m_saveDir + "/up").isSymLink());
        // Six entries, two stored: the two climbing names, the absolute one and the link are each
        // reported as skipped. The run still ends with 0.
        QCOMPARE(r.out.count("skipped: "), 4);
        // Two levels up is the shared temporary folder, above what the listing of the case folder
        // covers.
        QVERIFY(!QFile::exists(m_dir.path() + "/escaped2.txt"));
    }

    // Four failing downloads in one case, each stopped at a later point: before the link, at the
    // link, at the file, and at an answer without an address.
    void passwordAndRefusals() {
        const QJsonObject locked = found({{"fileName", "secret.txt"}, {"isPasswordProtected", true}});
        // Just the lookup is expected. Without a password the CLI has to stop there with 2, the
        // code for wrong usage, and not ask for a link.
        QVERIFY(m_cloud.expect(lookup("LOCK", 200, locked)));
        Run r = cli({"download", "LOCK", "--save-dir", m_saveDir});
        QCOMPARE(r.exitCode, 2);
        QVERIFY(r.err.contains("This file is password protected"));

        // The rule requires the password from the command line in the request, so the 403 is the
        // answer to that very guess.
        QJsonObject wrong = link("LOCK", {{"error", "forbidden"}}, 403);
        wrong.insert("require", QJsonObject{{"json", QJsonObject{{"password", "guess"}}}});
        QVERIFY(m_cloud.expect(QJsonArray{lookup("LOCK", 200, locked), wrong}));
        r = cli({"download", "LOCK", "--password", "guess", "--save-dir", m_saveDir});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains("Incorrect password. Please try again."), qPrintable(r.all()));

        // The link is granted but the file behind it is missing, so the 404 comes from the storage
        // address and gets a text of its own.
        QVERIFY(m_cloud.expect(
            QJsonArray{lookup("GONE", 200, found({{"fileName", "x.bin"}})),
                       link("GONE", {{"downloadUrl", m_cloud.url("/blob/missing")}, {"fileName", "x.bin"}}),
                       FakeCloud::rule("GET", "/blob/missing", 404, QJsonObject{{"error", "NoSuchKey"}})}));
        r = cli({"download", "GONE", "--save-dir", m_saveDir});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(
            r.err.contains("File not found on server. The upload may not have completed — ask the sender to "
                           "re-upload."),
            qPrintable(r.all()));
        QCOMPARE(filesUnder(m_saveDir), QStringList()); // nothing half-downloaded left behind

        // A 200 answer without "downloadUrl" still has to end as a failure, with no file request
        // made.
        QVERIFY(m_cloud.expect(
            QJsonArray{lookup("NOLINK", 200, found({})), link("NOLINK", {{"fileName", "a"}})}));
        r = cli({"download", "NOLINK", "--save-dir", m_saveDir});
        QCOMPARE(r.exitCode, 1);
        QVERIFY(r.err.contains("Server did not provide a download link."));
    }

    // A download that does not arrive whole, or comes from a plain-http link, fails: nothing is
    // left in the save folder and the service never hears "downloaded" (for a burn-after-download
    // transfer that would delete the only copy).
    void brokenDownloadsKeepNothing_data() {
        QTest::addColumn<int>("declared");        // the transfer's "fileSize"; -1: none
        QTest::addColumn<QJsonObject>("respond"); // the file's answer; empty: never asked
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("message");
        const QString offline = "No internet connection. Please check your network and try again.";
        // A body of 100,000 bytes that breaks off after 1,000. The rows below vary how the
        // connection ends.
        const QJsonObject cut{{"bytes", 100000}, {"cutAt", 1000}};
        QTest::newRow("cut at 1,000 of 100,000") << 100000 << cut << "https" << offline;
        // Without a size in the transfer, the shortfall shows only against the length of the
        // file's own answer.
        QTest::newRow("cut, size not declared") << -1 << cut << "https" << offline;
        QTest::newRow("connection reset")
            << 100000 << FakeCloud::with(cut, "cutHow", "reset") << "https" << offline;
        QTest::newRow("TLS close mid-body")
            << 100000 << FakeCloud::with(cut, "cutHow", "tls") << "https" << offline;
        // The reverse: the answer gives no length and ends normally, so only the transfer's
        // 100,000 reveals that 1,000 bytes are too few.
        QTest::newRow("ends early without a length")
            << 100000 << QJsonObject{{"bytes", 1000}, {"noLength", true}} << "https" << offline;
        // The answer's own length already contradicts the declared size. In the next row that
        // length is missing, and the excess shows once more than 1,000 bytes have come in.
        QTest::newRow("longer than declared") << 1000 << QJsonObject{{"bytes", 100000}} << "https"
                                              << "announced 100000 bytes, not the 1000";
        QTest::newRow("longer than declared, without a length")
            << 1000 << QJsonObject{{"bytes", 100000}, {"noLength", true}} << "https"
            << "more than the 1000 bytes announced";
        // The address has to be refused before it is contacted, so the row supplies no file
        // answer.
        QTest::newRow("plain http link") << 100000 << QJsonObject{} << "http"
                                         << "not a secure (https) address";
    }
    void brokenDownloadsKeepNothing() {
        QFETCH(int, declared);
        QFETCH(QJsonObject, respond);
        QFETCH(QString, scheme);
        QFETCH(QString, message);
        QJsonObject transfer{{"fileName", "only-copy.bin"}, {"burnAfterDownload", true}};
        if (declared >= 0) transfer.insert("fileSize", declared);
        QString url = m_cloud.url("/blob/burn?sig=secret");
        // Swaps the scheme and leaves host and port alone. For the "https" rows this changes
        // nothing.
        url.replace("https:", scheme + ":");
        QJsonArray rules{
            lookup("BURN", 200, found(transfer)),
            link("BURN", {{"downloadUrl", url}, {"fileName", "only-copy.bin"}, {"downloadToken", "db"}})};
        if (!respond.isEmpty()) rules.append(file("/blob/burn", respond));
        QVERIFY(m_cloud.expect(rules)); // no confirmation: sending one is an unexpected request
        const Run r = cli({"download", "BURN", "--save-dir", m_saveDir});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(message), qPrintable(r.all()));
        QVERIFY2(!r.out.contains("Done"), qPrintable(r.all()));
        QCOMPARE(filesUnder(m_saveDir), QStringList());
        QCOMPARE(m_cloud.count("/api/transfer/BURN/confirm-download"), 0);
        // The plain-http row must not have touched the file at all. The others fetch it once, so a
        // broken download is not retried.
        QCOMPARE(m_cloud.count("/blob/burn"), respond.isEmpty() ? 0 : 1);
    }

    // Unpacking never replaces the user's files: an entry whose name is taken gets the next
    // free one, beside the file that was there.
    void bundleKeepsTheFilesAlreadyThere() {
        QVERIFY(QDir().mkpath(m_saveDir + "/pics"));
        // Both names are taken before the download, one at the top and one in a subfolder, with
        // texts that differ from those in the zip.
        for (const auto& [name, text] : {std::pair{"b.jpg", "mine-b"}, std::pair{"pics/a.jpg", "mine-a"}}) {
            QFile f(m_saveDir + "/" + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(text);
        }
        // "c.jpg" is free and must keep its name, while the other two collide with the files
        // written above.
        const QString zip = makeZip(m_dir.filePath(QString("k%1.zip").arg(m_case)),
                                    {QJsonObject{{"name", "pics/a.jpg"}, {"text", "A"}},
                                     QJsonObject{{"name", "b.jpg"}, {"text", "B"}},
                                     QJsonObject{{"name", "c.jpg"}, {"text", "C"}}});
        QVERIFY(!zip.isEmpty());
        QVERIFY(m_cloud.expect(QJsonArray{lookup("KEEP", 200, found({{"fileName", "Lumaro_pics.zip"}})),
                                          link("KEEP", {{"downloadUrl", m_cloud.url("/blob/keep")},
                                                        {"fileName", "Lumaro_pics.zip"},
                                                        {"downloadToken", "dk"}}),
                                          file("/blob/keep", {{"file", zip}}), confirm("KEEP", "dk")}));
        const Run r = cli({"download", "KEEP", "--save-dir", m_saveDir});
        QVERIFY2(r.exitCode == 0, qPrintable(r.all()));
        // In sorted order "b (1).jpg" comes before "b.jpg", because a space sorts before a dot.
        QCOMPARE(filesUnder(m_saveDir),
                 (QStringList{"b (1).jpg", "b.jpg", "c.jpg", "pics/a (1).jpg", "pics/a.jpg"}));
        QCOMPARE(contentOf(m_saveDir + "/b.jpg"), QByteArray("mine-b"));
        QCOMPARE(contentOf(m_saveDir + "/b (1).jpg"), QByteArray("B"));
        QCOMPARE(contentOf(m_saveDir + "/pics/a.jpg"), QByteArray("mine-a"));
        QCOMPARE(contentOf(m_saveDir + "/pics/a (1).jpg"), QByteArray("A"));
        QVERIFY(r.out.contains("Unpacked 3 files into " + m_saveDir));
    }

    // The stored name: the link's answer's, else the transfer's, else "file".
    void storedName_data() {
        QTest::addColumn<QString>("answerName");
        QTest::addColumn<QString>("transferName");
        QTest::addColumn<QString>("stored");
        QTest::newRow("the answer's") << "answer.txt"
                                      << "transfer.txt"
                                      << "answer.txt";
        QTest::newRow("the transfer's") << ""
                                        << "transfer.txt"
                                        << "transfer.txt";
        QTest::newRow("neither") << ""
                                 << ""
                                 << "file";
    }
    // An empty column leaves the key out of the JSON altogether, so the rows test a missing name
    // and not an empty one.
    void storedName() {
        QFETCH(QString, answerName);
        QFETCH(QString, transferName);
        QFETCH(QString, stored);
        QJsonObject answer{{"downloadUrl", m_cloud.url("/blob/n")}, {"downloadToken", "dn"}};
        if (!answerName.isEmpty()) answer.insert("fileName", answerName);
        QVERIFY(m_cloud.expect(QJsonArray{
            lookup("NAME", 200,
                   found(transferName.isEmpty() ? QJsonObject{} : QJsonObject{{"fileName", transferName}})),
            link("NAME", answer), file("/blob/n", {{"bytes", 10}}), confirm("NAME", "dn")}));
        const Run r = cli({"download", "NAME", "--save-dir", m_saveDir});
        QVERIFY2(r.exitCode == 0, qPrintable(r.all()));
        QCOMPARE(filesUnder(m_saveDir), QStringList{stored});
    }

    // Names, the sender, the type and the service's messages are printed with their control and
    // direction characters shown as escapes.
    void cloudTextsArePrintedEscaped() {
        // Terminal sequences, a bell, U+009B and the right-to-left override U+202E, the last two
        // as UTF-8. The literal is split after \x9b because a hex escape would swallow the digits
        // "31" that follow.
        const QString nasty = QString::fromUtf8("\x1b[2J\x07\x1b]0;owned\x07\xc2\x9b"
                                                "31m\xe2\x80\xae");
        const QString shown = "\\x1b[2J\\x07\\x1b]0;owned\\x07\\u009b31m\\u202e";
        const QJsonObject transfer{
            {"fileName", "a" + nasty + ".txt"}, {"senderName", "S" + nasty}, {"fileType", "x/y" + nasty}};
        QVERIFY(m_cloud.expect(lookup("ESC", 200, found(transfer))));
        const Run info = cli({"info", "ESC"});
        // The second run gets as far as the link, whose refusal carries the same characters in the
        // service's message.
        QVERIFY(m_cloud.expect(
            QJsonArray{lookup("ESC", 200, found(transfer)), link("ESC", {{"message", "M" + nasty}}, 400)}));
        const Run download = cli({"download", "ESC", "--save-dir", m_saveDir});
        QCOMPARE(info.exitCode, 0);
        QCOMPARE(download.exitCode, 1);
        // Neither stream of either run may contain a raw control or direction character. In the
        // failure text they are replaced by "?", so that they do not reach the terminal of whoever
        // runs the test.
        for (const QString& out : {info.all(), download.all()})
            for (const QChar raw : {QChar(0x1b), QChar(0x07), QChar(0x9b), QChar(0x202e)})
                QVERIFY2(!out.contains(raw), qPrintable(QString(out).replace(raw, '?')));
        QVERIFY2(info.out.contains("File:      a" + shown + ".txt"), qPrintable(info.out));
        QVERIFY2(info.out.contains("Sender:    S" + shown), qPrintable(info.out));
        // The subtype is put in upper case but the escape is not, so escaping has to come after
        // that step. The check ends before the letters of "owned", which would be upper case here.
        QVERIFY2(info.out.contains("Y\\x1b[2J"), qPrintable(info.out));
        QVERIFY2(download.err.contains("M" + shown), qPrintable(download.err));
    }

    void severalFiles() {
        // With "isMultiFile" the addresses sit in the "files" array and not at the top level. One
        // token covers the whole transfer, so a single confirmation follows both files.
        QVERIFY(m_cloud.expect(QJsonArray{
            lookup("MULTI", 200, found({{"fileName", "2 files"}})),
            link("MULTI", {{"isMultiFile", true},
                           {"downloadToken", "dm"},
                           {"files", QJsonArray{QJsonObject{{"downloadUrl", m_cloud.url("/m/1")},
                                                            {"fileName", "one.txt"},
                                                            {"fileSize", 10}},
                                                QJsonObject{{"downloadUrl", m_cloud.url("/m/2")},
                                                            {"fileName", "two.txt"},
                                                            {"fileSize", 20}}}}}),
            file("/m/1", {{"bytes", 10}}), file("/m/2", {{"bytes", 20}}), confirm("MULTI", "dm")}));
        const Run r = cli({"download", "MULTI", "--save-dir", m_saveDir});
        QVERIFY2(r.exitCode == 0, qPrintable(r.all()));
        QCOMPARE(filesUnder(m_saveDir), (QStringList{"one.txt", "two.txt"}));
        QVERIFY(r.out.contains("Done: 2 files"));
    }
};

// No GUI is needed, but cli() relies on an application object for its event loop and cliPath() for
// its folder.
QTEST_GUILESS_MAIN(TestCliCloud)
#include "tst_cli_cloud.moc"
