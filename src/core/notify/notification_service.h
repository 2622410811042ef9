#pragma once

#include "core/notify/app_notification.h"
#include "core/settings/preference_holders.h"

#include <functional>
#include <optional>
#include <QDateTime>
#include <QObject>

namespace lumaro {

class NotificationsNotifier;
class ToastPresenter;

// Where the service reads the user's state. The app's state container fills these in; an
// unset getter behaves like a holder at its default (default preferences, not a guest) and an
// unset list drops in-app entries.
struct NotificationSources {
    std::function<NotificationPrefs()> prefs;
    // True only for a signed-in anonymous account.
    std::function<bool()> isGuest;
    NotificationsNotifier* inApp = nullptr;
    // The local clock for quiet hours and entry times.
    std::function<QDateTime()> now;
};

// The one dispatcher of desktop toasts and in-app entries: preference gates, quiet hours,
// body redaction and the guest rule. Toast failures are swallowed.
class NotificationService : public QObject {
    Q_OBJECT
public:
    explicit NotificationService(ToastPresenter* presenter = nullptr, NotificationSources sources = {},
                                 QObject* parent = nullptr);
    static NotificationService& instance();

    void setPresenter(ToastPresenter* presenter) { m_presenter = presenter; }
    void setSources(NotificationSources sources) { m_sources = std::move(sources); }

    // Toasts appear only after init(). Idempotent.
    void init();
    bool isInitialized() const { return m_initialized; }

    void showNotification(const QString& title, const QString& body, NotificationType type);
    // Fixed-text notices of an incoming offer and a finished receive.
    void showTransferRequest(int fileCount, const QString& senderName, const QString& sizeText);
    void showTransferComplete(int fileCount, const QString& senderName);
    // Withdraws the incoming-offer toast, if one is known.
    void cancel();

    // A toast with a fresh id, ungated (the update notice uses it); nothing before init().
    void _showSystemWithOptions(const QString& title, const QString& body,
                                std::function<void()> onClick = {});

    NotificationPrefs _prefs() const;
    bool _isGuest() const;
    bool _isQuietHours() const;
    QString _maybeRedactBody(const QString& body) const;

    static bool _isQuietHours(const NotificationPrefs& prefs, QTime now);
    // Minutes since midnight of "10:00 PM", "8:00 AM", "22:00"; nothing when it does not parse.
    static std::optional<int> _parseTime(const QString& text);
    static bool gateOf(const NotificationPrefs& prefs, NotificationType type);
    static constexpr const char* kRedactedBody = "New transfer activity";

private:
    void _showSystemGated(const QString& title, const QString& body);
    void _addInApp(const QString& subtitle, const QString& title, NotificationType type);
    int _presentToast(const QString& title, const QString& body, std::function<void()> onClick);
    QDateTime _now() const;

    ToastPresenter* m_presenter = nullptr;
    NotificationSources m_sources;
    bool m_initialized = false;
    int m_nextToastId = 1;
    int m_requestToastId = 0; // the incoming-offer toast that cancel() withdraws
};

} // namespace lumaro
