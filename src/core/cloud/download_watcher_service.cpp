/*
 * Keeps a stored list of sent transfers in step with what the cloud service says about them, and
 * turns the differences into notices. A timer, or the application's return to the foreground,
 * starts _poll, which leaves out entries that are too old and sends the remaining codes in one
 * request. _handleAnswer then compares each entry with its status, notifies, and writes the
 * shortened or updated list back; _onPollFailure slows the timer instead. An empty list stops the
 * timer and clears m_notifiedCodes, the in-memory record of expiry warnings already given, and a
 * later resume with entries starts it again.
 */
#include "core/cloud/download_watcher_service.h"

#include "core/cloud/api_service.h"
#include "core/cloud/wifi_connectivity.h"
#include "core/notify/notification_service.h"
#include "core/settings/preference_keys.h"
#include "core/storage/preference_store.h"
#include "core/util/report_error.h"

namespace lumaro {

namespace {

// The fallback stands in for a missing or non-string value only; a string that is present but
// empty is returned empty.
QString textOf(const CloudJson& object, const char* key, const QString& fallback = {}) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return fallback;
    return QString::fromStdString(it->get<std::string>());
}

// Tries the form with milliseconds first, then the one without. Missing and unreadable dates both
// give nullopt, so callers cannot tell them apart.
std::optional<QDateTime> dateOf(const CloudJson& object, const char* key) {
    const QString text = textOf(object, key);
    if (text.isEmpty()) return std::nullopt;
    QDateTime t = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!t.isValid()) t = QDateTime::fromString(text, Qt::ISODate);
    if (!t.isValid()) return std::nullopt;
    return t;
}

// A fractional number is cut, 2.7 to 2, and anything that is not a number counts as 0.
qint64 integerOf(const CloudJson& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number()) return 0;
    return it->is_number_integer() ? it->get<qint64>() : qint64(it->get<double>());
}

bool boolOf(const CloudJson& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_boolean() && it->get<bool>();
}

CloudClientOptions defaultFallback() {
    CloudClientOptions o = ApiService::defaultClientOptions();
    o.connectTimeoutMs = 10000;
    o.receiveTimeoutMs = 10000;
    return o;
}

} // namespace

// Fills the gaps in the options once, so later code can call isOnWifi without a check. The
// connectivity object is a child of the service and therefore lives as long as the function that
// uses it.
DownloadWatcherService::DownloadWatcherService(PreferenceStore& store, DownloadWatcherOptions options,
                                               QObject* parent)
    : QObject(parent), m_store(store), m_options(std::move(options)), m_intervalMs(m_options.intervalMs) {
    if (m_options.fallbackClient.baseUrl.isEmpty()) m_options.fallbackClient = defaultFallback();
    if (!m_options.isOnWifi) {
        auto* wifi = new WifiConnectivity(this);
        m_options.isOnWifi = [wifi] { return wifi->isOnWifi(); };
    }
}

DownloadWatcherService::~DownloadWatcherService() = default;

// Created at the first call and never deleted, so its destructor does not run during static
// destruction at exit.
DownloadWatcherService& DownloadWatcherService::instance() {
    static DownloadWatcherService* service = new DownloadWatcherService(PreferenceStore::instance());
    return *service;
}

QDateTime DownloadWatcherService::_now() const {
    return m_options.now ? m_options.now() : QDateTime::currentDateTime();
}

void DownloadWatcherService::_notify(const QString& title, const QString& body, AppNotification::Type type) {
    if (m_options.notify)
        m_options.notify(title, body, type);
    else
        NotificationService::instance().showNotification(title, body, type);
}

// Seconds are cut, not rounded: 5700 s are 95 minutes and give "1h 35m", while 59 s give "0 min".
// Whole hours appear from 60 minutes on.
QString DownloadWatcherService::remainingText(qint64 seconds) {
    const qint64 minutes = seconds / 60;
    if (minutes > 59) return QStringLiteral("%1h %2m").arg(minutes / 60).arg(minutes % 60);
    return QStringLiteral("%1 min").arg(minutes);
}

// A list never stored reads as empty, but damaged text throws, so callers need a try block;
// treating it as empty would stop the watching without a word.
CloudJson DownloadWatcherService::_readWatchList() const {
    const QString text = m_store.getString(QString::fromLatin1(kWatchListKey)).value_or(QStringLiteral("[]"));
    const QByteArray utf8 = text.toUtf8();
    CloudJson list = CloudJson::parse(utf8.constBegin(), utf8.constEnd()); // throws on bad text
    if (!list.is_array()) throw std::runtime_error("the watch list is not a JSON array");
    return list;
}

void DownloadWatcherService::_writeWatchList(const CloudJson& list) {
    m_store.setString(QString::fromLatin1(kWatchListKey), QString::fromStdString(list.dump()));
}

