#pragma once

#include "core/cloud/recipient_session.h"

#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <QVariantMap>

namespace lumaro {

// Whether the machine is on mobile data without Wi-Fi, and when that changes.
class MobileDataConnectivity : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual bool mobileDataOnly() = 0;
Q_SIGNALS:
    void changed();
};

// The platform's answer through QNetworkInformation: a cellular transport medium.
class PlatformMobileDataConnectivity : public MobileDataConnectivity {
    Q_OBJECT
public:
    explicit PlatformMobileDataConnectivity(QObject* parent = nullptr);
    bool mobileDataOnly() override;
};

// What the recipient screen needs beyond the state container; tests replace them.
struct RecipientScreenHooks {
    std::function<QDateTime()> now;
    // Made for each screen; null: the platform's.
    std::function<MobileDataConnectivity*(QObject* parent)> connectivity;
    // Shows a saved file in the file manager ("open on complete").
    std::function<void(const QString& path)> reveal;
    // Opens a saved file with its default application ("Open File").
    std::function<void(const QString& path)> open;
    // The computer's name for the download confirmation.
    std::function<QString()> computerName;
};

// The services the screen's session works with, as whoever holds them hands them over (the
// application's state container): the screen knows nothing of that holder. The clock, the
// computer's name and revealing a file come from the hooks.
using RecipientScreenServices = RecipientSessionServices;

