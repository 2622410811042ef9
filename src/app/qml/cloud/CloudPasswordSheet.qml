import QtQuick
import QtQuick.Controls
import Lumaro

// The password prompt: a sheet from the bottom edge. Unlock (or Enter) answers the trimmed text
// when there is one; Cancel answers nothing.
Popup {
    id: sheet
    objectName: "passwordSheet"
    signal answered(string password)
    signal cancelled()
    readonly property var theme: AppState.theme

    parent: Overlay.overlay
    modal: true
    dim: true
    width: Math.min(parent ? parent.width : 480, 520)
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height : 0
    padding: 24
    closePolicy: Popup.CloseOnEscape
    onOpened: { field.text = ""; field.revealed = false; field.forceActiveFocus() }
    onClosed: if (!accepted) sheet.cancelled()
    property bool accepted: false
    onAboutToShow: accepted = false

    function unlock() {
        const p = field.text.trim()
        if (p === "") return
        accepted = true
        close()
        answered(p)
    }

    enter: Transition { NumberAnimation { property: "y"; from: sheet.parent ? sheet.parent.height : 0; duration: AppState.reduceMotionOn ? 0 : 220; easing.type: Easing.OutCubic } }
    background: Rectangle {
        color: sheet.theme.dialogBackground
        radius: 20
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 20; color: parent.color }
    }

    contentItem: Column {
        spacing: 14
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: qsTrId("cloudPasswordRequired")
            font.family: DesktopColors.fontDisplay
            font.pixelSize: 18
            font.weight: Font.DemiBold
            color: sheet.theme.displayText
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            text: qsTrId("cloudPasswordProtected")
            font.family: DesktopColors.fontText
            font.pixelSize: 14
            color: sheet.theme.bodyText
        }
        TextField {
            id: field
            objectName: "passwordField"
            property bool revealed: false
            width: parent.width
            echoMode: revealed ? TextInput.Normal : TextInput.Password
            placeholderText: qsTrId("cloudEnterPassword")
            font.family: DesktopColors.fontText
            font.pixelSize: 15
            rightPadding: 44
            onAccepted: sheet.unlock()
            ToolButton {
                objectName: "revealButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                contentItem: Icon { name: field.revealed ? "visibility_off" : "visibility"; size: 20; color: sheet.theme.bodyText }
                background: Item {}
                onClicked: field.revealed = !field.revealed
            }
        }
        Row {
            anchors.right: parent.right
            spacing: 10
            LmDialogButton {
                objectName: "cancelPassword"
                text: qsTrId("cancel")
                onClicked: sheet.close()
            }
            LmDialogButton {
                objectName: "unlockButton"
                kind: "primary"
                iconName: "lock_open"
                text: qsTrId("cloudUnlock")
                onClicked: sheet.unlock()
            }
        }
    }
}
