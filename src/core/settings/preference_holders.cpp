#include "core/settings/preference_holders.h"

#include "core/platform/platform.h"
#include "core/storage/preference_store.h"

#include <functional>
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

// Runs `load` whenever another process changes the shared file.
void reloadOnOutsideChange(QObject* holder, PreferenceStore& store, std::function<void()> load) {
    QObject::connect(&store, &PreferenceStore::changedElsewhere, holder,
                     [load = std::move(load)] { load(); });
}

} // namespace

// --- GeneralPrefsNotifier ---

GeneralPrefsNotifier::GeneralPrefsNotifier(PreferenceStore& store, StartupRegistrar registrar,
                                           QObject* parent)
    : QObject(parent), m_store(store), m_registrar(std::move(registrar)) {
    if (!m_registrar) {
        m_registrar = [](bool enable) {
            platform::setStartupRegistration(enable, QCoreApplication::applicationFilePath());
        };
    }
    _load();
    reloadOnOutsideChange(this, m_store, [this] { _load(); });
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
    if (p != m_state) replace(p);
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
    _load();
    reloadOnOutsideChange(this, m_store, [this] { _load(); });
}

void TransferPrefsNotifier::_load() {
    TransferPrefs p;
    read(m_store, "autoZip", p.autoZip);
    read(m_store, "autoExtract", p.autoExtract);
    read(m_store, "showSpeedGraph", p.showSpeedGraph);
    read(m_store, "defaultExpiry", p.defaultExpiry);
    read(m_store, "maxFileSize", p.maxFileSize);
    read(m_store, "concurrentTransfers", p.concurrentTransfers);
    read(m_store, "autoAcceptKnown", p.autoAcceptKnown);
    read(m_store, "waitForWifi", p.waitForWifi);
    read(m_store, "backgroundUpload", p.backgroundUpload);
    read(m_store, "watcherPollInterval", p.watcherPollInterval);
    if (p == m_state) return;
    m_state = p;
    Q_EMIT stateChanged();
}

void TransferPrefsNotifier::setDefaultExpiry(const QString& value) {
    m_state = m_state.withDefaultExpiry(value);
    Q_EMIT stateChanged();
    m_store.setString(QStringLiteral("defaultExpiry"), value);
}

// --- load-only holders ---

SecurityPrefsNotifier::SecurityPrefsNotifier(PreferenceStore& store, QObject* parent)
    : QObject(parent), m_store(store) {
    _load();
    reloadOnOutsideChange(this, m_store, [this] { _load(); });
}

void SecurityPrefsNotifier::_load() {
    SecurityPrefs p;
    read(m_store, "sec_burnAfterDownload", p.burnAfterDownload);
    read(m_store, "sec_passwordByDefault", p.passwordByDefault);
    read(m_store, "sec_e2eDefault", p.e2eDefault);
    read(m_store, "sec_hideHistory", p.hideHistory);
    read(m_store, "sec_autoLock", p.autoLock);
    read(m_store, "sec_anonymousTransfers", p.anonymousTransfers);
    read(m_store, "sec_requireAuthOnOpen", p.requireAuthOnOpen);
    if (p == m_state) return;
    m_state = p;
    Q_EMIT stateChanged();
}

NotificationPrefsNotifier::NotificationPrefsNotifier(PreferenceStore& store, QObject* parent)
    : QObject(parent), m_store(store) {
    _load();
    reloadOnOutsideChange(this, m_store, [this] { _load(); });
}

void NotificationPrefsNotifier::_load() {
    NotificationPrefs p;
    read(m_store, "notif_fileReceived", p.fileReceived);
    read(m_store, "notif_transferExpiry", p.transferExpiry);
    read(m_store, "notif_transferDownloaded", p.transferDownloaded);
    read(m_store, "notif_roomActivity", p.roomActivity);
    read(m_store, "notif_productUpdates", p.productUpdates);
    read(m_store, "notif_uploadComplete", p.uploadComplete);
    read(m_store, "notif_downloadComplete", p.downloadComplete);
    read(m_store, "notif_showPreview", p.showPreview);
    read(m_store, "notif_quietHoursEnabled", p.quietHoursEnabled);
    read(m_store, "notif_quietHoursFrom", p.quietHoursFrom);
    read(m_store, "notif_quietHoursTo", p.quietHoursTo);
    if (p == m_state) return;
    m_state = p;
    Q_EMIT stateChanged();
}

