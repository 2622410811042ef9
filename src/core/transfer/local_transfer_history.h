#pragma once

#include "core/cloud/file_save_service.h"
#include "core/protocol/transfer_file_info.h"

#include <functional>
#include <optional>
#include <QList>
#include <QString>
#include <QStringList>

namespace lumaro {

class HistoryNotifier;

// Where the mobile-flavour stack records a transfer when it ends: the transfer history, unless the
// person hides history. The app and the command line hand in the same two things and so write the
// same records.
struct LocalTransferHistory {
    HistoryNotifier* history = nullptr;
    std::function<bool()> hidden; // the hide-history preference, read when the transfer ends

    // A send: one record per file with its name, an equal share of `totalBytes` (the sender knows
    // no size per copy), its extension as type, mode local, status sent, and `deviceName`.
    // Returns the number of records written (0 while history is hidden).
    int recordSend(const QString& deviceName, const QStringList& filePaths, qint64 totalBytes) const;
    // A receive: one record per filed file (`filed` holds the filing service's result for each
    // stored file in order, nothing for one it could not file), sized as the offered entry at the
    // same position, else the total divided by the number of results. Returns the records written.
    int recordReceive(const QString& senderName, const QList<std::optional<FileSaveResult>>& filed,
                      const QList<TransferFileInfo>& offered, qint64 totalBytes) const;
};

} // namespace lumaro
