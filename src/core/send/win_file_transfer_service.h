#pragma once

#include "core/protocol/local_device.h"

#include <functional>
#include <optional>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

namespace lumaro {

class LanHttpClient;

// One progress report of an upload.
struct UploadProgress {
    double progress = 0.0; // 0..1 of all bytes
    qint64 bytesSent = 0;
    qint64 totalBytes = 0;
    double speedMBps = 0.0; // average since the start
    int fileIndex = 0;
    int fileCount = 1;
    QString fileName; // of the file under way ("Text message" for a text)
};

// Production timings by default; tests shorten them.
struct WinUploadTimings {
    int connectTimeoutMs = 8000;
    int idleTimeoutMs = 300 * 1000;
    int progressIntervalMs = 200;
    int cancelConnectTimeoutMs = 3000;
    int cancelTimeoutMs = 5000; // the whole cancel notice, so that its client never lingers
};

// Streams accepted items to a peer under the offer's transfer id: files one request each on one
// kept-alive pinned connection, or a text as one request. Files are read in blocks of at most
// 64 KiB as the connection drains; no file is held in memory.
class WinFileTransferService : public QObject {
    Q_OBJECT
public:
    using OnDone = std::function<void()>;
    using OnError = std::function<void(const QString& message)>;
    using OnProgress = std::function<void(const UploadProgress& progress)>;

    explicit WinFileTransferService(WinUploadTimings timings = {}, QObject* parent = nullptr);
    ~WinFileTransferService() override;

    static WinFileTransferService& instance();

    // Sends the files at `paths` under `names` (same order and length). Ends by calling exactly
    // one of onDone and onError, never from inside this call. Progress comes at most every
    // progress interval, and once more with 1.0 at the end.
    void uploadFiles(const QStringList& names, const QStringList& paths, OnDone onDone, OnError onError,
                     OnProgress onProgress, const LocalDevice& peer, const QString& transferId);
    // Sends a text as one request under `fileName`. Same contract.
    void uploadText(const QString& fileName, OnDone onDone, OnError onError, OnProgress onProgress,
                    const LocalDevice& peer, const QString& text, const QString& transferId);
    // Stops the upload in progress: tells the receiver (best effort, on its own client) and
    // aborts the request under way, which then ends with "Transfer cancelled.".
    void cancel();
    // Tells the receiver, best effort and without waiting, that this transfer is over, so that it
    // does not wait for bytes that will never come.
    void sendCancelNotice();

    bool isUploading() const { return m_run != nullptr; }
    // Cancel notices sent so far, and TLS connections the last finished upload opened (one when
    // its requests shared a kept-alive connection). Diagnostics and tests.
    int cancelNoticesSent() const { return m_cancelNotices; }
    int lastUploadConnections() const { return m_lastUploadConnections; }
    const WinUploadTimings& timings() const { return m_timings; }

    // A failure from the client as the user reads it.
    static QString _friendlyError(const QString& error);

    static constexpr qint64 kTextChunkBytes = 65536;

private:
    class Run;
    friend class Run;

    // Clears the cancel flag and remembers the peer for the cancel notice; nothing (after the
    // error was reported) when the peer has no fingerprint to pin.
    Run* beginRun(const LocalDevice& peer, const QString& transferId, OnDone onDone, OnError onError,
                  OnProgress onProgress);
    void startRun(Run* run);
    void runEnded(Run* run);
    LanHttpClient* makeClient(const LocalDevice& peer, int connectTimeoutMs, int idleTimeoutMs);

    WinUploadTimings m_timings;
    bool m_cancelled = false;
    Run* m_run = nullptr; // the upload in progress
    std::optional<LocalDevice> m_peer;
    QString m_transferId;
    int m_cancelNotices = 0;
    int m_lastUploadConnections = 0;
};

} // namespace lumaro
