// The download watcher against the fake cloud service, with its watch list in a real preference
// file and its notices going through the real notification service.
#include "core/cloud/api_service.h"
#include "core/cloud/download_watcher_service.h"
#include "core/notify/notification_service.h"
#include "core/notify/notifications_notifier.h"
#include "core/storage/preference_store.h"
#include "core/storage/secure_store.h"
#include "fake_cloud.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace lumaro;
using lumaro::test::FakeCloud;

namespace {

// Fixed moment handed to the watcher as its clock and used as the base for the timestamps in the
// test data. Ages and expiry times are offsets from it, so the outcome does not depend on when the
// tests run.
const QDateTime kNow(QDate(2025, 6, 1), QTime(12, 0));

// A local time comes out without a zone suffix, a UTC one with a trailing Z. The big poll test
// uses both: F expires at a local time, G at a UTC one.
QString iso(const QDateTime& t) {
    return t.toString(Qt::ISODateWithMs);
}
// An empty name leaves the fileName key out instead of storing an empty string; entry J uses this
// to get the generic "File" in its notice.
QJsonObject watched(const QString& code, const QString& fileName, int lastCount = 0, int ageDays = 1) {
    QJsonObject e{{"code", code}, {"addedAt", iso(kNow.addDays(-ageDays))}, {"lastDownloadCount", lastCount}};
    if (!fileName.isEmpty()) e.insert("fileName", fileName);
    return e;
}
// Keys in more are inserted last, so one that repeats a base key such as downloadCount would
// replace it.
QJsonObject status(const QString& code, int count, const QString& state, const QJsonObject& more = {}) {
    QJsonObject s{{"code", code}, {"downloadCount", count}, {"status", state}};
    for (auto it = more.begin(); it != more.end(); ++it)
        s.insert(it.key(), it.value());
    return s;
}
// Pairs an answer with the codes the request body has to carry, so each expectation also states
// which entries should still be on the watch list at that poll.
QJsonObject check(const QJsonArray& codes, const QJsonArray& transfers, int status = 200) {
    QJsonObject r = FakeCloud::rule("POST", "/api/transfer/check-downloads", status,
                                    QJsonObject{{"transfers", transfers}});
    r.insert("require", QJsonObject{{"json", QJsonObject{{"codes", codes}}}});
    return r;
}

} // namespace

// The fake cloud and the temporary folder serve the whole run, while init() rebuilds the stores,
// the API service and the watcher for each test. Members are declared in order of dependence:
// destruction runs in reverse, so the watcher goes before the preferences and the API service it
// was built on.
class TestDownloadWatcher : public QObject {
    Q_OBJECT
private:
    FakeCloud m_cloud;
    QTemporaryDir m_dir;
    // Kept across makeWatcher() calls within one test, which is what lets a second watcher find
    // the list the first one left.
    QString m_prefsPath;
    std::unique_ptr<FileSecureStore> m_secrets;
    std::unique_ptr<PreferenceStore> m_prefs;
    std::unique_ptr<NotificationsNotifier> m_inApp;
    std::unique_ptr<NotificationService> m_notifications;
    std::unique_ptr<ApiService> m_api;
    std::unique_ptr<DownloadWatcherService> m_watcher;
    // The isOnWifi callback reads this at the time of the call, so a test can change it after the
    // watcher exists.
    bool m_onWifi = true;
    int m_case = 0;

