/*
 * Maps a locale to one of the shipped translation catalogues and answers text lookups from it. A
 * QLocale or a locale tag is reduced to canonical language and country codes, then to a catalogue
 * code such as "de" or "zh_TW". lookupAppLocalizations expands that code into a fallback chain,
 * loads each catalogue through a process-wide cache and builds an AppLocalizations over those that
 * loaded. The message methods search the chain in order, then fill the numbered placeholders of
 * the text they find. A static table of message ids separately serves keys() and argumentCount();
 * lookups do not consult it.
 */
#include "core/i18n/app_localizations.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTranslator>

namespace lumaro {

namespace {

// One message id and the number of placeholder values it takes. For counted messages the count
// itself is included: "deleteCount" has 1, while "filesReceivedFrom" has 2, the count and the
// name. Ids are case-sensitive, so "bothDevicesSameWifi" and "bothDevicesSameWiFi" are two
// separate messages. A new message needs a row in the table below to appear in keys() and
// argumentCount().
struct KeyInfo {
    const char* key;
    int arguments;
};

// Every message id of the catalogues, in the catalogues' order.
constexpr KeyInfo kKeys[] = {{"accept", 0},
                             {"acceptOnOtherDevice", 0},
                             {"addText", 0},
                             {"all", 0},
                             {"allowLocalNetworkAccess", 0},
                             {"appInfo", 0},
                             {"avgSpeed", 0},
                             {"backToHome", 0},
                             {"bothDevicesSameWifi", 0},
                             {"bothDevicesSameWiFi", 0},
                             {"cancel", 0},
                             {"cancelAll", 0},
                             {"cancelAllTransfers", 0},
                             {"cancelAllTransfersDesc", 0},
                             {"cancelAllTransfersTitle", 0},
                             {"cancelledByReceiver", 0},
                             {"cancelledLabel", 0},
                             {"cancelRequest", 0},
                             {"cancelTransfer", 0},
                             {"cancelTransferTitle", 0},
                             {"chooseFileFolderOrText", 0},
                             {"chooseFilesOrText", 0},
                             {"clear", 0},
                             {"clearAll", 0},
                             {"clearHistoryDesc", 0},
                             {"clearHistoryTitle", 0},
                             {"clearTransferHistory", 0},
                             {"complete", 0},
                             {"connectionLabel", 0},
                             {"connectionTimedOut", 0},
                             {"continueLabel", 0},
                             {"copy", 0},
                             {"couldNotConnect", 0},
                             {"couldNotOpenFile", 0},
                             {"couldNotOpenFolder", 0},
                             {"couldNotOpenLink", 0},
                             {"data", 0},
                             {"decline", 0},
                             {"defaultSaveLocation", 0},
                             {"deleteCount", 1},
                             {"device", 0},
                             {"deviceDiscoveryNext", 0},
                             {"deviceName", 0},
                             {"deviceNameSaved", 0},
                             {"deviceNearby", 1},
                             {"devicesNearby", 1},
                             {"documentsAndFiles", 0},
                             {"done", 0},
                             {"duration", 0},
                             {"earlier", 0},
                             {"ensureDevicesSameWifi", 0},
                             {"etaLabel", 0},
                             {"failedLabel", 0},
                             {"fileNOfTotal", 2},
                             {"fileNoLongerThere", 0},
                             {"fileNotOpenedForSafety", 0},
                             {"fileOfCount", 2},
                             {"files", 0},
                             {"filesAndStorage", 0},
                             {"filesReceivedFrom", 2},
                             {"filesReceivedSectionLabel", 0},
                             {"filesSelected", 1},
                             {"filesSent", 0},
                             {"filesSentSectionLabel", 0},
                             {"filesSentTo", 2},
                             {"fingerprintCopied", 0},
                             {"firewallLabel", 0},
                             {"folder", 0},
                             {"fromName", 1},
                             {"goBack", 0},
                             {"hideTransferHistory", 0},
                             {"history", 0},
                             {"historyCleared", 0},
                             {"historyTypeFile", 0},
                             {"incomingTransfer", 0},
                             {"itemDeleted", 0},
                             {"keepGoing", 0},
                             {"language", 0},
                             {"local", 0},
                             {"localDeviceCertificate", 0},
                             {"localMode", 0},
                             {"localTransfer", 0},
                             {"localTransfersOnly", 0},
                             {"makeSureOthersOpen", 0},
                             {"managePreferences", 0},
                             {"minimize", 0},
                             {"nearbyDevices", 0},
                             {"nearbyTransferEncryption", 0},
                             {"networkAndSecurity", 0},
                             {"networkUnreachable", 0},
                             {"nFiles", 1},
                             {"nItemsDeleted", 1},
                             {"noDevicesFoundYet", 0},
                             {"noFiles", 0},
                             {"noFilesFoundToSend", 0},
                             {"noResults", 0},
                             {"notifications", 0},
                             {"noTransfersFound", 0},
                             {"noTransfersYet", 0},
                             {"notReceiving", 0},
                             {"nSelected", 1},
                             {"online", 0},
                             {"openFile", 0},
                             {"openLumaroOnOtherDevice", 0},
                             {"openSaveFolder", 0},
                             {"preparingFiles", 0},
                             {"privacyPolicy", 0},
                             {"randomName", 0},
                             {"readyToSend", 0},
                             {"received", 0},
                             {"receiverLabel", 0},
                             {"receivingEllipsis", 0},
                             {"receivingFile", 0},
                             {"receivingFiles", 0},
                             {"receivingOffPortInUse", 1},
                             {"receivingOffPortNotAllowed", 1},
                             {"receivingOffPortUnavailable", 1},
                             {"receivingOffRetrying", 0},
                             {"releaseNotes", 0},
                             {"renameDevice", 0},
                             {"reportABug", 0},
                             {"rescan", 0},
                             {"sameWifiHotspot", 0},
                             {"save", 0},
                             {"savedBadge", 0},
                             {"saveLocationUpdated", 0},
                             {"scanning", 0},
                             {"scanningForDevices", 0},
                             {"searchByName", 0},
                             {"searchLanguages", 0},
                             {"selectItems", 0},
                             {"selectLanguage", 0},
                             {"selectNearbyDevice", 0},
                             {"sendAnEntireFolder", 0},
                             {"senderCancelledTransfer", 0},
                             {"senderLabel", 0},
                             {"sendFilesText", 0},
                             {"sendingFile", 0},
                             {"sendingFileEllipsis", 0},
                             {"sendingFiles", 0},
                             {"sendingTo", 1},
                             {"sendingToDevices", 1},
                             {"sendOrReceiveToSeeHere", 0},
                             {"sendTextTitle", 0},
                             {"sendToDevice", 1},
                             {"sent", 0},
                             {"sessionLabel", 0},
                             {"settings", 0},
                             {"showInFolder", 0},
                             {"showLess", 0},
                             {"showNMore", 1},
                             {"sizeLabel", 0},
                             {"soundEffects", 0},
                             {"speedLabel", 0},
                             {"statTotal", 0},
                             {"stopIt", 0},
                             {"stopTransferBothDevices", 0},
                             {"tagline", 0},
                             {"tapDeviceToSelect", 0},
                             {"termsOfService", 0},
                             {"text", 0},
                             {"textMessage", 0},
                             {"thisPC", 0},
                             {"thisWeek", 0},
                             {"timeLeft", 0},
                             {"tipLabel", 0},
                             {"tlsActive", 0},
                             {"today", 0},
                             {"totalSize", 0},
                             {"transferCancelled", 0},
                             {"transferComplete", 0},
                             {"transferCompleteTitle", 0},
                             {"transferFailed", 0},
                             {"transferFailedTitle", 0},
                             {"transferInterrupted", 0},
                             {"transferOverWifiSubtitle", 0},
                             {"transferReceived", 0},
                             {"tryDifferentSearchOrFilter", 0},
                             {"typeOrPaste", 0},
                             {"typeOrPasteHere", 0},
                             {"undo", 0},
                             {"waitingFor", 1},
                             {"waitingForResponse", 0},
                             {"wantsToSendAFile", 0},
                             {"wantsToSendNFiles", 1},
                             {"whatAreYouSending", 0},
                             {"wifiDirect", 0},
                             {"windowsFirewallHint", 0},
                             {"yesterday", 0},
                             {"yourNetwork", 0},
                             {"dismiss", 0},
                             {"addByAddress", 0},
                             {"addByAddressHint", 0},
                             {"checkingAddress", 1},
                             {"invalidAddress", 0},
                             {"noAnswerAtAddress", 1},
                             {"compareFingerprint", 0},
                             {"deviceNameOptional", 0},
                             {"addDevice", 0},
                             {"checkAddress", 0},
                             {"identityChanged", 0},
                             {"identityChangedBody", 1},
                             {"identityChangedShort", 0},
                             {"fingerprintBefore", 0},
                             {"fingerprintNow", 0},
                             {"sendAnyway", 0},
                             {"knownDevices", 0},
                             {"knownDevicesEmpty", 0},
                             {"forget", 0},
                             {"remove", 0},
                             {"addedByAddress", 0},
                             {"cloudReceiveFile", 0},
                             {"cloudCopy", 0},
                             {"cloudCodeCopied", 0},
                             {"cloudUnknown", 0},
                             {"cloudLocked", 0},
                             {"cloudEncrypted", 0},
                             {"cloudTransferCode", 0},
                             {"cloudAnonymous", 0},
                             {"cloudExpires", 0},
                             {"cloudAfterDownload", 0},
                             {"cloudFileWillBeDeleted", 0},
                             {"cloudSaveTo", 0},
                             {"cloudChange", 0},
                             {"cloudChooseSaveLocation", 0},
                             {"cloudWaitingForWifi", 0},
                             {"cloudDownloadStartsOnWifi", 0},
                             {"cloudCancelWaiting", 0},
                             {"cloudDownloadNow", 0},
                             {"cloudWaitForWifi", 0},
                             {"cloudDownloadingKeepOpen", 0},
                             {"cloudSpeed", 0},
                             {"cloudDownloadComplete", 0},
                             {"cloudFileSaved", 0},
                             {"cloudOpenFile", 0},
                             {"cloudFile", 0},
                             {"cloudStatus", 0},
                             {"cloudSaved", 0},
                             {"cloudScheduled", 0},
                             {"cloudScheduledTransfer", 0},
                             {"cloudNotAvailableYet", 0},
                             {"cloudAvailableIn", 0},
                             {"cloudUnlocks", 1},
                             {"cloudCode", 0},
                             {"cloudNotifyMe", 0},
                             {"cloudWillNotify", 0},
                             {"cloudAvailableNow", 0},
                             {"cloudExpired", 0},
                             {"cloudNotifyDisabled", 0},
                             {"cloudNotifyKeepOpen", 0},
                             {"cloudNotifyWhenAvailable", 0},
                             {"cloudExpiredTitle", 0},
                             {"cloudExpiredText", 0},
                             {"cloudBurnedTitle", 0},
                             {"cloudBurnedText", 0},
                             {"cloudBurnedStatus", 0},
                             {"cloudCancelledTitle", 0},
                             {"cloudCancelledText", 0},
                             {"cloudCancelledStatus", 0},
                             {"cloudNotFoundTitle", 0},
                             {"cloudNotFoundText", 0},
                             {"cloudNotFoundStatus", 0},
                             {"cloudTryAgain", 0},
                             {"cloudPasswordRequired", 0},
                             {"cloudPasswordProtected", 0},
                             {"cloudEnterPassword", 0},
                             {"cloudUnlock", 0},
                             {"cloudTransferReady", 0},
                             {"cloudUploadComplete", 0},
                             {"cloudShareYourCode", 0},
                             {"cloudClickToCopy", 0},
                             {"cloudBurnLabel", 0},
                             {"cloudOff", 0},
                             {"cloudPassword", 0},
                             {"cloudNone", 0},
                             {"cloudShareCode", 0},
                             {"cloudShareLink", 0},
                             {"cloudStartNewTransfer", 0},
                             {"cloudShareFailed", 0},
                             {"cloudSharedToClipboard", 0},
                             {"cloudScanToReceive", 0},
                             {"cloudPointCamera", 0},
                             {"cloudOpensAt", 1},
                             {"cloudTransferRoom", 0},
                             {"cloudTransferRooms", 0},
                             {"cloudRoomsComingSoon", 0},
                             {"receiveOnly", 0},
                             {"startingEllipsis", 0},
                             {"waitingForSenders", 0},
                             {"broadcasting", 0},
                             {"stopBroadcasting", 0},
                             {"oneFileReceived", 1},
                             {"nFilesReceived", 1},
                             {"oneFile", 1},
                             {"previewAllNFiles", 1},
                             {"meLabel", 0},
                             {"progressLabel", 0},
                             {"speed", 0},
                             {"savingFiles", 0},
                             {"savingEllipsis", 0},
                             {"youCancelledTransfer", 0},
                             {"transferStoppedEarly", 0},
                             {"filesReceivedLabel", 0},
                             {"savedTo", 0},
                             {"transferTime", 0},
                             {"lessThanOneSecond", 0},
                             {"dataUsed", 0},
                             {"zeroData", 0},
                             {"saveFailed", 0},
                             {"groupImages", 0},
                             {"groupVideos", 0},
                             {"groupAudio", 0},
                             {"groupDocuments", 0},
                             {"groupArchives", 0},
                             {"groupOther", 0},
                             {"shareViaLink", 0},
                             {"shareFromDevice", 1},
                             {"shareDownload", 0},
                             {"shareDownloadAll", 0},
                             {"shareCopyText", 0},
                             {"shareCopied", 0},
                             {"shareFingerprint", 0},
                             {"shareFingerprintHint", 0},
                             {"sharePinTitle", 0},
                             {"sharePinHint", 0},
                             {"sharePinOpen", 0},
                             {"sharePinWrong", 0},
                             {"sharePinLocked", 1},
                             {"shareStop", 0},
                             {"shareUsePin", 0},
                             {"shareDownloads", 0},
                             {"shareNoDownloads", 0},
                             {"shareScanHint", 0},
                             {"shareUnavailable", 0},
                             {"shareWholeShare", 0}};

// Index over kKeys, built on the first call and then reused, so that argumentCount() need not scan
// the table each time.
const QHash<QString, int>& argumentCounts() {
    static const QHash<QString, int> counts = [] {
        QHash<QString, int> h;
        for (const auto& k : kKeys)
            h.insert(QString::fromLatin1(k.key), k.arguments);
        return h;
    }();
    return counts;
}

// Gives the language and territory form, such as "zh_TW", used for the text of
// UnsupportedLocaleError. It plays no part in choosing a catalogue.
QString localeTagOf(const QLocale& locale) {
    return locale.name();
}

// Catalogue code for a canonical language and country code.
std::optional<QString> catalogueCode(const QString& language, const QString& country) {
    // The list holds canonical lower-case codes, so callers must pass the language through
    // canonicalLanguageCode() first: "nb" or "DE" would be refused here, "no" and "de" are
    // accepted.
    if (!AppLocalizations::supportedLanguageCodes().contains(language)) return std::nullopt;
    // Taiwan is the only region with a catalogue of its own. Other regions are dropped: "pt" with
    // "BR" gives "pt", and "zh" with "HK" gives "zh". The country must already be in upper case
    // for this comparison to match.
    if (language == QLatin1String("zh") && country == QLatin1String("TW")) return QStringLiteral("zh_TW");
    return language;
}

// Translators are shared by every catalogue object that uses them.
std::shared_ptr<const QTranslator> sharedCatalogue(const QString& code, const QString& directory) {
    // Lives until the program ends and holds a reference to each translator, so a catalogue stays
    // loaded even after the last AppLocalizations using it is gone. Switching back to an earlier
    // language therefore reads no file.
    static QHash<QString, std::shared_ptr<const QTranslator>> cache;
    // The directory is part of the key, so the same code loaded from two directories gives two
    // separate entries.
    const QString cacheKey = directory + QLatin1Char('/') + code;
    auto it = cache.constFind(cacheKey);
    if (it != cache.constEnd()) return *it;
    std::shared_ptr<const QTranslator> loaded = AppLocalizations::loadCatalogue(code, directory);
    // Only successful loads are remembered. A catalogue that was missing or unreadable is tried
    // again on the next request, and the caller receives a null pointer this time.
    if (loaded) cache.insert(cacheKey, loaded);
    return loaded;
}

} // namespace

// These are base languages only, in the canonical spelling that canonicalLanguageCode() produces:
// "no" rather than "nb", "id" rather than "in". An entry in a replaced spelling could never match.
// Each code is also part of a catalogue's file name, so "de" stands for lumaro_de.qm.
const QStringList& AppLocalizations::supportedLanguageCodes() {
    static const QStringList codes = {"ar", "bn", "cs", "da", "de", "el", "en", "es", "fi", "fr",
                                      "hi", "hu", "id", "it", "ja", "ko", "ms", "nl", "no", "pl",
                                      "pt", "ro", "ru", "sv", "th", "tr", "uk", "vi", "zh"};
    return codes;
}

// The base languages plus the one regional catalogue, 30 codes in all. "zh_TW" is kept out of the
// language list because catalogueCode() compares that list with a bare language code.
const QStringList& AppLocalizations::supportedLocaleCodes() {
    static const QStringList codes = supportedLanguageCodes() + QStringList{QStringLiteral("zh_TW")};
    return codes;
}

QList<QLocale> AppLocalizations::supportedLocales() {
    QList<QLocale> locales;
    for (const QString& code : supportedLocaleCodes())
        locales.append(localeOf(code));
    return locales;
}

// Goes from a catalogue code back to a locale, the opposite direction of catalogueCodeFor().
// Taiwan is built from explicit language and territory values; the other codes are left for
// QLocale to parse, which fills in a default territory.
QLocale AppLocalizations::localeOf(const QString& code) {
    if (code == QLatin1String("zh_TW")) return QLocale(QLocale::Chinese, QLocale::Taiwan);
    return QLocale(code);
}

// Keeps the order of kKeys, which a hash such as argumentCounts() would lose. The list is built
// once, and callers share the same object by reference.
const QStringList& AppLocalizations::keys() {
    static const QStringList list = [] {
        QStringList l;
        for (const auto& k : kKeys)
            l.append(QString::fromLatin1(k.key));
        return l;
    }();
    return list;
}

int AppLocalizations::argumentCount(const QString& key) {
    // The default of -1 separates an unknown id from a known message without placeholders, which
    // gives 0.
    return argumentCounts().value(key, -1);
}

// Lower-cases the code, then swaps a withdrawn or alternative code for the one used here. "IW"
// becomes "iw" and then "he"; "nb" becomes "no", the name of the Norwegian catalogue. A code
// without a replacement comes back in lower case, whether or not a catalogue exists for it: "he"
// is a valid result here, yet catalogueCode() refuses it.
QString canonicalLanguageCode(const QString& code) {
    static const QHash<QString, QString> replaced = {{"iw", "he"}, {"in", "id"}, {"ji", "yi"},
                                                     {"jw", "jv"}, {"mo", "ro"}, {"nb", "no"}};
    const QString lower = code.toLower();
    // The second argument is the default, so a code that is not in the table passes through
    // unchanged. The table keys are lower case, which is why the conversion has to come before the
    // lookup.
    return replaced.value(lower, lower);
}

// The country counterpart, in upper case: "tw" becomes "TW" and the former "DD" becomes "DE". An
// empty code stays empty, which stands for "no region given". When choosing a catalogue only the
// result "TW" makes a difference, and only together with Chinese.
QString canonicalCountryCode(const QString& code) {
    static const QHash<QString, QString> replaced = {{"BU", "MM"}, {"DD", "DE"}, {"FX", "FR"},
                                                     {"TP", "TL"}, {"YD", "YE"}, {"ZR", "CD"}};
    const QString upper = code.toUpper();
    return replaced.value(upper, upper);
}

std::optional<QString> AppLocalizations::catalogueCodeFor(const QLocale& locale) {
    // The C locale and AnyLanguage name no human language, so they yield no catalogue instead of
    // silently becoming English. Callers have to handle the empty result; lookupAppLocalizations()
    // throws on it.
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage) return std::nullopt;
    // QLocale reports Norwegian Bokmål as "nb", so without the canonical step that locale would
    // find no catalogue. Nynorsk, "nn", has no replacement and stays unsupported.
    return catalogueCode(canonicalLanguageCode(QLocale::languageToCode(locale.language())),
                         canonicalCountryCode(QLocale::territoryToCode(locale.territory())));
}

