#pragma once

#include "core/protocol/local_device.h"
#include "core/send/win_selected_item.h"
#include "core/transfer/outgoing_transfer.h"

#include <memory>
#include <optional>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace lumaro {

class WinRequestNotifier;
class WinUploadNotifier;
class WinSelectionNotifier;
class WinSelectedDeviceNotifier;
class WinHistoryNotifier;
class WinHideHistoryNotifier;
class TrustedNames;

// One send from the home tab, presented. The session decides every step; the flow follows its
// stage and asks the view to open or dismiss the waiting dialog and the upload overlay. What a view
// hears first never changes the outcome: the view only reports when the user has closed the
// summary, and the result is shown once both the session has ended and the overlay is gone.
class WinSendFlow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* view READ view WRITE setView NOTIFY viewChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    Q_PROPERTY(int stage READ stage NOTIFY stageChanged)
    Q_PROPERTY(bool offering READ offering NOTIFY stageChanged)
    Q_PROPERTY(bool uploading READ uploading NOTIFY stageChanged)
    // The session's last upload report (a WinUploadState) and its overlay stage (TransferStage).
    Q_PROPERTY(QVariant upload READ upload NOTIFY uploadChanged)
    Q_PROPERTY(int uploadStage READ uploadStage NOTIFY uploadChanged)
    Q_PROPERTY(bool uploadSuccess READ uploadSuccess NOTIFY uploadChanged)
public:
    enum class Stage { idle = 0, confirming = 1, offering = 2, uploading = 3 };
    Q_ENUM(Stage)

    struct Holders {
        WinRequestNotifier* request = nullptr;
        WinUploadNotifier* upload = nullptr;
        WinSelectionNotifier* selection = nullptr;
        WinSelectedDeviceNotifier* chosen = nullptr;
        WinHistoryNotifier* history = nullptr;
        WinHideHistoryNotifier* hideHistory = nullptr;
        KnownDevices* knownDevices = nullptr;
        TrustedNames* trustedNames = nullptr;
    };
    // From QML: the holders of the state container.
    explicit WinSendFlow(QObject* parent = nullptr);
    WinSendFlow(Holders holders, QObject* parent = nullptr);

    QQuickItem* view() const { return m_view; }
    void setView(QQuickItem* v);
    bool running() const { return m_stage != Stage::idle; }
    int stage() const { return int(m_stage); }
    bool offering() const { return m_stage == Stage::offering; }
    bool uploading() const { return m_stage == Stage::uploading; }
    QVariant upload() const;
    int uploadStage() const;
    bool uploadSuccess() const;

    // Sends the stored selection to the chosen peer.
    Q_INVOKABLE void start();
    // After identityChangeConfirmRequested: true sends to the device as it is now.
    Q_INVOKABLE void identityChangeAnswered(bool send);
    // Cancel in the waiting dialog or the upload overlay.
    Q_INVOKABLE void cancel();
    // The upload overlay has gone (its summary closed, or it closed on a failed end).
    Q_INVOKABLE void uploadOverlayClosed();

    static constexpr const char* kFolderSent = OutgoingTransfer::kFolderSent;
    OutgoingTransfer* session() const { return m_session.get(); }

Q_SIGNALS:
    void viewChanged();
    void runningChanged();
    void stageChanged();
    void uploadChanged();
    // The peer's name stands for another certificate (a past transfer's, or the one it was added
    // by address with): ask before anything is sent, then call identityChangeAnswered().
    void identityChangeConfirmRequested(const QString& name, const QString& before, const QString& now);
    // Open the waiting dialog for this peer and selection.
    void requestDialogRequested(const QVariant& peer, const QVariant& selection);
    // The offer is decided: the waiting dialog goes.
    void requestDialogDismissed();
    // Open the upload overlay for this peer; call uploadOverlayClosed() when it has gone.
    void uploadOverlayRequested(const QVariant& peer);

private:
    bool viewGone() const;
    void setStage(Stage s);
    void begin(const LocalDevice& peer, const WinSelectedItem& stored, const WinSelectedItem& sending);
    void onSessionChanged();
    void conclude();
    void finish();
    void info(const QString& message);
    void result(const QString& message, bool success);

    Holders m_h;
    QPointer<QQuickItem> m_view;
    Stage m_stage = Stage::idle;
    bool m_overlayOpen = false;
    std::unique_ptr<OutgoingTransfer> m_session;
    struct Pending {
        LocalDevice peer;
        WinSelectedItem stored;
        WinSelectedItem sending;
    };
    std::optional<Pending> m_confirming; // a send waiting for the identity question
};

} // namespace lumaro
