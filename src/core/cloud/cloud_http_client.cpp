/*
 * Sends web requests and reports each outcome as one CloudResult, holding either a response or an
 * error. A request passes through the interceptors in order, then dispatch() hands it to Qt's
 * network manager; a failure from there runs through the interceptors again before it reaches the
 * caller. The state of a request under way lives in a shared Exchange, kept alive by the handlers
 * connected to its reply. Timers, cancellation and the arriving body can each stop it by recording
 * a reason and aborting the reply. The reply's finished signal then leads to Exchange::finish(),
 * which ends it once.
 */
#include "core/cloud/cloud_http_client.h"

#include "core/storage/partial_file.h"
#include "core/update/product_urls.h"

#include <QLoggingCategory>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrlQuery>

namespace lumaro {

Q_LOGGING_CATEGORY(lcCloudHttp, "lumaro.cloud.http")

void CloudCancelToken::cancel() {
    if (m_cancelled) return;
    // Set before the signal, so a slot that asks isCancelled() gets true and a nested cancel()
    // returns at once.
    m_cancelled = true;
    // Requests watching this token abort directly from the signal, so on the same thread their
    // callbacks can run before cancel() returns.
    Q_EMIT cancelled();
}

// Returns the first match. An absent header and one with an empty value both give an empty array,
// so callers cannot tell them apart.
QByteArray CloudRequest::header(const QByteArray& name) const {
    for (const auto& [k, v] : headers)
        if (k.compare(name, Qt::CaseInsensitive) == 0) return v;
    return {};
}

void CloudRequest::setHeader(const QByteArray& name, const QByteArray& value) {
    // Drops every header of that name in any letter case, so afterwards exactly one is left, at
    // the end of the list.
    removeHeader(name);
    headers.append({name, value});
}

void CloudRequest::removeHeader(const QByteArray& name) {
    headers.removeIf([&](const auto& h) { return h.first.compare(name, Qt::CaseInsensitive) == 0; });
}

const CloudJson* CloudResponse::field(const char* key) const {
    // Also covers an empty or non-JSON body, for which parseJson() gives a null value. A field
    // that is present but null still returns a pointer. The pointer leads into `data` and is valid
    // only while that stays unchanged.
    if (!data.is_object()) return nullptr;
    const auto it = data.find(key);
    return it == data.end() ? nullptr : &*it;
}

bool CloudError::isNetworkFailure() const {
    // An answer cut short counts as well, since completeAccepted() reports it as a
    // connectionError. Certificate failures and cancellations do not.
    return kind == CloudErrorKind::connectionError || kind == CloudErrorKind::connectionTimeout ||
           kind == CloudErrorKind::receiveTimeout;
}

// Builds the error a refused request would give without any exchange, for a status decided
// locally. Body, data and headers of the response stay at their defaults.
CloudError CloudError::constructed(const CloudRequest& request, int status, const QString& message) {
    CloudError e;
    e.kind = CloudErrorKind::badResponse;
    e.message = message;
    CloudResponse r;
    r.status = status;
    r.request = request;
    e.response = std::move(r);
    e.request = request;
    return e;
}

QString cloudErrorKindName(CloudErrorKind kind) {
    // No default branch, so compilers that check enum switches can point out a kind added later
    // without a name.
    switch (kind) {
    case CloudErrorKind::connectionTimeout:
        return QStringLiteral("connection timeout");
    case CloudErrorKind::sendTimeout:
        return QStringLiteral("send timeout");
    case CloudErrorKind::receiveTimeout:
        return QStringLiteral("receive timeout");
    case CloudErrorKind::badCertificate:
        return QStringLiteral("bad certificate");
    case CloudErrorKind::badResponse:
        return QStringLiteral("bad response");
    case CloudErrorKind::cancel:
        return QStringLiteral("cancelled");
    case CloudErrorKind::connectionError:
        return QStringLiteral("connection error");
    case CloudErrorKind::unknown:
        break;
    }
    return QStringLiteral("unknown");
}

namespace {

// The URL without its query or credentials, for messages and logs.
QString shownUrl(const QUrl& url) {
    return url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString();
}

CloudErrorKind kindOf(QNetworkReply::NetworkError error) {
    switch (error) {
    case QNetworkReply::SslHandshakeFailedError:
        return CloudErrorKind::badCertificate;
    // Aborts made by this client are answered from abortReason before this mapping is asked, so
    // this covers a cancellation raised by Qt itself.
    case QNetworkReply::OperationCanceledError:
        return CloudErrorKind::cancel;
    case QNetworkReply::TimeoutError:
        return CloudErrorKind::connectionTimeout;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
        return CloudErrorKind::connectionError;
    default:
        return CloudErrorKind::unknown;
    }
}

// The reply broke off (connection lost, reset, closed by TLS, garbled) rather than reporting the
// answer's own status, which Qt also expresses as an error code.
bool brokeOff(QNetworkReply::NetworkError error) {
    // A proxy's demand for authentication has a code in the connection range below, but it is an
    // answer with a status of its own.
    switch (error) {
    case QNetworkReply::NoError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return false;
    default:
        break;
    }
    // Qt's codes below 200 concern the connection and the proxy, those above the content and the
    // server. A 404 answer arrives as code 203 and is not a break; a connection closed by the host
    // is code 2 and is one, even if a status had already arrived.
    const int code = int(error);
    return code < 200 || error == QNetworkReply::ProtocolFailure ||
           error == QNetworkReply::ProtocolUnknownError;
}

CloudJson parseJson(const QByteArray& body) {
    // Null stands for both an empty body and one that is not JSON. The raw bytes stay available in
    // the response's body.
    if (body.trimmed().isEmpty()) return nullptr;
    try {
        return CloudJson::parse(body.constBegin(), body.constEnd());
    } catch (const std::exception&) {
        return nullptr;
    }
}

// The state of one exchange: timers, the sink of the body, and a guard so it ends only once.
struct Exchange {
    CloudRequest request;
    CloudCallback done;
    QNetworkReply* reply = nullptr;
    QTimer connectTimer;
    QTimer receiveTimer;
    // Why this client stopped the request. It outranks whatever error Qt reports for the abort.
    std::optional<CloudError> abortReason;
    // Holds an accepted answer when there is no file, and a refusal's body in either case.
    QByteArray body;
    std::unique_ptr<PartialFile> file;
    qint64 received = 0; // of an accepted answer
    // Bounds bodies kept in memory; a download into a file is bounded only by expectedBytes.
    qint64 maxMemoryBody = 0;
    bool connected = false;
    bool ended = false;

