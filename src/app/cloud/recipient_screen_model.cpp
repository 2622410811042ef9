/*
 * Presents one cloud transfer, found by its code, to the recipient screen. It turns the state of a
 * RecipientSession into texts, flags and translation keys, and passes the user's actions on to
 * that session. The session is created in componentComplete() from a process-wide services source
 * and hooks, so both must be installed before the screen is completed. From then on the session's
 * signals are re-emitted as the model's own. The clipboard part separately remembers the last
 * transfer code copied in the app, for the whole process.
 */
#include "app/cloud/recipient_screen_model.h"

#include "core/cloud/cloud_receive.h"
#include "core/cloud/download_service.h"
#include "core/i18n/translator_manager.h"

#include <cmath>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLocale>
#include <QNetworkInformation>
#include <QUrl>

namespace lumaro {

namespace {

// Shared by all models in the process. Most hooks are copied when a screen completes, so a later
// change misses screens already running; the open hook is read at each use.
RecipientScreenHooks g_hooks;
std::function<std::optional<RecipientScreenServices>()> g_services;

using cloud_receive::flag;
using cloud_receive::text;

// Two is a minimum width: 7 becomes "07", while 123 stays "123".
QString twoDigits(qint64 n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

PlatformMobileDataConnectivity::PlatformMobileDataConnectivity(QObject* parent)
    : MobileDataConnectivity(parent) {
    // The backend is process-wide, so it is loaded only if nobody has done so yet. Loading can
    // fail, which leaves instance() null; then no signal is connected and mobileDataOnly() answers
    // false.
    if (!QNetworkInformation::instance())
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::TransportMedium);
    if (auto* info = QNetworkInformation::instance()) {
        connect(info, &QNetworkInformation::transportMediumChanged, this, &MobileDataConnectivity::changed);
        connect(info, &QNetworkInformation::reachabilityChanged, this, &MobileDataConnectivity::changed);
    }
}

// An unknown medium, a missing backend or one that cannot report the medium counts as not mobile,
// so only a positively reported cellular link gives true.
bool PlatformMobileDataConnectivity::mobileDataOnly() {
    auto* info = QNetworkInformation::instance();
    return info && info->supports(QNetworkInformation::Feature::TransportMedium) &&
           info->transportMedium() == QNetworkInformation::TransportMedium::Cellular;
}

// Keeps a function, not the services themselves, so each screen gets those current at the time it
// completes.
void RecipientScreenModel::setServices(std::function<std::optional<RecipientScreenServices>()> source) {
    g_services = std::move(source);
}

void RecipientScreenModel::setHooks(RecipientScreenHooks hooks) {
    g_hooks = std::move(hooks);
}

RecipientScreenModel::RecipientScreenModel(QObject* parent) : QObject(parent) {
    m_copiedTimer.setSingleShot(true);
    m_copiedTimer.setInterval(2000);
    connect(&m_copiedTimer, &QTimer::timeout, this, [this] {
        m_codeCopied = false;
        Q_EMIT changed();
    });
}

RecipientScreenModel::~RecipientScreenModel() = default;

// Before componentComplete() there is no session; the code is then merely stored and opened there.
// Setting the same code again does nothing, so it does not restart a running session.
void RecipientScreenModel::setCode(const QString& code) {
    if (code == m_code) return;
    m_code = code;
    // Another code on the same screen: its session starts over for it.
    if (m_session) m_session->open(m_code);
    Q_EMIT changed();
    Q_EMIT ticked();
}

void RecipientScreenModel::componentComplete() {
    const auto services = g_services ? g_services() : std::nullopt;
    // Without services the model stays without a session and m_started stays false, so a later
    // call could still start it. Once started, a further call must not create a second session.
    if (!services || m_started) return;
    m_started = true;
    RecipientSessionServices s = *services;
    // The clock, the computer name and the reveal action are taken from the hooks, not from the
    // services source.
    s.now = g_hooks.now;
    s.computerName = g_hooks.computerName;
    s.reveal = g_hooks.reveal;
    m_session = new RecipientSession(std::move(s), this);
    // Connected before open(), so whatever the session emits while opening already reaches the
    // view.
    connect(m_session, &RecipientSession::changed, this, &RecipientScreenModel::changed);
    connect(m_session, &RecipientSession::ticked, this, &RecipientScreenModel::ticked);
    connect(m_session, &RecipientSession::message, this, &RecipientScreenModel::message);
    connect(m_session, &RecipientSession::passwordRequested, this, &RecipientScreenModel::passwordRequested);
    connect(m_session, &RecipientSession::confettiRequested, this, &RecipientScreenModel::confettiRequested);
    m_session->open(m_code);
    m_connectivity =
        g_hooks.connectivity ? g_hooks.connectivity(this) : new PlatformMobileDataConnectivity(this);
    // The signal connected next reports changes only, so the starting value is handed over here.
    m_session->setMobileDataOnly(m_connectivity->mobileDataOnly());
    connect(m_connectivity, &MobileDataConnectivity::changed, this,
            &RecipientScreenModel::_refreshConnectivity);
    // Bindings evaluated before the session existed have to be read again.
    Q_EMIT changed();
}

void RecipientScreenModel::_refreshConnectivity() {
    if (m_session) m_session->setMobileDataOnly(m_connectivity->mobileDataOnly());
}

// The order sets the priority: loading hides an error, and an error hides a schedule. A session
// that is loading while it still holds an old error therefore shows "loading".
QString RecipientScreenModel::view() const {
    if (_s().loading()) return QStringLiteral("loading");
    if (!_s().error().isEmpty()) return QStringLiteral("error");
    if (_s().scheduled()) return QStringLiteral("scheduled");
    return QStringLiteral("normal");
}

// Looks for words in the reason, ignoring case, and the first match wins: a text with both
// "expired" and "cancelled" gives "expired". Text that matches nothing ends as "notFound".
QString RecipientScreenModel::errorKindOf(const QString& reason) {
    const QString r = reason.toLower();
    if (r.contains(QLatin1String("expired"))) return QStringLiteral("expired");
    // The reason of a burned transfer says "downloaded and deleted" rather than the word itself.
    if (r.contains(QLatin1String("burned")) || r.contains(QLatin1String("downloaded and deleted")))
        return QStringLiteral("burned");
    if (r.contains(QLatin1String("cancelled"))) return QStringLiteral("cancelled");
    return QStringLiteral("notFound");
}

// Returns translation keys, not translated texts, along with an icon name and a tone. The last
// branch serves "notFound" and also any kind it does not know, so the view always gets a full set.
QVariantMap RecipientScreenModel::errorLooksOf(const QString& kind) {
    struct Looks {
        const char *icon, *tone, *status, *title, *text;
    };
    const Looks looks =
        kind == QLatin1String("expired")
            ? Looks{"timer_off", "neutral", "cloudExpired", "cloudExpiredTitle", "cloudExpiredText"}
        : kind == QLatin1String("burned") ? Looks{"local_fire_department", "danger", "cloudBurnedStatus",
                                                  "cloudBurnedTitle", "cloudBurnedText"}
        : kind == QLatin1String("cancelled")
            ? Looks{"cancel", "amber", "cloudCancelledStatus", "cloudCancelledTitle", "cloudCancelledText"}
            : Looks{"search_off", "neutral", "cloudNotFoundStatus", "cloudNotFoundTitle",
                    "cloudNotFoundText"};
    return {{QStringLiteral("icon"), QString::fromLatin1(looks.icon)},
            {QStringLiteral("tone"), QString::fromLatin1(looks.tone)},
            {QStringLiteral("statusKey"), QString::fromLatin1(looks.status)},
            {QStringLiteral("titleKey"), QString::fromLatin1(looks.title)},
            {QStringLiteral("textKey"), QString::fromLatin1(looks.text)}};
}

// The empty check is needed because errorKindOf() would turn an empty reason into "notFound".
QString RecipientScreenModel::errorKind() const {
    return _s().error().isEmpty() ? QString() : errorKindOf(_s().error());
}

bool RecipientScreenModel::hasTransfer() const {
    return _s().transfer().is_object();
}

QString RecipientScreenModel::fileName() const {
    return text(_s().transfer(), "fileName");
}

// Takes what follows the last dot: "archive.tar.GZ" gives "gz", ".profile" gives "profile". A name
// without a dot, or ending in one, gives an empty string.
QString RecipientScreenModel::fileExtension() const {
    const QString name = fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1).toLower();
}

QString RecipientScreenModel::sizeText() const {
    return RecipientSession::sizeTextOf(_s().transfer());
}

QString RecipientScreenModel::typeText() const {
    return RecipientSession::typeTextOf(_s().transfer());
}

bool RecipientScreenModel::burn() const {
    return flag(_s().transfer(), "burnAfterDownload");
}

bool RecipientScreenModel::locked() const {
    return flag(_s().transfer(), "hasPassword");
}

bool RecipientScreenModel::encrypted() const {
    return flag(_s().transfer(), "isEncrypted");
}

QString RecipientScreenModel::senderName() const {
    return text(_s().transfer(), "senderName").trimmed();
}

// No value means the expiry is unknown; zero or less means it has passed. 93784 seconds give "1d
// 02:03:04" and 3725 give "01:02:05", as the day part is left out when it is zero.
QString RecipientScreenModel::expiryCountdownText(std::optional<qint64> secondsLeft) {
    if (!secondsLeft) return qtTrId("cloudUnknown");
    if (*secondsLeft <= 0) return qtTrId("cloudExpired");
    const qint64 s = *secondsLeft;
    const qint64 days = s / 86400;
    const QString hms = twoDigits(s % 86400 / 3600) + QLatin1Char(':') + twoDigits(s % 3600 / 60) +
                        QLatin1Char(':') + twoDigits(s % 60);
    return days > 0 ? QString::number(days) + QStringLiteral("d ") + hms : hms;
}

QString RecipientScreenModel::expiryText() const {
    return expiryCountdownText(_s().secondsToExpiry());
}

// Uses the same limit as the countdown text, so flag and text switch together at zero. An unknown
// expiry does not count as expired.
bool RecipientScreenModel::expired() const {
    const auto left = _s().secondsToExpiry();
    return left && *left <= 0;
}

// Shows the three largest units, or two below an hour: 93784 gives "1d 2h 3m", 7384 gives "2h 3m
// 4s" and 184 gives "3m 4s". Zero still reads "0m 0s"; the text for an open transfer starts at
// negative values.
QString RecipientScreenModel::unlockCountdownText(qint64 s) {
    if (s < 0) return qtTrId("cloudAvailableNow");
    const qint64 d = s / 86400, h = s % 86400 / 3600, m = s % 3600 / 60, sec = s % 60;
    if (d > 0) return QStringLiteral("%1d %2h %3m").arg(d).arg(h).arg(m);
    if (h > 0) return QStringLiteral("%1h %2m %3s").arg(h).arg(m).arg(sec);
    return QStringLiteral("%1m %2s").arg(m).arg(sec);
}

QString RecipientScreenModel::unlockCountdownText() const {
    return unlockCountdownText(_s().secondsToUnlock());
}

QString RecipientScreenModel::unlockTimeText() const {
    const auto unlockTime = _s().unlockTime();
    if (!unlockTime) return {};
    // Month and AM/PM names in the app's language, not the system's.
    const QString code = TranslatorManager::instance().localeCode();
    // An empty code falls back to the default locale. The "a" in the format below switches "h" to
    // the 12-hour clock, so 15:05 shows as 3:05 with its day-half marker.
    const QLocale locale = code.isEmpty() ? QLocale() : QLocale(code);
    return locale.toString(unlockTime->toLocalTime(), QStringLiteral("h:mm a · MMM d"));
}

bool RecipientScreenModel::downloading() const {
    return _s().downloading();
}

// Limited to 0 through 1, so percent() stays within 0 to 100 even if the reported progress
// overshoots. Without a download it is 0.
double RecipientScreenModel::progress() const {
    return _s().download() ? std::clamp(_s().download()->state().progress, 0.0, 1.0) : 0.0;
}

// Cuts off instead of rounding: 0.999 gives 99, so 100 appears only at full progress.
int RecipientScreenModel::percent() const {
    return int(progress() * 100);
}

QString RecipientScreenModel::bytesText() const {
    if (!_s().download()) return {};
    const DownloadState& s = _s().download()->state();
    const QString received = cloud_receive::sizeText(s.receivedBytes);
    // A total of zero or less means the size is not known; then only the received amount is shown.
    return s.totalBytes > 0 ? received + QStringLiteral(" / ") + cloud_receive::sizeText(s.totalBytes)
                            : received;
}

// Units are binary, with 1048576 bytes to the MB: 1572864 gives "1.5 MB/s" and 51200 gives "50
// KB/s". Zero or negative speed shows a dash.
QString RecipientScreenModel::speedText(double bps) {
    if (bps <= 0) return QStringLiteral("–");
    if (bps >= 1048576) return QStringLiteral("%1 MB/s").arg(bps / 1048576, 0, 'f', 1);
    return QStringLiteral("%1 KB/s").arg(bps / 1024, 0, 'f', 0);
}

QString RecipientScreenModel::speedText() const {
    return speedText(_s().download() ? _s().download()->state().speed : 0);
}

// Without a speed or a total there is nothing to divide, hence the dash. Receiving more than the
// total counts as nothing left and gives "0s". Minutes round up: 10000000 bytes left at 100000 per
// second are 100 seconds, shown as "2m". From an hour on they round down, so 3700 seconds give "1h
// 1m".
QString RecipientScreenModel::etaText(qint64 received, qint64 total, double bps) {
    if (bps <= 0 || total <= 0) return QStringLiteral("–");
    const qint64 seconds = std::llround(double(std::max<qint64>(0, total - received)) / bps);
    if (seconds < 60) return QString::number(seconds) + QLatin1Char('s');
    if (seconds < 3600) return QString::number((seconds + 59) / 60) + QLatin1Char('m');
    return QStringLiteral("%1h %2m").arg(seconds / 3600).arg(seconds % 3600 / 60);
}

QString RecipientScreenModel::etaText() const {
    if (!_s().download()) return QStringLiteral("–");
    const DownloadState& s = _s().download()->state();
    return etaText(s.receivedBytes, s.totalBytes, s.speed);
}

// Keeps the progress line from having an empty name while the transfer has none.
QString RecipientScreenModel::progressName() const {
    const QString name = fileName();
    return name.isEmpty() ? QStringLiteral("file") : name;
}

QString RecipientScreenModel::savedPath() const {
    return _s().download() ? _s().download()->state().savedPathText() : QString();
}

// Like the other actions below that go to the session, this is ignored while no session exists.
void RecipientScreenModel::retry() {
    if (m_session) m_session->retry();
}

void RecipientScreenModel::startDownload() {
    if (m_session) m_session->startDownload();
}

void RecipientScreenModel::submitPassword(const QString& password) {
    if (m_session) m_session->submitPassword(password);
}

void RecipientScreenModel::cancelPassword() {}

void RecipientScreenModel::openSavedFile() {
    const QString path = savedPath();
    if (path.isEmpty()) return;
    // The hook gets the plain path. The desktop call needs a file URL, since the drive letter of a
    // bare Windows path would be read as a URL scheme.
    if (g_hooks.open)
        g_hooks.open(path);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void RecipientScreenModel::resetDownload() {
    if (m_session) m_session->resetDownload();
}

void RecipientScreenModel::waitForWifi() {
    if (m_session) m_session->waitForWifi();
}

void RecipientScreenModel::cancelWaiting() {
    if (m_session) m_session->cancelWaiting();
}

void RecipientScreenModel::chooseFolder(const QString& folder) {
    QString path = folder;
    const QUrl url(folder);
    if (url.isLocalFile()) path = url.toLocalFile();
    if (m_session) m_session->chooseFolder(path);
}

void RecipientScreenModel::copyCode() {
    if (auto* clipboard = QGuiApplication::clipboard()) clipboard->setText(m_code);
    ClipboardBannerSession::instance()->notifyTransferCodeCopied(m_code);
    m_codeCopied = true;
    // Starting a running timer restarts it, so a second copy keeps the mark for a full two seconds
    // more.
    m_copiedTimer.start();
    Q_EMIT changed();
}

void RecipientScreenModel::toggleNotifyMe() {
    if (m_session) m_session->toggleNotifyMe();
}

ClipboardBannerSession* ClipboardBannerSession::instance() {
    // Parented to the application object, which should exist before the first call; otherwise the
    // session has no parent to delete it.
    static ClipboardBannerSession* session = new ClipboardBannerSession(QCoreApplication::instance());
    return session;
}

ClipboardBannerSession* ClipboardBannerSession::create(QQmlEngine*, QJSEngine*) {
    auto* s = instance();
    // C++ code uses the same object through instance(), so the QML engine must not delete it.
    QQmlEngine::setObjectOwnership(s, QQmlEngine::CppOwnership);
    return s;
}

// Codes are compared trimmed and in upper case, so " ab12 " and "AB12" are the same and the second
// emits nothing. An empty code is ignored and the remembered one stays.
void ClipboardBannerSession::notifyTransferCodeCopied(const QString& code) {
    const QString c = code.trimmed().toUpper();
    if (c.isEmpty() || c == m_code) return;
    m_code = c;
    Q_EMIT copiedTransferCodeChanged();
}

} // namespace lumaro
