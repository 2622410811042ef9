/*
 * Drives the models and QML screens of the cloud receive flow against a scripted HTTP service. A
 * test queues rules on m_cloud, each with a method, a path and an answer, then opens a code and
 * waits for the view that the answer leads to. Time, connectivity, file revealing and the
 * computer's name reach the model through hooks set once in initTestCase, so a test steers or
 * reads them through plain variables. The store and the AppState last for the whole run, which is
 * why init resets shared parts before each test and cleanup turns the service's complaints into a
 * failure.
 */
#include "app/app_state.h"
#include "app/cloud/recipient_screen_model.h"
#include "app/cloud/transfer_code_model.h"
#include "app/items/qr_code_item.h"
#include "app/media/file_type_visuals.h"
#include "app/media/media_thumb_items.h"
#include "app/router/app_router.h"
#include "app/ui/fonts.h"
#include "core/i18n/translator_manager.h"
#include "core/storage/preference_store.h"
#include "core/util/core_resources.h"

#include "fake_cloud.h"
#include "qml_warning_guard.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Refers to the statically linked QML plugin by name; without such a reference the linker may drop
// it and the engine would not find the module.
Q_IMPORT_QML_PLUGIN(LumaroPlugin)

using namespace lumaro;
using test::FakeCloud;

namespace {

// Mobile data or Wi-Fi, as the test says.
class FakeMobileData : public MobileDataConnectivity {
public:
    using MobileDataConnectivity::MobileDataConnectivity;
    // Static, so a test can choose the network before the model creates its connectivity object.
    static inline bool s_mobileOnly = false;
    // The fakes belong to the parent they are made with. A QPointer turns null when its object is
    // deleted, so entries of earlier models can stay in the list and are skipped.
    static inline QList<QPointer<FakeMobileData>> s_made;
    bool mobileDataOnly() override { return s_mobileOnly; }
    // The value changes before the signals go out, so a slot that asks mobileDataOnly() in
    // response sees the new state. The signal is sent even if the value was the same.
    static void set(bool mobileOnly) {
        s_mobileOnly = mobileOnly;
        for (auto& f : s_made)
            if (f) Q_EMIT f->changed();
    }
};

// UTC with milliseconds and a trailing Z, so the text means the same moment whatever the time zone
// of the machine.
QString iso(const QDateTime& t) {
    return t.toUTC().toString(Qt::ISODateWithMs);
}

// A transfer as the service describes it. The sender's name is padded with spaces, and
// passwordProtectedDownload expects it trimmed. The expiry lies 3 hours and 5 seconds ahead; the
// extra seconds keep the countdown at 03:00 while a lookup runs.
QJsonObject transferJson(const QString& name, qint64 size, const QString& type, QJsonObject extra = {}) {
    QJsonObject t{{"fileName", name},
                  {"fileSize", size},
                  {"fileType", type},
                  {"senderName", "  Mira  "},
                  {"expiresAt", iso(QDateTime::currentDateTimeUtc().addSecs(3 * 3600 + 5))}};
    // insert replaces an existing key, so a caller can override the defaults above as well as add
    // fields.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        t.insert(it.key(), it.value());
    return t;
}

// A file that cannot be opened reads as empty, which makes a comparison with a non-empty pattern
// fail instead of stopping the test here.
QByteArray contentOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What fake_cloud.py sends for {"bytes": n}.
QByteArray pattern(int n) {
    QByteArray b;
    // The byte values 0 to 255 repeat: 3000 bytes are eleven full runs (2816 bytes) and 184 more.
    // A lost or shifted piece therefore shows up in a comparison of the contents.
    for (int i = 0; i < n; ++i)
        b.append(char(i % 256));
    return b;
}

} // namespace

// The recipient, transfer-code and room screens against the fake cloud service: each state of
// the recipient screen reached through real answers, downloads saved for real, and every view in
// English, German and Arabic without a QML warning.
class TestCloudScreens : public QObject {
    Q_OBJECT
    test::IsolatedHome m_home;
    FakeCloud m_cloud;
    // Both objects get this test object as their parent, so they live until the end of the run and
    // nothing deletes them by hand.
    PreferenceStore* m_store = nullptr;
    AppState* m_state = nullptr;
    QDateTime m_clockOffsetBase;
    // Seconds that the now hook adds to the real time. Raising it lets a countdown run out without
    // waiting.
    qint64 m_clockShift = 0;
    // Paths passed to the reveal hook, and paths passed to the open hook with "open:" in front, in
    // the order of the calls.
    QStringList m_revealed;
    QStringList m_shared;

    QString downloads() const { return m_home.path() + "/Downloads/Lumaro"; }

