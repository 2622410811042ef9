import QtQuick
import QtQuick.Controls
import Lumaro

// Asks for a new device name (at most 15 characters). Enter or "Save" answers with the text;
// "Cancel", Escape or a click outside answer nothing.
SettingsDialogFrame {
    id: dialog
    required property WinSettingsScreenState settings
    signal answered(string text)
    width: 380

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
            SettingsTextField {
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
        Item {
            width: parent.width
            height: randomButton.height
            SettingsDialogButton {
                id: randomButton
                objectName: "randomNameButton"
                anchors.left: parent.left
                anchors.leftMargin: -14
                text: qsTrId("randomName")
                iconName: "shuffle"
                textColor: DesktopColors.accent
                onClicked: {
                    field.text = dialog.settings._randomNameWithinLimit()
                    field.forceActiveFocus()
                }
            }
            Row {
                anchors.right: parent.right
                spacing: 8
                SettingsDialogButton {
                    text: qsTrId("cancel")
                    onClicked: dialog.close()
                }
                SettingsDialogButton {
                    objectName: "renameSaveButton"
                    text: qsTrId("save")
                    textColor: DesktopColors.accent
                    onClicked: dialog.finish()
                }
            }
        }
    }
}
