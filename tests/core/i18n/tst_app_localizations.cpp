#include "core/i18n/app_localizations.h"
#include "core/i18n/translator_manager.h"
#include "core/settings/preference_holders.h"
#include "core/storage/preference_store.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

using namespace lumaro;

namespace {

// The catalogue sources in the repository this test was built from.
QString sourceCatalogueDir() {
    return QStringLiteral(LUMARO_SOURCE_DIR "/i18n");
}

struct SourceMessage {
    QString source;
    QString translation;
    QStringList numerusForms; // empty unless the message counts something
    bool sameAsSource = false;
};

QMap<QString, SourceMessage> readTs(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader xml(&file);
    QMap<QString, SourceMessage> messages;
    QString id;
    bool counted = false;
    SourceMessage current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("message")) {
                id = xml.attributes().value(QLatin1String("id")).toString();
                counted = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
                current = {};
            } else if (xml.name() == QLatin1String("source")) {
                current.source = xml.readElementText();
            } else if (xml.name() == QLatin1String("numerusform")) {
                current.numerusForms << xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                if (!counted) current.translation = xml.readElementText(); // else its numerusforms follow
            } else if (xml.name() == QLatin1String("translatorcomment")) {
                current.sameAsSource = xml.readElementText() == QLatin1String("same-as-source");
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            messages.insert(id, current);
        }
    }
    return messages;
}

