#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

#include "app/cloud/session_expiry_banner.h"
#include "app/router/app_router.h"
#include "app/share/link_share_panel.h"
#include "app/ui/theme.h"
#include "core/cloud/api_service.h"
#include "core/cloud/auth_notifier.h"
#include "core/cloud/download_service.h"
#include "core/discovery/manual_devices.h"
#include "core/discovery/trusted_names.h"
#include "core/discovery/win_discovery_notifier.h"
#include "core/history/history_notifier.h"
#include "core/history/win_history_notifier.h"
#include "core/identity/device_name_utils.h"
#include "core/identity/known_devices.h"
#include "core/notify/notifications_notifier.h"
#include "core/send/win_request_notifier.h"
#include "core/send/win_selection_notifier.h"
#include "core/settings/preference_holders.h"
#include "core/transfer/incoming_transfer.h"
#include "core/transfer/win_receive_notifier.h"
#include "core/transfer/win_upload_notifier.h"

namespace lumaro {

class PreferenceStore;
class WinDiscoveryService;
class WinFileTransferService;
class WinLocalServerService;
class WinTransferRequestService;

// The one application-wide state container. Every long-lived holder is created on its first
// read and lives until the process ends. Views reach it as the `AppState` singleton; code outside
// the view tree through `AppState::global()` (null until start-up created it).
class AppState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(lumaro::AppRouter* router READ router CONSTANT)
    Q_PROPERTY(lumaro::AuthNotifier* auth READ auth CONSTANT)
    Q_PROPERTY(lumaro::SessionExpiryBanner* sessionBanner READ sessionBanner CONSTANT)
    Q_PROPERTY(lumaro::DownloadNotifier* download READ download CONSTANT)
    Q_PROPERTY(lumaro::GeneralPrefsNotifier* generalPrefs READ generalPrefs CONSTANT)
    Q_PROPERTY(lumaro::TransferPrefsNotifier* transferPrefs READ transferPrefs CONSTANT)
    Q_PROPERTY(lumaro::SecurityPrefsNotifier* securityPrefs READ securityPrefs CONSTANT)
    Q_PROPERTY(lumaro::NotificationPrefsNotifier* notificationPrefs READ notificationPrefs CONSTANT)
    Q_PROPERTY(lumaro::ExperiencePrefsNotifier* experiencePrefs READ experiencePrefs CONSTANT)
    Q_PROPERTY(lumaro::ThemeModeNotifier* themeMode READ themeMode CONSTANT)
    Q_PROPERTY(lumaro::AccentColorNotifier* accentColor READ accentColor CONSTANT)
    Q_PROPERTY(lumaro::DensityNotifier* density READ density CONSTANT)
    Q_PROPERTY(lumaro::ReduceMotionNotifier* reduceMotion READ reduceMotion CONSTANT)
    Q_PROPERTY(lumaro::LanguageNotifier* language READ language CONSTANT)
    Q_PROPERTY(lumaro::WinDeviceNameNotifier* deviceName READ deviceName CONSTANT)
    Q_PROPERTY(lumaro::WinHistoryNotifier* winHistory READ winHistory CONSTANT)
    Q_PROPERTY(lumaro::WinHideHistoryNotifier* winHideHistory READ winHideHistory CONSTANT)
    Q_PROPERTY(lumaro::KnownDevices* knownDevices READ knownDevices CONSTANT)
    Q_PROPERTY(lumaro::ManualDevices* manualDevices READ manualDevices CONSTANT)
    Q_PROPERTY(lumaro::TrustedNames* trustedNames READ trustedNames CONSTANT)
    Q_PROPERTY(lumaro::NotificationsNotifier* notifications READ notifications CONSTANT)
    Q_PROPERTY(lumaro::WinDiscoveryNotifier* winDiscovery READ winDiscovery CONSTANT)
    Q_PROPERTY(lumaro::WinSelectedDeviceNotifier* winSelectedDevice READ winSelectedDevice CONSTANT)
    Q_PROPERTY(lumaro::WinSelectionNotifier* winSelection READ winSelection CONSTANT)
    Q_PROPERTY(lumaro::WinRequestNotifier* winRequest READ winRequest CONSTANT)
    Q_PROPERTY(lumaro::WinUploadNotifier* winUpload READ winUpload CONSTANT)
    Q_PROPERTY(lumaro::WinReceiveNotifier* winReceive READ winReceive CONSTANT)
    Q_PROPERTY(lumaro::LinkSharePanel* linkShare READ linkShare CONSTANT)
    Q_PROPERTY(int deviceColorIndex READ deviceColorIndex CONSTANT)
    Q_PROPERTY(lumaro::ThemeData theme READ theme NOTIFY themeChanged)
    Q_PROPERTY(bool reduceMotionOn READ reduceMotionOn NOTIFY reduceMotionOnChanged)
public:
    // The LAN services the holders talk to; any left null is the production one. Tests pass their
    // own (free ports, short answer windows) to drive the real window against real peers.
    struct Services {
        WinDiscoveryService* discovery = nullptr;
        WinTransferRequestService* requests = nullptr;
        WinFileTransferService* uploads = nullptr;
        WinLocalServerService* server = nullptr;
    };
    explicit AppState(PreferenceStore& store, QObject* parent = nullptr);
    AppState(PreferenceStore& store, Services services, QObject* parent = nullptr);
    ~AppState() override;

