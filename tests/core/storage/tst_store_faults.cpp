// Faults with real processes: a writer killed with SIGKILL in the middle of its writes, and a
// disk that fills up under a write. Afterwards every file holds either the old or the new
// version, complete, and nothing half-written sits under a final name. The same for files as
// they arrive from a peer.
#include "core/history/win_history_notifier.h"
#include "core/storage/preference_store.h"
#include "core/storage/secure_store.h"
#include "core/storage/shared_json_file.h"

#include <csignal>
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

using namespace lumaro;

namespace {

QString writerPath() {
    return QCoreApplication::applicationDirPath() + "/store_writer";
}

// Runs store_writer with `args` while `folder` is a full disk: a 1 MiB tmpfs mounted on it in a
// mount namespace of its own. Exit code 77: the tmpfs could not be mounted.
bool runOnFullDisk(QProcess& p, const QString& folder, const QStringList& args) {
    p.start("unshare",
            QStringList{"--mount", "--propagation", "private", "bash", "-c",
                        "mount -t tmpfs -o size=1m lumaro-full \"$1\" || exit 77; shift; exec \"$@\"", "_",
                        folder, writerPath()} +
                args);
    return p.waitForFinished(60000);
}

// The counter of a value the writer stamped at both ends, or -1 when the value is not whole.
qint64 stampOf(const std::optional<QString>& value, int size) {
    static const QRegularExpression form(QStringLiteral("^(\\d+)\\|x+\\|(\\d+)$"));
    if (!value) return -1;
    const auto m = form.match(*value);
    if (!m.hasMatch() || m.captured(1) != m.captured(2) ||
        value->size() != size + 2 + 2 * m.captured(1).size())
        return -1;
    return m.captured(1).toLongLong();
}

// What store_writer's received file `n` holds at `offset`.
char receivedByte(qint64 n, qint64 offset) {
    return char((offset * 31 + n * 7 + (offset >> 12)) & 0xff);
}

} // namespace

