#pragma once

#include "core/protocol/local_device.h"
#include "core/send/local_transfer_client.h"
#include "core/transfer/local_transfer_history.h"

#include <optional>
#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <vector>

namespace lumaro {

// One peer of a multi-peer send, as its send last reported.
struct MultiSendPeer {
    LocalDevice device;
    TransferCancelTokenPtr cancelToken;
    double progress = 0;
    double speed = 0; // MB/s
    int secondsLeft = 0;
    int fileIndex = 0;
    bool waiting = false; // offered, the peer has not answered yet
    bool done = false;
    bool failed = false;
    bool cancelled = false; // stopped from this side
    QString error;          // the client's own text for a failed or cancelled send
    QElapsedTimer upload;   // from the first progress report

    bool finished() const { return done || failed || cancelled; }
};

// The same files sent to several peers at once, one send per peer, from start to end whatever
// presents it: each peer's progress and ending, cancelling one peer (its receiver told) or all,
// and, once every peer has finished, the history record of the peers that received the files.
// The screen and the command line show it; neither records nor decides an ending.
class MultiSendSession : public QObject {
    Q_OBJECT
public:
    struct Request {
        QList<LocalDevice> devices;
        QStringList filePaths;
        QString myName;
        int myColor = 0;
        std::optional<QString> folderName; // offered as a folder when given
    };
    // What the send came to, once every peer has finished.
    struct Result {
        QStringList doneNames; // in the peers' order
        qint64 totalBytes = 0; // every done peer's copy, at the files' current sizes
        qint64 elapsedMs = 0;
        double averageSpeed = 0; // of the done peers' last speeds
        int recorded = 0;        // history records written
    };

    MultiSendSession(LocalTransferClient& client, LocalTransferHistory history, Request request,
                     QObject* parent = nullptr);

    // One send per peer, in order, none waited for. A session without peers finishes at once.
    void start();
    // This peer's send stops and, when it was given an id, its receiver is told.
    void cancelPeer(int i);
    // Every unfinished peer stops, each receiver told; the session then finishes.
    void cancelAll();

    const std::vector<MultiSendPeer>& peers() const { return m_peers; }
    const MultiSendPeer& peer(int i) const { return m_peers[std::size_t(i)]; }
    int peerCount() const { return int(m_peers.size()); }
    const Request& request() const { return m_request; }
    bool started() const { return m_started; }
    bool allFinished() const;
    bool ended() const { return m_result.has_value(); }
    int doneCount() const;
    // The sum of the peers' progress over their number (1..999), as a pill shows it.
    double averageProgress() const;
    // One copy of the files, at their current sizes (unreadable ones count 0).
    qint64 copyBytes() const;
    std::optional<Result> result() const { return m_result; }

    // A peer's send reports, as the client delivers them (tests feed them directly).
    void _onProgress(int i, double progress, double speed, int secondsLeft, int fileIndex);
    void _onEnded(int i, const std::optional<QString>& error);

Q_SIGNALS:
    // A peer's figures or state changed.
    void peerChanged(int i);
    // A peer finished (done, failed or cancelled).
    void peerEnded(int i);
    // Every peer has finished; emitted once, after the record was written.
    void finished();

private:
    void startPeer(int i);
    static void markCancelled(MultiSendPeer& p);
    void checkAllFinished();

    LocalTransferClient& m_client;
    LocalTransferHistory m_history;
    Request m_request;
    std::vector<MultiSendPeer> m_peers;
    bool m_started = false;
    QElapsedTimer m_stopwatch;
    std::optional<Result> m_result;
};

} // namespace lumaro
