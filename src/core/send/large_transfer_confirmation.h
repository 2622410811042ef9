#pragma once

#include <functional>
#include <optional>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

namespace lumaro {

class PreferenceStore;

// What the large-transfer dialog shows. The texts are fixed English, like other transfer messages.
struct LargeTransferPrompt {
    QString title;        // "Large Transfer Warning"
    QString message;      // "Total transfer size is 1.00 GB, which exceeds your 1 GB warning threshold."
    QString detail;       // "3 files selected."
    QString cancelLabel;  // "Cancel" (answers false)
    QString confirmLabel; // "Send Anyway" (answers true)
    qint64 totalBytes = 0;
    qint64 thresholdBytes = 0;
};

namespace large_transfer {

inline constexpr const char* kSilentErrorPrefix = "[Lumaro] Silent error: ";

// Bytes for "100 MB", "500 MB", "1 GB", "5 GB"; nothing for "Off" and every other text.
std::optional<qint64> thresholdBytes(const QString& preference);
// The sum in MB (units of 1024): from 1024 MB on "x.xx GB", else "x.x MB".
QString sizeText(qint64 bytes);
// The sum of the paths' lengths on disk. A path whose length cannot be read (missing, dangling
// link, not a regular file) counts as 0 and is written to the debug log as a silent error.
qint64 totalSizeOnDisk(const QStringList& paths);
// The question to ask for these paths under this preference, or nothing when the transfer may go
// on without asking (no check, or a total not above the threshold).
std::optional<LargeTransferPrompt> promptFor(const QStringList& paths, const QString& preference);

} // namespace large_transfer

// Called with the user's answer: true to send, false otherwise.
using LargeTransferAnswer = std::function<void(bool proceed)>;
// Shows the dialog and calls answer once, now or later. A dialog that drops answer without calling
// it (closed some other way) counts as false.
using LargeTransferDialog =
    std::function<void(const LargeTransferPrompt& prompt, LargeTransferAnswer answer)>;

// Asks before a transfer whose total size on disk exceeds the threshold in the preference store
// ("fileSizeWarning", default "500 MB"). done is called exactly once: synchronously with true when
// no question is needed; with false when asker (the screen that asks) is null or destroyed before or
// while the dialog is shown; otherwise with the dialog's answer.
void confirmLargeFilesIfNeeded(const QStringList& paths, PreferenceStore& store, QPointer<QObject> asker,
                               const LargeTransferDialog& dialog, LargeTransferAnswer done);

} // namespace lumaro
