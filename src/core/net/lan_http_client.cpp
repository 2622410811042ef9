/*
 * Sends one HTTP request at a time to a single host over a TLS socket pinned to a fingerprint, and
 * keeps the connection for the next request when both sides allow it. The public calls build an
 * Exchange and hand it to begin, which on the next loop turn reuses the socket or opens one; the
 * request is written only once that socket is trusted. From then on the body is pumped out as the
 * socket drains, while arriving bytes go through the parser. Success and failure both end in
 * finish, which clears the shared state before it runs the completion.
 */
#include "core/net/lan_http_client.h"

#include "core/net/allocator_tuning.h"
#include "core/net/http_parser.h"
#include "core/net/pinned_ssl_socket.h"
#include "core/net/socket_cut.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

namespace lumaro {

namespace {
// Unsent bytes (plain and encrypted) allowed in the socket before the next block is read.
constexpr qint64 kUploadHighWater = 1024 * 1024;
} // namespace

// State of one request from begin to finish. A null m_exchange means nothing is in progress, which
// the socket and timer handlers check first.
struct LanHttpClient::Exchange {
    LanHttpRequest request;
    std::unique_ptr<QIODevice> source; // streamed body, or none
    qint64 length = 0;
    // Bytes handed to the socket, not bytes the peer has received.
    qint64 sent = 0;
    Progress progress;
    Completion done;
    bool reused = false; // went out on a kept connection
    bool retried = false;
    bool headWritten = false;
    bool bodyDone = false;
    bool answerStarted = false; // response bytes arrived
};

LanHttpClient::LanHttpClient(QString host, quint16 port, QString fingerprint, QObject* parent)
    : QObject(parent), m_host(std::move(host)), m_port(port), m_fingerprint(std::move(fingerprint)),
      m_idle([this] { onIdleTimeout(); }) {
    tuneAllocatorForTransfers();
    m_connectTimer.setSingleShot(true);
    // The connect timer covers one connection attempt up to trust; the deadline covers the whole
    // exchange, a retry included.
    m_deadline.setSingleShot(true);
    connect(&m_connectTimer, &QTimer::timeout, this, &LanHttpClient::onConnectTimeout);
    connect(&m_deadline, &QTimer::timeout, this, &LanHttpClient::onDeadline);
}

// A request still in progress gets no completion when the client is destroyed.
LanHttpClient::~LanHttpClient() {
    // We may be inside one of the socket's signals: let the loop dispose of it.
    dropSocket();
}

void LanHttpClient::send(const LanHttpRequest& request, Completion done) {
    auto ex = std::make_unique<Exchange>();
    ex->request = request;
    ex->length = request.body.size();
    ex->done = std::move(done);
    begin(std::move(ex));
}

// Takes ownership of the source, which must be open and stand at the start of the body. Exactly
// `length` bytes are sent: further bytes are never read, and a source that ends sooner fails the
// request.
void LanHttpClient::upload(const LanHttpRequest& request, std::unique_ptr<QIODevice> source, qint64 length,
                           Progress progress, Completion done) {
    auto ex = std::make_unique<Exchange>();
    ex->request = request;
    ex->request.body.clear();
    ex->source = std::move(source);
    ex->length = length;
    ex->progress = std::move(progress);
    ex->done = std::move(done);
    begin(std::move(ex));
}

void LanHttpClient::uploadFile(const LanHttpRequest& request, const QString& filePath, Progress progress,
                               Completion done) {
    auto file = std::make_unique<QFile>(filePath);
    // pumpUpload reads into a block of its own, so QFile's buffer would only add a copy.
    if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        const QString error =
            QFileInfo::exists(filePath)
                ? QStringLiteral("Could not read file %1: %2").arg(filePath, file->errorString())
                : QStringLiteral("File not found: %1").arg(filePath);
        // Queued, so the error arrives after this call has returned. m_busy is not touched: a
        // request already in progress goes on.
        QMetaObject::invokeMethod(
            this,
            [done = std::move(done), error] {
                done(LanHttpResponse{0, {}, {}, error});
            },
            Qt::QueuedConnection);
        return;
    }
    // The size is fixed here. A file that grows later is sent up to this length; one that shrinks
    // fails in pumpUpload.
    const qint64 length = file->size();
    upload(request, std::move(file), length, std::move(progress), std::move(done));
}

