#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <QDateTime>
#include <QObject>
#include <QString>

namespace lumaro {

// The signed-in user as the cloud service describes it.
struct AuthUser {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString email MEMBER email)
    Q_PROPERTY(bool isAnonymous MEMBER isAnonymous)
public:
    QString id;
    QString email;
    bool isAnonymous = false;

    // Nothing when a key the service documents carries the wrong type ("email" not text,
    // "sent_count" not an integer, …): such an answer is not trusted at all. The further keys
    // are checked and not kept, and so is `publicId`.
    static std::optional<AuthUser> fromJson(const nlohmann::ordered_json& json,
                                            const std::optional<QString>& publicId = std::nullopt);
    bool operator==(const AuthUser&) const = default;
};

// The account as the views see it; replaced whole on every change.
struct AuthState {
    Q_GADGET
    Q_PROPERTY(bool isInitializing MEMBER isInitializing)
    Q_PROPERTY(bool isAuthenticated MEMBER isAuthenticated)
    Q_PROPERTY(bool isLoading MEMBER isLoading)
    Q_PROPERTY(QString error READ errorText)
    Q_PROPERTY(QDateTime tokenExpiry READ tokenExpiryValue)
public:
    bool isInitializing = true;
    bool isAuthenticated = false;
    std::optional<AuthUser> user;
    bool isLoading = false;
    std::optional<QString> error;
    std::optional<QDateTime> tokenExpiry; // local time

    static AuthState initial() { return {}; }
    static AuthState signedOut() {
        AuthState s;
        s.isInitializing = false;
        return s;
    }
    static AuthState signedIn(const AuthUser& user, std::optional<QDateTime> expiry) {
        AuthState s = signedOut();
        s.isAuthenticated = true;
        s.user = user;
        s.tokenExpiry = std::move(expiry);
        return s;
    }

    // `copyWith`: isAuthenticated, user and tokenExpiry are always copied. clearError drops the
    // error; otherwise a given error replaces it and an absent one keeps it.
    struct Changes {
        std::optional<bool> isInitializing;
        std::optional<bool> isLoading;
        std::optional<QString> error;
        bool clearError = false;
    };
    AuthState copyWith(const Changes& c) const {
        AuthState s = *this;
        if (c.isInitializing) s.isInitializing = *c.isInitializing;
        if (c.isLoading) s.isLoading = *c.isLoading;
        if (c.clearError)
            s.error.reset();
        else if (c.error)
            s.error = c.error;
        return s;
    }

    bool isGuest() const { return isAuthenticated && user && user->isAnonymous; }
    QString errorText() const { return error.value_or(QString()); }
    QDateTime tokenExpiryValue() const { return tokenExpiry.value_or(QDateTime()); }
    bool operator==(const AuthState&) const = default;
};

} // namespace lumaro