    bool accepts(int status) const {
        // A custom check replaces the 2xx rule entirely, so it must accept the normal success
        // codes itself.
        return request.validateStatus ? request.validateStatus(status) : (status >= 200 && status < 300);
    }
    // Keeps a piece of an accepted answer; the reason to stop when there is one.
    std::optional<QString> take(const QByteArray& chunk) {
        // Counted before the piece is stored, so an overshoot is never written: with 100 bytes
        // expected and 90 received, a piece of 20 gives 110 and stops the exchange. A negative
        // expectedBytes means no expectation.
        received += chunk.size();
        if (request.expectedBytes >= 0 && received > request.expectedBytes)
            return QStringLiteral("The server sent more than the %1 bytes announced")
                .arg(request.expectedBytes);
        if (file) {
            if (!file->append(chunk.constData(), chunk.size()))
                return QStringLiteral("Cannot write \"%1\": %2").arg(request.savePath, file->errorString());
        } else {
            body += chunk;
            if (body.size() > maxMemoryBody)
                return QStringLiteral("The answer is larger than %1 bytes").arg(maxMemoryBody);
        }
        return std::nullopt;
    }

    // A failure of this exchange, without an answer.
    CloudResult failure(CloudErrorKind kind, const QString& message) const {
        CloudError e;
        e.kind = kind;
        e.message = message;
        e.request = request;
        return CloudResult{std::nullopt, std::move(e)};
    }
    // The refusal of an answer that arrived, with its status and headers.
    CloudError refusal(QNetworkReply* answer, CloudErrorKind kind, const QString& message) const {
        // Used when the status was acceptable but the content was not, such as a 200 answer of the
        // wrong length. The body is not included.
        CloudError e = *failure(kind, message).error;
        CloudResponse r;
        r.status = answer->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        r.headers = answer->rawHeaderPairs();
        r.request = request;
        e.response = std::move(r);
        return e;
    }
    // Stops the request under way; it then ends with this failure.
    void abortWith(CloudErrorKind kind, const QString& message) {
        // The first reason wins: a cancel that arrives after a timeout does not change the
        // reported kind.
        if (abortReason || ended) return;
        // Must be set before abort(), which emits finished() while still running; the handler in
        // watchEnd() reads the reason there.
        abortReason = *failure(kind, message).error;
        if (reply) reply->abort();
    }
    // Ends the exchange once: timers stopped, a partial file removed, the caller told.
    void finish(CloudResult result) {
        if (ended) return;
        // Set before anything else, because the callback or a late signal may lead back here.
        ended = true;
        connectTimer.stop();
        receiveTimer.stop();
        if (file) file->discard(); // nothing once the file has its name
        // Runs before the callback, so a caller that looks at the client or sends again no longer
        // has this exchange counted.
        if (onEnd) onEnd();
        // Deferred because this often runs inside one of the reply's own signals. Deleting the
        // reply also drops the handlers that hold this exchange, which lets it be freed.
        if (reply) reply->deleteLater();
        // Moved out first, so the exchange no longer holds on to what the callback captured.
        auto callback = std::move(done);
        callback(std::move(result));
    }