// Can run inside the timer's own timeout signal, through _poll, so the timer must not be deleted
// on the spot. Clearing the pointer makes a second call harmless.
void DownloadWatcherService::_stopTimer() {
    if (!m_timer) return;
    m_timer->stop();
    m_timer->deleteLater();
    m_timer = nullptr;
}

// The new period starts now and uses the current m_intervalMs, so a changed interval takes effect
// only through this call.
void DownloadWatcherService::_restartTimer() {
    _stopTimer();
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &DownloadWatcherService::_poll);
    m_timer->start(m_intervalMs);
}

void DownloadWatcherService::didChangeAppLifecycleState(AppLifecycleState state) {
    if (state != AppLifecycleState::resumed) return;
    // Queued, so the work runs from the event loop and not inside the caller's state change.
    QMetaObject::invokeMethod(
        this,
        [this] {
            try {
                if (_readWatchList().empty()) {
                    _stopTimer();
                    m_notifiedCodes.clear();
                    return;
                }
                _restartTimer();
                // The fresh timer would first fire a whole interval from now; this poll brings the
                // user up to date at once.
                _poll();
            } catch (const std::exception& e) {
                reportError(QStringLiteral("Download watcher: ") + QString::fromUtf8(e.what()));
            }
        },
        Qt::QueuedConnection);
}

// Each early return goes through done, so pollFinished is emitted for those polls as well.
void DownloadWatcherService::_poll() {
    auto done = [this] { Q_EMIT pollFinished(); };
    CloudJson list;
    QDateTime now;
    CloudJson active = CloudJson::array();
    try {
        // Off Wi-Fi the poll is skipped, not failed: the timer goes on and no error is counted.
        if (prefs::waitForWifi.read(m_store) && !m_options.isOnWifi()) return done();
        list = _readWatchList();
        if (list.empty()) {
            _stopTimer();
            m_notifiedCodes.clear();
            return done();
        }
        now = _now();
        for (const auto& entry : list) {
            if (!entry.is_object()) continue;
            const auto added = dateOf(entry, "addedAt");
            // Whole days count: an age of 30 days and 23 hours gives 30 and stays, exactly 31 days
            // is out. An entry without a readable date is kept, since its age is unknown.
            if (!added || added->secsTo(now) / 86400 < kMaxAgeDays) active.push_back(entry);
        }
        // With nothing left to ask about, no answer will rewrite the list, so the outdated entries
        // are removed from the store here.
        if (active.empty()) {
            _writeWatchList(CloudJson::array());
            _stopTimer();
            m_notifiedCodes.clear();
            return done();
        }
    } catch (const std::exception& e) {
        CloudError error;
        error.message = QString::fromUtf8(e.what());
        _onPollFailure(error);
        return done();
    }

    CloudJson codes = CloudJson::array();
    for (const auto& entry : active)
        if (entry.contains("code") && entry["code"].is_string()) codes.push_back(entry["code"]);
    CloudRequest request;
    request.method = "POST";
    request.path = QStringLiteral("/api/transfer/check-downloads");
    request.body = CloudJson{{"codes", codes}};
    // m_client is a QPointer and turns null when its owner deletes the client; the fallback then
    // takes over, made once and reused for later polls.
    CloudHttpClient* client = m_client;
    if (!client) {
        if (!m_fallbackClient) m_fallbackClient = new CloudHttpClient(m_options.fallbackClient, this);
        client = m_fallbackClient;
    }
    QPointer<DownloadWatcherService> self(this);
    // The list and the time are captured by value, so the answer is judged against what was asked.
    // The check of self must come first, because done uses the service as well.
    client->send(std::move(request), [self, active, now, done](CloudResult result) {
        if (!self) return;
        if (!result.ok())
            self->_onPollFailure(*result.error);
        else
            self->_handleAnswer(active, *result.response, now);
        done();
    });
}

