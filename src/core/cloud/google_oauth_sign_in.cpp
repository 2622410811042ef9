/*
 * Signs a user in to Google in two ways: signIn() drives Qt's authorization-code flow through a
 * browser page and a loopback listener, and signInSilently() posts the stored refresh token
 * straight to the token endpoint. One interactive flow runs at a time; callers who ask meanwhile
 * wait in m_waiting and share its result. Grant, provider error, failed exchange, timeout and
 * sign-out lead to _finish(), which tears the flow down and answers the queue. The silent path
 * keeps out of that queue and answers its own callback.
 */
#include "core/cloud/google_oauth_sign_in.h"

#include "core/cloud/cloud_http_client.h"
#include "core/storage/secure_store.h"

#include <nlohmann/json.hpp>
#include <QCryptographicHash>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QOAuth2AuthorizationCodeFlow>
#include <QOAuthHttpServerReplyHandler>
#include <QRandomGenerator>
#include <QUrlQuery>

namespace lumaro {

Q_LOGGING_CATEGORY(lcSignIn, "lumaro.cloud.signin")

namespace {

// Every request of the sign-in flow trusts what the cloud client trusts.
class SignInNetworkAccessManager final : public QNetworkAccessManager {
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    // QNetworkAccessManager sends get, post and the other calls through this virtual, so requests
    // made inside Qt's flow are covered as well as the post in signInSilently(). The incoming
    // request is const, hence the copy.
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& original, QIODevice* data) override {
        QNetworkRequest request(original);
        request.setSslConfiguration(CloudHttpClient::sslConfiguration());
        // Redirects are followed only while scheme, host and port stay the same, so a form body
        // with a code or refresh token is not carried to another origin.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::SameOriginRedirectPolicy);
        return QNetworkAccessManager::createRequest(op, request, data);
    }
};

// Uses "-" and "_" instead of "+" and "/" and drops the "=" fill, so the text can stand in a URL
// without escaping.
QByteArray base64Url(const QByteArray& bytes) {
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

// A missing key and a value that is not a string both give nullopt instead of throwing. The same
// holds when json is not an object, because find() then returns end().
std::optional<QString> textField(const nlohmann::json& json, const char* key) {
    const auto it = json.find(key);
    if (it == json.end() || !it->is_string()) return std::nullopt;
    return QString::fromStdString(it->get<std::string>());
}

const QString kCallbackPage =
    QStringLiteral("Lumaro received the answer of your sign-in. You can close this page.");

} // namespace

GoogleOAuthSignIn::GoogleOAuthSignIn(SecureStore& secureStore, GoogleOAuthOptions options, QObject* parent)
    : IdentityProvider(parent), m_secureStore(secureStore), m_options(std::move(options)),
      m_network(new SignInNetworkAccessManager(this)) {
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        qCInfo(lcSignIn) << "sign-in not completed in time; treated as cancelled";
        _finish(IdentityResult::cancelled());
    });
}

GoogleOAuthSignIn::~GoogleOAuthSignIn() {
    // Deleting the flow here, before the base class deletes the children, makes it go before
    // m_network, which it uses, and while the members its handlers touch still exist.
    if (m_flow) delete m_flow;
}

QByteArray GoogleOAuthSignIn::makeCodeVerifier() {
    QByteArray random(32, Qt::Uninitialized);
    // Fills the buffer as 32 / 4 = 8 words, so its size must stay a multiple of 4 or the last
    // bytes would remain uninitialized. Encoded, 32 bytes give 43 characters: ten groups of 3
    // bytes make 40, the remaining 2 bytes make 3.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(random.data()), random.size() / 4);
    return base64Url(random);
}

// Hashes the encoded text of the verifier, not the raw random bytes, because the text is what the
// token endpoint receives and hashes for its comparison.
QByteArray GoogleOAuthSignIn::codeChallengeOf(const QByteArray& verifier) {
    return base64Url(QCryptographicHash::hash(verifier, QCryptographicHash::Sha256));
}

