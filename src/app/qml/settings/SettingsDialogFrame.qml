import QtQuick
import QtQuick.Controls
import Lumaro

// The settings tab's modal dialog: centred over the window on a dimmed backdrop.
Popup {
    id: dialog
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    dim: true
    padding: 24
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    Overlay.modal: Rectangle { color: DesktopColors.backdrop }
    background: Rectangle {
        radius: 16
        color: DesktopColors.card
        border.width: 1
        border.color: DesktopColors.border
    }
}