void LanHttpClient::begin(std::unique_ptr<Exchange> exchange) {
    if (m_busy) {
        auto done = std::move(exchange->done);
        QMetaObject::invokeMethod(
            this,
            [done = std::move(done)] {
                done(LanHttpResponse{
                    0, {}, {}, QStringLiteral("Client busy: another request is in progress")});
            },
            Qt::QueuedConnection);
        return;
    }
    // Set at once, not in the queued start, so a second request made in the same loop turn is
    // refused.
    m_busy = true;
    m_exchange = std::move(exchange);
    // Zero or less means no overall limit. The time spent connecting counts.
    if (m_exchange->request.timeoutMs > 0) m_deadline.start(m_exchange->request.timeoutMs);
    // Start on the next turn of the loop so that completion is never synchronous.
    const quint64 generation = m_generation;
    // The generation ties this call to its own exchange. If A is queued at generation 4 and
    // aborted, finish makes it 5; should B begin before the call runs, m_exchange is set again,
    // but A's call sees 4 against 5 and returns, so B is started only by its own call.
    QMetaObject::invokeMethod(
        this,
        [this, generation] {
            if (generation != m_generation || !m_exchange) return;
            if (m_socket && m_socketTrusted && m_socket->state() == QAbstractSocket::ConnectedState) {
                m_exchange->reused = true;
                writeRequest();
            } else {
                openConnection();
            }
        },
        Qt::QueuedConnection);
}

void LanHttpClient::openConnection() {
    dropSocket();
    m_socket = new PinnedSslSocket(m_fingerprint, this);
    m_socketTrusted = false;
    m_tcpConnected = false;
    // Lets describeSocketError tell a failed handshake from a host that was never reached.
    connect(m_socket, &QAbstractSocket::connected, this, [this] { m_tcpConnected = true; });
    connect(m_socket, &PinnedSslSocket::trusted, this, &LanHttpClient::onTrusted);
    connect(m_socket, &PinnedSslSocket::rejected, this, [this](const QString& reason) { fail(reason); });
    connect(m_socket, &QIODevice::readyRead, this, &LanHttpClient::onReadyRead);
    connect(m_socket, &QIODevice::bytesWritten, this, [this] {
        touch();
        pumpUpload();
    });
    // Plain bytes leave for the TLS layer and encrypted bytes leave for the network at different
    // moments; either can bring pendingWrites below the limit, so both signals resume the upload.
    connect(m_socket, &QSslSocket::encryptedBytesWritten, this, [this] {
        touch();
        pumpUpload();
    });
    connect(m_socket, &QAbstractSocket::errorOccurred, this, &LanHttpClient::onSocketFailure);
    connect(m_socket, &QAbstractSocket::disconnected, this, &LanHttpClient::onSocketFailure);
    // One limit for TCP and TLS together; onTrusted stops it.
    m_connectTimer.start(m_connectTimeoutMs);
    m_socket->connectToHostEncrypted(m_host, m_port);
}

void LanHttpClient::onTrusted() {
    m_connectTimer.stop();
    m_socketTrusted = true;
    ++m_connectionsOpened;
    if (m_exchange) writeRequest();
}