    static AppState* global();
    static void setGlobal(AppState* state);
    // QML singleton factory: the container made by start-up (or by a test).
    static AppState* create(QQmlEngine*, QJSEngine*);

    PreferenceStore& store() const { return m_store; }
    AppRouter* router();
    // The cloud client shared by the account, the downloads and the download watcher.
    ApiService* apiService();
    AuthNotifier* auth();
    SessionExpiryBanner* sessionBanner();
    // The cloud-transfer history (secure store "transfer_history").
    HistoryNotifier* history();
    DownloadNotifier* download() { return lazy(m_download); }
    DownloadService* downloadService();
    GeneralPrefsNotifier* generalPrefs();
    TransferPrefsNotifier* transferPrefs();
    SecurityPrefsNotifier* securityPrefs();
    NotificationPrefsNotifier* notificationPrefs();
    ExperiencePrefsNotifier* experiencePrefs();
    ThemeModeNotifier* themeMode();
    AccentColorNotifier* accentColor();
    DensityNotifier* density();
    ReduceMotionNotifier* reduceMotion();
    LanguageNotifier* language();
    WinDeviceNameNotifier* deviceName();
    WinHistoryNotifier* winHistory() { return lazy(m_winHistory, m_store); }
    WinHideHistoryNotifier* winHideHistory() { return lazy(m_winHideHistory, m_store); }
    KnownDevices* knownDevices() { return lazy(m_knownDevices, m_store); }
    ManualDevices* manualDevices() { return lazy(m_manualDevices, m_store); }
    // Which certificate a device name stands for; asked before every send.
    TrustedNames* trustedNames() { return lazy(m_trustedNames, *knownDevices(), *manualDevices()); }
    // Where every finished transfer is recorded.
    TransferRecorder recorder() { return {winHistory(), winHideHistory(), knownDevices()}; }
    NotificationsNotifier* notifications() { return lazy(m_notifications, m_store); }
    // The live device list; reading it the first time starts discovery.
    WinDiscoveryNotifier* winDiscovery();
    WinSelectedDeviceNotifier* winSelectedDevice() { return lazy(m_winSelectedDevice); }
    WinSelectionNotifier* winSelection() { return lazy(m_winSelection); }
    // This device's colour index (made and stored on first use).
    int deviceColorIndex() { return DeviceNameUtils::getDeviceColorIndex(m_store); }
    WinRequestNotifier* winRequest();
    WinUploadNotifier* winUpload();
    WinReceiveNotifier* winReceive();
    // "Share via link" of the home screen's selection, from this container's receive server.
    LinkSharePanel* linkShare();
    // The theme in force: light, dark, or the system's brightness, around the accent colour.
    ThemeData theme();
    bool reduceMotionOn() { return reduceMotion()->state(); }

Q_SIGNALS:
    void themeChanged();
    void reduceMotionOnChanged();
    // Asks the root view to show a floating snack bar.
    void lmSnackBarRequested(const QString& message, const QString& actionLabel, int durationMs);

public Q_SLOTS:
    // Restarts discovery: the list empties until peers announce themselves again.
    void rescanDevices();
    void showLmSnackBar(const QString& message, const QString& actionLabel = {}, int durationMs = 3000);

private:
    template <typename T, typename... Args> T* lazy(T*& slot, Args&&... args) {
        if (!slot) slot = new T(std::forward<Args>(args)..., this);
        return slot;
    }

    WinDiscoveryService& discoveryService();

    PreferenceStore& m_store;
    Services m_services;
    AppRouter* m_router = nullptr;
    ApiService* m_api = nullptr;
    AuthNotifier* m_auth = nullptr;
    SessionExpiryBanner* m_sessionBanner = nullptr;
    HistoryNotifier* m_history = nullptr;
    DownloadNotifier* m_download = nullptr;
    DownloadService* m_downloadService = nullptr;
    GeneralPrefsNotifier* m_generalPrefs = nullptr;
    TransferPrefsNotifier* m_transferPrefs = nullptr;
    SecurityPrefsNotifier* m_securityPrefs = nullptr;
    NotificationPrefsNotifier* m_notificationPrefs = nullptr;
    ExperiencePrefsNotifier* m_experiencePrefs = nullptr;
    ThemeModeNotifier* m_themeMode = nullptr;
    AccentColorNotifier* m_accentColor = nullptr;
    DensityNotifier* m_density = nullptr;
    ReduceMotionNotifier* m_reduceMotion = nullptr;
    LanguageNotifier* m_language = nullptr;
    WinDeviceNameNotifier* m_deviceName = nullptr;
    WinHistoryNotifier* m_winHistory = nullptr;
    WinHideHistoryNotifier* m_winHideHistory = nullptr;
    KnownDevices* m_knownDevices = nullptr;
    ManualDevices* m_manualDevices = nullptr;
    TrustedNames* m_trustedNames = nullptr;
    NotificationsNotifier* m_notifications = nullptr;
    WinDiscoveryNotifier* m_winDiscovery = nullptr;
    WinSelectedDeviceNotifier* m_winSelectedDevice = nullptr;
    WinSelectionNotifier* m_winSelection = nullptr;
    WinRequestNotifier* m_winRequest = nullptr;
    WinUploadNotifier* m_winUpload = nullptr;
    WinReceiveNotifier* m_winReceive = nullptr;
    LinkSharePanel* m_linkShare = nullptr;
};

} // namespace lumaro
