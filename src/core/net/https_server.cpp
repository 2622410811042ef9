#include "core/net/https_server.h"

#include "core/identity/tls_cert_service.h"
#include "core/net/accepted_socket.h"
#include "core/net/allocator_tuning.h"
#include "core/net/fair_share.h"
#include "core/net/http_parser.h"
#include "core/net/idle_watch.h"
#include "core/net/socket_cut.h"
#include "core/platform/descriptor_limit.h"

#include <QElapsedTimer>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

namespace lumaro {

namespace {

// Large reads keep the per-chunk overhead (parser call, file write) low on fast links; only a
// streamed body gets them, so that many connections waiting for a head stay cheap.
constexpr std::size_t kReadBufferBytes = 512 * 1024;
constexpr std::size_t kHeadBufferBytes = 4096;
constexpr qint64 kSocketReadAheadBytes = 1024 * 1024;
// An early answer keeps the connection only when this little of the body is left to skip.
constexpr quint64 kDrainLimitBytes = 1024 * 1024;

QList<QByteArray> splitPath(const QByteArray& path) {
    QList<QByteArray> parts = path.split('/');
    if (!parts.isEmpty() && parts.first().isEmpty()) parts.removeFirst();
    return parts;
}

QHostAddress plainIpv4(const QHostAddress& address) {
    bool ok = false;
    const quint32 v4 = address.toIPv4Address(&ok);
    return ok ? QHostAddress(v4) : address;
}

// Descriptors kept for what is not a peer connection: files being written, discovery sockets,
// the event loop's own.
constexpr int kReservedDescriptors = 128;
// Per worker, well-known servers hold 512–1024 connections by default; a socket that has not
// finished TLS costs only a descriptor and a little state, a busy one a read buffer.
constexpr int kMostConnections = 1024;
constexpr int kMostHandshakes = 256;
// Accepted connections the kernel holds between two turns of the event loop.
constexpr int kListenBacklog = 1024;

} // namespace

ConnectionBudgets connectionBudgets(int descriptors) {
    const int usable = std::max(0, descriptors - kReservedDescriptors);
    return {std::clamp(usable / 4 * 3, 32, kMostConnections), std::clamp(usable / 4, 16, kMostHandshakes)};
}

ConnectionBudgets currentConnectionBudgets() {
    return connectionBudgets(platform::descriptorLimit());
}

// Takes TCP connections as they come, so that the handshake, its deadline and the per-peer
// counts are ours: a queue of pending handshakes in front of us would let silent connections
// keep honest ones waiting.
class TlsListener : public QTcpServer {
public:
    explicit TlsListener(HttpsServer* server) : QTcpServer(server), m_server(server) {}

protected:
    void incomingConnection(qintptr descriptor) override { m_server->incoming(descriptor); }

private:
    HttpsServer* m_server;
};

// One accepted TLS connection: reads into one buffer, parses one request at a time and keeps
// the connection for the next request when both sides allow it.
class HttpServerConnection : public QObject {
public:
    HttpServerConnection(HttpsServer* server, QSslSocket* socket);
    ~HttpServerConnection() override;

    void start();
    void abortAll();
    QHostAddress peer() const { return m_peer; }
    // May be closed to make room: it serves no request now. It waits for one, is still receiving
    // a head or a body read whole (an offer), or is closing anyway. A streamed body (an upload)
    // and a request waiting for its handler's answer never give way.
    bool mayGiveWay() const;
    // Since when it waits for its current request (or the first).
    qint64 idleMs() const { return m_idleSince.elapsed(); }
    void writeResponse(HttpServerRequest* request, int status, const QByteArray& type,
                       const QByteArray& body);
    void writeResponse(HttpServerRequest* request, int status, HttpHeaders headers, const QByteArray& body);
    void startStream(HttpServerRequest* request, int status, HttpHeaders headers,
                     std::optional<quint64> length);
    void bodyModeChosen(HttpServerRequest* request);

private:
    void pump();
    bool fillBuffer();
    void startMessage();
    void deliverBody(const char* data, std::size_t len);
    void bodyEnded();
    void finishExchange();
    void failRequest(int status, const QByteArray& text);
    void deadlinePassed();
    void startLinger();
    void closeNow();
    void connectionLost();
    void touch();
    bool writesPending() const { return m_socket->bytesToWrite() + m_socket->encryptedBytesToWrite() > 0; }
    void dropHandlers();
    void feedStream();
    void endStream(bool complete);

