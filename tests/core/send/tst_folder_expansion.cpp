/*
 * Checks how expandFolders() turns picked folders into a flat list of files, and how it reports
 * what it could not use. initTestCase() builds one fixture tree with nested files, links, pipes, a
 * socket and a name that is not UTF-8, and the data-driven tests name parts of it by relative
 * path. describe() and relative() bring results back to that relative form and sort them, so only
 * listingOrderIsDepthFirst() looks at order. The permission cases add their own folders on first
 * use and run the expansion under another file-system user id.
 */
#include "core/send/folder_expansion.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace lumaro;

namespace {

// Creates missing parent folders first, so the order of fixture files does not matter. A failed
// check ends only this helper, while the test is marked as failed.
void writeFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(f.write(content), content.size());
}

void makeSocket(const QString& path) {
    // bind() is what creates the socket entry in the file system, and the entry stays after the
    // descriptor is closed.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray p = QFile::encodeName(path);
    // Strictly smaller, because the zeroed rest of sun_path has to supply the terminating zero.
    QVERIFY(size_t(p.size()) < sizeof(addr.sun_path));
    memcpy(addr.sun_path, p.constData(), p.size());
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
    ::close(fd);
}

// Permission checks as an ordinary user for this thread. Tests run as root, which reads anything;
// giving up the file-system user id also drops the capabilities that override permissions.
class AsOrdinaryUser {
public:
    AsOrdinaryUser() {
        // Only the file-system id changes, and only for this thread. The effective id stays 0, so
        // the destructor's check still sees root and can switch back. A run without root already
        // meets ordinary permission checks and needs no switch.
        if (::geteuid() == 0) ::setfsuid(65534);
    }
    ~AsOrdinaryUser() {
        if (::geteuid() == 0) ::setfsuid(0);
    }
};

// "name=size@relative path", sorted: listing order is the file system's.
QStringList describe(const QList<PickedFile>& files, const QString& base) {
    // The size is part of the text so that two files of one name can be told apart:
    // "a.txt=3@root/a.txt" and "a.txt=5@root/sub/a.txt".
    QStringList out;
    for (const auto& f : files)
        out << QStringLiteral("%1=%2@%3").arg(f.name).arg(f.size).arg(QDir(base).relativeFilePath(f.path));
    out.sort();
    return out;
}

QStringList relative(const QStringList& paths, const QString& base) {
    QStringList out;
    for (const auto& p : paths)
        out << QDir(base).relativeFilePath(p);
    out.sort();
    return out;
}

// The expected wording depends on how many folders were picked: this one for a single folder,
// kAllFolders for several that together gave nothing.
const QString kOneFolder = QStringLiteral("Folder is empty or unreadable. Choose another folder.");
const QString kAllFolders = QStringLiteral("All selected folders are empty or unreadable.");

} // namespace

class TestFolderExpansion : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void expand_data();
    void expand();
    void listingOrderIsDepthFirst();
    void unreadable_data();
    void unreadable();

private:
    QString path(const QString& rel) const { return m_dir.filePath(rel); }
    // The last part is appended as raw bytes, since 0xff and 0xfe cannot occur in UTF-8 and a
    // QString could not carry them to the file system unchanged.
    QByteArray oddName() const { return QFile::encodeName(path("odd/")) + QByteArray("\xff\xfe.bin"); }
    QTemporaryDir m_dir;
};

void TestFolderExpansion::initTestCase() {
    QVERIFY(m_dir.isValid());
    // An ordinary user must be able to walk to the fixture.
    QVERIFY(QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                    QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup |
                                                    QFile::ExeGroup));

    // root/: files at two depths with the same name, an empty file, links and special files.
    writeFile(path("root/a.txt"), "abc");
    writeFile(path("root/sub/a.txt"), "hello");
    writeFile(path("root/sub/deeper/empty.bin"), "");
    QVERIFY(QFile::link(path("root"), path("root/loop")));              // a loop back to the top
    QVERIFY(QFile::link(path("root/sub"), path("root/sub/deeper/up"))); // and one further down
    QVERIFY(QFile::link(path("root/a.txt"), path("root/sub/link.txt")));
    QVERIFY(QFile::link(path("nowhere"), path("root/dangling")));
    QCOMPARE(::mkfifo(QFile::encodeName(path("root/fifo")).constData(), 0644), 0);
    makeSocket(path("root/sock"));
    // This link lies outside root/, so it can be picked itself, unlike the links inside, which the
    // walk has to skip.
    QVERIFY(QFile::link(path("root"), path("rootlink")));

    QVERIFY(QDir().mkpath(path("empty/inner/deeper")));
    QVERIFY(QDir().mkpath(path("special")));
    // special/ holds only a pipe, a dangling link and a link to a real file, so expanding it must
    // give nothing even though the folder is not empty.
    QCOMPARE(::mkfifo(QFile::encodeName(path("special/fifo")).constData(), 0644), 0);
    QVERIFY(QFile::link(path("nowhere"), path("special/dangling")));
    QVERIFY(QFile::link(path("root/a.txt"), path("special/to-file")));
    writeFile(path("other/x.md"), "# x");

    // A name that is not valid UTF-8 cannot be reached again through a text path.
    writeFile(path("odd/ok.txt"), "ok");
    const int fd = ::open(oddName().constData(), O_CREAT | O_WRONLY, 0644);
    QVERIFY(fd >= 0);
    ::close(fd);
}