    std::function<void()> onEnd; // the client counts the exchanges in flight
};
using ExchangePtr = std::shared_ptr<Exchange>;

// Ends the exchange on a later turn of the loop, before anything was sent.
void finishLater(QObject* context, const ExchangePtr& ex, CloudResult result) {
    // Queued, so the caller's callback does not run inside send(). If the context is destroyed
    // first, the call is dropped and the callback does not run.
    QMetaObject::invokeMethod(
        context, [ex, r = std::move(result)] { ex->finish(r); }, Qt::QueuedConnection);
}

// What can end an exchange before its request leaves: a cancelled token, an address that is not
// a web address, a download target that cannot be prepared. True when it ended.
bool endsBeforeSending(QObject* context, const ExchangePtr& ex, const QUrl& url) {
    // A token cancelled earlier has already emitted its signal, so the connection made in
    // watchTime() would never hear of it.
    if (ex->request.cancelToken && ex->request.cancelToken->isCancelled()) {
        finishLater(context, ex,
                    ex->failure(CloudErrorKind::cancel, QStringLiteral("The request was cancelled")));
        return true;
    }
    if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))) {
        finishLater(
            context, ex,
            ex->failure(CloudErrorKind::unknown, QStringLiteral("Not a web address: %1").arg(shownUrl(url))));
        return true;
    }
    if (!ex->request.savePath.isEmpty()) {
        // Opened before sending, so a target that cannot be written costs no transfer.
        ex->file = std::make_unique<PartialFile>();
        // Whatever already is at the ".tmp" name is not ours to remove or to write through.
        if (!ex->file->open(ex->request.savePath, PartialFile::Stale::refuse)) {
            finishLater(context, ex,
                        ex->failure(CloudErrorKind::unknown,
                                    QStringLiteral("Cannot write \"%1\": %2")
                                        .arg(ex->request.savePath, ex->file->errorString())));
            return true;
        }
    }
    return false;
}

// The request as it leaves: the client's headers with the request's own over them, no
// compression for a download (its length is checked), and no bearer token across hosts.
QNetworkRequest networkRequest(const Exchange& ex, const QUrl& url, const CloudHeaders& defaults,
                               const QSslConfiguration& tls) {
    QNetworkRequest nr(url);
    CloudHeaders headers = defaults;
    for (const auto& h : ex.request.headers) {
        // This also removes headers added by earlier rounds, so when a request names a header
        // twice, the last value is the one sent.
        headers.removeIf([&](const auto& d) { return d.first.compare(h.first, Qt::CaseInsensitive) == 0; });
        headers.append(h);
    }
    // Setting this header by hand also turns off Qt's automatic decompression, so the bytes
    // received can be compared with the announced length.
    if (ex.file && ex.request.header("Accept-Encoding").isEmpty())
        headers.append({QByteArrayLiteral("Accept-Encoding"), QByteArrayLiteral("identity")});
    for (const auto& [k, v] : headers)
        nr.setRawHeader(k, v);
    nr.setSslConfiguration(tls);
    // With a token in the request's own headers, only redirects to the same scheme, host and port
    // are followed; another target fails the request. Without one, other hosts are allowed, but
    // not a step from https down to http.
    nr.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                    ex.request.header("Authorization").isEmpty() ? QNetworkRequest::NoLessSafeRedirectPolicy
                                                                 : QNetworkRequest::SameOriginRedirectPolicy);
    nr.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    return nr;
}

