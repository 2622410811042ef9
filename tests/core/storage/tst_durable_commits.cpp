// Complete files flushed and named on the commit thread, with real files in temporary folders.
#include "core/storage/durable_commits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace lumaro;

namespace {

QByteArray contentOf(int n, qsizetype size) {
    QByteArray data(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        data[i] = char((i * 13 + n * 7) & 0xff);
    return data;
}

// An open partial file at folder/name holding `data`, its size announced.
std::unique_ptr<PartialFile> complete(const QString& folder, const QString& name, const QByteArray& data) {
    auto file = std::make_unique<PartialFile>();
    if (!file->open(folder + '/' + name, PartialFile::Stale::remove, data.size())) return nullptr;
    if (!file->append(data.constData(), data.size())) return nullptr;
    return file;
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// A large file first keeps the commit thread busy, so that the files after it wait in its queue.
constexpr qsizetype kSlowBytes = 96 * 1024 * 1024;

} // namespace

class TestDurableCommits : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Many files handed over at once: each ends under its final name, whole, with one report,
    // and the flushes were joined into batches.
    void storesEveryFileOnce() {
        QTemporaryDir dir;
        DurableCommits commits;
        constexpr int kFiles = 300;
        QHash<int, int> reports;
        for (int n = 0; n < kFiles; ++n) {
            auto file =
                complete(dir.path(), QStringLiteral("f%1.bin").arg(n), contentOf(n, 1 + n * 97 % 9000));
            QVERIFY(file);
            commits.submit(std::move(file), [&reports, n](const DurableCommits::Ticket& job) {
                QCOMPARE(job->outcome(), DurableCommits::Outcome::stored);
                reports[n] += 1;
            });
        }
        QTRY_COMPARE_WITH_TIMEOUT(reports.size(), kFiles, 30000);
        QTest::qWait(20);
        for (int n = 0; n < kFiles; ++n) {
            QCOMPARE(reports.value(n), 1);
            QCOMPARE(readAll(dir.filePath(QStringLiteral("f%1.bin").arg(n))),
                     contentOf(n, 1 + n * 97 % 9000));
        }
        QCOMPARE(entries(dir.path()).size(), kFiles); // no ".tmp" left
        QCOMPARE(commits.unsynced(), 0);
        QVERIFY2(commits.batches() < quint64(kFiles), qPrintable(QString::number(commits.batches())));
    }

    // Another program took the final name while the file waited: the outcome says so, nothing
    // is replaced, and the synced file can still be given another name.
    void finalNameTakenMeanwhile() {
        QTemporaryDir dir;
        DurableCommits commits;
        auto file = complete(dir.path(), "report.pdf", "ours");
        QVERIFY(file);
        QFile other(dir.filePath("report.pdf"));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("theirs");
        other.close();
        DurableCommits::Ticket reported;
        commits.submit(std::move(file), [&reported](const DurableCommits::Ticket& job) { reported = job; });
        QTRY_VERIFY(reported);
        QCOMPARE(reported->outcome(), DurableCommits::Outcome::nameTaken);
        QCOMPARE(readAll(dir.filePath("report.pdf")), QByteArray("theirs"));
        QCOMPARE(reported->file()->moveToFinalName([&] { return dir.filePath("report (1).pdf"); }),
                 PartialFile::Move::moved);
        QCOMPARE(readAll(dir.filePath("report (1).pdf")), QByteArray("ours"));
        QCOMPARE(entries(dir.path()), (QStringList{"report (1).pdf", "report.pdf"}));
    }

    // Files withdrawn while they wait or are flushed (a cancelled transfer): each either was
    // already final (and says where) or leaves nothing, neither final nor ".tmp"; reports come
    // only for the ones still being flushed.
    void withdrawLeavesOnlyFinalFiles() {
        QTemporaryDir dir;
        DurableCommits commits;
        QSet<QString> reported;
        const auto note = [&reported](const DurableCommits::Ticket& job) {
            QCOMPARE(job->outcome(), job->file()->isCommitted() ? DurableCommits::Outcome::stored
                                                                : DurableCommits::Outcome::withdrawn);
            reported.insert(QFileInfo(job->file()->finalPath()).fileName());
        };
        commits.submit(complete(dir.path(), "slow.bin", QByteArray(kSlowBytes, 's')), note);
        QList<DurableCommits::Ticket> tickets;
        for (int n = 0; n < 20; ++n)
            tickets << commits.submit(complete(dir.path(), QStringLiteral("w%1").arg(n), contentOf(n, 4096)),
                                      note);
        QStringList removed, removing, stored;
        for (int n = 0; n < tickets.size(); ++n) {
            QString finalPath;
            const QString name = QStringLiteral("w%1").arg(n);
            switch (commits.withdraw(tickets[n], &finalPath)) {
            case DurableCommits::Withdrawal::removed:
                removed << name;
                QVERIFY(!QFile::exists(dir.filePath(name + ".tmp")));
                break;
            case DurableCommits::Withdrawal::removing:
                removing << name;
                break;
            case DurableCommits::Withdrawal::stored:
                stored << name;
                QCOMPARE(finalPath, dir.filePath(name));
                break;
            }
        }
        QVERIFY2(!removed.isEmpty(), "the files behind the large one waited in the queue");
        QTRY_VERIFY_WITH_TIMEOUT(reported.contains("slow.bin"), 60000);
        for (const QString& name : removing)
            QTRY_VERIFY(reported.contains(name));
        QTest::qWait(20);
        for (const QString& name : removed + stored)
            QVERIFY2(!reported.contains(name), qPrintable(name));
        for (const QString& name : stored)
            QCOMPARE(readAll(dir.filePath(name)), contentOf(name.mid(1).toInt(), 4096));
        QStringList expected = stored + QStringList{"slow.bin"};
        expected.sort();
        QStringList found = entries(dir.path());
        found.sort();
        QCOMPARE(found, expected);
    }

    // Going away with files still waiting: the batch under way ends, the rest is discarded.
    void destroyedWithFilesWaiting() {
        QTemporaryDir dir;
        {
            DurableCommits commits;
            commits.submit(complete(dir.path(), "slow.bin", QByteArray(kSlowBytes, 's')), {});
            for (int n = 0; n < 10; ++n)
                commits.submit(complete(dir.path(), QStringLiteral("w%1").arg(n), contentOf(n, 100)), {});
        }
        for (const QString& name : entries(dir.path())) {
            QVERIFY2(!name.endsWith(".tmp"), qPrintable(name));
            if (name != QLatin1String("slow.bin"))
                QCOMPARE(readAll(dir.filePath(name)), contentOf(name.mid(1).toInt(), 100));
        }
    }
};

QTEST_GUILESS_MAIN(TestDurableCommits)
#include "tst_durable_commits.moc"
