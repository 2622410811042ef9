/*
 * Qt Test cases for HistoryNotifier: its static helpers for formatting, timestamps and merging,
 * and its delayed load and save over real files in a temporary directory. Loading starts on
 * construction but finishes in the event loop, so tests wait for loadFinished or isLoaded() before
 * they expect records. Old records are put in place through short-lived store objects before the
 * notifier is built. Stores are declared ahead of the notifier that uses them, because it may
 * still write a pending save while it is being destroyed.
 */
#include "core/history/history_notifier.h"
#include "core/storage/preference_store.h"
#include "core/storage/secure_store.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace lumaro;
using nlohmann::ordered_json;

namespace {

// The real file store, counting the writes that reach it.
class CountingSecureStore final : public SecureStore {
public:
    explicit CountingSecureStore(const QString& path) : m_file(path) {}
    std::optional<QString> read(const QString& key) override { return m_file.read(key); }
    // The count goes up before the file store is tried, so a failed write is counted too. Reads
    // and removals are not.
    bool write(const QString& key, const QString& value) override {
        ++writes;
        return m_file.write(key, value);
    }
    bool remove(const QString& key) override { return m_file.remove(key); }
    QString backendName() const override { return QStringLiteral("counting"); }
    int writes = 0;

private:
    FileSecureStore m_file;
};

// Equal arguments give equal items, so a test can compare a loaded record with a freshly built
// one.
TransferItem transfer(const QString& id, const std::optional<QString>& code,
                      HistoryMode mode = HistoryMode::cloud, HistoryStatus status = HistoryStatus::sent) {
    TransferItem t;
    t.id = id;
    t.fileName = id + QStringLiteral(".zip");
    t.fileSize = QStringLiteral("1.0 KB");
    t.fileType = QStringLiteral("ZIP");
    t.transferCode = code;
    t.mode = mode;
    t.status = status;
    // The milliseconds are not zero, so a round trip that lost them would fail the comparison.
    t.timestamp = QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5, 600));
    return t;
}

QString storedList(const QList<TransferItem>& items) {
    // Starting from an explicit array makes an empty list dump as "[]"; a default json value would
    // dump as "null".
    ordered_json a = ordered_json::array();
    for (const auto& t : items)
        a.push_back(t.toJson());
    return QString::fromStdString(a.dump());
}

// Keeps the list order, so comparing ids checks the order as well as the membership.
QStringList idsOf(const QList<TransferItem>& items) {
    QStringList ids;
    for (const auto& t : items)
        ids << t.id;
    return ids;
}

} // namespace

class TestHistoryNotifier : public QObject {
    Q_OBJECT
private:
    // One directory serves all tests of the run, which is why init() has to delete the files in
    // between.
    QTemporaryDir m_dir;
    QString secretsPath() const { return m_dir.filePath("secrets.json"); }
    QString prefsPath() const { return m_dir.filePath("prefs.json"); }

    // A store that has already done its one-time clear, holding `items`.
    void seed(const QList<TransferItem>& items) {
        FileSecureStore(secretsPath()).write("transfer_history", storedList(items));
        // Without this flag the first load would clear the records written just above.
        PreferenceStore(prefsPath()).setBool("history_cleared_v2", true);
    }

private Q_SLOTS:
    // Qt Test runs this before each test function and each data row. Removing a file that does not
    // exist merely returns false.
    void init() {
        QFile::remove(secretsPath());
        QFile::remove(prefsPath());
    }

    void formatBytes_data() {
        QTest::addColumn<double>("size");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0.0 << "0 B";
        QTest::newRow("1023") << 1023.0 << "1023 B";
        QTest::newRow("1024") << 1024.0 << "1.0 KB";
        QTest::newRow("1536") << 1536.0 << "1.5 KB";
        // The unit is picked before rounding: 1048575 / 1024 is 1023.999, still below the MB
        // limit, yet it prints as 1024.0.
        QTest::newRow("just below 1 MB") << 1048575.0 << "1024.0 KB";
        QTest::newRow("5 MB") << 5.0 * 1048576 << "5.0 MB";
        // GB values carry two decimals, KB and MB values one.
        QTest::newRow("1 GB") << 1073741824.0 << "1.00 GB";
        QTest::newRow("2.5 GB") << 2.5 * 1073741824 << "2.50 GB";
    }
    void formatBytes() {
        QFETCH(double, size);
        QTEST(HistoryNotifier::_formatBytes(size), "text");
    }

