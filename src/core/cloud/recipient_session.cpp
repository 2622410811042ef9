/*
 * Takes one cloud transfer from its code to a saved file. open() clears the state and calls
 * fetch(), whose answer reaches onLookup(); a one-second ticker then counts down to the unlock
 * time, when it fetches again, or to the expiry. startDownload() passes the Wi-Fi and password
 * checks before download() hands the work to a CloudReceiveJob, whose signals come back to
 * onProgress() and onFinished(). Progress is kept in the DownloadNotifier given to the session,
 * and listeners learn of changes through signals.
 */
#include "core/cloud/recipient_session.h"

#include "core/cloud/api_service.h"
#include "core/cloud/cloud_receive.h"
#include "core/cloud/download_service.h"
#include "core/cloud/file_save_service.h"
#include "core/history/history_notifier.h"
#include "core/notify/notification_service.h"
#include "core/platform/platform.h"
#include "core/settings/preference_keys.h"
#include "core/storage/preference_store.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QSysInfo>

namespace lumaro {

namespace {

// Reminders of scheduled transfers by code. They outlive the screen but not the process: the
// stored key only records that one was asked for.
QHash<QString, QTimer*> g_reminders;

void scheduleReminder(const QString& code, qint64 ms, PreferenceStore* store) {
    // Keeps one timer per code: a second request replaces the first. For an unknown code take()
    // gives null, and deleting null does nothing.
    delete g_reminders.take(code);
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setSingleShot(true);
    // The timer is its own context, so deleting it also drops this callback. The store is held as
    // a plain pointer and must still exist when the timer fires.
    QObject::connect(timer, &QTimer::timeout, timer, [code, store, timer] {
        // Taken out of the map before the deferred deletion, so that a later take() cannot delete
        // the same timer again.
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

} // namespace

RecipientSession::RecipientSession(RecipientSessionServices services, QObject* parent)
    : QObject(parent), m_s(std::move(services)) {
    m_ticker.setInterval(1000);
    connect(&m_ticker, &QTimer::timeout, this, &RecipientSession::tick);
    if (m_s.download)
        connect(m_s.download, &DownloadNotifier::stateChanged, this, &RecipientSession::changed);
}

RecipientSession::~RecipientSession() = default;

void RecipientSession::open(const QString& code) {
    m_code = code;
    // Stops the countdown of the previous code, which would otherwise go on ticking during the new
    // lookup. The chosen folder and the mobile-data flag are not reset and carry over to the new
    // code.
    m_ticker.stop();
    m_loading = true;
    m_retrying = m_done = m_scheduled = m_waitingForWifi = false;
    m_error.clear();
    m_transfer = CloudJson();
    m_unlockTime.reset();
    m_notifyMe = m_s.store && m_s.store->getBool(prefs::notifyMeKey(m_code)).value_or(false);
    Q_EMIT changed();
    fetch();
}

// Without a store the preference's own fallback answers, so callers need no check.
bool RecipientSession::pref(const Preference<bool>& preference) const {
    return m_s.store ? preference.read(*m_s.store) : preference.fallback;
}

// The countdowns to unlock and expiry take their time from here, so a supplied clock moves them
// together; history entries use the system clock.
QDateTime RecipientSession::now() const {
    return m_s.now ? m_s.now() : QDateTime::currentDateTimeUtc();
}

void RecipientSession::setMobileDataOnly(bool mobileOnly) {
    if (mobileOnly == m_mobileDataOnly) return;
    m_mobileDataOnly = mobileOnly;
    Q_EMIT changed();
    // Leaving mobile data starts the download that was on hold. The flag is cleared first, because
    // startDownload() sets it again if it still has to wait.
    if (m_waitingForWifi && !m_mobileDataOnly) {
        m_waitingForWifi = false;
        Q_EMIT changed();
        startDownload();
    }
}

void RecipientSession::fetch() {
    if (!m_s.api) return;
    // Numbers the requests so that only the newest answer counts: with 3 and 4 under way, the
    // answer to 3 is dropped, even if it comes last. The QPointer covers a session destroyed in
    // the meantime.
    const int generation = ++m_fetchGeneration;
    QPointer<RecipientSession> self(this);
    m_s.api->getTransfer(m_code, [self, generation](CloudResult result) {
        if (self && generation == self->m_fetchGeneration) self->onLookup(result);
    });
}

void RecipientSession::onLookup(const CloudResult& result) {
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
        // Without a readable expiry time there is nothing to count down, so the ticker stays off.
        if (cloud_receive::parseTime(cloud_receive::text(m_transfer, "expiresAt"))) m_ticker.start();
        break;
    case TransferLookup::Kind::error:
        m_error = lookup.error;
        m_scheduled = false;
        // An error may still bring transfer data; when it does not, what was known before is kept.
        if (!lookup.transfer.is_null()) m_transfer = lookup.transfer;
        if (lookup.network) Q_EMIT message(lookup.error, 4000);
        break;
    }
    Q_EMIT changed();
    Q_EMIT ticked();
}

void RecipientSession::tick() {
    if (m_scheduled) {
        if (secondsToUnlock() <= 0) {
            // The lookup is repeated instead of assuming that the transfer is open. If the service
            // still answers "scheduled", onLookup() starts the countdown anew.
            m_ticker.stop();
            m_scheduled = false;
            m_loading = true;
            Q_EMIT changed();
            fetch();
        }
    } else if (const auto left = secondsToExpiry(); !left || *left <= 0) {
        // The expiry is reached or unknown. The signal below still goes out once more, so
        // listeners can show the final state.
        m_ticker.stop();
    }
    Q_EMIT ticked();
}

qint64 RecipientSession::secondsToUnlock() const {
    if (!m_unlockTime) return 0;
    const qint64 ms = now().msecsTo(*m_unlockTime);
    // Rounds up before the unlock time: 1 ms left gives 1 and 1001 ms give 2, so tick() does not
    // see 0 during the last second and ask too early. Past times round away from zero, so -1500 ms
    // give -2.
    return ms <= 0 ? ms / 1000 - (ms % 1000 ? 1 : 0) : (ms + 999) / 1000;
}

std::optional<qint64> RecipientSession::secondsToExpiry() const {
    const auto at = cloud_receive::parseTime(cloud_receive::text(m_transfer, "expiresAt"));
    if (!at) return std::nullopt;
    // Never negative: 0 stands for an expiry that has passed or is less than a second away,
    // nullopt for none known.
    return std::max<qint64>(0, now().secsTo(*at));
}

QString RecipientSession::sizeTextOf(const CloudJson& transfer) {
    return cloud_receive::sizeText(cloud_receive::transferSize(transfer));
}

// "image/png" gives "PNG" and "pdf" gives "PDF"; an empty type or one ending in the slash, such as
// "image/", gives "FILE".
QString RecipientSession::typeTextOf(const CloudJson& transfer) {
    const QString type = cloud_receive::text(transfer, "fileType");
    if (type.isEmpty()) return QStringLiteral("FILE");
    const qsizetype slash = type.indexOf(QLatin1Char('/'));
    const QString part = slash < 0 ? type : type.mid(slash + 1);
    return part.isEmpty() ? QStringLiteral("FILE") : part.toUpper();
}

bool RecipientSession::downloading() const {
    return m_s.download && m_s.download->state().isActive && !m_done;
}

void RecipientSession::retry() {
    // onLookup() clears the flag, so repeated calls send nothing until the answer is in.
    if (m_retrying) return;
    m_retrying = true;
    Q_EMIT changed();
    fetch();
}

void RecipientSession::startDownload() {
    if (!m_s.api || downloading()) return;
    // Comes before the password question, so that nobody is asked for a password while the
    // download has to wait. setMobileDataOnly() calls this method again later, and the question
    // follows then.
    if (pref(prefs::waitForWifi) && m_mobileDataOnly) {
        m_waitingForWifi = true;
        Q_EMIT changed();
        return;
    }
    if (cloud_receive::isPasswordProtected(m_transfer)) {
        Q_EMIT passwordRequested();
        return;
    }
    download({});
}

void RecipientSession::submitPassword(const QString& password) {
    const QString p = password.trimmed();
    if (p.isEmpty()) return;
    download(p);
}

void RecipientSession::download(const QString& password) {
    // Checked here as well, because submitPassword() arrives without passing through
    // startDownload().
    if (downloading()) return;
    CloudReceiveOptions options;
    options.code = m_code;
    options.transfer = m_transfer;
    options.password = password;
    options.autoExtract = pref(prefs::autoExtract);
    const QString computer = m_s.computerName ? m_s.computerName() : QSysInfo::machineHostName();
    options.deviceName = cloud_receive::downloadDeviceName(computer, prefs::deviceName.read(*m_s.store));
    options.folder = m_chosenFolder.trimmed().isEmpty()
                         ? FileSaveService(*m_s.store).getDefaultSaveDirectory()
                         : m_chosenFolder;
    // Clears the clock and speed of an earlier run, so that this one is measured from its own
    // first report.
    m_downloadStart.reset();
    m_speed = 0;
    m_s.download->start();

    // The job outlives the session: leaving does not stop a download, its result is then ignored.
    auto* job = new CloudReceiveJob(*m_s.api, *m_s.downloads, options, QCoreApplication::instance());
    m_job = job;
    connect(job, &CloudReceiveJob::progress, this, &RecipientSession::onProgress);
    connect(job, &CloudReceiveJob::finished, this, &RecipientSession::onFinished);
    // Bound to the job and not to the session, so that a job which outlives the session is still
    // deleted when it finishes.
    connect(job, &CloudReceiveJob::finished, job, &QObject::deleteLater);
    // Started only after the connections are made, so that no signal is missed, even one sent
    // during this call.
    job->start();
    Q_EMIT changed();
}

void RecipientSession::onProgress(double fraction, qint64 received, qint64 total) {
    // The clock starts with the first report, which keeps the time spent on connecting out of the
    // speed.
    if (!m_downloadStart) {
        m_downloadStart.emplace();
        m_downloadStart->start();
    }
    const qint64 elapsed = m_downloadStart->elapsed();
    // Very short times would give wild figures, so the speed stays 0 for the first half second.
    // After that, 3,000,000 bytes in 1500 ms give 2,000,000 bytes per second.
    if (elapsed > 500) m_speed = double(received) / (double(elapsed) / 1000.0);
    m_s.download->updateProgress(received, total, fraction, m_speed);
}

void RecipientSession::onFinished(const CloudReceiveResult& result) {
    if (!result.ok) {
        // Failed and cancelled jobs both reset the notifier, but only a failure sends a message;
        // neither reaches the history or sets m_done.
        m_s.download->reset();
        if (!result.cancelled) Q_EMIT message(result.message, 4000);
        Q_EMIT changed();
        return;
    }
    m_s.download->complete(result.path);
    onDownloadComplete(result.path, result.label);
}

void RecipientSession::onDownloadComplete(const QString& path, const QString& label) {
    if (!pref(prefs::hideHistory) && m_s.history) {
        TransferItem item;
        item.id = QString::number(QDateTime::currentMSecsSinceEpoch());
        item.fileName = label;
        item.fileSize = sizeTextOf(m_transfer);
        item.fileType = typeTextOf(m_transfer);
        item.transferCode = m_code;
        item.mode = TransferItem::Mode::cloud;
        item.status = TransferItem::Status::received;
        item.timestamp = QDateTime::currentDateTime();
        m_s.history->addTransfer(item);
    }
    // Must be set before the signal: it makes downloading() false whatever the notifier's state
    // says, and listeners may ask at once.
    m_done = true;
    Q_EMIT changed();
    if (pref(prefs::openOnComplete)) {
        // A supplied reveal gets the path itself. Otherwise a folder is opened directly and a file
        // through its parent, so "/d/a.zip" opens "/d".
        if (m_s.reveal)
            m_s.reveal(path);
        else
            platform::openFolder(QFileInfo(path).isDir() ? path : QFileInfo(path).absolutePath());
    }
    if (pref(prefs::confettiOnComplete)) Q_EMIT confettiRequested();
}

void RecipientSession::resetDownload() {
    if (m_s.download) m_s.download->reset();
}

void RecipientSession::waitForWifi() {
    m_waitingForWifi = true;
    Q_EMIT changed();
}

// After this a change of network no longer starts the download by itself.
void RecipientSession::cancelWaiting() {
    m_waitingForWifi = false;
    Q_EMIT changed();
}

void RecipientSession::chooseFolder(const QString& path) {
    // A blank path leaves the earlier choice in place.
    if (path.trimmed().isEmpty()) return;
    m_chosenFolder = path;
    Q_EMIT changed();
}

void RecipientSession::toggleNotifyMe() {
    if (!m_unlockTime || !m_s.store) return;
    const QString key = prefs::notifyMeKey(m_code);
    if (m_notifyMe) {
        m_notifyMe = false;
        // Deleting the timer cancels the reminder; for a code without one this does nothing.
        delete g_reminders.take(m_code);
        m_s.store->setBool(key, false);
        Q_EMIT changed();
        Q_EMIT message(qtTrId("cloudNotifyDisabled"), 3000);
        return;
    }
    const qint64 ms = now().msecsTo(*m_unlockTime);
    // Once the unlock time has passed there is nothing to remind of, so the flag and the stored
    // key stay as they are.
    if (ms <= 0) return;
    m_notifyMe = true;
    m_s.store->setBool(key, true);
    Q_EMIT changed();
    Q_EMIT message(qtTrId("cloudNotifyKeepOpen"), 4000);
    scheduleReminder(m_code, ms, m_s.store);
    QPointer<RecipientSession> self(this);
    // The follow-up is left out if the reminder was switched off, or the session destroyed, in the
    // meantime.
    QTimer::singleShot(4000, this, [self] {
        if (self && self->m_notifyMe) Q_EMIT self->message(qtTrId("cloudNotifyWhenAvailable"), 3000);
    });
}

} // namespace lumaro
