#include "app/localmode/multi_local_transfer_screen_model.h"

#include "app/localmode/local_complete_screen_model.h"
#include "app/localmode/local_send_rules.h"
#include "app/localmode/route_args.h"
#include "app/localmode/send_progress_overlay.h"
#include "app/router/app_router.h"
#include "core/identity/device_name_utils.h"
#include "core/net/lan_http_client.h"
#include "core/protocol/uri_component.h"
#include "core/util/transfer_texts.h"

#include <QDebug>
#include <QFileInfo>
#include <QPointer>
#include <QQmlEngine>
#include <QUuid>

namespace lumaro {

namespace {

MultiLocalTransferScreenModel* g_global = nullptr;

qint64 sizeOnDisk(const QStringList& paths) {
    qint64 total = 0;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (info.isFile()) total += info.size();
    }
    return total;
}

} // namespace

int MultiPeerListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_states.size());
}

QVariant MultiPeerListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(m_states.size())) return {};
    const DeviceTransferState& s = m_states[std::size_t(index.row())];
    switch (role) {
    case NameRole:
        return s.device.name;
    case InitialsRole:
        return DeviceNameUtils::initials(s.device.name);
    case ColorIndexRole:
        return s.device.colorIndex;
    case ProgressRole:
        return s.progress;
    case SpeedRole:
        return s.speed;
    case SecondsLeftRole:
        return s.secondsLeft;
    case FileIndexRole:
        return s.fileIndex;
    case DoneRole:
        return s.done;
    case FailedRole:
        return s.failed;
    case CancelledRole:
        return s.cancelled;
    case FinishedRole:
        return s.finished();
    case ErrorMessageRole:
        return s.errorMessage;
    case CountdownRole:
        return s.countdown;
    default:
        return {};
    }
}

QHash<int, QByteArray> MultiPeerListModel::roleNames() const {
    return {{NameRole, "name"},           {InitialsRole, "initials"}, {ColorIndexRole, "colorIndex"},
            {ProgressRole, "progress"},   {SpeedRole, "speed"},       {SecondsLeftRole, "secondsLeft"},
            {FileIndexRole, "fileIndex"}, {DoneRole, "done"},         {FailedRole, "failed"},
            {CancelledRole, "cancelled"}, {FinishedRole, "finished"}, {ErrorMessageRole, "errorMessage"},
            {CountdownRole, "countdown"}};
}

void MultiPeerListModel::resetAll() {
    beginResetModel();
    endResetModel();
}

void MultiPeerListModel::rowChanged(int row) {
    Q_EMIT dataChanged(index(row), index(row));
}

MultiLocalTransferScreenModel::MultiLocalTransferScreenModel(QObject* parent)
    : MultiLocalTransferScreenModel(LocalSendDeps::fromApp(), {}, parent) {}

MultiLocalTransferScreenModel::MultiLocalTransferScreenModel(LocalSendDeps deps, LocalSendTimings timings,
                                                             QObject* parent)
    : QObject(parent), m_deps(deps), m_timings(timings) {}

MultiLocalTransferScreenModel::~MultiLocalTransferScreenModel() {
    if (g_global == this) g_global = nullptr;
}

MultiLocalTransferScreenModel* MultiLocalTransferScreenModel::global() {
    if (!g_global) g_global = new MultiLocalTransferScreenModel();
    return g_global;
}

void MultiLocalTransferScreenModel::setGlobal(MultiLocalTransferScreenModel* model) {
    g_global = model;
}

MultiLocalTransferScreenModel* MultiLocalTransferScreenModel::create(QQmlEngine*, QJSEngine*) {
    MultiLocalTransferScreenModel* model = global();
    QJSEngine::setObjectOwnership(model, QJSEngine::CppOwnership);
    return model;
}

QString MultiLocalTransferScreenModel::totalSizeText() const {
    return transfer_texts::sizeText(m_totalBytes);
}

bool MultiLocalTransferScreenModel::allFinished() const {
    for (const DeviceTransferState& s : m_states)
        if (!s.finished()) return false;
    return true;
}

int MultiLocalTransferScreenModel::doneCount() const {
    int n = 0;
    for (const DeviceTransferState& s : m_states)
        n += s.done ? 1 : 0;
    return n;
}