class TestStoreFaults : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void killDuringWrites_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("preferences") << "churn-prefs";
        QTest::newRow("history") << "churn-history";
        QTest::newRow("secure store") << "churn-secure";
    }

    void killDuringWrites() {
        QFETCH(QString, command);
        QTemporaryDir dir;
        const QString path = dir.filePath("store.json");
        QSet<QString> versions; // the newest write each round left
        constexpr int kKills = 25;
        for (int round = 0; round < kKills; ++round) {
            QProcess writer;
            writer.start(writerPath(), {command, path});
            QVERIFY(writer.waitForReadyRead(30000)); // "started": at least one write is done
            QTest::qSleep(int(QRandomGenerator::global()->bounded(30)));
            ::kill(pid_t(writer.processId()), SIGKILL);
            QVERIFY(writer.waitForFinished(10000));
            QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

            const JsonFileRead file = readJsonObjectFile(path);
            QVERIFY2(file.status == JsonFileRead::Status::ok,
                     qPrintable(QStringLiteral("round %1: the file is not a whole JSON object").arg(round)));
            if (command == "churn-prefs") {
                const qint64 stamp = stampOf(PreferenceStore(path).getString("payload"), 200000);
                QVERIFY2(stamp >= 0, qPrintable(QStringLiteral("round %1: torn value").arg(round)));
                versions.insert(QString::number(stamp));
            } else if (command == "churn-history") {
                const auto items =
                    WinHistoryNotifier::decode(*PreferenceStore(path).getString("win_local_history"));
                QVERIFY2(items && !items->isEmpty() && items->size() <= WinHistoryNotifier::kMaxItems,
                         qPrintable(QStringLiteral("round %1: history unreadable").arg(round)));
                versions.insert(items->first().id);
            } else {
                FileSecureStore store(path);
                const qint64 cert = stampOf(store.read("tls_cert_pem"), 100000);
                const qint64 key = stampOf(store.read("tls_private_key_pem"), 100000);
                QVERIFY2(
                    cert >= 0 && cert == key,
                    qPrintable(QStringLiteral("round %1: entries %2 and %3").arg(round).arg(cert).arg(key)));
                versions.insert(QString::number(cert));
            }
            // A lock file of the killed writer may stay (the next writer takes it over), and so may
            // its temporary when the kill fell between writing and renaming: the next writer to
            // take the lock removes it. Nothing else.
            { SharedFileLock next(path, 5000); }
            QStringList others = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
            others.removeAll("store.json");
            others.removeAll("store.json.lock");
            QVERIFY2(others.isEmpty(), qPrintable(others.join(", ")));
        }
        // Every round wrote something new (the writers count on from what they find); the writer
        // does nothing but write, so each kill lands inside a write.
        QVERIFY2(versions.size() == kKills, qPrintable(QString::number(versions.size())));
    }

    // A preference write on a full disk (a small tmpfs in a mount namespace of its own): the write
    // reports the reason, the file keeps its old content, no temporary file stays, and the value
    // reaches the file with the next write once there is space again.
    void diskFullDuringPreferenceWrite() {
        if (::geteuid() != 0) QSKIP("mounting a small tmpfs needs root");
        QTemporaryDir dir;
        QProcess p;
        QVERIFY(runOnFullDisk(p, dir.path(),
                              {"full-disk", dir.filePath("preferences.json"), dir.filePath("filler")}));
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        const QString err = QString::fromUtf8(p.readAllStandardError());
        if (p.exitCode() == 77) QSKIP("tmpfs cannot be mounted here");
        QCOMPARE(p.exitCode(), 0);
        const QStringList lines = out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 7);
        QVERIFY2(lines[0].startsWith("WRITE failed: ") &&
                     lines[0].contains("No space left", Qt::CaseInsensitive),
                 qPrintable(out + err));
        QCOMPARE(lines[1], QString("HELD yes"));
        QCOMPARE(lines[2], QString("ONDISK 1 small")); // the old version, whole
        QCOMPARE(lines[3], QString("FILES filler,preferences.json"));
        QCOMPARE(lines[4], QString("RETRY ok"));
        QCOMPARE(lines[5], QString("ONDISK 1 small,big,after"));
        QCOMPARE(lines[6], QString("FILES preferences.json"));
    }

    // Files arriving one after another, the writer killed at random moments: every file under
    // its final name is complete, byte for byte, and only files that were arriving or waiting
    // for their flush are ".tmp" (one at a time when each is committed in turn; up to the
    // commit thread's backlog when flushes overlap the next files). The final name comes only
    // after the flush, so no kill may show a file of the right name and the wrong length or
    // content.
    void killDuringReceive_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("mostPartial");
        QTest::newRow("committed in turn") << "receive-churn" << 1;
        QTest::newRow("flushes overlapped") << "receive-batch-churn" << 64 + 8;
    }

    void killDuringReceive() {
        QFETCH(QString, command);
        QFETCH(int, mostPartial);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        auto* rng = QRandomGenerator::global();
        int killedMidFile = 0;
        for (int round = 0; round < 8; ++round) {
            const QString folder = dir.filePath(QString::number(round));
            QVERIFY(QDir().mkpath(folder));
            QProcess writer;
            writer.start(writerPath(), {command, folder});
            QVERIFY(writer.waitForReadyRead(30000));
            QTest::qWait(int(rng->bounded(50, 700)));
            ::kill(pid_t(writer.processId()), SIGKILL);
            QVERIFY(writer.waitForFinished(10000));

            const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
            int partial = 0;
            int complete = 0;
            static const QRegularExpression form(QStringLiteral("^file-(\\d+)-(\\d+)\\.bin(\\.tmp)?$"));
            for (const QString& name : names) {
                const auto m = form.match(name);
                QVERIFY2(m.hasMatch(), qPrintable(name));
                if (!m.captured(3).isEmpty()) {
                    ++partial;
                    continue;
                }
                QFile f(folder + '/' + name);
                QVERIFY(f.open(QIODevice::ReadOnly));
                const qint64 n = m.captured(1).toLongLong();
                const QByteArray data = f.readAll();
                QCOMPARE(qint64(data.size()), m.captured(2).toLongLong());
                const char* bytes = data.constData();
                for (qint64 at = 0; at < data.size(); ++at)
                    if (bytes[at] != receivedByte(n, at))
                        QFAIL(qPrintable(QStringLiteral("%1 differs at byte %2").arg(name).arg(at)));
                ++complete;
            }
            QVERIFY2(partial <= mostPartial, qPrintable(names.join(',')));
            QVERIFY2(complete >= 1, qPrintable(names.join(','))); // it ran past its first file
            killedMidFile += partial;
        }
        // Most kills land while a file arrives (that is where the writer spends its time).
        QVERIFY(killedMidFile >= 1);
    }

    // Files whose last bytes were held back until their flush on the commit thread, on a full
    // disk: the flush that finds no room fails with the reason, that file leaves nothing behind,
    // and whatever sits under a final name is whole.
    void diskFullDuringCommit() {
        if (::geteuid() != 0) QSKIP("mounting a small tmpfs needs root");
        QTemporaryDir dir;
        QProcess p;
        QVERIFY(runOnFullDisk(p, dir.path(), {"commit-full", dir.path()}));
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        if (p.exitCode() == 77) QSKIP("tmpfs cannot be mounted here");
        QCOMPARE(p.exitCode(), 0);
        const QStringList lines = out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 4);
        int stored = 0;
        int failed = 0;
        for (const QString& line : lines.first(3)) {
            if (line == QLatin1String("OUTCOME 0 "))
                ++stored;
            else if (line.startsWith("OUTCOME 2 ") && line.contains("No space left", Qt::CaseInsensitive))
                ++failed;
            else
                QFAIL(qPrintable(out));
        }
        QVERIFY2(failed >= 1, qPrintable(out));
        const QStringList files = lines.last().mid(6).split(',', Qt::SkipEmptyParts);
        QCOMPARE(files.size(), stored);
        for (const QString& name : files) {
            // Whole: four pieces of 200 KiB.
            QVERIFY2(QRegularExpression("^held-\\d\\.bin=819200$").match(name).hasMatch(), qPrintable(out));
        }
    }

    // The save folder is full (a small tmpfs in a mount namespace of its own). Announced up front,
    // the size is refused before any byte; unannounced, the write fails midway. Either way the
    // reason names the full disk and nothing of the file is left, neither complete nor ".tmp".
    void diskFullDuringReceive_data() {
        QTest::addColumn<qint64>("announced");
        QTest::addColumn<QString>("failure");
        QTest::newRow("size announced") << qint64(3 * 1024 * 1024) << "OPEN failed: ";
        QTest::newRow("size unknown") << qint64(-1) << "APPEND failed after some: ";
    }

    void diskFullDuringReceive() {
        QFETCH(qint64, announced);
        QFETCH(QString, failure);
        if (::geteuid() != 0) QSKIP("mounting a small tmpfs needs root");
        QTemporaryDir dir;
        QProcess p;
        QVERIFY(runOnFullDisk(p, dir.path(), {"receive-full", dir.path(), QString::number(announced)}));
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        if (p.exitCode() == 77) QSKIP("tmpfs cannot be mounted here");
        QCOMPARE(p.exitCode(), 0);
        const QStringList lines = out.split('\n', Qt::SkipEmptyParts);
        QVERIFY2(lines.filter(QRegularExpression("^(OPEN|APPEND|COMMIT) ")).last().startsWith(failure) &&
                     out.contains("No space left", Qt::CaseInsensitive),
                 qPrintable(out));
        QCOMPARE(lines.last(), QString("FILES "));
    }
};

QTEST_GUILESS_MAIN(TestStoreFaults)
#include "tst_store_faults.moc"
