#pragma once

#include "core/net/http_message.h"

#include <functional>
#include <memory>
#include <optional>
#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslConfiguration>

class QSslSocket;

namespace lumaro {

class HttpServerConnection;
class TlsListener;

// What a process that may hold `descriptors` open can serve: established connections and TLS
// handshakes under way. A few descriptors stay for files, discovery and the event loop.
struct ConnectionBudgets {
    int connections;
    int handshakes;
};
ConnectionBudgets connectionBudgets(int descriptors);
// The budgets for this process's current descriptor limit.
ConnectionBudgets currentConnectionBudgets();

// Limits that keep a hostile or broken peer from holding memory or connections for ever. The
// deadlines count from a fixed start, so a peer cannot stretch them by trickling bytes.
//
// The server-wide budgets never turn away a newcomer while another address holds more than its
// own: when one is full, the address that holds the most gives up its oldest connection that is
// not serving a request (or its oldest handshake). A connection whose body a handler streams (an
// upload the user accepted) never gives way.
struct HttpServerLimits {
    int idleTimeoutMs = 200 * 1000;     // a connection without traffic for this long is dropped
    quint32 maxHeaderBytes = 16 * 1024; // request line plus header fields; larger → 431
    // Established connections, over all peers. When nobody may give way: 503.
    int maxConnections = currentConnectionBudgets().connections;
    // Connections (in handshake or established) from one peer address; more are closed at once,
    // so one host cannot take the room of all others.
    int maxConnectionsPerAddress = 16;
    // TLS handshakes under way at once, over all peers; a socket that never starts TLS counts too.
    int maxHandshakes = currentConnectionBudgets().handshakes;
    // New connections from one address, as a token bucket: each takes a token, tokens come back
    // at this rate up to the burst. Beyond it the connection is closed right after the accept,
    // before any TLS work: a handshake costs about 3 ms of the event loop (RSA-2048), so a host
    // opening connections as fast as it can (3,000-9,000 a second measured) would otherwise take
    // all of it; held to this rate it costs 20-40 % of a core, in proportion (bench/crowd.sh).
    double handshakesPerSecond = 20;
    int handshakeBurst = 20;
    int handshakeTimeoutMs = 10 * 1000; // from the TCP accept to the end of the handshake
    int headerTimeoutMs =
        10 * 1000; // from a request's first byte (or the connection's start) to its end of head
    int collectTimeoutMs = 30 * 1000; // for a body read whole (an offer), from its head to its end
    int lingerMs = 2000;              // after an early answer, input is drained this long before closing
};

// One request on a server connection. Handlers receive it at the end of its head, decide what
// to do with the body (stream it, collect it, or answer at once) and answer exactly once.
class HttpServerRequest {
public:
    const HttpRequestHead& head() const { return m_head; }
    QByteArray method() const { return m_head.method; }
    QByteArray path() const { return m_head.path(); }
    // The path segment captured by ":name" in the route pattern, still percent-encoded.
    QByteArray pathParam(QByteArrayView name) const;
    QHostAddress peerAddress() const { return m_peer; }
    // Fingerprint of the certificate the client presented in this connection's handshake, ""
    // when it presented none. Unlike a fingerprint written in a request, this one is proven: the
    // client holds the certificate's key.
    QString peerFingerprint() const { return m_peerFingerprint; }
    // The address of ours that the peer connected to.
    QHostAddress localAddress() const { return m_local; }
    std::optional<quint64> contentLength() const { return m_head.contentLength; }
    QByteArray header(QByteArrayView name) const { return m_head.headers.value(name); }

    using ChunkHandler = std::function<void(const char* data, qsizetype len)>;
    // Streams the body: onChunk for each piece as it arrives (the view lives only during the
    // call), then onEnd. Answering inside onChunk stops the delivery; the rest of the body is
    // drained or the connection closed after the answer.
    void streamBody(ChunkHandler onChunk, std::function<void()> onEnd);
    // Collects a body of at most maxBytes; a longer one ends early with tooLarge set.
    void readBody(qint64 maxBytes, std::function<void(const QByteArray& body, bool tooLarge)> onDone);
    // Called once when the connection fails before this request was answered.
    void setAbortHandler(std::function<void()> onAbort);

    // Sends the answer (once; later calls are ignored). The body goes out with Content-Length.
    void respond(int status, const QByteArray& contentType, const QByteArray& body);
    // The same with further header fields (Content-Length and Connection are the server's).
    void respond(int status, const HttpHeaders& headers, const QByteArray& body);

