/*
 * Declares plain value records for groups of preferences and the QObject holders that publish them
 * to Qt and QML. Each holder refers to a shared PreferenceStore, keeps one current value and
 * exposes it as the `state` property with a stateChanged signal. Data flows from the store through
 * the private _load() into that value; the few setters send changes back the other way. The theme,
 * accent, density and language holders also have static functions that translate stored text into
 * a usable value, callable without a holder.
 */
#pragma once

#include <functional>
#include <QLocale>
#include <QObject>
#include <QString>

namespace lumaro {

// A forward declaration is enough because the holders keep only references; code that calls the
// store needs its full header.
class PreferenceStore;

// One immutable-style snapshot of the general settings: the holder replaces the whole record
// rather than editing fields in place. The with… functions support this by returning a changed
// copy.
struct GeneralPrefs {
    // Q_GADGET makes the fields readable through the meta-object system without QObject, so the
    // record stays copyable. Gadget properties have no change signals; the holder's stateChanged
    // stands in for them.
    Q_GADGET
    Q_PROPERTY(QString defaultTransferMode MEMBER defaultTransferMode)
    Q_PROPERTY(QString fileSizeWarning MEMBER fileSizeWarning)
    Q_PROPERTY(bool launchAtStartup MEMBER launchAtStartup)
    Q_PROPERTY(bool minimizeToTray MEMBER minimizeToTray)
    Q_PROPERTY(bool openOnComplete MEMBER openOnComplete)
    Q_PROPERTY(bool confirmBeforeClose MEMBER confirmBeforeClose)
public:
    // Holds the short names of the modes; GeneralPrefsNotifier::_load() converts "Cloud Only" and
    // "Local Only" before filling it.
    QString defaultTransferMode = QStringLiteral("Auto-detect");
    // A size as text, not a number of bytes; whoever compares file sizes with it has to parse it.
    QString fileSizeWarning = QStringLiteral("500 MB");
    bool launchAtStartup = false;
    bool minimizeToTray = false;
    bool openOnComplete = true;
    bool confirmBeforeClose = true;

    GeneralPrefs withFileSizeWarning(const QString& v) const {
        auto c = *this;
        c.fileSizeWarning = v;
        return c;
    }
    // The original is untouched, so the holder can pass the copy to replace() and switch records
    // in one assignment.
    GeneralPrefs withLaunchAtStartup(bool v) const {
        auto c = *this;
        c.launchAtStartup = v;
        return c;
    }
    GeneralPrefs withMinimizeToTray(bool v) const {
        auto c = *this;
        c.minimizeToTray = v;
        return c;
    }
    GeneralPrefs withConfirmBeforeClose(bool v) const {
        auto c = *this;
        c.confirmBeforeClose = v;
        return c;
    }
    // Compares every member, and a new field joins in by itself. _load() relies on this to decide
    // whether anything changed.
    bool operator==(const GeneralPrefs&) const = default;
};

// Snapshot of the transfer settings. concurrentTransfers is the only number; expiry, size limit
// and poll interval are kept as text such as "3 hours".
struct TransferPrefs {
    Q_GADGET
    Q_PROPERTY(bool autoZip MEMBER autoZip)
    Q_PROPERTY(bool autoExtract MEMBER autoExtract)
    Q_PROPERTY(bool showSpeedGraph MEMBER showSpeedGraph)
    Q_PROPERTY(QString defaultExpiry MEMBER defaultExpiry)
    Q_PROPERTY(QString maxFileSize MEMBER maxFileSize)
    Q_PROPERTY(int concurrentTransfers MEMBER concurrentTransfers)
    Q_PROPERTY(bool autoAcceptKnown MEMBER autoAcceptKnown)
    Q_PROPERTY(bool waitForWifi MEMBER waitForWifi)
    Q_PROPERTY(bool backgroundUpload MEMBER backgroundUpload)
    Q_PROPERTY(QString watcherPollInterval MEMBER watcherPollInterval)
public:
    bool autoZip = true;
    bool autoExtract = true;
    bool showSpeedGraph = true;
    QString defaultExpiry = QStringLiteral("3 hours");
    QString maxFileSize = QStringLiteral("1 GB");
    int concurrentTransfers = 2;
    bool autoAcceptKnown = false;
    bool waitForWifi = false;
    bool backgroundUpload = true;
    QString watcherPollInterval = QStringLiteral("2 minutes");

