/*
 * Drives one send to several peers for a card-per-peer view, with a single model that can outlive
 * its page. open() discards the previous session, builds a new one and starts it on the next turn
 * of the event loop. From then on the session's signals drive the list rows, the countdowns, the
 * pill and finally the route to the completion screen. Rows and cards share one index, and the
 * peer count comes from the session, so session and cards must be replaced together. The minimised
 * flag decides whether closing the view stops the countdowns and releases the wake lock.
 */
#include "app/localmode/multi_local_transfer_screen_model.h"

#include "app/localmode/local_send_rules.h"
#include "app/localmode/route_args.h"
#include "app/localmode/send_progress_overlay.h"
#include "app/router/app_router.h"
#include "core/identity/device_name_utils.h"
#include "core/util/transfer_texts.h"

#include <QPointer>
#include <QQmlEngine>

namespace lumaro {

namespace {
// Null until global() or setGlobal() fills it; the destructor clears it again.
MultiLocalTransferScreenModel* g_global = nullptr;
} // namespace

int MultiPeerListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : m_screen.peerCount();
}

// Reads live from the screen, so nothing is copied here that could go stale. The error text and
// the countdown come through the screen, the rest straight from the session's peer. A new role
// needs a case here and a name in roleNames().
QVariant MultiPeerListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_screen.peerCount()) return {};
    const MultiSendPeer& s = m_screen.peer(index.row());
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
        return m_screen.errorMessage(index.row());
    case CountdownRole:
        return m_screen.countdown(index.row());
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

// No role list is passed, which tells the view that every role of the row may have changed.
void MultiPeerListModel::rowChanged(int row) {
    Q_EMIT dataChanged(index(row), index(row));
}

MultiLocalTransferScreenModel::MultiLocalTransferScreenModel(QObject* parent)
    : MultiLocalTransferScreenModel(LocalSendDeps::fromApp(), {}, parent) {}

MultiLocalTransferScreenModel::MultiLocalTransferScreenModel(LocalSendDeps deps, LocalSendTimings timings,
                                                             QObject* parent)
    : QObject(parent), m_deps(deps), m_timings(timings) {}

// A separately built model, as in a test, must not clear the pointer to the process's one when it
// goes.
MultiLocalTransferScreenModel::~MultiLocalTransferScreenModel() {
    if (g_global == this) g_global = nullptr;
}

// Made without a parent, so no QObject tree deletes it. After the current one is destroyed, the
// next call builds another.
MultiLocalTransferScreenModel* MultiLocalTransferScreenModel::global() {
    if (!g_global) g_global = new MultiLocalTransferScreenModel();
    return g_global;
}

// Takes no ownership and does not delete the model that was set before.
void MultiLocalTransferScreenModel::setGlobal(MultiLocalTransferScreenModel* model) {
    g_global = model;
}

MultiLocalTransferScreenModel* MultiLocalTransferScreenModel::create(QQmlEngine*, QJSEngine*) {
    MultiLocalTransferScreenModel* model = global();
    // Without this the QML engine would own the singleton and delete it at its own teardown, while
    // C++ still holds the pointer.
    QJSEngine::setObjectOwnership(model, QJSEngine::CppOwnership);
    return model;
}

QString MultiLocalTransferScreenModel::totalSizeText() const {
    return transfer_texts::sizeText(m_totalBytes);
}

QString MultiLocalTransferScreenModel::errorMessage(int i) const {
    const MultiSendPeer& p = peer(i);
    return p.failed ? local_send_rules::multiScreenMessage(p.error) : QString();
}

// True with no session as well, so the back actions leave at once instead of asking about nothing.
bool MultiLocalTransferScreenModel::allFinished() const {
    return !m_send || m_send->allFinished();
}

int MultiLocalTransferScreenModel::doneCount() const {
    return m_send ? m_send->doneCount() : 0;
}

double MultiLocalTransferScreenModel::averageProgress() const {
    return m_send ? m_send->averageProgress() : 0;
}

