#pragma once

#include "core/cloud/cloud_http_client.h"

#include <functional>
#include <optional>
#include <QObject>

namespace lumaro {

class SecureStore;

// The one configured client of the cloud service. Every request made through `client()` gets the
// user's bearer token (unless flagged "skipAuth"), is refused before sending when that token has
// expired, and meets a 401 answer with one shared session check, one retry, and otherwise a
// sign-out through the unauthorized callback.
class ApiService : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kTokenKey = "auth_token";
    // Per-request flags.
    static constexpr const char* kSkipAuth = "skipAuth";
    static constexpr const char* kSkip401Handling = "__skip401Handling";
    static constexpr const char* kRetriedAfter401 = "__retriedAfter401";

    using TokenSource = std::function<std::optional<QString>()>;

    // Base URL from the build's settings, 15 s to connect, 30 s of silence, JSON headers.
    static CloudClientOptions defaultClientOptions();

    explicit ApiService(SecureStore& secureStore, CloudClientOptions options = defaultClientOptions(),
                        QObject* parent = nullptr);
    ~ApiService() override;

    CloudHttpClient* client() const { return m_client; }
    SecureStore& secureStore() const { return m_secureStore; }

    // Until a source is installed the token is read from the secure store on every request.
    void setTokenSource(TokenSource source) { m_tokenSource = std::move(source); }
    // Called when the session is found dead; start-up makes it sign the user out.
    void setUnauthorizedCallback(std::function<void()> callback) { m_onUnauthorized = std::move(callback); }
    void _notifyUnauthorized();
    std::optional<QString> currentToken() const;
    std::optional<QString> storedToken() const;

    // The transfer behind a code; every status below 500 is an answer.
    void getTransfer(const QString& code, CloudCallback done);
    // Asks for the download link of a transfer; a status outside 200–299 fails.
    void requestDownload(const QString& code, const QString& deviceName, const QString& password,
                         CloudCallback done);
    // Tells the service a download completed (carries the user's token when there is one).
    void confirmDownload(const QString& code, const QString& deviceName, const QString& downloadToken,
                         CloudCallback done);

    // Asks "/api/auth/me" whether the session lives; concurrent callers share one request.
    void ensureSessionCheck(std::function<void(bool)> done);
    bool isSessionCheckRunning() const { return m_checkRunning; }

    // "/api/transfer/<code><suffix>" with the code escaped so it stays one path segment.
    static QString transferPath(const QString& code, const QString& suffix = {});

private:
    class Interceptor;
    void _storedBearer(CloudRequest& request) const;

    SecureStore& m_secureStore;
    CloudHttpClient* m_client = nullptr;
    TokenSource m_tokenSource;
    std::function<void()> m_onUnauthorized;
    bool m_checkRunning = false;
    QList<std::function<void(bool)>> m_checkWaiters;
};

} // namespace lumaro
