/*
 * Supplies the fixed language list and the small rules by which settings values become display
 * texts or accepted input. The functions work from their arguments and constants, apart from the
 * default folder, the built-in name generator and the build's version. Missing values get a
 * placeholder, so a row is not left blank. packageInfo() splits a version text into the two parts
 * that _versionLabel() joins again for display.
 */
#include "app/settings/win_settings_rules.h"

#include "core/identity/device_name_utils.h"
#include "core/platform/platform.h"
#include "core/platform/save_folder.h"

#include <QDir>
#include <QRegularExpression>

namespace lumaro {

const QList<LanguageEntry>& WinSettingsRules::languages() {
    // Built once, on the first call, and kept until the program ends, so callers may hold on to
    // the reference.
    static const QList<LanguageEntry> list = {
        {"en", QStringLiteral("English")},
        {"ar", QStringLiteral("العربية")},
        {"bn", QStringLiteral("বাংলা")},
        {"cs", QStringLiteral("Čeština")},
        {"da", QStringLiteral("Dansk")},
        {"de", QStringLiteral("Deutsch")},
        {"el", QStringLiteral("Ελληνικά")},
        {"es", QStringLiteral("Español")},
        {"fi", QStringLiteral("Suomi")},
        {"fr", QStringLiteral("Français")},
        {"hi", QStringLiteral("हिन्दी")},
        {"hu", QStringLiteral("Magyar")},
        {"id", QStringLiteral("Bahasa Indonesia")},
        {"it", QStringLiteral("Italiano")},
        {"ja", QStringLiteral("日本語")},
        {"ko", QStringLiteral("한국어")},
        {"ms", QStringLiteral("Bahasa Melayu")},
        {"nl", QStringLiteral("Nederlands")},
        {"no", QStringLiteral("Norsk")},
        {"pl", QStringLiteral("Polski")},
        {"pt", QStringLiteral("Português")},
        {"ro", QStringLiteral("Română")},
        {"ru", QStringLiteral("Русский")},
        {"sv", QStringLiteral("Svenska")},
        {"th", QStringLiteral("ภาษาไทย")},
        {"tr", QStringLiteral("Türkçe")},
        {"uk", QStringLiteral("Українська")},
        {"vi", QStringLiteral("Tiếng Việt")},
        {"zh", QStringLiteral("中文（简体）")},
        {"zh_TW", QStringLiteral("中文（繁體）")},
    };
    return list;
}

QList<LanguageEntry> WinSettingsRules::filterLanguages(const QString& searchText) {
    const QString query = searchText.toLower();
    if (query.isEmpty()) return languages();
    QList<LanguageEntry> out;
    for (const LanguageEntry& e : languages())
        if (e.name.toLower().contains(query) || e.code.toLower().contains(query)) out.append(e);
    return out;
}

QString WinSettingsRules::_currentLanguageName(const QString& code) {
    for (const LanguageEntry& e : languages())
        if (e.code == code) return e.name;
    // A code that isn't in the list is shown as English. The comparison is exact, so "zh" and
    // "zh_TW" stay apart.
    return QStringLiteral("English");
}

QString WinSettingsRules::_versionLabel(const QString& version, const QString& buildNumber) {
    if (version.isEmpty()) return QStringLiteral("—");
    QString label = QLatin1Char('v') + version;
    // Build "0" counts as no build number: version "1.2.0" with build "7" gives "v1.2.0+7", with
    // "0" just "v1.2.0".
    if (!buildNumber.isEmpty() && buildNumber != QLatin1String("0")) label += QLatin1Char('+') + buildNumber;
    return label;
}

QString WinSettingsRules::_shortFingerprint(const QString& fingerprint) {
    if (fingerprint.isEmpty()) return QStringLiteral("—");
    const QStringList groups = fingerprint.split(QLatin1Char(':'));
    // Six groups or fewer are shown whole, without the ellipsis; of twenty, the first six remain.
    if (groups.size() > 6) return groups.mid(0, 6).join(QLatin1Char(':')) + QStringLiteral("…");
    return fingerprint;
}

QString WinSettingsRules::saveFolderValue(const QString& savePath) {
    if (savePath.isEmpty()) return QStringLiteral("…");
    // Pickers hand back "/" paths even on Windows, so both separators count; a trailing one
    // (a drive or file-system root) must not leave the row blank.
    static const QRegularExpression separators(QStringLiteral("[\\\\/]"));
    const QStringList parts = savePath.split(separators, Qt::SkipEmptyParts);
    // "D:/Files/In/" splits into "D:", "Files" and "In", and the last is shown. "/" leaves no
    // parts, so the path itself is returned.
    return parts.isEmpty() ? savePath : parts.last();
}

QString WinSettingsRules::deviceNameValue(const QString& name) {
    return name.isEmpty() ? QStringLiteral("…") : name;
}

QString WinSettingsRules::defaultSaveFolder() {
    return QDir::toNativeSeparators(platform::defaultSaveFolder());
}

std::optional<QString> WinSettingsRules::renameTarget(const QString& current, const QString& answer) {
    const QString name = answer.trimmed();
    // No value means there is nothing to rename. Trimming comes first, so " Fox " is no change
    // when the name is already "Fox".
    if (name.isEmpty() || name == current) return std::nullopt;
    return name;
}

// Tries a limited number of names and takes the first that fits, so a generator that only makes
// long names can't loop forever. After that, one more name is cut to the limit. An empty function
// selects the built-in generator.
QString WinSettingsRules::_randomNameWithinLimit(const std::function<QString()>& generate) {
    const auto next = generate ? generate : [] { return DeviceNameUtils::_generateName(); };
    for (int i = 0; i < kRandomNameAttempts; ++i) {
        const QString name = next();
        if (name.size() <= kMaxDeviceNameLength) return name;
    }
    return next().left(kMaxDeviceNameLength);
}

QString WinSettingsRules::counterText(const QString& text) {
    return QStringLiteral("%1/%2").arg(text.size()).arg(kMaxDeviceNameLength);
}

QString WinSettingsRules::updateAvailableLabel(const QString& version) {
    return QStringLiteral("Update available: v") + version;
}

QString WinSettingsRules::updateCheckMessage(WinUpdateCheckResult result, const QString& version) {
    // There is no default case, so a compiler can warn when a new result isn't handled. An error
    // leaves the switch for the text below.
    switch (result) {
    case WinUpdateCheckResult::upToDate:
        return QStringLiteral("You're up to date.");
    case WinUpdateCheckResult::updateFound:
        return updateAvailableLabel(version);
    case WinUpdateCheckResult::error:
        break;
    }
    return QStringLiteral("Could not check for updates. Check your connection.");
}

PackageInfo WinSettingsRules::packageInfo(const QString& versionText) {
    // Only the first plus splits: "1.4.0+12" gives "1.4.0" and "12". Without one the build number
    // stays empty, and _versionLabel() leaves it out.
    const qsizetype plus = versionText.indexOf(QLatin1Char('+'));
    if (plus < 0) return {versionText.trimmed(), {}};
    return {versionText.left(plus).trimmed(), versionText.mid(plus + 1).trimmed()};
}

PackageInfo WinSettingsRules::packageInfo() {
#ifdef LUMARO_VERSION
    return packageInfo(QStringLiteral(LUMARO_VERSION));
#else
    // A build without the macro has an empty version, which _versionLabel() shows as a dash.
    return {};
#endif
}

} // namespace lumaro
