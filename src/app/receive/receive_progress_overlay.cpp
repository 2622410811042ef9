/*
 * Follows accepted transfers and turns their raw figures into the texts of a progress banner,
 * ending in a receipt or a cancel notice. `show` creates a session per offer; each session listens
 * to its core transfer, rebuilds its banner state on every change and emits `ended` when done. The
 * overlay forwards only the signals of the session in `m_shown`, while `m_sessions` also keeps
 * those running unseen. A session is removed once it is both finished and no longer shown,
 * whichever comes last.
 */
#include "app/receive/receive_progress_overlay.h"

#include "app/app_state.h"
#include "core/identity/device_name_utils.h"
#include "core/notify/notification_service.h"
#include "core/notify/win_notification_sound.h"
#include "core/util/file_kinds.h"
#include "core/util/transfer_texts.h"

#include <QFileInfo>
#include <QJSEngine>
#include <QTimer>

namespace lumaro {

namespace {

const QString kSaveFailed = QStringLiteral("Save failed");

} // namespace

// Splits at a full minute: 125 gives "2m 5s", 60 gives "1m 0s" and 59 gives "59s". Zero and
// negative values mean no estimate and give the dash.
QString ReceiveProgressOverlay::etaText(qint64 seconds) {
    if (seconds <= 0) return QStringLiteral("—");
    if (seconds >= 60) return QStringLiteral("%1m %2s").arg(seconds / 60).arg(seconds % 60);
    return QString::number(seconds) + QLatin1Char('s');
}

MobileReceiveSession::MobileReceiveSession(const IncomingTransferRequest& request, LocalServerService* server,
                                           Deps deps, QObject* parent)
    : QObject(parent), m_d(std::move(deps)) {
    LocalIncomingTransfer::Deps core;
    core.saveFile = m_d.saveFile;
    // Captures copies of the history pointer and the hide callback, so the core transfer does not
    // depend on this session's `m_d`.
    core.history = [history = m_d.history, hide = m_d.hideHistory] {
        return LocalTransferHistory{history, hide};
    };
    core.savingDelayMs = m_d.savingDelayMs;
    m_transfer = new LocalIncomingTransfer(request, server, std::move(core), this);
    // Fills a complete state at zero progress, so the banner has every text before the first
    // progress event arrives.
    ReceiveBannerState s;
    s.open = true;
    s.transferId = request.transferId;
    s.senderName = request.senderName;
    s.senderColor = request.senderColor;
    s.senderInitials = DeviceNameUtils::initials(request.senderName);
    s.totalFiles = int(request.files.size());
    s.percentText = transfer_texts::percentText(0);
    s.speedText = transfer_texts::speedText(0);
    s.etaText = ReceiveProgressOverlay::etaText(0);
    s.bytesText =
        transfer_texts::sizeText(0) + QStringLiteral(" / ") + transfer_texts::sizeText(request.totalSize());
    m_state = s;
    connect(m_transfer, &LocalIncomingTransfer::changed, this, &MobileReceiveSession::follow);
}

// Emits only on a real difference, which spares the views a refresh when an event changes nothing
// visible.
void MobileReceiveSession::set(ReceiveBannerState next) {
    if (next == m_state) return;
    m_state = std::move(next);
    Q_EMIT changed();
}

void MobileReceiveSession::setMinimised(bool minimised) {
    ReceiveBannerState s = m_state;
    s.minimised = minimised;
    set(s);
}

// Starts from a copy of the current state, so fields not set here, such as `minimised` and the
// sender, carry over.
void MobileReceiveSession::follow() {
    const LocalIncomingTransfer& t = *m_transfer;
    if (t.finished()) return showEnd();
    ReceiveBannerState s = m_state;
    const qint64 total = t.totalBytes();
    const qint64 received = t.bytesReceived();
    // An empty transfer stays at 0 rather than dividing by zero, and the bounds keep the bar
    // within 0 to 1 if more bytes arrive than announced.
    s.progress = total < 1 ? 0.0 : qBound(0.0, double(received) / double(total), 1.0);
    s.percentText = transfer_texts::percentText(s.progress);
    const double bytesPerSecond = t.bytesPerSecond();
    s.speedText = transfer_texts::speedText(bytesPerSecond / 1048576.0);
    // Remaining bytes over current speed, rounded: 10,000,000 bytes left at 3,000,000 per second
    // give "3s". Without a speed, 0 is passed and the dash appears.
    s.etaText = ReceiveProgressOverlay::etaText(
        bytesPerSecond > 0 ? qint64(std::llround(double(total - received) / bytesPerSecond)) : 0);
    s.totalFiles = t.totalFiles();
    // The index counts from 0, so it is raised by one and capped at the file count: index 3 of 3
    // files still shows 3. With no files it shows 1.
    s.fileNumber = qMin(t.fileIndex() + 1, qMax(1, t.totalFiles()));
    // Keeps the last known name when the transfer currently reports none, so the line does not go
    // blank.
    if (!t.currentFileName().isEmpty()) s.currentFileName = t.currentFileName();
    s.bytesText =
        transfer_texts::sizeText(received) + QStringLiteral(" / ") + transfer_texts::sizeText(total);
    if (t.phase() == LocalIncomingTransfer::Phase::saving) {
        s.phase = ReceiveBannerState::Phase::saving;
        s.saveTotal = t.saveTotal();
        s.savedCount = int(t.filed().size());
    }
    set(s);
}

// Builds the final state once the transfer is finished: a cancel notice if it did not complete,
// otherwise the receipt. `ended` comes after `set` on both paths, so listeners find the final
// state in place.
void MobileReceiveSession::showEnd() {
    const LocalIncomingTransfer& t = *m_transfer;
    ReceiveBannerState s = m_state;
    s.resultMessage = t.message();
    if (!t.completed()) {
        s.phase = ReceiveBannerState::Phase::cancelled;
        // The user's own cancel is tested first, then the sender's reason; any other cause counts
        // as stopped early.
        s.cancelledTextKey = t.cancelledByUser() ? QStringLiteral("youCancelledTransfer")
                             : t.cancelReason() == QLatin1String("sender_cancel")
                                 ? QStringLiteral("senderCancelledTransfer")
                                 : QStringLiteral("transferStoppedEarly");
        set(s);
        // Only an own cancel closes by itself; other notices wait for the user. With this session
        // as the timer's context, nothing fires if it has been deleted meanwhile.
        if (t.cancelledByUser())
            QTimer::singleShot(m_d.closeAfterOwnCancelMs, this, &MobileReceiveSession::closeRequested);
        Q_EMIT ended();
        return;
    }
    // One entry per file in filing order; an empty entry marks a file that could not be saved.
    const QList<std::optional<FileSaveResult>>& results = t.filed();
    const int n = int(results.size());
    if (m_d.notifyComplete) m_d.notifyComplete(n, t.senderName());
    if (m_d.playComplete) m_d.playComplete();
    const qint64 total = t.totalBytes();
    s.progress = 1.0;
    s.percentText = transfer_texts::percentText(1.0);
    s.phase = ReceiveBannerState::Phase::receipt;
    s.savedCount = n;
    s.receivedCount = n;
    s.totalSizeText = transfer_texts::sizeText(total);
    // The dash stays if no file was saved; otherwise the location of the first saved file stands
    // for all of them.
    s.savedToText = QStringLiteral("—");
    for (const auto& r : results)
        if (r) {
            // Where the file-save service filed it ("Downloads/Lumaro", "Music/Lumaro").
            s.savedToText = r->locationLabel;
            break;
        }
    const qint64 elapsedMs = t.elapsedMs();
    s.transferTimeText = transfer_texts::durationText(elapsedMs);
    const double seconds = elapsedMs / 1000.0;
    // The average needs more than 0.01 seconds to mean anything: 10,485,760 bytes in 2000 ms give
    // 5 MB/s, whereas the same bytes in 5 ms select the "lessThanOneSecond" key. An empty transfer
    // gets the dash.
    if (total > 0 && seconds > 0.01)
        s.avgSpeedText = transfer_texts::speedText(double(total) / seconds / 1048576.0);
    else if (total > 0)
        s.avgSpeedKey = QStringLiteral("lessThanOneSecond");
    else
        s.avgSpeedText = QStringLiteral("—");
    const QList<TransferFileInfo>& offered = t.offeredFiles();
    for (int i = 0; i < n; ++i) {
        const auto& r = results[i];
        ReceiptRow row;
        // A saved file shows the name it was filed under, which may differ from the received one;
        // a failed file has only its source path to take a name from.
        row.name = r ? r->fileName : QFileInfo(t.filedFrom()[i]).fileName();
        // Sizes are matched to the offer by position. A result beyond the offered list gets an
        // even share instead, so 3000 bytes over 3 results count as 1000 each.
        const qint64 size = i < offered.size() ? offered[i].size : total / qBound(1, n, 999);
        row.sizeText = transfer_texts::sizeText(size);
        const auto group = file_kinds::groupOfFileName(row.name);
        row.icon = file_kinds::groupIcon(group);
        row.color = QColor::fromRgba(file_kinds::groupColor(group));
        row.failed = !r;
        if (!r) row.error = kSaveFailed;
        s.rows << QVariant::fromValue(row);
    }
    set(s);
    Q_EMIT ended();
}

ReceiveProgressOverlay::ReceiveProgressOverlay(MobileReceiveSession::Deps deps, QObject* parent)
    : QObject(parent), m_deps(std::move(deps)) {}

ReceiveProgressOverlay* ReceiveProgressOverlay::instance() {
    static auto* self = [] {
        MobileReceiveSession::Deps d;
        d.saveFile = [](const QString& path) { return FileSaveService::instance().saveFile(path); };
        // The history of the state container in place when a receive starts (see show()).
        d.hideHistory = [] {
            AppState* state = AppState::global();
            return state && state->securityPrefs()->state().hideHistory;
        };
        d.historyOfApp = true;
        d.notifyComplete = [](int count, const QString& sender) {
            NotificationService::instance().showTransferComplete(count, sender);
        };
        d.playComplete = [] { WinNotificationSound::instance().play(WinSoundEvent::complete); };
        return new ReceiveProgressOverlay(std::move(d));
    }();
    return self;
}

// The QML engine gets the same object that C++ uses. Marking it as owned by C++ keeps the engine
// from deleting it while other code still holds it.
ReceiveProgressOverlay* ReceiveProgressOverlay::create(QQmlEngine*, QJSEngine*) {
    QJSEngine::setObjectOwnership(instance(), QJSEngine::CppOwnership);
    return instance();
}

// With nothing shown, a default state is returned, whose `open` is false.
ReceiveBannerState ReceiveProgressOverlay::state() const {
    return m_shown ? m_shown->state() : ReceiveBannerState{};
}

void ReceiveProgressOverlay::show(const IncomingTransferRequestPtr& request) {
    if (!request) return;
    // Works on a copy of the dependencies, so the history is settled per session and a later
    // `setDeps` affects only new sessions.
    MobileReceiveSession::Deps deps = m_deps;
    if (deps.historyOfApp) deps.history = AppState::global() ? AppState::global()->history() : nullptr;
    auto* session = new MobileReceiveSession(*request, request->server, deps, this);
    m_sessions << session;
    // Sessions running in the background keep updating their own state, but only the shown one
    // makes the views refresh.
    connect(session, &MobileReceiveSession::changed, this, [this, session] {
        if (session == m_shown) Q_EMIT stateChanged();
    });
    connect(session, &MobileReceiveSession::closeRequested, this, [this, session] {
        if (session == m_shown) dismiss();
    });
    connect(session, &MobileReceiveSession::ended, this, [this, session] {
        if (session == m_shown) return; // its receipt or notice stays until closed
        m_sessions.removeOne(session);
        // Deletion is deferred because this runs inside a signal that the session itself is
        // emitting.
        session->deleteLater();
    });
    MobileReceiveSession* previous = m_shown;
    m_shown = session;
    // A finished predecessor was kept only for its receipt or notice, so it goes now. One still
    // running stays in `m_sessions` and is removed by its `ended` handler.
    if (previous && previous->finished()) {
        m_sessions.removeOne(previous);
        previous->deleteLater();
    }
    Q_EMIT stateChanged();
}

void ReceiveProgressOverlay::dismiss() {
    MobileReceiveSession* session = m_shown;
    if (!session) return;
    // Cleared first, so that a session still running is treated as unseen when it ends and its
    // `ended` handler removes it.
    m_shown = nullptr;
    // A transfer still under way goes on unseen and files its files when it ends.
    if (session->finished()) {
        m_sessions.removeOne(session);
        session->deleteLater();
    }
    Q_EMIT stateChanged();
}

void ReceiveProgressOverlay::toggleMinimised() {
    if (m_shown) m_shown->setMinimised(!m_shown->state().minimised);
}

void ReceiveProgressOverlay::cancelTransfer() {
    if (m_shown) m_shown->cancelByUser();
}

void ReceiveProgressOverlay::flush() {
    // Iterates over a copy, since a session that ends while flushing may be taken out of
    // `m_sessions`. Its deletion is deferred, so the pointers in the copy stay valid throughout
    // the loop.
    for (MobileReceiveSession* session : QList<MobileReceiveSession*>(m_sessions))
        session->flush();
}

} // namespace lumaro
