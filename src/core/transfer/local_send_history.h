#pragma once

#include <functional>
#include <QString>
#include <QStringList>

namespace lumaro {

class HistoryNotifier;

// Where a mobile-flavour send is recorded when it ends: the transfer history, one record per file,
// unless the person hides history. The app and the command line hand in the same two things.
struct LocalSendHistory {
    HistoryNotifier* history = nullptr;
    std::function<bool()> hidden; // the hide-history preference, read when the send ends

    // One record per file: the file's name, an equal share of `totalBytes` (the sender knows no
    // size per copy), its extension as type, mode local, status sent, and `deviceName`. Returns the
    // number of records written (0 while history is hidden).
    int record(const QString& deviceName, const QStringList& filePaths, qint64 totalBytes) const;
};

} // namespace lumaro