// The time limits: connecting, then silence while the answer comes; and the caller's cancel.
void watchTime(const ExchangePtr& ex, QNetworkReply* reply, const QUrl& url, int connectMs, int receiveMs) {
    ex->connectTimer.setSingleShot(true);
    ex->receiveTimer.setSingleShot(true);
    // The reply is the context of these connections. Deleting it breaks the circle in which the
    // exchange owns the timer and the timer's handler owns the exchange.
    QObject::connect(&ex->connectTimer, &QTimer::timeout, reply, [ex, url, connectMs] {
        ex->abortWith(
            CloudErrorKind::connectionTimeout,
            QStringLiteral("No connection to %1 within %2 s").arg(url.host()).arg(connectMs / 1000.0));
    });
    QObject::connect(&ex->receiveTimer, &QTimer::timeout, reply, [ex, url, receiveMs] {
        ex->abortWith(CloudErrorKind::receiveTimeout,
                      QStringLiteral("No answer from %1 for %2 s").arg(url.host()).arg(receiveMs / 1000.0));
    });
    // A limit of zero or less switches that timer off.
    if (connectMs > 0) ex->connectTimer.start(connectMs);
    // Serves both as the end of the connecting phase and as the restart of the silence limit. With
    // a limit of 30 s, pieces arriving at 0, 25 and 50 s keep the request alive, while a gap of
    // more than 30 s ends it.
    auto connectedNow = [ex, receiveMs] {
        ex->connectTimer.stop();
        ex->connected = true;
        if (receiveMs > 0) ex->receiveTimer.start(receiveMs);
    };
    // This signal comes only with a new TLS connection. Plain http and reused connections are
    // recognised by the signals below.
    QObject::connect(reply, &QNetworkReply::encrypted, reply, connectedNow);
    QObject::connect(reply, &QNetworkReply::requestSent, reply, connectedNow);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, connectedNow);
    // Progress of the upload restarts the limit too, so a long upload does not count as silence. A
    // report of 0 bytes does not prove a connection.
    QObject::connect(reply, &QNetworkReply::uploadProgress, reply, [connectedNow](qint64 sent, qint64) {
        if (sent > 0) connectedNow();
    });
    // Each piece of the answer restarts the silence limit.
    QObject::connect(reply, &QNetworkReply::readyRead, reply, connectedNow);
    if (auto token = ex->request.cancelToken) {
        // Bound to the reply, so cancelling after the request has ended does nothing. One token
        // may serve several requests and stops them all.
        QObject::connect(token.get(), &CloudCancelToken::cancelled, reply, [ex] {
            ex->abortWith(CloudErrorKind::cancel, QStringLiteral("The request was cancelled"));
        });
    }
}

