#include "settings/preference_holders.h"

#include "storage/preference_store.h"
#include "util/platform.h"

#include <QCoreApplication>

namespace lumaro {

namespace {

void read(const PreferenceStore& s, const char* key, bool& field) {
    if (auto v = s.getBool(QLatin1String(key))) field = *v;
}
void read(const PreferenceStore& s, const char* key, QString& field) {
    if (auto v = s.getString(QLatin1String(key))) field = *v;
}
void read(const PreferenceStore& s, const char* key, int& field) {
    if (auto v = s.getInt(QLatin1String(key))) field = static_cast<int>(*v);
}

} // namespace

// --- GeneralPrefsNotifier ---

GeneralPrefsNotifier::GeneralPrefsNotifier(PreferenceStore& store, StartupRegistrar registrar, QObject* parent)
    : QObject(parent), m_store(store), m_registrar(std::move(registrar)) {
    if (!m_registrar) {
        m_registrar = [](bool enable) {
            platform::setStartupRegistration(enable, QCoreApplication::applicationFilePath());
        };
    }
    _load();
}

void GeneralPrefsNotifier::_load() {
    GeneralPrefs p;
    // Older builds stored the long names of the transfer modes.
    if (auto mode = m_store.getString(QStringLiteral("defaultTransferMode"))) {
        if (*mode == QLatin1String("Cloud Only"))
            m_store.setString(QStringLiteral("defaultTransferMode"), QStringLiteral("Cloud"));
        else if (*mode == QLatin1String("Local Only"))
            m_store.setString(QStringLiteral("defaultTransferMode"), QStringLiteral("Local"));
    }
    read(m_store, "defaultTransferMode", p.defaultTransferMode);
    read(m_store, "fileSizeWarning", p.fileSizeWarning);
    read(m_store, "launchAtStartup", p.launchAtStartup);
    read(m_store, "minimizeToTray", p.minimizeToTray);
    read(m_store, "openOnComplete", p.openOnComplete);
    read(m_store, "confirmBeforeClose", p.confirmBeforeClose);
    m_state = p;
}

void GeneralPrefsNotifier::replace(const GeneralPrefs& s) {
    m_state = s;
    Q_EMIT stateChanged();
}

void GeneralPrefsNotifier::setLaunchAtStartup(bool value) {
    replace(m_state.withLaunchAtStartup(value));
    m_store.setBool(QStringLiteral("launchAtStartup"), value);
    _setWindowsStartup(value);
}

void GeneralPrefsNotifier::_setWindowsStartup(bool enable) {
    try {
        m_registrar(enable);
    } catch (...) {
        // The preference stays as set whatever the registration does.
    }
}

void GeneralPrefsNotifier::setMinimizeToTray(bool value) {
    replace(m_state.withMinimizeToTray(value));
    m_store.setBool(QStringLiteral("minimizeToTray"), value);
}

void GeneralPrefsNotifier::setConfirmBeforeClose(bool value) {
    replace(m_state.withConfirmBeforeClose(value));
    m_store.setBool(QStringLiteral("confirmBeforeClose"), value);
}

// --- TransferPrefsNotifier ---

TransferPrefsNotifier::TransferPrefsNotifier(PreferenceStore& store, QObject* parent)
    : QObject(parent), m_store(store) {
    TransferPrefs p;
    read(store, "autoZip", p.autoZip);
    read(store, "autoExtract", p.autoExtract);
    read(store, "showSpeedGraph", p.showSpeedGraph);
    read(store, "defaultExpiry", p.defaultExpiry);
    read(store, "maxFileSize", p.maxFileSize);
    read(store, "concurrentTransfers", p.concurrentTransfers);
    read(store, "autoAcceptKnown", p.autoAcceptKnown);
    read(store, "waitForWifi", p.waitForWifi);
    read(store, "backgroundUpload", p.backgroundUpload);
    read(store, "watcherPollInterval", p.watcherPollInterval);
    m_state = p;
}

void TransferPrefsNotifier::setDefaultExpiry(const QString& value) {
    m_state = m_state.withDefaultExpiry(value);
    Q_EMIT stateChanged();
    m_store.setString(QStringLiteral("defaultExpiry"), value);
}

// --- load-only holders ---

SecurityPrefsNotifier::SecurityPrefsNotifier(PreferenceStore& store, QObject* parent) : QObject(parent) {
    read(store, "sec_burnAfterDownload", m_state.burnAfterDownload);
    read(store, "sec_passwordByDefault", m_state.passwordByDefault);
    read(store, "sec_e2eDefault", m_state.e2eDefault);
    read(store, "sec_hideHistory", m_state.hideHistory);
    read(store, "sec_autoLock", m_state.autoLock);
    read(store, "sec_anonymousTransfers", m_state.anonymousTransfers);
    read(store, "sec_requireAuthOnOpen", m_state.requireAuthOnOpen);
}

NotificationPrefsNotifier::NotificationPrefsNotifier(PreferenceStore& store, QObject* parent) : QObject(parent) {
    read(store, "notif_fileReceived", m_state.fileReceived);
    read(store, "notif_transferExpiry", m_state.transferExpiry);
    read(store, "notif_transferDownloaded", m_state.transferDownloaded);
    read(store, "notif_roomActivity", m_state.roomActivity);
    read(store, "notif_productUpdates", m_state.productUpdates);
    read(store, "notif_uploadComplete", m_state.uploadComplete);
    read(store, "notif_downloadComplete", m_state.downloadComplete);
    read(store, "notif_showPreview", m_state.showPreview);
    read(store, "notif_quietHoursEnabled", m_state.quietHoursEnabled);
    read(store, "notif_quietHoursFrom", m_state.quietHoursFrom);
    read(store, "notif_quietHoursTo", m_state.quietHoursTo);
}

ExperiencePrefsNotifier::ExperiencePrefsNotifier(PreferenceStore& store, QObject* parent) : QObject(parent) {
    read(store, "exp_soundEffects", m_state.soundEffects);
    read(store, "exp_hapticFeedback", m_state.hapticFeedback);
    read(store, "exp_keyboardShortcuts", m_state.keyboardShortcuts);
    read(store, "exp_showQrOnSend", m_state.showQrOnSend);
    read(store, "exp_autoCopyCode", m_state.autoCopyCode);
    read(store, "confettiOnComplete", m_state.confettiOnComplete);
    read(store, "doubleClickToSend", m_state.doubleClickToSend);
    read(store, "compactCodeDisplay", m_state.compactCodeDisplay);
}

ThemeModeNotifier::ThemeModeNotifier(PreferenceStore& store, QObject* parent) : QObject(parent) {
    if (auto v = store.getString(QStringLiteral("lumaro_theme_mode"))) m_state = modeFromText(*v);
}

ThemeModeNotifier::Mode ThemeModeNotifier::modeFromText(const QString& text) {
    if (text == QLatin1String("light")) return Light;
    if (text == QLatin1String("system")) return System;
    return Dark;
}

AccentColorNotifier::AccentColorNotifier(PreferenceStore& store, QObject* parent) : QObject(parent) {
    read(store, "accentColor", m_state);
}

quint32 AccentColorNotifier::accentColorFromName(const QString& name) {
    if (name == QLatin1String("Purple")) return 0xFFAB7BFF;
    if (name == QLatin1String("Teal")) return 0xFF00C9B1;
    if (name == QLatin1String("Emerald")) return 0xFF53FBAB;
    if (name == QLatin1String("Red")) return 0xFFFF716C;
    return 0xFF4A6FFF;
}

DensityNotifier::DensityNotifier(PreferenceStore& store, QObject* parent) : QObject(parent) {
    read(store, "density", m_state);
}

VisualDensity DensityNotifier::densityFromName(const QString& name) {
    if (name == QLatin1String("Compact")) return {-2, -2};
    if (name == QLatin1String("Spacious")) return {2, 2};
    return {-1, -1};
}

ReduceMotionNotifier::ReduceMotionNotifier(PreferenceStore& store, QObject* parent) : QObject(parent) {
    read(store, "reduceMotion", m_state);
}

LanguageNotifier::LanguageNotifier(PreferenceStore& store, QObject* parent) : QObject(parent), m_store(store) {
    if (auto v = store.getString(QStringLiteral("lumaro_language"))) {
        m_code = *v;
        m_state = _localeFromCode(*v);
    }
}

QLocale LanguageNotifier::_localeFromCode(const QString& code) {
    if (code == QLatin1String("zh_TW")) return QLocale(QLocale::Chinese, QLocale::Taiwan);
    return QLocale(code);
}

void LanguageNotifier::setLanguage(const QString& code) {
    m_store.setString(QStringLiteral("lumaro_language"), code);
    m_code = code;
    m_state = _localeFromCode(code);
    Q_EMIT stateChanged();
}

} // namespace lumaro
