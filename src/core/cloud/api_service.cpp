/*
 * Builds the cloud service's transfer requests and applies the session rules to what passes
 * through the shared client. The interceptor's onRequest adds the token on the way out, and its
 * onError turns a 401 into a session check followed by one repeat. Flags in a request's extra map
 * switch these steps off, or mark a request as already repeated. Callers that meet a 401 while a
 * check is running queue up in m_checkWaiters and get the same answer.
 */
#include "core/cloud/api_service.h"

#include "core/cloud/jwt.h"
#include "core/storage/secure_store.h"
#include "core/update/product_urls.h"

namespace lumaro {

class ApiService::Interceptor final : public CloudInterceptor {
public:
    explicit Interceptor(ApiService* api) : m_api(api) {}

    void onRequest(CloudRequest request, RequestHandler handler) override {
        // A flagged request keeps whatever Authorization header its builder set and is not tested
        // for expiry.
        if (!m_api || request.flag(QString::fromLatin1(kSkipAuth))) {
            handler.next(std::move(request));
            return;
        }
        const QString token = m_api->currentToken().value_or(QString());
        if (!token.isEmpty() && jwt::_isTokenExpired(token)) {
            // A dead token is never sent: the session ends here and the caller sees a 401.
            m_api->_notifyUnauthorized();
            handler.reject(CloudError::constructed(request, 401, QStringLiteral("The session has expired")));
            return;
        }
        if (!token.isEmpty()) request.setHeader("Authorization", "Bearer " + token.toUtf8());
        handler.next(std::move(request));
    }

