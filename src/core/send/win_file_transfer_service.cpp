/*
 * Uploads files, or one text, to a peer under a transfer id the caller already holds, so no offer
 * or polling happens here. beginRun() stores the peer and the id, which the cancel notice needs,
 * and creates a Run; uploadFiles() or uploadText() fills its items, and startRun() makes it the
 * current one. The Run then sends item after item, each answer starting the next, until end()
 * queues one report and the deletion. The service's m_cancelled flag tells a Run whether a failed
 * request was a cancellation.
 */
#include "core/send/win_file_transfer_service.h"

#include "core/net/cancel_notice.h"
#include "core/net/lan_http_client.h"
#include "core/protocol/routes.h"
#include "core/util/transfer_texts.h"

#include <nlohmann/json.hpp>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>

namespace lumaro {

namespace {

bool answersCancelled(const QByteArray& body) {
    // The last argument turns exceptions off, so a body that is not JSON gives a discarded value
    // and counts as not cancelled. Only a real boolean true counts; the string "true" does not.
    const auto json = nlohmann::json::parse(body.constBegin(), body.constEnd(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) return false;
    const auto it = json.find("cancelled");
    return it != json.end() && it->is_boolean() && it->get<bool>();
}

QString quoted(const QString& name) {
    return QLatin1Char('"') + name + QLatin1Char('"');
}

} // namespace

// One upload: the files (or the text) in order on one pinned client.
class WinFileTransferService::Run : public QObject {
public:
    struct Item {
        QString name;
        QString path; // empty for a text
        qint64 length = 0;
    };

    Run(WinFileTransferService& service, const LocalDevice& peer, QString transferId, OnDone onDone,
        OnError onError, OnProgress onProgress)
        : QObject(&service), m_service(service), m_peer(peer), m_transferId(std::move(transferId)),
          m_onDone(std::move(onDone)), m_onError(std::move(onError)), m_onProgress(std::move(onProgress)) {}

    QList<Item> items;
    QByteArray text; // the body of a text upload
    bool isText = false;
    qint64 totalBytes = 0;

    // The items must be filled in before this call, at least one of them, since sendItem(0) reads
    // the first without a check.
    void start() {
        const auto& t = m_service.m_timings;
        m_client = m_service.makeClient(m_peer, t.connectTimeoutMs, t.idleTimeoutMs);
        // makeClient() makes the service the parent; moving the client under the run lets both be
        // deleted together.
        m_client->setParent(this);
        m_clock.start();
        m_lastReportMs = 0;
        sendItem(0);
    }

    // The forced close of cancel(): the request under way fails and reports the cancellation.
    void abort() {
        if (m_client) m_client->abort();
    }

    // Ends with an error before any connection was made.
    void failEarly(const QString& message) { end(message); }

private:
    void sendItem(int index) {
        if (m_service.m_cancelled) return end(QStringLiteral("Transfer cancelled."));
        m_index = index;
        const Item& item = items[index];
        LanHttpRequest request;
        request.method = "POST";
        request.target = protocol::routes::sendTarget(m_transferId, item.name);
        request.headers.add("Content-Type", isText ? QByteArray("text/plain; charset=utf-8")
                                                   : QByteArray("application/octet-stream"));
        auto progress = [this](qint64 sent, qint64) { onBlock(sent); };
        auto done = [this](const LanHttpResponse& r) { onAnswer(r); };
        if (isText) {
            auto buffer = std::make_unique<QBuffer>();
            // The data must be set before open(), because QBuffer ignores setData() on an open
            // buffer.
            buffer->setData(text);
            buffer->open(QIODevice::ReadOnly);
            m_client->upload(request, std::move(buffer), text.size(), progress, done);
        } else {
            m_client->uploadFile(request, item.path, progress, done);
        }
    }

    void onBlock(qint64 sentOfItem) {
        const qint64 sent = m_base + sentOfItem;
        if (m_clock.elapsed() - m_lastReportMs < m_service.m_timings.progressIntervalMs) return;
        m_lastReportMs = m_clock.elapsed();
        // The cap holds the bar at full if more bytes travel than were measured: 1200 sent of 1000
        // counted would give 1.2 and is reported as 1.0.
        report(totalBytes > 0 ? qMin(1.0, double(sent) / double(totalBytes)) : 0.0, sent);
    }

