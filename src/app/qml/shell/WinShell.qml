import QtQuick
import QtQuick.Layouts
import Lumaro

// The desktop shell: three tabs kept alive side by side under the floating navigation bar, the
// send flow of the home tab and the receive hook, with their dialogs and overlays.
Item {
    id: shell
    property int index: Math.max(0, Math.min(2, AppState.router.current.shellTab))

    Rectangle { anchors.fill: parent; color: DesktopColors.pageBackground }

    StackLayout {
        id: tabs
        anchors.fill: parent
        currentIndex: shell.index
        WinLocalScreen {
            id: localTab
            requestPhase: AppState.winRequest.state.phase
            uploadPhase: AppState.winUpload.state.phase
            onSendRequested: sendFlow.start()
        }
        WinHistoryScreen {}
        WinSettingsScreen {}
    }

    WinGlassNav {
        id: nav
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        backdrop: tabs
        currentIndex: shell.index
        onSelected: (i) => shell.index = i
    }

    WinSendFlow {
        id: sendFlow
        view: localTab
        onRequestDialogRequested: (peer, selection) => requestDialog.openFor(peer, selection)
        onUploadOverlayRequested: (peer) => uploadOverlay.openFor(peer)
    }
    WinTransferRequestDialog {
        id: requestDialog
        onClosed: sendFlow.requestDialogClosed()
    }
    WinUploadOverlay {
        id: uploadOverlay
        anchors.fill: parent
        onClosed: sendFlow.uploadOverlayClosed()
    }

    WinReceiveHook {
        id: receiveHook
        view: shell
        onIncomingDialogRequested: incomingDialog.openNow()
        onReceiveOverlayRequested: receiveOverlay.openNow()
    }
    WinIncomingTransferDialog {
        id: incomingDialog
        onClosed: receiveHook.incomingDialogClosed()
    }
    WinReceiveOverlay {
        id: receiveOverlay
        anchors.fill: parent
        onClosed: receiveHook.receiveOverlayClosed()
    }

    Component.onCompleted: ShellServices.shellCreated()
    Component.onDestruction: ShellServices.shellDisposed()
}
