/*
 * Sends the same files to several peers in parallel and gathers their separate endings into one
 * result. Each peer has its own slot, addressed by index, and its own cancel token; the client's
 * callbacks update that slot through _onProgress and _onEnded. A peer's first ending is final,
 * whether it comes from the client or from a cancel here. After each ending checkAllFinished looks
 * at all slots, and when none is open it writes the history and emits finished once.
 */
#include "core/transfer/multi_send_session.h"

#include <QFileInfo>
#include <QPointer>

namespace lumaro {

MultiSendSession::MultiSendSession(LocalTransferClient& client, LocalTransferHistory history, Request request,
                                   QObject* parent)
    : QObject(parent), m_client(client), m_history(std::move(history)), m_request(std::move(request)) {
    // The list of peers is filled here and does not change size later, so the indexes held by
    // callbacks and the references into it stay valid. Separate tokens let one peer be cancelled
    // without touching the rest.
    for (const LocalDevice& d : std::as_const(m_request.devices)) {
        MultiSendPeer p;
        p.device = d;
        p.cancelToken = std::make_shared<TransferCancelToken>();
        m_peers.push_back(std::move(p));
    }
}

bool MultiSendSession::allFinished() const {
    for (const MultiSendPeer& p : m_peers)
        if (!p.finished()) return false;
    return true;
}

int MultiSendSession::doneCount() const {
    int n = 0;
    for (const MultiSendPeer& p : m_peers)
        n += p.done ? 1 : 0;
    return n;
}

double MultiSendSession::averageProgress() const {
    double sum = 0;
    for (const MultiSendPeer& p : m_peers)
        sum += p.progress;
    // Peers at 1, 0.5 and 0 average 0.5. A failed or cancelled peer keeps counting with its last
    // progress, and the lower bound of 1 gives 0 for a session without peers.
    return sum / double(qBound<qsizetype>(qsizetype(1), qsizetype(m_peers.size()), qsizetype(999)));
}

qint64 MultiSendSession::copyBytes() const {
    qint64 total = 0;
    for (const QString& path : m_request.filePaths) {
        const QFileInfo info(path);
        // Sizes are read at the time of the call, so a file that changed or vanished since the
        // start changes the sum.
        if (info.isFile()) total += info.size();
    }
    return total;
}

void MultiSendSession::start() {
    if (m_started) return;
    // Set before any send begins, because checkAllFinished ignores endings until then and a send
    // may report one immediately.
    m_started = true;
    m_stopwatch.start();
    for (int i = 0; i < peerCount(); ++i)
        startPeer(i);
    checkAllFinished(); // no peers at all
}

void MultiSendSession::startPeer(int i) {
    // The callbacks may run after the session is gone; the guarded pointer then turns them into
    // no-ops.
    QPointer<MultiSendSession> self(this);
    LocalTransferClient::SendOptions options;
    options.cancelToken = m_peers[std::size_t(i)].cancelToken;
    if (m_request.folderName) {
        options.transferKind = QStringLiteral("folder");
        options.folderName = m_request.folderName;
    }
    options.onWaitingForAcceptance = [self, i] {
        // A peer that was cancelled in the meantime must not go back to waiting.
        if (!self || self->peer(i).finished()) return;
        self->m_peers[std::size_t(i)].waiting = true;
        Q_EMIT self->peerChanged(i);
    };
    m_client.sendFiles(
        m_request.filePaths, m_request.myColor, m_request.myName,
        [self, i](const QString&) {
            if (self) self->_onEnded(i, std::nullopt);
        },
        [self, i](const QString& message) {
            if (self) self->_onEnded(i, message);
        },
        [self, i](double progress, double speed, int left, int fileIndex, int) {
            if (self) self->_onProgress(i, progress, speed, left, fileIndex);
        },
        m_peers[std::size_t(i)].device, options);
}

void MultiSendSession::_onProgress(int i, double progress, double speed, int secondsLeft, int fileIndex) {
    MultiSendPeer& p = m_peers[std::size_t(i)];
    if (p.finished()) return;
    // The peer's upload clock starts with its first report, which leaves out the time spent
    // waiting for an answer.
    if (!p.upload.isValid()) p.upload.start();
    p.waiting = false;
    p.progress = progress;
    p.speed = speed;
    p.secondsLeft = secondsLeft;
    p.fileIndex = fileIndex;
    Q_EMIT peerChanged(i);
}

void MultiSendSession::_onEnded(int i, const std::optional<QString>& error) {
    MultiSendPeer& p = m_peers[std::size_t(i)];
    // A peer stopped from this side stays cancelled whatever its send reports afterwards.
    if (p.finished()) return;
    p.waiting = false;
    // The presence of the error decides, not its text: an empty message still means failure.
    if (error) {
        p.failed = true;
        p.error = *error;
    } else {
        p.done = true;
        // The last report may have been below 1, so a done peer is set to full for the average.
        p.progress = 1;
    }
    Q_EMIT peerChanged(i);
    Q_EMIT peerEnded(i);
    checkAllFinished();
}

void MultiSendSession::markCancelled(MultiSendPeer& p) {
    // Callers mark the peer before they call the client. The peer then already counts as finished,
    // so an error the client reports for the stopped send cannot replace the state or text set
    // here.
    p.cancelToken->cancel();
    p.cancelled = true;
    p.waiting = false;
    p.error = QStringLiteral("Transfer cancelled");
}

void MultiSendSession::cancelPeer(int i) {
    if (i < 0 || i >= peerCount()) return;
    MultiSendPeer& p = m_peers[std::size_t(i)];
    if (p.finished()) return;
    markCancelled(p);
    // This peer's send alone (another screen's send to the same device goes on); its receiver is
    // told once it has given the send an id.
    m_client.cancelSend(p.cancelToken);
    Q_EMIT peerChanged(i);
    Q_EMIT peerEnded(i);
    checkAllFinished();
}

void MultiSendSession::cancelAll() {
    // Remembers which peers end in this call, so that peers finished earlier are not announced
    // again.
    QList<int> stopped;
    for (int i = 0; i < peerCount(); ++i) {
        MultiSendPeer& p = m_peers[std::size_t(i)];
        if (p.finished()) continue;
        markCancelled(p);
        stopped << i;
    }
    // Each of this session's sends, with its notice: sends of other sessions go on.
    for (int i : std::as_const(stopped))
        m_client.cancelSend(m_peers[std::size_t(i)].cancelToken);
    // Signals go out after all open peers are marked, so a slot reacting to the first one already
    // sees the whole session finished.
    for (int i : std::as_const(stopped)) {
        Q_EMIT peerChanged(i);
        Q_EMIT peerEnded(i);
    }
    checkAllFinished();
}

void MultiSendSession::checkAllFinished() {
    // m_result doubles as the guard against a second record and a second finished signal.
    if (!m_started || m_result || !allFinished()) return;
    Result r;
    r.elapsedMs = m_stopwatch.elapsed();
    double speeds = 0;
    for (const MultiSendPeer& p : m_peers) {
        if (!p.done) continue;
        r.doneNames << p.device.name;
        speeds += p.speed;
    }
    const int done = int(r.doneNames.size());
    // Two done peers and 5 MB of files give 10 MB. The history then divides this total by the
    // number of files, not by the number of peers.
    r.totalBytes = qint64(done) * copyBytes();
    r.averageSpeed = done > 0 ? speeds / done : 0;
    // Written here, whoever shows the send and whether or not anyone still looks at it.
    if (done > 0)
        r.recorded =
            m_history.recordSend(r.doneNames.join(QStringLiteral(", ")), m_request.filePaths, r.totalBytes);
    // Stored before the signal, so ended() and result() are already valid in its slots.
    m_result = r;
    Q_EMIT finished();
}

} // namespace lumaro
