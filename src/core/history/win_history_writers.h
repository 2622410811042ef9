#pragma once

#include "core/history/win_history_item.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace lumaro {

class WinHistoryNotifier;
class WinHideHistoryNotifier;

// What a successful send carried, as the local screen knows it after folder expansion.
struct SentTransferRecord {
    enum class Kind { files, folder, text };
    struct File {
        QString name;
        qint64 size = 0;
    };
    Kind kind = Kind::files;
    QList<File> files;  // the files actually sent (for a folder: its files)
    QString folderName; // the selection's folder name, for Kind::folder
    QString text;       // for Kind::text
    QString deviceName; // the receiving device
};

// What a successful receive carried, from the offer the receive controller kept.
struct ReceivedTransferRecord {
    struct File {
        QString name;
        qint64 size = 0;
        QString type; // MIME type
    };
    QList<File> files;
    bool isFolder = false; // the offer's transfer kind is "folder"
    QString folderName;
    QString senderName;
    QStringList savedPaths; // where the files were stored
};

// The records themselves, with a fresh id and `now` as timestamp.
WinHistoryItem makeSentHistoryItem(const SentTransferRecord& sent, const QDateTime& now);
WinHistoryItem makeReceivedHistoryItem(const ReceivedTransferRecord& received, const QDateTime& now);

// Adds the record unless the hide switch is on. Returns whether a record was written.
bool writeSentHistory(WinHistoryNotifier& history, const WinHideHistoryNotifier& hide,
                      const SentTransferRecord& sent);
bool writeReceivedHistory(WinHistoryNotifier& history, const WinHideHistoryNotifier& hide,
                          const ReceivedTransferRecord& received);

} // namespace lumaro
