import QtQuick
import QtQuick.Controls
import Lumaro

// The root view: routed pages over the accent background, in a window whose close button only
// raises the close flow.
ApplicationWindow {
    id: window
    width: 1100
    height: 720
    minimumWidth: 900
    minimumHeight: 600
    title: "Lumaro"
    color: DesktopColors.windowBackground
    visible: false

    readonly property var route: AppState.router.current

    onClosing: (close) => {
        close.accepted = false
        WindowCloseController.onWindowClose()
    }

    Item {
        id: pageHost
        anchors.fill: parent
        LayoutMirroring.enabled: false

        AccentBackground { anchors.fill: parent }

        Loader {
            id: pageLoader
            anchors.fill: parent
            source: window.route.framed ? "pages/DesktopContentWrapper.qml" : window.route.page
        }

        // A click on any empty area ends text entry.
        TapHandler {
            onTapped: pageHost.forceActiveFocus()
        }

        SessionExpiryBanner {}
    }

    WinSnackHost {}
    CloseConfirmDialog { id: closeDialog }
    Connections {
        target: WindowCloseController
        function onConfirmRequested(minimizeToTray) { closeDialog.ask(minimizeToTray) }
    }

    LmSnackBar { id: snack }
    Connections {
        target: AppState
        function onLmSnackBarRequested(message, actionLabel, durationMs) { snack.show(message, actionLabel, durationMs) }
    }
}
