/*
 * Follows one incoming transfer session and publishes it as a state value for views. Server
 * signals enter through the slots here and are passed to the session; its changed signal makes
 * _follow() rebuild the state, and _set() announces it if it differs. A new offer is taken only
 * while the phase is idle, so reset() must be called after a finished receive before another offer
 * can show. It also queues a look at the offers still waiting in the server.
 */
#include "core/transfer/win_receive_notifier.h"

#include "core/identity/known_devices.h"
#include "core/util/file_kinds.h"
#include "core/util/transfer_texts.h"

#include <cmath>
#include <QHash>
#include <QVariantMap>

namespace lumaro {

// Views get plain maps, so they need no type of their own for an entry. The list is empty without
// a request, which includes the done state, since _follow() leaves the request out there.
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
    // The destructor calls this again, so a second call must do nothing. The flag also stops a
    // _showWaitingOffer() that was queued before the disconnect.
    if (m_disposed) return;
    m_disposed = true;
    disconnect(&m_server, nullptr, this, nullptr);
}

void WinReceiveNotifier::accept() {
    // The phase test makes a second accept harmless once the state has moved on to receiving or
    // done.
    if (m_session && m_state.phase == WinReceivePhase::pendingRequest) m_session->accept();
}

void WinReceiveNotifier::decline() {
    if (m_session) m_session->decline();
}

void WinReceiveNotifier::reset() {
    // Views reset from inside the session's own signals: let it return before it goes.
    if (m_session) {
        // Disconnected before the release because the session lives on until the event loop
        // deletes it. A late signal would otherwise run _follow() on an m_session that is already
        // null or belongs to the next offer.
        disconnect(m_session.get(), nullptr, this, nullptr);
        m_session.release()->deleteLater();
    }
    // The default state is idle, which both _onRequest() and _showWaitingOffer() require before
    // they take an offer.
    _set({});
    // Offers that came while this one was handled still wait in the server. The next one is
    // shown once whoever reset us has returned (the receive hook clears its busy flag after).
    QMetaObject::invokeMethod(this, &WinReceiveNotifier::_showWaitingOffer, Qt::QueuedConnection);
}

// The oldest unanswered offer of the address that has the fewest waiting: a crowd of offers from
// a few hosts cannot keep another sender's offer from being shown.
void WinReceiveNotifier::_showWaitingOffer() {
    // The phase is tested again because this runs on a later turn of the loop, when a new offer
    // may already have taken the place.
    if (m_disposed || m_state.phase != WinReceivePhase::idle) return;
    const QList<WinIncomingTransferRequestPtr> waiting = m_server.pendingOffers();
    QHash<QString, int> perAddress;
    for (const auto& offer : waiting)
        if (!offer->decision) ++perAddress[offer->senderAddress];
    // The strict comparison keeps the earlier entry on a tie. With undecided offers from A, A and
    // B, the counts are 2 and 1, so B is shown although A's stand first; with A and B alone, A is
    // shown.
    WinIncomingTransferRequestPtr next;
    for (const auto& offer : waiting)
        if (!offer->decision &&
            (!next || perAddress.value(offer->senderAddress) < perAddress.value(next->senderAddress)))
            next = offer;
    if (next) _onRequest(next);
}

void WinReceiveNotifier::stopTransfer() {
    if (m_session) m_session->stop();
}

void WinReceiveNotifier::_onRequest(const WinIncomingTransferRequestPtr& request) {
    // An offer already answered (shown from the waiting ones before its own event came) is not
    // shown again.
    if (m_disposed || !request || request->decision || m_state.phase != WinReceivePhase::idle) return;
    m_session = std::make_unique<IncomingTransfer>(m_server, request, m_recorder, m_sessionOptions, false);
    connect(m_session.get(), &IncomingTransfer::changed, this, &WinReceiveNotifier::_follow);
    connect(m_session.get(), &IncomingTransfer::cue, this, &WinReceiveNotifier::cueRequested);
    // Called by hand because the connections were made after the session was built: the offer must
    // show without waiting for the session's first change.
    _follow();
}

// The event only goes to the session; the state follows through its changed signal. Without a
// session the event is dropped.
void WinReceiveNotifier::_onProgress(const ReceiveProgress& progress) {
    if (!m_disposed && m_session) m_session->onProgress(progress);
}

void WinReceiveNotifier::_onComplete(const TransferCompleteEvent& event) {
    // Only the transfer being received completes here: any other would leave the controller
    // "done" with nothing on screen, deaf to every later offer.
    if (!m_disposed && m_session) m_session->onComplete(event);
}

void WinReceiveNotifier::_onCancelled(const TransferCancelledEvent& event) {
    if (!m_disposed && m_session) m_session->onCancelled(event);
}

