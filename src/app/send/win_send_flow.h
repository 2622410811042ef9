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

// One send from the home tab, presented: the waiting dialog while the session offers, the overlay
// while it uploads, then its result. The view opens the dialog and the overlay when asked and tells
// the flow when each has closed.
class WinSendFlow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* view READ view WRITE setView NOTIFY viewChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
public:
    struct Holders {
        WinRequestNotifier* request = nullptr;
        WinUploadNotifier* upload = nullptr;
        WinSelectionNotifier* selection = nullptr;
        WinSelectedDeviceNotifier* chosen = nullptr;
        WinHistoryNotifier* history = nullptr;
        WinHideHistoryNotifier* hideHistory = nullptr;
        KnownDevices* knownDevices = nullptr;
    };
    // From QML: the holders of the state container.
    explicit WinSendFlow(QObject* parent = nullptr);
    WinSendFlow(Holders holders, QObject* parent = nullptr);

    QQuickItem* view() const { return m_view; }
    void setView(QQuickItem* v);
    bool running() const { return m_running; }

    // Sends the stored selection to the chosen peer.
    Q_INVOKABLE void start();
    // After identityChangeConfirmRequested: true sends to the device as it is now.
    Q_INVOKABLE void identityChangeAnswered(bool send);
    Q_INVOKABLE void requestDialogClosed();
    Q_INVOKABLE void uploadOverlayClosed();

    static constexpr const char* kFolderSent = OutgoingTransfer::kFolderSent;
    OutgoingTransfer* session() const { return m_session.get(); }

Q_SIGNALS:
    void viewChanged();
    void runningChanged();
    // The peer's name is known with another certificate: ask before anything is sent, then call
    // identityChangeAnswered().
    void identityChangeConfirmRequested(const QString& name, const QString& before, const QString& now);
    // Open the waiting dialog for this peer and selection; call requestDialogClosed() when it closes.
    void requestDialogRequested(const QVariant& peer, const QVariant& selection);
    // Open the upload overlay for this peer; call uploadOverlayClosed() when it closes.
    void uploadOverlayRequested(const QVariant& peer);

private:
    bool viewGone() const;
    void finish();
    void info(const QString& message);
    void result(const QString& message, bool success);

    Holders m_h;
    QPointer<QQuickItem> m_view;
    bool m_running = false;
    enum class Step { Idle, Offering, Uploading } m_step = Step::Idle;
    void begin(const LocalDevice& peer, const WinSelectedItem& stored, const WinSelectedItem& sending);

    std::unique_ptr<OutgoingTransfer> m_session;
    struct Pending {
        LocalDevice peer;
        WinSelectedItem stored;
        WinSelectedItem sending;
    };
    std::optional<Pending> m_confirming; // a send waiting for the identity question
};

} // namespace lumaro