    void report(double progress, qint64 sent) {
        if (!m_onProgress) return;
        const double seconds = double(m_clock.elapsed()) / 1000.0;
        const double speed = seconds > 0 ? double(sent) / seconds / 1048576.0 : 0.0;
        // A text is shown as item 0 of 1 under a fixed label, not under the file name used in its
        // request.
        m_onProgress({progress, sent, totalBytes, speed, isText ? 0 : m_index, isText ? 1 : int(items.size()),
                      isText ? QStringLiteral("Text message") : items[m_index].name});
    }

    void onAnswer(const LanHttpResponse& response) {
        const Item& item = items[m_index];
        if (!response.ok()) {
            // cancel() has already sent the notice and set the flag before aborting, so this path
            // only reports. Any other failure tells the receiver first, as it would go on waiting
            // for the rest.
            if (m_service.m_cancelled) return end(QStringLiteral("Transfer cancelled."));
            m_service.sendCancelNotice();
            return end(_friendlyError(response.error));
        }
        if (response.status != 200) {
            m_service.sendCancelNotice();
            if (isText) return end(QStringLiteral("Device returned error (%1).").arg(response.status));
            return end(QStringLiteral("Device returned error (%1) for %2.")
                           .arg(response.status)
                           .arg(quoted(item.name)));
        }
        if (answersCancelled(response.body)) return end(QStringLiteral("Cancelled by %1.").arg(m_peer.name));
        m_base += item.length;
        if (m_index + 1 < items.size()) return sendItem(m_index + 1);
        // The last block's report may have been held back by the interval, and a total of 0 never
        // rises above 0.0; this one reports 1.0 in either case.
        report(1.0, totalBytes);
        end(std::nullopt);
    }

    // Closes the client and reports once, on a later turn of the loop.
    void end(std::optional<QString> error) {
        if (m_ended) return;
        m_ended = true;
        if (m_client) {
            // Read while the client is still open, ahead of close().
            m_service.m_lastUploadConnections = m_client->connectionsOpened();
            m_client->close();
        }
        m_service.runEnded(this);
        // Queued, so that the caller's callback never runs inside uploadFiles() or uploadText(),
        // and so that the run is not deleted while its client's callback is on the stack.
        QMetaObject::invokeMethod(
            this,
            [this, error] {
                if (error) {
                    if (m_onError) m_onError(*error);
                } else if (m_onDone) {
                    m_onDone();
                }
                deleteLater();
            },
            Qt::QueuedConnection);
    }