    // Used by setDefaultExpiry() to change one field while the others keep their loaded values.
    TransferPrefs withDefaultExpiry(const QString& v) const {
        auto c = *this;
        c.defaultExpiry = v;
        return c;
    }
    TransferPrefs withAutoAcceptKnown(bool v) const {
        auto c = *this;
        c.autoAcceptKnown = v;
        return c;
    }
    bool operator==(const TransferPrefs&) const = default;
};

// Snapshot of the security settings. It only records choices; acting on them is up to the code
// that reads the record.
struct SecurityPrefs {
    Q_GADGET
    Q_PROPERTY(bool burnAfterDownload MEMBER burnAfterDownload)
    Q_PROPERTY(bool passwordByDefault MEMBER passwordByDefault)
    Q_PROPERTY(bool e2eDefault MEMBER e2eDefault)
    Q_PROPERTY(bool hideHistory MEMBER hideHistory)
    Q_PROPERTY(QString autoLock MEMBER autoLock)
    Q_PROPERTY(bool anonymousTransfers MEMBER anonymousTransfers)
    Q_PROPERTY(bool requireAuthOnOpen MEMBER requireAuthOnOpen)
public:
    bool burnAfterDownload = false;
    bool passwordByDefault = false;
    bool e2eDefault = true;
    bool hideHistory = false;
    // Text rather than a duration, with "Never" as the value for no locking, so a reader must
    // handle a word as well as a time.
    QString autoLock = QStringLiteral("Never");
    bool anonymousTransfers = false;
    bool requireAuthOnOpen = false;
    bool operator==(const SecurityPrefs&) const = default;
};

// Snapshot of the notification settings, one switch per kind of event plus the quiet hours.
struct NotificationPrefs {
    Q_GADGET
    Q_PROPERTY(bool fileReceived MEMBER fileReceived)
    Q_PROPERTY(bool transferExpiry MEMBER transferExpiry)
    Q_PROPERTY(bool transferDownloaded MEMBER transferDownloaded)
    Q_PROPERTY(bool roomActivity MEMBER roomActivity)
    Q_PROPERTY(bool productUpdates MEMBER productUpdates)
    Q_PROPERTY(bool uploadComplete MEMBER uploadComplete)
    Q_PROPERTY(bool downloadComplete MEMBER downloadComplete)
    Q_PROPERTY(bool showPreview MEMBER showPreview)
    Q_PROPERTY(bool quietHoursEnabled MEMBER quietHoursEnabled)
    Q_PROPERTY(QString quietHoursFrom MEMBER quietHoursFrom)
    Q_PROPERTY(QString quietHoursTo MEMBER quietHoursTo)
public:
    bool fileReceived = true;
    bool transferExpiry = true;
    bool transferDownloaded = true;
    bool roomActivity = true;
    bool productUpdates = false;
    bool uploadComplete = true;
    bool downloadComplete = true;
    bool showPreview = true;
    bool quietHoursEnabled = false;
    // With the defaults the period starts at 10:00 PM and ends at 8:00 AM, ten hours across
    // midnight. Code that uses the pair can't assume that the start is earlier in the day than the
    // end.
    QString quietHoursFrom = QStringLiteral("10:00 PM");
    QString quietHoursTo = QStringLiteral("8:00 AM");
    bool operator==(const NotificationPrefs&) const = default;
};

// Snapshot of the interface behaviour settings, all of them simple switches.
struct ExperiencePrefs {
    Q_GADGET
    Q_PROPERTY(bool soundEffects MEMBER soundEffects)
    Q_PROPERTY(bool hapticFeedback MEMBER hapticFeedback)
    Q_PROPERTY(bool keyboardShortcuts MEMBER keyboardShortcuts)
    Q_PROPERTY(bool showQrOnSend MEMBER showQrOnSend)
    Q_PROPERTY(bool autoCopyCode MEMBER autoCopyCode)
    Q_PROPERTY(bool confettiOnComplete MEMBER confettiOnComplete)
    Q_PROPERTY(bool doubleClickToSend MEMBER doubleClickToSend)
    Q_PROPERTY(bool compactCodeDisplay MEMBER compactCodeDisplay)
public:
    bool soundEffects = true;
    bool hapticFeedback = true;
    bool keyboardShortcuts = true;
    bool showQrOnSend = false;
    bool autoCopyCode = true;
    bool confettiOnComplete = true;
    bool doubleClickToSend = false;
    bool compactCodeDisplay = false;
    bool operator==(const ExperiencePrefs&) const = default;
};

// Holders load their record from the store when created (defaults until then) and own it after;
// when another process (lumaro-cli, a second window) changes their keys in the shared file they
// load again and announce the new record.
class GeneralPrefsNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(lumaro::GeneralPrefs state READ state NOTIFY stateChanged)
public:
    using StartupRegistrar = std::function<void(bool enable)>;
    // `registrar` performs the log-on registration; by default the platform's.
    explicit GeneralPrefsNotifier(PreferenceStore& store, StartupRegistrar registrar = {},
                                  QObject* parent = nullptr);
    // Refers to the live member, which the next setter or reload overwrites. Copy the record to
    // compare old and new.
    const GeneralPrefs& state() const { return m_state; }
    // Besides the state and the store, this also calls the registrar; the other two setters don't.
    Q_INVOKABLE void setLaunchAtStartup(bool value);
    Q_INVOKABLE void setMinimizeToTray(bool value);
    Q_INVOKABLE void setConfirmBeforeClose(bool value);
Q_SIGNALS:
    // Carries no value, so receivers read state() again. Setters send it on each call, reloads
    // only when the record differs.
    void stateChanged();

private:
    void _load();
    void _setWindowsStartup(bool enable);
    // The single place where m_state is assigned after construction, which keeps the assignment
    // and the signal together.
    void replace(const GeneralPrefs& s);
    // A reference, not owned: the store must outlive the holder, since setters and reloads use it.
    PreferenceStore& m_store;
    // May be passed in empty; the constructor then fills in the platform's registration, so it is
    // callable afterwards.
    StartupRegistrar m_registrar;
    GeneralPrefs m_state;
};

