#pragma once

#include "core/protocol/constants.h"
#include "core/protocol/local_device.h"
#include "core/protocol/transfer_file_info.h"

#include <functional>
#include <memory>
#include <optional>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace lumaro {

class LanHttpClient;

// Set once to stop a send; seen before the next poll and before the next file.
class TransferCancelToken {
public:
    void cancel() { m_cancelled = true; }
    bool isCancelled() const { return m_cancelled; }

private:
    bool m_cancelled = false;
};
using TransferCancelTokenPtr = std::shared_ptr<TransferCancelToken>;

// Production timings by default; tests shorten them.
struct LocalTransferTimings {
    int connectTimeoutMs = 8000;
    int idleTimeoutMs = 200 * 1000;
    int offerTimeoutMs = 150 * 1000; // the offer POST: the peer may answer only once decided
    int decisionDeadlineMs =
        protocol::kAnswerWindowSeconds * 1000; // polling, counted from the "pending" answer
    int pollIntervalMs = 400;
    int pollTimeoutMs = 15000;
    int progressIntervalMs = 200;
    int cancelTimeoutMs = 5000; // a whole cancel notice, so that its client never lingers
};

// The mobile-flavour sender: offers a list of files to one peer and uploads them in one
// operation, through a client pinned to the peer's announced fingerprint. Several sends may run
// at once, each with its own cancellation token and its own connection. Runs on the event loop
// of the thread that owns it.
class LocalTransferClient : public QObject {
    Q_OBJECT
public:
    using OnComplete = std::function<void(const QString& transferId)>;
    using OnError = std::function<void(const QString& message)>;
    // progress 0..1, average speed in MB/s since the upload began, seconds left, file index and
    // count. Comes at most every progress interval while a file travels, and once after each file
    // with the file's 1-based number as index.
    using OnProgress = std::function<void(double progress, double speedMBps, int remainingSeconds,
                                          int fileIndex, int fileCount)>;
    // The first peer known at an address, for the fingerprint of a cancel notice.
    using PeerLookup = std::function<std::optional<LocalDevice>(const QString& address)>;

    struct SendOptions {
        TransferCancelTokenPtr cancelToken; // the caller's own, checked beside the client's
        std::optional<QString> folderName;  // offered only when given
        std::function<void()> onWaitingForAcceptance;
        std::optional<QString> transferKind; // offered only when given ("folder")
    };

    LocalTransferClient(std::function<QString()> ownFingerprint, PeerLookup peerAt,
                        LocalTransferTimings timings = {}, QObject* parent = nullptr);
    ~LocalTransferClient() override;

    // Production client: this device's fingerprint, the gossip discovery's peer table.
    static LocalTransferClient& instance();

    // Offers the files at `filePaths` (sizes and MIME types read now) and, once accepted, sends
    // exactly the offered bytes of each. Ends by calling exactly one of onComplete and onError,
    // never from inside this call. Returns the send's own token (cancel() of it stops this send
    // like an outside token would).
    TransferCancelTokenPtr sendFiles(const QStringList& filePaths, int senderColor, const QString& senderName,
                                     OnComplete onComplete, OnError onError, OnProgress onProgress,
                                     const LocalDevice& peer, SendOptions options = {});

    // Every send in progress: token set, connection closed, and the receiver told when it has
    // given the send an id.
    void cancel();
    // The one send started with this token (its own or the caller's): token set, connection
    // closed, and the receiver told when it has given the send an id. A screen stops its own send
    // this way without touching sends that other screens started.
    void cancelSend(const TransferCancelTokenPtr& token);
    // Every send to this address: token set and connection closed; the receiver is not told.
    void cancelDevice(const QString& address);
    // The id the receiver gave to a send in progress to this address, if any.
    std::optional<QString> activeTransferIdForDevice(const QString& address) const;
    int activeSendCount() const { return int(m_sends.size()); }
    // Cancel notices sent so far (diagnostics and tests).
    int cancelNoticesSent() const { return m_cancelNotices; }
    const LocalTransferTimings& timings() const { return m_timings; }

    // The reason of a refused upload: the JSON "error" text, else a plain body (at most 120
    // characters), else "receiver returned <status>".
    static QString _extractErrorReason(const QByteArray& body, int status);
    // Tells the receiver, best effort and without waiting, that the transfer is over. Pinned to
    // the fingerprint the peer table holds for the address, or else to `knownFingerprint`.
    void _sendCancelNotification(const QString& address, int port, const QString& transferId,
                                 const QString& knownFingerprint = {});

    // The offered record of one path: bare name, current size, MIME type by extension (with the
    // mobile-flavour row for ogg). Nothing when the path is not a readable regular file.
    static std::optional<TransferFileInfo> fileRecord(const QString& path, QString* error = nullptr);

private:
    class Send;
    friend class Send;

    void unregister(Send* send);

    std::function<QString()> m_ownFingerprint;
    PeerLookup m_peerAt;
    LocalTransferTimings m_timings;
    QList<Send*> m_sends; // in the order they started
    int m_cancelNotices = 0;
};

} // namespace lumaro
