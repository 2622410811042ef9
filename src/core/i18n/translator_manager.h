#pragma once

#include "core/i18n/app_localizations.h"

#include <memory>
#include <QObject>
#include <QPointer>
#include <vector>

class QTranslator;

namespace lumaro {

class LanguageNotifier;

// Installs the catalogues of the language in force on the application, so that qtTrId/qsTrId
// answer in it: English first as the base, then zh before zh_TW, each loaded by its exact file
// name, so a key missing in one falls back to the next. An unsupported locale gets English.
class TranslatorManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString localeCode READ localeCode NOTIFY languageChanged)
public:
    explicit TranslatorManager(QString catalogueDir = QLatin1String(AppLocalizations::kCatalogueDir),
                               QObject* parent = nullptr);
    ~TranslatorManager() override;
    static TranslatorManager& instance();

    // Returns the catalogue code now in force. Changing it emits languageChanged.
    QString setLocale(const QLocale& locale);
    // Applies the notifier's locale now and after each of its changes.
    void follow(LanguageNotifier& notifier);

    // "" until the first setLocale.
    QString localeCode() const { return m_code; }
    // The catalogue in force, for C++ callers that format texts themselves.
    const AppLocalizations& localizations() const { return *m_localizations; }

Q_SIGNALS:
    // Emitted after the new translators are installed: the app calls QQmlEngine::retranslate().
    void languageChanged(const QString& localeCode);

private:
    void _removeInstalled();

    QString m_directory;
    QString m_code;
    std::vector<std::unique_ptr<QTranslator>> m_installed;
    std::unique_ptr<AppLocalizations> m_localizations;
    QPointer<LanguageNotifier> m_followed;
    QMetaObject::Connection m_followConnection;
};

} // namespace lumaro