// Accepts both BCP 47 tags and POSIX locale names. "zh-Hant-TW" splits into "zh", "Hant" and "TW"
// and gives "zh_TW"; "en_US.UTF-8" splits into "en", "US", "UTF" and "8" and gives "en". Letter
// case does not matter, as both codes are made canonical, so "ZH-tw" also gives "zh_TW".
std::optional<QString> AppLocalizations::catalogueCodeFor(const QString& localeTag) {
    static const QRegularExpression separators(QStringLiteral("[-_.@]"));
    const QStringList parts = localeTag.trimmed().split(separators);
    // Splitting an empty string yields one empty part, not an empty list, so the first part has to
    // be tested too. This also rejects a tag that starts with a separator, such as "-US".
    if (parts.isEmpty() || parts.first().isEmpty()) return std::nullopt;
    QString country;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        // A four-letter script subtag ("Hant") says nothing about the catalogue; the region does.
        const QString& part = parts[i];
        // A region is two characters, or three when it is a numeric area code such as "419" in
        // "es-419". The digit test keeps a three-letter part like "UTF" from being taken for a
        // region.
        if (part.size() == 2 || (part.size() == 3 && part.front().isDigit())) {
            country = canonicalCountryCode(part);
            // The first region wins. Without the stop, a later two-character part, for example
            // from an extension or a modifier, would overwrite it.
            break;
        }
    }
    return catalogueCode(canonicalLanguageCode(parts.first()), country);
}

