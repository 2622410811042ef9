/*
 * Turns the receive server's signals into one WinReceiveState for the user interface and carries
 * the user's answers back. A transfer moves from idle to pendingRequest, then receiving, then
 * done; a refusal or cancel goes straight to done. One transfer is followed at a time, and events
 * are matched against its id. Each change builds a fresh state and passes through _set, which
 * emits stateChanged only when something differs.
 */
#include "receive/win_receive_notifier.h"

#include "net/lan_http_client.h"
#include "protocol/uri_component.h"
#include "send/transfer_texts.h"

#include <cmath>
#include <QVariantMap>

namespace lumaro {

QVariantList WinReceiveState::fileList() const {
    QVariantList list;
    if (!request) return list;
    for (const TransferFileInfo& f : request->files)
        list.append(QVariantMap{{QStringLiteral("name"), f.name},
                                {QStringLiteral("size"), f.size},
                                {QStringLiteral("type"), f.type}});
    return list;
}

WinReceiveNotifier::WinReceiveNotifier(WinLocalServerService& server, QObject* parent)
    : QObject(parent), m_server(server) {
    qRegisterMetaType<WinReceiveState>();
    connect(&server, &WinLocalServerService::onTransferRequest, this, &WinReceiveNotifier::_onRequest);
    connect(&server, &WinLocalServerService::onReceiveProgress, this, &WinReceiveNotifier::_onProgress);
    connect(&server, &WinLocalServerService::onTransferComplete, this, &WinReceiveNotifier::_onComplete);
    connect(&server, &WinLocalServerService::onTransferCancelled, this, &WinReceiveNotifier::_onCancelled);
    connect(&server, &WinLocalServerService::onRemotePendingCancel, this,
            &WinReceiveNotifier::_onRemoteCancel);
}

WinReceiveNotifier::~WinReceiveNotifier() {
    dispose();
}

void WinReceiveNotifier::dispose() {
    if (m_disposed) return;
    // The destructor calls dispose() again after an explicit call; the flag makes that second pass
    // harmless and is also checked by the server slots.
    m_disposed = true;
    disconnect(&m_server, nullptr, this, nullptr);
}

void WinReceiveNotifier::accept() {
    if (m_state.phase != WinReceivePhase::pendingRequest || !m_state.request) return;
    const WinIncomingTransferRequestPtr request = m_state.request;
    // accept() cannot overturn an earlier decision, so the test that follows shows whether this
    // click came in time.
    request->accept();
    if (request->decision != std::optional<bool>(true)) {
        // Withdrawn by its sender just before the click: there is nothing left to receive.
        m_stopwatch.invalidate();
        _end(QString::fromLatin1(kCancelledBySender));
        return;
    }
    m_server.registerAcceptedTransfer(request);
    // Time counts from acceptance, so the speed shown later is an average that includes any wait
    // before the first byte.
    m_stopwatch.start();
    WinReceiveState next;
    next.phase = WinReceivePhase::receiving;
    next.request = request;
    next.totalBytes = request->totalSize();
    next.totalFiles = int(request->files.size());
    next.fileName = request->files.isEmpty() ? QString() : request->files.first().name;
    // The state starts empty each time, so a value that must outlast the phase change has to be
    // copied by hand.
    next.isFolder = m_state.isFolder;
    _set(next);
}

void WinReceiveNotifier::decline() {
    if (!m_state.request) return;
    // Serves both phases: a pending offer is settled by this call, while for an accepted one it
    // changes nothing and cancelActiveTransfer does the work. That raises no event, so the final
    // state is set here directly.
    m_state.request->decline();
    m_server.cancelActiveTransfer(m_state.request->transferId);
    m_stopwatch.invalidate();
    _end(QString::fromLatin1(kDeclined));
}

void WinReceiveNotifier::reset() {
    m_stopwatch.invalidate();
    _set({});
}

void WinReceiveNotifier::stopTransfer() {
    // Taken before decline(), which ends in a state without a request and would leave nobody to
    // notify.
    const WinIncomingTransferRequestPtr request = m_state.request;
    decline();
    if (request && !request->senderAddress.isEmpty()) _sendRemoteCancel(*request);
}

void WinReceiveNotifier::_sendRemoteCancel(const WinIncomingTransferRequest& request) {
    auto* client = new LanHttpClient(request.senderAddress, m_remoteCancelPort,
                                     request.senderFingerprint.value_or(QString()), this);
    client->setConnectTimeout(m_remoteCancelTimeoutMs);
    LanHttpRequest cancel;
    cancel.method = "POST";
    cancel.target = "/transfer/cancel/" + encodeUriComponent(request.transferId);
    cancel.sendContentLength = true;
    cancel.keepAlive = false;
    // Twice the connect limit leaves as long again for the exchange: 1000 ms to connect would give
    // 2000 ms overall.
    cancel.timeoutMs = 2 * m_remoteCancelTimeoutMs; // never lingers
    // Deletion is deferred because the client is still running this callback. If the notifier goes
    // first, the client goes with it as its child.
    client->send(cancel, [client](const LanHttpResponse&) { client->deleteLater(); });
}

void WinReceiveNotifier::_onRequest(const WinIncomingTransferRequestPtr& request) {
    // An offer arriving during another transfer, or before a finished one is reset, is not shown
    // or declined here; it stays with the server.
    if (m_disposed || !request || m_state.phase != WinReceivePhase::idle) return;
    WinReceiveState next;
    next.phase = WinReceivePhase::pendingRequest;
    next.request = request;
    // A missing kind compares unequal and counts as no folder; the match is exact, including case.
    next.isFolder = request->transferKind == std::optional<QString>(QStringLiteral("folder"));
    _set(next);
}

void WinReceiveNotifier::_onProgress(const ReceiveProgress& p) {
    if (m_disposed || m_state.phase != WinReceivePhase::receiving) return;
    if (m_state.request && m_state.request->transferId != p.transferId) return;
    WinReceiveState next;
    next.phase = WinReceivePhase::receiving;
    next.request = m_state.request;
    next.isFolder = m_state.isFolder;
    next.bytesReceived = p.bytesReceived;
    next.totalBytes = p.totalBytes;
    next.fileIndex = p.fileIndex;
    next.totalFiles = p.totalFiles;
    next.fileName = p.currentFileName;
    // Guards the division for transfers of empty files: 0 of 0 bytes gives 0.0, while 25 of 100
    // gives 0.25.
    next.progress = p.totalBytes < 1 ? 0.0 : double(p.bytesReceived) / double(p.totalBytes);
    const qint64 ms = m_stopwatch.isValid() ? m_stopwatch.elapsed() : 0;
    // Average in units of 1048576 bytes per second: 10485760 bytes after 2000 ms give 5.0. With no
    // time elapsed it is 0.0, which speedText shows as a dash.
    next.speed = ms > 0 ? double(p.bytesReceived) / (double(ms) / 1000.0) / 1048576.0 : 0.0;
    _set(next);
}

void WinReceiveNotifier::_onComplete(const TransferCompleteEvent& e) {
    // Only the transfer being received completes here: any other would leave the controller
    // "done" with nothing on screen, deaf to every later offer.
    if (m_disposed || m_state.phase != WinReceivePhase::receiving || !m_state.request ||
        m_state.request->transferId != e.transferId)
        return;
    // Must be read before the stopwatch is invalidated on the next line.
    const qint64 elapsed = m_stopwatch.isValid() ? m_stopwatch.elapsed() : 0;
    m_stopwatch.invalidate();
    WinReceiveState next;
    next.phase = WinReceivePhase::done;
    next.success = true;
    // The order matters: a single text/plain file gets the text message before the folder flag is
    // looked at.
    if (e.files.size() == 1 && e.files.first().type == QLatin1String("text/plain"))
        next.message = QStringLiteral("Text received successfully.");
    else if (m_state.isFolder)
        next.message = QStringLiteral("Folder received successfully.");
    else if (e.files.size() == 1)
        next.message = QStringLiteral("File received successfully.");
    else
        next.message = QStringLiteral("Files received successfully.");
    if (!e.savedPaths.isEmpty()) next.savedPath = e.savedPaths.first();
    next.isFolder = m_state.isFolder;
    next.elapsedMs = elapsed;
    // Show the finished transfer as complete.
    next.progress = 1.0;
    // Totals come from the completed files, not the last progress event, so the state is full even
    // if no progress was reported.
    next.totalBytes = totalSizeOf(e.files);
    next.bytesReceived = next.totalBytes;
    next.totalFiles = int(e.files.size());
    _set(next);
}

void WinReceiveNotifier::_onCancelled(const TransferCancelledEvent& e) {
    if (m_disposed) return;
    if (m_state.request && m_state.request->transferId != e.transferId) return;
    m_stopwatch.invalidate();
    // A done state holds no request and so passes the id test above; this phase test keeps a late
    // event from replacing the final message.
    if (m_state.phase != WinReceivePhase::pendingRequest && m_state.phase != WinReceivePhase::receiving)
        return;
    // Any reason other than these two, "sender_cancel" among them, is shown as cancelled by the
    // sender.
    if (e.reason == QLatin1String("file_too_large"))
        _end(QString::fromLatin1(kTooLarge));
    else if (e.reason == QLatin1String("stalled"))
        _end(QString::fromLatin1(kStalled));
    else
        _end(QString::fromLatin1(kCancelledBySender));
}

// Covers offers not yet accepted, whether withdrawn or expired. Once receiving has begun,
// _onCancelled reports the end instead.
void WinReceiveNotifier::_onRemoteCancel(const QString& transferId) {
    if (m_disposed || m_state.phase != WinReceivePhase::pendingRequest || !m_state.request ||
        m_state.request->transferId != transferId)
        return;
    _end(QString::fromLatin1(kCancelledBySender));
}

void WinReceiveNotifier::_end(const QString& message) {
    // The request is left out on purpose of the phase logic: without it, later calls to accept(),
    // decline() or stopTransfer() do nothing.
    WinReceiveState next;
    next.phase = WinReceivePhase::done;
    next.message = message;
    _set(next);
}

void WinReceiveNotifier::_set(WinReceiveState next) {
    if (next == m_state) return;
    // Stored before the signal, so slots that read the state see the new one.
    m_state = std::move(next);
    Q_EMIT stateChanged();
}

QString WinReceiveNotifier::sizeText(qint64 bytes) {
    return transfer_texts::sizeText(bytes);
}

QString WinReceiveNotifier::timeLeftText(qint64 totalBytes, qint64 bytesReceived, double speedMBps) {
    // Clamped to 0..total: 120 bytes received of 100 leaves 0, not -20. The inner qMax keeps the
    // upper bound from falling below the lower when the total is negative.
    const qint64 remaining = qBound<qint64>(0, totalBytes - bytesReceived, qMax<qint64>(0, totalBytes));
    const double perSecond = speedMBps * 1048576.0;
    // Written as a negated comparison so that NaN also yields the dash.
    if (!(perSecond > 0) || remaining <= 0 || totalBytes <= 0) return QStringLiteral("—");
    // Rounded up so that unfinished work never shows "0s". With 157286400 bytes left at 2.0, 75
    // seconds result, shown as "1m 15s".
    const qint64 seconds = qint64(std::ceil(double(remaining) / perSecond));
    if (seconds >= 60) return QStringLiteral("%1m %2s").arg(seconds / 60).arg(seconds % 60);
    return QStringLiteral("%1s").arg(seconds);
}

QString WinReceiveNotifier::durationText(qint64 milliseconds) {
    return transfer_texts::durationText(milliseconds);
}

QString WinReceiveNotifier::percentText(double progress) {
    return transfer_texts::percentText(progress);
}

QString WinReceiveNotifier::speedText(double speedMBps) {
    if (!(speedMBps > 0)) return QStringLiteral("—");
    return transfer_texts::speedText(speedMBps);
}

// Substring tests in order, first match wins: "application/gzip" contains "zip" and becomes
// "archive". An empty or unknown type falls through to "file".
QString WinReceiveNotifier::entryIcon(const QString& mimeType) {
    const QString t = mimeType.toLower();
    if (t.contains(QLatin1String("image"))) return QStringLiteral("image");
    if (t.contains(QLatin1String("video"))) return QStringLiteral("video");
    if (t.contains(QLatin1String("audio"))) return QStringLiteral("audio");
    if (t.contains(QLatin1String("pdf"))) return QStringLiteral("pdf");
    if (t.contains(QLatin1String("zip")) || t.contains(QLatin1String("rar")))
        return QStringLiteral("archive");
    if (t.contains(QLatin1String("text"))) return QStringLiteral("text");
    return QStringLiteral("file");
}

quint32 WinReceiveNotifier::entryColor(const QString& mimeType) {
    // Derived from the icon name, so a new icon kind needs a branch here too or it gets the
    // fallback colour.
    const QString icon = entryIcon(mimeType);
    if (icon == QLatin1String("image")) return 0xFF3B82F6;
    if (icon == QLatin1String("video")) return 0xFFEF4444;
    if (icon == QLatin1String("audio")) return 0xFF8B5CF6;
    if (icon == QLatin1String("pdf")) return 0xFFF59E0B;
    if (icon == QLatin1String("archive")) return 0xFF6B7280;
    if (icon == QLatin1String("text")) return 0xFF4A6FFF;
    return 0xFF10B981;
}

} // namespace lumaro
