#pragma once

#include <memory>
#include <optional>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <stdexcept>

class QTranslator;

namespace lumaro {

// The interface texts of one locale, read by key from the compiled catalogues (":/i18n/lumaro_<code>.qm").
// A catalogue falls back key by key: zh_TW to zh, every locale to English. Texts with arguments
// substitute them in one pass, integers in plain decimal and names unchanged. Main thread only.
class AppLocalizations {
public:
    static constexpr const char* kCatalogueDir = ":/i18n";

    // The 29 language codes with a catalogue, and the 30 supported locales ("en" … "zh_TW")
    // in the order given to the interface.
    static const QStringList& supportedLanguageCodes();
    static const QStringList& supportedLocaleCodes();
    static QList<QLocale> supportedLocales();
    // Every key of the catalogue, and how many arguments its text takes (-1: no such key).
    static const QStringList& keys();
    static int argumentCount(const QString& key);

    // The catalogue code ("de", "zh", "zh_TW") serving a locale, or nothing when unsupported.
    static std::optional<QString> catalogueCodeFor(const QLocale& locale);
    // Same for a locale tag such as "pt-BR", "zh_TW" or the deprecated "iw".
    static std::optional<QString> catalogueCodeFor(const QString& localeTag);
    // The locale a catalogue code stands for ("zh_TW" is Chinese in Taiwan).
    static QLocale localeOf(const QString& catalogueCode);
    // Catalogues consulted for a code, most specific first: zh_TW → zh_TW, zh, en.
    static QStringList fallbackChain(const QString& catalogueCode);
    // Loads exactly lumaro_<code>.qm (never a shorter name in its place); null when missing.
    static std::unique_ptr<QTranslator>
    loadCatalogue(const QString& catalogueCode, const QString& directory = QLatin1String(kCatalogueDir));

    QString localeCode() const { return m_code; }
    // The text of a key without arguments; an unknown key gives the key itself.
    QString text(const QString& key) const;
    QString text(const QString& key, const QStringList& args) const;
    // A text that counts something: the catalogue picks the language's plural form for count,
    // which becomes %1; further arguments follow as %2 ….
    QString countedText(const QString& key, int count, const QStringList& moreArgs = {}) const;

    QString deleteCount(int count) const;
    QString deviceNearby(int count) const;
    QString devicesNearby(int count) const;
    QString fileNOfTotal(int current, int total) const;
    QString fileOfCount(int current, int total) const;
    QString filesReceivedFrom(int count, const QString& name) const;
    QString filesSelected(int count) const;
    QString filesSentTo(int count, const QString& name) const;
    QString fromName(const QString& name) const;
    QString nFiles(int count) const;
    QString nItemsDeleted(int count) const;
    QString nSelected(int count) const;
    QString sendingTo(const QString& name) const;
    QString sendingToDevices(int count) const;
    QString sendToDevice(const QString& name) const;
    QString showNMore(int count) const;
    QString waitingFor(const QString& name) const;
    QString wantsToSendNFiles(int count) const;

    // Replaces %1 … %9 in one pass, so an argument that itself contains "%2" stays as it is.
    static QString substitute(const QString& pattern, const QStringList& args);

private:
    friend AppLocalizations lookupAppLocalizations(const QLocale& locale, const QString& directory);
    AppLocalizations(QString code, QList<std::shared_ptr<const QTranslator>> chain);
    // The catalogue text of a key in the first catalogue of the chain that has it, in its plural
    // form for count (negative: none); the key itself when no catalogue has it.
    QString lookup(const QString& key, int count) const;

    QString m_code;
    QList<std::shared_ptr<const QTranslator>> m_chain;
};

class UnsupportedLocaleError : public std::invalid_argument {
public:
    explicit UnsupportedLocaleError(const QString& locale);
};

// The catalogue of a locale: zh with country TW is Taiwanese, any other zh simplified Chinese,
// every other locale chosen by its language alone. Throws UnsupportedLocaleError for a language
// without a catalogue.
AppLocalizations
lookupAppLocalizations(const QLocale& locale,
                       const QString& directory = QLatin1String(AppLocalizations::kCatalogueDir));

// What the interface asks before loading a locale.
struct AppLocalizationsDelegate {
    // True for the 29 language codes, whatever the country.
    static bool isSupported(const QLocale& locale);
    static bool isSupported(const QString& localeTag);
    AppLocalizations load(const QLocale& locale) const { return lookupAppLocalizations(locale); }
    bool shouldReload() const { return false; }
};

// Language and country codes after replacing deprecated ones: iw→he, in→id, ji→yi, jw→jv,
// mo→ro, nb→no (Bokmål is what the Norwegian catalogue holds); BU→MM, DD→DE, FX→FR, TP→TL,
// YD→YE, ZR→CD.
QString canonicalLanguageCode(const QString& code);
QString canonicalCountryCode(const QString& code);

} // namespace lumaro