// Holder of TransferPrefs. Only the default expiry can be set through it; the other fields change
// by reloading.
class TransferPrefsNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(lumaro::TransferPrefs state READ state NOTIFY stateChanged)
public:
    explicit TransferPrefsNotifier(PreferenceStore& store, QObject* parent = nullptr);
    const TransferPrefs& state() const { return m_state; }
    // Updates the state and signals first, then writes the one key.
    Q_INVOKABLE void setDefaultExpiry(const QString& value);
Q_SIGNALS:
    void stateChanged();

private:
    void _load();
    PreferenceStore& m_store;
    TransferPrefs m_state;
};

// Read-only for its users: the state changes only when a load finds different values in the store.
class SecurityPrefsNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(lumaro::SecurityPrefs state READ state NOTIFY stateChanged)
public:
    explicit SecurityPrefsNotifier(PreferenceStore& store, QObject* parent = nullptr);
    const SecurityPrefs& state() const { return m_state; }
Q_SIGNALS:
    void stateChanged();

private:
    void _load();
    PreferenceStore& m_store;
    SecurityPrefs m_state;
};

// Read-only holder of NotificationPrefs, reloading as a whole record even when a single switch
// changed.
class NotificationPrefsNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(lumaro::NotificationPrefs state READ state NOTIFY stateChanged)
public:
    explicit NotificationPrefsNotifier(PreferenceStore& store, QObject* parent = nullptr);
    const NotificationPrefs& state() const { return m_state; }
Q_SIGNALS:
    void stateChanged();

private:
    void _load();
    PreferenceStore& m_store;
    NotificationPrefs m_state;
};

// Read-only holder of ExperiencePrefs, with the same load, compare and signal cycle.
class ExperiencePrefsNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(lumaro::ExperiencePrefs state READ state NOTIFY stateChanged)
public:
    explicit ExperiencePrefsNotifier(PreferenceStore& store, QObject* parent = nullptr);
    const ExperiencePrefs& state() const { return m_state; }
Q_SIGNALS:
    void stateChanged();

private:
    void _load();
    PreferenceStore& m_store;
    ExperiencePrefs m_state;
};

