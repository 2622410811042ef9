/*
 * Checks which records a finished transfer leaves in the history. Each test builds a
 * HistoryNotifier on stores kept in a temporary folder, hands LocalTransferHistory a list of
 * results or sent paths, and reads the notifier's items back, newest first. The recorder works on
 * a plain pointer to that notifier, so init() has to build it before a test runs and cleanup() may
 * only drop it afterwards. The recorder's second argument is a predicate that can switch recording
 * off.
 */
#include "core/history/history_notifier.h"
#include "core/storage/preference_store.h"
#include "core/storage/secure_store.h"
#include "core/transfer/local_transfer_history.h"

#include <QTemporaryDir>
#include <QTest>

using namespace lumaro;

using Filed = QList<std::optional<FileSaveResult>>;
// addColumn and QFETCH carry values through Qt's meta-type system, so these column types are
// declared to it.
Q_DECLARE_METATYPE(Filed)
Q_DECLARE_METATYPE(QList<lumaro::TransferFileInfo>)

// The records a mobile-flavour receive leaves, as the receive banner and lumaro-cli receive
// --mobile both write them.
class TestLocalTransferHistory : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<PreferenceStore> m_prefs;
    std::unique_ptr<FileSecureStore> m_secure;
    std::unique_ptr<HistoryNotifier> m_history;

    // Stands for a file that was filed, under the name it ended up with; std::nullopt in a list
    // stands for one that was not. Nothing is created on disk.
    static std::optional<FileSaveResult> filed(const QString& name) {
        return FileSaveResult{name, "/save/" + name, "Downloads/Lumaro"};
    }

private Q_SLOTS:
    void init() {
        // m_dir lives as long as the test object, so the secure store of one data row would
        // otherwise still be there for the next.
        QFile::remove(m_dir.filePath("secure.json"));
        m_prefs = std::make_unique<PreferenceStore>(m_dir.filePath("prefs.json"));
        m_secure = std::make_unique<FileSecureStore>(m_dir.filePath("secure.json"));
        m_history = std::make_unique<HistoryNotifier>(*m_secure, *m_prefs, 0);
        QTRY_VERIFY(m_history->isLoaded());
    }
    void cleanup() {
        // The notifier was built on both stores, so it goes before them.
        m_history.reset();
        m_secure.reset();
        m_prefs.reset();
    }

    void receiveRecords_data() {
        QTest::addColumn<Filed>("results");
        QTest::addColumn<QList<TransferFileInfo>>("offered");
        QTest::addColumn<QStringList>("expected"); // "name|size|type", newest first

        const QList<TransferFileInfo> three{{"a.jpg", 1024, ""}, {"b.pdf", 2048, ""}, {"c", 10, ""}};
        QTest::newRow("every file filed") << Filed{filed("a.jpg"), filed("b.pdf"), filed("c")} << three
                                          << QStringList{"c|10 B|", "b.pdf|2.0 KB|pdf", "a.jpg|1.0 KB|jpg"};
        // A file that stays in the receive folder has no record; the ones after it keep the size
        // offered at their own position.
        QTest::newRow("the middle one not filed") << Filed{filed("a.jpg"), std::nullopt, filed("c")} << three
                                                  << QStringList{"c|10 B|", "a.jpg|1.0 KB|jpg"};
        // The name comes from the filed result, the size from the offer at the same position.
        QTest::newRow("renamed when filed")
            << Filed{filed("a (1).jpg")} << three.mid(0, 1) << QStringList{"a (1).jpg|1.0 KB|jpg"};
        // Stored beyond the offered list: an equal share of the total.
        QTest::newRow("more stored than offered")
            << Filed{filed("x.txt"), filed("y.txt")} << QList<TransferFileInfo>{{"x.txt", 3000, ""}}
            << QStringList{"y.txt|1.5 KB|txt", "x.txt|2.9 KB|txt"};
        QTest::newRow("nothing filed") << Filed{std::nullopt} << three.mid(0, 1) << QStringList{};
    }
    void receiveRecords() {
        QFETCH(Filed, results);
        QFETCH(QList<TransferFileInfo>, offered);
        QFETCH(QStringList, expected);
        const LocalTransferHistory history{m_history.get(), {}};
        // The return value is the number of records made, so files that were not filed do not
        // count.
        QCOMPARE(history.recordReceive("PIXEL-8", results, offered, totalSizeOf(offered)),
                 int(expected.size()));
        QStringList got;
        for (const TransferItem& item : m_history->items()) {
            QCOMPARE(item.mode, HistoryMode::local);
            QCOMPARE(item.status, HistoryStatus::received);
            QCOMPARE(item.senderName, QString("PIXEL-8"));
            got << item.fileName + "|" + item.fileSize + "|" + item.fileType;
        }
        QCOMPARE(got, expected);
    }

    // Hidden history records nothing, sent or received; the preference is read when the transfer
    // ends, not when the recorder was made.
    void hiddenHistoryRecordsNothing() {
        bool hidden = false;
        const LocalTransferHistory history{m_history.get(), [&hidden] { return hidden; }};
        hidden = true;
        QCOMPARE(history.recordReceive("PIXEL-8", {filed("a.jpg")}, {{"a.jpg", 1, ""}}, 1), 0);
        QCOMPARE(history.recordSend("PIXEL-8", {"/x/a.jpg"}, 1), 0);
        QVERIFY(m_history->items().isEmpty());
        hidden = false;
        // A send has only a total: 4096 bytes over two paths gives 2048 each, shown as 2.0 KB.
        QCOMPARE(history.recordSend("PIXEL-8, PHONE", {"/x/a.jpg", "/x/b"}, 4096), 2);
        QCOMPARE(m_history->items().first().senderName, QString("PIXEL-8, PHONE"));
        QCOMPARE(m_history->items().first().fileSize, QString("2.0 KB"));
        QCOMPARE(m_history->items().first().status, HistoryStatus::sent);
    }
};

QTEST_GUILESS_MAIN(TestLocalTransferHistory)
#include "tst_local_transfer_history.moc"
