// Cloud downloads against the fake service, into real folders; bundles built by Python's zipfile,
// hostile ones included.
#include "core/cloud/api_service.h"
#include "core/cloud/bundle_extractor.h"
#include "core/cloud/cloud_receive.h"
#include "core/cloud/download_service.h"
#include "core/notify/notification_service.h"
#include "core/notify/notifications_notifier.h"
#include "core/storage/preference_store.h"
#include "core/storage/secure_store.h"
#include "fake_cloud.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>

using namespace lumaro;
using lumaro::test::FakeCloud;

namespace {

// Runs the make_zip.py script under python3, which gets the target path as its argument and the
// entries as JSON on standard input. An empty string means failure, so callers check isEmpty()
// before they use the archive.
QString makeZip(const QString& path, const QJsonArray& entries) {
    QProcess python;
    python.start("python3", {QStringLiteral(LUMARO_SOURCE_DIR "/tests/support/make_zip.py"), path});
    python.write(QJsonDocument(entries).toJson());
    // Closing the channel gives the script end of input; without it, a script reading to the end
    // would wait until the 60 second limit.
    python.closeWriteChannel();
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        qWarning() << python.readAllStandardError();
        return {};
    }
    return path;
}

// The plain kind of entry, a name with text content. Rows that need a symbolic link, a directory
// or a false declared size build their JSON object by hand.
QJsonObject entry(const QString& name, const QString& text) {
    return {{"name", name}, {"text", text}};
}

// Every file under `root`, relative, sorted.
QStringList filesUnder(const QString& root) {
    // A root that does not exist gives an empty list, so tests can compare with QStringList() even
    // when the target folder was never made. Hidden and System widen the listing so that unusual
    // leftovers show up too, and the iterator does not descend into linked directories because
    // FollowSymlinks is not set.
    QStringList out;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(root).relativeFilePath(it.next());
    out.sort();
    return out;
}

// Byte i is i % 256, so byte 256 is 0 again. The fake service's "bytes" responses are compared
// with this, so both must produce the same sequence.
QByteArray pattern(int n) {
    QByteArray b;
    for (int i = 0; i < n; ++i)
        b.append(char(i % 256));
    return b;
}

// The marker keeps a file that cannot be opened apart from one that is empty.
QByteArray contentOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

// Each test, and each data row of a test, gets its own stores, services and numbered folder from
// init(); the fake service and the temporary directory are shared by the whole run. The service
// objects hold references or raw pointers to one another, so the order of the members matters:
// those declared later are destroyed first, and the download service goes before the API service
// it points to.
class TestDownloadService : public QObject {
    Q_OBJECT
private:
    FakeCloud m_cloud;
    QTemporaryDir m_dir;
    std::unique_ptr<FileSecureStore> m_secrets;
    std::unique_ptr<PreferenceStore> m_prefs;
    std::unique_ptr<NotificationsNotifier> m_inApp;
    std::unique_ptr<NotificationService> m_notifications;
    std::unique_ptr<ApiService> m_api;
    std::unique_ptr<DownloadService> m_downloads;
    int m_profileRefreshes = 0;
    // Raised by init() for every row as well as every test, so no row sees files left by an
    // earlier one.
    int m_case = 0;
    QString m_target;

