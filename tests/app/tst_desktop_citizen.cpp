/*
 * Exercises the single-copy hand-off over a local socket, the selection of handed paths in the
 * application state, and the receive server's reaction to a taken port. The socket tests put a
 * listener on a name first and then let a second instance, or a real child process, try to reach
 * it. The port tests wire a real server into ReceiveAvailability through callbacks and follow its
 * state and announcements from shellCreated() to shellDisposed(). Tests share one isolated home
 * folder, so each uses its own file names in it.
 */
#include "app/app_state.h"
#include "app/platform/single_instance.h"
#include "app/shell/receive_availability.h"
#include "core/i18n/translator_manager.h"
#include "core/identity/tls_cert_service.h"
#include "core/receive/win_local_server_service.h"
#include "core/storage/preference_store.h"
#include "core/storage/secure_store.h"

#include "../core/net/net_test_helpers.h"
#include "test_support.h"

#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

using namespace lumaro;

// How the application lives beside others on the desktop: one running copy that takes the paths
// of later starts, and a receive server that says plainly when its port is taken and recovers.
class TestDesktopCitizen : public QObject {
    Q_OBJECT
    test::IsolatedHome m_home;

    // The key a `lumaro` started with this test's environment computes (not in test mode, under
    // the application's own names).
    static QString keyOfTheApp() {
        // The names and the test mode are process-wide, so they are changed only around the
        // defaultKey() call and put back before returning. Test mode is switched on again whatever
        // it was before, so this helper suits a process that already runs in test mode.
        const QString org = QCoreApplication::organizationName(), app = QCoreApplication::applicationName();
        QCoreApplication::setOrganizationName("Lumaro");
        QCoreApplication::setApplicationName("Lumaro");
        QStandardPaths::setTestModeEnabled(false);
        const QString key = SingleInstance::defaultKey();
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(org);
        QCoreApplication::setApplicationName(app);
        return key;
    }

private Q_SLOTS:
    // The notices are compared with English texts below, so the language must be fixed before the
    // first test.
    void initTestCase() { TranslatorManager::instance().setLocale(QLocale(QLocale::English)); }

