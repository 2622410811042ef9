#pragma once

#include "core/cloud/file_save_service.h"
#include "core/receive/local_server_service.h"
#include "core/transfer/local_transfer_history.h"
#include "core/transfer/transfer_endings.h"

#include <functional>
#include <optional>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

namespace lumaro {

// One accepted transfer of the mobile-flavour stack from acceptance until its files are filed
// away: follows the server's events for its id, hands each received file on from the server's
// temporary folder, writes the history record and names the result. Runs to its end whether or
// not anything shows it; the app's banner and the command line only present it.
class LocalIncomingTransfer : public QObject {
    Q_OBJECT
public:
    enum class Phase { receiving, saving, finished };

    struct Deps {
        // Where a received file goes (the filing policy of this stack: audio into the music
        // folder, the rest into the save folder); nothing when it cannot be filed.
        std::function<std::optional<FileSaveResult>(const QString& path)> saveFile;
        // Where the record goes, asked when the transfer ends.
        std::function<LocalTransferHistory()> history;
        // A short pause at 100 % before filing starts, so that the full bar is seen.
        int savingDelayMs = 300;
    };

    LocalIncomingTransfer(const IncomingTransferRequest& request, LocalServerService* server, Deps deps,
                          QObject* parent = nullptr);

    QString transferId() const { return m_transferId; }
    QString senderName() const { return m_senderName; }
    const QList<TransferFileInfo>& offeredFiles() const { return m_files; }
    Phase phase() const { return m_phase; }
    bool finished() const { return m_phase == Phase::finished; }
    // Every byte arrived (the files are then filed, whatever the filing's outcome).
    bool completed() const { return m_completed; }
    qint64 bytesReceived() const { return m_bytesReceived; }
    qint64 totalBytes() const { return m_totalBytes; }
    int fileIndex() const { return m_fileIndex; }
    int totalFiles() const { return m_totalFiles; }
    QString currentFileName() const { return m_currentFileName; }
    // Bytes per second since acceptance.
    double bytesPerSecond() const;
    qint64 elapsedMs() const;

    // Filing: one result per received file, in order (nothing for one that could not be filed).
    int saveTotal() const { return m_saveTotal; }
    const QList<std::optional<FileSaveResult>>& filed() const { return m_filed; }
    // Where each of them was received (a file not filed stays there).
    const QStringList& filedFrom() const { return m_filedFrom; }
    bool allFiled() const;

    // Set once finished.
    std::optional<IncomingEnding> ending() const { return m_ending; }
    bool success() const { return m_ending == IncomingEnding::received; }
    QString message() const;
    int recorded() const { return m_recorded; }
    // Ended by the user here (not by the server stopping or the sender).
    bool cancelledByUser() const { return m_ownCancel && m_ending == IncomingEnding::receiverCancelled; }
    // The server's reason for an early end ("sender_cancel", "stalled", "stopped", …).
    QString cancelReason() const { return m_cancelReason; }

    // The user stops: this transfer ends for both devices.
    void cancelByUser();
    // The server is about to stop: what arrived is filed now, synchronously.
    void flush();

    // The server's events (also for tests that hand them in).
    void onProgress(const ReceiveProgress& progress);
    void onComplete(const TransferCompleteEvent& event);
    void onCancelled(const TransferCancelledEvent& event);

Q_SIGNALS:
    void changed();
    // Emitted once, after the last change.
    void ended();

private:
    void startSaving();
    void fileOne();
    void file(const QString& path);
    void finishSaving();
    void finish(IncomingEnding ending);

    QPointer<LocalServerService> m_server;
    Deps m_d;
    QString m_transferId;
    QString m_senderName;
    QList<TransferFileInfo> m_files;
    Phase m_phase = Phase::receiving;
    QElapsedTimer m_stopwatch;
    qint64 m_elapsedMs = -1; // frozen at the end of the receive
    qint64 m_bytesReceived = 0;
    qint64 m_totalBytes = 0;
    int m_fileIndex = 0;
    int m_totalFiles = 0;
    QString m_currentFileName;
    bool m_completed = false;
    bool m_ownCancel = false;
    QStringList m_toSave;
    int m_saveTotal = 0;
    QList<std::optional<FileSaveResult>> m_filed;
    QStringList m_filedFrom;
    std::optional<IncomingEnding> m_ending;
    QString m_cancelReason;
    int m_recorded = 0;
};

} // namespace lumaro