    // Turns the callback interface into a return value by waiting until the outcome arrives. After
    // 30 seconds it gives up and returns a default-constructed outcome, so callers check ok() or
    // the message rather than assume that a download finished.
    DownloadOutcome run(DownloadJob job) {
        std::optional<DownloadOutcome> outcome;
        m_downloads->download(std::move(job), [&](DownloadOutcome o) { outcome = std::move(o); });
        if (!FakeCloud::waitFor([&] { return outcome.has_value(); }, 30000)) return {};
        return *outcome;
    }
    // The code stays empty unless given; the device name, download token, progress callback and
    // extraction flag are set by the tests that need them.
    DownloadJob job(const QString& fileName, const QString& path, const QString& code = {}) {
        DownloadJob j;
        j.fileName = fileName;
        j.url = QUrl(m_cloud.url(path));
        j.targetFolder = m_target;
        j.code = code;
        return j;
    }
    // Joins title and subtitle so that one string comparison covers both, as in "Download
    // Complete: evil (1).txt saved successfully · CODE-1".
    QStringList inAppTitles() const {
        QStringList t;
        for (const AppNotification& n : m_inApp->items())
            t << n.title + ": " + n.subtitle;
        return t;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_cloud.start()); }

    // Qt Test calls this before every test function and every data row. The objects are built in
    // order of dependence: the stores first, then what refers to them, and the download service
    // last.
    void init() {
        QVERIFY(m_cloud.reset());
        ++m_case;
        // Only the path is chosen here; the folder is not created, so tests that place files in it
        // beforehand call mkpath themselves. The extra "downloads" level gives hostileBundles() a
        // parent folder in which escaped files would show.
        m_target = m_dir.filePath(QString("case%1/downloads/Lumaro").arg(m_case));
        m_secrets =
            std::make_unique<FileSecureStore>(m_dir.filePath(QString("case%1/secrets.json").arg(m_case)));
        m_prefs = std::make_unique<PreferenceStore>(m_dir.filePath(QString("case%1/prefs.json").arg(m_case)));
        m_inApp = std::make_unique<NotificationsNotifier>(*m_prefs);
        m_notifications =
            std::make_unique<NotificationService>(nullptr, NotificationSources{{}, {}, m_inApp.get(), {}});
        m_api = std::make_unique<ApiService>(*m_secrets);
        m_profileRefreshes = 0;
        DownloadServiceOptions options;
        options.refreshProfile = [this] { ++m_profileRefreshes; };
        // Announcements take the route through NotificationService into m_inApp, where
        // inAppTitles() can read them back.
        options.notify = [this](const QString& title, const QString& body, AppNotification::Type type) {
            m_notifications->showNotification(title, body, type);
        };
        m_downloads = std::make_unique<DownloadService>(m_api.get(), options);
    }
    // Runs after every row, so anything the fake service recorded against its rules fails the row
    // that caused it, even if the row's own checks passed.
    void cleanup() {
        const QStringList problems = m_cloud.problems();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        m_downloads.reset();
    }

    // Both kinds of slash count as separators whatever the platform, and only the last part is
    // kept. A name with nothing left becomes "file", and a Windows device name gets an underscore
    // in front even though it has an extension.
    void safeName_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("stored");
        QTest::newRow("climbing backslashes") << "..\\..\\evil.txt"
                                              << "evil.txt";
        QTest::newRow("mixed separators") << "a/b\\c.pdf"
                                          << "c.pdf";
        QTest::newRow("dots inside") << "re..port.pdf"
                                     << "report.pdf";
        QTest::newRow("only dots") << ".."
                                   << "file";
        QTest::newRow("empty") << ""
                               << "file";
        QTest::newRow("device name") << "con.txt"
                                     << "_con.txt";
        QTest::newRow("reserved characters") << "a:b?.txt"
                                             << "a_b_.txt";
        // U+202E reverses the display of what follows, so this name would be shown as
        // "photoexe.jpg" while really ending in .exe. The character is dropped and the true ending
        // becomes visible.
        QTest::newRow("direction control") << QString::fromUtf8("photo\u202Egpj.exe") << "photogpj.exe";
    }
    void safeName() {
        QFETCH(QString, given);
        QFETCH(QString, stored);
        QCOMPARE(DownloadService::safeName(given), stored);
    }

    // What the receive screen and the CLI say when asking for a link or downloading fails.
    void failureMessages_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        // The rows with an HTTP status share this kind, so their messages differ by status and
        // body alone. A server message wins for 401, 500 and a 410 that is not "BURNED", but the
        // 404 row shows its message "x" being ignored.
        const int bad = int(CloudErrorKind::badResponse);
        QTest::newRow("offline") << int(CloudErrorKind::connectionError) << 0 << QByteArray()
                                 << "No internet connection. Please check your network and try again.";
        QTest::newRow("timed out") << int(CloudErrorKind::receiveTimeout) << 0 << QByteArray()
                                   << "No internet connection. Please check your network and try again.";
        QTest::newRow("401 said") << bad << 401 << QByteArray(R"({"message":"Log in first"})")
                                  << "Log in first";
        QTest::newRow("401") << bad << 401 << QByteArray("{}")
                             << "Session expired. Please try downloading again.";
        QTest::newRow("404") << bad << 404 << QByteArray(R"({"message":"x"})")
                             << "Transfer not found. Please check the code and try again.";
        QTest::newRow("410 burned") << bad << 410 << QByteArray(R"({"error":"BURNED"})")
                                    << "This file has already been downloaded and deleted";
        QTest::newRow("410 said") << bad << 410 << QByteArray(R"({"error":"other","message":"Gone away"})")
                                  << "Gone away";
        QTest::newRow("410") << bad << 410 << QByteArray("{}") << "This transfer is no longer available";
        QTest::newRow("403") << bad << 403 << QByteArray("{}") << "Incorrect password. Please try again.";
        // The same status as a missing transfer, yet a different message: the body is XML from the
        // storage, so the case has to be recognised from the raw body and not from parsed JSON.
        QTest::newRow("storage lost the file")
            << bad << 404 << QByteArray("<Error><Code>NoSuchKey</Code></Error>")
            << "File not found on server. The upload may have failed — ask the sender to re-upload.";
        QTest::newRow("500 said") << bad << 500 << QByteArray(R"({"message":"Maintenance"})")
                                  << "Maintenance";
        QTest::newRow("500") << bad << 500 << QByteArray() << "Download failed. Please try again.";
    }
    void failureMessages() {
        QFETCH(int, kind);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        CloudError e = CloudError::constructed({}, status, "x");
        e.kind = CloudErrorKind(kind);
        // Status 0 in the table stands for no response at all, so the response is removed and the
        // message must come from the error kind alone.
        if (status == 0)
            e.response.reset();
        else {
            e.response->body = body;
            // Parsing is tried only after accept() agrees. The XML body and the empty one
            // therefore leave data as a default CloudJson while the raw body stays available.
            e.response->data =
                CloudJson::accept(body.toStdString()) ? CloudJson::parse(body.toStdString()) : CloudJson();
        }
        QCOMPARE(cloud_receive::downloadFailureMessage(e), message);
    }

    void progressThrottle_data() {
        QTest::addColumn<QList<int>>("percents");
        QTest::addColumn<QList<int>>("times");
        QTest::addColumn<QList<int>>("reported");
        // The first value is reported, then the next one at least 5 points higher or at least 700
        // ms later. Here 3 is only 2 above 1 and is held back, 6 is 5 above 1 and passes, and 7 is
        // 1 above 6 and is held back.
        QTest::newRow("within 700 ms")
            << QList<int>{1, 3, 6, 7} << QList<int>{0, 100, 200, 300} << QList<int>{1, 6};
        // At 699 ms the 2 is still held back. At 1400 ms the 3 passes on time alone, measured from
        // the report at 0, since it is only 2 points above the 1.
        QTest::newRow("700 ms passed") << QList<int>{1, 2, 3} << QList<int>{0, 699, 1400} << QList<int>{1, 3};
        QTest::newRow("first is zero") << QList<int>{0, 4, 5} << QList<int>{0, 10, 20} << QList<int>{0, 5};
        QTest::newRow("unknown total") << QList<int>{-1, -1} << QList<int>{0, 900} << QList<int>{};
    }
    void progressThrottle() {
        QFETCH(QList<int>, percents);
        QFETCH(QList<int>, times);
        QFETCH(QList<int>, reported);
        qint64 now = 0;
        // The clock is passed in as a function reading a local variable, so the test sets the time
        // itself and needs no real waiting.
        DownloadProgressThrottle throttle([&now] { return now; });
        QList<int> got;
        for (int i = 0; i < percents.size(); ++i) {
            now = times[i];
            // With a total of 1000, percent times 10 gives the received bytes: 6 becomes 60 of
            // 1000. A negative percent means an unknown total, sent as -1, for which nothing may
            // be reported.
            const qint64 total = percents[i] < 0 ? -1 : 1000;
            if (throttle.accept(qMax(0, percents[i]) * 10, total)) got << percents[i];
        }
        QCOMPARE(got, reported);
    }

    // Saved under the safe name, beside an older file of that name; confirmed with the user's
    // token; profile refreshed; announced.
    void downloadSavesConfirmsAndAnnounces() {
        const QString token = FakeCloud::tokenExpiringIn(3600);
        m_secrets->write("auth_token", token);
        QVERIFY(QDir().mkpath(m_target));
        QFile old(m_target + "/evil.txt");
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("mine");
        old.close();
        QJsonObject confirm = FakeCloud::rule("POST", "/api/transfer/CODE-1/confirm-download", 200);
        // The fake service checks these requirements against the confirmation request, so the
        // user's token, device name and download token must all arrive as given.
        confirm.insert("require", QJsonObject{{"auth", "Bearer " + token},
                                              {"json", QJsonObject{{"deviceName", "PC (Desk)"},
                                                                   {"downloadToken", "dt"}}}});
        // 3,000,000 bytes in chunks of 300,000 make ten pieces, so the body arrives in parts and
        // progress can be reported along the way.
        QVERIFY(m_cloud.expect(QJsonArray{
            FakeCloud::responding(
                FakeCloud::responding(FakeCloud::rule("GET", "/files/1", 200), "bytes", 3000000), "chunk",
                300000),
            confirm,
        }));
        DownloadJob j = job("..\\..\\evil.txt", "/files/1", "CODE-1");
        j.deviceName = "PC (Desk)";
        j.downloadToken = "dt";
        QList<double> fractions;
        j.onProgress = [&](double f, qint64 received, qint64 total) {
            // QCOMPARE returns from this lambda only, not from the test; a mismatch is still
            // recorded and fails the test, while the download goes on.
            QCOMPARE(total, qint64(3000000));
            QCOMPARE(f, double(received) / double(total));
            fractions << f;
        };
        const DownloadOutcome outcome = run(j);
        QVERIFY2(outcome.ok(), qPrintable(outcome.message));
        // The climbing path is first reduced to "evil.txt"; that name is taken, so the next free
        // one is used and the older file keeps its content.
        QCOMPARE(*outcome.path, m_target + "/evil (1).txt");
        QCOMPARE(contentOf(*outcome.path), pattern(3000000));
        QCOMPARE(contentOf(m_target + "/evil.txt"), QByteArray("mine"));
        QCOMPARE(filesUnder(m_target), (QStringList{"evil (1).txt", "evil.txt"})); // no ".tmp" left
        QVERIFY(!fractions.isEmpty());
        // The refresh may come after the outcome, so this waits for it. The check on pending
        // confirmations below does not wait, and so relies on the confirmation being settled by
        // the time the profile is refreshed.
        QTRY_COMPARE(m_profileRefreshes, 1);
        QCOMPARE(m_downloads->pendingConfirmations(), 0);
        QCOMPARE(inAppTitles(), QStringList{"Download Complete: evil (1).txt saved successfully · CODE-1"});
        QCOMPARE(m_downloads->activeDownloads(), 0);
    }

    void refusals_data() {
        QTest::addColumn<QJsonObject>("rule");
        QTest::addColumn<QString>("message");
        // 404, 403 and 410 become the service's own messages without a client error. Other
        // failures leave the message empty and hand over the client's error; its status is 0 when
        // the connection broke off, which is why "none" has to be -1.
        QTest::addColumn<int>("clientStatus"); // the client's own error passed on; -1: none
        QTest::newRow("404") << FakeCloud::rule("GET", "/f", 404) << DownloadService::kNotFound << -1;
        QTest::newRow("403") << FakeCloud::rule("GET", "/f", 403) << DownloadService::kForbidden << -1;
        QTest::newRow("410") << FakeCloud::rule("GET", "/f", 410) << DownloadService::kGone << -1;
        QTest::newRow("500 passed on")
            << FakeCloud::rule("GET", "/f", 500, QJsonObject{{"message", "down"}}) << "" << 500;
        QTest::newRow("cut off passed on")
            << FakeCloud::responding(FakeCloud::rule("GET", "/f", 200, {}, -1), "drop", true) << "" << 0;
    }
    void refusals() {
        QFETCH(QJsonObject, rule);
        QFETCH(QString, message);
        QFETCH(int, clientStatus);
        QVERIFY(m_cloud.expect(rule));
        const DownloadOutcome outcome = run(job("report.pdf", "/f", "CODE-2"));
        QVERIFY(!outcome.ok());
        QCOMPARE(outcome.message, message);
        QCOMPARE(outcome.clientError.has_value(), clientStatus >= 0);
        if (outcome.clientError) QCOMPARE(outcome.clientError->status(), clientStatus);
        QCOMPARE(filesUnder(m_target), QStringList()); // the partial file is gone
        QVERIFY(m_inApp->items().isEmpty());           // neither announced nor confirmed
    }

    void cancelStopsAndCleansUp() {
        // Forty chunks of 100,000 bytes with a delay keep the transfer running long enough for the
        // cancel to land in the middle of it.
        QVERIFY(m_cloud.expect(FakeCloud::responding(
            FakeCloud::responding(
                FakeCloud::responding(FakeCloud::rule("GET", "/slow", 200), "bytes", 4000000), "chunk",
                100000),
            "chunkDelay", 0.05)));
        std::optional<DownloadOutcome> outcome;
        DownloadJob j = job("big.bin", "/slow");
        bool cancelled = false;
        j.onProgress = [&](double, qint64, qint64) {
            // cancelAll() is called from inside the progress callback, so the service must cope
            // with being cancelled while it is reporting. The flag keeps a later report from
            // cancelling again.
            if (!cancelled) {
                cancelled = true;
                m_downloads->cancelAll();
            }
        };
        m_downloads->download(j, [&](DownloadOutcome o) { outcome = o; });
        QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), 20000);
        QVERIFY(outcome->cancelled());
        QCOMPARE(filesUnder(m_target), QStringList());
    }

    // The application's own bundles are unpacked; anything else stays as it came.
    void bundles_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("autoExtract");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("folderReturned");
        QTest::newRow("own bundle") << "Lumaro_photos.zip" << true << QStringList{"a.jpg", "sub/b.jpg"}
                                    << true;
        QTest::newRow("extraction off")
            << "Lumaro_photos.zip" << false << QStringList{"Lumaro_photos.zip"} << false;
        QTest::newRow("someone else's zip") << "photos.zip" << true << QStringList{"photos.zip"} << false;
    }
    // The same archive is served in every row, so the file name and the extraction flag alone
    // decide the result. After unpacking, the outcome's path is the target folder itself and the
    // zip is gone from it; otherwise the path is that of the zip.
    void bundles() {
        QFETCH(QString, fileName);
        QFETCH(bool, autoExtract);
        QFETCH(QStringList, files);
        QFETCH(bool, folderReturned);
        // The archive is built outside the target folder so that it does not appear in the
        // listing. The "sub/" entry is a bare directory, listed after a file inside it, and must
        // neither fail nor count as a file.
        const QString zip =
            makeZip(m_dir.filePath(QString("bundle%1.zip").arg(m_case)),
                    {entry("a.jpg", "A"), entry("sub/b.jpg", "B"), QJsonObject{{"name", "sub/"}}});
        QVERIFY(!zip.isEmpty());
        QVERIFY(m_cloud.expect(FakeCloud::responding(FakeCloud::rule("GET", "/z", 200), "file", zip)));
        DownloadJob j = job(fileName, "/z");
        j.autoExtract = autoExtract;
        const DownloadOutcome outcome = run(j);
        QVERIFY(outcome.ok());
        QCOMPARE(*outcome.path, folderReturned ? m_target : m_target + "/" + fileName);
        QCOMPARE(filesUnder(m_target), files);
        if (folderReturned) QCOMPARE(contentOf(m_target + "/sub/b.jpg"), QByteArray("B"));
    }

    // Hostile archives: what is refused is never written, and nothing lands outside the folder.
    void hostileBundles_data() {
        QTest::addColumn<QJsonArray>("entries");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QStringList>("written");
        const int unpacked = int(BundleResult::Outcome::unpacked);
        const int kept = int(BundleResult::Outcome::keptZipped);
        const int failed = int(BundleResult::Outcome::failed);
        // A refused entry does not spoil the rest: the climbing ones are dropped with either kind
        // of slash, also when the climb starts inside a folder, and "ok.txt" is still written.
        QTest::newRow("zip-slip") << QJsonArray{entry("../outside.txt", "x"), entry("..\\outside2.txt", "x"),
                                                entry("a/../../outside3.txt", "x"), entry("ok.txt", "ok")}
                                  << unpacked << QStringList{"ok.txt"};
        QTest::newRow("absolute paths")
            << QJsonArray{entry("/tmp/abs.txt", "x"), entry("\\abs2.txt", "x"),
                          entry("C:\\Windows\\win.ini", "x"), entry("ok.txt", "ok")}
            << unpacked << QStringList{"ok.txt"};
        // The link entry is not created, so "link/passwd" ends up in an ordinary folder named
        // "link" inside the target instead of in /etc.
        QTest::newRow("symbolic link")
            << QJsonArray{QJsonObject{{"name", "link"}, {"symlink", "/etc"}}, entry("link/passwd", "x")}
            << unpacked << QStringList{"link/passwd"};
        QTest::newRow("names cleaned") << QJsonArray{entry("./dir/con.txt", "x"), entry("dir/a:b.txt", "y")}
                                       << unpacked << QStringList{"dir/_con.txt", "dir/a_b.txt"};
        // The entry really holds 10 bytes, so it is the declared size that gets it skipped, and
        // the other entry is still unpacked.
        QTest::newRow("600 MiB entry skipped")
            << QJsonArray{QJsonObject{{"name", "huge.bin"}, {"size", 10}, {"declare", 600 * 1024 * 1024}},
                          entry("ok.txt", "ok")}
            << unpacked << QStringList{"ok.txt"};
        // Six entries of 400 MiB declare 2400 MiB together, above the 2048 MiB limit. The whole
        // archive is then refused before anything is written, including the harmless first entry.
        QTest::newRow("declares over 2 GiB")
            << QJsonArray{entry("ok.txt", "ok"),
                          QJsonObject{{"name", "a.bin"}, {"size", 10}, {"declare", 400 * 1024 * 1024}},
                          QJsonObject{{"name", "b.bin"}, {"size", 10}, {"declare", 400 * 1024 * 1024}},
                          QJsonObject{{"name", "c.bin"}, {"size", 10}, {"declare", 400 * 1024 * 1024}},
                          QJsonObject{{"name", "d.bin"}, {"size", 10}, {"declare", 400 * 1024 * 1024}},
                          QJsonObject{{"name", "e.bin"}, {"size", 10}, {"declare", 400 * 1024 * 1024}},
                          QJsonObject{{"name", "f.bin"}, {"size", 10}, {"declare", 400 * 1024 * 1024}}}
            << kept << QStringList{};
        QJsonArray many;
        // The loop includes 10000, which makes 10,001 entries, one over the limit.
        for (int i = 0; i <= 10000; ++i)
            many.append(entry(QString("f%1.txt").arg(i), ""));
        QTest::newRow("more than 10,000 entries") << many << kept << QStringList{};
        // The entry declares 100 bytes but unpacks to 5,000,000, which shows only while it is
        // being read. "ok.txt" comes first in the archive, yet no file from it may remain after
        // the failure.
        QTest::newRow("bomb lying about its size")
            << QJsonArray{entry("ok.txt", "ok"),
                          QJsonObject{{"name", "bomb.bin"}, {"size", 5000000}, {"declare", 100}}}
            << failed << QStringList{};
    }
    void hostileBundles() {
        QFETCH(QJsonArray, entries);
        QFETCH(int, outcome);
        QFETCH(QStringList, written);
        // The parent of the target folder, where a single "../" would land.
        const QString root = m_dir.filePath(QString("case%1/downloads").arg(m_case));
        QVERIFY(QDir().mkpath(m_target));
        const QString zip = makeZip(m_target + "/Lumaro_x.zip", entries);
        QVERIFY(!zip.isEmpty());
        const BundleResult result = unpackBundle(zip, m_target);
        QCOMPARE(int(result.outcome), outcome);
        QStringList expected = written;
        // A successful unpacking removes the zip, so it is expected in the listing only for the
        // other two outcomes.
        if (result.outcome != BundleResult::Outcome::unpacked) expected << "Lumaro_x.zip"; // left as it came
        expected.sort();
        QCOMPARE(filesUnder(m_target), expected);
        // Nothing beside the folder, and the absolute names were not written either.
        QCOMPARE(filesUnder(root), [&] {
            QStringList all;
            for (const QString& f : expected)
                all << "Lumaro/" + f;
            return all;
        }());
        QVERIFY(!QFile::exists("/tmp/abs.txt"));
        QVERIFY(!QFileInfo(m_target + "/link").isSymLink());
    }

    // A link already in the folder neither carries an entry out of it nor is replaced: a link
    // on the way skips the entry, a link at its name makes it take the next free name.
    void linkInTheFolderIsNotFollowed() {
        const QString outside = m_dir.filePath(QString("case%1/outside").arg(m_case));
        QVERIFY(QDir().mkpath(outside));
        QVERIFY(QDir().mkpath(m_target));
        // The first link leads to a real folder, the second to a file that does not exist. Writing
        // through the second would create "victim.txt" outside, which the listing of that folder
        // would reveal.
        QVERIFY(QFile::link(outside, m_target + "/sub"));
        QVERIFY(QFile::link(outside + "/victim.txt", m_target + "/top.txt"));
        const QString zip =
            makeZip(m_target + "/Lumaro_y.zip",
                    {entry("sub/evil.txt", "x"), entry("top.txt", "replaced"), entry("fine.txt", "f")});
        const BundleResult result = unpackBundle(zip, m_target);
        QCOMPARE(result.outcome, BundleResult::Outcome::unpacked);
        QCOMPARE(filesUnder(outside), QStringList());
        // The names come in archive order, not sorted, and carry the name actually used.
        // "sub/evil.txt" is missing here and is the one entry counted as skipped.
        QCOMPARE(result.written, (QStringList{"top (1).txt", "fine.txt"}));
        QCOMPARE(contentOf(m_target + "/top (1).txt"), QByteArray("replaced"));
        QVERIFY(QFileInfo(m_target + "/top.txt").isSymLink()); // left alone, its target not created
        QCOMPARE(result.skipped.size(), 1);
    }

    // A link planted at the partial file's name is neither followed nor removed: the client will
    // not open it, and the service picks a name whose ".tmp" is free.
    void danglingTmpLinkIsNotFollowed() {
        const QString outside = m_dir.filePath(QString("case%1/outside.bin").arg(m_case));
        QVERIFY(QDir().mkpath(m_target));
        // The link's target does not exist, so a plain open for writing would create the file
        // outside the folder.
        QVERIFY(QFile::link(outside, m_target + "/report.pdf.tmp"));

        // First the client on its own, given the exact path to save to. No rule is set for this
        // address, as the refusal has to come before any request, and its message must name the
        // file.
        CloudHttpClient client({});
        CloudRequest request;
        request.path = m_cloud.url("/never-asked");
        request.savePath = m_target + "/report.pdf";
        std::optional<CloudResult> refused;
        client.dispatch(request, [&](CloudResult r) { refused = std::move(r); });
        QTRY_VERIFY(refused.has_value());
        QVERIFY(!refused->ok());
        QVERIFY2(refused->error->message.contains("report.pdf"), qPrintable(refused->error->message));

        QVERIFY(m_cloud.expect(FakeCloud::responding(FakeCloud::rule("GET", "/f", 200), "bytes", 5000)));
        const DownloadOutcome outcome = run(job("report.pdf", "/f"));
        QVERIFY2(outcome.ok(), qPrintable(outcome.message));
        // "report.pdf" itself is free, but its ".tmp" name is occupied by the link, so the service
        // moves on to a name for which both are free.
        QCOMPARE(*outcome.path, m_target + "/report (1).pdf");
        QCOMPARE(contentOf(*outcome.path), pattern(5000));

        QVERIFY(QFileInfo(m_target + "/report.pdf.tmp").isSymLink());
        // QFileInfo::exists follows links, so it says nothing about a dangling one; that is why
        // the link is checked with isSymLink() and its target separately.
        QVERIFY(!QFileInfo::exists(outside));
        QVERIFY(!QFileInfo::exists(m_target + "/report.pdf"));
    }

    // The name fits an own bundle but the content is no archive. Unpacking must report a failure
    // and leave the file where it is, so that the user keeps what was downloaded.
    void notAZip() {
        QVERIFY(QDir().mkpath(m_target));
        QFile f(m_target + "/Lumaro_broken.zip");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(pattern(5000));
        f.close();
        const BundleResult result = unpackBundle(f.fileName(), m_target);
        QCOMPARE(result.outcome, BundleResult::Outcome::failed);
        QCOMPARE(filesUnder(m_target), QStringList{"Lumaro_broken.zip"});
    }
};

// The guiless main creates a QCoreApplication, which supplies the event loop for network replies
// and timers without needing a display. The moc file has to be included below because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestDownloadService)
#include "tst_download_service.moc"
