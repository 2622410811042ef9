/*
 * Tests that preference holders load, save and announce their settings through a PreferenceStore
 * backed by a JSON file. A table of holder, field, key, default and sample value drives two tests:
 * one reopens the file as a restart would, the other changes it through a second store while a
 * full set of holders is running. The remaining tests cover values of the wrong type, setters,
 * migrated transfer modes, language codes, text-to-value mappings, a truncated file and startup
 * registration. Tests that need a file create their own, so none depends on what another one
 * stored.
 */
#include "core/history/win_history_notifier.h"
#include "core/platform/platform.h"
#include "core/settings/preference_holders.h"
#include "core/storage/preference_store.h"

#include "test_support.h"

#include <QFile>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace lumaro;

namespace {

// The stored texts of ThemeModeNotifier::Mode, in its order.
const char* const kThemeNames[] = {"dark", "light", "system"};

// Looks a field up by its property name at run time, so one table of strings can address every
// state struct. State must be a gadget whose fields are declared as properties.
template <typename State> QVariant gadgetField(const State& state, const QString& field) {
    const QMetaObject& meta = State::staticMetaObject;
    const int index = meta.indexOfProperty(field.toLatin1().constData());
    // A misspelled field yields a text that equals no expected value, so the comparison fails and
    // prints the wrong name.
    if (index < 0) return QStringLiteral("<no field %1>").arg(field);
    return meta.property(index).readOnGadget(&state);
}

// The value a freshly made holder shows for one field, in the form the stored value has.
QVariant readField(PreferenceStore& store, const QString& holder, const QString& field) {
    // The holder is a temporary that lives until the end of the full expression, long enough for
    // gadgetField to copy the value out. The empty callback takes the place of the default
    // registrar, so these reads never touch the startup entry.
    if (holder == "general") return gadgetField(GeneralPrefsNotifier(store, [](bool) {}).state(), field);
    if (holder == "transfer") return gadgetField(TransferPrefsNotifier(store).state(), field);
    if (holder == "security") return gadgetField(SecurityPrefsNotifier(store).state(), field);
    if (holder == "notification") return gadgetField(NotificationPrefsNotifier(store).state(), field);
    if (holder == "experience") return gadgetField(ExperiencePrefsNotifier(store).state(), field);
    // The mode is used directly as an array index, so Light gives entry 1, "light". A new mode
    // needs its text in kThemeNames at the same position, or this reads past the end.
    if (holder == "themeMode") return QString(kThemeNames[ThemeModeNotifier(store).state()]);
    if (holder == "accentColor") return AccentColorNotifier(store).state();
    if (holder == "density") return DensityNotifier(store).state();
    if (holder == "reduceMotion") return ReduceMotionNotifier(store).state();
    // The language is compared by its code because state() holds a QLocale here, not the stored
    // text.
    if (holder == "language") return LanguageNotifier(store).code();
    if (holder == "winHideHistory") return WinHideHistoryNotifier(store).state();
    return QStringLiteral("<no holder %1>").arg(holder);
}

// One of every holder, alive on one store, as the application keeps them.
struct LiveHolders {
    // All holders share the one store passed in. In the test the store is declared before this
    // object, so it is destroyed after the holders.
    explicit LiveHolders(PreferenceStore& store)
        : general(store, [](bool) {}), transfer(store), security(store), notification(store),
          experience(store), themeMode(store), accentColor(store), density(store), reduceMotion(store),
          language(store), winHideHistory(store) {}

