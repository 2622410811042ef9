#pragma once

#include "core/cloud/cloud_http_client.h"

#include <functional>
#include <optional>
#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

namespace lumaro {

class ApiService;
class CloudReceiveJob;
class DownloadNotifier;
class DownloadService;
class HistoryNotifier;
class PreferenceStore;
struct CloudReceiveResult;
template <typename T> struct Preference;

// What a recipient session works with; whoever starts it hands them over.
struct RecipientSessionServices {
    ApiService* api = nullptr;
    DownloadService* downloads = nullptr;
    DownloadNotifier* download = nullptr;
    PreferenceStore* store = nullptr;
    HistoryNotifier* history = nullptr;
    // Null: the system clock, the host name, the platform's file manager.
    std::function<QDateTime()> now;
    std::function<QString()> computerName;
    std::function<void(const QString& path)> reveal;
};

// One transfer code on the receiving side of the cloud: fetches the transfer, counts down to its
// unlock and expiry, downloads it (after a password when it has one, after Wi-Fi when told to
// wait), records it in the history and reminds of a scheduled one. The recipient screen only
// shows it.
class RecipientSession : public QObject {
    Q_OBJECT
public:
    explicit RecipientSession(RecipientSessionServices services, QObject* parent = nullptr);
    ~RecipientSession() override;

    // Fetches `code` (again, from the start, for another code).
    void open(const QString& code);

    QString code() const { return m_code; }
    bool loading() const { return m_loading; }
    bool retrying() const { return m_retrying; }
    bool done() const { return m_done; }
    bool scheduled() const { return m_scheduled; }
    QString error() const { return m_error; }
    const CloudJson& transfer() const { return m_transfer; }
    QString chosenFolder() const { return m_chosenFolder; }
    bool mobileDataOnly() const { return m_mobileDataOnly; }
    bool waitingForWifi() const { return m_waitingForWifi; }
    bool notifyMe() const { return m_notifyMe; }
    std::optional<QDateTime> unlockTime() const { return m_unlockTime; }
    DownloadNotifier* download() const { return m_s.download; }
    bool downloading() const;
    // Whole seconds, rounded up so that nothing reads 0 while still locked; negative once open.
    qint64 secondsToUnlock() const;
    std::optional<qint64> secondsToExpiry() const;

    // The size and type texts of a transfer as the screen and the history show them.
    static QString sizeTextOf(const CloudJson& transfer);
    static QString typeTextOf(const CloudJson& transfer);

    void retry();
    void startDownload();
    void submitPassword(const QString& password);
    void waitForWifi();
    void cancelWaiting();
    void chooseFolder(const QString& folder);
    void toggleNotifyMe();
    void resetDownload();
    // The connection changed; a download waiting for Wi-Fi starts once mobile data is not all.
    void setMobileDataOnly(bool mobileDataOnly);

Q_SIGNALS:
    void changed();
    // Once a second while a countdown runs.
    void ticked();
    void message(const QString& text, int durationMs);
    void passwordRequested();
    void confettiRequested();

private:
    void fetch();
    void onLookup(const CloudResult& result);
    void tick();
    void download(const QString& password);
    void onProgress(double fraction, qint64 received, qint64 total);
    void onFinished(const CloudReceiveResult& result);
    void onDownloadComplete(const QString& path, const QString& label);
    QDateTime now() const;
    // Read when needed: the holders keep their values from start-up.
    bool pref(const Preference<bool>& preference) const;

    RecipientSessionServices m_s;
    QPointer<CloudReceiveJob> m_job;
    QString m_code;
    bool m_loading = true;
    bool m_retrying = false;
    bool m_done = false;
    QString m_error;
    CloudJson m_transfer;
    QString m_chosenFolder;
    bool m_mobileDataOnly = false;
    bool m_waitingForWifi = false;
    std::optional<QElapsedTimer> m_downloadStart;
    double m_speed = 0;
    bool m_scheduled = false;
    std::optional<QDateTime> m_unlockTime;
    bool m_notifyMe = false;
    QTimer m_ticker;
    int m_fetchGeneration = 0;
};

} // namespace lumaro
