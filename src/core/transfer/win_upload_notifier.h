#pragma once

#include "core/protocol/local_device.h"
#include "core/send/win_file_transfer_service.h"
#include "core/send/win_selected_item.h"
#include "core/transfer/transfer_stage.h"

#include <functional>
#include <optional>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace lumaro {

// The upload in progress, replaced whole on every report.
struct WinUploadState {
    Q_GADGET
    Q_PROPERTY(Phase phase MEMBER phase)
    Q_PROPERTY(double progress MEMBER progress)
    Q_PROPERTY(qint64 bytesSent MEMBER bytesSent)
    Q_PROPERTY(qint64 totalBytes MEMBER totalBytes)
    Q_PROPERTY(double speedMBps MEMBER speedMBps)
    Q_PROPERTY(int currentFileIndex MEMBER currentFileIndex)
    Q_PROPERTY(int fileCount MEMBER fileCount)
    Q_PROPERTY(QString currentFileName MEMBER currentFileName)
    Q_PROPERTY(bool success MEMBER success)
    Q_PROPERTY(QString message READ messageText)
    Q_PROPERTY(bool hasMessage READ hasMessage)
    Q_PROPERTY(QStringList fileNames MEMBER fileNames)
    Q_PROPERTY(QList<qint64> fileSizes MEMBER fileSizes)
    Q_PROPERTY(QString percentText READ percentText)
    Q_PROPERTY(QString remainingText READ remainingText)
    Q_PROPERTY(bool isUploading READ isUploading)
    Q_PROPERTY(bool isDone READ isDone)
    Q_PROPERTY(int overlayStage READ overlayStage)
public:
    enum class Phase { idle, uploading, done };
    Q_ENUM(Phase)

    Phase phase = Phase::idle;
    double progress = 0.0;
    qint64 bytesSent = 0;
    qint64 totalBytes = 0;
    double speedMBps = 0.0;
    int currentFileIndex = 0;
    int fileCount = 1;
    QString currentFileName;
    bool success = false;
    std::optional<QString> message;
    QStringList fileNames;
    QList<qint64> fileSizes;

    QString messageText() const { return message.value_or(QString()); }
    bool isUploading() const { return phase == Phase::uploading; }
    bool isDone() const { return phase == Phase::done; }
    int overlayStage() const {
        return int(isDone()        ? TransferStage::done
                   : isUploading() ? TransferStage::active
                                   : TransferStage::waiting);
    }
    bool hasMessage() const { return message.has_value(); }
    QString percentText() const;
    // "~42s left" or "~2m 05s left" while the speed is known and bytes remain, else "".
    QString remainingText() const;
    static QString remainingText(qint64 bytesSent, qint64 totalBytes, double speedMBps);

    bool operator==(const WinUploadState&) const = default;
};

using WinUploadPhase = WinUploadState::Phase;

// What a sent file looks like in the completion list, by its extension.
struct WinFileVisual {
    QString icon; // image, video, audio, pdf, archive, text, file
    quint32 color = 0;
};

// Turns the upload service's reports into observable state for the upload overlay and the send
// flow. stateChanged is emitted synchronously after each replacement.
class WinUploadNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(lumaro::WinUploadState state READ state NOTIFY stateChanged)
public:
    explicit WinUploadNotifier(WinFileTransferService& service, QObject* parent = nullptr);

    const WinUploadState& state() const { return m_state; }

    // The files as picked: each sent under its name from its path; sizes are the picked ones.
    void startUpload(const LocalDevice& peer, const QList<PickedFile>& files, const QString& transferId);
    void startTextUpload(const LocalDevice& peer, const QString& name, const QString& text,
                         const QString& transferId);
    Q_INVOKABLE void cancelUpload();
    Q_INVOKABLE void reset();

    static WinFileVisual fileVisual(const QString& fileName);
    Q_INVOKABLE static QString fileIcon(const QString& fileName) { return fileVisual(fileName).icon; }

Q_SIGNALS:
    void stateChanged();

private:
    void _set(WinUploadState next);
    std::function<void(const WinUploadState&)> _sinkFor(quint64 run);

    WinFileTransferService& m_service;
    WinUploadState m_state;
    quint64 m_run = 0;
};

} // namespace lumaro

Q_DECLARE_METATYPE(lumaro::WinUploadState)
