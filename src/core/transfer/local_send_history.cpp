/*
 * Writes one sent record per file path to the history, all with the same timestamp and size text.
 */
#include "core/transfer/local_send_history.h"

#include "core/history/history_notifier.h"
#include "core/util/file_kinds.h"
#include "core/util/transfer_texts.h"

#include <QDateTime>
#include <QFileInfo>
#include <QUuid>

namespace lumaro {

int LocalSendHistory::record(const QString& deviceName, const QStringList& filePaths,
                             qint64 totalBytes) const {
    // The check for an empty list also protects the division below. When no hidden callback is
    // set, history counts as visible.
    if (!history || filePaths.isEmpty() || (hidden && hidden())) return 0;
    // Integer division drops the remainder: 10 bytes over 3 files are recorded as 3 each.
    const QString share = transfer_texts::sizeText(totalBytes / filePaths.size());
    const QDateTime now = QDateTime::currentDateTime();
    for (const QString& path : filePaths) {
        TransferItem item;
        item.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        item.fileName = QFileInfo(path).fileName();
        item.fileSize = share;
        item.fileType = file_kinds::extensionOf(item.fileName);
        item.mode = HistoryMode::local;
        item.status = HistoryStatus::sent;
        item.timestamp = now;
        item.senderName = deviceName;
        history->addTransfer(item);
    }
    return int(filePaths.size());
}

} // namespace lumaro
