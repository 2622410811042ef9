// Writes to the shared stores the way the application and lumaro-cli do, from a process of its
// own: the multi-process and kill -9 tests run several of these against one file.
//
//   store_writer set FILE KEY JSON             one preference (exit 1 and the reason on failure)
//   store_writer set-many FILE PREFIX COUNT    COUNT preferences PREFIX0.. through one store
//   store_writer secure-set-many FILE PREFIX COUNT   the same in the secure store file
//   store_writer history-add FILE DEVICE COUNT COUNT history records through one holder
//   store_writer hold-lock FILE                takes the store's lock and keeps it until killed
//   store_writer churn-prefs FILE              rewrites one large preference until killed
//   store_writer churn-history FILE            adds history records until killed
//   store_writer churn-secure FILE             rewrites the secure store until killed
//   store_writer full-disk FILE FILLER         a preference write on a full disk, then after space
//                                              is freed; reports each step on stdout
//   store_writer receive-churn FOLDER          receives files one after another the way an upload
//                                              does (pieces of mixed sizes, then commit) until killed
//   store_writer receive-batch-churn FOLDER    receives small files one after another, each flushed
//                                              and named on the commit thread while the next ones
//                                              arrive, until killed
//   store_writer commit-full FOLDER            completes a few files on a full disk, flushed and
//                                              named on the commit thread; reports each outcome
//                                              and what the folder holds
//   store_writer receive-full FOLDER SIZE      receives one SIZE-byte file into a full folder, its
//                                              size announced up front or not (SIZE -1); reports how
//                                              it ended and what the folder holds
#include "core/history/win_history_notifier.h"
#include "core/storage/durable_commits.h"
#include "core/storage/partial_file.h"
#include "core/storage/preference_store.h"
#include "core/storage/secure_store.h"
#include "core/storage/shared_json_file.h"

#include <cstdio>
#include <cstdlib>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QUuid>

using namespace lumaro;

