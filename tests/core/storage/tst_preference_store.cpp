/*
 * Exercises preference, history and secure stores against real files in temporary folders, with a
 * helper program standing in for a second process. Tests within one process write through one
 * store object and read back through a new one on the same path, so the result comes from disk and
 * not from memory. Tests with two processes run the helper on that same path, then check that both
 * sides' writes are in the file. The last parts cover a lock left by a killed process and the
 * permissions of the secure file.
 */
#include "core/history/win_history_notifier.h"
#include "core/settings/preference_holders.h"
#include "core/storage/preference_store.h"
#include "core/storage/secure_store.h"

#include <csignal>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

using namespace lumaro;

namespace {

// tests/helpers/store_writer: the stores used from a process of its own.
QString writerPath() {
    // The helper has to sit in the same folder as the test binary. The path comes from the
    // application object, so this works only once that exists.
    return QCoreApplication::applicationDirPath() + "/store_writer";
}

// Runs the writer to its end; its exit code, or -1 when it did not finish.
int runWriter(const QStringList& args, QByteArray* err = nullptr) {
    // Blocks without running the test's own event loop, so file change signals for the writes made
    // here arrive only when the caller next spins the loop, for example in QTRY_COMPARE. A helper
    // that cannot be started also gives -1; one that crashed gives -2, so a plain comparison with
    // 0 catches every failure. `err` is left untouched on -1.
    QProcess p;
    p.start(writerPath(), args);
    if (!p.waitForFinished(60000)) return -1;
    if (err) *err = p.readAllStandardError();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
}

// Each call makes a new random id, so records for the same device are still distinct entries.
WinHistoryItem historyRecord(const QString& device) {
    WinHistoryItem item;
    item.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    item.direction = WinHistoryDirection::sent;
    item.type = WinHistoryType::text;
    item.itemName = "Text message";
    item.deviceName = device;
    item.totalBytes = 5;
    item.timestamp = QDateTime::currentDateTime();
    return item;
}

// The device name marks which process added a record, which lets the tests count each side's share
// of one list.
int countOf(const QList<WinHistoryItem>& items, const QString& device) {
    return int(std::count_if(items.begin(), items.end(),
                             [&](const WinHistoryItem& i) { return i.deviceName == device; }));
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus "_data". Each test makes its own temporary folder, so none depends on files from another.
class TestPreferenceStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void typedReadsAndWrongTypes() {
        QTemporaryDir dir;
        PreferenceStore s(dir.filePath("p.json"));
        QVERIFY(!s.getString("absent"));
        s.setString("s", "text");
        s.setBool("b", true);
        s.setInt("i", 42);
        s.setStringList("l", {"a", "b"});
        QCOMPARE(*s.getString("s"), QString("text"));
        QCOMPARE(*s.getBool("b"), true);
        QCOMPARE(*s.getInt("i"), 42);
        QCOMPARE(*s.getStringList("l"), QStringList({"a", "b"}));
        // A value of another type reads as nothing.
        QVERIFY(!s.getBool("s"));
        // A bool is not turned into 0 or 1, nor, on the next line, a number into its text.
        QVERIFY(!s.getInt("b"));
        QVERIFY(!s.getString("i"));
        QVERIFY(!s.getStringList("s"));
        s.remove("s");
        QVERIFY(!s.getString("s"));
    }

    void survivesRestart() {
        QTemporaryDir dir;
        // The "sub" folder does not exist yet; the first write has to create it.
        const QString path = dir.filePath("sub/p.json");
        {
            PreferenceStore s(path);
            s.setString("k", "v");
            // 5368709120 is 5 * 2^30, too large for 32 bits, so a value narrowed on the way to or
            // from the file would come back different.
            s.setInt("big", 5368709120LL);
        }
        PreferenceStore again(path);
        QCOMPARE(*again.getString("k"), QString("v"));
        QCOMPARE(*again.getInt("big"), 5368709120LL);
        QVERIFY(!again.loadFailed());
        // Nothing but the file itself is left in the folder (the write is atomic).
        QCOMPARE(QDir(dir.filePath("sub")).entryList(QDir::Files), QStringList({"p.json"}));
    }

    void damagedFile_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("truncated") << QByteArray("{\"minimizeToTray\": tr");
        // Valid JSON, but the store needs an object at the top level, so this counts as damaged
        // too.
        QTest::newRow("not an object") << QByteArray("[1,2,3]");
        QTest::newRow("bad utf-8") << QByteArray("{\"a\": \"\xff\xfe\"}");
        // The length is given because the first byte is zero: without it the array would end there
        // and the row would test an empty file.
        QTest::newRow("binary") << QByteArray("\x00\x01\x02", 3);
    }
    void damagedFile() {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath("p.json");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        PreferenceStore s(path);
        QVERIFY(s.loadFailed());
        // A damaged file is read as if it held no settings, with loadFailed() as the sign that
        // something was there.
        QVERIFY(!s.getBool("minimizeToTray"));
        // The damaged content is kept aside, and writing works again.
        QFile aside(path + ".corrupt");
        QVERIFY(aside.open(QIODevice::ReadOnly));
        QCOMPARE(aside.readAll(), content);
        QVERIFY(s.setBool("x", true));
        QCOMPARE(*PreferenceStore(path).getBool("x"), true);
    }