// Reads the second of the dot-separated parts, the payload. A token that cannot be read gives an
// empty string, so a missing address does not make the sign-in fail.
QString GoogleOAuthSignIn::_emailOf(const QString& idToken) const {
    // Shown only; the cloud service verifies the token itself.
    const QStringList parts = idToken.split(QLatin1Char('.'));
    if (parts.size() < 2) return {};
    const auto payload =
        QByteArray::fromBase64Encoding(parts.at(1).toLatin1(), QByteArray::Base64UrlEncoding);
    if (!payload) return {};
    const QByteArray bytes = payload.decoded;
    try {
        const auto json = nlohmann::json::parse(bytes.constBegin(), bytes.constEnd());
        return json.is_object() ? textField(json, "email").value_or(QString()) : QString();
    } catch (const std::exception&) {
        return {};
    }
}

void GoogleOAuthSignIn::signIn(Callback done) {
    // Queued before anything else is checked, so that whichever way this attempt ends, _finish()
    // finds the callback.
    m_waiting.append(std::move(done));
    if (m_flow) {
        // Asked again while the page is open somewhere: show the same page again.
        if (!m_authorizationUrl.isEmpty() && m_options.openBrowser) m_options.openBrowser(m_authorizationUrl);
        return;
    }
    const auto& client = m_options.client;
    if (client.clientId.isEmpty() || !client.authorizationUrl.isValid() || !client.tokenUrl.isValid()) {
        // Posted to the event loop so that the callback runs after signIn() has returned. With
        // this object as context, the call is dropped if the object is destroyed first.
        QMetaObject::invokeMethod(
            this,
            [this] {
                _finish(IdentityResult::failed(
                    QStringLiteral("Google sign-in is not configured (LUMARO_OAUTH_CLIENT_ID is empty)")));
            },
            Qt::QueuedConnection);
        return;
    }

    auto* flow = new QOAuth2AuthorizationCodeFlow(m_network, this);
    // Set before the listener is checked, so that a further signIn() joins this attempt and
    // _finish() has the flow to tear down even when no port could be opened.
    m_flow = flow;
    // Port 0 lets the system choose a free port. The flow owns the handler, so both are deleted
    // together.
    auto* handler = new QOAuthHttpServerReplyHandler(QHostAddress::LocalHost, 0, flow);
    if (!handler->isListening()) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                _finish(IdentityResult::failed(QStringLiteral("No loopback port for the sign-in answer")));
            },
            Qt::QueuedConnection);
        return;
    }
    handler->setCallbackText(kCallbackPage);
    flow->setReplyHandler(handler);
    flow->setClientIdentifier(client.clientId);
    if (!client.clientSecret.isEmpty()) flow->setClientIdentifierSharedKey(client.clientSecret);
    flow->setAuthorizationUrl(client.authorizationUrl);
    flow->setAccessTokenUrl(client.tokenUrl);
    flow->setScope(client.scopes.join(QLatin1Char(' ')));

    const QByteArray verifier = makeCodeVerifier();
    const QByteArray challenge = codeChallengeOf(verifier);
    // Both values are captured by copy, so the two stages use the same pair: the challenge goes
    // out with the browser request, the verifier only with the token request. That lets the
    // endpoint tie the code to this flow.
    flow->setModifyParametersFunction(
        [verifier, challenge](QAbstractOAuth::Stage stage, QMultiMap<QString, QVariant>* parameters) {
            if (stage == QAbstractOAuth::Stage::RequestingAuthorization) {
                parameters->replace(QStringLiteral("code_challenge"), QString::fromLatin1(challenge));
                parameters->replace(QStringLiteral("code_challenge_method"), QStringLiteral("S256"));
                // A refresh token lets a later renewal run without the user.
                parameters->replace(QStringLiteral("access_type"), QStringLiteral("offline"));
            } else if (stage == QAbstractOAuth::Stage::RequestingAccessToken) {
                parameters->replace(QStringLiteral("code_verifier"), QString::fromLatin1(verifier));
                // Qt hands the code over still percent-encoded; providers want it as issued.
                const QString code = parameters->value(QStringLiteral("code")).toString();
                // For example, "4%2Fab" becomes "4/ab".
                parameters->replace(QStringLiteral("code"), QUrl::fromPercentEncoding(code.toUtf8()));
            }
        });

    connect(flow, &QAbstractOAuth::authorizeWithBrowser, this, [this](const QUrl& url) {
        // Kept before anything is shown, so that a repeated signIn() can open the same page again.
        m_authorizationUrl = url;
        Q_EMIT authorizationUrlReady(url);
        // Having no openBrowser is not a failure: the flow keeps waiting, and a receiver of
        // authorizationUrlReady can show the page.
        if (m_options.openBrowser && !m_options.openBrowser(url))
            _finish(IdentityResult::failed(QStringLiteral("The sign-in page could not be opened")));
    });
    connect(flow, &QAbstractOAuth::granted, this, &GoogleOAuthSignIn::_granted);
    connect(flow, &QAbstractOAuth2::error, this,
            [this](const QString& error, const QString& description, const QUrl&) {
                // This is the OAuth error code for a declined request, so it is reported as the
                // user's choice and not as a failure.
                if (error == QLatin1String("access_denied")) {
                    _finish(IdentityResult::cancelled());
                    return;
                }
                _finish(IdentityResult::failed(
                    description.isEmpty() ? error : error + QStringLiteral(": ") + description));
            });
    connect(flow, &QAbstractOAuth::requestFailed, this, [this](QAbstractOAuth::Error error) {
        _finish(IdentityResult::failed(QStringLiteral("Sign-in request failed (%1)").arg(int(error)),
                                       error == QAbstractOAuth::Error::NetworkError));
    });
    // Qt's flow only logs a refused token exchange; the caller must hear of it.
    const QUrl tokenUrl = client.tokenUrl;
    // The flow is the context object, so this connection ends with it. m_network lives longer and
    // would otherwise gather one more handler with each sign-in.
    connect(m_network, &QNetworkAccessManager::finished, flow, [this, tokenUrl](QNetworkReply* reply) {
        if (reply->url().adjusted(QUrl::RemoveQuery) != tokenUrl.adjusted(QUrl::RemoveQuery)) return;
        if (reply->error() == QNetworkReply::NoError) return;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        QString detail;
        try {
            // peek() leaves the bytes in the reply for its other readers, and the limit bounds
            // what is parsed here.
            const QByteArray body = reply->peek(64 * 1024);
            const auto json = nlohmann::json::parse(body.constBegin(), body.constEnd());
            detail = textField(json, "error").value_or(QString());
        } catch (const std::exception&) {
        }
        // Status 0 means that no HTTP answer arrived, so it is marked as a network failure. An
        // answer of 400 with "invalid_grant" ends in "(400 invalid_grant)".
        _finish(IdentityResult::failed(
            status > 0
                ? QStringLiteral("The token endpoint refused the sign-in (%1 %2)").arg(status).arg(detail)
                : QStringLiteral("The token endpoint could not be reached: %1").arg(reply->errorString()),
            status == 0));
    });

    // Started before grant(), because a page that fails to open during that call already runs
    // _finish(), which has to stop the timer. In the other order the timer would keep running
    // after the attempt had ended.
    m_deadline.start(m_options.interactiveTimeoutMs);
    flow->grant();
}