QStringList placeholders(const QString& text) {
    static const QRegularExpression re(QStringLiteral("%\\d"));
    QStringList found;
    for (auto it = re.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

// How many plural forms a language has: Arabic six; Czech, Polish, Romanian, Russian and
// Ukrainian three; languages whose nouns do not change after a number one; the rest two.
int pluralFormCount(const QString& code) {
    static const QStringList three{"cs", "pl", "ro", "ru", "uk"};
    static const QStringList one{"hu", "id", "ja", "ko", "ms", "th", "tr", "vi", "zh", "zh_TW"};
    if (code == QLatin1String("ar")) return 6;
    if (three.contains(code)) return 3;
    return one.contains(code) ? 1 : 2;
}

void checkPluralForms(const QString& code, const QString& key, const SourceMessage& m,
                      const AppLocalizations& catalogue) {
    const QString where = code + QLatin1Char('/') + key;
    QVERIFY2(m.numerusForms.size() == pluralFormCount(code), qPrintable(where + " plural forms"));
    for (const QString& form : m.numerusForms)
        QVERIFY2(placeholders(form) == placeholders(m.source), qPrintable(where + " form arguments differ"));
    for (int count = 0; count <= 1000; count += count < 130 ? 1 : 97) {
        const QString text = catalogue.countedText(key, count, {QStringLiteral("x")});
        QVERIFY2(text.contains(QString::number(count)), qPrintable(where + " lacks a form for " + text));
    }
}

QString catalogueFor(const QString& tag) {
    return AppLocalizations::catalogueCodeFor(tag).value_or(QStringLiteral("-"));
}

} // namespace

class TestAppLocalizations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lookup_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("catalogue"); // "-": unsupported
        QTest::newRow("zh-TW") << "zh-TW"
                               << "zh_TW";
        QTest::newRow("zh_TW") << "zh_TW"
                               << "zh_TW";
        QTest::newRow("zh-Hant-TW") << "zh-Hant-TW"
                                    << "zh_TW";
        QTest::newRow("zh-CN") << "zh-CN"
                               << "zh";
        QTest::newRow("zh-HK") << "zh-HK"
                               << "zh";
        QTest::newRow("zh") << "zh"
                            << "zh";
        QTest::newRow("en-GB") << "en-GB"
                               << "en";
        QTest::newRow("pt-BR") << "pt-BR"
                               << "pt";
        QTest::newRow("pt-PT") << "pt-PT"
                               << "pt";
        QTest::newRow("upper-case language") << "DE_at"
                                             << "de";
        QTest::newRow("iw is Hebrew, which has no catalogue") << "iw"
                                                              << "-";
        QTest::newRow("in is Indonesian") << "in-ID"
                                          << "id";
        QTest::newRow("mo is Romanian") << "mo"
                                        << "ro";
        QTest::newRow("no") << "no"
                            << "no";
        QTest::newRow("nb is the Norwegian catalogue") << "nb-NO"
                                                       << "no";
        QTest::newRow("Nynorsk is not") << "nn"
                                        << "-";
        QTest::newRow("unknown") << "xx"
                                 << "-";
        QTest::newRow("empty") << ""
                               << "-";
    }
    void lookup() {
        QFETCH(QString, tag);
        QFETCH(QString, catalogue);
        QCOMPARE(catalogueFor(tag), catalogue);
        QCOMPARE(AppLocalizationsDelegate::isSupported(tag), catalogue != QLatin1String("-"));
        // The same answer through QLocale, which canonicalises on its own.
        if (!tag.isEmpty() && tag != QLatin1String("nn") && tag != QLatin1String("xx"))
            QCOMPARE(AppLocalizations::catalogueCodeFor(QLocale(tag)).value_or("-"), catalogue);
    }

    void supportedLists() {
        QCOMPARE(AppLocalizations::supportedLanguageCodes().size(), 29);
        QCOMPARE(AppLocalizations::supportedLocaleCodes().size(), 30);
        QCOMPARE(AppLocalizations::supportedLocaleCodes().last(), QStringLiteral("zh_TW"));
        const auto locales = AppLocalizations::supportedLocales();
        QCOMPARE(locales.size(), 30);
        for (int i = 0; i < locales.size(); ++i)
            QCOMPARE(*AppLocalizations::catalogueCodeFor(locales[i]),
                     AppLocalizations::supportedLocaleCodes()[i]);
        // Every code the settings screen stores maps back to itself through the language holder.
        for (const QString& code : AppLocalizations::supportedLocaleCodes())
            QCOMPARE(*AppLocalizations::catalogueCodeFor(LanguageNotifier::_localeFromCode(code)), code);
    }

    void unsupportedLocaleIsAnErrorNamingIt() {
        QVERIFY(!AppLocalizationsDelegate::isSupported(QLocale("he")));
        try {
            lookupAppLocalizations(QLocale("iw"));
            QFAIL("no error");
        } catch (const UnsupportedLocaleError& e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains(QLatin1String("he_IL")), e.what());
        }
        QVERIFY(!AppLocalizationsDelegate().shouldReload());
    }

    void chineseVariants() {
        const auto tw = lookupAppLocalizations(QLocale(QLocale::Chinese, QLocale::Taiwan));
        const auto cn = lookupAppLocalizations(QLocale(QLocale::Chinese, QLocale::China));
        const auto zh = lookupAppLocalizations(QLocale("zh"));
        QCOMPARE(tw.localeCode(), QStringLiteral("zh_TW"));
        QCOMPARE(cn.localeCode(), QStringLiteral("zh"));
        QCOMPARE(zh.text("settings"), cn.text("settings"));
        QCOMPARE(cn.text("files"), QStringLiteral("文件"));
        QCOMPARE(tw.text("files"), QStringLiteral("檔案"));
        QCOMPARE(tw.text("accept"), cn.text("accept")); // the same wording in both scripts
        QCOMPARE(lookupAppLocalizations(QLocale("en_GB")).text("history"), QStringLiteral("History"));
        QCOMPARE(lookupAppLocalizations(QLocale("pt_BR")).text("settings"),
                 lookupAppLocalizations(QLocale("pt_PT")).text("settings"));
        QCOMPARE(lookupAppLocalizations(QLocale("pt_PT")).localeCode(), QStringLiteral("pt"));
    }

    // Taiwanese Chinese may leave keys to simplified Chinese, and any catalogue may leave keys
    // to English: built here from a partial catalogue compiled on the spot.
    void perKeyFallback() {
        const QString lrelease = QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lrelease");
        if (!QFileInfo::exists(lrelease)) QSKIP("lrelease not installed");
        QTemporaryDir dir;
        for (const char* code : {"en", "zh"})
            QVERIFY(QFile::copy(QStringLiteral("%1/lumaro_%2.qm").arg(AppLocalizations::kCatalogueDir, code),
                                dir.filePath(QStringLiteral("lumaro_%1.qm").arg(code))));
        QFile ts(dir.filePath("lumaro_zh_TW.ts"));
        QVERIFY(ts.open(QIODevice::WriteOnly));
        ts.write(R"(<?xml version="1.0" encoding="utf-8"?><!DOCTYPE TS><TS version="2.1" language="zh_TW">
<context><name>lumaro</name>
<message id="files"><source>Files</source><translation>檔案</translation></message>
</context></TS>)");
        ts.close();
        QCOMPARE(QProcess::execute(lrelease, {"-idbased", "-nounfinished", "-silent", ts.fileName(), "-qm",
                                              dir.filePath("lumaro_zh_TW.qm")}),
                 0);

        const auto tw = lookupAppLocalizations(QLocale(QLocale::Chinese, QLocale::Taiwan), dir.path());
        QCOMPARE(tw.text("files"), QStringLiteral("檔案"));    // its own
        QCOMPARE(tw.text("settings"), QStringLiteral("设置")); // simplified Chinese
        // A catalogue that is missing altogether falls back to English key by key.
        const auto de = lookupAppLocalizations(QLocale("de"), dir.path());
        QCOMPARE(de.text("settings"), QStringLiteral("Settings"));
        QCOMPARE(de.text("noSuchKey"), QStringLiteral("noSuchKey"));

        TranslatorManager manager(dir.path());
        manager.setLocale(QLocale(QLocale::Chinese, QLocale::Taiwan));
        QCOMPARE(qtTrId("files"), QStringLiteral("檔案"));
        QCOMPARE(qtTrId("settings"), QStringLiteral("设置"));
        QCOMPARE(qtTrId("tagline"), lookupAppLocalizations(QLocale("zh")).text("tagline"));
    }

    void everyCatalogueIsComplete() {
        const QDir sources(sourceCatalogueDir());
        const auto english = readTs(sources.filePath("lumaro_en.ts"));
        const QStringList keys = AppLocalizations::keys();
        QCOMPARE(keys.size(), 335);
        QStringList sortedKeys = keys;
        sortedKeys.sort();
        QCOMPARE(QStringList(english.keys()), sortedKeys); // the code knows exactly the catalogue's keys
        for (const QString& code : AppLocalizations::supportedLocaleCodes()) {
            const auto messages = readTs(sources.filePath(QStringLiteral("lumaro_%1.ts").arg(code)));
            QVERIFY2(messages.size() == keys.size(), qPrintable(code));
            auto own = AppLocalizations::loadCatalogue(code);
            QVERIFY2(own, qPrintable(code));
            const auto catalogue = lookupAppLocalizations(AppLocalizations::localeOf(code));
            for (const QString& key : keys) {
                const QString where = code + QLatin1Char('/') + key;
                QVERIFY2(messages.contains(key), qPrintable(where));
                const SourceMessage& m = messages[key];
                QVERIFY2(m.source == english[key].source, qPrintable(where + " source differs"));
                const QString compiled = own->translate(nullptr, key.toUtf8().constData());
                QVERIFY2(!compiled.trimmed().isEmpty(), qPrintable(where + " has no text"));
                QCOMPARE(catalogue.text(key), compiled);
                QVERIFY2(placeholders(compiled) == placeholders(m.source),
                         qPrintable(where + " arguments differ"));
                if (code != QLatin1String("en") && !m.sameAsSource)
                    QVERIFY2(compiled != m.source, qPrintable(where + " is an English copy"));
                if (!english[key].numerusForms.isEmpty()) checkPluralForms(code, key, m, catalogue);
            }
        }
    }

    // Counted texts give each language its own plural forms; the English texts of other
    // counts stay as they were.
    void pluralForms_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char* locale, const char* key, int count, const QString& expected) {
            QTest::addRow("%s %s %d", locale, key, count) << locale << key << count << expected;
        };
        row("en", "nFiles", 1, "1 file");
        row("en", "nFiles", 0, "0 files");
        row("en", "filesSelected", 1, "1 file selected");
        row("en", "filesSelected", 7, "7 files selected");
        row("en", "filesSentTo", 1, "1 file(s) sent to Bob");
        row("en", "nItemsDeleted", 3, "3 items deleted.");
        row("de", "nFiles", 1, "1 Datei");
        row("de", "wantsToSendNFiles", 2, QStringLiteral("möchte Ihnen 2 Dateien senden"));
        row("fr", "nFiles", 0, "0 fichier");
        row("fr", "nFiles", 2, "2 fichiers");
        row("ru", "nFiles", 1, QStringLiteral("1 файл"));
        row("ru", "nFiles", 3, QStringLiteral("3 файла"));
        row("ru", "nFiles", 5, QStringLiteral("5 файлов"));
        row("ru", "nFiles", 11, QStringLiteral("11 файлов"));
        row("ru", "nFiles", 21, QStringLiteral("21 файл"));
        row("ru", "filesReceivedFrom", 22, QStringLiteral("Получено 22 файла от Bob"));
        row("uk", "devicesNearby", 4, QStringLiteral("4 пристрої поруч"));
        row("pl", "nFiles", 12, QStringLiteral("12 plików"));
        row("pl", "nFiles", 22, QStringLiteral("22 pliki"));
        row("cs", "nFiles", 4, QStringLiteral("4 soubory"));
        row("cs", "nFiles", 5, QStringLiteral("5 souborů"));
        row("ro", "nFiles", 19, QStringLiteral("19 fișiere"));
        row("ro", "nFiles", 20, QStringLiteral("20 de fișiere"));
        row("ar", "nFiles", 2, QStringLiteral("2 ملفان"));
        row("ar", "nFiles", 3, QStringLiteral("3 ملفات"));
        row("ar", "nFiles", 11, QStringLiteral("11 ملفًا"));
        row("ar", "nFiles", 100, QStringLiteral("100 ملف"));
        row("ar", "filesSentTo", 10, QStringLiteral("تم إرسال 10 ملفات إلى Bob"));
        row("ja", "nFiles", 1, QStringLiteral("1 件のファイル"));
        row("zh_TW", "sendingToDevices", 2, QStringLiteral("正在傳送到 2 台裝置"));
    }
    void pluralForms() {
        QFETCH(QString, locale);
        QFETCH(QString, key);
        QFETCH(int, count);
        QFETCH(QString, expected);
        const auto texts = lookupAppLocalizations(AppLocalizations::localeOf(locale));
        QCOMPARE(texts.countedText(key, count, {QStringLiteral("Bob")}), expected);
        // The installed catalogues answer the window's lookups the same way.
        TranslatorManager manager;
        manager.setLocale(AppLocalizations::localeOf(locale));
        QCOMPARE(AppLocalizations::substitute(qtTrId(key.toUtf8().constData(), count),
                                              {QString::number(count), QStringLiteral("Bob")}),
                 expected);
    }

    void argumentTexts() {
        const auto en = lookupAppLocalizations(QLocale(QLocale::English));
        QCOMPARE(en.fileNOfTotal(2, 5), QStringLiteral("File 2 of 5"));
        QCOMPARE(en.fileOfCount(2, 5), QStringLiteral("File 2/5"));
        QCOMPARE(en.deviceNearby(1), QStringLiteral("1 device nearby"));
        QCOMPARE(en.devicesNearby(3), QStringLiteral("3 devices nearby"));
        QCOMPARE(en.sendingTo("Desk"), QStringLiteral("Sending to Desk..."));
        QVERIFY(en.text("preparingFiles").endsWith(QChar(0x2026)));
        QVERIFY(!en.text("preparingFiles").endsWith(QLatin1String("...")));
        QCOMPARE(en.filesSentTo(12345, "Bob"), QStringLiteral("12345 file(s) sent to Bob")); // no grouping
        QCOMPARE(en.filesReceivedFrom(2, "50%1 %2"), QStringLiteral("2 file(s) received from 50%1 %2"));
        QCOMPARE(en.deleteCount(4), QStringLiteral("Delete (4)"));
        QCOMPARE(en.text("ensureDevicesSameWifi"),
                 QStringLiteral("Ensure all devices are on the same WiFi network\nwith Lumaro open"));
        QCOMPARE(en.text("dismiss"), QStringLiteral("Dismiss"));
        const auto de = lookupAppLocalizations(QLocale("de"));
        QCOMPARE(de.fileNOfTotal(2, 5), QStringLiteral("Datei 2 von 5"));
        for (const QString& key : AppLocalizations::keys())
            QCOMPARE(AppLocalizations::argumentCount(key), int(placeholders(en.text(key)).size()));
        QCOMPARE(AppLocalizations::argumentCount("nope"), -1);
    }

    void managerFollowsLanguageHolder() {
        QTemporaryDir dir;
        PreferenceStore store(dir.filePath("prefs.json"));
        LanguageNotifier language(store);
        {
            TranslatorManager manager;
            QSignalSpy changed(&manager, &TranslatorManager::languageChanged);
            manager.follow(language);
            QCOMPARE(manager.localeCode(), QStringLiteral("en"));
            QCOMPARE(qtTrId("accept"), QStringLiteral("Accept"));
            language.setLanguage("de");
            QCOMPARE(changed.size(), 2);
            QCOMPARE(changed.last().first().toString(), QStringLiteral("de"));
            QCOMPARE(qtTrId("accept"), QStringLiteral("Annehmen"));
            QCOMPARE(manager.localizations().text("accept"), QStringLiteral("Annehmen"));
            language.setLanguage("zh_TW");
            QCOMPARE(qtTrId("files"), QStringLiteral("檔案"));
            language.setLanguage("ja");
            QCOMPARE(qtTrId("accept"), lookupAppLocalizations(QLocale("ja")).text("accept"));
            QCOMPARE(changed.size(), 4);
            language.setLanguage("ja"); // unchanged: no retranslation
            QCOMPARE(changed.size(), 4);
            QCOMPARE(manager.setLocale(QLocale("he")), QStringLiteral("en")); // unsupported: English
            QCOMPARE(qtTrId("accept"), QStringLiteral("Accept"));
        }
        QCOMPARE(qtTrId("accept"), QStringLiteral("accept")); // the manager took its catalogues away
    }
};

QTEST_GUILESS_MAIN(TestAppLocalizations)
#include "tst_app_localizations.moc"