    // Builds everything that rests on the preference file; a second call within a test stands for
    // a restart. m_api is not rebuilt here and must exist already, because its client is handed to
    // the watcher at the end.
    void makeWatcher() {
        // The old watcher was constructed on *m_prefs, which the next line destroys, so it has to
        // go first.
        m_watcher.reset();
        m_prefs = std::make_unique<PreferenceStore>(m_prefsPath);
        m_inApp = std::make_unique<NotificationsNotifier>(*m_prefs);
        // The in-app notifier is the only source filled in, so a notice can be read back from
        // m_inApp->items().
        m_notifications =
            std::make_unique<NotificationService>(nullptr, NotificationSources{{}, {}, m_inApp.get(), {}});
        DownloadWatcherOptions options;
        options.now = [] { return kNow; };
        options.isOnWifi = [this] { return m_onWifi; };
        options.notify = [this](const QString& title, const QString& body, AppNotification::Type type) {
            m_notifications->showNotification(title, body, type);
        };
        m_watcher = std::make_unique<DownloadWatcherService>(*m_prefs, options);
        m_watcher->setHttpClient(m_api->client());
    }
    // Writes the preference directly, bypassing the watcher, so a test can plant entries the
    // watcher would not have made itself, such as old ones or ones that are not objects.
    void setList(const QJsonArray& list) {
        m_prefs->setString("download_watch_list",
                           QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact)));
    }
    // A missing key and unparsable text both come back as an empty array. Tests that must tell
    // these apart compare the raw string instead.
    QJsonArray storedList() const {
        return QJsonDocument::fromJson(m_prefs->getString("download_watch_list").value_or("[]").toUtf8())
            .array();
    }
    QStringList notices() const {
        QStringList out;
        for (const AppNotification& n : m_inApp->items())
            out.prepend(n.title + " | " + n.subtitle); // the list is newest first
        return out;
    }
    // The spy exists before _poll() runs, so a poll that finishes within the call is seen by
    // count(); wait() alone would miss it, since it waits for a further signal.
    bool poll() {
        QSignalSpy finished(m_watcher.get(), &DownloadWatcherService::pollFinished);
        m_watcher->_poll();
        return finished.count() == 1 || finished.wait(20000);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_cloud.start()); }

    // The order matters: the API service is built on the secure store, and makeWatcher() needs the
    // API service. Numbered file names keep one test's list out of the next, as the folder is
    // shared.
    void init() {
        QVERIFY(m_cloud.reset());
        ++m_case;
        m_prefsPath = m_dir.filePath(QString("prefs%1.json").arg(m_case));
        m_secrets = std::make_unique<FileSecureStore>(m_dir.filePath(QString("secrets%1.json").arg(m_case)));
        m_api = std::make_unique<ApiService>(*m_secrets);
        m_onWifi = true;
        makeWatcher();
    }
    // Runs after each test, so a problem the fake has recorded fails that test even if its own
    // checks passed.
    void cleanup() {
        const QStringList problems = m_cloud.problems();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        m_watcher.reset();
    }

    void remainingText_data() {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("95 minutes") << 95 * 60 << "1h 35m";
        // 40 * 60 + 59 is 2459 seconds: the odd 59 seconds are cut off, not rounded up to 41
        // minutes. The hour form begins at exactly 3600 and still shows its zero minutes.
        QTest::newRow("40 minutes") << 40 * 60 + 59 << "40 min";
        QTest::newRow("one hour") << 3600 << "1h 0m";
        QTest::newRow("just under") << 3599 << "59 min";
    }
    void remainingText() {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(DownloadWatcherService::remainingText(seconds), text);
    }

    // One poll over every kind of answer.
    void pollAnnouncesAndKeepsTheList() {
        // E gets no status in the answer and should vanish without a notice. B and C start at
        // count 1, so an answered count of 2 is a new download; the bare string at the end must
        // not upset the poll.
        setList({watched("OLD", "old.pdf", 0, 31), watched("B", "b.pdf", 1), watched("C", "c.pdf", 1),
                 watched("D", "d.pdf"), watched("E", "e.pdf"), watched("F", "f.pdf"), watched("G", "g.pdf"),
                 watched("H", "h.pdf"), watched("I", "i.pdf"), watched("J", ""), watched("K", "k.pdf", 0, 30),
                 QJsonValue("not an entry")});
        // B is downloaded and expired at once, in upper case: only the download is announced, and
        // the entry goes. C has an empty device name, which reads as "the recipient". K is dropped
        // after its download because it burns, though still active. H, 130 minutes from expiry,
        // gets no warning, while F at 95 does.
        const QJsonArray answer{
            status("B", 2, "EXPIRED", {{"downloaderDevice", "Pixel"}}),
            status("C", 2, "active", {{"downloaderDevice", ""}}),
            status("D", 0, "burned"),
            status("F", 0, "active", {{"expiresAt", iso(kNow.addSecs(95 * 60))}}),
            status("G", 0, "active", {{"expiresAt", iso(kNow.addSecs(40 * 60).toUTC())}}),
            status("H", 0, "active", {{"expiresAt", iso(kNow.addSecs(130 * 60))}}),
            status("I", 0, "cancelled"),
            status("J", 0, "expired"),
            status("K", 3, "active", {{"burnAfterDownload", true}}),
            QJsonValue(5),
        };
        // The entry 31 days old is dropped without asking; the one 30 days old is still watched.
        const QJsonArray codes{"B", "C", "D", "E", "F", "G", "H", "I", "J", "K"};
        // The second rule is for the second poll, which must ask only for the four entries kept.
        // Its answer still mentions the others, and they must not be announced again.
        QVERIFY(m_cloud.expect(QJsonArray{check(codes, answer), check({"C", "F", "G", "H"}, answer)}));
        QVERIFY(poll());
        // Expiry warnings come after the download and ending notices, not in answer order: F and G
        // precede I, J and K in the answer but follow them here.
        QCOMPARE(notices(),
                 (QStringList{
                     "File Downloaded ✓ | b.pdf was downloaded by Pixel.",
                     "File Downloaded ✓ | c.pdf was downloaded by the recipient.",
                     "Transfer burned | d.pdf was burned and is no longer available.",
                     "Transfer cancelled | i.pdf was cancelled and is no longer available.",
                     "Transfer expired | File has expired and is no longer available.",
                     "File Downloaded ✓ | k.pdf was downloaded by the recipient.",
                     "Transfer expiring soon | f.pdf expires in 1h 35m — share the code before it’s gone.",
                     "Transfer expiring soon | g.pdf expires in 40 min — share the code before it’s gone.",
                 }));
        const QJsonArray kept = storedList();
        QStringList keptCodes;
        for (const auto& e : kept)
            keptCodes << e.toObject().value("code").toString();
        QCOMPARE(keptCodes, (QStringList{"C", "F", "G", "H"}));
        // Raising the stored count from 1 to 2 is what keeps the second poll silent about C, whose
        // answer again says 2.
        QCOMPARE(kept.at(0).toObject().value("lastDownloadCount").toInt(), 2);
        QCOMPARE(m_watcher->notifiedCodes(), (QSet<QString>{"F", "G"}));

        // Each code is announced once per run; no download is announced twice.
        const int before = int(m_inApp->items().size());
        QVERIFY(poll());
        QCOMPARE(int(m_inApp->items().size()), before);
    }

    void expiryWarningsFollowTheirSwitch() {
        m_prefs->setBool("notif_transferExpiry", false);
        setList({watched("F", "f.pdf")});
        // 600 seconds is well inside the range that brings a warning in the big poll test, so the
        // silence here is due to the switch. The code is not marked as notified either.
        QVERIFY(m_cloud.expect(
            check({"F"}, {status("F", 0, "active", {{"expiresAt", iso(kNow.addSecs(600))}})})));
        QVERIFY(poll());
        QVERIFY(m_inApp->items().isEmpty());
        QVERIFY(m_watcher->notifiedCodes().isEmpty());
    }

    void allExpiredEntriesStopTheWatcher() {
        setList({watched("A", "a", 0, 31), watched("B", "b", 0, 45)});
        m_watcher->didChangeAppLifecycleState(DownloadWatcherService::AppLifecycleState::resumed);
        // Created after the resumed call, so this relies on the poll finishing later, from the
        // event loop.
        QSignalSpy finished(m_watcher.get(), &DownloadWatcherService::pollFinished);
        QVERIFY(finished.wait(5000));
        // The raw text is compared because storedList() would also be empty if the key had never
        // been written.
        QCOMPARE(m_prefs->getString("download_watch_list"), std::optional<QString>("[]"));
        QVERIFY(!m_watcher->isTimerRunning());
        QCOMPARE(m_cloud.count("/api/transfer/check-downloads"), 0);
    }

    void resumedWithAnEmptyListStaysIdle() {
        m_watcher->didChangeAppLifecycleState(DownloadWatcherService::AppLifecycleState::resumed);
        m_watcher->didChangeAppLifecycleState(DownloadWatcherService::AppLifecycleState::paused);
        // Gives the event loop time to run anything the two calls may have queued before the timer
        // is checked.
        QTest::qWait(100);
        QVERIFY(!m_watcher->isTimerRunning());
    }

    // Service failures from the third in a row double the period up to 30 minutes; network
    // failures are not counted; one answer brings it back to 120 s.
    void backoff() {
        setList({watched("A", "a.pdf")});
        const QJsonObject ok = check({"A"}, {status("A", 0, "active")});
        QVERIFY(m_cloud.expect(QJsonArray{ok}));
        m_watcher->didChangeAppLifecycleState(DownloadWatcherService::AppLifecycleState::resumed);
        QSignalSpy finished(m_watcher.get(), &DownloadWatcherService::pollFinished);
        QVERIFY(finished.wait(10000));
        QVERIFY(m_watcher->isTimerRunning());
        QCOMPARE(m_watcher->intervalMs(), 120000);

        QVERIFY(m_cloud.expect(check({"A"}, {}, 500)));
        QVERIFY(m_cloud.expect(check({"A"}, {}, 500)));
        QList<int> intervals;
        // Failures one and two leave the period at 120000 ms; the doubling starts with the third.
        for (int i = 0; i < 2; ++i) {
            QVERIFY(poll());
            intervals << m_watcher->intervalMs();
        }
        QVERIFY(m_cloud.expect(FakeCloud::responding(
            FakeCloud::rule("POST", "/api/transfer/check-downloads", 200, {}, -1), "drop", true)));
        // No interval is recorded for this poll, so the list below holds the two 500 answers and
        // the six 503 answers, eight counted failures in all.
        QVERIFY(poll()); // offline: not counted
        QCOMPARE(m_watcher->consecutiveErrors(), 2);
        QVERIFY(m_cloud.reset());
        for (int i = 0; i < 6; ++i) {
            QVERIFY(m_cloud.expect(check({"A"}, {}, 503)));
            QVERIFY(poll());
            intervals << m_watcher->intervalMs();
        }
        // The third failure gives 2 x 120000 = 240000, then 480000 and 960000. The next doubling
        // would be 1920000, so it is held at 1800000, which is 30 minutes.
        QCOMPARE(intervals, (QList<int>{120000, 120000, 240000, 480000, 960000, 1800000, 1800000, 1800000}));
        QCOMPARE(m_watcher->consecutiveErrors(), 8);
        QCOMPARE(storedList().size(), 1); // failures leave the list alone

        QVERIFY(m_cloud.expect(ok));
        QVERIFY(poll());
        QCOMPARE(m_watcher->intervalMs(), 120000);
        QCOMPARE(m_watcher->consecutiveErrors(), 0);
        QVERIFY(m_watcher->isTimerRunning());
    }

    void waitsForWifi() {
        m_prefs->setBool("waitForWifi", true);
        setList({watched("A", "a.pdf")});
        m_onWifi = false;
        // A poll skipped for want of Wi-Fi still emits pollFinished, otherwise this would time
        // out.
        QVERIFY(poll()); // the fake fails the test on any request
        QCOMPARE(m_cloud.count("/api/transfer/check-downloads"), 0);
        m_onWifi = true;
        QVERIFY(m_cloud.expect(check({"A"}, {status("A", 0, "active")})));
        QVERIFY(poll());
    }

    // The list outlives the process; the warned-about codes do not.
    void listSurvivesARestart() {
        // C goes from 1 to 2 downloads and F is 30 minutes from expiry, so the first poll gives
        // one notice for each.
        setList({watched("C", "c.pdf", 1), watched("F", "f.pdf")});
        const QJsonArray answer{status("C", 2, "active"),
                                status("F", 0, "active", {{"expiresAt", iso(kNow.addSecs(30 * 60))}})};
        QVERIFY(m_cloud.expect(check({"C", "F"}, answer)));
        QVERIFY(poll());
        QCOMPARE(m_inApp->items().size(), 2);

        makeWatcher(); // a new process: the preference file read afresh
        // The same answer again: C now matches its saved count of 2 and stays quiet, while F is
        // warned about anew because the notified codes started empty. That makes three notices
        // instead of four.
        QVERIFY(m_cloud.expect(check({"C", "F"}, answer)));
        m_watcher->didChangeAppLifecycleState(DownloadWatcherService::AppLifecycleState::resumed);
        QSignalSpy finished(m_watcher.get(), &DownloadWatcherService::pollFinished);
        QVERIFY(finished.wait(10000));
        QCOMPARE(notices().size(), 3); // the in-app list is kept too
        QCOMPARE(notices().last(),
                 "Transfer expiring soon | f.pdf expires in 30 min — share the code before it’s gone.");
        QCOMPARE(storedList().at(0).toObject().value("lastDownloadCount").toInt(), 2);
    }

    void unreadableListCountsAsAFailure() {
        // The text is left as it was instead of being replaced by an empty list, and no rule is
        // set because no request is expected.
        m_prefs->setString("download_watch_list", "{not json");
        QVERIFY(poll());
        QCOMPARE(m_watcher->consecutiveErrors(), 1);
        QCOMPARE(m_prefs->getString("download_watch_list"), std::optional<QString>("{not json"));
    }
};

// Supplies a QCoreApplication, whose event loop the signal waits need, without requiring a
// display. The .moc include below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestDownloadWatcher)
#include "tst_download_watcher.moc"