// Lists the catalogues to search, most specific first: "zh_TW" gives zh_TW, zh, en; "de" gives de,
// en; "en" gives only itself, so English is not searched twice. The order matters, because
// lookup() takes the first non-empty text it meets.
QStringList AppLocalizations::fallbackChain(const QString& code) {
    QStringList chain{code};
    if (code == QLatin1String("zh_TW")) chain.append(QStringLiteral("zh"));
    if (code != QLatin1String("en")) chain.append(QStringLiteral("en"));
    return chain;
}

std::unique_ptr<QTranslator> AppLocalizations::loadCatalogue(const QString& code, const QString& directory) {
    // QTranslator::load() would quietly take lumaro_zh.qm when lumaro_zh_TW.qm is missing.
    const QString path = directory + QStringLiteral("/lumaro_") + code + QStringLiteral(".qm");
    // With the exact file name checked here, a missing regional catalogue is reported as null and
    // the next entry of the fallback chain takes over openly.
    if (!QFile::exists(path)) return nullptr;
    auto translator = std::make_unique<QTranslator>();
    // A file that exists but is not a usable catalogue gives the same null result as a missing
    // one. The unique_ptr frees the unused translator.
    if (!translator->load(path)) return nullptr;
    return translator;
}

// Takes the chain in search order. The entries must not be null, since lookup() dereferences them
// unchecked; lookupAppLocalizations() appends only catalogues that loaded. Sharing ownership keeps
// the translators alive for as long as this object exists.
AppLocalizations::AppLocalizations(QString code, QList<std::shared_ptr<const QTranslator>> chain)
    : m_code(std::move(code)), m_chain(std::move(chain)) {}

