/*
 * Runs one send to one peer, from the route's arguments to the completion screen. After a short
 * delay prepare() lists the files and has large ones confirmed, then startSend() runs a
 * MultiSendSession with a single peer. The session's signals move m_phase from preparing through
 * waiting and sending to done or error, and once it is there, further reports are ignored. Every
 * ending goes through stopClocks(), which stops the countdown, fixes the elapsed time and releases
 * m_wake.
 */
#include "app/localmode/local_transfer_screen_model.h"

#include "app/localmode/local_send_rules.h"
#include "app/localmode/route_args.h"
#include "app/router/app_router.h"
#include "core/send/folder_expansion.h"
#include "core/send/large_transfer_confirmation.h"
#include "core/storage/preference_store.h"

#include <QFileInfo>
#include <QMetaEnum>
#include <QPointer>

namespace lumaro {

LocalTransferScreenModel::LocalTransferScreenModel(QObject* parent)
    : LocalTransferScreenModel(LocalSendDeps::fromApp(), {}, parent) {}

LocalTransferScreenModel::LocalTransferScreenModel(LocalSendDeps deps, LocalSendTimings timings,
                                                   QObject* parent)
    : QObject(parent), m_deps(deps), m_timings(timings) {
    m_countdownTimer.setInterval(m_timings.countdownTickMs);
    connect(&m_countdownTimer, &QTimer::timeout, this, [this] {
        // Starting from 3, the ticks show 2 and 1, and the third one ends the wait.
        --m_countdown;
        if (m_countdown < 1) {
            m_countdownTimer.stop();
            // Stopped before the failure is shown, so that a late yes from the receiver does not
            // start a transfer behind the error.
            stopSend();
            fail(QStringLiteral("%1 did not respond in time").arg(m_peer.name));
            return;
        }
        Q_EMIT changed();
    });
}

LocalTransferScreenModel::~LocalTransferScreenModel() {
    // Leaving a screen whose send still runs stops that send.
    if (m_phase == Phase::waiting || m_phase == Phase::sending) stopSend();
}

void LocalTransferScreenModel::stopSend() {
    // Only this screen's send: others (a minimised multi-peer send) go on.
    if (m_session) m_session->cancelPeer(0);
}

QString LocalTransferScreenModel::phaseName() const {
    // Gives the enumerator's own spelling, so renaming a Phase value changes what callers see.
    return QString::fromLatin1(QMetaEnum::fromType<Phase>().valueToKey(int(m_phase)));
}

QString LocalTransferScreenModel::currentFileName() const {
    if (m_paths.isEmpty()) return {};
    // The index is clamped to the list, so a value past the end names the last file.
    return QFileInfo(m_paths.value(qBound(0, m_fileIndex, int(m_paths.size()) - 1))).fileName();
}

QString LocalTransferScreenModel::errorKey() const {
    return m_error.isEmpty() ? QString() : local_send_rules::transferMessageKey(m_error);
}

QString LocalTransferScreenModel::titleKey() const {
    switch (m_phase) {
    case Phase::done:
        return QStringLiteral("transferCompleteTitle");
    case Phase::error:
        // Needs the exact sentence that transferScreenMessage() stores for a reset connection;
        // other errors get the failure title.
        return m_error == QLatin1String(local_send_rules::kCancelledByReceiver)
                   ? QStringLiteral("transferCancelled")
                   : QStringLiteral("transferFailedTitle");
    default:
        return QStringLiteral("sendingTo");
    }
}

QString LocalTransferScreenModel::bottomKey() const {
    switch (m_phase) {
    case Phase::done:
        return QStringLiteral("done");
    case Phase::error:
        return QStringLiteral("goBack");
    default:
        return QStringLiteral("cancelTransfer");
    }
}

void LocalTransferScreenModel::open(const QVariantMap& extra) {
    if (m_opened) return;
    m_opened = true;
    // A missing or unusable peer is only noted here; prepare() reports it.
    if (const auto device = route_args::device(extra.value(QStringLiteral("device")))) {
        m_peer = *device;
        m_hasPeer = true;
    }
    m_paths = route_args::strings(extra.value(QStringLiteral("filePaths")));
    m_folderPath = extra.value(QStringLiteral("folderPath")).toString();
    m_myName = extra.value(QStringLiteral("myName")).toString();
    m_myColor = extra.value(QStringLiteral("myColor")).toInt();
    Q_EMIT changed();
    // With this as context, the call is dropped if the screen is destroyed during the delay.
    QTimer::singleShot(m_timings.startDelayMs, this, [this] { prepare(); });
}

void LocalTransferScreenModel::prepare() {
    // confirmCancel() may have ended the screen during the delay.
    if (m_phase != Phase::preparing) return;
    // A folder's files replace any paths that came with the route.
    if (!m_folderPath.isEmpty()) {
        QStringList files;
        for (const PickedFile& f : expandFolders({m_folderPath}).files)
            files << f.path;
        m_paths = files;
        Q_EMIT changed();
    }
    if (m_paths.isEmpty()) return fail(QString::fromLatin1(local_send_rules::kNoFilesFound));
    // The route could not name the peer: nothing can be sent.
    if (!m_hasPeer) return fail(QStringLiteral("No device to send to"));
    // The large-file check needs the store; without one the send starts unasked.
    if (!m_deps.store) return startSend();
    // The callbacks can run after the screen is gone, so they hold a guarded pointer instead of
    // this.
    QPointer<LocalTransferScreenModel> self(this);
    confirmLargeFilesIfNeeded(
        m_paths, *m_deps.store, this,
        [self](const LargeTransferPrompt& prompt, LargeTransferAnswer answer) {
            if (!self) return;
            // Kept until the view replies through answerLargeTransfer().
            self->m_largeAnswer = std::move(answer);
            Q_EMIT self->largeTransferQuestion(prompt.title, prompt.message, prompt.detail,
                                               prompt.cancelLabel, prompt.confirmLabel);
        },
        [self](bool proceed) {
            if (!self) return;
            if (!proceed) {
                // Declining returns to the previous route, whereas cancelling a send goes home.
                if (self->m_deps.router) self->m_deps.router->back();
                return;
            }
            self->startSend();
        });
}

void LocalTransferScreenModel::answerLargeTransfer(bool proceed) {
    // Taken out and cleared before the call, so a second reply does nothing and a new question
    // asked during the call is not wiped. The explicit null is needed because a moved-from
    // callable need not be empty.
    auto answer = std::move(m_largeAnswer);
    m_largeAnswer = nullptr;
    if (answer) answer(proceed);
}

void LocalTransferScreenModel::startSend() {
    if (!m_deps.client) return fail(QStringLiteral("No transfer client"));
    m_wake.acquire();
    // Starts before the receiver has answered, so the duration and the average speed include that
    // wait.
    m_stopwatch.start();
    MultiSendSession::Request request{{m_peer}, m_paths, m_myName, m_myColor, std::nullopt};
    // The last part of the path: "/data/Photos" gives "Photos".
    if (!m_folderPath.isEmpty()) request.folderName = QFileInfo(m_folderPath).fileName();
    m_session = std::make_unique<MultiSendSession>(*m_deps.client, m_deps.sendHistory(), std::move(request));
    // Both signals are connected before start(), so that no early report is missed.
    connect(m_session.get(), &MultiSendSession::peerChanged, this, [this] {
        const MultiSendPeer& p = m_session->peer(0);
        // The end of a peer is left to peerEnded below.
        if (p.finished()) return;
        if (p.waiting)
            onWaiting();
        else if (p.upload.isValid())
            onProgress(p.progress, p.speed, p.secondsLeft, p.fileIndex);
    });
    connect(m_session.get(), &MultiSendSession::peerEnded, this, [this] {
        const MultiSendPeer& p = m_session->peer(0);
        if (p.done)
            onComplete();
        else if (p.failed)
            onError(p.error);
        // Cancelled from this screen: it has said so already.
    });
    m_session->start();
}

void LocalTransferScreenModel::onWaiting() {
    // Only the first waiting report counts; a repeated one would set the countdown back to its
    // start.
    if (m_phase != Phase::preparing) return;
    m_phase = Phase::waiting;
    m_countdown = m_timings.countdownFrom;
    m_countdownTimer.start();
    Q_EMIT changed();
}

void LocalTransferScreenModel::onProgress(double progress, double speed, int remaining, int fileIndex) {
    if (m_phase == Phase::done || m_phase == Phase::error) return;
    // The first progress report means the receiver has accepted: it ends the countdown and is
    // shown whatever the gap.
    if (m_phase != Phase::sending) {
        m_countdownTimer.stop();
        m_phase = Phase::sending;
    } else if (m_lastShown.isValid() && m_lastShown.elapsed() < m_timings.minProgressGapMs) {
        return;
    }
    // Restarted only for reports that are shown. With a gap of 150 ms and reports at 0, 100 and
    // 160 ms, the first and the last appear; restarting on skipped ones could hold back a dense
    // stream for good.
    m_lastShown.start();
    m_progress = progress;
    m_speed = speed;
    m_remaining = remaining;
    // The inner qMax keeps the upper bound at 0 for an empty list, as qBound() needs a range that
    // is not reversed. With 3 files, index 5 becomes 2.
    m_fileIndex = qBound(0, fileIndex, qMax(0, int(m_paths.size()) - 1));
    // The disk is asked only when the file changes, not on each report. A size of -1 means the
    // path is no regular file.
    if (m_fileIndex != m_sizeIndex) {
        m_sizeIndex = m_fileIndex;
        const QFileInfo info(m_paths.value(m_fileIndex));
        m_currentSize = info.isFile() ? info.size() : -1;
    }
    Q_EMIT changed();
}

void LocalTransferScreenModel::onError(const QString& message) {
    if (m_phase == Phase::done || m_phase == Phase::error) return;
    // Translates the client's raw text; fail() itself expects a finished sentence and stores it as
    // it is.
    fail(local_send_rules::transferScreenMessage(message));
}

void LocalTransferScreenModel::fail(const QString& storedMessage) {
    stopClocks();
    m_phase = Phase::error;
    m_error = storedMessage;
    // Nothing is left to cancel, so an open question is withdrawn.
    m_question = false;
    Q_EMIT changed();
}

void LocalTransferScreenModel::stopClocks() {
    m_countdownTimer.stop();
    // The first stop fixes the time and later calls keep it; a negative value means not fixed yet.
    // The stopwatch is invalid when the screen failed before startSend().
    if (m_stopwatch.isValid() && m_elapsedMs < 0) m_elapsedMs = m_stopwatch.elapsed();
    m_wake.release();
}

qint64 LocalTransferScreenModel::totalBytesOnDisk() const {
    qint64 total = 0;
    for (const QString& path : m_paths) {
        const QFileInfo info(path);
        // Files that have vanished since the send count as nothing.
        if (info.isFile()) total += info.size();
    }
    return total;
}

void LocalTransferScreenModel::onComplete() {
    if (m_phase == Phase::done || m_phase == Phase::error) return;
    // Before the sizes are read below, so that the disk access does not lengthen the measured
    // time.
    stopClocks();
    m_phase = Phase::done;
    m_progress = 1;
    m_question = false;
    Q_EMIT changed();
    const qint64 total = totalBytesOnDisk();
    const qint64 elapsedMs = qMax<qint64>(0, m_elapsedMs);
    // 10485760 bytes in 2000 ms give 5 MB/s. Below one millisecond the last reported speed is
    // used, which avoids a division by zero.
    const double average =
        elapsedMs >= 1 ? double(total) / (double(elapsedMs) / 1000.0) / 1048576.0 : m_speed;
    // Durations are cut to whole seconds: 2999 ms is passed on as 2.
    QVariantMap args{{QStringLiteral("deviceName"), m_peer.name},
                     {QStringLiteral("deviceColor"), m_peer.colorIndex},
                     {QStringLiteral("filePaths"), m_paths},
                     {QStringLiteral("totalBytes"), total},
                     {QStringLiteral("durationSeconds"), elapsedMs / 1000},
                     {QStringLiteral("averageSpeed"), average}};
    // The session records the send as it ends, before the completion screen opens.
    QTimer::singleShot(m_timings.completeDelayMs, this, [this, args] {
        if (m_deps.router) m_deps.router->replace(QStringLiteral("/local-complete"), args);
    });
}

void LocalTransferScreenModel::bottomAction() {
    // Only a screen that canLeave() clears goes home at once; otherwise the view is made to ask
    // first, and the send goes on meanwhile.
    if (canLeave()) {
        if (m_deps.router) m_deps.router->go(QStringLiteral("/home"));
        return;
    }
    m_question = true;
    Q_EMIT changed();
}

bool LocalTransferScreenModel::interceptBack() {
    // False lets the caller go back as usual; true means the question is shown instead and Back
    // must not be carried out.
    if (canLeave()) return false;
    m_question = true;
    Q_EMIT changed();
    return true;
}

void LocalTransferScreenModel::keepGoing() {
    // Avoids a needless changed() when no question is open.
    if (!m_question) return;
    m_question = false;
    Q_EMIT changed();
}

void LocalTransferScreenModel::confirmCancel() {
    m_question = false;
    stopSend();
    // The send's own end comes later and finds the screen already left.
    m_phase = Phase::error;
    // Written directly, as onError() would run it through the table of client failures.
    m_error = QStringLiteral("Transfer cancelled");
    stopClocks();
    Q_EMIT changed();
    if (m_deps.router) m_deps.router->go(QStringLiteral("/home"));
}

} // namespace lumaro