// The answer as it arrives: an accepted one into its sink (file or memory, never more than
// announced or expected), a refusal's body into memory for the caller, within the memory limit.
void watchBody(const ExchangePtr& ex, QNetworkReply* reply, qint64 maxBody) {
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [ex, reply, maxBody] {
        // Data still arriving after a stop is ignored, so it cannot replace the first reason.
        if (ex->abortReason) return;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Only an accepted answer goes into the file; a refusal's body stays in memory for the caller.
        if (ex->accepts(status)) {
            const qint64 expected = ex->request.expectedBytes;
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            std::optional<QString> stop;
            // Stops before a byte is stored when the announced length is already too large: 500
            // announced with 400 expected. A shorter announcement passes here and is caught by the
            // length check at the end.
            if (expected >= 0 && length.isValid() && length.toLongLong() > expected)
                stop = QStringLiteral("The server announced %1 bytes, not the %2 expected")
                           .arg(length.toLongLong())
                           .arg(expected);
            else
                stop = ex->take(reply->readAll());
            if (stop) {
                // Set directly instead of through abortWith(), because this reason also carries
                // the status and headers of the answer.
                ex->abortReason = ex->refusal(reply, CloudErrorKind::unknown, *stop);
                reply->abort();
            }
            return;
        }
        ex->body += reply->readAll();
        if (ex->body.size() > maxBody)
            ex->abortWith(CloudErrorKind::unknown,
                          QStringLiteral("The answer is larger than %1 bytes").arg(maxBody));
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [ex](qint64 received, qint64 total) {
        // Progress is reported only for 2xx answers, whatever validateStatus accepts, so an error
        // page does not move a progress display. Qt gives a total of -1 when the length is
        // unknown.
        const int status = ex->reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (ex->request.onReceiveProgress && status >= 200 && status < 300)
            ex->request.onReceiveProgress(received, total);
    });
}

// An accepted answer's end: the rest of the body taken, its length checked against what was
// announced, a download given its name. The failure when there is one.
std::optional<CloudResult> completeAccepted(const ExchangePtr& ex, QNetworkReply* reply) {
    // Bytes may still be unread when the reply finishes; they go through the same limits as the
    // earlier pieces.
    if (const auto stop = ex->take(reply->readAll()))
        return CloudResult{std::nullopt, ex->refusal(reply, CloudErrorKind::unknown, *stop)};
    // An answer that ends early is no answer, even when the connection closed cleanly.
    qint64 announced = ex->request.expectedBytes;
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    // A compressed length says nothing of what Qt hands out; HEAD never gets the body it announces.
    const QByteArray encoding = reply->rawHeader("Content-Encoding").trimmed().toLower();
    // The caller's expectedBytes takes precedence; the header is used only when there is none.
    if (announced < 0 && length.isValid() && (encoding.isEmpty() || encoding == "identity") &&
        ex->request.method != "HEAD")
        announced = length.toLongLong();
    // With 1000 bytes announced and 640 received, this gives a connectionError, which
    // isNetworkFailure() treats like a lost connection.
    if (announced >= 0 && ex->received != announced)
        return CloudResult{std::nullopt,
                           ex->refusal(reply, CloudErrorKind::connectionError,
                                       QStringLiteral("The connection ended after %1 of %2 bytes")
                                           .arg(ex->received)
                                           .arg(announced))};
    // Comes after the length check, so a download that was cut short never gets its final name.
    // When this fails, finish() discards the partial file.
    if (ex->file && !ex->file->commit(ex->request.nextSavePath))
        return ex->failure(
            CloudErrorKind::unknown,
            QStringLiteral("Cannot write \"%1\": %2").arg(ex->request.savePath, ex->file->errorString()));
    return std::nullopt;
}

// The end of the exchange: a failure without an answer, an accepted answer, or a refusal.
void watchEnd(QObject* context, const ExchangePtr& ex, QNetworkReply* reply, const QUrl& url) {
    QObject::connect(reply, &QNetworkReply::finished, context, [ex, reply, url] {
        if (ex->ended) return;
        if (ex->abortReason) return ex->finish(CloudResult{std::nullopt, *ex->abortReason});
        const QVariant statusAttr = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // Zero means that no HTTP answer arrived at all.
        const int status = statusAttr.isValid() ? statusAttr.toInt() : 0;
        if (status <= 0 || brokeOff(reply->error())) {
            // Qt's texts may quote the whole address; a signed link's query must not reach a log.
            QString why = reply->errorString();
            // The address is replaced in both its readable and its percent-encoded form, since the
            // two differ as soon as it holds a space or similar characters.
            why.replace(url.toString(), shownUrl(url));
            why.replace(QString::fromLatin1(url.toEncoded()), shownUrl(url));
            if (status > 0)
                why = QStringLiteral("The connection broke after %1 bytes: %2").arg(ex->received).arg(why);
            return ex->finish(ex->failure(kindOf(reply->error()), why));
        }
        const bool accepted = ex->accepts(status);
        // Only the refusal's remaining bytes are read here; completeAccepted() reads them for an
        // accepted answer.
        if (!accepted)
            ex->body += reply->readAll();
        else if (auto failed = completeAccepted(ex, reply))
            return ex->finish(std::move(*failed));
        CloudResponse response;
        response.status = status;
        response.body = ex->body;
        // Asked only after commit() has succeeded inside completeAccepted(). For a download the
        // body stays empty, so `data` is null.
        if (ex->file && accepted) response.savedPath = ex->file->finalPath();
        response.data = parseJson(ex->body);
        response.headers = reply->rawHeaderPairs();
        response.request = ex->request;
        if (accepted) return ex->finish(CloudResult{std::move(response), std::nullopt});
        CloudError e;
        e.kind = CloudErrorKind::badResponse;
        e.message = QStringLiteral("Request failed with status code %1 (%2)").arg(status).arg(shownUrl(url));
        e.request = ex->request;
        // The refusal keeps its full response, so interceptors and callers can read the server's
        // explanation from the body.
        e.response = std::move(response);
        ex->finish(CloudResult{std::nullopt, std::move(e)});
    });
}

} // namespace