    HttpsServer* m_server;
    QSslSocket* m_socket;
    QHostAddress m_peer;
    IdleWatch m_idle;
    QTimer m_linger;
    QTimer m_deadline; // end of the current head, or of a body read whole
    QElapsedTimer m_lingerStarted;
    QElapsedTimer m_idleSince;
    std::vector<char> m_buf;
    std::size_t m_begin = 0;
    std::size_t m_end = 0;
    std::unique_ptr<HttpParser> m_parser;
    HttpServerRequestPtr m_request;
    bool m_pumping = false;
    bool m_continueSent = false;
    bool m_closeAfterResponse = false; // the answer said "Connection: close"
    bool m_lingering = false;
    bool m_closed = false;
    bool m_lost = false;
    bool m_inChunkHandler = false;
    bool m_dropPending = false;
    // An answer whose body is pulled from its source as the socket drains.
    bool m_streaming = false;
    bool m_streamChunked = false;
    bool m_feeding = false;
    std::optional<quint64> m_streamLeft;
    QString m_peerFingerprint; // of the certificate the client presented; "" when none
};

HttpServerConnection::HttpServerConnection(HttpsServer* server, QSslSocket* socket)
    : QObject(server), m_server(server), m_socket(socket), m_peer(plainIpv4(socket->peerAddress())),
      m_idle([this] { closeNow(); }) {
    m_socket->setParent(this);
    // Taken once the handshake is over: the proof holds for every request on this connection.
    if (const QSslCertificate presented = m_socket->peerCertificate(); !presented.isNull())
        m_peerFingerprint = fingerprintOfDer(presented.toDer());
    // Bound what Qt reads ahead from the kernel (and decrypts) for a slow consumer: the kernel's
    // receive buffer may grow to tens of MiB, and TCP flow control should hold the rest.
    m_socket->setReadBufferSize(kSocketReadAheadBytes);
    m_linger.setSingleShot(true);
    m_linger.setInterval(server->limits().lingerMs);
    connect(&m_linger, &QTimer::timeout, this, [this] { closeNow(); });
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] { deadlinePassed(); });
    connect(m_socket, &QIODevice::readyRead, this, [this] {
        touch();
        pump();
    });
    connect(m_socket, &QIODevice::bytesWritten, this, [this] {
        touch();
        feedStream();
    });
    connect(m_socket, &QSslSocket::encryptedBytesWritten, this, [this] {
        touch();
        feedStream();
    });
    connect(m_socket, &QAbstractSocket::disconnected, this, [this] { connectionLost(); });
    connect(m_socket, &QAbstractSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
        if (m_socket->state() != QAbstractSocket::ConnectedState) connectionLost();
    });
}

HttpServerConnection::~HttpServerConnection() {
    if (m_request && !m_request->m_responded && !m_request->m_aborted) {
        auto request = m_request;
        request->m_aborted = true;
        if (auto fn = std::move(request->m_onAbort)) fn();
    }
}

void HttpServerConnection::start() {
    m_idle.start(m_server->limits().idleTimeoutMs);
    m_idleSince.start();
    // The first request's head must come soon: a connection that says nothing is not kept.
    m_deadline.start(m_server->limits().headerTimeoutMs);
    // Bytes that arrived with the handshake raise no further readyRead.
    pump();
}

void HttpServerConnection::touch() {
    if (!m_closed) m_idle.touch();
}

bool HttpServerConnection::mayGiveWay() const {
    if (m_closed || m_lingering || !m_request) return true;
    return m_request->m_mode == HttpServerRequest::BodyMode::Collect && !m_request->m_bodyEnded;
}

