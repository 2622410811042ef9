/*
 * Holds the account state and the session token, and announces each change of state through
 * stateChanged. Signing in takes an ID token from the identity provider, trades it at the service
 * for a session token, stores that token, publishes the new state and then fetches the history
 * page by page. A silent renewal takes the same road without the history, and only for the user
 * already signed in. The token lives both in m_token and in the secure store, and the two must
 * change together. init has to run before the API client asks this object for tokens.
 */
#include "core/cloud/auth_notifier.h"

#include "core/cloud/api_service.h"
#include "core/cloud/identity_provider.h"
#include "core/cloud/jwt.h"
#include "core/history/history_notifier.h"
#include "core/storage/secure_store.h"
#include "core/util/report_error.h"

#include <cmath>

namespace lumaro {

namespace {

// A JSON value as text: strings as they are, anything else in its JSON form.
QString asText(const CloudJson& value) {
    // Dumping a string would wrap it in quotes, so strings are taken out directly. The number 42
    // becomes the text 42.
    if (value.is_string()) return QString::fromStdString(value.get<std::string>());
    return QString::fromStdString(value.dump());
}

// "token": empty when absent or null; nothing when it has another type.
std::optional<QString> tokenOf(const CloudResponse& response) {
    const CloudJson* token = response.field("token");
    if (!token || token->is_null()) return QString();
    if (!token->is_string()) return std::nullopt;
    return QString::fromStdString(token->get<std::string>());
}

CloudJson userObjectOf(const CloudResponse& response) {
    // An absent or null "user" becomes an empty object. Any other value is passed on as it is, and
    // AuthUser::fromJson turns down what is not an object.
    const CloudJson* user = response.field("user");
    return user && !user->is_null() ? *user : CloudJson::object();
}

} // namespace

AuthNotifier::AuthNotifier(ApiService& api, IdentityProvider* provider, AuthSources sources, QObject* parent)
    : QObject(parent), m_api(api), m_provider(provider), m_sources(std::move(sources)) {}

AuthNotifier::~AuthNotifier() = default;

void AuthNotifier::_setState(AuthState state) {
    // Stored before the signal, so a listener that reads the state sees the new one. The signal is
    // sent even if the new state equals the old.
    m_state = std::move(state);
    Q_EMIT stateChanged();
}

void AuthNotifier::init() {
    QPointer<AuthNotifier> self(this);
    // The API service may outlive this object. The source then returns nothing and requests go out
    // without a token.
    m_api.setTokenSource([self]() -> std::optional<QString> {
        if (!self) return std::nullopt;
        return self->getToken();
    });
    // Once the flag is down, a further call just reinstalls the token source. A stored token does
    // not make the state authenticated here; refreshProfile does that after asking the service.
    if (!m_state.isInitializing) return;
    AuthState::Changes c;
    c.isInitializing = false;
    _setState(m_state.copyWith(c));
}

std::optional<QString> AuthNotifier::getToken() {
    // An empty m_token means "not loaded", so the store is read again on each call until it yields
    // a token.
    if (!m_token.isEmpty()) return m_token;
    const auto stored = m_api.secureStore().read(QString::fromLatin1(ApiService::kTokenKey));
    m_token = stored.value_or(QString());
    return stored;
}

void AuthNotifier::_acceptToken(const QString& token) {
    m_token = token;
    m_api.secureStore().write(QString::fromLatin1(ApiService::kTokenKey), token);
}

// A silent renewal sends the ID token alone; the interactive form adds "loginOnly" and, for a
// guest, the guest's token.
void AuthNotifier::_postGoogle(const QString& idToken, bool interactive,
                               std::function<void(CloudResult)> done) {
    CloudJson body = CloudJson::object();
    body["idToken"] = idToken.toStdString();
    if (interactive) {
        const QString current = getToken().value_or(QString());
        // A guest signing in keeps what they did as a guest: the service merges the accounts.
        if (m_state.user && m_state.user->isAnonymous && !current.isEmpty())
            body["guestToken"] = current.toStdString();
        body["loginOnly"] = true;
    }
    CloudRequest r;
    r.method = "POST";
    r.path = QStringLiteral("/api/auth/google");
    r.body = std::move(body);
    // Keeps the old session token off this request. Without the flag, an expired one would make
    // the interceptor refuse the very sign-in that replaces it.
    r.extra.insert(QString::fromLatin1(ApiService::kSkipAuth), true);
    // A refusal such as 400 then arrives as a response, whose body can hold the message to show.
    r.validateStatus = CloudRequest::acceptBelow500;
    m_api.client()->send(std::move(r), std::move(done));
}

// done receives nothing both on success and when the user cancels, otherwise the message to show.
// The state tells the first two apart.
void AuthNotifier::signInWithGoogle(std::function<void(std::optional<QString>)> done) {
    QPointer<AuthNotifier> self(this);
    // Works on the state as it is when called, so after a success it keeps the signed-in state and
    // just lowers the loading flag.
    auto finish = [self, done](std::optional<QString> message) {
        if (self) {
            AuthState::Changes c;
            c.isLoading = false;
            if (message) c.error = *message;
            self->_setState(self->m_state.copyWith(c));
        }
        if (done) done(message);
    };
    // The detail goes to the error report, while the user sees one of two fixed texts.
    auto failure = [finish](const QString& what, bool network) {
        reportError(QStringLiteral("Sign-in failed: ") + what);
        finish(QString::fromLatin1(network ? kNoInternet : kTryAgain));
    };

    AuthState::Changes loading;
    loading.isLoading = true;
    loading.clearError = true;
    _setState(m_state.copyWith(loading));
    if (!m_provider) {
        // Queued so that done runs after signInWithGoogle has returned, and is dropped if this
        // object is destroyed first.
        QMetaObject::invokeMethod(
            this, [failure] { failure(QStringLiteral("no identity provider"), false); },
            Qt::QueuedConnection);
        return;
    }
    m_provider->signIn([self, finish, failure](IdentityResult result) {
        if (!self) return;
        if (result.outcome == IdentityResult::Outcome::cancelled) {
            finish(std::nullopt);
            return;
        }
        if (result.outcome == IdentityResult::Outcome::failed) {
            failure(result.error, result.networkFailure);
            return;
        }
        const QString idToken = result.account->idToken.value_or(QString());
        if (idToken.isEmpty()) {
            finish(QString::fromLatin1(kNoIdToken));
            return;
        }
        self->_postGoogle(idToken, true, [self, finish, failure](CloudResult r) {
            if (!self) return;
            if (!r.ok()) {
                failure(r.error->message, r.error->isNetworkFailure());
                return;
            }
            const CloudResponse& response = *r.response;
            if (response.status != 200) {
                // Prefers "message", then "error", then a fixed text: a 403 with a null "message"
                // and an "error" of "blocked" shows "blocked".
                const CloudJson* message = response.field("message");
                if (!message || message->is_null()) message = response.field("error");
                finish(message && !message->is_null() ? asText(*message)
                                                      : QString::fromLatin1(kSignInFailed));
                return;
            }
            // Both parts are read before anything is stored, so a malformed answer leaves the
            // previous token and state in place.
            const auto token = tokenOf(response);
            const auto user = AuthUser::fromJson(userObjectOf(response));
            if (!token || !user) {
                failure(QStringLiteral("the service's answer has fields of the wrong type"), false);
                return;
            }
            // The order matters. Listeners of the new state and the history request read the token
            // through getToken, and the history sync returns at once unless the state is already
            // authenticated.
            self->_acceptToken(*token);
            self->_setState(AuthState::signedIn(*user, jwt::_jwtExpiry(*token)));
            self->_syncHistoryAfterLogin();
            finish(std::nullopt);
        });
    });
}

// Renews the session without showing a loading state or an error. Each path that answers false
// leaves the token and the state as they were.
void AuthNotifier::reAuthSilently(std::function<void(bool)> done) {
    auto answer = [done](bool renewed) {
        if (done) done(renewed);
    };
    if (!m_state.isAuthenticated || !m_state.user || m_state.user->isAnonymous || !m_provider) {
        QMetaObject::invokeMethod(
            this, [answer] { answer(false); }, Qt::QueuedConnection);
        return;
    }
    QPointer<AuthNotifier> self(this);
    m_provider->signInSilently([self, answer](IdentityResult result) {
        if (!self) return answer(false);
        // The account is tested first because this line runs before the outcome is looked at.
        const QString idToken = result.account ? result.account->idToken.value_or(QString()) : QString();
        if (result.outcome != IdentityResult::Outcome::account || idToken.isEmpty()) return answer(false);
        self->_postGoogle(idToken, false, [self, answer](CloudResult r) {
            if (!self || !r.ok() || r.response->status != 200) return answer(false);
            const CloudResponse& response = *r.response;
            const CloudJson* pending = response.field("pending");
            if (pending && pending->is_boolean() && pending->get<bool>()) return answer(false);
            const auto token = tokenOf(response);
            if (!token || token->isEmpty()) return answer(false);
            const CloudJson userJson = userObjectOf(response);
            // Gives the same text as the id kept in AuthUser, so 42 matches a stored "42". The
            // comparison uses the state at the time of the answer: if the user signed out
            // meanwhile, there is no user to match and the renewal is dropped.
            const QString id =
                userJson.is_object() && userJson.contains("id") ? asText(userJson["id"]) : QString();
            // Only the same person may continue this session.
            if (id.isEmpty() || !self->m_state.user || id != self->m_state.user->id) return answer(false);
            const auto user = AuthUser::fromJson(userJson);
            if (!user) return answer(false);
            self->_acceptToken(*token);
            self->_setState(AuthState::signedIn(*user, jwt::_jwtExpiry(*token)));
            answer(true);
        });
    });
}

// Replaces the state only on a 200 with a readable user. On anything else the old state stays, and
// done is called all the same.
void AuthNotifier::refreshProfile(std::function<void()> done) {
    auto finish = [done] {
        if (done) done();
    };
    const QString token = getToken().value_or(QString());
    if (token.isEmpty()) {
        QMetaObject::invokeMethod(this, finish, Qt::QueuedConnection);
        return;
    }
    CloudRequest r;
    r.path = QStringLiteral("/api/auth/me");
    // The header is set by hand, so an expired token is still sent and a 401 does not sign the
    // user out from here.
    r.extra.insert(QString::fromLatin1(ApiService::kSkipAuth), true);
    r.setHeader("Authorization", "Bearer " + token.toUtf8());
    r.validateStatus = CloudRequest::acceptBelow500;
    QPointer<AuthNotifier> self(this);
    // The token is captured so that the expiry put in the state belongs to the token this request
    // was made with.
    m_api.client()->send(std::move(r), [self, token, finish](CloudResult result) {
        if (self && result.ok() && result.response->status == 200) {
            const CloudJson userJson = userObjectOf(*result.response);
            std::optional<QString> publicId;
            if (userJson.is_object() && userJson.contains("public_id") && !userJson["public_id"].is_null())
                publicId = asText(userJson["public_id"]);
            if (const auto user = AuthUser::fromJson(userJson, publicId))
                self->_setState(AuthState::signedIn(*user, jwt::_jwtExpiry(token)));
        }
        finish();
    });
}

// The local sign-out does not depend on the service: its answer is ignored, and the token is
// removed even if the request fails.
void AuthNotifier::signOut(std::function<void()> done) {
    // Has to be read before the store entry is removed below, as the logout request needs it.
    const QString stored =
        m_api.secureStore().read(QString::fromLatin1(ApiService::kTokenKey)).value_or(QString());
    if (!stored.isEmpty()) {
        // Told, not awaited. It carries its own header and skips the client's rules: an expired
        // token must not start another sign-out from inside this one.
        CloudRequest r;
        r.method = "POST";
        r.path = QStringLiteral("/api/auth/logout");
        r.setHeader("Authorization", "Bearer " + stored.toUtf8());
        r.extra.insert(QString::fromLatin1(ApiService::kSkipAuth), true);
        r.extra.insert(QString::fromLatin1(ApiService::kSkip401Handling), true);
        m_api.client()->send(std::move(r), [](CloudResult) {});
    }
    // Both copies must go. With just the cached one cleared, getToken would load the old token
    // from the store again.
    m_token.clear();
    m_api.secureStore().remove(QString::fromLatin1(ApiService::kTokenKey));
    if (m_provider) m_provider->signOut();
    _setState(AuthState::signedOut());
    if (done) QMetaObject::invokeMethod(this, done, Qt::QueuedConnection);
}

void AuthNotifier::_syncHistoryAfterLogin() {
    if (!m_state.isAuthenticated) return;
    if (m_sources.hideHistory && m_sources.hideHistory()) return;
    // The total is not known yet; 1 is enough to let the first page through, and its answer brings
    // the real number.
    _syncHistoryPage(1, 1, 0);
}

// Fetches one page, and its answer starts the next, so pages are merged in order. With three full
// pages the calls run for 1, 2 and 3, and the call for page 4 emits a count of 3.
void AuthNotifier::_syncHistoryPage(int page, int totalPages, int fetched) {
    if (page > totalPages) {
        Q_EMIT historySyncFinished(fetched);
        return;
    }
    CloudRequest r;
    r.path = QStringLiteral("/api/transfer/history");
    r.query = {{QStringLiteral("page"), QString::number(page)},
               {QStringLiteral("limit"), QString::number(kHistoryPageSize)}};
    QPointer<AuthNotifier> self(this);
    m_api.client()->send(std::move(r), [self, page, fetched](CloudResult result) {
        if (!self) return;
        if (!result.ok() || result.response->status != 200) {
            // An answer other than 200 counts as a fetched page, a failed request does not. On
            // page 3, a 204 reports 3 and a lost connection reports 2.
            Q_EMIT self->historySyncFinished(fetched + (result.ok() ? 1 : 0));
            return;
        }
        const CloudJson& body = result.response->data;
        // Accepts an object with a "transfers" array or a bare array. Any other shape gives no
        // entries and ends the sync below.
        const CloudJson* list = nullptr;
        if (body.is_object() && body.contains("transfers") && body["transfers"].is_array())
            list = &body["transfers"];
        else if (body.is_array())
            list = &body;
        CloudJson entries = CloudJson::array();
        if (list)
            for (const auto& e : *list)
                if (e.is_object()) entries.push_back(e);
        // Without a history to merge into, the page is still counted and the sync goes on.
        if (!entries.empty() && self->m_sources.history)
            if (HistoryNotifier* history = self->m_sources.history())
                history->mergeBackendSentTransfers(entries);
        // Starts at 1 again for each page, so an answer without a usable "totalPages" makes this
        // page the last.
        int total = 1;
        if (body.is_object() && body.contains("pagination") && body["pagination"].is_object()) {
            const CloudJson& p = body["pagination"];
            if (p.contains("totalPages") && p["totalPages"].is_number()) {
                const double t = p["totalPages"].get<double>();
                // Clamped while still a double, because converting one outside the range of int is
                // undefined. 2.7 becomes 2, a huge value becomes kMaxHistoryPages, and infinity
                // counts as 1.
                total = std::isfinite(t) ? int(std::clamp(std::trunc(t), -1.0, double(kMaxHistoryPages))) : 1;
            }
        }
        // An empty page ends the sync even if the total promises more.
        if (entries.empty()) {
            Q_EMIT self->historySyncFinished(fetched + 1);
            return;
        }
        self->_syncHistoryPage(page + 1, total, fetched + 1);
    });
}

} // namespace lumaro