    // Returns the holder as a plain QObject, so that a signal spy can be attached by name. An
    // unknown name gives a null pointer.
    QObject* holder(const QString& name) {
        const QHash<QString, QObject*> all = {{"general", &general},
                                              {"transfer", &transfer},
                                              {"security", &security},
                                              {"notification", &notification},
                                              {"experience", &experience},
                                              {"themeMode", &themeMode},
                                              {"accentColor", &accentColor},
                                              {"density", &density},
                                              {"reduceMotion", &reduceMotion},
                                              {"language", &language},
                                              {"winHideHistory", &winHideHistory}};
        return all.value(name);
    }
    // Counterpart of readField for holders that are already running. It must not build a new
    // holder, because a new one would load the changed file itself and hide a running holder that
    // failed to update.
    QVariant field(const QString& name, const QString& field) {
        if (name == "general") return gadgetField(general.state(), field);
        if (name == "transfer") return gadgetField(transfer.state(), field);
        if (name == "security") return gadgetField(security.state(), field);
        if (name == "notification") return gadgetField(notification.state(), field);
        if (name == "experience") return gadgetField(experience.state(), field);
        if (name == "themeMode") return QString(kThemeNames[themeMode.state()]);
        if (name == "accentColor") return accentColor.state();
        if (name == "density") return density.state();
        if (name == "reduceMotion") return reduceMotion.state();
        if (name == "language") return language.code();
        if (name == "winHideHistory") return winHideHistory.state();
        return QStringLiteral("<no holder %1>").arg(name);
    }

    GeneralPrefsNotifier general;
    TransferPrefsNotifier transfer;
    SecurityPrefsNotifier security;
    NotificationPrefsNotifier notification;
    ExperiencePrefsNotifier experience;
    ThemeModeNotifier themeMode;
    AccentColorNotifier accentColor;
    DensityNotifier density;
    ReduceMotionNotifier reduceMotion;
    LanguageNotifier language;
    WinHideHistoryNotifier winHideHistory;
};

} // namespace