bool HttpServerConnection::fillBuffer() {
    if (m_begin == m_end) m_begin = m_end = 0;
    // Heads start small and grow up to twice their limit (the parser refuses a longer one before
    // that fills); a streamed body gets large reads.
    std::size_t want = kReadBufferBytes;
    if (!m_request || m_request->m_mode != HttpServerRequest::BodyMode::Stream) {
        const std::size_t most =
            std::max(kHeadBufferBytes, 2 * std::size_t(m_server->limits().maxHeaderBytes));
        want = std::max(kHeadBufferBytes, m_buf.size());
        if (!m_buf.empty() && m_begin == 0 && m_end == m_buf.size()) want = std::min(most, want * 2);
    }
    if (m_buf.size() < want) m_buf.resize(want);
    if (m_end == m_buf.size() && m_begin > 0) {
        std::memmove(m_buf.data(), m_buf.data() + m_begin, m_end - m_begin);
        m_end -= m_begin;
        m_begin = 0;
    }
    if (m_end == m_buf.size()) return false;
    const qint64 n = m_socket->read(m_buf.data() + m_end, qint64(m_buf.size() - m_end));
    if (n <= 0) return false;
    m_end += std::size_t(n);
    return true;
}

void HttpServerConnection::startMessage() {
    m_parser = std::make_unique<HttpParser>(HttpParser::Kind::Request, m_server->limits().maxHeaderBytes);
    m_parser->setBodySink([this](const char* data, std::size_t len) { deliverBody(data, len); });
    m_continueSent = false;
    if (!m_deadline.isActive()) m_deadline.start(m_server->limits().headerTimeoutMs);
}

void HttpServerConnection::pump() {
    if (m_pumping || m_closed) return;
    m_pumping = true;
    while (!m_closed) {
        if (m_lingering) {
            // Drain and drop whatever the peer still sends after an early answer.
            char sink[16384];
            while (m_socket->read(sink, sizeof sink) > 0) {
            }
            break;
        }
        if (!m_parser) {
            if (m_request) break; // waiting for the handler's answer
            if (m_begin == m_end && !fillBuffer()) break;
            startMessage();
        }
        if (!m_parser->isHeadDone()) {
            if (m_begin == m_end && !fillBuffer()) break;
            const std::size_t n = m_parser->feed(m_buf.data() + m_begin, m_end - m_begin);
            m_begin += n;
            if (m_parser->hasError()) {
                if (m_parser->isHeaderTooLarge())
                    failRequest(431, "Request Header Fields Too Large");
                else
                    failRequest(400, "Bad Request");
                break;
            }
            if (!m_parser->isHeadDone()) {
                if (!fillBuffer()) break;
                continue;
            }
            m_deadline.stop();
            ++m_server->m_requestsSeen;
            auto request = std::make_shared<HttpServerRequest>();
            request->m_connection = this;
            request->m_head = m_parser->requestHead();
            request->m_peer = plainIpv4(m_socket->peerAddress());
            request->m_peerFingerprint = m_peerFingerprint;
            request->m_local = plainIpv4(m_socket->localAddress());
            m_request = request;
            m_server->dispatch(request);
            if (m_parser && m_parser->isDone()) bodyEnded();
            continue;
        }
        if (!m_parser->isDone()) {
            // Until the handler says what to do with the body it stays in the socket.
            if (m_request && !m_request->m_responded &&
                m_request->m_mode == HttpServerRequest::BodyMode::Undecided)
                break;
            if (m_begin == m_end && !fillBuffer()) break;
            const std::size_t n = m_parser->feed(m_buf.data() + m_begin, m_end - m_begin);
            m_begin += n;
            if (m_parser->hasError()) {
                failRequest(400, "Bad Request");
                break;
            }
            if (m_parser->isDone()) {
                bodyEnded();
            } else if (n == 0 && !fillBuffer()) {
                break;
            }
            continue;
        }
        // The whole request is read.
        if (m_request && (!m_request->m_responded || m_streaming)) break;
        finishExchange();
    }
    m_pumping = false;
}

void HttpServerConnection::deliverBody(const char* data, std::size_t len) {
    const HttpServerRequestPtr keep = m_request;
    HttpServerRequest* r = keep.get();
    if (!r || r->m_responded) return;
    if (r->m_mode == HttpServerRequest::BodyMode::Stream) {
        if (!r->m_onChunk) return;
        // The handler may answer from inside; its closure must outlive the call.
        m_inChunkHandler = true;
        r->m_onChunk(data, qsizetype(len));
        m_inChunkHandler = false;
        if (m_dropPending) dropHandlers();
    } else if (r->m_mode == HttpServerRequest::BodyMode::Collect) {
        if (r->m_collected.size() + qint64(len) > r->m_collectLimit) {
            r->m_mode = HttpServerRequest::BodyMode::Undecided;
            r->m_collected.clear();
            if (auto fn = std::move(r->m_onCollected)) fn(QByteArray(), true);
            return;
        }
        r->m_collected.append(data, qsizetype(len));
    }
}