void TestFolderExpansion::cleanupTestCase() {
    // Let the temporary folder go away: Qt cannot name the odd file, and without root the closed
    // folder cannot be entered.
    ::unlink(oddName().constData());
    QFile::setPermissions(path("locked/closed"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestFolderExpansion::expand_data() {
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("missing");
    // Counts files that were seen but cannot be sent; the folders in "missing" are not part of it.
    QTest::addColumn<int>("dropped");
    QTest::addColumn<QString>("message"); // empty: the send may go on

    // Links, pipe and socket are absent here. A followed loop or link.txt would show up as an
    // extra entry.
    const QStringList rootFiles{"a.txt=3@root/a.txt", "a.txt=5@root/sub/a.txt",
                                "empty.bin=0@root/sub/deeper/empty.bin"};
    QTest::newRow("nested folder, links and special files skipped")
        << QStringList{"root"} << rootFiles << QStringList{} << 0 << "";
    QTest::newRow("trailing separator") << QStringList{"root/"} << rootFiles << QStringList{} << 0 << "";
    // Paths keep the picked name, rootlink/, and are not rewritten to the link's target.
    QTest::newRow("picked folder is a link: resolved once")
        << QStringList{"rootlink"}
        << QStringList{"a.txt=3@rootlink/a.txt", "a.txt=5@rootlink/sub/a.txt",
                       "empty.bin=0@rootlink/sub/deeper/empty.bin"}
        << QStringList{} << 0 << "";
    // expand() sorts both sides, so this row checks which files come back; the order of picked
    // folders is checked in listingOrderIsDepthFirst().
    QTest::newRow("two folders in order")
        << QStringList{"other", "root"} << (rootFiles + QStringList{"x.md=3@other/x.md"}) << QStringList{}
        << 0 << "";
    QTest::newRow("empty folder tree")
        << QStringList{"empty"} << QStringList{} << QStringList{} << 0 << kOneFolder;
    QTest::newRow("only links and pipes")
        << QStringList{"special"} << QStringList{} << QStringList{} << 0 << kOneFolder;
    QTest::newRow("several empty folders")
        << QStringList{"empty", "special"} << QStringList{} << QStringList{} << 0 << kAllFolders;
    QTest::newRow("deleted after picking")
        << QStringList{"gone"} << QStringList{} << QStringList{"gone"} << 0 << kOneFolder;
    QTest::newRow("all deleted after picking")
        << QStringList{"gone", "gone2"} << QStringList{} << QStringList{"gone", "gone2"} << 0 << kAllFolders;
    // One folder with a file is enough for the send to go on, yet the deleted one is still
    // reported as missing.
    QTest::newRow("a deleted one among others is skipped")
        << QStringList{"gone", "other"} << QStringList{"x.md=3@other/x.md"} << QStringList{"gone"} << 0 << "";
    QTest::newRow("a file is no folder")
        << QStringList{"root/a.txt"} << QStringList{} << QStringList{"root/a.txt"} << 0 << kOneFolder;
    // A dropped name does not stop the send, and expand() still expects the result to be complete.
    QTest::newRow("name that is not UTF-8 is dropped")
        << QStringList{"odd"} << QStringList{"ok.txt=2@odd/ok.txt"} << QStringList{} << 1 << "";
}

void TestFolderExpansion::expand() {
    QFETCH(QStringList, folders);
    QFETCH(QStringList, files);
    QFETCH(QStringList, missing);
    QFETCH(int, dropped);
    QFETCH(QString, message);

    QStringList absolute;
    for (const auto& f : folders)
        absolute << path(f);
    const FolderExpansion e = expandFolders(absolute);
    files.sort();
    QCOMPARE(describe(e.files, m_dir.path()), files);
    QCOMPARE(relative(e.missingFolders, m_dir.path()), missing);
    QCOMPARE(e.droppedFiles.size(), dropped);
    QVERIFY(e.isComplete());
    // Counts the picked folders, including those that turned out to be missing or empty.
    QCOMPARE(e.folderCount, folders.size());
    QCOMPARE(e.stopMessage().value_or(QString()), message);
}

void TestFolderExpansion::listingOrderIsDepthFirst() {
    // Folders keep the order they were picked in, and everything under one sub-folder comes as one
    // block (a breadth-first walk would interleave p/ and q/).
    for (const char* f : {"tree/p/1", "tree/p/d/2", "tree/q/3", "tree/q/d/4"})
        writeFile(path(f), "x");
    const FolderExpansion e = expandFolders({path("other"), path("tree")});
    QStringList order;
    for (const auto& f : e.files)
        order << QDir(m_dir.path()).relativeFilePath(f.path);
    // other/x.md from the shared fixture plus the four files written above.
    QCOMPARE(order.size(), 5);
    QCOMPARE(order.first(), QStringLiteral("other/x.md"));
    for (const QString dir : {"tree/p/", "tree/q/", "tree/p/d/", "tree/q/d/"}) {
        // Collects the positions of the files below dir. They form one block when last minus first
        // equals their number less one: positions 1 and 2 give 1 == 1, while a breadth-first order
        // puts p/ at 1 and 3, and 2 != 1 fails.
        QList<qsizetype> at;
        for (qsizetype i = 0; i < order.size(); ++i)
            if (order[i].startsWith(dir)) at << i;
        QVERIFY2(!at.isEmpty() && at.last() - at.first() == at.size() - 1, qPrintable(order.join(' ')));
    }
}

void TestFolderExpansion::unreadable_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("dropped");
    QTest::addColumn<QStringList>("unreadable");
    QTest::addColumn<bool>("onlyUnreadableFiles");
    QTest::addColumn<QString>("message");

    // ok.txt is found, but a closed sub-folder means part of the tree is unknown, so a stop
    // message is expected all the same.
    QTest::newRow("unreadable file and sub-folder")
        << "locked" << QStringList{"ok.txt=2@locked/ok.txt"} << QStringList{"locked/secret.txt"}
        << QStringList{"locked/closed"} << false << kOneFolder;
    // No folder was closed here, so the result counts as complete; the one file found just could
    // not be read.
    QTest::newRow("files found, none readable")
        << "secrets" << QStringList{} << QStringList{"secrets/s.txt"} << QStringList{} << true << kOneFolder;
    QTest::newRow("picked folder unreadable") << "locked/closed" << QStringList{} << QStringList{}
                                              << QStringList{"locked/closed"} << false << kOneFolder;
}

void TestFolderExpansion::unreadable() {
    QFETCH(QString, folder);
    QFETCH(QStringList, files);
    QFETCH(QStringList, dropped);
    QFETCH(QStringList, unreadable);
    QFETCH(bool, onlyUnreadableFiles);
    QFETCH(QString, message);

    // The rows share this fixture, which the first one builds. Contents are written before the
    // permissions go, because a closed folder would refuse inner.txt to an ordinary user.
    if (!QFileInfo::exists(path("locked"))) {
        writeFile(path("locked/ok.txt"), "ok");
        writeFile(path("locked/secret.txt"), "s");
        writeFile(path("locked/closed/inner.txt"), "i");
        writeFile(path("secrets/s.txt"), "s");
        QVERIFY(QFile::setPermissions(path("locked/secret.txt"), {}));
        QVERIFY(QFile::setPermissions(path("secrets/s.txt"), {}));
        QVERIFY(QFile::setPermissions(path("locked/closed"), {}));
    }

    FolderExpansion e;
    {
        // The block limits the switched user id to the expansion itself; the checks below and the
        // later clean-up run with the former rights again.
        AsOrdinaryUser user;
        e = expandFolders({path(folder)});
    }
    QCOMPARE(describe(e.files, m_dir.path()), files);
    QCOMPARE(relative(e.droppedFiles, m_dir.path()), dropped);
    QCOMPARE(relative(e.unreadableFolders, m_dir.path()), unreadable);
    // Only an unreadable folder makes the result incomplete. Dropped files leave it complete, as
    // the "secrets" row shows.
    QCOMPARE(e.isComplete(), unreadable.isEmpty());
    QCOMPARE(e.onlyUnreadableFiles(), onlyUnreadableFiles);
    QCOMPARE(e.stopMessage().value_or(QString()), message);
}

QTEST_GUILESS_MAIN(TestFolderExpansion)
#include "tst_folder_expansion.moc"
