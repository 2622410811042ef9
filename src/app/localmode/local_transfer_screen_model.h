#pragma once

#include "app/localmode/local_send_deps.h"
#include "app/platform/wake_lock.h"
#include "core/protocol/local_device.h"
#include "core/send/local_transfer_client.h"
#include "core/transfer/multi_send_session.h"

#include <memory>
#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <QVariantMap>

namespace lumaro {

// The one-peer transfer screen: lists a folder, asks before a large transfer, offers, counts down
// while the peer decides, shows the progress of the upload and hands the result to the
// completion screen. The view binds to its properties and calls its slots.
class LocalTransferScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Phase phase READ phase NOTIFY changed)
    Q_PROPERTY(QString phaseName READ phaseName NOTIFY changed)
    Q_PROPERTY(double countdownFraction READ countdownFraction NOTIFY changed)
    Q_PROPERTY(QString peerName READ peerName NOTIFY changed)
    Q_PROPERTY(int peerColor READ peerColor NOTIFY changed)
    Q_PROPERTY(QString myName READ myName NOTIFY changed)
    Q_PROPERTY(int myColor READ myColor NOTIFY changed)
    Q_PROPERTY(int countdown READ countdown NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(double speed READ speed NOTIFY changed)
    Q_PROPERTY(int remainingSeconds READ remainingSeconds NOTIFY changed)
    Q_PROPERTY(int fileIndex READ fileIndex NOTIFY changed)
    Q_PROPERTY(int fileCount READ fileCount NOTIFY changed)
    Q_PROPERTY(QString currentFileName READ currentFileName NOTIFY changed)
    Q_PROPERTY(qint64 currentFileSize READ currentFileSize NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
    Q_PROPERTY(QString errorKey READ errorKey NOTIFY changed)
    Q_PROPERTY(QString titleKey READ titleKey NOTIFY changed)
    Q_PROPERTY(QString bottomKey READ bottomKey NOTIFY changed)
    Q_PROPERTY(bool cancelQuestionShown READ cancelQuestionShown NOTIFY changed)
    Q_PROPERTY(bool canLeave READ canLeave NOTIFY changed)
public:
    enum class Phase { preparing, waiting, sending, done, error };
    Q_ENUM(Phase)

    explicit LocalTransferScreenModel(QObject* parent = nullptr);
    LocalTransferScreenModel(LocalSendDeps deps, LocalSendTimings timings, QObject* parent = nullptr);
    ~LocalTransferScreenModel() override;

    Phase phase() const { return m_phase; }
    // "preparing", "waiting", "sending", "done" or "error" (the view's names of the phases).
    QString phaseName() const;
    double countdownFraction() const {
        return m_timings.countdownFrom > 0 ? qBound(0.0, double(m_countdown) / m_timings.countdownFrom, 1.0)
                                           : 0.0;
    }
    QString peerName() const { return m_peer.name; }
    int peerColor() const { return m_peer.colorIndex; }
    QString myName() const { return m_myName; }
    int myColor() const { return m_myColor; }
    int countdown() const { return m_countdown; }
    double progress() const { return m_progress; }
    double speed() const { return m_speed; }
    int remainingSeconds() const { return m_remaining; }
    int fileIndex() const { return m_fileIndex; }
    int fileCount() const { return int(m_paths.size()); }
    QString currentFileName() const;
    qint64 currentFileSize() const { return m_currentSize; } // -1 until known
    QString errorMessage() const { return m_error; }
    QString errorKey() const;
    QString titleKey() const;
    QString bottomKey() const;
    bool cancelQuestionShown() const { return m_question; }
    bool canLeave() const { return m_phase == Phase::done || m_phase == Phase::error; }
    QStringList filePaths() const { return m_paths; }

    // The route's arguments ("device", "filePaths", "folderPath", "myName", "myColor"); the
    // screen starts its work a moment later.
    Q_INVOKABLE void open(const QVariantMap& extra);
    // The answer to largeTransferQuestion.
    Q_INVOKABLE void answerLargeTransfer(bool proceed);
    // "Done", "Go Back" or "Cancel Transfer"; the header's back control does the same.
    Q_INVOKABLE void bottomAction();
    // The back key or gesture: true when the model took it (it opens the cancel question).
    Q_INVOKABLE bool interceptBack();
    Q_INVOKABLE void confirmCancel();
    Q_INVOKABLE void keepGoing();

    // The send's reports, as the client delivers them (tests feed them directly).
    void onWaiting();
    void onProgress(double progress, double speed, int remaining, int fileIndex);
    void onError(const QString& message);
    void onComplete();

Q_SIGNALS:
    void changed();
    // The view shows the large-transfer dialog and calls answerLargeTransfer.
    void largeTransferQuestion(const QString& title, const QString& message, const QString& detail,
                               const QString& cancelLabel, const QString& confirmLabel);

private:
    void prepare();
    void startSend();
    void fail(const QString& storedMessage);
    void stopClocks();
    void stopSend();
    qint64 totalBytesOnDisk() const;

    LocalSendDeps m_deps;
    LocalSendTimings m_timings;
    bool m_opened = false;
    LocalDevice m_peer;
    bool m_hasPeer = false;
    QStringList m_paths;
    QString m_folderPath;
    QString m_myName;
    int m_myColor = 0;
    Phase m_phase = Phase::preparing;
    int m_countdown = 0;
    QTimer m_countdownTimer;
    QElapsedTimer m_stopwatch;
    qint64 m_elapsedMs = -1;
    QElapsedTimer m_lastShown;
    double m_progress = 0;
    double m_speed = 0;
    int m_remaining = 0;
    int m_fileIndex = 0;
    int m_sizeIndex = -1;
    qint64 m_currentSize = -1;
    QString m_error;
    bool m_question = false;
    // The send itself, to this one peer: it records its history when it ends, as every send does.
    std::unique_ptr<MultiSendSession> m_session;
    std::function<void(bool)> m_largeAnswer;
    WakeLockHold m_wake;
};

} // namespace lumaro
