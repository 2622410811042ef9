import QtQuick
import QtQuick.Controls
import Lumaro

// Confirms clearing the local history; only "Clear" answers yes.
SettingsDialogFrame {
    id: dialog
    signal confirmed()
    width: 380

    contentItem: Column {
        spacing: 14
        Text {
            text: qsTrId("clearHistoryTitle")
            font.family: DesktopColors.fontDisplay
            font.pixelSize: 18
            font.weight: Font.Bold
            color: DesktopColors.textStrong
        }
        Text {
            width: parent.width
            wrapMode: Text.Wrap
            text: qsTrId("clearHistoryDesc")
            font.family: DesktopColors.fontUi
            font.pixelSize: 13
            color: DesktopColors.textSecondary
        }
        Row {
            anchors.right: parent.right
            spacing: 8
            SettingsDialogButton {
                text: qsTrId("cancel")
                onClicked: dialog.close()
            }
            SettingsDialogButton {
                objectName: "clearConfirmButton"
                text: qsTrId("clear")
                textColor: DesktopColors.destructive
                onClicked: {
                    dialog.close()
                    dialog.confirmed()
                }
            }
        }
    }
}
