#pragma once

#include <functional>
#include <optional>
#include <QObject>
#include <QString>

namespace lumaro {

// An account as the identity provider hands it over.
struct IdentityAccount {
    QString email;
    std::optional<QString> idToken; // may be absent
};

struct IdentityResult {
    enum class Outcome { account, cancelled, failed };
    Outcome outcome = Outcome::cancelled;
    std::optional<IdentityAccount> account;
    QString error;               // for failed
    bool networkFailure = false; // failed because the provider could not be reached

    static IdentityResult cancelled() { return {}; }
    static IdentityResult failed(const QString& error, bool network = false) {
        return {Outcome::failed, std::nullopt, error, network};
    }
    static IdentityResult signedIn(IdentityAccount account) {
        return {Outcome::account, std::move(account), {}, false};
    }
};

// The sign-in provider (Google) as the account controller needs it. Each call completes exactly
// once, always later.
class IdentityProvider : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    using Callback = std::function<void(IdentityResult)>;

    // Asks the user to sign in; "cancelled" when they decline or walk away.
    virtual void signIn(Callback done) = 0;
    // Renews the account without asking the user; "cancelled" when that is not possible.
    virtual void signInSilently(Callback done) = 0;
    // Forgets what was kept for silent sign-in.
    virtual void signOut() = 0;
};

} // namespace lumaro
