#pragma once

#include "core/net/http_message.h"
#include "core/net/idle_watch.h"

#include <functional>
#include <memory>
#include <QByteArray>
#include <QIODevice>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <vector>

namespace lumaro {

class HttpParser;
class PinnedSslSocket;

// A request to a peer. The client adds Host, Content-Length and (unless kept alive) "Connection:
// close" itself.
struct LanHttpRequest {
    QByteArray method = "GET";
    QByteArray target;              // absolute path (and query), already percent-encoded
    HttpHeaders headers;            // further fields, e.g. Content-Type
    QByteArray body;                // small bodies only; files go through upload()
    bool keepAlive = true;          // false: ask the peer to close after answering
    bool sendContentLength = false; // send "Content-Length: 0" even for an empty body
    int timeoutMs = 0;              // limit for the whole exchange, connecting included; 0 = none
};

// The outcome of one request: an answer (status > 0, `error` empty) or a failure (`error` set,
// status 0). Failure texts carry the words callers map to user messages: "Connection refused",
// "timed out", "TLS handshake failed" / "certificate", "Connection reset", "unreachable",
// "Network error", "Request aborted".
struct LanHttpResponse {
    int status = 0;
    HttpHeaders headers;
    QByteArray body;
    QString error;

    bool ok() const { return error.isEmpty(); }
};

// HTTP/1.1 client for one peer over TLS, pinned to the peer's certificate fingerprint: no request
// byte leaves before the certificate matched. One request at a time; the connection is kept for
// the next request while both sides allow it. Every operation ends by calling its completion
// exactly once, never synchronously from inside the call, and never throws. The client may be
// deleted from inside a completion or progress callback; deleting it drops the request in flight
// without calling its completion.
class LanHttpClient : public QObject {
    Q_OBJECT
public:
    using Completion = std::function<void(const LanHttpResponse&)>;
    // Body bytes handed to the connection so far, and the declared length.
    using Progress = std::function<void(qint64 sent, qint64 total)>;

    static constexpr int kDefaultConnectTimeoutMs = 8000;
    static constexpr int kDefaultIdleTimeoutMs = 200 * 1000;
    static constexpr qint64 kDefaultMaxResponseBytes = 16 * 1024 * 1024;
    static constexpr qint64 kUploadBlockBytes = 65536; // read from the source at most this at once
    static constexpr qint64 kSocketPieceBytes = 16384; // TLS writes of this size stay fast

    LanHttpClient(QString host, quint16 port, QString fingerprint, QObject* parent = nullptr);
    ~LanHttpClient() override;

    void setConnectTimeout(int ms) { m_connectTimeoutMs = ms; }
    // No byte in either direction for this long ends the request in flight.
    void setIdleTimeout(int ms) { m_idleTimeoutMs = ms; }
    void setMaxResponseBytes(qint64 bytes) { m_maxResponseBytes = bytes; }

    // Sends a request whose body (if any) is in memory.
    void send(const LanHttpRequest& request, Completion done);
    // Sends a request whose body of `length` bytes is read from `source` in blocks of at most
    // 64 KiB and written as the connection drains, so memory stays flat. Content-Length is
    // `length`. The client owns `source` from here on.
    void upload(const LanHttpRequest& request, std::unique_ptr<QIODevice> source, qint64 length,
                Progress progress, Completion done);
    // The same with the content of a file; fails with "File not found: …" when it is missing.
    void uploadFile(const LanHttpRequest& request, const QString& filePath, Progress progress,
                    Completion done);

    // Ends the request in flight at once ("Request aborted") and drops the connection.
    void abort();
    // Drops the kept connection; a request in flight is aborted.
    void close() { abort(); }

    bool isBusy() const { return m_busy; }
    QString host() const { return m_host; }
    quint16 port() const { return m_port; }
    QString fingerprint() const { return m_fingerprint; }
    // TLS connections opened so far (keep-alive shows as fewer connections than requests).
    int connectionsOpened() const { return m_connectionsOpened; }

private:
    struct Exchange;

    void begin(std::unique_ptr<Exchange> exchange);
    void openConnection();
    void onTrusted();
    void writeRequest();
    void pumpUpload();
    void onReadyRead();
    void onSocketFailure();
    void onConnectTimeout();
    void onIdleTimeout();
    void onDeadline();
    void fail(const QString& error);
    void finish(LanHttpResponse response);
    void dropSocket();
    void touch();
    QString describeSocketError() const;
    qint64 pendingWrites() const;

    QString m_host;
    quint16 m_port;
    QString m_fingerprint;
    int m_connectTimeoutMs = kDefaultConnectTimeoutMs;
    int m_idleTimeoutMs = kDefaultIdleTimeoutMs;
    qint64 m_maxResponseBytes = kDefaultMaxResponseBytes;

    PinnedSslSocket* m_socket = nullptr;
    bool m_socketTrusted = false;
    bool m_tcpConnected = false;
    std::unique_ptr<Exchange> m_exchange;
    std::unique_ptr<HttpParser> m_parser;
    QByteArray m_in;          // response bytes not yet parsed
    QByteArray m_bodyScratch; // response body so far
    std::vector<char> m_block;
    QTimer m_connectTimer;
    IdleWatch m_idle;
    QTimer m_deadline;
    bool m_busy = false;
    quint64 m_generation = 0;
    int m_connectionsOpened = 0;
};

} // namespace lumaro