class TestPreferenceHolders : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every persisted field: on an empty store it shows the default of the table it is documented
    // in (not the code's default record); a non-default value stored under the key as documented
    // is what the holder shows after a restart, so a typo in a key string fails here.
    void keys_data() {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("defaultValue");
        QTest::addColumn<QVariant>("stored");
        // The C++ type of the last two arguments matters: a literal text becomes a QString, while
        // false and 2 stay bool and int. The tests choose the store's setter from the type of the
        // stored value.
        const auto row = [](const char* holder, const char* field, const char* key, QVariant def,
                            QVariant stored) {
            // The row is named holder.field, for example "transfer.autoZip", which identifies it
            // in a failure and lets it be run alone.
            QTest::addRow("%s.%s", holder, field)
                << QString(holder) << QString(field) << QString(key) << def << stored;
        };
        // The sample has to be a current mode such as "Local". A value like "Local Only" is
        // rewritten on load and would not come back as stored.
        row("general", "defaultTransferMode", "defaultTransferMode", "Auto-detect", "Local");
        row("general", "fileSizeWarning", "fileSizeWarning", "500 MB", "5 GB");
        row("general", "launchAtStartup", "launchAtStartup", false, true);
        row("general", "minimizeToTray", "minimizeToTray", false, true);
        row("general", "openOnComplete", "openOnComplete", true, false);
        row("general", "confirmBeforeClose", "confirmBeforeClose", true, false);

        row("transfer", "autoZip", "autoZip", true, false);
        row("transfer", "autoExtract", "autoExtract", true, false);
        row("transfer", "showSpeedGraph", "showSpeedGraph", true, false);
        row("transfer", "defaultExpiry", "defaultExpiry", "3 hours", "24 hours");
        row("transfer", "maxFileSize", "maxFileSize", "1 GB", "5 GB");
        // The one integer row, and so the only one that goes through setInt in the tests using
        // this table.
        row("transfer", "concurrentTransfers", "concurrentTransfers", 2, 5);
        row("transfer", "autoAcceptKnown", "autoAcceptKnown", false, true);
        row("transfer", "waitForWifi", "waitForWifi", false, true);
        row("transfer", "backgroundUpload", "backgroundUpload", true, false);
        row("transfer", "watcherPollInterval", "watcherPollInterval", "2 minutes", "10 minutes");

        // Field and key differ from here on: the security keys carry a prefix that the field names
        // lack. Keys are written out in full so that the test does not repeat a rule from the code
        // it checks.
        row("security", "burnAfterDownload", "sec_burnAfterDownload", false, true);
        row("security", "passwordByDefault", "sec_passwordByDefault", false, true);
        row("security", "e2eDefault", "sec_e2eDefault", true, false);
        row("security", "hideHistory", "sec_hideHistory", false, true);
        row("security", "autoLock", "sec_autoLock", "Never", "5 minutes");
        row("security", "anonymousTransfers", "sec_anonymousTransfers", false, true);
        row("security", "requireAuthOnOpen", "sec_requireAuthOnOpen", false, true);

        row("notification", "fileReceived", "notif_fileReceived", true, false);
        row("notification", "transferExpiry", "notif_transferExpiry", true, false);
        row("notification", "transferDownloaded", "notif_transferDownloaded", true, false);
        row("notification", "roomActivity", "notif_roomActivity", true, false);
        row("notification", "productUpdates", "notif_productUpdates", false, true);
        row("notification", "uploadComplete", "notif_uploadComplete", true, false);
        row("notification", "downloadComplete", "notif_downloadComplete", true, false);
        row("notification", "showPreview", "notif_showPreview", true, false);
        row("notification", "quietHoursEnabled", "notif_quietHoursEnabled", false, true);
        row("notification", "quietHoursFrom", "notif_quietHoursFrom", "10:00 PM", "11:30 PM");
        row("notification", "quietHoursTo", "notif_quietHoursTo", "8:00 AM", "6:45 AM");

        row("experience", "soundEffects", "exp_soundEffects", true, false);
        row("experience", "hapticFeedback", "exp_hapticFeedback", true, false);
        row("experience", "keyboardShortcuts", "exp_keyboardShortcuts", true, false);
        row("experience", "showQrOnSend", "exp_showQrOnSend", false, true);
        row("experience", "autoCopyCode", "exp_autoCopyCode", true, false);
        // The last three experience keys have no exp_ prefix, unlike the five above them. Adding
        // it for consistency would make values already stored under these keys unreachable.
        row("experience", "confettiOnComplete", "confettiOnComplete", true, false);
        row("experience", "doubleClickToSend", "doubleClickToSend", false, true);
        row("experience", "compactCodeDisplay", "compactCodeDisplay", false, true);

        // For the holders with a single value the field text only labels the row, since readField
        // ignores it. The sample mode must be one of kThemeNames, because the value is read back
        // through that array.
        row("themeMode", "state", "lumaro_theme_mode", "dark", "light");
        row("accentColor", "state", "accentColor", "Blue", "Teal");
        row("density", "state", "density", "Comfortable", "Spacious");
        row("reduceMotion", "state", "reduceMotion", false, true);
        row("language", "code", "lumaro_language", "en", "ja");
        // A separate setting from the security holder's hideHistory, which is stored under
        // sec_hideHistory.
        row("winHideHistory", "state", "win_hide_history", false, true);
    }

    // Opens the same path three times: with no file, to write the sample, and to read it back. The
    // inner scopes end each store before the next one opens, so the value has to return by way of
    // the file.
    void keys() {
        QFETCH(QString, holder);
        QFETCH(QString, field);
        QFETCH(QString, key);
        QFETCH(QVariant, defaultValue);
        QFETCH(QVariant, stored);
        // Guards the table itself. If both values were equal, the row would pass even when the
        // holder never found the key.
        QVERIFY(stored != defaultValue);
        QTemporaryDir dir;
        const QString path = dir.filePath("p.json");
        {
            PreferenceStore store(path);
            QCOMPARE(readField(store, holder, field), defaultValue);
            // Loading writes nothing.
            QVERIFY(!QFile::exists(path));
        }
        {
            PreferenceStore writer(path);
            // The value must be stored in its own JSON type, since a holder keeps its default on a
            // mismatch. The sample 5 for concurrentTransfers is written as a number; as the text
            // "5" it would load as 2.
            switch (stored.typeId()) {
            case QMetaType::Bool:
                writer.setBool(key, stored.toBool());
                break;
            case QMetaType::Int:
                writer.setInt(key, stored.toInt());
                break;
            default:
                writer.setString(key, stored.toString());
            }
        }
        PreferenceStore restarted(path);
        QCOMPARE(readField(restarted, holder, field), stored);
    }

    // Another process (lumaro-cli, a second instance) writes the same file: the running holders
    // take the new value and announce it.
    void followsChangesElsewhere_data() { keys_data(); }
    void followsChangesElsewhere() {
        QFETCH(QString, holder);
        QFETCH(QString, field);
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QTemporaryDir dir;
        const QString path = dir.filePath("p.json");
        PreferenceStore(path).setString("unrelated", "x"); // the file and its folder exist
        PreferenceStore store(path);
        LiveHolders live(store);
        // The spy must exist before the write below, or the signal could be missed. The signal is
        // named by text because holder() returns a QObject, so each holder class needs a
        // stateChanged signal without parameters.
        QSignalSpy changed(live.holder(holder), SIGNAL(stateChanged()));
        // A second store on the same path plays the part of the other process. The running holders
        // are not connected to it and can learn of the change only through the file.
        PreferenceStore elsewhere(path);
        switch (stored.typeId()) {
        case QMetaType::Bool:
            elsewhere.setBool(key, stored.toBool());
            break;
        case QMetaType::Int:
            elsewhere.setInt(key, stored.toInt());
            break;
        default:
            elsewhere.setString(key, stored.toString());
        }
        // The change arrives asynchronously, so this runs the event loop and repeats the
        // comparison until it holds or times out. A plain comparison could run before the store
        // has noticed the write.
        QTRY_COMPARE(live.field(holder, field), stored);
        // One changed key must give one announcement, even though eleven holders share the store.
        QCOMPARE(changed.count(), 1);
    }

    // Covers text in place of a bool, text in place of a number, a bool in place of text and a
    // number in place of text. Values that look convertible are not converted: "5" leaves
    // concurrentTransfers at its default of 2.
    void wrongTypeKeepsDefault() {
        QTemporaryDir dir;
        PreferenceStore store(dir.filePath("p.json"));
        store.setString("minimizeToTray", "yes");
        store.setString("concurrentTransfers", "5");
        store.setBool("notif_quietHoursFrom", true);
        store.setInt("lumaro_language", 3);
        GeneralPrefsNotifier general(store, [](bool) {});
        QCOMPARE(general.state().minimizeToTray, false);
        QCOMPARE(TransferPrefsNotifier(store).state().concurrentTransfers, 2);
        QCOMPARE(NotificationPrefsNotifier(store).state().quietHoursFrom, QString("10:00 PM"));
        QCOMPARE(LanguageNotifier(store).code(), QString("en"));
    }

    // Changes settings through the holders' own setters, then reads them with new holders on a new
    // store once the first store is gone.
    void settersPersistAcrossRestart() {
        QTemporaryDir dir;
        const QString path = dir.filePath("p.json");
        // Records each call to the startup callback. It lives outside the block so that it can be
        // checked after the holder and the store have been destroyed.
        QList<bool> registrations;
        {
            PreferenceStore store(path);
            GeneralPrefsNotifier general(store, [&](bool on) { registrations << on; });
            QSignalSpy changed(&general, &GeneralPrefsNotifier::stateChanged);
            general.setMinimizeToTray(true);
            general.setConfirmBeforeClose(false);
            general.setLaunchAtStartup(true);
            // Each setter moved its field away from the default and must announce once. The two
            // holders created below have signals of their own and do not add to this count.
            QCOMPARE(changed.count(), 3);
            // These holders are destroyed at the end of their statements, so the setter must have
            // handed the value to the store by the time it returns.
            TransferPrefsNotifier(store).setDefaultExpiry("24 hours");
            LanguageNotifier(store).setLanguage("zh_TW");
        }
        // Exactly one call, with true: neither loading nor the setters for other fields may
        // trigger a startup registration.
        QCOMPARE(registrations, QList<bool>({true}));
        PreferenceStore store(path);
        GeneralPrefsNotifier general(store, [](bool) {});
        QCOMPARE(general.state().minimizeToTray, true);
        QCOMPARE(general.state().confirmBeforeClose, false);
        QCOMPARE(general.state().launchAtStartup, true);
        QCOMPARE(TransferPrefsNotifier(store).state().defaultExpiry, QString("24 hours"));
        QCOMPARE(LanguageNotifier(store).code(), QString("zh_TW"));
    }

    // Two former texts map to shorter ones, "Cloud Only" to "Cloud" for instance. The last row
    // checks that a current value passes through unchanged.
    void transferModeMigration_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("loaded");
        QTest::newRow("cloud only") << "Cloud Only"
                                    << "Cloud";
        QTest::newRow("local only") << "Local Only"
                                    << "Local";
        QTest::newRow("current value") << "Local"
                                       << "Local";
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
        // Reads the file through a third store while the first is still open, which shows that
        // building the holder also saved the migrated text and did not just correct it in memory.
        // The key was written above, so the optional has a value.
        QCOMPARE(*PreferenceStore(path).getString("defaultTransferMode"), loaded);
    }

    // Only zh_TW names its territory. The bare codes must resolve to a fixed one: zh to China, pt
    // to Brazil and no to Norway, with Bokmal as the language.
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

    // Checks an order of steps inside setLanguage: the new code has to be in the store before
    // stateChanged goes out, so that a listener reading the store sees the new language.
    void languageStoresBeforeState() {
        QTemporaryDir dir;
        PreferenceStore store(dir.filePath("p.json"));
        LanguageNotifier lang(store);
        QString storedWhenAnnounced;
        // Sender and receiver are on the same thread, so the lambda runs inside setLanguage and
        // captures the store at the moment of the signal. Were the signal sent first, the key
        // would still be missing and the recorded text empty.
        connect(&lang, &LanguageNotifier::stateChanged, this,
                [&] { storedWhenAnnounced = store.getString("lumaro_language").value_or(""); });
        lang.setLanguage("ja");
        QCOMPARE(storedWhenAnnounced, QString("ja"));
        QCOMPARE(lang.state().language(), QLocale::Japanese);
    }

    // Each row tests three independent mappings, and its name lists theme, accent and density in
    // that order. Streamed values must have exactly the type of their column, hence the int casts
    // and the u suffix on the colours.
    void themeAccentDensity_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("mode");
        QTest::addColumn<quint32>("accent");
        QTest::addColumn<double>("density");
        QTest::newRow("light/Purple/Compact")
            << "light" << int(ThemeModeNotifier::Light) << 0xFFAB7BFFu << -2.0;
        QTest::newRow("system/Teal/Spacious")
            << "system" << int(ThemeModeNotifier::System) << 0xFF00C9B1u << 2.0;
        // An empty theme text falls back to Dark, and the unknown density "x" falls back to -1.0.
        QTest::newRow("empty/Emerald/x") << "" << int(ThemeModeNotifier::Dark) << 0xFF53FBABu << -1.0;
        // Theme texts are case-sensitive, so "Light" is not recognised and gives Dark.
        // "Comfortable" is a known density and has the same value, -1.0, as the fallback.
        QTest::newRow("Light/Red/Comfortable")
            << "Light" << int(ThemeModeNotifier::Dark) << 0xFFFF716Cu << -1.0;
        // Density texts are case-sensitive too: "compact" gives the fallback -1.0, not the -2.0 of
        // "Compact".
        QTest::newRow("dark/Pink/compact") << "dark" << int(ThemeModeNotifier::Dark) << 0xFF4A6FFFu << -1.0;
    }
    void themeAccentDensity() {
        QFETCH(QString, text);
        QFETCH(int, mode);
        QFETCH(quint32, accent);
        QFETCH(double, density);
        // Turns the expected colour back into the name to store. A new accent row needs an entry
        // here, or an empty name is stored instead.
        static const QMap<quint32, QString> accentNames = {{0xFFAB7BFFu, "Purple"},
                                                           {0xFF00C9B1u, "Teal"},
                                                           {0xFF53FBABu, "Emerald"},
                                                           {0xFFFF716Cu, "Red"},
                                                           {0xFF4A6FFFu, "Pink"}};
        static const QMap<double, QString> densityNames = {{-2.0, "Compact"}, {2.0, "Spacious"}};
        QTemporaryDir dir;
        PreferenceStore store(dir.filePath("p.json"));
        store.setString("lumaro_theme_mode", text);
        store.setString("accentColor", accentNames.value(accent));
        // A density of -1.0 is not in the map because several texts lead to it, so the text comes
        // from the third part of the row name: "dark/Pink/compact" stores "compact". Renaming such
        // a row therefore changes what is tested.
        store.setString("density",
                        densityNames.value(density, QString(QTest::currentDataTag()).section('/', 2)));
        QCOMPARE(int(ThemeModeNotifier(store).state()), mode);
        QCOMPARE(AccentColorNotifier(store).color(), accent);
        QCOMPARE(DensityNotifier(store).visualDensity().horizontal, density);
        QCOMPARE(DensityNotifier(store).visualDensity().vertical, density);
    }

    // A file that cannot be parsed must count as empty as a whole, and loading from it must not
    // fail.
    void corruptFileLeavesDefaults() {
        QTemporaryDir dir;
        const QString path = dir.filePath("p.json");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The text breaks off inside the second key. The first pair is complete and differs from
        // its default, so a parser that kept what it had read so far would be noticed.
        f.write("{\"minimizeToTray\": true, \"confirmBeforeClo");
        f.close();
        PreferenceStore store(path);
        GeneralPrefsNotifier general(store, [](bool) {});
        // Compares the whole record with a default one, so minimizeToTray must be false despite
        // the true in the file.
        QCOMPARE(general.state(), GeneralPrefs{});
    }

    // The only test that uses the default startup callback and so creates a real autostart entry.
    // It then checks what a failing callback does to the preference.
    void startupRegistration() {
        test::IsolatedHome home;
        PreferenceStore store(home.file("p.json"));
        // The default registrar: on Linux an XDG autostart entry.
        GeneralPrefsNotifier general(store);
        general.setLaunchAtStartup(true);
        QFile entry(platform::autostartEntryPath());
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(entry.readAll());
        // The program path must be in quotes so that a path containing spaces stays one argument.
        // The entry is read directly after the setter, so it must have been written by the time
        // the setter returned.
        QVERIFY(text.contains("Exec=\"" + QCoreApplication::applicationFilePath() + "\""));
        entry.close();
        general.setLaunchAtStartup(false);
        QVERIFY(!QFile::exists(platform::autostartEntryPath()));

        // A registration that fails (the command is missing) still leaves the preference on.
        GeneralPrefsNotifier failing(store, [](bool) { throw std::runtime_error("reg: not found"); });
        // The preference was just switched off, so this is a real change. The exception must stay
        // inside the setter, and both the state and the stored value must end up true.
        failing.setLaunchAtStartup(true);
        QCOMPARE(failing.state().launchAtStartup, true);
        QCOMPARE(*store.getBool("launchAtStartup"), true);
    }
};

// Creates a QCoreApplication, which supplies the event loop for the waiting comparison and the
// program path for the startup test, without needing a display. The moc file is included below
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestPreferenceHolders)
#include "tst_preference_holders.moc"