    void aSecondStartHandsItsPathsToTheRunningCopy() {
        // The path is relative to the folder of this test's binary, not to the working directory.
        const QString appBinary = QCoreApplication::applicationDirPath() + "/../src/app/lumaro";
        if (!QFileInfo(appBinary).isExecutable()) QSKIP("the lumaro application is not built");
        // mkpath() also creates docs on the way, which the file opened next needs.
        QDir(m_home.path()).mkpath("docs/photos");
        QFile f(m_home.file("docs/report.pdf"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("pdf");
        f.close();

        // This must listen under the key the child computes, and before the child starts;
        // otherwise the child would find no running copy to hand its paths to.
        SingleInstance running(keyOfTheApp());
        QVERIFY(running.listen());
        QSignalSpy handed(&running, &SingleInstance::activated);

        QProcess second;
        // The child gets relative arguments, so its working directory decides what they mean:
        // report.pdf must arrive as the absolute path of docs/report.pdf.
        second.setWorkingDirectory(m_home.file("docs"));
        second.start(appBinary, {"report.pdf", "photos"});
        QVERIFY(second.waitForStarted());
        // The running copy answers from this event loop while the second start waits for it.
        QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 15000);
        if (second.state() != QProcess::NotRunning) second.kill();
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        // Both paths travel in one hand-off: one signal whose first argument is a list of two, in
        // command-line order.
        QCOMPARE(handed.size(), 1);
        QCOMPARE(handed.first().first().toStringList(),
                 QStringList({m_home.file("docs/report.pdf"), m_home.file("docs/photos")}));
    }

    void onlyOneCopyListensAndNobodyMeansNoHandOff() {
        // The process id keeps test runs that happen at the same time off each other's name.
        const QString key = QStringLiteral("lumaro-test-%1").arg(QCoreApplication::applicationPid());
        SingleInstance alone(key);
        // Nobody listens on this key yet, so the hand-off has to report failure.
        QVERIFY(!alone.handOff({"/tmp/x"}, 500));
        QVERIFY(alone.listen());
        // The first instance is still in scope and holds the name, so a second listen() on it must
        // fail.
        SingleInstance other(key);
        QVERIFY(!other.listen());
    }

    // Another local user listening on the name answers "ok" to anyone: it must get no paths,
    // and no start may leave on its word.
    void aSocketOfAnotherUserGetsNothing() {
        if (::geteuid() != 0) QSKIP("needs root to act as another user");
        QTemporaryDir shared; // a folder every user may write in, like /tmp
        QVERIFY(::chmod(QFile::encodeName(shared.path()).constData(), 01777) == 0);
        const QString name = shared.filePath("squatted");
        QProcess squatter;
        squatter.setProcessChannelMode(QProcess::SeparateChannels);
        // The script binds the socket path given as its argument, prints "ready", then logs
        // whatever each client sends after "got:" and replies "ok". Its log is the evidence
        // checked at the end.
        squatter.start("setpriv",
                       {"--reuid=65534", "--regid=65534", "--clear-groups", "/usr/bin/python3", "-c",
                        "import socket,sys\n"
                        "s=socket.socket(socket.AF_UNIX)\n"
                        "s.bind(sys.argv[1]); s.listen(8); print('ready', flush=True)\n"
                        "while True:\n"
                        "  c,_=s.accept(); c.settimeout(2)\n"
                        "  try: d=c.recv(65536)\n"
                        "  except Exception: d=b''\n"
                        "  sys.stdout.write('got:'+d.decode(errors='replace')+'\\n'); sys.stdout.flush()\n"
                        "  try: c.sendall(b'ok\\n')\n"
                        "  except Exception: pass\n"
                        "  c.close()\n",
                        name});
        QVERIFY(squatter.waitForStarted());
        QByteArray said;
        // Output is appended because it may arrive in pieces, and the same buffer is searched at
        // the end. Waiting for "ready" makes sure the socket is bound before the hand-off is
        // tried.
        QTRY_VERIFY((said += squatter.readAllStandardOutput()).contains("ready"));

        SingleInstance later(name);
        QVERIFY(!later.handOff({"/home/me/secret-plans.pdf"}, 1000));
        // Not a running copy of ours: this one becomes the running copy instead.
        QVERIFY(later.listen());
        // Gives the script time to log anything it received before it is killed.
        QTest::qWait(200);
        squatter.kill();
        squatter.waitForFinished();
        said += squatter.readAllStandardOutput();
        QVERIFY2(!said.contains("secret-plans"), said.constData());
    }

    // Without a private runtime folder, the fallback under the temporary folder is used only
    // when it is ours alone; one prepared by another user leaves the application on its own.
    void aRuntimeFolderPreparedByAnotherUserIsNotUsed() {
        if (::geteuid() != 0) QSKIP("needs root to act as another user");
        QTemporaryDir shared;
        QVERIFY(::chmod(QFile::encodeName(shared.path()).constData(), 01777) == 0);
        // Environment variables belong to the whole process, so the old values are kept for
        // restoring.
        const QByteArray oldTmp = qgetenv("TMPDIR"), oldRuntime = qgetenv("XDG_RUNTIME_DIR");
        // With XDG_RUNTIME_DIR unset, the key has to fall back to the temporary folder, which
        // TMPDIR moves into this test's own folder.
        qputenv("TMPDIR", shared.path().toUtf8());
        qunsetenv("XDG_RUNTIME_DIR");
        const QString ownKey = SingleInstance::defaultKey();
        QVERIFY2(ownKey.startsWith(shared.filePath(QString("lumaro-runtime-%1/").arg(::geteuid()))),
                 qPrintable(ownKey));
        // rmdir() succeeds only on an existing, empty folder, so this also shows that computing
        // the key created the folder and left nothing in it. Removing it frees the name for the
        // planted one.
        QVERIFY(QDir(shared.path()).rmdir(QString("lumaro-runtime-%1").arg(::geteuid())));
        const QString planted = shared.filePath(QString("lumaro-runtime-%1").arg(::geteuid()));
        QVERIFY(QDir().mkdir(planted));
        // The mode is set explicitly because mkdir() is subject to the umask.
        QVERIFY(::chmod(QFile::encodeName(planted).constData(), 0777) == 0);
        QVERIFY(::chown(QFile::encodeName(planted).constData(), 65534, 65534) == 0);
        const QString key = SingleInstance::defaultKey();
        // Restored before the remaining checks, since a failing QVERIFY returns at once and would
        // leave the changed environment to later tests.
        qputenv("TMPDIR", oldTmp);
        // qgetenv() gives an empty array for an unset variable too, so an empty value is put back
        // as unset.
        if (oldRuntime.isEmpty())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", oldRuntime);
        QVERIFY2(key.isEmpty(), qPrintable(key));
        // An empty key means working alone: nothing can be handed off, yet listen() still succeeds
        // so that the application can start.
        SingleInstance alone(key);
        QVERIFY(!alone.handOff({"/tmp/x"}, 300));
        QVERIFY(alone.listen());
        // QDir::System makes the listing include sockets, which it would otherwise leave out.
        QCOMPARE(QDir(planted).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 QStringList());
    }

    void handedPathsAreSelectedOnTheHomeTab_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("type");
        QTest::newRow("two files") << QStringList{"a.txt", "b.jpg"} << int(WinSelectionType::files);
        QTest::newRow("a folder") << QStringList{"Holiday"} << int(WinSelectionType::folder);
    }
    void handedPathsAreSelectedOnTheHomeTab() {
        QFETCH(QStringList, names);
        QFETCH(int, type);
        PreferenceStore store(m_home.file("prefs-select.json"));
        AppState state(store);
        // Starts on another page, so that the final check on /home proves selectPaths() moved
        // there.
        state.router()->go("/settings");
        QTemporaryDir dir;
        QStringList paths;
        for (const QString& n : names) {
            const QString p = dir.filePath(n);
            // The name decides what is created: "a.txt" has a dot and becomes a file, "Holiday"
            // has none and becomes a folder.
            if (n.contains('.')) {
                QFile f(p);
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write("x");
            } else {
                QVERIFY(QDir().mkpath(p));
            }
            paths << p;
        }
        SingleInstance::selectPaths(state, paths);
        const auto& selected = state.winSelection()->state().selection;
        // Checked first because the next line dereferences the optional.
        QVERIFY(selected.has_value());
        QCOMPARE(int(selected->type), type);
        QCOMPARE(state.router()->location(), QString("/home"));
    }

