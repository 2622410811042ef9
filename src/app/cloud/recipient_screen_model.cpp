#include "app/cloud/recipient_screen_model.h"

#include "core/cloud/api_service.h"
#include "core/cloud/cloud_receive.h"
#include "core/cloud/download_service.h"
#include "core/cloud/file_save_service.h"
#include "core/history/history_notifier.h"
#include "core/i18n/translator_manager.h"
#include "core/notify/notification_service.h"
#include "core/platform/platform.h"
#include "core/settings/preference_keys.h"
#include "core/storage/preference_store.h"

#include <cmath>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QNetworkInformation>
#include <QSysInfo>
#include <QUrl>

namespace lumaro {

namespace {

RecipientScreenHooks g_hooks;
std::function<std::optional<RecipientScreenServices>()> g_services;

// Reminders of scheduled transfers by code. They outlive the screen but not the process: the
// stored key only records that one was asked for.
QHash<QString, QTimer*> g_reminders;

void _scheduleReminder(const QString& code, qint64 ms, PreferenceStore* store) {
    delete g_reminders.take(code);
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, timer, [code, store, timer] {
        g_reminders.remove(code);
        timer->deleteLater();
        NotificationService::instance().showNotification(
            QStringLiteral("File Ready — ") + code,
            QStringLiteral("Your scheduled transfer is now available to download."),
            NotificationType::fileReceived);
        store->remove(prefs::notifyMeKey(code));
    });
    g_reminders.insert(code, timer);
    timer->start(int(std::min<qint64>(ms, std::numeric_limits<int>::max())));
}

using cloud_receive::flag;
using cloud_receive::parseTime;
using cloud_receive::text;

QString twoDigits(qint64 n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

PlatformMobileDataConnectivity::PlatformMobileDataConnectivity(QObject* parent)
    : MobileDataConnectivity(parent) {
    if (!QNetworkInformation::instance())
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::TransportMedium);
    if (auto* info = QNetworkInformation::instance()) {
        connect(info, &QNetworkInformation::transportMediumChanged, this, &MobileDataConnectivity::changed);
        connect(info, &QNetworkInformation::reachabilityChanged, this, &MobileDataConnectivity::changed);
    }
}

bool PlatformMobileDataConnectivity::mobileDataOnly() {
    auto* info = QNetworkInformation::instance();
    return info && info->supports(QNetworkInformation::Feature::TransportMedium) &&
           info->transportMedium() == QNetworkInformation::TransportMedium::Cellular;
}

void RecipientScreenModel::setServices(std::function<std::optional<RecipientScreenServices>()> source) {
    g_services = std::move(source);
}

void RecipientScreenModel::setHooks(RecipientScreenHooks hooks) {
    g_hooks = std::move(hooks);
}

RecipientScreenModel::RecipientScreenModel(QObject* parent) : QObject(parent) {
    m_ticker.setInterval(1000);
    connect(&m_ticker, &QTimer::timeout, this, &RecipientScreenModel::_tick);
    m_copiedTimer.setSingleShot(true);
    m_copiedTimer.setInterval(2000);
    connect(&m_copiedTimer, &QTimer::timeout, this, [this] {
        m_codeCopied = false;
        Q_EMIT changed();
    });
}

RecipientScreenModel::~RecipientScreenModel() = default;

void RecipientScreenModel::setCode(const QString& code) {
    if (code == m_code) return;
    m_code = code;
    if (m_started) {
        // Another code on the same screen: start over for it.
        m_ticker.stop();
        m_loading = true;
        m_retrying = m_done = m_scheduled = m_waitingForWifi = false;
        m_error.clear();
        m_transfer = CloudJson();
        m_unlockTime.reset();
        m_notifyMe = m_store->getBool(prefs::notifyMeKey(m_code)).value_or(false);
        _fetch();
    }
    Q_EMIT changed();
    Q_EMIT ticked();
}

// Read when needed rather than from the holders, which keep their values from start-up.
bool RecipientScreenModel::_pref(const Preference<bool>& preference) const {
    return m_store ? preference.read(*m_store) : preference.fallback;
}

QDateTime RecipientScreenModel::_now() const {
    return g_hooks.now ? g_hooks.now() : QDateTime::currentDateTimeUtc();
}

void RecipientScreenModel::componentComplete() {
    const auto services = g_services ? g_services() : std::nullopt;
    if (!services || m_started) return;
    m_started = true;
    m_api = services->api;
    m_downloads = services->downloads;
    m_download = services->download;
    m_store = services->store;
    m_history = services->history;
    connect(m_download, &DownloadNotifier::stateChanged, this, &RecipientScreenModel::changed);

    m_notifyMe = m_store->getBool(prefs::notifyMeKey(m_code)).value_or(false);
    _fetch();
    m_connectivity =
        g_hooks.connectivity ? g_hooks.connectivity(this) : new PlatformMobileDataConnectivity(this);
    m_mobileDataOnly = m_connectivity->mobileDataOnly();
    connect(m_connectivity, &MobileDataConnectivity::changed, this,
            &RecipientScreenModel::_refreshConnectivity);
    Q_EMIT changed();
}

void RecipientScreenModel::_refreshConnectivity() {
    const bool mobileOnly = m_connectivity->mobileDataOnly();
    if (mobileOnly == m_mobileDataOnly) return;
    m_mobileDataOnly = mobileOnly;
    Q_EMIT changed();
    if (m_waitingForWifi && !m_mobileDataOnly) {
        m_waitingForWifi = false;
        Q_EMIT changed();
        startDownload();
    }
}

void RecipientScreenModel::_fetch() {
    const int generation = ++m_fetchGeneration;
    QPointer<RecipientScreenModel> self(this);
    m_api->getTransfer(m_code, [self, generation](CloudResult result) {
        if (self && generation == self->m_fetchGeneration) self->_onLookup(result);
    });
}

void RecipientScreenModel::_onLookup(const CloudResult& result) {
    const TransferLookup lookup = cloud_receive::interpretTransferAnswer(result);
    m_loading = false;
    m_retrying = false;
    switch (lookup.kind) {
    case TransferLookup::Kind::scheduled:
        m_error.clear();
        m_scheduled = true;
        m_unlockTime = lookup.unlockTime;
        m_ticker.start();
        break;
    case TransferLookup::Kind::found:
        m_error.clear();
        m_scheduled = false;
        m_transfer = lookup.transfer;
        if (parseTime(text(m_transfer, "expiresAt"))) m_ticker.start();
        break;
    case TransferLookup::Kind::error:
        m_error = lookup.error;
        m_scheduled = false;
        if (!lookup.transfer.is_null()) m_transfer = lookup.transfer;
        if (lookup.network) Q_EMIT message(lookup.error, 4000);
        break;
    }
    Q_EMIT changed();
    Q_EMIT ticked();
}

void RecipientScreenModel::_tick() {
    if (m_scheduled) {
        if (_secondsToUnlock() <= 0) {
            m_ticker.stop();
            m_scheduled = false;
            m_loading = true;
            Q_EMIT changed();
            _fetch();
        }
    } else if (const auto left = _secondsToExpiry(); !left || *left <= 0) {
        m_ticker.stop();
    }
    Q_EMIT ticked();
}

qint64 RecipientScreenModel::_secondsToUnlock() const {
    if (!m_unlockTime) return 0;
    const qint64 ms = _now().msecsTo(*m_unlockTime);
    // Whole seconds, rounded up so "0m 0s" is never shown while still locked.
    return ms <= 0 ? ms / 1000 - (ms % 1000 ? 1 : 0) : (ms + 999) / 1000;
}

std::optional<qint64> RecipientScreenModel::_secondsToExpiry() const {
    const auto at = parseTime(text(m_transfer, "expiresAt"));
    if (!at) return std::nullopt;
    return std::max<qint64>(0, _now().secsTo(*at));
}

QString RecipientScreenModel::view() const {
    if (m_loading) return QStringLiteral("loading");
    if (!m_error.isEmpty()) return QStringLiteral("error");
    if (m_scheduled) return QStringLiteral("scheduled");
    return QStringLiteral("normal");
}

QString RecipientScreenModel::errorKindOf(const QString& reason) {
    const QString r = reason.toLower();
    if (r.contains(QLatin1String("expired"))) return QStringLiteral("expired");
    // The reason of a burned transfer says "downloaded and deleted" rather than the word itself.
    if (r.contains(QLatin1String("burned")) || r.contains(QLatin1String("downloaded and deleted")))
        return QStringLiteral("burned");
    if (r.contains(QLatin1String("cancelled"))) return QStringLiteral("cancelled");
    return QStringLiteral("notFound");
}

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

QString RecipientScreenModel::errorKind() const {
    return m_error.isEmpty() ? QString() : errorKindOf(m_error);
}

bool RecipientScreenModel::hasTransfer() const {
    return m_transfer.is_object();
}

QString RecipientScreenModel::fileName() const {
    return text(m_transfer, "fileName");
}

QString RecipientScreenModel::fileExtension() const {
    const QString name = fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1).toLower();
}

