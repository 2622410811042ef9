/*
 * Turns application events into desktop toasts and in-app entries. showNotification() and the two
 * transfer notices first apply the guest rule and a preference gate, then send the text to
 * _presentToast() and record it through _addInApp(), with the body redacted on both ways when
 * previews are off. Quiet hours silence just the toast of an ordinary notice but drop an incoming
 * offer entirely. Preferences, guest flag and clock are read through m_sources at each check, so a
 * change there takes effect without telling the service.
 */
#include "core/notify/notification_service.h"

#include "core/notify/notifications_notifier.h"
#include "core/notify/toast_presenter.h"

namespace lumaro {

namespace {

QString fileCountText(int fileCount) {
    return QString::number(fileCount) + QStringLiteral(" file") +
           (fileCount < 2 ? QString() : QStringLiteral("s"));
}

} // namespace

NotificationService::NotificationService(ToastPresenter* presenter, NotificationSources sources,
                                         QObject* parent)
    : QObject(parent), m_presenter(presenter), m_sources(std::move(sources)) {}

NotificationService& NotificationService::instance() {
    // Allocated once and never deleted, so it outlives the static objects destroyed at exit. It
    // starts without presenter and sources: toasts need setPresenter() and init(), in-app entries
    // need setSources().
    static NotificationService* service = new NotificationService();
    return *service;
}

void NotificationService::init() {
    m_initialized = true;
}

NotificationPrefs NotificationService::_prefs() const {
    return m_sources.prefs ? m_sources.prefs() : NotificationPrefs{};
}

bool NotificationService::_isGuest() const {
    return m_sources.isGuest ? m_sources.isGuest() : false;
}

QDateTime NotificationService::_now() const {
    return m_sources.now ? m_sources.now() : QDateTime::currentDateTime();
}

bool NotificationService::gateOf(const NotificationPrefs& prefs, NotificationType type) {
    switch (type) {
    case NotificationType::fileDownloaded:
        return prefs.transferDownloaded;
    case NotificationType::transferExpiring:
        return prefs.transferExpiry;
    case NotificationType::fileReceived:
        return prefs.fileReceived;
    case NotificationType::transferBurned:
        // Burned transfers have no switch of their own here and follow the expiry one.
        return prefs.transferExpiry;
    case NotificationType::roomActivity:
        return prefs.roomActivity;
    case NotificationType::productUpdates:
        return prefs.productUpdates;
    case NotificationType::uploadComplete:
        return prefs.uploadComplete;
    case NotificationType::downloadComplete:
        return prefs.downloadComplete;
    }
    // Reached only by a value outside the enumeration, which is then suppressed. Leaving out a
    // default label lets compilers warn when a new type has no case.
    return false;
}

void NotificationService::showNotification(const QString& title, const QString& body, NotificationType type) {
    if (_isGuest()) return;
    if (!gateOf(_prefs(), type)) return;
    _showSystemGated(title, body);
    _addInApp(_maybeRedactBody(body), title, type); // recorded during quiet hours too
}

void NotificationService::showTransferRequest(int fileCount, const QString& senderName,
                                              const QString& sizeText) {
    if (_isGuest() || !_prefs().fileReceived) return;
    if (_isQuietHours()) return; // an offer during quiet hours leaves no trace at all
    const QString body = senderName + QStringLiteral(" wants to send ") + fileCountText(fileCount) +
                         QStringLiteral(" (") + sizeText + ')';
    const QString title = QStringLiteral("Incoming Transfer");
    const int id = _presentToast(title, _maybeRedactBody(body), {});
    // A failed toast returns 0 and leaves the remembered id alone. A later offer overwrites it, so
    // cancel() withdraws the offer toast presented last.
    if (id) m_requestToastId = id;
    _addInApp(_maybeRedactBody(body), title, NotificationType::fileReceived);
}

void NotificationService::showTransferComplete(int fileCount, const QString& senderName) {
    if (_isGuest() || !_prefs().fileReceived) return;
    const QString body =
        QStringLiteral("Received ") + fileCountText(fileCount) + QStringLiteral(" from ") + senderName;
    const QString title = QStringLiteral("Transfer Complete");
    _showSystemGated(title, body);
    _addInApp(_maybeRedactBody(body), title, NotificationType::downloadComplete);
}

void NotificationService::cancel() {
    // The id is cleared before the presenter is called, so a second cancel() does nothing even if
    // the first one threw.
    const int id = std::exchange(m_requestToastId, 0);
    if (!id || !m_presenter) return;
    try {
        m_presenter->cancel(id);
    } catch (...) {
    }
}

void NotificationService::_showSystemGated(const QString& title, const QString& body) {
    if (_isQuietHours()) return;
    _presentToast(title, _maybeRedactBody(body), {});
}

void NotificationService::_showSystemWithOptions(const QString& title, const QString& body,
                                                 std::function<void()> onClick) {
    _presentToast(title, body, std::move(onClick));
}

int NotificationService::_presentToast(const QString& title, const QString& body,
                                       std::function<void()> onClick) {
    // 0 stands for "no toast"; ids start at 1 to keep it free. An id whose show() throws is used
    // up and not handed out again.
    if (!m_initialized || !m_presenter) return 0;
    const int id = m_nextToastId++;
    try {
        m_presenter->show(id, title, body, std::move(onClick));
    } catch (...) {
        return 0;
    }
    return id;
}

// Takes the subtitle before the title, the reverse of the toast methods. Both are QString, so a
// swapped call would still compile. The subtitle has to arrive already redacted, as it is stored
// unchanged.
void NotificationService::_addInApp(const QString& subtitle, const QString& title, NotificationType type) {
    if (!m_sources.inApp) return;
    // One clock reading serves both the id and the timestamp, so the two agree to the millisecond.
    const QDateTime now = _now();
    AppNotification entry;
    entry.id = QString::number(now.toMSecsSinceEpoch());
    entry.type = type;
    entry.title = title;
    entry.subtitle = subtitle;
    entry.timestamp = now;
    entry.isRead = false;
    m_sources.inApp->add(entry);
}

QString NotificationService::_maybeRedactBody(const QString& body) const {
    return _prefs().showPreview ? body : QString::fromLatin1(kRedactedBody);
}

bool NotificationService::_isQuietHours() const {
    return _isQuietHours(_prefs(), _now().time());
}

bool NotificationService::_isQuietHours(const NotificationPrefs& prefs, QTime now) {
    if (!prefs.quietHoursEnabled) return false;
    const auto from = _parseTime(prefs.quietHoursFrom);
    const auto to = _parseTime(prefs.quietHoursTo);
    if (!from || !to) return false; // a malformed window never silences anything
    const int minutes = now.hour() * 60 + now.minute();
    // The start is inclusive and the end exclusive: from 8:00 AM to 5:00 PM, that is 480 to 1020,
    // minute 480 is quiet and 1020 is not. Equal bounds give an empty window.
    if (*to >= *from) return *from <= minutes && minutes < *to;
    // 10:00 PM to 8:00 AM is 1320 to 480: 23:00 (1380) passes the first test, 07:59 (479) the
    // second, and 08:00 (480) neither.
    return minutes >= *from || minutes < *to; // the window wraps past midnight
}

std::optional<int> NotificationService::_parseTime(const QString& text) {
    // split() yields at least one piece even for empty text, so first() is valid; empty text then
    // fails for lack of a colon.
    const QStringList pieces = text.split(QLatin1Char(' '));
    const QStringList clock = pieces.first().split(QLatin1Char(':'));
    if (clock.size() < 2) return std::nullopt;
    bool okHours = false, okMinutes = false;
    int hours = clock[0].toInt(&okHours);
    const int minutes = clock[1].toInt(&okMinutes);
    if (!okHours || !okMinutes) return std::nullopt;
    const QString suffix = pieces.size() > 1 ? pieces[1].toUpper() : QStringLiteral("AM");
    // Hour 12 is the exception in both halves of the day: "10:00 PM" gives 22 * 60 = 1320, "12:30
    // PM" stays at 750, and "12:30 AM" becomes 30.
    if (suffix == QLatin1String("PM") && hours != 12) hours += 12;
    if (suffix == QLatin1String("AM") && hours == 12) hours = 0;
    return hours * 60 + minutes;
}

} // namespace lumaro