// Finds the raw text of a message, with its placeholders still in place. A count of 0 or more asks
// for the matching plural form, a negative one for the plain text. Each catalogue is tried in both
// ways before the next one, so a German text without plural forms is preferred to an English text
// that has them.
QString AppLocalizations::lookup(const QString& key, int count) const {
    // Catalogue entries are found by message id, passed as the source text with a null context.
    // The byte array must outlive the loop, because constData() points into it.
    const QByteArray id = key.toUtf8();
    for (const auto& translator : m_chain) {
        // A text without plural forms answers only the lookup without a count.
        QString found =
            count >= 0 ? translator->translate(nullptr, id.constData(), nullptr, count) : QString();
        if (found.isEmpty()) found = translator->translate(nullptr, id.constData());
        // An empty translation counts as missing, so an id left blank in one catalogue falls
        // through to the next in the chain.
        if (!found.isEmpty()) return found;
    }
    // The last resort is the id itself, so a message unknown to the whole chain shows up as its
    // key instead of as blank text. The same happens for each message when the chain is empty.
    return key;
}

QString AppLocalizations::text(const QString& key) const {
    // A count of -1 skips the plural lookup. Placeholders stay in the result, so messages that
    // take values need the overload with arguments or countedText().
    return lookup(key, -1);
}

