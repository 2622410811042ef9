/*
 * Qt Test cases for the local history list, its JSON form, the switch that hides history and the
 * functions that turn a transfer into a record. A WinHistoryNotifier reads its list from the
 * preference store when it is constructed and writes it back after each change, so tests look at
 * items and stored text right after a call, without waiting. Old data therefore has to be in the
 * store before the notifier is built. The writers ask the hide switch first, then build a record
 * and add it to the list; the list and the switch share one store under separate keys.
 */
#include "core/history/win_history_notifier.h"
#include "core/history/win_history_writers.h"
#include "core/storage/preference_store.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

using namespace lumaro;
using Sent = SentTransferRecord;
using Received = ReceivedTransferRecord;

namespace {

// A local time with non-zero milliseconds, so the precision of stored timestamps is tested as
// well.
const QDateTime kBase(QDate(2025, 3, 7), QTime(9, 15, 2, 123));

WinHistoryItem record(const QString& id, int minutesAfterBase, qint64 bytes = 10) {
    WinHistoryItem item;
    item.id = id;
    item.direction = WinHistoryDirection::sent;
    item.type = WinHistoryType::file;
    item.itemName = id + QStringLiteral(".bin");
    item.deviceName = QStringLiteral("Desk");
    item.totalBytes = bytes;
    // The offset decides where restoreItem() places a record, so tests give it in minutes that are
    // easy to compare.
    item.timestamp = kBase.addSecs(minutesAfterBase * 60);
    return item;
}

QStringList idsOf(const QList<WinHistoryItem>& items) {
    QStringList ids;
    for (const auto& item : items)
        ids << item.id;
    return ids;
}

// A history whose records r<N> are N minutes after the base time, newest first.
QList<WinHistoryItem> historyOfMinutes(const QList<int>& minutes) {
    // Nothing is sorted here: the caller must pass the minutes from highest to lowest to get a
    // list that is newest first.
    QList<WinHistoryItem> items;
    for (int m : minutes)
        items << record(QStringLiteral("r%1").arg(m), m);
    return items;
}

} // namespace

class TestWinHistory : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString prefsPath() const { return m_dir.filePath(QStringLiteral("prefs.json")); }