void LanHttpClient::writeRequest() {
    Exchange& ex = *m_exchange;
    HttpRequestHead head;
    head.method = ex.request.method;
    head.target = ex.request.target;
    head.headers.add("Host", QStringLiteral("%1:%2").arg(m_host).arg(m_port).toUtf8());
    for (const HttpHeader& h : ex.request.headers.entries())
        head.headers.add(h.name, h.value);
    // The caller's values are replaced, so that the framing matches ex.length and the Connection
    // field matches request.keepAlive.
    head.headers.remove("Content-Length");
    head.headers.remove("Connection");
    // A plain GET with no body sends no Content-Length, while uploading an empty file sends 0.
    if (ex.length > 0 || ex.source || ex.request.sendContentLength)
        head.headers.add("Content-Length", QByteArray::number(ex.length));
    if (!ex.request.keepAlive) head.headers.add("Connection", "close");

    m_parser = std::make_unique<HttpParser>(HttpParser::Kind::Response);
    // The answer to HEAD may declare a length but carries no body; the parser would otherwise wait
    // for one.
    if (head.method == "HEAD") m_parser->setSkipBody(true);
    m_parser->setBodySink([this](const char* data, std::size_t len) {
        if (!m_exchange) return;
        m_exchange->answerStarted = true;
        m_bodyScratch.append(data, qsizetype(len));
    });
    m_in.clear();
    m_bodyScratch.clear();
    // Silence is measured only from here; while connecting, the connect timer applies.
    m_idle.start(m_idleTimeoutMs);

    QByteArray out = serializeRequestHead(head);
    if (!ex.source) out += ex.request.body;
    for (qsizetype off = 0; off < out.size(); off += kSocketPieceBytes)
        m_socket->write(out.constData() + off, qMin<qint64>(kSocketPieceBytes, out.size() - off));
    // Opens the gate in pumpUpload, which must not put body bytes ahead of the head.
    ex.headWritten = true;
    if (!ex.source) {
        ex.sent = ex.length;
        ex.bodyDone = true;
        return;
    }
    // pumpUpload's loop never runs for an empty source, so it would not set this, and finish needs
    // it to keep the connection.
    if (ex.length == 0) ex.bodyDone = true;
    pumpUpload();
}

// Fills the socket up to the high-water mark and returns; the next write signal continues from
// `sent`. This keeps a large file from piling up in memory when the peer reads slowly.
void LanHttpClient::pumpUpload() {
    if (!m_exchange || !m_exchange->source || !m_exchange->headWritten || m_exchange->bodyDone) return;
    if (m_block.empty()) m_block.resize(std::size_t(kUploadBlockBytes));
    const quint64 generation = m_generation;
    QPointer<LanHttpClient> self(this);
    // The limit is checked before a block, not after: with one byte less than 1 MiB pending,
    // another whole block still goes in.
    while (m_exchange->sent < m_exchange->length && pendingWrites() < kUploadHighWater) {
        Exchange& ex = *m_exchange;
        const qint64 want = qMin(kUploadBlockBytes, ex.length - ex.sent);
        const qint64 got = ex.source->read(m_block.data(), want);
        // A read of 0 counts as a premature end, so the source must have its bytes ready, unlike a
        // pipe or socket.
        if (got <= 0) {
            fail(got < 0 ? QStringLiteral("Could not read the body: %1").arg(ex.source->errorString())
                         : QStringLiteral("Could not read the body: it ended before its declared length"));
            return;
        }
        for (qint64 off = 0; off < got; off += kSocketPieceBytes)
            m_socket->write(m_block.data() + off, qMin(kSocketPieceBytes, got - off));
        ex.sent += got;
        if (ex.sent == ex.length) ex.bodyDone = true;
        // Progress reports queued bytes, so it can run ahead of the network by roughly the
        // high-water mark.
        if (ex.progress) {
            ex.progress(ex.sent, ex.length);
            // The callback may have aborted the request or deleted the client.
            if (!self || generation != m_generation || !m_exchange) return;
        }
    }
}

