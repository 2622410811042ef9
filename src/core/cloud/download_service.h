#pragma once

#include "core/cloud/bundle_extractor.h"
#include "core/cloud/cloud_http_client.h"
#include "core/notify/app_notification.h"

#include <functional>
#include <memory>
#include <optional>
#include <QElapsedTimer>
#include <QObject>
#include <QSet>
#include <QUrl>

namespace lumaro {

class ApiService;

// The progress of the current cloud download, for the receive screen.
struct DownloadState {
    Q_GADGET
    Q_PROPERTY(double progress MEMBER progress)
    Q_PROPERTY(bool isActive MEMBER isActive)
    Q_PROPERTY(QString savedPath READ savedPathText)
    Q_PROPERTY(qint64 receivedBytes MEMBER receivedBytes)
    Q_PROPERTY(qint64 totalBytes MEMBER totalBytes)
    Q_PROPERTY(double speed MEMBER speed)
public:
    double progress = 0.0;
    bool isActive = false;
    std::optional<QString> savedPath;
    qint64 receivedBytes = 0;
    qint64 totalBytes = 0;
    double speed = 0.0; // bytes per second

    QString savedPathText() const { return savedPath.value_or(QString()); }
    bool operator==(const DownloadState&) const = default;
};

class DownloadNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(lumaro::DownloadState state READ state NOTIFY stateChanged)
public:
    using QObject::QObject;
    const DownloadState& state() const { return m_state; }
    Q_INVOKABLE void start();
    Q_INVOKABLE void updateProgress(qint64 received, qint64 total, double fraction, double speed);
    Q_INVOKABLE void complete(const QString& savedPath);
    Q_INVOKABLE void reset();

Q_SIGNALS:
    void stateChanged();

private:
    void _set(DownloadState s);
    DownloadState m_state;
};

// Reports at most every 5 percentage points or every 700 ms, and always the first event with a
// known total.
class DownloadProgressThrottle {
public:
    explicit DownloadProgressThrottle(std::function<qint64()> nowMs = {});
    // True when this event is reported.
    bool accept(qint64 received, qint64 total);
    int lastPercent() const { return m_lastPercent; }

private:
    std::function<qint64()> m_nowMs;
    QElapsedTimer m_clock;
    bool m_reported = false;
    int m_lastPercent = 0;
    qint64 m_lastAt = 0;
};

// One cloud download, as the receive screen or the CLI asks for it.
struct DownloadJob {
    bool autoExtract = false; // unpack the application's own "Lumaro_….zip" bundles
    QString code;             // transfer code; empty: no confirmation
    QString targetFolder;
    QString deviceName;
    QString downloadToken;
    QString fileName; // as the service names it; cleaned before use
    QUrl url;         // absolute download link; https only
    // The size the service announced; -1: unknown. A body of any other length fails.
    qint64 declaredBytes = -1;
    std::function<void(double fraction, qint64 received, qint64 total)> onProgress;
};

struct DownloadOutcome {
    std::optional<QString> path; // the saved file, or the folder a bundle was unpacked into
    // Failure: the message to show, and the client's own error when it is passed on unchanged.
    QString message;
    std::optional<CloudError> clientError;
    std::optional<BundleResult> bundle; // when unpacking was attempted

    bool ok() const { return path.has_value(); }
    bool cancelled() const { return clientError && clientError->kind == CloudErrorKind::cancel; }
};

struct DownloadServiceOptions {
    int connectTimeoutMs = 30000;
    int receiveTimeoutMs = 300000;
    BundleLimits bundleLimits;
    // After a confirmed download the account's profile is refreshed (counts, storage).
    std::function<void()> refreshProfile;
    // The completion notice; empty: the notification service.
    std::function<void(const QString& title, const QString& body, AppNotification::Type type)> notify;
};

// Downloads one cloud file into a folder under a safe, unique name (through a ".tmp" file, so a
// broken download never leaves a file that looks whole), turns refusals into the messages users
// read, unpacks the application's own bundles, confirms the download to the service and announces
// it. Downloads run side by side, each with its own client and cancellation token.
class DownloadService : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kNotFound =
        "File not found on server. The upload may not have completed — ask the sender to re-upload.";
    static constexpr const char* kForbidden = "Download link expired or access denied. Please try again.";
    static constexpr const char* kGone =
        "Download link has expired. Please re-enter the transfer code and try again.";
    static constexpr const char* kTmpSuffix = ".tmp";
    static constexpr const char* kNotHttps = "The download link is not a secure (https) address.";

    explicit DownloadService(ApiService* api, DownloadServiceOptions options = {}, QObject* parent = nullptr);
    ~DownloadService() override;

    void download(DownloadJob job, std::function<void(DownloadOutcome)> done);
    void cancelAll();
    int activeDownloads() const { return int(m_active.size()); }
    int pendingConfirmations() const { return m_pendingConfirmations; }

    // The name a download is stored under: the receive server's rules; "file" when nothing is left.
    static QString safeName(const QString& fileName);
    // "Lumaro_….zip" (the sending application's bundles).
    static bool isBundleName(const QString& safeName);
    // The message users read for a refused download, or empty when the client's error is passed on.
    static QString refusalMessage(int status);

    void _fireAndForgetConfirmDownload(const QString& code, const QString& deviceName,
                                       const QString& downloadToken);
    void _notifyDownloadCompleteIfEnabled(const QString& safeName, const QString& code);

Q_SIGNALS:
    // No confirmation is waiting for the service any more.
    void confirmationsSettled();

private:
    QString _reservePath(const QString& folder, const QString& name);
    void _release(const QString& path);

    ApiService* m_api = nullptr;
    DownloadServiceOptions m_options;
    QList<std::shared_ptr<CloudCancelToken>> m_active;
    QSet<QString> m_reserved;
    int m_pendingConfirmations = 0;
};

} // namespace lumaro