void HttpServerConnection::bodyEnded() {
    HttpServerRequestPtr r = m_request;
    if (!r || r->m_bodyEnded) return;
    r->m_bodyEnded = true;
    m_deadline.stop();
    if (r->m_responded) return;
    if (r->m_mode == HttpServerRequest::BodyMode::Stream) {
        if (auto fn = std::move(r->m_onEnd)) fn();
    } else if (r->m_mode == HttpServerRequest::BodyMode::Collect) {
        const QByteArray body = std::move(r->m_collected);
        if (auto fn = std::move(r->m_onCollected)) fn(body, false);
    }
}

void HttpServerConnection::bodyModeChosen(HttpServerRequest* request) {
    if (request != m_request.get() || m_closed) return;
    if (request->m_mode == HttpServerRequest::BodyMode::Collect)
        m_deadline.start(m_server->limits().collectTimeoutMs);
    const HttpRequestHead& head = request->m_head;
    if (head.expectContinue && !m_continueSent && head.version >= 11 && m_parser && !m_parser->isDone()) {
        m_continueSent = true;
        m_socket->write("HTTP/1.1 100 Continue\r\n\r\n");
    }
    if (m_parser && m_parser->isDone()) {
        // The body was already complete (or empty) when the handler asked for it.
        request->m_bodyEnded = false;
        bodyEnded();
    }
    if (!m_pumping)
        QMetaObject::invokeMethod(
            this, [this] { pump(); }, Qt::QueuedConnection);
}

void HttpServerConnection::writeResponse(HttpServerRequest* request, int status, const QByteArray& type,
                                         const QByteArray& body) {
    if (request != m_request.get() || m_closed) return;
    bool keepAlive = request->m_head.keepAlive;
    bool linger = false;
    if (m_parser && !m_parser->isDone()) {
        // Answered before the body ended: skip a short remainder and keep the connection, else
        // close after the answer (draining input meanwhile so the peer can read the answer).
        const auto& head = request->m_head;
        const bool known = head.contentLength.has_value() && !head.chunked;
        const quint64 remaining = known ? *head.contentLength - m_parser->bodyBytes() : 0;
        const bool bodyWillCome = !head.expectContinue || m_continueSent;
        if (!(known && remaining <= kDrainLimitBytes && bodyWillCome)) {
            keepAlive = false;
            linger = true;
        }
    }
    if (!keepAlive) m_closeAfterResponse = true;
    m_socket->write(serializeResponse(status, type, body, keepAlive));
    if (linger) {
        startLinger();
        return;
    }
    if (!m_pumping)
        QMetaObject::invokeMethod(
            this, [this] { pump(); }, Qt::QueuedConnection);
}

void HttpServerConnection::writeResponse(HttpServerRequest* request, int status, HttpHeaders headers,
                                         const QByteArray& body) {
    if (request != m_request.get() || m_closed) return;
    bool keepAlive = request->m_head.keepAlive;
    if (m_parser && !m_parser->isDone()) keepAlive = false; // these answers never skip a body
    if (!keepAlive) m_closeAfterResponse = true;
    HttpResponseHead head;
    head.status = status;
    head.headers = std::move(headers);
    head.headers.remove("Content-Length");
    head.headers.remove("Connection");
    head.headers.remove("Transfer-Encoding");
    head.headers.add("Content-Length", QByteArray::number(body.size()));
    if (!keepAlive) head.headers.add("Connection", "close");
    m_socket->write(serializeResponseHead(head) + body);
    if (m_parser && !m_parser->isDone()) {
        startLinger();
        return;
    }
    if (!m_pumping)
        QMetaObject::invokeMethod(
            this, [this] { pump(); }, Qt::QueuedConnection);
}