    // Pulls up to `max` bytes of a streamed answer into `data`: the count, 0 at the end, or -1
    // when the source failed (the connection is then cut, so the client sees a short body).
    using BodySource = std::function<qint64(char* data, qint64 max)>;
    // Answers with a body pulled from `source` as the client takes it, so a slow client holds
    // only a socket's buffer of it. With a length the body must be exactly that long; without one
    // it goes out chunked. `onFinished` is called once: true when the whole body was written,
    // false when the connection failed or was cut first.
    void respondStream(int status, const HttpHeaders& headers, std::optional<quint64> length,
                       BodySource source, std::function<void(bool complete)> onFinished);
    // Cuts this request's connection at once (an answer being streamed ends short).
    void abortConnection();
    bool isResponded() const { return m_responded; }
    bool isAborted() const { return m_aborted; }

private:
    friend class HttpServerConnection;
    friend class HttpsServer;
    enum class BodyMode { Undecided, Stream, Collect };

    QPointer<HttpServerConnection> m_connection;
    HttpRequestHead m_head;
    QHostAddress m_peer;
    QString m_peerFingerprint;
    QHostAddress m_local;
    QList<QPair<QByteArray, QByteArray>> m_params;
    BodyMode m_mode = BodyMode::Undecided;
    ChunkHandler m_onChunk;
    std::function<void()> m_onEnd;
    std::function<void(const QByteArray&, bool)> m_onCollected;
    std::function<void()> m_onAbort;
    BodySource m_source;
    std::function<void(bool)> m_onStreamFinished;
    QByteArray m_collected;
    qint64 m_collectLimit = 0;
    bool m_responded = false;
    bool m_aborted = false;
    bool m_bodyEnded = false;
};

using HttpServerRequestPtr = std::shared_ptr<HttpServerRequest>;

// HTTPS/1.1 server on QSslServer: exact path routing with ":name" parameters, bodies streamed to
// handlers chunk by chunk, keep-alive, idle time-out, 100-continue. Every request gets an answer
// unless its connection fails: unknown routes get 404 "Route not found", malformed requests 400,
// oversized heads 431, connections beyond the limit 503.
class HttpsServer : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(const HttpServerRequestPtr&)>;

    explicit HttpsServer(HttpServerLimits limits = {}, QObject* parent = nullptr);
    ~HttpsServer() override;

    // `pattern` is an absolute path whose segments are literal or ":name" (one whole segment).
    void route(const QByteArray& method, const QByteArray& pattern, Handler handler);

    // Starts listening with this TLS identity; false (with errorString) when it has no
    // certificate or key, or the port cannot be bound.
    bool listen(const QSslConfiguration& tls, const QHostAddress& address, quint16 port);
    // Stops listening and cuts every open connection; unanswered requests see their abort handler.
    void close();
    bool isListening() const;
    quint16 serverPort() const;
    QString errorString() const { return m_error; }

    const HttpServerLimits& limits() const { return m_limits; }
    int connectionCount() const { return int(m_connections.size()); }
    // Handshakes under way (diagnostics and tests).
    int handshakeCount() const { return int(m_handshakes.size()); }
    // Request heads parsed since construction (diagnostics and tests).
    quint64 requestsSeen() const { return m_requestsSeen; }
    // Connections closed at the accept for coming too fast from their address (diagnostics).
    quint64 rateRefusals() const { return m_rateRefusals; }

private:
    friend class HttpServerConnection;
    friend class TlsListener;
    struct Route {
        QByteArray method;
        QList<QByteArray> segments;
        Handler handler;
    };

    struct Handshake {
        QSslSocket* socket;
        QHostAddress peer;
        qint64 sinceMs;
        std::function<void()> fail;
    };
    struct Bucket {
        double tokens;
        qint64 atMs;
    };

    void incoming(qintptr descriptor);
    bool takeToken(const QHostAddress& peer);
    bool makeHandshakeRoom(const QHostAddress& peer);
    void established(QSslSocket* socket);
    bool makeRoom(const QHostAddress& peer);
    void dispatch(const HttpServerRequestPtr& request);
    void forget(HttpServerConnection* connection);

    HttpServerLimits m_limits;
    QList<Route> m_routes;
    QSslConfiguration m_tls;
    TlsListener* m_listener = nullptr;
    QList<HttpServerConnection*> m_connections;
    QHash<QHostAddress, int> m_perAddress; // sockets alive per peer, from accept to deletion
    QList<Handshake> m_handshakes;         // oldest first
    QHash<QHostAddress, Bucket> m_buckets;
    QElapsedTimer m_clock;
    qint64 m_bucketsSweptMs = 0;
    QString m_error;
    quint64 m_requestsSeen = 0;
    quint64 m_rateRefusals = 0;
};

} // namespace lumaro