QString RecipientScreenModel::sizeText() const {
    return cloud_receive::sizeText(cloud_receive::transferSize(m_transfer));
}

QString RecipientScreenModel::typeText() const {
    const QString type = text(m_transfer, "fileType");
    if (type.isEmpty()) return QStringLiteral("FILE");
    const qsizetype slash = type.indexOf(QLatin1Char('/'));
    const QString part = slash < 0 ? type : type.mid(slash + 1);
    return part.isEmpty() ? QStringLiteral("FILE") : part.toUpper();
}

bool RecipientScreenModel::burn() const {
    return flag(m_transfer, "burnAfterDownload");
}

bool RecipientScreenModel::locked() const {
    return flag(m_transfer, "hasPassword");
}

bool RecipientScreenModel::encrypted() const {
    return flag(m_transfer, "isEncrypted");
}

QString RecipientScreenModel::senderName() const {
    return text(m_transfer, "senderName").trimmed();
}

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
    return expiryCountdownText(_secondsToExpiry());
}

bool RecipientScreenModel::expired() const {
    const auto left = _secondsToExpiry();
    return left && *left <= 0;
}

QString RecipientScreenModel::unlockCountdownText(qint64 s) {
    if (s < 0) return qtTrId("cloudAvailableNow");
    const qint64 d = s / 86400, h = s % 86400 / 3600, m = s % 3600 / 60, sec = s % 60;
    if (d > 0) return QStringLiteral("%1d %2h %3m").arg(d).arg(h).arg(m);
    if (h > 0) return QStringLiteral("%1h %2m %3s").arg(h).arg(m).arg(sec);
    return QStringLiteral("%1m %2s").arg(m).arg(sec);
}

