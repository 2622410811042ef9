#pragma once

#include "core/protocol/local_device.h"
#include "core/send/win_request_notifier.h"
#include "core/send/win_selected_item.h"
#include "core/transfer/incoming_transfer.h"
#include "core/transfer/win_upload_notifier.h"

#include <optional>
#include <QElapsedTimer>
#include <QObject>

namespace lumaro {

// One send from offer to end, whatever window is open or closed: the offer, the upload once the
// peer accepts, cancellation, the result message and the history record, written the moment the
// upload succeeds. Views present the request and upload state it drives; they never decide.
class OutgoingTransfer : public QObject {
    Q_OBJECT
public:
    enum class Phase { ready, offering, uploading, finished };

    static constexpr const char* kFolderSent = "Folder sent successfully.";

    // What travels for a picked selection: a folder's files under their bare names, every file
    // with a path. Without a value, `stopMessage` says why nothing may be sent.
    static std::optional<WinSelectedItem> prepare(const WinSelectedItem& stored, QString* stopMessage);

    // `stored` is the selection as picked (recorded as such), `sending` what prepare() made of it.
    OutgoingTransfer(WinRequestNotifier& request, WinUploadNotifier& upload, LocalDevice peer,
                     WinSelectedItem stored, WinSelectedItem sending, TransferRecorder recorder,
                     QObject* parent = nullptr);

    void start();
    // Withdraws the offer or stops the upload; the session then ends with their message. A
    // cancel that crosses the peer's acceptance still reaches the peer through the upload.
    void cancel();

    Phase phase() const { return m_phase; }
    const LocalDevice& peer() const { return m_peer; }
    const WinSelectedItem& stored() const { return m_stored; }
    const WinSelectedItem& sending() const { return m_sending; }
    bool accepted() const { return m_accepted; }
    bool cancelled() const { return m_cancelled; }
    bool success() const { return m_success; }
    std::optional<QString> message() const { return m_message; }
    QString transferId() const { return m_transferId; }
    // The upload's last report (progress while uploading, totals at the end).
    const WinUploadState& upload() const { return m_lastUpload; }
    qint64 offerMs() const { return m_offerMs; }
    qint64 uploadMs() const { return m_uploadMs; }
    bool recorded() const { return m_recorded; }

Q_SIGNALS:
    void changed();
    // Emitted once, after the last change.
    void finished();

private:
    void onRequest();
    void onUpload();
    void startUpload();
    void finish(const QString& message, bool success);
    void record();

    WinRequestNotifier& m_request;
    WinUploadNotifier& m_uploads;
    LocalDevice m_peer;
    WinSelectedItem m_stored;
    WinSelectedItem m_sending;
    TransferRecorder m_recorder;
    Phase m_phase = Phase::ready;
    bool m_accepted = false;
    bool m_cancelled = false;
    bool m_success = false;
    bool m_recorded = false;
    std::optional<QString> m_message;
    QString m_transferId;
    WinUploadState m_lastUpload;
    QElapsedTimer m_clock;
    qint64 m_offerMs = 0;
    qint64 m_uploadMs = 0;
};

} // namespace lumaro