void HttpServerConnection::startStream(HttpServerRequest* request, int status, HttpHeaders headers,
                                       std::optional<quint64> length) {
    if (request != m_request.get() || m_closed) {
        request->m_source = nullptr;
        if (auto fn = std::move(request->m_onStreamFinished)) fn(false);
        return;
    }
    bool keepAlive = request->m_head.keepAlive;
    if (m_parser && !m_parser->isDone()) keepAlive = false;
    // Without a length an HTTP/1.0 client learns the end from the closing connection.
    m_streamChunked = !length && request->m_head.version >= 11;
    if (!length && !m_streamChunked) keepAlive = false;
    if (!keepAlive) m_closeAfterResponse = true;
    HttpResponseHead head;
    head.status = status;
    head.headers = std::move(headers);
    head.headers.remove("Content-Length");
    head.headers.remove("Connection");
    head.headers.remove("Transfer-Encoding");
    if (length) head.headers.add("Content-Length", QByteArray::number(*length));
    if (m_streamChunked) head.headers.add("Transfer-Encoding", "chunked");
    if (!keepAlive) head.headers.add("Connection", "close");
    m_streaming = true;
    m_streamLeft = length;
    m_socket->write(serializeResponseHead(head));
    feedStream();
}

void HttpServerConnection::feedStream() {
    if (!m_streaming || m_feeding || m_closed || !m_request) return;
    // Kept small: a few TLS records in flight keep the link busy; more only costs memory per
    // slow client. Pieces of 16 KiB keep Qt's TLS writes on their fast path.
    constexpr qint64 kHighWater = 256 * 1024;
    constexpr qint64 kPiece = 16 * 1024;
    m_feeding = true;
    const HttpServerRequestPtr keep = m_request;
    char piece[kPiece];
    while (m_streaming && !m_closed &&
           m_socket->bytesToWrite() + m_socket->encryptedBytesToWrite() < kHighWater) {
        qint64 want = kPiece;
        if (m_streamLeft) want = qint64(std::min<quint64>(*m_streamLeft, quint64(kPiece)));
        qint64 n = want > 0 && keep->m_source ? keep->m_source(piece, want) : 0;
        if (n < 0 || n > want || (n == 0 && m_streamLeft && *m_streamLeft > 0)) {
            // The source failed or came short of the length announced: the client must not
            // take a cut body for a whole one.
            m_feeding = false;
            endStream(false);
            abortAll();
            return;
        }
        if (n == 0) {
            if (m_streamChunked) m_socket->write("0\r\n\r\n");
            m_feeding = false;
            endStream(true);
            if (!m_pumping)
                QMetaObject::invokeMethod(
                    this, [this] { pump(); }, Qt::QueuedConnection);
            return;
        }
        if (m_streamChunked) {
            m_socket->write(QByteArray::number(n, 16) + "\r\n");
            m_socket->write(piece, n);
            m_socket->write("\r\n");
        } else {
            m_socket->write(piece, n);
            *m_streamLeft -= quint64(n);
        }
    }
    m_feeding = false;
}

void HttpServerConnection::endStream(bool complete) {
    if (!m_streaming) return;
    m_streaming = false;
    if (!m_request) return;
    const HttpServerRequestPtr r = m_request;
    r->m_source = nullptr;
    if (auto fn = std::move(r->m_onStreamFinished)) fn(complete);
}

void HttpServerConnection::finishExchange() {
    dropHandlers();
    m_request.reset();
    m_parser.reset();
    m_deadline.stop();
    m_idleSince.restart();
    if (m_begin == m_end) {
        // Waiting for the next request needs no buffer.
        std::vector<char>().swap(m_buf);
        m_begin = m_end = 0;
    }
    if (m_closeAfterResponse) {
        m_closed = true;
        m_idle.stop();
        m_socket->disconnectFromHost(); // flushes the answer first
    }
}

void HttpServerConnection::failRequest(int status, const QByteArray& text) {
    if (m_request && !m_request->m_responded) {
        auto request = m_request;
        request->m_responded = true; // the handler can no longer answer
        request->m_aborted = true;
        if (auto fn = std::move(request->m_onAbort)) fn();
    }
    m_socket->write(serializeResponse(status, "text/plain; charset=utf-8", text, false));
    startLinger();
}

void HttpServerConnection::deadlinePassed() {
    if (m_closed || m_lingering) return;
    // Nothing of a request yet: just go. Part of one: say why before going.
    if (!m_parser)
        closeNow();
    else
        failRequest(408, "Request Timeout");
}