    void onError(CloudError error, ErrorHandler handler) override {
        if (!m_api || error.request.flag(QString::fromLatin1(kSkip401Handling)) || error.status() != 401) {
            handler.next(std::move(error));
            return;
        }
        // A second 401 ends the session even though the check found it alive. Without this mark
        // the request would go round check and repeat for as long as the service answered 401.
        if (error.request.flag(QString::fromLatin1(kRetriedAfter401))) {
            m_api->_notifyUnauthorized();
            handler.next(std::move(error));
            return;
        }
        // The check answers later, when the service object may already be gone, so the callback
        // holds a guarded pointer.
        QPointer<ApiService> api(m_api);
        m_api->ensureSessionCheck([api, error, handler](bool alive) {
            if (!api) {
                handler.next(error);
                return;
            }
            if (!alive) {
                api->_notifyUnauthorized();
                handler.next(error);
                return;
            }
            // The copy goes through onRequest again, so unless it is flagged "skipAuth" it picks
            // up the token that is current by then.
            CloudRequest retry = error.request;
            retry.extra.insert(QString::fromLatin1(kRetriedAfter401), true);
            // If the repeat fails for another reason, such as a timeout, the caller still gets the
            // first 401.
            api->client()->send(retry, [error, handler](CloudResult result) {
                if (result.ok())
                    handler.resolve(std::move(*result.response));
                else
                    handler.next(error);
            });
        });
    }

private:
    // Becomes null when the service is destroyed; both hooks then pass on what they are given.
    QPointer<ApiService> m_api;
};

CloudClientOptions ApiService::defaultClientOptions() {
    CloudClientOptions o;
    o.baseUrl = product::cloudApiBaseUrl();
    o.connectTimeoutMs = 15000;
    o.receiveTimeoutMs = 30000;
    o.headers = {{"Content-Type", "application/json"}, {"Accept", "application/json"}};
    return o;
}

ApiService::ApiService(SecureStore& secureStore, CloudClientOptions options, QObject* parent)
    : QObject(parent), m_secureStore(secureStore), m_client(new CloudHttpClient(std::move(options), this)) {
    m_client->addInterceptor(std::make_shared<Interceptor>(this));
}

ApiService::~ApiService() = default;

void ApiService::_notifyUnauthorized() {
    if (m_onUnauthorized) m_onUnauthorized();
}

std::optional<QString> ApiService::storedToken() const {
    return m_secureStore.read(QString::fromLatin1(kTokenKey));
}

std::optional<QString> ApiService::currentToken() const {
    // An installed source replaces the store completely: when it returns nothing, the store is not
    // tried.
    return m_tokenSource ? m_tokenSource() : storedToken();
}

QString ApiService::transferPath(const QString& code, const QString& suffix) {
    // The code "a/b" with suffix "/download" gives "/api/transfer/a%2Fb/download". Percent-encoded
    // text is plain ASCII, so fromLatin1 loses nothing.
    return QStringLiteral("/api/transfer/") + QString::fromLatin1(QUrl::toPercentEncoding(code)) + suffix;
}

// Reads the secure store directly, past any installed token source, and does not look at expiry.
// It is meant for "skipAuth" requests, whose header onRequest leaves alone.
void ApiService::_storedBearer(CloudRequest& request) const {
    const QString token = storedToken().value_or(QString());
    if (!token.isEmpty()) request.setHeader("Authorization", "Bearer " + token.toUtf8());
}

void ApiService::getTransfer(const QString& code, CloudCallback done) {
    CloudRequest r;
    r.path = transferPath(code);
    r.extra.insert(QString::fromLatin1(kSkipAuth), true);
    r.validateStatus = CloudRequest::acceptBelow500;
    _storedBearer(r);
    m_client->send(std::move(r), std::move(done));
}

// An empty password or device name is left out of the body. With both flags set, a 401 goes
// straight to the caller, with no session check and no repeat.
void ApiService::requestDownload(const QString& code, const QString& deviceName, const QString& password,
                                 CloudCallback done) {
    CloudRequest r;
    r.method = "POST";
    r.path = transferPath(code, QStringLiteral("/download"));
    CloudJson body = CloudJson::object();
    if (!password.isEmpty()) body["password"] = password.toStdString();
    if (!deviceName.isEmpty()) body["deviceName"] = deviceName.toStdString();
    r.body = std::move(body);
    r.extra.insert(QString::fromLatin1(kSkipAuth), true);
    r.extra.insert(QString::fromLatin1(kSkip401Handling), true);
    _storedBearer(r);
    m_client->send(std::move(r), std::move(done));
}

void ApiService::confirmDownload(const QString& code, const QString& deviceName, const QString& downloadToken,
                                 CloudCallback done) {
    CloudRequest r;
    r.method = "POST";
    r.path = transferPath(code, QStringLiteral("/confirm-download"));
    CloudJson body = CloudJson::object();
    // Unlike in requestDownload, the key is present even without a name, as an explicit null.
    body["deviceName"] = deviceName.isEmpty() ? CloudJson(nullptr) : CloudJson(deviceName.toStdString());
    if (!downloadToken.isEmpty()) body["downloadToken"] = downloadToken.toStdString();
    r.body = std::move(body);
    m_client->send(std::move(r), std::move(done));
}

void ApiService::ensureSessionCheck(std::function<void(bool)> done) {
    // Queued before the running test, so the caller that starts the check waits in the same list
    // as those that join it. Three requests meeting a 401 together cause one check and get three
    // answers.
    m_checkWaiters.append(std::move(done));
    if (m_checkRunning) return;
    m_checkRunning = true;
    CloudRequest r;
    r.path = QStringLiteral("/api/auth/me");
    // Keeps a 401 on the check itself from waiting for the very check that is still running.
    r.extra.insert(QString::fromLatin1(kSkip401Handling), true);
    r.validateStatus = CloudRequest::acceptBelow500;
    m_client->send(std::move(r), [this](CloudResult result) {
        bool alive = false;
        if (result.ok()) {
            // Statuses below 500 arrive as ok results, so a 401 or 403 is read here and means the
            // session is dead.
            alive = result.response->status == 200;
        } else {
            const CloudError& e = *result.error;
            // Without an answer the session counts as dead; a failing server (5xx) does not end it.
            const bool noAnswer = e.isNetworkFailure() || e.kind == CloudErrorKind::sendTimeout ||
                                  (e.kind == CloudErrorKind::unknown && !e.response);
            alive = !noAnswer;
        }
        // The flag is lowered and the list emptied before any waiter runs. A waiter that calls
        // ensureSessionCheck again then starts a new check and joins a new list, not the one being
        // walked.
        m_checkRunning = false;
        const auto waiters = std::exchange(m_checkWaiters, {});
        for (const auto& w : waiters)
            w(alive);
    });
}

} // namespace lumaro
