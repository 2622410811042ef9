#pragma once

#include "core/cloud/identity_provider.h"
#include "core/update/product_urls.h"

#include <QPointer>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;
class QOAuth2AuthorizationCodeFlow;

namespace lumaro {

class SecureStore;

struct GoogleOAuthOptions {
    product::OAuthClientSettings client = product::googleOAuthClient();
    // Shows the provider's page to the user: the system browser in the app, a printed link in a
    // terminal. False when it could not be shown.
    std::function<bool(const QUrl&)> openBrowser;
    int interactiveTimeoutMs = 5 * 60 * 1000; // the user walked away: counts as cancelled
    int requestTimeoutMs = 30000;             // one exchange with the token endpoint
};

// Google sign-in on the desktop: the OAuth 2.0 authorization-code flow with PKCE (S256) in the
// system browser, answered on a loopback listener at 127.0.0.1 on a free port. The ID token comes
// from the token endpoint; the refresh token is kept in the secure store so that a later silent
// sign-in can ask for a fresh ID token without the user.
class GoogleOAuthSignIn final : public IdentityProvider {
    Q_OBJECT
public:
    static constexpr const char* kRefreshTokenKey = "google_refresh_token";

    GoogleOAuthSignIn(SecureStore& secureStore, GoogleOAuthOptions options, QObject* parent = nullptr);
    ~GoogleOAuthSignIn() override;

    void signIn(Callback done) override;
    void signInSilently(Callback done) override;
    void signOut() override;

    bool isSigningIn() const { return m_flow != nullptr; }
    // The address the user was sent to (while a sign-in runs).
    QUrl pendingAuthorizationUrl() const { return m_authorizationUrl; }

    // PKCE: a 43-character verifier and its S256 challenge (RFC 7636).
    static QByteArray makeCodeVerifier();
    static QByteArray codeChallengeOf(const QByteArray& verifier);

Q_SIGNALS:
    void authorizationUrlReady(const QUrl& url);

private:
    void _finish(IdentityResult result);
    void _granted();
    QString _emailOf(const QString& idToken) const;

    SecureStore& m_secureStore;
    GoogleOAuthOptions m_options;
    QNetworkAccessManager* m_network = nullptr;
    QOAuth2AuthorizationCodeFlow* m_flow = nullptr; // the running interactive sign-in
    QList<Callback> m_waiting;
    QUrl m_authorizationUrl;
    QTimer m_deadline;
};

} // namespace lumaro
