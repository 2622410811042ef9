/*
 * Runs DesktopOpener against real processes and checks what they were asked to do. A shell script
 * named xdg-open is put first on PATH and logs its arguments, and one test starts a dbus-daemon
 * that carries a fake file manager. Tests read the log to learn what was opened and a launch
 * counter to learn that nothing was started; both are cleared before each test. The opener is a
 * single shared object, so the launcher set at the start serves the whole run and the bus test
 * clears its bus name at the end.
 */
#include "app/platform/desktop_opener.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace lumaro;

// A file manager on a private bus: records what it was asked to show.
class FakeFileManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    // One entry per call, so the size counts the calls and an entry keeps the URIs in the order
    // they were sent.
    QList<QStringList> shown;
public Q_SLOTS:
    // Q_SCRIPTABLE is needed because the object is registered with ExportScriptableSlots; without
    // it the bus would not offer the slot.
    Q_SCRIPTABLE void ShowItems(const QStringList& uris, const QString&) { shown << uris; }
};

class TestDesktopOpener : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_log;
    int m_launches = 0;

    // What the stand-in desktop handler (a real program on PATH) was asked to open, as paths.
    QStringList openedPaths() const {
        // The log does not exist until the script has run once, so a failed open means nothing was
        // opened yet.
        QFile f(m_log);
        if (!f.open(QIODevice::ReadOnly)) return {};
        QStringList out;
        // The script ends every entry with a newline, so the split leaves an empty last piece to
        // skip.
        for (const QByteArray& line : f.readAll().split('\n'))
            if (!line.isEmpty()) out << QUrl(QString::fromUtf8(line)).toLocalFile();
        return out;
    }
    // Returns an empty string when the file cannot be created.
    QString make(const QString& name, bool executable = false) {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) return {};
        f.write("x");
        f.close();
        if (executable) f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        return path;
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        const QString bin = m_dir.filePath("bin");
        QVERIFY(QDir().mkpath(bin));
        m_log = m_dir.filePath("opened.log");
        QFile script(bin + "/xdg-open");
        QVERIFY(script.open(QIODevice::WriteOnly));
        // "$*" joins all arguments into one line, so a surplus argument would show up as a wrong
        // path.
        script.write("#!/bin/sh\nprintf '%s\\n' \"$*\" >> '" + m_log.toUtf8() + "'\n");
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        // The old PATH stays behind the new folder, so dbus-daemon and the shell's tools are still
        // found.
        qputenv("PATH", (bin + ":" + qEnvironmentVariable("PATH")).toUtf8());
        // Counts the launch and still starts the program. startDetached does not wait for it to
        // finish, which is why the log is polled with QTRY_COMPARE.
        DesktopOpener::instance()->setLauncher([this](const QString& program, const QStringList& args) {
            ++m_launches;
            return QProcess::startDetached(program, args);
        });
    }
    void init() {
        QFile::remove(m_log);
        m_launches = 0;
    }

    void openFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("executable");
        QTest::addColumn<int>("outcome");
        const int opened = int(DesktopOpener::Outcome::opened),
                  refused = int(DesktopOpener::Outcome::refused);
        QTest::newRow("picture") << "photo.jpg" << false << opened;
        QTest::newRow("spaces and a hash survive the URL") << "my #1 report.pdf" << false << opened;
        QTest::newRow("a leading dash is no option") << "-rf.txt" << false << opened;
        QTest::newRow("program") << "setup.exe" << false << refused;
        QTest::newRow("program behind a document name") << "invoice.pdf.EXE" << false << refused;
        QTest::newRow("trailing dot Windows ignores") << "run.bat." << false << refused;
        QTest::newRow("desktop launcher") << "game.desktop" << false << refused;
        QTest::newRow("script") << "install.sh" << false << refused;
        QTest::newRow("executable without a suffix") << "tool" << true << refused;
    }
    void openFile() {
        QFETCH(QString, name);
        QFETCH(bool, executable);
        QFETCH(int, outcome);
        const QString path = make(name, executable);
        QVERIFY(!path.isEmpty());
        QCOMPARE(int(DesktopOpener::instance()->openFile(path)), outcome);
        if (outcome == int(DesktopOpener::Outcome::opened)) {
            QTRY_COMPARE(openedPaths(), QStringList{path});
        } else {
            // The counter is checked because an empty log could also mean that the script has not
            // run yet.
            QCOMPARE(m_launches, 0);
        }
    }

    void openWhatIsNotThere() {
        auto* o = DesktopOpener::instance();
        QCOMPARE(o->openFile(m_dir.filePath("gone.txt")), DesktopOpener::Outcome::missing);
        QCOMPARE(o->openFile(""), DesktopOpener::Outcome::missing);
        QCOMPARE(o->openFile(m_dir.filePath("bin")), DesktopOpener::Outcome::refused); // a folder
        QCOMPARE(o->showItems({m_dir.filePath("gone.txt")}), DesktopOpener::Outcome::missing);
        QCOMPARE(m_launches, 0);
    }

    void showInFolderAsksTheFileManagerOrOpensTheFolder() {
        // A private bus with a real daemon: the file manager there gets the files as URIs.
        QProcess daemon;
        // Without forking, the daemon stays this process's child, so terminate() reaches it; its
        // first output line is the address.
        daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
        if (!daemon.waitForStarted(3000)) QSKIP("no dbus-daemon");
        QVERIFY(daemon.waitForReadyRead(3000));
        const QString address = QString::fromUtf8(daemon.readLine()).trimmed();
        // Two named connections act as two programs, so the call really travels through the
        // daemon.
        QDBusConnection client = QDBusConnection::connectToBus(address, "opener-client");
        QDBusConnection service = QDBusConnection::connectToBus(address, "opener-service");
        QVERIFY(client.isConnected() && service.isConnected());
        FakeFileManager manager;
        QVERIFY(service.registerObject("/org/freedesktop/FileManager1", &manager,
                                       QDBusConnection::ExportScriptableSlots));
        QVERIFY(service.registerService("org.freedesktop.FileManager1"));

        auto* o = DesktopOpener::instance();
        o->setBusName("opener-client");
        QSignalSpy fallbacks(o, &DesktopOpener::fellBackToFolder);
        const QString a = make("a b.txt"), b = make("b.txt");
        // The missing path in the middle is dropped and the other two keep their order.
        QCOMPARE(o->showItems({a, m_dir.filePath("gone"), b}), DesktopOpener::Outcome::opened);
        QTRY_COMPARE(manager.shown.size(), 1);
        // Spaces must arrive encoded: "a b.txt" ends in "a%20b.txt".
        QCOMPARE(manager.shown.first(), (QStringList{QUrl::fromLocalFile(a).toString(QUrl::FullyEncoded),
                                                     QUrl::fromLocalFile(b).toString(QUrl::FullyEncoded)}));
        QCOMPARE(fallbacks.count(), 0);
        QCOMPARE(m_launches, 0);

        // No file manager on the bus: the folder opens with the desktop's handler.
        QVERIFY(service.unregisterService("org.freedesktop.FileManager1"));
        QCOMPARE(o->showItems({a}), DesktopOpener::Outcome::opened);
        QTRY_COMPARE(fallbacks.count(), 1);
        QCOMPARE(fallbacks.first().first().toString(), QFileInfo(a).absolutePath());
        QTRY_COMPARE(openedPaths(), QStringList{QFileInfo(a).absolutePath()});

        // No bus at all: the same.
        o->setBusName("not-connected");
        // Both files lie in the same folder, so the line left by the previous step would already
        // match the next check.
        QFile::remove(m_log);
        QCOMPARE(o->showItems({b}), DesktopOpener::Outcome::opened);
        QTRY_COMPARE(openedPaths(), QStringList{QFileInfo(b).absolutePath()});
        o->setBusName({});
        QDBusConnection::disconnectFromBus("opener-client");
        QDBusConnection::disconnectFromBus("opener-service");
        daemon.terminate();
        QVERIFY(daemon.waitForFinished(3000));
    }
};

QTEST_MAIN(TestDesktopOpener)
#include "tst_desktop_opener.moc"
