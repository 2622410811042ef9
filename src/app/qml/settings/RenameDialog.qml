import QtQuick
import QtQuick.Controls
import Lumaro

// Asks for a new device name (at most 15 characters). Enter or "Save" answers with the text;
// "Cancel", Escape or a click outside answer nothing.
LmDialogFrame {
    id: dialog
    required property WinSettingsScreenState settings
    signal answered(string text)
    preferredWidth: 380

    function ask(currentName) {
        field.text = currentName
        open()
    }
    function finish() {
        const text = field.text
        close()
        answered(text)
    }

    onOpened: {
        field.forceActiveFocus()
        field.selectAll()
    }

    contentItem: Column {
        spacing: 16
        Text {
            text: qsTrId("renameDevice")
            font.family: DesktopColors.fontDisplay
            font.pixelSize: 18
            font.weight: Font.Bold
            color: DesktopColors.textStrong
        }
        Column {
            width: parent.width
            spacing: 6
            LmTextField {
                id: field
                objectName: "renameField"
                width: parent.width
                maximumLength: dialog.settings.maxNameLength
                placeholderText: "e.g. SWIFT-TIGER"
                onAccepted: dialog.finish()
            }
            Text {
                anchors.right: parent.right
                text: dialog.settings.counterText(field.text)
                font.family: DesktopColors.fontUi
                font.pixelSize: 11
                color: DesktopColors.textMuted
            }
        }
        LmDialogButton {
            id: randomButton
            objectName: "randomNameButton"
            kind: "secondary"
            text: qsTrId("randomName")
            iconName: "shuffle"
            onClicked: {
                field.text = dialog.settings._randomNameWithinLimit()
                field.forceActiveFocus()
            }
        }
        Row {
            width: parent.width
            spacing: 8
            LmDialogButton {
                width: (parent.width - parent.spacing) / 2
                kind: "secondary"
                text: qsTrId("cancel")
                onClicked: dialog.close()
            }
            LmDialogButton {
                objectName: "renameSaveButton"
                width: (parent.width - parent.spacing) / 2
                kind: "primary"
                text: qsTrId("save")
                onClicked: dialog.finish()
            }
        }
    }
}
