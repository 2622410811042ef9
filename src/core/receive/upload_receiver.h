#pragma once

#include "core/net/https_server.h"
#include "core/protocol/transfer_file_info.h"
#include "core/storage/durable_commits.h"

#include <functional>
#include <memory>
#include <optional>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

namespace lumaro {

class IdleWatch;

// An accepted transfer that is still receiving.
struct WinActiveTransfer {
    QString senderName;
    int senderColor = 0;
    QList<TransferFileInfo> files;
    int filesReceived = 0;       // files completely stored
    int filesCommitting = 0;     // complete files whose flush to disk is under way
    qint64 bytesReceived = 0;    // over all uploads of the transfer
    bool cancelled = false;      // tested by running uploads at each chunk
    QStringList savedPaths;      // completion order
    QSet<QString> receivedNames; // decoded names whose upload has begun
    // Offered entries that repeat a name: each duplicate answer for such a name settles one of
    // them, so that an offer listing a name twice still completes.
    QHash<QString, int> repeatedEntries;
    int duplicatesSettled = 0;
    // A file could not be stored here (disk full, folder gone): a sender that gives up after that
    // is reported as "save_failed", not as cancelling on its own.
    bool storageFailed = false;
    // The most bytes offered under each name, and their sum: looked up for every upload and
    // every progress report, which for ten thousand files must not walk the list each time.
    QHash<QString, qint64> offeredSizes;
    qint64 offeredBytes = 0;

    qint64 totalSize() const { return totalSizeOf(files); }
};

struct ReceiveProgress {
    qint64 bytesReceived = 0; // the transfer's running total
    qint64 totalBytes = 0;    // sum of the offered sizes
    int fileIndex = 0;        // files stored before the current one
    int totalFiles = 0;       // offered entries
    QString currentFileName;  // cleaned name, before any uniqueness suffix
    QString transferId;
};

struct TransferCompleteEvent {
    QList<TransferFileInfo> files;
    QStringList savedPaths;
    QString transferId;
};

struct TransferCancelledEvent {
    // "sender_cancel", "file_too_large" (beyond the limit or beyond what was offered), or
    // "stalled" (nothing arrived for the stall time: the sender is gone).
    QString reason;
    QString transferId;
    // Files of the transfer stored before it ended; they stay where they were stored.
    QStringList savedPaths;
};

// Where and how a receive server stores uploads; the two servers differ only here.
struct UploadRules {
    // The stored name for a name as sent; empty refuses it with 400 and `invalidNameText`.
    std::function<QString(const QString& rawName)> cleanName;
    QByteArray invalidNameText = "Invalid filename";
    // The folder for the next upload, created before use; empty when none can be named.
    std::function<QString()> folder;
    QString numberPattern = QStringLiteral(" (%1)"); // makes a taken name unique
    // Refuse with 403 a target whose absolute path leaves the folder.
    bool checkContainment = false;
    // A file over the size limit ends the whole transfer (else only that file is refused).
    bool tooLargeEndsTransfer = true;
    // Progress for an upload's first chunk, and once more after it is stored.
    bool progressAtEdges = true;
    int progressIntervalMs = 200;
    qint64 maxUploadBytes = 0;
    // An accepted transfer that receives nothing for this long ends: its sender is gone
    // (killed, unplugged) or stuck, and nobody else may use the transfer.
    int stallTimeoutMs = 30 * 1000;
};

// The uploads of accepted transfers, for both receive servers: only offered names, never more
// bytes than offered, each file through a partial file that is synced before it gets its final
// name, one completion per transfer, and an end for transfers whose sender went silent. Its
// signals are emitted directly; the servers pass them on.
//
// A complete file is flushed while the next one arrives: its answer goes out at once, unless it
// is the last the transfer waits for (that answer, like the completion, comes only once every
// file is on disk) or too many flushes are waiting already. A flush that fails after its answer
// ends the transfer as "save_failed". A transfer that ends keeps its complete files, flushed or
// not yet.
class UploadReceiver : public QObject {
    Q_OBJECT
public:
    explicit UploadReceiver(UploadRules rules, QObject* parent = nullptr);
    ~UploadReceiver() override;

    const UploadRules& rules() const { return m_rules; }
    // Starts accepting uploads for the id (no-op when it is already active).
    void registerTransfer(const QString& transferId, const QString& senderName, int senderColor,
                          const QList<TransferFileInfo>& files);
    bool isActive(const QString& transferId) const { return m_active.contains(transferId); }
    QStringList transferIds() const { return m_order; }
    std::optional<WinActiveTransfer> snapshot(const QString& transferId) const;

    // Serves POST /transfer/send/<transferId>/<filename>.
    void handleUpload(const HttpServerRequestPtr& request);

    // Ends the transfer early: running uploads answer {"cancelled": true} and lose their partial
    // files at once; a non-empty `reason` raises cancelled() (once the files whose bytes all
    // arrived are on disk).
    void abandon(const QString& transferId, const QString& reason = {});
    void abandonAll();

    // The first of name, then the numbered names, that no file and no running upload holds.
    QString uniquePath(const QString& folder, const QString& name) const;

Q_SIGNALS:
    void progress(const lumaro::ReceiveProgress& progress);
    void completed(const lumaro::TransferCompleteEvent& event);
    void cancelled(const lumaro::TransferCancelledEvent& event);

private:
    struct Upload;
    using UploadPtr = std::shared_ptr<Upload>;
    struct Active {
        std::shared_ptr<WinActiveTransfer> transfer;
        std::shared_ptr<IdleWatch> stall;
        QList<UploadPtr> uploads;
    };

    void receiveChunk(const UploadPtr& upload, const char* data, qsizetype len);
    void finishUpload(const UploadPtr& upload);
    // The flush of a complete file ended.
    void committed(const UploadPtr& upload, const DurableCommits::Ticket& job);
    void stored(const UploadPtr& upload, const QString& finalPath);
    // Ends an upload that stored nothing: its partial file goes, its bytes no longer count, and
    // its name may be sent again. Answers the request when `status` is given.
    void failUpload(const UploadPtr& upload, int status = 0, const QByteArray& type = {},
                    const QByteArray& body = {});
    // The file could not be written or stored here: answered 500, and remembered for the report.
    void storageFailure(const UploadPtr& upload);
    // Ends the transfer: running uploads are answered and lose their partial files; files whose
    // bytes all arrived are still stored, and the report (for a non-empty reason) waits for them.
    void endEarly(const QString& transferId, const QString& reason, int status, const QByteArray& body);
    void reportEndOnceFlushed(const std::shared_ptr<WinActiveTransfer>& transfer);
    void tooLarge(const QString& transferId);
    void completeIfDone(const QString& transferId, const std::shared_ptr<WinActiveTransfer>& transfer);
    void forget(const QString& transferId);
    void touch(const QString& transferId);
    void raiseProgress(const Upload& upload, int fileIndex);

    UploadRules m_rules;
    QHash<QString, Active> m_active;
    QStringList m_order;
    QSet<QString> m_reservedPaths; // final paths chosen by running uploads
    DurableCommits* m_commits = nullptr;
    struct Ending {
        QString transferId;
        QString reason;
    };
    QHash<const WinActiveTransfer*, Ending> m_endings; // ended, reported once their flushes end
};

} // namespace lumaro

Q_DECLARE_METATYPE(lumaro::ReceiveProgress)
Q_DECLARE_METATYPE(lumaro::TransferCompleteEvent)
Q_DECLARE_METATYPE(lumaro::TransferCancelledEvent)
