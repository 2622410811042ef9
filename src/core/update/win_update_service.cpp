/*
 * Fetches a small JSON manifest, compares its version with the installed one and remembers the
 * release when it is newer. A check passes from the throttle through the network reply to manifest
 * validation, and its result goes first to the callback, then to the signal. The remembered
 * release survives failed checks and is cleared only by a valid manifest that offers nothing
 * newer. The connectivity watch feeds the same path when an offline state turns online.
 */
#include "core/update/win_update_service.h"

#include "core/notify/notification_service.h"
#include "core/update/connectivity_source.h"
#include "core/update/product_urls.h"

#include <array>
#include <nlohmann/json.hpp>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

namespace lumaro {

namespace {

// The first three dotted numbers; "+build" dropped, a piece that is not a number counts as 0.
std::array<qint64, 3> versionParts(const QString& version) {
    // "1.4.2+7" gives {1, 4, 2}; "2.x" gives {2, 0, 0}, as missing pieces stay 0.
    const QString core = version.section(QLatin1Char('+'), 0, 0);
    const QStringList pieces = core.split(QLatin1Char('.'));
    std::array<qint64, 3> parts{0, 0, 0};
    for (int i = 0; i < 3 && i < pieces.size(); ++i) {
        bool ok = false;
        const qint64 v = pieces[i].toLongLong(&ok);
        parts[i] = ok ? v : 0;
    }
    return parts;
}

} // namespace

// Fills the empty options once, so that later code uses the address, notifier and connectivity
// factory unchecked. The clock and the URL opener may stay empty and are tested at each use.
WinUpdateService::WinUpdateService(Options options, QObject* parent)
    : QObject(parent), m_options(std::move(options)), m_network(new QNetworkAccessManager(this)) {
    if (m_options.manifestUrl.isEmpty()) m_options.manifestUrl = product::updateManifestUrl();
    if (m_options.installedVersion.isEmpty()) m_options.installedVersion = QStringLiteral(LUMARO_VERSION);
    if (!m_options.notify) {
        m_options.notify = [](const QString& title, const QString& body, std::function<void()> onClick) {
            NotificationService::instance()._showSystemWithOptions(title, body, std::move(onClick));
        };
    }
    if (!m_options.connectivity)
        m_options.connectivity = [] { return std::make_unique<NetworkInformationConnectivity>(); };
}

// Defined here because the header only forward-declares ConnectivitySource, and destroying the
// unique_ptr needs the complete type.
WinUpdateService::~WinUpdateService() = default;

WinUpdateService& WinUpdateService::instance() {
    static WinUpdateService* service = new WinUpdateService();
    return *service;
}

QDateTime WinUpdateService::_now() const {
    return m_options.now ? m_options.now() : QDateTime::currentDateTime();
}

bool WinUpdateService::_isNewer(const QString& candidate, const QString& installed) {
    const auto a = versionParts(candidate);
    const auto b = versionParts(installed);
    // The first differing part decides, compared as a number: 1.10.0 is newer than 1.9.9 because
    // 10 > 9.
    for (int i = 0; i < 3; ++i)
        if (a[i] != b[i]) return a[i] > b[i];
    return false;
}

void WinUpdateService::_finish(WinUpdateCheckResult result,
                               const std::function<void(WinUpdateCheckResult)>& done) {
    if (done) done(result);
    Q_EMIT checkFinished(result);
}

void WinUpdateService::checkForUpdate(bool force, std::function<void(WinUpdateCheckResult)> done) {
    const QDateTime now = _now();
    // With the default of 300 seconds, a check after 299 is answered from memory and one after 300
    // fetches again. A forced check skips this test but still restarts the period.
    if (!force && m_lastCheck && m_lastCheck->secsTo(now) < m_options.throttleSeconds) {
        const auto result = m_available ? WinUpdateCheckResult::updateFound : WinUpdateCheckResult::upToDate;
        // Queued so that the callback runs after the caller has returned, as it does for a real
        // request.
        QMetaObject::invokeMethod(
            this, [this, result, done] { _finish(result, done); }, Qt::QueuedConnection);
        return;
    }
    m_lastCheck = now; // before the request: a failing check also holds off the next one

    QNetworkRequest request(m_options.manifestUrl);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    QNetworkReply* reply = m_network->get(request);

    // As a child of the reply, the timer dies with it. It limits the whole request, not just
    // silence, and abort() still leads to finished, so the caller gets an error result.
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
    deadline->start(m_options.timeoutMs);
    connect(reply, &QNetworkReply::downloadProgress, reply, [this, reply](qint64 received, qint64) {
        // Checked while data arrives, so an oversized body is cut off instead of being read to its
        // end.
        if (received > m_options.maxManifestBytes) reply->abort();
    });

    connect(reply, &QNetworkReply::finished, this, [this, reply, done] {
        // Deferred because the reply is still emitting this signal and its body is read below.
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Other success codes, such as 204, also count as failures. A reply without an HTTP status
        // reads as 0 and fails too.
        if (reply->error() != QNetworkReply::NoError || status != 200) {
            _finish(WinUpdateCheckResult::error, done);
            return;
        }
        _finish(_handleManifest(reply->readAll()), done);
    });
}

WinUpdateCheckResult WinUpdateService::_handleManifest(const QByteArray& body) {
    nlohmann::json manifest;
    try {
        manifest = nlohmann::json::parse(body.constBegin(), body.constEnd());
    } catch (const std::exception&) {
        return WinUpdateCheckResult::error;
    }
    if (!manifest.is_object()) return WinUpdateCheckResult::error;
    auto version = manifest.find("version");
    auto url = manifest.find("url");
    if (version == manifest.end() || !version->is_string() || url == manifest.end() || !url->is_string())
        return WinUpdateCheckResult::error;

    WinUpdateInfo info{QString::fromStdString(version->get<std::string>()),
                       QString::fromStdString(url->get<std::string>())};
    // The url is opened by a click: only a web address may come from the network.
    const QUrl target(info.url, QUrl::StrictMode);
    const QString scheme = target.scheme().toLower();
    if (!target.isValid() || (scheme != QLatin1String("https") && scheme != QLatin1String("http")) ||
        target.host().isEmpty())
        return WinUpdateCheckResult::error;

    if (!_isNewer(info.version, m_options.installedVersion)) {
        _setAvailable(std::nullopt);
        return WinUpdateCheckResult::upToDate;
    }
    // Must be worked out before _setAvailable() replaces the old release. The same version with a
    // new url updates the properties without a second notice.
    const bool newlySeen = !m_available || m_available->version != info.version;
    _setAvailable(info);
    if (newlySeen) _notify(info);
    return WinUpdateCheckResult::updateFound;
}

void WinUpdateService::_setAvailable(std::optional<WinUpdateInfo> info) {
    if (m_available == info) return;
    m_available = std::move(info);
    Q_EMIT availableUpdateChanged();
}

void WinUpdateService::_notify(const WinUpdateInfo& info) {
    const QUrl url(info.url);
    // The notice may be clicked after the service is gone, hence the QPointer. The opener is
    // looked up at the click, so one set after the notice was raised still works.
    auto onClick = [self = QPointer<WinUpdateService>(this), url] {
        if (self && self->m_options.openUrl) self->m_options.openUrl(url);
    };
    // A throwing notifier must not stop the check from reporting its result.
    try {
        m_options.notify(QStringLiteral("Update available"),
                         QStringLiteral("Lumaro v") + info.version + QStringLiteral(" is ready to download."),
                         onClick);
    } catch (...) {
    }
}

void WinUpdateService::startConnectivityWatch() {
    if (m_connectivity) return;
    auto source = m_options.connectivity();
    if (!source) return;
    // Connected before start(), so that a change signalled while starting is not lost.
    connect(source.get(), &ConnectivitySource::changed, this, &WinUpdateService::_onConnectivity);
    source->start();
    // Started before the network was up (a log-on with Wi-Fi still joining): only a known
    // offline start lets the coming online event trigger the check that start-up could not make.
    if (const auto online = source->isOnline()) m_offline = !*online;
    m_connectivity = std::move(source);
}

void WinUpdateService::_onConnectivity(bool online) {
    // Only the step from offline to online checks; a repeated online signal, as when reachability
    // rises from Site to Online, does nothing.
    if (m_offline && online) checkForUpdate();
    m_offline = !online;
}

void WinUpdateService::dispose() {
    // Destroying the source also drops its connection; a later startConnectivityWatch() builds a
    // new one.
    m_connectivity.reset();
}

} // namespace lumaro
