import QtQuick
import QtQuick.Controls
import Lumaro

// The password prompt, in the window's dialog frame. Unlock (or Enter) answers the trimmed text
// when there is one; Cancel answers nothing.
LmDialogFrame {
    id: sheet
    objectName: "passwordSheet"
    signal answered(string password)
    signal cancelled()
    readonly property var theme: AppState.theme

    preferredWidth: 460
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


    contentItem: Column {
        spacing: 14
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: qsTrId("cloudPasswordRequired")
            font.family: DesktopColors.fontDisplay
            font.pixelSize: 18
            font.weight: Font.DemiBold
            color: DesktopColors.textStrong
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            text: qsTrId("cloudPasswordProtected")
            font.family: DesktopColors.fontText
            font.pixelSize: 14
            color: DesktopColors.textSecondary
        }
        LmTextField {
            id: field
            objectName: "passwordField"
            property bool revealed: false
            width: parent.width
            echoMode: revealed ? TextInput.Normal : TextInput.Password
            placeholderText: qsTrId("cloudEnterPassword")
            rightPadding: LayoutMirroring.enabled ? 14 : 44
            leftPadding: LayoutMirroring.enabled ? 44 : 14
            onAccepted: sheet.unlock()
            IconAction {
                objectName: "revealButton"
                anchors.right: parent.right
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                iconName: field.revealed ? "visibility_off" : "visibility"
                text: qsTrId("cloudPassword")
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