void HttpServerConnection::startLinger() {
    m_lingering = true;
    m_closeAfterResponse = true;
    m_lingerStarted.start();
    m_linger.start();
    dropHandlers();
    disconnect(m_socket, &QIODevice::readyRead, this, nullptr);
    connect(m_socket, &QIODevice::readyRead, this, [this] {
        char sink[16384];
        while (m_socket->read(sink, sizeof sink) > 0) {
        }
        // Keep waiting while the peer still sends, but not for ever.
        if (m_lingerStarted.elapsed() < qint64(m_server->limits().lingerMs) * 10) m_linger.start();
    });
    char sink[16384];
    while (m_socket->read(sink, sizeof sink) > 0) {
    }
}

void HttpServerConnection::closeNow() {
    if (m_lingering && !m_closed && writesPending()) {
        // Give the answer a last chance to leave, then cut.
        m_closed = true;
        m_socket->disconnectFromHost();
        QTimer::singleShot(m_server->limits().lingerMs, this, [this] { cutConnection(m_socket); });
        return;
    }
    m_closed = true;
    cutConnection(m_socket);
    connectionLost();
}

void HttpServerConnection::dropHandlers() {
    // The handler's closures may hold the request itself; dropping them breaks that cycle.
    if (m_inChunkHandler) {
        m_dropPending = true;
        return;
    }
    m_dropPending = false;
    if (!m_request) return;
    m_request->m_onChunk = nullptr;
    m_request->m_onEnd = nullptr;
    m_request->m_onCollected = nullptr;
    m_request->m_onAbort = nullptr;
}

void HttpServerConnection::connectionLost() {
    if (m_lost) return;
    m_lost = true;
    m_idle.stop();
    m_linger.stop();
    m_deadline.stop();
    if (m_request && !m_request->m_responded && !m_request->m_aborted) {
        auto request = m_request;
        request->m_aborted = true;
        if (auto fn = std::move(request->m_onAbort)) fn();
    }
    if (m_streaming) endStream(false);
    dropHandlers();
    m_request.reset();
    m_closed = true;
    m_server->forget(this);
    deleteLater();
}

void HttpServerConnection::abortAll() {
    m_closed = true;
    cutConnection(m_socket);
    connectionLost();
}

// --- HttpServerRequest ---------------------------------------------------------------------

QByteArray HttpServerRequest::pathParam(QByteArrayView name) const {
    for (const auto& p : m_params)
        if (p.first == name) return p.second;
    return {};
}

void HttpServerRequest::streamBody(ChunkHandler onChunk, std::function<void()> onEnd) {
    if (m_responded || m_mode != BodyMode::Undecided) return;
    m_mode = BodyMode::Stream;
    m_onChunk = std::move(onChunk);
    m_onEnd = std::move(onEnd);
    if (m_connection) m_connection->bodyModeChosen(this);
}

void HttpServerRequest::readBody(qint64 maxBytes, std::function<void(const QByteArray&, bool)> onDone) {
    if (m_responded || m_mode != BodyMode::Undecided) return;
    if (m_head.contentLength && qint64(*m_head.contentLength) > maxBytes) {
        onDone(QByteArray(), true);
        return;
    }
    m_mode = BodyMode::Collect;
    m_collectLimit = maxBytes;
    m_onCollected = std::move(onDone);
    if (m_connection) m_connection->bodyModeChosen(this);
}

void HttpServerRequest::setAbortHandler(std::function<void()> onAbort) {
    m_onAbort = std::move(onAbort);
}

void HttpServerRequest::respond(int status, const QByteArray& contentType, const QByteArray& body) {
    if (m_responded) return;
    m_responded = true;
    m_collected = QByteArray(); // a body read whole is of no use once answered
    if (m_aborted || !m_connection) return;
    m_connection->writeResponse(this, status, contentType, body);
}

void HttpServerRequest::respond(int status, const HttpHeaders& headers, const QByteArray& body) {
    if (m_responded) return;
    m_responded = true;
    m_collected = QByteArray();
    if (m_aborted || !m_connection) return;
    m_connection->writeResponse(this, status, headers, body);
}

