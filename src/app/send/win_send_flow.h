#pragma once

#include "protocol/local_device.h"
#include "send/win_selected_item.h"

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

// One send from the home tab: expand folders, offer, wait in the waiting dialog, upload under the
// overlay, then report and record. The view opens the dialog and the overlay when asked and tells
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
    };
    // From QML: the holders of the state container.
    explicit WinSendFlow(QObject* parent = nullptr);
    WinSendFlow(Holders holders, QObject* parent = nullptr);

    QQuickItem* view() const { return m_view; }
    void setView(QQuickItem* v);
    bool running() const { return m_running; }

    // Sends the stored selection to the chosen peer.
    Q_INVOKABLE void start();
    Q_INVOKABLE void requestDialogClosed();
    Q_INVOKABLE void uploadOverlayClosed();

    static constexpr const char* kFolderSent = "Folder sent successfully.";

Q_SIGNALS:
    void viewChanged();
    void runningChanged();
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
    LocalDevice m_peer;
    WinSelectedItem m_stored;  // the selection as picked
    WinSelectedItem m_sending; // what travels (a folder's files)
};

} // namespace lumaro