// Keeps the theme as an enum instead of its stored text, so unknown text is resolved once, at load
// time.
class ThemeModeNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(Mode state READ state NOTIFY stateChanged)
public:
    // The values are Dark 0, Light 1 and System 2. The stored form is text, so these numbers don't
    // reach the store through this class.
    enum Mode { Dark, Light, System };
    Q_ENUM(Mode)
    explicit ThemeModeNotifier(PreferenceStore& store, QObject* parent = nullptr);
    Mode state() const { return m_state; }
    // "light" and "system" are themselves; any other text means dark.
    static Mode modeFromText(const QString& text);
Q_SIGNALS:
    void stateChanged();

private:
    void _load();
    PreferenceStore& m_store;
    // Equals the fallback of modeFromText(), so the holder has the same mode before loading as
    // after reading unknown text.
    Mode m_state = Dark;
};

// Keeps the accent's name and derives the colour from it on demand.
class AccentColorNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString state READ state NOTIFY stateChanged)
    Q_PROPERTY(quint32 color READ color NOTIFY stateChanged)
public:
    explicit AccentColorNotifier(PreferenceStore& store, QObject* parent = nullptr);
    QString state() const { return m_state; }
    // Computed at each read, so it can't drift from the name, and stateChanged serves as the
    // signal for both properties.
    quint32 color() const { return accentColorFromName(m_state); }
    // ARGB of an accent name; unknown names give the blue accent.
    static quint32 accentColorFromName(const QString& name);
Q_SIGNALS:
    void stateChanged();

private:
    void _load();
    PreferenceStore& m_store;
    // Not a name that accentColorFromName() tests for; it gives 0xFF4A6FFF through the fallback.
    QString m_state = QStringLiteral("Blue");
};

// A pair of density steps. The 0/0 default is not a result of densityFromName(), which returns −2,
// −1 or +2 for both directions.
struct VisualDensity {
    Q_GADGET
    Q_PROPERTY(double horizontal MEMBER horizontal)
    Q_PROPERTY(double vertical MEMBER vertical)
public:
    double horizontal = 0;
    double vertical = 0;
    bool operator==(const VisualDensity&) const = default;
};

// Keeps the density's name as stored and translates it when visualDensity is read, so one signal
// covers both.
class DensityNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString state READ state NOTIFY stateChanged)
    Q_PROPERTY(lumaro::VisualDensity visualDensity READ visualDensity NOTIFY stateChanged)
public:
    explicit DensityNotifier(PreferenceStore& store, QObject* parent = nullptr);
    QString state() const { return m_state; }
    VisualDensity visualDensity() const { return densityFromName(m_state); }
    // "Compact" −2/−2, "Spacious" +2/+2, anything else the comfortable −1/−1.
    static VisualDensity densityFromName(const QString& name);
Q_SIGNALS:
    void stateChanged();

private:
    void _load();
    PreferenceStore& m_store;
    QString m_state = QStringLiteral("Comfortable");
};

// Holder of a single switch, compared directly instead of through a record.
class ReduceMotionNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool state READ state NOTIFY stateChanged)
public:
    explicit ReduceMotionNotifier(PreferenceStore& store, QObject* parent = nullptr);
    bool state() const { return m_state; }
Q_SIGNALS:
    void stateChanged();

private:
    void _load();
    PreferenceStore& m_store;
    bool m_state = false;
};

// Keeps the language twice, as the stored code and as the QLocale built from it. Both must be
// updated before stateChanged is sent.
class LanguageNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(QLocale state READ state NOTIFY stateChanged)
    Q_PROPERTY(QString code READ code NOTIFY stateChanged)
public:
    explicit LanguageNotifier(PreferenceStore& store, QObject* parent = nullptr);
    QLocale state() const { return m_state; }
    // The stored code form: "en", …, "zh_TW".
    QString code() const { return m_code; }
    // Accepts the code without checking it: the text is stored as given, even if QLocale can't
    // make a language of it.
    Q_INVOKABLE void setLanguage(const QString& code);
    // "zh_TW" → Chinese in Taiwan; any other code → that language, no country.
    static QLocale _localeFromCode(const QString& code);
Q_SIGNALS:
    void stateChanged();

private:
    void _load();
    PreferenceStore& m_store;
    // Must match the default code below. _load() returns early when the stored code equals m_code,
    // so with "de" as the default code and English here, a stored "de" would leave the locale
    // English.
    QLocale m_state = QLocale(QLocale::English);
    QString m_code = QStringLiteral("en");
};

} // namespace lumaro
