#include "settings/preference_holders.h"
#include "storage/preference_store.h"
#include "util/platform.h"

#include "test_support.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace lumaro;

class TestPreferenceHolders : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void defaultsOnEmptyStore() {
        QTemporaryDir dir;
        PreferenceStore store(dir.filePath("p.json"));
        GeneralPrefsNotifier general(store, [](bool) {});
        QCOMPARE(general.state(), GeneralPrefs{});
        QCOMPARE(general.state().defaultTransferMode, QString("Auto-detect"));
        QCOMPARE(general.state().fileSizeWarning, QString("500 MB"));
        QCOMPARE(general.state().confirmBeforeClose, true);
        QCOMPARE(general.state().minimizeToTray, false);
        QCOMPARE(general.state().openOnComplete, true);
        TransferPrefsNotifier transfer(store);
        QCOMPARE(transfer.state().defaultExpiry, QString("3 hours"));
        QCOMPARE(transfer.state().maxFileSize, QString("1 GB"));
        QCOMPARE(transfer.state().concurrentTransfers, 2);
        QCOMPARE(transfer.state().watcherPollInterval, QString("2 minutes"));
        QCOMPARE(transfer.state().autoAcceptKnown, false);
        SecurityPrefsNotifier security(store);
        QCOMPARE(security.state().e2eDefault, true);
        QCOMPARE(security.state().autoLock, QString("Never"));
        NotificationPrefsNotifier notif(store);
        QCOMPARE(notif.state().productUpdates, false);
        QCOMPARE(notif.state().quietHoursFrom, QString("10:00 PM"));
        QCOMPARE(notif.state().quietHoursTo, QString("8:00 AM"));
        ExperiencePrefsNotifier exp(store);
        QCOMPARE(exp.state(), ExperiencePrefs{});
        QCOMPARE(exp.state().showQrOnSend, false);
        QCOMPARE(ThemeModeNotifier(store).state(), ThemeModeNotifier::Dark);
        QCOMPARE(AccentColorNotifier(store).color(), 0xFF4A6FFFu);
        QCOMPARE(DensityNotifier(store).state(), QString("Comfortable"));
        QCOMPARE(ReduceMotionNotifier(store).state(), false);
        LanguageNotifier lang(store);
        QCOMPARE(lang.code(), QString("en"));
        QCOMPARE(lang.state().language(), QLocale::English);
        // Loading writes nothing.
        QVERIFY(!QFile::exists(dir.filePath("p.json")));
    }

    void storedValuesAreRead() {
        QTemporaryDir dir;
        PreferenceStore store(dir.filePath("p.json"));
        store.setBool("notif_showPreview", false);
        store.setString("notif_quietHoursFrom", "9:30 PM");
        store.setBool("sec_hideHistory", true);
        store.setBool("exp_showQrOnSend", true);
        store.setBool("confettiOnComplete", false);
        store.setInt("concurrentTransfers", 5);
        store.setBool("autoAcceptKnown", true);
        store.setString("fileSizeWarning", "1 GB");
        store.setBool("reduceMotion", true);
        store.setString("minimizeToTray", "yes"); // wrong type: the default stays
        QCOMPARE(NotificationPrefsNotifier(store).state().showPreview, false);
        QCOMPARE(NotificationPrefsNotifier(store).state().quietHoursFrom, QString("9:30 PM"));
        QCOMPARE(SecurityPrefsNotifier(store).state().hideHistory, true);
        QCOMPARE(ExperiencePrefsNotifier(store).state().showQrOnSend, true);
        QCOMPARE(ExperiencePrefsNotifier(store).state().confettiOnComplete, false);
        QCOMPARE(TransferPrefsNotifier(store).state().concurrentTransfers, 5);
        QCOMPARE(TransferPrefsNotifier(store).state().autoAcceptKnown, true);
        QCOMPARE(ReduceMotionNotifier(store).state(), true);
        GeneralPrefsNotifier general(store, [](bool) {});
        QCOMPARE(general.state().fileSizeWarning, QString("1 GB"));
        QCOMPARE(general.state().minimizeToTray, false);
    }

    void settersPersistAcrossRestart() {
        QTemporaryDir dir;
        const QString path = dir.filePath("p.json");
        QList<bool> registrations;
        {
            PreferenceStore store(path);
            GeneralPrefsNotifier general(store, [&](bool on) { registrations << on; });
            QSignalSpy changed(&general, &GeneralPrefsNotifier::stateChanged);
            general.setMinimizeToTray(true);
            general.setConfirmBeforeClose(false);
            general.setLaunchAtStartup(true);
            QCOMPARE(changed.count(), 3);
            TransferPrefsNotifier(store).setDefaultExpiry("24 hours");
            LanguageNotifier(store).setLanguage("zh_TW");
        }
        QCOMPARE(registrations, QList<bool>({true}));
        PreferenceStore store(path);
        GeneralPrefsNotifier general(store, [](bool) {});
        QCOMPARE(general.state().minimizeToTray, true);
        QCOMPARE(general.state().confirmBeforeClose, false);
        QCOMPARE(general.state().launchAtStartup, true);
        QCOMPARE(TransferPrefsNotifier(store).state().defaultExpiry, QString("24 hours"));
        QCOMPARE(LanguageNotifier(store).code(), QString("zh_TW"));
    }

    void transferModeMigration_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("loaded");
        QTest::newRow("cloud only") << "Cloud Only" << "Cloud";
        QTest::newRow("local only") << "Local Only" << "Local";
        QTest::newRow("current value") << "Local" << "Local";
    }
    void transferModeMigration() {
        QFETCH(QString, stored);
        QFETCH(QString, loaded);
        QTemporaryDir dir;
        const QString path = dir.filePath("p.json");
        PreferenceStore(path).setString("defaultTransferMode", stored);
        PreferenceStore store(path);
        GeneralPrefsNotifier general(store, [](bool) {});
        QCOMPARE(general.state().defaultTransferMode, loaded);
        QCOMPARE(*PreferenceStore(path).getString("defaultTransferMode"), loaded);
    }

    void locale_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QLocale::Language>("language");
        QTest::addColumn<QLocale::Territory>("territory");
        QTest::newRow("zh_TW") << "zh_TW" << QLocale::Chinese << QLocale::Taiwan;
        QTest::newRow("zh") << "zh" << QLocale::Chinese << QLocale::China;
        QTest::newRow("pt") << "pt" << QLocale::Portuguese << QLocale::Brazil;
        QTest::newRow("no") << "no" << QLocale::NorwegianBokmal << QLocale::Norway;
    }
    void locale() {
        QFETCH(QString, code);
        QFETCH(QLocale::Language, language);
        QFETCH(QLocale::Territory, territory);
        const QLocale l = LanguageNotifier::_localeFromCode(code);
        QCOMPARE(l.language(), language);
        QCOMPARE(l.territory(), territory);
    }

    void languageStoresBeforeState() {
        QTemporaryDir dir;
        PreferenceStore store(dir.filePath("p.json"));
        LanguageNotifier lang(store);
        QString storedWhenAnnounced;
        connect(&lang, &LanguageNotifier::stateChanged, this,
                [&] { storedWhenAnnounced = store.getString("lumaro_language").value_or(""); });
        lang.setLanguage("ja");
        QCOMPARE(storedWhenAnnounced, QString("ja"));
        QCOMPARE(lang.state().language(), QLocale::Japanese);
    }

    void themeAccentDensity_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("mode");
        QTest::addColumn<quint32>("accent");
        QTest::addColumn<double>("density");
        QTest::newRow("light/Purple/Compact") << "light" << int(ThemeModeNotifier::Light) << 0xFFAB7BFFu << -2.0;
        QTest::newRow("system/Teal/Spacious") << "system" << int(ThemeModeNotifier::System) << 0xFF00C9B1u << 2.0;
        QTest::newRow("empty/Emerald/x") << "" << int(ThemeModeNotifier::Dark) << 0xFF53FBABu << -1.0;
        QTest::newRow("Light/Red/Comfortable") << "Light" << int(ThemeModeNotifier::Dark) << 0xFFFF716Cu << -1.0;
        QTest::newRow("dark/Pink/compact") << "dark" << int(ThemeModeNotifier::Dark) << 0xFF4A6FFFu << -1.0;
    }
    void themeAccentDensity() {
        QFETCH(QString, text);
        QFETCH(int, mode);
        QFETCH(quint32, accent);
        QFETCH(double, density);
        static const QMap<quint32, QString> accentNames = {{0xFFAB7BFFu, "Purple"}, {0xFF00C9B1u, "Teal"},
                                                           {0xFF53FBABu, "Emerald"}, {0xFFFF716Cu, "Red"},
                                                           {0xFF4A6FFFu, "Pink"}};
        static const QMap<double, QString> densityNames = {{-2.0, "Compact"}, {2.0, "Spacious"}};
        QTemporaryDir dir;
        PreferenceStore store(dir.filePath("p.json"));
        store.setString("lumaro_theme_mode", text);
        store.setString("accentColor", accentNames.value(accent));
        store.setString("density", densityNames.value(density, QString(QTest::currentDataTag()).section('/', 2)));
        QCOMPARE(int(ThemeModeNotifier(store).state()), mode);
        QCOMPARE(AccentColorNotifier(store).color(), accent);
        QCOMPARE(DensityNotifier(store).visualDensity().horizontal, density);
        QCOMPARE(DensityNotifier(store).visualDensity().vertical, density);
    }

    void corruptFileLeavesDefaults() {
        QTemporaryDir dir;
        const QString path = dir.filePath("p.json");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("{\"minimizeToTray\": true, \"confirmBeforeClo");
        f.close();
        PreferenceStore store(path);
        GeneralPrefsNotifier general(store, [](bool) {});
        QCOMPARE(general.state(), GeneralPrefs{});
    }

    void startupRegistration() {
        test::IsolatedHome home;
        PreferenceStore store(home.file("p.json"));
        // The default registrar: on Linux an XDG autostart entry.
        GeneralPrefsNotifier general(store);
        general.setLaunchAtStartup(true);
        QFile entry(platform::autostartEntryPath());
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(entry.readAll());
        QVERIFY(text.contains("Exec=\"" + QCoreApplication::applicationFilePath() + "\""));
        entry.close();
        general.setLaunchAtStartup(false);
        QVERIFY(!QFile::exists(platform::autostartEntryPath()));

        // A registration that fails (the command is missing) still leaves the preference on.
        GeneralPrefsNotifier failing(store, [](bool) { throw std::runtime_error("reg: not found"); });
        failing.setLaunchAtStartup(true);
        QCOMPARE(failing.state().launchAtStartup, true);
        QCOMPARE(*store.getBool("launchAtStartup"), true);
    }
};

QTEST_GUILESS_MAIN(TestPreferenceHolders)
#include "tst_preference_holders.moc"