CloudHttpClient::CloudHttpClient(CloudClientOptions options, QObject* parent)
    : QObject(parent), m_options(std::move(options)), m_network(new QNetworkAccessManager(this)) {
    m_network->setAutoDeleteReplies(false); // each exchange deletes its reply once it has been read
}

CloudHttpClient::~CloudHttpClient() = default;

void CloudHttpClient::addInterceptor(std::shared_ptr<CloudInterceptor> interceptor) {
    // The order of adding is the order of running, for requests and for errors alike. The pointer
    // must not be null, as both chains call it unchecked.
    m_interceptors.append(std::move(interceptor));
}

QSslConfiguration CloudHttpClient::sslConfiguration() {
    static QMutex mutex;
    static QString loadedFrom;
    static QList<QSslCertificate> extra;
    const QString file = product::cloudCaFile();
    {
        QMutexLocker lock(&mutex);
        // The certificates are read again only when the path changes; new content under the same
        // path goes unnoticed. An empty path clears the list.
        if (file != loadedFrom) {
            loadedFrom = file;
            extra = file.isEmpty() ? QList<QSslCertificate>() : QSslCertificate::fromPath(file, QSsl::Pem);
            if (!file.isEmpty() && extra.isEmpty())
                qCWarning(lcCloudHttp) << "LUMARO_CLOUD_CA_FILE holds no PEM certificate:" << file;
        }
    }
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    // Added to the default authorities, not put in their place, so public certificates remain
    // valid.
    if (!extra.isEmpty()) config.addCaCertificates(extra);
    return config;
}

QUrl CloudHttpClient::resolve(const CloudRequest& request) const {
    QUrl url(request.path);
    // A path that brings its own scheme is taken as a complete address and ignores the base.
    if (url.scheme().isEmpty()) {
        QString base = m_options.baseUrl.toString();
        // Leaves exactly one slash at the joint: a base ending in "/api//" and the path "files"
        // give "/api/files".
        while (base.endsWith(QLatin1Char('/')))
            base.chop(1);
        url = QUrl(base + (request.path.startsWith(QLatin1Char('/')) ? request.path
                                                                     : QLatin1Char('/') + request.path));
    }
    if (!request.query.isEmpty()) {
        // Starts from the query already in the path, so both sets of parameters are sent, and a
        // name present in both appears twice.
        QUrlQuery q(url);
        for (const auto& [k, v] : request.query)
            q.addQueryItem(k, v);
        url.setQuery(q);
    }
    return url;
}

void CloudHttpClient::send(CloudRequest request, CloudCallback done) {
    runRequestInterceptors(0, std::move(request), std::move(done));
}

