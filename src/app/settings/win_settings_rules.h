#pragma once

#include "core/update/win_update_service.h"

#include <functional>
#include <optional>
#include <QList>
#include <QString>

namespace lumaro {

// One entry of the language picker: the catalogue code and the language's own name.
struct LanguageEntry {
    QString code;
    QString name;
    bool operator==(const LanguageEntry&) const = default;
};

// The installed build as the package describes it.
struct PackageInfo {
    QString version;
    QString buildNumber;
};

// Every text and decision of the settings tab, free of views so it can be checked case by case.
class WinSettingsRules {
public:
    static constexpr int kMaxDeviceNameLength = 15;
    static constexpr int kRandomNameAttempts = 20;

    // The 30 languages in picker order, each named in itself.
    static const QList<LanguageEntry>& languages();
    // Entries whose lower-cased name or code contains the lower-cased query, in list order.
    static QList<LanguageEntry> filterLanguages(const QString& searchText);
    // The name of the entry with this code; "English" when there is none.
    static QString _currentLanguageName(const QString& code);

    // "—" without a version; "v1.2.3", plus "+7" when there is a build number other than "0".
    static QString _versionLabel(const QString& version, const QString& buildNumber);
    // "—" when empty; the first six groups and "…" when longer; else the whole fingerprint.
    static QString _shortFingerprint(const QString& fingerprint);
    // The folder's own name for the save-location row; "…" while the path is unknown.
    static QString saveFolderValue(const QString& savePath);
    // The device-name row's value; "…" until the name has loaded.
    static QString deviceNameValue(const QString& name);

    // Where received files go when no folder was chosen: the receive servers' own default.
    static QString defaultSaveFolder();

    // The name to save for a rename answer: trimmed, and only when non-empty and different.
    static std::optional<QString> renameTarget(const QString& current, const QString& answer);
    // A generated name of at most 15 characters: the first of up to 20 that fits, else one cut.
    static QString _randomNameWithinLimit(const std::function<QString()>& generate = {});
    // The rename field's counter: "7/15".
    static QString counterText(const QString& text);

    static QString updateAvailableLabel(const QString& version);
    // The message after a manual check; `version` is the notice the service now holds.
    static QString updateCheckMessage(WinUpdateCheckResult result, const QString& version);

    // Version and build number of this build ("1.2.3+45" splits at "+").
    static PackageInfo packageInfo(const QString& versionText);
    static PackageInfo packageInfo();
};

} // namespace lumaro
