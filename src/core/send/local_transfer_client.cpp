/*
 * Offers a list of files to one peer, waits for its decision and uploads the files one after
 * another; several sends can run side by side. sendFiles() creates a Send, registers it in m_sends
 * and starts it on a later turn of the event loop. From there each answer drives the next step:
 * the offer, polls while the decision is pending, then one upload per file, until end()
 * unregisters the send and queues its single report. Stopping works through two tokens, the send's
 * own and the caller's, read before each request and at each uploaded block.
 */
#include "core/send/local_transfer_client.h"

#include "core/discovery/local_discovery_service.h"
#include "core/identity/tls_cert_service.h"
#include "core/net/cancel_notice.h"
#include "core/net/lan_http_client.h"
#include "core/protocol/mime_types.h"
#include "core/protocol/offer_body.h"
#include "core/protocol/peer_answers.h"
#include "core/protocol/routes.h"
#include "core/util/log_categories.h"

#include <cmath>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTimer>

namespace lumaro {

namespace {

constexpr qint64 kMaxAnswerBytes = 1024 * 1024; // offer, poll and upload answers are small

// A name not yet offered in this send: a receiver keeps one file per name and answers a repeated
// one as a duplicate, so a folder holding two files of the same name would otherwise lose the
// second one while the send reports success.
QString distinctName(const QString& name, QSet<QString>& taken) {
    QString candidate = name;
    // Only the last dot splits the name, and a leading one does not count: "a.tar.gz" becomes
    // "a.tar (2).gz", while ".profile" becomes ".profile (2)".
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot > 0 ? name.left(dot) : name;
    const QString extension = dot > 0 ? name.mid(dot) : QString();
    for (int n = 2; taken.contains(candidate); ++n)
        candidate = QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(extension);
    // The chosen name is taken as well, so a later file really called "a (2).txt" cannot collide
    // with a renamed "a.txt"; it becomes "a (2) (2).txt".
    taken.insert(candidate);
    return candidate;
}

} // namespace

// One send: the offer, the polls and the uploads, on one pinned client of its own.
class LocalTransferClient::Send : public QObject {
public:
    Send(LocalTransferClient& owner, const LocalDevice& peer, QStringList paths, int senderColor,
         QString senderName, OnComplete onComplete, OnError onError, OnProgress onProgress,
         SendOptions options)
        : QObject(&owner), m_owner(owner), m_peer(peer), m_paths(std::move(paths)),
          m_senderColor(senderColor), m_senderName(std::move(senderName)),
          m_onComplete(std::move(onComplete)), m_onError(std::move(onError)),
          m_onProgress(std::move(onProgress)), m_options(std::move(options)) {}

    const TransferCancelTokenPtr token = std::make_shared<TransferCancelToken>();
    // A null token must match nothing: a send without a caller's token holds null in
    // m_options.cancelToken and would otherwise be taken for the one meant.
    bool hasToken(const TransferCancelTokenPtr& t) const {
        return t && (t == token || t == m_options.cancelToken);
    }
    QString address() const { return m_peer.address; }
    QString transferId() const { return m_transferId; }

    void start() {
        if (cancelled()) return end(QStringLiteral("Transfer cancelled"));
        if (m_peer.fingerprintText().isEmpty())
            return end(QStringLiteral("Cannot connect to %1: TLS fingerprint unknown. Ensure both devices "
                                      "have discovered each other before sending.")
                           .arg(m_peer.name));
        const LocalTransferTimings& t = m_owner.m_timings;
        m_client = new LanHttpClient(m_peer.address, quint16(m_peer.port), m_peer.fingerprintText(), this);
        m_client->setConnectTimeout(t.connectTimeoutMs);
        m_client->setIdleTimeout(t.idleTimeoutMs);
        m_client->setMaxResponseBytes(kMaxAnswerBytes);

        QSet<QString> taken;
        // One unreadable path ends the whole send before the receiver hears of it. m_records gets
        // one entry per path in the same order, which lets sendFile() use one index for both
        // lists.
        for (const QString& path : std::as_const(m_paths)) {
            QString error;
            auto record = fileRecord(path, &error);
            if (!record) return end(error);
            record->name = distinctName(record->name, taken);
            m_records.append(*record);
        }
        const QString own = m_owner.m_ownFingerprint ? m_owner.m_ownFingerprint() : QString();
        LanHttpRequest request;
        request.method = "POST";
        request.target = protocol::routes::kRequest;
        request.headers.add("Content-Type", "application/json");
        request.body = writeOfferBody(m_senderName, m_senderColor, own, m_records, m_options.transferKind,
                                      m_options.folderName);
        request.keepAlive = false;
        request.timeoutMs = t.offerTimeoutMs;
        m_client->send(request, [this](const LanHttpResponse& r) { onOfferAnswer(r); });
    }

