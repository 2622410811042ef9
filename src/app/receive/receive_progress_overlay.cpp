#include "app/receive/receive_progress_overlay.h"

#include "app/app_state.h"
#include "core/history/history_notifier.h"
#include "core/identity/device_name_utils.h"
#include "core/notify/notification_service.h"
#include "core/notify/win_notification_sound.h"
#include "core/transfer/local_transfer_history.h"
#include "core/util/file_kinds.h"
#include "core/util/log_categories.h"
#include "core/util/transfer_texts.h"

#include <QFileInfo>
#include <QJSEngine>
#include <QTimer>
#include <QUuid>

namespace lumaro {

namespace {

const QString kSaveFailed = QStringLiteral("Save failed");

QString lastPart(const QString& path) {
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p.section(QLatin1Char('/'), -1);
}

} // namespace

QString ReceiveProgressOverlay::etaText(qint64 seconds) {
    if (seconds <= 0) return QStringLiteral("—");
    if (seconds >= 60) return QStringLiteral("%1m %2s").arg(seconds / 60).arg(seconds % 60);
    return QString::number(seconds) + QLatin1Char('s');
}

MobileReceiveSession::MobileReceiveSession(const IncomingTransferRequest& request, LocalServerService* server,
                                           Deps deps, QObject* parent)
    : QObject(parent), m_server(server), m_d(std::move(deps)), m_files(request.files) {
    m_stopwatch.start();
    m_start = QDateTime::currentDateTime();
    for (const TransferFileInfo& f : m_files)
        m_seenNames << f.name;
    ReceiveBannerState s;
    s.open = true;
    s.transferId = request.transferId;
    s.senderName = request.senderName;
    s.senderColor = request.senderColor;
    s.senderInitials = DeviceNameUtils::initials(request.senderName);
    s.totalFiles = int(m_files.size());
    s.percentText = transfer_texts::percentText(0);
    s.speedText = transfer_texts::speedText(0);
    s.etaText = ReceiveProgressOverlay::etaText(0);
    s.bytesText =
        transfer_texts::sizeText(0) + QStringLiteral(" / ") + transfer_texts::sizeText(request.totalSize());
    m_state = s;
    if (server) {
        const QString id = request.transferId;
        connect(server, &LocalServerService::onReceiveProgress, this, [this, id](const ReceiveProgress& p) {
            if (p.transferId == id) _onProgress(p);
        });
        connect(server, &LocalServerService::onTransferComplete, this,
                [this, id](const TransferCompleteEvent& e) {
                    if (e.transferId == id) _onComplete(e);
                });
        connect(server, &LocalServerService::onTransferCancelled, this,
                [this, id](const TransferCancelledEvent& e) {
                    if (e.transferId == id) _onCancelled(e);
                });
    }
}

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

void MobileReceiveSession::_onProgress(const ReceiveProgress& p) {
    if (m_completed || m_finished) return;
    const double seconds = m_stopwatch.elapsed() / 1000.0;
    const double bytesPerSecond = seconds > 0 ? double(p.bytesReceived) / seconds : 0.0;
    ReceiveBannerState s = m_state;
    s.progress = p.totalBytes < 1 ? 0.0 : qBound(0.0, double(p.bytesReceived) / double(p.totalBytes), 1.0);
    s.percentText = transfer_texts::percentText(s.progress);
    s.speedText = transfer_texts::speedText(bytesPerSecond / 1048576.0);
    const qint64 left = bytesPerSecond > 0
                            ? qint64(std::llround(double(p.totalBytes - p.bytesReceived) / bytesPerSecond))
                            : 0;
    s.etaText = ReceiveProgressOverlay::etaText(left);
    s.totalFiles = p.totalFiles;
    s.fileNumber = qMin(p.fileIndex + 1, qMax(1, p.totalFiles));
    s.currentFileName = p.currentFileName;
    s.bytesText = transfer_texts::sizeText(p.bytesReceived) + QStringLiteral(" / ") +
                  transfer_texts::sizeText(p.totalBytes);
    if (!p.currentFileName.isEmpty() && (m_seenNames.isEmpty() || m_seenNames.last() != p.currentFileName))
        m_seenNames << p.currentFileName;
    set(s);
}

void MobileReceiveSession::_onComplete(const TransferCompleteEvent& event) {
    if (m_completed || m_saving || m_finished) return;
    m_completed = true;
    m_totalBytes = totalSizeOf(event.files);
    m_elapsedMs = m_stopwatch.elapsed();
    m_end = QDateTime::currentDateTime();
    m_toSave = event.savedPaths;
    ReceiveBannerState s = m_state;
    s.progress = 1.0;
    s.percentText = transfer_texts::percentText(1.0);
    s.etaText = ReceiveProgressOverlay::etaText(0);
    s.fileNumber = qMax(1, s.totalFiles);
    s.bytesText = transfer_texts::sizeText(m_totalBytes) + QStringLiteral(" / ") +
                  transfer_texts::sizeText(m_totalBytes);
    set(s);
    QTimer::singleShot(m_d.savingDelayMs, this, &MobileReceiveSession::startSaving);
}

void MobileReceiveSession::startSaving() {
    if (m_saving || m_finished) return;
    m_saving = true;
    ReceiveBannerState s = m_state;
    s.phase = ReceiveBannerState::Phase::saving;
    s.saveTotal = int(m_toSave.size());
    s.savedCount = 0;
    set(s);
    // One file per turn of the loop, so that the count moves while a large file is moved.
    QTimer::singleShot(0, this, &MobileReceiveSession::saveNext);
}

void MobileReceiveSession::saveNext() {
    if (m_finished) return;
    if (m_toSave.isEmpty()) return finishSaving();
    const QString path = m_toSave.takeFirst();
    std::optional<FileSaveResult> result = m_d.saveFile ? m_d.saveFile(path) : std::nullopt;
    if (result && result->savedPath.isEmpty()) result.reset();
    m_results << result;
    m_resultNames << lastPart(path);
    ReceiveBannerState s = m_state;
    s.savedCount = int(m_results.size());
    set(s);
    QTimer::singleShot(0, this, &MobileReceiveSession::saveNext);
}

void MobileReceiveSession::finishSaving() {
    if (m_finished) return;
    m_finished = true;
    recordHistory();
    const int saved = int(m_results.size());
    if (m_d.notifyComplete) m_d.notifyComplete(saved, m_state.senderName);
    if (m_d.playComplete) m_d.playComplete();

    ReceiveBannerState s = m_state;
    s.phase = ReceiveBannerState::Phase::receipt;
    s.receivedCount = saved;
    s.totalSizeText = transfer_texts::sizeText(m_totalBytes);
    s.savedToText = QStringLiteral("—");
    for (const auto& r : m_results)
        if (r) {
            // Where the file-save service filed it ("Downloads/Lumaro", "Music/Lumaro").
            s.savedToText = r->locationLabel;
            break;
        }
    s.transferTimeText = transfer_texts::durationText(m_elapsedMs);
    const double seconds = m_elapsedMs / 1000.0;
    if (m_totalBytes > 0 && seconds > 0.01)
        s.avgSpeedText = transfer_texts::speedText(double(m_totalBytes) / seconds / 1048576.0);
    else if (m_totalBytes > 0)
        s.avgSpeedKey = QStringLiteral("lessThanOneSecond");
    else
        s.avgSpeedText = QStringLiteral("—");
    const int n = int(m_results.size());
    for (int i = 0; i < n; ++i) {
        const auto& r = m_results[i];
        ReceiptRow row;
        row.name = r ? r->fileName : m_resultNames[i];
        const qint64 size = i < m_files.size() ? m_files[i].size : m_totalBytes / qBound(1, n, 999);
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

void MobileReceiveSession::recordHistory() {
    try {
        LocalTransferHistory{m_d.history, m_d.hideHistory}.recordReceive(m_state.senderName, m_results,
                                                                         m_files, m_totalBytes);
    } catch (const std::exception& e) {
        qCWarning(lcReceive) << "recording the receive failed:" << e.what();
    }
}

void MobileReceiveSession::_onCancelled(const TransferCancelledEvent& event) {
    if (m_completed || m_finished) return;
    m_finished = true;
    m_elapsedMs = m_stopwatch.elapsed();
    // Files stored before the end are kept, as the desktop keeps them, rather than left behind in
    // the temporary folder.
    for (const QString& path : event.savedPaths)
        if (m_d.saveFile) m_d.saveFile(path);
    ReceiveBannerState s = m_state;
    s.phase = ReceiveBannerState::Phase::cancelled;
    s.cancelledTextKey = m_ownCancel ? QStringLiteral("youCancelledTransfer")
                         : event.reason == QLatin1String("sender_cancel")
                             ? QStringLiteral("senderCancelledTransfer")
                             : QStringLiteral("transferStoppedEarly");
    set(s);
    if (m_ownCancel)
        QTimer::singleShot(m_d.closeAfterOwnCancelMs, this, &MobileReceiveSession::closeRequested);
    Q_EMIT ended();
}

void MobileReceiveSession::cancelByUser() {
    if (m_completed || m_finished) return;
    m_ownCancel = true;
    if (m_server) m_server->cancelReceive(m_state.transferId);
}

void MobileReceiveSession::flush() {
    if (m_finished) return;
    if (!m_completed) {
        TransferCancelledEvent stopped{QStringLiteral("stopped"), m_state.transferId, {}};
        if (m_server)
            if (const auto active = m_server->activeTransfer(m_state.transferId))
                stopped.savedPaths = active->savedPaths;
        _onCancelled(stopped);
        return;
    }
    if (!m_saving) {
        m_saving = true;
        ReceiveBannerState s = m_state;
        s.phase = ReceiveBannerState::Phase::saving;
        s.saveTotal = int(m_toSave.size());
        set(s);
    }
    while (!m_finished && !m_toSave.isEmpty()) {
        const QString path = m_toSave.takeFirst();
        std::optional<FileSaveResult> result = m_d.saveFile ? m_d.saveFile(path) : std::nullopt;
        if (result && result->savedPath.isEmpty()) result.reset();
        m_results << result;
        m_resultNames << lastPart(path);
    }
    finishSaving();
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

ReceiveProgressOverlay* ReceiveProgressOverlay::create(QQmlEngine*, QJSEngine*) {
    QJSEngine::setObjectOwnership(instance(), QJSEngine::CppOwnership);
    return instance();
}

ReceiveBannerState ReceiveProgressOverlay::state() const {
    return m_shown ? m_shown->state() : ReceiveBannerState{};
}

void ReceiveProgressOverlay::show(const IncomingTransferRequestPtr& request) {
    if (!request) return;
    MobileReceiveSession::Deps deps = m_deps;
    if (deps.historyOfApp) deps.history = AppState::global() ? AppState::global()->history() : nullptr;
    auto* session = new MobileReceiveSession(*request, request->server, deps, this);
    m_sessions << session;
    connect(session, &MobileReceiveSession::changed, this, [this, session] {
        if (session == m_shown) Q_EMIT stateChanged();
    });
    connect(session, &MobileReceiveSession::closeRequested, this, [this, session] {
        if (session == m_shown) dismiss();
    });
    connect(session, &MobileReceiveSession::ended, this, [this, session] {
        if (session == m_shown) return; // its receipt or notice stays until closed
        m_sessions.removeOne(session);
        session->deleteLater();
    });
    MobileReceiveSession* previous = m_shown;
    m_shown = session;
    if (previous && previous->finished()) {
        m_sessions.removeOne(previous);
        previous->deleteLater();
    }
    Q_EMIT stateChanged();
}

void ReceiveProgressOverlay::dismiss() {
    MobileReceiveSession* session = m_shown;
    if (!session) return;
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
    for (MobileReceiveSession* session : QList<MobileReceiveSession*>(m_sessions))
        session->flush();
}

} // namespace lumaro