    void inferFileType_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("declared");
        QTest::addColumn<QString>("type");
        QTest::newRow("extension") << "photo.jpeg" << QVariant() << "JPEG";
        // A usable extension beats the declared type, and only the text after the last dot counts.
        QTest::newRow("last extension wins") << "backup.tar.gz" << QVariant("application/zip") << "GZ";
        QTest::newRow("mime type") << "README" << QVariant("application/pdf") << "PDF";
        // Nothing follows the dot, so the declared type is used, trimmed and put in upper case.
        QTest::newRow("trailing dot uses declared") << "odd." << QVariant(" zip ") << "ZIP";
        QTest::newRow("neither") << "README" << QVariant() << "FILE";
        QTest::newRow("blank declared") << "" << QVariant("   ") << "FILE";
    }
    void inferFileType() {
        QFETCH(QString, name);
        QFETCH(QVariant, declared);
        // An invalid QVariant stands for no declared type, which keeps that case apart from a
        // declared but blank text.
        const auto d = declared.isValid() ? std::optional<QString>(declared.toString()) : std::nullopt;
        QTEST(HistoryNotifier::_inferFileType(name, d), "type");
    }

    void parseBackendTimestamp_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QDateTime>("expected");
        const QDateTime now(QDate(2030, 1, 1), QTime(0, 0));
        QTest::newRow("createdAt UTC") << R"({"createdAt":"2024-05-06T07:08:09.250Z"})"
                                       << QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9, 250), Qt::UTC);
        // A null value counts as absent, so the next key is tried. The text is trimmed, and
        // without a zone suffix it is read as local time.
        QTest::newRow("later key used when first is null")
            << R"({"createdAt":null,"uploaded_at":" 2024-05-06T07:08:09 "})"
            << QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9));
        // The search stops at the first key with a value. "soon" cannot be parsed, so the result
        // is the fallback time and updatedAt is not consulted.
        QTest::newRow("first present wins even if bad")
            << R"({"created_at":"soon","updatedAt":"2024-05-06"})" << now;
        QTest::newRow("none") << R"({"code":"X"})" << now;
    }
    void parseBackendTimestamp() {
        QFETCH(QString, entry);
        // Must equal the value in the data function, since the fallback rows expect exactly this
        // time.
        const QDateTime now(QDate(2030, 1, 1), QTime(0, 0));
        QTEST(HistoryNotifier::_parseBackendTimestamp(ordered_json::parse(entry.toStdString()), now),
              "expected");
    }

    void firstRunClearsOnceAndOperationsWaitForIt() {
        // Unlike seed(), this leaves the cleared flag unset, so the load takes the first-run path.
        FileSecureStore(secretsPath()).write("transfer_history", storedList({transfer("old", "A1")}));
        CountingSecureStore secrets(secretsPath());
        PreferenceStore prefs(prefsPath());
        HistoryNotifier history(secrets, prefs, 20);
        // The spy is attached before the event loop runs, so the signal cannot be missed.
        QSignalSpy loaded(&history, &HistoryNotifier::loadFinished);
        history.addTransfer(transfer("early", "B2")); // before the load: waits for it
        QVERIFY(!history.isLoaded());
        QVERIFY(history.items().isEmpty());
        QVERIFY(loaded.wait());
        QCOMPARE(idsOf(history.items()), QStringList{"early"}); // "old" was cleared first
        // The added record is already in memory but not yet stored; its delayed save brings the
        // count to 2 further down.
        QCOMPARE(secrets.writes, 1);                            // the clear is saved at once
        QCOMPARE(*prefs.getBool("history_cleared_v2"), true);
        QCOMPARE(*secrets.read("transfer_history"), QStringLiteral("[]"));
        QTRY_COMPARE(secrets.writes, 2);
        QCOMPARE(*secrets.read("transfer_history"), storedList(history.items()));

        // Later runs load what was saved and never clear again.
        PreferenceStore prefs2(prefsPath());
        // prefs2 is a new store on the same file, so the flag must have reached the disk and not
        // just the memory of prefs.
        HistoryNotifier second(secrets, prefs2, 20);
        QSignalSpy loaded2(&second, &HistoryNotifier::loadFinished);
        QVERIFY(loaded2.wait());
        second.clearOnFirstRun();
        QCOMPARE(idsOf(second.items()), QStringList{"early"});
    }

    // An unknown mode, a plain text and a numeric timestamp each cost only their own entry; the
    // rest keep their order.
    void badEntriesAreSkippedOneByOne() {
        auto good = transfer("good", "C3").toJson();
        auto badMode = transfer("bad", "D4").toJson();
        badMode["mode"] = "satellite";
        auto badTime = transfer("bad2", "E5").toJson();
        badTime["timestamp"] = 17;
        auto noCode = transfer("nocode", std::nullopt).toJson();
        // The code is optional: a record without the key is kept and has no code.
        noCode.erase("transferCode");
        ordered_json stored = ordered_json::array({good, badMode, "text", badTime, noCode});
        FileSecureStore(secretsPath()).write("transfer_history", QString::fromStdString(stored.dump()));
        PreferenceStore(prefsPath()).setBool("history_cleared_v2", true);

        FileSecureStore secrets(secretsPath());
        PreferenceStore prefs(prefsPath());
        HistoryNotifier history(secrets, prefs, 20);
        QTRY_VERIFY(history.isLoaded());
        QCOMPARE(idsOf(history.items()), (QStringList{"good", "nocode"}));
        QCOMPARE(history.items().first(), transfer("good", "C3")); // round trip of every field
    }

    // Text that is not JSON still lets the load finish, with an empty list.
    void unreadableStoreGivesEmptyList() {
        FileSecureStore(secretsPath()).write("transfer_history", "{not json");
        PreferenceStore(prefsPath()).setBool("history_cleared_v2", true);
        FileSecureStore secrets(secretsPath());
        PreferenceStore prefs(prefsPath());
        HistoryNotifier history(secrets, prefs, 20);
        // QTRY_VERIFY keeps the event loop running while it polls, which the load needs in order
        // to finish.
        QTRY_VERIFY(history.isLoaded());
        QVERIFY(history.items().isEmpty());
    }

    // The three calls are made before the load is done and take effect in call order, each record
    // going to the top. " ab12 " equals "AB12" once trimmed and compared without case, so "a"
    // goes. A blank code counts as no code and does not replace "c".
    void addTransferReplacesSameCodeInAnyCase() {
        seed({transfer("a", " ab12 "), transfer("b", "CD34"), transfer("c", std::nullopt)});
        FileSecureStore secrets(secretsPath());
        PreferenceStore prefs(prefsPath());
        HistoryNotifier history(secrets, prefs, 20);
        history.addTransfer(transfer("new", "AB12"));
        history.addTransfer(transfer("nocode", std::nullopt)); // no code: nothing replaced
        history.addTransfer(transfer("blank", QStringLiteral("  ")));
        QTRY_VERIFY(history.isLoaded());
        QCOMPARE(idsOf(history.items()), (QStringList{"blank", "nocode", "new", "b", "c"}));
    }

    void mergeBackendSentTransfers_data() {
        QTest::addColumn<QString>("entries");
        QTest::addColumn<QStringList>("ids");
        // The code may come under three key names. The id is "cloud_sent_" plus the code in lower
        // case.
        QTest::newRow("new entries keep their order at the top")
            << R"([{"code":"N1"},{"transferCode":"N2"},{"transfer_code":"N3"}])"
            << QStringList{"cloud_sent_n1", "cloud_sent_n2", "cloud_sent_n3", "sent", "recv", "local"};
        // The old record is removed and the new one goes to the top, not to the old position.
        QTest::newRow("code in another case replaces a cloud sent record")
            << R"([{"code":"sent1","fileName":"new.pdf"}])"
            << QStringList{"cloud_sent_sent1", "recv", "local"};
        QTest::newRow("a received record is left and the entry dropped")
            << R"([{"code":"RECV1"}])" << QStringList{"sent", "recv", "local"};
        // Matching on the code is not enough: only a record that is both cloud and sent is
        // replaced. Otherwise the existing record wins.
        QTest::newRow("a local record is left too")
            << R"([{"code":"loc1"}])" << QStringList{"sent", "recv", "local"};
        // A null code falls through to transferCode, so Z9 is still found.
        QTest::newRow("entries without code are skipped")
            << R"([{"code":"  "},{"fileName":"x"},{"code":null,"transferCode":"Z9"}])"
            << QStringList{"cloud_sent_z9", "sent", "recv", "local"};
        // D1 and d1 give the same id, so one record is left.
        QTest::newRow("duplicate codes within a page")
            << R"([{"code":"D1"},{"code":"d1"}])" << QStringList{"cloud_sent_d1", "sent", "recv", "local"};
        QTest::newRow("empty page changes nothing") << "[]" << QStringList{"sent", "recv", "local"};
    }

    void mergeBackendSentTransfers() {
        QFETCH(QString, entries);
        const QList<TransferItem> existing = {
            transfer("sent", "SENT1"), transfer("recv", "recv1", HistoryMode::cloud, HistoryStatus::received),
            transfer("local", "LOC1", HistoryMode::local, HistoryStatus::sent)};
        // The merge is static, so this needs no store, notifier or event loop.
        const auto merged =
            HistoryNotifier::mergeSentEntries(existing, ordered_json::parse(entries.toStdString()));
        QTEST(idsOf(merged), "ids");
    }

    void mergedRecordFields() {
        const QDateTime now(QDate(2030, 1, 1), QTime(0, 0));
        const auto entries = ordered_json::parse(R"([
            {"code":" Ab12 ","file_name":" report.pdf ","file_size":"2048","createdAt":"2024-02-03T04:05:06Z"},
            {"code":"CD34","fileSize":" 1.5e3 ","file_type":"application/zip"},
            {"code":5678,"fileSize":"lots","fileName":""}])");
        // Passing the time in makes the fallback for entries without a timestamp predictable.
        const auto merged = HistoryNotifier::mergeSentEntries({}, entries, now);
        QCOMPARE(merged.size(), 3);
        const TransferItem& a = merged[0];
        // The code is trimmed for both fields, but only the id is put in lower case.
        QCOMPARE(a.id, QStringLiteral("cloud_sent_ab12"));
        QCOMPARE(a.transferCode, std::optional<QString>("Ab12")); // letter case as received
        QCOMPARE(a.fileName, QStringLiteral("report.pdf"));
        QCOMPARE(a.fileSize, QStringLiteral("2.0 KB"));
        QCOMPARE(a.fileType, QStringLiteral("PDF"));
        QCOMPARE(a.mode, HistoryMode::cloud);
        QCOMPARE(a.status, HistoryStatus::sent);
        QCOMPARE(a.timestamp, QDateTime(QDate(2024, 2, 3), QTime(4, 5, 6), Qt::UTC));
        QCOMPARE(a.senderName, std::nullopt);
        QCOMPARE(merged[1].fileName, QStringLiteral("File"));
        // " 1.5e3 " is read as 1500 bytes, and 1500 / 1024 = 1.46 rounds to 1.5.
        QCOMPARE(merged[1].fileSize, QStringLiteral("1.5 KB"));
        QCOMPARE(merged[1].fileType, QStringLiteral("ZIP"));
        QCOMPARE(merged[1].timestamp, now);
        // A numeric code is turned into text. A size that is not a number counts as 0 bytes.
        QCOMPARE(merged[2].transferCode, std::optional<QString>("5678"));
        QCOMPARE(merged[2].fileSize, QStringLiteral("0 B"));
        QCOMPARE(merged[2].fileType, QStringLiteral("FILE"));
    }

    void burstOfChangesIsSavedOnceAndSurvivesRestart() {
        // Setting the flag avoids the immediate save of the first-run clear, which would spoil the
        // count of 0 expected below.
        seed({});
        QList<TransferItem> expected;
        {
            CountingSecureStore secrets(secretsPath());
            PreferenceStore prefs(prefsPath());
            // Declared last, so it is destroyed first, while both stores still exist for its final
            // save.
            HistoryNotifier history(secrets, prefs, 100);
            history.addTransfer(transfer("a", "A"));
            history.addTransfer(transfer("b", "B"));
            history.mergeBackendSentTransfers(ordered_json::parse(R"([{"code":"C"}])"));
            QTRY_COMPARE(history.items().size(), 3);
            // All three changes are in memory and share one pending save, so the count goes from 0
            // to 1 and not to 3.
            QVERIFY(history.hasPendingSave());
            QCOMPARE(secrets.writes, 0);
            QTRY_COMPARE(secrets.writes, 1);
            history.addTransfer(transfer("d", "D"));
            // Copied before the scope ends, because the notifier that owns the list goes away with
            // it.
            expected = history.items();
            QCOMPARE(secrets.writes, 1); // still pending when the holder goes away…
        }
        CountingSecureStore secrets(secretsPath()); // …and written on the way out
        PreferenceStore prefs(prefsPath());
        HistoryNotifier again(secrets, prefs, 100);
        QTRY_VERIFY(again.isLoaded());
        QCOMPARE(again.items(), expected);
        QCOMPARE(idsOf(again.items()), (QStringList{"d", "cloud_sent_c", "b", "a"}));
    }
};

// Provides a QCoreApplication, so timers and queued calls work without a GUI. The moc include
// below is needed because the Q_OBJECT class is declared in a .cpp.
QTEST_GUILESS_MAIN(TestHistoryNotifier)
#include "tst_history_notifier.moc"