    void portInUseIsReportedAndRecovers() {
        FileSecureStore secure(m_home.file("secure.json"));
        // The stored certificate, key and fingerprint are in place before init() runs on the same
        // store.
        secure.write("tls_cert_pem", test::testIdentity().certificatePem);
        secure.write("tls_private_key_pem", test::testIdentity().privateKeyPem);
        secure.write("tls_cert_fingerprint", test::testIdentity().fingerprint);
        TlsCertService identity(secure);
        identity.init();
        PreferenceStore prefs(m_home.file("prefs-port.json"));

        // Another program holds the port.
        QTcpServer blocker;
        // Port 0 lets the system pick a free port, so the test depends on no fixed number. The
        // blocker keeps it while the server below asks for the same address and port.
        QVERIFY(blocker.listen(QHostAddress::LocalHost, 0));
        const quint16 port = blocker.serverPort();
        WinLocalServerService::Options options;
        options.port = port;
        options.address = QHostAddress::LocalHost;
        WinLocalServerService server(identity, prefs, options);
        QList<bool> announcing;
        // The callbacks capture the server and the list by reference, so both are declared earlier
        // and outlive this object. While the server is down, the port callback returns the
        // requested port, which the notice has to name.
        ReceiveAvailability availability(
            {[&] { return server.start(); }, [&] { server.stop(); }, [&] { return server.lastError(); },
             [&] { return server.isRunning() ? server.port() : port; }, [&](bool on) { announcing << on; }},
            100);

        availability.shellCreated();
        QVERIFY(availability.blocked());
        QCOMPARE(availability.port(), int(port));
        QVERIFY2(availability.reason().contains("in use", Qt::CaseInsensitive),
                 qPrintable(availability.reason()));
        // The screen names the cause in plain words, not the system's message.
        QCOMPARE(availability.notice(), QString("Receiving is off: port %1 is in use.").arg(port));
        QCOMPARE(announcing, QList<bool>{false});
        QVERIFY(!server.isRunning());

        // Retries change nothing while the port stays taken.
        QTest::qWait(350);
        QVERIFY(availability.blocked());
        // Still a single entry: repeated failures are not announced again.
        QCOMPARE(announcing, QList<bool>{false});

        blocker.close();
        QTRY_VERIFY(!availability.blocked());
        QVERIFY(server.isRunning());
        QCOMPARE(server.port(), port);
        QVERIFY(availability.reason().isEmpty());
        // The extra parentheses keep the macro from splitting the list at its comma. Recovery adds
        // exactly one true after the first false.
        QCOMPARE(announcing, (QList<bool>{false, true}));

        availability.shellDisposed();
        QVERIFY(!server.isRunning());
    }

