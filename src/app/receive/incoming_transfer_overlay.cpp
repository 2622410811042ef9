/*
 * Drives the banner for incoming file offers. Offers go into the queue through show(), and the
 * queue's signals set off notifications, sounds and the progress view. The user's answers go back
 * to the queue, while publish() rebuilds the whole banner state from the queue's current offer and
 * signals only a real difference. Whether the preview sheet is open is kept here rather than in
 * the queue, and is reset when an offer opens or the user answers.
 */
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
    makeQueue();
}

void IncomingTransferOverlay::setDeps(Deps deps) {
    m_d = std::move(deps);
    IncomingOfferQueue* old = m_queue;
    makeQueue();
    if (old) {
        // Cut off before closing, because the handlers read m_d when they run: signals from the
        // old queue would otherwise call the new deps.
        old->disconnect(this);
        old->close();
        old->deleteLater();
    }
    // The old queue can no longer trigger a publish, so this call is what replaces the banner of
    // its offer.
    publish();
}

void IncomingTransferOverlay::makeQueue() {
    IncomingOfferQueue::Options options;
    options.answerMs = m_d.timeoutMs;
    options.tickMs = m_d.tickMs;
    // Passes a lookup instead of a pointer, so the policy gets the store that is current when it
    // calls.
    m_queue =
        new IncomingOfferQueue(AutoAcceptPolicy::knownDevices([this] { return store(); }), options, this);
    connect(m_queue, &IncomingOfferQueue::changed, this, &IncomingTransferOverlay::publish);
    connect(m_queue, &IncomingOfferQueue::opened, this, [this](const IncomingTransferRequestPtr& r) {
        // A new offer starts with its preview shut, even if the sheet was open on the one before.
        m_previewOpen = false;
        // Each callback in the deps may be left empty, and calling an empty std::function throws.
        if (m_d.notifyRequest)
            m_d.notifyRequest(int(r->files.size()), r->senderName, transfer_texts::sizeText(r->totalSize()));
        if (m_d.playIncoming) m_d.playIncoming();
        publish();
    });
    connect(m_queue, &IncomingOfferQueue::accepted, this,
            [this](const IncomingTransferRequestPtr& r, bool automatic) {
                // For an offer put to the user, the opened handler has already played the sound
                // and posted the notification, so a manual accept only takes the notification
                // back.
                if (automatic) {
                    if (m_d.playIncoming) m_d.playIncoming();
                } else if (m_d.cancelNotification) {
                    m_d.cancelNotification();
                }
                if (m_d.openProgress) m_d.openProgress(r);
            });
    connect(m_queue, &IncomingOfferQueue::closed, this, [this] {
        if (m_d.cancelNotification) m_d.cancelNotification();
    });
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

// Fills only what follows from the offer itself; showing, countdown, preview and queue length keep
// their defaults until publish() sets them.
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
    // Three files are all listed in the banner, so 3 > 3 gives no preview; a fourth file turns it
    // on.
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
        // Scans all files once per group, which fixes the group order and keeps the offer's order
        // inside each. An image, an archive and another image give images with count 2, then
        // archives with count 1, and the four empty groups are dropped.
        for (const TransferFileInfo& f : request.files)
            if (file_kinds::groupOfFileName(f.name) == g)
                look.entries.append(QVariant::fromValue(entryLook(f)));
        look.count = int(look.entries.size());
        if (look.count > 0) s.groups.append(QVariant::fromValue(look));
    }
    return s;
}

// Does not publish itself: the banner follows from the signals the queue sends in response.
void IncomingTransferOverlay::show(QObject* context, const IncomingTransferRequestPtr& request) {
    m_queue->offer(context, request);
}

// The flag is cleared first, so a publish set off from inside the queue already sees the preview
// closed; the last call covers a queue that sends no signal.
void IncomingTransferOverlay::dismiss() {
    m_previewOpen = false;
    m_queue->dismiss();
    publish();
}

void IncomingTransferOverlay::accept() {
    m_previewOpen = false;
    m_queue->accept();
}

void IncomingTransferOverlay::decline() {
    m_previewOpen = false;
    m_queue->decline();
}

void IncomingTransferOverlay::openPreview() {
    if (!m_queue->current()) return;
    m_previewOpen = true;
    publish();
}

void IncomingTransferOverlay::closePreview() {
    m_previewOpen = false;
    publish();
}

void IncomingTransferOverlay::publish() {
    IncomingBannerState next;
    const IncomingTransferRequestPtr current = m_queue->current();
    if (current) {
        next = looksOf(*current);
        next.showing = true;
        next.secondsLeft = m_queue->secondsLeft();
        // With 11 seconds left this is false; at 10 it turns true, beside the text "10s".
        next.urgent = next.secondsLeft <= 10;
        next.countdownText = QString::number(next.secondsLeft) + QLatin1Char('s');
    }
    // The flag can outlive its offer, for example when the queue closes it, so an open preview
    // also needs a current offer.
    next.previewOpen = current && m_previewOpen;
    next.bannerShouldShow = !next.previewOpen;
    next.queued = m_queue->queuedCount();
    // A queue change that alters nothing visible ends here. Otherwise the state is stored before
    // the signal, because listeners read it back through state().
    if (next == m_state) return;
    m_state = next;
    Q_EMIT stateChanged();
}

} // namespace lumaro