void LanHttpClient::onReadyRead() {
    if (!m_socket) return;
    touch();
    if (!m_exchange || !m_parser) {
        // Nothing asked: a kept connection must stay silent. Anything else ends it.
        m_socket->readAll();
        dropSocket();
        return;
    }
    m_in += m_socket->readAll();
    // From the first byte on, onSocketFailure no longer retries the request.
    if (!m_in.isEmpty()) m_exchange->answerStarted = true;
    while (!m_in.isEmpty()) {
        const std::size_t n = m_parser->feed(m_in.constData(), std::size_t(m_in.size()));
        m_in.remove(0, qsizetype(n));
        if (m_parser->hasError()) {
            fail(QStringLiteral("Invalid response from the device: %1").arg(m_parser->errorText()));
            return;
        }
        // Checked after each feed, so the collected body can pass the limit by what one feed
        // delivered before the request fails.
        if (m_bodyScratch.size() > m_maxResponseBytes) {
            fail(QStringLiteral("Response too large"));
            return;
        }
        if (!m_parser->isDone()) {
            // The parser took nothing and needs more input; the rest stays in m_in for the next
            // readyRead.
            if (n == 0) break;
            continue;
        }
        const HttpResponseHead& head = m_parser->responseHead();
        if (head.status >= 100 && head.status < 200 && head.status != 101) {
            // An interim answer (100 Continue): the real one follows.
            m_parser = std::make_unique<HttpParser>(HttpParser::Kind::Response);
            m_parser->setBodySink(
                [this](const char* data, std::size_t len) { m_bodyScratch.append(data, qsizetype(len)); });
            m_bodyScratch.clear();
            // The final answer may have come in the same read as the interim one; its bytes are
            // still in m_in.
            continue;
        }
        LanHttpResponse response;
        response.status = head.status;
        response.headers = head.headers;
        response.body = std::move(m_bodyScratch);
        // The completion may delete this client, so nothing may follow but the return.
        finish(std::move(response));
        return;
    }
}

// Serves both the error and the disconnect signal. The end of the connection may be normal, may
// complete an answer, may allow one retry, or fails the request.
void LanHttpClient::onSocketFailure() {
    if (!m_socket) return;
    if (!m_exchange) {
        // The peer closed a kept connection between requests.
        dropSocket();
        return;
    }
    if (m_parser && m_parser->isHeadDone() && m_socket->state() != QAbstractSocket::ConnectedState) {
        // A response delimited by the end of the connection.
        m_in += m_socket->readAll();
        if (!m_in.isEmpty()) onReadyRead();
        if (!m_exchange || !m_parser) return;
        m_parser->feedEof();
        // If the parser is still not done after the end of input, the answer was cut short and is
        // handled as an error below.
        if (m_parser->isDone()) {
            LanHttpResponse response;
            response.status = m_parser->responseHead().status;
            response.headers = m_parser->responseHead().headers;
            response.body = std::move(m_bodyScratch);
            finish(std::move(response));
            return;
        }
    }
    Exchange& ex = *m_exchange;
    const QString error = describeSocketError();
    // Only GET and HEAD are repeated: the peer may have acted on another method before it closed,
    // and sending it again could apply it twice.
    if (ex.reused && !ex.retried && !ex.answerStarted &&
        (ex.request.method == "GET" || ex.request.method == "HEAD")) {
        // The peer dropped the kept connection just as it was reused: try once on a new one.
        ex.retried = true;
        ex.reused = false;
        // Keeps pumpUpload still until the head is written on the new connection.
        ex.headWritten = false;
        m_parser.reset();
        openConnection();
        return;
    }
    fail(error);
}

QString LanHttpClient::describeSocketError() const {
    const QString where = QStringLiteral("%1:%2").arg(m_host).arg(m_port);
    const QString qt = m_socket ? m_socket->errorString() : QString();
    if (qt.startsWith(QLatin1String("TLS handshake failed"))) return qt;
    // Takes precedence over the error code: a peer that closes during the handshake is reported as
    // a TLS failure, not as a connection reset.
    if (m_tcpConnected && !m_socketTrusted)
        return QStringLiteral("TLS handshake failed with %1: %2")
            .arg(where, qt.isEmpty() ? QStringLiteral("connection closed") : qt);
    const auto code = m_socket ? m_socket->error() : QAbstractSocket::UnknownSocketError;
    switch (code) {
    case QAbstractSocket::ConnectionRefusedError:
        return QStringLiteral("Connection refused by %1").arg(where);
    case QAbstractSocket::RemoteHostClosedError:
        return QStringLiteral("Connection reset: %1 closed the connection").arg(where);
    case QAbstractSocket::HostNotFoundError:
        return QStringLiteral("Host unreachable: %1 not found").arg(m_host);
    case QAbstractSocket::SocketTimeoutError:
        return QStringLiteral("Connection to %1 timed out").arg(where);
    case QAbstractSocket::NetworkError:
        return QStringLiteral("Network error (unreachable?): %1").arg(qt);
    case QAbstractSocket::SslHandshakeFailedError:
    case QAbstractSocket::SslInternalError:
    case QAbstractSocket::SslInvalidUserDataError:
        return QStringLiteral("TLS handshake failed: %1").arg(qt);
    default:
        // This is also the code of a socket that recorded no error, so a trusted connection that
        // simply ended is reported as closed by the peer.
        if (code == QAbstractSocket::UnknownSocketError && m_socketTrusted)
            return QStringLiteral("Connection reset: %1 closed the connection").arg(where);
        return QStringLiteral("Network error: %1").arg(qt.isEmpty() ? QStringLiteral("connection lost") : qt);
    }
}