QString RecipientScreenModel::unlockCountdownText() const {
    return unlockCountdownText(_secondsToUnlock());
}

QString RecipientScreenModel::unlockTimeText() const {
    if (!m_unlockTime) return {};
    // Month and AM/PM names in the app's language, not the system's.
    const QString code = TranslatorManager::instance().localeCode();
    const QLocale locale = code.isEmpty() ? QLocale() : QLocale(code);
    return locale.toString(m_unlockTime->toLocalTime(), QStringLiteral("h:mm a · MMM d"));
}

bool RecipientScreenModel::downloading() const {
    return m_download && m_download->state().isActive && !m_done;
}

double RecipientScreenModel::progress() const {
    return m_download ? std::clamp(m_download->state().progress, 0.0, 1.0) : 0.0;
}

int RecipientScreenModel::percent() const {
    return int(progress() * 100);
}

QString RecipientScreenModel::bytesText() const {
    if (!m_download) return {};
    const DownloadState& s = m_download->state();
    const QString received = cloud_receive::sizeText(s.receivedBytes);
    return s.totalBytes > 0 ? received + QStringLiteral(" / ") + cloud_receive::sizeText(s.totalBytes)
                            : received;
}

QString RecipientScreenModel::speedText(double bps) {
    if (bps <= 0) return QStringLiteral("–");
    if (bps >= 1048576) return QStringLiteral("%1 MB/s").arg(bps / 1048576, 0, 'f', 1);
    return QStringLiteral("%1 KB/s").arg(bps / 1024, 0, 'f', 0);
}