QString AppLocalizations::text(const QString& key, const QStringList& args) const {
    return substitute(text(key), args);
}

// Uses the count twice: to choose the plural form and, as a number, to fill %1. Further values
// therefore start at %2. For filesSentTo(3, "Laptop") the arguments are "3" and "Laptop".
QString AppLocalizations::countedText(const QString& key, int count, const QStringList& moreArgs) const {
    const QString pattern = lookup(key, count);
    return substitute(pattern, QStringList{QString::number(count)} + moreArgs);
}

// Replaces %1 to %9 in a single pass over the pattern. Inserted values are not scanned again, so a
// device name that contains "%2" appears literally, which chained QString::arg() calls would not
// guarantee. A placeholder may occur more than once and in any order, as translations need: "%2:
// %1" with "3" and "Laptop" gives "Laptop: 3".
QString AppLocalizations::substitute(const QString& pattern, const QStringList& args) {
    QString out;
    out.reserve(pattern.size());
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        // The length test comes before the read of the next character, so a "%" at the very end is
        // copied as it is. Only one digit is read: "%10" means the first value followed by "0".
        // "%0" is not a placeholder.
        if (c == QLatin1Char('%') && i + 1 < pattern.size() && pattern[i + 1] >= QLatin1Char('1') &&
            pattern[i + 1] <= QLatin1Char('9')) {
            const int index = pattern[i + 1].digitValue() - 1;
            // A placeholder without a matching value stays visible in the output: "%3" with two
            // values is copied unchanged.
            if (index < args.size()) {
                out += args[index];
                // Steps over the digit; the loop's own increment then moves past it. Without this
                // the digit would be copied after the value.
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

namespace {
// Formats plain ASCII digits without grouping, whatever the locale: 12345 gives "12345".
// countedText() writes its count in the same way.
QString n(int value) {
    return QString::number(value);
}
} // namespace

// This and the methods below bind a message id to typed arguments. Those with a leading count go
// through countedText() for the plural form; those that take just a name go through text().
QString AppLocalizations::deleteCount(int count) const {
    return countedText(QStringLiteral("deleteCount"), count);
}
QString AppLocalizations::deviceNearby(int count) const {
    return countedText(QStringLiteral("deviceNearby"), count);
}
QString AppLocalizations::devicesNearby(int count) const {
    return countedText(QStringLiteral("devicesNearby"), count);
}
// Two numbers but no plural form: both are passed as plain values, the current position as %1 and
// the total as %2. fileOfCount() works the same way.
QString AppLocalizations::fileNOfTotal(int current, int total) const {
    return text(QStringLiteral("fileNOfTotal"), {n(current), n(total)});
}
QString AppLocalizations::fileOfCount(int current, int total) const {
    return text(QStringLiteral("fileOfCount"), {n(current), n(total)});
}
// The count must be %1 and the name %2 in each catalogue, because countedText() puts the count in
// front of the extra values.
QString AppLocalizations::filesReceivedFrom(int count, const QString& name) const {
    return countedText(QStringLiteral("filesReceivedFrom"), count, {name});
}
QString AppLocalizations::filesSelected(int count) const {
    return countedText(QStringLiteral("filesSelected"), count);
}
QString AppLocalizations::filesSentTo(int count, const QString& name) const {
    return countedText(QStringLiteral("filesSentTo"), count, {name});
}
// The name is inserted exactly as given, including any percent signs, since substitute() does not
// rescan it.
QString AppLocalizations::fromName(const QString& name) const {
    return text(QStringLiteral("fromName"), {name});
}
QString AppLocalizations::nFiles(int count) const {
    return countedText(QStringLiteral("nFiles"), count);
}
QString AppLocalizations::nItemsDeleted(int count) const {
    return countedText(QStringLiteral("nItemsDeleted"), count);
}
QString AppLocalizations::nSelected(int count) const {
    return countedText(QStringLiteral("nSelected"), count);
}
QString AppLocalizations::sendingTo(const QString& name) const {
    return text(QStringLiteral("sendingTo"), {name});
}
QString AppLocalizations::sendingToDevices(int count) const {
    return countedText(QStringLiteral("sendingToDevices"), count);
}
QString AppLocalizations::sendToDevice(const QString& name) const {
    return text(QStringLiteral("sendToDevice"), {name});
}
QString AppLocalizations::showNMore(int count) const {
    return countedText(QStringLiteral("showNMore"), count);
}
QString AppLocalizations::waitingFor(const QString& name) const {
    return text(QStringLiteral("waitingFor"), {name});
}
QString AppLocalizations::wantsToSendNFiles(int count) const {
    return countedText(QStringLiteral("wantsToSendNFiles"), count);
}

// The message quotes the locale name, for example AppLocalizations: unsupported locale "C". The
// base class keeps its own copy of the text.
UnsupportedLocaleError::UnsupportedLocaleError(const QString& locale)
    : std::invalid_argument("AppLocalizations: unsupported locale \"" + locale.toStdString() + "\"") {}

// Throws UnsupportedLocaleError when the locale maps to no catalogue code. Test with
// AppLocalizationsDelegate::isSupported() first to avoid the exception.
AppLocalizations lookupAppLocalizations(const QLocale& locale, const QString& directory) {
    const auto code = AppLocalizations::catalogueCodeFor(locale);
    if (!code) throw UnsupportedLocaleError(localeTagOf(locale));
    QList<std::shared_ptr<const QTranslator>> chain;
    // A catalogue that fails to load is left out instead of raising an error. For a German locale
    // without lumaro_de.qm the chain holds just English, while the object still carries the code
    // "de".
    for (const QString& c : AppLocalizations::fallbackChain(*code))
        if (auto translator = sharedCatalogue(c, directory)) chain.append(translator);
    return AppLocalizations(*code, std::move(chain));
}

// True exactly when lookupAppLocalizations() would find a code for the same locale. It does not
// look at the disk, so the catalogue file itself may still be absent.
bool AppLocalizationsDelegate::isSupported(const QLocale& locale) {
    return AppLocalizations::catalogueCodeFor(locale).has_value();
}

// Applies the tag parsing of catalogueCodeFor(), so "de-AT" is supported through "de", while an
// empty tag is not supported.
bool AppLocalizationsDelegate::isSupported(const QString& localeTag) {
    return AppLocalizations::catalogueCodeFor(localeTag).has_value();
}

} // namespace lumaro
