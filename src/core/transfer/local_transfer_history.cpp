/*
 * Turns a finished send or receive into history records, one per file, through a shared helper
 * that fills in the common fields. Both directions write nothing when there is no history or it is
 * hidden, and each takes the time once so that the records of one transfer share a timestamp.
 */
#include "core/transfer/local_transfer_history.h"

#include "core/history/history_notifier.h"
#include "core/util/file_kinds.h"
#include "core/util/transfer_texts.h"

#include <QDateTime>
#include <QFileInfo>
#include <QUuid>

namespace lumaro {

namespace {

TransferItem localRecord(const QString& fileName, qint64 size, HistoryStatus status, const QString& who,
                         const QDateTime& when) {
    TransferItem item;
    item.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    item.fileName = fileName;
    item.fileSize = transfer_texts::sizeText(size);
    item.fileType = file_kinds::extensionOf(fileName);
    item.mode = HistoryMode::local;
    item.status = status;
    item.timestamp = when;
    item.senderName = who;
    return item;
}

} // namespace

int LocalTransferHistory::recordSend(const QString& deviceName, const QStringList& filePaths,
                                     qint64 totalBytes) const {
    // An empty list must return here, since its size is the divisor below.
    if (!history || filePaths.isEmpty() || (hidden && hidden())) return 0;
    // Integer division: 1000 bytes over 3 files give 333 each, and the last byte is dropped.
    const qint64 share = totalBytes / filePaths.size();
    const QDateTime now = QDateTime::currentDateTime();
    for (const QString& path : filePaths)
        history->addTransfer(
            localRecord(QFileInfo(path).fileName(), share, HistoryStatus::sent, deviceName, now));
    return int(filePaths.size());
}

int LocalTransferHistory::recordReceive(const QString& senderName,
                                        const QList<std::optional<FileSaveResult>>& filed,
                                        const QList<TransferFileInfo>& offered, qint64 totalBytes) const {
    if (!history || (hidden && hidden())) return 0;
    const int n = int(filed.size());
    const QDateTime now = QDateTime::currentDateTime();
    int written = 0;
    for (int i = 0; i < n; ++i) {
        // Skipped without shifting the index, so if the first of two files failed, the second
        // still takes the size of offered[1].
        if (!filed[i]) continue;
        // Results beyond the offered list get an equal share: 1000 bytes over 4 results give 250.
        // The bound keeps the divisor between 1 and 999.
        const qint64 size = i < offered.size() ? offered[i].size : totalBytes / qBound(1, n, 999);
        // The name comes from the filing result, not from the offer, so the record follows what
        // the file was filed as.
        history->addTransfer(localRecord(filed[i]->fileName, size, HistoryStatus::received, senderName, now));
        ++written;
    }
    return written;
}

} // namespace lumaro
