/*
 * Holds the settings tab's state and carries out its actions. Device name, language and update
 * notice are read live from AppState and the update service, while _loadAll() copies the version,
 * fingerprint, save path and sound flag into members. Actions write to the store or service,
 * update the copy where there is one, and mostly report through _snackbar(). AppState and the
 * individual services may be absent; each use checks first and falls back to an empty value, a
 * default or no action.
 */
#include "app/settings/win_settings_screen_state.h"

#include "app/app_state.h"
#include "app/shell/win_snack.h"
#include "core/discovery/win_discovery_service.h"
#include "core/identity/tls_cert_service.h"
#include "core/notify/win_notification_sound.h"
#include "core/platform/platform.h"
#include "core/settings/preference_keys.h"
#include "core/storage/preference_store.h"
#include "core/update/product_urls.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>

namespace lumaro {

// The lambdas look up their singletons when called. Only the update and sound services are
// resolved here, as raw pointers this state does not own, because it needs the objects themselves
// to connect to and to query.
WinSettingsServices WinSettingsServices::production() {
    WinSettingsServices s;
    s.openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    s.openFolder = [](const QString& path) { return platform::openFolder(path); };
    s.restartDiscovery = [] { WinDiscoveryService::instance().refresh(); };
    s.fingerprint = [] { return TlsCertService::instance().fingerprint(); };
    s.defaultSaveFolder = [] { return WinSettingsRules::defaultSaveFolder(); };
    s.packageInfo = [] { return WinSettingsRules::packageInfo(); };
    s.updates = &WinUpdateService::instance();
    s.sound = &WinNotificationSound::instance();
    return s;
}

// The AppState connections are made only here, so AppState has to exist before this object for
// name and language changes to be signalled. The getters look it up again on each call.
WinSettingsScreenState::WinSettingsScreenState(QObject* parent)
    : QObject(parent), m_services(WinSettingsServices::production()) {
    if (AppState* state = app()) {
        connect(state->deviceName(), &WinDeviceNameNotifier::nameChanged, this,
                &WinSettingsScreenState::deviceNameChanged);
        connect(state->language(), &LanguageNotifier::stateChanged, this,
                &WinSettingsScreenState::languageChanged);
    }
    _followUpdates();
}

// The update connection is remade after the assignment because _followUpdates() reads the new
// pointer. Values already copied by _loadAll() stay as they are until it runs again.
void WinSettingsScreenState::setServices(WinSettingsServices services) {
    m_services = std::move(services);
    _followUpdates();
    Q_EMIT updateChanged();
}

void WinSettingsScreenState::_followUpdates() {
    // Dropping the old connection first keeps a replaced service from still triggering
    // updateChanged. On the first call the handle is empty and the disconnect does nothing.
    disconnect(m_updateConnection);
    if (m_services.updates)
        m_updateConnection = connect(m_services.updates, &WinUpdateService::availableUpdateChanged, this,
                                     &WinSettingsScreenState::updateChanged);
}

AppState* WinSettingsScreenState::app() const {
    return AppState::global();
}

void WinSettingsScreenState::setView(QQuickItem* view) {
    if (m_view == view) return;
    m_view = view;
    Q_EMIT viewChanged();
}

QString WinSettingsScreenState::deviceName() const {
    AppState* state = app();
    return state ? state->deviceName()->name() : QString();
}

QUrl WinSettingsScreenState::savePathUrl() const {
    return m_savePath.isEmpty() ? QUrl() : QUrl::fromLocalFile(QDir::fromNativeSeparators(m_savePath));
}

QString WinSettingsScreenState::currentLanguageCode() const {
    AppState* state = app();
    return state ? state->language()->code() : QStringLiteral("en");
}

bool WinSettingsScreenState::hasUpdate() const {
    return m_services.updates && m_services.updates->hasUpdate();
}

QString WinSettingsScreenState::updateLabel() const {
    return hasUpdate() ? WinSettingsRules::updateAvailableLabel(m_services.updates->updateVersion())
                       : QString();
}

void WinSettingsScreenState::_loadAll() {
    m_package = m_services.packageInfo ? m_services.packageInfo() : PackageInfo{};
    m_fingerprint = m_services.fingerprint ? m_services.fingerprint() : QString();
    QString stored;
    if (AppState* state = app()) stored = prefs::savePath.read(state->store());
    m_soundEnabled = m_services.sound ? m_services.sound->isEnabled() : true;
    // A stored choice wins over the default. The default is not written back, so the store keeps
    // holding only a folder the user picked.
    m_savePath = !stored.isEmpty()
                     ? stored
                     : (m_services.defaultSaveFolder ? m_services.defaultSaveFolder() : QString());
    // Signals go out only after all the fields are set, so a handler that reads several properties
    // sees one consistent load. loadedChanged also covers the fingerprint and version, which have
    // no signal of their own.
    m_loaded = true;
    Q_EMIT loadedChanged();
    Q_EMIT savePathChanged();
    Q_EMIT soundEnabledChanged();
}

// False means nothing was changed, and no message is shown. With the name "Desk", the answer "
// Desk " is trimmed to the same name and is refused.
bool WinSettingsScreenState::renameDevice(const QString& answer) {
    AppState* state = app();
    if (!state) return false;
    const auto name = WinSettingsRules::renameTarget(state->deviceName()->name(), answer);
    if (!name) return false;
    state->deviceName()->rename(*name);
    // Discovery restarts after the rename, since restarting earlier would announce the old name.
    if (m_services.restartDiscovery) m_services.restartDiscovery();
    _snackbar(qtTrId("deviceNameSaved"));
    return true;
}

void WinSettingsScreenState::saveLocationChosen(const QUrl& folder) {
    const QString path = folder.isLocalFile() ? folder.toLocalFile() : folder.toString();
    // An empty URL leaves both the stored folder and the shown one untouched.
    if (path.isEmpty()) return;
    const QString native = QDir::toNativeSeparators(path);
    if (AppState* state = app()) prefs::savePath.write(state->store(), native);
    m_savePath = native;
    Q_EMIT savePathChanged();
    _snackbar(qtTrId("saveLocationUpdated"));
}

bool WinSettingsScreenState::_openSaveFolder() {
    // The checks run left to right and stop at the first failure. mkpath() also succeeds for an
    // existing folder, so a missing one is created before the file manager is asked to open it.
    const bool ok = !m_savePath.isEmpty() && QDir().mkpath(m_savePath) && m_services.openFolder &&
                    m_services.openFolder(m_savePath);
    if (!ok) _snackbar(qtTrId("couldNotOpenFolder"));
    return ok;
}

void WinSettingsScreenState::_copyFingerprint() {
    if (m_fingerprint.isEmpty()) return;
    QGuiApplication::clipboard()->setText(m_fingerprint);
    _snackbar(qtTrId("fingerprintCopied"));
}

bool WinSettingsScreenState::_openLink(const QUrl& url) {
    const bool ok = url.isValid() && !url.isEmpty() && m_services.openUrl && m_services.openUrl(url);
    if (!ok) _snackbar(qtTrId("couldNotOpenLink"));
    return ok;
}

bool WinSettingsScreenState::openSitePage(const QString& path) {
    return _openLink(product::sitePageUrl(path));
}

bool WinSettingsScreenState::openUpdate() {
    // This check also guards the pointer used below, as hasUpdate() is false without an update
    // service.
    if (!hasUpdate()) return false;
    return _openLink(QUrl(m_services.updates->updateUrl()));
}

bool WinSettingsScreenState::_checkForUpdates() {
    if (m_checking || !m_services.updates) return false;
    // Set before the call, so that a callback arriving during checkForUpdate() still clears it
    // last. Only the callback clears it, and until then further checks are refused.
    m_checking = true;
    Q_EMIT checkingForUpdatesChanged();
    // The answer may come after this object or the service is gone, so both are held weakly. The
    // callback keeps the service that was asked, even if setServices() has swapped it meanwhile.
    QPointer<WinSettingsScreenState> self(this);
    QPointer<WinUpdateService> updates(m_services.updates);
    m_services.updates->checkForUpdate(true, [self, updates](WinUpdateCheckResult result) {
        if (!self) return;
        self->m_checking = false;
        Q_EMIT self->checkingForUpdatesChanged();
        self->_snackbar(
            WinSettingsRules::updateCheckMessage(result, updates ? updates->updateVersion() : QString()));
    });
    return true;
}

void WinSettingsScreenState::clearHistory() {
    AppState* state = app();
    if (!state) return;
    state->winHistory()->clearAll();
    _snackbar(qtTrId("historyCleared"));
}

void WinSettingsScreenState::setSoundEnabled(bool enabled) {
    if (enabled != m_soundEnabled) {
        m_soundEnabled = enabled;
        Q_EMIT soundEnabledChanged();
    }
    // Passed on even when the flag is unchanged: before _loadAll() the flag is just its default
    // true and may differ from the service's setting.
    if (m_services.sound) m_services.sound->setEnabled(enabled);
}

void WinSettingsScreenState::selectLanguage(const QString& code) {
    // No signal is sent from here; the language notifier's connection from the constructor passes
    // the change on.
    if (AppState* state = app()) state->language()->setLanguage(code);
}

void WinSettingsScreenState::_snackbar(const QString& text) {
    Q_EMIT snackRequested(text);
    WinSnack::instance()->show(m_view, text, kSnackMs);
}

} // namespace lumaro