    // From the owner: stop now, and tell the receiver when asked to.
    void stop(bool notify) {
        // The token is set before the abort, so that failed() finds it and reports a cancellation
        // instead of a network error. Between two polls there is no request to abort; the next
        // poll() sees the token.
        token->cancel();
        if (notify) notifyReceiver();
        if (m_client) m_client->abort();
    }

private:
    bool cancelled() const {
        return token->isCancelled() || (m_options.cancelToken && m_options.cancelToken->isCancelled());
    }

    // Pending starts the polling, accepted goes straight to the upload, and neither of them means
    // declined. The body's form is checked before the status, so an error answer that is not a
    // JSON object reads as invalid, without its number.
    void onOfferAnswer(const LanHttpResponse& response) {
        if (!response.ok()) return failed(response.error);
        const peer_answers::OfferAnswer answer = peer_answers::readOfferAnswer(response.body);
        if (!answer.isObject) return end(QStringLiteral("Invalid response from receiver"));
        if (response.status != 200)
            return end(QStringLiteral("Receiver returned error (%1)").arg(response.status));
        m_transferId = answer.transferId;
        if (m_transferId.isEmpty()) return end(QStringLiteral("Invalid response from receiver"));
        if (answer.pending) {
            if (m_options.onWaitingForAcceptance) m_options.onWaitingForAcceptance();
            if (m_ended) return;
            m_sinceAnswer.start();
            return poll();
        }
        if (answer.accepted) return upload();
        end(QStringLiteral("Transfer declined by %1").arg(m_peer.name));
    }

    void poll() {
        // The deadline is checked before a request, not during one: a poll sent just before it may
        // still bring an acceptance, up to pollTimeoutMs later.
        if (m_sinceAnswer.elapsed() >= m_owner.m_timings.decisionDeadlineMs) {
            // The receiver's dialog would otherwise stay open for an offer nobody waits for.
            notifyReceiver();
            return end(QStringLiteral("%1 did not respond in time").arg(m_peer.name));
        }
        if (cancelled()) {
            notifyReceiver();
            return end(QStringLiteral("Transfer cancelled"));
        }
        LanHttpRequest request;
        request.method = "GET";
        request.target = protocol::routes::resultTarget(m_transferId);
        request.timeoutMs = m_owner.m_timings.pollTimeoutMs;
        m_client->send(request, [this](const LanHttpResponse& r) { onPollAnswer(r); });
    }

    void onPollAnswer(const LanHttpResponse& response) {
        // A failed poll is asked again until the decision deadline, as the desktop sender asks:
        // a receiver out of reach for a moment may still answer, and the deadline bounds the wait.
        if (response.ok() && response.status == 404)
            return end(QStringLiteral("Transfer session expired or receiver restarted"));
        if (response.ok()) {
            switch (peer_answers::readDecision(response.body)) {
            case peer_answers::Decision::accepted:
                return upload();
            case peer_answers::Decision::declined:
                return end(QStringLiteral("Transfer declined by %1").arg(m_peer.name));
            case peer_answers::Decision::pending:
                break;
            }
        }
        // Reached by a pending decision and by a failed request, also one that stop() aborted,
        // whose cancellation the next poll() then reports. The wait starts after the answer, so
        // two polls never overlap. With this as its context the timer is dropped when the send is
        // deleted.
        QTimer::singleShot(m_owner.m_timings.pollIntervalMs, this, [this] {
            if (!m_ended) poll();
        });
    }

    void upload() {
        // From now on failed() tells the receiver. The clock also starts here, so the time spent
        // waiting for the decision does not lower the reported speed.
        m_uploading = true;
        m_total = totalSizeOf(m_records);
        m_sent = 0;
        m_clock.start();
        m_lastReportMs = 0;
        sendFile(0);
    }

    void sendFile(int index) {
        if (cancelled()) {
            notifyReceiver();
            return end(QStringLiteral("Transfer cancelled"));
        }
        m_index = index;
        const TransferFileInfo& record = m_records[index];
        const QString& path = m_paths[index];
        // Exactly the offered bytes: the receiver takes no more, and fewer would leave it waiting.
        auto file = std::make_unique<QFile>(path);
        if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            return refused(QStringLiteral("Cannot read %1: %2").arg(record.name, file->errorString()));
        // A file that grew can still be sent, one that shrank cannot: with 1000 bytes offered, a
        // file of now 1200 sends 1000, while one of 900 ends the transfer.
        if (file->size() < record.size)
            return refused(QStringLiteral("%1 became shorter since it was offered").arg(record.name));
        LanHttpRequest request;
        request.method = "POST";
        request.target = protocol::routes::sendTarget(m_transferId, record.name);
        request.headers.add("Content-Type", "application/octet-stream");
        // m_sent is exact between files, so it serves as the base for this one. With files of 100
        // and 50 bytes, a block count of 20 in the second gives 100 + 20 = 120 of 150, a progress
        // of 0.8.
        m_fileBase = m_sent;
        m_client->upload(
            request, std::move(file), record.size, [this](qint64 sent, qint64) { onBlock(sent); },
            [this](const LanHttpResponse& r) { onFileAnswer(r); });
    }

