import QtQuick
import QtQuick.Layouts
import Lumaro

// The desktop shell: three tabs kept alive side by side above the navigation bar, the
// send flow of the home tab and the receive hook, with their dialogs and overlays.
Item {
    id: shell
    objectName: "shell"
    // The tab the route names until the user picks one; a later navigation names it again.
    property int chosenTab: -1
    readonly property int routeTab: Math.max(0, Math.min(2, AppState.router.current.shellTab))
    readonly property int index: chosenTab >= 0 ? chosenTab : routeTab
    Connections {
        target: AppState.router
        function onCurrentChanged() { shell.chosenTab = -1 }
    }

    Rectangle { anchors.fill: parent; color: DesktopColors.pageBackground }

    // Receiving is off while another program holds the port; stays until it is bound.
    Rectangle {
        id: receiveOff
        objectName: "receiveOffNotice"
        visible: ReceiveAvailability.blocked
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: visible ? noticeRow.implicitHeight + 20 : 0
        color: "#1FF59E0B"
        Rectangle { anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom; height: 1; color: "#55F59E0B" }
        Row {
            id: noticeRow
            anchors.centerIn: parent
            width: Math.min(880, parent.width - 56)
            spacing: 12
            Icon { name: "warning_amber"; size: 20; color: DesktopColors.warning; anchors.verticalCenter: parent.verticalCenter }
            Column {
                width: parent.width - 32
                spacing: 2
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.Wrap
                    objectName: "receiveOffTitle"
                    text: ReceiveAvailability.notice
                    font.family: DesktopColors.fontText
                    font.pixelSize: 13
                    font.weight: Font.Bold
                    color: DesktopColors.textStrong
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.Wrap
                    text: qsTrId("receivingOffRetrying")
                    font.family: DesktopColors.fontText
                    font.pixelSize: 12
                    color: DesktopColors.textSecondary
                }
            }
        }
    }

    StackLayout {
        id: tabs
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: navBand.top
        anchors.top: receiveOff.bottom
        currentIndex: shell.index
        WinLocalScreen {
            id: localTab
            requestPhase: AppState.winRequest.state.phase
            uploadPhase: AppState.winUpload.state.phase
            onSendRequested: sendFlow.start()
            // Nothing decorative moves behind a transfer overlay that fills the window.
            decorActive: !receiveOverlay.coversWindow && !uploadOverlay.coversWindow
        }
        WinHistoryScreen { id: historyTab }
        WinSettingsScreen { id: settingsTab }
    }
    // The glass bar's blur is taken again when what lies under it moves.
    Connections { target: localTab.flickable; function onContentYChanged() { nav.refreshBackdrop() } }
    Connections { target: historyTab.flickable; function onContentYChanged() { nav.refreshBackdrop() } }
    Connections { target: settingsTab.flickable; function onContentYChanged() { nav.refreshBackdrop() } }
    onIndexChanged: nav.refreshBackdrop()
    onWidthChanged: nav.refreshBackdrop()
    onHeightChanged: nav.refreshBackdrop()

    // The bar has a band of its own at the foot of the window: nothing of a tab lies under it.
    Item {
        id: navBand
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: nav.height + 16
        Rectangle { anchors.left: parent.left; anchors.right: parent.right; anchors.top: parent.top; height: 1; color: DesktopColors.border }
    }
    WinGlassNav {
        id: nav
        objectName: "glassNav"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: navBand.verticalCenter
        backdrop: tabs
        backdropFrozen: receiveOverlay.coversWindow || uploadOverlay.coversWindow
        currentIndex: shell.index
        onSelected: (i) => shell.chosenTab = i
    }

    WinSendFlow {
        id: sendFlow
        objectName: "sendFlow"
        view: localTab
        onIdentityChangeConfirmRequested: (name, before, now) => identityDialog.ask(name, before, now)
        onRequestDialogRequested: (peer, selection) => requestDialog.openFor(peer, selection)
        onUploadOverlayRequested: (peer) => uploadOverlay.openFor(peer)
    }
    IdentityChangedDialog {
        id: identityDialog
        onAnswered: (send) => sendFlow.identityChangeAnswered(send)
    }
    WinTransferRequestDialog {
        id: requestDialog
        flow: sendFlow
    }
    WinUploadOverlay {
        id: uploadOverlay
        objectName: "uploadOverlay"
        anchors.fill: parent
        sendFlow: sendFlow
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
        hook: receiveHook
    }
    WinReceiveOverlay {
        id: receiveOverlay
        objectName: "receiveOverlay"
        anchors.fill: parent
        onClosed: receiveHook.receiveOverlayClosed()
    }

    Component.onCompleted: ShellServices.shellCreated()
    Component.onDestruction: ShellServices.shellDisposed()
}
