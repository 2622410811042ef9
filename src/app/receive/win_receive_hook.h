#pragma once

#include "core/receive/win_local_server_service.h"
#include "core/transfer/incoming_transfer.h"

#include <functional>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace lumaro {

class WinReceiveNotifier;

// Presents the transfer session of an incoming offer: its cues as sounds, the offer dialog, the
// receive overlay when accepted, then the result snack. The session itself decides, times out and
// records; the hook follows its phase and dismisses the dialog when the offer leaves "pending",
// so nothing depends on which of them hears a change first. One offer at a time: while busy, a
// new offer opens nothing.
class WinReceiveHook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* view READ view WRITE setView NOTIFY viewChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    struct Deps {
        WinReceiveNotifier* receive = nullptr;
        std::function<void(bool incoming)> playSound; // incoming cue or completion cue
    };
    explicit WinReceiveHook(QObject* parent = nullptr);
    WinReceiveHook(Deps deps, QObject* parent = nullptr);

    QQuickItem* view() const { return m_view; }
    void setView(QQuickItem* v);
    bool busy() const { return m_busy; }

    // The receive overlay has gone (its summary closed, or it closed on a failed end).
    Q_INVOKABLE void receiveOverlayClosed();

Q_SIGNALS:
    void viewChanged();
    void busyChanged();
    void incomingDialogRequested();
    // The offer was answered (or ran out): the dialog goes.
    void incomingDialogDismissed();
    void receiveOverlayRequested();

private:
    void onStateChanged();
    void onCue(TransferCue cue);
    void finish();
    void setBusy(bool b);

    Deps m_d;
    QPointer<QQuickItem> m_view;
    bool m_busy = false;
    int m_lastPhase = -1;
    enum class Step { Idle, Dialog, Overlay } m_step = Step::Idle;
    bool m_completeCue = false; // asked for by the session, played once the summary is closed
};

} // namespace lumaro
