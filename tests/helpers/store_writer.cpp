// Writes to the shared stores the way the application and lumaro-cli do, from a process of its
// own: the multi-process and kill -9 tests run several of these against one file.
//
//   store_writer set FILE KEY VALUE            one preference (exit 1 and the reason on failure)
//   store_writer set-many FILE PREFIX COUNT    COUNT preferences PREFIX0.. through one store
//   store_writer history-add FILE DEVICE COUNT COUNT history records through one holder
//   store_writer churn-prefs FILE              rewrites one large preference until killed
//   store_writer churn-history FILE            adds history records until killed
//   store_writer churn-secure FILE             rewrites the secure store until killed
#include "history/win_history_notifier.h"
#include "storage/preference_store.h"
#include "storage/secure_store.h"

#include <cstdio>
#include <QCoreApplication>
#include <QUuid>

using namespace lumaro;

namespace {

// A value whose two ends carry the same counter: a torn or truncated copy shows at once.
QString stamped(qint64 counter, int size) {
    const QString mark = QString::number(counter);
    return mark + QLatin1Char('|') + QString(size, QLatin1Char('x')) + QLatin1Char('|') + mark;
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
        if (!store.setString(args.value(3), args.value(4))) return fail(store.lastError());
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
    if (command == QLatin1String("churn-prefs")) {
        PreferenceStore store(file);
        for (qint64 i = 0;; ++i) {
            store.setString(QStringLiteral("payload"), stamped(i, 200000));
            if (i == 0) started();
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
        for (qint64 i = 0;; ++i) {
            store.writeEntries({{QStringLiteral("tls_cert_pem"), stamped(i, 100000)},
                                {QStringLiteral("tls_private_key_pem"), stamped(i, 100000)}});
            if (i == 0) started();
        }
    }
    return fail(QStringLiteral("unknown command ") + command);
}