QString RecipientScreenModel::speedText() const {
    return speedText(m_download ? m_download->state().speed : 0);
}

QString RecipientScreenModel::etaText(qint64 received, qint64 total, double bps) {
    if (bps <= 0 || total <= 0) return QStringLiteral("–");
    const qint64 seconds = std::llround(double(std::max<qint64>(0, total - received)) / bps);
    if (seconds < 60) return QString::number(seconds) + QLatin1Char('s');
    if (seconds < 3600) return QString::number((seconds + 59) / 60) + QLatin1Char('m');
    return QStringLiteral("%1h %2m").arg(seconds / 3600).arg(seconds % 3600 / 60);
}

QString RecipientScreenModel::etaText() const {
    if (!m_download) return QStringLiteral("–");
    const DownloadState& s = m_download->state();
    return etaText(s.receivedBytes, s.totalBytes, s.speed);
}

QString RecipientScreenModel::progressName() const {
    const QString name = fileName();
    return name.isEmpty() ? QStringLiteral("file") : name;
}

QString RecipientScreenModel::savedPath() const {
    return m_download ? m_download->state().savedPathText() : QString();
}

void RecipientScreenModel::retry() {
    if (m_retrying) return;
    m_retrying = true;
    Q_EMIT changed();
    _fetch();
}

void RecipientScreenModel::startDownload() {
    if (!m_started || downloading()) return;
    if (_pref(prefs::waitForWifi) && m_mobileDataOnly) {
        m_waitingForWifi = true;
        Q_EMIT changed();
        return;
    }
    if (cloud_receive::isPasswordProtected(m_transfer)) {
        Q_EMIT passwordRequested();
        return;
    }
    _download({});
}

void RecipientScreenModel::submitPassword(const QString& password) {
    const QString p = password.trimmed();
    if (p.isEmpty()) return;
    _download(p);
}

void RecipientScreenModel::cancelPassword() {}

void RecipientScreenModel::_download(const QString& password) {
    if (downloading()) return;
    CloudReceiveOptions options;
    options.code = m_code;
    options.transfer = m_transfer;
    options.password = password;
    options.autoExtract = _pref(prefs::autoExtract);
    const QString computer = g_hooks.computerName ? g_hooks.computerName() : QSysInfo::machineHostName();
    options.deviceName = cloud_receive::downloadDeviceName(computer, prefs::deviceName.read(*m_store));
    options.folder = m_chosenFolder.trimmed().isEmpty() ? FileSaveService(*m_store).getDefaultSaveDirectory()
                                                        : m_chosenFolder;
    m_downloadStart.reset();
    m_speed = 0;
    m_download->start();

    // The job outlives the screen: leaving does not stop a download, its result is then ignored.
    auto* job = new CloudReceiveJob(*m_api, *m_downloads, options, QCoreApplication::instance());
    m_job = job;
    connect(job, &CloudReceiveJob::progress, this, &RecipientScreenModel::_onProgress);
    connect(job, &CloudReceiveJob::finished, this, &RecipientScreenModel::_onFinished);
    connect(job, &CloudReceiveJob::finished, job, &QObject::deleteLater);
    job->start();
    Q_EMIT changed();
}

void RecipientScreenModel::_onProgress(double fraction, qint64 received, qint64 total) {
    if (!m_downloadStart) {
        m_downloadStart.emplace();
        m_downloadStart->start();
    }
    const qint64 elapsed = m_downloadStart->elapsed();
    if (elapsed > 500) m_speed = double(received) / (double(elapsed) / 1000.0);
    m_download->updateProgress(received, total, fraction, m_speed);
}

