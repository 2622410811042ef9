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
    // Right-to-left languages read the whole window mirrored: pages and the overlay layer, where
    // dialogs and popups live, both hang from the window's content item.
    LayoutMirroring.enabled: DesktopColors.rightToLeft
    LayoutMirroring.childrenInherit: true

    readonly property var route: AppState.router.current

    onClosing: (close) => {
        close.accepted = false
        WindowCloseController.onWindowClose()
    }

    Item {
        id: pageHost
        anchors.fill: parent
        // The receive banners float at the top and the foot of the window; the page gives them
        // their room rather than lying under them.
        readonly property real topReserve: offerBanner.visible ? offerBanner.y + offerBanner.height + 8 : 0
        readonly property real bottomReserve: progressBanner.visible ? height - progressBanner.y + 8 : 0

        // The shell paints its own fixed page over the whole window: nothing of this shows there.
        AccentBackground { anchors.fill: parent; visible: window.route.view !== "shell" }

        // A new page slides in from the reading end; tabs of the shell are one page and do not.
        Loader {
            id: pageLoader
            objectName: "pageLoader"
            y: pageHost.topReserve
            width: parent.width
            height: parent.height - pageHost.topReserve - pageHost.bottomReserve
            source: window.route.framed ? "pages/DesktopContentWrapper.qml" : window.route.page
            property bool firstPage: true
            onLoaded: {
                if (firstPage || AppState.reduceMotionOn) {
                    firstPage = false
                    return
                }
                slideIn.restart()
            }
            transform: Translate { id: pageShift }
            ParallelAnimation {
                id: slideIn
                NumberAnimation { target: pageShift; property: "x"; from: pageHost.width * (DesktopColors.rightToLeft ? -0.3 : 0.3); to: 0; duration: 350; easing.type: Easing.OutCubic }
                NumberAnimation { target: pageLoader; property: "opacity"; from: 0; to: 1; duration: 250; easing.type: Easing.OutCubic }
            }
        }

        // A click on any empty area ends text entry.
        TapHandler {
            onTapped: pageHost.forceActiveFocus()
        }

        SessionExpiryBanner {}

        // A minimised multi-peer send, above every page.
        SendProgressPill {}

        // The mobile-flavour stack's offers and receive, above every page: local mode keeps
        // receiving while a send it pushed covers it.
        IncomingTransferBanner { id: offerBanner }
        OfferPreviewSheet {}
        ReceiveProgressBanner { id: progressBanner }
    }

    // Coming back to the application ends text entry on the page too. Only a text field loses
    // its focus: an open dialog or a summary keeps the keys meant for it.
    Connections {
        target: Qt.application
        function onStateChanged() {
            if (Qt.application.state !== Qt.ApplicationActive) return
            const focused = window.activeFocusItem
            if (!focused || focused.cursorPosition === undefined) return
            for (let item = focused; item; item = item.parent)
                if (item === pageHost) {
                    pageHost.forceActiveFocus()
                    return
                }
        }
    }

    WinSnackHost {}
    CloseConfirmDialog { id: closeDialog }
    Connections {
        target: WindowCloseController
        function onConfirmRequested(minimizeToTray) { closeDialog.ask(minimizeToTray) }
    }

    // The cloud screens' messages go to the same snack as every other screen's.
    Connections {
        target: AppState
        function onLmSnackBarRequested(message, actionLabel, durationMs) {
            WinSnack.show(pageHost, message, durationMs > 0 ? durationMs : 4000, { icon: "info_outline" })
        }
    }
}