namespace {

// A value whose two ends carry the same counter: a torn or truncated copy shows at once.
QString stamped(qint64 counter, int size) {
    const QString mark = QString::number(counter);
    return mark + QLatin1Char('|') + QString(size, QLatin1Char('x')) + QLatin1Char('|') + mark;
}

qint64 stampOf(const std::optional<QString>& value) {
    return value ? value->section(QLatin1Char('|'), 0, 0).toLongLong() : 0;
}

WinHistoryItem record(const QString& device, int n) {
    WinHistoryItem item;
    item.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    item.direction = WinHistoryDirection::received;
    item.type = WinHistoryType::file;
    item.itemName = QStringLiteral("file-%1.bin").arg(n);
    item.deviceName = device;
    item.totalBytes = n;
    item.timestamp = QDateTime::currentDateTime();
    return item;
}

// The byte at `offset` of received file `n`: a shifted or torn piece shows at once.
char receivedByte(qint64 n, qint64 offset) {
    return char((offset * 31 + n * 7 + (offset >> 12)) & 0xff);
}

// The piece sizes of an upload as the server hands them on: small and large, so that both the
// batched and the direct path, and their turns, are taken.
constexpr qsizetype kPieceSizes[] = {4096, 300 * 1024, 1024 * 1024 + 17, 100, 64 * 1024};

void started() {
    std::puts("started");
    std::fflush(stdout);
}

int fail(const QString& why) {
    std::fprintf(stderr, "store_writer: %s\n", qPrintable(why));
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString command = args.value(1);
    const QString file = args.value(2);
    if (file.isEmpty()) return fail(QStringLiteral("usage: store_writer COMMAND FILE ..."));

    if (command == QLatin1String("set")) {
        PreferenceStore store(file);
        const nlohmann::ordered_json value =
            nlohmann::ordered_json::parse(args.value(4).toStdString(), nullptr, false);
        if (value.is_discarded()) return fail(QStringLiteral("not a JSON value: ") + args.value(4));
        if (!store.update(args.value(3), [&value](const nlohmann::ordered_json&) { return value; }))
            return fail(store.lastError());
        return 0;
    }
    if (command == QLatin1String("secure-set-many")) {
        FileSecureStore store(file);
        const int count = args.value(4).toInt();
        for (int i = 0; i < count; ++i)
            if (!store.write(args.value(3) + QString::number(i), QStringLiteral("v%1").arg(i)))
                return fail(QStringLiteral("secure store write failed"));
        return 0;
    }
    if (command == QLatin1String("set-many")) {
        PreferenceStore store(file);
        const int count = args.value(4).toInt();
        for (int i = 0; i < count; ++i)
            if (!store.setString(args.value(3) + QString::number(i), QStringLiteral("v%1").arg(i)))
                return fail(store.lastError());
        return 0;
    }
    if (command == QLatin1String("history-add")) {
        PreferenceStore store(file);
        WinHistoryNotifier history(store); // loaded once: later records of others are not in memory
        const int count = args.value(4).toInt();
        for (int i = 0; i < count; ++i)
            history.addItem(record(args.value(3), i));
        return store.lastError().isEmpty() ? 0 : fail(store.lastError());
    }
    if (command == QLatin1String("hold-lock")) {
        SharedFileLock lock(file);
        if (!lock.isLocked()) return fail(QStringLiteral("could not lock"));
        started();
        for (;;)
            QThread::sleep(1);
    }
    if (command == QLatin1String("churn-prefs")) {
        PreferenceStore store(file);
        // Counting on from the last stamp that reached the file, so that every write is new.
        const qint64 first = stampOf(store.getString(QStringLiteral("payload"))) + 1;
        for (qint64 i = first;; ++i) {
            store.setString(QStringLiteral("payload"), stamped(i, 200000));
            if (i == first) started();
        }
    }
    if (command == QLatin1String("churn-history")) {
        PreferenceStore store(file);
        WinHistoryNotifier history(store);
        for (int i = 0;; ++i) {
            history.addItem(record(QStringLiteral("CHURN"), i));
            if (i == 0) started();
        }
    }
    if (command == QLatin1String("churn-secure")) {
        FileSecureStore store(file);
        const qint64 first = stampOf(store.read(QStringLiteral("tls_cert_pem"))) + 1;
        for (qint64 i = first;; ++i) {
            store.writeEntries({{QStringLiteral("tls_cert_pem"), stamped(i, 100000)},
                                {QStringLiteral("tls_private_key_pem"), stamped(i, 100000)}});
            if (i == first) started();
        }
    }
    if (command == QLatin1String("full-disk")) {
        const auto report = [&](const QString& what) {
            std::printf("%s\n", qPrintable(what));
            std::fflush(stdout);
        };
        const auto onDisk = [&] {
            const JsonFileRead read = readJsonObjectFile(file);
            QStringList keys;
            for (auto it = read.object.begin(); it != read.object.end(); ++it)
                keys << QString::fromStdString(it.key());
            report(QStringLiteral("ONDISK %1 %2").arg(int(read.status)).arg(keys.join(QLatin1Char(','))));
            report(
                QStringLiteral("FILES %1")
                    .arg(QFileInfo(file).dir().entryList(QDir::Files | QDir::Hidden).join(QLatin1Char(','))));
        };
        PreferenceStore store(file);
        if (!store.setString(QStringLiteral("small"), QStringLiteral("kept"))) return fail(store.lastError());
        QFile filler(args.value(3));
        if (!filler.open(QIODevice::WriteOnly)) return fail(filler.errorString());
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        filler.close();
        const bool written = store.setString(QStringLiteral("big"), QString(300000, QLatin1Char('b')));
        report(written ? QStringLiteral("WRITE ok") : QStringLiteral("WRITE failed: ") + store.lastError());
        report(QStringLiteral("HELD %1").arg(store.getString(QStringLiteral("big")) ? "yes" : "no"));
        onDisk();
        filler.remove();
        const bool retried = store.setString(QStringLiteral("after"), QStringLiteral("1"));
        report(retried ? QStringLiteral("RETRY ok") : QStringLiteral("RETRY failed: ") + store.lastError());
        onDisk();
        return 0;
    }
    if (command == QLatin1String("receive-churn")) {
        // file-N-SIZE.bin: a checker knows what each complete file must hold.
        QByteArray piece;
        for (qint64 n = 0;; ++n) {
            const qint64 size = 1 + qint64(n * 7919 % 23) * 1024 * 1024 + n % 4096;
            PartialFile out;
            if (!out.open(QStringLiteral("%1/file-%2-%3.bin").arg(file).arg(n).arg(size),
                          PartialFile::Stale::remove, size))
                return fail(out.errorString());
            for (qint64 at = 0, i = 0; at < size; ++i) {
                piece.resize(qsizetype(std::min<qint64>(kPieceSizes[i % std::size(kPieceSizes)], size - at)));
                for (qsizetype k = 0; k < piece.size(); ++k)
                    piece[k] = receivedByte(n, at + k);
                if (!out.append(piece.constData(), piece.size())) return fail(out.errorString());
                at += piece.size();
            }
            if (!out.commit()) return fail(out.errorString());
            if (n == 0) started();
        }
    }
    if (command == QLatin1String("receive-batch-churn")) {
        // file-N-SIZE.bin as above, 1 byte to 40 KiB, as fast as they can be written.
        DurableCommits commits;
        bool announced = false;
        for (qint64 n = 0;; ++n) {
            const qint64 size = 1 + n * 7919 % (40 * 1024);
            auto out = std::make_unique<PartialFile>();
            if (!out->open(QStringLiteral("%1/file-%2-%3.bin").arg(file).arg(n).arg(size),
                           PartialFile::Stale::remove, size))
                return fail(out->errorString());
            QByteArray data(qsizetype(size), Qt::Uninitialized);
            for (qsizetype k = 0; k < data.size(); ++k)
                data[k] = receivedByte(n, k);
            if (!out->append(data.constData(), data.size())) return fail(out->errorString());
            commits.submit(std::move(out), [](const DurableCommits::Ticket& job) {
                if (job->outcome() != DurableCommits::Outcome::stored) std::exit(fail(job->errorString()));
            });
            while (commits.unsynced() > 64)
                QThread::usleep(200);
            QCoreApplication::processEvents();
            if (!announced && commits.batches() > 0) {
                announced = true;
                started();
            }
        }
    }
    if (command == QLatin1String("commit-full")) {
        // Pieces small enough to be held back until the flush: the full disk shows only there.
        DurableCommits commits;
        int outcomes = 0;
        for (int n = 0; n < 3; ++n) {
            auto out = std::make_unique<PartialFile>();
            if (!out->open(QStringLiteral("%1/held-%2.bin").arg(file).arg(n)))
                return fail(out->errorString());
            const QByteArray piece(200 * 1024, 'h');
            for (int i = 0; i < 4; ++i)
                if (!out->append(piece.constData(), piece.size())) return fail(out->errorString());
            commits.submit(std::move(out), [&outcomes](const DurableCommits::Ticket& job) {
                std::printf("OUTCOME %d %s\n", int(job->outcome()), qPrintable(job->errorString()));
                ++outcomes;
            });
        }
        while (outcomes < 3)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QStringList files;
        for (const QFileInfo& f : QDir(file).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name))
            files << QStringLiteral("%1=%2").arg(f.fileName()).arg(f.size());
        std::printf("FILES %s\n", qPrintable(files.join(QLatin1Char(','))));
        return 0;
    }
    if (command == QLatin1String("receive-full")) {
        const auto report = [](const QString& what) {
            std::printf("%s\n", qPrintable(what));
            std::fflush(stdout);
        };
        const qint64 size = args.value(3).toLongLong();
        const qint64 total = size > 0 ? size : 8 * 1024 * 1024;
        PartialFile out;
        if (!out.open(file + QStringLiteral("/big.bin"), PartialFile::Stale::remove, size)) {
            report(QStringLiteral("OPEN failed: ") + out.errorString());
        } else {
            report(QStringLiteral("OPEN ok"));
            const QByteArray piece(64 * 1024, 'p');
            qint64 at = 0;
            while (at < total && out.append(piece.constData(), piece.size()) && out.flush())
                at += piece.size();
            if (at < total)
                report(QStringLiteral("APPEND failed after %1: %2")
                           .arg(at > 0 ? "some" : "none", out.errorString()));
            else
                report(out.commit() ? QStringLiteral("COMMIT ok")
                                    : QStringLiteral("COMMIT failed: ") + out.errorString());
        }
        report(QStringLiteral("FILES %1")
                   .arg(QDir(file).entryList(QDir::Files | QDir::Hidden).join(QLatin1Char(','))));
        return 0;
    }
    return fail(QStringLiteral("unknown command ") + command);
}