void GoogleOAuthSignIn::_granted() {
    if (!m_flow) return;
    const QVariantMap extra = m_flow->extraTokens();
    const QString refresh = m_flow->refreshToken();
    // An answer without a refresh token leaves the stored one in place.
    if (!refresh.isEmpty()) m_secureStore.write(QString::fromLatin1(kRefreshTokenKey), refresh);
    IdentityAccount account;
    const QString idToken = extra.value(QStringLiteral("id_token")).toString();
    // A grant without an ID token still counts as signed in; account.idToken then stays unset, and
    // the receiver has to check it.
    if (!idToken.isEmpty()) {
        account.idToken = idToken;
        account.email = _emailOf(idToken);
    }
    _finish(IdentityResult::signedIn(account));
}

void GoogleOAuthSignIn::_finish(IdentityResult result) {
    m_deadline.stop();
    if (m_flow) {
        // Closing the listener frees the port now instead of when the deferred deletion runs.
        if (auto* handler = qobject_cast<QOAuthHttpServerReplyHandler*>(m_flow->replyHandler()))
            handler->close();
        // Cuts the flow's signals to this object, so that a late one cannot end a newer attempt.
        // The deletion is deferred because this method often runs inside one of those signals.
        m_flow->disconnect(this);
        m_flow->deleteLater();
        m_flow = nullptr;
    }
    m_authorizationUrl.clear();
    // The queue is emptied and m_flow cleared before the callbacks run, so a callback may call
    // signIn() again: it starts a new flow and does not change the list being walked.
    const auto waiting = std::exchange(m_waiting, {});
    for (const auto& done : waiting)
        done(result);
}