    // Does by hand what the QML engine does for an element: the property is set first, then
    // componentComplete is called. Queue the rule for the code before calling this, as the lookup
    // may start here.
    std::unique_ptr<RecipientScreenModel> screen(const QString& code) {
        auto model = std::make_unique<RecipientScreenModel>();
        model->setCode(code);
        model->componentComplete();
        return model;
    }
    // Any view other than loading counts, the error view included, so callers still have to check
    // which one came. Gives false after 15 seconds.
    bool settled(RecipientScreenModel& m) {
        return QTest::qWaitFor([&] { return m.view() != "loading"; }, 15000);
    }
    // QVERIFY returns only from this helper. If the rule is refused the test is marked as failed,
    // but its remaining lines still run.
    void expectTransfer(const QString& code, int status, const QJsonObject& body, int times = 1) {
        QVERIFY(m_cloud.expect(FakeCloud::rule("GET", "/api/transfer/" + code, status, body, times)));
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_cloud.start());
        // Qt Quick Controls fixes its style when the first QML that imports it loads, so the
        // choice has to come before any engine.
        QQuickStyle::setStyle("Basic");
        loadBundledFonts();
        initCoreResources();
        // A photo in the gallery under the same name as a transfer of the view test.
        QVERIFY(QDir().mkpath(m_home.path() + "/Pictures"));
        // The file name is in lower case while the transfers are called IMG_0042.JPG, so the
        // thumbnail check in the view test also relies on a match that ignores case.
        QImage photo(200, 200, QImage::Format_RGB32);
        photo.fill(QColor("#00A0FF"));
        QVERIFY(photo.save(m_home.path() + "/Pictures/img_0042.jpg", "JPEG"));
        m_store = new PreferenceStore(m_home.file("prefs.json"), this);
        m_store->setBool("sound_enabled", false);
        // Together with the computerName hook below this makes up "PC (Desk)", the device name
        // that the download rules require.
        m_store->setString("lumaro_device_name", "Desk");
        m_store->setBool("exp_showQrOnSend", true); // the transfer-code screen's QR panel
        m_state = new AppState(*m_store, this);
        // The models are built without being given a state, so the global one has to be in place
        // before the first of them.
        AppState::setGlobal(m_state);
        RecipientScreenHooks hooks;
        hooks.now = [this] { return QDateTime::currentDateTimeUtc().addSecs(m_clockShift); };
        // Each model gets its own fake. It is also noted in s_made, which is how
        // FakeMobileData::set reaches it later.
        hooks.connectivity = [](QObject* parent) {
            auto* f = new FakeMobileData(parent);
            FakeMobileData::s_made << f;
            return f;
        };
        // Recorded instead of carried out, so no file manager opens during a run and tests can
        // compare the paths.
        hooks.reveal = [this](const QString& path) { m_revealed << path; };
        hooks.open = [this](const QString& path) { m_revealed << "open:" + path; };
        hooks.computerName = [] { return QStringLiteral("PC"); };
        RecipientScreenModel::setHooks(hooks);
        // Keeps the shared text for clipboardSessionAndSharing and reports success without
        // involving the system.
        TransferCodeModel::setSharer([this](const QString& text) {
            m_shared << text;
            return true;
        });
    }
    void init() {
        // Runs before every data row as well as every plain test. Rules left over from a failed
        // test would otherwise answer the next one.
        QVERIFY(m_cloud.reset());
        m_clockShift = 0;
        m_revealed.clear();
        FakeMobileData::set(false);
        // The download notifier belongs to the shared AppState, so a finished or broken download
        // would still be there for the next model.
        m_state->download()->reset();
    }
    void cleanup() {
        // The complaints are read once, without waiting. A test whose last request may still be on
        // its way has to wait for it first, as passwordProtectedDownload does for the
        // confirmation.
        const QStringList problems = m_cloud.problems();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        qunsetenv("LUMARO_DEV_ROUTES");
    }

    void countdownAndFigureTexts_data() {
        // One table serves four functions. For the countdowns a is the seconds left; for eta a and
        // b are bytes received and total, and speed is in bytes per second.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<qint64>("a");
        QTest::addColumn<qint64>("b");
        QTest::addColumn<double>("speed");
        QTest::addColumn<QString>("expected");
        // 93784 seconds are 86400 + 2 × 3600 + 3 × 60 + 4.
        QTest::newRow("expiry 1d 2h 3m 4s") << "expiry" << qint64(93784) << qint64(0) << 0.0 << "1d 02:03:04";
        QTest::newRow("expiry under a day") << "expiry" << qint64(3599) << qint64(0) << 0.0 << "00:59:59";
        QTest::newRow("expiry over") << "expiry" << qint64(0) << qint64(0) << 0.0 << "Expired";
        // The test turns a negative value into an empty optional here, so this row covers a
        // missing expiry and not one that has passed.
        QTest::newRow("expiry unknown") << "expiry" << qint64(-1) << qint64(0) << 0.0 << "Unknown";
        // With days left the seconds are dropped: the 5 at the end does not show. Below a day they
        // come back, as the next row has it.
        QTest::newRow("unlock days") << "unlock" << qint64(2 * 86400 + 3 * 3600 + 4 * 60 + 5) << qint64(0)
                                     << 0.0 << "2d 3h 4m";
        QTest::newRow("unlock hours")
            << "unlock" << qint64(3600 + 2 * 60 + 3) << qint64(0) << 0.0 << "1h 2m 3s";
        QTest::newRow("unlock minutes") << "unlock" << qint64(59) << qint64(0) << 0.0 << "0m 59s";
        // Unlike for expiry, the negative number is passed on as it is and means that the unlock
        // time has gone by.
        QTest::newRow("unlock passed") << "unlock" << qint64(-1) << qint64(0) << 0.0 << "Available now";
        QTest::newRow("speed unknown") << "speed" << qint64(0) << qint64(0) << 0.0 << "–";
        // One byte per second below 1 MB/s. The unit is chosen before rounding, so 1023.999 shows
        // as 1024 KB/s and not as 1.0 MB/s.
        QTest::newRow("speed KB") << "speed" << qint64(0) << qint64(0) << 1048575.0 << "1024 KB/s";
        QTest::newRow("speed MB") << "speed" << qint64(0) << qint64(0) << 1572864.0 << "1.5 MB/s";
        // Without a total there is nothing to divide, so a dash stands in for the time although
        // bytes and speed are known.
        QTest::newRow("eta no total") << "eta" << qint64(10) << qint64(0) << 100.0 << "–";
        QTest::newRow("eta seconds") << "eta" << qint64(0) << qint64(5950) << 100.0
                                     << "1m"; // 59.5 s rounds to a minute
        // 5940 / 100 is 59.4 s, which rounds down and stays in seconds.
        QTest::newRow("eta seconds rounded") << "eta" << qint64(0) << qint64(5940) << 100.0 << "59s";
        // 61 s becomes two minutes: begun minutes count as whole ones.
        QTest::newRow("eta minutes up") << "eta" << qint64(0) << qint64(6100) << 100.0 << "2m";
        QTest::newRow("eta hours") << "eta" << qint64(0) << qint64(3 * 3600 + 7 * 60) << 1.0 << "3h 7m";
    }
    void countdownAndFigureTexts() {
        QFETCH(QString, kind);
        QFETCH(qint64, a);
        QFETCH(qint64, b);
        QFETCH(double, speed);
        QFETCH(QString, expected);
        // The texts are translated, and the locale is global to the process, so it is set here
        // instead of trusting what an earlier test left.
        TranslatorManager::instance().setLocale(QLocale("en"));
        QString got;
        if (kind == "expiry")
            got = RecipientScreenModel::expiryCountdownText(a < 0 ? std::nullopt : std::optional(a));
        if (kind == "unlock") got = RecipientScreenModel::unlockCountdownText(a);
        if (kind == "speed") got = RecipientScreenModel::speedText(speed);
        if (kind == "eta") got = RecipientScreenModel::etaText(a, b, speed);
        QCOMPARE(got, expected);
    }

    // Every way a code can fail picks its error view; an expired transfer keeps its details;
    // "Try Again" fetches again and can succeed.
    void lookupOutcomes_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("hasTransfer");
        // The reason is in capitals here and in lower case in the view test, and both must lead to
        // the same kind. Only this row sends the transfer along, which is what keeps its name and
        // size on display.
        QTest::newRow("expired") << 410
                                 << QJsonObject{{"error", "EXPIRED"},
                                                {"transfer", transferJson("a.pdf", 2048, "application/pdf")}}
                                 << "expired" << true;
        QTest::newRow("burned") << 410 << QJsonObject{{"error", "burned"}} << "burned" << false;
        QTest::newRow("cancelled") << 410 << QJsonObject{{"error", "cancelled"}} << "cancelled" << false;
        // A 410 without a reason cannot be told apart as expired, burned or cancelled, so it falls
        // back to notFound.
        QTest::newRow("gone otherwise") << 410 << QJsonObject{} << "notFound" << false;
        QTest::newRow("not found") << 404 << QJsonObject{{"error", "nope"}} << "notFound" << false;
        // A 423 normally leads to the scheduled view. Without an unlock time there is nothing to
        // count down to, hence the error.
        QTest::newRow("locked without time") << 423 << QJsonObject{{"code", "LOCKED"}} << "notFound" << false;
        QTest::newRow("server message") << 400 << QJsonObject{{"message", "Bad code"}} << "notFound" << false;
    }
    void lookupOutcomes() {
        QFETCH(int, status);
        QFETCH(QJsonObject, body);
        QFETCH(QString, kind);
        QFETCH(bool, hasTransfer);
        // Queued before the model exists, so that the answer is ready whenever the lookup goes
        // out.
        expectTransfer("ERR-1", status, body);
        auto m = screen("ERR-1");
        QVERIFY(settled(*m));
        QCOMPARE(m->view(), QString("error"));
        QCOMPARE(m->errorKind(), kind);
        // The error view's looks for the kind: its own title and text, and its tone.
        const QString word = kind == "notFound" ? "NotFound" : kind.left(1).toUpper() + kind.mid(1);
        const QVariantMap looks = m->errorLooks();
        // The keys follow from the kind: burned gives cloudBurnedTitle and cloudBurnedText.
        QCOMPARE(looks.value("titleKey").toString(), "cloud" + word + "Title");
        QCOMPARE(looks.value("textKey").toString(), "cloud" + word + "Text");
        QCOMPARE(looks.value("tone").toString(), kind == "burned"      ? "danger"
                                                 : kind == "cancelled" ? "amber"
                                                                       : "neutral");
        QCOMPARE(m->hasTransfer(), hasTransfer);
        if (hasTransfer) {
            QCOMPARE(m->fileName(), QString("a.pdf"));
            // 2048 bytes divided by 1024, with one decimal.
            QCOMPARE(m->sizeText(), QString("2.0 KB"));
        }
        if (kind == "notFound") {
            expectTransfer(
                "ERR-1", 200,
                QJsonObject{{"success", true}, {"transfer", transferJson("b.png", 10, "image/png")}});
            m->retry();
            // Checked before the event loop runs again: the answer cannot have been handled yet,
            // so the flag must still be up. It has to be down once the new view is there.
            QVERIFY(m->retrying());
            QTRY_COMPARE(m->view(), QString("normal"));
            QVERIFY(!m->retrying());
            QCOMPARE(m->fileName(), QString("b.png"));
        }
    }

    void unreachableServiceSaysSo() {
        // Points the service address at port 1 of this machine, where nothing is expected to
        // answer. It is set before the second AppState is made, and that one is global while the
        // model does its lookup.
        qputenv("LUMARO_CLOUD_API_URL", "https://127.0.0.1:1");
        AppState* other = new AppState(*m_store, this);
        AppState::setGlobal(other);
        auto m = screen("NET-1");
        // Connected after the model has started, which is early enough because a network failure
        // is delivered through the event loop that settled() runs.
        QSignalSpy messages(m.get(), &RecipientScreenModel::message);
        QVERIFY(settled(*m));
        // State and address are put back ahead of the comparisons, since a failing QCOMPARE
        // returns at once and would leave later tests with the unreachable service.
        AppState::setGlobal(m_state);
        qputenv("LUMARO_CLOUD_API_URL", m_cloud.baseUrl().toUtf8());
        QCOMPARE(m->view(), QString("error"));
        // The view is the same as for an unknown code; only the message tells the user that the
        // network is the cause.
        QCOMPARE(m->errorKind(), QString("notFound"));
        QVERIFY(!messages.isEmpty());
        QCOMPARE(messages.first().first().toString(),
                 QString("No internet connection. Please check your network and try again."));
    }

    // A 423 with an unlock time a minute ahead counts down; once the clock passes it, the transfer
    // is fetched again and shown. The reminder is stored and withdrawn.
    void scheduledTransferUnlocks() {
        const QDateTime unlock = QDateTime::currentDateTimeUtc().addSecs(60);
        expectTransfer("SCHED-1", 423, QJsonObject{{"code", "LOCKED"}, {"unlockTime", iso(unlock)}});
        auto m = screen("SCHED-1");
        QVERIFY(settled(*m));
        QCOMPARE(m->view(), QString("scheduled"));
        // The unlock time is 60 seconds ahead, and a second may tick away during the lookup, so
        // both texts are right.
        QVERIFY(m->unlockCountdownText() == "1m 0s" || m->unlockCountdownText() == "0m 59s");
        const QString english = m->unlockTimeText();
        // Built from the local time of the machine that runs the test, so the check holds in any
        // time zone.
        QCOMPARE(english, QLocale("en").toString(unlock.toLocalTime(), "h:mm a · MMM d"));
        // In the app's language, whatever the system's is.
        TranslatorManager::instance().setLocale(QLocale("ar"));
        QCOMPARE(m->unlockTimeText(), QLocale("ar").toString(unlock.toLocalTime(), "h:mm a · MMM d"));
        // Makes sure that the two languages really differ; otherwise the comparison above would
        // prove nothing about the switch.
        QVERIFY(m->unlockTimeText() != english);
        TranslatorManager::instance().setLocale(QLocale("en"));

        QSignalSpy messages(m.get(), &RecipientScreenModel::message);
        m->toggleNotifyMe();
        QVERIFY(m->notifyMe());
        QCOMPARE(m_store->getBool("notify_SCHED-1"), std::optional<bool>(true));
        m->toggleNotifyMe();
        QVERIFY(!m->notifyMe());
        // Withdrawing the reminder stores false under the key of this code and does not remove the
        // entry, so the result is a value and not an empty optional.
        QCOMPARE(m_store->getBool("notify_SCHED-1"), std::optional<bool>(false));
        // One message for switching on and one for switching off.
        QCOMPARE(messages.size(), 2);

        expectTransfer(
            "SCHED-1", 200,
            QJsonObject{{"success", true}, {"transfer", transferJson("late.mp4", 5, "video/mp4")}});
        // One second past the unlock time. The test makes no further call on the model, so it has
        // to notice the new time and fetch again by itself. The answer is queued before the shift,
        // as the lookup can follow at any moment.
        m_clockShift = 61;
        QTRY_COMPARE_WITH_TIMEOUT(m->view(), QString("normal"), 5000);
        QCOMPARE(m->fileName(), QString("late.mp4"));
    }

    // A password-protected transfer: the wrong password is refused with the service's 403, the
    // right one downloads; the record lands in the cloud history and the file is shown.
    void passwordProtectedDownload() {
        expectTransfer("PASS-1", 200,
                       QJsonObject{{"success", true},
                                   {"transfer", transferJson("secret.txt", 3000, "text/plain",
                                                             {{"hasPassword", true}})}});
        // The hasPassword field alone makes this transfer locked; the lookup itself succeeds and
        // shows the normal view.
        auto m = screen("PASS-1");
        QVERIFY(settled(*m));
        QCOMPARE(m->view(), QString("normal"));
        QVERIFY(m->locked());
        QCOMPARE(m->senderName(), QString("Mira"));
        QVERIFY(m->expiryText().startsWith("03:0"));

        QSignalSpy asked(m.get(), &RecipientScreenModel::passwordRequested);
        QSignalSpy messages(m.get(), &RecipientScreenModel::message);
        // On a locked transfer this only asks for the password. Nothing is requested from the
        // service until submitPassword is called.
        m->startDownload();
        QCOMPARE(asked.size(), 1);
        QVERIFY(!m->downloading());

        QJsonObject wrong = FakeCloud::rule("POST", "/api/transfer/PASS-1/download", 403,
                                            QJsonObject{{"error", "forbidden"}});
        // The rule also demands this content in the request. The password is submitted below with
        // spaces around it, so meeting the rule means that they were trimmed.
        wrong.insert("require",
                     QJsonObject{{"json", QJsonObject{{"password", "nope"}, {"deviceName", "PC (Desk)"}}}});
        QVERIFY(m_cloud.expect(wrong));
        m->submitPassword("  nope ");
        // A refusal ends the attempt but not the model: the same object takes the second password
        // below.
        QTRY_COMPARE(messages.size(), 1);
        QCOMPARE(messages.first().first().toString(), QString("Incorrect password. Please try again."));
        QVERIFY(!m->downloading() && !m->done());

        QJsonObject right = FakeCloud::rule("POST", "/api/transfer/PASS-1/download", 200,
                                            QJsonObject{{"downloadUrl", m_cloud.url("/files/secret")},
                                                        {"fileName", "secret.txt"},
                                                        {"downloadToken", "tok"}});
        right.insert("require", QJsonObject{{"json", QJsonObject{{"password", "open sesame"}}}});
        // The three requests of a whole download in their order: the password is exchanged for an
        // address, the file is fetched from it, and the service is told that it arrived.
        QVERIFY(m_cloud.expect(QJsonArray{
            right, FakeCloud::responding(FakeCloud::rule("GET", "/files/secret", 200), "bytes", 3000),
            FakeCloud::rule("POST", "/api/transfer/PASS-1/confirm-download", 200,
                            QJsonObject{{"success", true}})}));
        // The history belongs to the shared AppState and may hold records of earlier tests, so the
        // check is for one more and not for a fixed count.
        const int before = m_state->history()->state().items.size();
        m->submitPassword("open sesame");
        QTRY_VERIFY_WITH_TIMEOUT(m->done(), 15000);
        QCOMPARE(contentOf(downloads() + "/secret.txt"), pattern(3000));
        QCOMPARE(m->savedPath(), downloads() + "/secret.txt");
        // Compares the whole list: the file is revealed exactly once and not opened, as that would
        // add an "open:" entry.
        QCOMPARE(m_revealed, QStringList{downloads() + "/secret.txt"});
        // Waits, because the record may follow shortly after the model reports done. The newest
        // record comes first in the list.
        QTRY_COMPARE(m_state->history()->state().items.size(), before + 1);
        QCOMPARE(m_state->history()->state().items.first().fileName, QString("secret.txt"));
        QCOMPARE(m_state->history()->state().items.first().transferCodeText(), QString("PASS-1"));
        // For text/plain the record carries the second half of the type in capitals, not the
        // file's extension.
        QCOMPARE(m_state->history()->state().items.first().fileType, QString("PLAIN"));
        QTRY_VERIFY(m_cloud.problems().isEmpty()); // the confirmation arrived
    }

    // Three files of 10, 20 and 70 bytes: progress reaches 10 % after the first and 30 % after
    // the second; all three are saved and the transfer is confirmed once.
    void multiFileDownload() {
        expectTransfer("MULTI-1", 200,
                       QJsonObject{{"success", true}, {"transfer", transferJson("3 files", 100, "")}});
        auto m = screen("MULTI-1");
        QVERIFY(settled(*m));
        // An empty type from the service is shown as FILE.
        QCOMPARE(m->typeText(), QString("FILE"));
        QJsonArray files;
        // The sizes add up to the 100 bytes announced for the transfer, so bytes received and
        // percent are the same number: 10 after the first file, 10 + 20 = 30 after the second.
        const QList<int> sizes{10, 20, 70};
        for (int i = 0; i < 3; ++i)
            files.append(QJsonObject{{"downloadUrl", m_cloud.url(QString("/files/m%1").arg(i))},
                                     {"fileName", QString("part%1.bin").arg(i)},
                                     {"fileSize", sizes[i]}});
        QJsonArray rules{
            FakeCloud::rule("POST", "/api/transfer/MULTI-1/download", 200,
                            QJsonObject{{"isMultiFile", true}, {"files", files}, {"downloadToken", "t"}})};
        // The delay holds each file back a little, so the steps between the files can be seen as
        // separate progress values.
        for (int i = 0; i < 3; ++i)
            rules.append(FakeCloud::responding(
                FakeCloud::with(FakeCloud::rule("GET", QString("/files/m%1").arg(i), 200), "respond",
                                QJsonObject{{"status", 200}, {"bytes", sizes[i]}, {"delay", 0.2}}),
                "bytes", sizes[i]));
        // The token from the download answer has to come back in the confirmation, along with the
        // device name.
        QJsonObject confirm =
            FakeCloud::rule("POST", "/api/transfer/MULTI-1/confirm-download", 200, QJsonObject{});
        confirm.insert("require", QJsonObject{{"json", QJsonObject{{"downloadToken", "t"},
                                                                   {"deviceName", "PC (Desk)"}}}});
        rules.append(confirm);
        QVERIFY(m_cloud.expect(rules));
        QList<int> percents;
        // Serves as the context of the connection. The notifier outlives this test, and the lambda
        // writes to the local list, so the connection must end with this scope; it does when the
        // object is destroyed, which happens before the list goes.
        QObject listening;
        connect(m_state->download(), &DownloadNotifier::stateChanged, &listening, [&] {
            // Progress runs from 0 to 1. Repeated values are dropped, so the list holds one entry
            // for each step.
            const int p = qRound(m_state->download()->state().progress * 100);
            if (percents.isEmpty() || percents.last() != p) percents << p;
        });
        m->startDownload();
        QVERIFY(m->downloading());
        QTRY_VERIFY_WITH_TIMEOUT(m->done(), 15000);
        QVERIFY2(percents.contains(10) && percents.contains(30),
                 qPrintable(QString::number(percents.size())));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(contentOf(downloads() + QString("/part%1.bin").arg(i)), pattern(sizes[i]));
        // The set is recorded as one transfer under the transfer's own name, not under those of
        // its parts.
        QTRY_COMPARE(m_state->history()->state().items.first().fileName, QString("3 files"));
    }

    // With waitForWifi on and only mobile data, "Download Now" waits; Wi-Fi starts the download
    // with no other click.
    void waitsForWifiThenDownloads() {
        // Set before the model is made, so that it starts out on mobile data.
        FakeMobileData::set(true);
        m_store->setBool("waitForWifi", true);
        expectTransfer("WIFI-1", 200,
                       QJsonObject{{"success", true}, {"transfer", transferJson("w.bin", 8, "")}});
        auto m = screen("WIFI-1");
        QVERIFY(settled(*m));
        QVERIFY(m->mobileDataOnly());
        m->startDownload();
        // The click is remembered, not refused: this state is what lets the change of network
        // start the download later.
        QVERIFY(m->waitingForWifi());
        QVERIFY(!m->downloading());
        // Queued only now, after the check that nothing is running. The download answer has no
        // token, and the confirmation is expected all the same.
        QVERIFY(m_cloud.expect(QJsonArray{
            FakeCloud::rule("POST", "/api/transfer/WIFI-1/download", 200,
                            QJsonObject{{"downloadUrl", m_cloud.url("/files/w")}, {"fileName", "w.bin"}}),
            FakeCloud::responding(FakeCloud::rule("GET", "/files/w", 200), "bytes", 8),
            FakeCloud::rule("POST", "/api/transfer/WIFI-1/confirm-download", 200, QJsonObject{})}));
        FakeMobileData::set(false);
        // No event loop runs between the two lines, so the model must react to the changed signal
        // directly.
        QVERIFY(!m->waitingForWifi());
        QTRY_VERIFY_WITH_TIMEOUT(m->done(), 15000);
        // The setting sits in the store shared by all tests, so it is switched off again for those
        // that follow.
        m_store->setBool("waitForWifi", false);
        QTRY_VERIFY(m_cloud.problems().isEmpty());
    }

    void clipboardSessionAndSharing() {
        auto* session = ClipboardBannerSession::instance();
        // Three calls, one signal: the first code is trimmed and put in capitals, the second is
        // then the same code, and the blank one is ignored and leaves the stored code as it was.
        QSignalSpy changed(session, &ClipboardBannerSession::copiedTransferCodeChanged);
        session->notifyTransferCodeCopied("  mango-12 ");
        session->notifyTransferCodeCopied("MANGO-12");
        session->notifyTransferCodeCopied("   ");
        QCOMPARE(session->copiedTransferCode(), QString("MANGO-12"));
        QCOMPARE(changed.size(), 1);

        // The address ends in a slash, while the expected links have a single slash before
        // "receive", so joining must not double it.
        qputenv("LUMARO_SITE_URL", "https://example.test/");
        // No code is set, so the model shares MANGO-0000 and not the MANGO-12 copied above.
        TransferCodeModel tc;
        m_shared.clear();
        QVERIFY(tc.shareCode() && tc.shareLink());
        // Removed before the comparisons, so that a failing one cannot leave the address behind
        // for other tests.
        qunsetenv("LUMARO_SITE_URL");
        QCOMPARE(m_shared.value(0),
                 QString("Here's your Lumaro transfer code: MANGO-0000\n\nReceive it at: "
                         "https://example.test/receive/MANGO-0000\n\nDownload Lumaro at example.test"));
        QCOMPARE(m_shared.value(1), QString("https://example.test/receive/MANGO-0000"));

        QrCodeItem qr;
        qr.setText("https://example.test/receive/MANGO-0000");
        // 21 modules a side is the smallest QR code there is.
        QVERIFY(qr.modules() >= 21);
        // The three finder patterns: dark corners, light separators.
        const int n = qr.modules();
        // A finder pattern is 7 modules wide, so (0, 0) and (6, 6) are two of its dark corners and
        // (7, 7) lies in the light border around it. The last two points are the outer corners of
        // the patterns at the top right and bottom left.
        QVERIFY(qr.dark(0, 0) && qr.dark(6, 6) && !qr.dark(7, 7) && qr.dark(n - 1, 0) && qr.dark(0, n - 1));
    }

    // Every screen and state in en, de and ar through the real window and router: no QML
    // warning; each state shows its own view.
    void everyViewInEachLanguage_data() {
        QTest::addColumn<QString>("locale");
        for (const char* l : {"en", "de", "ar"})
            QTest::newRow(l) << QString(l);
    }
    void everyViewInEachLanguage() {
        QFETCH(QString, locale);
        qputenv("LUMARO_DEV_ROUTES", "1");
        m_state->language()->setLanguage(locale);
        TranslatorManager::instance().setLocale(QLocale(locale));
        m_state->router()->setInitializing(false);
        // The router is shared between the rows, so each language starts from the same place.
        m_state->router()->go("/home");
        // Created before the engine, so that warnings from loading the window count as well.
        test::QmlWarningGuard guard;
        QQmlApplicationEngine engine;
        QQuickWindow* window = test::showMainWindow(engine);
        QVERIFY(window);
        window->resize(900, 640);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QString shots = qEnvironmentVariable("LUMARO_VIEW_SHOTS");
        // The pause happens even when no folder for pictures is named, which gives animations and
        // late warnings time to appear. With a folder set, the German normal view is saved as
        // cloud-de-normal.png.
        auto shot = [&](const QString& name) {
            QTest::qWait(400);
            if (!shots.isEmpty())
                window->grabWindow().save(QString("%1/cloud-%2-%3.png").arg(shots, locale, name));
        };
        QObject* root = engine.rootObjects().first();
        // Searches anew on each call, because views and models are replaced as the route changes
        // and a kept pointer could dangle. The result is null while the item does not exist.
        auto find = [&](const char* name) { return root->findChild<QQuickItem*>(name); };
        auto model = [&] { return root->findChild<RecipientScreenModel*>("recipientModel"); };
        // Waits for a model with the wanted code, since the one of the previous screen may still
        // be around just after the route changes. The rule for the code must be queued beforehand.
        auto open = [&](const QString& code) {
            m_state->router()->go("/recipient/" + code);
            const bool ok = QTest::qWaitFor([&] { return model() && model()->code() == code; }, 5000);
            return ok;
        };

        // Loading, then the normal view of a burn-after-download image.
        QJsonObject slow = FakeCloud::rule(
            "GET", "/api/transfer/IMG-1", 200,
            QJsonObject{{"success", true},
                        {"transfer", transferJson("IMG_0042.JPG", 3400000, "image/jpeg",
                                                  {{"burnAfterDownload", true}, {"isEncrypted", true}})}});
        // The delay keeps the loading view up long enough to be checked and pictured.
        QVERIFY(m_cloud.expect(FakeCloud::responding(slow, "delay", 0.6)));
        QVERIFY(open("IMG-1"));
        QCOMPARE(model()->view(), QString("loading"));
        QVERIFY(find("loadingSpinner")->isVisible());
        shot("loading");
        QTRY_COMPARE(model()->view(), QString("normal"));
        QTRY_VERIFY(find("normalView")->isVisible());
        // The two flags in the answer bring up their badges; no password was announced, so the
        // third stays hidden.
        QVERIFY(find("burnBadge")->isVisible() && find("encryptedBadge")->isVisible() &&
                !find("lockedBadge")->isVisible());
        QVERIFY(find("downloadNowButton")->isVisible());
        // Burned: the red tile, never the gallery's photo.
        QVERIFY(!find("fileThumb")->findChild<MediaThumbSource*>()->hasImage());
        shot("normal");

        // Mobile data only: the second button; waiting for Wi-Fi.
        FakeMobileData::set(true);
        QTRY_VERIFY(find("waitForWifiButton")->isVisible());
        // Called directly, as the waitForWifi setting is off in this test and startDownload is not
        // used to get here.
        model()->waitForWifi();
        QTRY_VERIFY(find("waitingView")->isVisible());
        QVERIFY(!find("downloadNowButton")->isVisible());
        shot("waiting");
        // Has to come before the switch back: while the model is waiting, the return of Wi-Fi
        // would start the download, and its rules are not queued yet.
        model()->cancelWaiting();
        FakeMobileData::set(false);

        // Downloading (a slow body of the announced size), then done.
        QVERIFY(m_cloud.expect(QJsonArray{
            FakeCloud::rule(
                "POST", "/api/transfer/IMG-1/download", 200,
                QJsonObject{{"downloadUrl", m_cloud.url("/files/img")}, {"fileName", "IMG_0042.JPG"}}),
            FakeCloud::responding(
                FakeCloud::responding(
                    FakeCloud::responding(FakeCloud::rule("GET", "/files/img", 200), "bytes", 3400000),
                    "chunk", 340000),
                "chunkDelay", 0.15),
            FakeCloud::rule("POST", "/api/transfer/IMG-1/confirm-download", 200, QJsonObject{})}));
        // The body of 3,400,000 bytes comes in chunks of 340,000, so ten of them with pauses
        // between leave time to see the progress view and a percentage above zero.
        model()->startDownload();
        QTRY_VERIFY(find("progressView")->isVisible());
        QTRY_VERIFY(model()->percent() > 0);
        // The progress card is brought whole into view, even in the smallest window.
        QTRY_VERIFY([&] {
            // The card's corners are mapped into the coordinates of the window. The check is
            // repeated until it holds, as the scrolling may take a moment.
            QQuickItem* card = find("progressView");
            const QRectF r = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
            return r.top() >= 0 && r.bottom() <= window->height();
        }());
        shot("downloading");
        QTRY_VERIFY_WITH_TIMEOUT(find("doneView")->isVisible(), 15000);
        QVERIFY(!find("fileCard")->isVisible());
        shot("done");
        // Triggers the button's clicked signal by name, so the test does not depend on where the
        // button is placed.
        find("doneButton")->metaObject()->invokeMethod(find("doneButton"), "clicked");
        QTRY_COMPARE(m_state->router()->location(), QString("/home"));
        // Leaving the finished screen must also clear the shared notifier, or the next transfer
        // would open on an active download.
        QVERIFY(!m_state->download()->state().isActive);

        // The password sheet.
        expectTransfer(
            "LOCK-1", 200,
            QJsonObject{{"success", true},
                        {"transfer", transferJson("Quarterly report – final.pdf", 88000, "application/pdf",
                                                  {{"isPasswordProtected", true}, {"hasPassword", true}})}});
        QVERIFY(open("LOCK-1"));
        QTRY_COMPARE(model()->view(), QString("normal"));
        QVERIFY(find("lockedBadge")->isVisible());
        QCOMPARE(find("fileThumb")->findChild<MediaThumbSource*>()->icon(),
                 FileTypeVisuals::lmFileIcon("pdf"));
        model()->startDownload();
        // A popup is a QObject but not a QQuickItem, so the find helper would miss it.
        auto* sheet = engine.rootObjects().first()->findChild<QObject*>("passwordSheet");
        QVERIFY(sheet);
        // A popup is opened only when its entry animation has finished, and it stays visible until
        // the one for closing has. Waiting for both keeps the picture complete and the sheet out
        // of the next screen.
        QTRY_VERIFY(sheet->property("opened").toBool());
        shot("password");
        QMetaObject::invokeMethod(sheet, "close");
        QTRY_VERIFY(!sheet->property("visible").toBool());

        // A photo whose name the gallery knows: its thumbnail replaces the tile.
        expectTransfer("PHOTO-1", 200,
                       QJsonObject{{"success", true},
                                   {"transfer", transferJson("IMG_0042.JPG", 3400000, "image/jpeg")}});
        // Same file name and type as IMG-1, but without the burn flag, so here the gallery's
        // picture is allowed to show.
        QVERIFY(open("PHOTO-1"));
        QTRY_COMPARE(model()->view(), QString("normal"));
        QTRY_VERIFY(find("fileThumb") && find("fileThumb")->findChild<MediaThumbSource*>()->hasImage());
        shot("photo");

        // Scheduled.
        expectTransfer(
            "SCHED-2", 423,
            QJsonObject{{"code", "LOCKED"},
                        {"unlockTime", iso(QDateTime::currentDateTimeUtc().addSecs(2 * 3600 + 65))}});
        QVERIFY(open("SCHED-2"));
        QTRY_COMPARE(model()->view(), QString("scheduled"));
        QVERIFY(find("scheduledView")->isVisible());
        // The unlock time is 2 h 1 min 5 s ahead; leaving the seconds out of the check allows for
        // the time the lookup takes.
        QVERIFY(find("unlockCountdown")->property("text").toString().startsWith("2h 1m"));
        shot("scheduled");

        // Each error view; "Try Again" only when not found.
        const QList<QPair<QString, QJsonObject>> errors{
            {"expired", QJsonObject{{"error", "expired"},
                                    {"transfer", transferJson("old.zip", 5000000, "application/zip")}}},
            {"burned", QJsonObject{{"error", "burned"}}},
            {"cancelled", QJsonObject{{"error", "cancelled"}}},
            {"notFound", QJsonObject{{"error", "not found"}}}};
        int n = 0;
        for (const auto& [kind, body] : errors) {
            // Every case gets its own code, ERR-1 to ERR-4. With a repeated one, open() would be
            // satisfied by the model of the case before.
            const QString code = QString("ERR-%1").arg(++n);
            expectTransfer(code, kind == "notFound" ? 404 : 410, body);
            QVERIFY(open(code));
            QTRY_COMPARE(model()->view(), QString("error"));
            QCOMPARE(model()->errorKind(), kind);
            QTRY_VERIFY(find("errorView")->isVisible());
            QCOMPARE(find("tryAgainButton")->isVisible(), kind == "notFound");
            shot("error-" + kind);
        }

        // The transfer-code screen with its QR code, and the room screen.
        m_state->router()->go("/transfer-code");
        QTRY_VERIFY(find("transferCodeScreen"));
        // The panel shows because initTestCase switched it on in the store.
        QTRY_VERIFY(find("qrCode") && find("qrCode")->isVisible());
        shot("transfer-code");
        m_state->router()->go("/room/R-1");
        QTRY_VERIFY(find("roomScreen"));
        shot("room");
        m_state->router()->go("/home");
        // Read at the very end, so a warning from any screen above fails this language and is
        // printed with its text.
        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join('\n')));
    }
};

// Supplies main with the application object that windows and the event loop need. The moc file is
// included below it because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TestCloudScreens)
#include "tst_cloud_screens.moc"
