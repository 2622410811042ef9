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
inline const Preference<bool> notifyTransferExpiry{"notif_transferExpiry", true};
inline const Preference<QStringList> knownDevices{"lumaro_known_devices", QStringList()};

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