double MultiLocalTransferScreenModel::averageProgress() const {
    double sum = 0;
    for (const DeviceTransferState& s : m_states)
        sum += s.progress;
    return sum / double(qBound<qsizetype>(qsizetype(1), qsizetype(m_states.size()), qsizetype(999)));
}

void MultiLocalTransferScreenModel::open(const QVariantMap& extra) {
    // The same send shown again (back from the pill, or its page built anew for the same route
    // entry): nothing starts again.
    const bool sameSend = m_started && extra == m_openedWith;
    if (running() || sameSend || !extra.contains(QStringLiteral("devices"))) {
        Q_EMIT changed();
        return;
    }
    reset();
    m_openedWith = extra;
    for (const LocalDevice& d : route_args::devices(extra.value(QStringLiteral("devices")))) {
        DeviceTransferState s;
        s.device = d;
        s.cancelToken = std::make_shared<TransferCancelToken>();
        s.countdown = m_timings.countdownFrom;
        m_states.push_back(std::move(s));
    }
    m_paths = route_args::strings(extra.value(QStringLiteral("filePaths")));
    m_totalBytes = sizeOnDisk(m_paths);
    m_myName = extra.value(QStringLiteral("myName")).toString();
    m_myColor = extra.value(QStringLiteral("myColor")).toInt();
    m_list.resetAll();
    Q_EMIT changed();
    const quint64 session = m_session;
    QTimer::singleShot(0, this, [this, session] {
        if (session == m_session) startAll();
    });
}

void MultiLocalTransferScreenModel::reset() {
    ++m_session;
    m_states.clear();
    m_list.resetAll();
    m_paths.clear();
    m_totalBytes = 0;
    m_started = false;
    m_cancelAllQuestion = false;
    m_cancelPeer = -1;
    m_cancelPeerName.clear();
    m_elapsedMs = -1;
}

void MultiLocalTransferScreenModel::startAll() {
    m_started = true;
    m_wake.acquire();
    m_stopwatch.start();
    Q_EMIT changed();
    for (int i = 0; i < int(m_states.size()); ++i)
        startPeer(i);
    checkAllFinished(); // no peers at all
}

void MultiLocalTransferScreenModel::startPeer(int i) {
    DeviceTransferState& s = m_states[std::size_t(i)];
    s.countdown = m_timings.countdownFrom;
    s.countdownTimer = std::make_unique<QTimer>();
    s.countdownTimer->setInterval(m_timings.countdownTickMs);
    connect(s.countdownTimer.get(), &QTimer::timeout, this, [this, i] {
        DeviceTransferState& st = m_states[std::size_t(i)];
        // Shown only: a peer that never answers is ended by the client's own limit.
        if (st.progress <= 0 && !st.finished()) --st.countdown;
        if (st.countdown <= 0 || st.progress > 0 || st.finished()) st.countdownTimer->stop();
        touched(i);
    });
    s.countdownTimer->start();
    if (!m_deps.client) return onEnded(i, QStringLiteral("No transfer client"));
    QPointer<MultiLocalTransferScreenModel> self(this);
    const quint64 session = m_session;
    auto alive = [self, session] { return self && self->m_session == session; };
    LocalTransferClient::SendOptions options;
    options.cancelToken = s.cancelToken;
    m_deps.client->sendFiles(
        m_paths, m_myColor, m_myName,
        [self, alive, i](const QString&) {
            if (alive()) self->onEnded(i, std::nullopt);
        },
        [self, alive, i](const QString& message) {
            if (alive()) self->onEnded(i, message);
        },
        [self, alive, i](double progress, double speed, int left, int fileIndex, int) {
            if (alive()) self->onProgress(i, progress, speed, left, fileIndex);
        },
        s.device, options);
}

void MultiLocalTransferScreenModel::stopCountdown(int i) {
    if (auto& timer = m_states[std::size_t(i)].countdownTimer) timer->stop();
}

void MultiLocalTransferScreenModel::touched(int i) {
    m_list.rowChanged(i);
}