void HttpServerRequest::respondStream(int status, const HttpHeaders& headers, std::optional<quint64> length,
                                      BodySource source, std::function<void(bool)> onFinished) {
    if (m_responded) return;
    m_responded = true;
    m_collected = QByteArray();
    if (m_aborted || !m_connection) {
        if (onFinished) onFinished(false);
        return;
    }
    m_source = std::move(source);
    m_onStreamFinished = std::move(onFinished);
    m_connection->startStream(this, status, headers, length);
}

void HttpServerRequest::abortConnection() {
    if (m_connection) m_connection->abortAll();
}

// --- HttpsServer ---------------------------------------------------------------------------

HttpsServer::HttpsServer(HttpServerLimits limits, QObject* parent) : QObject(parent), m_limits(limits) {
    tuneAllocatorForTransfers();
    m_clock.start();
}

HttpsServer::~HttpsServer() {
    close();
}

void HttpsServer::route(const QByteArray& method, const QByteArray& pattern, Handler handler) {
    m_routes.append({method, splitPath(pattern), std::move(handler)});
}

bool HttpsServer::listen(const QSslConfiguration& tls, const QHostAddress& address, quint16 port) {
    close();
    m_error.clear();
    if (tls.localCertificate().isNull() || tls.privateKey().isNull()) {
        m_error = QStringLiteral("No TLS certificate or key");
        return false;
    }
    m_tls = tls;
    m_listener = new TlsListener(this);
    // Nothing waits in Qt's queue; the kernel's backlog holds what arrives between two turns.
    m_listener->setMaxPendingConnections(INT_MAX);
    m_listener->setListenBacklogSize(kListenBacklog);
    if (!m_listener->listen(address, port)) {
        m_error = m_listener->errorString();
        delete m_listener;
        m_listener = nullptr;
        return false;
    }
    return true;
}

void HttpsServer::close() {
    if (m_listener) {
        m_listener->close();
        m_listener->deleteLater();
        m_listener = nullptr;
    }
    const auto connections = m_connections;
    for (HttpServerConnection* c : connections)
        c->abortAll();
    m_connections.clear();
    // Handshakes under way end with the server.
    const auto sockets = findChildren<QSslSocket*>(Qt::FindDirectChildrenOnly);
    for (QSslSocket* socket : sockets) {
        socket->abort();
        socket->deleteLater();
    }
    m_handshakes.clear();
    m_buckets.clear();
}

bool HttpsServer::isListening() const {
    return m_listener && m_listener->isListening();
}

quint16 HttpsServer::serverPort() const {
    return m_listener ? m_listener->serverPort() : 0;
}

void HttpsServer::incoming(qintptr descriptor) {
    const QHostAddress peer = plainIpv4(peerOfDescriptor(descriptor));
    // Too fast, over its share, or a full budget where nobody holds more: closed before anything
    // wraps it.
    if (peer.isNull() || !takeToken(peer) || m_perAddress.value(peer) >= m_limits.maxConnectionsPerAddress ||
        (m_handshakes.size() >= m_limits.maxHandshakes && !makeHandshakeRoom(peer))) {
        closeDescriptor(descriptor);
        return;
    }
    auto* socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        closeDescriptor(descriptor);
        return;
    }
    ++m_perAddress[peer];
    connect(socket, &QObject::destroyed, this, [this, peer] {
        auto it = m_perAddress.find(peer);
        if (it != m_perAddress.end() && --*it <= 0) m_perAddress.erase(it);
    });
    auto settled = std::make_shared<bool>(false);
    auto settle = [this, socket, settled] {
        if (*settled) return false;
        *settled = true;
        m_handshakes.removeIf([socket](const Handshake& h) { return h.socket == socket; });
        return true;
    };
    auto fail = [socket, settle] {
        if (!settle()) return;
        socket->abort();
        socket->deleteLater();
    };
    m_handshakes.append({socket, peer, m_clock.elapsed(), fail});
    connect(socket, &QSslSocket::encrypted, this, [this, socket, settle] {
        if (settle()) established(socket);
    });
    connect(socket, &QAbstractSocket::errorOccurred, this, fail);
    connect(socket, &QAbstractSocket::disconnected, this, fail);
    QTimer::singleShot(m_limits.handshakeTimeoutMs, socket, fail);
    socket->setSslConfiguration(m_tls);
    // The TLS work, and its state, begins with the client's hello: a connection that never speaks
    // costs only its descriptor.
    auto hello = std::make_shared<QMetaObject::Connection>();
    *hello = connect(socket, &QIODevice::readyRead, this, [socket, hello] {
        QObject::disconnect(*hello);
        socket->startServerEncryption();
    });
}

