import QtQuick
import QtQuick.Controls
import Lumaro

// The one frame of the window's dialogs: centred over the window on a dimmed backdrop, a card
// with a hairline edge. Escape or a press beside it closes it, unless the dialog says otherwise.
Popup {
    id: frame
    // How wide the dialog would like to be; a small window gives it less.
    property real preferredWidth: 440
    // The card's object name, for tests that look for one dialog's card.
    property string cardName: "card"
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(preferredWidth, parent ? parent.width - 48 : preferredWidth)
    modal: true
    dim: true
    focus: true
    padding: 24
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    Overlay.modal: Rectangle { color: DesktopColors.backdrop }
    background: Rectangle {
        objectName: frame.cardName
        radius: 16
        color: DesktopColors.card
        border.width: 1
        border.color: DesktopColors.border
    }
}