void MultiLocalTransferScreenModel::onProgress(int i, double progress, double speed, int secondsLeft,
                                               int fileIndex) {
    DeviceTransferState& s = m_states[std::size_t(i)];
    if (s.finished()) return;
    s.progress = progress;
    s.speed = speed;
    s.secondsLeft = secondsLeft;
    s.fileIndex = fileIndex;
    touched(i);
    if (m_minimised) SendProgressOverlay::instance()->updateProgress(averageProgress());
}

void MultiLocalTransferScreenModel::onEnded(int i, const std::optional<QString>& error) {
    DeviceTransferState& s = m_states[std::size_t(i)];
    stopCountdown(i);
    // A peer the user stopped stays cancelled whatever its send reports afterwards.
    if (s.finished()) return;
    if (error) {
        s.failed = true;
        s.errorMessage = local_send_rules::multiScreenMessage(*error);
    } else {
        s.done = true;
        s.progress = 1;
    }
    touched(i);
    Q_EMIT changed();
    checkAllFinished();
}

void MultiLocalTransferScreenModel::checkAllFinished() {
    if (!m_started || !allFinished() || m_elapsedMs >= 0) return;
    m_elapsedMs = m_stopwatch.isValid() ? m_stopwatch.elapsed() : 0;
    m_wake.release();
    SendProgressOverlay::instance()->dismiss();
    const bool wasMinimised = m_minimised;
    m_minimised = false;
    Q_EMIT changed();
    if (doneCount() == 0) {
        if (wasMinimised) returnToScreen();
        return;
    }
    QStringList names;
    double speeds = 0;
    for (const DeviceTransferState& s : m_states) {
        if (!s.done) continue;
        names << s.device.name;
        speeds += s.speed;
    }
    const int done = doneCount();
    const QVariantMap args{{QStringLiteral("deviceName"), names.join(QStringLiteral(", "))},
                           {QStringLiteral("deviceColor"), m_states.front().device.colorIndex},
                           {QStringLiteral("filePaths"), m_paths},
                           {QStringLiteral("totalBytes"), qint64(done) * sizeOnDisk(m_paths)},
                           {QStringLiteral("durationSeconds"), m_elapsedMs / 1000},
                           {QStringLiteral("averageSpeed"), speeds / done},
                           {QStringLiteral("sendId"), QUuid::createUuid().toString(QUuid::WithoutBraces)}};
    // Recorded now: the person may leave before the completion screen opens.
    LocalCompleteScreenModel::recordOnce(m_deps, args.value(QStringLiteral("sendId")).toString(),
                                         args.value(QStringLiteral("deviceName")).toString(), m_paths,
                                         args.value(QStringLiteral("totalBytes")).toLongLong());
    const quint64 session = m_session;
    QTimer::singleShot(m_timings.multiCompleteDelayMs, this, [this, args, wasMinimised, session] {
        if (session != m_session || !m_deps.router) return;
        if (wasMinimised) returnToScreen();
        // Left meanwhile (cancel all, or elsewhere): the user no longer waits for the result.
        if (m_deps.router->current().view != QLatin1String("localMultiTransfer")) return;
        m_deps.router->replace(QStringLiteral("/local-complete"), args);
    });
}

void MultiLocalTransferScreenModel::returnToScreen() {
    AppRouter* router = m_deps.router;
    if (!router) return;
    while (router->current().view != QLatin1String("localMultiTransfer") && router->pop()) {
    }
    if (router->current().view != QLatin1String("localMultiTransfer"))
        router->push(QString::fromLatin1(kRoute));
}

void MultiLocalTransferScreenModel::viewClosed() {
    if (m_minimised) return;
    for (int i = 0; i < int(m_states.size()); ++i)
        stopCountdown(i);
    m_wake.release();
}

void MultiLocalTransferScreenModel::minimise() {
    if (!m_started || allFinished() || m_minimised || m_states.empty()) return;
    const DeviceTransferState* shown = &m_states.front();
    for (const DeviceTransferState& s : m_states)
        if (!s.finished()) {
            shown = &s;
            break;
        }
    m_minimised = true;
    SendProgressOverlay* pill = SendProgressOverlay::instance();
    pill->update(QColor::fromRgba(DeviceNameUtils::colorFromIndex(shown->device.colorIndex)),
                 DeviceNameUtils::initials(shown->device.name), averageProgress());
    QPointer<MultiLocalTransferScreenModel> self(this);
    pill->show([self] {
        if (!self) return;
        self->m_minimised = false;
        SendProgressOverlay::instance()->dismiss();
        Q_EMIT self->changed();
        self->returnToScreen();
    });
    Q_EMIT changed();
    if (m_deps.router) m_deps.router->push(QStringLiteral("/home"));
}