void LanHttpClient::onConnectTimeout() {
    if (!m_exchange) return;
    fail(QStringLiteral("Connection timed out: no TLS connection to %1:%2 within %3 ms")
             .arg(m_host)
             .arg(m_port)
             .arg(m_connectTimeoutMs));
}

// Traffic in either direction counts as activity, so a slow upload that still moves does not end
// here.
void LanHttpClient::onIdleTimeout() {
    if (!m_exchange) return;
    fail(QStringLiteral("Request timed out: no data for %1 ms").arg(m_idleTimeoutMs));
}

// Unlike the idle limit, this one fires however much data is flowing.
void LanHttpClient::onDeadline() {
    if (!m_exchange) return;
    fail(QStringLiteral("Request timed out after %1 ms").arg(m_exchange->request.timeoutMs));
}

// With a request in progress its completion runs before this returns; otherwise a kept connection
// is closed.
void LanHttpClient::abort() {
    if (m_exchange) {
        fail(QStringLiteral("Request aborted"));
        return;
    }
    dropSocket();
}

void LanHttpClient::fail(const QString& error) {
    if (!m_exchange) return;
    LanHttpResponse response;
    response.error = error;
    dropSocket();
    finish(std::move(response));
}

void LanHttpClient::finish(LanHttpResponse response) {
    // Taking the exchange out first makes a second call find nothing, so the completion runs at
    // most once.
    std::unique_ptr<Exchange> ex = std::move(m_exchange);
    if (!ex) return;
    ++m_generation;
    // Cleared before the completion, which may start the next request.
    m_busy = false;
    m_connectTimer.stop();
    m_idle.stop();
    m_deadline.stop();
    // Must be worked out before the parser is reset. An answer that arrives with 3 MB of a 10 MB
    // upload sent leaves bodyDone false: the peer would still read what follows as that body, so
    // the connection cannot be reused.
    const bool reusable = response.ok() && ex->bodyDone && ex->request.keepAlive && m_parser &&
                          m_parser->responseHead().keepAlive && m_socket &&
                          m_socket->state() == QAbstractSocket::ConnectedState;
    m_parser.reset();
    m_in.clear();
    if (!reusable) dropSocket();
    Completion done = std::move(ex->done);
    // Closes the source before the completion runs.
    ex.reset();
    if (done) done(response); // last: the callback may delete this client
}

void LanHttpClient::dropSocket() {
    m_connectTimer.stop();
    if (!m_socket) return;
    PinnedSslSocket* socket = m_socket;
    // Cleared before the cut, so a handler entered meanwhile sees no socket.
    m_socket = nullptr;
    m_socketTrusted = false;
    socket->disconnect(this);
    // Without a parent the socket outlives a client destroyed inside one of its signals;
    // deleteLater frees it afterwards.
    socket->setParent(nullptr);
    cutConnection(socket);
    socket->deleteLater();
}

void LanHttpClient::touch() {
    if (m_exchange) m_idle.touch();
}

// Counts both queues, since data already encrypted but not yet sent would otherwise escape the
// upload limit.
qint64 LanHttpClient::pendingWrites() const {
    return m_socket ? m_socket->bytesToWrite() + m_socket->encryptedBytesToWrite() : 0;
}

} // namespace lumaro
