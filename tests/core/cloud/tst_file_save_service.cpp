// Filing received files by kind, in real folders.
#include "core/cloud/file_save_service.h"
#include "core/storage/preference_store.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace lumaro;

namespace {

// Creates missing parent folders and truncates an existing file. The QFile closes on return, so
// the content is flushed before the caller reads or moves it.
bool writeFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
}

} // namespace

// Each data row works in its own numbered folder, and the service is given its folders explicitly,
// so nothing lands in the real home of whoever runs the tests.
class TestFileSaveService : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    int m_case = 0;

private Q_SLOTS:
    void defaultSaveDirectory_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("hasHome");
        QTest::addColumn<QString>("expected"); // relative to the case folder
        QTest::newRow("chosen folder wins") << "/srv/mine" << true << "/srv/mine";
        QTest::newRow("downloads under home") << "" << true << "home/Downloads/Lumaro";
        QTest::newRow("no home: documents") << "" << false << "docs/Lumaro";
    }
    void defaultSaveDirectory() {
        QFETCH(QString, chosen);
        QFETCH(bool, hasHome);
        QFETCH(QString, expected);
        const QString base = m_dir.filePath(QString("case%1").arg(++m_case));
        PreferenceStore prefs(base + "/prefs.json");
        if (!chosen.isEmpty()) prefs.setString("lumaro_save_directory", chosen);
        // An empty string stands for "no home", which sends the default to the documents folder.
        FileSaveService service(
            prefs, FileSaveService::Folders{hasHome ? base + "/home" : QString(), {}, {}, base + "/docs"});
        // A leading slash marks an expected path as absolute; otherwise "docs/Lumaro" is read as
        // base + "/docs/Lumaro".
        QCOMPARE(service.getDefaultSaveDirectory(),
                 expected.startsWith('/') ? expected : base + "/" + expected);
    }

    void filesByKindWithoutReplacing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("existing"); // already in the destination
        QTest::addColumn<QString>("stored");       // relative to home
        QTest::addColumn<QString>("label");
        // The plain name and number 1 are both taken, so the first free name is number 2.
        QTest::newRow("song beside two")
            << "song.mp3" << QStringList{"song.mp3", "song (1).mp3"} << "Music/Lumaro/song (2).mp3"
            << "Music/Lumaro";
        // The upper-case extension is kept as it is, and a photo goes to the downloads folder like
        // a document.
        QTest::newRow("photo") << "p.JPG" << QStringList{} << "Downloads/Lumaro/p.JPG"
                               << "Downloads/Lumaro";
        QTest::newRow("document taken") << "a.pdf" << QStringList{"a.pdf"} << "Downloads/Lumaro/a (1).pdf"
                                        << "Downloads/Lumaro";
        // With no extension to stay in front of, the number goes at the very end.
        QTest::newRow("no extension") << "README" << QStringList{"README"} << "Downloads/Lumaro/README (1)"
                                      << "Downloads/Lumaro";
    }
    void filesByKindWithoutReplacing() {
        QFETCH(QString, name);
        QFETCH(QStringList, existing);
        QFETCH(QString, stored);
        QFETCH(QString, label);
        const QString base = m_dir.filePath(QString("case%1").arg(++m_case));
        PreferenceStore prefs(base + "/prefs.json");
        FileSaveService service(prefs, FileSaveService::Folders{base + "/home", {}, {}, base + "/docs"});
        // Taken from the expected result, so the older files sit exactly where the new one should
        // be filed: "Music/Lumaro/song (2).mp3" gives the folder "Music/Lumaro".
        const QString folder = base + "/home/" + QFileInfo(stored).path();
        for (const QString& e : existing)
            QVERIFY(writeFile(folder + "/" + e, "old"));
        const QString source = base + "/incoming/" + name;
        QVERIFY(writeFile(source, "new"));
        const auto result = service.saveFile(source);
        QVERIFY(result);
        QCOMPARE(result->savedPath, base + "/home/" + stored);
        QCOMPARE(result->fileName, QFileInfo(stored).fileName());
        QCOMPARE(result->locationLabel, label);
        // Saving moves the file, so the source must be gone. The differing contents then show that
        // the new bytes arrived and that the older files kept theirs.
        QVERIFY(!QFile::exists(source));
        QFile saved(result->savedPath);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray("new"));
        for (const QString& e : existing) {
            QFile old(folder + "/" + e);
            QVERIFY(old.open(QIODevice::ReadOnly));
            QCOMPARE(old.readAll(), QByteArray("old"));
        }
    }
};

QTEST_GUILESS_MAIN(TestFileSaveService)
#include "tst_file_save_service.moc"
