#pragma once

#include "receive/win_local_server_service.h"

#include <functional>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace lumaro {

class WinReceiveNotifier;
class WinHistoryNotifier;
class WinHideHistoryNotifier;

// Turns an incoming offer into the offer dialog, the receive overlay when accepted, and then the
// result snack, the sounds and the history record. One offer at a time: while busy, a new offer
// opens nothing.
class WinReceiveHook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* view READ view WRITE setView NOTIFY viewChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    struct Deps {
        WinReceiveNotifier* receive = nullptr;
        WinHistoryNotifier* history = nullptr;
        WinHideHistoryNotifier* hideHistory = nullptr;
        std::function<void(bool incoming)> playSound; // incoming cue or completion cue
    };
    explicit WinReceiveHook(QObject* parent = nullptr);
    WinReceiveHook(Deps deps, QObject* parent = nullptr);

    QQuickItem* view() const { return m_view; }
    void setView(QQuickItem* v);
    bool busy() const { return m_busy; }

    Q_INVOKABLE void incomingDialogClosed();
    Q_INVOKABLE void receiveOverlayClosed();

Q_SIGNALS:
    void viewChanged();
    void busyChanged();
    void incomingDialogRequested();
    void receiveOverlayRequested();

private:
    void onStateChanged();
    void finish();
    void setBusy(bool b);

    Deps m_d;
    QPointer<QQuickItem> m_view;
    bool m_busy = false;
    int m_lastPhase = -1;
    enum class Step { Idle, Dialog, Overlay } m_step = Step::Idle;
    WinIncomingTransferRequestPtr m_kept; // the offer read when the overlay opened
    bool m_keptIsFolder = false;
};

} // namespace lumaro