bool HttpsServer::takeToken(const QHostAddress& peer) {
    const double rate = m_limits.handshakesPerSecond;
    if (rate <= 0) return true;
    const double burst = std::max(1, m_limits.handshakeBurst);
    const qint64 now = m_clock.elapsed();
    // A bucket that has filled up again says nothing a new one would not: forget it.
    const qint64 refillMs = qint64(burst * 1000 / rate) + 1;
    if (now - m_bucketsSweptMs >= std::max<qint64>(refillMs, 1000)) {
        m_bucketsSweptMs = now;
        m_buckets.removeIf([now, refillMs](const auto& it) { return now - it.value().atMs >= refillMs; });
    }
    auto it = m_buckets.find(peer);
    if (it == m_buckets.end()) it = m_buckets.insert(peer, Bucket{burst, now});
    it->tokens = std::min(burst, it->tokens + double(now - it->atMs) * rate / 1000);
    it->atMs = now;
    if (it->tokens < 1) {
        ++m_rateRefusals;
        return false;
    }
    it->tokens -= 1;
    return true;
}

// Ends the oldest handshake of the address that holds the most, if it holds more than `peer`.
bool HttpsServer::makeHandshakeRoom(const QHostAddress& peer) {
    QList<fair_share::Holding<QHostAddress>> holdings;
    holdings.reserve(m_handshakes.size());
    for (const Handshake& h : std::as_const(m_handshakes))
        holdings.append({h.peer, 1, h.sinceMs, true});
    const qsizetype victim = fair_share::pickToDrop(holdings, peer, false);
    if (victim < 0) return false;
    const std::function<void()> fail = m_handshakes.at(victim).fail;
    fail();
    return true;
}

// Closes the oldest connection that may give way, of the address that holds the most if it holds
// more than `peer`, else of `peer` itself.
bool HttpsServer::makeRoom(const QHostAddress& peer) {
    QList<fair_share::Holding<QHostAddress>> holdings;
    holdings.reserve(m_connections.size());
    for (const HttpServerConnection* c : std::as_const(m_connections))
        holdings.append({c->peer(), 1, -c->idleMs(), c->mayGiveWay()});
    const qsizetype victim = fair_share::pickToDrop(holdings, peer, true);
    if (victim < 0) return false;
    m_connections.at(victim)->abortAll();
    return true;
}

void HttpsServer::established(QSslSocket* socket) {
    if (m_connections.size() >= m_limits.maxConnections && !makeRoom(plainIpv4(socket->peerAddress()))) {
        socket->write(serializeResponse(503, "text/plain; charset=utf-8", "Service Unavailable", false));
        socket->disconnectFromHost();
        connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
        QTimer::singleShot(m_limits.lingerMs, socket, [socket] {
            cutConnection(socket);
            socket->deleteLater();
        });
        return;
    }
    auto* connection = new HttpServerConnection(this, socket);
    m_connections.append(connection);
    connection->start();
}

void HttpsServer::dispatch(const HttpServerRequestPtr& request) {
    const QList<QByteArray> segments = splitPath(request->path());
    for (const Route& route : m_routes) {
        if (route.method != request->method() || route.segments.size() != segments.size()) continue;
        QList<QPair<QByteArray, QByteArray>> params;
        bool match = true;
        for (qsizetype i = 0; i < segments.size() && match; ++i) {
            const QByteArray& want = route.segments.at(i);
            if (want.startsWith(':'))
                params.append({want.mid(1), segments.at(i)});
            else
                match = want == segments.at(i);
        }
        if (!match) continue;
        request->m_params = std::move(params);
        route.handler(request);
        return;
    }
    request->respond(404, "text/plain; charset=utf-8", "Route not found");
}

void HttpsServer::forget(HttpServerConnection* connection) {
    m_connections.removeOne(connection);
}

} // namespace lumaro