void CloudHttpClient::runRequestInterceptors(qsizetype index, CloudRequest request, CloudCallback done) {
    if (index >= m_interceptors.size()) {
        // Past the last interceptor the request goes out. A success goes straight to the caller,
        // while a failure starts the error chain at its first interceptor.
        dispatch(std::move(request), [this, done](CloudResult result) {
            if (result.ok()) {
                done(std::move(result));
                return;
            }
            runErrorInterceptors(0, std::move(*result.error), done);
        });
        return;
    }
    auto interceptor = m_interceptors.at(index);
    // An interceptor may keep the handler and answer much later. If the client is gone by then,
    // the handler does nothing and the callback does not run.
    QPointer<CloudHttpClient> self(this);
    // One flag shared by the three handlers through copies of `once`: the first call finds false
    // and proceeds, any further call finds true and is ignored. An interceptor that calls none of
    // them leaves the request unanswered.
    auto settled = std::make_shared<bool>(false);
    auto once = [settled] { return !std::exchange(*settled, true); };
    CloudInterceptor::RequestHandler handler;
    handler.next = [self, index, done, once](CloudRequest r) {
        if (!self || !once()) return;
        self->runRequestInterceptors(index + 1, std::move(r), done);
    };
    // Skips the remaining interceptors, the network and the error chain. It is queued so that an
    // interceptor deciding at once does not run the caller's callback inside send().
    handler.reject = [self, done, once](CloudError e) {
        if (!self || !once()) return;
        QMetaObject::invokeMethod(
            self,
            [done, e = std::move(e)] {
                done(CloudResult{std::nullopt, e});
            },
            Qt::QueuedConnection);
    };
    // Answers the request without the network; queued for the same reason as a rejection.
    handler.resolve = [self, done, once](CloudResponse r) {
        if (!self || !once()) return;
        QMetaObject::invokeMethod(
            self,
            [done, r = std::move(r)] {
                done(CloudResult{r, std::nullopt});
            },
            Qt::QueuedConnection);
    };
    interceptor->onRequest(std::move(request), std::move(handler));
}

void CloudHttpClient::runErrorInterceptors(qsizetype index, CloudError error, CloudCallback done) {
    if (index >= m_interceptors.size()) {
        done(CloudResult{std::nullopt, std::move(error)});
        return;
    }
    auto interceptor = m_interceptors.at(index);
    QPointer<CloudHttpClient> self(this);
    auto settled = std::make_shared<bool>(false);
    auto once = [settled] { return !std::exchange(*settled, true); };
    CloudInterceptor::ErrorHandler handler;
    // Passes the error on, changed or not. Only when the last interceptor has done so does the
    // caller see a failure.
    handler.next = [self, index, done, once](CloudError e) {
        if (!self || !once()) return;
        self->runErrorInterceptors(index + 1, std::move(e), done);
    };
    // Turns the failure into a success, for instance with the answer of a repeated request; the
    // interceptors after this one are not asked.
    handler.resolve = [self, done, once](CloudResponse r) {
        if (!self || !once()) return;
        done(CloudResult{std::move(r), std::nullopt});
    };
    interceptor->onError(std::move(error), std::move(handler));
}

void CloudHttpClient::dispatch(CloudRequest request, CloudCallback done) {
    // Must come before the request is moved into the exchange below.
    const QUrl url = resolve(request);
    auto ex = std::make_shared<Exchange>();
    ex->request = std::move(request);
    ex->done = std::move(done);
    ex->maxMemoryBody = m_options.maxBodyBytes;
    // Paired with onEnd, which finish() calls once. Both are in place before the early checks, so
    // a request that ends unsent is counted out as well.
    ++m_inFlight;
    ex->onEnd = [this] { --m_inFlight; };
    if (endsBeforeSending(this, ex, url)) return;

    const QByteArray payload =
        ex->request.body ? QByteArray::fromStdString(ex->request.body->dump()) : QByteArray();
    QNetworkReply* reply = m_network->sendCustomRequest(
        networkRequest(*ex, url, m_options.headers, sslConfiguration()), ex->request.method, payload);
    // Set before the watchers are connected, since abortWith() and the progress handler reach the
    // reply through it.
    ex->reply = reply;
    // Connected ahead of watchBody(), so a piece of data restarts the silence limit first; if that
    // piece then ends the exchange, finish() stops the timer afterwards.
    watchTime(ex, reply, url, m_options.connectTimeoutMs, m_options.receiveTimeoutMs);
    watchBody(ex, reply, m_options.maxBodyBytes);
    watchEnd(this, ex, reply, url);
}

} // namespace lumaro