private Q_SLOTS:
    // The directory is shared by all tests, so the file has to go before each of them and each
    // data row.
    void init() { QFile::remove(prefsPath()); }

    void jsonFormOfOneRecord() {
        WinHistoryItem item = record(QStringLiteral("a"), 0, 1234);
        item.direction = WinHistoryDirection::received;
        item.type = WinHistoryType::folder;
        const auto json = item.toJson();
        // Comparing the whole text also fixes the order of the keys. The record has no paths yet,
        // and the key is then left out altogether.
        QCOMPARE(QString::fromStdString(json.dump()),
                 QStringLiteral(
                     R"({"id":"a","direction":"received","type":"folder","itemName":"a.bin",)"
                     R"("deviceName":"Desk","totalBytes":1234,"timestamp":"2025-03-07T09:15:02.123"})"));
        QCOMPARE(WinHistoryItem::fromJson(json), std::optional<WinHistoryItem>(item));

        // Readers accept what other writers produce: a fractional byte count, microseconds.
        auto loose = json;
        // The fraction is cut off, not rounded: 1234.9 becomes 1234.
        loose["totalBytes"] = 1234.9;
        // Digits beyond the milliseconds are dropped, so .123456 equals the .123 of the original
        // record.
        loose["timestamp"] = "2025-03-07T09:15:02.123456";
        const auto read = WinHistoryItem::fromJson(loose);
        QVERIFY(read);
        QCOMPARE(read->totalBytes, 1234);
        QCOMPARE(read->timestamp, item.timestamp);

        // Stored files of a received record travel last and only when there are some; a list
        // that is not one of texts is dropped without losing the record.
        item.paths = {"/home/me/Lumaro/a b.txt", "/home/me/Lumaro/c.txt"};
        const auto withPaths = item.toJson();
        QVERIFY(QString::fromStdString(withPaths.dump())
                    .endsWith(R"(,"paths":["/home/me/Lumaro/a b.txt","/home/me/Lumaro/c.txt"]})"));
        QCOMPARE(WinHistoryItem::fromJson(withPaths), std::optional<WinHistoryItem>(item));
        // One value is not a list at all, the other mixes a text with a number. In the second case
        // "ok" is dropped too: the paths are taken whole or not at all.
        for (const auto& bad : {nlohmann::ordered_json(42), nlohmann::ordered_json::parse(R"(["ok", 7])")}) {
            // A fresh copy for each round, so one bad value does not carry over to the next.
            auto broken = withPaths;
            broken["paths"] = bad;
            const auto kept = WinHistoryItem::fromJson(broken);
            QVERIFY(kept);
            QVERIFY(kept->paths.isEmpty());
            QCOMPARE(kept->itemName, item.itemName);
        }
    }

    void addKeepsNewest200() {
        PreferenceStore store(prefsPath());
        WinHistoryNotifier history(store);
        QSignalSpy changed(&history, &WinHistoryNotifier::stateChanged);
        // r0 to r200 make 201 records, one more than the limit. The last call adds r200 and pushes
        // out r0, yet it still signals a single change.
        for (int i = 0; i < 201; ++i)
            history.addItem(record(QStringLiteral("r%1").arg(i), i));
        QCOMPARE(changed.size(), 201);
        QCOMPARE(history.items().size(), 200);
        QCOMPARE(history.items().first().id, QStringLiteral("r200"));
        QCOMPARE(history.items().last().id, QStringLiteral("r1")); // r0 fell away
        // Saved after every change: the stored list is the list in memory.
        QCOMPARE(WinHistoryNotifier::decode(*store.getString("win_local_history")), history.items());
    }

    // A restored record goes in front of the first record that is strictly older, or to the end if
    // there is none. With 50, 40, 20, 10 and a restored 30, the first older one is 20, so the
    // record lands at index 2.
    void restore_data() {
        QTest::addColumn<QList<int>>("existingMinutes");
        QTest::addColumn<int>("restoredMinute");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("between former neighbours")
            << QList<int>{50, 40, 20, 10} << 30 << QStringList{"r50", "r40", "back", "r20", "r10"};
        QTest::newRow("newest goes first") << QList<int>{20, 10} << 30 << QStringList{"back", "r20", "r10"};
        QTest::newRow("oldest is appended") << QList<int>{20, 10} << 5 << QStringList{"r20", "r10", "back"};
        // A record of equal time is not older, so the search passes it and stops at 10.
        QTest::newRow("equal time goes after its twin")
            << QList<int>{30, 20, 10} << 20 << QStringList{"r30", "r20", "back", "r10"};
        QTest::newRow("into an empty list") << QList<int>{} << 7 << QStringList{"back"};
    }

    void restore() {
        QFETCH(QList<int>, existingMinutes);
        QFETCH(int, restoredMinute);
        QFETCH(QStringList, expected);
        PreferenceStore store(prefsPath());
        // Must come before the notifier is constructed, since that is when the list is read.
        store.setString("win_local_history", WinHistoryNotifier::encode(historyOfMinutes(existingMinutes)));
        WinHistoryNotifier history(store);
        history.restoreItem(record(QStringLiteral("back"), restoredMinute));
        QCOMPARE(idsOf(history.items()), expected);
    }

    void restoreIntoFullListDropsOldest() {
        QList<int> minutes;
        // Counts down so that the list is newest first, as the notifier keeps it.
        for (int m = 400; m > 200; --m)
            minutes << m; // 200 records, 201..400
        PreferenceStore store(prefsPath());
        store.setString("win_local_history", WinHistoryNotifier::encode(historyOfMinutes(minutes)));
        WinHistoryNotifier history(store);
        QCOMPARE(history.items().size(), 200);
        // r300 sits at index 400 - 300 = 100, so the restored record of the same minute goes to
        // 101. That makes 201 records, and the one at the end, r201, is dropped.
        history.restoreItem(record(QStringLiteral("back"), 300));
        QCOMPARE(history.items().size(), 200);
        QCOMPARE(history.items().last().id, QStringLiteral("r202")); // r201 fell away
        QCOMPARE(history.items().at(100).id, QStringLiteral("r300"));
        QCOMPARE(history.items().at(101).id, QStringLiteral("back"));
    }

    void deleteRemovesEveryMatchAndRewritesOtherwise() {
        PreferenceStore store(prefsPath());
        WinHistoryNotifier history(store);
        history.addItem(record("a", 1));
        history.addItem(record("b", 2));
        history.restoreItem(record("a", 3)); // restore does not check for the same id
        // Minute 3 is the newest, so the restored "a" goes to the front while the first "a" stays
        // at the end.
        QCOMPARE(idsOf(history.items()), (QStringList{"a", "b", "a"}));
        // Both records named "a" must go, not just the first one found.
        history.deleteItem("a");
        QCOMPARE(idsOf(history.items()), QStringList{"b"});

        // An unknown id still rewrites the (unchanged) list, e.g. over a damaged stored text.
        store.setString("win_local_history", "damaged");
        QSignalSpy changed(&history, &WinHistoryNotifier::stateChanged);
        // The list is saved and the change signalled even though nothing matched, which replaces
        // the damaged text with the list in memory.
        history.deleteItem("missing");
        QCOMPARE(changed.size(), 1);
        QCOMPARE(idsOf(*WinHistoryNotifier::decode(*store.getString("win_local_history"))), QStringList{"b"});
    }

    void clearAllRemovesTheKey() {
        PreferenceStore store(prefsPath());
        WinHistoryNotifier history(store);
        history.addItem(record("a", 1));
        QVERIFY(store.contains("win_local_history"));
        history.clearAll();
        QVERIFY(history.items().isEmpty());
        // Clearing removes the key itself and does not store an empty list.
        QVERIFY(!store.contains("win_local_history"));
    }

    // After dispose() both objects can still be read, but changes reach neither the memory nor the
    // store.
    void disposedHolderIgnoresChanges() {
        PreferenceStore store(prefsPath());
        WinHistoryNotifier history(store);
        WinHideHistoryNotifier hide(store);
        history.addItem(record("a", 1));
        history.dispose();
        hide.dispose();
        history.addItem(record("b", 2));
        history.deleteItem("a");
        history.clearAll();
        // With no stored value the switch is off, so state() staying false and the key staying
        // absent show that the call did nothing.
        hide.set(true);
        QCOMPARE(idsOf(history.items()), QStringList{"a"});
        QCOMPARE(hide.state(), false);
        QVERIFY(!store.contains("win_hide_history"));
    }

    void unreadableStoredHistoryGivesEmptyList_data() {
        QTest::addColumn<QString>("stored");
        // A valid record stands first in the rows with a bad field, so an empty result proves that
        // one bad object rejects the whole list, not just itself.
        const auto good = QString::fromStdString(record("ok", 1).toJson().dump());
        // Replaces one field of an otherwise valid record, so each row fails for a single reason.
        auto bad = [&](const char* key, nlohmann::ordered_json value) {
            auto j = record("bad", 2).toJson();
            j[key] = value;
            return QStringLiteral("[%1,%2]").arg(good, QString::fromStdString(j.dump()));
        };
        QTest::newRow("not json") << QStringLiteral("[{");
        QTest::newRow("not an array") << QStringLiteral("{}");
        QTest::newRow("unknown direction") << bad("direction", "sideways");
        QTest::newRow("unknown type") << bad("type", "album");
        QTest::newRow("unparsable timestamp") << bad("timestamp", "yesterday");
        QTest::newRow("number as name") << bad("itemName", 5);
        // A text is not converted, even when it holds digits.
        QTest::newRow("text as size") << bad("totalBytes", "12");
        auto missing = record("bad", 2).toJson();
        missing.erase("deviceName");
        QTest::newRow("missing field")
            << QStringLiteral("[%1,%2]").arg(good, QString::fromStdString(missing.dump()));
    }

    void unreadableStoredHistoryGivesEmptyList() {
        QFETCH(QString, stored);
        PreferenceStore store(prefsPath());
        store.setString("win_local_history", stored);
        WinHistoryNotifier history(store);
        QVERIFY(history.items().isEmpty());
        // Loading does not write, so text that cannot be read stays in the store until the first
        // change.
        QCOMPARE(*store.getString("win_local_history"), stored); // left alone until a change
        // From here on the stored text holds only the new record; the good one from the old text
        // is gone.
        history.addItem(record("new", 3));
        QCOMPARE(idsOf(*WinHistoryNotifier::decode(*store.getString("win_local_history"))),
                 QStringList{"new"});
    }

    // Entries that are not objects are passed over and the others load. This differs from an
    // object with a bad field, which empties the whole list.
    void entriesThatAreNotObjectsAreSkipped() {
        PreferenceStore store(prefsPath());
        store.setString(
            "win_local_history",
            QStringLiteral("[1,\"x\",null,%1]").arg(QString::fromStdString(record("ok", 1).toJson().dump())));
        WinHistoryNotifier history(store);
        QCOMPARE(idsOf(history.items()), QStringList{"ok"});
    }

    void historySurvivesRestart() {
        QList<WinHistoryItem> written;
        {
            // The inner scope destroys this store and both notifiers, so the second half can rely
            // only on what is on disk.
            PreferenceStore store(prefsPath());
            WinHistoryNotifier history(store);
            WinHideHistoryNotifier hide(store);
            // A text with a non-ASCII letter, a received group of two files and a hand-made record
            // cover different ways into the list.
            writeSentHistory(history, hide,
                             Sent{Sent::Kind::text, {}, {}, QStringLiteral("héllo"), "Laptop"});
            writeReceivedHistory(
                history, hide,
                Received{{{"a.jpg", 5, "image/jpeg"}, {"b.jpg", 7, "image/jpeg"}}, false, {}, "Phone"});
            history.addItem(record("c", 1, 3));
            written = history.items();
        }
        PreferenceStore reopened(prefsPath()); // a fresh store reads the file from disk
        WinHistoryNotifier again(reopened);
        QCOMPARE(again.items(), written);
        QCOMPARE(again.items().size(), 3);
        // Exactly three digits of milliseconds and no zone suffix, so the stored times are local.
        // The records made by the writers are checked as well as the hand-made one.
        const QRegularExpression localIso(QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}$)"));
        const auto stored =
            nlohmann::ordered_json::parse(reopened.getString("win_local_history")->toStdString());
        for (const auto& e : stored)
            QVERIFY(localIso.match(QString::fromStdString(e["timestamp"])).hasMatch());
    }

    // The writers return whether a record was added. Turning the switch on blocks new ones but
    // does not delete those already in the list.
    void hideSwitchStopsWriters() {
        PreferenceStore store(prefsPath());
        WinHistoryNotifier history(store);
        WinHideHistoryNotifier hide(store);
        QCOMPARE(hide.state(), false);
        QVERIFY(writeSentHistory(history, hide, Sent{Sent::Kind::files, {{"a", 1}}, {}, {}, "Desk"}));
        hide.set(true);
        QVERIFY(!writeSentHistory(history, hide, Sent{Sent::Kind::files, {{"b", 1}}, {}, {}, "Desk"}));
        QVERIFY(!writeReceivedHistory(history, hide, Received{{{"c", 1, "x/y"}}, false, {}, "Desk"}));
        QCOMPARE(history.items().size(), 1); // existing records stay
        // A second notifier on the same store sees the value, so it was saved and not just held by
        // the first one.
        QCOMPARE(WinHideHistoryNotifier(store).state(), true);
        QCOMPARE(*store.getBool("win_hide_history"), true);
    }

    void sentRecord_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<qint64>>("sizes");
        QTest::addColumn<QString>("folderName");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("itemName");
        QTest::addColumn<qint64>("totalBytes");
        // The enums travel through the data table as int, which needs no metatype registration;
        // the test casts them back.
        const int files = int(Sent::Kind::files), folder = int(Sent::Kind::folder),
                  text = int(Sent::Kind::text);
        // é takes 2 bytes and ✓ takes 3: "héllo" is 6, the space 1 and the mark 3, which gives 10,
        // although the text has only 7 characters.
        QTest::newRow("text counts UTF-8 bytes")
            << text << QStringList{} << QList<qint64>{} << QString() << QStringLiteral("héllo ✓")
            << int(WinHistoryType::text) << "Text message" << qint64(10);
        // The folder name is used as given: "(+2)" is part of the input, not added from the file
        // count. The size is the sum 3 + 4.
        QTest::newRow("folder") << folder << QStringList{"a", "b"} << QList<qint64>{3, 4} << "Photos (+2)"
                                << QString() << int(WinHistoryType::folder) << "Photos (+2)" << qint64(7);
        QTest::newRow("folder without name")
            << folder << QStringList{"a"} << QList<qint64>{3} << QString() << QString()
            << int(WinHistoryType::folder) << "Folder" << qint64(3);
        QTest::newRow("one file") << files << QStringList{"report.pdf"} << QList<qint64>{4096} << QString()
                                  << QString() << int(WinHistoryType::file) << "report.pdf" << qint64(4096);
        // More than one file without a folder gives the count as the name and the sum of the
        // sizes, 1 + 2 + 3 = 6.
        QTest::newRow("several files")
            << files << QStringList{"a", "b", "c"} << QList<qint64>{1, 2, 3} << QString() << QString()
            << int(WinHistoryType::files) << "3 files" << qint64(6);
    }

    void sentRecord() {
        QFETCH(int, kind);
        QFETCH(QStringList, names);
        QFETCH(QList<qint64>, sizes);
        QFETCH(QString, folderName);
        QFETCH(QString, text);
        Sent sent;
        sent.kind = Sent::Kind(kind);
        // Names and sizes are paired by index, so a row must give both lists the same length.
        for (int i = 0; i < names.size(); ++i)
            sent.files.append({names[i], sizes[i]});
        sent.folderName = folderName;
        sent.text = text;
        sent.deviceName = QStringLiteral("Peer");
        const auto item = makeSentHistoryItem(sent, kBase);
        QTEST(int(item.type), "type");
        QTEST(item.itemName, "itemName");
        QTEST(item.totalBytes, "totalBytes");
        QCOMPARE(item.direction, WinHistoryDirection::sent);
        QCOMPARE(item.deviceName, QStringLiteral("Peer"));
        QCOMPARE(item.timestamp, kBase);
        // The id is generated anew for each record, so only its kind can be checked: a random
        // (version 4) UUID.
        QCOMPARE(QUuid(item.id).version(), QUuid::Random);
    }

    void receivedRecord_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<bool>("isFolder");
        QTest::addColumn<QString>("folderName");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("itemName");
        QTest::newRow("plain text file is a text message")
            << QStringList{"notes.txt"} << QStringList{"text/plain"} << false << QString()
            << int(WinHistoryType::text) << "Text message";
        // The check for a single plain text file comes before the folder check, so the folder flag
        // and name are ignored.
        QTest::newRow("text wins over folder kind")
            << QStringList{"notes.txt"} << QStringList{"text/plain"} << true << "Docs"
            << int(WinHistoryType::text) << "Text message";
        QTest::newRow("folder with name") << QStringList{"a", "b"} << QStringList{"x/y", "x/y"} << true
                                          << "Docs" << int(WinHistoryType::folder) << "Docs";
        // Without a name, a received folder shows its file count, whereas a sent folder falls back
        // to "Folder".
        QTest::newRow("folder without name") << QStringList{"a", "b", "c"} << QStringList{"x/y", "x/y", "x/y"}
                                             << true << QString() << int(WinHistoryType::folder) << "3 files";
        QTest::newRow("one file") << QStringList{"song.mp3"} << QStringList{"audio/mpeg"} << false
                                  << QString() << int(WinHistoryType::file) << "song.mp3";
        // Plain text files count as a message only when there is exactly one; two of them are
        // ordinary files.
        QTest::newRow("several files")
            << QStringList{"a.txt", "b.txt"} << QStringList{"text/plain", "text/plain"} << false << QString()
            << int(WinHistoryType::files) << "2 files";
    }

    void receivedRecord() {
        QFETCH(QStringList, names);
        QFETCH(QStringList, types);
        QFETCH(bool, isFolder);
        QFETCH(QString, folderName);
        Received received;
        // The sizes rise by 100 for each file, so leaving one out or counting one twice changes
        // the total.
        for (int i = 0; i < names.size(); ++i)
            received.files.append({names[i], qint64(100 * (i + 1)), types[i]});
        received.isFolder = isFolder;
        received.folderName = folderName;
        received.senderName = QStringLiteral("Sender PC");
        for (const QString& n : names)
            received.savedPaths << "/saved/" + n;
        const auto item = makeReceivedHistoryItem(received, kBase);
        // The saved paths are copied into the record unchanged and in the same order, also for a
        // text message.
        QCOMPARE(item.paths, received.savedPaths);
        QTEST(int(item.type), "type");
        QTEST(item.itemName, "itemName");
        // The sum of 100, 200 and so on up to 100 * n. For three files that is 100 * 3 * 4 / 2 =
        // 600.
        QCOMPARE(item.totalBytes, qint64(100 * names.size() * (names.size() + 1) / 2));
        QCOMPARE(item.direction, WinHistoryDirection::received);
        QCOMPARE(item.deviceName, QStringLiteral("Sender PC"));
    }
};

// No GUI is needed here; the moc include that follows supplies the meta-object code for the test
// class declared in this file.
QTEST_GUILESS_MAIN(TestWinHistory)
#include "tst_win_history.moc"
