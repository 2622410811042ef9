#pragma once

#include "app/settings/win_settings_rules.h"
#include "core/update/win_update_service.h"

#include <functional>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

namespace lumaro {

class AppState;
class WinNotificationSound;

// What the settings tab reaches outside itself. production() gives the real ones; tests replace
// any of them (the URL opener and folder opener above all, which would start other programs).
struct WinSettingsServices {
    std::function<bool(const QUrl&)> openUrl;       // the system's URL handler
    std::function<bool(const QString&)> openFolder; // the desktop's file manager
    std::function<void()> restartDiscovery;         // so the new name is announced at once
    std::function<QString()> fingerprint;           // "" while there is no identity
    std::function<QString()> defaultSaveFolder;
    std::function<PackageInfo()> packageInfo;
    WinUpdateService* updates = nullptr;
    WinNotificationSound* sound = nullptr;

    static WinSettingsServices production();
};

// State and operations of the settings tab. Values owned by holders (device name, language,
// update notice) are followed; save path, fingerprint, version and the sound flag are read once by
// loadAll() and then changed only here. Messages go to the desktop snack for `view` and are not
// shown once that view is gone.
class WinSettingsScreenState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* view READ view WRITE setView NOTIFY viewChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    Q_PROPERTY(QString deviceName READ deviceName NOTIFY deviceNameChanged)
    Q_PROPERTY(QString deviceNameValue READ deviceNameValue NOTIFY deviceNameChanged)
    Q_PROPERTY(QString savePath READ savePath NOTIFY savePathChanged)
    Q_PROPERTY(QUrl savePathUrl READ savePathUrl NOTIFY savePathChanged)
    Q_PROPERTY(QString saveFolderValue READ saveFolderValue NOTIFY savePathChanged)
    Q_PROPERTY(QString fingerprint READ fingerprint NOTIFY loadedChanged)
    Q_PROPERTY(QString shortFingerprint READ shortFingerprint NOTIFY loadedChanged)
    Q_PROPERTY(QString versionLabel READ versionLabel NOTIFY loadedChanged)
    Q_PROPERTY(bool soundEnabled READ soundEnabled WRITE setSoundEnabled NOTIFY soundEnabledChanged)
    Q_PROPERTY(QString currentLanguageCode READ currentLanguageCode NOTIFY languageChanged)
    Q_PROPERTY(QString currentLanguageName READ currentLanguageName NOTIFY languageChanged)
    Q_PROPERTY(bool checkingForUpdates READ checkingForUpdates NOTIFY checkingForUpdatesChanged)
    Q_PROPERTY(QString checkForUpdatesValue READ checkForUpdatesValue NOTIFY checkingForUpdatesChanged)
    Q_PROPERTY(bool hasUpdate READ hasUpdate NOTIFY updateChanged)
    Q_PROPERTY(QString updateLabel READ updateLabel NOTIFY updateChanged)
    Q_PROPERTY(int maxNameLength READ maxNameLength CONSTANT)
public:
    static constexpr int kSnackMs = 2000;

    explicit WinSettingsScreenState(QObject* parent = nullptr);
    // Replaces the outside services (tests). The state container is AppState::global().
    void setServices(WinSettingsServices services);
    const WinSettingsServices& services() const { return m_services; }

    QQuickItem* view() const { return m_view; }
    void setView(QQuickItem* view);
    bool loaded() const { return m_loaded; }
    QString deviceName() const;
    QString deviceNameValue() const { return WinSettingsRules::deviceNameValue(deviceName()); }
    QString savePath() const { return m_savePath; }
    QUrl savePathUrl() const;
    QString saveFolderValue() const { return WinSettingsRules::saveFolderValue(m_savePath); }
    QString fingerprint() const { return m_fingerprint; }
    QString shortFingerprint() const { return WinSettingsRules::_shortFingerprint(m_fingerprint); }
    QString version() const { return m_package.version; }
    QString buildNumber() const { return m_package.buildNumber; }
    QString versionLabel() const {
        return WinSettingsRules::_versionLabel(m_package.version, m_package.buildNumber);
    }
    bool soundEnabled() const { return m_soundEnabled; }
    void setSoundEnabled(bool enabled);
    QString currentLanguageCode() const;
    QString currentLanguageName() const {
        return WinSettingsRules::_currentLanguageName(currentLanguageCode());
    }
    bool checkingForUpdates() const { return m_checking; }
    QString checkForUpdatesValue() const { return m_checking ? QStringLiteral("Checking…") : QString(); }
    bool hasUpdate() const;
    QString updateLabel() const;
    int maxNameLength() const { return WinSettingsRules::kMaxDeviceNameLength; }

    // Reads version, fingerprint, save path and the sound switch.
    Q_INVOKABLE void _loadAll();
    // The rename dialog's answer; renames and restarts discovery only for a new, non-blank name.
    Q_INVOKABLE bool renameDevice(const QString& answer);
    Q_INVOKABLE QString _randomNameWithinLimit() const { return WinSettingsRules::_randomNameWithinLimit(); }
    Q_INVOKABLE QString counterText(const QString& text) const { return WinSettingsRules::counterText(text); }
    // The folder picked in the "Choose save folder" picker.
    Q_INVOKABLE void saveLocationChosen(const QUrl& folder);
    Q_INVOKABLE bool _openSaveFolder();
    Q_INVOKABLE void _copyFingerprint();
    Q_INVOKABLE bool _openLink(const QUrl& url);
    // A page of the product site: "/changelog", "/feedback", "/privacy", "/terms".
    Q_INVOKABLE bool openSitePage(const QString& path);
    Q_INVOKABLE bool openUpdate();
    // Starts a forced check unless one is running.
    Q_INVOKABLE bool _checkForUpdates();
    // The confirmation's "Clear".
    Q_INVOKABLE void clearHistory();
    Q_INVOKABLE void selectLanguage(const QString& code);

Q_SIGNALS:
    void viewChanged();
    void loadedChanged();
    void deviceNameChanged();
    void savePathChanged();
    void soundEnabledChanged();
    void languageChanged();
    void checkingForUpdatesChanged();
    void updateChanged();
    // Every message the tab shows, also when no view is there to show it (tests, diagnostics).
    void snackRequested(const QString& message);

private:
    void _snackbar(const QString& text);
    void _followUpdates();
    AppState* app() const;

    WinSettingsServices m_services;
    QPointer<QQuickItem> m_view;
    QMetaObject::Connection m_updateConnection;
    bool m_loaded = false;
    PackageInfo m_package;
    QString m_fingerprint;
    QString m_savePath;
    bool m_soundEnabled = true;
    bool m_checking = false;
};

} // namespace lumaro
