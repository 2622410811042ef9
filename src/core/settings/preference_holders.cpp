/*
 * Fills in-memory preference records from the shared store and keeps them current. Each holder's
 * constructor loads once and then subscribes to the store, so a change made by another process
 * runs the same load again. A load reads fresh values, compares them with what is held and signals
 * only on a difference. Setters skip that comparison: they change the held value, signal and write
 * to the store. Static helpers turn stored text into a theme mode, colour, density or locale, and
 * text they don't recognise still gets a usable result.
 */
#include "core/settings/preference_holders.h"

#include "core/platform/platform.h"
#include "core/settings/preference_keys.h"
#include "core/storage/preference_store.h"

#include <functional>
#include <QCoreApplication>

namespace lumaro {

namespace {

// Runs `load` whenever another process changes the shared file.
void reloadOnOutsideChange(QObject* holder, PreferenceStore& store, std::function<void()> load) {
    // Passing the holder as context ties the connection to its lifetime: Qt drops it when the
    // holder is destroyed, so a `load` that captured `this` can't run on a dead object.
    QObject::connect(&store, &PreferenceStore::changedElsewhere, holder,
                     [load = std::move(load)] { load(); });
}

} // namespace

// --- GeneralPrefsNotifier ---

GeneralPrefsNotifier::GeneralPrefsNotifier(PreferenceStore& store, StartupRegistrar registrar,
                                           QObject* parent)
    : QObject(parent), m_store(store), m_registrar(std::move(registrar)) {
    // An empty std::function tests false, so the platform call is installed only when the caller
    // gave no registrar. From here on m_registrar can be called without a check.
    if (!m_registrar) {
        m_registrar = [](bool enable) {
            platform::setStartupRegistration(enable, QCoreApplication::applicationFilePath());
        };
    }
    // Nothing can be connected to this object yet, so a signal sent by this first load reaches
    // nobody. Users must read state() once after construction and then follow the signal.
    _load();
    reloadOnOutsideChange(this, m_store, [this] { _load(); });
}

// Builds a complete record and swaps it in at once, so listeners don't see half-loaded settings.
// It doesn't call the registrar, so a launchAtStartup value changed by another process updates the
// state but not this process's log-on registration.
void GeneralPrefsNotifier::_load() {
    GeneralPrefs p;
    // Older builds stored the long names of the transfer modes.
    if (auto mode = m_store.getString(prefs::defaultTransferMode.name())) {
        // The rewrite has to come before the read below, so that "Cloud Only" in the store arrives
        // in the record as "Cloud". Any other text is left as stored.
        if (*mode == QLatin1String("Cloud Only"))
            prefs::defaultTransferMode.write(m_store, QStringLiteral("Cloud"));
        else if (*mode == QLatin1String("Local Only"))
            prefs::defaultTransferMode.write(m_store, QStringLiteral("Local"));
    }
    p.defaultTransferMode = prefs::defaultTransferMode.read(m_store);
    p.fileSizeWarning = prefs::fileSizeWarning.read(m_store);
    p.launchAtStartup = prefs::launchAtStartup.read(m_store);
    p.minimizeToTray = prefs::minimizeToTray.read(m_store);
    p.openOnComplete = prefs::openOnComplete.read(m_store);
    p.confirmBeforeClose = prefs::confirmBeforeClose.read(m_store);
    // The shared file may have changed in keys that belong to another holder. The record is then
    // equal and no signal goes out.
    if (p != m_state) replace(p);
}

// Signals without comparing, so callers that want silence on equal values must check first, as
// _load() does.
void GeneralPrefsNotifier::replace(const GeneralPrefs& s) {
    m_state = s;
    Q_EMIT stateChanged();
}

// Slots connected directly to stateChanged run inside replace(), before the store is written, so
// they should take the value from state(). The registration comes last and can't undo the other
// two steps.
void GeneralPrefsNotifier::setLaunchAtStartup(bool value) {
    replace(m_state.withLaunchAtStartup(value));
    prefs::launchAtStartup.write(m_store, value);
    _setWindowsStartup(value);
}

// Swallows every exception, so a failing registrar doesn't reach the caller of
// setLaunchAtStartup().
void GeneralPrefsNotifier::_setWindowsStartup(bool enable) {
    try {
        m_registrar(enable);
    } catch (...) {
        // The preference stays as set whatever the registration does.
    }
}

// Setting the value already held still signals and writes, because replace() doesn't compare.
void GeneralPrefsNotifier::setMinimizeToTray(bool value) {
    replace(m_state.withMinimizeToTray(value));
    prefs::minimizeToTray.write(m_store, value);
}

void GeneralPrefsNotifier::setConfirmBeforeClose(bool value) {
    replace(m_state.withConfirmBeforeClose(value));
    prefs::confirmBeforeClose.write(m_store, value);
}

// --- TransferPrefsNotifier ---

TransferPrefsNotifier::TransferPrefsNotifier(PreferenceStore& store, QObject* parent)
    : QObject(parent), m_store(store) {
    _load();
    reloadOnOutsideChange(this, m_store, [this] { _load(); });
}

// A field added to TransferPrefs must also be read here, or it keeps its default whatever the
// store holds.
void TransferPrefsNotifier::_load() {
    TransferPrefs p;
    p.autoZip = prefs::autoZip.read(m_store);
    p.autoExtract = prefs::autoExtract.read(m_store);
    p.showSpeedGraph = prefs::showSpeedGraph.read(m_store);
    p.defaultExpiry = prefs::defaultExpiry.read(m_store);
    p.maxFileSize = prefs::maxFileSize.read(m_store);
    p.concurrentTransfers = prefs::concurrentTransfers.read(m_store);
    p.autoAcceptKnown = prefs::autoAcceptKnown.read(m_store);
    p.waitForWifi = prefs::waitForWifi.read(m_store);
    p.backgroundUpload = prefs::backgroundUpload.read(m_store);
    p.watcherPollInterval = prefs::watcherPollInterval.read(m_store);
    // One signal covers the whole record, however many of its fields changed.
    if (p == m_state) return;
    m_state = p;
    Q_EMIT stateChanged();
}

// Only this one key is written; the other fields of the record stay as last loaded. The text is
// taken as given, without a check against known expiry values.
void TransferPrefsNotifier::setDefaultExpiry(const QString& value) {
    m_state = m_state.withDefaultExpiry(value);
    Q_EMIT stateChanged();
    prefs::defaultExpiry.write(m_store, value);
}

// --- load-only holders ---

SecurityPrefsNotifier::SecurityPrefsNotifier(PreferenceStore& store, QObject* parent)
    : QObject(parent), m_store(store) {
    _load();
    reloadOnOutsideChange(this, m_store, [this] { _load(); });
}

// Starts from a default-constructed record and compares it whole, so going back to an earlier
// value is announced like any other change.
void SecurityPrefsNotifier::_load() {
    SecurityPrefs p;
    p.burnAfterDownload = prefs::burnAfterDownload.read(m_store);
    p.passwordByDefault = prefs::passwordByDefault.read(m_store);
    p.e2eDefault = prefs::e2eDefault.read(m_store);
    p.hideHistory = prefs::hideHistory.read(m_store);
    p.autoLock = prefs::autoLock.read(m_store);
    p.anonymousTransfers = prefs::anonymousTransfers.read(m_store);
    p.requireAuthOnOpen = prefs::requireAuthOnOpen.read(m_store);
    if (p == m_state) return;
    m_state = p;
    Q_EMIT stateChanged();
}

NotificationPrefsNotifier::NotificationPrefsNotifier(PreferenceStore& store, QObject* parent)
    : QObject(parent), m_store(store) {
    _load();
    reloadOnOutsideChange(this, m_store, [this] { _load(); });
}

// Most fields here come from keys with a "notify" prefix, the quiet-hours ones don't. The two
// times stay text and are not parsed or checked.
void NotificationPrefsNotifier::_load() {
    NotificationPrefs p;
    p.fileReceived = prefs::notifyFileReceived.read(m_store);
    p.transferExpiry = prefs::notifyTransferExpiry.read(m_store);
    p.transferDownloaded = prefs::notifyTransferDownloaded.read(m_store);
    p.roomActivity = prefs::notifyRoomActivity.read(m_store);
    p.productUpdates = prefs::notifyProductUpdates.read(m_store);
    p.uploadComplete = prefs::notifyUploadComplete.read(m_store);
    p.downloadComplete = prefs::notifyDownloadComplete.read(m_store);
    p.showPreview = prefs::notifyShowPreview.read(m_store);
    p.quietHoursEnabled = prefs::quietHoursEnabled.read(m_store);
    p.quietHoursFrom = prefs::quietHoursFrom.read(m_store);
    p.quietHoursTo = prefs::quietHoursTo.read(m_store);
    if (p == m_state) return;
    m_state = p;
    Q_EMIT stateChanged();
}

ExperiencePrefsNotifier::ExperiencePrefsNotifier(PreferenceStore& store, QObject* parent)
    : QObject(parent), m_store(store) {
    _load();
    reloadOnOutsideChange(this, m_store, [this] { _load(); });
}

// soundEffects is read from experienceSoundEffects; the other keys carry the same names as their
// fields.
void ExperiencePrefsNotifier::_load() {
    ExperiencePrefs p;
    p.soundEffects = prefs::experienceSoundEffects.read(m_store);
    p.hapticFeedback = prefs::hapticFeedback.read(m_store);
    p.keyboardShortcuts = prefs::keyboardShortcuts.read(m_store);
    p.showQrOnSend = prefs::showQrOnSend.read(m_store);
    p.autoCopyCode = prefs::autoCopyCode.read(m_store);
    p.confettiOnComplete = prefs::confettiOnComplete.read(m_store);
    p.doubleClickToSend = prefs::doubleClickToSend.read(m_store);
    p.compactCodeDisplay = prefs::compactCodeDisplay.read(m_store);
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
    // The comparison is between modes, not texts: a change from "dark" to an unknown word gives
    // Dark both times and stays silent.
    const Mode mode = modeFromText(prefs::themeMode.read(m_store));
    if (mode == m_state) return;
    m_state = mode;
    Q_EMIT stateChanged();
}

// The match is case-sensitive, so "Light" with a capital gives Dark.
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

// Keeps the name exactly as stored, known or not. Switching between two unknown names therefore
// signals although the colour stays the same.
void AccentColorNotifier::_load() {
    const QString name = prefs::accentColor.read(m_store);
    if (name == m_state) return;
    m_state = name;
    Q_EMIT stateChanged();
}

// The top byte is alpha, FF for opaque, followed by red, green and blue: 0xFFAB7BFF is red AB,
// green 7B, blue FF. "Blue" has no line of its own and takes the final return.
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
    const QString name = prefs::density.read(m_store);
    if (name == m_state) return;
    m_state = name;
    Q_EMIT stateChanged();
}

// "Comfortable" isn't tested for; it reaches the last return together with unknown names.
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
    on = prefs::reduceMotion.read(m_store);
    // The held value starts as false, so a stored false causes no signal on the first load.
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
    const QString code = prefs::language.read(m_store);
    // Compares the code rather than the locale, so m_code and m_state must change together
    // wherever either is set.
    if (code == m_code) return;
    m_code = code;
    m_state = _localeFromCode(code);
    // Sent after both members are set, so a slot that reads state() and code() gets a matching
    // pair.
    Q_EMIT stateChanged();
}

QLocale LanguageNotifier::_localeFromCode(const QString& code) {
    if (code == QLatin1String("zh_TW")) return QLocale(QLocale::Chinese, QLocale::Taiwan);
    // QLocale falls back to the C locale for text it can't parse as a language, so a bad code
    // doesn't fail here.
    return QLocale(code);
}

// Writes before signalling, unlike the other setters in these holders. It signals even when the
// code is the one already held.
void LanguageNotifier::setLanguage(const QString& code) {
    prefs::language.write(m_store, code);
    m_code = code;
    m_state = _localeFromCode(code);
    Q_EMIT stateChanged();
}

} // namespace lumaro