ExperiencePrefsNotifier::ExperiencePrefsNotifier(PreferenceStore& store, QObject* parent)
    : QObject(parent), m_store(store) {
    _load();
    reloadOnOutsideChange(this, m_store, [this] { _load(); });
}

void ExperiencePrefsNotifier::_load() {
    ExperiencePrefs p;
    read(m_store, "exp_soundEffects", p.soundEffects);
    read(m_store, "exp_hapticFeedback", p.hapticFeedback);
    read(m_store, "exp_keyboardShortcuts", p.keyboardShortcuts);
    read(m_store, "exp_showQrOnSend", p.showQrOnSend);
    read(m_store, "exp_autoCopyCode", p.autoCopyCode);
    read(m_store, "confettiOnComplete", p.confettiOnComplete);
    read(m_store, "doubleClickToSend", p.doubleClickToSend);
    read(m_store, "compactCodeDisplay", p.compactCodeDisplay);
    if (p == m_state) return;
    m_state = p;
    Q_EMIT stateChanged();
}

ThemeModeNotifier::ThemeModeNotifier(PreferenceStore& store, QObject* parent)
    : QObject(parent), m_store(store) {
    _load();
    reloadOnOutsideChange(this, m_store, [this] { _load(); });
}

void ThemeModeNotifier::_load() {
    const auto stored = m_store.getString(QStringLiteral("lumaro_theme_mode"));
    const Mode mode = stored ? modeFromText(*stored) : Dark;
    if (mode == m_state) return;
    m_state = mode;
    Q_EMIT stateChanged();
}

ThemeModeNotifier::Mode ThemeModeNotifier::modeFromText(const QString& text) {
    if (text == QLatin1String("light")) return Light;
    if (text == QLatin1String("system")) return System;
    return Dark;
}

AccentColorNotifier::AccentColorNotifier(PreferenceStore& store, QObject* parent)
    : QObject(parent), m_store(store) {
    _load();
    reloadOnOutsideChange(this, m_store, [this] { _load(); });
}

void AccentColorNotifier::_load() {
    QString name = QStringLiteral("Blue");
    read(m_store, "accentColor", name);
    if (name == m_state) return;
    m_state = name;
    Q_EMIT stateChanged();
}

quint32 AccentColorNotifier::accentColorFromName(const QString& name) {
    if (name == QLatin1String("Purple")) return 0xFFAB7BFF;
    if (name == QLatin1String("Teal")) return 0xFF00C9B1;
    if (name == QLatin1String("Emerald")) return 0xFF53FBAB;
    if (name == QLatin1String("Red")) return 0xFFFF716C;
    return 0xFF4A6FFF;
}

DensityNotifier::DensityNotifier(PreferenceStore& store, QObject* parent) : QObject(parent), m_store(store) {
    _load();
    reloadOnOutsideChange(this, m_store, [this] { _load(); });
}

void DensityNotifier::_load() {
    QString name = QStringLiteral("Comfortable");
    read(m_store, "density", name);
    if (name == m_state) return;
    m_state = name;
    Q_EMIT stateChanged();
}

VisualDensity DensityNotifier::densityFromName(const QString& name) {
    if (name == QLatin1String("Compact")) return {-2, -2};
    if (name == QLatin1String("Spacious")) return {2, 2};
    return {-1, -1};
}

ReduceMotionNotifier::ReduceMotionNotifier(PreferenceStore& store, QObject* parent)
    : QObject(parent), m_store(store) {
    _load();
    reloadOnOutsideChange(this, m_store, [this] { _load(); });
}

void ReduceMotionNotifier::_load() {
    bool on = false;
    read(m_store, "reduceMotion", on);
    if (on == m_state) return;
    m_state = on;
    Q_EMIT stateChanged();
}

LanguageNotifier::LanguageNotifier(PreferenceStore& store, QObject* parent)
    : QObject(parent), m_store(store) {
    _load();
    reloadOnOutsideChange(this, m_store, [this] { _load(); });
}

void LanguageNotifier::_load() {
    const QString code = m_store.getString(QStringLiteral("lumaro_language")).value_or(QStringLiteral("en"));
    if (code == m_code) return;
    m_code = code;
    m_state = _localeFromCode(code);
    Q_EMIT stateChanged();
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
