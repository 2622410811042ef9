#include "core/notify/notification_service.h"
#include "core/notify/notifications_notifier.h"
#include "core/notify/sound_player.h"
#include "core/notify/sound_service.h"
#include "core/notify/toast_presenter.h"
#include "core/notify/win_notification_sound.h"
#include "core/storage/preference_store.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace lumaro;
using nlohmann::ordered_json;

namespace {

// Records every call as one line; tests compare the whole log, so any unexpected call fails them.
class RecordingToasts final : public ToastPresenter {
public:
    void show(int id, const QString& title, const QString& body, std::function<void()> onClick) override {
        // The two texts go into one arg() call, so they are substituted together and a "%3" inside
        // a title is left as it is.
        log << QStringLiteral("show %1|%2|%3").arg(id).arg(title, body);
        // Kept in the order of the show lines, so clicks[n] belongs to the nth toast shown and a
        // test can run it as if the user had clicked.
        clicks.append(std::move(onClick));
    }
    void cancel(int id) override { log << QStringLiteral("cancel %1").arg(id); }
    QStringList log;
    QList<std::function<void()>> clicks;
};

// Writes to a log owned by the test, because the player itself belongs to the object under test;
// the log must outlive it.
class RecordingPlayer final : public SoundPlayer {
public:
    explicit RecordingPlayer(QStringList& log) : m_log(log) {}
    void play(const QString& cue) override {
        m_log << QStringLiteral("play ") + cue;
        playing = true;
    }
    void stop() override {
        m_log << QStringLiteral("stop");
        playing = false;
    }
    bool isPlaying() const override { return playing; }
    // Nothing ends a cue by itself here: the flag stays true after play() until stop() is called
    // or a test clears it to mimic a sound that has run out.
    bool playing = false;

private:
    QStringList& m_log;
};

// A local time, which is why its stored form carries no zone suffix. It also lies outside the 10
// PM to 8 AM quiet hours.
const QDateTime kNoon(QDate(2025, 6, 1), QTime(12, 0));

} // namespace

class TestNotifications : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString prefsPath() const { return m_dir.filePath("prefs.json"); }

    // A service that is ready to use, with its surroundings as plain fields. The order of the
    // members matters: inApp is built on store, and since destruction runs in reverse, the service
    // goes before the presenter and list it points to.
    struct Rig {
        explicit Rig(const QString& path) : store(path), inApp(store) {
            service.setPresenter(&toasts);
            // The closures read the fields at the time of each call, so a test can change prefs,
            // guest or now after construction. They capture this, so a Rig has to stay where it
            // was built.
            service.setSources(
                {[this] { return prefs; }, [this] { return guest; }, &inApp, [this] { return now; }});
            service.init();
        }
        PreferenceStore store;
        NotificationsNotifier inApp;
        RecordingToasts toasts;
        NotificationService service;
        NotificationPrefs prefs;
        bool guest = false;
        QDateTime now = kNoon;

        // Flattens the list to one line per entry in the list's own order, which is newest first.
        QStringList entries() const {
            QStringList out;
            for (const auto& e : inApp.items())
                out << QStringLiteral("%1|%2|%3").arg(AppNotification::typeName(e.type), e.title, e.subtitle);
            return out;
        }
    };

