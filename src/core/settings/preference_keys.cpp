/*
 * Binds each typed preference to the store: the read and write specialisations pick the accessor
 * for the value type, and a read falls back to the declared default when the store returns no
 * value. The templates below turn a typed preference into a plain PreferenceDeclaration record, so
 * that code walking the list can read any key as a QVariant without knowing its type. Both ways go
 * through the same read(), so a typed reader and a list walker get the same value and the same
 * default.
 */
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
    // value_or looks at presence, not truth: autoZip defaults to true, yet a stored false still
    // reads as false.
    return store.getBool(name()).value_or(fallback);
}
template <> bool Preference<bool>::write(PreferenceStore& store, const bool& value) const {
    return store.setBool(name(), value);
}
template <> int Preference<int>::read(const PreferenceStore& store) const {
    const auto v = store.getInt(name());
    // Tests whether a value is present, not the number itself, so a stored 0 is returned as 0 and
    // not replaced by the fallback.
    return v ? static_cast<int>(*v) : fallback;
}
template <> bool Preference<int>::write(PreferenceStore& store, const int& value) const {
    return store.setInt(name(), value);
}
template <> QStringList Preference<QStringList>::read(const PreferenceStore& store) const {
    return store.getStringList(name()).value_or(fallback);
}
template <> bool Preference<QStringList>::write(PreferenceStore& store, const QStringList& value) const {
    return store.setStringList(name(), value);
}

namespace {

// The preference is a template argument, not a captured value, so each one gets its own function
// with the plain signature that PreferenceDeclaration::read can point to. This needs P to name an
// object of static storage, as the inline constants in prefs are.
template <typename T, const Preference<T>* P> QVariant readDeclared(const PreferenceStore& store) {
    return QVariant::fromValue(P->read(store));
}

template <typename T, const Preference<T>* P> PreferenceDeclaration declaration() {
    // The values are given in the field order of the struct: key, type, fallback, read. The
    // fallback is wrapped in the same way as a read value, so both QVariants hold type T.
    return PreferenceDeclaration{P->name(), QMetaType::fromType<T>(), QVariant::fromValue(P->fallback),
                                 &readDeclared<T, P>};
}

} // namespace

// The list is built on the first call and then shared, so the returned reference stays valid while
// the program runs.
const QList<PreferenceDeclaration>& declaredPreferences() {
    // Kept by hand: a preference added to prefs must be added here too, as the compiler does not
    // notice a missing entry. A wrong type does not compile, because the address must be a
    // Preference of exactly that type. The notifyMeKey family is left out, since its keys depend
    // on a transfer code.
    static const QList<PreferenceDeclaration> all{
        declaration<QString, &prefs::savePath>(),
        declaration<QString, &prefs::cloudSaveDirectory>(),
        declaration<bool, &prefs::notificationSound>(),
        declaration<bool, &prefs::soundEffectsEnabled>(),
        declaration<bool, &prefs::soundFirstLaunchDone>(),
        declaration<bool, &prefs::hideDesktopHistory>(),
        declaration<bool, &prefs::historyClearedV2>(),
        declaration<bool, &prefs::hideHistory>(),
        declaration<bool, &prefs::autoExtract>(),
        declaration<bool, &prefs::waitForWifi>(),
        declaration<bool, &prefs::notifyTransferExpiry>(),
        declaration<QStringList, &prefs::knownDevices>(),
        declaration<bool, &prefs::autoAcceptKnown>(),
        declaration<QString, &prefs::defaultTransferMode>(),
        declaration<QString, &prefs::fileSizeWarning>(),
        declaration<bool, &prefs::launchAtStartup>(),
        declaration<bool, &prefs::minimizeToTray>(),
        declaration<bool, &prefs::openOnComplete>(),
        declaration<bool, &prefs::confirmBeforeClose>(),
        declaration<bool, &prefs::autoZip>(),
        declaration<bool, &prefs::showSpeedGraph>(),
        declaration<QString, &prefs::defaultExpiry>(),
        declaration<QString, &prefs::maxFileSize>(),
        declaration<int, &prefs::concurrentTransfers>(),
        declaration<bool, &prefs::backgroundUpload>(),
        declaration<QString, &prefs::watcherPollInterval>(),
        declaration<bool, &prefs::burnAfterDownload>(),
        declaration<bool, &prefs::passwordByDefault>(),
        declaration<bool, &prefs::e2eDefault>(),
        declaration<QString, &prefs::autoLock>(),
        declaration<bool, &prefs::anonymousTransfers>(),
        declaration<bool, &prefs::requireAuthOnOpen>(),
        declaration<bool, &prefs::notifyFileReceived>(),
        declaration<bool, &prefs::notifyTransferDownloaded>(),
        declaration<bool, &prefs::notifyRoomActivity>(),
        declaration<bool, &prefs::notifyProductUpdates>(),
        declaration<bool, &prefs::notifyUploadComplete>(),
        declaration<bool, &prefs::notifyDownloadComplete>(),
        declaration<bool, &prefs::notifyShowPreview>(),
        declaration<bool, &prefs::quietHoursEnabled>(),
        declaration<QString, &prefs::quietHoursFrom>(),
        declaration<QString, &prefs::quietHoursTo>(),
        declaration<bool, &prefs::experienceSoundEffects>(),
        declaration<bool, &prefs::hapticFeedback>(),
        declaration<bool, &prefs::keyboardShortcuts>(),
        declaration<bool, &prefs::showQrOnSend>(),
        declaration<bool, &prefs::autoCopyCode>(),
        declaration<bool, &prefs::confettiOnComplete>(),
        declaration<bool, &prefs::doubleClickToSend>(),
        declaration<bool, &prefs::compactCodeDisplay>(),
        declaration<QString, &prefs::themeMode>(),
        declaration<QString, &prefs::accentColor>(),
        declaration<QString, &prefs::density>(),
        declaration<bool, &prefs::reduceMotion>(),
        declaration<QString, &prefs::language>(),
        declaration<QString, &prefs::deviceName>(),
    };
    return all;
}

} // namespace lumaro
