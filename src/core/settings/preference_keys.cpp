#include "core/settings/preference_keys.h"

#include "core/storage/preference_store.h"

namespace lumaro {

template <> QString Preference<QString>::read(const PreferenceStore& store) const {
    return store.getString(name()).value_or(fallback);
}
template <> bool Preference<QString>::write(PreferenceStore& store, const QString& value) const {
    return store.setString(name(), value);
}
template <> bool Preference<bool>::read(const PreferenceStore& store) const {
    return store.getBool(name()).value_or(fallback);
}
template <> bool Preference<bool>::write(PreferenceStore& store, const bool& value) const {
    return store.setBool(name(), value);
}
template <> QStringList Preference<QStringList>::read(const PreferenceStore& store) const {
    return store.getStringList(name()).value_or(fallback);
}
template <> bool Preference<QStringList>::write(PreferenceStore& store, const QStringList& value) const {
    return store.setStringList(name(), value);
}

namespace {

template <typename T, const Preference<T>* P> QVariant readDeclared(const PreferenceStore& store) {
    return QVariant::fromValue(P->read(store));
}

template <typename T, const Preference<T>* P> PreferenceDeclaration declaration() {
    return PreferenceDeclaration{P->name(), QMetaType::fromType<T>(), QVariant::fromValue(P->fallback),
                                 &readDeclared<T, P>};
}

} // namespace

const QList<PreferenceDeclaration>& declaredPreferences() {
    static const QList<PreferenceDeclaration> all{
        declaration<QString, &prefs::savePath>(),          declaration<QString, &prefs::cloudSaveDirectory>(),
        declaration<bool, &prefs::notificationSound>(),    declaration<bool, &prefs::soundEffectsEnabled>(),
        declaration<bool, &prefs::soundFirstLaunchDone>(), declaration<bool, &prefs::hideDesktopHistory>(),
        declaration<bool, &prefs::historyClearedV2>(),     declaration<bool, &prefs::hideHistory>(),
        declaration<bool, &prefs::autoExtract>(),          declaration<bool, &prefs::waitForWifi>(),
        declaration<bool, &prefs::notifyTransferExpiry>(), declaration<QStringList, &prefs::knownDevices>(),
        declaration<bool, &prefs::autoAcceptKnown>(),
    };
    return all;
}

} // namespace lumaro