private Q_SLOTS:
    // Qt Test runs this before each test function and each data row, so no row sees preferences
    // saved by an earlier one.
    void init() { QFile::remove(prefsPath()); }

    void parseTime_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("minutes"); // -1: does not parse
        // Results are minutes since midnight: 10 PM is 22 * 60 = 1320, and 9:15 pm is 21 * 60 + 15
        // = 1275.
        QTest::newRow("10 PM") << "10:00 PM" << 1320;
        QTest::newRow("8 AM") << "8:00 AM" << 480;
        // Twelve is the special hour: 12 AM counts as hour 0 and 12 PM stays 12, so 12:30 PM is 12
        // * 60 + 30 = 750.
        QTest::newRow("midnight") << "12:00 AM" << 0;
        QTest::newRow("half past noon") << "12:30 PM" << 750;
        QTest::newRow("lower-case suffix") << "9:15 pm" << 1275;
        QTest::newRow("24-hour without suffix") << "22:00" << 1320;
        QTest::newRow("no minutes") << "10 PM" << -1;
        QTest::newRow("letters") << "ab:cd PM" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void parseTime() {
        QFETCH(QString, text);
        QFETCH(int, minutes);
        // No time of day is negative, so -1 can stand for an empty result without hiding a real
        // value.
        QCOMPARE(NotificationService::_parseTime(text).value_or(-1), minutes);
    }

    // The start minute is quiet and the end minute is not. When from is later than to, the range
    // runs past midnight: 10 PM to 8 AM is 1320 to 480, so 23:59 (1439) and 00:00 (0) are inside,
    // 08:00 (480) is outside.
    void quietHours_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QTime>("now");
        QTest::addColumn<bool>("quiet");
        const QString pm10 = "10:00 PM", am8 = "8:00 AM", am9 = "9:00 AM", pm5 = "5:00 PM";
        QTest::newRow("wrap 22:00") << pm10 << am8 << QTime(22, 0) << true;
        QTest::newRow("wrap 23:59") << pm10 << am8 << QTime(23, 59) << true;
        QTest::newRow("wrap 00:00") << pm10 << am8 << QTime(0, 0) << true;
        // The extra 59 seconds show that quiet lasts through the whole of the final minute.
        QTest::newRow("wrap 07:59") << pm10 << am8 << QTime(7, 59, 59) << true;
        QTest::newRow("wrap 08:00") << pm10 << am8 << QTime(8, 0) << false;
        QTest::newRow("wrap 21:59") << pm10 << am8 << QTime(21, 59) << false;
        QTest::newRow("day 09:00") << am9 << pm5 << QTime(9, 0) << true;
        QTest::newRow("day 16:59") << am9 << pm5 << QTime(16, 59) << true;
        QTest::newRow("day 17:00") << am9 << pm5 << QTime(17, 0) << false;
        QTest::newRow("day 08:59") << am9 << pm5 << QTime(8, 59) << false;
        // Equal ends give an empty range, not a full day: neither 9:00 itself nor any other tested
        // time is quiet.
        QTest::newRow("from = to at that minute") << am9 << am9 << QTime(9, 0) << false;
        QTest::newRow("from = to otherwise") << am9 << am9 << QTime(3, 0) << false;
        // If one end cannot be parsed there are no quiet hours at all, even at 23:00, so a damaged
        // setting does not silence notifications.
        QTest::newRow("malformed from") << "late" << am8 << QTime(23, 0) << false;
    }
    void quietHours() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QTime, now);
        NotificationPrefs prefs;
        prefs.quietHoursEnabled = true;
        prefs.quietHoursFrom = from;
        prefs.quietHoursTo = to;
        QTEST(NotificationService::_isQuietHours(prefs, now), "quiet");
        // Repeats each row with the switch off, where the result must be false whatever the times
        // say.
        prefs.quietHoursEnabled = false;
        QVERIFY(!NotificationService::_isQuietHours(prefs, now));
    }

    // Stored entries may give the type as a name or a number and the timestamp as ISO text or
    // epoch milliseconds. Numbers out of range and unknown names fall back to productUpdates
    // instead of rejecting the entry, and a missing or null isRead counts as unread.
    void storedEntryDecoding_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<int>("type");
        QTest::addColumn<QDateTime>("timestamp");
        QTest::addColumn<bool>("isRead");
        const QString base = R"({"id":"1","title":"t","subtitle":"s",%1})";
        const QDateTime t(QDate(2025, 1, 2), QTime(3, 4, 5, 678));
        QTest::newRow("names")
            << base.arg(R"("type":"fileReceived","timestamp":"2025-01-02T03:04:05.678","isRead":true)")
            << int(NotificationType::fileReceived) << t << true;
        QTest::newRow("integer 3") << base.arg(R"("type":3,"timestamp":"2025-01-02T03:04:05.678")")
                                   << int(NotificationType::transferBurned) << t << false;
        QTest::newRow("integer 42") << base.arg(
                                           R"("type":42,"timestamp":"2025-01-02T03:04:05.678","isRead":null)")
                                    << int(NotificationType::productUpdates) << t << false;
        QTest::newRow("integer -1") << base.arg(R"("type":-1,"timestamp":"2025-01-02T03:04:05.678")")
                                    << int(NotificationType::productUpdates) << t << false;
        QTest::newRow("unknown name") << base.arg(R"("type":"party","timestamp":"2025-01-02T03:04:05.678")")
                                      << int(NotificationType::productUpdates) << t << false;
        // Zero is a real timestamp, the epoch itself, and must not be mistaken for a missing one.
        QTest::newRow("epoch ms 0") << base.arg(R"("type":7,"timestamp":0)")
                                    << int(NotificationType::downloadComplete)
                                    << QDateTime::fromMSecsSinceEpoch(0) << false;
    }
    void storedEntryDecoding() {
        QFETCH(QString, json);
        const auto entry = AppNotification::fromJson(ordered_json::parse(json.toStdString()));
        // The result can be empty, so this must pass before the entry is dereferenced below.
        QVERIFY(entry);
        QTEST(int(entry->type), "type");
        QTEST(entry->timestamp, "timestamp");
        QTEST(entry->isRead, "isRead");
    }

    // Starts from an entry in the numeric form, adds a new one and reads the list back through a
    // second store. Loading and adding must bring both entries into the current text form.
    void inAppListLoadsAddsAndPersists() {
        {
            PreferenceStore store(prefsPath());
            store.setString(
                "lm_notifications_v1",
                R"([{"id":"5","type":2,"title":"Old","subtitle":"x","timestamp":0,"isRead":false}])");
            NotificationsNotifier list(store);
            QCOMPARE(list.items().size(), 1);
            // Attached after loading, so it counts only the signal from add(), which must come
            // once.
            QSignalSpy changed(&list, &NotificationsNotifier::stateChanged);
            AppNotification n;
            n.id = "6";
            n.type = NotificationType::uploadComplete;
            n.title = "New";
            n.subtitle = "y";
            n.timestamp = kNoon;
            list.add(n);
            QCOMPARE(changed.size(), 1);
            // New entries go to the front, so the old one moves to index 1.
            QCOMPARE(list.items().first().title, QStringLiteral("New"));
        }
        // The first store is gone at the end of the block above, so this one can get the list only
        // from the file.
        PreferenceStore reopened(prefsPath());
        NotificationsNotifier again(reopened);
        QCOMPARE(again.items().size(), 2);
        QCOMPARE(again.items()[0].type, NotificationType::uploadComplete);
        QCOMPARE(again.items()[0].timestamp, kNoon);
        QCOMPARE(again.items()[1].type, NotificationType::fileReceived);
        const auto stored = ordered_json::parse(reopened.getString("lm_notifications_v1")->toStdString());
        auto text = [](const ordered_json& v) { return QString::fromStdString(v.get<std::string>()); };
        QCOMPARE(text(stored[0]["type"]), QStringLiteral("uploadComplete"));
        QCOMPARE(text(stored[0]["timestamp"]), QStringLiteral("2025-06-01T12:00:00.000"));
        // The number 0 has been rewritten as local ISO text. The expected value is computed
        // because it depends on the machine's zone: at UTC+1 it reads 1970-01-01T01:00:00.000.
        QCOMPARE(text(stored[1]["timestamp"]), QDateTime::fromMSecsSinceEpoch(0).toString(Qt::ISODateWithMs));
    }

    // A value of the wrong JSON kind is treated more strictly than an unknown type: one such entry
    // discards the whole list, including valid neighbours. In the last row the second entry fails
    // because its id is a number.
    void malformedInAppListIsEmptyForTheRun_data() {
        QTest::addColumn<QString>("stored");
        QTest::newRow("bad json") << "[{";
        QTest::newRow("title not text") << R"([{"id":"1","type":1,"title":5,"subtitle":"","timestamp":0}])";
        QTest::newRow("bool type") << R"([{"id":"1","type":true,"title":"","subtitle":"","timestamp":0}])";
        QTest::newRow("one bad of two")
            << R"([{"id":"1","type":1,"title":"","subtitle":"","timestamp":0},{"id":2,"type":1,"title":"","subtitle":"","timestamp":0}])";
    }
    void malformedInAppListIsEmptyForTheRun() {
        QFETCH(QString, stored);
        PreferenceStore store(prefsPath());
        store.setString("lm_notifications_v1", stored);
        NotificationsNotifier list(store);
        QVERIFY(list.items().isEmpty());
        // Loading alone must not overwrite what it could not read; the stored text is still there
        // unchanged.
        QCOMPARE(*store.getString("lm_notifications_v1"), stored);
    }

    // Maps each type to the preference that controls it. The mapping is not one to one:
    // transferBurned and transferExpiring share transferExpiry.
    void gates_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("gate");
        QTest::newRow("fileDownloaded") << int(NotificationType::fileDownloaded) << "transferDownloaded";
        QTest::newRow("transferExpiring") << int(NotificationType::transferExpiring) << "transferExpiry";
        QTest::newRow("fileReceived") << int(NotificationType::fileReceived) << "fileReceived";
        QTest::newRow("transferBurned") << int(NotificationType::transferBurned) << "transferExpiry";
        QTest::newRow("roomActivity") << int(NotificationType::roomActivity) << "roomActivity";
        QTest::newRow("productUpdates") << int(NotificationType::productUpdates) << "productUpdates";
        QTest::newRow("uploadComplete") << int(NotificationType::uploadComplete) << "uploadComplete";
        QTest::newRow("downloadComplete") << int(NotificationType::downloadComplete) << "downloadComplete";
    }
    // Goes through the preferences by their Qt property names, so a data row can name its gate as
    // text. Sending the same notification twice, with only that gate changed in between, shows
    // that this gate alone decides.
    void gates() {
        QFETCH(int, type);
        QFETCH(QString, gate);
        Rig rig(prefsPath());
        // Every gate on: shown and recorded.
        const QMetaObject& meta = NotificationPrefs::staticMetaObject;
        for (int i = 0; i < meta.propertyCount(); ++i)
            if (meta.property(i).typeId() == QMetaType::Bool)
                meta.property(i).writeOnGadget(&rig.prefs, true);
        // The loop has switched this on along with the other boolean properties, and here it has
        // to be off.
        rig.prefs.quietHoursEnabled = false;
        rig.service.showNotification("T", "B", NotificationType(type));
        QCOMPARE(rig.toasts.log, QStringList{"show 1|T|B"});
        QCOMPARE(rig.inApp.items().size(), 1);
        QCOMPARE(int(rig.inApp.items().first().type), type);
        // Only this type's gate off: nothing at all.
        QVERIFY(meta.property(meta.indexOfProperty(gate.toLatin1())).writeOnGadget(&rig.prefs, false));
        rig.service.showNotification("T", "B", NotificationType(type));
        QCOMPARE(rig.toasts.log.size(), 1);
        QCOMPARE(rig.inApp.items().size(), 1);
    }

    void burnedFollowsExpiryGateNotDownloadedGate() {
        Rig rig(prefsPath());
        rig.prefs.transferExpiry = false;
        rig.prefs.transferDownloaded = true;
        rig.service.showNotification("Transfer burned", "x was burned", NotificationType::transferBurned);
        QVERIFY(rig.toasts.log.isEmpty());
        QVERIFY(rig.inApp.items().isEmpty());
    }

    // As a guest, neither kind of output happens for any of the three calls. The first toast after
    // guest mode ends has id 1, so the suppressed calls have used up no ids either.
    void guestGetsNothingSignedOutGetsAll() {
        Rig rig(prefsPath());
        rig.guest = true;
        rig.service.showNotification("T", "B", NotificationType::fileReceived);
        rig.service.showTransferRequest(2, "Ann", "3 MB");
        rig.service.showTransferComplete(2, "Ann");
        QVERIFY(rig.toasts.log.isEmpty());
        QVERIFY(rig.inApp.items().isEmpty());

        rig.guest = false;
        rig.service.showNotification("T", "B", NotificationType::fileReceived);
        rig.service.showTransferRequest(1, "Ann", "3 MB");
        rig.service.showTransferComplete(2, "Ann");
        // A count of 1 gives "1 file" and a count of 2 gives "2 files". The offer is filed in the
        // list as fileReceived and the finished transfer as downloadComplete.
        QCOMPARE(rig.toasts.log,
                 (QStringList{"show 1|T|B", "show 2|Incoming Transfer|Ann wants to send 1 file (3 MB)",
                              "show 3|Transfer Complete|Received 2 files from Ann"}));
        QCOMPARE(rig.entries(), (QStringList{"downloadComplete|Transfer Complete|Received 2 files from Ann",
                                             "fileReceived|Incoming Transfer|Ann wants to send 1 file (3 MB)",
                                             "fileReceived|T|B"}));
    }

    // At 23:30 no toast may appear, but ordinary notifications and finished transfers are still
    // listed for later. An incoming offer is the exception and leaves no entry.
    void quietHoursSilenceToastsButKeepInAppEntries() {
        Rig rig(prefsPath());
        rig.prefs.quietHoursEnabled = true; // 10 PM – 8 AM
        rig.now = QDateTime(QDate(2025, 6, 1), QTime(23, 30));
        rig.service.showNotification("Download Complete", "a.zip saved successfully",
                                     NotificationType::downloadComplete);
        rig.service.showTransferRequest(3, "Ann", "1 GB"); // leaves no trace at all
        rig.service.showTransferComplete(3, "Ann");
        QVERIFY(rig.toasts.log.isEmpty());
        QCOMPARE(rig.entries(), (QStringList{"downloadComplete|Transfer Complete|Received 3 files from Ann",
                                             "downloadComplete|Download Complete|a.zip saved successfully"}));
        // The list is newest first, so last() is the earlier "Download Complete" entry.
        const AppNotification& entry = rig.inApp.items().last();
        QCOMPARE(entry.timestamp, rig.now);
        // The id is the entry's time in epoch milliseconds written as decimal text, taken from the
        // injected clock like the timestamp.
        QCOMPARE(entry.id, QString::number(rig.now.toMSecsSinceEpoch()));
        QCOMPARE(entry.isRead, false);
    }

    // With the preview off, a fixed text replaces the body in both the toast and the stored entry,
    // so file and sender names given in the body are not saved in the list. Titles pass through
    // unchanged.
    void previewOffRedactsBodyNotTitle() {
        Rig rig(prefsPath());
        rig.prefs.showPreview = false;
        rig.service.showNotification("File Downloaded ✓", "a.zip was downloaded by Bob.",
                                     NotificationType::fileDownloaded);
        rig.service.showTransferRequest(2, "Ann", "3 MB");
        QCOMPARE(rig.toasts.log, (QStringList{"show 1|File Downloaded ✓|New transfer activity",
                                              "show 2|Incoming Transfer|New transfer activity"}));
        QCOMPARE(rig.entries(), (QStringList{"fileReceived|Incoming Transfer|New transfer activity",
                                             "fileDownloaded|File Downloaded ✓|New transfer activity"}));
    }

    // Before init() the service already records in-app entries but shows and cancels no toasts.
    // Afterwards cancel() concerns the offer toast only.
    void noToastBeforeInitAndCancelWithdrawsTheOfferToast() {
        PreferenceStore store(prefsPath());
        NotificationsNotifier inApp(store);
        RecordingToasts toasts;
        NotificationService service(&toasts, {{}, {}, &inApp, {}});
        service.showNotification("T", "B", NotificationType::fileReceived);
        service.cancel();
        QVERIFY(toasts.log.isEmpty());
        QCOMPARE(inApp.items().size(), 1);

        service.init();
        // A repeated init() must change nothing visible: no extra log lines, and ids still start
        // at 1.
        service.init();
        service.showTransferRequest(2, "Ann", "3 MB");
        service.showNotification("T", "B", NotificationType::fileReceived);
        // Withdraws toast 1, the offer, although toast 2 was shown after it, so the service has to
        // remember the offer's id and not just the last one used.
        service.cancel();
        service.cancel(); // nothing left to withdraw
        QCOMPARE(toasts.log, (QStringList{"show 1|Incoming Transfer|Ann wants to send 2 files (3 MB)",
                                          "show 2|T|B", "cancel 1"}));
    }

    // With no sources given, the service falls back to default preferences and a non-guest user,
    // and has to work without an in-app list.
    void unsetSourcesBehaveAsDefaults() {
        RecordingToasts toasts;
        NotificationService service(&toasts);
        service.init();
        QCOMPARE(service._prefs(), NotificationPrefs{});
        QVERIFY(!service._isGuest());
        service.showNotification("T", "B", NotificationType::productUpdates); // off by default
        service.showNotification("T", "B", NotificationType::uploadComplete);
        // productUpdates is off by default and took no id, so the second notification is number 1.
        QCOMPARE(toasts.log, QStringList{"show 1|T|B"});
    }

    void toastWithOptionsRunsItsClick() {
        RecordingToasts toasts;
        NotificationService service(&toasts);
        int clicked = 0;
        // Dropped and not queued: after init() the log holds one toast, not two, and
        // clicks.first() belongs to the second call.
        service._showSystemWithOptions("Update available", "v2", [&] { ++clicked; });
        QVERIFY(toasts.log.isEmpty()); // not initialised
        service.init();
        service._showSystemWithOptions("Update available", "v2", [&] { ++clicked; });
        QCOMPARE(toasts.log, QStringList{"show 1|Update available|v2"});
        toasts.clicks.first()();
        QCOMPARE(clicked, 1);
    }

    // Follows one player through several cues. A cue that is still playing is stopped before the
    // next begins, while one that has ended needs no stop.
    void soundCues() {
        PreferenceStore store(prefsPath());
        QStringList log;
        RecordingPlayer* player = nullptr;
        int made = 0;
        // The factory runs when the sound object wants a player. The raw pointer is saved before
        // ownership passes on, and it is valid only while sound keeps that player.
        WinNotificationSound sound(store, [&] {
            ++made;
            auto p = std::make_unique<RecordingPlayer>(log);
            player = p.get();
            return p;
        });
        QVERIFY(sound.isEnabled()); // absent: on
        sound.play(WinSoundEvent::complete);
        QCOMPARE(log, QStringList{"play sounds/complete.wav"});
        // An offer arriving while the completion cue plays cuts it off.
        sound.play(WinSoundEvent::incoming);
        QCOMPARE(log, (QStringList{"play sounds/complete.wav", "stop", "play sounds/receive.wav"}));
        player->playing = false;
        sound.play(WinSoundEvent::complete);
        QCOMPARE(log.last(), QStringLiteral("play sounds/complete.wav"));
        // Three lines from before plus one new play; a needless stop for the finished cue would
        // make it five.
        QCOMPARE(log.size(), 4);
        QCOMPARE(made, 1); // one shared player

        sound.setEnabled(false);
        QCOMPARE(*store.getBool("win_notification_sound"), false);
        // A second object on the same store must see the switch off, so the setting is read from
        // the store and not just held by the first object.
        QVERIFY(!WinNotificationSound(store).isEnabled());
        sound.play(WinSoundEvent::incoming);
        QCOMPARE(log.size(), 4);
    }

    // On the first launch init() turns effects on and saves both that choice and a marker that the
    // launch has happened. Later instances follow the saved switch.
    void soundServiceFirstLaunch() {
        PreferenceStore store(prefsPath());
        SoundService first(store);
        first.init();
        QVERIFY(first.isEnabled());
        QCOMPARE(*store.getBool("sound_effects_enabled"), true);
        QCOMPARE(*store.getBool("sound_first_launch_done"), true);

        store.setBool("sound_effects_enabled", false);
        SoundService later(store);
        later.init();
        QVERIFY(!later.isEnabled());
        store.setBool("sound_effects_enabled", true);
        // The store now says true, but this object has already been initialised and keeps the
        // false it read the first time.
        later.init(); // once only
        QVERIFY(!later.isEnabled());
        store.remove("sound_effects_enabled");
        SoundService absent(store);
        absent.init();
        // Once the marker is set, a missing switch means off. WinNotificationSound treats its own
        // missing key the other way round, as on.
        QVERIFY(!absent.isEnabled());
    }
};

// A core application is enough, because toasts and sounds go to the recorders and no window is
// opened.
QTEST_GUILESS_MAIN(TestNotifications)
#include "tst_notifications.moc"