void GoogleOAuthSignIn::signInSilently(Callback done) {
    const QString refresh = m_secureStore.read(QString::fromLatin1(kRefreshTokenKey)).value_or(QString());
    const auto& client = m_options.client;
    // With nothing to renew from, the answer is "cancelled", posted so that it still comes after
    // this call has returned.
    if (refresh.isEmpty() || client.clientId.isEmpty() || !client.tokenUrl.isValid()) {
        QMetaObject::invokeMethod(
            this, [done] { done(IdentityResult::cancelled()); }, Qt::QueuedConnection);
        return;
    }
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("grant_type"), QStringLiteral("refresh_token"));
    // Encoded by hand because QUrlQuery leaves "+" as it is and a form decoder reads that as a
    // space; "a+b" goes out as "a%2Bb".
    form.addQueryItem(QStringLiteral("refresh_token"), QString::fromLatin1(QUrl::toPercentEncoding(refresh)));
    form.addQueryItem(QStringLiteral("client_id"),
                      QString::fromLatin1(QUrl::toPercentEncoding(client.clientId)));
    if (!client.clientSecret.isEmpty())
        form.addQueryItem(QStringLiteral("client_secret"),
                          QString::fromLatin1(QUrl::toPercentEncoding(client.clientSecret)));
    QNetworkRequest request(client.tokenUrl);
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/x-www-form-urlencoded"));
    request.setRawHeader("Accept", "application/json");
    // A timeout aborts the reply, which still emits finished, so the callback is answered in that
    // case too.
    request.setTransferTimeout(m_options.requestTimeoutMs);
    QNetworkReply* reply = m_network->post(request, form.toString(QUrl::FullyEncoded).toLatin1());
    connect(reply, &QNetworkReply::finished, this, [this, reply, done] {
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray body = reply->read(1024 * 1024);
        // Stays null when parsing fails, which the is_object() tests below turn down.
        nlohmann::json json;
        try {
            json = nlohmann::json::parse(body.constBegin(), body.constEnd());
        } catch (const std::exception&) {
        }
        // Only "invalid_grant" removes the stored token. Another refusal, such as
        // "invalid_client", says nothing against the token itself, so it is kept.
        if (status == 400 || status == 401) {
            // The grant was revoked or has expired: only an interactive sign-in helps now.
            if (json.is_object() && textField(json, "error") == QStringLiteral("invalid_grant"))
                m_secureStore.remove(QString::fromLatin1(kRefreshTokenKey));
            done(IdentityResult::cancelled());
            return;
        }
        // No answer, a server error or an unreadable body counts as "cancelled" and leaves the
        // stored token for a later attempt.
        if (status != 200 || !json.is_object()) {
            done(IdentityResult::cancelled());
            return;
        }
        // The provider may replace the refresh token on renewal; the new one is stored before the
        // callback runs, so the next renewal uses it.
        if (const auto rotated = textField(json, "refresh_token"); rotated && !rotated->isEmpty())
            m_secureStore.write(QString::fromLatin1(kRefreshTokenKey), *rotated);
        IdentityAccount account;
        if (const auto idToken = textField(json, "id_token"); idToken && !idToken->isEmpty()) {
            account.idToken = *idToken;
            account.email = _emailOf(*idToken);
        }
        done(IdentityResult::signedIn(account));
    });
}

void GoogleOAuthSignIn::signOut() {
    m_secureStore.remove(QString::fromLatin1(kRefreshTokenKey));
    // Callers waiting on an open page get "cancelled", and ending the flow keeps a late grant from
    // storing a new refresh token after the removal above.
    if (m_flow) _finish(IdentityResult::cancelled());
}

} // namespace lumaro
