#pragma once

#include <functional>
#include <optional>
#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace lumaro {

class AuthNotifier;

// The root view's session-expiry banner. When a signed-in (not guest) user's token expires
// within 24 hours, one silent renewal is tried for that expiry time; only if it fails does the
// banner appear, and tapping it starts an interactive sign-in. A new expiry time hides the
// banner and allows one new attempt.
class SessionExpiryBanner : public QObject {
    Q_OBJECT
    QML_ANONYMOUS // reached as AppState.sessionBanner; the view of the same name is QML
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged)
        Q_PROPERTY(QString text READ text CONSTANT) public : static constexpr qint64 kWindowSeconds = 86400;
    // Renewals follow one another no faster than this, whatever lifetime the service gives tokens.
    static constexpr int kMinAttemptSpacingMs = 10 * 60 * 1000;

    explicit SessionExpiryBanner(AuthNotifier* auth, std::function<QDateTime()> now = {},
                                 QObject* parent = nullptr);

    bool isVisible() const { return m_expiring && m_bannerVisible; }
    QString text() const { return QStringLiteral("Session expiring — tap to sign in again"); }
    int attempts() const { return m_attempts; }

    Q_INVOKABLE void tap();
    // Re-reads the account; runs on every change of it and when an expiry enters the window.
    void evaluate();

Q_SIGNALS:
    void visibleChanged();

private:
    void _attempt(const QDateTime& expiry);
    void _setFlags(bool expiring, bool bannerVisible);
    QDateTime _now() const;

    QPointer<AuthNotifier> m_auth;
    std::function<QDateTime()> m_now;
    std::optional<QDateTime> m_rememberedExpiry;
    bool m_bannerVisible = false;
    bool m_expiring = false;
    int m_attempts = 0;
    QElapsedTimer m_sinceAttempt;
    QTimer m_windowTimer;  // the next expiry enters the 24-hour window
    QTimer m_spacingTimer; // a renewal held back by the spacing
};

} // namespace lumaro
