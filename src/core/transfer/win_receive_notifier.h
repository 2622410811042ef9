#pragma once

#include "core/receive/win_local_server_service.h"
#include "core/transfer/incoming_transfer.h"
#include "core/transfer/transfer_stage.h"

#include <optional>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QVariantList>

namespace lumaro {

// The receive as the offer dialog and the receive overlay see it; replaced whole on every change.
struct WinReceiveState {
    Q_GADGET
    Q_PROPERTY(Phase phase MEMBER phase)
    Q_PROPERTY(bool hasRequest READ hasRequest)
    Q_PROPERTY(QString transferId READ transferId)
    Q_PROPERTY(QString senderName READ senderName)
    Q_PROPERTY(int senderColor READ senderColor)
    Q_PROPERTY(QString senderAddress READ senderAddress)
    Q_PROPERTY(QVariantList files READ fileList)
    Q_PROPERTY(qint64 offerSize READ offerSize)
    Q_PROPERTY(double progress MEMBER progress)
    Q_PROPERTY(qint64 bytesReceived MEMBER bytesReceived)
    Q_PROPERTY(qint64 totalBytes MEMBER totalBytes)
    Q_PROPERTY(double speed MEMBER speed)
    Q_PROPERTY(int fileIndex MEMBER fileIndex)
    Q_PROPERTY(int totalFiles MEMBER totalFiles)
    Q_PROPERTY(QString fileName MEMBER fileName)
    Q_PROPERTY(bool success MEMBER success)
    Q_PROPERTY(QString message READ messageText)
    Q_PROPERTY(bool hasMessage READ hasMessage)
    Q_PROPERTY(QString savedPath READ savedPathText)
    Q_PROPERTY(bool isFolder MEMBER isFolder)
    Q_PROPERTY(qint64 elapsedMs MEMBER elapsedMs)
    Q_PROPERTY(int secondsLeft MEMBER secondsLeft)
    Q_PROPERTY(double answerFraction READ answerFraction)
    Q_PROPERTY(QStringList savedPaths MEMBER savedPaths)
    // Named tests of the phase, so that views never compare numbers.
    Q_PROPERTY(QString senderFingerprint READ senderFingerprint)
    // The sender's name is known with another certificate than the one its offer declares.
    Q_PROPERTY(bool identityChanged READ identityChanged)
    Q_PROPERTY(QString previousFingerprint MEMBER previousFingerprint)
    Q_PROPERTY(bool isPending READ isPending)
    Q_PROPERTY(bool isReceiving READ isReceiving)
    Q_PROPERTY(bool isDone READ isDone)
    Q_PROPERTY(int overlayStage READ overlayStage)
public:
    enum class Phase { idle, pendingRequest, receiving, done };
    Q_ENUM(Phase)

    Phase phase = Phase::idle;
    WinIncomingTransferRequestPtr request; // the offer being handled, or none
    double progress = 0.0;
    qint64 bytesReceived = 0;
    qint64 totalBytes = 0;
    double speed = 0.0; // MB/s, average since acceptance
    int fileIndex = 0;
    int totalFiles = 1;
    QString fileName;
    bool success = false;
    std::optional<QString> message;
    std::optional<QString> savedPath;
    bool isFolder = false;
    qint64 elapsedMs = 0;        // from acceptance to completion
    int secondsLeft = 0;         // of the answer deadline, while the offer waits
    int answerSeconds = 0;       // the whole deadline
    QStringList savedPaths;      // every stored file, after a completion
    QString previousFingerprint; // see identityChanged

    bool hasRequest() const { return request != nullptr; }
    QString transferId() const { return request ? request->transferId : QString(); }
    QString senderName() const { return request ? request->senderName : QString(); }
    int senderColor() const { return request ? request->senderColor : 0; }
    QString senderAddress() const { return request ? request->senderAddress : QString(); }
    // The offered entries as {name, size, type} maps.
    QVariantList fileList() const;
    qint64 offerSize() const { return request ? request->totalSize() : 0; }
    QString messageText() const { return message.value_or(QString()); }
    bool hasMessage() const { return message.has_value(); }
    QString savedPathText() const { return savedPath.value_or(QString()); }
    // What the offering connection proved, never what the offer declares; "—" when it proved none.
    QString senderFingerprint() const {
        const QString proven = request ? request->provenFingerprint : QString();
        return proven.isEmpty() ? QStringLiteral("—") : proven;
    }
    bool identityChanged() const { return !previousFingerprint.isEmpty(); }
    bool isPending() const { return phase == Phase::pendingRequest; }
    bool isReceiving() const { return phase == Phase::receiving; }
    bool isDone() const { return phase == Phase::done; }
    int overlayStage() const {
        return int(isDone()        ? TransferStage::done
                   : isReceiving() ? TransferStage::active
                                   : TransferStage::waiting);
    }
    double answerFraction() const { return answerSeconds > 0 ? double(secondsLeft) / answerSeconds : 0.0; }

