#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;

namespace lumaro {

class ConnectivitySource;

struct WinUpdateInfo {
    Q_GADGET
    Q_PROPERTY(QString version MEMBER version)
    Q_PROPERTY(QString url MEMBER url)
public:
    QString version;
    QString url;
    bool operator==(const WinUpdateInfo&) const = default;
};

// Timings and seams of the update check; every empty member takes the production choice.
struct WinUpdateOptions {
    using Notifier =
        std::function<void(const QString& title, const QString& body, std::function<void()> onClick)>;
    using UrlOpener = std::function<void(const QUrl& url)>;
    using ConnectivityFactory = std::function<std::unique_ptr<ConnectivitySource>()>;

    QUrl manifestUrl;         // empty: the site's manifest
    QString installedVersion; // empty: this build's version
    int timeoutMs = 6000;
    int throttleSeconds = 300;
    std::function<QDateTime()> now;    // empty: the local clock
    Notifier notify;                   // empty: the notification service's toast
    UrlOpener openUrl;                 // empty: clicks open nothing until one is set
    ConnectivityFactory connectivity;  // empty: the platform's connectivity information
    qint64 maxManifestBytes = 1 << 20; // a manifest is a few dozen bytes
};

// Learns whether a newer release is published: fetches the site's manifest, keeps the newest
// known release and raises one notice per newly seen version. Unforced checks run at most once
// per throttle period (5 minutes); the period starts before the request, so a failed check
// throttles too.
class WinUpdateService : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool hasUpdate READ hasUpdate NOTIFY availableUpdateChanged)
    Q_PROPERTY(QString updateVersion READ updateVersion NOTIFY availableUpdateChanged)
    Q_PROPERTY(QString updateUrl READ updateUrl NOTIFY availableUpdateChanged)
public:
    enum class WinUpdateCheckResult { upToDate, updateFound, error };
    Q_ENUM(WinUpdateCheckResult)

    using Options = WinUpdateOptions;
    using Notifier = WinUpdateOptions::Notifier;
    using UrlOpener = WinUpdateOptions::UrlOpener;

    explicit WinUpdateService(Options options = {}, QObject* parent = nullptr);
    ~WinUpdateService() override;
    static WinUpdateService& instance();

    // The app passes the system's URL handler (QDesktopServices::openUrl).
    void setUrlOpener(UrlOpener opener) { m_options.openUrl = std::move(opener); }

    // Completes through `done` (always later, never inside this call) and checkFinished.
    void checkForUpdate(bool force = false, std::function<void(WinUpdateCheckResult)> done = {});
    // Idempotent. Coming back online starts an unforced check.
    void startConnectivityWatch();
    // Ends the connectivity watch.
    void dispose();

    std::optional<WinUpdateInfo> availableUpdate() const { return m_available; }
    bool hasUpdate() const { return m_available.has_value(); }
    QString updateVersion() const { return m_available ? m_available->version : QString(); }
    QString updateUrl() const { return m_available ? m_available->url : QString(); }
    bool isWatchingConnectivity() const { return m_connectivity != nullptr; }

    // Whether candidate is newer than installed on the first three dotted numbers ("+build" ignored).
    static bool _isNewer(const QString& candidate, const QString& installed);

Q_SIGNALS:
    void availableUpdateChanged();
    void checkFinished(lumaro::WinUpdateService::WinUpdateCheckResult result);

private:
    void _finish(WinUpdateCheckResult result, const std::function<void(WinUpdateCheckResult)>& done);
    WinUpdateCheckResult _handleManifest(const QByteArray& body);
    void _setAvailable(std::optional<WinUpdateInfo> info);
    void _notify(const WinUpdateInfo& info);
    void _onConnectivity(bool online);
    QDateTime _now() const;

    Options m_options;
    QNetworkAccessManager* m_network = nullptr;
    std::unique_ptr<ConnectivitySource> m_connectivity;
    std::optional<WinUpdateInfo> m_available;
    std::optional<QDateTime> m_lastCheck;
    bool m_offline = false;
};

using WinUpdateCheckResult = WinUpdateService::WinUpdateCheckResult;

} // namespace lumaro