void MultiLocalTransferScreenModel::askCancelPeer(int index) {
    if (index < 0 || index >= int(m_states.size()) || m_states[std::size_t(index)].finished()) return;
    m_cancelPeer = index;
    m_cancelPeerName = m_states[std::size_t(index)].device.name;
    Q_EMIT changed();
}

void MultiLocalTransferScreenModel::dismissCancelPeer() {
    m_cancelPeer = -1;
    m_cancelPeerName.clear();
    Q_EMIT changed();
}

void MultiLocalTransferScreenModel::confirmCancelPeer() {
    const int i = m_cancelPeer;
    dismissCancelPeer();
    if (i < 0 || i >= int(m_states.size())) return;
    DeviceTransferState& s = m_states[std::size_t(i)];
    if (s.finished()) return;
    s.cancelToken->cancel();
    stopCountdown(i);
    s.cancelled = true;
    touched(i);
    tellReceiver(s.device);
    Q_EMIT changed();
    checkAllFinished();
}

void MultiLocalTransferScreenModel::tellReceiver(const LocalDevice& device) {
    if (!m_deps.client) return;
    const auto transferId = m_deps.client->activeTransferIdForDevice(device.address);
    if (!transferId) return;
    m_deps.client->cancelDevice(device.address);
    if (device.fingerprintText().isEmpty()) return;
    auto* notice = new LanHttpClient(device.address, quint16(device.port), device.fingerprintText(), this);
    notice->setConnectTimeout(3000);
    LanHttpRequest request;
    request.method = "POST";
    request.target = "/transfer/cancel/" + encodeUriComponent(*transferId);
    request.sendContentLength = true;
    request.keepAlive = false;
    request.timeoutMs = 5000;
    notice->send(request, [notice](const LanHttpResponse& response) {
        if (!response.ok())
            qDebug().noquote() << "[MultiTransfer] Cancel notify failed:" << response.error;
        else if (response.status < 200 || response.status > 299)
            qDebug().noquote() << "[MultiTransfer] Cancel returned HTTP" << response.status;
        notice->deleteLater();
    });
}

void MultiLocalTransferScreenModel::askCancelAll() {
    if (allFinished()) return;
    m_cancelAllQuestion = true;
    Q_EMIT changed();
}

void MultiLocalTransferScreenModel::dismissCancelAll() {
    m_cancelAllQuestion = false;
    Q_EMIT changed();
}

void MultiLocalTransferScreenModel::confirmCancelAll() {
    m_cancelAllQuestion = false;
    QList<TransferCancelTokenPtr> tokens;
    for (int i = 0; i < int(m_states.size()); ++i) {
        DeviceTransferState& s = m_states[std::size_t(i)];
        if (s.finished()) continue;
        s.cancelToken->cancel();
        s.cancelled = true;
        stopCountdown(i);
        touched(i);
        tokens << s.cancelToken;
    }
    // Each of this screen's sends, with its notice: sends of other screens go on.
    if (m_deps.client)
        for (const TransferCancelTokenPtr& token : std::as_const(tokens))
            m_deps.client->cancelSend(token);
    m_elapsedMs = m_stopwatch.isValid() ? m_stopwatch.elapsed() : 0; // no completion screen now
    m_wake.release();
    SendProgressOverlay::instance()->dismiss();
    m_minimised = false;
    Q_EMIT changed();
    if (m_deps.router) m_deps.router->go(QStringLiteral("/home"));
}

void MultiLocalTransferScreenModel::headerBack() {
    if (allFinished()) return goBack();
    askCancelAll();
}

bool MultiLocalTransferScreenModel::interceptBack() {
    if (allFinished()) return false;
    askCancelAll();
    return true;
}

void MultiLocalTransferScreenModel::goBack() {
    if (m_deps.router) m_deps.router->go(QStringLiteral("/home"));
}

} // namespace lumaro