void WinReceiveNotifier::_onRemoteCancel(const QString& transferId) {
    if (!m_disposed && m_session) m_session->onRemoteCancel(transferId);
}

// The state is a view of the session.
void WinReceiveNotifier::_follow() {
    // Needs a live session. The callers ensure it: _onRequest() has just made one, and reset()
    // disconnects the signal before letting it go.
    const IncomingTransfer& s = *m_session;
    // Built from defaults each time, so nothing of an earlier phase lingers: a field that a case
    // below does not set goes back to its default.
    WinReceiveState next;
    switch (s.phase()) {
    case IncomingTransfer::Phase::offered:
        next.phase = WinReceivePhase::pendingRequest;
        next.request = s.offer();
        next.isFolder = s.isFolder();
        next.secondsLeft = s.secondsLeft();
        next.answerSeconds = m_sessionOptions.answerSeconds;
        // Without a register of known devices, or when it has nothing to report, the fingerprint
        // stays empty and identityChanged() is false.
        if (m_recorder.knownDevices)
            next.previousFingerprint =
                m_recorder.knownDevices
                    ->knownButNotProven(s.offer()->senderName, s.offer()->provenFingerprint)
                    .value_or(QString());
        break;
    case IncomingTransfer::Phase::receiving:
        next.phase = WinReceivePhase::receiving;
        next.request = s.offer();
        next.isFolder = s.isFolder();
        next.bytesReceived = s.bytesReceived();
        next.totalBytes = s.totalBytes();
        next.fileIndex = s.fileIndex();
        next.totalFiles = s.totalFiles();
        next.fileName = s.fileName();
        // A total below 1 would divide by zero or give a negative share, so it shows as 0.0. For
        // 512 of 2048 bytes the result is 0.25.
        next.progress = s.totalBytes() < 1 ? 0.0 : double(s.bytesReceived()) / double(s.totalBytes());
        next.speed = s.speed();
        break;
    case IncomingTransfer::Phase::finished:
        next.phase = WinReceivePhase::done;
        next.message = s.message();
        // An unsuccessful end carries only its message; paths, sizes and times keep their
        // defaults.
        if (s.success()) {
            next.success = true;
            next.isFolder = s.isFolder();
            next.savedPaths = s.savedPaths();
            if (!next.savedPaths.isEmpty()) next.savedPath = next.savedPaths.first();
            next.elapsedMs = s.elapsedMs();
            next.progress = 1.0; // the finished transfer shows as complete
            next.totalBytes = s.totalBytes();
            // Taken from the total rather than the session's own count, so the bytes agree with
            // the full progress set above.
            next.bytesReceived = s.totalBytes();
            next.totalFiles = s.totalFiles();
            next.speed = s.speed();
        }
        break;
    }
    _set(next);
}

void WinReceiveNotifier::_set(WinReceiveState next) {
    // An identical state is dropped without a signal, so listeners run only on a real change.
    if (next == m_state) return;
    m_state = std::move(next);
    Q_EMIT stateChanged();
}

QString WinReceiveNotifier::sizeText(qint64 bytes) {
    return transfer_texts::sizeText(bytes);
}

QString WinReceiveNotifier::timeLeftText(qint64 totalBytes, qint64 bytesReceived, double speedMBps) {
    // The inner qMax keeps the upper bound from falling below 0 on a negative total, and the clamp
    // turns bytes beyond the total into nothing remaining.
    const qint64 remaining = qBound<qint64>(0, totalBytes - bytesReceived, qMax<qint64>(0, totalBytes));
    const double perSecond = speedMBps * 1048576.0;
    // Written as a negation so that a NaN speed also gives the dash.
    if (!(perSecond > 0) || remaining <= 0 || totalBytes <= 0) return QStringLiteral("—");
    // Rounded up, so bytes that remain never read as "0s". 250 MiB at 2.0 MB/s is 125 seconds,
    // shown as "2m 5s"; 59.2 seconds becomes 60 and shows as "1m 0s".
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
    // The same negated test, catching zero, negative and NaN speeds before the shared formatter
    // sees them.
    if (!(speedMBps > 0)) return QStringLiteral("—");
    return transfer_texts::speedText(speedMBps);
}

// Icon and colour both go through kindOfMimeType(), so they agree for the same MIME type.
QString WinReceiveNotifier::entryIcon(const QString& mimeType) {
    return file_kinds::kindName(file_kinds::kindOfMimeType(mimeType));
}

quint32 WinReceiveNotifier::entryColor(const QString& mimeType) {
    return file_kinds::kindColor(file_kinds::kindOfMimeType(mimeType));
}

} // namespace lumaro
