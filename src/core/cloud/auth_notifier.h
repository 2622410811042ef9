#pragma once

#include "core/cloud/auth_models.h"
#include "core/cloud/cloud_http_client.h"
#include "core/cloud/identity_provider.h"

#include <functional>
#include <optional>
#include <QObject>
#include <QPointer>

namespace lumaro {

class ApiService;
class HistoryNotifier;
class SecureStore;

// What the account controller reads beside the cloud client; an unset member behaves as absent.
struct AuthSources {
    // The "hideHistory" security preference: no history download after sign-in while true.
    std::function<bool()> hideHistory;
    // Receives the account's sent transfers after an interactive sign-in (created when first needed).
    std::function<HistoryNotifier*()> history;
};

// The account: sign-in with the identity provider, silent renewal, profile refresh, sign-out,
// the token (kept in the secure store under "auth_token" and cached here) and the download of
// the account's transfer history after sign-in. Failures become `error` texts, never exceptions.
class AuthNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(lumaro::AuthState state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool isInitializing READ isInitializing NOTIFY stateChanged)
    Q_PROPERTY(bool isAuthenticated READ isAuthenticated NOTIFY stateChanged)
    Q_PROPERTY(bool isGuest READ isGuest NOTIFY stateChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(QString error READ errorText NOTIFY stateChanged)
public:
    static constexpr const char* kNoIdToken = "Google sign-in failed: no ID token";
    static constexpr const char* kSignInFailed = "Sign in failed";
    static constexpr const char* kNoInternet =
        "No internet connection. Please check your network and try again.";
    static constexpr const char* kTryAgain = "Sign in failed. Please try again.";
    static constexpr int kHistoryPageSize = 100;
    // A service that keeps announcing more pages is not followed past this many.
    static constexpr int kMaxHistoryPages = 1000;

    AuthNotifier(ApiService& api, IdentityProvider* provider, AuthSources sources = {},
                 QObject* parent = nullptr);
    ~AuthNotifier() override;

    const AuthState& state() const { return m_state; }
    bool isInitializing() const { return m_state.isInitializing; }
    bool isAuthenticated() const { return m_state.isAuthenticated; }
    bool isGuest() const { return m_state.isGuest(); }
    bool isLoading() const { return m_state.isLoading; }
    QString errorText() const { return m_state.errorText(); }
    IdentityProvider* identityProvider() const { return m_provider; }

    // Installs the client's token source and ends the initialising phase.
    Q_INVOKABLE void init();

    // Every operation completes through its callback (always later) and through stateChanged.
    // `done` gets nothing on success or when the user cancels, else the message (also in `error`).
    void signInWithGoogle(std::function<void(std::optional<QString>)> done = {});
    // True when the session was renewed for the same user.
    void reAuthSilently(std::function<void(bool)> done = {});
    void refreshProfile(std::function<void()> done = {});
    void signOut(std::function<void()> done = {});
    std::optional<QString> getToken();

Q_SIGNALS:
    void stateChanged();
    // The history download after a sign-in has fetched its last page.
    void historySyncFinished(int pages);

private:
    void _setState(AuthState state);
    void _acceptToken(const QString& token);
    void _syncHistoryAfterLogin();
    void _syncHistoryPage(int page, int totalPages, int fetched);
    void _postGoogle(const QString& idToken, bool interactive, std::function<void(CloudResult)> done);

    ApiService& m_api;
    QPointer<IdentityProvider> m_provider;
    AuthSources m_sources;
    AuthState m_state;
    QString m_token; // cached; empty until read or after sign-out
};

} // namespace lumaro
