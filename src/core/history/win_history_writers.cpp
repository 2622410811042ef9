/*
 * Turns a finished transfer into a history record and hands it to the history list. The two make
 * functions are pure mappings from a transfer record to a WinHistoryItem: both start from baseItem
 * and then choose a type, a display name and a byte total. The two write functions check the hide
 * switch first, then stamp the record with the current time and pass it to addItem.
 */
#include "core/history/win_history_writers.h"

#include "core/history/win_history_notifier.h"

#include <QUuid>

namespace lumaro {

namespace {

WinHistoryItem baseItem(WinHistoryDirection direction, const QString& deviceName, const QDateTime& now) {
    WinHistoryItem item;
    item.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    item.direction = direction;
    item.deviceName = deviceName;
    item.timestamp = now;
    return item;
}

QString countOfFiles(qsizetype count) {
    return QString::number(count) + QStringLiteral(" files");
}

// A template because the sent and received File structs are unrelated types that share a `size`
// field. An empty list gives 0.
template <typename Files> qint64 sumOfSizes(const Files& files) {
    qint64 total = 0;
    for (const auto& f : files)
        total += f.size;
    return total;
}

} // namespace

WinHistoryItem makeSentHistoryItem(const SentTransferRecord& sent, const QDateTime& now) {
    WinHistoryItem item = baseItem(WinHistoryDirection::sent, sent.deviceName, now);
    switch (sent.kind) {
    case SentTransferRecord::Kind::text:
        item.type = WinHistoryType::text;
        item.itemName = QStringLiteral("Text message");
        // Counts UTF-8 bytes, not characters: "é" is one QChar but adds 2.
        item.totalBytes = sent.text.toUtf8().size();
        break;
    case SentTransferRecord::Kind::folder:
        item.type = WinHistoryType::folder;
        item.itemName = sent.folderName.isEmpty() ? QStringLiteral("Folder") : sent.folderName;
        item.totalBytes = sumOfSizes(sent.files);
        break;
    case SentTransferRecord::Kind::files:
        // Only a single file lends its own name to the record. An empty list takes the other
        // branch and is named "0 files".
        if (sent.files.size() == 1) {
            item.type = WinHistoryType::file;
            item.itemName = sent.files.first().name;
        } else {
            item.type = WinHistoryType::files;
            item.itemName = countOfFiles(sent.files.size());
        }
        item.totalBytes = sumOfSizes(sent.files);
        break;
    }
    return item;
}

WinHistoryItem makeReceivedHistoryItem(const ReceivedTransferRecord& received, const QDateTime& now) {
    WinHistoryItem item = baseItem(WinHistoryDirection::received, received.senderName, now);
    const auto& files = received.files;
    item.totalBytes = sumOfSizes(files);
    item.paths = received.savedPaths;
    // The size test must come first, because first() needs a non-empty list.
    if (files.size() == 1 && files.first().type == QLatin1String("text/plain")) {
        item.type = WinHistoryType::text;
        item.itemName = QStringLiteral("Text message");
    } else if (received.isFolder) {
        item.type = WinHistoryType::folder;
        // An unnamed received folder shows its file count, such as "12 files", where an unnamed
        // sent one shows "Folder".
        item.itemName = received.folderName.isEmpty() ? countOfFiles(files.size()) : received.folderName;
    } else if (files.size() == 1) {
        item.type = WinHistoryType::file;
        item.itemName = files.first().name;
    } else {
        item.type = WinHistoryType::files;
        item.itemName = countOfFiles(files.size());
    }
    return item;
}

bool writeSentHistory(WinHistoryNotifier& history, const WinHideHistoryNotifier& hide,
                      const SentTransferRecord& sent) {
    // Checked before the record is built, so a hidden transfer leaves the stored list untouched.
    if (hide.state()) return false;
    history.addItem(makeSentHistoryItem(sent, QDateTime::currentDateTime()));
    return true;
}

bool writeReceivedHistory(WinHistoryNotifier& history, const WinHideHistoryNotifier& hide,
                          const ReceivedTransferRecord& received) {
    if (hide.state()) return false;
    history.addItem(makeReceivedHistoryItem(received, QDateTime::currentDateTime()));
    return true;
}

} // namespace lumaro