    // Qt's own texts for the listen failures a desktop meets, each told by its cause.
    void blockedPortCauses_data() {
        QTest::addColumn<QString>("systemError");
        QTest::addColumn<QString>("notice");
        const QString inUse = "Receiving is off: port 53318 is in use.";
        // Five system texts lead to three notices: two different refusals share this one, while a
        // cause that is neither a refusal nor a port in use gets the general text.
        const QString refused = "Receiving is off: this system does not allow the use of port 53318.";
        const QString failed = "Receiving is off: port 53318 could not be opened.";
        QTest::newRow("in use") << "The bound address is already in use" << inUse;
        QTest::newRow("protected") << "The address is protected" << refused;
        QTest::newRow("permission") << "Permission denied" << refused;
        QTest::newRow("not available") << "The address is not available" << failed;
        QTest::newRow("nothing said") << "" << failed;
    }
    void blockedPortCauses() {
        QFETCH(QString, systemError);
        QFETCH(QString, notice);
        const QString shown = ReceiveAvailability::noticeFor(systemError, 53318);
        QCOMPARE(shown, notice);
    }

    void aFreePortNeedsNoNotice() {
        FileSecureStore secure(m_home.file("secure2.json"));
        secure.write("tls_cert_pem", test::testIdentity().certificatePem);
        secure.write("tls_private_key_pem", test::testIdentity().privateKeyPem);
        secure.write("tls_cert_fingerprint", test::testIdentity().fingerprint);
        TlsCertService identity(secure);
        identity.init();
        PreferenceStore prefs(m_home.file("prefs-free.json"));
        WinLocalServerService::Options options;
        // Port 0 asks the system for any free port, so the first start is not held up by a taken
        // one.
        options.port = 0;
        options.address = QHostAddress::LocalHost;
        WinLocalServerService server(identity, prefs, options);
        QList<bool> announcing;
        ReceiveAvailability availability({[&] { return server.start(); }, [&] { server.stop(); },
                                          [&] { return server.lastError(); }, [&] { return server.port(); },
                                          [&](bool on) { announcing << on; }},
                                         100);
        availability.shellCreated();
        QVERIFY(!availability.blocked());
        QVERIFY(server.isRunning());
        // A start that succeeds at once announces nothing; in the blocked case above, true came
        // only after an earlier false.
        QVERIFY(announcing.isEmpty());
        availability.shellDisposed();
        QVERIFY(!server.isRunning());
    }
};

QTEST_MAIN(TestDesktopCitizen)
#include "tst_desktop_citizen.moc"
