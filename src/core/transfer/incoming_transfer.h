#pragma once

#include "core/protocol/constants.h"
#include "core/receive/win_local_server_service.h"
#include "core/transfer/transfer_endings.h"

#include <optional>
#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <QTimer>

namespace lumaro {

class WinHistoryNotifier;
class WinHideHistoryNotifier;
class KnownDevices;

// What a transfer session asks its presenters to play; whether and how is theirs to decide.
enum class TransferCue { incoming, complete };

// Where a finished transfer is recorded. Without a history nothing is written; without known
// devices the peer is not remembered.
struct TransferRecorder {
    WinHistoryNotifier* history = nullptr;
    const WinHideHistoryNotifier* hideHistory = nullptr;
    KnownDevices* knownDevices = nullptr;
};

// One incoming offer from its arrival to its end, whatever window is open or closed: the answer
// deadline, accept, decline and stop, the progress of the receive, the result message, the cues
// and the history record, written the moment the transfer completes. Windows and the command
// line only present it. Events of other transfers are ignored.
class IncomingTransfer : public QObject {
    Q_OBJECT
public:
    enum class Phase { offered, receiving, finished };
    struct Options {
        int answerSeconds = protocol::kAnswerWindowSeconds;
        int tickMs = 1000;
        quint16 remoteCancelPort = protocol::kHttpsPort; // where the sender hears our stop
        int remoteCancelConnectTimeoutMs = 5000;
    };

    static constexpr const char* kDeclined = transfer_endings::kDeclined;
    static constexpr const char* kCancelledBySender = transfer_endings::kCancelledBySender;
    static constexpr const char* kTooLarge = transfer_endings::kTooLarge;
    static constexpr const char* kStalled = transfer_endings::kStalled;
    static constexpr const char* kSaveFailed = transfer_endings::kSaveFailed;

    // Starts the answer deadline at once. Listens to the server's events unless `listen` is false
    // (the caller then hands them in through the on…() functions).
    IncomingTransfer(WinLocalServerService& server, WinIncomingTransferRequestPtr offer,
                     TransferRecorder recorder, Options options, bool listen = true,
                     QObject* parent = nullptr);
    ~IncomingTransfer() override;

    const WinIncomingTransferRequestPtr& offer() const { return m_offer; }
    QString transferId() const { return m_offer->transferId; }
    Phase phase() const { return m_phase; }
    int secondsLeft() const { return m_secondsLeft; }
    bool isFolder() const;
    bool isText() const;
    qint64 bytesReceived() const { return m_bytesReceived; }
    qint64 totalBytes() const { return m_totalBytes; }
    int fileIndex() const { return m_fileIndex; }
    int totalFiles() const { return m_totalFiles; }
    QString fileName() const { return m_fileName; }
    // Average since acceptance, in MB/s (1 MB = 1048576 bytes).
    double speed() const;
    bool success() const { return m_success; }
    std::optional<QString> message() const { return m_message; }
    QStringList savedPaths() const { return m_savedPaths; }
    qint64 elapsedMs() const { return m_elapsedMs; }
    bool recorded() const { return m_recorded; }

    // Only while offered. An offer withdrawn just before ends as cancelled by its sender.
    void accept();
    // In any phase before the end; the sender learns it at its next ask (or its upload stops).
    void decline();
    // Decline, and tell the sender at once when its address is known (best effort).
    void stop();

    void onProgress(const ReceiveProgress& progress);
    void onComplete(const TransferCompleteEvent& event);
    void onCancelled(const TransferCancelledEvent& event);
    void onRemoteCancel(const QString& transferId);

Q_SIGNALS:
    void changed();
    void cue(lumaro::TransferCue cue);
    // Emitted once, after the last change.
    void finished();

private:
    void tick();
    void finish(const QString& message, bool success);
    void sendRemoteCancel();
    void record();

    WinLocalServerService& m_server;
    WinIncomingTransferRequestPtr m_offer;
    TransferRecorder m_recorder;
    Options m_options;
    Phase m_phase = Phase::offered;
    QTimer m_deadline;
    int m_secondsLeft = 0;
    QElapsedTimer m_stopwatch;
    qint64 m_bytesReceived = 0;
    qint64 m_totalBytes = 0;
    int m_fileIndex = 0;
    int m_totalFiles = 1;
    QString m_fileName;
    bool m_success = false;
    std::optional<QString> m_message;
    QStringList m_savedPaths;
    qint64 m_elapsedMs = 0;
    bool m_recorded = false;
};

} // namespace lumaro

Q_DECLARE_METATYPE(lumaro::TransferCue)
