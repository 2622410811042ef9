#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace lumaro {

class PreferenceStore;

// One preference of the shared store: its key, its type and what it reads as when it is absent
// or holds a value of another type. Reading through the declaration keeps every reader of a key
// on the same default; the key and its JSON type are the stored format and never change.
template <typename T> struct Preference {
    const char* key;
    T fallback;

    QString name() const { return QString::fromLatin1(key); }
    T read(const PreferenceStore& store) const;
    bool write(PreferenceStore& store, const T& value) const;
};

template <> QString Preference<QString>::read(const PreferenceStore& store) const;
template <> bool Preference<QString>::write(PreferenceStore& store, const QString& value) const;
template <> bool Preference<bool>::read(const PreferenceStore& store) const;
template <> bool Preference<bool>::write(PreferenceStore& store, const bool& value) const;
template <> int Preference<int>::read(const PreferenceStore& store) const;
template <> bool Preference<int>::write(PreferenceStore& store, const int& value) const;
template <> QStringList Preference<QStringList>::read(const PreferenceStore& store) const;
template <> bool Preference<QStringList>::write(PreferenceStore& store, const QStringList& value) const;

namespace prefs {

// Folder the desktop receive servers save into; empty means the default save folder.
inline const Preference<QString> savePath{"win_save_path", QString()};
// Folder cloud downloads are filed in; empty means the default save folder.
inline const Preference<QString> cloudSaveDirectory{"lumaro_save_directory", QString()};
inline const Preference<bool> notificationSound{"win_notification_sound", true};
inline const Preference<bool> soundEffectsEnabled{"sound_effects_enabled", false};
inline const Preference<bool> soundFirstLaunchDone{"sound_first_launch_done", false};
inline const Preference<bool> hideDesktopHistory{"win_hide_history", false};
inline const Preference<bool> historyClearedV2{"history_cleared_v2", false};
inline const Preference<bool> hideHistory{"sec_hideHistory", false};
inline const Preference<bool> autoExtract{"autoExtract", true};
inline const Preference<bool> waitForWifi{"waitForWifi", false};
// Offers from devices accepted before are taken without asking (mobile-flavour stack).
inline const Preference<bool> autoAcceptKnown{"autoAcceptKnown", false};
// General.
inline const Preference<QString> defaultTransferMode{"defaultTransferMode", QStringLiteral("Auto-detect")};
inline const Preference<QString> fileSizeWarning{"fileSizeWarning", QStringLiteral("500 MB")};
inline const Preference<bool> launchAtStartup{"launchAtStartup", false};
inline const Preference<bool> minimizeToTray{"minimizeToTray", false};
inline const Preference<bool> openOnComplete{"openOnComplete", true};
inline const Preference<bool> confirmBeforeClose{"confirmBeforeClose", true};

// Transfers.
inline const Preference<bool> autoZip{"autoZip", true};
inline const Preference<bool> showSpeedGraph{"showSpeedGraph", true};
inline const Preference<QString> defaultExpiry{"defaultExpiry", QStringLiteral("3 hours")};
inline const Preference<QString> maxFileSize{"maxFileSize", QStringLiteral("1 GB")};
inline const Preference<int> concurrentTransfers{"concurrentTransfers", 2};
inline const Preference<bool> backgroundUpload{"backgroundUpload", true};
inline const Preference<QString> watcherPollInterval{"watcherPollInterval", QStringLiteral("2 minutes")};

// Security.
inline const Preference<bool> burnAfterDownload{"sec_burnAfterDownload", false};
inline const Preference<bool> passwordByDefault{"sec_passwordByDefault", false};
inline const Preference<bool> e2eDefault{"sec_e2eDefault", true};
inline const Preference<QString> autoLock{"sec_autoLock", QStringLiteral("Never")};
inline const Preference<bool> anonymousTransfers{"sec_anonymousTransfers", false};
inline const Preference<bool> requireAuthOnOpen{"sec_requireAuthOnOpen", false};

// Notifications.
inline const Preference<bool> notifyFileReceived{"notif_fileReceived", true};
inline const Preference<bool> notifyTransferDownloaded{"notif_transferDownloaded", true};
inline const Preference<bool> notifyRoomActivity{"notif_roomActivity", true};
inline const Preference<bool> notifyProductUpdates{"notif_productUpdates", false};
inline const Preference<bool> notifyUploadComplete{"notif_uploadComplete", true};
inline const Preference<bool> notifyDownloadComplete{"notif_downloadComplete", true};
inline const Preference<bool> notifyShowPreview{"notif_showPreview", true};
inline const Preference<bool> quietHoursEnabled{"notif_quietHoursEnabled", false};
inline const Preference<QString> quietHoursFrom{"notif_quietHoursFrom", QStringLiteral("10:00 PM")};
inline const Preference<QString> quietHoursTo{"notif_quietHoursTo", QStringLiteral("8:00 AM")};

// Experience.
inline const Preference<bool> experienceSoundEffects{"exp_soundEffects", true};
inline const Preference<bool> hapticFeedback{"exp_hapticFeedback", true};
inline const Preference<bool> keyboardShortcuts{"exp_keyboardShortcuts", true};
inline const Preference<bool> showQrOnSend{"exp_showQrOnSend", false};
inline const Preference<bool> autoCopyCode{"exp_autoCopyCode", true};
inline const Preference<bool> confettiOnComplete{"confettiOnComplete", true};
inline const Preference<bool> doubleClickToSend{"doubleClickToSend", false};
inline const Preference<bool> compactCodeDisplay{"compactCodeDisplay", false};

// Appearance and language.
inline const Preference<QString> themeMode{"lumaro_theme_mode", QStringLiteral("dark")};
inline const Preference<QString> accentColor{"accentColor", QStringLiteral("Blue")};
inline const Preference<QString> density{"density", QStringLiteral("Comfortable")};
inline const Preference<bool> reduceMotion{"reduceMotion", false};
inline const Preference<QString> language{"lumaro_language", QStringLiteral("en")};

// This device.
inline const Preference<QString> deviceName{"lumaro_device_name", QString()};
inline const Preference<bool> notifyTransferExpiry{"notif_transferExpiry", true};
inline const Preference<QStringList> knownDevices{"lumaro_known_devices", QStringList()};

// "Notify me" of one cloud transfer: a family of bool keys, one per transfer code, false when
// absent.
inline QString notifyMeKey(const QString& code) {
    return QStringLiteral("notify_") + code;
}

} // namespace prefs

// A declared preference as data, for code that walks them all.
struct PreferenceDeclaration {
    QString key;
    QMetaType type;
    QVariant fallback;
    QVariant (*read)(const PreferenceStore& store);
};

// Every preference of the list above, once each.
const QList<PreferenceDeclaration>& declaredPreferences();

} // namespace lumaro