void DownloadWatcherService::_handleAnswer(const CloudJson& active, const CloudResponse& response,
                                           const QDateTime& now) {
    // Keyed by code, so a code answered twice keeps its last status. Empty codes are left out, and
    // entries without a code therefore find no status below.
    QHash<QString, CloudJson> statuses;
    if (const CloudJson* transfers = response.field("transfers"); transfers && transfers->is_array()) {
        for (const auto& t : *transfers) {
            if (!t.is_object()) continue;
            const QString code = textOf(t, "code");
            if (!code.isEmpty()) statuses.insert(code, t);
        }
    }

    QList<CloudJson> kept;
    QSet<QString> dropped;
    for (const auto& entry : active) {
        const QString code = textOf(entry, "code");
        const QString fileName = textOf(entry, "fileName", QStringLiteral("File"));
        const qint64 lastCount = integerOf(entry, "lastDownloadCount");
        const auto status = statuses.constFind(code);
        // The service gave no status for this code, so there is nothing to follow; the entry goes
        // without a notice.
        if (status == statuses.constEnd()) {
            dropped.insert(code);
            continue;
        }
        const qint64 count = integerOf(*status, "downloadCount");
        const QString state = textOf(*status, "status").toLower();
        const bool ended = state == QLatin1String("burned") || state == QLatin1String("expired") ||
                           state == QLatin1String("cancelled");
        // One notice covers all downloads since the last poll. With a stored count of 1 and an
        // answer of 3 the user is told once and 3 is stored, so the next poll with 3 stays silent.
        if (count > lastCount) {
            QString device = textOf(*status, "downloaderDevice");
            if (device.isEmpty()) device = QStringLiteral("the recipient");
            _notify(QStringLiteral("File Downloaded ✓"),
                    fileName + QStringLiteral(" was downloaded by ") + device + '.',
                    AppNotification::Type::fileDownloaded);
            // The download was the last event of this transfer. Dropping it here spares the user a
            // second notice that it has ended.
            if (ended || boolOf(*status, "burnAfterDownload")) {
                dropped.insert(code);
                continue;
            }
            CloudJson updated = entry;
            updated["lastDownloadCount"] = count;
            kept.append(updated);
            continue;
        }
        if (ended) {
            if (state == QLatin1String("expired"))
                _notify(QStringLiteral("Transfer expired"),
                        fileName + QStringLiteral(" has expired and is no longer available."),
                        AppNotification::Type::transferBurned);
            else if (state == QLatin1String("cancelled"))
                _notify(QStringLiteral("Transfer cancelled"),
                        fileName + QStringLiteral(" was cancelled and is no longer available."),
                        AppNotification::Type::transferBurned);
            else
                _notify(QStringLiteral("Transfer burned"),
                        fileName + QStringLiteral(" was burned and is no longer available."),
                        AppNotification::Type::transferBurned);
            dropped.insert(code);
            continue;
        }
        kept.append(entry);
    }

    // Runs over the kept entries only, so a transfer that has just ended gets no expiry warning
    // too.
    if (prefs::notifyTransferExpiry.read(m_store)) {
        for (const auto& entry : std::as_const(kept)) {
            const QString code = textOf(entry, "code");
            if (code.isEmpty() || m_notifiedCodes.contains(code)) continue;
            const auto status = statuses.constFind(code);
            if (status == statuses.constEnd()) continue;
            const auto expiresAt = dateOf(*status, "expiresAt");
            if (!expiresAt) continue;
            const qint64 remaining = now.secsTo(*expiresAt);
            // Whole hours again: 7199 s divide to 1 and are announced as "1h 59m", 7200 s give 2
            // and wait for a later poll. A time already past is left to the service's "expired"
            // status.
            if (remaining < 0 || remaining / 3600 > 1) continue;
            _notify(QStringLiteral("Transfer expiring soon"),
                    textOf(entry, "fileName", QStringLiteral("File")) + QStringLiteral(" expires in ") +
                        remainingText(remaining) + QStringLiteral(" — share the code before it’s gone."),
                    AppNotification::Type::transferExpiring);
            m_notifiedCodes.insert(code);
        }
    }

    // A code that is watched again later can then be warned about anew.
    for (const QString& code : std::as_const(dropped))
        m_notifiedCodes.remove(code);
    CloudJson stored = CloudJson::array();
    // Filters by code once more, because the list may hold a code twice with different counts: one
    // entry can be dropped while its twin was kept above.
    for (const auto& entry : std::as_const(kept))
        if (!dropped.contains(textOf(entry, "code"))) stored.push_back(entry);
    _writeWatchList(stored);
    if (stored.empty()) {
        _stopTimer();
        m_notifiedCodes.clear();
    }

    // One good answer ends the backoff. The timer is restarted only if it still exists, as an
    // emptied list has just stopped it.
    m_consecutiveErrors = 0;
    if (m_intervalMs > m_options.intervalMs) {
        m_intervalMs = m_options.intervalMs;
        if (m_timer) _restartTimer();
    }
}

void DownloadWatcherService::_onPollFailure(const CloudError& error) {
    if (error.isNetworkFailure()) return; // offline says nothing about the service
    ++m_consecutiveErrors;
    reportError(QStringLiteral("Download watcher poll failed: ") + error.message, {},
                {{QStringLiteral("consecutiveErrors"), m_consecutiveErrors}});
    // From 120000 ms the third failure gives 240000, then 480000, 960000 and, capped, 1800000. A
    // poll made without a running timer leaves the interval alone.
    if (m_consecutiveErrors >= 3 && isTimerRunning()) {
        const int next = int(std::min<qint64>(qint64(m_intervalMs) * 2, m_options.maxIntervalMs));
        // At the cap nothing changes, so the running timer is not restarted for no gain.
        if (next > m_intervalMs) {
            m_intervalMs = next;
            _restartTimer();
        }
    }
}

} // namespace lumaro
