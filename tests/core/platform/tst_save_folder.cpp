// The one save-folder rule, against real folders.
#include "core/platform/save_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace lumaro;
using platform::SaveFolderBases;

// One instance runs all the rows, so they share m_dir and m_case. QTemporaryDir deletes the whole
// tree when the object is destroyed.
class TestSaveFolder : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    // Raised before use in rule(), so the seven rows work in case1 to case7 and none sees what
    // another left on disk.
    int m_case = 0;

private Q_SLOTS:
    // Paths are relative to a fresh case folder; "file" there is a regular file, so a folder
    // under it cannot be made.
    void rule_data() {
        // QFETCH finds a column by its name, while the rows fill the columns by position, so names
        // and order here must match both.
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("downloads");
        QTest::addColumn<QString>("documents");
        QTest::addColumn<QString>("expected"); // empty: none can be named

        QTest::newRow("set") << "mine/deep"
                             << "home"
                             << "dl"
                             << "docs"
                             << "mine/deep";
        QTest::newRow("unset") << ""
                               << "home"
                               << "dl"
                               << "docs"
                               << "dl/Lumaro";
        QTest::newRow("blank is unset") << "  "
                                        << "home"
                                        << "dl"
                                        << "docs"
                                        << "dl/Lumaro";
        // With no downloads folder known, "Downloads" is put under home before "Lumaro" is added.
        // Documents, though given, comes after home.
        QTest::newRow("no downloads folder: under home") << ""
                                                         << "home"
                                                         << ""
                                                         << "docs"
                                                         << "home/Downloads/Lumaro";
        QTest::newRow("no home either: documents") << ""
                                                   << ""
                                                   << ""
                                                   << "docs"
                                                   << "docs/Lumaro";
        QTest::newRow("nothing known") << ""
                                       << ""
                                       << ""
                                       << ""
                                       << "";
        // An unusable choice stands, so the write fails where the user can see it instead of
        // landing elsewhere unseen.
        QTest::newRow("unusable choice stands") << "file/sub"
                                                << "home"
                                                << "dl"
                                                << "docs"
                                                << "file/sub";
    }
    void rule() {
        QFETCH(QString, chosen);
        QFETCH(QString, home);
        QFETCH(QString, downloads);
        QFETCH(QString, documents);
        QFETCH(QString, expected);
        // The number moves on even if an earlier row failed, so a rerun rule starts in an empty
        // folder.
        const QDir base(m_dir.filePath(QString("case%1").arg(++m_case)));
        QVERIFY(base.mkpath("."));
        // The regular file blocks "file/sub" from being made as a folder. It is also the one entry
        // expected to be there afterwards.
        QFile file(base.filePath("file"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // Blank text passes through as it is. Joined to the base it would become a real path, and
        // the rows for "unset" and "nothing known" would test something else.
        const auto at = [&](const QString& p) { return p.trimmed().isEmpty() ? p : base.filePath(p); };
        // The order is home, downloads, documents, which is not the order of preference. All three
        // are strings, so a swap would still compile.
        const SaveFolderBases bases{at(home), at(downloads), at(documents)};

        QCOMPARE(platform::saveFolder(at(chosen), bases), at(expected));
        // Naming the folder creates nothing.
        QCOMPARE(base.entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"file"});
    }

    // What the settings screen shows: the choice as it stands, nothing created.
    void shownFolderTouchesNothing() {
        // This folder is not created, and the last check fails if any of the calls makes it.
        const QDir base(m_dir.filePath("shown"));
        const SaveFolderBases bases{base.filePath("home"), base.filePath("dl"), base.filePath("docs")};
        // "gone" does not exist, yet it comes back unchanged instead of being replaced by the
        // default.
        QCOMPARE(platform::saveFolder(base.filePath("gone"), bases), base.filePath("gone"));
        QCOMPARE(platform::saveFolder("", bases), base.filePath("dl/Lumaro"));
        QCOMPARE(platform::defaultSaveFolder(bases), base.filePath("dl/Lumaro"));
        QVERIFY(!base.exists());
    }
};

QTEST_GUILESS_MAIN(TestSaveFolder)
#include "tst_save_folder.moc"