    // Two processes writing at the same time, each from a store it loaded once: neither loses what
    // the other wrote, whether plain settings or records of the shared history list.
    void twoProcessesKeepEachOthersWrites_data() {
        // `kind` picks how the result is read back. Each list is a helper command, then a key
        // prefix or device name, then the number of writes.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");
        QTest::newRow("settings") << "settings" << QStringList{"set-many", "a", "40"}
                                  << QStringList{"set-many", "b", "40"};
        QTest::newRow("history records") << "history" << QStringList{"history-add", "DESK", "40"}
                                         << QStringList{"history-add", "CLI", "40"};
        QTest::newRow("secure store") << "secure" << QStringList{"secure-set-many", "a", "40"}
                                      << QStringList{"secure-set-many", "b", "40"};
    }
    void twoProcessesKeepEachOthersWrites() {
        QFETCH(QString, kind);
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        QTemporaryDir dir;
        const QString path = dir.filePath("config/store.json");
        QProcess a;
        QProcess b;
        // The path goes in right after the command: {"set-many", "a", "40"} runs as set-many,
        // path, a, 40. Both processes are started before either is waited for, so that their
        // writes can overlap.
        a.start(writerPath(), QStringList{first.first(), path} + first.mid(1));
        b.start(writerPath(), QStringList{second.first(), path} + second.mid(1));
        QVERIFY(a.waitForFinished(60000) && b.waitForFinished(60000));
        QVERIFY2(a.exitCode() == 0 && b.exitCode() == 0, a.readAllStandardError() + b.readAllStandardError());
        if (kind == "history") {
            const auto items =
                WinHistoryNotifier::decode(*PreferenceStore(path).getString("win_local_history"));
            QVERIFY(items);
            QCOMPARE(countOf(*items, "DESK"), 40);
            QCOMPARE(countOf(*items, "CLI"), 40);
        } else {
            PreferenceStore prefs(path);
            FileSecureStore secure(path);
            // Both stores are open on the same path and the row decides which one is asked. The
            // keys expected are a0 to a39 and b0 to b39, each holding v plus its number.
            const auto read = [&](const QString& key) {
                return kind == "secure" ? secure.read(key) : prefs.getString(key);
            };
            for (int i = 0; i < 40; ++i) {
                QCOMPARE(read(QString("a%1").arg(i)), std::optional<QString>(QString("v%1").arg(i)));
                QCOMPARE(read(QString("b%1").arg(i)), std::optional<QString>(QString("v%1").arg(i)));
            }
        }
        // No lock or temporary file is left beside it.
        QCOMPARE(QDir(dir.filePath("config")).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"store.json"});
    }

    // The running application and a lumaro-cli receive: a setting and a history record written by
    // the other process show up here and survive this process's next writes.
    void runningProcessSeesAndKeepsOutsideWrites() {
        QTemporaryDir dir;
        const QString path = dir.filePath("preferences.json");
        PreferenceStore store(path);
        GeneralPrefsNotifier general(store, [](bool) {});
        WinHistoryNotifier history(store);
        history.addItem(historyRecord("APP"));
        // The spies are attached after the first record is added, so they do not count signals
        // emitted during that call.
        QSignalSpy elsewhere(&store, &PreferenceStore::changedElsewhere);
        QSignalSpy historyChanged(&history, &WinHistoryNotifier::stateChanged);

        QCOMPARE(runWriter({"set", path, "minimizeToTray", "true"}), 0);
        QCOMPARE(runWriter({"history-add", path, "CLI", "1"}), 0);
        // QTRY_COMPARE runs the event loop while it waits, which lets the notice of the outside
        // write reach the store and its holders.
        QTRY_COMPARE(general.state().minimizeToTray, true);
        // One record from this process and one from the helper.
        QTRY_COMPARE(history.items().size(), 2);
        QCOMPARE(countOf(history.items(), "CLI"), 1);
        QVERIFY(historyChanged.count() >= 1);
        QVERIFY(!elsewhere.isEmpty());

        // Our own writes now: nothing of the other process is dropped.
        general.setConfirmBeforeClose(false);
        history.addItem(historyRecord("APP"));
        QCOMPARE(runWriter({"history-add", path, "CLI", "1"}), 0);
        // No event loop has run since the helper ended, so this add has to pick up the helper's
        // record from the file itself; writing out just the list in memory would drop it.
        history.addItem(historyRecord("APP")); // before the watcher has told us
        PreferenceStore fresh(path);
        QCOMPARE(fresh.getBool("minimizeToTray"), std::optional<bool>(true));
        QCOMPARE(fresh.getBool("confirmBeforeClose"), std::optional<bool>(false));
        const auto stored = WinHistoryNotifier::decode(*fresh.getString("win_local_history"));
        QCOMPARE(countOf(*stored, "CLI"), 2);
        // Three adds here (one before the spies, two after) and two by the helper make five
        // records. The list in memory must then equal the stored one, order included.
        QCOMPARE(countOf(*stored, "APP"), 3);
        QCOMPARE(history.items(), *stored);
    }

    // A writer killed while it holds the lock leaves the lock file behind: the next writer takes it
    // over at once instead of waiting.
    void lockOfAKilledProcessIsTakenOver() {
        QTemporaryDir dir;
        const QString path = dir.filePath("p.json");
        QProcess holder;
        holder.start(writerPath(), {"hold-lock", path});
        // The helper's first output is the sign that it holds the lock; killing it earlier could
        // leave no lock file to test.
        QVERIFY(holder.waitForReadyRead(30000));
        QVERIFY(QFile::exists(path + ".lock"));
        ::kill(pid_t(holder.processId()), SIGKILL);
        // A killed child keeps its process id until its parent waits for it, so the id is released
        // only here.
        QVERIFY(holder.waitForFinished());
        // SIGKILL cannot be caught, so the helper had no chance to delete its lock file.
        QVERIFY(QFile::exists(path + ".lock"));
        PreferenceStore store(path);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(store.setBool("x", true));
        QVERIFY2(clock.elapsed() < 2000, QByteArray::number(clock.elapsed()));
        // The takeover ends like a normal write: the lock file is removed afterwards.
        QVERIFY(!QFile::exists(path + ".lock"));
        QCOMPARE(PreferenceStore(path).getBool("x"), std::optional<bool>(true));
    }

    void secureFileIsOwnerOnly() {
        QTemporaryDir dir;
        // The store creates the "secret" folder itself, so the folder permissions checked below
        // are the ones it chose.
        const QString path = dir.filePath("secret/store.json");
        {
            FileSecureStore s(path);
            QVERIFY(!s.read("tls_private_key_pem"));
            QVERIFY(s.write("tls_private_key_pem", "KEY"));
        }
        const auto perms = QFileInfo(path).permissions();
        QVERIFY(perms & QFile::ReadOwner);
        // The mask is non-zero if even one of the four group or other bits is set.
        QVERIFY(!(perms & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther)));
        QVERIFY(!(QFileInfo(dir.filePath("secret")).permissions() & (QFile::ReadOther | QFile::ReadGroup)));
        FileSecureStore again(path);
        QCOMPARE(*again.read("tls_private_key_pem"), QString("KEY"));
        QVERIFY(again.remove("tls_private_key_pem"));
        // A new store reads the file again, which shows that the removal reached the disk.
        QVERIFY(!FileSecureStore(path).read("tls_private_key_pem"));
    }
};

// Creates a QCoreApplication without a GUI, which the event loop and applicationDirPath() need.
// The .moc include after it is required because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestPreferenceStore)
#include "tst_preference_store.moc"
