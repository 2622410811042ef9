#include "app/receive/incoming_transfer_overlay.h"

#include "app/app_state.h"
#include "app/receive/receive_progress_overlay.h"
#include "core/discovery/local_discovery_service.h"
#include "core/identity/device_name_utils.h"
#include "core/notify/notification_service.h"
#include "core/notify/win_notification_sound.h"
#include "core/storage/preference_store.h"
#include "core/util/file_kinds.h"
#include "core/util/transfer_texts.h"

#include <QJSEngine>
#include <QTimer>

namespace lumaro {

namespace {

constexpr int kFirstEntries = 3;

OfferEntryLook entryLook(const TransferFileInfo& file) {
    const auto group = file_kinds::groupOfFileName(file.name);
    return {file.name, transfer_texts::sizeText(file.size), file_kinds::groupIcon(group),
            QColor::fromRgba(file_kinds::groupColor(group))};
}

} // namespace

IncomingTransferOverlay::IncomingTransferOverlay(Deps deps, QObject* parent)
    : QObject(parent), m_d(std::move(deps)) {
    m_expiry.setSingleShot(true);
    connect(&m_expiry, &QTimer::timeout, this, &IncomingTransferOverlay::expire);
    connect(&m_tick, &QTimer::timeout, this, &IncomingTransferOverlay::tick);
}

IncomingTransferOverlay* IncomingTransferOverlay::instance() {
    static auto* self = [] {
        Deps d; // no store: the state container's, as it is when an offer comes (store())
        d.notifyRequest = [](int count, const QString& sender, const QString& size) {
            NotificationService::instance().showTransferRequest(count, sender, size);
        };
        d.cancelNotification = [] { NotificationService::instance().cancel(); };
        d.openProgress = [](const IncomingTransferRequestPtr& r) {
            ReceiveProgressOverlay::instance()->show(r);
        };
        d.playIncoming = [] { WinNotificationSound::instance().play(WinSoundEvent::incoming); };
        return new IncomingTransferOverlay(std::move(d));
    }();
    return self;
}

PreferenceStore* IncomingTransferOverlay::store() const {
    if (m_d.store) return m_d.store;
    if (AppState* state = AppState::global()) return &state->store();
    return &PreferenceStore::instance();
}

IncomingTransferOverlay* IncomingTransferOverlay::create(QQmlEngine*, QJSEngine*) {
    QJSEngine::setObjectOwnership(instance(), QJSEngine::CppOwnership);
    return instance();
}

QString IncomingTransferOverlay::knownDeviceEntry(const QString& name, const QString& fingerprint) {
    return name + QChar(0) + fingerprint;
}

bool IncomingTransferOverlay::isKnownDevice(const PreferenceStore& store, const QString& name,
                                            const QString& fingerprint) {
    if (fingerprint.isEmpty()) return false;
    const QStringList known =
        store.getStringList(QString::fromLatin1(kKnownDevicesKey)).value_or(QStringList());
    return known.contains(knownDeviceEntry(name, fingerprint));
}

void IncomingTransferOverlay::addKnownDevice(PreferenceStore& store, const QString& name,
                                             const QString& fingerprint) {
    if (fingerprint.isEmpty()) return;
    const QString key = QString::fromLatin1(kKnownDevicesKey);
    QStringList known = store.getStringList(key).value_or(QStringList());
    const QString entry = knownDeviceEntry(name, fingerprint);
    if (known.contains(entry)) return;
    known.append(entry);
    store.setStringList(key, known);
}

IncomingBannerState IncomingTransferOverlay::looksOf(const IncomingTransferRequest& request) {
    IncomingBannerState s;
    s.transferId = request.transferId;
    s.senderName = request.senderName;
    s.senderColor = request.senderColor;
    s.initials = DeviceNameUtils::initials(request.senderName);
    s.fileCount = int(request.files.size());
    s.countKey = s.fileCount == 1 ? QStringLiteral("oneFile") : QStringLiteral("nFiles");
    s.sizeText = transfer_texts::sizeText(request.totalSize());
    for (int i = 0; i < request.files.size() && i < kFirstEntries; ++i)
        s.firstEntries.append(QVariant::fromValue(entryLook(request.files[i])));
    s.hasPreview = request.files.size() > kFirstEntries;
    using file_kinds::Group;
    for (Group g :
         {Group::images, Group::videos, Group::audio, Group::documents, Group::archives, Group::other}) {
        OfferGroupLook look{file_kinds::groupKey(g),
                            file_kinds::groupName(g),
                            0,
                            file_kinds::groupIcon(g),
                            QColor::fromRgba(file_kinds::groupColor(g)),
                            {}};
        for (const TransferFileInfo& f : request.files)
            if (file_kinds::groupOfFileName(f.name) == g)
                look.entries.append(QVariant::fromValue(entryLook(f)));
        look.count = int(look.entries.size());
        if (look.count > 0) s.groups.append(QVariant::fromValue(look));
    }
    return s;
}

bool IncomingTransferOverlay::autoAcceptOn() const {
    return store()->getBool(QString::fromLatin1(kAutoAcceptKey)).value_or(false);
}

void IncomingTransferOverlay::show(QObject* context, const IncomingTransferRequestPtr& request) {
    if (!request || request->decision) return;
    // Known only by the certificate the offer's own connection presented: a fingerprint written in
    // the offer, or one that some other connection to that address can show, proves nothing.
    const QString proven = request->provenFingerprint;
    if (autoAcceptOn() && !proven.isEmpty() && isKnownDevice(*store(), request->senderName, proven))
        return autoAccept(request);
    showOrQueue(context, request);
}

void IncomingTransferOverlay::autoAccept(const IncomingTransferRequestPtr& request) {
    request->accept();
    if (request->decision != std::optional<bool>(true)) return;
    if (m_d.playIncoming) m_d.playIncoming();
    if (m_d.openProgress) m_d.openProgress(request);
}

void IncomingTransferOverlay::showOrQueue(QObject* context, const IncomingTransferRequestPtr& request) {
    // Nobody is there to answer: the sender learns it at its next ask.
    if (!context) {
        request->decline();
        return;
    }
    if (m_showing) {
        m_queue.append({context, request});
        publish();
        return;
    }
    _showNow({context, request});
}

void IncomingTransferOverlay::_showNow(const Pair& pair) {
    if (!pair.context || pair.request->decision) {
        pair.request->decline();
        dismiss(); // takes the next one
        return;
    }
    m_showing = true;
    m_current = pair;
    m_previewOpen = false;
    disconnect(m_withdrawal);
    if (LocalServerService* server = pair.request->server) {
        const QString id = pair.request->transferId;
        m_withdrawal = connect(server, &LocalServerService::onRemotePendingTransferCancel, this,
                               [this, id](const QString& withdrawn) {
                                   if (withdrawn != id || m_current.request.get() == nullptr ||
                                       m_current.request->transferId != id)
                                       return;
                                   dismiss();
                                   if (m_d.cancelNotification) m_d.cancelNotification();
                               });
    }
    // The screen that listens for offers went away with this one open: nobody can answer it.
    disconnect(m_screenGone);
    m_screenGone = connect(pair.context, &QObject::destroyed, this, [this] {
        const IncomingTransferRequestPtr request = m_current.request;
        if (!request) return;
        dismiss();
        if (m_d.cancelNotification) m_d.cancelNotification();
        request->decline();
    });
    if (m_d.notifyRequest)
        m_d.notifyRequest(int(pair.request->files.size()), pair.request->senderName,
                          transfer_texts::sizeText(pair.request->totalSize()));
    if (m_d.playIncoming) m_d.playIncoming();
    m_shownFor.start();
    m_expiry.start(m_d.timeoutMs);
    m_tick.start(m_d.tickMs);
    publish();
}

void IncomingTransferOverlay::dismiss() {
    m_expiry.stop();
    m_tick.stop();
    disconnect(m_withdrawal);
    disconnect(m_screenGone);
    m_current = {};
    m_previewOpen = false;
    m_showing = false;
    while (!m_queue.isEmpty()) {
        const Pair next = m_queue.takeFirst();
        if (!next.context || next.request->decision) {
            next.request->decline(); // does nothing once decided
            continue;
        }
        // Shown in a following step; an offer that arrives meanwhile waits behind it.
        m_queue.prepend(next);
        QTimer::singleShot(0, this, [this] {
            if (m_showing || m_queue.isEmpty()) return;
            _showNow(m_queue.takeFirst());
        });
        break;
    }
    publish();
}

void IncomingTransferOverlay::accept() {
    const IncomingTransferRequestPtr request = m_current.request;
    if (!request) return;
    dismiss();
    if (m_d.cancelNotification) m_d.cancelNotification();
    request->accept();
    if (request->decision != std::optional<bool>(true)) return; // withdrawn at the same moment
    if (m_d.openProgress) m_d.openProgress(request);
    addKnownDevice(*store(), request->senderName, request->provenFingerprint);
}

void IncomingTransferOverlay::decline() {
    const IncomingTransferRequestPtr request = m_current.request;
    if (!request) return;
    dismiss();
    if (m_d.cancelNotification) m_d.cancelNotification();
    request->decline();
}

void IncomingTransferOverlay::openPreview() {
    if (!m_showing) return;
    m_previewOpen = true;
    publish();
}

void IncomingTransferOverlay::closePreview() {
    m_previewOpen = false;
    publish();
}

void IncomingTransferOverlay::expire() {
    const IncomingTransferRequestPtr request = m_current.request;
    if (!request) return;
    dismiss();
    if (m_d.cancelNotification) m_d.cancelNotification();
    request->decline();
}

void IncomingTransferOverlay::tick() {
    publish();
}

void IncomingTransferOverlay::publish() {
    IncomingBannerState next;
    if (m_showing && m_current.request) {
        next = looksOf(*m_current.request);
        next.showing = true;
        const qint64 leftMs = qMax<qint64>(0, m_d.timeoutMs - m_shownFor.elapsed());
        // Seconds as the timer will count them: 120 at first, 1 in the last second.
        next.secondsLeft = int((leftMs + 999) / 1000);
        next.urgent = next.secondsLeft <= 10;
        next.countdownText = QString::number(next.secondsLeft) + QLatin1Char('s');
    }
    next.previewOpen = m_showing && m_previewOpen;
    next.bannerShouldShow = !next.previewOpen;
    next.queued = int(m_queue.size());
    if (next == m_state) return;
    m_state = next;
    Q_EMIT stateChanged();
}

} // namespace lumaro