    bool operator==(const WinReceiveState&) const = default;
};

using WinReceivePhase = WinReceiveState::Phase;

// The receiving side as the screens see it: one receive state made from the transfer session of
// the offer being handled (the session owns the deadline, the answer, the progress, the result
// and the history record). One offer is handled at a time; others stay undecided in the server
// until their senders give up. stateChanged is emitted synchronously after each replacement; the
// server's events already arrive on later turns of the loop.
class WinReceiveNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(lumaro::WinReceiveState state READ state NOTIFY stateChanged)
public:
    explicit WinReceiveNotifier(WinLocalServerService& server, QObject* parent = nullptr);
    ~WinReceiveNotifier() override;

    const WinReceiveState& state() const { return m_state; }

    // Where a stop reaches the sender (53318; tests use their own port), and the answer deadline.
    void setRemoteCancelPort(quint16 port) { m_sessionOptions.remoteCancelPort = port; }
    quint16 remoteCancelPort() const { return m_sessionOptions.remoteCancelPort; }
    void setRemoteCancelConnectTimeout(int ms) { m_sessionOptions.remoteCancelConnectTimeoutMs = ms; }
    void setSessionOptions(const IncomingTransfer::Options& options) { m_sessionOptions = options; }
    // Where completed receives are recorded (none: nothing is).
    void setRecorder(TransferRecorder recorder) { m_recorder = recorder; }
    // The session of the offer being handled, or none.
    IncomingTransfer* session() const { return m_session.get(); }

    Q_INVOKABLE void accept();
    Q_INVOKABLE void decline();
    Q_INVOKABLE void reset();
    // The overlay's "Stop it": decline, then tell the sender when its address is known.
    Q_INVOKABLE void stopTransfer();
    // Stops listening to the server; every later event is ignored.
    void dispose();

    void _onRequest(const WinIncomingTransferRequestPtr& request);
    void _onProgress(const ReceiveProgress& progress);
    void _onComplete(const TransferCompleteEvent& event);
    void _onCancelled(const TransferCancelledEvent& event);
    void _onRemoteCancel(const QString& transferId);

    // Texts of the offer dialog and the receive overlay.
    Q_INVOKABLE static QString sizeText(qint64 bytes);
    // "2m 5s", "59s", or "—" when speed, remaining bytes or total is not above 0.
    Q_INVOKABLE static QString timeLeftText(qint64 totalBytes, qint64 bytesReceived, double speedMBps);
    Q_INVOKABLE static QString durationText(qint64 milliseconds);
    Q_INVOKABLE static QString percentText(double progress);
    // "12.3 MB/s", or "—" while 0.
    Q_INVOKABLE static QString speedText(double speedMBps);
    // Icon name and colour of an offered entry by its MIME type.
    Q_INVOKABLE static QString entryIcon(const QString& mimeType);
    Q_INVOKABLE static quint32 entryColor(const QString& mimeType);

    static constexpr const char* kDeclined = IncomingTransfer::kDeclined;
    static constexpr const char* kCancelledBySender = IncomingTransfer::kCancelledBySender;
    static constexpr const char* kTooLarge = IncomingTransfer::kTooLarge;
    static constexpr const char* kStalled = IncomingTransfer::kStalled;

Q_SIGNALS:
    void stateChanged();
    // The session asks for a sound: the incoming one when an offer is shown, the completion one.
    void cueRequested(lumaro::TransferCue cue);

private:
    void _follow();
    void _set(WinReceiveState next);
    void _showWaitingOffer();

    WinLocalServerService& m_server;
    WinReceiveState m_state;
    std::unique_ptr<IncomingTransfer> m_session;
    IncomingTransfer::Options m_sessionOptions;
    TransferRecorder m_recorder;
    bool m_disposed = false;
};

} // namespace lumaro

Q_DECLARE_METATYPE(lumaro::WinReceiveState)