    WinFileTransferService& m_service;
    LocalDevice m_peer;
    QString m_transferId;
    OnDone m_onDone;
    OnError m_onError;
    OnProgress m_onProgress;
    LanHttpClient* m_client = nullptr;
    QElapsedTimer m_clock;
    qint64 m_lastReportMs = 0;
    qint64 m_base = 0; // bytes of the items already delivered
    int m_index = 0;
    bool m_ended = false;
};

WinFileTransferService::WinFileTransferService(WinUploadTimings timings, QObject* parent)
    : QObject(parent), m_timings(timings) {}

WinFileTransferService::~WinFileTransferService() = default;

WinFileTransferService& WinFileTransferService::instance() {
    static WinFileTransferService service;
    return service;
}

LanHttpClient* WinFileTransferService::makeClient(const LocalDevice& peer, int connectTimeoutMs,
                                                  int idleTimeoutMs) {
    auto* client = new LanHttpClient(peer.address, quint16(peer.port), peer.fingerprintText(), this);
    client->setConnectTimeout(connectTimeoutMs);
    client->setIdleTimeout(idleTimeoutMs);
    return client;
}

WinFileTransferService::Run* WinFileTransferService::beginRun(const LocalDevice& peer,
                                                              const QString& transferId, OnDone onDone,
                                                              OnError onError, OnProgress onProgress) {
    // Cleared so that an earlier cancel() does not end the new upload at its first item.
    m_cancelled = false;
    m_peer = peer;
    m_transferId = transferId;
    auto* run =
        new Run(*this, peer, transferId, std::move(onDone), std::move(onError), std::move(onProgress));
    if (peer.fingerprintText().isEmpty()) {
        run->failEarly(QStringLiteral("TLS fingerprint missing. Rediscover the device and try again."));
        // The run has already ended with its error and will delete itself, so the caller gets null
        // and must simply return.
        return nullptr;
    }
    return run;
}

void WinFileTransferService::uploadFiles(const QStringList& names, const QStringList& paths, OnDone onDone,
                                         OnError onError, OnProgress onProgress, const LocalDevice& peer,
                                         const QString& transferId) {
    Run* run = beginRun(peer, transferId, std::move(onDone), std::move(onError), std::move(onProgress));
    if (!run) return;
    if (paths.isEmpty()) return run->failEarly(QStringLiteral("No files to send."));
    // Each file is checked before the first connection, so one bad path ends the upload with
    // nothing sent.
    for (int i = 0; i < paths.size(); ++i) {
        // names may be shorter than paths: with one name and two paths, the second file goes under
        // its own name on disk.
        const QString name = i < names.size() ? names[i] : QFileInfo(paths[i]).fileName();
        const QFileInfo info(paths[i]);
        if (!info.exists())
            return run->failEarly(
                QStringLiteral("File not found: %1. Please re-select files.").arg(quoted(name)));
        // Found unreadable now rather than half-way through the upload.
        QFile probe(paths[i]);
        if (!info.isFile() || !probe.open(QIODevice::ReadOnly))
            return run->failEarly(
                QStringLiteral("Could not read %1. Check file permissions.").arg(quoted(name)));
        run->items.append({name, paths[i], info.size()});
        run->totalBytes += info.size();
    }
    startRun(run);
}

void WinFileTransferService::uploadText(const QString& fileName, OnDone onDone, OnError onError,
                                        OnProgress onProgress, const LocalDevice& peer, const QString& text,
                                        const QString& transferId) {
    Run* run = beginRun(peer, transferId, std::move(onDone), std::move(onError), std::move(onProgress));
    if (!run) return;
    run->isText = true;
    run->text = text.toUtf8();
    // Counted in UTF-8 bytes, not characters, to match what is sent: "é" is one character but 2
    // bytes.
    run->totalBytes = run->text.size();
    run->items.append({fileName, QString(), run->totalBytes});
    startRun(run);
}

void WinFileTransferService::startRun(Run* run) {
    if (m_run) m_run->abort(); // one upload at a time: a new one replaces the old
    m_run = run;
    run->start();
}

void WinFileTransferService::runEnded(Run* run) {
    // An aborted run may end after its successor was stored; the comparison keeps it from clearing
    // the new one.
    if (m_run == run) m_run = nullptr;
}

void WinFileTransferService::cancel() {
    // Set before the abort, so that the failing request is reported as cancelled and not as a lost
    // connection. m_run is cleared before abort() as well, and the local pointer keeps the run
    // within reach.
    m_cancelled = true;
    sendCancelNotice();
    if (Run* run = m_run) {
        m_run = nullptr;
        run->abort();
    }
}

void WinFileTransferService::sendCancelNotice() {
    // Before the first upload there is no peer and nothing is sent. The counter rises only when
    // the notice reports true.
    if (m_peer &&
        cancel_notice::send(m_peer->address, quint16(m_peer->port), m_peer->fingerprintText(), m_transferId,
                            m_timings.cancelConnectTimeoutMs, m_timings.cancelTimeoutMs, this))
        ++m_cancelNotices;
}

QString WinFileTransferService::_friendlyError(const QString& error) {
    auto any = [lower = error.toLower()](std::initializer_list<const char*> words) {
        return transfer_texts::containsAnyOf(lower, words);
    };
    // The first match wins, so the order matters: "TLS handshake timed out" is reported as a
    // timeout, because those words are tested before the TLS ones. The words must be lower case,
    // like the text they are compared with.
    if (any({"file not found", "no such file"}))
        return QStringLiteral("File not found. Please choose the files again.");
    if (any({"connection refused", "connection reset", "broken pipe"}))
        return QStringLiteral("Could not send files. Check both devices are still connected.");
    if (any({"timeout", "timed out"})) return QStringLiteral("Transfer timed out. Check Wi-Fi connection.");
    if (any({"handshake", "certificate", "tls"}))
        return QStringLiteral("Secure connection failed. Rediscover the device and try again.");
    if (any({"no route", "unreachable"})) return QStringLiteral("Network unreachable. Check Wi-Fi.");
    return QStringLiteral("Could not send files. Check both devices are still connected.");
}

} // namespace lumaro