void RecipientScreenModel::_onFinished(const CloudReceiveResult& result) {
    if (!result.ok) {
        m_download->reset();
        if (!result.cancelled) Q_EMIT message(result.message, 4000);
        Q_EMIT changed();
        return;
    }
    m_download->complete(result.path);
    _onDownloadComplete(result.path, result.label);
}

void RecipientScreenModel::_onDownloadComplete(const QString& path, const QString& label) {
    if (!_pref(prefs::hideHistory) && m_history) {
        TransferItem item;
        item.id = QString::number(QDateTime::currentMSecsSinceEpoch());
        item.fileName = label;
        item.fileSize = sizeText();
        item.fileType = typeText();
        item.transferCode = m_code;
        item.mode = TransferItem::Mode::cloud;
        item.status = TransferItem::Status::received;
        item.timestamp = QDateTime::currentDateTime();
        m_history->addTransfer(item);
    }
    m_done = true;
    Q_EMIT changed();
    if (_pref(prefs::openOnComplete)) {
        if (g_hooks.reveal)
            g_hooks.reveal(path);
        else
            platform::openFolder(QFileInfo(path).isDir() ? path : QFileInfo(path).absolutePath());
    }
    if (_pref(prefs::confettiOnComplete)) Q_EMIT confettiRequested();
}

void RecipientScreenModel::openSavedFile() {
    const QString path = savedPath();
    if (path.isEmpty()) return;
    if (g_hooks.open)
        g_hooks.open(path);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void RecipientScreenModel::resetDownload() {
    if (m_download) m_download->reset();
}

void RecipientScreenModel::waitForWifi() {
    m_waitingForWifi = true;
    Q_EMIT changed();
}

void RecipientScreenModel::cancelWaiting() {
    m_waitingForWifi = false;
    Q_EMIT changed();
}

void RecipientScreenModel::chooseFolder(const QString& folder) {
    QString path = folder;
    const QUrl url(folder);
    if (url.isLocalFile()) path = url.toLocalFile();
    if (path.trimmed().isEmpty()) return;
    m_chosenFolder = path;
    Q_EMIT changed();
}

void RecipientScreenModel::copyCode() {
    if (auto* clipboard = QGuiApplication::clipboard()) clipboard->setText(m_code);
    ClipboardBannerSession::instance()->notifyTransferCodeCopied(m_code);
    m_codeCopied = true;
    m_copiedTimer.start();
    Q_EMIT changed();
}

void RecipientScreenModel::toggleNotifyMe() {
    if (!m_unlockTime || !m_store) return;
    const QString key = prefs::notifyMeKey(m_code);
    if (m_notifyMe) {
        m_notifyMe = false;
        delete g_reminders.take(m_code);
        m_store->setBool(key, false);
        Q_EMIT changed();
        Q_EMIT message(qtTrId("cloudNotifyDisabled"), 3000);
        return;
    }
    const qint64 ms = _now().msecsTo(*m_unlockTime);
    if (ms <= 0) return;
    m_notifyMe = true;
    m_store->setBool(key, true);
    Q_EMIT changed();
    Q_EMIT message(qtTrId("cloudNotifyKeepOpen"), 4000);
    _scheduleReminder(m_code, ms, m_store);
    QPointer<RecipientScreenModel> self(this);
    QTimer::singleShot(4000, this, [self] {
        if (self && self->m_notifyMe) Q_EMIT self->message(qtTrId("cloudNotifyWhenAvailable"), 3000);
    });
}

ClipboardBannerSession* ClipboardBannerSession::instance() {
    static ClipboardBannerSession* session = new ClipboardBannerSession(QCoreApplication::instance());
    return session;
}

ClipboardBannerSession* ClipboardBannerSession::create(QQmlEngine*, QJSEngine*) {
    auto* s = instance();
    QQmlEngine::setObjectOwnership(s, QQmlEngine::CppOwnership);
    return s;
}

void ClipboardBannerSession::notifyTransferCodeCopied(const QString& code) {
    const QString c = code.trimmed().toUpper();
    if (c.isEmpty() || c == m_code) return;
    m_code = c;
    Q_EMIT copiedTransferCodeChanged();
}

} // namespace lumaro