    void onBlock(qint64 sentOfFile) {
        // The caller's token is read at every block, not only between files: a large file stops
        // at once, and the receiver is told.
        if (cancelled()) return stop(true);
        m_sent = m_fileBase + sentOfFile;
        const qint64 now = m_clock.elapsed();
        // With an interval of 200 ms, a block at 150 ms is silent, one at 210 ms reports, and the
        // next report comes at 410 ms at the earliest.
        if (now - m_lastReportMs < m_owner.m_timings.progressIntervalMs) return;
        m_lastReportMs = now;
        report(m_index);
    }

    void report(int fileIndex) {
        if (!m_onProgress) return;
        // Speed is the average over the whole upload: 50 of 200 MB after 10 s give a progress of
        // 0.25, 5 MB/s and 150 / 5 = 30 seconds left. The tests below avoid dividing by zero in
        // the first millisecond and when all files are empty.
        const double seconds = double(m_clock.elapsed()) / 1000.0;
        const double bytesPerSecond = seconds > 0 ? double(m_sent) / seconds : 0.0;
        const double progress = m_total > 0 ? double(m_sent) / double(m_total) : 0.0;
        const int remaining =
            bytesPerSecond > 0 ? int(std::lround(double(m_total - m_sent) / bytesPerSecond)) : 0;
        m_onProgress(progress, bytesPerSecond / 1048576.0, remaining, fileIndex, int(m_records.size()));
    }

    void onFileAnswer(const LanHttpResponse& response) {
        if (!response.ok()) return failed(response.error);
        if (response.status < 200 || response.status > 299)
            return refused(QStringLiteral("Transfer stopped: %1")
                               .arg(_extractErrorReason(response.body, response.status)));
        if (peer_answers::readUploadCancelled(response.body))
            return end(QStringLiteral("Cancelled by %1").arg(m_peer.name));
        m_sent = m_fileBase + m_records[m_index].size;
        report(m_index + 1);
        if (m_ended) return;
        if (m_index + 1 < m_records.size()) return sendFile(m_index + 1);
        end(std::nullopt);
    }

    // A request failed without an answer.
    void failed(const QString& error) {
        if (cancelled()) return end(QStringLiteral("Transfer cancelled"));
        if (m_uploading) notifyReceiver();
        end(error);
    }

    // The upload cannot go on: the receiver would otherwise keep the transfer open for nothing.
    void refused(const QString& message) {
        notifyReceiver();
        end(message);
    }

    void notifyReceiver() {
        // Several ends of a send come here, for example stop() and then poll(); the flag keeps it
        // to one notice. Without an id there is no transfer to name to the receiver.
        if (m_noticeSent || m_transferId.isEmpty() || m_peer.address.isEmpty()) return;
        m_noticeSent = true;
        m_owner._sendCancelNotification(m_peer.address, m_peer.port, m_transferId, m_peer.fingerprintText());
    }

    // Unregisters and reports once, on a later turn of the loop.
    void end(std::optional<QString> error) {
        // More than one path can lead here for the same send, and only the first counts. The flag
        // is set before close(), so anything that closing sets off finds the send ended.
        if (m_ended) return;
        m_ended = true;
        if (m_client) m_client->close();
        m_owner.unregister(this);
        // Queued because a callback of the client may still be on the stack here; deleting the
        // send at once would destroy the client, its child, under its own call.
        QMetaObject::invokeMethod(
            this,
            [this, error] {
                if (error) {
                    qCDebug(lcSend) << "send to" << m_peer.address << "ended:" << *error;
                    if (m_onError) m_onError(*error);
                } else if (m_onComplete) {
                    m_onComplete(m_transferId);
                }
                deleteLater();
            },
            Qt::QueuedConnection);
    }