void MultiLocalTransferScreenModel::open(const QVariantMap& extra) {
    // The same send shown again (back from the pill, or its page built anew for the same route
    // entry): nothing starts again.
    const bool sameSend = m_send && m_send->started() && extra == m_openedWith;
    // Arguments without "devices" also show whatever is there: returnToScreen() pushes the route
    // with no arguments at all.
    if (running() || sameSend || !extra.contains(QStringLiteral("devices"))) {
        Q_EMIT changed();
        return;
    }
    reset();
    m_openedWith = extra;
    MultiSendSession::Request request;
    request.devices = route_args::devices(extra.value(QStringLiteral("devices")));
    request.filePaths = route_args::strings(extra.value(QStringLiteral("filePaths")));
    request.myName = extra.value(QStringLiteral("myName")).toString();
    request.myColor = extra.value(QStringLiteral("myColor")).toInt();
    m_myName = request.myName;
    m_myColor = request.myColor;
    // m_send stays null here, so opening again with the same arguments does not count as the same
    // send and tries afresh.
    if (!m_deps.client) {
        qWarning("multi-peer send without a transfer client");
        return;
    }
    m_send = new MultiSendSession(*m_deps.client, m_deps.sendHistory(), request, this);
    // Each row needs its card before resetAll() lets the view read countdowns by index.
    m_cards.resize(std::size_t(m_send->peerCount()));
    for (PeerCardState& card : m_cards)
        card.countdown = m_timings.countdownFrom;
    m_totalBytes = m_send->copyBytes();
    connect(m_send, &MultiSendSession::peerChanged, this, [this](int i) {
        touched(i);
        if (m_minimised) SendProgressOverlay::instance()->updateProgress(averageProgress());
    });
    connect(m_send, &MultiSendSession::peerEnded, this, &MultiLocalTransferScreenModel::peerEnded);
    connect(m_send, &MultiSendSession::finished, this, &MultiLocalTransferScreenModel::sessionFinished);
    m_list.resetAll();
    Q_EMIT changed();
    // Starting is put off until open() has returned. If another open() replaces the session first,
    // the old one may still await deletion, so the pointer is also compared with m_send.
    QPointer<MultiSendSession> send(m_send);
    QTimer::singleShot(0, this, [this, send] {
        if (send && send == m_send) startAll();
    });
}

// Clearing m_send first makes the row count 0 before the cards go, so no row can ask for a missing
// card. Destroying the cards also destroys their timers, whose ticks index into m_cards.
void MultiLocalTransferScreenModel::reset() {
    if (m_send) {
        m_send->disconnect(this);
        // Deferred, so that the session is not destroyed inside one of its own signals; the
        // disconnect keeps late signals from reaching the new cards.
        m_send->deleteLater();
        m_send = nullptr;
    }
    m_cards.clear();
    m_list.resetAll();
    m_totalBytes = 0;
    m_cancelledAll = false;
    m_cancelAllQuestion = false;
    m_cancelPeer = -1;
    m_cancelPeerName.clear();
}

void MultiLocalTransferScreenModel::startAll() {
    m_wake.acquire();
    for (int i = 0; i < m_send->peerCount(); ++i)
        startCountdown(i);
    // Last, so that a peer which ends immediately already has a timer for peerEnded() to stop.
    m_send->start();
    Q_EMIT changed();
}

void MultiLocalTransferScreenModel::startCountdown(int i) {
    PeerCardState& card = m_cards[std::size_t(i)];
    card.countdown = m_timings.countdownFrom;
    card.countdownTimer = std::make_unique<QTimer>();
    card.countdownTimer->setInterval(m_timings.countdownTickMs);
    // With countdownFrom at 3, three silent ticks show 2, 1 and 0, and the third stops the timer.
    // If progress arrives after the first, the next tick leaves 2 in place and stops.
    connect(card.countdownTimer.get(), &QTimer::timeout, this, [this, i] {
        PeerCardState& c = m_cards[std::size_t(i)];
        const MultiSendPeer& p = peer(i);
        // Shown only: a peer that never answers is ended by the client's own limit.
        if (p.progress <= 0 && !p.finished()) --c.countdown;
        if (c.countdown <= 0 || p.progress > 0 || p.finished()) c.countdownTimer->stop();
        touched(i);
    });
    card.countdownTimer->start();
}

void MultiLocalTransferScreenModel::stopCountdown(int i) {
    // The timer is null between open() and startAll(), and the view may close in that gap.
    if (auto& timer = m_cards[std::size_t(i)].countdownTimer) timer->stop();
}

void MultiLocalTransferScreenModel::touched(int i) {
    m_list.rowChanged(i);
}

void MultiLocalTransferScreenModel::onProgress(int i, double progress, double speed, int secondsLeft,
                                               int fileIndex) {
    if (m_send) m_send->_onProgress(i, progress, speed, secondsLeft, fileIndex);
}

void MultiLocalTransferScreenModel::onEnded(int i, const std::optional<QString>& error) {
    if (m_send) m_send->_onEnded(i, error);
}

void MultiLocalTransferScreenModel::peerEnded(int i) {
    stopCountdown(i);
    touched(i);
    Q_EMIT changed();
}

