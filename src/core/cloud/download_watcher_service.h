#pragma once

#include "core/cloud/cloud_http_client.h"
#include "core/notify/app_notification.h"

#include <functional>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>

namespace lumaro {

class PreferenceStore;

struct DownloadWatcherOptions {
    int intervalMs = 120000;        // the normal period between polls
    int maxIntervalMs = 1800000;    // backoff stops doubling here (30 minutes)
    std::function<QDateTime()> now; // empty: the local clock
    // Whether the machine is on Wi-Fi now; empty: the platform's connectivity information.
    std::function<bool()> isOnWifi;
    // Empty: the notification service (with its gates, quiet hours and redaction).
    std::function<void(const QString& title, const QString& body, AppNotification::Type type)> notify;
    // The client when none was handed over: the cloud API with 10 s time-outs.
    CloudClientOptions fallbackClient;
};

// Watches the cloud transfers of the watch list ("download_watch_list"): polls the service every
// 120 s while the list has entries and tells the user when one was downloaded, ended, or is about
// to expire. Failures of the service double the period from the third in a row (up to 30
// minutes); network failures are not counted, they say nothing about the service.
class DownloadWatcherService : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kWatchListKey = "download_watch_list";
    static constexpr int kMaxAgeDays = 31;

    enum class AppLifecycleState { resumed, inactive, paused, detached, hidden };
    Q_ENUM(AppLifecycleState)

    explicit DownloadWatcherService(PreferenceStore& store, DownloadWatcherOptions options = {},
                                    QObject* parent = nullptr);
    ~DownloadWatcherService() override;
    static DownloadWatcherService& instance();

    // The shared cloud client (start-up hands it over); not owned.
    void setHttpClient(CloudHttpClient* client) { m_client = client; }
    CloudHttpClient* httpClient() const { return m_client; }

    void didChangeAppLifecycleState(AppLifecycleState state);

    // Runs one poll; pollFinished follows when it has ended (also when it returned early).
    void _poll();
    void _restartTimer();

    bool isTimerRunning() const { return m_timer != nullptr && m_timer->isActive(); }
    int intervalMs() const { return m_intervalMs; }
    int consecutiveErrors() const { return m_consecutiveErrors; }
    QSet<QString> notifiedCodes() const { return m_notifiedCodes; }

    // "1h 35m" or "40 min".
    static QString remainingText(qint64 seconds);

Q_SIGNALS:
    void pollFinished();

private:
    void _stopTimer();
    void _onPollFailure(const CloudError& error);
    void _handleAnswer(const CloudJson& active, const CloudResponse& response, const QDateTime& now);
    CloudJson _readWatchList() const;
    void _writeWatchList(const CloudJson& list);
    void _notify(const QString& title, const QString& body, AppNotification::Type type);
    QDateTime _now() const;

    PreferenceStore& m_store;
    DownloadWatcherOptions m_options;
    QPointer<CloudHttpClient> m_client;
    CloudHttpClient* m_fallbackClient = nullptr;
    QTimer* m_timer = nullptr;
    int m_intervalMs;
    QSet<QString> m_notifiedCodes;
    int m_consecutiveErrors = 0;
};

} // namespace lumaro