// The recipient screen of one transfer code: shows its session (which fetches, counts down,
// downloads and records) with every text the view needs, and does what only a screen does
// (the clipboard, opening the saved file).
class RecipientScreenModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY changed)
    // "loading", "error", "scheduled" or "normal".
    Q_PROPERTY(QString view READ view NOTIFY changed)
    Q_PROPERTY(bool retrying READ retrying NOTIFY changed)
    Q_PROPERTY(bool done READ done NOTIFY changed)
    // "expired", "burned", "cancelled" or "notFound".
    Q_PROPERTY(QString errorKind READ errorKind NOTIFY changed)
    // How the error view shows errorKind: "icon", "tone" (danger, amber, neutral) and the string
    // ids "statusKey", "titleKey", "textKey".
    Q_PROPERTY(QVariantMap errorLooks READ errorLooks NOTIFY changed)
    Q_PROPERTY(bool hasTransfer READ hasTransfer NOTIFY changed)
    Q_PROPERTY(QString fileName READ fileName NOTIFY changed)
    Q_PROPERTY(QString fileExtension READ fileExtension NOTIFY changed)
    Q_PROPERTY(QString sizeText READ sizeText NOTIFY changed)
    Q_PROPERTY(QString typeText READ typeText NOTIFY changed)
    Q_PROPERTY(bool burn READ burn NOTIFY changed)
    Q_PROPERTY(bool locked READ locked NOTIFY changed)
    Q_PROPERTY(bool encrypted READ encrypted NOTIFY changed)
    Q_PROPERTY(QString senderName READ senderName NOTIFY changed)
    Q_PROPERTY(QString expiryText READ expiryText NOTIFY ticked)
    Q_PROPERTY(bool expired READ expired NOTIFY ticked)
    Q_PROPERTY(QString chosenFolder READ chosenFolder NOTIFY changed)
    Q_PROPERTY(bool mobileDataOnly READ mobileDataOnly NOTIFY changed)
    Q_PROPERTY(bool waitingForWifi READ waitingForWifi NOTIFY changed)
    Q_PROPERTY(bool downloading READ downloading NOTIFY changed)
    Q_PROPERTY(int percent READ percent NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(QString bytesText READ bytesText NOTIFY changed)
    Q_PROPERTY(QString speedText READ speedText NOTIFY changed)
    Q_PROPERTY(QString etaText READ etaText NOTIFY changed)
    Q_PROPERTY(QString progressName READ progressName NOTIFY changed)
    Q_PROPERTY(QString savedPath READ savedPath NOTIFY changed)
    Q_PROPERTY(bool unlockKnown READ unlockKnown NOTIFY changed)
    Q_PROPERTY(QString unlockCountdownText READ unlockCountdownText NOTIFY ticked)
    Q_PROPERTY(QString unlockTimeText READ unlockTimeText NOTIFY changed)
    Q_PROPERTY(bool notifyMe READ notifyMe NOTIFY changed)
    Q_PROPERTY(bool codeCopied READ codeCopied NOTIFY changed)
public:
    explicit RecipientScreenModel(QObject* parent = nullptr);
    ~RecipientScreenModel() override;

    // Null members keep the production behaviour.
    static void setHooks(RecipientScreenHooks hooks);
    // Where each new screen takes its services from; a screen without them stays empty.
    static void setServices(std::function<std::optional<RecipientScreenServices>()> source);

    void classBegin() override {}
    void componentComplete() override;

    QString code() const { return m_code; }
    void setCode(const QString& code);
    QString view() const;
    bool retrying() const { return _s().retrying(); }
    bool done() const { return _s().done(); }
    QString errorKind() const;
    QVariantMap errorLooks() const { return errorLooksOf(errorKind()); }
    bool hasTransfer() const;
    QString fileName() const;
    QString fileExtension() const;
    QString sizeText() const;
    QString typeText() const;
    bool burn() const;
    bool locked() const;
    bool encrypted() const;
    QString senderName() const;
    QString expiryText() const;
    bool expired() const;
    QString chosenFolder() const { return _s().chosenFolder(); }
    bool mobileDataOnly() const { return _s().mobileDataOnly(); }
    bool waitingForWifi() const { return _s().waitingForWifi(); }
    bool downloading() const;
    int percent() const;
    double progress() const;
    QString bytesText() const;
    QString speedText() const;
    QString etaText() const;
    QString progressName() const;
    QString savedPath() const;
    bool unlockKnown() const { return _s().unlockTime().has_value(); }
    QString unlockCountdownText() const;
    QString unlockTimeText() const;
    bool notifyMe() const { return _s().notifyMe(); }
    bool codeCopied() const { return m_codeCopied; }

    // Texts of the views, kept here so they are tested without a view.
    static QString expiryCountdownText(std::optional<qint64> secondsLeft);
    static QString unlockCountdownText(qint64 secondsLeft);
    static QString speedText(double bytesPerSecond);
    static QString etaText(qint64 received, qint64 total, double bytesPerSecond);
    static QString errorKindOf(const QString& reason);
    static QVariantMap errorLooksOf(const QString& kind);

public Q_SLOTS:
    void retry();
    void startDownload();
    void waitForWifi();
    void cancelWaiting();
    // A folder from the picker (a local path or a file URL).
    void chooseFolder(const QString& folder);
    void copyCode();
    void toggleNotifyMe();
    void submitPassword(const QString& password);
    void cancelPassword();
    void openSavedFile();
    // "Done" and the back control: the download state starts over.
    void resetDownload();

Q_SIGNALS:
    void changed();
    // Once a second while a countdown runs.
    void ticked();
    // A message for the snack bar.
    void message(const QString& text, int durationMs);
    void passwordRequested();
    void confettiRequested();

private:
    void _refreshConnectivity();
    // Nothing before the screen is complete: a neutral session keeps the getters simple.
    const RecipientSession& _s() const { return m_session ? *m_session : m_idle; }

    RecipientSession m_idle{RecipientSessionServices{}};
    RecipientSession* m_session = nullptr;
    MobileDataConnectivity* m_connectivity = nullptr;
    QString m_code;
    bool m_started = false;
    bool m_codeCopied = false;
    QTimer m_copiedTimer;
};

// The last transfer code the user copied, for a banner that offers to open it.
class ClipboardBannerSession : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString copiedTransferCode READ copiedTransferCode NOTIFY copiedTransferCodeChanged)
public:
    using QObject::QObject;
    static ClipboardBannerSession* instance();
    static ClipboardBannerSession* create(QQmlEngine*, QJSEngine*);

    // Empty: none copied yet.
    QString copiedTransferCode() const { return m_code; }
    Q_INVOKABLE void notifyTransferCodeCopied(const QString& code);

Q_SIGNALS:
    void copiedTransferCodeChanged();

private:
    QString m_code;
};

} // namespace lumaro