// Runs once the session has finished, whether peers succeeded, failed or were cancelled. With at
// least one success it leads on to the completion screen after a delay; with none it stays on the
// cards.
void MultiLocalTransferScreenModel::sessionFinished() {
    m_wake.release();
    SendProgressOverlay::instance()->dismiss();
    // Kept because the flag is cleared before the routing below, which still has to know whether
    // the page must be brought back.
    const bool wasMinimised = m_minimised;
    m_minimised = false;
    Q_EMIT changed();
    // Stopped by the person: the route already went home.
    if (m_cancelledAll) return;
    const MultiSendSession::Result result = *m_send->result();
    if (result.doneNames.isEmpty()) {
        if (wasMinimised) returnToScreen();
        return;
    }
    // The session has recorded the send: the completion screen only shows it.
    const QVariantMap args{{QStringLiteral("deviceName"), result.doneNames.join(QStringLiteral(", "))},
                           {QStringLiteral("deviceColor"), peer(0).device.colorIndex},
                           {QStringLiteral("filePaths"), m_send->request().filePaths},
                           {QStringLiteral("totalBytes"), result.totalBytes},
                           {QStringLiteral("durationSeconds"), result.elapsedMs / 1000},
                           {QStringLiteral("averageSpeed"), result.averageSpeed}};
    QPointer<MultiSendSession> send(m_send);
    QTimer::singleShot(m_timings.multiCompleteDelayMs, this, [this, args, wasMinimised, send] {
        if (!send || send != m_send || !m_deps.router) return;
        // Must come before the view check, which would otherwise see the page opened over the
        // transfer and give up.
        if (wasMinimised) returnToScreen();
        // Left meanwhile (cancel all, or elsewhere): the user no longer waits for the result.
        if (m_deps.router->current().view != QLatin1String("localMultiTransfer")) return;
        m_deps.router->replace(QStringLiteral("/local-complete"), args);
    });
}

// Pops back to the transfer page if it is still in the stack: with transfer, home and another page
// on top, two pops reach it. If popping runs out first, the route is pushed anew.
void MultiLocalTransferScreenModel::returnToScreen() {
    AppRouter* router = m_deps.router;
    if (!router) return;
    while (router->current().view != QLatin1String("localMultiTransfer") && router->pop()) {
    }
    if (router->current().view != QLatin1String("localMultiTransfer"))
        router->push(QString::fromLatin1(kRoute));
}

// While minimised the send goes on behind other pages, so the countdowns and the wake lock are
// kept.
void MultiLocalTransferScreenModel::viewClosed() {
    if (m_minimised) return;
    for (int i = 0; i < int(m_cards.size()); ++i)
        stopCountdown(i);
    m_wake.release();
}

void MultiLocalTransferScreenModel::minimise() {
    if (!running() || m_minimised || peerCount() == 0) return;
    // The pill shows the first unfinished peer: if the first of three has finished, it shows the
    // second. The first peer is the fallback.
    const MultiSendPeer* shown = &peer(0);
    for (const MultiSendPeer& p : m_send->peers())
        if (!p.finished()) {
            shown = &p;
            break;
        }
    // Set before the home route is pushed, so that a viewClosed() caused by that push returns
    // early.
    m_minimised = true;
    SendProgressOverlay* pill = SendProgressOverlay::instance();
    pill->update(QColor::fromRgba(DeviceNameUtils::colorFromIndex(shown->device.colorIndex)),
                 DeviceNameUtils::initials(shown->device.name), averageProgress());
    // The pill is a process-wide object and may hold this action longer than the model lives.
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
    // A peer may finish between the drawing of its button and the tap; there is then nothing left
    // to ask.
    if (index < 0 || index >= peerCount() || peer(index).finished()) return;
    m_cancelPeer = index;
    m_cancelPeerName = peer(index).device.name;
    Q_EMIT changed();
}

void MultiLocalTransferScreenModel::dismissCancelPeer() {
    m_cancelPeer = -1;
    m_cancelPeerName.clear();
    Q_EMIT changed();
}

void MultiLocalTransferScreenModel::confirmCancelPeer() {
    // Copied first, because dismissCancelPeer() resets the index to -1.
    const int i = m_cancelPeer;
    dismissCancelPeer();
    if (m_send && i >= 0 && i < peerCount()) m_send->cancelPeer(i);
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
    // Set before cancelAll(), so that sessionFinished() skips the completion screen even if the
    // session reports its end during that call.
    m_cancelledAll = true;
    if (m_send) m_send->cancelAll();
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

// False leaves the back action to the caller, as nothing is being sent any more.
bool MultiLocalTransferScreenModel::interceptBack() {
    if (allFinished()) return false;
    askCancelAll();
    return true;
}

void MultiLocalTransferScreenModel::goBack() {
    if (m_deps.router) m_deps.router->go(QStringLiteral("/home"));
}

} // namespace lumaro
