/*
 * Switches the application's language by reducing a locale to a catalogue code and replacing the
 * installed translators with those of that code's fallback chain. An AppLocalizations for C++
 * callers is rebuilt in the same step, and both are in place before languageChanged goes out.
 * Following a notifier simply feeds its state through setLocale.
 */
#include "core/i18n/translator_manager.h"

#include "core/settings/preference_holders.h"

#include <QCoreApplication>
#include <QTranslator>

namespace lumaro {

// English texts are available at once, while m_code stays empty so that a first setLocale to
// English still installs its translators.
TranslatorManager::TranslatorManager(QString catalogueDir, QObject* parent)
    : QObject(parent), m_directory(std::move(catalogueDir)),
      m_localizations(std::make_unique<AppLocalizations>(
          lookupAppLocalizations(QLocale(QLocale::English), m_directory))) {}

TranslatorManager::~TranslatorManager() {
    _removeInstalled();
}

TranslatorManager& TranslatorManager::instance() {
    static TranslatorManager* manager = new TranslatorManager();
    return *manager;
}

void TranslatorManager::_removeInstalled() {
    // The application holds bare pointers, so each translator is taken off before clear() destroys
    // it.
    for (const auto& translator : m_installed)
        QCoreApplication::removeTranslator(translator.get());
    m_installed.clear();
}

QString TranslatorManager::setLocale(const QLocale& locale) {
    const QString code = AppLocalizations::catalogueCodeFor(locale).value_or(QStringLiteral("en"));
    // Codes are compared, not locales: going from de_DE to de_AT stays on "de" and emits nothing.
    if (code == m_code) return m_code;

    _removeInstalled();
    // The translator installed last is asked first, so install from the base up.
    QStringList chain = AppLocalizations::fallbackChain(code);
    std::reverse(chain.begin(), chain.end());
    for (const QString& c : chain) {
        auto translator = AppLocalizations::loadCatalogue(c, m_directory);
        if (!translator) continue;
        QCoreApplication::installTranslator(translator.get());
        m_installed.push_back(std::move(translator));
    }
    m_code = code;
    m_localizations = std::make_unique<AppLocalizations>(
        lookupAppLocalizations(AppLocalizations::localeOf(code), m_directory));
    Q_EMIT languageChanged(m_code);
    return m_code;
}

void TranslatorManager::follow(LanguageNotifier& notifier) {
    // Without this, a second follow() would leave the earlier notifier changing the language too.
    if (m_followConnection) disconnect(m_followConnection);
    m_followed = &notifier;
    m_followConnection = connect(&notifier, &LanguageNotifier::stateChanged, this, [this] {
        if (m_followed) setLocale(m_followed->state());
    });
    setLocale(notifier.state());
}

} // namespace lumaro
