/*
 * Decides when the account's token is close enough to expiry to act, tries a quiet renewal, and
 * raises the banner if that fails. Account changes and the window timer both lead to evaluate(),
 * which remembers the expiry it is handling and queues _attempt() for it. The remembered expiry
 * ties the steps together: a queued attempt or a late answer for another expiry is dropped. The
 * banner shows only while both flags set through _setFlags() are true.
 */
#include "app/cloud/session_expiry_banner.h"

#include "core/cloud/auth_notifier.h"

#include <limits>

namespace lumaro {

SessionExpiryBanner::SessionExpiryBanner(AuthNotifier* auth, std::function<QDateTime()> now, QObject* parent)
    : QObject(parent), m_auth(auth), m_now(std::move(now)) {
    m_windowTimer.setSingleShot(true);
    m_spacingTimer.setSingleShot(true);
    connect(&m_windowTimer, &QTimer::timeout, this, &SessionExpiryBanner::evaluate);
    connect(&m_spacingTimer, &QTimer::timeout, this, [this] {
        // Uses the expiry remembered when the timer fires, which may be newer than the one held
        // back.
        if (m_expiring && m_rememberedExpiry) _attempt(*m_rememberedExpiry);
    });
    if (m_auth) connect(m_auth, &AuthNotifier::stateChanged, this, &SessionExpiryBanner::evaluate);
    evaluate();
}

QDateTime SessionExpiryBanner::_now() const {
    return m_now ? m_now() : QDateTime::currentDateTime();
}

void SessionExpiryBanner::_setFlags(bool expiring, bool bannerVisible) {
    const bool before = isVisible();
    m_expiring = expiring;
    m_bannerVisible = bannerVisible;
    if (isVisible() != before) Q_EMIT visibleChanged();
}

void SessionExpiryBanner::evaluate() {
    m_windowTimer.stop();
    if (!m_auth) return;
    const AuthState& s = m_auth->state();
    const bool realUser = s.isAuthenticated && s.user && !s.user->isAnonymous && s.tokenExpiry;
    const QDateTime now = _now();
    if (!realUser || *s.tokenExpiry >= now.addSecs(kWindowSeconds)) {
        if (realUser) {
            // Look again when this expiry comes within the window.
            const qint64 ms = now.msecsTo(s.tokenExpiry->addSecs(-kWindowSeconds)) + 1000;
            m_windowTimer.start(int(std::min<qint64>(ms, std::numeric_limits<int>::max())));
        }
        _setFlags(false, m_bannerVisible);
        return;
    }
    const QDateTime expiry = *s.tokenExpiry;
    bool bannerVisible = m_bannerVisible;
    if (m_rememberedExpiry && *m_rememberedExpiry != expiry) {
        m_rememberedExpiry.reset();
        bannerVisible = false;
    }
    _setFlags(true, bannerVisible);
    if (!m_rememberedExpiry) {
        m_rememberedExpiry = expiry;
        // Queued so that the renewal does not start inside the stateChanged signal or the
        // constructor that led here.
        QMetaObject::invokeMethod(
            this, [this, expiry] { _attempt(expiry); }, Qt::QueuedConnection);
    }
}

void SessionExpiryBanner::_attempt(const QDateTime& expiry) {
    if (!m_auth || m_rememberedExpiry != expiry) return;
    // With the last attempt 4 minutes ago, the timer is set for the remaining 6.
    if (m_sinceAttempt.isValid() && m_sinceAttempt.elapsed() < kMinAttemptSpacingMs) {
        m_spacingTimer.start(int(kMinAttemptSpacingMs - m_sinceAttempt.elapsed()));
        return;
    }
    m_sinceAttempt.start();
    ++m_attempts;
    QPointer<SessionExpiryBanner> self(this);
    m_auth->reAuthSilently([self, expiry](bool renewed) {
        // The answer may arrive after the banner object is gone or the expiry has changed.
        if (!self || renewed || self->m_rememberedExpiry != expiry) return;
        self->_setFlags(self->m_expiring, true);
    });
}

void SessionExpiryBanner::tap() {
    if (m_auth) m_auth->signInWithGoogle();
}

} // namespace lumaro
