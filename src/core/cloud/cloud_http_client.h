#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantMap>

class QNetworkAccessManager;
class QNetworkReply;
class QSslConfiguration;

namespace lumaro {

using CloudJson = nlohmann::ordered_json;
using CloudHeaders = QList<QPair<QByteArray, QByteArray>>;

// Stops a request (or a download) on demand. Shared by the caller and the running request.
class CloudCancelToken : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    void cancel();
    bool isCancelled() const { return m_cancelled; }

Q_SIGNALS:
    void cancelled();

private:
    bool m_cancelled = false;
};

// One request to the cloud service, with the per-request flags ("extra") the interceptors read.
struct CloudRequest {
    QByteArray method = "GET";
    QString path; // relative to the client's base URL, or an absolute URL
    QList<QPair<QString, QString>> query;
    std::optional<CloudJson> body; // sent as JSON
    CloudHeaders headers;          // beside the client's defaults, replacing those of the same name
    QVariantMap extra;
    // Which statuses count as an answer; empty: 200–299. Others fail as "bad response".
    std::function<bool(int)> validateStatus;
    // Set: an accepted body is streamed into savePath + ".tmp", created afresh (never through a
    // file or link already there), and moved to savePath only once it is whole; a failed, cut or
    // cancelled download leaves nothing. When savePath was taken meanwhile, nextSavePath names
    // another one.
    QString savePath;
    std::function<QString()> nextSavePath;
    // The length an accepted body must have (the size the service announced); -1: unknown. More
    // is refused as soon as it arrives, less fails the request.
    qint64 expectedBytes = -1;
    std::function<void(qint64 received, qint64 total)> onReceiveProgress;
    std::shared_ptr<CloudCancelToken> cancelToken;

    bool flag(const QString& name) const { return extra.value(name).toBool(); }
    QByteArray header(const QByteArray& name) const;
    void setHeader(const QByteArray& name, const QByteArray& value);
    void removeHeader(const QByteArray& name);

    static bool acceptBelow500(int status) { return status < 500; }
};

struct CloudResponse {
    int status = 0;
    QByteArray body;      // empty for downloads to a file
    QString savedPath;    // downloads to a file: where the body now is
    CloudJson data;       // the body as JSON; null when empty or not JSON
    CloudHeaders headers; // as received
    CloudRequest request;

    QString text() const { return QString::fromUtf8(body); }
    // Convenience readers of an object body.
    const CloudJson* field(const char* key) const;
};

// How a request failed, in the words callers decide by.
enum class CloudErrorKind {
    connectionTimeout,
    sendTimeout,
    receiveTimeout,
    badCertificate,
    badResponse, // an answer whose status was not accepted
    cancel,
    connectionError,
    unknown,
};

struct CloudError {
    CloudErrorKind kind = CloudErrorKind::unknown;
    QString message; // never carries a URL's query (signed download links are secrets)
    std::optional<CloudResponse> response;
    CloudRequest request;

    int status() const { return response ? response->status : 0; }
    // No answer because the network failed: connection error or time-out while connecting or receiving.
    bool isNetworkFailure() const;
    // The "bad response" error a client builds itself (no request was sent).
    static CloudError constructed(const CloudRequest& request, int status, const QString& message);
};

// Exactly one of the two is set.
struct CloudResult {
    std::optional<CloudResponse> response;
    std::optional<CloudError> error;
    bool ok() const { return response.has_value(); }
};
using CloudCallback = std::function<void(CloudResult)>;

// Interceptors see every request and every failure of the client they are added to. Each call
// must end in exactly one of its handler's functions.
class CloudInterceptor {
public:
    struct RequestHandler {
        std::function<void(CloudRequest)> next;     // pass on (possibly changed)
        std::function<void(CloudError)> reject;     // fail without sending; skips error interceptors
        std::function<void(CloudResponse)> resolve; // answer without sending
    };
    struct ErrorHandler {
        std::function<void(CloudError)> next;
        std::function<void(CloudResponse)> resolve;
    };
    virtual ~CloudInterceptor() = default;
    virtual void onRequest(CloudRequest request, RequestHandler handler) { handler.next(std::move(request)); }
    virtual void onError(CloudError error, ErrorHandler handler) { handler.next(std::move(error)); }
};

struct CloudClientOptions {
    QUrl baseUrl;
    int connectTimeoutMs = 15000;
    int receiveTimeoutMs = 30000; // longest silence while waiting for or reading the answer
    CloudHeaders headers;
    qint64 maxBodyBytes = 16 * 1024 * 1024; // in-memory answers; downloads use the request's expectedBytes
};

// The HTTPS client of the cloud service: base URL, default headers, time-outs, interceptors,
// per-request status acceptance and download to a file with progress. The service's own
// certificate authorities (LUMARO_CLOUD_CA_FILE) are trusted beside the system's.
class CloudHttpClient : public QObject {
    Q_OBJECT
public:
    explicit CloudHttpClient(CloudClientOptions options, QObject* parent = nullptr);
    ~CloudHttpClient() override;

    const CloudClientOptions& options() const { return m_options; }
    void addInterceptor(std::shared_ptr<CloudInterceptor> interceptor);

    // Runs the request through the interceptors; `done` is called exactly once, always later.
    void send(CloudRequest request, CloudCallback done);
    // One network exchange, no interceptors.
    void dispatch(CloudRequest request, CloudCallback done);

    QUrl resolve(const CloudRequest& request) const;
    int requestsInFlight() const { return m_inFlight; }

    // The TLS settings every cloud connection uses: the system's authorities plus the configured ones.
    static QSslConfiguration sslConfiguration();

private:
    void runRequestInterceptors(qsizetype index, CloudRequest request, CloudCallback done);
    void runErrorInterceptors(qsizetype index, CloudError error, CloudCallback done);

    CloudClientOptions m_options;
    QNetworkAccessManager* m_network = nullptr;
    QList<std::shared_ptr<CloudInterceptor>> m_interceptors;
    int m_inFlight = 0;
};

QString cloudErrorKindName(CloudErrorKind kind);

} // namespace lumaro