    LocalTransferClient& m_owner;
    LocalDevice m_peer;
    QStringList m_paths;
    int m_senderColor;
    QString m_senderName;
    OnComplete m_onComplete;
    OnError m_onError;
    OnProgress m_onProgress;
    SendOptions m_options;
    LanHttpClient* m_client = nullptr;
    QList<TransferFileInfo> m_records;
    QString m_transferId;
    QElapsedTimer m_sinceAnswer;
    QElapsedTimer m_clock;
    qint64 m_lastReportMs = 0;
    qint64 m_total = 0;
    qint64 m_sent = 0;
    qint64 m_fileBase = 0; // bytes of the files already delivered
    int m_index = 0;
    bool m_uploading = false;
    bool m_noticeSent = false;
    bool m_ended = false;
};

LocalTransferClient::LocalTransferClient(std::function<QString()> ownFingerprint, PeerLookup peerAt,
                                         LocalTransferTimings timings, QObject* parent)
    : QObject(parent), m_ownFingerprint(std::move(ownFingerprint)), m_peerAt(std::move(peerAt)),
      m_timings(timings) {}

// Sends left over are children, deleted by the QObject base after m_sends is gone, so a destructor
// of Send must not reach for that list. A report still queued is dropped with them.
LocalTransferClient::~LocalTransferClient() = default;

LocalTransferClient& LocalTransferClient::instance() {
    static auto* client = new LocalTransferClient(
        [] { return TlsCertService::instance().fingerprint(); },
        [](const QString& address) { return LocalDiscoveryService::instance().table().atAddress(address); });
    return *client;
}

std::optional<TransferFileInfo> LocalTransferClient::fileRecord(const QString& path, QString* error) {
    // Follows symbolic links: a link is offered under its own name with the size of its target,
    // and a dangling one counts as not existing.
    const QFileInfo info(path);
    auto fail = [&](const QString& why) -> std::optional<TransferFileInfo> {
        if (error) *error = QStringLiteral("Cannot read %1: %2").arg(info.fileName(), why);
        return std::nullopt;
    };
    if (!info.exists()) return fail(QStringLiteral("no such file"));
    if (!info.isFile()) return fail(QStringLiteral("not a regular file"));
    QFile probe(path);
    if (!probe.open(QIODevice::ReadOnly)) return fail(probe.errorString());
    const QString name = info.fileName();
    return TransferFileInfo{name, info.size(), mimeTypeForFileName(name, MimeFlavour::Mobile)};
}

TransferCancelTokenPtr LocalTransferClient::sendFiles(const QStringList& filePaths, int senderColor,
                                                      const QString& senderName, OnComplete onComplete,
                                                      OnError onError, OnProgress onProgress,
                                                      const LocalDevice& peer, SendOptions options) {
    auto* send = new Send(*this, peer, filePaths, senderColor, senderName, std::move(onComplete),
                          std::move(onError), std::move(onProgress), std::move(options));
    // Registered before it starts, so that a cancel() in this same turn already finds it.
    m_sends.append(send);
    // Queued, so that even an immediate failure is reported after the caller has its token.
    QMetaObject::invokeMethod(
        send, [send] { send->start(); }, Qt::QueuedConnection);
    return send->token;
}

void LocalTransferClient::unregister(Send* send) {
    m_sends.removeOne(send);
}

void LocalTransferClient::cancel() {
    // A copy, because stopping a send may end it and so change m_sends during the loop. The
    // pointers stay valid, as an ended send is deleted only on a later turn.
    const QList<Send*> sends = m_sends;
    for (Send* send : sends)
        send->stop(true);
}

void LocalTransferClient::cancelSend(const TransferCancelTokenPtr& token) {
    // Goes through all sends, so several started with the same caller's token stop together.
    // stop() sets each send's own token and leaves the caller's as it is.
    const QList<Send*> sends = m_sends;
    for (Send* send : sends)
        if (send->hasToken(token)) send->stop(true);
}

void LocalTransferClient::cancelDevice(const QString& address) {
    const QList<Send*> sends = m_sends;
    for (Send* send : sends)
        if (send->address() == address) send->stop(false);
}

std::optional<QString> LocalTransferClient::activeTransferIdForDevice(const QString& address) const {
    // Searched in starting order; a send whose offer is still unanswered has no id and is passed
    // over for a later one.
    for (const Send* send : m_sends)
        if (send->address() == address && !send->transferId().isEmpty()) return send->transferId();
    return std::nullopt;
}

QString LocalTransferClient::_extractErrorReason(const QByteArray& body, int status) {
    return peer_answers::readErrorReason(body, status);
}

void LocalTransferClient::_sendCancelNotification(const QString& address, int port, const QString& transferId,
                                                  const QString& knownFingerprint) {
    QString fingerprint;
    if (m_peerAt)
        if (const auto peer = m_peerAt(address)) fingerprint = peer->fingerprintText();
    // Discovery may have stopped or forgotten the peer meanwhile: the send's own pin still
    // reaches the same device.
    if (fingerprint.isEmpty()) fingerprint = knownFingerprint;
    // Connecting may not take longer than the whole notice: with the defaults, min(8000, 5000)
    // gives 5000 ms. The notice is handed this client and not the Send, which may be deleted
    // before the notice is through.
    if (cancel_notice::send(address, quint16(port), fingerprint, transferId,
                            qMin(m_timings.connectTimeoutMs, m_timings.cancelTimeoutMs),
                            m_timings.cancelTimeoutMs, this))
        ++m_cancelNotices;
}

} // namespace lumaro
